/*	The Assignments section. */
#include "VALLORN_Assignments.h"

#include "KOR_Exception.h"

#include "VALLORN_Disc.h"
#include "VALLORN_ReadRangeXML.h"

namespace VALLORN {

void Assignments::readXML(const TiXmlElement * element) {
	// The element must not be null; a section without child elements hands on a null pointer.
	read_range_XML(element->FirstChildElement(), m_assignments);
}


void Assignments::checkParameters(const Disc & disc) const {
	try {
		// The first failing assignment ends the check; an empty list passes.
		for (const Assignment & a : m_assignments)
			a.checkParameters(disc);
	}
	catch (KOR::Exception & ex) {
		// Other exception types leave unwrapped.
		throw KOR::Exception(ex, "Assignments have invalid parameters.", "[Assignments::checkParameters]");
	}
}

} // namespace VALLORN
