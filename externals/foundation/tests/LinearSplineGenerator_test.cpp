/*	Tests of KOR::LinearSplineGenerator: the generated table must reproduce the
	generating function within the requested tolerances, for rising, falling and
	negative functions (capillary pressures), over negative x ranges, from
	existing points, and fail cleanly.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_LinearSplineGenerator.h"
#include "KOR_MessageHandler.h"
#include "KOR_Physics.h"
#include "KOR_ScalarFunction.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

namespace {

/*! A scalar function from a lambda, counting its evaluations. */
class LambdaFunction : public KOR::ScalarFunction {
public:
	explicit LambdaFunction(std::function<double(double)> f) : m_f(std::move(f)) {}
	double value(double x) const override { ++m_evals; return m_f(x); }
	std::function<double(double)>	m_f;
	mutable unsigned int			m_evals = 0;
};

/*! Checks that the midpoint of every interval of the point set meets the tolerance
	band absTol + relTol * |f(m)| of the generator, and that the set spans [xMin, xMax].
*/
void expectWithinTolerance(const KOR::LinearSpline & s, const std::function<double(double)> & f,
						   double xMin, double xMax, double absTol, double relTol)
{
	ASSERT_GE(s.m_x.size(), 2u);
	ASSERT_EQ(s.m_x.size(), s.m_y.size());
	EXPECT_EQ(s.m_x.front(), xMin);
	EXPECT_EQ(s.m_x.back(), xMax);
	for (std::size_t i = 0; i < s.m_x.size(); ++i) {
		EXPECT_DOUBLE_EQ(s.m_y[i], f(s.m_x[i])) << "point " << i << " does not lie on the function";
		if (i + 1 == s.m_x.size())
			break;
		ASSERT_LT(s.m_x[i], s.m_x[i+1]);
		const double m = 0.5 * (s.m_x[i] + s.m_x[i+1]);
		const double fm = f(m);
		const double err = std::fabs(fm - 0.5 * (s.m_y[i] + s.m_y[i+1]));
		EXPECT_LE(err, absTol + relTol * std::fabs(fm)) << "interval " << i << " [" << s.m_x[i] << ", " << s.m_x[i+1] << "]";
	}
}

} // namespace


TEST(LinearSplineGenerator, SquareFunctionMeetsToleranceEverywhere) {
	// keeps the generator's progress messages off the console and records them
	VallornTest::CapturingMessageHandler handler;
	auto f = [](double x) { return x * x; };
	LambdaFunction fn(f);
	KOR::LinearSplineGenerator gen;
	const double absTol = 1e-5, relTol = 1e-4;
	EXPECT_FALSE(gen.generate(fn, 0, 10, absTol, relTol, 10000, false));	// converged
	expectWithinTolerance(gen, f, 0, 10, absTol, relTol);
	// for x^2 the largest interpolation error of an interval is its midpoint error,
	// so the spline meets the tolerance between the points, too
	gen.setValues(gen.m_x, gen.m_y);
	for (double x = 0; x <= 10; x += 0.001)
		ASSERT_LE(std::fabs(gen.value(x) - f(x)), absTol + relTol * f(x)) << x;
	// thinning keeps the table near the optimum: interval widths h with h^2/4 ~ tol
	EXPECT_LT(gen.size(), 1000u);
	EXPECT_GT(gen.size(), 20u);

	ASSERT_FALSE(handler.entries.empty());
	EXPECT_EQ(handler.entries.front().text, "Starting spline generation with 2 points, reltol = 0.0001, abstol = 1e-05.\n");
	for (const VallornTest::CapturingMessageHandler::Entry & m : handler.entries) {
		EXPECT_EQ(m.type, KOR::MSG_PROGRESS);
		EXPECT_EQ(m.level, 3);
		EXPECT_EQ(m.id, "[LinearSplineGenerator::generate]");
	}
}

TEST(LinearSplineGenerator, NegativeCapillaryPressureCurveKeepsInnerPoints) {
	// capillary pressure over relative humidity: negative, steep towards dry states
	VallornTest::CapturingMessageHandler handler;
	auto pc = [](double phi) { return KOR::capillaryPressureFromRelHumidity(phi, 293.15); };
	LambdaFunction fn(pc);
	KOR::LinearSplineGenerator gen;
	const double absTol = 1, relTol = 1e-3;
	gen.generate(fn, 0.05, 0.99, absTol, relTol, 10000, false);
	// a thinning test on the signed quotient removed every inner point of a negative function
	EXPECT_GT(gen.size(), 10u);
	expectWithinTolerance(gen, pc, 0.05, 0.99, absTol, relTol);
}

TEST(LinearSplineGenerator, MirroredFunctionGivesMirroredTable) {
	// the tolerance test uses magnitudes only, so -f must give the same points as f
	VallornTest::CapturingMessageHandler handler;
	auto f = [](double x) { return std::exp(x) + std::sin(3 * x); };
	LambdaFunction pos(f);
	LambdaFunction neg([&](double x) { return -f(x); });
	KOR::LinearSplineGenerator genPos, genNeg;
	genPos.generate(pos, -1, 4, 1e-4, 1e-3, 10000, false);
	genNeg.generate(neg, -1, 4, 1e-4, 1e-3, 10000, false);
	ASSERT_EQ(genPos.m_x, genNeg.m_x);
	for (std::size_t i = 0; i < genPos.m_y.size(); ++i)
		EXPECT_EQ(genNeg.m_y[i], -genPos.m_y[i]);
	EXPECT_EQ(pos.m_evals, neg.m_evals);
}

TEST(LinearSplineGenerator, NegativeRangeIsRefined) {
	// the "too narrow to split" test relates the half width to the larger end magnitude
	VallornTest::CapturingMessageHandler handler;
	auto f = [](double x) { return x * x; };
	LambdaFunction fn(f);
	KOR::LinearSplineGenerator gen;
	EXPECT_FALSE(gen.generate(fn, -10, -1, 1e-5, 1e-4, 10000, false));
	EXPECT_GT(gen.size(), 20u);
	expectWithinTolerance(gen, f, -10, -1, 1e-5, 1e-4);
}

TEST(LinearSplineGenerator, ExistingPointsWidenTheRange) {
	VallornTest::CapturingMessageHandler handler;
	auto f = [](double x) { return x * x * x; };
	LambdaFunction fn(f);
	KOR::LinearSplineGenerator gen;
	gen.m_x = {-1, 12};
	gen.m_y = {f(-1), f(12)};
	gen.generate(fn, 0, 10, 1e-4, 1e-4, 10000, false);
	ASSERT_FALSE(handler.entries.empty());
	EXPECT_EQ(handler.entries.front().text, "Spline data already existing in generator, using min/max values: -1/12");
	expectWithinTolerance(gen, f, -1, 12, 1e-4, 1e-4);
}

TEST(LinearSplineGenerator, ConvergedExistingPointsAreKept) {
	// a linear function: every interval of the existing table passes at once
	VallornTest::CapturingMessageHandler handler;
	LambdaFunction fn([](double x) { return 2 * x + 1; });
	KOR::LinearSplineGenerator gen;
	gen.m_x = {0, 1, 3, 7};
	gen.m_y = {1, 3, 7, 15};
	EXPECT_FALSE(gen.generate(fn, 0, 7, 1e-6, 1e-6, 100, true));
	EXPECT_EQ(fn.m_evals, 3u + 0u);		// one midpoint per interval, no end points
	// thinning drops the inner points that the straight line reproduces, except the one before the last
	EXPECT_EQ(gen.m_x, (std::vector<double>{0, 3, 7}));
	EXPECT_EQ(gen.m_y, (std::vector<double>{1, 7, 15}));
	EXPECT_FALSE(gen.valid());
}

TEST(LinearSplineGenerator, ThinningDoesNotUndoTheLastSplit) {
	// A dip whose midpoint error e lies between the two tolerance bands:
	// relTol * f(m) < e (split) and e < relTol * interpolated value (thinned again).
	// Splitting and thinning the same interval in turn must not go on for ever.
	VallornTest::CapturingMessageHandler handler;
	// (a kink at 2 keeps the point 2, so the split interval is [0, 2] again after thinning)
	auto f = [](double x) {
		return (x <= 2) ? x - 0.4 * std::max(0.0, 1 - std::fabs(x - 1)) : 2 + 5 * (x - 2);
	};
	LambdaFunction fn(f);
	KOR::LinearSplineGenerator gen;
	gen.m_x = {0, 2, 4, 6};
	gen.m_y = {f(0), f(2), f(4), f(6)};
	EXPECT_FALSE(gen.generate(fn, 0, 6, 1e-12, 0.5, 1000, true));
	EXPECT_EQ(fn.m_evals, 3u);
	EXPECT_EQ(gen.m_x, (std::vector<double>{0, 2, 4, 6}));
}

TEST(LinearSplineGenerator, PointLimitEndsWithTrue) {
	VallornTest::CapturingMessageHandler handler;
	LambdaFunction fn([](double x) { return std::sqrt(x); });
	KOR::LinearSplineGenerator gen;
	EXPECT_TRUE(gen.generate(fn, 0, 1, 1e-14, 0, 50, false));
	EXPECT_GT(gen.size(), 50u);
}

TEST(LinearSplineGenerator, FailuresLeavePreviousPoints) {
	VallornTest::CapturingMessageHandler handler;
	KOR::LinearSplineGenerator gen;
	gen.m_x = {0, 1};
	gen.m_y = {4, 5};

	LambdaFunction square([](double x) { return x * x; });
	gen.generate(square, 3, 3, 1e-5, 1e-4, 100, false);	// widened to [0, 3]: valid
	gen.m_x = {0, 1};
	gen.m_y = {4, 5};
	KOR::LinearSplineGenerator empty;
	expectKORException([&]{ empty.generate(square, 3, 3, 1e-5, 1e-4, 100, false); },
					   "Invalid interval (xMin must be < than xMax)!", "[LinearSplineGenerator::generate]");

	LambdaFunction failing([](double x) -> double {
		if (x > 0.3)
			throw KOR::Exception("domain", "[Test::value]");
		return x;
	});
	EXPECT_THROW(gen.generate(failing, 0, 1, 1e-5, 1e-4, 100, false), KOR::Exception);
	EXPECT_EQ(gen.m_x, (std::vector<double>{0, 1}));
	EXPECT_EQ(gen.m_y, (std::vector<double>{4, 5}));

	// two neighbouring doubles cannot be split
	KOR::LinearSplineGenerator narrow;
	narrow.m_x = {1, std::nextafter(1.0, 2.0)};
	narrow.m_y = {0, 1};
	expectKORException([&]{ narrow.generate(square, 1, 1, 1e-5, 1e-4, 100, true); },
					   "Division by zero while adding spline points!", "");
}

TEST(LinearSplineGenerator, StaticFormSetsTargetSpline) {
	VallornTest::CapturingMessageHandler handler;
	auto f = [](double x) { return std::log(1 + x); };
	LambdaFunction fn(f);
	KOR::LinearSpline target;
	target.m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR;
	EXPECT_FALSE(KOR::LinearSplineGenerator::generate(target, fn, 0, 10, 1e-5, 1e-4, 10000, false));
	ASSERT_TRUE(target.valid());
	EXPECT_EQ(target.m_extrapolationMethod, static_cast<unsigned int>(KOR::LinearSpline::EM_CONSTANT));
	KOR::LinearSplineGenerator gen;
	gen.generate(fn, 0, 10, 1e-5, 1e-4, 10000, false);
	EXPECT_EQ(target.x(), gen.m_x);
	for (double x = 0; x <= 10; x += 0.01)
		ASSERT_NEAR(target.value(x), f(x), 2e-5 + 2e-4 * f(x)) << x;
}

TEST(ScalarFunction, DefaultSlopeIsBackwardDifference) {
	LambdaFunction cube([](double x) { return x * x * x; });
	for (double x : {-3.0, -0.5, 0.0, 1e-3, 2.0, 1e4}) {
		SCOPED_TRACE(x);
		// backward difference of x^3 with step h: 3x^2 - 3xh + h^2
		const double h = (x == 0) ? 1e-8 : std::fabs(x) * 1e-8;
		const double expected = 3 * x * x - 3 * x * h + h * h;
		EXPECT_NEAR(cube.slope(x), expected, 1e-6 * (1 + std::fabs(expected)));
	}
}
