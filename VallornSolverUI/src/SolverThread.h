/*	The worker thread of the graphical solver: runs one simulation in the sequence of the
	console solver, every result reported as a message.
*/
#ifndef SolverThreadH
#define SolverThreadH

#include <QThread>

#include <VALLORN_MODEL_Model.h>

#include "MonitoringSolverFramework.h"

namespace VALLORN {
	class ArgParser;
}

/*! Runs the simulation (see file comment). */
class SolverThread : public QThread {
	Q_OBJECT
public:
	explicit SolverThread(QObject * parent = nullptr);
	/*! Does not stop a running thread: the window waits for it first. */
	~SolverThread() override;

	/*! Stores the parsed command line (owned by the caller, kept alive during the run) and
		creates the output directories. Throws KOR::Exception ("[SolverThread::setupDirectories]").
	*/
	void setupDirectories(VALLORN::ArgParser & args);

	/*! The model (its directories and profile set-up). */
	VALLORN_MODEL::Model & model() { return m_model; }
	const VALLORN_MODEL::Model & model() const { return m_model; }
	/*! The run loop with the progress cache. */
	MonitoringSolverFramework & framework() { return m_framework; }
	/*! The parsed command line, nullptr before setupDirectories(). */
	VALLORN::ArgParser * args() const { return m_args; }

	/*! True when the last run ended with an error or an abort (false before a run). */
	bool failed() const { return m_failed; }

signals:
	/*! Emitted from the worker thread after each cache update. */
	void cacheUpdated();

protected:
	/*! Initialises the model, sets up the framework and runs or continues the integration.
		Catches every exception and reports it as error messages.
	*/
	void run() override;

private:
	VALLORN_MODEL::Model		m_model;
	MonitoringSolverFramework	m_framework;
	VALLORN::ArgParser *		m_args = nullptr;
	bool						m_failed = false;
};

#endif // SolverThreadH
