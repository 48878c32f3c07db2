/*	Directories under XDG variables pointed at a temporary directory; temporary directories
	that no other process can take; the write-access check that never harms a file.
*/
#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

#include <Wendle_Directories.h>

namespace {

class DirectoriesXdg : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_home.isValid());
		m_saved[0] = qgetenv("XDG_DATA_HOME");
		m_saved[1] = qgetenv("XDG_CACHE_HOME");
		qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
		qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toLocal8Bit());
		Wendle::Directories::appname = QStringLiteral("WendleDirTest");
		Wendle::Directories::devdir = QString();
	}
	void TearDown() override {
		qputenv("XDG_DATA_HOME", m_saved[0]);
		qputenv("XDG_CACHE_HOME", m_saved[1]);
	}
	QTemporaryDir	m_home;
	QByteArray		m_saved[2];
};

TEST_F(DirectoriesXdg, UserFilesFollowTheXdgHomes) {
	const QString data = m_home.filePath(QStringLiteral("data"));
	const QString cache = m_home.filePath(QStringLiteral("cache"));
	EXPECT_EQ(Wendle::Directories::userDataDir(), data + QStringLiteral("/WendleDirTest"));
	EXPECT_EQ(Wendle::Directories::globalLogFile(), data + QStringLiteral("/WendleDirTest/WendleDirTest.log"));
	EXPECT_TRUE(Wendle::Directories::updateFilePath().startsWith(cache + QStringLiteral("/WendleDirTest/")));
	const QString tmp = Wendle::Directories::tmpDir();
	EXPECT_TRUE(tmp.startsWith(cache + QStringLiteral("/WendleDirTest"))) << tmp.toStdString();
	EXPECT_TRUE(QFileInfo(tmp).isDir());
}

TEST_F(DirectoriesXdg, DatabasesAndResourcesLieBesideTheProgramOrInTheSourceTree) {
	// no installed layout beside the test program: without devdir the installed location
	const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/WendleDirTest"));
	EXPECT_EQ(Wendle::Directories::databasesDir(), installed + QStringLiteral("/data"));
	EXPECT_EQ(Wendle::Directories::resourcesRootDir(), installed + QStringLiteral("/resources"));
	EXPECT_EQ(Wendle::Directories::translationsFilePath(QStringLiteral("de")),
			  installed + QStringLiteral("/resources/translations/WendleDirTest_de.qm"));
	// a build tree: the folder that holds devdir ("externals" of the source tree)
	Wendle::Directories::devdir = QStringLiteral("externals");
	const QString root = Wendle::Directories::installRootDir();
	EXPECT_TRUE(QFileInfo(root + QStringLiteral("/externals/Wendle")).isDir()) << root.toStdString();
	EXPECT_EQ(Wendle::Directories::databasesDir(), root + QStringLiteral("/data"));
}

TEST_F(DirectoriesXdg, TemporaryDirectoriesAreCreatedExclusively) {
	const QString a = Wendle::Directories::generateTempFileName();
	const QString b = Wendle::Directories::generateTempFileName();
	ASSERT_FALSE(a.isEmpty());
	ASSERT_FALSE(b.isEmpty());
	EXPECT_NE(a, b);
	// handed out as existing, empty directories below tmpDir: nobody else can take the name
	EXPECT_TRUE(QFileInfo(a).isDir());
	EXPECT_TRUE(QDir(a).isEmpty());
	EXPECT_TRUE(a.startsWith(Wendle::Directories::tmpDir() + QLatin1Char('/')));
	QDir(a).removeRecursively();
	QDir(b).removeRecursively();

	// a cache home that cannot be created: empty
	QFile blocker(m_home.filePath(QStringLiteral("blocker")));
	ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
	blocker.close();
	qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("blocker/cache")).toLocal8Bit());
	EXPECT_TRUE(Wendle::Directories::tmpDir().isEmpty());
	EXPECT_TRUE(Wendle::Directories::generateTempFileName().isEmpty());
}

TEST_F(DirectoriesXdg, WriteAccessCheckLeavesFilesAsTheyWere) {
	// an existing file keeps its contents
	const QString existing = m_home.filePath(QStringLiteral("existing.txt"));
	{
		QFile f(existing);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("contents");
	}
	EXPECT_TRUE(Wendle::Directories::checkForWriteAccess(existing));
	QFile f(existing);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(f.readAll(), QByteArray("contents"));
	f.close();
	// a new name: possible, and no file is left
	const QString fresh = m_home.filePath(QStringLiteral("fresh.txt"));
	EXPECT_TRUE(Wendle::Directories::checkForWriteAccess(fresh));
	EXPECT_FALSE(QFileInfo::exists(fresh));
	// a read-only file, a read-only directory, a missing directory, a directory: no
	QFile::setPermissions(existing, QFile::ReadOwner);
	QDir(m_home.path()).mkdir(QStringLiteral("ro"));
	QFile::setPermissions(m_home.filePath(QStringLiteral("ro")), QFile::ReadOwner | QFile::ExeOwner);
	if (::geteuid() != 0) { // root may write anywhere
		EXPECT_FALSE(Wendle::Directories::checkForWriteAccess(existing));
		EXPECT_FALSE(Wendle::Directories::checkForWriteAccess(m_home.filePath(QStringLiteral("ro/new.txt"))));
	}
	EXPECT_FALSE(Wendle::Directories::checkForWriteAccess(m_home.filePath(QStringLiteral("missing/new.txt"))));
	EXPECT_FALSE(Wendle::Directories::checkForWriteAccess(m_home.path()));
	EXPECT_FALSE(Wendle::Directories::checkForWriteAccess(QString()));
	QFile::setPermissions(m_home.filePath(QStringLiteral("ro")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
