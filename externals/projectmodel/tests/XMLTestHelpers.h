/*	XML fixtures of the data-model tests: a document parsed from a string, whose root element
	is handed to the readXML() functions under test. The general helpers (exceptions, messages,
	temporary directories) are those of VallornTestSupport.h.
*/
#ifndef XMLTestHelpersH
#define XMLTestHelpersH

#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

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

} // namespace VallornTest

#endif // XMLTestHelpersH
