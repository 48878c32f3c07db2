/*	The vocabulary of the project file.

	Every enumeration of the project data model that reaches a file (an
	attribute value such as a boundary condition's type "HeatConduction", the
	name attribute of a parameter, flag or output element, or an element name)
	is written and read as a keyword. An enumeration is identified by its
	category name: the data-model class, two colons and the enumeration type,
	for example "BoundaryCond::para_t". Within a category the keywords are
	numbered from 0 without gaps, and a keyword's number is the value of the
	enumerator it stands for, so the data-model classes declare their
	enumerators in exactly the order of the keyword tables.

	Each entry carries, besides its keyword, a human-readable description and a
	default unit (the unit of the quantity the keyword names; empty for
	dimensionless values and enumerations that name no quantity).
*/
#ifndef VALLORN_KeywordListH
#define VALLORN_KeywordListH

#include <string>

namespace VALLORN {

/*! Translates enumeration values to keywords, descriptions and default units,
	and keywords back to enumeration values.

	The list is a set of constant tables with static operations; there are no
	instances and no state. All returned texts are NUL-terminated UTF-8 texts of
	static lifetime inside the tables; callers never free or modify them.
	Every operation only reads constant data and may be called from any thread.

	Category names are compared exactly (same length and bytes, case-sensitive,
	no trimming). Category arguments are given as NUL-terminated texts or as
	std::string; a null pointer counts as a category that is not in the table.
	Enumeration values of the data-model classes (unscoped enumerations) convert
	to the int index arguments directly.
*/
class KeywordList {
public:
	KeywordList() = delete;

	/*! Returns the canonical keyword of an enumeration value, the text written to files.
		\param category Category name such as "BoundaryCond::para_t".
		\param index Enumeration value, 0 to MaxIndex(category).
		Throws KOR::Exception "Cannot determine keyword for enumeration type '%1' and index '%2'."
		("[KeywordList::Keyword]") for an index outside the category and for a category
		that is not in the table.
	*/
	static const char * Keyword(const char * category, int index);
	/*! Same as Keyword(const char *, int). */
	static const char * Keyword(const std::string & category, int index);

	/*! Returns the description of an enumeration value (English, for messages and lists).
		\param category Category name.
		\param index Enumeration value.
		\param noOwnDescription Optional: set to false first, then to true when the
			category has no descriptions of its own and the keyword stands in for it.
		Throws KOR::Exception "Cannot determine description for enumeration type '%1' and index '%2'."
		("[KeywordList::Description]") for an invalid category or index.
	*/
	static const char * Description(const char * category, int index, bool * noOwnDescription = nullptr);
	/*! Same as Description(const char *, int, bool *). */
	static const char * Description(const std::string & category, int index, bool * noOwnDescription = nullptr);

	/*! Returns the default unit name of an enumeration value, possibly empty.
		Throws KOR::Exception "Cannot determine default unit for enumeration type '%1' and index '%2'."
		("[KeywordList::Unit]") for an invalid category or index.
	*/
	static const char * Unit(const char * category, int index);
	/*! Same as Unit(const char *, int). */
	static const char * Unit(const std::string & category, int index);

	/*! Returns the enumeration value of a keyword.
		The keyword matches the canonical keyword or an alternative keyword of an entry
		exactly (case-sensitive, not trimmed). The first matching index wins.
		\param category Category name.
		\param keyword Keyword as read from a file.
		\param alternativeKeyword Optional: on success set to true when the text matched an
			alternative keyword rather than the canonical one, else false.
		Throws KOR::Exception "Invalid enumeration type '%1'." ("[KeywordList::MaxIndex]") for a
		category that is not in the table, and "Cannot determine enumeration value for enumeration
		type '%1' and keyword '%2'." ("[KeywordList::Enumeration]") when no entry matches.
	*/
	static int Enumeration(const char * category, const std::string & keyword, bool * alternativeKeyword = nullptr);
	/*! Same as Enumeration(const char *, const std::string &, bool *). */
	static int Enumeration(const std::string & category, const std::string & keyword, bool * alternativeKeyword = nullptr);

	/*! Returns true when the text is an accepted keyword (canonical or alternative) of some
		entry of the category; never throws for an unknown keyword.
		Throws KOR::Exception "Invalid enumeration type '%1'." ("[KeywordList::MaxIndex]") for a
		category that is not in the table.
	*/
	static bool HasKeyword(const char * category, const std::string & keyword);
	/*! Same as HasKeyword(const char *, const std::string &). */
	static bool HasKeyword(const std::string & category, const std::string & keyword);

	/*! Returns the largest valid index of the category (its entry count less one).
		Throws KOR::Exception "Invalid enumeration type '%1'." ("[KeywordList::MaxIndex]") for a
		category that is not in the table.
	*/
	static int MaxIndex(const char * category);
	/*! Same as MaxIndex(const char *). */
	static int MaxIndex(const std::string & category);

	/*! Returns the position of the category name in the fixed category table, or -1
		when the name is not in the table. Never throws.
	*/
	static int CategoryIndex(const char * category);
	/*! Same as CategoryIndex(const char *); the whole string counts (embedded NULs included). */
	static int CategoryIndex(const std::string & category);

	/*! Number of categories in the fixed category table. Never throws. */
	static int CategoryCount();
	/*! Name of the category at a position of the table (0 to CategoryCount() - 1), nullptr
		outside. Never throws.
	*/
	static const char * CategoryName(int position);
};

} // namespace VALLORN

#endif // VALLORN_KeywordListH
