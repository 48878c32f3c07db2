/*	Salt transport between neighbouring elements.

	Two fluxes of the dissolved salt [kg/m2s]: the salt carried by the liquid
	water flux j_l of the side (written before by the liquid flux module),
	c/m * j_l with the salt and water mass densities of the element the water
	comes from; and the salt diffusion driven by the molality difference,
	M (b_l - b_r) / (d / D + R), D the side's weighted mean of the salt
	diffusion coefficients [kg/ms], M the molar mass of the salt and R the salt
	diffusion resistance of a contact condition [m2s/kg]. A water-tight material
	on either side, or a contact condition that blocks salt (a foil), stops both
	fluxes. An element that the water comes from without water (below 1e-8
	kg/m3) carries no salt.
*/
#ifndef VALLORN_MODEL_ModuleFluxSaltTransportH
#define VALLORN_MODEL_ModuleFluxSaltTransportH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Salt convection and diffusion (identifier "FluxSaltTransport"). */
class ModuleFluxSaltTransport : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxSaltTransport"; }
	const char * description() const override { return "Salt transport flux (KOR)"; }
	/*! Reads the liquid flux of the same evaluation. */
	double evaluationPriority() const override { return 2; }
	/*! FluxSaltConvection and FluxSaltDiffusion (FLUX, dissolved salt balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature, Molality, MoistureMassDensity, the salt's mass density, SaltDiffusionCoefficient,
		the two salt fluxes and FluxLiquidConvection. Throws KOR::Exception without salt model.
	*/
	void resolveQuantityIndices() override;
	/*! Writes both salt fluxes of the side. Allocates nothing. */
	void updateFlux(unsigned int side) override;

	/*! Water mass density below which an element carries no salt with its water, kg/m3. */
	static constexpr double MOISTURE_THRESHOLD = 1e-8;

private:
	unsigned int m_slotTemperature = 0;
	unsigned int m_slotMolality = 0;
	unsigned int m_slotMoistureMassDensity = 0;
	unsigned int m_slotSaltMassDensity = 0;
	unsigned int m_slotDiffusionCoefficient = 0;
	unsigned int m_slotFluxConvection = 0;
	unsigned int m_slotFluxDiffusion = 0;
	unsigned int m_slotFluxLiquid = 0;
	double m_molarMass = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleFluxSaltTransportH
