/*	Reader of the German test reference years of 2017 (".dat").

	The files give the grid point in the coordinates of a Lambert conformal conic
	projection (header lines 2 and 3), its elevation (line 4), a free-text block
	that ends with a line of "***", and 8760 hourly rows of 17 numbers. The direct
	radiation is given on a horizontal plane and converted to direct normal
	radiation; rain and sky cover are not part of the files.
*/
#include "ZELM_ClimateDataLoader.h"

#include <cmath>
#include <fstream>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_Math.h"
#include "KOR_StringUtils.h"

#include "ZELM_SolarRadiationModel.h"
#include "ZELM_TextLines.h"

namespace ZELM {

namespace {

// Fills a climate data loader with the location and hourly values of one file. Control runs from
// readClimateDataBBSRDat(), which takes numbers out of the header lines with valueFromParaString()
// and has lambertConformalConicToLatLon() turn the grid point into latitude and longitude. The
// hourly rows then go into one vector per quantity. The radiation conversion comes last because it
// needs the complete rows as well as the latitude, longitude and time zone set from the header.
// Errors met after the file is open are wrapped in a message naming the file.
const char * const FUNC_ID_BBSR = "[ClimateDataLoader::readClimateDataBBSRDat]";

const char * const MSG_FILE_NOT_ACCESSIBLE	= "Climate data file '%1' does not exist or is not accessible.";
const char * const MSG_ERROR_READING_FILE	= "Error reading file '%1'.";
const char * const MSG_MISSING_HEADER		= "Missing header lines.\n";
const char * const MSG_MISSING_STARS		= "Error reading last header line with ***.";
const char * const MSG_MISSING_DATA			= "Missing data, only got %1 values, expected 8760 hourly values.";
const char * const MSG_INVALID_DATA_LINE	= "Invalid data line: %1, invalid number of columns (expected 17).";
const char * const MSG_NOT_FINITE_LINE		= "Line %1 holds a value that is not a finite number: '%2'.";
const char * const MSG_DATA_LINE_NUMBERS	= "Error reading numbers of data line #%1 (hour %2): '%3'.";
const char * const MSG_INVALID_HEADER		= "Invalid header.\n";
const char * const MSG_INVALID_HEADER_LINE	= "Invalid header line '%1', expected format <keyword> : <value> <unit>.\n";

/*! Numbers per data row. */
const std::size_t ROW_VALUES = 17;

/*! Columns of a data row and the quantities they fill. */
const unsigned int COL_TEMPERATURE		= 5;
// Indices count from 0, so 6 is the seventh number of a row.
const unsigned int COL_PRESSURE			= 6;	// hPa
const unsigned int COL_WIND_DIRECTION	= 7;
const unsigned int COL_WIND_VELOCITY	= 8;
const unsigned int COL_REL_HUMIDITY		= 11;
const unsigned int COL_DIRECT_HORIZ		= 12;
const unsigned int COL_DIFFUSE			= 13;
const unsigned int COL_LONGWAVE			= 14;

/*! Projection parameters (EPSG 3034, GRS 80 ellipsoid). */
const double ELLIPSOID_A			= 6378137;
const double ELLIPSOID_F			= 0.003352810681182319;
const double STANDARD_PARALLEL_1	= 35;
const double STANDARD_PARALLEL_2	= 65;
const double ORIGIN_LATITUDE		= 52;
const double CENTRAL_MERIDIAN		= 10;
const double FALSE_EASTING			= 4000000;
const double FALSE_NORTHING			= 2800000;
/*! Convergence limit (rad) and iteration limit of the latitude iteration. */
const double LATITUDE_TOLERANCE		= 1e-5;
const unsigned int MAX_ITERATIONS	= 100;
const double DEG_TO_RAD				= 0.017453292519943295;

// The missing marker passes through unscaled; multiplied, it would no longer be recognised by
// isMissing().
inline double scaled(double v, double factor) {
	return ClimateDataLoader::isMissing(v) ? ClimateDataLoader::MISSING_VALUE : v * factor;
}

} // namespace


// Inverts the projection: the distance from the cone's apex gives the latitude, the angle around
// it the longitude. Easting 4000000 and northing 2800000 give dx = 0 and dy = rho0, hence theta =
// 0 and a result of longitude 10 and latitude 52 within the iteration tolerance.
void lambertConformalConicToLatLon(double easting, double northing,
								   double & latitudeInDegree, double & longitudeInDegree)
{
	const double e2 = 2 * ELLIPSOID_F - ELLIPSOID_F * ELLIPSOID_F;
	const double e = std::sqrt(e2);
	// Radius of the parallel at phi, in units of the ellipsoid's semi-major axis.
	auto m = [&](double phi) {
		const double s = std::sin(phi);
		return std::cos(phi) / std::sqrt(1 - e2 * s * s);
	};
	// Falls from 1 at the equator to 0 at the pole; the power term corrects the spherical tangent
	// for the flattening.
	auto t = [&](double phi) {
		const double s = std::sin(phi);
		return std::tan(KOR::PI / 4 - phi / 2) / std::pow((1 - e * s) / (1 + e * s), e / 2);
	};
	const double phi1 = STANDARD_PARALLEL_1 * DEG_TO_RAD;
	const double phi2 = STANDARD_PARALLEL_2 * DEG_TO_RAD;
	const double phi0 = ORIGIN_LATITUDE * DEG_TO_RAD;

	// Cone constant, about 0.775 for the parallels 35 and 65: the ratio of angles on the map to
	// differences in longitude.
	const double n = (std::log(m(phi1)) - std::log(m(phi2))) / (std::log(t(phi1)) - std::log(t(phi2)));
	const double F = m(phi1) / (n * std::pow(t(phi1), n));
	const double rho0 = ELLIPSOID_A * F * std::pow(t(phi0), n);

	const double dx = easting - FALSE_EASTING;
	const double dy = rho0 - (northing - FALSE_NORTHING);
	// rho takes the sign of n, as F does, so the quotient raised to 1 / n below stays positive.
	const double rho = (n < 0 ? -1 : 1) * std::sqrt(dx * dx + dy * dy);
	// The arguments are dx, dy and not the usual y, x: the angle is measured from the central
	// meridian, positive to the east.
	const double theta = std::atan2(dx, dy);
	const double tt = std::pow(rho / (ELLIPSOID_A * F), 1 / n);

	// The latitude has no closed form on the ellipsoid. The spherical solution starts a
	// fixed-point iteration that puts the last phi into the flattening term.
	double phi = KOR::PI / 2 - 2 * std::atan(tt);
	for (unsigned int i = 0; i < MAX_ITERATIONS; ++i) {
		const double s = std::sin(phi);
		const double next = KOR::PI / 2 - 2 * std::atan(tt * std::pow((1 - e * s) / (1 + e * s), e / 2));
		// A last step of 1e-5 rad is about 64 m on the ground.
		const bool converged = std::fabs(next - phi) <= LATITUDE_TOLERANCE;
		phi = next;
		if (converged)
			break;
	}
	latitudeInDegree = phi / DEG_TO_RAD;
	longitudeInDegree = (theta / n) / DEG_TO_RAD + CENTRAL_MERIDIAN;
}


double ClimateDataLoader::valueFromParaString(const std::string & line) {
	const char * const FUNC_ID = "[ZELM::ClimateDataLoader::valueFromParaString]";
	std::size_t pos = line.find(':');
	if (line.empty() || pos == std::string::npos)
		throw KOR::Exception(MSG_INVALID_HEADER, FUNC_ID);
	std::string rest = line.substr(pos + 1);
	std::size_t first = rest.find_first_not_of(" \t\r\n\v\f");
	try {
		// Thrown inside the try block on purpose of the message: the handler below replaces it
		// with one that quotes the line, whereas a line without a colon gets the short text above.
		if (first == std::string::npos)
			throw KOR::Exception(MSG_INVALID_HEADER, FUNC_ID);
		return KOR::string2val<double>(rest.substr(first));
	}
	catch (KOR::Exception &) {
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_HEADER_LINE).arg(line), FUNC_ID);
	}
}


void ClimateDataLoader::readClimateDataBBSRDat(const KOR::Path & fname, bool headerOnly) {
	const char * const FUNC_ID = FUNC_ID_BBSR;
	std::ifstream in;
	if (!KOR::openInputFile(in, fname))
		throw KOR::Exception(KOR::FormatText(MSG_FILE_NOT_ACCESSIBLE).arg(fname), FUNC_ID);

	try {
		// *** position header ***
		std::string header[4];
		for (std::string & h : header)
			detail::readLine(in, h);
		if (!in)
			throw KOR::Exception(MSG_MISSING_HEADER, FUNC_ID);
		// All three numbers are parsed before a member is assigned, so a bad header line leaves
		// the loader unchanged.
		const double easting = valueFromParaString(header[1]);
		const double northing = valueFromParaString(header[2]);
		const double elevation = valueFromParaString(header[3]);
		m_city = "BBSR";
		m_comment = "Import from BBSR-Data";
		m_country = "Germany";
		m_source = "DWD/BBSR TRY 2017";
		m_timeZone = 1;
		lambertConformalConicToLatLon(easting, northing, m_latitudeInDegree, m_longitudeInDegree);
		m_elevation = elevation;

		// *** free text up to the line of stars ***
		unsigned int lineNo = 4;
		std::string line;
		bool foundStars = false;
		while (detail::readLine(in, line)) {
			++lineNo;
			// Three stars anywhere in the line end the block, not just a line made of them.
			if (line.size() >= 3 && line.find("***") != std::string::npos) {
				foundStars = true;
				break;
			}
		}
		if (!foundStars)
			throw KOR::Exception(MSG_MISSING_STARS, FUNC_ID);

		// Returns before the vectors are cleared, so hourly data already in the loader stay as
		// they are.
		if (headerOnly)
			return;

		// *** hourly rows ***
		for (unsigned int q = 0; q < NUM_CQ; ++q) {
			m_data[q].clear();
			m_data[q].reserve(HOURS_PER_YEAR);
		}
		// Sky cover gets its full length here; rain is filled with the same marker row by row.
		m_skyCover.assign(HOURS_PER_YEAR, MISSING_VALUE);
		m_dataTimePoints.clear();

		unsigned int rows = 0;
		std::vector<double> values;
		// The first blank line ends the data. If it comes too early, the row count check after the
		// loop reports it.
		while (detail::readLine(in, line) && !detail::isBlankLine(line)) {
			++lineNo;
			try {
				KOR::string2valueVector(line, values);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatText(MSG_DATA_LINE_NUMBERS).arg(lineNo).arg(rows + 1).arg(line), FUNC_ID);
			}
			// Must precede the column accesses below, which index the row without a check.
			if (values.size() != ROW_VALUES)
				throw KOR::Exception(KOR::FormatText(MSG_INVALID_DATA_LINE).arg(line), FUNC_ID);
			for (double v : values)
				if (!std::isfinite(v))
					throw KOR::Exception(KOR::FormatText(MSG_NOT_FINITE_LINE).arg(lineNo).arg(line), FUNC_ID);
			m_data[CQ_TEMPERATURE].push_back(values[COL_TEMPERATURE]);
			// From hPa to Pa: 1013 becomes 101300.
			m_data[CQ_AIR_PRESSURE].push_back(scaled(values[COL_PRESSURE], 100));
			m_data[CQ_WIND_DIRECTION].push_back(values[COL_WIND_DIRECTION]);
			m_data[CQ_WIND_VELOCITY].push_back(values[COL_WIND_VELOCITY]);
			m_data[CQ_RELATIVE_HUMIDITY].push_back(values[COL_REL_HUMIDITY]);
			// Still the horizontal value; the loop after the row count check replaces it.
			m_data[CQ_DIRECT_RADIATION].push_back(values[COL_DIRECT_HORIZ]);
			m_data[CQ_DIFFUSE_RADIATION].push_back(values[COL_DIFFUSE]);
			m_data[CQ_LONGWAVE_COUNTER_RADIATION].push_back(values[COL_LONGWAVE]);
			m_data[CQ_RAIN].push_back(MISSING_VALUE);
			++rows;
		}
		if (rows != HOURS_PER_YEAR)
			throw KOR::Exception(KOR::FormatText(MSG_MISSING_DATA).arg(rows), FUNC_ID);

		// *** direct horizontal to direct normal radiation ***
		SolarRadiationModel sunModel;
		// The model takes its angles in radians, the loader keeps degrees.
		sunModel.m_latitude = m_latitudeInDegree * SolarRadiationModel::DEG2RAD;
		sunModel.m_longitude = m_longitudeInDegree * SolarRadiationModel::DEG2RAD;
		sunModel.m_climateDataLoader.m_timeZone = m_timeZone;
		std::vector<double> & direct = m_data[CQ_DIRECT_RADIATION];
		// Each value stands for the middle of its hour: k = 12 gives 45000 s, which is 12:30 on
		// the first day.
		for (std::size_t k = 0; k < direct.size(); ++k) {
			if (!isMissing(direct[k]))
				sunModel.convertHorizontalToNormalRadiation(k * 3600.0 + 1800, direct[k], direct[k]);
		}

		updateQuantityFlags();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING_FILE).arg(fname), FUNC_ID);
	}
}

} // namespace ZELM
