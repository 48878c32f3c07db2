/*	One solver per output folder: the advisory lock on "solver.lock".

	The lock is an open-file-description lock (fcntl F_OFD_SETLK) on the whole file.
	It belongs to the open file and disappears when the process ends. Unlike a
	classic record lock it is not dropped when the same process opens and closes the
	file elsewhere (isLocked() does), and it also keeps two runs of one process apart
	(a program that holds two models, a test). Such a lock does not name its owner,
	hence the process id in the file. Kernels without these locks get the classic
	record lock, whose F_GETLK names the holder. The lock file is opened with
	O_CLOEXEC: a started child process does not inherit it.
*/
#include "VALLORN_MODEL_OutputFolderLock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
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

} // namespace


OutputFolderLock::~OutputFolderLock() {
	release();
}


OutputFolderLock::OutputFolderLock(OutputFolderLock && other) noexcept :
	m_fd(other.m_fd)
{
	other.m_fd = -1;
}


OutputFolderLock & OutputFolderLock::operator=(OutputFolderLock && other) noexcept {
	if (this != &other) {
		release();
		m_fd = other.m_fd;
		other.m_fd = -1;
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
	const int fd = ::open(lockFile.str().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
	if (fd < 0)
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_CREATE_LOCK).arg(lockFile).arg(std::strerror(errno)), FUNC_ID);
	const int err = setLock(fd);
	if (err != 0) {
		if (err == EACCES || err == EAGAIN) {
			long holder = 0;
			lockedElsewhere(fd, holder);
			if (holder <= 0)
				holder = pidInFile(fd);
			::close(fd);
			throw KOR::Exception(lockedMessage(folder.absolutePath(), holder), FUNC_ID);
		}
		::close(fd);
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_LOCK).arg(folder).arg(std::strerror(err)), FUNC_ID);
	}
	// the holder's id for programs that read the file; the lock itself does not depend on it
	const std::string pidText = std::to_string(static_cast<long>(::getpid())) + "\n";
	if (::ftruncate(fd, 0) == 0) {
		const ssize_t written = ::pwrite(fd, pidText.data(), pidText.size(), 0);
		(void)written;
	}
	m_fd = fd;
}


void OutputFolderLock::release() {
	if (m_fd < 0)
		return;
	// closing the only descriptor of the open file drops its lock
	::close(m_fd);
	m_fd = -1;
}


bool OutputFolderLock::isLocked(const KOR::Path & folder, long & holderPid) {
	holderPid = 0;
	const KOR::Path lockFile = folder / LOCK_FILE_NAME;
	// read-only: asking must neither create the file nor change it
	const int fd = ::open(lockFile.str().c_str(), O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return false;
	long holder = 0;
	const bool locked = lockedElsewhere(fd, holder);
	if (locked)
		holderPid = holder > 0 ? holder : pidInFile(fd);
	::close(fd);
	return locked;
}

} // namespace VALLORN_MODEL
