/*
 * Resolves a quantity's type and name to its slot through the current model, so a model must be
 * current before modules resolve their slots; otherwise it throws.
 */
#include "VALLORN_MODEL_AbstractModule.h"

#include <KOR_Exception.h>

namespace VALLORN_MODEL {

namespace {
const char * const NO_CURRENT_MODEL = "No simulation model is current.";
}

unsigned int AbstractModule::quantityIndex(int type, const std::string & name) {
	const char * const FUNC_ID = "[AbstractModule::quantityIndex]";
	ModuleModelInterface * m = moduleModel();
	if (m == nullptr)
		throw KOR::Exception(NO_CURRENT_MODEL, FUNC_ID);
	return m->resolveQuantityIndex(KOR::Quantity(static_cast<KOR::Quantity::type_t>(type), name));
}

} // namespace VALLORN_MODEL
