/*	Wall-clock timer on the OpenMP clock. */
#include "KOR_StopWatch.h"

#include <omp.h>

namespace KOR {

WallClockTimer::WallClockTimer() {
	start();
}


double WallClockTimer::now() {
	return omp_get_wtime();
}


void WallClockTimer::start() {
	m_startTime = now();
	m_stopTime = 0;
	m_lastIntervalMark = 0;
}


double WallClockTimer::stop() {
	// Calling this again without start() moves the end time; the result still counts from the same
	// start.
	m_stopTime = now();
	return (m_stopTime - m_startTime) * 1000;
}


double WallClockTimer::elapsed() const {
	const double end = (m_stopTime != 0) ? m_stopTime : now();
	return (end - m_startTime) * 1000;
}


bool WallClockTimer::intervalCompleted() {
	const double elapsedSeconds = elapsed() / 1000;
	if (elapsedSeconds > m_lastIntervalMark + m_intervalLength) {
		// With 15 s intervals and 50 s elapsed, three calls return true (marks 15, 30, 45); the
		// fourth returns false, as 50 is below 60.
		m_lastIntervalMark += m_intervalLength;
		return true;
	}
	return false;
}

} // namespace KOR
