/*
 * Turns an element's two VOC unknowns, gas phase y[0] and adsorbed y[1], into states and exchange
 * sources. Descriptions and slot lookups share the same kinds and names, and the slots must be
 * resolved before initial conditions or states are written, because they index the model's rows.
 * updateStates() only supplies the fixed temperature; updateVOCStates() does the work and can be
 * called directly with another one.
 */
#include "VALLORN_MODEL_ModuleBEPollutant.h"

#include <MM_Material.h>

#include <POM_PollutantModule.h>

#include <VALLORN_InitialCond.h>

namespace VALLORN_MODEL {

void ModuleBEPollutant::quantityDescriptions(QuantityDescriptionSet & d) const {
	const char * const states[] = {"IntrinsicVOCDensity", "PartialPressureVOC", "VOCMassDensityGas",
		"VOCMassDensityAdsorbed", "VOCPermeability"};
	for (const char * n : states)
		d.insert(QuantityDescription(KOR::Quantity::QT_STATE, n, BEID_NONE));
	d.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "VOCDesorptionRate", BEID_VOC_GAS));
	d.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "VOCAdsorptionRate", BEID_VOC_ADSORBED));
}


void ModuleBEPollutant::resolveQuantityIndices() {
	const int S = KOR::Quantity::QT_STATE;
	m_slotIntrinsicDensity = quantityIndex(S, "IntrinsicVOCDensity");
	m_slotPartialPressure = quantityIndex(S, "PartialPressureVOC");
	m_slotMassDensityGas = quantityIndex(S, "VOCMassDensityGas");
	m_slotMassDensityAdsorbed = quantityIndex(S, "VOCMassDensityAdsorbed");
	m_slotPermeability = quantityIndex(S, "VOCPermeability");
	m_slotDesorptionRate = quantityIndex(KOR::Quantity::QT_SOURCE, "VOCDesorptionRate");
	m_slotAdsorptionRate = quantityIndex(KOR::Quantity::QT_SOURCE, "VOCAdsorptionRate");
}


void ModuleBEPollutant::balanceEquationIds(unsigned int * ids) const {
	ids[0] = BEID_VOC_GAS;
	ids[1] = BEID_VOC_ADSORBED;
}


void ModuleBEPollutant::setInitialConditions(unsigned int element, double * y) {
	ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	// A missing condition is accepted here and handled after the material check, so a material
	// without VOC data gets zeros either way.
	const VALLORN::InitialCond * ic = findInitialCond(elem, VALLORN::InitialCond::C_VOCMass, false);
	const std::uint32_t mi = m.vocMaterialIndex(elem.mat);
	if (mi == ModuleModelInterface::NO_VOC_MATERIAL) {
		y[0] = 0;
		y[1] = 0;
		return;
	}
	// y keeps what the caller put there, so it must hold valid numbers before the call.
	if (ic == nullptr)
		return;
	const double v = ic->m_value.m_value;
	if (m.m_pollutantModule->vocMatTable[mi][0]->isAir) {
		y[0] = v;
		y[1] = 0;
		// updateVOCStates() returns for air before it reaches the sources, so their zeros are set
		// here.
		ValueRow src = m.elementSources[element];
		src[m_slotDesorptionRate] = 0;
		src[m_slotAdsorptionRate] = 0;
	}
	else {
		// the initial VOC of a porous material is all adsorbed
		y[0] = 0;
		y[1] = v;
	}
}


int ModuleBEPollutant::updateStates(unsigned int element, const double * y) {
	return updateVOCStates(element, y[0], y[1], REFERENCE_TEMPERATURE);
}


int ModuleBEPollutant::updateVOCStates(unsigned int element, double rhoGas, double rhoAdsorbed, double T) {
	ModuleModelInterface & m = *moduleModel();
	const ElementData & elem = (*m.m_elementTable)[element];
	const std::uint32_t mi = m.vocMaterialIndex(elem.mat);
	if (mi == ModuleModelInterface::NO_VOC_MATERIAL)
		return 0;
	const POM::PollutantModule & pm = *m.m_pollutantModule;
	const POM::VocData & voc = *pm.vocDataRefs[0];
	const POM::VocMatData & rec = *pm.vocMatTable[mi][0];
	const double R = voc.gasConstant();
	ValueRow st = m.elementStates[element];
	st[m_slotMassDensityGas] = rhoGas;
	if (rec.isAir) {
		st[m_slotMassDensityAdsorbed] = 0;
		st[m_slotIntrinsicDensity] = rhoGas;
		st[m_slotPartialPressure] = R*rhoGas*T;
		// As rho = p/(R*T), the division turns a coefficient for density gradients into one for
		// partial pressure gradients.
		st[m_slotPermeability] = voc.Dair(T)/(R*T);
		return 0;
	}
	// the whole open porosity is taken as gas volume (set-up rejects THETA_POR <= 0)
	const double rhoI = rhoGas/elem.mat->m_paraStorage[MM::Material::MP_THETA_POR].m_value;
	st[m_slotPermeability] = pm.logKVOC(0, mi, T);
	double K = rec.partCoeff;
	// At the reference temperature the ratio is 1 and is skipped. If rhosat(T) is twice the
	// reference value, K halves and rhoEq doubles for the same adsorbed mass.
	if (T != REFERENCE_TEMPERATURE)
		K *= voc.rhosat(REFERENCE_TEMPERATURE)/voc.rhosat(T);
	const double rhoEq = rhoAdsorbed/K;
	st[m_slotMassDensityAdsorbed] = rhoAdsorbed;
	st[m_slotIntrinsicDensity] = rhoI;
	st[m_slotPartialPressure] = rhoI*R*T;
	// Example: rhoI = 4e-6, rhoEq = 2e-6 and V = 0.01 give r = 2e-5; the gas source becomes -2e-5
	// and the adsorbed source +2e-5, so the exchange conserves mass. A negative r releases VOC to
	// the gas.
	const double r = (rhoI - rhoEq)*EXCHANGE_RATE_FACTOR/elem.V;
	ValueRow src = m.elementSources[element];
	src[m_slotDesorptionRate] = -r;
	src[m_slotAdsorptionRate] = r;
	return 0;
}

} // namespace VALLORN_MODEL
