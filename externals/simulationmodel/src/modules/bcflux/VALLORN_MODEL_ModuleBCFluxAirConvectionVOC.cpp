/*
 * Computes the VOC mass flux that air drags across a boundary side, taking the density from the
 * side the air comes from. Set-up checks the climate references and looks up the slots, which
 * updateFlux() then uses. The air flux is not calculated here but read from the same row of side
 * values, so it must already be stored for that side in the current evaluation.
 */
#include "VALLORN_MODEL_ModuleBCFluxAirConvectionVOC.h"

#include <KOR_MessageHandler.h>

#include <MM_Material.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VALLORN_MODEL {

namespace {
const char * const MISSING_TEMPERATURE = "Temperature not specified for VOC diffusion boundary condition, assuming reference temperature of 23 C.";
const char * const MISSING_DENSITY = "Outside pollutant concentration not specified for VOC diffusion boundary condition, assuming clean air (0 mg/m3).";

/*! Density of air, kg/m3: turns the air mass flux into the volume flux that carries the VOC. */
const double RHO_AIR = 1.205;

typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;
} // namespace


void ModuleBCFluxAirConvectionVOC::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxAirConvectionVOC::prepareCalculations]";
	const SideData & s = (*moduleModel()->m_sideTable)[side];
	// An air-tight material ends the check here, so its conditions may lack the GasPressure
	// reference.
	if (materialHasFlag(sideMaterial(s), MM::MaterialIdentification::AIR_TIGHT))
		return;
	for (const BC * bc : sideBoundaryConds(s, BC::C_AirConvection)) {
		requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_GasPressure);
		if (bc->m_climateConds[CC::C_Temperature] == nullptr)
			KOR::message(MISSING_TEMPERATURE, KOR::MSG_WARNING, FUNC_ID, 1);
		if (bc->m_climateConds[CC::C_VOCDensity] == nullptr)
			KOR::message(MISSING_DENSITY, KOR::MSG_WARNING, FUNC_ID, 1);
	}
}


void ModuleBCFluxAirConvectionVOC::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxVOCConvection", BEID_VOC_GAS));
}


void ModuleBCFluxAirConvectionVOC::resolveQuantityIndices() {
	m_slotDensity = quantityIndex(KOR::Quantity::QT_STATE, "IntrinsicVOCDensity");
	m_slotFlux = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxVOCConvection");
	m_slotAirFlux = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxAirConvection");
}


void ModuleBCFluxAirConvectionVOC::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	ValueRow v = m.sideFluxes[side];
	// Cleared first, so that every early return below leaves zero and not the value of an earlier
	// evaluation.
	v[m_slotFlux] = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_AirConvection);
	if (bc == nullptr)
		return;
	const double a = v[m_slotAirFlux];
	if (a == 0)
		return;
	const ElementData * E = boundaryElement(s);
	if (E == nullptr || m.vocMaterialIndex(E->mat) == ModuleModelInterface::NO_VOC_MATERIAL)
		return;
	// The sign of a carries over to the product, so no directionSignedFlux() is needed. Example: a
	// = 0.01205 gives 0.01 m3/m2s, and a density of 2e-6 kg/m3 then gives 2e-8 kg/m2s.
	if (entersConstruction(s, a))
		v[m_slotFlux] = bc->m_climateConds[CC::C_VOCDensity] != nullptr ? currentClimateValue(*bc, CC::C_VOCDensity)*a/RHO_AIR : 0.0;
	else
		v[m_slotFlux] = a/RHO_AIR*m.elementStates[E->n][m_slotDensity];
}

} // namespace VALLORN_MODEL
