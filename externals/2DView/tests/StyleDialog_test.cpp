/*	The area style dialog driven through its trees, editors and buttons. */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <VallornGuiTestSupport.h>
#include <Wendle_ColorButton.h>

#include "V2D_AssignmentStyleDialog.h"

namespace {

// Each test gets a dialog of its own, shown on screen because the mouse clicks are aimed at the
// positions of visible rows. The helpers work on the tree of the first tab and on the editors;
// results are read back through dlg.outputStyles().
class StyleDialog : public ::testing::Test {
protected:
	void SetUp() override {
		V2D::AreaStyle hidden;
		hidden.m_visible = false;
		hidden.m_color = Qt::blue;
		V2D::AreaStyle old;
		old.m_color = Qt::green;
		old.m_alpha = 33;
		// The tables are matched by name and may have gaps: B has no colour, C has nothing but a
		// hidden style, and "Old" has a style without being in the name list, which adds a fourth
		// row.
		dlg.setOutputStyles({"A", "B", "C"}, {{"A", "Temperature"}, {"B", "RelativeHumidity"}}, {{"A", "C"}, {"B", "%"}},
							{{"A", QColor(255, 0, 0)}}, {{"C", hidden}, {"Old", old}});
		dlg.setSourceStyles({"Heat"}, {{"Heat", QColor(0, 0, 255)}}, {});
		dlg.setInitialStyles({}, {}, {});
		dlg.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
	}
	QTreeWidget * outputs() { return dlg.tree(0); }
	QTreeWidgetItem * item(const QString & name) {
		// For an unknown name the list is empty and value(0) gives a null pointer, which click()
		// checks for.
		return outputs()->findItems(name, Qt::MatchExactly, 0).value(0);
	}
	void click(const QString & name, Qt::KeyboardModifiers mod = Qt::NoModifier) {
		QTreeWidgetItem * i = item(name);
		ASSERT_NE(i, nullptr);
		QTest::mouseClick(outputs()->viewport(), Qt::LeftButton, mod, outputs()->visualItemRect(i).center());
	}
	/*! Picks a colour through the colour button's dialog. */
	void pickColor(const QColor & c) {
		// The click is handed over as an action, so that the second function is in place for the
		// dialog it opens; the cast relies on that dialog being a QColorDialog.
		EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { dlg.colorButton()->click(); }, [&](QDialog * d) {
			static_cast<QColorDialog *>(d)->setCurrentColor(c);
		}, true));
	}
	void typeAlpha(int value) {
		QSpinBox * s = dlg.alphaSpinBox();
		s->setFocus();
		// Selecting the old text makes the typed digits replace it; otherwise typing 50 would add
		// to the 120 already there.
		s->selectAll();
		QTest::keyClicks(s, QString::number(value));
		QTest::keyClick(s, Qt::Key_Enter);
	}
	/*! Clicks a check box on its indicator, as a user does. */
	static void clickBox(QCheckBox * box) {
		QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
	}
	const V2D::AreaStyle & style(const QString & name) { return dlg.outputStyles().at(name); }

	V2D::AssignmentStyleDialog dlg;
};


TEST_F(StyleDialog, TablesFromNamesColoursAndGivenStyles) {
	EXPECT_EQ(dlg.windowTitle(), "Area Styles");
	ASSERT_EQ(outputs()->topLevelItemCount(), 4);	// A, B, C and the given "Old"
	EXPECT_EQ(outputs()->topLevelItem(0)->text(1), "Temperature");
	EXPECT_EQ(outputs()->topLevelItem(1)->text(2), "%");
	EXPECT_EQ(outputs()->topLevelItem(3)->text(0), "Old");
	EXPECT_EQ(style("A").m_color, QColor(255, 0, 0));
	EXPECT_EQ(style("B"), V2D::AreaStyle());	// no colour: yellow, 120, BDiag, visible
	EXPECT_TRUE(item("C")->font(0).italic());
	EXPECT_EQ(item("C")->foreground(0).color(), QColor(40, 40, 40));
	EXPECT_EQ(dlg.tabWidget()->tabText(0), "Outputs");
	EXPECT_EQ(dlg.tabWidget()->tabText(1), "Field Conditions");
	EXPECT_EQ(dlg.sourceStyles().at("Heat").m_color, QColor(0, 0, 255));
	// the first item is current and shown in the editors
	EXPECT_EQ(dlg.alphaSpinBox()->value(), 120);
	EXPECT_TRUE(dlg.alphaSpinBox()->isEnabled());
}


TEST_F(StyleDialog, MultiSelectionAppliesCheckedValuesOnly) {
	// A plain click selects one row, and Ctrl adds further ones. With several rows selected, an
	// editor changes only the properties whose box is ticked: the first colour picked reaches
	// neither A nor B, while alpha 50 goes to all three. "Old" is not selected and keeps 33.
	click("A");
	click("B", Qt::ControlModifier);
	click("C", Qt::ControlModifier);
	ASSERT_EQ(outputs()->selectedItems().size(), 3);
	EXPECT_FALSE(dlg.applyBox(0)->isChecked());	// Color unchecked by default
	pickColor(QColor(10, 200, 10));
	EXPECT_EQ(style("A").m_color, QColor(255, 0, 0));
	EXPECT_EQ(style("B").m_color, QColor(Qt::yellow));
	typeAlpha(50);
	EXPECT_EQ(style("A").m_alpha, 50);
	EXPECT_EQ(style("B").m_alpha, 50);
	EXPECT_EQ(style("C").m_alpha, 50);
	EXPECT_EQ(style("Old").m_alpha, 33);
	// with Color ticked the colour goes to all three
	clickBox(dlg.applyBox(0));
	ASSERT_TRUE(dlg.applyBox(0)->isChecked());
	pickColor(QColor(0, 0, 90));
	EXPECT_EQ(style("A").m_color, QColor(0, 0, 90));
	EXPECT_EQ(style("C").m_color, QColor(0, 0, 90));
}


TEST_F(StyleDialog, SingleSelectionAppliesEverything) {
	click("B");
	clickBox(dlg.applyBox(1));	// boxes don't matter for one item
	pickColor(QColor(1, 2, 3));
	EXPECT_EQ(style("B").m_color, QColor(1, 2, 3));
	QComboBox * brush = dlg.brushComboBox();
	brush->setFocus();
	// The combo box has its own order: Solid comes directly before BDiag, although Qt's enum has
	// other patterns between them.
	QTest::keyClick(brush, Qt::Key_Up);	// BDiag -> Solid
	EXPECT_EQ(style("B").m_brush, Qt::SolidPattern);
	clickBox(dlg.visibleCheckBox());
	EXPECT_FALSE(style("B").m_visible);
	EXPECT_TRUE(item("B")->font(0).italic());
	EXPECT_EQ(style("A").m_color, QColor(255, 0, 0));
}


TEST_F(StyleDialog, DoubleClickTogglesVisibility) {
	// C starts hidden, so one toggle must make it visible and turn its row from italic dark grey
	// to upright black.
	QTreeWidgetItem * c = item("C");
	QPoint p = outputs()->visualItemRect(c).center();
	QTest::mouseClick(outputs()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
	QTest::mouseDClick(outputs()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
	EXPECT_TRUE(style("C").m_visible);
	EXPECT_FALSE(item("C")->font(0).italic());
	EXPECT_EQ(item("C")->foreground(0).color(), QColor(Qt::black));
}


TEST_F(StyleDialog, ResetDefaultsWithNothingSelectedResetsTheTab) {
	click("A");
	typeAlpha(10);
	// Without a selection the reset reaches beyond the row edited last: A returns to alpha 120 and
	// the red of the colour table, and C loses the hidden style it was given.
	outputs()->clearSelection();
	QPushButton * reset = nullptr;
	for (QPushButton * b : dlg.findChildren<QPushButton *>())
		if (b->text() == "Reset Defaults")
			reset = b;
	ASSERT_NE(reset, nullptr);
	QTest::mouseClick(reset, Qt::LeftButton);
	EXPECT_EQ(style("A").m_alpha, 120);
	EXPECT_EQ(style("A").m_color, QColor(255, 0, 0));
	EXPECT_TRUE(style("C").m_visible);
	EXPECT_EQ(style("Old").m_alpha, 33);	// not in the name list: keeps its style
}


TEST_F(StyleDialog, TabChangeForgetsTheSelection) {
	click("A");
	click("B", Qt::ControlModifier);
	// The rows chosen before must no longer count: 77 goes to "Heat", while A and B keep 120. Had
	// the old selection stayed in force, they would have taken the value.
	dlg.tabWidget()->setCurrentIndex(1);
	typeAlpha(77);	// applies to the current item of the new tab
	EXPECT_EQ(dlg.sourceStyles().at("Heat").m_alpha, 77);
	EXPECT_EQ(style("A").m_alpha, 120);
	EXPECT_EQ(style("B").m_alpha, 120);
}

} // namespace
