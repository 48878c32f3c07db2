/*	One solver per output folder: the lock of the folder itself and of "solver.lock".

	The lock that decides is a flock() on the output folder itself. A lock on a file
	in the folder alone is lost to a clean-up that deletes the file while a run goes:
	the lock stays on the unlinked inode, and the next solver creates a new file, locks
	it and writes into the same results. The folder cannot be deleted while it holds
	files, and a folder put in its place is another inode, which the running solver no
	longer writes into. flock() locks belong to the open file description, so two runs
	of one process (a program that holds two models, a test) also keep each other out,
	and the kernel drops them when the process ends.

	"solver.lock" holds the process id of the holder (a flock names none) and carries
	an open-file-description lock (fcntl F_OFD_SETLK) as before, which solvers that
	know only that lock respect. Kernels without these locks get the classic record
	lock. All descriptors are opened with O_CLOEXEC: a started child process does not
	inherit them.
*/
#include "VALLORN_MODEL_OutputFolderLock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace VALLORN_MODEL {

const char * const OutputFolderLock::LOCK_FILE_NAME = "solver.lock";

static const char * const MSG_FOLDER_LOCKED =
	"The output folder '%1' is in use by another solver (process %2).\n"
	"Only one run at a time may write into it: wait until that run has ended, or stop it, then start again.";
static const char * const MSG_FOLDER_LOCKED_NO_PID =
	"The output folder '%1' is in use by another solver.\n"
	"Only one run at a time may write into it: wait until that run has ended, or stop it, then start again.";
static const char * const MSG_CANNOT_CREATE_LOCK	= "Cannot create the lock file '%1' of the output folder: %2";
static const char * const MSG_CANNOT_LOCK			= "Cannot lock the output folder '%1': %2";

// Attempts of acquire() while the folder lock is taken by an isLocked() probe (which
// holds it for a few microseconds), and the pause between them.
static const int LOCK_ATTEMPTS = 20;
static const useconds_t LOCK_RETRY_PAUSE_US = 1000;

// Largest number of characters of the process id read back from a lock file.
static const std::size_t MAX_PID_TEXT = 32;

namespace {

/*! A write lock over the whole file. */
struct flock wholeFileLock(short type) {
	struct flock fl;
	std::memset(&fl, 0, sizeof(fl));
	fl.l_type = type;
	fl.l_whence = SEEK_SET;
	fl.l_start = 0;
	fl.l_len = 0;
	return fl;
}

/*! Takes the lock on the open file fd without waiting; 0 or the errno value. */
int setLock(int fd) {
	struct flock fl = wholeFileLock(F_WRLCK);
	if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
		return 0;
	if (errno != EINVAL)
		return errno;
	fl = wholeFileLock(F_WRLCK);
	return ::fcntl(fd, F_SETLK, &fl) == 0 ? 0 : errno;
}

/*! Whether another open file holds a lock on the file of fd; holder receives the
	process that the kernel names (-1 for an open-file-description lock, which names none).
*/
bool lockedElsewhere(int fd, long & holder) {
	struct flock fl = wholeFileLock(F_WRLCK);
	holder = 0;
	if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) {
		fl = wholeFileLock(F_WRLCK);
		if (::fcntl(fd, F_GETLK, &fl) != 0)
			return false;
	}
	if (fl.l_type == F_UNLCK)
		return false;
	holder = static_cast<long>(fl.l_pid);
	return true;
}

/*! The process id written into the lock file, 0 when it holds none. */
long pidInFile(int fd) {
	char buffer[MAX_PID_TEXT + 1];
	const ssize_t n = ::pread(fd, buffer, MAX_PID_TEXT, 0);
	if (n <= 0)
		return 0;
	buffer[n] = '\0';
	return std::strtol(buffer, nullptr, 10);
}

/*! The process id in the lock file of folder, 0 when there is none. */
long pidInLockFile(const KOR::Path & lockFile) {
	const int fd = ::open(lockFile.str().c_str(), O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return 0;
	const long pid = pidInFile(fd);
	::close(fd);
	return pid;
}

/*! Opens the folder itself for its flock(); -1 with errno set when it cannot. */
int openFolder(const KOR::Path & folder) {
	return ::open(folder.str().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace


OutputFolderLock::~OutputFolderLock() {
	release();
}


OutputFolderLock::OutputFolderLock(OutputFolderLock && other) noexcept :
	m_fd(other.m_fd),
	m_folderFd(other.m_folderFd)
{
	other.m_fd = -1;
	other.m_folderFd = -1;
}


OutputFolderLock & OutputFolderLock::operator=(OutputFolderLock && other) noexcept {
	if (this != &other) {
		release();
		m_fd = other.m_fd;
		m_folderFd = other.m_folderFd;
		other.m_fd = -1;
		other.m_folderFd = -1;
	}
	return *this;
}


std::string OutputFolderLock::lockedMessage(const KOR::Path & folder, long holderPid) {
	if (holderPid > 0)
		return KOR::FormatText(MSG_FOLDER_LOCKED).arg(folder).arg(std::to_string(holderPid)).str();
	return KOR::FormatText(MSG_FOLDER_LOCKED_NO_PID).arg(folder).str();
}


void OutputFolderLock::acquire(const KOR::Path & folder) {
	const char * const FUNC_ID = "[OutputFolderLock::acquire]";
	release();
	const KOR::Path lockFile = folder / LOCK_FILE_NAME;
	// the folder first: a refused solver must not touch the lock file of the holder
	int folderFd = openFolder(folder);
	if (folderFd < 0)
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_LOCK).arg(folder).arg(std::strerror(errno)), FUNC_ID);
	int folderErr = 0;
	for (int attempt = 0; attempt < LOCK_ATTEMPTS; ++attempt) {
		folderErr = ::flock(folderFd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
		if (folderErr != EWOULDBLOCK)
			break;
		// a shared lock means a program only asking (isLocked()); a solver holds it exclusively
		::usleep(LOCK_RETRY_PAUSE_US);
	}
	if (folderErr == EWOULDBLOCK) {
		::close(folderFd);
		throw KOR::Exception(lockedMessage(folder.absolutePath(), pidInLockFile(lockFile)), FUNC_ID);
	}
	if (folderErr != 0) {
		// a file system without flock() on folders (some network shares emulate it with
		// record locks, which a folder opened for reading cannot take): the lock file alone
		// keeps other solvers out, as it did before
		::close(folderFd);
		folderFd = -1;
	}

	const int fd = ::open(lockFile.str().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
	if (fd < 0) {
		const int err = errno;
		if (folderFd >= 0)
			::close(folderFd);
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_CREATE_LOCK).arg(lockFile).arg(std::strerror(err)), FUNC_ID);
	}
	const int err = setLock(fd);
	if (err != 0) {
		// a solver that knows only the lock file holds the folder
		long holder = 0;
		if (err == EACCES || err == EAGAIN) {
			lockedElsewhere(fd, holder);
			if (holder <= 0)
				holder = pidInFile(fd);
		}
		::close(fd);
		if (folderFd >= 0)
			::close(folderFd);
		if (err == EACCES || err == EAGAIN)
			throw KOR::Exception(lockedMessage(folder.absolutePath(), holder), FUNC_ID);
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_LOCK).arg(folder).arg(std::strerror(err)), FUNC_ID);
	}
	// the holder's id for programs that read the file; the lock itself does not depend on it
	const std::string pidText = std::to_string(static_cast<long>(::getpid())) + "\n";
	if (::ftruncate(fd, 0) == 0) {
		const ssize_t written = ::pwrite(fd, pidText.data(), pidText.size(), 0);
		(void)written;
	}
	m_fd = fd;
	m_folderFd = folderFd;
}


void OutputFolderLock::release() {
	if (m_fd < 0)
		return;
	// closing the only descriptor of an open file drops its lock
	::close(m_fd);
	m_fd = -1;
	if (m_folderFd >= 0)
		::close(m_folderFd);
	m_folderFd = -1;
}


bool OutputFolderLock::isLocked(const KOR::Path & folder, long & holderPid) {
	holderPid = 0;
	const KOR::Path lockFile = folder / LOCK_FILE_NAME;
	// read-only: asking must neither create the file nor change it
	const int fd = ::open(lockFile.str().c_str(), O_RDONLY | O_CLOEXEC);
	if (fd >= 0) {
		long holder = 0;
		const bool locked = lockedElsewhere(fd, holder);
		if (locked)
			holderPid = holder > 0 ? holder : pidInFile(fd);
		::close(fd);
		if (locked)
			return true;
	}
	// the lock file may have been deleted while its solver runs: the folder lock tells.
	// A shared lock is asked for, and given back at once; it conflicts with a holder's
	// exclusive lock only.
	const int folderFd = openFolder(folder);
	if (folderFd < 0)
		return false;
	bool locked = false;
	if (::flock(folderFd, LOCK_SH | LOCK_NB) != 0)
		locked = errno == EWOULDBLOCK;
	::close(folderFd);
	if (locked)
		holderPid = pidInLockFile(lockFile);
	return locked;
}

} // namespace VALLORN_MODEL
