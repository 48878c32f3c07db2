/*
 * Builds, compares and describes edge records, and supplies the values they are made from.
 * edgeDirectionFromLocation() gives the direction for an assignment's location, and sideCells()
 * gives the cells for one side of a material area. Both throw when there is no matching side
 * instead of returning a default.
 */
#include "V2D_Edge.h"

#include <stdexcept>

#include <QTextStream>

#include <VALLORN_Assignment.h>

#include "V2D_MaterialAssignment.h"
#include "V2D_Messages.h"

namespace V2D {

Edge::Edge(int direction, int type, const QColor & color, int xStart, int yStart, int xEnd, int yEnd) :
	m_edgeDirection(direction), m_edgeType(type), m_xStart(xStart), m_yStart(yStart), m_xEnd(xEnd), m_yEnd(yEnd),
	m_color(color)
{}


Edge::Edge(int direction, int type, const QColor & color, const std::vector<int> & indices) :
	Edge(direction, type, color, indices.at(0), indices.at(1), indices.at(2), indices.at(3))
{}


bool Edge::operator==(const Edge & other) const {
	return m_edgeDirection == other.m_edgeDirection && m_edgeType == other.m_edgeType &&
		   m_xStart == other.m_xStart && m_yStart == other.m_yStart && m_xEnd == other.m_xEnd &&
		   m_yEnd == other.m_yEnd;
}


void Edge::writeInfo(QTextStream & out) const {
	out << "### Edge\n";
	// This text stands for ET_OpenInterface and for any type without a case below; the side text
	// further down treats ED_Right likewise.
	const char * type = "OpenInterface";
	switch (m_edgeType) {
		case ET_Boundary: type = "Boundary"; break;
		case ET_Contact: type = "Contact"; break;
		case ET_AssignmentInterface: type = "AssignmentInterface"; break;
		default: break;
	}
	out << "Object Type: " << type << "\n";
	const char * side = "RightEdge";
	switch (m_edgeDirection) {
		case ED_Top: side = "TopEdge"; break;
		case ED_Left: side = "LeftEdge"; break;
		case ED_Bottom: side = "BottomEdge"; break;
		default: break;
	}
	out << "Edge: " << side << "\n";
	writeIndexLines(out, m_xStart, m_yStart, m_xEnd, m_yEnd);
}


SideCells sideCells(const MaterialAssignment & m, int direction) {
	// For an area with x 2..5 and y 1..3, Top gives from 2, to 5, fixed 3, and Left gives from 1,
	// to 3, fixed 2.
	switch (direction) {
		case ED_Top: return SideCells{m.m_xStart, m.m_xEnd, m.m_yEnd};
		case ED_Bottom: return SideCells{m.m_xStart, m.m_xEnd, m.m_yStart};
		case ED_Left: return SideCells{m.m_yStart, m.m_yEnd, m.m_xStart};
		case ED_Right: return SideCells{m.m_yStart, m.m_yEnd, m.m_xEnd};
		default: throw std::invalid_argument(MSG_NO_EDGE_DIRECTION);
	}
}


int edgeDirectionFromLocation(int location) {
	switch (location) {
		case VALLORN::Assignment::AL_Left: return ED_Left;
		case VALLORN::Assignment::AL_Right: return ED_Right;
		case VALLORN::Assignment::AL_Bottom: return ED_Bottom;
		case VALLORN::Assignment::AL_Top: return ED_Top;
		// DataCollection2D catches std::runtime_error to skip such an assignment with a warning;
		// an exception outside that family would escape its constructor.
		default: throw std::runtime_error(MSG_INTERFACE_WITHOUT_DIRECTION);
	}
}

} // namespace V2D
