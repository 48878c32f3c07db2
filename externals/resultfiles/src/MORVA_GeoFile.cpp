/*	Geometry file: ASCII and binary tables, writing, reading and hashing. */
#include "MORVA_GeoFile.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iomanip>
#include <memory>
#include <sstream>

#include "KOR_Exception.h"
#include "KOR_FileReader.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_Math.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"
#include "KOR_Version.h"

#include "MORVA_BinaryIO.h"

namespace MORVA {

// Whole element and side rows pass through KOR::read_vector_binary and KOR::write_vector_binary,
// so the struct layout is the file layout. A field that is added, removed or moved has to stop the
// build here, otherwise existing binary files would be read shifted.
static_assert(sizeof(GeoFile::Element) == 48, "element rows must match the 48-byte file record");
static_assert(sizeof(GeoFile::Side) == 48, "side rows must match the 48-byte file record");
// The offsets follow from two 4-byte integers (0 to 7), three doubles (8 to 31) and four 4-byte
// integers (32 to 47), which leaves no gaps for the compiler to fill.
static_assert(offsetof(GeoFile::Element, x) == 8 && offsetof(GeoFile::Element, i) == 32 &&
			  offsetof(GeoFile::Element, matnr) == 44, "element record layout");
static_assert(offsetof(GeoFile::Side, orientation) == 44, "side record layout");

namespace {

using BinaryIO::magic;
using BinaryIO::position;
using BinaryIO::writeRaw;

const char * const MSG_INVALID_FILENAME		= "Missing or invalid filename.";
const char * const MSG_WRONG_EXTENSION		= "Invalid filename (extension) of geometry file '%1', should have been '%2'!\n";
const char * const MSG_CANNOT_OPEN			= "Couldn't open file '%1'.";
const char * const MSG_WRITE_BINARY			= "Error writing binary geometry file '%1'.";
const char * const MSG_WRITE_ASCII			= "Error writing geometry file '%1'.";
const char * const MSG_NO_MATERIALS			= "Missing data in materials table.";
const char * const MSG_NO_X_GRID			= "Missing x-grid discretization data.";
const char * const MSG_NO_Y_GRID			= "Missing y-grid discretization data.";
const char * const MSG_NO_Z_GRID			= "Missing z-grid discretization data.";
const char * const MSG_NO_ELEMENTS			= "Missing element geometry data.";
// Lacking sides are only a warning in the ASCII form; the binary form throws the next message for
// the same state.
const char * const MSG_NO_SIDES_WARNING		= "Missing side geometry data (no sides specified, flux outputs won't be possible).";
const char * const MSG_NO_SIDES				= "Missing side geometry data.";
const char * const MSG_WRITE_FAILED			= "Error writing geometry data to file.";
const char * const MSG_PARSE_FAILED			= "Error on parse geometry data.";
const char * const MSG_ZERO_WIDTH_X			= "Zero element width in x direction";
const char * const MSG_ZERO_WIDTH_Y			= "Zero element width in y direction";
const char * const MSG_ZERO_WIDTH_Z			= "Zero element width in z direction!";
const char * const MSG_NO_WIDTHS_X			= "Missing element widths in x direction!";
const char * const MSG_NO_WIDTHS_Y			= "Missing element widths in y direction!";
const char * const MSG_NO_WIDTHS_Z			= "Missing element widths in z direction!";
const char * const MSG_BAD_MATERIAL_LINE	= "Invalid materials table line '%1', expected ID, colour and name.";
const char * const MSG_CORRUPT_ELEMENTS		= "Currupt element table!";
const char * const MSG_CORRUPT_SIDES		= "Currupt sides table!";
const char * const MSG_TOO_MANY_MATERIALS	= "Number of materials in materials table > 100000, binary file probably corrupt!";
const char * const MSG_BAD_WIDTH			= "Zero or negative element width in %1 direction";
const char * const MSG_READ_BINARY			= "Error on read binary geometry data.";
const char * const MSG_HASH_FAILED			= "Error writing geometry data.";
// The arguments have to be supplied in placeholder order: element number, table row, row index j,
// number of grid rows.
const char * const MSG_ROW_OUTSIDE_GRID		= "Element #%1 (row %2 of the element table) has row index j = %3 outside the grid of %4 rows.";
const char * const MSG_OPEN_FOR_READING		= "Couldn't open geometry file '%1'.";
const char * const MSG_SHORT_HEADER			= "File too short for the 16-byte header.";
const char * const MSG_BAD_HEADER			= "Couldn't read magic file header, invalid or unrecognized file format.";
const char * const MSG_UNKNOWN_MAJOR_BINARY	= "Unknown major file version, not able to read this format!";
const char * const MSG_UNKNOWN_MAJOR_ASCII	= "Unknown file version, not able to read this format!";
const char * const MSG_BINARY_READ			= "Error reading binary geometry data.";
const char * const MSG_ASCII_READ			= "Error reading ASCII geometry file!";
const char * const MSG_READ_FILE			= "Error reading geometry file '%1'.";

// The first magic number tells the two forms apart, while the second is common to both.
// KOR::Version::read receives both pairs and reports through its binary argument which form it
// found.
const std::uint32_t MAGIC_BINARY	= magic("V6GB");
const std::uint32_t MAGIC_ASCII		= magic("V6GA");
const std::uint32_t MAGIC_SECOND	= magic("RLZ!");

/*! Version written. */
const unsigned int MAJOR_VERSION = 7;
// Files are stamped 7.0 whatever version the tables were read from. This fits because
// reverseYDirection() has already turned the rows of older tables, and it leaves tables of version
// 7 alone on the next read.
const unsigned int MINOR_VERSION = 0;

/*! Limits of the binary reader. */
const std::uint32_t MAX_MATERIALS		= 100000;
// This and the next three limits are handed to the KOR readers as the largest accepted count. At
// 48 bytes a row, the element limit corresponds to 480 MB and the side limit to 2.4 GB.
const std::uint32_t MAX_NAME_LENGTH		= 10000;
const std::uint32_t MAX_WIDTHS			= 10000;
const std::uint32_t MAX_ELEMENTS		= 10000000;
const std::uint32_t MAX_SIDES			= 50000000;

/*! Element and side records of the former generation (40 bytes). */
struct ElementRecordV5 {
	// Compared with GeoFile::Element, z and the layer index k are absent. The closing padding
	// brings 36 bytes up to 40, a multiple of the 8-byte alignment of the doubles.
	std::uint32_t	n;
	std::uint32_t	padding;
	double			x;
	double			y;
	std::uint32_t	i;
	std::uint32_t	j;
	std::uint32_t	matID;
	std::uint32_t	padding2;
};
struct SideRecordV5 {
	std::uint32_t	n;
	std::uint32_t	padding;
	double			x;
	double			y;
	std::uint32_t	i;
	std::uint32_t	j;
	// The orientation is a single byte here, and seven padding bytes complete the 40-byte record.
	unsigned char	flag;
	unsigned char	padding2[7];
};
static_assert(sizeof(ElementRecordV5) == 40 && sizeof(SideRecordV5) == 40, "former-generation records are 40 bytes");

/*! A value left-aligned in a field of at least w characters (stream format unchanged). */
template <typename T>
std::string left(const T & value, int w, int precision = -1) {
	// The width is a minimum and nothing is cut off: 42 in a field of 8 gets six blanks, while a
	// longer value simply pushes the line wider. Callers therefore add their own separating blank.
	// A precision of -1 keeps the stream's default of six significant digits.
	std::ostringstream s;
	if (precision > 0)
		s << std::setprecision(precision);
	s << std::left << std::setw(w) << value;
	return s.str();
}

/*! Number in the general format with the given significant digits. */
std::string general(double v, int precision) {
	// With a precision of 6, a width of 0.0123456789 becomes 0.0123457.
	std::ostringstream s;
	s << std::setprecision(precision) << v;
	return s.str();
}

/*! The name the geometry file should have by the binary flag. */
KOR::Path adjustedName(const KOR::Path & fname, bool binary) {
	if (!fname.isValid())
		throw KOR::Exception(MSG_INVALID_FILENAME, "[GeoFile::adjustFileName]");
	// Only the two geometry extensions are replaced, any other is kept as part of the name. For
	// the binary form "house.g6a" becomes "house.g6b", but "house.v2" becomes "house.v2.g6b".
	std::string ext = fname.extension();
	KOR::Path p = (ext == "g6a" || ext == "g6b") ? fname.withoutExtension() : fname;
	p.addExtension(binary ? ".g6b" : ".g6a");
	return p;
}

/*! Function id of the binary reader, also of its truncation errors. */
const char * const FUNC_ID_READ_BINARY = "[GeoFile::readBinaryGeometryData]";

/*! Throws the truncation message when the stream failed on the item that started at offset start. */
void checkStream(std::istream & in, const char * item, std::streamoff start) {
	BinaryIO::checkStream(in, item, start, FUNC_ID_READ_BINARY);
}

/*! Reads a counted vector (KOR::read_vector_binary); a short stream fails with the truncation message. */
template <typename T>
void readTable(std::istream & in, std::vector<T> & v, std::uint32_t maxSize, const char * item) {
	// The offset is taken before reading, because a stream that has failed can no longer tell
	// where the item began.
	const std::streamoff start = position(in);
	KOR::read_vector_binary(in, v, maxSize);
	checkStream(in, item, start);
}

/*! The field in which former-generation element and side records differ. */
void setV5Specific(GeoFile::Element & e, const ElementRecordV5 & rec) {
	// The two overloads let convertV5Records() treat elements and sides alike; the row type
	// selects the one that fits.
	e.matnr = rec.matID;
}
void setV5Specific(GeoFile::Side & s, const SideRecordV5 & rec) {
	// Any non-zero flag counts as 1, so converted sides never carry orientation 2.
	s.orientation = rec.flag != 0 ? 1 : 0;
}

/*! Converts former-generation element or side records into rows; every row lies in the plane z. */
template <typename Row, typename Record>
void convertV5Records(const std::vector<Record> & records, double z, std::vector<Row> & rows) {
	rows.resize(records.size());
	for (std::size_t r = 0; r < records.size(); ++r) {
		const Record & rec = records[r];
		Row & row = rows[r];
		// resize() keeps rows that were already there, so each row is reset first. This also
		// leaves the padding and the layer index k at 0, for which the record has no value.
		row = Row();
		row.n = rec.n;
		row.x = rec.x;
		row.y = rec.y;
		row.z = z;
		row.i = rec.i;
		row.j = rec.j;
		setV5Specific(row, rec);
	}
}

template <typename T>
void readRaw(std::istream & in, T & v) {
	// The bytes are taken in the machine's own order. A short read only sets the stream's fail
	// state, so callers have to follow up with checkStream() before they rely on the value.
	in.read(reinterpret_cast<char *>(&v), sizeof(T));
}

/*! Grid lines rising from 0 and centres of a list of widths. */
void risingGrid(const std::vector<double> & widths, std::vector<double> & centers, std::vector<double> & lines) {
	centers.clear();
	lines.assign(1, 0.0);
	for (double w : widths) {
		centers.push_back(lines.back() + w / 2);
		lines.push_back(lines.back() + w);
	}
}

/*! Appends the widths of one direction of an ASCII grid table, with centres and grid lines
	rising from 0; a zero width throws zeroWidthMessage.
*/
void appendRisingGrid(const std::vector<double> & widths, const char * zeroWidthMessage, const char * funcId,
					  std::vector<double> & widthsOut, std::vector<double> & centers, std::vector<double> & lines)
{
	// This makes the list of grid lines non-empty, which is how parseGeometryData() knows that the
	// direction is done and the next grid row belongs to the next one. Widths and centres are
	// appended, so they have to be empty beforehand.
	lines.assign(1, 0.0);
	for (double w : widths) {
		if (w == 0)
			throw KOR::Exception(zeroWidthMessage, funcId);
		widthsOut.push_back(w);
		centers.push_back(lines.back() + w / 2);
		lines.push_back(lines.back() + w);
	}
}

/*! Parses one row of the ASCII element or side table: number, position, grid indices (without
	z and k in a planar grid) and the last field (material or orientation); rows must be numbered
	consecutively from 0, otherwise corruptMessage is thrown.
*/
template <typename Row, typename Last>
void parseTableRow(std::istream & strm, bool planar, Last Row::* last, std::vector<Row> & rows,
				   const char * corruptMessage, const char * funcId)
{
	// Fields that a planar row lacks keep their defaults, so z and k are 0. The member pointer
	// "last" lets the element and side tables share this code although their final columns differ
	// in name.
	Row r;
	if (planar)
		strm >> r.n >> r.x >> r.y >> r.i >> r.j >> r.*last;
	else
		strm >> r.n >> r.x >> r.y >> r.z >> r.i >> r.j >> r.k >> r.*last;
	// The number has to equal the count of rows stored so far: the third row must carry 2. A
	// skipped or repeated row is noticed here, and the table position can serve as the element
	// number.
	if (r.n != rows.size())
		throw KOR::Exception(corruptMessage, funcId);
	rows.push_back(r);
}

} // namespace


GeoFile::GeoFile() :
	m_geometryType(GT_1D),
	m_isBinary(false),
	m_majorFileVersion(0)
{
	// clear() does not touch the binary flag, which is why the initializer list has to set it.
	clear();
}


// The ASCII reader appends to the tables and finds the current grid direction by looking for empty
// grid lines, so it depends on this reset before each new geometry.
void GeoFile::clear() {
	m_filename = KOR::Path();
	m_materials.clear();
	m_xWidths.clear();
	m_yWidths.clear();
	m_zWidths.clear();
	m_xCenters.clear();
	m_yCenters.clear();
	m_zCenters.clear();
	m_xGridLines.clear();
	m_yGridLines.clear();
	m_zGridLines.clear();
	m_elements.clear();
	m_sides.clear();
	m_constructionLines.clear();
	m_geometryType = GT_1D;
	m_majorFileVersion = 0;
}


void GeoFile::adjustFileName() {
	// An invalid name throws before the assignment, so m_filename then keeps its value.
	m_filename = adjustedName(m_filename, m_isBinary);
}


void GeoFile::write(KOR::ProgressNotifier * notifier) const {
	const char * const FUNC_ID = "[GeoFile::write]";
	// The method is const and does not correct the name, it only compares the file name part with
	// the expected one. This happens before the file is opened, because opening truncates whatever
	// exists under that name.
	const KOR::Path expected = adjustedName(m_filename, m_isBinary);
	if (expected.filename() != m_filename.filename())
		throw KOR::Exception(KOR::FormatText(MSG_WRONG_EXTENSION).arg(m_filename).arg(expected), FUNC_ID);

	std::ofstream out;
	if (!KOR::openOutputFile(out, m_filename, std::ios_base::binary | std::ios_base::trunc))
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_OPEN).arg(m_filename), FUNC_ID);
	// The header is written through a binary stream for both forms, so that no line-end
	// translation can alter its bytes.
	KOR::Version::write(out, MAGIC_BINARY, MAGIC_SECOND, MAGIC_ASCII, MAGIC_SECOND, m_isBinary, MAJOR_VERSION, MINOR_VERSION);

	if (m_isBinary) {
		try {
			writeBinaryGeometryData(out);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_WRITE_BINARY).arg(m_filename), FUNC_ID);
		}
	}
	else {
		// The tables of the ASCII form need a text stream with the platform's line ends. Closing
		// first puts the header into the file, and the second stream then appends behind it.
		out.close();
		std::ofstream text;
		if (!KOR::openOutputFile(text, m_filename, std::ios_base::app))
			throw KOR::Exception(KOR::FormatText(MSG_CANNOT_OPEN).arg(m_filename), FUNC_ID);
		try {
			writeGeometryData(text, notifier);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_WRITE_ASCII).arg(m_filename), FUNC_ID);
		}
	}
	if (notifier != nullptr)
		notifier->notify(1.0);
}


void GeoFile::writeGeometryData(std::ostream & out, KOR::ProgressNotifier * notifier) const {
	const char * const FUNC_ID = "[GeoFile::writeGeometryData]";
	if (m_materials.empty())
		throw KOR::Exception(MSG_NO_MATERIALS, FUNC_ID);

	out << "\nTABLE  MATERIALS\n";
	// Ten characters hold the largest 32-bit number, 4294967295, so the columns stay aligned. The
	// name comes last because it may contain blanks; the parser takes the rest of the line as the
	// name.
	for (const Material & m : m_materials)
		out << left(m.ID, 10) << ' ' << left(m.color.argb(), 10) << ' ' << m.name << '\n';
	out << '\n';
	if (notifier != nullptr)
		notifier->notify(0.1);

	if (m_xWidths.empty())
		throw KOR::Exception(MSG_NO_X_GRID, FUNC_ID);
	if (m_yWidths.empty())
		throw KOR::Exception(MSG_NO_Y_GRID, FUNC_ID);
	if (m_zWidths.empty())
		throw KOR::Exception(MSG_NO_Z_GRID, FUNC_ID);
	// The three rows below carry no labels. parseGeometryData() assigns them to x, y and z purely
	// by their order.
	out << "TABLE  GRID\n";
	for (double w : m_xWidths)
		out << general(w, 6) << ' ';
	out << '\n';
	for (double w : m_yWidths)
		out << general(w, 6) << ' ';
	out << '\n';
	// A single z width is written without a trailing blank. Such details matter because hashCode()
	// hashes exactly this text: changing a blank, a field width or a precision changes the hash by
	// which result files refer to the geometry.
	if (m_zWidths.size() == 1)
		out << general(m_zWidths[0], 6);
	else
		for (double w : m_zWidths)
			out << general(w, 6) << ' ';
	out << '\n';
	if (notifier != nullptr)
		notifier->notify(0.2);

	if (m_elements.empty())
		throw KOR::Exception(MSG_NO_ELEMENTS, FUNC_ID);
	out << "\nTABLE  ELEMENT_GEOMETRY\n";
	// The columns z and k exist only with two or more z widths. The parser decides by the same
	// count, so both conditions have to change together.
	const bool threeD = m_zWidths.size() >= 2;
	int percent = 20;
	const std::size_t nElements = m_elements.size();
	for (std::size_t r = 0; r < nElements; ++r) {
		const Element & e = m_elements[r];
		if (threeD) {
			// Three position fields of 9 and two blanks make 29 characters, which the outer field
			// fills up to 30. Positions with more digits widen the row, and the blanks and the tab
			// still separate the columns.
			out << left(e.n, 8) << ' '
				<< left(left(e.x, 9, 12) + ' ' + left(e.y, 9, 12) + ' ' + left(e.z, 9, 12), 30)
				<< "\t " << left(e.i, 5) << ' ' << left(e.j, 5) << ' ' << left(e.k, 5) << ' ' << e.matnr << '\n';
		}
		else {
			out << left(e.n, 8) << ' '
				<< left(left(e.x, 9, 12) + ' ' + general(e.y, 12), 20)
				<< "\t " << left(e.i, 5) << ' ' << left(e.j, 5) << ' ' << e.matnr << '\n';
		}
		// Elements cover 20 to 59 percent. Multiplying before dividing keeps the integer steps:
		// with 10 elements, row 1 gives 20 + 40 * 1 / 10 = 24. The notifier is called only when
		// this number changes, so at most 39 times however long the table is.
		const int target = 20 + static_cast<int>(40 * r / nElements);
		if (target != percent) {
			if (notifier != nullptr)
				notifier->notify((percent + 1) / 100.0);
			percent = target;
		}
	}

	// Since hashCode() uses this method too, hashing an ASCII geometry without sides succeeds but
	// sends the warning again.
	if (m_sides.empty()) {
		KOR::message(MSG_NO_SIDES_WARNING, KOR::MSG_WARNING, FUNC_ID, 1);
	}
	else {
		out << "\nTABLE  SIDES_GEOMETRY\n";
		const std::size_t nSides = m_sides.size();
		for (std::size_t r = 0; r < nSides; ++r) {
			const Side & s = m_sides[r];
			if (threeD) {
				out << left(s.n, 8) << ' '
					<< left(left(s.x, 9, 12) + ' ' + left(s.y, 9, 12) + ' ' + left(s.z, 9, 12), 20)
					<< "\t " << left(s.i, 6) << ' ' << left(s.j, 6) << ' ' << left(s.k, 6) << ' ' << left(s.orientation, 5) << '\n';
			}
			else {
				out << left(s.n, 8) << ' '
					<< left(left(s.x, 9, 12) + ' ' + left(s.y, 9, 12), 20)
					<< "\t " << left(s.i, 6) << ' ' << left(s.j, 6) << ' ' << left(s.orientation, 5) << '\n';
			}
			// Sides cover 60 to 99 percent; write() reports the final 1.0 itself.
			const int target = 60 + static_cast<int>(40 * r / nSides);
			if (target != percent) {
				if (notifier != nullptr)
					notifier->notify((percent + 1) / 100.0);
				percent = target;
			}
		}
		out << '\n';
		out.flush();
	}
	// Failure bits stay set on a stream, so one check at the end also catches errors of earlier
	// rows.
	if (!out.good())
		throw KOR::Exception(MSG_WRITE_FAILED, FUNC_ID);
}


void GeoFile::writeBinaryGeometryData(std::ostream & out) const {
	const char * const FUNC_ID = "[GeoFile::writeBinaryGeometryData]";
	// all tables are required: check before anything is written
	if (m_materials.empty())
		throw KOR::Exception(MSG_NO_MATERIALS, FUNC_ID);
	if (m_xWidths.empty())
		throw KOR::Exception(MSG_NO_X_GRID, FUNC_ID);
	if (m_yWidths.empty())
		throw KOR::Exception(MSG_NO_Y_GRID, FUNC_ID);
	if (m_zWidths.empty())
		throw KOR::Exception(MSG_NO_Z_GRID, FUNC_ID);
	if (m_elements.empty())
		throw KOR::Exception(MSG_NO_ELEMENTS, FUNC_ID);
	if (m_sides.empty())
		throw KOR::Exception(MSG_NO_SIDES, FUNC_ID);

	// The order of the items from here on is the format, as there are no table names in the binary
	// form. readBinaryGeometryData() has to read in the same sequence.
	writeRaw(out, static_cast<std::uint32_t>(m_materials.size()));
	for (const Material & m : m_materials) {
		writeRaw(out, m.ID);
		writeRaw(out, static_cast<std::uint32_t>(m.color.argb()));
		KOR::write_binary_string(out, m.name);
	}
	// Only widths are stored. Centres and grid lines are derived from them again on reading.
	KOR::write_vector_binary(out, m_xWidths);
	KOR::write_vector_binary(out, m_yWidths);
	KOR::write_vector_binary(out, m_zWidths);
	KOR::write_vector_binary(out, m_elements);
	KOR::write_vector_binary(out, m_sides);
	if (!out.good())
		throw KOR::Exception(MSG_WRITE_FAILED, FUNC_ID);
}


void GeoFile::parseGeometryData(const std::vector<std::string> & lines) {
	const char * const FUNC_ID = "[GeoFile::parseGeometryData]";
	enum Table { NONE, MATERIALS, GRID, ELEMENTS, SIDES };
	// Rows ahead of the first table heading are skipped, which is how the header line passes
	// without harm. An unknown heading returns to this state, so its rows are skipped as well.
	Table table = NONE;
	try {
		for (const std::string & line : lines) {
			// blank lines (also of blanks, tabs or a stray carriage return) separate the tables
			if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t\r") == std::string::npos)
				continue;
			// A heading has to start with T in the first column. The order of the tests below does
			// not matter for the headings written by writeGeometryData(), as none contains the
			// keyword of another.
			if (line[0] == 'T' && line.size() >= 5 && line.find("TABLE") != std::string::npos) {
				if (line.find("MATERIALS") != std::string::npos)
					table = MATERIALS;
				else if (line.find("GRID") != std::string::npos)
					table = GRID;
				else if (line.find("ELEMENT_GEOMETRY") != std::string::npos)
					table = ELEMENTS;
				else if (line.find("SIDES_GEOMETRY") != std::string::npos)
					table = SIDES;
				else
					table = NONE;
				continue;
			}
			std::istringstream strm(line);
			// The classic locale makes the point the decimal separator whatever global locale the
			// program has set.
			strm.imbue(std::locale::classic());
			switch (table) {
				case NONE :
					break;

				case MATERIALS : {
					Material m;
					unsigned int colour = 0;
					if (!(strm >> m.ID >> colour))
						throw KOR::Exception(KOR::FormatText(MSG_BAD_MATERIAL_LINE).arg(line), FUNC_ID);
					// Version 6 and later store the colour as the number that Color::argb() gives,
					// earlier ones in BGR order. read() refuses versions below 6, so the second
					// branch serves callers that set the version themselves.
					m.color = (m_majorFileVersion >= 6) ? KOR::Color(colour) : KOR::Color::fromBGR(colour);
					std::string word;
					// Words are joined with a blank after each one, so a name ends with a blank
					// and runs of blanks shrink to one.
					while (strm >> word)
						m.name += word + " ";
					m_materials.push_back(m);
				} break;

				case GRID : {
					std::vector<double> widths;
					double w;
					while (strm >> w)
						widths.push_back(w);
					// The first direction without grid lines receives the row: x, then y, then z.
					// Further rows in the table match no branch and are ignored.
					if (m_xGridLines.empty()) {
						if (widths.empty())
							throw KOR::Exception(MSG_NO_WIDTHS_X, FUNC_ID);
						appendRisingGrid(widths, MSG_ZERO_WIDTH_X, FUNC_ID, m_xWidths, m_xCenters, m_xGridLines);
					}
					else if (m_yGridLines.empty()) {
						if (widths.empty())
							throw KOR::Exception(MSG_NO_WIDTHS_Y, FUNC_ID);
						appendRisingGrid(widths, MSG_ZERO_WIDTH_Y, FUNC_ID, m_yWidths, m_yCenters, m_yGridLines);
					}
					else if (m_zGridLines.empty()) {
						if (widths.empty())
							throw KOR::Exception(MSG_NO_WIDTHS_Z, FUNC_ID);
						double sum = 0;
						for (std::size_t n = 0; n < widths.size(); ++n) {
							// a single z width of 0 marks a rotation-symmetric grid
							if (widths[n] == 0 && n > 0)
								throw KOR::Exception(MSG_ZERO_WIDTH_Z, FUNC_ID);
							m_zWidths.push_back(widths[n]);
							sum += widths[n];
						}
						// z grid lines fall from the top layer to 0
						m_zGridLines.assign(1, sum);
						for (double z : m_zWidths) {
							m_zCenters.push_back(m_zGridLines.back() - z / 2);
							m_zGridLines.push_back(m_zGridLines.back() - z);
						}
						m_zGridLines.back() = 0;
					}
					// This runs after every grid row, so the type is final only once the z widths
					// have been read.
					updateGeometryType();
				} break;

				case ELEMENTS :
					// The number of z widths decides which columns a row has, so the GRID table
					// has to come before the element and side tables.
					parseTableRow(strm, m_zWidths.size() < 2, &Element::matnr, m_elements, MSG_CORRUPT_ELEMENTS, FUNC_ID);
					break;

				case SIDES :
					parseTableRow(strm, m_zWidths.size() < 2, &Side::orientation, m_sides, MSG_CORRUPT_SIDES, FUNC_ID);
					break;
			}
		}
		// The reversal needs the complete y widths and all elements, hence its place after the
		// last line.
		reverseYDirection();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_PARSE_FAILED, FUNC_ID);
	}
}


void GeoFile::readBinaryGeometryData(std::istream & in) {
	const char * const FUNC_ID = FUNC_ID_READ_BINARY;
	try {
		std::streamoff start = position(in);
		std::uint32_t nMaterials = 0;
		readRaw(in, nMaterials);
		checkStream(in, "the number of materials", start);
		// The count is checked before resize(), so a corrupt number cannot trigger a huge
		// allocation.
		if (nMaterials > MAX_MATERIALS)
			throw KOR::Exception(MSG_TOO_MANY_MATERIALS, FUNC_ID);
		m_materials.resize(nMaterials);
		for (Material & m : m_materials) {
			// Taking the offset per material makes a truncation message point at the entry
			// concerned, and the check at the end of each pass stops the loop at the first
			// incomplete one.
			start = position(in);
			std::uint32_t colour = 0;
			readRaw(in, m.ID);
			readRaw(in, colour);
			m.color = KOR::Color(colour);
			KOR::read_string_binary(in, m.name, MAX_NAME_LENGTH);
			checkStream(in, "the materials table", start);
		}

		struct Direction {
			std::vector<double> * widths;
			std::vector<double> * centers;
			std::vector<double> * lines;
			const char * name;
			const char * item;
		};
		// The sequence of this array is the sequence of the width tables in the file.
		const Direction directions[] = {
			{ &m_xWidths, &m_xCenters, &m_xGridLines, "x", "the x widths" },
			{ &m_yWidths, &m_yCenters, &m_yGridLines, "y", "the y widths" },
			{ &m_zWidths, &m_zCenters, &m_zGridLines, "z", "the z widths" }
		};
		for (const Direction & d : directions) {
			readTable(in, *d.widths, MAX_WIDTHS, d.item);
			// The address comparison identifies the z direction. Only there, and only with exactly
			// one width, is 0 accepted below.
			const bool singleZ = (d.widths == &m_zWidths && d.widths->size() == 1);
			for (double w : *d.widths) {
				// only a single z width may be 0 (rotation-symmetric grid); NaN is refused as well
				if (!(w > 0) && !(singleZ && w == 0))
					throw KOR::Exception(KOR::FormatText(MSG_BAD_WIDTH).arg(d.name), FUNC_ID);
			}
			risingGrid(*d.widths, *d.centers, *d.lines);
		}

		// read() lets only versions 6 and 7 through. The branch for older records is reached by
		// callers that set the version and call this method directly.
		if (m_majorFileVersion > 5) {
			readTable(in, m_elements, MAX_ELEMENTS, "the element geometry table");
			readTable(in, m_sides, MAX_SIDES, "the side geometry table");
		}
		else {
			// Old records have no z, so rows are placed in the middle of the first layer: a z
			// width of 1 gives 0.5. A rotation-symmetric grid with width 0 gives 0.
			const double z = m_zWidths.empty() ? 0 : m_zWidths[0] / 2;
			std::vector<ElementRecordV5> elements;
			readTable(in, elements, MAX_ELEMENTS, "the element geometry table");
			convertV5Records(elements, z, m_elements);
			std::vector<SideRecordV5> sides;
			readTable(in, sides, MAX_SIDES, "the side geometry table");
			convertV5Records(sides, z, m_sides);
		}
		updateGeometryType();
		reverseYDirection();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_READ_BINARY, FUNC_ID);
	}
}


std::uint32_t GeoFile::hashCode() const {
	try {
		std::ostringstream strm(std::ios_base::out | std::ios_base::binary);
		// The hash depends on the form, so the same tables usually give different values for ASCII
		// and binary. The ASCII form hashes rounded text: x widths of 0.1234567 and 0.1234568 both
		// enter as 0.123457.
		if (m_isBinary)
			writeBinaryGeometryData(strm);
		else
			writeGeometryData(strm, nullptr);
		const std::string bytes = strm.str();
		return static_cast<std::uint32_t>(KOR::SuperFastHash(bytes));
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_HASH_FAILED, "[GeoFile::hashCode]");
	}
}


void GeoFile::reverseYDirection() {
	// The method does not record that it ran, so a second call turns the rows back. Both readers
	// already call it at their end. Version 0, the state after clear(), also counts as old.
	// Without y widths there is nothing to turn, and ny - 1 below would wrap around.
	if (m_majorFileVersion > 6 || m_yWidths.empty())
		return;
	const std::size_t ny = m_yWidths.size();
	for (std::size_t r = 0; r < m_elements.size(); ++r) {
		Element & e = m_elements[r];
		// Both numbers are unsigned, so a row index outside the grid would wrap to a huge value in
		// the subtraction below instead of becoming negative.
		if (e.j >= ny)
			throw KOR::Exception(KOR::FormatText(MSG_ROW_OUTSIDE_GRID).arg(e.n).arg(r).arg(e.j).arg(ny),
								 "[GeoFile::reverseYDirection]");
		// With four rows, j = 0 becomes 3 and j = 1 becomes 2. The element's y position is not
		// changed.
		e.j = static_cast<std::uint32_t>(ny - 1 - e.j);
	}
	std::reverse(m_yWidths.begin(), m_yWidths.end());
	risingGrid(m_yWidths, m_yCenters, m_yGridLines);
}


void GeoFile::updateGeometryType() {
	// The order of the tests decides. A single z width of 0 gives the rotational type even with
	// one row of cells, and without z widths the result depends on x and y alone.
	if (m_zWidths.size() >= 2)
		m_geometryType = GT_3D;
	else if (m_zWidths.size() == 1 && m_zWidths[0] == 0)
		m_geometryType = GT_2D_ROTATIONAL;
	else if (m_xWidths.size() >= 2 && m_yWidths.size() >= 2)
		m_geometryType = GT_2D;
	else
		m_geometryType = GT_1D;
}


void GeoFile::read(const KOR::Path & fname, KOR::ProgressNotifier * notifier) {
	const char * const FUNC_ID = "[GeoFile::read]";
	clear();
	std::ifstream in;
	if (!KOR::openInputFile(in, fname, std::ios_base::binary))
		throw KOR::Exception(KOR::FormatText(MSG_OPEN_FOR_READING).arg(fname), FUNC_ID);
	// The name is stored only after the file could be opened; a failed opening leaves the object
	// emptied.
	m_filename = fname;
	try {
		bool binary = false;
		unsigned int major = 0, minor = 0;
		try {
			KOR::Version::read(in, MAGIC_BINARY, MAGIC_SECOND, MAGIC_ASCII, MAGIC_SECOND, binary, major, minor);
			// A stream that ended inside the header is turned into an exception here, so it gets
			// the same outer message as an unknown magic number.
			if (!in)
				throw KOR::Exception(MSG_SHORT_HEADER, FUNC_ID);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_BAD_HEADER, FUNC_ID);
		}
		// Form and version have to be set before the tables are read, because the readers use the
		// version for colours, record form and row reversal.
		m_isBinary = binary;
		m_majorFileVersion = major;
		if (binary) {
			if (major != 6 && major != 7)
				throw KOR::Exception(MSG_UNKNOWN_MAJOR_BINARY, FUNC_ID);
			try {
				readBinaryGeometryData(in);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, MSG_BINARY_READ, FUNC_ID);
			}
			in.close();
		}
		else {
			if (major != 6 && major != 7)
				throw KOR::Exception(MSG_UNKNOWN_MAJOR_ASCII, FUNC_ID);
			// The text form is read again from the start by file name. The header line is
			// therefore among the lines, and parseGeometryData() skips it.
			in.close();
			std::vector<std::string> lines;
			if (KOR::FileReader::readAllLines(fname, lines, std::vector<std::string>(), 0, notifier) == -1)
				throw KOR::Exception(MSG_ASCII_READ, FUNC_ID);
			try {
				parseGeometryData(lines);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, "", FUNC_ID);
			}
		}
		// The outline is derived last, since it needs the elements and the y grid after the row
		// reversal. Callers that use the table readers directly have to call generate()
		// themselves.
		m_constructionLines.generate(*this);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_READ_FILE).arg(fname), FUNC_ID);
	}
}

} // namespace MORVA
