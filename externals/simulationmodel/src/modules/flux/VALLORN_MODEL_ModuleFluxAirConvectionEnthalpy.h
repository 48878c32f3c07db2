/*	Enthalpy carried by the dry air flux of a side.

	Reads FluxAirConvection of the side (written by the air balance whenever
	the model time changes) and upwinds the temperature of the element the air
	comes from. Dry air h_a = 1006 T (J/kg, T in K).
*/
#ifndef VALLORN_MODEL_ModuleFluxAirConvectionEnthalpyH
#define VALLORN_MODEL_ModuleFluxAirConvectionEnthalpyH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Convective dry-air enthalpy flux (identifier "FluxAirConvectionEnthalpy"). */
class ModuleFluxAirConvectionEnthalpy : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxAirConvectionEnthalpy"; }
	const char * description() const override { return "Convective dry air enthalpy flux (KOR)"; }
	/*! 4: runs after every module that writes mass fluxes on the side. */
	double evaluationPriority() const override { return 4; }
	/*! FluxEnthalpyAirConvection (FLUX, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature, FluxAirConvection, FluxEnthalpyAirConvection. */
	void resolveQuantityIndices() override;
	/*! FluxEnthalpyAirConvection of one internal side [W/m2]. Allocates nothing. */
	void updateFlux(unsigned int side) override;

private:
	unsigned int	m_slotTemperature = 0;
	unsigned int	m_slotFluxAirConvection = 0;
	unsigned int	m_slotFluxEnthalpyAirConvection = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleFluxAirConvectionEnthalpyH
