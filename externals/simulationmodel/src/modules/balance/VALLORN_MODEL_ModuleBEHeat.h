/*	Heat balance modules.

	One unknown per element, the energy density u [J/m3]. The module turns it
	into temperature (u = C T with C = RHO CE (+ 4180 w) when the material has no
	u(T) function, else by the inverse storage function T(u)), keeps the
	element's thermal conductivity by the project's lambda selection and
	computes the thermal expansion for output.

	The anisotropic variant keeps one conductivity per simulation direction
	(ThermalConductivity for x, ThermalConductivity_Y, ThermalConductivity_Z).
*/
#ifndef VALLORN_MODEL_ModuleBEHeatH
#define VALLORN_MODEL_ModuleBEHeatH

#include "VALLORN_MODEL_AbstractModuleBE.h"

namespace VALLORN_MODEL {

/*! Isotropic energy balance (identifier "BEHeat"). */
class ModuleBEHeat : public AbstractModuleBE {
public:
	const char * identifier() const override { return "BEHeat"; }
	const char * description() const override { return "Energy Balance Equation (KOR)"; }
	/*! Temperature, EnergyDensity, ThermalConductivity, ThermalExpansion, _X, _Y, _Z. */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! The seven slots. */
	void resolveQuantityIndices() override;
	/*! Thermal expansion with ALPHA relative to ThermalExpansionTRef (default 293.15 K). */
	void updateOutputQuantities(unsigned int element) override;
	int numberOfBalanceEquations() const override { return 1; }
	void balanceEquationIds(unsigned int * ids) const override { ids[0] = BEID_HEAT; }
	/*! y[0] = initial energy density from the element's Temperature initial condition; stores the
		conductivity and (without u(T)) the volumetric heat capacity. Throws KOR::Exception
		("[ModuleBEHeat::setInitialConditions]").
	*/
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Energy density, temperature and (moisture-dependent, temperature-dependent conductivity)
		the conductivity at the new temperature. Returns 0.
	*/
	int updateStates(unsigned int element, const double * y) override;
	/*! True for this module, false for modules derived from it. */
	bool standardDerivatives() const override;

protected:
	/*! EnergyDensity and Temperature from u; returns the temperature. */
	double updateEnergyAndTemperature(unsigned int element, double u);
	/*! Whether the conductivity follows the temperature (LambdaMoistureDependent and a
		temperature-dependent thermal transport model).
	*/
	static bool conductivityFollowsTemperature(const MM::Material & mat);
	/*! Reference temperature of the thermal expansion. */
	static double expansionReferenceTemperature();

	unsigned int m_slotTemperature = 0;
	unsigned int m_slotThermalConductivity = 0;
	unsigned int m_slotEnergyDensity = 0;
	unsigned int m_slotThermalExpansion = 0;
	unsigned int m_slotThermalExpansionX = 0;
	unsigned int m_slotThermalExpansionY = 0;
	unsigned int m_slotThermalExpansionZ = 0;
};


/*! Energy balance with directional conductivities (identifier "BEHeatAnisotropic"). */
class ModuleBEHeatAnisotropic : public ModuleBEHeat {
public:
	const char * identifier() const override { return "BEHeatAnisotropic"; }
	const char * description() const override { return "Energy Balance Equation Anisotropic (KOR)"; }
	/*! Those of ModuleBEHeat plus ThermalConductivity_Y, ThermalConductivity_Z. */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! The seven slots, then ThermalConductivity_Y and _Z. */
	void resolveQuantityIndices() override;
	/*! Thermal expansion with the directional coefficients. */
	void updateOutputQuantities(unsigned int element) override;
	/*! As ModuleBEHeat, then the conductivities of the three directions. Throws KOR::Exception. */
	void setInitialConditions(unsigned int element, double * y) override;
	/*! As ModuleBEHeat; a temperature-dependent conductivity is updated in all three directions
		from the directional functions. Returns 0.
	*/
	int updateStates(unsigned int element, const double * y) override;

private:
	unsigned int m_slotThermalConductivityY = 0;
	unsigned int m_slotThermalConductivityZ = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBEHeatH
