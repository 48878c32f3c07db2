/*	The Materials section. */
#include "VALLORN_Materials.h"

#include "VALLORN_ReadRangeXML.h"

namespace VALLORN {

// Fills the material reference list from the child elements, emptying it first to drop old
// entries.
void Materials::readXML(const TiXmlElement * element) {
	m_materialReferences.clear();
	read_range_XML(element->FirstChildElement(), m_materialReferences);
}

} // namespace VALLORN
