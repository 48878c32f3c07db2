/*	Tests of the pollutant database and VOC model: the database file, the
	VOC-material table of a calculation with its generated air records (whose
	references must survive the appends), the derived mu factors and
	permeabilities against their definitions, and every failure.
*/
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include <KOR_Exception.h>

#include <POM_PollutantModule.h>
#include <POM_TableReader.h>

#include <VallornTestData.h>
#include <VallornTestSupport.h>

using POM::PollutantModule;
using POM::VocMatData;

namespace {

// Builds the path of the pollutant database that several tests below share. They check record
// counts, positions in `vocData` and `vocMatData` and exact numbers, so adding, removing or
// reordering entries in that file changes what they must expect. Tests that need a special or
// broken database write their own into a temporary directory.
std::string testDatabase() {
	return VallornTest::testDataDir() + "/vocs.vdb";
}

/*! True when the pointer is the address of an element of the container. */
template <typename C, typename T>
bool pointsInto(const C & container, const T * p) {
	// Compares addresses only and never reads through `p`, so it can be asked about a pointer that
	// may dangle after a reallocation. A null pointer or an empty container gives false.
	for (const auto & e : container)
		if (&e == p)
			return true;
	return false;
}

/*! Redirects std::cerr into a string while alive. */
class CerrCapture {
public:
	// The buffer is swapped in the initializer: `rdbuf(new)` installs the string buffer and
	// returns the old one, which the destructor puts back. Without that restore `std::cerr` would
	// go on writing into a destroyed string stream.
	CerrCapture() : m_old(std::cerr.rdbuf(m_text.rdbuf())) {}
	~CerrCapture() { std::cerr.rdbuf(m_old); }
	std::string text() const { return m_text.str(); }
private:
	// Must stay declared before `m_old`. Members are initialized in declaration order, and the
	// initializer of `m_old` already uses the buffer of `m_text`.
	std::ostringstream	m_text;
	std::streambuf *	m_old;
};


// Reads the shared file and checks the raw records before any `init`, so what is seen here comes
// from the reader alone.
TEST(PollutantDatabase, ReadsBothTablesInAnyOrder) {
	PollutantModule pm;
	pm.readDatabase(testDatabase());
	ASSERT_EQ(pm.vocData.size(), 2u);
	EXPECT_EQ(pm.vocData[0].name, "Toluene");
	EXPECT_EQ(pm.vocData[0].description, "toluene, aromatic solvent");
	EXPECT_EQ(pm.vocData[0].formula, "C7H8");
	EXPECT_DOUBLE_EQ(pm.vocData[0].molarMass, 0.09214);
	EXPECT_DOUBLE_EQ(pm.vocData[0].liquidDensity, 867);
	// Both interpolation checks use a temperature halfway between two nodes, where a linear spline
	// gives the mean: 0.1855 here. For the next line the nodes are 273.15 and 373.15, so 323.15
	// gives 1.03e-5.
	EXPECT_DOUBLE_EQ(pm.vocData[0].rhosat(303.15), (0.109 + 0.262) / 2);
	EXPECT_DOUBLE_EQ(pm.vocData[0].Dair(323.15), (7.6e-6 + 1.3e-5) / 2);
	// "undefined" is the empty text, "Undefined" is kept
	EXPECT_EQ(pm.vocData[1].description, "");
	EXPECT_EQ(pm.vocData[1].formula, "Undefined");
	// The specific gas constant is the molar one divided by the molar mass in kg/mol: 8.314472 /
	// 0.10016 is about 83.01 J/(kg K).
	EXPECT_DOUBLE_EQ(pm.vocData[1].gasConstant(), 8.314472 / 0.10016);
	ASSERT_EQ(pm.vocMatData.size(), 4u);
	EXPECT_EQ(pm.vocMatData[1].materialID, "BRICK");
	EXPECT_DOUBLE_EQ(pm.vocMatData[1].DM, 4e-7);
	EXPECT_DOUBLE_EQ(pm.vocMatData[1].partCoeff, 5);
	// Reading leaves the factor at 0. It is derived later, by an `init` that requires complete
	// data.
	EXPECT_EQ(pm.vocMatData[1].muFactor, 0);
	// Material names are collected in lower case and without repeats: four records, one of them
	// spelled BRICK, give two ids. This is what lets `init` accept 'Brick' or 'gypsum' in another
	// case than the file.
	EXPECT_EQ(pm.materialIDs, (std::set<std::string>{ "brick", "gypsum" }));
}


// Runs `init` several times on one module without rereading the file: lenient, strict with a gap,
// strict and complete, and strict again with fewer compounds. The order matters, because the
// generated air records stay in `vocMatData` from one call to the next.
TEST(PollutantInit, MuFactorsAndPermeabilitiesFollowTheirDefinitions) {
	PollutantModule pm;
	pm.readDatabase(testDatabase());
	std::string err;
	// The order of the two lists fixes the indices. `vocMatTable` is addressed as [material][VOC],
	// while `partC`, `muFactor` and `logKVOC` take the VOC first and the material second. Mixing
	// them up goes unnoticed when both indices are equal.
	ASSERT_TRUE(pm.init({ "Toluene", "Hexanal" }, { "gypsum", "Air", "Brick" }, false, err)) << err;
	// lenient: records stored as found, nothing derived; Hexanal has no record for brick or air
	EXPECT_EQ(pm.vocMatTable[2][1], nullptr);
	// Still the four records of the file: a lenient `init` appends no air records.
	EXPECT_EQ(pm.vocMatData.size(), 4u);

	VallornTest::CapturingMessageHandler messages;
	// The same lists in strict mode. The missing air records are no obstacle, since strict mode
	// generates them, so the error names the pair Hexanal and Brick.
	ASSERT_FALSE(pm.init({ "Toluene", "Hexanal" }, { "gypsum", "Air", "Brick" }, true, err));
	EXPECT_EQ(err, "[PollutantModule::init]  Data missing in DB for combination of VOC 'Hexanal' and material 'Brick'!");

	ASSERT_TRUE(pm.init({ "Toluene", "Hexanal" }, { "gypsum", "Air" }, true, err)) << err;
	EXPECT_EQ(pm.nVOCs, 2u);
	EXPECT_EQ(pm.nMaterials, 2u);
	// of two records for Hexanal in gypsum the first in file order is used
	EXPECT_EQ(pm.vocMatTable[0][1], &pm.vocMatData[2]);
	// 23 °C, the temperature at which the mu factor is defined.
	const double T = 296.15;
	const double R = 8.314472 / 0.09214;
	EXPECT_DOUBLE_EQ(pm.RVOC(0), R);
	// mu = Dair(23 °C) / (Km DM), so the permeability at 23 °C is Km DM / (R T)
	const double dair = 7.6e-6 + (1.3e-5 - 7.6e-6) * (T - 273.15) / 100;
	// Worked through: Dair = 7.6e-6 + 5.4e-6 * 0.23 = 8.842e-6, and divided by Km DM = 2e-6 this
	// gives mu = 4.421.
	EXPECT_NEAR(pm.muFactor(0, 0), dair / (2.0 * 1e-6), 1e-9);
	// The value compared is the permeability itself, not a logarithm. It is only about 7.5e-11, so
	// the tolerance is scaled with the expected value; a fixed one such as 1e-9 would accept even
	// 0.
	EXPECT_NEAR(pm.logKVOC(0, 0, T), 2.0 * 1e-6 / (R * T), 1e-12 * 2.0 * 1e-6 / (R * T));
	EXPECT_DOUBLE_EQ(pm.partC(0, 0), 2);
	// generated air records: Km 1, mu 1, permeability Dair / (R T)
	const VocMatData * air = pm.vocMatTable[1][0];
	// Stops the test here when the record is missing, since the next lines read through the
	// pointer.
	ASSERT_NE(air, nullptr);
	EXPECT_TRUE(air->isAir);
	EXPECT_EQ(air->materialID, "Air");
	// A generated record has no material diffusion coefficient. Its permeability comes from Dair
	// of the compound instead, as checked below at 310 K.
	EXPECT_EQ(air->DM, POM::UNSET_VALUE);
	EXPECT_DOUBLE_EQ(pm.partC(1, 1), 1);
	EXPECT_DOUBLE_EQ(pm.muFactor(1, 1), 1);
	// The expected value is about 3.4e-10, so the absolute tolerance of 1e-20 still demands
	// agreement to about ten digits.
	EXPECT_NEAR(pm.logKVOC(0, 1, 310), pm.vocData[0].Dair(310) / (R * 310), 1e-20);
	// Four records from the file plus one generated air record for each of the two compounds.
	EXPECT_EQ(pm.vocMatData.size(), 6u);
	// a later init finds the generated records like file records
	ASSERT_TRUE(pm.init({ "Hexanal" }, { "Air" }, true, err)) << err;
	// The count stays at 6 because nothing is generated twice. Toluene's air record was appended
	// at index 4 and Hexanal's at index 5, so the only compound of this call refers to index 5.
	EXPECT_EQ(pm.vocMatData.size(), 6u);
	EXPECT_EQ(pm.vocMatTable[0][0], &pm.vocMatData[5]);
}


// Guards against references that dangle when `vocMatData` grows. Forty appends to a vector can
// force it to reallocate, and a pointer taken before that would then refer to freed memory.
TEST(PollutantInit, StoredReferencesSurviveTheAppendedAirRecords) {
	// many compounds with a record in one material each: init appends one air record per
	// compound while it keeps references to the material records read before
	std::string vdb = "TABLE VOC_DATA\n";
	std::string matTable = "TABLE VOC_MATERIAL_DATA\n";
	std::vector<std::string> vocs;
	for (int i=0; i<40; ++i) {
		const std::string name = "VOC" + std::to_string(i);
		vocs.push_back(name);
		// An entry has nine lines: name, description, formula, molar mass, liquid density, then
		// temperatures and values of the saturation density, then temperatures and values of the
		// diffusion coefficient.
		vdb += "ENTITY " + name + "\nundefined\nundefined\n0.1\n800\n293.15\n0.05\n273.15 373.15\n7e-6 1.2e-5\n";
		// Each compound gets its own Km, from 1 to 40, so a reference to the wrong record shows up
		// in `partC`. The series starts at 1 because smaller values are rejected.
		matTable += "ENTITY\n" + name + "\nGypsum\n1e-6\n" + std::to_string(1 + i) + "\n";
	}
	VallornTest::TempDir dir;
	PollutantModule pm;
	pm.readDatabase(dir.writeFile("many.vdb", vdb + matTable));
	std::string err;
	ASSERT_TRUE(pm.init(vocs, { "Gypsum", "Air" }, true, err)) << err;
	// 40 gypsum records from the file and 40 generated ones for air.
	ASSERT_EQ(pm.vocMatData.size(), 80u);
	for (std::uint32_t v=0; v<pm.nVOCs; ++v) {
		SCOPED_TRACE(v);
		ASSERT_TRUE(pointsInto(pm.vocData, pm.vocDataRefs[v]));
		for (std::uint32_t m=0; m<pm.nMaterials; ++m) {
			const VocMatData * rec = pm.vocMatTable[m][v];
			// The address is checked before the record is read. An assertion ends the test at a
			// stale pointer, so the lines below never read freed memory.
			ASSERT_TRUE(pointsInto(pm.vocMatData, rec));
			EXPECT_EQ(rec->vocName, vocs[v]);
			EXPECT_EQ(rec->materialID, m == 0 ? "Gypsum" : "Air");
		}
		// VOC5, for example, was written with Km = 6 and must return 6 here.
		EXPECT_DOUBLE_EQ(pm.partC(v, 0), 1.0 + v);
	}
}


// One call of `init` that must fail, with its arguments and the whole error text expected.
struct InitErrorCase {
	const char *				name;
	std::vector<std::string>	vocs;
	std::vector<std::string>	materials;
	bool						requireComplete;
	const char *				message;
};

// Lets googletest print a case by its name. It has to stand in the namespace of the type to be
// found by argument-dependent lookup.
std::ostream & operator<<(std::ostream & out, const InitErrorCase & c) { return out << c.name; }

class PollutantInitErrors : public ::testing::TestWithParam<InitErrorCase> {};

// Each case starts with a fresh module. The text preset in `err` shows that `init` replaces the
// string rather than appending to it.
TEST_P(PollutantInitErrors, Message) {
	const InitErrorCase & c = GetParam();
	PollutantModule pm;
	pm.readDatabase(testDatabase());
	std::string err = "old";
	EXPECT_FALSE(pm.init(c.vocs, c.materials, c.requireComplete, err));
	EXPECT_EQ(err, c.message);
}

// Two rules are easy to miss here. VOC names and the word 'Air' must match in case, although other
// material names need not. And an unknown material fails in lenient mode too: lenient forgives a
// missing combination, not a name that no record mentions.
const InitErrorCase INIT_ERRORS[] = {
	{ "NoVoc", {}, { "Gypsum" }, true, "[PollutantModule::init]  Invalid input (vector is empty)!" },
	{ "UnknownVoc", { "Toluene", "Benzene" }, { "Gypsum" }, true, "[PollutantModule::init]  VOCData 'Benzene' not in database!" },
	{ "VocNameIsCaseSensitive", { "toluene" }, { "Gypsum" }, true, "[PollutantModule::init]  VOCData 'toluene' not in database!" },
	{ "NoMaterials", { "Toluene" }, {}, true, "[PollutantModule::init]  No materials specified!" },
	{ "LowerCaseAirIsNoAir", { "Toluene" }, { "air" }, true,
	  "[PollutantModule::init]  Material 'air' unknown/not referenced in database!" },
	{ "UnknownMaterialLenient", { "Toluene" }, { "Wood" }, false,
	  "[PollutantModule::init]  Material 'Wood' unknown/not referenced in database!" },
};

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Lists, PollutantInitErrors, ::testing::ValuesIn(INIT_ERRORS),
	[](const ::testing::TestParamInfo<InitErrorCase> & info) { return std::string(info.param.name); });


// The counterpart of the case NoMaterials: the same empty list is accepted when completeness is
// not required, and the compounds are still resolved.
TEST(PollutantInit, LenientWithoutMaterialsSucceeds) {
	PollutantModule pm;
	pm.readDatabase(testDatabase());
	std::string err;
	EXPECT_TRUE(pm.init({ "Toluene" }, {}, false, err));
	EXPECT_EQ(pm.nMaterials, 0u);
	EXPECT_EQ(pm.vocDataRefs.size(), 1u);
}


// A value out of range throws, whereas a missing name or combination makes `init` return false
// with a text. A caller has to be ready for both.
TEST(PollutantInit, PartitionCoefficientBelowOneIsRejected) {
	VallornTest::TempDir dir;
	// A valid compound shared by the three files below, so the outcome depends on the material
	// record alone.
	const std::string voc = "TABLE VOC_DATA\nENTITY X\nundefined\nundefined\n0.1\n800\n293.15\n0.05\n293.15\n7e-6\n";
	PollutantModule pm;
	pm.readDatabase(dir.writeFile("a.vdb", voc + "TABLE VOC_MATERIAL_DATA\nENTITY\nX\nWood\n1e-6\n0.5\n"));
	std::string err;
	// Has to exist before the call of `init`, because the details of the range error go to the
	// message handler and not into the exception.
	VallornTest::CapturingMessageHandler messages;
	VallornTest::expectKORException([&]() { pm.init({ "X" }, { "Wood" }, true, err); },
		"Error in TABLE VOC_MATERIAL_DATA of PollutantModule, ENTITY = X, Wood", "[PollutantModule::checkParameters]");
	ASSERT_EQ(messages.count(KOR::MSG_ERROR), 1u);
	EXPECT_EQ(messages.texts(KOR::MSG_ERROR)[0], "Parameter 'partCoeff' out of range (must be >= 1 ---).");
	// Km = 1 passes; DM = 0 gives an infinite mu factor, which passes too
	pm.readDatabase(dir.writeFile("b.vdb", voc + "TABLE VOC_MATERIAL_DATA\nENTITY\nX\nWood\n0\n1\n"));
	EXPECT_TRUE(pm.init({ "X" }, { "Wood" }, true, err)) << err;
	// mu = Dair / (Km DM) divides by 1 * 0, which gives infinity in floating point arithmetic.
	EXPECT_TRUE(std::isinf(pm.muFactor(0, 0)));
	// a record for air read from the file is treated like a generated one
	pm.readDatabase(dir.writeFile("c.vdb", voc + "TABLE VOC_MATERIAL_DATA\nENTITY\nX\nAir\n1e-5\n1\n"));
	EXPECT_TRUE(pm.init({ "X" }, { "Air" }, true, err)) << err;
	EXPECT_TRUE(pm.vocMatTable[0][0]->isAir);
	// The DM of the file record does not enter: 7e-6 / (1 * 1e-5) would give 0.7, but air keeps mu
	// = 1.
	EXPECT_DOUBLE_EQ(pm.muFactor(0, 0), 1);
}


// Two families of accessors report a bad index in different ways: `RVOC` and `logKVOC` are checked
// for a `KOR::Exception` with separate message and context, `partC` and `muFactor` for a standard
// exception with both in one text.
TEST(PollutantEvaluation, BadIndicesThrow) {
	PollutantModule pm;
	pm.readDatabase(testDatabase());
	std::string err;
	ASSERT_TRUE(pm.init({ "Toluene", "Hexanal" }, { "Gypsum", "Brick" }, false, err)) << err;
	VallornTest::expectKORException([&]() { pm.RVOC(2); }, "Index out of bounds.", "[PollutantModule::RVOC]");
	VallornTest::expectKORException([&]() { pm.logKVOC(2, 0, 293); }, "VOC index out of bounds.", "[PollutantModule::logKVOC]");
	VallornTest::expectKORException([&]() { pm.logKVOC(0, 2, 293); }, "Material index out of bounds.", "[PollutantModule::logKVOC]");
	// Both indices are wrong here, and the VOC index is the one reported, so it is checked first.
	EXPECT_EQ(VallornTest::expectStdException([&]() { pm.partC(2, 2); }), "[PollutantModule::partC]  VOC index out of bounds");
	EXPECT_EQ(VallornTest::expectStdException([&]() { pm.partC(0, 2); }), "[PollutantModule::partC]  Material index out of bounds");
	EXPECT_EQ(VallornTest::expectStdException([&]() { pm.muFactor(2, 0); }), "[PollutantModule::muFactor]  VOC index out of bounds");
	EXPECT_EQ(VallornTest::expectStdException([&]() { pm.muFactor(1, 5); }), "[PollutantModule::muFactor]  Material index out of bounds");
	// lenient init: a combination without record is refused, not read through a null reference
	EXPECT_EQ(VallornTest::expectStdException([&]() { pm.partC(1, 1); }),
			  "[PollutantModule::partC]  No data for the combination of VOC 'Hexanal' and material 'Brick'");
	// A cleared record has no spline points, and evaluating it must throw instead of returning a
	// number.
	POM::VocData empty;
	empty.clear();
	VallornTest::expectKORException([&]() { empty.Dair(293); }, "Missing diffusion coefficient spline data!", "[VocData::Dair]");
	VallornTest::expectKORException([&]() { empty.rhosat(293); }, "Missing saturation density spline data!", "[VocData::rhosat]");
}


struct ReadErrorCase {
	const char *	name;
	std::string		content;
	std::string		message;
};

std::ostream & operator<<(std::ostream & out, const ReadErrorCase & c) { return out << c.name; }

class PollutantReadErrors : public ::testing::TestWithParam<ReadErrorCase> {};

TEST_P(PollutantReadErrors, Message) {
	const ReadErrorCase & c = GetParam();
	VallornTest::TempDir dir;
	const std::string path = dir.writeFile("db.vdb", c.content);
	PollutantModule pm;
	VallornTest::expectKORException([&]() { pm.readDatabase(path); }, c.message, "[PollutantModule::readDatabase]");
}

// The first five lines of a valid entry, up to the liquid density, so that the cases can break the
// spline lines after them. It must be defined before `READ_ERRORS`, which uses it while being
// initialized; within one source file that happens in order of definition.
const std::string VOC_ENTRY_START = "ENTITY Toluene\nundefined\nundefined\n0.09\n867\n";

// The texts are nested. `readDatabase` puts the table name in front, then comes the message of the
// record reader, then that of `read_table` with the entry repeated. A change of wording or line
// breaks at any of these levels shows up in several cases.
const ReadErrorCase READ_ERRORS[] = {
	{ "ContentBeforeTable", "ENTITY X\nTABLE VOC_DATA\n", "Expected table keyword 'TABLE', got line 'ENTITY X'." },
	{ "HeaderWithoutId", "TABLE\n", "Missing table id after keyword 'TABLE' in line 'TABLE'." },
	{ "FirstLineWithoutEntity", "TABLE VOC_DATA\nToluene\n",
	  "Error reading table VOC_DATA: [POM::read_table]  Error in data base table: 'VOC_DATA', missing keyword 'ENTITY'.\n" },
	{ "EntryWithOnlyKeyword", "TABLE VOC_DATA\nENTITY\n",
	  "Error reading table VOC_DATA: [VocData::read]  Undefined or invalid VOC entry: \n  ENTITY\n\n"
	  "\n[POM::read_table]  Error reading entry from in data base table: 'VOC_DATA'. Entry was:\nENTITY\n\n" },
	{ "BadMolarMass", "TABLE VOC_DATA\nENTITY Toluene\nundefined\nundefined\nheavy\n",
	  "Error reading table VOC_DATA: [VocData::read]  Error reading molar mass in VOC entry: \n  "
	  "ENTITY Toluene\nundefined\nundefined\nheavy\n\n"
	  "\n[POM::read_table]  Error reading entry from in data base table: 'VOC_DATA'. Entry was:\n"
	  "ENTITY Toluene\nundefined\nundefined\nheavy\n\n" },
	{ "SaturationCountsDiffer", "TABLE VOC_DATA\n" + VOC_ENTRY_START + "273 293\n0.04\n273\n7e-6\n",
	  "Error reading table VOC_DATA: Number of x [2] and y [1] values differs!\n"
	  "[VocData::read]  Error reading saturation density rhosat(T) of VOC entry: \n  "
	  + VOC_ENTRY_START + "273 293\n0.04\n273\n7e-6\n\n"
	  "\n[POM::read_table]  Error reading entry from in data base table: 'VOC_DATA'. Entry was:\n"
	  + VOC_ENTRY_START + "273 293\n0.04\n273\n7e-6\n\n" },
	{ "DiffusionMissing", "TABLE VOC_DATA\n" + VOC_ENTRY_START + "273\n0.04\n",
	  "Error reading table VOC_DATA: Missing data to read!\n"
	  "[VocData::read]  Error reading diffusion coefficient Dair(T) of VOC entry: \n  "
	  + VOC_ENTRY_START + "273\n0.04\n\n"
	  "\n[POM::read_table]  Error reading entry from in data base table: 'VOC_DATA'. Entry was:\n"
	  + VOC_ENTRY_START + "273\n0.04\n\n" },
	{ "MaterialRecordWithoutKm", "TABLE VOC_MATERIAL_DATA\nENTITY\nToluene\nGypsum\n1e-6\n",
	  "Error reading table VOC_MATERIAL_DATA: [VocMatData::read]  Error reading partition coefficient in "
	  "VOC-Material-Data entry: \n  ENTITY\nToluene\nGypsum\n1e-6\n\n"
	  "\n[POM::read_table]  Error reading entry from in data base table: 'VOC_MATERIAL_DATA'. Entry was:\n"
	  "ENTITY\nToluene\nGypsum\n1e-6\n\n" },
	{ "MaterialRecordWithoutDM", "TABLE VOC_MATERIAL_DATA\nENTITY\nToluene\nGypsum\n",
	  "Error reading table VOC_MATERIAL_DATA: [VocMatData::read]  Error reading diffusion coefficient DM in "
	  "VOC-Material-Data entry: \n  ENTITY\nToluene\nGypsum\n\n"
	  "\n[POM::read_table]  Error reading entry from in data base table: 'VOC_MATERIAL_DATA'. Entry was:\n"
	  "ENTITY\nToluene\nGypsum\n\n" },
};

INSTANTIATE_TEST_SUITE_P(Files, PollutantReadErrors, ::testing::ValuesIn(READ_ERRORS),
	[](const ::testing::TestParamInfo<ReadErrorCase> & info) { return std::string(info.param.name); });


TEST(PollutantDatabase, MissingFileAndUnknownTablesAndRepeatedTables) {
	PollutantModule pm;
	VallornTest::expectKORException([&]() { pm.readDatabase(KOR::Path("/nonexistent/x.vdb")); },
		"Couldn't open database '/nonexistent/x.vdb'.", "[PollutantModule::readDatabase]");

	VallornTest::TempDir dir;
	// A directory exists but cannot be read as a file, and it gets a message of its own, different
	// from that for a missing path.
	VallornTest::expectKORException([&]() { pm.readDatabase(KOR::Path(dir.m_path.string())); },
		"Error reading database '" + dir.m_path.string() + "'.", "[PollutantModule::readDatabase]");
	const std::string voc1 = "ENTITY First\nundefined\nundefined\n0.1\n800\n293.15\n0.05\n293.15\n7e-6\n";
	const std::string voc2 = "ENTITY Second\nundefined\nundefined\n0.2\n800\n293.15\n0.05\n293.15\n7e-6\n";
	// The unknown table stands between two known ones, so the test also shows that reading goes on
	// after it.
	const std::string path = dir.writeFile("db.vdb",
		"TABLE VOC_DATA\n" + voc1 + "  # not a comment\nTABLE SALT_DATA\nENTITY x\n"
		"#\n#  #\nTABLE VOC_DATA\n" + voc2);
	// Created only now, so that it holds the output of the readings from here on.
	CerrCapture cerr;
	pm.readDatabase(path);
	EXPECT_EQ(cerr.text(), "Unknown table id 'SALT_DATA'! Ignoring table...\n");
	// the second VOC_DATA table replaces the first
	ASSERT_EQ(pm.vocData.size(), 1u);
	EXPECT_EQ(pm.vocData[0].name, "Second");
	// a blank-prefixed '#' line belongs to the entry (after its ninth line, ignored)
	pm.readDatabase(dir.writeFile("c.vdb", "TABLE VOC_DATA\n" + voc1 + "  # note\n"));
	EXPECT_EQ(pm.vocData.size(), 1u);
	// an empty table is allowed
	pm.readDatabase(dir.writeFile("e.vdb", "TABLE VOC_DATA\nTABLE VOC_MATERIAL_DATA\n"));
	// The compound of the file read before is gone: an empty table clears the records too.
	EXPECT_TRUE(pm.vocData.empty());
	// a word in a value line throws the number reader's exception
	const KOR::Exception ex = VallornTest::catchKORException([&]() {
		// Both lines of the saturation density hold two words, so the counts agree and only the
		// word x is left to fail.
		pm.readDatabase(dir.writeFile("w.vdb", "TABLE VOC_DATA\nENTITY A\nundefined\nundefined\n0.1\n800\n293 x\n1 2\n293\n1\n"));
	});
	EXPECT_NE(std::string(ex.what()).find("is not a valid number"), std::string::npos) << ex.what();
}


// Each entry keeps its keyword line and line ends. Text before the first keyword gives false, and
// an empty text is valid and clears the entries of the call before.
TEST(PollutantText, SplitAtKeywordSkipsComments) {
	std::vector<std::string> entries;
	EXPECT_TRUE(POM::splitAtKeyword("ENTITY a\n# c\nx\nENTITY b\n", entries, "ENTITY"));
	EXPECT_EQ(entries, (std::vector<std::string>{ "ENTITY a\nx\n", "ENTITY b\n" }));
	EXPECT_FALSE(POM::splitAtKeyword("x\nENTITY a\n", entries, "ENTITY"));
	EXPECT_TRUE(POM::splitAtKeyword("", entries, "ENTITY"));
	EXPECT_TRUE(entries.empty());
}

} // namespace
