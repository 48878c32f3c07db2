/*	Tests of the geometry file: exact ASCII text and binary bytes of the writer,
	write-read round trips in both forms, the table parser's rules, the hash and the
	handling of damaged files.
*/
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_Math.h"

#include "MORVA_GeoFile.h"

#include <VallornTestSupport.h>

#include <KOR_FileReader.h>

#include "ResultFilesTestHelpers.h"

using MORVA::GeoFile;

namespace {

using ResultFilesTest::pad;
using ResultFilesTest::putDouble;
using ResultFilesTest::putU32;
using VallornTest::TempDir;

/*! A small two-dimensional geometry: two materials, 2 x 1 cells, one side. */
GeoFile smallGeometry() {
	// The cells lie side by side in x: widths 0.01 and 0.02 put the centres at 0.005 and 0.01 +
	// 0.02/2 = 0.02. The tests count on these numbers, so a change here also changes the expected
	// texts, bytes and construction lines below.
	GeoFile g;
	GeoFile::Material m1;
	m1.ID = 1;
	m1.color = KOR::Color(0xFF102030u);
	m1.name = "Brick";
	GeoFile::Material m2;
	m2.ID = 7;
	m2.color = KOR::Color(0x8000FF00u);
	m2.name = "Insulation layer";
	g.m_materials = { m1, m2 };
	g.m_xWidths = { 0.01, 0.02 };
	g.m_yWidths = { 1 };
	g.m_zWidths = { 1 };
	GeoFile::Element e0;
	// matnr counts from 0 through m_materials and is not a material ID: the IDs are 1 and 7, the
	// elements hold 0 and 1. k is left at its default, which BinaryBytes expects to be written as
	// 0.
	e0.n = 0; e0.x = 0.005; e0.y = 0.5; e0.z = 0.5; e0.i = 0; e0.j = 0; e0.matnr = 0;
	GeoFile::Element e1;
	e1.n = 1; e1.x = 0.02; e1.y = 0.5; e1.z = 0.5; e1.i = 1; e1.j = 0; e1.matnr = 1;
	g.m_elements = { e0, e1 };
	GeoFile::Side s0;
	s0.n = 0; s0.x = 0; s0.y = 0.5; s0.z = 0.5; s0.i = 0; s0.j = 0; s0.orientation = 0;
	g.m_sides = { s0 };
	return g;
}

/*! Binary tables of a geometry (version 6 and higher form) built by hand. */
std::string binaryTables(const std::vector<std::pair<std::uint32_t, std::string> > & materials,
						 const std::vector<double> & xw, const std::vector<double> & yw, const std::vector<double> & zw,
						 const std::vector<GeoFile::Element> & elements, const std::vector<GeoFile::Side> & sides)
{
	// Holds the tables alone, without the 16 bytes of file header, so the result goes straight
	// into readBinaryGeometryData. The order of the blocks is the format: materials, x, y and z
	// widths, elements, sides, each led by a 32-bit count.
	std::string s;
	putU32(s, static_cast<std::uint32_t>(materials.size()));
	for (const auto & m : materials) {
		putU32(s, m.first);
		// The same colour for each material: alpha and blue 255, red and green 0, so a swap of red
		// and blue would show.
		putU32(s, 0xFF0000FFu);
		putU32(s, static_cast<std::uint32_t>(m.second.size()));
		s += m.second;
	}
	for (const std::vector<double> * w : { &xw, &yw, &zw }) {
		putU32(s, static_cast<std::uint32_t>(w->size()));
		for (double d : *w)
			putDouble(s, d);
	}
	putU32(s, static_cast<std::uint32_t>(elements.size()));
	// The records are copied as they lie in memory, so 48 must be the size of the structure: 4
	// bytes of n, 4 up to the first double, 24 for x, y, z and 16 for the four trailing integers.
	// A new member in Element or Side would need another number here and in the file format.
	s.append(reinterpret_cast<const char *>(elements.data()), elements.size() * 48);
	putU32(s, static_cast<std::uint32_t>(sides.size()));
	s.append(reinterpret_cast<const char *>(sides.data()), sides.size() * 48);
	return s;
}

} // namespace


// One object runs through the cases, so each call must depend on the current name and form only. A
// foreign extension such as .txt is kept and extended, while the extension of the other form is
// exchanged.
TEST(GeoFile, AdjustFileName) {
	GeoFile g;
	struct Case { const char * name; bool binary; const char * expected; };
	const Case cases[] = {
		{ "/r/geo.txt", false, "/r/geo.txt.g6a" },
		{ "/r/geo.g6b", false, "/r/geo.g6a" },
		{ "/r/geo.g6a", true,  "/r/geo.g6b" },
		{ "/r/geo",     true,  "/r/geo.g6b" },
		{ "/r/geo.G6A", false, "/r/geo.G6A.g6a" }	// only the exact extensions are replaced
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		g.m_filename = c.name;
		g.m_isBinary = c.binary;
		g.adjustFileName();
		EXPECT_EQ(g.m_filename.str(), c.expected);
	}
	g.m_filename = KOR::Path();
	// An empty path gives no name to extend and is refused instead of becoming a bare extension.
	VallornTest::expectKORException([&]() { g.adjustFileName(); }, "Missing or invalid filename.", "[GeoFile::adjustFileName]");
}


// Compares the complete file, so a change of a single blank, column width or line end in the
// writer fails here.
TEST(GeoFile, AsciiTextOfTwoDimensionalGeometry) {
	VallornTest::TempDir dir;
	GeoFile g = smallGeometry();
	g.m_filename = dir.path("geo.g6a");
	g.write();
	const std::string text = TempDir::readFile(dir.path("geo.g6a"));
	std::string expected = "V6GARLZ! 007.000";
	expected += "\nTABLE  MATERIALS\n";
	// Colours are written as decimal numbers: 0xFF102030 becomes 4279246896, whose ten digits just
	// fill the column.
	expected += pad("1", 10) + " " + pad(std::to_string(0xFF102030u), 10) + " Brick\n";
	expected += pad("7", 10) + " " + pad(std::to_string(0x8000FF00u), 10) + " Insulation layer\n";
	expected += "\n";
	expected += "TABLE  GRID\n0.01 0.02 \n1 \n1\n";		// a single z width has no trailing blank
	expected += "\nTABLE  ELEMENT_GEOMETRY\n";
	// With a single z width the rows leave out z and k: n, then x and y as one block of 20
	// characters, a tab, i, j and matnr.
	expected += pad("0", 8) + " " + pad(pad("0.005", 9) + " 0.5", 20) + "\t " + pad("0", 5) + " " + pad("0", 5) + " 0\n";
	expected += pad("1", 8) + " " + pad(pad("0.02", 9) + " 0.5", 20) + "\t " + pad("1", 5) + " " + pad("0", 5) + " 1\n";
	expected += "\nTABLE  SIDES_GEOMETRY\n";
	// Side rows differ from element rows in their index columns, 6 wide instead of 5, and end with
	// the orientation where elements have matnr.
	expected += pad("0", 8) + " " + pad(pad("0", 9) + " " + pad("0.5", 9), 20) + "\t " + pad("0", 6) + " " + pad("0", 6) + " " + pad("0", 5) + "\n";
	expected += "\n";
	EXPECT_EQ(text, expected);
	// the hash covers the tables as written, without the file header
	EXPECT_EQ(g.hashCode(), static_cast<std::uint32_t>(KOR::SuperFastHash(text.substr(16))));
}


// The second z width is what brings the z and k columns into the rows. Only the table rows are of
// interest, so the text goes to a string stream, which needs neither a file name nor a header.
TEST(GeoFile, AsciiTextOfThreeDimensionalGeometry) {
	GeoFile g = smallGeometry();
	g.m_zWidths = { 0.5, 0.5 };
	g.m_elements[1].k = 1;
	g.m_elements[1].z = 0.75;
	g.m_sides[0].k = 1;
	g.m_sides[0].orientation = 2;
	std::ostringstream out;
	g.writeGeometryData(out, nullptr);
	const std::string text = out.str();
	EXPECT_NE(text.find("TABLE  GRID\n0.01 0.02 \n1 \n0.5 0.5 \n"), std::string::npos);
	// Three coordinates take 9 + 1 + 9 + 1 + 9 = 29 characters. The element block grows to 30 for
	// them, while the side block keeps its nominal 20 and is simply longer than that.
	const std::string element1 = pad("1", 8) + " " + pad(pad("0.02", 9) + " " + pad("0.5", 9) + " " + pad("0.75", 9), 30)
								 + "\t " + pad("1", 5) + " " + pad("0", 5) + " " + pad("1", 5) + " 1\n";
	EXPECT_NE(text.find(element1), std::string::npos) << text;
	const std::string side0 = pad("0", 8) + " " + pad(pad("0", 9) + " " + pad("0.5", 9) + " " + pad("0.5", 9), 20)
							  + "\t " + pad("0", 6) + " " + pad("0", 6) + " " + pad("1", 6) + " " + pad("2", 5) + "\n";
	EXPECT_NE(text.find(side0), std::string::npos) << text;
	// coordinates keep 12 significant digits
	g.m_elements[0].x = 0.123456789012345;
	// A new stream, since the first one still holds the text written with the former coordinate.
	std::ostringstream out2;
	g.writeGeometryData(out2, nullptr);
	// The blank at the end of the searched text matters: it shows that no thirteenth digit follows
	// 0.123456789012.
	EXPECT_NE(out2.str().find("0.123456789012 "), std::string::npos);
}


// Builds the whole file by hand from single integers and doubles, independent of the memory layout
// of the structures, and compares it byte by byte.
TEST(GeoFile, BinaryBytes) {
	VallornTest::TempDir dir;
	GeoFile g = smallGeometry();
	g.m_isBinary = true;
	g.m_filename = dir.path("geo.g6b");
	g.write();
	const std::string bytes = TempDir::readFile(dir.path("geo.g6b"));
	std::string expected = "V6GBRLZ!";
	// Major and minor version as two 32-bit integers. With the 8 characters before them the header
	// has 16 bytes, as long as that of the ASCII form.
	putU32(expected, 7);
	putU32(expected, 0);
	putU32(expected, 2);
	putU32(expected, 1);
	putU32(expected, 0xFF102030u);
	// A name is stored as its length and its characters, with no terminating zero: 5 for "Brick",
	// 16 for "Insulation layer".
	putU32(expected, 5);
	expected += "Brick";
	putU32(expected, 7);
	putU32(expected, 0x8000FF00u);
	putU32(expected, 16);
	expected += "Insulation layer";
	putU32(expected, 2); putDouble(expected, 0.01); putDouble(expected, 0.02);
	putU32(expected, 1); putDouble(expected, 1);
	putU32(expected, 1); putDouble(expected, 1);
	putU32(expected, 2);
	const std::size_t firstElement = expected.size();
	for (const GeoFile::Element & e : g.m_elements) {
		// The zero after n fills the record up to the 8-byte boundary at which x starts.
		putU32(expected, e.n); putU32(expected, 0);
		putDouble(expected, e.x); putDouble(expected, e.y); putDouble(expected, e.z);
		putU32(expected, e.i); putU32(expected, e.j); putU32(expected, e.k); putU32(expected, e.matnr);
	}
	putU32(expected, 1);
	putU32(expected, 0); putU32(expected, 0);
	putDouble(expected, 0); putDouble(expected, 0.5); putDouble(expected, 0.5);
	putU32(expected, 0); putU32(expected, 0); putU32(expected, 0); putU32(expected, 0);
	EXPECT_EQ(bytes, expected);
	// Element 1 starts 48 bytes after element 0, and matnr follows 8 + 24 + 12 = 44 bytes into the
	// record. The length 4 is given to the string because the literal contains zeros, at which it
	// would otherwise end.
	EXPECT_EQ(bytes.substr(firstElement + 48 + 44, 4), std::string("\x01\0\0\0", 4));	// matnr of element 1
	// The hash depends on the form: here it covers the binary tables, in the ASCII form the text,
	// so the same geometry has a different hash input in each.
	EXPECT_EQ(g.hashCode(), static_cast<std::uint32_t>(KOR::SuperFastHash(bytes.substr(16))));
}


TEST(GeoFile, RoundTripsInBothForms) {
	VallornTest::TempDir dir;
	for (bool binary : { false, true }) {
		SCOPED_TRACE(binary);
		GeoFile g = smallGeometry();
		g.m_isBinary = binary;
		g.m_filename = dir.path("round");
		// Must come before write(), which refuses a name whose extension does not fit m_isBinary.
		// "round" becomes round.g6a or round.g6b.
		g.adjustFileName();
		g.write();

		GeoFile r;
		r.read(g.m_filename);
		// The reader finds the form by itself; nothing was set on r before the call.
		EXPECT_EQ(r.m_isBinary, binary);
		EXPECT_EQ(r.m_majorFileVersion, 7u);
		ASSERT_EQ(r.m_materials.size(), 2u);
		EXPECT_EQ(r.m_materials[1].ID, 7u);
		EXPECT_EQ(r.m_materials[1].color, g.m_materials[1].color);
		// the ASCII form reads a name as its words, each followed by one blank
		EXPECT_EQ(r.m_materials[1].name, binary ? "Insulation layer" : "Insulation layer ");
		EXPECT_EQ(r.m_xWidths, g.m_xWidths);
		EXPECT_EQ(r.m_yWidths, g.m_yWidths);
		EXPECT_EQ(r.m_zWidths, g.m_zWidths);
		// Compared exactly: the lines are the running sums 0, 0.01 and 0.01 + 0.02 of the widths
		// read back.
		EXPECT_EQ(r.m_xGridLines, std::vector<double>({ 0, 0.01, 0.03 }));
		EXPECT_DOUBLE_EQ(r.m_xCenters[1], 0.02);
		ASSERT_EQ(r.m_elements.size(), 2u);
		EXPECT_EQ(r.m_elements[1].i, 1u);
		EXPECT_EQ(r.m_elements[1].matnr, 1u);
		EXPECT_DOUBLE_EQ(r.m_elements[1].x, 0.02);
		ASSERT_EQ(r.m_sides.size(), 1u);
		EXPECT_DOUBLE_EQ(r.m_sides[0].y, 0.5);
		// construction lines derived by the reader
		EXPECT_EQ(r.m_constructionLines.m_verticalMaterialLines.size(), 1u);
		// The boundaries are at x = 0 and x = 0.03; the line between them at x = 0.01 separates
		// the two materials and is counted as a material line.
		EXPECT_EQ(r.m_constructionLines.m_verticalBoundaryLines.size(), 2u);
		EXPECT_EQ(r.m_geometryType, GeoFile::GT_1D);
		// reading again gives the content of the second file only
		GeoFile other = smallGeometry();
		// One material instead of two makes the files differ. If read() appended to the old
		// content, r would end with 3 materials and 4 elements.
		other.m_materials.resize(1);
		other.m_isBinary = binary;
		other.m_filename = dir.path(binary ? "other.g6b" : "other.g6a");
		other.write();
		r.read(other.m_filename);
		EXPECT_EQ(r.m_materials.size(), 1u);
		EXPECT_EQ(r.m_elements.size(), 2u);
	}
}


TEST(GeoFile, WriteChecks) {
	VallornTest::TempDir dir;
	// Has to exist before the writes below so that the warning about missing sides is caught and
	// can be counted.
	VallornTest::CapturingMessageHandler messages;
	GeoFile g = smallGeometry();
	g.m_isBinary = true;
	g.m_filename = dir.path("wrong.g6a");
	VallornTest::expectKORException([&]() { g.write(); },
		"Invalid filename (extension) of geometry file '" + dir.path("wrong.g6a") + "', should have been '" + dir.path("wrong.g6b") + "'!\n",
		"[GeoFile::write]");
	// The name is checked before the file is opened, so a refused call leaves no empty file
	// behind.
	EXPECT_FALSE(std::ifstream(dir.path("wrong.g6a")).good());	// nothing was created

	// without sides: the ASCII form warns, the binary form refuses
	g.m_sides.clear();
	g.m_filename = dir.path("nosides.g6b");
	// what() gives the outermost message, which names the file, while entry 0 of the message stack
	// is the innermost one, the actual cause. The tests below use the front and back of the stack
	// in the same way.
	KOR::Exception ex = VallornTest::catchKORException([&]() { g.write(); });
	EXPECT_EQ(std::string(ex.what()), "Error writing binary geometry file '" + dir.path("nosides.g6b") + "'.");
	EXPECT_EQ(ex.messageStack()[0].m_what, "Missing side geometry data.");
	g.m_isBinary = false;
	g.m_filename = dir.path("nosides.g6a");
	g.write();
	EXPECT_EQ(messages.count(KOR::MSG_WARNING, "Missing side geometry data (no sides specified, flux outputs won't be possible)."), 1u);
	// Not even the title of the sides table is written when there are no sides.
	EXPECT_EQ(TempDir::readFile(dir.path("nosides.g6a")).find("SIDES"), std::string::npos);

	const char * const FID = "[GeoFile::writeGeometryData]";
	std::ostringstream out;
	// Filled anew before most cases, so that only one table is missing at a time and the message
	// can be tied to it.
	GeoFile empty = smallGeometry();
	empty.m_materials.clear();
	VallornTest::expectKORException([&]() { empty.writeGeometryData(out, nullptr); }, "Missing data in materials table.", FID);
	empty = smallGeometry();
	empty.m_yWidths.clear();
	VallornTest::expectKORException([&]() { empty.writeGeometryData(out, nullptr); }, "Missing y-grid discretization data.", FID);
	empty = smallGeometry();
	empty.m_elements.clear();
	VallornTest::expectKORException([&]() { empty.writeBinaryGeometryData(out); }, "Missing element geometry data.", "[GeoFile::writeBinaryGeometryData]");
	// Still the geometry without elements: hashing runs the table writer, so its refusal comes
	// back wrapped in a message of hashCode.
	VallornTest::expectKORException([&]() { empty.hashCode(); }, "Error writing geometry data.", "[GeoFile::hashCode]");
}


TEST(GeoFile, ParserRules) {
	GeoFile g;
	// Set by hand because the parser takes only lines; the version decides the byte order of
	// colours and whether rows are reversed. The header line in the list below does not replace
	// it.
	g.m_majorFileVersion = 7;
	// The lines mix valid rows with ones that must have no effect: the header and comment before
	// the first table, blank lines, a fourth grid line and a table of unknown name. The rows of a
	// three-dimensional grid have eight columns, with k before matnr or the orientation.
	g.parseGeometryData({
		"V6GARLZ! 007.000",
		"# a comment",
		"TABLE  MATERIALS",
		"12 4278190335 Solid brick  old",
		"",
		"TABLE  GRID",
		"0.1 0.2 x 5",
		"1",
		"0.1 0.2",
		"9 9 9",					// a fourth grid line is ignored
		"TABLE  ELEMENT_GEOMETRY",
		"0 0.05 0.5 0.05 0 0 0 0",
		"1 0.2 0.5 0.25 1 0 1 0",
		"   ",
		"TABLE  SIDES_GEOMETRY",
		"0 0 0.5 0.05 0 0 0 2",
		"TABLE  SOMETHING_ELSE",
		"ignored line"
	});
	ASSERT_EQ(g.m_materials.size(), 1u);
	EXPECT_EQ(g.m_materials[0].ID, 12u);
	// The name is put together again from its words, so the two blanks before "old" shrink to one
	// and one blank remains at the end.
	EXPECT_EQ(g.m_materials[0].name, "Solid brick old ");
	// 4278190335 is 0xFF0000FF: read as 0xAARRGGBB, alpha and blue are 255.
	EXPECT_EQ(g.m_materials[0].color.m_alpha, 255);
	EXPECT_EQ(g.m_materials[0].color.m_red, 0);
	EXPECT_EQ(g.m_materials[0].color.m_green, 0);
	EXPECT_EQ(g.m_materials[0].color.m_blue, 255);
	EXPECT_EQ(g.m_xWidths, std::vector<double>({ 0.1, 0.2 }));	// numbers up to the first word
	EXPECT_EQ(g.m_zWidths, std::vector<double>({ 0.1, 0.2 }));
	// z grid lines fall from the top: 0.3, 0.2, 0; centres 0.25, 0.1
	ASSERT_EQ(g.m_zGridLines.size(), 3u);
	EXPECT_DOUBLE_EQ(g.m_zGridLines[0], 0.3);
	EXPECT_DOUBLE_EQ(g.m_zGridLines[1], 0.2);
	// Compared exactly on purpose: taking rounded widths away from the total one after the other
	// could leave a tiny remainder, but the lowest line has to be 0 itself.
	EXPECT_EQ(g.m_zGridLines[2], 0.0);
	EXPECT_DOUBLE_EQ(g.m_zCenters[0], 0.25);
	EXPECT_DOUBLE_EQ(g.m_zCenters[1], 0.1);
	// Two z widths are enough for GT_3D, although y has only one row.
	EXPECT_EQ(g.m_geometryType, GeoFile::GT_3D);
	ASSERT_EQ(g.m_elements.size(), 2u);
	EXPECT_EQ(g.m_elements[1].k, 1u);
	EXPECT_DOUBLE_EQ(g.m_elements[1].z, 0.25);
	ASSERT_EQ(g.m_sides.size(), 1u);
	EXPECT_EQ(g.m_sides[0].orientation, 2u);

	// former generation: colours as 0x00BBGGRR
	GeoFile old;
	// The version must be set before parsing. 255 is 0x000000FF: red in this byte order, but blue
	// in that of version 7. The top byte is 0 and the colour still has to come out opaque.
	old.m_majorFileVersion = 5;
	old.parseGeometryData({ "TABLE  MATERIALS", "3 255 Plaster" });
	EXPECT_EQ(old.m_materials[0].color.m_red, 255);
	EXPECT_EQ(old.m_materials[0].color.m_blue, 0);
	EXPECT_EQ(old.m_materials[0].color.m_alpha, 255);

	// a single z width of 0: rotation-symmetric
	GeoFile rot;
	rot.m_majorFileVersion = 7;
	rot.parseGeometryData({ "TABLE  GRID", "1 1", "1 1", "0" });
	EXPECT_EQ(rot.m_geometryType, GeoFile::GT_2D_ROTATIONAL);
}


TEST(GeoFile, ParserErrors) {
	// The expected text is that of the innermost message; the outer one is the same for each case.
	// The n of elements and sides must count from 0 without gaps, so a second row with n = 2 and a
	// first side with n = 1 are both errors.
	struct Case { std::vector<std::string> lines; std::string inner; };
	const Case cases[] = {
		{ { "TABLE  GRID", "0.1 0 0.2" },							"Zero element width in x direction" },
		{ { "TABLE  GRID", "1", "x" },								"Missing element widths in y direction!" },
		{ { "TABLE  GRID", "1", "1", "0.1 0" },						"Zero element width in z direction!" },
		{ { "TABLE  GRID", "1", "1", "1", "TABLE  ELEMENT_GEOMETRY", "0 0.5 0.5 0 0 0", "2 0.5 0.5 0 0 0" },	"Currupt element table!" },
		{ { "TABLE  GRID", "1", "1", "1", "TABLE  SIDES_GEOMETRY", "1 0 0 0 0 0" },							"Currupt sides table!" },
		{ { "TABLE  MATERIALS", "brick 5" },						"Invalid materials table line 'brick 5', expected ID, colour and name." }
	};
	// A new object per case, so that no table of a failed parse remains for the next one.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.inner);
		GeoFile g;
		g.m_majorFileVersion = 7;
		KOR::Exception ex = VallornTest::catchKORException([&]() { g.parseGeometryData(c.lines); });
		EXPECT_EQ(std::string(ex.what()), "Error on parse geometry data.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[GeoFile::parseGeometryData]");
		EXPECT_EQ(ex.messageStack().front().m_what, c.inner);
	}
	// negative widths pass the text parser
	GeoFile g;
	// The check of the text form is for zero only; in the binary form a negative width is an
	// error, as BinaryReader shows.
	g.m_majorFileVersion = 7;
	EXPECT_NO_THROW(g.parseGeometryData({ "TABLE  GRID", "-1", "1", "1" }));
}


// Files up to version 6 count rows from the other end, so j becomes rows - 1 - j: with three rows
// 0 turns into 2 and 2 into 0.
TEST(GeoFile, RowReversalOfVersion6) {
	GeoFile g;
	g.m_majorFileVersion = 6;
	g.parseGeometryData({ "TABLE  GRID", "1", "0.1 0.2 0.3", "1",
						  "TABLE  ELEMENT_GEOMETRY", "0 0.5 0.05 0 0 0", "1 0.5 0.5 0 2 0" });
	EXPECT_EQ(g.m_elements[0].j, 2u);
	EXPECT_EQ(g.m_elements[1].j, 0u);
	// The widths are reversed together with the indices, so each element keeps the height of its
	// row: 0.1 belonged to j = 0 and now belongs to j = 2.
	EXPECT_EQ(g.m_yWidths, std::vector<double>({ 0.3, 0.2, 0.1 }));
	ASSERT_EQ(g.m_yGridLines.size(), 4u);
	EXPECT_DOUBLE_EQ(g.m_yGridLines[1], 0.3);
	// Calculated from the reversed widths: 0.3 + 0.2 + 0.1/2 = 0.55.
	EXPECT_DOUBLE_EQ(g.m_yCenters[2], 0.55);
	EXPECT_DOUBLE_EQ(g.m_elements[1].y, 0.5);	// coordinates stay

	// a row index outside the grid cannot be reversed
	GeoFile bad;
	bad.m_majorFileVersion = 6;
	KOR::Exception ex = VallornTest::catchKORException([&]() {
		bad.parseGeometryData({ "TABLE  GRID", "1", "0.1 0.2", "1", "TABLE  ELEMENT_GEOMETRY", "0 0.5 0.05 0 5 0" });
	});
	// With two rows, j = 5 would give 2 - 1 - 5, which is no row, so the parser reports the
	// element instead of reversing it.
	EXPECT_EQ(ex.messageStack().front().m_what, "Element #0 (row 0 of the element table) has row index j = 5 outside the grid of 2 rows.");
}


TEST(GeoFile, BinaryReader) {
	GeoFile::Element e;
	e.n = 0; e.x = 0.05; e.y = 0.5; e.i = 0; e.j = 0; e.matnr = 0;
	GeoFile::Side s;
	const std::string tables = binaryTables({ { 3, "Brick" } }, { 0.1, 0.2 }, { 1 }, { 1 }, { e }, { s });
	GeoFile g;
	// The stream starts behind the file header, so the version has to be given, as for the text
	// parser.
	g.m_majorFileVersion = 7;
	std::istringstream in(tables);
	g.readBinaryGeometryData(in);
	// the binary reader's grid lines rise from 0
	EXPECT_EQ(g.m_xGridLines, std::vector<double>({ 0, 0.1, 0.30000000000000004 }));
	EXPECT_DOUBLE_EQ(g.m_xCenters[0], 0.05);
	EXPECT_DOUBLE_EQ(g.m_xCenters[1], 0.2);
	EXPECT_EQ(g.m_materials[0].color.m_blue, 255);
	EXPECT_EQ(g.m_materials[0].color.m_alpha, 255);

	// every cut-off table is refused with an error
	for (std::size_t len = 0; len < tables.size(); len += 3) {
		// The tables take 169 bytes, and the step of 3 reaches 168, one byte short of complete.
		// The cuts fall inside counts, names and numbers, and also exactly between tables: 21 is
		// the end of the materials, 117 that of the elements.
		SCOPED_TRACE(len);
		GeoFile t;
		t.m_majorFileVersion = 7;
		std::istringstream cut(tables.substr(0, len));
		KOR::Exception ex = VallornTest::catchKORException([&]() { t.readBinaryGeometryData(cut); });
		EXPECT_EQ(std::string(ex.what()), "Error on read binary geometry data.");
	}

	struct Case { std::string bytes; std::string inner; };
	std::string many;
	// One above the limit and with no data after it: the message shows that the count is checked
	// before any row is read.
	putU32(many, 100001);
	const Case cases[] = {
		{ many,	"Number of materials in materials table > 100000, binary file probably corrupt!" },
		{ binaryTables({}, { 0.1, -0.2 }, { 1 }, { 1 }, { e }, { s }), "Zero or negative element width in x direction" },
		{ binaryTables({}, { 0.1 }, { 0 }, { 1 }, { e }, { s }),		"Zero or negative element width in y direction" },
		{ binaryTables({}, { 0.1 }, { 1 }, { 0, 1 }, { e }, { s }),	"Zero or negative element width in z direction" }
	};
	// The last case has the z widths 0 and 1: a zero is refused once there is more than one z
	// width.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.inner);
		GeoFile t;
		t.m_majorFileVersion = 7;
		std::istringstream strm(c.bytes);
		KOR::Exception ex = VallornTest::catchKORException([&]() { t.readBinaryGeometryData(strm); });
		EXPECT_EQ(ex.messageStack().front().m_what, c.inner);
	}
	// a single z width of 0 is accepted
	GeoFile rot;
	rot.m_majorFileVersion = 7;
	std::istringstream rotIn(binaryTables({}, { 0.1, 0.1 }, { 1, 1 }, { 0 }, { e }, { s }));
	rot.readBinaryGeometryData(rotIn);
	EXPECT_EQ(rot.m_geometryType, GeoFile::GT_2D_ROTATIONAL);

	// a damaged element count beyond the limit
	std::string huge = binaryTables({}, { 0.1 }, { 1 }, { 1 }, {}, {});
	// Two empty vectors leave only their two counts of 4 bytes at the end. Both are cut off and an
	// element count just above ten million takes their place.
	huge.resize(huge.size() - 8);
	putU32(huge, 10000001);
	GeoFile t;
	t.m_majorFileVersion = 7;
	std::istringstream hugeIn(huge);
	KOR::Exception ex = VallornTest::catchKORException([&]() { t.readBinaryGeometryData(hugeIn); });
	// The complaint is about the length and not about the end of the data, so the count is refused
	// before the reader tries to read that many records.
	EXPECT_EQ(ex.messageStack().front().m_what, "Vector length exceeds given maximum!");
	EXPECT_EQ(ex.messageStack().front().m_where, "[read_vector_binary]");
}


TEST(GeoFile, FormerGenerationBinaryRecords) {
	// version 5: 40-byte records without z and k; side flag byte
	std::string s;
	// One material named "M" with ID 9, followed by one x width, two y widths and one z width of
	// 0.4.
	putU32(s, 1); putU32(s, 9); putU32(s, 0xFF00FF00u); putU32(s, 1); s += "M";
	putU32(s, 1); putDouble(s, 1);
	putU32(s, 2); putDouble(s, 0.5); putDouble(s, 0.5);
	putU32(s, 1); putDouble(s, 0.4);
	putU32(s, 2);
	for (std::uint32_t n = 0; n < 2; ++n) {
		putU32(s, n); putU32(s, 0); putDouble(s, 0.5); putDouble(s, 0.25 + 0.5 * n);
		// i, j, the material and a zero complete the record: 8 + 16 + 16 = 40 bytes. The 9 is the
		// material's ID, not its position in the table, which would be 0.
		putU32(s, 0); putU32(s, n); putU32(s, 9); putU32(s, 0);
	}
	putU32(s, 1);
	putU32(s, 0); putU32(s, 0); putDouble(s, 0); putDouble(s, 0.25); putU32(s, 0); putU32(s, 0);
	// 32 bytes of the side are written so far; the flag byte and seven zeros fill it up to 40.
	s += '\x01';
	s += std::string(7, '\0');
	GeoFile g;
	g.m_majorFileVersion = 5;
	std::istringstream in(s);
	g.readBinaryGeometryData(in);
	ASSERT_EQ(g.m_elements.size(), 2u);
	// The old records carry no z, so it is derived from the grid: 0.4/2 = 0.2.
	EXPECT_DOUBLE_EQ(g.m_elements[0].z, 0.2);	// half the first z width
	EXPECT_EQ(g.m_elements[0].matnr, 9u);		// still the material identifier
	EXPECT_EQ(g.m_elements[0].j, 1u);			// rows reversed for versions up to 6
	EXPECT_EQ(g.m_elements[1].j, 0u);
	ASSERT_EQ(g.m_sides.size(), 1u);
	// The flag byte becomes the orientation; k has no source in these records and is 0.
	EXPECT_EQ(g.m_sides[0].orientation, 1u);
	EXPECT_EQ(g.m_sides[0].k, 0u);
	EXPECT_EQ(g.m_materials[0].color.m_green, 255);	// always 0xAARRGGBB in binary form
}


TEST(GeoFile, ReaderErrors) {
	VallornTest::TempDir dir;
	const char * const FID = "[GeoFile::read]";
	GeoFile g;
	const std::string missing = dir.path("missing.g6b");
	KOR::Exception ex = VallornTest::catchKORException([&]() { g.read(missing); });
	EXPECT_EQ(std::string(ex.what()), "Couldn't open geometry file '" + missing + "'.");
	// A single entry: failing to open the file is reported on its own, without the "Error reading
	// geometry file" message around it.
	EXPECT_EQ(ex.messageStack().size(), 1u);

	const std::string foreign = dir.writeFile("foreign.g6a", "V6OARLZ! 007.000\nTYPE = FIELD\n");
	ex = VallornTest::catchKORException([&]() { g.read(foreign); });
	EXPECT_EQ(std::string(ex.what()), "Error reading geometry file '" + foreign + "'.");
	EXPECT_TRUE(VallornTest::stackHas(ex, "Couldn't read magic file header, invalid or unrecognized file format."));
	EXPECT_EQ(ex.messageStack().back().m_where, FID);

	// One version below and one above the accepted range. The byte and the seven zeros form major
	// version 5 or 8 and minor version 0. The table reader knows version 5, but a file with this
	// header is refused for it.
	for (const char * version : { "\x05", "\x08" }) {
		std::string b = "V6GBRLZ!";
		b += version;
		b += std::string(7, '\0');
		const std::string f = dir.writeFile("v.g6b", b);
		ex = VallornTest::catchKORException([&]() { g.read(f); });
		EXPECT_TRUE(VallornTest::stackHas(ex, "Unknown major file version, not able to read this format!")) << VallornTest::stackText(ex);
	}
	// The text form reports the same situation in other words, so it has its own check.
	const std::string a5 = dir.writeFile("v5.g6a", "V6GARLZ! 005.000\n");
	ex = VallornTest::catchKORException([&]() { g.read(a5); });
	EXPECT_TRUE(VallornTest::stackHas(ex, "Unknown file version, not able to read this format!"));

	// element indices outside the grid are refused when the outline is derived
	GeoFile out = smallGeometry();
	// The writer takes the index as it is; the refusal comes only with reading, when the cells are
	// looked up in the grid of 2 x 1.
	out.m_elements[1].i = 5;
	out.m_filename = dir.path("outside.g6a");
	out.write();
	ex = VallornTest::catchKORException([&]() { g.read(out.m_filename); });
	EXPECT_EQ(std::string(ex.what()), "Error reading geometry file '" + out.m_filename.str() + "'.");
	EXPECT_TRUE(VallornTest::stackHas(ex,
		"Element #1 (row 1 of the element table) has grid indices i = 5, j = 0 outside the grid of 2 x 1 cells.")) << VallornTest::stackText(ex);

	// truncated binary file
	GeoFile bin = smallGeometry();
	bin.m_isBinary = true;
	bin.m_filename = dir.path("cut.g6b");
	bin.write();
	const std::string bytes = TempDir::readFile(dir.path("cut.g6b"));
	// The last 48 bytes are the single side record, so taking off 20 leaves its count intact and
	// cuts the record itself.
	const std::string cut = dir.writeFile("cut2.g6b", bytes.substr(0, bytes.size() - 20));
	ex = VallornTest::catchKORException([&]() { g.read(cut); });
	EXPECT_TRUE(VallornTest::stackHas(ex, "Error reading binary geometry data."));
	// The text is compared only up to the byte offset, which depends on the size of the tables
	// before it.
	EXPECT_NE(VallornTest::stackText(ex).find("Unexpected end of data while reading the side geometry table (starting at byte offset"),
			  std::string::npos) << VallornTest::stackText(ex);
}


TEST(GeoFile, DamagedBytesGiveErrorsNotCrashes) {
	// every byte of a small binary geometry file set to 0x00 and to 0xFF: the reader either
	// reads it or throws a KOR::Exception, never anything else
	VallornTest::TempDir dir;
	GeoFile g = smallGeometry();
	g.m_isBinary = true;
	g.m_filename = dir.path("geo.g6b");
	g.write();
	const std::string bytes = TempDir::readFile(dir.path("geo.g6b"));
	for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
		// The two extremes: 0x00 clears counts and versions, 0xFF makes counts huge and turns
		// signs and exponents of doubles.
		for (char value : { '\0', '\xFF' }) {
			// Copied from the intact bytes each time, so that exactly one byte is damaged.
			std::string damaged = bytes;
			damaged[pos] = value;
			const std::string f = dir.writeFile("damaged.g6b", damaged);
			GeoFile r;
			try {
				r.read(f);
			}
			catch (KOR::Exception &) {
			}
			catch (std::exception & ex) {
				// Reached, for example, by a std::bad_alloc or std::length_error from a damaged
				// count. ADD_FAILURE does not end the test, so a run lists all such positions.
				ADD_FAILURE() << "byte " << pos << ": " << ex.what();
			}
		}
	}
}


TEST(GeoFile, TextFormErrorsAndProgressThroughTheReader) {
	VallornTest::TempDir dir;
	struct Progress : public KOR::ProgressNotifier {
		void notify(double fraction) override { last = fraction; ++calls; }
		// Below any fraction, as the sign that notify() has not been called.
		double	last = -1;
		int		calls = 0;
	};
	// the text parser's error comes with an empty message of the reader inside the file message
	const std::string broken = dir.writeFile("broken.g6a", "V6GARLZ! 007.000\nTABLE  GRID\n0.1 0 0.2\n");
	GeoFile g;
	KOR::Exception ex = VallornTest::catchKORException([&]() { g.read(broken); });
	// The texts run from the innermost message to the outermost; the empty third one is a message
	// of read() itself.
	VallornTest::expectStackTexts(ex, { "Zero element width in x direction", "Error on parse geometry data.", "",
										"Error reading geometry file '" + broken + "'." });
	EXPECT_EQ(ex.messageStack()[2].m_where, "[GeoFile::read]");

	// a readable text file reports its progress to the handler
	GeoFile small = smallGeometry();
	small.m_filename = dir.path("progress.g6a");
	small.write();
	Progress progress;
	GeoFile r;
	r.read(small.m_filename, &progress);
	// Only that there were calls is tested: their number is up to the reader and may change.
	EXPECT_GT(progress.calls, 0);
	EXPECT_EQ(r.m_materials.size(), 2u);
}
