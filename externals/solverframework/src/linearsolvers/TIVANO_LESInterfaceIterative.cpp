/*	Statistics and metrics shared by the Krylov linear equation solvers. */
#include "TIVANO_LESInterfaceIterative.h"

#include <iomanip>
#include <ostream>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_Time.h>

#include "TIVANO_IntegratorSundialsCVODE.h"
#include "TIVANO_JacobianInterface.h"
#include "TIVANO_PrecondInterface.h"
#include "TIVANO_ProfilingTimers.h"
#include "TIVANO_SolverUtils.h"

namespace TIVANO {

// Collects the effort counters of a Krylov solver and reports them as a table row per time and as
// a final summary. bindIterative() stores the four collaborators, and the reporting methods later
// read from them. Each report starts with updateStatistics(), which takes the counters from a
// CVODE integrator or leaves those the solver's own iteration has kept. Model evaluations for the
// Jacobian and the preconditioner are asked of those objects directly, and times come from the
// global ProfilingTimers totals.
static const char * const STATS_FILE_NAME = "LES_iterative_stats.tsv";

static const char * const MSG_LIN_ITERS =
		"LES: Linear iterations                     =                          %1\n";
static const char * const MSG_LIN_CONV_FAILS =
		"LES: Linear convergence failures           =                          %1\n";
// Has no third placeholder, so this line shows time and share only; the matching count m_nRHSEvals
// goes to the table and the summary stream.
static const char * const MSG_RHS_LS_SOLVE =
		"LES: Function evaluations (LS solve)       = %1 (%2 %%)\n";
static const char * const MSG_RHS_JAC_GEN =
		"LES: Function evaluations (Jacobian gen.)  = %1 (%2 %%)  %3\n";
static const char * const MSG_JAC_ASSEMBLY =
		"LES: Jacobian matrix assembly time         = %1 (%2 %%)\n";
// Placeholders are filled in the order of the arg() calls: time, share of the total time, then the
// count. Text and calls have to be changed together.
static const char * const MSG_MAT_VEC =
		"LES: Matrix-vector multiplications         = %1 (%2 %%)  %3\n";
static const char * const MSG_RHS_PRE_SETUP =
		"LES: Function evaluations (precond. setup) = %1 (%2 %%)  %3\n";
static const char * const MSG_PRE_SETUP =
		"LES: Preconditioner setup                  = %1 (%2 %%)  %3\n";
static const char * const MSG_PRE_SOLVES =
		"LES: Preconditioner solves                 = %1 (%2 %%)  %3\n";


void LESInterfaceIterative::writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) {
	m_statsFile = openStatisticsFile(logDirectory, STATS_FILE_NAME, doRestart);
	// There is nothing to write without a stream, and on a restart the header is left out because
	// rows are appended to the existing table.
	if (!m_statsFile || doRestart)
		return;
	std::ostream & out = *m_statsFile;
	// The column order here has to match the order in which writeStatistics() streams the
	// counters, since rows carry no names of their own.
	out << std::right << std::setw(25) << "Time\t"
		<< std::setw(10) << "NLIters\t"
		<< std::setw(10) << "NLCFails\t"
		<< std::setw(10) << "NPEvals\t"
		<< std::setw(10) << "NPSolve\t"
		<< std::setw(13) << "NJvEvals\t"
		<< std::setw(13) << "NRhsEvals" << std::endl;
}


void LESInterfaceIterative::writeStatistics(double t) {
	// Comes before the stream check, so the counters are brought up to date even if no table was
	// opened.
	updateStatistics();
	if (!m_statsFile)
		return;
	std::ostream & out = *m_statsFile;
	// Fixed notation with 10 decimals affects t only, as the counters are integers; std::endl also
	// flushes, so each finished row is handed to the file at once.
	out << std::right << std::fixed << std::setprecision(10) << std::setw(25) << t << '\t'
		<< std::setw(10) << m_linIters << '\t'
		<< std::setw(10) << m_linConvFails << '\t'
		<< std::setw(10) << m_precSetups << '\t'
		<< std::setw(10) << m_precSolves << '\t'
		<< std::setw(13) << m_jacTimesVecs << '\t'
		<< std::setw(13) << m_nRHSEvals << std::endl;
}


void LESInterfaceIterative::writeMetrics(double totalSeconds, std::ostream * metricsFile) {
	const char * const FUNC_ID = "[LESInterfaceIterative::writeMetrics]";
	updateStatistics();
	// One unit, derived from the total run time, serves all durations below, which keeps the lines
	// comparable.
	std::string ustr = KOR::Time::fittingTimeUnit(totalSeconds);
	// The times are totals kept outside this object, whereas the counts printed next to them come
	// from the members or the bound objects.
	double tRhsLSSolve	= ProfilingTimers::total(ProfilingTimers::TI_RHS_LES_SOLVE);
	double tRhsJacGen	= ProfilingTimers::total(ProfilingTimers::TI_RHS_JACOBIAN);
	double tJacAssembly	= ProfilingTimers::total(ProfilingTimers::TI_JACOBIAN);
	double tMatVec		= ProfilingTimers::total(ProfilingTimers::TI_JAC_TIMES_VEC);
	double tRhsPreSetup	= ProfilingTimers::total(ProfilingTimers::TI_RHS_PRECOND_SETUP);
	double tPreSetup	= ProfilingTimers::total(ProfilingTimers::TI_PRECOND_SETUP);
	double tPreSolve	= ProfilingTimers::total(ProfilingTimers::TI_PRECOND_SOLVE);
	// The Jacobian is optional for a Krylov solver, so a missing one is reported as zero
	// evaluations instead of being dereferenced.
	unsigned int jacRhsEvals = (m_jacobian != nullptr) ? m_jacobian->nRHSEvals() : 0;
	// The same holds for the preconditioner, which bindIterative() accepts as nullptr with only a
	// warning.
	unsigned int preRhsEvals = (m_precond != nullptr) ? m_precond->nRHSEvals() : 0;

	KOR::message(KOR::FormatText(MSG_LIN_ITERS).arg(m_linIters, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_LIN_CONV_FAILS).arg(m_linConvFails, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_RHS_LS_SOLVE)
				 .arg(KOR::Time::durationInUnitText(tRhsLSSolve, ustr), 13)
				 .arg(percentage(tRhsLSSolve, totalSeconds), 5, 'f', 2), KOR::MSG_PROGRESS, FUNC_ID, 1);
	// Uses the Jacobian's own evaluation count; m_nRHSEvals covers the evaluations made inside the
	// linear solves and is kept apart from it.
	KOR::message(KOR::FormatText(MSG_RHS_JAC_GEN)
				 .arg(KOR::Time::durationInUnitText(tRhsJacGen, ustr), 13)
				 .arg(percentage(tRhsJacGen, totalSeconds), 5, 'f', 2)
				 .arg(jacRhsEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_JAC_ASSEMBLY)
				 .arg(KOR::Time::durationInUnitText(tJacAssembly, ustr), 13)
				 .arg(percentage(tJacAssembly, totalSeconds), 5, 'f', 2), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_MAT_VEC)
				 .arg(KOR::Time::durationInUnitText(tMatVec, ustr), 13)
				 .arg(percentage(tMatVec, totalSeconds), 5, 'f', 2)
				 .arg(m_jacTimesVecs, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_RHS_PRE_SETUP)
				 .arg(KOR::Time::durationInUnitText(tRhsPreSetup, ustr), 13)
				 .arg(percentage(tRhsPreSetup, totalSeconds), 5, 'f', 2)
				 .arg(preRhsEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_PRE_SETUP)
				 .arg(KOR::Time::durationInUnitText(tPreSetup, ustr), 13)
				 .arg(percentage(tPreSetup, totalSeconds), 5, 'f', 2)
				 .arg(m_precSetups, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_PRE_SOLVES)
				 .arg(KOR::Time::durationInUnitText(tPreSolve, ustr), 13)
				 .arg(percentage(tPreSolve, totalSeconds), 5, 'f', 2)
				 .arg(m_precSolves, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);

	// Without a summary stream only the messages above are produced.
	if (metricsFile != nullptr) {
		std::ostream & out = *metricsFile;
		// The key LESRHSEvals is also written by the direct solvers, but there it counts
		// evaluations for building the Jacobian. Here those go under LESRHSEvalsJacGeneration, so
		// a reader of the summary has to know the solver kind.
		out << "LESLinearIters=" << m_linIters << '\n'
			<< "LESLinearConvFails=" << m_linConvFails << '\n'
			<< "LESRHSEvals=" << m_nRHSEvals << '\n'
			<< "LESTimeRHSEvals=" << tRhsLSSolve << '\n'
			<< "LESRHSEvalsJacGeneration=" << jacRhsEvals << '\n'
			<< "LESTimeRHSEvalsJacGeneration=" << tRhsJacGen << '\n'
			<< "LESTimeJacAssembly=" << tJacAssembly << '\n'
			<< "LESMatrixVectorMult=" << m_jacTimesVecs << '\n'
			<< "LESTimeMatrixVectorMult=" << tMatVec << '\n'
			<< "LESRHSEvalsPreSetup=" << preRhsEvals << '\n'
			<< "LESTimeRHSEvalsPreSetup=" << tRhsPreSetup << '\n'
			<< "LESPreSetup=" << m_precSetups << '\n'
			<< "LESTimePreSetup=" << tPreSetup << '\n'
			<< "LESPreSolves=" << m_precSolves << '\n'
			<< "LESTimePreSolves=" << tPreSolve << '\n';
	}
}


void LESInterfaceIterative::updateStatistics() {
	// CVODE integrator: the counters of its Krylov module
	if (const IntegratorSundialsCVODE * cvode = dynamic_cast<const IntegratorSundialsCVODE*>(m_integrator)) {
		// Assignment replaces the earlier values, so the method can be called before every report
		// without adding up. With another integrator, or before binding, the cast gives nullptr
		// and the counters stay as they are.
		m_linIters = cvode->numLinIters();
		m_linConvFails = cvode->numLinConvFails();
		m_precSetups = cvode->numPrecEvals();
		m_precSolves = cvode->numPrecSolves();
		m_jacTimesVecs = cvode->numJtimesEvals();
		m_nRHSEvals = cvode->numJtimesRhsEvals();
	}
}


void LESInterfaceIterative::bindIterative(ModelInterface * model, IntegratorInterface * integrator,
										  PrecondInterface * precond, JacobianInterface * jacobian,
										  const char * msgNoPrecond, const char * funcId)
{
	// All four pointers are only borrowed: the bound objects have to outlive the last report,
	// because writeMetrics() still calls the Jacobian and the preconditioner.
	m_integrator = integrator;
	m_model = model;
	m_precond = precond;
	m_jacobian = jacobian;
	// A missing preconditioner is allowed and leads to a warning, not an exception; m_precond then
	// stays nullptr and users of it have to check.
	if (precond == nullptr)
		KOR::message(msgNoPrecond, KOR::MSG_WARNING, funcId, -1);
}

} // namespace TIVANO
