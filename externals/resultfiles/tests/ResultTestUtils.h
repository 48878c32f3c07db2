/*	Helpers shared by the result file tests: a temporary directory per test,
	error expectations and a message handler that records what it is sent.
*/
#ifndef ResultTestUtilsH
#define ResultTestUtilsH

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_MessageHandler.h"

namespace resulttest {

/*! A fresh directory under the system's temporary directory, removed at the end. */
class TempDir {
public:
	TempDir() {
		static std::atomic<unsigned int> counter(0);
		const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
		m_path = std::filesystem::temp_directory_path() /
				 ("vallorn_results_" + std::to_string(stamp) + "_" + std::to_string(counter++));
		std::filesystem::create_directories(m_path);
	}
	~TempDir() {
		std::error_code ec;
		std::filesystem::remove_all(m_path, ec);
	}
	TempDir(const TempDir &) = delete;
	TempDir & operator=(const TempDir &) = delete;

	/*! Path of a file in the directory (as UTF-8 text). */
	std::string file(const std::string & name) const { return (m_path / name).string(); }

	/*! Writes a file with the given bytes and returns its path. */
	std::string write(const std::string & name, const std::string & content) const {
		std::string p = file(name);
		std::ofstream out(p, std::ios::binary);
		out << content;
		return p;
	}

private:
	std::filesystem::path m_path;
};

/*! The messages of an exception's stack, innermost first, joined by " | ". */
inline std::string stackText(const KOR::Exception & ex) {
	std::string s;
	for (const KOR::Exception::MsgInfo & m : ex.messageStack()) {
		if (!s.empty())
			s += " | ";
		s += m.m_what;
	}
	return s;
}

/*! True when one message of the exception's stack equals the text. */
inline bool stackHas(const KOR::Exception & ex, const std::string & text) {
	for (const KOR::Exception::MsgInfo & m : ex.messageStack())
		if (m.m_what == text)
			return true;
	return false;
}

/*! Runs f and returns the KOR::Exception it throws; a test failure when it throws none. */
inline KOR::Exception expectThrow(const std::function<void()> & f) {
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

/*! Expects f to throw a KOR::Exception whose outermost entry has the message and function id. */
inline void expectError(const std::function<void()> & f, const std::string & what, const std::string & where) {
	KOR::Exception ex = expectThrow(f);
	EXPECT_EQ(std::string(ex.what()), what) << stackText(ex);
	if (!ex.messageStack().empty()) {
		EXPECT_EQ(ex.messageStack().back().m_where, where);
	}
}

/*! Message handler that records every message while installed. */
class RecordingHandler : public KOR::MessageHandler {
public:
	struct Entry {
		std::string		text;
		KOR::msg_type_t	type;
		std::string		funcId;
	};
	RecordingHandler() { KOR::MessageHandlerStore::instance().setMessageHandler(this); }
	~RecordingHandler() override { KOR::MessageHandlerStore::instance().setMessageHandler(nullptr); }

	void msg(const std::string & text, KOR::msg_type_t t, const char * funcId, int) override {
		m_entries.push_back(Entry{ text, t, funcId == nullptr ? std::string() : std::string(funcId) });
	}
	/*! Number of messages of a type whose text equals the given one. */
	unsigned int count(KOR::msg_type_t t, const std::string & text) const {
		unsigned int n = 0;
		for (const Entry & e : m_entries)
			if (e.type == t && e.text == text)
				++n;
		return n;
	}
	std::vector<Entry> m_entries;
};

} // namespace resulttest

#endif // ResultTestUtilsH
