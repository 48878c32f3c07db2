/*	The station catalogue builder on a temporary directory of side files. */
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "VallornGuiTestSupport.h"
#include "ZelmGUI_RemoteStations.h"

using namespace ZELMGUI;

namespace {

// Builds small directory trees of JSON side files and checks the catalogue that RemoteStations
// makes of them. A scan is started by addFromDirectory and runs in the background, so the tests
// spy on finished and process events until it has come before they read jsonDoc and stations. They
// also cover a second scan on the same object, an early stop and destruction during a scan.
void writeFile(const QString & path, const QByteArray & text) {
	// Opening a QFile for writing does not create missing directories, so "Germany" has to exist
	// before Potsdam.json can be written.
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	// A failure here leaves only this helper; the calling test goes on.
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(text);
}

TEST(RemoteStations, emptyDirectoryGivesAnEmptyArray) {
	QTemporaryDir dir;
	RemoteStations builder;
	QSignalSpy count(&builder, &RemoteStations::fileCountChanged);
	QSignalSpy done(&builder, &RemoteStations::finished);
	ASSERT_TRUE(builder.addFromDirectory(QDir(dir.path())));
	ASSERT_TRUE(VallornGuiTest::waitFor([&done]() { return done.count() == 1; }));
	EXPECT_EQ(count.count(), 0);
	EXPECT_TRUE(builder.jsonDoc().isArray());
	EXPECT_TRUE(builder.jsonDoc().array().isEmpty());
}

TEST(RemoteStations, sideFilesInSubdirectories) {
	QTemporaryDir dir;
	writeFile(dir.path() + "/Germany/Potsdam.json", R"({"city":"Potsdam","country":"DEU","province":"BB","coord_latitude":52.4})");
	writeFile(dir.path() + "/Nowhere.json", R"({"country":"XYZ"})");
	writeFile(dir.path() + "/Broken.json", "{no json");
	writeFile(dir.path() + "/Upper.JSON", R"({"city":"U"})");
	writeFile(dir.path() + "/other.txt", "x");
	RemoteStations builder;
	QSignalSpy count(&builder, &RemoteStations::fileCountChanged);
	QSignalSpy done(&builder, &RemoteStations::finished);
	ASSERT_TRUE(builder.addFromDirectory(QDir(dir.path())));
	EXPECT_FALSE(builder.addFromDirectory(QDir(dir.path()))); // one scan at a time
	ASSERT_TRUE(VallornGuiTest::waitFor([&done]() { return done.count() == 1; }));
	// One signal for each side file: Potsdam, Nowhere, Broken and Upper; other.txt does not count.
	EXPECT_EQ(count.count(), 4);
	QJsonArray entries = builder.jsonDoc().array();
	ASSERT_EQ(entries.size(), 4);
	// Keyed by file name, so the checks do not depend on the order in which the scan finds the
	// files.
	QMap<QString, QJsonObject> byFile;
	for (const QJsonValue & v : entries)
		byFile[v.toObject().value("filename").toString()] = v.toObject();
	// The file name is the path relative to the scanned directory with .json replaced by .c6b. The
	// test has to stop if it is missing, because operator[] would insert an empty object under
	// that key.
	ASSERT_TRUE(byFile.contains("Germany/Potsdam.c6b"));
	QJsonObject potsdam = byFile["Germany/Potsdam.c6b"];
	EXPECT_EQ(potsdam.value("name").toString(), "Potsdam");
	EXPECT_EQ(potsdam.value("country_long").toString(), "Germany");
	EXPECT_EQ(potsdam.value("province_long").toString(), "Brandenburg");
	EXPECT_EQ(potsdam.value("continent").toInt(), int(CT_EUROPE));
	EXPECT_DOUBLE_EQ(potsdam.value("coord_latitude").toDouble(), 52.4);
	// An unknown country code does not drop the station: it goes to CT_SOMEWHERE with an empty
	// long name.
	EXPECT_EQ(byFile["Nowhere.c6b"].value("continent").toInt(), int(CT_SOMEWHERE));
	EXPECT_EQ(byFile["Nowhere.c6b"].value("country_long").toString(), "");
	// a broken side file still gives an entry
	EXPECT_TRUE(byFile.contains("Broken.c6b"));
	// the upper-case suffix is taken, its container path keeps it
	EXPECT_TRUE(byFile.contains("Upper.JSON"));
	EXPECT_EQ(builder.stations().size(), 4u);
	// a second scan is possible once the first has finished
	EXPECT_TRUE(builder.addFromDirectory(QDir(dir.path())));
	// The spy still holds the signal of the first scan, hence 2.
	ASSERT_TRUE(VallornGuiTest::waitFor([&done]() { return done.count() == 2; }));
}

TEST(RemoteStations, destroyedWhileScanning) {
	QTemporaryDir dir;
	// Spreads 200 files over ten directories, for example i = 17 gives d7/s17.json, so that the
	// scan has some work left when it is interrupted.
	for (int i = 0; i < 200; ++i)
		writeFile(dir.path() + QString("/d%1/s%2.json").arg(i % 10).arg(i), R"({"country":"DEU"})");
	{
		// stopped early: finished still comes, with what was found so far
		RemoteStations stopped;
		QSignalSpy done(&stopped, &RemoteStations::finished);
		ASSERT_TRUE(stopped.addFromDirectory(QDir(dir.path())));
		stopped.stop();
		ASSERT_TRUE(VallornGuiTest::waitFor([&done]() { return done.count() == 1; }));
		EXPECT_LE(stopped.stations().size(), 200u);
		// How far the scan got is open, but the station list and the JSON document must agree on
		// it.
		EXPECT_EQ(int(stopped.stations().size()), stopped.jsonDoc().array().size());
	}
	// Held by pointer so that the test chooses the moment of destruction, while the directory
	// still exists.
	auto builder = std::make_unique<RemoteStations>();
	ASSERT_TRUE(builder->addFromDirectory(QDir(dir.path())));
	builder.reset(); // stops the worker and waits for it: no crash, no leak
	SUCCEED();
}

} // namespace
