/*	The team size of a run, kept within the processors the machine has free.

	Threads that share out the work of one step meet at barriers many times per
	step. On a machine whose processors are all busy with other programs, the
	operating system shares each processor among several threads, and a thread
	the others wait for may not run for a whole time slice: the team then runs
	slower than one thread. ThreadBudget therefore looks at the machine between
	steps and lowers the team size of the following parallel regions (the OpenMP
	thread count of the calling thread) to the processors that the other
	programs leave free, and raises it again, up to the thread count the run was
	given, when they become free again.

	The look is cheap: the number of runnable tasks of the machine (4th field of
	/proc/loadavg, an instantaneous count) minus the runnable threads of this
	process (/proc/self/task/N/stat), sampled at most every SAMPLE_INTERVAL
	seconds and smoothed over SMOOTHING_TIME, is taken from the machine's online
	processors; the team never exceeds the thread count it was given. The results do not depend on the
	team size (the model, the vector kernels and the substitutions give the same
	bits on any number of threads), so changing it in the middle of a run changes
	nothing but the speed.

	Where /proc cannot be read (another operating system), the team keeps the
	thread count it was given. The environment variable OMP_DYNAMIC set to
	"false" keeps it as well: the OpenMP way of saying that the thread count must
	not be adjusted (tests that check a given team size use it).
*/
#ifndef TIVANO_ThreadBudgetH
#define TIVANO_ThreadBudgetH

#include <string>

namespace TIVANO {

/*! Adjusts the OpenMP thread count between steps to the free processors of the machine.
	Used from the thread that runs the framework, outside parallel regions.
*/
class ThreadBudget {
public:
	/*! Shortest wall time between two samples of the machine, in s. */
	static constexpr double SAMPLE_INTERVAL = 0.02;
	/*! Time constant of the smoothing of the sampled count of other runnable tasks, in s. */
	static constexpr double SMOOTHING_TIME = 0.3;
	/*! Shortest wall time between two changes of the team size, in s: the team does not
		follow the short bursts of a compiler start or a file write.
	*/
	static constexpr double CHANGE_INTERVAL = 0.25;

	/*! Team size for a machine of the given processors on which the other programs keep
		otherRunnable tasks busy on average: the processors left free, at least 1, at most
		maxThreads. A fraction of a task counts as a task from 0.5 on.
	*/
	static int teamSize(int maxThreads, int processors, double otherRunnable);

	/*! Number of runnable tasks in the text of /proc/loadavg ("0.50 0.40 0.30 3/412 1234":
		the 3); -1 when the text does not have that form.
	*/
	static int runnableTasks(const std::string & loadavgText);

	/*! True when the text of /proc/PID/stat names a runnable task (state R after the
		closing parenthesis of the command name, which may itself hold blanks and parentheses).
	*/
	static bool isRunnable(const std::string & statText);

	/*! Starts watching: the thread count of the calling thread (omp_get_max_threads()) becomes
		the largest team size, and the machine is sampled at once, so that a run that starts on
		a busy machine starts with the smaller team. Does nothing (and update() nothing either)
		when OMP_DYNAMIC is "false" or the thread count is 1.
	*/
	void start();
	/*! Samples the machine when SAMPLE_INTERVAL has passed and sets the thread count of the
		calling thread when the team size has changed (at most every CHANGE_INTERVAL). Call
		between steps, outside parallel regions.
	*/
	void update();
	/*! Gives the thread count back to the value start() found. */
	void finish();

	/*! The current team size (the thread count start() found while not active). */
	int currentTeamSize() const { return m_team; }
	/*! Smallest team size used since start(). */
	int smallestTeamSize() const { return m_smallestTeam; }
	/*! True between start() and finish() when the team size is watched. */
	bool active() const { return m_active; }

private:
	/*! Samples the machine now: updates the smoothed count of other runnable tasks. False
		when /proc cannot be read (watching ends then).
	*/
	bool sample(double now);
	/*! Runnable threads of this process, -1 when /proc/self/task cannot be read. */
	static int ownRunnableThreads();

	bool	m_active = false;
	int		m_maxThreads = 1;
	int		m_processors = 1;
	int		m_team = 1;
	int		m_smallestTeam = 1;
	/*! Smoothed count of runnable tasks of other programs, negative before the first sample. */
	double	m_otherRunnable = -1;
	double	m_lastSample = 0;
	double	m_lastChange = 0;
};

} // namespace TIVANO

#endif // TIVANO_ThreadBudgetH
