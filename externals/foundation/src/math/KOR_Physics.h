/*	Physical constants and moisture-physics helpers.

	The constants are the values used throughout the transport, material and
	climate code. The two functions are called per grid element and time step;
	they allocate nothing (only the failure path of the logarithm builds a message).
*/
#ifndef KOR_PhysicsH
#define KOR_PhysicsH

#include "KOR_Math.h"

namespace KOR {

/*! Stefan-Boltzmann constant [W/m2K4]. */
constexpr double BOLTZMANN		= 5.67e-8;
/*! Faraday constant [sA/mol]. */
constexpr double FARADAY		= 96485.3415;
/*! Acceleration of gravity [m/s2]. */
constexpr double GRAVITY		= 9.807;
/*! Universal gas constant [J/molK]. */
constexpr double R_IDEAL_GAS	= 8.314472;
/*! Gas constant of water vapour [J/kgK]. */
constexpr double R_VAPOR		= 461.89;
/*! Gas constant of dry air [J/kgK]. */
constexpr double R_AIR			= 287.1;
/*! Density of liquid water [kg/m3]. */
constexpr double RHO_W			= 1000;
/*! Density of air at 20 C [kg/m3]. */
constexpr double RHO_AIR		= 1.205;
/*! Density of water ice at 0 C [kg/m3]. */
constexpr double RHO_ICE		= 916.7;
/*! Specific heat capacity of liquid water [J/kgK]. */
constexpr double C_WATER		= 4180;
/*! Specific heat capacity of ice [J/kgK]. */
constexpr double C_ICE			= 2108;
/*! Specific heat capacity of water vapour [J/kgK]. */
constexpr double C_VAPOR		= 2050;
/*! Specific heat capacity of dry air [J/kgK]. */
constexpr double C_AIR			= 1006;
/*! Specific heat of evaporation of water vapour, with respect to 0 K [J/kg]. */
constexpr double H_EVAP			= 3080000;
/*! Specific heat of crystallisation of ice, with respect to 0 K [J/kg]. */
constexpr double H_FREEZE		= -232417;
/*! Reference gas (air) pressure [Pa]. */
constexpr double GASPRESS_REF	= 101325;
/*! Temperature of isothermal calculations [K]. */
constexpr double T_DEFAULT		= 293.15;
/*! Reference temperature 23 C [K]. */
constexpr double T_REF_23		= 296.15;
/*! Water vapour diffusivity in air at the reference temperature [m2/s]. */
constexpr double DV_AIR			= 2.662e-5;

/*! Capillary pressure of pore water in equilibrium with the relative humidity phi
	(Kelvin's law): pc = ln(phi) * RHO_W * R_VAPOR * T [Pa], negative.
	- phi below 1e-10: T * (-10635410.2860577), the value near phi = 1e-10, so that
	  very dry states stay finite;
	- phi at or above exp(-1 / (RHO_W * R_VAPOR * T)): -1 Pa (the function never
	  returns a value between -1 Pa and 0).
	\param phi Relative humidity (0..1).
	\param T Temperature [K], > 0.
	A NaN argument gives NaN.
*/
double capillaryPressureFromRelHumidity(double phi, double T);

/*! Saturation vapour pressure of water [Pa] after the polynomials of Lowe (1977):
	over ice below 273.1269 K, over liquid water above; 109347 Pa above 373 K.
	Lowe's ice polynomial holds down to -50 C (223.15 K) and turns upwards below about
	217 K; between 130 K and 223.15 K the IAPWS (2011) sublimation curve is used instead,
	scaled by 0.64 % to meet the polynomial at 223.15 K. Below 130 K (and for any T below
	124.6 K) the result is 1.35e-15 Pa.
	\param T Temperature [K].
	A NaN argument gives NaN.
	Inline: the balance equations call it for every element and evaluation; the water range
	is evaluated here, every other temperature (and NaN) by saturationVaporPressureOutsideWater().
*/
inline double saturationVaporPressure(double T);

/*! saturationVaporPressure() for any T, the branches outside the water range included. */
double saturationVaporPressureOutsideWater(double T);

inline double saturationVaporPressure(double T) {
	// the same polynomial as the out-of-line function, so both give the same value
	if (T >= 273.1269 && T <= 373) {
		const double theta = T - 273.15;
		return 100 * (6.107799961 + theta*(0.4436518521 + theta*(0.01428945805 + theta*(0.0002650648471
					+ theta*(3.031240396e-6 + theta*(2.034080948e-8 + theta*6.136820929e-11))))));
	}
	return saturationVaporPressureOutsideWater(T);
}

} // namespace KOR

#endif // KOR_PhysicsH
