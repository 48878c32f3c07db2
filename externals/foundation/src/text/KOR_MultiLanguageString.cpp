/*	Multi-language text: decoding, encoding and language lookup. */
#include "KOR_MultiLanguageString.h"

#include <list>
#include <ostream>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_StringUtils.h"

namespace KOR {

// Messages
static const char * const MSG_ALL_AS_LANGUAGE_ID = "Cannot use 'all' as language ID for MultiLanguageString.";

// Reserved id of the language-independent text.
static const char * const ALL_ID = "all";

// Language ids are exactly this long ("en", "de").
static const std::size_t LANGUAGE_ID_LENGTH = 2;

// Language of the text that formatted messages show.
static const char * const MESSAGE_LANGUAGE = "en";


MultiLanguageString::MultiLanguageString() {
	// Creates the "all" entry at once, since allText() and operator<< read it even when no
	// language was ever set.
	m_strings[ALL_ID] = std::string();
}


MultiLanguageString::MultiLanguageString(const std::string & encodedString) {
	setEncodedString(encodedString);
}


void MultiLanguageString::setEncodedString(const std::string & encodedString) {
	m_strings.clear();
	if (!encodedString.empty()) {
		std::list<std::string> pieces;
		// Splits without trimming: empty pieces vanish here, but a piece of blanks survives, is
		// trimmed to nothing below and counts as too short. "en:Brick|" therefore keeps its
		// language, while "en:Brick| " becomes plain text.
		splitToList(encodedString, pieces, '|', false);
		for (std::string piece : pieces) {
			trimInPlace(piece);
			// too short to be "id:text": the whole text is a plain text
			if (piece.size() <= LANGUAGE_ID_LENGTH) {
				// Also drops languages taken from earlier pieces, so a text is either decoded
				// completely or kept as plain text.
				m_strings.clear();
				break;
			}
			std::size_t colonPos = piece.find(':');
			if (colonPos == std::string::npos)
				continue;
			// The id is not trimmed after the cut: "en :Brick" gives the three-character id "en "
			// and so counts as plain text.
			std::string id = toLowerCopy(piece.substr(0, colonPos));
			std::string text = trimmedCopy(piece.substr(colonPos + 1));
			if (text.empty())
				continue;
			// "Note: ..." and the like: a colon after a word, not a language id
			if (id.size() != LANGUAGE_ID_LENGTH) {
				m_strings.clear();
				break;
			}
			m_strings[id] = text;
		}
	}
	// Comes last because the clear() calls above would remove it. It keeps the input as given:
	// after "en:Brick|de:Ziegel" allText() returns just that, while encodedString() builds "DE:
	// Ziegel |EN: Brick".
	m_strings[ALL_ID] = encodedString;
}


void MultiLanguageString::setString(const std::string & text, const std::string & languageId) {
	const char * const FUNC_ID = "[MultiLanguageString::setString]";
	const std::string id = toLowerCopy(languageId);
	// Compared after lower-casing, so "ALL" is refused too; the "all" entry is derived below and
	// must not be set as a language.
	if (id == ALL_ID)
		throw Exception(MSG_ALL_AS_LANGUAGE_ID, FUNC_ID);
	if (trimmedCopy(text).empty())
		m_strings.erase(id);
	else
		m_strings[id] = text;
	// Rebuilt from the map after each change, so the "all" text follows the language entries.
	std::string encoded = encodedString();
	// without any language left the previous language-independent text stays
	if (!encoded.empty())
		m_strings[ALL_ID] = encoded;
}


std::string MultiLanguageString::string(const std::string & languageId, bool useFallback) const {
	const char * const FUNC_ID = "[MultiLanguageString::string]";
	const std::string id = toLowerCopy(languageId);
	if (id == ALL_ID)
		throw Exception(MSG_ALL_AS_LANGUAGE_ID, FUNC_ID);
	auto it = m_strings.find(id);
	if (it != m_strings.end())
		return it->second;
	if (useFallback)
		return allText();
	return std::string();
}


std::string MultiLanguageString::string(const std::string & languageId, const std::string & fallbackLanguageId) const {
	const char * const FUNC_ID = "[MultiLanguageString::string]";
	const std::string id = toLowerCopy(languageId);
	if (id == ALL_ID)
		throw Exception(MSG_ALL_AS_LANGUAGE_ID, FUNC_ID);
	auto it = m_strings.find(id);
	if (it != m_strings.end())
		return it->second;
	// The keys are lower case and this id is not converted, so "EN" finds nothing here. "all" is
	// not refused as a fallback; it gives the language-independent text.
	it = m_strings.find(fallbackLanguageId);
	if (it != m_strings.end())
		return it->second;
	return allText();
}


std::string MultiLanguageString::encodedString() const {
	std::string encoded;
	// The map is sorted by key, so the result does not depend on the order in which languages were
	// set.
	for (const auto & entry : m_strings) {
		if (entry.first == ALL_ID)
			continue;
		// The blank before '|' does no harm on reading back, because setEncodedString() trims each
		// piece.
		if (!encoded.empty())
			encoded += " |";
		encoded += toUpperCopy(entry.first) + ": " + entry.second;
	}
	return encoded;
}


bool MultiLanguageString::hasString(const std::string & languageId) const {
	const std::string id = toLowerCopy(languageId);
	if (id == ALL_ID)
		return false;
	return m_strings.find(id) != m_strings.end();
}


std::vector<std::string> MultiLanguageString::languageIds() const {
	std::vector<std::string> ids;
	for (const auto & entry : m_strings) {
		if (entry.first != ALL_ID)
			ids.push_back(entry.first);
	}
	return ids;
}


const std::string & MultiLanguageString::allText() const {
	// the entry exists after every operation; the fallback only guards a moved-from value
	static const std::string EMPTY;
	auto it = m_strings.find(ALL_ID);
	return (it != m_strings.end()) ? it->second : EMPTY;
}


void MultiLanguageString::clear() {
	m_strings.clear();
	m_strings[ALL_ID] = std::string();
}


std::ostream & operator<<(std::ostream & out, const MultiLanguageString & s) {
	return out << s.allText();
}


FormatText & FormatText::arg(const MultiLanguageString & s, int fieldWidth) {
	// No fallback: without an English text the message shows an empty text, not the encoded text
	// of all languages.
	return arg(s.string(MESSAGE_LANGUAGE, false), fieldWidth, false);
}

} // namespace KOR
