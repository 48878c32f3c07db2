/*	Statistics table and metrics of the explicit integrators. */
#include "TIVANO_ExplicitIntegratorReport.h"

#include <iomanip>
#include <ostream>
#include <string>

#include <KOR_Time.h>

#include "TIVANO_ProfilingTimers.h"
#include "TIVANO_SolverUtils.h"

namespace TIVANO {

static const char * const MSG_STEPS				=
		"Integrator: Steps                          =                          %1\n";
static const char * const MSG_ERR_FAILS			=
		"Integrator: Error test failures            =                          %1\n";
static const char * const MSG_FUNCTION_EVALS	=
		"Integrator: Function evaluation            = %1 (%2 %%)  %3\n";


// Embedded tabs count towards setw, and a text wider than its field, such as the ten characters of
// the model evaluation title in a field of 7, is printed whole. The flag must agree with
// errTestFails != nullptr in writeExplicitStatisticsLine(), otherwise titles and values shift by
// one column.
void writeExplicitStatisticsHeader(std::ostream & out, bool withErrTestFails) {
	out << std::right << std::setw(25) << "Time [s]\t"
		<< std::setw(7) << "NSteps\t"
		<< std::setw(7) << "NRhsEvals\t";
	if (withErrTestFails)
		out << std::setw(7) << "NFails\t";
	out << std::setw(14) << "StepSize [s]" << std::endl;
}


void writeExplicitStatisticsLine(std::ostream & out, double t, double dt, const ExplicitIntegratorCounts & counts) {
	// The fixed format and the precision stay set on the stream after this call, whereas setw
	// holds for one value and is therefore repeated before each.
	out << std::right << std::fixed << std::setprecision(4) << std::setw(25) << t << '\t'
		<< std::setw(7) << counts.steps << '\t'
		<< std::setw(10) << counts.functionEvals << '\t';
	if (counts.errTestFails != nullptr)
		out << std::setw(10) << *counts.errTestFails << '\t';
	writeStepSizeColumn(out, dt, 5, 4);
}


void writeExplicitMetrics(double totalSeconds, std::ostream * metricsFile, const ExplicitIntegratorCounts & counts,
						  const char * funcId)
{
	// The unit is chosen from the total run time and passed on with the evaluation time, so the
	// line is scaled to the whole run.
	std::string ustr = KOR::Time::fittingTimeUnit(totalSeconds);
	// The time comes from the static profiling timer, not from counts, so it covers whatever was
	// timed under TI_RHS_EVALUATION.
	double tRhs = ProfilingTimers::total(ProfilingTimers::TI_RHS_EVALUATION);
	writeMetricsCountLine(MSG_STEPS, counts.steps, funcId);
	if (counts.errTestFails != nullptr)
		writeMetricsCountLine(MSG_ERR_FAILS, *counts.errTestFails, funcId);
	writeMetricsTimeLine(MSG_FUNCTION_EVALS, tRhs, totalSeconds, ustr, counts.functionEvals, funcId);
	if (metricsFile != nullptr) {
		*metricsFile << "IntegratorSteps=" << counts.steps << '\n';
		if (counts.errTestFails != nullptr)
			*metricsFile << "IntegratorErrorTestFails=" << *counts.errTestFails << '\n';
		*metricsFile << "IntegratorFunctionEvals=" << counts.functionEvals << '\n'
					 << "IntegratorTimeFunctionEvals=" << tRhs << '\n';
	}
}

} // namespace TIVANO
