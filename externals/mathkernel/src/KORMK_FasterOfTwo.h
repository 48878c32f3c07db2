/*	Choice between two ways of doing the same work by their measured times.

	Used where a threaded kernel gives exactly the results of its serial form
	but only pays off when the threads really run side by side: on a machine
	whose processors are all busy a pipeline of waiting threads can be many
	times slower than one thread. The faster way is taken; the other one is
	tried again after an interval of calls that doubles each time it loses
	(from MIN_INTERVAL up to MAX_INTERVAL calls), so a way that has become
	slow costs little, and one that has become fast is found again.
*/
#ifndef KORMK_FasterOfTwoH
#define KORMK_FasterOfTwoH

namespace KORMK {

class FasterOfTwo {
public:
	/*! Calls between trials of the slower way after it has lost once. */
	static constexpr unsigned int MIN_INTERVAL = 16;
	/*! The longest interval between trials. */
	static constexpr unsigned int MAX_INTERVAL = 16384;

	/*! The way to use for the next call: 0 or 1 (each is measured once first, 1 first). */
	int choose();
	/*! Records the time (any unit, the same for both) a call of the given way took. */
	void record(int way, double time);

	/*! The way currently found faster. */
	int faster() const { return m_faster; }
	/*! Calls until the slower way is tried again. */
	unsigned int interval() const { return m_interval; }

private:
	/*! Smoothed times of both ways; negative until measured. */
	double			m_time[2] = { -1, -1 };
	int				m_faster = 1;
	/*! True while the call in progress is a trial of the slower way. */
	bool			m_trial = false;
	unsigned int	m_interval = MIN_INTERVAL;
	unsigned int	m_untilTrial = MIN_INTERVAL;
};

} // namespace KORMK

#endif // KORMK_FasterOfTwoH
