/*
 * Deposits part of the driving rain that hits another interface as a water source inside the
 * construction. prepareCalculations() finds that interface by name, checks its rain conditions and
 * records the pair in m_interfaces; updateSources() relies on this record and gives no source for
 * a field condition missing from it. Each evaluation takes the interface's rain condition in
 * force, derives the normal rain flux, spreads it over the layer thickness and writes the moisture
 * and enthalpy sources together.
 */
#include "VALLORN_MODEL_ModuleSourceRainPenetration.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Math.h>

#include <MM_Material.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>
#include <VALLORN_Interface.h>
#include <VALLORN_KeywordList.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_SourceRoutines.h"

namespace VALLORN_MODEL {

namespace {
const char * const MISSING_INTERFACE = "Missing interface reference in field condition '%1' with type '%2'.\n"
									   "Interface %3 needs to be specified completly.";
const char * const INVALID_KIND = " Invalid kind type of the boundary condition '%1'!";

typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CC;
typedef VALLORN::BoundaryCond BC;

/*! Width of the smooth limit below THETA_EFF, m3/m3. */
const double LIMIT_WIDTH = 1e-6;
const double CP_WATER = 4180;	///< J/kgK

/*! Checks one rain condition of the interface the rain source takes its rain from. */
void checkRainCondition(const char * funcId, const VALLORN::Interface & iface, const BC & bc) {
	// The air temperature is needed for every kind, since updateSources() uses it for the snow
	// test and for the enthalpy.
	requireBoundaryCondClimateReference(funcId, bc, CC::C_Temperature);
	switch (bc.m_kind) {
		// This kind is given as a flux normal to the surface already, so neither wind nor
		// orientation is asked for.
		case BC::K_ImposedFlux :
			requireBoundaryCondClimateReference(funcId, bc, CC::C_RainFluxNormal);
			break;
		// Needs the inclination on top of everything the next case checks, hence the fall-through;
		// a break here would skip the orientation, horizontal rain and wind checks.
		case BC::K_StandardRainModel :
			if (iface.m_para[VALLORN::Interface::P_Inclination].m_name.empty())
				throwMissingInterfaceParameter(funcId, iface, VALLORN::Interface::P_Inclination);
			// the orientation and the wind as for the ASHRAE 160 model
			[[fallthrough]];
		case BC::K_ASHRAE160RainModel :
			if (iface.m_para[VALLORN::Interface::P_Orientation].m_name.empty())
				throwMissingInterfaceParameter(funcId, iface, VALLORN::Interface::P_Orientation);
			requireBoundaryCondClimateReference(funcId, bc, CC::C_RainFluxHorizontal);
			requireBoundaryCondClimateReference(funcId, bc, CC::C_WindDirection);
			requireBoundaryCondClimateReference(funcId, bc, CC::C_WindVelocity);
			break;
		// Any other kind is refused at set-up, before a rain load is asked of it.
		default :
			throw KOR::Exception(KOR::FormatText(INVALID_KIND).arg(bc.m_name), funcId);
	}
}
} // namespace


void ModuleSourceRainPenetration::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceRainPenetration::prepareCalculations]";
	const std::vector<VALLORN::Interface> * ifaces = moduleModel()->m_interfaceTable;
	forEachFieldCondOfType((*moduleModel()->m_elementTable)[element], FC::C_RainSource, [&](const FC & fc) {
		const VALLORN::Interface * found = nullptr;
		// The first interface with the matching name wins. A missing table ends the same way as an
		// unknown name, with the exception below.
		if (ifaces != nullptr)
			for (const VALLORN::Interface & i : *ifaces)
				if (i.m_name == fc.m_otherInterfaceReference) {
					found = &i;
					break;
				}
		if (found == nullptr)
			throw KOR::Exception(KOR::FormatText(MISSING_INTERFACE).arg(fc.m_name)
				.arg(VALLORN::KeywordList::Description("FieldCond::condition_t", fc.m_type))
				.arg(fc.m_otherInterfaceReference), FUNC_ID);
		// An interface without any rain condition passes this check; updateSources() then finds
		// none in force and leaves the sources at 0.
		for (const BC * bc : found->m_boundaryConditions[BC::C_WindDrivenRain])
			if (bc != nullptr)
				checkRainCondition(FUNC_ID, *found, *bc);
		// Keys and values are addresses, so the field conditions and the interface table must not
		// be moved or reallocated after set-up. Several elements sharing one field condition store
		// the same entry again, which changes nothing.
		m_interfaces[&fc] = found;
	});
}


void ModuleSourceRainPenetration::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "MoistureLoadRainPenetration", BEID_MOISTURE));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "MoistureLoadEnthalpyRainPenetration", BEID_HEAT));
}


void ModuleSourceRainPenetration::resolveQuantityIndices() {
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	liquidContentSlot = quantityIndex(KOR::Quantity::QT_STATE, "LiquidContent");
	moistureLoadSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "MoistureLoadRainPenetration");
	enthalpySlot = quantityIndex(KOR::Quantity::QT_SOURCE, "MoistureLoadEnthalpyRainPenetration");
}


void ModuleSourceRainPenetration::updateSources(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	ValueRow src = m.elementSources[element];
	// Both sources are cleared before any early return, so that dry periods do not keep the last
	// rain.
	src[moistureLoadSlot] = 0;
	src[enthalpySlot] = 0;
	const ElementData & e = (*m.m_elementTable)[element];
	const FC * fc = activeFieldCond(e, FC::C_RainSource);
	if (fc == nullptr)
		return;
	auto it = m_interfaces.find(fc);
	// The thickness is a divisor further down and must be positive.
	if (it == m_interfaces.end() || fc->rangeThickness <= 0)
		return;
	const VALLORN::Interface & iface = *it->second;
	// The rain condition is looked up at each evaluation, because a different one may be in force
	// by then.
	const BC * bc = activeInterfaceBoundaryCond(iface, BC::C_WindDrivenRain);
	if (bc == nullptr)
		return;
	const double Ta = currentClimateValue(*bc, CC::C_Temperature);
	// Air exactly at the minimum rain temperature still counts as snow.
	if (bc->m_para[BC::P_MinRainTemperature].m_value >= Ta)
		return;	// snow
	const double g = rainLoadNormal(iface, *bc);
	if (g == 0)
		return;
	// Dividing the surface flux by the thickness turns kg/m2s into kg/m3s: 1e-4 kg/m2s over 0.01 m
	// with a fraction of 0.01 gives 1e-4 kg/m3s.
	double s = g / fc->rangeThickness * fc->m_para[FC::P_RainFraction].m_value;
	if (s <= 0)
		return;
	const double thetaEff = e.mat->m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
	const double thetaL = m.elementStates[element][liquidContentSlot];
	// The fade acts only within LIMIT_WIDTH of THETA_EFF; a full element takes no water. It comes
	// before the two writes so that the enthalpy belongs to the water actually deposited.
	if (thetaL > thetaEff - LIMIT_WIDTH)
		s = thetaL >= thetaEff ? 0.0 : s * KOR::smoothStep(thetaEff - thetaL, LIMIT_WIDTH);
	src[moistureLoadSlot] = s;
	// Uses the air temperature, not the element's, because the water comes from outside.
	src[enthalpySlot] = s * Ta * CP_WATER;
}

} // namespace VALLORN_MODEL
