/*	Process-wide indexed wall-clock timers on the monotonic high-resolution clock. */
#include "TIVANO_ProfilingTimers.h"

#include <chrono>
#include <cstdint>

namespace TIVANO {

namespace {

/*! Clock readings in ticks of the steady clock. */
typedef std::int64_t tick_t;

/*! Ticks per second, read on the first start of any timer. */
double		g_frequency = 0;
/*! Clock reading at the last start, per slot. */
tick_t		g_startTicks[ProfilingTimers::NUM_TIMERS] = {};
/*! Clock reading at the last stop, per slot. */
tick_t		g_stopTicks[ProfilingTimers::NUM_TIMERS] = {};
/*! Last measured interval [s], 0 while the slot runs. */
double		g_lastInterval[ProfilingTimers::NUM_TIMERS] = {};
/*! Accumulated seconds per slot. */
double		g_total[ProfilingTimers::NUM_TIMERS] = {};

tick_t currentTicks() {
	return static_cast<tick_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace


void ProfilingTimers::start(int i) {
	if (g_frequency == 0)
		g_frequency = static_cast<double>(std::chrono::steady_clock::period::den) /
					  static_cast<double>(std::chrono::steady_clock::period::num);
	g_startTicks[i] = currentTicks();
	g_lastInterval[i] = 0;
}


double ProfilingTimers::stop(int i) {
	if (g_lastInterval[i] == 0 && g_frequency != 0) {
		g_stopTicks[i] = currentTicks();
		g_lastInterval[i] = static_cast<double>(g_stopTicks[i] - g_startTicks[i])/g_frequency;
		g_total[i] += g_lastInterval[i];
	}
	return g_lastInterval[i];
}


double ProfilingTimers::total(int i) {
	return g_total[i];
}


void ProfilingTimers::reset(int i) {
	g_total[i] = 0;
}


void ProfilingTimers::resetAll() {
	for (int i=0; i<NUM_TIMERS; ++i)
		g_total[i] = 0;
}


void startTimer(int i) {
	ProfilingTimers::start(i);
}

double stopTimer(int i) {
	return ProfilingTimers::stop(i);
}

double timerTotal(int i) {
	return ProfilingTimers::total(i);
}

void resetTimer(int i) {
	ProfilingTimers::reset(i);
}

} // namespace TIVANO
