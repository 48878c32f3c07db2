/*	Vapour carried by the air flux of a side.

	Reads FluxAirConvection of the side (written by the air balance whenever
	the model time changes) and takes the vapour load of the element the air
	comes from: the ratio of vapour density to gas density at equal temperature,
	x = (p_v / 461.89) / (p_g / 287.1), p_v the element's vapour pressure and
	p_g its (absolute) gas pressure. FluxVaporConvection = x * FluxAirConvection.
*/
#ifndef VALLORN_MODEL_ModuleFluxAirConvectionMoistureH
#define VALLORN_MODEL_ModuleFluxAirConvectionMoistureH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Convective vapour flux (identifier "FluxAirConvectionMoisture"). */
class ModuleFluxAirConvectionMoisture : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxAirConvectionMoisture"; }
	const char * description() const override { return "Convective vapor flux (KOR)"; }
	/*! 3: after the mass fluxes, before the enthalpy of the convected vapour. */
	double evaluationPriority() const override { return 3; }
	/*! FluxVaporConvection (FLUX, moisture balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature, VaporPressure, GasPressure, AirPermeability, FluxVaporConvection,
		FluxAirConvection (Temperature and AirPermeability only need to exist).
	*/
	void resolveQuantityIndices() override;
	/*! FluxVaporConvection of one internal side [kg/m2s]. Allocates nothing. */
	void updateFlux(unsigned int side) override;

private:
	unsigned int	m_slotTemperature = 0;
	unsigned int	m_slotVaporPressure = 0;
	unsigned int	m_slotGasPressure = 0;
	unsigned int	m_slotAirPermeability = 0;
	unsigned int	m_slotFluxVaporConvection = 0;
	unsigned int	m_slotFluxAirConvection = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleFluxAirConvectionMoistureH
