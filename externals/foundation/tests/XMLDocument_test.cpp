/*	Parsing XML text of outside origin: a text that ends inside a multi-byte character is a
	parse error and the parser reads nothing behind it; otherwise the document and its errors
	are those of the parser's own file loading, for valid files and broken ones alike.
*/
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <VallornTestSupport.h>

#include "KOR_Path.h"
#include "KOR_XMLDocument.h"

namespace {

/*! The whole document printed, or its error with row and column. */
std::string outcome(const TiXmlDocument & doc) {
	if (doc.Error())
		return "error in row " + std::to_string(doc.ErrorRow()) + ", column " + std::to_string(doc.ErrorCol()) +
			   ": " + doc.ErrorDesc();
	TiXmlPrinter printer;
	doc.Accept(&printer);
	return printer.Str();
}

/*! The parser run directly on the text, followed by the given number of NUL bytes and then the
	tail: the bytes that happen to lie behind a buffer.
*/
std::string rawOutcome(const std::string & text, std::size_t nuls, const std::string & tail) {
	const std::string buffer = text + std::string(nuls, '\0') + tail;
	TiXmlDocument doc;
	doc.Parse(buffer.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
	return outcome(doc);
}

const std::string DECLARATION = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

struct CutCase {
	const char *	name;
	std::string		text;		// ends inside a character
	std::string		tail;		// bytes behind the end that would complete the document
	std::string		error;		// the parse error
};

// the lead bytes of two-, three- and four-byte characters, as last, last but one and last but
// two byte, in an attribute value and in an element text, with a declaration or a byte-order mark
const std::vector<CutCase> CUT_CASES = {
	{ "AttributeLeadOfTwo", DECLARATION + "<a b=\"\xC3", "\"/>", "error in row 2, column 4: Error parsing Element." },
	{ "AttributeLeadOfThree", DECLARATION + "<a b=\"x\xE2\x82", "x\"/>", "error in row 2, column 4: Error parsing Element." },
	{ "AttributeLeadOfFour", DECLARATION + "<a b=\"\xF0", "xx\"/>", "error in row 2, column 4: Error parsing Element." },
	{ "AttributeLeadOfFourBeforeTwo", DECLARATION + "<a b=\"\xF0\x9F\x98", "\"/>", "error in row 2, column 4: Error parsing Element." },
	{ "TextLeadOfFour", DECLARATION + "<a>\xF0", "xx</a>", "error in row 0, column 0: Error reading Element value." },
	{ "TextLeadOfThreeAfterMark", "\xEF\xBB\xBF<a>\xE2", "x</a>", "error in row 0, column 0: Error reading Element value." },
	{ "TextInProjectElement", DECLARATION + "<VallornProject>\n<ProjectInfo>\xF0\x9F", "xx</ProjectInfo></VallornProject>",
	  "error in row 0, column 0: Error reading Element value." },
};

} // namespace


TEST(XMLDocument, ATextCutInACharacterIsAParseErrorWithoutReadingBehindIt) {
	for (const CutCase & c : CUT_CASES) {
		SCOPED_TRACE(c.name);
		// the parser itself steps over the end of such a text and reads what lies behind it ...
		EXPECT_NE(rawOutcome(c.text, 1, c.tail).substr(0, 5), "error");
		// ... but not over the padding that the text is given here
		EXPECT_EQ(rawOutcome(c.text, KOR::XML_TEXT_NUL_PADDING, c.tail), c.error);

		TiXmlDocument doc;
		EXPECT_FALSE(KOR::parseXMLText(doc, c.text));
		EXPECT_EQ(outcome(doc), c.error);
		VallornTest::TempDir dir;
		TiXmlDocument fromFile;
		EXPECT_FALSE(KOR::loadXMLFile(fromFile, KOR::Path(dir.writeFile("cut.xml", c.text))));
		EXPECT_EQ(outcome(fromFile), c.error);
	}
}


TEST(XMLDocument, DocumentsAndErrorsAreThoseOfTheParsersFileLoading) {
	const std::vector<std::pair<const char *, std::string>> texts = {
		{ "Plain", DECLARATION + "<a b=\"1\">text &amp; more<c/></a>\n" },
		{ "CarriageReturnLineFeed", DECLARATION + "<a>\r\n  <b x=\"1\r\n2\">one\r\ntwo</b>\r\n</a>\r\n" },
		{ "LoneCarriageReturns", "<a>\r<b>one\rtwo</b>\r\r</a>\r" },
		{ "ByteOrderMark", "\xEF\xBB\xBF<a>\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80</a>" },
		{ "LegacyEncoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a b=\"\xE4\">\xF0</a>" },
		{ "EntitiesAndCharacterReferences", "<a>&lt;&#65;&#x42;&quot;&apos;&gt;</a>" },
		{ "CommentAndCData", "<a><!-- c --><![CDATA[<x>]]></a>" },
		{ "NulEndsTheText", std::string("<a>one</a>\0<b>", 14) },
		{ "NulInsideAnElement", std::string("<a>o\0ne</a>", 11) },
		{ "Empty", "" },
		{ "OnlyBlanks", " \r\n\t" },
		{ "UnclosedElement", DECLARATION + "<a>\n<b>\n" },
		{ "UnclosedComment", "<a><!-- no end" },
		{ "UnclosedCData", "<a><![CDATA[ no end" },
		{ "UnclosedAttribute", "<a b=\"no end" },
		{ "UnfinishedEntity", "<a>&#x" },
		{ "MismatchedEndTag", "<a>\r\n<b></c></a>" },
	};
	for (const auto & t : texts) {
		SCOPED_TRACE(t.first);
		VallornTest::TempDir dir;
		const std::string file = dir.writeFile("doc.xml", t.second);
		TiXmlDocument loaded;
		loaded.LoadFile(file, TIXML_DEFAULT_ENCODING);
		TiXmlDocument read;
		EXPECT_EQ(KOR::loadXMLFile(read, KOR::Path(file)), !loaded.Error());
		EXPECT_EQ(outcome(read), outcome(loaded));
		EXPECT_EQ(read.ValueStr(), file);
		TiXmlDocument parsed;
		EXPECT_EQ(KOR::parseXMLText(parsed, t.second), !loaded.Error());
		EXPECT_EQ(outcome(parsed), outcome(loaded));
	}
}


TEST(XMLDocument, AMissingFileAndASecondParseOfOneDocument) {
	VallornTest::TempDir dir;
	TiXmlDocument loaded;
	loaded.LoadFile(dir.path("none.xml"));
	TiXmlDocument doc;
	EXPECT_FALSE(KOR::loadXMLFile(doc, KOR::Path(dir.path("none.xml"))));
	EXPECT_EQ(outcome(doc), outcome(loaded));
	EXPECT_EQ(std::string(doc.ErrorDesc()), "Failed to open file");

	// a document parsed again holds the new text only, without the former error
	EXPECT_TRUE(KOR::parseXMLText(doc, "<a/>"));
	EXPECT_TRUE(KOR::parseXMLText(doc, "<b/>"));
	EXPECT_EQ(outcome(doc), "<b />\n");
}
