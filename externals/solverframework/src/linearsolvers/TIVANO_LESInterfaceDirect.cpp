/*	Statistics and metrics shared by the direct linear equation solvers. */
#include "TIVANO_LESInterfaceDirect.h"

#include <iomanip>
#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_Time.h>

#include "TIVANO_IntegratorImplicitEuler.h"
#include "TIVANO_IntegratorSundialsCVODE.h"
#include "TIVANO_ProfilingTimers.h"
#include "TIVANO_SolverUtils.h"

namespace TIVANO {

// Refreshes and reports the effort counters of a direct solver, and holds the steps that derived
// solvers share in init() and serialisation. Both reporting methods call updateStatistics() first,
// which copies the counters from a CVODE integrator and otherwise leaves what the solver counted
// itself. bindDirect() has to run before the other helpers, because they and the counter queries
// decide by the dynamic type of m_integrator. The stream opened by writeStatisticsHeader() stays
// in m_statsFile for the later rows.
static const char * const STATS_FILE_NAME = "LES_direct_stats.tsv";

static const char * const MSG_JAC_EVALS =
		"LES: Jacobian matrix evaluations           =                          %1\n";
static const char * const MSG_FACTORIZATION =
		"LES: Matrix factorization                  = %1 (%2 %%)  %3\n";
static const char * const MSG_RHS_EVALS =
		"LES: Function evaluation (Jacobian gen.)   = %1 (%2 %%)  %3\n";


void LESInterfaceDirect::writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) {
	m_statsFile = openStatisticsFile(logDirectory, STATS_FILE_NAME, doRestart);
	// On a restart the rows continue an existing table, so a second header would end up in the
	// middle of the data.
	if (!m_statsFile || doRestart)
		return;
	std::ostream & out = *m_statsFile;
	out << std::right << std::setw(25) << "Time\t"
		<< std::setw(13) << "NJacEvals\t"
		<< std::setw(13) << "NRhsEvals" << std::endl;
}


void LESInterfaceDirect::writeStatistics(double t) {
	// Runs before the stream check, so the counters are refreshed even when no table is open.
	updateStatistics();
	if (!m_statsFile)
		return;
	std::ostream & out = *m_statsFile;
	// The width applies to the next item only and is set again per column, while fixed and the
	// precision persist; t = 1.5 is written as 1.5000000000, padded on the left to 25 characters.
	out << std::right << std::fixed << std::setprecision(10) << std::setw(25) << t << '\t'
		<< std::setw(13) << m_nJacEvals
		<< std::setw(13) << m_nRHSEvals << std::endl;
}


void LESInterfaceDirect::writeMetrics(double totalSeconds, std::ostream * metricsFile) {
	const char * const FUNC_ID = "[LESInterfaceDirect::writeMetrics]";
	updateStatistics();
	// The unit is chosen once from the total run time, so that the durations in the report lines
	// share it and can be compared.
	std::string ustr = KOR::Time::fittingTimeUnit(totalSeconds);
	double tFactorization = ProfilingTimers::total(ProfilingTimers::TI_FACTORIZATION);
	double tRhsJacobian = ProfilingTimers::total(ProfilingTimers::TI_RHS_JACOBIAN);
	unsigned int setups = linearSolverSetups();

	KOR::message(KOR::FormatText(MSG_JAC_EVALS).arg(m_nJacEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_FACTORIZATION)
				 .arg(KOR::Time::durationInUnitText(tFactorization, ustr), 13)
				 .arg(percentage(tFactorization, totalSeconds), 5, 'f', 2)
				 .arg(setups, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_RHS_EVALS)
				 .arg(KOR::Time::durationInUnitText(tRhsJacobian, ustr), 13)
				 .arg(percentage(tRhsJacobian, totalSeconds), 5, 'f', 2)
				 .arg(m_nRHSEvals, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	// The summary stream is optional. It receives the timer totals as plain numbers, without the
	// unit conversion used for the messages.
	if (metricsFile != nullptr) {
		std::ostream & out = *metricsFile;
		out << "LESSetups=" << setups << '\n'
			<< "LESJacEvals=" << m_nJacEvals << '\n'
			<< "LESTimeJacEvals=" << tFactorization << '\n'
			<< "LESRHSEvals=" << m_nRHSEvals << '\n'
			<< "LESTimeRHSEvals=" << tRhsJacobian << '\n';
	}
}


void LESInterfaceDirect::updateStatistics() {
	// CVODE integrator: the counters of its direct linear solver module
	if (const IntegratorSundialsCVODE * cvode = dynamic_cast<const IntegratorSundialsCVODE*>(m_integrator)) {
		// The values are assigned, not added, so repeated calls do not count anything twice.
		m_nJacEvals = cvode->numJacEvals();
		m_nRHSEvals = cvode->numJacRhsEvals();
	}
}


unsigned int LESInterfaceDirect::linearSolverSetups() const {
	// CVODE integrator: its count of linear solver set-ups
	if (const IntegratorSundialsCVODE * cvode = dynamic_cast<const IntegratorSundialsCVODE*>(m_integrator))
		return cvode->numLinSolvSetups();
	return 0;
}


void LESInterfaceDirect::bindDirect(ModelInterface * model, IntegratorInterface * integrator,
									PrecondInterface * precond, const char * msgMissingModel,
									const char * msgPrecondIgnored, const char * funcId)
{
	// Both pointers are stored before the model check, so they are already set when the exception
	// leaves this method.
	m_integrator = integrator;
	m_model = model;
	// A solver that can work without a model passes nullptr as msgMissingModel, which turns this
	// check off.
	if (msgMissingModel != nullptr && model == nullptr)
		throw KOR::Exception(msgMissingModel, funcId);
	if (precond != nullptr)
		KOR::message(msgPrecondIgnored, KOR::MSG_WARNING, funcId, -1);
}


IntegratorSundialsCVODE * LESInterfaceDirect::cvodeOrOwnMatrix(bool & ownMatrix, const char * msgWrongIntegrator,
															   const char * funcId) const
{
	if (IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE*>(m_integrator)) {
		ownMatrix = false;
		return cvode;
	}
	// A null m_integrator also gives false here and therefore ends in the exception below.
	ownMatrix = dynamic_cast<IntegratorImplicitEuler*>(m_integrator) != nullptr;
	if (!ownMatrix)
		throw KOR::Exception(msgWrongIntegrator, funcId);
	return nullptr;
}


std::size_t LESInterfaceDirect::cvodeOnlySerializationSize(const char * msgNoSerialization,
														   const char * funcId) const
{
	if (dynamic_cast<const IntegratorSundialsCVODE*>(m_integrator) != nullptr)
		return 0;
	throw KOR::Exception(msgNoSerialization, funcId);
}

} // namespace TIVANO
