/*	The remote solver page of the simulation view against a scripted fake service on the
	loopback interface: the solver list with its classification and preselection, a job
	submission with its package, and a downloaded archive that ends in the project's result
	directory.
*/
#include <archive.h>
#include <archive_entry.h>

#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <VallornGuiTestSupport.h>

#include <RSC_LoginWidget.h>
#include <RSC_RemoteSolverClientCommands.h>
#include <RSC_StatusWidget.h>

#include <RSCTestMessages.h>

#include "VlrRemoteSolverResultDownloadDialog.h"
#include "VlrRemoteSolverStatusWidget.h"
#include "VlrRemoteSolverSubmitWidget.h"
#include "VlrSimulationTestSupport.h"

namespace {

using namespace RSC;

using RSCTest::message;

QByteArray list(int type, const QList<QByteArray> & texts) { return RSCTest::listMessage(type, texts); }

// The page and the fake service live in the same thread. Data moves between them only while the
// event loop runs, so each step of the exchange waits with qWaitFor() and a test has to play both
// sides in the right order.
class RemoteSolverTest : public SimulationViewFixture {
protected:
	void SetUp() override {
		SimulationViewFixture::SetUp();
		openSimulationView();
		// The page exists only after the simulation view has been opened, and the pointer stays
		// null if the name does not match.
		m_page = child<VlrRemoteSolverSubmitWidget>("widgetRSS");
		ASSERT_NE(m_page, nullptr);
		m_page->setShowMessageBoxes(false);
		// Without a port argument the system picks a free one, so tests can run side by side;
		// login() asks the server for its number.
		ASSERT_TRUE(m_server.listen(QHostAddress::LocalHost));
	}
	/*! Logs in through the login widget; the fake answers with the solver list. */
	void login(const QList<QByteArray> & solvers) {
		QTabWidget * tabs = child<QTabWidget>("tabWidgetSolverChoices");
		// Tab 2 is the remote solver; its page has to be the current one before its widgets are
		// used.
		tabs->setCurrentIndex(2);
		m_page->m_loginWidget->m_comboBoxServerIP->setCurrentText("127.0.0.1");
		m_page->m_loginWidget->m_lineEditServerPort->setText(QString::number(m_server.serverPort()));
		m_page->m_loginWidget->m_lineEditUser->setText("anna");
		m_page->m_loginWidget->m_lineEditPassword->setText("secret");
		m_page->m_loginWidget->m_pushButtonLogin->click();
		// The connection is made while this wait runs the event loop; the click alone only starts
		// it.
		ASSERT_TRUE(QTest::qWaitFor([this]() { return m_server.hasPendingConnections(); }, 5000));
		// The socket is a child of the server, which deletes it, so m_peer must not be deleted
		// here.
		m_peer = m_server.nextPendingConnection();
		// The request is taken to its last byte before the answer goes out. Bytes left over would
		// be read as the start of the next request and shift each later check.
		read(16 + 5 + 32);
		m_peer->write(message(MT_LoginSuccessful));
		read(16);	// solver list request
		m_peer->write(list(MT_SolverList, solvers));
		read(16);	// job list request
		// The fields of a job are separated by line breaks: user, solver, path, status, progress
		// text and a closing yes or no. The table shows the status before the path, so its columns
		// do not follow the order of the message.
		m_peer->write(list(MT_JobList, { "anna\nVallorn_6.1\njobs/anna/Wall/run\nProcessed\nsolved\\|Ready for download: Wall.7z\nyes",
										 "bob\nVallorn_6.1\njobs/bob/Roof/run\nRunning\nstep 12\nno" }));
		// Two rows mean that the last answer has been handled and the login is complete. A failed
		// assertion leaves login() only, and the calling test continues.
		ASSERT_TRUE(QTest::qWaitFor([this]() { return m_page->m_statusWidget->m_tableWidgetStatus->rowCount() == 2; }, 5000));
	}
	/*! Selects the row of the job with that path, as the user clicks it. */
	void selectJob(const QString & path) {
		// Column 3 of the table holds the path. If no row has it, the selection stays as it was.
		QTableWidget * table = m_page->m_statusWidget->m_tableWidgetStatus;
		for (int r = 0; r < table->rowCount(); ++r)
			if (table->item(r, 3)->text() == path)
				table->selectRow(r);
	}
	QByteArray read(int n) {
		// A message can arrive in pieces, so this waits until at least n bytes are there. It uses
		// EXPECT because ASSERT cannot be used in a function with a return value; after a timeout
		// the result is shorter than n.
		EXPECT_TRUE(QTest::qWaitFor([&]() { return m_peer->bytesAvailable() >= n; }, 10000)) << n;
		return m_peer->read(n);
	}

	VlrRemoteSolverSubmitWidget *	m_page = nullptr;
	QTcpServer						m_server;
	// Null until login() has accepted the connection.
	QTcpSocket *					m_peer = nullptr;
};

/*! A solver list, the items' looks and the preselected one. */
struct SolverCase {
	const char *			name;
	QList<QByteArray>		solvers;
	// One value for each solver, in the order of the list; the same holds for bold.
	std::vector<bool>		suitable;
	std::vector<bool>		bold;
	// Index of the item that has to be selected without any action of the user.
	int						current;
};

class SolverCases : public RemoteSolverTest, public ::testing::WithParamInterface<SolverCase> {};

TEST_P(SolverCases, areClassifiedAndTheNewestPreselected) {
	const SolverCase & c = GetParam();
	login(c.solvers);
	QComboBox * combo = m_page->m_comboBoxSolver;
	// The loop uses the item's index for the expected vectors as well, so a different count must
	// end the test here.
	ASSERT_EQ(combo->count(), c.solvers.size());
	for (int i = 0; i < combo->count(); ++i) {
		// Each item carries the suitability in the role after Qt::UserRole and, in Qt::UserRole
		// itself, the solver's name exactly as the service sent it.
		EXPECT_EQ(combo->itemData(i, Qt::UserRole + 1).toBool(), c.suitable[i]) << i;
		EXPECT_EQ(combo->itemData(i, Qt::FontRole).value<QFont>().bold(), c.bold[i]) << i;
		EXPECT_EQ(combo->itemData(i).toString(), QString(c.solvers[i]));
	}
	EXPECT_EQ(combo->currentIndex(), c.current);
}

// The program is version 6.1.8. From 6.1, 6.3 and 6.0 it preselects 6.3 at index 1; 6.0 is
// suitable but not bold. An entry 6.1.8 is accepted, while 5.9 has another major version. In the
// last list nothing is suitable, and the selection still falls on "Vallorn_7.0" at index 1 rather
// than on the first item.
INSTANTIATE_TEST_SUITE_P(RemoteSolver, SolverCases, ::testing::Values(
	SolverCase{ "newerMinorPreselected", { "Vallorn_6.1", "Vallorn_6.3", "Vallorn_6.0" }, { true, true, true }, { true, true, false }, 1 },
	SolverCase{ "patchCountsAsMinor", { "Vallorn_6.1.8", "Vallorn_5.9" }, { true, false }, { true, false }, 0 },
	SolverCase{ "otherProductsOnly", { "Other_6.1", "Vallorn_7.0", "Vallorn_x_6.1" }, { false, false, false }, { false, false, false }, 1 }),
	[](const ::testing::TestParamInfo<SolverCase> & i) { return std::string(i.param.name); });

TEST_F(RemoteSolverTest, submittedJobSendsThePackageAndRemovesItWhenAccepted) {
	login({ "Vallorn_6.1" });
	// After the login the fast queue is selected, so the slow one has to be chosen before the job
	// is submitted.
	m_page->m_radioButtonSlow->setChecked(true);
	ASSERT_TRUE(QTest::qWaitFor([this]() { return m_page->m_pushButtonSubmit->isEnabled(); }, 5000));
	m_page->m_pushButtonSubmit->click();
	const QByteArray head = read(16);
	qint64 size = 0, type = 0;
	// A message starts with two 64-bit numbers, its total size and its type. The size includes
	// these 16 bytes, which is why they are subtracted for the rest.
	QDataStream(head) >> size >> type;
	EXPECT_EQ(type, MT_SubmitJob);
	const QByteArray rest = read(static_cast<int>(size - 16));
	// Solver, project file and command line arrive as separate lines. If the check fails only the
	// first 80 bytes are printed, as the package follows in the same message.
	EXPECT_TRUE(rest.contains("\nVallorn_6.1\nWall.v6p\n--verbosity-level=0\n1")) << rest.left(80).toStdString();
	const QString package = m_tmp.filePath("Wall.1.v6pp");
	// The package stays on disk until the service has answered; only the acceptance removes it and
	// clears the path kept by the page.
	EXPECT_TRUE(QFileInfo::exists(package));
	m_peer->write(message(MT_JobAccepted));
	EXPECT_TRUE(QTest::qWaitFor([&]() { return !QFileInfo::exists(package); }, 5000));
	EXPECT_TRUE(m_page->m_packageFile.isEmpty());
}

TEST_F(RemoteSolverTest, failedSendingSaysWhyAndLeavesNoPackage) {
	login({ "Vallorn_6.1" });
	ASSERT_TRUE(QTest::qWaitFor([this]() { return m_page->m_pushButtonSubmit->isEnabled(); }, 5000));
	m_page->m_tcpSocket->abort();
	// the button is still enabled: the page learns of the lost connection only now
	const QString text = VallornGuiTest::answerNextMessageBox([&]() { m_page->on_pushButtonSubmit_clicked(); }, QMessageBox::Ok);
	EXPECT_EQ(text, "Socket not connected.");
	// The package was to be written beside the project before sending, so the failure must not
	// leave it there.
	EXPECT_FALSE(QFileInfo::exists(m_tmp.filePath("Wall.1.v6pp")));
}

TEST_F(RemoteSolverTest, projectFolderThatTakesNoFileStopsBeforeTheExport) {
	const QString share = m_tmp.filePath("share");
	// The project is opened in its own folder before the login, so that this folder can be removed
	// without touching the rest of m_tmp.
	openProject(share + "/Wall.v6p");
	login({ "Vallorn_6.1" });
	ASSERT_TRUE(QTest::qWaitFor([this]() { return m_page->m_pushButtonSubmit->isEnabled(); }, 5000));
	// the project is saved, then its folder is lost (a share gone, a stick pulled) and a plain
	// file takes its name: nothing can be made there, for root neither; the save request
	// stands in for the save that succeeded just before
	ASSERT_TRUE(QDir(share).removeRecursively());
	{
		// Opening for writing creates the empty file; the end of the block closes it before the
		// submission starts.
		QFile f(share);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	}
	m_window->m_projectHandler.setSaveRequestHandler([]() { return true; });
	const QString package = share + "/Wall.1.v6pp";
	const QString text = VallornGuiTest::answerNextMessageBox([&]() { m_page->m_pushButtonSubmit->click(); }, QMessageBox::Ok);
	EXPECT_EQ(text, "Cannot write to temporary file '" + package + "'");
	EXPECT_EQ(m_peer->bytesAvailable(), 0) << "nothing sent";
	// An empty path shows that the page does not hold on to a package it could not create.
	EXPECT_TRUE(m_page->m_packageFile.isEmpty());
	EXPECT_EQ(QFileInfo(share).size(), 0) << "the file in the folder's place is left as it was";
}

/*! An archive as the service sends it: the run's directory with project and results. */
QByteArray resultArchive(const QString & archive) {
	struct archive * a = archive_write_new();
	archive_write_set_format_7zip(a);
	EXPECT_EQ(archive_write_open_filename(a, QFile::encodeName(archive).constData()), ARCHIVE_OK);
	for (const char * name : { "run/Wall.v6p", "run/Wall/log/screenlog.txt", "run/Wall/results/T.v6o" }) {
		struct archive_entry * e = archive_entry_new();
		archive_entry_set_pathname(e, name);
		archive_entry_set_filetype(e, AE_IFREG);
		archive_entry_set_perm(e, 0644);
		// The size must match the four bytes of "data" written below, and it has to be set before
		// the header.
		archive_entry_set_size(e, 4);
		archive_write_header(a, e);
		archive_write_data(a, "data", 4);
		archive_entry_free(e);
	}
	// The 7z file is complete only after closing, so it must not be read back earlier.
	archive_write_close(a);
	archive_write_free(a);
	QFile f(archive);
	EXPECT_TRUE(f.open(QIODevice::ReadOnly));
	return f.readAll();
}

TEST_F(RemoteSolverTest, downloadedArchiveEndsInTheProjectsResultDirectory) {
	login({ "Vallorn_6.1" });
	const QByteArray bytes = resultArchive(m_tmp.filePath("built.7z"));
	selectJob("jobs/anna/Wall/run");
	ASSERT_TRUE(m_page->m_statusWidget->m_pushButtonDownload->isEnabled());
	QString info;
	bool dialogSeen = false;
	// The click opens modal windows that would block the test. The first function plays the user
	// and the service, the second one answers each window that appears.
	VallornGuiTest::runModals([&]() {
		m_page->m_statusWidget->m_pushButtonDownload->click();
		// The download request is read completely before the results are sent, as in login().
		read(16 + 8 + 18);
		m_peer->write(message(MT_JobResults, bytes));
		// The text is filled in when the closing message box appears, so this waits until the
		// archive has been unpacked and installed.
		EXPECT_TRUE(QTest::qWaitFor([&]() { return !info.isEmpty(); }, 10000));
	}, [&](QWidget * w) {
		if (VlrRemoteSolverResultDownloadDialog * d = qobject_cast<VlrRemoteSolverResultDownloadDialog *>(w)) {
			dialogSeen = true;
			// The project's own directory is the default, and accepting the dialog unchanged must
			// therefore install the results there.
			EXPECT_TRUE(d->m_radioButtonCurrentDirectory->isChecked());
			EXPECT_LE(d->height(), d->sizeHint().height() + 10);	// no large empty area
			VallornGuiTest::screenshot(d, "remote-solver-download");
			d->accept();
		}
		else if (QMessageBox * box = qobject_cast<QMessageBox *>(w)) {
			info = box->text();
			// Without this the box would stay open and the wait above could not come to its end.
			box->accept();
		}
	});
	EXPECT_TRUE(dialogSeen);
	EXPECT_TRUE(info.startsWith("Extracted results of project 'Wall.v6p'")) << info.toStdString();
	// The archive's top directory "run" is gone: its "Wall" directory ends up directly beside the
	// project file.
	QFile results(m_tmp.filePath("Wall/results/T.v6o"));
	ASSERT_TRUE(results.open(QIODevice::ReadOnly));
	EXPECT_EQ(results.readAll(), QByteArray("data"));
	// nothing of the extraction is left beside the project
	EXPECT_TRUE(QDir(m_tmp.path()).entryList({ "extract-*" }, QDir::Dirs).isEmpty());
}

/*! While alive, the system's temporary directory is one in which nothing can be made. */
class LockedTemporaryDirectory {
public:
	// Members are initialised in the order of their declaration: the old value is read before
	// TMPDIR changes, and the directory is made before m_lock locks it. On Unix, Qt takes the
	// temporary path from TMPDIR.
	explicit LockedTemporaryDirectory(const QString & dir)
		: m_old(qgetenv("TMPDIR")), m_had(qEnvironmentVariableIsSet("TMPDIR")), m_made(QDir().mkpath(dir)), m_lock(dir)
	{
		qputenv("TMPDIR", QFile::encodeName(dir));
	}
	// The variable is restored first; m_lock gives the directory free afterwards, when the members
	// are destroyed.
	~LockedTemporaryDirectory() {
		if (m_had)
			qputenv("TMPDIR", m_old);
		else
			qunsetenv("TMPDIR");
	}
	bool locked() const { return m_made && m_lock.locked(); }
private:
	QByteArray					m_old;
	// Needed beside m_old, because qgetenv() returns an empty value both for a variable that is
	// empty and for one that is not set.
	bool						m_had;
	bool						m_made;
	VallornGuiTest::LockedDir	m_lock;
};

TEST_F(RemoteSolverTest, withoutATemporaryDirectoryTheUserChoosesWhereTheArchiveGoes) {
	// Only Qt's own file dialog is a widget that the handler below can find and fill in; a native
	// one would stay out of its reach.
	VlrSettings::instance().m_dontUseNativeDialogs = true;
	EXPECT_NE(m_page->findChild<VlrRemoteSolverStatusWidget *>("statusWidget"), nullptr);
	login({ "Vallorn_6.1" });
	const QByteArray bytes = resultArchive(m_tmp.filePath("built.7z"));
	selectJob("jobs/anna/Wall/run");
	const QString chosen = m_tmp.filePath("chosen/Wall-results.7z");
	QDir().mkpath(QFileInfo(chosen).absolutePath());
	// Locked only now, after the archive has been built and the target directory made. The
	// destructor restores TMPDIR, also when the test is skipped.
	LockedTemporaryDirectory locked(m_tmp.filePath("locked-tmp"));
	if (!locked.locked())
		GTEST_SKIP() << "cannot lock the directory";
	QString caption, start;
	bool downloadDialog = false;
	VallornGuiTest::runModals([&]() {
		m_page->m_statusWidget->m_pushButtonDownload->click();
		read(16 + 8 + 18);
		m_peer->write(message(MT_JobResults, bytes));
		// The download dialog appears after the save dialog and the transfer, so seeing it means
		// that the archive has been received.
		EXPECT_TRUE(QTest::qWaitFor([&]() { return downloadDialog; }, 10000));
	}, [&](QWidget * w) {
		// The order of the casts matters: the file dialog and the download dialog are QDialogs too
		// and would otherwise end in the last branch.
		if (QFileDialog * d = qobject_cast<QFileDialog *>(w)) {
			caption = d->windowTitle();
			// The field may hold a bare name or a full path. filePath() puts the directory in
			// front of a relative name and leaves an absolute one alone.
			start = QDir(d->directory()).filePath(d->findChild<QLineEdit *>("fileNameEdit")->text());
			d->findChild<QLineEdit *>("fileNameEdit")->setText(chosen);
			// QFileDialog::accept() is protected, so the call goes through the public slot of the
			// base class.
			static_cast<QDialog *>(d)->accept();
		}
		else if (QDialog * d = qobject_cast<VlrRemoteSolverResultDownloadDialog *>(w)) {
			downloadDialog = true;
			d->reject();	// the archive stays where it was written
		}
		else if (QDialog * other = qobject_cast<QDialog *>(w)) {
			ADD_FAILURE() << "unexpected window '" << other->windowTitle().toStdString() << "'";
			// An unexpected window is closed as well, so that the test ends with a failure instead
			// of hanging.
			other->reject();
		}
	});
	EXPECT_EQ(caption, "Save results file");
	// offered beside the project, under the job's name
	EXPECT_EQ(QFileInfo(start).absoluteFilePath(), QFileInfo(m_tmp.filePath("Wall.7z")).absoluteFilePath());
	QFile written(chosen);
	ASSERT_TRUE(written.open(QIODevice::ReadOnly));
	// The chosen file must hold the archive byte for byte, as the service sent it.
	EXPECT_EQ(written.readAll(), bytes);
}

TEST_F(RemoteSolverTest, cancelledSaveDialogCancelsTheDownload) {
	VlrSettings::instance().m_dontUseNativeDialogs = true;
	login({ "Vallorn_6.1" });
	selectJob("jobs/anna/Wall/run");
	LockedTemporaryDirectory locked(m_tmp.filePath("locked-tmp"));
	if (!locked.locked())
		GTEST_SKIP() << "cannot lock the directory";
	bool asked = false;
	// The fake service has nothing to do here: the click returns once the save dialog has been
	// rejected.
	VallornGuiTest::runModals([&]() { m_page->m_statusWidget->m_pushButtonDownload->click(); }, [&](QWidget * w) {
		if (QFileDialog * d = qobject_cast<QFileDialog *>(w)) {
			asked = true;
			d->reject();
		}
		else if (QDialog * other = qobject_cast<QDialog *>(w))
			other->reject();
	});
	EXPECT_TRUE(asked);
	// no download was requested: the next thing the service reads is the job list request
	m_page->m_statusWidget->m_pushButtonStatus->click();
	qint64 size = 0, type = 0;
	// A download request sent by mistake would be first in the stream and would show up here with
	// its own type.
	QDataStream(read(16)) >> size >> type;
	EXPECT_EQ(type, MT_JobListRequest);
	// The size of 16 is the header alone, so the request carries no further data.
	EXPECT_EQ(size, 16);
}


TEST_F(RemoteSolverTest, screenshotOfTheRemoteTab) {
	login({ "Vallorn_6.1", "Vallorn_6.0", "Other_2.0" });
	m_window->resize(1400, 900);
	// The window system may apply a new size later, so the picture waits until it is in effect.
	ASSERT_TRUE(VallornGuiTest::waitFor([this]() { return m_window->size() == QSize(1400, 900); }));
	VallornGuiTest::screenshot(m_window.get(), "simulation-remote-solver");
	EXPECT_EQ(m_window->windowTitle(), "Vallorn 6.1.8 - Wall.v6p");
	QTabWidget * tabs = child<QTabWidget>("tabWidgetSolverChoices");
	ASSERT_EQ(tabs->count(), 3);
	EXPECT_EQ(tabs->tabText(2), "Remote Solver");
	EXPECT_EQ(tabs->currentIndex(), 2);
	EXPECT_TRUE(m_page->isVisible());
	// logged in as typed: the password hidden, logging in again is off until the logout
	LoginWidget * login = m_page->m_loginWidget;
	EXPECT_EQ(login->m_comboBoxServerIP->currentText(), "127.0.0.1");
	EXPECT_EQ(login->m_lineEditServerPort->text(), QString::number(m_server.serverPort()));
	EXPECT_EQ(login->m_lineEditUser->text(), "anna");
	EXPECT_EQ(login->m_lineEditPassword->echoMode(), QLineEdit::Password);
	EXPECT_FALSE(login->m_pushButtonLogin->isEnabled());
	EXPECT_TRUE(login->m_pushButtonLogout->isEnabled());
	EXPECT_TRUE(login->m_labelSecurity->isVisible());
	// The lines follow the exchange in login() step by step, from the connection to the job list.
	EXPECT_EQ(login->m_plainTextEditStatus->toPlainText(),
			  "Connecting to server...\nConnected\nLogin successful\nRequesting solver list...\n3 solver(s) registered\n"
			  "2 jobs for this user");
	// the three solvers by their names, this program's newest preselected, the fast queue
	QComboBox * solvers = m_page->m_comboBoxSolver;
	EXPECT_TRUE(solvers->isVisible());
	ASSERT_EQ(solvers->count(), 3);
	QStringList ids;
	for (int i = 0; i < solvers->count(); ++i)
		ids << solvers->itemData(i).toString();
	EXPECT_EQ(ids, (QStringList{ "Vallorn_6.1", "Vallorn_6.0", "Other_2.0" }));
	// The item's data keeps the name as the service knows it, while the text shown replaces the
	// underscore with a space.
	EXPECT_EQ(solvers->currentData().toString(), "Vallorn_6.1");
	EXPECT_EQ(solvers->currentText(), "Vallorn 6.1");
	EXPECT_TRUE(m_page->m_radioButtonFast->isChecked());
	EXPECT_TRUE(m_page->m_pushButtonSubmit->isVisible());
	EXPECT_TRUE(m_page->m_pushButtonSubmit->isEnabled());
	// both jobs of the service, the other user's one greyed; no job selected: nothing to do on one
	StatusWidget * status = m_page->m_statusWidget;
	QTableWidget * jobs = status->m_tableWidgetStatus;
	QStringList headers;
	for (int c = 0; c < jobs->columnCount(); ++c)
		headers << jobs->horizontalHeaderItem(c)->text();
	EXPECT_EQ(headers, (QStringList{ "User ID", "Solver ID", "Status", "Path", "Progress Msg" }));
	ASSERT_EQ(jobs->rowCount(), 2);
	QStringList rows;
	for (int r = 0; r < jobs->rowCount(); ++r)
		rows << jobs->item(r, 0)->text() + " " + jobs->item(r, 1)->text() + " " + jobs->item(r, 2)->text() + " "
				+ jobs->item(r, 3)->text();
	// Sorted before the comparison, so the check does not depend on the order of the table's rows.
	rows.sort();
	EXPECT_EQ(rows, (QStringList{ "anna Vallorn_6.1 Processed jobs/anna/Wall/run", "bob Vallorn_6.1 Running jobs/bob/Roof/run" }));
	// Comparing the two conditions checks both directions: bob's job must be grey and anna's must
	// not be.
	for (int r = 0; r < jobs->rowCount(); ++r)
		EXPECT_EQ(jobs->item(r, 0)->foreground().color() == QColor(Qt::gray), jobs->item(r, 0)->text() == "bob") << r;
	// the columns of user, solver, status and path show their texts whole
	const int margins = 2 * (jobs->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, jobs) + 1);
	for (int r = 0; r < jobs->rowCount(); ++r)
		for (int c = 0; c < 4; ++c) {
			const QTableWidgetItem * item = jobs->item(r, c);
			// An item may have a font of its own; its text has to be measured with that one,
			// otherwise with the font of the table.
			const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : jobs->font();
			EXPECT_GE(jobs->columnWidth(c), QFontMetrics(font).horizontalAdvance(item->text()) + margins)
				<< item->text().toStdString();
		}
	EXPECT_TRUE(jobs->selectedItems().isEmpty());
	EXPECT_FALSE(status->m_pushButtonKill->isEnabled());
	EXPECT_FALSE(status->m_pushButtonRemove->isEnabled());
	EXPECT_FALSE(status->m_pushButtonDownload->isEnabled());
	// Checks the whole window and not just the page, and names the texts that do not fit when it
	// fails.
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(m_window.get());
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}

} // namespace
