/*
 * Computes the VOC flux that goes with a side's air flux, using the gas density of the upwind
 * element and leaving 0 where a material takes no part in the VOC balance.
 */
#include "VALLORN_MODEL_ModuleFluxAirConvectionVOC.h"

namespace VALLORN_MODEL {

namespace {
/*! Density of air, kg/m3: turns the air mass flux into the volume flux that carries the VOC. */
const double RHO_AIR = 1.205;
} // namespace


void ModuleFluxAirConvectionVOC::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxVOCConvection", BEID_VOC_GAS));
}


void ModuleFluxAirConvectionVOC::resolveQuantityIndices() {
	m_slotDensity = quantityIndex(KOR::Quantity::QT_STATE, "IntrinsicVOCDensity");
	// The returned index is dropped, as updateFlux() reads no permeability.
	quantityIndex(KOR::Quantity::QT_STATE, "AirPermeability");
	m_slotFlux = quantityIndex(KOR::Quantity::QT_FLUX, "FluxVOCConvection");
	m_slotAirFlux = quantityIndex(KOR::Quantity::QT_FLUX, "FluxAirConvection");
}


void ModuleFluxAirConvectionVOC::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	ValueRow v = m.sideFluxes[side];
	v[m_slotFlux] = 0;
	const double ja = v[m_slotAirFlux];
	// The slot was set to 0 above, so returning here leaves no flux of an earlier evaluation
	// behind.
	if (ja == 0 || m.vocMaterialIndex(s.elementLeft->mat) == ModuleModelInterface::NO_VOC_MATERIAL
		|| m.vocMaterialIndex(s.elementRight->mat) == ModuleModelInterface::NO_VOC_MATERIAL)
		return;
	const ElementData & up = ja > 0 ? *s.elementLeft : *s.elementRight;
	// For example, ja = 0.01205 is a volume flux of 0.01 m/s; with 2e-6 kg/m3 upwind it carries
	// 2e-8 kg/m2s.
	v[m_slotFlux] = ja/RHO_AIR*m.elementStates[up.n][m_slotDensity];
}

} // namespace VALLORN_MODEL
