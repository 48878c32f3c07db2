/*	Parsing XML text of outside origin (files, texts read from anywhere) with TinyXML.

	TinyXML takes a multi-byte UTF-8 character as a whole from its lead byte, also where
	the text ends inside the character: a lead byte among the last three bytes of a text
	makes it step over the terminating NUL and read on behind the buffer (in attribute
	values and element texts). These functions hand TinyXML a copy of the text followed by
	a run of NUL bytes that such a step cannot leave, so that it stops there as at the end
	of the text and reports the unexpected end as a parse error.

	Apart from that the document is the one of TinyXML's own file loading: carriage return
	and line feed pairs and lone carriage returns become line feeds, a NUL byte in the text
	ends it, an empty text is the error "Document empty", and a file that cannot be read
	the error "Failed to open file"; the error row and text are those of the document.
*/
#ifndef KOR_XMLDocumentH
#define KOR_XMLDocumentH

#include <cstddef>
#include <string>

#include <tinyxml.h>

namespace KOR {

class Path;

/*! NUL bytes behind the text handed to the parser: more than its longest step over a
	character (four bytes from a lead byte just before the end).
*/
const std::size_t XML_TEXT_NUL_PADDING = 8;

/*! Parses the text into the document, which is cleared first; false when the document
	holds an error (TiXmlDocument::ErrorDesc, ErrorRow).
*/
bool parseXMLText(TiXmlDocument & doc, const std::string & text, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);

/*! Reads the file whole and parses it as parseXMLText() does; the document's value becomes
	the file name, as with TiXmlDocument::LoadFile.
*/
bool loadXMLFile(TiXmlDocument & doc, const Path & fileName, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);

} // namespace KOR

#endif // KOR_XMLDocumentH
