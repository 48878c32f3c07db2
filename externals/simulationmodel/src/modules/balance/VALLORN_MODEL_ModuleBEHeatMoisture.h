/*	Coupled heat and moisture balance with ice model.

	Two unknowns per element: the energy density E [J/m3] and the moisture mass
	density m [kg/m3] (liquid, vapour and ice). Energy density of an element:
	E = (rho c + 4180 m_l + 2108 m_i) T + 232417 m_i, m_i the ice mass density.
	With the project flag UseIce moisture below 0 C is split into unfrozen water
	and ice by the material's unfrozen-water function; the energy-temperature
	relation is then inverted with precomputed mapping splines per material
	(401 moisture levels between 0 and THETA_EFF).

	The anisotropic variant has no ice model and keeps directional transport
	coefficients and conductivities.
*/
#ifndef VALLORN_MODEL_ModuleBEHeatMoistureH
#define VALLORN_MODEL_ModuleBEHeatMoistureH

#include <map>
#include <vector>

#include <KOR_LinearSpline.h>

#include "VALLORN_MODEL_ModuleBEMoisture.h"
#include "VALLORN_MODEL_ThermalExpansionSlots.h"

namespace VALLORN_MODEL {

/*! Energy and moisture balance with ice model (identifier "BEHeatMoisture"). */
class ModuleBEHeatMoisture : public ModuleBEMoisture {
public:
	const char * identifier() const override { return "BEHeatMoisture"; }
	const char * description() const override { return "Energy and Moisture Balance Equations (KOR)"; }
	/*! The moisture quantities, Temperature, ThermalConductivity, EnergyDensity, the ice quantities
		(with UseIce), the total and thermal expansions and GasPressure.
	*/
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! The moisture slots, the heat slots; with UseIce builds the ice mapping functions. */
	void resolveQuantityIndices() override;
	/*! Moisture outputs, ice volume ratio and saturation degree, thermal and total expansion. */
	void updateOutputQuantities(unsigned int element) override;
	int numberOfBalanceEquations() const override { return 2; }
	void balanceEquationIds(unsigned int * ids) const override { ids[0] = BEID_HEAT; ids[1] = BEID_MOISTURE; }
	/*! y[0] energy density (all moisture frozen below 273.15 K with UseIce), y[1] moisture mass
		density from the element's initial conditions. Throws KOR::Exception.
	*/
	void setInitialConditions(unsigned int element, double * y) override;
	/*! All states of the element from (E, m); returns non-zero (retry with a smaller step) for an
		unusable state, never throws for state values. Allocates nothing except optional warnings.
	*/
	int updateStates(unsigned int element, const double * y) override;
	/*! True for this module, false for modules derived from it. */
	bool standardDerivatives() const override;
	/*! STATE_BLOCK for this module, 1 for modules derived from it. */
	unsigned int stateBlockSize() const override;
	/*! The states of updateStates() for a block of elements: the exponentials of the relative
		humidity of all of them in one vectorised loop. A derived module gets its own
		updateStates() for each element.
	*/
	int updateStatesBlock(const unsigned int * elements, const double * const * y, unsigned int count) override;
	/*! Without UseIce, and for this module alone (not for modules derived from it): energy
		density, temperature, moisture mass density, liquid content, moisture mass by mass, liquid
		volume ratio, the degrees of saturation and the ice criterion.
	*/
	bool isPrimaryState(unsigned int slot) const override;
	/*! The states of isPrimaryState() from (E, m), with the formulas of updateStates() and
		updateOutputQuantities(); where isPrimaryState() holds for none, the base version.
		Allocates nothing.
	*/
	int updatePrimaryStates(unsigned int element, const double * y) override;
	/*! updatePrimaryStates() for a list of elements in one loop: the module's settings and slots
		are looked up once, not per element (after every step for a running mean or integral of
		primary states over many elements). The values are those of updatePrimaryStates().
	*/
	unsigned int updatePrimaryStatesList(const unsigned int * elements, unsigned int count, const double * y,
										 unsigned int n) override;
	/*! The ice criterion alone: the temperature only of elements whose liquid volume ratio
		exceeds the criterion's 0.3, nothing else of the others (the common material case; every
		other one takes updatePrimaryStatesList()). Other slots: updatePrimaryStatesList().
		Allocates at its first call only (the materials' THETA_EFF per element).
	*/
	unsigned int updateOnePrimaryState(unsigned int slot, const unsigned int * elements, unsigned int count,
									   const double * y, unsigned int n) override;

	/*! Builds the ice mapping functions of every material. Throws KOR::Exception
		("[ModuleBEHeatMoisture::iceModelInit]").
	*/
	void iceModelInit();
	/*! Unfrozen water mass density mUw and temperature T of material mat at moisture mass density m,
		energy density E and maximum content thetaMax. Returns 0, or 1 for a material without mapping
		functions. Allocates nothing.
	*/
	int iceModelCalculation(const MM::Material * mat, double m, double E, double thetaMax,
							double & mUw, double & T) const;
	/*! Unfrozen water mass density [kg/m3] at freezing-curve pressure pf and temperature T. */
	static double unfrozenWaterMassDensity(const MM::Material & mat, double pf, double T);
	/*! Liquid pressure [Pa] in equilibrium with ice at temperature T [K]. */
	static double freezingPressure(double T);
	/*! T = E/(4180 m + rho c), clamped to 150 K (and, with upperLimit, to 373.15 K for materials with
		moisture capabilities); E is set to the clamped value's energy density.
	*/
	static void temperatureFromEnergyDensity(const MM::Material & mat, double m, double & E, double & T,
											 bool upperLimit);

protected:
	/*! Elements per block of updateStatesBlock(). */
	static constexpr unsigned int STATE_BLOCK = 16;

	/*! The values of updateStates() of one element up to the relative humidity. */
	struct StagedStates {
		/*! Moisture kinds of the material. */
		enum Kind { K_POROUS, K_AIR, K_TIGHT };
		double	E;			///< Energy density (clamped with the temperature), J/m3.
		double	m;			///< Moisture mass density (clipped), kg/m3.
		double	ml;			///< Its unfrozen part, kg/m3.
		double	theta;		///< Liquid content, m3/m3.
		double	T;			///< Temperature, K.
		double	pl;			///< Liquid pressure of a porous material (-1e100 otherwise), Pa.
		double	exponent;	///< ln of the relative humidity of a porous material (0 otherwise).
		int		kind;		///< Kind.
		const ElementData *	elem;		///< The element.
		double *			row;		///< Its row of states.
		std::size_t			rowSize;	///< Length of the row.
	};
	/*! First part of updateStates(): writes the ice mass density (with UseIce) and fills s;
		returns the failure bits of updateStates() (then s is incomplete).
	*/
	int stageStates(unsigned int element, const double * y, StagedStates & s) const;
	/*! Second part of updateStates(): every state of the element of s from s, with
		expOfExponent = exp(s.exponent).
	*/
	void completeStates(const StagedStates & s, double expOfExponent);

	/*! True where the primary states of isPrimaryState() exist: no UseIce, and the module is not a
		derived one (whose states may follow from more than its own two unknowns).
	*/
	bool primaryStatesApply() const;
	/*! Ice volume ratio (with UseIce), degree of saturation, its part above 0.3 and the ice
		criterion of the element's row st from its liquid volume ratio, ice mass density and
		temperature. Allocates nothing.
	*/
	void storeIceCriterion(ValueRow st, const MM::Material & mat) const;

	unsigned int m_slotTemperature = 0;
	unsigned int m_slotThermalConductivity = 0;
	unsigned int m_slotEnergyDensity = 0;
	unsigned int m_slotIceMassDensity = static_cast<unsigned int>(-1);
	unsigned int m_slotIceVolumeRatio = static_cast<unsigned int>(-1);
	ThermalExpansionSlots m_expansion;
	unsigned int m_slotGasPressure = 0;

	/*! Per material: 401 splines energy density -> temperature (built by iceModelInit). */
	std::map<const MM::Material *, std::vector<KOR::LinearSpline> >	m_iceMappingFunctions;
	/*! Per element: THETA_EFF of its material where updateOnePrimaryState() finds the ice
		criterion from the unknowns directly (neither air nor moisture-tight), else -1; built at
		its first call for the element table.
	*/
	std::vector<double>		m_iceThetaEff;
	/*! Per element: 1/(1000 THETA_EFF) where m_iceThetaEff is above 0, else 0. */
	std::vector<double>		m_iceRatioFactor;
};


/*! Energy and moisture balance with directional properties, no ice (identifier "BEHeatMoistureAnisotropic"). */
class ModuleBEHeatMoistureAnisotropic : public ModuleBEMoistureAnisotropic {
public:
	const char * identifier() const override { return "BEHeatMoistureAnisotropic"; }
	const char * description() const override { return "Energy and Moisture Balance Equations (KOR)"; }
	/*! The anisotropic moisture quantities, EnergyDensity, Temperature, the three conductivities and
		the total and thermal expansions.
	*/
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Moisture slots, then Temperature, EnergyDensity, ThermalConductivity, _Y, _Z, expansions. */
	void resolveQuantityIndices() override;
	/*! Anisotropic moisture outputs, then directional thermal and total expansions. */
	void updateOutputQuantities(unsigned int element) override;
	int numberOfBalanceEquations() const override { return 2; }
	void balanceEquationIds(unsigned int * ids) const override { ids[0] = BEID_HEAT; ids[1] = BEID_MOISTURE; }
	/*! y[0] = (4180 m0 + rho c) T0, y[1] = m0. Throws KOR::Exception. */
	void setInitialConditions(unsigned int element, double * y) override;
	/*! All states of the element from (E, m); non-zero result for an unusable state. */
	int updateStates(unsigned int element, const double * y) override;

private:
	unsigned int m_slotTemperature = 0;
	unsigned int m_slotEnergyDensity = 0;
	unsigned int m_slotThermalConductivity = 0;
	unsigned int m_slotThermalConductivityY = 0;
	unsigned int m_slotThermalConductivityZ = 0;
	ThermalExpansionSlots m_expansion;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBEHeatMoistureH
