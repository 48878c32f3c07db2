/*	The project file writer: round trips of whole projects in both forms, the document frame
	and the sections ProjectInfo, DirectoryPlaceholders and Materials, and the failure of a save.
*/
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <VallornTestData.h>
#include <VallornTestSupport.h>

#include "ProjectCompare.h"
#include "XMLTestHelpers.h"
#include "VALLORN_Project.h"

using VallornTest::CapturingMessageHandler;
using VallornTest::TempDir;
using VallornTest::WrittenXml;
using VallornTest::expectKORException;
using VallornTest::separatorText;

namespace fs = std::filesystem;

namespace {

/*! Directory of the fixtures of the project-model tests. */
fs::path fixtureDir() {
	return fs::path(VallornTest::testDataDir()) / "project";
}

/*! Every fixture project of the project-model tests and every shipped example project. */
std::vector<std::string> roundTripProjects() {
	// The fixture directory is searched without subdirectories, the examples with them. Files with
	// another extension are passed over. Both directories must exist, because the iterators throw
	// otherwise.
	std::vector<std::string> files;
	for (const fs::directory_entry & e : fs::directory_iterator(fixtureDir()))
		if (e.path().extension() == ".v6p")
			files.push_back(e.path().string());
	for (const fs::directory_entry & e : fs::recursive_directory_iterator(VALLORN_EXAMPLES_DIR))
		if (e.path().extension() == ".v6p")
			files.push_back(e.path().string());
	// The order in which a directory is listed is not specified. Sorting makes the order of the
	// test cases the same on each run.
	std::sort(files.begin(), files.end());
	return files;
}

// One project file in one of the two forms. The flag is handed to both calls of writeXML.
struct RoundTripCase {
	std::string	file;
	bool		complete;
};

// GoogleTest accepts only letters, digits and underscores in a case name, and each name must be
// unique: "wall-1.v6p" in the complete form becomes "wall_1_complete". The directory is not part
// of the name, so two project files must not share a stem, nor differ only in characters that are
// replaced.
std::string caseName(const ::testing::TestParamInfo<RoundTripCase> & info) {
	std::string name = fs::path(info.param.file).stem().string() + (info.param.complete ? "_complete" : "_compact");
	for (char & c : name)
		if (!std::isalnum(static_cast<unsigned char>(c)))
			c = '_';
	return name;
}

std::vector<RoundTripCase> roundTripCases() {
	std::vector<RoundTripCase> cases;
	for (const std::string & f : roundTripProjects()) {
		cases.push_back({ f, false });
		cases.push_back({ f, true });
	}
	return cases;
}

// Needs no set-up of its own and only gives the test its parameter type.
class ProjectRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

} // namespace


// Writing, reading and writing again gives the same bytes, and the project read from the
// written file equals the one that was written.
TEST_P(ProjectRoundTrip, writeReadWriteIsStable) {
	const RoundTripCase & c = GetParam();
	CapturingMessageHandler rec;
	TempDir dir;
	VALLORN::Project original;
	original.readXML(c.file, false);

	const std::string first = dir.path("first.v6p");
	original.writeXML(first, c.complete);
	VALLORN::Project reread;
	reread.readXML(first, false);
	const std::string second = dir.path("second.v6p");
	// Has to use the same form as the first file, since the two forms of a project differ in their
	// bytes.
	reread.writeXML(second, c.complete);

	const std::string text = TempDir::readFile(first);
	EXPECT_EQ(text, TempDir::readFile(second));
	// Position 0 means that the file starts with the declaration and the root element. Only the
	// first 200 characters are printed on failure, as a whole project would be too long.
	EXPECT_EQ(text.find("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VallornProject "), 0u) << text.substr(0, 200);
	// Equal bytes alone are not enough: something lost in the first write is missing in both
	// files, and they would still agree. This comparison with the project in memory finds it.
	VallornTest::expectSameProject(original, reread);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ProjectRoundTrip, ::testing::ValuesIn(roundTripCases()), caseName);


// An empty project gives the declaration and an empty root, in both forms.
TEST(ProjectWriter, emptyProjectIsTheBareFrame) {
	TempDir dir;
	for (bool complete : { false, true }) {
		const std::string file = dir.path(complete ? "complete.v6p" : "compact.v6p");
		VALLORN::Project().writeXML(file, complete);
		EXPECT_EQ(TempDir::readFile(file), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
										   "<VallornProject xmlns=\"urn:vallorn:project:6\" fileVersion=\"6.1\" />\n");
		// The bare frame must be readable as well, and the version comes back from the attribute
		// of the root element.
		VALLORN::Project p;
		p.readXML(file, false);
		EXPECT_EQ(p.fileVersion, "6.1");
	}
}


// The section is written as soon as one field is set, and then with its basic child elements, the
// empty ones included. Time stamps appear as attributes only when they are set. Each step uses a
// new WrittenXml, so that its text holds one section only.
TEST(ProjectWriter, projectInfo) {
	VALLORN::Project p;
	WrittenXml nothing;
	p.writeProjectInfoXML(nothing.root());
	EXPECT_EQ(nothing.text(), "");

	// a name alone is kept (without comment and time stamps)
	p.projectInfo[VALLORN::Project::PI_ProjectName] = "Wall";
	WrittenXml name;
	p.writeProjectInfoXML(name.root());
	EXPECT_EQ(name.text(), "<ProjectInfo><Comment /><ProjectName>Wall</ProjectName>"
						   "<ConstructionID /><UserName /><Company /><Description /><Location /></ProjectInfo>" + separatorText());

	p.projectInfo[VALLORN::Project::PI_created] = "01.01.2025 10:00:00";
	WrittenXml created;
	p.writeProjectInfoXML(created.root());
	EXPECT_EQ(created.text(), "<ProjectInfo created=\"01.01.2025 10:00:00\"><Comment /><ProjectName>Wall</ProjectName>"
							  "<ConstructionID /><UserName /><Company /><Description /><Location /></ProjectInfo>" + separatorText());

	p.projectInfo[VALLORN::Project::PI_lastEdited] = "02.01.2025";
	// Naming a base project adds both variant elements, the description too although it is empty.
	// Neither of them is in the texts above.
	p.projectInfo[VALLORN::Project::PI_VariantBaseProject] = "base.v6p";
	WrittenXml variant;
	p.writeProjectInfoXML(variant.root());
	// The elements between these two parts were already compared in full above, so only the start
	// and the end are looked at.
	EXPECT_NE(variant.text().find("<ProjectInfo created=\"01.01.2025 10:00:00\" lastEdited=\"02.01.2025\">"), std::string::npos);
	EXPECT_NE(variant.text().find("<Location /><VariantBaseProject>base.v6p</VariantBaseProject><VariantDescription /></ProjectInfo>"),
			  std::string::npos) << variant.text();
}


// Collecting and writing differ: the collection returns each placeholder that a path uses, the
// writer then leaves out the implicit directories. "Unused" is defined but appears in neither.
TEST(ProjectWriter, placeholdersOfTheUsedFilesOnly) {
	VALLORN::Project p;
	p.placeholders["Material Database"] = KOR::Path("/db/materials");
	p.placeholders["Unused"] = KOR::Path("/elsewhere");
	p.placeholders["Project Directory"] = KOR::Path("/p");
	VALLORN::MaterialReference m;
	m.m_name = "Brick";
	m.m_filePath = KOR::Path("${Material Database}/brick.m6");
	// The vector stores a copy, so m can be changed and added again for the next path.
	p.materials.m_materialReferences.push_back(m);
	m.m_filePath = KOR::Path("${Project Directory}/local.m6");
	p.materials.m_materialReferences.push_back(m);
	m.m_filePath = KOR::Path("/absolute/board.m6");
	p.materials.m_materialReferences.push_back(m);
	EXPECT_EQ(p.collectUsedPlaceholders(), (std::set<std::string>{ "Material Database", "Project Directory" }));
	WrittenXml x;
	p.writeDirectoryPlaceholdersXML(x.root());
	EXPECT_EQ(x.text(), "<!--DirectoryPlaceholders section defines strings to be substituted with directories-->"
						"<DirectoryPlaceholders><Placeholder name=\"Material Database\">/db/materials</Placeholder>"
						"</DirectoryPlaceholders>" + separatorText());

	// climate files, the location climate and the salt and pollutant databases count as well
	VALLORN::Project q;
	// No placeholder is defined in q. The collection looks only at the paths in use and returns
	// the names regardless.
	VALLORN::ClimateCond cc;
	cc.m_filename = KOR::Path("${Climate A}/t.ccd");
	q.conditions.climateConditions.push_back(cc);
	q.init.climateDataFilePath = KOR::Path("${Climate B}/site.epw");
	q.init.modelSettingsSalt.m_saltDatabase = KOR::Path("${Salts}/s.db");
	q.init.modelSettingsVOC.m_vocDatabase = KOR::Path("${VOC}/v.db");
	q.init.modelSettingsVOC.m_vocID = "x";
	EXPECT_EQ(q.collectUsedPlaceholders(), (std::set<std::string>{ "Climate A", "Climate B", "Salts", "VOC" }));

	// only the implicit directories in use: no section at all
	VALLORN::Project r;
	m.m_filePath = KOR::Path("${Install Directory}/default.m6");
	r.materials.m_materialReferences.push_back(m);
	WrittenXml none;
	r.writeDirectoryPlaceholdersXML(none.root());
	EXPECT_EQ(none.text(), "");
}


TEST(ProjectWriter, undefinedPlaceholderGivesWarning) {
	// Must exist before the section is written, as the warning is given during that call.
	CapturingMessageHandler rec;
	VALLORN::Project p;
	VALLORN::MaterialReference m;
	m.m_filePath = KOR::Path("${Nowhere}/brick.m6");
	p.materials.m_materialReferences.push_back(m);
	WrittenXml x;
	p.writeDirectoryPlaceholdersXML(x.root());
	// The name is not an implicit directory, so the section is still written, but without an entry
	// because there is no path for it. This differs from the case of implicit directories only,
	// which gives no section.
	EXPECT_EQ(x.text(), "<!--DirectoryPlaceholders section defines strings to be substituted with directories-->"
						"<DirectoryPlaceholders />" + separatorText());
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Placeholder 'Nowhere' is being used in one or more referenced files, "
										  "but not defined within the placeholder section"), 1u);
}


// An empty list writes nothing, whereas a list whose entries are all skipped still gives the
// comment and an empty element.
TEST(ProjectWriter, materialReferences) {
	VALLORN::Materials mats;
	WrittenXml empty;
	mats.writeXML(empty.root(), true);
	EXPECT_EQ(empty.text(), "");

	// No file path is set, which is why the writer passes over this reference.
	VALLORN::MaterialReference noFile;
	noFile.m_name = "NoFile";
	mats.m_materialReferences.push_back(noFile);
	WrittenXml onlySkipped;
	mats.writeXML(onlySkipped.root(), false);
	EXPECT_EQ(onlySkipped.text(), "<!--List of all materials used in this construction--><Materials />" + separatorText());

	VALLORN::MaterialReference plain;
	plain.m_name = "Plain";
	plain.m_filePath = KOR::Path("${Material Database}/plain.m6");
	// Starts as a copy of plain, so the file in the expected text is plain.m6 here too.
	VALLORN::MaterialReference coloured = plain;
	coloured.m_name = "Glass";
	// The alpha value stands first in the text, and the digits are written in lower case:
	// "#00ff8000". A colour with alpha 0 still counts as set and must not be dropped.
	coloured.m_color = KOR::Color(0x00FF8000u);	// fully transparent
	coloured.m_hatchCode = -2;
	// The compact form leaves out colour and hatch code for a reference where neither was set, and
	// the complete form writes their defaults. Values that were set are written in the compact
	// form too.
	const struct { const VALLORN::MaterialReference * ref; bool complete; const char * text; } cases[] = {
		{ &plain, false, "<MaterialReference name=\"Plain\">${Material Database}/plain.m6</MaterialReference>" },
		{ &plain, true, "<MaterialReference name=\"Plain\" color=\"#01010101\" hatchCode=\"0\">${Material Database}/plain.m6</MaterialReference>" },
		{ &coloured, false, "<MaterialReference name=\"Glass\" color=\"#00ff8000\" hatchCode=\"-2\">${Material Database}/plain.m6</MaterialReference>" },
	};
	for (const auto & c : cases) {
		WrittenXml x;
		c.ref->writeXML(x.root(), c.complete);
		EXPECT_EQ(x.text(), c.text);
	}
}


// A failed save throws (so that a save with backup or the discretiser cannot report success)
// and leaves no file behind.
TEST(ProjectWriter, failedWriteThrows) {
	TempDir dir;
	VALLORN::Project p;
	// The parent directories do not exist, and the writer is expected to fail instead of creating
	// them.
	const std::string file = dir.path("missing/dir/p.v6p");
	expectKORException([&] { p.writeXML(file, false); }, "Error writing project file '" + file + "'", "[Project::writeXML]");
	EXPECT_FALSE(fs::exists(file));
	// a directory in place of the file
	expectKORException([&] { p.writeXML(dir.m_path.string(), true); },
					   "Error writing project file '" + dir.m_path.string() + "'", "[Project::writeXML]");
}


// An enumeration value without keyword stops the writer before anything reaches the file.
TEST(ProjectWriter, valueWithoutKeywordWritesNoFile) {
	TempDir dir;
	VALLORN::Project p;
	VALLORN::Assignment a;	// type and location undefined
	p.assignments.m_assignments.push_back(a);
	const std::string file = dir.path("p.v6p");
	const KOR::Exception ex = expectKORException([&] { p.writeXML(file, false); },
												 "Error writing project file '" + file + "'", "[Project::writeXML]");
	// The exception itself carries only the general text with the file name. The cause, the value
	// without keyword, has to be looked up in its message stack.
	EXPECT_TRUE(VallornTest::stackHas(ex, "Cannot determine keyword for enumeration type 'Assignment::type_t' and index '6'."));
	EXPECT_FALSE(fs::exists(file));
}


// Texts with markup characters, line breaks, tabs and non-ASCII letters come back unchanged.
TEST(ProjectWriter, textsComeBackUnchanged) {
	CapturingMessageHandler rec;
	TempDir dir;
	VALLORN::Project p;
	// Covers what can get lost in XML: characters that need escaping, white space that a parser
	// may condense, and letters of more than one byte in UTF-8.
	const std::string comment = "Line 1 & <2>\nLine \"3\"\t'4' Grüße, 25 °C";
	p.projectInfo[VALLORN::Project::PI_Comment] = comment;
	VALLORN::MaterialReference m;
	// The name is written as an attribute, where quotes need escaping too. The comment above is
	// the content of an element, so the two take different ways through writer and parser.
	m.m_name = "Brick \"old\" & <new>";
	m.m_filePath = KOR::Path("/data/ä ö/brick_1.m6");
	p.materials.m_materialReferences.push_back(m);
	const std::string file = dir.path("texts.v6p");
	p.writeXML(file, false);
	VALLORN::Project back;
	back.readXML(file, false);
	EXPECT_EQ(back.projectInfo[VALLORN::Project::PI_Comment], comment);
	// Fatal, because the next lines read element 0.
	ASSERT_EQ(back.materials.m_materialReferences.size(), 1u);
	EXPECT_EQ(back.materials.m_materialReferences[0].m_name, m.m_name);
	EXPECT_EQ(back.materials.m_materialReferences[0].m_filePath.str(), m.m_filePath.str());
}
