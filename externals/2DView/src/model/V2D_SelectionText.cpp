/*
 * Composes the translated texts about sketch items for the side panel and the status line.
 * Positions are sums of grid steps up to a line, clipped to the grid, with y counted upwards from
 * row 0 whatever the geometry's mirror flag says. The status text of an edge reuses its side-panel
 * text, passing an empty geometry to leave out the positions.
 */
#include "V2D_SelectionText.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <QCoreApplication>

#include <VALLORN_Assignment.h>

#include "V2D_Edge.h"
#include "V2D_GridGeometry.h"
#include "V2D_MaterialAssignment.h"

namespace V2D {

namespace {

// These are free functions without a class context, so the context is given by hand; it must match
// the one in the translation files.
QString tr(const char * text) { return QCoreApplication::translate("V2D::SelectionText", text); }

/*! Position (mm) of the line before cell i, clipped to the grid. */
double lineBefore(const std::vector<double> & steps, int i) {
	const int n = std::clamp(i, 0, int(steps.size()));
	return std::accumulate(steps.begin(), steps.begin() + n, 0.0);
}

// Six significant digits without trailing zeros: 240 stays "240" and 1234.5678 becomes "1234.57".
QString mm(double v) { return QString::number(v, 'g', 6); }

QString span(const char * axis, const std::vector<double> & steps, int first, int last) {
	// Sorting the indices makes their order irrelevant. The last cell is inclusive, so its far
	// line is used: with steps 240 and 10, cells 0 to 1 give 0 to 250.
	const double from = lineBefore(steps, std::min(first, last));
	const double to = lineBefore(steps, std::max(first, last) + 1);
	return QString("%1: %2 \u2013 %3 mm").arg(axis, mm(from), mm(to));
}

} // namespace


QString selectionText(const MaterialAssignment & material, const GridGeometry & geometry) {
	QString text = material.m_name;
	if (!geometry.isEmpty())
		text += "\n" + span("x", geometry.m_xSteps, material.m_xStart, material.m_xEnd)
			  + "\n" + span("y", geometry.m_ySteps, material.m_yStart, material.m_yEnd);
	return text;
}


QString selectionText(const Edge & edge, const GridGeometry & geometry) {
	QString kind;
	switch (edge.m_edgeType) {
		case ET_Boundary:				kind = tr("Interface"); break;
		case ET_Contact:				kind = tr("Contact condition"); break;
		case ET_AssignmentInterface:	kind = tr("Material boundary"); break;
		// Also catches type numbers not listed above.
		default:						kind = tr("Open side"); break;
	}
	QString side;
	switch (edge.m_edgeDirection) {
		case ED_Top:	side = tr("at the top"); break;
		case ED_Left:	side = tr("at the left"); break;
		case ED_Bottom:	side = tr("at the bottom"); break;
		default:		side = tr("at the right"); break;
	}
	QString text = kind + " " + side;
	if (geometry.isEmpty())
		return text;
	const bool vertical = edge.m_edgeDirection == ED_Left || edge.m_edgeDirection == ED_Right;
	if (vertical) {
		// A left edge lies on the line before its first column, a right edge on the line after its
		// last: with steps 240 and 10, the right side of column 0 is at 240.
		const double x = edge.m_edgeDirection == ED_Left ? lineBefore(geometry.m_xSteps, std::min(edge.m_xStart, edge.m_xEnd))
														 : lineBefore(geometry.m_xSteps, std::max(edge.m_xStart, edge.m_xEnd) + 1);
		text += QString("\nx: %1 mm\n").arg(mm(x)) + span("y", geometry.m_ySteps, edge.m_yStart, edge.m_yEnd);
	}
	else {
		// Row 0 is the lowest, so the bottom is the line before the first row and the top the line
		// after the last.
		const double y = edge.m_edgeDirection == ED_Bottom ? lineBefore(geometry.m_ySteps, std::min(edge.m_yStart, edge.m_yEnd))
														   : lineBefore(geometry.m_ySteps, std::max(edge.m_yStart, edge.m_yEnd) + 1);
		text += "\n" + span("x", geometry.m_xSteps, edge.m_xStart, edge.m_xEnd) + QString("\ny: %1 mm").arg(mm(y));
	}
	return text;
}


QString hoverText(const MaterialAssignment & material) {
	return tr("Material %1 \u2013 click to select").arg(material.m_name);
}


QString hoverText(const Edge & edge) {
	// The empty geometry makes selectionText() return after kind and side.
	return tr("%1 \u2013 click to select").arg(selectionText(edge, GridGeometry()));
}


QString areaHoverText(int assignmentType, const QString & name) {
	QString kind;
	switch (assignmentType) {
		case VALLORN::Assignment::AT_Output:			kind = tr("Output"); break;
		case VALLORN::Assignment::AT_FieldCondition:	kind = tr("Field condition"); break;
		case VALLORN::Assignment::AT_InitialCondition:	kind = tr("Initial condition"); break;
		default:										kind = tr("Marked area"); break;
	}
	// The space is added only with a name, so a nameless area gets no trailing blank.
	return name.isEmpty() ? kind : kind + " " + name;
}


QString chainHoverText() {
	return tr("Measurement chain \u2013 click to select, drag to move");
}

} // namespace V2D
