/*	Starting the solver, the post-processing program and the external tools.

	Programs are started from a program path and a list of arguments, never from a
	command text: no shell sees the arguments, so blanks, quotes, "$(...)", ";" or
	"%PROJECT%" in a file name arrive as they are. The priority is lowered in the new
	process before the program runs (the coreutils program "nice" is started and
	replaces itself by the program), so every thread the program creates runs at the
	lowered priority.

	A started program is identified by its process id and the start time the kernel
	recorded for it: a process id that was reused by another process does not count
	as the program still running.
*/
#ifndef Wendle_ProcessLauncherH
#define Wendle_ProcessLauncherH

#include <functional>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace Wendle {

/*! What identifies a started process: its id and its start time (clock ticks since the
	system's boot, field 22 of /proc/<pid>/stat). A default handle names no process.
*/
struct ProcessHandle {
	qint64		pid = 0;
	quint64		startTime = 0;
	/*! True when the handle names a process that was started. */
	bool isValid() const { return pid > 0; }
};

/*! Starts programs with argument lists at lowered priority, and tells whether they run. */
class ProcessLauncher {
public:
	/*! Priority increment of runs started from the programs (nice value added). */
	static constexpr int DEFAULT_NICE_INCREMENT = 10;

	/*! Starts the program detached (it goes on running when the caller ends).
		\param program Path of the executable (see findExecutable()); a bare name is
			looked up on PATH.
		\param arguments Arguments, each passed as one argument as it is.
		\param workingDirectory Working directory of the program; empty: the caller's.
		\param niceIncrement Added to the nice value (0: unchanged priority).
		\return The handle; an invalid one when the program could not be started.
	*/
	static ProcessHandle startDetached(const QString & program, const QStringList & arguments,
									   const QString & workingDirectory,
									   int niceIncrement = DEFAULT_NICE_INCREMENT);

	/*! Starts the program detached unless the one held is still running: a program is not
		started twice. Nothing is raised (there is no portable way to raise another
		program's window).
		\param held The handle of the program started before; replaced by the new one.
		\return true when a new process was started, false when the held one still runs
			or the start failed (held then names no process).
	*/
	static bool startDetachedUnlessRunning(ProcessHandle & held, const QString & program,
										   const QStringList & arguments, const QString & workingDirectory,
										   int niceIncrement = DEFAULT_NICE_INCREMENT);

	/*! True while the process named by the handle runs: its /proc entry exists, its state
		is not zombie or dead, and its start time is the one recorded at launch.
	*/
	static bool isRunning(const ProcessHandle & handle);

	/*! Start time of a process (field 22 of /proc/<pid>/stat), 0 when there is no such
		process.
	*/
	static quint64 processStartTime(qint64 pid);

	/*! The files findExecutable() tries for a bare program name, in its order: the name in
		the installation directory (the caller's own folder: an installed tree keeps all
		programs in one folder), then the program's folder of a build tree beside it
		(<installDirectory>/../<name>/<name>). The folders on PATH come after these.
		Empty for an empty name or installation directory.
	*/
	static QStringList executableCandidates(const QString & baseName, const QString & installDirectory);

	/*! Path of an executable: the first of executableCandidates() that is an executable
		file, else the program found on PATH; empty when none has it. A base name with a
		'/' is taken as a path and returned when it is an executable file.
	*/
	static QString findExecutable(const QString & baseName, const QString & installDirectory);

	/*! Path of an executable as findExecutable() finds it; when none is found, empty, and
		notFound receives searchedPlacesText() of the places tried.
	*/
	static QString findExecutable(const QString & baseName, const QString & installDirectory, QString & notFound);

	/*! The sentence naming the places a program or file was looked for in, for the message
		that it was not found: "Looked in: '<a>', '<b>' and the folders on PATH (<PATH>)."
		\param candidates The files tried, in their order.
		\param withPath True when the folders on PATH were tried too.
	*/
	static QString searchedPlacesText(const QStringList & candidates, bool withPath);

	/*! The first of the files that exists (a file, not a folder); empty when none does. */
	static QString firstExistingFile(const QStringList & candidates);

	/*! Suffix of executable files on this platform: empty. */
	static QString executableSuffix() { return QString(); }

	/*! The program and arguments actually run for a start with the given nice increment:
		"nice -n <n> -- program args..." for an increment above 0, else the program itself.
		\return the program to run; arguments receives its argument list.
	*/
	static QString commandFor(const QString & program, const QStringList & arguments, int niceIncrement,
							  QStringList & runArguments);

	/*! Called with the program and its arguments whenever startDetached() has started one. */
	using DetachedStartObserver = std::function<void(const QString & program, const QStringList & arguments)>;
	/*! Sets the observer of detached starts (an empty function removes it): the record of
		what was asked to run, for tests that show that something is not started.
	*/
	static void setDetachedStartObserver(DetachedStartObserver observer);
};

} // namespace Wendle

#endif // Wendle_ProcessLauncherH
