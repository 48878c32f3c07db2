/*	Parsing and substitution of placeholder texts. */
#include "KOR_FormatText.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "KOR_StringUtils.h"

namespace KOR {

/*! Text used for NaN values on the default real path (readable by string2val<double>). */
static const char * const NAN_TEXT = "1.#QNAN";

FormatText::FormatText(const std::string & formatString) {
	parse(formatString);
}

FormatText::FormatText(const char * formatString) {
	parse(formatString == nullptr ? std::string() : std::string(formatString));
}

// Splits the text into literals and placeholder numbers in one pass. "50%% of %1" becomes "50", "%
// of " and placeholder 1.
void FormatText::parse(const std::string & formatString) {
	m_pieces.clear();
	std::string literal;
	const std::size_t n = formatString.size();
	std::size_t i = 0;
	while (i < n) {
		char c = formatString[i];
		if (c != '%') {
			literal += c;
			++i;
			continue;
		}
		if (!literal.empty()) {
			// Stored before the percent sign is examined, since the branches below overwrite
			// literal or append a placeholder that must follow it.
			m_pieces.push_back(Piece{literal, 0});
			literal.clear();
		}
		if (i + 1 < n && formatString[i+1] == '%') {
			literal = "%";
			i += 2;
			continue;
		}
		std::size_t j = i + 1;
		// Takes as many digits as follow, so "%12" means argument 12 and not argument 1 followed
		// by a "2".
		while (j < n && formatString[j] >= '0' && formatString[j] <= '9')
			++j;
		if (j > i + 1) {
			unsigned int num = string2val<unsigned int>(formatString.substr(i+1, j-i-1));
			m_pieces.push_back(Piece{std::string(), num});
			i = j;
			continue;
		}
		// lone percent sign: keep it, continue with the next character
		literal = "%";
		++i;
	}
	if (!literal.empty())
		m_pieces.push_back(Piece{literal, 0});
}


/*! Pads a text to the field width. */
static std::string alignText(const std::string & s, int fieldWidth, bool alignLeft) {
	// The sign is tested before the cast, because a negative width would turn into a huge unsigned
	// number.
	if (fieldWidth <= 0 || static_cast<std::size_t>(fieldWidth) <= s.size())
		return s;
	std::string pad(static_cast<std::size_t>(fieldWidth) - s.size(), ' ');
	return alignLeft ? s + pad : pad + s;
}


FormatText & FormatText::arg(const std::string & s, int fieldWidth, bool alignLeft) {
	// Arguments are turned into text at once and numbered by call order, across all overloads.
	m_args.push_back(alignText(s, fieldWidth, alignLeft));
	return *this;
}


FormatText & FormatText::arg(const char * s, int fieldWidth, bool alignLeft) {
	return arg(std::string(s == nullptr ? "" : s), fieldWidth, alignLeft);
}


FormatText & FormatText::arg(int i, int fieldWidth) {
	m_args.push_back(alignText(std::to_string(i), fieldWidth, false));
	return *this;
}


FormatText & FormatText::arg(unsigned int i, int fieldWidth) {
	m_args.push_back(alignText(std::to_string(i), fieldWidth, false));
	return *this;
}


FormatText & FormatText::arg(std::size_t i, int fieldWidth) {
	m_args.push_back(alignText(std::to_string(i), fieldWidth, false));
	return *this;
}


FormatText & FormatText::arg(double d, int fieldWidth, char format, int precision, const char & fillChar) {
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	// Only this default path writes NAN_TEXT; with a width or another format, NaN gets the
	// stream's own spelling.
	if (format == 'g' && fieldWidth == 0) {
		if (std::isnan(d)) {
			m_args.push_back(NAN_TEXT);
			return *this;
		}
		strm << d;
		m_args.push_back(strm.str());
		return *this;
	}
	if (format == 'f')
		strm << std::fixed;
	else if (format == 'e' || format == 'E')
		strm << std::scientific;
	strm << std::setprecision(precision < 0 ? 6 : precision)
		 << std::right << std::setfill(fillChar) << std::setw(fieldWidth < 0 ? 0 : fieldWidth)
		 << d;
	m_args.push_back(strm.str());
	return *this;
}


std::string FormatText::str() const {
	std::string result;
	for (const Piece & p : m_pieces) {
		// Empty text identifies a placeholder, which works because parse() stores only non-empty
		// literals.
		if (!p.m_text.empty()) {
			result += p.m_text;
		}
		else if (p.m_number >= 1 && p.m_number <= m_args.size()) {
			// Numbers start at 1, the vector at 0. An argument can be used several times, and its
			// text is not searched again, so a "%1" inside an argument stays as it is.
			result += m_args[p.m_number - 1];
		}
		else {
			// With two arguments "%3" comes back as "%3", which keeps a missing argument visible
			// in the message.
			result += '%';
			result += std::to_string(p.m_number);
		}
	}
	return result;
}

} // namespace KOR
