/*	Helper of the tests of the XML writers: the children of a node printed in one line, without
	indentation and line breaks (comments keep the line feeds of their own text).
*/
#ifndef VallornXMLTestSupportH
#define VallornXMLTestSupportH

#include <string>

#include <tinyxml.h>

namespace VallornTest {

/*! The children of parent, printed one after the other without indentation and line breaks. */
inline std::string printedChildren(const TiXmlNode & parent) {
	TiXmlPrinter printer;
	printer.SetIndent("");
	printer.SetLineBreak("");
	for (const TiXmlNode * c = parent.FirstChild(); c != nullptr; c = c->NextSibling())
		c->Accept(&printer);
	return printer.Str();
}

} // namespace VallornTest

#endif // VallornXMLTestSupportH
