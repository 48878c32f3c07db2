/*	Kelvin's law and the saturation vapour pressure of water and ice. */
#include "KOR_Physics.h"

#include <cmath>

namespace KOR {

/*! Below this relative humidity the capillary pressure is held at its value there. */
static const double PHI_MIN = 1e-10;
/*! RHO_W * R_VAPOR * ln(PHI_MIN) [Pa/K]: capillary pressure per Kelvin at PHI_MIN. */
static const double PC_PER_KELVIN_AT_PHI_MIN = -10635410.2860577;

/*! Lowest temperature the saturation pressure polynomials see [K]. */
static const double PSAT_T_MIN = 124.6;
/*! Below this temperature the ice polynomial is not used [K]. */
static const double PSAT_T_ICE_MIN = 130;
/*! Saturation pressure below PSAT_T_ICE_MIN [Pa]. */
static const double PSAT_AT_ICE_MIN = 1.35e-15;
/*! Switch from the ice to the water polynomial [K]. */
static const double PSAT_T_ICE_WATER = 273.1269;	// also in the inline saturationVaporPressure()
/*! Lower end of the temperature range the ice polynomial was fitted to (-50 C) [K].
	Below about 217 K the polynomial turns and rises again (it gives some 21000 Pa at
	130 K), so colder temperatures use the sublimation curve instead (see below).
*/
static const double PSAT_T_ICE_POLY_MIN = 223.15;
/*! Above this temperature the water polynomial is not used [K]. */
static const double PSAT_T_WATER_MAX = 373;	// also in the inline saturationVaporPressure()
/*! Saturation pressure above PSAT_T_WATER_MAX [Pa]. */
static const double PSAT_AT_WATER_MAX = 109347;


double capillaryPressureFromRelHumidity(double phi, double T) {
	if (phi < PHI_MIN)
		return T * PC_PER_KELVIN_AT_PHI_MIN;
	// humidity at which the Kelvin pressure reaches -1 Pa
	if (phi >= std::exp(-1 / (R_VAPOR * RHO_W * T)))
		return -1;
	return f_log(phi) * RHO_W * R_VAPOR * T;
}


/*! Lowe's polynomial over ice [Pa]. */
static inline double iceVaporPressureLowe(double theta) {
	return 100 * (6.109177956 + theta*(0.503469897 + theta*(0.01886013408 + theta*(0.0004176223716
				+ theta*(5.82472028e-6 + theta*(4.838803174e-8 + theta*1.838826904e-10))))));
}

/*! Sublimation pressure of ice [Pa] after IAPWS (2011), valid from 50 K to the triple point. */
static double iceSublimationPressureIAPWS(double T) {
	const double T_TRIPLE = 273.16;		// K
	const double P_TRIPLE = 611.657;	// Pa
	const double a[3] = { -0.212144006e2, 0.273203819e2, -0.610598130e1 };
	const double b[3] = { 0.333333333e-2, 0.120666667e1, 0.170333333e1 };
	const double th = T / T_TRIPLE;
	double sum = 0;
	for (int i = 0; i < 3; ++i)
		sum += a[i] * std::pow(th, b[i]);
	return P_TRIPLE * std::exp(sum / th);
}


double saturationVaporPressureOutsideWater(double T) {
	// written so that a NaN passes every comparison into the water polynomial
	const double Tc = (T < PSAT_T_MIN) ? PSAT_T_MIN : T;
	const double theta = Tc - 273.15;
	if (Tc < PSAT_T_ICE_WATER) {
		if (Tc < PSAT_T_ICE_MIN)
			return PSAT_AT_ICE_MIN;
		if (Tc < PSAT_T_ICE_POLY_MIN) {
			// sublimation curve, scaled to meet the polynomial at its lower end (continuous, rising)
			static const double SCALE = iceVaporPressureLowe(PSAT_T_ICE_POLY_MIN - 273.15)
					/ iceSublimationPressureIAPWS(PSAT_T_ICE_POLY_MIN);
			return SCALE * iceSublimationPressureIAPWS(Tc);
		}
		return iceVaporPressureLowe(theta);
	}
	if (Tc > PSAT_T_WATER_MAX)
		return PSAT_AT_WATER_MAX;
	return 100 * (6.107799961 + theta*(0.4436518521 + theta*(0.01428945805 + theta*(0.0002650648471
				+ theta*(3.031240396e-6 + theta*(2.034080948e-8 + theta*6.136820929e-11))))));
}

} // namespace KOR
