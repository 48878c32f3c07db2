/*	The weather station list built from the headers of the climate files of two temporary
	climate databases.
*/
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <KOR_MessageHandler.h>

#include <VallornGuiTestSupport.h>

#include "VlrTestFixture.h"

namespace {

/*! An EPW file whose location line names the city and country. */
void writeEpw(const QString & path, const QString & city, const QString & country, double latitude = 51.05) {
	// QFile::open creates no folders, so the parent folder is made first. Tests also rely on this
	// to bring a database directory into being.
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	// The first arg() fills %1 and %2 in one pass, the second the remaining %3. Longitude 13.74,
	// time zone 1.0 and elevation 112.0 are fixed and come back in the checks of the first test.
	f.write(QString("LOCATION,%1,SN,%2,Test source,123456,%3,13.74,1.0,112.0\n"
					"DESIGN CONDITIONS,0\nTYPICAL/EXTREME PERIODS,0\nGROUND TEMPERATURES,0\n"
					"HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\nCOMMENTS 1,A test station\nCOMMENTS 2,\n"
					"DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\n").arg(city, country).arg(latitude).toUtf8());
}

void writeText(const QString & path, const QByteArray & text) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(text);
}

// Points both climate databases at subfolders of a temporary directory without creating them: a
// test makes one exist by writing a file into it, and missingDirectories depends on "builtin"
// being absent at its start.
class WeatherStationTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		ASSERT_TRUE(m_tmp.isValid());
		m_settings->m_directories[VlrSettings::DT_ClimateDB] = m_tmp.filePath("builtin");
		m_settings->m_directories[VlrSettings::DT_UserClimateDB] = m_tmp.filePath("user");
		// Decides which part of a multilingual name is listed: "en:Munich|de:München" becomes
		// München.
		m_settings->m_langId = "de";
		connect();
	}
	// The member name hides other functions called connect, hence the qualified call inside.
	// Messages of other types than MSG_ERROR are not collected.
	void connect() {
		QObject::connect(m_handler.get(), &VlrMessageHandler::msgReceived, [this](int type, const QString & text) {
			if (type == KOR::MSG_ERROR)
				m_errors.append(text);
		});
	}
	// Keeps the order of the database, so comparing the result checks the sorting too.
	QStringList names() const {
		QStringList n;
		for (const VlrWeatherStation & s : m_settings->m_weatherStationDB)
			n.append(s.m_name);
		return n;
	}

	QTemporaryDir	m_tmp;
	QStringList		m_errors;
};


TEST_F(WeatherStationTest, stationsOfBothDatabasesSortedWithPlaceholderPaths) {
	writeEpw(m_tmp.filePath("builtin/DE/Dresden.epw"), "Dresden", "DEU", 51.05);
	writeEpw(m_tmp.filePath("builtin/Twin.epw"), "Twin", "XX");
	writeEpw(m_tmp.filePath("builtin/Munich.epw"), "en:Munich|de:München", "en:Germany|de:Deutschland");
	writeEpw(m_tmp.filePath("builtin/Oslo.epw"), "en:Oslo", "NOR");	// no German text: the English one
	writeEpw(m_tmp.filePath("builtin/Capital.EPW"), "Capital", "XX");	// suffix in capitals: not listed
	writeText(m_tmp.filePath("builtin/other.wac"), "not a climate file of the list");
	writeText(m_tmp.filePath("builtin/broken.c6b"), "no container");
	// Same file name and location line as the built-in Twin, which gives two entries with equal
	// display names.
	writeEpw(m_tmp.filePath("user/Twin.epw"), "Twin", "XX");

	m_settings->readWeatherStationDatabase();

	// Six EPW files were written; without Capital.EPW five remain. The broken .c6b file adds an
	// error but no entry.
	EXPECT_EQ(names(), (QStringList{ "[Dresden.epw] Dresden, DEU", "[Munich.epw] München, Deutschland",
									 "[Oslo.epw] Oslo, NOR", "[Twin.epw] Twin, XX", "[Twin.epw] Twin, XX" }));
	const auto & db = m_settings->m_weatherStationDB;
	// Fatal on purpose, as the lines below index up to db[4].
	ASSERT_EQ(db.size(), 5u);
	EXPECT_EQ(db[0].m_filePath.str(), "${Climate Database}/DE/Dresden.epw");
	EXPECT_TRUE(db[0].m_builtIn);
	EXPECT_DOUBLE_EQ(db[0].m_latitude, 51.05);
	EXPECT_DOUBLE_EQ(db[0].m_longitude, 13.74);
	EXPECT_DOUBLE_EQ(db[0].m_elevation, 112.0);
	EXPECT_EQ(db[0].m_timeZone, 1);
	EXPECT_EQ(db[0].m_source, "Test source");
	EXPECT_EQ(db[0].m_comment, "A test station");
	// equal names: the built-in one first, by its placeholder path
	EXPECT_EQ(db[3].m_filePath.str(), "${Climate Database}/Twin.epw");
	EXPECT_TRUE(db[3].m_builtIn);
	EXPECT_EQ(db[4].m_filePath.str(), "${User Climate Database}/Twin.epw");
	EXPECT_FALSE(db[4].m_builtIn);

	// Exactly one error: the .wac file and the capital suffix are passed over silently.
	ASSERT_EQ(m_errors.size(), 1);
	EXPECT_EQ(m_errors.front(), "Error reading climate data file '" + m_tmp.filePath("builtin/broken.c6b") + "'.");

	// a second read starts afresh
	m_settings->readWeatherStationDatabase();
	EXPECT_EQ(m_settings->m_weatherStationDB.size(), 5u);
}


TEST_F(WeatherStationTest, missingDirectories) {
	writeEpw(m_tmp.filePath("user/Mine.epw"), "Mine", "XX");
	m_settings->readWeatherStationDatabase();
	// The missing built-in directory is reported, yet the user database is still read.
	EXPECT_EQ(names(), QStringList{ "[Mine.epw] Mine, XX" });
	ASSERT_EQ(m_errors.size(), 1);
	EXPECT_EQ(m_errors.front(), "Built-in climate data directory '" + m_tmp.filePath("builtin")
								+ "' does not exist or is not accessible.");

	// a missing user directory is created
	m_errors.clear();
	// Writing this station also creates "builtin", so the error from the first read does not come
	// back.
	writeEpw(m_tmp.filePath("builtin/Dresden.epw"), "Dresden", "DEU");
	m_settings->m_directories[VlrSettings::DT_UserClimateDB] = m_tmp.filePath("new/user");
	m_settings->readWeatherStationDatabase();
	EXPECT_EQ(names(), QStringList{ "[Dresden.epw] Dresden, DEU" });
	EXPECT_TRUE(QFileInfo(m_tmp.filePath("new/user")).isDir());
	EXPECT_TRUE(m_errors.isEmpty());

	// one that cannot be created is reported
	writeText(m_tmp.filePath("file"), "a file, not a directory");
	// The parent is a regular file, so no directory can be made below it, whatever the permissions
	// of the user.
	m_settings->m_directories[VlrSettings::DT_UserClimateDB] = m_tmp.filePath("file/user");
	m_settings->readWeatherStationDatabase();
	EXPECT_EQ(names(), QStringList{ "[Dresden.epw] Dresden, DEU" });
	ASSERT_EQ(m_errors.size(), 1);
	EXPECT_EQ(m_errors.front(), "User climate data directory '" + m_tmp.filePath("file/user")
								+ "' does not exist and cannot be created (permission denied?).");
}

} // namespace
