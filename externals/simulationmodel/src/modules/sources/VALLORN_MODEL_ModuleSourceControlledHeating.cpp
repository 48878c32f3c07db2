#include "VALLORN_MODEL_ModuleSourceControlledHeating.h"

#include <KOR_Exception.h>

#include <VALLORN_FieldCond.h>
#include <VALLORN_OutputFile.h>

#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_SourceRoutines.h"

namespace VALLORN_MODEL {

namespace {
const char * const SENSOR_NOT_TEMPERATURE = "Output file definition with name 'T_Sensor' must be a Temperature.";
const char * const SENSOR_MISSING = "Missing output file definition with name 'T_Sensor'";
const char * const SENSOR_PREFIX = "T_SensorSurface";

/*! Shortest time between two switches, s. */
const double MIN_SWITCH_INTERVAL = 30;
/*! Switching temperatures, K, and the power when on, W/m3. */
const double T_ON = 275.15;
const double T_OFF = 276.15;
const double POWER_ON = 240000;

typedef VALLORN::FieldCond FC;
} // namespace


void ModuleSourceControlledHeating::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceControlledHeating::prepareCalculations]";
	// every energy source counts, also one under a schedule not in force now: without the sensor
	// the heating would never switch on once that source comes into force
	bool hasSource = false;
	forEachFieldCondOfType((*moduleModel()->m_elementTable)[element], FC::C_EnergySource,
						   [&hasSource](const FC &) { hasSource = true; });
	if (!hasSource)
		return;
	m_sensorOutput = sensorOutputNumber(SENSOR_PREFIX);
	if (m_sensorOutput < 0)
		throw KOR::Exception(SENSOR_MISSING, FUNC_ID);
	if ((*moduleModel()->m_outputDefinitionTable)[static_cast<std::size_t>(m_sensorOutput)].m_quantity != "Temperature")
		throw KOR::Exception(SENSOR_NOT_TEMPERATURE, FUNC_ID);
}


bool ModuleSourceControlledHeating::needsPostStepUpdate(double t) {
	return t - m_lastSwitch > MIN_SWITCH_INTERVAL;
}


void ModuleSourceControlledHeating::postStepUpdate(double t) {
	if (t - m_lastSwitch < MIN_SWITCH_INTERVAL || m_sensorOutput < 0)
		return;
	double Ts;
	if (!moduleModel()->currentOutputValue(static_cast<unsigned int>(m_sensorOutput), Ts))
		return;
	if (Ts < T_ON) {
		if (m_power == 0)
			m_lastSwitch = t;
		m_power = POWER_ON;
	}
	else if (Ts > T_OFF) {
		if (m_power != 0)
			m_lastSwitch = t;
		m_power = 0;
	}
}


void ModuleSourceControlledHeating::writeState(double * words) const {
	words[0] = m_lastSwitch;
	words[1] = m_power;
}


void ModuleSourceControlledHeating::readState(const double * words) {
	m_lastSwitch = words[0];
	// the power is one of the two settings; anything else in a file is not a state of this controller
	m_power = words[1] == POWER_ON ? POWER_ON : 0.0;
}


void ModuleSourceControlledHeating::updateSources(unsigned int element) {
	ModuleModelInterface & m = *moduleModel();
	m.elementSources[element][thermalLoadSlot] =
		activeFieldCond((*m.m_elementTable)[element], FC::C_EnergySource) != nullptr ? m_power : 0.0;
}

} // namespace VALLORN_MODEL
