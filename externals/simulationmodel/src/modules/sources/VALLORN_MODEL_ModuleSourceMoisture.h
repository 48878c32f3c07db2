/*	Prescribed liquid water source (identifier "SourceMoisture", field condition
	type WaterSource).

	The source density g [kg/m3s] is the current WaterSource value, or with the
	flag UseSource the current MassFlowRate [kg/s] spread over the field
	condition's volume. A source is faded out smoothly (width 1e-6 m3/m3) as the
	liquid content approaches the upper limit min(THETA_EFF, MaxWaterContent), a
	sink as it approaches the lower limit max(0, MinWaterContent). The water
	enters or leaves as liquid at the element temperature: MoistureLoadEnthalpy
	= g * 4180 * T.

	Every water-source field condition of an element is checked at set-up, also
	those under a schedule that is not in force then.
*/
#ifndef VALLORN_MODEL_ModuleSourceMoistureH
#define VALLORN_MODEL_ModuleSourceMoistureH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Prescribed liquid water source (see file comment). */
class ModuleSourceMoisture : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceMoisture"; }
	const char * description() const override { return "Simple predefined moisture source (KOR)"; }
	/*! Checks the MassFlowRate (UseSource) or WaterSource reference of every water-source field
		condition of the element. Throws KOR::Exception ("[ModuleSourceMoisture::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	/*! MoistureLoad (moisture balance) and MoistureLoadEnthalpy (heat balance), both SOURCE. */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature, LiquidContent (STATE), MoistureLoad, MoistureLoadEnthalpy (SOURCE). */
	void resolveQuantityIndices() override;
	/*! The two sources of one element; 0 without a water source in force. */
	void updateSources(unsigned int element) override;

	/*! Source g [kg/m3s] limited by the liquid content thetaL between the lower limit W and the
		upper limit U; thetaEff the material's THETA_EFF.
	*/
	static double contentLimited(double g, double thetaL, double W, double U, double thetaEff);

private:
	unsigned int	temperatureSlot = 0;
	unsigned int	liquidContentSlot = 0;
	unsigned int	moistureLoadSlot = 0;
	unsigned int	enthalpySlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceMoistureH
