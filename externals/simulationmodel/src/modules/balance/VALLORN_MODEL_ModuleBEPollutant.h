/*	Pollutant (VOC) balance.

	Two unknowns per element, the VOC mass densities in the gas phase rho_g and
	adsorbed on the solid rho_a, both in kg per m3 of element volume. From them
	and the temperature (296.15 K for the balance alone) the module derives the
	intrinsic gas-phase density rho_i = rho_g / THETA_POR, the partial pressure
	rho_i R T and the VOC permeability, and it writes the exchange between the
	phases as a pair of sources: with the equilibrium gas density rho_eq of the
	adsorbed amount (rho_a / Km, Km scaled by the ratio of the saturation
	densities away from 296.15 K) the rate r = (rho_i - rho_eq) 0.1 / V moves VOC
	from the gas to the solid (V the element volume in m3).

	Air elements keep all VOC in the gas phase. Elements whose material has no VOC
	data take no part: their unknowns start at 0 and nothing is written for them.
	The VOC data come from the model's prepared pollutant module (VOC index 0).
*/
#ifndef VALLORN_MODEL_ModuleBEPollutantH
#define VALLORN_MODEL_ModuleBEPollutantH

#include "VALLORN_MODEL_AbstractModuleBE.h"

namespace VALLORN_MODEL {

/*! VOC balance at 296.15 K (identifier "BEPollutant"). */
class ModuleBEPollutant : public AbstractModuleBE {
public:
	const char * identifier() const override { return "BEPollutant"; }
	const char * description() const override { return "Pollutant Balance Equation (KOR)"; }
	/*! IntrinsicVOCDensity, PartialPressureVOC, VOCMassDensityGas, VOCMassDensityAdsorbed,
		VOCPermeability (STATE), VOCDesorptionRate (SOURCE of the gas phase), VOCAdsorptionRate
		(SOURCE of the adsorbed phase).
	*/
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! The seven slots. */
	void resolveQuantityIndices() override;
	int numberOfBalanceEquations() const override { return 2; }
	void balanceEquationIds(unsigned int * ids) const override;
	/*! y[0] = rho_g, y[1] = rho_a from the element's VOCMass initial condition: all in the gas phase
		for air, all adsorbed otherwise; (0, 0) for a material without VOC data; y unchanged without
		VOCMass initial condition.
	*/
	void setInitialConditions(unsigned int element, double * y) override;
	/*! updateVOCStates at 296.15 K. Returns 0. */
	int updateStates(unsigned int element, const double * y) override;

	/*! VOC states and exchange sources of the element at temperature T (K). Errors of the pollutant
		module pass through. Returns 0. Allocates nothing.
	*/
	int updateVOCStates(unsigned int element, double rhoGas, double rhoAdsorbed, double T);

	/*! Reference temperature of the VOC data, K. */
	static constexpr double REFERENCE_TEMPERATURE = 296.15;
	/*! Exchange rate factor between the phases, m3/s (divided by the element volume). */
	static constexpr double EXCHANGE_RATE_FACTOR = 0.1;

protected:
	unsigned int m_slotIntrinsicDensity = 0;
	unsigned int m_slotPartialPressure = 0;
	unsigned int m_slotMassDensityGas = 0;
	unsigned int m_slotMassDensityAdsorbed = 0;
	unsigned int m_slotPermeability = 0;
	unsigned int m_slotDesorptionRate = 0;
	unsigned int m_slotAdsorptionRate = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBEPollutantH
