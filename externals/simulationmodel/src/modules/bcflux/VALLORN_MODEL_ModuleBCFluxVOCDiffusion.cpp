/*
 * Computes the pollutant vapour exchanged between the ambient air and the element at a boundary
 * side. The set-up check enforces the density reference, the exchange kind and its coefficient,
 * while a missing temperature merely causes a warning because updateFlux has a fallback for it.
 * resolveQuantityIndices must run before updateFlux, which reads the element's partial pressure
 * and writes the single flux through the stored slots.
 */
#include "VALLORN_MODEL_ModuleBCFluxVOCDiffusion.h"

#include <KOR_MessageHandler.h>

#include <POM_PollutantModule.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_ModuleBEPollutant.h"

namespace VALLORN_MODEL {

namespace {
const char * const MISSING_TEMPERATURE = "Temperature not specified for VOC diffusion boundary condition, assuming reference temperature of 23 C.";

typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;
} // namespace


void ModuleBCFluxVOCDiffusion::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxVOCDiffusion::prepareCalculations]";
	for (const BC * bc : sideBoundaryConds((*moduleModel()->m_sideTable)[side], BC::C_VOCDiffusion)) {
		requireBoundaryCondClimateReference(FUNC_ID, *bc, CC::C_VOCDensity);
		// The climate pointer is tested directly instead of through the throwing check, which
		// keeps the temperature optional. updateFlux makes the same test and substitutes the
		// reference temperature.
		if (bc->m_climateConds[CC::C_Temperature] == nullptr)
			KOR::message(MISSING_TEMPERATURE, KOR::MSG_WARNING, FUNC_ID, 1);
		if (bc->m_kind != BC::K_Exchange)
			throwInvalidBoundaryCondKind(FUNC_ID, *bc);
		requireBoundaryCondParameter(FUNC_ID, *bc, BC::P_ExchangeCoefficient);
	}
}


void ModuleBCFluxVOCDiffusion::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxVOCDiffusion", BEID_VOC_GAS));
}


void ModuleBCFluxVOCDiffusion::resolveQuantityIndices() {
	m_slotPartialPressure = quantityIndex(KOR::Quantity::QT_STATE, "PartialPressureVOC");
	m_slotFlux = quantityIndex(KOR::Quantity::QT_BCFLUX, "FluxVOCDiffusion");
}


void ModuleBCFluxVOCDiffusion::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	double & stored = m.sideFluxes[side][m_slotFlux];
	// Each return below relies on this zero as its result: no active condition, no adjoining
	// element or a material without VOC data.
	stored = 0;
	const BC * bc = activeBoundaryCond(s, BC::C_VOCDiffusion);
	if (bc == nullptr || s.extrapolationElement < 0)
		return;
	const ElementData & elem = (*m.m_elementTable)[s.extrapolationElement];
	if (m.vocMaterialIndex(elem.mat) == ModuleModelInterface::NO_VOC_MATERIAL)
		return;
	const double Tref = ModuleBEPollutant::REFERENCE_TEMPERATURE;
	const double pv = m.elementStates[s.extrapolationElement][m_slotPartialPressure];
	const double T = bc->m_climateConds[CC::C_Temperature] != nullptr ? currentClimateValue(*bc, CC::C_Temperature) : Tref;
	const double rho = currentClimateValue(*bc, CC::C_VOCDensity);
	// The gas constant is taken from the first VOC entry, not from the entry belonging to the
	// element's material.
	const double R = m.m_pollutantModule->vocDataRefs[0]->gasConstant();
	// the exchange coefficient is a velocity in m/s, related to the partial pressure at 23 C
	const double beta = bc->m_kind == BC::K_Exchange ? bc->m_para[BC::P_ExchangeCoefficient].m_value/(R*Tref) : 0.0;
	// With T at the reference temperature, R*Tref cancels and the flux becomes the coefficient
	// times a density difference. For example, 0.01 m/s, 1e-6 kg/m3 outside and pv = 0 give 1e-8
	// kg/m2s into the element.
	stored = directionSignedFlux(s, (R*rho*T - pv)*beta);
}

} // namespace VALLORN_MODEL
