/*	Imports of constructions from MURV and Wirtana project files: format detection, version
	numbers, the material mapping over a small database tree, the two readers on project files
	written here, the construction choice and the seed reaching the new-project wizard.
*/
#include <cmath>
#include <filesystem>
#include <limits>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <VallornTestName.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrMaterialDBTestEntry.h"
#include "VlrMaterialDBEntry.h"
#include "VlrMaterialIdMapper.h"
#include "VlrMurvProjectImporter.h"
#include "VlrNewProjectFlow.h"
#include "VlrNewProjectWizardDialog.h"
#include "VlrNewProjectWPGeometry.h"
#include "VlrNewProjectWPInfo.h"
#include "VlrNewProjectWPMaterials.h"
#include "VlrProjectHandler.h"
#include "VlrProjectImporters.h"
#include "VlrProjectTestSupport.h"
#include "VlrSettings.h"
#include "VlrWirtanaConstructionImport.h"
#include "VlrWirtanaConstructionSelectionDialog.h"
#include "VlrWirtanaProjectReader.h"

namespace {

namespace fs = std::filesystem;
using VallornTest::TempDir;

/*! A database material file of the given name. */
std::string materialText(const std::string & name) {
	// The name inside the file differs from the file name on purpose: the tests expect the mapper
	// to report this NAME without its "en:" mark, so "Brick_0123.m6" holding "en:Brick" comes back
	// as "Brick".
	return "V6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME = en:" + name + "\n  COLOUR = #c04020\n\n"
		   "[STORAGE_BASE_PARAMETERS]\n  RHO = 1800 kg/m3\n";
}

// Creates the parent folder first, because a path such as "db/Masonry/Brick_0123.m6" needs two
// levels that may not exist yet. An existing folder is left as it is, so repeated calls for one
// database are fine.
void writeMaterial(const TempDir & dir, const std::string & relativePath, const std::string & name) {
	fs::create_directories((dir.m_path / relativePath).parent_path());
	dir.writeFile(relativePath, materialText(name));
}

QString logText(const VlrImportLog & log) { return log.toText(); }

// Searches the log as one text, so a part may begin with the severity, as in "Warning: Multiple
// ...", and the check then covers the severity too. Letter case matters.
bool logHas(const VlrImportLog & log, const QString & part) { return log.toText().contains(part); }

/*! A built-in and a user database: Brick 123 (in a sub-folder), brick 5, Plaster 7 in both. */
struct Databases {
	// Each file stands for one rule of the id search. "Brick_0123" has leading zeros and means
	// 123, "brick_5.M6" has a capital extension, "Brick" has no id, "Brick_0" has the id that
	// counts as none, and "Broken_9" has a good name but unreadable content. Plaster 7 lies in
	// both trees under two names, so a test can tell which one was taken.
	Databases() {
		writeMaterial(m_dir, "db/Masonry/Brick_0123.m6", "Brick");
		writeMaterial(m_dir, "db/brick_5.M6", "Small brick");
		writeMaterial(m_dir, "db/Brick.m6", "No id");
		writeMaterial(m_dir, "db/Brick_0.m6", "Id zero");
		writeMaterial(m_dir, "db/Plaster_7.m6", "Lime plaster");
		m_dir.writeFile("db/Broken_9.m6", "not a material file\n");
		writeMaterial(m_dir, "user/Plaster_7.m6", "My plaster");
		writeMaterial(m_dir, "user/Board_8.m6", "Board");
	}
	QString db() const { return QString::fromStdString(m_dir.path("db")); }
	QString user() const { return QString::fromStdString(m_dir.path("user")); }
	// Open to the tests so that they can add files after a mapper has already searched the
	// folders, as is done with "New_42.m6".
	TempDir m_dir{ "vlr_import_db" };
};

} // namespace


// *** detection and versions ***

struct DetectionCase {
	// Becomes the suffix of the test name, so it may hold just letters, digits and underscores and
	// must differ between the cases.
	const char *	m_name;
	const char *	m_text;
	// If false, the test checks the error text and the empty log and returns; format, support flag
	// and version of the case are then not looked at.
	bool			m_detected;
	// Compared with the number of the detected format: 1 leads to the MURV importer, 2 to the
	// Wirtana reader, and 0 fills the place where nothing is detected.
	int				m_format;
	bool			m_supported;
	const char *	m_version;
	const char *	m_message;		///< part of the error text or of the support message
};

class DetectionTest : public ::testing::TestWithParam<DetectionCase> {};

// Detection and support are separate answers. A known root element gives true even if its version
// cannot be imported; the version then decides m_supported, and with it whether the registry hands
// out an importer.
TEST_P(DetectionTest, rootAndVersionDecideTheImporter) {
	const DetectionCase & k = GetParam();
	TempDir dir;
	const QString file = QString::fromStdString(dir.writeFile("p.xml", k.m_text));
	VlrProjectImporterRegistry registry;
	VlrImportFormatInfo info;
	VlrImportLog log;
	QString error;
	ASSERT_EQ(registry.detectImportFormat(file, info, log, error), k.m_detected) << error.toStdString();
	// A refused file must leave the log empty, its reason being in the error text alone. An empty
	// m_message is contained in any text, so the cases "empty" and "notXml" check no wording.
	if (!k.m_detected) {
		EXPECT_TRUE(error.contains(k.m_message)) << error.toStdString();
		EXPECT_TRUE(log.m_entries.empty());
		return;
	}
	EXPECT_EQ(info.m_format, k.m_format);
	EXPECT_EQ(info.m_supported, k.m_supported);
	EXPECT_EQ(info.m_versionText.toStdString(), k.m_version);
	EXPECT_TRUE(info.m_message.contains(k.m_message)) << info.m_message.toStdString();
	EXPECT_TRUE(logHas(log, "Detected import format")) << logText(log).toStdString();
	EXPECT_TRUE(logHas(log, info.m_message));
	// An importer is given exactly for a supported file of its own format. A "3.0" MURV file is
	// detected but gets a null pointer from both calls, so callers have to test the pointer.
	EXPECT_EQ(registry.murvImporterFor(info) != nullptr, k.m_supported && k.m_format == 1);
	EXPECT_EQ(registry.wirtanaReaderFor(info) != nullptr, k.m_supported && k.m_format == 2);
}

// MURV versions are matched as text: "2.00" is not supported although its parts equal those of
// "2.0". Wirtana versions are matched by range with both ends included, so "3.5.0" passes and
// "3.5.1" does not; the attribute may be written "version" or "Version" there. Root names must
// match in letter case.
INSTANTIATE_TEST_SUITE_P(Import, DetectionTest, ::testing::Values(
	DetectionCase{ "murv20", "<MurvProject version=\"2.0\"/>", true, 1, true, "2.0", "'MurvProject' version '2.0'" },
	DetectionCase{ "murv30", "<MurvProject version=\"3.0\"/>", true, 1, false, "3.0", "'MurvProject' version '3.0'" },
	DetectionCase{ "murvAsNumberIsNotEnough", "<MurvProject version=\"2.00\"/>", true, 1, false, "2.00", "version '2.00'" },
	DetectionCase{ "zindral", "<?xml version=\"1.0\"?>\n<ZindralProject version=\"1.0\"><x/></ZindralProject>", true, 1, true, "1.0",
				   "'ZindralProject'" },
	DetectionCase{ "wirtanaCapitalVersion", "<RoomModelProject Version=\"3.4.2\"/>", true, 2, true, "3.4.2",
				   "Detected project version is '3.4.2'." },
	DetectionCase{ "wirtanaUpperBoundIncluded", "<RoomModelProject version=\"3.5.0\"/>", true, 2, true, "3.5.0", "3.4 to 3.5" },
	DetectionCase{ "wirtanaTooNew", "<RoomModelProject version=\"3.5.1\"/>", true, 2, false, "3.5.1", "'3.5.1'" },
	DetectionCase{ "wirtanaWithoutVersion", "<RoomModelProject/>", true, 2, false, "", "Detected project version is ''." },
	DetectionCase{ "otherLetterCase", "<murvproject version=\"2.0\"/>", false, 0, false, "",
				   "Unsupported project root element 'murvproject'." },
	DetectionCase{ "empty", "", false, 0, false, "", "" },
	DetectionCase{ "notXml", "<<<", false, 0, false, "", "" }),
	[](const ::testing::TestParamInfo<DetectionCase> & i) { return std::string(i.param.m_name); });


TEST(Import, unreadableAndRootlessFilesAreNamed) {
	TempDir dir;
	VlrImportFormatInfo info;
	QString error;
	// This path is not written to, so opening it fails; the full path has to appear in the
	// message.
	const QString missing = QString::fromStdString(dir.path("missing.mv2p"));
	EXPECT_FALSE(readImportRoot(missing, info, error));
	EXPECT_EQ(error, "Cannot open source file '" + missing + "' for reading.");
	// a comment alone: the input ends without a start element
	const QString comment = QString::fromStdString(dir.writeFile("c.xml", "<?xml version=\"1.0\"?><!-- nothing -->"));
	EXPECT_FALSE(readImportRoot(comment, info, error));
	// Asks for some text without fixing the wording, unlike the message for the missing file
	// above.
	EXPECT_FALSE(error.isEmpty());
}


// The expected result for m_a against m_b is exactly -1, 0 or 1, since the test compares the value
// itself and not just its sign.
struct VersionCase {
	const char *	m_a;
	const char *	m_b;
	int				m_compare;
};

class VersionCompareTest : public ::testing::TestWithParam<VersionCase> {};

// Each pair is compared in both directions, and swapping the sides has to negate the result. An
// order that broke this could place a version on both sides of a range limit.
TEST_P(VersionCompareTest, partsAreComparedWithMissingPartsAsZero) {
	const VersionCase & k = GetParam();
	EXPECT_EQ(VlrVersionNumber::compare(VlrVersionNumber::fromString(k.m_a), VlrVersionNumber::fromString(k.m_b)), k.m_compare);
	EXPECT_EQ(VlrVersionNumber::compare(VlrVersionNumber::fromString(k.m_b), VlrVersionNumber::fromString(k.m_a)), -k.m_compare);
}

// Parts are compared as numbers, so 3.10 is above 3.9 because 10 > 9, where a text comparison
// would say the opposite. "v3.4-beta2" yields the parts 3, 4 and 2 and so equals 3.4.2. An empty
// text has no parts and equals 0.
INSTANTIATE_TEST_SUITE_P(Import, VersionCompareTest, ::testing::Values(
	VersionCase{ "2", "2.0.0", 0 }, VersionCase{ "3.4", "3.4.0", 0 }, VersionCase{ "3.10", "3.9", 1 },
	VersionCase{ "v3.4-beta2", "3.4.2", 0 }, VersionCase{ "1.2.3", "1.2.4", -1 }, VersionCase{ "", "0", 0 }),
	[](const ::testing::TestParamInfo<VersionCase> & i) {
		// Joins both texts, because a single version such as "3.4.2" does not tell the cases
		// apart.
		return VallornTest::testName(std::string(i.param.m_a) + "_vs_" + i.param.m_b);
	});

TEST(Import, versionTextsAndRanges) {
	// The text is kept without the surrounding blanks, and the parts are the runs of digits found
	// in it; letters and signs merely separate them.
	const VlrVersionNumber v = VlrVersionNumber::fromString("  2.0 ");
	EXPECT_EQ(v.m_text, "2.0");
	EXPECT_EQ(v.m_parts, (std::vector<std::uint32_t>{ 2, 0 }));
	EXPECT_EQ(VlrVersionNumber::fromString("v3.4-beta2").m_parts, (std::vector<std::uint32_t>{ 3, 4, 2 }));
	EXPECT_TRUE(VlrVersionNumber::fromString("beta").m_parts.empty());
	// 99999999999 does not fit into 32 bits. The part becomes 0 instead of being dropped or
	// wrapped round, so the number of parts stays two.
	EXPECT_EQ(VlrVersionNumber::fromString("1.99999999999").m_parts, (std::vector<std::uint32_t>{ 1, 0 }));
	const VlrVersionNumber lo = VlrVersionNumber::fromString("3.4"), hi = VlrVersionNumber::fromString("3.5");
	for (const char * in : { "3.4", "3.4.9", "3.5.0", "3.5" })
		EXPECT_TRUE(VlrVersionNumber::fromString(in).isInRange(lo, hi)) << in;
	// "" and "x" have no parts. They would compare as 0, which is below 3.4 as well, so a file
	// without a readable version falls outside the range.
	for (const char * out : { "3.5.1", "3.3.99", "", "x" })
		EXPECT_FALSE(VlrVersionNumber::fromString(out).isInRange(lo, hi)) << out;
	// An empty lower bound does not mean "no lower limit": 3.4 lies between 0 and 3.5, and still
	// the answer is false.
	EXPECT_FALSE(VlrVersionNumber::fromString("3.4").isInRange(VlrVersionNumber(), hi));
}


// *** material mapping ***

TEST(Import, mapperFindsDatabaseMaterialsByTheIdOfTheirFileName) {
	Databases d;
	// One mapper and one result object serve the whole first part of this test, so the searches
	// share a single reading of the folders and r is overwritten by each call.
	VlrMaterialIdMapper mapper(d.db(), d.user());
	VlrImportLog log;
	VlrMaterialIdMapper::Result r;
	// The id alone decides. The name passed along is the source's own, here "Ziegel" for a
	// material called "Brick", and it turns up in the log messages.
	ASSERT_TRUE(mapper.mapMaterial(123, "Ziegel", r, log)) << logText(log).toStdString();
	EXPECT_EQ(r.m_reference.m_name, "Brick");
	// The reference keeps a placeholder in front of the relative path, sub-folder included, in
	// place of the absolute folder of this run.
	EXPECT_EQ(r.m_reference.m_filePath.str(), "${Material Database}/Masonry/Brick_0123.m6");
	EXPECT_EQ(r.m_databaseLabel, "material database");
	ASSERT_TRUE(mapper.mapMaterial(5, "small", r, log));
	EXPECT_EQ(r.m_reference.m_name, "Small brick");		// any letter case of the extension
	// the built-in database wins, with a warning
	ASSERT_TRUE(mapper.mapMaterial(7, "plaster", r, log));
	EXPECT_EQ(r.m_reference.m_name, "Lime plaster");
	EXPECT_TRUE(logHas(log, "Warning: Multiple Vallorn materials with id 7 were found for 'plaster'. Using 'Lime plaster'."));
	ASSERT_TRUE(mapper.mapMaterial(8, "board", r, log));
	EXPECT_EQ(r.m_reference.m_filePath.str(), "${User Material Database}/Board_8.m6");
	EXPECT_EQ(r.m_databaseLabel, "user material database");
	// the file that is no material is passed over with one warning; names without id are ignored
	EXPECT_EQ(logText(log).count("Skipping unreadable material file"), 1);
	EXPECT_TRUE(logHas(log, "Broken_9.m6"));
	// Id 0 is reserved for "no valid id", so a file named with 0 must not become a candidate;
	// otherwise a source material without an id would be mapped to it.
	EXPECT_EQ(mapper.m_candidates.count(0), 0u);
	EXPECT_EQ(mapper.m_candidates.count(9), 0u);
	EXPECT_FALSE(logHas(log, "No id"));

	EXPECT_FALSE(mapper.mapMaterial(0, "Nameless", r, log));
	// r still held the board from the successful call before, so this shows that a failed call
	// resets the result. The message differs as well: id 0 counts as missing, id 42 as not found.
	EXPECT_FALSE(r.m_found);
	EXPECT_TRUE(logHas(log, "Error: Material 'Nameless' has no valid database id. Automatic mapping is not possible."));
	EXPECT_FALSE(mapper.mapMaterial(42, "Gone", r, log));
	EXPECT_TRUE(logHas(log, "Error: No Vallorn material with id 42 was found for source material 'Gone'."));

	// one search per mapper: a file added later is found by a new mapper only
	writeMaterial(d.m_dir, "user/New_42.m6", "New");
	// The candidates were collected by the earlier calls and are not read again, so 42 stays
	// unknown to this mapper although its file now exists.
	EXPECT_FALSE(mapper.mapMaterial(42, "Gone", r, log));
	VlrMaterialIdMapper fresh(d.db(), d.user());
	EXPECT_TRUE(fresh.mapMaterial(42, "Gone", r, log));
}


TEST(Import, mapperReportsAMissingButNotAnUnsetDirectory) {
	TempDir dir;
	VlrImportLog log;
	VlrMaterialIdMapper::Result r;
	// An empty path means that no directory is configured, which is a normal state and gives no
	// warning. A path that is set but does not exist is reported, as the second half shows.
	VlrMaterialIdMapper unset("", "");
	EXPECT_FALSE(unset.mapMaterial(1, "x", r, log));
	EXPECT_EQ(log.m_entries.size(), 1u);		// the error of the id alone
	VlrImportLog log2;
	const QString missing = QString::fromStdString(dir.path("nowhere"));
	VlrMaterialIdMapper mapper("", missing);
	EXPECT_FALSE(mapper.mapMaterial(1, "x", r, log2));
	EXPECT_TRUE(logHas(log2, "Warning: Configured user material database '" + missing + "' does not exist."));
}


// *** MURV ***

namespace {

// The thickness is passed as text so that the failure cases can write "thick", "inf" or nothing
// usable. The material is ready XML and may be empty or hold several elements.
std::string murvLayer(const std::string & d, const std::string & material) {
	return "<Layer d=\"" + d + "\">" + material + "</Layer>";
}

// The six numbers have to come back in the order rho, lambda, mu, w_80, w_sat, m_Aw as the
// similarity values of the seed. The texts go into the XML unescaped, so they must not contain
// markup characters.
std::string murvMaterial(const std::string & id, const std::string & name) {
	return "<Material materialId=\"" + id + "\" name=\"" + name + "\" productName=\"P-" + name +
		   "\" producer=\"Works\" rho=\"1800\" lambda=\"0.8\" mu=\"10\" w_80=\"4.5\" w_sat=\"180\" m_Aw=\"0.1\"/>";
}

// The default description decodes to "<b>&", a line break and "second line", which tests the
// escaping for the wizard. The Results block at the end carries a layer with the thickness "x": it
// would stop the import if layers outside InputData were read.
std::string murvFile(const std::string & inputData, const std::string & root = "MurvProject version=\"2.0\"",
					 const std::string & info = "<ProjectInformation><ProjectName>Old house</ProjectName>"
												"<Description>North wall &lt;b&gt;&amp;\nsecond line</Description></ProjectInformation>") {
	// The closing tag needs the element name without its attributes, so the root text is cut at
	// the first blank. Without a blank, find gives npos and the whole text is taken.
	const std::string rootName = root.substr(0, root.find(' '));
	return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">\n" + info + "\n<InputData>" + inputData +
		   "</InputData>\n<Results><Layer d=\"x\"/></Results>\n</" + rootName + ">\n";
}

// Writes the text to a file of its own and imports it in the constructor. The outcome is stored,
// not asserted, so the same helper serves successful and failing imports, and the tests read seed,
// log and error afterwards.
struct MurvImport {
	MurvImport(const Databases & d, const std::string & text) : m_mapper(d.db(), d.user()) {
		m_file = QString::fromStdString(m_dir.writeFile("wall.mv2p", text));
		m_ok = buildMurvWizardSeed(m_mapper, m_file, m_seed, m_log, m_error);
	}
	TempDir						m_dir{ "vlr_murv" };
	VlrMaterialIdMapper			m_mapper;
	QString						m_file;
	VlrNewProjectWizardSeed		m_seed;
	VlrImportLog				m_log;
	QString						m_error;
	bool						m_ok = false;
};

} // namespace


// The layers of both constructions are joined in file order, 2 + 2 = 4, while the materials are
// collected once per id in the order of their first use: 7, 123, 123, 7 gives the two entries 7
// and 123.
TEST(Murv, layersOfAllConstructionsBecomeAWallWithOneMaterialPerId) {
	Databases d;
	// The third layer has a material 9 before its 123. The single database file with id 9 is
	// unreadable, so taking the first material of a layer would make the whole import fail.
	MurvImport m(d, murvFile("<Construction>" + murvLayer("0.015", murvMaterial("7", "Plaster")) +
							 murvLayer("0.24", murvMaterial("123", "Ziegel")) + "</Construction><Other/><Construction>" +
							 murvLayer("0.24", "<Material materialId=\"9\"/>" + murvMaterial("123", "Ziegel")) +
							 murvLayer("0.015", murvMaterial("7", "Plaster")) + "</Construction>"));
	ASSERT_TRUE(m.m_ok) << m.m_error.toStdString() << logText(m.m_log).toStdString();
	const VlrNewProjectWizardSeed & s = m.m_seed;
	ASSERT_EQ(s.m_layers.size(), 4u);
	EXPECT_DOUBLE_EQ(s.m_layers[0].m_thickness, 0.015);
	EXPECT_EQ(s.m_layers[0].m_materialName, "Lime plaster");
	EXPECT_EQ(s.m_layers[1].m_materialName, "Brick");
	EXPECT_EQ(s.m_layers[2].m_materialName, "Brick");		// the last material of the layer counts
	EXPECT_EQ(s.m_layers[3].m_materialName, "Lime plaster");
	ASSERT_EQ(s.m_materials.size(), 2u);
	EXPECT_EQ(s.m_materials[0].m_sourceId, 7);
	EXPECT_EQ(s.m_materials[0].m_sourceName, "Plaster");
	EXPECT_EQ(s.m_materials[0].m_sourceProductName, "P-Plaster");
	EXPECT_EQ(s.m_materials[0].m_sourceProducer, "Works");
	EXPECT_EQ(s.m_materials[0].m_similarityValues, (std::array<double, 6>{{ 1800, 0.8, 10, 4.5, 180, 0.1 }}));
	EXPECT_EQ(s.m_materials[1].m_materialReference.m_filePath.str(), "${Material Database}/Masonry/Brick_0123.m6");
	EXPECT_EQ(s.m_geometryType, VlrNewProjectWPGeometry::GT_1DVertical);
	EXPECT_TRUE(s.m_hygrothermal);
	EXPECT_TRUE(s.m_noClimateData);
	EXPECT_TRUE(s.m_leftSideOutside);
	// the file's own text is shown literally in the wizard's rich text
	EXPECT_EQ(s.m_description, "Imported from MURV project 'wall.mv2p'.<br><br>North wall &lt;b&gt;&amp;<br>second line")
		<< s.m_description.toStdString();
	// The "Mapped" line is written once per material and not once per layer, hence 2 for four
	// layers.
	EXPECT_EQ(logText(m.m_log).count("Mapped MURV material"), 2);
	EXPECT_TRUE(logHas(m.m_log, "Info: Mapped MURV material 'Ziegel' (id 123) to Vallorn material 'Brick' from material database."));
	EXPECT_TRUE(logHas(m.m_log, "Read MURV project 'wall.mv2p' with 4 layers."));
	EXPECT_TRUE(logHas(m.m_log, "Prepared wizard seed for 4 imported construction layers."));
	// the mapper is asked for every layer: its warning for the material of two databases comes twice
	EXPECT_EQ(logText(m.m_log).count("Multiple Vallorn materials with id 7"), 2);
}


// With no project information the description is the import line alone, without trailing line
// breaks. The other root name changes nothing in the texts: the seed still speaks of a MURV
// project.
TEST(Murv, zindralFilesAreReadAlikeAndInformationIsOptional) {
	Databases d;
	MurvImport m(d, murvFile("<Construction>" + murvLayer("0.2", murvMaterial("5", "B")) + "</Construction>",
							 "ZindralProject version=\"1.0\"", ""));
	ASSERT_TRUE(m.m_ok) << m.m_error.toStdString();
	EXPECT_EQ(m.m_seed.m_description, "Imported from MURV project 'wall.mv2p'.");
	ASSERT_EQ(m.m_seed.m_layers.size(), 1u);
	EXPECT_EQ(m.m_seed.m_layers[0].m_materialName, "Small brick");
}


struct MurvFailure {
	const char *	m_name;
	// Held as std::string because the cases build their texts with the helpers above; the other
	// fields are plain literals.
	std::string		m_text;
	// The complete error text, compared for equality, with %FILE standing for the path of the
	// written file.
	const char *	m_error;
	const char *	m_log;			///< part of the log, or empty
};

class MurvFailureTest : public ::testing::TestWithParam<MurvFailure> {};

TEST_P(MurvFailureTest, stopsWithAClearReason) {
	const MurvFailure & k = GetParam();
	Databases d;
	MurvImport m(d, k.m_text);
	EXPECT_FALSE(m.m_ok);
	// The path lies in a temporary folder made for this run, so it can be filled in only after the
	// import has written its file.
	QString expected = QString(k.m_error).replace("%FILE", m.m_file);
	EXPECT_EQ(m.m_error.toStdString(), expected.toStdString());
	if (*k.m_log) {
		EXPECT_TRUE(logHas(m.m_log, k.m_log)) << logText(m.m_log).toStdString();
	}
}

// A valid input by itself, since material 5 is in the database. A case that uses it can fail just
// because of its root element or the cut, not because of its layers.
const std::string ONE_LAYER = "<Construction>" + murvLayer("0.2", murvMaterial("5", "B")) + "</Construction>";

INSTANTIATE_TEST_SUITE_P(Murv, MurvFailureTest, ::testing::Values(
	MurvFailure{ "zeroThickness", murvFile("<Construction>" + murvLayer("0", murvMaterial("5", "B")) + "</Construction>"),
				 "Invalid or missing layer thickness in MURV project.", "line 5" },
	MurvFailure{ "negativeThickness", murvFile("<Construction>" + murvLayer("-0.1", "") + "</Construction>"),
				 "Invalid or missing layer thickness in MURV project.", "wall.mv2p" },
	MurvFailure{ "textThickness", murvFile("<Construction>" + murvLayer("thick", "") + "</Construction>"),
				 "Invalid or missing layer thickness in MURV project.", "" },
	MurvFailure{ "infiniteThickness", murvFile("<Construction>" + murvLayer("inf", "") + "</Construction>"),
				 "Invalid or missing layer thickness in MURV project.", "" },
	MurvFailure{ "badMaterialId", murvFile("<Construction>" + murvLayer("0.1", murvMaterial("-3", "B")) + "</Construction>"),
				 "Invalid or missing material id in MURV project.", "" },
	MurvFailure{ "layerWithoutMaterial", murvFile("<Construction>" + murvLayer("0.1", "") + "</Construction>"),
				 "Material mapping failed for source material ''.",
				 "Error: Material '' has no valid database id. Automatic mapping is not possible." },
	MurvFailure{ "unknownMaterial", murvFile("<Construction>" + murvLayer("0.1", murvMaterial("77", "Clay")) + "</Construction>"),
				 "Material mapping failed for source material 'Clay'.", "No Vallorn material with id 77" },
	MurvFailure{ "noLayers", murvFile("<Construction/>"), "MURV project does not contain any construction layers.", "" },
	MurvFailure{ "capitalVersionOnly", murvFile(ONE_LAYER, "MurvProject Version=\"2.0\""),
				 "File '%FILE' is not a supported MURV 2 project file.", "" },
	MurvFailure{ "otherSchema", murvFile(ONE_LAYER, "MurvProject version=\"2.1\""),
				 "File '%FILE' is not a supported MURV 2 project file.", "" },
	MurvFailure{ "truncated", murvFile(ONE_LAYER).substr(0, 120), "Premature end of document.", "Error in '" }),
	[](const ::testing::TestParamInfo<MurvFailure> & i) { return std::string(i.param.m_name); });


// *** Wirtana ***

namespace {

// Takes the rooms first but writes the database first. Another test puts them the other way round
// to show that the order is free.
std::string wirtanaFile(const std::string & rooms, const std::string & database) {
	return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RoomModelProject version=\"3.4\">\n" + database + rooms +
		   "</RoomModelProject>\n";
}

// Gives four constructions in two rooms, which the reader joins into one list, so tests address
// them by the indices 0 to 3. Index 0 has everything, 1 has a type in small letters and the
// inclination 0, 2 has a fixed temperature, and 3 refers to the type 99 that the database does not
// have. The blanks and the capital in " True " have to be tolerated.
const std::string ROOMS =
	"<Room><ProjectInformation><ProjectName>School</ProjectName><Description>Class &amp; room</Description>"
	"</ProjectInformation><SimulationParameters><MoistureBalanceEnabled> True </MoistureBalanceEnabled></SimulationParameters>"
	"<Geometry><Constructions>"
	"<RoomConstruction><constructionId>1</constructionId><type>Outside</type><orientation>180</orientation>"
	"<AW>10</AW><AF>2.5</AF><windowId>4</windowId></RoomConstruction>"
	"<RoomConstruction><constructionId>2</constructionId><type>inside</type><inclination>0</inclination></RoomConstruction>"
	"</Constructions></Geometry></Room>"
	"<Room><Geometry><Constructions>"
	"<RoomConstruction><constructionId>3</constructionId><type>FixedTemperature</type></RoomConstruction>"
	"<RoomConstruction><constructionId>99</constructionId><type>Inside</type></RoomConstruction>"
	"</Constructions></Geometry></Room>";

// Built so that single entries test single rules: a water content of 150 to be scaled, a negative
// one, id 7 given twice, a type without a name and with a layer lacking "d", and a type whose
// layers are spread over two lists. The last list names material 55, which is not defined here.
const std::string DATABASE =
	"<EmbeddedDataBase><Materials>"
	"<Material id=\"123\" name=\"de:Ziegel|en:Brick\" productID=\"B-1\" producer=\"Works\" lambda=\"0.8\" rho=\"1800\""
	" cT=\"850\" mu=\"10\" w80=\"150\" wsat=\"-1\"/>"
	"<Material id=\"7\" name=\"Plaster\" w80=\"1\"/>"
	"<Material id=\"7\" name=\"fr:Enduit|de:Putz\" rho=\"1600\" w80=\"20\"/>"
	"</Materials><ConstructionTypes>"
	"<ConstructionType id=\"1\" name=\"Outer wall\"><Layers><Layer materialId=\"7\" d=\"0.015\"/>"
	"<Layer materialId=\"123\" d=\"0.24\"/><Layer materialId=\"7\" d=\"0.01\"/></Layers></ConstructionType>"
	"<ConstructionType id=\"2\" name=\"\"><Layers><Layer materialId=\"7\" d=\"0.1\"/><Layer materialId=\"7\" d=\"0.1\"/>"
	"<Layer materialId=\"123\"/></Layers></ConstructionType>"
	"<ConstructionType id=\"3\" name=\"Odd\"><Layers><Layer materialId=\"7\"/><Layer materialId=\"123\"/></Layers>"
	"<Layers><Layer materialId=\"55\" d=\"0.1\"/></Layers></ConstructionType>"
	"</ConstructionTypes></EmbeddedDataBase>";

/*! The project read from text (the database given before the rooms). */
VlrWirtanaProject readWirtana(const std::string & text, bool expectOk = true, QString * errorOut = nullptr) {
	// The folder is needed just for the call of the reader; what the tests use afterwards is the
	// returned project.
	TempDir dir;
	const QString file = QString::fromStdString(dir.writeFile("p.rmxml", text));
	VlrWirtanaProject p;
	VlrImportLog log;
	QString error;
	// EXPECT, not ASSERT, because the function returns a value. After an unexpected result the
	// test goes on with whatever p holds, so the tests check sizes before they index.
	EXPECT_EQ(readWirtanaProject(file, p, log, error), expectOk) << error.toStdString();
	if (errorOut)
		*errorOut = error;
	return p;
}

} // namespace


TEST(Wirtana, projectRoomsAndDatabaseAreRead) {
	const VlrWirtanaProject p = readWirtana(wirtanaFile(ROOMS, DATABASE));
	EXPECT_EQ(p.m_projectName, "School");
	EXPECT_EQ(p.m_description, "Class & room");
	EXPECT_TRUE(p.m_moistureBalanceEnabled);
	ASSERT_EQ(p.m_roomConstructions.size(), 4u);
	const VlrWirtanaRoomConstruction & rc = p.m_roomConstructions[0];
	EXPECT_EQ(rc.m_constructionTypeId, 1u);
	EXPECT_EQ(rc.m_windowId, 4u);
	EXPECT_EQ(rc.m_side, 0);
	EXPECT_DOUBLE_EQ(rc.m_orientation, 180);
	// 90 degrees is an upright wall. The default differs from 0, so a given inclination of 0, as
	// in the next construction, must not be mistaken for a missing one.
	EXPECT_DOUBLE_EQ(rc.m_inclination, 90);		// not given
	EXPECT_DOUBLE_EQ(rc.m_opaqueArea, 10);
	EXPECT_EQ(p.m_roomConstructions[1].m_side, 0);	// "inside" is not "Inside"
	EXPECT_DOUBLE_EQ(p.m_roomConstructions[1].m_inclination, 0);
	EXPECT_EQ(p.m_roomConstructions[2].m_side, 2);
	EXPECT_EQ(p.m_roomConstructions[3].m_side, 1);
	ASSERT_EQ(p.m_materials.size(), 2u);			// the later material 7 replaces the earlier
	const VlrWirtanaMaterial & brick = p.m_materials.at(123);
	EXPECT_EQ(brick.m_name, "Brick");
	EXPECT_EQ(brick.m_productId, "B-1");
	// The source value is divided by 1000: 150 becomes 0.15 here and 20 becomes 0.02 for material
	// 7.
	EXPECT_DOUBLE_EQ(brick.m_w80, 0.15);
	// The file says -1; negative values are read as 0.
	EXPECT_DOUBLE_EQ(brick.m_wsat, 0);
	EXPECT_DOUBLE_EQ(brick.m_cT, 850);
	// The name "fr:Enduit|de:Putz" has no English part, so the first language is taken.
	EXPECT_EQ(p.m_materials.at(7).m_name, "Enduit");
	EXPECT_DOUBLE_EQ(p.m_materials.at(7).m_rho, 1600);
	EXPECT_DOUBLE_EQ(p.m_materials.at(7).m_w80, 0.02);
	ASSERT_EQ(p.m_constructionTypes.size(), 3u);
	EXPECT_EQ(p.m_constructionTypes.at(1).m_thicknesses, (std::vector<double>{ 0.015, 0.24, 0.01 }));
	EXPECT_EQ(p.m_constructionTypes.at(1).m_materialIds, (std::vector<std::uint32_t>{ 7, 123, 7 }));
	EXPECT_DOUBLE_EQ(p.m_constructionTypes.at(2).m_thicknesses[2], 0);		// no "d"
	EXPECT_EQ(p.m_constructionTypes.at(3).m_materialIds.size(), 3u);		// both layer lists
	// the order of rooms and database does not matter
	const VlrWirtanaProject q = readWirtana("<RoomModelProject>" + ROOMS + DATABASE + "</RoomModelProject>");
	// This second text has no version attribute and is read all the same. The range of versions is
	// judged by the detection, which calls such a file unsupported.
	EXPECT_EQ(q.m_materials.size(), 2u);
	EXPECT_EQ(q.m_roomConstructions.size(), 4u);
}


TEST(Wirtana, readingFailuresAreNamed) {
	QString error;
	// The text is well-formed and has a database and a room, but no construction to choose from,
	// which is an error and not an empty success.
	readWirtana(wirtanaFile("<Room><Geometry/></Room>", DATABASE), false, &error);
	EXPECT_EQ(error, "Wirtana project does not contain any room constructions.");
	readWirtana("<MurvProject version=\"2.0\"/>", false, &error);
	EXPECT_TRUE(error.startsWith("File '") && error.endsWith("' is not a supported Wirtana project file.")) << error.toStdString();
	// 400 characters end inside the database, before any room. Here and for the wrong closing tag
	// below, the content read so far must not pass as a project; the second text even has all its
	// rooms complete.
	readWirtana(wirtanaFile(ROOMS, DATABASE).substr(0, 400), false, &error);
	EXPECT_FALSE(error.isEmpty());
	readWirtana("<RoomModelProject>" + ROOMS + "</Wrong>", false, &error);
	EXPECT_FALSE(error.isEmpty());
}


struct EnglishCase {
	const char *	m_text;
	const char *	m_picked;
};

class PickEnglishTest : public ::testing::TestWithParam<EnglishCase> {};

// Prefers the part marked "en", then the first marked part, and returns the trimmed text as a
// whole if it has no usable marks.
TEST_P(PickEnglishTest, englishElseFirstElseWhole) {
	EXPECT_EQ(pickEnglishText(GetParam().m_text).toStdString(), GetParam().m_picked);
}

// The language mark may have blanks and capitals, as in " EN : Brick ", and the picked text is
// trimmed. "de:|en:" gives an empty text, while "|de:|" comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Wirtana, PickEnglishTest, ::testing::Values(
	EnglishCase{ "de:Ziegel|en:Brick", "Brick" }, EnglishCase{ "de:Ziegel|fr:Brique", "Ziegel" },
	EnglishCase{ "  plain text ", "plain text" }, EnglishCase{ "de:Ziegel| EN : Brick ", "Brick" },
	EnglishCase{ "", "" }, EnglishCase{ "de:|en:", "" }, EnglishCase{ "|de:|", "|de:|" }),
	[](const ::testing::TestParamInfo<EnglishCase> & i) {
		// texts that differ only in their marks are told apart by their index
		return VallornTest::testName(i.param.m_text) + "_" + std::to_string(i.index);
	});


// The angle is in degrees; the expected type is 0 for an upright construction and 1 for a flat
// one.
struct InclinationCase {
	double	m_inclination;
	int		m_geometryType;
};

class InclinationTest : public ::testing::TestWithParam<InclinationCase> {};

// Floors and roofs are flat near 0 and 180 degrees, whichever the sign or turn: 30, 150 and 200
// are flat, 45 and 135 upright. The limit lies somewhere between 30 and 45 and is not fixed by
// these cases.
TEST_P(InclinationTest, flatSurfacesAreHorizontalConstructions) {
	EXPECT_EQ(geometryTypeForInclination(GetParam().m_inclination), GetParam().m_geometryType) << GetParam().m_inclination;
}

INSTANTIATE_TEST_SUITE_P(Wirtana, InclinationTest, ::testing::Values(
	InclinationCase{ 90, 0 }, InclinationCase{ 0, 1 }, InclinationCase{ 180, 1 }, InclinationCase{ -180, 1 },
	InclinationCase{ 30, 1 }, InclinationCase{ 150, 1 }, InclinationCase{ 45, 0 }, InclinationCase{ 135, 0 },
	InclinationCase{ -45, 0 }, InclinationCase{ 200, 1 }),
	[](const ::testing::TestParamInfo<InclinationCase> & i) {
		// A minus sign is not allowed in a test name, so -45 becomes "minus45deg" and stays apart
		// from 45. Fractions are cut off, so 30 and 30.5 would get the same name.
		const int deg = int(i.param.m_inclination);
		return (deg < 0 ? "minus" : "") + std::to_string(deg < 0 ? -deg : deg) + "deg";
	});


// Index 0 counts the room constructions, not the types. The construction leads to type 1, whose
// layers 7, 123, 7 give three layers but two materials, and its own inclination of 90 sets the
// geometry type.
TEST(Wirtana, chosenConstructionBecomesTheSeed) {
	Databases d;
	const VlrWirtanaProject p = readWirtana(wirtanaFile(ROOMS, DATABASE));
	VlrMaterialIdMapper mapper(d.db(), d.user());
	VlrNewProjectWizardSeed seed;
	VlrImportLog log;
	QString error;
	ASSERT_TRUE(importWirtanaConstruction(mapper, p, 0, seed, log, error)) << error.toStdString() << logText(log).toStdString();
	ASSERT_EQ(seed.m_layers.size(), 3u);
	EXPECT_EQ(seed.m_layers[0].m_materialName, "Lime plaster");
	EXPECT_EQ(seed.m_layers[1].m_materialName, "Brick");
	EXPECT_DOUBLE_EQ(seed.m_layers[1].m_thickness, 0.24);
	ASSERT_EQ(seed.m_materials.size(), 2u);
	EXPECT_EQ(seed.m_materials[0].m_sourceName, "Enduit");
	EXPECT_EQ(seed.m_materials[1].m_sourceProductName, "B-1");
	// Same order as for MURV. The fifth value is the negative wsat read as 0, and the sixth is 0
	// because the Wirtana material here has no value for it.
	EXPECT_EQ(seed.m_materials[1].m_similarityValues, (std::array<double, 6>{{ 1800, 0.8, 10, 0.15, 0, 0 }}));
	EXPECT_EQ(logText(log).count("Mapped Wirtana material"), 2);
	EXPECT_TRUE(logHas(log, "Info: Prepared wizard seed for Wirtana construction 'Outer wall' with 3 layers."));
	EXPECT_EQ(seed.m_geometryType, 0);
	EXPECT_EQ(seed.m_description, "School<br>Imported from Wirtana construction 'Outer wall'.<br>"
			  "Orientation: 180.0\u00b0, inclination: 90.0\u00b0, opaque area: 10.00 m\u00b2, window area: 2.50 m\u00b2.<br><br>Class &amp; room");

	// without name and description: two lines
	VlrWirtanaProject bare = p;
	// Works on a copy, because p is const and its name and description were needed for the seed
	// above.
	bare.m_projectName.clear();
	bare.m_description.clear();
	// The function separates its lines with '\n', where the seed above shows <br>. One break means
	// two lines: the empty name and description leave no blank lines behind.
	EXPECT_EQ(wirtanaSeedDescription(bare, bare.m_roomConstructions[0], bare.m_constructionTypes.at(1)).count('\n'), 1);
}


// The steps below repair one defect of type 3 after another, so each call gets past the check that
// stopped the one before and meets the next. Their order therefore matters.
TEST(Wirtana, unusableConstructionsAreRefused) {
	Databases d;
	VlrWirtanaProject p = readWirtana(wirtanaFile(ROOMS, DATABASE));
	// Captures p by reference, so the changes made between the calls take effect. Mapper, seed and
	// log are new for each call, and nothing carries over from an earlier failure.
	auto import = [&](int index) {
		VlrMaterialIdMapper mapper(d.db(), d.user());
		VlrNewProjectWizardSeed seed;
		VlrImportLog log;
		QString error;
		EXPECT_FALSE(importWirtanaConstruction(mapper, p, index, seed, log, error));
		return error.toStdString();
	};
	EXPECT_EQ(import(-1), "No Wirtana construction was selected for import.");
	// Four constructions have the indices 0 to 3, so 4 is the first one past the end; -1 is what
	// the selection dialog returns without a selection.
	EXPECT_EQ(import(4), "No Wirtana construction was selected for import.");
	// a layer without "d" reads as 0: the solver could not use it
	EXPECT_EQ(import(1), "Invalid layer thickness in Wirtana construction ''.");
	EXPECT_EQ(import(2), "Invalid layer thickness in Wirtana construction 'Odd'.");
	EXPECT_EQ(import(3), "Selected Wirtana construction references unknown construction type id 99.");
	// Three material ids now stand against two thicknesses. The two lists belong together by
	// index, so unequal lengths are refused before any layer is used.
	p.m_constructionTypes[3].m_thicknesses = { 0.1, 0.1 };
	EXPECT_EQ(import(2), "Selected Wirtana construction type 'Odd' does not contain a valid layer stack.");
	// With both lists empty the lengths agree again, so this needs a check of its own: a
	// construction without layers is no valid stack.
	p.m_constructionTypes[3].m_thicknesses.clear();
	p.m_constructionTypes[3].m_materialIds.clear();
	EXPECT_EQ(import(2), "Selected Wirtana construction type 'Odd' does not contain a valid layer stack.");
	p.m_constructionTypes[3].m_materialIds = { 7, 123, 55 };
	// NaN is neither below nor equal to 0, so a plain test for "d <= 0" would let it through. The
	// same layer has the unknown material 55, and the error names the thickness, which is thus
	// judged first.
	p.m_constructionTypes[3].m_thicknesses = { 0.1, 0.1, std::numeric_limits<double>::quiet_NaN() };
	EXPECT_EQ(import(2), "Invalid layer thickness in Wirtana construction 'Odd'.");
	p.m_constructionTypes[3].m_thicknesses = { 0.1, 0.1, 0.1 };
	EXPECT_EQ(import(2), "Construction 'Odd' references unknown Wirtana material id 55.");
	// The project now knows material 55, as operator[] creates the entry, but no database file
	// carries that id. The failure moves on from the lookup in the project to the mapper.
	p.m_materials[55].m_id = 55;
	p.m_materials[55].m_name = "Stone";
	EXPECT_EQ(import(2), "Material mapping failed for Wirtana material 'Stone'.");
}


// *** the selection dialog and the wizard (windows) ***

namespace {

// The fixture supplies the settings and the project handler that the wizard and the importer tests
// below work with.
class ImportWindowTest : public VlrProjectTest::HandlerFixture {};

} // namespace


TEST_F(ImportWindowTest, selectionDialogListsTheRoomConstructions) {
	const VlrWirtanaProject p = readWirtana(wirtanaFile(ROOMS, DATABASE));
	VlrWirtanaConstructionSelectionDialog dlg;
	QDialogButtonBox * box = dlg.findChild<QDialogButtonBox *>();
	ASSERT_NE(box, nullptr);
	// Without a project there is nothing to choose, so the dialog cannot be accepted yet.
	EXPECT_FALSE(box->button(QDialogButtonBox::Ok)->isEnabled());
	dlg.setProject(p);
	QTableWidget * t = dlg.findChild<QTableWidget *>();
	ASSERT_EQ(t->rowCount(), 4);
	EXPECT_EQ(t->item(0, 0)->text(), "Outer wall [1]");
	// Type 2 has an empty name, so its id is shown in a substitute text. The unknown type 99 is
	// listed too, although importing it would be refused.
	EXPECT_EQ(t->item(1, 0)->text(), "Construction 2");
	EXPECT_EQ(t->item(3, 0)->text(), "Unknown construction type (99)");
	EXPECT_EQ(t->item(0, 1)->text(), "Outside");
	EXPECT_EQ(t->item(2, 1)->text(), "Fixed temperature");
	EXPECT_EQ(t->item(3, 1)->text(), "Inside");
	// The area column is the sum of opaque and window area, 10 + 2.5.
	EXPECT_EQ(t->item(0, 2)->text(), "12.50 m\u00b2");
	EXPECT_EQ(t->item(0, 3)->text(), "180.0\u00b0");
	EXPECT_EQ(t->item(1, 4)->text(), "0.0\u00b0");
	// Row 0 has the window id 4 and a window area, row 1 has neither.
	EXPECT_EQ(t->item(0, 5)->text(), "yes");
	EXPECT_EQ(t->item(1, 5)->text(), "no");
	// the first row is chosen at once
	EXPECT_EQ(dlg.selectedConstruction(), 0);
	EXPECT_TRUE(box->button(QDialogButtonBox::Ok)->isEnabled());
	// The clicks below need the cell rectangles of a laid out table, so the dialog is shown first.
	dlg.show();
	VallornGuiTest::screenshot(&dlg, "Vallorn6_WirtanaConstructionSelection");
	// a click on another row chooses it; no selection disables OK
	QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualItemRect(t->item(2, 1)).center());
	EXPECT_EQ(dlg.selectedConstruction(), 2);
	// Clearing the selection must reset the index to -1 as well. An old index kept here would let
	// the import run for a row that is no longer marked.
	t->clearSelection();
	EXPECT_EQ(dlg.selectedConstruction(), -1);
	EXPECT_FALSE(box->button(QDialogButtonBox::Ok)->isEnabled());
	// a double click accepts with its row
	const QPoint cell = t->visualItemRect(t->item(1, 3)).center();
	// Qt's item views report a double click just for the cell that was pressed before, so a single
	// click on the same cell comes first.
	QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
	QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
	EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
	// The choice can still be read after the dialog has closed, which is when a caller asks for
	// it.
	EXPECT_EQ(dlg.selectedConstruction(), 1);
}


// Takes a seed from the reader through the real wizard: materials of the built-in and of the user
// database must be matched, and the layers must arrive on the geometry page with thickness and
// name.
TEST_F(ImportWindowTest, murvSeedOpensTheWizardWithItsDescriptionMaterialsAndLayers) {
	Databases d;
	MurvImport m(d, murvFile("<Construction>" + murvLayer("0.015", murvMaterial("7", "Plaster")) +
							 murvLayer("0.24", murvMaterial("123", "Ziegel")) + murvLayer("0.1", murvMaterial("8", "Board")) +
							 "</Construction>"));
	ASSERT_TRUE(m.m_ok) << m.m_error.toStdString();
	// the program's list of the database, as its reader makes it
	m_settings->m_directories[VlrSettings::DT_MaterialDB] = d.db();
	m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = d.user();
	// The wizard matches against these lists and not against the folders, so they have to hold the
	// ids and files to which the mapper led the seed: 7 and 123 here, 8 in the user list.
	m_settings->m_materialDB = { dbTestEntry(7, d.db() + "/Plaster_7.m6", true),
								 dbTestEntry(123, d.db() + "/Masonry/Brick_0123.m6", true) };
	m_settings->m_userMaterialDB = { dbTestEntry(8, d.user() + "/Board_8.m6", true) };
	// The checks sit in a callback. Without this flag the test would pass if no wizard had opened
	// at all.
	bool seen = false;
	// The wizard is modal, so newProjectFromSeed returns only after it has been closed; the checks
	// run while it is open.
	VlrProjectTest::runWithModals([&]() { VlrNewProjectFlow::newProjectFromSeed(nullptr, m.m_seed); }, { [&](QWidget * w) {
		VlrNewProjectWizardDialog * dlg = qobject_cast<VlrNewProjectWizardDialog *>(w);
		ASSERT_NE(dlg, nullptr);
		seen = true;
		EXPECT_TRUE(dlg->m_pageInfo->descriptionHtml().contains("North wall &lt;b&gt;&amp;"));
		// the pages as the user meets them
		auto goTo = [dlg](QWizardPage * page) {
			// Goes forward page by page with at most 10 steps. If a page blocks the Next button,
			// the loop ends and the helper returns false instead of running on without end.
			for (int i = 0; i < 10 && dlg->currentPage() != page; ++i)
				dlg->next();
			return dlg->currentPage() == page;
		};
		EXPECT_TRUE(goTo(dlg->m_pageInfo));
		VallornGuiTest::screenshot(dlg, "Vallorn6_NewProjectWizard_FromMurv_Info");
		EXPECT_TRUE(goTo(dlg->m_pageMaterials));
		VallornGuiTest::screenshot(dlg, "Vallorn6_NewProjectWizard_FromMurv_Materials");
		QTableWidget * table = dlg->m_pageMaterials->findChild<QTableWidget *>("tableWidgetMaterials");
		ASSERT_NE(table, nullptr);
		for (int row = 0; row < 3; ++row)
			EXPECT_EQ(table->item(row, 2)->text(), "Matched by id") << row;
		// With the three materials matched by id the page is complete, so the user can go on
		// without assigning anything by hand.
		EXPECT_TRUE(dlg->button(QWizard::NextButton)->isEnabled());
		EXPECT_TRUE(goTo(dlg->m_pageGeometry));
		VallornGuiTest::screenshot(dlg, "Vallorn6_NewProjectWizard_FromMurv_Layers");
		const std::vector<VALLORN::MaterialReference> & mats = dlg->m_pageMaterials->materialReferences();
		ASSERT_EQ(mats.size(), 3u);
		EXPECT_EQ(mats[1].m_name, "Brick");
		const std::vector<VlrNewProjectWPGeometry::Layer> & layers = dlg->m_pageGeometry->layers();
		ASSERT_EQ(layers.size(), 3u);
		EXPECT_DOUBLE_EQ(layers[2].m_thickness, 0.1);
		EXPECT_EQ(layers[2].m_materialName, "Board");
		// Closes the wizard, which lets the call above return. Cancelling must not leave a project
		// behind, as the last check confirms.
		dlg->reject();
	} });
	EXPECT_TRUE(seen);
	EXPECT_FALSE(handler().isValid());
}


TEST_F(ImportWindowTest, murvImporterSearchesTheDatabasesAfreshForEachImport) {
	Databases d;
	m_settings->m_directories[VlrSettings::DT_MaterialDB] = d.db();
	m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = d.user();
	TempDir dir;
	const QString file = QString::fromStdString(dir.writeFile("new.mv2p",
		murvFile("<Construction>" + murvLayer("0.1", murvMaterial("42", "New board")) + "</Construction>")));
	// One importer object serves both imports below. If it kept the candidates of the first
	// search, as a single mapper does, the second import would fail too.
	VlrMurvProjectImporter_v2_3_2_4 importer;
	{
		// The inner block keeps seed, log and error of the failed import apart from those of the
		// second one.
		VlrNewProjectWizardSeed seed;
		VlrImportLog log;
		QString error;
		EXPECT_FALSE(importer.importProject(file, seed, log, error));
		EXPECT_EQ(error, "Material mapping failed for source material 'New board'.");
		// The line naming the importer comes first in the log, even if the import fails
		// afterwards.
		EXPECT_EQ(log.m_entries.front().m_text, "Using MURV importer (program range 2.3-2.4, schema 2.0).");
	}
	// a material added to the user database since is found by the next import
	writeMaterial(d.m_dir, "user/NewBoard_42.m6", "New board");
	VlrNewProjectWizardSeed seed;
	VlrImportLog log;
	QString error;
	ASSERT_TRUE(importer.importProject(file, seed, log, error)) << error.toStdString();
	// The mapped file lies in the user database, so it can come only from the file added after the
	// first import.
	EXPECT_EQ(seed.m_materials.at(0).m_materialReference.m_filePath.str(), "${User Material Database}/NewBoard_42.m6");
}
