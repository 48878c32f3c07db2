/*	The comparison of result profiles with a reference, on hand-made result and geometry files
	of a five-cell grid: a result that matches, one just inside and one just outside the
	tolerance (absolute and relative), a missing output time, a missing file, wrong and
	convertible units, the wrong quantity, and positions the grid does not cover. The profile
	is linear in x, so the interpolation between cell centres must reproduce it exactly.
*/
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include "CheckerTestFiles.h"
#include "VALIDATION_Comparison.h"
#include "VALIDATION_Reference.h"
#include "VALIDATION_Report.h"

using namespace CheckerTest;

namespace {

/*! The linear profiles of the hand-made result file at 1 h and 2 h (kg/m3, x in m). */
double profile(unsigned int timeIndex, double x) {
	return timeIndex == 0 ? 100 + 200*x : 50 + 400*x;
}

/*! What the comparison must read at a position: the profile between the outer cell centres,
	the value of the outer cell in its outer half.
*/
double expected(unsigned int timeIndex, double x) {
	const double xc = std::min(std::max(x, CENTRES[0]), CENTRES[4]);
	return profile(timeIndex, xc);
}

/*! Reference positions in mm: the surfaces, the cell centres and an inner face. */
const double POSITIONS_MM[] = { 0, 5, 10, 15, 30, 50, 80, 100 };

struct Case {
	const char *	name;
	/*! Result file: quantity keyword, unit, factor on the values (unit change), times. */
	const char *	quantity;
	const char *	unit;
	double			factor;
	std::vector<double>	times;
	/*! Deviation added at the cell of index offsetCell at the second time. */
	unsigned int	offsetCell;
	double			offset;
	/*! Reference: tolerance and an extra position (mm) beyond the usual ones (< 0: none). */
	const char *	tolerance;
	double			extraPosition;
	/*! Whether the result file is written at all. */
	bool			writeResult;
	/*! Expected verdict, error text part (empty: values compared), share of the tolerance. */
	bool			passed;
	const char *	error;
	double			share;
};

std::ostream & operator<<(std::ostream & o, const Case & c) { return o << c.name; }

const Case CASES[] = {
	// name						quantity				unit	factor	times		cell offset	 tolerance		extra	write	passed	error						share
	{ "Match",					"MoistureMassDensity",	"kg/m3", 1,		{ 1, 2 },	2,	0,		"0.5 kg/m3",	-1,		true,	true,	"",							0 },
	{ "JustInsideAbsolute",		"MoistureMassDensity",	"kg/m3", 1,		{ 1, 2 },	2,	0.49,	"0.5 kg/m3",	-1,		true,	true,	"",							0.98 },
	{ "JustOutsideAbsolute",	"MoistureMassDensity",	"kg/m3", 1,		{ 1, 2 },	2,	0.51,	"0.5 kg/m3",	-1,		true,	false,	"",							1.02 },
	// 2.5 % of the reference 70 kg/m3 at 50 mm and 2 h is 1.75 kg/m3
	{ "JustOutsideRelative",	"MoistureMassDensity",	"kg/m3", 1,		{ 1, 2 },	3,	-1.785,	"2.5 %",		-1,		true,	false,	"",							1.02 },
	{ "MissingOutputTime",		"MoistureMassDensity",	"kg/m3", 1,		{ 1 },		2,	0,		"0.5 kg/m3",	-1,		true,	false,	"has no output at 2 h (it has 1 output times, the last at 1 h)", 0 },
	{ "MissingResultFile",		"MoistureMassDensity",	"kg/m3", 1,		{ 1, 2 },	2,	0,		"0.5 kg/m3",	-1,		false,	false,	"not found",				0 },
	{ "WrongUnits",				"MoistureMassDensity",	"%",	 1,		{ 1, 2 },	2,	0,		"0.5 kg/m3",	-1,		true,	false,	"holds values in '%', which cannot be compared with the reference in 'kg/m3'", 0 },
	{ "ConvertibleUnits",		"MoistureMassDensity",	"g/m3",	 1000,	{ 1, 2 },	2,	0,		"0.5 kg/m3",	-1,		true,	true,	"",							0 },
	{ "WrongQuantity",			"Temperature",			"kg/m3", 1,		{ 1, 2 },	2,	0,		"0.5 kg/m3",	-1,		true,	false,	"holds the quantity 'Temperature', the reference needs 'MoistureMassDensity'", 0 },
	{ "PositionOutsideGrid",	"MoistureMassDensity",	"kg/m3", 1,		{ 1, 2 },	2,	0,		"0.5 kg/m3",	120,	true,	false,	"reference position 120 mm lies outside", 0 },
};

class Comparison : public ::testing::TestWithParam<Case> {};

} // namespace


TEST_P(Comparison, VerdictAndMessage) {
	const Case & c = GetParam();
	VallornTest::TempDir dir;
	dir.writeFile("Test_1234.g6a", geometryFile());
	if (c.writeResult) {
		std::vector<std::vector<double> > rows;
		for (unsigned int t = 0; t < c.times.size(); ++t) {
			std::vector<double> row;
			for (unsigned int k = 0; k < 5; ++k) {
				double v = profile(t, CENTRES[k]);
				if (t == 1 && k == c.offsetCell)
					v += c.offset;
				row.push_back(v*c.factor);
			}
			rows.push_back(row);
		}
		dir.writeFile("profile.v6o", resultFile(c.quantity, c.unit, c.times, rows));
	}
	std::vector<double> positions(std::begin(POSITIONS_MM), std::end(POSITIONS_MM));
	if (c.extraPosition >= 0)
		positions.push_back(c.extraPosition);
	std::string table = "x 1 2\n";
	for (double x : positions)
		table += VALIDATION::numberText(x) + " " + VALIDATION::numberText(expected(0, x/1000)) + " " +
				 VALIDATION::numberText(expected(1, x/1000)) + "\n";
	const VALIDATION::Reference ref = VALIDATION::readReference(
		dir.writeFile("test.ref", referenceFile("kg/m3", c.tolerance, table)));

	const VALIDATION::Comparison cmp = VALIDATION::compare(ref, dir.m_path.string());
	EXPECT_EQ(cmp.passed, c.passed);
	const std::string row = VALIDATION::summaryRow("Test case", ref, cmp);
	if (*c.error != '\0') {
		EXPECT_NE(cmp.error.find(c.error), std::string::npos) << cmp.error;
		EXPECT_NE(row.find("FAIL: "), std::string::npos) << row;
		return;
	}
	ASSERT_EQ(cmp.error, "");
	EXPECT_NEAR(cmp.worstShare, c.share, 1e-6);
	ASSERT_EQ(cmp.simulated.size(), 2u);
	for (unsigned int t = 0; t < 2; ++t)
		for (unsigned int p = 0; p < positions.size(); ++p) {
			const double x = positions[p]/1000;
			double e = expected(t, x);
			if (t == 1 && std::fabs(x - CENTRES[c.offsetCell]) < 1e-12)
				e += c.offset;
			EXPECT_NEAR(cmp.simulated[t][p], e, 1e-9) << "t index " << t << ", x = " << x;
		}
	if (c.share > 0) {
		// the worst point is the shifted cell centre at the second time
		EXPECT_EQ(cmp.worstTime, 1u);
		EXPECT_DOUBLE_EQ(ref.positionsMeters[cmp.worstPosition], CENTRES[c.offsetCell]);
		EXPECT_NEAR(cmp.worstDeviation, c.offset, 1e-9);
	}
	EXPECT_NE(row.find(c.passed ? "| PASS" : "| FAIL"), std::string::npos) << row;
	if (c.factor != 1) {
		EXPECT_NE(row.find("converted from 'g/m3' to 'kg/m3'"), std::string::npos) << row;
	}
}

INSTANTIATE_TEST_SUITE_P(HandMadeResults, Comparison, ::testing::ValuesIn(CASES),
						 [](const ::testing::TestParamInfo<Case> & i) { return std::string(i.param.name); });


/*	The summary row says how far inside (or outside) the tolerance the worst point lies, and
	where it is, in the reference's units.
*/
TEST(ComparisonReport, SummaryRowNamesWorstPointAndMargin) {
	VALIDATION::Reference ref;
	ref.label = "moisture content";
	ref.valueUnit = "kg/m3";
	ref.positionUnit = "m";
	ref.timeUnit = "d";
	ref.tolerance.value = 2.5;
	ref.tolerance.relative = true;
	ref.tolerance.unit = "%";
	ref.times = { 7, 30 };
	ref.positions = { 0.01, 0.02 };
	ref.values = { { 51.9, 43.4 }, { 82.1, 52.8 } };
	VALIDATION::Comparison c;
	c.passed = true;
	c.worstShare = 0.25;
	c.worstTime = 1;
	c.worstPosition = 0;
	c.worstDeviation = -0.513125;
	c.worstAllowed = 2.0525;
	EXPECT_EQ(VALIDATION::summaryRow("EN 15026", ref, c),
			  "| EN 15026 | moisture content | -0.513 kg/m3 | x = 0.01 m, t = 30 d (reference 82.1) | "
			  "2.05 kg/m3 (2.5 %) | 25 % (75 % inside) | PASS |\n");
	c.passed = false;
	c.worstShare = 1.5;
	EXPECT_NE(VALIDATION::summaryRow("EN 15026", ref, c).find("| 150 % (50 % outside) | FAIL |"), std::string::npos);
}
