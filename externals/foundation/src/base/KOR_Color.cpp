/*	Colour value: packed forms, HTML texts and keyword lines. */
#include "KOR_Color.h"

#include <iomanip>
#include <ostream>
#include <sstream>

#include "KOR_Exception.h"
#include "KOR_StringUtils.h"

namespace KOR {

// Messages
static const char * const MSG_CANNOT_CONVERT		= "Cannot convert string into a color.";
static const char * const MSG_KEYWORD_EXPECTED		= "Keyword expected";
static const char * const MSG_INVALID_COLOUR_VALUE	= "Invalid parameter for keyword COLOUR.";
static const char * const MSG_ERROR_READING_COLOUR	= "Error reading colour from data:\n";

// A "#rrggbb" text (shorter than "#aarrggbb") gets alpha 255: subtracting 0x1000000
// modulo 2^32 turns 0x00rrggbb into 0xFFrrggbb.
static const std::size_t	HTML_ARGB_MIN_LENGTH	= 8;
static const unsigned int	HTML_OPAQUE_OFFSET		= 0x1000000u;

// Decimal colour numbers above this value carry an alpha and are 0xAARRGGBB,
// smaller ones are 0x00BBGGRR.
static const unsigned int	DECIMAL_ARGB_THRESHOLD	= 0x7FFFFFFFu;

// Width of the keyword column of written keyword lines.
static const int			KEYWORD_COLUMN_WIDTH	= 24;


Color::Color(unsigned int argb) :
	m_red(static_cast<int>((argb >> 16) & 0xFFu)),
	m_green(static_cast<int>((argb >> 8) & 0xFFu)),
	m_blue(static_cast<int>(argb & 0xFFu)),
	m_alpha(static_cast<int>((argb >> 24) & 0xFFu))
{
}


Color Color::fromBGR(unsigned int bgr) {
	Color c;
	c.m_red = static_cast<int>(bgr & 0xFFu);
	c.m_green = static_cast<int>((bgr >> 8) & 0xFFu);
	c.m_blue = static_cast<int>((bgr >> 16) & 0xFFu);
	c.m_alpha = 255;
	return c;
}


Color Color::fromHtml(const std::string & html) {
	const char * const FUNC_ID = "[Color::fromHtml]";
	unsigned int value = 0;
	if (!html.empty() && html[0] == '#') {
		std::istringstream strm(html.substr(1));
		if (!(strm >> std::hex >> value))
			throw Exception(MSG_CANNOT_CONVERT, FUNC_ID);
		if (trimmedCopy(html).size() < HTML_ARGB_MIN_LENGTH)
			value -= HTML_OPAQUE_OFFSET;
		return Color(value);
	}
	std::istringstream strm(html);
	if (!(strm >> value))
		throw Exception(MSG_CANNOT_CONVERT, FUNC_ID);
	if (value > DECIMAL_ARGB_THRESHOLD)
		return Color(value);
	return fromBGR(value);
}


void Color::read(const std::string & data) {
	const char * const FUNC_ID = "[Color::read]";
	try {
		std::istringstream lines(data);
		std::string line;
		while (std::getline(lines, line)) {
			std::string keyword;
			std::string value;
			if (!splitKeyValue(line, keyword, value))
				throw Exception(MSG_KEYWORD_EXPECTED, FUNC_ID);
			if (keyword == "COLOUR" || keyword == "COLOR") {
				try {
					*this = fromHtml(value);
				}
				catch (Exception &) {
					throw Exception(MSG_INVALID_COLOUR_VALUE, FUNC_ID);
				}
				// a colour line never means "fully transparent"
				if (m_alpha == 0)
					m_alpha = 255;
			}
		}
	}
	catch (Exception & ex) {
		throw Exception(ex, MSG_ERROR_READING_COLOUR + data, FUNC_ID);
	}
}


unsigned int Color::argb() const {
	return static_cast<unsigned int>(m_blue)
			+ static_cast<unsigned int>(m_green) * 0x100u
			+ static_cast<unsigned int>(m_red) * 0x10000u
			+ static_cast<unsigned int>(m_alpha) * 0x1000000u;
}


/*! "#" and the lower-case hexadecimal digits of the value, zero-filled to the width. */
static std::string hexColorText(unsigned int value, int minDigits) {
	std::ostringstream strm;
	strm << '#' << std::hex << std::nouppercase << std::setw(minDigits) << std::setfill('0') << value;
	return strm.str();
}


std::string Color::toHtml() const {
	// all eight digits: a shorter text of a colour with alpha 0 would read back opaque
	return hexColorText(argb(), 8);
}


std::string Color::hexText() const {
	return hexColorText(argb(), (m_alpha != 0) ? 8 : 6);
}


void Color::write(std::ostream & out, unsigned int indent) const {
	out << std::string(indent, ' ') << std::left << std::setw(KEYWORD_COLUMN_WIDTH) << "COLOUR"
		<< std::right << " = " << toHtml() << '\n';
}


bool Color::operator==(const Color & other) const {
	return m_name == other.m_name && m_red == other.m_red && m_green == other.m_green
			&& m_blue == other.m_blue && m_alpha == other.m_alpha;
}

} // namespace KOR
