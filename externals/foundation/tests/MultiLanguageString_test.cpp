/*	Tests of multi-language texts: decoding of the encoded form, language lookup
	with and without fallback, setting and removing languages, encode/decode
	round trips and the formatted-text argument.
*/
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MultiLanguageString.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

namespace {

/*! All language entries of a value (without "all"). */
std::map<std::string, std::string> entries(const KOR::MultiLanguageString & s) {
	std::map<std::string, std::string> m;
	for (const std::string & id : s.languageIds())
		m[id] = s.string(id);
	return m;
}

} // namespace


TEST(MultiLanguageString, DecodesEncodedText) {
	struct Case { std::string m_encoded; std::map<std::string, std::string> m_entries; };
	const std::vector<Case> cases = {
		{ "", {} },
		{ "Brick", {} },
		{ "en:Hello|de:Hallo", {{"de", "Hallo"}, {"en", "Hello"}} },
		{ " EN: Hello | De:Hallo\r", {{"de", "Hallo"}, {"en", "Hello"}} },
		{ "DE: Hallo |EN: Hello", {{"de", "Hallo"}, {"en", "Hello"}} },
		// the value keeps further colons
		{ "en:ratio 1:2", {{"en", "ratio 1:2"}} },
		// a later piece of the same language replaces the earlier one
		{ "en:Hello|en:Hi", {{"en", "Hi"}} },
		// empty values and pieces without ':' are skipped
		{ "en:|de:Hallo", {{"de", "Hallo"}} },
		{ "en:Hello|no colon here", {{"en", "Hello"}} },
		{ "en:Hello||de:Hallo", {{"de", "Hallo"}, {"en", "Hello"}} },
		// short pieces and ids that are not two letters make the whole text plain
		{ "en:Hello|x", {} },
		{ "en:Hello|  |de:Hallo", {} },
		{ "en:Hello|fra:Bonjour", {} },
		{ "Note: not a language", {} },
		{ "de :Hallo", {} },
		{ "|", {} }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE("'" + c.m_encoded + "'");
		KOR::MultiLanguageString s(c.m_encoded);
		EXPECT_EQ(entries(s), c.m_entries);
		// the language-independent text is always the whole encoded text
		EXPECT_EQ(s.allText(), c.m_encoded);
		EXPECT_EQ(s.string("fr", true), c.m_encoded);
		// setEncodedString replaces everything held before
		KOR::MultiLanguageString t("it:Ciao|en:Hi");
		t.setEncodedString(c.m_encoded);
		EXPECT_EQ(entries(t), c.m_entries);
		EXPECT_EQ(t, s);
	}
}


TEST(MultiLanguageString, LanguageLookup) {
	KOR::MultiLanguageString s("en:Hello|de:Hallo");
	EXPECT_EQ(s.string("en"), "Hello");
	EXPECT_EQ(s.string("EN", false), "Hello");
	EXPECT_EQ(s.string("de", true), "Hallo");
	EXPECT_EQ(s.string("fr", false), "");
	EXPECT_EQ(s.string("fr", true), "en:Hello|de:Hallo");
	EXPECT_TRUE(s.hasString("De"));
	EXPECT_FALSE(s.hasLanguage("fr"));
	EXPECT_FALSE(s.hasString("all"));
	EXPECT_EQ(s.languageIds(), (std::vector<std::string>{"de", "en"}));

	// lookup with a fallback language, then the language-independent text
	EXPECT_EQ(s.string("fr", "de"), "Hallo");
	EXPECT_EQ(s.string("fr", std::string("it")), "en:Hello|de:Hallo");

	KOR::MultiLanguageString empty;
	EXPECT_EQ(empty.string("en", false), "");
	EXPECT_EQ(empty.string("en", true), "");
	EXPECT_TRUE(empty.languageIds().empty());
	EXPECT_EQ(empty, KOR::MultiLanguageString(""));
}


TEST(MultiLanguageString, AllIsNoLanguageId) {
	const std::string msg = "Cannot use 'all' as language ID for MultiLanguageString.";
	KOR::MultiLanguageString s("en:Hello");
	for (const std::string id : {"all", "ALL", "All"}) {
		SCOPED_TRACE(id);
		expectKORException([&]{ s.string(id, true); }, msg, "[MultiLanguageString::string]");
		expectKORException([&]{ s.setString("text", id); }, msg, "[MultiLanguageString::setString]");
	}
	EXPECT_EQ(s.string("en"), "Hello");
	EXPECT_EQ(s.allText(), "en:Hello");
}


TEST(MultiLanguageString, SetStringUpdatesEncodedText) {
	KOR::MultiLanguageString s;
	s.setString("Hello", "EN");
	EXPECT_EQ(s.allText(), "EN: Hello");
	s.setString("Hallo", "de");
	EXPECT_EQ(s.encodedString(), "DE: Hallo |EN: Hello");
	EXPECT_EQ(s.allText(), "DE: Hallo |EN: Hello");

	// removing one language keeps the other in the encoded text
	s.setString(" \t", "de");
	EXPECT_FALSE(s.hasString("de"));
	EXPECT_EQ(s.allText(), "EN: Hello");

	// removing the last language leaves the previous language-independent text
	KOR::MultiLanguageString t("en:Hello");
	t.setString("   ", "en");
	EXPECT_FALSE(t.hasString("en"));
	EXPECT_EQ(t.encodedString(), "");
	EXPECT_EQ(t.allText(), "en:Hello");
	EXPECT_EQ(t.string("en", true), "en:Hello");

	// texts are stored as given
	t.setString(" padded ", "fr");
	EXPECT_EQ(t.string("fr"), " padded ");

	t.clear();
	EXPECT_TRUE(t.languageIds().empty());
	EXPECT_EQ(t.allText(), "");
}


TEST(MultiLanguageString, EncodedTextRoundTrip) {
	const std::vector<std::map<std::string, std::string>> values = {
		{{"en", "Hello"}},
		{{"en", "Hello"}, {"de", "Hallo"}},
		{{"fr", "Brique pleine"}, {"it", "Mattone"}, {"en", "Solid brick"}, {"de", "Vollziegel 2:1"}},
		{{"cs", "Cihla pln\xC3\xA1"}, {"zh", "\xE7\xA0\x96"}}
	};
	for (const auto & v : values) {
		KOR::MultiLanguageString s;
		for (const auto & e : v)
			s.setString(e.second, e.first);
		SCOPED_TRACE(s.encodedString());
		KOR::MultiLanguageString decoded(s.encodedString());
		EXPECT_EQ(entries(decoded), v);
		EXPECT_EQ(decoded.encodedString(), s.encodedString());
		// the stream form is the encoded text, which decodes to the same value
		std::stringstream strm;
		strm << s;
		EXPECT_EQ(entries(KOR::MultiLanguageString(strm.str())), v);
	}
}


TEST(MultiLanguageString, FormatTextArgumentIsTheEnglishText) {
	KOR::MultiLanguageString s("de:Ziegel|en:Brick");
	EXPECT_EQ(KOR::FormatText("Material '%1' (%2)").arg(s).arg(3).str(), "Material 'Brick' (3)");
	EXPECT_EQ(KOR::FormatText("[%1]").arg(s, 8).str(), "[   Brick]");
	// no fallback to the language-independent text
	EXPECT_EQ(KOR::FormatText("[%1]").arg(KOR::MultiLanguageString("Brick")).str(), "[]");
	EXPECT_EQ(KOR::FormatText("[%1]").arg(KOR::MultiLanguageString("de:Ziegel")).str(), "[]");
}
