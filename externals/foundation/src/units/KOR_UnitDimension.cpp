/*	Dimension check of a value's unit. */
#include "KOR_UnitDimension.h"

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_Unit.h"

namespace KOR {

static const char * const MSG_WRONG_DIMENSION =
	"Parameter '%1' is given in unit '%2', which does not convert to the expected unit '%3'.";


bool sameUnitDimension(const std::string & given, const std::string & expected) {
	try {
		return Unit(given).baseUnitIndex() == Unit(expected).baseUnitIndex();
	}
	catch (...) {
		return false;
	}
}


void requireUnitDimension(const std::string & parameter, const std::string & given, const std::string & expected,
						  const char * funcId)
{
	if (expected.empty() || given.empty() || sameUnitDimension(given, expected))
		return;
	// an expected unit that the unit list lacks is no mistake of the file: nothing to check
	// against; a given unit that the list lacks is reported by the reader that converts it
	if (!sameUnitDimension(expected, expected) || !sameUnitDimension(given, given))
		return;
	throw Exception(FormatText(MSG_WRONG_DIMENSION).arg(parameter).arg(given).arg(expected), funcId);
}

} // namespace KOR
