/*	Tests of the choice between two equivalent ways by their measured times: a run of
	calls against made-up timings, counting which way was taken.
*/
#include <gtest/gtest.h>

#include <functional>

#include <KORMK_FasterOfTwo.h>

namespace {

/*! Makes calls calls, way w taking time(w, call); returns how often way 1 was taken. */
unsigned int run(KORMK::FasterOfTwo & c, unsigned int calls, const std::function<double(int, unsigned int)> & time,
				 unsigned int firstCall = 0)
{
	unsigned int ones = 0;
	for (unsigned int k = firstCall; k < firstCall + calls; ++k) {
		const int w = c.choose();
		ones += (w == 1);
		c.record(w, time(w, k));
	}
	return ones;
}

} // namespace


TEST(FasterOfTwo, EachWayIsMeasuredFirstThenTheFasterIsTaken) {
	KORMK::FasterOfTwo c;
	EXPECT_EQ(1, c.choose());
	c.record(1, 2.0);
	EXPECT_EQ(0, c.choose());
	c.record(0, 1.0);
	EXPECT_EQ(0, c.faster());
	// the slower way is tried once after the interval, loses and waits twice as long
	unsigned int ones = 0;
	for (unsigned int k = 0; k < KORMK::FasterOfTwo::MIN_INTERVAL + 1; ++k) {
		const int w = c.choose();
		ones += (w == 1);
		c.record(w, w == 1 ? 2.0 : 1.0);
	}
	EXPECT_EQ(1u, ones);
	EXPECT_EQ(0, c.faster());
	EXPECT_EQ(2*KORMK::FasterOfTwo::MIN_INTERVAL, c.interval());
}


TEST(FasterOfTwo, ASlowedDownWayIsLeftAndFoundAgainWhenFast) {
	KORMK::FasterOfTwo c;
	// way 1 (threads) twice as fast ...
	auto quiet = [](int w, unsigned int) { return w == 1 ? 1.0 : 2.0; };
	EXPECT_GE(run(c, 1000, quiet), 1000u - 1000u/KORMK::FasterOfTwo::MIN_INTERVAL - 2);
	EXPECT_EQ(1, c.faster());
	// ... then a hundred times slower (a busy machine): a few calls find out, and over a
	// long run it is only tried rarely
	auto busy = [](int w, unsigned int) { return w == 1 ? 200.0 : 2.0; };
	const unsigned int onesBusy = run(c, 100000, busy);
	EXPECT_EQ(0, c.faster());
	EXPECT_LE(onesBusy, 20u);
	EXPECT_EQ(KORMK::FasterOfTwo::MAX_INTERVAL, c.interval());
	// quiet again: found at the next trial, at most MAX_INTERVAL calls later, and the
	// trials of the other way start again at the shortest interval
	unsigned int calls = 0;
	while (c.faster() != 1 && calls <= KORMK::FasterOfTwo::MAX_INTERVAL + 1) {
		run(c, 1, quiet);
		++calls;
	}
	EXPECT_EQ(1, c.faster());
	EXPECT_LE(calls, KORMK::FasterOfTwo::MAX_INTERVAL + 1);
	EXPECT_EQ(KORMK::FasterOfTwo::MIN_INTERVAL, c.interval());
	EXPECT_GE(run(c, 1000, quiet), 1000u - 1000u/KORMK::FasterOfTwo::MIN_INTERVAL - 2);
}
