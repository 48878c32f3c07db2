/*
 * Keeps the process-wide current-model pointer in step with object lifetimes and finds a
 * material's pollutant index from its address.
 */
#include "VALLORN_MODEL_ModuleModelInterface.h"

#include <MM_Material.h>

namespace VALLORN_MODEL {

ModuleModelInterface * ModuleModelInterface::m_current = nullptr;

ModuleModelInterface::ModuleModelInterface() {
	m_current = this;
}

ModuleModelInterface::~ModuleModelInterface() {
	// A model destroyed after another became current must leave that one's pointer in place.
	if (m_current == this)
		m_current = nullptr;
}

bool ModuleModelInterface::currentOutputValue(unsigned int /*definition*/, double & /*value*/) {
	return false;
}

std::uint32_t ModuleModelInterface::vocMaterialIndex(const MM::Material * mat) const {
	if (mat == nullptr || m_materialTable == nullptr || m_materialTable->empty())
		return NO_VOC_MATERIAL;
	const MM::Material * first = m_materialTable->data();
	// The subtraction below is defined only for pointers into the table's array, so outside
	// materials must leave here.
	if (mat < first || mat >= first + m_materialTable->size())
		return NO_VOC_MATERIAL;
	const std::size_t pos = static_cast<std::size_t>(mat - first);
	return pos < m_vocMaterialIndex.size() ? m_vocMaterialIndex[pos] : NO_VOC_MATERIAL;
}

} // namespace VALLORN_MODEL
