/*	The input checks of the condition editors as the user meets them on OK. */
#include <limits>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <Wendle_ValidatingLineEdit.h>

#include <VallornGuiTestSupport.h>

#include "VlrBasicEditDialog.h"

namespace {

// Chooses one of the two checks and gives the message it is expected to show for the same invalid
// value.
struct CheckCase {
	const char *	name;
	bool			numberCheck;
	const char *	message;
};

void PrintTo(const CheckCase & c, std::ostream * os) { *os << c.name; }

class BasicEditDialogCheck : public ::testing::TestWithParam<CheckCase> {};

// Both checks are run on one edit, first with 2.5 and then with -1, which lies below the lower
// limit 0. The edit's own message is set up in either case, but only validateLineEdit shows it;
// validateNumberLineEdit has a fixed text.
TEST_P(BasicEditDialogCheck, invalidEditIsReportedSelectedAndFocusedValidOneIsLeftAlone) {
	VlrBasicEditDialog dlg(nullptr);
	Wendle::ValidatingLineEdit * edit = new Wendle::ValidatingLineEdit(&dlg);
	Wendle::ValidatingLineEdit * other = new Wendle::ValidatingLineEdit(&dlg);
	edit->setup(0, std::numeric_limits<double>::max(), "Amplitude must be a positive numeric value.", false, false);
	dlg.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
	// Focus starts on another edit, so the test can tell whether a check moved it.
	other->setFocus();
	auto check = [&]() {
		return GetParam().numberCheck ? VlrBasicEditDialog::validateNumberLineEdit(&dlg, edit)
									  : VlrBasicEditDialog::validateLineEdit(&dlg, edit);
	};

	// a valid value: no box, focus stays
	edit->setText("2.5");
	VallornGuiTest::MessageBoxSeen seen;
	// Starts as the opposite of the expected result, so a check that never ran would not pass.
	bool ok = false;
	seen = VallornGuiTest::watchNextMessageBox([&]() { ok = check(); }, QMessageBox::Ok, nullptr, 300);
	EXPECT_TRUE(ok);
	EXPECT_FALSE(seen.appeared);
	EXPECT_EQ(dlg.focusWidget(), other);

	// an invalid value: message, text selected and focused
	edit->setText("-1");
	seen = VallornGuiTest::expectNextMessageBox([&]() { ok = check(); }, QMessageBox::Ok);
	EXPECT_FALSE(ok);
	ASSERT_TRUE(seen.appeared);
	EXPECT_EQ(seen.title, QString());
	EXPECT_EQ(seen.text, QString(GetParam().message));
	// With the whole text selected, typing replaces the wrong value at once.
	EXPECT_EQ(edit->selectedText(), QString("-1"));
	EXPECT_EQ(dlg.focusWidget(), edit);
}

INSTANTIATE_TEST_SUITE_P(Checks, BasicEditDialogCheck, ::testing::Values(
	CheckCase{ "toolTipAsMessage", false, "Amplitude must be a positive numeric value." },
	CheckCase{ "numberExpected", true, "A number is expected here." }),
	[](const ::testing::TestParamInfo<CheckCase> & i) { return std::string(i.param.name); });

// The check looks at the text alone: 11 is over the limit of 10 and is reported although the user
// can neither see nor change the edit. Callers that want such edits left out have to skip them
// before calling.
TEST(BasicEditDialogTest, disabledAndHiddenEditsAreCheckedToo) {
	VlrBasicEditDialog dlg(nullptr);
	Wendle::ValidatingLineEdit * edit = new Wendle::ValidatingLineEdit(&dlg);
	edit->setup(0, 10, "Between 0 and 10.", true, true);
	edit->setText("11");
	edit->setEnabled(false);
	edit->hide();
	bool ok = true;
	// The check runs inside the callback because the message box blocks it until the helper has
	// pressed OK.
	QString text = VallornGuiTest::answerNextMessageBox([&]() { ok = VlrBasicEditDialog::validateLineEdit(&dlg, edit); },
														QMessageBox::Ok);
	EXPECT_FALSE(ok);
	EXPECT_EQ(text, QString("Between 0 and 10."));
}

} // namespace
