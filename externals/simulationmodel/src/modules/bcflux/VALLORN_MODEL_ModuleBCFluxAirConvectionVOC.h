/*	Pollutant (VOC) carried by the air that crosses a boundary (identifier
	"BCFluxAirConvectionVOC", AirConvection boundary conditions with the VOC
	balance). With the side's stored air mass flux a [kg/m2s] and its volume flux
	a / 1.205 (air density 1.205 kg/m3): air entering the construction carries the
	ambient VOC density (VOCDensity reference, clean air without one), air leaving
	it the boundary element's intrinsic VOC density. A boundary element without VOC data exchanges none. The
	stored value, like the air flux, is positive in the positive coordinate
	direction.
*/
#ifndef VALLORN_MODEL_ModuleBCFluxAirConvectionVOCH
#define VALLORN_MODEL_ModuleBCFluxAirConvectionVOCH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! VOC convection boundary flux (see file comment). */
class ModuleBCFluxAirConvectionVOC : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxAirConvectionVOC"; }
	const char * description() const override { return "Boundary Condition: AirConvectionVOC Flux (KOR)"; }
	double evaluationPriority() const override { return 3.0; }
	/*! Every AirConvection condition of an air-permeable boundary element needs its GasPressure
		reference; a missing Temperature or VOCDensity reference is a warning. Throws KOR::Exception
		("[ModuleBCFluxAirConvectionVOC::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxVOCConvection (BCFLUX, gas-phase VOC balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! IntrinsicVOCDensity (STATE), FluxVOCConvection and FluxAirConvection (BCFLUX). */
	void resolveQuantityIndices() override;
	/*! FluxVOCConvection of one boundary side. Allocates nothing. */
	void updateFlux(unsigned int side) override;

private:
	unsigned int m_slotDensity = 0;
	unsigned int m_slotFlux = 0;
	unsigned int m_slotAirFlux = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxAirConvectionVOCH
