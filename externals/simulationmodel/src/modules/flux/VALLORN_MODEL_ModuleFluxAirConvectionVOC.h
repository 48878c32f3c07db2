/*	Pollutant (VOC) carried by the air flow between neighbouring elements
	(identifier "FluxAirConvectionVOC"): j_a / 1.205 rho_c [kg/m2s] with the
	side's air mass flux j_a [kg/m2s] of the air pressure field, turned into a
	volume flux by the air density 1.205 kg/m3, and the intrinsic VOC density
	rho_c [kg/m3 of gas] of the element the air comes from. Where either element
	has no VOC data, the air carries no VOC across the side (the VOC would
	otherwise vanish into an element that does not balance it).
*/
#ifndef VALLORN_MODEL_ModuleFluxAirConvectionVOCH
#define VALLORN_MODEL_ModuleFluxAirConvectionVOCH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! VOC convection flux (see file comment). */
class ModuleFluxAirConvectionVOC : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxAirConvectionVOC"; }
	const char * description() const override { return "VOC convection flux by air flow (KOR)"; }
	double evaluationPriority() const override { return 3; }
	/*! FluxVOCConvection (FLUX, gas-phase VOC balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! IntrinsicVOCDensity, AirPermeability, FluxVOCConvection, FluxAirConvection. */
	void resolveQuantityIndices() override;
	/*! FluxVOCConvection of the side. Allocates nothing. */
	void updateFlux(unsigned int side) override;

private:
	unsigned int m_slotDensity = 0;
	unsigned int m_slotFlux = 0;
	unsigned int m_slotAirFlux = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleFluxAirConvectionVOCH
