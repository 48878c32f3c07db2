/*	Statistics table and metrics of the explicit integrators (explicit Euler and
	Runge-Kutta 4/5).

	Both report the same columns and lines: time, steps, model evaluations and the
	step size; the Runge-Kutta integrator also its rejected trials (error test
	failures), which explicit Euler, having no error control, does not have.
*/
#ifndef TIVANO_ExplicitIntegratorReportH
#define TIVANO_ExplicitIntegratorReportH

#include <iosfwd>

namespace TIVANO {

/*! What an explicit integrator counts for its reports. */
struct ExplicitIntegratorCounts {
	/*! Accepted steps. */
	unsigned int			steps;
	/*! Model evaluations. */
	unsigned int			functionEvals;
	/*! Failed error tests; nullptr for an integrator without error control (no column, no line). */
	const unsigned int *	errTestFails;
};

/*! Writes the header line of the statistics table: "Time [s]", "NSteps", "NRhsEvals",
	with error control "NFails", and "StepSize [s]".
*/
void writeExplicitStatisticsHeader(std::ostream & out, bool withErrTestFails);

/*! Writes one line of the statistics table at time t [s] with the step size dt [s]
	(scientific below 1e-5 s with 5 digits, else fixed with 4), flushed.
*/
void writeExplicitStatisticsLine(std::ostream & out, double t, double dt, const ExplicitIntegratorCounts & counts);

/*! Sends the metrics lines as progress messages with funcId (steps, with error control
	the error test failures, the model evaluations with their share of totalSeconds)
	and, when metricsFile is not nullptr, writes the same figures as key=value lines.
*/
void writeExplicitMetrics(double totalSeconds, std::ostream * metricsFile, const ExplicitIntegratorCounts & counts,
						  const char * funcId);

} // namespace TIVANO

#endif // TIVANO_ExplicitIntegratorReportH
