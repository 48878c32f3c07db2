/*	Two-point controlled heating (identifier "SourceControlledHeating", used in
	place of "SourceEnergy" when the project's Init section names it).

	Every element with an energy-source field condition in force receives the
	current heating power, 0 or 240000 W/m3; the field condition's own
	parameters and references are not used. The power is switched after
	completed steps by the sensor temperature, the first value of the first
	output definition whose name begins with "T_SensorSurface": on below
	275.15 K, off above 276.15 K, unchanged in between, and at most once every
	30 s. It therefore stays constant during every step. Without a sensor (no
	element with an energy source) the power stays as it is. The time of the last
	switch and the power are part of the model's state in the restart file, so that
	a continued run switches as the uninterrupted one.
*/
#ifndef VALLORN_MODEL_ModuleSourceControlledHeatingH
#define VALLORN_MODEL_ModuleSourceControlledHeatingH

#include "VALLORN_MODEL_ModuleSourceEnergy.h"

namespace VALLORN_MODEL {

/*! Two-point controlled heating (see file comment). */
class ModuleSourceControlledHeating : public ModuleSourceEnergy {
public:
	const char * identifier() const override { return "SourceControlledHeating"; }
	const char * description() const override { return "An energy source that depends on a temperature sensor (KOR)"; }
	/*! Finds the sensor output for an element with an energy-source field condition (in force or
		under a schedule).
		Throws KOR::Exception ("[ModuleSourceControlledHeating::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	/*! Nothing: the controller reads its sensor only after completed steps. */
	void prepareEvaluation() override {}
	/*! True when more than 30 s have passed since the last switch. */
	bool needsPostStepUpdate(double t) override;
	/*! Switches the power by the sensor temperature (see file comment). */
	void postStepUpdate(double t) override;
	/*! ThermalLoad of one element: the heating power with an energy source in force, else 0. */
	void updateSources(unsigned int element) override;

	/*! Current heating power, W/m3. */
	double heatingPower() const { return m_power; }

	/*! The controller's state: time of the last switch and power. */
	std::size_t stateWordCount() const override { return STATE_WORDS; }
	/*! Writes the time of the last switch [s] and the power [W/m3]. */
	void writeState(double * words) const override;
	/*! Reads what writeState() wrote. */
	void readState(const double * words) override;

private:
	/*! Words of the controller state in the restart file. */
	static const std::size_t STATE_WORDS = 2;
	/*! Number of the sensor output; -1 = none. */
	int		m_sensorOutput = -1;
	/*! Model time of the last switch, s. */
	double	m_lastSwitch = -1000.0;
	/*! Current heating power, W/m3. */
	double	m_power = 0.0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceControlledHeatingH
