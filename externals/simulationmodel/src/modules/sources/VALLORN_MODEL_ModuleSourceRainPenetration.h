/*	Rain water that penetrates a cladding (identifier "SourceRainPenetration",
	field condition type RainSource).

	A fraction (RainFraction) of the wind-driven rain that reaches the surface
	of another interface (OtherInterfaceReference) is deposited behind the
	cladding as a water source spread over the thickness of the source layer:
	s = g_normal RainFraction / t [kg/m3s], g_normal the rain flux normal to
	that interface's surface by its rain condition in force. No rain below the
	condition's MinRainTemperature (snow); the source fades out smoothly as the
	element approaches THETA_EFF. The water arrives at the air temperature:
	MoistureLoadEnthalpyRainPenetration = s 4180 T_a.
*/
#ifndef VALLORN_MODEL_ModuleSourceRainPenetrationH
#define VALLORN_MODEL_ModuleSourceRainPenetrationH

#include <map>

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN {
	class FieldCond;
	class Interface;
}

namespace VALLORN_MODEL {

/*! Rain penetration source (see file comment). */
class ModuleSourceRainPenetration : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceRainPenetration"; }
	const char * description() const override { return "Source of rain water which penetrates through a cladding."; }
	/*! Checks every rain-source field condition of the element: the interface it names and that
		interface's rain conditions (Temperature reference, by kind the rain references and the
		interface parameters). Throws KOR::Exception ("[ModuleSourceRainPenetration::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	/*! MoistureLoadRainPenetration (moisture), MoistureLoadEnthalpyRainPenetration (heat), SOURCE. */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature, LiquidContent (STATE), MoistureLoadRainPenetration,
		MoistureLoadEnthalpyRainPenetration (SOURCE).
	*/
	void resolveQuantityIndices() override;
	/*! The two sources of one element; 0 without a rain source in force. */
	void updateSources(unsigned int element) override;

private:
	unsigned int	temperatureSlot = 0;
	unsigned int	liquidContentSlot = 0;
	unsigned int	moistureLoadSlot = 0;
	unsigned int	enthalpySlot = 0;
	/*! The interface named by each checked field condition (read-only during the run). */
	std::map<const VALLORN::FieldCond *, const VALLORN::Interface *>	m_interfaces;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceRainPenetrationH
