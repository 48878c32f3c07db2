/*	One solver per output folder.

	Two solvers that write into the same output folder destroy each other's result
	files (rows of both runs interleaved, holes of NUL bytes where one truncated what
	the other was writing). Before a program touches any file of a run it therefore
	takes an exclusive lock on the output root folder itself (and on the file
	"solver.lock" in it) and keeps it while it runs. A clean-up that deletes the lock
	file therefore does not free the folder. The kernel releases the locks when the
	process ends, in whatever way it ends, so a crashed or killed solver leaves no
	stale lock behind; the lock file itself stays and holds the process id of the last
	holder, which the next program that finds the folder locked names in its message.
*/
#ifndef VALLORN_MODEL_OutputFolderLockH
#define VALLORN_MODEL_OutputFolderLockH

#include <string>

#include <KOR_Path.h>

namespace VALLORN_MODEL {

/*! An exclusive lock on an output folder, held from a successful acquire() until
	release() or destruction. Move-only (the lock belongs to its open file).
*/
class OutputFolderLock {
public:
	/*! Name of the lock file in the output root. */
	static const char * const LOCK_FILE_NAME;

	OutputFolderLock() = default;
	/*! Releases the lock when held. */
	~OutputFolderLock();
	OutputFolderLock(OutputFolderLock && other) noexcept;
	OutputFolderLock & operator=(OutputFolderLock && other) noexcept;
	OutputFolderLock(const OutputFolderLock &) = delete;
	OutputFolderLock & operator=(const OutputFolderLock &) = delete;

	/*! Takes the lock of the output root folder (which must exist) without waiting, and
		writes this process's id into the lock file.
		Throws KOR::Exception ("[OutputFolderLock::acquire]") when another process holds
		the lock, also one whose lock file was deleted (the message names the folder and,
		when the lock file tells, that process), or when the folder cannot be opened or
		the lock file cannot be created.
	*/
	void acquire(const KOR::Path & folder);
	/*! Gives the lock back (the lock file stays). Does nothing when no lock is held. */
	void release();
	/*! True while the lock is held. */
	bool isHeld() const { return m_fd >= 0; }

	/*! Asks whether some process holds the lock of the folder, without taking it.
		\param holderPid Receives the holder's process id (0 when the lock file names none).
		\return true when the folder is locked by another process, also when its lock file
			was deleted; false when it is free or does not exist.
	*/
	static bool isLocked(const KOR::Path & folder, long & holderPid);

	/*! The message of a folder that another process holds: names the folder and the
		process (the text of the exception that acquire() throws).
	*/
	static std::string lockedMessage(const KOR::Path & folder, long holderPid);

private:
	/*! Descriptor of the open lock file, -1 while no lock is held. */
	int		m_fd = -1;
	/*! Descriptor of the output folder, whose flock() keeps other solvers out; -1 also
		where the file system has no such lock for folders.
	*/
	int		m_folderFd = -1;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_OutputFolderLockH
