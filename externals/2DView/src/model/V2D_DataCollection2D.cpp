/*
 * Turns the assignments of a set-up into records that can be drawn, all in grid indices. The
 * constructor builds the grid geometry first, because the range checks and point lookups of the
 * later steps read it. Materials, interfaces and contacts go through addAssignment() into areas
 * and edges, while conditions and outputs go through toAreaAssignment(). The find methods then
 * search the finished lists by exact indices.
 */
#include "V2D_DataCollection2D.h"

#include <cmath>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "V2D_Messages.h"

namespace V2D {

namespace {

/*! Closeness of a coordinate to a cell border that still counts as on it, mm. */
const double BORDER_TOLERANCE_MM = 1e-9;

/*! A range index as the sketch's signed index (unset gives -1). */
int toIndex(unsigned int i) {
	// Values above the int range cannot be converted faithfully, so they become -1, which is no
	// cell index.
	return i > 0x7FFFFFFFu ? -1 : (int)i;
}

} // namespace


DataCollection2D::DataCollection2D(const ConstructionViewSetup2D & setup, bool interactive) :
	m_gridGeometry(setup.m_xSteps, setup.m_ySteps, !interactive),
	m_outputColors(setup.m_outputColors),
	m_fieldConditionColors(setup.m_fieldConditionColors),
	m_initialConditionColors(setup.m_initialConditionColors)
{
	// Interfaces are added before contacts, and findEdge() returns the first match: where both lie
	// on the same side of the same cells, it finds the interface.
	for (const VALLORN::Assignment & a : setup.assignments(VALLORN::Assignment::AT_Material))
		addAssignment(setup.m_materialColors, a);
	for (const VALLORN::Assignment & a : setup.assignments(VALLORN::Assignment::AT_Interface))
		addAssignment(setup.m_interfaceColors, a);
	for (const VALLORN::Assignment & a : setup.assignments(VALLORN::Assignment::AT_ContactCondition))
		addAssignment(setup.m_contactConditionColors, a);
	const std::pair<VALLORN::Assignment::type_t, std::vector<AreaAssignment> *> areaKinds[] = {
		{VALLORN::Assignment::AT_FieldCondition, &m_fieldConditionAreas},
		{VALLORN::Assignment::AT_InitialCondition, &m_initialConditionAreas},
		{VALLORN::Assignment::AT_Output, &m_outputAreas}
	};
	for (const auto & kind : areaKinds) {
		for (const VALLORN::Assignment & a : setup.assignments(kind.first)) {
			AreaAssignment area = toAreaAssignment(a);
			// An area starts out invalid and is marked valid only once its indices are set, so
			// rejected assignments are dropped here.
			if (area.m_valid)
				kind.second->push_back(area);
		}
	}
}


bool DataCollection2D::checkRange(const VALLORN::Assignment & a) const {
	// an empty grid draws nothing: no record is kept and no warning is due
	if (m_gridGeometry.isEmpty())
		return false;
	const VALLORN::Range & r = a.m_range;
	if (m_gridGeometry.containsRange(toIndex(r.m_left), toIndex(r.m_bottom), toIndex(r.m_right), toIndex(r.m_top)))
		return true;
	KOR::message(KOR::FormatText(MSG_RANGE_OUTSIDE_GRID).arg(a.m_reference).arg(r.toString()), KOR::MSG_WARNING,
				 "[V2D::DataCollection2D]", -1);
	return false;
}


void DataCollection2D::addAssignment(const ColorMap & colors, const VALLORN::Assignment & a) {
	const QString name = QString::fromStdString(a.m_reference);
	const int x1 = toIndex(a.m_range.m_left), y1 = toIndex(a.m_range.m_bottom);
	const int x2 = toIndex(a.m_range.m_right), y2 = toIndex(a.m_range.m_top);
	switch (a.m_type) {
		case VALLORN::Assignment::AT_Material: {
			if (a.m_location != VALLORN::Assignment::AL_Element)
				return;
			auto it = colors.find(name);
			// The colour lookup comes before the range check, so a material without a colour is
			// dropped without a warning even if its range is bad.
			if (it == colors.end())
				return;
			if (!checkRange(a))
				return;
			m_materialAssignments.push_back(MaterialAssignment(NameColor(name, it->second), x1, y1, x2, y2));
			return;
		}
		case VALLORN::Assignment::AT_Interface:
		case VALLORN::Assignment::AT_ContactCondition: {
			int direction;
			try {
				// The side is settled before the range is checked, so an assignment that fails
				// both tests gives one warning, not two.
				direction = edgeDirectionFromLocation(a.m_location);
			}
			catch (std::runtime_error &) {
				KOR::message(KOR::FormatText(MSG_INTERFACE_WITHOUT_SIDE).arg(a.m_reference), KOR::MSG_WARNING,
							 "[V2D::DataCollection2D::addAssignment]", -1);
				return;
			}
			if (!checkRange(a))
				return;
			auto it = colors.find(name);
			// Unlike a material, an edge without a colour entry is kept and drawn in black.
			QColor color = (it == colors.end()) ? QColor(Qt::black) : it->second;
			int type = a.m_type == VALLORN::Assignment::AT_Interface ? ET_Boundary : ET_Contact;
			m_edges.push_back(Edge(direction, type, color, x1, y1, x2, y2));
			return;
		}
		default:
			return;
	}
}


AreaAssignment DataCollection2D::toAreaAssignment(const VALLORN::Assignment & a) const {
	AreaAssignment area;
	area.m_name = QString::fromStdString(a.m_reference);
	area.m_type = a.m_type;
	area.m_location = a.m_location;
	switch (a.m_location) {
		case VALLORN::Assignment::AL_Left:
		case VALLORN::Assignment::AL_Right:
		case VALLORN::Assignment::AL_Bottom:
		case VALLORN::Assignment::AL_Top:
		case VALLORN::Assignment::AL_Back:
		case VALLORN::Assignment::AL_Front:
			KOR::message(KOR::FormatText(MSG_AREA_SIDE_LOCATION).arg(a.m_reference), KOR::MSG_WARNING,
						 "[V2D::DataCollection2D::toAreaAssignment]", 3);
			return area;
		// A point assignment covers the single cell that holds its coordinates; its range is not
		// read, so no range check is made.
		case VALLORN::Assignment::AL_Coordinate: {
			int i = cellIndex(m_gridGeometry.m_xSteps, a.m_x);
			int j = cellIndex(m_gridGeometry.m_ySteps, a.m_y);
			if (i >= 0 && j >= 0) {
				area.m_xStart = area.m_xEnd = i;
				area.m_yStart = area.m_yEnd = j;
				area.m_valid = true;
			}
			return area;
		}
		default:
			if (!checkRange(a))
				return area;
			area.m_xStart = toIndex(a.m_range.m_left);
			area.m_yStart = toIndex(a.m_range.m_bottom);
			area.m_xEnd = toIndex(a.m_range.m_right);
			area.m_yEnd = toIndex(a.m_range.m_top);
			area.m_valid = true;
			return area;
	}
}


int DataCollection2D::cellIndex(const std::vector<double> & stepsMM, double coordinateM) {
	const double c = coordinateM * 1000;
	// Written as a negation so that a NaN coordinate is rejected as well, since every comparison
	// with NaN is false.
	if (stepsMM.empty() || !(c >= 0))
		return -1;
	double sum = 0;
	for (std::size_t i = 0; i < stepsMM.size(); ++i) {
		sum += stepsMM[i];
		// The sum is the far border of cell i. With steps of 100, 200 and 300 mm, 0.3 m becomes
		// 300 mm: cell 0 ends at 100, cell 1 at 300, and the tolerance gives cell 1 despite
		// rounding in the sum or the conversion. 0.35 m passes that border and gives cell 2.
		if (sum > c || std::fabs(sum - c) <= BORDER_TOLERANCE_MM)
			return (int)i;
	}
	return (int)stepsMM.size() - 1;
}


MaterialAssignment DataCollection2D::findMaterialAssignment(int xStart, int yStart, int xEnd, int yEnd) const {
	// All four indices must agree; an area that merely contains the given cells is no match.
	for (const MaterialAssignment & m : m_materialAssignments)
		if (m.m_xStart == xStart && m.m_yStart == yStart && m.m_xEnd == xEnd && m.m_yEnd == yEnd)
			return m;
	return MaterialAssignment();
}


Edge DataCollection2D::findEdge(int xStart, int yStart, int xEnd, int yEnd, int edgeDirection) const {
	for (const Edge & e : m_edges)
		if (e.m_xStart == xStart && e.m_yStart == yStart && e.m_xEnd == xEnd && e.m_yEnd == yEnd &&
			e.m_edgeDirection == edgeDirection)
			return e;
	// The empty edge has type ET_None, so callers can recognise a failed search with isValid().
	return Edge();
}

} // namespace V2D
