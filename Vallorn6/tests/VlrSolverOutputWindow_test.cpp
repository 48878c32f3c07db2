/*	The console solver's output window follows the end of the output as a terminal does:
	the last line is in view while the output grows; a user who scrolls up to read stays
	where he is while more output comes; scrolled back to the end, the view follows again.
	The run is a shell that writes numbered lines in three parts, each after the test has
	created a file; the test waits for each part in the window. On a real display with a
	window manager (label "xvfb") the window is framed, activated and laid out as a user's.
*/
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <Wendle_ProcessRun.h>

#include "VlrSolverOutputWindow.h"

namespace {

/*! Lines of each part of the output: several screens full. */
const int PART_LINES = 400;

class SolverOutputWindowTest : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		// three parts, the second and third only once "go2" and "go3" exist
		const QString script = QString("i=1; while [ $i -le %1 ]; do echo \"line $i\"; i=$((i+1)); done; "
									   "while [ ! -e go2 ]; do sleep 0.05; done; "
									   "while [ $i -le %2 ]; do echo \"line $i\"; i=$((i+1)); done; "
									   "while [ ! -e go3 ]; do sleep 0.05; done; "
									   "while [ $i -le %3 ]; do echo \"line $i\"; i=$((i+1)); done; echo 'last line'")
								   .arg(PART_LINES).arg(2 * PART_LINES).arg(3 * PART_LINES);
		m_run.reset(new Wendle::ProcessRun("/bin/sh", { "-c", script }));
		m_run->setWorkingDirectory(m_tmp.path());
		m_run->setProjectFile(m_tmp.filePath("Wall.v6p"));
		m_run->setOutputFile(m_tmp.filePath("out.txt"));
		m_window = new VlrSolverOutputWindow(m_run.get(), false, nullptr);
		m_window->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
		m_edit = m_window->findChild<QPlainTextEdit *>("plainTextEditOutput");
		ASSERT_NE(m_edit, nullptr);
		ASSERT_TRUE(m_run->start()) << m_run->errorString().toStdString();
	}
	void TearDown() override {
		delete m_window;
		m_run.reset();
	}

	/*! Waits until the window shows the line (and the view has laid it out). */
	bool waitForLine(const QString & line) {
		return VallornGuiTest::waitFor([&]() { return m_window->outputText().contains(line + "\n"); }, 30000);
	}
	/*! True when the line is shown whole inside the view. */
	bool lineInView(const QString & line) {
		QApplication::processEvents();
		const QTextBlock block = m_edit->document()->find(line, 0, QTextDocument::FindWholeWords).block();
		if (!block.isValid() || block.text() != line)
			return false;
		const QRect r = m_edit->cursorRect(QTextCursor(block));
		return m_edit->viewport()->rect().contains(r);
	}
	QScrollBar * bar() const { return m_edit->verticalScrollBar(); }
	/*! The user turns the mouse wheel over the text, steps notches (positive: up). */
	void wheel(int steps) {
		const QPoint at = m_edit->viewport()->rect().center();
		QWheelEvent e(at, m_edit->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
					  Qt::NoModifier, Qt::NoScrollPhase, false);
		QApplication::sendEvent(m_edit->viewport(), &e);
		QApplication::processEvents();
	}
	void touch(const char * name) {
		QFile f(m_tmp.filePath(name));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	}

	QTemporaryDir						m_tmp;
	std::unique_ptr<Wendle::ProcessRun>	m_run;
	VlrSolverOutputWindow *				m_window = nullptr;
	QPlainTextEdit *					m_edit = nullptr;
};

} // namespace


TEST_F(SolverOutputWindowTest, followsTheEndUnlessTheUserScrolledUp) {
	// the first part: the view at its end, the last line in view
	const QString endOfPart1 = QString("line %1").arg(PART_LINES);
	ASSERT_TRUE(waitForLine(endOfPart1));
	EXPECT_TRUE(VallornGuiTest::waitFor([&]() { return lineInView(endOfPart1); }, 10000)) << "the last line is not in view";
	EXPECT_GT(bar()->maximum(), 0) << "the output is longer than the view";
	EXPECT_EQ(bar()->value(), bar()->maximum());
	EXPECT_TRUE(m_window->followsEnd());
	VallornGuiTest::screenshot(m_window, "solver_output_window_following");

	// the user scrolls up to read: more output does not move the view
	wheel(5);
	EXPECT_LT(bar()->value(), bar()->maximum());
	EXPECT_FALSE(m_window->followsEnd());
	const int readingAt = bar()->value();
	const QTextBlock firstShown = m_edit->cursorForPosition(QPoint(2, 2)).block();
	touch("go2");
	const QString endOfPart2 = QString("line %1").arg(2 * PART_LINES);
	ASSERT_TRUE(waitForLine(endOfPart2));
	QApplication::processEvents();
	EXPECT_EQ(bar()->value(), readingAt) << "the view moved under the reader";
	EXPECT_EQ(m_edit->cursorForPosition(QPoint(2, 2)).block().text(), firstShown.text());
	EXPECT_FALSE(lineInView(endOfPart2));

	// back at the end, the view follows again, to the run's last line
	for (int i = 0; i < 1000 && bar()->value() < bar()->maximum(); ++i)
		wheel(-3);
	EXPECT_EQ(bar()->value(), bar()->maximum());
	EXPECT_TRUE(m_window->followsEnd());
	touch("go3");
	QSignalSpy finished(m_run.get(), &Wendle::ProcessRun::finished);
	ASSERT_TRUE(m_run->hasEnded() || finished.wait(30000));
	ASSERT_TRUE(waitForLine("last line"));
	EXPECT_TRUE(VallornGuiTest::waitFor([&]() { return lineInView("last line"); }, 10000))
		<< "the run's last line is not in view at its end";
	EXPECT_EQ(bar()->value(), bar()->maximum());
	EXPECT_TRUE(m_window->statusText().contains("has finished successfully (exit code 0)")) << m_window->statusText().toStdString();
	VallornGuiTest::screenshot(m_window, "solver_output_window_finished");
}
