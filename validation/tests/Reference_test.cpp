/*	Reference and case files: the shipped references read completely, their numbers agree with
	independent answers (the analytical solution of HAMSTAD 2 summed here, the benchmark's
	closed-form storage function at the EN 15026 surface and initial states), and malformed
	files give an error naming the file and line.
*/
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include "CheckerTestFiles.h"
#include "VALIDATION_Case.h"
#include "VALIDATION_Reference.h"

namespace fs = std::filesystem;

namespace {

const std::string SUITE = VALLORN_VALIDATION_DIR;

/*! HAMSTAD 2: w(x, t) of the layer 0 <= x <= L starting at w0 everywhere with the surfaces held
	at wa (x = 0) and wb (x = L) and the constant diffusivity D: the linear steady profile plus
	the sine series of the initial deviation from it,
	b_n = 2/(n pi) ((w0 - wa) - (-1)^n (w0 - wb)).
*/
double hamstad2(double x, double t) {
	const double L = 0.2, D = 6e-10, w0 = 84.7687, wa = 19.5356, wb = 30.5059;
	double w = wa + (wb - wa)*x/L;
	for (int n = 1; n < 100000; ++n) {
		const double k = n*M_PI/L;
		const double decay = D*k*k*t;
		if (decay > 50)
			break;
		const double bn = 2/(n*M_PI)*((w0 - wa) - ((n % 2) ? -1.0 : 1.0)*(w0 - wb));
		w += bn*std::sin(k*x)*std::exp(-decay);
	}
	return w;
}

/*! EN 15026 storage function w(s) in kg/m3, s in Pa. */
double en15026Storage(double s) {
	return 146/std::pow(1 + std::pow(8e-8*s, 1.6), 0.375);
}

} // namespace


TEST(ShippedReferences, HamstadTwoAgreesWithTheAnalyticalSolution) {
	const VALIDATION::Reference r = VALIDATION::readReference(SUITE + "/Hamstad2/moisture.ref");
	EXPECT_EQ(r.quantity, "MoistureMassDensity");
	EXPECT_EQ(r.tolerance.text(), "0.5 kg/m3");
	EXPECT_FALSE(r.tolerance.relative);
	ASSERT_EQ(r.timesSeconds.size(), 3u);
	EXPECT_DOUBLE_EQ(r.timesSeconds[2], 3.6e6);
	ASSERT_EQ(r.positions.size(), 13u);
	for (std::size_t t = 0; t < r.times.size(); ++t)
		for (std::size_t p = 0; p < r.positions.size(); ++p)
			// the table is rounded to 0.01 kg/m3
			EXPECT_NEAR(r.values[t][p], hamstad2(r.positionsMeters[p], r.timesSeconds[t]), 0.0051)
				<< "x = " << r.positions[p] << " m, t = " << r.times[t] << " h";
}


TEST(ShippedReferences, EN15026EndsAreTheSurfaceAndInitialStates) {
	const VALIDATION::Reference w = VALIDATION::readReference(SUITE + "/EN15026/moisture.ref");
	const VALIDATION::Reference T = VALIDATION::readReference(SUITE + "/EN15026/temperature.ref");
	ASSERT_EQ(w.positions.size(), 17u);
	ASSERT_EQ(T.positions.size(), 11u);
	EXPECT_TRUE(w.tolerance.relative);
	EXPECT_DOUBLE_EQ(w.tolerance.allowed(100), 2.5);
	EXPECT_DOUBLE_EQ(T.tolerance.allowed(25), 0.3);
	EXPECT_EQ(T.valueUnit, "C");
	// suction s = -rho_w R_v T ln(phi) with the benchmark's R_v = 461.5 J/kgK
	const double wSurface = en15026Storage(-1000*461.5*303.15*std::log(0.95));
	const double wInitial = en15026Storage(-1000*461.5*293.15*std::log(0.5));
	EXPECT_NEAR(wSurface, 128.30, 0.005);
	EXPECT_NEAR(wInitial, 42.94, 0.005);
	for (std::size_t t = 0; t < w.times.size(); ++t) {
		EXPECT_NEAR(w.values[t].front(), wSurface, 0.05) << w.times[t];
		// beyond the moisture front the initial state, at 7 d and 30 d
		if (w.times[t] < 100) {
			EXPECT_NEAR(w.values[t].back(), wInitial, 0.05) << w.times[t];
		}
		// moisture and temperature fall from the surface inwards
		for (std::size_t p = 1; p < w.positions.size(); ++p)
			EXPECT_LE(w.values[t][p], w.values[t][p - 1]);
		for (std::size_t p = 1; p < T.positions.size(); ++p)
			EXPECT_LE(T.values[t][p], T.values[t][p - 1]);
	}
	// the heat front has not yet reached 5 m after 7 days
	EXPECT_NEAR(T.values[0].back(), 20.0, 0.005);
}


TEST(ShippedCases, EveryCaseReadsWithItsProjectAndReferences) {
	const std::vector<std::string> dirs = VALIDATION::findCases(SUITE);
	ASSERT_EQ(dirs.size(), 4u);
	const char * const ids[] = { "EN15026", "Hamstad2Conductivity", "Hamstad2Diffusivity", "Hamstad2LiquidPressure" };
	for (std::size_t i = 0; i < dirs.size(); ++i) {
		const VALIDATION::Case c = VALIDATION::readCase(dirs[i]);
		EXPECT_EQ(c.id(), ids[i]);
		EXPECT_FALSE(c.references.empty());
		EXPECT_TRUE(fs::is_regular_file(fs::path(c.dir) / c.project));
	}
}


namespace {

struct BadFile {
	const char *	name;
	const char *	text;
	const char *	message;
};

std::ostream & operator<<(std::ostream & o, const BadFile & b) { return o << b.name; }

const BadFile BAD_REFERENCES[] = {
	{ "MissingTolerance", "RESULT_FILE = a.v6o\nQUANTITY = Q\nVALUE_UNIT = C\nPOSITION_UNIT = m\nTIME_UNIT = d\nTABLE\nx 1\n0 1\n",
	  "keyword TOLERANCE is missing" },
	{ "MissingResultFile", "QUANTITY = Q\nVALUE_UNIT = C\nPOSITION_UNIT = m\nTIME_UNIT = d\nTOLERANCE = 1 C\nTABLE\nx 1\n0 1\n",
	  "keyword RESULT_FILE is missing" },
	{ "UnknownKeyword", "RESULT_FILE = a.v6o\nCOLOUR = red\n", "line 2: unknown keyword 'COLOUR'" },
	{ "NoKeywordLine", "RESULT_FILE a.v6o\n", "line 1: expected 'KEYWORD = value' or TABLE" },
	{ "BadNumber", "RESULT_FILE = a.v6o\nTABLE\nx 1 2\n0.5 1 2x\n", "line 4: '2x' is not a number" },
	{ "WrongColumnCount", "RESULT_FILE = a.v6o\nTABLE\nx 1 2\n0.5 1\n", "line 4: 1 values for 2 times" },
	{ "TimesNotRising", "TABLE\nx 2 1\n", "line 2: the times must rise" },
	{ "ToleranceWithoutUnit", "TOLERANCE = 0.3\n", "line 1: tolerance '0.3' must be a positive number and a unit" },
	{ "NegativeTolerance", "TOLERANCE = -1 %\n", "line 1: tolerance '-1 %' must be a positive number" },
	{ "ToleranceUnitMismatch", "RESULT_FILE = a.v6o\nQUANTITY = Q\nVALUE_UNIT = kg/m3\nPOSITION_UNIT = m\nTIME_UNIT = d\n"
	  "TOLERANCE = 0.3 K\nTABLE\nx 1\n0 1\n", "tolerance unit 'K' does not fit the value unit 'kg/m3'" },
	{ "UnknownTimeUnit", "RESULT_FILE = a.v6o\nQUANTITY = Q\nVALUE_UNIT = C\nPOSITION_UNIT = m\nTIME_UNIT = fortnights\n"
	  "TOLERANCE = 0.3 K\nTABLE\nx 1\n0 1\n", "unknown time unit 'fortnights'" },
	{ "EmptyTable", "RESULT_FILE = a.v6o\nQUANTITY = Q\nVALUE_UNIT = C\nPOSITION_UNIT = m\nTIME_UNIT = d\n"
	  "TOLERANCE = 0.3 K\nTABLE\nx 1\n", "the TABLE with the reference values is missing or empty" },
};

class BadReference : public ::testing::TestWithParam<BadFile> {};

} // namespace


TEST_P(BadReference, ErrorNamesFileAndLine) {
	VallornTest::TempDir dir;
	const std::string file = dir.writeFile("bad.ref", GetParam().text);
	try {
		VALIDATION::readReference(file);
		FAIL() << "no error";
	}
	catch (std::runtime_error & ex) {
		const std::string msg = ex.what();
		EXPECT_NE(msg.find(file), std::string::npos) << msg;
		EXPECT_NE(msg.find(GetParam().message), std::string::npos) << msg;
	}
}

INSTANTIATE_TEST_SUITE_P(Files, BadReference, ::testing::ValuesIn(BAD_REFERENCES),
						 [](const ::testing::TestParamInfo<BadFile> & i) { return std::string(i.param.name); });


TEST(BadCase, MissingProjectOrReferenceIsNamed) {
	VallornTest::TempDir dir;
	dir.writeFile("test.ref", CheckerTest::referenceFile("kg/m3", "1 kg/m3", "x 1\n0 1\n"));
	dir.writeFile("case.txt", "NAME = Test\nREFERENCE = test.ref\n");
	EXPECT_NE(VallornTest::expectStdException([&] { VALIDATION::readCase(dir.m_path.string()); })
			  .find("a case needs a PROJECT and at least one REFERENCE"), std::string::npos);
	dir.writeFile("case.txt", "NAME = Test\nPROJECT = Test.v6p\nREFERENCE = test.ref\n");
	EXPECT_NE(VallornTest::expectStdException([&] { VALIDATION::readCase(dir.m_path.string()); })
			  .find("project file 'Test.v6p' not found"), std::string::npos);
	dir.writeFile("Test.v6p", "<VallornProject/>\n");
	dir.writeFile("case.txt", "NAME = Test\nPROJECT = Test.v6p\nREFERENCES = test.ref\n");
	EXPECT_NE(VallornTest::expectStdException([&] { VALIDATION::readCase(dir.m_path.string()); })
			  .find("line 3: expected 'NAME', 'PROJECT' or 'REFERENCE = value'"), std::string::npos);
	dir.writeFile("case.txt", "NAME = Test\nPROJECT = Test.v6p\nREFERENCE = test.ref\n");
	const VALIDATION::Case c = VALIDATION::readCase(dir.m_path.string());
	EXPECT_EQ(c.name, "Test");
	EXPECT_EQ(c.id(), "Test");
	ASSERT_EQ(c.references.size(), 1u);
	EXPECT_EQ(c.references[0].label, "test profile");
}
