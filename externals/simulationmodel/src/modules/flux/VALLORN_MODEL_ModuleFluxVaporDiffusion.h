/*	Water vapour diffusion between neighbouring elements.

	The flux density g [kg/m2s] is driven by the vapour pressure difference:
	g = delta_m (p_v,l - p_v,r) / d with the weighted mean permeability
	delta_m = w_l delta_l + w_r delta_r, a contact resistance added in series
	(foil, adaptive foil, additional resistance). At an air boundary side the
	exchange coefficient beta gives g = beta (p_v,l - p_v,r), or the harmonic
	series form when the contact's flag AirBoundaryHarmonicVapor is set.

	With the project flag PreventOverfilling the flux into an element that is
	already at its effective saturation is faded out (overfillingClipping).

	The anisotropic variant takes the permeability of the side's direction and
	always uses beta (p_v,l - p_v,r) at air boundaries.
*/
#ifndef VALLORN_MODEL_ModuleFluxVaporDiffusionH
#define VALLORN_MODEL_ModuleFluxVaporDiffusionH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN {
	class ContactCond;
}

namespace VALLORN_MODEL {

/*! Overfilling clipping of a moisture flux g across a side: the target element (right for g > 0,
	left otherwise) receives g * smoothStep(THETA_EFF - thetaL, 1e-4). When the factor is below 1 and
	the console verbosity is at least 4, the master thread sends the warning msg (%1 thetaL, %2
	THETA_EFF, %3 the target element's index when withIndex) with funcId. Returns the clipped flux.
	Allocates nothing unless the warning is composed.
*/
double overfillingClipping(double g, const SideData & side, unsigned int liquidContentSlot,
						   const char * msg, const char * funcId, bool withIndex);

/*! Width of the overfilling clipping's smooth step, m3/m3. */
const double OVERFILLING_STEP_WIDTH = 1e-4;

/*! overfillingClipping() of a side without contact condition. Most targets lie well below their
	effective saturation, where the smooth step is 1 and the flux stays as it is: that is tested
	first, from the prepared saturation of the side record, with the very comparison of the
	smooth step (so the value is that of overfillingClipping() in every case). states: the values
	of the model's element state table.
*/
inline double overfillingClippingPlain(double g, const PlainSide & p, const double * states,
									   unsigned int liquidContentSlot, const char * msg, const char * funcId,
									   bool withIndex)
{
	const bool intoRight = g > 0;
	const double thetaEff = intoRight ? p.thetaEffRight : p.thetaEffLeft;
	const double thetaL = states[(intoRight ? p.rightStates : p.leftStates) + liquidContentSlot];
	if (thetaEff - thetaL >= OVERFILLING_STEP_WIDTH)
		return g;
	return overfillingClipping(g, (*moduleModel()->m_sideTable)[p.side], liquidContentSlot, msg, funcId, withIndex);
}


/*! Isotropic vapour diffusion flux (identifier "FluxVaporDiffusion"). */
class ModuleFluxVaporDiffusion : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxVaporDiffusion"; }
	const char * description() const override { return "Vapor Diffusion Flux (KOR)"; }
	/*! FluxVaporDiffusion (FLUX, moisture balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! VaporPressure, RelativeHumidity, VaporPermeability, LiquidContent, FluxVaporDiffusion; with a
		velocity-dependent contact in the model also Temperature, GasPressure, FluxAirConvection.
	*/
	void resolveQuantityIndices() override;
	/*! Checks the exchange exponent of a velocity-dependent contact on the side, so that the power
		function cannot fail during the evaluation. Throws KOR::Exception ("[KOR::f_pow]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxVaporDiffusion of one internal side. Allocates nothing (except a clipping warning). */
	void updateFlux(unsigned int side) override;
	/*! FluxVaporDiffusion of sides without contact condition, in one loop. */
	void updatePlainFluxes(const PlainSide * sides, unsigned int count) override;

	/*! Vapour resistance [m2 s Pa/kg] of the side's contact condition; beta receives the exchange
		coefficient [kg/(m2 s Pa)] of an AirMaterialBoundary contact, 0 otherwise.
	*/
	double contactResistance(const SideData & side, double & beta) const;
	/*! Vapour resistance of a FoilAdaptive contact at the relative humidities phiL and phiR. */
	double foilAdaptiveResistance(const SideData & side, const VALLORN::ContactCond & cc,
								  double phiL, double phiR) const;

protected:
	/*! The vapour exchange coefficient of an AirMaterialBoundary contact at the side. */
	double exchangeCoefficient(const SideData & side, const VALLORN::ContactCond & cc) const;
	/*! True when the side carries no vapour flux (vapour-tight material, blocking contact). */
	bool blocked(const SideData & side) const;
	/*! Common flux computation with the permeabilities of both elements.
		\param harmonicAirBoundary Whether the AirBoundaryHarmonicVapor form exists.
	*/
	double computeFlux(const SideData & side, double deltaL, double deltaR, bool harmonicAirBoundary,
					   bool & airBoundary) const;

	unsigned int	m_slotVaporPressure = 0;
	unsigned int	m_slotRelativeHumidity = 0;
	unsigned int	m_slotVaporPermeability = 0;
	unsigned int	m_slotLiquidContent = 0;
	unsigned int	m_slotFluxVaporDiffusion = 0;
	unsigned int	m_slotTemperature = 0;
	unsigned int	m_slotGasPressure = 0;
	unsigned int	m_slotFluxAirConvection = 0;
};


/*! Vapour diffusion flux with directional permeabilities (identifier "FluxVaporDiffusionAnisotropic"). */
class ModuleFluxVaporDiffusionAnisotropic : public ModuleFluxVaporDiffusion {
public:
	const char * identifier() const override { return "FluxVaporDiffusionAnisotropic"; }
	const char * description() const override { return "Vapor Diffusion Flux Anisotropic(KOR)"; }
	/*! VaporPressure, FluxVaporDiffusion, RelativeHumidity, LiquidContent, VaporPermeability, _Y, _Z;
		with the velocity-dependent contact marker also Temperature, GasPressure, FluxAirConvection.
	*/
	void resolveQuantityIndices() override;
	/*! As the isotropic module with the permeabilities of the side's direction. */
	void updateFlux(unsigned int side) override;
	/*! Side by side through updateFlux() (the permeability slot depends on the direction). */
	void updatePlainFluxes(const PlainSide * sides, unsigned int count) override {
		AbstractModuleFlux::updatePlainFluxes(sides, count);
	}

private:
	unsigned int	m_slotVaporPermeabilityY = 0;
	unsigned int	m_slotVaporPermeabilityZ = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleFluxVaporDiffusionH
