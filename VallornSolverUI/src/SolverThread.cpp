/*
 * Runs the solver in a thread of its own, so that the window stays responsive during the
 * computation. The caller first prepares the output directories through setupDirectories(), which
 * also keeps the parsed command line, and then starts the thread. run() initialises the model,
 * hands it with the run's options to the framework and starts or continues the integration there.
 * Progress and errors leave as messages, while the outcome stays in m_failed for the time after
 * the thread has ended.
 */
#include "SolverThread.h"

#include <exception>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include <VALLORN_ArgParser.h>
#include <VALLORN_ThreadCount.h>
#include <VALLORN_Version.h>

#include <VALLORN_MODEL_Directories.h>

namespace {

const char * const MSG_DIRECTORIES_FAILED	= "Error creating solver directories.";
const char * const MSG_INIT_COMPLETE		= "Model initialization complete.\n\n";
const char * const MSG_CREATING_FRAMEWORK	= "Creating solver framework\n";
const char * const MSG_CONTINUING			= "Continuing computation from last recorded check point\n\n";
const char * const MSG_NOTHING_TO_CONTINUE	= "The restart file ends at the end time: the run is complete, there is "
											  "nothing to continue. No file was changed.\n";
const char * const MSG_CRITICAL_ERROR		= "Critical error, simulation aborted.";

// SolverMainWindow.cpp builds the path for the restart listing from its own constant with the same
// value. Change both together, or the listing reads another file than the run uses.
const char * const RESTART_FILE				= "restart.bin";

// Restart modes of TIVANO::SolverControlFramework::restart() and periodic restart writing off.
const int RESTART_CONTINUE_LAST_BLOCK		= -1;
const int RESTART_FRESH_START				= 0;
const int PERIODIC_RESTART_WRITING_OFF		= 0;

} // namespace


SolverThread::SolverThread(QObject * parent) :
	QThread(parent),
	m_framework(this)
{
}


SolverThread::~SolverThread() = default;


void SolverThread::setupDirectories(VALLORN::ArgParser & args) {
	// Only the address is kept and run() reads it later in the solver thread, so the parser has to
	// live until that thread has ended.
	m_args = &args;
	try {
		// the output folder is locked before any file in it is touched; listing the restart
		// file only reads it
		m_model.setupDirectories(args, args.m_executablePath, args.m_projectFile,
								 !args.flagEnabled(KOR::SolverArgsParser::OPT_RESTART_INFO));
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_DIRECTORIES_FAILED, "[SolverThread::setupDirectories]");
	}
}


void SolverThread::run() {
	const char * const FUNC_ID = "[SolverThread::run]";
	// Failure is assumed until one of the two successful ends below clears the flag, so an exit
	// through a catch block leaves it set.
	m_failed = true;
	try {
		if (m_args == nullptr)
			throw KOR::Exception("No command line.", FUNC_ID);
		VALLORN::ArgParser & args = *m_args;
		KOR::message(VALLORN::SOLVER_BANNER, KOR::MSG_PROGRESS, FUNC_ID, 1);
		VALLORN_MODEL::ModelImpl::printVersionStrings();
		TIVANO::SolverControlFramework::printVersionInfo();
		KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);

		// the OpenMP settings are per thread: the count is set in this thread
		VALLORN::chooseThreadCount(args, FUNC_ID);
		omp_set_num_threads(args.m_numParallelThreads);

		m_model.init(args);
		if (args.m_restart && m_model.impl() != nullptr && m_model.impl()->continuationFinished()) {
			KOR::message(MSG_NOTHING_TO_CONTINUE, KOR::MSG_PROGRESS, FUNC_ID, 0);
			m_failed = false;
			return;
		}
		KOR::message(MSG_INIT_COMPLETE, KOR::MSG_PROGRESS, FUNC_ID, -1);
		KOR::message(MSG_CREATING_FRAMEWORK, KOR::MSG_PROGRESS, FUNC_ID, -1);

		const VALLORN_MODEL::Directories & dirs = m_model.directories();
		// The framework gets its model and all options before restart(), since that call carries
		// out the whole run.
		m_framework.setModel(m_model.modelInterface());
		m_framework.stepStatistics = args.flagEnabled(KOR::SolverArgsParser::OPT_STEP_STATS);
		m_framework.logDirectory = dirs.m_logDir;
		m_framework.stopAfterInit = args.flagEnabled(KOR::SolverArgsParser::OPT_TEST_INIT);
		m_framework.restartFilename = dirs.m_varDir / RESTART_FILE;
		m_framework.ignoreInputChanges = args.flagEnabled(VALLORN::ArgParser::RESTART_IGNORE_CHANGES);
		if (args.flagEnabled(KOR::SolverArgsParser::OPT_DISABLE_PERIODIC_RESTART))
			m_framework.restartFileMode = PERIODIC_RESTART_WRITING_OFF;

		// this parser has no "restart-from": a run continues from the last check point only
		if (args.m_restart) {
			KOR::message(MSG_CONTINUING, KOR::MSG_PROGRESS, FUNC_ID, -1);
			m_framework.restart(RESTART_CONTINUE_LAST_BLOCK);
		}
		else
			m_framework.restart(RESTART_FRESH_START);

		// A run that only tests the initialisation skips the statistics and still counts as
		// successful.
		if (!m_framework.stopAfterInit)
			m_framework.writeStatistics();
		m_failed = false;
	}
	catch (KOR::Exception & ex) {
		// An exception must not leave QThread::run(), so it ends here as error messages.
		ex.writeMessageStackToError();
		KOR::message(MSG_CRITICAL_ERROR, KOR::MSG_ERROR, FUNC_ID, -1);
	}
	catch (std::exception & ex) {
		KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, -1);
		KOR::message(MSG_CRITICAL_ERROR, KOR::MSG_ERROR, FUNC_ID, -1);
	}
}
