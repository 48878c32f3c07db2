/*	Binary climate container (".c6b"): reader and writer.

	Layout (little-endian): "CLDF", "RLZ!", version word (major 1 in the low byte),
	4 reserved bytes, a u32 count of key-value header texts, the texts as u32 length
	and bytes, then the nine series and the time points, each as u32 count and raw
	doubles. The climate databases, the station server downloads and the climate
	data manager all use this layout.
*/
#include "ZELM_ClimateDataLoader.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <istream>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"

namespace ZELM {

namespace {

const char * const FUNC_ID_READ = "[ClimateDataLoader::readClimateDataKOR]";

const char * const MSG_WRONG_FIRST_MAGIC	= "Wrong first magic number!";
const char * const MSG_WRONG_SECOND_MAGIC	= "Wrong second magic number!";
const char * const MSG_UNSUPPORTED_VERSION	= "Unsupported file version.";
const char * const MSG_INVALID_KEY_VALUE	= "Invalid key-value format.";
const char * const MSG_INVALID_HEADER_VALUE	= "Invalid value in header text '%1'.";
const char * const MSG_MISSING_CITY			= "Missing CITY name.";
const char * const MSG_VECTOR_LENGTH		= "Error reading data file, data vector #%1 has length %2, but should have length %3 as all previous vectors.";
const char * const MSG_NOT_FINITE		= "Value %1 of data vector #%2 is not a finite number.";
const char * const MSG_TRUNCATED			= "Unexpected end of data while reading %1 (starting at byte offset %2).";
const char * const MSG_READ_FAILED			= "Error reading %1 (starting at byte offset %2).";
const char * const MSG_HOURLY_LENGTH		= "Climate data without time points must hold 8760 hourly values per quantity, but the data vectors hold %1 values.";

/*! Magic words of the container, in file order. */
const char MAGIC_FIRST[4]	= { 'C', 'L', 'D', 'F' };
const char MAGIC_SECOND[4]	= { 'R', 'L', 'Z', '!' };
/*! Supported major version (low byte of the version word). */
const unsigned char MAJOR_VERSION = 1;

/*! Longest accepted header text in bytes. */
const std::uint32_t MAX_HEADER_TEXT = 2000;
/*! Longest accepted series (values). */
const std::uint32_t MAX_SERIES_LENGTH = 10000000;

/*! Number of header texts the writer writes. */
const std::uint32_t WRITTEN_HEADER_TEXTS = 10;

/*! Current read position, -1 when the stream cannot tell. */
std::streamoff position(std::istream & in) {
	return static_cast<std::streamoff>(in.tellg());
}

/*! Decimal text of a byte offset, "?" when the stream could not tell it. */
std::string offsetText(std::streamoff offset) {
	return offset >= 0 ? std::to_string(static_cast<long long>(offset)) : std::string("?");
}

/*! Throws the truncation message when the stream has failed on the item that
	started at offset start.
*/
void checkStream(std::istream & in, const std::string & item, std::streamoff start) {
	if (!in)
		throw KOR::Exception(KOR::FormatText(MSG_TRUNCATED).arg(item).arg(offsetText(start)), FUNC_ID_READ);
}

/*! Reads a length-prefixed series of doubles; failures name the item and its offset. */
void readSeries(std::istream & in, std::vector<double> & vec, const std::string & item) {
	std::streamoff start = position(in);
	try {
		KOR::read_vector_binary(in, vec, MAX_SERIES_LENGTH);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_READ_FAILED).arg(item).arg(offsetText(start)),
							 FUNC_ID_READ);
	}
	checkStream(in, item, start);
}

/*! Time zone text: integral zones as decimal integer (the form every reader knows),
	half-hour zones with their fraction.
*/
std::string timeZoneText(double tz) {
	if (std::floor(tz) == tz && std::fabs(tz) < 1e6)
		return KOR::val2string(static_cast<int>(tz));
	return KOR::val2string(tz);
}

} // namespace


void ClimateDataLoader::readClimateDataKOR(std::istream & in, bool headerOnly) {
	const char * const FUNC_ID = FUNC_ID_READ;

	// *** file header ***
	char magic[4] = { 0, 0, 0, 0 };
	in.read(magic, 4);
	if (!in || std::memcmp(magic, MAGIC_FIRST, 4) != 0)
		throw KOR::Exception(MSG_WRONG_FIRST_MAGIC, FUNC_ID);
	in.read(magic, 4);
	if (!in || std::memcmp(magic, MAGIC_SECOND, 4) != 0)
		throw KOR::Exception(MSG_WRONG_SECOND_MAGIC, FUNC_ID);
	unsigned char version[4] = { 0, 0, 0, 0 };
	in.read(reinterpret_cast<char *>(version), 4);
	checkStream(in, "the version word", 8);
	if (version[0] != MAJOR_VERSION)
		throw KOR::Exception(MSG_UNSUPPORTED_VERSION, FUNC_ID);
	in.ignore(4);
	std::uint32_t nHeaderTexts = 0;
	in.read(reinterpret_cast<char *>(&nHeaderTexts), sizeof(nHeaderTexts));
	checkStream(in, "the number of header texts", 12);

	// *** key-value header texts ***
	for (std::uint32_t i = 0; i < nHeaderTexts; ++i) {
		std::streamoff start = position(in);
		std::string itemName = "header text #" + std::to_string(i + 1);
		std::string text;
		try {
			KOR::read_string_binary(in, text, MAX_HEADER_TEXT);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_READ_FAILED).arg(itemName).arg(offsetText(start)),
								 FUNC_ID);
		}
		checkStream(in, itemName, start);

		std::vector<std::string> tokens;
		KOR::splitAnyOf(text, tokens, "=", KOR::SF_KEEP_EMPTY | KOR::SF_TRIM_TOKENS);
		if (tokens.empty())
			throw KOR::Exception(MSG_INVALID_KEY_VALUE, FUNC_ID);
		const std::string & key = tokens[0];
		std::string value;
		if (tokens.size() == 1) {
			if (key != "COMMENT")
				throw KOR::Exception(MSG_INVALID_KEY_VALUE, FUNC_ID);
			m_comment.clear();
			continue;
		}
		else if (tokens.size() == 2) {
			value = tokens[1];
		}
		else {
			if (key != "COMMENT")
				throw KOR::Exception(MSG_INVALID_KEY_VALUE, FUNC_ID);
			value = tokens[1];
			for (std::size_t k = 2; k < tokens.size(); ++k) {
				if (!tokens[k].empty())
					value += "=" + tokens[k];
			}
		}

		try {
			if (key == "COUNTRY")
				m_country = value;
			else if (key == "CITY")
				m_city = value;
			else if (key == "WMO")
				m_wmoCode = value;
			else if (key == "SOURCE")
				m_source = value;
			else if (key == "TIMEZONE")
				// kept as real number: half-hour zones must not lose their half hour
				m_timeZone = KOR::string2val<double>(value);
			else if (key == "LATITUDE")
				m_latitudeInDegree = KOR::string2val<double>(value);
			else if (key == "LONGITUDE")
				m_longitudeInDegree = KOR::string2val<double>(value);
			else if (key == "STARTYEAR")
				m_startYear = KOR::string2val<int>(value);
			else if (key == "ELEVATION") {
				// read as integer (64.5 gives 64 m); the writer's NaN text stays NaN
				if (value == KOR::NAN_STRING)
					m_elevation = KOR::string2val<double>(value);
				else
					m_elevation = KOR::string2val<int>(value);
			}
			else if (key == "COMMENT")
				m_comment = value;
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_HEADER_VALUE).arg(text), FUNC_ID);
		}
	}

	if (m_city.empty()) {
		KOR::message(MSG_MISSING_CITY, KOR::MSG_WARNING, FUNC_ID, 1);
		m_city = "---";
	}

	if (headerOnly)
		return;

	// *** data ***
	m_skyCover.clear();
	for (unsigned int q = 0; q < NUM_CQ; ++q) {
		readSeries(in, m_data[q], "data vector #" + std::to_string(q));
		if (q > 0 && m_data[q].size() != m_data[0].size())
			throw KOR::Exception(KOR::FormatText(MSG_VECTOR_LENGTH).arg(q).arg(m_data[q].size()).arg(m_data[0].size()), FUNC_ID);
		for (std::size_t k = 0; k < m_data[q].size(); ++k)
			if (!std::isfinite(m_data[q][k]))
				throw KOR::Exception(KOR::FormatText(MSG_NOT_FINITE).arg(static_cast<unsigned int>(k + 1)).arg(q), FUNC_ID);
	}
	readSeries(in, m_dataTimePoints, "the time points vector");
	// hourly data are indexed directly by the hour of the year: refuse any other length
	if (m_dataTimePoints.empty() && m_data[0].size() != HOURS_PER_YEAR)
		throw KOR::Exception(KOR::FormatText(MSG_HOURLY_LENGTH).arg(m_data[0].size()), FUNC_ID);

	updateQuantityFlags();
}


namespace {

const char * const FUNC_ID_WRITE = "[ClimateDataLoader::writeClimateDataKOR]";

const char * const MSG_CANNOT_OPEN_WRITE	= "Couldn't open climate data file '%1' for writing.";
const char * const MSG_WRITE_FAILED			= "Error writing climate data file '%1'.";
const char * const MSG_HEADER_TOO_LONG		= "Header text %1 is %2 bytes long, but at most %3 bytes can be stored.";
const char * const MSG_EQUALS_IN_VALUE		= "Header value of %1 must not contain '=' (value '%2').";
const char * const MSG_SERIES_TOO_LONG		= "Data vector #%1 holds %2 values, but at most %3 values can be stored.";
const char * const MSG_TIME_POINTS_LENGTH	= "The time points vector has length %1, but the data vectors have length %2.";

} // namespace


void ClimateDataLoader::writeClimateDataKOR(const KOR::Path & fname) const {
	const char * const FUNC_ID = FUNC_ID_WRITE;

	// *** validation: nothing is written that the reader would refuse ***
	const std::pair<const char *, std::string> header[WRITTEN_HEADER_TEXTS] = {
		{ "COUNTRY", m_country }, { "CITY", m_city }, { "WMO", m_wmoCode }, { "SOURCE", m_source },
		{ "TIMEZONE", timeZoneText(m_timeZone) }, { "LATITUDE", KOR::val2string(m_latitudeInDegree) },
		{ "LONGITUDE", KOR::val2string(m_longitudeInDegree) }, { "STARTYEAR", KOR::val2string(m_startYear) },
		{ "ELEVATION", KOR::val2string(m_elevation) }, { "COMMENT", m_comment }
	};
	std::vector<std::string> texts;
	for (const auto & kv : header) {
		const std::string key(kv.first);
		if (key != "COMMENT" && kv.second.find('=') != std::string::npos)
			throw KOR::Exception(KOR::FormatText(MSG_EQUALS_IN_VALUE).arg(key).arg(kv.second), FUNC_ID);
		texts.push_back(key + "=" + kv.second);
		if (texts.back().size() > MAX_HEADER_TEXT)
			throw KOR::Exception(KOR::FormatText(MSG_HEADER_TOO_LONG).arg(key).arg(texts.back().size())
								 .arg(static_cast<unsigned int>(MAX_HEADER_TEXT)), FUNC_ID);
	}
	for (unsigned int q = 0; q < NUM_CQ; ++q) {
		if (m_data[q].size() > MAX_SERIES_LENGTH)
			throw KOR::Exception(KOR::FormatText(MSG_SERIES_TOO_LONG).arg(q).arg(m_data[q].size())
								 .arg(static_cast<unsigned int>(MAX_SERIES_LENGTH)), FUNC_ID);
		if (q > 0 && m_data[q].size() != m_data[0].size())
			throw KOR::Exception(KOR::FormatText(MSG_VECTOR_LENGTH).arg(q).arg(m_data[q].size()).arg(m_data[0].size()), FUNC_ID);
		// the reader refuses values that are not finite
		for (std::size_t k = 0; k < m_data[q].size(); ++k)
			if (!std::isfinite(m_data[q][k]))
				throw KOR::Exception(KOR::FormatText(MSG_NOT_FINITE).arg(static_cast<unsigned int>(k + 1)).arg(q), FUNC_ID);
	}
	if (m_dataTimePoints.empty()) {
		if (m_data[0].size() != HOURS_PER_YEAR)
			throw KOR::Exception(KOR::FormatText(MSG_HOURLY_LENGTH).arg(m_data[0].size()), FUNC_ID);
	}
	else if (m_dataTimePoints.size() != m_data[0].size())
		throw KOR::Exception(KOR::FormatText(MSG_TIME_POINTS_LENGTH).arg(m_dataTimePoints.size()).arg(m_data[0].size()), FUNC_ID);

	// *** writing ***
	std::ofstream out;
	if (!KOR::openOutputFile(out, fname, std::ios_base::binary | std::ios_base::trunc))
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_OPEN_WRITE).arg(fname), FUNC_ID);
	out.write(MAGIC_FIRST, 4);
	out.write(MAGIC_SECOND, 4);
	const std::uint32_t versionWord = MAJOR_VERSION;
	const std::uint32_t reserved = 0;
	out.write(reinterpret_cast<const char *>(&versionWord), 4);
	out.write(reinterpret_cast<const char *>(&reserved), 4);
	out.write(reinterpret_cast<const char *>(&WRITTEN_HEADER_TEXTS), 4);
	for (const std::string & t : texts)
		KOR::write_binary_string(out, t);
	for (unsigned int q = 0; q < NUM_CQ; ++q)
		KOR::write_vector_binary(out, m_data[q]);
	KOR::write_vector_binary(out, m_dataTimePoints);
	out.close();
	if (out.fail())
		throw KOR::Exception(KOR::FormatText(MSG_WRITE_FAILED).arg(fname), FUNC_ID);
}

} // namespace ZELM
