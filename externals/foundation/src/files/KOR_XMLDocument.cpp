/*	Parsing XML text of outside origin with TinyXML. */
#include "KOR_XMLDocument.h"

#include <fstream>
#include <iterator>

#include "KOR_FileUtils.h"
#include "KOR_Path.h"

namespace KOR {

bool parseXMLText(TiXmlDocument & doc, const std::string & text, TiXmlEncoding encoding) {
	// Parse() adds nodes to those already in the document, so a reused one has to be emptied
	// first.
	doc.Clear();
	doc.ClearError();
	// line ends normalised to line feeds, up to the first NUL byte
	std::string buffer;
	buffer.reserve(text.size() + XML_TEXT_NUL_PADDING);
	for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
		if (text[i] == '\r') {
			buffer.push_back('\n');
			// CR LF gives one line feed, as does a lone CR: "a\r\nb\rc" becomes "a\nb\nc".
			if (i + 1 < text.size() && text[i + 1] == '\n')
				++i;
		}
		else
			buffer.push_back(text[i]);
	}
	// Reads a few bytes past the end of the text still find NULs inside the buffer.
	buffer.append(XML_TEXT_NUL_PADDING, '\0');
	doc.Parse(buffer.c_str(), nullptr, encoding);
	return !doc.Error();
}


bool loadXMLFile(TiXmlDocument & doc, const Path & fileName, TiXmlEncoding encoding) {
	// Set before opening, so that a document whose load fails carries the file name too.
	doc.SetValue(fileName.str());
	std::ifstream in;
	if (!openInputFile(in, fileName, std::ios_base::binary)) {
		doc.Clear();
		doc.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
		return false;
	}
	const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	// The iterators stop at a read error just as at the end of the file; without this check a
	// truncated text would be parsed.
	if (in.bad()) {
		doc.Clear();
		doc.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
		return false;
	}
	return parseXMLText(doc, text, encoding);
}

} // namespace KOR
