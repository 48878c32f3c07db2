/*	Quantity types and the quantity line format. */
#include "KOR_Quantity.h"

#include <sstream>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_QuantityManager.h"

namespace KOR {

/*! Keywords of the quantity types, indexed by Quantity::type_t. */
static const char * const TYPE_KEYWORDS[Quantity::NUM_QT] = {
	"STATE", "FLUX", "BCFLUX", "SOURCE", "INTERFACE", "LOAD"
};

static const char * const MSG_INVALID_TYPE_INDEX	= "Invalid quantity type index %1.";
static const char * const MSG_INVALID_TYPE_KEYWORD	= "Cannot convert quantity string '%1' to type.";

static const char * const MSG_SINGLE_QUOTE		= "Mismatching format in line '%1', only found a single '.";
static const char * const MSG_MISSING_BRACE		= "Mismatching format in line '%1', only found opening brace {, but not closing brace }.";
static const char * const MSG_BAD_COLOR			= "Mismatching color entry in line '%1', expected format '{0xrrggbb}'.";
static const char * const MSG_BAD_UNIT			= "Mismatching format in line '%1', expected value unit ID name.";
static const char * const MSG_MISSING_UNIT		= "Missing or invalid default unit.";
static const char * const MSG_MISSING_TYPE_NAME	= "Mismatching format, expected type keyword followed by identification name.";
static const char * const MSG_BAD_TYPE			= "Mismatching format in line '%1', expected valid type ID name.";


// NUM_QT, the type of a default-constructed quantity, equals 6 and is refused like any other index
// outside the table, so the array is never read past "LOAD".
const char * Quantity::type2string(int type) {
	if (type < 0 || type >= NUM_QT)
		throw Exception(FormatText(MSG_INVALID_TYPE_INDEX).arg(type), "[Quantity::type2string]");
	return TYPE_KEYWORDS[type];
}


Quantity::type_t Quantity::string2type(const std::string & keyword) {
	// The loop index becomes the enumerator itself, so TYPE_KEYWORDS must stay in the order of
	// type_t: "FLUX" matches at i = 1 and gives QT_FLUX.
	for (int i = 0; i < NUM_QT; ++i)
		if (keyword == TYPE_KEYWORDS[i])
			return static_cast<type_t>(i);
	throw Exception(FormatText(MSG_INVALID_TYPE_KEYWORD).arg(keyword), "[Quantity::string2type]");
}


const Quantity & Quantity::firstQuantityWithName(const QuantityManager & quantities, const std::string & name) {
	return quantities.firstQuantityWithName(name);
}


namespace QuantityData {

void read(Quantity & q, const std::string & line) {
	const char * const FUNC_ID = "[QuantityData::read]";

	// description between the first and the last single quote
	const std::size_t quote1 = line.find('\'');
	// Searching backwards for the closing quote keeps apostrophes inside the description. Equal
	// positions mean that the line holds just one quote. For two adjacent quotes nothing is
	// assigned and q keeps the description it had.
	const std::size_t quote2 = line.rfind('\'');
	if (quote1 != std::string::npos) {
		if (quote1 == quote2)
			throw Exception(FormatText(MSG_SINGLE_QUOTE).arg(line), FUNC_ID);
		if (quote2 > quote1 + 1)
			q.m_description = line.substr(quote1 + 1, quote2 - quote1 - 1);
	}

	// colour between the first "{#" and the last "}"
	const std::size_t braceOpen = line.find("{#");
	if (braceOpen != std::string::npos) {
		const std::size_t braceClose = line.rfind('}');
		if (braceClose == std::string::npos || braceClose <= braceOpen)
			throw Exception(FormatText(MSG_MISSING_BRACE).arg(line), FUNC_ID);
		if (braceClose > braceOpen + 1) {
			try {
				// The '#' is handed over with the digits while the braces are left out: with '{'
				// at 22 and '}' at 30, substr(23, 7) yields "#C04000".
				q.m_color = Color::fromHtml(line.substr(braceOpen + 1, braceClose - braceOpen - 1));
			}
			catch (Exception & ex) {
				throw Exception(ex, FormatText(MSG_BAD_COLOR).arg(line), FUNC_ID);
			}
		}
	}

	// unit between the first '[' and the last ']' before the colour
	const std::size_t bracketOpen = line.find('[');
	// With a colour present the backward search starts at its brace, so a ']' in a description
	// that follows the colour cannot be taken for the end of the unit.
	const std::size_t bracketClose = (braceOpen != std::string::npos) ? line.rfind(']', braceOpen) : line.rfind(']');
	// The unit is mandatory, unlike colour and description. "[]" is refused too, because there the
	// closing bracket sits at bracketOpen + 1.
	if (bracketOpen == std::string::npos || bracketClose == std::string::npos || bracketClose <= bracketOpen + 1)
		throw Exception(MSG_MISSING_UNIT, FUNC_ID);
	try {
		q.m_unit = Unit(line.substr(bracketOpen + 1, bracketClose - bracketOpen - 1));
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatText(MSG_BAD_UNIT).arg(line), FUNC_ID);
	}

	// type keyword and identification name before the unit
	std::istringstream strm(line.substr(0, bracketOpen));
	std::string typeKeyword, name;
	if (!(strm >> typeKeyword >> name))
		throw Exception(MSG_MISSING_TYPE_NAME, FUNC_ID);
	try {
		q.m_type = Quantity::string2type(typeKeyword);
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatText(MSG_BAD_TYPE).arg(line), FUNC_ID);
	}
	// The name is set last, so a line with an unknown type keyword leaves q.m_name as it was.
	q.m_name = name;
}

} // namespace QuantityData

} // namespace KOR
