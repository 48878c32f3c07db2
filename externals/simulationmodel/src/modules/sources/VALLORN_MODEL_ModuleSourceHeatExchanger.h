/*	Heat exchange with a fluid spread over a field condition's volume
	(identifier "SourceHeatExchanger", field condition type HeatExchanger).

	Every element of the field condition receives the same source density
	q = (T_f - T_m) H / V [W/m3]: T_f the current fluid Temperature, T_m the
	volume-weighted mean temperature of the field condition's elements, H the
	HeatTransferCoefficient [W/K] and V the field condition's volume, so that
	the whole field condition exchanges H (T_f - T_m).

	The module provides its own quantity ThermalLoadHeatExchanger, so that it
	and the energy source, which provides ThermalLoad, can serve one project
	side by side; the heat balance sums both.
*/
#ifndef VALLORN_MODEL_ModuleSourceHeatExchangerH
#define VALLORN_MODEL_ModuleSourceHeatExchangerH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Heat exchanger source (see file comment). */
class ModuleSourceHeatExchanger : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceHeatExchanger"; }
	const char * description() const override { return "Simple predefined energy source (KOR)"; }
	/*! Checks the Temperature reference of every heat-exchanger field condition of the element.
		Throws KOR::Exception ("[ModuleSourceHeatExchanger::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	/*! ThermalLoadHeatExchanger (SOURCE, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature (STATE), ThermalLoadHeatExchanger (SOURCE). */
	void resolveQuantityIndices() override;
	/*! ThermalLoadHeatExchanger of one element; 0 without a heat exchanger in force. */
	void updateSources(unsigned int element) override;

private:
	unsigned int	temperatureSlot = 0;
	unsigned int	loadSlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceHeatExchangerH
