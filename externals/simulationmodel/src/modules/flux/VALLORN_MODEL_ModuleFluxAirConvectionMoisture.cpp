/*
 * Derives the vapour flux of a side from its air flux and the upwind element's state row, so the
 * air flux has to be in the side's row before updateFlux() runs.
 */
#include "VALLORN_MODEL_ModuleFluxAirConvectionMoisture.h"

#include <KOR_Physics.h>

namespace VALLORN_MODEL {


void ModuleFluxAirConvectionMoisture::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxVaporConvection", BEID_MOISTURE));
}


void ModuleFluxAirConvectionMoisture::resolveQuantityIndices() {
	const int S = KOR::Quantity::QT_STATE;
	m_slotTemperature = quantityIndex(S, "Temperature");
	m_slotVaporPressure = quantityIndex(S, "VaporPressure");
	m_slotGasPressure = quantityIndex(S, "GasPressure");
	m_slotAirPermeability = quantityIndex(S, "AirPermeability");
	m_slotFluxVaporConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxVaporConvection");
	m_slotFluxAirConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxAirConvection");
}


void ModuleFluxAirConvectionMoisture::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	ValueRow v = m.sideFluxes[side];
	v[m_slotFluxVaporConvection] = 0;
	const double ja = v[m_slotFluxAirConvection];
	ConstValueRow up = m.elementStates[(ja > 0 ? s.elementLeft : s.elementRight)->n];
	// With p_v = 1000 Pa and p_g = 101325 Pa the load is 1000/461.89*287.1/101325, about 0.00613,
	// so an air flux of 0.001 carries about 6.13e-6 kg/m2s. The gas pressure is a divisor and must
	// not be 0.
	v[m_slotFluxVaporConvection] = up[m_slotVaporPressure]/KOR::R_VAPOR*KOR::R_AIR/up[m_slotGasPressure]*ja;
}

} // namespace VALLORN_MODEL
