/*	File-system paths with directory placeholders.

	KOR::Path is the one representation of a file-system path in the package: a
	UTF-8 text with '/' as the only separator, normalised whenever a text is
	assigned, so that paths from project files, command lines and the user compare
	and join predictably. Project files refer to material and climate files through
	directory placeholders such as "${Project Directory}/materials/brick.m6"; the
	placeholders are resolved with withReplacedPlaceholders().

	Drive letters ("C:/data") are parsed and normalised like on the platform that
	wrote the project, but this platform has no drives: isDrive() is always false and
	a path such as "C:/x" is handed to the file system as it is (a relative name).
	File-system calls take the UTF-8 text directly; wstr() exists for callers that
	need a wide text.
*/
#ifndef KOR_PathH
#define KOR_PathH

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace KOR {

/*! A normalised UTF-8 file-system path.

	Invariants after every assignment of a text (see set()): no leading or trailing
	blank, tab or carriage return; no backslash; no trailing '/' unless the path is
	"/"; an absolute path without placeholder holds no "/../"; a path of three or
	more characters does not start with "./"; a drive letter is upper case.

	A path is absolute when its first character is '/' or its second is ':'.
	A placeholder is a whole path component "${Name}" or "$(Name)"; one path uses one
	bracket style, see placeholderBrackets().

	Paths are plain values: copy them freely, use them on any thread.
*/
class Path {
public:
	/*! Entry kinds returned by entryType(). */
	enum EntryType {
		ET_DIRECTORY	= 0,	///< An existing directory.
		ET_FILE			= 1,	///< An existing entry that is not a directory.
		ET_NO_ENTRY		= 2		///< Nothing there (or not visible to this process).
	};

	/*! An empty (invalid) path. */
	Path() = default;
	/*! Path from a UTF-8 text, normalised (see set()). */
	Path(const std::string & path);
	/*! Path from a UTF-8 C text, normalised; nullptr gives the empty path. */
	Path(const char * path);

	/*! Normalises and stores the text. */
	Path & operator=(const std::string & path);
	/*! Normalises and stores the C text (nullptr: empty path). */
	Path & operator=(const char * path);

	/*! Normalises and stores a text: trims blanks, tabs and carriage returns, turns
		backslashes into '/', removes one trailing '/', resolves parent references of
		absolute paths without placeholder, removes a leading "./" and upper-cases a
		drive letter. A ".." that would climb above the root or the drive is dropped,
		so "/../a" gives "/a" and "C:/a/../../b" gives "C:/b".
	*/
	void set(const std::string & path);

	/*! Copy of the path text (UTF-8). */
	std::string str() const { return m_path; }
	/*! The path text as wide text, '/' kept. */
	std::wstring wstr() const;
	/*! The path text with every '/' turned into a backslash, as wide text. */
	std::wstring windowsWideString() const;
	/*! True when the text is not empty (nothing is checked on the file system). */
	bool isValid() const { return !m_path.empty(); }
	/*! True when the text begins with '/' or has ':' as second character. */
	bool isAbsolute() const;

	// *** Joining ***

	/*! Appends a (normalised) part with one separator. A part that is empty, "." or
		"/" changes nothing. Joining onto the empty path gives '/' followed by the part;
		a result that begins with "./" loses these two characters.
	*/
	void addPath(const Path & part);
	/*! Normalises the text and appends it through addPath(). */
	Path & operator/=(const std::string & part);
	/*! Same as operator/=(const std::string &). */
	Path & operator/=(const char * part);
	/*! Appends the part through addPath(). */
	Path & operator/=(const Path & part);
	/*! New path: the path text directly followed by the trimmed text (no separator),
		normalised. Used for companion files such as "file.bak".
	*/
	Path operator+(const std::string & text) const;
	/*! Same as operator+(const std::string &). */
	Path operator+(const char * text) const;
	/*! Appends '.' and the trimmed extension to the text in place, without
		normalisation. An empty extension or "." adds nothing; a leading '.' of the
		extension is not doubled.
	*/
	void addExtension(const std::string & extension);

	// *** Parts of a path ***

	/*! Path of the last component ("a/b.txt" gives "b.txt"; "/" and "C:" give the
		empty path). Throws "Invalid path: '%1'" for the empty path.
	*/
	Path filename() const;
	/*! Path without the last component: "/a" gives the empty path, "C:/a" gives "C:",
		a path without '/' gives ".". Throws "Invalid path: '%1'" for the empty path and
		"No parent possible." for a bare drive "C:".
	*/
	Path parentPath() const;
	/*! Text of the file name after its last '.', empty when there is none (also for the
		empty path). ".profile" gives "profile".
	*/
	std::string extension() const;
	/*! The path without the extension of its file name and its '.', unchanged when
		the file name has no '.' ("dir.d/file" stays).
	*/
	Path withoutExtension() const;
	/*! "X:" for a path with drive letter, else the empty text. */
	std::string drive() const;
	/*! Unsigned number after the last '_' of the path text without extension
		("mat_17.m6" gives 17), 0 when there is none or it cannot be read.
	*/
	unsigned int idFromFilename() const;
	/*! Splits a column reference "file.ext?N" into the file path and the column N.
		\param filePath Set to "file.ext", or to this path when the result is false.
		\param column Set to N on success, unchanged otherwise.
		\return true when the path held a readable column reference. Never throws.
	*/
	bool splitColumnIndex(Path & filePath, unsigned int & column) const;
	/*! True when the text holds "{" and "}", or "$(" and ")". */
	bool hasPlaceholder() const;
	/*! Bracket characters of the path's placeholder style: '(' and ')' when the text
		holds "$(" and ")", else '{' and '}' when it holds "{" and "}", else two zero
		characters.
	*/
	std::pair<char, char> placeholderBrackets() const;
	/*! Text between the first opening placeholder bracket and the first closing one
		after it; empty when there is no such pair.
	*/
	std::string placeholderName() const;
	/*! Splits a path that begins with a curly-bracket placeholder.
		\param name Text between the first '{' and the first '}' after it (emptied when
			there is no such pair).
		\param rest Path of the text behind the closing brace and its separator (the
			whole path when there is no placeholder).
		\return true when a non-empty name was found.
	*/
	bool extractPlaceholder(std::string & name, Path & rest) const;
	/*! Replaces the leading directory by "${name}".
		\return true when the text began with the directory's text followed by '/' (or
			equalled it) and now begins with the placeholder; false leaves the path
			unchanged.
	*/
	bool insertPlaceholder(const std::string & name, const Path & directory);
	/*! The path made of count components from component start on (count 0: all to
		the end); components are the texts between '/', "/" being the first component
		of a path that begins with '/'. Start 0 with count 0 returns the path.
		Throws "Invalid path: '%1'", "Insufficient branches for given count.",
		"Illegal index for branch start.", "Start index or count too large."
		("[Path::subBranch]").
	*/
	Path subBranch(unsigned int start, unsigned int count) const;
	/*! True when the components of both paths agree position by position as far as
		both reach (one path lies on the other's branch, or both are equal).
		The empty path is prefix of nothing.
	*/
	bool isPrefixOf(const Path & other) const;
	/*! Resolves parent references in place, as set() does: only an absolute path
		without placeholder that holds "/../" is changed.
	*/
	void collapseParentRefs();
	/*! Same as collapseParentRefs(). */
	void removeRelativeParts() { collapseParentRefs(); }

	// *** File system ***

	/*! Absolute form: the empty path and paths with placeholder stay unchanged; an
		absolute path has its parent references resolved; a relative path is joined to
		the current directory and resolved. Empty when the current directory cannot be
		determined.
	*/
	Path absolutePath() const;
	/*! Current working directory, or the empty path after an error message
		("[current()]").
	*/
	static Path current();
	/*! Changes the process's current directory; false after an error message
		("[setCurrent()]").
	*/
	static bool setCurrent(const Path & directory);
	/*! Kind of the entry the path names (symbolic links followed); see EntryType. */
	int entryType() const;
	/*! True for a drive or an existing entry. */
	bool exists() const;
	/*! True for an existing entry that is not a directory. */
	bool isFile() const;
	/*! True for a drive or an existing directory. */
	bool isDirectory() const;
	/*! True when the path is a drive "X:" of an available drive; this platform has no
		drives, so always false.
	*/
	bool isDrive() const;
	/*! Size of the file in bytes; -1 when the path names no file, 0 when the size
		cannot be had.
	*/
	std::int64_t fileSize() const;
	/*! Creates the directory and its missing parents.
		\return true when the path is a directory afterwards; false for the empty path,
			a path that names a file, or after an error message ("[KOR_Path::makePath]").
			Parents created before a failure stay.
	*/
	bool makePath() const;
	/*! Moves the file or directory to the target. An existing target directory
		receives the entry under its own name; missing parents of a new target are
		created. Moving a path into itself or onto one of its parents does nothing.
		\return true on success, false (after an error message "[Path::move]" unless
			refused) otherwise.
	*/
	bool move(const Path & target) const;
	/*! Copies a file (to the target file, or into an existing target directory) or
		the content of a directory (into the target directory, created when missing),
		overwriting existing files. The copy is independent of the source: a link to a
		file is copied as the file, a link to a directory (or a dangling link) inside a
		copied tree is recreated as a link with the same target and not entered. An
		existing file is overwritten through replaceFileSafely(), so a failed copy
		leaves it unchanged; a file copied onto itself (the same file under any name)
		is left as it is and counts as success.
		\return true on success; false without message when the source does not exist
			or the target lies on the source's branch; false after an error message
			("[Path::copy]") when the copy fails.
	*/
	bool copy(const Path & target) const;
	/*! Removes the file or the directory tree permanently; a symbolic link (also a
		dangling one) is removed itself, links inside a tree are not followed. When the
		current directory lies in the tree, the path's parent becomes the current
		directory first. Refuses, with an error message also when quiet, every path for
		which removalRefusedReason() gives a reason.
		\param quiet No error message when true (except for a refusal).
		\return true on success.
	*/
	bool remove(bool quiet = false) const;
	/*! Why remove() refuses this path, empty when it may remove it. Both the absolute
		form and the canonical form (the canonical parent with the own name) are
		checked: refused are the root, paths with fewer than two names below "/"
		("/home", "/tmp"), the home directory (\$HOME and the password database's) and
		every directory above it, and paths without an absolute form.
	*/
	std::string removalRefusedReason() const;

	/*! True when a relative path between this path and the other can be built
		(both valid, both have an absolute form, same drive).
		\param errText Set to the reason when the result is false.
	*/
	bool canCreateRelativePath(const Path & other, std::string & errText) const;
	/*! This path relative to the base directory ("C:/p/m/b.m6" relative to "C:/p" is
		"m/b.m6"); equal absolute texts return the path unchanged.
		When no relative path can be built (see canCreateRelativePath()), throws
		KOR::Exception "Cannot create relative paths: %1" ("[Path::relativePath]") with the
		reason: callers fall back to the absolute path, or ask canCreateRelativePath() first.
	*/
	Path relativePath(const Path & baseDirectory) const;

	/*! New path with its placeholders replaced by the directories of the map.
		Components that are placeholders of the path's bracket style are replaced; the
		replacement repeats while a pass replaces something, so a directory may itself
		hold placeholders.
		\param placeholders Map from placeholder name (without '$' and brackets) to
			directory.
		Throws ("[Path::withReplacedPlaceholders]"): "Path for placeholder '%1' is
		empty.", "Cannot add absolute path '%1' (from replacing placeholder '%2') to
		path part '%3'.", "Unknown or undefined path placeholder '%1'. Known
		placeholders are:\n%2", and "Path placeholder '%1' refers to itself (%2)."
		for placeholders that refer to themselves, directly or through others.
	*/
	Path withReplacedPlaceholders(const std::map<std::string, Path> & placeholders) const;

	/*! Text comparison. */
	bool operator==(const Path & other) const { return m_path == other.m_path; }
	/*! Text comparison. */
	bool operator!=(const Path & other) const { return m_path != other.m_path; }
	/*! Byte order of the texts (for ordered containers). */
	bool operator<(const Path & other) const { return m_path < other.m_path; }

private:
	/*! Stores a text as it is (results that must not be normalised again). */
	void setRaw(const std::string & text) { m_path = text; }
	/*! Components of the text ("/" first for a text that begins with '/'). */
	std::vector<std::string> components() const;

	/*! The normalised path (UTF-8). */
	std::string		m_path;
};

/*! New path: the left path with the normalised right text appended (Path::addPath). */
Path operator/(const Path & lhs, const std::string & rhs);
/*! Same as operator/(const Path &, const std::string &). */
Path operator/(const Path & lhs, const char * rhs);
/*! New path: the left path with the right path appended (Path::addPath). */
Path operator/(const Path & lhs, const Path & rhs);
/*! Path from the text with the path appended as one part; puts "${Project Directory}"
	in front of a relative path.
*/
Path joinPath(const std::string & text, const Path & path);

/*! Writes the path text. */
std::ostream & operator<<(std::ostream & out, const Path & p);

} // namespace KOR

#endif // KOR_PathH
