/*	Process-wide profiling timers. */
#include <gtest/gtest.h>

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
