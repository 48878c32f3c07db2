/*	Heat conduction between neighbouring elements.

	The flux density q [W/m2] across an internal side is the temperature
	difference of the two elements over the series resistance of the two
	half elements, R = d (w_r/lambda_r + w_l/lambda_l), plus the heat transfer
	resistance of a contact condition on the side. At an air boundary side
	(AirMaterialBoundary contact between different materials, at least one of
	them an air layer) the exchange resistance 1/alpha replaces the conduction
	resistance. Positive from the left (lower grid index) to the right element.

	The anisotropic variant takes the conductivity of the side's direction
	(ThermalConductivity for x, ThermalConductivity_Y for y, ThermalConductivity_Z for z).
*/
#ifndef VALLORN_MODEL_ModuleFluxHeatConductionH
#define VALLORN_MODEL_ModuleFluxHeatConductionH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN {
	class ContactCond;
}

namespace VALLORN_MODEL {

/*! Isotropic heat conduction flux (identifier "FluxHeatConduction"). */
class ModuleFluxHeatConduction : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxHeatConduction"; }
	const char * description() const override { return "Heat Conduction Flux (KOR)"; }
	/*! FluxHeatConduction (FLUX, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature, ThermalConductivity, FluxHeatConduction; with a velocity-dependent contact in
		the model also GasPressure and FluxAirConvection.
	*/
	void resolveQuantityIndices() override;
	/*! Checks the exchange exponent of a velocity-dependent contact on the side, so that the power
		function cannot fail during the evaluation. Throws KOR::Exception ("[KOR::f_pow]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxHeatConduction of one internal side. Allocates nothing. */
	void updateFlux(unsigned int side) override;
	/*! FluxHeatConduction of sides without contact condition, in one loop. */
	void updatePlainFluxes(const PlainSide * sides, unsigned int count) override;

	/*! Heat transfer resistance [m2K/W] of the side's contact condition (0 without one). */
	double contactResistance(const SideData & side) const;

	/*! True for a side whose contact condition is an AirMaterialBoundary and whose two elements have
		different materials of which at least one is an air layer.
	*/
	static bool isAirBoundarySide(const SideData & side);
	/*! True when the exchange coefficient of the kind ExchangeVelocityDependent is to be evaluated
		(AirMaterialBoundary contact of that kind).
	*/
	static bool isVelocityDependentExchange(const VALLORN::ContactCond & cc);
	/*! Air velocity estimate [m/s] at an air boundary side from the air mass fluxes of the air
		element's sides in the two other directions (absent or boundary sides count as 0),
		its gas pressure and temperature.
	*/
	static double airVelocityEstimate(const SideData & side, unsigned int temperatureSlot,
									  unsigned int gasPressureSlot, unsigned int fluxAirConvectionSlot);

protected:
	/*! The flux with the conductivities lambdaL and lambdaR of the two elements. */
	void computeFlux(const SideData & side, double lambdaL, double lambdaR);
	/*! The heat exchange coefficient of an AirMaterialBoundary contact at the side (W/m2K). */
	double exchangeCoefficient(const SideData & side, const VALLORN::ContactCond & cc) const;

	unsigned int	m_slotTemperature = 0;
	unsigned int	m_slotThermalConductivity = 0;
	unsigned int	m_slotFluxHeatConduction = 0;
	unsigned int	m_slotGasPressure = 0;
	unsigned int	m_slotFluxAirConvection = 0;
};


/*! Heat conduction flux with directional conductivities (identifier "FluxHeatConductionAnisotropic"). */
class ModuleFluxHeatConductionAnisotropic : public ModuleFluxHeatConduction {
public:
	const char * identifier() const override { return "FluxHeatConductionAnisotropic"; }
	const char * description() const override { return "Heat Conduction Flux Anisotropic (KOR)"; }
	/*! Temperature, ThermalConductivity, ThermalConductivity_Y, ThermalConductivity_Z,
		FluxHeatConduction; with the velocity-dependent contact marker also GasPressure and FluxAirConvection.
	*/
	void resolveQuantityIndices() override;
	/*! As the isotropic module with the conductivities of the side's direction. */
	void updateFlux(unsigned int side) override;
	/*! Side by side through updateFlux() (the conductivity slot depends on the direction). */
	void updatePlainFluxes(const PlainSide * sides, unsigned int count) override {
		AbstractModuleFlux::updatePlainFluxes(sides, count);
	}

private:
	unsigned int	m_slotThermalConductivityY = 0;
	unsigned int	m_slotThermalConductivityZ = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleFluxHeatConductionH
