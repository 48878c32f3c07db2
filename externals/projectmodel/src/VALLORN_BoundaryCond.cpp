/*	Boundary conditions: one flux across the outer surface of the construction. */
#include "VALLORN_BoundaryCond.h"

#include <locale>
#include <sstream>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"

#include "VALLORN_KeywordList.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

// The category strings pick a keyword list in KeywordList. An index obtained for one category
// belongs to the array of the same enumeration, so CATEGORY_PARA goes with m_para and
// CATEGORY_FLAG with m_flag.
const char * const CATEGORY_CONDITION	= "BoundaryCond::condition_t";
const char * const CATEGORY_KIND		= "BoundaryCond::kind_t";
const char * const CATEGORY_PARA		= "BoundaryCond::para_t";
const char * const CATEGORY_INTPARA		= "BoundaryCond::intpara_t";
const char * const CATEGORY_FLAG		= "BoundaryCond::flag_t";
const char * const CATEGORY_OUTPUT		= "BoundaryCond::output_t";
// Climate quantities use the enumeration of ClimateCond, because m_ccReferences, m_climateConds
// and m_generatedClimateConds are all indexed by it.
const char * const CATEGORY_CC			= "ClimateCond::condition_t";

const char * const MSG_EXPECTED_NAME	= "Expected 'name' attribute in BoundaryCondition.";
const char * const MSG_EXPECTED_TYPE	= "Expected 'type' attribute in BoundaryCondition.";
const char * const MSG_EXPECTED_KIND	= "Expected 'kind' attribute in BoundaryCondition.";
const char * const MSG_INVALID_INTPARA	= "Invalid parameter value for '%1' property.";
const char * const MSG_UNKNOWN_TAG		= "Unknown XML tag with name '%1' in BoundaryCondition element.";
const char * const MSG_ERROR_READING	= "Error reading BoundaryCondition element.";

const char * const MSG_PIPE_DIAMETER	= "Pipe diameter must be larger than twice the thickness!";
const char * const MSG_ERROR_IN_BC		= "Error in boundary condition '%1' with type '%2'.";

// The two climate condition messages take their arguments in opposite order: here the name comes
// first and the type second, in the next one the type comes first.
const char * const MSG_INVALID_CC_TYPE	= "Invalid climate condition assignment with name '%1', should be of type '%2'";
const char * const MSG_CC_NOT_FOUND		= "Could not find climate condition with type '%1' and name '%2'!";
const char * const MSG_AUTO_GENERATING	= "Auto-generating CC '%1' for constant value: %2, referenced from  BC '%3'\n";
const char * const MSG_ERROR_LINKING	= "Error linking climate conditions to boundary condtions!";

/*! Name of the constant parameter of generated climate conditions. */
const char * const CONSTANT_PARAMETER_NAME = "Constant";

} // namespace


// A null link means that no climate condition is attached to that quantity; assignClimateCond()
// sets the links later.
BoundaryCond::BoundaryCond() {
	for (const ClimateCond *& cc : m_climateConds)
		cc = nullptr;
}


// Member-wise copy (keep in step with the member list), then the links are re-pointed.
BoundaryCond::BoundaryCond(const BoundaryCond & other) :
	m_type(other.m_type),
	m_kind(other.m_kind),
	m_name(other.m_name),
	m_scheduleName(other.m_scheduleName),
	m_otherInterfaceReference(other.m_otherInterfaceReference),
	m_contactConditionName(other.m_contactConditionName),
	m_generatedClimateConds(other.m_generatedClimateConds),
	schedule(other.schedule),
	m_contactCond(other.m_contactCond)
{
	// A member that neither the initialiser list nor one of these loops covers would be
	// default-initialised in the copy instead of copied.
	for (int i = 0; i < NUM_P; ++i)
		m_para[i] = other.m_para[i];
	for (int i = 0; i < NUM_IP; ++i)
		m_intPara[i] = other.m_intPara[i];
	for (int i = 0; i < NUM_F; ++i)
		m_flag[i] = other.m_flag[i];
	for (int i = 0; i < NUM_O; ++i)
		m_outputs[i] = other.m_outputs[i];
	for (int i = 0; i < ClimateCond::NUM_C; ++i)
		m_ccReferences[i] = other.m_ccReferences[i];
	// Must follow the copy of m_generatedClimateConds, because the new links are addresses inside
	// this object's own vector.
	relinkGenerated(other);
}


// Builds a complete copy first and then moves it in, so an exception while copying leaves this
// object unchanged. The links prepared in the copy point into its vector of generated conditions;
// they stay valid because a moved vector hands over its buffer. A move assignment that copied the
// elements instead would break them.
BoundaryCond & BoundaryCond::operator=(const BoundaryCond & other) {
	if (this != &other) {
		BoundaryCond copy(other);
		*this = std::move(copy);
	}
	return *this;
}


// Sets the climate links of a copy. A link into the other object's generated conditions is
// translated to the same position in this object's vector, otherwise it would dangle once the
// other object is gone. Links to conditions of the project's list are shared and taken over as
// they are. Requires that m_generatedClimateConds has already been copied.
void BoundaryCond::relinkGenerated(const BoundaryCond & other) {
	const ClimateCond * otherBegin = other.m_generatedClimateConds.data();
	const ClimateCond * otherEnd = otherBegin + other.m_generatedClimateConds.size();
	for (int i = 0; i < ClimateCond::NUM_C; ++i) {
		const ClimateCond * link = other.m_climateConds[i];
		// With otherBegin as slot 0, a link to slot 3 gives the offset 3 and becomes the address
		// of slot 3 here. For an empty vector both bounds are equal, so no link falls between
		// them.
		if (link != nullptr && link >= otherBegin && link < otherEnd)
			m_climateConds[i] = m_generatedClimateConds.data() + (link - otherBegin);
		else
			m_climateConds[i] = link;
	}
}


// Reads the three required attributes, then dispatches on the tag of each child element. Members
// without a matching element keep their value, and a repeated element overwrites the earlier one.
// Errors in the attributes are thrown as they are, errors in the children are wrapped in
// MSG_ERROR_READING.
void BoundaryCond::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[BoundaryCond::readXML]";

	const char * attrib = element->Attribute("name");
	if (attrib == nullptr)
		throw KOR::Exception(MSG_EXPECTED_NAME, FUNC_ID);
	m_name = attrib;
	attrib = element->Attribute("type");
	if (attrib == nullptr)
		throw KOR::Exception(MSG_EXPECTED_TYPE, FUNC_ID);
	m_type = static_cast<condition_t>(KeywordList::Enumeration(CATEGORY_CONDITION, attrib));
	attrib = element->Attribute("kind");
	if (attrib == nullptr)
		throw KOR::Exception(MSG_EXPECTED_KIND, FUNC_ID);
	m_kind = static_cast<kind_t>(KeywordList::Enumeration(CATEGORY_KIND, attrib));

	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string & tag = c->ValueStr();
			if (tag == "KOR:Parameter") {
				std::string name, unit;
				double value = 0;
				readParameterElement(c, name, unit, value);
				const int idx = KeywordList::Enumeration(CATEGORY_PARA, name);
				// The parameter is stored under the spelling of the keyword list, not under the
				// text found in the file; the flags, outputs and integer parameters below do the
				// same.
				setParameterFromElement(m_para[idx], KeywordList::Keyword(CATEGORY_PARA, idx), value, unit, FUNC_ID);
			}
			else if (tag == "KOR:Flag" || tag == "Output") {
				std::string name, text;
				xmlAttributeText(c, "name", false, name, text);
				if (tag == "KOR:Flag") {
					const int idx = KeywordList::Enumeration(CATEGORY_FLAG, name);
					m_flag[idx].set(KeywordList::Keyword(CATEGORY_FLAG, idx), text);
				}
				else {
					const int idx = KeywordList::Enumeration(CATEGORY_OUTPUT, name);
					m_outputs[idx].set(KeywordList::Keyword(CATEGORY_OUTPUT, idx), text);
				}
			}
			else if (tag == "CCReference") {
				std::string type, text;
				xmlAttributeText(c, "type", false, type, text);
				const int idx = KeywordList::Enumeration(CATEGORY_CC, type);
				// Kept as plain text, since it may be the name of a climate condition or a
				// constant such as "20 C". assignClimateCond() decides which once the list of
				// conditions is known.
				m_ccReferences[idx] = text;
			}
			else if (tag == "Schedule") {
				m_scheduleName = xmlElementText(c);
			}
			else if (tag == "OtherInterfaceReference") {
				m_otherInterfaceReference = xmlElementText(c);
			}
			else if (tag == "ContactConditionName") {
				m_contactConditionName = xmlElementText(c);
			}
			else if (KeywordList::HasKeyword(CATEGORY_INTPARA, tag)) {
				// For integer parameters the tag itself is the keyword, which is why HasKeyword()
				// is asked before Enumeration().
				std::istringstream strm(xmlElementText(c));
				// The stream starts with the global locale; the classic one keeps its digit
				// grouping out of the number format of the file.
				strm.imbue(std::locale::classic());
				int value = 0;
				if (!(strm >> value))
					throw KOR::Exception(KOR::FormatText(MSG_INVALID_INTPARA).arg(tag), FUNC_ID);
				const int idx = KeywordList::Enumeration(CATEGORY_INTPARA, tag);
				m_intPara[idx].set(KeywordList::Keyword(CATEGORY_INTPARA, idx), value);
			}
			else {
				// Unlike the unknown elements of some other sections, which only give a warning,
				// an unknown tag here ends the reading.
				throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_TAG).arg(tag), FUNC_ID);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_ERROR_READING, FUNC_ID);
	}
}


// Checks the pipe collector model of heat conduction; other combinations of type and kind return
// at once. The first violated rule throws, wrapped with the name and type of this boundary
// condition.
void BoundaryCond::checkParameters() const {
	const char * const FUNC_ID = "[BoundaryCond::checkParameters]";
	if (m_type != C_HeatConduction || m_kind != K_PipeCollectorModel)
		return;

	// the value must be given under its keyword, convertible into the limit's unit and above it
	auto requireAbove = [this](para_t p, double limit, const char * unit) {
		m_para[p].checkIfValueIsUpperBound(KOR::Parameter(KeywordList::Keyword(CATEGORY_PARA, p), limit, unit), false);
	};

	try {
		requireAbove(P_PipeCollectorDiameter, 0, "m");
		requireAbove(P_PipeCollectorThermalConductivity, 0, "W/mK");
		requireAbove(P_PipeCollectorThickness, 0, "m");
		// The heat capacity of the fluid is required here only if no other interface is referenced
		// and the heat pipe fluid settings are off.
		if (m_otherInterfaceReference.empty() && !isFlagOn(F_FluidSettingsHeatPipe))
			requireAbove(P_PipeCollectorFluidHeatCapacity, 0, "J/kgK");
		requireAbove(P_PipeCollectorLength, 0, "m");
		requireAbove(P_PipeCollectorModelFraction, 0, "%");
		// A glycol content is demanded only with the heat pipe fluid settings on and a glycol kind
		// other than 0.
		if (isFlagOn(F_FluidSettingsHeatPipe) && m_intPara[IP_HP_GlycolKind].m_value != 0)
			requireAbove(P_PipeCollectorGlycolContent, 0, "%");
		// Both values are known to be positive by now. Equality is refused too, as it leaves no
		// inner cross-section: a diameter of 0.02 m with a wall of 0.01 m gives 0.02 <= 2 * 0.01
		// and throws.
		if (m_para[P_PipeCollectorDiameter].m_value <= 2 * m_para[P_PipeCollectorThickness].m_value)
			throw KOR::Exception(MSG_PIPE_DIAMETER, FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_IN_BC).arg(m_name)
							 .arg(KeywordList::Description(CATEGORY_CONDITION, m_type)), FUNC_ID);
	}
}


// Turns the texts in m_ccReferences into links. A text that equals the name of a listed condition
// links to that condition, any other text is parsed as a constant and gets a generated condition.
// The links point into ccList, so the vector must outlive them and must not reallocate; after a
// change to it the assignment has to be repeated.
void BoundaryCond::assignClimateCond(const std::vector<ClimateCond> & ccList) {
	const char * const FUNC_ID = "[BoundaryCond::assignClimateCond]";

	// exactly one slot per climate quantity; existing entries are kept
	m_generatedClimateConds.resize(ClimateCond::NUM_C);

	try {
		for (int i = 0; i < ClimateCond::NUM_C; ++i) {
			const std::string & ref = m_ccReferences[i];
			if (ref.empty())
				continue;

			const ClimateCond * found = nullptr;
			for (const ClimateCond & cc : ccList) {
				// The name alone decides the search and the first match ends it; the type is
				// compared afterwards, so that a wrong type gives its own error.
				if (cc.m_name == ref) {
					found = &cc;
					break;
				}
			}
			if (found != nullptr) {
				if (found->m_type != i)
					throw KOR::Exception(KOR::FormatText(MSG_INVALID_CC_TYPE).arg(ref)
										 .arg(KeywordList::Keyword(CATEGORY_CC, i)), FUNC_ID);
				m_climateConds[i] = found;
				continue;
			}

			// no condition of that name: a constant "value unit"
			KOR::Parameter constant;
			// The parameter needs a non-empty name, because prepareCalculation() takes an unnamed
			// parameter as missing.
			if (!constant.set(CONSTANT_PARAMETER_NAME, ref))
				throw KOR::Exception(KOR::FormatText(MSG_CC_NOT_FOUND)
									 .arg(KeywordList::Keyword(CATEGORY_CC, i)).arg(ref), FUNC_ID);
			KOR::message(KOR::FormatText(MSG_AUTO_GENERATING).arg(KeywordList::Keyword(CATEGORY_CC, i))
						 .arg(constant.toString(true)).arg(m_name), KOR::MSG_PROGRESS, FUNC_ID, 1);
			ClimateCond generated;
			generated.m_type = static_cast<ClimateCond::condition_t>(i);
			generated.m_kind = ClimateCond::K_Constant;
			generated.m_para[ClimateCond::P_ConstantValue] = constant;
			// Puts the constant into the current value, so it has to run before the condition is
			// copied into its slot.
			generated.prepareCalculation();
			m_generatedClimateConds[i] = generated;
			// Taking the address is possible because the vector got its full size before the loop
			// and does not grow in it.
			m_climateConds[i] = &m_generatedClimateConds[i];
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_ERROR_LINKING, FUNC_ID);
	}
}

} // namespace VALLORN
