/*
 * Builds the 2D condition frames: title, overview table, then a sketch and a description for each
 * assigned name. The constructor fixes the names and their sketch numbers; update() walks both
 * lists in step and leaves texts, colours, sketch style and descriptions to the derived class's
 * overrides.
 */
#include "VlrReportFrameAssignedConditions2D.h"

#include <cassert>

#include <V2D_ReportFrameItemConstruction2DView.h>
#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportConditionOverviewTable.h"
#include "VlrReportSettings.h"
#include "VlrReportSketchHelpers.h"

VlrReportFrameAssignedConditions2D::VlrReportFrameAssignedConditions2D(Wendle::Report * report,
		QTextDocument * textDocument, int assignmentType, int sketchFrame, const char * tableContext) :
	VlrReportFrameBase(report, textDocument),
	m_sketchFrame(sketchFrame),
	m_tableContext(tableContext),
	m_titleFrame(textDocument),
	m_noConditionsFrame(textDocument),
	m_overviewTable(true, QSize())
{
	// The names are taken once, here. Assignments changed later do not show in this frame until it
	// is constructed again.
	const VlrReportBase * r = dynamic_cast<const VlrReportBase *>(report);
	if (r != nullptr)
		m_referenceNames = assignedReferenceNames(r->m_projectHelper.m_assignments, assignmentType);
	// Numbers start at 1 and run parallel to m_referenceNames: two names give 1 and 2.
	for (int i = 1; i <= m_referenceNames.size(); ++i)
		m_numbersInFrame.push_back(i);
}


void VlrReportFrameAssignedConditions2D::update(QPaintDevice * paintDevice, double width) {
	VlrReportSettings * settings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(settings != nullptr && "settings != nullptr");
	clearHelpers();
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	if (settings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const double s = m_report->spacing(m_report->m_spacing2);
	m_titleFrame.setText(QString("<h2>%1</h2>").arg(titleText()));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 3 * s, false));
	if (m_referenceNames.isEmpty()) {
		m_noConditionsFrame.setText(noConditionsText());
		addItem(new Wendle::ReportFrameItemTextFrame(&m_noConditionsFrame, paintDevice, width, s, 0, false));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	// A reference to the derived class's map, not a copy. The table call below enters names
	// without a colour, so by the time styleSketch gets the map as const, every name has an entry.
	V2D::ColorMap & colors = conditionColors(*report);
	fillConditionOverviewTable(m_overviewTable, *settings, m_referenceNames, colors, m_tableContext);
	addItem(new Wendle::ReportFrameItemTable(&m_overviewTable, paintDevice, width, 2 * s, 0, true));

	for (int k = 0; k < m_referenceNames.size(); ++k) {
		const QString & name = m_referenceNames[k];
		// The sketch number, not the loop index, is the key for the stored sketch options. It is
		// used both to build the setup and to ask whether the user stored options, so the two
		// calls must get the same value.
		const int m = m_numbersInFrame[std::size_t(k)];
		V2D::ConstructionViewSetup2D setup = report->constructionViewSetup2D(settings, m_sketchFrame, m);
		styleSketch(setup, colors, name, settings->hasSketchSetting(m_sketchFrame, m));
		addItem(new V2D::ReportFrameItemConstruction2DView(setup, paintDevice, width, s, 0, false));
		// Passes the name's row number in the overview table, so for k = 1 the description carries
		// number 2.
		describeCondition(*report, name, QString::number(k + 1), paintDevice, width);
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
