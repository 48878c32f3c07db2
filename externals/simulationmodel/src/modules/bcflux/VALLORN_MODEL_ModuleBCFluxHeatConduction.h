/*	Conductive heat flux across the boundary sides with a heat conduction
	boundary condition (identifier "BCFluxHeatConduction").

	The flux q [W/m2], positive into the construction, follows from the kind of
	the condition in force:
	- SurfaceValue: q = 100000 (T_e - T), a very large coefficient that holds the
	  surface at the prescribed temperature;
	- ImposedFlux: q = the current HeatFlux;
	- Exchange: q = alpha (T_e - T);
	- ExchangeVelocity: q = (alpha_0 + slope v^n) (T_e - T), v the wind velocity.
	HeatingCooling 1 (heating only) keeps q >= 0, 2 (cooling only) q <= 0.

	"FluxHeatConduction" is stored positive in the positive coordinate direction
	(-q at an upper boundary, whose element lies on the side's lower side).
	"FluxHeatConductionGain" and "FluxHeatConductionLoss" split the flux into the
	construction: heat entering the construction is a gain, heat leaving it a
	loss, at lower and upper boundaries alike.

	The pipe collector kind is not available in this build; prepareCalculations()
	refuses it so that a run cannot silently compute without the pipe.
*/
#ifndef VALLORN_MODEL_ModuleBCFluxHeatConductionH
#define VALLORN_MODEL_ModuleBCFluxHeatConductionH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Heat conduction boundary flux (see file comment). */
class ModuleBCFluxHeatConduction : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxHeatConduction"; }
	const char * description() const override { return "Boundary Condition: Heat Conduction Flux (KOR)"; }
	/*! Checks the references and parameters of every heat conduction condition of the side's
		interface. Throws KOR::Exception ("[ModuleBCFluxHeatConduction::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxHeatConduction (heat balance), FluxHeatConductionGain and FluxHeatConductionLoss (summed
		into nothing), all BCFLUX.
	*/
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature (STATE), FluxHeatConduction, FluxHeatConductionGain, FluxHeatConductionLoss (BCFLUX). */
	void resolveQuantityIndices() override;
	/*! The three values of one boundary side. Allocates nothing; writes only the side's values.
		KOR::f_pow throws for a negative wind velocity or an exponent above 50.
	*/
	void updateFlux(unsigned int side) override;

	/*! The flux q [W/m2] into the construction for condition bc at surface element temperature T [K]. */
	static double heatFluxIntoConstruction(const VALLORN::BoundaryCond & bc, double T);

private:
	unsigned int	temperatureSlot = 0;
	unsigned int	fluxSlot = 0;
	unsigned int	gainSlot = 0;
	unsigned int	lossSlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxHeatConductionH
