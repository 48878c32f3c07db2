/*
 * Lays out a 1D condition frame: title first, then a short text or the descriptions that the
 * derived class adds through describeConditions. The assignment type given to the constructor
 * selects which of the report's assignments are used.
 */
#include "VlrReportFrameAssignedConditions1D.h"

#include <cassert>

#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportSettings.h"

VlrReportFrameAssignedConditions1D::VlrReportFrameAssignedConditions1D(Wendle::Report * report,
		QTextDocument * textDocument, int assignmentType) :
	Wendle::ReportFrameBase(report, textDocument),
	m_assignmentType(assignmentType),
	m_titleFrame(textDocument),
	m_noConditionsFrame(textDocument)
{
}


// The title is added before the settings and project are checked, so it appears even when nothing
// else can.
void VlrReportFrameAssignedConditions1D::update(QPaintDevice * paintDevice, double width) {
	const double s = m_report->spacing(m_report->m_spacing2);
	m_titleFrame.setText(QString("<h3>%1</h3>").arg(titleText()));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 0, false));

	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	// Drops the last run's descriptions before the early return, so none outlive a project that
	// has gone.
	clearHelpers();
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	if (derivedSettings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	// The list comes from the report's project helper on every update, so describeConditions sees
	// its current state and is not called for an empty one.
	const std::vector<VALLORN::Assignment> & assignments = report->m_projectHelper.m_assignments[m_assignmentType];
	if (assignments.empty()) {
		m_noConditionsFrame.setText(QString("%1").arg(noConditionsText()));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_noConditionsFrame, paintDevice, width, s, 0, false));
	}
	else
		describeConditions(*report, assignments, paintDevice, width);
	Wendle::ReportFrameBase::update(paintDevice, width);
}
