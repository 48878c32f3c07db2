/*	Pollutant (VOC) balance combined with the energy balance, the air balance or
	both.

	- ModuleBEHeatPollutant: energy density, then the VOC in the gas and the
	  adsorbed phase; the VOC states follow the element's temperature.
	- ModuleBEAirPollutant: the VOC balance at 296.15 K with the air pressure
	  field; Temperature is a state of its own, at IsothermalTRef.
	- ModuleBEHeatAirPollutant: energy and VOC balances with the air pressure
	  field.

	The model may hold a combined module through any of its bases, so every
	operation of the bases' tables is overridden here and forwarded to the parts.
	Material flagged AIR_TIGHT gets air permeability 0, other materials their dry
	air permeability Kg(0).
*/
#ifndef VALLORN_MODEL_ModuleBEPollutantCombinedH
#define VALLORN_MODEL_ModuleBEPollutantCombinedH

#include "VALLORN_MODEL_ModuleBEAir.h"
#include "VALLORN_MODEL_ModuleBEHeat.h"
#include "VALLORN_MODEL_ModuleBEPollutant.h"

namespace VALLORN_MODEL {

/*! Energy and VOC balance (identifier "BEHeatPollutant"). */
class ModuleBEHeatPollutant : public ModuleBEHeat, public ModuleBEPollutant {
public:
	const char * identifier() const override { return "BEHeatPollutant"; }
	const char * description() const override { return "Energy and pollutant Balance Equation (KOR)"; }
	/*! Those of ModuleBEHeat, then the seven VOC quantities. */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	void resolveQuantityIndices() override;
	void updateOutputQuantities(unsigned int element) override { ModuleBEHeat::updateOutputQuantities(element); }
	int numberOfBalanceEquations() const override { return 3; }
	void balanceEquationIds(unsigned int * ids) const override;
	/*! y[0] energy density, y[1] rho_g, y[2] rho_a; errors name the element
		("[ModuleBEHeatPollutant::setInitialConditions]").
	*/
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Heat states (a non-zero result is returned), then the VOC states at the element's temperature. */
	int updateStates(unsigned int element, const double * y) override;
	void updateYdot(unsigned int element, double * ydot, int direction) override {
		ModuleBEHeat::updateYdot(element, ydot, direction);
	}
};


/*! VOC balance with the air pressure field (identifier "BEAirPollutant"). */
class ModuleBEAirPollutant : public ModuleBEPollutant, public ModuleBEAir {
public:
	const char * identifier() const override { return "BEAirPollutant"; }
	const char * description() const override { return "Air and Pollutant Balance Equation (KOR)"; }
	/*! The seven VOC quantities, those of ModuleBEAir and Temperature. */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	void resolveQuantityIndices() override;
	void updateOutputQuantities(unsigned int element) override { ModuleBEPollutant::updateOutputQuantities(element); }
	int numberOfBalanceEquations() const override { return ModuleBEPollutant::numberOfBalanceEquations(); }
	void balanceEquationIds(unsigned int * ids) const override { ModuleBEPollutant::balanceEquationIds(ids); }
	/*! VOC, then air; AirPermeability and Temperature (IsothermalTRef). Errors name the element
		("[ModuleBEAirPollutant::setInitialConditions]").
	*/
	void setInitialConditions(unsigned int element, double * y) override;
	/*! The VOC states at 296.15 K and AirPermeability. */
	int updateStates(unsigned int element, const double * y) override;
	void updateYdot(unsigned int element, double * ydot, int direction) override {
		ModuleBEPollutant::updateYdot(element, ydot, direction);
	}

private:
	unsigned int m_slotTemperature = 0;
};


/*! Energy, VOC and air balances (identifier "BEHeatAirPollutant"). */
class ModuleBEHeatAirPollutant : public ModuleBEHeat, public ModuleBEPollutant, public ModuleBEAir {
public:
	const char * identifier() const override { return "BEHeatAirPollutant"; }
	const char * description() const override { return "Energy, Air and Pollutant Balance Equations (KOR)"; }
	/*! Those of ModuleBEHeat, the seven VOC quantities and those of ModuleBEAir. */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	void resolveQuantityIndices() override;
	void updateOutputQuantities(unsigned int element) override { ModuleBEHeat::updateOutputQuantities(element); }
	int numberOfBalanceEquations() const override { return 3; }
	void balanceEquationIds(unsigned int * ids) const override;
	/*! As ModuleBEHeatPollutant, then air ("[ModuleBEHeatAirPollutant::setInitialConditions]"). */
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Heat states (a non-zero result is returned), the VOC states at the element's temperature and
		AirPermeability.
	*/
	int updateStates(unsigned int element, const double * y) override;
	void updateYdot(unsigned int element, double * ydot, int direction) override {
		ModuleBEHeat::updateYdot(element, ydot, direction);
	}
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBEPollutantCombinedH
