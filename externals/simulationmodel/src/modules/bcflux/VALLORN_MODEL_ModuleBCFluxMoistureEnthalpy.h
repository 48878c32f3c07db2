/*	Enthalpy carried by the boundary moisture fluxes (identifier
	"BCFluxMoistureEnthalpy").

	Reads the vapour diffusion and liquid water fluxes that the boundary flux
	modules of lower priority stored for the same side in this evaluation and
	books the enthalpy they carry at the upwind temperature: the element's
	temperature for a flux leaving the construction, the condition's ambient
	temperature for a flux entering it.
	- vapour: H_v = (2050 T + 3080000) g_v (specific heat of vapour and heat of
	  evaporation, J/kg, T in K);
	- liquid: H_l = 4180 T g_l.
	Both keep the direction of their flux (W/m2, positive in the positive
	coordinate direction).
*/
#ifndef VALLORN_MODEL_ModuleBCFluxMoistureEnthalpyH
#define VALLORN_MODEL_ModuleBCFluxMoistureEnthalpyH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Moisture enthalpy boundary flux (see file comment). */
class ModuleBCFluxMoistureEnthalpy : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxMoistureEnthalpy"; }
	const char * description() const override { return "Boundary Condition: Enthalpy flux for liquid convection and vapor diffusion (KOR)"; }
	/*! 2.0: after the vapour and liquid boundary fluxes of the side. */
	double evaluationPriority() const override { return 2.0; }
	/*! Requires a Temperature reference of every vapour diffusion (and water contact) condition of
		the side's interface whose flux exists. Throws KOR::Exception
		("[ModuleBCFluxMoistureEnthalpy::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxEnthalpyVaporDiffusion and FluxEnthalpyLiquidConvection (BCFLUX, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature (heat balance only), the optional FluxLiquidConvection and FluxVaporDiffusion and
		the two enthalpy fluxes. Throws KOR::Exception ("[ModuleBCFluxMoistureEnthalpy::resolveQuantityIndices]")
		when neither moisture flux exists.
	*/
	void resolveQuantityIndices() override;
	/*! The two enthalpy fluxes of one boundary side. Allocates nothing. */
	void updateFlux(unsigned int side) override;

	/*! Slot value meaning "not resolved". */
	static const unsigned int NO_SLOT = 0xFFFFFFFFu;

private:
	unsigned int	temperatureSlot = NO_SLOT;
	unsigned int	liquidFluxSlot = NO_SLOT;
	unsigned int	vaporFluxSlot = NO_SLOT;
	unsigned int	liquidEnthalpySlot = NO_SLOT;
	unsigned int	vaporEnthalpySlot = NO_SLOT;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxMoistureEnthalpyH
