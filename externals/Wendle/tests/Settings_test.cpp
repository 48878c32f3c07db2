/*	Program settings: stored values come back in a new settings object (in the test
	process's own store, never the user's); the command-line options; the "do not show
	again" boxes; the text editor is started with the file name as one argument.
*/
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <KOR_ArgParser.h>

#include <Wendle_LanguageHandler.h>
#include <Wendle_Settings.h>

#include <VallornTestSupport.h>
#include <VallornGuiTestSupport.h>

namespace {

const char * const ORG = "KOR-Test";
const char * const APP = "Wendle Settings Test";

/*! A fresh store for every test. */
class SettingsStore : public ::testing::Test {
protected:
	void SetUp() override {
		QSettings(ORG, APP).clear();
	}
};

TEST_F(SettingsStore, TheStoreIsTheTestProcessOwnNotTheUsers) {
	// main() has pointed the XDG config home into a temporary directory of this process
	const QString file = QSettings(ORG, APP).fileName();
	EXPECT_TRUE(file.startsWith(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")))) << file.toStdString();
	EXPECT_FALSE(file.startsWith(QDir::homePath() + QStringLiteral("/.config"))) << file.toStdString();
}

TEST_F(SettingsStore, WrittenValuesReadBack) {
	{
		Wendle::Settings s(ORG, APP);
		s.m_langId = QStringLiteral("de");
		s.m_dontUseNativeDialogs = false;
		s.m_maxRecentProjects = 3;
		s.addRecentProject(QStringLiteral("/p/a.v6p"));
		s.addRecentProject(QStringLiteral("/p/b.v6p"));
		s.addRecentProject(QStringLiteral("/p/a.v6p"));	// moves to the front, not twice
		s.m_lastProjectFile = QStringLiteral("/p/last.v6p");
		s.m_textEditorExecutable = QStringLiteral("/usr/bin/editor");
		s.m_userLogLevelConsole = 3;
		s.m_userLogLevelLogfile = 4;
		s.write(QByteArray("geometry"), QByteArray("state"));
	}
	Wendle::Settings r(ORG, APP);
	EXPECT_EQ(r.m_langId, QStringLiteral("en"));	// defaults before read()
	r.read();
	EXPECT_EQ(r.m_langId, QStringLiteral("de"));
	EXPECT_FALSE(r.m_dontUseNativeDialogs);
	EXPECT_EQ(r.m_maxRecentProjects, 3u);
	EXPECT_EQ(r.m_recentProjects, QStringList({ QStringLiteral("/p/a.v6p"), QStringLiteral("/p/b.v6p") }));
	EXPECT_EQ(r.m_lastProjectFile, QStringLiteral("/p/last.v6p"));
	EXPECT_EQ(r.m_textEditorExecutable, QStringLiteral("/usr/bin/editor"));
	EXPECT_EQ(r.m_userLogLevelConsole, 3);
	EXPECT_EQ(r.m_userLogLevelLogfile, 4);
	QByteArray geometry, state;
	r.readMainWindowSettings(geometry, state);
	EXPECT_EQ(geometry, QByteArray("geometry"));
	EXPECT_EQ(state, QByteArray("state"));

	// the list never grows beyond its maximum
	for (int i = 0; i < 5; ++i)
		r.addRecentProject(QStringLiteral("/q/%1.v6p").arg(i));
	EXPECT_EQ(r.m_recentProjects.size(), 3);
	EXPECT_EQ(r.m_recentProjects.front(), QStringLiteral("/q/4.v6p"));
}

TEST_F(SettingsStore, CommandLineOptions) {
	Wendle::Settings s(ORG, APP);
	KOR::ArgParser args;
	s.updateArgParser(args);
	const char * argv[] = { "prog", "--lang=de", "--no-splash", "--verbosity-level=4", "--log-level=x", "/p/project.v6p" };
	args.parse(6, argv);
	s.applyCommandLineArgs(args);
	EXPECT_EQ(s.m_initialProjectFile, QStringLiteral("/p/project.v6p"));
	EXPECT_TRUE(s.m_noSplashScreen);
	EXPECT_EQ(s.m_userLogLevelConsole, 4);
	EXPECT_EQ(s.m_userLogLevelLogfile, 2);	// not a number: kept
	EXPECT_EQ(args.option("lang"), "de");
	EXPECT_EQ(s.m_langId, QStringLiteral("en")); // the option holds for one run: not taken here
}

TEST_F(SettingsStore, DoNotShowAgainMessageIsSuppressedOnceTicked) {
	Wendle::Settings s(ORG, APP);
	// not ticked: shown again
	QString text = VallornGuiTest::answerNextMessageBox([&]() {
		s.showDoNotShowAgainMessage(nullptr, QStringLiteral("hint"), QStringLiteral("Hint"), QStringLiteral("A useful hint."));
	}, QMessageBox::Ok);
	EXPECT_EQ(text, QStringLiteral("A useful hint."));
	// ticked this time
	VallornGuiTest::answerNextMessageBox([&]() {
		s.showDoNotShowAgainMessage(nullptr, QStringLiteral("hint"), QStringLiteral("Hint"), QStringLiteral("A useful hint."));
	}, QMessageBox::Ok, [](QMessageBox * box) { box->checkBox()->setChecked(true); });
	// the next call shows nothing, also through another settings object
	Wendle::Settings other(ORG, APP);
	VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox([&]() {
		other.showDoNotShowAgainMessage(nullptr, QStringLiteral("hint"), QStringLiteral("Hint"), QStringLiteral("A useful hint."));
	}, QMessageBox::Ok);
	EXPECT_FALSE(seen.appeared);
	// another id is shown
	seen = VallornGuiTest::expectNextMessageBox([&]() {
		other.showDoNotShowAgainMessage(nullptr, QStringLiteral("other"), QStringLiteral("Hint"), QStringLiteral("Other hint."));
	}, QMessageBox::Ok);
	EXPECT_TRUE(seen.appeared);
}

TEST_F(SettingsStore, DoNotShowAgainQuestionRemembersItsButton) {
	Wendle::Settings s(ORG, APP);
	const QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
	QMessageBox::StandardButton answer = QMessageBox::NoButton;
	VallornGuiTest::answerNextMessageBox([&]() {
		answer = s.showDoNotShowAgainQuestion(nullptr, QStringLiteral("replace"), QStringLiteral("Replace"),
											  QStringLiteral("Replace all?"), buttons);
	}, QMessageBox::No, [](QMessageBox * box) { box->checkBox()->setChecked(true); });
	EXPECT_EQ(answer, QMessageBox::No);
	VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox([&]() {
		answer = s.showDoNotShowAgainQuestion(nullptr, QStringLiteral("replace"), QStringLiteral("Replace"),
											  QStringLiteral("Replace all?"), buttons);
	}, QMessageBox::Yes);
	EXPECT_FALSE(seen.appeared);
	EXPECT_EQ(answer, QMessageBox::No);
	// after forgetting, it asks again
	s.clearDoNotShowAgain();
	VallornGuiTest::answerNextMessageBox([&]() {
		answer = s.showDoNotShowAgainQuestion(nullptr, QStringLiteral("replace"), QStringLiteral("Replace"),
											  QStringLiteral("Replace all?"), buttons);
	}, QMessageBox::Yes);
	EXPECT_EQ(answer, QMessageBox::Yes);
}

/*! Waits until the file exists and has a line count of at least n; its lines. */
QStringList waitForLines(const QString & file, int n) {
	QStringList lines;
	QElapsedTimer clock;
	clock.start();
	while (clock.elapsed() < 30000) {		// a child process that writes them, on a loaded machine too
		QFile f(file);
		if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
			lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
			if (lines.size() >= n && lines.front().toInt() + 1 == lines.size())
				return lines;
		}
		QTest::qWait(20);
	}
	return lines;
}

TEST_F(SettingsStore, TheTextEditorGetsTheFileAsOneArgument) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	// a stand-in editor that writes its argument count and each argument on a line
	const QString record = dir.filePath(QStringLiteral("args.txt"));
	const QString editor = dir.filePath(QStringLiteral("editor"));
	{
		QFile f(editor);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(QStringLiteral("#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '%1'\n").arg(record).toUtf8());
		f.close();
		f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	}
	Wendle::Settings s(ORG, APP);
	s.m_textEditorExecutable = editor;
	const QString name = dir.filePath(QStringLiteral("my \"project\" file; $(rm -rf x) 'a'.v6p"));
	EXPECT_TRUE(s.openFileInTextEditor(nullptr, name));
	QStringList lines = waitForLines(record, 2);
	ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
	EXPECT_EQ(lines[0], QStringLiteral("1"));
	EXPECT_EQ(lines[1], name);

	// an editor that cannot be started: false and an error message
	VallornTest::CapturingMessageHandler handler;
	s.m_textEditorExecutable = dir.filePath(QStringLiteral("no-such-editor"));
	EXPECT_FALSE(s.openFileInTextEditor(nullptr, name));
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].type, KOR::MSG_ERROR);
}

} // namespace

namespace {

TEST(LanguageHandler, StoredLanguageSystemFallbackAndTranslators) {
	Wendle::LanguageHandler & lh = Wendle::LanguageHandler::instance();
	lh.setup(QString::fromLatin1(ORG), QStringLiteral("Wendle Language Test"), QStringLiteral("WendleTest"));
	QSettings(QString::fromLatin1(ORG), QStringLiteral("Wendle Language Test")).clear();
	// nothing stored: the system's language, English when it names none
	const QString system = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
	EXPECT_EQ(Wendle::LanguageHandler::langId(), (system.isEmpty() || system == QLatin1String("C")) ? QStringLiteral("en") : system);
	Wendle::LanguageHandler::setLangId(QStringLiteral("de"));
	EXPECT_EQ(Wendle::LanguageHandler::langId(), QStringLiteral("de"));
	EXPECT_EQ(QSettings(QString::fromLatin1(ORG), QStringLiteral("Wendle Language Test")).value(Wendle::Settings::KEY_LANGID).toString(),
			  QStringLiteral("de"));

	// a language without its translation file: a warning that names the file, the program goes on
	VallornTest::CapturingMessageHandler handler;
	lh.installTranslator(QStringLiteral("de"));
	EXPECT_EQ(lh.installedLangId(), QStringLiteral("de"));
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].type, KOR::MSG_WARNING);
	EXPECT_NE(handler.entries[0].text.find("WendleTest_de.qm"), std::string::npos) << handler.entries[0].text;
	EXPECT_EQ(QLocale().language(), QLocale::German);
	// English needs none
	lh.installTranslator(QStringLiteral("en"));
	EXPECT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(QLocale().language(), QLocale::English);
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace
