/*	The input helpers for host widgets: positive numbers from a line edit (with the box a
	user sees), months of days, value pairs and icon tool buttons.
*/
#include <string>

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QToolButton>

#include <Wendle_Locale.h>

#include <Plv_InputFunctions.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

// Checks the input helpers from outside, through return values, output arguments and widget state.
// Month lookup and pair parsing run as tables, where one test body is repeated for each row and
// the row supplies the suffix of the test name. Number input needs a visible line edit, because a
// refusal opens a modal message box that the GUI test helpers must answer before the call can
// return. The tool button test writes its own icon file first.
struct MonthCase {
	unsigned int	day;
	unsigned int	month;
};

class InputMonth : public ::testing::TestWithParam<MonthCase> {};

TEST_P(InputMonth, OfDayOfYear) {
	EXPECT_EQ(PLV::month(GetParam().day), GetParam().month);
}

// Months count from 0 in a year of 365 days: day 31 is still month 0, 32 starts month 1, and 60
// starts month 2 because February has 28 days. Day 0 falls into month 0, and days past 365 give
// 12.
INSTANTIATE_TEST_SUITE_P(Days, InputMonth, ::testing::Values(
	MonthCase{0, 0}, MonthCase{1, 0}, MonthCase{31, 0}, MonthCase{32, 1}, MonthCase{59, 1}, MonthCase{60, 2},
	MonthCase{334, 10}, MonthCase{335, 11}, MonthCase{365, 11}, MonthCase{366, 12}, MonthCase{100000, 12}),
	[](const ::testing::TestParamInfo<MonthCase> & i) { return "day_" + std::to_string(i.param.day); });

struct PairCase {
	const char *	name;
	const char *	text;
	bool			ok;
	double			first;
	double			second;
};

class InputValuePair : public ::testing::TestWithParam<PairCase> {};

TEST_P(InputValuePair, Read) {
	const PairCase & c = GetParam();
	// No row expects -99, so a successful read must have written both outputs.
	double a = -99;
	double b = -99;
	EXPECT_EQ(PLV::readValuePair(c.text, a, b), c.ok);
	if (c.ok) {
		EXPECT_DOUBLE_EQ(a, c.first);
		EXPECT_DOUBLE_EQ(b, c.second);
	}
}

// A single value fills both outputs, so "1.5" gives 1.5 and 1.5.
INSTANTIATE_TEST_SUITE_P(Texts, InputValuePair, ::testing::Values(
	PairCase{"two_values", "1.5 2.5", true, 1.5, 2.5},
	PairCase{"more_blanks", "1.5   -2e3", true, 1.5, -2000},
	PairCase{"one_value_twice", "1.5", true, 1.5, 1.5},
	PairCase{"letter_first", "a 2", false, 0, 0},
	PairCase{"letter_second", "1 b", false, 0, 0},
	PairCase{"decimal_comma_refused", "1,5 2", false, 0, 0}),
	[](const ::testing::TestParamInfo<PairCase> & i) { return std::string(i.param.name); });

TEST(InputPositive, AcceptsOrTellsTheUser) {
	QLineEdit edit;
	edit.show();
	double v = 0;
	const Wendle::Locale locale;
	edit.setText(locale.toString(2.5));
	EXPECT_TRUE(PLV::checkPositiveInput(&edit, v, false));
	EXPECT_DOUBLE_EQ(v, 2.5);
	edit.setText("0");
	// The last argument decides whether zero counts as valid; the same "0" is refused in the loop
	// below.
	EXPECT_TRUE(PLV::checkPositiveInput(&edit, v, true));
	for (const char * text : {"0", "-1", "abc"}) {
		SCOPED_TRACE(text);
		edit.setText(text);
		// With nothing selected beforehand, the selection compared below can come from the refusal
		// alone.
		edit.deselect();
		bool ok = true;
		VallornGuiTest::MessageBoxSeen box = VallornGuiTest::expectNextMessageBox(
			[&]() { ok = PLV::checkPositiveInput(&edit, v, false); }, QMessageBox::Ok);
		EXPECT_FALSE(ok);
		EXPECT_TRUE(box.appeared);
		EXPECT_EQ(box.title, QString("Invalid input"));
		EXPECT_EQ(box.text, QString("This is not a valid input."));
		EXPECT_EQ(edit.selectedText(), QString(text));
	}
	edit.setText("-1");
	bool ok = true;
	VallornGuiTest::watchNextMessageBox([&]() { ok = PLV::checkPositiveInput(&edit, v, true); }, QMessageBox::Ok);
	EXPECT_FALSE(ok);
	EXPECT_DOUBLE_EQ(v, -1);	// the value keeps what the conversion gave
}

TEST(InputToolButton, IconSizeRaiseAndTip) {
	VallornTest::TempDir dir;
	const QString icon = QString::fromStdString(dir.path("icon.png"));
	QImage img(16, 16, QImage::Format_ARGB32);
	img.fill(Qt::blue);
	ASSERT_TRUE(img.save(icon));
	QToolButton button;
	PLV::setupToolButton(&button, icon, "Zoom in");
	EXPECT_FALSE(button.icon().isNull());
	EXPECT_EQ(button.iconSize(), QSize(32, 32));
	EXPECT_TRUE(button.autoRaise());
	EXPECT_EQ(button.toolTip(), QString("Zoom in"));
}
