/*	Tests of the pipe heat-transfer correlations against values worked out by
	hand from the published correlations (laminar developing flow, Gnielinski),
	the blend in the transition range and the limit of the coefficient.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <KOR_PipeHeatTransfer.h>

namespace {

struct NusseltCase {
	const char *	name;
	double			Re;
	double			Pr;
	double			L;
	double			d;
	double			expected;
};

std::ostream & operator<<(std::ostream & out, const NusseltCase & c) { return out << c.name; }

class PipeNusselt : public ::testing::TestWithParam<NusseltCase> {};

TEST_P(PipeNusselt, MatchesHandCalculation) {
	const NusseltCase & c = GetParam();
	EXPECT_NEAR(KOR::pipeNusseltNumber(c.Re, c.Pr, c.L, c.d), c.expected, 2e-4 * c.expected);
}

// Laminar: (49.37 + (1.615 (Re Pr d/L)^(1/3) - 0.7)^3)^(1/3);
// turbulent: xi = (1.8 log10 Re - 1.5)^-2, (xi/8) Re Pr / (1 + 12.7 sqrt(xi/8) (Pr^(2/3) - 1)) (1 + (d/L)^(2/3)).
// Re Pr d/L = 14 for Re 1000, Pr 7, d 0.02 m, L 10 m: Nu = 4.34279.
// Re 10000, Pr 7: xi = 5.7^-2, Nu = 88.4014.
const NusseltCase NUSSELT_CASES[] = {
	{ "ZeroFlow",				0,		7,	10,		0.02,	3.66 },
	{ "NegativeReynolds",		-50,	7,	10,		0.02,	3.66 },
	{ "LaminarShortInlet",		1000,	7,	10,		0.02,	4.342794 },
	{ "LaminarLongPipeTendsTo366", 100,	1,	1e6,	0.02,	3.660700 },
	{ "LaminarAtTransition",	2299.999999, 7, 10,	0.02,	5.152352 },
	{ "BlendStartIsLaminar",	2300,	7,	10,		0.02,	5.152352 },
	{ "BlendMiddle",			6150,	7,	10,		0.02,	(5.152352 + 88.401396) / 2 },
	{ "TurbulentAt10000",		10000,	7,	10,		0.02,	88.401396 },
	{ "TurbulentWaterPipe",		50000,	3,	5,		0.016,	233.16665 },
};

INSTANTIATE_TEST_SUITE_P(Flows, PipeNusselt, ::testing::ValuesIn(NUSSELT_CASES),
	[](const ::testing::TestParamInfo<NusseltCase> & info) { return std::string(info.param.name); });


TEST(PipeHeatTransfer, BlendIsContinuousAtBothEnds) {
	const double Pr = 4.5, L = 20, d = 0.025;
	const double lam = KOR::pipeNusseltNumberLaminar(2300, Pr, L, d);
	const double turb = KOR::pipeNusseltNumberTurbulent(10000, Pr, L, d);
	EXPECT_NEAR(KOR::pipeNusseltNumber(2300 - 1e-9, Pr, L, d), lam, 1e-9);
	EXPECT_DOUBLE_EQ(KOR::pipeNusseltNumber(2300, Pr, L, d), lam);
	EXPECT_NEAR(KOR::pipeNusseltNumber(9999.9, Pr, L, d), turb, 1e-4 * turb);
	EXPECT_DOUBLE_EQ(KOR::pipeNusseltNumber(10000, Pr, L, d), turb);
}


TEST(PipeHeatTransfer, ReynoldsNumberAndCoefficient) {
	EXPECT_DOUBLE_EQ(KOR::pipeReynoldsNumber(0.5, 1e-6, 0.02), 10000);
	// Nu 88.4 of water (0.6 W/(m K)) in a 20 mm pipe: 2652 W/(m2 K)
	EXPECT_DOUBLE_EQ(KOR::pipeHeatTransferCoefficient(88.4, 0.6, 0.02), 88.4 * 0.6 / 0.02);
	// a vanishing pipe length makes the Nusselt number infinite; the coefficient stops at 1e4
	const double NuShort = KOR::pipeNusseltNumber(1000, 7, 0, 0.02);
	EXPECT_TRUE(std::isinf(NuShort));
	EXPECT_DOUBLE_EQ(KOR::pipeHeatTransferCoefficient(NuShort, 0.6, 0.02), 1e4);
	EXPECT_DOUBLE_EQ(KOR::pipeHeatTransferCoefficient(1e5, 0.6, 0.02), 1e4);
}

} // namespace
