/*	The number field through key events: which texts it accepts for a range (bounds in or
	out, whole numbers only, empty allowed), what value() then holds, which signals come and
	how a rejected text looks; the format of shown values; the delayed signal.
*/
#include <limits>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <QSignalSpy>
#include <QTest>

#include <KOR_Parameter.h>

#include <Wendle_Style.h>
#include <Wendle_ValidatingLineEdit.h>

namespace {

const double INF = std::numeric_limits<double>::infinity();

/*! One typed text against one set of rules. */
struct RangeCase {
	const char *	name;
	double			minVal;
	double			maxVal;
	bool			minAllowed;
	bool			maxAllowed;
	bool			integerOnly;
	bool			emptyAllowed;
	double			start;		///< value set before typing
	const char *	typed;
	bool			valid;
	double			value;		///< value() afterwards (the start value stays when rejected)
};

const RangeCase RANGE_CASES[] = {
	{ "InsideRange",				0, 10, true,  true,  false, false, 7, "5.5",	true,  5.5 },
	{ "LowerBoundIncluded",			0, 10, true,  true,  false, false, 7, "0",		true,  0 },
	{ "LowerBoundExcluded",			0, 10, false, true,  false, false, 7, "0",		false, 7 },
	{ "UpperBoundIncluded",			0, 10, true,  true,  false, false, 7, "10",	true,  10 },
	{ "UpperBoundExcluded",			0, 10, true,  false, false, false, 7, "10",	false, 7 },
	{ "BelowRange",					0, 10, true,  true,  false, false, 7, "-0.001",false, 7 },
	{ "AboveRange",					0, 10, true,  true,  false, false, 7, "10.5",	false, 7 },
	{ "ExponentForm",				0, 1e6,true,  true,  false, false, 7, "2.5e3",	true,  2500 },
	{ "NotANumber",					0, 10, true,  true,  false, false, 7, "abc",	false, 7 },
	{ "TrailingText",				0, 10, true,  true,  false, false, 7, "5 m",	false, 7 },
	{ "GroupSeparatorIsNoNumber",	0, 1e6,true,  true,  false, false, 7, "1,500",	false, 7 },
	{ "Infinity",					-INF, INF, true, true, false, false, 7, "inf",	false, 7 },
	{ "WholeNumberAccepted",		1, 100,true,  true,  true,  false, 7, "12",	true,  12 },
	{ "FractionRejectedForCounts",	1, 100,true,  true,  true,  false, 7, "12.5",	false, 7 },
	{ "EmptyRejected",				0, 10, true,  true,  false, false, 7, "",		false, 7 },
	{ "EmptyAllowedKeepsValue",		0, 10, true,  true,  false, true,  7, "",		true,  7 },
	{ "NegativeRange",				-50, -10, true, true, false, false, -30, "-20",	true,  -20 },
};

void PrintTo(const RangeCase & c, std::ostream * os) { *os << c.name; }

class ValidatingLineEditRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ValidatingLineEditRange, TypedTextAgainstTheRules) {
	const RangeCase & c = GetParam();
	Wendle::ValidatingLineEdit edit;
	edit.setup(c.minVal, c.maxVal, QStringLiteral("A number in the range"), c.minAllowed, c.maxAllowed);
	edit.m_acceptOnlyInteger = c.integerOnly;
	if (c.emptyAllowed)
		edit.setEmptyAllowed(true, QStringLiteral("automatic"));
	edit.show();
	edit.setValue(c.start);
	ASSERT_TRUE(edit.isValid());
	QSignalSpy finished(&edit, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully);

	edit.setFocus();
	edit.selectAll();
	QTest::keyClick(&edit, Qt::Key_Delete);
	QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
	QTest::keyClick(&edit, Qt::Key_Return);

	EXPECT_EQ(edit.isValid(), c.valid);
	EXPECT_DOUBLE_EQ(edit.value(), c.value);
	EXPECT_EQ(finished.count(), c.valid ? 1 : 0);
	// a rejected text has the error background, an accepted one the normal one
	const QColor base = edit.palette().color(QPalette::Base);
	EXPECT_EQ(base == QColor(Wendle::Style::ErrorEditFieldBackground), !c.valid);
	EXPECT_EQ(edit.toolTip(), QStringLiteral("A number in the range"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidatingLineEditRange, ::testing::ValuesIn(RANGE_CASES),
	[](const ::testing::TestParamInfo<RangeCase> & info) { return std::string(info.param.name); });


TEST(ValidatingLineEdit, EditingEndsOnceForReturnAndFocusLossAndNotWithoutChange) {
	QWidget form;
	Wendle::ValidatingLineEdit * edit = new Wendle::ValidatingLineEdit(&form);
	QLineEdit * other = new QLineEdit(&form);
	other->move(0, 40);
	edit->setup(0, 100, QStringLiteral("0 to 100"));
	form.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
	form.activateWindow();
	QSignalSpy finished(edit, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully);
	edit->setFocus();
	QTest::keyClicks(edit, QStringLiteral("42"));
	QTest::keyClick(edit, Qt::Key_Return);
	other->setFocus(); // the focus leaves after return: still one signal
	QApplication::processEvents();
	EXPECT_EQ(finished.count(), 1);
	// return again without a change: no news
	edit->setFocus();
	QTest::keyClick(edit, Qt::Key_Return);
	EXPECT_EQ(finished.count(), 1);
	// setValue and setText from the program are no user edits
	edit->setValue(3);
	edit->setText(QStringLiteral("4"));
	QTest::keyClick(edit, Qt::Key_Return);
	EXPECT_EQ(finished.count(), 1);
	EXPECT_DOUBLE_EQ(edit->value(), 4);
}

TEST(ValidatingLineEdit, ProgramSetValuesAndParameters) {
	Wendle::ValidatingLineEdit edit;
	edit.setup(0, 1, QStringLiteral("0 to 1"));
	edit.setValue(0.25);
	EXPECT_EQ(edit.text(), QStringLiteral("0.25"));
	EXPECT_TRUE(edit.isValid());
	// an out-of-range value is shown as an error and does not become the value
	edit.setValue(3);
	EXPECT_FALSE(edit.isValid());
	EXPECT_DOUBLE_EQ(edit.value(), 0.25);
	EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Wendle::Style::ErrorEditFieldBackground));

	edit.setup(-100, 400, QStringLiteral("temperature"));
	KOR::Parameter t("Temperature", 20, "C");
	edit.setFromParameter(t, KOR::Unit("K"));
	EXPECT_DOUBLE_EQ(edit.value(), 293.15);
	edit.setFromParameterOrClear(KOR::Parameter(), KOR::Unit("C"));
	EXPECT_TRUE(edit.text().isEmpty());
	edit.setFromParameterOrDefault(KOR::Parameter(), KOR::Parameter("Default", 5, "C"));
	EXPECT_DOUBLE_EQ(edit.value(), 5);
	edit.setFromParameterOrDefault(t, KOR::Parameter("Default", 5, "C"));
	EXPECT_DOUBLE_EQ(edit.value(), 20);
}

TEST(ValidatingLineEdit, FormatOfShownValues) {
	struct Case { char format; int precision; double value; const char * text; };
	const Case cases[] = {
		{ 'g', -1, 0.1,		"0.1" },	// shortest text that reads back
		{ 'f', 2,  3.14159,	"3.14" },
		{ 'e', 3,  12345.0,	"1.235e+04" },
		{ 'g', 3,  12345.0,	"1.23e+04" },
	};
	for (const Case & c : cases) {
		Wendle::ValidatingLineEdit edit;
		edit.setFormat(c.format, c.precision);
		edit.setValue(c.value);
		EXPECT_EQ(edit.text().toStdString(), c.text) << c.format << c.precision;
	}
	Wendle::ValidatingLineEdit count;
	count.m_acceptOnlyInteger = true;
	count.setValue(12);
	EXPECT_EQ(count.text(), QStringLiteral("12"));
}

TEST(ValidatingLineEdit, ReadOnlyAndDisabledFieldsShowNoError) {
	Wendle::ValidatingLineEdit edit;
	edit.setup(0, 1, QStringLiteral("0 to 1"));
	edit.setText(QStringLiteral("5"));
	EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Wendle::Style::ErrorEditFieldBackground));
	edit.setReadOnly(true);
	EXPECT_NE(edit.palette().color(QPalette::Base), QColor(Wendle::Style::ErrorEditFieldBackground));
	edit.setReadOnly(false);
	edit.setEnabled(false);
	EXPECT_NE(edit.palette().color(QPalette::Base), QColor(Wendle::Style::ErrorEditFieldBackground));
	EXPECT_FALSE(edit.isValid());
}

TEST(ValidatingLineEdit, TheDelayedSignalComesOncePerPause) {
	Wendle::ValidatingLineEdit edit;
	edit.setup(0, 1000, QStringLiteral("0 to 1000"));
	edit.setDelayedUpdateEnabled(true);
	edit.setDelayedUpdateInterval(300);
	edit.show();
	QSignalSpy delayed(&edit, &Wendle::ValidatingLineEdit::delayedEditingFinishedSuccessfully);
	edit.setFocus();
	QTest::keyClicks(&edit, QStringLiteral("123"), Qt::NoModifier, 10); // three edits, one pause
	QTest::keyClick(&edit, Qt::Key_Return);
	EXPECT_EQ(delayed.count(), 0); // not before the pause
	EXPECT_TRUE(edit.isDelayedUpdatePending());
	ASSERT_TRUE(delayed.wait(10000)) << "the signal after the pause";
	// one signal for the pause, and none more pending
	EXPECT_EQ(delayed.count(), 1);
	EXPECT_FALSE(edit.isDelayedUpdatePending());
	// a rejected text stops the pending signal
	QTest::keyClick(&edit, Qt::Key_Backspace);		// 12: accepted, a signal pending
	EXPECT_TRUE(edit.isDelayedUpdatePending());
	QTest::keyClicks(&edit, QStringLiteral("99"));	// 1299: rejected
	EXPECT_FALSE(edit.isDelayedUpdatePending());
	EXPECT_EQ(delayed.count(), 1);
	// without the switch there is none
	Wendle::ValidatingLineEdit plain;
	plain.show();
	QSignalSpy none(&plain, &Wendle::ValidatingLineEdit::delayedEditingFinishedSuccessfully);
	QTest::keyClicks(&plain, QStringLiteral("5"));
	EXPECT_FALSE(plain.isDelayedUpdatePending());
	EXPECT_EQ(none.count(), 0);
}

} // namespace
