/*
 * Supplies the field condition parts of a 2D frame: its texts, the source colour map, the sketch
 * styles and the description of a named source. A description needs both an assignment and a
 * condition with that name; if either is missing nothing is added. The helpers stay in m_helpers
 * as long as the frame's items refer to them.
 */
#include "VlrReportFrameFieldCondition2D.h"

#include <algorithm>

#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportSketchHelpers.h"

VlrReportFrameFieldCondition2D::VlrReportFrameFieldCondition2D(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameAssignedConditions2D(report, textDocument, VALLORN::Assignment::AT_FieldCondition,
									   RF_FieldConditions, "VlrReportFrameFieldCondition2D")
{
}


VlrReportFrameFieldCondition2D::~VlrReportFrameFieldCondition2D() {
	// the items refer to the helpers' texts and tables
	clearItems();
	// Cannot be left to the base destructor, which runs after m_helpers is destroyed.
	clearHelpers();
}


void VlrReportFrameFieldCondition2D::clearHelpers() {
	m_helpers.clear();
}


QString VlrReportFrameFieldCondition2D::titleText() const {
	return tr("Field conditions (sources)");
}


QString VlrReportFrameFieldCondition2D::noConditionsText() const {
	return tr("No field conditions assigned.");
}


V2D::ColorMap & VlrReportFrameFieldCondition2D::conditionColors(VlrReportBase & report) const {
	return report.m_projectHelper.m_fieldConditionColors;
}


void VlrReportFrameFieldCondition2D::styleSketch(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colors,
												 const QString & name, bool stored) const
{
	// A stored sketch keeps the setup exactly as it was passed in.
	if (!stored)
		setupFieldConditionStyles(setup, colors, name);
}


void VlrReportFrameFieldCondition2D::describeCondition(VlrReportBase & report, const QString & name,
		const QString & number, QPaintDevice * paintDevice, double width)
{
	const std::vector<VALLORN::Assignment> assigned = assignmentsWithReference(
		report.m_projectHelper.m_assignments, VALLORN::Assignment::AT_FieldCondition, name);
	// Guards the front() call below, which is undefined on an empty vector.
	if (assigned.empty())
		return;
	const std::vector<VALLORN::FieldCond> & conditions = report.m_project->conditions.fieldConditions;
	const auto c = std::find_if(conditions.begin(), conditions.end(), [&](const VALLORN::FieldCond & fc) {
		return QString::fromStdString(fc.m_name) == name;
	});
	if (c == conditions.end())
		return;
	m_helpers.emplace_back(new VlrReportFrameFieldConditionHelper(&report, textDocument()));
	// One assignment is enough even when the source has several areas, because the helper reads
	// the assigned range only for 1D projects.
	m_helpers.back()->update(*c, assigned.front(), this, paintDevice, width, true, number);
}
