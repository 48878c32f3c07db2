/*	Prescribed pollutant (VOC) production (identifier "SourceVOC", field
	condition type VOCSource).

	The element's VOCSource [kg/m3s, per element volume] is the current value of
	the VOCSource climate reference of the field condition in force (the one
	listed last whose schedule is absent or active), 0 without one. Every VOCSource
	field condition of an element is checked at set-up, whatever its schedule, so
	that one coming into force later cannot lack its reference.
*/
#ifndef VALLORN_MODEL_ModuleSourceVOCH
#define VALLORN_MODEL_ModuleSourceVOCH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! VOC source (see file comment). */
class ModuleSourceVOC : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceVOC"; }
	const char * description() const override { return "Simple predefined VOC source (KOR)"; }
	/*! Every VOCSource field condition of the element needs its VOCSource reference. Throws
		KOR::Exception ("[ModuleSourceVOC::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	/*! VOCSource (SOURCE, gas-phase VOC balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	void resolveQuantityIndices() override;
	/*! The element's VOCSource. Allocates nothing. */
	void updateSources(unsigned int element) override;

private:
	unsigned int	m_slotSource = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceVOCH
