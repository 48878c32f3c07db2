/*	Tests of the Fenra activity model: the unsymmetrical-mixing integral J0
	against a direct quadrature of its definition, the Debye-Hueckel slope, the
	NaCl solution against the published Pitzer values, the thermodynamic
	consistency of a four-ion mixture (Gibbs-Duhem relation and the symmetry of
	the cross derivatives), and the checks of the input and of the init string.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <SALT_LIB_Fenra.h>

#include "FenraModels.h"

#include <VallornTestSupport.h>

using SALT_LIB::Fenra;
using namespace FenraModels;

namespace {

// *** Independent answer: J0 by quadrature of its definition ***

/*! J0(x) = 1/x * integral over y from 0 to infinity of (1 + q + q^2/2 - e^q) y^2 dy
	with q = -(x/y) e^-y, by Simpson's rule in ln y.
*/
double j0Quadrature(double x) {
	const int n = 200000;
	const double a = std::log(1e-8), b = std::log(60.0);
	const double h = (b - a) / n;
	double sum = 0;
	for (int i=0; i<=n; ++i) {
		const double y = std::exp(a + i * h);
		const double q = -(x / y) * std::exp(-y);
		// series for small q avoids the cancellation of 1 + q + q^2/2 - e^q
		const double f = std::fabs(q) < 1e-4 ? -(q*q*q / 6 + q*q*q*q / 24) : 1 + q + q*q / 2 - std::exp(q);
		const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
		sum += w * f * y * y * y;
	}
	return sum * h / 3 / x;
}


class J0Function : public ::testing::TestWithParam<double> {};

TEST_P(J0Function, ChebyshevApproximationMatchesQuadrature) {
	const double x = GetParam();
	double J0, J0p;
	Fenra::jFunction(x, J0, J0p);
	const double exact = j0Quadrature(x);
	EXPECT_NEAR(J0, exact, 2e-6 + 2e-5 * exact);
	// derivative against a central difference of the quadrature
	const double h = 1e-3 * x;
	const double slope = (j0Quadrature(x + h) - j0Quadrature(x - h)) / (2 * h);
	EXPECT_NEAR(J0p, slope, 1e-4 * std::fabs(slope) + 1e-6);
}

// both coefficient sets, near and far from the switch at x = 1
INSTANTIATE_TEST_SUITE_P(Points, J0Function, ::testing::Values(0.01, 0.1, 0.5, 0.99, 1.0, 2.0, 5.0, 10.0, 50.0),
	[](const ::testing::TestParamInfo<double> & info) {
		// "x0_01", "x10": the point with '_' for the decimal point
		std::string text = std::to_string(info.param);
		text.erase(text.find_last_not_of('0') + 1);
		if (!text.empty() && text.back() == '.')
			text.pop_back();
		for (char & c : text)
			if (c == '.')
				c = '_';
		return "x" + text;
	});


TEST(J0Function, PublishedValueAtOne) {
	double J0, J0p;
	Fenra::jFunction(1.0, J0, J0p);
	EXPECT_NEAR(J0, 0.116437, 5e-7);
}


TEST(FenraParts, DebyeHueckelSlopeAndGFunctions) {
	EXPECT_NEAR(Fenra::aPhi(298.15), 0.391434, 5e-7);
	EXPECT_NEAR(Fenra::gFunction(2), 0.296997, 5e-7);
	EXPECT_NEAR(Fenra::gPrimeFunction(2), -0.161662, 5e-7);
	EXPECT_EQ(Fenra::gFunction(0), 0);
	EXPECT_EQ(Fenra::gPrimeFunction(0), 0);
	// the temperature function is its constant at 298.15 K, and its terms are the documented ones
	Fenra::TemperatureFunction f;
	f.a[0] = 1.5; f.a[1] = 10; f.a[2] = 0.3; f.a[3] = 0.01; f.a[4] = 1e-5; f.a[5] = 0.2;
	EXPECT_NEAR(f.value(298.15), 1.5 + 0.2 * std::log(73.15), 1e-12);
	const double T = 320;
	EXPECT_NEAR(f.value(T), 1.5 + 10 * (1/T - 1/298.15) + 0.3 * std::log(T/298.15) + 0.01 * (T - 298.15)
				+ 1e-5 * (T*T - 298.15*298.15) + 0.2 * std::log(T - 225), 1e-12);
	// without logarithmic term the lowest temperature gives a finite value
	Fenra::TemperatureFunction c;
	c.a[0] = 0.5;
	EXPECT_DOUBLE_EQ(c.value(225), 0.5 + 0 * 0);
}


// *** Parameter sets ***

Fenra naclModel(double C) {
	Fenra f;
	std::string err;
	EXPECT_TRUE(initNaClModel(f, C, err)) << err;
	return f;
}


// *** NaCl against the published values ***

struct NaClCase {
	const char *	name;
	double			m;
	double			gammaPM;
	double			aw;
};

std::ostream & operator<<(std::ostream & out, const NaClCase & c) { return out << c.name; }

class NaClSolution : public ::testing::TestWithParam<NaClCase> {};

TEST_P(NaClSolution, MeanActivityCoefficientAndWaterActivity) {
	const NaClCase & c = GetParam();
	// the model's C is half of the osmotic C^phi for a 1:1 salt
	Fenra f = naclModel(NACL_CPHI / 2);
	const double m[2] = { c.m, c.m };
	double lnaw, lna[2], S[1], lnK[1];
	f.calculate(298.15, m, lnaw, lna, S, lnK);
	const double gammaPM = std::exp(0.5 * (lna[0] + lna[1]) - std::log(c.m));
	EXPECT_NEAR(gammaPM, c.gammaPM, 0.002 * c.gammaPM);
	EXPECT_NEAR(std::exp(lnaw), c.aw, 0.002 * c.aw);
	// saturation ratio: ion activity product over K
	EXPECT_NEAR(S[0], std::exp(lna[0] + lna[1]) / 37.94, 1e-12 * S[0]);
	EXPECT_NEAR(lnK[0], std::log(37.94), 1e-14);
}

const NaClCase NACL_CASES[] = {
	{ "OneMolal",	1.0, 0.6556, 0.9668 },
	{ "SixMolal",	6.0, 0.988,  0.7594 },
};

INSTANTIATE_TEST_SUITE_P(Molalities, NaClSolution, ::testing::ValuesIn(NACL_CASES),
	[](const ::testing::TestParamInfo<NaClCase> & info) { return std::string(info.param.name); });


TEST(NaClSolution, OsmoticCPhiEnteredAsCIsTooHigh) {
	Fenra f = naclModel(NACL_CPHI);
	const double m[2] = { 6, 6 };
	double lnaw, lna[2], S[1], lnK[1];
	f.calculate(298.15, m, lnaw, lna, S, lnK);
	EXPECT_NEAR(std::exp(0.5 * (lna[0] + lna[1]) - std::log(6.0)), 1.058, 0.002);
}


// *** Thermodynamic consistency of a mixture with mixing terms ***

/*! The four-ion mixture: the checks below hold for any parameter values. */
Fenra seawaterModel() {
	Fenra f;
	std::string err;
	EXPECT_TRUE(initSeawaterModel(f, err)) << err;
	return f;
}

struct Mixture {
	const char *	name;
	double			m[4];
	double			T;
};

std::ostream & operator<<(std::ostream & out, const Mixture & c) { return out << c.name; }

class MixtureConsistency : public ::testing::TestWithParam<Mixture> {};

TEST_P(MixtureConsistency, GibbsDuhemAndCrossDerivatives) {
	const Mixture & c = GetParam();
	Fenra f = seawaterModel();
	ASSERT_EQ(f.sameKindPairs().size(), 2u);
	ASSERT_EQ(f.ionTriples().size(), 4u);
	// derivatives of ln a_w and ln gamma by central differences
	double dlnaw[4], dlngamma[4][4];
	for (int k=0; k<4; ++k) {
		const double h = 1e-5 * c.m[k];
		double lnaw[2], lna[2][4], S[3], lnK[3];
		for (int s=0; s<2; ++s) {
			double m[4] = { c.m[0], c.m[1], c.m[2], c.m[3] };
			m[k] += s == 0 ? -h : h;
			f.calculate(c.T, m, lnaw[s], lna[s], S, lnK);
			for (int i=0; i<4; ++i)
				lna[s][i] -= std::log(m[i]);
		}
		dlnaw[k] = (lnaw[1] - lnaw[0]) / (2 * h);
		for (int i=0; i<4; ++i)
			dlngamma[i][k] = (lna[1][i] - lna[0][i]) / (2 * h);
	}
	for (int k=0; k<4; ++k) {
		SCOPED_TRACE(k);
		// Gibbs-Duhem: sum_i m_i d ln a_i + d ln a_w / M_w = 0, with d ln a_i = d ln gamma_i + d ln m_i
		double sum = 1 + dlnaw[k] / Fenra::MOLAR_MASS_WATER;
		double scale = 1;
		for (int i=0; i<4; ++i) {
			sum += c.m[i] * dlngamma[i][k];
			scale += std::fabs(c.m[i] * dlngamma[i][k]);
		}
		EXPECT_NEAR(sum, 0, 1e-7 * scale);
		// one excess Gibbs energy: d ln gamma_i / d m_k = d ln gamma_k / d m_i
		for (int i=0; i<k; ++i)
			EXPECT_NEAR(dlngamma[i][k], dlngamma[k][i], 1e-7 * (std::fabs(dlngamma[i][k]) + 1e-3));
	}
}

const Mixture MIXTURES[] = {
	{ "Dilute",				{ 0.02, 0.005, 0.015, 0.0075 }, 298.15 },
	{ "Seawater",			{ 0.486, 0.055, 0.566, 0.029 }, 298.15 },
	{ "ConcentratedWarm",	{ 3.0, 0.8, 2.6, 1.0 }, 333.15 },
};

INSTANTIATE_TEST_SUITE_P(Compositions, MixtureConsistency, ::testing::ValuesIn(MIXTURES),
	[](const ::testing::TestParamInfo<Mixture> & info) { return std::string(info.param.name); });


TEST(Fenra, SaturationRatiosUseWaterCountAndCoefficients) {
	Fenra f = seawaterModel();
	const double m[4] = { 1.2, 0.3, 0.8, 0.5 };
	double lnaw, lna[4], S[3], lnK[3];
	f.calculate(298.15, m, lnaw, lna, S, lnK);
	EXPECT_NEAR(S[1], std::exp(10 * lnaw + 2 * lna[0] + lna[3] + 2.8), 1e-12 * S[1]);
	EXPECT_NEAR(S[2], std::exp(7 * lnaw + lna[1] + lna[3] + 4.5), 1e-12 * S[2]);
}


TEST(Fenra, EqualChargesGetNoMixingTerm) {
	Fenra f;
	std::string err;
	ASSERT_TRUE(f.init("", err, { ion("Na+", 0, 1), ion("K+", 0, 1), ion("Cl-", 1, -1) },
					   { pair("Na+", "Cl-", 0.0765, 0.2664, 0, 2, 0, 0.000635),
						 pair("K+", "Cl-", 0.04835, 0.2122, 0, 2, 0, -0.00042) },
					   { sameKind("Na+", "K+", -0.012) }, {}, {}, false));
	const double m[3] = { 1, 1, 2 };
	double lnaw, lna[3];
	f.calculate(298.15, m, lnaw, lna, nullptr, nullptr);
	const Fenra::IonPairSameKind & p = f.sameKindPairs()[0];
	EXPECT_DOUBLE_EQ(p.Phi, -0.012);
	EXPECT_DOUBLE_EQ(p.Phiphi, -0.012);
	EXPECT_DOUBLE_EQ(p.Phiprime, 0);
}


TEST(Fenra, PureWaterAndAbsentIon) {
	Fenra f = naclModel(NACL_CPHI / 2);
	double lnaw = 5, lna[2] = { 7, 7 }, S[1] = { 5 }, lnK[1];
	const double water[2] = { 0, 0 };
	f.calculate(298.15, water, lnaw, lna, S, lnK);
	EXPECT_EQ(lnaw, 0);
	EXPECT_EQ(S[0], 0);
	EXPECT_EQ(lna[0], 7);	// not written
	EXPECT_EQ(lna[1], 7);
	// an ion of molality 0 has ln a = ln gamma - 1e50 and every salt with it saturation 0
	const double onlyNa[2] = { 1, 0 };
	f.calculate(298.15, onlyNa, lnaw, lna, S, lnK);
	EXPECT_LT(lna[1], -1e49);
	EXPECT_EQ(S[0], 0);
	EXPECT_LT(lnaw, 0);
}


struct RangeCase {
	const char *	name;
	double			T;
	double			m0;
	const char *	message;	// empty: accepted
};

std::ostream & operator<<(std::ostream & out, const RangeCase & c) { return out << c.name; }

class FenraInputRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(FenraInputRange, AcceptedOrRefusedWithText) {
	const RangeCase & c = GetParam();
	Fenra f = naclModel(NACL_CPHI / 2);
	const double m[2] = { c.m0, 1 };
	double lnaw, lna[2], S[1], lnK[1];
	if (std::string(c.message).empty()) {
		EXPECT_NO_THROW(f.calculate(c.T, m, lnaw, lna, S, lnK));
		return;
	}
	EXPECT_EQ(VallornTest::expectStdException([&]() { f.calculate(c.T, m, lnaw, lna, S, lnK); }), c.message);
}

const RangeCase RANGE_CASES[] = {
	{ "HighestTemperature",		375.15,	1,	"" },
	{ "LowestTemperature",		225,	1,	"" },
	{ "LargestMolality",		298.15,	30,	"" },
	{ "TooWarm",				375.16,	1,	"[Fenra::calculate]  Input temperature T=375.16K out of range!" },
	{ "TooCold",				224.9,	1,	"[Fenra::calculate]  Input temperature T=224.9K out of range!" },
	{ "NegativeMolality",		298.15,	-0.5, "[Fenra::calculate]  Input molality for ion (index=0) negative (m=-0.5 mol/kg)!" },
	{ "MolalityTooLarge",		298.15,	30.0001, "[Fenra]  Ion molality out of range. Input parameters were: "
									"T = 298.15 K, molal[0] = 30.0001 mol/kg, molal[1] = 1 mol/kg" },
};

INSTANTIATE_TEST_SUITE_P(Inputs, FenraInputRange, ::testing::ValuesIn(RANGE_CASES),
	[](const ::testing::TestParamInfo<RangeCase> & info) { return std::string(info.param.name); });


TEST(Fenra, WaterActivityAboveOneIsRefused) {
	// a strongly negative beta0 gives an osmotic coefficient below zero
	Fenra f;
	std::string err;
	ASSERT_TRUE(f.init("", err, { ion("A+", 0, 1), ion("B-", 1, -1) },
					   { pair("A+", "B-", -5, 0, 0, 2, 0, 0) }, {}, {}, {}, false));
	const double m[2] = { 2, 2 };
	double lnaw, lna[2];
	EXPECT_EQ(VallornTest::expectStdException([&]() { f.calculate(298.15, m, lnaw, lna, nullptr, nullptr); }),
			  "[Fenra]  Calculated water activity out of range. Invalid input parameters: T = 298.15 K, "
			  "molal[0] = 2 mol/kg, molal[1] = 2 mol/kg, cannot continue with calculation!");
	EXPECT_GT(lnaw, 0);
}


TEST(FenraInit, InitStringNarrowsAndOrdersTheLists) {
	Fenra f;
	std::string err;
	Fenra full = seawaterModel();
	ASSERT_TRUE(f.init("SO4-2 Na+ Mirabilite Ice", err, full.ions(), full.ionPairs(), full.sameKindPairs(),
					   full.ionTriples(),
					   { salt("Halite", { "Na+", "Cl-" }, { 1, 1 }, 0, 3.6),
						 salt("Mirabilite", { "Na+", "SO4-2" }, { 2, 1 }, 10, -2.8),
						 salt("Ice", {}, {}, 1, 0.1) }, false)) << err;
	ASSERT_EQ(f.ions().size(), 2u);
	EXPECT_EQ(f.ions()[0].name, "SO4-2");
	EXPECT_EQ(f.ions()[1].name, "Na+");
	ASSERT_EQ(f.ionPairs().size(), 1u);
	EXPECT_EQ(f.ionPairs()[0].index1, 1);
	EXPECT_EQ(f.ionPairs()[0].index2, 0);
	EXPECT_TRUE(f.sameKindPairs().empty());
	EXPECT_TRUE(f.ionTriples().empty());
	ASSERT_EQ(f.salts().size(), 2u);
	EXPECT_EQ(f.salts()[0].name, "Mirabilite");
	EXPECT_EQ(f.salts()[0].ionIndices, (std::vector<std::int32_t>{ 1, 0 }));
	EXPECT_EQ(f.salts()[1].name, "Ice");
}


struct InitErrorCase {
	const char * name;
	const char * initString;
	const char * message;
};

std::ostream & operator<<(std::ostream & out, const InitErrorCase & c) { return out << c.name; }

class FenraInitErrors : public ::testing::TestWithParam<InitErrorCase> {};

TEST_P(FenraInitErrors, Message) {
	const InitErrorCase & c = GetParam();
	Fenra full = seawaterModel();
	Fenra f;
	std::string err;
	EXPECT_FALSE(f.init(c.initString, err, full.ions(), full.ionPairs(), full.sameKindPairs(), full.ionTriples(),
						full.salts(), false));
	EXPECT_EQ(err, c.message);
}

const InitErrorCase INIT_ERRORS[] = {
	{ "IonTwice",			"Na+ Cl- Na+",		"Ion 'Na+' defined twice!" },
	{ "UnknownToken",		"Na+ Cl- K+",		"No parameterisation data for 'K+' available!" },
	{ "OnlySalts",			"Halite",			"Empty or invalid initialisation string!" },
	{ "SaltWithoutItsIons",	"Na+ Cl- Epsomite",	"FENRA Init Error (programming bug)!" },
	{ "SaltTwice",			"Na+ Cl- Halite Halite", "Salt 'Halite' defined twice!" },
};

TEST(FenraInit, SameKindPairOfOppositeChargesIsRefused) {
	Fenra f;
	std::string err;
	EXPECT_FALSE(f.init("", err, { ion("Na+", 0, 1), ion("SO4-2", 1, -2) },
						{ pair("Na+", "SO4-2", 0.01958, 1.113, 0, 2, 0, 0.001757) },
						{ sameKind("Na+", "SO4-2", 0.02) }, {}, {}, false));
	EXPECT_EQ(err, "Ions 'Na+' and 'SO4-2' of a same-kind ion pair have charges of different sign!");
}

INSTANTIATE_TEST_SUITE_P(Strings, FenraInitErrors, ::testing::ValuesIn(INIT_ERRORS),
	[](const ::testing::TestParamInfo<InitErrorCase> & info) { return std::string(info.param.name); });

} // namespace
