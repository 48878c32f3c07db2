/*	Tests of the salt database file and its records: a complete database, the
	line classes of the file, every reader's failure message, and the linking of
	the records with its failures and the lookups that throw.
*/
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <KOR_Exception.h>

#include <SALT_LIB_SaltLibrary.h>
#include <SALT_LIB_TextUtils.h>

#include <VallornTestData.h>
#include <VallornTestSupport.h>

using SALT_LIB::SaltLibrary;
using SALT_LIB::Species;

namespace {

// Builds the path of the salt database that the tests of reading and linking share. They address
// its records by position, for instance Thenardite as `m_saltBaseData[1]`, so new records in that
// file belong at the end of their tables, and the counts checked below have to follow.
std::string testDatabase() {
	return VallornTest::testDataDir() + "/salts.sdb";
}

// A small valid database that the failure cases below change one piece at a time.
const char * const SPECIES_TABLE =
	"TABLE SPECIES\n"
	"Na+ ION\n"
	"Cl- ION\n";


// Only reads and does not link, so the test shows the state of the records between the two steps:
// names are still plain text, and whatever linking derives is unset.
TEST(SaltDatabase, ReadsEveryTableOfTheTestDatabase) {
	SaltLibrary lib;
	std::string err;
	ASSERT_TRUE(lib.readDatabase(testDatabase(), err)) << err;
	EXPECT_TRUE(err.empty());

	// The size checks are assertions because the lines after them index into the table; a table
	// that came out short would otherwise be read past its end.
	ASSERT_EQ(lib.m_species.size(), 9u);
	EXPECT_EQ(lib.m_species[3].m_ID, "NaCl(aq)");
	EXPECT_EQ(lib.m_species[3].m_type, Species::SOLUTION);
	// The index stored in a species is its position in the table. Linking uses such positions to
	// refer to ions in dissociation entries.
	EXPECT_EQ(lib.m_species[3].m_index, 3u);
	EXPECT_EQ(lib.m_species[7].m_description, "Na2SO4 * 10 H2O");
	EXPECT_EQ(lib.m_species[8].m_type, Species::OTHER);
	EXPECT_EQ(lib.m_species[8].m_description, "");

	ASSERT_EQ(lib.m_pitzerIons.size(), 3u);
	EXPECT_EQ(lib.m_pitzerIons[2].m_name, "SO4-2");
	EXPECT_EQ(lib.m_pitzerIons[2].m_kind, SALT_LIB::PitzerIon::ANION);
	EXPECT_EQ(lib.m_pitzerIons[2].m_charge, -2);
	EXPECT_DOUBLE_EQ(lib.m_pitzerIons[2].m_molarMass, 96.0626);

	// 59 numbers spread over several lines
	ASSERT_EQ(lib.m_pitzerIonPairs.size(), 2u);
	EXPECT_EQ(lib.m_pitzerIonPairs[1].m_name2, "SO4-2");
	// The samples are spread over the list up to index 58, the last of the 59 numbers. One number
	// lost or read twice at a line break would shift the ones after it.
	EXPECT_DOUBLE_EQ(lib.m_pitzerIonPairs[1].m_coefficients[6], 1.113);
	EXPECT_DOUBLE_EQ(lib.m_pitzerIonPairs[1].m_coefficients[24], 0.001757);
	EXPECT_DOUBLE_EQ(lib.m_pitzerIonPairs[1].m_coefficients[30], 2);
	EXPECT_DOUBLE_EQ(lib.m_pitzerIonPairs[1].m_coefficients[58], 0);

	ASSERT_EQ(lib.m_pitzerIonPairsSameKind.size(), 1u);
	// The table gives no kind for such a pair, and reading leaves it undefined.
	EXPECT_EQ(lib.m_pitzerIonPairsSameKind[0].m_kind, SALT_LIB::PitzerIon::UNDEFINED);
	EXPECT_DOUBLE_EQ(lib.m_pitzerIonPairsSameKind[0].m_coefficients[0], 0.02);
	ASSERT_EQ(lib.m_pitzerIonTriples.size(), 1u);
	EXPECT_EQ(lib.m_pitzerIonTriples[0].m_name3, "SO4-2");

	// the first word of a salt line is ignored, the last two coefficients stay unset
	ASSERT_EQ(lib.m_pitzerSalts.size(), 3u);
	EXPECT_EQ(lib.m_pitzerSalts[1].m_name, "Thenardite");
	EXPECT_DOUBLE_EQ(lib.m_pitzerSalts[1].m_coefficients[0], -0.412);
	// The placeholder is compared exactly, with `EXPECT_EQ`, because it is a marker for a missing
	// number and not a computed value.
	EXPECT_EQ(lib.m_pitzerSalts[1].m_coefficients[6], SALT_LIB::UNSET_VALUE);
	EXPECT_EQ(lib.m_pitzerSalts[1].m_coefficients[7], SALT_LIB::UNSET_VALUE);

	ASSERT_EQ(lib.m_saltBaseData.size(), 3u);
	const SALT_LIB::SaltBaseData & th = lib.m_saltBaseData[1];
	EXPECT_EQ(th.m_name, "Thenardite");
	// Reading keeps the dissociation as text. It is split into coefficients and species only by
	// linking, when the species table can be searched.
	EXPECT_EQ(th.m_dissociationString, "2 Na+ 1 SO4-2");
	EXPECT_DOUBLE_EQ(th.m_molarMass, 142.04197);
	EXPECT_DOUBLE_EQ(th.m_baseValue2, 2680);
	EXPECT_EQ(th.m_anhydrateName, "Na2SO4");
	EXPECT_EQ(th.m_Hdiss.size(), 2u);
	EXPECT_DOUBLE_EQ(lib.m_saltBaseData[0].m_gsol, 1.5);
	EXPECT_DOUBLE_EQ(lib.m_saltBaseData[0].m_Kp, 1e-7);
	// the hydrate water count is set only by linking
	EXPECT_EQ(lib.m_saltBaseData[2].m_hydrateWaterCount, SALT_LIB::UNSET_VALUE);

	ASSERT_EQ(lib.m_saltSolutions.size(), 2u);
	// The solids stay in one string separated by blanks. Their order matters: linking takes the
	// base data from the first one.
	EXPECT_EQ(lib.m_saltSolutions[1].m_solidSpeciesIDs, "Thenardite Mirabilite");
	EXPECT_DOUBLE_EQ(lib.m_saltSolutions[0].m_Tref, 298.15);
	EXPECT_EQ(lib.m_saltSolutions[0].m_Ds.size(), 2u);
	EXPECT_EQ(lib.m_saltSolutions[0].m_density.y()[1], 1197);
}


// *** Failures of the readers, with the full error text ***

struct ReadCase {
	// One database text with the result expected from reading it. For a successful case the error
	// text must be empty.
	const char *	name;
	std::string		content;
	bool			ok;
	std::string		message;	// the whole error text
};

std::ostream & operator<<(std::ostream & out, const ReadCase & c) { return out << c.name; }

class SaltDatabaseRead : public ::testing::TestWithParam<ReadCase> {};

// The old text in `err` shows that `readDatabase` clears the string at the start: a success must
// leave it empty, and a failure must not carry earlier text along.
TEST_P(SaltDatabaseRead, ResultAndErrorText) {
	const ReadCase & c = GetParam();
	VallornTest::TempDir dir;
	const std::string path = dir.writeFile("db.sdb", c.content);
	SaltLibrary lib;
	std::string err = "old text";
	EXPECT_EQ(lib.readDatabase(path, err), c.ok);
	EXPECT_EQ(err, c.message);
}


// Gives n zeros, ten to a line. numbers(12) is one full line and then "0 0 " with a trailing blank
// and no line end. The case with 58 numbers repeats this text inside its expected message, so even
// the trailing blank counts.
std::string numbers(int n) {
	std::string s;
	for (int i=0; i<n; ++i)
		s += (i % 10 == 9) ? "0\n" : "0 ";
	return s;
}

// The messages run from the inside out: first the record reader, then the table reader, each on
// its own line. Two rules are worth knowing. Any line containing the letters TABLE counts as a
// header, so SUPERTABLE ends the species table and the word after it is taken as the table id. A
// '#' starts a comment only in the first column, unless the line holds nothing but '#' and blanks.
const ReadCase READ_CASES[] = {
	{ "EmptyFileIsEmptyDatabase", "", true, "" },
	{ "CommentsOnly", "# a comment\n#####\n  # \t\n", true, "" },
	{ "IndentedHashIsDataLine", std::string(SPECIES_TABLE) + "  # word\n", false,
	  "[Species::read]  Undefined or invalid species entry: \n    # word\n"
	  "[SaltLibrary::readSpeciesTable]  Error in species table.\n" },
	{ "ContentBeforeFirstTable", "Na+ ION\nTABLE SPECIES\n", false,
	  "[SaltLibrary::readDatabase]  Expected table keyword 'TABLE', got line 'Na+ ION'!\n" },
	{ "HeaderWithoutId", "TABLE\nNa+ ION\n", false,
	  "[SaltLibrary::readDatabase]  Invalid or misspelled table id ''!\n" },
	{ "DescriptionWithTableLetters", std::string(SPECIES_TABLE) + "NaCl SALT SUPERTABLE salt\n", false,
	  "[SaltLibrary::readDatabase]  Invalid or misspelled table id 'salt'!\n" },
	{ "HeaderWithoutData", "TABLE SPECIES\nTABLE PITZER_ION_DATA\n", true, "" },
	{ "IonTableWithoutEntity", "TABLE PITZER_ION_DATA\nNa+ CATION\n", false,
	  "[SaltLibrary::readPitzerTable]  Error in Pitzer ion data table, missing keyword 'ENTITY'.\n" },
	{ "IonWithBadKind", "TABLE PITZER_ION_DATA\nENTITY Na+ KATION\n1 23\n0 0 0 0 0 0\n", false,
	  "[PitzerIon::read]  Missing or invalid data in line 'ENTITY Na+ KATION'.\n"
	  "[SaltLibrary::readPitzerTable]  Pitzer ion data table table.\n" },
	{ "IonKeywordNotFirst", "TABLE PITZER_ION_DATA\nNa+ ENTITY CATION\n1 23\n0 0 0 0 0 0\n", false,
	  "[PitzerIon::read]  Expected keyword 'ENTITY' in line 'Na+ ENTITY CATION'.\n"
	  "[SaltLibrary::readPitzerTable]  Pitzer ion data table table.\n" },
	{ "IonWithoutCoefficients", "TABLE PITZER_ION_DATA\nENTITY Na+ CATION\n1 23\n", false,
	  "[PitzerIon::read]  Invalid or missing data in entry 'Na+', got ''.\n"
	  "[SaltLibrary::readPitzerTable]  Pitzer ion data table table.\n" },
	{ "IonPairWith59NumbersOnManyLines", "TABLE PITZER_IONPAIR_DATA\nENTITY Na+ Cl-\n" + numbers(59), true, "" },
	{ "IonPairWith58Numbers", "TABLE PITZER_IONPAIR_DATA\nENTITY Na+ Cl-\n" + numbers(58), false,
	  "[PitzerIonPair::read]  Invalid or missing data in entry 'ENTITY Na+ Cl-\n" + numbers(58) + "\n'.\n"
	  "[SaltLibrary::readPitzerTable]  Pitzer ion pair data table table.\n" },
	{ "SameKindWithoutSecondName", "TABLE PITZER_IONPAIRSAMEKIND_DATA\nENTITY\n", false,
	  "[PitzerIonPairSameKind::read]  Missing keyword 'ENTITY' or species id name in entry 'ENTITY\n'.\n"
	  "[SaltLibrary::readPitzerTable]  Pitzer ion pair (same kind) data table table.\n" },
	{ "TripleTableWithoutEntity", "TABLE PITZER_IONTRIPLE_DATA\nNa+ Cl- SO4-2 0 0 0 0 0 0\n", false,
	  "[SaltLibrary::readPitzerTable]  Error in Pitzer ion triples data table, missing keyword 'ENTITY'.\n" },
	{ "TripleWithWordForNumber", "TABLE PITZER_IONTRIPLE_DATA\nENTITY Na+ Cl- SO4-2 0 0 x 0 0 0\n", false,
	  "[PitzerIonTriple::read]  Invalid or missing data in entry 'ENTITY Na+ Cl- SO4-2 0 0 x 0 0 0\n'.\n"
	  "[SaltLibrary::readPitzerTable]  Pitzer ion triples data table table.\n" },
	{ "SaltLineWithoutFirstWord", "TABLE PITZER_SALT_DATA\nHalite 3.6 0 0 0 0 0\n", false,
	  "[PitzerSalt::read]  Invalid or missing data in entry '3.6', got 'Halite 3.6 0 0 0 0 0'.\n"
	  "[SaltLibrary::readPitzerTable]  Error in Pitzer salt data table.\n" },
	{ "BaseDataWithoutEntity", "TABLE SALT_BASE_DATA\nHalite\n", false,
	  "[SALT_LIB::read_table]  Error in salt data base table: 'SALT_BASE_DATA', missing keyword 'ENTITY'.\n" },
	{ "BaseDataOnlyEntityLine", "TABLE SALT_BASE_DATA\nENTITY Halite\n", false,
	  "[SaltBaseData::read]  Missing dissociation information in entry 'Halite'.\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_BASE_DATA'. Entry was:\n"
	  "ENTITY Halite\n\n" },
	{ "BaseDataWithBadMolarMass", "TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165\n", false,
	  "[SaltBaseData::read]  Invalid or missing data in entry 'Halite', got '58.4 2165'.\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_BASE_DATA'. Entry was:\n"
	  "ENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165\n\n" },
	{ "BaseDataWithWrongFunctionId", "TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\n"
	  "Function Hsol\n1 2\n3 4\n", false,
	  "[SaltBaseData::read]  Expected linear spline function id, got 'Hsol'!\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_BASE_DATA'. Entry was:\n"
	  "ENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nFunction Hsol\n1 2\n3 4\n\n" },
	{ "BaseDataSplineCountsDiffer", "TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\n"
	  "Function Hdiss\n1 2 3\n3 4\n", false,
	  "Number of x [3] and y [2] values differs!\n[SaltBaseData::read]  Expected linear spline function data!\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_BASE_DATA'. Entry was:\n"
	  "ENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nFunction Hdiss\n1 2 3\n3 4\n\n" },
	{ "BaseDataKineticsCutShort", "TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nKinetics\n1e-7 1\n", false,
	  "[SaltBaseData::read]  Missing data in 'Kinetics' section!\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_BASE_DATA'. Entry was:\n"
	  "ENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nKinetics\n1e-7 1\n\n" },
	// kinetics: a negative rate constant, or an exponent of 0 or below (the rate jumps or grows
	// without bound at saturation and the run crawls for ever)
	{ "KineticsNegativeDissolutionExponent", "TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nKinetics\n1e-2 1.0\n1e-2 -0.0001\n", false,
	  "[SaltBaseData::read]  Kinetics parameter g_sol of salt 'Halite' is -0.0001: the exponent must be greater than 0.\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_BASE_DATA'. Entry was:\n"
	  "ENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nKinetics\n1e-2 1.0\n1e-2 -0.0001\n\n" },
	{ "KineticsZeroPrecipitationExponent", "TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nKinetics\n1e-2 0\n1e-2 1.0\n", false,
	  "[SaltBaseData::read]  Kinetics parameter g_p of salt 'Halite' is 0: the exponent must be greater than 0.\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_BASE_DATA'. Entry was:\n"
	  "ENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nKinetics\n1e-2 0\n1e-2 1.0\n\n" },
	{ "KineticsNegativePrecipitationRate", "TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nKinetics\n-1e-7 1\n2e-7 1\n", false,
	  "[SaltBaseData::read]  Kinetics parameter K_p of salt 'Halite' is -1e-07: it must not be negative.\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_BASE_DATA'. Entry was:\n"
	  "ENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nKinetics\n-1e-7 1\n2e-7 1\n\n" },
	{ "KineticsNegativeDissolutionRate", "TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nKinetics\n1e-7 1\n-2e-7 1\n", false,
	  "[SaltBaseData::read]  Kinetics parameter K_sol of salt 'Halite' is -2e-07: it must not be negative.\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_BASE_DATA'. Entry was:\n"
	  "ENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nKinetics\n1e-7 1\n-2e-7 1\n\n" },
	{ "KineticsSmallExponentAndZeroRate", "TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nKinetics\n0 0.1\n2e-7 0.5\n", true, "" },
	{ "BaseDataUnknownSection", "TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nHydrate 10\n", false,
	  "[SaltBaseData::read]  Expected keyword 'Function' or 'Kinetics' in line 'Hydrate 10'.\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_BASE_DATA'. Entry was:\n"
	  "ENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nHydrate 10\n\n" },
	{ "SolutionWithoutSolids", "TABLE SALT_SOLUTION_DATA\nENTITY NaCl(aq)\n1 Na+ 1 Cl-\n", false,
	  "[SaltSolution::read]  Missing solid species IDs in entry 'NaCl(aq)'.\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_SOLUTION_DATA'. Entry was:\n"
	  "ENTITY NaCl(aq)\n1 Na+ 1 Cl-\n\n" },
	{ "SolutionWithoutTref", "TABLE SALT_SOLUTION_DATA\nENTITY NaCl(aq)\n1 Na+ 1 Cl-\nHalite\n", false,
	  "[SaltSolution::read]  Error reading Tref and Ea from line ''.\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_SOLUTION_DATA'. Entry was:\n"
	  "ENTITY NaCl(aq)\n1 Na+ 1 Cl-\nHalite\n\n" },
	{ "SolutionUnknownFunction", "TABLE SALT_SOLUTION_DATA\nENTITY NaCl(aq)\n1 Na+ 1 Cl-\nHalite\n298 0\n"
	  "Function viscosity\n0 1\n1 2\n", false,
	  "[SaltSolution::read]  Expected linear spline function id, got 'viscosity'!\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_SOLUTION_DATA'. Entry was:\n"
	  "ENTITY NaCl(aq)\n1 Na+ 1 Cl-\nHalite\n298 0\nFunction viscosity\n0 1\n1 2\n\n" },
	{ "SolutionSectionWithoutFunction", "TABLE SALT_SOLUTION_DATA\nENTITY NaCl(aq)\n1 Na+ 1 Cl-\nHalite\n298 0\nDs\n", false,
	  "[SaltSolution::read]  Expected keyword 'Function' in line 'Ds'.\n"
	  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_SOLUTION_DATA'. Entry was:\n"
	  "ENTITY NaCl(aq)\n1 Na+ 1 Cl-\nHalite\n298 0\nDs\n\n" },
};

// The case names become part of the test names, so they may hold only letters, digits and
// underscores and must differ from each other.
INSTANTIATE_TEST_SUITE_P(Files, SaltDatabaseRead, ::testing::ValuesIn(READ_CASES),
	[](const ::testing::TestParamInfo<ReadCase> & info) { return std::string(info.param.name); });


// Unlike the messages for bad content, this one and the one for a directory end without a line
// break.
TEST(SaltDatabase, MissingFileIsReported) {
	SaltLibrary lib;
	std::string err;
	EXPECT_FALSE(lib.readDatabase("/nonexistent/dir/salts.sdb", err));
	EXPECT_EQ(err, "[SaltLibrary::readDatabase]  Couldn't open salt database '/nonexistent/dir/salts.sdb'!");
}


// Opening a directory can succeed as a stream and fail only on the first read. Without a check of
// the stream state it would look like an empty file, which is a valid empty database.
TEST(SaltDatabase, DirectoryIsNoEmptyDatabase) {
	VallornTest::TempDir dir;
	SaltLibrary lib;
	std::string err;
	EXPECT_FALSE(lib.readDatabase(dir.m_path.string(), err));
	EXPECT_EQ(err, "[SaltLibrary::readDatabase]  Error reading salt database '" + dir.m_path.string() + "'!");
}


// Most bad content makes `readDatabase` return false, but a word among spline values comes out as
// an exception from the number reader. A caller must handle both ways.
TEST(SaltDatabase, WordInSplineLineThrows) {
	VallornTest::TempDir dir;
	const std::string path = dir.writeFile("db.sdb",
		"TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.4 2165 0\nFunction Hdiss\n1 two\n3 4\n");
	SaltLibrary lib;
	std::string err;
	const KOR::Exception ex = VallornTest::catchKORException([&]() { lib.readDatabase(path, err); });
	// Only a part of the text is compared, since the rest belongs to the number reader and not to
	// this library.
	EXPECT_NE(std::string(ex.what()).find("is not a valid number"), std::string::npos) << ex.what();
}


// Collects the rules for things that occur twice or are left out: a repeated table replaces the
// earlier one, a repeated density replaces, and a repeated transition curve is appended.
TEST(SaltDatabase, SectionsReplaceOrAppendAndKineticsMayBeIncomplete) {
	VallornTest::TempDir dir;
	// The text also holds odd spacing: blanks around the name and the dissociation line, and a
	// line of blanks and a tab in front of the kinetics section, which must be skipped and not
	// taken for an unknown section.
	const std::string path = dir.writeFile("db.sdb",
		"TABLE SPECIES\nA ION\nTABLE SPECIES\nB ION\nC ION\n"
		"TABLE SALT_BASE_DATA\nENTITY   Halite  \n 1 B 1 C \n58.4 2165 0\n  \t \nKinetics\n1e-7\n2e-7 1\n"
		"TABLE SALT_SOLUTION_DATA\nENTITY NaCl(aq)\n1 B 1 C\nHalite\n298 0\n"
		"Function TransitionCurve\n0 1\n1 2\nFunction density\n0 1\n1 2\nFunction TransitionCurve\n0 1\n3 4\n"
		"Function density\n0 1\n5 6\nFunction TransitionCurve\n0 1\n7 8\n");
	SaltLibrary lib;
	std::string err;
	ASSERT_TRUE(lib.readDatabase(path, err)) << err;
	// the second SPECIES table replaces the first
	ASSERT_EQ(lib.m_species.size(), 2u);
	EXPECT_EQ(lib.m_species[0].m_ID, "B");
	EXPECT_EQ(lib.m_species[1].m_index, 1u);
	const SALT_LIB::SaltBaseData & b = lib.m_saltBaseData[0];
	// Surrounding blanks are removed. If they stayed, the name would not match the species ID when
	// the records are linked.
	EXPECT_EQ(b.m_name, "Halite");
	EXPECT_EQ(b.m_dissociationString, "1 B 1 C");
	// The kinetics section has two lines, first K_p and g_p, then K_sol and g_sol. The first line
	// here holds only 1e-7, so g_p stays unset, and the reader does not fetch the missing number
	// from the next line: that line still gives g_sol = 1. Leaving out a whole number of the
	// second line is an error instead, as the case BaseDataKineticsCutShort shows.
	EXPECT_DOUBLE_EQ(b.m_Kp, 1e-7);
	EXPECT_EQ(b.m_gp, SALT_LIB::UNSET_VALUE);
	EXPECT_DOUBLE_EQ(b.m_gsol, 1);
	const SALT_LIB::SaltSolution & s = lib.m_saltSolutions[0];
	ASSERT_EQ(s.m_transitionCurves.size(), 3u);
	// The third curve in the file has the values 7 and 8, so the order of the file is kept.
	EXPECT_EQ(s.m_transitionCurves[2].y()[1], 8);
	// The second density section, with the values 5 and 6, has taken the place of the first.
	EXPECT_EQ(s.m_density.y()[0], 5);
}


// Reads the same content twice, with both kinds of line end, and compares the results field by
// field. The fields chosen are mostly texts that end a line, where a carriage return left over
// would stick.
TEST(SaltDatabase, CarriageReturnLineEndsReadLikeLineFeeds) {
	const std::string text = VallornTest::TempDir::readFile(testDatabase());
	std::string crlf;
	for (char ch : text) {
		// Puts the carriage return in front of the line feed, so "a\n" becomes "a\r\n". The
		// converted text is written to a temporary file and read like any other.
		if (ch == '\n')
			crlf += '\r';
		crlf += ch;
	}
	VallornTest::TempDir dir;
	SaltLibrary lf, cr;
	std::string err;
	ASSERT_TRUE(lf.readDatabase(testDatabase(), err)) << err;
	ASSERT_TRUE(cr.readDatabase(dir.writeFile("crlf.sdb", crlf), err)) << err;
	// Equal sizes are required first, since the loop uses one index for both tables.
	ASSERT_EQ(cr.m_species.size(), lf.m_species.size());
	for (std::size_t i=0; i<lf.m_species.size(); ++i) {
		EXPECT_EQ(cr.m_species[i].m_ID, lf.m_species[i].m_ID);
		EXPECT_EQ(cr.m_species[i].m_description, lf.m_species[i].m_description);
	}
	ASSERT_EQ(cr.m_saltBaseData.size(), lf.m_saltBaseData.size());
	for (std::size_t i=0; i<lf.m_saltBaseData.size(); ++i) {
		EXPECT_EQ(cr.m_saltBaseData[i].m_name, lf.m_saltBaseData[i].m_name);
		EXPECT_EQ(cr.m_saltBaseData[i].m_dissociationString, lf.m_saltBaseData[i].m_dissociationString);
		// A leftover carriage return would make this name differ in an invisible character, and a
		// search for it would fail.
		EXPECT_EQ(cr.m_saltBaseData[i].m_anhydrateName, lf.m_saltBaseData[i].m_anhydrateName);
		EXPECT_EQ(cr.m_saltBaseData[i].m_Ksol, lf.m_saltBaseData[i].m_Ksol);
	}
	// Here the last solid of the list, at the end of the line, would carry the carriage return.
	EXPECT_EQ(cr.m_saltSolutions[1].m_solidSpeciesIDs, lf.m_saltSolutions[1].m_solidSpeciesIDs);
	EXPECT_EQ(cr.m_pitzerIonPairs[0].m_coefficients[24], lf.m_pitzerIonPairs[0].m_coefficients[24]);
}


// *** Linking the records ***

TEST(SaltLinks, SpeciesAreLinkedToTheirRecords) {
	// Linking needs the tables in place, so `readDatabase` comes first and `initSpecies` second.
	// The links are plain pointers into the tables, which is why the checks compare addresses and
	// not contents.
	SaltLibrary lib;
	std::string err;
	ASSERT_TRUE(lib.readDatabase(testDatabase(), err)) << err;
	ASSERT_TRUE(lib.initSpecies(err)) << err;
	const Species * na = lib.querySpecies("Na+");
	EXPECT_EQ(na->pitzerIon(), &lib.m_pitzerIons[0]);
	const Species * mirabilite = lib.querySpecies("Mirabilite");
	EXPECT_EQ(mirabilite->saltBaseData(), &lib.m_saltBaseData[2]);
	EXPECT_EQ(mirabilite->m_pitzerSalt, &lib.m_pitzerSalts[2]);
	// The water of the dissociation text is taken out of the list and kept as a count. Mirabilite
	// therefore has 10 here and only two entries, the ions, below.
	EXPECT_DOUBLE_EQ(lib.m_saltBaseData[2].m_hydrateWaterCount, 10);
	ASSERT_EQ(lib.m_saltBaseData[2].m_dissociationEntries.size(), 2u);
	EXPECT_EQ(lib.m_saltBaseData[2].m_dissociationEntries[0].m_coefficient, 2);
	// The entry refers to its ion by position in `m_species`, not by name or pointer.
	EXPECT_EQ(lib.m_saltBaseData[2].m_dissociationEntries[1].m_speciesIndex, 2);
	// a solution takes the base data of its first solid
	const Species * sulfate = lib.querySpecies("Na2SO4(aq)");
	EXPECT_EQ(sulfate->solutionData(), &lib.m_saltSolutions[1]);
	// The solids of this solution are 'Thenardite Mirabilite', so it gets the record of
	// Thenardite, at index 1.
	EXPECT_EQ(sulfate->saltBaseData(), &lib.m_saltBaseData[1]);
	EXPECT_TRUE(lib.m_saltSolutions[0].m_Ds.valid());
	EXPECT_TRUE(lib.m_saltBaseData[1].m_Hdiss.valid());
	// missing records are no error while linking; the accessors report them
	const Species * water = lib.querySpecies("Water");
	// The accessors throw when the link is null, so code that uses them need not test for null,
	// while code that reads the members directly must.
	EXPECT_EQ(VallornTest::expectStdException([&]() { water->saltBaseData(); }),
			  "[Species::saltBaseData]  Missing cross reference or data for species 'Water'!");
	EXPECT_EQ(VallornTest::expectStdException([&]() { mirabilite->pitzerIon(); }),
			  "[Species::pitzerIon]  Missing cross reference or data for species 'Mirabilite'!");
	// An unknown ID throws as well; the lookup does not return a null pointer.
	EXPECT_EQ(VallornTest::expectStdException([&]() { lib.querySpecies("KCl"); }),
			  "[SaltLibrary::querySpecies]  Species ID 'KCl' unknown in database!");
}


// Refilling a table moves or destroys its records, so each pointer into it becomes invalid. The
// test reads a second file into a library that is fully linked and checks that no such pointer is
// left.
TEST(SaltLinks, RereadingDropsLinksSoNothingPointsIntoRefilledTables) {
	SaltLibrary lib;
	std::string err;
	ASSERT_TRUE(lib.readDatabase(testDatabase(), err)) << err;
	ASSERT_TRUE(lib.initSpecies(err)) << err;
	std::string ids = "NaCl(aq) Halite";
	std::vector<const Species *> list;
	// Fills the species list of a calculation inside the library as well, which gives the second
	// reading something to clear.
	ASSERT_TRUE(lib.initCalculation(ids, list, err)) << err;
	// a second file that refills only the base data table
	VallornTest::TempDir dir;
	// This file has no species table, so the nine species stay, while the base data shrinks from
	// three records to one.
	ASSERT_TRUE(lib.readDatabase(dir.writeFile("base.sdb",
		"TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.44 2165 0\nAnhydrate NaCl\n"), err)) << err;
	// All links are dropped, also those to ions and solutions whose tables this file did not
	// touch. After any reading `initSpecies` is therefore needed again.
	for (const Species & s : lib.m_species) {
		EXPECT_EQ(s.m_saltBaseData, nullptr) << s.m_ID;
		EXPECT_EQ(s.m_solutionData, nullptr) << s.m_ID;
		EXPECT_EQ(s.m_pitzerIon, nullptr) << s.m_ID;
	}
	// The selection for the calculation is cleared along with the links, so `initCalculation` has
	// to be repeated too.
	EXPECT_TRUE(lib.m_calcSpecies.empty());
	EXPECT_EQ(lib.m_calcSpeciesCount, 0u);
	// linking again refers to the new records
	ASSERT_TRUE(lib.initSpecies(err)) << err;
	EXPECT_EQ(lib.querySpecies("Halite")->saltBaseData(), &lib.m_saltBaseData[0]);
	// One record shows that the new table replaced the old one and was not appended to it.
	EXPECT_EQ(lib.m_saltBaseData.size(), 1u);
}


// A database that can be read but not linked, with the whole error text expected from linking.
struct LinkCase {
	const char *	name;
	std::string		content;
	std::string		message;
};

std::ostream & operator<<(std::ostream & out, const LinkCase & c) { return out << c.name; }

class SaltLinkErrors : public ::testing::TestWithParam<LinkCase> {};

// Reading must succeed first, which is asserted, so the failure checked afterwards belongs to
// `updateReferences` alone.
TEST_P(SaltLinkErrors, Message) {
	const LinkCase & c = GetParam();
	VallornTest::TempDir dir;
	SaltLibrary lib;
	std::string err;
	ASSERT_TRUE(lib.readDatabase(dir.writeFile("db.sdb", c.content), err)) << err;
	EXPECT_FALSE(lib.updateReferences(err));
	EXPECT_EQ(err, c.message);
}

// A dissociation needs at least two pairs of coefficient and ion. In '1 Na+ one Cl-' the word in
// place of a number ends the list after one pair, so the message complains about the dissociation
// and not about the word. Water is accepted in the base data of a salt but not in a solution,
// where H2O is looked up like any ion and is not found.
const LinkCase LINK_CASES[] = {
	{ "SinglePairDissociation", std::string(SPECIES_TABLE) + "Salt1 SALT\n"
	  "TABLE SALT_BASE_DATA\nENTITY Salt1\n1 Na+\n58 0 0\n",
	  "[SaltBaseData::updateReferences]  Invalid dissoziation information for solution species 'Salt1'!\n" },
	{ "UnknownIonInBaseData", std::string(SPECIES_TABLE) + "Salt1 SALT\n"
	  "TABLE SALT_BASE_DATA\nENTITY Salt1\n1 Na+ 1 Br-\n58 0 0\n",
	  "[SaltBaseData::updateReferences]  Ion species 'Br-' in dissoziation string is unknown in database!\n" },
	{ "CoefficientWordEndsPairs", std::string(SPECIES_TABLE) + "Salt1 SALT\n"
	  "TABLE SALT_BASE_DATA\nENTITY Salt1\n1 Na+ one Cl-\n58 0 0\n",
	  "[SaltBaseData::updateReferences]  Invalid dissoziation information for solution species 'Salt1'!\n" },
	{ "WaterInSolutionIsNoIon", std::string(SPECIES_TABLE) + "Sol SOLUTION\n"
	  "TABLE SALT_SOLUTION_DATA\nENTITY Sol\n1 Na+ 1 Cl- 2 H2O\nHalite\n298 0\n",
	  "[SaltSolution::updateReferences]  Ion species 'H2O' in dissoziation string is unknown in database!\n" },
	{ "SolutionOfNonIon", std::string(SPECIES_TABLE) + "Sol SOLUTION\nX OTHER\n"
	  "TABLE SALT_SOLUTION_DATA\nENTITY Sol\n1 Na+ 1 X\nHalite\n298 0\n",
	  "[SaltSolution::updateReferences]  Species 'X' in dissoziation string is not defined as ion!\n" },
};

INSTANTIATE_TEST_SUITE_P(Databases, SaltLinkErrors, ::testing::ValuesIn(LINK_CASES),
	[](const ::testing::TestParamInfo<LinkCase> & info) { return std::string(info.param.name); });


// Covers what linking accepts without an error: an ID given twice, a solution without a record,
// and a solid that does not exist.
TEST(SaltLinks, HydrateWaterAndDuplicateIdsAndMissingRecords) {
	VallornTest::TempDir dir;
	SaltLibrary lib;
	std::string err;
	// The species get the positions 0 to 5 in the order A, B, A, Hyd, Sol, Sol2; the checks below
	// address them by these numbers. H2O is not among them, yet the salt may name it.
	ASSERT_TRUE(lib.readDatabase(dir.writeFile("db.sdb",
		"TABLE SPECIES\nA ION\nB ION\nA ION second\nHyd SALT\nSol SOLUTION\nSol2 SOLUTION\n"
		"TABLE PITZER_ION_DATA\nENTITY A CATION\n1 10\n0 0 0 0 0 0\n"
		"TABLE SALT_BASE_DATA\nENTITY Hyd\n2 A 1 B 10 H2O\n100 0 0\n"
		"TABLE SALT_SOLUTION_DATA\nENTITY Sol2\n1 A 1 B\nNoSuchSolid\n298 0\n"), err)) << err;
	// Linking succeeds although records are missing. The gaps show only when an accessor is called
	// for the species concerned.
	ASSERT_TRUE(lib.updateReferences(err)) << err;
	EXPECT_TRUE(err.empty());
	// both species named A link to the first record; querySpecies gives the first species
	EXPECT_EQ(lib.m_species[0].m_pitzerIon, &lib.m_pitzerIons[0]);
	EXPECT_EQ(lib.m_species[2].m_pitzerIon, &lib.m_pitzerIons[0]);
	EXPECT_EQ(lib.querySpecies("A"), &lib.m_species[0]);
	const SALT_LIB::SaltBaseData & h = lib.m_saltBaseData[0];
	// '2 A 1 B 10 H2O' gives two entries and a water count of 10.
	EXPECT_EQ(h.m_dissociationEntries.size(), 2u);
	EXPECT_DOUBLE_EQ(h.m_hydrateWaterCount, 10);
	// a solution without entry, and one whose first solid has no base data
	EXPECT_EQ(VallornTest::expectStdException([&]() { lib.m_species[4].solutionData(); }),
			  "[Species::solutionData]  Missing cross reference or data for species 'Sol'!");
	// Sol2 has its solution record, but 'NoSuchSolid' leads to no base data, so one link is set
	// and the other stays null.
	EXPECT_NE(lib.m_species[5].m_solutionData, nullptr);
	EXPECT_EQ(lib.m_species[5].m_saltBaseData, nullptr);
}


// A new entry starts at each line that contains the keyword, even inside a word, as 'yENTITYz'
// shows. Text in front of the first such line gives false.
TEST(SaltText, SplitEntries) {
	std::vector<std::string> entries;
	EXPECT_TRUE(SALT_LIB::splitEntries("", entries, "ENTITY"));
	EXPECT_TRUE(entries.empty());
	EXPECT_TRUE(SALT_LIB::splitEntries("ENTITY a\nx\nyENTITYz\n", entries, "ENTITY"));
	EXPECT_EQ(entries, (std::vector<std::string>{ "ENTITY a\nx\n", "yENTITYz\n" }));
	EXPECT_FALSE(SALT_LIB::splitEntries("x\nENTITY a\n", entries, "ENTITY"));
	// An empty keyword is contained in every line, so each line becomes an entry of its own. This
	// suits tables that have one record per line and no keyword.
	EXPECT_TRUE(SALT_LIB::splitEntries("a\nb\n", entries, ""));
	EXPECT_EQ(entries, (std::vector<std::string>{ "a\n", "b\n" }));
}

} // namespace
