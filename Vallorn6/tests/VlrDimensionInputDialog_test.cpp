/*	The size and mode of a new column or row, entered as a user does, in the basic length unit;
	the 2D input's values in the program settings.
*/
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>
#include <Wendle_ValidatingLineEdit.h>
#include <Wendle_ValidatingLineEditUnit.h>

#include <VallornGuiTestSupport.h>

#include "VlrDimensionInputDialog.h"
#include "VlrInput2DConstructionDialog.h"
#include "VlrSettings.h"
#include "VlrTestFixture.h"

namespace {

// Each test gets its own dialog, created after the base fixture's set-up and destroyed before its
// tear-down, so it lives entirely within the program environment. Tests drive it through call(),
// whose fill function reads the widgets, types a size and clicks a button while the dialog is
// open.
class DimensionDialogTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		m_dlg.reset(new VlrDimensionInputDialog);
	}
	void TearDown() override {
		m_dlg.reset();
		VlrProgramFixture::TearDown();
	}
	QLineEdit * sizeEdit() { return m_dlg->findChild<Wendle::ValidatingLineEditUnit *>("lineEditDim")->edit(); }
	QToolButton * button(const char * name) { return m_dlg->findChild<QToolButton *>(name); }
	// Replaces the content through key events, as a user would. Backspace removes the selected old
	// text, so an empty argument leaves the field empty.
	void type(const QString & text) {
		QLineEdit * e = sizeEdit();
		e->selectAll();
		QTest::keyClick(e, Qt::Key_Backspace);
		QTest::keyClicks(e, text);
	}
	/*! Runs a call, filling the dialog with fill (which closes it). */
	bool call(int kind, KOR::Parameter & dim, int & mode, const std::function<void()> & fill) {
		bool result = false;
		// The zero timer fires only once an event loop runs, here the one inputDimension() runs
		// while the dialog is open. It must be set before that blocking call, and a fill that left
		// the dialog open would keep the call from returning.
		QTimer::singleShot(0, [&]() { fill(); });
		result = m_dlg->inputDimension(kind, dim, mode);
		return result;
	}

	std::unique_ptr<VlrDimensionInputDialog> m_dlg;
};

TEST_F(DimensionDialogTest, firstCallOffersTenCentimetresInTheBasicUnitAnd25mmInsertIsReturned) {
	KOR::Parameter dim;
	int mode = -1;
	QString shown, label;
	bool ok = call(0, dim, mode, [&]() {
		shown = sizeEdit()->text();
		label = m_dlg->findChild<QLabel *>("label")->text();
		EXPECT_FALSE(button("toolButtonAdd")->icon().isNull());
		VallornGuiTest::screenshot(m_dlg.get(), "Vallorn6_DimensionInputDialog");
		type("25");
		QTest::mouseClick(button("toolButtonInsert"), Qt::LeftButton);
	});
	EXPECT_EQ(shown, QString("100"));	// basic length unit mm
	EXPECT_EQ(label, QString("Width of new column:"));
	ASSERT_TRUE(ok);
	EXPECT_EQ(dim.m_name, "dim");
	// 25 is typed in mm and returned in metres: 25 / 1000 = 0.025. The tolerance allows for
	// rounding in the conversion.
	EXPECT_NEAR(dim.m_value, 0.025, 1e-15);
	EXPECT_EQ(mode, VlrDimensionInputDialog::M_Insert);

	// the next call starts with the last size; rows get their own label
	ok = call(3, dim, mode, [&]() {
		// Nothing is typed this time, so the split is accepted with the remembered 25.
		shown = sizeEdit()->text();
		label = m_dlg->findChild<QLabel *>("label")->text();
		QTest::mouseClick(button("toolButtonSplit"), Qt::LeftButton);
	});
	EXPECT_EQ(shown, QString("25"));
	EXPECT_EQ(label, QString("Height of new row:"));
	EXPECT_TRUE(ok);
	EXPECT_EQ(mode, VlrDimensionInputDialog::M_Split);
}

TEST_F(DimensionDialogTest, sizeFollowsTheBasicUnitMetres) {
	// The dialog already exists from SetUp(), so this also checks that a unit changed after
	// construction takes effect in the next call.
	m_settings->setBasicLengthUnit(KOR::Unit("m"));
	KOR::Parameter dim;
	int mode = -1;
	QString shown;
	ASSERT_TRUE(call(1, dim, mode, [&]() {
		shown = sizeEdit()->text();
		type("0.3");
		QTest::mouseClick(button("toolButtonAdd"), Qt::LeftButton);
	}));
	// The same 10 cm default as in the mm test, where it reads 100.
	EXPECT_EQ(shown, QString("0.1"));
	EXPECT_NEAR(dim.m_value, 0.3, 1e-15);	// 0.3 m, not 0.3 mm
	EXPECT_EQ(mode, VlrDimensionInputDialog::M_Add);
}

TEST_F(DimensionDialogTest, invalidSizesAreRefusedAndCancelAndEscapeReturnFalse) {
	// The 7 and 5 are marker values: they are checked after all five refused or cancelled calls,
	// so a write by any of them would show.
	KOR::Parameter dim("dim", 7, "m");
	int mode = 5;
	for (const char * text : {"0", "-5", "abc", ""}) {
		QString message;
		bool stillOpen = false;
		bool ok = call(2, dim, mode, [&]() {
			type(text);
			// The click is passed in as a function because the message box blocks until it is
			// answered, so the answer has to be arranged beforehand.
			message = VallornGuiTest::answerNextMessageBox([&]() {
				QTest::mouseClick(button("toolButtonAdd"), Qt::LeftButton);
			}, QMessageBox::Ok);
			// Read before Escape, which then ends the call with false; a refused size alone must
			// not close the dialog.
			stillOpen = m_dlg->isVisible();
			QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
		});
		EXPECT_EQ(message, QString("Please enter a valid size!")) << text;
		EXPECT_TRUE(stillOpen) << text;
		EXPECT_FALSE(ok) << text;
	}
	bool ok = call(2, dim, mode, [&]() {
		QTest::mouseClick(m_dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
	});
	EXPECT_FALSE(ok);
	EXPECT_EQ(dim.m_value, 7.0);	// untouched
	EXPECT_EQ(mode, 5);
}

} // namespace

// *** the 2D input's settings in the program settings ***

namespace {

class Input2DSettingsTest : public VlrProgramFixture {};

TEST_F(Input2DSettingsTest, readAtStartAndStoredAlsoWhenCancelled) {
	// Both values are set before the dialog is constructed, as it has to pick them up from the
	// settings.
	m_settings->m_input2DSnapDistance = 0.05;
	m_settings->m_input2DAutoGridMergeTolerance = -3;	// sanitised to 1e-4
	VlrInput2DConstructionDialog dlg;
	dlg.show();
	double snapShown = -1, toleranceShown = -1;
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { dlg.onSettings(); }, [&](QDialog * d) {
		// The name belongs to a container widget; the line edit is the child inside it.
		auto edit = [d](const char * c) {
			return d->findChild<QWidget *>(c)->findChild<Wendle::ValidatingLineEdit *>();
		};
		snapShown = edit("widgetSnapEdit")->value();
		toleranceShown = edit("widgetAutoGridMergeToleranceEdit")->value();
		edit("widgetSnapEdit")->setValue(0.3);
		edit("widgetWidthEdit")->setValue(7);
	}, true));
	EXPECT_EQ(snapShown, 0.05);
	EXPECT_EQ(toleranceShown, 1e-4);
	dlg.reject();	// nothing drawn: no question
	EXPECT_EQ(m_settings->m_input2DSnapDistance, 0.3);
	EXPECT_EQ(m_settings->m_input2DAreaWidth, 7.0);
	// The tolerance was not edited, so the corrected value has replaced the -3 in the settings.
	EXPECT_EQ(m_settings->m_input2DAutoGridMergeTolerance, 1e-4);
}

} // namespace
