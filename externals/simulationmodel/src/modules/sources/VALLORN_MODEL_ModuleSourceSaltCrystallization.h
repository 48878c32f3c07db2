/*	Placeholder of the crystallisation in the list of source modules
	(identifier "SourceSaltCrystallization").

	The crystallisation and dissolution rates are computed by the salt balance
	itself, in its state update, because they need the activity model's results
	of the same element. This module stands in the source list of every salt
	model so that the list shows where the salt sources come from; it provides no
	quantities and writes nothing.
*/
#ifndef VALLORN_MODEL_ModuleSourceSaltCrystallizationH
#define VALLORN_MODEL_ModuleSourceSaltCrystallizationH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Crystallisation entry of the source list (see file comment). */
class ModuleSourceSaltCrystallization : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceSaltCrystallization"; }
	const char * description() const override { return "Salt crystallization and dissolution (KOR)"; }
	void quantityDescriptions(QuantityDescriptionSet &) const override {}
	void resolveQuantityIndices() override {}
	void updateSources(unsigned int) override {}
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceSaltCrystallizationH
