/*	Keyword tables of the project file and the lookups on them.

	The tables below are the file format: keywords are written to and read from
	project files, and their positions are the enumeration values of the
	data-model classes. Never reorder, insert or remove entries; a new keyword
	goes to the end of its category, together with the new enumerator.
*/
#include "VALLORN_KeywordList.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace VALLORN {

namespace {

// Function ids and message texts of the keyword list.
const char * const FUNC_KEYWORD			= "[KeywordList::Keyword]";
// These ids go in as the second argument of KOR::Exception, next to the message, and name the
// public method the caller used, not the internal helper that throws. Both overloads of a method
// share one id, so an error report does not tell whether the category came in as a C string or as
// a std::string.
const char * const FUNC_DESCRIPTION		= "[KeywordList::Description]";
// Used when the pair of category and index leads to no entry. An entry whose description merely
// repeats its keyword is a normal result and raises no error.
const char * const FUNC_UNIT			= "[KeywordList::Unit]";
// An entry with an empty unit text is found and returned normally; only a missing entry is
// reported under this id.
const char * const FUNC_ENUMERATION		= "[KeywordList::Enumeration]";
// Thrown from requireCategory(), which Enumeration() and HasKeyword() use as well as MaxIndex().
// An unknown category name passed to any of these three therefore shows up under this id, while an
// unknown keyword in a valid category shows up under the Enumeration id.
const char * const FUNC_MAXINDEX		= "[KeywordList::MaxIndex]";

// The first arg() call fills %1 with the category and the second fills %2 with the index. The same
// text covers an unknown category and an index out of range, so both values have to be read to
// tell the cases apart: '%1' = "Interval::para_t" with '%2' = 4 means a bad index, since that
// category ends at 3.
const char * const MSG_NO_KEYWORD		= "Cannot determine keyword for enumeration type '%1' and index '%2'.";
// Kept apart from the keyword text although both failures come from the same findEntry() test; the
// wording tells which property of the entry was asked for.
const char * const MSG_NO_DESCRIPTION	= "Cannot determine description for enumeration type '%1' and index '%2'.";
// Concerns a missing entry only. A unit of "" is a valid answer and does not lead here.
const char * const MSG_NO_UNIT			= "Cannot determine default unit for enumeration type '%1' and index '%2'.";
// Here %2 is the keyword text that was looked up, not an index as in the three messages above. It
// is raised only after the category itself has been found.
const char * const MSG_NO_ENUMERATION	= "Cannot determine enumeration value for enumeration type '%1' and keyword '%2'.";
// Has a single placeholder, the category name. A null category pointer arrives as an empty name,
// so the message then shows nothing between the quotes.
const char * const MSG_INVALID_TYPE		= "Invalid enumeration type '%1'.";

/*! One keyword of a category. */
struct KeywordEntry {
	// Points to a string literal and must not be null, because findKeyword() compares it as text
	// for every entry it passes. It must not be empty either, or an empty keyword read from a file
	// would match the entry. Lookups that go from index to text return this field and not the
	// alternatives, so a file read with an alternative keyword is written back with this one.
	const char * m_keyword;			///< Canonical keyword, the text written to files.
	// A blank ends a word, so an alternative cannot contain one itself. The field must be "" and
	// not null when there is nothing to accept, since a string view is built from it. In the
	// present tables only "GroundWaterFlow" of FieldCond::condition_t has a value here,
	// "MediaFlow".
	const char * m_alternatives;	///< Further keywords accepted when reading, separated by single blanks; "" for none.
	// Text for display only: no lookup searches it, so it may be reworded without touching the
	// file format. It need not be unique within a category; two entries of
	// Interface::fmuInputVariables_t both carry "Temperature". Characters beyond ASCII are UTF-8,
	// in places spelled as byte escapes such as \xC2\xB0 for the degree sign.
	const char * m_description;		///< Human-readable description.
	// setKeywordParameter() hands this text to KOR::requireUnitDimension() as the unit whose
	// dimension a value from the file has to share, so changing it can make existing project files
	// fail to load. An empty text is not the same as "---": the first is no unit name at all, the
	// second is a unit name that is passed on like "K" or "Pa".
	const char * m_unit;			///< Default unit name, "" when the value has no unit.
};

/*! One enumeration: its name and its entries in enumerator order. */
struct Category {
	// Callers select a category by this text, for example "Init::flag_t" in
	// Init::writeSimulationParameterXML(). The compiler does not check such strings, so a changed
	// spelling here still builds and only fails when a lookup throws at run time. Names have to be
	// unique, since the search stops at the first match.
	const char *			m_name;					///< Category name, e.g. "BoundaryCond::para_t".
	// Refers to one of the static ENTRIES arrays and owns nothing. The arrays exist for the whole
	// run of the program, which is why the lookups can hand out pointers into them.
	const KeywordEntry *	m_entries;				///< Entries, index = enumeration value.
	// Filled with std::size() of the same array that m_entries points to, so it follows the table
	// when a keyword is appended. Valid indexes run from 0 to m_count - 1.
	int						m_count;				///< Number of entries.
	// Set by hand for each category and passed on by Description() through its noOwnDescription
	// argument. It speaks for the category as a whole: SolverSettings::integrator_t has false
	// although its entry 0 happens to use "CVODE" for both keyword and description.
	bool					m_descriptionIsKeyword;	///< True when the descriptions are the keywords themselves.
};

// Keyword tables, one per category, in the order of the category table.
// Columns: canonical keyword, alternative keywords, description, default unit.
// The categories without descriptions of their own repeat the keyword as description.

/*! Category "Assessment::AssessmentType" (6 keywords). */
const KeywordEntry ENTRIES_Assessment_AssessmentType[] = {
	/*  0 */ { "MoistureAccumulation", "", "Moisture Accumulation of the total construction", "" },
	/*  1 */ { "MoistureAccumulationSingle", "", "Moisture Accumulation of each single layer", "" },
	/*  2 */ { "MoldGrowth", "", "Mold growth", "" },
	/*  3 */ { "IceCriteriaDIN4108", "", "Ice criteria according to DIN 4108-3 D", "" },
	/*  4 */ { "WoodDegradation68800", "", "Wood degradation test according to DIN 68800", "" },
	/*  5 */ { "WoodDegradationWTA6_8", "", "Wood degradation test according to WTA 6.8", "" },
};

/*! Category "Assessment::AssignmentType" (4 keywords). */
const KeywordEntry ENTRIES_Assessment_AssignmentType[] = {
	/*  0 */ { "TotalConstruction", "", "Assignment to total construction", "" },
	/*  1 */ { "InnerSurface", "", "Assignment to inner surface", "" },
	/*  2 */ { "OuterSurface", "", "Assignment to outer surface", "" },
	/*  3 */ { "1DLayer", "", "Assignment to each separate 1D material layer", "" },
};

/*! Category "Assignment::type_t" (6 keywords). */
const KeywordEntry ENTRIES_Assignment_type_t[] = {
	/*  0 */ { "Material", "", "Material", "" },
	/*  1 */ { "Interface", "", "Construction Interface/Surface", "" },
	/*  2 */ { "InitialCondition", "", "Initial condition", "" },
	/*  3 */ { "FieldCondition", "", "Field condition (Source/Sink)", "" },
	/*  4 */ { "ContactCondition", "", "Contact condition (Resistance)", "" },
	/*  5 */ { "Output", "", "Output assignment", "" },
};

/*! Category "Assignment::location_t" (8 keywords; descriptions are the keywords). */
const KeywordEntry ENTRIES_Assignment_location_t[] = {
	/*  0 */ { "Element", "", "Element", "" },
	/*  1 */ { "Left", "", "Left", "" },
	/*  2 */ { "Right", "", "Right", "" },
	/*  3 */ { "Bottom", "", "Bottom", "" },
	/*  4 */ { "Top", "", "Top", "" },
	/*  5 */ { "Back", "", "Back", "" },
	/*  6 */ { "Front", "", "Front", "" },
	/*  7 */ { "Coordinate", "", "Coordinate", "" },
};

/*! Category "Assignment::AnisotropyInitType" (16 keywords; descriptions are the keywords). */
const KeywordEntry ENTRIES_Assignment_AnisotropyInitType[] = {
	/*  0 */ { "UUU", "", "UUU", "" },
	/*  1 */ { "VVV", "", "VVV", "" },
	/*  2 */ { "WWW", "", "WWW", "" },
	/*  3 */ { "UVV", "", "UVV", "" },
	/*  4 */ { "UUV", "", "UUV", "" },
	/*  5 */ { "UVU", "", "UVU", "" },
	/*  6 */ { "VUU", "", "VUU", "" },
	/*  7 */ { "VUV", "", "VUV", "" },
	/*  8 */ { "VVU", "", "VVU", "" },
	/*  9 */ { "UVW", "", "UVW", "" },
	/* 10 */ { "UWV", "", "UWV", "" },
	/* 11 */ { "VUW", "", "VUW", "" },
	/* 12 */ { "VWU", "", "VWU", "" },
	/* 13 */ { "WUV", "", "WUV", "" },
	/* 14 */ { "WVU", "", "WVU", "" },
	/* 15 */ { "UserMatrix", "", "UserMatrix", "" },
};

/*! Category "BoundaryCond::condition_t" (9 keywords). */
const KeywordEntry ENTRIES_BoundaryCond_condition_t[] = {
	/*  0 */ { "HeatConduction", "", "Heat conduction", "" },
	/*  1 */ { "VaporDiffusion", "", "Vapor diffusion", "" },
	/*  2 */ { "WindDrivenRain", "", "Wind-driven rain", "" },
	/*  3 */ { "ShortWaveRadiation", "", "Short wave radiation", "" },
	/*  4 */ { "LongWaveRadiation", "", "Long wave radiation", "" },
	/*  5 */ { "WaterContact", "", "Water contact", "" },
	/*  6 */ { "AirConvection", "", "Air convection (complete gas phase)", "" },
	/*  7 */ { "VOCDiffusion", "", "VOC diffusion", "" },
	/*  8 */ { "SolutionContact", "", "Solution contact", "" },
};

/*! Category "BoundaryCond::kind_t" (11 keywords). */
const KeywordEntry ENTRIES_BoundaryCond_kind_t[] = {
	/*  0 */ { "SurfaceValue", "", "Surface value", "" },
	/*  1 */ { "ImposedFlux", "", "Imposed flux", "" },
	/*  2 */ { "Exchange", "", "Exchange coefficient", "" },
	/*  3 */ { "ExchangeVelocity", "", "Boundary layer (variable air velocity)", "" },
	/*  4 */ { "PipeCollectorModel", "", "Heat transfer from pipe with flowing fluid in a material", "" },
	/*  5 */ { "StandardRainModel", "", "Wind driven rain model (DIN EN ISO 15927-3)", "" },
	/*  6 */ { "ASHRAE160RainModel", "", "Wind driven rain model according to ASHRAE 160", "" },
	/*  7 */ { "StandardRadiationModel", "", "Standard direct and diffuse sun radiation model (ZELM)", "" },
	/*  8 */ { "LongWaveComponents", "", "Long-wave radiation components", "" },
	/*  9 */ { "HydrostaticProfile", "", "Hydrostatic pressure profile", "" },
	/* 10 */ { "FlowCoefficientModel", "", "Flow coefficient model", "" },
};

/*! Category "BoundaryCond::para_t" (19 keywords). */
const KeywordEntry ENTRIES_BoundaryCond_para_t[] = {
	/*  0 */ { "ExchangeCoefficient", "", "Exchange coefficient for still air", "" },
	/*  1 */ { "ExchangeSlope", "", "Slope coefficient for moving air", "" },
	/*  2 */ { "ExchangeExponent", "", "Exponent for moving air", "" },
	/*  3 */ { "ExposureCoefficient", "", "Rain exposure coefficient (accounts for sheltering)", "" },
	/*  4 */ { "RainExposureFactor", "", "Exposure factor FE for ASHRAE 160 rain model", "" },
	/*  5 */ { "RainDepositionFactor", "", "Deposition factor FD for ASHRAE 160 rain model", "" },
	/*  6 */ { "MinRainTemperature", "", "Minimum rain temperature (below rain falls as snow)", "" },
	/*  7 */ { "SurfaceAbsorptionCoefficient", "", "Absorption coefficient of the building surface for short wave radiation", "" },
	/*  8 */ { "SurfaceEmissionCoefficient", "", "Emission coefficient of the building surface for long wave radiation", "" },
	/*  9 */ { "SDValue", "", "sd-value of painting / surface coating", "" },
	/* 10 */ { "PipeCollectorDiameter", "", "Pipe collector model: outer diameter of pipe", "" },
	/* 11 */ { "PipeCollectorThickness", "", "Pipe collector model: pipe wall thickness", "" },
	/* 12 */ { "PipeCollectorLength", "", "Pipe collector model: pipe length", "" },
	/* 13 */ { "PipeCollectorThermalConductivity", "", "Pipe collector model: thermal conductivity of pipe", "" },
	/* 14 */ { "PipeCollectorFluidHeatCapacity", "", "Pipe collector model: heat capacity of fluid", "" },
	/* 15 */ { "PipeCollectorModelFraction", "", "Pipe collector model: fraction of pipe included in model", "" },
	/* 16 */ { "PipeCollectorGlycolContent", "", "Pipe collector model: content of glycol in the water as volume fraction", "" },
	/* 17 */ { "FlowCoefficient", "", "Flow coefficient for air inlet and outlet", "" },
	/* 18 */ { "SurfaceLiquidFraction", "", "Decrease liquid transport of surface by given value", "" },
};

/*! Category "BoundaryCond::flag_t" (4 keywords). */
const KeywordEntry ENTRIES_BoundaryCond_flag_t[] = {
	/*  0 */ { "UseVaporPressure", "", "Use vapour pressure", "" },
	/*  1 */ { "IncludeRHandClouds", "", "Account for influence of humidity and cloudiness on atmospheric counter radiation", "" },
	/*  2 */ { "IncludeGround", "", "Include long wave radiation interchange with surrounding ground", "" },
	/*  3 */ { "FluidSettingsHeatPipe", "", "Use temperature dependent fluid properties in order to determine heat exchange and transport", "" },
};

/*! Category "BoundaryCond::output_t" (4 keywords). */
const KeywordEntry ENTRIES_BoundaryCond_output_t[] = {
	/*  0 */ { "PipeCollectorTr", "", "Return temperature from pipe collector", "C" },
	/*  1 */ { "PipeCollectorQdot", "", "Total energy loss/gain from entire pipe", "W" },
	/*  2 */ { "PipeCollectorT0", "", "Inlet temperature of pipe collector", "C" },
	/*  3 */ { "PipeCollectorHP", "", "Inner heat exchange coefficient", "W/m2K" },
};

/*! Category "BoundaryCond::intpara_t" (2 keywords). */
const KeywordEntry ENTRIES_BoundaryCond_intpara_t[] = {
	/*  0 */ { "HeatingCooling", "", "Heating, cooling or nothing for surface temperature (0-normal, 1-heating, 2-cooling)", "" },
	/*  1 */ { "HP_GlycolKind", "", "Glycol kind (0 water, 1 ethylene glycol, 2 propylene glycol)", "" },
};

/*! Category "ClimateCond::condition_t" (31 keywords). */
const KeywordEntry ENTRIES_ClimateCond_condition_t[] = {
	/*  0 */ { "Temperature", "", "Temperature", "C" },
	/*  1 */ { "RelativeHumidity", "", "Relative humidity", "%" },
	/*  2 */ { "VaporPressure", "", "Water vapour pressure", "Pa" },
	/*  3 */ { "GasPressure", "", "Air pressure", "Pa" },
	/*  4 */ { "RainFluxNormal", "", "Rain flux density normal to the wall surface", "l/m2s" },
	/*  5 */ { "RainFluxHorizontal", "", "Rain flux density on a horizontal plane", "l/m2s" },
	/*  6 */ { "WindDirection", "", "Wind direction (north 0°, east 90°)", "Deg" },
	/*  7 */ { "WindVelocity", "", "Wind velocity", "m/s" },
	/*  8 */ { "SWRadiationImposed", "", "Short wave radiation (global, oriented to wall)", "W/m2" },
	/*  9 */ { "SWRadiationDirect", "", "Direct sun radiation on horizontal surface (short wave component)", "W/m2" },
	/* 10 */ { "SWRadiationDiffuse", "", "Diffuse sun radiation (short wave component)", "W/m2" },
	/* 11 */ { "LWRadiationFlux", "", "Long wave radiation imposed flux density", "W/m2" },
	/* 12 */ { "CloudCoverage", "", "Cloud coverage", "%" },
	/* 13 */ { "SkyTemperature", "", "Temperature of the sky", "C" },
	/* 14 */ { "LWRadiationSkyEmission", "", "Atmospheric counter radiation", "W/m2" },
	/* 15 */ { "LWRadiationGroundEmission", "", "Heat emission/counter radiation from surrounding ground", "W/m2" },
	/* 16 */ { "PressureHead", "", "Pressure head", "m" },
	/* 17 */ { "SolutionConcentration", "", "Solution concentration (molality)", "mol/kg" },
	/* 18 */ { "WaterFlux", "", "Imposed moisture flux", "kg/m2s" },
	/* 19 */ { "HeatFlux", "", "Imposed heat flux", "W/m2" },
	/* 20 */ { "VOCDensity", "", "VOC density (concentration) in gas phase", "\xC2\xB5g/m3" },
	/* 21 */ { "WaterSource", "", "Liquid water production rate", "kg/m3s" },
	/* 22 */ { "EnergySource", "", "Energy production rate", "J/m3s" },
	/* 23 */ { "VOCSource", "", "Pollutant production rate", "mg/m3s" },
	/* 24 */ { "FluidFlowRate", "", "Air/gas/fluid flow rate", "m3/s" },
	/* 25 */ { "MassFlowRate", "", "Mass flow rate", "kg/s" },
	/* 26 */ { "FluidChangeRate", "", "Air/gas/fluid change rate", "1/h" },
	/* 27 */ { "Percentage", "", "A percentage, that can be used to scale parameters", "%" },
	/* 28 */ { "HeatTransferCoefficient", "", "Heat transfer coefficient", "W/m2K" },
	/* 29 */ { "Power", "", "Heat load/power", "W" },
	/* 30 */ { "Velocity", "", "Velocity (fluid/media)", "m/s" },
};

/*! Category "ClimateCond::kind_t" (6 keywords). */
const KeywordEntry ENTRIES_ClimateCond_kind_t[] = {
	/*  0 */ { "Constant", "", "Constant value", "" },
	/*  1 */ { "Sinus", "", "Sine wave", "" },
	/*  2 */ { "DoubleSinus", "", "Double sine wave", "" },
	/*  3 */ { "TabulatedData", "", "Data points", "" },
	/*  4 */ { "External", "", "Generated by external model (FMI)", "" },
	/*  5 */ { "ZELM", "", "Generated by Zelm", "" },
};

/*! Category "ClimateCond::para_t" (11 keywords). */
const KeywordEntry ENTRIES_ClimateCond_para_t[] = {
	/*  0 */ { "ConstantValue", "", "Constant value", "" },
	/*  1 */ { "MeanValue", "", "Mean value", "" },
	/*  2 */ { "Amplitude1", "", "Amplitude", "" },
	/*  3 */ { "OscPeriod1", "", "Period", "" },
	/*  4 */ { "PhaseShift1", "", "Phase shift", "" },
	/*  5 */ { "Amplitude2", "", "Amplitude 2", "" },
	/*  6 */ { "OscPeriod2", "", "Period 2", "" },
	/*  7 */ { "PhaseShift2", "", "Phase shift 2", "" },
	/*  8 */ { "ShiftValue", "", "Shifting value", "" },
	/*  9 */ { "MaxClippingValue", "", "Maximum value", "" },
	/* 10 */ { "MinClippingValue", "", "Minimum value", "" },
};

/*! Category "ClimateCond::flag_t" (3 keywords). */
const KeywordEntry ENTRIES_ClimateCond_flag_t[] = {
	/*  0 */ { "UseInterpolation", "", "Interpolate liniearly between tabulated values", "" },
	/*  1 */ { "ExtendData", "", "Extend data beyond last tabulated point using constant extrapolation", "" },
	/*  2 */ { "Cyclic", "", "Treat input data as cyclic data with annual cycle", "" },
};

/*! Category "Conditions::conditionList_t" (8 keywords; descriptions are the keywords). */
const KeywordEntry ENTRIES_Conditions_conditionList_t[] = {
	/*  0 */ { "Schedules", "", "Schedules", "" },
	/*  1 */ { "Interfaces", "", "Interfaces", "" },
	/*  2 */ { "ClimateConditions", "", "ClimateConditions", "" },
	/*  3 */ { "BoundaryConditions", "", "BoundaryConditions", "" },
	/*  4 */ { "InitialConditions", "", "InitialConditions", "" },
	/*  5 */ { "FieldConditions", "", "FieldConditions", "" },
	/*  6 */ { "ContactConditions", "", "ContactConditions", "" },
	/*  7 */ { "SolutionDefinitions", "", "SolutionDefinitions", "" },
};

/*! Category "Conditions::conditionType_t" (7 keywords; descriptions are the keywords). */
const KeywordEntry ENTRIES_Conditions_conditionType_t[] = {
	/*  0 */ { "ClimateCondition", "", "ClimateCondition", "" },
	/*  1 */ { "BoundaryCondition", "", "BoundaryCondition", "" },
	/*  2 */ { "InitialCondition", "", "InitialCondition", "" },
	/*  3 */ { "FieldCondition", "", "FieldCondition", "" },
	/*  4 */ { "ContactCondition", "", "ContactCondition", "" },
	/*  5 */ { "Interface", "", "Interface", "" },
	/*  6 */ { "SolutionDefinition", "", "SolutionDefinition", "" },
};

/*! Category "ContactCond::condition_t" (5 keywords). */
const KeywordEntry ENTRIES_ContactCond_condition_t[] = {
	/*  0 */ { "AirMaterialBoundary", "", "Heat conduction and vapor diffusion at air-material interface", "" },
	/*  1 */ { "Foil", "", "Foil (no liquid flux, no air flow, constant vapor diffusion barrier)", "" },
	/*  2 */ { "FoilAdaptive", "", "Foil (no liquid flux, no air flow, moisture-dependent vapor diffusion barrier)", "" },
	/*  3 */ { "AdditionalResistance", "", "Additional resistances between material layers", "" },
	/*  4 */ { "VOCMassTransfer", "", "Mass transfer coefficient for VOC diffusion at air-material interface", "" },
};

/*! Category "ContactCond::kind_t" (4 keywords). */
const KeywordEntry ENTRIES_ContactCond_kind_t[] = {
	/*  0 */ { "Exchange", "", "Exchange coefficient", "" },
	/*  1 */ { "ExchangeVelocityDependent", "", "Boundary layer (variable air velocity)", "" },
	/*  2 */ { "DirectionDependent", "", "Foil resistance differs depending on flow direction", "" },
	/*  3 */ { "DirectionIndependent", "", "Foil resistance independent on flow direction", "" },
};

/*! Category "ContactCond::para_t" (21 keywords). */
const KeywordEntry ENTRIES_ContactCond_para_t[] = {
	/*  0 */ { "HeatConductionResistance", "", "Heat conduction resistance", "m2K/W" },
	/*  1 */ { "VaporDiffusionResistance", "", "Vapour diffusion resistance", "m/s" },
	/*  2 */ { "VaporDiffusionSD", "", "Vapour diffusion relative thickness", "m" },
	/*  3 */ { "WaterConductionResistance", "", "Water conduction resistance", "m/s" },
	/*  4 */ { "AirConvectionResistance", "", "Air convection resistance", "m/s" },
	/*  5 */ { "SaltDiffusionResistance", "", "Salt diffusion resistance", "m2s/kg" },
	/*  6 */ { "VOCMassTransferCoefficient", "", "VOC mass transfer coefficient w.r.t. gas phase concentration", "m/s" },
	/*  7 */ { "HeatExchangeCoefficient", "", "Exchange coefficient for heat conduction for still air", "W/m2K" },
	/*  8 */ { "HeatExchangeSlope", "", "Slope for heat exchange for moving air model", "J/m3K" },
	/*  9 */ { "HeatExchangeExponent", "", "Exponent for heat exchange for moving air model", "---" },
	/* 10 */ { "VaporExchangeCoefficient", "", "Exchange coefficient for vapor diffusion for still air", "s/m" },
	/* 11 */ { "VaporExchangeSlope", "", "Slope for vapor exchange for moving air model", "s2/m2" },
	/* 12 */ { "VaporExchangeExponent", "", "Exponent for vapor exchange for moving air model", "---" },
	/* 13 */ { "WEIGHT_FACTOR_POS", "", "Weighting factor for adaptive foil model positive direction", "---" },
	/* 14 */ { "WEIGHT_FACTOR_NEG", "", "Weighting factor for adaptive foil model negative direction", "---" },
	/* 15 */ { "SCALING_A_POS", "", "Parameter a for square scaling function for adaptive foil model positive direction", "---" },
	/* 16 */ { "SCALING_B_POS", "", "Parameter b for square scaling function for adaptive foil model positive direction", "---" },
	/* 17 */ { "SCALING_C_POS", "", "Parameter c for square scaling function for adaptive foil model positive direction", "---" },
	/* 18 */ { "SCALING_A_NEG", "", "Parameter a for square scaling function for adaptive foil model negative direction", "---" },
	/* 19 */ { "SCALING_B_NEG", "", "Parameter b for square scaling function for adaptive foil model negative direction", "---" },
	/* 20 */ { "SCALING_C_NEG", "", "Parameter c for square scaling function for adaptive foil model negative direction", "---" },
};

/*! Category "ContactCond::flag_t" (3 keywords). */
const KeywordEntry ENTRIES_ContactCond_flag_t[] = {
	/*  0 */ { "SDPositiveDirection", "", "If true, positive sd-function is applied to positive coordinate direction", "" },
	/*  1 */ { "AirBoundaryLiquid", "", "Enable liquid water transport at air-material boundaries", "" },
	/*  2 */ { "AirBoundaryHarmonicVapor", "", "Use half-cell vapor resistances and the transition coefficient at air-material boundaries", "" },
};

/*! Category "ContactCond::function_t" (2 keywords). */
const KeywordEntry ENTRIES_ContactCond_function_t[] = {
	/*  0 */ { "sd+(rh)", "", "Relative humidity dependent sd-value (bidirectional/positive flow direction)", "" },
	/*  1 */ { "sd-(rh)", "", "Relative humidity dependent sd-value (negative flow direction)", "" },
};

/*! Category "Disc::geometry_t" (3 keywords). */
const KeywordEntry ENTRIES_Disc_geometry_t[] = {
	/*  0 */ { "2D", "", "2D construction (including 1D geometries)", "" },
	/*  1 */ { "RSym", "", "rotation symmetric 3D construction (2D with rotation axis)", "" },
	/*  2 */ { "3D", "", "3D construction", "" },
};

/*! Category "Disc::para_t" (2 keywords). */
const KeywordEntry ENTRIES_Disc_para_t[] = {
	/*  0 */ { "ThetaZ", "", "Rotation of the construction about the z axis.", "Deg" },
	/*  1 */ { "MaxElementWidth", "", "Largest element width of the automatic grid generation.", "m" },
};

/*! Category "FieldCond::condition_t" (11 keywords). */
const KeywordEntry ENTRIES_FieldCond_condition_t[] = {
	/*  0 */ { "EnergySource", "", "Simple energy source", "" },
	/*  1 */ { "WaterSource", "", "Simple liquid water source", "" },
	/*  2 */ { "LongWaveRadiation", "", "Long wave radiation exchange in cavity", "" },
	/*  3 */ { "AirChange", "", "Air exchange with ambient air for a given air change rate", "" },
	/*  4 */ { "ConvectiveSource", "", "Moisture source due to air flow through leakages WTA 6.2", "" },
	/*  5 */ { "GroundWaterFlow", "MediaFlow", "Water flow in one direction through the construction", "" },
	/*  6 */ { "VOCSource", "", "Simple VOC/pollutant source", "" },
	/*  7 */ { "RainSource", "", "A fraction of rain flow is set as source ISO 15026 E.4", "" },
	/*  8 */ { "HeatExchanger", "", "Heat transfer from a heat exchanger to surrounding", "" },
	/*  9 */ { "WaterConvection", "", "Convection caused by buyancy in pure water", "" },
	/* 10 */ { "VolumeAbsorption", "", "Absorption of radiation in transparent materials", "" },
};

/*! Category "FieldCond::para_t" (25 keywords). */
const KeywordEntry ENTRIES_FieldCond_para_t[] = {
	/*  0 */ { "LeftEmissionCoefficient", "", "Left emission coefficient", "---" },
	/*  1 */ { "RightEmissionCoefficient", "", "Right emission coefficient", "---" },
	/*  2 */ { "TopEmissionCoefficient", "", "Top emission coefficient", "---" },
	/*  3 */ { "BottomEmissionCoefficient", "", "Bottom emission coefficient", "---" },
	/*  4 */ { "BackEmissionCoefficient", "", "Back emission coefficient", "---" },
	/*  5 */ { "FrontEmissionCoefficient", "", "Front emission coefficient", "---" },
	/*  6 */ { "AirPressure", "", "Reference air pressure", "Pa" },
	/*  7 */ { "MaxWaterContent", "", "Maximum water content for water source", "m3/m3" },
	/*  8 */ { "MinWaterContent", "", "Minimum water content for water source", "m3/m3" },
	/*  9 */ { "GasConvectionGastype", "", "Gas type for gap convection", "-" },
	/* 10 */ { "GasConvectionProportion", "", "Proportion of filling gas for gap convection", "%" },
	/* 11 */ { "GasConvectionInclination", "", "Inclination of gap for gap convection", "Deg" },
	/* 12 */ { "ConvectiveSourcekCL", "", "Convective source: kCL value of structure", "m3/m2hPa" },
	/* 13 */ { "ConvectiveSourceHeight", "", "Convective source: maximum air space height", "m" },
	/* 14 */ { "ConvectiveSourcePressure", "", "Convective source: Pressure difference due to mechanical ventilation", "Pa" },
	/* 15 */ { "LimitT", "", "Temperature limit to use for clipped energy source", "C" },
	/* 16 */ { "LimitDeltaT", "", "Temperature range to use for ramping clipped energy source when approaching sensor temperature", "K" },
	/* 17 */ { "RainFraction", "", "Fraction of normal rain flow used as source", "---" },
	/* 18 */ { "HeatTransferCoefficient", "", "Heat transfer coefficient for calculating heat exchanger", "W/K" },
	/* 19 */ { "Damping", "", "Damping factor for water convection model", "---" },
	/* 20 */ { "PhysicalHeight", "", "Physical height of a area with convection for water convection model", "m" },
	/* 21 */ { "Reflection", "", "Surface reflection", "---" },
	/* 22 */ { "Extinction", "", "Volume absorption coefficient", "1/m" },
	/* 23 */ { "Extinction2", "", "Second volume absorption coefficient", "1/m" },
	/* 24 */ { "Extinction2Weight", "", "Radiation fraction for second absorption band", "---" },
};

/*! Category "FieldCond::intpara_t" (2 keywords). */
const KeywordEntry ENTRIES_FieldCond_intpara_t[] = {
	/*  0 */ { "FlowDirection", "", "Direction of flow (0-to left, 1-to right, 2-to bottom, 3-to top, 4-to back, 5-to front)", "" },
	/*  1 */ { "HeatingCooling", "", "Heating and/or cooling for heat source (0-heating, 1-cooling, 2-heating and cooling)", "" },
};

/*! Category "FieldCond::flag_t" (5 keywords). */
const KeywordEntry ENTRIES_FieldCond_flag_t[] = {
	/*  0 */ { "UseFlowRate", "", "Use air flow rate", "" },
	/*  1 */ { "LongWaveRadiationX", "", "Radiation in x-direction", "" },
	/*  2 */ { "LongWaveRadiationY", "", "Radiation in y-direction", "" },
	/*  3 */ { "LongWaveRadiationZ", "", "Radiation in z-direction", "" },
	/*  4 */ { "UseSource", "", "Use source instead of source density", "" },
};

/*! Category "FieldCond::additionalClimate_t" (1 keywords). */
const KeywordEntry ENTRIES_FieldCond_additionalClimate_t[] = {
	/*  0 */ { "AmbientTemperature", "", "Ambient temperature for use in WTAConvectionModel.", "" },
};

/*! Category "Init::flag_t" (8 keywords). */
const KeywordEntry ENTRIES_Init_flag_t[] = {
	/*  0 */ { "UseKirchhoffPotential", "", "Use the Kirchhoff potential function (generated from Kl or Dl).", "" },
	/*  1 */ { "UseBouyancyLiquid", "", "Take gravity into account for liquid flow.", "" },
	/*  2 */ { "UseBouyancyGas", "", "Take gravity into account for air flow.", "" },
	/*  3 */ { "PreventOverfilling", "", "This flag prevents physically incorrect state values in all models.", "" },
	/*  4 */ { "UseIce", "", "Enable equilibrium ice model.", "" },
	/*  5 */ { "UseCustomLocation", "", "If enabled, the location from the weather file is ignored and user-defined latitude/longitude/timezone are used.", "" },
	/*  6 */ { "UseStrictMaterialChecks", "", "If enabled, strict consistency checks are applied (strict monotony of transport functions) when material data is initialized.", "" },
	/*  7 */ { "UseUpperTemperatureLimit", "", "If enabled a upper temperature limit of 100\xC2\xB0" "C is used for hygrothermal simulations.", "" },
};

/*! Category "Init::para_t" (5 keywords). */
const KeywordEntry ENTRIES_Init_para_t[] = {
	/*  0 */ { "IsothermalTRef", "", "Reference temperature to use for isothermal calculations.", "" },
	/*  1 */ { "Longitude", "", "Longitude of a location for a construction.", "Deg" },
	/*  2 */ { "Latitude", "", "Latitude of a location for a construction.", "Deg" },
	/*  3 */ { "Height", "", "Height of a location for a construction.", "m" },
	/*  4 */ { "Albedo", "", "Albedo of surrounding ground.", "---" },
};

/*! Category "Init::intpara_t" (2 keywords). */
const KeywordEntry ENTRIES_Init_intpara_t[] = {
	/*  0 */ { "StartYear", "", "Starting year of simulation.", "" },
	/*  1 */ { "TimeZone", "", "Time zone for the location for a construction.", "" },
};

/*! Category "Init::defaultInitialCondition_t" (2 keywords). */
const KeywordEntry ENTRIES_Init_defaultInitialCondition_t[] = {
	/*  0 */ { "DefaultTemperature", "", "Initial Temperature", "C" },
	/*  1 */ { "DefaultRelativeHumidity", "", "Initial Relative Humidity", "%" },
};

/*! Category "Init::lambdaSelection_t" (3 keywords; descriptions are the keywords). */
const KeywordEntry ENTRIES_Init_lambdaSelection_t[] = {
	/*  0 */ { "LambdaDry", "", "LambdaDry", "" },
	/*  1 */ { "LambdaDesign", "", "LambdaDesign", "" },
	/*  2 */ { "LambdaMoistureDependent", "", "LambdaMoistureDependent", "" },
};

/*! Category "InitialCond::condition_t" (10 keywords). */
const KeywordEntry ENTRIES_InitialCond_condition_t[] = {
	/*  0 */ { "Temperature", "", "Temperature", "C" },
	/*  1 */ { "MoistureContent", "", "Volumetric liquid moisture content", "m3/m3" },
	/*  2 */ { "MoistureMass", "", "Total moisture mass density", "kg/m3" },
	/*  3 */ { "MoistureMassByMass", "", "Total moisture mass content", "kg/kg" },
	/*  4 */ { "RelativeHumidity", "", "Relative humidity", "%" },
	/*  5 */ { "CapillaryPressure", "", "Capillary pressure", "Pa" },
	/*  6 */ { "VOCMass", "", "VOC mass density in the material (assumed to be in the solid phase)", "mg/m3" },
	/*  7 */ { "SolutionMass", "", "Solution mass density", "kg/m3" },
	/*  8 */ { "SolutionContent", "", "Volumetric solution content", "m3/m3" },
	/*  9 */ { "SaltMass", "", "Salt mass density", "kg/m3" },
};

/*! Category "Interface::type_t" (5 keywords). */
const KeywordEntry ENTRIES_Interface_type_t[] = {
	/*  0 */ { "EngineeringIndoor", "", "Standard interface for indoor climate", "" },
	/*  1 */ { "EngineeringOutdoor", "", "Standard interface for outdoor climate", "" },
	/*  2 */ { "Detailed", "", "Detailed/scientific interface defined by several boundary conditions", "" },
	/*  3 */ { "GroundContact", "", "Simplified interface for boundary to ground", "" },
	/*  4 */ { "External", "", "Functional Mockup Interface (FMI) for quantity exchange to external simulation models", "" },
};

/*! Category "Interface::climateTypeIndoor_t" (8 keywords). */
const KeywordEntry ENTRIES_Interface_climateTypeIndoor_t[] = {
	/*  0 */ { "IndoorDIN4108_2001Downwards", "", "German Standard DIN 4108-3 from 2001, heat flow direction downwards", "" },
	/*  1 */ { "IndoorDIN4108_2001Horizontal", "", "German Standard DIN 4108-3 from 2001, heat flow direction horizontal and upwards", "" },
	/*  2 */ { "IndoorDIN4108_2014", "", "German Standard DIN 4108-3 from 2014", "" },
	/*  3 */ { "IndoorWTA", "", "ISO 15026 2023 / WTA 2014 adaptive indoor climate model", "" },
	/*  4 */ { "IndoorWTA2025", "", "WTA 6.2 2025 adaptive indoor climate model", "" },
	/*  5 */ { "IndoorASHRAE160Simplified", "", "ASHRAE 160 simplified adaptive indoor climate model", "" },
	/*  6 */ { "IndoorASHRAE160Intermediate", "", "ASHRAE 160 intermediate adaptive indoor climate model", "" },
	/*  7 */ { "IndoorUserData", "", "User-defined indoor climate", "" },
};

/*! Category "Interface::indoorWTAType_t" (5 keywords). */
const KeywordEntry ENTRIES_Interface_indoorWTAType_t[] = {
	/*  0 */ { "IndoorWTALowLoad", "", "WTA 6.2 indoor climate model for low moisture load", "" },
	/*  1 */ { "IndoorWTANormalLoad", "", "WTA 6.2 indoor climate model for normal moisture load", "" },
	/*  2 */ { "IndoorWTANormalp5Load", "", "WTA 6.2 indoor climate model for increased moisture load (plus 5%)", "" },
	/*  3 */ { "IndoorWTAHighLoad", "", "WTA 6.2 indoor climate model for high moisture load", "" },
	/*  4 */ { "IndoorWTAUserData", "", "User-defined values for WTA 6.2 model", "" },
};

/*! Category "Interface::indoorASHRAE160Occupancy_t" (2 keywords). */
const KeywordEntry ENTRIES_Interface_indoorASHRAE160Occupancy_t[] = {
	/*  0 */ { "ASHRAE160Residential", "", "Residential moisture generation according to ASHRAE 160 Table 4-3", "" },
	/*  1 */ { "ASHRAE160UserDefinedMoisture", "", "User-defined moisture generation input", "" },
};

/*! Category "Interface::indoorASHRAE160Ventilation_t" (3 keywords). */
const KeywordEntry ENTRIES_Interface_indoorASHRAE160Ventilation_t[] = {
	/*  0 */ { "ASHRAE160VentDefaultStandard", "", "Default 0.2 ACH for new buildings with standard construction", "" },
	/*  1 */ { "ASHRAE160VentDefaultAirtight", "", "Default 0.1 ACH for new buildings with airtight construction", "" },
	/*  2 */ { "ASHRAE160VentUserDefined", "", "User-defined ventilation input", "" },
};

/*! Category "Interface::climateTypeOutdoor_t" (3 keywords). */
const KeywordEntry ENTRIES_Interface_climateTypeOutdoor_t[] = {
	/*  0 */ { "OutdoorDIN4108", "", "Standard DIN 4108-3 outdoor climate, vertical wall", "" },
	/*  1 */ { "OutdoorUserData", "", "User-defined outdoor climate", "" },
	/*  2 */ { "OutdoorASHRAE160", "", "ASHRAE 160 outdoor climate model", "" },
};

/*! Category "Interface::climateTypeGround_t" (4 keywords). */
const KeywordEntry ENTRIES_Interface_climateTypeGround_t[] = {
	/*  0 */ { "GroundDIN4108_B2_G1M", "", "Ground temperature calculation from DIN 4108 B2 for depths greater 1m", "" },
	/*  1 */ { "GroundDIN4108_3_L1M", "", "Ground contact at a depth of less than 1 m according to DIN 4108-3 D.2.4", "" },
	/*  2 */ { "GroundDIN4108_3_Critical", "", "Ground contact for depth 1m or higher. Critical assumption from DIN 4108-3 D.2.4", "" },
	/*  3 */ { "GroundWTA_6_2_2025", "", "Ground temperature calculation according to WTA 6.2 2025", "" },
};

/*! Category "Interface::fmuInterface_t" (2 keywords). */
const KeywordEntry ENTRIES_Interface_fmuInterface_t[] = {
	/*  0 */ { "FMUThermal", "", "Thermal interface", "" },
	/*  1 */ { "FMUHygrothermal", "", "Hygrothermal interface", "" },
};

/*! Category "Interface::otherSideType_t" (5 keywords). */
const KeywordEntry ENTRIES_Interface_otherSideType_t[] = {
	/*  0 */ { "SideIndoor", "", "Interface to indoor area", "" },
	/*  1 */ { "SideOutdoor", "", "Interface to outdoor area", "" },
	/*  2 */ { "SideGround", "", "Interface to ground", "" },
	/*  3 */ { "SideWater", "", "Interface to liquid water", "" },
	/*  4 */ { "SideOther", "", "Interface to unknown", "" },
};

/*! Category "Interface::fmuInputVariables_t" (4 keywords). */
const KeywordEntry ENTRIES_Interface_fmuInputVariables_t[] = {
	/*  0 */ { "FMIInputTemperature", "", "Temperature", "" },
	/*  1 */ { "FMIInputRelativeHumidity", "", "RelativeHumidity", "" },
	/*  2 */ { "FMIInputWaterFlux", "", "WaterFlux", "" },
	/*  3 */ { "FMIInputWaterFluxTemperature", "", "Temperature", "" },
};

/*! Category "Interface::para_t" (32 keywords). */
const KeywordEntry ENTRIES_Interface_para_t[] = {
	/*  0 */ { "Orientation", "", "Orientation of the building element", "" },
	/*  1 */ { "Inclination", "", "Inclination of the building element", "" },
	/*  2 */ { "Area", "", "Area of the building element", "" },
	/*  3 */ { "CustomIndoorTemperature", "", "User-defined indoor temperature (for Engineering model)", "" },
	/*  4 */ { "CustomIndoorRelativeHumidity", "", "User-defined indoor relative humidity (for Engineering model)", "" },
	/*  5 */ { "CustomIndoorHeatTransferCoefficient", "", "User-defined indoor heat transfer coefficient (for Engineering model)", "" },
	/*  6 */ { "CustomIndoorVaporTransferCoefficient", "", "User-defined indoor water vapor diffusion exchange coefficient (for Engineering model)", "" },
	/*  7 */ { "OutdoorHeatTransferCoefficient", "", "Heat transfer coefficient (for Engineering model)", "" },
	/*  8 */ { "OutdoorConvectiveHeatTransferCoefficient", "", "Convective outdoor heat transfer coefficient (for Engineering model)", "" },
	/*  9 */ { "OutdoorRadiantHeatTransferCoefficient", "", "Radiant outdoor heat transfer coefficient (for Engineering model)", "" },
	/* 10 */ { "OutdoorVaporTransferCoefficient", "", "Water vapor diffusion exchange coefficient (for Engineering model)", "" },
	/* 11 */ { "OutdoorSdValue", "", "Sd-value of surface coating layer (for Engineering model)", "" },
	/* 12 */ { "OutdoorAdsorptionCoefficient", "", "Adsorption coefficient for short wave radiation (for Engineering model)", "" },
	/* 13 */ { "OutdoorEmissionCoefficient", "", "Emission coefficient for long-wave radiation (for Engineering model)", "" },
	/* 14 */ { "OutdoorRainShelteringCoefficient", "", "Sheltering coefficient for wind-driven-rain calculation (for Engineering model)", "" },
	/* 15 */ { "ASHRAE160RainExposureFactor", "", "Exposure factor FE for ASHRAE 160 wind-driven-rain calculation", "" },
	/* 16 */ { "ASHRAE160RainDepositionFactor", "", "Deposition factor FD for ASHRAE 160 wind-driven-rain calculation", "" },
	/* 17 */ { "WTALowTemperature", "", "Low indoor temperature for model curve (for WTA indoor model)", "" },
	/* 18 */ { "WTAHighTemperature", "", "High indoor temperature for model curve (for WTA indoor model)", "" },
	/* 19 */ { "WTALowRelativeHumidity", "", "Low indoor relative humidity for model curve (for WTA indoor model)", "" },
	/* 20 */ { "WTAHighRelativeHumidity", "", "High indoor relative humidity for model curve (for WTA indoor model)", "" },
	/* 21 */ { "ASHRAE160Bedrooms", "", "Number of bedrooms for residential moisture generation", "" },
	/* 22 */ { "ASHRAE160MoistureGenerationRate", "", "Moisture generation rate for ASHRAE 160 intermediate model", "" },
	/* 23 */ { "ASHRAE160BuildingVolume", "", "Building volume for ASHRAE 160 intermediate model", "" },
	/* 24 */ { "ASHRAE160AirChangeRate", "", "Air change rate for ASHRAE 160 intermediate model", "" },
	/* 25 */ { "ASHRAE160VentilationRate", "", "Continuous ventilation rate for ASHRAE 160 intermediate model", "" },
	/* 26 */ { "ASHRAE160HumiditySetpoint", "", "Upper indoor relative humidity setpoint for ASHRAE 160 intermediate model", "" },
	/* 27 */ { "GroundDepth", "", "Depth below ground surface level (WTA ground model)", "" },
	/* 28 */ { "GroundMaterialDiffusivity", "", "Diffusivity of soil used for the ground", "" },
	/* 29 */ { "GroundPhaseShiftSurface", "", "Phase shift of the sine wave of the climate at the ground surface", "" },
	/* 30 */ { "GroundRelativeHumidity", "", "Relative humidity for the ground", "" },
	/* 31 */ { "GroundCapillaryPressure", "", "Capillary pressure of the surrounding ground", "" },
};

/*! Category "Interface::flag_t" (9 keywords). */
const KeywordEntry ENTRIES_Interface_flag_t[] = {
	/*  0 */ { "UseHeatCond", "", "Use heat conduction model", "" },
	/*  1 */ { "UseVapDiff", "", "Use vapor diffusion exchange model", "" },
	/*  2 */ { "UseShortWaveRadiation", "", "Use short-wave solar radiation model", "" },
	/*  3 */ { "UseLongWaveRadiation", "", "Use long-wave radiation exchange model", "" },
	/*  4 */ { "UseStandardRain", "", "Use wind-driven-rain", "" },
	/*  5 */ { "UseIndoorCooling", "", "Use summer cooling / cap indoor temperature for adaptive indoor climate", "" },
	/*  6 */ { "ASHRAE160JettedTub", "", "Intermediate ASHRAE 160 case includes a jetted tub without automatic exhaust", "" },
	/*  7 */ { "ASHRAE160Dehumidify", "", "Intermediate ASHRAE 160 case has dehumidification", "" },
	/*  8 */ { "UseGroundLiquidTransport", "", "Use liquid water transport exchange with surrounding ground", "" },
};

/*! Category "Interval::para_t" (4 keywords). */
const KeywordEntry ENTRIES_Interval_para_t[] = {
	/*  0 */ { "Start", "", "Start time point.", "d" },
	/*  1 */ { "End", "", "End time point.", "d" },
	/*  2 */ { "Duration", "", "Duration (alternative to End).", "d" },
	/*  3 */ { "StepSize", "", "StepSize.", "h" },
};

/*! Category "OutputFile::space_type_t" (5 keywords). */
const KeywordEntry ENTRIES_OutputFile_space_type_t[] = {
	/*  0 */ { "Single", "", "Individual values of each selected element or side", "" },
	/*  1 */ { "Mean", "", "Volume/area weighted average", "" },
	/*  2 */ { "Integral", "", "Volume/area weighted integral", "" },
	/*  3 */ { "Min", "", "Minimum value in range", "" },
	/*  4 */ { "Max", "", "Maximum value in range", "" },
};

/*! Category "OutputFile::time_type_t" (5 keywords). */
const KeywordEntry ENTRIES_OutputFile_time_type_t[] = {
	/*  0 */ { "None", "", "Write values as calculated at output times", "" },
	/*  1 */ { "Mean", "", "Average values in time (mean value of all values computed in last output step)", "" },
	/*  2 */ { "Integral", "", "Integrate values in time", "" },
	/*  3 */ { "Min", "", "Minimum value in simulation interval", "" },
	/*  4 */ { "Max", "", "Maximum value in simulation interval", "" },
};

/*! Category "Outputs::para_t" (3 keywords). */
const KeywordEntry ENTRIES_Outputs_para_t[] = {
	/*  0 */ { "MaximumHygricRH", "", "The maximum hygroscopic relative humidity, used for overhygroscopic moisture outputs formats.", "" },
	/*  1 */ { "ThermalExpansionTRef", "", "The reference temperature for thermal expansion calculation.", "" },
	/*  2 */ { "HygricExpansionRHRef", "", "The reference relative humidity for hygric expansion calculation.", "" },
};

/*! Category "Outputs::intpara_t" (1 keywords). */
const KeywordEntry ENTRIES_Outputs_intpara_t[] = {
	/*  0 */ { "AsciiPrecision", "", "The number precision to use for ASCII output files.", "" },
};

/*! Category "SolverSettings::para_t" (18 keywords). */
const KeywordEntry ENTRIES_SolverSettings_para_t[] = {
	/*  0 */ { "MaxTimeStep", "", "Maximum permitted time step for integration.", "min" },
	/*  1 */ { "MinTimeStep", "", "Minimum accepted time step, before solver aborts with error.", "s" },
	/*  2 */ { "InitialTimeStep", "", "Initial time step", "s" },
	/*  3 */ { "RelTol", "", "Relative tolerance", "---" },
	/*  4 */ { "AbsTolEnergy", "", "Absolute tolerance used for energy balance equation", "J" },
	/*  5 */ { "AbsTolMoisture", "", "Absolute tolerance used for moisture balance equation", "kg" },
	/*  6 */ { "AbsTolAir", "", "Absolute tolerance used for air balance equation", "kg" },
	/*  7 */ { "AbsTolSalt", "", "Absolute tolerance used for salt balance equations", "kg" },
	/*  8 */ { "AbsTolPollutant", "", "Absolute tolerance used for VOC balance equations", "kg" },
	/*  9 */ { "NonlinSolverConvCoeff", "", "Coefficient reducing nonlinear equation solver convergence limit.", "---" },
	/* 10 */ { "IterativeSolverConvCoeff", "", "Coefficient reducing iterative equation solver convergence limit.", "---" },
	/* 11 */ { "MaxOrder", "", "Maximum order allowed for multi-step solver.", "---" },
	/* 12 */ { "MaxNonlinIter", "", "Maximum number of nonlinear iterations.", "---" },
	/* 13 */ { "MaxKrylovDim", "", "Maximum dimension of Krylov subspace.", "---" },
	/* 14 */ { "LESBandWidth", "", "Maximum band width to be used for band LES solver.", "---" },
	/* 15 */ { "PreBandWidth", "", "Maximum band width to be used for banded preconditioner.", "---" },
	/* 16 */ { "PreILUWidth", "", "Maximum level of fill-in to be used for ILU preconditioner.", "---" },
	/* 17 */ { "ErrorWeightVolumeExponent", "", "Exponent p of the element volume factor (V/V_mean)^p in the error weights of the conserved quantities (0 to 1; 0 or not given: no factor).", "---" },
};

/*! Category "SolverSettings::flag_t" (2 keywords; descriptions are the keywords). */
const KeywordEntry ENTRIES_SolverSettings_flag_t[] = {
	/*  0 */ { "UseStabilityLimitDetection", "", "UseStabilityLimitDetection", "" },
	/*  1 */ { "EnableAutoIntegratorReinitHeuristic", "", "EnableAutoIntegratorReinitHeuristic", "" },
};

/*! Category "SolverSettings::integrator_t" (6 keywords). */
const KeywordEntry ENTRIES_SolverSettings_integrator_t[] = {
	/*  0 */ { "CVODE", "", "CVODE", "" },
	/*  1 */ { "ExplicitEuler", "", "Explicit Euler Method", "" },
	/*  2 */ { "ImplicitEuler", "", "Implicit Euler Method", "" },
	/*  3 */ { "ADI", "", "Alternating-Direction-Implicit Method", "" },
	/*  4 */ { "RK", "", "Runge-Kutta DOPRI 4(7)", "" },
	/*  5 */ { "Auto", "", "Automatic selection", "" },
};

/*! Category "SolverSettings::lesSolver_t" (7 keywords). */
const KeywordEntry ENTRIES_SolverSettings_lesSolver_t[] = {
	/*  0 */ { "BTridiag", "", "Block-Tridiagonal direct solver", "" },
	/*  1 */ { "Band", "", "Band direct solver", "" },
	/*  2 */ { "Dense", "", "Dense direct solver", "" },
	/*  3 */ { "KLU", "", "Sparse direct solver (KLU)", "" },
	/*  4 */ { "GMRES", "", "GMRES iterative solver", "" },
	/*  5 */ { "BiCGStab", "", "BICGSTAB iterative solver", "" },
	/*  6 */ { "Auto", "", "Automatic selection", "" },
};

/*! Category "SolverSettings::precond_t" (9 keywords). */
const KeywordEntry ENTRIES_SolverSettings_precond_t[] = {
	/*  0 */ { "BTridiag", "", "Block-Tridiagonal preconditioner", "" },
	/*  1 */ { "Band", "", "Banded preconditioner", "" },
	/*  2 */ { "ILU", "", "Incomplete LU preconditioner", "" },
	/*  3 */ { "ADI", "", "ADI preconditioner", "" },
	/*  4 */ { "ADIBoth", "", "Left and right side ADI preconditioner", "" },
	/*  5 */ { "ADISparse", "", "ADI preconditioner (without reordering)", "" },
	/*  6 */ { "None", "", "No preconditioner and no sparse Jacobian", "" },
	/*  7 */ { "NoneWithJac", "", "No preconditioner but with sparse Jacobian (EID)", "" },
	/*  8 */ { "Auto", "", "Automatic selection", "" },
};

/*! The category table: names in their fixed order, each with its entries. */
const Category CATEGORIES[] = {
	{ "Assessment::AssessmentType", ENTRIES_Assessment_AssessmentType, static_cast<int>(std::size(ENTRIES_Assessment_AssessmentType)), false },
	{ "Assessment::AssignmentType", ENTRIES_Assessment_AssignmentType, static_cast<int>(std::size(ENTRIES_Assessment_AssignmentType)), false },
	{ "Assignment::type_t", ENTRIES_Assignment_type_t, static_cast<int>(std::size(ENTRIES_Assignment_type_t)), false },
	{ "Assignment::location_t", ENTRIES_Assignment_location_t, static_cast<int>(std::size(ENTRIES_Assignment_location_t)), true },
	{ "Assignment::AnisotropyInitType", ENTRIES_Assignment_AnisotropyInitType, static_cast<int>(std::size(ENTRIES_Assignment_AnisotropyInitType)), true },
	{ "BoundaryCond::condition_t", ENTRIES_BoundaryCond_condition_t, static_cast<int>(std::size(ENTRIES_BoundaryCond_condition_t)), false },
	{ "BoundaryCond::kind_t", ENTRIES_BoundaryCond_kind_t, static_cast<int>(std::size(ENTRIES_BoundaryCond_kind_t)), false },
	{ "BoundaryCond::para_t", ENTRIES_BoundaryCond_para_t, static_cast<int>(std::size(ENTRIES_BoundaryCond_para_t)), false },
	{ "BoundaryCond::flag_t", ENTRIES_BoundaryCond_flag_t, static_cast<int>(std::size(ENTRIES_BoundaryCond_flag_t)), false },
	{ "BoundaryCond::output_t", ENTRIES_BoundaryCond_output_t, static_cast<int>(std::size(ENTRIES_BoundaryCond_output_t)), false },
	{ "BoundaryCond::intpara_t", ENTRIES_BoundaryCond_intpara_t, static_cast<int>(std::size(ENTRIES_BoundaryCond_intpara_t)), false },
	{ "ClimateCond::condition_t", ENTRIES_ClimateCond_condition_t, static_cast<int>(std::size(ENTRIES_ClimateCond_condition_t)), false },
	{ "ClimateCond::kind_t", ENTRIES_ClimateCond_kind_t, static_cast<int>(std::size(ENTRIES_ClimateCond_kind_t)), false },
	{ "ClimateCond::para_t", ENTRIES_ClimateCond_para_t, static_cast<int>(std::size(ENTRIES_ClimateCond_para_t)), false },
	{ "ClimateCond::flag_t", ENTRIES_ClimateCond_flag_t, static_cast<int>(std::size(ENTRIES_ClimateCond_flag_t)), false },
	{ "Conditions::conditionList_t", ENTRIES_Conditions_conditionList_t, static_cast<int>(std::size(ENTRIES_Conditions_conditionList_t)), true },
	{ "Conditions::conditionType_t", ENTRIES_Conditions_conditionType_t, static_cast<int>(std::size(ENTRIES_Conditions_conditionType_t)), true },
	{ "ContactCond::condition_t", ENTRIES_ContactCond_condition_t, static_cast<int>(std::size(ENTRIES_ContactCond_condition_t)), false },
	{ "ContactCond::kind_t", ENTRIES_ContactCond_kind_t, static_cast<int>(std::size(ENTRIES_ContactCond_kind_t)), false },
	{ "ContactCond::para_t", ENTRIES_ContactCond_para_t, static_cast<int>(std::size(ENTRIES_ContactCond_para_t)), false },
	{ "ContactCond::flag_t", ENTRIES_ContactCond_flag_t, static_cast<int>(std::size(ENTRIES_ContactCond_flag_t)), false },
	{ "ContactCond::function_t", ENTRIES_ContactCond_function_t, static_cast<int>(std::size(ENTRIES_ContactCond_function_t)), false },
	{ "Disc::geometry_t", ENTRIES_Disc_geometry_t, static_cast<int>(std::size(ENTRIES_Disc_geometry_t)), false },
	{ "FieldCond::condition_t", ENTRIES_FieldCond_condition_t, static_cast<int>(std::size(ENTRIES_FieldCond_condition_t)), false },
	{ "FieldCond::para_t", ENTRIES_FieldCond_para_t, static_cast<int>(std::size(ENTRIES_FieldCond_para_t)), false },
	{ "FieldCond::intpara_t", ENTRIES_FieldCond_intpara_t, static_cast<int>(std::size(ENTRIES_FieldCond_intpara_t)), false },
	{ "FieldCond::flag_t", ENTRIES_FieldCond_flag_t, static_cast<int>(std::size(ENTRIES_FieldCond_flag_t)), false },
	{ "FieldCond::additionalClimate_t", ENTRIES_FieldCond_additionalClimate_t, static_cast<int>(std::size(ENTRIES_FieldCond_additionalClimate_t)), false },
	{ "Init::flag_t", ENTRIES_Init_flag_t, static_cast<int>(std::size(ENTRIES_Init_flag_t)), false },
	{ "Init::para_t", ENTRIES_Init_para_t, static_cast<int>(std::size(ENTRIES_Init_para_t)), false },
	{ "Init::intpara_t", ENTRIES_Init_intpara_t, static_cast<int>(std::size(ENTRIES_Init_intpara_t)), false },
	{ "Init::defaultInitialCondition_t", ENTRIES_Init_defaultInitialCondition_t, static_cast<int>(std::size(ENTRIES_Init_defaultInitialCondition_t)), false },
	{ "Init::lambdaSelection_t", ENTRIES_Init_lambdaSelection_t, static_cast<int>(std::size(ENTRIES_Init_lambdaSelection_t)), true },
	{ "InitialCond::condition_t", ENTRIES_InitialCond_condition_t, static_cast<int>(std::size(ENTRIES_InitialCond_condition_t)), false },
	{ "Interface::type_t", ENTRIES_Interface_type_t, static_cast<int>(std::size(ENTRIES_Interface_type_t)), false },
	{ "Interface::climateTypeIndoor_t", ENTRIES_Interface_climateTypeIndoor_t, static_cast<int>(std::size(ENTRIES_Interface_climateTypeIndoor_t)), false },
	{ "Interface::indoorWTAType_t", ENTRIES_Interface_indoorWTAType_t, static_cast<int>(std::size(ENTRIES_Interface_indoorWTAType_t)), false },
	{ "Interface::indoorASHRAE160Occupancy_t", ENTRIES_Interface_indoorASHRAE160Occupancy_t, static_cast<int>(std::size(ENTRIES_Interface_indoorASHRAE160Occupancy_t)), false },
	{ "Interface::indoorASHRAE160Ventilation_t", ENTRIES_Interface_indoorASHRAE160Ventilation_t, static_cast<int>(std::size(ENTRIES_Interface_indoorASHRAE160Ventilation_t)), false },
	{ "Interface::climateTypeOutdoor_t", ENTRIES_Interface_climateTypeOutdoor_t, static_cast<int>(std::size(ENTRIES_Interface_climateTypeOutdoor_t)), false },
	{ "Interface::climateTypeGround_t", ENTRIES_Interface_climateTypeGround_t, static_cast<int>(std::size(ENTRIES_Interface_climateTypeGround_t)), false },
	{ "Interface::fmuInterface_t", ENTRIES_Interface_fmuInterface_t, static_cast<int>(std::size(ENTRIES_Interface_fmuInterface_t)), false },
	{ "Interface::otherSideType_t", ENTRIES_Interface_otherSideType_t, static_cast<int>(std::size(ENTRIES_Interface_otherSideType_t)), false },
	{ "Interface::fmuInputVariables_t", ENTRIES_Interface_fmuInputVariables_t, static_cast<int>(std::size(ENTRIES_Interface_fmuInputVariables_t)), false },
	{ "Interface::para_t", ENTRIES_Interface_para_t, static_cast<int>(std::size(ENTRIES_Interface_para_t)), false },
	{ "Interface::flag_t", ENTRIES_Interface_flag_t, static_cast<int>(std::size(ENTRIES_Interface_flag_t)), false },
	{ "Interval::para_t", ENTRIES_Interval_para_t, static_cast<int>(std::size(ENTRIES_Interval_para_t)), false },
	{ "OutputFile::space_type_t", ENTRIES_OutputFile_space_type_t, static_cast<int>(std::size(ENTRIES_OutputFile_space_type_t)), false },
	{ "OutputFile::time_type_t", ENTRIES_OutputFile_time_type_t, static_cast<int>(std::size(ENTRIES_OutputFile_time_type_t)), false },
	{ "Outputs::para_t", ENTRIES_Outputs_para_t, static_cast<int>(std::size(ENTRIES_Outputs_para_t)), false },
	{ "Outputs::intpara_t", ENTRIES_Outputs_intpara_t, static_cast<int>(std::size(ENTRIES_Outputs_intpara_t)), false },
	{ "SolverSettings::para_t", ENTRIES_SolverSettings_para_t, static_cast<int>(std::size(ENTRIES_SolverSettings_para_t)), false },
	{ "SolverSettings::flag_t", ENTRIES_SolverSettings_flag_t, static_cast<int>(std::size(ENTRIES_SolverSettings_flag_t)), true },
	{ "SolverSettings::integrator_t", ENTRIES_SolverSettings_integrator_t, static_cast<int>(std::size(ENTRIES_SolverSettings_integrator_t)), false },
	{ "SolverSettings::lesSolver_t", ENTRIES_SolverSettings_lesSolver_t, static_cast<int>(std::size(ENTRIES_SolverSettings_lesSolver_t)), false },
	{ "SolverSettings::precond_t", ENTRIES_SolverSettings_precond_t, static_cast<int>(std::size(ENTRIES_SolverSettings_precond_t)), false },
	{ "Disc::para_t", ENTRIES_Disc_para_t, static_cast<int>(std::size(ENTRIES_Disc_para_t)), false },
};

// The counts are fixed by the enumerations of the data-model classes; a change
// here must go together with a change of the enumeration.
static_assert(std::size(CATEGORIES) == 57, "the keyword list has 57 categories");
// The ENTRIES arrays are declared without a size, so the compiler counts their initializers. A
// deleted or added line changes that count and stops the build here, before enumeration values and
// keywords can drift apart. Two swapped lines keep the count and pass unnoticed, so the order has
// to be checked by eye.
static_assert(std::size(ENTRIES_Assessment_AssessmentType) == 6, "keyword count of Assessment::AssessmentType");
static_assert(std::size(ENTRIES_Assessment_AssignmentType) == 4, "keyword count of Assessment::AssignmentType");
static_assert(std::size(ENTRIES_Assignment_type_t) == 6, "keyword count of Assignment::type_t");
// One of the categories whose entry in CATEGORIES ends with true. A new location needs its keyword
// repeated in the description column, or the flag would promise something the table no longer
// holds.
static_assert(std::size(ENTRIES_Assignment_location_t) == 8, "keyword count of Assignment::location_t");
static_assert(std::size(ENTRIES_Assignment_AnisotropyInitType) == 16, "keyword count of Assignment::AnisotropyInitType");
static_assert(std::size(ENTRIES_BoundaryCond_condition_t) == 9, "keyword count of BoundaryCond::condition_t");
static_assert(std::size(ENTRIES_BoundaryCond_kind_t) == 11, "keyword count of BoundaryCond::kind_t");
// The highest index is 18, "SurfaceLiquidFraction". Related entries are not all neighbours: the
// pipe collector keywords fill 10 to 16, and later ones follow in the order they were appended. A
// new pipe parameter therefore goes to position 19 and not next to its relatives.
static_assert(std::size(ENTRIES_BoundaryCond_para_t) == 19, "keyword count of BoundaryCond::para_t");
static_assert(std::size(ENTRIES_BoundaryCond_flag_t) == 4, "keyword count of BoundaryCond::flag_t");
static_assert(std::size(ENTRIES_BoundaryCond_output_t) == 4, "keyword count of BoundaryCond::output_t");
// The keyword "HeatingCooling" also exists in FieldCond::intpara_t, but with another index and
// other value codes. Here it is entry 0 with 1 for heating and 2 for cooling; there it is entry 1
// with 0 for heating and 1 for cooling. Neither the index nor the stored number can be carried
// over from one category to the other.
static_assert(std::size(ENTRIES_BoundaryCond_intpara_t) == 2, "keyword count of BoundaryCond::intpara_t");
// The table with the default units of the climate quantities. The unit of "VOCDensity" starts with
// the two UTF-8 bytes of the micro sign, so a comparison with the same unit in another encoding,
// such as a single Latin-1 byte, would fail.
static_assert(std::size(ENTRIES_ClimateCond_condition_t) == 31, "keyword count of ClimateCond::condition_t");
static_assert(std::size(ENTRIES_ClimateCond_kind_t) == 6, "keyword count of ClimateCond::kind_t");
// "Amplitude1", "Amplitude2" and "ShiftValue" are also listed by text in DIFFERENCE_KEYWORDS,
// where requireDifferenceUnit() uses them to refuse units with a zero point of their own. That
// list has to follow any further keyword here whose value is a temperature difference; otherwise 5
// C would be converted with the offset and stored as 278.15 K.
static_assert(std::size(ENTRIES_ClimateCond_para_t) == 11, "keyword count of ClimateCond::para_t");
static_assert(std::size(ENTRIES_ClimateCond_flag_t) == 3, "keyword count of ClimateCond::flag_t");
// This list and Conditions::conditionType_t look like plural and singular of the same enumeration,
// yet their positions differ. "Interfaces" is 1 here while "Interface" is 5 there, and "Schedules"
// at 0 has no counterpart. An index from one category must not be used in the other.
static_assert(std::size(ENTRIES_Conditions_conditionList_t) == 8, "keyword count of Conditions::conditionList_t");
static_assert(std::size(ENTRIES_Conditions_conditionType_t) == 7, "keyword count of Conditions::conditionType_t");
static_assert(std::size(ENTRIES_ContactCond_condition_t) == 5, "keyword count of ContactCond::condition_t");
// "Exchange" is entry 0 here but entry 2 of BoundaryCond::kind_t. Keywords are unique only inside
// their category, so a lookup with the wrong category name can succeed and return a valid but
// wrong index.
static_assert(std::size(ENTRIES_ContactCond_kind_t) == 4, "keyword count of ContactCond::kind_t");
static_assert(std::size(ENTRIES_ContactCond_para_t) == 21, "keyword count of ContactCond::para_t");
static_assert(std::size(ENTRIES_ContactCond_flag_t) == 3, "keyword count of ContactCond::flag_t");
// The keywords "sd+(rh)" and "sd-(rh)" hold parentheses, which XML does not allow in element
// names. They can stand in an attribute or in element text, but not as a tag of the kind
// readKeywordIntParameter() looks up.
static_assert(std::size(ENTRIES_ContactCond_function_t) == 2, "keyword count of ContactCond::function_t");
static_assert(std::size(ENTRIES_Disc_geometry_t) == 3, "keyword count of Disc::geometry_t");
// Checked next to Disc::geometry_t, but the category itself is the last row of CATEGORIES, at
// position 56, while Disc::geometry_t stands at 22. The order of these checks has no effect on the
// positions that CategoryIndex() returns.
static_assert(std::size(ENTRIES_Disc_para_t) == 2, "keyword count of Disc::para_t");
// Entry 5 is the one with an alternative keyword: "GroundWaterFlow" and "MediaFlow" both give 5.
// Removing the alternative would make files that contain "MediaFlow" fail with the Enumeration
// error.
static_assert(std::size(ENTRIES_FieldCond_condition_t) == 11, "keyword count of FieldCond::condition_t");
// Entries 15 and 16 show why the unit column matters: "LimitT" is a temperature with unit C, while
// "LimitDeltaT" is a temperature range with unit K. The second is named in DIFFERENCE_KEYWORDS as
// well, so a renamed keyword would silently drop out of that check.
static_assert(std::size(ENTRIES_FieldCond_para_t) == 25, "keyword count of FieldCond::para_t");
static_assert(std::size(ENTRIES_FieldCond_intpara_t) == 2, "keyword count of FieldCond::intpara_t");
static_assert(std::size(ENTRIES_FieldCond_flag_t) == 5, "keyword count of FieldCond::flag_t");
// With a single entry the only valid index is 0, and MaxIndex() returns 0. A result of 0 thus
// means one keyword and not an empty category.
static_assert(std::size(ENTRIES_FieldCond_additionalClimate_t) == 1, "keyword count of FieldCond::additionalClimate_t");
// Init::writeSimulationParameterXML() runs over NUM_F flags and asks for the keyword of each flag
// without a name when the complete form is written. If the enumeration grew without this table,
// Keyword("Init::flag_t", 8) would throw in the middle of saving.
static_assert(std::size(ENTRIES_Init_flag_t) == 8, "keyword count of Init::flag_t");
static_assert(std::size(ENTRIES_Init_para_t) == 5, "keyword count of Init::para_t");
// readKeywordIntParameter() uses the tag of an XML element as the keyword. A keyword that is to be
// read that way must also be a legal element name: no blanks and no digit at the start.
// "StartYear" and "TimeZone" meet this; a name such as "1DLayer" would not.
static_assert(std::size(ENTRIES_Init_intpara_t) == 2, "keyword count of Init::intpara_t");
static_assert(std::size(ENTRIES_Init_defaultInitialCondition_t) == 2, "keyword count of Init::defaultInitialCondition_t");
static_assert(std::size(ENTRIES_Init_lambdaSelection_t) == 3, "keyword count of Init::lambdaSelection_t");
static_assert(std::size(ENTRIES_InitialCond_condition_t) == 10, "keyword count of InitialCond::condition_t");
static_assert(std::size(ENTRIES_Interface_type_t) == 5, "keyword count of Interface::type_t");
static_assert(std::size(ENTRIES_Interface_climateTypeIndoor_t) == 8, "keyword count of Interface::climateTypeIndoor_t");
static_assert(std::size(ENTRIES_Interface_indoorWTAType_t) == 5, "keyword count of Interface::indoorWTAType_t");
static_assert(std::size(ENTRIES_Interface_indoorASHRAE160Occupancy_t) == 2, "keyword count of Interface::indoorASHRAE160Occupancy_t");
static_assert(std::size(ENTRIES_Interface_indoorASHRAE160Ventilation_t) == 3, "keyword count of Interface::indoorASHRAE160Ventilation_t");
static_assert(std::size(ENTRIES_Interface_climateTypeOutdoor_t) == 3, "keyword count of Interface::climateTypeOutdoor_t");
static_assert(std::size(ENTRIES_Interface_climateTypeGround_t) == 4, "keyword count of Interface::climateTypeGround_t");
static_assert(std::size(ENTRIES_Interface_fmuInterface_t) == 2, "keyword count of Interface::fmuInterface_t");
static_assert(std::size(ENTRIES_Interface_otherSideType_t) == 5, "keyword count of Interface::otherSideType_t");
// The descriptions of entries 0 and 3 are the same text, "Temperature". Code that has to tell the
// two inputs apart must use the keyword or the index, not the description.
static_assert(std::size(ENTRIES_Interface_fmuInputVariables_t) == 4, "keyword count of Interface::fmuInputVariables_t");
// The longest table, with valid indexes 0 to 31. Its unit column is empty throughout, so Unit()
// returns "" for each of these parameters, also for those like "Area" that stand for a physical
// quantity.
static_assert(std::size(ENTRIES_Interface_para_t) == 32, "keyword count of Interface::para_t");
static_assert(std::size(ENTRIES_Interface_flag_t) == 9, "keyword count of Interface::flag_t");
// Interval::writeXML() treats the array entry P_Start specially and takes the others as they come.
// Start, End, Duration and StepSize are entries 0 to 3, and the default units differ: days for the
// first three, hours for the step.
static_assert(std::size(ENTRIES_Interval_para_t) == 4, "keyword count of Interval::para_t");
static_assert(std::size(ENTRIES_OutputFile_space_type_t) == 5, "keyword count of OutputFile::space_type_t");
// "Mean", "Integral", "Min" and "Max" have the positions 1 to 4 both here and in
// OutputFile::space_type_t, but entry 0 is "None" here and "Single" there. Mixing up the two
// categories goes unnoticed for four of the five values and shows only at 0.
static_assert(std::size(ENTRIES_OutputFile_time_type_t) == 5, "keyword count of OutputFile::time_type_t");
static_assert(std::size(ENTRIES_Outputs_para_t) == 3, "keyword count of Outputs::para_t");
static_assert(std::size(ENTRIES_Outputs_intpara_t) == 1, "keyword count of Outputs::intpara_t");
// Default units vary from row to row, even among related entries: "MaxTimeStep" is given in min,
// "MinTimeStep" and "InitialTimeStep" in s. A plain number without its unit would therefore mean
// different times for different entries.
static_assert(std::size(ENTRIES_SolverSettings_para_t) == 18, "keyword count of SolverSettings::para_t");
static_assert(std::size(ENTRIES_SolverSettings_flag_t) == 2, "keyword count of SolverSettings::flag_t");
// SolverSettings::writeXML() compares the choice with the Auto enumerator to decide whether to
// write it. "Auto" is the last row of the integrator, lesSolver and precond tables at 5, 6 and 8.
// A new method is still appended after it, because moving "Auto" would change its enumeration
// value.
static_assert(std::size(ENTRIES_SolverSettings_integrator_t) == 6, "keyword count of SolverSettings::integrator_t");
// Shares "BTridiag" and "Band" with the preconditioner table at the same positions 0 and 1, after
// which the two lists part: 2 is "Dense" here and "ILU" there. Equal texts are no sign that the
// enumerations can be exchanged.
static_assert(std::size(ENTRIES_SolverSettings_lesSolver_t) == 7, "keyword count of SolverSettings::lesSolver_t");
// "None" and "Auto" are two different choices: 6 switches the preconditioner off, 8 leaves the
// selection to the solver. Since "Auto" is an ordinary keyword of the table, the reader accepts it
// like any other and the writer can store it explicitly.
static_assert(std::size(ENTRIES_SolverSettings_precond_t) == 9, "keyword count of SolverSettings::precond_t");

// Converted to int once, so that the loops and range tests can use signed positions, where -1
// means not found, without mixing signed and unsigned values. The table and this count consist of
// constants and need no code at program start, so lookups also work while static objects of other
// source files are being constructed.
const int CATEGORY_COUNT = static_cast<int>(std::size(CATEGORIES));


/*! Position of a category name in the table, -1 when it is not there. */
int categoryPosition(std::string_view name) {
	// A plain scan from the front with at most 57 comparisons per lookup.
	// "Assessment::AssessmentType" is found at position 0 in the first step, "Disc::para_t" at 56
	// in the last, and an unknown name costs the full pass.
	for (int i = 0; i < CATEGORY_COUNT; ++i) {
		// Compares the characters, not the pointers, and does so exactly: upper and lower case
		// differ and no blanks are trimmed. An empty view matches no row because every name in the
		// table has text.
		if (name == CATEGORIES[i].m_name)
			return i;
	}
	// Callers have to test for the negative value before they use the position as an index into
	// CATEGORIES. findEntry() and requireCategory() do this; the public CategoryIndex() passes the
	// value on to its caller.
	return -1;
}

/*! The category name as the string view that lookups compare (a null pointer is no name). */
std::string_view categoryName(const char * category) {
	// Building a string view from a null pointer is undefined behaviour, so the test has to come
	// first. The empty view then takes the same path as an unknown name: CategoryIndex() gives -1
	// and the other lookups throw. The view only refers to the caller's characters, which is
	// enough because no lookup keeps it beyond the call.
	return category == nullptr ? std::string_view() : std::string_view(category);
}

/*! The entry at (category, index), or nullptr when either lies outside the table. */
const KeywordEntry * findEntry(std::string_view category, int index) {
	// Shared by the keyword, description and unit lookups, which differ only in the field they
	// take from the entry and in the error they throw when there is none.
	int pos = categoryPosition(category);
	// The order of the tests matters: CATEGORIES[pos] may be read only after pos < 0 has been
	// ruled out, and || stops at the first true test. For "Interval::para_t" (position 46, 4
	// entries) index 3 passes and leads to "StepSize", while 4 and -1 both give nullptr.
	if (pos < 0 || index < 0 || index >= CATEGORIES[pos].m_count)
		return nullptr;
	// The address lies in a static table, so it stays valid for the whole run and the caller must
	// not free it.
	return &CATEGORIES[pos].m_entries[index];
}

/*! The category at a name; throws the MaxIndex error when the name is not in the table. */
const Category & requireCategory(std::string_view category) {
	// For lookups that need the whole category and not a single entry. Unlike findEntry(), which
	// leaves the error to its caller, this one throws by itself, so its callers need no test of
	// their own.
	int pos = categoryPosition(category);
	// The name is copied into a std::string for the message because a string view need not end
	// with a null character and refers to storage of the caller.
	if (pos < 0)
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_TYPE).arg(std::string(category)), FUNC_MAXINDEX);
	// A reference into the static table; callers may hold it without copying the row.
	return CATEGORIES[pos];
}

/*! Index of the first entry that accepts the keyword, -1 when none does.
	Sets alternative (when given) on a match: true when an alternative keyword matched.
*/
int findKeyword(const Category & cat, std::string_view keyword, bool * alternative) {
	// Goes entry by entry, and for each entry tests the canonical keyword first and its
	// alternatives next. An alternative of an early entry therefore wins over the canonical
	// keyword of a later one. If "VOCSource" were added as an alternative to entry 5 of
	// FieldCond::condition_t, the real "VOCSource" at 6 could no longer be reached.
	for (int i = 0; i < cat.m_count; ++i) {
		// Held by reference, as the texts that are compared below live in the table.
		const KeywordEntry & e = cat.m_entries[i];
		// The match is exact and depends on case: "StartYear" is found in Init::intpara_t,
		// "startyear" or "StartYear " with a trailing blank is not. Callers that read text from a
		// file have to trim it beforehand.
		if (keyword == e.m_keyword) {
			// The pointer is optional; hasKeywordImpl() passes nullptr because it only wants to
			// know whether there is a match. The flag is also written in the canonical case, so a
			// value left from an earlier call cannot remain after a successful lookup.
			if (alternative != nullptr)
				*alternative = false;
			// The index in the table is the enumeration value, so no further translation is
			// needed.
			return i;
		}
		// alternatives: words separated by single blanks
		std::string_view alts(e.m_alternatives);
		// An entry with "" as alternatives skips this loop. For "MediaFlow" there is no blank, so
		// the first word is the whole text: the keyword "MediaFlow" matches in the first pass and
		// the function returns 5 with the flag set to true.
		while (!alts.empty()) {
			// Gives npos when only one word is left. substr() accepts that as a length and cuts it
			// to the rest of the text, so the last word needs no special treatment.
			std::size_t blank = alts.find(' ');
			// The word is a view into the literal, without a copy. With alternatives "Ab Cde" the
			// first pass finds the blank at 2 and takes "Ab", the second finds none and takes
			// "Cde".
			std::string_view word = alts.substr(0, blank);
			// The test for an empty word covers a leading blank or two blanks in a row. Without it
			// such a gap would accept an empty keyword as a valid alternative.
			if (!word.empty() && keyword == word) {
				// Setting true lets the caller notice that the text read was not the one that will
				// be written; the returned index is the same as for the canonical keyword.
				if (alternative != nullptr)
					*alternative = true;
				return i;
			}
			// Has to come before the next statement. npos is the largest value of its type, so
			// npos + 1 wraps to 0, nothing would be removed from the front and the loop would
			// compare the same word forever.
			if (blank == std::string_view::npos)
				break;
			// Drops the word and the blank after it: with "Ab Cde" and the blank at 2, three
			// characters go and "Cde" remains. When the text ends with a blank, the view becomes
			// empty and the loop condition ends the search.
			alts.remove_prefix(blank + 1);
		}
	}
	// On this path the alternative flag is left as the caller set it, so it carries information
	// only together with an index of 0 or more.
	return -1;
}

// Both public overloads of Keyword() end here once the category is a string view. Writers use it
// to turn an enumeration value into the text for the file, and setKeywordParameter() and its
// relatives use it to store the canonical spelling after an Enumeration() lookup.
const char * keywordImpl(std::string_view category, int index) {
	// Covers an unknown category and an index out of range in one step; the function does not
	// learn which of the two failed.
	const KeywordEntry * e = findEntry(category, index);
	// Throws instead of returning a null pointer, so callers can pass the result straight on as
	// text, as writeSimulationParameterXML() does when it fills the "name" attribute of a flag.
	if (e == nullptr)
		throw KOR::Exception(KOR::FormatText(MSG_NO_KEYWORD).arg(std::string(category)).arg(index), FUNC_KEYWORD);
	// A pointer into the static table and never null. For ("FieldCond::condition_t", 5) it is
	// "GroundWaterFlow", also when the index was obtained from the alternative "MediaFlow".
	return e->m_keyword;
}

// Returns the text and, if asked, tells whether the category has descriptions of its own. For
// ("Init::lambdaSelection_t", 1) the result is "LambdaDesign" with the flag true; for
// ("Init::para_t", 4) it is "Albedo of surrounding ground." with the flag false.
const char * descriptionImpl(std::string_view category, int index, bool * noOwnDescription) {
	// Reset before the lookup, so the caller's variable has a defined value even when the
	// exception below is thrown.
	if (noOwnDescription != nullptr)
		*noOwnDescription = false;
	// The entry alone does not tell its category, and the flag belongs to the category. That is
	// why the position is looked up once more further down.
	const KeywordEntry * e = findEntry(category, index);
	// Must stay ahead of the second use of categoryPosition(), which relies on the category having
	// been found.
	if (e == nullptr)
		throw KOR::Exception(KOR::FormatText(MSG_NO_DESCRIPTION).arg(std::string(category)).arg(index), FUNC_DESCRIPTION);
	// The position needs no test for -1 here: findEntry() has returned an entry for the same name,
	// so the category exists. The second scan is made only when the caller asks for the flag.
	if (noOwnDescription != nullptr)
		*noOwnDescription = CATEGORIES[categoryPosition(category)].m_descriptionIsKeyword;
	// Returned also when the flag is true. In those categories the description column holds the
	// keyword again, so the caller gets usable text in either case.
	return e->m_description;
}

// Works like the keyword lookup but takes the unit. ("Init::para_t", 3) gives "m",
// ("Init::para_t", 0) gives an empty text. Callers have to expect the empty text, as
// requireDifferenceUnit() does for the unit that comes from the file.
const char * unitImpl(std::string_view category, int index) {
	// Keyword, description and unit of one entry come from the same row, so asking for all three
	// with the same category and index gives matching results.
	const KeywordEntry * e = findEntry(category, index);
	// Only a missing row is an error; whether the unit text is empty is not looked at.
	if (e == nullptr)
		throw KOR::Exception(KOR::FormatText(MSG_NO_UNIT).arg(std::string(category)).arg(index), FUNC_UNIT);
	// Not null, at least "", with the lifetime of the static table.
	return e->m_unit;
}

// The way back from text to enumeration value, used when reading. For each entry it undoes
// keywordImpl(): Keyword("Interval::para_t", 3) is "StepSize", and looking up "StepSize" in that
// category gives 3 again. The two failures are told apart, first the category and then the
// keyword.
int enumerationImpl(std::string_view category, const std::string & keyword, bool * alternativeKeyword) {
	// Throws by itself for an unknown category, so the keyword message further down can take the
	// category as valid.
	const Category & cat = requireCategory(category);
	// The std::string converts to a string view without a copy; it belongs to the caller and
	// outlives the search.
	int idx = findKeyword(cat, keyword, alternativeKeyword);
	// The caller gets an exception and not -1, so the result can be used as an array index without
	// a test, as in paras[idx] of setKeywordParameter(). The alternative flag has not been written
	// at this point.
	if (idx < 0)
		throw KOR::Exception(KOR::FormatText(MSG_NO_ENUMERATION).arg(std::string(category)).arg(keyword), FUNC_ENUMERATION);
	// Lies between 0 and the highest index of the category, so it fits an array with one element
	// per keyword.
	return idx;
}

// For callers that want to try a text without handling an exception. Only the keyword may be
// unknown; a wrong category name still throws and is not reported as false.
bool hasKeywordImpl(std::string_view category, const std::string & keyword) {
	// Alternatives count as well: for FieldCond::condition_t both "GroundWaterFlow" and
	// "MediaFlow" give true. A true result means that Enumeration() with the same arguments will
	// find an index.
	return findKeyword(requireCategory(category), keyword, nullptr) >= 0;
}

// The result is the last valid index and not the number of keywords, so a loop over the category
// has to run with i <= MaxIndex().
int maxIndexImpl(std::string_view category) {
	// Interval::para_t has 4 keywords and gives 3. Each category has at least one keyword, so the
	// result is not negative.
	return requireCategory(category).m_count - 1;
}

} // namespace


// The overload for literals and other C strings: no std::string is built for the category, and a
// null pointer is accepted as an empty name that leads to the usual exception.
const char * KeywordList::Keyword(const char * category, int index) {
	return keywordImpl(categoryName(category), index);
}

// The overload for a category name held in a std::string. Such a string cannot be null, so it
// needs no categoryName() and converts directly to the view that keywordImpl() takes.
const char * KeywordList::Keyword(const std::string & category, int index) {
	return keywordImpl(category, index);
}

// noOwnDescription may be null. Otherwise it is written in each call, with false when the lookup
// fails.
const char * KeywordList::Description(const char * category, int index, bool * noOwnDescription) {
	return descriptionImpl(categoryName(category), index, noOwnDescription);
}

// Gives the same text and the same flag as the C string overload; the returned pointer refers to
// the table and not to the category argument, so it outlives a temporary string.
const char * KeywordList::Description(const std::string & category, int index, bool * noOwnDescription) {
	return descriptionImpl(category, index, noOwnDescription);
}

// The text is the name of a unit, from which setKeywordParameter() has the dimension of a value
// checked. It does not convert anything itself.
const char * KeywordList::Unit(const char * category, int index) {
	return unitImpl(categoryName(category), index);
}

// The category is only read during the call, so a temporary std::string is a valid argument.
const char * KeywordList::Unit(const std::string & category, int index) {
	return unitImpl(category, index);
}

// alternativeKeyword may be null. It is written only when the keyword is found, in contrast to the
// flag of Description(), which is also reset on failure; a caller that catches the exception
// should set its variable beforehand.
int KeywordList::Enumeration(const char * category, const std::string & keyword, bool * alternativeKeyword) {
	return enumerationImpl(categoryName(category), keyword, alternativeKeyword);
}

// The category is converted, while the keyword is passed on unchanged. Both are compared exactly,
// including case.
int KeywordList::Enumeration(const std::string & category, const std::string & keyword, bool * alternativeKeyword) {
	return enumerationImpl(category, keyword, alternativeKeyword);
}

// A null category does not give false but throws, because the empty name is no category of the
// table.
bool KeywordList::HasKeyword(const char * category, const std::string & keyword) {
	return hasKeywordImpl(categoryName(category), keyword);
}

// Does the same scan as Enumeration(). Calling both for one keyword searches the table twice,
// which is harmless since the tables do not change at run time.
bool KeywordList::HasKeyword(const std::string & category, const std::string & keyword) {
	return hasKeywordImpl(category, keyword);
}

// Throws for a null pointer or an unknown name; there is no return value that stands for failure.
int KeywordList::MaxIndex(const char * category) {
	return maxIndexImpl(categoryName(category));
}

// Equivalent to the overload above for the same name, including the exception for an unknown one.
int KeywordList::MaxIndex(const std::string & category) {
	return maxIndexImpl(category);
}

// The lookup that does not throw: an unknown name or a null pointer gives -1. It can be used to
// test a category name before calling the methods that throw.
int KeywordList::CategoryIndex(const char * category) {
	return categoryPosition(categoryName(category));
}

// The result is a position in CATEGORIES, not an enumeration value. "Disc::geometry_t" gives 22
// and "Disc::para_t" 56, so categories with a common prefix need not be neighbours.
int KeywordList::CategoryIndex(const std::string & category) {
	return categoryPosition(category);
}

// Together with CategoryName() this lets a caller visit all categories, with positions from 0 to
// one below the count.
int KeywordList::CategoryCount() {
	return CATEGORY_COUNT;
}

// The counterpart of CategoryIndex(): position 46 gives "Interval::para_t", and that name gives 46
// again. The returned name can be passed to any of the lookups above.
const char * KeywordList::CategoryName(int position) {
	// A position out of range gives a null pointer and no exception, unlike a bad index in
	// Keyword(). A caller that does not keep to the range has to test the result before using it
	// as text. With 57 categories, 56 is the last valid position.
	if (position < 0 || position >= CATEGORY_COUNT)
		return nullptr;
	// The pointer refers to a string literal and stays valid after the call.
	return CATEGORIES[position].m_name;
}

} // namespace VALLORN
