/*	One climate quantity as a function of time.

	A climate condition is a constant, one or two superposed sine oscillations, a table
	of time points and values from a data file, a value set from outside the model, or a
	quantity of the project's location climate. Boundary and field conditions refer to
	climate conditions by ID name and read their current value.

	Life cycle, driven by the simulation model:
	read (readXML) or constructed -> data stored (TabulatedData only, setData) ->
	prepared (prepareCalculation, once per run) -> evaluated repeatedly (calcCurrentValue,
	then read m_currentValue). Conditions of kind K_ZELM get their current value written
	by the simulation model and are never evaluated here.

	Time axis: seconds since the start of the data's start year, in 365-day years of
	31536000 s. Values are held in the base unit of the quantity.
*/
#ifndef VALLORN_ClimateCondH
#define VALLORN_ClimateCondH

#include <string>
#include <vector>

#include "KOR_Flag.h"
#include "KOR_LinearSpline.h"
#include "KOR_Parameter.h"
#include "KOR_Path.h"

class TiXmlElement;

namespace KOR {
class Unit;
}

namespace VALLORN {

/*! A climate quantity as a function of time (see file comment). Plain value type. */
class ClimateCond {
public:
	/*! Climate quantities, keyword category "ClimateCond::condition_t". */
	enum condition_t {
		C_Temperature,					///< Temperature (location reference).
		C_RelativeHumidity,				///< Relative humidity (location reference).
		C_VaporPressure,				///< Water vapour pressure.
		C_GasPressure,					///< Air pressure (location reference).
		C_RainFluxNormal,				///< Rain flux density normal to the surface.
		C_RainFluxHorizontal,			///< Rain flux density on a horizontal plane (location reference).
		C_WindDirection,				///< Wind direction (location reference).
		C_WindVelocity,					///< Wind velocity (location reference).
		C_SWRadiationImposed,			///< Short-wave radiation imposed on the surface.
		C_SWRadiationDirect,			///< Direct sun radiation (location reference).
		C_SWRadiationDiffuse,			///< Diffuse sun radiation (location reference).
		C_LWRadiationFlux,				///< Imposed long-wave radiation flux density.
		C_CloudCoverage,				///< Cloud coverage.
		C_SkyTemperature,				///< Sky temperature.
		C_LWRadiationSkyEmission,		///< Atmospheric counter radiation (location reference).
		C_LWRadiationGroundEmission,	///< Emission of the surrounding ground.
		C_PressureHead,					///< Pressure head.
		C_SolutionConcentration,		///< Solution concentration.
		C_WaterFlux,					///< Imposed moisture flux.
		C_HeatFlux,						///< Imposed heat flux.
		C_VOCDensity,					///< Pollutant density in the gas phase.
		C_WaterSource,					///< Liquid water production rate.
		C_EnergySource,					///< Energy production rate.
		C_VOCSource,					///< Pollutant production rate.
		C_FluidFlowRate,				///< Fluid flow rate.
		C_MassFlowRate,					///< Mass flow rate.
		C_FluidChangeRate,				///< Fluid change rate.
		C_Percentage,					///< A percentage.
		C_HeatTransferCoefficient,		///< Heat transfer coefficient.
		C_Power,						///< Heat load/power.
		C_Velocity,						///< Velocity.
		NUM_C							///< No type (31).
	};

	/*! How the value is obtained, keyword category "ClimateCond::kind_t". */
	enum kind_t {
		K_Constant,			///< ConstantValue.
		K_Sinus,			///< One sine oscillation.
		K_DoubleSinus,		///< Two superposed sine oscillations.
		K_TabulatedData,	///< Time points and values of a data file (setData).
		K_External,			///< Set from outside the model (ConstantValue until then).
		K_ZELM,				///< Quantity of the location climate, written by the simulation model.
		NUM_K				///< No kind (6).
	};

	/*! Parameters, keyword category "ClimateCond::para_t". */
	enum para_t {
		P_ConstantValue,	///< Constant and External: the value.
		P_MeanValue,		///< Sinus, DoubleSinus: mean value.
		P_Amplitude1,		///< Sinus, DoubleSinus: first amplitude.
		P_OscPeriod1,		///< Sinus, DoubleSinus: first period in s.
		P_PhaseShift1,		///< Sinus, DoubleSinus: first phase shift in s.
		P_Amplitude2,		///< DoubleSinus: second amplitude.
		P_OscPeriod2,		///< DoubleSinus: second period in s.
		P_PhaseShift2,		///< DoubleSinus: second phase shift in s.
		P_ShiftValue,		///< TabulatedData: added to every data value.
		P_MaxClippingValue,	///< All kinds: upper limit of the value.
		P_MinClippingValue,	///< All kinds: lower limit of the value.
		NUM_P
	};

	/*! Data handling switches, keyword category "ClimateCond::flag_t". */
	enum flag_t {
		F_UseInterpolation,	///< Interpolate linearly between data points, else the interval start value.
		F_ExtendData,		///< Time points outside the data take the spline's extrapolation.
		F_Cyclic,			///< The data describe one year of 31536000 s that repeats.
		NUM_F
	};

	/*! Seconds of one (365-day) year. */
	static constexpr double SECONDS_PER_YEAR = 31536000;

	/*! No type, no kind, no parameters, flags UseInterpolation and Cyclic given and on,
		start year -1, no data, current value 0.
	*/
	ClimateCond();

	/*! A condition of the location climate: the given type, the type's location reference as
		ID name (locationClimateReference()), kind K_ZELM (no kind when there is no reference);
		no parameters or flags given.
	*/
	explicit ClimateCond(condition_t type);

	/*! "[current location]::" followed by the type's keyword for the types of the location
		climate (Temperature, RelativeHumidity, GasPressure, RainFluxHorizontal, WindDirection,
		WindVelocity, SWRadiationDirect, SWRadiationDiffuse, LWRadiationSkyEmission); the empty
		text for every other value.
	*/
	static std::string locationClimateReference(int type);

	/*! Throws KOR::Exception (KOR::requireUnitDimension(), with funcId) when a value of the
		quantity of a condition type is given in a unit of another dimension than the type's unit
		in the keyword list. Water fluxes convert between volume (l/m2s) and mass (kg/m2s) of
		water. Nothing is checked for an empty unit or a type outside the list.
	*/
	static void requireQuantityUnit(int type, const std::string & unit, const char * funcId);

	/*! Reads a "ClimateCondition" element: attributes name, type and kind (required), children
		"KOR:Parameter", "KOR:Flag", "Filename" and "Species" in any order (later ones overwrite).
		Throws KOR::Exception ("[ClimateCond::readXML]"); errors of the three attributes are not
		wrapped, errors of a child are wrapped in a message naming its tag.
	*/
	void readXML(const TiXmlElement * element);
	/*! A constant value that no climate can take is refused: a temperature below absolute
		zero, a relative humidity outside 0 to 100 %. Throws KOR::Exception
		("[ClimateCond::checkParameters]").
	*/
	void checkParameters() const;

	/*! Stores the data of a TabulatedData condition.
		\param startYear Calendar year at which the time axis begins.
		\param timePoints Seconds since the start of the start year, increasing.
		\param values One value per time point, in unit.
		\param quantityName The data file's quantity name; a mismatch with the type's keyword
			only gives a warning.
		\param unit Unit of the values; they are stored in its base unit.
		With F_Cyclic on, a last time point of exactly one year moves to the front (time 0).
		Throws KOR::Exception ("[ClimateCond::setData]") for fewer than 2 points, cyclic data
		beyond one year or with both 0 and one year, and spline errors (wrapped in
		"Error creating linear spline for climate data interpolation.").
	*/
	void setData(int startYear, std::vector<double> timePoints, std::vector<double> values,
				 const std::string & quantityName, const KOR::Unit & unit);

	/*! Checks the definition for its kind and precomputes what the run needs (the current
		value of Constant and External conditions, the angular frequencies of the oscillations,
		shift and clipping of tabulated data). Call once per run: a second call on a
		TabulatedData condition applies shift and clipping to the data again.
		Throws KOR::Exception ("[ClimateCond::prepareCalculation]").
	*/
	void prepareCalculation();

	/*! Appends an empty comment and a "ClimateCondition" element: attributes "name", "type" and
		"kind", "Filename" and "Species" when given, and the parameters and flags that are given
		and differ from those of a default-constructed climate condition.
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! Computes the value at a time and stores it in m_currentValue, clipped by
		MaxClippingValue and MinClippingValue when given. Allocates nothing.
		\param year Calendar year of the simulation time axis.
		\param t Seconds since the start of that year. Cyclic conditions fold t into one year
			(a time of exactly one year stays); other conditions shift t by the whole years
			between year and the data's start year.
		Throws KOR::Exception ("[ClimateCond::calcCurrentValue]") for a TabulatedData condition
		without Cyclic and ExtendData when t lies outside the data.
	*/
	void calcCurrentValue(unsigned int year, double t);

	/*! Writes the data as a climate data text file: the header lines as "# " comments, an
		empty line, the quantity line (type keyword and unit), then one line per point with the
		day number, the time of day and the value.
		\param path Target file (truncated).
		\param header Header text; its non-empty lines become comment lines.
		\param convertToDefaultUnit When true the values are written in the type's default unit,
			else in its base unit.
		Throws KOR::Exception ("[ClimateCond::writeCCDFile]") when the file cannot be opened or
		written completely, so that callers never refer to a file that was not written.
	*/
	void writeCCDFile(const KOR::Path & path, const std::string & header, bool convertToDefaultUnit) const;

	/*! True when the flag is given and on. */
	bool isFlagOn(flag_t f) const { return m_flag[f].isEnabled(); }

	/*! The climate quantity; NUM_C = no type. */
	condition_t			m_type = NUM_C;
	/*! Unique ID name of the definition (location reference for location climate conditions). */
	std::string			m_name;
	/*! How the value is obtained; NUM_K = no kind. */
	kind_t				m_kind = NUM_K;
	/*! Parameters, indexed by para_t, values in base units. */
	KOR::Parameter		m_para[NUM_P];
	/*! Flags, indexed by flag_t. */
	KOR::Flag			m_flag[NUM_F];
	/*! Data file of a TabulatedData condition (may hold a placeholder). */
	KOR::Path			m_filename;
	/*! Content of the "Species" element, kept as read. */
	std::string			m_species;
	/*! Calendar year at which the data's time axis begins; -1 = unknown. */
	int					m_startYear = -1;
	/*! Data: time points in s since the start of the start year, values in the base unit. */
	KOR::LinearSpline	m_data;
	/*! Value of the last calcCurrentValue() (or set by the simulation model), base unit. */
	double				m_currentValue = 0;
	/*! Angular frequency 2 pi / OscPeriod1 in rad/s, set by prepareCalculation(). */
	double				m_omega1 = 0;
	/*! Angular frequency 2 pi / OscPeriod2 in rad/s, set by prepareCalculation(). */
	double				m_omega2 = 0;
};

} // namespace VALLORN

#endif // VALLORN_ClimateCondH
