/*	main() of every GUI test program (vallorn_add_gui_test).

	- The platform is "offscreen" unless QT_QPA_PLATFORM names one (xcb under Xvfb for
	  screenshots); it is chosen here, not by the test environment, so that the same holds
	  when CTest lists the tests.
	- Each test process gets its own XDG config, data, cache and runtime homes in a temporary
	  directory, set before anything opens QSettings, and removed at the end: tests never touch
	  the user's settings, and parallel test processes never share a store.
	- The application object is a QApplication, or with VALLORN_GUI_ONLY a QGuiApplication
	  (tests of models that need no widgets); Wendle::setupPlatform() runs as in the programs;
	  the default QLocale is English/US and native dialogs are off.
	- A modal dialog that stays open for STRAY_MODAL_LIMIT_MS without a test helper answering
	  it fails the running test and is closed, so a forgotten box cannot hang the run.
*/
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>
#include <sys/stat.h>

#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QElapsedTimer>

#ifdef VALLORN_GUI_ONLY
#include <QGuiApplication>
#else
#include <QApplication>
#include <QDialog>
#include <QWidget>
#endif

#include <gtest/gtest.h>

#include <Wendle_Platform.h>

namespace {

/*! Makes a fresh directory below the system's temporary directory; its path. */
std::string makeTempHome() {
	std::string pattern = (std::filesystem::temp_directory_path() / "vallorn-guitest-XXXXXX").string();
	if (::mkdtemp(pattern.data()) == nullptr) {
		std::perror("mkdtemp");
		std::exit(2);
	}
	return pattern;
}

/*! Points one XDG variable at a sub-directory of the home. */
void setXdg(const char * var, const std::string & home, const char * sub) {
	const std::string dir = home + "/" + sub;
	std::filesystem::create_directories(dir);
	::chmod(dir.c_str(), 0700);
	::setenv(var, dir.c_str(), 1);
}

#ifndef VALLORN_GUI_ONLY
/*! How long a modal dialog may wait unanswered before the test fails. */
const int STRAY_MODAL_LIMIT_MS = 60000;
#endif

} // namespace


int main(int argc, char ** argv) {
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");

	const std::string home = makeTempHome();
	setXdg("XDG_CONFIG_HOME", home, "config");
	setXdg("XDG_DATA_HOME", home, "data");
	setXdg("XDG_CACHE_HOME", home, "cache");
	setXdg("XDG_RUNTIME_DIR", home, "runtime");

	::testing::InitGoogleTest(&argc, argv);

	QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
#ifdef VALLORN_GUI_ONLY
	QGuiApplication app(argc, argv);
#else
	QApplication app(argc, argv);
#endif
	Wendle::setupPlatform();
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

#ifndef VALLORN_GUI_ONLY
	QPointer<QWidget> strayModal;
	QElapsedTimer strayClock;
	QTimer strayWatch;
	strayWatch.setInterval(500);
	QObject::connect(&strayWatch, &QTimer::timeout, [&]() {
		QWidget * modal = QApplication::activeModalWidget();
		if (modal == nullptr) {
			strayModal = nullptr;
			return;
		}
		if (modal != strayModal) {
			strayModal = modal;
			strayClock.start();
			return;
		}
		if (strayClock.elapsed() > STRAY_MODAL_LIMIT_MS) {
			ADD_FAILURE() << "a modal window (\"" << modal->windowTitle().toStdString()
						  << "\") waited unanswered and was closed";
			if (QDialog * dlg = qobject_cast<QDialog *>(modal))
				dlg->reject();
			else
				modal->close();
		}
	});
	strayWatch.start();
#endif

	const int rc = RUN_ALL_TESTS();

	std::error_code ec;
	std::filesystem::remove_all(home, ec);
	return rc;
}
