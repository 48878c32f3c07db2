/*	Liquid water uptake from water standing against the surface, or an imposed
	liquid flux (identifiers "BCFluxWaterContact" and, for anisotropic
	constructions, "BCFluxWaterContactAnisotropic"; water contact conditions).

	SurfaceValue and HydrostaticProfile: the surface is held at the liquid
	pressure p_l = rho_w g H of the pressure head H (HydrostaticProfile lowers it
	by rho_w g dy of the element, and no water enters while the result is
	negative). The flux follows the Kirchhoff potential difference between the
	surface state theta_s = Thetal(p_l, T) and the element over half the element
	width: g = 2 (K(theta_s) - K_e) / d. ImposedFlux: g = the current WaterFlux.
	g is positive into the construction; inward fluxes are faded out with
	PreventOverfilling. The stored value is positive in the positive coordinate
	direction.
*/
#ifndef VALLORN_MODEL_ModuleBCFluxWaterContactH
#define VALLORN_MODEL_ModuleBCFluxWaterContactH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Water contact boundary flux (see file comment). */
class ModuleBCFluxWaterContact : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxWaterContact"; }
	const char * description() const override { return "Boundary Condition: Water Contact Liquid Water Flux (KOR)"; }
	/*! Checks the references of every water contact condition of the side's interface. Throws
		KOR::Exception ("[ModuleBCFluxWaterContact::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxLiquidConvection (BCFLUX, moisture balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! TotalLiquidPressurePotential, KirchhoffPotentialLiquidFlux, LiquidPermeability, LiquidContent,
		Temperature (heat balance only) (STATE), FluxLiquidConvection (BCFLUX).
	*/
	void resolveQuantityIndices() override;
	/*! FluxLiquidConvection of one boundary side. Allocates nothing (except an overfilling warning).
		MM::MoistureStorage::Thetal_pl throws for a material without storage function.
	*/
	void updateFlux(unsigned int side) override;

protected:
	/*! Kirchhoff potentials of the surface state thetaS and of the element for the side's direction. */
	virtual void kirchhoffPotentials(const SideData & side, double thetaS, double & surface, double & element) const;
	/*! The common flux computation; funcId names the update for the overfilling warning. */
	void computeFlux(unsigned int side, const char * funcId);

	/*! Slot value meaning "not resolved". */
	static const unsigned int NO_SLOT = 0xFFFFFFFFu;

	unsigned int	pressurePotentialSlot = NO_SLOT;
	unsigned int	kirchhoffSlot = NO_SLOT;
	unsigned int	permeabilitySlot = NO_SLOT;
	unsigned int	liquidContentSlot = NO_SLOT;
	unsigned int	temperatureSlot = NO_SLOT;
	unsigned int	fluxSlot = NO_SLOT;
};


/*! Water contact boundary flux with the direction-dependent Kirchhoff potential of the material. */
class ModuleBCFluxWaterContactAnisotropic : public ModuleBCFluxWaterContact {
public:
	const char * identifier() const override { return "BCFluxWaterContactAnisotropic"; }
	const char * description() const override { return "Boundary Condition: Water Contact Liquid Water Flux Anisotropic (KOR)"; }
	/*! The slots of the isotropic module, then KirchhoffPotentialLiquidFlux_Y, _Z and
		LiquidPermeability_Y, _Z (STATE).
	*/
	void resolveQuantityIndices() override;
	/*! As the isotropic module with the potentials of the side's direction. */
	void updateFlux(unsigned int side) override;

protected:
	void kirchhoffPotentials(const SideData & side, double thetaS, double & surface, double & element) const override;

private:
	unsigned int	kirchhoffSlotY = NO_SLOT;
	unsigned int	kirchhoffSlotZ = NO_SLOT;
	unsigned int	permeabilitySlotY = NO_SLOT;
	unsigned int	permeabilitySlotZ = NO_SLOT;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxWaterContactH
