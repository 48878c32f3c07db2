/*	The simulation queue as the user drives it: projects added, reordered and removed, run
	one after another with each project file as one argument, statuses, Stop, and the
	column state. The started program is the launcher probe, which records its arguments.
*/
#include <memory>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "Wendle_SimulationQueueWidget.h"

namespace {

// Clicks the widget's child controls or calls its methods, then judges the outcome from the
// table's texts and from files the started probe leaves beside the projects. Tests that run
// something pass a template of record path, hold file or "-", and exit code, optionally followed
// by arguments to be recorded. The template and projects have to be in place before the run
// starts; after that the test waits with the event loop turning, so that the widget can follow its
// child process. The test of the queue's end builds its own widget, since it must destroy one
// midway.
class QueueTest : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		m_queue.setExecutable(LAUNCHER_PROBE);
		m_queue.show();
	}
	QString project(const QString & name) const { return m_tmp.filePath(name); }
	QPushButton * button(const char * name) { return m_queue.findChild<QPushButton *>(name); }
	QTableWidget * table() { return m_queue.findChild<QTableWidget *>("tableWidgetProjects"); }
	// The row must exist and have a status item, as the pointer is used unchecked.
	QString status(int row) { return table()->item(row, Wendle::SimulationQueueWidget::ColStatus)->text(); }
	/*! The probe's recorded arguments ("<length>:<text>" lines) of a project's run. */
	QStringList recordedArgs(const QString & projectFile) {
		QFile f(projectFile + ".rec");
		QStringList args;
		// No record file gives an empty list, the same result as a record without arguments.
		if (!f.open(QIODevice::ReadOnly))
			return args;
		for (const QByteArray & line : f.readAll().split('\n')) {
			const int colon = line.indexOf(':');
			// Splitting at the first colon keeps later colons in the argument: "5:a:b c" gives
			// "a:b c". The empty piece after the last newline has no colon and is dropped, as are
			// the "cwd" and "nice" lines.
			if (colon > 0 && !line.startsWith("cwd") && !line.startsWith("nice"))
				args << QString::fromUtf8(line.mid(colon + 1));
		}
		return args;
	}
	// Returns true at once when nothing is running, so it says that the queue is idle, not that a
	// run took place. False means the time ran out.
	bool waitForEnd(int ms = 30000) {
		QElapsedTimer t;
		t.start();
		while (m_queue.isRunning() && t.elapsed() < ms)
			QTest::qWait(20);
		return !m_queue.isRunning();
	}

	// Declared before the queue so that it is destroyed after it: the directory still exists while
	// the queue's destructor runs.
	QTemporaryDir					m_tmp;
	Wendle::SimulationQueueWidget	m_queue;
};

} // namespace


TEST_F(QueueTest, runsProjectsInOrderWithProjectAsOneArgument) {
	const QStringList files{ project("a b.v6p"), project("q \"x\" $(touch y).v6p"), project("third.v6p") };
	m_queue.setArgumentTemplate("%PROJECT%.rec - 0 --verbosity-level=1 %PROJECT%");
	for (const QString & f : files) {
		m_queue.setCurrentProject(f);
		QTest::mouseClick(button("pushButtonAddCurrent"), Qt::LeftButton);
	}
	QTest::mouseClick(button("pushButtonAddCurrent"), Qt::LeftButton);		// queued already: not twice
	ASSERT_EQ(m_queue.projects(), files);

	// third to the front, then remove the (now) last
	table()->setCurrentCell(2, 0);
	QTest::mouseClick(button("pushButtonUp"), Qt::LeftButton);
	QTest::mouseClick(button("pushButtonUp"), Qt::LeftButton);
	EXPECT_EQ(m_queue.projects(), (QStringList{ files[2], files[0], files[1] }));
	table()->setCurrentCell(2, 0);
	QTest::mouseClick(button("pushButtonRemove"), Qt::LeftButton);
	ASSERT_EQ(m_queue.projects(), (QStringList{ files[2], files[0] }));

	QTest::mouseClick(button("pushButtonRun"), Qt::LeftButton);
	ASSERT_TRUE(waitForEnd());
	EXPECT_EQ(status(0), "Finished");
	EXPECT_EQ(status(1), "Finished");
	// The first three template words do not appear in the record. The name "a b.v6p" must arrive
	// whole despite its space.
	EXPECT_EQ(recordedArgs(files[0]), (QStringList{ "--verbosity-level=1", files[0] }));
	EXPECT_EQ(recordedArgs(files[2]), (QStringList{ "--verbosity-level=1", files[2] }));
	// A started probe would have left this record, so its absence shows that the removed project
	// was not run.
	EXPECT_FALSE(QFile::exists(files[1] + ".rec"));
	EXPECT_FALSE(QFile::exists(m_tmp.filePath("y")));
	EXPECT_FALSE(QFile::exists(QDir::current().filePath("y")));
}


TEST_F(QueueTest, failedRunShownAndQueueGoesOn) {
	m_queue.setArgumentTemplate("%PROJECT%.rec - 3");
	m_queue.addProject(project("one.v6p"));
	m_queue.addProject(project("two.v6p"));
	m_queue.runQueue();
	ASSERT_TRUE(waitForEnd());
	EXPECT_EQ(status(0), "Failed (exit code 3)");
	EXPECT_EQ(status(1), "Failed (exit code 3)");
	EXPECT_TRUE(QFile::exists(project("two.v6p") + ".rec"));

	// With no program to start there is no exit code, so only the beginning of the status is
	// compared. The queue must still come to an end.
	m_queue.setExecutable(m_tmp.filePath("no such program"));
	m_queue.runQueue();
	ASSERT_TRUE(waitForEnd());
	EXPECT_TRUE(status(0).startsWith("Failed")) << status(0).toStdString();
}


TEST_F(QueueTest, stopEndsRunningProjectAndQueue) {
	const QString hold = m_tmp.filePath("hold");
	// The temporary QFile closes at the end of the statement and leaves an empty file behind.
	QFile(hold).open(QIODevice::WriteOnly);
	m_queue.setArgumentTemplate("%PROJECT%.rec " + hold + " 0");
	m_queue.addProject(project("one.v6p"));
	m_queue.addProject(project("two.v6p"));
	m_queue.runQueue();
	QElapsedTimer t;
	t.start();
	// The record shows that the probe is really up; Stop is clicked only after that.
	while (!QFile::exists(project("one.v6p") + ".rec") && t.elapsed() < 30000)
		QTest::qWait(20);
	EXPECT_EQ(status(0), "Running");
	EXPECT_TRUE(button("pushButtonStop")->isEnabled());
	EXPECT_FALSE(button("pushButtonUp")->isEnabled());
	QTest::mouseClick(button("pushButtonStop"), Qt::LeftButton);
	ASSERT_TRUE(waitForEnd());
	EXPECT_EQ(status(0), "Stopped");
	// Stop ends the whole queue: the second project keeps its waiting status and is not started.
	EXPECT_EQ(status(1), "Waiting");
	EXPECT_FALSE(QFile::exists(project("two.v6p") + ".rec"));
}


TEST_F(QueueTest, columnStateRestored) {
	QHeaderView * header = table()->horizontalHeader();
	header->resizeSection(0, 123);
	const QByteArray state = m_queue.projectColumnState();
	Wendle::SimulationQueueWidget other;
	other.setProjectColumnState(state);
	EXPECT_EQ(other.findChild<QTableWidget *>("tableWidgetProjects")->horizontalHeader()->sectionSize(0), 123);
	other.setProjectColumnState(QByteArray());		// nothing stored: defaults kept
	// An empty state changes nothing, so the width stays at the 123 restored just before.
	EXPECT_EQ(other.findChild<QTableWidget *>("tableWidgetProjects")->horizontalHeader()->sectionSize(0), 123);
}


/*	The queue's run belongs to the program: when the queue goes with a run still going, the
	solver is asked to stop (SIGTERM, after which the console solver writes its restart block
	and ends) and waited for, never killed first.
*/
TEST_F(QueueTest, endOfTheQueueWithARunStopsItWithSigterm) {
	const QString hold = m_tmp.filePath("hold");
	QFile(hold).open(QIODevice::WriteOnly);
	// A child receives its environment when it starts, so this is set before runQueue(). Removing
	// it right afterwards relies on runQueue() starting the first project before it returns.
	qputenv("LAUNCHER_PROBE_ON_TERM", "143");
	std::unique_ptr<Wendle::SimulationQueueWidget> queue(new Wendle::SimulationQueueWidget);
	queue->setExecutable(LAUNCHER_PROBE);
	queue->setArgumentTemplate("%PROJECT%.rec " + hold + " 0");
	queue->addProject(project("one.v6p"));
	queue->runQueue();
	qunsetenv("LAUNCHER_PROBE_ON_TERM");
	QElapsedTimer t;
	t.start();
	while (!QFile::exists(project("one.v6p") + ".rec.session") && t.elapsed() < 30000)
		QTest::qWait(20);
	ASSERT_TRUE(queue->isRunning());
	EXPECT_EQ(queue->runningProject(), project("one.v6p"));
	ASSERT_NE(queue->currentRun(), nullptr);
	// Taken now because the queue, and its access to the run, is gone after the reset.
	const qint64 pid = queue->currentRun()->pid();
	// The destructor has to block until the child has ended, as the checks below follow without
	// waiting.
	queue.reset();
	// SIGKILL cannot be caught, so a probe killed outright could not have written this file.
	EXPECT_TRUE(QFile::exists(project("one.v6p") + ".rec.term")) << "the solver got SIGTERM";
	// On Linux an ended child keeps its /proc entry until its parent collects it, so a missing
	// entry means both ended and waited for.
	EXPECT_FALSE(QFileInfo::exists(QString("/proc/%1").arg(pid))) << "and was waited for";
}
