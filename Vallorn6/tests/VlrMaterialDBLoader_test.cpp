/*	The material database reader on temporary databases: which files are read, in which
	order, which are kept, which foils go to which list, stopping, and the shipped database.
*/
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <VallornGuiTestSupport.h>

#include <Wendle_Directories.h>

#include "VlrTestFixture.h"
#include "VlrTestMaterials.h"
#include "VlrThreadMaterialDBUpdater.h"

namespace {

using namespace VlrTestMaterials;

/*! Settings whose two database directories lie in a temporary directory. */
class MaterialDBLoaderTest : public VlrProgramFixture {
protected:
	// The base fixture is set up first because the lines after it use the inherited m_settings and
	// m_handler. Only the built-in directory is made here. The user directory lies three levels
	// deep and stays missing, so that a test can check that the reader makes it.
	void SetUp() override {
		VlrProgramFixture::SetUp();
		ASSERT_TRUE(m_tmp.isValid());
		m_db = m_tmp.filePath("db");
		m_user = m_tmp.filePath("user/sub/DB_materials");
		QDir().mkpath(m_db);
		m_settings->m_directories[VlrSettings::DT_MaterialDB] = m_db;
		m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = m_user;
		QObject::connect(m_handler.get(), &VlrMessageHandler::msgReceived, [this](int type, const QString & text) {
			// Other message types are dropped, so that the tests can compare m_errors with an
			// exact list of texts.
			if (type == KOR::MSG_ERROR)
				m_errors.append(text);
		});
	}
	/*! fetch, run in its own thread, store: as the main window's queue does. */
	void load() {
		// run() collects into the reader's own lists, and the settings receive them in store().
		// store() therefore has to come after wait(), when the thread has finished with those
		// lists.
		VlrThreadMaterialDBUpdater reader;
		reader.fetch();
		reader.start(QThread::LowPriority);
		// A failed ASSERT leaves load() alone, not the calling test. The test then goes on with
		// settings that were never stored.
		ASSERT_TRUE(reader.wait(20000));
		reader.store();
	}
	// Keeps the order of the list, so a comparison with the result checks the sorting as well as
	// the content.
	static QList<int> ids(const std::vector<VlrMaterialDBEntry> & list) {
		QList<int> r;
		for (const VlrMaterialDBEntry & e : list)
			r.append(e.id());
		return r;
	}
	// The foil lists hold plain materials instead of database entries, hence this second overload.
	static QList<int> ids(const std::vector<MM::Material> & list) {
		QList<int> r;
		for (const MM::Material & m : list)
			r.append(m.m_id);
		return r;
	}

	QTemporaryDir	m_tmp;
	QString			m_db;
	QString			m_user;
	QStringList		m_errors;
};


TEST_F(MaterialDBLoaderTest, readsFilesDirectlyInTheDirectoryAndKeepsTheUsableOnes) {
	// The number after the underscore is the ID the material gets from its file name, here 3.
	ASSERT_TRUE(writeFile(m_db, "brick_3.m6", brick()));
	ASSERT_TRUE(writeFile(m_db, "Apple_7.m6", brick("en:Apple")));	// sorts first without regard to case
	ASSERT_TRUE(writeFile(m_db, "screed_5.mat", thermalOnly()));
	// Has a matching extension but an empty name and a density that is no number, so the file is
	// opened and then rejected.
	ASSERT_TRUE(writeFile(m_db, "broken_4.m6", "V6MARLZ! 006.002\n[IDENTIFICATION]\n  NAME = \n[STORAGE_BASE_PARAMETERS]\n  RHO = x kg/m3\n"));
	ASSERT_TRUE(writeFile(m_db, "nolambda_6.m6b", withoutLambda()));
	ASSERT_TRUE(writeFile(m_db, "notes_8.txt", brick()));			// another extension: ignored
	ASSERT_TRUE(writeFile(m_db + "/sub", "deeper_9.m6", brick()));	// subdirectory: not read
	ASSERT_TRUE(writeFile(m_db, "BIG_10.M6", brick("en:Big")));		// name filters ignore the case

	load();

	const VlrSettings & s = VlrSettings::instance();
	// Compared without case the names run apple, big, brick, screed, which gives 7, 10, 3, 5. IDs
	// 4 and 6 are missing because their files are unusable, 8 and 9 because they were not looked
	// at.
	EXPECT_EQ(ids(s.m_materialDB), (QList<int>{ 7, 10, 3, 5 }));
	// Guards the access to the elements 2 and 3 below.
	ASSERT_EQ(s.m_materialDB.size(), 4u);
	const VlrMaterialDBEntry & screed = s.m_materialDB[3];
	// A material without moisture data is kept for thermal use. m_thermalOnly is set when the
	// thermal flag holds and the hygrothermal one does not.
	EXPECT_TRUE(screed.m_thermalUsable);
	EXPECT_FALSE(screed.m_hygrothermalUsable);
	EXPECT_TRUE(screed.m_thermalOnly);
	const VlrMaterialDBEntry & b = s.m_materialDB[2];
	EXPECT_TRUE(b.m_hygrothermalUsable);
	EXPECT_FALSE(b.m_thermalOnly);
	EXPECT_EQ(b.filePath(), QDir(m_db).absoluteFilePath("brick_3.m6"));
	// prepared: the capability bits are cached
	EXPECT_NE(b.m_material.m_capabilities, -1);
	EXPECT_NE(b.m_material.capabilities() & MM::Material::CAP_LIQUID, 0);
	// each unusable file logged once, by its name alone
	EXPECT_EQ(m_errors, (QStringList{ "Error reading material data file 'broken_4.m6'",
									   "Error reading material data file 'nolambda_6.m6b'" }));
	// Counts the two files logged above. The ignored text file and the file in the subdirectory
	// are not skipped files in this sense.
	EXPECT_EQ(VlrThreadMaterialDBUpdater::m_skippedFileCount, 2);
	// the missing user directory was made, and it is empty
	EXPECT_TRUE(QFileInfo(m_user).isDir());
	EXPECT_TRUE(s.m_userMaterialDB.empty());
}


TEST_F(MaterialDBLoaderTest, progressCountsEveryFileOfEachDirectory) {
	// Written in reverse order, so that the expected sequence a, b comes from sorting by name and
	// not from the order of creation.
	ASSERT_TRUE(writeFile(m_db, "b_2.m6", brick()));
	ASSERT_TRUE(writeFile(m_db, "a_1.m6", brick()));
	ASSERT_TRUE(writeFile(m_user, "c_10001.m6", brick()));
	VlrThreadMaterialDBUpdater reader;
	QSignalSpy info(&reader, &VlrThreadMaterialDBUpdater::progressInfoChanged);
	reader.fetch();
	// run() is called directly instead of start(), so the signals are emitted in this thread and
	// the spy has them when the call returns.
	reader.run();
	reader.store();
	// Two files in the first directory, one in the second and a closing signal make four.
	ASSERT_EQ(info.size(), 4);
	// The arguments are the number of files in the current directory, the index of the file
	// counted from 0, and its name. Total and index start anew with the user directory. The
	// closing signal has an empty name, hence the trailing blank in "0 -1 ".
	const auto step = [&info](int i) { return QString("%1 %2 %3").arg(info[i][0].toInt()).arg(info[i][1].toInt()).arg(info[i][2].toString()); };
	EXPECT_EQ(step(0), "2 0 a_1.m6");
	EXPECT_EQ(step(1), "2 1 b_2.m6");
	EXPECT_EQ(step(2), "1 0 c_10001.m6");
	EXPECT_EQ(step(3), "0 -1 ");
}


// The four flags are handed to foil() in this order and decide what the written material file
// contains.
struct FoilCase {
	const char *	name;
	bool			flag, sd, sdPos, sdNeg;
	int				list;	// 0 none, 1 constant sd, 2 adaptive, 3 directional
};

// googletest finds this function by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const FoilCase & c, std::ostream * os) { *os << c.name; }

class FoilListTest : public MaterialDBLoaderTest, public ::testing::WithParamInterface<FoilCase> {};

TEST_P(FoilListTest, foilGoesToTheListOfItsSdData) {
	const FoilCase & c = GetParam();
	ASSERT_TRUE(writeFile(m_user, "foil_10005.m6", foil(c.flag, c.sd, c.sdPos, c.sdNeg)));
	load();
	const VlrSettings & s = VlrSettings::instance();
	// The foil is in the general list in all cases, also when it belongs to no foil list.
	ASSERT_EQ(s.m_userMaterialDB.size(), 1u);
	// Comparing the three lists completely also shows that the foil is in no second list: "sdPlus"
	// has a constant sd value too, yet appears among the adaptive foils alone.
	EXPECT_EQ(ids(s.m_constantSdFoils), c.list == 1 ? QList<int>{ 10005 } : QList<int>());
	EXPECT_EQ(ids(s.m_adaptiveFoils), c.list == 2 ? QList<int>{ 10005 } : QList<int>());
	EXPECT_EQ(ids(s.m_directionalAdaptiveFoils), c.list == 3 ? QList<int>{ 10005 } : QList<int>());
}

// A value for the negative direction makes a foil directional, even without the others. Otherwise
// a positive one makes it adaptive, and a plain sd value alone makes it constant. Without the foil
// flag the sd data do not count.
INSTANTIATE_TEST_SUITE_P(Foils, FoilListTest, ::testing::Values(
	FoilCase{ "constantSd", true, true, false, false, 1 },
	FoilCase{ "sdPlus", true, true, true, false, 2 },
	FoilCase{ "sdPlusAndMinus", true, true, true, true, 3 },
	FoilCase{ "sdMinusOnly", true, false, false, true, 3 },
	FoilCase{ "noSdData", true, false, false, false, 0 },
	FoilCase{ "withoutFoilsFlag", false, true, true, true, 0 }),
	[](const ::testing::TestParamInfo<FoilCase> & i) { return std::string(i.param.name); });


TEST_F(MaterialDBLoaderTest, stopDuringTheBuiltInDirectoryLeavesTheSettingsAlone) {
	// These are foils, so that the empty foil list checked below means something: one foil has
	// been read by then, but not yet sorted into its list.
	for (int i = 1; i <= 3; ++i)
		ASSERT_TRUE(writeFile(m_db, QString("m_%1.m6").arg(i), foil(true, true, false, false)));
	ASSERT_TRUE(writeFile(m_user, "u_10001.m6", brick()));
	VlrThreadMaterialDBUpdater reader;
	reader.fetch();
	// stop as the second file begins
	QObject::connect(&reader, &VlrThreadMaterialDBUpdater::progressInfoChanged, [&reader](int, int current, const QString &) {
		// The signal comes before the file is read. As run() is executed in this thread, stop()
		// takes effect at a fixed point: m_1 is complete, m_2 is not added and m_3 is not reached.
		if (current == 1)
			reader.stop();
	});
	reader.run();
	EXPECT_EQ(reader.m_materialDB.size(), 1u);
	// The user directory has a usable file, so an empty list shows that stopping ends the whole
	// run and not just the current directory.
	EXPECT_TRUE(reader.m_userMaterialDB.empty());
	EXPECT_TRUE(reader.m_constantSdFoils.empty());
	// not stored: the settings keep their (empty) lists
	EXPECT_TRUE(m_settings->m_materialDB.empty());
	EXPECT_TRUE(m_settings->m_constantSdFoils.empty());
}


TEST_F(MaterialDBLoaderTest, missingBuiltInDirectoryIsLoggedAndTheUserDatabaseStillRead) {
	m_settings->m_directories[VlrSettings::DT_MaterialDB] = m_tmp.filePath("nowhere");
	ASSERT_TRUE(writeFile(m_user, "u_10001.m6", brick()));
	load();
	// The user directory exists in this test, so the missing built-in one is the single error.
	EXPECT_EQ(m_errors, QStringList{ "Cannot access built-in material database '" + m_tmp.filePath("nowhere") + "'" });
	EXPECT_EQ(ids(m_settings->m_userMaterialDB), QList<int>{ 10001 });
}


TEST_F(MaterialDBLoaderTest, uncreatableUserDirectoryIsLogged) {
	// No directory can be made below a regular file, whatever rights the test runs with.
	ASSERT_TRUE(writeFile(m_tmp.path(), "plain", "x"));
	const QString below = m_tmp.filePath("plain/DB_materials");	// below a regular file
	m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = below;
	load();
	EXPECT_EQ(m_errors, QStringList{ "User material data directory '" + below +
									  "' does not exist and cannot be created (permission denied?)." });
}


TEST_F(MaterialDBLoaderTest, shippedDatabaseLoadsCompletely) {
	const QString shipped = QString(VALLORN_SOURCE_DIR) + "/data/DB_materials";
	m_settings->m_directories[VlrSettings::DT_MaterialDB] = shipped;
	load();
	EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join("\n").toStdString();
	const VlrSettings & s = VlrSettings::instance();
	// Equal counts mean that no shipped file was rejected. The user directory is still the
	// temporary one of the fixture.
	EXPECT_EQ(int(s.m_materialDB.size()), QDir(shipped).entryList(QStringList{ "*.m6" }, QDir::Files).size());
	QSet<int> categories;
	int thermalOnly = 0;
	for (const VlrMaterialDBEntry & e : s.m_materialDB) {
		EXPECT_GT(e.id(), 0);
		// Built-in IDs stay below 10000; the user materials of these tests start at 10001.
		EXPECT_LT(e.id(), 10000);
		categories.insert(e.m_material.m_identification.m_category.m_first);
		if (e.m_thermalOnly)
			++thermalOnly;
		else
			EXPECT_TRUE(e.m_hygrothermalUsable) << e.filePath().toStdString();
	}
	// Each of the categories 1 to 13 must be the first category of at least one shipped material.
	for (int c = 1; c <= 13; ++c)
		EXPECT_TRUE(categories.contains(c)) << "category " << c;
	EXPECT_GE(thermalOnly, 1);
	EXPECT_EQ(s.m_constantSdFoils.size(), 1u);
	EXPECT_EQ(s.m_adaptiveFoils.size(), 1u);
	EXPECT_EQ(s.m_directionalAdaptiveFoils.size(), 1u);
	// the replacement chain: each deprecated material names the next, the last is current
	const auto byId = [&s](int id) -> const VlrMaterialDBEntry * {
		// The returned pointer points into the list in the settings and is valid as long as that
		// list is unchanged.
		for (const VlrMaterialDBEntry & e : s.m_materialDB)
			if (e.id() == id)
				return &e;
		return nullptr;
	};
	const VlrMaterialDBEntry * e = byId(301);
	QList<int> chain;
	// Follows the replacement IDs 301, 302, 303 and ends at 303, whose value is 0. The limit of 10
	// ends the loop if the files ever refer to each other in a circle; an ID that does not exist
	// gives a null pointer, caught by the ASSERT below.
	while (e != nullptr && e->m_material.m_identification.m_useInstead > 0 && chain.size() < 10) {
		chain.append(e->id());
		e = byId(e->m_material.m_identification.m_useInstead);
	}
	ASSERT_NE(e, nullptr);
	chain.append(e->id());
	EXPECT_EQ(chain, (QList<int>{ 301, 302, 303 }));
	EXPECT_EQ(e->m_material.m_identification.m_useInstead, 0);
	bool removed = false;
	// A value of -1 marks a material that was removed without a replacement.
	for (const VlrMaterialDBEntry & x : s.m_materialDB)
		removed = removed || x.m_material.m_identification.m_useInstead == -1;
	EXPECT_TRUE(removed);
}


TEST(ShippedMaterialDatabase, foundByTheProgramInABuildTree) {
	// as main() sets them
	const QString app = Wendle::Directories::appname, dev = Wendle::Directories::devdir;
	Wendle::Directories::appname = "Vallorn6";
	Wendle::Directories::devdir = "Vallorn6/src";
	const QString dir = Wendle::Directories::databasesDir() + "/DB_materials";
	// The two names are shared by the whole process. They are restored before the check, so that
	// its result cannot affect later tests.
	Wendle::Directories::appname = app;
	Wendle::Directories::devdir = dev;
	EXPECT_TRUE(QFileInfo::exists(dir + "/ClayBrick_101.m6")) << dir.toStdString();
}


TEST(ShippedMaterialDatabase, examplesAreTheSameFiles) {
	for (const char * name : { "ClayBrick_101.m6", "MineralWool_102.m6", "LimePlaster_103.m6" }) {
		QFile a(QString(VALLORN_SOURCE_DIR) + "/data/DB_materials/" + name);
		QFile b(QString(VALLORN_SOURCE_DIR) + "/data/examples/materials/" + name);
		ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << name;
		ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << name;
		EXPECT_EQ(a.readAll(), b.readAll()) << name;
	}
}

} // namespace
