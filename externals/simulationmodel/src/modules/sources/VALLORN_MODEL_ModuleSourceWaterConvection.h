/*	Conservative heat mixing by buoyant convection in water (identifier
	"SourceWaterConvection", field condition type WaterConvection).

	Where warmer (lighter) water lies below colder water, the density
	difference drho over the height dy drives a velocity
	v = a sqrt(9.807 dy drho / rho_m) (a the Damping, 0.02 by default), used up
	to 1 mm/s, which gives an effective conductivity lambda = c_m rho_m v_u L
	(L the PhysicalHeight, or the element height for the local form). The
	densities come from the water column records of the model's set-up (the
	points half the PhysicalHeight below and above each element), or with a
	PhysicalHeight of 0 from the vertical neighbours of the same field
	condition. Between two vertically adjacent elements of the field condition
	the heat (T_N - T) (lambda_N + lambda)/2 A / d flows; the exchange is
	symmetric, so the heat leaving one element enters the other.
	Outputs: the real and the used velocity and the density difference.
*/
#ifndef VALLORN_MODEL_ModuleSourceWaterConvectionH
#define VALLORN_MODEL_ModuleSourceWaterConvectionH

#include <KOR_FluidPhysics.h>

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN {
	class FieldCond;
}

namespace VALLORN_MODEL {

/*! Water convection source (see file comment). */
class ModuleSourceWaterConvection : public AbstractModuleSource {
public:
	/*! Convection state of one element. */
	struct State {
		double	densityDifference = 0;	///< rho(upper) - rho(lower), kg/m3.
		double	velocity = 0;			///< Real velocity, m/s.
		double	usedVelocity = 0;		///< Velocity used, at most 1 mm/s.
		double	conductivity = 0;		///< Effective conductivity, W/mK.
	};

	const char * identifier() const override { return "SourceWaterConvection"; }
	const char * description() const override { return "Conservative effective heat mixing in water (KOR)"; }
	/*! ThermalLoadWaterConvection (heat balance) and the three output-only quantities (SOURCE). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! ThermalLoadWaterConvection (SOURCE), Temperature (STATE), WaterConvectionRealVelocity,
		WaterConvectionUsedVelocity, WaterConvectionDensityDifference (SOURCE).
	*/
	void resolveQuantityIndices() override;
	/*! The four values of one element; 0 without a water convection in force. */
	void updateSources(unsigned int element) override;

	/*! Convection state of the element under the field condition (zeros for nullptr). */
	State convectionState(const ElementData & e, const VALLORN::FieldCond * fc) const;

private:
	/*! Density and heat capacity of water at the element's temperature. */
	void waterProperties(const ElementData & e, double & rho, double & c) const;

	unsigned int	loadSlot = 0;
	unsigned int	temperatureSlot = 0;
	unsigned int	realVelocitySlot = 0;
	unsigned int	usedVelocitySlot = 0;
	unsigned int	densityDifferenceSlot = 0;
	/*! Pure water. */
	KOR::HeatCarrierFluid	m_water = KOR::HeatCarrierFluid(0.0, 0);
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceWaterConvectionH
