/*	Tests of the mathematical and physical helpers: checked functions and their
	messages, smooth steps, matrices, SuperFastHash, Kelvin's law and the
	saturation vapour pressure against reference values.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_Math.h"
#include "KOR_Physics.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

namespace {

// Calls the helpers with inputs whose results are known in closed form, from reference tables or
// from their own inverse, and compares within a tolerance suited to each formula. The tests are
// independent of each other and share just this NaN, with which they check that an undefined input
// is passed on or never counts as equal. Failing calls must match message and function id exactly.
// For the physical functions the limits of the valid range and the shape of the curve are tested
// besides single values.
const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace


// *** Checked functions ***

TEST(Math, CheckedFunctionValues) {
	EXPECT_DOUBLE_EQ(KOR::f_log10(100), 2);
	EXPECT_DOUBLE_EQ(KOR::f_log(std::exp(2.5)), 2.5);
	// An exponent of 50 is still accepted here and in f_pow(); the failure cases in the next test
	// use 50.5 and 60.
	EXPECT_DOUBLE_EQ(KOR::f_pow10(50), 1e50);
	EXPECT_DOUBLE_EQ(KOR::f_pow10(-3), 1e-3);
	EXPECT_DOUBLE_EQ(KOR::f_pow(2, 10), 1024);
	EXPECT_DOUBLE_EQ(KOR::f_pow(0, 0.5), 0);
	EXPECT_DOUBLE_EQ(KOR::f_pow(8, 1.0 / 3), 2);
	EXPECT_DOUBLE_EQ(KOR::f_pow(10, 50), 1e50);
	EXPECT_DOUBLE_EQ(KOR::f_sqrt(2.25), 1.5);
	// Zero is allowed for the root, whereas both logarithms reject it.
	EXPECT_DOUBLE_EQ(KOR::f_sqrt(0), 0);
	// NaN passes every check
	EXPECT_TRUE(std::isnan(KOR::f_log(NaN)));
	EXPECT_TRUE(std::isnan(KOR::f_log10(NaN)));
	EXPECT_TRUE(std::isnan(KOR::f_pow(NaN, 2)));
	EXPECT_TRUE(std::isnan(KOR::f_pow10(NaN)));
	EXPECT_TRUE(std::isnan(KOR::f_sqrt(NaN)));
}

TEST(Math, CheckedFunctionFailures) {
	struct Case {
		const char *			name;
		// Wrapped in a function object so that the call runs only inside expectKORException(),
		// which needs to see the exception.
		std::function<void()>	call;
		const char *			message;
		const char *			funcId;
	};
	// The exponent limit applies whatever the base: 0.5^60 would be a tiny number and is refused
	// all the same. A negative base is refused even for 1/3, where a real cube root exists. With
	// both arguments bad, the message names the base.
	const std::vector<Case> cases = {
		{ "log10 of 0", []{ KOR::f_log10(0); }, "Negative or zero value in log function, x = 0", "[KOR::f_log10]" },
		{ "log of -2.5", []{ KOR::f_log(-2.5); }, "Negative or zero value in log function, x = -2.5", "[KOR::f_log]" },
		{ "pow10 of 50.5", []{ KOR::f_pow10(50.5); }, "Exponent too large in power function, exponent = 50.5", "[KOR::f_pow10]" },
		{ "pow of -8", []{ KOR::f_pow(-8, 1.0 / 3); }, "Negative base in power function, base = -8", "[KOR::f_pow]" },
		{ "pow exponent 60 for base below 1", []{ KOR::f_pow(0.5, 60); }, "Exponent too large in power function, exponent = 60", "[KOR::f_pow]" },
		{ "pow base checked first", []{ KOR::f_pow(-8, 60); }, "Negative base in power function, base = -8", "[KOR::f_pow]" },
		{ "sqrt of -4", []{ KOR::f_sqrt(-4); }, "Negative value in sqrt function, x = -4", "[KOR::f_sqrt]" },
		{ "six significant digits", []{ KOR::f_log(-1.23456789e-7); }, "Negative or zero value in log function, x = -1.23457e-07", "[KOR::f_log]" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		expectKORException(c.call, c.message, c.funcId);
	}
}

TEST(Math, SmoothSteps) {
	EXPECT_DOUBLE_EQ(KOR::smoothStep(0.5, 1), 0.5);
	// 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 = 0.15625. The second argument is the width over
	// which the step rises from 0 to 1; beyond it the result stays at 1, below zero at 0.
	EXPECT_DOUBLE_EQ(KOR::smoothStep(0.25, 1), 0.15625);
	EXPECT_DOUBLE_EQ(KOR::smoothStep(2, 1), 1);
	EXPECT_DOUBLE_EQ(KOR::smoothStep(-1, 1), 0);
	EXPECT_TRUE(std::isnan(KOR::smoothStep(NaN, 1)));
	// against 3s^2 - 2s^3, symmetry and the unclamped form
	const double w = 4;
	for (double x = 0; x <= w; x += 0.125) {
		SCOPED_TRACE(x);
		const double s = x / w;
		EXPECT_NEAR(KOR::smoothStep(x, w), 3 * s * s - 2 * s * s * s, 1e-15);
		EXPECT_NEAR(KOR::smoothStep(x, w) + KOR::smoothStep(w - x, w), 1, 1e-15);
		EXPECT_NEAR(KOR::smoothStep01(s), 3 * s * s - 2 * s * s * s, 1e-15);
	}
	// smoothStep01() does not limit its argument: 3*4 - 2*8 = -4 and 3*1 + 2*1 = 5. Callers have
	// to keep it within 0 and 1 themselves.
	EXPECT_DOUBLE_EQ(KOR::smoothStep01(2), -4);
	EXPECT_DOUBLE_EQ(KOR::smoothStep01(-1), 5);
}

// The two differences enclose the default tolerance, and swapping the arguments shows that the
// sign of the difference does not matter. NaN is not equal even to itself.
TEST(Math, EqualWithinTolerance) {
	EXPECT_TRUE(KOR::equalWithinTolerance(1, 1 + 5e-11));
	EXPECT_TRUE(KOR::equalWithinTolerance(1 + 5e-11, 1));
	EXPECT_FALSE(KOR::equalWithinTolerance(1, 1 + 2e-10));
	EXPECT_FALSE(KOR::equalWithinTolerance(1 + 2e-10, 1));
	EXPECT_FALSE(KOR::equalWithinTolerance(NaN, NaN));
}


// *** Containers ***

TEST(Math, Matrix3D) {
	KOR::matrix_3d<double> m(2, 3, 4);
	EXPECT_EQ(m.nx(), 2u);
	EXPECT_EQ(m.ny(), 3u);
	EXPECT_EQ(m.nz(), 4u);
	for (unsigned int z = 0; z < 4; ++z)
		for (unsigned int y = 0; y < 3; ++y)
			for (unsigned int x = 0; x < 2; ++x) {
				// Checked before writing: had an earlier index triple used the same storage, its
				// nonzero number would be found here.
				EXPECT_EQ(m.at(x, y, z), 0);
				// The digits encode the position, so at(1, 2, 3) must later return 1 + 20 + 300 =
				// 321.
				m.at(x, y, z) = x + 10 * y + 100 * z;
			}
	const KOR::matrix_3d<double> & cm = m;
	EXPECT_EQ(cm.at(1, 2, 3), 321);
	EXPECT_EQ(cm.at(1, 0, 2), 201);

	// Each call exceeds one dimension by using its size as index, the first value that is out of
	// range. The const access reports an id of its own.
	expectKORException([&]{ m.at(2, 0, 0); }, "Matrix index [2,0,0] out of range! Matrix dimensions are [2,3,4].", "[KOR::matrix_3d::at()]");
	expectKORException([&]{ m.at(0, 3, 0); }, "Matrix index [0,3,0] out of range! Matrix dimensions are [2,3,4].", "[KOR::matrix_3d::at()]");
	expectKORException([&]{ cm.at(0, 0, 4); }, "Matrix index [0,0,4] out of range! Matrix dimensions are [2,3,4].", "[KOR::matrix_3d::at() const]");

	// New elements are value-initialised, which means a null pointer for pointer types.
	KOR::matrix_3d<int *> p(1, 1, 1);
	EXPECT_EQ(p.at(0, 0, 0), nullptr);
	// After shrinking, x index 1 is out of range although it was valid before; the check must use
	// the new sizes.
	m.resize(1, 1, 1);
	EXPECT_EQ(m.at(0, 0, 0), 0);
	EXPECT_THROW(m.at(1, 0, 0), KOR::Exception);
}

TEST(Math, MatrixAndRectangle) {
	KOR::matrix<double> m(3, 2);		// columns first
	EXPECT_EQ(m.rows(), 2u);
	EXPECT_EQ(m.cols(), 3u);
	// Element access takes the row first, unlike the constructor. With 2 rows and 3 columns (1, 2)
	// is the last element.
	m(1, 2) = 5;
	m(0, 1) = 7;
	EXPECT_EQ(m.value(1, 2), 5);
	EXPECT_EQ(m(0, 1), 7);
	EXPECT_EQ(m(1, 1), 0);

	KOR::rectangle<unsigned int> r;
	// The output lists the numbers in the order in which they are set; the fourth is the bottom.
	r.set(1, 4, 3, 2);
	std::ostringstream out;
	out << r;
	EXPECT_EQ(out.str(), "1 4 3 2");
	const KOR::rectangle<unsigned int> copy = r;
	EXPECT_EQ(copy.bottom, 2u);
}


// *** Hash ***

// The mean direction of two angles, in every quadrant and across north.
TEST(Math, MeanAngle) {
	// Inputs may be negative or beyond a full turn: 350 + 360 is the direction 350, which together
	// with 10 averages to north.
	const struct { double a, b, mean; } cases[] = {
		{ 30, 60, 45 }, { 60, 30, 45 }, { 150, 170, 160 }, { 200, 220, 210 }, { 280, 300, 290 },
		{ 0, 0, 0 }, { 90, 90, 90 }, { 270, 270, 270 }, { 10, 350 + 360, 0 }, { -30, 30, 0 },
	};
	for (const auto & c : cases) {
		const double m = KOR::meanAngle(c.a, c.b);
		// fmod maps a result of 360 to 0, as both mean north. The range is checked on the
		// unreduced value.
		EXPECT_NEAR(std::fmod(m, 360.0), c.mean, 1e-9) << c.a << " " << c.b;
		EXPECT_GE(m, 0);
		EXPECT_LE(m, 360);
	}
	// across north: 0 or, through rounding of a tiny negative angle, 360
	const double north = KOR::meanAngle(350, 10);
	EXPECT_TRUE(north < 1e-9 || north > 360 - 1e-9) << north;
}


TEST(Math, SuperFastHash) {
	// reference values of an independent implementation of the published algorithm,
	// covering the block loop and the three tail lengths (with bytes above 127)
	struct Case {
		// The hash is a signed number, so negative values are expected. A result of 0 does not
		// imply empty input, as the single byte 0xff shows.
		std::string	text;
		int			hash;
	};
	const std::vector<Case> cases = {
		{ "a", 291415938 },
		{ "ab", 1366002500 },
		{ "abc", -759293558 },
		{ "abcd", -623331109 },
		{ "Hello World", 815546850 },
		{ "\xe9\xe9\xe9", -1937465567 },
		{ "W\xc3\xa4rme", -90373139 },
		{ "\xff", 0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(KOR::SuperFastHash(c.text), c.hash);
		// The overload with pointer and length must agree with the one for strings.
		EXPECT_EQ(KOR::SuperFastHash(c.text.data(), static_cast<int>(c.text.size())), c.hash);
	}
	EXPECT_EQ(KOR::SuperFastHash(std::string()), 0);
	// A null pointer gives 0 whatever the length, and so does a length of zero or below.
	EXPECT_EQ(KOR::SuperFastHash(nullptr, 5), 0);
	EXPECT_EQ(KOR::SuperFastHash("abc", 0), 0);
	EXPECT_EQ(KOR::SuperFastHash("abc", -1), 0);
}


// *** Physics ***

TEST(Physics, CapillaryPressureKnownValues) {
	const double T = 293.15;
	EXPECT_NEAR(KOR::capillaryPressureFromRelHumidity(0.5, T), -9.385e7, 0.001e7);
	// Kelvin's law as ln(phi) * density * gas constant * T, with 1000 kg/m3 and 461.89 J/(kg K).
	EXPECT_DOUBLE_EQ(KOR::capillaryPressureFromRelHumidity(0.5, T), std::log(0.5) * 1000 * 461.89 * T);
	// At saturation and above the pressure is held at -1 Pa and does not become zero or positive.
	EXPECT_DOUBLE_EQ(KOR::capillaryPressureFromRelHumidity(1, T), -1);
	EXPECT_DOUBLE_EQ(KOR::capillaryPressureFromRelHumidity(1.2, T), -1);
	// The logarithm has no finite value at 0. The factor is 461890 * ln(1e-10), so the pressure is
	// that of phi = 1e-10.
	EXPECT_DOUBLE_EQ(KOR::capillaryPressureFromRelHumidity(0, T), T * -10635410.2860577);
	// the dry limit is the Kelvin value at phi = 1e-10
	EXPECT_NEAR(KOR::capillaryPressureFromRelHumidity(0.99e-10, T) / KOR::capillaryPressureFromRelHumidity(1e-10, T), 1, 1e-9);
	// the wet limit is where the Kelvin pressure reaches -1 Pa
	const double phiWet = std::exp(-1 / (461890 * T));
	EXPECT_DOUBLE_EQ(KOR::capillaryPressureFromRelHumidity(phiWet, T), -1);
	// So close to 1, rounding phi by 1e-16 already shifts the pressure by about 1e-8 Pa, hence the
	// wider tolerance.
	EXPECT_NEAR(KOR::capillaryPressureFromRelHumidity(std::exp(-2 / (461890 * T)), T), -2, 1e-6);
	EXPECT_TRUE(std::isnan(KOR::capillaryPressureFromRelHumidity(NaN, T)));
}

TEST(Physics, KelvinLawRoundTrip) {
	for (double T : {263.15, 293.15, 313.15}) {
		// Starts again for each temperature, so that the first humidity has nothing to fall below.
		double previous = -std::numeric_limits<double>::infinity();
		// The values must rise for the comparison with the previous pressure, and they stay
		// between the dry and the wet limit. At the limits the pressure is held constant and could
		// not be turned back into phi.
		for (double phi : {1e-9, 0.01, 0.1, 0.33, 0.5, 0.8, 0.9, 0.99, 0.999, 0.99999}) {
			SCOPED_TRACE(::testing::Message() << "T = " << T << ", phi = " << phi);
			const double pc = KOR::capillaryPressureFromRelHumidity(phi, T);
			EXPECT_LT(pc, 0);
			EXPECT_GT(pc, previous);		// rises towards saturation
			previous = pc;
			const double phiBack = std::exp(pc / (KOR::RHO_W * KOR::R_VAPOR * T));
			EXPECT_NEAR(phiBack / phi, 1, 1e-12);
		}
	}
}

TEST(Physics, SaturationVaporPressureAgainstReferenceValues) {
	// IAPWS reference values (Wagner & Pruss over water, IAPWS 2011 sublimation over ice);
	// Lowe's polynomials reproduce them to about 0.1 % between -50 C and 50 C
	struct Case {
		double	T;			// K
		double	pRef;		// Pa
		double	relTol;
	};
	const std::vector<Case> cases = {
		{ 273.16, 611.657, 1.5e-3 },
		{ 283.15, 1228.11, 1.5e-3 },
		{ 293.15, 2339.19, 1.5e-3 },
		{ 303.15, 4246.92, 1.5e-3 },
		{ 313.15, 7385.11, 1.5e-3 },
		{ 323.15, 12352.5, 1.5e-3 },
		{ 353.15, 47415.8, 5e-3 },		// the fit degrades towards boiling
		{ 268.15, 401.741, 1.5e-3 },	// ice
		{ 263.15, 259.874, 1.5e-3 },
		{ 253.15, 103.239, 1.5e-3 },
		{ 243.15, 38.0051, 1.5e-3 },
		{ 233.15, 12.8412, 1.5e-3 },
		{ 213.15, 1.08135, 7e-3 },		// below the polynomial's range: sublimation curve
		{ 193.15, 0.0547730, 7e-3 },
		{ 153.15, 1.40539e-5, 7e-3 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.T);
		// The ratio is compared because the pressures reach from about 1e-5 Pa to 47 kPa; no
		// absolute tolerance would suit them all.
		EXPECT_NEAR(KOR::saturationVaporPressure(c.T) / c.pRef, 1, c.relTol);
	}
	// the polynomial values themselves
	EXPECT_NEAR(KOR::saturationVaporPressure(293.15), 2337.12, 0.01);
	EXPECT_NEAR(KOR::saturationVaporPressure(273.15), 610.780, 0.001);
}

TEST(Physics, SaturationVaporPressureLimitsAndShape) {
	// Below 130 K the result is a constant; 100 and 129.9 give the same pressure.
	EXPECT_DOUBLE_EQ(KOR::saturationVaporPressure(100), 1.35e-15);
	EXPECT_DOUBLE_EQ(KOR::saturationVaporPressure(129.9), 1.35e-15);
	EXPECT_DOUBLE_EQ(KOR::saturationVaporPressure(400), 109347);
	EXPECT_TRUE(std::isnan(KOR::saturationVaporPressure(NaN)));
	// rising everywhere, continuous at the switches between the formulas
	double previous = KOR::saturationVaporPressure(130);
	for (double T = 130.05; T < 373; T += 0.05) {
		const double p = KOR::saturationVaporPressure(T);
		ASSERT_GT(p, previous) << T;
		previous = p;
	}
	// Over 1e-9 K a curve this steep changes by only about 1e-10 of its value, so a ratio outside
	// the tolerances would mean a jump between two formulas.
	const double eps = 1e-9;
	EXPECT_NEAR(KOR::saturationVaporPressure(223.15 - eps) / KOR::saturationVaporPressure(223.15), 1, 1e-8);
	EXPECT_NEAR(KOR::saturationVaporPressure(273.1269 - eps) / KOR::saturationVaporPressure(273.1269), 1, 1e-6);
}
