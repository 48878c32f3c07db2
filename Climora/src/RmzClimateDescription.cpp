/*	The quantity table of the climate data manager. */
#include "RmzClimateDescription.h"

#include <QCoreApplication>

namespace {

/*! One row of the table; the name is marked for translation. */
struct QuantityRow {
	// Source text, not the translation: the constructor looks it up in the context
	// "RmzClimateDescription", so a changed name needs its translation entry changed too.
	const char *	name;
	// ASCII text that the file writer puts into both the name and the header data of a
	// one-quantity file. The empty string marks a quantity that cannot be written that way. The
	// non-empty keywords all differ, so two quantities of one save do not get the same file name.
	const char *	keyword;
	// Null in the last row alone; the constructor has to test it, as a std::string must not be
	// built from a null pointer.
	const char *	unit;
	// In the "#RRGGBB" form that QColor parses from a string.
	const char *	colour;
};

// The row position is the kind, with nothing in the row to check it against: a row inserted or
// moved here must be matched in ClimateKind::kind_t, or names and units shift silently. The size
// is the 35 real quantities plus the row "Unknown" at index 35. One row too many does not compile;
// one too few leaves a last row of null pointers.
const QuantityRow QUANTITY_TABLE[ClimateKind::NUM_KINDS + 1] = {
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Time"), "", "h", "#0000FF" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Temperature"), "Temperature", "C", "#FF0000" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Relative humidity"), "RelativeHumidity", "%", "#00FFFF" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Water vapour pressure"), "VaporPressure", "Pa", "#7FFFD4" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Air pressure"), "GasPressure", "Pa", "#E0FFFF" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Rain flux density normal to the surface"), "RainFluxNormal", "l/m2s", "#00008B" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Rain flux density on a horizontal plane"), "RainFluxHorizontal", "l/m2s", "#00008B" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Wind direction"), "WindDirection", "Deg", "#008000" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Wind velocity"), "WindVelocity", "m/s", "#00BFFF" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Short wave radiation normal to surface"), "SWRadiationImposed", "W/m2", "#FFD700" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Global Short wave radiation on horizontal surface"), "SWRadiationHorizontal", "W/m2", "#FFD700" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Direct sun radiation sun normal"), "", "W/m2", "#FFFF00" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Direct sun radiation on horizontal surface"), "SWRadiationDirect", "W/m2", "#FFA500" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Diffuse sun radiation on horizontal surface"), "SWRadiationDiffuse", "W/m2", "#F0E68C" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Long wave radiation imposed flux density"), "LWRadiationFlux", "W/m2", "#7CFC00" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Cloud coverage"), "CloudCoverage", "%", "#808080" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Temperature of the sky"), "SkyTemperature", "C", "#8A2BE2" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Atmospheric counter radiation"), "LWRadiationSkyEmission", "W/m2", "#8FBC8F" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Heat emission from surrounding ground"), "LWRadiationGroundEmission", "W/m2", "#800000" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Pressure head"), "PressureHead", "m", "#BA55D3" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Solution concentration (molality)"), "SolutionConcentration", "mol/kg", "#00FA9A" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Imposed moisture flux"), "WaterFlux", "kg/m2s", "#191970" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Imposed heat flux"), "HeatFlux", "W/m2", "#8B0000" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "VOC density (concentration) in gas phase"), "VOCDensity", "\xC2\xB5g/m3", "#EE82EE" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Liquid water production rate"), "WaterSource", "kg/m3s", "#6A5ACD" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Energy production rate"), "EnergySource", "J/m3s", "#FF6347" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Pollutant production rate"), "VOCSource", "mg/m3s", "#800080" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Air/gas/fluid flow rate"), "FluidFlowRate", "m3/s", "#FA8072" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Mass flow rate"), "MassFlowRate", "kg/s", "#808000" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Air/gas/fluid change rate"), "FluidChangeRate", "1/h", "#FFDEAD" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "A percentage, that can be used to scale parameters"), "Percentage", "%", "#000000" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Heat transfer coefficient"), "HeatTransferCoefficient", "W/m2K", "#DC143C" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Heat load/power"), "Power", "W", "#FF00FF" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Velocity (fluid/media)"), "Velocity", "m/s", "#FF00FF" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Dew point temperature"), "DewPointTemperature", "C", "#FF0000" },
	{ QT_TRANSLATE_NOOP("RmzClimateDescription", "Unknown"), "", nullptr, "#000000" }
};

} // namespace


// Folds every code outside 0 to 34 into 35 before the table is touched: -1 and 40 both give kind
// 35, and 34 stays 34. The original number is lost, so callers cannot tell one unknown code from
// another.
RmzClimateDescription::RmzClimateDescription(int k) :
	kind(isKnownKind(k) ? k : static_cast<int>(ClimateKind::Unknown))
{
	// Indexed by the member, which is within 0 to 35 by now; the parameter k may still lie outside
	// the table.
	const QuantityRow & row = QUANTITY_TABLE[kind];
	// Translated once, at construction. A record kept while the program changes its language goes
	// on showing the old name.
	name = QCoreApplication::translate("RmzClimateDescription", row.name);
	keyword = QString::fromLatin1(row.keyword);
	// Without a unit text the member keeps its default-constructed state, which is the undefined
	// unit of "Unknown".
	if (row.unit != nullptr)
		unit = KOR::Unit(std::string(row.unit));
	colour = QColor(QString::fromLatin1(row.colour));
}
