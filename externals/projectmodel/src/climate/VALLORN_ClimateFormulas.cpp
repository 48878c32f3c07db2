/*	The adaptive indoor and ground climate formulas and their time-series functions. */
#include "VALLORN_ClimateFormulas.h"

#include <algorithm>
#include <cmath>

#include "KOR_Math.h"
#include "KOR_Physics.h"

#include "ZELM_ClimateDataLoader.h"

#include "VALLORN_ClimateCond.h"

namespace VALLORN {

namespace {

// The formulas below take outdoor temperatures in C and store their results in K; this offset is
// added at that point.
const double KELVIN_OFFSET			= 273.15;	///< K at 0 C.
const double GAS_CONSTANT_VAPOR		= 461.89;	///< J/(kg K), water vapour.
const double SECONDS_PER_HOUR		= 3600;
const double SECONDS_PER_DAY		= 86400;
const double SECONDS_PER_YEAR		= 31536000;
const double HOURS_PER_YEAR			= 8760;
const unsigned int VALUES_PER_YEAR	= 8760;		///< Hourly values of the standard year.

/*! Fills empty time points with the standard hourly year; false when v is not a standard year. */
bool ensureTimePoints(std::vector<double> & t, const std::vector<double> & v) {
	// An existing time axis is kept unchecked here; usableSeries() compares its length with the
	// values.
	if (!t.empty())
		return true;
	// Without time points the spacing can only be assumed for a full hourly year, whose axis runs
	// from 0 to 8759 * 3600 = 31532400 s.
	if (v.size() != VALUES_PER_YEAR)
		return false;
	t.resize(VALUES_PER_YEAR);
	for (unsigned int i = 0; i < VALUES_PER_YEAR; ++i)
		t[i] = i * SECONDS_PER_HOUR;
	return true;
}

/*! True when the series v can be averaged over windows of the given hours: v is not empty, the
	hours are positive and the time points (the standard hourly year when t is empty, see
	ensureTimePoints()) are one per value.
*/
bool usableSeries(std::vector<double> & t, const std::vector<double> & v, double hours) {
	// Written as a negated comparison so that NaN hours are refused too.
	if (v.empty() || !(hours > 0))
		return false;
	if (!ensureTimePoints(t, v))
		return false;
	return t.size() == v.size();
}

/*! Stores a computed series as tabulated data of the condition. */
void storeSeries(ClimateCond & cond, const std::vector<double> & t, const std::vector<double> & values) {
	// The kind changes after the data are stored, so an exception from setValues() leaves it as it
	// was. Start year, flags and parameters of the condition are not touched.
	cond.m_data.setValues(t, values);
	cond.m_kind = ClimateCond::K_TabulatedData;
}

/*! The outdoor series of the climate data, or nullptr when there is no data. */
const std::vector<double> * outdoorTemperature(const ZELM::ClimateDataLoader * climate) {
	// The pointer refers into the loader's own data and is valid only as long as the loader keeps
	// that series.
	return climate == nullptr ? nullptr : &climate->m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE];
}

const std::vector<double> * outdoorRelativeHumidity(const ZELM::ClimateDataLoader * climate) {
	return climate == nullptr ? nullptr : &climate->m_data[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY];
}

/*! The outdoor temperature series of the climate data, with the time points of the data in t (the
	standard hourly year when the data carry none) and the 24 h running mean of the temperature in T24;
	nullptr when there is no data or the running mean cannot be formed.
*/
const std::vector<double> * outdoorTemperatureAndDailyMean(const ZELM::ClimateDataLoader * climate,
														   std::vector<double> & t, std::vector<double> & T24)
{
	const std::vector<double> * T = outdoorTemperature(climate);
	if (T == nullptr)
		return nullptr;
	// A copy, because runningMean() may fill in the hourly axis and the loader is const.
	t = climate->m_dataTimePoints;
	if (!runningMean(t, *T, 24, T24))
		return nullptr;
	return T;
}

/*! The outdoor temperature series as outdoorTemperatureAndDailyMean() gives it, with the outdoor
	relative humidity series in phi; nullptr also when the humidity series has another length.
*/
const std::vector<double> * outdoorTemperatureAndHumidity(const ZELM::ClimateDataLoader * climate,
														  std::vector<double> & t, std::vector<double> & T24,
														  const std::vector<double> *& phi)
{
	const std::vector<double> * T = outdoorTemperatureAndDailyMean(climate, t, T24);
	phi = outdoorRelativeHumidity(climate);
	// T is tested first: without climate data both pointers are null, and phi must not be
	// dereferenced then.
	if (T == nullptr || phi->size() != T->size())
		return nullptr;
	return T;
}

/*! Stores the computed temperature and relative humidity series (see storeSeries()); returns true. */
bool storeTemperatureAndHumidity(ClimateCond & temperature, ClimateCond & relativeHumidity, const std::vector<double> & t,
								 const std::vector<double> & T, const std::vector<double> & RH)
{
	storeSeries(temperature, t, T);
	storeSeries(relativeHumidity, t, RH);
	return true;
}

} // namespace


// Mean over the window that ends at each point, weighted by time. A cumulative integral is built
// once and each window is the difference of two of its values, so the effort grows linearly with
// the number of points whatever the window length. The vector out must not be v itself, since
// earlier values of v are read after out has been written.
bool runningMean(std::vector<double> & t, const std::vector<double> & v, double windowHours,
				 std::vector<double> & out)
{
	if (!usableSeries(t, v, windowHours))
		return false;
	const std::size_t n = v.size();
	// Strictly increasing times are required because the interval lengths are divisors below;
	// duplicates are refused before out is touched.
	for (std::size_t i = 1; i < n; ++i)
		if (!(t[i] > t[i - 1]))
			return false;

	// cumulative trapezoid integral from t[0] to t[i]
	std::vector<double> integral(n, 0.0);
	// Example: values 10 and 14 one hour apart add 0.5 * 3600 * 24 = 43200.
	for (std::size_t i = 1; i < n; ++i)
		integral[i] = integral[i - 1] + 0.5 * (t[i] - t[i - 1]) * (v[i] + v[i - 1]);

	out.resize(n);
	// No time has passed at the first point, so its own value stands in for a mean over zero
	// length.
	out[0] = v[0];
	const double W = windowHours * SECONDS_PER_HOUR;
	std::size_t j = 0; // last point at or before the window start; only moves forward
	for (std::size_t i = 1; i < n; ++i) {
		// Until a full window has passed, the mean covers the time since the start. With hourly
		// data and 24 h this holds for points 1 to 24; point 25 is the first with a window start
		// (3600 s) after t[0].
		if (W >= t[i] - t[0]) {
			out[i] = integral[i] / (t[i] - t[0]);
			continue;
		}
		const double a = t[i] - W; // t[0] < a < t[i]
		// Afterwards a lies between t[j] and t[j + 1]. The window start grows with i, so j need
		// not go back.
		while (j + 1 < i && t[j + 1] <= a)
			++j;
		// The window may start between two points; the value there is interpolated. Halfway
		// between 10 and 14 it is 12.
		const double va = v[j] + (v[j + 1] - v[j]) * (a - t[j]) / (t[j + 1] - t[j]);
		const double integralToA = integral[j] + 0.5 * (a - t[j]) * (v[j] + va);
		out[i] = (integral[i] - integralToA) / W;
	}
	return true;
}


// Each point gets the plain mean of all values in its block, including later ones, so the result
// is a step function. Blocks are counted from t[0], not from midnight, and a last incomplete block
// is averaged over the values it has.
bool blockMean(std::vector<double> & t, const std::vector<double> & v, double blockHours,
			   std::vector<double> & out)
{
	if (!usableSeries(t, v, blockHours))
		return false;
	const std::size_t n = v.size();
	const double blockLength = blockHours * SECONDS_PER_HOUR;
	// A point exactly on a boundary opens the next block: with 24 h blocks, 86400 s after the
	// start gives number 1. Times before t[0] count as block 0.
	auto blockNumber = [&](std::size_t i) { return std::floor(std::max(t[i] - t[0], 0.0) / blockLength); };

	out.resize(n);
	std::size_t i = 0;
	while (i < n) {
		const double b = blockNumber(i);
		std::size_t j = i;
		double sum = 0;
		while (j < n && blockNumber(j) == b)
			sum += v[j++];
		const double mean = sum / static_cast<double>(j - i);
		std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.begin() + static_cast<std::ptrdiff_t>(j), mean);
		i = j;
	}
	return true;
}


// Month index 0 to 11 in a 365-day year; times outside the year are folded into it.
int monthOfYear(double t) {
	static const double MONTH_START_DAY[13] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365 };
	// fmod() keeps the sign, so negative times need the added year: -86400 s becomes day 364,
	// which is index 11. Exactly one year folds to 0, which is index 0.
	double x = std::fmod(t, SECONDS_PER_YEAR);
	if (x < 0)
		x += SECONDS_PER_YEAR;
	const double d = x / SECONDS_PER_DAY;
	for (int m = 0; m < 12; ++m)
		if (MONTH_START_DAY[m] <= d && d < MONTH_START_DAY[m + 1])
			return m;
	// Reached when a tiny negative time rounds up to exactly 365 days after the year is added.
	return 11;
}


// The amplitude is half the difference between the warmest and the coldest monthly mean, not
// between single extremes: monthly means of 18 and -2 give 10.
bool annualMeanAndAmplitude(const std::vector<double> & v, const std::vector<double> & t,
							double & mean, double & amplitude)
{
	if (v.empty())
		return false;
	if (!t.empty() && t.size() != v.size())
		return false;
	double monthSum[12] = {};
	unsigned int monthCount[12] = {};
	double total = 0;
	for (std::size_t j = 0; j < v.size(); ++j) {
		// Missing time points mean hourly values from the start of the year, here for any series
		// length.
		const double tj = t.empty() ? j * SECONDS_PER_HOUR : t[j];
		const int m = monthOfYear(tj);
		monthSum[m] += v[j];
		++monthCount[m];
		total += v[j];
	}
	mean = total / static_cast<double>(v.size());
	double maxMean = -1e300;
	double minMean = 1e300;
	for (int m = 0; m < 12; ++m) {
		// Months without values are skipped. As v is not empty at least one month counts, so the
		// start values of the extremes are replaced; a single month gives amplitude 0.
		if (monthCount[m] == 0)
			continue;
		const double monthMean = monthSum[m] / monthCount[m];
		maxMean = std::max(maxMean, monthMean);
		minMean = std::min(minMean, monthMean);
	}
	amplitude = (maxMean - minMean) / 2;
	return true;
}


// Temperature follows the 24 h running mean, humidity the mean of the 24 h block. Both conditions
// are written in the last step, so a return of false leaves them unchanged.
bool ashrae160SimplifiedIndoorClimate(ClimateCond & temperature, ClimateCond & relativeHumidity,
									  const ZELM::ClimateDataLoader * climate,
									  const ASHRAE160SimplifiedParameters & para)
{
	std::vector<double> t, T24, Td;
	const std::vector<double> * T = outdoorTemperatureAndDailyMean(climate, t, T24);
	if (T == nullptr || !blockMean(t, *T, 24, Td))
		return false;

	const std::size_t n = T->size();
	std::vector<double> Ti(n), RHi(n);
	for (std::size_t i = 0; i < n; ++i) {
		double ti;
		// The branches join without a jump: 18.3 + 2.8 = 21.1, and with cooling 21.1 + 2.8 = 23.9.
		// Without cooling the indoor temperature keeps rising with the outdoor mean.
		if (T24[i] <= 18.3)
			ti = 21.1;
		else if (para.m_cooling && T24[i] > 21.1)
			ti = 23.9;
		else
			ti = T24[i] + 2.8;
		Ti[i] = ti + KELVIN_OFFSET;

		// Linear between the limits, as a fraction: -10 C gives 0.4, 5 C gives 0.55 and 20 C gives
		// 0.7.
		if (Td[i] <= -10)
			RHi[i] = 0.4;
		else if (Td[i] >= 20)
			RHi[i] = 0.7;
		else
			RHi[i] = (Td[i] + 50) / 100;
	}
	return storeTemperatureAndHumidity(temperature, relativeHumidity, t, Ti, RHi);
}


// Indoor humidity comes from a vapour pressure balance: the daily mean outdoor pressure plus an
// excess from moisture generation and air change, or a linear relation when cooling is on.
bool ashrae160IntermediateIndoorClimate(ClimateCond & temperature, ClimateCond & relativeHumidity,
										const ZELM::ClimateDataLoader * climate,
										const ASHRAE160IntermediateParameters & para)
{
	std::vector<double> t, T24;
	const std::vector<double> * phi = nullptr;
	const std::vector<double> * T = outdoorTemperatureAndHumidity(climate, t, T24, phi);
	if (T == nullptr)
		return false;
	const std::size_t n = T->size();
	std::vector<double> pv(n);
	// The outdoor humidity is in percent. Vapour pressure is averaged rather than relative
	// humidity, because the saturation pressure varies with temperature.
	for (std::size_t i = 0; i < n; ++i)
		pv[i] = KOR::saturationVaporPressure((*T)[i] + KELVIN_OFFSET) * (*phi)[i] / 100;
	std::vector<double> pv24;
	if (!runningMean(t, pv, 24, pv24))
		return false;

	// moisture generation, kg/s
	double G;
	if (para.m_occupancy == 1)
		G = para.m_moistureGenerationRate;
	else {
		// Four bedrooms give 1.3e-4 and each further one adds 1e-5, so six give 1.5e-4. The
		// unsigned difference cannot wrap, since smaller numbers are handled before.
		const unsigned int nb = para.m_bedrooms;
		if (nb <= 1)
			G = 8e-5;
		else if (nb == 2)
			G = 1e-4;
		else if (nb == 3)
			G = 1.2e-4;
		else
			G = 1.3e-4 + (nb - 4) * 1e-5;
	}
	if (para.m_jettedTub)
		G += 1.5e-5;

	// air change rate, 1/s
	double A;
	switch (para.m_ventilation) {
		case 0 : A = 5.6e-5; break;
		case 1 : A = 2.8e-5; break;
		case 2 :
			// The given rate is per hour: 0.36 1/h becomes 1e-4 1/s. Zero, negative and NaN rates
			// are refused because A is a divisor below.
			A = para.m_airChangeRate / SECONDS_PER_HOUR;
			if (!(A > 0))
				return false;
			break;
		default :
			return false;
	}
	// a building without volume would give an infinite vapour pressure excess
	if (!(para.m_buildingVolume > 0))
		return false;
	// Excess in Pa. Example: G = 1e-4, A = 5.6e-5 and a volume of 500 give 13.6 / 0.028 = about
	// 486 Pa.
	const double dp = G * 136000 / (A * para.m_buildingVolume);
	const double k = 6.138769644571293e-6; // 1/Pa, vapour pressure to humidity ratio at standard pressure

	std::vector<double> Ti(n), RHi(n);
	for (std::size_t i = 0; i < n; ++i) {
		double ti;
		if (T24[i] <= 18.3)
			ti = 294.25;
		else if (para.m_cooling && T24[i] > 21.1)
			ti = 297.05;
		else
			ti = T24[i] + 2.8 + KELVIN_OFFSET;
		Ti[i] = ti;
		// With cooling, dp is not used: the relation amounts to 0.4 * pv24 + about 652 Pa, so 1000
		// Pa outdoors gives about 1052 Pa indoors.
		const double pvi = para.m_cooling ? (0.4 * k * pv24[i] + 0.004) / k : pv24[i] + dp;
		double rh = pvi / KOR::saturationVaporPressure(ti);
		if (para.m_dehumidification)
			rh = std::min(rh, para.m_humiditySetpoint);
		// The setpoint above is a fraction like rh; the cap at saturation applies with or without
		// dehumidification.
		RHi[i] = std::min(rh, 1.0);
	}
	return storeTemperatureAndHumidity(temperature, relativeHumidity, t, Ti, RHi);
}


bool wta2014IndoorClimate(ClimateCond & temperature, ClimateCond & relativeHumidity,
						  const ZELM::ClimateDataLoader * climate,
						  const WTA2014IndoorParameters & para)
{
	std::vector<double> t, T24;
	const std::vector<double> * T = outdoorTemperatureAndDailyMean(climate, t, T24);
	if (T == nullptr)
		return false;
	const double TL = para.m_lowTemperature;
	const double TH = para.m_highTemperature;
	const double RL = para.m_lowRelativeHumidity;
	const double RH = para.m_highRelativeHumidity;
	const std::size_t n = T->size();
	std::vector<double> Ti(n), RHi(n);
	for (std::size_t i = 0; i < n; ++i) {
		const double e = T24[i];
		double ti;
		// Temperature ramps between 10 and 20 C outdoors: limits of 20 and 25 C give 22.5 C at a
		// daily mean of 15 C.
		if (e <= 10)
			ti = TL;
		else if (e >= 20)
			ti = TH;
		else
			ti = TL + (TH - TL) * (e - 10) / 10;
		Ti[i] = ti + KELVIN_OFFSET;
		if (e <= -10)
			RHi[i] = RL / 100;
		else if (e >= 20)
			RHi[i] = RH / 100;
		else {
			// The humidity ramp is wider, from -10 to 20 C. At 5 C the weight is 0.5, so limits of
			// 35 and 65 % give 0.5.
			const double w = (e + 10) / 30;
			RHi[i] = (1 - w) * RL / 100 + w * RH / 100;
		}
	}
	return storeTemperatureAndHumidity(temperature, relativeHumidity, t, Ti, RHi);
}


// Works with vapour density: a moisture excess that depends on the outdoor temperature is added to
// the daily mean outdoor density, and the sum is turned back into relative humidity at the indoor
// temperature.
bool wta2025IndoorClimate(ClimateCond & temperature, ClimateCond & relativeHumidity,
						  const ZELM::ClimateDataLoader * climate,
						  const WTA2025IndoorParameters & para)
{
	std::vector<double> t, T24;
	const std::vector<double> * phi = nullptr;
	const std::vector<double> * T = outdoorTemperatureAndHumidity(climate, t, T24, phi);
	if (T == nullptr)
		return false;
	const std::size_t n = T->size();
	std::vector<double> rho(n);
	for (std::size_t i = 0; i < n; ++i) {
		const double Tk = (*T)[i] + KELVIN_OFFSET;
		// Ideal gas law, density in kg/m3 from the partial pressure; line by line the inverse is
		// used for RHi below.
		rho[i] = ((*phi)[i] / 100) * KOR::saturationVaporPressure(Tk) / (GAS_CONSTANT_VAPOR * Tk);
	}
	std::vector<double> rhod;
	if (!blockMean(t, rho, 24, rhod))
		return false;

	const double Tmax = para.m_maxIndoorTemperature;
	const double Tmin = para.m_minIndoorTemperature;
	const double Uu = para.m_upperTemperatureThreshold;
	const double Ul = para.m_lowerTemperatureThreshold;
	const double Mu = para.m_upperMoistureThreshold;
	const double Ml = para.m_lowerMoistureThreshold;
	const double Xl = para.m_moistureExcessLow;
	const double Xh = para.m_moistureExcessHigh;
	std::vector<double> Ti(n), RHi(n);
	for (std::size_t i = 0; i < n; ++i) {
		const double d = T24[i];
		double ti;
		// The ramp is entered only for Ul < d < Uu, so its divisor is positive. Above Uu the value
		// stays at Tmax or continues with the same slope: 20 to 25 C over 10 to 20 C gives 27 C at
		// 24 C.
		if (d <= Ul)
			ti = Tmin;
		else if (d < Uu)
			ti = Tmin + (Tmax - Tmin) * (d - Ul) / (Uu - Ul);
		else if (para.m_limitTemperature)
			ti = Tmax;
		else
			ti = Tmax + (Tmax - Tmin) / (Uu - Ul) * (d - Uu);
		double X;
		if (d <= Ml)
			X = Xl;
		else if (d >= Mu)
			X = Xh;
		else
			X = Xl + (Xh - Xl) * (d - Ml) / (Mu - Ml);
		const double Tk = ti + KELVIN_OFFSET;
		Ti[i] = Tk;
		// X is in g/m3 and is divided by 1000 to match the density in kg/m3.
		RHi[i] = (X / 1000 + rhod[i]) * GAS_CONSTANT_VAPOR * Tk / KOR::saturationVaporPressure(Tk);
	}
	return storeTemperatureAndHumidity(temperature, relativeHumidity, t, Ti, RHi);
}


// The yearly outdoor wave is reduced to a mean and an amplitude, then damped and delayed with
// depth as a cosine. Humidity is constant over the year.
bool wta2025GroundClimate(ClimateCond & temperature, ClimateCond & relativeHumidity,
						  const ZELM::ClimateDataLoader * climate,
						  const WTA2025GroundParameters & para)
{
	const std::vector<double> * T = outdoorTemperature(climate);
	if (T == nullptr || T->empty())
		return false;
	double Tm, amp;
	// This also refuses time points that do not match the values in number, so the axis copied
	// below fits.
	if (!annualMeanAndAmplitude(*T, climate->m_dataTimePoints, Tm, amp))
		return false;
	std::vector<double> t = climate->m_dataTimePoints;
	if (t.empty()) {
		t.resize(T->size());
		for (std::size_t i = 0; i < t.size(); ++i)
			t[i] = i * SECONDS_PER_HOUR;
	}
	if (!(para.m_diffusivity > 0))
		return false;
	// The diffusivity is per hour, matching the period in hours. Example: 0.0036 m2/h gives k =
	// 0.316 1/m, so at 1 m depth about 73 % of the amplitude remains.
	const double k = std::sqrt(KOR::PI / (para.m_diffusivity * HOURS_PER_YEAR)); // 1/m
	const double damping = std::exp(-para.m_depth * k);
	const double rh = std::min(1.0, std::max(0.0, para.m_relativeHumidity));
	const std::size_t n = t.size();
	std::vector<double> Tg(n), RHg(n, rh);
	// The same product of depth and k delays the wave: 0.316 rad is about 440 h. At depth 0 the
	// peak lies at m_phaseShift hours with full amplitude.
	for (std::size_t i = 0; i < n; ++i)
		Tg[i] = damping * amp * std::cos(2 * KOR::PI * (t[i] / SECONDS_PER_HOUR - para.m_phaseShift) / HOURS_PER_YEAR
										 - para.m_depth * k) + Tm + KELVIN_OFFSET;
	return storeTemperatureAndHumidity(temperature, relativeHumidity, t, Tg, RHg);
}

} // namespace VALLORN
