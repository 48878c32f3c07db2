/*	The general settings of a graphical program. */
#include "Wendle_Settings.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QUrl>

#include <KOR_ArgParser.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

namespace Wendle {

// Loads, saves and overrides a program's preferences through short-lived QSettings objects opened
// on the same organisation and application name. The constructor fills in the defaults and read()
// replaces those that have a stored value. applyCommandLineArgs() has to come after read(),
// otherwise the stored log levels would overwrite those from the command line. write() saves the
// members as they then stand. The remembered message box answers bypass the members and go
// straight to the store.
const char * const Settings::KEY_LANGID = "LangID";

static const char * const KEY_DONT_USE_NATIVE_DIALOGS	= "DontUseNativeDialogs";
static const char * const KEY_RECENT_PROJECTS			= "RecentProjects";
static const char * const KEY_MAX_RECENT_PROJECTS		= "MaxRecentProjects";
static const char * const KEY_LAST_PROJECT_FILE			= "LastProjectFile";
static const char * const KEY_TEXT_EDITOR				= "TextEditorExecutable";
static const char * const KEY_LOG_LEVEL_CONSOLE			= "UserLogLevelConsole";
static const char * const KEY_LOG_LEVEL_LOGFILE			= "UserLogLevelLogfile";
static const char * const KEY_GEOMETRY					= "MainWindowGeometry";
static const char * const KEY_STATE						= "MainWindowState";
static const char * const GROUP_DO_NOT_SHOW_AGAIN		= "DoNotShowAgain";

static const char * const OPT_LANG				= "lang";
static const char * const OPT_NO_SPLASH			= "no-splash";
static const char * const OPT_VERBOSITY_LEVEL	= "verbosity-level";
static const char * const OPT_LOG_LEVEL			= "log-level";

Settings::Settings(const QString & organization, const QString & applicationName) :
	m_organization(organization),
	m_applicationName(applicationName)
{
	// The qualified call runs this class's version: the derived part does not exist yet during
	// base construction, so a derived class has to set its own defaults itself.
	Settings::setDefaults();
}


Settings::~Settings() = default;


void Settings::setDefaults() {
	m_langId = QStringLiteral("en");
	m_dontUseNativeDialogs = true;
	m_recentProjects.clear();
	m_maxRecentProjects = 10;
	m_lastProjectFile.clear();
	m_textEditorExecutable.clear();
	m_userLogLevelConsole = 1;
	m_userLogLevelLogfile = 2;
}


void Settings::read() {
	QSettings s(m_organization, m_applicationName);
	// The current member is passed as the fallback, so the members need sensible values before
	// this call.
	m_langId = s.value(KEY_LANGID, m_langId).toString();
	m_dontUseNativeDialogs = s.value(KEY_DONT_USE_NATIVE_DIALOGS, m_dontUseNativeDialogs).toBool();
	m_recentProjects = s.value(KEY_RECENT_PROJECTS, m_recentProjects).toStringList();
	m_maxRecentProjects = s.value(KEY_MAX_RECENT_PROJECTS, m_maxRecentProjects).toUInt();
	// A stored 0, or a text that toUInt() turns into 0, would make the loop below empty the list.
	if (m_maxRecentProjects == 0)
		m_maxRecentProjects = 10;
	// The newest entry is at the front, so cutting from the back drops the oldest: 12 stored files
	// with a limit of 10 lose the last two.
	while (static_cast<unsigned int>(m_recentProjects.size()) > m_maxRecentProjects)
		m_recentProjects.removeLast();
	m_lastProjectFile = s.value(KEY_LAST_PROJECT_FILE, m_lastProjectFile).toString();
	m_textEditorExecutable = s.value(KEY_TEXT_EDITOR, m_textEditorExecutable).toString();
	m_userLogLevelConsole = s.value(KEY_LOG_LEVEL_CONSOLE, m_userLogLevelConsole).toInt();
	m_userLogLevelLogfile = s.value(KEY_LOG_LEVEL_LOGFILE, m_userLogLevelLogfile).toInt();
}


void Settings::readMainWindowSettings(QByteArray & geometry, QByteArray & state) {
	QSettings s(m_organization, m_applicationName);
	geometry = s.value(KEY_GEOMETRY).toByteArray();
	state = s.value(KEY_STATE).toByteArray();
}


// Both arrays are stored even when empty, so a call without window data replaces the geometry and
// state saved before.
void Settings::write(QByteArray geometry, QByteArray state) {
	QSettings s(m_organization, m_applicationName);
	s.setValue(KEY_LANGID, m_langId);
	s.setValue(KEY_DONT_USE_NATIVE_DIALOGS, m_dontUseNativeDialogs);
	s.setValue(KEY_RECENT_PROJECTS, m_recentProjects);
	s.setValue(KEY_MAX_RECENT_PROJECTS, m_maxRecentProjects);
	s.setValue(KEY_LAST_PROJECT_FILE, m_lastProjectFile);
	s.setValue(KEY_TEXT_EDITOR, m_textEditorExecutable);
	s.setValue(KEY_LOG_LEVEL_CONSOLE, m_userLogLevelConsole);
	s.setValue(KEY_LOG_LEVEL_LOGFILE, m_userLogLevelLogfile);
	s.setValue(KEY_GEOMETRY, geometry);
	s.setValue(KEY_STATE, state);
}


void Settings::updateArgParser(KOR::ArgParser & argParser) {
	addCommandLineOptions(argParser);
}


void Settings::addCommandLineOptions(KOR::ArgParser & argParser) {
	argParser.addOption(0, OPT_LANG, "Language of the user interface (\"en\", \"de\") for this run.", "language id", "");
	argParser.addOption(0, OPT_NO_SPLASH, "Starts without the splash screen.", "true|false", "false");
	argParser.addOption(0, OPT_VERBOSITY_LEVEL, "Console verbosity level (0 quiet ... 4 all).", "0..4", "");
	argParser.addOption(0, OPT_LOG_LEVEL, "Log file verbosity level (0 no log file ... 4 all).", "0..4", "");
	// A syntax text that the program has set before this call is kept.
	if (argParser.m_syntaxArguments.empty())
		argParser.m_syntaxArguments = "[flags] [options] [<project file>]";
}


void Settings::applyCommandLineArgs(const KOR::ArgParser & argParser) {
	// Entry 0 is skipped, so a project file is taken only from two entries on; otherwise
	// m_initialProjectFile keeps its value.
	if (argParser.m_args.size() > 1)
		m_initialProjectFile = QString::fromStdString(argParser.m_args[1]);
	m_noSplashScreen = argParser.flagEnabled(OPT_NO_SPLASH);
	bool ok = false;
	// toInt() returns 0 for a text that is no number, so the result reaches the member only when
	// ok is true: "3" sets level 3, "abc" changes nothing.
	int level = QString::fromStdString(argParser.option(OPT_VERBOSITY_LEVEL)).toInt(&ok);
	if (ok)
		m_userLogLevelConsole = level;
	level = QString::fromStdString(argParser.option(OPT_LOG_LEVEL)).toInt(&ok);
	if (ok)
		m_userLogLevelLogfile = level;
}


bool Settings::openFileInTextEditor(QWidget * parent, const QString & filepath) const {
	const char * const FUNC_ID = "[Settings::openFileInTextEditor]";
	bool started;
	// True tells only that the launch succeeded; neither call waits for the editor or reports what
	// it does with the file.
	if (m_textEditorExecutable.isEmpty())
		started = QDesktopServices::openUrl(QUrl::fromLocalFile(filepath));
	else
		started = QProcess::startDetached(m_textEditorExecutable, QStringList() << filepath);
	if (!started) {
		const QString editor = m_textEditorExecutable.isEmpty() ? QObject::tr("the default text editor") : m_textEditorExecutable;
		KOR::message(KOR::FormatText("Cannot start text editor '%1' on '%2'.").arg(editor.toStdString())
						 .arg(filepath.toStdString()), KOR::MSG_ERROR, FUNC_ID, -1);
		if (parent != nullptr)
			QMessageBox::critical(parent, QObject::tr("Text editor"),
				QObject::tr("Cannot start %1 on '%2'. Please choose a text editor in the preferences.").arg(editor, filepath));
	}
	return started;
}


QMessageBox::StandardButton Settings::rememberedChoice(const QString & id) const {
	QSettings s(m_organization, m_applicationName);
	// The group keeps message ids apart from the general keys, so an id such as "LangID" could not
	// overwrite the language.
	s.beginGroup(GROUP_DO_NOT_SHOW_AGAIN);
	// NoButton has the value 0, which toInt() also gives for an unreadable entry, so such an entry
	// counts as no choice.
	return static_cast<QMessageBox::StandardButton>(s.value(id, static_cast<int>(QMessageBox::NoButton)).toInt());
}


void Settings::rememberChoice(const QString & id, QMessageBox::StandardButton button) {
	QSettings s(m_organization, m_applicationName);
	s.beginGroup(GROUP_DO_NOT_SHOW_AGAIN);
	s.setValue(id, static_cast<int>(button));
}


void Settings::clearDoNotShowAgain() {
	QSettings s(m_organization, m_applicationName);
	// Removing the group name deletes the keys below it and leaves the other settings alone.
	s.remove(GROUP_DO_NOT_SHOW_AGAIN);
}


void Settings::showDoNotShowAgainMessage(QWidget * parent, const QString & id, const QString & title, const QString & msg) {
	if (rememberedChoice(id) != QMessageBox::NoButton)
		return;
	QMessageBox box(QMessageBox::Information, title, msg, QMessageBox::Ok, parent);
	// The check box is a child of the box on the stack and is deleted with it, so its state has to
	// be read before the method returns.
	QCheckBox * check = new QCheckBox(QObject::tr("Do not show this message again."), &box);
	box.setCheckBox(check);
	box.exec();
	if (check->isChecked())
		rememberChoice(id, QMessageBox::Ok);
}


QMessageBox::StandardButton Settings::showDoNotShowAgainQuestion(QWidget * parent, const QString & id, const QString & title,
																  const QString & msg, QMessageBox::StandardButtons buttons)
{
	QMessageBox::StandardButton remembered = rememberedChoice(id);
	// A remembered button counts only if this question offers it: after a stored Yes, a call with
	// Ok and Cancel asks again.
	if (remembered != QMessageBox::NoButton && buttons.testFlag(remembered))
		return remembered;
	QMessageBox box(QMessageBox::Question, title, msg, buttons, parent);
	QCheckBox * check = new QCheckBox(QObject::tr("Do not ask again."), &box);
	box.setCheckBox(check);
	box.exec();
	QMessageBox::StandardButton chosen = box.standardButton(box.clickedButton());
	// NoButton is not stored, even with the box ticked, because it would read back as no choice.
	if (check->isChecked() && chosen != QMessageBox::NoButton)
		rememberChoice(id, chosen);
	return chosen;
}


void Settings::addRecentProject(const QString & projectFile) {
	// Removing the file first moves a known project to the front without a duplicate: A, B, C
	// becomes C, A, B when C is added, and no other entry is pushed out.
	m_recentProjects.removeAll(projectFile);
	m_recentProjects.prepend(projectFile);
	while (static_cast<unsigned int>(m_recentProjects.size()) > m_maxRecentProjects)
		m_recentProjects.removeLast();
}

} // namespace Wendle
