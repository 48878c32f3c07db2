/*	One solver run started from the simulation view, followed until it ends.

	The run owns the solver's process: its standard output and error are read as they come
	(the console solver shows nothing anywhere else on Linux, and its error text before a
	failed set-up reaches no log file), and its end is reported with the exit code. The
	priority is lowered as for every program the main program starts (the priority program
	replaces itself by the solver, so the process id is the solver's).

	A run that still goes when its owner is destroyed (the main program closes) is asked to
	stop (SIGTERM: the console solver ends after the current step with a restart block, the
	graphical one at once) and killed only when it does not end within a few seconds.
*/
#ifndef VlrSolverRunH
#define VlrSolverRunH

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

/*! A solver process started and followed by the simulation view. */
class VlrSolverRun : public QObject {
	Q_OBJECT
public:
	/*! Exit code reported when the solver crashed, was killed by a signal or did not start. */
	static constexpr int EXIT_CODE_ABNORMAL = -1;
	/*! Output kept of one run, in characters: the newest text is kept, the oldest dropped. */
	static constexpr int MAX_KEPT_OUTPUT = 4 * 1024 * 1024;
	/*! Lines of the output's end taken as the error text of a failed run. */
	static constexpr int ERROR_TEXT_LINES = 12;

	/*! A run of the executable on the project, not started yet.
		\param graphical True for the graphical solver (it shows its own window).
	*/
	VlrSolverRun(const QString & projectFile, const QString & executable, bool graphical, QObject * parent = nullptr);
	/*! Stops a run that still goes (see above). */
	~VlrSolverRun() override;

	/*! Starts the executable with the arguments in the working directory at lowered priority.
		\return true when the process runs; false with errorString() when it could not start.
	*/
	bool start(const QStringList & arguments, const QString & workingDirectory, int niceIncrement);

	/*! Asks a running solver to stop (SIGTERM); finished() follows when it has ended. */
	void requestStop();

	const QString & projectFile() const { return m_projectFile; }
	const QString & executable() const { return m_executable; }
	bool isGraphical() const { return m_graphical; }
	/*! Process id of the solver, 0 when it did not start. */
	qint64 pid() const { return m_pid; }
	/*! True from a successful start until finished() was sent. */
	bool isRunning() const { return m_running; }
	/*! True once the run has ended (or could not start). */
	bool hasEnded() const { return m_ended; }
	/*! Exit code of the ended run; EXIT_CODE_ABNORMAL for a crash, a signal or no start. */
	int exitCode() const { return m_exitCode; }
	/*! True when the ended run ended normally with exit code 0. */
	bool succeeded() const { return m_ended && m_exitCode == 0; }
	/*! True when requestStop() was called on the running solver. */
	bool stopRequested() const { return m_stopRequested; }
	/*! Everything the solver wrote (standard output and error merged), the newest
		MAX_KEPT_OUTPUT characters.
	*/
	const QString & output() const { return m_output; }
	/*! Why the process could not be started or ended abnormally; empty otherwise. */
	const QString & errorString() const { return m_error; }
	/*! The error text of a failed run: the block of unindented lines that ends the output
		(the solver indents its progress, not its messages of a failure), at most
		ERROR_TEXT_LINES; the last non-empty lines when the output ends indented; else
		errorString().
	*/
	QString errorText() const;

signals:
	/*! New output of the solver (the text as read, possibly without its line end). */
	void outputReceived(const QString & text);
	/*! The run has ended with this exit code (EXIT_CODE_ABNORMAL: crashed, killed, not started). */
	void finished(int exitCode);

private:
	void onReadyRead();
	void onFinished(int exitCode, QProcess::ExitStatus status);
	void onErrorOccurred(QProcess::ProcessError error);
	void end(int exitCode);

	QString		m_projectFile;
	QString		m_executable;
	bool		m_graphical;
	QProcess *	m_process;		///< owned as child
	qint64		m_pid = 0;
	bool		m_running = false;
	bool		m_ended = false;
	bool		m_stopRequested = false;
	int			m_exitCode = EXIT_CODE_ABNORMAL;
	QString		m_output;
	QString		m_error;
};

#endif // VlrSolverRunH
