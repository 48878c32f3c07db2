/*	WAC climate table reader.

	A WAC file is a tab-separated climate table: "WAC" in line 1, the header line
	count in line 2, header lines with location and table size, a caption line and
	one data line per time step. Columns are found by their captions. A file with
	time step 1 h and 8760 lines is hourly annual data, any other a time-stamped
	series with a "TIME" column. Radiation comes as horizontal values and is
	converted to direct normal radiation with the sun position of the location.
*/
#include "ZELM_ClimateDataLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_StringUtils.h"
#include "KOR_Time.h"

#include "ZELM_SolarRadiationModel.h"
#include "ZELM_TextLines.h"

namespace ZELM {

namespace {

const char * const FUNC_ID_WAC = "[ClimateDataLoader::readClimateDataWAC]";

const char * const MSG_FILE_NOT_ACCESSIBLE	= "Climate data file '%1' does not exist or is not accessible.";
const char * const MSG_ERROR_READING_FILE	= "Error reading file '%1'.";
const char * const MSG_ERROR_LINE1			= "Error reading line 1.";
const char * const MSG_NOT_WAC				= "Invalid file format, expected WAC in line 1.";
const char * const MSG_HEADER_COUNT			= "Error reading number of header lines from line 2.";
const char * const MSG_HEADER_LINE			= "Expected header lines (offset) %1, but got an error reading line #%2.";
const char * const MSG_MISSING_HEADER		= "Missing header lines, expected at least 9 lines.";
const char * const MSG_HEADER_VALUE			= "Invalid value in header line #%1 '%2'.";
const char * const MSG_CAPTIONS				= "Error reading last header line with table captions.";
const char * const MSG_NO_TIME_COLUMN		= "WAC files without time column must be annual climate data files with 8760 values spaced at 1 h time difference.";
const char * const MSG_NEED_DIFFUSE			= "Diffuse radiation is required to split global radiation into direct radiation component!";
const char * const MSG_NEED_DIRECT			= "Missing direct radiation or global radiation, either must be present!";
const char * const MSG_CAPTION_BEYOND		= "Column '%1' (column #%2 of the captions in line #%3) lies beyond the %4 columns of a data line given in the header.";
const char * const MSG_DATA_LINE			= "Error reading data line #%1 (total line #%2), last successfully read line was '%3'.";
const char * const MSG_EMPTY_LINE			= "Missing data, empty line encountered in data line #%1 (total line #%2), expected %3 lines of data.";
const char * const MSG_COLUMN_COUNT			= "Error reading data line #%1 (total line #%2); not enough columns (expected %3 columns, got %4 columns)!";
const char * const MSG_DATE_TIME			= "Error parsing date/time entry in line #%1 (total line #%2)";
const char * const MSG_VALUE				= "Error reading value in column '%1' of data line #%2 (total line #%3).";
const char * const MSG_NOT_FINITE			= "Value '%1' is not a finite number.";
const char * const MSG_GLOBAL_BELOW_DIFFUSE	= "Error in line #%1 (total line #%2): global radiation intensity must not be smaller than diffuse radiation intensity!";

/*! Layout of the "TIME" column of time-stamped series. */
const char * const TIME_FORMAT = "yyyy-MM-dd hh:mm";

/*! Largest number of data lines for which room is made in advance. */
const unsigned int MAX_RESERVED_LINES = 1000000;

/*! Header lines that are used (the first nine after line 2). */
const unsigned int USED_HEADER_LINES = 9;

/*! Column of a caption, -1 when the file has none. */
int column(const std::map<std::string, int> & columns, const char * caption) {
	std::map<std::string, int>::const_iterator it = columns.find(caption);
	return it == columns.end() ? -1 : it->second;
}

/*! The first tab-separated field of a header line. */
std::string firstField(const std::string & line) {
	std::vector<std::string> tokens;
	KOR::splitText(line, tokens, '\t', true);
	return tokens.empty() ? std::string() : tokens[0];
}

/*! Scaled value, keeping the missing marker a missing marker. */
inline double scaled(double v, double factor) {
	return ClimateDataLoader::isMissing(v) ? ClimateDataLoader::MISSING_VALUE : v * factor;
}

} // namespace


void ClimateDataLoader::readClimateDataWAC(const KOR::Path & fname, bool headerOnly) {
	const char * const FUNC_ID = FUNC_ID_WAC;
	std::ifstream in;
	if (!KOR::openInputFile(in, fname))
		throw KOR::Exception(KOR::FormatText(MSG_FILE_NOT_ACCESSIBLE).arg(fname), FUNC_ID);

	try {
		m_skyCover.clear();
		std::string line;
		if (!detail::readLine(in, line))
			throw KOR::Exception(MSG_ERROR_LINE1, FUNC_ID);
		if (line.find("WAC") == std::string::npos)
			throw KOR::Exception(MSG_NOT_WAC, FUNC_ID);
		if (!detail::readLine(in, line))
			throw KOR::Exception(MSG_ERROR_LINE1, FUNC_ID);
		unsigned int nHeader = 0;
		try {
			nHeader = KOR::string2val<unsigned int>(firstField(line));
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_HEADER_COUNT, FUNC_ID);
		}

		// *** header lines 3 to N + 1 ***
		std::vector<std::string> header;
		for (unsigned long long lineNo = 3; lineNo <= nHeader + 1ull; ++lineNo) {
			if (!detail::readLine(in, line))
				throw KOR::Exception(KOR::FormatText(MSG_HEADER_LINE).arg(nHeader).arg(std::to_string(lineNo)), FUNC_ID);
			if (header.size() < USED_HEADER_LINES)
				header.push_back(line);
		}
		if (nHeader < USED_HEADER_LINES + 1 || header.size() < USED_HEADER_LINES)
			throw KOR::Exception(MSG_MISSING_HEADER, FUNC_ID);

		double timeStep = 0;
		unsigned int nLines = 0, nColumns = 0;
		unsigned int headerIndex = 0;
		try {
			m_city = KOR::trimmedCopy(header[0]);
			m_comment = header[1];
			headerIndex = 2;	m_longitudeInDegree = KOR::string2val<double>(firstField(header[2]));
			headerIndex = 3;	m_latitudeInDegree = KOR::string2val<double>(firstField(header[3]));
			headerIndex = 4;	m_elevation = KOR::string2val<double>(firstField(header[4]));
			headerIndex = 5;
			// kept as real number (half-hour zones); zones east of the date line are given as 13..23
			m_timeZone = KOR::string2val<double>(firstField(header[5]));
			if (m_timeZone > 12)
				m_timeZone -= 24;
			headerIndex = 6;	timeStep = KOR::string2val<double>(firstField(header[6]));
			headerIndex = 7;	nLines = KOR::string2val<unsigned int>(firstField(header[7]));
			headerIndex = 8;	nColumns = KOR::string2val<unsigned int>(firstField(header[8]));
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_HEADER_VALUE).arg(headerIndex + 3).arg(header[headerIndex]), FUNC_ID);
		}

		// *** captions ***
		const unsigned int captionLineNo = nHeader + 2;
		std::string captionLine;
		if (!detail::readLine(in, captionLine))
			throw KOR::Exception(MSG_CAPTIONS, FUNC_ID);
		std::vector<std::string> captions;
		KOR::splitAnyOf(captionLine, captions, "\t", KOR::SF_TRIM_TOKENS);
		std::map<std::string, int> columns; // a later caption of the same name wins
		for (unsigned int i = 0; i < captions.size(); ++i)
			columns[captions[i]] = static_cast<int>(i);

		const int colTime = column(columns, "TIME");
		const int colTA = column(columns, "TA");
		const int colHREL = column(columns, "HREL");
		const int colISGH = column(columns, "ISGH");
		const int colISDH = colISGH != -1 ? -1 : column(columns, "ISDH");
		const int colISD = column(columns, "ISD");
		const int colWD = column(columns, "WD");
		int colWS = column(columns, "WS");
		const int colWV = column(columns, "WV");
		if (colWV > colWS)
			colWS = colWV; // of both spellings the later column counts
		const int colILAH = column(columns, "ILAH");
		const int colPSTA = column(columns, "PSTA");
		const int colRN = column(columns, "RN");

		const bool hourly = (timeStep == 1 && nLines == HOURS_PER_YEAR);
		if (colTime == -1 && !hourly)
			throw KOR::Exception(MSG_NO_TIME_COLUMN, FUNC_ID);
		if (colISGH != -1 && colISD == -1)
			throw KOR::Exception(MSG_NEED_DIFFUSE, FUNC_ID);
		if (colISGH == -1 && colISDH == -1)
			throw KOR::Exception(MSG_NEED_DIRECT, FUNC_ID);
		// every column used must exist in a data line of the declared width
		const int usedColumns[] = { colTime, colTA, colHREL, colISGH, colISDH, colISD, colWD, colWS, colILAH, colPSTA, colRN };
		for (int c : usedColumns) {
			if (c >= static_cast<int>(nColumns))
				throw KOR::Exception(KOR::FormatText(MSG_CAPTION_BEYOND).arg(captions[static_cast<unsigned int>(c)])
									 .arg(c).arg(captionLineNo).arg(nColumns), FUNC_ID);
		}

		if (headerOnly)
			return;

		// *** data lines ***
		// the declared line count is only a hint for the memory: a damaged header must not claim gigabytes
		const unsigned int reserveLines = std::min(nLines, MAX_RESERVED_LINES);
		for (unsigned int q = 0; q < NUM_CQ; ++q) {
			m_data[q].clear();
			m_data[q].reserve(reserveLines);
		}
		m_dataTimePoints.clear();
		const std::vector<int> timePositions = KOR::Time::formatFieldPositions(TIME_FORMAT);
		std::string previousLine = captionLine;
		std::vector<std::string> fields;
		for (unsigned int k = 1; k <= nLines; ++k) {
			const unsigned int lineNo = nHeader + 2 + k;
			if (!detail::readLine(in, line))
				throw KOR::Exception(KOR::FormatText(MSG_DATA_LINE).arg(k).arg(lineNo).arg(previousLine), FUNC_ID);
			previousLine = line;
			std::string trimmed = KOR::trimmedCopy(line);
			if (trimmed.empty())
				throw KOR::Exception(KOR::FormatText(MSG_EMPTY_LINE).arg(k).arg(lineNo).arg(nLines), FUNC_ID);
			KOR::splitAnyOf(trimmed, fields, "\t");
			if (fields.size() != nColumns)
				throw KOR::Exception(KOR::FormatText(MSG_COLUMN_COUNT).arg(k).arg(lineNo).arg(nColumns).arg(fields.size()), FUNC_ID);

			if (!hourly) {
				KOR::Time tp = KOR::Time::fromFormattedText(KOR::trimmedCopy(fields[static_cast<unsigned int>(colTime)]), timePositions, false);
				if (!tp.isValid())
					throw KOR::Exception(KOR::FormatText(MSG_DATE_TIME).arg(k).arg(lineNo), FUNC_ID);
				if (k == 1)
					m_startYear = tp.m_year;
				m_dataTimePoints.push_back(KOR::Time(m_startYear, 0).secondsUntil(tp));
			}
			else if (k == 1) {
				if (colTime == -1)
					m_startYear = 2007;
				else {
					std::string dt = fields[static_cast<unsigned int>(colTime)];
					for (char & c : dt)
						if (c == ':' || c == '-')
							c = ' ';
					std::istringstream strm(dt);
					strm.imbue(std::locale::classic());
					int year, month, day, hour;
					if (!(strm >> year >> month >> day >> hour))
						throw KOR::Exception(KOR::FormatText(MSG_DATE_TIME).arg(k).arg(lineNo), FUNC_ID);
					m_startYear = year;
				}
			}

			// values of the caption table; a missing column gives missing values
			int currentColumn = -1;
			try {
				auto value = [&](int col) -> double {
					if (col == -1)
						return MISSING_VALUE;
					currentColumn = col;
					const double v = KOR::string2val<double>(KOR::trimmedCopy(fields[static_cast<unsigned int>(col)]));
					if (!std::isfinite(v))
						throw KOR::Exception(KOR::FormatText(MSG_NOT_FINITE).arg(KOR::trimmedCopy(fields[static_cast<unsigned int>(col)])), "[ClimateDataLoader::dataValue]");
					return v;
				};
				m_data[CQ_TEMPERATURE].push_back(value(colTA));
				m_data[CQ_RELATIVE_HUMIDITY].push_back(scaled(value(colHREL), 100));
				double diffuse = value(colISD);
				double direct;
				if (colISGH != -1) {
					double global = value(colISGH);
					if (isMissing(global) || isMissing(diffuse))
						direct = MISSING_VALUE;
					else {
						direct = global - diffuse;
						if (direct < 0)
							throw KOR::Exception(KOR::FormatText(MSG_GLOBAL_BELOW_DIFFUSE).arg(k).arg(lineNo), FUNC_ID);
					}
				}
				else
					direct = value(colISDH);
				m_data[CQ_DIRECT_RADIATION].push_back(direct);
				m_data[CQ_DIFFUSE_RADIATION].push_back(diffuse);
				m_data[CQ_WIND_DIRECTION].push_back(value(colWD));
				m_data[CQ_WIND_VELOCITY].push_back(value(colWS));
				m_data[CQ_LONGWAVE_COUNTER_RADIATION].push_back(value(colILAH));
				m_data[CQ_AIR_PRESSURE].push_back(scaled(value(colPSTA), 100));
				m_data[CQ_RAIN].push_back(value(colRN));
			}
			catch (KOR::Exception & ex) {
				if (ex.messageStack().back().m_where == FUNC_ID)
					throw;
				throw KOR::Exception(ex, KOR::FormatText(MSG_VALUE).arg(captions[static_cast<unsigned int>(currentColumn)])
									 .arg(k).arg(lineNo), FUNC_ID);
			}
		}

		// *** direct horizontal to direct normal radiation ***
		SolarRadiationModel sunModel;
		sunModel.m_latitude = m_latitudeInDegree * SolarRadiationModel::DEG2RAD;
		sunModel.m_longitude = m_longitudeInDegree * SolarRadiationModel::DEG2RAD;
		sunModel.m_climateDataLoader.m_timeZone = m_timeZone;
		std::vector<double> & direct = m_data[CQ_DIRECT_RADIATION];
		for (std::size_t k = 0; k < direct.size(); ++k) {
			if (isMissing(direct[k]))
				continue;
			double t = hourly ? k * 3600.0 + 1800 : m_dataTimePoints[k];
			// series over several years: the sun repeats its course every year
			t = std::fmod(t, SECONDS_PER_YEAR);
			if (t < 0)
				t += SECONDS_PER_YEAR;
			sunModel.convertHorizontalToNormalRadiation(t, direct[k], direct[k]);
		}

		updateQuantityFlags();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING_FILE).arg(fname), FUNC_ID);
	}
}

} // namespace ZELM
