/*	The GUI test harness: offscreen platform unless one is named, a private settings store
	per test process, the English locale, and helpers that answer boxes and dialogs or fail
	instead of hanging.
*/
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <VallornGuiTestSupport.h>

namespace {

// Checks the surroundings the other tests rely on, without changing them: platform, locale, dialog
// style and the place where settings and data are written.
TEST(GuiHarness, PlatformLocaleAndPrivateHomes) {
	// A run that takes screenshots may use a real display, so the platform is only checked without
	// the variable.
	if (qEnvironmentVariableIsEmpty("VALLORN_SCREENSHOT_DIR")) {
		EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
	}
	EXPECT_EQ(QLocale().language(), QLocale::English);
	EXPECT_EQ(QLocale().country(), QLocale::UnitedStates);
	// The helpers find and answer Qt's own dialog widgets, which a dialog of the platform would
	// bypass.
	EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
	// every XDG home lies in one directory of this process below the temporary directory
	const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
	const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
	const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
	// The parent of the config directory. Comparing the parents of data and cache with it shows
	// that all three are siblings, whatever their own names are.
	const QString home = QFileInfo(config).absolutePath();
	EXPECT_TRUE(home.contains(QStringLiteral("vallorn-guitest-"))) << home.toStdString();
	EXPECT_EQ(QFileInfo(data).absolutePath(), home);
	EXPECT_EQ(QFileInfo(cache).absolutePath(), home);
	// Shows that settings opened by organisation and application name land in the private
	// directory, not in the user's own configuration.
	EXPECT_TRUE(QSettings(QStringLiteral("KOR"), QStringLiteral("Harness")).fileName().startsWith(config));
}

// Covers both moments at which a box may open: while the opener runs, and from the event loop
// after it has returned.
TEST(GuiHarness, AnswersAMessageBoxAndGivesItsText) {
	QMessageBox::StandardButton chosen = QMessageBox::NoButton;
	const QString text = VallornGuiTest::answerNextMessageBox([&]() {
		// Blocks in its own event loop, in which the helper's timer fires and clicks Discard; only
		// then does the opener return. The helper's text and the value in chosen together show
		// that the right box got the right click.
		chosen = QMessageBox::question(nullptr, QStringLiteral("Title"), QStringLiteral("Save changes?"),
									   QMessageBox::Save | QMessageBox::Discard);
	}, QMessageBox::Discard);
	EXPECT_EQ(text, QStringLiteral("Save changes?"));
	EXPECT_EQ(chosen, QMessageBox::Discard);
	// a box opened by a queued call just after the code returned still counts
	VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox([&]() {
		// Cannot fire before the opener has returned and the helper runs the event loop, so the
		// box is caught in the short grace period.
		QTimer::singleShot(0, [&]() { QMessageBox::information(nullptr, QStringLiteral("Later"), QStringLiteral("Queued")); });
	}, QMessageBox::Ok);
	EXPECT_TRUE(seen.appeared);
	EXPECT_EQ(seen.title, QStringLiteral("Later"));
}

// The delay of 1200 ms is well beyond the 250 ms grace of watchNextMessageBox(), so this passes
// only because these helpers wait for as long as their timeout allows.
TEST(GuiHarness, ABoxOrDialogThatHasToComeIsWaitedForUntilItComes) {
	// opened a while after the code returned, as after a child process or a slow machine
	const QString text = VallornGuiTest::answerNextMessageBox([]() {
		QTimer::singleShot(1200, []() { QMessageBox::information(nullptr, QStringLiteral("Done"), QStringLiteral("Finished")); });
	}, QMessageBox::Ok);
	EXPECT_EQ(text, QStringLiteral("Finished"));
	QString title;
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([]() {
		// The dialog lives on the stack of the timer call and is gone once exec() returns, so the
		// title is copied inside the fill function. The false passed as accept rejects the dialog,
		// which ends exec().
		QTimer::singleShot(1200, []() {
			QDialog dlg;
			dlg.setWindowTitle(QStringLiteral("Later"));
			dlg.exec();
		});
	}, [&title](QDialog * dlg) { title = dlg->windowTitle(); }, false));
	EXPECT_EQ(title, QStringLiteral("Later"));
}

TEST(GuiHarness, ActivatesAWindowForFocusAndShortcuts) {
	QWidget window;
	QVBoxLayout * layout = new QVBoxLayout(&window);
	QLineEdit * first = new QLineEdit(&window);
	QLineEdit * second = new QLineEdit(&window);
	layout->addWidget(first);
	layout->addWidget(second);
	QAction * action = new QAction(&window);
	// A shortcut has window context by default, so it fires only while its window is the active
	// one.
	action->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_K));
	window.addAction(action);
	QSignalSpy triggered(action, &QAction::triggered);
	// Fatal, because the focus and shortcut checks below mean nothing in an inactive window.
	ASSERT_TRUE(VallornGuiTest::activate(&window));
	EXPECT_EQ(QApplication::activeWindow(), &window);
	// Moves the focus away from the first field; hasFocus() is true only in the active window, so
	// it confirms the activation a second time.
	second->setFocus();
	EXPECT_TRUE(second->hasFocus());
	QTest::keyClick(second, Qt::Key_K, Qt::ControlModifier);
	EXPECT_EQ(triggered.count(), 1);
}

TEST(GuiHarness, NoBoxFailsTheTestInsteadOfHanging) {
	// The macro passes only when the statement gives exactly one non-fatal failure containing the
	// text. The limit of 200 ms replaces the default of 30 seconds, which would be waited out in
	// full here.
	EXPECT_NONFATAL_FAILURE(VallornGuiTest::answerNextMessageBox([]() {}, QMessageBox::Ok, nullptr, 200),
							"no message box appeared");
	EXPECT_NONFATAL_FAILURE(VallornGuiTest::handleNextDialog([]() {}, nullptr, true, 200), "no dialog appeared");
	// a second box where one was expected is closed, not left waiting
	EXPECT_NONFATAL_FAILURE(VallornGuiTest::answerNextMessageBox([]() {
		// Answered with OK, so the opener goes on to the second box while the helper is still
		// watching. That one is rejected; otherwise the opener would never return, as the timeout
		// only counts after it. Since a box did appear, "appeared unexpected" is the only failure.
		QMessageBox::information(nullptr, QStringLiteral("One"), QStringLiteral("first"));
		QMessageBox::information(nullptr, QStringLiteral("Two"), QStringLiteral("second"));
	}, QMessageBox::Ok), "appeared unexpected");
}

TEST(GuiHarness, FillsAndAcceptsOrRejectsADialog) {
	for (bool accept : { true, false }) {
		// Neither Accepted (1) nor Rejected (0), so a dialog that was never run cannot pass for
		// either outcome.
		int result = -1;
		QString seenTitle;
		EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() {
			QDialog dlg;
			dlg.setWindowTitle(QStringLiteral("Options"));
			result = dlg.exec();
		}, [&](QDialog * dlg) { seenTitle = dlg->windowTitle(); }, accept));
		EXPECT_EQ(seenTitle, QStringLiteral("Options"));
		EXPECT_EQ(result, accept ? QDialog::Accepted : QDialog::Rejected);
	}
}

// The label is not shown beforehand, so renderToPng() has to show it and wait for its exposure
// before drawing.
TEST(GuiHarness, RenderToPng) {
	QTemporaryDir dir;
	QLabel label(QStringLiteral("Rendered"));
	// A plain opaque colour gives a pixel value that can be compared exactly.
	label.setStyleSheet(QStringLiteral("background: #00ff00"));
	label.resize(120, 30);
	const QString file = dir.filePath(QStringLiteral("label.png"));
	ASSERT_TRUE(VallornGuiTest::renderToPng(&label, file));
	QImage image(file);
	ASSERT_FALSE(image.isNull());
	// The picture is in device pixels: at a ratio of 2 the 120x30 label gives 240x60.
	EXPECT_EQ(image.size(), QSize(120, 30)*label.devicePixelRatioF());
	// A point close to the top left corner, where the background shows and not the text.
	EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 255, 0));
	// without VALLORN_SCREENSHOT_DIR no screenshot is taken
	if (qEnvironmentVariableIsEmpty("VALLORN_SCREENSHOT_DIR")) {
		EXPECT_TRUE(VallornGuiTest::screenshot(&label, QStringLiteral("label")).isEmpty());
	}
}

} // namespace
