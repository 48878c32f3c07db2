/*	The Materials section of a project: the material references.

	Each entry names a material file under the name that material assignments use.
*/
#ifndef VALLORN_MaterialsH
#define VALLORN_MaterialsH

#include <vector>

#include "VALLORN_MaterialReference.h"

class TiXmlElement;

namespace VALLORN {

/*! The material references of a project, in file order. Plain value type. */
class Materials {
public:
	/*! Replaces the list by the entries of the Materials element.
		Throws KOR::Exception ("[read_range_XML]") for a failing entry; entries read before
		stay in the list.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends the comment "List of all materials used in this construction", the "Materials"
		element with one "MaterialReference" per entry and the separator comment; nothing for an
		empty list.
	*/
	void writeXML(TiXmlElement * root, bool writeCompleteForm) const;

	/*! Accepts the list as it is (no material reference is rejected here). */
	void checkParameters() const {}

	/*! The material references. */
	std::vector<MaterialReference>	m_materialReferences;
};

} // namespace VALLORN

#endif // VALLORN_MaterialsH
