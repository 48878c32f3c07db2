/*	Pollutant (VOC) diffusion in the gas phase between neighbouring elements.

	The flux density g [kg/m2s] is driven by the VOC partial pressure difference
	dp = p_l - p_r: inside a material and between two porous materials
	g = (w_l P_l + w_r P_r) dp / d with the VOC permeabilities P [s]; where a
	material meets a different material flagged AIR, the surface mass transfer
	g = beta dp with the default beta = 2.5e-8 s/m, or beta_c / (R 296.15) from a
	contact condition of type VOCMassTransfer (beta_c in m/s, R the gas constant
	of the VOC). A material without VOC data on either side gives no flux.
*/
#ifndef VALLORN_MODEL_ModuleFluxVOCDiffusionH
#define VALLORN_MODEL_ModuleFluxVOCDiffusionH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! VOC diffusion flux (identifier "FluxVOCDiffusion"). */
class ModuleFluxVOCDiffusion : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxVOCDiffusion"; }
	const char * description() const override { return "VOC diffusion flux (KOR)"; }
	/*! FluxVOCDiffusion (FLUX, gas-phase VOC balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! PartialPressureVOC, VOCPermeability, FluxVOCDiffusion. */
	void resolveQuantityIndices() override;
	/*! Writes FluxVOCDiffusion of the side. Throws KOR::Exception "Invalid mass transfer coefficient,
		must be > 0." ("[ModuleFluxVOCDiffusion::updateFlux]") for a negative VOCMassTransferCoefficient.
		Allocates nothing but on the error.
	*/
	void updateFlux(unsigned int side) override;

	/*! Mass transfer coefficient at a material-air surface without contact condition, s/m. */
	static constexpr double DEFAULT_MASS_TRANSFER = 2.5e-8;

private:
	unsigned int m_slotPartialPressure = 0;
	unsigned int m_slotPermeability = 0;
	unsigned int m_slotFlux = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleFluxVOCDiffusionH
