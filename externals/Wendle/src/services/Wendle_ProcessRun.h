/*	One run of a program (a solver on a project) that the caller follows until it ends.

	The program is started from a path and a list of arguments (no shell), at lowered
	priority (set in the new process before the program runs, so the process id is the
	program's), with its standard input on /dev/null. Its end is taken from the kernel
	(waitpid on the run's own process, polled from the event loop) with the exit code.

	Two kinds of runs:
	- A run in a session of its own (setOwnSession()): no signal sent to the caller, its
	  process group or its terminal (Ctrl+C, a closed terminal, a logout) reaches the
	  program, and the run goes on when the caller ends, also when it is killed. Its
	  output then goes into a file (setOutputFile()), which outlives the caller; the run
	  follows that file and passes on what is written to it. The destructor leaves such a
	  run running.
	- A run attached to the caller: the caller's session, the output to the caller's own
	  standard output unless a file is given. The destructor stops a run that still goes
	  (see requestStop()) and waits for its end.

	requestStop() sends SIGTERM (the console solver ends after its current step with a
	restart block, the graphical one at once); only a program that has not ended after the
	stop grace gets SIGKILL.
*/
#ifndef Wendle_ProcessRunH
#define Wendle_ProcessRunH

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class QFile;
class QTextDecoder;
class QTimer;

namespace Wendle {

/*! A program started and followed until it ends; see above. */
class ProcessRun : public QObject {
	Q_OBJECT
public:
	/*! Exit code reported when the program crashed, was killed by a signal or did not start. */
	static constexpr int EXIT_CODE_ABNORMAL = -1;
	/*! Time a program gets to end after SIGTERM before it is killed, in ms. */
	static constexpr int DEFAULT_STOP_GRACE_MS = 30000;
	/*! Output kept of one run, in characters: the newest text is kept, the oldest dropped. */
	static constexpr int MAX_KEPT_OUTPUT = 4 * 1024 * 1024;
	/*! Interval in which the run looks for new output and for the program's end, in ms. */
	static constexpr int POLL_INTERVAL_MS = 100;

	/*! A run of the program with the arguments, not started yet. */
	ProcessRun(const QString & program, const QStringList & arguments, QObject * parent = nullptr);
	/*! An attached run that still goes is stopped and waited for; a run in its own session
		goes on.
	*/
	~ProcessRun() override;

	/*! Working directory of the program; empty: the caller's. */
	void setWorkingDirectory(const QString & dir) { m_workingDirectory = dir; }
	/*! Added to the nice value of the program (0: the caller's priority). */
	void setNiceIncrement(int increment) { m_niceIncrement = increment; }
	/*! The run gets a session of its own (see above). */
	void setOwnSession(bool ownSession) { m_ownSession = ownSession; }
	/*! Standard output and error of the program go into this file (created anew), which the
		run follows. Empty: the caller's standard output and error.
	*/
	void setOutputFile(const QString & path) { m_outputFile = path; }
	/*! The project file the run works on, for the caller's messages. */
	void setProjectFile(const QString & projectFile) { m_projectFile = projectFile; }
	/*! Time between SIGTERM and SIGKILL of requestStop() and of the destructor, in ms. */
	void setStopGrace(int ms) { m_stopGraceMs = ms; }

	/*! Starts the program.
		\return true when it runs; false with errorString() when it could not be started
			(then hasEnded() is true, and finished() is not sent).
	*/
	bool start();

	/*! Asks the running program to end (SIGTERM), and kills it when it has not ended after
		the stop grace; finished() follows when it has ended.
	*/
	void requestStop();

	const QString & program() const { return m_program; }
	const QStringList & arguments() const { return m_arguments; }
	const QString & outputFile() const { return m_outputFile; }
	const QString & projectFile() const { return m_projectFile; }
	/*! When the program was started (invalid before). */
	const QDateTime & startTime() const { return m_startTime; }
	bool ownSession() const { return m_ownSession; }
	/*! Process id of the program, 0 when it did not start. */
	qint64 pid() const { return m_pid; }
	/*! True from a successful start until finished() was sent. */
	bool isRunning() const { return m_running; }
	/*! True once the run has ended (or could not start). */
	bool hasEnded() const { return m_ended; }
	/*! Exit code of the ended run; EXIT_CODE_ABNORMAL for a crash, a signal or no start. */
	int exitCode() const { return m_exitCode; }
	/*! The signal that ended the program, 0 when it exited by itself. */
	int exitSignal() const { return m_exitSignal; }
	/*! True when the ended run ended by itself with exit code 0. */
	bool succeeded() const { return m_ended && m_exitCode == 0; }
	/*! True when requestStop() was called on the running program. */
	bool stopRequested() const { return m_stopRequested; }
	/*! What the program wrote into its output file so far (newest MAX_KEPT_OUTPUT characters,
		carriage returns as line ends).
	*/
	const QString & output() const { return m_output; }
	/*! Why the program could not be started or ended abnormally; empty otherwise. */
	const QString & errorString() const { return m_error; }

	/*! Waits (blocking, the event loop not run) at most ms for the end of the program;
		true when it has ended. finished() is sent before this returns true.
	*/
	bool waitForEnd(int ms);

signals:
	/*! New output of the program (the text as read, possibly without its line end). */
	void outputReceived(const QString & text);
	/*! The run has ended with this exit code (EXIT_CODE_ABNORMAL: crashed, killed). */
	void finished(int exitCode);

private:
	void poll();
	void readOutput();
	/*! Takes the end of the program when it has ended; true then. */
	bool reap(bool block);
	void end(int status);

	QString		m_program;
	QStringList	m_arguments;
	QString		m_workingDirectory;
	QString		m_outputFile;
	QString		m_projectFile;
	QDateTime	m_startTime;
	int			m_niceIncrement = 0;
	bool		m_ownSession = false;
	int			m_stopGraceMs = DEFAULT_STOP_GRACE_MS;

	qint64		m_pid = 0;
	bool		m_running = false;
	bool		m_ended = false;
	bool		m_stopRequested = false;
	int			m_exitCode = EXIT_CODE_ABNORMAL;
	int			m_exitSignal = 0;
	QString		m_output;
	QString		m_error;
	/*! The output file as read, while the run follows it. */
	QFile *		m_reader = nullptr;
	/*! Decodes the output across the reads (a character may be cut between two). */
	QTextDecoder *	m_decoder = nullptr;
	/*! The last read ended in a carriage return: a line end of its own, or half of CR LF. */
	bool		m_pendingCarriageReturn = false;
	QTimer *	m_pollTimer;
	QTimer *	m_killTimer;
};

} // namespace Wendle

#endif // Wendle_ProcessRunH
