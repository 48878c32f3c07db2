/*	Boundary conditions: one flux across the outer surface of the construction. */
#include "VALLORN_BoundaryCond.h"

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_UnitDimension.h"

#include "VALLORN_ClimateCondLinks.h"
#include "VALLORN_KeywordElements.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_KeywordParameterChecks.h"
#include "VALLORN_ParameterRanges.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

const char * const CATEGORY_CONDITION	= "BoundaryCond::condition_t";
const char * const CATEGORY_KIND		= "BoundaryCond::kind_t";
const char * const CATEGORY_PARA		= "BoundaryCond::para_t";
const char * const CATEGORY_INTPARA		= "BoundaryCond::intpara_t";
const char * const CATEGORY_FLAG		= "BoundaryCond::flag_t";
const char * const CATEGORY_OUTPUT		= "BoundaryCond::output_t";
const char * const CATEGORY_CC			= "ClimateCond::condition_t";

const char * const OBJECT_KIND			= "boundary condition";

/*! Largest surface heat transfer coefficient taken: far beyond forced convection of water and
	condensing steam (about 1e5 W/m2K); larger values only break the integration.
*/
const double MAX_HEAT_EXCHANGE_COEFFICIENT	= 1e6;
/*! Largest vapour transfer coefficient taken: seven orders above the strongest convection and
	two above the coefficient by which the ground-contact models hold a surface at the
	ground's humidity; larger values only break the integration.
*/
const double MAX_VAPOR_EXCHANGE_COEFFICIENT	= 1;
/*! Largest rain exposure, deposition and exposure factor taken (the standards' factors lie
	below 2).
*/
const double MAX_RAIN_FACTOR				= 10;
/*! Range of a rain temperature limit, in C. */
const double MIN_RAIN_TEMPERATURE			= -100;
const double MAX_RAIN_TEMPERATURE			= 100;

/*! Ranges of the coefficients of every type and kind: a negative coefficient would pump heat
	or moisture against the difference that drives it, a fraction of radiation lies within 0
	and 1. Factors and fractions are compared in their base unit, as files give them in
	"---", "-" or "%".
*/
const ParameterRange COMMON_RANGES[] = {
	{ BoundaryCond::P_ExchangeCoefficient,			RL_Included, 0, RL_None, 0, nullptr },
	{ BoundaryCond::P_ExchangeSlope,				RL_None, 0, RL_None, 0, nullptr },
	{ BoundaryCond::P_ExchangeExponent,				RL_None, 0, RL_None, 0, nullptr },
	{ BoundaryCond::P_ExposureCoefficient,			RL_Included, 0, RL_Included, MAX_RAIN_FACTOR, nullptr },
	{ BoundaryCond::P_RainExposureFactor,			RL_Included, 0, RL_Included, MAX_RAIN_FACTOR, nullptr },
	{ BoundaryCond::P_RainDepositionFactor,			RL_Included, 0, RL_Included, MAX_RAIN_FACTOR, nullptr },
	{ BoundaryCond::P_MinRainTemperature,			RL_Included, MIN_RAIN_TEMPERATURE, RL_Included, MAX_RAIN_TEMPERATURE, "C" },
	{ BoundaryCond::P_SurfaceAbsorptionCoefficient,	RL_Included, 0, RL_Included, 1, nullptr },
	{ BoundaryCond::P_SurfaceEmissionCoefficient,	RL_Included, 0, RL_Included, 1, nullptr },
	{ BoundaryCond::P_SDValue,						RL_Included, 0, RL_None, 0, "m" },
	{ BoundaryCond::P_FlowCoefficient,				RL_None, 0, RL_None, 0, nullptr },
	{ BoundaryCond::P_SurfaceLiquidFraction,		RL_Included, 0, RL_None, 0, nullptr },
};
/*! Upper limits of the exchange coefficients of the exchange kinds, by type. */
const ParameterRange HEAT_EXCHANGE_RANGES[] = {
	{ BoundaryCond::P_ExchangeCoefficient, RL_Included, 0, RL_Included, MAX_HEAT_EXCHANGE_COEFFICIENT, "W/m2K" },
};
const ParameterRange VAPOR_EXCHANGE_RANGES[] = {
	{ BoundaryCond::P_ExchangeCoefficient, RL_Included, 0, RL_Included, MAX_VAPOR_EXCHANGE_COEFFICIENT, "s/m" },
};
const char * const MSG_EXPECTED_NAME	= "Expected 'name' attribute in BoundaryCondition.";
const char * const MSG_EXPECTED_TYPE	= "Expected 'type' attribute in BoundaryCondition.";
const char * const MSG_EXPECTED_KIND	= "Expected 'kind' attribute in BoundaryCondition.";
const char * const MSG_UNKNOWN_TAG		= "Unknown XML tag with name '%1' in BoundaryCondition element.";
const char * const MSG_ERROR_READING	= "Error reading BoundaryCondition element.";

const char * const MSG_PIPE_DIAMETER	= "Pipe diameter must be larger than twice the thickness!";
const char * const MSG_ERROR_IN_BC		= "Error in boundary condition '%1' with type '%2'.";

const char * const MSG_INVALID_CC_TYPE	= "Invalid climate condition assignment with name '%1', should be of type '%2'";
const char * const MSG_AUTO_GENERATING	= "Auto-generating CC '%1' for constant value: %2, referenced from  BC '%3'\n";
const char * const MSG_ERROR_LINKING	= "Error linking climate conditions to boundary condtions!";

} // namespace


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
	relinkGenerated(other);
}


BoundaryCond & BoundaryCond::operator=(const BoundaryCond & other) {
	if (this != &other) {
		BoundaryCond copy(other);
		*this = std::move(copy);
	}
	return *this;
}


void BoundaryCond::relinkGenerated(const BoundaryCond & other) {
	relinkGeneratedClimateConds(other.m_generatedClimateConds, other.m_climateConds,
								m_generatedClimateConds, m_climateConds, ClimateCond::NUM_C);
}


/*! The unit of the exchange coefficient of a condition type, nullptr when the type gives none. */
static const char * exchangeCoefficientUnit(BoundaryCond::condition_t type) {
	switch (type) {
		case BoundaryCond::C_HeatConduction :	return "W/m2K";
		case BoundaryCond::C_VaporDiffusion :	return "s/m";
		default :								return nullptr;
	}
}


void BoundaryCond::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[BoundaryCond::readXML]";

	m_name = requiredAttribute(element, "name", MSG_EXPECTED_NAME, FUNC_ID);
	m_type = static_cast<condition_t>(KeywordList::Enumeration(CATEGORY_CONDITION,
								requiredAttribute(element, "type", MSG_EXPECTED_TYPE, FUNC_ID)));
	m_kind = static_cast<kind_t>(KeywordList::Enumeration(CATEGORY_KIND,
								requiredAttribute(element, "kind", MSG_EXPECTED_KIND, FUNC_ID)));

	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string & tag = c->ValueStr();
			if (tag == "KOR:Parameter") {
				readKeywordParameter(c, CATEGORY_PARA, m_para, FUNC_ID);
			}
			else if (tag == "KOR:Flag") {
				readKeywordFlag(c, CATEGORY_FLAG, m_flag);
			}
			else if (tag == "Output") {
				readKeywordFlag(c, CATEGORY_OUTPUT, m_outputs);
			}
			else if (tag == "CCReference") {
				std::string type, text;
				xmlAttributeText(c, "type", false, type, text);
				const int idx = KeywordList::Enumeration(CATEGORY_CC, type);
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
				readKeywordIntParameter(c, CATEGORY_INTPARA, m_intPara, FUNC_ID);
			}
			else {
				throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_TAG).arg(tag), FUNC_ID);
			}
		}
		// the exchange coefficient has no unit of its own: the condition type gives it
		const char * exchangeUnit = exchangeCoefficientUnit(m_type);
		const KOR::Parameter & exchange = m_para[P_ExchangeCoefficient];
		if (exchangeUnit != nullptr && !exchange.m_name.empty())
			KOR::requireUnitDimension(exchange.m_name, exchange.m_ioUnit.name(), exchangeUnit, FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_ERROR_READING, FUNC_ID);
	}
}


void BoundaryCond::checkParameters() const {
	const char * const FUNC_ID = "[BoundaryCond::checkParameters]";
	// the ranges of the type first: they give the limits in the unit of the type
	if (m_kind == K_Exchange && m_type == C_HeatConduction)
		checkParameterRanges(m_para, HEAT_EXCHANGE_RANGES, OBJECT_KIND, m_name, FUNC_ID);
	if (m_kind == K_Exchange && m_type == C_VaporDiffusion)
		checkParameterRanges(m_para, VAPOR_EXCHANGE_RANGES, OBJECT_KIND, m_name, FUNC_ID);
	checkParameterRanges(m_para, COMMON_RANGES, OBJECT_KIND, m_name, FUNC_ID);
	if (m_type != C_HeatConduction || m_kind != K_PipeCollectorModel)
		return;

	const KeywordParameterChecks check(m_para, CATEGORY_PARA);

	try {
		check.above(P_PipeCollectorDiameter, 0, "m");
		check.above(P_PipeCollectorThermalConductivity, 0, "W/mK");
		check.above(P_PipeCollectorThickness, 0, "m");
		if (m_otherInterfaceReference.empty() && !isFlagOn(F_FluidSettingsHeatPipe))
			check.above(P_PipeCollectorFluidHeatCapacity, 0, "J/kgK");
		check.above(P_PipeCollectorLength, 0, "m");
		check.above(P_PipeCollectorModelFraction, 0, "%");
		if (isFlagOn(F_FluidSettingsHeatPipe) && m_intPara[IP_HP_GlycolKind].m_value != 0)
			check.above(P_PipeCollectorGlycolContent, 0, "%");
		if (m_para[P_PipeCollectorDiameter].m_value <= 2 * m_para[P_PipeCollectorThickness].m_value)
			throw KOR::Exception(MSG_PIPE_DIAMETER, FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_IN_BC).arg(m_name)
							 .arg(KeywordList::Description(CATEGORY_CONDITION, m_type)), FUNC_ID);
	}
}


void BoundaryCond::assignClimateCond(const std::vector<ClimateCond> & ccList) {
	const char * const FUNC_ID = "[BoundaryCond::assignClimateCond]";

	// exactly one slot per climate quantity; existing entries are kept
	m_generatedClimateConds.resize(ClimateCond::NUM_C);

	try {
		for (int i = 0; i < ClimateCond::NUM_C; ++i)
			if (!m_ccReferences[i].empty())
				linkClimateCondReference(ccList, m_ccReferences[i], i, MSG_INVALID_CC_TYPE, MSG_AUTO_GENERATING,
										 m_name, FUNC_ID, m_generatedClimateConds[i], m_climateConds[i]);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_ERROR_LINKING, FUNC_ID);
	}
}

} // namespace VALLORN
