/*	Air convection boundary fluxes: what the air carries across a boundary side.

	The air balance stores the air mass flux x (kg/m2s, positive in the positive
	coordinate direction) of every boundary side as its FluxAirConvection value.
	Three modules derive from it, all upwind: for air flowing into the
	construction the values of the AirConvection condition's climate, for air
	flowing out those of the boundary element.
	- ModuleBCFluxAirConvectionEnthalpy: sensible enthalpy of the air,
	  1006 T x (W/m2);
	- ModuleBCFluxAirConvectionMoisture: the vapour carried, X x with the vapour
	  load X = (p_v/461.89)/(p_g/287.1) (kg/m2s);
	- ModuleBCFluxAirConvectionMoistureEnthalpy: the enthalpy of that vapour,
	  (2050 T + 3080000) g_v (W/m2).
	A boundary element of AIR_TIGHT material carries no air; its side needs no
	climate reference and all three results stay 0.
*/
#ifndef VALLORN_MODEL_ModuleBCFluxAirConvectionH
#define VALLORN_MODEL_ModuleBCFluxAirConvectionH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Enthalpy of the air crossing a boundary side (identifier "BCFluxAirConvectionEnthalpy"). */
class ModuleBCFluxAirConvectionEnthalpy : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxAirConvectionEnthalpy"; }
	const char * description() const override { return "Boundary Condition: AirConvectionEnthalpy Flux (KOR)"; }
	/*! 4.0: after the air flux is known. */
	double evaluationPriority() const override { return 4.0; }
	/*! Requires a Temperature reference of every AirConvection condition of the side, unless the
		boundary element is AIR_TIGHT ("[ModuleBCFluxAirConvectionEnthalpy::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxEnthalpyAirConvection (BCFLUX, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature, FluxEnthalpyAirConvection, FluxAirConvection. */
	void resolveQuantityIndices() override;
	/*! FluxEnthalpyAirConvection of one boundary side. Allocates nothing. */
	void updateFlux(unsigned int side) override;

private:
	unsigned int	temperatureSlot = 0;
	unsigned int	airFluxSlot = 0;
	unsigned int	fluxSlot = 0;
};


/*! Vapour carried by the air crossing a boundary side (identifier "BCFluxAirConvectionMoisture"). */
class ModuleBCFluxAirConvectionMoisture : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxAirConvectionMoisture"; }
	const char * description() const override { return "Boundary Condition: AirConvectionMoisture Flux (KOR)"; }
	/*! 3.0: before the enthalpy of the convected vapour, which reads it. */
	double evaluationPriority() const override { return 3.0; }
	/*! Requires VaporPressure (UseVaporPressure) or Temperature and RelativeHumidity, then GasPressure,
		of every AirConvection condition of the side, unless the boundary element is AIR_TIGHT
		("[ModuleBCFluxAirConvectionMoisture::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxVaporConvection (BCFLUX, moisture balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature, VaporPressure, FluxVaporConvection, FluxAirConvection, GasPressure. */
	void resolveQuantityIndices() override;
	/*! FluxVaporConvection of one boundary side. Allocates nothing. */
	void updateFlux(unsigned int side) override;

private:
	unsigned int	temperatureSlot = 0;
	unsigned int	vaporPressureSlot = 0;
	unsigned int	fluxSlot = 0;
	unsigned int	airFluxSlot = 0;
	unsigned int	gasPressureSlot = 0;
};


/*! Enthalpy of the vapour carried across a boundary side (identifier "BCFluxAirConvectionMoistureEnthalpy"). */
class ModuleBCFluxAirConvectionMoistureEnthalpy : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxAirConvectionMoistureEnthalpy"; }
	const char * description() const override { return "Boundary Condition: AirConvectionMoistureEnthalpy Flux (KOR)"; }
	/*! 4.0: after the convected vapour flux of the side. */
	double evaluationPriority() const override { return 4.0; }
	/*! As ModuleBCFluxAirConvectionEnthalpy ("[ModuleBCFluxAirConvectionMoistureEnthalpy::prepareCalculations]"). */
	void prepareCalculations(unsigned int side) override;
	/*! FluxEnthalpyVaporConvection (BCFLUX, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature, FluxEnthalpyVaporConvection, FluxAirConvection, FluxVaporConvection. */
	void resolveQuantityIndices() override;
	/*! FluxEnthalpyVaporConvection of one boundary side. Allocates nothing. */
	void updateFlux(unsigned int side) override;

private:
	unsigned int	temperatureSlot = 0;
	unsigned int	fluxSlot = 0;
	unsigned int	airFluxSlot = 0;
	unsigned int	vaporFluxSlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxAirConvectionH
