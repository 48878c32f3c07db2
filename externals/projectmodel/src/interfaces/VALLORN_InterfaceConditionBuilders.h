/*	Builders of the boundary and climate conditions that standard interfaces generate.

	Each builder returns a new definition named after the interface and a side: side 0
	(indoor), 1 (outdoor) or 3 (ground) appends ":Indoor...", ":Outdoor..." or ":Ground..."
	and the condition type ("Wall:IndoorHeatConduction"); any other side appends nothing.
	Parameters are set with their keyword name, the value and the unit named for them;
	climate references are the ID names (or location references) of climate conditions.
*/
#ifndef VALLORN_InterfaceConditionBuildersH
#define VALLORN_InterfaceConditionBuildersH

#include <map>
#include <string>

#include "VALLORN_BoundaryCond.h"
#include "VALLORN_ClimateCond.h"

namespace VALLORN {

class Interface;
class InterfaceDataGround;
class InterfaceModelKey;

/*! Heat conduction, kind Exchange: ExchangeCoefficient (W/m2K); reference Temperature. */
BoundaryCond createHeatConductionBC(double coefficient, const std::string & temperature,
									const Interface & iface, int side);

/*! Vapour diffusion, kind Exchange: ExchangeCoefficient (s/m) and SDValue (m); references
	Temperature and RelativeHumidity.
*/
BoundaryCond createVaporDiffusionBC(double coefficient, double sdValue, const std::string & temperature,
									const std::string & relativeHumidity, const Interface & iface, int side);

/*! Water contact, kind SurfaceValue: references Temperature and PressureHead. */
BoundaryCond createWaterContactBC(const std::string & temperature, const std::string & pressureHead,
								  const Interface & iface, int side);

/*! Wind-driven rain, kind StandardRainModel: ExposureCoefficient (-), MinRainTemperature (C);
	references RainFluxHorizontal, WindDirection, WindVelocity, RelativeHumidity, Temperature.
*/
BoundaryCond createStandardRainBC(double exposureCoefficient, double minRainTemperature,
								  const std::string & rain, const std::string & windDirection,
								  const std::string & windVelocity, const std::string & relativeHumidity,
								  const std::string & temperature, const Interface & iface, int side);

/*! Wind-driven rain, kind ASHRAE160RainModel: RainExposureFactor (-), RainDepositionFactor (-),
	MinRainTemperature (C); references as the standard rain.
*/
BoundaryCond createASHRAE160RainBC(double exposureFactor, double depositionFactor, double minRainTemperature,
								   const std::string & rain, const std::string & windDirection,
								   const std::string & windVelocity, const std::string & relativeHumidity,
								   const std::string & temperature, const Interface & iface, int side);

/*! Long-wave radiation, kind LongWaveComponents: SurfaceEmissionCoefficient (-); reference
	LWRadiationSkyEmission.
*/
BoundaryCond createLongWaveRadiationBC(double emissionCoefficient, const std::string & skyEmission,
									   const Interface & iface, int side);

/*! Short-wave radiation, kind StandardRadiationModel: SurfaceAbsorptionCoefficient (-);
	references SWRadiationDirect and SWRadiationDiffuse.
*/
BoundaryCond createShortWaveRadiationBC(double absorptionCoefficient, const std::string & direct,
										const std::string & diffuse, const Interface & iface, int side);

/*! A constant PressureHead climate condition named by generatedClimateCondName() for key and
	the interface: ConstantValue = capillaryPressure / (9.807 * 1000) in m.
	\param capillaryPressure In Pa (negative gives a negative pressure head).
*/
ClimateCond createPressureHeadClimateCond(double capillaryPressure, const InterfaceModelKey & key,
										  const Interface & iface);

/*! With a ground record whose liquid transport is on: adds the PressureHead climate condition
	of its capillary pressure (key 3, 8, 3, the interface's ground climate type) and a
	WaterContact boundary condition with the temperature reference to the two maps.
	Nothing without record or liquid transport.
*/
void addGroundWaterContact(const Interface & iface, const InterfaceDataGround * record, const std::string & temperature,
						   std::map<int, ClimateCond> & climateConds, std::map<int, BoundaryCond> & boundaryConds);

} // namespace VALLORN

#endif // VALLORN_InterfaceConditionBuildersH
