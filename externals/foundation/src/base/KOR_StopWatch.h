/*	Wall-clock timer for progress output and run statistics.

	The clock is the OpenMP wall-clock time, so the timer measures real elapsed
	time also while several threads work.
*/
#ifndef KOR_StopWatchH
#define KOR_StopWatchH

namespace KOR {

/*! Measures elapsed wall-clock time in milliseconds and tells when a notification
	interval (default 15 s) has passed. The timer starts on construction.
	Not thread-safe: one timer per thread.
*/
class WallClockTimer {
public:
	/*! Starts the timer with an interval length of 15 s. */
	WallClockTimer();

	/*! (Re)starts: the current time becomes the start time, the timer runs and the
		interval mark is reset to 0.
	*/
	void start();

	/*! Stores the current time as stop time and returns the milliseconds since the start. */
	double stop();

	/*! Milliseconds from the start to the stop time, or to now while the timer runs. */
	double elapsed() const;

	/*! Sets the notification interval [s]. */
	void setIntervalLength(double seconds) { m_intervalLength = seconds; }
	/*! The notification interval [s]. */
	double intervalLength() const { return m_intervalLength; }

	/*! True when the elapsed time exceeds the interval mark plus one interval length;
		the mark then advances by one interval length (not to the current time), so after
		a long pause consecutive calls return true until the mark has caught up.
	*/
	bool intervalCompleted();

protected:
	/*! Current wall-clock time [s] (OpenMP clock). */
	static double now();

	/*! Notification interval [s]. */
	double	m_intervalLength = 15;
	/*! Last interval mark [s since the start]. */
	double	m_lastIntervalMark = 0;
	/*! Start time [s, wall clock]. */
	double	m_startTime = 0;
	/*! Stop time [s, wall clock]; 0 while the timer runs. */
	double	m_stopTime = 0;
};

} // namespace KOR

#endif // KOR_StopWatchH
