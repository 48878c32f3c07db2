/*	Default boundary and climate conditions of the standard interfaces. */
#include "VALLORN_InterfaceConditionBuilders.h"

#include "KOR_Parameter.h"

#include "VALLORN_GeneratedClimateCondName.h"
#include "VALLORN_Interface.h"
#include "VALLORN_InterfaceData.h"
#include "VALLORN_InterfaceModelKey.h"
#include "VALLORN_KeywordList.h"

namespace VALLORN {

namespace {

/*! Gravity times the density of water, Pa per m of pressure head. */
const double PRESSURE_PER_METER_HEAD = 9.807 * 1000;

/*! A boundary condition of the interface named "<interface>:<Side><Type>". */
BoundaryCond newBC(BoundaryCond::condition_t type, BoundaryCond::kind_t kind, const Interface & iface, int side) {
	// Fills only type, kind and name; parameters and climate references stay as the default
	// constructor leaves them until the calling builder sets them.
	BoundaryCond bc;
	bc.m_type = type;
	bc.m_kind = kind;
	// The name is built from the type keyword, not from the kind, so two conditions of the same
	// type on one interface and side get the same name.
	const std::string typeKeyword = KeywordList::Keyword("BoundaryCond::condition_t", type);
	// The side numbers match the values of Interface::type_t (indoor 0, outdoor 1, ground 3), not
	// Interface::otherSideType_t, where ground is 2. Passing OS_SideGround would therefore end in
	// the default branch.
	switch (side) {
		case 0 :	bc.m_name = iface.m_name + ":Indoor" + typeKeyword; break;
		case 1 :	bc.m_name = iface.m_name + ":Outdoor" + typeKeyword; break;
		case 3 :	bc.m_name = iface.m_name + ":Ground" + typeKeyword; break;
		// Without a suffix, conditions of different types share the bare interface name, so a
		// lookup by name cannot tell them apart.
		default :	bc.m_name = iface.m_name;
	}
	return bc;
}

// The same index p selects both the slot and the keyword, so the name stored in a parameter always
// belongs to its position in m_para. The unit must be the one in which the caller supplies the
// value.
void setPara(BoundaryCond & bc, BoundaryCond::para_t p, double value, const char * unit) {
	bc.m_para[p] = KOR::Parameter(KeywordList::Keyword("BoundaryCond::para_t", p), value, unit);
}

// Shared by both rain builders, so the two rain models refer to the same five climate quantities.
// All arguments are strings: a swapped pair compiles and silently links the wrong climate, so keep
// the order identical in the callers.
void setRainReferences(BoundaryCond & bc, const std::string & rain, const std::string & windDirection,
					   const std::string & windVelocity, const std::string & relativeHumidity,
					   const std::string & temperature)
{
	bc.m_ccReferences[ClimateCond::C_RainFluxHorizontal] = rain;
	bc.m_ccReferences[ClimateCond::C_WindDirection] = windDirection;
	bc.m_ccReferences[ClimateCond::C_WindVelocity] = windVelocity;
	bc.m_ccReferences[ClimateCond::C_RelativeHumidity] = relativeHumidity;
	bc.m_ccReferences[ClimateCond::C_Temperature] = temperature;
}

} // namespace


BoundaryCond createHeatConductionBC(double coefficient, const std::string & temperature,
									const Interface & iface, int side)
{
	BoundaryCond bc = newBC(BoundaryCond::C_HeatConduction, BoundaryCond::K_Exchange, iface, side);
	// The coefficient is stored as given, without a range check; the caller must pass it in W/m2K.
	setPara(bc, BoundaryCond::P_ExchangeCoefficient, coefficient, "W/m2K");
	bc.m_ccReferences[ClimateCond::C_Temperature] = temperature;
	return bc;
}


BoundaryCond createVaporDiffusionBC(double coefficient, double sdValue, const std::string & temperature,
									const std::string & relativeHumidity, const Interface & iface, int side)
{
	BoundaryCond bc = newBC(BoundaryCond::C_VaporDiffusion, BoundaryCond::K_Exchange, iface, side);
	setPara(bc, BoundaryCond::P_ExchangeCoefficient, coefficient, "s/m");
	setPara(bc, BoundaryCond::P_SDValue, sdValue, "m");
	bc.m_ccReferences[ClimateCond::C_Temperature] = temperature;
	bc.m_ccReferences[ClimateCond::C_RelativeHumidity] = relativeHumidity;
	return bc;
}


BoundaryCond createWaterContactBC(const std::string & temperature, const std::string & pressureHead,
								  const Interface & iface, int side)
{
	BoundaryCond bc = newBC(BoundaryCond::C_WaterContact, BoundaryCond::K_SurfaceValue, iface, side);
	// A surface value condition takes its state directly from the climate, so only references are
	// set here and no exchange coefficient.
	bc.m_ccReferences[ClimateCond::C_Temperature] = temperature;
	bc.m_ccReferences[ClimateCond::C_PressureHead] = pressureHead;
	return bc;
}


BoundaryCond createStandardRainBC(double exposureCoefficient, double minRainTemperature,
								  const std::string & rain, const std::string & windDirection,
								  const std::string & windVelocity, const std::string & relativeHumidity,
								  const std::string & temperature, const Interface & iface, int side)
{
	// Shares its type, and hence its generated name, with the ASHRAE 160 rain condition. In a map
	// keyed by condition type, one of them would replace the other.
	BoundaryCond bc = newBC(BoundaryCond::C_WindDrivenRain, BoundaryCond::K_StandardRainModel, iface, side);
	setPara(bc, BoundaryCond::P_ExposureCoefficient, exposureCoefficient, "-");
	// The limit is passed in degrees Celsius, not in Kelvin.
	setPara(bc, BoundaryCond::P_MinRainTemperature, minRainTemperature, "C");
	setRainReferences(bc, rain, windDirection, windVelocity, relativeHumidity, temperature);
	return bc;
}


BoundaryCond createASHRAE160RainBC(double exposureFactor, double depositionFactor, double minRainTemperature,
								   const std::string & rain, const std::string & windDirection,
								   const std::string & windVelocity, const std::string & relativeHumidity,
								   const std::string & temperature, const Interface & iface, int side)
{
	BoundaryCond bc = newBC(BoundaryCond::C_WindDrivenRain, BoundaryCond::K_ASHRAE160RainModel, iface, side);
	setPara(bc, BoundaryCond::P_RainExposureFactor, exposureFactor, "-");
	setPara(bc, BoundaryCond::P_RainDepositionFactor, depositionFactor, "-");
	setPara(bc, BoundaryCond::P_MinRainTemperature, minRainTemperature, "C");
	setRainReferences(bc, rain, windDirection, windVelocity, relativeHumidity, temperature);
	return bc;
}


BoundaryCond createLongWaveRadiationBC(double emissionCoefficient, const std::string & skyEmission,
									   const Interface & iface, int side)
{
	BoundaryCond bc = newBC(BoundaryCond::C_LongWaveRadiation, BoundaryCond::K_LongWaveComponents, iface, side);
	setPara(bc, BoundaryCond::P_SurfaceEmissionCoefficient, emissionCoefficient, "-");
	bc.m_ccReferences[ClimateCond::C_LWRadiationSkyEmission] = skyEmission;
	return bc;
}


BoundaryCond createShortWaveRadiationBC(double absorptionCoefficient, const std::string & direct,
										const std::string & diffuse, const Interface & iface, int side)
{
	BoundaryCond bc = newBC(BoundaryCond::C_ShortWaveRadiation, BoundaryCond::K_StandardRadiationModel, iface, side);
	setPara(bc, BoundaryCond::P_SurfaceAbsorptionCoefficient, absorptionCoefficient, "-");
	bc.m_ccReferences[ClimateCond::C_SWRadiationDirect] = direct;
	bc.m_ccReferences[ClimateCond::C_SWRadiationDiffuse] = diffuse;
	return bc;
}


ClimateCond createPressureHeadClimateCond(double capillaryPressure, const InterfaceModelKey & key,
										  const Interface & iface)
{
	ClimateCond cc(ClimateCond::C_PressureHead);
	// The name depends on the key as well as the interface, and boundary conditions find this
	// climate through exactly this string.
	cc.m_name = generatedClimateCondName(ClimateCond::C_PressureHead, key, iface.m_name);
	cc.m_kind = ClimateCond::K_Constant;
	// Converts pressure to metres of water column and keeps the sign: -9807 Pa / 9807 Pa per m
	// gives -1 m, and 0 Pa gives 0 m.
	cc.m_para[ClimateCond::P_ConstantValue] = KOR::Parameter(KeywordList::Keyword("ClimateCond::para_t", ClimateCond::P_ConstantValue),
															 capillaryPressure / PRESSURE_PER_METER_HEAD, "m");
	return cc;
}


void addGroundWaterContact(const Interface & iface, const InterfaceDataGround * record, const std::string & temperature,
						   std::map<int, ClimateCond> & climateConds, std::map<int, BoundaryCond> & boundaryConds)
{
	// The null test has to come first, because the second operand reads the record. On return both
	// maps are unchanged.
	if (record == nullptr || !record->m_liquidTransport)
		return;
	// A ground interface has no indoor or outdoor climate, so those two key parts carry their none
	// values.
	const InterfaceModelKey key(Interface::IT_GroundContact, Interface::NUM_CTI, Interface::NUM_CTO, iface.m_climateTypeGround);
	// Must be stored before the boundary condition is built, since the next statement reads the
	// generated name back from this map entry. With the order reversed, operator[] would insert a
	// default climate condition and the reference would take that one's name. An entry already
	// present under this type is overwritten.
	climateConds[ClimateCond::C_PressureHead] = createPressureHeadClimateCond(record->m_capillaryPressure, key, iface);
	// Side 3 gives the name its ":Ground" part. The temperature reference is passed through
	// unchecked, so the caller must supply a climate condition that exists.
	boundaryConds[BoundaryCond::C_WaterContact] =
		createWaterContactBC(temperature, climateConds[ClimateCond::C_PressureHead].m_name, iface, 3);
}

} // namespace VALLORN
