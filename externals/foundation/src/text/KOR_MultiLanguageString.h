/*	A text in several languages.

	Texts are keyed by a two-letter language id (stored in lower case). The
	reserved id "all" holds the language-independent text: for a value read from
	a plain text it is that text, for a value with language entries it is the
	encoded text of all languages. The encoded one-line form, used in material
	files and project files, is a list of pieces "id:text" separated by '|':

		en:Brick|de:Ziegel

	A text without language ids ("Brick", also "Note: red") is kept as the
	language-independent text alone.
*/
#ifndef KOR_MultiLanguageStringH
#define KOR_MultiLanguageStringH

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace KOR {

/*! A text with variants per language; the entry "all" always exists. */
class MultiLanguageString {
public:
	/*! An empty value: only "all" with an empty text. */
	MultiLanguageString();
	/*! The value decoded from an encoded text (see setEncodedString()). */
	explicit MultiLanguageString(const std::string & encodedString);

	/*! Replaces all entries by the decoded text.
		Pieces are separated by '|' and trimmed; a piece "id:text" with a two-letter id
		and a non-empty text sets that language (a later piece replaces an earlier one of
		the same id), pieces without ':' or with an empty text are skipped. A piece of at
		most two characters, or an id that is not two characters long, makes the whole
		text the language-independent text alone. "all" always receives the whole text.
	*/
	void setEncodedString(const std::string & encodedString);

	/*! Sets the text of one language, or removes it when the text is only blanks, tabs
		and carriage returns. The text is stored as given (not trimmed). "all" becomes the
		encoded text of all languages; when no language is left it keeps its text.
		\param text UTF-8 text.
		\param languageId Language id, any letter case.
		Throws "Cannot use 'all' as language ID for MultiLanguageString."
		("[MultiLanguageString::setString]") for the id "all" in any letter case.
	*/
	void setString(const std::string & text, const std::string & languageId);

	/*! The text of a language; when there is none, the "all" text if useFallback is set,
		otherwise an empty text.
		\param languageId Language id, any letter case.
		Throws "Cannot use 'all' as language ID for MultiLanguageString."
		("[MultiLanguageString::string]") for the id "all" in any letter case.
	*/
	std::string string(const std::string & languageId, bool useFallback = false) const;

	/*! The text of a language; when there is none the text of the fallback language (its
		id taken as given), and when that is missing too the "all" text.
		Throws as string(languageId, useFallback) for the id "all".
	*/
	std::string string(const std::string & languageId, const std::string & fallbackLanguageId) const;
	/*! Same as above; keeps string("en", "de") from being taken as a fallback flag. */
	std::string string(const std::string & languageId, const char * fallbackLanguageId) const {
		return string(languageId, std::string(fallbackLanguageId == nullptr ? "" : fallbackLanguageId));
	}

	/*! The encoded text of all language entries except "all", in id order:
		"DE: Hallo |EN: Hello". Empty when no language is set.
	*/
	std::string encodedString() const;

	/*! True when a text for the (lower-cased) language id exists; false for "all". */
	bool hasString(const std::string & languageId) const;
	/*! Same as hasString(). */
	bool hasLanguage(const std::string & languageId) const { return hasString(languageId); }

	/*! All language ids except "all", in ascending byte order. */
	std::vector<std::string> languageIds() const;
	/*! Same as languageIds(). */
	std::vector<std::string> languages() const { return languageIds(); }

	/*! The language-independent text (the "all" entry). */
	const std::string & allText() const;

	/*! Removes all entries; "all" becomes an empty text. */
	void clear();

	/*! Equal when all entries (including "all") are equal. */
	bool operator==(const MultiLanguageString & other) const { return m_strings == other.m_strings; }
	/*! Negation of operator==. */
	bool operator!=(const MultiLanguageString & other) const { return m_strings != other.m_strings; }

private:
	/*! Language id (lower case) to text; the key "all" is always present. */
	std::map<std::string, std::string>	m_strings;
};

/*! Writes the "all" text, that is the encoded form or the plain text. */
std::ostream & operator<<(std::ostream & out, const MultiLanguageString & s);

} // namespace KOR

#endif // KOR_MultiLanguageStringH
