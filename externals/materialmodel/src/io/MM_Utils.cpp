/*	Shared helpers of the material model. */
#include "MM_Utils.h"

#include <atomic>
#include <cmath>
#include <iomanip>
#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_StringUtils.h>
#include <KOR_LinearSpline.h>

#include "MM_SplineAccess.h"

namespace MM {

namespace {

/*! Process-wide strict-check switch (read while materials are prepared). */
std::atomic<bool> g_strictMaterialChecks(false);

const char * const MSG_NOT_FINITE			= "Function values must be finite numbers.";
const char * const MSG_EXPECTED_KEYWORD		= "Expected keyword, got '%1'!";
const char * const MSG_MISSING_VALUE		= "Missing value for keyword '%1'!";

/*! Text of the function entry keyword. */
const char * const FUNCTION_ENTRY_TEXT = "FUNCTION = ";

} // namespace


std::ostream & writeKeywordLine(std::ostream & out, const std::string & indent, unsigned int width,
								const std::string & keyword)
{
	// setw applies to the next output only, but std::left stays set, so std::right follows the
	// keyword to keep numbers written later from being left-aligned. A four-letter keyword at
	// width 24 gets 20 blanks before " = ".
	out << indent << std::left << std::setw(static_cast<int>(width)) << keyword << std::right << " = ";
	return out;
}


std::ostream & writeFunction(std::ostream & out, const std::string & indent, unsigned int width,
							 const KOR::LinearSpline & spline, const std::string & name)
{
	if (!hasPoints(spline))
		return out;
	// The entry text already holds its own " = " and is padded as a whole: with width 24 its 11
	// characters get 13 blanks, and the name starts 24 columns after the indentation.
	out << indent << std::left << std::setw(static_cast<int>(width)) << FUNCTION_ENTRY_TEXT << std::right
		<< name << '\n';
	spline.write(out, static_cast<unsigned int>(indent.size() + 4));
	return out;
}


unsigned int decodeVersionText(std::uint32_t majorText, std::uint32_t minorText) {
	auto decode = [](std::uint32_t w) -> unsigned int {
		// The lowest byte, the blank or dot before the digits, is skipped. " 006" decodes to 6 and
		// ".002" to 2, giving (6 << 8) | 2 = 1538. The minor part must stay below 256 to keep out
		// of the major bits.
		unsigned int d1 = ((w >> 8) & 0xFFu) - static_cast<unsigned int>('0');
		unsigned int d2 = ((w >> 16) & 0xFFu) - static_cast<unsigned int>('0');
		unsigned int d3 = ((w >> 24) & 0xFFu) - static_cast<unsigned int>('0');
		return 100u*d1 + 10u*d2 + d3;
	};
	return (decode(majorText) << 8) | decode(minorText);
}


void setStrictMaterialChecks(bool strict) {
	g_strictMaterialChecks = strict;
}


bool strictMaterialChecks() {
	return g_strictMaterialChecks;
}


void readFunctionValues(KOR::LinearSpline & spline, const std::string & xLine, const std::string & yLine,
						const char * funcId)
{
	// Reading and checking work on a local spline, so an exception at any step leaves the caller's
	// spline as it was; the swap comes last.
	KOR::LinearSpline s;
	s.read(xLine, yLine);
	for (double v : s.x())
		if (!std::isfinite(v))
			throw KOR::Exception(MSG_NOT_FINITE, funcId);
	for (double v : s.y())
		if (!std::isfinite(v))
			throw KOR::Exception(MSG_NOT_FINITE, funcId);
	spline.swap(s);
}


bool directionalSectionTitle(const std::string & baseKeyword, int direction, std::string & title) {
	switch (direction) {
		case 0 : title = baseKeyword; return true;
		case 1 : title = baseKeyword + "_V"; return true;
		case 2 : title = baseKeyword + "_W"; return true;
		// The title keeps its previous content here, so callers must test the result before using
		// it.
		default : return false;
	}
}


std::vector<std::string> splitLines(const std::string & text) {
	std::vector<std::string> lines;
	std::string::size_type pos = 0;
	while (pos < text.size()) {
		std::string::size_type lf = text.find('\n', pos);
		std::string line = text.substr(pos, lf == std::string::npos ? std::string::npos : lf - pos);
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		lines.push_back(line);
		// The last line had no line feed; without this exit pos would wrap to 0 and the loop would
		// start over. Empty lines in between are kept: "a\r\n\nb" gives "a", "" and "b".
		if (lf == std::string::npos)
			break;
		pos = lf + 1;
	}
	return lines;
}

void splitKeywordLine(const std::string & line, std::string & keyword, std::string & value, const char * funcId) {
	if (!KOR::splitKeyValue(line, keyword, value))
		throw KOR::Exception(KOR::FormatText(MSG_EXPECTED_KEYWORD).arg(line), funcId);
	// Trimming precedes the test so that a value of blanks only counts as missing.
	KOR::trimInPlace(value);
	if (value.empty())
		throw KOR::Exception(KOR::FormatText(MSG_MISSING_VALUE).arg(keyword), funcId);
}


bool functionValueLines(const std::vector<std::string> & lines, std::size_t i, bool textForm,
						std::string & xLine, std::string & yLine)
{
	if (textForm) {
		xLine = i + 1 < lines.size() ? lines[i+1] : std::string();
		yLine = i + 2 < lines.size() ? lines[i+2] : std::string();
		return true;
	}
	// Adding to i avoids an unsigned underflow of size() - 2 for short lists. With five lines and
	// i = 3 this returns false and leaves both outputs unchanged, while the text form delivers
	// lines[4] and an empty y line.
	if (i + 2 >= lines.size())
		return false;
	xLine = lines[i+1];
	yLine = lines[i+2];
	return true;
}

} // namespace MM
