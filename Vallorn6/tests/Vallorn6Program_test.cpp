/*	The program started as a user starts it, with its own XDG homes. */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary home, so the user's settings stay untouched and no test sees
// the files of another.
class ProgramTest : public ::testing::Test {
protected:
	void SetUp() override {
		// A failure here keeps the test body from running.
		ASSERT_TRUE(m_home.isValid());
		m_env = QProcessEnvironment::systemEnvironment();
		m_env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
		m_env.insert("XDG_DATA_HOME", m_home.filePath("data"));
		m_env.insert("XDG_CACHE_HOME", m_home.filePath("cache"));
		m_env.insert("QT_QPA_PLATFORM", "offscreen");
		QDir(m_home.path()).mkpath("runtime");
		// The runtime directory must belong to its user alone, or Qt complains about its
		// permissions.
		QFile::setPermissions(m_home.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
		m_env.insert("XDG_RUNTIME_DIR", m_home.filePath("runtime"));
	}
	/*! Runs the program; its exit code, -1 when it crashed or hung. */
	int run(const QStringList & args, int timeoutMs = 30000) {
		QProcess p;
		p.setProcessEnvironment(m_env);
		p.start(VALLORN6_EXE, args);
		// Also false when the program could not be started, which gives -1 as well. m_output then
		// keeps its earlier content.
		if (!p.waitForFinished(timeoutMs)) {
			p.kill();
			// Lets the killed process end before the QProcess is destroyed.
			p.waitForFinished();
			return -1;
		}
		// Standard output only; error output is not captured here.
		m_output = QString::fromUtf8(p.readAllStandardOutput());
		return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
	}
	QString logFile() const { return m_home.filePath("data/Vallorn6/Vallorn6.log"); }
	/*! Writes a value into the program's store. */
	void store(const QString & key, const QVariant & value) {
		QDir(m_home.path()).mkpath("config/KOR");
		QSettings s(m_home.filePath("config/KOR/Vallorn 6.1.conf"), QSettings::IniFormat);
		// Reaches the file at the latest when s is destroyed on return, so a program started
		// afterwards reads it.
		s.setValue(key, value);
	}

	QTemporaryDir		m_home;
	QProcessEnvironment	m_env;
	QString				m_output;
};

TEST_F(ProgramTest, helpCreatesNoUserDirectory) {
	EXPECT_EQ(run({ "--help" }), 0);
	EXPECT_TRUE(m_output.contains("Syntax: Vallorn6")) << m_output.toStdString();
	EXPECT_TRUE(m_output.contains("--lang")) << m_output.toStdString();
	EXPECT_FALSE(QDir(m_home.filePath("data/Vallorn6")).exists());
	EXPECT_FALSE(QFile::exists(logFile()));
}

TEST_F(ProgramTest, startShowsTheWindowAndQuitsCleanlyWithAnEmptiedLog) {
	// Opening a file for writing does not create its directory, and the program has not run yet.
	QDir(m_home.path()).mkpath("data/Vallorn6");
	{
		QFile f(logFile());
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("line of the previous run\n");
	}
	// Without a timed close the program would run into the timeout and count as hung.
	m_env.insert("VALLORN6_CLOSE_AFTER_MS", "500");
	EXPECT_EQ(run({ "--no-splash" }), 0) << m_output.toStdString();
	QFile f(logFile());
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_FALSE(f.readAll().contains("previous run"));
	// the window wrote the settings when it closed
	EXPECT_TRUE(QSettings(m_home.filePath("config/KOR/Vallorn 6.1.conf"), QSettings::IniFormat).contains("VisibleDockWidgets"));
}

TEST_F(ProgramTest, startsWithABadBasicLengthUnitInTheStore) {
	// A bad stored value may only cause a message, not a failed start.
	store("BasicLengthUnit", 999999);
	m_env.insert("VALLORN6_CLOSE_AFTER_MS", "300");
	EXPECT_EQ(run({ "--no-splash" }), 0) << m_output.toStdString();
	EXPECT_TRUE(m_output.contains("Stored basic length unit '999999' is not a unit index")) << m_output.toStdString();
}

} // namespace
