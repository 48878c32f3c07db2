/*
 * Supplies the heat source of elements with an energy-source field condition, optionally throttled
 * by a temperature sensor. Set-up stores the sensor's output number in the field condition,
 * prepareEvaluation() copies the sensor reading there, and updateSources() only reads it, so the
 * reading must be refreshed before the elements are evaluated.
 */
#include "VALLORN_MODEL_ModuleSourceEnergy.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Math.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>
#include <VALLORN_OutputFile.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_SourceRoutines.h"

namespace VALLORN_MODEL {

namespace {
const char * const SENSOR_NOT_TEMPERATURE = "Output file definition with name '%1' (reference from energy source) "
											"must be a 'Temperature'.";
const char * const SENSOR_MISSING = "Missing output file definition with name '%1'";

typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CC;
} // namespace


// Matches by prefix in table order: "T_Room" also finds "T_RoomSurface" if that comes first. An
// empty reference would match the first definition, so callers in this module skip empty ones.
int ModuleSourceEnergy::sensorOutputNumber(const std::string & reference) {
	const std::vector<VALLORN::OutputFile> * defs = moduleModel()->m_outputDefinitionTable;
	if (defs == nullptr)
		return -1;
	for (std::size_t i = 0; i < defs->size(); ++i) {
		const std::string & name = (*defs)[i].m_name;
		if (name.size() >= reference.size() && name.compare(0, reference.size(), reference) == 0)
			return static_cast<int>(i);
	}
	return -1;
}


void ModuleSourceEnergy::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceEnergy::prepareCalculations]";
	const ElementData & e = (*moduleModel()->m_elementTable)[element];
	forEachFieldCondOfType(e, FC::C_EnergySource, [FUNC_ID](FC & fc) {
		requireFieldCondClimateReference(FUNC_ID, fc, fc.isFlagOn(FC::F_UseSource) ? CC::C_Power : CC::C_EnergySource);
		// An index other than -1 means the sensor was resolved on an earlier visit, so the search
		// and the quantity check are not repeated.
		if (fc.m_sensorOutputReference.empty() || fc.sensorOutputIndex != -1)
			return;
		const int n = sensorOutputNumber(fc.m_sensorOutputReference);
		if (n < 0)
			throw KOR::Exception(KOR::FormatText(SENSOR_MISSING).arg(fc.m_sensorOutputReference), FUNC_ID);
		if ((*moduleModel()->m_outputDefinitionTable)[static_cast<std::size_t>(n)].m_quantity != "Temperature")
			throw KOR::Exception(KOR::FormatText(SENSOR_NOT_TEMPERATURE).arg(fc.m_sensorOutputReference), FUNC_ID);
		fc.sensorOutputIndex = n;
	});
}


void ModuleSourceEnergy::quantityDescriptions(QuantityDescriptionSet & descriptions) const {
	descriptions.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "ThermalLoad", BEID_HEAT));
}


void ModuleSourceEnergy::resolveQuantityIndices() {
	thermalLoadSlot = quantityIndex(KOR::Quantity::QT_SOURCE, "ThermalLoad");
}


void ModuleSourceEnergy::prepareEvaluation() {
	ModuleModelInterface & m = *moduleModel();
	if (m.m_fieldConditionTable == nullptr)
		return;
	for (FC & fc : *m.m_fieldConditionTable) {
		if (fc.m_sensorOutputReference.empty() || fc.sensorOutputIndex < 0)
			continue;
		double v;
		// If no value is available, the field condition keeps its previous sensor reading.
		if (m.currentOutputValue(static_cast<unsigned int>(fc.sensorOutputIndex), v))
			fc.sensorValue = v;
	}
}


// With UseSource, 500 W over 2 m3 give 250 W/m3; a volume of zero gives no source.
double ModuleSourceEnergy::sourceDensity(const FC & fc) {
	if (fc.isFlagOn(FC::F_UseSource))
		return fc.volume > 0 ? currentClimateValue(fc, CC::C_Power) / fc.volume : 0.0;
	return currentClimateValue(fc, CC::C_EnergySource);
}


// Example for a heater with L = 293.15 and D = 2: full power up to 291.15 K, and at 292.15 K the
// smooth step receives 1 - 1 / 2 = 0.5. A cooler mirrors this above L, with 0.5 at 294.15 K. With
// D = 0 the two early returns cover both sides of L, so the division by D is not reached.
double ModuleSourceEnergy::sensorLimited(double q, double Ts, double L, double D) {
	if (q < 0) {
		if (Ts >= L + D)
			return q;
		if (Ts < L)
			return 0;
		return q * KOR::smoothStep01(1 - (L + D - Ts) / D);
	}
	if (Ts <= L - D)
		return q;
	if (Ts > L)
		return 0;
	return q * KOR::smoothStep01(1 - (Ts - (L - D)) / D);
}


void ModuleSourceEnergy::updateSources(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	double & load = m.elementSources[element][thermalLoadSlot];
	// Set first so that an element without an active source does not keep an old load.
	load = 0;
	const FC * fc = activeFieldCond((*m.m_elementTable)[element], FC::C_EnergySource);
	if (fc == nullptr)
		return;
	double q = sourceDensity(*fc);
	if (!fc->m_sensorOutputReference.empty())
		q = sensorLimited(q, fc->sensorValue, fc->m_para[FC::P_LimitT].m_value, fc->m_para[FC::P_LimitDeltaT].m_value);
	load = q;
}

} // namespace VALLORN_MODEL
