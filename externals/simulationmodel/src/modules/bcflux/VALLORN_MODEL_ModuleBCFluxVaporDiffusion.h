/*	Vapour exchange between the ambient air and the boundary element
	(identifier "BCFluxVaporDiffusion", vapour diffusion boundary conditions).

	g = beta (p_a - p_v) [kg/m2s], positive into the construction, with the
	ambient vapour pressure p_a (given directly with UseVaporPressure, else
	p_sat(T_a) phi_a), the element's vapour pressure p_v and the exchange
	coefficient beta [s/m] (Exchange: constant; ExchangeVelocity:
	beta_0 + slope v^n). A coating sd value (m) or else a linked foil adds its
	resistance in series. Inward fluxes are faded out with PreventOverfilling
	when the element is at its effective saturation. The stored value is
	positive in the positive coordinate direction.
*/
#ifndef VALLORN_MODEL_ModuleBCFluxVaporDiffusionH
#define VALLORN_MODEL_ModuleBCFluxVaporDiffusionH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Vapour diffusion boundary flux (see file comment). */
class ModuleBCFluxVaporDiffusion : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxVaporDiffusion"; }
	const char * description() const override { return "Boundary Condition: Vapor Diffusion Flux (KOR)"; }
	/*! Checks the references and parameters of every vapour diffusion condition of the side's
		interface. Throws KOR::Exception ("[ModuleBCFluxVaporDiffusion::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxVaporDiffusion (BCFLUX, moisture balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! VaporPressure, LiquidContent (STATE), FluxVaporDiffusion (BCFLUX), RelativeHumidity (STATE). */
	void resolveQuantityIndices() override;
	/*! FluxVaporDiffusion of one boundary side. Allocates nothing (except an overfilling warning). */
	void updateFlux(unsigned int side) override;

private:
	unsigned int	vaporPressureSlot = 0;
	unsigned int	liquidContentSlot = 0;
	unsigned int	relativeHumiditySlot = 0;
	unsigned int	fluxSlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxVaporDiffusionH
