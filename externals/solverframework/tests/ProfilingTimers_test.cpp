/*	Process-wide profiling timers. */
#include <gtest/gtest.h>

#include <chrono>

#include <TIVANO_ProfilingTimers.h>

using TIVANO::ProfilingTimers;

namespace {
volatile double g_sink = 0;
void someWork() {
	for (int i=0; i<100000; ++i)
		g_sink = g_sink + i*1e-9;
}
}


TEST(ProfilingTimers, SecondStopAddsNothing) {
	const int slot = 13;
	ProfilingTimers::reset(slot);
	ProfilingTimers::start(slot);
	someWork();
	double interval = ProfilingTimers::stop(slot);
	EXPECT_GE(interval, 0);
	EXPECT_EQ(ProfilingTimers::total(slot), interval);
	EXPECT_EQ(ProfilingTimers::stop(slot), interval) << "a second stop returns the last interval";
	EXPECT_EQ(ProfilingTimers::total(slot), interval) << "a second stop must not add again";
}


TEST(ProfilingTimers, TotalsAccumulateAndReset) {
	const int slot = 14;
	ProfilingTimers::reset(slot);
	double sum = 0;
	for (int k=0; k<3; ++k) {
		TIVANO::startTimer(slot);
		someWork();
		sum += TIVANO::stopTimer(slot);
	}
	EXPECT_DOUBLE_EQ(TIVANO::timerTotal(slot), sum);
	TIVANO::resetTimer(slot);
	EXPECT_EQ(ProfilingTimers::total(slot), 0);

	ProfilingTimers::start(slot);
	ProfilingTimers::stop(slot);
	ProfilingTimers::resetAll();
	for (int i=0; i<ProfilingTimers::NUM_TIMERS; ++i)
		EXPECT_EQ(ProfilingTimers::total(i), 0) << "slot " << i;
}


TEST(ProfilingTimers, IntervalsAreSecondsOfTheMonotonicClock) {
	// whatever clock the timers read, their seconds are those of the steady clock: an interval
	// of known length measured both ways (a wait on the steady clock, not a sleep), between the
	// steady clock's readings just inside and just outside the timer's start and stop
	typedef std::chrono::steady_clock Clock;
	const int slot = 15;
	for (double seconds : { 0.002, 0.02, 0.1 }) {
		SCOPED_TRACE(seconds);
		ProfilingTimers::reset(slot);
		const Clock::time_point outerStart = Clock::now();
		ProfilingTimers::start(slot);
		const Clock::time_point innerStart = Clock::now();
		Clock::time_point innerStop = innerStart;
		while (std::chrono::duration<double>(innerStop - innerStart).count() < seconds) {
			someWork();
			innerStop = Clock::now();
		}
		const double interval = ProfilingTimers::stop(slot);
		const Clock::time_point outerStop = Clock::now();
		const double inner = std::chrono::duration<double>(innerStop - innerStart).count();
		const double outer = std::chrono::duration<double>(outerStop - outerStart).count();
		// give or take a thousandth
		EXPECT_GE(interval, inner*(1 - 1e-3) - 1e-6);
		EXPECT_LE(interval, outer*(1 + 1e-3) + 1e-6);
		EXPECT_EQ(ProfilingTimers::total(slot), interval);
	}
}
