/*
 * Prepares the 2D sketches of a report and sorts out the assignments they refer to. A set-up is
 * first filled from the report's project, its helper and the stored options; one of the four setup
 * functions can then overwrite the visibilities and bring out a single name. Interfaces and
 * contact conditions do this by greying the other colours, field and initial conditions by hiding
 * the other areas. The remaining functions only read the assignment lists: they filter by
 * reference, collect the names in use or group outputs that share a place.
 */
#include "VlrReportSketchHelpers.h"

#include <algorithm>
#include <map>

#include <VALLORN_Disc.h>
#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportSettings.h"

V2D::ConstructionViewSetup2D reportConstructionViewSetup2D(const VlrReportBase & report, const VlrReportSettings * settings,
														   int frameType, int numberInFrame)
{
	V2D::ConstructionViewSetup2D setup;
	// Without a project the set-up still gets the colours, scale and assignments below, since
	// these come from the report and its helper.
	if (report.m_project != nullptr)
		setup.setProject(report.m_project);
	const VlrReportProjectHelper & h = report.m_projectHelper;
	setup.setInterfaceColors(h.m_interfaceColors);
	setup.setContactConditionColors(h.m_contactConditionColors);
	setup.setInitialConditionColors(h.m_initialConditionColors);
	setup.setFieldConditionColors(h.m_fieldConditionColors);
	setup.setOutputColors(h.m_outputColors);
	setup.m_scale = report.m_scale;
	if (settings != nullptr)
		setup.m_viewSettings = settings->sketchSetting(frameType, numberInFrame);
	for (int t = 0; t < VALLORN::Assignment::NUM_AT; ++t)
		setup.m_assignments[std::size_t(t)] = h.m_assignments[t];
	return setup;
}


V2D::ColorMap greyedColorMap(const V2D::ColorMap & colorMap, const QString & name) {
	V2D::ColorMap result = colorMap;
	// A name that is not in the map leaves no entry in colour: all of them turn grey.
	for (auto & e : result) {
		if (e.first == name)
			continue;
		// The weights add up to 32, so white stays 255 and g cannot leave 0 to 255. Pure red gives
		// 11 * 255 / 32 = 87 in integer division.
		const int g = (11 * e.second.red() + 16 * e.second.green() + 5 * e.second.blue()) / 32;
		e.second = QColor(g, g, g, 255);
	}
	return result;
}


void defaultSketchVisibilities(ObjectVisibilities & visibilities) {
	// The entries are positional and showOnly() indexes the same array by V2D::ObjectGroup, so the
	// order here must follow that enum.
	visibilities = ObjectVisibilities{{V2D::Grey, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden}};
}


namespace {

void showOnly(V2D::ConstructionViewSetup2D & setup, V2D::ObjectGroup group) {
	// Resetting first drops whatever the stored options had made visible; setting the group before
	// this call would be undone by it.
	defaultSketchVisibilities(setup.m_viewSettings.m_objectVisibilities);
	setup.m_viewSettings.m_objectVisibilities[group] = V2D::Visible;
}

void hatchedStyles(V2D::AreaStyleMap & styles, const V2D::ColorMap & colorMap, const QString & name) {
	styles.clear();
	for (const auto & e : colorMap) {
		V2D::AreaStyle s;
		s.m_color = e.second;
		s.m_alpha = 120;
		s.m_brush = Qt::BDiagPattern;
		// The other names keep a style too, but an invisible one. A name missing from the map
		// therefore shows no area at all.
		s.m_visible = e.first == name;
		styles[e.first] = s;
	}
}

} // namespace


void setupInterfaceColors(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colorMap, const QString & name) {
	showOnly(setup, V2D::OG_Interfaces);
	setup.setInterfaceColors(greyedColorMap(colorMap, name));
}


void setupContactConditionColors(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colorMap, const QString & name) {
	showOnly(setup, V2D::OG_ContactConditions);
	setup.setContactConditionColors(greyedColorMap(colorMap, name));
}


void setupFieldConditionStyles(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colorMap, const QString & name) {
	showOnly(setup, V2D::OG_FieldConditions);
	hatchedStyles(setup.m_viewSettings.m_sourceStyles, colorMap, name);
}


void setupInitialConditionStyles(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colorMap, const QString & name) {
	showOnly(setup, V2D::OG_InitialConditions);
	hatchedStyles(setup.m_viewSettings.m_initialStyles, colorMap, name);
}


std::vector<VALLORN::Assignment> assignmentsWithReference(const VlrAssignmentLists & lists, int type, const QString & name) {
	std::vector<VALLORN::Assignment> result;
	// The type indexes a plain array, so a value outside it gives an empty result instead of a
	// read past the end.
	if (type < 0 || type >= VALLORN::Assignment::NUM_AT)
		return result;
	for (const VALLORN::Assignment & a : lists[type])
		if (QString::fromStdString(a.m_reference) == name)
			result.push_back(a);
	return result;
}


QStringList assignedReferenceNames(const VlrAssignmentLists & lists, int type) {
	QStringList names;
	if (type < 0 || type >= VALLORN::Assignment::NUM_AT)
		return names;
	for (const VALLORN::Assignment & a : lists[type]) {
		const QString n = QString::fromStdString(a.m_reference);
		if (!n.isEmpty() && !names.contains(n))
			names << n;
	}
	names.sort(Qt::CaseSensitive);
	return names;
}


std::vector<VlrOutputAssignmentGroup> groupOutputsByLocation(const VlrAssignmentLists & lists, const VALLORN::Disc & disc,
															 bool wholeGrid)
{
	const unsigned int nx = unsigned(disc.m_xSteps.size()), ny = unsigned(disc.m_ySteps.size());
	std::map<QString, VlrOutputAssignmentGroup> byKey;
	std::vector<QString> keys;	// in project order
	for (const VALLORN::Assignment & a : lists[VALLORN::Assignment::AT_Output]) {
		if (a.m_reference.empty())
			continue;
		const VALLORN::Range & r = a.m_range;
		// Range ends are inclusive: a grid of 10 x 5 elements is whole for 0 to 9 and 0 to 4.
		// Testing nx and ny first keeps the unsigned nx - 1 from wrapping around on an empty grid.
		const bool whole = a.m_location == VALLORN::Assignment::AL_Element && nx >= 1 && ny >= 1 && r.m_left == 0 &&
						   r.m_right == nx - 1 && r.m_bottom == 0 && r.m_top == ny - 1;
		if (whole != wholeGrid)
			continue;
		// Two outputs share a group only if all ten parts agree; coordinates are compared as text
		// with 16 significant digits.
		const QString key = QString("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
								.arg(int(a.m_location)).arg(r.m_left).arg(r.m_right).arg(r.m_bottom).arg(r.m_top)
								.arg(r.m_back).arg(r.m_front).arg(a.m_x, 0, 'g', 16).arg(a.m_y, 0, 'g', 16).arg(a.m_z, 0, 'g', 16);
		// Must come before byKey[key], which creates the entry and would make every key look
		// known.
		if (byKey.count(key) == 0)
			keys.push_back(key);
		VlrOutputAssignmentGroup & g = byKey[key];
		g.assignments.push_back(a);
		const QString name = QString::fromStdString(a.m_reference);
		if (!g.names.contains(name))
			g.names << name;
	}
	std::vector<VlrOutputAssignmentGroup> groups;
	for (const QString & k : keys) {
		VlrOutputAssignmentGroup g = byKey[k];
		// The names are sorted before the groups because the comparison below joins them: T and RH
		// always compare as "RH|T", whichever was assigned first.
		g.names.sort(Qt::CaseSensitive);
		groups.push_back(g);
	}
	// Groups with the same names at different places keep their project order, as the sort is
	// stable and keys holds first appearances.
	std::stable_sort(groups.begin(), groups.end(), [](const VlrOutputAssignmentGroup & a, const VlrOutputAssignmentGroup & b) {
		return a.names.join("|") < b.names.join("|");
	});
	return groups;
}
