/*	Small helpers shared by the solver components: statistics files, report
	lines, message filtering and the weighted error norm.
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

} // namespace TIVANO

#endif // TIVANO_SolverUtilsH
