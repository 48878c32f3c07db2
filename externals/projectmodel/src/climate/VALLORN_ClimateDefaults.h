/*	The values of the constant standard climates of DIN 4108-3.

	Indoor, outdoor and ground climates of DIN 4108-3 are constant temperatures and
	relative humidities with fixed surface transfer coefficients. One record layout holds
	them; the constructor of each side's record fills it for a climate type of that side.
	The heat transfer coefficient of a standard is the sum of its two parts.
*/
#ifndef VALLORN_ClimateDefaultsH
#define VALLORN_ClimateDefaultsH

#include "VALLORN_InterfaceModelKey.h"

namespace VALLORN {

/*! Common layout of the standard climate records. Values are 0 when the record is not valid. */
class ClimateDefaults {
public:
	/*! Sum of the two heat transfer coefficient parts, W/m2K. */
	double heatTransferCoefficient() const { return m_heatTransferCoefficient1 + m_heatTransferCoefficient2; }

	/*! Key of the climate model the values belong to. */
	InterfaceModelKey	m_key;
	/*! True when the record holds the standard's values. */
	bool				m_valid = false;
	/*! Temperature, K. */
	double				m_temperature = 0;
	/*! Relative humidity, fraction. */
	double				m_relativeHumidity = 0;
	/*! First part of the heat transfer coefficient, W/m2K. */
	double				m_heatTransferCoefficient1 = 0;
	/*! Second part of the heat transfer coefficient, W/m2K. */
	double				m_heatTransferCoefficient2 = 0;
	/*! Vapour transfer coefficient, s/m. */
	double				m_vaporTransferCoefficient = 0;
};

/*! Indoor record (key 0, t, 3, 4): valid for the DIN 4108-3 types 0, 1, 2 and user data (7):
	293.15 K, 0.5, 3 + 5 W/m2K, 5e-6 s/m.
*/
class IndoorClimateDefaults : public ClimateDefaults {
public:
	explicit IndoorClimateDefaults(int indoorClimateType);
};

/*! Outdoor record (key 1, 8, t, 4): valid for DIN 4108-3 (0): 263.15 K, 0.8, 20 + 5 W/m2K, 5e-6 s/m. */
class OutdoorClimateDefaults : public ClimateDefaults {
public:
	explicit OutdoorClimateDefaults(int outdoorClimateType);
};

/*! Ground record (key 3, 8, 3, t): t = 0: 283.15 K, 0.9997, 1000 + 0 W/m2K, 0.01 s/m;
	t = 1: the same with 109 + 0 W/m2K; t = 2 (not marked valid): 282.15 K, 0.9997, 109 + 0 W/m2K,
	0.01 s/m; other types hold no values.
*/
class GroundClimateDefaults : public ClimateDefaults {
public:
	explicit GroundClimateDefaults(int groundClimateType);
};

} // namespace VALLORN

#endif // VALLORN_ClimateDefaultsH
