/*	Descriptions and default units of the material keyword list (shown by the
	material editor next to keywords and base parameters).
*/
#include "MM_KeywordList.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace MM {

namespace {

const char * const MSG_NO_DESCRIPTION	= "Cannot determine description for enumeration type '%1' and index '%2'.";
const char * const MSG_NO_UNIT			= "Cannot determine default unit for enumeration type '%1' and index '%2'.";
// Sentinel that Description and Unit compare with the result of keywordText. It has to match the
// text of an invalid lookup character for character, otherwise bad indices get through to the
// unchecked table accesses below.
const char * const KEYWORD_ERROR		= "KEYWORD_ERROR_STRING: Invalid type index";

/*! Category positions of the keyword table that carry descriptions or units. */
enum CategoryPosition {
	// The numbers are compared with the result of categoryIndex, so they must follow the order of
	// the keyword table; inserting a category there shifts the values behind it. Positions not
	// listed here fall into the default branches: no description of their own and no unit.
	CP_FOILS_IDENT				= 1,
	CP_FOILS_PARAM				= 2,
	CP_IDENT					= 4,
	CP_FLAGS					= 5,
	CP_SAMPLING_METHODS			= 6,
	CP_HATCHING					= 8,
	CP_PARA_STORAGE				= 11,
	CP_PARA_TRANSPORT			= 12,
	CP_PARA_MECHANICAL			= 13,
	CP_CATEGORY_ID				= 14,
	CP_WATER_RETENTION			= 16,
	CP_VAPOUR_PERMEABILITY		= 17,
	CP_LIQUID_CONDUCTIVITY		= 18,
	CP_WATER_UPTAKE				= 19,
	CP_DRYING0					= 20,
	CP_DRYING1					= 21,
	CP_EXPERIMENT_KEYS			= 23,
	CP_EXPERIMENTS				= 24,
	CP_MOISTURE_STORAGE_MODELS	= 27,
	CP_MOISTURE_TRANSPORT_MODELS= 29,
	CP_VCR_PARAM				= 32
};

const char * const DESC_PARA_STORAGE[] = {
	"Bulk density of dry material", "Specific heat capacity of dry material", "Open porosity",
	"Effective saturation (long term process)", "Capillary saturation content (short term process)",
	"Maxiumum moisture content allowed (material must not get wet)", "Hygroscopic sorption value at RH=80%"
};
// Runs parallel to DESC_PARA_STORAGE: the same index selects the description and its unit, so
// entries must be added or moved in both arrays together.
const char * const UNIT_PARA_STORAGE[] = { "kg/m3", "J/kgK", "m3/m3", "m3/m3", "m3/m3", "m3/m3", "m3/m3" };

/*! Descriptions and units of the first-direction transport parameters 0..6. */
const char * const DESC_PARA_TRANSPORT[] = {
	"Thermal conductivity (dry)", "Water uptake coefficient", "Water vapor diffusion resistance factor",
	"Diffusion equivalent air layer thickness", "Liquid water conductivity at effective saturation",
	"Liquid water diffusivity at effective saturation", "Air permeability"
};
const char * const UNIT_PARA_TRANSPORT[] = { "W/mK", "kg/m2s05", "-", "m", "s", "m2/s", "s" };
const char * const DESC_LAMBDA_DESIGN = "Design value of thermal conductivity";

/*! Descriptions and units of the first-direction mechanical parameters 0..2. */
const char * const DESC_PARA_MECHANICAL[] = {
	"Thermal expansion coefficient", "Hygric expansion coefficient (volumetric moisture content)",
	"Fiber saturation point (wood)"
};
const char * const UNIT_PARA_MECHANICAL[] = { "mm/mK", "m3m/m3m", "m3/m3" };

const char * const DIRECTION_V = " in material direction v";
const char * const DIRECTION_W = " in material direction w";

// Ordered by bit position, not by flag value: flag 16 is bit 4 and selects the wood (timber) text.
const char * const DESC_FLAGS[] = {
	"Material is air.", "No gas transport through the material possible.",
	"No water vapor transport through the material.", "No liquid water transport through the materials.",
	"Material is wood (timber)", "Material is based on wood (e.g. wood fiber board)",
	"Material is a foil or vapor retarder. See in comments for additional informations.",
	"Material is liquid under normal conditions (e.g. water).",
	"Liquid water transport is only valid when gravity and y-direction transport are enabled."
};

const char * const DESC_SAMPLING_METHODS[] = {
	"casted and cutted by producer", "casted by producer", "casted and cutted by KOR", "casted by KOR"
};

const char * const HATCHING_CODES[] = {
	"no, DIN 1356-1 8.1", "SN4", "SN5", "SN47", "SN46", "SN41", "SN21", "SN22", "SM", "no, DIN 1356-1 8.10",
	"SN55", "SN59", "SN24"
};
const char * const HATCHING_PREFIX = "code according DIN ISO 128-50 ";

const char * const DESC_CATEGORIES[] = {
	"Invalid Category", "Coating", "Plaster and mortar", "Building brick", "Natural stones",
	"Concrete containing building materials", "Insulation materials", "Building boards", "Timber",
	"Natural materials", "Soil", "Cladding panels and ceramic tiles", "Foils and waterproofing products",
	"Miscellaneous"
};

/*! Identification keywords 27..39. */
const char * const DESC_IDENT_TEXTS[] = {
	"Name used in simulation software", "Short description of the product or material",
	"Context or location of sample supply", "Variant of tested sample. Context of sampling",
	"Conditions before testing and additional sample preparation in lab.", "Sample condition before testing",
	"Which laboratory tests are performed", "Id of the test report with source, institute or provider",
	"Notes for use of the material at the building site", "Updates after finishing the tests",
	"Name of sample image file", "Description of additional measures before simulation of tests",
	"Notes from manufacturer"
};

const char * const DESC_FOILS_IDENT[] = {
	"Foil name", "Material ID for sd-value and/or sd+(rh)", "Material ID for sd-(rh)", "Some comments and explanations."
};

// Used by two categories: CP_VCR_PARAM indexes it directly, CP_FOILS_PARAM with an offset of one
// because its entry 0 is the sd-value. Reordering affects both.
const char * const DESC_VCR_PARAM[] = {
	"Weighting factor for adaptive foil model positive direction",
	"Weighting factor for adaptive foil model negative direction",
	"Parameter a for square scaling function for adaptive foil model positive direction",
	"Parameter b for square scaling function for adaptive foil model positive direction",
	"Parameter c for square scaling function for adaptive foil model positive direction",
	"Parameter a for square scaling function for adaptive foil model negative direction",
	"Parameter b for square scaling function for adaptive foil model negative direction",
	"Parameter c for square scaling function for adaptive foil model negative direction"
};

const char * const UNIT_WATER_RETENTION[] = { "Pa", "K", "m3/m3", "-", "m3/m3", "m3/m3" };
const char * const UNIT_VAPOUR_PERMEABILITY[] = { "%", "%", "-", "-", "-", "-" };
const char * const UNIT_LIQUID_CONDUCTIVITY[] = { "-", "s", "s" };
const char * const UNIT_EXPERIMENT_KEYS[] = {
	"", "", "", "Pa", "K", "m3/m3", "%", "%", "-", "-", "-", "-", "m", "m", "m", "m", "m", "m", "m", "s",
	"K", "%", "K", "%", "K", "K", "K", "K", "K", "K"
};

/*! Position of a bit value (1 -> 0, 2 -> 1, ...), -1 when not a single bit. */
int bitPosition(int value) {
	// Stops at bit 30, the highest power of two a 32-bit signed int can hold. Zero, negative
	// values and combinations such as 3 match no power and end in -1.
	for (int i = 0; i < 31; ++i)
		if (value == (1 << i))
			return i;
	return -1;
}

/*! The description of an entry, nullptr when it has none of its own. */
const char * ownDescription(int cat, int v, std::string & composed) {
	switch (cat) {
		case CP_PARA_STORAGE:
			return DESC_PARA_STORAGE[v];
		case CP_PARA_TRANSPORT:
			// The design value follows the three blocks of seven and belongs to no direction, so
			// it has to be caught before the block arithmetic, which would give it a direction
			// suffix.
			if (v == 21)
				return DESC_LAMBDA_DESIGN;
			if (v < 7)
				return DESC_PARA_TRANSPORT[v];
			// Indices 7 to 13 repeat the seven parameters for direction v, 14 to 20 for direction
			// w. For 16, (16 - 7) % 7 = 2 selects the vapor diffusion resistance factor, and 16 is
			// not below 14, so the suffix is direction w.
			composed = std::string(DESC_PARA_TRANSPORT[(v - 7) % 7]) + (v < 14 ? DIRECTION_V : DIRECTION_W);
			return composed.c_str();
		case CP_PARA_MECHANICAL:
			if (v < 3)
				return DESC_PARA_MECHANICAL[v];
			// Only the two expansion coefficients repeat per direction, the fiber saturation point
			// does not, hence blocks of two after index 2: 3 and 4 are v, 5 and 6 are w. For 6, (6
			// - 3) % 2 = 1 gives the hygric coefficient in direction w.
			composed = std::string(DESC_PARA_MECHANICAL[(v - 3) % 2]) + (v < 5 ? DIRECTION_V : DIRECTION_W);
			return composed.c_str();
		case CP_FLAGS:
			return DESC_FLAGS[bitPosition(v)];
		case CP_SAMPLING_METHODS:
			// Sampling methods count from 1, the array from 0.
			return DESC_SAMPLING_METHODS[v - 1];
		case CP_HATCHING:
			// HATCHING_CODES ends at index 12, so 13 must leave before the array access;
			// Description then answers with the keyword text.
			if (v == 13)
				return nullptr;
			composed = std::string(HATCHING_PREFIX) + HATCHING_CODES[v];
			return composed.c_str();
		case CP_CATEGORY_ID:
			return DESC_CATEGORIES[v];
		case CP_IDENT:
			// Keywords below 27 have no text here and fall back to the keyword itself; 27 maps to
			// entry 0 and 39 to entry 12.
			return v >= 27 ? DESC_IDENT_TEXTS[v - 27] : nullptr;
		case CP_FOILS_IDENT:
			return DESC_FOILS_IDENT[v];
		case CP_FOILS_PARAM:
			return v == 0 ? "sd-value" : DESC_VCR_PARAM[v - 1];
		case CP_VCR_PARAM:
			return DESC_VCR_PARAM[v];
		case CP_WATER_UPTAKE:
			return "Mass";
		case CP_DRYING1:
			// Even and odd boundary entries alternate between temperature and humidity; from 4 on
			// the sample temperature applies. The unit choice in defaultUnit must follow the same
			// split.
			if (v == 0 || v == 2)
				return "Boundary Temperature";
			if (v == 1 || v == 3)
				return "Boundary Relative Humidity";
			return "Sample Temperature";
		case CP_EXPERIMENTS:
			return v <= 4 ? "K_l(Thetal)" : nullptr;
		case CP_MOISTURE_STORAGE_MODELS:
			return v == 0 ? "Gauss MRC-Model" : "van Genuchten MRC-Model";
		case CP_MOISTURE_TRANSPORT_MODELS:
			return "Serial Parallel vapor transport model";
		default:
			return nullptr;
	}
}

/*! The default unit of an entry (the empty text for entries without unit). */
const char * defaultUnit(int cat, int v) {
	switch (cat) {
		case CP_PARA_STORAGE:		return UNIT_PARA_STORAGE[v];
		// Units do not depend on the direction, so v % 7 folds the three blocks onto one: 16 % 7 =
		// 2 gives "-". Index 21 would fold to 0 and is handled separately, although its unit is
		// the same.
		case CP_PARA_TRANSPORT:		return v == 21 ? "W/mK" : UNIT_PARA_TRANSPORT[v % 7];
		// Indices from 3 on use the same folding as the descriptions: 5 gives (5 - 3) % 2 = 0, the
		// thermal expansion unit "mm/mK".
		case CP_PARA_MECHANICAL:	return v < 3 ? UNIT_PARA_MECHANICAL[v] : UNIT_PARA_MECHANICAL[(v - 3) % 2];
		case CP_FOILS_PARAM:		return v == 0 ? "m" : "-";
		case CP_VCR_PARAM:			return "-";
		case CP_WATER_RETENTION:	return UNIT_WATER_RETENTION[v];
		case CP_VAPOUR_PERMEABILITY:return UNIT_VAPOUR_PERMEABILITY[v];
		case CP_LIQUID_CONDUCTIVITY:return UNIT_LIQUID_CONDUCTIVITY[v];
		case CP_WATER_UPTAKE:		return "Kg";
		case CP_DRYING0:			return "m";
		case CP_DRYING1:			return (v == 1 || v == 3) ? "%" : "K";
		case CP_EXPERIMENT_KEYS:	return UNIT_EXPERIMENT_KEYS[v];
		default:					return "";
	}
}

} // namespace


// Returns the entry's own description, or its keyword text when it has none; noDescription is
// optional and tells the two cases apart. An unknown category and index pair throws instead.
std::string KeywordList::Description(const char * const category, int value, bool * noDescription) {
	const char * const FUNC_ID = "[KeywordList::Description]";
	// Reset before the lookup, so the flag is false after an exception too and true only for the
	// keyword fallback.
	if (noDescription != nullptr)
		*noDescription = false;
	const int cat = categoryIndex(category);
	const std::string text = keywordText(cat, value);
	// Must come before ownDescription, which uses the value as an array index.
	if (text == KEYWORD_ERROR)
		throw KOR::Exception(KOR::FormatText(MSG_NO_DESCRIPTION).arg(category == nullptr ? "" : category).arg(value), FUNC_ID);
	// Declared in this scope because desc may point into it; the returned std::string copies the
	// characters before composed is destroyed.
	std::string composed;
	const char * desc = ownDescription(cat, value, composed);
	if (desc != nullptr)
		return desc;
	if (noDescription != nullptr)
		*noDescription = true;
	return text;
}


// Unlike Description there is no flag for a missing unit: a valid entry without one returns the
// empty text, and only an invalid pair throws.
std::string KeywordList::Unit(const char * const category, int value) {
	const char * const FUNC_ID = "[KeywordList::Unit]";
	const int cat = categoryIndex(category);
	if (keywordText(cat, value) == KEYWORD_ERROR)
		throw KOR::Exception(KOR::FormatText(MSG_NO_UNIT).arg(category == nullptr ? "" : category).arg(value), FUNC_ID);
	return defaultUnit(cat, value);
}

} // namespace MM
