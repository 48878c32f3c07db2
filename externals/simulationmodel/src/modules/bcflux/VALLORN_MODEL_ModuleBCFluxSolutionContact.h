/*	Contact of a boundary with a salt solution (identifier "BCFluxSolutionContact",
	SolutionContact boundary conditions).

	The liquid flux into the boundary element c [kg/m2s] follows from the
	prescribed pressure head (kind SurfaceValue: the liquid pressure difference
	between the surface and the element over half the element width, with the
	mean of the surface's and the element's liquid conductivities) or is imposed
	(kind ImposedFlux, WaterFlux reference); an inflow is reduced smoothly when the
	element approaches THETA_EFF. It carries salt and enthalpy from where the
	water comes from: for inflow the solution concentration b of the condition
	(b M kg salt per kg water) at its temperature, for outflow the element's salt
	per water. Salt also diffuses across the surface, D M (b - b_E) / (d/2).
	Stored values are positive in the positive coordinate direction.

	The salt fluxes are written on every boundary side; the liquid and enthalpy
	fluxes, which other boundary modules may provide as well, only on the sides
	of interfaces that have a solution contact.
*/
#ifndef VALLORN_MODEL_ModuleBCFluxSolutionContactH
#define VALLORN_MODEL_ModuleBCFluxSolutionContactH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Solution contact boundary flux (see file comment). */
class ModuleBCFluxSolutionContact : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxSolutionContact"; }
	const char * description() const override { return "Boundary Condition: Solution Contact (KOR)"; }
	double evaluationPriority() const override { return 3; }
	/*! Checks every solution contact of the side's interface: kind and its PressureHead or WaterFlux
		reference, then the Temperature and SolutionConcentration references. Throws KOR::Exception
		("[ModuleBCFluxSolutionContact::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxLiquidConvection, FluxSaltConvection, FluxSaltDiffusion, FluxEnthalpyLiquidConvection (BCFLUX). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	void resolveQuantityIndices() override;
	/*! The four fluxes of one boundary side. Allocates nothing but the optional clipping warning. */
	void updateFlux(unsigned int side) override;

private:
	unsigned int m_slotLiquidPressure = 0;
	unsigned int m_slotLiquidPermeability = 0;
	unsigned int m_slotMolality = 0;
	unsigned int m_slotLiquidContent = 0;
	unsigned int m_slotTemperature = 0;
	unsigned int m_slotMoistureMassDensity = 0;
	unsigned int m_slotSaltMassDensity = 0;
	unsigned int m_slotDiffusionCoefficient = 0;
	unsigned int m_slotFluxLiquid = 0;
	unsigned int m_slotFluxSaltDiffusion = 0;
	unsigned int m_slotFluxSaltConvection = 0;
	unsigned int m_slotFluxEnthalpy = 0;
	double m_molarMass = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxSolutionContactH
