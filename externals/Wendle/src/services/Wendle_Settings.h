/*	The general settings of a graphical program, the base of each program's own settings.

	Values live in the platform settings store (QSettings of organisation and application
	name). Derived classes call the base first in every virtual operation:

		VlrSettings settings("KOR", "Vallorn 6.1");
		settings.setDefaults();
		settings.read();
		...
		KOR::ArgParser args;
		settings.updateArgParser(args);
		args.parse(argc, argv);
		settings.applyCommandLineArgs(args);
*/
#ifndef Wendle_SettingsH
#define Wendle_SettingsH

#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace KOR {
	class ArgParser;
}

class QWidget;

namespace Wendle {

/*! General program settings: installation directory, language, recent projects, text editor,
	file dialogs, verbosity and the "do not show again" choices.
*/
class Settings {
public:
	/*! Keys of the store. */
	static const char * const KEY_LANGID;

	/*! Organisation and application name of the store; defaults (setDefaults()). */
	Settings(const QString & organization, const QString & applicationName);
	virtual ~Settings();

	/*! The defaults of every value. */
	virtual void setDefaults();
	/*! Reads the stored values; a missing value keeps the current one. */
	virtual void read();
	/*! Reads the stored window geometry and state (empty when none is stored). */
	virtual void readMainWindowSettings(QByteArray & geometry, QByteArray & state);
	/*! Writes every value, with the window geometry and state. */
	virtual void write(QByteArray geometry, QByteArray state);

	/*! Adds the options of every program: "lang" (language id), "no-splash" (flag),
		"verbosity-level" (console) and "log-level" (log file). The project file is the first
		positional argument.
	*/
	virtual void updateArgParser(KOR::ArgParser & argParser);
	/*! Registers the options every graphical program takes (language, splash screen, verbosity
		levels), as updateArgParser() does, without a settings object: for the command line read
		before the application object exists.
	*/
	static void addCommandLineOptions(KOR::ArgParser & argParser);
	/*! Takes the parsed values: project file (m_initialProjectFile), "no-splash" and the two
		verbosity levels (numbers; other texts keep the current levels). The "lang" option is the
		caller's to read: it holds for one run and is not stored.
	*/
	virtual void applyCommandLineArgs(const KOR::ArgParser & argParser);

	/*! Starts the text editor (m_textEditorExecutable) on the file, the file name as one
		argument (no shell). Without a configured editor the platform's opener is asked. On
		failure an error message is sent and, with a parent, shown.
		\return true when the editor was started.
	*/
	bool openFileInTextEditor(QWidget * parent, const QString & filepath) const;

	/*! Shows an information box with a "Do not show this message again." check box; once the
		user has ticked it, later calls with the same id show nothing.
	*/
	void showDoNotShowAgainMessage(QWidget * parent, const QString & id, const QString & title, const QString & msg);
	/*! Asks a question with the given buttons and the check box; once ticked, later calls with
		the same id return the button chosen then without asking.
		\return The chosen (or remembered) button; QMessageBox::NoButton when the box was closed.
	*/
	QMessageBox::StandardButton showDoNotShowAgainQuestion(QWidget * parent, const QString & id, const QString & title,
														   const QString & msg, QMessageBox::StandardButtons buttons);
	/*! Forgets every "do not show again" choice. */
	void clearDoNotShowAgain();

	/*! Adds a project file at the front of the recent projects (once), keeps at most
		m_maxRecentProjects.
	*/
	void addRecentProject(const QString & projectFile);

	/*! Organisation of the store ("KOR"). */
	QString			m_organization;
	/*! Application name of the store ("Vallorn 6.1"). */
	QString			m_applicationName;
	/*! The program's installation directory; set by the program at start (not stored). */
	QString			m_installDir;
	/*! Language id ("en", "de"); stored. */
	QString			m_langId;
	/*! True: file dialogs of the toolkit instead of the platform's. */
	bool			m_dontUseNativeDialogs = true;
	/*! Project file named on the command line (not stored). */
	QString			m_initialProjectFile;
	/*! Recently opened project files, newest first. */
	QStringList		m_recentProjects;
	/*! Length of m_recentProjects at most. */
	unsigned int	m_maxRecentProjects = 10;
	/*! The project open when the program ended last. */
	QString			m_lastProjectFile;
	/*! Path of the text editor program; empty: the platform's opener. */
	QString			m_textEditorExecutable;
	/*! Console verbosity level of the program's message handler. */
	int				m_userLogLevelConsole = 1;
	/*! Log-file verbosity level of the program's message handler. */
	int				m_userLogLevelLogfile = 2;
	/*! Set by the option "no-splash" (not stored). */
	bool			m_noSplashScreen = false;

protected:
	/*! The remembered button of an id, QMessageBox::NoButton when none. */
	QMessageBox::StandardButton rememberedChoice(const QString & id) const;
	/*! Remembers the button of an id (stored at once). */
	void rememberChoice(const QString & id, QMessageBox::StandardButton button);
};

} // namespace Wendle

#endif // Wendle_SettingsH
