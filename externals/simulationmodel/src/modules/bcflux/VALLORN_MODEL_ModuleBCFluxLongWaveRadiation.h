/*	Long-wave radiation exchange of a boundary surface (identifier
	"BCFluxLongWaveRadiation", long-wave radiation boundary conditions).

	The surface of emission coefficient epsilon at the boundary element's
	temperature T emits E = epsilon sigma T^4 (sigma = 5.67e-8 W/m2K4) and
	absorbs the part epsilon of what it receives. The net flux q [W/m2],
	positive into the construction, follows from the kind of the condition:
	- ImposedFlux: q = epsilon L - E with the imposed incoming flux L
	  (LWRadiationFlux);
	- LongWaveComponents: the surface sees the sky with the view factor
	  cos^2(b/2) and the ground with sin^2(b/2) (b the interface's inclination,
	  0 horizontal facing up, pi/2 vertical):
	  q = (epsilon L_sky - E) cos^2(b/2) [+ (epsilon L_ground - E) sin^2(b/2)],
	  the ground term only with IncludeGround; without it the ground's share of
	  the view takes part in no exchange at all.
	"FluxLongWaveRadiation" enters the heat balance and is stored positive in
	the positive coordinate direction (-q at an upper boundary).
*/
#ifndef VALLORN_MODEL_ModuleBCFluxLongWaveRadiationH
#define VALLORN_MODEL_ModuleBCFluxLongWaveRadiationH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Long-wave radiation boundary flux (see file comment). */
class ModuleBCFluxLongWaveRadiation : public AbstractModuleBCFlux {
public:
	/*! Radiation constant of black bodies in W/m2K4. */
	static constexpr double STEFAN_BOLTZMANN = 5.67e-8;

	const char * identifier() const override { return "BCFluxLongWaveRadiation"; }
	const char * description() const override { return "Boundary Condition: Long Wave Radiation Flux (KOR)"; }
	/*! With long-wave conditions at the side's interface: checks that the interface gives its
		Inclination and every condition its SurfaceEmissionCoefficient and the climate references
		of its kind. Throws KOR::Exception ("[ModuleBCFluxLongWaveRadiation::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxLongWaveRadiation (BCFLUX, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature (STATE), FluxLongWaveRadiation (BCFLUX). */
	void resolveQuantityIndices() override;
	/*! FluxLongWaveRadiation of one boundary side. Allocates nothing, does not throw; writes only
		the side's value.
	*/
	void updateFlux(unsigned int side) override;

	/*! The net long-wave flux q [W/m2] into the construction for condition bc at the surface of an
		interface with inclination b [rad] and surface temperature T [K]; 0 for kinds not served.
	*/
	static double radiationIntoConstruction(const VALLORN::BoundaryCond & bc, double inclination, double T);

private:
	unsigned int	temperatureSlot = 0;
	unsigned int	fluxSlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxLongWaveRadiationH
