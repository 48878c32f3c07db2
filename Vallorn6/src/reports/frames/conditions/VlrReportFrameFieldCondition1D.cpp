/*
 * Describes the sources of a 1D project by giving every assignment with a known condition its own
 * helper, which writes heading, sketch and table into this frame. The helpers are kept in
 * m_helpers because the items point into them.
 */
#include "VlrReportFrameFieldCondition1D.h"

#include <algorithm>

#include <VALLORN_Project.h>

#include "VlrReportBase.h"

VlrReportFrameFieldCondition1D::VlrReportFrameFieldCondition1D(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameAssignedConditions1D(report, textDocument, VALLORN::Assignment::AT_FieldCondition)
{
}


VlrReportFrameFieldCondition1D::~VlrReportFrameFieldCondition1D() {
	// the items refer to the helpers' texts, tables and sketches
	clearItems();
	// Has to happen in this destructor: the member is already destroyed when the base destructor
	// runs.
	clearHelpers();
}


void VlrReportFrameFieldCondition1D::clearHelpers() {
	m_helpers.clear();
}


QString VlrReportFrameFieldCondition1D::titleText() const {
	return tr("Field conditions (sources)");
}


QString VlrReportFrameFieldCondition1D::noConditionsText() const {
	return tr("No field conditions (sources) used.");
}


void VlrReportFrameFieldCondition1D::describeConditions(VlrReportBase & report,
		const std::vector<VALLORN::Assignment> & assignments, QPaintDevice * paintDevice, double width)
{
	const std::vector<VALLORN::FieldCond> & conditions = report.m_project->conditions.fieldConditions;
	// Works per assignment, not per condition: a source assigned to two ranges is described twice,
	// each time with its own cells marked. A reference without a matching condition is skipped.
	for (const VALLORN::Assignment & a : assignments) {
		const auto c = std::find_if(conditions.begin(), conditions.end(),
									[&](const VALLORN::FieldCond & fc) { return fc.m_name == a.m_reference; });
		if (c == conditions.end())
			continue;
		m_helpers.emplace_back(new VlrReportFrameFieldConditionHelper(&report, textDocument()));
		// The empty number selects the heading without a number.
		m_helpers.back()->update(*c, a, this, paintDevice, width, true, QString());
	}
}
