/*	Choice between two ways of doing the same work by their measured times. */
#include "KORMK_FasterOfTwo.h"

#include <algorithm>

namespace KORMK {

int FasterOfTwo::choose() {
	m_trial = false;
	if (m_time[1] < 0)
		return 1;
	if (m_time[0] < 0)
		return 0;
	if (m_untilTrial == 0) {
		m_trial = true;
		return 1 - m_faster;
	}
	--m_untilTrial;
	return m_faster;
}


void FasterOfTwo::record(int way, double time) {
	const int w = (way != 0) ? 1 : 0;
	// a way's time follows its recent calls (a quarter weight for the newest); a trial's time
	// replaces the stale one
	m_time[w] = (m_time[w] < 0 || m_trial) ? time : 0.75*m_time[w] + 0.25*time;
	if (m_time[0] < 0 || m_time[1] < 0)
		return;
	const int faster = (m_time[0] < m_time[1]) ? 0 : 1;
	if (m_trial) {
		// the trial of the slower way decides the next interval
		m_interval = (faster == w) ? MIN_INTERVAL : std::min(2*m_interval, MAX_INTERVAL);
		m_untilTrial = m_interval;
		m_trial = false;
	}
	else if (faster != m_faster)
		m_untilTrial = m_interval = MIN_INTERVAL;
	m_faster = faster;
}

} // namespace KORMK
