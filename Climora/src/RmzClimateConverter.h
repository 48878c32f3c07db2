/*	From parsed climate series to the data of a climate container.

	The container holds nine series in fixed units. The converter takes them from the
	parsed series of a climate text file, converting units, and derives what the file
	lacks: relative humidity from dew point or vapour pressure, direct and diffuse
	solar radiation from each other and from the global radiation, and the long-wave
	counter radiation from the cloud cover. A missing input value (-9999) gives a
	missing result value, never a number computed from the marker.
*/
#ifndef RmzClimateConverterH
#define RmzClimateConverterH

#include <QString>

#include "ZELM_ClimateDataLoader.h"

#include "RmzFormatSpecification.h"
#include "RmzTextParser.h"

/*! The location data of the meta data page. Plain value type. */
struct RmzLocation {
	QString		city;
	QString		country;
	QString		wmoCode;
	QString		source;
	QString		comment;
	/*! Degrees, north positive (-90 to 90). */
	double		latitude = 0;
	/*! Degrees, east positive (-180 to 180). */
	double		longitude = 0;
	/*! Hours from UTC (-12 to 14). */
	double		timeZone = 0;
	/*! Metres above sea level (-500 to 9000); stored in whole metres. */
	double		elevation = 0;
};


/*! Checks and derivations of the save action. */
namespace RmzClimateConverter {

/*! Longest comment that the container's header text "COMMENT=..." can hold, in bytes. */
const int MAX_COMMENT_BYTES = 2000 - 8;

/*! Whether the specification describes enough for a container: valid, a temperature
	column and a relative humidity, dew point or vapour pressure column.
	\param message Set to the reason when it does not (translated in the context
		"MainWindow"); unchanged otherwise.
*/
bool checkContainerPossible(const RmzFormatSpecification & spec, QString & message);

/*! The reason why the location cannot be stored (a missing city, a '=' in a text other
	than the comment, a number outside its range, a comment too long), empty when it can.
*/
QString checkLocation(const RmzLocation & location);

/*! True when the time points are exactly the 8760 hours of one year (3600 s to
	31536000 s in steps of 3600 s), which the container stores without time points.
*/
bool isHourlyYear(const std::vector<double> & timePoints);

/*! The container data of parsed series and a location: location record, start year,
	time points (none for an hourly year) and the nine series, derived as described in
	the file comment; quantities without a source hold -9999.
	\param parsed Parsed series, with a temperature series and one value per time point.
	Throws KOR::Exception ("[RmzClimateConverter::containerData]") when a series does
	not hold one value per time point or a unit cannot be converted.
*/
ZELM::ClimateDataLoader containerData(const RmzParsedData & parsed, const RmzLocation & location);

/*! Sets the location record of a container from the location (texts trimmed, elevation in
	whole metres).
*/
void setLocation(ZELM::ClimateDataLoader & container, const RmzLocation & location);

/*! The values of a series converted into a unit, missing values kept as -9999. */
std::vector<double> convertedValues(const KOR::UnitVector & series, const KOR::Unit & target);

} // namespace RmzClimateConverter

#endif // RmzClimateConverterH
