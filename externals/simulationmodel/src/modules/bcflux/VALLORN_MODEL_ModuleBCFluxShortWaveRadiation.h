/*	Absorbed short-wave (solar) radiation at a boundary surface (identifier
	"BCFluxShortWaveRadiation", short-wave radiation boundary conditions).

	The surface absorbs the part a (SurfaceAbsorptionCoefficient) of the
	radiation it receives, by the kind of the condition:
	- ImposedFlux: a times the imposed global radiation SWRadiationImposed,
	  stored as direct radiation (the diffuse part is 0);
	- StandardRadiationModel: a times the direct and a times the diffuse (sky
	  plus ground-reflected) radiation that the model's solar radiation model
	  holds for the interface's radiation surface at the current time.
	"FluxShortWaveRadiationGlobal" = direct + diffuse enters the heat balance;
	"FluxShortWaveRadiationDirect" and "FluxShortWaveRadiationDiffuse" are
	outputs only. All three are stored positive in the positive coordinate
	direction (negated at an upper boundary).
*/
#ifndef VALLORN_MODEL_ModuleBCFluxShortWaveRadiationH
#define VALLORN_MODEL_ModuleBCFluxShortWaveRadiationH

#include "VALLORN_MODEL_AbstractModule.h"

namespace ZELM {
	class ClimateDataLoader;
}

namespace VALLORN_MODEL {

/*! Short-wave radiation boundary flux (see file comment). */
class ModuleBCFluxShortWaveRadiation : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxShortWaveRadiation"; }
	const char * description() const override { return "Boundary Condition: Short Wave Radiation Flux (KOR)"; }
	/*! Checks every short-wave condition of the side's interface: its SurfaceAbsorptionCoefficient,
		the SWRadiationImposed reference of ImposedFlux, and for StandardRadiationModel that the
		location climate data hold short-wave radiation (see hasShortWaveRadiationData()).
		Throws KOR::Exception ("[ModuleBCFluxShortWaveRadiation::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxShortWaveRadiationDirect, FluxShortWaveRadiationDiffuse (output only) and
		FluxShortWaveRadiationGlobal (heat balance), all BCFLUX.
	*/
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! FluxShortWaveRadiationDirect, FluxShortWaveRadiationDiffuse, FluxShortWaveRadiationGlobal. */
	void resolveQuantityIndices() override;
	/*! The three values of one boundary side. Allocates nothing; writes only the side's values.
		For StandardRadiationModel the radiation model throws "Invalid surface ID %1." when the
		interface's radiation surface was never registered.
	*/
	void updateFlux(unsigned int side) override;

	/*! True when the location data hold both direct and diffuse short-wave radiation, that is
		neither series is empty, entirely missing or entirely zero (quantity flag bit 1).
	*/
	static bool hasShortWaveRadiationData(const ZELM::ClimateDataLoader & location);

private:
	unsigned int	directSlot = 0;
	unsigned int	diffuseSlot = 0;
	unsigned int	globalSlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxShortWaveRadiationH
