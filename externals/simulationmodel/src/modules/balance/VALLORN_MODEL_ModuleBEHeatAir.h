/*	Combined balance-equation modules with the air balance.

	- ModuleBEHeatAir: energy balance (ModuleBEHeat) with the air pressure
	  field; the air permeability is the dry value Kg(0).
	- ModuleBEHeatAirMoisture: energy and moisture balance with ice model
	  (ModuleBEHeatMoisture) with the air pressure field; the air permeability
	  follows the element's liquid content.
	- ModuleBEHeatAirMoistureAnisotropic: the anisotropic energy and moisture
	  balance with directional air permeabilities.

	The air part (ModuleBEAir) is the second base; every operation of its table
	is forwarded to the combined module, so that both tables agree. Material
	flagged AIR_TIGHT gets air permeability 0 in every direction.
*/
#ifndef VALLORN_MODEL_ModuleBEHeatAirH
#define VALLORN_MODEL_ModuleBEHeatAirH

#include "VALLORN_MODEL_ModuleBEAir.h"
#include "VALLORN_MODEL_ModuleBEHeat.h"
#include "VALLORN_MODEL_ModuleBEHeatMoisture.h"

namespace VALLORN_MODEL {

/*! Energy balance with air flow (identifier "BEHeatAir"). */
class ModuleBEHeatAir : public ModuleBEHeat, public ModuleBEAir {
public:
	const char * identifier() const override { return "BEHeatAir"; }
	const char * description() const override { return "HeatAir Balance Equation (KOR)"; }
	/*! Those of ModuleBEHeat, then those of ModuleBEAir (AirPermeability among them). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Heat slots, then air slots. */
	void resolveQuantityIndices() override;
	void updateOutputQuantities(unsigned int element) override { ModuleBEHeat::updateOutputQuantities(element); }
	int numberOfBalanceEquations() const override { return ModuleBEHeat::numberOfBalanceEquations(); }
	void balanceEquationIds(unsigned int * ids) const override { ModuleBEHeat::balanceEquationIds(ids); }
	/*! Heat, then air; errors are rethrown naming the element ("[ModuleBEHeatAir::setInitialConditions]"). */
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Heat states, then AirPermeability = Kg(0) (0 for AIR_TIGHT). */
	int updateStates(unsigned int element, const double * y) override;
	void updateYdot(unsigned int element, double * ydot, int direction) override {
		ModuleBEHeat::updateYdot(element, ydot, direction);
	}
};


/*! Energy and moisture balance with air flow (identifier "BEHeatAirMoisture"). */
class ModuleBEHeatAirMoisture : public ModuleBEHeatMoisture, public ModuleBEAir {
public:
	const char * identifier() const override { return "BEHeatAirMoisture"; }
	const char * description() const override { return "HeatAirMoisture Balance Equation (KOR)"; }
	void checkParameters() override { ModuleBEHeatMoisture::checkParameters(); }
	/*! The heat-moisture list, then that of ModuleBEAir. */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Heat-moisture slots, then air slots. */
	void resolveQuantityIndices() override;
	void updateOutputQuantities(unsigned int element) override { ModuleBEHeatMoisture::updateOutputQuantities(element); }
	int numberOfBalanceEquations() const override { return ModuleBEHeatMoisture::numberOfBalanceEquations(); }
	void balanceEquationIds(unsigned int * ids) const override { ModuleBEHeatMoisture::balanceEquationIds(ids); }
	/*! Heat-moisture, then air; errors name the element ("[ModuleBEHeatAirMoisture::setInitialConditions]"). */
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Heat-moisture states (a non-zero result is returned at once), then AirPermeability =
		Kg(LiquidContent) (0 for AIR_TIGHT).
	*/
	int updateStates(unsigned int element, const double * y) override;
	void updateYdot(unsigned int element, double * ydot, int direction) override {
		ModuleBEHeatMoisture::updateYdot(element, ydot, direction);
	}
};


/*! Anisotropic energy and moisture balance with air flow (identifier "BEHeatAirMoistureAnisotropic"). */
class ModuleBEHeatAirMoistureAnisotropic : public ModuleBEHeatMoistureAnisotropic, public ModuleBEAirAnisotropic {
public:
	const char * identifier() const override { return "BEHeatAirMoistureAnisotropic"; }
	const char * description() const override { return "Anisotropic HeatAirMoisture Balance Equation (KOR)"; }
	void checkParameters() override { ModuleBEHeatMoistureAnisotropic::checkParameters(); }
	/*! The anisotropic heat-moisture list, that of ModuleBEAir, then AirPermeability_Y and _Z. */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Heat-moisture slots, then the directional air slots. */
	void resolveQuantityIndices() override;
	void updateOutputQuantities(unsigned int element) override {
		ModuleBEHeatMoistureAnisotropic::updateOutputQuantities(element);
	}
	int numberOfBalanceEquations() const override { return ModuleBEHeatMoistureAnisotropic::numberOfBalanceEquations(); }
	void balanceEquationIds(unsigned int * ids) const override { ModuleBEHeatMoistureAnisotropic::balanceEquationIds(ids); }
	/*! Heat-moisture, then air; errors name the element
		("[ModuleBEHeatAirMoistureAnisotropic::setInitialConditions]").
	*/
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Heat-moisture states, then the directional air permeabilities at the liquid content. */
	int updateStates(unsigned int element, const double * y) override;
	void updateYdot(unsigned int element, double * ydot, int direction) override {
		ModuleBEHeatMoistureAnisotropic::updateYdot(element, ydot, direction);
	}
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBEHeatAirH
