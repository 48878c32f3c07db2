/*
 * Builds material areas from a name-and-colour pair and a cell range, compares them and prints
 * them as text. An invalid colour is replaced in the pair's constructor alone; the area copies
 * whatever the pair holds. The index lines are a free function, so other texts can share their
 * layout.
 */
#include "V2D_MaterialAssignment.h"

#include <QTextStream>

namespace V2D {

NameColor::NameColor(const QString & name, const QColor & color) :
	m_name(name), m_color(color.isValid() ? color : QColor(255, 0, 0, 0))
{}


MaterialAssignment::MaterialAssignment(const NameColor & nc, int xStart, int yStart, int xEnd, int yEnd) :
	m_name(nc.m_name), m_color(nc.m_color), m_xStart(xStart), m_yStart(yStart), m_xEnd(xEnd), m_yEnd(yEnd)
{}


// at() makes a short vector throw before any member is set; numbers after the fourth are ignored.
MaterialAssignment::MaterialAssignment(const NameColor & nc, const std::vector<int> & indices) :
	MaterialAssignment(nc, indices.at(0), indices.at(1), indices.at(2), indices.at(3))
{}


bool MaterialAssignment::operator==(const MaterialAssignment & other) const {
	return m_name == other.m_name && m_color == other.m_color && m_xStart == other.m_xStart &&
		   m_yStart == other.m_yStart && m_xEnd == other.m_xEnd && m_yEnd == other.m_yEnd;
}


void writeIndexLines(QTextStream & out, int xStart, int yStart, int xEnd, int yEnd) {
	out << "  xStart: " << xStart << "\n";
	out << "  yStart: " << yStart << "\n";
	out << "  xEnd: " << xEnd << "\n";
	out << "  yEnd: " << yEnd << "\n";
}


void MaterialAssignment::writeInfo(QTextStream & out) const {
	out << "### Material Assignment\n";
	out << "Name: " << m_name << "\n";
	// name() leaves out the alpha value, so the transparent replacement colour prints as
	// "#ff0000".
	out << "Color: " << m_color.name() << "\n";
	writeIndexLines(out, m_xStart, m_yStart, m_xEnd, m_yEnd);
}

} // namespace V2D
