/*	Vallorn6, the graphical program: start-up from the command line to the event loop. */
#include <iostream>
#include <memory>

#include <QDir>
#include <QSplashScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <KOR_ArgParser.h>
#include <KOR_MessageHandler.h>

#include <Wendle_AutoUpdater.h>
#include <Wendle_Directories.h>
#include <Wendle_LanguageHandler.h>
#include <Wendle_Platform.h>
#include <Wendle_QtCompat.h>
#include <KOR_ProcessSetup.h>

#include "VlrDebugApplication.h"
#include "VlrMainWindow.h"
#include "VlrMessageHandler.h"
#include "VlrSettings.h"
#include "VlrStartup.h"

int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	const char * const FUNC_ID = "[main]";

	Wendle::Directories::appname = "Vallorn6";
	// the program's source folder: the build tree's folder "Vallorn6" (without sources) must
	// not be taken for the source tree that holds the databases and examples
	Wendle::Directories::devdir = "Vallorn6/src";

	// the help page needs no display: without one, the application object would abort
	for (int i = 1; i < argc; ++i)
		if (std::string(argv[i]) == "--help" && qEnvironmentVariableIsEmpty("DISPLAY")
			&& qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
			qputenv("QT_QPA_PLATFORM", "offscreen");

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
	settings.updateArgParser(argParser);
	argParser.m_appname = "Vallorn 6.1";
	argParser.parse(argc, argv);
	if (argParser.flagEnabled("help")) {
		argParser.printHelp(std::cout);
		return 0;
	}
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
