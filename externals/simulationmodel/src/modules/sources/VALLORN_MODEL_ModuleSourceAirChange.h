/*	Exchange of a cavity's air with ambient air (identifier "SourceAirChange",
	field condition type AirChange).

	With the air change rate n [1/s] (FluidChangeRate, or with UseFlowRate the
	FluidFlowRate [m3/s] over the field condition's volume), the ambient air at
	T_a with relative humidity phi replaces the element's air at T_E:
	- heat: (T_a - T_E) 1.205 * 1006 * n [W/m3];
	- vapour: (rho_a - rho_E) n [kg/m3s], rho_a = psat(T_a) phi / (R_v T_a),
	  rho_E = p_v / (R_v T*), T* = T_E with the heat balance, else IsothermalTRef;
	- vapour enthalpy (heat and moisture balance): the entering vapour at the
	  ambient temperature, the leaving vapour at the element's,
	  (h_v(T_a) rho_a - h_v(T*) rho_E) n with h_v(T) = 2050 T + 3080000 J/kg.
	- pollutant (VOC balance): (c_a - c) n [kg/m3s] with the ambient VOC density
	  c_a (VOCDensity reference, 0 without one) and the element's intrinsic VOC
	  density c.
	The quantities follow the balance equations the model solves.
*/
#ifndef VALLORN_MODEL_ModuleSourceAirChangeH
#define VALLORN_MODEL_ModuleSourceAirChangeH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Air change source (see file comment). */
class ModuleSourceAirChange : public AbstractModuleSource {
public:
	/*! Slot value of a quantity that is not resolved (balance not enabled). */
	static const unsigned int UNRESOLVED = 99999;

	const char * identifier() const override { return "SourceAirChange"; }
	const char * description() const override { return "Air exchange between an air filled cavity and outside air"; }
	/*! Checks every air-change field condition of the element: Temperature (heat or moisture
		balance), RelativeHumidity (moisture balance), and FluidFlowRate (UseFlowRate) or
		FluidChangeRate; the VOCDensity is optional. Throws KOR::Exception
		("[ModuleSourceAirChange::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	/*! ThermalLoadAirChange and MoistureEnthalpyAirChange with the heat balance, MoistureLoadAirChange
		with the moisture balance, VOCLoadAirChange with the VOC balance (all SOURCE).
	*/
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! The slots of the enabled balances (see quantityDescriptions); the others stay UNRESOLVED. */
	void resolveQuantityIndices() override;
	/*! The sources of the enabled balances of one element; 0 without an air change in force. */
	void updateSources(unsigned int element) override;

private:
	unsigned int	temperatureSlot = UNRESOLVED;
	unsigned int	vaporPressureSlot = UNRESOLVED;
	unsigned int	moistureLoadSlot = UNRESOLVED;
	unsigned int	moistureEnthalpySlot = UNRESOLVED;
	unsigned int	thermalLoadSlot = UNRESOLVED;
	unsigned int	vocLoadSlot = UNRESOLVED;
	unsigned int	vocDensitySlot = UNRESOLVED;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceAirChangeH
