/*
 * Computes the gas-phase pollutant flux of a side from the partial pressure difference. Each side
 * takes one of two routes: a surface transfer coefficient where different materials meet and at
 * least one is air, or the width-weighted mean permeability over the element distance otherwise.
 * resolveQuantityIndices() has to run before updateFlux(), which writes a single slot.
 */
#include "VALLORN_MODEL_ModuleFluxVOCDiffusion.h"

#include <KOR_Exception.h>

#include <MM_Material.h>

#include <POM_PollutantModule.h>

#include <VALLORN_ContactCond.h>

#include "VALLORN_MODEL_ModuleBEPollutant.h"

namespace VALLORN_MODEL {

namespace {
const char * const INVALID_MASS_TRANSFER = "Invalid mass transfer coefficient, must be > 0.";

inline bool isAir(const MM::Material * m) {
	return (m->m_identification.m_flags & MM::MaterialIdentification::AIR) != 0;
}
} // namespace


void ModuleFluxVOCDiffusion::quantityDescriptions(QuantityDescriptionSet & d) const {
	d.insert(QuantityDescription(KOR::Quantity::QT_FLUX, "FluxVOCDiffusion", BEID_VOC_GAS));
}


void ModuleFluxVOCDiffusion::resolveQuantityIndices() {
	m_slotPartialPressure = quantityIndex(KOR::Quantity::QT_STATE, "PartialPressureVOC");
	m_slotPermeability = quantityIndex(KOR::Quantity::QT_STATE, "VOCPermeability");
	m_slotFlux = quantityIndex(KOR::Quantity::QT_FLUX, "FluxVOCDiffusion");
}


void ModuleFluxVOCDiffusion::updateFlux(unsigned int side) {
	ModuleModelInterface & m = *moduleModel();
	const SideData & s = (*m.m_sideTable)[side];
	double & g = m.sideFluxes[side][m_slotFlux];
	g = 0;
	const MM::Material * ml = s.elementLeft->mat;
	const MM::Material * mr = s.elementRight->mat;
	// Precedes the isAir() calls, which dereference the materials without a null check. The flux
	// stays at the 0 set above.
	if (m.vocMaterialIndex(ml) == ModuleModelInterface::NO_VOC_MATERIAL
		|| m.vocMaterialIndex(mr) == ModuleModelInterface::NO_VOC_MATERIAL)
		return;
	ConstValueRow l = m.elementStates[s.elementLeft->n];
	ConstValueRow r = m.elementStates[s.elementRight->n];
	const double dp = l[m_slotPartialPressure] - r[m_slotPartialPressure];
	// Two neighbouring elements of the same air material fail the first test and exchange by
	// diffusion like any other material.
	if (ml != mr && (isAir(ml) || isAir(mr))) {
		double beta = DEFAULT_MASS_TRANSFER;
		const VALLORN::ContactCond * cc = s.assignedContactCond;
		if (cc != nullptr && cc->m_type == VALLORN::ContactCond::C_VOCMassTransfer) {
			const double bc = cc->m_para[VALLORN::ContactCond::P_VOCMassTransferCoefficient].m_value;
			if (bc < 0)
				throw KOR::Exception(INVALID_MASS_TRANSFER, "[ModuleFluxVOCDiffusion::updateFlux]");
			// Converts a coefficient in m/s for a density difference into one in s/m for a
			// pressure difference, using the ideal gas law at the fixed reference temperature.
			// With 0.001 m/s and a gas constant of 80 J/kgK at 296.15 K, beta is 0.001/(80*296.15)
			// = 4.2e-8 s/m.
			beta = bc/(m.m_pollutantModule->vocDataRefs[0]->gasConstant()*ModuleBEPollutant::REFERENCE_TEMPERATURE);
		}
		g = beta*dp;
	}
	else {
		const double P = s.widthFractionLeft*l[m_slotPermeability] + s.widthFractionRight*r[m_slotPermeability];
		g = P*dp/s.distance;
	}
}

} // namespace VALLORN_MODEL
