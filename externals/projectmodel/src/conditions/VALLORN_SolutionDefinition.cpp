/*	Salt solution definitions. */
#include "VALLORN_SolutionDefinition.h"

#include "KOR_Exception.h"
#include "KOR_FormatText.h"

namespace VALLORN {

namespace {

// Rejects a salt solution whose concentration list is empty or holds a negative value, and names
// the solution in the error.
const char * const MSG_EMPTY		= "Species ID names and concentrations required (solution definition must not be empty).";
const char * const MSG_NEGATIVE		= "Negative concentration is not allowed.";
const char * const MSG_ERROR_IN		= "Error in solution definition '%1'!";

} // namespace


void SolutionDefinition::checkParameters() const {
	const char * const FUNC_ID = "[SolutionDefinition::checkParameters]";
	try {
		if (m_concentrations.empty())
			throw KOR::Exception(MSG_EMPTY, FUNC_ID);
		// Zero passes, so a species may be listed without being present. The first negative value
		// ends the check.
		for (double c : m_concentrations)
			if (c < 0)
				throw KOR::Exception(MSG_NEGATIVE, FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_IN).arg(m_name), FUNC_ID);
	}
}

} // namespace VALLORN
