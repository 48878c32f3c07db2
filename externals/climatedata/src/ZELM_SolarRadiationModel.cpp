/*	Sun position, radiation on inclined surfaces and the horizontal-to-normal
	conversion of direct radiation.
*/
#include "ZELM_SolarRadiationModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_Math.h"
#include "KOR_Time.h"

namespace ZELM {

namespace {

const char * const MSG_INVALID_SURFACE_ID	= "Invalid surface ID %1.";
const char * const MSG_SPLINE_ERROR			= "Error constructimng linear spline for ASHRAE optical depth values: %1";

const double TWO_PI = 2 * KOR::PI;
const double YEAR = ClimateDataLoader::SECONDS_PER_YEAR;

/*! Latitude and longitude of the default location in rad. */
const double DEFAULT_LATITUDE = 0.891863247772;
const double DEFAULT_LONGITUDE = 0.239110107524;
/*! Default ground reflectance. */
const double DEFAULT_ALBEDO = 0.2;

/*! Two surfaces are the same when both angles differ by less than this (rad). */
const double SURFACE_TOLERANCE = 1e-5;
/*! Surfaces with an inclination below this (rad) count as horizontal. */
const double HORIZONTAL_TOLERANCE = 1e-5;
/*! Direct radiation fades in over this sun elevation (rad) to avoid a jump at sunrise. */
const double SUNRISE_FADE = 1e-4;
/*! Below this sun elevation (rad) the clear-sky beam radiation is taken as 0. */
const double MIN_BEAM_ELEVATION = 0.001;

/*! Maximum declination of the sun (23.45 degrees) in rad. */
const double MAX_DECLINATION = 0.409279709594;
/*! Solar constant in W/m2 and the amplitude of its yearly variation. */
const double SOLAR_CONSTANT = 1366.1;
const double SOLAR_CONSTANT_VARIATION = 0.033;

/*! ASHRAE clear-sky optical depth on day 22 of each month. */
const double OPTICAL_DEPTH[12] = {
	0.142, 0.144, 0.156, 0.180, 0.196, 0.205, 0.207, 0.201, 0.177, 0.160, 0.149, 0.142
};

/*! Wraps a time once into the year, as the sun position steps do. */
inline double wrapOnce(double t) {
	if (t < 0)
		return t + YEAR;
	if (t > YEAR)
		return t - YEAR;
	return t;
}

} // namespace


SolarRadiationModel::SolarRadiationModel() :
	m_latitude(DEFAULT_LATITUDE),
	m_longitude(DEFAULT_LONGITUDE),
	m_azimuth(0),
	m_elevationAngle(0),
	m_declination(0),
	m_albedo(DEFAULT_ALBEDO),
	m_useOpticalDepth(true),
	m_latitudeTerms{std::numeric_limits<double>::quiet_NaN(), 0, 0}
{
	updateSunPosition(equationOfTime(localMeanTime(0)));
}


unsigned int SolarRadiationModel::addSurface(double orientation, double inclination) {
	for (unsigned int i = 0; i < m_surfaces.size(); ++i) {
		if (std::fabs(m_surfaces[i].first - orientation) < SURFACE_TOLERANCE &&
			std::fabs(m_surfaces[i].second - inclination) < SURFACE_TOLERANCE)
		{
			return i;
		}
	}
	m_surfaces.push_back(std::make_pair(orientation, inclination));
	m_directRadiation.push_back(0);
	m_diffuseRadiation.push_back(0);
	m_incidenceAngle.push_back(0);
	return static_cast<unsigned int>(m_surfaces.size() - 1);
}


const SolarRadiationModel::InclinationTerms & SolarRadiationModel::inclinationTerms(std::size_t i) {
	if (m_inclinationTerms.size() != m_surfaces.size())
		m_inclinationTerms.resize(m_surfaces.size(), InclinationTerms{std::numeric_limits<double>::quiet_NaN(), 0, 0, 0});
	InclinationTerms & terms = m_inclinationTerms[i];
	const double b = m_surfaces[i].second;
	if (!(terms.inclination == b)) {
		terms.inclination = b;
		terms.sinB = std::sin(b);
		terms.cosB = std::cos(b);
		terms.cosHalfB = std::cos(b / 2);
	}
	return terms;
}


void SolarRadiationModel::setTime(int year, double t) {
	updateSunPosition(equationOfTime(localMeanTime(t)));
	// climate values are taken at standard time
	m_climateDataLoader.setTime(year, t);

	const double I = m_climateDataLoader.m_currentData[ClimateDataLoader::CQ_DIRECT_RADIATION];
	const double D = m_climateDataLoader.m_currentData[ClimateDataLoader::CQ_DIFFUSE_RADIATION];
	const double h = m_elevationAngle;
	const double A = m_azimuth;
	const std::size_t n = m_surfaces.size();

	if (h <= 0) {
		for (std::size_t i = 0; i < n; ++i) {
			m_directRadiation[i] = 0;
			m_incidenceAngle[i] = RIGHT_ANGLE;
			const double b = m_surfaces[i].second;
			if (D == 0)
				m_diffuseRadiation[i] = 0;
			else if (std::fabs(b) < HORIZONTAL_TOLERANCE)
				m_diffuseRadiation[i] = D;
			else {
				const double cb = inclinationTerms(i).cosHalfB;
				const double v = cb * cb; // view factor to the sky
				m_diffuseRadiation[i] = (1 - v) * m_albedo * D + v * D;
			}
		}
		return;
	}

	const double Ieff = I * KOR::smoothStep(h, SUNRISE_FADE);
	const double sinH = std::sin(h);
	const double cosH = std::cos(h);
	for (std::size_t i = 0; i < n; ++i) {
		const double g = m_surfaces[i].first;
		const double b = m_surfaces[i].second;
		if (std::fabs(b) < HORIZONTAL_TOLERANCE) {
			m_directRadiation[i] = sinH * Ieff;
			m_diffuseRadiation[i] = D;
			m_incidenceAngle[i] = RIGHT_ANGLE - h;
			continue;
		}
		const InclinationTerms & terms = inclinationTerms(i);
		const double c = std::min(std::cos(A - g) * terms.sinB * cosH + terms.cosB * sinH, 1.0);
		if (c >= 0) {
			m_directRadiation[i] = c * Ieff;
			m_incidenceAngle[i] = std::acos(c);
		}
		else {
			// the sun shines on the back of the surface
			m_directRadiation[i] = 0;
			m_incidenceAngle[i] = RIGHT_ANGLE;
		}
		const double cb = terms.cosHalfB;
		const double v = cb * cb;
		m_diffuseRadiation[i] = v * D + (1 - v) * m_albedo * (D + sinH * Ieff);
	}
}


void SolarRadiationModel::radiationLoad(unsigned int surfaceID, double & directRadiation,
										double & diffuseRadiation, double & incidenceAngle) const
{
	if (surfaceID >= m_surfaces.size())
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_SURFACE_ID).arg(surfaceID),
							 "[SolarRadiationModel::radiationLoad]");
	directRadiation = m_directRadiation[surfaceID];
	diffuseRadiation = m_diffuseRadiation[surfaceID];
	incidenceAngle = m_incidenceAngle[surfaceID];
}


void SolarRadiationModel::convertHorizontalToNormalRadiation(double t, double horizontalDirect, double & normalDirect) {
	const char * const FUNC_ID = "[SolarRadiationModel::convertHorizontalToNormalRadiation]";
	if (!m_opticalDepthSpline.valid()) {
		std::vector<double> x(1, 0.0), y(1, OPTICAL_DEPTH[0]);
		for (unsigned int month = 0; month < 12; ++month) {
			KOR::Time day22;
			day22.set(2000, month, 21, 0);
			x.push_back(day22.m_seconds);
			y.push_back(OPTICAL_DEPTH[month]);
		}
		x.push_back(YEAR);
		y.push_back(OPTICAL_DEPTH[11]);
		try {
			m_opticalDepthSpline.setValues(x, y);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_SPLINE_ERROR).arg(ex.what()), FUNC_ID);
		}
	}

	const double s = equationOfTime(localMeanTime(t));
	updateSunPosition(s);
	const double h = m_elevationAngle;
	if (h <= 0 || horizontalDirect == 0) {
		normalDirect = 0;
		return;
	}
	const double sinH = std::sin(h);
	const double normal = horizontalDirect / sinH;
	const double extraterrestrial = SOLAR_CONSTANT * (1 + SOLAR_CONSTANT_VARIATION * std::cos(TWO_PI * s / (86400.0 * 365)));
	double beam = 0;
	if (h > MIN_BEAM_ELEVATION) {
		if (m_useOpticalDepth)
			beam = extraterrestrial * std::exp(-m_opticalDepthSpline.value(s) / sinH);
		else
			beam = extraterrestrial;
	}
	normalDirect = std::min(beam, normal);
}


double SolarRadiationModel::localMeanTime(double t) const {
	// degrees between the time zone's meridian and the location
	double d = 15 * m_climateDataLoader.m_timeZone - m_longitude / DEG2RAD;
	if (m_climateDataLoader.m_timeZone == 12 || m_climateDataLoader.m_timeZone == -12) {
		// zones at the date line: the meridian difference goes the short way round
		if (d >= 345)
			d -= 360;
		else if (d <= -345)
			d += 360;
	}
	return wrapOnce(t - 240 * d);
}


double SolarRadiationModel::equationOfTime(double localMeanTime) const {
	const double B = (localMeanTime / 86400 - 81) * TWO_PI / 365;
	return wrapOnce(localMeanTime + 60 * (9.87 * std::sin(2 * B) - 7.53 * std::cos(B) - 1.5 * std::sin(B)));
}


double SolarRadiationModel::updateSunPosition(double apparentSolarTime) {
	const double n = apparentSolarTime / 86400;
	m_declination = MAX_DECLINATION * std::sin((n + 284) * TWO_PI / 365);
	const double f = n - std::floor(n); // fraction of the day
	const double cosDecl = std::cos(m_declination);
	const double sinDecl = std::sin(m_declination);
	if (!(m_latitudeTerms.latitude == m_latitude))
		m_latitudeTerms = LatitudeTerms{m_latitude, std::sin(m_latitude), std::cos(m_latitude)};
	const double sinLat = m_latitudeTerms.sinLat;
	const double cosLat = m_latitudeTerms.cosLat;
	double sinElev = std::cos((f - 0.5) * TWO_PI) * cosDecl * cosLat + sinDecl * sinLat;
	sinElev = std::max(-1.0, std::min(1.0, sinElev)); // rounding must not leave the domain of asin
	m_elevationAngle = std::asin(sinElev);
	double az = std::atan2(std::sin(TWO_PI * f) * cosDecl, std::cos(TWO_PI * f) * sinLat * cosDecl + cosLat * sinDecl);
	if (az < 0)
		az += TWO_PI;
	m_azimuth = az;
	return m_azimuth;
}

} // namespace ZELM
