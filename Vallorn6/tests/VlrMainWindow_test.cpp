/*	The main window as the user drives it: menus, views and docks, the undo stack holder,
	the worker queue and closing while a worker runs.
*/
#include <algorithm>

#include <QAction>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QMenu>
#include <QMenuBar>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTextBrowser>
#include <QTest>
#include <QToolButton>
#include <QUndoCommand>

#include <VallornGuiTestSupport.h>

#include <Wendle_Directories.h>

#include <VALLORN_Project.h>

#include "VlrButtonBar.h"
#include "VlrInput2DConstructionDialog.h"
#include "VlrMainWindow.h"
#include "VlrTestFixture.h"
#include "VlrThreadBase.h"
#include "VlrThreadMaterialDBUpdater.h"
#include "VlrUndoStack.h"
#include "VlrWorkerQueue.h"

namespace {

// Object names as dock() looks them up, not the titles the user sees. The loops over this list
// check visibility of the docks as a set, so a new dock needs an entry here and in the title table
// of screenshotWithProjectAndDocks.
const char * const DOCK_NAMES[] = {
	"MaterialsDockWidget", "InterfaceDockWidget", "CCDockWidget", "BCDockWidget", "ICDockWidget", "KCDockWidget",
	"FCDockWidget", "ScheduleDockWidget", "OutputDockWidget", "OutputGridsDockWidget", "LogDockWidget"
};

// Gives each test its own shown window without a project and with an idle worker queue. The idle
// queue matters to the worker tests below: a worker they queue can then start at once instead of
// waiting behind the database reader.
class MainWindowTest : public VlrProgramFixture {
protected:
	// The base fixture is set up first because the window is built on top of it. A failing ASSERT
	// here makes the test framework skip the test body, so tests may use m_window without checking
	// it.
	void SetUp() override {
		VlrProgramFixture::SetUp();
		m_window.reset(new VlrMainWindow);
		m_window->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
		// the material database reader queued by the constructor ends first
		ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
	}
	// The window goes before the base fixture is torn down, the reverse of SetUp, so that it does
	// not outlive what it was built on.
	void TearDown() override {
		m_window.reset();
		VlrProgramFixture::TearDown();
	}
	// Creates a project without a file name, which the window shows as "unnamed.v6p". The events
	// are processed before returning so that posted layout and visibility changes have taken
	// effect when the test looks at the docks.
	void openProject() {
		VlrProjectHandlerTestAccess::createProject(m_window->m_projectHandler);
		QApplication::processEvents();
	}
	// The search goes through nested children too. An unknown name gives null, which most callers
	// dereference directly, so a renamed menu ends the test run rather than failing one
	// expectation.
	QMenu * menu(const char * name) const { return m_window->menuBar()->findChild<QMenu *>(name); }
	QDockWidget * dock(const char * name) const { return m_window->findChild<QDockWidget *>(name); }
	VlrButtonBar * buttonBar() const { return m_window->findChild<VlrButtonBar *>(); }

	// Held by pointer so that a test can destroy the window and build another one in the middle,
	// with changed settings or from stored state.
	std::unique_ptr<VlrMainWindow> m_window;
};


TEST_F(MainWindowTest, editMenuStartsWithUndoRedo) {
	const QList<QAction *> entries = menu("menu_Edit")->actions();
	// Guards the fixed indexes 0 to 2 and the call of back() below; with a shorter list these
	// would read outside it.
	ASSERT_GE(entries.size(), 5);
	EXPECT_EQ(entries[0]->text(), "Undo");
	EXPECT_EQ(entries[1]->text(), "Redo");
	EXPECT_EQ(entries[2]->objectName(), "actionEditTextEditProject");
	EXPECT_EQ(entries[0]->shortcut(), QKeySequence("Ctrl+Z"));
	EXPECT_EQ(entries[1]->shortcut(), QKeySequence("Ctrl+Shift+Z"));
	// The last entry is a submenu, so the name is taken from the menu behind the action and not
	// from the action itself.
	EXPECT_EQ(entries.back()->menu()->objectName(), "menuLanguage");
}


TEST_F(MainWindowTest, menusInMenuBarOrder) {
	QStringList titles;
	for (QAction * a : m_window->menuBar()->actions())
		titles.append(a->text());
	// Action texts keep their mnemonic marker, so the place of the "&" is compared as well: moving
	// the Alt key of Edit from "t" to "E" fails here.
	EXPECT_EQ(titles, (QStringList{ "&File", "Edi&t", "&View", "W&indow", "&Tools", "Reports", "&Help" }));
}


TEST_F(MainWindowTest, languageMenusOfferEnglishOnly) {
	// no translation files are shipped yet
	QMenu * languages = m_window->findChild<QMenu *>("menuLanguage");
	ASSERT_NE(languages, nullptr);
	// A fatal check, because front() on an empty list is not allowed.
	ASSERT_EQ(languages->actions().size(), 1);
	EXPECT_EQ(languages->actions().front()->text(), "English");
	// The language choice exists twice, in the Edit menu and on the button bar; both have to offer
	// the same single entry.
	EXPECT_EQ(buttonBar()->m_languageMenu->actions().size(), 1);
}


// An action has an enabled flag of its own beside that of the menu holding it, and could still be
// triggered by a shortcut. Therefore the menu and its entries are checked separately, before and
// after a project exists.
TEST_F(MainWindowTest, reportsDisabledWithoutProject) {
	QMenu * reports = menu("menu_Reports");
	EXPECT_FALSE(reports->isEnabled());
	for (QAction * a : reports->actions())
		EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
	openProject();
	EXPECT_TRUE(reports->isEnabled());
	for (QAction * a : reports->actions())
		EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}


TEST_F(MainWindowTest, startPageWithoutProjectTitleWithVersion) {
	EXPECT_EQ(m_window->windowTitle(), "Vallorn 6.1.8");
	for (const char * name : DOCK_NAMES)
		EXPECT_FALSE(dock(name)->isVisible()) << name;
	EXPECT_FALSE(buttonBar()->isVisible());
}


TEST_F(MainWindowTest, elevenDocksShownOnTheConstructionViewOnly) {
	openProject();
	for (const char * name : DOCK_NAMES) {
		// Fatal, since the next line and the checks after the loop dereference the docks.
		ASSERT_NE(dock(name), nullptr) << name;
		EXPECT_TRUE(dock(name)->isVisible()) << name;
	}
	EXPECT_EQ(m_window->dockWidgetArea(dock("LogDockWidget")), Qt::BottomDockWidgetArea);
	EXPECT_EQ(m_window->dockWidgetArea(dock("MaterialsDockWidget")), Qt::RightDockWidgetArea);
	// Qt returns the other docks of the tab group without the one asked for, so 2 means a group of
	// three: Materials, Output Files and Output Grids.
	EXPECT_EQ(m_window->tabifiedDockWidgets(dock("MaterialsDockWidget")).size(), 2);

	// the simulation view through its navigation button
	QTest::mouseClick(buttonBar()->toolButtonViewSimulation, Qt::LeftButton);
	for (const char * name : DOCK_NAMES) {
		EXPECT_FALSE(dock(name)->isVisible()) << name;
		// Were the toggle action still enabled, the user could bring a dock up on a view it does
		// not belong to.
		EXPECT_FALSE(dock(name)->toggleViewAction()->isEnabled()) << name;
	}
	EXPECT_TRUE(m_window->findChild<QWidget *>("simulationView")->isVisible());
	EXPECT_FALSE(m_window->findChild<QWidget *>("constructionWidget")->isVisible());
	EXPECT_FALSE(m_window->action("actionViewShowConstruction")->isChecked());

	// back with F6
	ASSERT_TRUE(VallornGuiTest::activate(m_window.get()));
	// A key reaches a window's shortcut only while that window is active, hence the activation
	// before it.
	QTest::keyClick(m_window.get(), Qt::Key_F6);
	EXPECT_TRUE(m_window->findChild<QWidget *>("constructionWidget")->isVisible());
	for (const char * name : DOCK_NAMES)
		EXPECT_TRUE(dock(name)->isVisible()) << name;
}


TEST_F(MainWindowTest, retriggeringTheCurrentViewKeepsItChecked) {
	openProject();
	QAction * construction = m_window->action("actionViewShowConstruction");
	ASSERT_TRUE(construction->isChecked());
	// The trigger flips the checked state to off, so the window has to set it again although the
	// view does not change. Without that no view action would be marked.
	construction->trigger(); // a checkable action unchecks itself first
	EXPECT_TRUE(construction->isChecked());
	// The button bar counts the views from 0: project information is 0 and construction is 1. The
	// index, the checked action and the visible widget must agree after each switch.
	EXPECT_EQ(buttonBar()->currentView(), 1);
	EXPECT_TRUE(m_window->findChild<QWidget *>("constructionWidget")->isVisible());
	QTest::mouseClick(buttonBar()->toolButtonViewProjectInformation, Qt::LeftButton);
	EXPECT_EQ(buttonBar()->currentView(), 0);
	EXPECT_TRUE(m_window->action("actionViewShowProjectInformation")->isChecked());
	EXPECT_FALSE(construction->isChecked());
}


TEST_F(MainWindowTest, hiddenDocksStayHiddenOnTheConstructionView) {
	// The window of SetUp has to be gone before the settings change, so that its destruction
	// cannot interfere with the values the next window starts from.
	m_window.reset();
	// The entries are dock names without the "DockWidget" ending. The list is put both into the
	// settings object and into the stored settings, where it is one comma-separated string, so
	// that both sources agree.
	m_settings->m_visibleDockWidgets = QStringList{ "Materials", "Log" };
	QSettings(ORG, APP).setValue("VisibleDockWidgets", "Materials,Log");
	m_window.reset(new VlrMainWindow);
	m_window->show();
	openProject();
	EXPECT_TRUE(dock("MaterialsDockWidget")->isVisible());
	EXPECT_TRUE(dock("LogDockWidget")->isVisible());
	EXPECT_FALSE(dock("OutputGridsDockWidget")->isVisible());
	EXPECT_FALSE(dock("FCDockWidget")->isVisible());
}


TEST_F(MainWindowTest, dockStateRoundTripThroughClosing) {
	openProject();
	// removeDockWidget() also hides the dock, and adding it to the new area does not show it
	// again; that is why show() follows.
	m_window->removeDockWidget(dock("ScheduleDockWidget"));
	m_window->addDockWidget(Qt::BottomDockWidgetArea, dock("ScheduleDockWidget"));
	dock("ScheduleDockWidget")->show();
	// The state is expected to be taken over while closing, so the window is closed properly and
	// not merely destroyed.
	m_window->close();
	// The new window is constructed before reset() deletes the closed one, so what it restores
	// must already have been stored by close().
	m_window.reset(new VlrMainWindow);
	m_window->show();
	openProject();
	EXPECT_EQ(m_window->dockWidgetArea(dock("ScheduleDockWidget")), Qt::BottomDockWidgetArea);
	// Moving a dock must not drop it from the visible list. The list has an order of its own,
	// different from DOCK_NAMES, and the comparison depends on it.
	EXPECT_EQ(m_settings->m_visibleDockWidgets.join(","), "Materials,Interface,Output,OutputGrids,CC,BC,IC,KC,FC,Schedule,Log");
}


/*! An edit that marks the project modified, as every undo command does. */
class TestCommand : public QUndoCommand {
public:
	TestCommand() : QUndoCommand("test edit") {}
	// Pushing a command onto an undo stack runs redo() at once, so the push alone marks the
	// project modified. undo() marks it too, since going back is also a change against the saved
	// file.
	void redo() override { VlrProjectHandler::instance().setModified(0); }
	void undo() override { VlrProjectHandler::instance().setModified(0); }
};

TEST_F(MainWindowTest, undoCommandMarksTheTitle) {
	openProject();
	EXPECT_EQ(m_window->windowTitle(), "Vallorn 6.1.8 - unnamed.v6p");
	VlrUndoStack::instance().push(new TestCommand);
	EXPECT_EQ(m_window->windowTitle(), "Vallorn 6.1.8 - unnamed.v6p*");
	// The undo action comes first in the Edit menu. Its text is the word "Undo" followed by the
	// text the command passed to its base class, so it changes with the top of the stack.
	QAction * undo = menu("menu_Edit")->actions().front();
	EXPECT_TRUE(undo->isEnabled());
	EXPECT_EQ(undo->text(), "Undo test edit");
}


/*! A worker that records where its steps ran and which workers ran at the same time. */
class RecordingThread : public VlrThreadBase {
public:
	// The list and the counters are held by reference and belong to the test. They have to live
	// until the worker has finished or been stopped.
	RecordingThread(int id, QList<int> & order, QAtomicInt & running, QAtomicInt & maxRunning, int workMs) :
		m_id(id), m_order(order), m_running(running), m_maxRunning(maxRunning), m_workMs(workMs) {}
	void fetch() override { m_fetchThread = QThread::currentThread(); }
	// The list is appended to without a lock. That holds because store() runs in the GUI thread,
	// the same one in which the tests read it; fetchAndStoreRunInTheGuiThread checks this.
	void store() override {
		m_storeThread = QThread::currentThread();
		if (m_storeThreadSeen != nullptr)
			*m_storeThreadSeen = m_storeThread;
		m_order.append(m_id);
	}
	void run() override {
		// The increment is atomic and returns the new count, so two workers running together see 1
		// and 2, not the same number twice.
		const int now = ++m_running;
		int seen = m_maxRunning;
		// Raises the maximum without a lock. With now = 2 and seen = 1 the exchange stores 2 if
		// the value is still 1. If another thread changed it meanwhile, the exchange fails, the
		// value is read again, and the loop ends once it is no longer below now.
		while (now > seen && !m_maxRunning.testAndSetOrdered(seen, now))
			seen = m_maxRunning;
		// the work in small steps, the stop flag checked between them, as the readers do between files
		QElapsedTimer t;
		t.start();
		// Ends when the time is up or within about one 5 ms step of a stop request. The short step
		// is what lets closingDuringASlowWorkerEndsItPromptly use a worker of 20 s.
		while (t.elapsed() < m_workMs && !stopRequested())
			QThread::msleep(5);
		// Reached after a stop as well, so a count of 0 proves that run() was left normally and
		// the thread was not killed.
		--m_running;
	}
	int				m_id;
	QList<int> &	m_order;
	QAtomicInt &	m_running;
	QAtomicInt &	m_maxRunning;
	int				m_workMs;
	// Stays null until fetch() has been called, which lets a test tell a waiting worker from a
	// started one.
	QThread *		m_fetchThread = nullptr;
	QThread *		m_storeThread = nullptr;
	/*! Where store() also writes its thread: the worker is deleted through the event loop
		after it has stored, so a test that waits for the store cannot ask the worker afterwards.
	*/
	QThread **		m_storeThreadSeen = nullptr;
};

TEST_F(MainWindowTest, workerQueueRunsOneAtATimeInOrder) {
	QList<int> order;
	QAtomicInt running(0), maxRunning(0);
	// These pointers turn null when the worker is deleted. The test never deletes a worker itself;
	// the queue takes care of that.
	QList<QPointer<RecordingThread>> threads;
	for (int i = 0; i < 3; ++i) {
		RecordingThread * t = new RecordingThread(i, order, running, maxRunning, 60);
		threads.append(t);
		VlrWorkerQueue::instance().queueWorkerThread(t);
	}
	// The queue is idle at this point, so the first worker is fetched within the call that queues
	// it, before any event is processed.
	EXPECT_EQ(threads[0]->m_fetchThread, QThread::currentThread());
	// fetch() belongs to the start of a worker, not to its queueing. A later worker therefore
	// collects its input only after the one before it is done.
	EXPECT_EQ(threads[1]->m_fetchThread, nullptr); // waits its turn
	ASSERT_TRUE(waitUntil([&order]() { return order.size() == 3; }, 30000));
	EXPECT_EQ(order, (QList<int>{ 0, 1, 2 }));
	// Order alone would not prove this: three workers overlapping in time could still store as 0,
	// 1, 2. The counter shows that no two were inside run() together.
	EXPECT_EQ(int(maxRunning), 1);
	// finished workers are deleted through the event loop
	EXPECT_TRUE(waitUntil([&threads]() { return threads[0].isNull() && threads[1].isNull() && threads[2].isNull(); }, 30000));
}


TEST_F(MainWindowTest, fetchAndStoreRunInTheGuiThread) {
	QList<int> order;
	QAtomicInt running(0), maxRunning(0);
	RecordingThread * t = new RecordingThread(7, order, running, maxRunning, 10);
	QThread * fetchThread = nullptr;
	QThread * storeThread = nullptr;
	// Set before queueing, so that it is in place whenever store() runs. The target is a local
	// variable, which lives until the wait below has ended.
	t->m_storeThreadSeen = &storeThread;
	VlrWorkerQueue::instance().queueWorkerThread(t);
	// Read straight after queueing, while the worker surely still exists; after the wait it may
	// already have been deleted.
	fetchThread = t->m_fetchThread;
	ASSERT_TRUE(waitUntil([&order]() { return order.size() == 1; }, 30000));
	EXPECT_EQ(fetchThread, QThread::currentThread());
	EXPECT_EQ(storeThread, QThread::currentThread());
}


TEST_F(MainWindowTest, waitDialogEndsAcceptedWhenTheWorkerFinishes) {
	QList<int> order;
	QAtomicInt running(0), maxRunning(0);
	VlrWorkerQueue::instance().queueWorkerThread(new RecordingThread(0, order, running, maxRunning, 300));
	// The wait covers whichever worker is running, not just a database reader. That the list holds
	// one entry afterwards shows that store() had run before the call returned.
	EXPECT_TRUE(VlrWorkerQueue::instance().waitForMaterialDatabase());
	EXPECT_EQ(order.size(), 1);
	EXPECT_TRUE(VlrWorkerQueue::instance().waitForMaterialDatabase()); // nothing running: at once
}


TEST_F(MainWindowTest, closingDuringASlowWorkerEndsItPromptly) {
	QList<int> order;
	QAtomicInt running(0), maxRunning(0);
	QPointer<RecordingThread> slow = new RecordingThread(0, order, running, maxRunning, 20000);
	QPointer<RecordingThread> queued = new RecordingThread(1, order, running, maxRunning, 20000);
	VlrWorkerQueue::instance().queueWorkerThread(slow);
	VlrWorkerQueue::instance().queueWorkerThread(queued);
	// Closing has to meet a worker inside its run, not one about to start; otherwise the time
	// measured below would say nothing about stopping.
	ASSERT_TRUE(waitUntil([&slow]() { return slow->isRunning(); }, 30000));
	QElapsedTimer t;
	t.start();
	EXPECT_TRUE(m_window->close());
	// Both workers together would take 40 s, so staying under one second is possible only if the
	// running one is stopped and the waiting one is never run.
	EXPECT_LT(t.elapsed(), 1000);
	// the threads have ended and are gone; their results were not taken over
	EXPECT_TRUE(slow.isNull());
	EXPECT_TRUE(queued.isNull());
	// An empty list means store() was called for neither worker: a stopped worker's partial result
	// is thrown away.
	EXPECT_TRUE(order.isEmpty());
	EXPECT_EQ(int(running), 0);
	// Makes the fixture's message handler the current one again after the close, for whatever is
	// reported until the end of the test.
	KOR::MessageHandlerStore::instance().setMessageHandler(m_handler.get());
}


TEST_F(MainWindowTest, materialDatabasesReadInTheBackground) {
	// the reader of the window's start found the directories of this test empty
	EXPECT_TRUE(m_settings->m_materialDB.empty());

	QTemporaryDir tmp;
	const QString examples = QString(VALLORN_SOURCE_DIR) + "/data/examples/materials";
	// mkpath() creates the parent as well, so "db" exists together with its subdirectory.
	QDir().mkpath(tmp.filePath("db/bricks"));
	QDir().mkpath(tmp.filePath("user"));
	ASSERT_TRUE(QFile::copy(examples + "/ClayBrick_101.m6", tmp.filePath("db/bricks/ClayBrick_101.m6")));
	ASSERT_TRUE(QFile::copy(examples + "/MineralWool_102.m6", tmp.filePath("db/MineralWool_102.m6")));
	// Lies in the subdirectory like the brick, so neither may turn up in the result; only the
	// mineral wool is directly in "db".
	ASSERT_TRUE(QFile::copy(examples + "/CementScreed_104.m6", tmp.filePath("db/bricks/Screed_104.m6")));
	ASSERT_TRUE(QFile::copy(examples + "/LimePlaster_103.m6", tmp.filePath("user/MyPlaster_10001.m6")));
	QFile bad(tmp.filePath("user/Broken_10002.m6"));
	ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
	bad.write("not a material file\n");
	bad.close();
	m_settings->m_directories[VlrSettings::DT_MaterialDB] = tmp.filePath("db");
	m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = tmp.filePath("user");
	QStringList errors;
	QObject::connect(m_handler.get(), &VlrMessageHandler::msgReceived, [&errors](int type, const QString & text) {
		// Progress messages and warnings pass through the same signal and are left out, so the
		// comparison at the end concerns errors alone.
		if (type == KOR::MSG_ERROR)
			errors.append(text);
	});

	// The directories have to be set before this call, because the worker is to read from the new
	// ones.
	startMaterialDBUpdate(new VlrThreadMaterialDBUpdater);
	EXPECT_TRUE(VlrWorkerQueue::instance().waitForMaterialDatabase());
	ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));

	// only the files directly in the directory, in name order; the subdirectory is not read
	ASSERT_EQ(m_settings->m_materialDB.size(), 1u);
	EXPECT_EQ(m_settings->m_materialDB[0].id(), 102);
	EXPECT_EQ(m_settings->m_materialDB[0].filePath(), tmp.filePath("db/MineralWool_102.m6"));
	EXPECT_TRUE(m_settings->m_materialDB[0].m_hygrothermalUsable);
	ASSERT_EQ(m_settings->m_userMaterialDB.size(), 1u);
	EXPECT_EQ(m_settings->m_userMaterialDB[0].id(), 10001);
	EXPECT_TRUE(m_settings->m_userMaterialDB[0].m_hygrothermalUsable);
	// One more than the highest user id that was read, 10001. The broken file has 10002 in its
	// name but gave no material, so that number is still free.
	EXPECT_EQ(m_settings->newUserMaterialId(), 10002u);
	// Comparing the whole list shows two things: the unreadable file is reported once, by its name
	// without the path, and the good files cause no error.
	EXPECT_EQ(errors, QStringList{ "Error reading material data file 'Broken_10002.m6'" });
}


// Calls run() directly in the test's thread, without the queue, so the directory is set by hand
// instead of by fetch(). The directory holds real material files; an empty result can therefore
// come only from the stop flag, which run() must respect even if it was set beforehand.
TEST(MaterialDBUpdaterTest, stoppedReaderReadsNoFurtherFile) {
	VlrThreadMaterialDBUpdater reader;
	reader.m_materialDBDir = QString(VALLORN_SOURCE_DIR) + "/data/examples/materials";
	reader.stop();
	reader.run();
	EXPECT_TRUE(reader.m_materialDB.empty());
	EXPECT_TRUE(reader.m_unreadableFiles.isEmpty());
}


/*! A project file of the window, its last read time and its modification time set by hand. */
class ExternalChangeTest : public MainWindowTest {
protected:
	void SetUp() override {
		MainWindowTest::SetUp();
		ASSERT_TRUE(m_tmp.isValid());
		// a shipped example, so that the reload after Yes reads a usable project
		const QString examples = QString(VALLORN_SOURCE_DIR) + "/data/examples/";
		ASSERT_TRUE(QDir().mkpath(m_tmp.filePath("wall")));
		ASSERT_TRUE(QDir().mkpath(m_tmp.filePath("materials")));
		for (const QString & m : QDir(examples + "materials").entryList({ "*.m6" }))
			ASSERT_TRUE(QFile::copy(examples + "materials/" + m, m_tmp.filePath("materials/" + m)));
		// The project sits in a folder beside "materials", as in the shipped examples, so relative
		// references from the project to its materials still lead to the right place.
		m_file = m_tmp.filePath("wall/wall.v6p");
		ASSERT_TRUE(QFile::copy(examples + "Wall1D/Wall1D.v6p", m_file));
		// A copy takes over the permissions of its source. If the examples are read-only,
		// setFileTime() and the later rewriting of the file would fail without this.
		QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
		// One minute back leaves room for the later times the tests set: even the largest step, 40
		// s, is still in the past, and a thumbnail rendered now is newer than the project.
		m_readTime = QDateTime::currentDateTime().addSecs(-60);
		setFileTime(m_file, m_readTime);
		VlrProjectHandlerTestAccess::createProject(m_window->m_projectHandler, m_file);
		// Equal to the file's modification time, which is the state right after reading: the
		// window has no reason to ask.
		VlrProjectHandlerTestAccess::setLastReadTime(m_window->m_projectHandler, m_readTime);
		QApplication::processEvents();
	}
	// The file must be open for its time to be set. A failed ASSERT leaves only this helper, not
	// the calling test, though the test is still marked as failed.
	static void setFileTime(const QString & path, const QDateTime & t) {
		QFile f(path);
		ASSERT_TRUE(f.open(QIODevice::ReadWrite));
		ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
	}
	/*! The window becomes the active one, as when the user comes back to it. */
	VallornGuiTest::MessageBoxSeen activate(QMessageBox::StandardButton answer) {
		return VallornGuiTest::watchNextMessageBox([this]() {
			QApplication::setActiveWindow(m_window.get());
			// A window that is already active gets no further activation event from Qt. Sending
			// one by hand makes repeated calls within one test work the same as the first.
			QEvent e(QEvent::ActivationChange);
			QApplication::sendEvent(m_window.get(), &e);
		}, answer, nullptr, 500);
	}

	// Destroyed after TearDown has deleted the window, so the directory is removed only when no
	// window uses the project in it any more.
	QTemporaryDir	m_tmp;
	QString			m_file;
	QDateTime		m_readTime;
};


TEST_F(ExternalChangeTest, changedFileAsksOnceOnActivation) {
	EXPECT_FALSE(activate(QMessageBox::No).appeared);	// unchanged: no question

	setFileTime(m_file, m_readTime.addSecs(30));	// another program saved it
	const VallornGuiTest::MessageBoxSeen seen = activate(QMessageBox::No);
	ASSERT_TRUE(seen.appeared);
	EXPECT_EQ(seen.title, "Reload project file");
	EXPECT_TRUE(seen.text.startsWith("The project file has been modified by an external application."));
	EXPECT_FALSE(activate(QMessageBox::No).appeared);	// the same change is not asked for again

	// a change less than 5 s after the one asked for is not reported; a later one is
	setFileTime(m_file, m_readTime.addSecs(33));
	// Measured from the change already asked for: 33 - 30 = 3 s, too little for a new question.
	// The later step to 40 is 10 s away and does count.
	EXPECT_FALSE(activate(QMessageBox::No).appeared);
	// the other program renamed the project: Yes reads the file again
	QFile f(m_file);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	QByteArray text = f.readAll();
	f.close();
	text.replace("<ProjectName>Wall1D - insulated brick wall</ProjectName>", "<ProjectName>Renamed outside</ProjectName>");
	ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
	f.write(text);
	f.close();
	// Comes after the file is closed, because writing sets the modification time to now and would
	// override the chosen one.
	setFileTime(m_file, m_readTime.addSecs(40));
	EXPECT_TRUE(activate(QMessageBox::Yes).appeared);
	ASSERT_TRUE(m_window->m_projectHandler.isValid());
	// Also depends on the text replaced above: if the example's project name changes, the
	// replacement finds nothing and this comparison fails.
	EXPECT_EQ(m_window->m_projectHandler.project().projectInfo[VALLORN::Project::PI_ProjectName], "Renamed outside");
	EXPECT_FALSE(m_window->m_projectHandler.isModified());
	EXPECT_TRUE(QFileInfo(Wendle::Directories::userDataDir() + "/thumbs/wall.v6p.png").exists());
}


TEST_F(ExternalChangeTest, thumbnailRenderedOnlyWhenMissingOrOlder) {
	// The call not only returns the path but renders the image first if needed, which is why later
	// calls below ignore the result.
	const QString thumb = m_window->thumbnailPath();
	EXPECT_EQ(thumb, Wendle::Directories::userDataDir() + "/thumbs/wall.v6p.png");
	ASSERT_TRUE(QFileInfo(thumb).exists());
	EXPECT_EQ(QImage(thumb).width(), m_settings->m_thumbNailSize);

	// newer than the project: kept as it is
	const QDateTime newer = m_readTime.addSecs(10);
	setFileTime(thumb, newer);
	m_window->thumbnailPath();
	EXPECT_EQ(QFileInfo(thumb).lastModified(), newer);

	// older than the project: rendered anew
	const QDateTime older = m_readTime.addSecs(-10);
	setFileTime(thumb, older);
	m_window->thumbnailPath();
	// The file time was set to 10 s before the project's, so a later time than the project's can
	// come only from a new rendering.
	EXPECT_GT(QFileInfo(thumb).lastModified(), m_readTime);
}


TEST_F(MainWindowTest, helpActionRunsThe2DInputWithoutData) {
	QString title;
	// Starts at -1 so that a dialog of another class, for which the cast gives null, is not
	// mistaken for an input dialog with 0 rectangles.
	int rectangles = -1;
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([this]() { m_window->action("actionHelp2DInputDialogTest")->trigger(); },
		[&](QDialog * d) {
			title = d->windowTitle();
			if (auto * input = qobject_cast<VlrInput2DConstructionDialog *>(d))
				rectangles = static_cast<int>(input->rectangles().size());
		}, false));
	EXPECT_EQ(title, QString("2D Construction Dialog"));
	EXPECT_EQ(rectangles, 0);
}


/*! Shows the window maximized and waits until it fills the screen. A screen smaller than a
	laptop's (the offscreen platform's) would squeeze the docks as no user sees them: there the
	window takes the room a laptop screen leaves.
*/
void showMaximizedAndWait(QWidget * window) {
	const VallornGuiTest::ScreenCase & laptop = VallornGuiTest::SCREEN_CASES[0];
	const QSize screen = window->screen()->availableGeometry().size();
	// One side being too small is enough to use the laptop size, since either one would squeeze
	// the docks.
	if (screen.width() < laptop.room().width() || screen.height() < laptop.room().height()) {
		window->show();
		window->resize(laptop.room());
		ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
		EXPECT_TRUE(VallornGuiTest::waitFor([window, &laptop]() { return window->size() == laptop.room(); }));
		return;
	}
	window->showMaximized();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
	// Maximizing is carried out by the window system some time after the call, so being exposed is
	// not enough; the frame has to reach the full available width.
	EXPECT_TRUE(VallornGuiTest::waitFor([window]() {
		return window->frameGeometry().width() >= window->screen()->availableGeometry().width();
	}));
}


TEST_F(MainWindowTest, screenshotOfTheStartPage) {
	showMaximizedAndWait(m_window.get());
	VallornGuiTest::screenshot(m_window.get(), "Vallorn6_MainWindow_startPage");
	EXPECT_EQ(m_window->windowTitle(), "Vallorn 6.1.8");
	// the three start buttons, each usable
	const struct { const char * name; const char * text; } BUTTONS[] = {
		{ "toolButtonNewProject", "Create project..." },
		{ "toolButtonOpenProject", "Open project..." },
		{ "toolButtonImportProject", "Import Vallorn 5 project..." }
	};
	for (const auto & b : BUTTONS) {
		QToolButton * button = m_window->findChild<QToolButton *>(b.name);
		ASSERT_NE(button, nullptr) << b.name;
		EXPECT_TRUE(button->isVisible()) << b.name;
		EXPECT_TRUE(button->isEnabled()) << b.name;
		EXPECT_EQ(button->text(), b.text);
		EXPECT_FALSE(button->icon().isNull()) << b.name;
	}
	// the page lists the recent projects: none in a fresh setting
	QTextBrowser * page = m_window->findChild<QTextBrowser *>("textBrowser");
	ASSERT_NE(page, nullptr);
	EXPECT_TRUE(page->isVisible());
	const QString text = page->toPlainText();
	EXPECT_TRUE(text.contains("Recently opened projects")) << text.toStdString();
	EXPECT_TRUE(text.contains("No project has been opened yet.")) << text.toStdString();
	// no project: no docks, no navigation bar, no reports
	for (const char * name : DOCK_NAMES)
		EXPECT_FALSE(dock(name)->isVisible()) << name;
	EXPECT_FALSE(buttonBar()->isVisible());
	EXPECT_FALSE(menu("menu_Reports")->isEnabled());
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(m_window.get());
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}


TEST_F(MainWindowTest, screenshotWithProjectAndDocks) {
	openProject();
	showMaximizedAndWait(m_window.get());
	// The second message contains "&" and angle brackets on purpose: a log that treated its text
	// as markup would swallow or change them.
	KOR::message("Reading materials.\n", KOR::MSG_PROGRESS, "[test]", 1);
	KOR::message("Material file 'a&b.m6' has no <Identification> section.\n", KOR::MSG_WARNING, "[test]", 1);
	QApplication::processEvents();
	VallornGuiTest::screenshot(m_window.get(), "Vallorn6_MainWindow_docks");
	EXPECT_EQ(m_window->windowTitle(), "Vallorn 6.1.8 - unnamed.v6p");
	EXPECT_TRUE(buttonBar()->isVisible());
	EXPECT_TRUE(m_window->findChild<QWidget *>("constructionWidget")->isVisible());
	// every dock shown under its title; the tabbed ones in three groups, the first of each in front
	const struct { const char * name; const char * title; } DOCKS[] = {
		{ "MaterialsDockWidget", "Materials" }, { "InterfaceDockWidget", "Surfaces/Boundaries" },
		{ "CCDockWidget", "Climate Conditions" }, { "BCDockWidget", "Boundary Conditions" },
		{ "ICDockWidget", "Initial Conditions" }, { "KCDockWidget", "Resistances/Contact Conditions" },
		{ "FCDockWidget", "Sources/Sinks" }, { "ScheduleDockWidget", "Schedules" },
		{ "OutputDockWidget", "Output Files" }, { "OutputGridsDockWidget", "Output Grids" },
		{ "LogDockWidget", "Application Log" }
	};
	for (const auto & d : DOCKS) {
		ASSERT_NE(dock(d.name), nullptr) << d.name;
		// A dock behind another tab still counts as visible in Qt. This does not tell which one is
		// in front; the tab bars below do.
		EXPECT_TRUE(dock(d.name)->isVisible()) << d.name;
		EXPECT_EQ(dock(d.name)->windowTitle(), d.title);
	}
	QList<QStringList> groups;
	QStringList inFront;
	for (QTabBar * bar : m_window->findChildren<QTabBar *>()) {
		// The search also finds tab bars inside docks and views. Those of the dock groups are
		// direct children of the main window, and Qt may keep unused ones hidden, so both
		// conditions are needed.
		if (bar->parentWidget() != m_window.get() || !bar->isVisible())
			continue;
		QStringList tabs;
		for (int i = 0; i < bar->count(); ++i)
			tabs << bar->tabText(i);
		groups << tabs;
		inFront << bar->tabText(bar->currentIndex());
	}
	// Children are found in no order that follows the layout, so both lists are sorted before
	// comparing. The groups hold 4 + 3 + 3 = 10 docks; the eleventh, the log, stands alone and has
	// no tab.
	std::sort(groups.begin(), groups.end());
	inFront.sort();
	EXPECT_EQ(groups, (QList<QStringList>{
		{ "Initial Conditions", "Resistances/Contact Conditions", "Sources/Sinks", "Schedules" },
		{ "Materials", "Output Files", "Output Grids" },
		{ "Surfaces/Boundaries", "Climate Conditions", "Boundary Conditions" } }));
	EXPECT_EQ(inFront, (QStringList{ "Initial Conditions", "Materials", "Surfaces/Boundaries" }));
	// the log ends with the two messages as they were written, markup included
	QPlainTextEdit * log = dock("LogDockWidget")->findChild<QPlainTextEdit *>();
	ASSERT_NE(log, nullptr);
	// Only the end is compared, as earlier messages may come before it. The last line break of the
	// message is not part of the log's text.
	EXPECT_TRUE(log->toPlainText().endsWith("Reading materials.\nMaterial file 'a&b.m6' has no <Identification> section."))
		<< log->toPlainText().right(200).toStdString();
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(m_window.get());
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}

} // namespace


TEST_F(ExternalChangeTest, closingAModifiedProjectAsksAndCancelKeepsTheWindow) {
	m_window->m_projectHandler.setModified(VlrProjectHandler::MT_PROJECT_SETTINGS);
	// Starts as true so that Cancel has to turn it to false; a close() that was never called would
	// not pass.
	bool closed = true;
	const QString text = VallornGuiTest::answerNextMessageBox([&]() { closed = m_window->close(); }, QMessageBox::Cancel);
	EXPECT_EQ(text, "Would you like to save the project before closing it?");
	EXPECT_FALSE(closed);
	EXPECT_TRUE(m_window->isVisible());
	EXPECT_TRUE(m_window->m_projectHandler.isValid());

	// Discard closes and remembers the project as the last one
	const QString again = VallornGuiTest::answerNextMessageBox([&]() { closed = m_window->close(); }, QMessageBox::Discard);
	EXPECT_EQ(again, text);
	EXPECT_TRUE(closed);
	EXPECT_FALSE(m_window->m_projectHandler.isValid());
	EXPECT_EQ(m_settings->m_lastProjectFile, m_file);
}


TEST_F(ExternalChangeTest, saveProjectWritesUnderItsNameAndClearsModified) {
	m_window->m_projectHandler.project().projectInfo[VALLORN::Project::PI_Description] = "saved by the window";
	// Writing to the project data directly does not go through an undo command, so the modified
	// mark is set by hand.
	m_window->m_projectHandler.setModified(VlrProjectHandler::MT_PROJECT_SETTINGS);
	EXPECT_TRUE(m_window->saveProject());
	EXPECT_FALSE(m_window->m_projectHandler.isModified());
	QFile f(m_file);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	// Read back from the disk, so the test covers the written file and not only the data in
	// memory.
	EXPECT_TRUE(f.readAll().contains("saved by the window"));
	// The file just saved is the first entry. value(0) gives an empty string for an empty list, so
	// that case fails here instead of crashing.
	EXPECT_EQ(m_settings->m_recentProjects.value(0), QFileInfo(m_file).absoluteFilePath());
}


// Uses the base fixture because the file name must be in the settings before the window is
// constructed; MainWindowTest would already have built its window by then.
TEST_F(VlrProgramFixture, aProjectNamedOnTheCommandLineIsOpenedAtStart) {
	QTemporaryDir tmp;
	const QString examples = QString(VALLORN_SOURCE_DIR) + "/data/examples/";
	ASSERT_TRUE(QDir().mkpath(tmp.filePath("wall")));
	ASSERT_TRUE(QDir().mkpath(tmp.filePath("materials")));
	for (const QString & m : QDir(examples + "materials").entryList({ "*.m6" }))
		ASSERT_TRUE(QFile::copy(examples + "materials/" + m, tmp.filePath("materials/" + m)));
	const QString file = tmp.filePath("wall/wall.v6p");
	ASSERT_TRUE(QFile::copy(examples + "Wall1D/Wall1D.v6p", file));
	m_settings->m_initialProjectFile = file;
	// Declared after the temporary directory and therefore destroyed before it, while the
	// project's files still exist.
	VlrMainWindow window;
	ASSERT_TRUE(waitUntil([&window]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
	ASSERT_TRUE(window.m_projectHandler.isValid());
	EXPECT_EQ(window.m_projectHandler.projectFile(), file);
	EXPECT_FALSE(window.m_projectHandler.isModified());
	EXPECT_TRUE(QFileInfo(Wendle::Directories::userDataDir() + "/thumbs/wall.v6p.png").exists());
}

// On a first start (no stored geometry) the window opens at its first-start size; the
// project's docks widen it only as far as their whole tab titles need.
TEST_F(MainWindowTest, firstStartWindowHasItsFirstSizeAlsoWithAProject) {
	// Two steps on purpose: reset() with a new window alone would construct the second one while
	// the first still exists.
	m_window.reset();
	m_window.reset(new VlrMainWindow);
	m_window->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
	ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
	EXPECT_EQ(m_window->size(), QSize(1087, 689));
	// the docks need some height of their own; in width no more than their tab rows with the
	// whole titles, which leaves the window inside a laptop screen (1366 less a frame)
	openProject();
	// (once the window's layout has taken the docks' titles)
	VallornGuiTest::waitFor([this]() { return m_window->width() == std::max(1087, m_window->minimumSizeHint().width()); },
							VallornGuiTest::LAYOUT_SETTLE_TIMEOUT_MS);
	// The larger of both: a minimum width of 900 leaves 1087, one of 1200 widens the window to
	// 1200. The next line caps this at 1326.
	EXPECT_EQ(m_window->width(), std::max(1087, m_window->minimumSizeHint().width()));
	EXPECT_LE(m_window->width(), 1366 - 40);
}
