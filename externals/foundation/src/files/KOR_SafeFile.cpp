/*	Safe replacement of files: temporary file, fsync, rename, fsync of the directory. */
#include "KOR_SafeFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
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
	TEMP_SUFFIX_LENGTH characters that mkostemp() chooses.
*/
std::string temporaryPrefix(const fs::path & targetPath) {
	return "." + targetPath.filename().string() + ".tmp";
}
const std::size_t TEMP_SUFFIX_LENGTH = 6;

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
	const std::string target = resolveLinks(path.str());
	fs::path targetPath(target);
	std::string dir = targetPath.parent_path().string();
	if (dir.empty())
		dir = ".";

	const mode_t mode = static_cast<mode_t>(replacementFileMode(target));

	removeStaleTemporaryFiles(Path(target));

	TemporaryFile tmp;
	std::string pattern = dir + "/" + temporaryPrefix(targetPath) + std::string(TEMP_SUFFIX_LENGTH, 'X');
	std::vector<char> name(pattern.begin(), pattern.end());
	name.push_back('\0');
	tmp.fd = ::mkostemp(name.data(), O_CLOEXEC); // O_EXCL: never an existing file
	if (tmp.fd < 0)
		throw Exception(FormatText(MSG_TEMP_FAILED).arg(target).arg(std::strerror(errno)).str(), FUNC_ID_REPLACE);
	tmp.path = name.data();
	// held until the file has its final name, so that another program's clean-up of
	// leftovers (removeStaleTemporaryFiles()) leaves it alone
	if (::flock(tmp.fd, LOCK_EX | LOCK_NB) != 0)
		throw Exception(FormatText(MSG_TEMP_FAILED).arg(target).arg(std::strerror(errno)).str(), FUNC_ID_REPLACE);
	if (::fchmod(tmp.fd, mode) != 0)
		throw Exception(FormatText(MSG_TEMP_FAILED).arg(target).arg(std::strerror(errno)).str(), FUNC_ID_REPLACE);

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
