/*
 * Converts the convected vapour flux in a side's row into a heat flux; an earlier evaluation of
 * that vapour flux is needed, or the enthalpy would belong to an old value.
 */
#include "VALLORN_MODEL_ModuleFluxAirConvectionMoistureEnthalpy.h"

namespace VALLORN_MODEL {

void ModuleFluxAirConvectionMoistureEnthalpy::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxEnthalpyVaporConvection", BEID_HEAT));
}


void ModuleFluxAirConvectionMoistureEnthalpy::resolveQuantityIndices() {
	m_slotTemperature = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	m_slotFluxVaporConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxVaporConvection");
	m_slotFluxEnthalpyVaporConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxEnthalpyVaporConvection");
}


void ModuleFluxAirConvectionMoistureEnthalpy::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	ValueRow v = m.sideFluxes[side];
	v[m_slotFluxEnthalpyVaporConvection] = 0;
	const double jc = v[m_slotFluxVaporConvection];
	const double T = m.elementStates[(jc > 0 ? s.elementLeft : s.elementRight)->n][m_slotTemperature];
	// The sign of jc carries over to the heat flux. At T = 293.15 K the bracket is 600957.5 +
	// 3080000 = 3680957.5 J/kg, so jc = 1e-6 gives about 3.68 W/m2.
	v[m_slotFluxEnthalpyVaporConvection] = (2050.0*T + 3080000.0)*jc;
}

} // namespace VALLORN_MODEL
