/*	The construction page of the main window on the 2D example (26 x 18 cells) and on small
	grids set up in the test: action states by selection and geometry, each tool-bar edit one
	undo step that gives back the written project, cell-size edits in "mm" and "m", the z-layer
	row, the project-check button and the material table on the clipboard.
*/
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <V2D_Sketch2DDialog.h>

#include <VALLORN_Project.h>
#include <Wendle_ValidatingLineEdit.h>
#include <Wendle_ValidatingLineEditUnit.h>

#include <VallornGuiTestSupport.h>

#include "VlrConstructionGraphicsView.h"
#include "VlrConstructionSketchExportDialog.h"
#include "VlrConstructionWidget.h"
#include "VlrDimensionInputDialog.h"
#include "VlrDiscDialog.h"
#include "VlrMainWindow.h"
#include "VlrProjectTestSupport.h"
#include "VlrReportSettings.h"
#include "VlrSettings.h"
#include "VlrToolBar.h"
#include "VlrUndoStack.h"

using namespace VlrProjectTest;

namespace {

// Grid indices, with both ends included. Rows count upwards, so top is the larger index: rect(0,
// 5, 25, 4) covers columns 0 to 25 and rows 4 to 5.
KOR::rectangle<unsigned int> rect(unsigned int left, unsigned int top, unsigned int right, unsigned int bottom) {
	KOR::rectangle<unsigned int> r;
	r.left = left;
	r.top = top;
	r.right = right;
	r.bottom = bottom;
	return r;
}

// Drives the construction page inside a real main window. A test sets a selection on the graphics
// view, triggers a tool-bar action or types into an edit, and then compares the project, the undo
// stack and the read-outs.
class ConstructionWidgetTest : public UndoFixture {
protected:
	void SetUp() override {
		UndoFixture::SetUp();
		// The project is loaded from a copy in the temporary directory, so the example itself
		// stays as it is.
		handler().loadProject(nullptr, copyCoarseSection2D(m_tmp.m_path), true);
		ASSERT_TRUE(handler().isValid());
		m_widget = m_window->findChild<VlrConstructionWidget *>("constructionWidget");
		ASSERT_NE(m_widget, nullptr);
		m_window->resize(1400, 800);
		m_window->show();
		// Key clicks, isVisible() and the geometry checks need a window that is really on the
		// screen, so the set-up waits for it and then lets pending events run.
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
		QApplication::processEvents();
	}
	void TearDown() override {
		// The length unit lives in the settings singleton and outlasts the window; a test that
		// switched to "m" would otherwise change the read-outs of the next one.
		VlrSettings::instance().setBasicLengthUnit(KOR::Unit("mm"));
		UndoFixture::TearDown();
	}
	QAction * act(const char * name) {
		QAction * a = m_widget->findChild<QAction *>(name);
		// ASSERT_NE cannot be used in a function that returns a value, so a missing action is
		// reported with its name and the null pointer is handed on.
		EXPECT_NE(a, nullptr) << name;
		return a;
	}
	template <typename T>
	T * child(const char * name) {
		T * w = m_widget->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	QString undoText() { return VlrUndoStack::instance().undoText(); }
	void select(unsigned int left, unsigned int top, unsigned int right, unsigned int bottom) {
		m_widget->graphicsView()->setSelectionRect(rect(left, top, right, bottom));
	}
	/*! Types the text into the cell-size edit and ends the edit with Return. */
	void enter(const char * editName, const QString & text) {
		Wendle::ValidatingLineEditUnit * e = child<Wendle::ValidatingLineEditUnit>(editName);
		// With the focus set and the old text selected, the typed keys replace the "---" or the
		// number shown before instead of being added to it.
		e->edit()->setFocus();
		e->edit()->selectAll();
		QTest::keyClicks(e->edit(), text);
		QTest::keyClick(e->edit(), Qt::Key_Return);
	}
	/*! The editing actions' enabled states as a word of 0 and 1, in a fixed order. */
	QString states() {
		// Position in the word, counted from 0: 0 to 3 inserts, 4 and 5 removals, 6 void, 7 and 8
		// merges, 9 grid removal, 10 and 11 mirrors, 12 rotation, 13 check. A name added or moved
		// here shifts the expected words in the tests.
		QString s;
		for (const char * n : {"actionInsertColumnLeft", "actionInsertColumnRight", "actionInsertRowBelow",
							   "actionInsertRowAbove", "actionRemoveColumns", "actionRemoveRows",
							   "actionAssignVoidMaterial", "actionMergeColumns", "actionMergeRows",
							   "actionRemoveDiscretization", "actionMirrorLeftRight", "actionMirrorTopBottom",
							   "actionRotationSymmetricGeometry", "actionCheckProject"})
			s += act(n)->isEnabled() ? '1' : '0';
		return s;
	}

	// Belongs to the main window; SetUp() looks it up again for each test.
	VlrConstructionWidget * m_widget = nullptr;
};


// Reads the states as words of states(). The steps build on each other: the rotation is undone
// before the grid gets its third dimension, so each expected word depends on the order here.
TEST_F(ConstructionWidgetTest, actionStatesFollowSelectionAndGeometry) {
	// no selection: only the whole-grid edits and the check
	EXPECT_EQ(states(), "00000000011111");
	EXPECT_EQ(child<QLineEdit>("lineEditSelection")->text(), QString("---"));
	EXPECT_EQ(child<Wendle::ValidatingLineEditUnit>("lineEditCellWidth")->edit()->text(), QString("---"));
	EXPECT_TRUE(child<Wendle::ValidatingLineEditUnit>("lineEditCellWidth")->edit()->isReadOnly());
	// all columns of two rows: columns cannot be removed, rows can
	select(0, 5, 25, 4);
	// Only position 4, the removal of columns, is 0: the selection takes all 26 columns, and
	// removing them would leave no grid.
	EXPECT_EQ(states(), "11110111111111");
	EXPECT_EQ(child<QLineEdit>("lineEditSelection")->text(), QString::fromUtf8("Rows 4\u20135"));
	// The tool tip gives the lower left cell first and the upper right one second, as column,row:
	// 0,4 and 25,5.
	EXPECT_EQ(child<QLineEdit>("lineEditSelection")->toolTip(), QString("Grid indices of the selection: 0,4  25,5"));
	// all rows of one column
	select(3, 17, 3, 0);
	EXPECT_EQ(child<QLineEdit>("lineEditSelection")->text(), QString("Column 3"));
	// part of a column and of the rows
	select(3, 2, 3, 1);
	EXPECT_EQ(child<QLineEdit>("lineEditSelection")->text(), QString::fromUtf8("Column 3, rows 1\u20132"));
	select(2, 1, 4, 1);
	EXPECT_EQ(child<QLineEdit>("lineEditSelection")->text(), QString::fromUtf8("Columns 2\u20134, row 1"));
	select(3, 17, 3, 0);
	// The reverse of the row case: column 3 over all 18 rows turns off position 5, the removal of
	// rows.
	EXPECT_EQ(states(), "11111011111111");
	// A size can be typed when the selection is one cell wide in that direction: here one column,
	// but 18 rows.
	EXPECT_FALSE(child<Wendle::ValidatingLineEditUnit>("lineEditCellWidth")->edit()->isReadOnly());
	EXPECT_TRUE(child<Wendle::ValidatingLineEditUnit>("lineEditCellHeight")->edit()->isReadOnly());
	// rotation symmetry: mirror left/right goes (the new grid comes without a selection)
	act("actionRotationSymmetricGeometry")->trigger();
	EXPECT_TRUE(act("actionRotationSymmetricGeometry")->isChecked());
	// Compared with the word for no selection, only position 10, mirroring left/right, has changed
	// to 0.
	EXPECT_EQ(states(), "00000000010111");
	m_window->action("actionUndo")->trigger();
	EXPECT_FALSE(act("actionRotationSymmetricGeometry")->isChecked());
	EXPECT_EQ(states(), "00000000011111");
	// a three-dimensional grid: no grid edit is offered
	project().discretization.m_zSteps.m_values = {0.1, 0.2, 0.3};
	// Assignments with a cell range are extended to z index 2, the last of the three layers, so
	// that they fill the new depth; those placed by coordinate are left out.
	for (VALLORN::Assignment & a : project().assignments.m_assignments)
		if (a.m_location != VALLORN::Assignment::AL_Coordinate)
			a.m_range.m_front = 2;
	// The project was changed directly and not through an undo command, so the grid change has to
	// be announced for the page to follow it.
	handler().setModified(VlrProjectHandler::MT_GRID);
	EXPECT_EQ(states(), "00000000000001");
	act("actionMirrorTopBottom")->trigger();	// a trigger from elsewhere is refused too
	EXPECT_EQ(undoCount(), 1);
}


TEST_F(ConstructionWidgetTest, readOutsOfASelection) {
	const std::vector<double> & x = project().discretization.m_xSteps.m_values;
	const std::vector<double> & y = project().discretization.m_ySteps.m_values;
	select(1, 3, 2, 2);
	// The selection is columns 1 to 2 and rows 2 to 3. Its lower left corner therefore lies behind
	// column 0, at x[0], and above rows 0 and 1, at y[0] + y[1].
	double x0 = x[0], y0 = y[0] + y[1];
	EXPECT_EQ(child<QLineEdit>("lineEditCoordinates")->text(),
			  QString("(%L1;%L2)  (%L3;%L4)").arg(x0, 0, 'f', 3).arg(y0, 0, 'f', 3)
				  .arg(x0 + x[1] + x[2], 0, 'f', 3).arg(y0 + y[2] + y[3], 0, 'f', 3));
	// two columns: the summed width in mm, read-only on the light blue background
	Wendle::ValidatingLineEditUnit * w = child<Wendle::ValidatingLineEditUnit>("lineEditCellWidth");
	// The edit is asked for metres, the unit of the project's grid steps, so the comparison does
	// not depend on the unit it displays.
	EXPECT_NEAR(w->value(KOR::Unit("m")), x[1] + x[2], 1e-12);
	EXPECT_TRUE(w->edit()->isReadOnly());
	EXPECT_EQ(w->edit()->palette().color(QPalette::Base), QColor("#d6e9ff"));
	QLineEdit * elements = child<QLineEdit>("lineEditElements");
	// the whole read-out is in view (its start was cut off with three-digit counts)
	EXPECT_LE(elements->fontMetrics().horizontalAdvance(elements->text()), elements->width() - 8) << elements->width();
	// The cursor at the start keeps the beginning of the text in view if it is ever longer than
	// the edit.
	EXPECT_EQ(elements->cursorPosition(), 0);
	// The text holds three counts: selected, used and all elements. Here 2 columns by 2 rows give
	// 4, and the whole grid has 26 * 18 = 468; the used ones are compared with the view's own
	// count.
	const QStringList counts = elements->text().split('/');
	ASSERT_EQ(counts.size(), 3);
	EXPECT_EQ(counts[0], QString("4"));
	EXPECT_EQ(counts[2], QString::number(26 * 18));
	EXPECT_EQ(counts[1].toUInt(), m_widget->graphicsView()->m_usedElementCount);
}


struct ToolBarEdit {
	const char *	name;
	const char *	action;
	/*! Selection before the trigger (left, top, right, bottom), none when left is -1. */
	int				sel[4];
	const char *	text;
	// Column and row counts expected after the edit; edits that keep the grid repeat the 26 and 18
	// of the example.
	std::size_t		nx;
	std::size_t		ny;
};

void PrintTo(const ToolBarEdit & e, std::ostream * os) {
	*os << e.name;
}

class ConstructionWidgetEditTest : public ConstructionWidgetTest, public ::testing::WithParamInterface<ToolBarEdit> {};

// Compares the whole written project before the edit and after the undo, so a command that
// restores the grid but forgets, say, the assignments fails as well.
TEST_P(ConstructionWidgetEditTest, oneUndoStepGivesBackTheWrittenProject) {
	const ToolBarEdit & e = GetParam();
	if (e.sel[0] >= 0)
		select(unsigned(e.sel[0]), unsigned(e.sel[1]), unsigned(e.sel[2]), unsigned(e.sel[3]));
	const std::string before = projectText();
	act(e.action)->trigger();
	EXPECT_EQ(undoCount(), 1);
	EXPECT_EQ(undoText(), QString(e.text));
	EXPECT_EQ(project().discretization.m_xSteps.size(), e.nx);
	EXPECT_EQ(project().discretization.m_ySteps.size(), e.ny);
	undo();
	EXPECT_EQ(projectText(), before);
}

// The expected sizes follow from the selection: columns 0 to 3 removed leave 26 - 4 = 22, rows 16
// to 17 removed leave 18 - 2 = 16. Without its calculation grid the example has 5 by 2 cells.
INSTANTIATE_TEST_SUITE_P(
	Actions, ConstructionWidgetEditTest,
	::testing::Values(
		ToolBarEdit{"removeColumns", "actionRemoveColumns", {0, 17, 3, 0}, "Columns removed", 22, 18},
		ToolBarEdit{"removeRows", "actionRemoveRows", {0, 17, 25, 16}, "Rows removed", 26, 16},
		ToolBarEdit{"removeCalculationGrid", "actionRemoveDiscretization", {-1, 0, 0, 0}, "Calculation grid removed", 5, 2},
		ToolBarEdit{"void", "actionAssignVoidMaterial", {0, 1, 1, 0}, "Void region created", 26, 18},
		ToolBarEdit{"mirrorLeftRight", "actionMirrorLeftRight", {-1, 0, 0, 0}, "Mirrored construction left/right", 26, 18},
		ToolBarEdit{"mirrorTopBottom", "actionMirrorTopBottom", {-1, 0, 0, 0}, "Mirrored construction top/bottom", 26, 18},
		ToolBarEdit{"rotation", "actionRotationSymmetricGeometry", {-1, 0, 0, 0},
					"Switch between rotation symmetric and regular geometry", 26, 18}),
	[](const ::testing::TestParamInfo<ToolBarEdit> & info) { return std::string(info.param.name); });


TEST_F(ConstructionWidgetTest, insertColumnThroughTheDimensionDialogSelectsTheNewColumn) {
	// A copy, not a reference: the insertion changes the project's vector, and the old widths are
	// needed afterwards.
	const std::vector<double> x = project().discretization.m_xSteps.m_values;
	select(2, 3, 2, 1);
	const std::string before = projectText();
	// The trigger blocks while the modal dialog is open, so the second function, which fills the
	// dialog, is passed along with it and runs in between.
	ASSERT_TRUE(VallornGuiTest::handleNextDialog([this]() { act("actionInsertColumnLeft")->trigger(); },
		[](QDialog * d) {
			Wendle::ValidatingLineEditUnit * e = d->findChild<Wendle::ValidatingLineEditUnit *>("lineEditDim");
			ASSERT_NE(e, nullptr);
			e->setValue(25, KOR::Unit("mm"));
			QTest::mouseClick(d->findChild<QToolButton *>("toolButtonAdd"), Qt::LeftButton);
		}, true));
	EXPECT_EQ(undoText(), QString("Column inserted at index 2"));
	ASSERT_EQ(project().discretization.m_xSteps.size(), x.size() + 1);
	// 25 mm is stored as 0.025 m at index 2, and the former column 2 has moved on to index 3.
	EXPECT_NEAR(project().discretization.m_xSteps.m_values[2], 0.025, 1e-12);
	EXPECT_EQ(project().discretization.m_xSteps.m_values[3], x[2]);
	// The indices equal those selected before, but they now mean the new column, because it was
	// inserted to the left of the old one.
	const KOR::rectangle<unsigned int> & s = m_widget->graphicsView()->m_selectionRect;
	EXPECT_EQ(s.left, 2u);
	EXPECT_EQ(s.right, 2u);
	EXPECT_EQ(s.top, 3u);
	EXPECT_EQ(s.bottom, 1u);
	undo();
	EXPECT_EQ(projectText(), before);
}


TEST_F(ConstructionWidgetTest, gridGenerationThroughItsDialogIsOneStepEach) {
	const std::string before = projectText();
	const std::size_t nx = project().discretization.m_xSteps.size();
	// the widest column, subdivided by the dialog's proposal, then selected over its new columns
	const std::vector<double> & x = project().discretization.m_xSteps.m_values;
	// A wide column is the one most likely to be split; of equally wide ones max_element gives the
	// first. Only the index is used after the edit, as the widths have changed by then.
	const unsigned int widest = unsigned(std::max_element(x.begin(), x.end()) - x.begin());
	select(widest, 3, widest, 3);
	std::size_t proposed = 0;
	ASSERT_TRUE(VallornGuiTest::handleNextDialog([this]() { act("actionDiscretizeColumns")->trigger(); },
		[&proposed](QDialog * d) {
			EXPECT_EQ(d->windowTitle(), QString("Automatic grid generation"));
			// The proposal is read while the dialog is open and later compared with the project,
			// so accepting must take over exactly what was shown.
			proposed = static_cast<VlrDiscDialog *>(d)->m_disc.m_xSteps.size();
		}, true));
	EXPECT_EQ(undoCount(), 1);
	EXPECT_EQ(undoText(), QString("Column grid generated"));
	ASSERT_GT(proposed, nx);
	EXPECT_EQ(project().discretization.m_xSteps.size(), proposed);
	const KOR::rectangle<unsigned int> & s = m_widget->graphicsView()->m_selectionRect;
	EXPECT_EQ(s.left, widest);
	// One column is replaced by proposed - nx + 1 new ones. If 26 columns became 30, the five new
	// ones would run from widest to widest + 4.
	EXPECT_EQ(s.right, widest + unsigned(proposed - nx));
	// Apply in the automatic run is a step of its own, OK one more
	ASSERT_TRUE(VallornGuiTest::handleNextDialog([this]() { act("actionAutoDiscretization")->trigger(); },
		[this](QDialog * d) {
			// Apply leaves the dialog open, so its undo step can be checked here before the dialog
			// is accepted and pushes the next one.
			static_cast<QDialogButtonBox *>(d->findChild<QDialogButtonBox *>("buttonBox"))
				->button(QDialogButtonBox::Apply)->click();
			EXPECT_EQ(undoText(), QString("Grid generated (automatic)"));
		}, true));
	// One step from the column grid, one from Apply and one from OK; as many undos must lead back
	// to the first text.
	EXPECT_EQ(undoCount(), 3);
	EXPECT_EQ(undoText(), QString("Automatic grid generation"));
	for (int i = 0; i < 3; ++i)
		undo();
	EXPECT_EQ(projectText(), before);
}


TEST_F(ConstructionWidgetTest, mergeRefusalSaysWhyAndPushesNothing) {
	// The selection is the whole grid, whose columns cannot be joined into one.
	select(0, 17, 25, 0);
	const QString text = VallornGuiTest::answerNextMessageBox([this]() { act("actionMergeColumns")->trigger(); },
															  QMessageBox::Ok);
	EXPECT_EQ(text, QString("The selected columns cannot be merged into a single column."));
	// nor can they be subdivided as one
	EXPECT_EQ(VallornGuiTest::answerNextMessageBox([this]() { act("actionDiscretizeColumns")->trigger(); },
												   QMessageBox::Ok),
			  QString("The selected columns cannot be merged into a single column."));
	EXPECT_EQ(undoCount(), 0);
}


// One typed size: unit becomes the basic length unit, typed is the text as the user enters it in
// that unit, and metres is what the project must hold afterwards.
struct CellEdit {
	const char *	name;
	const char *	unit;
	const char *	typed;
	double			metres;
};

void PrintTo(const CellEdit & e, std::ostream * os) {
	*os << e.name;
}

class ConstructionWidgetCellTest : public ConstructionWidgetTest, public ::testing::WithParamInterface<CellEdit> {};

TEST_P(ConstructionWidgetCellTest, typedWidthIsReadInTheEditsUnit) {
	const CellEdit & c = GetParam();
	// Set before the selection, since the edit must already show this unit when the width is
	// typed.
	VlrSettings::instance().setBasicLengthUnit(KOR::Unit(c.unit));
	// a coordinate point right of column 4 and one left of it
	const std::vector<double> x = project().discretization.m_xSteps.m_values;
	// Sums the widths of columns 0 to 4, which gives the right edge of column 4.
	double edge = 0;
	for (int i = 0; i <= 4; ++i)
		edge += x[std::size_t(i)];
	VALLORN::Assignment right(VALLORN::Assignment::AT_Output), left(VALLORN::Assignment::AT_Output);
	right.m_location = left.m_location = VALLORN::Assignment::AL_Coordinate;
	right.m_reference = left.m_reference = "P";
	// One point lies 1 mm beyond the right edge of column 4, the other 1 mm before its left edge,
	// which is edge - x[4]. Widening the column must move the first and leave the second.
	right.m_x = edge + 0.001;
	left.m_x = edge - x[4] - 0.001;
	right.m_y = left.m_y = 0.01;
	// The order matters for the checks below: the right point is the last but one, the left point
	// the last. Both are added directly, so the undo stack stays empty.
	project().assignments.m_assignments.push_back(right);
	project().assignments.m_assignments.push_back(left);
	select(4, 6, 4, 6);
	EXPECT_EQ(child<Wendle::ValidatingLineEditUnit>("lineEditCellWidth")->unit().name(), std::string(c.unit));
	enter("lineEditCellWidth", c.typed);
	ASSERT_EQ(undoCount(), 1);
	EXPECT_EQ(undoText(), QString("Element width changed"));
	EXPECT_NEAR(project().discretization.m_xSteps.m_values[4], c.metres, 1e-12);
	const std::vector<VALLORN::Assignment> & a = project().assignments.m_assignments;
	// The right point moves by the change in width: for 30 mm that is 0.03 - x[4]. The left one is
	// compared exactly, as it must not be recalculated at all.
	EXPECT_NEAR(a[a.size() - 2].m_x, right.m_x + c.metres - x[4], 1e-12);
	EXPECT_EQ(a.back().m_x, left.m_x);
	// the same size again changes nothing
	select(4, 6, 4, 6);
	enter("lineEditCellWidth", c.typed);
	EXPECT_EQ(undoCount(), 1);
	// the height of the row
	enter("lineEditCellHeight", c.typed);
	// The selection is a single cell, so the height edit is open too and acts on row 6.
	EXPECT_EQ(undoText(), QString("Element height changed"));
	EXPECT_NEAR(project().discretization.m_ySteps.m_values[6], c.metres, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
	Units, ConstructionWidgetCellTest,
	::testing::Values(CellEdit{"millimetres", "mm", "30", 0.03}, CellEdit{"metres", "m", "0.3", 0.3}),
	[](const ::testing::TestParamInfo<CellEdit> & info) { return std::string(info.param.name); });


TEST_F(ConstructionWidgetTest, zLayerRowShowsTheCentresOfThreeSteps) {
	QWidget * row = child<QWidget>("widgetZKoordinateSelection");
	EXPECT_FALSE(row->isVisible());
	project().discretization.m_zSteps.m_values = {0.1, 0.2, 0.3};
	for (VALLORN::Assignment & a : project().assignments.m_assignments)
		if (a.m_location != VALLORN::Assignment::AL_Coordinate)
			a.m_range.m_front = 2;
	handler().setModified(VlrProjectHandler::MT_GRID);
	EXPECT_TRUE(row->isVisible());
	EXPECT_EQ(child<QLabel>("labelNumberZCoords")->text(), QString("from 3 steps"));
	QSpinBox * k = child<QSpinBox>("spinBoxZIndex");
	EXPECT_EQ(k->maximum(), 2);
	// Each centre is the sum of the steps before it plus half its own: 0.1 / 2 = 0.05, 0.1 + 0.2 /
	// 2 = 0.2 and 0.3 + 0.3 / 2 = 0.45.
	const double centres[3] = {0.05, 0.2, 0.45};
	// Counting down ends with a change from 1 to 0. A spin box signals only real changes, so
	// setting 0 on a box that already holds 0 would test nothing.
	for (int i = 2; i >= 0; --i) {
		k->setValue(i);
		EXPECT_NEAR(child<QDoubleSpinBox>("doubleSpinBoxZValue")->value(), centres[i], 1e-9) << i;
		EXPECT_EQ(m_widget->graphicsView()->zIndex(), i);
	}
	// other modifications leave the row alone
	project().discretization.m_zSteps.m_values = {1.0};
	// A single z step would need no row, but the change is announced as output settings, so the
	// page must not look at the grid again.
	handler().setModified(VlrProjectHandler::MT_OUTPUT_SETTINGS);
	EXPECT_TRUE(row->isVisible());
}


// With three z steps the export action opens the dialog that draws the graphics view, while the
// flat section gets the Sketch2DDialog of the next test. The files are written while the dialog is
// open, so it is cancelled at the end.
TEST_F(ConstructionWidgetTest, threeDimensionalGridIsExportedAsTheViewDrawsIt) {
	project().discretization.m_zSteps.m_values = {0.1, 0.2, 0.3};
	for (VALLORN::Assignment & a : project().assignments.m_assignments)
		if (a.m_location != VALLORN::Assignment::AL_Coordinate)
			a.m_range.m_front = 2;
	handler().setModified(VlrProjectHandler::MT_GRID);
	QTemporaryDir dir;
	QStringList messages;
	bool png = false, svg = false;
	unsigned int shown = 0;
	ASSERT_TRUE(VallornGuiTest::handleNextDialog([this]() { act("actionExportSketch")->trigger(); },
		[&](QDialog * d) {
			EXPECT_EQ(d->windowTitle(), QString("Export construction sketch"));
			VlrConstructionSketchExportDialog * dlg = static_cast<VlrConstructionSketchExportDialog *>(d);
			QLineEdit * dim = d->findChild<QLineEdit *>("lineEditResolution");
			shown = dim->text().toUInt();
			// the width the drawn part takes on the screen, with 1 % about it
			const QRectF r = m_widget->graphicsView()->scene()->itemsBoundingRect();
			// For a drawing 1000 units wide the source is 1010 wide, checked to within 0.001. The
			// equal centres below show that the extra is shared evenly by both sides.
			EXPECT_NEAR(dlg->sourceRect().width(), 1.01 * r.width(), 1e-6 * r.width());
			EXPECT_EQ(dlg->sourceRect().center(), r.center());
			d->findChild<QRadioButton *>("radioButtonPNG")->click();
			VallornGuiTest::screenshot(d, "Vallorn6_SketchExportDialogGrid");
			for (const char * bad : {"12.5", "-5", "0"}) {
				dim->setText(bad);
				messages << VallornGuiTest::answerNextMessageBox([&]() { dlg->exportSketch(dir.filePath("grid")); },
																 QMessageBox::Ok);
			}
			dim->setText("800");
			// Both exports get the same name without an extension; the checked format decides
			// between grid.png and grid.svg.
			png = dlg->exportSketch(dir.filePath("grid"));
			d->findChild<QRadioButton *>("radioButtonSVG")->click();
			svg = dlg->exportSketch(dir.filePath("grid"));
		}, false));
	EXPECT_GT(shown, 0u);
	EXPECT_EQ(messages, QStringList({"Dimension must be a valid pixel size > 0.", "Dimension must be a valid pixel size > 0.",
									 "Dimension must be a valid pixel size > 0."}));
	ASSERT_TRUE(png);
	QImage img(dir.filePath("grid.png"));
	EXPECT_EQ(img.width(), 800);
	EXPECT_EQ(QColor(img.pixel(8, 8)), QColor(Qt::white));	// inside the 16 px margin
	// Column 400 is the middle of the 800 pixels, so an export that wrote only an empty white
	// picture fails here.
	EXPECT_NE(QColor(img.pixel(400, img.height() / 2)), QColor(Qt::white));	// the construction
	ASSERT_TRUE(svg);
	EXPECT_TRUE(QSvgRenderer(dir.filePath("grid.svg")).isValid());
}


TEST_F(ConstructionWidgetTest, sketchOfTheSectionKeepsWhatTheUserSetInItsDialog) {
	VlrReportSettings * rs = VlrSettings::instance().m_reportSettings;
	ASSERT_NE(rs, nullptr);
	// The report settings belong to the settings singleton, so they are cleared here and again at
	// the end to keep other tests apart.
	rs->clearSketchSettings();
	ConstructionViewSettings stored;
	stored.m_labelFontSize = 17;
	stored.m_gridVisible = true;
	stored.m_reportScaleFactor = 2.5;
	// The pair 16 and 0 is the key under which the settings are read back below; the modified
	// signals must carry the same 16.
	rs->setSketchSetting(16, 0, stored);
	QSignalSpy modified(&handler(), &VlrProjectHandler::modified);
	int seenFontSize = 0;
	bool seenGrid = false;
	// the dialog opens with the stored options; the user changes label size and grid, OK
	ASSERT_TRUE(VallornGuiTest::handleNextDialog([this]() { act("actionExportSketch")->trigger(); },
		[&](QDialog * d) {
			V2D::Sketch2DDialog * dlg = qobject_cast<V2D::Sketch2DDialog *>(d);
			ASSERT_NE(dlg, nullptr);
			ConstructionViewSettings shown = dlg->settings();
			seenFontSize = shown.m_labelFontSize;
			seenGrid = shown.m_gridVisible;
			shown.m_labelFontSize = 9;
			shown.m_gridVisible = false;
			// Set to a value unlike the stored 2.5, so that finding 2.5 afterwards proves the
			// dialog's own factor was not taken over.
			shown.m_reportScaleFactor = 1.0;
			dlg->setSettings(shown);
		}, true));
	EXPECT_EQ(seenFontSize, 17);
	EXPECT_TRUE(seenGrid);
	const ConstructionViewSettings after = rs->sketchSetting(16, 0);
	EXPECT_EQ(after.m_labelFontSize, 9);
	EXPECT_FALSE(after.m_gridVisible);
	EXPECT_DOUBLE_EQ(after.m_reportScaleFactor, 2.5) << "the reports' scale factor stays";
	ASSERT_FALSE(modified.isEmpty());
	for (const QList<QVariant> & m : modified)
		EXPECT_EQ(m.at(0).toInt(), 16);
	// Forgets the signals of the accepted dialog, so the check at the end sees those of the
	// cancelled one alone.
	modified.clear();

	// Cancel stores nothing
	ASSERT_TRUE(VallornGuiTest::handleNextDialog([this]() { act("actionExportSketch")->trigger(); },
		[&](QDialog * d) {
			V2D::Sketch2DDialog * dlg = qobject_cast<V2D::Sketch2DDialog *>(d);
			ConstructionViewSettings shown = dlg->settings();
			shown.m_labelFontSize = 30;
			dlg->setSettings(shown);
		}, false));
	EXPECT_EQ(rs->sketchSetting(16, 0).m_labelFontSize, 9);
	EXPECT_TRUE(modified.isEmpty());
	rs->clearSketchSettings();
}


TEST_F(ConstructionWidgetTest, projectCheckButtonColourAndToolTip) {
	QPushButton * b = m_widget->toolBar()->m_actionButtons.at(act("actionCheckProject"));
	// The first argument is the severity, the second the count put into the tool tip: 3 gives
	// errors, 1 warnings, and 0 resets both colour and text.
	m_widget->updateProjectCheckButton(3, 5);
	EXPECT_EQ(b->styleSheet(), QString("QPushButton { background-color: #FF8080; }"));
	EXPECT_EQ(b->toolTip(), QString("Project check: 5 material errors."));
	m_widget->updateProjectCheckButton(1, 2);
	EXPECT_EQ(b->toolTip(), QString("Project check: 2 material warnings."));
	m_widget->updateProjectCheckButton(0, 0);
	EXPECT_EQ(b->styleSheet(), QString());
	EXPECT_EQ(b->toolTip(), QString("Checks the current project for errors and warnings."));
	int requests = 0;
	QObject::connect(m_widget, &VlrConstructionWidget::projectCheckRequested, [&requests]() { ++requests; });
	// the main window answers with the results dialog
	bool resultsShown = false;
	// The click opens a dialog that would block the test, so it is closed from the second
	// function's side once its name has been noted.
	VallornGuiTest::handleNextDialog([b]() { QTest::mouseClick(b, Qt::LeftButton); },
		[&resultsShown](QDialog * d) { resultsShown = d->objectName() == "VlrMaterialCheckDialog"; }, false);
	EXPECT_EQ(requests, 1);
	EXPECT_TRUE(resultsShown);
}


TEST_F(ConstructionWidgetTest, materialTableOnTheClipboard) {
	// a missing file gives no row, an unreadable one the "Not valid" row
	VALLORN::MaterialReference missing, broken;
	missing.m_name = "Missing";
	missing.m_filePath = KOR::Path(m_tmp.path("missing.m6"));
	broken.m_name = "Broken";
	broken.m_filePath = KOR::Path(m_tmp.path("broken.m6"));
	// The file exists but holds no material, unlike missing.m6, which is not created at all; the
	// table treats the two differently.
	writeFile(QString::fromStdString(m_tmp.path("broken.m6")), "not a material\n");
	project().materials.m_materialReferences.push_back(missing);
	// numbers follow the user's locale: with German ones the brick's conductivity reads "0,6"
	const QLocale userLocale;
	// userLocale has kept the default from before, and it is set back after the export so that
	// later tests format numbers as usual.
	QLocale::setDefault(QLocale(QLocale::German));
	project().materials.m_materialReferences.push_back(broken);
	const QString info = VallornGuiTest::answerNextMessageBox(
		[this]() { act("actionExportMaterialTable")->trigger(); }, QMessageBox::Ok);
	EXPECT_EQ(info, QString("Material information send to clipboard."));
	// The table ends with a line break, so split() gives an empty last entry, which counts as the
	// sixth row.
	const QStringList rows = QApplication::clipboard()->text().split('\n');
	ASSERT_EQ(rows.size(), 6);	// header, three materials, the broken file, the empty rest
	EXPECT_EQ(rows[0], QString("Name;Density;Lambda;HeatCapacity;My;Theta80;ThetaEff;ThetaPor;Aw;Kleff"));
	// the clay brick as its file gives it (no THETA_80)
	QLocale::setDefault(userLocale);
	// German formatting puts a dot between thousands and a comma before decimals, so 1.800 is a
	// density of 1800 and 0,6 a conductivity of 0.6.
	EXPECT_EQ(rows[2], QString("\"Fired clay brick (example)\";1.800;0,6;850;10;No;0,25;0,32;0,3;1,175e-07"));
	const QStringList bad = rows[4].split(';');
	EXPECT_EQ(bad.size(), 11);
	// A file that cannot be read gives no name of its own, so its row starts with the quoted path
	// instead of the reference's name "Broken".
	EXPECT_EQ(bad[0], QString("\"%1\"").arg(QString::fromStdString(m_tmp.path("broken.m6"))));
	EXPECT_EQ(bad[2], QString("Not valid"));
	EXPECT_EQ(rows[5], QString());
}


TEST_F(ConstructionWidgetTest, viewTogglesAreStoredAndRestored) {
	act("actionViewEquidistantGridMode")->setChecked(true);
	EXPECT_TRUE(m_widget->graphicsView()->equidistantMode());
	EXPECT_FALSE(act("actionViewGridLinesVisible")->isEnabled());
	// The grid-line action is disabled in equidistant mode, so the mode is switched off to change
	// the lines and then on again, leaving both options unlike each other in the store.
	act("actionViewEquidistantGridMode")->setChecked(false);
	act("actionViewGridLinesVisible")->setChecked(false);
	act("actionViewEquidistantGridMode")->setChecked(true);
	m_widget->storeConstructionViewOptions();
	// Key 1 holds the equidistant mode and key 0 the grid lines.
	EXPECT_EQ(VlrSettings::instance().m_propertyMap.value(1), QVariant(true));
	EXPECT_EQ(VlrSettings::instance().m_propertyMap.value(0), QVariant(false));
	// A second widget reads the stored options while it is constructed, which stands in for a
	// restart of the program.
	VlrConstructionWidget second;
	EXPECT_TRUE(second.findChild<QAction *>("actionViewEquidistantGridMode")->isChecked());
	EXPECT_TRUE(second.graphicsView()->equidistantMode());
	EXPECT_FALSE(second.findChild<QAction *>("actionViewGridLinesVisible")->isChecked());
	// Widgets of later tests would otherwise start with these options.
	VlrSettings::instance().m_propertyMap.clear();
}


TEST_F(ConstructionWidgetTest, readOutsWrapIntoMoreRowsBeforeTheyScroll) {
	QScrollArea * readOuts = m_widget->findChild<QScrollArea *>("scrollAreaReadOuts");
	ASSERT_NE(readOuts, nullptr);
	// window widths from the first-start size to a desktop's, a few pixels apart: the read-outs
	// of a row, with the spaces between them, always fit the page, and every one is shown whole
	const int widest = m_widget->findChild<QLabel *>("labelCoordinates")->sizeHint().width() +
					   m_widget->findChild<QLineEdit *>("lineEditCoordinates")->minimumWidth() + 20;
	// The extremes start beyond any real height, so the first width sets both. checked counts the
	// widths at which the fit was really tested.
	int lowest = 100000, highest = 0, checked = 0;
	for (int width = 1087; width <= 1900; width += 3) {
		m_window->resize(width, 800);
		// The layouts react to the resize only when events are processed; without this the sizes
		// read below would belong to the previous width.
		QApplication::processEvents();
		// (a page narrower than the widest read-out alone scrolls: the offscreen screen's docks
		// leave such a page at the smallest widths)
		if (readOuts->viewport()->width() >= widest) {
			EXPECT_LE(readOuts->widget()->minimumSizeHint().width(), readOuts->viewport()->width()) << "window width " << width;
			EXPECT_FALSE(readOuts->horizontalScrollBar()->isVisible()) << "window width " << width;
			++checked;
		}
		// Only direct children are taken, as these are the items the layout places; one lower than
		// its minimum hint would be cut off.
		for (QWidget * w : readOuts->widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
			EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString() << " at " << width;
		lowest = std::min(lowest, readOuts->height());
		highest = std::max(highest, readOuts->height());
	}
	EXPECT_GT(highest, lowest);	// narrow windows need a second row, wide ones one
	// The loop runs over 272 widths, from 1087 to 1900 in steps of 3. This makes sure that the
	// condition above has not skipped most of them.
	EXPECT_GT(checked, 100);
}


TEST_F(ConstructionWidgetTest, screenshotWithSelection) {
	select(4, 9, 9, 5);
	// the insulation highlighted as a definition list does
	std::vector<VALLORN::Assignment> highlighted;
	for (const VALLORN::Assignment & a : project().assignments.m_assignments)
		if (a.m_type == VALLORN::Assignment::AT_Material && a.m_reference == "MineralWool")
			highlighted.push_back(a);
	// If the example had no such material the picture would show no highlight, and the screenshot
	// alone would not tell.
	EXPECT_FALSE(highlighted.empty());
	m_widget->graphicsView()->highlightAssignments(highlighted);
	m_window->setGeometry(0, 0, 1900, 1000);
	QApplication::processEvents();
	VallornGuiTest::screenshot(m_window.get(), "construction_page");
	m_window->setGeometry(0, 0, 1087, 689);
	// the main window's first-start width: every tool is shown whole (in more rows where one
	// has no room), none overlaps another or the check button, which is whole
	VlrToolBar * bar = m_widget->toolBar();
	QPushButton * check = bar->m_actionButtons.at(act("actionCheckProject"));
	// the window manager and the layouts follow the new size in their own time
	VallornGuiTest::waitFor([&]() {
		return m_window->width() == 1087 && bar->width() <= m_window->width() &&
			   bar->rect().contains(QRect(check->pos(), check->size())) &&
			   m_widget->graphicsView()->y() >= bar->geometry().bottom();
	}, 10000);
	EXPECT_TRUE(bar->rect().contains(QRect(check->pos(), check->size())));
	EXPECT_GE(check->width(), check->sizeHint().width());
	// Starts with the check button and grows by each tool, so each new one is compared with all
	// placed before it and no pair is left out.
	std::vector<QRect> placed = { check->geometry() };
	for (QToolButton * b : bar->findChildren<QToolButton *>()) {
		EXPECT_TRUE(b->isVisible()) << b->defaultAction()->text().toStdString();
		EXPECT_GE(b->width(), b->sizeHint().width()) << b->defaultAction()->text().toStdString();
		EXPECT_TRUE(bar->rect().contains(b->geometry())) << b->defaultAction()->text().toStdString();
		for (const QRect & r : placed)
			EXPECT_FALSE(r.intersects(b->geometry())) << b->defaultAction()->text().toStdString();
		placed.push_back(b->geometry());
	}
	// The loop above would also pass with no tools at all; the fixed count catches a tool that was
	// lost, and it must be adjusted when one is added.
	EXPECT_EQ(bar->findChildren<QToolButton *>().size(), 22);
	// the graphics view below starts under the bar's last row
	EXPECT_GE(m_widget->graphicsView()->y(), bar->geometry().bottom());
	QScrollArea * readOuts = m_widget->findChild<QScrollArea *>("scrollAreaReadOuts");
	// (the offscreen screen leaves the page narrower than the widest read-out, which then scrolls)
	const int widest = m_widget->findChild<QLabel *>("labelCoordinates")->sizeHint().width() +
					   m_widget->findChild<QLineEdit *>("lineEditCoordinates")->minimumWidth() + 20;
	// The scroll range is checked only when the widest read-out fits; a narrower area has to
	// scroll.
	if (readOuts->width() >= widest) {
		EXPECT_EQ(readOuts->horizontalScrollBar()->maximum(), 0) << readOuts->width();
	}
	// The 8 pixels leave room for the frame and the inner margins, so the text must fit the
	// visible part of the edit and not just its outer width.
	for (QLineEdit * e : { m_widget->findChild<QLineEdit *>("lineEditSelection"), m_widget->findChild<QLineEdit *>("lineEditCoordinates") })
		EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), e->width() - 8) << e->text().toStdString();
	VallornGuiTest::screenshot(m_window.get(), "construction_page_narrow");
}

} // namespace
