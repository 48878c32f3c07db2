/*	Drives an installed Vallorn6 as a user does, for the journey test of an installed tree.

	The library is loaded into the installed program with LD_PRELOAD (nothing of it is linked
	into the program or installed). It registers a start-up routine of the application object
	and then works through the program's widgets by their object names, as the user would
	through the window: once the main window is shown with the project named on the command
	line, it shows the simulation view, chooses the console solver and clicks "Start". A
	message box that appears meanwhile (a missing solver, for example) is written down and
	closed. What happened goes into the file named by VALLORN_DRIVER_RECORD:

		cmdline=<the command line the simulation page shows>
		started            (the start returned without a message)
		message=<text>     (a message box appeared)

		finished=<exit code>  (the page reported the end of the run)

	and the program then ends with exit code 0. The program follows the runs it started and
	stops them when it is closed, so the driver closes it only after the page has reported
	the run's end (or after a generous limit).
*/
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {

/*! The interval at which the driver looks at the program's windows (ms). */
const int POLL_INTERVAL_MS = 100;
/*! The longest the driver waits for the end of the run (ms); the test has its own limit. */
const int RUN_END_LIMIT_MS = 300000;

/*! Appends a line to the record file. */
void record(const QString & line) {
	QFile f(qEnvironmentVariable("VALLORN_DRIVER_RECORD"));
	if (f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
		f.write((line + "\n").toUtf8());
}

/*! The visible main window of the program, once it is there. */
QWidget * mainWindow() {
	for (QWidget * w : QApplication::topLevelWidgets()) {
		if (w->inherits("VlrMainWindow") && w->isVisible())
			return w;
	}
	return nullptr;
}

/*! True once a message box appeared during the start. */
bool s_messageSeen = false;

/*! Writes down and closes a message box shown while the start runs. */
void closeMessageBoxes() {
	QMessageBox * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
	if (box == nullptr)
		return;
	s_messageSeen = true;
	record("message=" + box->text().replace('\n', ' '));
	box->done(QMessageBox::Ok);
}

/*! The start, once: simulation view, console solver, Start. */
void drive() {
	static bool done = false;
	QWidget * window = mainWindow();
	if (done || window == nullptr)
		return;
	done = true;
	QAction * view = window->findChild<QAction *>("actionViewShowSimulationView");
	QAbstractButton * console = window->findChild<QAbstractButton *>("radioButtonConsoleSolver");
	QAbstractButton * start = window->findChild<QAbstractButton *>("pushButtonStart");
	QLineEdit * commandLine = window->findChild<QLineEdit *>("lineEditCmdLine");
	if (view == nullptr || console == nullptr || start == nullptr || commandLine == nullptr) {
		record("message=the simulation page's controls were not found");
		QCoreApplication::exit(0);
		return;
	}
	view->trigger();
	console->click();
	record("cmdline=" + commandLine->text());
	QTimer boxes;
	QObject::connect(&boxes, &QTimer::timeout, &closeMessageBoxes);
	boxes.start(POLL_INTERVAL_MS);
	QEventLoop runEnd;
	int exitCode = -1;
	bool ended = false;
	start->click();	// a message box runs its own event loop inside
	boxes.stop();
	if (!s_messageSeen) {
		record("started");
		{
			// what the page says at the end of the run: its state line names the exit code
			QTimer limit;
			limit.setSingleShot(true);
			QObject::connect(&limit, &QTimer::timeout, &runEnd, &QEventLoop::quit);
			limit.start(RUN_END_LIMIT_MS);
			QTimer poll;
			QObject::connect(&poll, &QTimer::timeout, [&]() {
				QObject * status = window->findChild<QObject *>("labelRunStatus");
				const QString text = status != nullptr ? status->property("text").toString() : QString();
				if (text.contains("exit code")) {
					ended = true;
					const int at = text.indexOf("exit code ");
					exitCode = text.mid(at + 10).section(')', 0, 0).toInt();
					runEnd.quit();
				}
			});
			poll.start(POLL_INTERVAL_MS);
			runEnd.exec();
		}
		record(ended ? QString("finished=%1").arg(exitCode) : QString("finished=unknown"));
	}
	QCoreApplication::exit(0);
}

/*! Runs from the application object's constructor: the polling starts with its event loop. */
void installDriver() {
	// the programs started from here (the solver) run without the driver
	qunsetenv("LD_PRELOAD");
	QMetaObject::invokeMethod(QCoreApplication::instance(), []() {
		QTimer * timer = new QTimer(QCoreApplication::instance());
		QObject::connect(timer, &QTimer::timeout, &drive);
		timer->start(POLL_INTERVAL_MS);
	}, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installDriver)
