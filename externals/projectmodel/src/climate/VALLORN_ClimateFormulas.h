/*	Indoor and ground climates computed from the outdoor climate of the project location.

	The adaptive standard climates turn the hourly outdoor temperature (and humidity) of
	the location into hourly series of indoor or ground temperature and relative humidity:
	ASHRAE Standard 160 (simplified and intermediate method), WTA guideline 6-2 (2014 and
	2025 editions) and, for the ground, a damped annual temperature wave (WTA 6-2 2025).
	They share a few time-series functions: the backward running mean over a window,
	block (daily) means, the month of a time point and the annual mean and amplitude.

	Time points are seconds since the start of the data's year and strictly increasing.
	Outdoor data without time points is the standard hourly year of 8760 values at
	0, 3600, ..., 8759 * 3600 s. A formula fills its temperature condition (K) and its
	relative humidity condition (fraction) with tabulated data (kind TabulatedData) and
	returns true, or returns false (no message) when the data does not allow the formula;
	errors of the data spline pass through as KOR::Exception.
*/
#ifndef VALLORN_ClimateFormulasH
#define VALLORN_ClimateFormulasH

#include <vector>

namespace ZELM {
class ClimateDataLoader;
}

namespace VALLORN {

class ClimateCond;

/*! Parameters of the ASHRAE 160 simplified indoor climate. */
struct ASHRAE160SimplifiedParameters {
	/*! Cap the indoor temperature at 23.9 C above a running mean of 21.1 C. */
	bool			m_cooling = true;
};

/*! Parameters of the ASHRAE 160 intermediate indoor climate. */
struct ASHRAE160IntermediateParameters {
	/*! Interface::indoorASHRAE160Occupancy_t: 0 residential, 1 user-defined moisture. */
	int				m_occupancy = 0;
	/*! Interface::indoorASHRAE160Ventilation_t: 0 standard, 1 airtight, 2 user-defined. */
	int				m_ventilation = 0;
	/*! Summer cooling. */
	bool			m_cooling = false;
	/*! Limit the humidity to the set point. */
	bool			m_dehumidification = false;
	/*! Number of bedrooms (residential moisture generation). */
	unsigned int	m_bedrooms = 1;
	/*! A jetted tub without automatic exhaust. */
	bool			m_jettedTub = false;
	/*! Moisture generation rate for user-defined moisture, kg/s. */
	double			m_moistureGenerationRate = 8e-5;
	/*! Building volume, m3. */
	double			m_buildingVolume = 250;
	/*! Air change rate for user-defined ventilation, 1/h. */
	double			m_airChangeRate = 0.2;
	/*! Humidity set point of the dehumidification, fraction. */
	double			m_humiditySetpoint = 0.5;
};

/*! Parameters of the WTA 6-2 (2014) indoor climate. */
struct WTA2014IndoorParameters {
	/*! High indoor temperature, C. */
	double			m_highTemperature = 25;
	/*! Low indoor temperature, C. */
	double			m_lowTemperature = 20;
	/*! High indoor relative humidity, %. */
	double			m_highRelativeHumidity = 65;
	/*! Low indoor relative humidity, %. */
	double			m_lowRelativeHumidity = 35;
};

/*! Parameters of the WTA 6-2 (2025) indoor climate. */
struct WTA2025IndoorParameters {
	/*! Maximum indoor temperature, C. */
	double			m_maxIndoorTemperature = 25;
	/*! Minimum indoor temperature, C. */
	double			m_minIndoorTemperature = 21;
	/*! Upper outdoor temperature threshold, C. */
	double			m_upperTemperatureThreshold = 20;
	/*! Lower outdoor temperature threshold, C. */
	double			m_lowerTemperatureThreshold = 10;
	/*! Upper outdoor threshold of the moisture excess, C. */
	double			m_upperMoistureThreshold = 20;
	/*! Lower outdoor threshold of the moisture excess, C. */
	double			m_lowerMoistureThreshold = -5;
	/*! Moisture excess at low outdoor temperature, g/m3. */
	double			m_moistureExcessLow = 4.25;
	/*! Moisture excess at high outdoor temperature, g/m3. */
	double			m_moistureExcessHigh = 0.25;
	/*! Keep the indoor temperature at the maximum above the upper threshold. */
	bool			m_limitTemperature = true;
};

/*! Parameters of the WTA 6-2 (2025) ground climate. */
struct WTA2025GroundParameters {
	/*! Depth below the ground surface, m. */
	double			m_depth = 1.0;
	/*! Thermal diffusivity of the soil, m2/h. */
	double			m_diffusivity = 0.0048;
	/*! Phase shift of the surface temperature wave, h. */
	double			m_phaseShift = 4704.0;
	/*! Relative humidity of the ground, fraction (limited to 0..1 when used). */
	double			m_relativeHumidity = 0.9997;
};

/*! Backward moving average over window hours with trapezoidal integration.
	out[0] = v[0]; while the window reaches back beyond the first point, out[i] is the mean
	since the first point, afterwards the mean over the last window hours (the value at the
	window start interpolated linearly).
	\param t Time points in s; when empty, v must hold 8760 values and t receives the
		standard hourly year.
	\return false for empty v, a missing standard year, unequal lengths, time points that are
		not strictly increasing, or a window that is not positive.
	Linear in the number of points (the window start moves forward only).
*/
bool runningMean(std::vector<double> & t, const std::vector<double> & v, double windowHours,
				 std::vector<double> & out);

/*! Plain arithmetic mean of the values in consecutive blocks of block hours counted from the
	first time point (block 24: daily means); every point gets the mean of its block.
	\param t As for runningMean().
	\return false for empty v, block <= 0, a missing standard year or unequal lengths.
*/
bool blockMean(std::vector<double> & t, const std::vector<double> & v, double blockHours,
			   std::vector<double> & out);

/*! Month (0 = January) of a time in s of the 365-day year; times are folded into one year. */
int monthOfYear(double t);

/*! Mean of all values and half the difference between the largest and the smallest monthly
	mean (over the months that hold values).
	\param t Time points in s, or empty: value j then belongs to j * 3600 s.
	\return false for empty v or unequal lengths.
*/
bool annualMeanAndAmplitude(const std::vector<double> & v, const std::vector<double> & t,
							double & mean, double & amplitude);

/*! Indoor climate after ASHRAE 160, simplified method (from the outdoor temperature). */
bool ashrae160SimplifiedIndoorClimate(ClimateCond & temperature, ClimateCond & relativeHumidity,
									  const ZELM::ClimateDataLoader * climate,
									  const ASHRAE160SimplifiedParameters & para);

/*! Indoor climate after ASHRAE 160, intermediate method (outdoor temperature and humidity,
	moisture generation and ventilation). Fails without climate data, for empty or unequal
	series, an unknown ventilation type, a user air change rate <= 0 or a building volume <= 0.
*/
bool ashrae160IntermediateIndoorClimate(ClimateCond & temperature, ClimateCond & relativeHumidity,
										const ZELM::ClimateDataLoader * climate,
										const ASHRAE160IntermediateParameters & para);

/*! Indoor climate after WTA 6-2 (2014) from the outdoor temperature's 24 h running mean. */
bool wta2014IndoorClimate(ClimateCond & temperature, ClimateCond & relativeHumidity,
						  const ZELM::ClimateDataLoader * climate,
						  const WTA2014IndoorParameters & para);

/*! Indoor climate after WTA 6-2 (2025) from the outdoor temperature's running mean and the
	daily mean outdoor vapour density plus a moisture excess. Fails when temperature and
	humidity series differ in length.
*/
bool wta2025IndoorClimate(ClimateCond & temperature, ClimateCond & relativeHumidity,
						  const ZELM::ClimateDataLoader * climate,
						  const WTA2025IndoorParameters & para);

/*! Ground climate after WTA 6-2 (2025): the annual outdoor temperature wave damped and
	shifted by depth, constant relative humidity. Fails without data or for a diffusivity <= 0.
*/
bool wta2025GroundClimate(ClimateCond & temperature, ClimateCond & relativeHumidity,
						  const ZELM::ClimateDataLoader * climate,
						  const WTA2025GroundParameters & para);

} // namespace VALLORN

#endif // VALLORN_ClimateFormulasH
