/*	Tests of the keyword list: the category table and its counts, lookups in
	both directions, descriptions and default units, alternative keywords and
	every error with its message text and function id.

	The expected counts and sample entries are written out here independently
	of the library's tables, so that a slip in a table shows up as a failure.
*/
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <VALLORN_KeywordList.h>

using VALLORN::KeywordList;

namespace {

// One expected row of the category table. The row's position in the array below is itself an
// expected value: it must equal the index the library gives the category, so rows can't be sorted
// or regrouped here without breaking the index checks.
struct CategoryCount {
	const char *	m_name;
	int				m_count;
};

// All categories in their fixed table order, with their number of keywords.
const CategoryCount CATEGORY_COUNTS[] = {
	{ "Assessment::AssessmentType", 6 },
	{ "Assessment::AssignmentType", 4 },
	{ "Assignment::type_t", 6 },
	{ "Assignment::location_t", 8 },
	{ "Assignment::AnisotropyInitType", 16 },
	{ "BoundaryCond::condition_t", 9 },
	{ "BoundaryCond::kind_t", 11 },
	{ "BoundaryCond::para_t", 19 },
	{ "BoundaryCond::flag_t", 4 },
	{ "BoundaryCond::output_t", 4 },
	{ "BoundaryCond::intpara_t", 2 },
	{ "ClimateCond::condition_t", 31 },
	{ "ClimateCond::kind_t", 6 },
	{ "ClimateCond::para_t", 11 },
	{ "ClimateCond::flag_t", 3 },
	{ "Conditions::conditionList_t", 8 },
	{ "Conditions::conditionType_t", 7 },
	{ "ContactCond::condition_t", 5 },
	{ "ContactCond::kind_t", 4 },
	{ "ContactCond::para_t", 21 },
	{ "ContactCond::flag_t", 3 },
	{ "ContactCond::function_t", 2 },
	{ "Disc::geometry_t", 3 },
	{ "FieldCond::condition_t", 11 },
	{ "FieldCond::para_t", 25 },
	{ "FieldCond::intpara_t", 2 },
	{ "FieldCond::flag_t", 5 },
	{ "FieldCond::additionalClimate_t", 1 },
	{ "Init::flag_t", 8 },
	{ "Init::para_t", 5 },
	{ "Init::intpara_t", 2 },
	{ "Init::defaultInitialCondition_t", 2 },
	{ "Init::lambdaSelection_t", 3 },
	{ "InitialCond::condition_t", 10 },
	{ "Interface::type_t", 5 },
	{ "Interface::climateTypeIndoor_t", 8 },
	{ "Interface::indoorWTAType_t", 5 },
	{ "Interface::indoorASHRAE160Occupancy_t", 2 },
	{ "Interface::indoorASHRAE160Ventilation_t", 3 },
	{ "Interface::climateTypeOutdoor_t", 3 },
	{ "Interface::climateTypeGround_t", 4 },
	{ "Interface::fmuInterface_t", 2 },
	{ "Interface::otherSideType_t", 5 },
	{ "Interface::fmuInputVariables_t", 4 },
	{ "Interface::para_t", 32 },
	{ "Interface::flag_t", 9 },
	{ "Interval::para_t", 4 },
	{ "OutputFile::space_type_t", 5 },
	{ "OutputFile::time_type_t", 5 },
	{ "Outputs::para_t", 3 },
	{ "Outputs::intpara_t", 1 },
	{ "SolverSettings::para_t", 18 },
	{ "SolverSettings::flag_t", 2 },
	{ "SolverSettings::integrator_t", 6 },
	{ "SolverSettings::lesSolver_t", 7 },
	{ "SolverSettings::precond_t", 9 },
	{ "Disc::para_t", 2 },
};

// The categories without descriptions of their own (the keyword is the description).
const char * const KEYWORD_DESCRIBED[] = {
	"Assignment::location_t",
	"Assignment::AnisotropyInitType",
	"Conditions::conditionList_t",
	"Conditions::conditionType_t",
	"Init::lambdaSelection_t",
	"SolverSettings::flag_t",
};

// Compares the text, not the pointers, since the left side is a std::string. The match is exact,
// so a misspelt name in the list above would simply count as a category with its own descriptions.
bool isKeywordDescribed(const std::string & category) {
	for (const char * c : KEYWORD_DESCRIBED)
		if (category == c)
			return true;
	return false;
}

/*! Runs f, expects a KOR::Exception with exactly one message of the given text and function id. */
void expectError(const std::function<void()> & f, const std::string & msg, const std::string & funcId) {
	// A run of f that throws nothing is recorded as a failure and does not stop the caller, so a
	// loop over many cases goes on to the next one.
	try {
		f();
		ADD_FAILURE() << "no exception, expected: " << msg;
	}
	catch (KOR::Exception & ex) {
		// Guards the [0] accesses below. The ASSERT leaves only this helper, not the test that
		// called it. Exactly one entry also means that the library must not wrap the error in a
		// second message on its way out.
		ASSERT_EQ(ex.messageStack().size(), 1u);
		EXPECT_EQ(ex.messageStack()[0].m_what, msg);
		EXPECT_EQ(ex.messageStack()[0].m_where, funcId);
		// With a single entry on the stack, what() is expected to be the bare message, without the
		// function id.
		EXPECT_EQ(std::string(ex.what()), msg);
	}
	catch (...) {
		// Turns a foreign exception, such as a std::exception from a string built on a null
		// pointer, into a failure that names the expected message instead of ending the whole
		// test.
		ADD_FAILURE() << "unexpected exception type, expected: " << msg;
	}
}

} // namespace


// Walks the expected table and checks each row in both directions. Row 7, BoundaryCond::para_t
// with 19 keywords, must have index 7, MaxIndex 18, a keyword at 18 and an exception at 19. A
// category inserted in the middle of the library's table shifts all later indices, so it needs a
// row at the same place here and new values for the totals.
TEST(KeywordListTest, CategoryTableOrderAndCounts) {
	// Checks the table in this file, not the library. If it has lost or gained a row, the
	// comparisons below make no sense, hence the ASSERT.
	ASSERT_EQ(std::size(CATEGORY_COUNTS), 57u);
	int total = 0;
	for (std::size_t i = 0; i < std::size(CATEGORY_COUNTS); ++i) {
		const CategoryCount & c = CATEGORY_COUNTS[i];
		SCOPED_TRACE(c.m_name);
		EXPECT_EQ(KeywordList::CategoryIndex(c.m_name), static_cast<int>(i));
		// The std::string overload is separate from the const char * one and has to give the same
		// answer.
		EXPECT_EQ(KeywordList::CategoryIndex(std::string(c.m_name)), static_cast<int>(i));
		EXPECT_STREQ(KeywordList::CategoryName(static_cast<int>(i)), c.m_name);
		// MaxIndex is the last valid index, one less than the number of keywords. A loop over a
		// category therefore has to run up to and including it.
		EXPECT_EQ(KeywordList::MaxIndex(c.m_name), c.m_count - 1);
		EXPECT_EQ(KeywordList::MaxIndex(std::string(c.m_name)), c.m_count - 1);
		// the last index is valid, the next one is not
		EXPECT_NO_THROW(KeywordList::Keyword(c.m_name, c.m_count - 1));
		EXPECT_THROW(KeywordList::Keyword(c.m_name, c.m_count), KOR::Exception);
		total += c.m_count;
	}
	// The sum is built from the rows above, so it catches a count mistyped in this file; the
	// per-row checks tie the same counts to the library.
	EXPECT_EQ(total, 411);
	EXPECT_EQ(KeywordList::CategoryCount(), 57);
	// CategoryName answers an index outside the table with a null pointer, unlike Keyword, which
	// throws. Callers have to test the result before using it as a string.
	EXPECT_EQ(KeywordList::CategoryName(-1), nullptr);
	EXPECT_EQ(KeywordList::CategoryName(57), nullptr);
}


// CategoryIndex reports a name it does not know as -1 and never throws in these cases. Case,
// blanks at either end, a cut-off name and the enumeration name without its class all lead to -1.
TEST(KeywordListTest, CategoryNamesMatchExactly) {
	EXPECT_EQ(KeywordList::CategoryIndex("BoundaryCond::para_t"), 7);
	EXPECT_EQ(KeywordList::CategoryIndex("Boundarycond::para_t"), -1);
	EXPECT_EQ(KeywordList::CategoryIndex("BoundaryCond::para_t "), -1);
	EXPECT_EQ(KeywordList::CategoryIndex(" BoundaryCond::para_t"), -1);
	EXPECT_EQ(KeywordList::CategoryIndex("BoundaryCond::para"), -1);
	EXPECT_EQ(KeywordList::CategoryIndex("para_t"), -1);
	EXPECT_EQ(KeywordList::CategoryIndex(""), -1);
	// A null pointer is treated like an unknown name. The cast makes the choice of the const char
	// * overload explicit.
	EXPECT_EQ(KeywordList::CategoryIndex(static_cast<const char *>(nullptr)), -1);
	// a std::string counts as a whole, an embedded NUL does not cut it short
	EXPECT_EQ(KeywordList::CategoryIndex(std::string("Init::para_t\0x", 14)), -1);
	// The same 12 characters without the NUL and the x are found, at 29 right after Init::flag_t
	// at 28. So it is the two extra characters of the 14 above that make the lookup fail.
	EXPECT_EQ(KeywordList::CategoryIndex(std::string("Init::para_t")), 29);
}


// Every entry reads back to its own index, and the description flag marks exactly
// the six categories that have no descriptions of their own.
TEST(KeywordListTest, EveryEntryRoundTrips) {
	// The counts bound the inner loop, so a wrong count shows up here as an exception or an
	// unvisited entry, besides failing the table test.
	for (const CategoryCount & c : CATEGORY_COUNTS) {
		const bool keywordDescribed = isKeywordDescribed(c.m_name);
		for (int i = 0; i < c.m_count; ++i) {
			SCOPED_TRACE(std::string(c.m_name) + " " + std::to_string(i));
			const char * kw = KeywordList::Keyword(c.m_name, i);
			// Must come before the std::string is built from kw, because constructing one from a
			// null pointer is undefined. This ASSERT sits in the test body and ends the whole
			// test.
			ASSERT_NE(kw, nullptr);
			std::string keyword(kw);
			EXPECT_FALSE(keyword.empty());
			// No keyword holds whitespace, so two names joined by a blank can never be a keyword
			// themselves.
			EXPECT_EQ(keyword.find_first_of(" \t\r\n"), std::string::npos);
			// texts live in the tables: the same pointer every time
			EXPECT_EQ(KeywordList::Keyword(c.m_name, i), kw);

			// Starts as true so that the false expected below proves that Enumeration writes the
			// flag for a canonical keyword, rather than leaving it alone.
			bool alternative = true;
			// Getting i back for each entry also proves that keywords are unique within a
			// category. If entries 2 and 5 had the same text, both lookups would return the same
			// index and one of them would fail here.
			EXPECT_EQ(KeywordList::Enumeration(c.m_name, keyword, &alternative), i);
			EXPECT_FALSE(alternative);
			EXPECT_TRUE(KeywordList::HasKeyword(c.m_name, keyword));

			// Preset to the opposite of the expected value, so the check fails if Description does
			// not write the flag. For Init::lambdaSelection_t it starts as false and has to become
			// true.
			bool noOwn = !keywordDescribed;
			const char * desc = KeywordList::Description(c.m_name, i, &noOwn);
			ASSERT_NE(desc, nullptr);
			EXPECT_GT(std::strlen(desc), 0u);
			EXPECT_EQ(noOwn, keywordDescribed);
			// In the flagged categories the fallback is the keyword itself, character for
			// character.
			if (keywordDescribed) {
				EXPECT_EQ(std::string(desc), keyword);
			}

			// An entry without a unit yields an empty string, not a null pointer, so callers may
			// use the result as text without a test.
			EXPECT_NE(KeywordList::Unit(c.m_name, i), nullptr);
		}
	}
}


// One entry spelled out in full. Units are compared as plain text: an empty unit, "-" and "---"
// all occur and are three different values, even where each belongs to a quantity without
// dimension.
struct KeywordSample {
	const char *	m_category;
	int				m_index;
	const char *	m_keyword;
	const char *	m_description;
	const char *	m_unit;
};

// Entries from many categories, including first and last entries, units with
// special characters, empty units and keywords with punctuation.
const KeywordSample SAMPLES[] = {
	{ "Assessment::AssessmentType", 0, "MoistureAccumulation", "Moisture Accumulation of the total construction", "" },
	{ "Assessment::AssessmentType", 5, "WoodDegradationWTA6_8", "Wood degradation test according to WTA 6.8", "" },
	{ "Assessment::AssignmentType", 3, "1DLayer", "Assignment to each separate 1D material layer", "" },
	{ "Assignment::type_t", 1, "Interface", "Construction Interface/Surface", "" },
	{ "Assignment::location_t", 7, "Coordinate", "Coordinate", "" },
	{ "Assignment::AnisotropyInitType", 15, "UserMatrix", "UserMatrix", "" },
	{ "BoundaryCond::condition_t", 6, "AirConvection", "Air convection (complete gas phase)", "" },
	{ "BoundaryCond::kind_t", 10, "FlowCoefficientModel", "Flow coefficient model", "" },
	{ "BoundaryCond::para_t", 0, "ExchangeCoefficient", "Exchange coefficient for still air", "" },
	{ "BoundaryCond::para_t", 18, "SurfaceLiquidFraction", "Decrease liquid transport of surface by given value", "" },
	{ "BoundaryCond::output_t", 3, "PipeCollectorHP", "Inner heat exchange coefficient", "W/m2K" },
	{ "BoundaryCond::intpara_t", 1, "HP_GlycolKind", "Glycol kind (0 water, 1 ethylene glycol, 2 propylene glycol)", "" },
	{ "ClimateCond::condition_t", 0, "Temperature", "Temperature", "C" },
	{ "ClimateCond::condition_t", 6, "WindDirection", "Wind direction (north 0°, east 90°)", "Deg" },
	{ "ClimateCond::condition_t", 20, "VOCDensity", "VOC density (concentration) in gas phase", "\xC2\xB5g/m3" },
	{ "ClimateCond::condition_t", 26, "FluidChangeRate", "Air/gas/fluid change rate", "1/h" },
	{ "ClimateCond::condition_t", 30, "Velocity", "Velocity (fluid/media)", "m/s" },
	{ "ClimateCond::kind_t", 5, "ZELM", "Generated by Zelm", "" },
	{ "ClimateCond::flag_t", 2, "Cyclic", "Treat input data as cyclic data with annual cycle", "" },
	{ "Conditions::conditionList_t", 7, "SolutionDefinitions", "SolutionDefinitions", "" },
	{ "ContactCond::para_t", 5, "SaltDiffusionResistance", "Salt diffusion resistance", "m2s/kg" },
	{ "ContactCond::para_t", 9, "HeatExchangeExponent", "Exponent for heat exchange for moving air model", "---" },
	{ "ContactCond::para_t", 11, "VaporExchangeSlope", "Slope for vapor exchange for moving air model", "s2/m2" },
	{ "ContactCond::function_t", 0, "sd+(rh)", "Relative humidity dependent sd-value (bidirectional/positive flow direction)", "" },
	{ "ContactCond::function_t", 1, "sd-(rh)", "Relative humidity dependent sd-value (negative flow direction)", "" },
	{ "Disc::geometry_t", 1, "RSym", "rotation symmetric 3D construction (2D with rotation axis)", "" },
	{ "FieldCond::condition_t", 5, "GroundWaterFlow", "Water flow in one direction through the construction", "" },
	{ "FieldCond::para_t", 9, "GasConvectionGastype", "Gas type for gap convection", "-" },
	{ "FieldCond::para_t", 12, "ConvectiveSourcekCL", "Convective source: kCL value of structure", "m3/m2hPa" },
	{ "FieldCond::para_t", 24, "Extinction2Weight", "Radiation fraction for second absorption band", "---" },
	{ "FieldCond::additionalClimate_t", 0, "AmbientTemperature", "Ambient temperature for use in WTAConvectionModel.", "" },
	{ "Init::flag_t", 7, "UseUpperTemperatureLimit", "If enabled a upper temperature limit of 100\xC2\xB0" "C is used for hygrothermal simulations.", "" },
	{ "Init::para_t", 0, "IsothermalTRef", "Reference temperature to use for isothermal calculations.", "" },
	{ "Init::para_t", 4, "Albedo", "Albedo of surrounding ground.", "---" },
	{ "Init::intpara_t", 0, "StartYear", "Starting year of simulation.", "" },
	{ "Init::defaultInitialCondition_t", 1, "DefaultRelativeHumidity", "Initial Relative Humidity", "%" },
	{ "InitialCond::condition_t", 6, "VOCMass", "VOC mass density in the material (assumed to be in the solid phase)", "mg/m3" },
	{ "Interface::indoorWTAType_t", 2, "IndoorWTANormalp5Load", "WTA 6.2 indoor climate model for increased moisture load (plus 5%)", "" },
	{ "Interface::fmuInputVariables_t", 3, "FMIInputWaterFluxTemperature", "Temperature", "" },
	{ "Interface::para_t", 0, "Orientation", "Orientation of the building element", "" },
	{ "Interface::para_t", 31, "GroundCapillaryPressure", "Capillary pressure of the surrounding ground", "" },
	{ "Interface::flag_t", 8, "UseGroundLiquidTransport", "Use liquid water transport exchange with surrounding ground", "" },
	{ "Interval::para_t", 3, "StepSize", "StepSize.", "h" },
	{ "OutputFile::time_type_t", 0, "None", "Write values as calculated at output times", "" },
	{ "Outputs::intpara_t", 0, "AsciiPrecision", "The number precision to use for ASCII output files.", "" },
	{ "SolverSettings::para_t", 0, "MaxTimeStep", "Maximum permitted time step for integration.", "min" },
	{ "SolverSettings::para_t", 16, "PreILUWidth", "Maximum level of fill-in to be used for ILU preconditioner.", "---" },
	{ "SolverSettings::flag_t", 1, "EnableAutoIntegratorReinitHeuristic", "EnableAutoIntegratorReinitHeuristic", "" },
	{ "SolverSettings::integrator_t", 4, "RK", "Runge-Kutta DOPRI 4(7)", "" },
	{ "SolverSettings::lesSolver_t", 3, "KLU", "Sparse direct solver (KLU)", "" },
	{ "SolverSettings::precond_t", 7, "NoneWithJac", "No preconditioner but with sparse Jacobian (EID)", "" },
};


// Goes from index to texts and from keyword back to index, through both kinds of category
// argument. The first and last entries of a category are the ones that reveal a table shifted by
// one, for example index 0 and 18 of BoundaryCond::para_t.
TEST(KeywordListTest, SampleEntriesBothWays) {
	for (const KeywordSample & s : SAMPLES) {
		SCOPED_TRACE(std::string(s.m_category) + " " + std::to_string(s.m_index));
		EXPECT_STREQ(KeywordList::Keyword(s.m_category, s.m_index), s.m_keyword);
		EXPECT_STREQ(KeywordList::Keyword(std::string(s.m_category), s.m_index), s.m_keyword);
		// Called without the flag pointer, which is optional.
		EXPECT_STREQ(KeywordList::Description(s.m_category, s.m_index), s.m_description);
		EXPECT_STREQ(KeywordList::Unit(s.m_category, s.m_index), s.m_unit);
		EXPECT_STREQ(KeywordList::Unit(std::string(s.m_category), s.m_index), s.m_unit);
		EXPECT_EQ(KeywordList::Enumeration(s.m_category, s.m_keyword), s.m_index);
		EXPECT_EQ(KeywordList::Enumeration(std::string(s.m_category), s.m_keyword), s.m_index);
	}
}


// The unit is 6 bytes long: two for the micro sign and four for g/m3. In a single-byte encoding
// the length would be 5, so strlen is enough to tell the two apart.
TEST(KeywordListTest, NonAsciiTextsAreUtf8) {
	// micro sign U+00B5 and degree sign U+00B0, two bytes each
	EXPECT_EQ(std::strlen(KeywordList::Unit("ClimateCond::condition_t", 20)), 6u);
	// In the literal below, the C stands in a string of its own because a hex escape takes in
	// every hex digit that follows. Written together, \xB0C would be read as one escape. The micro
	// sign in front of g/m3 needs no such split, as g is no hex digit.
	std::string desc = KeywordList::Description("Init::flag_t", 7);
	EXPECT_NE(desc.find("100\xC2\xB0" "C"), std::string::npos);
}


// Description writes the flag on each call, to true as well as to false. The variable is therefore
// set to the opposite value before each call that should change it.
TEST(KeywordListTest, DescriptionFlag) {
	bool noOwn = false;
	EXPECT_STREQ(KeywordList::Description("Assignment::location_t", 7, &noOwn), "Coordinate");
	EXPECT_TRUE(noOwn);
	noOwn = true;
	EXPECT_STREQ(KeywordList::Description("Assignment::type_t", 1, &noOwn), "Construction Interface/Surface");
	EXPECT_FALSE(noOwn);
	// a failing lookup still clears the flag first
	noOwn = true;
	// The category has 8 entries, so 8 is the first invalid index. The category is one that would
	// set the flag to true, yet after the exception it reads false: the flag is written before the
	// index is rejected.
	EXPECT_THROW(KeywordList::Description("Assignment::location_t", 8, &noOwn), KOR::Exception);
	EXPECT_FALSE(noOwn);
	noOwn = true;
	// The std::string overload passes the flag on as well. Index 2 is the last of the three
	// entries.
	EXPECT_STREQ(KeywordList::Description(std::string("Init::lambdaSelection_t"), 2, &noOwn), "LambdaMoistureDependent");
	EXPECT_TRUE(noOwn);
}


// An entry can have a second keyword that is accepted on reading only. Both names lead to index 5,
// and the flag tells the caller which of the two was used.
TEST(KeywordListTest, AlternativeKeyword) {
	const char * cat = "FieldCond::condition_t";
	bool alt = false;
	EXPECT_EQ(KeywordList::Enumeration(cat, "MediaFlow", &alt), 5);
	EXPECT_TRUE(alt);
	// The flag is still true from the call before, so the false below shows that a canonical
	// keyword resets it.
	EXPECT_EQ(KeywordList::Enumeration(cat, "GroundWaterFlow", &alt), 5);
	EXPECT_FALSE(alt);
	EXPECT_EQ(KeywordList::Enumeration(cat, "MediaFlow"), 5);
	// HasKeyword accepts the alternative too, so it agrees with Enumeration on what can be read.
	EXPECT_TRUE(KeywordList::HasKeyword(cat, "MediaFlow"));
	// writing always gives the canonical keyword
	EXPECT_STREQ(KeywordList::Keyword(cat, 5), "GroundWaterFlow");
	// the alternative belongs to this category only
	EXPECT_FALSE(KeywordList::HasKeyword("ClimateCond::condition_t", "MediaFlow"));
}


// Keywords match whole, with exact case and no trimming; none of these is a keyword.
TEST(KeywordListTest, KeywordsMatchExactly) {
	// Near misses of real keywords. They include a canonical keyword and its alternative joined by
	// a blank, and Auto, which exists in other categories but not in Init::para_t.
	const struct { const char * m_category; const char * m_text; } CASES[] = {
		{ "ClimateCond::kind_t", "constant" },
		{ "ClimateCond::kind_t", "CONSTANT" },
		{ "ClimateCond::kind_t", " Constant" },
		{ "ClimateCond::kind_t", "Constant " },
		{ "ClimateCond::kind_t", "Const" },
		{ "ClimateCond::kind_t", "ConstantX" },
		{ "ClimateCond::kind_t", "" },
		{ "ClimateCond::kind_t", "Constant Sinus" },
		{ "FieldCond::condition_t", "GroundWaterFlow MediaFlow" },
		{ "FieldCond::condition_t", "Media" },
		{ "FieldCond::condition_t", "MediaFlowX" },
		{ "FieldCond::condition_t", " MediaFlow" },
		{ "Init::intpara_t", "timezone" },
		{ "Init::para_t", "Auto" },
		{ "Init::para_t", "KEYWORD_ERROR_STRING: Invalid type index" },
	};
	for (const auto & c : CASES) {
		// The quotes make leading and trailing blanks and the empty text visible in a failure
		// report.
		SCOPED_TRACE(std::string(c.m_category) + " '" + c.m_text + "'");
		// All categories here exist, so HasKeyword answers false without an exception, while
		// Enumeration throws for the same text. Code that only wants to probe a keyword should use
		// HasKeyword.
		EXPECT_FALSE(KeywordList::HasKeyword(c.m_category, c.m_text));
		expectError([&]() { KeywordList::Enumeration(c.m_category, c.m_text); },
			std::string("Cannot determine enumeration value for enumeration type '") + c.m_category
				+ "' and keyword '" + c.m_text + "'.",
			"[KeywordList::Enumeration]");
	}
	// Counterparts that must succeed, so that the failures above can't come from a lookup that
	// rejects everything in these categories.
	EXPECT_EQ(KeywordList::Enumeration("ClimateCond::kind_t", "ZELM"), 5);
	EXPECT_EQ(KeywordList::Enumeration("ClimateCond::kind_t", "Constant"), 0);
	EXPECT_TRUE(KeywordList::HasKeyword("Init::intpara_t", "TimeZone"));
	// an embedded NUL makes a different text
	EXPECT_FALSE(KeywordList::HasKeyword("ClimateCond::kind_t", std::string("ZELM\0", 5)));
}


// The same keyword text in several categories: each category answers for itself.
TEST(KeywordListTest, SharedKeywordsStayInTheirCategory) {
	// The index belongs to the pair of category and keyword. RelativeHumidity is 1 in
	// ClimateCond::condition_t but 4 in InitialCond::condition_t, so an index must not be carried
	// from one enumeration to another.
	const struct { const char * m_category; const char * m_keyword; int m_index; } CASES[] = {
		{ "ClimateCond::condition_t", "Temperature", 0 },
		{ "InitialCond::condition_t", "Temperature", 0 },
		{ "ClimateCond::condition_t", "RelativeHumidity", 1 },
		{ "InitialCond::condition_t", "RelativeHumidity", 4 },
		{ "SolverSettings::integrator_t", "Auto", 5 },
		{ "SolverSettings::lesSolver_t", "Auto", 6 },
		{ "SolverSettings::precond_t", "Auto", 8 },
		{ "SolverSettings::integrator_t", "ADI", 3 },
		{ "SolverSettings::precond_t", "ADI", 3 },
		{ "BoundaryCond::kind_t", "Exchange", 2 },
		{ "ContactCond::kind_t", "Exchange", 0 },
		{ "OutputFile::space_type_t", "Mean", 1 },
		{ "OutputFile::time_type_t", "Mean", 1 },
		{ "ClimateCond::kind_t", "External", 4 },
		{ "Interface::type_t", "External", 4 },
		{ "BoundaryCond::intpara_t", "HeatingCooling", 0 },
		{ "FieldCond::intpara_t", "HeatingCooling", 1 },
		{ "ClimateCond::condition_t", "EnergySource", 22 },
		{ "FieldCond::condition_t", "EnergySource", 0 },
	};
	for (const auto & c : CASES) {
		SCOPED_TRACE(std::string(c.m_category) + " " + c.m_keyword);
		EXPECT_EQ(KeywordList::Enumeration(c.m_category, c.m_keyword), c.m_index);
	}
	// their descriptions differ by category
	EXPECT_STREQ(KeywordList::Description("ClimateCond::condition_t", 28), "Heat transfer coefficient");
	EXPECT_STREQ(KeywordList::Description("FieldCond::para_t", 18), "Heat transfer coefficient for calculating heat exchanger");
	EXPECT_STREQ(KeywordList::Unit("ClimateCond::condition_t", 28), "W/m2K");
	EXPECT_STREQ(KeywordList::Unit("FieldCond::para_t", 18), "W/K");
	// Three other SolverSettings enumerations have Auto. The lookup uses the full category name,
	// not just the class in front of the colons.
	EXPECT_FALSE(KeywordList::HasKeyword("SolverSettings::para_t", "Auto"));
}


// The data-model classes pass their unscoped enumerators directly; the count
// enumerator that closes such an enumeration is no valid index.
TEST(KeywordListTest, EnumeratorsAsIndices) {
	// A local enumeration with the same order as the library's category. Being unscoped, its
	// values convert to int without a cast. I_RK is 4 and NUM_I is 6, so the last valid index is
	// 5. A new enumerator has to go in at the position of its keyword.
	enum integrator_t { I_CVODE, I_ExplicitEuler, I_ImplicitEuler, I_ADI, I_RK, I_Auto, NUM_I };
	EXPECT_STREQ(KeywordList::Keyword("SolverSettings::integrator_t", I_Auto), "Auto");
	EXPECT_EQ(KeywordList::Enumeration("SolverSettings::integrator_t", "RK"), I_RK);
	EXPECT_EQ(KeywordList::MaxIndex("SolverSettings::integrator_t"), NUM_I - 1);
	EXPECT_THROW(KeywordList::Keyword("SolverSettings::integrator_t", NUM_I), KOR::Exception);
}


// Every failure: message text and function id.
TEST(KeywordListTest, IndexErrors) {
	// Lets the three index lookups share one list of bad arguments. They differ only in the
	// function id and in the noun within the message.
	struct Op {
		const char * m_funcId;
		const char * m_what;	// noun in the message
		// Takes the category as const char *, so that a null pointer can be passed through to the
		// library.
		std::function<void(const char *, int)> m_call;
	};
	const Op OPS[] = {
		{ "[KeywordList::Keyword]", "keyword", [](const char * c, int i) { KeywordList::Keyword(c, i); } },
		{ "[KeywordList::Description]", "description", [](const char * c, int i) { KeywordList::Description(c, i); } },
		{ "[KeywordList::Unit]", "default unit", [](const char * c, int i) { KeywordList::Unit(c, i); } },
	};
	// m_shown is the category as the message prints it. It is kept apart from m_category because a
	// null category appears as empty text, and a null pointer must not be appended to a
	// std::string. INT_MAX and INT_MIN check that the range test holds at both ends of int.
	const struct { const char * m_category; int m_index; const char * m_shown; } CASES[] = {
		{ "BoundaryCond::para_t", 19, "BoundaryCond::para_t" },
		{ "BoundaryCond::para_t", -1, "BoundaryCond::para_t" },
		{ "FieldCond::additionalClimate_t", 1, "FieldCond::additionalClimate_t" },
		{ "Interface::para_t", INT_MAX, "Interface::para_t" },
		{ "Interface::para_t", INT_MIN, "Interface::para_t" },
		// a category that is not in the table gets the index message, not the MaxIndex one
		{ "Boundarycond::para_t", 0, "Boundarycond::para_t" },
		{ "", 0, "" },
		{ nullptr, 0, "" },
	};
	for (const Op & op : OPS) {
		for (const auto & c : CASES) {
			SCOPED_TRACE(std::string(op.m_funcId) + " " + c.m_shown + " " + std::to_string(c.m_index));
			// Capturing by reference is fine, as expectError runs the lambda before it returns.
			// For Unit with the first case the text is: Cannot determine default unit for
			// enumeration type 'BoundaryCond::para_t' and index '19'.
			expectError([&]() { op.m_call(c.m_category, c.m_index); },
				std::string("Cannot determine ") + op.m_what + " for enumeration type '" + c.m_shown
					+ "' and index '" + std::to_string(c.m_index) + "'.",
				op.m_funcId);
		}
	}
	// the std::string overloads report the same
	expectError([]() { KeywordList::Keyword(std::string("Init::para_t"), 5); },
		"Cannot determine keyword for enumeration type 'Init::para_t' and index '5'.", "[KeywordList::Keyword]");
	// Init::para_t has five entries, 0 to 4, so -1 and 5 are the nearest invalid indices on either
	// side.
	expectError([]() { KeywordList::Description(std::string("Init::para_t"), -1); },
		"Cannot determine description for enumeration type 'Init::para_t' and index '-1'.", "[KeywordList::Description]");
	expectError([]() { KeywordList::Unit(std::string("Init::para_t"), 5); },
		"Cannot determine default unit for enumeration type 'Init::para_t' and index '5'.", "[KeywordList::Unit]");
}


// Covers the calls that take no index. CategoryIndex gives -1 for such names, but MaxIndex,
// Enumeration and HasKeyword throw.
TEST(KeywordListTest, CategoryErrors) {
	const char * const BAD[] = { "Boundarycond::para_t", "BoundaryCond::para_t ", "Unknown", "" };
	for (const char * cat : BAD) {
		SCOPED_TRACE(cat);
		const std::string msg = std::string("Invalid enumeration type '") + cat + "'.";
		expectError([&]() { KeywordList::MaxIndex(cat); }, msg, "[KeywordList::MaxIndex]");
		expectError([&]() { KeywordList::MaxIndex(std::string(cat)); }, msg, "[KeywordList::MaxIndex]");
		// Enumeration and HasKeyword report an unknown category through MaxIndex
		expectError([&]() { KeywordList::Enumeration(cat, "ExchangeCoefficient"); }, msg, "[KeywordList::MaxIndex]");
		expectError([&]() { KeywordList::Enumeration(std::string(cat), "ExchangeCoefficient"); }, msg, "[KeywordList::MaxIndex]");
		// HasKeyword does not answer false here: false means that a known category lacks the
		// keyword. Code that probes a keyword with a category name from outside must be ready for
		// this exception.
		expectError([&]() { KeywordList::HasKeyword(cat, "ExchangeCoefficient"); }, msg, "[KeywordList::MaxIndex]");
		expectError([&]() { KeywordList::HasKeyword(std::string(cat), "ExchangeCoefficient"); }, msg, "[KeywordList::MaxIndex]");
	}
	// a null category is a category that is not in the table
	expectError([]() { KeywordList::MaxIndex(static_cast<const char *>(nullptr)); },
		"Invalid enumeration type ''.", "[KeywordList::MaxIndex]");
	// The null pointer reaches the message as empty text, the same as for an empty category name.
	expectError([]() { KeywordList::HasKeyword(static_cast<const char *>(nullptr), "Start"); },
		"Invalid enumeration type ''.", "[KeywordList::MaxIndex]");
}


// The keyword contains what looks like the placeholders of a message template. If the arguments
// were filled in one after the other, a later step could replace the %2 that came from the
// keyword.
TEST(KeywordListTest, ErrorTextsQuoteArgumentsVerbatim) {
	// placeholders inside a keyword read from a file are not expanded again
	expectError([]() { KeywordList::Enumeration("Init::para_t", "%1 and %2"); },
		"Cannot determine enumeration value for enumeration type 'Init::para_t' and keyword '%1 and %2'.",
		"[KeywordList::Enumeration]");
	// the flag stays unchanged when the keyword is not found
	bool alt = true;
	// Only the case differs from the alternative keyword MediaFlow, so this also shows that
	// alternatives are matched with exact case.
	EXPECT_THROW(KeywordList::Enumeration("FieldCond::condition_t", "mediaflow", &alt), KOR::Exception);
	// This differs from Description, which clears its flag before it throws. After a failed
	// Enumeration the flag says nothing about the keyword.
	EXPECT_TRUE(alt);
}
