/*	Small helpers shared by the data-model tests: XML fixtures parsed from strings,
	expectations on exception texts and stacks, a message recorder and temporary directories.
*/
#ifndef XMLTestHelpersH
#define XMLTestHelpersH

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_MessageHandler.h"

namespace VallornTest {

/*! A parsed XML document; root() is its root element (the fixture under test). */
class XmlDoc {
public:
	explicit XmlDoc(const std::string & xml) {
		m_doc.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
		EXPECT_FALSE(m_doc.Error()) << m_doc.ErrorDesc() << " in\n" << xml;
	}
	const TiXmlElement * root() const { return m_doc.RootElement(); }
private:
	TiXmlDocument m_doc;
};

/*! Message stack texts of an exception, innermost first. */
inline std::vector<std::string> stackTexts(const KOR::Exception & ex) {
	std::vector<std::string> texts;
	for (const KOR::Exception::MsgInfo & m : ex.messageStack())
		texts.push_back(m.m_what);
	return texts;
}

/*! Function ids of an exception's stack, innermost first. */
inline std::vector<std::string> stackIds(const KOR::Exception & ex) {
	std::vector<std::string> ids;
	for (const KOR::Exception::MsgInfo & m : ex.messageStack())
		ids.push_back(m.m_where);
	return ids;
}

/*! Runs f, which must throw KOR::Exception, and returns the exception. */
template <typename F>
KOR::Exception expectKorException(F f) {
	try {
		f();
	}
	catch (KOR::Exception & ex) {
		return ex;
	}
	catch (std::exception & ex) {
		ADD_FAILURE() << "std::exception instead of KOR::Exception: " << ex.what();
		return KOR::Exception("<std::exception>", "");
	}
	ADD_FAILURE() << "no exception thrown";
	return KOR::Exception("<nothing thrown>", "");
}

/*! Runs f, which must throw a standard exception that is no KOR::Exception; returns its text. */
template <typename F>
std::string expectStdException(F f) {
	try {
		f();
	}
	catch (KOR::Exception & ex) {
		ADD_FAILURE() << "KOR::Exception instead of a standard exception: " << ex.msgStack();
		return std::string();
	}
	catch (std::exception & ex) {
		return ex.what();
	}
	ADD_FAILURE() << "no exception thrown";
	return std::string();
}

/*! Records every message while installed. */
class MessageRecorder : public KOR::MessageHandler {
public:
	struct Entry {
		std::string		text;
		KOR::msg_type_t	type;
		std::string		funcId;
		int				level;
	};
	MessageRecorder() { KOR::MessageHandlerStore::instance().setMessageHandler(this); }
	~MessageRecorder() override { KOR::MessageHandlerStore::instance().setMessageHandler(nullptr); }
	void msg(const std::string & msg, KOR::msg_type_t t, const char * func_id, int verbose_level) override {
		m_entries.push_back(Entry{msg, t, func_id == nullptr ? std::string() : std::string(func_id), verbose_level});
	}
	/*! Entries of one type. */
	std::vector<Entry> ofType(KOR::msg_type_t t) const {
		std::vector<Entry> res;
		for (const Entry & e : m_entries)
			if (e.type == t)
				res.push_back(e);
		return res;
	}
	std::vector<Entry> m_entries;
};

/*! A fresh temporary directory, removed with its contents on destruction. */
class TempDir {
public:
	TempDir() {
		const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
		m_path = std::filesystem::temp_directory_path() /
				 ("vallorn_projectmodel_test_" + std::to_string(stamp) + "_" + std::to_string(++counter()));
		std::filesystem::create_directories(m_path);
	}
	~TempDir() {
		std::error_code ec;
		std::filesystem::remove_all(m_path, ec);
	}
	const std::filesystem::path & path() const { return m_path; }
private:
	static int & counter() { static int c = 0; return c; }
	std::filesystem::path m_path;
};

/*! The whole file as text. */
inline std::string readFile(const std::filesystem::path & p) {
	std::ifstream in(p, std::ios::binary);
	std::stringstream strm;
	strm << in.rdbuf();
	return strm.str();
}

} // namespace VallornTest

#endif // XMLTestHelpersH
