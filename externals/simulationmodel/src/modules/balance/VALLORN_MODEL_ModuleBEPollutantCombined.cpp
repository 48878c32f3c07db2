/*
 * Joins the VOC balance with the heat part, the air part or both by calling the parts in a fixed
 * order on the same element rows. Where heat takes part, its energy density occupies y[0] and the
 * VOC unknowns move up to y[1] and y[2]; the heat states must come first, since the VOC states
 * read the temperature they leave in the row. The air part adds no unknown, but its permeability
 * slot is filled here from the material.
 */
#include "VALLORN_MODEL_ModuleBEPollutantCombined.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include <MM_Material.h>

namespace VALLORN_MODEL {

namespace {
/*! Dry air permeability of the element's material, 0 for AIR_TIGHT. */
double dryAirPermeability(unsigned int element) {
	const MM::Material & mat = *(*moduleModel()->m_elementTable)[element].mat;
	// The flag is tested first, so Kg() is not evaluated for air-tight material.
	if ((mat.m_identification.m_flags & MM::MaterialIdentification::AIR_TIGHT) != 0)
		return 0;
	return mat.m_airTransport[0].Kg(0);
}

/*! The element's Temperature state (slot of the heat part). */
inline double temperatureOf(unsigned int element, unsigned int slot) {
	return moduleModel()->elementStates[element][slot];
}
} // namespace


// *** ModuleBEHeatPollutant ***

void ModuleBEHeatPollutant::quantityDescriptions(QuantityDescriptionSet & d) const {
	ModuleBEHeat::quantityDescriptions(d);
	ModuleBEPollutant::quantityDescriptions(d);
}


void ModuleBEHeatPollutant::resolveQuantityIndices() {
	ModuleBEHeat::resolveQuantityIndices();
	ModuleBEPollutant::resolveQuantityIndices();
}


void ModuleBEHeatPollutant::balanceEquationIds(unsigned int * ids) const {
	ids[0] = BEID_HEAT;
	ids[1] = BEID_VOC_GAS;
	ids[2] = BEID_VOC_ADSORBED;
}


void ModuleBEHeatPollutant::setInitialConditions(unsigned int element, double * y) {
	// The wrapper receives the element and the method name so that errors thrown inside the lambda
	// can name both.
	initialConditionsNamingElement(element, "[ModuleBEHeatPollutant::setInitialConditions]", [&]() {
		ModuleBEPollutant::setInitialConditions(element, y);
		// The VOC part writes y[0] and y[1]. They move up from the top, since copying y[0] first
		// would overwrite the adsorbed density: (0, 5e-6) becomes y[1] = 0, y[2] = 5e-6, and the
		// heat part then sets y[0].
		y[2] = y[1];
		y[1] = y[0];
		ModuleBEHeat::setInitialConditions(element, y);
	});
}


int ModuleBEHeatPollutant::updateStates(unsigned int element, const double * y) {
	const int res = ModuleBEHeat::updateStates(element, y);
	// On a rejected heat state the VOC rows keep their previous values.
	if (res != 0)
		return res;
	return updateVOCStates(element, y[1], y[2], temperatureOf(element, ModuleBEHeat::m_slotTemperature));
}


// *** ModuleBEAirPollutant ***

void ModuleBEAirPollutant::quantityDescriptions(QuantityDescriptionSet & d) const {
	ModuleBEPollutant::quantityDescriptions(d);
	ModuleBEAir::quantityDescriptions(d);
	// resolveQuantityIndices() looks this state up, and the VOC part does not describe it.
	d.insert(QuantityDescription(KOR::Quantity::QT_STATE, "Temperature", BEID_NONE));
}


void ModuleBEAirPollutant::resolveQuantityIndices() {
	ModuleBEPollutant::resolveQuantityIndices();
	ModuleBEAir::resolveQuantityIndices();
	m_slotTemperature = quantityIndex(KOR::Quantity::QT_STATE, "Temperature");
}


void ModuleBEAirPollutant::setInitialConditions(unsigned int element, double * y) {
	initialConditionsNamingElement(element, "[ModuleBEAirPollutant::setInitialConditions]", [&]() {
		ModuleBEPollutant::setInitialConditions(element, y);
		ModuleBEAir::setInitialConditions(element, y);
	});
	ModuleModelInterface & m = *moduleModel();
	m.elementStates[element][m_slotAirPermeability] = dryAirPermeability(element);
	// updateStates() does not write this slot again. The VOC states do not read it either; they
	// use REFERENCE_TEMPERATURE.
	m.elementStates[element][m_slotTemperature] = m.m_settings.isothermalTRef;
}


int ModuleBEAirPollutant::updateStates(unsigned int element, const double * y) {
	moduleModel()->elementStates[element][m_slotAirPermeability] = dryAirPermeability(element);
	return ModuleBEPollutant::updateStates(element, y);
}


// *** ModuleBEHeatAirPollutant ***

void ModuleBEHeatAirPollutant::quantityDescriptions(QuantityDescriptionSet & d) const {
	ModuleBEHeat::quantityDescriptions(d);
	ModuleBEPollutant::quantityDescriptions(d);
	ModuleBEAir::quantityDescriptions(d);
}


void ModuleBEHeatAirPollutant::resolveQuantityIndices() {
	ModuleBEHeat::resolveQuantityIndices();
	ModuleBEPollutant::resolveQuantityIndices();
	ModuleBEAir::resolveQuantityIndices();
}


// Same layout as ModuleBEHeatPollutant; the air pressure field has no balance equation id here.
void ModuleBEHeatAirPollutant::balanceEquationIds(unsigned int * ids) const {
	ids[0] = BEID_HEAT;
	ids[1] = BEID_VOC_GAS;
	ids[2] = BEID_VOC_ADSORBED;
}


void ModuleBEHeatAirPollutant::setInitialConditions(unsigned int element, double * y) {
	initialConditionsNamingElement(element, "[ModuleBEHeatAirPollutant::setInitialConditions]", [&]() {
		ModuleBEPollutant::setInitialConditions(element, y);
		// Same upward shift as in ModuleBEHeatPollutant, to be finished before the heat part
		// writes y[0].
		y[2] = y[1];
		y[1] = y[0];
		ModuleBEHeat::setInitialConditions(element, y);
		ModuleBEAir::setInitialConditions(element, y);
	});
	moduleModel()->elementStates[element][m_slotAirPermeability] = dryAirPermeability(element);
}


int ModuleBEHeatAirPollutant::updateStates(unsigned int element, const double * y) {
	const int res = ModuleBEHeat::updateStates(element, y);
	if (res != 0)
		return res;
	// The result can be dropped because updateVOCStates() returns 0 on every path; errors leave it
	// as exceptions.
	updateVOCStates(element, y[1], y[2], temperatureOf(element, ModuleBEHeat::m_slotTemperature));
	moduleModel()->elementStates[element][m_slotAirPermeability] = dryAirPermeability(element);
	return 0;
}

} // namespace VALLORN_MODEL
