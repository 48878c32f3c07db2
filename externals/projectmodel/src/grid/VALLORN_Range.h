/*	A box of grid cells of the construction.

	The construction grid is numbered by column (x), row (y) and slice (z) from 0.
	A range names the first and the last index in each direction, both inclusive.
	Assignments of the project file bind definitions to ranges; messages show them.

	Two text forms exist: the project-file form ("x1 y1 x2 y2" for plane ranges,
	"x1 y1 z1 x2 y2 z2" otherwise) read by operator>> and written by encodedString(),
	and the message form "[x1, y1, z1] - [x2, y2, z2]" of toString().
*/
#ifndef VALLORN_RangeH
#define VALLORN_RangeH

#include <iosfwd>
#include <string>

class TiXmlElement;

namespace VALLORN {

/*! A box of grid cells: first and last index per direction (inclusive). Plain value type.
	A range read from text always has m_left <= m_right, m_bottom <= m_top and
	m_back <= m_front; set() assigns without ordering.
*/
class Range {
public:
	/*! Value of every index of an unset range (all bits set). */
	static constexpr unsigned int UNSET = 4294967295u;

	/*! All six indices UNSET. */
	Range() = default;
	/*! The six indices in field order (no ordering, no checks). */
	Range(unsigned int x1, unsigned int y1, unsigned int z1, unsigned int x2, unsigned int y2, unsigned int z2) {
		set(x1, y1, z1, x2, y2, z2);
	}

	/*! Assigns the six indices in field order: first x, y, z, then last x, y, z.
		Neither orders nor checks them.
	*/
	void set(unsigned int x1, unsigned int y1, unsigned int z1, unsigned int x2, unsigned int y2, unsigned int z2);

	/*! Reads the project-file form (four or six numbers, see operator>>); in each direction
		the smaller number becomes the first index.
		Throws KOR::Exception "Invalid or unsupported range format '%1'" ("[Range::fromString]")
		with the text when fewer than four numbers can be read.
	*/
	static Range fromString(const std::string & text);

	/*! The message form "[x1, y1, z1] - [x2, y2, z2]". */
	std::string toString() const;

	/*! The project-file form: "x1 y1 z1 x2 y2 z2" when a z index is not 0, else "x1 y1 x2 y2";
		single blanks, no trailing blank.
	*/
	std::string encodedString() const;

	/*! Reads the range from the text of a "Range" element (empty text when it has none).
		Throws KOR::Exception "Error reading range '%1'." ("[Range::readXML]") with the text when
		fewer than four numbers can be read; the range is unchanged then.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends a "Range" element whose text is encodedString(). */
	void writeXML(TiXmlElement * parent) const;

	bool operator==(const Range & other) const {
		return m_left == other.m_left && m_bottom == other.m_bottom && m_back == other.m_back &&
			   m_right == other.m_right && m_top == other.m_top && m_front == other.m_front;
	}
	bool operator!=(const Range & other) const { return !operator==(other); }

	/*! Lexicographic order over first x, y, z, then last x, y, z (an ordering key). */
	bool operator<(const Range & other) const;

	/*! True when other lies inside this range in all three directions (bounds inclusive). */
	bool contains(const Range & other) const;

	/*! First x index (column): the left side of the box (x1). */
	unsigned int	m_left		= UNSET;
	/*! First y index (row): the bottom side (y1). */
	unsigned int	m_bottom	= UNSET;
	/*! First z index (slice): the back side (z1). */
	unsigned int	m_back		= UNSET;
	/*! Last x index: the right side (x2). */
	unsigned int	m_right		= UNSET;
	/*! Last y index: the top side (y2). */
	unsigned int	m_top		= UNSET;
	/*! Last z index: the front side (z2). */
	unsigned int	m_front		= UNSET;
};

/*! Reads the project-file form: four or six unsigned integers separated by white space.
	Six numbers give x1 y1 z1 x2 y2 z2; otherwise the first four give x1 y1 x2 y2 with both z
	indices 0 and the failure state of the missing numbers is cleared (a fifth number without a
	sixth is ignored). Each direction is ordered afterwards. With fewer than four numbers the
	stream stays failed and the range is unchanged.
*/
std::istream & operator>>(std::istream & in, Range & r);

} // namespace VALLORN

#endif // VALLORN_RangeH
