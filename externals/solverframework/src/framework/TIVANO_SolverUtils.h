/*	Small helpers shared by the solver components: statistics files and columns, report
	lines, message filtering and guarded warnings, the weighted error norm and the
	interpolation within the last step.
*/
#ifndef TIVANO_SolverUtilsH
#define TIVANO_SolverUtilsH

#include <fstream>
#include <memory>
#include <string>

namespace KOR {
	class Path;
}

namespace TIVANO {

/*! Opens the statistics table fileName in the log directory: appending when append
	is true, otherwise truncating. An empty log directory means no statistics
	files: the result is then nullptr. A file that cannot be opened gives a stream
	in the fail state, whose lines are lost.
*/
std::unique_ptr<std::ofstream> openStatisticsFile(const KOR::Path & logDirectory, const char * fileName, bool append);

/*! True when a progress or warning message of this verbosity level would reach
	the console or the log file; callers compose optional messages (iteration
	tables, warnings in Newton loops) only then, so that hot paths do not build texts.
*/
bool messageWanted(int verbosityLevel);

/*! Sends msg as a warning of the verbosity level when that is wanted (messageWanted()),
	so that nothing is composed otherwise: with its %1 replaced by the step size ratio
	dt/dtMatrix when withRatio is true, else as it is.
*/
void warnIfWanted(const char * msg, bool withRatio, double dt, double dtMatrix, const char * funcId, int verbosityLevel);

/*! True when the residual norm of a predicted (or freshly computed) state is so large,
	above 300000, that the step is not pursued; a warning of the verbosity level then
	names the norm (when that is wanted, see messageWanted()). The caller reduces the step.
*/
bool residualTooLarge(double residualNorm, const char * funcId, int verbosityLevel);

/*! The share of part in total in per cent; 0 when total is not positive. */
double percentage(double part, double total);

/*! Sends a metrics line as progress message (verbosity 1): the format's %1 is the
	duration of seconds in the time unit (KOR::Time::durationInUnitText, right-aligned
	in 13 characters), %2 its share of totalSeconds in per cent (fixed, 2 decimals,
	5 characters) and %3, when the format has it, the count (8 characters).
*/
void writeMetricsTimeLine(const char * format, double seconds, double totalSeconds, const std::string & unit,
						  unsigned int count, const char * funcId);

/*! Sends a metrics line as progress message (verbosity 1) with %1 the count (8 characters). */
void writeMetricsCountLine(const char * format, unsigned int count, const char * funcId);

/*! Limits a step of size dt from time t so that it does not pass the stop time.
	When stopTime is not 0 and lies after t, a step reaching (or ending within a
	relative 1e-10 before) the stop time is set to end exactly there, so that the
	state computed for the end of the step belongs to the time reported for it and
	no sliver step remains.
	\param endsAtStopTime Set to true when the step was fitted to the stop time.
	
eturn The step size to use.
*/
double limitStepToStopTime(double t, double dt, double stopTime, bool & endsAtStopTime);

/*! Weighted root mean square sqrt(sum (w_i v_i)^2 / n) of n values. */
double weightedRMSNorm(unsigned int n, const double * v, const double * w);

/*! State at time t from linear interpolation within the last completed step, which
	ran from tEnd - dt (state yPrev) to tEnd (state y); each vector holds n values.
	For t == tEnd this is y itself; otherwise the interpolated state is written into
	yOut (times after tEnd give the state at tEnd) and yOut is returned. Allocates
	nothing (called for every output time).
	\param dt Size of the last step, > 0.
*/
const double * interpolateInLastStep(unsigned int n, double t, double tEnd, double dt,
									 const double * y, const double * yPrev, double * yOut);

/*! Writes the step size column that ends a line of an integrator statistics table:
	steps below 1e-5 s in scientific notation with scientificPrecision digits,
	others fixed with fixedPrecision digits, right-aligned in 14 characters, then
	the end of the line (flushed). The stream keeps the chosen notation.
	\param dt Step size in [s].
*/
void writeStepSizeColumn(std::ostream & out, double dt, int scientificPrecision, int fixedPrecision);

} // namespace TIVANO

#endif // TIVANO_SolverUtilsH
