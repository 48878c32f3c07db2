/*	Nothing clipped: the pages and docks of the main window, the boundary condition editor, the
	material editor, the windows the menus and the construction tools open, the editors of the
	construction page's lists, the new-project wizard to its last page, the material database
	browser, the output quantity choice, the salt and pollutant model dialogs and the dialogs that
	add a user climate, on a laptop (1366x768) and a desktop
	screen (1920x1080), with 9 and 12 pt application fonts. Every label, button, combo box,
	group box title, tab and header section shows its whole text, no page scrolls sideways,
	and each window fits the screen. Findings not yet mended are listed in KNOWN (each with the
	reason); any other fails. Also the main window at the sizes faults were reported at, the
	dock tab rows with the dock area dragged to its narrowest, the log file window, and the
	material editor's function tables (three rows at least). Run on the offscreen platform
	and, through CTest, under Xvfb with a window manager at 1366x768 and 1920x1080.
*/
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWizard>

#include <MM_Material.h>

#include <VallornGuiTestSupport.h>

#include <Wendle_BrowseFilenameWidget.h>

#include "VlrBoundaryConditionEditDialog.h"
#include "VlrMainWindow.h"
#include "VlrMaterialDBProxyModel.h"
#include "VlrMaterialDBTestEntry.h"
#include "VlrMaterialDBTableModel.h"
#include "VlrMaterialDBWidget.h"
#include "VlrMaterialEditDialog.h"
#include "VlrMaterialEditTestSupport.h"
#include "VlrMaterialViewChartWidget.h"
#include "VlrNewProjectWPAssessments.h"
#include "VlrNewProjectWPCalculationType.h"
#include "VlrNewProjectWPGeometry.h"
#include "VlrNewProjectWPInterfaces.h"
#include "VlrNewProjectWPLocation.h"
#include "VlrNewProjectWPMaterials.h"
#include "VlrNewProjectWPOutputs.h"
#include "VlrNewProjectWizardDialog.h"
#include "VlrProjectHandler.h"
#include "VlrProjectTestSupport.h"
#include "VlrThreadMaterialDBUpdater.h"
#include "VlrWorkerQueue.h"

namespace {

struct ScreenCase {
	const char *	name;
	QSize			screen;
	int				points;
};

const ScreenCase SCREENS[] = {
	{"Laptop9pt", QSize(1366, 768), 9},
	{"Laptop12pt", QSize(1366, 768), 12},
	{"Desktop9pt", QSize(1920, 1080), 9},
	{"Desktop12pt", QSize(1920, 1080), 12},
};

/*! Room a desktop takes from the screen (panel) and a window manager's frame. */
const int DESKTOP_ALLOWANCE = 40;

/*! How long a check waits for the state it checks (the layouts settled after a resize, a
	page change or the window manager's answer; a field filled): generous, for a busy machine.
	A check that holds at once does not wait; one that never holds fails after this time.
*/
const int SETTLE_MS = VallornGuiTest::LAYOUT_SETTLE_TIMEOUT_MS;

/*! Findings not mended yet, as "<window>|<object name>|<text>", each with its reason; the
	text "*" stands for any (a path that changes from run to run).
*/
const std::set<std::string> KNOWN = {
	// the new-project wizard takes one fixed size for all pages, bounded by the screen: on a
	// screen smaller than the pages need (the offscreen platform's 800x600) the location and
	// calculation pages are squeezed below their minimum; on a real screen of 1920x1200 (Xvfb)
	// nothing of it is cut at 9 or 12 pt
	"wizard||Select climatic data and the location to use for solar radiation calculation. Alternatively, you can always specify climatic data and location later in the project's properties view.",
	"wizard||Select the type of simulation you want to perform. Other settings, such as ice formation, can be made later in the simulation settings.",
	"wizard|radioButtonSelectClimate|Select climate data and location",
	"wizard|radioButtonNoClimateData|No location data (or to be defined later)",
	"wizard|label|Start level",
	"wizard|checkBoxShortwaveRadiation|Solar radiation",
	"wizard|checkBoxRain|Driving rain",
	"wizard|checkBoxLongwaveRadiation|Longwave",
};

/*! Findings where the screen the window is on is smaller than the case's (the offscreen
	platform's 800x600), as "<window>|<object name>|<text>" ("*" for any text), each with the
	reason; on the screens of the cases (Xvfb at 1366x768 and 1920x1080) none of them shows.
*/
const std::set<std::string> SQUEEZED_ON_A_SMALL_SCREEN = {
	// the new-project wizard takes one size for all its pages, bounded by the screen: the rows
	// of its pages after the location page are squeezed below their height, the long check box
	// and radio button texts below their width
	"wizard|radioButtonInsideDIN|*",
	"wizard|radioButtonInsideWTANormal|*",
	"wizard|radioButtonInsideWTANormalPlus5|*",
	"wizard|radioButtonOutsideDIN|*",
	"wizard|radioButtonOutsideFull|*",
	"wizard|labelOrientation|*",
	"wizard|labelInclination|*",
	"wizard|comboBoxInclination|*",
	"wizard|label_4|*",
	"wizard|labelFieldsGrid|*",
	"wizard|labelSingleGrid|*",
	"wizard|groupBox1DOutputs|*",
	"wizard|checkBoxOPTemperatureProfile|*",
	"wizard|checkBoxOPRelativeHumidityProfile|*",
	"wizard|checkBoxOPMoistureContentProfile|*",
	"wizard|checkBoxOPMoistureMassIntegral|*",
	"wizard|checkBoxOPSurfaceTemperature|*",
	"wizard|checkBoxOPSurfaceRelativeHumidity|*",
	"wizard|checkBoxOPSurfaceHeatFlux|*",
	"wizard|checkBoxFrostDamages|*",
	"wizard|checkBoxMoldGrowth|*",
	// the report preview shows a whole page beside its options; on a screen narrower than that
	// the page scrolls sideways
	"actionReportsInputData:Wendle::ReportPreview||(horizontal scroll bar)",
};

/*! The ExteriorWall example loaded, the program's font kept and given back at the end. */
class ExteriorWallWithFont : public VlrProjectTest::UndoFixture {
protected:
	/*! Loads the example; with points > 0 the font has that size before anything is made. */
	void setUpWithPoints(int points) {
		m_appFont = QApplication::font();
		if (points > 0)
			setPoints(points);
		VlrProjectTest::UndoFixture::SetUp();
		const QString file = VlrProjectTest::copyExample(m_tmp.m_path / "ew", "ExteriorWall");
		handler().loadProject(nullptr, file, true);
		ASSERT_TRUE(handler().isValid());
	}
	void TearDown() override {
		VlrProjectTest::UndoFixture::TearDown();
		QApplication::setFont(m_appFont);
	}
	/*! The program's font at the size. */
	void setPoints(int points) {
		QFont f = m_appFont;
		f.setPointSize(points);
		QApplication::setFont(f);
	}

	QFont		m_appFont;
};


class ClippedTexts : public ExteriorWallWithFont, public ::testing::WithParamInterface<ScreenCase> {
protected:
	void SetUp() override { setUpWithPoints(GetParam().points); }
	/*! Shows the main window filling the screen of the case (it takes its first size when
		shown: the size is set after).
	*/
	void showWindow() {
		m_window->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
		m_window->resize(room());
		QApplication::processEvents();
	}
	/*! The room a window has on the screen of the case. */
	QSize room() const { return GetParam().screen - QSize(DESKTOP_ALLOWANCE, DESKTOP_ALLOWANCE); }
	/*! Adds the findings in the window, under the name where, once the window's layouts have
		settled: a finding of a layout still on its way (a size the window manager has not
		answered yet, a page whose new size has not reached its scroll area) goes away, one
		that stays is reported after SETTLE_MS.
	*/
	void check(QWidget * window, const QString & where) {
		// the layouts asked for so far are made first: a window is not judged by the geometry
		// it had before the last change
		QApplication::sendPostedEvents();
		QApplication::processEvents();
		QStringList found;
		waitUntil([&]() { found = findings(window, where); return found.isEmpty(); }, SETTLE_MS);
		m_found << found;
	}
	/*! The findings in the window as it is now, under the name where. */
	QStringList findings(QWidget * window, const QString & where) const {
		QStringList found;
		// known findings hold for every page of a window (a tab row looks the same on each)
		const QString window_ = where.section('/', 0, 0);
		const QSize screenRoom = window->screen()->availableGeometry().size();
		const bool smallScreen = screenRoom.width() < room().width() || screenRoom.height() < room().height();
		for (const VallornGuiTest::ClippedText & c : VallornGuiTest::clippedTexts(window)) {
			const std::string key = (window_ + "|" + c.objectName + "|" + c.text).toStdString();
			const std::string anyText = (window_ + "|" + c.objectName + "|*").toStdString();
			const bool squeezed = smallScreen && (SQUEEZED_ON_A_SMALL_SCREEN.count(key) > 0 || SQUEEZED_ON_A_SMALL_SCREEN.count(anyText) > 0);
			if (KNOWN.count(key) == 0 && KNOWN.count(anyText) == 0 && !squeezed)
				found << where + ": " + VallornGuiTest::describe({c}) + "  [" + QString::fromStdString(key) + "]";
		}
		// (where asked) a table shows three rows (or the rows it has), not a row and a half
		for (QTableView * t : window->findChildren<QTableView *>()) {
			if (!m_tablesShowRows || !t->isVisible() || t->model() == nullptr)
				continue;
			const int rows = t->model()->rowCount() == 0 ? 3 : std::min(3, t->model()->rowCount());
			const int needs = rows * t->verticalHeader()->defaultSectionSize();
			if (t->viewport()->height() < needs)
				found << QString("%1: table %2 shows %3 px of rows, needs %4 for %5 rows")
							.arg(where, t->objectName()).arg(t->viewport()->height()).arg(needs).arg(rows);
		}
		// the window fits the screen of the case: the main window at the size the test gave it,
		// a dialog that sizes itself at the size it took and at least at its minimum; with its
		// frame it fits the screen it is on (where that is as large as the case's)
		const std::string key = (window_ + "|window|size").toStdString();
		// (a window that takes a part of a screen larger than the case's is not held to its size)
		const bool largerScreen = screenRoom.width() > GetParam().screen.width() || screenRoom.height() > GetParam().screen.height();
		const QSize needs = window != m_window.get() && largerScreen ? window->minimumSizeHint()
																	   : window->size().expandedTo(window->minimumSizeHint());
		if ((needs.width() > room().width() || needs.height() > room().height()) && KNOWN.count(key) == 0)
			found << QString("%1: window %2x%3 does not fit %4x%5").arg(where).arg(needs.width()).arg(needs.height())
						.arg(room().width()).arg(room().height());
		// (its size with the frame: where it goes is the window manager's choice)
		const QRect screen = window->screen()->availableGeometry();
		const QSize framed = window->frameGeometry().size();
		if (window != m_window.get() && screen.width() >= room().width() && screen.height() >= room().height()
			&& (framed.width() > screen.width() || framed.height() > screen.height()) && KNOWN.count(key) == 0)
			found << QString("%1: window %2x%3 larger than the screen %4x%5").arg(where).arg(framed.width()).arg(framed.height())
						.arg(screen.width()).arg(screen.height());
		return found;
	}
	/*! Every page of each tab widget in the window, checked one after the other; with a
		screenshot name, each page is saved as <name>_<page> (with VALLORN_SCREENSHOT_DIR set).
	*/
	void checkTabs(QWidget * window, const QString & where, const QString & screenshotName = QString()) {
		for (QTabWidget * tabs : window->findChildren<QTabWidget *>()) {
			if (!tabs->isVisible())
				continue;
			const int before = tabs->currentIndex();
			for (int i = 0; i < tabs->count(); ++i) {
				tabs->setCurrentIndex(i);
				check(window, where + "/" + tabs->widget(i)->objectName());
				if (!screenshotName.isEmpty())
					VallornGuiTest::screenshot(window, screenshotName + "_" + tabs->widget(i)->objectName());
			}
			tabs->setCurrentIndex(before);
		}
	}
	/*! The shipped material and climate databases as the program's own, with empty user
		databases beside them; the material database read anew, as at the program's start.
	*/
	void useShippedDatabases() {
		std::map<VlrSettings::DirectoryType, QString> & dirs = m_settings->m_directories;
		dirs[VlrSettings::DT_MaterialDB] = VALLORN_SOURCE_DIR "/data/DB_materials";
		dirs[VlrSettings::DT_ClimateDB] = VALLORN_SOURCE_DIR "/data/DB_climate";
		dirs[VlrSettings::DT_UserMaterialDB] = QString::fromStdString((m_tmp.m_path / "user materials").string());
		dirs[VlrSettings::DT_UserClimateDB] = QString::fromStdString((m_tmp.m_path / "user climate").string());
		QDir().mkpath(dirs[VlrSettings::DT_UserMaterialDB]);
		QDir().mkpath(dirs[VlrSettings::DT_UserClimateDB]);
		m_settings->readWeatherStationDatabase();
		startMaterialDBUpdate(new VlrThreadMaterialDBUpdater);
		ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
		ASSERT_GE(m_settings->m_materialDB.size(), 20u);
	}
	/*! Opens a copy of a shipped example in place of the fixture's project. */
	void openExample(const char * name) {
		const QString file = VlrProjectTest::copyExample(m_tmp.m_path / ("example" + std::to_string(++m_examples)), name);
		handler().loadProject(nullptr, file, true);
		ASSERT_TRUE(handler().isValid()) << name;
	}
	/*! Makes the page of the window's tab widgets that holds the widget the current one. */
	static void showTabOf(QWidget * w) {
		for (QWidget * p = w; p != nullptr && p->parentWidget() != nullptr; p = p->parentWidget())
			if (QTabWidget * tabs = qobject_cast<QTabWidget *>(p->parentWidget()->parentWidget()))
				if (tabs->indexOf(p) >= 0)
					tabs->setCurrentWidget(p);
		QApplication::processEvents();
	}
	void expectNothingClipped() {
		EXPECT_TRUE(m_found.isEmpty()) << m_found.join("\n").toStdString();
	}

	QStringList	m_found;
	int			m_examples = 0;
	/*! check() also finds tables that show less than three rows. */
	bool		m_tablesShowRows = false;
};


TEST_P(ClippedTexts, MainWindowPagesAndDocks) {
	showWindow();
	// (the material database browser, a window of its own, has its test below)
	for (const char * view : {"actionViewShowProjectInformation", "actionViewShowConstruction", "actionViewShowSimulationView"}) {
		m_window->action(view)->trigger();
		QApplication::processEvents();
		check(m_window.get(), view);
		// (saved with VALLORN_SCREENSHOT_DIR set)
		VallornGuiTest::screenshot(m_window.get(), QString("clipped-texts_%1_%2").arg(GetParam().name, view));
		checkTabs(m_window.get(), view);
	}
	expectNothingClipped();
}


// The tabs of the docks on the right show their whole titles as the window opens and however
// far the user drags the dock area narrower: it keeps the width its titles need.
TEST_P(ClippedTexts, DockTabsWholeWhenTheDockAreaIsNarrowed) {
	showWindow();
	m_window->action("actionViewShowConstruction")->trigger();
	QApplication::processEvents();
	QList<QDockWidget *> right;
	for (QDockWidget * d : m_window->findChildren<QDockWidget *>())
		if (m_window->dockWidgetArea(d) == Qt::RightDockWidgetArea && d->toggleViewAction()->isChecked())
			right << d;
	ASSERT_GE(right.size(), 10);
	auto titles = [this]() {
		int n = 0;
		for (QTabBar * bar : m_window->findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
			if (bar->isVisible())
				n += bar->count();
		return n;
	};
	// (the tab rows are made once the page's layout has settled)
	waitUntil([&]() { return titles() == right.size(); }, SETTLE_MS);
	EXPECT_EQ(titles(), right.size()) << "every dock of the right area in a tab row";
	check(m_window.get(), "docks");
	VallornGuiTest::screenshot(m_window.get(), QString("clipped-texts_%1_docks").arg(GetParam().name));
	// the area's edge dragged as far to the right as it goes
	m_window->resizeDocks(right, QVector<int>(right.size(), 1).toList(), Qt::Horizontal);
	QApplication::processEvents();
	check(m_window.get(), "docks/narrowest");
	VallornGuiTest::screenshot(m_window.get(), QString("clipped-texts_%1_docks-narrowest").arg(GetParam().name));
	expectNothingClipped();
}


TEST_P(ClippedTexts, BoundaryConditionEditor) {
	showWindow();
	std::vector<VALLORN::BoundaryCond> & bcs = project().conditions.boundaryConditions;
	for (unsigned int i = 0; i < bcs.size(); ++i) {
		VlrBoundaryConditionEditDialog dlg(m_window.get());
		VALLORN::BoundaryCond bc = bcs[i];
		VallornGuiTest::handleNextDialog([&]() { dlg.edit(bc, int(i)); }, [&](QDialog * d) {
			// it opens at its final size: it does not widen once its page has been laid out
			const QSize opened = d->size();
			check(d, QString::fromStdString("bc-editor:" + bc.m_name));
			VallornGuiTest::screenshot(d, QString("clipped-texts_%1_bc-editor_%2").arg(GetParam().name).arg(i));
			EXPECT_EQ(d->size(), opened) << bc.m_name;
		}, false);
	}
	expectNothingClipped();
}


TEST_P(ClippedTexts, MaterialEditor) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString path = dir.filePath("ClayBrick_101.m6");
	ASSERT_TRUE(QFile::copy(VALLORN_SOURCE_DIR "/data/examples/materials/ClayBrick_101.m6", path));
	QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
	MM::Material m;
	m.read(KOR::Path(path.toStdString()));
	VlrMaterialEditDialog dlg;
	dlg.setLanguage("en");
	// the function tables too: their values are edited there
	m_tablesShowRows = true;
	dlg.resize(std::min(1100, room().width()), std::min(760, room().height()));
	runWhenModal<bool>(&dlg, [&]() { return dlg.setMaterial(path, m); }, [&]() {
		check(&dlg, "material-editor");
		checkTabs(&dlg, "material-editor", QString("clipped-texts_%1_material-editor").arg(GetParam().name));
		// the moisture storage table scrolled into view, as the user scrolls the page to it
		QWidget * page = dlg.findChild<QWidget *>("tabMoistureStorage");
		ASSERT_NE(page, nullptr);
		showTabOf(page);
		QTableView * values = page->findChild<QTableView *>("tableWidgetValues1");
		QScrollArea * scroll = dlg.findChild<QScrollArea *>();
		ASSERT_NE(values, nullptr);
		ASSERT_NE(scroll, nullptr);
		scroll->ensureWidgetVisible(values->parentWidget(), 0, 0);
		QApplication::processEvents();
		VallornGuiTest::screenshot(&dlg, QString("clipped-texts_%1_material-editor_function-table").arg(GetParam().name));
		dlg.reject();
	});
	expectNothingClipped();
}


/*! A dialog or window the main program opens from a menu, opened as the user opens it. */
struct OpenedByAction {
	const char *	action;		///< the main window's action
	const char *	view;		///< the page shown before (some actions need it)
};

/*! Every window the menus and the construction page's tools open (not those that start
	another program or go to the internet, and not the file dialogs, which are the platform's;
	the new-project wizard and the material database have tests of their own below).
*/
const OpenedByAction OPENED_BY_ACTIONS[] = {
	{"actionEditPreferences", "actionViewShowProjectInformation"},
	{"actionHelpAboutVallorn", "actionViewShowProjectInformation"},
	{"actionViewConstants", "actionViewShowProjectInformation"},
	{"actionFileCreateVariant", "actionViewShowProjectInformation"},
	{"actionFileExportFMU", "actionViewShowProjectInformation"},
	{"actionMaterialStudy", "actionViewShowConstruction"},
	{"actionReportsProjectInformation", "actionViewShowProjectInformation"},
	{"actionReportsInputData", "actionViewShowProjectInformation"},
	{"actionCheckProject", "actionViewShowConstruction"},
	{"actionAutoDiscretization", "actionViewShowConstruction"},
	{"actionExportSketch", "actionViewShowConstruction"},
	{"actionExportMaterialTable", "actionViewShowConstruction"},
	{"actionShow_logfile", "actionViewShowProjectInformation"},
};


TEST_P(ClippedTexts, WindowsOfTheMenus) {
	showWindow();
	for (const OpenedByAction & o : OPENED_BY_ACTIONS) {
		m_window->action(o.view)->trigger();
		QApplication::processEvents();
		QAction * a = m_window->findChild<QAction *>(o.action);
		ASSERT_NE(a, nullptr) << o.action;
		ASSERT_TRUE(a->isEnabled()) << o.action;
		const QWidgetList before = QApplication::topLevelWidgets();
		int handled = 0;
		VallornGuiTest::runModals([&]() { a->trigger(); }, [&](QWidget * w) {
			++handled;
			check(w, QString("%1:%2").arg(o.action, w->metaObject()->className()));
			VallornGuiTest::screenshot(w, QString("clipped-texts_%1_%2").arg(GetParam().name, o.action));
			checkTabs(w, QString("%1:%2").arg(o.action, w->metaObject()->className()));
			if (QDialog * d = qobject_cast<QDialog *>(w))
				d->reject();
			else
				w->close();
		});
		// a window of its own (not modal)
		for (QWidget * w : QApplication::topLevelWidgets()) {
			if (before.contains(w) || !w->isVisible())
				continue;
			++handled;
			check(w, QString("%1:%2").arg(o.action, w->metaObject()->className()));
			checkTabs(w, QString("%1:%2").arg(o.action, w->metaObject()->className()));
			w->close();
		}
		EXPECT_GT(handled, 0) << o.action << " opened no window";
	}
	expectNothingClipped();
}


/*! An editor opened from a list of the construction page, on the list's first row. */
struct OpenedFromList {
	const char *	dock;		///< the dock of the list
	const char *	action;		///< the list's action
	const char *	choices;	///< a combo box of the editor whose every choice is looked at (or none)
};

const OpenedFromList OPENED_FROM_LISTS[] = {
	{"InterfaceDockWidget", "actionEdit", "comboBoxType"},
	{"InterfaceDockWidget", "actionAdd", "comboBoxOutdoorPresets"},
	{"CCDockWidget", "actionEdit", nullptr},
	{"BCDockWidget", "actionEdit", "comboBoxType"},
	{"ICDockWidget", "actionEdit", nullptr},
	{"KCDockWidget", "actionAdd", nullptr},
	{"FCDockWidget", "actionAdd", nullptr},
	{"ScheduleDockWidget", "actionAdd", nullptr},
	{"OutputDockWidget", "actionEdit", nullptr},
	{"OutputGridsDockWidget", "actionAdd", nullptr},
	{"MaterialsDockWidget", "actionEdit", nullptr},
};


TEST_P(ClippedTexts, EditorsOfTheLists) {
	showWindow();
	m_window->action("actionViewShowConstruction")->trigger();
	QApplication::processEvents();
	for (const OpenedFromList & o : OPENED_FROM_LISTS) {
		const QString where = QString("%1/%2").arg(o.dock, o.action);
		QDockWidget * dock = m_window->findChild<QDockWidget *>(o.dock);
		ASSERT_NE(dock, nullptr) << o.dock;
		dock->show();
		dock->raise();
		QApplication::processEvents();
		// the first row of the list selected, as a click selects it
		QList<QAbstractItemView *> views = dock->widget()->findChildren<QAbstractItemView *>("tableWidget");
		views << dock->widget()->findChildren<QAbstractItemView *>();
		for (QAbstractItemView * v : views) {
			if (v->model() == nullptr || v->model()->rowCount() == 0 || !v->isVisible())
				continue;
			const QModelIndex first = v->model()->index(0, std::min(1, v->model()->columnCount() - 1));
			v->setCurrentIndex(first);
			v->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
			QApplication::processEvents();
			break;
		}
		QAction * a = dock->widget()->findChild<QAction *>(o.action);
		ASSERT_NE(a, nullptr) << qPrintable(where);
		ASSERT_TRUE(a->isEnabled()) << qPrintable(where);
		int handled = 0;
		VallornGuiTest::runModals([&]() { a->trigger(); }, [&](QWidget * w) {
			QDialog * d = qobject_cast<QDialog *>(w);
			if (d == nullptr || qobject_cast<QMessageBox *>(w) != nullptr) {
				ADD_FAILURE() << qPrintable(where) << ": " << w->metaObject()->className();
				w->close();
				return;
			}
			++handled;
			const QString name = where + ":" + w->metaObject()->className();
			QComboBox * choices = o.choices != nullptr ? d->findChild<QComboBox *>(o.choices) : nullptr;
			if (o.choices != nullptr) {
				EXPECT_NE(choices, nullptr) << qPrintable(name) << " " << o.choices;
			}
			const int n = choices != nullptr ? choices->count() : 1;
			for (int k = 0; k < n; ++k) {
				if (choices != nullptr) {
					choices->setCurrentIndex(k);
					// the page's new size reaches the dialog, the dialog's its scroll area
					for (int pass = 0; pass < 3; ++pass)
						QApplication::processEvents();
				}
				const QString page = choices != nullptr ? name + "[" + choices->itemText(k) + "]" : name;
				check(d, page);
				checkTabs(d, page);
			}
			d->reject();
		});
		EXPECT_EQ(handled, 1) << qPrintable(where);
	}
	expectNothingClipped();
}


// The new-project wizard, page by page as Next leads through it with its defaults.
TEST_P(ClippedTexts, NewProjectWizard) {
	showWindow();
	ASSERT_TRUE(handler().closeProject(m_window.get()));
	int pages = 0;
	VallornGuiTest::runModals([&]() { m_window->action("actionFileNew")->trigger(); }, [&](QWidget * w) {
		QWizard * wizard = qobject_cast<QWizard *>(w);
		if (wizard == nullptr) {
			ADD_FAILURE() << "not the wizard: " << w->metaObject()->className();
			w->close();
			return;
		}
		for (int step = 0; step < 20; ++step) {
			++pages;
			QApplication::processEvents();
			const QString where = QString("wizard/%1").arg(wizard->currentPage()->objectName());
			check(wizard, where);
			checkTabs(wizard, where);
			QAbstractButton * next = wizard->button(QWizard::NextButton);
			if (!next->isVisible() || !next->isEnabled())
				break;
			QTest::mouseClick(next, Qt::LeftButton);
		}
		wizard->reject();
	});
	EXPECT_GE(pages, 3);
	expectNothingClipped();
}

/*! Runs opener and hands the modal dialog of type T it opens to look; fails (without
	hanging) when none becomes the active modal window within timeoutMs: the guard closes a
	window that opened without being modal.
*/
template <class T>
void withModalDialog(T * expected, const std::function<void()> & opener, const std::function<void(T *)> & look,
					 int timeoutMs = 20000) {
	bool handled = false;
	QPointer<T> dialog(expected);
	QTimer guard;
	guard.setSingleShot(true);
	QObject::connect(&guard, &QTimer::timeout, [&]() {
		if (!handled && dialog != nullptr && dialog->isVisible())
			dialog->reject();
	});
	guard.start(timeoutMs);
	VallornGuiTest::runModals(opener, [&](QWidget * w) {
		if (w != dialog) {
			ADD_FAILURE() << "not the expected dialog: " << w->metaObject()->className();
			w->close();
			return;
		}
		handled = true;
		guard.stop();
		look(dialog);
		dialog->reject();
	});
	EXPECT_TRUE(handled) << T::staticMetaObject.className() << " did not open as a modal dialog";
}


// The material database browser as the menu opens it, maximized on the screen of the case:
// as opened, with a material selected and its properties shown, and with the search for
// similar materials open.
TEST_P(ClippedTexts, MaterialDatabase) {
	useShippedDatabases();
	showWindow();
	VlrMaterialDBWidget * db = m_window->materialDBWidget();
	withModalDialog<VlrMaterialDBWidget>(db, [&]() { m_window->action("actionViewMaterialDatabase")->trigger(); },
										 [&](VlrMaterialDBWidget * d) {
		EXPECT_TRUE(d->windowState().testFlag(Qt::WindowMaximized));
		// maximized on the screen of the case (the offscreen platform's is smaller): the room
		// of the case. A window manager carries out the maximization asked for at the opening,
		// and the restore, in its own time, also after the new size: the restore and the size
		// are asked for again until the window has them, and each check waits for that and
		// for the layout
		auto checkAtRoom = [&](const QString & where) {
			QApplication::sendPostedEvents();
			QApplication::processEvents();
			QStringList found;
			const bool atRoom = waitUntil([&]() {
				if (d->isMaximized())
					d->setWindowState(Qt::WindowNoState);
				else if (d->size() != room())
					d->resize(room());
				found = findings(d, where);
				return !d->isMaximized() && d->size() == room() && found.isEmpty();
			}, SETTLE_MS);
			if (!atRoom && found.isEmpty())
				m_found << QString("%1: the window is %2x%3, not at the room %4x%5").arg(where).arg(d->width())
							.arg(d->height()).arg(room().width()).arg(room().height());
			for (const QString & f : found)
				m_found << QString("%1 (window %2x%3)").arg(f).arg(d->width()).arg(d->height());
		};
		checkAtRoom("material-db");
		ASSERT_GE(d->m_proxyModel->rowCount(), 10);
		// a material as a click selects it, with its properties beside the table
		const QRect cell = d->tableViewMaterialDB->visualRect(d->m_proxyModel->index(0, VlrMaterialDBTableModel::Col_Name));
		QTest::mouseClick(d->tableViewMaterialDB->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
		ASSERT_TRUE(d->checkBoxShowMateriaData->isEnabled());
		d->checkBoxShowMateriaData->click();
		ASSERT_TRUE(d->groupBoxMaterialView->isVisible());
		checkAtRoom("material-db/properties");
		VallornGuiTest::screenshot(d, QString("clipped-texts_%1_material-db").arg(GetParam().name));
		// every function in each chart of the properties pane
		for (QComboBox * choice : d->widgetChartView->m_comboBox)
			for (int k = 0; k < choice->count(); ++k) {
				choice->setCurrentIndex(k);
				checkAtRoom("material-db/properties/" + choice->objectName() + "[" + choice->itemText(k) + "]");
			}
		d->checkBoxSearchSimilar->click();
		ASSERT_TRUE(d->widgetSimilarMaterialFilter->isVisible());
		checkAtRoom("material-db/similar");
		VallornGuiTest::screenshot(d, QString("clipped-texts_%1_material-db-similar").arg(GetParam().name));
		d->checkBoxSearchSimilar->click();
		d->checkBoxShowMateriaData->click();
	});
	expectNothingClipped();
}


// The choice of an output quantity, opened from the output editor as a user opens it: with
// the frequently used quantities first and in the plain order.
TEST_P(ClippedTexts, QuantitySelection) {
	showWindow();
	m_window->action("actionViewShowConstruction")->trigger();
	QDockWidget * dock = m_window->findChild<QDockWidget *>("OutputDockWidget");
	ASSERT_NE(dock, nullptr);
	dock->show();
	dock->raise();
	QApplication::processEvents();
	QAbstractItemView * list = nullptr;
	for (QAbstractItemView * v : dock->widget()->findChildren<QAbstractItemView *>())
		if (v->isVisible() && v->model() != nullptr && v->model()->rowCount() > 0)
			list = v;
	ASSERT_NE(list, nullptr);
	list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	list->setCurrentIndex(list->model()->index(0, 0));
	QAction * edit = dock->widget()->findChild<QAction *>("actionEdit");
	ASSERT_NE(edit, nullptr);
	int seen = 0;
	VallornGuiTest::runModals([&]() { edit->trigger(); }, [&](QWidget * w) {
		QDialog * editor = qobject_cast<QDialog *>(w);
		QToolButton * browse = w->findChild<QToolButton *>("toolButtonBrowseQuantity");
		if (editor == nullptr || browse == nullptr) {
			ADD_FAILURE() << "not the output editor: " << w->metaObject()->className();
			w->close();
			return;
		}
		EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(browse, Qt::LeftButton); }, [&](QDialog * d) {
			++seen;
			EXPECT_EQ(d->objectName(), "VlrOutputQuantitySelectionDialog");
			QAbstractItemView * table = d->findChild<QAbstractItemView *>("tableView");
			ASSERT_NE(table, nullptr);
			EXPECT_GT(table->model()->rowCount(), 20);
			check(d, "quantity-selection");
			VallornGuiTest::screenshot(d, QString("clipped-texts_%1_quantity-selection").arg(GetParam().name));
			QCheckBox * frequent = d->findChild<QCheckBox *>("checkBoxShowFrequentlyUsedQuantities");
			ASSERT_NE(frequent, nullptr);
			frequent->click();
			check(d, "quantity-selection/plain-order");
		}, false));
		editor->reject();
	});
	EXPECT_EQ(seen, 1);
	expectNothingClipped();
}


/*! A model dialog of the simulation page, opened by its button on a shipped example. */
struct ModelDialogCase {
	const char *	example;
	const char *	button;		///< the simulation page's button that opens it
	const char *	table;		///< its species table whose rows are ticked one after the other
};

const ModelDialogCase MODEL_DIALOGS[] = {
	{"SaltDrying1D", "pushButtonSaltOptions", "tableWidgetDissolvedSpecies"},
	{"SaltDrying1D", "pushButtonSaltOptions", "tableWidgetCrystallineSpecies"},
	{"VOCEmission1D", "pushButtonVOCOptions", nullptr},
};


// The salt model dialog (salt database and its species) and the pollutant model dialog as
// the simulation page opens them, on the shipped examples' databases; the salt species
// ticked one after the other, so that each rule message shows in its info line.
TEST_P(ClippedTexts, SaltAndPollutantModelDialogs) {
	showWindow();
	for (const ModelDialogCase & c : MODEL_DIALOGS) {
		openExample(c.example);
		m_window->action("actionViewShowSimulationView")->trigger();
		QApplication::processEvents();
		QPushButton * button = m_window->findChild<QPushButton *>(c.button);
		ASSERT_NE(button, nullptr) << c.button;
		showTabOf(button);
		ASSERT_TRUE(button->isVisible() && button->isEnabled()) << c.example << " " << c.button;
		const QString where = QString("%1:%2").arg(c.example, c.button);
		EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(button, Qt::LeftButton); }, [&](QDialog * d) {
			check(d, where);
			VallornGuiTest::screenshot(d, QString("clipped-texts_%1_%2").arg(GetParam().name, c.button));
			if (c.table == nullptr)
				return;
			QTableWidget * table = d->findChild<QTableWidget *>(c.table);
			ASSERT_NE(table, nullptr) << c.table;
			EXPECT_GT(table->rowCount(), 0) << c.table;
			for (int r = 0; r < table->rowCount(); ++r) {
				QTableWidgetItem * item = table->item(r, 0);
				item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
				check(d, QString("%1/%2[%3]").arg(where, c.table, item->text()));
			}
		}, false)) << qPrintable(where);
	}
	expectNothingClipped();
}


// The dialogs that add a climate file to the user climate database, before and after a file
// is chosen: the one of the project page's climate database (with its tabs) and the one of
// the new-project wizard's location page.
TEST_P(ClippedTexts, AddUserClimate) {
	useShippedDatabases();
	// categories the user made before
	const QString userDb = m_settings->m_directories[VlrSettings::DT_UserClimateDB];
	QDir().mkpath(userDb + "/Measured on site/North facade");
	QFile::copy(VALLORN_SOURCE_DIR "/data/DB_climate/Made up/Kharsand.c6b", userDb + "/Measured on site/North facade/Kharsand.c6b");
	showWindow();
	int seen = 0;
	auto look = [&](QDialog * d, const QString & where) {
		++seen;
		check(d, where);
		checkTabs(d, where);
		QTabWidget * tabs = d->findChild<QTabWidget *>();
		if (tabs != nullptr) {
			tabs->setCurrentWidget(d->findChild<QWidget *>("tabFile"));
			// without a remote station's data beside them the tabs take the dialog's width
			QWidget * data = d->findChild<QWidget *>("groupBoxData");
			if (data != nullptr && !data->isVisible()) {
				// (once the dialog's layout has given the tabs their room)
				waitUntil([&]() { return tabs->width() >= d->width() - 40; }, SETTLE_MS);
				EXPECT_GE(tabs->width(), d->width() - 40) << qPrintable(where);
			}
		}
		Wendle::BrowseFilenameWidget * path = d->findChild<Wendle::BrowseFilenameWidget *>("editClimatePath");
		ASSERT_NE(path, nullptr) << qPrintable(where);
		QLineEdit * field = path->findChild<QLineEdit *>();
		ASSERT_NE(field, nullptr) << qPrintable(where);
		// the dialog active, as the one the user types in: the field leaves its focus (and
		// reads the file) only in the active window, which the window manager may make so later
		ASSERT_TRUE(VallornGuiTest::activate(d, SETTLE_MS)) << qPrintable(where);
		field->setFocus();
		ASSERT_TRUE(waitUntil([field]() { return field->hasFocus(); }, SETTLE_MS)) << qPrintable(where);
		QTest::keyClicks(field, VALLORN_SOURCE_DIR "/data/examples/ExteriorWall/climate/Vallornheim.epw");
		QTest::keyClick(field, Qt::Key_Tab);
		QLineEdit * city = d->findChild<QLineEdit *>("lineEditCity");
		ASSERT_NE(city, nullptr) << qPrintable(where);
		// the file is read and its location filled in after the path was left
		EXPECT_TRUE(waitUntil([city]() { return !city->text().isEmpty(); }, SETTLE_MS)) << qPrintable(where);
		check(d, where + "/file-chosen");
		VallornGuiTest::screenshot(d, QString("clipped-texts_%1_%2").arg(GetParam().name, where));
	};

	m_window->action("actionViewShowProjectInformation")->trigger();
	QApplication::processEvents();
	QToolButton * add = nullptr;
	// the climate database's tab shown, as a click on it shows it
	for (QToolButton * b : m_window->findChildren<QToolButton *>("toolButtonAddClimateFile")) {
		showTabOf(b);
		if (b->isVisible())
			add = b;
	}
	ASSERT_NE(add, nullptr);
	ASSERT_TRUE(add->isEnabled());
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(add, Qt::LeftButton); },
												 [&](QDialog * d) { look(d, "add-climate-project-page"); }, false));

	ASSERT_TRUE(handler().closeProject(m_window.get()));
	VallornGuiTest::runModals([&]() { m_window->action("actionFileNew")->trigger(); }, [&](QWidget * w) {
		VlrNewProjectWizardDialog * wizard = qobject_cast<VlrNewProjectWizardDialog *>(w);
		if (wizard == nullptr) {
			ADD_FAILURE() << "not the wizard: " << w->metaObject()->className();
			w->close();
			return;
		}
		while (wizard->currentPage() != wizard->m_pageLocation && wizard->button(QWizard::NextButton)->isEnabled())
			QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton);
		ASSERT_EQ(wizard->currentPage(), wizard->m_pageLocation);
		QToolButton * b = wizard->m_pageLocation->findChild<QToolButton *>("toolButtonAddClimateFile");
		ASSERT_NE(b, nullptr);
		EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(b, Qt::LeftButton); },
													 [&](QDialog * d) { look(d, "add-climate-wizard"); }, false));
		wizard->reject();
	});
	EXPECT_EQ(seen, 2);
	expectNothingClipped();
}


/*! A project the new-project wizard is led to make. */
struct WizardProject {
	const char *	name;
	bool			climate;		///< the location page's first station, else no location data
	bool			thermal;		///< a pure thermal calculation, else hygrothermal
	const char *	geometry;		///< the construction type as the geometry page offers it
	int				layers;
};

const WizardProject WIZARD_PROJECTS[] = {
	{"wall-with-climate", true, false, nullptr, 3},
	{"thermal-without-location", false, true, nullptr, 2},
};


// The new-project wizard after its location page, each page to the last, with a project
// that fills them: materials taken from the database, layers, every construction type the
// geometry page offers, the interfaces with and without location data, outputs, assessments.
TEST_P(ClippedTexts, NewProjectWizardToTheLastPage) {
	useShippedDatabases();
	showWindow();
	ASSERT_TRUE(handler().closeProject(m_window.get()));
	for (const WizardProject & p : WIZARD_PROJECTS) {
		int pages = 0;
		VallornGuiTest::runModals([&]() { m_window->action("actionFileNew")->trigger(); }, [&](QWidget * w) {
			VlrNewProjectWizardDialog * wizard = qobject_cast<VlrNewProjectWizardDialog *>(w);
			if (wizard == nullptr) {
				ADD_FAILURE() << "not the wizard: " << w->metaObject()->className();
				w->close();
				return;
			}
			auto next = [wizard]() { QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton); };
			auto look = [&](const QString & state) {
				++pages;
				const QString where = QString("wizard/%1/%2%3").arg(p.name, wizard->currentPage()->objectName(), state);
				// on a screen as large as the case's no page is squeezed below its minimum (its
				// fields would lie under one another)
				const QSize screen = wizard->screen()->availableGeometry().size();
				if (screen.width() >= room().width() && screen.height() >= room().height()) {
					QWizardPage * page = wizard->currentPage();
					// (once the wizard's layout has given the page its size)
					waitUntil([page]() { return page->width() >= page->minimumSizeHint().width()
												&& page->height() >= page->minimumSizeHint().height(); }, SETTLE_MS);
					EXPECT_GE(page->width(), page->minimumSizeHint().width()) << qPrintable(where);
					EXPECT_GE(page->height(), page->minimumSizeHint().height()) << qPrintable(where);
				}
				check(wizard, where);
				checkTabs(wizard, where);
				VallornGuiTest::screenshot(wizard, QString("clipped-texts_%1_wizard_%2_%3%4").arg(GetParam().name, p.name)
										   .arg(wizard->currentId()).arg(state.isEmpty() ? QString() : QString("_") + state.mid(1)));
			};
			next();
			next();
			ASSERT_EQ(wizard->currentPage(), wizard->m_pageCalculation);
			QTest::mouseClick(p.thermal ? wizard->m_pageCalculation->radioButtonPureThermal
										: wizard->m_pageCalculation->radioButtonHygrothermalSimulation, Qt::LeftButton);
			next();
			ASSERT_EQ(wizard->currentPage(), wizard->m_pageLocation);
			if (!p.climate)
				QTest::mouseClick(wizard->m_pageLocation->radioButtonNoClimateData, Qt::LeftButton);
			next();
			ASSERT_EQ(wizard->currentPage(), wizard->m_pageMaterials);
			look("");
			for (const char * file : { "ClayBrick_101", "MineralWool_102", "LimePlaster_103" }) {
				VlrMaterialDBWidget * db = m_window->materialDBWidget();
				withModalDialog<VlrMaterialDBWidget>(db, [&]() {
					QTest::mouseClick(wizard->m_pageMaterials->pushButtonOpenMaterialDB, Qt::LeftButton);
				}, [&](VlrMaterialDBWidget * d) { EXPECT_TRUE(importFromBrowser(d, file, true)) << file; });
			}
			look("/three-materials");
			next();
			ASSERT_EQ(wizard->currentPage(), wizard->m_pageGeometry);
			VlrNewProjectWPGeometry * geometry = wizard->m_pageGeometry;
			QComboBox * type = geometry->comboBoxGeometryType;
			const int first = type->currentIndex();
			for (int k = 0; k < type->count(); ++k) {
				type->setCurrentIndex(k);
				look("/" + type->itemText(k));
			}
			type->setCurrentIndex(first);
			geometry->spinBoxColumnCount->setFocus();
			while (geometry->spinBoxColumnCount->value() < p.layers)
				QTest::keyClick(geometry->spinBoxColumnCount, Qt::Key_Up);
			look(QString("/%1-layers").arg(p.layers));
			next();
			ASSERT_EQ(wizard->currentPage(), wizard->m_pageInterfaces);
			look("");
			// the predefined interfaces that a project without location data may skip
			QCheckBox * skip = wizard->m_pageInterfaces->checkBoxSkip;
			if (skip->isVisible() && skip->isEnabled()) {
				skip->click();
				look("/skip-toggled");
				skip->click();
			}
			next();
			ASSERT_EQ(wizard->currentPage(), wizard->m_pageOutputs);
			look("");
			next();
			ASSERT_EQ(wizard->currentPage(), wizard->m_pageAssessments);
			look("");
			EXPECT_TRUE(wizard->button(QWizard::FinishButton)->isVisible()) << p.name;
			wizard->reject();
		});
		EXPECT_GE(pages, 10) << p.name;
	}
	expectNothingClipped();
}

INSTANTIATE_TEST_SUITE_P(Screens, ClippedTexts, ::testing::ValuesIn(SCREENS),
						 [](const ::testing::TestParamInfo<ScreenCase> & i) { return std::string(i.param.name); });


/*! The main window at the sizes users reported faults at, with 9 and 12 pt fonts. */
class WindowSizes : public ExteriorWallWithFont {
protected:
	void SetUp() override { setUpWithPoints(0); }
	/*! The font size, its change passed to the widgets before the test goes on. */
	void setPoints(int points) {
		ExteriorWallWithFont::setPoints(points);
		QApplication::processEvents();
	}
	/*! Shows the page at the size; the window takes at least its minimum. */
	void showPage(const char * view, const QSize & size) {
		m_window->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
		m_window->action(view)->trigger();
		m_window->resize(size);
		QApplication::processEvents();
	}
};


// At the first-start width the construction page shows all its tools whole, none in an
// overflow menu, none over another or beyond the bar.
TEST_F(WindowSizes, ConstructionToolsAllShownAtTheFirstStartSize) {
	for (int points : {9, 12}) {
		setPoints(points);
		showPage("actionViewShowConstruction", QSize(1087, 689));
		QWidget * bar = m_window->findChild<QWidget *>("widgetToolBarButtons");
		ASSERT_NE(bar, nullptr);
		ASSERT_TRUE(bar->isVisible());
		QWidget * view = m_window->findChild<QWidget *>("graphicsView");
		ASSERT_NE(view, nullptr);
		// what is wrong with the window as it is now
		auto problems = [&]() {
			QStringList found;
			// the first-start width, or the window's narrowest where the whole dock titles need
			// more; on a laptop screen in any case
			const int width = std::max(1087, m_window->minimumSizeHint().width());
			if (m_window->width() != width)
				found << QString("window %1 px wide, expected %2").arg(m_window->width()).arg(width);
			if (m_window->width() > 1366 - DESKTOP_ALLOWANCE)
				found << QString("window %1 px wide, wider than a laptop screen").arg(m_window->width());
			std::vector<QRect> placed;
			int tools = 0;
			for (QAbstractButton * b : bar->findChildren<QAbstractButton *>()) {
				const QString text = b->text();
				if (!b->isVisible())
					found << text + ": hidden";
				if (!bar->rect().contains(b->geometry()))
					found << text + ": beyond the bar";
				if (b->width() < b->sizeHint().width())
					found << QString("%1: %2 px wide, needs %3").arg(text).arg(b->width()).arg(b->sizeHint().width());
				for (const QRect & r : placed)
					if (r.intersects(b->geometry()))
						found << text + ": over another tool";
				placed.push_back(b->geometry());
				if (qobject_cast<QToolButton *>(b) != nullptr) {
					++tools;
					if (b->objectName() == "toolButtonOverflow")
						found << "an overflow menu";
				}
			}
			if (tools != 22)
				found << QString("%1 tools, expected 22").arg(tools);
			// the bar grew with its rows: the construction view starts below them
			if (view->mapTo(m_window.get(), QPoint(0, 0)).y() <= bar->mapTo(m_window.get(), QPoint(0, bar->height() - 1)).y())
				found << "the construction view starts within the tool bar";
			return found;
		};
		// (once the window has its size and the bar its rows)
		QStringList found;
		waitUntil([&]() { found = problems(); return found.isEmpty(); }, SETTLE_MS);
		EXPECT_TRUE(found.isEmpty()) << points << " pt:\n" << found.join("\n").toStdString();
	}
}


// At 1400x800 the tab rows of the simulation page lie below the menu bar, whole.
TEST_F(WindowSizes, SimulationTabRowsBelowTheMenuBarAt1400x800) {
	for (int points : {9, 12}) {
		setPoints(points);
		showPage("actionViewShowSimulationView", QSize(1400, 800));
		// what is wrong with the window as it is now
		auto problems = [&]() {
			QStringList found;
			if (m_window->height() > 800)
				found << QString("window %1 px high").arg(m_window->height());
			const int menuBottom = m_window->menuBar()->geometry().bottom();
			int rows = 0;
			for (QTabWidget * tabs : m_window->findChildren<QTabWidget *>()) {
				if (!tabs->isVisible())
					continue;
				QTabBar * bar = tabs->tabBar();
				++rows;
				if (bar->mapTo(m_window.get(), QPoint(0, 0)).y() <= menuBottom)
					found << tabs->objectName() + ": tab row not below the menu bar";
				if (bar->height() < bar->sizeHint().height())
					found << QString("%1: tab row %2 px high, needs %3").arg(tabs->objectName()).arg(bar->height())
								.arg(bar->sizeHint().height());
			}
			if (rows < 2)
				found << QString("%1 tab rows, expected 2 at least").arg(rows);
			return found;
		};
		// (once the window has its size and the page its layout)
		QStringList found;
		waitUntil([&]() { found = problems(); return found.isEmpty(); }, SETTLE_MS);
		EXPECT_TRUE(found.isEmpty()) << points << " pt:\n" << found.join("\n").toStdString();
	}
}

} // namespace
