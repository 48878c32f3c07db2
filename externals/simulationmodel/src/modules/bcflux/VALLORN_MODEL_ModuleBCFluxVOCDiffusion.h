/*	Pollutant (VOC) exchange between the ambient air and the boundary element
	(identifier "BCFluxVOCDiffusion", VOC diffusion boundary conditions of kind
	Exchange). g = beta (R rho_a T - p_c) [kg/m2s], positive into the
	construction, with the ambient VOC density rho_a (climate reference
	VOCDensity), the ambient temperature T (Temperature reference, 296.15 K
	without one), the element's VOC partial pressure p_c and beta = h / (R 296.15)
	from the exchange coefficient h in m/s (R the gas constant of the VOC). A
	material without VOC data gives no flux. The stored value is positive in the
	positive coordinate direction.
*/
#ifndef VALLORN_MODEL_ModuleBCFluxVOCDiffusionH
#define VALLORN_MODEL_ModuleBCFluxVOCDiffusionH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! VOC diffusion boundary flux (see file comment). */
class ModuleBCFluxVOCDiffusion : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxVOCDiffusion"; }
	const char * description() const override { return "Boundary Condition: VOC/Pollutant Diffusion Flux (KOR)"; }
	/*! Checks every VOC diffusion condition of the side's interface: VOCDensity reference, kind
		Exchange, ExchangeCoefficient; warns when the Temperature reference is missing. Throws
		KOR::Exception ("[ModuleBCFluxVOCDiffusion::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxVOCDiffusion (BCFLUX, gas-phase VOC balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! PartialPressureVOC (STATE), FluxVOCDiffusion (BCFLUX). */
	void resolveQuantityIndices() override;
	/*! FluxVOCDiffusion of one boundary side. Allocates nothing. */
	void updateFlux(unsigned int side) override;

private:
	unsigned int	m_slotPartialPressure = 0;
	unsigned int	m_slotFlux = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxVOCDiffusionH
