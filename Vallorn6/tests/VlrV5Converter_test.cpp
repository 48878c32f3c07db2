/*	Conversion of former-generation projects, driven without windows on small old-format
	texts written here: sections and keywords, version test and re-coding, grid and
	assignments, materials, conditions, interfaces and schedules, and the safe writing of
	project and material files.
*/
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include <VALLORN_Project.h>

#include "VlrTestCaseName.h"
#include "VlrV5Converter.h"

namespace {

namespace fs = std::filesystem;
using VallornTest::TempDir;

/*! A file of the given text in dir. */
QString writeV5(const TempDir & dir, const std::string & name, const std::string & text) {
	return QString::fromStdString(dir.writeFile(name, text));
}

/*! Lines of a text (split at '\n'). */
std::vector<std::string> linesOf(const std::string & text) {
	std::vector<std::string> lines;
	std::string line;
	for (char c : text) {
		if (c == '\n') {
			lines.push_back(line);
			line.clear();
		}
		else
			line += c;
	}
	// A last line without '\n' is still kept, and a closing '\n' adds no empty line: "a\n\nb"
	// gives "a", "", "b", and "a\n" gives just "a". A '\r' stays in its line, which lets tests
	// feed lines with carriage returns.
	if (!line.empty())
		lines.push_back(line);
	return lines;
}

// Four columns, ten rows and one layer. Only the last row height differs (0.2), which makes the
// reversal of the rows visible: a row r of the old file becomes row 9 - r in the new project.
const char * const GRID =
	"[DISCRETISATION]\n"
	"  X_STEPS = 0.01 0.02 0.03 0.04 m\n"
	"  Y_STEPS = 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.2 m\n"
	"  Z_STEPS = 1 m\n";

/*! A small embedded material of the given name (with a colour: without one each reading picks another). */
std::string embeddedMaterial(const std::string & name, const std::string & rho = "1800") {
	// The text starts with its own header and ends with a line break, so several materials can be
	// strung together below [MATERIALS]. Passing another rho gives a material of the same name
	// with different content.
	return "  [MATERIAL]\n"
		   "  [IDENTIFICATION]\n"
		   "    NAME = " + name + "\n"
		   "    COLOUR = #804020\n"
		   "  [GENERAL]\n"
		   "    RHO = " + rho + " kg/m3\n"
		   "    CE = 850 J/kgK\n"
		   "    THETA_POR = 0.3 m3/m3\n"
		   "    THETA_EFF = 0.25 m3/m3\n"
		   "    KG = 1e-10 s\n"
		   "    LAMBDA = 0.8 W/mK\n";
}

/*! An embedded material with a moisture storage function, as the solver needs it. */
std::string solverMaterial(const std::string & name) {
	std::string text = embeddedMaterial(name);
	// The 16 characters of "THETA_EFF = 0.25" are exchanged for a text of equal length. The new
	// value 0.28 equals the moisture content at the wet end of the table below (pC = 0), so the
	// parameter and the function agree.
	text.replace(text.find("THETA_EFF = 0.25"), 16, "THETA_EFF = 0.28");
	// Both functions hold the same 17 points. The second has the axes exchanged and the order
	// turned round, so that its first row rises as well: the pair 12 / 0 ends the first table and
	// opens the second as 0 / 12.
	return text +
		   "  [MRC]\n"
		   "    FUNCTION                 = Theta_l(pC)_de\n"
		   "        0                2                3                4                4.5              5                5.5              6                6.44             6.84             7.15             7.48             7.97             8.5              9                10               12\n"
		   "        0.28             0.279            0.275            0.262            0.245            0.21             0.15             0.08             0.038            0.02             0.013            0.008            0.0045           0.002            0.0006           0.0001           0\n"
		   "    FUNCTION                 = pC(Theta_l)_de\n"
		   "        0                0.0001           0.0006           0.002            0.0045           0.008            0.013            0.02             0.038            0.08             0.15             0.21             0.245            0.262            0.275            0.279            0.28\n"
		   "        12               10               9                8.5              7.97             7.48             7.15             6.84             6.44             6                5.5              5                4.5              4                3                2                0\n"
		   ;
}

/*! Reads and converts text into target; the converter for checks. */
struct Conversion {
	// Runs the steps in the order the converter needs: read the old file, name both paths, then
	// convert and write. The old file is always old.vpj, so a second conversion in the same
	// directory overwrites it, while the target can be chosen.
	Conversion(const TempDir & dir, const std::string & text, const std::string & target = "new.v6p") {
		m_v5 = writeV5(dir, "old.vpj", text);
		m_target = QString::fromStdString(dir.path(target));
		// EXPECT is used because a fatal GoogleTest assertion cannot return from a constructor.
		EXPECT_TRUE(m_c.readFile(m_v5));
		m_c.setTarget(m_v5, m_target);
		// The result is only stored, not checked, since several tests need a conversion that
		// fails. The caller asserts m_ok itself and prints the log with it.
		m_ok = m_c.convertAndWrite(m_target, false);
	}
	VlrV5Converter	m_c;
	QString			m_v5;
	QString			m_target;
	bool			m_ok = false;
};

// The log is HTML text with the old file's texts escaped, so a test that looks for a name such as
// ph<7> must search for ph&lt;7&gt;.
std::string log(const VlrV5Converter & c) { return c.m_log.toStdString(); }

} // namespace


// *** sections and keywords ***

struct SectionCase {
	const char *	m_name;
	const char *	m_text;
	int				m_section;		///< section that holds the line "X = 1", -1: none
};

class V5SectionTest : public ::testing::TestWithParam<SectionCase> {};

// The lines go straight into m_lines, so splitSections() is tested without a file. It needs
// nothing but these lines and fills m_sections, one list of lines per section.
TEST_P(V5SectionTest, headerFormsOpenTheirSection) {
	VlrV5Converter c;
	c.m_lines = linesOf(GetParam().m_text);
	c.splitSections();
	// Every section is looked at, not only the expected one, so a line that lands in two sections
	// fails as well. The line is compared with its two leading blanks: splitting keeps the
	// indentation.
	for (int s = 0; s < VlrV5Converter::NUM_S; ++s) {
		const auto & sec = c.m_sections[std::size_t(s)];
		const bool has = std::find(sec.begin(), sec.end(), "  X = 1") != sec.end();
		EXPECT_EQ(has, s == GetParam().m_section) << "section " << s;
	}
}

// Titles must be in upper case; brackets or a trailing '=' are optional. In titleTwiceContinues
// the second [INIT] goes on filling the same section, so the line ends up there and not under
// MATERIALS. Blank and comment lines before the first header are dropped before it is decided what
// the first line is.
INSTANTIATE_TEST_SUITE_P(V5, V5SectionTest, ::testing::Values(
	SectionCase{"brackets", "[CONDITIONS]\n  X = 1\n", VlrV5Converter::S_Conditions},
	SectionCase{"bare", "CONDITIONS\n  X = 1\n", VlrV5Converter::S_Conditions},
	SectionCase{"equalSign", "CONDITIONS =\n  X = 1\n", VlrV5Converter::S_Conditions},
	SectionCase{"lowerCaseIsAnOrdinaryLine", "[INIT]\nconditions\n  X = 1\n", VlrV5Converter::S_Init},
	SectionCase{"commentTitleIsAComment", "[OUTPUTS]\n# MATERIALS\n; MATERIALS\n  X = 1\n", VlrV5Converter::S_Outputs},
	SectionCase{"titleTwiceContinues", "[INIT]\n[MATERIALS]\n[INIT]\n  X = 1\n", VlrV5Converter::S_Init},
	SectionCase{"blankAndCommentLinesDropped", "\n \t\r\n# c\n[ASSIGNMENTS]\n  X = 1\n", VlrV5Converter::S_Assignments}
), VlrTestCaseName());


TEST(V5Reading, lineBeforeTheFirstHeaderAndBlockHeadersFail) {
	VlrV5Converter c;
	c.m_lines = linesOf("# comment\n  NAME = x\n[INIT]\n");
	// The exception is caught by hand because its text matters: it must quote the first real line,
	// "  NAME = x", and not the comment above it. FAIL() leaves the test when nothing is thrown.
	try {
		c.splitSections();
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_TRUE(VallornTest::stackHas(ex, "Expected section header in first non-empty line:\n'  NAME = x'"));
	}
	std::vector<std::vector<std::string> > blocks;
	// A block list follows the same rule as the sections: a line before the first block header
	// belongs to nothing and is refused.
	EXPECT_THROW(VlrV5Converter::explodeBlocks(linesOf("  NAME = a\n[SELECTION]\n"), "SELECTION", blocks), KOR::Exception);
	// Both header forms open a block and the blank line is dropped, which leaves one line in the
	// first block and two in the second. The list was already handed to the refused call above,
	// yet exactly these two blocks may be in it.
	VlrV5Converter::explodeBlocks(linesOf("[SELECTION]\n  NAME = a\n\nSELECTION =\n  NAME = b\n  NAMES = c\n"), "SELECTION", blocks);
	ASSERT_EQ(blocks.size(), 2u);
	EXPECT_EQ(blocks[0].size(), 1u);
	EXPECT_EQ(blocks[1].size(), 2u);
}


TEST(V5Reading, keywordValuesArePrefixMatchedAndTrimmed) {
	// The order of the lines matters: NAMES stands before NAME so that the prefix match has
	// something to confuse. The TYPE line carries a tab and a carriage return for the trimming.
	const std::vector<std::string> block = linesOf("  NAMES = first\n  NAME = second\n  TYPE =\t MATERIAL \r\nFLAG\n");
	// The first line that begins with the keyword wins. NAMES = first begins with NAME, so it
	// answers for NAME and the line NAME = second is not reached.
	EXPECT_EQ(VlrV5Converter::valueOfKeyword(block, "NAME"), "first");			// prefix test
	EXPECT_EQ(VlrV5Converter::valueOfKeyword(block, "TYPE"), "MATERIAL");
	EXPECT_EQ(VlrV5Converter::valueOfKeyword(block, "FLAG"), "FLAG");			// no '=': the line
	EXPECT_EQ(VlrV5Converter::valueOfKeyword(block, "RANGE"), "");
	// The line comes back without its outer white space, here the indentation and the blank and
	// '\r' at the end. The tab inside stays.
	EXPECT_EQ(VlrV5Converter::findKeywordLine(block, "TYPE"), "TYPE =\t MATERIAL");
	// The value starts after the first '=', so a value may contain further equal signs.
	EXPECT_EQ(VlrV5Converter::keywordValue("A = b = c"), "b = c");
}


// *** version test and re-coding ***

struct VersionCase {
	// A version line and the decision it must lead to. The name becomes part of the test name.
	const char *					m_name;
	const char *					m_line;			///< FILE_VERSION line, empty: none
	VlrV5Converter::VersionResult	m_result;
};

class V5VersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(V5VersionTest, versionDecidesConversionAndRecoding) {
	VlrV5Converter c;
	// "Gr\xfc\xdfe \xa4": umlaut, sharp s and the euro sign of ISO 8859-15
	c.m_lines = linesOf(std::string(GetParam().m_line) + "\n[PROJECT_INFO]\n  COMMENT = Gr\xfc\xdf" "e \xa4\n");
	// checkVersion() works on m_lines in place: apart from returning its decision it rewrites the
	// lines when their encoding has to change. It runs before the text is split into sections.
	EXPECT_EQ(c.checkVersion(), GetParam().m_result);
	// The comment is the last line, since linesOf() adds no empty line after the closing '\n'.
	const std::string comment = c.m_lines.back();
	switch (GetParam().m_result) {
		case VlrV5Converter::VR_Recoded:
			// One byte of the old encoding becomes two or three in UTF-8: fc turns into c3 bc, df
			// into c3 9f and a4 into e2 82 ac. The literal is split before the letter e, which is
			// a hexadecimal digit and would otherwise be read as part of the escape.
			EXPECT_EQ(comment, "  COMMENT = Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac");
			break;
		case VlrV5Converter::VR_TooOld:
			// The message quotes the whole version line, for instance "current FILE_VERSION =
			// 5.8", so the expected text is built from the case itself.
			EXPECT_NE(c.versionError().indexOf(QString("Minimum supported project version number is 5.8.x (current %1).")
												   .arg(GetParam().m_line)), -1);
			EXPECT_NE(c.versionError().indexOf("before importing them to VALLORN 6!"), -1);
			// A refused file must also keep its bytes, hence the step into the check for unchanged
			// text.
			[[fallthrough]];
		default:
			EXPECT_EQ(comment, "  COMMENT = Gr\xfc\xdf" "e \xa4");
	}
	// The warning belongs to the missing line alone. The equality checks both directions: it must
	// be there for that case and absent for the others.
	EXPECT_EQ(c.m_log.contains("Missing file version number"), GetParam().m_result == VlrV5Converter::VR_Missing);
}

// The cases sit on both sides of each limit: 5.9.2 is re-coded and 5.9.3 is not. 5.10.0 shows that
// the parts are compared as numbers, since as text "5.10.0" would sort before "5.8.0". Two parts
// are refused even where 5.8.0 is accepted.
INSTANTIATE_TEST_SUITE_P(V5, V5VersionTest, ::testing::Values(
	VersionCase{"twoPartsRefused", "FILE_VERSION = 5.8", VlrV5Converter::VR_TooOld},
	VersionCase{"v5_8_0Recoded", "FILE_VERSION = 5.8.0", VlrV5Converter::VR_Recoded},
	VersionCase{"v5_9_2Recoded", "FILE_VERSION = 5.9.2", VlrV5Converter::VR_Recoded},
	VersionCase{"v5_9_3AsItIs", "FILE_VERSION = 5.9.3", VlrV5Converter::VR_Current},
	VersionCase{"v5_10_0AsItIs", "FILE_VERSION = 5.10.0", VlrV5Converter::VR_Current},
	VersionCase{"v4_9_0Refused", "FILE_VERSION = 4.9.0", VlrV5Converter::VR_TooOld},
	VersionCase{"textRefused", "FILE_VERSION = five", VlrV5Converter::VR_TooOld},
	VersionCase{"noneWarned", "", VlrV5Converter::VR_Missing}
), VlrTestCaseName());


// *** grid and assignments ***

TEST(V5Disc, gridIsReadAndRowsCountFromTheOtherSide) {
	VlrV5Converter c;
	c.m_lines = linesOf(std::string(GRID) + "  THETA_Z = 30 Deg\n"
		"[ASSIGNMENTS]\n"
		"  [SELECTION]\n    NAME = Brick\n    RANGE = 0 0 3 2\n    TYPE = MATERIAL\n    LOCATION = ELEMENT\n"
		"  [SELECTION]\n    NAME = Surface\n    RANGE = 0 9 0 9\n    TYPE = FIELDCOND\n    LOCATION = LEFT RIGHT\n"
		"  [SELECTION]\n    NAME = flux.out\n    RANGE = 1 1 1 1\n    TYPE = FLUXOUTPUT\n    LOCATION = RIGHT\n"
		"  [SELECTION]\n    NAME = Outside\n    RANGE = 0 0 0 9\n    TYPE = BOUNDARYCOND\n    LOCATION = LEFT\n"
		"  [SELECTION]\n    NAME = Rain\n    RANGE = 0 0 0 9\n    TYPE = BOUNDARYCOND\n    LOCATION = LEFT\n"
		"  [SELECTION]\n    NAME = Tube\n    RANGE = 0 0 0 0\n    TYPE = PIPE\n    LOCATION = ELEMENT\n");
	c.splitSections();
	// Reads the grid and the assignments in one go. The assignments depend on the grid, because
	// their rows can be turned round only when the number of rows is known.
	c.importDisc();
	const VALLORN::Disc & d = c.m_project.discretization;
	ASSERT_EQ(d.m_ySteps.m_values.size(), 10u);
	// The rows are stored in opposite order, so the last height of the file, 0.2, has to come
	// first. The x steps are not turned.
	EXPECT_DOUBLE_EQ(d.m_ySteps.m_values.front(), 0.2);	// reversed
	EXPECT_EQ(d.m_xSteps.m_values.size(), 4u);
	// 30 degrees are held in radians, about 0.5236.
	EXPECT_NEAR(d.m_thetaZ.m_value, 30 * 3.14159265358979323846 / 180, 1e-6);
	EXPECT_EQ(d.m_thetaZ.m_name, "ThetaZ");

	const auto & as = c.m_project.assignments.m_assignments;
	// Six selections give four assignments: one for Brick, two for Surface with its locations LEFT
	// and RIGHT, and one for the output. The two boundary conditions are gathered separately in
	// m_boundaryLocations, and the unknown type PIPE is only logged.
	ASSERT_EQ(as.size(), 4u);
	EXPECT_EQ(as[0].m_reference, "Brick");
	EXPECT_EQ(as[0].m_range.m_left, 0u);
	EXPECT_EQ(as[0].m_range.m_right, 3u);
	// The range 0 0 3 2 covers columns 0 to 3 and rows 0 to 2. With ten rows these become 9 - 2 =
	// 7 for the bottom and 9 - 0 = 9 for the top.
	EXPECT_EQ(as[0].m_range.m_bottom, 7u);
	EXPECT_EQ(as[0].m_range.m_top, 9u);
	EXPECT_EQ(as[1].m_location, VALLORN::Assignment::AL_Left);
	EXPECT_EQ(as[2].m_location, VALLORN::Assignment::AL_Right);
	EXPECT_TRUE(as[1].m_range == as[2].m_range);
	EXPECT_EQ(as[1].m_range.m_bottom, 0u);
	EXPECT_EQ(as[3].m_type, VALLORN::Assignment::AT_Output);
	// The suffix .out is dropped, as importOutputs() does for the names of the output files. Both
	// sides have to agree, or the assignment would be removed as unresolved.
	EXPECT_EQ(as[3].m_reference, "flux");

	// Two boundary selections with the same location and range share one entry. Its key starts
	// with the location, and the names keep the order of the file; this entry later becomes one
	// interface.
	ASSERT_EQ(c.m_boundaryLocations.size(), 1u);
	const auto & entry = *c.m_boundaryLocations.begin();
	EXPECT_EQ(entry.first[0], unsigned(VALLORN::Assignment::AL_Left));
	EXPECT_EQ(entry.second, (std::vector<std::string>{"Outside", "Rain"}));
	EXPECT_NE(log(c).find("Unknown assignment type 'PIPE'."), std::string::npos);
	EXPECT_NE(log(c).find("Grid: 4/10/1"), std::string::npos);
}


// A text that importDisc() cannot convert, and the message that must be found in the exception.
struct DiscFailure {
	const char *	m_name;
	const char *	m_text;
	const char *	m_message;
};

class V5DiscFailureTest : public ::testing::TestWithParam<DiscFailure> {};

// Splitting stays outside the try block: these texts have correct headers, and the exception must
// come from reading the grid or the assignments.
TEST_P(V5DiscFailureTest, endsTheConversionWithTheReason) {
	VlrV5Converter c;
	c.m_lines = linesOf(GetParam().m_text);
	c.splitSections();
	try {
		c.importDisc();
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_TRUE(VallornTest::stackHas(ex, GetParam().m_message)) << ex.msgStack();
	}
}

// A missing LOCATION counts as an unknown one with an empty name. The bad range has three parts
// instead of four. In missingSteps the Y_STEPS line is absent, so the lookup gives an empty text
// and reading it as a list of numbers fails.
INSTANTIATE_TEST_SUITE_P(V5, V5DiscFailureTest, ::testing::Values(
	DiscFailure{"missingLocation", "[DISCRETISATION]\n X_STEPS = 1 m\n Y_STEPS = 1 m\n Z_STEPS = 1 m\n"
		"[ASSIGNMENTS]\n[SELECTION]\n NAME = a\n RANGE = 0 0 0 0\n TYPE = MATERIAL\n", "Unknown location type ''"},
	DiscFailure{"unknownLocation", "[DISCRETISATION]\n X_STEPS = 1 m\n Y_STEPS = 1 m\n Z_STEPS = 1 m\n"
		"[ASSIGNMENTS]\n[SELECTION]\n NAME = a\n RANGE = 0 0 0 0\n TYPE = MATERIAL\n LOCATION = INSIDE\n", "Unknown location type 'INSIDE'"},
	DiscFailure{"badRange", "[DISCRETISATION]\n X_STEPS = 1 m\n Y_STEPS = 1 m\n Z_STEPS = 1 m\n"
		"[ASSIGNMENTS]\n[SELECTION]\n NAME = a\n RANGE = 0 0 x\n TYPE = MATERIAL\n LOCATION = LEFT\n",
		"Invalid or unsupported range format '0 0 x'"},
	DiscFailure{"missingSteps", "[DISCRETISATION]\n X_STEPS = 1 m\n Z_STEPS = 1 m\n",
		"Error reading vector data. String was empty or did not contain any values (started with string or similar)!"}
), VlrTestCaseName());


// *** materials ***

struct ExternalCase {
	// An EXTERNAL path of the old file and the path the material reference must hold after the
	// import.
	const char *	m_name;
	const char *	m_external;
	const char *	m_expected;		///< "@" stands for the directory of the old file
};

class V5ExternalMaterialTest : public ::testing::TestWithParam<ExternalCase> {};

TEST_P(V5ExternalMaterialTest, pathPlaceholdersAreRewritten) {
	TempDir dir;
	VlrV5Converter c;
	c.m_lines = linesOf(std::string("[MATERIALS]\n  [MATERIAL]\n    NAME = en:Brick|de:Ziegel\n    COLOUR = #ff0000\n"
									"    EXTERNAL = ") + GetParam().m_external + "\n");
	// Both project paths are set before the import, because a path below the old project directory
	// has to be expressed from the new one. Here both lie in the same directory, so nothing is
	// inserted between the placeholder and the rest.
	c.setTarget(QString::fromStdString(dir.path("old.vpj")), QString::fromStdString(dir.path("new.v6p")));
	c.splitSections();
	c.importMaterials();
	ASSERT_EQ(c.m_project.materials.m_materialReferences.size(), 1u);
	const VALLORN::MaterialReference & ref = c.m_project.materials.m_materialReferences[0];
	std::string expected = GetParam().m_expected;
	if (expected[0] == '@')
		expected = dir.m_path.string() + expected.substr(1);
	EXPECT_EQ(ref.m_filePath.str(), expected);
	// Of the name "en:Brick|de:Ziegel" the English part is taken, without its language prefix.
	EXPECT_EQ(ref.m_name, "Brick");
	// The colour is written with its opacity first: #ff0000 from the file becomes #ffff0000, fully
	// opaque.
	EXPECT_EQ(ref.m_color.toHtml(), "#ffff0000");
}

// The three known placeholders change from the $(NAME) form to ${Name}. A path without a
// placeholder, absolute or relative, is passed on unchanged.
INSTANTIATE_TEST_SUITE_P(V5, V5ExternalMaterialTest, ::testing::Values(
	ExternalCase{"database", "$(MATERIALS_DIR)/Brick_12.m6", "${Material Database}/Brick_12.m6"},
	ExternalCase{"userDatabase", "$(USER_MATERIALS_DIR)/Brick_12.m6", "${User Material Database}/Brick_12.m6"},
	ExternalCase{"projectDirectory", "$(PROJECT_DIR)/mat/Brick_1.m6", "${Project Directory}/mat/Brick_1.m6"},
	ExternalCase{"absoluteKept", "/data/Brick_1.m6", "/data/Brick_1.m6"},
	ExternalCase{"relativeKept", "mat/Brick_1.m6", "mat/Brick_1.m6"}
), VlrTestCaseName());


TEST(V5Materials, embeddedMaterialsTakeFreeIdsAndAppearOnlyWithTheProject) {
	TempDir dir;
	// Two identical Brick blocks are intended: within one conversion each block gets its own file,
	// even though their contents are equal. The slash in the third name cannot be part of a file
	// name.
	const std::string text = "[PROJECT_INFO]\n  FILE_VERSION = 5.9.3\n" + std::string(GRID) + "[MATERIALS]\n" + embeddedMaterial("Brick") +
		embeddedMaterial("Brick") + embeddedMaterial("Lime/Cement plaster") +
		"[ASSIGNMENTS]\n  [SELECTION]\n    NAME = Brick\n    RANGE = 0 0 3 9\n    TYPE = MATERIAL\n    LOCATION = ELEMENT\n";
	const fs::path materials = dir.m_path / "materials";
	{
		Conversion conv(dir, text);
		ASSERT_TRUE(conv.m_ok) << log(conv.m_c);
		const auto & refs = conv.m_c.m_project.materials.m_materialReferences;
		ASSERT_EQ(refs.size(), 3u);
		// Numbers start at 100000 and go up by one per material, here to 100002 for the plaster.
		// In the file name the slash and the blank become underscores, while m_name keeps the
		// original spelling.
		EXPECT_EQ(refs[0].m_filePath.str(), "${Project Directory}/materials/Brick_100000.m6");
		EXPECT_EQ(refs[1].m_filePath.str(), "${Project Directory}/materials/Brick_100001.m6");
		EXPECT_EQ(refs[2].m_filePath.str(), "${Project Directory}/materials/Lime_Cement_plaster_100002.m6");
		EXPECT_EQ(refs[2].m_name, "Lime/Cement plaster");
		for (const char * f : {"Brick_100000.m6", "Brick_100001.m6", "Lime_Cement_plaster_100002.m6"})
			EXPECT_TRUE(fs::exists(materials / f)) << f;
	}
	// the same project again into the same directory: identical files are used again
	const std::string brick0 = TempDir::readFile(materials / "Brick_100000.m6");
	{
		// The target has another name but the same directory, so the materials directory is shared
		// with the first run and the files it wrote are met again.
		Conversion conv(dir, text, "again.v6p");
		ASSERT_TRUE(conv.m_ok) << log(conv.m_c);
		EXPECT_EQ(conv.m_c.m_project.materials.m_materialReferences[0].m_filePath.str(),
				  "${Project Directory}/materials/Brick_100000.m6");
		EXPECT_NE(log(conv.m_c).find("exists already and is used"), std::string::npos);
	}
	// another material of the same name: the existing files stay, it takes the next free ID
	{
		// Only the density differs. Equal names with different content must not lead to reuse, and
		// must not overwrite either.
		const std::string other = "[PROJECT_INFO]\n  FILE_VERSION = 5.9.3\n" + std::string(GRID) + "[MATERIALS]\n" + embeddedMaterial("Brick", "2100");
		Conversion conv(dir, other, "other.v6p");
		ASSERT_TRUE(conv.m_ok) << log(conv.m_c);
		const std::string path = conv.m_c.m_project.materials.m_materialReferences[0].m_filePath.str();
		// 100000 and 100001 are taken by the Brick files of the first run, so 100002 is next. The
		// plaster file carries the same number, but it has another name and does not block it.
		EXPECT_EQ(path, "${Project Directory}/materials/Brick_100002.m6");
		// Compared with the content read before the second run, which shows that neither later
		// conversion touched the existing file.
		EXPECT_EQ(TempDir::readFile(materials / "Brick_100000.m6"), brick0);
		EXPECT_NE(log(conv.m_c).find("exists with other content"), std::string::npos);
		// file name and ID agree
		VALLORN::Project p;
		// The written project is read again from disk, so the check covers the file and not just
		// the converter's memory.
		p.readXML(conv.m_target.toStdString(), false);
		ASSERT_EQ(p.materials.m_materialReferences.size(), 1u);
		EXPECT_NE(TempDir::readFile(materials / "Brick_100002.m6").find("2100"), std::string::npos);
	}
}


// *** whole conversions and failures ***

TEST(V5Conversion, convertedProjectReadsBackWithoutUnresolvedAssignments) {
	TempDir dir;
	// Four selections are made for four outcomes: Brick has a definition, VOID needs none, and
	// Stone and temp refer to definitions the text does not contain.
	Conversion conv(dir, "[PROJECT_INFO]\n  FILE_VERSION = 5.9.3\n" + std::string(GRID) +
		"[MATERIALS]\n" + embeddedMaterial("Brick") +
		"[ASSIGNMENTS]\n"
		"  [SELECTION]\n    NAME = Brick\n    RANGE = 0 0 2 9\n    TYPE = MATERIAL\n    LOCATION = ELEMENT\n"
		"  [SELECTION]\n    NAME = VOID\n    RANGE = 3 0 3 9\n    TYPE = MATERIAL\n    LOCATION = ELEMENT\n"
		"  [SELECTION]\n    NAME = Stone\n    RANGE = 3 0 3 0\n    TYPE = MATERIAL\n    LOCATION = ELEMENT\n"
		"  [SELECTION]\n    NAME = temp.out\n    RANGE = 3 0 3 0\n    TYPE = OUTPUT\n    LOCATION = ELEMENT\n");
	ASSERT_TRUE(conv.m_ok) << log(conv.m_c);
	EXPECT_NE(log(conv.m_c).find("Material definition 'Stone' not converted, removing assignment to it."), std::string::npos);
	EXPECT_NE(log(conv.m_c).find("Output definition 'temp' not converted, removing assignment to it."), std::string::npos);
	VALLORN::Project p;
	p.readXML(conv.m_target.toStdString(), false);
	// The two unresolved assignments are taken out, each with its own log line, since the project
	// would otherwise refer to names it does not define. VOID stays although no material of that
	// name exists.
	ASSERT_EQ(p.assignments.m_assignments.size(), 2u);
	EXPECT_EQ(p.assignments.m_assignments[0].m_reference, "Brick");
	EXPECT_EQ(p.assignments.m_assignments[1].m_reference, "VOID");
	EXPECT_EQ(p.discretization.m_ySteps.m_values.size(), 10u);
	ASSERT_EQ(p.materials.m_materialReferences.size(), 1u);
	EXPECT_EQ(p.materials.m_materialReferences[0].m_name, "Brick");
	// The closing tags "</p></body></html>" are 18 characters (4 + 7 + 7), so the HTML page must
	// be complete at its end.
	EXPECT_EQ(conv.m_c.logHtml().right(18), "</p></body></html>");
}


TEST(V5Conversion, failedConversionLeavesTheOldProjectAndNoMaterials) {
	TempDir dir;
	// The old content need not be a project that can be read. It only has to come out byte for
	// byte as it went in.
	const std::string oldProject = "<?xml version=\"1.0\"?>\n<!-- the user's own project -->\n";
	dir.writeFile("new.v6p", oldProject);
	// the material is converted before the assignments fail
	Conversion conv(dir, "[PROJECT_INFO]\n  FILE_VERSION = 5.9.3\n" + std::string(GRID) + "[MATERIALS]\n" + embeddedMaterial("Brick") +
		"[ASSIGNMENTS]\n  [SELECTION]\n    NAME = Brick\n    RANGE = 0 0 0 0\n    TYPE = MATERIAL\n    LOCATION = INSIDE\n");
	EXPECT_FALSE(conv.m_ok);
	EXPECT_EQ(TempDir::readFile(dir.path("new.v6p")), oldProject);
	// The material was embedded, so a successful run would have created this directory. After a
	// failure nothing of it may remain.
	EXPECT_FALSE(fs::exists(dir.m_path / "materials"));
	const std::string l = log(conv.m_c);
	// Errors stand in the log in a span of this colour. Other tests search for the colour to find
	// out whether any error was reported.
	EXPECT_NE(l.find("<span style=\"color:#D00000\">Error during project conversion. Detailed error message:</span><br>"),
			  std::string::npos);
	EXPECT_NE(l.find("Unknown location type 'INSIDE'"), std::string::npos);
}


TEST(V5Conversion, unwritableTargetIsReportedAndLeavesNothing) {
	TempDir dir;
	// a directory where the project file should go
	const std::string target = dir.path("new.v6p");
	// A directory of the target's name cannot be replaced by a file. The conversion itself
	// succeeds, and the failure comes only when the project is written.
	fs::create_directory(target);
	const QString v5 = writeV5(dir, "old.vpj", "[PROJECT_INFO]\n  FILE_VERSION = 5.9.3\n" + std::string(GRID) + "[MATERIALS]\n" +
							   embeddedMaterial("Brick"));
	VlrV5Converter c;
	ASSERT_TRUE(c.readFile(v5));
	c.setTarget(v5, QString::fromStdString(target));
	EXPECT_FALSE(c.convertAndWrite(QString::fromStdString(target), false));
	EXPECT_NE(log(c).find("Error writing new project file '" + target + "'."), std::string::npos) << log(c);
	// The materials belong to the project that could not be written, so they must be gone too. The
	// two checks below make sure that the obstacle itself was neither removed nor filled.
	EXPECT_FALSE(fs::exists(dir.m_path / "materials"));
	EXPECT_TRUE(fs::is_directory(target));
	EXPECT_TRUE(fs::is_empty(target));
}


TEST(V5Conversion, textsOfTheOldFileShowLiterallyInTheLog) {
	TempDir dir;
	// Each text taken from the old file carries a different tag, so the last loop can tell which
	// one came through unescaped. The unknown TYPE is only logged and the run goes on; the unknown
	// LOCATION of the second selection ends it.
	Conversion conv(dir, "[PROJECT_INFO]\n  FILE_VERSION = 5.9.3\n" + std::string(GRID) +
		"[MATERIALS]\n  [MATERIAL]\n    NAME = <b>&\n    EXTERNAL = <i>.m6\n"
		"[ASSIGNMENTS]\n  [SELECTION]\n    NAME = <b>&\n    RANGE = 0 0 0 0\n    TYPE = <u>\n    LOCATION = LEFT\n"
		"  [SELECTION]\n    NAME = <b>&\n    RANGE = 0 0 0 0\n    TYPE = MATERIAL\n    LOCATION = <s>\n");
	EXPECT_FALSE(conv.m_ok);
	const std::string l = log(conv.m_c);
	EXPECT_NE(l.find("Material reference: '&lt;i&gt;.m6'"), std::string::npos) << l;
	EXPECT_NE(l.find("Unknown assignment type '&lt;u&gt;'."), std::string::npos);
	EXPECT_NE(l.find("Unknown location type '&lt;s&gt;'"), std::string::npos);
	// The converter's own markup uses other tags, so one of these four in the log can only come
	// from the old file.
	for (const char * markup : {"<b>", "<i>", "<u>", "<s>"})
		EXPECT_EQ(l.find(markup), std::string::npos) << markup;
}


TEST(V5Conversion, refusedVersionWritesNothing) {
	TempDir dir;
	// The grid is valid, so nothing but the version can be the reason for the refusal.
	Conversion conv(dir, "[PROJECT_INFO]\n  FILE_VERSION = 4.9.0\n" + std::string(GRID));
	EXPECT_FALSE(conv.m_ok);
	EXPECT_FALSE(fs::exists(conv.m_target.toStdString()));
	EXPECT_NE(log(conv.m_c).find("Minimum supported project version number is 5.8.x"), std::string::npos);
}


// *** balance equations, simulation time, default initial conditions ***

struct BalanceCase {
	// The words after BALANCE_EQUATIONS and the name of the module they must select.
	const char *	m_name;
	const char *	m_words;
	const char *	m_module;
};

class V5BalanceEquationTest : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(V5BalanceEquationTest, wordsGiveTheModule) {
	VlrV5Converter c;
	c.m_lines = linesOf(std::string("[INIT]\n  BALANCE_EQUATIONS = ") + GetParam().m_words + "\n");
	c.splitSections();
	c.importInit();
	// The module is expected in the project and, with the same name, in the log.
	EXPECT_EQ(c.m_project.init.balanceEquationModule, GetParam().m_module);
	EXPECT_NE(log(c).find(std::string("Balance equation module: ") + GetParam().m_module), std::string::npos);
}

// The words are looked up independently of their order and of the number of blanks between them.
// SALT leads to the module with moisture even if MOISTURE is not given. A word in lower case is
// not recognised, and without any known word only the prefix BE is left.
INSTANTIATE_TEST_SUITE_P(V5, V5BalanceEquationTest, ::testing::Values(
	BalanceCase{"heatMoisture", "ENERGY MOISTURE", "BEHeatMoisture"},
	BalanceCase{"orderDoesNotMatter", "MOISTURE  ENERGY AIR", "BEHeatAirMoisture"},
	BalanceCase{"saltDecides", "ENERGY SALT", "BEHeatMoistureSalt"},
	BalanceCase{"lowerCaseIsNoWord", "energy", "BE"},
	BalanceCase{"empty", "", "BE"}
), VlrTestCaseName());


TEST(V5Init, simulationTimeAndDefaultConditionsAreTaken) {
	VlrV5Converter c;
	// The default temperature stands on purpose inside a climate condition and not below
	// [DEFAULT_CONDITIONS]. It must be found all the same, so the defaults are searched in the
	// whole section.
	c.m_lines = linesOf("[INIT]\n  START_TIME = 3600\n  START_YEAR = 2011\n  DURATION = 2 d\n"
						"  SALT_DATABASE = salts.db\n  SALT_SPECIES_IDS = 1 3\n"
						"[CONDITIONS]\n  [CLIMATE_CONDITIONS]\n    [CLIMATE_COND]\n      NAME = t\n      TYPE = TEMPER\n      KIND = CONSTANT\n"
						"      DEFAULT_TEMPERATURE = 15 C\n"
						"  [DEFAULT_CONDITIONS]\n    DEFAULT_RELHUM = 60 %\n");
	c.splitSections();
	c.importInit();
	c.importConditions();
	const VALLORN::Init & in = c.m_project.init;
	// A start time without a unit is taken in seconds. This differs from the values of conditions,
	// where a bare number is left unset.
	EXPECT_DOUBLE_EQ(in.interval.m_para[VALLORN::Interval::P_Start].m_value, 3600);
	EXPECT_EQ(in.intPara[VALLORN::Init::IP_StartYear].m_value, 2011);
	// Two days are stored as 2 * 86400 = 172800 seconds, while the unit of the file stays with the
	// value for display and writing.
	EXPECT_DOUBLE_EQ(in.interval.m_para[VALLORN::Interval::P_Duration].m_value, 172800);
	EXPECT_EQ(in.interval.m_para[VALLORN::Interval::P_Duration].m_ioUnit.name(), "d");
	EXPECT_NE(log(c).find("Simulation time: start in year 2011, at 3600 s, duration 2.000 d"), std::string::npos) << log(c);
	EXPECT_EQ(in.modelSettingsSalt.m_saltDatabase.str(), "salts.db");
	EXPECT_EQ(in.modelSettingsSalt.m_saltSpeciesIDs, "1 3");
	// 15 C is stored as 288.15 K, and 60 % below as the fraction 0.6.
	EXPECT_DOUBLE_EQ(in.defaultInitialConditions[VALLORN::Init::DIC_DefaultTemperature].m_value, 288.15);
	EXPECT_DOUBLE_EQ(in.defaultInitialConditions[VALLORN::Init::DIC_DefaultRelativeHumidity].m_value, 0.6);
}


TEST(V5Init, unreadableValuesEndTheConversionWithTheirSection) {
	struct Case { const char * text; const char * message; };
	for (const Case & k : { Case{"[INIT]\n  DURATION = two days\n", "Error converting simulation interval."},
							Case{"[INIT]\n  START_YEAR = soon\n", "Error converting simulation interval."},
							Case{"[CONDITIONS]\n[DEFAULT_CONDITIONS]\n  DEFAULT_RELHUM = humid\n", "Error converting default initial conditions."} }) {
		VlrV5Converter c;
		c.m_lines = linesOf(k.text);
		c.splitSections();
		try {
			// Both imports run for each case. The first two texts fail in importInit(); the third
			// has no [INIT] section, passes it and fails in importConditions().
			c.importInit();
			c.importConditions();
			// ADD_FAILURE() records the failure and lets the loop go on, whereas FAIL() would
			// leave the test and skip the remaining cases.
			ADD_FAILURE() << "no exception for " << k.text;
		}
		catch (KOR::Exception & ex) {
			EXPECT_TRUE(VallornTest::stackHas(ex, k.message)) << ex.msgStack();
		}
	}
}


TEST(V5Conversion, convertedProjectRunsInTheSolver) {
	TempDir dir;
	// The sections stand in another order than in the tests above, with the materials before the
	// grid. The converter finds them by title, so their order in the file is free.
	Conversion conv(dir, "[PROJECT_INFO]\n  FILE_VERSION = 5.9.3\n"
		"[INIT]\n  BALANCE_EQUATIONS = ENERGY\n  DURATION = 2 h\n"
		"[MATERIALS]\n" + solverMaterial("Brick") + std::string(GRID) +
		"[CONDITIONS]\n  [DEFAULT_CONDITIONS]\n    DEFAULT_TEMPERATURE = 10 C\n"
		"[ASSIGNMENTS]\n  [SELECTION]\n    NAME = Brick\n    RANGE = 0 0 3 9\n    TYPE = MATERIAL\n    LOCATION = ELEMENT\n");
	ASSERT_TRUE(conv.m_ok) << log(conv.m_c);
	// The shell changes into the temporary directory first, so the relative project name and the
	// solver's results stay there. The timeout ends a hanging run after 300 seconds, input from
	// /dev/null keeps it from waiting for a key, and both output streams go into solver.out for
	// the failure message.
	const std::string cmd = "cd '" + dir.m_path.string() + "' && timeout 300 '" VALLORN_SOLVER_EXE
							"' -x --num-threads=1 new.v6p < /dev/null > solver.out 2>&1";
	// A non-zero result covers a solver that fails, a directory that cannot be entered and a run
	// ended by the timeout.
	const int rc = std::system(cmd.c_str());
	EXPECT_EQ(rc, 0) << TempDir::readFile(dir.m_path / "solver.out");
	// The solver puts its results into a directory named after the project file without its
	// suffix: new.v6p gives new/results.
	EXPECT_TRUE(fs::is_directory(dir.m_path / "new" / "results"));
	EXPECT_EQ(TempDir::readFile(dir.m_path / "solver.out").find("Critical error"), std::string::npos);
}


// *** outputs ***

TEST(V5Outputs, gridsAndFilesTakeTheirFormats) {
	VlrV5Converter c;
	// The text holds one valid example and several defective ones for each list: grids, formats
	// and files. They are linked by name, since a file names its grid and its format, so a bad
	// format shows up only through the file that uses it.
	c.m_lines = linesOf(
		"[OUTPUTS]\n"
		"  [GENERAL]\n    BINARY_FORMAT = yes\n"
		"  [GRIDS]\n"
		"    [OUTPUT_GRID]\n      NAME = hourly\n      INTERVAL = 30 d 1 h\n      INTERVAL = 1 a 1 d\n"
		"    [OUTPUT_GRID]\n      NAME = broken\n      INTERVAL = 30 d\n"
		"    [OUTPUT_GRID]\n      INTERVAL = 5 d 1 h\n      NAME = firstLineNotRead\n"
		"  [FORMATS]\n"
		"    [OUTPUT_FORMAT]\n      NAME = temp\n      TYPE = FIELD\n      FIELD_TYPE = TEMPER\n      SPACE_TYPE = MEAN\n"
		"      TIME_TYPE = INTEGRAL\n      TIME_UNIT = h\n      BINARY = yes\n"
		"    [OUTPUT_FORMAT]\n      NAME = heat\n      TYPE = FLUX\n      FLUX_TYPE = HEATFLUX\n      SPACE_TYPE = median\n"
		"      TIME_UNIT = d\n"
		"    [OUTPUT_FORMAT]\n      NAME = ph\n      TYPE = FIELD\n      FIELD_TYPE = PH\n"
		"    [OUTPUT_FORMAT]\n      NAME = odd\n      TYPE = FLUX\n      FLUX_TYPE = heatflux\n"
		"  [FILES]\n"
		"    [OUTPUT_FILE]\n      NAME = temp.out\n      OUTPUT_GRID = hourly\n      OUTPUT_FORMAT = temp\n"
		"    [OUTPUT_FILE]\n      NAME = flux.out\n      OUTPUT_GRID = hourly\n      OUTPUT_FORMAT = heat\n"
		"    [OUTPUT_FILE]\n      NAME = acid.out\n      OUTPUT_GRID = hourly\n      OUTPUT_FORMAT = ph\n"
		"    [OUTPUT_FILE]\n      NAME = lower.out\n      OUTPUT_GRID = hourly\n      OUTPUT_FORMAT = odd\n"
		"    [OUTPUT_FILE]\n      NAME = lost<1>.out\n      OUTPUT_GRID = hourly\n      OUTPUT_FORMAT = none\n");
	c.splitSections();
	c.importOutputs();
	const VALLORN::Outputs & out = c.m_project.outputs;
	// The grid named broken gives a duration without a step size and is dropped with a message.
	// The other two stay.
	ASSERT_EQ(out.grids.size(), 2u);
	EXPECT_EQ(out.grids[0].m_name, "hourly");
	ASSERT_EQ(out.grids[0].m_intervals.size(), 2u);
	const VALLORN::Interval & iv = out.grids[0].m_intervals[0];
	// "30 d 1 h" is a pair of duration and step size: 30 * 86400 seconds and 3600 seconds. No
	// start is given, so that parameter stays unset, which its empty name shows.
	EXPECT_DOUBLE_EQ(iv.m_para[VALLORN::Interval::P_Duration].m_value, 30 * 86400);
	EXPECT_DOUBLE_EQ(iv.m_para[VALLORN::Interval::P_StepSize].m_value, 3600);
	EXPECT_TRUE(iv.m_para[VALLORN::Interval::P_Start].m_name.empty());
	EXPECT_EQ(out.grids[1].m_name, "firstLineNotRead");
	// Here the interval stands on the first line of its block, where the name is expected. It is
	// not read as an interval, yet the grid itself is kept.
	EXPECT_TRUE(out.grids[1].m_intervals.empty());

	// Three of the five files are dropped: PH is no known field type, heatflux is not written in
	// upper case, and the format called none does not exist.
	ASSERT_EQ(out.files.size(), 2u);
	EXPECT_EQ(out.files[0].m_name, "temp");
	EXPECT_EQ(out.files[0].m_quantity, "Temperature");
	EXPECT_EQ(out.files[0].m_spaceType, VALLORN::OutputFile::OST_Mean);
	EXPECT_EQ(out.files[0].m_timeType, VALLORN::OutputFile::OTT_Integral);
	EXPECT_EQ(out.files[1].m_quantity, "FluxHeatConduction");
	// a type the file must have: not given or unknown, the type that loses nothing
	EXPECT_EQ(out.files[1].m_spaceType, VALLORN::OutputFile::OST_Single);
	EXPECT_EQ(out.files[1].m_timeType, VALLORN::OutputFile::OTT_None);
	// The project has a single time unit for its outputs. The formats give h for temp and d for
	// heat, and h, the one read first, stays.
	EXPECT_EQ(out.timeUnit.name(), "h");
	// The flag is set explicitly to off, with its name, although the text asks for binary output
	// twice. The user learns of it through one warning.
	EXPECT_FALSE(out.binaryFormat.m_state);
	EXPECT_EQ(out.binaryFormat.m_name, "BinaryFormat");

	const std::string l = log(c);
	EXPECT_NE(l.find("Invalid grid definition 'broken', skipped"), std::string::npos);
	EXPECT_NE(l.find("Invalid or unrecognized field type 'PH' in output file definition 'acid', skipped"), std::string::npos);
	EXPECT_NE(l.find("Invalid or unrecognized flux type 'heatflux' in output file definition 'lower', skipped"), std::string::npos);
	// The name lost<1> reaches the log in escaped form and without its .out suffix.
	EXPECT_NE(l.find("Invalid format reference from output file definition 'lost&lt;1&gt;', skipped"), std::string::npos);
	EXPECT_NE(l.find("Invalid or missing SPACE_TYPE 'median' in output file definition 'flux', 'SINGLE' is used."), std::string::npos);
	EXPECT_NE(l.find("Invalid or missing TIME_TYPE '' in output file definition 'flux', 'NONE' is used."), std::string::npos);
	const std::string warning = "Some output file formats had binary output format selected.";
	ASSERT_NE(l.find(warning), std::string::npos);
	// A second search that starts one character after the first hit must find nothing, so the
	// warning appears once and not once per format.
	EXPECT_EQ(l.find(warning, l.find(warning) + 1), std::string::npos);
}


// Unlike an unknown type, which costs only the one output file, a unit that cannot be interpreted
// makes importOutputs() throw.
TEST(V5Outputs, unknownTimeUnitEndsTheConversion) {
	VlrV5Converter c;
	c.m_lines = linesOf("[OUTPUTS]\n  [FORMATS]\n    [OUTPUT_FORMAT]\n      NAME = t\n      TYPE = FIELD\n      FIELD_TYPE = TEMPER\n"
						"      TIME_UNIT = fortnight\n  [FILES]\n    [OUTPUT_FILE]\n      NAME = t.out\n      OUTPUT_FORMAT = t\n");
	c.splitSections();
	EXPECT_THROW(c.importOutputs(), KOR::Exception);
}


// *** initial conditions ***

TEST(V5InitialConditions, typesAreLookedUpExactlyAndValuesKeptWithReferences) {
	VlrV5Converter c;
	// Six blocks cover a plain value, a value with a reference, a number without a unit, a type in
	// lower case, a missing type and a missing value.
	c.m_lines = linesOf("[CONDITIONS]\n  [INITIAL_CONDITIONS]\n"
		"    [INIT_COND]\n      NAME = u\n      TYPE = MSTMASSBYMASS\n      VALUE = 5 kg/kg\n"
		"    [INIT_COND]\n      NAME = rh\n      TYPE = RELHUM\n      VALUE = 70 %\n      REFERENCED_NAME = profile\n"
		"    [INIT_COND]\n      NAME = bare\n      TYPE = TEMPER\n      VALUE = 12\n"
		"    [INIT_COND]\n      NAME = ph<7>\n      TYPE = relhum\n"
		"    [INIT_COND]\n      NAME = none\n"
		"    [INIT_COND]\n      NAME = salt\n      TYPE = SALTMASS\n");
	c.splitSections();
	c.importConditions();
	const auto & ics = c.m_project.conditions.initialConditions;
	// Only the two blocks without a recognised type are dropped. A missing or incomplete value
	// does not remove a condition, so bare and salt are kept.
	ASSERT_EQ(ics.size(), 4u);
	EXPECT_EQ(ics[0].m_type, VALLORN::InitialCond::condition_t(3));
	EXPECT_DOUBLE_EQ(ics[0].m_value.m_value, 5);
	EXPECT_EQ(ics[0].m_value.m_name, "Value");
	EXPECT_EQ(ics[1].m_type, VALLORN::InitialCond::condition_t(4));
	// 70 % is stored as the fraction 0.7. The reference to profile is taken as well, and neither
	// replaces the other.
	EXPECT_DOUBLE_EQ(ics[1].m_value.m_value, 0.7);
	EXPECT_EQ(ics[1].m_reference, "profile");
	EXPECT_EQ(ics[2].m_type, VALLORN::InitialCond::condition_t(0));
	EXPECT_TRUE(ics[2].m_value.m_name.empty());			// no unit: not set, no message
	EXPECT_EQ(ics[3].m_type, VALLORN::InitialCond::condition_t(9));
	const std::string l = log(c);
	EXPECT_NE(l.find("Invalid or unrecognized type 'relhum' in initial condition definition 'ph&lt;7&gt;', skipped"), std::string::npos);
	EXPECT_NE(l.find("Invalid or unrecognized type '' in initial condition definition 'none', skipped"), std::string::npos);
	// The unset value of bare must not be reported, so its quoted name may not occur in the log at
	// all.
	EXPECT_EQ(l.find("'bare'"), std::string::npos);

	// an unknown unit ends the conversion
	VlrV5Converter bad;
	// Kelvins is no known unit. In contrast to a number without a unit, which is silently left
	// out, this one throws.
	bad.m_lines = linesOf("[CONDITIONS]\n  [INITIAL_CONDITIONS]\n    [INIT_COND]\n      NAME = t\n      TYPE = TEMPER\n      VALUE = 5 Kelvins\n");
	bad.splitSections();
	EXPECT_THROW(bad.importConditions(), KOR::Exception);
}


// *** climate conditions ***

struct ClimateCase {
	// A climate condition whose type and kind are varied. Its name is always cc, so the expected
	// messages can quote it.
	const char *	m_name;
	const char *	m_block;		///< lines after NAME = cc
	int				m_type;			///< -1: skipped
	const char *	m_message;		///< red line, or empty
};

class V5ClimateTypeTest : public ::testing::TestWithParam<ClimateCase> {};

TEST_P(V5ClimateTypeTest, typeAndKindAreLookedUpExactly) {
	VlrV5Converter c;
	c.m_lines = linesOf(std::string("[CONDITIONS]\n  [CLIMATE_CONDITIONS]\n    [CLIMATE_COND]\n      NAME = cc\n") + GetParam().m_block);
	c.splitSections();
	c.importConditions();
	const auto & ccs = c.m_project.conditions.climateConditions;
	// A negative type stands for a condition that must not reach the project.
	if (GetParam().m_type < 0)
		EXPECT_TRUE(ccs.empty());
	else {
		ASSERT_EQ(ccs.size(), 1u);
		EXPECT_EQ(int(ccs[0].m_type), GetParam().m_type);
	}
	// An empty message means that no error at all may be logged. The other branch therefore
	// searches for the colour of the error lines instead of for a text.
	if (*GetParam().m_message)
		EXPECT_NE(log(c).find(GetParam().m_message), std::string::npos) << log(c);
	else
		EXPECT_EQ(log(c).find("color:#D00000"), std::string::npos);
}

// The numbers are positions in the enumeration of climate types, so inserting a type there shifts
// them. An unknown kind is reported with the same words as an unknown type, and only the quoted
// value, here RAMP, tells them apart.
INSTANTIATE_TEST_SUITE_P(V5, V5ClimateTypeTest, ::testing::Values(
	ClimateCase{"temperature", "      TYPE = TEMPER\n      KIND = CONSTANT\n", 0, ""},
	ClimateCase{"massFluxIsWaterFlux", "      TYPE = MASSFLUXDENS\n      KIND = DATLINEAR\n", 18, ""},
	ClimateCase{"airChangeRate", "      TYPE = AIRCHANGERATE\n      KIND = 2SINUS\n", 26, ""},
	ClimateCase{"lowerCaseType", "      TYPE = temper\n      KIND = CONSTANT\n", -1,
				"Invalid or unrecognized type 'temper' in climate condition definition 'cc', skipped"},
	ClimateCase{"unknownKindNamedInTheTypeMessage", "      TYPE = TEMPER\n      KIND = RAMP\n", -1,
				"Invalid or unrecognized type 'RAMP' in climate condition definition 'cc', skipped"},
	ClimateCase{"noType", "      KIND = CONSTANT\n", -1, "Invalid or unrecognized type '' in climate condition definition 'cc', skipped"}
), VlrTestCaseName());


TEST(V5ClimateConditions, parametersFlagsAndFilePaths) {
	TempDir dir;
	// The old and the new project get separate directories, so a path relative to one of them is
	// wrong for the other and has to be rewritten.
	fs::create_directories(dir.m_path / "old" / "climate");
	fs::create_directories(dir.m_path / "elsewhere");
	VlrV5Converter c;
	c.m_lines = linesOf("[CONDITIONS]\n  [CLIMATE_CONDITIONS]\n"
		"    [CLIMATE_COND]\n      NAME = a\n      TYPE = TEMPER\n      KIND = SINUS\n      MEANVALUE = 10 C\n"
		"      AMPLITUDE1 = 5\n      CYCLIC_DATA = No\n      EXTEND_DATA = no\n      FILENAME = $(CLIMATE_DIR)\\Berlin.ccd\n"
		"    [CLIMATE_COND]\n      NAME = b\n      TYPE = RELHUM\n      KIND = DATLINEAR\n      CYCLIC_DATA = no\n"
		"      USE_INTERPOLATION = no\n      EXTEND_DATA = yes\n      FILENAME = $(PROJECT_DIR)/climate/rh.ccd\n"
		"    [CLIMATE_COND]\n      NAME = c\n      TYPE = RELHUM\n      KIND = DATLINEAR\n      FILENAME = $(OTHER_DIR)\\x.ccd\n"
		"    [CLIMATE_COND]\n      NAME = d\n      TYPE = RELHUM\n      KIND = DATLINEAR\n      FILENAME = $(USER_CLIMATE_DIR)/u.ccd\n");
	// the new project lies in another directory than the old one
	c.setTarget(QString::fromStdString((dir.m_path / "old" / "old.vpj").string()),
				QString::fromStdString((dir.m_path / "elsewhere" / "new.v6p").string()));
	// The paths must be set before importConditions(), which needs both directories to turn
	// $(PROJECT_DIR) into a path seen from the new project.
	c.splitSections();
	c.importConditions();
	typedef VALLORN::ClimateCond C;
	const auto & ccs = c.m_project.conditions.climateConditions;
	ASSERT_EQ(ccs.size(), 4u);
	EXPECT_EQ(ccs[0].m_kind, C::kind_t(1));
	// The mean value of 10 C is stored as 283.15 K, with C kept as its unit for display.
	EXPECT_DOUBLE_EQ(ccs[0].m_para[1].m_value, 283.15);
	EXPECT_EQ(ccs[0].m_para[1].m_ioUnit.name(), "C");
	EXPECT_TRUE(ccs[0].m_para[2].m_name.empty());			// bare number: unset
	EXPECT_TRUE(ccs[0].isFlagOn(C::F_Cyclic));				// "No" is not "no"
	// Cyclic use and interpolation are on unless the file says exactly "no". Extending the data
	// works the other way round: only "yes" sets it, and after "no" the flag has no name, which
	// means it is not set.
	EXPECT_TRUE(ccs[0].isFlagOn(C::F_UseInterpolation));
	EXPECT_TRUE(ccs[0].m_flag[C::F_ExtendData].m_name.empty());
	// The placeholder is translated and the backslash becomes a slash. An unknown placeholder such
	// as $(OTHER_DIR) is kept as written, and only its separator changes.
	EXPECT_EQ(ccs[0].m_filename.str(), "${Climate Database}/Berlin.ccd");
	EXPECT_FALSE(ccs[1].isFlagOn(C::F_Cyclic));
	EXPECT_FALSE(ccs[1].isFlagOn(C::F_UseInterpolation));
	EXPECT_TRUE(ccs[1].isFlagOn(C::F_ExtendData));
	// the file next to the old project is still found from the new one
	EXPECT_EQ(ccs[1].m_filename.str(), "${Project Directory}/../old/climate/rh.ccd");
	EXPECT_EQ(ccs[2].m_filename.str(), "$(OTHER_DIR)/x.ccd");
	EXPECT_EQ(ccs[3].m_filename.str(), "${User Climate Database}/u.ccd");
}


// *** contact conditions ***

TEST(V5ContactConditions, typesKindsFlagsAndFunctions) {
	VlrV5Converter c;
	// The function blocks are the delicate part: a FUNCTION line is followed by a line of x values
	// and a line of y values. The foil block contains a complete pair, one with too few y values
	// and one with an unknown name.
	c.m_lines = linesOf("[CONDITIONS]\n  [CONTACT_CONDITIONS]\n"
		"    [CONTACT_COND]\n      NAME = heat\n      TYPE = AIR_MAT_HEATCOND\n      KIND = EXCHANGE\n      HEATCONDRES = 0.5 m2K/W\n"
		"    [CONTACT_COND]\n      NAME = vap\n      TYPE = AIR_MAT_VAPDIFF\n      VAPDIFFRES = 2 m\n"
		"    [CONTACT_COND]\n      NAME = foil\n      TYPE = FOIL\n      FOIL_NAME = PE\n      SD_POSITIVE_DIRECTION = Yes\n"
		"      FUNCTION = sd+(rh)\n      0 0.5 1\n      10 5 1\n"
		"      FUNCTION = sd-(rh)\n      0 0.5 1\n      10 5\n"
		"      FUNCTIONS = hum(rh)\n      FUNCTION = sd-(rh)\n      1 2\n"
		"      FUNC = x\n"
		"    [CONTACT_COND]\n      NAME = late\n      TYPE = FOIL_ADAPTIVE\n      FUNCTION = sd+(rh)\n      0 1\n"
		"    [CONTACT_COND]\n      NAME = odd<&>\n      TYPE = foil\n");
	c.splitSections();
	c.importConditions();
	typedef VALLORN::ContactCond C;
	const auto & ccs = c.m_project.conditions.contactConditions;
	// Five blocks give four conditions. The last has the type foil in lower case and is dropped
	// with a message in which its name is escaped.
	ASSERT_EQ(ccs.size(), 4u);
	EXPECT_EQ(ccs[0].m_type, C::condition_t(0));
	// Both old types lead to the same new one. What tells heat from vapour afterwards is the
	// parameter that is filled.
	EXPECT_EQ(ccs[1].m_type, C::condition_t(0));
	EXPECT_EQ(ccs[0].m_kind, C::kind_t(0));
	EXPECT_EQ(ccs[1].m_kind, C::NUM_K);					// no kind, no message
	EXPECT_DOUBLE_EQ(ccs[0].m_para[0].m_value, 0.5);
	EXPECT_DOUBLE_EQ(ccs[1].m_para[2].m_value, 2);		// the sd value, not the resistance
	EXPECT_TRUE(ccs[1].m_para[1].m_name.empty());
	EXPECT_EQ(ccs[2].m_foilName, "PE");
	// "Yes" switches this flag on, whereas the flags of climate and boundary conditions need the
	// exact lower case word.
	EXPECT_TRUE(ccs[2].isFlagOn(C::flag_t(0)));
	EXPECT_EQ(ccs[2].m_functions[0].x().size(), 3u);
	EXPECT_TRUE(ccs[2].m_functions[1].empty());			// three x, two y
	EXPECT_TRUE(ccs[3].m_functions[0].empty());			// no y line: the block ends
	const std::string l = log(c);
	EXPECT_NE(l.find("Error parsing function 'sd-(rh)' in contact condition definition 'foil', skipped"), std::string::npos);
	// the unknown function's two lines are consumed, the FUNCTION line among them included
	EXPECT_NE(l.find("Invalid or unrecognized function 'hum(rh)' in contact condition definition 'foil', skipped"), std::string::npos);
	// FUNC is shorter than the keyword and does not begin with it, so the line is passed over
	// without a message.
	EXPECT_EQ(l.find("function 'x'"), std::string::npos);
	EXPECT_NE(l.find("Error parsing function 'sd+(rh)' in contact condition definition 'late', skipped"), std::string::npos);
	EXPECT_NE(l.find("Invalid or unrecognized type 'foil' in contact condition definition 'odd&lt;&amp;&gt;', skipped"), std::string::npos);
}


// *** weather file instead of climate conditions ***

TEST(V5ClimateSelection, onlyCheckedConditionsWithALocationQuantityAreReplacedWhenAFileWasChosen) {
	typedef VALLORN::ClimateCond C;
	// Fills a converter with three climate conditions from text. The boundary and field conditions
	// are added directly to the project, since applyClimateSelection() works on their references
	// alone and needs no blocks for them.
	auto converter = [](VlrV5Converter & c) {
		c.m_lines = linesOf("[CONDITIONS]\n  [CLIMATE_CONDITIONS]\n"
			"    [CLIMATE_COND]\n      NAME = T<out>\n      TYPE = TEMPER\n      KIND = DATLINEAR\n"
			"    [CLIMATE_COND]\n      NAME = rain\n      TYPE = NORRAIN\n      KIND = DATLINEAR\n"
			"    [CLIMATE_COND]\n      NAME = rh\n      TYPE = RELHUM\n      KIND = DATLINEAR\n");
		c.splitSections();
		c.importConditions();
		VALLORN::BoundaryCond bc;
		bc.m_name = "outside";
		bc.m_ccReferences[C::C_Temperature] = "T<out>";
		bc.m_ccReferences[C::C_RainFluxNormal] = "rain";
		bc.m_ccReferences[C::C_RelativeHumidity] = "rh";
		c.m_project.conditions.boundaryConditions.push_back(bc);
		VALLORN::FieldCond fc;
		fc.m_name = "room";
		fc.m_ccReferences[C::C_Temperature] = "T<out>";
		c.m_project.conditions.fieldConditions.push_back(fc);
	};
	// One entry per climate condition, in the order of the file: T<out> and rain are checked, rh
	// is not.
	const std::vector<bool> selection = { true, true, false };
	{
		VlrV5Converter c;
		converter(c);
		// The blanks around the path are removed before it is stored as the project's climate
		// file.
		c.applyClimateSelection(selection, "  /data/Berlin.c6b ");
		EXPECT_EQ(c.m_project.init.climateDataFilePath.str(), "/data/Berlin.c6b");
		const auto & refs = c.m_project.conditions.boundaryConditions[0].m_ccReferences;
		// The reference now points to the temperature of the chosen weather file. Boundary and
		// field conditions are treated alike, so both uses of T<out> change.
		EXPECT_EQ(refs[C::C_Temperature], "[current location]::Temperature");
		EXPECT_EQ(refs[C::C_RainFluxNormal], "rain");		// the location file holds no normal rain
		EXPECT_EQ(refs[C::C_RelativeHumidity], "rh");		// not checked
		EXPECT_EQ(c.m_project.conditions.fieldConditions[0].m_ccReferences[C::C_Temperature], "[current location]::Temperature");
		const std::string l = log(c);
		EXPECT_NE(l.find("Referencing climate condition '[current location]::Temperature' from boundary condition 'outside'"), std::string::npos);
		EXPECT_NE(l.find("from field condition 'room'"), std::string::npos);
		// A checked condition that could not be replaced is named in the log, so the user knows
		// that it still depends on the old data. The unchecked rh is not mentioned.
		EXPECT_NE(l.find("Climate condition 'rain' stays referenced from boundary condition 'outside'"), std::string::npos) << l;
		EXPECT_EQ(l.find("'rh'"), std::string::npos);
	}
	{
		// no weather file: every reference stays, each checked one is named
		VlrV5Converter c;
		converter(c);
		// With an empty path the same selection must change nothing, because references to the
		// current location would have no file behind them.
		c.applyClimateSelection(selection, "");
		EXPECT_TRUE(c.m_project.init.climateDataFilePath.str().empty());
		EXPECT_EQ(c.m_project.conditions.boundaryConditions[0].m_ccReferences[C::C_Temperature], "T<out>");
		EXPECT_EQ(c.m_project.conditions.fieldConditions[0].m_ccReferences[C::C_Temperature], "T<out>");
		const std::string l = log(c);
		EXPECT_NE(l.find("Climate condition 'T&lt;out&gt;' stays referenced from field condition 'room': no weather data file was chosen."),
				  std::string::npos) << l;
	}
}


// *** boundary conditions, schedules, interfaces, field conditions ***

namespace {

/*! A converter that ran the grid, assignments and conditions of text. */
void convertConditions(VlrV5Converter & c, const std::string & text) {
	// The grid and assignments come first: importDisc() collects the boundary locations from which
	// importConditions() builds the interfaces. In the other order there would be no surfaces to
	// build them for.
	c.m_lines = linesOf(text);
	c.splitSections();
	c.importDisc();
	c.importConditions();
}

/*! Number of times part occurs in text. */
std::size_t count(const std::string & text, const std::string & part) {
	std::size_t n = 0;
	// The search goes on one character after each hit, so overlapping occurrences are counted too.
	for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1))
		++n;
	return n;
}

// Two columns, one row and one layer, for tests that are concerned with conditions only. Some grid
// is required, as importDisc() throws when the steps are missing.
const char * const ONE_CELL =
	"[DISCRETISATION]\n  X_STEPS = 0.1 0.1 m\n  Y_STEPS = 1 m\n  Z_STEPS = 1 m\n";

} // namespace


TEST(V5BoundaryConditions, typesKindsParametersReferencesFlagsAndWalls) {
	typedef VALLORN::BoundaryCond B;
	typedef VALLORN::ClimateCond C;
	VlrV5Converter c;
	convertConditions(c, std::string(ONE_CELL) + "[CONDITIONS]\n  [BOUNDARY_CONDITIONS]\n"
		"    [BOUND_COND]\n      NAME = out heat\n      TYPE = HEATCOND\n      KIND = EXCHANGE\n      EXCOEFF = 25 W/m2K\n"
		"      TEMPER = T out\n      WALLDATA = West\n"
		"    [BOUND_COND]\n      NAME = vap\n      TYPE = VAPDIFF\n      KIND = EXCHANGE\n      EXCOEFF = 3e-8 s/m\n"
		"      BF_USE_VAPOR_PRESSURE = yes\n      VAPPRESS = pv\n      RELHUM = rh\n      DIRRAD = direct\n"
		"    [BOUND_COND]\n      NAME = vap2\n      TYPE = VAPDIFF\n      KIND = EXCHANGE\n      BF_USE_VAPOR_PRESSURE = Yes\n"
		"    [BOUND_COND]\n      NAME = sun\n      TYPE = SHWRAD\n      KIND = STDRAIN2\n"
		"    [BOUND_COND]\n      NAME = odd<&>\n      TYPE = heatcond\n      KIND = EXCHANGE\n      WALLDATA = North\n"
		"    [BOUND_COND]\n      NAME = out heat\n      TYPE = HEATCOND\n      KIND = SURFVAL\n      WALLDATA = East\n"
		"    [BOUND_COND]\n      NAME = bare\n      TYPE = HEATCOND\n      KIND = IMPFLUX\n      EXCOEFF = 25\n");
	const auto & bcs = c.m_project.conditions.boundaryConditions;
	// Seven blocks give five conditions. STDRAIN2 is no known kind and heatcond no known type. The
	// name out heat occurs twice and both blocks are kept.
	ASSERT_EQ(bcs.size(), 5u);
	EXPECT_EQ(bcs[0].m_type, B::C_HeatConduction);
	EXPECT_EQ(bcs[0].m_kind, B::K_Exchange);
	EXPECT_EQ(bcs[0].m_para[B::P_ExchangeCoefficient].m_name, "ExchangeCoefficient");
	EXPECT_DOUBLE_EQ(bcs[0].m_para[B::P_ExchangeCoefficient].m_value, 25);
	// The unit is kept beside the value, as the project file is written with it.
	EXPECT_EQ(bcs[0].m_para[B::P_ExchangeCoefficient].m_ioUnit.name(), "W/m2K");
	EXPECT_EQ(bcs[0].m_ccReferences[C::C_Temperature], "T out");
	EXPECT_FALSE(bcs[0].m_flag[B::F_UseVaporPressure].isEnabled());
	EXPECT_TRUE(bcs[0].m_scheduleName.empty());
	EXPECT_TRUE(bcs[1].isFlagOn(B::F_UseVaporPressure));
	// Each keyword leads to its own slot in the reference list, indexed by the climate type. One
	// condition may fill several, here vapour pressure and relative humidity.
	EXPECT_EQ(bcs[1].m_ccReferences[C::C_VaporPressure], "pv");
	EXPECT_EQ(bcs[1].m_ccReferences[C::C_RelativeHumidity], "rh");
	EXPECT_TRUE(bcs[1].m_ccReferences[C::C_SWRadiationDirect].empty());	// not a reference keyword
	EXPECT_TRUE(bcs[2].m_flag[B::F_UseVaporPressure].m_name.empty());		// "Yes" is not "yes"
	EXPECT_EQ(bcs[3].m_kind, B::K_SurfaceValue);
	EXPECT_TRUE(bcs[4].m_para[B::P_ExchangeCoefficient].m_name.empty());	// no unit: not set, no message
	// the later block of the same name names the wall; dropped blocks name none
	EXPECT_EQ(c.m_bcWallNames, (std::map<std::string, std::string>{ {"out heat", "East"} }));
	const std::string l = log(c);
	EXPECT_NE(l.find("Invalid or unrecognized kind 'STDRAIN2' in boundary condition definition 'sun', skipped"), std::string::npos);
	EXPECT_NE(l.find("Invalid or unrecognized type 'heatcond' in boundary condition definition 'odd&lt;&amp;&gt;', skipped"),
			  std::string::npos);
	// Two messages for two dropped blocks: the parameter without a unit and the flag written "Yes"
	// stay silent.
	EXPECT_EQ(count(l, "boundary condition definition"), 2u) << l;
}


TEST(V5Schedules, equalPeriodsShareOneScheduleAndBadPeriodsAreReported) {
	typedef VALLORN::Interval I;
	VlrV5Converter c;
	// The same period is written in three ways: 1 d to 48 h, 24 h to 2 d, and 1 d to 2 d. All are
	// 86400 to 172800 seconds. Condition c has no end and d has a start without a unit.
	convertConditions(c, std::string(ONE_CELL) + "[CONDITIONS]\n  [BOUNDARY_CONDITIONS]\n"
		"    [BOUND_COND]\n      NAME = a\n      TYPE = HEATCOND\n      KIND = EXCHANGE\n      START_TIME = 1 d\n      END_TIME = 48 h\n"
		"    [BOUND_COND]\n      NAME = b\n      TYPE = HEATCOND\n      KIND = EXCHANGE\n      START_TIME = 24 h\n      END_TIME = 2 d\n"
		"    [BOUND_COND]\n      NAME = c\n      TYPE = HEATCOND\n      KIND = EXCHANGE\n      START_TIME = 1 d\n"
		"    [BOUND_COND]\n      NAME = d\n      TYPE = HEATCOND\n      KIND = EXCHANGE\n      START_TIME = 1\n      END_TIME = 2 d\n"
		"  [FIELD_CONDITIONS]\n"
		"    [FIELD_COND]\n      NAME = heater\n      TYPE = ENESOURCE\n      START_TIME = 1 d\n      END_TIME = 2 d\n"
		"    [FIELD_COND]\n      NAME = later\n      TYPE = ENESOURCE\n      START_TIME = 2 d\n      END_TIME = 3 d\n");
	const auto & bcs = c.m_project.conditions.boundaryConditions;
	ASSERT_EQ(bcs.size(), 4u);
	const auto & schedules = c.m_project.conditions.schedules;
	// Periods are compared by their values in seconds, across boundary and field conditions alike.
	// Three uses of the first period share one schedule, and only the field condition later needs
	// a second one.
	ASSERT_EQ(schedules.size(), 2u);
	// The name is formed from the texts of the condition that came first, here a with 1 d and 48
	// h. Later users of the schedule refer to this name even if their own file text was different.
	EXPECT_EQ(schedules[0].m_name, "On-off 1 d-48 h");
	EXPECT_TRUE(schedules[0].m_enabled);
	ASSERT_EQ(schedules[0].m_intervals.size(), 1u);
	const I & interval = schedules[0].m_intervals[0];
	EXPECT_DOUBLE_EQ(interval.m_para[I::P_Start].m_value, 86400);
	EXPECT_DOUBLE_EQ(interval.m_para[I::P_End].m_value, 172800);
	EXPECT_EQ(interval.m_para[I::P_End].m_ioUnit.name(), "h");
	EXPECT_EQ(interval.m_para[I::P_End].m_name, "End");
	// The times are in seconds: 100000 lies between 86400 and 172800, while 200000 is past the
	// end.
	EXPECT_TRUE(schedules[0].isActive(100000));
	EXPECT_FALSE(schedules[0].isActive(200000));
	EXPECT_EQ(bcs[0].m_scheduleName, schedules[0].m_name);
	EXPECT_EQ(bcs[1].m_scheduleName, schedules[0].m_name);		// same values in other units
	EXPECT_TRUE(bcs[2].m_scheduleName.empty());					// no end: no schedule, no message
	EXPECT_TRUE(bcs[3].m_scheduleName.empty());					// start without unit
	const auto & fcs = c.m_project.conditions.fieldConditions;
	ASSERT_EQ(fcs.size(), 2u);
	EXPECT_EQ(fcs[0].m_scheduleName, schedules[0].m_name);
	EXPECT_EQ(fcs[1].m_scheduleName, "On-off 2 d-3 d");
	const std::string l = log(c);
	EXPECT_EQ(count(l, "Creating SCHEDULE: On-off 1 d-48 h"), 1u);
	EXPECT_EQ(count(l, "Creating SCHEDULE:"), 2u);
	// Only d is reported. A condition with just one of the two times, like c, is taken as one
	// without a schedule.
	EXPECT_EQ(count(l, "Invalid START_TIME or END_TIME parameters"), 1u);
	EXPECT_NE(l.find("Invalid START_TIME or END_TIME parameters in boundary condition definition 'd', skipped"), std::string::npos);
}


TEST(V5Interfaces, equalSurfacesShareAnInterfaceAndWallsNameThem) {
	typedef VALLORN::Interface I;
	typedef VALLORN::Assignment A;
	VlrV5Converter c;
	// 2 x 10 cells; V5 rows count from the other side
	convertConditions(c, std::string(GRID) +
		"[ASSIGNMENTS]\n"
		"  [SELECTION]\n    NAME = out\n    RANGE = 0 0 0 9\n    TYPE = BOUNDARYCOND\n    LOCATION = LEFT\n"
		"  [SELECTION]\n    NAME = sun\n    RANGE = 0 0 0 9\n    TYPE = BOUNDARYCOND\n    LOCATION = LEFT\n"
		"  [SELECTION]\n    NAME = out\n    RANGE = 3 0 3 4\n    TYPE = BOUNDARYCOND\n    LOCATION = RIGHT\n"
		"  [SELECTION]\n    NAME = sun\n    RANGE = 3 0 3 4\n    TYPE = BOUNDARYCOND\n    LOCATION = RIGHT\n"
		"  [SELECTION]\n    NAME = out\n    RANGE = 3 5 3 9\n    TYPE = BOUNDARYCOND\n    LOCATION = RIGHT\n"
		"  [SELECTION]\n    NAME = in\n    RANGE = 0 0 3 0\n    TYPE = BOUNDARYCOND\n    LOCATION = TOP\n"
		"  [SELECTION]\n    NAME = plain\n    RANGE = 1 1 2 2\n    TYPE = BOUNDARYCOND\n    LOCATION = ELEMENT\n"
		"[CONDITIONS]\n  [WALLS]\n"
		"    [WALL_DATA]\n      NAME = West\n      ORIENTATION = 270 Deg\n      INCLINATION = 80 Deg\n"
		"    [WALL_DATA]\n      NAME = Flat\n      ORIENTATION = 10 Deg\n"
		"  [BOUNDARY_CONDITIONS]\n"
		"    [BOUND_COND]\n      NAME = out\n      TYPE = HEATCOND\n      KIND = EXCHANGE\n      WALLDATA = West\n"
		"    [BOUND_COND]\n      NAME = sun\n      TYPE = SHWRAD\n      KIND = SUNRADM\n      SURABSOR = 0.6 ---\n"
		"    [BOUND_COND]\n      NAME = in\n      TYPE = HEATCOND\n      KIND = EXCHANGE\n      WALLDATA = Flat\n"
		"    [BOUND_COND]\n      NAME = plain\n      TYPE = HEATCOND\n      KIND = EXCHANGE\n      WALLDATA = Nowhere\n");
	const auto & ifs = c.m_project.conditions.interfaces;
	// The assignments to interfaces are created by the converter and stand among the others, so
	// they are picked out by type before they are compared.
	std::vector<A> ias;
	for (const A & a : c.m_project.assignments.m_assignments)
		if (a.m_type == A::AT_Interface)
			ias.push_back(a);
	// map order: Element, Left, Right (two ranges), Top
	ASSERT_EQ(ias.size(), 5u);
	// Seven selections fall on five surfaces, and these need only four interfaces, since the left
	// side and one part of the right side carry the same conditions.
	ASSERT_EQ(ifs.size(), 4u);
	EXPECT_EQ(ias[0].m_location, A::AL_Element);
	// Rows are already turned round in this name: rows 1 to 2 of the file are 9 - 2 = 7 and 9 - 1
	// = 8.
	EXPECT_EQ(ifs[0].m_name, "[1, 7, 0] - [2, 8, 0]");		// no wall found: the location text alone
	EXPECT_EQ(ifs[0].m_type, I::IT_Detailed);
	EXPECT_EQ(ifs[1].m_name, "West");
	// The interface holds the conditions of its surface in the order of the assignments. Its wall
	// comes from out and its absorption coefficient from sun, so values of different conditions
	// meet here.
	EXPECT_EQ(ifs[1].m_bcReferences, (std::vector<std::string>{ "out", "sun" }));
	EXPECT_NEAR(ifs[1].m_para[I::P_Orientation].m_value, 270 * 3.14159265358979323846 / 180, 1e-5);
	EXPECT_EQ(ifs[1].m_para[I::P_Inclination].m_ioUnit.name(), "Deg");
	EXPECT_EQ(ifs[1].m_para[I::P_OutdoorAdsorptionCoefficient].m_name, "OutdoorAdsorptionCoefficient");
	EXPECT_DOUBLE_EQ(ifs[1].m_para[I::P_OutdoorAdsorptionCoefficient].m_value, 0.6);
	EXPECT_EQ(ias[1].m_reference, "West");
	// the right part of rows 0..4 has another list of the same wall
	EXPECT_EQ(ias[2].m_location, A::AL_Right);
	EXPECT_EQ(ias[2].m_range.m_bottom, 0u);
	// Rows 5 to 9 of the file are rows 0 to 4 now and carry out alone. The wall is West again, but
	// the list differs from the interface of that name, so a suffix keeps the names apart;
	// assignments refer to interfaces by name.
	EXPECT_EQ(ifs[2].m_name, "West_1");
	EXPECT_EQ(ias[2].m_reference, "West_1");
	// the right part of rows 5..9 has the same list as the left: it shares its interface
	EXPECT_EQ(ias[3].m_range.m_bottom, 5u);
	// Rows 0 to 4 of the file became 5 to 9 and carry out and sun, just like the left side, so no
	// new interface is made.
	EXPECT_EQ(ias[3].m_reference, "West");
	// a wall without inclination still names the interface, which keeps its default angles
	EXPECT_EQ(ifs[3].m_name, "Flat");
	// The wall Flat gives an orientation of 10 degrees but no inclination. An incomplete pair is
	// not used in part: both angles keep their defaults of 0 and 90 degrees.
	EXPECT_DOUBLE_EQ(ifs[3].m_para[I::P_Orientation].m_value, 0);
	EXPECT_NEAR(ifs[3].m_para[I::P_Inclination].m_value, 90 * 3.14159265358979323846 / 180, 1e-5);
	EXPECT_EQ(ias[4].m_location, A::AL_Top);
	const std::string l = log(c);
	EXPECT_NE(l.find("Unknown wall reference with name 'Nowhere' referenced from BC 'plain'"), std::string::npos);
	EXPECT_NE(l.find("Invalid/missing INCLINATION or ORIENTATION parameter in wall definition 'Flat'"), std::string::npos);
}


TEST(V5Interfaces, absorptionConflictsMissingValuesAndUnknownConditionsAreReported) {
	typedef VALLORN::Interface I;
	VlrV5Converter c;
	// The left side has two conditions with different absorption coefficients, the right and the
	// top share one without any, and the bottom has one whose type PIPE is not converted.
	convertConditions(c, std::string(GRID) +
		"[ASSIGNMENTS]\n"
		"  [SELECTION]\n    NAME = sun1\n    RANGE = 0 0 0 9\n    TYPE = BOUNDARYCOND\n    LOCATION = LEFT\n"
		"  [SELECTION]\n    NAME = sun2\n    RANGE = 0 0 0 9\n    TYPE = BOUNDARYCOND\n    LOCATION = LEFT\n"
		"  [SELECTION]\n    NAME = dark\n    RANGE = 3 0 3 9\n    TYPE = BOUNDARYCOND\n    LOCATION = RIGHT\n"
		"  [SELECTION]\n    NAME = dark\n    RANGE = 0 0 3 0\n    TYPE = BOUNDARYCOND\n    LOCATION = TOP\n"
		"  [SELECTION]\n    NAME = ghost\n    RANGE = 0 9 3 9\n    TYPE = BOUNDARYCOND\n    LOCATION = BOTTOM\n"
		"[CONDITIONS]\n  [WALLS]\n"
		"    [WALL_DATA]\n      NAME = Roof\n      ORIENTATION = 180 Deg\n      INCLINATION = 30 Deg\n"
		"  [BOUNDARY_CONDITIONS]\n"
		"    [BOUND_COND]\n      NAME = sun1\n      TYPE = SHWRAD\n      KIND = SUNRADM\n      SURABSOR = 0.6 ---\n"
		"    [BOUND_COND]\n      NAME = sun2\n      TYPE = SHWRAD\n      KIND = SUNRADM\n      SURABSOR = 0.7 ---\n"
		"    [BOUND_COND]\n      NAME = dark\n      TYPE = SHWRAD\n      KIND = SUNRADM\n"
		"    [BOUND_COND]\n      NAME = ghost\n      TYPE = PIPE\n      KIND = SUNRADM\n      WALLDATA = Roof\n");
	const auto & ifs = c.m_project.conditions.interfaces;
	// Four surfaces give three interfaces, because the right side and the top have equal lists.
	ASSERT_EQ(ifs.size(), 3u);
	// Left: the first absorption coefficient is kept
	EXPECT_DOUBLE_EQ(ifs[0].m_para[I::P_OutdoorAdsorptionCoefficient].m_value, 0.6);
	// Without a wall the interface is named after its range and side. Where an interface is
	// shared, as the next one is by Right and Top, the first surface gives the name.
	EXPECT_EQ(ifs[0].m_name, "[0, 0, 0] - [0, 9, 0] : Left");
	// Right and Top have the same list: one interface
	EXPECT_EQ(ifs[1].m_name, "[3, 0, 0] - [3, 9, 0] : Right");
	// A missing coefficient leaves the parameter unset, so the project file contains no invented
	// value. The log reports it.
	EXPECT_TRUE(ifs[1].m_para[I::P_OutdoorAdsorptionCoefficient].m_name.empty());
	// Bottom: its condition was not converted (no wall entry); found by name, it is no reference error
	EXPECT_EQ(ifs[2].m_bcReferences, (std::vector<std::string>{ "ghost" }));
	const std::string l = log(c);
	EXPECT_EQ(count(l, "Parameter 'SURABSOR' in BC 'sun2' differs from previously defined absorption coefficient for same "
					   "surface/interface, skipped."), 1u);
	EXPECT_EQ(count(l, "Invalid parameter 'SURABSOR' in BC 'dark'"), 2u);	// once per location
	EXPECT_EQ(count(l, "Reference error"), 0u);
	EXPECT_EQ(c.m_project.assignments.m_assignments.size(), 4u);		// one per location

	// a name without block is a reference error, but its wall is still used
	VlrV5Converter r;
	r.m_lines = linesOf("[CONDITIONS]\n  [WALLS]\n"
		"    [WALL_DATA]\n      NAME = Roof\n      ORIENTATION = 180 Deg\n      INCLINATION = 30 Deg\n"
		"  [BOUNDARY_CONDITIONS]\n    [BOUND_COND]\n      NAME = other\n");
	r.splitSections();
	// The input of generateInterfaces() is written by hand: a location on the left with six zero
	// indices as key, the condition missing on it, and a wall for that condition. The text itself
	// defines only a condition called other.
	r.m_boundaryLocations[{ unsigned(VALLORN::Assignment::AL_Left), 0, 0, 0, 0, 0, 0 }] = { "missing" };
	r.m_bcWallNames["missing"] = "Roof";
	std::vector<std::vector<std::string> > parts;
	// Splits the conditions into the parts named in the list, in that order, so parts[0] holds the
	// walls and parts[2] the boundary conditions. Lines starting with # or ; are treated as
	// comments.
	KOR::explode_sections(r.m_sections[VlrV5Converter::S_Conditions],
						  { "WALLS", "CLIMATE_CONDITIONS", "BOUNDARY_CONDITIONS" }, parts, "#;");
	r.generateInterfaces(parts[0], parts[2]);
	ASSERT_EQ(r.m_project.conditions.interfaces.size(), 1u);
	EXPECT_EQ(r.m_project.conditions.interfaces[0].m_name, "Roof");
	EXPECT_NEAR(r.m_project.conditions.interfaces[0].m_para[I::P_Inclination].m_value, 30 * 3.14159265358979323846 / 180, 1e-5);
	EXPECT_NE(log(r).find("Reference error (bc references from interace not in bc list)"), std::string::npos);
}


TEST(V5Interfaces, textBeforeTheFirstWallEndsTheConversionEvenWithoutBoundaries) {
	TempDir dir;
	Conversion conv(dir, std::string("[PROJECT_INFO]\n  FILE_VERSION = 5.9.3\n") + ONE_CELL +
		"[CONDITIONS]\n  [WALLS]\n    NAME = stray\n");
	// The project has no boundary condition and needs no wall, yet the walls are still split into
	// blocks, and a line before the first [WALL_DATA] is refused as elsewhere. Nothing is written.
	EXPECT_FALSE(conv.m_ok);
	EXPECT_NE(log(conv.m_c).find("Expected section header in first non-empty line:"), std::string::npos);
	EXPECT_FALSE(fs::exists(dir.path("new.v6p")));
}


// A FLOW_DIRECTION text and the number that must be stored for it.
struct FlowDirectionCase {
	const char *	m_name;
	const char *	m_text;
	int				m_stored;		///< -100: none
};

class V5FlowDirectionTest : public ::testing::TestWithParam<FlowDirectionCase> {};

// The rows of the grid are stored in opposite order, so the two vertical directions have to change
// places with them for the flow to keep its sense. They are the numbers 2 and 3.
TEST_P(V5FlowDirectionTest, bottomAndTopAreExchanged) {
	const FlowDirectionCase & k = GetParam();
	VlrV5Converter c;
	convertConditions(c, std::string(ONE_CELL) + "[CONDITIONS]\n  [FIELD_CONDITIONS]\n"
		"    [FIELD_COND]\n      NAME = flow\n      TYPE = MEDIAFLOW\n      FLOW_DIRECTION = " + k.m_text + "\n");
	const auto & fcs = c.m_project.conditions.fieldConditions;
	ASSERT_EQ(fcs.size(), 1u);
	const KOR::IntegerParameter & p = fcs[0].m_intPara[VALLORN::FieldCond::IP_FlowDirection];
	// The number -100 stands for an unset parameter. The condition is still in the list, as the
	// size checked above shows; what is left out is the direction, and the message quotes the type
	// of the condition.
	if (k.m_stored == -100) {
		EXPECT_TRUE(p.m_name.empty());
		EXPECT_NE(log(c).find("Invalid or unrecognized type 'MEDIAFLOW' in field condition definition 'flow', skipped"),
				  std::string::npos);
	}
	else {
		EXPECT_EQ(p.m_name, "FlowDirection");
		EXPECT_EQ(p.m_value, k.m_stored);
		EXPECT_EQ(log(c).find("field condition definition"), std::string::npos);
	}
}

// Numbers other than 2 and 3 pass unchanged, negative ones included. Only the leading number is
// read, so "3rd" counts as 3 and is stored as 2. A text without a number cannot be converted.
INSTANTIATE_TEST_SUITE_P(V5, V5FlowDirectionTest, ::testing::Values(
	FlowDirectionCase{ "two", "2", 3 }, FlowDirectionCase{ "three", "3", 2 }, FlowDirectionCase{ "one", "1", 1 },
	FlowDirectionCase{ "minusOne", "-1", -1 }, FlowDirectionCase{ "leadingNumber", "3rd", 2 },
	FlowDirectionCase{ "notANumber", "up", -100 }),
	VlrTestCaseName());


TEST(V5FieldConditions, typesParametersReferencesAndFlags) {
	typedef VALLORN::FieldCond F;
	typedef VALLORN::ClimateCond C;
	VlrV5Converter c;
	// The first block gives nothing but a type, the second fills parameters and flags, the third a
	// reference. In the third, WATSOURCE is both the value of TYPE and a keyword of its own.
	convertConditions(c, std::string(ONE_CELL) + "[CONDITIONS]\n  [FIELD_CONDITIONS]\n"
		"    [FIELD_COND]\n      NAME = heater\n      TYPE = ENESOURCE\n"
		"    [FIELD_COND]\n      NAME = cavity\n      TYPE = LW_RADIATION\n      LEFT_EMISS_COEFF = 0.9 ---\n"
		"      MAX_WATCONT = 0.2 m3/m3\n      LW_RADIATION_X = YES\n      LW_RADIATION_Y = 0\n"
		"    [FIELD_COND]\n      NAME = wet\n      TYPE = WATSOURCE\n      WATSOURCE = moisture source\n      USE_SOURCE = True\n"
		"    [FIELD_COND]\n      NAME = gas\n      TYPE = GASFLOW\n");
	const auto & fcs = c.m_project.conditions.fieldConditions;
	ASSERT_EQ(fcs.size(), 3u);
	EXPECT_EQ(fcs[0].m_type, F::C_EnergySource);
	// With only a type given, all parameters, flags and references must be unset. An empty name is
	// the sign for that, since a value of 0 alone would say nothing.
	for (int i = 0; i < F::NUM_P; ++i)
		EXPECT_TRUE(fcs[0].m_para[i].m_name.empty());
	for (int i = 0; i < F::NUM_F; ++i)
		EXPECT_TRUE(fcs[0].m_flag[i].m_name.empty());
	for (int i = 0; i < C::NUM_C; ++i)
		EXPECT_TRUE(fcs[0].m_ccReferences[i].empty());
	EXPECT_TRUE(fcs[0].m_scheduleName.empty());
	EXPECT_EQ(fcs[1].m_type, F::C_LongWaveRadiation);
	EXPECT_DOUBLE_EQ(fcs[1].m_para[F::P_LeftEmissionCoefficient].m_value, 0.9);
	EXPECT_DOUBLE_EQ(fcs[1].m_para[F::P_MaxWaterContent].m_value, 0.2);
	EXPECT_EQ(fcs[1].m_para[F::P_MaxWaterContent].m_name, "MaxWaterContent");
	// Field condition flags accept several spellings: YES, 0 and True are all understood, unlike
	// the exact "yes" that boundary conditions need.
	EXPECT_TRUE(fcs[1].isFlagOn(F::F_LongWaveRadiationX));
	// A flag given as 0 has a name and is off, which differs from a flag that was not given and
	// has no name.
	EXPECT_EQ(fcs[1].m_flag[F::F_LongWaveRadiationY].m_name, "LongWaveRadiationY");
	EXPECT_FALSE(fcs[1].isFlagOn(F::F_LongWaveRadiationY));
	EXPECT_EQ(fcs[2].m_ccReferences[C::C_WaterSource], "moisture source");
	EXPECT_TRUE(fcs[2].isFlagOn(F::F_UseSource));
	EXPECT_NE(log(c).find("Invalid or unrecognized type 'GASFLOW' in field condition definition 'gas', skipped"),
			  std::string::npos);

	// a flag value that is no state ends the whole conversion
	TempDir dir;
	// This needs a whole conversion, because it is to show that one unreadable flag stops the run
	// and leaves no project file.
	Conversion conv(dir, std::string("[PROJECT_INFO]\n  FILE_VERSION = 5.9.3\n") + ONE_CELL +
		"[CONDITIONS]\n  [FIELD_CONDITIONS]\n    [FIELD_COND]\n      NAME = wet\n      TYPE = WATSOURCE\n      USE_SOURCE = on\n");
	EXPECT_FALSE(conv.m_ok);
	EXPECT_NE(log(conv.m_c).find("Invalid value 'on' for flag 'UseSource'!"), std::string::npos) << log(conv.m_c);
	EXPECT_FALSE(fs::exists(dir.path("new.v6p")));
}


TEST(V5Conversion, projectWithClimateBoundaryAndFieldConditionsRunsInTheSolver) {
	TempDir dir;
	// A small wall with everything linked together: climate conditions are used by the boundary
	// and field conditions, one boundary names a wall, and two conditions have on-off times. A
	// name that was converted differently on its two sides would show when the solver loads the
	// project.
	Conversion conv(dir, "[PROJECT_INFO]\n  FILE_VERSION = 5.9.3\n"
		"[INIT]\n  BALANCE_EQUATIONS = ENERGY\n  DURATION = 6 h\n"
		"[MATERIALS]\n" + solverMaterial("Brick") + std::string(GRID) +
		"[CONDITIONS]\n"
		"  [WALLS]\n    [WALL_DATA]\n      NAME = South\n      ORIENTATION = 180 Deg\n      INCLINATION = 90 Deg\n"
		"  [CLIMATE_CONDITIONS]\n"
		"    [CLIMATE_COND]\n      NAME = T out\n      TYPE = TEMPER\n      KIND = SINUS\n      MEANVALUE = 5 C\n"
		"      AMPLITUDE1 = 5 K\n      OSCPERIOD1 = 1 d\n      PHASESHIFT1 = 0 d\n"
		"    [CLIMATE_COND]\n      NAME = T in\n      TYPE = TEMPER\n      KIND = CONSTANT\n      CONSTVALUE = 20 C\n"
		"    [CLIMATE_COND]\n      NAME = heating\n      TYPE = ENESOURCE\n      KIND = CONSTANT\n      CONSTVALUE = 100 W/m3\n"
		"  [BOUNDARY_CONDITIONS]\n"
		"    [BOUND_COND]\n      NAME = outside\n      TYPE = HEATCOND\n      KIND = EXCHANGE\n      EXCOEFF = 25 W/m2K\n"
		"      TEMPER = T out\n      WALLDATA = South\n"
		"    [BOUND_COND]\n      NAME = inside\n      TYPE = HEATCOND\n      KIND = EXCHANGE\n      EXCOEFF = 8 W/m2K\n"
		"      TEMPER = T in\n      START_TIME = 1 h\n      END_TIME = 5 h\n"
		"  [FIELD_CONDITIONS]\n"
		"    [FIELD_COND]\n      NAME = heater\n      TYPE = ENESOURCE\n      ENESOURCE = heating\n"
		"      START_TIME = 2 h\n      END_TIME = 3 h\n"
		"  [DEFAULT_CONDITIONS]\n    DEFAULT_TEMPERATURE = 10 C\n"
		"[ASSIGNMENTS]\n"
		"  [SELECTION]\n    NAME = Brick\n    RANGE = 0 0 3 9\n    TYPE = MATERIAL\n    LOCATION = ELEMENT\n"
		"  [SELECTION]\n    NAME = outside\n    RANGE = 0 0 0 9\n    TYPE = BOUNDARYCOND\n    LOCATION = LEFT\n"
		"  [SELECTION]\n    NAME = inside\n    RANGE = 3 0 3 9\n    TYPE = BOUNDARYCOND\n    LOCATION = RIGHT\n"
		"  [SELECTION]\n    NAME = heater\n    RANGE = 1 0 2 9\n    TYPE = FIELDCOND\n    LOCATION = ELEMENT\n");
	ASSERT_TRUE(conv.m_ok) << log(conv.m_c);
	const VALLORN::Project & p = conv.m_c.m_project;
	// One interface for each side of the wall, and one schedule for each of the periods 1 h to 5 h
	// and 2 h to 3 h.
	EXPECT_EQ(p.conditions.interfaces.size(), 2u);
	EXPECT_EQ(p.conditions.schedules.size(), 2u);
	EXPECT_EQ(p.conditions.fieldConditions.size(), 1u);

	// the file reads back with the same conditions
	VALLORN::Project back;
	back.readXML(conv.m_target.toStdString(), false);
	ASSERT_EQ(back.conditions.interfaces.size(), 2u);
	// Interfaces are made in the order of the locations, left before right, so the first belongs
	// to the outside and takes the name of its wall.
	EXPECT_EQ(back.conditions.interfaces[0].m_name, "South");
	EXPECT_EQ(back.conditions.boundaryConditions.size(), 2u);
	EXPECT_EQ(back.conditions.boundaryConditions[1].m_scheduleName, "On-off 1 h-5 h");
	EXPECT_EQ(back.conditions.fieldConditions[0].m_scheduleName, "On-off 2 h-3 h");

	const std::string cmd = "cd '" + dir.m_path.string() + "' && timeout 300 '" VALLORN_SOLVER_EXE
							"' -x --num-threads=1 new.v6p < /dev/null > solver.out 2>&1";
	// The result is checked together with the output file below, since a logged critical error
	// must fail the test even if the exit code is 0.
	const int rc = std::system(cmd.c_str());
	EXPECT_EQ(rc, 0) << TempDir::readFile(dir.m_path / "solver.out");
	EXPECT_EQ(TempDir::readFile(dir.m_path / "solver.out").find("Critical error"), std::string::npos);
}


// *** whole conversion against reviewed files ***

/*	The fixture uses every section. The expected project file and log were read through line by
	line against the fixture when they were made; with VALLORN_UPDATE_GOLDEN set the test writes
	them anew (to be reviewed again before they are committed).
*/
TEST(V5Conversion, fixtureOfEverySectionGivesTheReviewedProjectAndLog) {
	const fs::path data = fs::path(VALLORN_SOURCE_DIR) / "Vallorn6" / "tests" / "data" / "v5";
	TempDir dir;
	// The fixture is converted from a copy, so the project and the materials directory are created
	// in the temporary directory and not in the source tree.
	fs::copy_file(data / "AllSections.vpj", dir.m_path / "AllSections.vpj");
	VlrV5Converter c;
	const QString v5 = QString::fromStdString((dir.m_path / "AllSections.vpj").string());
	const QString target = QString::fromStdString((dir.m_path / "AllSections.v6p").string());
	ASSERT_TRUE(c.readFile(v5));
	c.setTarget(v5, target);
	ASSERT_TRUE(c.convertAndWrite(target, false)) << log(c);
	const std::string project = TempDir::readFile(dir.m_path / "AllSections.v6p");
	// one log line per line of the file
	std::string logLines = c.logHtml().toStdString();
	// A line break goes in behind each "<br>", four characters after its start. The next search
	// begins behind the inserted break, at pos + 5.
	for (std::size_t pos = logLines.find("<br>"); pos != std::string::npos; pos = logLines.find("<br>", pos + 5))
		logLines.insert(pos + 4, "\n");
	// The temporary directory may differ from run to run, so its path is replaced by a fixed mark
	// before the comparison. The search can start at the beginning each time, because the mark
	// does not contain the path.
	for (std::size_t pos = logLines.find(dir.m_path.string()); pos != std::string::npos; pos = logLines.find(dir.m_path.string()))
		logLines.replace(pos, dir.m_path.string().size(), "@DIR@");
	// The new files are written before the comparison reads them, so a run with this variable set
	// compares the output with itself and says nothing about its correctness.
	if (std::getenv("VALLORN_UPDATE_GOLDEN") != nullptr) {
		std::ofstream(data / "AllSections.v6p", std::ios::binary) << project;
		std::ofstream(data / "AllSections.log.html", std::ios::binary) << logLines;
	}
	EXPECT_EQ(project, TempDir::readFile(data / "AllSections.v6p"));
	EXPECT_EQ(logLines, TempDir::readFile(data / "AllSections.log.html"));
	EXPECT_TRUE(fs::exists(dir.m_path / "materials" / "Brick__old__&_co_100000.m6"));

	VALLORN::Project back;
	try {
		// Caught here so that a failure shows the converter's whole message stack instead of just
		// an unexpected exception.
		back.readXML(target.toStdString(), false);
	}
	catch (KOR::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	// The counts are taken from the project read back, so they show that the written file can be
	// loaded with its conditions, which the comparison of texts alone does not prove.
	EXPECT_EQ(back.conditions.interfaces.size(), 2u);
	EXPECT_EQ(back.conditions.boundaryConditions.size(), 4u);
	EXPECT_EQ(back.conditions.fieldConditions.size(), 1u);
	EXPECT_EQ(back.conditions.schedules.size(), 1u);
}
