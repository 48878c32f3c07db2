/*	Small helpers shared by the unit tests of every library:
	- expectKORException(): runs a callable and checks the KOR::Exception it throws
	  (outermost message and function id); returns it for checks of the inner entries;
	- catchKORException(): runs a callable and returns the KOR::Exception it throws, unchecked;
	- stackText(), stackHas(), stackTexts(): the messages of an exception's stack, for checks of inner entries;
	- expectStackTexts(): checks the whole stack of messages, empty expected entries matching any message;
	- expectStdException(): runs a callable that must throw a standard exception (no KOR::Exception);
	- CapturingMessageHandler: installs itself as message handler and records every message;
	- StdoutCapture: collects what is written to standard output meanwhile;
	- TempDir: a fresh directory below the system's temporary directory, removed at the end;
	- resultFileRows(): time and values of the data lines of an ASCII result file.
*/
#ifndef VallornTestSupportH
#define VallornTestSupportH

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

namespace VallornTest {

/*! Runs f and checks that it throws KOR::Exception whose outermost entry has the given
	message and function id. An empty funcId skips the function id check.
	Returns the caught exception, so that a test can check the inner entries of its message
	stack as well; when f throws nothing (already a failure), an exception with the single
	entry "no exception" is returned.
*/
template <typename F>
KOR::Exception expectKORException(F f, const std::string & msg, const std::string & funcId) {
	try {
		f();
		ADD_FAILURE() << "no exception, expected: " << msg;
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), msg);
		if (!funcId.empty()) {
			EXPECT_FALSE(ex.messageStack().empty());
			if (!ex.messageStack().empty()) {
				EXPECT_EQ(ex.messageStack().back().m_where, funcId);
			}
		}
		return ex;
	}
	return KOR::Exception("no exception", "");
}


/*! Runs f and returns the KOR::Exception it throws, for tests that check inner entries
	of the message stack only. Throwing nothing or another exception type is a test failure
	(an exception with empty message and function id is returned then).
*/
template <typename F>
KOR::Exception catchKORException(F f) {
	try {
		f();
	}
	catch (KOR::Exception & ex) {
		return ex;
	}
	catch (std::exception & ex) {
		ADD_FAILURE() << "expected KOR::Exception, got std::exception: " << ex.what();
		return KOR::Exception("", "");
	}
	ADD_FAILURE() << "expected KOR::Exception, nothing was thrown";
	return KOR::Exception("", "");
}


/*! The messages of an exception's stack, innermost first, joined by " | " (for failure output). */
inline std::string stackText(const KOR::Exception & ex) {
	std::string s;
	for (const KOR::Exception::MsgInfo & m : ex.messageStack()) {
		if (!s.empty())
			s += " | ";
		s += m.m_what;
	}
	return s;
}


/*! True when one message of the exception's stack equals the text exactly. */
inline bool stackHas(const KOR::Exception & ex, const std::string & text) {
	for (const KOR::Exception::MsgInfo & m : ex.messageStack())
		if (m.m_what == text)
			return true;
	return false;
}


/*! The messages of an exception's stack, innermost first (for comparing whole stacks). */
inline std::vector<std::string> stackTexts(const KOR::Exception & ex) {
	std::vector<std::string> texts;
	for (const KOR::Exception::MsgInfo & m : ex.messageStack())
		texts.push_back(m.m_what);
	return texts;
}


/*! Checks the messages of an exception's stack, innermost first, against expected; an empty
	expected entry matches any message. Returns false (a failure is recorded) when the number of
	messages differs, so that a caller can stop with ASSERT_TRUE(expectStackTexts(...)).
*/
inline bool expectStackTexts(const KOR::Exception & ex, const std::vector<std::string> & expected) {
	const std::vector<std::string> texts = stackTexts(ex);
	EXPECT_EQ(texts.size(), expected.size()) << ex.msgStack();
	if (texts.size() != expected.size())
		return false;
	for (std::size_t i = 0; i < texts.size(); ++i) {
		if (!expected[i].empty()) {
			EXPECT_EQ(texts[i], expected[i]) << "stack entry " << i;
		}
	}
	return true;
}


/*! Runs f, which must throw a standard exception that is no KOR::Exception, and returns its
	what() text. A KOR::Exception or no exception is a test failure (the empty text is returned then).
*/
template <typename F>
std::string expectStdException(F f) {
	try {
		f();
	}
	catch (KOR::Exception & ex) {
		ADD_FAILURE() << "expected a standard exception, got KOR::Exception: " << ex.msgStack();
		return std::string();
	}
	catch (std::exception & ex) {
		return ex.what();
	}
	ADD_FAILURE() << "expected a standard exception, nothing was thrown";
	return std::string();
}


/*! Installs itself as the process-wide message handler while alive and records every message. */
class CapturingMessageHandler : public KOR::MessageHandler {
public:
	struct Entry {
		std::string			text;
		KOR::msg_type_t		type;
		std::string			id;
		int					level;
	};
	CapturingMessageHandler() { KOR::MessageHandlerStore::instance().setMessageHandler(this); }
	~CapturingMessageHandler() override { KOR::MessageHandlerStore::instance().setDefaultMessageHandler(); }
	void msg(const std::string & m, KOR::msg_type_t t, const char * id, int level) override {
		entries.push_back(Entry{m, t, id == nullptr ? "" : id, level});
	}
	/*! Number of recorded messages of a type. */
	std::size_t count(KOR::msg_type_t t) const {
		std::size_t n = 0;
		for (const Entry & e : entries)
			if (e.type == t)
				++n;
		return n;
	}
	/*! Number of recorded messages of a type with exactly this text. */
	std::size_t count(KOR::msg_type_t t, const std::string & text) const {
		std::size_t n = 0;
		for (const Entry & e : entries)
			if (e.type == t && e.text == text)
				++n;
		return n;
	}
	/*! Number of recorded messages with exactly this text. */
	std::size_t countText(const std::string & text) const {
		std::size_t n = 0;
		for (const Entry & e : entries)
			if (e.text == text)
				++n;
		return n;
	}
	/*! The recorded messages of a type, in order. */
	std::vector<Entry> ofType(KOR::msg_type_t t) const {
		std::vector<Entry> res;
		for (const Entry & e : entries)
			if (e.type == t)
				res.push_back(e);
		return res;
	}
	/*! The texts of the recorded messages of a type, in order. */
	std::vector<std::string> texts(KOR::msg_type_t t) const {
		std::vector<std::string> res;
		for (const Entry & e : entries)
			if (e.type == t)
				res.push_back(e.text);
		return res;
	}
	/*! The texts of all recorded messages, in order. */
	std::vector<std::string> texts() const {
		std::vector<std::string> t;
		for (const Entry & e : entries)
			t.push_back(e.text);
		return t;
	}
	std::vector<Entry> entries;
};


/*! Redirects standard output (the file descriptor, so C and C++ output alike) into a
	temporary file from construction until finish() or destruction.
*/
class StdoutCapture {
public:
	StdoutCapture() {
		std::fflush(stdout);
		m_file = std::tmpfile();
		if (m_file == nullptr)
			throw std::runtime_error("cannot create temporary file");
		m_saved = ::dup(STDOUT_FILENO);
		::dup2(::fileno(m_file), STDOUT_FILENO);
	}
	~StdoutCapture() { finish(); }
	StdoutCapture(const StdoutCapture &) = delete;
	StdoutCapture & operator=(const StdoutCapture &) = delete;

	/*! Restores standard output and returns everything written meanwhile
		(later calls return the same text).
	*/
	std::string finish() {
		if (m_saved == -1)
			return m_text;
		std::fflush(stdout);
		::dup2(m_saved, STDOUT_FILENO);
		::close(m_saved);
		m_saved = -1;
		std::rewind(m_file);
		char buf[4096];
		std::size_t n;
		while ((n = std::fread(buf, 1, sizeof(buf), m_file)) > 0)
			m_text.append(buf, n);
		std::fclose(m_file);
		m_file = nullptr;
		return m_text;
	}

private:
	std::FILE *	m_file = nullptr;
	int			m_saved = -1;
	std::string	m_text;
};


/*! Time and values of every data line of an ASCII result file (header lines, which hold '=' or
	begin with the file magic, are skipped); empty when the file cannot be read.
*/
inline std::vector<std::vector<double> > resultFileRows(const std::filesystem::path & file) {
	std::ifstream in(file);
	std::string line;
	std::vector<std::vector<double> > rows;
	while (std::getline(in, line)) {
		if (line.empty() || line.find('=') != std::string::npos || line.find("V6O") == 0)
			continue;
		std::istringstream strm(line);
		std::vector<double> row;
		double v;
		while (strm >> v)
			row.push_back(v);
		if (!row.empty())
			rows.push_back(row);
	}
	return rows;
}


/*! A fresh, uniquely named directory below the system's temporary directory
	(symbolic links resolved), removed with its content on destruction.
*/
class TempDir {
public:
	explicit TempDir(const std::string & prefix = "vallorn_test") {
		std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
		if (mkdtemp(&tmpl[0]) == nullptr)
			throw std::runtime_error("cannot create temporary directory");
		m_path = std::filesystem::canonical(tmpl);
	}
	~TempDir() {
		std::error_code ec;
		std::filesystem::remove_all(m_path, ec);
	}
	TempDir(const TempDir &) = delete;
	TempDir & operator=(const TempDir &) = delete;

	/*! Full path (UTF-8) of an entry inside the directory. */
	std::string path(const std::string & name) const { return (m_path / name).string(); }
	/*! Writes a file (bytes as given) and returns its full path. */
	std::string writeFile(const std::string & name, const std::string & content) const {
		const std::string fname = path(name);
		std::ofstream(fname, std::ios::binary) << content;
		return fname;
	}
	/*! Reads a whole file as bytes (empty when it cannot be opened). */
	static std::string readFile(const std::filesystem::path & fname) {
		std::ifstream in(fname, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

	std::filesystem::path m_path;
};


/*! Largest absolute deviation |y[i] - model.exact(i, t)| of the n values y from a model
	problem's known solution (any type with a member double exact(unsigned int, double)).
*/
template <typename Model>
double maxErrorFromExact(const Model & model, const double * y, unsigned int n, double t) {
	double err = 0;
	for (unsigned int i=0; i<n; ++i)
		err = std::max(err, std::fabs(y[i] - model.exact(i, t)));
	return err;
}

} // namespace VallornTest

#endif // VallornTestSupportH
