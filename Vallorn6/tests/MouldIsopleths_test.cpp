/*	The germination isopleths against splines of the test's own, built from the isopleth
	tables as published, and the germination time sums against hand-computed values and a
	fine numerical integration of the time spent above each curve.
*/
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_UnitVector.h>

#include "MouldGerminationTimeSums.h"
#include "MouldIsoplethSet.h"
#include "MouldMessages.h"
#include "VallornTestSupport.h"

namespace {

/*! One published isopleth: first temperature of the 0.25 C grid, number of points and the
	relative humidities along the grid.
*/
struct PublishedIsopleth {
	double			start;
	// Stated apart from the text in values, so that a number lost or doubled in the table shows up
	// when the parsed points are counted against it.
	unsigned int	count;
	// One blank-separated string. The compiler joins the adjacent literals, so each row but the
	// last of a table ends with a blank; without it the last number of a row and the first of the
	// next would fuse into one token.
	const char *	values;
};

// The position in this array is the curve index j of isopleth(1, j) and of the germination time
// sums, so the order must stay. Start and count fit a common end at 30 C: 6.0 + 96 * 0.25 = 30 for
// the first curve, 3.25 + 107 * 0.25 = 30 for the second.
const PublishedIsopleth PUBLISHED[6] = {
	{ 6.0, 97,
	  "99.998 99.64 99.294 98.96 98.637 98.326 98.025 97.735 97.455 97.185 96.924 96.672 "
	  "96.429 96.194 95.967 95.748 95.537 95.333 95.136 94.946 94.763 94.586 94.415 94.25 "
	  "94.09 93.936 93.788 93.644 93.506 93.373 93.244 93.119 92.999 92.883 92.771 92.663 "
	  "92.558 92.458 92.36 92.266 92.176 92.088 92.004 91.922 91.843 91.767 91.694 91.623 "
	  "91.555 91.489 91.425 91.364 91.304 91.247 91.192 91.138 91.087 91.037 90.989 90.942 "
	  "90.897 90.854 90.812 90.772 90.733 90.696 90.659 90.624 90.591 90.558 90.527 90.496 "
	  "90.467 90.439 90.411 90.385 90.359 90.335 90.311 90.288 90.266 90.245 90.224 90.204 "
	  "90.185 90.166 90.148 90.131 90.114 90.098 90.083 90.068 90.053 90.039 90.026 90.013 "
	  "90.0" },
	{ 3.25, 108,
	  "99.898 99.363 98.847 98.349 97.869 97.405 96.958 96.527 96.11 95.708 95.321 94.947 "
	  "94.586 94.237 93.901 93.577 93.264 92.962 92.671 92.39 92.119 91.857 91.605 91.361 "
	  "91.126 90.9 90.681 90.47 90.266 90.069 89.88 89.697 89.52 89.35 89.185 89.027 "
	  "88.874 88.726 88.584 88.446 88.313 88.185 88.062 87.943 87.828 87.717 87.61 87.507 "
	  "87.407 87.311 87.218 87.129 87.042 86.959 86.878 86.801 86.726 86.654 86.584 86.517 "
	  "86.452 86.389 86.329 86.271 86.214 86.16 86.108 86.057 86.008 85.961 85.916 85.872 "
	  "85.83 85.789 85.75 85.712 85.675 85.64 85.606 85.573 85.541 85.511 85.481 85.452 "
	  "85.425 85.398 85.373 85.348 85.324 85.301 85.279 85.258 85.237 85.217 85.198 85.179 "
	  "85.161 85.144 85.127 85.111 85.096 85.081 85.066 85.052 85.039 85.026 85.013 85.001" },
	{ 1.75, 114,
	  "99.979 99.501 98.891 98.301 97.732 97.183 96.652 96.139 95.644 95.165 94.703 94.257 "
	  "93.826 93.41 93.008 92.619 92.244 91.882 91.532 91.194 90.868 90.552 90.248 89.954 "
	  "89.67 89.395 89.13 88.875 88.627 88.389 88.158 87.935 87.72 87.512 87.312 87.118 "
	  "86.931 86.75 86.575 86.407 86.244 86.086 85.934 85.788 85.646 85.509 85.377 85.249 "
	  "85.126 85.007 84.891 84.78 84.673 84.569 84.469 84.372 84.279 84.189 84.102 84.017 "
	  "83.936 83.858 83.782 83.709 83.638 83.569 83.503 83.44 83.378 83.319 83.261 83.206 "
	  "83.152 83.1 83.05 83.002 82.956 82.911 82.867 82.825 82.784 82.745 82.707 82.671 "
	  "82.636 82.601 82.568 82.537 82.506 82.476 82.448 82.42 82.393 82.367 82.342 82.318 "
	  "82.295 82.273 82.251 82.23 82.21 82.19 82.171 82.153 82.135 82.118 82.102 82.086 "
	  "82.071 82.056 82.042 82.028 82.014 82.002" },
	{ 0.5, 119,
	  "99.911 99.372 98.718 98.084 97.471 96.878 96.304 95.748 95.211 94.69 94.187 93.699 "
	  "93.228 92.771 92.329 91.902 91.488 91.088 90.7 90.325 89.962 89.611 89.271 88.942 "
	  "88.624 88.315 88.017 87.729 87.449 87.179 86.917 86.664 86.419 86.182 85.953 85.731 "
	  "85.516 85.308 85.106 84.912 84.723 84.541 84.364 84.193 84.028 83.868 83.713 83.563 "
	  "83.418 83.277 83.141 83.01 82.883 82.76 82.64 82.525 82.413 82.305 82.201 82.1 "
	  "82.002 81.907 81.815 81.726 81.64 81.557 81.477 81.399 81.324 81.251 81.18 81.112 "
	  "81.046 80.982 80.92 80.86 80.802 80.746 80.691 80.639 80.588 80.539 80.491 80.445 "
	  "80.4 80.357 80.315 80.275 80.236 80.198 80.161 80.126 80.091 80.058 80.026 79.995 "
	  "79.965 79.936 79.907 79.88 79.854 79.828 79.803 79.779 79.756 79.734 79.712 79.691 "
	  "79.671 79.651 79.632 79.614 79.596 79.579 79.562 79.546 79.53 79.515 79.5" },
	{ 0.0, 121,
	  "99.2 98.445 97.715 97.01 96.328 95.669 95.032 94.416 93.821 93.246 92.69 92.152 "
	  "91.633 91.131 90.645 90.176 89.723 89.285 88.861 88.452 88.056 87.673 87.304 86.946 "
	  "86.601 86.267 85.944 85.632 85.331 85.039 84.758 84.485 84.222 83.968 83.722 83.484 "
	  "83.255 83.033 82.818 82.611 82.41 82.216 82.029 81.848 81.673 81.504 81.34 81.182 "
	  "81.03 80.882 80.739 80.601 80.468 80.339 80.215 80.094 79.978 79.865 79.757 79.652 "
	  "79.55 79.452 79.357 79.265 79.177 79.091 79.008 78.928 78.851 78.776 78.703 78.634 "
	  "78.566 78.501 78.438 78.377 78.318 78.261 78.206 78.152 78.101 78.051 78.003 77.957 "
	  "77.912 77.868 77.826 77.786 77.747 77.709 77.672 77.637 77.602 77.569 77.537 77.506 "
	  "77.477 77.448 77.42 77.393 77.367 77.342 77.317 77.294 77.271 77.249 77.228 77.207 "
	  "77.187 77.168 77.15 77.132 77.114 77.098 77.081 77.066 77.051 77.036 77.022 77.008 "
	  "76.995" },
	{ 0.0, 121,
	  "96.85 96.092 95.359 94.65 93.965 93.304 92.664 92.045 91.448 90.87 90.312 89.772 "
	  "89.25 88.746 88.258 87.787 87.332 86.892 86.466 86.055 85.658 85.273 84.902 84.543 "
	  "84.196 83.861 83.537 83.224 82.921 82.628 82.345 82.072 81.807 81.552 81.305 81.066 "
	  "80.836 80.613 80.397 80.189 79.987 79.793 79.605 79.423 79.247 79.077 78.913 78.754 "
	  "78.601 78.453 78.309 78.171 78.037 77.907 77.782 77.661 77.544 77.431 77.322 77.217 "
	  "77.115 77.016 76.921 76.829 76.74 76.654 76.57 76.49 76.412 76.337 76.265 76.194 "
	  "76.126 76.061 75.998 75.936 75.877 75.82 75.765 75.711 75.659 75.609 75.561 75.514 "
	  "75.469 75.426 75.384 75.343 75.303 75.265 75.229 75.193 75.159 75.126 75.093 75.062 "
	  "75.032 75.003 74.975 74.948 74.922 74.897 74.872 74.849 74.826 74.804 74.782 74.762 "
	  "74.742 74.722 74.704 74.686 74.668 74.652 74.635 74.62 74.604 74.59 74.576 74.562 "
	  "74.549" },
};

/*! The test's own spline of a published isopleth: linear between grid points, the end
	values held beyond both ends.
*/
class TestIsopleth {
public:
	// Reads numbers until the extraction fails, normally at the end of the text. An unreadable
	// token would also end the loop and leave a short table, without an error here.
	explicit TestIsopleth(const PublishedIsopleth & p) : m_start(p.start) {
		std::istringstream in(p.values);
		double v;
		while (in >> v)
			m_rh.push_back(v);
	}
	// Turns T into a position counted in grid steps. For curve 1, 20 C gives (20 - 3.25) / 0.25 =
	// 67, a grid point with 86.057 %; 10.125 C gives 27.5, halfway between 90.47 % and 90.266 %,
	// so 90.368 %.
	double at(double T) const {
		const double position = (T - m_start) / 0.25;
		// Must come before the cast, since converting a negative double to an unsigned integer is
		// undefined.
		if (position <= 0)
			return m_rh.front();
		const std::size_t i = static_cast<std::size_t>(position);
		// Catches 30 C itself as well as everything above it: there i is the last index, and the
		// interpolation below would read one element past the end.
		if (i + 1 >= m_rh.size())
			return m_rh.back();
		const double w = position - i;
		return m_rh[i] + w * (m_rh[i + 1] - m_rh[i]);
	}
	double start() const { return m_start; }
	const std::vector<double> & values() const { return m_rh; }

private:
	double				m_start;
	// Element i belongs to the temperature m_start + i * 0.25.
	std::vector<double>	m_rh;
};

// The values are given in the named unit and are not converted here, which lets a test pass the
// same times once in hours and once in seconds.
KOR::UnitVector series(const std::vector<double> & v, const char * unit) {
	return KOR::UnitVector(v.begin(), v.end(), KOR::Unit(unit));
}

// Times in hours, temperatures in C, humidities in %. The three vectors need the same length; the
// last test relies on a mismatch being passed through to the calculation and refused there.
std::array<double, 6> sums(const std::vector<double> & hours, const std::vector<double> & T, const std::vector<double> & RH) {
	return germinationTimeSums(createMouldIsoplethSet(), series(hours, "h"), series(T, "C"), series(RH, "%"));
}

// Entries 0 to 4 are hours above the curve divided by its germination time in hours, entry 5 is a
// number of intervals. A tolerance of 0 demands equal values.
void expectSums(const std::array<double, 6> & actual, const std::array<double, 6> & expected, double tolerance) {
	for (unsigned int j = 0; j < 6; ++j)
		EXPECT_NEAR(actual[j], expected[j], tolerance) << "curve " << j;
}


// ---- the curves ------------------------------------------------------------------------

TEST(MouldIsoplethSetTest, PointCountsStartsAndEnds) {
	const MouldIsoplethSet set = createMouldIsoplethSet();
	// Written out again instead of taken from PUBLISHED, so that a change to the table above does
	// not silently change what is expected here.
	const unsigned int counts[6] = { 97, 108, 114, 119, 121, 121 };
	const double starts[6] = { 6.0, 3.25, 1.75, 0.5, 0.0, 0.0 };
	for (unsigned int j = 0; j < 6; ++j) {
		SCOPED_TRACE("curve " + std::to_string(j));
		const KOR::LinearSpline c = set.isopleth(1, j);
		// Ends the test before front() and back() are called on a spline without points.
		ASSERT_TRUE(c.valid());
		EXPECT_EQ(c.size(), counts[j]);
		EXPECT_EQ(c.x().front(), starts[j]);
		EXPECT_EQ(c.x().back(), 30.0);
		for (std::size_t i = 1; i < c.size(); ++i) {
			// Quarter degrees have exact binary values, so the steps and both ends of the grid can
			// be compared without a tolerance of their own.
			EXPECT_DOUBLE_EQ(c.x()[i] - c.x()[i - 1], 0.25) << "point " << i;
			EXPECT_LE(c.y()[i], c.y()[i - 1]) << "point " << i;
		}
		// Compares the whole vectors, length included, without tolerance: the curve has to hold
		// the same doubles that parsing the published decimals gives.
		EXPECT_EQ(c.y(), TestIsopleth(PUBLISHED[j]).values());
	}
}

TEST(MouldIsoplethSetTest, EveryCurveAsThePublishedTable) {
	const MouldIsoplethSet set = createMouldIsoplethSet();
	for (unsigned int j = 0; j < 6; ++j) {
		SCOPED_TRACE("curve " + std::to_string(j));
		const KOR::LinearSpline c = set.isopleth(1, j);
		const TestIsopleth expected(PUBLISHED[j]);
		// Checks the test's own table first; a curve compared with a damaged table would say
		// nothing.
		ASSERT_EQ(expected.values().size(), PUBLISHED[j].count);
		// 0.125 is exact in binary, so T gathers no rounding error and the loop does reach 30.0.
		for (double T = expected.start(); T <= 30.0; T += 0.125)	// grid points and midpoints
			ASSERT_NEAR(c.value(T), expected.at(T), 1e-9) << "T = " << T;
		// Temperatures off the grid on both sides, where the end values are held. For curve 0,
		// which starts at 6 C, these include 5.9 C and 3 C, both read as 99.998 %.
		for (double T : { expected.start() - 0.1, expected.start() - 3, -20.0, 30.01, 31.0, 45.0 })
			EXPECT_NEAR(c.value(T), expected.at(T), 1e-9) << "T = " << T;
	}
}

TEST(MouldIsoplethSetTest, ValuesAt20C) {
	const MouldIsoplethSet set = createMouldIsoplethSet();
	// 20 C is a grid point of all six curves, for example index (20 - 6) / 0.25 = 56 of curve 0,
	// so no interpolation enters. The time sum tests below build their expected values on these
	// numbers.
	const double at20[6] = { 91.087, 86.057, 83.100, 80.691, 78.101, 75.659 };
	for (unsigned int j = 0; j < 6; ++j)
		EXPECT_NEAR(set.isopleth(1, j).value(20), at20[j], 1e-12) << "curve " << j;
}

TEST(MouldIsoplethSetTest, NamesAndGerminationTimes) {
	const MouldIsoplethSet set = createMouldIsoplethSet();
	EXPECT_EQ(set.names[1][0], "Germination within 1 day with heavily polluted surface");
	EXPECT_EQ(set.names[1][4], "Germination within 16 days with heavily polluted surface");
	EXPECT_EQ(set.names[1][5], "Limit for germination with heavily polluted surface");
	// The last entry is 0 because the limit curve has no germination time. Code that divides by
	// these days has to leave out index 5.
	EXPECT_EQ(MouldIsoplethSet::germinationDays, (std::array<double, 6>{{ 1, 2, 4, 8, 16, 0 }}));
}

TEST(MouldIsoplethSetTest, OnlySubstrateClassOneHoldsCurves) {
	const MouldIsoplethSet set = createMouldIsoplethSet();
	// Class 4 is one past the classes held in the arrays. It is asked for through isopleth() only,
	// which must answer with an empty spline; the direct reads of curves and names stop at class
	// 3.
	for (unsigned int substrate : { 0u, 2u, 3u, 4u })
		for (unsigned int j = 0; j < 6; ++j) {
			EXPECT_TRUE(set.isopleth(substrate, j).empty()) << substrate << "/" << j;
			if (substrate < 4) {
				EXPECT_TRUE(set.curves[substrate][j].empty());
				EXPECT_TRUE(set.names[substrate][j].empty());
			}
		}
	// The same for a curve index one past the last, within the class that does hold curves.
	EXPECT_TRUE(set.isopleth(1, 6).empty());
}


// ---- germination time sums ---------------------------------------------------------------

TEST(GerminationTimeSumsTest, TwoDaysAt20CAnd90Percent) {
	// 49 time points make 48 intervals of one hour. Curve 1 needs 2 days, so 48 / 48 = 1; curve 2
	// needs 4 days, so 48 / 96 = 0.5, and so on down to 48 / 384 = 0.125.
	std::vector<double> t;
	for (int h = 0; h <= 48; ++h)
		t.push_back(h);
	const std::vector<double> T(t.size(), 20), RH(t.size(), 90);
	// below the 1-day curve (91.087 %), above all others for 48 h; 48 intervals above LIM
	expectSums(sums(t, T, RH), {{ 0, 1.0, 0.5, 0.25, 0.125, 48 }}, 1e-12);
}

TEST(GerminationTimeSumsTest, AGerminationTimeInShortStepsReachesExactlyOne) {
	// 48 h in half-hour and in ten-minute steps: the germination time of curve 1 is reached,
	// not missed by rounding
	for (double step : { 0.5, 1.0 / 6 }) {
		std::vector<double> t;
		// The small allowance keeps the final point when i * step rounds to slightly more than 48.
		// Ten-minute steps give 289 points.
		for (int i = 0; i * step <= 48 + 1e-9; ++i)
			t.push_back(i * step);
		// Puts the last point at exactly 48 h, so that a sum below 1 could only come from the
		// calculation and not from a series that is too short.
		t.back() = 48;
		const std::vector<double> T(t.size(), 20), RH(t.size(), 90);
		const std::array<double, 6> s = sums(t, T, RH);
		// Deliberately without tolerance: adding up many small shares can end just under 1, and a
		// comparison with 1 would then miss the germination.
		EXPECT_GE(s[1], 1.0) << "step " << step;
		EXPECT_NEAR(s[1], 1.0, 1e-12) << "step " << step;
	}
}

TEST(GerminationTimeSumsTest, OneHourRisingOrFallingThroughTheCurves) {
	// from 85 % to 95 %: above 91.087 % for (95 - 91.087)/10 h, above 86.057 % for (95 - 86.057)/10 h
	const std::array<double, 6> expected = {{ 0.3913 / 24, 0.8943 / 48, 1.0 / 96, 1.0 / 192, 1.0 / 384, 1 }};
	// Curves 2 to 5 lie below 85 % at 20 C, so the whole hour counts for them: 1 / 96 for the
	// 4-day curve, and one interval for the limit curve.
	expectSums(sums({ 0, 1 }, { 20, 20 }, { 85, 95 }), expected, 1e-12);
	// Falling through the same range spends the same share of the hour above each curve, so the
	// direction must not matter.
	expectSums(sums({ 0, 1 }, { 20, 20 }, { 95, 85 }), expected, 1e-12);
	// the rounded values
	expectSums(sums({ 0, 1 }, { 20, 20 }, { 85, 95 }), {{ 0.016304, 0.018631, 0.010417, 0.005208, 0.002604, 1 }}, 5e-7);
}

TEST(GerminationTimeSumsTest, BothEndsOnACurveCountAsAbove) {
	const std::array<double, 6> onCurve0 = sums({ 0, 2 }, { 20, 20 }, { 91.087, 91.087 });
	EXPECT_NEAR(onCurve0[0], 2.0 / 24, 1e-12);
	const std::array<double, 6> onCurve3 = sums({ 0, 2 }, { 20, 20 }, { 80.691, 80.691 });
	// 80.691 % is on curve 3 but below the 83.1 % of curve 2, which must get nothing at all.
	EXPECT_EQ(onCurve3[2], 0);
	EXPECT_NEAR(onCurve3[3], 2.0 / 192, 1e-12);
	const std::array<double, 6> onLimit = sums({ 0, 2 }, { 20, 20 }, { 75.659, 75.659 });
	expectSums(onLimit, {{ 0, 0, 0, 0, 0, 1 }}, 0);
}

TEST(GerminationTimeSumsTest, BelowTheStartOfACurve) {
	// 5 C lies below the start of curve 0, which is read as 99.998 %: 99 % is below it;
	// the limit curve is read at 5 C (85.658 %)
	const std::array<double, 6> s = sums({ 0, 1 }, { 5, 5 }, { 99, 99 });
	EXPECT_EQ(s[0], 0);
	EXPECT_EQ(s[5], 1);
	// A value just under the limit curve and one exactly on it, to fix on which side the boundary
	// counts.
	EXPECT_EQ(sums({ 0, 1 }, { 5, 5 }, { 85.6, 85.6 })[5], 0);
	EXPECT_EQ(sums({ 0, 1 }, { 5, 5 }, { 85.658, 85.658 })[5], 1);
}

TEST(GerminationTimeSumsTest, LimitCurveCountsIntervalsNotHours) {
	// 3 intervals of different lengths, each partly above LIM at 20 C
	const std::array<double, 6> s = sums({ 0, 1, 11, 11.5 }, { 20, 20, 20, 20 }, { 70, 76, 70, 80 });
	// The time above the limit is only about 0.057 + 0.568 + 0.217 = 0.84 h, so a sum of hours
	// could not give 3. One end above the curve is enough for an interval to count.
	EXPECT_EQ(s[5], 3);
}

TEST(GerminationTimeSumsTest, AsTheTimeAboveEachCurveIntegrated) {
	// humidity swinging through the curves at 20 C, uneven time steps; the time above each
	// curve integrated with fine sub-steps of the linear humidity between the time points
	std::vector<double> t, T, RH;
	double time = 0;
	for (int i = 0; i < 60; ++i) {
		t.push_back(time);
		T.push_back(20);
		// Swings between about 72 % and 94 %, which takes it across all five curves tested here;
		// the steps repeat as 0.5, 1.5 and 2.5 h.
		RH.push_back(83 + 11 * std::sin(0.7 * i));
		time += 0.5 + (i % 3);
	}
	const std::array<double, 6> actual = sums(t, T, RH);
	// Stops before the limit curve, whose sum counts intervals and whose 0 days would be the
	// divisor below.
	for (unsigned int j = 0; j < 5; ++j) {
		const double curve = TestIsopleth(PUBLISHED[j]).at(20);
		double above = 0;
		const int SUB = 20000;
		for (std::size_t i = 1; i < t.size(); ++i) {
			const double dt = (t[i] - t[i - 1]) / SUB;
			for (int k = 0; k < SUB; ++k) {
				// Takes the humidity at the middle of the sub-step, so that neither end of it is
				// favoured where the line crosses the curve.
				const double w = (k + 0.5) / SUB;
				if (RH[i - 1] + w * (RH[i] - RH[i - 1]) >= curve)
					above += dt;
			}
		}
		EXPECT_NEAR(actual[j], above / (24 * MouldIsoplethSet::germinationDays[j]), 1e-5) << "curve " << j;
	}
}

TEST(GerminationTimeSumsTest, TemperatureChangingWithinAnInterval) {
	// 1 h from 10 C to 20 C at 88 %: the 2-day curve falls from 90.47 % (10 C) to 86.057 %
	// (20 C), taken as linear in time, and crosses 88 % at (90.47 - 88)/(90.47 - 86.057) h
	const TestIsopleth curve1(PUBLISHED[1]);
	// Ties the hand-written 90.47 % of the explanation to the table; at a grid point the weight is
	// 0 and the value comes back unchanged.
	EXPECT_EQ(curve1.at(10), 90.47);
	// Gives 2.47 / 4.413 = 0.560 h, leaving 0.440 h above the curve. Following the tabulated curve
	// between the ends instead would cross 88 % near 13.9 C, after about 0.39 h, so this test
	// tells the two readings apart.
	const double crossing = (curve1.at(10) - 88) / (curve1.at(10) - curve1.at(20));
	const std::array<double, 6> s = sums({ 0, 1 }, { 10, 20 }, { 88, 88 });
	EXPECT_NEAR(s[1], (1 - crossing) / 48, 1e-12);
	// the reverse passage, from above to below
	EXPECT_NEAR(sums({ 0, 1 }, { 20, 10 }, { 88, 88 })[1], (1 - crossing) / 48, 1e-12);
}

TEST(GerminationTimeSumsTest, TimeInSecondsAndFewPoints) {
	// Parentheses matter: this makes three elements of equal value, while braces would make a
	// vector of the two numbers listed.
	const std::vector<double> T(3, 20), RH(3, 90);
	const std::array<double, 6> inHours = sums({ 0, 1, 2 }, T, RH);
	const std::array<double, 6> inSeconds = germinationTimeSums(createMouldIsoplethSet(),
		series({ 0, 3600, 7200 }, "s"), series(T, "C"), series(RH, "%"));
	expectSums(inSeconds, inHours, 1e-12);
	// A single point spans no interval, so even 99 % gives zeros; an empty series does the same
	// and is not an error.
	expectSums(sums({ 0 }, { 20 }, { 99 }), {{ 0, 0, 0, 0, 0, 0 }}, 0);
	expectSums(sums({}, {}, {}), {{ 0, 0, 0, 0, 0, 0 }}, 0);
}

TEST(GerminationTimeSumsTest, ShortSeriesAreRefused) {
	// The message names the lengths in the order time, temperature, humidity: 3, 3 and 2.
	VallornTest::expectKORException([] { sums({ 0, 1, 2 }, { 20, 20, 20 }, { 90, 90 }); },
		KOR::FormatText(MouldMessages::SERIES_SIZE_MISMATCH).arg(3).arg(3).arg(2).str(), "[germinationTimeSums]");
}

} // namespace
