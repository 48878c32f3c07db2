/*	Category of a material. */
#include "MM_MaterialCategory.h"

#include <cctype>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include "MM_KeywordList.h"

namespace MM {

namespace {

// Turns a category text into up to three category numbers and derives a default hatching index
// from the first one. set() splits the text, takes tokens that start with a digit as numbers and
// looks up the others in the keyword list, leaving the results in the fields that
// defaultHatching() reads. A first category that cannot be determined throws, while a failed
// lookup of the second or third only warns and leaves 0.
const char * const MSG_INVALID_PARAMETER_VALUE	= "Invalid parameter value '%1' for keyword '%2'!";
const char * const MSG_CANNOT_PARSE_2ND			= "Couldn't parse 2nd category. %1";
const char * const MSG_CANNOT_PARSE_3RD			= "Couldn't parse 3rd category. %1";

const char * const CATEGORY_ID	= "MaterialCategory::CategoryID";
const char * const KW_CATEGORY	= "CATEGORY";

/*! Hatching indexes (category "MaterialIdentification::HatchingType") used as defaults. */
enum {
	HATCH_GROUND					= 0,
	HATCH_CONCRETE_NOT_REINFORCED	= 3,
	HATCH_MASONRY					= 5,
	HATCH_WOOD_TRANSVERSE			= 6,
	HATCH_METAL						= 8,
	HATCH_MORTAR_PLASTER			= 9,
	HATCH_INSULATION				= 10,
	HATCH_SEALING_FOIL				= 11,
	HATCH_SEALANT					= 12,
	HATCH_NONE						= 13
};

/*! Splits at the separator into trimmed tokens and drops empty ones. */
void splitNonEmpty(const std::string & text, char separator, std::vector<std::string> & tokens) {
	std::vector<std::string> raw;
	KOR::splitText(text, raw, separator, true);
	tokens.clear();
	for (const std::string & t : raw)
		if (!t.empty())
			tokens.push_back(t);
}

} // namespace


MaterialCategory::MaterialCategory(int first, int second, int third) :
	m_first(first), m_second(second), m_third(third)
{
}


void MaterialCategory::set(const std::string & categoryText) {
	const char * const FUNC_ID = "[MaterialCategory::set]  ";
	m_text = categoryText;
	std::vector<std::string> tokens;
	bool hasDash = false;
	try {
		splitNonEmpty(categoryText, ',', tokens);
		// Blanks separate only when the comma split gave one token: "3 6" becomes "3" and "6", so
		// the first category is BRICK and the second INSULATION.
		if (tokens.size() == 1) {
			std::string single = tokens[0];
			splitNonEmpty(single, ' ', tokens);
		}
		if (tokens.empty())
			tokens.push_back(std::string()); // an empty text fails in the keyword lookup below
		// Reset before parsing, so that numbers of an earlier call cannot survive; 0 also marks a
		// category as still to be looked up.
		m_first = m_second = m_third = 0;
		int * cats[3] = { &m_first, &m_second, &m_third };
		for (std::size_t i=0; i<tokens.size() && i<3; ++i) {
			if (!tokens[i].empty() && std::isdigit(static_cast<unsigned char>(tokens[i][0])))
				*cats[i] = KOR::string2val<int>(tokens[i]);
		}
		// Looks at the tokens in all positions. A dash blocks only the keyword lookups below;
		// numbers stored above stay, so "BRICK,-,5" keeps 5 as third category.
		for (const std::string & t : tokens)
			if (t == "-")
				hasDash = true;
		// Runs also for the number 0, which is then tried as a keyword.
		if (m_first == 0)
			m_first = KeywordList::Enumeration(CATEGORY_ID, tokens[0]);
	}
	catch (KOR::Exception & ex) {
		KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 1);
		throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_PARAMETER_VALUE).arg(categoryText).arg(KW_CATEGORY), FUNC_ID);
	}
	if (hasDash)
		return;
	if (tokens.size() > 1 && m_second == 0) {
		try {
			m_second = KeywordList::Enumeration(CATEGORY_ID, tokens[1]);
		}
		catch (KOR::Exception & ex) {
			m_second = 0;
			KOR::message(KOR::FormatText(MSG_CANNOT_PARSE_2ND).arg(ex.what()), KOR::MSG_WARNING, FUNC_ID, -1);
		}
	}
	if (tokens.size() > 2 && m_third == 0) {
		try {
			m_third = KeywordList::Enumeration(CATEGORY_ID, tokens[2]);
		}
		catch (KOR::Exception & ex) {
			m_third = 0;
			KOR::message(KOR::FormatText(MSG_CANNOT_PARSE_3RD).arg(ex.what()), KOR::MSG_WARNING, FUNC_ID, -1);
		}
	}
}


void MaterialCategory::clear() {
	m_first = m_second = m_third = 0;
	m_text.clear();
}


int MaterialCategory::defaultHatching() const {
	// Categories without a case of their own, such as 0 and NATURAL_MATERIALS, end in the default.
	switch (m_first) {
		case COATING:
		case FOILS:				return HATCH_SEALING_FOIL;
		case PLASTER:
		case BUILDING_BOARDS:	return HATCH_MORTAR_PLASTER;
		case BRICK:				return HATCH_MASONRY;
		case NATURAL_STONES:
		case CONCRETE:			return HATCH_CONCRETE_NOT_REINFORCED;
		case INSULATION:		return HATCH_INSULATION;
		case TIMBER:			return HATCH_WOOD_TRANSVERSE;
		case SOIL:				return HATCH_GROUND;
		case CLADDING:			return HATCH_SEALANT;
		case MISC:				return HATCH_METAL;
		default:				return HATCH_NONE;
	}
}

} // namespace MM
