/*	Process-wide indexed wall-clock timers.

	A run starts and stops the timers some million times (every model evaluation and linear
	solve is timed), so a clock reading is a measurable share of a small model's run. On x86
	Linux machines whose kernel keeps its own clock on the processor's invariant time-stamp
	counter (the kernel has checked that the counters of all processors agree and run steadily)
	the timers read that counter (a third of the cost of the monotonic clock) and convert ticks
	to seconds with its rate, measured once against the monotonic clock; elsewhere they read
	the monotonic clock itself.
*/
#include "TIVANO_ProfilingTimers.h"

#include <chrono>
#include <cstdint>

#if defined(__x86_64__) && defined(__linux__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <x86intrin.h>
#include <fstream>
#include <string>
#define TIVANO_PROFILING_TSC 1
#endif

namespace TIVANO {

namespace {

/*! Clock readings in ticks (of the time-stamp counter or of the steady clock). */
typedef std::int64_t tick_t;

/*! Seconds per tick, set on the first start of any timer (0 before). */
double		g_secondsPerTick = 0;
/*! True when the ticks come from the time-stamp counter. */
bool		g_useTSC = false;
/*! Clock reading at the last start, per slot. */
tick_t		g_startTicks[ProfilingTimers::NUM_TIMERS] = {};
/*! Last measured interval [s], 0 while the slot runs. */
double		g_lastInterval[ProfilingTimers::NUM_TIMERS] = {};
/*! Accumulated seconds per slot. */
double		g_total[ProfilingTimers::NUM_TIMERS] = {};

tick_t steadyTicks() {
	return static_cast<tick_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

#ifdef TIVANO_PROFILING_TSC
/*! True when the processor's time-stamp counter runs at a constant rate in every power state
	(invariant TSC), so that its ticks measure time.
*/
bool invariantTSC() {
	unsigned int a = 0, b = 0, c = 0, d = 0;
	if (__get_cpuid(0x80000000u, &a, &b, &c, &d) == 0 || a < 0x80000007u)
		return false;
	if (__get_cpuid(0x80000007u, &a, &b, &c, &d) == 0)
		return false;
	return (d & (1u << 8)) != 0;
}

/*! True when the kernel's clock source is the time-stamp counter. */
bool kernelClockIsTSC() {
	std::ifstream in("/sys/devices/system/clocksource/clocksource0/current_clocksource");
	std::string source;
	return (in >> source) && source == "tsc";
}

/*! Seconds per tick of the time-stamp counter, measured against the steady clock over a
	quarter of a millisecond (a few parts in ten thousand, far below the timers' meaning);
	0 when the measurement is unusable.
*/
double measureTSCPeriod() {
	const std::chrono::steady_clock::time_point s0 = std::chrono::steady_clock::now();
	const tick_t c0 = static_cast<tick_t>(__rdtsc());
	std::chrono::steady_clock::time_point s1 = s0;
	while (s1 - s0 < std::chrono::microseconds(250))
		s1 = std::chrono::steady_clock::now();
	const tick_t c1 = static_cast<tick_t>(__rdtsc());
	const double seconds = std::chrono::duration<double>(s1 - s0).count();
	if (c1 <= c0 || !(seconds > 0))
		return 0;
	return seconds/static_cast<double>(c1 - c0);
}
#endif

/*! Chooses the clock on the first start. */
void chooseClock() {
#ifdef TIVANO_PROFILING_TSC
	if (invariantTSC() && kernelClockIsTSC()) {
		const double period = measureTSCPeriod();
		if (period > 0) {
			g_useTSC = true;
			g_secondsPerTick = period;
			return;
		}
	}
#endif
	g_useTSC = false;
	g_secondsPerTick = static_cast<double>(std::chrono::steady_clock::period::num) /
					   static_cast<double>(std::chrono::steady_clock::period::den);
}

inline tick_t currentTicks() {
#ifdef TIVANO_PROFILING_TSC
	if (g_useTSC)
		return static_cast<tick_t>(__rdtsc());
#endif
	return steadyTicks();
}

} // namespace


void ProfilingTimers::start(int i) {
	if (g_secondsPerTick == 0)
		chooseClock();
	g_startTicks[i] = currentTicks();
	g_lastInterval[i] = 0;
}


double ProfilingTimers::stop(int i) {
	if (g_lastInterval[i] == 0 && g_secondsPerTick != 0) {
		const tick_t ticks = currentTicks() - g_startTicks[i];
		g_lastInterval[i] = static_cast<double>(ticks)*g_secondsPerTick;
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
