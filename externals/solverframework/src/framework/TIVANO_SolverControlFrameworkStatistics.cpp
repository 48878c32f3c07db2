/*	Final statistics report and version lines of the run loop. */
#include "TIVANO_SolverControlFramework.h"
#include "TIVANO_SundialsUtils.h"

#include <fstream>
#include <memory>
#include <string>

#include <KOR_FileUtils.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Time.h>

#include "TIVANO_IntegratorInterface.h"
#include "TIVANO_LESInterface.h"
#include "TIVANO_ModelInterface.h"
#include "TIVANO_ProfilingTimers.h"
#include "TIVANO_SolverUtils.h"

namespace TIVANO {

static const char * const MSG_STATISTICS_TITLE	= "\nSolver statistics\n";
// The label texts are padded to one width so that the values line up in a column; a reworded label
// has to keep that width.
static const char * const MSG_WALL_CLOCK_TIME	= "Wall clock time                            = %1\n";
static const char * const MSG_OUTPUT_WRITING	= "Framework: Output writing                  = %1 (%2 %%)    \n";
static const char * const MSG_STEP_COMPLETED	= "Framework: Step-completed calculations     = %1 (%2 %%)    \n";
static const char * const MSG_FRAMEWORK_VERSION	= "Integrator Framework Version                     %1\n";
static const char * const MSG_SUNDIALS_VERSION	= "SUNDIALS Version                                 %1\n";
static const char * const MSG_SUITESPARSE_VERSION	= "Suite Sparse Version                             %1.%2.%3\n";

static const char * const SUMMARY_FILE_NAME = "summary.txt";

/*! Version of the solver framework. */
static const char * const FRAMEWORK_VERSION = "1.1.0";

/*! Separator line of the report: 78 '-' characters. */
static std::string separatorLine() {
	// The parentheses matter: with braces the string would hold the two characters 78 and '-'
	// instead of 78 dashes.
	return std::string(78, '-') + "\n";
}


// Reports the total run time first, then the framework's own two timers, then lets integrator, LES
// solver and model add their metrics. All of them get the same T, so their shares refer to one
// total.
void SolverControlFramework::writeStatistics() {
	const char * const FUNC_ID = "[SolverControlFramework::writeStatistics]";
	KOR::message(MSG_STATISTICS_TITLE, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(separatorLine(), KOR::MSG_PROGRESS, FUNC_ID, 1);

	// Milliseconds to seconds: a reading of 90000 gives T = 90.
	const double T = m_runTimer.elapsed()/1000;
	// The unit is chosen once from the total and reused for the partial times below, so the
	// printed durations can be compared directly.
	const std::string ustr = KOR::Time::fittingTimeUnit(T);
	KOR::message(KOR::FormatText(MSG_WALL_CLOCK_TIME).arg(KOR::Time::durationInUnitText(T, ustr), 13),
				 KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(separatorLine(), KOR::MSG_PROGRESS, FUNC_ID, 1);

	// a summary file that cannot be created leaves a stream in the fail state: its lines are lost
	std::unique_ptr<std::ofstream> summary;
	if (logDirectory.isValid()) {
		// Truncation drops the summary of an earlier run in the same directory. The pointer owns
		// the stream, which is flushed and closed when the method returns.
		summary.reset(KOR::createOutputFile(logDirectory / SUMMARY_FILE_NAME, std::ios_base::trunc));
		*summary << "WallClockTime=" << T << '\n';
	}

	const double W = ProfilingTimers::total(ProfilingTimers::TI_OUTPUT_WRITING);
	KOR::message(KOR::FormatText(MSG_OUTPUT_WRITING)
				 .arg(KOR::Time::durationInUnitText(W, ustr), 13)
				 .arg(percentage(W, T), 5, 'f', 2), KOR::MSG_PROGRESS, FUNC_ID, 1);
	const double S = ProfilingTimers::total(ProfilingTimers::TI_STEP_COMPLETED);
	KOR::message(KOR::FormatText(MSG_STEP_COMPLETED)
				 .arg(KOR::Time::durationInUnitText(S, ustr), 13)
				 .arg(percentage(S, T), 5, 'f', 2), KOR::MSG_PROGRESS, FUNC_ID, 1);
	// The file gets the plain numbers without the unit in ustr, so its entries keep the same scale
	// however long the run was.
	if (summary) {
		*summary << "FrameworkTimeWriteOutputs=" << W << '\n'
				 << "FrameworkTimeStepCompleted=" << S << '\n';
	}

	// Parts that are not set are skipped. The stream is only lent to writeMetrics(), and the
	// pointer is null without a valid log directory, so implementations must accept null.
	if (m_integrator != nullptr)
		m_integrator->writeMetrics(T, summary.get());
	if (m_lesSolver != nullptr)
		m_lesSolver->writeMetrics(T, summary.get());
	if (m_model != nullptr)
		m_model->writeMetrics(T, summary.get());

	KOR::message(separatorLine(), KOR::MSG_PROGRESS, FUNC_ID, 1);
}


// Reads no member of the object, hence needs no prior setup or run.
void SolverControlFramework::printVersionInfo() {
	const char * const FUNC_ID = "[SolverControlFramework::printVersionInfo]";
	KOR::message(KOR::FormatText(MSG_FRAMEWORK_VERSION).arg(FRAMEWORK_VERSION), KOR::MSG_PROGRESS, FUNC_ID, 1);
	// the versions of the libraries actually linked
	KOR::message(KOR::FormatText(MSG_SUNDIALS_VERSION).arg(sundialsVersion()), KOR::MSG_PROGRESS, FUNC_ID, 1);
	// Starting from zero keeps the printed numbers defined even if the call leaves one unset.
	int ssMain = 0, ssSub = 0, ssSubSub = 0;
	suiteSparseVersion(ssMain, ssSub, ssSubSub);
	KOR::message(KOR::FormatText(MSG_SUITESPARSE_VERSION)
				 .arg(ssMain).arg(ssSub).arg(ssSubSub),
				 KOR::MSG_PROGRESS, FUNC_ID, 1);
}

} // namespace TIVANO
