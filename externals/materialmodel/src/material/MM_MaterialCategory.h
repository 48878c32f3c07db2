/*	Category of a material: up to three category numbers.

	The category classifies a material (brick, plaster, insulation, ...) by up to
	three indices of the keyword category "MaterialCategory::CategoryID". The
	first category also selects the default hatching of the material in
	construction drawings.
*/
#ifndef MM_MaterialCategoryH
#define MM_MaterialCategoryH

#include <iosfwd>
#include <string>

namespace MM {

/*! Category of a material; value type. */
class MaterialCategory {
public:
	/*! Category ids (category "MaterialCategory::CategoryID"). */
	enum CategoryID {
		INVALID,			// Keyword: INVALID
		COATING,			// Keyword: COATING
		PLASTER,			// Keyword: PLASTER
		BRICK,				// Keyword: BRICK
		NATURAL_STONES,		// Keyword: NATURAL_STONES
		CONCRETE,			// Keyword: CONCRETE
		INSULATION,			// Keyword: INSULATION
		BUILDING_BOARDS,	// Keyword: BUILDING_BOARDS
		TIMBER,				// Keyword: TIMBER
		NATURAL_MATERIALS,	// Keyword: NATURAL_MATERIALS
		SOIL,				// Keyword: SOIL
		CLADDING,			// Keyword: CLADDING
		FOILS,				// Keyword: FOILS
		MISC,				// Keyword: MISC
		NUM_CATEGORIES
	};

	/*! All categories 0 (none), text empty. */
	MaterialCategory() = default;
	/*! The three category numbers; text empty. */
	MaterialCategory(int first, int second, int third);

	/*! Sets the three categories from a category text: tokens separated by ',' (or by
		blanks when there is no comma), each a number or a keyword of
		"MaterialCategory::CategoryID"; a token "-" stops the lookup after the first category.
		Throws KOR::Exception "Invalid parameter value '%1' for keyword '%2'!" when the first
		category cannot be determined; a bad second or third token only warns.
	*/
	void set(const std::string & categoryText);

	/*! Back to the default-constructed state. */
	void clear();

	/*! Writes the category value (no line end): the keywords of the first category and,
		when given, of the second and (after a second) the third, separated by blanks; the
		free text when the first category is 0.
		Throws the keyword list's KOR::Exception for a category number without keyword.
	*/
	static std::ostream & write(std::ostream & out, const MaterialCategory & category);

	/*! Hatching index (category "MaterialIdentification::HatchingType") of the first category. */
	int defaultHatching() const;

	/*! First category (0 = none). */
	int			m_first = 0;
	/*! Second category (0 = none). */
	int			m_second = 0;
	/*! Third category (0 = none). */
	int			m_third = 0;
	/*! Category text as last given to set(). */
	std::string	m_text;
};

} // namespace MM

#endif // MM_MaterialCategoryH
