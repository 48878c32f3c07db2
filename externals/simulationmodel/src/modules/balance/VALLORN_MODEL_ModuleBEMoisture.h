/*	Moisture balance modules.

	One unknown per element, the moisture mass density rho_w [kg/m3 of element
	volume]. From it the module derives liquid content, pressures, relative
	humidity, vapour densities and the liquid and vapour transport coefficients
	at the isothermal reference temperature TI (Init parameter IsothermalTRef).
	It keeps the liquid content inside the pore space (PreventOverfilling) and
	asks for a smaller time step when a trial state lies far outside it.

	ModuleBEMoisture is also the base of the combined heat-and-moisture modules,
	which reuse its static helpers with their element temperature.

	Markers: -1e100 stands for a pressure or coefficient that does not exist for
	the material (air layers, moisture-tight, water-tight, vapour-tight materials).
*/
#ifndef VALLORN_MODEL_ModuleBEMoistureH
#define VALLORN_MODEL_ModuleBEMoistureH

#include "VALLORN_MODEL_AbstractModuleBE.h"

namespace MM {
	class Material;
}

namespace VALLORN_MODEL {

/*! Isotropic moisture balance (identifier "BEMoisture"). */
class ModuleBEMoisture : public AbstractModuleBE {
public:
	const char * identifier() const override { return "BEMoisture"; }
	const char * description() const override { return "Moisture Balance Equation (KOR)"; }
	/*! IsothermalTRef must be given and lie within 150 K ... 373.15 K. Throws KOR::Exception
		("[ModuleBEMoisture::checkParameters]").
	*/
	void checkParameters() override;
	/*! The 23 moisture state quantities. */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! The 23 slots. */
	void resolveQuantityIndices() override;
	/*! Overhygroscopic water, moisture by mass, saturation degrees, hygric expansion. */
	void updateOutputQuantities(unsigned int element) override;
	int numberOfBalanceEquations() const override { return 1; }
	void balanceEquationIds(unsigned int * ids) const override { ids[0] = BEID_MOISTURE; }
	/*! y[0] = initial moisture mass density at TI. Throws KOR::Exception. */
	void setInitialConditions(unsigned int element, double * y) override;
	/*! States from y[0] at TI; returns the status of updateThetal (1: retry with a smaller step)
		before writing anything. Allocates nothing (except optional warnings).
	*/
	int updateStates(unsigned int element, const double * y) override;
	/*! Kirchhoff potential, liquid and vapour permeability of the element. */
	virtual void updateTransportCoefficients(unsigned int element);
	/*! The coefficients of ModuleBEMoisture::updateTransportCoefficients() of an element of
		material mat into its row st (for callers that hold both already). Inline, defined in
		VALLORN_MODEL_ModuleBEMoistureCoefficients.h.
	*/
	inline void storeTransportCoefficients(const ModuleModelInterface & m, const MM::Material & mat, ValueRow st) const;

	/*! Initial moisture mass density [kg/m3] of the element at temperature T [K] from its initial
		condition (MoistureContent, MoistureMass, MoistureMassByMass, RelativeHumidity,
		CapillaryPressure). Throws KOR::Exception.
	*/
	static double computeInitialMoistureMassDensity(const ElementData & elem, double T);
	/*! Relative humidity phi, vapour pressure pv, liquid pressure pl (in: start value) and capillary
		pressure pc of moisture mass density rhoW at temperature T; the liquid pressure from the
		material's prepared table (tabulated) or from its storage function directly.
	*/
	static void computeMoistureStates(const MM::Material & mat, double rhoW, double T, double & pl,
									  double & phi, double & pv, double & pc, bool tabulated = true);
	/*! Liquid content thetaL = rhoW/1000 and effective saturation thetaEff of the material; with
		robustness clips overfilling to thetaEff (rhoW changed) or returns 1 (retry with a smaller
		step) beyond the robust maximum; negative contents become 0. Returns 0 when accepted.
	*/
	static int updateThetal(const MM::Material & mat, double & rhoW, double & thetaL, double & thetaEff,
							bool robustness);

protected:
	/*! Writes the moisture states of an element's row st: moisture mass density m [kg/m3], liquid
		content [m3/m3], relative humidity phi, capillary, liquid and vapour pressure pc, pl, pv [Pa],
		vapour mass density of the element vaporMass and of its pore air intrinsicVapor, and liquid
		mass density liquidMass [kg/m3]. Allocates nothing.
	*/
	void storeMoistureStates(ValueRow st, double m, double liquidContent, double phi, double pc, double pl,
							 double pv, double vaporMass, double intrinsicVapor, double liquidMass) const
	{
		st[m_slotMoistureMassDensity] = m;
		st[m_slotLiquidContent] = liquidContent;
		st[m_slotRelativeHumidity] = phi;
		st[m_slotCapillaryPressure] = pc;
		st[m_slotLiquidPressure] = pl;
		st[m_slotVaporPressure] = pv;
		st[m_slotVaporMassDensity] = vaporMass;
		st[m_slotIntrinsicVaporMassDensity] = intrinsicVapor;
		st[m_slotLiquidMassDensity] = liquidMass;
	}
	/*! Moisture mass by mass, liquid volume ratio, degree of saturation and its part above 0.3 of
		the element's row st from its moisture mass density and liquid content. Allocates nothing.
	*/
	void storeSaturationQuantities(ValueRow st, const MM::Material & mat) const;
	/*! Liquid pressure pc(phi) at 296.15 K evaluated inline (Kelvin's law with the clip values). */
	static double referenceCapillaryPressure(double phiRef);
	/*! Liquid content at the reference humidity of the hygric expansion. */
	double hygricReferenceContent(const MM::Material & mat) const;

	/*! The material functions of the states and transport coefficients come from the tables
		prepared with the materials (relative deviation 1e-8); false keeps the direct functions.
	*/
	bool m_tabulatedFunctions = true;

	unsigned int m_slotRelativeHumidity = 0;
	unsigned int m_slotMoistureMassDensity = 0;
	unsigned int m_slotLiquidMassDensity = 0;
	unsigned int m_slotLiquidContent = 0;
	unsigned int m_slotCapillaryPressure = 0;
	unsigned int m_slotLiquidPressure = 0;
	unsigned int m_slotVaporPressure = 0;
	unsigned int m_slotTotalLiquidPressurePotential = 0;
	unsigned int m_slotVaporMassDensity = 0;
	unsigned int m_slotOverhygroscopicWaterMassDensity = 0;
	unsigned int m_slotMoistureMassByMass = 0;
	unsigned int m_slotLiquidVolumeRatio = 0;
	unsigned int m_slotDegreeOfSaturation = 0;
	unsigned int m_slotDegreeOfSaturationOver30 = 0;
	unsigned int m_slotIntrinsicVaporMassDensity = 0;
	unsigned int m_slotIceCriteriaDIN4108_3 = 0;
	unsigned int m_slotHygricExpansion = 0;
	unsigned int m_slotHygricExpansionX = 0;
	unsigned int m_slotHygricExpansionY = 0;
	unsigned int m_slotHygricExpansionZ = 0;
	unsigned int m_slotKirchhoffPotentialLiquidFlux = 0;
	unsigned int m_slotLiquidPermeability = 0;
	unsigned int m_slotVaporPermeability = 0;
};


/*! Moisture balance with direction-dependent transport (identifier "BEMoistureAnisotropic"). */
class ModuleBEMoistureAnisotropic : public ModuleBEMoisture {
public:
	const char * identifier() const override { return "BEMoistureAnisotropic"; }
	const char * description() const override { return "Moisture Balance Equation Anisotropic (KOR)"; }
	/*! Checks that the element's material has the Kl(ThetaL) functions the direction mode needs, so
		that the evaluation never fails for this reason. Throws KOR::Exception.
	*/
	void prepareCalculations(unsigned int element) override;
	/*! The 23 quantities and the six directional ones. */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! The 23 slots, then the six directional ones. */
	void resolveQuantityIndices() override;
	/*! Isotropic outputs, then the directional hygric expansion. */
	void updateOutputQuantities(unsigned int element) override;
	/*! Directional Kirchhoff potentials, liquid and vapour permeabilities. */
	void updateTransportCoefficients(unsigned int element) override;

	/*! Throws the missing-function message when the material lacks a Kl(ThetaL) function that its
		direction mode needs ("[ModuleBEMoistureAnisotropic::updateTransportCoefficients]").
	*/
	static void checkLiquidFunctions(const MM::Material & mat);

protected:
	unsigned int m_slotKirchhoffPotentialLiquidFluxY = 0;
	unsigned int m_slotKirchhoffPotentialLiquidFluxZ = 0;
	unsigned int m_slotVaporPermeabilityY = 0;
	unsigned int m_slotVaporPermeabilityZ = 0;
	unsigned int m_slotLiquidPermeabilityY = 0;
	unsigned int m_slotLiquidPermeabilityZ = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBEMoistureH
