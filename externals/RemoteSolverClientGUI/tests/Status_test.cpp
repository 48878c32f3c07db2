/*	The job status widget against a fake server: the table with its colours and owners, the
	buttons each job offers (also after sorting), and the download of results into a private
	directory under a safe name.
*/
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <VallornGuiTestSupport.h>

#include <RSC_RemoteSolverClientBase.h>
#include <RSC_RemoteSolverClientCommands.h>
#include <RSC_StatusWidget.h>

#include "RSCTestMessages.h"

namespace {

using namespace RSC;

using RSCTest::message;

// Feeds a job status widget three fixed jobs over a loopback connection and checks the table, the
// buttons and the bytes that clicks send. jobList() packs the jobs into one list message, which
// SetUp() writes after connecting, without a login; a test starts once three rows stand in the
// table. Sorting moves rows, so a job is looked up by its path through rowOf() and not by a fixed
// row number. Commands are compared with what RemoteSolverClientCommands builds, and the test
// writes the download's reply itself.
QByteArray jobList(const QList<QByteArray> & jobs) { return RSCTest::listMessage(MT_JobList, jobs); }

// 120 characters, of which the last 80 are all 'r': the shortened text has lost the words at the
// front, so the download button cannot be decided from the table cell.
const QByteArray LONG_READY = "Ready for download: " + QByteArray(100, 'r');

class Status : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_server.listen(QHostAddress::LocalHost));
		m_client.setShowMessageBoxes(false);
		m_widget.setClientBase(&m_client);
		m_client.connectToServer("127.0.0.1", m_server.serverPort());
		ASSERT_TRUE(QTest::qWaitFor([this]() { return m_server.hasPendingConnections(); }, 5000));
		m_peer = m_server.nextPendingConnection();
		ASSERT_TRUE(QTest::qWaitFor([this]() { return m_client.m_tcpSocket->state() == QAbstractSocket::ConnectedState; }, 5000));
		m_client.expectReply(false);
		// Each job is six lines: user, solver, path, status, progress messages joined by a
		// backslash and a bar, and yes or no for the user's own job. The table swaps path and
		// status, so the status is column 2 and the path column 3.
		m_peer->write(jobList({ "anna\nVS\njobs/anna/Wall/run1\nRunning\nstep 1\\|step 2\nyes",
								"anna\nVS\n../../x/run2\nProcessed\ndone\\|" + LONG_READY + "\nyes",
								"bob\nVS\njobs/bob/Roof/run3\nQueued\nwaiting\nno" }));
		ASSERT_TRUE(QTest::qWaitFor([this]() { return m_widget.m_tableWidgetStatus->rowCount() == 3; }, 5000));
	}
	// The row holds only until the next sort. An unknown path gives -1, for which item() returns
	// null, so callers use the paths from SetUp().
	int rowOf(const QString & path) const {
		for (int r = 0; r < m_widget.m_tableWidgetStatus->rowCount(); ++r)
			if (m_widget.m_tableWidgetStatus->item(r, 3)->text() == path)
				return r;
		return -1;
	}
	QByteArray serverReads(int n) {
		// EXPECT, because ASSERT returns without a value and cannot stand in this function. After
		// a timeout read() gives what has come, and the caller's comparison fails.
		EXPECT_TRUE(QTest::qWaitFor([&]() { return m_peer->bytesAvailable() >= n; }, 5000));
		return m_peer->read(n);
	}

	QTcpServer				m_server;
	QTcpSocket *			m_peer = nullptr;
	RemoteSolverClientBase	m_client;
	StatusWidget			m_widget;
};

TEST_F(Status, tableShowsJobsWithColoursOwnersAndShortenedProgress) {
	QTableWidget * t = m_widget.m_tableWidgetStatus;
	const int running = rowOf("jobs/anna/Wall/run1"), processed = rowOf("../../x/run2"), other = rowOf("jobs/bob/Roof/run3");
	EXPECT_EQ(t->item(running, 2)->foreground().color(), QColor(200, 0, 0));
	EXPECT_EQ(t->item(running, 4)->text(), "step 2");
	EXPECT_EQ(t->item(processed, 4)->text(), QString(LONG_READY.right(80)));
	// Without the flag selectRow() selects nothing in that row, in keeping with the third case of
	// Offers, where no button is enabled.
	EXPECT_FALSE(t->item(other, 0)->flags() & Qt::ItemIsSelectable);
}

/*! A job selected and the buttons it offers. */
struct OfferCase {
	// Becomes part of the test's name, so only letters, digits and underscores are allowed.
	const char *	name;
	const char *	path;
	bool			kill, remove, download;
};

class Offers : public Status, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(Offers, followTheSelectedJobAlsoAfterSorting) {
	const OfferCase & c = GetParam();
	// -1 skips the sort. Descending by path gives run3, run1, run2; descending by status gives
	// Running, Queued, Processed, so run1, run3, run2. Buttons decided by a row's place in the
	// received list would be wrong in these orders.
	for (int column : { -1, 3, 2 }) {
		if (column >= 0)
			m_widget.m_tableWidgetStatus->sortItems(column, Qt::DescendingOrder);
		// A row still selected from the round before could leave the buttons as they were and
		// prove nothing about this order.
		m_widget.m_tableWidgetStatus->clearSelection();
		m_widget.m_tableWidgetStatus->selectRow(rowOf(c.path));
		EXPECT_EQ(m_widget.m_pushButtonKill->isEnabled(), c.kill) << column;
		EXPECT_EQ(m_widget.m_pushButtonRemove->isEnabled(), c.remove) << column;
		// offered by the whole message, which the column shows only in part
		EXPECT_EQ(m_widget.m_pushButtonDownload->isEnabled(), c.download) << column;
	}
}

INSTANTIATE_TEST_SUITE_P(Status, Offers, ::testing::Values(
	OfferCase{ "running", "jobs/anna/Wall/run1", true, false, false },
	OfferCase{ "processedReady", "../../x/run2", false, true, true },
	OfferCase{ "otherUsersJob", "jobs/bob/Roof/run3", false, false, false }),
	[](const ::testing::TestParamInfo<OfferCase> & i) { return std::string(i.param.name); });

TEST_F(Status, killAfterSortingSendsThePathOfTheSelectedJob) {
	// Ascending by path puts run2 first and run1 second, while run1 came first in the message.
	m_widget.m_tableWidgetStatus->sortItems(3, Qt::AscendingOrder);
	m_widget.m_tableWidgetStatus->selectRow(rowOf("jobs/anna/Wall/run1"));
	m_widget.m_pushButtonKill->click();
	QByteArray expected;
	RemoteSolverClientCommands::createStringCommandMessage("jobs/anna/Wall/run1", MT_KillJob, expected);
	EXPECT_EQ(serverReads(expected.size()), expected);
}

TEST_F(Status, hostilePathDownloadsIntoThePrivateDirectoryUnderASafeName) {
	QSignalSpy complete(&m_widget, &StatusWidget::downloadComplete);
	m_widget.m_tableWidgetStatus->selectRow(rowOf("../../x/run2"));
	m_widget.m_pushButtonDownload->click();
	QByteArray expected;
	RemoteSolverClientCommands::createStringCommandMessage("../../x/run2", MT_DownloadJob, expected);
	EXPECT_EQ(serverReads(expected.size()), expected);
	m_peer->write(message(MT_JobResults, "7z archive bytes"));
	ASSERT_TRUE(complete.wait(5000));
	const QString file = complete.at(0).at(0).toString();
	// The name comes from the folder above the last part, "x", with the ending added; the leading
	// ".." parts leave no trace.
	EXPECT_EQ(QFileInfo(file).fileName(), "x.7z");
	EXPECT_TRUE(file.startsWith(QDir::tempPath() + "/"));
	QFile f(file);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(f.readAll(), QByteArray("7z archive bytes"));
}

TEST(StatusNames, sanitizedFileNamesKeepOnlySafeCharactersOfTheLastPart) {
	EXPECT_EQ(StatusWidget::sanitizedFileName("jobs/anna/Wall.7z"), "Wall.7z");
	EXPECT_EQ(StatusWidget::sanitizedFileName("../../x.7z"), "x.7z");
	// The last part is "W a;l$l.7z"; the blank, the semicolon and the dollar sign are dropped.
	EXPECT_EQ(StatusWidget::sanitizedFileName("a\\b\\W a;l$l.7z"), "Wall.7z");
	// The last part is only dots, which are stripped from the front; nothing is left, so a fixed
	// name stands in.
	EXPECT_EQ(StatusWidget::sanitizedFileName("../.."), "results");
	EXPECT_EQ(StatusWidget::sanitizedFileName("..7z"), "7z");
}

// The job list as the picture shows it, the processed job of the user selected: the five
// columns, a row per job with the user's own in black and the other user's in gray, the selected
// job's progress messages one per line (each its last 80 characters), the buttons that job
// offers, and no header or button text cut.
TEST_F(Status, screenshot) {
	m_widget.resize(720, 360);
	m_widget.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_widget));
	QTableWidget * t = m_widget.m_tableWidgetStatus;
	t->selectRow(rowOf("../../x/run2"));

	ASSERT_EQ(t->columnCount(), 5);
	QStringList headers;
	for (int c = 0; c < t->columnCount(); ++c)
		headers << t->horizontalHeaderItem(c)->text();
	EXPECT_EQ(headers, QStringList({ "User ID", "Solver ID", "Status", "Path", "Progress Msg" }));
	struct Row { const char * path; QStringList cells; bool own; };
	const Row rows[] = {
		{ "jobs/anna/Wall/run1", { "anna", "VS", "Running", "jobs/anna/Wall/run1", "step 2" }, true },
		{ "../../x/run2", { "anna", "VS", "Processed", "../../x/run2", QString(LONG_READY.right(80)) }, true },
		{ "jobs/bob/Roof/run3", { "bob", "VS", "Queued", "jobs/bob/Roof/run3", "waiting" }, false },
	};
	ASSERT_EQ(t->rowCount(), 3);
	for (const Row & r : rows) {
		SCOPED_TRACE(r.path);
		const int row = rowOf(r.path);
		ASSERT_GE(row, 0);
		QStringList cells;
		for (int c = 0; c < t->columnCount(); ++c)
			cells << t->item(row, c)->text();
		EXPECT_EQ(cells, r.cells);
		EXPECT_EQ(t->item(row, 0)->foreground().color() == QColor(Qt::gray), !r.own);
		// every row in view without scrolling
		EXPECT_GE(t->visualItemRect(t->item(row, 0)).top(), 0);
		EXPECT_LE(t->visualItemRect(t->item(row, 0)).bottom(), t->viewport()->height());
	}
	// the user, solver, status and path columns show their texts whole
	for (int c = 0; c < 4; ++c)
		for (const Row & r : rows) {
			const QTableWidgetItem * item = t->item(rowOf(r.path), c);
			EXPECT_LE(t->fontMetrics().horizontalAdvance(item->text()), t->columnWidth(c)) << item->text().toStdString();
		}
	// One row of five cells: selecting acts on the whole row and leaves no second job selected.
	EXPECT_EQ(t->selectedItems().size(), 5);
	EXPECT_EQ(t->selectedItems().first()->row(), rowOf("../../x/run2"));
	QPlainTextEdit * messages = m_widget.findChild<QPlainTextEdit *>("plainTextEdit");
	ASSERT_NE(messages, nullptr);
	EXPECT_TRUE(messages->isVisible());
	EXPECT_EQ(messages->toPlainText(), "done\n" + QString(LONG_READY.right(80)));
	EXPECT_TRUE(m_widget.m_pushButtonKill->isVisible());
	EXPECT_FALSE(m_widget.m_pushButtonKill->isEnabled());
	EXPECT_TRUE(m_widget.m_pushButtonRemove->isEnabled());
	EXPECT_TRUE(m_widget.m_pushButtonDownload->isEnabled());
	EXPECT_EQ(m_widget.m_pushButtonDownload->text(), "Get Results");
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(&m_widget);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();

	VallornGuiTest::screenshot(&m_widget, "remote-solver-jobs");
}

} // namespace
