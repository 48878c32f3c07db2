/*	Writing the Discretization section and the ranges of the assignments. */
#include "VALLORN_Disc.h"

#include <tinyxml.h>

#include "KOR_XMLHelpers.h"

namespace VALLORN {

namespace {

const char * const COMMENT_DISC = "Discretization data (grid and sketches)";

/*! True when the steps are not the default of the y and z directions (one step of 1). */
bool stepsToWrite(const KOR::UnitVector & steps) {
	return steps.size() > 1 || (steps.size() == 1 && steps.m_values.front() != 1);
}

/*! Appends a steps element: attribute "unit" and the widths, written exactly (a grid that
	changed its widths on every save would give other results).
*/
void writeSteps(TiXmlElement * parent, const char * elementName, const KOR::UnitVector & steps) {
	KOR::appendSingleAttributeElement(parent, elementName, "unit", steps.m_unit.name(), KOR::vectorText(steps.m_values));
}

} // namespace


void Disc::writeXML(TiXmlElement * root) const {
	const Disc defaults;
	if (m_xSteps == defaults.m_xSteps && m_ySteps == defaults.m_ySteps && m_zSteps == defaults.m_zSteps &&
		m_thetaZ == defaults.m_thetaZ && m_maxElementWidth.m_value == 0)
	{
		return;
	}
	KOR::appendComment(root, COMMENT_DISC);
	TiXmlElement * e = KOR::appendSingleAttributeElement(root, "Discretization", nullptr, std::string(), std::string());
	if (!m_xSteps.empty())
		writeSteps(e, "XSteps", m_xSteps);
	if (stepsToWrite(m_ySteps))
		writeSteps(e, "YSteps", m_ySteps);
	if (stepsToWrite(m_zSteps))
		writeSteps(e, "ZSteps", m_zSteps);
	// as "KOR:Parameter" named "ThetaZ", the form the reader takes; an element named "ThetaZ"
	// would be passed over with a warning and the rotation lost
	if (m_thetaZ.m_value != 0)
		KOR::appendParameterElementValue(e, "ThetaZ", m_thetaZ.m_ioUnit.name(), m_thetaZ.valueInIOUnit());
	if (m_maxElementWidth.m_value != 0)
		KOR::appendParameterElementValue(e, "MaxElementWidth", m_maxElementWidth.m_ioUnit.name(),
										 m_maxElementWidth.valueInIOUnit());
	KOR::appendSeparatorComment(root);
}


void Range::writeXML(TiXmlElement * parent) const {
	KOR::appendSingleAttributeElement(parent, "Range", nullptr, std::string(), encodedString());
}

} // namespace VALLORN
