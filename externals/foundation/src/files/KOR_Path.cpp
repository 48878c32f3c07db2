/*	Normalisation, joining, placeholders and file-system operations of paths.

	The file-system operations use std::filesystem and POSIX calls on the UTF-8
	text. Error texts that name a system call name the POSIX call and carry the
	system's error text.
*/
#include "KOR_Path.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <set>
#include <sstream>
#include <system_error>
#include <cstdlib>
#include <fstream>

#include <pwd.h>

#include <sys/stat.h>
#include <unistd.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_SafeFile.h"
#include "KOR_StringUtils.h"

namespace fs = std::filesystem;

namespace KOR {

// *** Message texts ***

static const char * const MSG_INVALID_PATH				= "Invalid path: '%1'";
static const char * const MSG_NO_PARENT					= "No parent possible.";
static const char * const MSG_PLACEHOLDER_EMPTY			= "Path for placeholder '%1' is empty.";
static const char * const MSG_ABSOLUTE_PLACEHOLDER		= "Cannot add absolute path '%1' (from replacing placeholder '%2') to path part '%3'.";
static const char * const MSG_UNKNOWN_PLACEHOLDER		= "Unknown or undefined path placeholder '%1'. Known placeholders are:\n%2";
static const char * const MSG_CYCLIC_PLACEHOLDER		= "Path placeholder '%1' refers to itself (%2).";
static const char * const MSG_NO_CURRENT_DIR			= "Couldn't deduce user directory. ";
static const char * const MSG_MKDIR_FAILED				= "%1\nError in mkdir().";
static const char * const MSG_MOVE_FAILED				= "Error while move directory '%1' !";
static const char * const MSG_COPY_FAILED				= "Error while copying '%1'.\n'%2' !";
static const char * const MSG_REMOVE_FAILED				= "Error while removing '%1'.\n'%2' !";
static const char * const MSG_REMOVE_MISSING			= "Cannot remove '%1'.\n'File doesn't exist' !";
static const char * const MSG_REMOVE_REFUSED			= "Refusing to remove '%1': %2";
static const char * const ERR_REMOVE_TOO_SHORT			= "'%1' is the root or a directory directly below it.";
static const char * const ERR_REMOVE_HOME				= "it is the home directory '%1' or a directory above it.";
static const char * const MSG_CHDIR_NOT_FOUND			= "Path not found";
static const char * const MSG_CHDIR_INVALID				= "Invalid path";
static const char * const MSG_CHDIR_UNKNOWN				= "Unknown error";
static const char * const MSG_SUBBRANCH_INSUFFICIENT	= "Insufficient branches for given count.";
static const char * const MSG_SUBBRANCH_ILLEGAL_START	= "Illegal index for branch start.";
static const char * const MSG_SUBBRANCH_TOO_LARGE		= "Start index or count too large.";
static const char * const MSG_RELATIVE_FAILED			= "Cannot create relative paths: %1";
static const char * const ERR_EMPTY_PATH				= "Empty/invalid path.";
static const char * const ERR_EMPTY_OTHER				= "Other path argument is an empty/invalid path.";
static const char * const ERR_NO_ABSOLUTE				= "Cannot create absolute path.";
static const char * const ERR_DIFFERENT_DRIVES			= "Different drives.";

/*! Access bits of new directories (reduced by the process's umask). */
static const mode_t NEW_DIRECTORY_MODE = 0777;


// *** Local helpers ***

/*! Splits at '/', dropping empty components (unlike splitText, nothing yields no component). */
static std::vector<std::string> splitComponents(const std::string & text) {
	std::vector<std::string> comps;
	std::size_t start = 0;
	while (start <= text.size()) {
		std::size_t pos = text.find('/', start);
		if (pos == std::string::npos)
			pos = text.size();
		if (pos > start)
			comps.push_back(text.substr(start, pos - start));
		start = pos + 1;
	}
	return comps;
}

/*! True for a text of exactly a drive letter form "X:". */
static bool isDriveText(const std::string & text) {
	return text.size() == 2 && text[1] == ':';
}

/*! True when the text holds a placeholder of either style. */
static bool textHasPlaceholder(const std::string & text) {
	return (text.find('{') != std::string::npos && text.find('}') != std::string::npos) ||
		   (text.find("$(") != std::string::npos && text.find(')') != std::string::npos);
}

/*! True when the text is absolute (first character '/' or second ':'). */
static bool textIsAbsolute(const std::string & text) {
	return (!text.empty() && text[0] == '/') || (text.size() > 1 && text[1] == ':');
}

/*! Resolves parent references of an absolute text without placeholder that holds
	"/../". Each ".." removes the component before it; a ".." directly at the root
	or behind the drive is dropped (the root or drive is kept). Components "." are
	dropped on the way, so that they do not absorb a "..".
*/
static void resolveParentReferences(std::string & text) {
	if (text.size() < 4 || text.find("/../") == std::string::npos || !textIsAbsolute(text) || textHasPlaceholder(text))
		return;
	const bool rooted = text[0] == '/';
	std::vector<std::string> comps = splitComponents(text);
	// the drive component of "C:/..." is the anchor that a ".." never removes
	const std::size_t anchor = rooted ? 0 : 1;
	std::vector<std::string> kept;
	kept.reserve(comps.size());
	for (std::size_t i = 0; i < comps.size(); ++i) {
		const std::string & c = comps[i];
		if (i >= anchor && c == ".")
			continue;
		if (i >= anchor && c == "..") {
			if (kept.size() > anchor)
				kept.pop_back();
			continue;
		}
		kept.push_back(c);
	}
	std::string result;
	if (rooted) {
		for (const std::string & c : kept)
			result += "/" + c;
		if (result.empty())
			result = "/";
	}
	else {
		for (std::size_t i = 0; i < kept.size(); ++i) {
			if (i > 0)
				result += '/';
			result += kept[i];
		}
	}
	text.swap(result);
}

/*! Sends an error message with level 1 (errors always pass the filters). */
static void reportError(const std::string & msg, const char * funcId) {
	message(msg, MSG_ERROR, funcId, 1);
}


// *** Construction and text ***

Path::Path(const std::string & path) {
	set(path);
}

Path::Path(const char * path) {
	set(path == nullptr ? std::string() : std::string(path));
}

Path & Path::operator=(const std::string & path) {
	set(path);
	return *this;
}

Path & Path::operator=(const char * path) {
	set(path == nullptr ? std::string() : std::string(path));
	return *this;
}

void Path::set(const std::string & path) {
	std::string text(path);
	trimInPlace(text, TRIM_CHARACTERS);
	for (char & c : text)
		if (c == '\\')
			c = '/';
	// only one trailing separator goes: "a//" becomes "a/"
	if (text.size() >= 2 && text.back() == '/')
		text.pop_back();
	resolveParentReferences(text);
	if (text.size() >= 3 && text[0] == '.' && text[1] == '/')
		text.erase(0, 2);
	// drive letter: in UTF-8 a second byte ':' means a single-byte first character
	if (text.size() >= 2 && text[1] == ':') {
		unsigned char c = static_cast<unsigned char>(text[0]);
		if (c < 0x80)
			text[0] = static_cast<char>(std::toupper(c));
	}
	m_path.swap(text);
}

std::wstring Path::wstr() const {
	return UTF8ToWstring(m_path);
}

std::wstring Path::windowsWideString() const {
	std::wstring w = UTF8ToWstring(m_path);
	for (wchar_t & c : w)
		if (c == L'/')
			c = L'\\';
	return w;
}

bool Path::isAbsolute() const {
	return textIsAbsolute(m_path);
}


// *** Joining ***

void Path::addPath(const Path & part) {
	const std::string & p = part.m_path;
	if (p.empty() || p == "." || p == "/")
		return;
	const bool endsWithSep = !m_path.empty() && m_path.back() == '/';
	if (p[0] == '/') {
		// no doubled separator at the seam (the path may be "/")
		if (endsWithSep)
			m_path.append(p, 1, std::string::npos);
		else
			m_path += p;
	}
	else {
		if (!endsWithSep)
			m_path += '/';
		m_path += p;
	}
	if (m_path.size() >= 2 && m_path[0] == '.' && m_path[1] == '/')
		m_path.erase(0, 2);
}

Path & Path::operator/=(const std::string & part) {
	addPath(Path(part));
	return *this;
}

Path & Path::operator/=(const char * part) {
	addPath(Path(part));
	return *this;
}

Path & Path::operator/=(const Path & part) {
	addPath(part);
	return *this;
}

Path Path::operator+(const std::string & text) const {
	return Path(m_path + trimmedCopy(text, TRIM_CHARACTERS));
}

Path Path::operator+(const char * text) const {
	return operator+(text == nullptr ? std::string() : std::string(text));
}

void Path::addExtension(const std::string & extension) {
	std::string ext = trimmedCopy(extension, TRIM_CHARACTERS);
	if (ext.empty() || ext == ".")
		return;
	if (ext[0] != '.')
		m_path += '.';
	m_path += ext;
}

Path operator/(const Path & lhs, const std::string & rhs) {
	Path p(lhs);
	p.addPath(Path(rhs));
	return p;
}

Path operator/(const Path & lhs, const char * rhs) {
	return lhs / std::string(rhs == nullptr ? "" : rhs);
}

Path operator/(const Path & lhs, const Path & rhs) {
	Path p(lhs);
	p.addPath(rhs);
	return p;
}

Path joinPath(const std::string & text, const Path & path) {
	Path p(text);
	p.addPath(path);
	return p;
}

std::ostream & operator<<(std::ostream & out, const Path & p) {
	return out << p.str();
}


// *** Parts of a path ***

Path Path::filename() const {
	if (m_path.empty())
		throw Exception(FormatText(MSG_INVALID_PATH).arg(m_path), "[Path::filename]");
	if (m_path.size() == 1)
		return (m_path == "." || m_path == "/") ? Path() : *this;
	if (m_path.size() == 2) {
		if (m_path[1] == ':' || m_path == "./")
			return Path();
		// "/a" names the file "a"
		if (m_path[0] == '/')
			return Path(m_path.substr(1));
		return *this;
	}
	std::size_t pos = m_path.rfind('/');
	if (pos == std::string::npos)
		return *this;
	return Path(m_path.substr(pos + 1));
}

Path Path::parentPath() const {
	if (m_path.empty())
		throw Exception(FormatText(MSG_INVALID_PATH).arg(m_path), "[Path::parentPath]");
	if (m_path.size() == 2 && m_path.find(':') != std::string::npos)
		throw Exception(MSG_NO_PARENT, "[Path::parentPath]");
	std::size_t pos = m_path.rfind('/');
	if (pos == std::string::npos)
		return Path(".");
	return Path(m_path.substr(0, pos));
}

std::string Path::extension() const {
	if (m_path.empty())
		return std::string();
	std::string fname = filename().m_path;
	std::size_t pos = fname.rfind('.');
	if (pos == std::string::npos)
		return std::string();
	return fname.substr(pos + 1);
}

Path Path::withoutExtension() const {
	if (m_path.empty())
		return *this;
	std::string fname = filename().m_path;
	if (fname.find('.') == std::string::npos)
		return *this;
	return Path(m_path.substr(0, m_path.rfind('.')));
}

std::string Path::drive() const {
	if (m_path.size() >= 2 && m_path[1] == ':')
		return m_path.substr(0, 2);
	return std::string();
}

unsigned int Path::idFromFilename() const {
	std::string text = withoutExtension().m_path;
	std::size_t pos = text.rfind('_');
	if (pos == std::string::npos)
		return 0;
	std::string number = text.substr(pos + 1);
	// stream extraction of unsigned values wraps a '-' around; such a text has no id
	std::size_t first = number.find_first_not_of(" \t\r\n\v\f");
	if (first == std::string::npos || number[first] == '-')
		return 0;
	std::istringstream strm(number);
	strm.imbue(std::locale::classic());
	unsigned int id = 0;
	if (!(strm >> id))
		return 0;
	return id;
}

bool Path::splitColumnIndex(Path & filePath, unsigned int & column) const {
	std::string ext = extension();
	std::size_t pos = ext.find('?');
	if (pos == std::string::npos) {
		filePath = *this;
		return false;
	}
	try {
		unsigned int col = string2val<unsigned int>(ext.substr(pos + 1));
		Path p(withoutExtension().m_path + "." + ext.substr(0, pos));
		filePath = p;
		column = col;
		return true;
	}
	catch (...) {
		filePath = *this;
		return false;
	}
}

bool Path::hasPlaceholder() const {
	return textHasPlaceholder(m_path);
}

std::pair<char, char> Path::placeholderBrackets() const {
	if (m_path.find("$(") != std::string::npos && m_path.find(')') != std::string::npos)
		return std::make_pair('(', ')');
	if (m_path.find('{') != std::string::npos && m_path.find('}') != std::string::npos)
		return std::make_pair('{', '}');
	return std::make_pair('\0', '\0');
}

std::string Path::placeholderName() const {
	std::pair<char, char> brackets = placeholderBrackets();
	if (brackets.first == '\0')
		return std::string();
	std::size_t open = m_path.find(brackets.first);
	if (open == std::string::npos)
		return std::string();
	std::size_t close = m_path.find(brackets.second, open + 1);
	if (close == std::string::npos)
		return std::string();
	return m_path.substr(open + 1, close - open - 1);
}

bool Path::extractPlaceholder(std::string & name, Path & rest) const {
	std::size_t open = m_path.find('{');
	std::size_t close = open == std::string::npos ? std::string::npos : m_path.find('}', open + 1);
	if (close == std::string::npos) {
		name.clear();
		rest = *this;
		return false;
	}
	name = m_path.substr(open + 1, close - open - 1);
	// the rest starts behind the closing brace and its separator
	if (close + 2 <= m_path.size())
		rest = Path(m_path.substr(close + 2));
	else
		rest = Path();
	return !name.empty();
}

bool Path::insertPlaceholder(const std::string & name, const Path & directory) {
	const std::string & dir = directory.m_path;
	if (dir.empty() || m_path.compare(0, dir.size(), dir) != 0)
		return false;
	const std::string placeholder = "${" + name + "}";
	if (m_path.size() == dir.size()) {
		// the path is the directory itself
		setRaw(placeholder);
		return true;
	}
	if (m_path[dir.size()] != '/')
		return false; // "C:/data2" does not lie in "C:/data"
	setRaw(placeholder + m_path.substr(dir.size()));
	return true;
}

std::vector<std::string> Path::components() const {
	std::vector<std::string> comps = splitComponents(m_path);
	if (!m_path.empty() && m_path[0] == '/')
		comps.insert(comps.begin(), "/");
	return comps;
}

Path Path::subBranch(unsigned int start, unsigned int count) const {
	const char * const FUNC_ID = "[Path::subBranch]";
	if (start == 0 && count == 0)
		return *this;
	if (m_path.empty())
		throw Exception(FormatText(MSG_INVALID_PATH).arg(m_path), FUNC_ID);
	// branches: 1 + the separators that are not the last character
	std::size_t branches = 1;
	for (std::size_t i = 0; i + 1 < m_path.size(); ++i)
		if (m_path[i] == '/')
			++branches;
	if (branches < count)
		throw Exception(MSG_SUBBRANCH_INSUFFICIENT, FUNC_ID);
	if (start > branches - 1)
		throw Exception(MSG_SUBBRANCH_ILLEGAL_START, FUNC_ID);
	if (count == 0)
		count = static_cast<unsigned int>(branches - start);
	if (start + count > branches)
		throw Exception(MSG_SUBBRANCH_TOO_LARGE, FUNC_ID);
	// doubled separators count as branches above but give no component
	std::vector<std::string> comps = components();
	if (start + count > comps.size())
		throw Exception(MSG_SUBBRANCH_TOO_LARGE, FUNC_ID);
	Path result;
	result.setRaw(comps[start]);
	for (unsigned int i = start + 1; i < start + count; ++i) {
		if (comps[i] == ".")
			continue;
		result.addPath(Path(comps[i]));
	}
	return result;
}

bool Path::isPrefixOf(const Path & other) const {
	if (m_path.empty() || other.m_path.empty())
		return false;
	std::vector<std::string> a = components();
	std::vector<std::string> b = other.components();
	std::size_t n = std::min(a.size(), b.size());
	for (std::size_t i = 0; i < n; ++i)
		if (a[i] != b[i])
			return false;
	return true;
}

void Path::collapseParentRefs() {
	resolveParentReferences(m_path);
}


// *** File system ***

Path Path::absolutePath() const {
	if (m_path.empty() || hasPlaceholder())
		return *this;
	Path p(*this);
	p.collapseParentRefs();
	if (p.isAbsolute())
		return p;
	Path cwd = current();
	if (!cwd.isValid())
		return Path(); // joining onto the empty path would fake a root path
	std::string rel = m_path;
	if (rel.size() >= 2 && rel[0] == '.' && rel[1] == '/')
		rel.erase(0, 2);
	Path relPath;
	relPath.setRaw(rel);
	cwd.addPath(relPath);
	cwd.collapseParentRefs();
	return cwd;
}

Path Path::current() {
	std::error_code ec;
	fs::path cwd = fs::current_path(ec);
	if (ec) {
		reportError(MSG_NO_CURRENT_DIR, "[current()]");
		return Path();
	}
	return Path(cwd.string());
}

bool Path::setCurrent(const Path & directory) {
	if (::chdir(directory.m_path.c_str()) == 0)
		return true;
	int err = errno;
	const char * msg = MSG_CHDIR_UNKNOWN;
	if (err == ENOENT || err == ENOTDIR)
		msg = MSG_CHDIR_NOT_FOUND;
	else if (err == EINVAL)
		msg = MSG_CHDIR_INVALID;
	reportError(msg, "[setCurrent()]");
	return false;
}

int Path::entryType() const {
	if (m_path.empty())
		return ET_NO_ENTRY;
	struct stat st;
	if (::stat(m_path.c_str(), &st) != 0)
		return ET_NO_ENTRY;
	return S_ISDIR(st.st_mode) ? ET_DIRECTORY : ET_FILE;
}

bool Path::exists() const {
	return isDrive() || entryType() != ET_NO_ENTRY;
}

bool Path::isFile() const {
	return entryType() == ET_FILE;
}

bool Path::isDirectory() const {
	return isDrive() || entryType() == ET_DIRECTORY;
}

bool Path::isDrive() const {
	// drives exist only on platforms that have them
	return false;
}

std::int64_t Path::fileSize() const {
	if (!isFile())
		return -1;
	struct stat st;
	if (::stat(m_path.c_str(), &st) != 0)
		return 0;
	return static_cast<std::int64_t>(st.st_size);
}

bool Path::makePath() const {
	const char * const FUNC_ID = "[KOR_Path::makePath]";
	if (m_path.empty() || entryType() == ET_FILE)
		return false;
	if (isDrive() || isDirectory())
		return true;
	// a bare drive text "C:" has no parent
	Path parent;
	if (!isDriveText(m_path))
		parent = parentPath();
	if (parent.isValid() && !parent.isDrive() && !parent.isDirectory()) {
		if (!parent.makePath())
			return false;
	}
	if (::mkdir(m_path.c_str(), NEW_DIRECTORY_MODE) != 0) {
		int err = errno;
		// another process may have created it meanwhile
		if (!(err == EEXIST && isDirectory())) {
			reportError(FormatText(MSG_MKDIR_FAILED).arg(systemErrorMessage(err)).str(), FUNC_ID);
			return false;
		}
	}
	return isDrive() || isDirectory();
}

bool Path::move(const Path & target) const {
	const char * const FUNC_ID = "[Path::move]";
	// moving into itself, below itself or onto its own branch is refused
	if (isPrefixOf(target) || !isValid() || !target.isValid())
		return false;
	Path src = absolutePath();
	Path dst = target.absolutePath();
	if (!src.isValid() || !dst.isValid() || src.isPrefixOf(dst))
		return false;
	std::error_code ec;
	fs::path from(src.m_path);
	fs::path to(dst.m_path);
	if (dst.isDirectory())
		to /= from.filename(); // an existing directory receives the entry
	else {
		Path parent = dst.parentPath();
		if (parent.isValid() && !parent.isDirectory())
			parent.makePath();
	}
	fs::rename(from, to, ec);
	if (ec == std::errc::cross_device_link) {
		// other file system: copy, then remove the source
		ec.clear();
		fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
		if (!ec)
			fs::remove_all(from, ec);
	}
	if (ec) {
		reportError(FormatText(MSG_MOVE_FAILED).arg(ec.message()).str(), FUNC_ID);
		return false;
	}
	return true;
}

/*! Copies one file's content (links followed) onto the destination: a new file is
	written directly, an existing one is replaced through replaceFileSafely(), so a
	failed copy leaves it as it was. Copying a file onto itself does nothing.
*/
static void copyFileContent(const fs::path & from, const fs::path & to) {
	std::error_code ec;
	if (fs::exists(to, ec) && fs::equivalent(from, to, ec))
		return;
	std::ifstream in(from, std::ios_base::binary);
	if (!in)
		throw std::system_error(errno, std::generic_category(), from.string());
	const bool isNew = !fs::exists(to, ec);
	replaceFileSafely(Path(to.string()), [&](std::ostream & out) {
		out << in.rdbuf();
		if (in.bad())
			throw std::system_error(EIO, std::generic_category(), from.string());
	});
	// a new copy gets the source's access bits (an executable stays one); a replaced
	// file keeps its own
	if (isNew)
		fs::permissions(to, fs::status(from).permissions(), ec);
}

/*! Copies the content of a directory into another (which exists): files and file links
	as files, directory links recreated as links (not entered), subdirectories recursively.
*/
static void copyTreeContent(const fs::path & from, const fs::path & to) {
	for (const fs::directory_entry & e : fs::directory_iterator(from)) {
		fs::path dst = to / e.path().filename();
		fs::file_status own = e.symlink_status();
		if (fs::is_symlink(own)) {
			std::error_code ec;
			if (fs::is_directory(fs::status(e.path(), ec)) || !fs::exists(e.path(), ec)) {
				// a link into a directory (or nowhere) stays a link with the same target text
				fs::path linkTarget = fs::read_symlink(e.path());
				if (fs::is_symlink(fs::symlink_status(dst, ec)) || fs::exists(dst, ec))
					fs::remove(dst);
				fs::create_symlink(linkTarget, dst);
				continue;
			}
			copyFileContent(e.path(), dst);
		}
		else if (fs::is_directory(own)) {
			fs::create_directories(dst);
			copyTreeContent(e.path(), dst);
		}
		else if (fs::is_regular_file(own))
			copyFileContent(e.path(), dst);
		// sockets, pipes and devices are not copied
	}
}

bool Path::copy(const Path & target) const {
	const char * const FUNC_ID = "[Path::copy]";
	if (!isValid() || !target.isValid() || !exists())
		return false;
	Path src = absolutePath();
	Path dst = target.absolutePath();
	if (!src.isValid() || !dst.isValid())
		return false;
	if (src.isFile()) {
		// a file copied onto itself (the same file under any name) stays as it is
		std::error_code ec;
		fs::path to(dst.m_path);
		if (dst.isDirectory())
			to /= fs::path(src.m_path).filename();
		if (fs::exists(to, ec) && fs::equivalent(fs::path(src.m_path), to, ec))
			return true;
	}
	if (src.isPrefixOf(dst))
		return false;
	try {
		if (src.isFile()) {
			fs::path to(dst.m_path);
			if (dst.isDirectory())
				to /= fs::path(src.m_path).filename();
			copyFileContent(fs::path(src.m_path), to);
		}
		else {
			if (dst.exists() && !dst.isDirectory())
				return false;
			fs::create_directories(fs::path(dst.m_path));
			copyTreeContent(fs::path(src.m_path), fs::path(dst.m_path));
		}
	}
	catch (Exception & ex) {
		reportError(FormatText(MSG_COPY_FAILED).arg(m_path).arg(ex.what()).str(), FUNC_ID);
		return false;
	}
	catch (std::exception & ex) {
		reportError(FormatText(MSG_COPY_FAILED).arg(m_path).arg(ex.what()).str(), FUNC_ID);
		return false;
	}
	return true;
}

/*! The home directories of the user: $HOME and the password database's entry. */
static std::vector<Path> homeDirectories() {
	std::vector<Path> homes;
	if (const char * h = std::getenv("HOME"))
		if (*h != '\0')
			homes.push_back(Path(h));
	if (const struct passwd * pw = ::getpwuid(::getuid()))
		if (pw->pw_dir != nullptr && *pw->pw_dir != '\0')
			homes.push_back(Path(pw->pw_dir));
	std::vector<Path> all;
	for (const Path & h : homes) {
		all.push_back(h.absolutePath());
		std::error_code ec;
		fs::path canon = fs::weakly_canonical(fs::path(h.str()), ec);
		if (!ec)
			all.push_back(Path(canon.string()));
	}
	return all;
}

/*! Why a removal of the absolute path must be refused, empty when it may go ahead. */
static std::string protectedReason(const Path & p, const std::vector<Path> & homes) {
	// "/" counts as a component: "/tmp" has two, "/tmp/x" three
	std::vector<std::string> comps;
	std::stringstream strm(p.str());
	std::string c;
	while (std::getline(strm, c, '/'))
		if (!c.empty())
			comps.push_back(c);
	if (comps.size() < 2)
		return FormatText(ERR_REMOVE_TOO_SHORT).arg(p.str()).str();
	for (const Path & h : homes) {
		std::string hs = h.str();
		const std::string & ps = p.str();
		if (ps == hs || (hs.size() > ps.size() && hs.compare(0, ps.size(), ps) == 0 && hs[ps.size()] == '/'))
			return FormatText(ERR_REMOVE_HOME).arg(hs).str();
	}
	return std::string();
}

std::string Path::removalRefusedReason() const {
	if (!isValid())
		return ERR_EMPTY_PATH;
	Path abs = absolutePath();
	if (!abs.isValid() || !abs.isAbsolute())
		return ERR_NO_ABSOLUTE;
	// a trailing ".." ("/tmp/..") is left by the normalisation: resolve every one here
	std::string lexical = fs::path(abs.str()).lexically_normal().string();
	abs = Path(lexical.empty() ? std::string("/") : lexical);
	std::vector<Path> homes = homeDirectories();
	std::string reason = protectedReason(abs, homes);
	if (!reason.empty())
		return reason;
	// the entry actually removed: the canonical parent with the own name (a link
	// is removed itself, so its target does not matter)
	fs::path a(abs.str());
	std::error_code ec;
	fs::path parent = fs::weakly_canonical(a.parent_path(), ec);
	if (ec)
		return ec.message();
	Path canon((parent / a.filename()).string());
	return protectedReason(canon, homes);
}

bool Path::remove(bool quiet) const {
	const char * const FUNC_ID = "[Path::remove]";
	std::error_code ec;
	// a link counts as existing, also when it points nowhere: it is removed itself
	bool isLink = isValid() && fs::is_symlink(fs::symlink_status(fs::path(m_path), ec));
	if (!isLink && !exists()) {
		if (!quiet)
			reportError(FormatText(MSG_REMOVE_MISSING).arg(m_path).str(), FUNC_ID);
		return false;
	}
	std::string refused = removalRefusedReason();
	if (!refused.empty()) {
		// reported also when quiet: a refused removal is never an expected outcome
		reportError(FormatText(MSG_REMOVE_REFUSED).arg(m_path).arg(refused).str(), FUNC_ID);
		return false;
	}
	// a directory that holds the current directory cannot be removed from inside
	Path abs = absolutePath();
	Path cwd = current();
	if (!isLink && abs.isValid() && cwd.isValid()) {
		std::vector<std::string> a = abs.components();
		std::vector<std::string> c = cwd.components();
		if (a.size() <= c.size() && abs.isPrefixOf(cwd)) {
			try {
				Path parent = abs.parentPath();
				if (!parent.isValid())
					parent = Path("/"); // the parent of "/a"
				setCurrent(parent);
			}
			catch (Exception &) {
				// no parent: nothing to step out to
			}
		}
	}
	try {
		if (isLink)
			fs::remove(fs::path(m_path), ec);
		else
			fs::remove_all(fs::path(m_path), ec); // does not follow links inside the tree
	}
	catch (std::exception & ex) {
		if (!quiet)
			reportError(FormatText(MSG_REMOVE_FAILED).arg(m_path).arg(ex.what()).str(), FUNC_ID);
		return false;
	}
	if (ec) {
		if (!quiet)
			reportError(FormatText(MSG_REMOVE_FAILED).arg(m_path).arg(ec.message()).str(), FUNC_ID);
		return false;
	}
	return true;
}

bool Path::canCreateRelativePath(const Path & other, std::string & errText) const {
	if (!isValid()) {
		errText = ERR_EMPTY_PATH;
		return false;
	}
	if (!other.isValid()) {
		errText = ERR_EMPTY_OTHER;
		return false;
	}
	Path a = absolutePath();
	Path b = other.absolutePath();
	if (!a.isValid() || !b.isValid()) {
		errText = ERR_NO_ABSOLUTE;
		return false;
	}
	if (a.m_path == b.m_path)
		return true;
	if (a.drive() != b.drive()) {
		errText = ERR_DIFFERENT_DRIVES;
		return false;
	}
	return true;
}

Path Path::relativePath(const Path & baseDirectory) const {
	std::string errText;
	// an unchanged path would pass for a relative one and name a file that does not exist
	// once it is glued to a placeholder directory
	if (!canCreateRelativePath(baseDirectory, errText))
		throw Exception(FormatText(MSG_RELATIVE_FAILED).arg(errText), "[Path::relativePath]");
	Path a = absolutePath();
	Path b = baseDirectory.absolutePath();
	if (a.m_path == b.m_path)
		return *this;
	std::vector<std::string> ca = a.components();
	std::vector<std::string> cb = b.components();
	std::size_t n = 0;
	while (n < ca.size() && n < cb.size() && ca[n] == cb[n])
		++n;
	Path r;
	for (std::size_t i = n; i < cb.size(); ++i)
		r.addPath(Path(".."));
	if (n < ca.size())
		r.addPath(a.subBranch(static_cast<unsigned int>(n), 0));
	std::string text = r.m_path;
	if (!text.empty() && text[0] == '/')
		text.erase(0, 1);
	// same components written differently: the base directory itself
	if (text.empty())
		text = ".";
	Path result;
	result.setRaw(text);
	return result;
}


// *** Placeholders ***

/*! Name of a component that is a placeholder "$" + open + name + close, or nullptr
	when the component is no placeholder of the map.
*/
static const Path * lookupPlaceholder(const std::string & comp, char open, char close,
									  const std::map<std::string, Path> & placeholders, std::string & name)
{
	if (comp.size() < 3 || comp[0] != '$' || comp[1] != open || comp.back() != close)
		return nullptr;
	name = comp.substr(2, comp.size() - 3);
	std::map<std::string, Path>::const_iterator it = placeholders.find(name);
	if (it == placeholders.end())
		return nullptr;
	return &it->second;
}

/*! Depth-first search for a placeholder that refers to itself; fills the chain
	("${A} -> ${B} -> ${A}") and returns true when one is reachable from the name.
*/
static bool findPlaceholderCycle(const std::string & name, char open, char close,
								 const std::map<std::string, Path> & placeholders,
								 std::vector<std::string> & stack, std::set<std::string> & done,
								 std::string & cycleName, std::string & chain)
{
	for (std::size_t i = 0; i < stack.size(); ++i) {
		if (stack[i] == name) {
			cycleName = name;
			for (std::size_t j = i; j < stack.size(); ++j)
				chain += std::string("$") + open + stack[j] + close + " -> ";
			chain += std::string("$") + open + name + close;
			return true;
		}
	}
	if (done.count(name) != 0)
		return false;
	stack.push_back(name);
	const Path & target = placeholders.at(name);
	for (const std::string & comp : splitComponents(target.str())) {
		std::string next;
		if (lookupPlaceholder(comp, open, close, placeholders, next) != nullptr &&
			findPlaceholderCycle(next, open, close, placeholders, stack, done, cycleName, chain))
			return true;
	}
	stack.pop_back();
	done.insert(name);
	return false;
}

Path Path::withReplacedPlaceholders(const std::map<std::string, Path> & placeholders) const {
	const char * const FUNC_ID = "[Path::withReplacedPlaceholders]";
	Path result(*this);
	std::pair<char, char> brackets = placeholderBrackets();
	if (brackets.first == '\0')
		return result;
	const char open = brackets.first;
	const char close = brackets.second;

	// Placeholders come from project files: one that refers to itself would make the
	// passes below repeat without end, so such a chain is refused first.
	{
		std::vector<std::string> stack;
		std::set<std::string> done;
		for (const std::string & comp : splitComponents(m_path)) {
			std::string name, cycleName, chain;
			if (lookupPlaceholder(comp, open, close, placeholders, name) != nullptr &&
				findPlaceholderCycle(name, open, close, placeholders, stack, done, cycleName, chain))
			{
				throw Exception(FormatText(MSG_CYCLIC_PLACEHOLDER)
								.arg(std::string("$") + open + cycleName + close).arg(chain), FUNC_ID);
			}
		}
	}

	bool leadingSlash = false;
	// without cycles every pass resolves one more level of nesting, so there are at
	// most as many replacing passes as placeholders; the limit is a safety net
	const std::size_t maxPasses = placeholders.size() + 1;
	for (std::size_t pass = 0; ; ++pass) {
		if (!result.m_path.empty() && result.m_path[0] == '/')
			leadingSlash = true;
		std::vector<std::string> comps = splitComponents(result.m_path);
		Path res;
		bool replaced = false;
		std::string lastReplaced;
		for (const std::string & comp : comps) {
			std::string name;
			const Path * dir = lookupPlaceholder(comp, open, close, placeholders, name);
			if (dir != nullptr) {
				replaced = true;
				lastReplaced = comp;
				if (!dir->isValid())
					throw Exception(FormatText(MSG_PLACEHOLDER_EMPTY).arg(name), FUNC_ID);
				if (dir->isAbsolute()) {
					if (!res.isValid())
						res = *dir;
					else
						throw Exception(FormatText(MSG_ABSOLUTE_PLACEHOLDER)
										.arg(*dir).arg(comp).arg(res), FUNC_ID);
				}
				else {
					if (res.isValid())
						res.addPath(*dir);
					else if (leadingSlash)
						res = Path("/" + dir->m_path);
					else
						res = *dir;
				}
			}
			else {
				if (!res.isValid()) {
					if (isDriveText(comp) || !leadingSlash)
						res = Path(comp);
					else if (comp != ".")
						res = Path("/" + comp);
				}
				else {
					Path c(comp);
					if (c.m_path != "/" && c.m_path != ".")
						res.addPath(c);
				}
			}
		}
		result = res;
		if (!replaced)
			break;
		if (pass >= maxPasses)
			throw Exception(FormatText(MSG_CYCLIC_PLACEHOLDER).arg(lastReplaced).arg(result.m_path), FUNC_ID);
	}

	const std::string start = std::string("$") + open;
	std::size_t pos = result.m_path.find(start);
	if (pos != std::string::npos) {
		std::size_t end = result.m_path.find(close, pos);
		std::string unknown = end == std::string::npos ? result.m_path.substr(pos)
													   : result.m_path.substr(pos, end - pos + 1);
		std::string known;
		for (std::map<std::string, Path>::const_iterator it = placeholders.begin(); it != placeholders.end(); ++it) {
			if (it != placeholders.begin())
				known += '\n';
			known += start + it->first + close + " = " + it->second.absolutePath().m_path;
		}
		throw Exception(FormatText(MSG_UNKNOWN_PLACEHOLDER).arg(unknown).arg(known), FUNC_ID);
	}
	return result;
}


// *** Formatted texts ***

FormatText & FormatText::arg(const Path & p, int fieldWidth, bool alignLeft) {
	return arg(p.str(), fieldWidth, alignLeft);
}

} // namespace KOR
