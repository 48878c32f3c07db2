/*	The record of one climate station or climate file. */
#ifndef ZelmGUI_StationInformationH
#define ZelmGUI_StationInformationH

#include <QFileInfo>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "KOR_Path.h"
#include "ZELM_ClimateDataLoader.h"

#include "ZelmGUI_Countries.h"

namespace ZELMGUI {

/*! Where a climate file or station comes from; the values are passed by the main program. */
enum ClimateSource {
	CS_DATABASE,		///< file in the standard climate database
	CS_USER_DATABASE,	///< file in the user climate database
	CS_FILE_ABSOLUTE,	///< file referenced by its absolute path
	CS_FILE_RELATIVE,	///< file referenced relative to the project directory
	CS_REMOTE,			///< station of the climate station server's catalogue
	CS_NONE				///< no source: an empty record
};

/*! A climate station: names, location, which quantities its data hold, its file and, once
	read, its climate data. Filled from a catalogue entry (parse, fromJSON), from a climate
	file (readInfo) or by the widgets that add user climate files. Copies are deep.
*/
class StationInformation {
public:
	explicit StationInformation(QString langId = "en");
	StationInformation(const QString & name, const QString & filename, ClimateSource source, QString langId);

	/*! Record of the text of one catalogue entry; an empty record when the text is no valid
		JSON or parse() rejects the entry.
	*/
	static StationInformation fromJSON(const QString & jsonText, QString langId);

	/*! Fills the record from a catalogue entry; false when a coordinate, the elevation, an
		annual value or the time zone is no number (members read so far keep their values).
	*/
	bool parse(const QJsonObject & entry);
	/*! The record as a catalogue entry with all 23 keys. */
	QJsonObject toJSON() const;
	/*! Country name, continent and province name from the country keys. */
	void complete(const Countries & countries);

	/*! Reads the file's header and, with readData, its data. The data of a file already
		held are not read again.
		Throws KOR::Exception "Could not read climate file" ("[StationInformation::readInfo]")
		around the reader's error; the record then has no file and no name.
	*/
	void readInfo(const QFileInfo & fileInfo, ClimateSource source, bool readData, bool clearName);

	/*! Writes the read data as binary climate container; false and nothing written when the
		record holds no data. Writer errors propagate as KOR::Exception.
	*/
	bool writeKORFile(const KOR::Path & path) const;

	bool hasData() const { return m_hasData; }
	/*! The time the climate data cover [d]: a year of 365 days for data without time points
		(8760 hourly values), else the time from the first to the last time point plus the
		first interval (each value stands for the interval that ends at it); 0 for fewer than
		two time points.
	*/
	double dataSpanDays() const;
	/*! True when the data cover a year of 365 days or more (to within an hour): the data are
		then described per year, a shorter span by its length.
	*/
	bool coversYear() const;
	const QString & langId() const { return m_langId; }
	void setLangId(const QString & langId) { m_langId = langId; }
	void setFilename(const QString & filename) { m_filename = filename; }
	const ZELM::ClimateDataLoader & loader() const { return m_loader; }

	ClimateSource	m_climateSource = CS_NONE;
	Continents		m_continent = CT_SOMEWHERE;
	QString			m_name;
	QString			m_city;
	/*! Three-letter country key of the country table. */
	QString			m_country;
	QString			m_countryLong;
	QString			m_province;
	QString			m_provinceLong;
	QString			m_source;
	QString			m_wmoCode;
	double			m_latitude = 0;
	double			m_longitude = 0;
	double			m_elevation = 0;
	int				m_timeZone = 0;
	double			m_averageTemperature = 0;
	double			m_annualPrecipitation = 0;
	bool			m_containsRain = false;
	bool			m_containsShortwaveRadiation = false;
	bool			m_containsLongwaveRadiation = false;
	bool			m_containsTemperature = false;
	bool			m_containsRelHum = false;
	/*! Wind direction, wind velocity and rain are all present. */
	bool			m_containsDrivingRain = false;
	QString			m_comments;
	/*! File name; for catalogue entries the container's path on the server. */
	QString			m_filename;
	QFileInfo		m_fileInfo;
	/*! Sub-directory levels under which a user climate file is filed. */
	QStringList		m_categories;
	/*! 0 cyclic annual data, 1 data that cannot be used cyclically. */
	int				m_nonCyclic = 0;
	ZELM::ClimateDataLoader	m_loader;
	bool			m_hasData = false;
	QString			m_langId;
};

} // namespace ZELMGUI

Q_DECLARE_METATYPE(ZELMGUI::StationInformation)

#endif // ZelmGUI_StationInformationH
