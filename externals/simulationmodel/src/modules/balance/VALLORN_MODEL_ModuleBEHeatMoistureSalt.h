/*	Energy, moisture and salt balance.

	Per element the energy density E [J/m3], the liquid water mass density m
	[kg/m3], the mass density of the dissolved salt c [kg/m3] and the mass density
	s_k of every solid salt k [kg/m3]: 3 + (number of solids) unknowns. From them
	the module derives temperature, molality b = c/(M m), the water activity of
	the activity model, the solution density 1000 (1 + M b) and content, the
	capillary pressure and the relative humidity a_w exp(p_c/(rho_w R_v T)), and it
	writes the crystallisation and dissolution rates as sources.

	Pore clogging: a material may be accompanied by variants of itself (material
	ID = base ID + k 100000), each measured at a precipitated salt content given in
	its comment as "SALT_CONTENT=<value> kg/m3". The moisture storage and liquid
	conductivity are interpolated between the base and its variants by the
	element's solid salt content. The variants of a base are sorted by their
	content at set-up; two variants with the same content are refused.

	Pore space: crystals (volume V_c = sum of s_k / rho_k, rho_k the solid's density from the
	salt database) and solution together stay within the open porosity THETA_POR. The solution
	content is at most THETA_POR - V_c, the free pore space THETA_POR - V_c - Theta_s is passed to
	the crystallisation rates, and precipitation fades out as that space closes.

	Salt diffusion: 1000 Ds(b) min(1, Theta_s / THETA_EFF) / MEW, the diffusion coefficient of
	the saturated material (where it is measured) scaled by the liquid's share of the pores.

	A trial state that the activity model cannot evaluate (a molality above its
	range in a drying element, a temperature outside it) or whose solution no
	longer fits into the pores makes updateStates() ask for a smaller step; only
	data errors stop the run, and these are checked at set-up.
*/
#ifndef VALLORN_MODEL_ModuleBEHeatMoistureSaltH
#define VALLORN_MODEL_ModuleBEHeatMoistureSaltH

#include <map>
#include <vector>

#include "VALLORN_MODEL_ModuleBEHeatMoisture.h"

namespace VALLORN_MODEL {

/*! Energy, moisture and salt balance (identifier "BEHeatMoistureSalt"). */
class ModuleBEHeatMoistureSalt : public ModuleBEHeatMoisture {
public:
	/*! The salt balance keeps the direct material functions: the onset of crystallisation makes
		its results follow the integration path, which a change of the functions by 1e-8 already
		moves (the example's solution molality by several times that near the onset).
	*/
	ModuleBEHeatMoistureSalt() { m_tabulatedFunctions = false; }

	/*! Variants of one base material, by increasing salt content. */
	struct VariantList {
		std::vector<double>					contents;	///< Salt content of each variant, kg/m3.
		std::vector<const MM::Material *>	materials;	///< The variants (not owned).
	};

	const char * identifier() const override { return "BEHeatMoistureSalt"; }
	const char * description() const override { return "Energy, Moisture and Salt Balance Equations (KOR)"; }
	/*! The dissolved salt needs solution data with a diffusion coefficient, every solid its
		crystallisation kinetics; no Kirchhoff potential. Throws KOR::Exception
		("[ModuleBEHeatMoistureSalt::checkParameters]").
	*/
	void checkParameters() override;
	/*! The heat and moisture quantities, Molality, WaterActivity, IntrinsicSolutionDensity,
		SolutionMassDensity, per species "SaltMassDensity_" + name (STATE) and
		"SourceMassProductionRate_" + name (SOURCE of its balance), SaltDiffusionCoefficient,
		SaltProductionRateBoundWater and SaltProductionRateEnthalpy.
	*/
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! The heat and moisture slots, the salt slots and the variant table. Throws KOR::Exception
		("[ModuleBEHeatMoistureSalt::resolveQuantityIndices]") for a variant without base material,
		without readable salt content, or with the content of another variant of its base.
	*/
	void resolveQuantityIndices() override;
	int numberOfBalanceEquations() const override;
	/*! Heat, moisture, then BEID_SALT + k per calculation species k. */
	void balanceEquationIds(unsigned int * ids) const override;
	/*! Energy density, water, dissolved salt and solids from the element's initial conditions.
		Throws KOR::Exception ("[ModuleBEHeatMoistureSalt::setInitialConditions]").
	*/
	void setInitialConditions(unsigned int element, double * y) override;
	/*! States and crystallisation sources of the element; 1 (retry with a smaller step) for a trial
		state the solution or the activity model cannot take. Allocates nothing.
	*/
	int updateStates(unsigned int element, const double * y) override;

	/*! Liquid content at liquid pressure pl and temperature T, interpolated over the variants by the
		solid salt content S.
	*/
	double poreCloggingThetal_pl(const MM::Material & mat, double S, double pl, double T) const;
	/*! Liquid pressure at liquid content theta (start value plGuess), interpolated likewise. */
	double poreCloggingPl_Thetal(const MM::Material & mat, double S, double theta, double T, double plGuess) const;
	/*! Liquid conductivity at liquid content theta, interpolated likewise; fallback without variants,
		for S < 1e-10 and when the fallback marks no liquid transport.
	*/
	double poreCloggingKl(const MM::Material & mat, double S, double theta, double fallback) const;

	/*! The variant table (filled by resolveQuantityIndices()). */
	const std::map<const MM::Material *, VariantList> & poreCloggingVariants() const { return m_variants; }

private:
	/*! The variant list of a base material, nullptr when it has none. */
	const VariantList * variantsOf(const MM::Material & mat) const;
	/*! Builds the variant table from the model's materials. */
	void buildVariantTable();

	unsigned int m_slotMolality = 0;
	unsigned int m_slotWaterActivity = 0;
	unsigned int m_slotIntrinsicSolutionDensity = 0;
	unsigned int m_slotSolutionMassDensity = 0;
	unsigned int m_slotSaltDiffusionCoefficient = 0;
	unsigned int m_slotProductionBoundWater = 0;
	unsigned int m_slotProductionEnthalpy = 0;
	/*! Per calculation species: STATE slot of its mass density, SOURCE slot of its production rate. */
	std::vector<unsigned int> m_slotSaltMassDensity;
	std::vector<unsigned int> m_slotProductionRate;

	std::map<const MM::Material *, VariantList> m_variants;
	/*! Density of every solid species in kg/m3, in calculation order of the solids (species 1 on). */
	std::vector<double> m_solidDensities;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBEHeatMoistureSaltH
