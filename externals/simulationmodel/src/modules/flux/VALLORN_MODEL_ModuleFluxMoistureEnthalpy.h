/*	Enthalpy carried by the liquid and the diffusing vapour flux of a side.

	Reads FluxLiquidConvection and FluxVaporDiffusion of the same side (written
	by modules of lower evaluation priority in the same pass) and upwinds the
	temperature: the carried enthalpy comes from the left element when the
	carrying flux is positive, otherwise from the right element.
	Liquid water h_l = 4180 T, water vapour h_v = 2050 T + 3080000 (J/kg, T in K).
*/
#ifndef VALLORN_MODEL_ModuleFluxMoistureEnthalpyH
#define VALLORN_MODEL_ModuleFluxMoistureEnthalpyH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Enthalpy fluxes of liquid convection and vapour diffusion (identifier "FluxMoistureEnthalpy"). */
class ModuleFluxMoistureEnthalpy : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxMoistureEnthalpy"; }
	const char * description() const override { return "Enthalpy flux for liquid convection and vapor diffusion (KOR)"; }
	/*! 3: runs after the liquid and vapour flux modules. */
	double evaluationPriority() const override { return 3; }
	/*! FluxEnthalpyLiquidConvection, FluxEnthalpyVaporDiffusion (FLUX, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature, FluxVaporDiffusion, FluxLiquidConvection, FluxEnthalpyLiquidConvection,
		FluxEnthalpyVaporDiffusion.
	*/
	void resolveQuantityIndices() override;
	/*! Both enthalpy fluxes of one internal side [W/m2]. Allocates nothing. */
	void updateFlux(unsigned int side) override;
	/*! The enthalpy fluxes of sides without contact condition, in one loop. */
	void updatePlainFluxes(const PlainSide * sides, unsigned int count) override;

private:
	unsigned int	m_slotTemperature = 0;
	unsigned int	m_slotFluxVaporDiffusion = 0;
	unsigned int	m_slotFluxLiquidConvection = 0;
	unsigned int	m_slotFluxEnthalpyLiquidConvection = 0;
	unsigned int	m_slotFluxEnthalpyVaporDiffusion = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleFluxMoistureEnthalpyH
