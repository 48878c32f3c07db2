/*	XML fixtures of the data-model tests: a document parsed from a string, whose root element
	is handed to the readXML() functions under test, and a parent element for the writeXML()
	functions under test whose children are printed in one line. The general helpers (exceptions, messages,
	temporary directories) are those of VallornTestSupport.h.
*/
#ifndef XMLTestHelpersH
#define XMLTestHelpersH

#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <VallornXMLTestSupport.h>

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

/*! A parent element for the writers under test; text() prints what they appended, without
	indentation and line breaks (the separator comment keeps its own two line feeds).
*/
class WrittenXml {
public:
	WrittenXml() : m_root("VallornProject") {}
	TiXmlElement * root() { return &m_root; }
	std::string text() const { return printedChildren(m_root); }
private:
	TiXmlElement m_root;
};

/*! The separator comment as printed. */
inline std::string separatorText() {
	return "<!--\n" + std::string(100, '~') + "\n-->";
}

} // namespace VallornTest

#endif // XMLTestHelpersH
