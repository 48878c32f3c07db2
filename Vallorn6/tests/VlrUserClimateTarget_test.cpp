/*	Where a file added to the user climate database is written, refusing names that leave it. */
#include <filesystem>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <ZELM_ClimateDataLoader.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrUserClimateTarget.h"

namespace {

// One row of the table below: the categories and file name handed to targetFile(), and the path it
// must give back. An empty target marks a row whose names must be refused.
struct TargetCase {
	const char *	name;
	QStringList		categories;
	const char *	fileName;
	const char *	target;		// below the database, empty: refused
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure message instead of the raw bytes of the struct.
void PrintTo(const TargetCase & c, std::ostream * os) { *os << c.name; }

class UserClimateTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(UserClimateTarget, targetStaysInsideTheDatabase) {
	VallornTest::TempDir dir("vallorn_userclimate");
	const QString db = QString::fromStdString(dir.path("db"));
	QString error;
	const QString target = VlrUserClimateTarget::targetFile(db, GetParam().categories, GetParam().fileName, error);
	// A refusal has two halves that belong together: no path and a filled error text. An accepted
	// name must in turn leave the error empty, so a caller can rely on either sign.
	if (std::string(GetParam().target).empty()) {
		EXPECT_EQ(target, QString());
		EXPECT_FALSE(error.isEmpty());
	}
	else {
		// The result is compared as one joined string. Empty categories must therefore vanish
		// without a trace: "Germany", "", "Test", "" becomes Germany/Test with no doubled slash.
		EXPECT_EQ(target, db + "/" + GetParam().target);
		EXPECT_EQ(error, QString());
	}
}

// The suffix test is case-sensitive: X.c6b stays as it is, while X.C6B gets a second suffix and
// becomes X.C6B.c6b. The lambda turns the case name into the test name, so names must be unique
// and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Names, UserClimateTarget, ::testing::Values(
	TargetCase{ "twoCategories", { "Germany", "", "Test", "" }, "Vallornheim.epw", "Germany/Test/Vallornheim.epw.c6b" },
	TargetCase{ "containerKeepsItsName", {}, "X.c6b", "X.c6b" },
	TargetCase{ "upperCaseSuffixGetsOne", {}, "X.C6B", "X.C6B.c6b" },
	TargetCase{ "parentInName", { "A" }, "../../x", "" },
	TargetCase{ "parentCategory", { "..", ".." }, "x", "" },
	TargetCase{ "dotCategory", { "." }, "x", "" },
	TargetCase{ "absoluteName", {}, "/abs", "" },
	TargetCase{ "absoluteCategory", { "/etc" }, "x", "" },
	TargetCase{ "backslash", { "a\\b" }, "x", "" },
	TargetCase{ "controlCharacter", {}, "x\ny", "" },
	TargetCase{ "noName", { "Germany" }, "", "" },
	TargetCase{ "blankName", {}, "   ", "" }),
	[](const ::testing::TestParamInfo<TargetCase> & i) { return std::string(i.param.name); });

TEST(UserClimateTargetTest, noDatabaseRefusesEverything) {
	QString error;
	EXPECT_EQ(VlrUserClimateTarget::targetFile(QString(), {}, "x", error), QString());
	EXPECT_FALSE(error.isEmpty());
}

TEST(UserClimateTargetTest, exampleClimateIsWrittenReadableAndNothingIsLeftBeside) {
	VallornTest::TempDir dir("vallorn_userclimate");
	const QString db = QString::fromStdString(dir.path("db"));
	ZELM::ClimateDataLoader loader;
	loader.readClimateData(KOR::Path(std::string(VALLORN_SOURCE_DIR) + "/data/examples/ExteriorWall/climate/Vallornheim.epw"), false);
	QString error;
	const QString target = VlrUserClimateTarget::targetFile(db, { "Europe", "Test" }, "Vallornheim.epw", error);
	ASSERT_TRUE(VlrUserClimateTarget::write(loader, target, error)) << error.toStdString();
	ZELM::ClimateDataLoader back;
	back.readClimateData(KOR::Path(target.toStdString()), false);
	EXPECT_EQ(back.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE], loader.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE]);
	EXPECT_EQ(back.m_city, loader.m_city);
	// Hidden files are listed too, so a temporary file with a leading dot left beside the target
	// would make this comparison fail.
	EXPECT_EQ(QDir(db + "/Europe/Test").entryList(QDir::Files | QDir::Hidden), QStringList({ "Vallornheim.epw.c6b" }));
}

TEST(UserClimateTargetTest, newFileGetsTheModeOfTheUmaskAReplacedOneKeepsItsMode) {
	VallornTest::TempDir dir("vallorn_userclimate");
	const QString db = QString::fromStdString(dir.path("db"));
	ZELM::ClimateDataLoader loader;
	loader.readClimateData(KOR::Path(std::string(VALLORN_SOURCE_DIR) + "/data/examples/ExteriorWall/climate/Vallornheim.epw"), false);
	// umask() sets the mask of the whole process and returns the one before it, so the old value
	// has to be kept here to be put back after the loop.
	const mode_t saved = ::umask(022);
	for (const mode_t mask : { mode_t(022), mode_t(077) }) {
		SCOPED_TRACE(mask);
		QString error;
		// The mask goes into the name in decimal, 022 as mask18 and 077 as mask63. The two rounds
		// thus write different files, and each first write creates a new one.
		const QString target = VlrUserClimateTarget::targetFile(db, { "Test" }, QString("mask%1").arg(mask), error);
		::umask(mask);
		// The result is stored rather than asserted at once, so that the mask is back at 022
		// before a failed assertion can leave the test.
		const bool written = VlrUserClimateTarget::write(loader, target, error);
		::umask(022);
		ASSERT_TRUE(written) << error.toStdString();
		// A new file gets 0666 without the bits of the mask: 0644 for 022 and 0600 for 077.
		EXPECT_EQ(std::filesystem::status(target.toStdString()).permissions(), std::filesystem::perms(0666 & ~mask));
		// 0640 is a mode that neither mask produces for a new file. Finding it after the second
		// write shows that the mode was taken over from the replaced file.
		std::filesystem::permissions(target.toStdString(), std::filesystem::perms(0640));
		ASSERT_TRUE(VlrUserClimateTarget::write(loader, target, error)) << error.toStdString();
		EXPECT_EQ(std::filesystem::status(target.toStdString()).permissions(), std::filesystem::perms(0640));
	}
	::umask(saved);
}

TEST(UserClimateTargetTest, failedWriteKeepsTheExistingFileAndLeavesNothing) {
	VallornTest::TempDir dir("vallorn_userclimate");
	const QString db = QString::fromStdString(dir.path("db"));
	QDir().mkpath(db);
	const QString target = db + "/x.c6b";
	dir.writeFile("db/x.c6b", "previous");
	ZELM::ClimateDataLoader bad;	// series of different lengths: the writer refuses
	// One series gets ten values while the others stay as the constructor left them, which makes
	// the lengths disagree.
	bad.m_data[0].assign(10, 1.0);
	QString error;
	EXPECT_FALSE(VlrUserClimateTarget::write(bad, target, error));
	EXPECT_FALSE(error.isEmpty());
	EXPECT_EQ(VallornTest::TempDir::readFile(target.toStdString()), "previous");
	EXPECT_EQ(QDir(db).entryList(QDir::Files | QDir::Hidden), QStringList({ "x.c6b" }));
}

TEST(UserClimateTargetTest, unwritableDatabaseIsReported) {
	VallornTest::TempDir dir("vallorn_userclimate");
	// A plain file takes the name of the database directory, so no directory can be created below
	// it and the write has to fail before any data reaches the disk.
	dir.writeFile("db", "a file where the database should be");
	const QString db = QString::fromStdString(dir.path("db"));
	ZELM::ClimateDataLoader loader;
	QString error;
	EXPECT_FALSE(VlrUserClimateTarget::write(loader, db + "/Europe/x.c6b", error));
	EXPECT_EQ(error, QString("Cannot create climate path '%1'").arg(db + "/Europe"));
}

} // namespace
