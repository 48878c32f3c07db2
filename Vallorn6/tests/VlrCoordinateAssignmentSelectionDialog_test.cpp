/*	The element-or-coordinate choice for an output, filled as a user does. */
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <VALLORN_Assignment.h>
#include <VALLORN_Disc.h>
#include <Wendle_ValidatingLineEdit.h>

#include <VallornGuiTestSupport.h>

#include "VlrCoordinateAssignmentSelectionDialog.h"

namespace {

// Opens the modal choice between element and coordinate on a small grid of 3 by 2 elements and
// checks what becomes of the assignment. SetUp prepares an output assigned to element (2, 1).
// run() queues the user's actions, then calls select(), which works on m_assignment directly and
// returns whether the dialog was accepted. The same dialog object is opened several times within a
// test.
class CoordinateDialogTest : public ::testing::Test {
protected:
	void SetUp() override {
		// Widths of the grid steps, not positions: element 2 in x begins at 0.1 + 0.2 = 0.3 and
		// ends at 0.7.
		m_disc.m_xSteps.m_values = {0.1, 0.2, 0.4};
		m_disc.m_ySteps.m_values = {0.5, 1.0};
		m_assignment = VALLORN::Assignment(VALLORN::Assignment::AT_Output);
		m_assignment.m_location = VALLORN::Assignment::AL_Element;
		// The same element (2, 1) that run() passes to select(), as a range of one element.
		m_assignment.m_range.set(2, 1, 0, 2, 1, 0);
	}
	/*! Runs select() for element (2, 1) with fill acting on the open dialog. */
	bool run(const std::function<void()> & fill) {
		// Queued before select() blocks; the timer fires once the dialog's event loop runs. The
		// other way round, fill would start after the dialog had closed.
		QTimer::singleShot(0, fill);
		return m_dlg.select(2, 1, m_disc, m_assignment);
	}
	Wendle::ValidatingLineEdit * edit(const char * n) { return m_dlg.findChild<Wendle::ValidatingLineEdit *>(n); }
	QPushButton * ok() { return m_dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok); }

	VlrCoordinateAssignmentSelectionDialog	m_dlg;
	VALLORN::Disc							m_disc;
	VALLORN::Assignment						m_assignment;
};

TEST_F(CoordinateDialogTest, offersTheElementCentreAndTurnsTheAssignmentIntoACoordinate) {
	QString x, y;
	bool xEnabled = true;
	ASSERT_TRUE(run([&]() {
		x = edit("lineEditX")->text();
		y = edit("lineEditY")->text();
		xEnabled = edit("lineEditX")->isEnabled();
		VallornGuiTest::screenshot(&m_dlg, "Vallorn6_CoordinateAssignmentDialog");
		QTest::mouseClick(m_dlg.findChild<QRadioButton *>("radioButtonCoordinate"), Qt::LeftButton);
		// Off the centre of 0.5 but inside the element, to tell a typed value from the proposed
		// one.
		edit("lineEditX")->setText("0.45");
		QTest::mouseClick(ok(), Qt::LeftButton);
	}));
	EXPECT_EQ(x, QString("0.5"));	// 0.1 + 0.2 + 0.4 / 2
	EXPECT_EQ(y, QString("1"));		// 0.5 + 1.0 / 2
	EXPECT_FALSE(xEnabled);			// element choice: no coordinates
	EXPECT_EQ(m_assignment.m_location, VALLORN::Assignment::AL_Coordinate);
	EXPECT_EQ(m_assignment.m_x, 0.45);
	EXPECT_EQ(m_assignment.m_y, 1.0);
	EXPECT_EQ(m_assignment.m_z, 0.0);
}

TEST_F(CoordinateDialogTest, elementChoiceAndCancelLeaveTheAssignmentInvalidInputKeepsItOpen) {
	const VALLORN::Assignment before = m_assignment;
	// Accepting the element choice returns true although nothing changes, so the result alone does
	// not tell whether the assignment is a coordinate.
	EXPECT_TRUE(run([&]() { QTest::mouseClick(ok(), Qt::LeftButton); }));
	EXPECT_EQ(m_assignment, before);
	EXPECT_FALSE(run([&]() { m_dlg.reject(); }));
	QString message;
	bool open = false;
	EXPECT_FALSE(run([&]() {
		QTest::mouseClick(m_dlg.findChild<QRadioButton *>("radioButtonCoordinate"), Qt::LeftButton);
		// Below the start of the grid at 0, hence a number but no valid coordinate.
		edit("lineEditY")->setText("-1");
		message = VallornGuiTest::answerNextMessageBox([&]() { QTest::mouseClick(ok(), Qt::LeftButton); }, QMessageBox::Ok);
		// Noted before reject() closes the dialog, which is needed here because the refused OK
		// leaves select() waiting.
		open = m_dlg.isVisible();
		m_dlg.reject();
	}));
	EXPECT_EQ(message, QString("Grid coordinate is invalid."));
	EXPECT_TRUE(open);
	EXPECT_EQ(m_assignment, before);
	EXPECT_EQ(m_assignment.m_location, VALLORN::Assignment::AL_Element);
}

} // namespace
