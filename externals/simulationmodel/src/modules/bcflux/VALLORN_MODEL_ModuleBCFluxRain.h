/*	Liquid water taken up from wind-driven rain (identifier "BCFluxRain";
	rain conditions, kinds ImposedFlux, StandardRainModel, ASHRAE160RainModel).

	The rain load normal to the surface g comes from rainLoadNormal(). Below
	the condition's MinRainTemperature (or at it) the precipitation falls as
	snow and nothing is taken up. The surface takes up at most the uptake limit
	a of the boundary element's material:
	- water-tight material: a = 0;
	- Kirchhoff form (UseKirchhoffPotential, surface not reduced):
	  a = max(0, 2 (Phi(theta_eff) - Phi(theta_l)) / d);
	- conductivity form: a = min(max(0, -2 K pl / d), theta_eff rho_w V / A)
	  with K = Kl(theta_eff), divided by SurfaceLiquidFraction when that is
	  above 1 (the reduced surface); the water on the surface is at pressure 0
	  half the element width d away from the element centre; the cap is the
	  water that fills the element's effective pore space within one second.
	With PreventOverfilling the limit fades to 0 over the last 2e-4 m3/m3 below
	theta_eff. The absorbed rain min(a, g) is stored as FluxRain (moisture
	balance), g as FluxRainNormal (output only); the rest runs off. Both are
	positive in the positive coordinate direction.
*/
#ifndef VALLORN_MODEL_ModuleBCFluxRainH
#define VALLORN_MODEL_ModuleBCFluxRainH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Rain boundary flux (see file comment). */
class ModuleBCFluxRain : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxRain"; }
	const char * description() const override { return "Boundary Condition: Rain Flux (KOR)"; }
	/*! Checks the references and interface parameters of every rain condition of the side's
		interface and that the material of the side's element has its Kl(Theta_l) function where the
		conductivity form can be used. Throws KOR::Exception ("[ModuleBCFluxRain::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxRain (BCFLUX, moisture balance) and FluxRainNormal (BCFLUX, output only). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! LiquidContent, LiquidPressure (STATE), FluxRain, FluxRainNormal (BCFLUX). */
	void resolveQuantityIndices() override;
	/*! FluxRain and FluxRainNormal of one boundary side. Allocates nothing (except an overfilling
		warning at console verbosity 4 and above).
	*/
	void updateFlux(unsigned int side) override;

	/*! Slot value meaning "not resolved". */
	static const unsigned int NO_SLOT = 0xFFFFFFFFu;

private:
	unsigned int	liquidContentSlot = NO_SLOT;
	unsigned int	liquidPressureSlot = NO_SLOT;
	unsigned int	rainFluxSlot = NO_SLOT;
	unsigned int	normalRainSlot = NO_SLOT;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxRainH
