/*
 * Passes a prescribed VOC production rate on to the gas-phase VOC balance. prepareCalculations()
 * makes sure at set-up that the climate reference exists, so that updateSources() can read it
 * without a check of its own, using the slot stored by resolveQuantityIndices().
 */
#include "VALLORN_MODEL_ModuleSourceVOC.h"

#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_SourceRoutines.h"

namespace VALLORN_MODEL {

namespace {
typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CC;
} // namespace


void ModuleSourceVOC::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceVOC::prepareCalculations]";
	forEachFieldCondOfType((*moduleModel()->m_elementTable)[element], FC::C_VOCSource, [=](const FC & fc) {
		requireFieldCondClimateReference(FUNC_ID, fc, CC::C_VOCSource);
	});
}


void ModuleSourceVOC::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "VOCSource", BEID_VOC_GAS));
}


void ModuleSourceVOC::resolveQuantityIndices() {
	m_slotSource = quantityIndex(KOR::Quantity::QT_SOURCE, "VOCSource");
}


void ModuleSourceVOC::updateSources(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	const FC * fc = activeFieldCond((*m.m_elementTable)[element], FC::C_VOCSource);
	// Written on every call, also as 0, so that a field condition going out of force leaves no old
	// rate behind.
	m.elementSources[element][m_slotSource] = fc != nullptr ? currentClimateValue(*fc, CC::C_VOCSource) : 0.0;
}

} // namespace VALLORN_MODEL
