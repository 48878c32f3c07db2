/*	Defaults of the standard interface climate records and the Kelvin law of the ground records. */
#include "VALLORN_InterfaceData.h"

#include <cmath>

#include "VALLORN_ClimateDefaults.h"
#include "VALLORN_Interface.h"

namespace VALLORN {

namespace {

/*! rho_w * R_v: density of water 1000 kg/m3 times the gas constant of water vapour
	461.89 J/kgK, Pa/K; times the temperature it gives the factor of the Kelvin law.
*/
const double KELVIN_FACTOR_PER_K = 1000 * 461.89;
/*! ln(1e-10) * rho_w * R_v per K: the capillary pressure per K at the smallest humidity 1e-10. */
const double CAPILLARY_PRESSURE_PER_K_AT_MIN_RH = -10635410.2860577;

} // namespace


InterfaceDataBase::~InterfaceDataBase() = default;


InterfaceDataIndoorUser::InterfaceDataIndoorUser(int /*indoorClimateType*/) {
	setDefaults();
}


void InterfaceDataIndoorUser::setDefaults() {
	m_temperature = 293.15;
	m_relativeHumidity = 0.5;
	m_heatTransferCoefficient = 8.0;
	m_vaporTransferCoefficient = 5e-6;
}


InterfaceDataIndoorWTA2014::InterfaceDataIndoorWTA2014(int loadType) :
	m_loadType(loadType)
{
	setDefaults();
}


void InterfaceDataIndoorWTA2014::setDefaults() {
	m_highTemperature = 25.0;
	m_lowTemperature = 20.0;
	switch (m_loadType) {
		case Interface::WTA_IndoorWTALowLoad :		m_lowRelativeHumidity = 25; m_highRelativeHumidity = 55; break;
		case Interface::WTA_IndoorWTANormalLoad :	m_lowRelativeHumidity = 30; m_highRelativeHumidity = 60; break;
		case Interface::WTA_IndoorWTAHighLoad :		m_lowRelativeHumidity = 40; m_highRelativeHumidity = 70; break;
		default :									m_lowRelativeHumidity = 35; m_highRelativeHumidity = 65; break;
	}
	m_heatTransferCoefficient = 8.0;
	m_vaporTransferCoefficient = 2.5e-8;
}


InterfaceDataIndoorWTA2025::InterfaceDataIndoorWTA2025(int moistureLoadClass) :
	m_moistureLoadClass(moistureLoadClass)
{
	loadClassParameters(moistureLoadClass, m_moistureExcessLow, m_moistureExcessHigh);
}


void InterfaceDataIndoorWTA2025::loadClassParameters(int moistureLoadClass, double & excessLow, double & excessHigh) {
	switch (moistureLoadClass) {
		case 0 :	excessLow = 3.25; excessHigh = 0;		break;
		case 2 :	excessLow = 5.25; excessHigh = 0.5;		break;
		case 3 :	excessLow = 6.25; excessHigh = 0.75;	break;
		default :	excessLow = 4.25; excessHigh = 0.25;	break;
	}
}


InterfaceDataGround::InterfaceDataGround(int groundClimateType) :
	m_groundClimateType(groundClimateType)
{
	if (groundClimateType == Interface::CTG_GroundWTA_6_2_2025) {
		m_temperature = 283.15;
		m_relativeHumidity = 0.9997;
		m_heatTransferCoefficient = 1000;
		m_vaporTransferCoefficient = 0.01;
		double rhPercent;
		defaultSoilConstants(m_depth, m_diffusivity, m_phaseShift, rhPercent);
		m_wtaRelativeHumidity = rhPercent / 100;
		m_capillaryPressure = pC_RH(m_wtaRelativeHumidity, m_temperature);
		return;
	}
	// the DIN 4108 ground types take the standard values (type 2 is not marked valid but
	// holds values); other types keep the member defaults
	if (groundClimateType >= 0 && groundClimateType <= Interface::CTG_GroundDIN4108_3_Critical) {
		GroundClimateDefaults defaults(groundClimateType);
		m_temperature = defaults.m_temperature;
		m_relativeHumidity = defaults.m_relativeHumidity;
		m_heatTransferCoefficient = defaults.heatTransferCoefficient();
		m_vaporTransferCoefficient = defaults.m_vaporTransferCoefficient;
	}
	m_capillaryPressure = pC_RH(m_relativeHumidity, m_temperature);
}


void InterfaceDataGround::defaultSoilConstants(double & depth, double & diffusivity, double & phaseShift,
											   double & relativeHumidityPercent)
{
	depth = 1.0;
	diffusivity = 0.0048;
	phaseShift = 4704.0;
	relativeHumidityPercent = 99.97;
}


double pC_RH(double relativeHumidity, double T) {
	const double k = KELVIN_FACTOR_PER_K * T;
	if (relativeHumidity < 1e-10)
		return T * CAPILLARY_PRESSURE_PER_K_AT_MIN_RH;
	if (relativeHumidity >= std::exp(-1.0 / k))
		return -1;
	return k * std::log(relativeHumidity);
}


double RH_pC(double capillaryPressure, double T) {
	return std::exp(capillaryPressure / (KELVIN_FACTOR_PER_K * T));
}

} // namespace VALLORN
