/*	Converting the weather file of one station into a climate container, as described by
	a station description file.

	The climate databases that ship with the package are made from weather files of
	other formats: typical meteorological years in text layouts described by a format
	specification file (Climora's own layout description), and EPW files with a
	separate one-quantity rain file. A station description file names the weather file,
	how to read it and the location record the container gets, so that every shipped
	container can be made again, byte for byte, by one command.

	Station description file: UTF-8 text, one "KEY=value" per line, '#' starts a comment
	line, blank lines are skipped. Paths are relative to the description file.

		SOURCE_FILE		the weather file (required)
		FORMAT_FILE		format specification file of a text layout; without it the
						weather file is read by its extension (EPW, WAC, c6b)
		SCALE			factors for columns given in implied decimals, as blank-separated
						"<keyword>*<factor>" (e.g. "Temperature*0.1 WindVelocity*0.1")
		RAIN_FILE		one-quantity file (".ccd") of the rain on the horizontal, one
						value at the middle of every hour of the year
		CITY, COUNTRY, WMO, LATITUDE, LONGITUDE, ELEVATION, TIMEZONE, SOURCE
						the location record (CITY and the numbers are required)
		CLIMATE			the climate type, e.g. "cold maritime" (required)
		LICENCE			the licence under which the data may be passed on (required)
		NOTE			a further comment line (may be repeated)
*/
#ifndef RmzStationConversionH
#define RmzStationConversionH

#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ZELM_ClimateDataLoader.h"

#include "RmzClimateConverter.h"

/*! The contents of a station description file. Plain value type. */
struct RmzStationDescription {
	/*! Absolute paths of the weather file, the format file and the rain file (the last two
		may be empty).
	*/
	QString		sourceFile;
	QString		formatFile;
	QString		rainFile;
	/*! Scale factors per climate kind (ClimateKind) for columns in implied decimals. */
	std::vector<std::pair<int, double> >	scales;
	/*! The location record; its comment is composed by containerComment(). */
	RmzLocation	location;
	QString		climate;
	QString		licence;
	QStringList	notes;
};


namespace RmzStationConversion {

/*! Reads a station description file.
	Throws KOR::Exception ("[RmzStationConversion::readDescription]") naming the file and
	line for an unreadable file, a line without '=', an unknown key, a number that is not
	one, an unknown scale keyword, and a missing required key.
*/
RmzStationDescription readDescription(const QString & path);

/*! The container comment: the climate type, the licence, "No rain data." when the rain
	series holds no value, and the notes, one per line.
*/
QString containerComment(const RmzStationDescription & station, bool hasRain);

/*! The container of a station: the weather file read and converted (units, derived
	quantities, see RmzClimateConverter::containerData()), the rain filled from the rain
	file, the location record and comment of the description.
	Throws KOR::Exception ("[RmzStationConversion::convert]") when the weather file or
	the rain file cannot be read or does not hold one year of hourly values, and when the
	location record cannot be stored.
*/
ZELM::ClimateDataLoader convert(const RmzStationDescription & station);
/*! As above; also gives the line of the rain file of each hourly rain value (empty without
	a rain file).
*/
ZELM::ClimateDataLoader convert(const RmzStationDescription & station, std::vector<unsigned int> & rainLines);

/*! Converts a station and writes the container (replaced only when complete). Values that
	the solver takes but no weather station records are named by a warning
	(RmzClimateFileWriter::unrecordedValuesText()).
	\return The container written.
	Throws the exceptions of convert() and of RmzClimateFileWriter::write().
*/
ZELM::ClimateDataLoader convertAndWrite(const QString & descriptionFile, const QString & targetFile);

/*! Yearly figures of hourly container data, computed the way the solver sees the data:
	mean temperature (C), mean relative humidity (%), global radiation on the horizontal
	(kWh/m2, diffuse plus direct normal times the sine of the sun elevation in the middle
	of each hour, with the solver's sun position model), mean counter radiation (W/m2),
	mean wind velocity (m/s) and rain (mm; -1 when there is none).
*/
struct YearlyFigures {
	double	temperature = 0;
	double	relativeHumidity = 0;
	double	globalRadiation = 0;
	double	counterRadiation = 0;
	double	windVelocity = 0;
	double	rain = -1;
	/*! The hours of the data, and per quantity (ZELM::ClimateDataLoader::component_t) the
		hours without a value: a mean or sum is one of the other hours only.
	*/
	std::size_t	hours = 0;
	std::size_t	missing[ZELM::ClimateDataLoader::NUM_CQ] = {};
	/*! Hours in which the direct or the diffuse radiation is missing (global radiation). */
	std::size_t	radiationMissing = 0;
};
YearlyFigures yearlyFigures(const ZELM::ClimateDataLoader & container);

/*! The summary that ClimoraConvert prints of a container written: the target and the city,
	the yearly figures, and the number of missing values of each quantity. A figure that is
	not one of the whole year says of how many hours it is, or that there is no value.
*/
std::string summaryText(const QString & target, const ZELM::ClimateDataLoader & container);

} // namespace RmzStationConversion

#endif // RmzStationConversionH
