/*	Tests of KOR::LinearSpline: cleaning of repeated x values, slope computation,
	interpolation and extrapolation of exactly representable functions, the text
	and binary forms and their error paths, and the interval search of the grid
	index against a plain scan.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_LinearSpline.h"
#include "KOR_MessageHandler.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

namespace {

// Builds splines from small point sets and checks them against values worked out by hand, closed
// formulas or a slower reference search. Most tests go through makeSpline(), which hands the
// points to setValues() and then selects the extrapolation; others fill the point arrays directly
// or read text or bytes. A spline can be evaluated only after its slopes were computed, so many
// tests follow valid() through failures, reading and clearing. Messages are caught by a handler
// object that lives as long as the calls under test. The last part runs the interval search over
// differently spaced grids and demands bitwise equal results.
KOR::LinearSpline makeSpline(const std::vector<double> & x, const std::vector<double> & y,
							 unsigned int method = KOR::LinearSpline::EM_CONSTANT)
{
	KOR::LinearSpline s;
	s.setValues(x, y);
	// Has to follow setValues(), which puts the extrapolation method back to EM_CONSTANT.
	s.m_extrapolationMethod = method;
	return s;
}

} // namespace


// *** Removing repeated x values ***

TEST(LinearSplineClean, RepeatedXValuesAreMergedWithWarnings) {
	// Expected arrays and warnings of one cleaning run, the warnings in the order they are issued.
	// Within the data the first y of a run is kept, at the end the last one. For x = {0, 1, 1, 1,
	// 2.5, 2.5} and y = {0, 1, 2, 3, 4, 6} this leaves y = {0, 1, 6}, and two plus one dropped
	// points give the total of 3.
	struct Case {
		const char *				name;
		std::vector<double>			x, y;
		std::vector<double>			expectedX, expectedY;
		std::vector<std::string>	expectedWarnings;
	};
	const std::vector<Case> cases = {
		{ "inner repeat", {0, 1, 1, 2}, {0, 1, 5, 2}, {0, 1, 2}, {0, 1, 2},
			{ "Duplicate x-value 1 found (and skipped).",
			  "Skipped a total of 1 values because of duplicate x-values." } },
		{ "repeat at the end takes the last y", {0, 1, 1}, {0, 1, 5}, {0, 1}, {0, 5},
			{ "Duplicate x-value 1 found (and skipped).",
			  "Duplicate x-value found at the end. End y value 5 copied to the new spline (old y value: 1.",
			  "Skipped a total of 1 values because of duplicate x-values." } },
		{ "one warning per run, several runs", {0, 1, 1, 1, 2.5, 2.5}, {0, 1, 2, 3, 4, 6}, {0, 1, 2.5}, {0, 1, 6},
			{ "Duplicate x-value 1 found (and skipped).",
			  "Duplicate x-value 2.5 found (and skipped).",
			  "Duplicate x-value found at the end. End y value 6 copied to the new spline (old y value: 4.",
			  "Skipped a total of 3 values because of duplicate x-values." } },
		{ "repeat at the end with equal y", {0, 1, 1}, {0, 1, 1}, {0, 1}, {0, 1},
			{ "Duplicate x-value 1 found (and skipped).",
			  "Skipped a total of 1 values because of duplicate x-values." } },
		{ "decreasing x is left alone", {0, 2, 1}, {0, 1, 2}, {0, 2, 1}, {0, 1, 2}, {} },
		{ "single point", {3}, {4}, {3}, {4}, {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// Created anew for each case, so that the entries compared below stem from this case
		// alone.
		VallornTest::CapturingMessageHandler handler;
		std::vector<double> newX, newY;
		KOR::LinearSpline::eliminateConsecutive(c.x, c.y, newX, newY);
		EXPECT_EQ(newX, c.expectedX);
		EXPECT_EQ(newY, c.expectedY);
		EXPECT_EQ(handler.texts(), c.expectedWarnings);
		for (const VallornTest::CapturingMessageHandler::Entry & m : handler.entries) {
			EXPECT_EQ(m.type, KOR::MSG_WARNING);
			EXPECT_EQ(m.level, 3);
			EXPECT_EQ(m.id, "[LinearSpline::eliminateConsecutive]");
		}
	}
}

// Input and output are the same vectors here, so the function must not clear or overwrite an
// output while it still needs the input behind it.
TEST(LinearSplineClean, OutputMayBeTheInput) {
	VallornTest::CapturingMessageHandler handler;
	std::vector<double> x = {0, 1, 1, 2};
	std::vector<double> y = {0, 1, 5, 2};
	KOR::LinearSpline::eliminateConsecutive(x, y, x, y);
	EXPECT_EQ(x, (std::vector<double>{0, 1, 2}));
	EXPECT_EQ(y, (std::vector<double>{0, 1, 2}));
}


// *** setValues and computeSlopes ***

TEST(LinearSplineSetValues, BadInputFailsWithItsMessage) {
	VallornTest::CapturingMessageHandler handler;
	KOR::LinearSpline s;
	const std::string id = "[LinearSpline::setValues]";
	// The size comparison and the check for empty vectors come with their own messages, without
	// the prefix that setValues() puts before a failure of the monotonicity check.
	expectKORException([&]{ s.setValues({0, 1}, {0}); }, "X and Y vector size mismatch.", id);
	expectKORException([&]{ s.setValues({}, {}); }, "Input vectors are empty.", id);
	// The reported index is that of the left point of the offending pair: 2 at index 1 is followed
	// by 1.
	expectKORException([&]{ s.setValues({0, 2, 1}, {0, 1, 2}); },
					   "Error generating spline for linear interpolation: X values are not strictly monotonic increasing (at position/index 1).", id);
	// A comparison with NaN is false, so the pair (0, NaN) fails a test for "less than" and index
	// 0 is reported. A check written as "fail if x[i] >= x[i+1]" would let the NaN through.
	const double nan = std::numeric_limits<double>::quiet_NaN();
	expectKORException([&]{ s.setValues({0, nan, 1}, {0, 1, 2}); },
					   "Error generating spline for linear interpolation: X values are not strictly monotonic increasing (at position/index 0).", id);
	EXPECT_FALSE(s.valid());
}

// The arguments refer to the spline's own members, so setValues() must not empty these before it
// has read them. The slopes follow as (1-0)/1 = 1 and (4-1)/1 = 3.
TEST(LinearSplineSetValues, ResetsExtrapolationAndAcceptsOwnArrays) {
	KOR::LinearSpline s = makeSpline({0, 1, 2}, {0, 1, 4}, KOR::LinearSpline::EM_LINEAR);
	s.setValues(s.m_x, s.m_y);
	EXPECT_TRUE(s.valid());
	EXPECT_EQ(s.m_extrapolationMethod, static_cast<unsigned int>(KOR::LinearSpline::EM_CONSTANT));
	EXPECT_EQ(s.x(), (std::vector<double>{0, 1, 2}));
	EXPECT_EQ(s.y(), (std::vector<double>{0, 1, 4}));
	EXPECT_EQ(s.slopes(), (std::vector<double>{1, 3}));
}

// All three points share x = 2, and as this run also ends the data, the last y, 3, remains. One
// point is enough for a valid spline, which then gives 3 at any x.
TEST(LinearSplineSetValues, AllEqualXLeavesOnePoint) {
	VallornTest::CapturingMessageHandler handler;
	KOR::LinearSpline s = makeSpline({2, 2, 2}, {1, 2, 3});
	ASSERT_TRUE(s.valid());
	EXPECT_EQ(s.size(), 1u);
	EXPECT_DOUBLE_EQ(s.value(-100), 3);
}

// computeSlopes() returns false and fills the text instead of throwing. The arrays are set
// directly in this test, which bypasses the cleaning in setValues(), so a repeated x is an error
// here and not a warning.
TEST(LinearSplineComputeSlopes, ReportsThroughErrorText) {
	KOR::LinearSpline s;
	std::string err = "unchanged";
	EXPECT_FALSE(s.computeSlopes(err));
	EXPECT_EQ(err, "Invalid vector dimensions.");

	s.m_x = {0, 1, 1};
	s.m_y = {0, 1, 2};
	EXPECT_FALSE(s.computeSlopes(err));
	EXPECT_EQ(err, "X values are not strictly monotonic increasing (at position/index 1).");
	EXPECT_FALSE(s.valid());
	EXPECT_TRUE(s.slopes().empty());

	// Now three x values face two y values; the dimension check has to catch this before the
	// monotonicity check, which would also fail for this x.
	s.m_y = {0, 1};
	EXPECT_FALSE(s.computeSlopes(err));
	EXPECT_EQ(err, "Invalid vector dimensions.");

	s.m_x = {0, 1};
	// Reset so that the next check can tell whether a successful call leaves the text alone.
	err = "unchanged";
	EXPECT_TRUE(s.computeSlopes(err));
	EXPECT_EQ(err, "unchanged");
	EXPECT_TRUE(s.valid());
}


// *** Evaluation ***

TEST(LinearSplineValue, ReproducesLinearFunctionOnNonUniformGrid) {
	// y = 3x - 2 is represented exactly by any set of nodes
	const std::vector<double> x = {-2, -0.5, 0, 1.25, 4, 10};
	std::vector<double> y;
	for (double xi : x)
		y.push_back(3 * xi - 2);
	// Same nodes, two extrapolation methods: inside the range both must agree with the line,
	// outside only the linear one may follow it.
	const KOR::LinearSpline lin = makeSpline(x, y, KOR::LinearSpline::EM_LINEAR);
	const KOR::LinearSpline con = makeSpline(x, y, KOR::LinearSpline::EM_CONSTANT);
	// The step 0.0625 is a power of two, so the probes are exact and meet the nodes themselves.
	// The range reaches 3 beyond either end node.
	for (double xv = -5; xv <= 13; xv += 0.0625) {
		SCOPED_TRACE(xv);
		EXPECT_NEAR(lin.value(xv), 3 * xv - 2, 1e-12);
		// Constant extrapolation equals evaluation at the nearest end node, which gives -8 left of
		// x = -2 and 28 right of x = 10.
		const double clamped = std::min(std::max(xv, -2.0), 10.0);
		EXPECT_NEAR(con.value(xv), 3 * clamped - 2, 1e-12);
		EXPECT_DOUBLE_EQ(lin.slope(xv), 3);
	}
}

TEST(LinearSplineValue, ReproducesPiecewiseLinearFunctionWithKinks) {
	// f(x) = |x - 1| + 2 max(x - 3, 0) with kinks at the nodes 1 and 3
	auto f = [](double x) { return std::fabs(x - 1) + 2 * std::max(x - 3, 0.0); };
	// The kinks must be nodes, otherwise the spline would cut the corners. The node values are 2,
	// 0, 2 and 11, hence the interval slopes -1, 1 and 3 used below.
	const std::vector<double> x = {-1, 1, 3, 6};
	std::vector<double> y;
	for (double xi : x)
		y.push_back(f(xi));
	const KOR::LinearSpline s = makeSpline(x, y, KOR::LinearSpline::EM_LINEAR);
	for (double xv = -3; xv <= 8; xv += 0.125) {
		SCOPED_TRACE(xv);
		EXPECT_NEAR(s.value(xv), f(xv), 1e-12);
	}
	// slope of the interval holding x (left interval at a node), end slopes outside
	EXPECT_DOUBLE_EQ(s.slope(-2), -1);
	EXPECT_DOUBLE_EQ(s.slope(1), -1);
	EXPECT_DOUBLE_EQ(s.slope(2), 1);
	EXPECT_DOUBLE_EQ(s.slope(3), 1);
	EXPECT_DOUBLE_EQ(s.slope(3.5), 3);
	EXPECT_DOUBLE_EQ(s.slope(20), 3);
}

// The single interval has slope 10, so linear extrapolation gives -10 at -1 and 120 at 12, while
// the constant method stays at 0 and 100. The step value keeps the left node's value up to the
// right node, where it changes to 100.
TEST(LinearSplineValue, TwoPointSplineExtrapolationAndStepValues) {
	const KOR::LinearSpline con = makeSpline({0, 10}, {0, 100}, KOR::LinearSpline::EM_CONSTANT);
	const KOR::LinearSpline lin = makeSpline({0, 10}, {0, 100}, KOR::LinearSpline::EM_LINEAR);
	EXPECT_DOUBLE_EQ(con.value(5), 50);
	EXPECT_DOUBLE_EQ(con.value(-1), 0);
	EXPECT_DOUBLE_EQ(lin.value(-1), -10);
	EXPECT_DOUBLE_EQ(con.value(12), 100);
	EXPECT_DOUBLE_EQ(lin.value(12), 120);
	EXPECT_DOUBLE_EQ(con.stepValue(5), 0);
	EXPECT_DOUBLE_EQ(con.stepValue(10), 100);
	EXPECT_DOUBLE_EQ(con.stepValue(12), 100);
	EXPECT_DOUBLE_EQ(lin.stepValue(-1), 0);	// no extrapolation
}

// Here a node belongs to the interval on its right: x = 1 already gives 20. This is the reverse of
// slope(), which uses the left interval at a node.
TEST(LinearSplineValue, StepValueIsTheIntervalStart) {
	const KOR::LinearSpline s = makeSpline({0, 1, 3}, {10, 20, 30});
	const std::vector<std::pair<double, double> > expected = {
		{-1, 10}, {0, 10}, {0.5, 10}, {1, 20}, {2.999, 20}, {3, 30}, {4, 30}
	};
	for (const auto & e : expected) {
		SCOPED_TRACE(e.first);
		EXPECT_DOUBLE_EQ(s.stepValue(e.first), e.second);
	}
}

// With one point there is no interval to take a slope from. The slope is then 0 and even linear
// extrapolation must return the point's y.
TEST(LinearSplineValue, OnePointSplineIsConstant) {
	const KOR::LinearSpline s = makeSpline({2}, {7}, KOR::LinearSpline::EM_LINEAR);
	for (double xv : {-1e6, 0.0, 2.0, 3.0, 1e6}) {
		EXPECT_DOUBLE_EQ(s.value(xv), 7);
		EXPECT_DOUBLE_EQ(s.stepValue(xv), 7);
		EXPECT_DOUBLE_EQ(s.slope(xv), 0);
	}
}

TEST(LinearSplineValue, InvalidSplineRefusesEvaluation) {
	KOR::LinearSpline empty;
	KOR::LinearSpline failed;
	// This overload reports bad data by its return value and does not throw.
	EXPECT_FALSE(failed.readValues("0 2 1", "0 1 2"));	// points present, but not valid
	for (KOR::LinearSpline * s : {&empty, &failed}) {
		expectKORException([&]{ s->value(1); }, "Linear spline not properly initialized!", "[LinearSpline::value]");
		// slope() fails with the same id as value(), whereas stepValue() has one of its own.
		expectKORException([&]{ s->slope(1); }, "Linear spline not properly initialized!", "[LinearSpline::value]");
		expectKORException([&]{ s->stepValue(1); }, "Linear spline not properly initialized!", "[LinearSpline::stepValue]");
	}
}


// *** Text forms ***

TEST(LinearSplineRead, TextErrorsAreReportedAndThrownByRead) {
	// Text input and the error expected for it. Missing data takes precedence over differing
	// counts: an empty x text with two y values gives "Missing data to read!".
	struct Case {
		const char *	x;
		const char *	y;
		const char *	error;
	};
	const std::vector<Case> cases = {
		{ "1 2 3", "1 2", "Number of x [3] and y [2] values differs!" },
		{ "", "1 2", "Missing data to read!" },
		{ " \t\n", "", "Missing data to read!" },
		{ "0 2 1", "0 1 2", "X values are not strictly monotonic increasing (at position/index 1)." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.error);
		// The spline starts out valid, so the check of valid() below shows that a failed read
		// takes the validity away.
		KOR::LinearSpline s = makeSpline({0, 1}, {0, 1});
		std::string err;
		EXPECT_FALSE(s.readValues(c.x, c.y, err));
		EXPECT_EQ(err, c.error);
		EXPECT_FALSE(s.valid());
		// read() passes the same text on, but as an exception.
		expectKORException([&]{ s.read(c.x, c.y); }, c.error, "[LinearSpline::read]");
	}
}

// A token that is no number leaves readValues() as an exception, unlike the data errors above,
// which only make it return false.
TEST(LinearSplineRead, BadNumberPassesTheConversionError) {
	KOR::LinearSpline s;
	EXPECT_THROW(s.readValues("1 a 3", "1 2 3"), KOR::Exception);
}

TEST(LinearSplineRead, CleansAndKeepsExtrapolationMethod) {
	VallornTest::CapturingMessageHandler handler;
	KOR::LinearSpline s;
	// Unlike setValues(), reading from text must not reset this choice.
	s.m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR;
	std::string err;
	// Mixed white space separates the numbers. The repeated x = 1 drops y = 5, so the last slope
	// is (3-1)/(2-1) = 2 and the value at 3 becomes 3 + 2 = 5. The two handler entries are the
	// warning for the run and the total.
	ASSERT_TRUE(s.readValues(" 0\t1 1\r\n 2 ", "0 1 5 3", err)) << err;
	EXPECT_EQ(s.x(), (std::vector<double>{0, 1, 2}));
	EXPECT_EQ(s.y(), (std::vector<double>{0, 1, 3}));
	EXPECT_DOUBLE_EQ(s.value(3), 5);	// linear extrapolation still on
	EXPECT_EQ(handler.entries.size(), 2u);
}

TEST(LinearSplineWrite, TwoLeftAlignedLines) {
	const KOR::LinearSpline s = makeSpline({0, 1.5, 1234567}, {-2, 0.125, 1e-20});
	std::ostringstream out;
	// The second argument is the number of blanks before each line. Each field is followed by two
	// more blanks, also the last one in a line.
	s.write(out, 2);
	const std::string pad = "  ";	// after each 15-character field
	// The text must not be longer than 15 characters, since the unsigned difference would
	// otherwise wrap to a huge count. The longest one used here has 11.
	auto field = [](const std::string & v) { return v + std::string(15 - v.size(), ' '); };
	const std::string expected =
			"  " + field("0") + pad + field("1.5") + pad + field("1.23457e+06") + pad + "\n" +
			"  " + field("-2") + pad + field("0.125") + pad + field("1e-20") + pad + "\n";
	EXPECT_EQ(out.str(), expected);
	// alignment flags are restored
	EXPECT_EQ(out.flags() & std::ios_base::adjustfield, std::ostringstream().flags() & std::ios_base::adjustfield);
}

TEST(LinearSplineWrite, UsesTheStreamPrecisionAndReadsBack) {
	// writers that need more digits (thermal storage) raise the stream precision
	const KOR::LinearSpline s = makeSpline({1.0 / 3, 293.15}, {-7, 2.5e8 + 1});
	std::ostringstream out;
	// With 15 digits 1/3 is written with 17 characters, more than a field holds. The blanks after
	// each field then still keep the numbers apart for reading back.
	out.precision(15);
	s.write(out, 0);
	std::istringstream in(out.str());
	std::string xline, yline;
	std::getline(in, xline);
	std::getline(in, yline);
	KOR::LinearSpline back;
	ASSERT_TRUE(back.readValues(xline, yline));
	ASSERT_EQ(back.size(), 2u);
	EXPECT_NEAR(back.x()[0], 1.0 / 3, 1e-15);
	EXPECT_EQ(back.y()[1], 2.5e8 + 1);	// lost with six digits
}


// *** Binary form ***

TEST(LinearSplineBinary, RoundTripIsBitExact) {
	const KOR::LinearSpline s = makeSpline({-1.0 / 3, 0, 2.0 / 7, 1e300}, {1e-300, -0.1, 5, std::sqrt(2.0)});
	std::stringstream buf(std::ios::in | std::ios::out | std::ios::binary);
	s.writeBinary(buf);
	const std::string bytes = buf.str();
	// x and y are each stored as a 4-byte count followed by 8 bytes per value: 2 * (4 + 32) = 72
	// bytes.
	ASSERT_EQ(bytes.size(), 2 * (4 + 4 * 8u));
	std::uint32_t count = 0;
	std::memcpy(&count, bytes.data(), 4);
	EXPECT_EQ(count, 4u);

	KOR::LinearSpline back;
	back.readBinary(buf);
	EXPECT_FALSE(back.valid());		// slopes have to be computed
	EXPECT_EQ(back.x(), s.x());
	EXPECT_EQ(back.y(), s.y());
	std::string err;
	ASSERT_TRUE(back.computeSlopes(err));
	// Exact equality is justified because equal points run through equal arithmetic.
	EXPECT_EQ(back.value(0.1), s.value(0.1));
}

TEST(LinearSplineBinary, ReadingInvalidatesOldSlopes) {
	KOR::LinearSpline target = makeSpline({0, 1}, {0, 1});
	const KOR::LinearSpline other = makeSpline({0, 1, 2, 3}, {0, 1, 0, 1});
	std::stringstream buf(std::ios::in | std::ios::out | std::ios::binary);
	other.writeBinary(buf);
	target.readBinary(buf);
	// the two-interval slopes of the old points must not be used for the new points
	EXPECT_FALSE(target.valid());
	// At 2.5 the new points need their third interval, but the old data had only one.
	EXPECT_THROW(target.value(2.5), KOR::Exception);
}

TEST(LinearSplineBinary, DamagedDataFailsAndLeavesSplineUnchanged) {
	const KOR::LinearSpline original = makeSpline({0, 1}, {5, 6});

	{	// count above the limit of 10000 values
		std::stringstream buf(std::ios::in | std::ios::out | std::ios::binary);
		// Only the count is written and no values follow. The length error therefore shows that
		// the limit is checked before any value is read; otherwise the stream end would be
		// reported.
		const std::uint32_t count = 10001;
		buf.write(reinterpret_cast<const char *>(&count), 4);
		KOR::LinearSpline s = original;
		expectKORException([&]{ s.readBinary(buf); }, "Vector length exceeds given maximum!", "[read_vector_binary]");
		EXPECT_EQ(s.x(), original.x());
		EXPECT_TRUE(s.valid());
	}
	{	// stream ends inside the y values
		std::stringstream full(std::ios::in | std::ios::out | std::ios::binary);
		makeSpline({0, 1, 2}, {3, 4, 5}).writeBinary(full);
		const std::string bytes = full.str();
		// Of the 56 bytes 51 remain: the x block of 28 bytes is complete, and the last y value has
		// 3 of its 8 bytes. The unchanged x shows that nothing is taken over until both arrays
		// were read.
		std::stringstream buf(bytes.substr(0, bytes.size() - 5), std::ios::in | std::ios::binary);
		KOR::LinearSpline s = original;
		expectKORException([&]{ s.readBinary(buf); }, "Binary spline data incomplete, unexpected end of stream.",
						   "[LinearSpline::readBinary]");
		EXPECT_EQ(s.x(), original.x());
		EXPECT_EQ(s.y(), original.y());
	}
	{	// nothing at all
		std::stringstream buf(std::string(), std::ios::in | std::ios::binary);
		KOR::LinearSpline s = original;
		EXPECT_THROW(s.readBinary(buf), KOR::Exception);
		EXPECT_EQ(s.y(), original.y());
	}
}


// *** Interval search through the grid index ***

namespace {

/*! First index with !(x[i] < v), by a linear scan (what std::lower_bound gives). */
std::size_t scanLowerIndex(const std::vector<double> & x, double v) {
	std::size_t k = 0;
	// If v lies above all points, the result is x.size(), which is no valid index. A NaN stops the
	// loop at once and gives 0, as x[0] < NaN is false.
	while (k < x.size() && x[k] < v)
		++k;
	return k;
}

/*! The value of the spline at v, computed with the interval of the linear scan. */
double scanValue(const KOR::LinearSpline & s, double v) {
	const std::vector<double> & x = s.x();
	const std::vector<double> & y = s.y();
	if (y.size() == 1)
		return y[0];
	const bool linear = s.m_extrapolationMethod == KOR::LinearSpline::EM_LINEAR;
	// Must be tested before the scan result is used, because x[k] would lie past the end for such
	// a v.
	if (v > x.back())
		return linear ? y.back() + (v - x.back()) * s.slopes().back() : y.back();
	// The result 0 means v <= x[0] or NaN. At v = x[0] both extrapolation methods give y[0], so
	// the node needs no case of its own.
	const std::size_t k = scanLowerIndex(x, v);
	if (k == 0)
		return linear ? y[0] + (v - x[0]) * s.slopes()[0] : y[0];
	// The weighted form has to mirror the arithmetic of value(), since the results are compared
	// for equality. A formula with slope times distance could differ in the last bits. At a node t
	// is 1 and y[k] results exactly.
	const double t = (v - x[k-1]) / (x[k] - x[k-1]);
	return (1 - t) * y[k-1] + t * y[k];
}

struct GridCase {
	// Becomes part of the test name, so it must be unique and consist of letters, digits or
	// underscores.
	const char *		name;
	std::vector<double>	x;
};

/*! Grids from uniform to strongly graded and clustered, as material, climate and generated
	tables have them.
*/
std::vector<GridCase> gridCases() {
	std::vector<GridCase> cases;
	cases.push_back({ "TwoPoints", { -1, 2 } });
	cases.push_back({ "Uniform", {} });
	for (int i = 0; i <= 50; ++i)
		cases.back().x.push_back(0.5 * i);
	// a moisture axis: 1e-6 ... 0.3 m3/m3, dense at the dry end (as a Kirchhoff potential table)
	cases.push_back({ "Geometric", { 0 } });
	// A geometric sequence never reaches 0, so that point is put in front. The steps grow from
	// 5e-8 to about 0.014.
	for (double v = 1e-6; v < 0.3; v *= 1.05)
		cases.back().x.push_back(v);
	// most points within a tiny part of the range, a few far out
	cases.push_back({ "Clustered", { -1e6 } });
	// These 200 points span about 2e-7 of a range of 3.1e7. Cells of equal width would put
	// practically all of them into one cell, so the search within a cell has to work as well.
	for (int i = 0; i < 200; ++i)
		cases.back().x.push_back(1 + 1e-9 * i);
	cases.back().x.push_back(3e7);
	// a material table in log pC
	cases.push_back({ "LogPC", { 0, 2, 3, 4, 4.5, 5, 5.5, 6, 6.44, 6.84, 7.15, 7.48, 7.97, 8.5, 9, 10, 12 } });
	return cases;
}

class LinearSplineIndex : public ::testing::TestWithParam<GridCase> {};

} // namespace


TEST_P(LinearSplineIndex, FindsTheIntervalOfTheBinarySearch) {
	const std::vector<double> & x = GetParam().x;
	std::vector<double> y;
	// The y values go up and down without a simple pattern, so that a wrongly chosen interval
	// shows in the result.
	for (std::size_t i = 0; i < x.size(); ++i)
		y.push_back(std::sin(0.7 * static_cast<double>(i)) + 0.01 * static_cast<double>(i));
	// probes: every point and its neighbouring doubles, midpoints, points outside, a NaN, and
	// pseudo-random points over the range
	std::vector<double> probes;
	// A node and the doubles directly beside it are where a search that is off by one would pick
	// the neighbouring interval.
	for (std::size_t i = 0; i < x.size(); ++i) {
		probes.push_back(x[i]);
		probes.push_back(std::nextafter(x[i], -INFINITY));
		probes.push_back(std::nextafter(x[i], INFINITY));
		if (i + 1 < x.size())
			probes.push_back(0.5 * (x[i] + x[i+1]));
	}
	const double lo = x.front(), hi = x.back(), w = hi - lo;
	for (double v : { lo - 1, lo - w, hi + 1, hi + w })
		probes.push_back(v);
	std::uint32_t state = 12345u;
	for (int i = 0; i < 2000; ++i) {
		// The unsigned product wraps at 2^32, and the division by 4294967296 = 2^32 maps the state
		// to [0, 1). With the fixed start value each run uses the same probes.
		state = state * 1664525u + 1013904223u;
		probes.push_back(lo + w * (state / 4294967296.0));
	}
	for (unsigned int method : { KOR::LinearSpline::EM_CONSTANT, KOR::LinearSpline::EM_LINEAR }) {
		const KOR::LinearSpline s = makeSpline(x, y, method);
		// copies and swapped splines carry their index along
		KOR::LinearSpline copy = s, swapped;
		// swapped starts without points, so all it needs for evaluation must come over in the
		// swap.
		swapped.swap(copy);
		for (double v : probes) {
			SCOPED_TRACE(v);
			const double expected = scanValue(s, v);
			// bit for bit: the same interval and the same arithmetic
			EXPECT_EQ(s.value(v), expected);
			EXPECT_EQ(swapped.value(v), expected);
		}
	}
	const KOR::LinearSpline s = makeSpline(x, y);
	const double nan = std::numeric_limits<double>::quiet_NaN();
	// The search places a NaN before the first point, and with constant extrapolation this gives
	// the first y. With the linear method the NaN would carry through to the result.
	EXPECT_EQ(s.value(nan), y.front());
	// slope and step value use the same search
	for (std::size_t i = 0; i + 1 < x.size(); ++i) {
		// Midpoints avoid the nodes, where slope() and stepValue() choose different intervals; in
		// between, both must use interval i.
		const double mid = 0.5 * (x[i] + x[i+1]);
		EXPECT_EQ(s.slope(mid), s.slopes()[i]) << i;
		EXPECT_EQ(s.stepValue(mid), y[i]) << i;
	}
}

INSTANTIATE_TEST_SUITE_P(Grids, LinearSplineIndex, ::testing::ValuesIn(gridCases()),
						 [](const ::testing::TestParamInfo<GridCase> & info) { return std::string(info.param.name); });


TEST(LinearSplineIndex, NewPointsGetANewIndex) {
	KOR::LinearSpline s = makeSpline({ 0, 1, 2, 3 }, { 0, 10, 20, 30 });
	EXPECT_EQ(s.value(2.5), 25);
	// points changed directly, then the slopes computed again (as the class asks for)
	s.m_x = { 0, 100, 200, 300 };
	std::string err;
	ASSERT_TRUE(s.computeSlopes(err));
	EXPECT_EQ(s.value(250), 25);
	EXPECT_EQ(s.value(2.5), 0.25);
	s.setValues({ 10, 20 }, { 1, 2 });
	EXPECT_EQ(s.value(15), 1.5);
	s.clear();
	EXPECT_THROW(s.value(15), KOR::Exception);
}
