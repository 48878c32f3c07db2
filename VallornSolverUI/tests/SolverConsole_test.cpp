/*	The graphical solver's console tab and status line as a user meets them: the console follows
	the end of the output unless the user scrolls up (wheel, keys, scroll bar), and follows again
	once the user is back at the end, also when the window is resized meanwhile; a two-dimensional
	run (no profile view) ends with its status line and its last line in view. Run offscreen and,
	registered a second time, on a virtual display with a window manager.
*/
#include <functional>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <gui/VallornGuiTestSupport.h>

#include "Solver1DProfileView.h"
#include "SolverUITestSupport.h"

using namespace SolverUITest;

namespace {

/*! True when the document's last line is inside the console's view. */
bool lastLineInView(QPlainTextEdit * log) {
	QTextCursor end(log->document());
	end.movePosition(QTextCursor::End);
	const QRect r = log->cursorRect(end);
	return r.top() >= 0 && r.bottom() <= log->viewport()->height();
}

/*! The text of the first line in the console's view. */
QString firstLineInView(QPlainTextEdit * log) {
	return log->cursorForPosition(QPoint(2, 2)).block().text();
}

/*! Turns the mouse wheel over the console's text, notches > 0 up (away from the end). */
void wheel(QPlainTextEdit * log, int notches) {
	QWidget * view = log->viewport();
	const QPoint pos = view->rect().center();
	QWheelEvent e(pos, view->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
				  Qt::NoScrollPhase, false);
	QApplication::sendEvent(view, &e);
}

/*! Clicks into the scroll bar's groove near its top (up) or bottom end, as a user pages. */
void clickGroove(QScrollBar * bar, bool up) {
	// the view shows its bar once it has laid out its children anew
	EXPECT_TRUE(QTest::qWaitFor([bar]() { return bar->isVisible() && bar->height() > 4 * bar->width(); }, 5000));
	const int x = bar->width() / 2;
	// inside the groove, beside the arrows a style may draw at the ends
	const int y = up ? bar->width() + 4 : bar->height() - bar->width() - 4;
	QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

struct ScrollCase {
	const char *							name;
	std::function<void(SolverMainWindow &)>	scrollUp;
	std::function<void(SolverMainWindow &)>	backToEnd;
};

std::ostream & operator<<(std::ostream & os, const ScrollCase & c) { return os << c.name; }

const ScrollCase SCROLL_CASES[] = {
	{ "Wheel",
	  [](SolverMainWindow & w) { wheel(w.m_textBrowserConsoleLog, 3); },
	  [](SolverMainWindow & w) {
		  QScrollBar * bar = w.m_textBrowserConsoleLog->verticalScrollBar();
		  for (int i = 0; i < 200 && bar->value() < bar->maximum(); ++i)
			  wheel(w.m_textBrowserConsoleLog, -1);
	  } },
	{ "Keys",
	  [](SolverMainWindow & w) { QTest::keyClick(w.m_textBrowserConsoleLog, Qt::Key_PageUp); },
	  [](SolverMainWindow & w) { QTest::keyClick(w.m_textBrowserConsoleLog, Qt::Key_End, Qt::ControlModifier); } },
	{ "ScrollBar",
	  [](SolverMainWindow & w) { clickGroove(w.m_textBrowserConsoleLog->verticalScrollBar(), true); },
	  [](SolverMainWindow & w) {
		  QScrollBar * bar = w.m_textBrowserConsoleLog->verticalScrollBar();
		  for (int i = 0; i < 200 && bar->value() < bar->maximum(); ++i)
			  clickGroove(bar, false);
	  } }
};

class ConsoleScrolling : public ::testing::TestWithParam<ScrollCase> {};

} // namespace


// Scrolled up the console stays where the user is while lines arrive; back at the end it follows
// again. While it follows, a change of the view's size (a window manager's resize, a horizontal
// scroll bar that comes with a long line) keeps the last line in view.
TEST_P(ConsoleScrolling, FollowsTheEndUnlessTheUserScrolledUp) {
	const ScrollCase & c = GetParam();
	SolverMainWindow w;
	ASSERT_TRUE(VallornGuiTest::activate(&w));
	w.m_tabWidget->setCurrentWidget(w.m_tabLogfile);
	QPlainTextEdit * log = w.m_textBrowserConsoleLog;
	QScrollBar * bar = log->verticalScrollBar();
	for (int i = 0; i < 300; ++i)
		w.onNewMessage(QString("line %1").arg(i));
	ASSERT_GT(bar->maximum(), 0);
	EXPECT_EQ(bar->value(), bar->maximum());
	EXPECT_TRUE(lastLineInView(log));

	// following: a smaller window and a line wider than the view
	w.resize(w.width() - 100, w.height() - 120);
	EXPECT_TRUE(QTest::qWaitFor([&]() { return log->viewport()->height() < 400 || bar->value() == bar->maximum(); }, 5000));
	w.onNewMessage(QString("a line longer than the view ") + QString(400, '='));
	EXPECT_TRUE(QTest::qWaitFor([&]() { return lastLineInView(log); }, 5000));
	EXPECT_EQ(bar->value(), bar->maximum());

	// scrolled up: new lines do not move the view
	c.scrollUp(w);
	ASSERT_LT(bar->value(), bar->maximum()) << bar->width() << "x" << bar->height() << " visible " << bar->isVisible();
	const QString reading = firstLineInView(log);
	const int at = bar->value();
	for (int i = 0; i < 50; ++i)
		w.onNewMessage(QString("while scrolled up %1").arg(i));
	EXPECT_EQ(bar->value(), at);
	EXPECT_EQ(firstLineInView(log), reading);
	EXPECT_FALSE(lastLineInView(log));

	// back at the end: it follows again
	c.backToEnd(w);
	ASSERT_EQ(bar->value(), bar->maximum());
	for (int i = 0; i < 50; ++i)
		w.onNewMessage(QString("back at the end %1").arg(i));
	EXPECT_EQ(bar->value(), bar->maximum());
	EXPECT_TRUE(lastLineInView(log));
	EXPECT_EQ(log->document()->lastBlock().text().toStdString(), "back at the end 49");
}

INSTANTIATE_TEST_SUITE_P(Ways, ConsoleScrolling, ::testing::ValuesIn(SCROLL_CASES),
						 [](const ::testing::TestParamInfo<ScrollCase> & i) { return std::string(i.param.name); });


// A two-dimensional run has no profile view: the status line beside the buttons shows the last
// line of the output, during the run and at its end "Solver thread has finished."; the console,
// the tab the run stays on, shows its last line.
TEST(SolverConsole, TwoDimensionalRunEndsWithItsStatusLineAndItsLastLineInView) {
	ExampleCopy example("Section2D");
	std::unique_ptr<VALLORN::ArgParser> args = parsedArgs({ "VallornSolverUI", "--num-threads=1", example.project() });
	SolverMainWindow w;
	ASSERT_TRUE(VallornGuiTest::activate(&w));
	w.setupAndRunSolver(*args);
	QLabel * status = w.m_labelStatus;
	EXPECT_TRUE(QTest::qWaitFor([&]() { return !status->text().isEmpty(); }, 60000));
	EXPECT_TRUE(status->isVisible());
	ASSERT_TRUE(QTest::qWaitFor([&]() {
		return w.m_textBrowserConsoleLog->toPlainText().contains("Solver thread has finished.");
	}, 120000));
	ASSERT_TRUE(QTest::qWaitFor([&]() { return !w.m_solverThread->isRunning(); }, 10000));
	QApplication::processEvents();
	EXPECT_EQ(w.exitCode(), 0);
	EXPECT_EQ(w.m_tabWidget->indexOf(w.m_tab1DProfiles), -1);
	EXPECT_EQ(w.m_tabWidget->currentWidget(), w.m_tabLogfile);

	EXPECT_TRUE(status->isVisible());
	EXPECT_EQ(status->text().toStdString(), "Solver thread has finished.");
	EXPECT_GE(status->contentsRect().width(), status->fontMetrics().horizontalAdvance(status->text()));
	QPlainTextEdit * log = w.m_textBrowserConsoleLog;
	// the console keeps the blanks of the output as non-breaking spaces
	EXPECT_EQ(log->document()->lastBlock().text().replace(QChar(0xa0), ' ').trimmed().toStdString(), "Solver thread has finished.");
	EXPECT_TRUE(QTest::qWaitFor([&]() { return lastLineInView(log); }, 5000));
	EXPECT_EQ(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
	VallornGuiTest::screenshot(&w, "VallornSolverUI_Section2D_End_Console");

	// on the statistics tab too; the user may read the console's beginning and come back
	w.m_tabWidget->setCurrentWidget(w.m_tabSolverStats);
	QApplication::processEvents();
	EXPECT_TRUE(status->isVisible());
	VallornGuiTest::screenshot(&w, "VallornSolverUI_Section2D_End_Statistics");
	w.m_tabWidget->setCurrentWidget(w.m_tabLogfile);
	QTest::keyClick(log, Qt::Key_Home, Qt::ControlModifier);
	EXPECT_FALSE(lastLineInView(log));
	QTest::keyClick(log, Qt::Key_End, Qt::ControlModifier);
	EXPECT_TRUE(lastLineInView(log));
}


// A one-dimensional run keeps its status line below the profiles: the window's own shows only
// while another tab is the current one.
TEST(SolverConsole, OneDimensionalRunShowsOneStatusLineAtATime) {
	ExampleCopy example("Wall1D");
	WindowRun run(example, { "--num-threads=1" });
	SolverMainWindow & w = *run.m_window;
	ASSERT_TRUE(run.waitFinished());
	ASSERT_TRUE(QTest::qWaitFor([&]() { return w.m_tabWidget->currentWidget() == w.m_tab1DProfiles; }, 10000));
	EXPECT_FALSE(w.m_labelStatus->isVisible());
	EXPECT_EQ(w.m_widget1DProfiles->m_labelProgress->text(), "Solver thread has finished.");
	w.m_tabWidget->setCurrentWidget(w.m_tabSolverStats);
	EXPECT_TRUE(w.m_labelStatus->isVisible());
	EXPECT_EQ(w.m_labelStatus->text(), "Solver thread has finished.");
}
