/*	Numerical settings of a simulation run. */
#include "VALLORN_SolverSettings.h"

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"

#include "VALLORN_KeywordElements.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_ReadChildElements.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

// These strings select the enumeration in the keyword list, so each must match the category name
// registered there.
const char * const CATEGORY_PARA		= "SolverSettings::para_t";
const char * const CATEGORY_FLAG		= "SolverSettings::flag_t";
const char * const CATEGORY_INTEGRATOR	= "SolverSettings::integrator_t";
const char * const CATEGORY_LES			= "SolverSettings::lesSolver_t";
const char * const CATEGORY_PRECOND		= "SolverSettings::precond_t";

const char * const MSG_INVALID_INTEGRATOR	= "Invalid keyword for Integrator attribute";
const char * const MSG_INVALID_LES			= "Invalid keyword for LESSolver attribute";
const char * const MSG_INVALID_PRECOND		= "Invalid keyword for Preconditioner attribute";
const char * const MSG_UNKNOWN_ELEMENT		= "Unknown element '%1' in 'SolverParameter' section.";
const char * const MSG_INVALID_FORMAT		= "Invalid format of xml element '%1' in section 'SolverParameter'";
// The element name is argument 2 here but argument 1 in MSG_INVALID_FORMAT, so the two texts are
// not interchangeable.
const char * const MSG_INVALID_FORMAT_STD	= "%1\nInvalid format of xml element '%2' in section 'SolverParameter'";

/*! Verbosity level of the unknown-element warnings. */
const int WARNING_LEVEL = 1;

/*! The enumeration value of the element text; a failed lookup is stacked under msg. */
int lookupChoice(const char * category, const std::string & text, const char * msg, const char * funcId) {
	try {
		return KeywordList::Enumeration(category, text);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, msg, funcId);
	}
}

} // namespace


SolverSettings::SolverSettings() {
	struct Default { para_t p; double value; const char * unit; };
	// Each row names its para_t, so rows may stand in any order and parameters can be left out.
	// The five without a row, such as P_LESBandWidth, stay default-constructed and count as not
	// given.
	const Default defaults[] = {
		{ P_MaxTimeStep,				30,		"min" },
		{ P_MinTimeStep,				1e-10,	"s" },
		{ P_InitialTimeStep,			0.01,	"s" },
		{ P_RelTol,						1e-5,	"---" },
		{ P_AbsTolEnergy,				1,		"J" },
		{ P_AbsTolMoisture,				1e-6,	"kg" },
		{ P_AbsTolAir,					1e-6,	"kg" },
		{ P_AbsTolSalt,					1e-12,	"kg" },
		{ P_AbsTolPollutant,			1e-10,	"kg" },
		{ P_IterativeSolverConvCoeff,	0.08,	"---" },
		{ P_MaxOrder,					5,		"---" },
		{ P_MaxNonlinIter,				3,		"---" },
		{ P_MaxKrylovDim,				10,		"---" },
	};
	// The number belongs to the unit beside it: P_MaxTimeStep is 30 with "min", not 30 seconds.
	for (const Default & d : defaults)
		m_para[d.p] = KOR::Parameter(KeywordList::Keyword(CATEGORY_PARA, d.p), d.value, d.unit);
	// The loop runs to NUM_F, so a flag added to flag_t before it also starts switched on.
	for (int i = 0; i < NUM_F; ++i)
		m_flag[i].set(KeywordList::Keyword(CATEGORY_FLAG, i), true);
}


void SolverSettings::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[SolverSettings::readXML]";
	// The lambda handles one child at a time and writes straight into the members. Absent children
	// leave their members untouched, so the defaults come from the constructor; a repeated
	// "Integrator" overwrites the earlier one.
	readChildElements(element, MSG_INVALID_FORMAT, MSG_INVALID_FORMAT_STD, FUNC_ID,
		[&](const TiXmlElement * c, const std::string & tag) {
		if (tag == "Integrator") {
			// The lookup finishes before the assignment, so an invalid keyword throws and the
			// former integrator stays. The cast relies on the keyword list numbering its entries
			// like integrator_t.
			m_integrator = static_cast<integrator_t>(
				lookupChoice(CATEGORY_INTEGRATOR, xmlElementText(c), MSG_INVALID_INTEGRATOR, FUNC_ID));
		}
		else if (tag == "LESSolver") {
			m_lesSolver = static_cast<lesSolver_t>(
				lookupChoice(CATEGORY_LES, xmlElementText(c), MSG_INVALID_LES, FUNC_ID));
		}
		else if (tag == "Preconditioner") {
			m_preconditioner = static_cast<precond_t>(
				lookupChoice(CATEGORY_PRECOND, xmlElementText(c), MSG_INVALID_PRECOND, FUNC_ID));
		}
		else if (tag == "KOR:Parameter") {
			readKeywordParameter(c, CATEGORY_PARA, m_para, FUNC_ID);
		}
		else if (tag == "KOR:Flag") {
			readKeywordFlag(c, CATEGORY_FLAG, m_flag);
		}
		else {
			// An unknown tag only warns, so the remaining children are still read.
			KOR::message(KOR::FormatText(MSG_UNKNOWN_ELEMENT).arg(tag), KOR::MSG_WARNING, nullptr, WARNING_LEVEL);
		}
	});
}


bool SolverSettings::operator!=(const SolverSettings & other) const {
	if (m_integrator != other.m_integrator || m_lesSolver != other.m_lesSolver ||
		m_preconditioner != other.m_preconditioner)
		return true;
	// Parameters and flags are compared over the whole arrays, so new enumeration entries are
	// covered. A new separate member needs its own comparison here, otherwise operator== would
	// report differing settings as equal.
	for (int i = 0; i < NUM_P; ++i)
		if (m_para[i] != other.m_para[i])
			return true;
	for (int i = 0; i < NUM_F; ++i)
		if (m_flag[i] != other.m_flag[i])
			return true;
	return false;
}

} // namespace VALLORN
