/*	Prescribed heat source (identifier "SourceEnergy", field condition type
	EnergySource).

	The source density q [W/m3] is the current EnergySource value, or with the
	flag UseSource the current Power [W] spread over the field condition's
	volume. With a SensorOutputReference the source fades out by the sensor
	temperature Ts (the first value of the first output definition whose name
	begins with the reference): a heater (q >= 0) runs at full power up to
	LimitT - LimitDeltaT and is ramped smoothly to 0 at LimitT, a cooler
	(q < 0) likewise between LimitT + LimitDeltaT and LimitT. The sensor value
	is read once per evaluation, on the master thread.

	Every energy-source field condition of an element is checked at set-up,
	also those under a schedule that is not in force then.
*/
#ifndef VALLORN_MODEL_ModuleSourceEnergyH
#define VALLORN_MODEL_ModuleSourceEnergyH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN {
	class FieldCond;
}

namespace VALLORN_MODEL {

/*! Prescribed heat source with optional sensor limit (see file comment). */
class ModuleSourceEnergy : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceEnergy"; }
	const char * description() const override { return "Simple predefined energy source (KOR)"; }
	/*! Checks every energy-source field condition of the element: the Power (UseSource) or
		EnergySource reference and the sensor output (resolved once per field condition).
		Throws KOR::Exception ("[ModuleSourceEnergy::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	/*! ThermalLoad (SOURCE, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! ThermalLoad (SOURCE). */
	void resolveQuantityIndices() override;
	/*! Reads the sensor value of every field condition with a resolved sensor output. */
	void prepareEvaluation() override;
	/*! ThermalLoad of one element; 0 without an energy source in force. */
	void updateSources(unsigned int element) override;

	/*! Source density q [W/m3] of the field condition at the current climate values, before the
		sensor limit.
	*/
	static double sourceDensity(const VALLORN::FieldCond & fc);
	/*! q limited by the sensor temperature Ts [K] with limit L and ramp width D [K] (see file comment). */
	static double sensorLimited(double q, double Ts, double L, double D);
	/*! Number of the first output definition whose name begins with reference, or -1. */
	static int sensorOutputNumber(const std::string & reference);

protected:
	/*! Slot of ThermalLoad. */
	unsigned int	thermalLoadSlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceEnergyH
