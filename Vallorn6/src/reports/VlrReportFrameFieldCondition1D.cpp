/*
 * Describes the sources of a one-dimensional construction, one description per assignment in the
 * order in which the assignments are stored. update() looks up the condition named by each
 * assignment and hands both to a new helper, which adds its items to this frame. The helpers are
 * owned here and replaced on each update; because items refer to their contents, the destructor
 * drops the items before the helpers.
 */
#include "VlrReportFrameFieldCondition1D.h"

#include <algorithm>
#include <cassert>

#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportSettings.h"

VlrReportFrameFieldCondition1D::VlrReportFrameFieldCondition1D(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_noConditionsFrame(textDocument)
{
}


VlrReportFrameFieldCondition1D::~VlrReportFrameFieldCondition1D() {
	// the items refer to the helpers' texts, tables and sketches
	clearItems();
	clearHelpers();
}


void VlrReportFrameFieldCondition1D::clearHelpers() {
	m_helpers.clear();
}


void VlrReportFrameFieldCondition1D::update(QPaintDevice * paintDevice, double width) {
	const double s = m_report->spacing(m_report->m_spacing2);
	m_titleFrame.setText(QString("<h3>%1</h3>").arg(tr("Field conditions (sources)")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 0, false));

	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	clearHelpers();
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	if (derivedSettings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const std::vector<VALLORN::Assignment> & assignments =
		report->m_projectHelper.m_assignments[VALLORN::Assignment::AT_FieldCondition];
	// No return is needed here: with no assignments the loop below does nothing and control
	// reaches the base class update().
	if (assignments.empty()) {
		m_noConditionsFrame.setText(QString("%1").arg(tr("No field conditions (sources) used.")));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_noConditionsFrame, paintDevice, width, s, 0, false));
	}
	const std::vector<VALLORN::FieldCond> & conditions = report->m_project->conditions.fieldConditions;
	// Names are not merged: a source assigned in two places is described twice, once with each
	// assignment. An assignment whose name the project does not know is skipped.
	for (const VALLORN::Assignment & a : assignments) {
		const auto c = std::find_if(conditions.begin(), conditions.end(),
									[&](const VALLORN::FieldCond & fc) { return fc.m_name == a.m_reference; });
		if (c == conditions.end())
			continue;
		m_helpers.emplace_back(new VlrReportFrameFieldConditionHelper(report, textDocument()));
		// The assignment goes along with the condition because it holds the place of the source.
		// The empty last argument stands where the 2D frame passes a running number.
		m_helpers.back()->update(*c, a, this, paintDevice, width, true, QString());
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
