/*	Keyword list of the material model.

	Translates between the enumeration values of the material model and the
	keyword texts of the material file. Every enumeration is a category named
	"Class::Enumeration" (e.g. "Material::ParaStorage"). An entry may hold
	several forms separated by white space: the first form is the written
	keyword, the others are accepted when reading (deprecated forms of older
	files).

	All lookups are linear and parse the entry texts on each call; they are
	meant for reading files and preparing sections, not for inner loops.
*/
#ifndef MM_KeywordListH
#define MM_KeywordListH

#include <string>

namespace MM {

/*! Static lookups in the compiled-in keyword table of the material model. */
class KeywordList {
public:
	/*! Returns the written keyword (first form) of an enumeration value.
		\param category Category name, e.g. "Material::ParaStorage".
		\param value Enumeration value (for bit-set categories the bit value).
		Throws KOR::Exception "Cannot determine keyword for enumeration type '%1' and index '%2'."
		("[KeywordList::Keyword]") for an unknown category or a value without entry.
	*/
	static std::string Keyword(const char * const category, int value);

	/*! Returns the enumeration value whose entry holds the keyword as one of its forms
		(exact, case-sensitive comparison; the lowest value wins).
		\param deprecated When not nullptr, set to true when the matching form is not the first one.
		Throws "Invalid enumeration type '%1'." ("[KeywordList::MaxIndex]") for an unknown
		category and "Cannot determine enumeration value for enumeration type '%1' and keyword '%2'."
		("[KeywordList::Enumeration]") when no entry matches.
	*/
	static int Enumeration(const char * const category, const std::string & keyword, bool * deprecated = nullptr);

	/*! True when some entry of the category holds the keyword as one of its forms.
		Throws "Invalid enumeration type '%1'." for an unknown category.
	*/
	static bool KeywordExists(const char * const category, const std::string & keyword);

	/*! Largest enumeration value of the category.
		Throws "Invalid enumeration type '%1'." ("[KeywordList::MaxIndex]") for an unknown category.
	*/
	static int MaxIndex(const char * const category);

	/*! The whole entry text of an enumeration value (all forms, separated by blanks).
		\param categoryIdx Position of the category (categoryIndex()).
		\return "KEYWORD_ERROR_STRING: Invalid type index" for a pair without entry.
	*/
	static std::string keywordText(int categoryIdx, int value);

	/*! Description of an enumeration value for the material editor.
		\param noDescription When not nullptr, cleared first and set when the entry has no
			description of its own: the entry text (all forms) is returned then.
		Throws KOR::Exception "Cannot determine description for enumeration type '%1' and
		index '%2'." ("[KeywordList::Description]") for a pair without entry.
	*/
	static std::string Description(const char * const category, int value, bool * noDescription = nullptr);

	/*! Default unit of an enumeration value, the empty text for entries without unit.
		Throws KOR::Exception "Cannot determine default unit for enumeration type '%1' and
		index '%2'." ("[KeywordList::Unit]") for a pair without entry.
	*/
	static std::string Unit(const char * const category, int value);

	/*! Position of the category in the table, -1 when unknown. */
	static int categoryIndex(const char * const category);

	/*! Number of categories in the table. */
	static int categoryCount();
	/*! Total number of entries (keyword texts) in the table. */
	static int entryCount();
};

} // namespace MM

#endif // MM_KeywordListH
