/*	Tests of the material file writer: every material file of the package survives
	writing and reading unchanged, the file name rule, the line layout, the
	sections left out, and the errors.
*/
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <sys/resource.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Time.h>
#include <KOR_Unit.h>

#include <MM_Material.h>
#include <MM_MaterialFileName.h>

#include "VallornTestSupport.h"

namespace {

using MM::Material;
using MM::MaterialIdentification;

// Compares the points exactly, without tolerance, so the writer must put out enough digits for
// each double to be read back unchanged.
void expectSplinesEqual(const KOR::LinearSpline & a, const KOR::LinearSpline & b, const std::string & what) {
	EXPECT_EQ(a.x(), b.x()) << what;
	EXPECT_EQ(a.y(), b.y()) << what;
}

// An empty name marks a parameter that isn't set; its value is left out of the comparison, while
// name and unit must still agree. Values may differ by the few last-place steps that
// EXPECT_DOUBLE_EQ allows.
void expectParametersEqual(const KOR::Parameter * a, const KOR::Parameter * b, int n, const std::string & what) {
	for (int i = 0; i < n; ++i) {
		EXPECT_EQ(a[i].m_name, b[i].m_name) << what << " " << i;
		EXPECT_EQ(a[i].m_ioUnit.name(), b[i].m_ioUnit.name()) << what << " " << i;
		if (!a[i].m_name.empty()) {
			EXPECT_DOUBLE_EQ(a[i].m_value, b[i].m_value) << what << " " << a[i].m_name;
		}
	}
}

// Compares which models are present, not their contents. With equal sizes, finding each key of a
// in b is enough to show that b has no further ones. The ASSERT leaves only this helper on
// failure, so the caller goes on with its other comparisons.
void expectModelsEqual(const MM::MaterialFunctionBase & a, const MM::MaterialFunctionBase & b, const std::string & what) {
	ASSERT_EQ(a.m_modelData.size(), b.m_modelData.size()) << what;
	for (const auto & m : a.m_modelData)
		EXPECT_EQ(b.m_modelData.count(m.first), 1u) << what << " model " << m.first;
}

/*! Everything the material file holds, compared member by member. */
void expectMaterialsEqual(const Material & a, const Material & b) {
	const MaterialIdentification & ia = a.m_identification;
	const MaterialIdentification & ib = b.m_identification;
	EXPECT_EQ(ia.m_name, ib.m_name);
	EXPECT_EQ(ia.m_producer, ib.m_producer);
	EXPECT_EQ(ia.m_productID, ib.m_productID);
	EXPECT_EQ(ia.m_investigator, ib.m_investigator);
	EXPECT_EQ(ia.m_laboratory, ib.m_laboratory);
	EXPECT_EQ(ia.m_date, ib.m_date);
	EXPECT_EQ(ia.m_samplingDate, ib.m_samplingDate);
	EXPECT_EQ(ia.m_productionDate, ib.m_productionDate);
	EXPECT_EQ(ia.m_sampleID, ib.m_sampleID);
	EXPECT_EQ(ia.m_samplingMethod, ib.m_samplingMethod);
	EXPECT_EQ(ia.m_country, ib.m_country);
	EXPECT_EQ(ia.m_color, ib.m_color);
	EXPECT_EQ(ia.m_flags, ib.m_flags);
	EXPECT_EQ(ia.m_useInstead, ib.m_useInstead);
	EXPECT_EQ(ia.m_copyright, ib.m_copyright);
	EXPECT_EQ(ia.m_category.m_first, ib.m_category.m_first);
	EXPECT_EQ(ia.m_category.m_second, ib.m_category.m_second);
	EXPECT_EQ(ia.m_category.m_third, ib.m_category.m_third);
	EXPECT_EQ(ia.m_comments, ib.m_comments);
	EXPECT_EQ(ia.m_dataSets, ib.m_dataSets);
	EXPECT_EQ(ia.m_uDirection, ib.m_uDirection);
	EXPECT_EQ(ia.m_vDirection, ib.m_vDirection);
	EXPECT_EQ(ia.m_wDirection, ib.m_wDirection);
	EXPECT_EQ(ia.m_signatureSource, ib.m_signatureSource);
	EXPECT_EQ(ia.m_qualityFlags, ib.m_qualityFlags);
	EXPECT_EQ(ia.m_dataSheetSource, ib.m_dataSheetSource);
	EXPECT_EQ(ia.m_hatching, ib.m_hatching);
	EXPECT_EQ(ia.m_aquisitionID, ib.m_aquisitionID);
	EXPECT_EQ(ia.m_frostDamageCheck, ib.m_frostDamageCheck);
	EXPECT_EQ(ia.m_displayName, ib.m_displayName);
	EXPECT_EQ(ia.m_shortProductDescription, ib.m_shortProductDescription);
	EXPECT_EQ(ia.m_samplingContext, ib.m_samplingContext);
	EXPECT_EQ(ia.m_testedVariant, ib.m_testedVariant);
	EXPECT_EQ(ia.m_samplePreparation, ib.m_samplePreparation);
	EXPECT_EQ(ia.m_sampleCondition, ib.m_sampleCondition);
	EXPECT_EQ(ia.m_performedTests, ib.m_performedTests);
	EXPECT_EQ(ia.m_testReportID, ib.m_testReportID);
	EXPECT_EQ(ia.m_useNotes, ib.m_useNotes);
	EXPECT_EQ(ia.m_updates, ib.m_updates);
	EXPECT_EQ(ia.m_image, ib.m_image);
	EXPECT_EQ(ia.m_simulationInputNotes, ib.m_simulationInputNotes);
	EXPECT_EQ(ia.m_manufacturerNotes, ib.m_manufacturerNotes);

	// a material that was never read (3) is written with its U direction only
	auto directions = [](const Material & m) { return m.m_directions == 3 ? 0 : m.m_directions; };
	// Since 3 counts as 0 on both sides, a material built in code matches its copy read from a
	// file; the values 1 and 2 must agree as they are.
	EXPECT_EQ(directions(a), directions(b));
	expectParametersEqual(a.m_paraStorage, b.m_paraStorage, Material::NUM_MP_STORAGE, "storage");
	expectParametersEqual(a.m_paraTransport, b.m_paraTransport, Material::NUM_MP_TRANSPORT, "transport");
	expectParametersEqual(a.m_paraMechanical, b.m_paraMechanical, Material::NUM_MP_MECHANICAL, "mechanical");

	for (int i = 0; i < MM::ThermalStorage::NUM_F; ++i)
		expectSplinesEqual(a.m_thermalStorage.m_functions[i], b.m_thermalStorage.m_functions[i], "thermal storage");
	for (int i = 0; i < MM::MoistureStorage::NUM_F; ++i)
		expectSplinesEqual(a.m_moistureStorage.m_functions[i], b.m_moistureStorage.m_functions[i], "moisture storage");
	expectModelsEqual(a.m_moistureStorage, b.m_moistureStorage, "moisture storage");
	// All three directions are compared whatever m_directions says, so V or W data that the writer
	// leaves out for an isotropic material shows up here as a difference.
	for (int d = 0; d < 3; ++d) {
		for (int i = 0; i < MM::MoistureTransport::NUM_F; ++i)
			expectSplinesEqual(a.m_moistureTransport[d].m_functions[i], b.m_moistureTransport[d].m_functions[i], "moisture transport");
		for (int i = 0; i < MM::ThermalTransport::NUM_F; ++i)
			expectSplinesEqual(a.m_thermalTransport[d].m_functions[i], b.m_thermalTransport[d].m_functions[i], "heat transport");
		for (int i = 0; i < MM::AirTransport::NUM_F; ++i)
			expectSplinesEqual(a.m_airTransport[d].m_functions[i], b.m_airTransport[d].m_functions[i], "air transport");
		expectModelsEqual(a.m_moistureTransport[d], b.m_moistureTransport[d], "moisture transport");
		expectModelsEqual(a.m_thermalTransport[d], b.m_thermalTransport[d], "heat transport");
		expectModelsEqual(a.m_airTransport[d], b.m_airTransport[d], "air transport");
	}
	for (int i = 0; i < MM::VaporContactResistanceModel::NUM_F; ++i)
		expectSplinesEqual(a.m_vaporContactResistance.m_functions[i], b.m_vaporContactResistance.m_functions[i], "contact resistance");
}

std::string sourcePath(const std::string & rel) {
	return std::string(VALLORN_SOURCE_DIR) + "/" + rel;
}

/*! Every material file of the package (test data, examples, validation cases). */
std::vector<std::string> materialFixtures() {
	// The paths are returned relative to the source directory, which keeps the test names made
	// from them independent of where the package lies. Build folders are skipped, so that copies
	// of material files made there aren't tested as well.
	std::vector<std::string> files;
	for (const char * dir : { "externals", "data", "validation" }) {
		for (const auto & e : std::filesystem::recursive_directory_iterator(sourcePath(dir))) {
			const std::string p = e.path().string();
			if (e.is_regular_file() && e.path().extension() == ".m6" && p.find("/build") == std::string::npos)
				files.push_back(std::filesystem::relative(e.path(), VALLORN_SOURCE_DIR).string());
		}
	}
	// Directory iteration has no defined order; sorting gives the tests the same order on each
	// machine.
	std::sort(files.begin(), files.end());
	return files;
}

std::string readText(const std::string & fname) {
	return VallornTest::TempDir::readFile(fname);
}

// The parameter is the path of a material file relative to the source directory, as
// materialFixtures() returns it.
class MaterialFixtureRoundTrip : public ::testing::TestWithParam<std::string> {};

// Goes through two generations: the file is read, written and read back for a comparison of
// members, then the result is written once more for a comparison of text. The first catches data
// lost on the way, the second a layout that changes from one writing to the next.
TEST_P(MaterialFixtureRoundTrip, WriteAndReadGivesTheSameMaterial) {
	VallornTest::TempDir dir("mm_writer");
	Material original;
	original.read(KOR::Path(sourcePath(GetParam())));
	const std::string name = std::filesystem::path(GetParam()).filename().string();

	// A copy is written because write() changes its object: it fills in an empty date and stores
	// the new file name. The original stays as it was read and remains the yardstick.
	Material written = original;
	written.write(KOR::Path(dir.path(name)), false, false);
	Material back;
	back.read(KOR::Path(dir.path(name)));
	// an empty date is set on writing; everything else comes back as read
	if (original.m_identification.m_date.empty())
		original.m_identification.m_date = written.m_identification.m_date;
	expectMaterialsEqual(original, back);

	// writing what was read back gives the same file
	std::filesystem::create_directory(dir.path("again"));
	// The subfolder lets the second file have the same name without overwriting the first, which
	// is still needed for the comparison.
	back.write(KOR::Path(dir.path("again/" + name)), false, false);
	EXPECT_EQ(readText(dir.path(name)), readText(dir.path("again/" + name)));
}

// GoogleTest accepts only letters, digits and underscores in the name of a parameterised test, so
// "data/a-b.m6" becomes "data_a_b_m6". The names must also be unique: two paths that differ only
// in such replaced characters would collide. The cast is needed because std::isalnum is undefined
// for negative char values.
std::string fixtureName(const ::testing::TestParamInfo<std::string> & info) {
	std::string n = info.param;
	for (char & c : n)
		if (!std::isalnum(static_cast<unsigned char>(c)))
			c = '_';
	return n;
}

// The directories are searched when the tests are registered, before the first one runs. A
// material file added below them is tested without any change here.
INSTANTIATE_TEST_SUITE_P(AllMaterialFiles, MaterialFixtureRoundTrip, ::testing::ValuesIn(materialFixtures()), fixtureName);


/*! A material with every identification member set and parameters in other units. */
Material fullMaterial() {
	// The members get values that differ from one another where possible, so that two lines mixed
	// up by the writer or reader show in the comparison. The date is set too, otherwise write()
	// would fill it in.
	Material m;
	MaterialIdentification & id = m.m_identification;
	id.m_name.setEncodedString("en:Brick|de:Ziegel");
	id.m_producer.setEncodedString("Works");
	id.m_productID.setEncodedString("P-17");
	id.m_investigator = "Lab A";
	id.m_laboratory.setEncodedString("en:Lab|de:Labor");
	id.m_date = "01.02.03";
	id.m_samplingDate = "02.02.03";
	id.m_productionDate = "03.02.03";
	id.m_sampleID = "S1";
	id.m_samplingMethod = MaterialIdentification::S_CAST_KOR;
	id.m_country = "Germany";
	id.m_color = KOR::Color::fromHtml("#80112233");
	id.m_flags = MaterialIdentification::WOOD | MaterialIdentification::LIQUID_TRANSPORT_REQUIRES_GRAVITY;
	id.m_useInstead = 12;
	id.m_copyright = "(c) nobody";
	id.m_category = MM::MaterialCategory(MM::MaterialCategory::TIMBER, MM::MaterialCategory::INSULATION, MM::MaterialCategory::MISC);
	// The colon after "en" ends the language code, the second one belongs to the text and must
	// survive reading.
	id.m_comments.setEncodedString("en:A comment: with colon");
	id.m_dataSets = { 3, 17, 4 };
	id.m_uDirection = "along";
	id.m_vDirection = "across";
	id.m_wDirection = "up";
	id.m_signatureSource = "sig";
	id.m_qualityFlags = 0xbeef;
	id.m_dataSheetSource = "sheet";
	id.m_hatching = MaterialIdentification::HT_WoodLongitudinal;
	id.m_aquisitionID = 4711;
	// Here 0 is a value that has to be written; the one that leaves the line out is -1.
	id.m_frostDamageCheck = 0;
	id.m_displayName.setEncodedString("Display");
	id.m_shortProductDescription.setEncodedString("Short");
	id.m_samplingContext.setEncodedString("Context");
	id.m_testedVariant.setEncodedString("Variant");
	id.m_samplePreparation.setEncodedString("Preparation");
	id.m_sampleCondition.setEncodedString("Condition");
	id.m_performedTests.setEncodedString("Tests");
	id.m_testReportID.setEncodedString("Report");
	id.m_useNotes.setEncodedString("Use");
	id.m_updates.setEncodedString("Updates");
	id.m_image = KOR::Path("images/brick.png");
	id.m_simulationInputNotes.setEncodedString("Input");
	id.m_manufacturerNotes.setEncodedString("Manufacturer");
	// Fifteen significant digits in a unit other than kg/m3: a writer that stopped at six digits
	// or converted the unit would be noticed.
	m.m_paraStorage[Material::MP_RHO].set("RHO", 1.23456789012345, KOR::Unit("g/cm3"));
	// As a double the sum is 0.30000000000000004, not 0.3, and needs 17 significant digits to come
	// back exactly.
	m.m_paraStorage[Material::MP_THETA_EFF].set("THETA_EFF", 0.1 + 0.2, KOR::Unit("m3/m3"));
	m.m_paraTransport[Material::MP_LAMBDA].set("LAMBDA", 0.0345678912, KOR::Unit("W/mK"));
	m.m_paraMechanical[Material::MP_ALPHA].set("ALPHA", 1e-5, KOR::Unit("mm/mK"));
	return m;
}

// Complements the test of the package's files, which need not use each member. The material has a
// date already, so it can be compared directly with what is read back, without the date adjustment
// made there.
TEST(MaterialWriter, EveryIdentificationMemberAndExactParameterValuesComeBack) {
	VallornTest::TempDir dir("mm_writer");
	Material m = fullMaterial();
	m.write(KOR::Path(dir.path("Full_7.m6")), false, false);
	Material back;
	back.read(KOR::Path(dir.path("Full_7.m6")));
	expectMaterialsEqual(m, back);
	// the values come back as doubles, not only to six digits
	EXPECT_EQ(back.m_paraStorage[Material::MP_THETA_EFF].m_value, 0.1 + 0.2);
	EXPECT_EQ(back.m_paraTransport[Material::MP_LAMBDA].m_value, 0.0345678912);
	// The unit stays the one the value was entered in; a conversion to kg/m3 would keep the
	// physical quantity but change what the user sees.
	EXPECT_EQ(back.m_paraStorage[Material::MP_RHO].m_ioUnit.name(), "g/cm3");
}

// Fixes the text byte by byte, since other readers of the format may depend on it: a blank line
// before and after each section, equals signs in one column, and a space after each flag, the last
// one included.
TEST(MaterialWriter, LineLayoutOfHeaderSectionsAndKeywords) {
	Material m;
	m.m_identification.m_name.setEncodedString("Test");
	m.m_identification.m_date = "24.12.20";
	m.m_identification.m_flags = MaterialIdentification::AIR_TIGHT | MaterialIdentification::WATER_TIGHT;
	m.m_identification.m_color = KOR::Color::fromHtml("#ff102030");
	// An identifier of 0 counts as not given, so the expected text has no line for it. HATCHING is
	// different: it appears although it isn't set here.
	m.m_identification.m_aquisitionID = 0;
	m.m_paraStorage[Material::MP_RHO].set("RHO", 1800, KOR::Unit("kg/m3"));
	std::ostringstream out;
	m.writeASCII(out, 0, false);
	const std::string expected =
		"\n[IDENTIFICATION]\n"
		"  NAME                     = Test\n"
		"  DATE                     = 24.12.20\n"
		"  COLOUR                   = #ff102030\n"
		"  FLAGS                    = AIR_TIGHT WATER_TIGHT \n"
		"  HATCHING                 = 13\n"
		"\n"
		"\n[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = 1800 kg/m3\n"
		"\n";
	EXPECT_EQ(out.str(), expected);

	VallornTest::TempDir dir("mm_writer");
	m.write(KOR::Path(dir.path("Test_1.m6")), false, false);
	const std::string file = readText(dir.path("Test_1.m6"));
	// The line with the format version comes from write() alone; writeASCII() starts with the
	// first section. Apart from that line both must give the same text.
	EXPECT_EQ(file, "V6MARLZ! 006.002\n" + expected);
}

TEST(MaterialWriter, CategoryTextsAndConditionalLines) {
	// The keywords are written up to the first code of 0. In BRICK, 0, SOIL the gap at the second
	// place also drops SOIL and only BRICK remains. A category with free text and no codes writes
	// the text instead.
	struct Case { MM::MaterialCategory cat; std::string text; };
	MM::MaterialCategory freeText;
	freeText.m_text = "some text";
	const Case cases[] = {
		{ MM::MaterialCategory(MM::MaterialCategory::BRICK, 0, 0), "BRICK" },
		{ MM::MaterialCategory(MM::MaterialCategory::BRICK, MM::MaterialCategory::PLASTER, 0), "BRICK PLASTER" },
		{ MM::MaterialCategory(MM::MaterialCategory::BRICK, MM::MaterialCategory::PLASTER, MM::MaterialCategory::SOIL), "BRICK PLASTER SOIL" },
		{ MM::MaterialCategory(MM::MaterialCategory::BRICK, 0, MM::MaterialCategory::SOIL), "BRICK" },
		{ freeText, "some text" }
	};
	for (const Case & c : cases) {
		std::ostringstream out;
		MM::MaterialCategory::write(out, c.cat);
		EXPECT_EQ(out.str(), c.text);
	}

	// a frost damage check of -1 and codes of 0 write no line; 0 writes the value
	Material m;
	m.m_identification.m_date = "x";
	m.m_identification.m_frostDamageCheck = -1;
	std::ostringstream a;
	m.writeASCII(a, 0, false);
	EXPECT_EQ(a.str().find("FROST_DAMAGE_CHECK"), std::string::npos);
	EXPECT_EQ(a.str().find("CATEGORY"), std::string::npos);
	// QUALITY_FLAGS contains this text as well, so this check fails for either of the two lines;
	// the next one only tells which.
	EXPECT_EQ(a.str().find("FLAGS"), std::string::npos);
	EXPECT_EQ(a.str().find("QUALITY_FLAGS"), std::string::npos);
	m.m_identification.m_frostDamageCheck = 0;
	std::ostringstream b;
	m.writeASCII(b, 0, false);
	EXPECT_NE(b.str().find("  FROST_DAMAGE_CHECK       = 0\n"), std::string::npos);
}

// A section heading depends on the data beneath it: without parameters the output is empty, and a
// single storage parameter brings its own section but no transport or mechanical one. For the V
// and W sections m_directions decides as well.
TEST(MaterialWriter, OnlySectionsWithDataAreWritten) {
	VallornTest::TempDir dir("mm_writer");
	Material m;
	m.m_identification.m_date = "x";
	std::ostringstream none;
	m.writeASCIIParameters(none, 0, false);
	EXPECT_EQ(none.str(), "");

	m.m_paraStorage[Material::MP_CE].set("CE", 850, KOR::Unit("J/kgK"));
	std::ostringstream one;
	m.writeASCIIParameters(one, 0, false);
	EXPECT_EQ(one.str(), "\n[STORAGE_BASE_PARAMETERS]\n  CE                       = 850 J/kgK\n\n");

	// an isotropic material writes no V or W section even when they hold data
	m.m_moistureTransport[1].m_functions[MM::MoistureTransport::F_lgKl_Thetal].setValues({0, 0.3}, {-12, -8});
	m.m_airTransport[2].m_functions[MM::AirTransport::F_Kg_Thetal].setValues({0, 0.3}, {1e-9, 1e-10});
	// With 0 only the U direction is written, with 2 also V and W. The data stay the same between
	// the two outputs, so the difference comes from m_directions alone. The endings "_V]" and
	// "_W]" catch the sections of all transport kinds at once.
	m.m_directions = 0;
	std::ostringstream iso;
	m.writeASCII(iso, 0, false);
	EXPECT_EQ(iso.str().find("_V]"), std::string::npos);
	EXPECT_EQ(iso.str().find("_W]"), std::string::npos);
	m.m_directions = 2;
	std::ostringstream aniso;
	m.writeASCII(aniso, 0, false);
	EXPECT_NE(aniso.str().find("[MOISTURE_TRANSPORT_V]"), std::string::npos);
	EXPECT_NE(aniso.str().find("[AIR_TRANSPORT_W]"), std::string::npos);
}

// The extension given is replaced by .m6, and the corrected path is both the file written and the
// new m_filename. A message is sent only if this differs from the former m_filename, which is why
// an old name is set first.
TEST(MaterialWriter, FileNameCorrectionAndRenamingMessage) {
	VallornTest::TempDir dir("mm_writer");
	VallornTest::CapturingMessageHandler messages;
	Material m;
	m.m_filename = KOR::Path("old/brick_123.m6");
	m.write(KOR::Path(dir.path("brick_123.txt")), false, false);
	EXPECT_EQ(m.m_filename.str(), dir.path("brick_123.m6"));
	EXPECT_TRUE(std::filesystem::exists(dir.path("brick_123.m6")));
	EXPECT_FALSE(std::filesystem::exists(dir.path("brick_123.txt")));
	EXPECT_EQ(messages.count(KOR::MSG_PROGRESS, "Renaming material file name 'old/brick_123.m6' to '" +
							 dir.path("brick_123.m6") + "'.\n"), 1u);

	// Without clearing, the message of the first write would be counted again. This time the name
	// is already the stored one, so no message may come.
	messages.entries.clear();
	m.write(KOR::Path(dir.path("brick_123.m6")), false, false);
	EXPECT_EQ(messages.count(KOR::MSG_PROGRESS), 0u);

	// writeFile() keeps the path given
	m.writeFile(KOR::Path(dir.path("other_5.dat")));
	EXPECT_EQ(m.m_filename.str(), dir.path("other_5.dat"));
	// The stored path keeps .dat, yet the file on disk gets the extension .m6, so m_filename
	// doesn't name the file just written.
	EXPECT_TRUE(std::filesystem::exists(dir.path("other_5.m6")));
}

// The date is filled in on the material itself, not just in the file, so that the object in memory
// and its file agree after writing.
TEST(MaterialWriter, EmptyDateBecomesTodayWithFourDigitYearAndIsKept) {
	VallornTest::TempDir dir("mm_writer");
	Material m;
	ASSERT_TRUE(m.m_identification.m_date.empty());
	const std::string before = KOR::Time::dateRFC2822("%d.%m.%Y");
	m.write(KOR::Path(dir.path("Dated_2.m6")), false, false);
	const std::string after = KOR::Time::dateRFC2822("%d.%m.%Y");
	// the date may have turned over between the calls only at midnight
	const std::string & date = m.m_identification.m_date;
	EXPECT_TRUE(date == before || date == after) << date;
	// The form is dd.mm.yyyy, as in 24.12.2020: ten characters, dots at index 2 and 5, the year
	// from index 6. A two-digit year would give only eight.
	ASSERT_EQ(date.size(), 10u) << date;
	EXPECT_EQ(date[2], '.');
	EXPECT_EQ(date[5], '.');
	EXPECT_GE(std::stoi(date.substr(6)), 2000) << date;
	// date refers to the member itself, so this check has to come before the member gets its new
	// value below.
	EXPECT_NE(readText(dir.path("Dated_2.m6")).find("  DATE                     = " + date + "\n"), std::string::npos);
	// a given date is written as it stands
	m.m_identification.m_date = "01.02.03";
	m.write(KOR::Path(dir.path("Dated_2.m6")), false, false);
	EXPECT_NE(readText(dir.path("Dated_2.m6")).find("  DATE                     = 01.02.03\n"), std::string::npos);
}

/*! Names of the entries of a directory. */
std::set<std::string> entriesOf(const std::string & dir) {
	// A set makes the comparison independent of the order of iteration, and comparing the whole
	// set also reveals a temporary file whose name the test doesn't know.
	std::set<std::string> names;
	for (const auto & e : std::filesystem::directory_iterator(dir))
		names.insert(e.path().filename().string());
	return names;
}

/*! Lowers the largest file size the process may write (the file system reports EFBIG
	beyond it, as a full disk reports ENOSPC) and puts the limit back on destruction.
*/
class FileSizeLimit {
public:
	// Exceeding the limit raises SIGXFSZ, which ends the process by default. It is ignored before
	// the limit is lowered, so that a write returns an error instead. The limit holds for the
	// whole process, so an object should live only as long as the write under test.
	explicit FileSizeLimit(rlim_t bytes) {
		::getrlimit(RLIMIT_FSIZE, &m_old);
		m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
		struct rlimit lim = m_old;
		// Only the soft limit is lowered. The hard limit stays, since an unprivileged process
		// couldn't raise it again.
		lim.rlim_cur = bytes;
		m_set = ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
	}
	// Puts the limit back before the signal handler; in the other order there would be a moment in
	// which a large write could end the process.
	~FileSizeLimit() {
		::setrlimit(RLIMIT_FSIZE, &m_old);
		std::signal(SIGXFSZ, m_oldHandler);
	}
	// Tells whether the lower limit took effect. Without it a test would expect a failure that
	// can't happen.
	bool set() const { return m_set; }
private:
	struct rlimit	m_old;
	void		(*m_oldHandler)(int);
	bool			m_set = false;
};

// The two failures strike at different points: in the read-only folder no new file can be created,
// with the size limit the writing breaks off midway. The outcome must be the same for both.
TEST(MaterialWriter, FailingWriteLeavesTheOriginalFileAsItWas) {
	// the complete old file stays, no temporary file is left, and the error names the file
	enum Failure { READ_ONLY_FOLDER, DISK_FULL };
	for (Failure failure : { READ_ONLY_FOLDER, DISK_FULL }) {
		SCOPED_TRACE(failure == READ_ONLY_FOLDER ? "read-only folder" : "disk full while writing");
		VallornTest::TempDir dir("mm_writer");
		const std::string folder = dir.path("materials");
		std::filesystem::create_directory(folder);
		const std::string original = "V6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME = EN: Old brick\n";
		const std::string file = folder + "/Brick_7.m6";
		// The temporary stream is closed at the end of the statement, so the text is on disk
		// before it is read below.
		std::ofstream(file, std::ios::binary) << original;

		Material m;
		m.read(KOR::Path(file));
		m.m_identification.m_name.setEncodedString("EN: New brick");
		// Makes the new content much longer than the 64 bytes allowed in the second case, so the
		// write can't succeed by being short.
		m.m_identification.m_comments.setEncodedString(std::string(400, 'c'));
		bool threw = false;
		{
			// The limit ends with this block, also when an ASSERT leaves the test early, so the
			// checks that follow run under normal conditions.
			std::unique_ptr<FileSizeLimit> limit;
			if (failure == READ_ONLY_FOLDER) {
				// Read and execute permission still let the existing file be opened and the folder
				// be listed, but no entry can be added, renamed or removed.
				std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
				// a privileged user writes into a read-only folder all the same: nothing to test then
				if (std::ofstream(folder + "/probe").good()) {
					// Only reached if the probe could be created. The probe is deleted and the
					// access restored before going on, because continue skips the restoring line
					// after the block.
					std::filesystem::remove(folder + "/probe");
					std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
					continue;
				}
			}
			else {
				limit.reset(new FileSizeLimit(64));
				ASSERT_TRUE(limit->set());
			}
			try {
				m.write(KOR::Path(file), false, false);
			}
			catch (KOR::Exception & ex) {
				threw = true;
				// The message has to name the file the caller asked for, not a temporary one used
				// on the way.
				EXPECT_TRUE(VallornTest::stackHas(ex, "Couldn't write material file '" + file + "'."));
			}
		}
		// Gives write access back so that the folder's contents can be deleted afterwards; for the
		// size limit case it makes no difference.
		std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
		EXPECT_TRUE(threw);
		EXPECT_EQ(readText(file), original);
		EXPECT_EQ(entriesOf(folder), std::set<std::string>{ "Brick_7.m6" });
	}
}

TEST(MaterialWriter, ReplacesTheFileWholeAndKeepsItsAccessBits) {
	VallornTest::TempDir dir("mm_writer");
	const std::string file = dir.writeFile("Brick_7.m6", "V6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME = EN: Old\n");
	// These bits are 0640. A new file would usually get 0644 under the common umask 022, so bits
	// that weren't carried over to the replacement would be noticed.
	std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
								 std::filesystem::perms::group_read);
	Material m;
	m.read(KOR::Path(file));
	m.m_identification.m_name.setEncodedString("EN: New");
	m.write(KOR::Path(file), false, false);
	Material back;
	back.read(KOR::Path(file));
	// The text was entered under "EN" and is found under "en", so the case of the language code
	// doesn't matter here.
	EXPECT_EQ(back.m_identification.m_name.string("en"), "New");
	EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
			  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
	EXPECT_EQ(entriesOf(dir.path("")), std::set<std::string>{ "Brick_7.m6" });
}

// Besides the exceptions this checks what a failed write leaves behind: the stored file name after
// an empty path, and the content of an existing file.
TEST(MaterialWriter, Errors) {
	VallornTest::TempDir dir("mm_writer");
	Material m;
	m.m_filename = KOR::Path("keep.m6");
	try {
		// FAIL() leaves the test at once, so a write that wrongly succeeds can't pass by skipping
		// the catch block.
		m.write(KOR::Path(), false, false);
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_TRUE(VallornTest::stackHas(ex, "No filename given."));
	}
	EXPECT_EQ(m.m_filename.str(), "keep.m6");

	// Missing folders aren't created by write(); the path in the error is the complete one that
	// was asked for.
	const std::string missing = dir.path("no/such/dir/mat_1.m6");
	try {
		m.write(KOR::Path(missing), false, false);
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_TRUE(VallornTest::stackHas(ex, "Couldn't write material file '" + missing + "'."));
	}

	// a code without keyword throws before an existing file is touched
	const std::string existing = dir.path("old_3.m6");
	std::ofstream(existing) << "previous content";
	Material bad;
	// 9 has no keyword to be written as. The error must come before the target is replaced,
	// otherwise the old content would be lost for a material that can't be written.
	bad.m_identification.m_samplingMethod = 9;
	EXPECT_THROW(bad.write(KOR::Path(existing), false, false), KOR::Exception);
	EXPECT_EQ(readText(existing), "previous content");

	// the binary form is refused and writes nothing
	EXPECT_THROW(m.write(KOR::Path(dir.path("bin_1.m6")), true, false), KOR::Exception);
	EXPECT_FALSE(std::filesystem::exists(dir.path("bin_1.m6b")));
}

TEST(MaterialReadHelpers, TextInMemoryAndParameterLines) {
	Material m;
	// Text from memory needs no line with the format version, and a name without language code is
	// accepted.
	m.readFromString("[IDENTIFICATION]\n  NAME = Memory\n\n[STORAGE_BASE_PARAMETERS]\n  RHO = 2000 kg/m3\n", false);
	EXPECT_EQ(m.m_identification.m_name.allText(), "Memory");
	EXPECT_DOUBLE_EQ(m.m_paraStorage[Material::MP_RHO].m_value, 2000);

	Material p;
	// There are no section headings, so the keyword alone decides where a value goes: RHO to the
	// storage parameters, LAMBDA and KG to the transport parameters. The last line needs no line
	// break.
	p.readASCIIParameterLines("RHO = 1500 kg/m3\nLAMBDA = 0.5 W/mK\nKG = 1e-9 s");
	EXPECT_DOUBLE_EQ(p.m_paraStorage[Material::MP_RHO].m_value, 1500);
	EXPECT_DOUBLE_EQ(p.m_paraTransport[Material::MP_LAMBDA].m_value, 0.5);
	EXPECT_DOUBLE_EQ(p.m_paraTransport[Material::MP_KG].m_value, 1e-9);
	// A valid line before it doesn't save the text: one line that isn't an assignment makes the
	// call throw.
	EXPECT_THROW(p.readASCIIParameterLines("RHO = 1500 kg/m3\nno keyword here"), KOR::Exception);
}

TEST(MaterialCategoryHatching, DefaultHatchingByMainCategory) {
	using C = MM::MaterialCategory;
	using H = MaterialIdentification;
	// Several main categories share a hatching, and both the invalid code and NATURAL_MATERIALS
	// give HT_None. The second and third codes are 0 throughout, so only the main category is
	// tested.
	const std::pair<int, int> cases[] = {
		{ C::COATING, H::HT_SealingFoil }, { C::FOILS, H::HT_SealingFoil }, { C::PLASTER, H::HT_MortarPlaster },
		{ C::BUILDING_BOARDS, H::HT_MortarPlaster }, { C::BRICK, H::HT_Masonry },
		{ C::NATURAL_STONES, H::HT_ConcreteNotReinforced }, { C::CONCRETE, H::HT_ConcreteNotReinforced },
		{ C::INSULATION, H::HT_Insulation }, { C::TIMBER, H::HT_WoodTransverseToFibre }, { C::SOIL, H::HT_Ground },
		{ C::CLADDING, H::HT_Sealant }, { C::MISC, H::HT_Metal }, { C::INVALID, H::HT_None },
		{ C::NATURAL_MATERIALS, H::HT_None }
	};
	for (const auto & c : cases)
		EXPECT_EQ(C(c.first, 0, 0).defaultHatching(), c.second) << c.first;
}

} // namespace


// The name is cut at its first underscore, not the last, and gets the identifier and the final
// extension: "brick_old_1.m6" gives "brick" + "_10042" + ".m6". A name without underscore is cut
// at the extension instead.
TEST(MaterialFileName, IdentifierReplacesOrIsAdded) {
	const std::pair<const char *, const char *> cases[] = {
		{ "brick.m6", "brick_10042.m6" },
		{ "brick_10001.m6", "brick_10042.m6" },
		{ "sub/brick_old_1.m6", "sub/brick_10042.m6" },
		{ "lime_plaster.tar.m6", "lime_10042.m6" },
		{ "dir.d/brick.m6", "dir.d/brick_10042.m6" },
		// directory names do not take part
		{ "my_data/brick.m6", "my_data/brick_10042.m6" },
		{ "my_data/brick_7.m6", "my_data/brick_10042.m6" },
		{ "set.v2/brick", "" },
		{ "brick", "" }
	};
	// An empty result means the file name has no extension. The dot in "set.v2/brick" belongs to
	// the folder and doesn't count as one.
	for (const auto & c : cases)
		EXPECT_EQ(MM::materialFileNameWithId(KOR::Path(c.first), 10042).str(), c.second) << c.first;
}
