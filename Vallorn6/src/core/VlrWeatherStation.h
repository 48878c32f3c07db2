/*	One climate data file of the built-in or the user climate database, with the location
	data of its header, as the settings keep them for the station choices.
*/
#ifndef VlrWeatherStationH
#define VlrWeatherStationH

#include <QString>

#include <KOR_Path.h>

/*! One climate file and its location. */
struct VlrWeatherStation {
	/*! "[<file name>] <city>, <country>". */
	QString		m_name;
	QString		m_city;
	QString		m_country;
	QString		m_source;
	QString		m_comment;
	/*! The file, below a climate database written with its placeholder. */
	KOR::Path	m_filePath;
	/*! True for a file of the built-in climate database. */
	bool		m_builtIn = false;
	double		m_longitude = 0;
	double		m_latitude = 0;
	double		m_elevation = 0;
	int			m_timeZone = 0;
};

#endif // VlrWeatherStationH
