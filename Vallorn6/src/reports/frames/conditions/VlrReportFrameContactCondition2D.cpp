/*
 * Supplies the contact condition parts of a 2D frame: title, fallback text, colour map, sketch
 * colouring and the description of a named condition. Each description is written by a helper
 * object that the frame stores in m_helpers, because the items it adds point into that helper.
 * Items therefore have to go before helpers.
 */
#include "VlrReportFrameContactCondition2D.h"

#include <algorithm>

#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportSketchHelpers.h"

VlrReportFrameContactCondition2D::VlrReportFrameContactCondition2D(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameAssignedConditions2D(report, textDocument, VALLORN::Assignment::AT_ContactCondition,
									   RF_ContactConditions, "VlrReportFrameContactCondition2D")
{
}


VlrReportFrameContactCondition2D::~VlrReportFrameContactCondition2D() {
	// the items refer to the helpers' texts and tables
	clearItems();
	// Both are cleared here because m_helpers no longer exists when the base destructor runs.
	clearHelpers();
}


void VlrReportFrameContactCondition2D::clearHelpers() {
	m_helpers.clear();
}


QString VlrReportFrameContactCondition2D::titleText() const {
	return tr("Contact conditions");
}


QString VlrReportFrameContactCondition2D::noConditionsText() const {
	return tr("No contact conditions assigned.");
}


V2D::ColorMap & VlrReportFrameContactCondition2D::conditionColors(VlrReportBase & report) const {
	return report.m_projectHelper.m_contactConditionColors;
}


void VlrReportFrameContactCondition2D::styleSketch(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colors,
												   const QString & name, bool stored) const
{
	// The greyed map is set for stored sketches too; only the further colour setup is left out for
	// them.
	setup.setContactConditionColors(greyedColorMap(colors, name));
	if (!stored)
		setupContactConditionColors(setup, colors, name);
}


void VlrReportFrameContactCondition2D::describeCondition(VlrReportBase & report, const QString & name,
		const QString & number, QPaintDevice * paintDevice, double width)
{
	const std::vector<VALLORN::ContactCond> & conditions = report.m_project->conditions.contactConditions;
	// The first condition with this name is described; an unknown name adds neither helper nor
	// items.
	const auto c = std::find_if(conditions.begin(), conditions.end(), [&](const VALLORN::ContactCond & cc) {
		return QString::fromStdString(cc.m_name) == name;
	});
	if (c == conditions.end())
		return;
	m_helpers.emplace_back(new VlrReportFrameContactConditionHelper(m_report, textDocument()));
	m_helpers.back()->update(*c, number, this, paintDevice, width, true);
}
