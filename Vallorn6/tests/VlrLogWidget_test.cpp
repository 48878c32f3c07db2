/*	The log view: what the user reads of messages and log files. */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QThread>

#include <KOR_MessageHandler.h>

#include <VallornGuiTestSupport.h>

#include "VlrLogFileDialog.h"
#include "VlrLogWidget.h"
#include "VlrTestFixture.h"

namespace {

// Feeds the log view messages through its slot and through the program's message handler, then
// reads text and colour back from the view's document. SetUp connects handler and view before the
// view is shown; TearDown deletes the view before the base class tears down, which also ends the
// connection. A second fixture below writes a small log file and opens it in the log file dialog,
// in its plain form and in the form for a project that failed to load.
class LogWidgetTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		m_log.reset(new VlrLogWidget);
		// The connection type is left automatic: a message sent from the view's own thread reaches
		// the slot at once, one from another thread is queued for the view's event loop.
		QObject::connect(m_handler.get(), &VlrMessageHandler::msgReceived, m_log.get(), &VlrLogWidget::onMsgReceived);
		m_log->resize(600, 200);
		m_log->show();
	}
	void TearDown() override {
		m_log.reset();
		VlrProgramFixture::TearDown();
	}
	QString lastLine() const {
		return m_log->textEdit()->document()->lastBlock().text();
	}
	/*! Colour of the text of the last line. */
	QColor lastColor() const {
		// Judges by the first run of equally formatted characters, so a line coloured in parts
		// counts with the colour of its start.
		QTextBlock b = m_log->textEdit()->document()->lastBlock();
		return b.begin().fragment().charFormat().foreground().color();
	}
	std::unique_ptr<VlrLogWidget> m_log;
};

TEST_F(LogWidgetTest, markupInMessagesIsShownVerbatim) {
	const char * const texts[] = { "Missing <VallornProject> root element.", "a&b &amp; c", "<b>not bold</b>", "  indented  keeps  spaces" };
	for (const char * text : texts) {
		// The added line break must not open an empty block after the text, or lastLine() would
		// read that block.
		m_log->onMsgReceived(3, QString(text) + "\n");
		EXPECT_EQ(lastLine(), text);
		EXPECT_EQ(lastColor(), QColor("#bb0000"));
	}
}

TEST_F(LogWidgetTest, coloursByType) {
	const std::pair<int, const char *> cases[] = { { 0, "#000000" }, { 1, "#000000" }, { 2, "#aa8800" }, { 3, "#bb0000" }, { 4, "#808000" } };
	for (const auto & c : cases) {
		m_log->onMsgReceived(c.first, "line");
		EXPECT_EQ(lastColor(), QColor(c.second)) << c.first;
	}
}

TEST_F(LogWidgetTest, verbosityGateOfTheHandler) {
	// The limit is inclusive: with 4 set, level 5 is dropped even for an error, while levels 4 and
	// -1 pass.
	m_handler->setConsoleVerbosityLevel(4);
	KOR::message("too detailed\n", KOR::MSG_PROGRESS, "[test]", 5);
	KOR::message("error at 5 stays out\n", KOR::MSG_ERROR, "[test]", 5);
	EXPECT_TRUE(m_log->textEdit()->toPlainText().isEmpty());
	KOR::message("always shown\n", KOR::MSG_ERROR, "[test]", -1);
	KOR::message("level four\n", KOR::MSG_WARNING, "[test]", 4);
	EXPECT_EQ(m_log->textEdit()->toPlainText(), "always shown\nlevel four");
}

TEST_F(LogWidgetTest, followsNewLinesUnlessScrolledUp) {
	for (int i = 0; i < 100; ++i)
		m_log->onMsgReceived(0, QString("line %1").arg(i));
	QScrollBar * bar = m_log->textEdit()->verticalScrollBar();
	// Without a scroll range both values would be 0 and the comparisons below would prove nothing.
	ASSERT_GT(bar->maximum(), 0);
	EXPECT_EQ(bar->value(), bar->maximum());
	bar->setValue(3);
	m_log->onMsgReceived(0, "more");
	EXPECT_EQ(bar->value(), 3);
	bar->setValue(bar->maximum());
	m_log->onMsgReceived(0, "and more");
	EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(LogWidgetTest, messagesOfAWorkerThreadArriveInTheGuiThread) {
	QThread * guiThread = QThread::currentThread();
	QThread * seenIn = nullptr;
	// With the view as context object the lambda runs in the view's thread, so seenIn names the
	// thread of delivery, not the sender's.
	QObject::connect(m_handler.get(), &VlrMessageHandler::msgReceived, m_log.get(), [&seenIn]() { seenIn = QThread::currentThread(); });
	std::unique_ptr<QThread> worker(QThread::create([]() { KOR::message("from the worker\n", KOR::MSG_PROGRESS, "[test]", 1); }));
	worker->start();
	// wait() blocks this thread without running its event loop, so the queued message is still
	// undelivered at the next check.
	worker->wait();
	EXPECT_TRUE(m_log->textEdit()->toPlainText().isEmpty()); // queued, not yet there
	EXPECT_TRUE(waitUntil([this]() { return lastLine() == "from the worker"; }, 30000));
	EXPECT_EQ(seenIn, guiThread);
}

TEST_F(LogWidgetTest, logFileLinesColouredByLabel) {
	QTemporaryDir dir;
	const QString path = dir.filePath("run.log");
	{
		// The inner block closes the file, so its lines are on disk before the view reads them.
		QFile f(path);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("12:00\t[Progress]\tstart <VallornProject>\n12:01\t[Warning ]\tslow\n12:02\t[Error   ]\tbroken\n");
	}
	m_log->loadLogFile(path);
	QTextBlock b = m_log->textEdit()->document()->firstBlock();
	EXPECT_EQ(b.text(), "12:00\t[Progress]\tstart <VallornProject>");
	EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), QColor("#000000"));
	b = b.next();
	EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), QColor("#aa8800"));
	b = b.next();
	EXPECT_EQ(b.text(), "12:02\t[Error   ]\tbroken");
	EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), QColor("#bb0000"));

	m_log->loadLogFile(dir.filePath("missing.log"));
	// The whole text is compared: a failed load replaces the lines of the file before.
	EXPECT_EQ(m_log->textEdit()->toPlainText(), QString("Cannot open logfile '%1'.").arg(dir.filePath("missing.log")));
}

} // namespace


namespace {

class LogFileDialogTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		ASSERT_TRUE(m_dir.isValid());
		m_logFile = m_dir.filePath("Vallorn6.log");
		QFile f(m_logFile);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("2026-12-31 10:00:00\t[Progress]\t[main]\tReading project.\n"
				"2026-12-31 10:00:01\t[Error   ]\t[Project::readXML]\tError in line 3 of project file:\n"
				"2026-12-31 10:00:01\t[Error   ]\t[Project::readXML]\tMissing <VallornProject> root element & header.\n");
	}
	QTemporaryDir		m_dir;
	QString				m_logFile;
	// No dialog is handed this handler; the reload test reads the effect of the button from it.
	VlrProjectHandler	m_projectHandler;
};

TEST_F(LogFileDialogTest, plainFormShowsTheLogOnly) {
	VlrLogFileDialog dlg;
	dlg.setLogFile(m_logFile, QString(), false);
	// Child widgets of a hidden dialog all report isVisible() as false, so the checks below need
	// the dialog shown.
	dlg.show();
	EXPECT_EQ(dlg.windowTitle(), "Vallorn6.log");
	EXPECT_FALSE(dlg.labelOpenFileError->isVisible());
	EXPECT_FALSE(dlg.m_pushButtonOpenFileInTextEditor->isVisible());
	EXPECT_FALSE(dlg.m_pushButtonReloadProject->isVisible());
	EXPECT_FALSE(dlg.m_pushButtonHelp->isVisible());
	EXPECT_TRUE(dlg.logWidget->textEdit()->toPlainText().contains("Missing <VallornProject> root element & header."));
}

TEST_F(LogFileDialogTest, loadFailedFormReloadsAndLeavesThreeLines) {
	VlrLogWidget log;
	QObject::connect(m_handler.get(), &VlrMessageHandler::msgReceived, &log, &VlrLogWidget::onMsgReceived);
	const QString project = m_dir.filePath("walls/wall.v6p");
	VlrLogFileDialog dlg;
	dlg.setLogFile(m_logFile, project, true);
	dlg.show();
	EXPECT_TRUE(dlg.labelOpenFileError->isVisible());
	EXPECT_EQ(dlg.labelOpenFileError->text(), QString("Error opening file '%1'.").arg(project));
	EXPECT_TRUE(dlg.m_pushButtonOpenFileInTextEditor->isVisible());
	EXPECT_TRUE(dlg.m_pushButtonReloadProject->isVisible());
	EXPECT_FALSE(dlg.m_pushButtonHelp->isVisible());
	VallornGuiTest::screenshot(&dlg, "Vallorn6_LogFileDialog_loadFailed");

	QTest::mouseClick(dlg.m_pushButtonReloadProject, Qt::LeftButton);
	EXPECT_FALSE(dlg.isVisible());
	// The click leaves a request in the handler; the project file named here was never written, so
	// no load could succeed.
	EXPECT_TRUE(m_projectHandler.m_reloadRequested);
	EXPECT_EQ(log.textEdit()->toPlainText(), QString("------------------------------------------------------\n"
													 "Reload project '%1'\n"
													 "------------------------------------------------------").arg(project));
}

} // namespace
