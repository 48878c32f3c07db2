/*
 * Converts the moisture fluxes already stored for a boundary side into the heat they carry.
 * resolveQuantityIndices() has to run first, because prepareCalculations() and updateFlux() both
 * branch on whether a slot is NO_SLOT. prepareCalculations() rejects conditions without a
 * temperature when the heat balance is solved, and updateFlux() then picks the element or the
 * ambient temperature by flux direction. Input and output share one row of sideFluxes, so the
 * moisture fluxes must be written before this module runs.
 */
#include "VALLORN_MODEL_ModuleBCFluxMoistureEnthalpy.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

namespace {
const char * const NO_MOISTURE_FLUX = "Boundary flux module 'BCFluxMoistureEnthalpy' expects quantities 'FluxWaterContact' and/or 'FluxVaporDiffusion' to be computed.";
const char * const WHY_WATER_TEMPERATURE = "The heat balance needs the temperature of the water that enters through boundary condition '%1': the water brings its enthalpy at that temperature.";
const char * const WHY_VAPOR_TEMPERATURE = "The heat balance needs the temperature of the air at boundary condition '%1': the vapour that enters brings its enthalpy at that temperature.";

typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;


/*! Slot of an optional quantity, NO_SLOT when the model does not compute it. */
unsigned int optionalSlot(int type, const char * name) {
	// quantityIndex() reports an unknown quantity by throwing; here that is a normal model setup,
	// so any exception becomes NO_SLOT and the caller tests for it.
	try {
		return AbstractModule::quantityIndex(type, name);
	}
	catch (...) {
		return ModuleBCFluxMoistureEnthalpy::NO_SLOT;
	}
}

/*! True when the stored (direction-signed) flux g leaves the construction. */
inline bool leavesConstruction(const SideData & s, double g) {
	// An element to the left means the side is its right face, so g = +1e-6 leaves and g = -1e-6
	// enters; with the element to the right it is the reverse. A zero flux never counts as
	// leaving.
	return (g > 0 && s.elementLeft != nullptr) || (g < 0 && s.elementRight != nullptr);
}
} // namespace


void ModuleBCFluxMoistureEnthalpy::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxMoistureEnthalpy::prepareCalculations]";
	const SideData & s = (*moduleModel()->m_sideTable)[side];
	// without the heat balance the enthalpy fluxes are outputs only: a condition without a
	// temperature then carries its enthalpy at the element's (isothermal) temperature
	if (s.assignedInterface == nullptr || temperatureSlot == NO_SLOT)
		return;
	// Rethrows the missing reference with the reason and the condition's name added, since the
	// bare error would not tell the user why a moisture condition needs a temperature.
	auto require = [FUNC_ID](const BC & bc, const char * why) {
		try {
			requireBoundaryCondClimateReference(FUNC_ID, bc, CC::C_Temperature);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(why).arg(bc.m_name), FUNC_ID);
		}
	};
	// A condition whose flux is not computed carries no enthalpy, so its temperature is not
	// demanded.
	if (vaporFluxSlot != NO_SLOT) {
		for (const BC * bc : s.assignedInterface->m_boundaryConditions[BC::C_VaporDiffusion])
			require(*bc, WHY_VAPOR_TEMPERATURE);
	}
	if (liquidFluxSlot != NO_SLOT) {
		for (const BC * bc : s.assignedInterface->m_boundaryConditions[BC::C_WaterContact])
			require(*bc, WHY_WATER_TEMPERATURE);
	}
}


void ModuleBCFluxMoistureEnthalpy::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxEnthalpyVaporDiffusion", BEID_HEAT));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxEnthalpyLiquidConvection", BEID_HEAT));
}


void ModuleBCFluxMoistureEnthalpy::resolveQuantityIndices() {
	const char * const FUNC_ID = "[ModuleBCFluxMoistureEnthalpy::resolveQuantityIndices]";
	// With the heat balance the temperature is mandatory and a failed lookup propagates; without
	// it NO_SLOT switches updateFlux() to the isothermal reference temperature.
	if (moduleModel()->m_balanceEquationBits & BEID_HEAT)
		temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	else
		temperatureSlot = NO_SLOT;
	liquidFluxSlot = optionalSlot(KOR::Quantity::QT_BCFLUX, "FluxLiquidConvection");
	vaporFluxSlot = optionalSlot(KOR::Quantity::QT_BCFLUX, "FluxVaporDiffusion");
	liquidEnthalpySlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxEnthalpyLiquidConvection");
	vaporEnthalpySlot = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxEnthalpyVaporDiffusion");
	// One moisture flux is enough; the other one then contributes 0.
	if (liquidFluxSlot == NO_SLOT && vaporFluxSlot == NO_SLOT)
		throw KOR::Exception(NO_MOISTURE_FLUX, FUNC_ID);
}


void ModuleBCFluxMoistureEnthalpy::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	ValueRow values = m.sideFluxes[side];
	// Zeroed before the early return, so a side without an element reports no enthalpy flux.
	values[vaporEnthalpySlot] = 0;
	values[liquidEnthalpySlot] = 0;
	if (s.extrapolationElement < 0)
		return;
	const double Tel = (temperatureSlot != NO_SLOT)
		? m.elementStates[s.extrapolationElement][temperatureSlot] : m.m_settings.isothermalTRef;

	double Hv = 0;
	if (vaporFluxSlot != NO_SLOT) {
		const double gv = values[vaporFluxSlot];
		if (gv != 0) {
			double T = Tel;
			// Upwind choice: leaving vapour has the element's temperature, entering vapour that of
			// the ambient air.
			if (!leavesConstruction(s, gv)) {
				const BC * bc = activeBoundaryCond(s, BC::C_VaporDiffusion);
				// without a vapour condition in force the flux is 0 and this is not reached
				T = (bc != nullptr && bc->m_climateConds[CC::C_Temperature] != nullptr)
					? currentClimateValue(*bc, CC::C_Temperature) : Tel;
			}
			// Example: T = 293.15 K and g_v = 1e-6 kg/m2s give (600957.5 + 3080000) * 1e-6 = 3.68
			// W/m2. The sign of g_v passes on to Hv.
			Hv = (2050 * T + 3080000) * gv;
		}
	}

	double Hl = 0;
	if (liquidFluxSlot != NO_SLOT) {
		const double gl = values[liquidFluxSlot];
		const BC * bc = activeBoundaryCond(s, BC::C_WaterContact);
		// Unlike the vapour branch, the liquid enthalpy stays 0 when no water contact condition is
		// active, even for a flux that leaves.
		if (bc != nullptr && gl != 0) {
			const double T = leavesConstruction(s, gl) || bc->m_climateConds[CC::C_Temperature] == nullptr
				? Tel : currentClimateValue(*bc, CC::C_Temperature);
			// Example: water entering at 283.15 K with g_l = 0.001 kg/m2s brings 4180 * 283.15 *
			// 0.001 = 1183.6 W/m2.
			Hl = 4180 * T * gl;
		}
	}
	values[vaporEnthalpySlot] = Hv;
	values[liquidEnthalpySlot] = Hl;
}

} // namespace VALLORN_MODEL
