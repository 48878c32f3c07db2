/*	Short-wave radiation absorbed inside transparent material (identifier
	"SourceVolumeAbsorption", field condition type VolumeAbsorption).

	The imposed radiation I [W/m2] (SWRadiationImposed) enters the irradiated
	face of the range, less the reflected part: q0 = (1 - Reflection) I. It
	decays along the flow direction by Beer-Lambert, in one band (Extinction k1)
	or in two (weight w of the band with Extinction2 k2):
	I(s) = q0 ((1 - w) exp(-k1 s) + w exp(-k2 s)).
	An element whose faces lie at the depths s1 and s2 absorbs
	(I(s1) - I(s2)) / d [W/m3], d its width in the flow direction; the depths
	come from the model's set-up (negative entry depths count as 0).
	VolumeAbsorptionOutRadiation stays 0.
*/
#ifndef VALLORN_MODEL_ModuleSourceVolumeAbsorptionH
#define VALLORN_MODEL_ModuleSourceVolumeAbsorptionH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN {
	class FieldCond;
}

namespace VALLORN_MODEL {

/*! Volume absorption of short-wave radiation (see file comment). */
class ModuleSourceVolumeAbsorption : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceVolumeAbsorption"; }
	const char * description() const override { return "Simple predefined energy source (KOR)"; }
	/*! Checks every volume-absorption field condition of the element: SWRadiationImposed reference,
		FlowDirection given, and in rotation-symmetric geometry a flow in y.
		Throws KOR::Exception ("[ModuleSourceVolumeAbsorption::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	/*! ThermalLoadVolumeAbsorption (heat balance) and VolumeAbsorptionOutRadiation (output only). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! ThermalLoadVolumeAbsorption, VolumeAbsorptionOutRadiation (SOURCE). */
	void resolveQuantityIndices() override;
	/*! The two sources of one element; 0 without a volume absorption in force. */
	void updateSources(unsigned int element) override;

	/*! Radiation [W/m2] left at depth s of the field condition's material for q0 entering. */
	static double remainingRadiation(const VALLORN::FieldCond & fc, double q0, double s);

private:
	unsigned int	loadSlot = 0;
	unsigned int	outRadiationSlot = 0;
};

/*! Throws the media-flow refusal of rotation-symmetric geometry for a flow direction other than
	2 and 3 (y), when the model's geometry is rotation symmetric. Shared with the ground water flow.
*/
void checkFlowDirectionForGeometry(const char * funcId, int flowDirection);

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceVolumeAbsorptionH
