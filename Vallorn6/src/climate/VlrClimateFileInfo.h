/*	Descriptor of one climate data file: names, database, location, period of use, which
	quantities it holds and, after a full read, its data.
*/
#ifndef VlrClimateFileInfoH
#define VlrClimateFileInfoH

#include <array>

#include <QFileInfo>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <ZELM_ClimateDataLoader.h>

/*! A plain value type; copies carry the loader with its data. */
class VlrClimateFileInfo {
public:
	/*! Reads the file into the descriptor. A second full read of the same file whose
		temperature data are held already reuses the data. Throws KOR::Exception "Could not
		read climate file" on top of the loader's error; the file, its name and display name
		are cleared then, everything else is kept.
		\param readData Read all data and take the data status; else the header only, and
			no quantity counts as present.
		\param clearName Clear m_name.
	*/
	void readInfo(const QFileInfo & file, bool readData, bool clearName);

	bool hasTemperature() const { return m_dataStatus[ZELM::ClimateDataLoader::CQ_TEMPERATURE] == 0; }
	bool hasRelativeHumidity() const { return m_dataStatus[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY] == 0; }
	/*! Direct and diffuse short-wave radiation. */
	bool hasSolarRadiation() const;
	/*! Long-wave counter radiation. */
	bool hasLongWaveRadiation() const;
	/*! Wind direction, wind velocity and rain. */
	bool hasDrivingRain() const;

	/*! Display name: the file name up to its first dot, set by whoever creates the descriptor. */
	QString						m_name;
	/*! File name with extension. */
	QString						m_fileName;
	/*! 0 standard climate database, 1 user climate database, 2 neither. */
	int							m_database = 2;
	/*! Directories between database root and file, outermost first. */
	QStringList					m_categories;
	QFileInfo					m_fileInfo;
	/*! City in the program's language, else in English. */
	QString						m_city;
	/*! Country, same rule. */
	QString						m_country;
	QString						m_source;
	QString						m_comment;
	/*! "One year, cyclic use." or "%1 years, non-cyclic use.". */
	QString						m_usageInfo;
	double						m_longitude = 13.737;
	double						m_latitude = 51.05;
	double						m_elevation = 0;
	int							m_timeZone = 1;
	/*! Data status per quantity: 0 complete and plausible, else bits 1 (no usable data),
		2 (values missing), 4 (values out of the plausible range).
	*/
	std::array<int, ZELM::ClimateDataLoader::NUM_CQ>	m_dataStatus = {{ 1, 1, 1, 1, 1, 1, 1, 1, 1 }};
	ZELM::ClimateDataLoader		m_loader;
};

Q_DECLARE_METATYPE(VlrClimateFileInfo)

#endif // VlrClimateFileInfoH
