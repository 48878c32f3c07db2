/*	The parts of the co-simulation library that need no model: resource locations, the
	model description text, the unit's guid and the libraries a unit carries.
*/
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include "VALLORN_FMI_FileURI.h"
#include "VALLORN_FMI_ModelDescription.h"
#include "VALLORN_FMI_UnitGuid.h"
#include "VALLORN_FMI_UnitLibraries.h"

#include <KOR_Exception.h>

namespace {

// One row of the URI table: the location handed to pathFromFileURI() and the local path expected
// back.
struct URICase {
	// Becomes the suffix of the generated test's name, so it has to be unique in the table and
	// made of letters, digits and underscores, as GoogleTest demands.
	const char *	name;
	const char *	location;
	const char *	path;
};

const URICase URI_CASES[] = {
	{ "ThreeSlashes",			"file:///home/u/res",					"/home/u/res" },
	{ "TrailingSlash",			"file:///home/u/res/",					"/home/u/res" },
	{ "LocalHost",				"file://localhost/home/u/res",			"/home/u/res" },
	{ "LocalHostUpperCase",		"FILE://LOCALHOST/home/u/res",			"/home/u/res" },
	{ "ShortForm",				"file:/home/u/res",						"/home/u/res" },
	{ "EncodedBlank",			"file:///home/u/my%20unit/resources",	"/home/u/my unit/resources" },
	{ "EncodedPercentAndUTF8",	"file:///d/100%25/%C3%A4",				"/d/100%/\xC3\xA4" },
	{ "DriveLetter",			"file:///C:/dir/resources",				"C:/dir/resources" },
	{ "PlainPathUnchanged",		"/home/u/my%20unit",					"/home/u/my%20unit" },
	{ "SurroundingBlanks",		"  file:///home/u/res \n",				"/home/u/res" },
};

class ResourceLocation : public ::testing::TestWithParam<URICase> {};

} // namespace

TEST_P(ResourceLocation, GivesTheLocalPath) {
	EXPECT_EQ(VALLORN_FMI::pathFromFileURI(GetParam().location).str(), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(FileURI, ResourceLocation, ::testing::ValuesIn(URI_CASES),
						 [](const ::testing::TestParamInfo<URICase> & info) { return std::string(info.param.name); });


// Each bad location has to fail with its exact message and with pathFromFileURI as the origin, so
// a change of wording in the library must be repeated here.
TEST(FileURI, BadLocationsAreErrors) {
	const char * const FUNC_ID = "[VALLORN_FMI::pathFromFileURI]";
	// Two slashes are followed by a host, so "server" is not the first folder of the path. An
	// empty host or "localhost" is accepted in the table above.
	VallornTest::expectKORException([] { VALLORN_FMI::pathFromFileURI("file://server/share/res"); },
		"Resource location 'file://server/share/res' names the host 'server': only local files can be read.", FUNC_ID);
	// The escape is cut off after one digit; a decoder that reads two characters without checking
	// the length would run past the end.
	VallornTest::expectKORException([] { VALLORN_FMI::pathFromFileURI("file:///a%2"); },
		"Invalid percent-encoding in resource location 'file:///a%2'.", FUNC_ID);
	VallornTest::expectKORException([] { VALLORN_FMI::pathFromFileURI("file:///a%zz/b"); },
		"Invalid percent-encoding in resource location 'file:///a%zz/b'.", FUNC_ID);
	// "%00" is well-formed hex but decodes to a null character, which would end the path early in
	// any C call: "/a" instead of "/a", null, "b".
	VallornTest::expectKORException([] { VALLORN_FMI::pathFromFileURI("file:///a%00b"); },
		"Invalid percent-encoding in resource location 'file:///a%00b'.", FUNC_ID);
	// Surrounding blanks are stripped, as the SurroundingBlanks case shows, so a lone blank leaves
	// nothing and counts as empty.
	VallornTest::expectKORException([] { VALLORN_FMI::pathFromFileURI(" "); }, "Empty resource location.", FUNC_ID);
}


// Builds a description from one input and one output and searches the XML text for exact
// fragments, so attribute spelling, line breaks and indentation are part of what is checked.
TEST(ModelDescription, NamesAndUnitsAreEscapedAndDeclared) {
	std::vector<VALLORN_FMI::Variable> vars(2);
	vars[0].valueReference = 101;
	vars[0].kind = VALLORN_FMI::Variable::Input;
	// Holds all five characters that XML has predefined entities for; the ampersand must be
	// replaced once only, or "&lt;" would come out as "&amp;lt;".
	vars[0].name = "ClimateCond.T<&>\"'";
	vars[0].unit = "C";
	// 0.1 has no exact binary form; with 17 significant digits it is written 0.10000000000000001,
	// which reads back as the same double.
	vars[0].start = 0.1;
	vars[1].valueReference = 102;
	vars[1].kind = VALLORN_FMI::Variable::InterfaceOutput;
	// The percent signs must arrive unchanged: text that fills %1 and %2 placeholders would damage
	// such a name.
	vars[1].name = "%1-%2-PipeCollectorT0";
	vars[1].unit = "C";
	VALLORN_FMI::ModelDescriptionInfo info;
	info.modelName = "A & B";
	const std::string xml = VALLORN_FMI::modelDescriptionXML(info, vars);
	EXPECT_NE(xml.find("modelName=\"A &amp; B\""), std::string::npos) << xml;
	EXPECT_NE(xml.find("name=\"ClimateCond.T&lt;&amp;&gt;&quot;&apos;\""), std::string::npos) << xml;
	EXPECT_NE(xml.find("name=\"%1-%2-PipeCollectorT0\""), std::string::npos) << xml;
	// the start value reads back exactly, the unit is declared once
	EXPECT_NE(xml.find("start=\"0.10000000000000001\""), std::string::npos) << xml;
	// First and last occurrence being the same means at most one declaration, although both
	// variables use the unit. Two failed searches would compare equal as well, hence the next
	// check that there is one at all.
	EXPECT_EQ(xml.find("<Unit name=\"C\"/>"), xml.rfind("<Unit name=\"C\"/>"));
	EXPECT_NE(xml.find("<Unit name=\"C\"/>"), std::string::npos);
	// the output is index 3 (after the result root and the input)
	EXPECT_NE(xml.find("<Outputs>\n      <Unknown index=\"3\"/>\n    </Outputs>"), std::string::npos) << xml;
	// no stop time when none is known
	EXPECT_EQ(xml.find("stopTime"), std::string::npos);
}


// *** The unit's guid ***

TEST(UnitGuid, NameBasedGuidIsTheStandardVersion3Uuid) {
	// the DNS namespace and name of the published example of name-based MD5 UUIDs
	EXPECT_EQ(VALLORN_FMI::nameBasedGuid("6ba7b810-9dad-11d1-80b4-00c04fd430c8", "python.org"),
			  "{6fa459ea-ee8a-3ca4-894e-db77e160355e}");
	// Braces around the namespace make no difference to the result.
	EXPECT_EQ(VALLORN_FMI::nameBasedGuid("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}", "python.org"),
			  "{6fa459ea-ee8a-3ca4-894e-db77e160355e}");
}


namespace {

const char * const DESCRIPTION = "<fmiModelDescription guid=\"\"/>\n";

/*! A unit's resources: a project and a material file in a subfolder. */
void writeResources(const VallornTest::TempDir & dir) {
	// Creates both levels, resources and materials, in one call.
	std::filesystem::create_directories(dir.m_path / "resources/materials");
	dir.writeFile("resources/Project.v6p", "<VallornProject/>\n");
	// The BytesMovedBetweenFiles case repeats this text and that of the project file; change them
	// together, or that case no longer keeps the joined bytes the same.
	dir.writeFile("resources/materials/Brick.m6", "density 1800\n");
}

// One change to a unit and whether its guid must survive it. A change may act on the files in the
// directory, on the returned description text, or on both.
struct GuidChangeCase {
	const char *	name;
	/*! Changes the unit; the model description passed to unitGuid() comes back. */
	std::function<std::string(const VallornTest::TempDir &)>	change;
	/*! The guid stays the same. */
	bool			same;
};

const GuidChangeCase GUID_CHANGE_CASES[] = {
	{ "NothingChanged", [](const VallornTest::TempDir &) { return std::string(DESCRIPTION); }, true },
	{ "OldGuidFileIgnored", [](const VallornTest::TempDir & d) {
		// guid.txt is where the unit's guid itself is stored, so counting it as content would make
		// the guid depend on its own earlier value.
		d.writeFile("resources/guid.txt", "{00000000-0000-0000-0000-000000000000}\n"); return std::string(DESCRIPTION); }, true },
	{ "ModelDescription", [](const VallornTest::TempDir &) { return std::string(DESCRIPTION) + " "; }, false },
	{ "MaterialFileContent", [](const VallornTest::TempDir & d) {
		d.writeFile("resources/materials/Brick.m6", "density 1801\n"); return std::string(DESCRIPTION); }, false },
	{ "MaterialFileRenamed", [](const VallornTest::TempDir & d) {
		// The content stays as it was and only the name differs, so file names have to enter the
		// digest.
		std::filesystem::rename(d.m_path / "resources/materials/Brick.m6", d.m_path / "resources/materials/Brick2.m6");
		return std::string(DESCRIPTION); }, false },
	{ "FileAdded", [](const VallornTest::TempDir & d) {
		// An empty file adds no bytes of content; its presence alone must alter the guid.
		d.writeFile("resources/climate.ccd", ""); return std::string(DESCRIPTION); }, false },
	// the bytes of one file moved to the next must not feed the digest the same bytes
	{ "BytesMovedBetweenFiles", [](const VallornTest::TempDir & d) {
		// Joined together, the two files hold the same bytes before and after: the density line
		// merely moves from the end of the second file to the end of the first. A digest of plain
		// concatenated contents would not notice, so the boundary between files must count.
		d.writeFile("resources/Project.v6p", "<VallornProject/>\ndensity 1800\n");
		d.writeFile("resources/materials/Brick.m6", ""); return std::string(DESCRIPTION); }, false },
};

class GuidChange : public ::testing::TestWithParam<GuidChangeCase> {};

} // namespace

// Takes the guid before and after the change on the same directory. Comparing the equality with
// the expected flag covers both directions: content changes must show, and the others must not.
TEST_P(GuidChange, GivesAnotherGuidExactlyWhenTheContentChanges) {
	VallornTest::TempDir dir("vallorn_guid");
	writeResources(dir);
	const std::string resources = dir.path("resources");
	// Has to be computed before change() runs, since that call rewrites the files in place.
	const std::string before = VALLORN_FMI::unitGuid(DESCRIPTION, resources);
	const std::string description = GetParam().change(dir);
	const std::string after = VALLORN_FMI::unitGuid(description, resources);
	EXPECT_EQ(before == after, GetParam().same) << before << " " << after;
}

// ValuesIn() copies the table while static objects are being initialised, so the table, whose
// std::function members are built at run time, must stand above this in the same source file.
INSTANTIATE_TEST_SUITE_P(UnitGuid, GuidChange, ::testing::ValuesIn(GUID_CHANGE_CASES),
						 [](const ::testing::TestParamInfo<GuidChangeCase> & info) { return std::string(info.param.name); });


// writeUnitDescription() returns the guid it computed; the test finds the same one in resources
// and in modelDescription.xml, then writes again to show that its own earlier output does not
// alter the result.
TEST(UnitGuid, WrittenIntoTheModelDescriptionAndTheResources) {
	VallornTest::TempDir dir("vallorn_guid");
	writeResources(dir);
	VALLORN_FMI::ModelDescriptionInfo info;
	info.modelName = "Wall";
	// A preset guid must not be taken over: this text has 9 characters, and the returned guid is
	// required to have 38.
	info.guid = "{ignored}";
	const std::string guid = VALLORN_FMI::writeUnitDescription(info, std::vector<VALLORN_FMI::Variable>(), dir.m_path.string());
	// 32 hex digits, 4 hyphens and 2 braces make 38.
	EXPECT_EQ(guid.size(), 38u);
	EXPECT_EQ(VALLORN_FMI::readUnitGuid(dir.path("resources")), guid);
	const std::string xml = VallornTest::TempDir::readFile(dir.m_path / "modelDescription.xml");
	EXPECT_NE(xml.find("guid=\"" + guid + "\""), std::string::npos) << xml;
	// written again with the same content: the same guid
	EXPECT_EQ(VALLORN_FMI::writeUnitDescription(info, std::vector<VALLORN_FMI::Variable>(), dir.m_path.string()), guid);
	info.modelName = "Wall2";
	EXPECT_NE(VALLORN_FMI::writeUnitDescription(info, std::vector<VALLORN_FMI::Variable>(), dir.m_path.string()), guid);
}


// Runs through a missing file and several malformed ones; each must raise an exception that names
// the file and has readUnitGuid as the last entry of its message stack.
TEST(UnitGuid, UnreadableGuidFilesAreNamed) {
	VallornTest::TempDir dir("vallorn_guid");
	const std::string file = dir.path("guid.txt");
	// The null entry stands for a missing file and must come first, because the later entries
	// leave guid.txt behind. After it come an empty file, a last group of 11 digits instead of 12,
	// a guid without braces, and one with the non-hex letter g.
	for (const char * content : { static_cast<const char *>(nullptr), "", "{5c0e9a47-3b1d-4f62-9e8a-7d21c4b6f01}\n",
								  "5c0e9a47-3b1d-4f62-9e8a-7d21c4b6f013\n", "{5c0e9a47-3b1d-4f62-9e8a-7d21c4b6f0g3}" }) {
		SCOPED_TRACE(content == nullptr ? "missing" : content);
		if (content != nullptr)
			dir.writeFile("guid.txt", content);
		try {
			VALLORN_FMI::readUnitGuid(dir.m_path.string());
			ADD_FAILURE() << "no exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_NE(ex.msgStack().find("'" + file + "'"), std::string::npos) << ex.msgStack();
			EXPECT_EQ(ex.messageStack().back().m_where, "[VALLORN_FMI::readUnitGuid]");
		}
	}
	// a line end of either kind is no part of the guid
	dir.writeFile("guid.txt", "{5c0e9a47-3b1d-4f62-9e8a-7d21c4b6f013}\r\n");
	EXPECT_EQ(VALLORN_FMI::readUnitGuid(dir.m_path.string()), "{5c0e9a47-3b1d-4f62-9e8a-7d21c4b6f013}");
}


// --- the libraries a unit carries ---------------------------------------------------------------

/*! The NEEDED entries and the run path as binutils' readelf shows them. */
VALLORN_FMI::DynamicSection readelf(const std::string & file) {
	// Returned empty when the command cannot be started or prints nothing usable; the caller
	// asserts that the list is not empty, so a missing readelf fails the test instead of comparing
	// nothing with nothing.
	VALLORN_FMI::DynamicSection d;
	FILE * p = ::popen(("readelf -d '" + file + "'").c_str(), "r");
	if (p == nullptr)
		return d;
	char line[4096];
	while (std::fgets(line, sizeof(line), p) != nullptr) {
		const std::string l(line);
		// The value stands between the first "[" and the last "]": a line ending in "Shared
		// library: [libm.so.6]" gives "libm.so.6". Lines without both brackets, such as headings,
		// are skipped.
		const std::string::size_type open = l.find('['), close = l.rfind(']');
		if (open == std::string::npos || close == std::string::npos)
			continue;
		const std::string value = l.substr(open + 1, close - open - 1);
		if (l.find("(NEEDED)") != std::string::npos)
			d.needed.push_back(value);
		else if (l.find("(RUNPATH)") != std::string::npos || l.find("(RPATH)") != std::string::npos)
			d.runPath = value;
	}
	::pclose(p);
	return d;
}


// Uses readelf as an independent reference for dynamicSection(). The lists are compared as they
// stand, so the order of the needed libraries counts as well.
TEST(UnitLibraries, DynamicSectionsReadAsReadelfShowsThem) {
	const std::filesystem::path folder = std::filesystem::path(VALLORN_FMI_LIBRARY).parent_path();
	// the library, a copy beside it, a system library without a run path, a program
	for (const std::string & file : { std::string(VALLORN_FMI_LIBRARY), (folder / "libklu.so.1").string(),
									  (folder / "libfoundation.so.6").string(), std::string(VALLORN_SYSTEM_LIBRARY),
									  std::string(VALLORN_PACKER_EXE) }) {
		SCOPED_TRACE(file);
		const VALLORN_FMI::DynamicSection expected = readelf(file);
		ASSERT_FALSE(expected.needed.empty());
		const VALLORN_FMI::DynamicSection d = VALLORN_FMI::dynamicSection(file);
		EXPECT_EQ(d.needed, expected.needed);
		EXPECT_EQ(d.runPath, expected.runPath);
	}
}


// Checks the list of libraries to carry along: no duplicates, the expected direct and indirect
// ones present, and none from the C or C++ runtime.
TEST(UnitLibraries, LibraryNeedsItsFolderAndTheRuntimeOnly) {
	const std::vector<std::string> files = VALLORN_FMI::bundledLibraryFiles(VALLORN_FMI_LIBRARY);
	const std::set<std::string> names(files.begin(), files.end());
	EXPECT_EQ(names.size(), files.size()) << "a library listed twice";
	// the package's own, those it links and those these link (libamd through libklu through the KLU solver)
	for (const char * n : { "libfoundation.so.6", "libresultfiles.so.6", "libsundials_cvode.so.6", "libtinyxml.so.2.6.2",
							"libgomp.so.1", "libklu.so.1", "libamd.so.2", "libsuitesparseconfig.so.5" })
		EXPECT_EQ(names.count(n), 1u) << n;
	const std::filesystem::path folder = std::filesystem::path(VALLORN_FMI_LIBRARY).parent_path();
	for (const std::string & n : files) {
		SCOPED_TRACE(n);
		EXPECT_FALSE(VALLORN_FMI::isRuntimeLibrary(n));
		// every one beside the library, finding the others there
		EXPECT_EQ(VALLORN_FMI::dynamicSection((folder / n).string()).runPath, "$ORIGIN");
	}
	EXPECT_EQ(VALLORN_FMI::dynamicSection(VALLORN_FMI_LIBRARY).runPath, "$ORIGIN");
}


TEST(UnitLibraries, RuntimeIsTheCAndCxxRuntimeAlone) {
	// The whole name before ".so" has to match, and what follows must be nothing or a dot:
	// "libc.so" counts, but "libm.so6" lacks the dot and "libc" lacks the ending. A comparison of
	// beginnings would wrongly take "librtmp.so.1" for librt.
	const struct { const char * name; bool runtime; } CASES[] = {
		{ "libc.so.6", true }, { "libm.so.6", true }, { "libmvec.so.1", true }, { "libstdc++.so.6", true },
		{ "libgcc_s.so.1", true }, { "libpthread.so.0", true }, { "libdl.so.2", true }, { "librt.so.1", true },
		{ "ld-linux-x86-64.so.2", true }, { "libc.so", true },
		// names that begin like a runtime library
		{ "libcrypt.so.1", false }, { "libmagic.so.1", false }, { "librtmp.so.1", false }, { "libcolamd.so.2", false },
		{ "libdl-extra.so.2", false }, { "libm.so6", false }, { "libgomp.so.1", false }, { "libc", false } };
	for (const auto & c : CASES)
		EXPECT_EQ(VALLORN_FMI::isRuntimeLibrary(c.name), c.runtime) << c.name;
}


TEST(UnitLibraries, WhatTheFolderLacksOrCannotReadIsNamed) {
	VallornTest::TempDir dir("vallorn_unitlibs");
	// the library alone: the first library it needs beyond the runtime is missing
	const std::string alone = dir.path("VallornSolverFMI.so");
	// Copied into an otherwise empty folder, so that none of its companions is found beside it.
	std::filesystem::copy_file(VALLORN_FMI_LIBRARY, alone);
	// The expected message names this entry, which holds only if it is not a runtime library; the
	// assertion below stops the test when the link order no longer gives that.
	const std::string first = VALLORN_FMI::dynamicSection(VALLORN_FMI_LIBRARY).needed.front();
	ASSERT_FALSE(VALLORN_FMI::isRuntimeLibrary(first));
	// a text file, a cut file and a missing file in place of a library
	const std::string text = dir.writeFile("text.so", "not a library\n");
	// 100 bytes keep the 64-byte ELF header whole but leave 36 more, too few for even one 56-byte
	// program header. The file thus begins like a library and must be rejected by its length, not
	// by its first bytes.
	const std::string cut = dir.writeFile("cut.so", VallornTest::TempDir::readFile(VALLORN_FMI_LIBRARY).substr(0, 100));
	const struct { std::string file; std::string message; } CASES[] = {
		{ alone, "needs the library '" + first + "', which is not beside '" + alone + "'" },
		{ text, "'" + text + "' is not a 64-bit shared library" },
		{ cut, "'" + cut + "' is not a 64-bit shared library" },
		{ dir.path("missing.so"), "Cannot read the shared library '" + dir.path("missing.so") + "'" } };
	for (const auto & c : CASES) {
		SCOPED_TRACE(c.file);
		try {
			VALLORN_FMI::bundledLibraryFiles(c.file);
			ADD_FAILURE() << "no exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_NE(ex.msgStack().find(c.message), std::string::npos) << ex.msgStack();
		}
	}
}
