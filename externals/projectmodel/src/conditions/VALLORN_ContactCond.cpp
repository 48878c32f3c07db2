/*	Contact conditions: what happens at the face between two neighbouring grid elements. */
#include "VALLORN_ContactCond.h"

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_Math.h"
#include "KOR_Physics.h"
#include "KOR_Unit.h"

#include "VALLORN_KeywordElements.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_KeywordParameterChecks.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

// Keyword numbers from these categories are cast to the enums and used as array indexes, so the
// keyword list and the enums in the header must keep the same order.
const char * const CATEGORY_CONDITION	= "ContactCond::condition_t";
const char * const CATEGORY_KIND		= "ContactCond::kind_t";
const char * const CATEGORY_PARA		= "ContactCond::para_t";
const char * const CATEGORY_FLAG		= "ContactCond::flag_t";
const char * const CATEGORY_FUNCTION	= "ContactCond::function_t";

const char * const MSG_EXPECTED_NAME	= "Expected 'name' attribute in ContactCondition.";
const char * const MSG_EXPECTED_TYPE	= "Expected 'type' attribute in ContactCondition.";
const char * const MSG_EXPECTED_KIND	= "Expected 'kind' attribute in ContactCondition.";
const char * const MSG_UNKNOWN_PARA		= "Unknown KOR Parameter tag with name '%1' in ContactCondition element.";
const char * const MSG_UNKNOWN_FLAG		= "Unknown Flag tag with name '%1' in ContactCondition element.";
const char * const MSG_INVALID_XY_UNIT	= "Invalid x or y unit.";
const char * const MSG_INVALID_SPLINE	= "Invalid data in KOR::LinearSpline element.";
const char * const MSG_UNKNOWN_TAG		= "Unknown XML tag with name '%1' in ContactCondition element.";
const char * const MSG_ERROR_READING	= "Error reading ContactCondition element.";

const char * const MSG_INVALID_KIND		= "Invalid or undefined kind for contact condition of this type.";
const char * const MSG_MISSING_FOIL_NAME = "Missing FOIL_NAME parameter.";
const char * const MSG_MISSING_SD		= "Missing VAPDIFFSD parameter.";
const char * const MSG_MISSING_FUNCTION	= "Missing FUNCTION '%1'.";
const char * const MSG_MISSING_KIND		= "Missing or invalid KIND parameter.";
const char * const MSG_FIRST_X			= "Invalid x-value range in FUNCTION '%1' First value is not 0.";
const char * const MSG_LAST_X			= "Invalid x-value range in FUNCTION '%1'. Last value is not 1";
const char * const MSG_INVALID_Y		= "Invalid y-value '%1' in FUNCTION '%2'.";
const char * const MSG_SD_AND_RESISTANCE = "Must not have defined VAPDIFFSD and VAPDIFFRES at the same time.";
const char * const MSG_NOT_IMPLEMENTED	= "Implementation missing for this contact condition type.";
const char * const MSG_ERROR_IN_KC		= "Error in contact condition '%1'!";

/*! Units of the sd functions: relative humidity as fraction over sd value. */
const char * const FUNCTION_X_UNIT		= "---";
const char * const FUNCTION_Y_UNIT		= "m";

/*! Resistance text of the fluxes that a foil blocks completely. */
const char * const FOIL_BLOCKING_RESISTANCE		 = "1e50 m/s";
const char * const FOIL_BLOCKING_SALT_RESISTANCE = "1e50 m2s/kg";
/*! A resistance at or above this value blocks the flux of an additional resistance. */
const double BLOCKING_RESISTANCE = 1e20;

/*! Vapour permeability of still air in s: D_air / (R_v * T_ref), computed in this order. */
double stillAirVaporPermeability() {
	const double rT = KOR::R_VAPOR * KOR::T_DEFAULT;	// 461.89 * 293.15
	return KOR::DV_AIR / rT;						// 2.662e-5 / (461.89 * 293.15)
}

} // namespace


// Attributes come first because the type decides whether a kind is required. They are read outside
// the try block, so their errors keep their own text, while KOR exceptions from the children get
// the general reading error on top. Reading does not judge whether the values suit the type;
// checkParameters() does that.
void ContactCond::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[ContactCond::readXML]";

	m_name = requiredAttribute(element, "name", MSG_EXPECTED_NAME, FUNC_ID);
	m_type = static_cast<condition_t>(KeywordList::Enumeration(CATEGORY_CONDITION,
								requiredAttribute(element, "type", MSG_EXPECTED_TYPE, FUNC_ID)));
	const char * attrib = element->Attribute("kind");
	// A kind that is present is stored for every type, even for a foil, and checkParameters() then
	// rejects it there. When it is absent and not required, m_kind keeps its value, which is NUM_K
	// in a new object.
	if (attrib != nullptr)
		m_kind = static_cast<kind_t>(KeywordList::Enumeration(CATEGORY_KIND, attrib));
	else if (m_type != C_Foil && m_type != C_AdditionalResistance)
		throw KOR::Exception(MSG_EXPECTED_KIND, FUNC_ID);

	try {
		// Walks element children only, so XML comments and text between them are skipped. The
		// order of the children does not matter to the reader.
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string & tag = c->ValueStr();
			if (tag == "KOR:Parameter") {
				std::string name, unit;
				double value = 0;
				// Stands outside the inner try block, so a malformed element is not reported as an
				// unknown parameter name.
				readParameterElement(c, name, unit, value);
				try {
					setKeywordParameter(m_para, CATEGORY_PARA, name, value, unit, FUNC_ID);
				}
				catch (KOR::Exception & ex) {
					throw KOR::Exception(ex, KOR::FormatText(MSG_UNKNOWN_PARA).arg(name), FUNC_ID);
				}
			}
			else if (tag == "KOR:Flag") {
				std::string name, text;
				xmlAttributeText(c, "name", false, name, text);
				try {
					setKeywordFlag(m_flag, CATEGORY_FLAG, name, text);
				}
				catch (KOR::Exception & ex) {
					throw KOR::Exception(ex, KOR::FormatText(MSG_UNKNOWN_FLAG).arg(name), FUNC_ID);
				}
			}
			else if (tag == "KOR:LinearSpline") {
				std::string name, interpolation, xUnit, yUnit;
				std::vector<double> x, y;
				readLinearSplineElement(c, name, interpolation, xUnit, x, yUnit, y);
				int idx = 0;
				try {
					idx = KeywordList::Enumeration(CATEGORY_FUNCTION, name);
					// Units are compared as text and not converted: sd values given in "mm" are
					// refused, although they could be expressed in metres. The exception thrown
					// here is caught just below, so a wrong unit and an unknown function name both
					// end up under the same spline message.
					if (xUnit != FUNCTION_X_UNIT || yUnit != FUNCTION_Y_UNIT)
						throw KOR::Exception(MSG_INVALID_XY_UNIT, FUNC_ID);
				}
				catch (KOR::Exception & ex) {
					throw KOR::Exception(ex, MSG_INVALID_SPLINE, FUNC_ID);
				}
				// Reached only after name and units have passed, so a rejected spline leaves
				// m_functions untouched. The range and sign of the values are tested later, in
				// checkParameters().
				m_functions[idx].setValues(x, y);
			}
			else if (tag == "FoilName") {
				m_foilName = xmlElementText(c);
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


// Picks the rules by type, and within a type by kind. The first broken rule throws, and the catch
// block at the end adds the name of the condition. Nothing is changed, so it can be repeated at
// any time.
void ContactCond::checkParameters() const {
	const char * const FUNC_ID = "[ContactCond::checkParameters]";

	const KeywordParameterChecks check(m_para, CATEGORY_PARA);
	// A parameter counts as given when its name is set, not when its value differs from 0. This
	// keeps an explicit 0 apart from a missing entry.
	auto given = [&](para_t p) { return !m_para[p].m_name.empty(); };
	// Does not return, so the code after a call may rely on the tested condition being met.
	auto fail = [&](const char * msg) { throw KOR::Exception(msg, FUNC_ID); };

	// sd(rh) functions: they need points, an x range of 0..1 and positive sd values
	auto checkFunction = [&](function_t f) {
		const char * keyword = KeywordList::Keyword(CATEGORY_FUNCTION, f);
		const KOR::LinearSpline & spline = m_functions[f];
		// Has to pass before checkFunctionValues() runs for the same function, because front() and
		// back() on an empty vector are undefined.
		if (spline.m_x.empty())
			throw KOR::Exception(KOR::FormatText(MSG_MISSING_FUNCTION).arg(keyword), FUNC_ID);
	};
	auto checkFunctionValues = [&](function_t f) {
		const char * keyword = KeywordList::Keyword(CATEGORY_FUNCTION, f);
		const KOR::LinearSpline & spline = m_functions[f];
		// The end points are compared with a tolerance, so a last x such as 0.9999999999 from
		// rounded input need not fail for a tiny difference. The spline must cover the whole
		// humidity range from 0 to 1.
		if (!KOR::equalWithinTolerance(spline.m_x.front(), 0))
			throw KOR::Exception(KOR::FormatText(MSG_FIRST_X).arg(keyword), FUNC_ID);
		if (!KOR::equalWithinTolerance(spline.m_x.back(), 1))
			throw KOR::Exception(KOR::FormatText(MSG_LAST_X).arg(keyword), FUNC_ID);
		// The negated comparison also catches NaN, which would slip through a test for sd <= 0. An
		// sd value of exactly 0 is refused here, unlike the constant sd value of a plain foil.
		for (double sd : spline.m_y)
			if (!(sd > 0))
				throw KOR::Exception(KOR::FormatText(MSG_INVALID_Y).arg(sd).arg(keyword), FUNC_ID);
	};

	try {
		switch (m_type) {
			case C_AirMaterialBoundary :
				// The kind selects the set of coefficients: a constant exchange needs the two
				// coefficients, a velocity-dependent one also needs the two slopes. Any other
				// kind, including NUM_K, is an error for this type.
				if (m_kind == K_Exchange) {
					check.atLeast(P_HeatExchangeCoefficient, 0, "W/m2K");
					check.atLeast(P_VaporExchangeCoefficient, 0, "s/m");
				}
				else if (m_kind == K_ExchangeVelocityDependent) {
					check.atLeast(P_HeatExchangeCoefficient, 0, "W/m2K");
					check.atLeast(P_HeatExchangeSlope, 0, "J/m3K");
					check.atLeast(P_VaporExchangeCoefficient, 0, "s/m");
					check.atLeast(P_VaporExchangeSlope, 0, "s2/m2");
				}
				else
					fail(MSG_INVALID_KIND);
				break;

			case C_Foil :
				if (m_foilName.empty())
					fail(MSG_MISSING_FOIL_NAME);
				// Tested ahead of the range so that a missing sd value gets its own message.
				if (!given(P_VaporDiffusionSD))
					fail(MSG_MISSING_SD);
				check.atLeast(P_VaporDiffusionSD, 0, "m");
				// A plain foil has one sd value for both directions, so a kind has no meaning for
				// it and must be left out.
				if (m_kind != NUM_K)
					fail(MSG_INVALID_KIND);
				break;

			case C_FoilAdaptive :
				if (m_foilName.empty())
					fail(MSG_MISSING_FOIL_NAME);
				// The checks run from presence over kind to values: first the function must exist,
				// then the kind must be one of the two directional ones, then the points are
				// looked at.
				checkFunction(FUN_SDPlus);
				if (m_kind != K_DirectionDependent && m_kind != K_DirectionIndependent)
					fail(MSG_MISSING_KIND);
				checkFunctionValues(FUN_SDPlus);
				// Only the direction-dependent kind needs the second function. With the
				// independent kind, a given FUN_SDMinus is not checked.
				if (m_kind == K_DirectionDependent) {
					checkFunction(FUN_SDMinus);
					checkFunctionValues(FUN_SDMinus);
				}
				break;

			case C_AdditionalResistance :
				// Every resistance of this type is optional, and those left out are skipped. Given
				// resistances must be greater than 0, whereas the sd value may be 0, which
				// setupFoilResistances() turns into a vapour resistance of 0.
				if (m_kind != NUM_K)
					fail(MSG_INVALID_KIND);
				if (given(P_HeatConductionResistance))
					check.above(P_HeatConductionResistance, 0, "m2K/W");
				if (given(P_VaporDiffusionSD)) {
					// Both describe the same vapour resistance. If both were accepted,
					// setupFoilResistances() would overwrite the given resistance with the one
					// derived from the sd value.
					if (given(P_VaporDiffusionResistance))
						fail(MSG_SD_AND_RESISTANCE);
					check.atLeast(P_VaporDiffusionSD, 0, "m");
				}
				if (given(P_VaporDiffusionResistance))
					check.above(P_VaporDiffusionResistance, 0, "m/s");
				if (given(P_WaterConductionResistance))
					check.above(P_WaterConductionResistance, 0, "m/s");
				if (given(P_AirConvectionResistance))
					check.above(P_AirConvectionResistance, 0, "m/s");
				if (given(P_SaltDiffusionResistance))
					check.above(P_SaltDiffusionResistance, 0, "m2s/kg");
				break;

			case C_VOCMassTransfer :
				// a mass transfer coefficient is a velocity, the unit of its keyword
				check.atLeast(P_VOCMassTransferCoefficient, 0, "m/s");
				break;

			default :
				// A condition without a type (NUM_C) ends here as well, so a default-constructed
				// object does not pass.
				fail(MSG_NOT_IMPLEMENTED);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_IN_KC).arg(m_name), FUNC_ID);
	}
}


// Works in two stages: first the parameters are completed according to the type, then the five
// resistances are copied to m_resistances. The sd value is only read, so a second run gives the
// same result. After a change of a resistance or sd parameter it has to run again, since
// blocksFlux() reads the copies.
void ContactCond::setupFoilResistances() {
	const double delta = stillAirVaporPermeability();

	if (m_type == C_Foil || m_type == C_FoilAdaptive) {
		// foils let neither liquid water, nor air, nor salt through
		m_para[P_WaterConductionResistance].set(KeywordList::Keyword(CATEGORY_PARA, P_WaterConductionResistance),
												FOIL_BLOCKING_RESISTANCE);
		m_para[P_AirConvectionResistance].set(KeywordList::Keyword(CATEGORY_PARA, P_AirConvectionResistance),
											  FOIL_BLOCKING_RESISTANCE);
		m_para[P_SaltDiffusionResistance].set(KeywordList::Keyword(CATEGORY_PARA, P_SaltDiffusionResistance),
											  FOIL_BLOCKING_SALT_RESISTANCE);
		// Filled field by field because the value is computed and not given as text like the
		// resistances above. An sd value of 1 m gives 1 / 1.966e-10, about 5.09e9 m/s.
		KOR::Parameter & vapor = m_para[P_VaporDiffusionResistance];
		vapor.m_name = KeywordList::Keyword(CATEGORY_PARA, P_VaporDiffusionResistance);
		vapor.m_ioUnit = KOR::Unit("m/s");
		// the adaptive foil's resistance follows the humidity during the run
		vapor.m_value = (m_type == C_Foil) ? m_para[P_VaporDiffusionSD].m_value / delta : 0;
	}
	else if (m_type == C_AdditionalResistance && !m_para[P_VaporDiffusionSD].m_name.empty()) {
		// Only the value is set and the name stays empty. The parameter therefore still counts as
		// not given, and a later checkParameters() does not report sd value and resistance as both
		// defined.
		m_para[P_VaporDiffusionResistance].m_value = m_para[P_VaporDiffusionSD].m_value / delta;
	}

	// Copied one by one because the two enums differ in order: water comes before air in para_t
	// but after it in resistance_t. A plain loop would swap them.
	m_resistances[R_HeatConduction]	= m_para[P_HeatConductionResistance].m_value;
	m_resistances[R_VaporDiffusion]	= m_para[P_VaporDiffusionResistance].m_value;
	m_resistances[R_AirConvection]	= m_para[P_AirConvectionResistance].m_value;
	m_resistances[R_WaterConduction] = m_para[P_WaterConductionResistance].m_value;
	m_resistances[R_SaltDiffusion]	= m_para[P_SaltDiffusionResistance].m_value;
}


// For additional resistances the answer depends on m_resistances, which are all 0 until
// setupFoilResistances() has run, so before that none of the five flux kinds is reported as
// blocked. Air boundaries are judged directly from their parameters.
bool ContactCond::blocksFlux(int fluxKind) const {
	switch (m_type) {
		// Only heat and vapour have an exchange coefficient that can switch them off, and only an
		// exact 0 does so. Other flux kinds are never reported as blocked here.
		case C_AirMaterialBoundary :
			if (fluxKind == FK_Heat)
				return m_para[P_HeatExchangeCoefficient].m_value == 0;
			if (fluxKind == FK_Vapor)
				return m_para[P_VaporExchangeCoefficient].m_value == 0;
			return false;

		case C_AdditionalResistance :
			// A vapour resistance made from an sd value reaches the limit of 1e20 only at about
			// 2e10 m, so ordinary layers do not block. A number outside fluxKind_t counts as
			// blocked.
			switch (fluxKind) {
				case FK_Heat :			return m_resistances[R_HeatConduction] >= BLOCKING_RESISTANCE;
				case FK_Vapor :			return m_resistances[R_VaporDiffusion] >= BLOCKING_RESISTANCE;
				case FK_LiquidWater :	return m_resistances[R_WaterConduction] >= BLOCKING_RESISTANCE;
				case FK_Air :			return m_resistances[R_AirConvection] >= BLOCKING_RESISTANCE;
				case FK_Salt :			return m_resistances[R_SaltDiffusion] >= BLOCKING_RESISTANCE;
				default :				return true;
			}

		default :
			return false;
	}
}

} // namespace VALLORN
