/*	Output times of a run.

	The run loop asks the scheduler for the next output time after the last
	one. The base class writes outputs every full hour; models with output
	grids derive from it.
*/
#ifndef TIVANO_OutputSchedulerH
#define TIVANO_OutputSchedulerH

namespace TIVANO {

/*! Gives the output times of a run. The default schedule is every full hour. */
class OutputScheduler {
public:
	/*! Virtual destructor. */
	virtual ~OutputScheduler();

	/*! The next time after t [s] at which outputs are due; must be greater than t.
		Default: with b = 3600 trunc(t/3600), b + 3600 when t + 3.6e-5 > b, else b
		(for t >= 0 the next full hour after t).
	*/
	virtual double nextOutputTime(double t);
};

} // namespace TIVANO

#endif // TIVANO_OutputSchedulerH
