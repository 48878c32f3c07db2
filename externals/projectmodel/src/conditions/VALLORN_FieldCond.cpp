/*	Field conditions: volume sources and field effects inside the construction. */
#include "VALLORN_FieldCond.h"

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_Unit.h"
#include "KOR_UnitList.h"

#include "VALLORN_ClimateCondLinks.h"
#include "VALLORN_KeywordElements.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_KeywordParameterChecks.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

// CCReference elements use two of these categories: the climate quantities are looked up first,
// then the additional climates.
const char * const CATEGORY_CONDITION	= "FieldCond::condition_t";
const char * const CATEGORY_PARA		= "FieldCond::para_t";
const char * const CATEGORY_INTPARA		= "FieldCond::intpara_t";
const char * const CATEGORY_FLAG		= "FieldCond::flag_t";
const char * const CATEGORY_ADDITIONAL	= "FieldCond::additionalClimate_t";
const char * const CATEGORY_CC			= "ClimateCond::condition_t";

/*! Alternative input of the convective source: air permeability at 50 Pa. */
const char * const Q50_PARAMETER_NAME	= "ConvectiveSourceQ50Value";
/*! Unit of the Q50 value before it becomes kCL. */
const char * const Q50_UNIT				= "m3/m2h";
/*! Unit of the kCL value made from Q50. */
const char * const KCL_UNIT				= "m3/m2hPa";
/*! Pressure difference of the Q50 value, Pa: kCL = Q50 / 50 Pa. */
const double Q50_PRESSURE_DIFFERENCE	= 50;

const char * const MSG_EXPECTED_NAME	= "Expected 'name' attribute in FieldCondition.";
const char * const MSG_EXPECTED_TYPE	= "Expected 'type' attribute in FieldCondition.";
const char * const MSG_UNKNOWN_TAG		= "Unknown XML tag with name '%1' in FieldCondition element.";
const char * const MSG_ERROR_READING	= "Error reading FieldCondition element.";

const char * const MSG_NOT_IMPLEMENTED	= "Parameter check for field condition type '%1' not implemented";
const char * const MSG_INVALID_UNIT		= "Invalid unit for parameter '%1'.";
const char * const MSG_ERROR_IN_FC		= "Error in field condition '%1' with type '%2'.";

const char * const MSG_INVALID_CC_TYPE	= "Invalid climate condition assignment with name '%1', should be of type '%2'";
const char * const MSG_INVALID_ADD_CC_TYPE = "Invalid additional climate condition assignment with name '%1', "
											 "should be of type '%2'";
const char * const MSG_AUTO_GENERATING	= "Auto-generating CC '%1' for constant value: %2, referenced from  FC '%3'\n";
const char * const MSG_ERROR_LINKING	= "Error linking climate conditions to field condtions!";

/*! Returned by elementData() for elements without a record. */
const FieldCond::WaterColumn NO_WATER_COLUMN;

/*! The map key of grid element (i, j, k). */
FieldCond::ElementIndex elementIndex(unsigned int i, unsigned int j, unsigned int k) {
	FieldCond::ElementIndex key;
	key.i = i;
	key.j = j;
	key.k = k;
	return key;
}

} // namespace


// Every value currently leads to temperature, also through the default label. A new additional
// climate needs its own case here, otherwise assignClimateCond() would demand a temperature
// condition for it.
ClimateCond::condition_t FieldCond::additionalClimateQuantity(additionalClimate_t ac) {
	switch (ac) {
		case AC_AmbientTemperature :
		default :
			return ClimateCond::C_Temperature;
	}
}


// A null link means that no climate condition is assigned; links are set by assignClimateCond().
FieldCond::FieldCond() {
	for (const ClimateCond *& cc : m_climateConds)
		cc = nullptr;
}


// Member-wise copy (keep in step with the member list), then the links are re-pointed.
FieldCond::FieldCond(const FieldCond & other) :
	m_type(other.m_type),
	m_name(other.m_name),
	m_scheduleName(other.m_scheduleName),
	m_sensorOutputReference(other.m_sensorOutputReference),
	m_otherInterfaceReference(other.m_otherInterfaceReference),
	m_generatedClimateConds(other.m_generatedClimateConds),
	elementIndexes(other.elementIndexes),
	volume(other.volume),
	sensorOutputIndex(other.sensorOutputIndex),
	sensorValue(other.sensorValue),
	rangeThickness(other.rangeThickness),
	minThetaEff(other.minThetaEff),
	surfacePositions(other.surfacePositions),
	elementDepths(other.elementDepths),
	waterColumns(other.waterColumns),
	schedule(other.schedule)
{
	// The array members do not appear in the initializer list above, so they are copied here
	// element by element. A new array member needs its own loop.
	for (int i = 0; i < NUM_P; ++i)
		m_para[i] = other.m_para[i];
	for (int i = 0; i < NUM_IP; ++i)
		m_intPara[i] = other.m_intPara[i];
	for (int i = 0; i < NUM_F; ++i)
		m_flag[i] = other.m_flag[i];
	for (int i = 0; i < ClimateCond::NUM_C; ++i)
		m_ccReferences[i] = other.m_ccReferences[i];
	for (int i = 0; i < NUM_AC; ++i)
		m_additionalCCReferences[i] = other.m_additionalCCReferences[i];
	// Comes last because it works on m_generatedClimateConds, which the initializer list has
	// already copied. The link pointers themselves are not copied anywhere above.
	relinkGenerated(other);
}


// Builds a complete copy first and then moves it in, so an exception during copying leaves this
// object unchanged. Using the copy constructor also keeps the member list and the relinking in one
// place. The class must have its own move assignment: without it the inner assignment would call
// this operator again without end.
FieldCond & FieldCond::operator=(const FieldCond & other) {
	if (this != &other) {
		FieldCond copy(other);
		*this = std::move(copy);
	}
	return *this;
}


// A plain copy of the pointers would leave the new object linked to conditions generated for the
// source. The helper therefore gets both sets of generated conditions and both link arrays, to
// connect the copy with its own.
void FieldCond::relinkGenerated(const FieldCond & other) {
	relinkGeneratedClimateConds(other.m_generatedClimateConds, other.m_climateConds,
								m_generatedClimateConds, m_climateConds, NUM_CLIMATE_LINKS);
}


// Name and type are read before the try block, so errors in them are not wrapped in the general
// reading error. The type does not restrict which children are accepted; any known parameter, flag
// or reference is stored for any type, and checkParameters() later looks at those that matter.
void FieldCond::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[FieldCond::readXML]";

	m_name = requiredAttribute(element, "name", MSG_EXPECTED_NAME, FUNC_ID);
	m_type = static_cast<condition_t>(KeywordList::Enumeration(CATEGORY_CONDITION,
								requiredAttribute(element, "type", MSG_EXPECTED_TYPE, FUNC_ID)));

	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string & tag = c->ValueStr();
			if (tag == "KOR:Parameter") {
				std::string name, unit;
				double value = 0;
				readParameterElement(c, name, unit, value);
				// Must be recognised before the keyword lookup, because this name is an
				// alternative input and is stored under another parameter.
				if (name == Q50_PARAMETER_NAME) {
					// air permeability at 50 Pa pressure difference -> flow coefficient per Pa
					KOR::UnitList::instance().convert(KOR::Unit(unit), KOR::Unit(Q50_UNIT), value);
					// The result is stored under the keyword of P_ConvectiveSourcekCL, so later
					// code sees just one form. A Q50 value of 100 m3/m2h becomes 100 / 50 = 2
					// m3/m2hPa.
					setParameterFromElement(m_para[P_ConvectiveSourcekCL],
											KeywordList::Keyword(CATEGORY_PARA, P_ConvectiveSourcekCL),
											value / Q50_PRESSURE_DIFFERENCE, KCL_UNIT, FUNC_ID);
				}
				else {
					setKeywordParameter(m_para, CATEGORY_PARA, name, value, unit, FUNC_ID);
				}
			}
			else if (tag == "KOR:Flag") {
				readKeywordFlag(c, CATEGORY_FLAG, m_flag);
			}
			else if (tag == "CCReference") {
				std::string type, text;
				xmlAttributeText(c, "type", false, type, text);
				// Stays at -1 when the type is no climate quantity, which keeps the assignment
				// after the catch block from running for an additional climate.
				int idx = -1;
				try {
					// The exception serves as the signal to try the second category. If that
					// lookup fails too, its exception leaves the handler and is wrapped by the
					// outer catch block, so an unknown type still stops the reading.
					idx = KeywordList::Enumeration(CATEGORY_CC, type);
				}
				catch (KOR::Exception &) {
					// not a climate quantity: an additional climate (its lookup error is the error)
					const int acIdx = KeywordList::Enumeration(CATEGORY_ADDITIONAL, type);
					m_additionalCCReferences[acIdx] = text;
				}
				// A second reference of the same type replaces the first. Only the name is kept
				// here; the matching condition is searched in assignClimateCond().
				if (idx >= 0)
					m_ccReferences[idx] = text;
			}
			else if (tag == "Schedule") {
				m_scheduleName = xmlElementText(c);
			}
			else if (tag == "SensorOutputReference") {
				m_sensorOutputReference = xmlElementText(c);
			}
			else if (tag == "OtherInterfaceReference") {
				m_otherInterfaceReference = xmlElementText(c);
			}
			else if (KeywordList::HasKeyword(CATEGORY_INTPARA, tag)) {
				// Integer parameters use the keyword itself as the tag instead of a name
				// attribute, hence the test with HasKeyword(). It comes after the fixed tags, and
				// a tag that fails it is reported as unknown.
				readKeywordIntParameter(c, CATEGORY_INTPARA, m_intPara, FUNC_ID);
			}
			else {
				throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_TAG).arg(tag), FUNC_ID);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_ERROR_READING, FUNC_ID);
	}
}


// Tests only what the type uses; parameters of other types may be present and are ignored. The
// first fault throws and is wrapped with the name and type of the condition.
void FieldCond::checkParameters() const {
	const char * const FUNC_ID = "[FieldCond::checkParameters]";

	const KeywordParameterChecks check(m_para, CATEGORY_PARA);

	try {
		// Needed because the default case below accepts every type without tests. Without this
		// line a condition that has no type would pass.
		if (m_type < 0 || m_type >= NUM_C)
			throw KOR::Exception(KOR::FormatText(MSG_NOT_IMPLEMENTED).arg(KeywordList::Keyword(CATEGORY_CONDITION, m_type)),
								 FUNC_ID);
		switch (m_type) {
			case C_EnergySource :
				// Both limits are optional and matter only together with a sensor, so without a
				// sensor reference they are not looked at.
				if (!m_sensorOutputReference.empty()) {
					const KOR::Parameter & limitT = m_para[P_LimitT];
					// Compares base units and not unit names, so any unit that is based on K
					// passes. The value itself is not restricted.
					if (!limitT.m_name.empty() && limitT.m_ioUnit.baseUnitIndex() != KOR::Unit("K").baseUnitIndex())
						throw KOR::Exception(KOR::FormatText(MSG_INVALID_UNIT).arg(limitT.m_name), FUNC_ID);
					// A temperature difference of 0 is refused, not only a negative one.
					if (!m_para[P_LimitDeltaT].m_name.empty())
						check.above(P_LimitDeltaT, 0, "K");
				}
				break;

			case C_LongWaveRadiation :
				// in the unit of the keyword list, the only one the reader takes for them
				if (isFlagOn(F_LongWaveRadiationX)) {
					check.between0And1(P_LeftEmissionCoefficient, "---");
					check.between0And1(P_RightEmissionCoefficient, "---");
				}
				if (isFlagOn(F_LongWaveRadiationY)) {
					check.between0And1(P_TopEmissionCoefficient, "---");
					check.between0And1(P_BottomEmissionCoefficient, "---");
				}
				if (isFlagOn(F_LongWaveRadiationZ)) {
					check.between0And1(P_BackEmissionCoefficient, "---");
					check.between0And1(P_FrontEmissionCoefficient, "---");
				}
				break;

			case C_ConvectiveSource :
				// Also covers input given as Q50, since readXML() has already turned it into this
				// parameter.
				check.atLeast(P_ConvectiveSourcekCL, 0, KCL_UNIT);
				check.atLeast(P_ConvectiveSourceHeight, 0, "m");
				check.atLeast(P_ConvectiveSourcePressure, 0, "Pa");
				break;

			case C_RainSource :
				check.between0And1(P_RainFraction, "---");
				break;

			case C_HeatExchanger :
				check.atLeast(P_HeatTransferCoefficient, 0, "W/K");
				break;

			case C_WaterConvection :
				check.between0And1(P_Damping, "---");
				check.atLeast(P_PhysicalHeight, 0, "m");
				break;

			case C_VolumeAbsorption : {
				check.between0And1(P_Reflection, "---");
				check.atLeast(P_Extinction, 0, "1/m");
				const KOR::Parameter & weight = m_para[P_Extinction2Weight];
				if (!weight.m_name.empty())
					check.between0And1(P_Extinction2Weight, "---");
				// The second extinction coefficient is checked when it is given or when its weight
				// is above 0; a missing weight counts as 0. With a weight of 0.3 the check runs
				// even if the coefficient was left out, while with a weight of 0 and no
				// coefficient it is skipped.
				if (!m_para[P_Extinction2].m_name.empty() || weight.value_or_default(KOR::Unit("---"), 0) > 0)
					check.atLeast(P_Extinction2, 0, "1/m");
			} break;

			default :	// WaterSource, AirChange, GroundWaterFlow, VOCSource: nothing to test
				break;
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_IN_FC).arg(m_name)
							 .arg(KeywordList::Description(CATEGORY_CONDITION, m_type)), FUNC_ID);
	}
}


// Turns the stored reference names into pointers. Slots 0 to ClimateCond::NUM_C - 1 belong to the
// climate quantities and the additional climates follow. Links to listed conditions are plain
// pointers, so ccList must stay alive and must not be reallocated while they are used. If one
// reference fails, slots linked before it stay linked.
void FieldCond::assignClimateCond(const std::vector<ClimateCond> & ccList) {
	const char * const FUNC_ID = "[FieldCond::assignClimateCond]";

	// exactly one slot per climate link; existing entries are kept
	m_generatedClimateConds.resize(NUM_CLIMATE_LINKS);

	// links slot to the first condition named ref (of the required quantity), or to a generated
	// constant; a wrong quantity throws typeMsg
	auto link = [&](int slot, const std::string & ref, int quantity, const char * typeMsg) {
		linkClimateCondReference(ccList, ref, quantity, typeMsg, MSG_AUTO_GENERATING, m_name, FUNC_ID,
								 m_generatedClimateConds[slot], m_climateConds[slot]);
	};

	try {
		// The index is both the slot and the required quantity. An empty reference leaves its slot
		// as it was, so a link from an earlier run is not cleared.
		for (int i = 0; i < ClimateCond::NUM_C; ++i)
			if (!m_ccReferences[i].empty())
				link(i, m_ccReferences[i], i, MSG_INVALID_CC_TYPE);
		// The slot is shifted by ClimateCond::NUM_C, so an ambient temperature does not overwrite
		// the link of the ordinary temperature reference. The required quantity comes from
		// additionalClimateQuantity() because the index no longer tells it.
		for (int a = 0; a < NUM_AC; ++a)
			if (!m_additionalCCReferences[a].empty())
				link(ClimateCond::NUM_C + a, m_additionalCCReferences[a],
					 additionalClimateQuantity(static_cast<additionalClimate_t>(a)), MSG_INVALID_ADD_CC_TYPE);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_ERROR_LINKING, FUNC_ID);
	}
}


// Uses find() so that asking for an unknown element does not insert one. Such an element gives
// three zeros, which a caller cannot tell from a stored zero vector.
std::array<double, 3> FieldCond::elementVector(unsigned int i, unsigned int j, unsigned int k) const {
	const auto it = elementDepths.find(elementIndex(i, j, k));
	if (it == elementDepths.end())
		return std::array<double, 3>{{0, 0, 0}};
	return it->second;
}


// Returns a reference into waterColumns, or to the shared NO_WATER_COLUMN when the element has no
// entry. The first kind becomes invalid when the entry is erased, so it should not be kept beyond
// changes to the map.
const FieldCond::WaterColumn & FieldCond::elementData(unsigned int i, unsigned int j, unsigned int k) const {
	const auto it = waterColumns.find(elementIndex(i, j, k));
	if (it == waterColumns.end())
		return NO_WATER_COLUMN;
	return it->second;
}

} // namespace VALLORN
