/*	Named boolean: reading the state from text. */
#include "KOR_Flag.h"

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_StringUtils.h"

namespace KOR {

// Reads a flag's state from six accepted words, ignoring case, and turns any other text into an
// exception.
static const char * const MSG_INVALID_FLAG_VALUE = "Invalid value '%2' for flag '%1'!";

void Flag::set(const std::string & name, const std::string & text) {
	m_name = name;
	// Only the comparisons use the lowered copy; the exception quotes the text as given.
	const std::string lower = toLowerCopy(text);
	if (lower == "1" || lower == "yes" || lower == "true")
		m_state = true;
	else if (lower == "0" || lower == "no" || lower == "false")
		m_state = false;
	else
		throw Exception(FormatText(MSG_INVALID_FLAG_VALUE).arg(m_name).arg(text), "[Flag::set]");
}

} // namespace KOR
