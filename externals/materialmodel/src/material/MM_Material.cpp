/*	A material data set: reading, preparation and capabilities. */
#include "MM_Material.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FileReader.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatText.h>
#include <KOR_Math.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>
#include <KOR_UnitDimension.h>

#include "MM_KeywordList.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const MSG_READING_FILE			= "Reading material file '%1'.\n";
const char * const MSG_CANNOT_OPEN			= "Cannot open file: '%1'";
const char * const MSG_INVALID_FILENAME		= "Invalid format for material file, '<name>_xxx.m6' expected, with xxx as ID number. Filename was '%1'.";
const char * const MSG_WRONG_SECOND_MAGIC	= "Wrong second magic number in V6 - ASCII material file!";
const char * const MSG_INCOMPLETE_HEADER	= "Incomplete header in V6 - ASCII material file (less than 16 bytes)!";
const char * const MSG_FILE_TOO_LARGE		= "Material file is too large (more than %1 bytes).";
const char * const MSG_ERROR_OPENING_AGAIN	= "Error opening material file (again) in ASCII mode.";
const char * const MSG_BAD_HEADER			= "Bad header in material file.";
const char * const MSG_ERROR_READING_FROM	= "Error reading material from file '%1'.";
const char * const MSG_ERROR_READING_FILE	= "Error reading material file '%1'.";
const char * const MSG_ANISOTROPY			= "Found W-direction parameters but no V-direction parameters are given. Invalid anisotropic material format!";
const char * const MSG_EXPECTED_KEYWORD		= "Expected keyword, got '%1'!";
const char * const MSG_MISSING_PARA_VALUE	= "Missing value to parameter %1.";
const char * const MSG_INVALID_PARA_KEYWORD	= "Invalid or deprecated keyword '%1'.";
const char * const MSG_DEPRECATED_KEYWORD	= "Keyword '%1' is deprecated (new -> '%2').";
const char * const MSG_INVALID_ARGUMENT		= "Invalid format of argument '%2' to keyword '%1'.";
const char * const MSG_ERROR_BASE_PARAMS	= "Error reading material base parameter section!";
const char * const MSG_PREPARING			= "Preparing material '%1' ID: %2 for calculation.\n";
const char * const MSG_ERROR_INITIALIZING	= "Error initializing material '%1'.";
const char * const MSG_PARAMETER_MISSING	= "Parameter %1 missing for %2.";
const char * const MSG_PARAMETER_TOO_SMALL	= "Parameter %1 (=%2) should be >= %3.";
const char * const MSG_PARAMETER_TOO_LARGE	= "Parameter %1 (=%2) should be <= %3.";
const char * const MSG_PARAMETER_OUT_OF_RANGE	= "Parameter %1 = %2 (base units) lies outside its physical range: it must be %3.";
const char * const MSG_PARAMETER_NOT_FINITE		= "Parameter %1 is not a finite number.";
const char * const MSG_TABLE_OUT_OF_RANGE		= "Value %1 of the %2 values of function %3 is %4, outside its physical range: %5.";
const char * const MSG_EFF_ABOVE_POR				= "Parameter THETA_EFF = %1 m3/m3 is larger than the open porosity THETA_POR = "
												  "%2 m3/m3: no material holds more water than its pores.";
const char * const MSG_TABLE_ABOVE_POR			= "Value %1 of the %2 values of function %3 is %4 m3/m3, larger than the open "
												  "porosity THETA_POR = %5 m3/m3: no material holds more water than its pores.";
/*! Moisture contents up to this much above the open porosity, in m3/m3, count as equal to it:
	the rounding of values converted from other units or written with few digits.
*/
const double POROSITY_TOLERANCE					= 1e-6;
/*! Largest magnitude of a capillary pressure exponent log10(pC / Pa) in a table. */
const double MAX_LOG10_PC						= 15;
/*! Upper limits of the base parameters: beyond any material (osmium has 22 590 kg/m3,
	hydrogen 14 300 J/kgK, diamond about 2 200 W/mK, water uptake coefficients stay below
	a few kg/m2s05); larger values are typing errors that would run without a word.
*/
const double MAX_DENSITY						= 25000;
const double MAX_HEAT_CAPACITY					= 1e5;
const double MAX_THERMAL_CONDUCTIVITY			= 1e5;
const double MAX_WATER_UPTAKE_COEFFICIENT		= 100;

const char * const CAT_SECTIONS			= "Material::Sections";
const char * const CAT_SECTIONS_PREV6	= "Material::SectionsPreV6";
const char * const CAT_PARA_STORAGE		= "Material::ParaStorage";
const char * const CAT_PARA_TRANSPORT	= "Material::ParaTransport";
const char * const CAT_PARA_MECHANICAL	= "Material::ParaMechanical";

/*! Magic words of the material file header. */
const char * const MAGIC_V6_ASCII	= "V6MA";
const char * const MAGIC_V6_BINARY	= "V6MB";
const char * const MAGIC_SECOND		= "RLZ!";
/*! Size of the header of a V6 file in bytes. */
const std::size_t HEADER_SIZE = 16;
/*! Largest material file that is read (material files are a few kilobytes). */
const std::size_t MAX_FILE_SIZE = 64*1024*1024;

/*! Water vapour content of air at 80 % RH and 293.15 K (saturation pressure 2337.1 Pa times
	0.8) expressed as a liquid volume fraction: the THETA_80 default of an air layer.
*/
const double THETA_80_AIR = 1869.692449511245/(GAS_CONSTANT_VAPOR*PREPARATION_TEMPERATURE)/RHO_WATER;

/*! Splits a text into lines at CR or LF; a CR LF or LF CR pair is one line end.
	A last line without line end counts as well.
*/
void splitTextLines(const std::string & text, std::size_t offset, std::vector<std::string> & lines) {
	lines.clear();
	std::string line;
	for (std::size_t i = offset; i < text.size(); ++i) {
		const char c = text[i];
		if (c == '\r' || c == '\n') {
			lines.push_back(line);
			line.clear();
			if (i + 1 < text.size()) {
				const char n = text[i+1];
				if ((n == '\r' || n == '\n') && n != c)
					++i;
			}
		}
		else
			line += c;
	}
	if (!line.empty())
		lines.push_back(line);
}

/*! The 4-byte group at pos as little-endian integer (first character lowest byte). */
std::uint32_t group32(const std::string & text, std::size_t pos) {
	std::uint32_t w = 0;
	for (unsigned int i = 0; i < 4; ++i)
		w |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[pos + i])) << (8*i);
	return w;
}

} // namespace


Material::Material() {
	clear();
}


Material::~Material() {
}


void Material::clear() {
	m_filename = KOR::Path();
	m_directions = 3;
	m_id = 0;
	m_identification.clear();
	for (KOR::Parameter & p : m_paraStorage)
		p.clear();
	for (KOR::Parameter & p : m_paraTransport)
		p.clear();
	for (KOR::Parameter & p : m_paraMechanical)
		p.clear();
	// The thermal storage and vapour contact resistance sections are reset as well:
	// otherwise reading a second file into the same material would keep their data.
	m_thermalStorage.clear();
	m_moistureStorage.clear();
	for (int i = 0; i < 3; ++i) {
		m_moistureTransport[i].clear();
		m_thermalTransport[i].clear();
		m_airTransport[i].clear();
	}
	m_measuredData.clear();
	m_vaporContactResistance.clear();
	m_majorVersion = 0;
	m_minorVersion = 0;
	m_capabilities = -1;
}


void Material::read(const KOR::Path & fname) {
	const char * const FUNC_ID = "[Material::read]";
	KOR::message(KOR::FormatText(MSG_READING_FILE).arg(fname.isValid() ? fname.filename() : fname),
				 KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	clear();

	{
		KOR::FileReader reader(fname, 4096);
		if (!fname.isValid() || !reader.valid())
			throw KOR::Exception(KOR::FormatText(MSG_CANNOT_OPEN).arg(fname), FUNC_ID);
	}
	m_filename = fname;
	// the ID is taken from the file name only: a directory name such as "set_2" must not
	// become the ID of a file without one
	m_id = static_cast<int>(fname.filename().idFromFilename());
	if (m_id == 0 && fname.extension() != "mat")
		KOR::message(KOR::FormatText(MSG_INVALID_FILENAME).arg(fname), KOR::MSG_WARNING, FUNC_ID, 2);

	try {
		// read the whole file; material files are small
		std::string content;
		{
			std::ifstream in;
			if (!KOR::openInputFile(in, fname, std::ios_base::in | std::ios_base::binary))
				throw KOR::Exception(MSG_ERROR_OPENING_AGAIN, FUNC_ID);
			in.seekg(0, std::ios_base::end);
			std::streamoff size = in.tellg();
			if (size < 0)
				throw KOR::Exception(MSG_ERROR_OPENING_AGAIN, FUNC_ID);
			if (static_cast<std::uint64_t>(size) > MAX_FILE_SIZE)
				throw KOR::Exception(KOR::FormatText(MSG_FILE_TOO_LARGE).arg(static_cast<std::size_t>(MAX_FILE_SIZE)), FUNC_ID);
			in.seekg(0, std::ios_base::beg);
			content.resize(static_cast<std::size_t>(size));
			if (size > 0)
				in.read(&content[0], size);
			if (!in)
				throw KOR::Exception(MSG_ERROR_OPENING_AGAIN, FUNC_ID);
		}

		// the first 16 bytes decide the layout
		std::size_t offset = 0;
		bool preV6 = true;
		if (content.size() >= 4 && content.compare(0, 4, MAGIC_V6_BINARY) == 0)
			throw KOR::Exception(KOR::FormatText(MSG_CANNOT_OPEN).arg(fname), FUNC_ID);
		if (content.size() >= 4 && content.compare(0, 4, MAGIC_V6_ASCII) == 0) {
			if (content.size() < 8 || content.compare(4, 4, MAGIC_SECOND) != 0)
				throw KOR::Exception(MSG_WRONG_SECOND_MAGIC, FUNC_ID);
			if (content.size() < HEADER_SIZE)
				throw KOR::Exception(MSG_INCOMPLETE_HEADER, FUNC_ID);
			unsigned int version = decodeVersionText(group32(content, 8), group32(content, 12));
			m_majorVersion = static_cast<int>(version >> 8);
			m_minorVersion = static_cast<int>(version & 0xFF);
			offset = HEADER_SIZE;
			preV6 = false;
		}
		else {
			m_majorVersion = 5;
			m_minorVersion = 6;
			// a UTF-8 byte-order mark is skipped
			if (content.size() >= 3 && static_cast<unsigned char>(content[0]) == 0xEF &&
				static_cast<unsigned char>(content[1]) == 0xBB && static_cast<unsigned char>(content[2]) == 0xBF)
				offset = 3;
		}

		std::vector<std::string> lines;
		splitTextLines(content, offset, lines);

		if (preV6) {
			// drop leading empty lines and comments, and a "[MATERIAL]" line after them
			std::size_t first = 0;
			while (first < lines.size()) {
				std::string l = KOR::trimmedCopy(lines[first]);
				if (!l.empty() && l[0] != ';')
					break;
				++first;
			}
			if (first == lines.size())
				throw KOR::Exception(MSG_BAD_HEADER, FUNC_ID);
			if (lines[first].find("[MATERIAL]") != std::string::npos)
				++first;
			lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
		}

		readASCII(lines, preV6);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING_FROM).arg(fname), FUNC_ID);
	}
	catch (std::exception & ex) {
		// e.g. memory exhaustion: report as the package's exception type
		throw KOR::Exception(KOR::Exception(ex.what(), FUNC_ID), KOR::FormatText(MSG_ERROR_READING_FROM).arg(fname), FUNC_ID);
	}
}


void Material::readASCII(const std::vector<std::string> & lines, bool preV6) {
	const char * const FUNC_ID = "[Material::readASCII]";
	try {
		std::vector<std::string> titles;
		const char * cat = preV6 ? CAT_SECTIONS_PREV6 : CAT_SECTIONS;
		const int maxIdx = KeywordList::MaxIndex(cat);
		for (int i = 0; i <= maxIdx; ++i)
			titles.push_back(KeywordList::Keyword(cat, i));

		std::vector<std::vector<std::string> > sections;
		KOR::explode_sections(lines, titles, sections, ";#");

		std::vector<std::vector<std::string> > v6;
		if (preV6) {
			v6.resize(NUM_MS);
			v6[MS_IDENTIFICATION]			= sections[MSP_IDENTIFICATION];
			v6[MS_STORAGE_BASE_PARAMETERS]	= sections[MSP_GENERAL].empty() ? sections[MSP_PARAMETER] : sections[MSP_GENERAL];
			v6[MS_MOISTURE_STORAGE]			= sections[MSP_MRC];
			v6[MS_MOISTURE_TRANSPORT]		= sections[MSP_MOISTTRANS];
			v6[MS_HEAT_TRANSPORT]			= sections[MSP_HEATTRANS];
			v6[MS_AIR_TRANSPORT]			= sections[MSP_AIRTRANS];
			v6[MS_THERMAL_STORAGE]			= sections[MSP_PCMMATERIAL];
			m_identification.readPreV6(v6[MS_IDENTIFICATION]);
		}
		else {
			v6.swap(sections);
			m_identification.read(v6[MS_IDENTIFICATION]);
		}
		// a file without colour gets one that depends on the material alone, so that the
		// same file always reads (and converts) to the same material
		if (!m_identification.colorRead())
			m_identification.m_color = MaterialIdentification::derivedColor(m_identification.m_name, m_id);

		// the three base parameter sections form one pool; each line is placed by its keyword
		for (int s : { MS_TRANSPORT_BASE_PARAMETERS, MS_STORAGE_BASE_PARAMETERS, MS_MECHANICAL_BASE_PARAMETERS })
			for (const std::string & line : v6[s])
				readASCIIParameterFromLine(line);

		m_thermalStorage.read(v6[MS_THERMAL_STORAGE]);
		m_moistureStorage.read(v6[MS_MOISTURE_STORAGE]);

		const bool vParameter = !m_paraTransport[MP_LAMBDA_V].m_name.empty() ||
								!m_paraTransport[MP_MEW_V].m_name.empty() ||
								!m_paraTransport[MP_KG_V].m_name.empty();
		const bool wParameter = !m_paraTransport[MP_LAMBDA_W].m_name.empty() ||
								!m_paraTransport[MP_MEW_W].m_name.empty() ||
								!m_paraTransport[MP_KG_W].m_name.empty();

		m_directions = 0;
		m_moistureTransport[0].read(v6[MS_MOISTURE_TRANSPORT]);
		m_thermalTransport[0].read(v6[MS_HEAT_TRANSPORT]);
		m_airTransport[0].read(v6[MS_AIR_TRANSPORT]);

		if (!v6[MS_MOISTURE_TRANSPORT_V].empty() || !v6[MS_HEAT_TRANSPORT_V].empty() ||
			!v6[MS_AIR_TRANSPORT_V].empty() || vParameter)
		{
			m_directions = 1;
			m_moistureTransport[1].read(v6[MS_MOISTURE_TRANSPORT_V]);
			m_thermalTransport[1].read(v6[MS_HEAT_TRANSPORT_V]);
			m_airTransport[1].read(v6[MS_AIR_TRANSPORT_V]);
		}
		if (!v6[MS_MOISTURE_TRANSPORT_W].empty() || !v6[MS_HEAT_TRANSPORT_W].empty() ||
			!v6[MS_AIR_TRANSPORT_W].empty() || wParameter)
		{
			if (m_directions != 1)
				throw KOR::Exception(MSG_ANISOTROPY, FUNC_ID);
			m_directions = 2;
			m_moistureTransport[2].read(v6[MS_MOISTURE_TRANSPORT_W]);
			m_thermalTransport[2].read(v6[MS_HEAT_TRANSPORT_W]);
			m_airTransport[2].read(v6[MS_AIR_TRANSPORT_W]);
		}

		m_vaporContactResistance.read(v6[MS_VAPOR_CONTACT_RESISTANCE]);
		m_measuredData.read(v6[MS_MEASURED_DATA]);
		checkBaseParameterRanges();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING_FILE).arg(m_filename), FUNC_ID);
	}
}


void Material::checkBaseParameterRanges() const {
	const char * const FUNC_ID = "[Material::checkBaseParameterRanges]";
	// a value that no material can have makes every result meaningless: refused at reading
	struct Range { const KOR::Parameter & para; double low; bool lowIncluded; double high; const char * meaning; };
	const double inf = std::numeric_limits<double>::infinity();
	const Range ranges[] = {
		{ m_paraStorage[MP_RHO],			0, false, MAX_DENSITY,	"> 0 and <= 25000 kg/m3" },
		{ m_paraStorage[MP_CE],				0, false, MAX_HEAT_CAPACITY,	"> 0 and <= 1e+05 J/kgK" },
		{ m_paraStorage[MP_THETA_POR],		0, false, 1,	"> 0 and <= 1 m3/m3" },
		{ m_paraStorage[MP_THETA_EFF],		0, true, 1,		"0 to 1 m3/m3" },
		{ m_paraStorage[MP_THETA_CAP],		0, true, 1,		"0 to 1 m3/m3" },
		{ m_paraStorage[MP_THETA_LIM_HYG],	0, true, 1,		"0 to 1 m3/m3" },
		{ m_paraStorage[MP_THETA_80],		0, true, 1,		"0 to 1 m3/m3" },
		{ m_paraTransport[MP_LAMBDA],		0, false, MAX_THERMAL_CONDUCTIVITY,	"> 0 and <= 1e+05 W/mK" },
		{ m_paraTransport[MP_LAMBDA_V],		0, false, MAX_THERMAL_CONDUCTIVITY,	"> 0 and <= 1e+05 W/mK" },
		{ m_paraTransport[MP_LAMBDA_W],		0, false, MAX_THERMAL_CONDUCTIVITY,	"> 0 and <= 1e+05 W/mK" },
		{ m_paraTransport[MP_LAMBDA_DESIGN],0, false, MAX_THERMAL_CONDUCTIVITY,	"> 0 and <= 1e+05 W/mK" },
		{ m_paraTransport[MP_AW],			0, true, MAX_WATER_UPTAKE_COEFFICIENT,	">= 0 and <= 100 kg/m2s05" },
		{ m_paraTransport[MP_MEW],			0, true, inf,	">= 0" },
		{ m_paraTransport[MP_SD],			0, true, inf,	">= 0 m" },
		{ m_paraTransport[MP_KLEFF],		0, true, inf,	">= 0 s" },
		{ m_paraTransport[MP_DLEFF],		0, true, inf,	">= 0 m2/s" },
		{ m_paraTransport[MP_KG],			0, true, inf,	">= 0 s" },
	};
	for (const Range & r : ranges) {
		if (r.para.m_name.empty())
			continue;
		const double v = r.para.m_value;
		const bool ok = std::isfinite(v) && (r.lowIncluded ? v >= r.low : v > r.low) && v <= r.high;
		if (!ok)
			throw KOR::Exception(KOR::FormatText(MSG_PARAMETER_OUT_OF_RANGE).arg(r.para.m_name).arg(v).arg(r.meaning), FUNC_ID);
	}
	// moisture storage tables: capillary pressures as log10(pC / Pa), moisture contents and
	// relative humidities as fractions; 10^MAX_LOG10_PC Pa lies far beyond any suction that
	// a pore can hold, and larger exponents overflow when the pressure is computed
	struct Axis { int function; bool x; double low; double high; const char * meaning; bool moistureContent; };
	const Axis axes[] = {
		{ MoistureStorage::F_Thetal_pC_de, true,  -MAX_LOG10_PC, MAX_LOG10_PC, "log10(pC) within -15 to 15", false },
		{ MoistureStorage::F_Thetal_pC_de, false, 0, 1, "moisture content 0 to 1 m3/m3", true },
		{ MoistureStorage::F_pC_Thetal_de, true,  0, 1, "moisture content 0 to 1 m3/m3", true },
		{ MoistureStorage::F_pC_Thetal_de, false, -MAX_LOG10_PC, MAX_LOG10_PC, "log10(pC) within -15 to 15", false },
		{ MoistureStorage::F_Thetal_RH, true,  0, 1, "relative humidity 0 to 1", false },
		{ MoistureStorage::F_Thetal_RH, false, 0, 1, "moisture content 0 to 1 m3/m3", true },
	};
	for (const Axis & a : axes) {
		const KOR::LinearSpline & f = m_moistureStorage.m_functions[a.function];
		const std::vector<double> & values = a.x ? f.x() : f.y();
		for (std::size_t i = 0; i < values.size(); ++i)
			if (!(values[i] >= a.low && values[i] <= a.high))
				throw KOR::Exception(KOR::FormatText(MSG_TABLE_OUT_OF_RANGE).arg(static_cast<unsigned int>(i + 1))
									 .arg(a.x ? "x" : "y").arg(KeywordList::Keyword("MoistureStorage::Functions", a.function))
									 .arg(values[i]).arg(a.meaning), FUNC_ID);
	}

	// no moisture content above the open porosity: THETA_EFF, and the moisture contents of the
	// storage functions (those given relative to THETA_EFF are scaled by it, and so stay below)
	const KOR::Parameter & por = m_paraStorage[MP_THETA_POR];
	if (!por.m_name.empty()) {
		const double limit = por.m_value + POROSITY_TOLERANCE;
		const KOR::Parameter & eff = m_paraStorage[MP_THETA_EFF];
		if (!eff.m_name.empty() && eff.m_value > limit)
			throw KOR::Exception(KOR::FormatText(MSG_EFF_ABOVE_POR).arg(eff.m_value).arg(por.m_value), FUNC_ID);
		for (const Axis & a : axes) {
			if (!a.moistureContent || m_moistureStorage.isNormalised(a.function))
				continue;
			const KOR::LinearSpline & f = m_moistureStorage.m_functions[a.function];
			const std::vector<double> & values = a.x ? f.x() : f.y();
			for (std::size_t i = 0; i < values.size(); ++i)
				if (values[i] > limit)
					throw KOR::Exception(KOR::FormatText(MSG_TABLE_ABOVE_POR).arg(static_cast<unsigned int>(i + 1))
										 .arg(a.x ? "x" : "y").arg(KeywordList::Keyword("MoistureStorage::Functions", a.function))
										 .arg(values[i]).arg(por.m_value), FUNC_ID);
		}
	}

	// thermal conductivity tables of every direction: a conductivity of zero or below lets
	// heat flow against the temperature difference and ends the integration
	// (the tables that a file can give)
	const int conductivityFunctions[] = { ThermalTransport::F_lambda_Thetal, ThermalTransport::F_lambda_T };
	for (int d = 0; d < 3; ++d)
		for (int fn : conductivityFunctions) {
			const std::vector<double> & values = m_thermalTransport[d].m_functions[fn].y();
			for (std::size_t i = 0; i < values.size(); ++i)
				if (!(values[i] > 0 && values[i] <= MAX_THERMAL_CONDUCTIVITY))
					throw KOR::Exception(KOR::FormatText(MSG_TABLE_OUT_OF_RANGE).arg(static_cast<unsigned int>(i + 1))
										 .arg("y").arg(KeywordList::Keyword("ThermalTransport::Functions", fn))
										 .arg(values[i]).arg("thermal conductivity > 0 and <= 1e+05 W/mK"), FUNC_ID);
		}

	// every other base parameter that is given must at least be a number
	const std::pair<const KOR::Parameter *, int> lists[] = {
		{ m_paraStorage, static_cast<int>(NUM_MP_STORAGE) },
		{ m_paraTransport, static_cast<int>(NUM_MP_TRANSPORT) },
		{ m_paraMechanical, static_cast<int>(NUM_MP_MECHANICAL) } };
	for (const auto & list : lists)
		for (int i = 0; i < list.second; ++i)
			if (!list.first[i].m_name.empty() && !std::isfinite(list.first[i].m_value))
				throw KOR::Exception(KOR::FormatText(MSG_PARAMETER_NOT_FINITE).arg(list.first[i].m_name), FUNC_ID);
}


void Material::readASCIIParameterFromLine(const std::string & line) {
	const char * const FUNC_ID = "[Material::readASCIIParameterFromLine]";
	try {
		std::string keyword, value;
		if (!KOR::splitKeyValue(line, keyword, value))
			throw KOR::Exception(KOR::FormatText(MSG_EXPECTED_KEYWORD).arg(line), FUNC_ID);
		if (value.empty())
			throw KOR::Exception(KOR::FormatText(MSG_MISSING_PARA_VALUE).arg(keyword), FUNC_ID);

		if (keyword == "NAME") {
			m_identification.m_name.setString(value, "en");
			return;
		}
		if (keyword == "FLAGS") {
			m_identification.setFlagsPreV6(value);
			return;
		}

		KOR::Parameter * para = nullptr;
		const char * cat = nullptr;
		bool deprecated = false;
		if (KeywordList::KeywordExists(CAT_PARA_TRANSPORT, keyword)) {
			cat = CAT_PARA_TRANSPORT;
			para = &m_paraTransport[KeywordList::Enumeration(cat, keyword, &deprecated)];
		}
		else if (KeywordList::KeywordExists(CAT_PARA_STORAGE, keyword)) {
			cat = CAT_PARA_STORAGE;
			para = &m_paraStorage[KeywordList::Enumeration(cat, keyword, &deprecated)];
		}
		else if (KeywordList::KeywordExists(CAT_PARA_MECHANICAL, keyword)) {
			cat = CAT_PARA_MECHANICAL;
			para = &m_paraMechanical[KeywordList::Enumeration(cat, keyword, &deprecated)];
		}
		else {
			KOR::message(KOR::FormatText(MSG_INVALID_PARA_KEYWORD).arg(keyword), KOR::MSG_WARNING, FUNC_ID, 3);
			return;
		}
		if (deprecated) {
			const std::string written = KeywordList::Keyword(cat, KeywordList::Enumeration(cat, keyword));
			KOR::message(KOR::FormatText(MSG_DEPRECATED_KEYWORD).arg(keyword).arg(written), KOR::MSG_WARNING, FUNC_ID, 2);
			keyword = written;
		}
		std::string errmsg;
		if (!para->set(keyword, value, &errmsg))
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_ARGUMENT).arg(keyword).arg(value), FUNC_ID);
		// a unit of another dimension than the keyword's would be taken for a value it is not
		// (W/m2K for W/mK)
		if (para->m_ioUnit.id() != 0)
			KOR::requireUnitDimension(keyword, para->m_ioUnit.name(),
									  KeywordList::Unit(cat, KeywordList::Enumeration(cat, keyword)), FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_ERROR_BASE_PARAMS, FUNC_ID);
	}
}


void Material::prepareCalculation(bool moistureCalculation) {
	const char * const FUNC_ID = "[Material::prepareCalculation]";
	KOR::message(KOR::FormatText(MSG_PREPARING).arg(nameEnglish()).arg(m_id), KOR::MSG_PROGRESS, FUNC_ID, 2);
	KOR::IndentationGuard indent;

	m_thermalStorage.prepareCalculation(*this);
	m_moistureStorage.prepareCalculation(*this, moistureCalculation);

	// default sorption moisture content at 80 % RH
	const bool isAir = (m_identification.m_flags & MaterialIdentification::AIR) != 0;
	if (m_paraStorage[MP_THETA_80].m_name.empty() && (isAir || m_moistureStorage.hasStorageFunction())) {
		double theta80;
		if (isAir)
			theta80 = THETA_80_AIR;
		else {
			const double pc80 = KOR::f_log(0.8)*RHO_WATER*GAS_CONSTANT_VAPOR*PREPARATION_TEMPERATURE;
			theta80 = m_moistureStorage.Thetal_pl(pc80, PREPARATION_TEMPERATURE);
		}
		m_paraStorage[MP_THETA_80].set("THETA_80", theta80, KOR::Unit("m3/m3"));
	}

	try {
		m_thermalTransport[0].prepareCalculation(*this, 0);
		m_airTransport[0].prepareCalculation(*this, 0);
		if (moistureCalculation)
			m_moistureTransport[0].prepareCalculation(*this, 0);
		if (m_directions == 1) {
			m_thermalTransport[1].prepareCalculation(*this, 1);
			m_airTransport[1].prepareCalculation(*this, 1);
			if (moistureCalculation)
				m_moistureTransport[1].prepareCalculation(*this, 1);
		}
		else if (m_directions == 2) {
			m_thermalTransport[1].prepareCalculation(*this, 1);
			m_thermalTransport[2].prepareCalculation(*this, 2);
			m_airTransport[1].prepareCalculation(*this, 1);
			m_airTransport[2].prepareCalculation(*this, 2);
			if (moistureCalculation) {
				m_moistureTransport[1].prepareCalculation(*this, 1);
				m_moistureTransport[2].prepareCalculation(*this, 2);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_INITIALIZING).arg(nameEnglish()), FUNC_ID);
	}

	m_capabilities = computeCapabilities();
}


int Material::capabilities() const {
	if (m_capabilities != -1)
		return m_capabilities;
	return computeCapabilities();
}


int Material::computeCapabilities() const {
	const int d = m_directions;
	const int tested = (d >= 0 && d <= 2) ? d + 1 : 0;
	const int F = m_identification.m_flags;

	int caps = CAP_THERMAL;
	for (int i = 0; i < tested; ++i)
		if (m_thermalTransport[i].m_model == ThermalTransport::MODEL_NONE)
			caps &= ~CAP_THERMAL;

	if (!(F & MaterialIdentification::AIR_TIGHT)) {
		caps |= CAP_AIR;
		for (int i = 0; i < tested; ++i)
			if (m_airTransport[i].m_model == AirTransport::MODEL_NONE)
				caps &= ~CAP_AIR;
	}

	if (!m_moistureStorage.hasStorageFunction() && !(F & MaterialIdentification::AIR))
		return caps;

	if (!(F & (MaterialIdentification::AIR | MaterialIdentification::WATER_TIGHT))) {
		caps |= CAP_LIQUID;
		for (int i = 0; i < tested; ++i)
			if (m_moistureTransport[i].m_liquidModel == MoistureTransport::LM_NONE)
				caps &= ~CAP_LIQUID;
	}
	if (!(F & MaterialIdentification::VAPOR_TIGHT)) {
		caps |= CAP_VAPOR;
		for (int i = 0; i < tested; ++i)
			if (m_moistureTransport[i].m_vaporModel == MoistureTransport::VM_NONE)
				caps &= ~CAP_VAPOR;
	}
	return caps;
}


namespace {

/*! Common parameter check of checkStorageParameter() and checkTransportParameter(). */
bool checkParameter(const KOR::Parameter & para, const std::string & keyword, const std::string & modelName,
					const char * funcID, double lowerBound, double upperBound)
{
	if (para.m_name.empty()) {
		KOR::message(KOR::FormatText(MSG_PARAMETER_MISSING).arg(keyword).arg(modelName), KOR::MSG_WARNING, funcID, 3);
		return false;
	}
	if (para.m_value < lowerBound) {
		KOR::message(KOR::FormatText(MSG_PARAMETER_TOO_SMALL).arg(keyword).arg(para.m_value).arg(lowerBound),
					 KOR::MSG_WARNING, funcID, 3);
		return false;
	}
	if (para.m_value > upperBound) {
		KOR::message(KOR::FormatText(MSG_PARAMETER_TOO_LARGE).arg(keyword).arg(para.m_value).arg(upperBound),
					 KOR::MSG_WARNING, funcID, 3);
		return false;
	}
	return true;
}

} // namespace


bool Material::checkStorageParameter(ParaStorage p, const std::string & modelName, const char * funcID,
									 double lowerBound, double upperBound) const
{
	return checkParameter(m_paraStorage[p], KeywordList::Keyword(CAT_PARA_STORAGE, p), modelName, funcID,
						  lowerBound, upperBound);
}


bool Material::checkTransportParameter(ParaTransport p, const std::string & modelName, const char * funcID,
									   double lowerBound, double upperBound) const
{
	return checkParameter(m_paraTransport[p], KeywordList::Keyword(CAT_PARA_TRANSPORT, p), modelName, funcID,
						  lowerBound, upperBound);
}


std::string Material::nameEnglish() const {
	return m_identification.m_name.string("en", false);
}

} // namespace MM
