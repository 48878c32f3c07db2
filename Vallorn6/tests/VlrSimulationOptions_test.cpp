/*	The solver and performance option pages as the user drives them: what an entry stores,
	which commands it pushes, undo, and refreshes that push nothing.
*/
#include <cmath>
#include <limits>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <VallornGuiTestSupport.h>

#include <VALLORN_Project.h>

#include <Wendle_ParameterEdit.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrSimulationTestSupport.h"
#include "VlrUndoStack.h"

namespace {

// Enters values into the solver and performance pages and compares the solver settings and the
// undo stack before and after. Single line edits are covered by a table: a row is typed in,
// checked as stored or refused, and where it was accepted, repeated and undone. The separate tests
// take what does not fit a table, such as layout at given window sizes, unit display, controls
// that depend on the linear solver, flags and refreshes from the project. Command counts are
// compared with a count taken at the start of the step, not with fixed numbers.
typedef VALLORN::SolverSettings S;

class SimulationOptionsTest : public SimulationViewFixture {
protected:
	void SetUp() override {
		SimulationViewFixture::SetUp();
		openSimulationView();
	}
	// Refers to the live settings, which change with each command; a test that needs the earlier
	// state has to copy it, as entryStoresAndUndoes does.
	const S & settings() { return m_window->m_projectHandler.project().init.solverSettings; }
	/*! Types the text into the edit (replacing what it held) and presses Return. */
	void enter(QLineEdit * edit, const QString & text) {
		edit->setFocus();
		edit->selectAll();
		QTest::keyClick(edit, Qt::Key_Delete);
		// With an empty text the field stays cleared, and Return then commits the empty entry,
		// which is how a parameter is unset.
		if (!text.isEmpty())
			QTest::keyClicks(edit, text);
		QTest::keyClick(edit, Qt::Key_Return);
	}
	// Events are processed after the undo so that the widgets, too, can be checked against the
	// restored state.
	void undo() {
		VlrUndoStack::instance().undo();
		QApplication::processEvents();
	}
};

/*! One entry into an edit of either page. */
struct EntryCase {
	const char *	name;
	const char *	edit;
	S::para_t		para;
	const char *	text;
	// Also false for a valid entry that changes nothing. The stored value and unit are not looked
	// at then.
	bool			accepted;
	double			stored;			///< in the base unit; NaN: the parameter becomes unset
	const char *	unit;			///< stored unit
};

// NaN is unequal even to itself, so the test must recognise it with std::isnan and not by
// comparison.
const double UNSET = std::numeric_limits<double>::quiet_NaN();

// The rows probe the edges of the ranges: the relative tolerance refuses both 0 and 1, the maximum
// order takes 2 but neither 0, 2.5 nor 6, and the iterative coefficient refuses its lower bound
// 1e-10 as well as 1.
const EntryCase ENTRY_CASES[] = {
	{ "relTol", "lineEditRelTol", S::P_RelTol, "0.001", true, 0.001, "---" },
	{ "relTolOneRejected", "lineEditRelTol", S::P_RelTol, "1", false, 0, "" },
	{ "relTolZeroRejected", "lineEditRelTol", S::P_RelTol, "0", false, 0, "" },
	{ "absTolMoisture", "lineEditAbsTolMoisture", S::P_AbsTolMoisture, "1e-5", true, 1e-5, "kg" },
	{ "absTolSalt", "lineEditAbsTolSalt", S::P_AbsTolSalt, "2e-13", true, 2e-13, "kg" },
	{ "maxOrderFive", "lineEditMaxOrder", S::P_MaxOrder, "5", false, 0, "" },	// the default already: nothing pushed
	{ "maxOrderTwo", "lineEditMaxOrder", S::P_MaxOrder, "2", true, 2, "---" },
	{ "maxOrderSixRejected", "lineEditMaxOrder", S::P_MaxOrder, "6", false, 0, "" },
	{ "maxOrderZeroRejected", "lineEditMaxOrder", S::P_MaxOrder, "0", false, 0, "" },
	{ "maxOrderHalfRejected", "lineEditMaxOrder", S::P_MaxOrder, "2.5", false, 0, "" },
	{ "maxOrderClearedUnsets", "lineEditMaxOrder", S::P_MaxOrder, "", true, UNSET, "" },
	{ "maxKrylovOne", "lineEditMaxKry", S::P_MaxKrylovDim, "1", true, 1, "---" },
	{ "maxKrylovLimitRejected", "lineEditMaxKry", S::P_MaxKrylovDim, "100000", false, 0, "" },
	{ "iterativeOneRejected", "lineEditIterative", S::P_IterativeSolverConvCoeff, "1", false, 0, "" },
	{ "iterativeLowerBoundRejected", "lineEditIterative", S::P_IterativeSolverConvCoeff, "1e-10", false, 0, "" },
	{ "nonLin", "lineEditNonLin", S::P_NonlinSolverConvCoeff, "0.5", true, 0.5, "---" },
	{ "preILU", "lineEditPreILU", S::P_PreILUWidth, "3", true, 3, "---" },
};

class SimulationEntryCases : public SimulationOptionsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SimulationEntryCases, entryStoresAndUndoes) {
	const EntryCase & c = GetParam();
	if (QString(c.edit) == "lineEditIterative" || QString(c.edit) == "lineEditMaxKry" || QString(c.edit) == "lineEditPreILU") {
		// these edits are usable with an iterative linear solver only
		child<QComboBox>("comboBoxLesSolver")->setCurrentIndex(S::LES_GMRES);
		QApplication::processEvents();
	}
	// Copy and count are taken after the solver choice above, so that choice counts neither as a
	// command of the entry nor as a difference in the settings.
	const S before = settings();
	const int commands = undoStack()->count();
	enter(child<Wendle::ValidatingLineEdit>(c.edit), c.text);
	if (!c.accepted) {
		EXPECT_EQ(undoStack()->count(), commands);
		// Nothing pushed is not enough: the parameter must also be unchanged as a whole, with
		// name, value and unit.
		EXPECT_EQ(settings().m_para[c.para], before.m_para[c.para]);
		return;
	}
	ASSERT_EQ(undoStack()->count(), commands + 1);
	const KOR::Parameter & p = settings().m_para[c.para];
	if (std::isnan(c.stored)) {
		// An unset parameter is known by its empty name; its value is not checked.
		EXPECT_TRUE(p.m_name.empty());
		// clearing once more pushes nothing
		enter(child<Wendle::ValidatingLineEdit>(c.edit), "");
		EXPECT_EQ(undoStack()->count(), commands + 1);
	}
	else {
		// The expected name comes from the keyword list for the same enumeration value, so the
		// table needs no column for it.
		EXPECT_EQ(p.m_name, VALLORN::KeywordList::Keyword("SolverSettings::para_t", c.para));
		EXPECT_DOUBLE_EQ(p.m_value, c.stored);
		EXPECT_EQ(p.m_ioUnit.name(), c.unit);
		// the same value again pushes nothing
		enter(child<Wendle::ValidatingLineEdit>(c.edit), c.text);
		EXPECT_EQ(undoStack()->count(), commands + 1);
	}
	// every other part of the settings is kept (the hidden energy tolerance among them)
	for (int i = 0; i < S::NUM_P; ++i) {
		// The entered parameter is the one allowed to differ; the index is printed on failure to
		// tell which other one changed.
		if (i == c.para)
			continue;
		EXPECT_EQ(settings().m_para[i], before.m_para[i]) << i;
	}
	undo();
	EXPECT_EQ(settings().m_para[c.para], before.m_para[c.para]);
}

INSTANTIATE_TEST_SUITE_P(Options, SimulationEntryCases, ::testing::ValuesIn(ENTRY_CASES),
						 [](const ::testing::TestParamInfo<EntryCase> & i) { return std::string(i.param.name); });

} // namespace


TEST_F(SimulationOptionsTest, viewShowsBothPagesAndHidesEnergyTolerance) {
	QTabWidget * tabs = child<QTabWidget>("tabWidget");
	// the view fits a laptop screen
	m_window->resize(1400, 800);
	QApplication::processEvents();
	// The count is asserted because the following lines address the tabs by index.
	ASSERT_EQ(tabs->count(), 3);
	EXPECT_EQ(tabs->tabText(0), "Model Options");
	EXPECT_EQ(tabs->tabText(1), "Solver Options");
	EXPECT_EQ(tabs->tabText(2), "Performance Options");
	EXPECT_EQ(tabs->currentIndex(), 0);
	VallornGuiTest::screenshot(m_window.get(), "simulation-view-model-options");
	tabs->setCurrentIndex(1);
	// A widget on a tab in the background is not visible either, so the solver tab is opened
	// first. The visible moisture field then shows that the energy field itself is hidden and not
	// merely its page.
	EXPECT_FALSE(child<QWidget>("lineEditAbsTolEnergy")->isVisible());
	EXPECT_TRUE(child<QWidget>("lineEditAbsTolMoisture")->isVisible());
	EXPECT_EQ(child<QLineEdit>("lineEditRelTol")->text().toDouble(), settings().m_para[S::P_RelTol].m_value);
	// (once the page's layout has settled)
	VallornGuiTest::waitFor([this]() { return m_window->width() <= 1400 && child<QWidget>("widget_4")->width() >= 400; },
							VallornGuiTest::LAYOUT_SETTLE_TIMEOUT_MS);
	// The result of the wait is not used. Repeating its conditions here makes a timeout fail with
	// the measured width; a layout with a larger minimum would have forced the window beyond 1400.
	EXPECT_LE(m_window->width(), 1400);
	EXPECT_GE(child<QWidget>("widget_4")->width(), 400);
	VallornGuiTest::screenshot(m_window.get(), "simulation-view-solver-options");
	tabs->setCurrentIndex(2);
	VallornGuiTest::screenshot(m_window.get(), "simulation-view-performance-options");
}


TEST_F(SimulationOptionsTest, atTheFirstStartSizeTheStartPanelIsWholeInViewWithoutSidewaysScrolling) {
	// the main window's size at its first start
	m_window->resize(1087, 689);
	QApplication::processEvents();
	QWidget * view = m_window->findChild<VlrSimulationView *>();
	// Stops the test here, since the view is dereferenced from the next line on.
	ASSERT_NE(view, nullptr);
	ASSERT_TRUE(view->isVisible());
	// every page of the options, the longest first
	for (int tab : { 0, 1, 2 }) {
		child<QTabWidget>("tabWidget")->setCurrentIndex(tab);
		QApplication::processEvents();
		// the start panel and its button lie inside the page, the page inside the window
		QWidget * start = child<QWidget>("widget_4");
		// an options page wider than what the start panel leaves scrolls within its tab, and
		// then the start panel takes no more than it needs
		for (QScrollArea * area : view->findChildren<QScrollArea *>()) {
			if (area->isVisible() && area->horizontalScrollBar()->isVisible()) {
				// Sideways scrolling is accepted only within the tabs; a scroll area around the
				// whole view could push the start panel out of sight.
				EXPECT_TRUE(child<QTabWidget>("tabWidget")->isAncestorOf(area)) << area->objectName().toStdString() << " on tab " << tab;
				EXPECT_LE(start->width(), start->sizeHint().width()) << area->objectName().toStdString() << " on tab " << tab;
			}
		}
		// mapTo converts the panel's origin to coordinates of the view, which view->rect() uses;
		// the panel's own geometry is relative to its direct parent.
		const QRect inView(start->mapTo(view, QPoint(0, 0)), start->size());
		EXPECT_TRUE(view->rect().contains(inView)) << "start panel at " << inView.x() << "+" << inView.width() << " in " << view->width();
		// A panel squeezed too narrow would also lie inside the view, so it must have at least its
		// minimum width.
		EXPECT_GE(start->width(), start->minimumSizeHint().width());
		QWidget * button = child<QWidget>("pushButtonStart");
		EXPECT_TRUE(view->rect().contains(QRect(button->mapTo(view, QPoint(0, 0)), button->size())));
		// Closes the chain: the panel and button lie in the view, and the view lies in the window.
		EXPECT_TRUE(m_window->rect().contains(QRect(view->mapTo(m_window.get(), QPoint(0, 0)), view->size())));
	}
	VallornGuiTest::screenshot(m_window.get(), "simulation-view-first-start-size");
}


TEST_F(SimulationOptionsTest, maxTimeStepShownInSecondsWhateverItsUnit) {
	Wendle::ParameterEdit * edit = child<Wendle::ParameterEdit>("lineEditMaxDT");
	QComboBox * unit = child<QComboBox>("comboBoxMaxDT");
	// The unit is chosen before typing, so that the 2 is read as minutes.
	unit->setCurrentIndex(unit->findText("min"));
	enter(edit, "2");
	const KOR::Parameter & p = settings().m_para[S::P_MaxTimeStep];
	// 2 min are stored as 2 * 60 = 120 s. The parameter keeps min as its unit, but the page
	// returns to s and shows 120.
	EXPECT_DOUBLE_EQ(p.m_value, 120);
	EXPECT_EQ(p.m_ioUnit.name(), "min");
	EXPECT_EQ(unit->currentText(), "s");
	EXPECT_DOUBLE_EQ(edit->text().toDouble(), 120);
}


TEST_F(SimulationOptionsTest, iterativeSolverEnablesItsControlsAndKeepsPreconditioner) {
	QComboBox * les = child<QComboBox>("comboBoxLesSolver");
	QComboBox * pre = child<QComboBox>("comboBoxPreCond");
	// The tests use enumeration values as combo box indices, so the order of the entries has to
	// follow the enumeration.
	EXPECT_EQ(les->itemText(S::LES_GMRES), "GMRES iterative solver");
	EXPECT_EQ(les->itemData(S::LES_GMRES, Qt::ToolTipRole).toString(), "GMRES");
	les->setCurrentIndex(S::LES_GMRES);
	QApplication::processEvents();
	EXPECT_EQ(settings().m_lesSolver, S::LES_GMRES);
	EXPECT_TRUE(pre->isEnabled());
	EXPECT_TRUE(child<QWidget>("lineEditMaxKry")->isEnabled());
	// Chosen while the box is enabled. Dense then disables the box, but the stored ILU must
	// survive for a later return to an iterative solver.
	pre->setCurrentIndex(S::PC_ILU);
	les->setCurrentIndex(S::LES_Dense);
	QApplication::processEvents();
	EXPECT_FALSE(pre->isEnabled());
	EXPECT_FALSE(child<QWidget>("lineEditIterative")->isEnabled());
	EXPECT_EQ(settings().m_preconditioner, S::PC_ILU);
	// Picks the last entry by position, which must store I_Auto.
	child<QComboBox>("comboBoxIntegrator")->setCurrentIndex(child<QComboBox>("comboBoxIntegrator")->count() - 1);
	EXPECT_EQ(settings().m_integrator, S::I_Auto);
	// The first undo takes back the integrator, the second the change to Dense, so GMRES is in
	// force again and the combo box must follow.
	undo();
	undo();
	EXPECT_EQ(settings().m_lesSolver, S::LES_GMRES);
	EXPECT_EQ(les->currentIndex(), S::LES_GMRES);
}


TEST_F(SimulationOptionsTest, uncheckedStabilityFlagStoresFalse) {
	QCheckBox * box = child<QCheckBox>("checkBoxEnableStabilityLimitDetection");
	// The click toggles, so the box must be on at this point for the click to switch it off.
	ASSERT_TRUE(box->isChecked());
	const int commands = undoStack()->count();
	QTest::mouseClick(box, Qt::LeftButton);
	const KOR::Flag & f = settings().m_flag[S::F_UseStabilityLimitDetection];
	// Switching off leaves a named flag with state false, so that off is an explicit setting and
	// not a missing one.
	EXPECT_EQ(f.m_name, "UseStabilityLimitDetection");
	EXPECT_FALSE(f.isEnabled());
	EXPECT_EQ(undoStack()->count(), commands + 1);
	undo();
	EXPECT_TRUE(box->isChecked());
	EXPECT_TRUE(settings().m_flag[S::F_UseStabilityLimitDetection].isEnabled());
}


TEST_F(SimulationOptionsTest, refreshPushesNothing) {
	const int commands = undoStack()->count();
	// Written past the undo stack, so an added command could come only from the refresh. Updating
	// combo and check boxes emits change signals, and these must not come back as commands.
	m_window->m_projectHandler.project().init.solverSettings.m_lesSolver = S::LES_BiCGStab;
	// An empty name stands for an unset flag, which the page must show as unchecked.
	m_window->m_projectHandler.project().init.solverSettings.m_flag[S::F_EnableAutoIntegratorReinitHeuristic].set("", false);
	emit m_window->m_projectHandler.modified(12, nullptr);
	QApplication::processEvents();
	EXPECT_EQ(undoStack()->count(), commands);
	EXPECT_EQ(child<QComboBox>("comboBoxLesSolver")->currentIndex(), S::LES_BiCGStab);
	// This box is checked against the reinit heuristic flag set above; the stability limit flag
	// has a box of its own.
	EXPECT_FALSE(child<QCheckBox>("checkBoxStabiliyDetection")->isChecked());
}
