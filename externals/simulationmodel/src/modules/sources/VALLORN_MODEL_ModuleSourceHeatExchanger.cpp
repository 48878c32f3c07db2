/*
 * Couples the elements of a heat exchanger field condition to one fluid temperature.
 * updateSources() averages the temperatures of the whole field condition, not just of the element
 * it is called for, so the states of all those elements must be up to date before the first call.
 * The slots come from resolveQuantityIndices(), which has to run earlier.
 */
#include "VALLORN_MODEL_ModuleSourceHeatExchanger.h"

#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_SourceRoutines.h"

namespace VALLORN_MODEL {

namespace {
typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CC;
} // namespace


void ModuleSourceHeatExchanger::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceHeatExchanger::prepareCalculations]";
	forEachFieldCondOfType((*moduleModel()->m_elementTable)[element], FC::C_HeatExchanger, [FUNC_ID](const FC & fc) {
		requireFieldCondClimateReference(FUNC_ID, fc, CC::C_Temperature);
	});
}


void ModuleSourceHeatExchanger::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "ThermalLoadHeatExchanger", BEID_HEAT));
}


void ModuleSourceHeatExchanger::resolveQuantityIndices() {
	temperatureSlot = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
	loadSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "ThermalLoadHeatExchanger");
}


void ModuleSourceHeatExchanger::updateSources(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	double & load = m.elementSources[element][loadSlot];
	load = 0;
	const FC * fc = activeFieldCond((*m.m_elementTable)[element], FC::C_HeatExchanger);
	// The volume is the divisor of the load below, so a field condition without volume gives no
	// load.
	if (fc == nullptr || fc->volume <= 0)
		return;
	double VT = 0, V = 0;
	// Weighting by volume lets large elements count more: 1 m3 at 10 degrees and 3 m3 at 20
	// degrees give 70 / 4 = 17.5, not 15.
	for (unsigned int n : fc->elementIndexes) {
		const double Vn = (*m.m_elementTable)[n].V;
		VT += Vn * m.elementStates[n][temperatureSlot];
		V += Vn;
	}
	// Without any element volume to weight by, the element's own temperature stands in for the
	// mean.
	const double Tm = V > 0 ? VT / V : m.elementStates[element][temperatureSlot];
	load = (currentClimateValue(*fc, CC::C_Temperature) - Tm) * fc->m_para[FC::P_HeatTransferCoefficient].m_value / fc->volume;
}

} // namespace VALLORN_MODEL
