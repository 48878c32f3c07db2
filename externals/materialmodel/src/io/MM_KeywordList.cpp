/*	Keyword table of the material model and its lookups. */
#include "MM_KeywordList.h"

#include <cstring>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace MM {

namespace {

const char * const MSG_CANNOT_DETERMINE_KEYWORD		= "Cannot determine keyword for enumeration type '%1' and index '%2'.";
const char * const MSG_CANNOT_DETERMINE_ENUMERATION	= "Cannot determine enumeration value for enumeration type '%1' and keyword '%2'.";
const char * const MSG_INVALID_ENUMERATION_TYPE		= "Invalid enumeration type '%1'.";

/*! One keyword entry: enumeration value and its forms (first = written form). */
struct Entry {
	// Not necessarily the position in the table: bit-set categories use 1, 2, 4 and so on, so
	// entries must be looked up by value.
	int				value;
	// Forms are separated by blanks, hence a single keyword can't contain one. Reordering the
	// forms changes what is written to files.
	const char *	forms;
};

/*! One category: name, largest value and its entries in ascending value order. */
struct Category {
	const char *	name;
	// Upper bound of the value loop in search(). An entry with a larger value would still be found
	// by Keyword(), but never when reading.
	int				maxIndex;
	const Entry *	entries;
	int				entryCount;
};

// --- entries per category (ascending values) ---

const Entry E_AirTransport_Functions[] = {
	{0, "Kg(Theta_l) Kg(Ol)"}
};
const Entry E_Foils_Ident[] = {
	{0, "NAME"}, {1, "ID_PLUS"}, {2, "ID_MINUS"}, {3, "COMMENT"}
};
const Entry E_Foils_Param[] = {
	{0, "SD_VALUE"}, {1, "WEIGHT_FACTOR_POS"}, {2, "WEIGHT_FACTOR_NEG"}, {3, "SCALING_A_POS"},
	{4, "SCALING_B_POS"}, {5, "SCALING_C_POS"}, {6, "SCALING_A_NEG"}, {7, "SCALING_B_NEG"},
	{8, "SCALING_C_NEG"}
};
const Entry E_Foils_Functions[] = {
	{0, "sd+(rh)"}, {1, "sd-(rh)"}
};
// Entries with two forms convert on a round trip: COLOR is read as value 11 and written back as
// COLOUR, SOURCE is read as 4 and written back as LABORATORY.
const Entry E_MaterialIdentification_Ident[] = {
	{0, "NAME"}, {1, "PRODUCER"}, {2, "PRODUCT_ID"}, {3, "INVESTIGATOR"}, {4, "LABORATORY SOURCE"},
	{5, "DATE"}, {6, "SAMPLING_DATE"}, {7, "PRODUCTION_DATE"}, {8, "SAMPLE_ID"}, {9, "SAMPLING_METHOD"},
	{10, "COUNTRY"}, {11, "COLOUR COLOR"}, {12, "FLAGS"}, {13, "USE_INSTEAD"}, {14, "COPYRIGHT"},
	{15, "CATEGORY"}, {16, "COMMENTS"}, {17, "U_DIRECTION"}, {18, "V_DIRECTION"}, {19, "W_DIRECTION"},
	{20, "DBTYPE"}, {21, "SIGNATURE_SOURCE"}, {22, "QUALITY_FLAGS"}, {23, "DATA_SHEET_SOURCE"},
	{24, "HATCHING"}, {25, "AQUISITION_ID"}, {26, "FROST_DAMAGE_CHECK"}, {27, "DISPLAY_NAME"},
	{28, "SHORT_PRODUCT_DESCRIPTION"}, {29, "SAMPLING_CONTEXT"}, {30, "TESTED_VARIANT"},
	{31, "SAMPLE_PREPARATION"}, {32, "SAMPLE_CONDITION"}, {33, "PERFORMED_TESTS"},
	{34, "TEST_REPORT_ID"}, {35, "USE_NOTES"}, {36, "UPDATES"}, {37, "IMAGE"},
	{38, "SIMULATION_INPUT_NOTES"}, {39, "MANUFACTURER_NOTES"}
};
// Bit values that can be combined in one integer. Only single bits have an entry, so a combination
// such as 3 (AIR and AIR_TIGHT) has no keyword and must be split before the lookup.
const Entry E_MaterialIdentification_Flags[] = {
	{1, "AIR"}, {2, "AIR_TIGHT"}, {4, "VAPOR_TIGHT"}, {8, "WATER_TIGHT"}, {16, "WOOD"},
	{32, "WOOD_BASED"}, {64, "FOILS"}, {128, "LIQUID"}, {256, "LIQUID_TRANSPORT_REQUIRES_GRAVITY"}
};
// Values start at 1; 0 has no entry, and Keyword() throws for it.
const Entry E_MaterialIdentification_SamplingMethods[] = {
	{1, "S_CAST_CUT_PRODUCER"}, {2, "S_CAST_PRODUCER"}, {3, "S_CAST_CUT_KOR"}, {4, "S_CAST_KOR"}
};
// Bit positions rather than bit values: WOOD is 4 here and 16 = 1 << 4 in the Flags category. The
// shift holds for 0 to 5 only, because 1 << 6 = 64 is FOILS there, not ONLY_HYGROSCOPIC.
const Entry E_MaterialIdentification_FlagsPreV6[] = {
	{0, "AIR"}, {1, "AIRTIGHT AIR_TIGHT"}, {2, "VAPORTIGHT VAPOR_TIGHT"}, {3, "WATERTIGHT WATER_TIGHT"},
	{4, "WOOD"}, {5, "WOODBASED"}, {6, "ONLY_HYGROSCOPIC"}
};
// Mixed-case keywords; as the comparison is case-sensitive, "ground" does not match "Ground".
const Entry E_MaterialIdentification_HatchingType[] = {
	{0, "Ground"}, {1, "Gravel"}, {2, "Sand"}, {3, "ConcreteNotReinforced"}, {4, "ConcreteReinforced"},
	{5, "Masonry"}, {6, "WoodTransverseToFibre"}, {7, "WoodLongitudinal"}, {8, "Metal"},
	{9, "MortarPlaster"}, {10, "Insulation"}, {11, "SealingFoil"}, {12, "Sealant"}, {13, "None"}
};
// The transport sections repeat with a step of 3 per direction: HEAT_TRANSPORT is 7,
// HEAT_TRANSPORT_V 10 and HEAT_TRANSPORT_W 13.
const Entry E_Material_Sections[] = {
	{0, "IDENTIFICATION"}, {1, "STORAGE_BASE_PARAMETERS"}, {2, "TRANSPORT_BASE_PARAMETERS"},
	{3, "MECHANICAL_BASE_PARAMETERS"}, {4, "THERMAL_STORAGE"}, {5, "MOISTURE_STORAGE"},
	{6, "MOISTURE_TRANSPORT"}, {7, "HEAT_TRANSPORT"}, {8, "AIR_TRANSPORT"}, {9, "MOISTURE_TRANSPORT_V"},
	{10, "HEAT_TRANSPORT_V"}, {11, "AIR_TRANSPORT_V"}, {12, "MOISTURE_TRANSPORT_W"},
	{13, "HEAT_TRANSPORT_W"}, {14, "AIR_TRANSPORT_W"}, {15, "MEASURED_DATA"},
	{16, "VAPOR_CONTACT_RESISTANCE"}
};
// Numbered independently of Material::Sections: IDENTIFICATION is 1 here and 0 there, so an index
// is valid only together with its category.
const Entry E_Material_SectionsPreV6[] = {
	{0, "MATERIAL"}, {1, "IDENTIFICATION"}, {2, "GENERAL"}, {3, "MRC"}, {4, "MOISTTRANS"},
	{5, "HEATTRANS"}, {6, "AIRTRANS"}, {7, "PARAMETER"}, {8, "PCMMATERIAL"}
};
const Entry E_Material_ParaStorage[] = {
	{0, "RHO"}, {1, "CE CET"}, {2, "THETA_POR OPOR"}, {3, "THETA_EFF OEFF"}, {4, "THETA_CAP OCAP"},
	{5, "THETA_LIM_HYG"}, {6, "THETA_80 O80"}
};
// Seven parameters per direction, so the index is that of the first direction plus 7 or 14: AW is
// 1, AW_V 8, AW_W 15. LAMBDA_DESIGN at 21 stands outside this pattern and exists once.
const Entry E_Material_ParaTransport[] = {
	{0, "LAMBDA"}, {1, "AW"}, {2, "MEW"}, {3, "SD"}, {4, "KLEFF KLSAT"}, {5, "DLEFF"}, {6, "KG KGDRY"},
	{7, "LAMBDA_V"}, {8, "AW_V"}, {9, "MEW_V"}, {10, "SD_V"}, {11, "KLEFF_V"}, {12, "DLEFF_V"},
	{13, "KG_V"}, {14, "LAMBDA_W"}, {15, "AW_W"}, {16, "MEW_W"}, {17, "SD_W"}, {18, "KLEFF_W"},
	{19, "DLEFF_W"}, {20, "KG_W"}, {21, "LAMBDA_DESIGN"}
};
// No constant step between the directions here: ALPHA is 0, 3 and 5, because BETA_THETA_L2 exists
// for the first direction only.
const Entry E_Material_ParaMechanical[] = {
	{0, "ALPHA"}, {1, "BETA_THETA_L"}, {2, "BETA_THETA_L2"}, {3, "ALPHA_V"}, {4, "BETA_THETA_L_V"},
	{5, "ALPHA_W"}, {6, "BETA_THETA_L_W"}
};
// INVALID is an ordinary entry, so KeywordExists() returns true for it; a successful lookup alone
// does not mean a usable category.
const Entry E_MaterialCategory_CategoryID[] = {
	{0, "INVALID"}, {1, "COATING"}, {2, "PLASTER"}, {3, "BRICK"}, {4, "NATURAL_STONES"}, {5, "CONCRETE"},
	{6, "INSULATION"}, {7, "BUILDING_BOARDS"}, {8, "TIMBER"}, {9, "NATURAL_MATERIALS"}, {10, "SOIL"},
	{11, "CLADDING"}, {12, "FOILS"}, {13, "MISC"}
};
const Entry E_MeasuredData_Sections[] = {
	{0, "GEOMETRY"}, {1, "EXPERIMENTS"}
};
const Entry E_MeasuredData_WaterRetentionValues[] = {
	{0, "NON_LOG_PC"}, {1, "TEMPERATURE"}, {2, "THETA_L"}, {3, "STD_DEVIATION"}, {4, "MINIMUM"}, {5, "MAXIMUM"}
};
const Entry E_MeasuredData_WaterVapourPermeabilityValues[] = {
	{0, "PHI_INSIDE"}, {1, "PHI_OUTSIDE"}, {2, "MEW"}, {3, "STD_DEVIATION"}, {4, "MINIMUM"}, {5, "MAXIMUM"}
};
const Entry E_MeasuredData_LiquidWaterConductivityValues[] = {
	{0, "STD_DEVIATION"}, {1, "MINIMUM"}, {2, "MAXIMUM"}
};
const Entry E_MeasuredData_WaterUptakeValues[] = {
	{0, "MASS"}
};
const Entry E_MeasuredData_DryingValues0[] = {
	{0, "WEIGHT"}, {1, "WIDTH_0"}, {2, "LENGTH_0"}, {3, "HEIGHT_0"}, {4, "WIDTH_1"}, {5, "LENGTH_1"}, {6, "HEIGHT_1"}
};
const Entry E_MeasuredData_DryingValues1[] = {
	{0, "BC_TEMPERATURE_0"}, {1, "BC_RH_0"}, {2, "BC_TEMPERATURE_1"}, {3, "BC_RH_1"},
	{4, "SAMPLE_TEMPERATURE_0"}, {5, "SAMPLE_TEMPERATURE_1"}, {6, "SAMPLE_TEMPERATURE_2"},
	{7, "SAMPLE_TEMPERATURE_3"}, {8, "SAMPLE_TEMPERATURE_4"}, {9, "SAMPLE_TEMPERATURE_5"}
};
const Entry E_MeasuredData_GeometryKeys[] = {
	{0, "SPECIMEN"}, {1, "CYLINDRIC"}, {2, "WIDTH_0"}, {3, "WIDTH_1"}, {4, "WIDTH_2"}, {5, "WIDTH_3"},
	{6, "LENGTH_0"}, {7, "LENGTH_1"}, {8, "LENGTH_2"}, {9, "LENGTH_3"}, {10, "HEIGHT_0"}, {11, "HEIGHT_1"},
	{12, "HEIGHT_2"}, {13, "HEIGHT_3"}
};
// Shares keywords with the value categories above but not their numbers: STD_DEVIATION is 11 here
// and 3 among the water retention values. An index from one category must be translated by keyword
// before it is used in another.
const Entry E_MeasuredData_ExperimentKeys[] = {
	{0, "SPECIMEN"}, {1, "EXPERIMENT"}, {2, "X_VALUES"}, {3, "NON_LOG_PC"}, {4, "TEMPERATURE"},
	{5, "THETA_L"}, {6, "PHI_INSIDE"}, {7, "PHI_OUTSIDE"}, {8, "MEW"}, {9, "MINIMUM"}, {10, "MAXIMUM"},
	{11, "STD_DEVIATION"}, {12, "WEIGHT"}, {13, "WIDTH_0"}, {14, "LENGTH_0"}, {15, "HEIGHT_0"},
	{16, "WIDTH_1"}, {17, "LENGTH_1"}, {18, "HEIGHT_1"}, {19, "DATE_BC"}, {20, "BC_TEMPERATURE_0"},
	{21, "BC_RH_0"}, {22, "BC_TEMPERATURE_1"}, {23, "BC_RH_1"}, {24, "SAMPLE_TEMPERATURE_0"},
	{25, "SAMPLE_TEMPERATURE_1"}, {26, "SAMPLE_TEMPERATURE_2"}, {27, "SAMPLE_TEMPERATURE_3"},
	{28, "SAMPLE_TEMPERATURE_4"}, {29, "SAMPLE_TEMPERATURE_5"}
};
// Bit values with 128 as the largest; 0 and combined bits have no entry.
const Entry E_MeasuredData_Experiments[] = {
	{1, "WET_CUP"}, {2, "MED_CUP"}, {4, "DRY_CUP"}, {8, "WATER_RETENTION"}, {16, "SORPTION_ISOTHERM"},
	{32, "WATER_UPTAKE"}, {64, "DRYING_0"}, {128, "DRYING_1"}
};
// Model numbers differ between categories: SERIAL_PARALLEL is 1 here and 0 in
// MoistureTransport::ModelTypes.
const Entry E_ModelHandler_ModelIdentifier[] = {
	{0, "GAUSS"}, {1, "SERIAL_PARALLEL"}
};
// Value 2 has three forms. Theta_l(RH) is the written one although its neighbours are written with
// the suffix _de; Theta_l(RH)_de is read as the same function but flagged as deprecated.
const Entry E_MoistureStorage_Functions[] = {
	{0, "Theta_l(pC)_de Ol(pC)"}, {1, "pC(Theta_l)_de pC(Ol)"}, {2, "Theta_l(RH) Theta_l(RH)_de Ol(RH)"},
	{3, "Theta_l(pC)_ad"}, {4, "pC(Theta_l)_ad"}, {5, "mwu(T)"}, {6, "DE(pC)"}
};
const Entry E_MoistureStorage_ModelTypes[] = {
	{0, "GAUSS"}, {1, "VAN_GENUCHTEN"}
};
const Entry E_MoistureTransport_Functions[] = {
	{0, "lgKl(Theta_l) lgKl(Ol)"}, {1, "lgDl(Theta_l) lgDl(Ol)"}, {2, "lgKv(Theta_l) lgKv(Ol)"},
	{3, "mew(RH) My(Phi)"}
};
const Entry E_MoistureTransport_ModelTypes[] = {
	{0, "SERIAL_PARALLEL SP_MODEL"}
};
const Entry E_ThermalStorage_Functions[] = {
	{0, "u(T)"}
};
// The values are those of the enumeration ThermalTransport::Functions and have to change together
// with it.
const Entry E_ThermalTransport_Functions[] = {
	{0, "lambda(Theta_l) lambda(Ol)"}, {1, "lambda(T)"}, {2, "lambda(Theta_ice)"}
};
// The same keywords as in Foils::Param, but one lower, as there is no SD_VALUE in front:
// WEIGHT_FACTOR_POS is 0 here and 1 there.
const Entry E_VaporContactResistanceModel_Param[] = {
	{0, "WEIGHT_FACTOR_POS"}, {1, "WEIGHT_FACTOR_NEG"}, {2, "SCALING_A_POS"}, {3, "SCALING_B_POS"},
	{4, "SCALING_C_POS"}, {5, "SCALING_A_NEG"}, {6, "SCALING_B_NEG"}, {7, "SCALING_C_NEG"}
};
const Entry E_VaporContactResistanceModel_Functions[] = {
	{0, "sd+(rh)"}, {1, "sd-(rh)"}
};

// The entry count comes from sizeof, which works only while the argument is an array and not a
// pointer. The largest value is given by hand and must be raised with the table: the Flags
// category has 9 entries but 256 as largest value.
#define MM_CATEGORY(name, maxIdx, table) { name, maxIdx, table, static_cast<int>(sizeof(table)/sizeof(Entry)) }

/*! All categories in their fixed order (the position is the category index). */
const Category CATEGORIES[] = {
	MM_CATEGORY("AirTransport::Functions",						0,		E_AirTransport_Functions),
	MM_CATEGORY("Foils::Ident",									3,		E_Foils_Ident),
	MM_CATEGORY("Foils::Param",									8,		E_Foils_Param),
	MM_CATEGORY("Foils::Functions",								1,		E_Foils_Functions),
	MM_CATEGORY("MaterialIdentification::Ident",				39,		E_MaterialIdentification_Ident),
	MM_CATEGORY("MaterialIdentification::Flags",				256,	E_MaterialIdentification_Flags),
	MM_CATEGORY("MaterialIdentification::SamplingMethods",		4,		E_MaterialIdentification_SamplingMethods),
	MM_CATEGORY("MaterialIdentification::FlagsPreV6",			6,		E_MaterialIdentification_FlagsPreV6),
	MM_CATEGORY("MaterialIdentification::HatchingType",			13,		E_MaterialIdentification_HatchingType),
	MM_CATEGORY("Material::Sections",							16,		E_Material_Sections),
	MM_CATEGORY("Material::SectionsPreV6",						8,		E_Material_SectionsPreV6),
	MM_CATEGORY("Material::ParaStorage",						6,		E_Material_ParaStorage),
	MM_CATEGORY("Material::ParaTransport",						21,		E_Material_ParaTransport),
	MM_CATEGORY("Material::ParaMechanical",						6,		E_Material_ParaMechanical),
	MM_CATEGORY("MaterialCategory::CategoryID",					13,		E_MaterialCategory_CategoryID),
	MM_CATEGORY("MeasuredData::Sections",						1,		E_MeasuredData_Sections),
	MM_CATEGORY("MeasuredData::WaterRetentionValues",			5,		E_MeasuredData_WaterRetentionValues),
	MM_CATEGORY("MeasuredData::WaterVapourPermeabilityValues",	5,		E_MeasuredData_WaterVapourPermeabilityValues),
	MM_CATEGORY("MeasuredData::LiquidWaterConductivityValues",	2,		E_MeasuredData_LiquidWaterConductivityValues),
	MM_CATEGORY("MeasuredData::WaterUptakeValues",				0,		E_MeasuredData_WaterUptakeValues),
	MM_CATEGORY("MeasuredData::DryingValues0",					6,		E_MeasuredData_DryingValues0),
	MM_CATEGORY("MeasuredData::DryingValues1",					9,		E_MeasuredData_DryingValues1),
	MM_CATEGORY("MeasuredData::GeometryKeys",					13,		E_MeasuredData_GeometryKeys),
	MM_CATEGORY("MeasuredData::ExperimentKeys",					29,		E_MeasuredData_ExperimentKeys),
	MM_CATEGORY("MeasuredData::Experiments",					128,	E_MeasuredData_Experiments),
	MM_CATEGORY("ModelHandler::ModelIdentifier",				1,		E_ModelHandler_ModelIdentifier),
	MM_CATEGORY("MoistureStorage::Functions",					6,		E_MoistureStorage_Functions),
	MM_CATEGORY("MoistureStorage::ModelTypes",					1,		E_MoistureStorage_ModelTypes),
	MM_CATEGORY("MoistureTransport::Functions",					3,		E_MoistureTransport_Functions),
	MM_CATEGORY("MoistureTransport::ModelTypes",				0,		E_MoistureTransport_ModelTypes),
	MM_CATEGORY("ThermalStorage::Functions",					0,		E_ThermalStorage_Functions),
	MM_CATEGORY("ThermalTransport::Functions",					2,		E_ThermalTransport_Functions),
	MM_CATEGORY("VaporContactResistanceModel::Param",			7,		E_VaporContactResistanceModel_Param),
	MM_CATEGORY("VaporContactResistanceModel::Functions",		1,		E_VaporContactResistanceModel_Functions)
};

#undef MM_CATEGORY

// Derived from the table, so a new category needs no change here. Inserting one in the middle
// shifts the indices that categoryIndex() returns for those behind it.
const int CATEGORY_COUNT = static_cast<int>(sizeof(CATEGORIES)/sizeof(Category));


/*! Category record by name, nullptr when unknown. */
const Category * findCategory(const char * const category) {
	// strcmp must not get a null pointer; a null name is therefore treated like an unknown
	// category.
	if (category == nullptr)
		return nullptr;
	// The returned pointer refers to the static table itself. categoryIndex() relies on this for
	// its pointer difference.
	for (int i=0; i<CATEGORY_COUNT; ++i)
		if (std::strcmp(CATEGORIES[i].name, category) == 0)
			return &CATEGORIES[i];
	return nullptr;
}


/*! Entry of a value in a category, nullptr when the value has no entry. */
const Entry * findEntry(const Category & cat, int value) {
	// Searched instead of indexed, since values may have gaps or start above 0: value 256 of the
	// Flags category sits at position 8.
	for (int i=0; i<cat.entryCount; ++i)
		if (cat.entries[i].value == value)
			return &cat.entries[i];
	return nullptr;
}


/*! Compares keyword with each white-space separated form of the entry text.
	Returns the zero-based form index of the match, -1 without match.
*/
int matchingForm(const char * forms, const std::string & keyword) {
	// Counts the complete forms passed so far. For "THETA_POR OPOR" and the keyword OPOR, the
	// first form differs in length (9 against 4), the count becomes 1, the second form matches and
	// 1 is returned.
	int formIndex = 0;
	const char * p = forms;
	while (*p != '\0') {
		// skip white space
		while (*p == ' ' || *p == '\t')
			++p;
		// Reached with blanks at the end of the text; without this exit an empty form would be
		// compared and would match an empty keyword.
		if (*p == '\0')
			break;
		const char * start = p;
		while (*p != '\0' && *p != ' ' && *p != '\t')
			++p;
		std::size_t len = static_cast<std::size_t>(p - start);
		// The length is compared first, so a prefix is no match: with "KG KGDRY" the keyword KG
		// gives 0 and KGD gives -1. An empty keyword never matches, as each form has at least one
		// character.
		if (len == keyword.size() && keyword.compare(0, len, start, len) == 0)
			return formIndex;
		++formIndex;
	}
	return -1;
}


/*! Common search of Enumeration and KeywordExists; returns true and sets the value on a match. */
bool search(const char * const category, const std::string & keyword, int & value, bool & deprecated) {
	// Must come before the lookup below: it rejects a null or unknown name, so cat can be
	// dereferenced without a check.
	int maxIdx = KeywordList::MaxIndex(category); // throws for unknown categories
	const Category * cat = findCategory(category);
	// Runs over values, not entries, which makes the lowest value win whatever the order of the
	// table. Values without entry are skipped; for the Flags category that means up to 257 steps
	// for 9 entries.
	for (int v = 0; v <= maxIdx; ++v) {
		const Entry * e = findEntry(*cat, v);
		if (e == nullptr)
			continue;
		int form = matchingForm(e->forms, keyword);
		if (form >= 0) {
			value = v;
			// The form index tells old keywords from current ones: CET in "CE CET" has index 1 and
			// is deprecated, CE has index 0.
			deprecated = (form != 0);
			return true;
		}
	}
	// The output arguments are left as the caller set them.
	return false;
}

} // namespace


std::string KeywordList::Keyword(const char * const category, int value) {
	const char * const FUNC_ID = "[KeywordList::Keyword]";
	const Category * cat = findCategory(category);
	// An unknown category and a value without entry both end in a null entry and share one error.
	// MaxIndex() is not used here, so its message does not appear for an unknown category.
	const Entry * e = (cat == nullptr) ? nullptr : findEntry(*cat, value);
	if (e == nullptr)
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_DETERMINE_KEYWORD)
							 .arg(category == nullptr ? "" : category).arg(value), FUNC_ID);
	// the written keyword is the text up to the first white space
	const char * blank = std::strchr(e->forms, ' ');
	// Looks for a blank only, while matchingForm() also accepts tabs. Forms in the tables must
	// therefore be separated by blanks, or the returned keyword would include the tab and the next
	// form.
	if (blank == nullptr)
		return std::string(e->forms);
	// Copies the first form alone: "CE CET" gives "CE".
	return std::string(e->forms, static_cast<std::size_t>(blank - e->forms));
}


int KeywordList::Enumeration(const char * const category, const std::string & keyword, bool * deprecated) {
	const char * const FUNC_ID = "[KeywordList::Enumeration]";
	int value = -1;
	bool depr = false;
	// An unknown or null category already throws inside search(), so category is a valid text when
	// this message is built.
	if (!search(category, keyword, value, depr))
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_DETERMINE_ENUMERATION).arg(category).arg(keyword), FUNC_ID);
	// Set only after a match; when the function throws, the caller's flag keeps its old value.
	if (deprecated != nullptr)
		*deprecated = depr;
	return value;
}


// A missing keyword gives false, but an unknown category still throws, so this can't be used to
// test whether a category exists. Both output values of the search are dropped; a following
// Enumeration() repeats the whole search.
bool KeywordList::KeywordExists(const char * const category, const std::string & keyword) {
	int value = -1;
	bool depr = false;
	return search(category, keyword, value, depr);
}


int KeywordList::MaxIndex(const char * const category) {
	const char * const FUNC_ID = "[KeywordList::MaxIndex]";
	const Category * cat = findCategory(category);
	if (cat == nullptr)
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_ENUMERATION_TYPE).arg(category == nullptr ? "" : category), FUNC_ID);
	// For bit-set categories this is the highest bit value, such as 256, and says nothing about
	// the number of entries. A loop up to it must expect values for which Keyword() throws.
	return cat->maxIndex;
}


int KeywordList::categoryIndex(const char * const category) {
	const Category * cat = findCategory(category);
	if (cat == nullptr)
		return -1;
	// Position by pointer difference from the start of the table: "Foils::Ident" is the second
	// record and gives 1.
	return static_cast<int>(cat - CATEGORIES);
}


std::string KeywordList::keywordText(int categoryIdx, int value) {
	// Unlike Keyword(), a bad index is answered with a text instead of an exception. Passing on
	// the -1 of categoryIndex() for an unknown name therefore ends here and does not read outside
	// the table.
	if (categoryIdx < 0 || categoryIdx >= CATEGORY_COUNT)
		return "KEYWORD_ERROR_STRING: Invalid type index";
	const Entry * e = findEntry(CATEGORIES[categoryIdx], value);
	if (e == nullptr)
		return "KEYWORD_ERROR_STRING: Invalid type index";
	// Returns every form, for example "CE CET", so the result is not a keyword that Enumeration()
	// would accept when an entry has several forms.
	return e->forms;
}


int KeywordList::categoryCount() {
	return CATEGORY_COUNT;
}


// Counts entries, not forms: "CE CET" adds one to the sum.
int KeywordList::entryCount() {
	int n = 0;
	for (int c=0; c<CATEGORY_COUNT; ++c)
		n += CATEGORIES[c].entryCount;
	return n;
}

} // namespace MM
