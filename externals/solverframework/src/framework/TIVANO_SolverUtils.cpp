/*	Helpers shared by the solver components. */
#include "TIVANO_SolverUtils.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

#include <KOR_FileUtils.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_Time.h>

namespace TIVANO {

// Stateless helpers for statistics files, report lines, step limits and state arithmetic. The two
// warning functions ask messageWanted() first, so their text is composed only if the console or
// the log file takes it, while the metrics lines go to the message handler unconditionally. The
// numeric helpers work on arrays of the caller and allocate nothing.
static const char * const MSG_EXTRAPOLATION = "Reducing time step, residual of extrapolation was  %1.";

/*! Largest residual norm of a predicted state that is still accepted. */
static const double MAX_PREDICTOR_RESIDUAL = 300000;


std::unique_ptr<std::ofstream> openStatisticsFile(const KOR::Path & logDirectory, const char * fileName, bool append) {
	if (!logDirectory.isValid())
		return std::unique_ptr<std::ofstream>();
	return std::unique_ptr<std::ofstream>(KOR::createOutputFile(logDirectory / fileName, append));
}


bool messageWanted(int verbosityLevel) {
	const KOR::MessageHandler * handler = KOR::MessageHandlerStore::instance().messageHandler();
	// One interested sink is enough: level 2 is wanted with the console at 1 and the log file at
	// 3.
	return verbosityLevel <= handler->consoleVerbosityLevel() || verbosityLevel <= handler->logfileVerbosityLevel();
}


void warnIfWanted(const char * msg, bool withRatio, double dt, double dtMatrix, const char * funcId, int verbosityLevel) {
	if (!messageWanted(verbosityLevel))
		return;
	if (withRatio)
		KOR::message(KOR::FormatText(msg).arg(dt/dtMatrix), KOR::MSG_WARNING, funcId, verbosityLevel);
	else
		KOR::message(msg, KOR::MSG_WARNING, funcId, verbosityLevel);
}


bool residualTooLarge(double residualNorm, const char * funcId, int verbosityLevel) {
	if (!(residualNorm > MAX_PREDICTOR_RESIDUAL))
		return false; // also a NaN norm: the Newton iteration decides then
	if (messageWanted(verbosityLevel))
		KOR::message(KOR::FormatText(MSG_EXTRAPOLATION).arg(residualNorm), KOR::MSG_WARNING, funcId, verbosityLevel);
	return true;
}


double percentage(double part, double total) {
	// Keeps a run without measured time from dividing by zero.
	if (total <= 0)
		return 0;
	return 100*part/total;
}


void writeMetricsTimeLine(const char * format, double seconds, double totalSeconds, const std::string & unit,
						  unsigned int count, const char * funcId)
{
	KOR::message(KOR::FormatText(format)
				 .arg(KOR::Time::durationInUnitText(seconds, unit), 13)
				 .arg(percentage(seconds, totalSeconds), 5, 'f', 2)
				 .arg(count, 8), KOR::MSG_PROGRESS, funcId, 1);
}


void writeMetricsCountLine(const char * format, unsigned int count, const char * funcId) {
	KOR::message(KOR::FormatText(format).arg(count, 8), KOR::MSG_PROGRESS, funcId, 1);
}


double limitStepToStopTime(double t, double dt, double stopTime, bool & endsAtStopTime) {
	/*! Relative shortfall below which a step is stretched to the stop time. */
	const double STOP_TIME_TOLERANCE = 1e-10;
	endsAtStopTime = false;
	// A stop time of 0 means none is set. One at or before t is ignored as well, since the rest
	// would be zero or negative and no valid step.
	if (stopTime == 0 || stopTime <= t)
		return dt;
	double rest = stopTime - t;
	// With t = 0 and stopTime = 100, a step of 150 is cut to 100 and one of 99.999999995 is
	// stretched to 100, but 99 stays as it is.
	if (dt >= rest*(1 - STOP_TIME_TOLERANCE)) {
		endsAtStopTime = true;
		return rest;
	}
	return dt;
}


double weightedRMSNorm(unsigned int n, const double * v, const double * w) {
	if (n == 0)
		return 0;
	double sum = 0;
	for (unsigned int i=0; i<n; ++i) {
		double a = v[i]*w[i];
		sum += a*a;
	}
	return std::sqrt(sum/n);
}


const double * interpolateInLastStep(unsigned int n, double t, double tEnd, double dt,
									 const double * y, const double * yPrev, double * yOut)
{
	if (t == tEnd)
		return y;
	// Weight of the older state. With tEnd = 10, dt = 4 and t = 9 it is 0.25, so the result is
	// 0.75 y + 0.25 yPrev. The minimum keeps it from going negative for times after tEnd.
	double a = (tEnd - std::min(t, tEnd))/dt;
	for (unsigned int i=0; i<n; ++i)
		yOut[i] = (1 - a)*y[i] + a*yPrev[i];
	return yOut;
}


void writeStepSizeColumn(std::ostream & out, double dt, int scientificPrecision, int fixedPrecision) {
	/*! Step sizes below this are written in scientific notation. */
	const double SMALL_STEP = 1e-5;
	if (dt < SMALL_STEP)
		out << std::scientific << std::setprecision(scientificPrecision);
	else
		out << std::fixed << std::setprecision(fixedPrecision);
	out << std::setw(14) << dt << std::endl;
}

} // namespace TIVANO
