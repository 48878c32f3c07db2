/*
 * Turns the moisture fluxes of a side into enthalpy fluxes for the heat balance.
 * resolveQuantityIndices() looks up the slots first; updateFlux() then handles one side through
 * the side table, while updatePlainFluxes() runs the same formula over flat arrays. Both read the
 * liquid and vapour flux from the row they write to, so those two values have to be in place
 * before either method runs.
 */
#include "VALLORN_MODEL_ModuleFluxMoistureEnthalpy.h"

namespace VALLORN_MODEL {

void ModuleFluxMoistureEnthalpy::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxEnthalpyLiquidConvection", BEID_HEAT));
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxEnthalpyVaporDiffusion", BEID_HEAT));
}


void ModuleFluxMoistureEnthalpy::resolveQuantityIndices() {
	m_slotTemperature = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	m_slotFluxVaporDiffusion = quantityIndex(KOR::Quantity::QT_FLUX, "FluxVaporDiffusion");
	m_slotFluxLiquidConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxLiquidConvection");
	m_slotFluxEnthalpyLiquidConvection = quantityIndex(KOR::Quantity::QT_FLUX, "FluxEnthalpyLiquidConvection");
	m_slotFluxEnthalpyVaporDiffusion = quantityIndex(KOR::Quantity::QT_FLUX, "FluxEnthalpyVaporDiffusion");
}


// The carrying flux keeps its sign, so the enthalpy runs the same way as the mass. With jl = 1e-6
// kg/m2s and a left element at 293.15 K the liquid part is 4180*293.15*1e-6 = 1.225 W/m2; the
// right element's temperature has no influence.
void ModuleFluxMoistureEnthalpy::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	ValueRow v = m.sideFluxes[side];
	v[m_slotFluxEnthalpyLiquidConvection] = 0;
	v[m_slotFluxEnthalpyVaporDiffusion] = 0;
	const double jl = v[m_slotFluxLiquidConvection];
	const double jv = v[m_slotFluxVaporDiffusion];
	const double Tl = m.elementStates[jl > 0 ? s.elementLeftNumber : s.elementRightNumber][m_slotTemperature];
	// Liquid and vapour choose their source element separately, since they may run in opposite
	// directions through one side. A flux of exactly 0 picks the right element, which does not
	// matter because the product is 0.
	const double Tv = m.elementStates[jv > 0 ? s.elementLeftNumber : s.elementRightNumber][m_slotTemperature];
	v[m_slotFluxEnthalpyLiquidConvection] = 4180.0*Tl*jl;
	v[m_slotFluxEnthalpyVaporDiffusion] = (2050.0*Tv + 3080000.0)*jv;
}


void ModuleFluxMoistureEnthalpy::updatePlainFluxes(const PlainSide * sides, unsigned int count) {
	ModuleModelInterface & m = *moduleModel();
	const double * const states = m.elementStates.values();
	double * const fluxes = m.sideFluxes.values();
	for (unsigned int i = 0; i < count; ++i) {
		// the formula of updateFlux(): the moisture fluxes of this side are computed already
		const PlainSide & s = sides[i];
		// s.fluxes, s.leftStates and s.rightStates are offsets of whole rows in the flat arrays;
		// the slot is added to reach one quantity.
		double * const v = fluxes + s.fluxes;
		const double jl = v[m_slotFluxLiquidConvection];
		const double jv = v[m_slotFluxVaporDiffusion];
		const double Tl = states[(jl > 0 ? s.leftStates : s.rightStates) + m_slotTemperature];
		const double Tv = states[(jv > 0 ? s.leftStates : s.rightStates) + m_slotTemperature];
		v[m_slotFluxEnthalpyLiquidConvection] = 4180.0*Tl*jl;
		v[m_slotFluxEnthalpyVaporDiffusion] = (2050.0*Tv + 3080000.0)*jv;
	}
}

} // namespace VALLORN_MODEL
