/*	Safe replacement of files: temporary file, fsync, rename, fsync of the directory.

	The temporary file never has a name that the clean-up of leftovers matches while it is
	unlocked: it is created without a name (O_TMPFILE), locked, written and synchronised, and
	only then linked under a leftover name, from which it is renamed over the target. Where the
	file system has no unnamed files, it is created under a name of another pattern, locked,
	and then linked under a leftover name (the first name removed).
*/
#include "KOR_SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"

namespace fs = std::filesystem;

namespace KOR {

static const char * const FUNC_ID_REPLACE		= "[replaceFileSafely]";
static const char * const MSG_TEMP_FAILED		= "Cannot create a temporary file beside '%1': %2";
static const char * const MSG_WRITE_FAILED		= "Cannot write the new content of '%1': %2";
static const char * const MSG_WRITER_FAILED		= "Writing the new content of '%1' failed.";
static const char * const MSG_RENAME_FAILED		= "Cannot replace '%1' by its new content: %2";
static const char * const MSG_LINK_FAILED		= "Cannot resolve the link '%1': %2";

/*! Access bits of a new file before the umask, as a plain open() would give. */
static const mode_t NEW_FILE_MODE = 0666;
/*! The line of /proc/self/status that gives the umask (octal). */
static const char * const UMASK_FIELD = "Umask:";
static const std::size_t UMASK_FIELD_LENGTH = 6;
/*! Size of the write buffer of the temporary file's stream. */
static const std::size_t WRITE_BUFFER_SIZE = 64 * 1024;
/*! The folder of the process's open files, through which an unnamed file is linked. */
static const char * const PROC_FD_DIR = "/proc/self/fd";
/*! Attempts to find a free leftover name before the save gives up. */
static const int LINK_ATTEMPTS = 100;
/*! Letters of the chosen part of a temporary file's name. */
static const char NAME_LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

namespace {

/*! Stream buffer writing into an open file descriptor; remembers the first error. */
class FdStreamBuf : public std::streambuf {
public:
	explicit FdStreamBuf(int fd) : m_fd(fd), m_buffer(WRITE_BUFFER_SIZE) {
		setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
	}
	/*! errno of the first failed write, 0 when all went well. */
	int error() const { return m_errno; }

protected:
	int_type overflow(int_type ch) override {
		if (!flushBuffer())
			return traits_type::eof();
		if (!traits_type::eq_int_type(ch, traits_type::eof())) {
			*pptr() = traits_type::to_char_type(ch);
			pbump(1);
		}
		return traits_type::not_eof(ch);
	}
	int sync() override { return flushBuffer() ? 0 : -1; }

private:
	bool flushBuffer() {
		const char * p = pbase();
		std::size_t n = static_cast<std::size_t>(pptr() - pbase());
		while (n > 0) {
			ssize_t w = ::write(m_fd, p, n);
			if (w < 0) {
				if (errno == EINTR)
					continue;
				if (m_errno == 0)
					m_errno = errno;
				return false;
			}
			p += w;
			n -= static_cast<std::size_t>(w);
		}
		setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
		return true;
	}

	int					m_fd;
	std::vector<char>	m_buffer;
	int					m_errno = 0;
};

/*! Closes and removes the temporary file unless it was handed over by rename. */
struct TemporaryFile {
	std::string	path;
	int			fd = -1;
	bool		renamed = false;
	~TemporaryFile() {
		// removed while still locked: no other program takes it for a leftover meanwhile
		if (!renamed && !path.empty())
			::unlink(path.c_str());
		if (fd >= 0)
			::close(fd);
	}
};

/*! Beginning of the names of the temporary files of target (".<name>.tmp"), followed by
	TEMP_SUFFIX_LENGTH chosen characters: the names that removeStaleTemporaryFiles() matches.
	A file gets such a name only while its writer holds its lock.
*/
std::string temporaryPrefix(const fs::path & targetPath) {
	return "." + targetPath.filename().string() + ".tmp";
}
const std::size_t TEMP_SUFFIX_LENGTH = 6;

/*! Beginning of the name under which a file is created where the file system has no unnamed
	files (".<name>.new", then six characters that mkostemp() chooses): of another length and
	form than a leftover name, so that the clean-up never takes it before it is locked.
*/
std::string creationPrefix(const fs::path & targetPath) {
	return "." + targetPath.filename().string() + ".new";
}

/*! TEMP_SUFFIX_LENGTH letters chosen at random. */
std::string randomSuffix() {
	static thread_local std::mt19937 engine(std::random_device{}() ^ static_cast<unsigned int>(::getpid()));
	std::uniform_int_distribution<std::size_t> letter(0, sizeof(NAME_LETTERS) - 2);
	std::string suffix(TEMP_SUFFIX_LENGTH, 'x');
	for (char & c : suffix)
		c = NAME_LETTERS[letter(engine)];
	return suffix;
}

/*! Links the file open as fd (through its /proc entry when it has no name, else from its name)
	under a new leftover name of the target in dir; never replaces an existing name.
	\return the new name, empty with errno set when it could not be linked.
*/
std::string linkUnderLeftoverName(int fd, const std::string & from, const std::string & dir, const fs::path & targetPath) {
	const std::string source = from.empty() ? std::string(PROC_FD_DIR) + "/" + std::to_string(fd) : from;
	const int flags = from.empty() ? AT_SYMLINK_FOLLOW : 0;
	for (int attempt = 0; attempt < LINK_ATTEMPTS; ++attempt) {
		const std::string name = dir + "/" + temporaryPrefix(targetPath) + randomSuffix();
		if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), flags) == 0)
			return name;
		if (errno != EEXIST)
			return std::string();
	}
	errno = EEXIST;
	return std::string();
}

/*! True for the errors of open(O_TMPFILE) on a kernel or file system without unnamed files. */
bool unnamedFilesUnsupported(int error) {
	return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

/*! The file a path names after following symbolic links (the path itself when it is
	none); a link into a missing file gives the missing file's path.
*/
std::string resolveLinks(const std::string & path) {
	fs::path p(path);
	std::error_code ec;
	for (int i = 0; i < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++i) {
		fs::path target = fs::read_symlink(p, ec);
		if (ec)
			throw Exception(FormatText(MSG_LINK_FAILED).arg(path).arg(ec.message()).str(), FUNC_ID_REPLACE);
		p = target.is_absolute() ? target : p.parent_path() / target;
	}
	return p.lexically_normal().string();
}

} // namespace


void removeStaleTemporaryFiles(const Path & path) {
	const fs::path targetPath(resolveLinks(path.str()));
	std::string dir = targetPath.parent_path().string();
	if (dir.empty())
		dir = ".";
	const std::string prefix = temporaryPrefix(targetPath);
	DIR * d = ::opendir(dir.c_str());
	if (d == nullptr)
		return;
	std::vector<std::string> candidates;
	while (const struct dirent * e = ::readdir(d)) {
		const std::string name(e->d_name);
		if (name.size() == prefix.size() + TEMP_SUFFIX_LENGTH && name.compare(0, prefix.size(), prefix) == 0)
			candidates.push_back(dir + "/" + name);
	}
	::closedir(d);
	for (const std::string & candidate : candidates) {
		const int fd = ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
		if (fd < 0)
			continue;
		struct stat held;
		struct stat named;
		// a writer holds the lock of its temporary file until it has renamed it: a file
		// whose lock can be had is what a killed save left behind
		if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode)
			&& ::lstat(candidate.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
			::unlink(candidate.c_str());
		::close(fd);
	}
}


unsigned int currentUmask() {
	// the kernel reports it (Linux 4.7 and later); setting and restoring it would open a
	// moment in which files that other threads create get 0666
	std::ifstream status("/proc/self/status");
	std::string line;
	while (std::getline(status, line)) {
		if (line.compare(0, UMASK_FIELD_LENGTH, UMASK_FIELD) != 0)
			continue;
		const char * digits = line.c_str() + UMASK_FIELD_LENGTH;
		char * end = nullptr;
		const unsigned long mask = std::strtoul(digits, &end, 8);
		if (end != digits)
			return static_cast<unsigned int>(mask & 0777);
		break;
	}
	const mode_t mask = ::umask(0);
	::umask(mask);
	return mask;
}


unsigned int replacementFileMode(const std::string & path) {
	struct stat st;
	if (::stat(path.c_str(), &st) == 0)
		return st.st_mode & 07777;
	return NEW_FILE_MODE & ~currentUmask();
}


void replaceFileSafely(const Path & path, const std::function<void(std::ostream &)> & writer) {
	replaceFileSafely(path, writer, TemporaryFileMethod::Unnamed);
}


void replaceFileSafely(const Path & path, const std::function<void(std::ostream &)> & writer,
					   TemporaryFileMethod method)
{
	const std::string target = resolveLinks(path.str());
	fs::path targetPath(target);
	std::string dir = targetPath.parent_path().string();
	if (dir.empty())
		dir = ".";

	const mode_t mode = static_cast<mode_t>(replacementFileMode(target));

	removeStaleTemporaryFiles(Path(target));

	TemporaryFile tmp;
	// Another program's clean-up of leftovers (removeStaleTemporaryFiles(), at its save or when
	// it opens the file) removes every file of the leftover names whose lock it can take. So the
	// file gets such a name only once it is locked: it is created without a name, or under a
	// name of another form. The lock is held until the file has its final name.
	const bool unnamed = method == TemporaryFileMethod::Unnamed;
	if (unnamed) {
		// an unnamed file gets its name through its entry in /proc
		if (::access(PROC_FD_DIR, X_OK) == 0) {
			tmp.fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
			if (tmp.fd < 0 && !unnamedFilesUnsupported(errno))
				throw Exception(FormatText(MSG_TEMP_FAILED).arg(target).arg(std::strerror(errno)).str(), FUNC_ID_REPLACE);
		}
	}
	if (tmp.fd < 0) {
		std::string pattern = dir + "/" + creationPrefix(targetPath) + std::string(TEMP_SUFFIX_LENGTH, 'X');
		std::vector<char> name(pattern.begin(), pattern.end());
		name.push_back('\0');
		tmp.fd = ::mkostemp(name.data(), O_CLOEXEC); // O_EXCL: never an existing file
		if (tmp.fd < 0)
			throw Exception(FormatText(MSG_TEMP_FAILED).arg(target).arg(std::strerror(errno)).str(), FUNC_ID_REPLACE);
		tmp.path = name.data();
	}
	// nobody else can hold the lock of a file that only this process knows
	if (::flock(tmp.fd, LOCK_EX | LOCK_NB) != 0)
		throw Exception(FormatText(MSG_TEMP_FAILED).arg(target).arg(std::strerror(errno)).str(), FUNC_ID_REPLACE);
	if (::fchmod(tmp.fd, mode) != 0)
		throw Exception(FormatText(MSG_TEMP_FAILED).arg(target).arg(std::strerror(errno)).str(), FUNC_ID_REPLACE);
	if (!tmp.path.empty()) {
		// locked now: under a leftover name, so that a save killed while it writes leaves a
		// file that the next clean-up removes (a file system without hard links keeps the
		// first name)
		const std::string leftoverName = linkUnderLeftoverName(tmp.fd, tmp.path, dir, targetPath);
		if (!leftoverName.empty()) {
			::unlink(tmp.path.c_str());
			tmp.path = leftoverName;
		}
	}

	{
		FdStreamBuf buf(tmp.fd);
		std::ostream out(&buf);
		writer(out); // an exception leaves through ~TemporaryFile, which removes the file
		out.flush();
		if (buf.error() != 0)
			throw Exception(FormatText(MSG_WRITE_FAILED).arg(target).arg(std::strerror(buf.error())).str(), FUNC_ID_REPLACE);
		if (!out)
			throw Exception(FormatText(MSG_WRITER_FAILED).arg(target).str(), FUNC_ID_REPLACE);
	}
	if (::fsync(tmp.fd) != 0)
		throw Exception(FormatText(MSG_WRITE_FAILED).arg(target).arg(std::strerror(errno)).str(), FUNC_ID_REPLACE);
	if (tmp.path.empty()) {
		// complete and locked: a name at last (rename() could replace a file, a link never does)
		tmp.path = linkUnderLeftoverName(tmp.fd, std::string(), dir, targetPath);
		if (tmp.path.empty())
			throw Exception(FormatText(MSG_TEMP_FAILED).arg(target).arg(std::strerror(errno)).str(), FUNC_ID_REPLACE);
	}
	if (::rename(tmp.path.c_str(), target.c_str()) != 0)
		throw Exception(FormatText(MSG_RENAME_FAILED).arg(target).arg(std::strerror(errno)).str(), FUNC_ID_REPLACE);
	tmp.renamed = true;
	int fd = tmp.fd;
	tmp.fd = -1;
	if (::close(fd) != 0)
		throw Exception(FormatText(MSG_WRITE_FAILED).arg(target).arg(std::strerror(errno)).str(), FUNC_ID_REPLACE);
	// the rename itself is on the disk only when the directory is
	int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (dirFd >= 0) {
		::fsync(dirFd);
		::close(dirFd);
	}
}

} // namespace KOR
