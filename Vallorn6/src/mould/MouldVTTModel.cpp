/*	The VTT mould index, integrated hour by hour with the model's published coefficients. */
#include "MouldVTTModel.h"

#include <algorithm>
#include <cmath>

#include <KOR_Exception.h>

#include "MouldMessages.h"
#include "MouldSeries.h"

namespace {

/*! Coefficients of a material sensitivity class. */
struct MaterialCoefficients {
	double	rhMin;	///< Lowest critical relative humidity in %.
	double	a;		///< Mmax = A + B x - C x^2 with x = (RHcrit - RH)/(RHcrit - 100).
	double	b;
	double	c;
};

/*! Material classes 1 to 4. */
const MaterialCoefficients MATERIALS[4] = {
	{ 80, 1.0, 7.0, 2.0 },
	{ 80, 0.3, 6.0, 1.0 },
	{ 85, 0.0, 5.0, 1.5 },
	{ 85, 0.0, 3.0, 1.0 }
};

/*! k1 of surface classes 1 to 4: while the index is below 1, and once it is 1 or more. */
const double SURFACE_K1[4][2] = {
	{ 1.0,   2.0   },
	{ 0.578, 0.386 },
	{ 0.072, 0.097 },
	{ 0.033, 0.014 }
};

/*! Decline factors of decline classes 1 to 4. */
const double DECLINE_FACTOR[4] = { 1.0, 0.5, 0.25, 0.1 };

/*! Critical relative humidity where no growth is possible at all (at or below 0 C, at or above 50 C). */
const double RH_CRIT_NO_GROWTH = 99.999;
/*! Temperatures in C that bound growth. */
const double T_GROWTH_MIN = 0;
const double T_GROWTH_MAX = 50;
/*! From this temperature on (C) the critical relative humidity is the material's minimum. */
const double T_RH_CRIT_MIN = 20;

/*! Decline per hour in the first dry hours, and after the pause (index units per hour). */
const double DECLINE_FAST = -0.032 / 24;
const double DECLINE_SLOW = -0.016 / 24;
/*! Dry hours of fast decline, and the dry hours after which the slow decline begins. */
const unsigned int DRY_HOURS_FAST = 6;
const unsigned int DRY_HOURS_PAUSE_END = 24;

/*! Length of a step in s, and how far a step may differ from it (rounding of stored times). */
const double STEP = 3600;
const double STEP_TOLERANCE = 1;

const MaterialCoefficients & material(int code) {
	return MATERIALS[(code >= 1 && code <= 4) ? code - 1 : 0];
}

} // namespace


double vttCriticalRelativeHumidity(double temperature, int materialClass) {
	const double rhMin = material(materialClass).rhMin;
	const double T = temperature;
	if (T <= T_GROWTH_MIN || T >= T_GROWTH_MAX)
		return RH_CRIT_NO_GROWTH;
	if (T >= T_RH_CRIT_MIN)
		return rhMin;
	return std::max(rhMin, -0.00267 * T * T * T + 0.16 * T * T - 3.13 * T + 100);
}


KOR::UnitVector vttMouldIndex(const KOR::UnitVector & time, const KOR::UnitVector & temperature,
							  const KOR::UnitVector & relativeHumidity,
							  int materialClass, int surfaceClass, int declineClass)
{
	const char * const FUNC_ID = "[vttMouldIndex]";
	const MouldSeries series(time, temperature, relativeHumidity, "s", FUNC_ID);
	const std::vector<double> & t = series.time.m_values;
	const std::vector<double> & temp = series.temperature.m_values;
	const std::vector<double> & rh = series.relativeHumidity.m_values;
	const std::size_t n = t.size();

	// the rates are per hour: refuse other steps before integrating
	for (std::size_t i = 1; i < n; ++i) {
		const double dt = t[i] - t[i - 1];
		if (!(std::fabs(dt - STEP) <= STEP_TOLERANCE))
			throw KOR::Exception(KOR::FormatText(MouldMessages::VTT_STEP_NOT_HOURLY)
								 .arg(t[i - 1] / 3600).arg(t[i] / 3600).arg(dt), FUNC_ID);
	}

	const MaterialCoefficients & m = material(materialClass);
	const double * k1 = SURFACE_K1[(surfaceClass >= 1 && surfaceClass <= 4) ? surfaceClass - 1 : 0];
	const double declineFactor = DECLINE_FACTOR[(declineClass >= 1 && declineClass <= 3) ? declineClass - 1 : 3];

	KOR::UnitVector index;
	index.m_unit = KOR::Unit("-");
	index.m_values.assign(n, 0.0);
	std::vector<double> & M = index.m_values;

	unsigned int dryHours = 0;
	for (std::size_t i = 1; i < n; ++i) {
		const double T = temp[i];
		const double phi = rh[i];
		const double rhCrit = vttCriticalRelativeHumidity(T, materialClass);
		const double previous = M[i - 1];

		double decline = 0;
		if (T < T_GROWTH_MIN || phi < rhCrit) {
			++dryHours;
			if (dryHours <= DRY_HOURS_FAST)
				decline = DECLINE_FAST;
			else if (dryHours > DRY_HOURS_PAUSE_END)
				decline = DECLINE_SLOW;
			decline *= declineFactor;
		}
		else
			dryHours = 0;

		double change = decline;
		if (T > T_GROWTH_MIN) {
			if (T >= T_GROWTH_MAX)
				change = 0;
			else if (phi >= rhCrit) {
				// growth applies only here, where phi >= rhCrit > 0: the logarithms are defined
				const double x = (rhCrit - phi) / (rhCrit - 100);
				const double mMax = std::max(0.0, m.a + m.b * x - m.c * x * x);
				const double k2 = std::max(0.0, 1 - std::exp(2.3 * (previous - mMax)));
				const double ratePerHour = (1.0 / 24) / (7 * std::exp(-0.68 * std::log(T) - 13.9 * std::log(phi) + 66.02));
				change = k1[previous < 1 ? 0 : 1] * k2 * ratePerHour;
			}
		}
		M[i] = std::max(0.0, previous + change);
	}
	return index;
}
