/*	The cubic Hermite table of a material function against functions with known values: a
	linear spline with kinks (reproduced exactly, one cell per interval; also with knots that
	crowd towards one end as those of a function over a logarithmic pressure scale, where the
	lookup must still find each point's own interval, for knot layouts from even to far from
	zero, on both sides of every knot and on a dense grid of points), exponentials of
	growing steepness (refined until the bound holds, the deviation checked independently on a
	dense grid), and the builds that must fail (a bound out of reach within the cell budget,
	knots that do not increase, a piece that is not finite), after which the table is empty and
	covers nothing.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <MM_HermiteTable.h>

namespace {

/*! Largest relative deviation of the table from f on n+1 equidistant points of its range. */
template <typename F>
double largestDeviation(const MM::HermiteTable & table, F f, int n = 200000) {
	double worst = 0;
	for (int i = 0; i <= n; ++i) {
		const double x = table.xMin() + (table.xMax() - table.xMin()) * i / n;
		worst = std::max(worst, std::fabs(table.value(x) - f(x)) / std::fabs(f(x)));
	}
	return worst;
}

} // namespace


TEST(HermiteTable, ReproducesALinearSplineExactlyWithOneCellPerInterval) {
	const std::vector<double> x = { 0, 0.1, 0.25, 0.3, 1 };
	const std::vector<double> y = { 2, 1.5, 1.5, 0.4, 0.1 };
	auto piece = [&](unsigned int k, double v) {
		const double s = (y[k+1] - y[k]) / (x[k+1] - x[k]);
		return MM::HermiteTable::Piece{ y[k] + s*(v - x[k]), s };
	};
	auto exact = [&](double v) {
		unsigned int k = 0;
		while (k + 2 < x.size() && v > x[k+1])
			++k;
		return piece(k, v).value;
	};
	MM::HermiteTable t;
	ASSERT_TRUE(t.build(x, piece, exact));
	EXPECT_EQ(t.cellCount(), 4u);
	for (std::size_t k = 0; k < x.size(); ++k)
		EXPECT_NEAR(t.value(x[k]), y[k], 1e-15);
	EXPECT_LT(largestDeviation(t, exact), 1e-14);
}


TEST(HermiteTable, FindsTheIntervalBetweenCrowdedKnots) {
	// 2001 knots, the gaps shrinking geometrically towards x = 1 (the last ones below 1e-9), a
	// kink at every knot: a value from a neighbouring interval would leave its line
	std::vector<double> x(1, 0.0);
	for (int k = 1; k <= 2000; ++k)
		x.push_back(1 - std::pow(0.99, k));
	std::vector<double> y;
	for (std::size_t k = 0; k < x.size(); ++k)
		y.push_back((k % 2 == 0) ? x[k] : -x[k]);
	auto piece = [&](unsigned int k, double v) {
		const double s = (y[k+1] - y[k]) / (x[k+1] - x[k]);
		return MM::HermiteTable::Piece{ y[k] + s*(v - x[k]), s };
	};
	auto exact = [&](double v) {
		const unsigned int k = static_cast<unsigned int>(
			std::min<std::size_t>(std::upper_bound(x.begin(), x.end(), v) - x.begin(), x.size() - 1) - 1);
		return piece(k, v).value;
	};
	MM::HermiteTable t;
	ASSERT_TRUE(t.build(x, piece, exact, 1e-8, 1e-3));
	for (std::size_t k = 0; k + 1 < x.size(); ++k) {
		const double mid = 0.5*(x[k] + x[k+1]);
		ASSERT_NEAR(t.value(x[k]), y[k], 1e-12) << "knot " << k;
		ASSERT_NEAR(t.value(mid), exact(mid), 1e-12) << "inside interval " << k;
		const double below = std::nextafter(x[k+1], 0.0);
		ASSERT_NEAR(t.value(below), exact(below), 1e-12) << "end of interval " << k;
	}
	EXPECT_NEAR(t.value(x.back()), y.back(), 1e-12);
}


/*! A layout of knots for a spline with a kink at every knot. */
struct KnotLayout {
	const char *	name;
	std::vector<double> (*knots)();
};

class HermiteTableKinks : public ::testing::TestWithParam<KnotLayout> {};

// every point of the range must take the line of its own interval, whether the lookup finds the
// cell directly from a uniform grid or by the search: on both sides of every knot, a rounding
// step away, and on a dense grid of points (whose grid cells straddle knots in every way)
TEST_P(HermiteTableKinks, EveryPointTakesTheLineOfItsOwnInterval) {
	const std::vector<double> x = GetParam().knots();
	std::vector<double> y;
	for (std::size_t k = 0; k < x.size(); ++k)
		y.push_back((k % 2 == 0) ? 1.0 : -1.0);
	auto piece = [&](unsigned int k, double v) {
		const double s = (y[k+1] - y[k]) / (x[k+1] - x[k]);
		return MM::HermiteTable::Piece{ y[k] + s*(v - x[k]), s };
	};
	auto exact = [&](double v) {
		const unsigned int k = static_cast<unsigned int>(
			std::min<std::size_t>(std::upper_bound(x.begin(), x.end(), v) - x.begin(), x.size() - 1) - 1);
		return piece(k, v).value;
	};
	MM::HermiteTable t;
	ASSERT_TRUE(t.build(x, piece, exact, 1e-8, 1));
	const double inf = std::numeric_limits<double>::infinity();
	for (std::size_t k = 0; k < x.size(); ++k) {
		ASSERT_NEAR(t.value(x[k]), y[k], 1e-9) << "knot " << k;
		const double below = std::nextafter(x[k], -inf);
		const double above = std::nextafter(x[k], inf);
		if (t.covers(below)) {
			ASSERT_NEAR(t.value(below), exact(below), 1e-9) << "below knot " << k;
		}
		if (t.covers(above)) {
			ASSERT_NEAR(t.value(above), exact(above), 1e-9) << "above knot " << k;
		}
	}
	const int n = 300000;
	for (int i = 0; i <= n; ++i) {
		const double v = std::min(x.back(), x.front() + (x.back() - x.front()) * i / n);
		ASSERT_NEAR(t.value(v), exact(v), 1e-9) << "point " << v;
	}
}

INSTANTIATE_TEST_SUITE_P(Layouts, HermiteTableKinks, ::testing::Values(
	KnotLayout{ "Even", [] {
		std::vector<double> x;
		for (int k = 0; k <= 50; ++k)
			x.push_back(0.02 * k);
		return x; } },
	KnotLayout{ "CrowdedAtTheLowerEnd", [] {
		std::vector<double> x(1, 0.0);
		for (int k = 60; k >= 0; --k)
			x.push_back(std::pow(0.7, k));
		return x; } },
	KnotLayout{ "OneTinyIntervalInAWideRange", [] {
		return std::vector<double>{ 0, 0.4, 0.4 + 1e-6, 1 }; } },
	// as the Kirchhoff potential over the moisture content: crowded knots up to saturation, then
	// one straight extension far wider than all of them (the uniform grid stops short of it)
	KnotLayout{ "CrowdedThenOneWideLastInterval", [] {
		std::vector<double> x(1, 0.0);
		for (int k = 1; k <= 1000; ++k)
			x.push_back(0.3 * (1 - std::pow(0.993, k)));
		x.push_back(20);
		return x; } },
	KnotLayout{ "FarFromZero", [] {
		std::vector<double> x;
		for (int k = 0; k <= 40; ++k)
			x.push_back(1e4 + 0.01 * k + 1e-4 * k * k);
		return x; } }),
	[](const ::testing::TestParamInfo<KnotLayout> & info) { return std::string(info.param.name); });


TEST(HermiteTable, RefinesExponentialsUntilTheBoundHolds) {
	// growth rates as the steep dry end of a liquid pressure function has them (log pC falls by
	// 2 over 5e-5 m3/m3), and mild ones
	for (double c : { 1.0, 50.0, 9.2e4 }) {
		SCOPED_TRACE(c);
		const double width = 12 / c;
		auto f = [c](double v) { return -std::exp(c*v); };
		auto piece = [c, f](unsigned int, double v) { return MM::HermiteTable::Piece{ f(v), c*f(v) }; };
		MM::HermiteTable t;
		ASSERT_TRUE(t.build({ 0, width }, piece, f));
		EXPECT_GT(t.cellCount(), 12u/0.04);
		EXPECT_LE(t.largestDeviation(), MM::HermiteTable::DEFAULT_TOLERANCE);
		EXPECT_LE(largestDeviation(t, f), MM::HermiteTable::DEFAULT_TOLERANCE);
		EXPECT_TRUE(t.covers(0));
		EXPECT_TRUE(t.covers(width));
		EXPECT_FALSE(t.covers(-1e-300));
		EXPECT_FALSE(t.covers(width*(1 + 1e-15)));
		EXPECT_FALSE(t.covers(std::nan("")));
	}
}


TEST(HermiteTable, FailedBuildsLeaveAnEmptyTable) {
	auto f = [](double v) { return std::exp(100*v); };
	auto piece = [f](unsigned int, double v) { return MM::HermiteTable::Piece{ f(v), 100*f(v) }; };
	MM::HermiteTable t;
	ASSERT_TRUE(t.build({ 0, 1 }, piece, f));
	// the budget is too small for the bound
	EXPECT_FALSE(t.build({ 0, 1 }, piece, f, MM::HermiteTable::DEFAULT_TOLERANCE, 0, 100));
	EXPECT_TRUE(t.empty());
	EXPECT_FALSE(t.covers(0.5));
	// knots that do not increase, too few knots
	EXPECT_FALSE(t.build({ 0, 1, 1 }, piece, f));
	EXPECT_FALSE(t.build({ 1 }, piece, f));
	EXPECT_FALSE(t.build({ 0, std::numeric_limits<double>::infinity() }, piece, f));
	// a piece that disagrees with the function it stands for
	EXPECT_FALSE(t.build({ 0, 1 }, piece, [](double v) { return std::exp(99*v); }));
	// a piece that is not finite
	EXPECT_FALSE(t.build({ 0, 10 }, piece, f));
	EXPECT_TRUE(t.empty());
}
