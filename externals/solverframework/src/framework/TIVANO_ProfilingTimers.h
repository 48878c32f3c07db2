/*	Process-wide indexed wall-clock timers.

	The framework, the integrators, the linear equation solvers and the
	Jacobians measure where the time of a run goes with 25 timer slots; each
	index stands for one kind of work (see TimerIndex). The statistics reports
	print the accumulated totals and their share of the run's wall-clock time.

	The table is shared by the whole process without a lock: every start and
	stop happens in an OpenMP master section or in code that only the master
	thread runs. A start and a stop cost one clock read each and allocate nothing.
*/
#ifndef TIVANO_ProfilingTimersH
#define TIVANO_ProfilingTimersH

namespace TIVANO {

/*! Static table of 25 indexed timers (no object). Indexes are not checked;
	callers pass 0 ... NUM_TIMERS-1.
*/
class ProfilingTimers {
public:
	/*! Number of timer slots. */
	static const int NUM_TIMERS = 25;

	/*! Meaning of the slots, as the callers use them. */
	enum TimerIndex {
		TI_RHS_EVALUATION		= 0,	///< Model evaluations inside the integrator's steps and Newton iterations.
		TI_LES_SETUP			= 1,	///< Linear solver set-ups.
		TI_LES_SOLVE			= 2,	///< Linear solves.
		TI_JACOBIAN				= 3,	///< Jacobian evaluation or assembly.
		TI_FACTORIZATION		= 4,	///< Matrix factorisation.
		TI_RHS_JACOBIAN			= 5,	///< Model evaluations for difference-quotient Jacobians.
		TI_JAC_TIMES_VEC		= 6,	///< Jacobian-times-vector products.
		TI_RHS_LES_SOLVE		= 7,	///< Model evaluations inside linear solves.
		TI_PRECOND_SETUP		= 8,	///< Preconditioner set-ups.
		TI_RHS_PRECOND_SETUP	= 9,	///< Model evaluations for preconditioner set-ups (never started).
		TI_PRECOND_SOLVE		= 10,	///< Preconditioner solves.
		TI_OUTPUT_WRITING		= 19,	///< Output writing.
		TI_STEP_COMPLETED		= 20	///< The model's step-completed work.
	};

	/*! Starts slot i: stores the current clock reading and sets the slot's last interval to 0. */
	static void start(int i);
	/*! Stops slot i: when its last interval is exactly 0 (the slot runs), stores the
		interval since the start [s] and adds it to the total; a second stop without
		a new start changes nothing.
		\return The last interval [s].
	*/
	static double stop(int i);
	/*! Accumulated seconds of slot i. */
	static double total(int i);
	/*! Sets the total of slot i to 0. */
	static void reset(int i);
	/*! Sets the totals of all slots to 0. */
	static void resetAll();
};

/*! Same as ProfilingTimers::start(). */
void startTimer(int i);
/*! Same as ProfilingTimers::stop(). */
double stopTimer(int i);
/*! Same as ProfilingTimers::total(). */
double timerTotal(int i);
/*! Same as ProfilingTimers::reset(). */
void resetTimer(int i);

} // namespace TIVANO

#endif // TIVANO_ProfilingTimersH
