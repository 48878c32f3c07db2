/*
 * Turns the air mass flux stored for a side into a heat flux, addressing the rows through slots
 * that resolveQuantityIndices() must have set first.
 */
#include "VALLORN_MODEL_ModuleFluxAirConvectionEnthalpy.h"

namespace VALLORN_MODEL {

void ModuleFluxAirConvectionEnthalpy::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxEnthalpyAirConvection", BEID_HEAT));
}


void ModuleFluxAirConvectionEnthalpy::resolveQuantityIndices() {
	m_slotTemperature = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	m_slotFluxAirConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxAirConvection");
	m_slotFluxEnthalpyAirConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxEnthalpyAirConvection");
}


void ModuleFluxAirConvectionEnthalpy::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	ValueRow v = m.sideFluxes[side];
	v[m_slotFluxEnthalpyAirConvection] = 0;
	const double ja = v[m_slotFluxAirConvection];
	// A flux of 0 picks the right element, which is harmless because the product is 0. With ja =
	// 0.001 and 293.15 K in the left element, the result is 1006*293.15*0.001, about 294.9 W/m2.
	const double T = m.elementStates[(ja > 0 ? s.elementLeft : s.elementRight)->n][m_slotTemperature];
	v[m_slotFluxEnthalpyAirConvection] = 1006.0*T*ja;
}

} // namespace VALLORN_MODEL
