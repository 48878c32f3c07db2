/*	Heat carried by the rain (identifier "BCFluxRainEnthalpy").

	Reads the absorbed rain a (FluxRain) and the rain load normal to the surface
	g (FluxRainNormal) that "BCFluxRain" stored for the same side in this
	evaluation. The rain arrives at the rain temperature Tr, estimated from the
	air temperature T and relative humidity phi of the condition:
	  T < 273.15 K:  Tr = phi^(1/12.3) (T - 124.55) + 124.55,
	  otherwise:     Tr = phi^(1/8.02) (T - 163.35) + 163.35.
	- FluxEnthalpyRain = a c_w Tr, the enthalpy of the absorbed water (c_w 4180
	  J/kgK, referred to 0 K);
	- FluxRainRunoffCooling = (Tr - To) m c_w, the heat the run-off m = g - a
	  exchanges with the surface at Ts (film coefficient 200 W/m2K): the water
	  leaves at To = e (Tr - Ts) + Ts with e = exp(-200 / (m c_w)).
	Both are positive in the positive coordinate direction (heat balance).
*/
#ifndef VALLORN_MODEL_ModuleBCFluxRainEnthalpyH
#define VALLORN_MODEL_ModuleBCFluxRainEnthalpyH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Rain enthalpy boundary flux (see file comment). */
class ModuleBCFluxRainEnthalpy : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxRainEnthalpy"; }
	const char * description() const override { return "Boundary Condition: Rain Flux (KOR)"; }
	/*! 2.0: after "BCFluxRain" on the same side. */
	double evaluationPriority() const override { return 2.0; }
	/*! Requires the Temperature and RelativeHumidity references of every rain condition of the side's
		interface. Throws KOR::Exception ("[ModuleBCFluxRainEnthalpy::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxEnthalpyRain and FluxRainRunoffCooling (BCFLUX, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature (STATE), FluxRain, FluxRainNormal, FluxEnthalpyRain, FluxRainRunoffCooling (BCFLUX). */
	void resolveQuantityIndices() override;
	/*! The two heat fluxes of one boundary side. Allocates nothing. KOR::f_pow throws for a negative
		relative humidity.
	*/
	void updateFlux(unsigned int side) override;

	/*! Slot value meaning "not resolved". */
	static const unsigned int NO_SLOT = 0xFFFFFFFFu;

private:
	unsigned int	temperatureSlot = NO_SLOT;
	unsigned int	rainFluxSlot = NO_SLOT;
	unsigned int	normalRainSlot = NO_SLOT;
	unsigned int	rainEnthalpySlot = NO_SLOT;
	unsigned int	runoffCoolingSlot = NO_SLOT;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxRainEnthalpyH
