/*
 * Maps integer enumeration values to translated user texts through constant tables, where the
 * position of an entry is the enumeration value it describes. Every public function picks a table
 * and a fallback and hands both to one bounds-checked lookup; the WTA functions first choose the
 * table by indoor climate type. The tables hold untranslated source texts, and translation happens
 * at each call, so a language change takes effect with the next request. Reordering or inserting
 * entries shifts the meaning of all values behind them.
 */
#include "VlrInterfaceData.h"

#include <QCoreApplication>

namespace {

/*! Text of the table at index, the fallback for an index outside it; both translated. */
template <int N>
QString lookup(const char * const (&table)[N], int index, const char * fallback) {
	// N is deduced from the array, so a table can grow without a separate count to maintain. With
	// the five basic types, 4 gives the last entry, while 5 and -1 give the fallback.
	const char * text = (index >= 0 && index < N) ? table[index] : fallback;
	// The context must equal the one in the QT_TRANSLATE_NOOP marks, and the source text itself is
	// the key. Rewording a table entry therefore loses its translation until the translation files
	// are updated.
	return QCoreApplication::translate("VlrInterfaceData", text);
}

// Indexed from 0, so type 2 reads "Detailed surface" and type 4 is the FMU source.
const char * const BASIC_TYPE_NAMES[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Simplified surface for indoor"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Simplified surface for outdoor"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Detailed surface"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Simplified surface for ground contact"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "External data source (FMU)"),
};
// Fallbacks are marked for translation like the table entries, because lookup() translates
// whichever text it has chosen.
const char * const BASIC_TYPE_FALLBACK = QT_TRANSLATE_NOOP("VlrInterfaceData", "Unkown basic interface type");

// Value 0 exchanges thermal quantities only, value 1 adds humidity and moisture fluxes.
const char * const FMU_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "External thermal interface exchanging temperature-related quantities only."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "External hygrothermal interface exchanging temperature, humidity and optional moisture fluxes."),
};
const char * const FMU_FALLBACK = QT_TRANSLATE_NOOP("VlrInterfaceData", "Unkown FMU interface type");

// Long and short ground texts are two parallel tables: entry i of GROUND_DESCRIPTIONS and entry i
// of GROUND_NAMES must describe the same model. A new ground type needs a line at the same
// position in both.
const char * const GROUND_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Constant ground temperature and relative humidity according to DIN 4108 B2 for depths greater than 1 m."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Ground contact at a depth of less than 1 m according to DIN 4108-3 D.2.4."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Ground contact for depth 1m or higher. Critical assumption from DIN 4108-3 D.2.4."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Ground climate model according to WTA 6.2 (2025)."),
};
const char * const GROUND_NAMES[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "DIN 4108 B2, depth > 1 m"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "DIN 4108-3, depth < 1 m"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "DIN 4108-3, critical ground assumption"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2025 ground climate"),
};
// Shared by the long and the short ground table.
const char * const GROUND_FALLBACK = QT_TRANSLATE_NOOP("VlrInterfaceData", "Unkown ground interface type");

// Full sentences for the report functions; OCCUPANCY_NAMES holds the short forms in the same
// order.
const char * const OCCUPANCY_TEXTS[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Residential moisture generation according to ASHRAE 160 Table 4-3 based on bedroom count, with optional additional moisture from a jetted tub."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "User-defined moisture generation rate entered directly as m_dot."),
};
const char * const OCCUPANCY_NAMES[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Residential moisture generation"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "User-defined moisture generation"),
};
// Two fallbacks, because the long texts end with a full stop and the short names do not; an
// unknown value keeps the punctuation of its table.
const char * const OCCUPANCY_TEXT_FALLBACK = QT_TRANSLATE_NOOP("VlrInterfaceData", "Unkown ASHRAE 160 occupancy type.");
const char * const OCCUPANCY_NAME_FALLBACK = QT_TRANSLATE_NOOP("VlrInterfaceData", "Unkown ASHRAE 160 occupancy type");

// Values 0 and 1 are the fixed rates of 0.2 and 0.1 air changes per hour, value 2 stands for user
// input. VENTILATION_NAMES follows the same order.
const char * const VENTILATION_TEXTS[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Use the ASHRAE 160 default ventilation rate for standard construction, corresponding to 0.2 air changes per hour."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Use the ASHRAE 160 default ventilation rate for airtight construction, corresponding to 0.1 air changes per hour."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Use a user-defined ventilation input. This can later be provided either as ACH together with building volume or directly as Q."),
};
const char * const VENTILATION_NAMES[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Default ventilation, standard construction"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Default ventilation, airtight construction"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "User-defined ventilation"),
};
// Split into a sentence and a name form, as for occupancy.
const char * const VENTILATION_TEXT_FALLBACK = QT_TRANSLATE_NOOP("VlrInterfaceData", "Unkown ASHRAE 160 ventilation type.");
const char * const VENTILATION_NAME_FALLBACK = QT_TRANSLATE_NOOP("VlrInterfaceData", "Unkown ASHRAE 160 ventilation type");

// Positions 3 and 4 are tied to INDOOR_WTA_2014 and INDOOR_WTA_2025 below. Inserting an entry
// before them requires changing those constants as well, otherwise the WTA functions answer for
// the wrong climate type. INDOOR_NAMES must keep the same order.
const char * const INDOOR_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Indoor conditions with constant climate. Heat exchange coefficient for downward heatflow according DIn 4108-3 2001. Only for thermal simulations."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Indoor conditions with constant climate. Heat exchange coefficient for horizontal and upward heatflow according to DIN 4108-3 2001. Only for thermal simulations."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Indoor conditions with constant climate according to DIN 4108-3 2014. Only for thermal simulations."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Adaptive indoor conditions with climate depending on ambient temperature according to WTA 6.2 from 2014. This model is also recommended according to ISO 15026-2023 and DIN 4108-3-2024."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Adaptive indoor conditions with climate depending on ambient temperature and relative humidity according to WTA 6.2 from 2025."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Adaptive indoor conditions according to ASHRAE 160 simplified method. Indoor relative humidity follows Table 4-2 and indoor temperature follows Table 4-1."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Adaptive indoor conditions according to ASHRAE 160 intermediate method. Indoor humidity is derived from moisture generation, ventilation and HVAC assumptions."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Indoor conditions with constant climate. Values can be given by the user."),
};
const char * const INDOOR_NAMES[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "DIN 4108-3 2001, heat flow downwards"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "DIN 4108-3 2001, heat flow horizontal/upwards"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "DIN 4108-3 2014"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2014 adaptive indoor climate"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2025 adaptive indoor climate"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "ASHRAE 160 simplified indoor climate"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "ASHRAE 160 intermediate indoor climate"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "User-defined indoor climate"),
};
// Used for both the indoor descriptions and the indoor names.
const char * const INDOOR_FALLBACK = QT_TRANSLATE_NOOP("VlrInterfaceData", "Unkown indoor interface type");

// Indexed by moisture load, not by climate type: 0 low, 1 normal, 2 increased, 3 high, 4
// user-defined. All four WTA tables share this order, so one load value can be looked up in either
// edition and either length.
const char * const WTA2014_LONG[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for low moisture load."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for normal moisture load."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for increased moisture load (plus 5%). This model should be used for assessments according to ISO 15026-2023 and DIN 4108-3-2024 D3"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for high moisture load."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "User-defined values for WTA 6.2 2014 model."),
};
const char * const WTA2014_SHORT[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2014 indoor climate model for low moisture load"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2014 indoor climate model for normal moisture load"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2014 indoor climate model for increased moisture load (plus 5%)"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2014 indoor climate model for high moisture load"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "User-defined values for WTA 6.2 2014 model"),
};
// Same load order as the 2014 edition, but the wording differs: here the increased load is the one
// named for assessments, without the 5% supplement in the text.
const char * const WTA2025_LONG[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2025 indoor climate model for low moisture load."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2025 indoor climate model for normal moisture load."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2025 indoor climate model for increased moisture load. This model should be used for assessments."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2025 indoor climate model for high moisture load."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "User-defined values for WTA 6.2 2025 model."),
};
const char * const WTA2025_SHORT[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2025 indoor climate model for low moisture load"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2025 indoor climate model for normal moisture load"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2025 indoor climate model for increased moisture load"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "WTA 6.2 2025 indoor climate model for high moisture load"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "User-defined values for WTA 6.2 2025 model"),
};
// One pair of fallbacks serves both editions, so the text for an unknown load does not tell which
// edition was asked for.
const char * const WTA_LONG_FALLBACK = QT_TRANSLATE_NOOP("VlrInterfaceData", "Unkown indoor WTA interface type.");
const char * const WTA_SHORT_FALLBACK = QT_TRANSLATE_NOOP("VlrInterfaceData", "Unkown indoor WTA interface type");

// Value 0 is the constant climate; 1 and 2 both rest on the location climate data. OUTDOOR_NAMES
// runs parallel to it.
const char * const OUTDOOR_DESCRIPTIONS[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Constant outdoor temperature and relative humidity."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Outdoor conditions using the location climate data. One can select which boundary flux is possible."),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "ASHRAE 160 outdoor climate model based on location climate data. The dedicated ASHRAE 160 rain formulation can be configured separately."),
};
const char * const OUTDOOR_NAMES[] = {
	QT_TRANSLATE_NOOP("VlrInterfaceData", "DIN 4108 constant climate"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "Location climate"),
	QT_TRANSLATE_NOOP("VlrInterfaceData", "ASHRAE 160 outdoor"),
};
const char * const OUTDOOR_FALLBACK = QT_TRANSLATE_NOOP("VlrInterfaceData", "Unkown outdoor interface type");

// Positions of the two WTA climates in the indoor tables, and the only indoor types that have a
// moisture load text.
const int INDOOR_WTA_2014 = 3;
const int INDOOR_WTA_2025 = 4;

} // namespace


// These members differ only in the table and fallback they pass on. Occupancy and ventilation
// return the short names here; their long texts come from the free functions at the end.
QString VlrInterfaceData::basicTypeName(int type) { return lookup(BASIC_TYPE_NAMES, type, BASIC_TYPE_FALLBACK); }
QString VlrInterfaceData::fmuTypeDescription(int type) { return lookup(FMU_DESCRIPTIONS, type, FMU_FALLBACK); }
QString VlrInterfaceData::groundTypeDescription(int type) { return lookup(GROUND_DESCRIPTIONS, type, GROUND_FALLBACK); }
QString VlrInterfaceData::ashrae160OccupancyName(int type) { return lookup(OCCUPANCY_NAMES, type, OCCUPANCY_NAME_FALLBACK); }
QString VlrInterfaceData::ashrae160VentilationName(int type) { return lookup(VENTILATION_NAMES, type, VENTILATION_NAME_FALLBACK); }
QString VlrInterfaceData::indoorTypeDescription(int type) { return lookup(INDOOR_DESCRIPTIONS, type, INDOOR_FALLBACK); }
QString VlrInterfaceData::outdoorTypeDescription(int type) { return lookup(OUTDOOR_DESCRIPTIONS, type, OUTDOOR_FALLBACK); }

// Two values decide the text: indoorType selects the edition's table, loadType the entry in it.
// For example, (4, 1) gives the 2025 text for normal moisture load, and (3, 9) gives the WTA
// fallback.
QString VlrInterfaceData::wtaModelTypeLongDescription(int indoorType, int loadType) {
	if (indoorType == INDOOR_WTA_2014)
		return lookup(WTA2014_LONG, loadType, WTA_LONG_FALLBACK);
	if (indoorType == INDOOR_WTA_2025)
		return lookup(WTA2025_LONG, loadType, WTA_LONG_FALLBACK);
	// Other indoor types have no load text at all, so the result is empty rather than the
	// fallback, and a caller can tell "not applicable" from "unknown load".
	return QString();
}

// Follows the same selection as the long form and must cover the same editions, so that both are
// empty for the same indoor types.
QString VlrInterfaceData::wtaModelTypeDescription(int indoorType, int loadType) {
	if (indoorType == INDOOR_WTA_2014)
		return lookup(WTA2014_SHORT, loadType, WTA_SHORT_FALLBACK);
	if (indoorType == INDOOR_WTA_2025)
		return lookup(WTA2025_SHORT, loadType, WTA_SHORT_FALLBACK);
	return QString();
}

// The free functions supply the form that the class does not offer for the same enumeration: short
// names for ground, indoor and outdoor types, long texts for occupancy and ventilation.
QString groundInterfaceTypeName(int type) { return lookup(GROUND_NAMES, type, GROUND_FALLBACK); }
QString ashrae160OccupancyText(int type) { return lookup(OCCUPANCY_TEXTS, type, OCCUPANCY_TEXT_FALLBACK); }
QString ashrae160VentilationText(int type) { return lookup(VENTILATION_TEXTS, type, VENTILATION_TEXT_FALLBACK); }
// Covers the whole indoor table, not just the two entries with a heat flow direction: 0 gives "DIN
// 4108-3 2001, heat flow downwards", 7 gives "User-defined indoor climate".
QString din4108HeatFlowDirectionName(int type) { return lookup(INDOOR_NAMES, type, INDOOR_FALLBACK); }
QString outdoorInterfaceTypeName(int type) { return lookup(OUTDOOR_NAMES, type, OUTDOOR_FALLBACK); }
