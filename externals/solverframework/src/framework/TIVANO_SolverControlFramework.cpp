/*	Run loop: component selection, fresh start and continuation, stepping with
	outputs, restart checkpoints and statistics lines.
*/
#include "TIVANO_SolverControlFramework.h"
#include "TIVANO_IntegratorSundialsCVODE.h"

#include <exception>
#include <fstream>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "TIVANO_IntegratorADI.h"
#include "TIVANO_IntegratorExplicitEuler.h"
#include "TIVANO_IntegratorInterface.h"
#include "TIVANO_IntegratorRungeKutta45.h"
#include "TIVANO_LESADIDirect.h"
#include "TIVANO_LESDense.h"
#include "TIVANO_ModelInterface.h"
#include "TIVANO_OutputScheduler.h"
#include "TIVANO_PrecondInterface.h"
#include "TIVANO_ProfilingTimers.h"

namespace TIVANO {

static const char * const MSG_LES_FOR_EXPLICIT		=
		"Providing LES solvers for explicit integrators is not needed and hence treated as an error.";
static const char * const MSG_EXPLICIT_NO_LES		= "Explicit intergrators to not require LES solvers.\n";
static const char * const MSG_CREATING_DENSE		= "Creating generic Dense LES solver.\n";
static const char * const MSG_MISSING_COMPONENTS	= "Missing model, integrator or outputScheduler.";
static const char * const MSG_INVALID_POINTERS		= "Invalid pointers to model, integrator or outputScheduler.";
static const char * const MSG_INVALID_MODE			= "Invalid restart mode %1.";
static const char * const MSG_INIT_FAILED			= "Initialization of Integrator failed.";
static const char * const MSG_STOPPING_AFTER_INIT	= "Stopping after successful initialization of integrator.\n";
static const char * const MSG_READING_RESTART_FAILED	= "Reading of restart file failed.";
static const char * const MSG_INVALID_DATA_SIZE		=
		"Invalid data size in restart file. You MUST NOT add/remove outputs with time integration/averaging when restarting!";
static const char * const MSG_RUNNING				= "Running solver from time t=%1 (%2)\n";
static const char * const MSG_STEP_FAILED			= "Error during integrator step call.";
static const char * const MSG_OUTPUT_TIME			=
		"Output scheduler returned output time %1, which is <= last output time %2.";
static const char * const MSG_STOPPED_ON_REQUEST	=
		"Run stopped on request at t=%1 (%2) after a completed step; the restart file holds this time, continue with --restart.";
static const char * const MSG_INVALID_RESTART_TIME	=
		"The restart time t=%1 lies outside the simulation interval from %2 to %3.";
static const char * const MSG_INTEGRATION_ERROR		= "Error during integration.";
static const char * const MSG_STD_INTEGRATION_ERROR	= "%1\nError during integration.";

/*! Times within this distance count as reached [s]. */
static const double TIME_TOLERANCE = 1e-8;


SolverControlFramework::SolverControlFramework(ModelInterface * model) {
	if (model != nullptr)
		setModel(model);
}


SolverControlFramework::~SolverControlFramework() {
}


void SolverControlFramework::writeProgress(double /*t*/, bool /*outputTime*/) {
}


void SolverControlFramework::setModel(ModelInterface * model) {
	const char * const FUNC_ID = "[SolverControlFramework::setModel]";
	m_ownIntegrator.reset();
	m_ownLesSolver.reset();
	m_ownOutputScheduler.reset();
	m_model = model;
	m_integrator = nullptr;
	m_lesSolver = nullptr;
	m_precond = nullptr;
	m_jacobian = nullptr;
	m_outputScheduler = nullptr;

	m_integrator = model->integratorInterface();
	if (m_integrator == nullptr) {
		// CVODE is the default integrator; the framework owns it
		m_ownIntegrator.reset(new IntegratorSundialsCVODE);
		m_integrator = m_ownIntegrator.get();
	}

	// the model may create its preconditioner while answering this call
	m_lesSolver = model->lesInterface();
	if (IntegratorADI * adi = dynamic_cast<IntegratorADI*>(m_integrator))
		m_lesSolver = adi->m_lesADIDirect;

	if (dynamic_cast<IntegratorRungeKutta45*>(m_integrator) != nullptr ||
		dynamic_cast<IntegratorExplicitEuler*>(m_integrator) != nullptr)
	{
		if (m_lesSolver != nullptr)
			throw KOR::Exception(MSG_LES_FOR_EXPLICIT, FUNC_ID);
		KOR::message(MSG_EXPLICIT_NO_LES, KOR::MSG_PROGRESS, FUNC_ID, 2);
	}
	else if (m_lesSolver == nullptr) {
		KOR::message(MSG_CREATING_DENSE, KOR::MSG_PROGRESS, FUNC_ID, 2);
		m_ownLesSolver.reset(new LESDense);
		m_lesSolver = m_ownLesSolver.get();
	}

	m_precond = model->preconditionerInterface();
	m_jacobian = model->jacobianInterface();

	m_outputScheduler = model->outputScheduler();
	if (m_outputScheduler == nullptr) {
		m_ownOutputScheduler.reset(new OutputScheduler);
		m_outputScheduler = m_ownOutputScheduler.get();
	}
}


void SolverControlFramework::initIntegrator(double t, const double * y, const char * funcId) {
	try {
		m_integrator->init(m_model, t, y, m_lesSolver, m_precond, m_jacobian);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_INIT_FAILED, funcId);
	}
}


void SolverControlFramework::restoreModelData(std::vector<double> & values, const char * funcId) {
	const std::size_t n = m_model->unknownCount();
	const std::size_t modelWords = m_model->serializationSize()/8;
	if (values.size() - n != modelWords)
		throw KOR::Exception(MSG_INVALID_DATA_SIZE, funcId);
	void * dataPtr = values.data() + n;
	m_model->deserialize(&dataPtr);
}


void SolverControlFramework::checkRestartTime(double t, const char * funcId) const {
	const double tStart = m_model->startTime();
	const double tEnd = m_model->endTime();
	// a time beyond the interval would run the loop backwards or not at all
	if (!(t >= tStart - TIME_TOLERANCE && t <= tEnd + TIME_TOLERANCE))
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_RESTART_TIME).arg(t).arg(tStart).arg(tEnd), funcId);
}


void SolverControlFramework::restart(int mode) {
	const char * const FUNC_ID = "[SolverControlFramework::restart]";
	if (m_model == nullptr || m_integrator == nullptr || m_outputScheduler == nullptr)
		throw KOR::Exception(MSG_MISSING_COMPONENTS, FUNC_ID);

	if (mode == 0) {
		initIntegrator(m_model->startTime(), m_model->initialStates(), FUNC_ID);
		if (stopAfterInit) {
			KOR::message(MSG_STOPPING_AFTER_INIT, KOR::MSG_PROGRESS, FUNC_ID, 1);
			return;
		}
		// a fresh run starts with an empty restart file (nothing happens when it cannot be opened)
		if (restartFilename.isValid()) {
			std::ofstream out;
			KOR::openOutputFile(out, restartFilename, std::ios_base::binary | std::ios_base::trunc);
		}
		run(m_model->startTime());
		return;
	}

	if (mode == -1) {
		double time = 0;
		std::vector<double> values;
		readLastBlockAndRewrite(time, values);
		checkRestartTime(time, FUNC_ID);
		initIntegrator(time, values.data(), FUNC_ID);
		restoreModelData(values, FUNC_ID);
		if (stopAfterInit) {
			KOR::message(MSG_STOPPING_AFTER_INIT, KOR::MSG_PROGRESS, FUNC_ID, 1);
			return;
		}
		run(time);
		return;
	}

	throw KOR::Exception(KOR::FormatText(MSG_INVALID_MODE).arg(mode), FUNC_ID);
}


void SolverControlFramework::restartFrom(double t) {
	const char * const FUNC_ID = "[SolverControlFramework::restartFrom]";
	if (m_model == nullptr || m_integrator == nullptr || m_outputScheduler == nullptr)
		throw KOR::Exception(MSG_INVALID_POINTERS, FUNC_ID);

	double time = 0;
	std::vector<double> values(m_model->unknownCount() + m_model->serializationSize()/8);
	if (!readRestartFile(-2, t, time, values, nullptr))
		throw KOR::Exception(MSG_READING_RESTART_FAILED, FUNC_ID);
	checkRestartTime(time, FUNC_ID);
	initIntegrator(time, values.data(), FUNC_ID);
	if (stopAfterInit) {
		KOR::message(MSG_STOPPING_AFTER_INIT, KOR::MSG_PROGRESS, FUNC_ID, 1);
		return;
	}
	restoreModelData(values, FUNC_ID);
	run(time);
}


void SolverControlFramework::run(double t0) {
	const char * const FUNC_ID = "[SolverControlFramework::run]";
	if (m_model == nullptr || m_integrator == nullptr || m_outputScheduler == nullptr)
		throw KOR::Exception(MSG_MISSING_COMPONENTS, FUNC_ID);

	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_RUNNING).arg(t0).arg(m_model->simTimeToDateText(t0)),
				 KOR::MSG_PROGRESS, FUNC_ID, 1);

	double t = t0;
	const double tEnd = m_model->endTime();
	double tOut = m_outputScheduler->nextOutputTime(t0);
	m_runTimer.start();
	m_checkpointTimer.start();
	m_stoppedOnRequest = false;

	// the buffer for the model's own state in restart blocks, sized once for the run
	m_modelDataBuffer.assign(m_model->serializationSize()/8, 0.0);
	clearPendingRestartBlocks();
	m_restartFileWritten = false;
	m_restartHeader.clear();
	RestartFile::appendHeader(m_restartHeader, m_model->restartInputs());
	// result rows in blocks: writePendingRestartBlocks() writes them before each block
	m_model->setOutputRowBlocks(true);

	// the team follows the processors the machine has free, and gets its size back at the end
	struct BudgetGuard {
		ThreadBudget & m_budget;
		~BudgetGuard() { m_budget.finish(); }
	} budgetGuard{m_threadBudget};
	m_threadBudget.start();

	try {
		const bool restarted = (t0 != m_model->startTime());

		m_model->stepCompleted(m_integrator->t(), m_integrator->y_out(m_integrator->t()));

		if (!restarted) {
			m_model->writeOutputs(m_model->startTime(), m_model->initialStates());
			m_checkpointTimer.start();
		}

		m_integrator->writeStatisticsHeader(logDirectory, restarted);
		if (m_lesSolver != nullptr)
			m_lesSolver->writeStatisticsHeader(logDirectory, restarted);
		if (m_precond != nullptr)
			m_precond->writeStatisticsHeader(logDirectory, restarted);

		const double checkpointIntervalMs = restartWriteInterval*1000;
		while (tEnd > t) {
			if (m_integrator->step() != IntegratorInterface::StepSuccess)
				throw KOR::Exception(MSG_STEP_FAILED, FUNC_ID);
			t = m_integrator->t();
			m_threadBudget.update();
			const double * y = m_integrator->y_out(t);

			ProfilingTimers::start(ProfilingTimers::TI_STEP_COMPLETED);
			m_model->stepCompleted(t, y);
			ProfilingTimers::stop(ProfilingTimers::TI_STEP_COMPLETED);

			// outputs at every scheduled time reached, never beyond the end time
			bool outputsWritten = false;
			while (t + TIME_TOLERANCE >= tOut && tOut <= tEnd + TIME_TOLERANCE) {
				ProfilingTimers::start(ProfilingTimers::TI_OUTPUT_WRITING);
				m_model->writeOutputs(tOut, m_integrator->y_out(tOut));
				ProfilingTimers::stop(ProfilingTimers::TI_OUTPUT_WRITING);
				writeProgress(tOut, true);
				outputsWritten = true;
				double next = m_outputScheduler->nextOutputTime(tOut);
				if (tOut >= next)
					throw KOR::Exception(KOR::FormatText(MSG_OUTPUT_TIME).arg(next).arg(tOut), FUNC_ID);
				tOut = next;
			}

			if (outputsWritten || stepStatistics) {
				m_integrator->writeStatistics();
				if (m_lesSolver != nullptr)
					m_lesSolver->writeStatistics(t);
				if (m_precond != nullptr)
					m_precond->writeStatistics(t);
			}

			// the clock only at output times (a reading costs more than the rest of this test)
			// (the step that reaches the end time gets the final block below, at the end time)
			if ((outputsWritten && m_checkpointTimer.elapsed() >= checkpointIntervalMs) || t >= tEnd) {
				m_model->restartCheckpoint(checkpointIntervalMs);
				m_checkpointTimer.start();
				if (restartFileMode != 0 && t < tEnd)
					appendRestartInfo(t, y);
			}

			writeProgress(t, false);

			if (t < tEnd) {
				const bool blockWritten = outputsWritten && restartFileMode != 0;
				if (blockWritten)
					appendRestartInfo(t, y);
				if (stopRequest != nullptr && *stopRequest != 0) {
					// a stop from outside (batch system, Ctrl+C): the result rows up to t are
					// complete, the last check point is at t whatever the writing mode says
					m_model->restartCheckpoint(checkpointIntervalMs);
					if (!blockWritten)
						appendRestartInfo(t, y);
					writePendingRestartBlocks();
					m_stoppedOnRequest = true;
					KOR::message(KOR::FormatText(MSG_STOPPED_ON_REQUEST).arg(t).arg(m_model->simTimeToDateText(t)),
								 KOR::MSG_WARNING, FUNC_ID, 0);
					break;
				}
				continue;
			}
			// the final block is written in every mode, at the end time itself: the states of the
			// end time and, when the step went past it, the model's own state taken back to it (its
			// time integrals ran to the end of the step)
			if (t > tEnd)
				m_model->ownStateBackTo(tEnd, m_integrator->y_out(tEnd));
			appendRestartInfo(tEnd, m_integrator->y_out(tEnd));
			writePendingRestartBlocks();
			break;
		}

		writeProgress(t, false);
		m_runTimer.stop();
	}
	catch (KOR::Exception & ex) {
		// the blocks taken before the failure are check points of completed steps
		writeBlocksAfterFailure();
		throw KOR::Exception(ex, MSG_INTEGRATION_ERROR, FUNC_ID);
	}
	catch (std::exception & ex) {
		writeBlocksAfterFailure();
		throw KOR::Exception(KOR::FormatText(MSG_STD_INTEGRATION_ERROR).arg(ex.what()), FUNC_ID);
	}
}

} // namespace TIVANO
