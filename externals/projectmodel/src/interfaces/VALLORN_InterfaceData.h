/*	Typed parameter records of the standard interface climates.

	A standard interface keeps its climate settings as generic parameters and flags.
	Before its climate model generates conditions it turns them into one record of the
	InterfaceDataBase family (Interface::createInterfaceData()), which holds every value
	of the chosen standard, with the standard's default where the interface gives none.
	The interface models and the climate data models read only the record.

	Units are fixed per field (see each field); "fraction" marks a relative humidity
	between 0 and 1. The two Kelvin-law functions pC_RH() and RH_pC() convert between
	relative humidity and capillary pressure for the ground records, at the ground's temperature.
*/
#ifndef VALLORN_InterfaceDataH
#define VALLORN_InterfaceDataH

#include <set>

namespace VALLORN {

/*! Base of all parameter records; owned by its creator and destroyed through the base. */
class InterfaceDataBase {
public:
	virtual ~InterfaceDataBase();
};


/*! User-defined constant indoor climate. */
class InterfaceDataIndoorUser : public InterfaceDataBase {
public:
	/*! Defaults of setDefaults(); the indoor climate type is not kept. */
	explicit InterfaceDataIndoorUser(int indoorClimateType);
	/*! 293.15 K, 0.5, 8 W/m2K, 5e-6 s/m. */
	void setDefaults();

	/*! Indoor temperature, K. */
	double	m_temperature;
	/*! Indoor relative humidity, fraction. */
	double	m_relativeHumidity;
	/*! Heat transfer coefficient, W/m2K. */
	double	m_heatTransferCoefficient;
	/*! Vapour transfer coefficient, s/m. */
	double	m_vaporTransferCoefficient;
};


/*! Adaptive indoor climate after WTA 6-2 (2014). */
class InterfaceDataIndoorWTA2014 : public InterfaceDataBase {
public:
	/*! The load type (Interface::indoorWTAType_t) and the defaults of setDefaults(). */
	explicit InterfaceDataIndoorWTA2014(int loadType);
	/*! Temperatures 20 and 25 C; humidities by load type: low load 25 / 55 %, normal load
		30 / 60 %, high load 40 / 70 %, every other value 35 / 65 %; 8 W/m2K, 2.5e-8 s/m.
	*/
	void setDefaults();

	/*! Interface::indoorWTAType_t. */
	int		m_loadType;
	/*! High indoor temperature, C. */
	double	m_highTemperature = 25.0;
	/*! Low indoor temperature, C. */
	double	m_lowTemperature = 20.0;
	/*! High indoor relative humidity, %. */
	double	m_highRelativeHumidity = 65.0;
	/*! Low indoor relative humidity, %. */
	double	m_lowRelativeHumidity = 35.0;
	/*! Heat transfer coefficient, W/m2K. */
	double	m_heatTransferCoefficient = 8.0;
	/*! Vapour transfer coefficient, s/m. */
	double	m_vaporTransferCoefficient = 2.5e-8;
};


/*! Adaptive indoor climate after WTA 6-2 (2025). */
class InterfaceDataIndoorWTA2025 : public InterfaceDataBase {
public:
	/*! The moisture load class (a value of Interface::indoorWTAType_t) and the defaults. */
	explicit InterfaceDataIndoorWTA2025(int moistureLoadClass);
	/*! Moisture excess at low / high outdoor temperature in g/m3 by class: 0 gives 3.25 / 0,
		2 gives 5.25 / 0.5, 3 gives 6.25 / 0.75, 1 and every other value 4.25 / 0.25.
	*/
	static void loadClassParameters(int moistureLoadClass, double & excessLow, double & excessHigh);

	/*! Moisture load class. */
	int		m_moistureLoadClass;
	/*! Limit the indoor temperature to the maximum above the upper threshold. */
	bool	m_cooling = true;
	/*! Maximum indoor temperature, C. */
	double	m_maxIndoorTemperature = 25.0;
	/*! Minimum indoor temperature, C. */
	double	m_minIndoorTemperature = 21.0;
	/*! Upper outdoor temperature threshold, C. */
	double	m_upperTemperatureThreshold = 20.0;
	/*! Lower outdoor temperature threshold, C. */
	double	m_lowerTemperatureThreshold = 10.0;
	/*! Upper outdoor threshold of the moisture excess, C. */
	double	m_upperMoistureThreshold = 20.0;
	/*! Lower outdoor threshold of the moisture excess, C. */
	double	m_lowerMoistureThreshold = -5.0;
	/*! Moisture excess at low outdoor temperature, g/m3. */
	double	m_moistureExcessLow;
	/*! Moisture excess at high outdoor temperature, g/m3. */
	double	m_moistureExcessHigh;
	/*! Heat transfer coefficient, W/m2K. */
	double	m_heatTransferCoefficient = 8.0;
	/*! Vapour transfer coefficient, s/m. */
	double	m_vaporTransferCoefficient = 2.5e-8;
};


/*! Indoor climate after ASHRAE 160, simplified method. */
class InterfaceDataIndoorASHRAE160Simplified : public InterfaceDataBase {
public:
	InterfaceDataIndoorASHRAE160Simplified() = default;

	/*! Cap the indoor temperature in summer. */
	bool	m_cooling = true;
	/*! Heat transfer coefficient, W/m2K. */
	double	m_heatTransferCoefficient = 8.0;
	/*! Vapour transfer coefficient, s/m. */
	double	m_vaporTransferCoefficient = 2.5e-8;
};


/*! Indoor climate after ASHRAE 160, intermediate method. */
class InterfaceDataIndoorASHRAE160Intermediate : public InterfaceDataBase {
public:
	InterfaceDataIndoorASHRAE160Intermediate() = default;

	/*! Interface::indoorASHRAE160Occupancy_t. */
	int				m_occupancy = 0;
	/*! Interface::indoorASHRAE160Ventilation_t. */
	int				m_ventilation = 0;
	/*! Cap the indoor temperature in summer (and use the cooled humidity). */
	bool			m_cooling = false;
	/*! Limit the humidity to the set point (set by Interface::createInterfaceData()). */
	bool			m_dehumidification = false;
	/*! Number of bedrooms. */
	unsigned int	m_bedrooms = 1;
	/*! A jetted tub without automatic exhaust. */
	bool			m_jettedTub = false;
	/*! Moisture generation rate for user-defined moisture, kg/s. */
	double			m_moistureGenerationRate = 8e-5;
	/*! Building volume, m3. */
	double			m_buildingVolume = 250.0;
	/*! Air change rate for user-defined ventilation, 1/h. */
	double			m_airChangeRate = 0.2;
	/*! Humidity set point of the dehumidification, fraction. */
	double			m_humiditySetpoint = 0.5;
	/*! Heat transfer coefficient, W/m2K. */
	double			m_heatTransferCoefficient = 8.0;
	/*! Vapour transfer coefficient, s/m. */
	double			m_vaporTransferCoefficient = 2.5e-8;
};


/*! User-defined outdoor climate: the location's weather with user coefficients. */
class InterfaceDataOutdoorUser : public InterfaceDataBase {
public:
	InterfaceDataOutdoorUser() = default;
	/*! True when the BoundaryCond::condition_t value is among the enabled conditions. */
	bool isEnabled(int conditionType) const { return m_enabledConditions.count(conditionType) != 0; }

	/*! Heat transfer coefficient, W/m2K. */
	double			m_heatTransferCoefficient = 12.0;
	/*! Vapour transfer coefficient, s/m. */
	double			m_vaporTransferCoefficient = 7.32e-8;
	/*! sd value of a surface coating, m. */
	double			m_sdValue = 0;
	/*! Short-wave absorption coefficient, -. */
	double			m_absorptionCoefficient = 0.7;
	/*! Long-wave emission coefficient, -. */
	double			m_emissionCoefficient = 0.9;
	/*! Rain exposure coefficient, -. */
	double			m_rainExposureCoefficient = 0.7;
	/*! Minimum rain temperature, C. */
	double			m_minRainTemperature = -2.0;
	/*! Boundary condition types (BoundaryCond::condition_t) to generate. */
	std::set<int>	m_enabledConditions;
};


/*! Outdoor climate after ASHRAE 160: the user record plus the rain factors. */
class InterfaceDataOutdoorASHRAE160 : public InterfaceDataOutdoorUser {
public:
	InterfaceDataOutdoorASHRAE160() = default;

	/*! Rain exposure factor FE, -. */
	double	m_rainExposureFactor = 1.0;
	/*! Rain deposition factor FD, -. */
	double	m_rainDepositionFactor = 0.5;
};


/*! Ground contact climates. */
class InterfaceDataGround : public InterfaceDataBase {
public:
	/*! The values of the ground climate type g (Interface::climateTypeGround_t, 0 to 3): those
		of GroundClimateDefaults for g = 0 to 2, the WTA 6-2 2025 values for g = 3; the
		capillary pressure from the (WTA) relative humidity.
	*/
	explicit InterfaceDataGround(int groundClimateType);
	/*! The soil constants of the WTA 6-2 2025 ground climate: 1.0 m, 0.0048 m2/h, 4704.0 h, 99.97 %. */
	static void defaultSoilConstants(double & depth, double & diffusivity, double & phaseShift,
									 double & relativeHumidityPercent);

	/*! Interface::climateTypeGround_t. */
	int		m_groundClimateType;
	/*! Exchange liquid water with the ground. */
	bool	m_liquidTransport = false;
	/*! Ground temperature, K. */
	double	m_temperature = 283.15;
	/*! Ground relative humidity, fraction. */
	double	m_relativeHumidity = 0.9997;
	/*! Heat transfer coefficient, W/m2K. */
	double	m_heatTransferCoefficient = 1000;
	/*! Vapour transfer coefficient, s/m. */
	double	m_vaporTransferCoefficient = 0.01;
	/*! Capillary pressure of the ground water contact, Pa. */
	double	m_capillaryPressure = 0;
	/*! Depth below the ground surface, m. */
	double	m_depth = 1.0;
	/*! Thermal diffusivity of the soil, m2/h. */
	double	m_diffusivity = 0.0048;
	/*! Phase shift of the surface temperature wave, h. */
	double	m_phaseShift = 4704.0;
	/*! Relative humidity of the WTA 6-2 2025 ground climate, fraction. */
	double	m_wtaRelativeHumidity = 0.9997;
};


/*! Capillary pressure in Pa (negative) of a relative humidity (fraction) in equilibrium at the
	temperature T in K, after the Kelvin law: k * ln(phi) with k = 1000 * 461.89 * T Pa; humidities
	below 1e-10 give the value at 1e-10, humidities at or above exp(-1 / k) give -1 Pa. Defined for
	every humidity; T must be positive. The ground records and pages pass the temperature of
	their ground climate.
*/
double pC_RH(double relativeHumidity, double T);

/*! Relative humidity (fraction) of a capillary pressure in Pa at the temperature T in K:
	exp(pC / k) with k = 1000 * 461.89 * T Pa, not limited.
*/
double RH_pC(double capillaryPressure, double T);

} // namespace VALLORN

#endif // VALLORN_InterfaceDataH
