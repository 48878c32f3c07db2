/*	Sun position and short-wave radiation on inclined surfaces.

	ZELM::SolarRadiationModel owns the climate data of a location and distributes
	its direct normal and diffuse horizontal radiation onto any number of registered
	surfaces (isotropic sky, ground reflection with the albedo). It also converts a
	measured direct horizontal radiation into direct normal radiation, limited by
	the clear-sky beam radiation after ASHRAE; the WAC and test reference year
	readers use that conversion with a temporary model.

	Angles are in rad, times in s of the 365-day year, radiation in W/m2.
	Orientation is the azimuth of the surface normal clockwise from north (0 north,
	pi/2 east, pi south, 3 pi/2 west); inclination is 0 for a horizontal surface
	facing up and pi/2 for a vertical wall.
*/
#ifndef ZELM_SolarRadiationModelH
#define ZELM_SolarRadiationModelH

#include <utility>
#include <vector>

#include "KOR_LinearSpline.h"

#include "ZELM_ClimateDataLoader.h"

namespace ZELM {

/*! Sun position and radiation loads of the registered surfaces of one location.
	The time zone of the model is m_climateDataLoader.m_timeZone.
	Fields are public: the simulation model sets location and albedo directly.
*/
class SolarRadiationModel {
public:
	/*! Degrees to radians as used throughout the model. */
	static constexpr double DEG2RAD = 0.01745329252;
	/*! A right angle as used for the angle of incidence of unlit surfaces. */
	static constexpr double RIGHT_ANGLE = 1.570796327;

	/*! Default location (latitude 0.891863247772, longitude 0.239110107524), albedo 0.2,
		no surfaces; the sun position is computed for time 0.
	*/
	SolarRadiationModel();

	/*! Registers a surface, or finds a registered one.
		\param orientation Azimuth of the surface normal in rad.
		\param inclination Tilt in rad (0 horizontal, pi/2 vertical).
		\return The ID of the first surface whose orientation and inclination both lie
			strictly within 1e-5 of the given ones, else the ID of the new surface.
	*/
	unsigned int addSurface(double orientation, double inclination);

	/*! Moves the sun, the climate data and the radiation of every surface to a time.
		\param year Calendar year in which the simulation starts.
		\param t Standard time (clock time of the time zone) in s since the start of that year.
		Passes on the exceptions of ClimateDataLoader::setTime(); the sun position is then
		already moved and the surfaces keep their previous values.
	*/
	void setTime(int year, double t);

	/*! Radiation of a surface at the last setTime().
		\param surfaceID ID returned by addSurface().
		\param directRadiation Direct radiation on the surface in W/m2.
		\param diffuseRadiation Diffuse sky plus ground-reflected radiation in W/m2.
		\param incidenceAngle Angle between sun direction and surface normal in rad.
		Throws "Invalid surface ID %1." ("[SolarRadiationModel::radiationLoad]").
	*/
	void radiationLoad(unsigned int surfaceID, double & directRadiation, double & diffuseRadiation,
					   double & incidenceAngle) const;

	/*! Converts a direct radiation on a horizontal plane into direct normal radiation,
		limited by the clear-sky beam radiation (ASHRAE optical depths).
		Moves the sun position to t.
		\param t Standard time in s of the year.
		\param horizontalDirect Direct radiation on a horizontal plane in W/m2.
		\param normalDirect The direct normal radiation in W/m2 (0 with the sun at or
			below the horizon).
	*/
	void convertHorizontalToNormalRadiation(double t, double horizontalDirect, double & normalDirect);

	/*! Local mean (solar) time of a standard time, in s wrapped once into the year:
		t - 240 s per degree between the time zone's meridian and the location.
	*/
	double localMeanTime(double t) const;
	/*! Same as localMeanTime(). */
	double hourAngle(double t) const { return localMeanTime(t); }
	/*! Apparent solar time of a local mean time (equation of time), wrapped once into the year. */
	double equationOfTime(double localMeanTime) const;
	/*! Sets declination, elevation and azimuth of the sun for an apparent solar time.
		\return The azimuth in rad (0 to 2 pi, clockwise from north).
	*/
	double updateSunPosition(double apparentSolarTime);

	/*! Latitude in rad, north positive. */
	double							m_latitude;
	/*! Longitude in rad, east positive. */
	double							m_longitude;
	/*! Sun azimuth in rad, clockwise from north, 0 to 2 pi. */
	double							m_azimuth;
	/*! Sun elevation above the horizon in rad. */
	double							m_elevationAngle;
	/*! Solar declination in rad. */
	double							m_declination;
	/*! The location's climate data (owned); its time zone is the model's time zone. */
	ClimateDataLoader				m_climateDataLoader;
	/*! Ground reflectance (0..1). */
	double							m_albedo;
	/*! When false, convertHorizontalToNormalRadiation() limits only by the
		extraterrestrial radiation instead of the clear-sky beam radiation.
	*/
	bool							m_useOpticalDepth;
	/*! Clear-sky optical depth over the year, built on first use. */
	KOR::LinearSpline				m_opticalDepthSpline;
	/*! Registered surfaces (orientation, inclination); the index is the surface ID. */
	std::vector<std::pair<double, double> >	m_surfaces;
	/*! Per surface: direct radiation in W/m2. */
	std::vector<double>				m_directRadiation;
	/*! Per surface: diffuse sky plus ground-reflected radiation in W/m2. */
	std::vector<double>				m_diffuseRadiation;
	/*! Per surface: angle of incidence in rad. */
	std::vector<double>				m_incidenceAngle;

private:
	/*! Functions of a surface's inclination b that setTime() takes at every time point. */
	struct InclinationTerms {
		double	inclination;	///< b of the terms (NaN: none yet)
		double	sinB;			///< sin(b)
		double	cosB;			///< cos(b)
		double	cosHalfB;		///< cos(b/2)
	};
	/*! The terms of surface i's current inclination (computed again when it has changed). */
	const InclinationTerms & inclinationTerms(std::size_t i);
	/*! sin and cos of a latitude (NaN: none yet). */
	struct LatitudeTerms {
		double	latitude;
		double	sinLat;
		double	cosLat;
	};

	/*! Per surface: the terms of its inclination. The model asks for the sun position at every
		new time of the integrator, some hundred thousand times per simulated year; these terms
		change only with the surfaces.
	*/
	std::vector<InclinationTerms>	m_inclinationTerms;
	/*! The terms of the latitude of the last sun position. */
	LatitudeTerms					m_latitudeTerms;
};

} // namespace ZELM

#endif // ZELM_SolarRadiationModelH
