#include "VALLORN_MODEL_ModuleModelInterface.h"

namespace VALLORN_MODEL {

ModuleModelInterface * ModuleModelInterface::m_current = nullptr;

ModuleModelInterface::ModuleModelInterface() {
	m_current = this;
}

ModuleModelInterface::~ModuleModelInterface() {
	if (m_current == this)
		m_current = nullptr;
}

bool ModuleModelInterface::currentOutputValue(unsigned int /*definition*/, double & /*value*/) {
	return false;
}

} // namespace VALLORN_MODEL
