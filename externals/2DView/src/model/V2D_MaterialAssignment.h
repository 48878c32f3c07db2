/*	Material area of a sketch (a material name and colour over a cell range) and the
	name-and-colour pair it is made from.
*/
#ifndef V2D_MaterialAssignmentH
#define V2D_MaterialAssignmentH

#include <vector>

#include <QColor>
#include <QString>

class QTextStream;

namespace V2D {

/*! Name and colour of a material; an invalid colour becomes fully transparent red. */
struct NameColor {
	NameColor() = default;
	NameColor(const QString & name, const QColor & color);
	bool operator!=(const NameColor & other) const { return m_name != other.m_name || m_color != other.m_color; }
	bool operator==(const NameColor & other) const { return !operator!=(other); }

	QString	m_name;
	QColor	m_color;
};

struct MaterialAssignment {
	MaterialAssignment() = default;
	MaterialAssignment(const NameColor & nc, int xStart, int yStart, int xEnd, int yEnd);
	/*! From a pair and the indices xStart, yStart, xEnd, yEnd; fewer than four numbers
		throw std::out_of_range.
	*/
	MaterialAssignment(const NameColor & nc, const std::vector<int> & indices);

	/*! Usable in a measurement chain: a name and more than one column and row. */
	bool isValid() const { return !m_name.isEmpty() && m_xStart != m_xEnd && m_yStart != m_yEnd; }
	bool operator==(const MaterialAssignment & other) const;
	bool operator!=(const MaterialAssignment & other) const { return !operator==(other); }

	/*! Side-panel text: header, name, colour, four index lines, each ending in "\n". */
	void writeInfo(QTextStream & out) const;

	QString	m_name;
	QColor	m_color;
	int		m_xStart = 0;
	int		m_yStart = 0;
	int		m_xEnd = 0;
	int		m_yEnd = 0;
};

/*! The four index lines of the side-panel texts ("  xStart: 3"). */
void writeIndexLines(QTextStream & out, int xStart, int yStart, int xEnd, int yEnd);

} // namespace V2D

#endif // V2D_MaterialAssignmentH
