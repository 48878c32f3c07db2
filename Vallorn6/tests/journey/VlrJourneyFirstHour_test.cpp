/*	Journeys of a new user's first hour, off the paths the other journeys walk.

	J10: the example ExteriorWall with its climate file stripped of the longwave counter
	radiation (the file holds the other series), while its outdoor interface still asks for
	longwave radiation. The user opens it through the File menu and presses Start on the
	simulation page, then Run in the menu: each time the project check's window says that the
	simulation was not started and shows the errors whole (wrapped, not cut); the program asked
	for no solver process.

	J13: on a desktop that has no program for the local help files, the user presses the Help
	button of the output list: a message names the help file, and its "Copy path" button puts
	the path on the clipboard.
*/
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <VallornGuiTestSupport.h>

#include "VlrJourneySupport.h"
#include "VlrMainWindow.h"
#include "VlrOutputListWidget.h"
#include "VlrSimulationStartWidget.h"

using namespace VlrJourney;

namespace {

/*! Field of the horizontal infrared (counter) radiation in an EPW data line (0-based). */
const int EPW_FIELD_COUNTER_RADIATION = 12;
/*! The EPW mark of a missing counter radiation value. */
const char * const EPW_MISSING_COUNTER_RADIATION = "9999";

/*! Marks the counter radiation of every hour of the EPW file as missing. */
bool dropCounterRadiation(const QString & epwFile) {
	QFile f(epwFile);
	if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
		return false;
	QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
	f.close();
	bool inData = false;
	int changed = 0;
	for (QString & line : lines) {
		if (!inData) {
			inData = line.startsWith("DATA PERIODS");
			continue;
		}
		QStringList fields = line.split(',');
		if (fields.size() <= EPW_FIELD_COUNTER_RADIATION)
			continue;
		fields[EPW_FIELD_COUNTER_RADIATION] = EPW_MISSING_COUNTER_RADIATION;
		line = fields.join(',');
		++changed;
	}
	if (changed == 0 || !f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
		return false;
	f.write(lines.join('\n').toUtf8());
	return true;
}

} // namespace


class JourneyFirstHour : public JourneyFixture {
protected:
	/*! Checks the window shown before a start: it says the run was not started, offers no
		start, and shows every message whole; the texts of the error messages.
	*/
	QStringList inspectRefusal(QDialog * d) {
		QStringList errors;
		EXPECT_EQ(d->objectName(), "VlrMaterialCheckDialog");
		QLabel * question = d->findChild<QLabel *>("labelStartQuestion");
		EXPECT_TRUE(question != nullptr && question->isVisible());
		if (question != nullptr) {
			EXPECT_TRUE(question->text().contains("was not started")) << question->text().toStdString();
		}
		EXPECT_EQ(d->findChild<QPushButton *>("pushButtonStartAnyway"), nullptr);
		QTreeWidget * tree = d->findChild<QTreeWidget *>("treeWidget");
		EXPECT_NE(tree, nullptr);
		if (tree == nullptr)
			return errors;
		tree->expandAll();
		QApplication::processEvents();
		const QFontMetrics fm(tree->font());
		for (QTreeWidgetItemIterator it(tree); *it; ++it) {
			QTreeWidgetItem * item = *it;
			if (item->parent() == nullptr || item->parent()->parent() == nullptr)
				continue;		// categories and objects: short names
			const QString text = item->text(0);
			// as many lines as the text needs at the row's width: nothing of it is cut off
			const QRect row = tree->visualItemRect(item);
			const QRect needed = fm.boundingRect(QRect(0, 0, row.width() - 8, 100000), Qt::TextWordWrap, text);
			EXPECT_GE(row.height(), needed.height()) << text.toStdString();
			EXPECT_LE(row.right(), tree->viewport()->width()) << text.toStdString();
			EXPECT_EQ(item->toolTip(0), text);
			if (item->parent()->parent()->parent() == nullptr && item->foreground(0).color() == QColor("#C00000"))
				errors << text;
		}
		return errors;
	}
};


TEST_F(JourneyFirstHour, J10_projectWithCheckErrorsIsNotStartedAndTheCheckShowsTheErrorsInFull) {
	m_stepPrefix = "J10_";
	const QString project = copyExample("ExteriorWall");
	ASSERT_TRUE(dropCounterRadiation(QFileInfo(project).absolutePath() + "/climate/Vallornheim.epw"));
	openProjectFromFileMenu(project);
	if (HasFatalFailure())
		return;
	VlrSimulationStartWidget * page = showSimulationStartPage();
	ASSERT_NE(page, nullptr);
	QSignalSpy requested(page, &VlrSimulationStartWidget::solverStartRequested);
	QSignalSpy started(page, &VlrSimulationStartWidget::solverStarted);
	QPushButton * start = page->findChild<QPushButton *>("pushButtonStart");
	ASSERT_NE(start, nullptr);

	const QString longWave = "Longwave radiation boundary condition 'Outside:Outside long-wave radiation' requires "
							 "counter-radiation data.";
	// the Start button, then Run in the Simulation menu: the same refusal
	struct Way { const char * name; std::function<void()> press; };
	const Way WAYS[] = {
		{ "start_button", [&]() { QTest::mouseClick(start, Qt::LeftButton); } },
		{ "run_menu", [&]() { m_window->action("actionRunSimulation")->trigger(); } },
	};
	for (const Way & way : WAYS) {
		SCOPED_TRACE(way.name);
		QStringList errors;
		const bool shown = VallornGuiTest::handleNextDialog(way.press, [&](QDialog * d) {
			// a narrow window: the long findings wrap
			d->resize(560, 520);
			QApplication::processEvents();
			errors = inspectRefusal(d);
			screenshot(d, QString("J10_check_refuses_start_%1").arg(way.name));
		}, false);
		ASSERT_TRUE(shown) << "no project check window before the start";
		EXPECT_TRUE(errors.contains(longWave)) << errors.join("\n").toStdString();
		// what the program asked for: no solver process
		EXPECT_EQ(requested.count(), 0);
		EXPECT_EQ(started.count(), 0);
	}
	screenshot("J10_after_refusal");
	const QFileInfo info(project);
	EXPECT_FALSE(QFileInfo::exists(info.absolutePath() + "/" + info.completeBaseName())) << "no output folder was made";
}


namespace {

/*! Stands in for a desktop without a viewer: Qt's openUrl() reports false when the handler it
	has for a scheme cannot be called, which is what this receiver, without the slot named,
	gives.
*/
class NoViewer : public QObject {
public:
	NoViewer() { QDesktopServices::setUrlHandler("file", this, "openWithNoProgram"); }
	~NoViewer() override { QDesktopServices::unsetUrlHandler("file"); }
};

} // namespace


TEST_F(JourneyFirstHour, J13_helpOnADesktopWithoutViewerNamesTheFile) {
	m_stepPrefix = "J13_";
	openProjectFromFileMenu(copyExample("Wall1D"));
	if (HasFatalFailure())
		return;
	m_window->action("actionViewShowConstruction")->trigger();
	QDockWidget * dock = m_window->findChild<QDockWidget *>("OutputDockWidget");
	ASSERT_NE(dock, nullptr);
	dock->show();
	dock->raise();
	QApplication::processEvents();
	VlrOutputListWidget * outputs = m_window->findChild<VlrOutputListWidget *>();
	ASSERT_NE(outputs, nullptr);
	QToolButton * help = nullptr;
	for (QToolButton * b : outputs->findChildren<QToolButton *>())
		if (b->defaultAction() != nullptr && b->defaultAction()->objectName() == "actionHelp")
			help = b;
	ASSERT_NE(help, nullptr);
	ASSERT_TRUE(VallornGuiTest::waitFor([help]() { return help->isVisible(); }, 10000));

	const QString file = QUrl(VlrSettings::localHelpFileUrl(VlrSettings::UT_HelpOutputs, "en")).toLocalFile();
	ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
	QApplication::clipboard()->clear();
	NoViewer noViewer;
	QString text;
	const bool shown = VallornGuiTest::handleNextDialog([help]() { QTest::mouseClick(help, Qt::LeftButton); },
		[&](QDialog * d) {
			QMessageBox * box = qobject_cast<QMessageBox *>(d);
			ASSERT_NE(box, nullptr) << d->metaObject()->className();
			text = box->text();
			screenshot(box, "J13_help_without_viewer");
			QPushButton * copy = box->findChild<QPushButton *>("pushButtonCopyPath");
			ASSERT_NE(copy, nullptr);
			QTest::mouseClick(copy, Qt::LeftButton);
		}, false);
	ASSERT_TRUE(shown) << "the Help button said nothing";
	EXPECT_TRUE(text.contains(file)) << text.toStdString();
	EXPECT_EQ(QApplication::clipboard()->text(), file);
}
