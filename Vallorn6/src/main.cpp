/*	Vallorn6, the graphical program: start-up from the command line to the event loop. */
#include <iostream>
#include <memory>

#include <QDir>
#include <QSplashScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <KOR_ArgParser.h>
#include <KOR_ProgramDescription.h>
#include <KOR_MessageHandler.h>

#include <Wendle_AutoUpdater.h>
#include <Wendle_Directories.h>
#include <Wendle_LanguageHandler.h>
#include <Wendle_Platform.h>
#include <Wendle_QtCompat.h>
#include <KOR_ProcessSetup.h>

#include <Wendle_Settings.h>

#include "VlrConstants.h"
#include "VlrDebugApplication.h"
#include "VlrMainWindow.h"
#include "VlrMessageHandler.h"
#include "VlrSettings.h"
#include "VlrStartup.h"

namespace {

// The exit codes as the help page and the man page list them.
const char * const EXIT_STATUS_TEXT =
	"0  the program was closed, or an informational option was answered\n"
	"1  the main window could not be created, or there is no display to show it on\n"
	"2  the command line was refused (an unknown option, a value without '=', a second project file)\n";

/*! The program's options, texts and exit codes on the parser. */
void addProgramOptions(KOR::ArgParser & argParser) {
	Wendle::Settings::addCommandLineOptions(argParser);
	KOR::ProgramDescription d;
	d.name = "Vallorn6";
	d.version = VERSION;
	d.exitStatus = EXIT_STATUS_TEXT;
	d.shortDescription = "The main program of Vallorn: projects, constructions, climate, runs and reports.";
	d.longDescription =
		"Builds and edits Vallorn projects (constructions of layers or material rectangles, materials, climate "
		"and boundary conditions, outputs), checks them, runs them with the console or graphical solver and "
		"turns their results into assessment reports. A project file given on the command line is opened.";
	d.manSections = {
		{ "FILES", ".IP \"~/.config/KOR/Vallorn 6.1.conf\" 4\nThe program's settings.\n"
				   ".IP \"~/.local/share/Vallorn6/\" 4\nThe user's material and climate databases and the "
				   "program's log file.\n"
				   ".IP \"<prefix>/share/Vallorn6/\" 4\nThe built-in material and climate databases, the "
				   "examples and the help pages.\n" },
		{ "ENVIRONMENT", ".IP \"DISPLAY, QT_QPA_PLATFORM\" 4\nThe display of the window; help, man page and "
						 "version need none.\n"
						 ".IP \"XDG_CONFIG_HOME, XDG_DATA_HOME\" 4\nWhere the settings and the user's data go.\n" },
		{ "SEE ALSO", "\\fBVallornSolver\\fR(1), \\fBVallornSolverUI\\fR(1), \\fBClimora\\fR(1)\n" } };
	KOR::describeProgram(argParser, d);
	// one project opens at the start: a second one would be ignored without a word
	argParser.m_maxArguments = 1;
	argParser.m_extraArgumentText = "Argument '%1' is one too many: the project '%2' opens; open further projects from the window.";
}

} // namespace


int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	const char * const FUNC_ID = "[main]";

	Wendle::Directories::appname = "Vallorn6";
	// the program's source folder: the build tree's folder "Vallorn6" (without sources) must
	// not be taken for the source tree that holds the databases and examples
	Wendle::Directories::devdir = "Vallorn6/src";

	// help, version and a refused command line need no display: answered before the
	// application object exists (without a display, it would abort)
	{
		KOR::ArgParser early;
		addProgramOptions(early);
		const std::vector<char *> own = Wendle::withoutToolkitOptions(argc, argv);
		early.parse(static_cast<int>(own.size()), own.data());
		const int answered = early.answerInformationalOptions(std::cout, std::cerr);
		if (answered >= 0)
			return answered;
		if (!Wendle::displayAvailable()) {
			std::cerr << Wendle::noDisplayMessage("Vallorn6") << std::endl;
			return 1;
		}
	}

	VlrDebugApplication app(argc, argv);
	Wendle::setupPlatform();
	qInstallMessageHandler(vlrQtMessageOutput);
	app.setWindowIcon(QIcon(":/gfx/vallorn_icon_black_48x48.png"));
	app.setApplicationName("Vallorn 6.1");
	Wendle::setLightColorScheme(app);
	Q_INIT_RESOURCE(Vallorn6);
	Q_INIT_RESOURCE(quantities);

	VlrSettings settings("KOR", "Vallorn 6.1");
	settings.setDefaults();
	// the installation directory first: read() looks for the external tools there. It is the
	// folder of the program file itself: argv[0] is only the name when the program was started
	// through PATH, and a link's folder holds none of the other programs.
	settings.m_directories[VlrSettings::DT_InstallDir] = QCoreApplication::applicationDirPath();
	settings.m_installDir = settings.m_directories[VlrSettings::DT_InstallDir];
	settings.read();

	if (settings.m_style != "System") {
		if (QStyle * style = QStyleFactory::create(settings.m_style))
			QApplication::setStyle(style);
	}
	if (settings.m_fontPointSize != 0) {
		QFont f = QApplication::font();
		f.setPointSize(int(settings.m_fontPointSize));
		QApplication::setFont(f);
	}

	KOR::ArgParser argParser;
	addProgramOptions(argParser);
	argParser.parse(argc, argv);
	settings.applyCommandLineArgs(argParser);

	Wendle::AutoUpdater updater;
	if (Wendle::AutoUpdater::installUpdateWhenAvailable(Wendle::Directories::updateFilePath(), QString()))
		return 0;

	QDir().mkpath(Wendle::Directories::userDataDir());

	VlrMessageHandler messageHandler;
	KOR::MessageHandlerStore::instance().setMessageHandler(&messageHandler);
	std::string errmsg;
	messageHandler.openLogFile(Wendle::Directories::globalLogFile().toStdString(), false, errmsg);
	messageHandler.setConsoleVerbosityLevel(settings.m_userLogLevelConsole);
	messageHandler.setLogfileVerbosityLevel(settings.m_userLogLevelLogfile);

	Wendle::LanguageHandler::instance().setup(settings.m_organization, settings.m_applicationName, "Vallorn6");
	if (argParser.hasOption("lang") && !argParser.option("lang").empty()) {
		KOR::message(QString("Installing translator for language: '%1'.\n")
						 .arg(QString::fromStdString(argParser.option("lang"))).toStdString(),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
		Wendle::LanguageHandler::instance().installTranslator(QString::fromStdString(argParser.option("lang")));
	}
	else {
		const QString langId = Wendle::LanguageHandler::langId();
		Wendle::LanguageHandler::instance().installTranslator(langId);
		settings.m_langId = langId;
	}

	QSplashScreen * splash = nullptr;
	if (!settings.m_noSplashScreen) {
		QPixmap pixmap;
		if (pixmap.load(":/gfx/splashscreen/Vallorn_SplashScreen.png", "PNG")) {
			splash = new QSplashScreen(pixmap, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
			splash->show();
			QTimer::singleShot(5000, splash, &QSplashScreen::close);
		}
	}

	// an exception from the window's construction ends the program with a message, not silently
	std::unique_ptr<VlrMainWindow> mainWindow;
	if (!vlrConstructGuarded([&mainWindow]() { mainWindow.reset(new VlrMainWindow); })) {
		delete splash;
		KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
		return 1;
	}
	QTimer::singleShot(10, mainWindow.get(), &VlrMainWindow::showMaximized);

	// for automated start tests: close the window after the given time
	const int quitAfterMs = qEnvironmentVariableIntValue("VALLORN6_CLOSE_AFTER_MS");
	if (quitAfterMs > 0)
		QTimer::singleShot(quitAfterMs, mainWindow.get(), &VlrMainWindow::close);

	const int res = app.exec();

	mainWindow.reset();
	delete splash;
	KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
	return res;
}
