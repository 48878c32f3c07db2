/*
 * Fills a descriptor from one climate data file and answers which quantities the file holds.
 * readInfo() has the loader read the header or the whole file, copies the loader's fields, picks
 * city and country in the program's language and derives the usage text from the time points. The
 * has...() methods look only at m_dataStatus, which a header read sets to 1 throughout, so they
 * then return false.
 */
#include "VlrClimateFileInfo.h"

#include <QCoreApplication>

#include <KOR_Exception.h>
#include <KOR_MultiLanguageString.h>

#include "VlrPathFromQString.h"
#include "VlrSettings.h"

using ZELM::ClimateDataLoader;

// A status other than 0 counts as absent, so direct radiation with missing values (2) makes this
// false even if diffuse radiation is complete.
bool VlrClimateFileInfo::hasSolarRadiation() const {
	return m_dataStatus[ClimateDataLoader::CQ_DIRECT_RADIATION] == 0 && m_dataStatus[ClimateDataLoader::CQ_DIFFUSE_RADIATION] == 0;
}


bool VlrClimateFileInfo::hasLongWaveRadiation() const {
	return m_dataStatus[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION] == 0;
}


bool VlrClimateFileInfo::hasDrivingRain() const {
	return m_dataStatus[ClimateDataLoader::CQ_WIND_DIRECTION] == 0 && m_dataStatus[ClimateDataLoader::CQ_WIND_VELOCITY] == 0 &&
		m_dataStatus[ClimateDataLoader::CQ_RAIN] == 0;
}


/*! The program's language id; "en" without settings. */
static std::string currentLanguage() {
	try {
		const QString id = VlrSettings::instance().m_langId;
		return id.isEmpty() ? std::string("en") : id.toStdString();
	}
	catch (KOR::Exception &) {
		return "en";
	}
}


/*! The text of the language, else the English one; no language-independent fallback. */
static QString localText(const std::string & encoded, const std::string & langId) {
	KOR::MultiLanguageString text(encoded);
	std::string s = text.string(langId);
	if (s.empty())
		s = text.string("en");
	return QString::fromStdString(s);
}


void VlrClimateFileInfo::readInfo(const QFileInfo & file, bool readData, bool clearName) {
	// Compared before m_fileInfo is overwritten; afterwards the two would be equal for any file.
	const bool sameFile = (file == m_fileInfo);
	if (!sameFile) {
		m_fileInfo = file;
		m_fileName = file.fileName();
	}
	if (clearName)
		m_name.clear();

	const KOR::Path path = pathFromQString(file.absoluteFilePath());
	const bool reuse = readData && sameFile && !m_loader.m_data[ClimateDataLoader::CQ_TEMPERATURE].empty();
	if (!reuse) {
		try {
			m_loader.readClimateData(path, !readData);
		}
		catch (KOR::Exception & ex) {
			// With the file forgotten, the next call for it does not count as the same file and
			// reads it again.
			m_fileInfo = QFileInfo();
			m_fileName.clear();
			m_name.clear();
			throw KOR::Exception(ex, "Could not read climate file", "[VlrClimateFileInfo::readInfo]");
		}
	}

	if (readData) {
		for (int i = 0; i < ClimateDataLoader::NUM_CQ; ++i)
			m_dataStatus[std::size_t(i)] = m_loader.m_quantityFlags[std::size_t(i)];
	}
	else
		m_dataStatus.fill(1);

	const std::string langId = currentLanguage();
	// Copied from the loader even when its data are reused, so a changed program language takes
	// effect.
	m_city = localText(m_loader.m_city, langId);
	m_country = localText(m_loader.m_country, langId);
	m_source = QString::fromStdString(m_loader.m_source);
	m_comment = QString::fromStdString(m_loader.m_comment);
	m_longitude = m_loader.m_longitudeInDegree;
	m_latitude = m_loader.m_latitudeInDegree;
	m_elevation = m_loader.m_elevation;
	m_timeZone = static_cast<int>(m_loader.m_timeZone);

	const std::vector<double> & t = m_loader.m_dataTimePoints;
	bool cyclic = t.empty();
	if (!cyclic) {
		try {
			ClimateDataLoader::checkForValidCyclicData(t);
			cyclic = true;
		}
		catch (KOR::Exception &) {
			// refused for cyclic use: the non-cyclic text below
		}
	}
	if (cyclic)
		m_usageInfo = QCoreApplication::translate("VlrClimateFileInfo", "One year, cyclic use.");
	else {
		// Seconds become hours and then years of 8760 h, with the fraction cut off: a span of
		// 20000 h gives 2. The time points are not empty here, since an empty vector was taken as
		// cyclic above.
		const int years = static_cast<int>((t.back() - t.front()) / 3600 / 8760);
		m_usageInfo = QCoreApplication::translate("VlrClimateFileInfo", "%1 years, non-cyclic use.").arg(years);
	}
}
