/*	Enthalpy carried by the vapour that the air flux convects across a side.

	Reads FluxVaporConvection of the side (written by the convective vapour
	module, priority 3, in the same pass) and upwinds the temperature of the
	element the vapour comes from. Water vapour h_v = 2050 T + 3080000 (J/kg, T in K).
*/
#ifndef VALLORN_MODEL_ModuleFluxAirConvectionMoistureEnthalpyH
#define VALLORN_MODEL_ModuleFluxAirConvectionMoistureEnthalpyH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Convective vapour enthalpy flux (identifier "FluxAirConvectionMoistureEnthalpy"). */
class ModuleFluxAirConvectionMoistureEnthalpy : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxAirConvectionMoistureEnthalpy"; }
	const char * description() const override { return "Convective vapor enthalpy flux (KOR)"; }
	/*! 4: runs after the convective vapour flux. */
	double evaluationPriority() const override { return 4; }
	/*! FluxEnthalpyVaporConvection (FLUX, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature, FluxVaporConvection, FluxEnthalpyVaporConvection. */
	void resolveQuantityIndices() override;
	/*! FluxEnthalpyVaporConvection of one internal side [W/m2]. Allocates nothing. */
	void updateFlux(unsigned int side) override;

private:
	unsigned int	m_slotTemperature = 0;
	unsigned int	m_slotFluxVaporConvection = 0;
	unsigned int	m_slotFluxEnthalpyVaporConvection = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleFluxAirConvectionMoistureEnthalpyH
