/*	One-quantity climate files: ".ccd" text files and one column of a table file.

	A climate condition of a project may take its values from a file holding one
	quantity over time. Both readers fill plain vectors and report failures as
	small result codes, which errorMessage() turns into texts, so that the caller
	decides how to report them.
*/
#include "ZELM_ClimateDataLoader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <locale>
#include <sstream>

#include "KOR_CSVReader.h"
#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"
#include "KOR_Time.h"
#include "KOR_UnitList.h"

#include "ZELM_TextLines.h"

namespace ZELM {

namespace {

const char * const MSG_CANNOT_OPEN		= "Cannot open file '%1'.";
const char * const MSG_BAD_HEADER		= "Bad header format in line %1";
const char * const MSG_BAD_TIME_POINT	= "Invalid time point (non monotonic increasing or duplicate time point in line %1";
const char * const MSG_BAD_LINE			= "Invalid format of line %1";
const char * const MSG_UNKNOWN_ERROR	= "Unknown error in line %1\n(ZELM developers should add error text here!)";
const char * const MSG_UNKNOWN_UNIT		= "Undefined/unknown value unit.";
const char * const MSG_ROW_TOO_SHORT	= "Row #%1 of the table holds only %2 values.";
const char * const MSG_NOT_FINITE_ROW		= "data row %1: a value that is not a finite number";

/*! Unit of a table column without unit. */
const char * const NO_UNIT = "-";

/*! Error line text "#nnn: line". */
std::string errorLineText(unsigned int lineNo, const std::string & line) {
	return KOR::FormatText("#%1: %2").arg(lineNo, 3).arg(line).str();
}

/*! True when the number fits a signed 32-bit integer. */
inline bool fitsInt32(long long v) {
	return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

/*! Reads a token that is one number of type T and nothing else, as a stream in the classic
	locale reads it.
*/
template <typename T>
bool wholeStreamValue(const std::string & token, T & v) {
	std::istringstream strm(token);
	strm.imbue(std::locale::classic());
	return (strm >> v) && strm.peek() == std::char_traits<char>::eof();
}

/*! Reads a token that is one integer and nothing else. The usual form (digits, perhaps a minus)
	is converted directly: a stream per token made reading a year of hourly values cost more
	than the rest of a model's set-up. Any other form (a plus sign, a number beyond the range)
	is read as the stream reads it, so that the same tokens are taken or refused.
*/
bool wholeInteger(const std::string & token, long long & v) {
	const char * first = token.data();
	const char * last = first + token.size();
	const std::from_chars_result r = std::from_chars(first, last, v);
	if (r.ec == std::errc() && r.ptr == last)
		return true;
	return wholeStreamValue(token, v);
}

/*! Reads a token that is one floating-point number and nothing else. As wholeInteger(): digits
	with a point, an exponent and perhaps a minus directly (both conversions round correctly, so
	the value has the same bits), every other form (infinity or NaN texts, a plus sign, values
	beyond the range) as the stream reads it.
*/
bool wholeNumber(const std::string & token, double & v) {
	const char * first = token.data();
	const char * last = first + token.size();
	const char lead = (first != last && *first == '-' && first + 1 != last) ? first[1] : (first != last ? *first : 0);
	if ((lead >= '0' && lead <= '9') || lead == '.') {
		const std::from_chars_result r = std::from_chars(first, last, v, std::chars_format::general);
		if (r.ec == std::errc() && r.ptr == last && std::isfinite(v))
			return true;
	}
	return wholeStreamValue(token, v);
}

/*! True for the characters that a stream in the classic locale skips as white space. */
inline bool isStreamSpace(char c) {
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/*! Splits text at white space into tokens (as reading words from a stream does), reusing the
	strings of tokens.
*/
void splitWords(const std::string & text, std::vector<std::string> & tokens) {
	tokens.clear();
	std::size_t i = 0;
	const std::size_t n = text.size();
	while (i < n) {
		while (i < n && isStreamSpace(text[i]))
			++i;
		if (i == n)
			break;
		const std::size_t start = i;
		while (i < n && !isStreamSpace(text[i]))
			++i;
		tokens.emplace_back(text, start, i - start);
	}
}

/*! Column separator of a table file: tab when the caption line holds one, else
	comma when it holds one, else tab.
*/
char detectSeparator(const KOR::Path & fname) {
	std::ifstream in;
	if (!KOR::openInputFile(in, fname))
		return '\t';
	std::string line;
	detail::readLine(in, line);
	if (line.find('\t') != std::string::npos)
		return '\t';
	if (line.find(',') != std::string::npos)
		return ',';
	return '\t';
}

} // namespace


int ClimateDataLoader::readCCDFile(const KOR::Path & fname,
								   std::vector<double> & timePoints, std::vector<double> & values,
								   std::string & comment, std::string & quantityName, KOR::Unit & unit,
								   std::string & errorLine)
{
	std::vector<unsigned int> lineNumbers;
	return readCCDFile(fname, timePoints, values, comment, quantityName, unit, errorLine, lineNumbers);
}


int ClimateDataLoader::readCCDFile(const KOR::Path & fname,
								   std::vector<double> & timePoints, std::vector<double> & values,
								   std::string & comment, std::string & quantityName, KOR::Unit & unit,
								   std::string & errorLine, std::vector<unsigned int> & lineNumbers)
{
	const char * const FUNC_ID = "[ClimateDataLoader::readCCDFile]";
	std::ifstream in;
	if (!KOR::openInputFile(in, fname))
		return RR_FILE_NOT_FOUND;
	KOR::message(KOR::FormatText("%1\n").arg(fname), KOR::MSG_PROGRESS, FUNC_ID, 2);
	comment.clear();
	quantityName.clear();
	timePoints.clear();
	values.clear();
	lineNumbers.clear();

	// *** leading comment lines and header line ***
	std::string line;
	unsigned int lineNo = 0;
	bool haveHeader = false;
	while (detail::readLine(in, line)) {
		++lineNo;
		if (detail::isBlankLine(line))
			continue;
		if (line[0] == '#') {
			std::string text = line.substr(1);
			std::size_t first = text.find_first_not_of(" \t\r");
			if (first != std::string::npos)
				comment += text.substr(first) + "\n";
			continue;
		}
		std::istringstream strm(line);
		std::string name, unitName;
		if (!(strm >> name >> unitName)) {
			errorLine = errorLineText(lineNo, line);
			return RR_BAD_HEADER;
		}
		quantityName = name;
		unit.set(unitName); // an unknown unit name throws, as the caller expects
		haveHeader = true;
		break;
	}
	if (!haveHeader)
		return RR_SUCCESS;

	// *** data lines "day hh:mm:ss value" ***
	std::vector<std::string> tokens;
	while (detail::readLine(in, line)) {
		++lineNo;
		if (detail::isBlankLine(line) || line[0] == '#')
			continue;
		std::string data = line.substr(0, line.find('#'));
		KOR::trimInPlace(data);
		if (data.empty())
			continue;
		for (char & c : data)
			if (c == ':')
				c = ' ';
		splitWords(data, tokens);
		long long days, hours, minutes, seconds;
		double value;
		if (tokens.size() != 5 || !wholeInteger(tokens[0], days) || !wholeInteger(tokens[1], hours) ||
			!wholeInteger(tokens[2], minutes) || !wholeInteger(tokens[3], seconds) || !wholeNumber(tokens[4], value))
		{
			errorLine = errorLineText(lineNo, line);
			return RR_BAD_LINE;
		}
		// time points are whole seconds in 32-bit integers: larger ones cannot be valid
		if (!fitsInt32(days) || !fitsInt32(hours) || !fitsInt32(minutes) || !fitsInt32(seconds)) {
			errorLine = errorLineText(lineNo, line);
			return RR_BAD_LINE;
		}
		const long long t = ((days * 24 + hours) * 60 + minutes) * 60 + seconds; // cannot overflow 64 bits
		if (!fitsInt32(t)) {
			errorLine = errorLineText(lineNo, line);
			return RR_BAD_LINE;
		}
		const double tp = static_cast<double>(t);
		if (!timePoints.empty() && tp <= timePoints.back()) {
			errorLine = errorLineText(lineNo, line);
			return RR_BAD_TIME_POINT;
		}
		timePoints.push_back(tp);
		values.push_back(value);
		lineNumbers.push_back(lineNo);
	}
	return RR_SUCCESS;
}


namespace {

const char * const FUNC_ID_WRITE_CCD		= "[ClimateDataLoader::writeCCDFile]";

const char * const MSG_CCD_SIZE_MISMATCH	= "%1 time points but %2 values.";
const char * const MSG_CCD_BAD_QUANTITY		= "Quantity name '%1' is not one word.";
const char * const MSG_CCD_BAD_UNIT			= "Unit '%1' cannot be written as the unit of a climate data file.";
const char * const MSG_CCD_BAD_TIME			= "Time point #%1 (%2 s) is negative or beyond 2147483647 s.";
const char * const MSG_CCD_NOT_INCREASING	= "Time point #%1 (%2 s) does not lie at least one second after the one before it.";
const char * const MSG_CCD_BAD_VALUE		= "Value #%1 is not a finite number.";
const char * const MSG_CCD_CANNOT_OPEN		= "Cannot open climate data file '%1' for writing.";
const char * const MSG_CCD_CANNOT_WRITE		= "Error writing climate data file '%1'.";

/*! Seconds per day of the day numbers of the data lines. */
const std::int64_t CCD_SECONDS_PER_DAY = 86400;

/*! True when the text is one word that the header line of a data file reads back. */
bool isOneWord(const std::string & text) {
	return !text.empty() && text.find_first_of(" \t\r\n\v\f") == std::string::npos;
}

} // namespace


void ClimateDataLoader::writeCCDFile(const KOR::Path & fname,
									 const std::vector<double> & timePoints, const std::vector<double> & values,
									 const std::string & comment, const std::string & quantityName,
									 const KOR::Unit & unit)
{
	const char * const FUNC_ID = FUNC_ID_WRITE_CCD;

	// *** validation: nothing is written that readCCDFile() would refuse ***
	if (timePoints.size() != values.size())
		throw KOR::Exception(KOR::FormatText(MSG_CCD_SIZE_MISMATCH).arg(timePoints.size()).arg(values.size()), FUNC_ID);
	if (!isOneWord(quantityName) || quantityName[0] == '#')
		throw KOR::Exception(KOR::FormatText(MSG_CCD_BAD_QUANTITY).arg(quantityName), FUNC_ID);
	if (unit.id() == 0 || !isOneWord(unit.name()))
		throw KOR::Exception(KOR::FormatText(MSG_CCD_BAD_UNIT).arg(unit.name()), FUNC_ID);
	std::vector<std::int64_t> seconds(timePoints.size());
	for (std::size_t i = 0; i < timePoints.size(); ++i) {
		const double tp = timePoints[i];
		if (!(tp >= 0) || !(tp < static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1))
			throw KOR::Exception(KOR::FormatText(MSG_CCD_BAD_TIME).arg(static_cast<unsigned int>(i + 1)).arg(tp), FUNC_ID);
		seconds[i] = static_cast<std::int64_t>(tp); // whole seconds, as the data lines hold them
		if (i > 0 && seconds[i] <= seconds[i - 1])
			throw KOR::Exception(KOR::FormatText(MSG_CCD_NOT_INCREASING).arg(static_cast<unsigned int>(i + 1)).arg(tp), FUNC_ID);
		if (!std::isfinite(values[i]))
			throw KOR::Exception(KOR::FormatText(MSG_CCD_BAD_VALUE).arg(static_cast<unsigned int>(i + 1)), FUNC_ID);
	}
	std::vector<std::string> commentLines;
	KOR::splitText(comment, commentLines, '\n', true);

	// *** writing ***
	std::ofstream out;
	if (!KOR::openOutputFile(out, fname, std::ios_base::trunc))
		throw KOR::Exception(KOR::FormatText(MSG_CCD_CANNOT_OPEN).arg(fname), FUNC_ID);
	out.imbue(std::locale::classic());
	for (const std::string & line : commentLines)
		out << "# " << line << '\n';
	out << '\n';
	out << quantityName << ' ' << unit.name() << '\n';
	for (std::size_t i = 0; i < seconds.size(); ++i) {
		out << seconds[i] / CCD_SECONDS_PER_DAY << ' '
			<< KOR::Time::timeOfDayText(static_cast<double>(seconds[i])) << ' ' << values[i] << '\n';
	}
	out.close();
	if (out.fail()) {
		// an incomplete file must not be mistaken for climate data
		fname.remove(true);
		throw KOR::Exception(KOR::FormatText(MSG_CCD_CANNOT_WRITE).arg(fname), FUNC_ID);
	}
}


int ClimateDataLoader::readCSVDataColumn(const KOR::Path & fname,
										 std::vector<double> & timePoints, std::vector<double> & values,
										 std::string & quantityName, KOR::Unit & unit,
										 std::string & errorLine)
{
	unsigned int column = 1;
	KOR::Path filePath;
	try {
		fname.splitColumnIndex(filePath, column);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		return RR_BAD_LINE;
	}
	return readCSVDataColumn(filePath, column, timePoints, values, quantityName, unit, errorLine);
}


int ClimateDataLoader::readCSVDataColumn(const KOR::Path & filePath, unsigned int column,
										 std::vector<double> & timePoints, std::vector<double> & values,
										 std::string & quantityName, KOR::Unit & unit,
										 std::string & errorLine)
{
	try {
		if (!filePath.exists())
			return RR_FILE_NOT_FOUND;

		KOR::CSVReader reader;
		reader.m_separator = detectSeparator(filePath);
		reader.read(filePath, false, true);

		if (reader.m_nColumns < 2 || column >= reader.m_nColumns) {
			errorLine.clear();
			return RR_BAD_HEADER;
		}
		quantityName = reader.m_captions[column];
		std::string valueUnit = (column < reader.m_units.size()) ? reader.m_units[column] : std::string();
		if (valueUnit.empty())
			valueUnit = NO_UNIT;
		std::string timeUnit = reader.m_units.empty() ? std::string() : reader.m_units[0];
		const KOR::UnitList & units = KOR::UnitList::instance();
		if (units.find(valueUnit) == nullptr || units.find(timeUnit) == nullptr) {
			errorLine = MSG_UNKNOWN_UNIT;
			return RR_BAD_HEADER;
		}
		unit.set(valueUnit);

		const KOR::Unit timeUnitS(timeUnit);
		const KOR::Unit seconds("s");
		timePoints.clear();
		values.clear();
		timePoints.reserve(reader.m_values.size());
		values.reserve(reader.m_values.size());
		for (std::size_t r = 0; r < reader.m_values.size(); ++r) {
			const std::vector<double> & row = reader.m_values[r];
			if (row.size() <= column)
				throw KOR::Exception(KOR::FormatText(MSG_ROW_TOO_SHORT).arg(r + 1).arg(row.size()),
									 "[ClimateDataLoader::readCSVDataColumn]");
			if (!std::isfinite(row[0]) || !std::isfinite(row[column])) {
				errorLine = KOR::FormatText(MSG_NOT_FINITE_ROW).arg(static_cast<unsigned int>(r + 1)).str();
				return RR_BAD_LINE;
			}
			double t = row[0];
			units.convert(timeUnitS, seconds, t);
			timePoints.push_back(t);
			values.push_back(row[column]);
		}
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		return RR_BAD_LINE;
	}
	return RR_SUCCESS;
}


std::string ClimateDataLoader::errorMessage(int errorCode, const KOR::Path & fname, const std::string & errorLine) {
	switch (errorCode) {
		case RR_SUCCESS			: return std::string();
		case RR_FILE_NOT_FOUND	: return KOR::FormatText(MSG_CANNOT_OPEN).arg(fname).str();
		case RR_BAD_HEADER		: return KOR::FormatText(MSG_BAD_HEADER).arg(errorLine).str();
		case RR_BAD_TIME_POINT	: return KOR::FormatText(MSG_BAD_TIME_POINT).arg(errorLine).str();
		case RR_BAD_LINE		: return KOR::FormatText(MSG_BAD_LINE).arg(errorLine).str();
		default					: return KOR::FormatText(MSG_UNKNOWN_ERROR).arg(errorLine).str();
	}
}

} // namespace ZELM
