/*
 * Drives the program's real main window through user steps and hands back what a test can check:
 * how a solver run ended, its result series and the text of a report. Each test runs between
 * SetUp() and TearDown(), which build and dismantle settings, message handler and window around a
 * settings store of their own. The usual path is copyExample(), openProjectFromFileMenu(),
 * showSimulationStartPage(), a solver start, then readResult() on the files below the copied
 * project. Modal windows block the call that opens them, so their answers come from callbacks that
 * run inside the nested event loop. Helpers that return a value record failures with EXPECT and
 * return an empty or null result, which the caller has to check.
 */
#include "VlrJourneySupport.h"

#include <cerrno>
#include <filesystem>
#include <iostream>

#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <MORVA_Morva.h>
#include <Wendle_Directories.h>
#include <Wendle_Report.h>
#include <Wendle_ReportFrame.h>
#include <Wendle_ReportPreview.h>

#include <VallornExampleCopy.h>
#include <VallornGuiTestSupport.h>

#include "VlrMainWindow.h"
#include "VlrMessageHandler.h"
#include "VlrReportFrameItemKeptTogether.h"
#include "VlrReportFrameItemSideBySide.h"
#include "VlrSettings.h"
#include "VlrSimulationRunRequestDialog.h"
#include "VlrSimulationStartWidget.h"
#include <Wendle_ProcessRun.h>
#include "VlrWorkerQueue.h"

/*! The program's resources, as its main() loads them (outside any namespace). */
static void initProgramResources() {
	// The macro declares the resource's init function at the point of use, so inside a namespace
	// it would name a function that does not exist and linking would fail.
	Q_INIT_RESOURCE(Vallorn6);
	Q_INIT_RESOURCE(quantities);
}

namespace VlrJourney {

namespace {

// SetUp() and TearDown() clear the whole store under these names, so they must differ from the
// names the program itself uses, or a user's settings would be lost.
const char * const ORG = "KOR";
const char * const APP = "Vallorn 6.1 journey test";

/*! The laid-out document of a text or table item (null for a picture). */
struct ItemDocument : Wendle::ReportFrameItemDocumentBase {
	// Naming the member through the derived struct gives access to a protected member, while the
	// member pointer still applies to the base, so no item has to be an ItemDocument. The item
	// keeps ownership; the pointer is valid only as long as the item lives.
	static const QTextDocument * of(const Wendle::ReportFrameItemBase * item) {
		const auto * d = dynamic_cast<const Wendle::ReportFrameItemDocumentBase *>(item);
		return d == nullptr ? nullptr : (d->*(&ItemDocument::m_document)).get();
	}
};

/*! The text of an item, inside the items that keep two together or side by side. */
QString itemText(const Wendle::ReportFrameItemBase * item) {
	// The two combining items are taken apart recursively, so they may be nested in each other. A
	// part without text still leaves its line break: a picture kept with the caption "Wall" gives
	// "\nWall".
	if (const auto * k = dynamic_cast<const VlrReportFrameItemKeptTogether *>(item))
		return itemText(k->first()) + "\n" + itemText(k->second());
	if (const auto * s = dynamic_cast<const VlrReportFrameItemSideBySide *>(item))
		return itemText(s->left()) + "\n" + itemText(s->right());
	if (const QTextDocument * d = ItemDocument::of(item))
		return d->toPlainText();
	return QString();
}

} // namespace


// An empty row gives 0 instead of being skipped, so that entry i still belongs to times[i].
std::vector<double> ResultSeries::firstColumn() const {
	std::vector<double> v;
	for (const std::vector<double> & row : values)
		v.push_back(row.empty() ? 0 : row.front());
	return v;
}


// The order matters: the settings are complete before the handler and the window are made. A
// failed ASSERT leaves SetUp() at once; the test body is then skipped, but TearDown() still runs
// and must cope with members that are null.
void JourneyFixture::SetUp() {
	ASSERT_TRUE(m_tmp.isValid());
	// what the detached solver leaves behind becomes this process' child (see the header)
	ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0), 0);

	// Taken before a solver start can extend PATH; startSolverFromStartPage() builds on this value
	// and TearDown() puts it back.
	m_oldPath = qgetenv("PATH");
	// as the program's main() does
	Wendle::Directories::appname = "Vallorn6";
	Wendle::Directories::devdir = "Vallorn6/src";
	initProgramResources();
	// Removes what an earlier test that was broken off may have left in the store, before the
	// settings object reads it.
	QSettings(ORG, APP).clear();
	m_settings.reset(new VlrSettings(ORG, APP));
	m_settings->setDefaults();
	m_settings->m_directories[VlrSettings::DT_InstallDir] = QString(VALLORN6_PROGRAM_DIR);
	m_settings->m_installDir = m_settings->m_directories[VlrSettings::DT_InstallDir];
	m_settings->read();
	// Set after read(), so that a stored value cannot replace these two.
	m_settings->m_noSplashScreen = true;
	// openProjectFromFileMenu() types into a child widget of the file dialog; a native dialog has
	// no such widgets.
	m_settings->m_dontUseNativeDialogs = true;
	QDir().mkpath(Wendle::Directories::userDataDir());
	m_handler.reset(new VlrMessageHandler);
	// The store gets a plain pointer while the fixture keeps ownership, so the handler must stay
	// alive until TearDown() has set the default handler again.
	KOR::MessageHandlerStore::instance().setMessageHandler(m_handler.get());

	m_window.reset(new VlrMainWindow);
	m_window->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
	// the program starts maximised: a screen's size (the first show sets the first-start size)
	m_window->resize(1600, 1000);
	// qWait() keeps the event loop running, so that the workers can deliver to the window while
	// the test waits, for at most 30 s.
	QElapsedTimer t;
	t.start();
	while (VlrWorkerQueue::instance().hasQueuedWorkers() && t.elapsed() < 30000)
		QTest::qWait(20);
	ASSERT_FALSE(VlrWorkerQueue::instance().hasQueuedWorkers()) << "the window's start-up work did not end";
}


// Takes things down in the reverse order of SetUp(): the window goes while handler and settings
// still exist, and the store lets go of the handler before it is destroyed. The settings object
// goes before the store is cleared, so nothing it wrote stays behind.
void JourneyFixture::TearDown() {
	m_window.reset();
	KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
	m_handler.reset();
	m_settings.reset();
	QSettings(ORG, APP).clear();
	qputenv("PATH", m_oldPath);
}


// Keeps the layout of data/examples, so that relative references still resolve in the copy. A
// folder counts as shared when it holds no project file of its own name: a folder Wall1D with
// Wall1D.v6p is an example and is left out unless asked for. Shared folders already copied by an
// earlier call are kept as they are.
QString JourneyFixture::copyExample(const QString & name) {
	namespace fs = std::filesystem;
	const fs::path examples = fs::path(VALLORN_SOURCE_DIR) / "data" / "examples";
	const fs::path root = fs::path(m_tmp.path().toStdString());
	VallornTest::copyExampleTree(examples / name.toStdString(), root / name.toStdString());
	// the folders the examples share (referenced as ../<folder>)
	for (const fs::directory_entry & e : fs::directory_iterator(examples))
		if (e.is_directory() && !fs::exists(e.path() / (e.path().filename().string() + ".v6p")) &&
			!fs::exists(root / e.path().filename()))
			VallornTest::copyExampleTree(e.path(), root / e.path().filename());
	return QString::fromStdString((root / name.toStdString() / (name.toStdString() + ".v6p")).string());
}


// The ASSERTs end only this function, not the test, so callers check HasFatalFailure() before they
// go on.
void JourneyFixture::openProjectFromFileMenu(const QString & projectFile) {
	QAction * open = m_window->action("actionFileOpen");
	ASSERT_NE(open, nullptr);
	ASSERT_TRUE(open->isEnabled());
	// the file dialog, then the boxes the loading may ask, each answered as a user answers it
	bool fileChosen = false;
	QStringList unexpected;
	// a copy of a shipped example (<name>/<name>.v6p as in data/examples) asks nothing: its
	// outputs are in the current form
	const QFileInfo chosen(projectFile);
	// For /tmp/x/Wall1D/Wall1D.v6p both the base name and the folder are "Wall1D", and the same
	// file exists in the source tree. A project saved under another name or in another folder
	// fails this check and may ask for the upgrade.
	const QString shippedName = chosen.completeBaseName();
	const bool shippedExample = chosen.dir().dirName() == shippedName &&
		QFileInfo(QString(VALLORN_SOURCE_DIR) + "/data/examples/" + shippedName + "/" + chosen.fileName()).isFile();
	// The pointer becomes null when its window is deleted, so a later window created at the same
	// address is still taken as a new one.
	QPointer<QWidget> current;
	QTimer watch;
	watch.setInterval(20);
	// The lambda refers to local variables; that holds because the timer is stopped and destroyed
	// before they go.
	QObject::connect(&watch, &QTimer::timeout, [&]() {
		// Without an active modal window, a visible modal dialog among the top-level windows is
		// taken instead.
		QWidget * w = QApplication::activeModalWidget();
		if (w == nullptr)
			for (QWidget * t : QApplication::topLevelWidgets())
				if (t->isVisible() && t->isModal() && qobject_cast<QDialog *>(t) != nullptr)
					w = t;
		// The timer fires again every 20 ms while a window is open; this keeps a window from being
		// answered twice.
		if (w == nullptr || w == current)
			return;
		current = w;
		if (QFileDialog * dlg = qobject_cast<QFileDialog *>(w)) {
			if (QLineEdit * name = dlg->findChild<QLineEdit *>("fileNameEdit")) {
				name->setText(projectFile);
				fileChosen = true;
			}
			// Accepting is put off until the timer's slot has returned, and is dropped if the
			// dialog is deleted first. The cast is needed because accept() is protected in
			// QFileDialog but public in QDialog.
			QTimer::singleShot(0, dlg, [dlg]() { static_cast<QDialog *>(dlg)->accept(); });
		}
		else if (QMessageBox * box = qobject_cast<QMessageBox *>(w); box != nullptr && box->windowTitle() == "Project Data Upgrade") {
			if (shippedExample) {
				// the journey fails; the project stays as it was shipped
				unexpected << "the shipped example " + shippedName + " asks \"" + box->windowTitle() + "\": " + box->text();
				QTimer::singleShot(0, box, [box]() { box->button(QMessageBox::No)->click(); });
			}
			else {
				// single-element outputs become coordinate outputs: the box's default answer
				QTimer::singleShot(0, box, [box]() { box->button(QMessageBox::Yes)->click(); });
			}
		}
		else {
			// Collected here and reported after the loading; the dialog is rejected so that
			// trigger() can return instead of blocking the test.
			unexpected << w->windowTitle() + (qobject_cast<QMessageBox *>(w) ? ": " + static_cast<QMessageBox *>(w)->text() : QString());
			if (QDialog * d = qobject_cast<QDialog *>(w))
				QTimer::singleShot(0, d, [d]() { d->reject(); });
		}
	});
	watch.start();
	// The dialogs run their event loops inside this call, which is where the timer above answers
	// them.
	open->trigger();
	watch.stop();
	EXPECT_TRUE(fileChosen) << "no file dialog";
	EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join("\n").toStdString();
	QApplication::processEvents();
	// Canonical paths are compared, so a temporary folder reached through a symbolic link does not
	// count as a difference.
	ASSERT_EQ(QFileInfo(m_window->m_projectHandler.projectFile()).canonicalFilePath(),
			  QFileInfo(projectFile).canonicalFilePath());
	QElapsedTimer t;
	t.start();
	while (VlrWorkerQueue::instance().hasQueuedWorkers() && t.elapsed() < 30000)
		QTest::qWait(20);
}


VlrSimulationStartWidget * JourneyFixture::showSimulationStartPage() {
	QAction * show = m_window->action("actionViewShowSimulationView");
	EXPECT_NE(show, nullptr);
	if (show == nullptr)
		return nullptr;
	show->trigger();
	QApplication::processEvents();
	VlrSimulationStartWidget * w = m_window->findChild<VlrSimulationStartWidget *>();
	EXPECT_NE(w, nullptr);
	EXPECT_TRUE(w != nullptr && w->isVisible());
	return w;
}


// When nothing was started, the default SolverEnd goes back: started and ended false, exit code
// -1.
SolverEnd JourneyFixture::runSolverFromStartPage(bool graphical, bool closeOnExit) {
	SolverEnd end;
	const qint64 pid = startSolverFromStartPage(graphical, closeOnExit);
	if (pid <= 0)
		return end;
	return waitForRunEnd(m_window->findChild<VlrSimulationStartWidget *>(), pid, SOLVER_TIMEOUT_MS);
}


qint64 JourneyFixture::startSolverFromStartPage(bool graphical, bool closeOnExit) {
	VlrSimulationStartWidget * page = m_window->findChild<VlrSimulationStartWidget *>();
	EXPECT_NE(page, nullptr);
	if (page == nullptr)
		return 0;
	QRadioButton * console = page->findChild<QRadioButton *>("radioButtonConsoleSolver");
	QRadioButton * gui = page->findChild<QRadioButton *>("radioButtonGraphicalSolver");
	QCheckBox * close = page->findChild<QCheckBox *>("checkBoxCloseOnExit");
	QPushButton * start = page->findChild<QPushButton *>("pushButtonStart");
	EXPECT_TRUE(console && gui && close && start);
	if (!(console && gui && close && start))
		return 0;
	// the box can be changed while the console solver is chosen
	QTest::mouseClick(console, Qt::LeftButton, Qt::NoModifier, QPoint(8, console->height() / 2));
	EXPECT_TRUE(console->isChecked());
	// A click toggles the box, so it is clicked only when its state differs. Clicks go 8 pixels
	// from the left edge, onto the indicator, because the middle of a wide button may lie beyond
	// its label and have no effect.
	if (close->isChecked() != closeOnExit)
		QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, QPoint(8, close->height() / 2));
	EXPECT_EQ(close->isChecked(), closeOnExit);
	// Chosen last, since the box above has to be set while the console solver is selected.
	if (graphical) {
		QTest::mouseClick(gui, Qt::LeftButton, Qt::NoModifier, QPoint(8, gui->height() / 2));
		EXPECT_TRUE(gui->isChecked());
	}
	if (!QFileInfo(page->solverExecutable()).isExecutable()) {
		// a lookup that does not reach the build tree's solver folders: they are put on PATH,
		// which the lookup tries last, so that the journey goes on
		std::cout << "note: the program lookup did not find '" << page->solverExecutable().toStdString()
				  << "'; the build tree's solver folders are put on PATH" << std::endl;
		// Built from the saved PATH and not the current one, so that repeated starts do not pile
		// up the folders. The page must then update its command line before the executable is
		// checked again.
		qputenv("PATH", QByteArray(VALLORN_SOLVER_DIRS) + ":" + m_oldPath);
		page->updateCommandLine();
	}
	EXPECT_TRUE(QFileInfo(page->solverExecutable()).isExecutable()) << page->solverExecutable().toStdString();
	// The spy has to exist before the click, because the signal may be emitted while the click is
	// still being handled.
	QSignalSpy started(page, &VlrSimulationStartWidget::solverStarted);
	// For /tmp/x/Wall1D/Wall1D.v6p this is /tmp/x/Wall1D/Wall1D. Whether it exists must be looked
	// up before the click, as the new run may create it.
	const QString outputDir = QFileInfo(m_window->m_projectHandler.projectFile()).absolutePath() + "/" +
							  QFileInfo(m_window->m_projectHandler.projectFile()).completeBaseName();
	// the windows a start may open, each answered as the user answers it: the project check's
	// question (warnings) with "Start anyway", the run request (a run before: the output
	// folder exists) with a fresh start; a refused start (check errors) fails the journey
	const bool runBefore = QFileInfo(outputDir).isDir();
	bool runRequestSeen = false;
	VallornGuiTest::runModals([start]() { start->click(); }, [&](QWidget * modal) {
		if (modal->objectName() == "VlrMaterialCheckDialog") {
			QPushButton * anyway = modal->findChild<QPushButton *>("pushButtonStartAnyway");
			screenshot(modal, m_stepPrefix + "project_check_before_start");
			// A missing button is the sign that the check found errors; the dialog is then
			// rejected, no solver starts and the function returns 0.
			if (anyway == nullptr) {
				ADD_FAILURE() << "the project check refused the start";
				if (QDialog * d = qobject_cast<QDialog *>(modal))
					d->reject();
				return;
			}
			std::cout << "note: the project check showed warnings before the start; answered \"Start anyway\""
					  << std::endl;
			anyway->click();
		}
		else if (qobject_cast<VlrSimulationRunRequestDialog *>(modal) != nullptr) {
			runRequestSeen = true;
			screenshot(modal, m_stepPrefix + "run_request");
			if (QPushButton * fresh = modal->findChild<QPushButton *>("pushButtonStart"))
				fresh->click();
			else
				ADD_FAILURE() << "the run request dialog has no start button";
		}
		else {
			ADD_FAILURE() << "unexpected window before the start: " << modal->windowTitle().toStdString();
			modal->close();
		}
	});
	EXPECT_EQ(runRequestSeen, runBefore) << "the run request dialog asks exactly when a run was there before";
	// wait() waits for a further signal, so it is called only when none came during the click;
	// otherwise it would use up the full 5 s.
	if (started.isEmpty())
		started.wait(5000);
	EXPECT_EQ(started.count(), 1) << "the simulation view started no solver";
	if (started.isEmpty())
		return 0;
	// The signal's first argument is the process id.
	return started.first().first().toLongLong();
}


// inspect is also called when another dialog appears, then with a null report, so it must accept
// null as reportText() does.
bool JourneyFixture::withReportPreview(const char * actionName,
									   const std::function<void(QDialog *, Wendle::Report *)> & inspect) {
	QAction * a = m_window->action(actionName);
	EXPECT_NE(a, nullptr) << actionName;
	if (a == nullptr)
		return false;
	EXPECT_TRUE(a->isEnabled()) << actionName;
	return VallornGuiTest::handleNextDialog([a]() { a->trigger(); }, [&](QDialog * d) {
		Wendle::ReportPreview * preview = qobject_cast<Wendle::ReportPreview *>(d);
		EXPECT_NE(preview, nullptr) << "expected the report preview, got '" << d->windowTitle().toStdString() << "'";
		inspect(d, preview == nullptr ? nullptr : preview->report());
	}, false, 60000);
}


// For Wall1D.v6p and "Heat flux inside.v6o" the path ends in Wall1D/results/Heat flux inside.v6o.
// After a failed read the series is empty, so callers check times before they use back().
ResultSeries JourneyFixture::readResult(const QString & projectFile, const QString & fileName) const {
	const QFileInfo f(projectFile);
	const QString path = f.absolutePath() + "/" + f.completeBaseName() + "/results/" + fileName;
	ResultSeries r;
	r.file = path.toStdString();
	MORVA::Morva m;
	try {
		m.read(KOR::Path(r.file));
	}
	catch (KOR::Exception & ex) {
		ADD_FAILURE() << "cannot read " << r.file << ": " << ex.what();
		return ResultSeries();
	}
	// the reader gives the time points in seconds (the header's unit is that of the file)
	r.times = m.m_timepoints;
	// Each time point's block of m_valuesPerTimePoint numbers is copied, since the reader and its
	// data end with this function.
	for (unsigned int i = 0; i < m.m_timepoints.size(); ++i) {
		const double * v = m.data(i);
		r.values.emplace_back(v, v + m.m_valuesPerTimePoint);
	}
	r.valueUnit = m.m_valueUnit;
	r.geoFile = m.m_geoFilename.str();
	r.indices = m.m_indices;
	return r;
}


void JourneyFixture::screenshot(QWidget * widget, const QString & name) {
	QApplication::processEvents();
	VallornGuiTest::screenshot(widget, "journey_" + name);
}


void JourneyFixture::screenshot(const QString & name) {
	screenshot(m_window.get(), name);
}


void JourneyFixture::screenshotOfLogDialog(const QString & name) {
	VlrSimulationStartWidget * page = m_window->findChild<VlrSimulationStartWidget *>();
	ASSERT_NE(page, nullptr);
	QPushButton * log = page->findChild<QPushButton *>("pushButtonShowScreenLog");
	ASSERT_NE(log, nullptr);
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([log]() { log->click(); }, [&](QDialog * d) {
		screenshot(d, name);
	}, false));
}


// Gives a placeholder instead of failing, because the text is used inside the message of a test
// that already fails.
QString JourneyFixture::screenLog(const QString & projectFile) {
	const QFileInfo f(projectFile);
	QFile log(f.absolutePath() + "/" + f.completeBaseName() + "/log/screenlog.txt");
	if (!log.open(QIODevice::ReadOnly))
		return QString("(no screen log)");
	return QString::fromUtf8(log.readAll());
}


// The text comes from the items, but only a layout tells which items are printed and in which
// order. A null report gives an empty text.
QString reportText(Wendle::Report * report) {
	if (report == nullptr)
		return QString();
	// an A4 page at 100 dpi
	QImage page(827, 1169, QImage::Format_ARGB32);
	// 100 dots per inch are 100 / 0.0254 = 3937 dots per metre; A4 with 8.27 x 11.69 inches gives
	// the 827 x 1169 pixels. The layout area is 100 pixels smaller in both directions, which
	// leaves room for margins.
	page.setDotsPerMeterX(3937);
	page.setDotsPerMeterY(3937);
	const std::vector<std::vector<Wendle::ReportPagePiece>> pages = report->layoutPages(&page, 727, 1069);
	QStringList texts;
	// Kept across the pages, so that an item continued on the next page is recognised and its full
	// text is not added twice.
	const Wendle::ReportFrameItemBase * last = nullptr;
	for (const std::vector<Wendle::ReportPagePiece> & p : pages)
		for (const Wendle::ReportPagePiece & piece : p) {
			if (piece.item == last)
				continue;	// the rest of a table cut at the page's end
			last = piece.item;
			const QString t = itemText(piece.item);
			if (!t.trimmed().isEmpty())
				texts << t;
		}
	return texts.join("\n");
}


// Edits the file as text, so everything outside the one parameter stays as it was. It works on the
// file on disk and therefore belongs before the project is opened.
void setProjectDuration(const QString & project, const QString & days) {
	QFile in(project);
	ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << project.toStdString();
	QString text = QString::fromUtf8(in.readAll());
	in.close();
	// The search is confined to this block, so a parameter of the same name elsewhere in the file
	// is not touched.
	const int begin = text.indexOf("<SimulationParameter>");
	const int end = text.indexOf("</SimulationParameter>");
	ASSERT_TRUE(begin >= 0 && end > begin) << project.toStdString();
	QString part = text.mid(begin, end - begin);
	const QRegularExpression re("<KOR:Parameter name=\"Duration\" unit=\"[^\"]*\">[^<]*</KOR:Parameter>");
	const QRegularExpressionMatch m = re.match(part);
	ASSERT_TRUE(m.hasMatch()) << "no duration in " << project.toStdString();
	// The unit is replaced together with the number: with days "30", unit="a">1< becomes
	// unit="d">30<. The match positions count from the start of part, not of text.
	part.replace(m.capturedStart(), m.capturedLength(), "<KOR:Parameter name=\"Duration\" unit=\"d\">" + days + "</KOR:Parameter>");
	// end - begin is the length of the old block; the new one may be longer or shorter.
	text.replace(begin, end - begin, part);
	QFile out(project);
	ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
	out.write(text.toUtf8());
}


// A timeout adds no failure here: ended stays false and the caller has to check it. The page must
// not be null.
SolverEnd waitForRunEnd(VlrSimulationStartWidget * page, qint64 pid, int timeoutMs) {
	SolverEnd end;
	end.started = pid > 0;
	end.pid = pid;
	Wendle::ProcessRun * run = page->lastRun();
	EXPECT_TRUE(run != nullptr && run->pid() == pid) << "the page does not follow the run it started";
	if (run == nullptr || run->pid() != pid)
		return end;
	QSignalSpy finished(page, &VlrSimulationStartWidget::solverFinished);
	QElapsedTimer t;
	t.start();
	// hasEnded() decides, not the signal, so a run that ended before the spy was made is not
	// waited for. Each wait lasts at most 1 s, so the timeout can be overrun by about that much.
	while (!run->hasEnded() && t.elapsed() < timeoutMs)
		finished.wait(1000);
	end.ended = run->hasEnded();
	end.exitCode = end.ended ? run->exitCode() : -1;
	return end;
}


// A successful wait reaps the process, so its exit code can be fetched only once.
SolverEnd waitForProcess(qint64 pid, int timeoutMs) {
	SolverEnd end;
	end.started = pid > 0;
	end.pid = pid;
	if (pid <= 0)
		return end;
	QElapsedTimer t;
	t.start();
	while (t.elapsed() < timeoutMs) {
		int status = 0;
		// With WNOHANG the call returns 0 at once while the process is still running, which leaves
		// the loop free to serve the window.
		const pid_t r = ::waitpid(pid_t(pid), &status, WNOHANG);
		if (r == pid_t(pid)) {
			end.ended = true;
			// A process killed by a signal has no exit code and is given as -1, with ended true.
			end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
			return end;
		}
		// ECHILD alone is no end: while /proc still lists the process, it may not have become a
		// child of this one yet, and the loop goes on asking.
		if (r < 0 && errno == ECHILD && !QFileInfo::exists(QString("/proc/%1").arg(pid))) {
			// ended before it became this process' child and was reaped elsewhere
			ADD_FAILURE() << "process " << pid << " ended out of reach: its exit code is unknown";
			end.ended = true;
			return end;
		}
		// the user's window goes on working while the solver runs
		QTest::qWait(50);
	}
	ADD_FAILURE() << "process " << pid << " did not end within " << timeoutMs / 1000 << " s";
	return end;
}

} // namespace VlrJourney
