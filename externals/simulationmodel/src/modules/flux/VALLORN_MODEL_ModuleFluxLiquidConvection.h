/*	Liquid water flow between neighbouring elements.

	The flux density g [kg/m2s] is driven by the liquid pressure difference
	with the weighted mean liquid permeability, g = K_m (p_l,l - p_l,r)/d, plus
	a gravity term when the project flag UseBouyancyLiquid is set. With the
	flag UseKirchhoffPotential (and no water conduction resistance on the side)
	the difference of the elements' Kirchhoff potentials drives the flux
	instead, corrected at a material interface for the potential jump at equal
	liquid pressure. A contact condition of type AirMaterialBoundary with the
	flag AirBoundaryLiquid lets water pass between a material and an air layer
	(water leaves the material only while it is above effective saturation,
	and the air layer gives water only while it holds liquid).

	The anisotropic variant takes the coefficients of the side's direction.
*/
#ifndef VALLORN_MODEL_ModuleFluxLiquidConvectionH
#define VALLORN_MODEL_ModuleFluxLiquidConvectionH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Isotropic liquid convection flux (identifier "FluxLiquidConvection"). */
class ModuleFluxLiquidConvection : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxLiquidConvection"; }
	const char * description() const override { return "Liquid Convection Flux (KOR)"; }
	/*! FluxLiquidConvection (FLUX, moisture balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature (with the heat balance only), KirchhoffPotentialLiquidFlux, LiquidPermeability,
		LiquidPressure, LiquidContent, FluxLiquidConvection.
	*/
	void resolveQuantityIndices() override;
	/*! FluxLiquidConvection of one internal side. Allocates nothing (except a clipping warning). */
	void updateFlux(unsigned int side) override;
	/*! FluxLiquidConvection of sides without contact condition, in one loop. */
	void updatePlainFluxes(const PlainSide * sides, unsigned int count) override;

protected:
	/*! The flux with the permeabilities K and Kirchhoff potentials Phi of the side's direction.
		\param anisotropic Selects the directional Kirchhoff function for the interface correction
			and the clipping message without element index.
	*/
	void computeFlux(const SideData & side, unsigned int slotK, unsigned int slotPhi, bool anisotropic);

	bool			m_withTemperature = false;
	unsigned int	m_slotTemperature = 0;
	unsigned int	m_slotKirchhoffPotential = 0;
	unsigned int	m_slotLiquidPermeability = 0;
	unsigned int	m_slotLiquidPressure = 0;
	unsigned int	m_slotLiquidContent = 0;
	unsigned int	m_slotFluxLiquidConvection = 0;
};


/*! Liquid convection flux with directional coefficients (identifier "FluxLiquidConvectionAnisotropic"). */
class ModuleFluxLiquidConvectionAnisotropic : public ModuleFluxLiquidConvection {
public:
	const char * identifier() const override { return "FluxLiquidConvectionAnisotropic"; }
	const char * description() const override { return "Liquid Convection Flux Anisotropic (KOR)"; }
	/*! Temperature (heat balance only), LiquidContent, LiquidPressure, FluxLiquidConvection,
		KirchhoffPotentialLiquidFlux, _Y, _Z, LiquidPermeability, _Y, _Z.
	*/
	void resolveQuantityIndices() override;
	/*! As the isotropic module with the coefficients of the side's direction. */
	void updateFlux(unsigned int side) override;
	/*! Side by side through updateFlux() (the slots depend on the direction). */
	void updatePlainFluxes(const PlainSide * sides, unsigned int count) override {
		AbstractModuleFlux::updatePlainFluxes(sides, count);
	}

private:
	unsigned int	m_slotKirchhoffPotentialY = 0;
	unsigned int	m_slotKirchhoffPotentialZ = 0;
	unsigned int	m_slotLiquidPermeabilityY = 0;
	unsigned int	m_slotLiquidPermeabilityZ = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleFluxLiquidConvectionH
