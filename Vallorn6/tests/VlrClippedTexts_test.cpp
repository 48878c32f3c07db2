/*	Nothing clipped: the pages and docks of the main window, the boundary condition editor, the
	material editor, the windows the menus and the construction tools open, the editors of the
	construction page's lists and the new-project wizard, on a laptop (1366x768) and a desktop
	screen (1920x1080), with 9 and 12 pt application fonts. Every label, button, combo box,
	group box title, tab and header section shows its whole text, no page scrolls sideways,
	and each window fits the screen. Findings not yet mended are listed in KNOWN (each with the
	reason); any other fails. Also the main window at the sizes faults were reported at.
*/
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWizard>

#include <MM_Material.h>

#include <VallornGuiTestSupport.h>

#include "VlrBoundaryConditionEditDialog.h"
#include "VlrMainWindow.h"
#include "VlrMaterialEditDialog.h"
#include "VlrMaterialEditTestSupport.h"
#include "VlrProjectHandler.h"
#include "VlrProjectTestSupport.h"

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

/*! Findings not mended yet, as "<window>|<object name>|<text>", each with its reason; the
	text "*" stands for any (a path that changes from run to run).
*/
const std::set<std::string> KNOWN = {
	// the new-project wizard takes one fixed size for all pages, bounded by the screen: on a
	// screen smaller than the pages need (the offscreen platform's 800x600) the location and
	// calculation pages are squeezed below their minimum; on a real screen of 1920x1200 (Xvfb)
	// nothing of it is cut at 9 or 12 pt
	"wizard||Select climatic data and the location to use for solar radiation calculation. Alternatively, you can always specify climatic data and location later in the project's properties view.",
	"wizard||Please select the type of simulation do you want to perform. Additional settings like ice calculations or other can be set later in the simulation settings.",
	"wizard|radioButtonSelectClimate|Select climate data and location",
	"wizard|radioButtonNoClimateData|No location data (or to be defined later)",
	"wizard|label|Start level",
	"wizard|checkBoxShortwaveRadiation|Solar radiation",
	"wizard|checkBoxRain|Driving rain",
	"wizard|checkBoxLongwaveRadiation|Longwave",
};

class ClippedTexts : public VlrProjectTest::UndoFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
	void SetUp() override {
		m_appFont = QApplication::font();
		QFont f = m_appFont;
		f.setPointSize(GetParam().points);
		QApplication::setFont(f);
		VlrProjectTest::UndoFixture::SetUp();
		const QString file = VlrProjectTest::copyExample(m_tmp.m_path / "ew", "ExteriorWall");
		handler().loadProject(nullptr, file, true);
		ASSERT_TRUE(handler().isValid());
	}
	void TearDown() override {
		VlrProjectTest::UndoFixture::TearDown();
		QApplication::setFont(m_appFont);
	}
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
	/*! Adds the findings in the window, under the name where. */
	void check(QWidget * window, const QString & where) {
		QApplication::processEvents();
		// known findings hold for every page of a window (a tab row looks the same on each)
		const QString window_ = where.section('/', 0, 0);
		for (const VallornGuiTest::ClippedText & c : VallornGuiTest::clippedTexts(window)) {
			const std::string key = (window_ + "|" + c.objectName + "|" + c.text).toStdString();
			const std::string anyText = (window_ + "|" + c.objectName + "|*").toStdString();
			if (KNOWN.count(key) == 0 && KNOWN.count(anyText) == 0)
				m_found << where + ": " + VallornGuiTest::describe({c}) + "  [" + QString::fromStdString(key) + "]";
		}
		// the window fits the screen of the case: the main window at the size the test gave it,
		// a dialog that sizes itself at least at its minimum; the size it took fits the screen
		// it is on (where that is as large as the case's)
		const std::string key = (window_ + "|window|size").toStdString();
		const QSize needs = window == m_window.get() ? window->size().expandedTo(window->minimumSizeHint())
													 : window->minimumSizeHint();
		if ((needs.width() > room().width() || needs.height() > room().height()) && KNOWN.count(key) == 0)
			m_found << QString("%1: window %2x%3 does not fit %4x%5").arg(where).arg(needs.width()).arg(needs.height())
						.arg(room().width()).arg(room().height());
		// (its size with the frame: where it goes is the window manager's choice)
		const QRect screen = window->screen()->availableGeometry();
		const QSize framed = window->frameGeometry().size();
		if (window != m_window.get() && screen.width() >= room().width() && screen.height() >= room().height()
			&& (framed.width() > screen.width() || framed.height() > screen.height()) && KNOWN.count(key) == 0)
			m_found << QString("%1: window %2x%3 larger than the screen %4x%5").arg(where).arg(framed.width()).arg(framed.height())
						.arg(screen.width()).arg(screen.height());
	}
	/*! Every page of each tab widget in the window, checked one after the other. */
	void checkTabs(QWidget * window, const QString & where) {
		for (QTabWidget * tabs : window->findChildren<QTabWidget *>()) {
			if (!tabs->isVisible())
				continue;
			const int before = tabs->currentIndex();
			for (int i = 0; i < tabs->count(); ++i) {
				tabs->setCurrentIndex(i);
				check(window, where + "/" + tabs->widget(i)->objectName());
			}
			tabs->setCurrentIndex(before);
		}
	}
	void expectNothingClipped() {
		EXPECT_TRUE(m_found.isEmpty()) << m_found.join("\n").toStdString();
	}

	QFont		m_appFont;
	QStringList	m_found;
};


TEST_P(ClippedTexts, MainWindowPagesAndDocks) {
	showWindow();
	// the material database view is left out for now: walking its tabs redraws its charts
	// for minutes on the offscreen platform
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
	dlg.resize(std::min(1100, room().width()), std::min(760, room().height()));
	runWhenModal<bool>(&dlg, [&]() { return dlg.setMaterial(path, m); }, [&]() {
		check(&dlg, "material-editor");
		checkTabs(&dlg, "material-editor");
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

INSTANTIATE_TEST_SUITE_P(Screens, ClippedTexts, ::testing::ValuesIn(SCREENS),
						 [](const ::testing::TestParamInfo<ScreenCase> & i) { return std::string(i.param.name); });


/*! The main window at the sizes users reported faults at, with 9 and 12 pt fonts. */
class WindowSizes : public VlrProjectTest::UndoFixture {
protected:
	void SetUp() override {
		m_appFont = QApplication::font();
		VlrProjectTest::UndoFixture::SetUp();
		const QString file = VlrProjectTest::copyExample(m_tmp.m_path / "ew", "ExteriorWall");
		handler().loadProject(nullptr, file, true);
		ASSERT_TRUE(handler().isValid());
	}
	void TearDown() override {
		VlrProjectTest::UndoFixture::TearDown();
		QApplication::setFont(m_appFont);
	}
	void setPoints(int points) {
		QFont f = m_appFont;
		f.setPointSize(points);
		QApplication::setFont(f);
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
	QFont	m_appFont;
};


// At the first-start width the construction page shows all its tools whole, none in an
// overflow menu, none over another or beyond the bar.
TEST_F(WindowSizes, ConstructionToolsAllShownAtTheFirstStartSize) {
	for (int points : {9, 12}) {
		setPoints(points);
		showPage("actionViewShowConstruction", QSize(1087, 689));
		EXPECT_EQ(m_window->width(), 1087) << points;
		QWidget * bar = m_window->findChild<QWidget *>("widgetToolBarButtons");
		ASSERT_NE(bar, nullptr);
		ASSERT_TRUE(bar->isVisible());
		std::vector<QRect> placed;
		int tools = 0;
		for (QAbstractButton * b : bar->findChildren<QAbstractButton *>()) {
			const QString text = b->text();
			EXPECT_TRUE(b->isVisible()) << points << " pt: " << text.toStdString();
			EXPECT_TRUE(bar->rect().contains(b->geometry())) << points << " pt: " << text.toStdString();
			EXPECT_GE(b->width(), b->sizeHint().width()) << points << " pt: " << text.toStdString();
			for (const QRect & r : placed)
				EXPECT_FALSE(r.intersects(b->geometry())) << points << " pt: " << text.toStdString();
			placed.push_back(b->geometry());
			if (qobject_cast<QToolButton *>(b) != nullptr) {
				++tools;
				EXPECT_NE(b->objectName(), "toolButtonOverflow");
			}
		}
		EXPECT_EQ(tools, 22) << points;
		// the bar grew with its rows: the construction view starts below them
		QWidget * view = m_window->findChild<QWidget *>("graphicsView");
		ASSERT_NE(view, nullptr);
		EXPECT_GT(view->mapTo(m_window.get(), QPoint(0, 0)).y(), bar->mapTo(m_window.get(), QPoint(0, bar->height() - 1)).y())
			<< points;
	}
}


// At 1400x800 the tab rows of the simulation page lie below the menu bar, whole.
TEST_F(WindowSizes, SimulationTabRowsBelowTheMenuBarAt1400x800) {
	for (int points : {9, 12}) {
		setPoints(points);
		showPage("actionViewShowSimulationView", QSize(1400, 800));
		EXPECT_LE(m_window->height(), 800) << points;
		const int menuBottom = m_window->menuBar()->geometry().bottom();
		int rows = 0;
		for (QTabWidget * tabs : m_window->findChildren<QTabWidget *>()) {
			if (!tabs->isVisible())
				continue;
			QTabBar * bar = tabs->tabBar();
			++rows;
			const int top = bar->mapTo(m_window.get(), QPoint(0, 0)).y();
			EXPECT_GT(top, menuBottom) << points << " pt: " << tabs->objectName().toStdString();
			EXPECT_GE(bar->height(), bar->sizeHint().height()) << points << " pt: " << tabs->objectName().toStdString();
		}
		EXPECT_GE(rows, 2) << points;
	}
}

} // namespace
