/*	Unique list names and the date-time validator of the line edits. */
#include <QLineEdit>
#include <QPalette>

#include <gtest/gtest.h>

#include <Wendle_Style.h>

#include "DateTimeValidator.h"
#include "VlrTestCaseName.h"
#include "VlrUniqueName.h"

namespace {

// Checks how a wanted name is made unique against a list, and how a date-time text is judged and
// shown in a line edit. Both parts are tables of cases run by one parameterised test each. The
// name test sends every row through both overloads of uniqueName; the date test checks the
// returned state together with the background colour of the edit, then validates a second text on
// the same edit.
struct UniqueNameCase {
	const char *				m_name;
	const char *				wanted;
	std::vector<std::string>	names;
	const char *				expected;
};

class UniqueNameTest : public ::testing::TestWithParam<UniqueNameCase> {};

} // namespace


/*! An element of a project list, for the overload that takes the elements. */
struct NamedElement {
	// The overload for elements is given no accessor, so it has to find the name under this member
	// name.
	std::string m_name;
};

// Both overloads must give the same result for a row, so a rule changed in one of them alone fails
// here.
TEST_P(UniqueNameTest, givesTheFirstFreeCandidateAlikeFromNamesAndFromElements) {
	const UniqueNameCase & c = GetParam();
	EXPECT_EQ(uniqueName(c.wanted, c.names.begin(), c.names.end()), c.expected) << "from the names";
	std::vector<NamedElement> elements;
	for (const std::string & n : c.names)
		elements.push_back(NamedElement{ n });
	EXPECT_EQ(uniqueName(c.wanted, elements), c.expected) << "from the elements";
}

// The number in the wanted name is dropped: "Brick   [7]" has the stem "Brick", which is taken, so
// counting starts at 2 and gives "Brick [2]". A free stem is returned without a number, but with
// an empty list the wanted name comes back unchanged, number included. An empty stem follows the
// same rules, hence " [3]" with its leading blank.
INSTANTIATE_TEST_SUITE_P(Cases, UniqueNameTest, ::testing::Values(
	UniqueNameCase{ "nextNumberAfterTaken", "Grid [3]", { "Grid", "Grid [2]" }, "Grid [3]" },
	UniqueNameCase{ "baseWhenFree", "Grid [3]", { "Other" }, "Grid" },
	UniqueNameCase{ "emptyListKeepsTheName", "Grid [3]", {}, "Grid [3]" },
	UniqueNameCase{ "gapIsFilled", "Brick", { "Brick", "Brick [3]" }, "Brick [2]" },
	UniqueNameCase{ "blanksBeforeBracketGo", "Brick   [7]", { "Brick" }, "Brick [2]" },
	UniqueNameCase{ "emptyBaseWhenFree", "[5]", { "x" }, "" },
	UniqueNameCase{ "emptyBaseTaken", "[5]", { "", " [2]" }, " [3]" },
	UniqueNameCase{ "byteExactComparison", "grid", { "Grid" }, "grid" },
	// the stem ends before the last '[': a bracket in the name itself stays
	UniqueNameCase{ "earlierBracketStays", "Wall [old] [2]", { "Wall", "Wall [old]" }, "Wall [old] [2]" },
	UniqueNameCase{ "earlierBracketStaysWhenFree", "Wall [old] [4]", { "Wall" }, "Wall [old]" },
	// without a '[' the name is the stem as it stands, trailing blanks too
	UniqueNameCase{ "trailingBlanksWithoutBracketStay", "Layer  ", { "Layer" }, "Layer  " },
	UniqueNameCase{ "trailingBlanksWithoutBracketTaken", "Layer  ", { "Layer  " }, "Layer   [2]" }
), VlrTestCaseName());


namespace {

struct DateCase {
	const char *			m_name;
	const char *			text;
	QValidator::State		state;
};

class DateTimeValidatorTest : public ::testing::TestWithParam<DateCase> {};

} // namespace


// Calls validate() directly instead of typing, and reads the palette straight afterwards, so the
// colour has to be set by the time the call returns.
TEST_P(DateTimeValidatorTest, acceptsValidTimesAndMarksOthers) {
	QLineEdit edit;
	DateTimeValidator * v = new DateTimeValidator(&edit);
	edit.setValidator(v);
	// validate() takes the text and the position by non-const reference, so both need to be local
	// variables.
	QString text = GetParam().text;
	int pos = 0;
	EXPECT_EQ(v->validate(text, pos), GetParam().state);
	const QColor base = edit.palette().color(QPalette::Base);
	if (GetParam().state == QValidator::Acceptable)
		EXPECT_NE(base, QColor(Wendle::Style::ErrorEditFieldBackground));
	else
		EXPECT_EQ(base, QColor(Wendle::Style::ErrorEditFieldBackground));
	// the user types a valid text afterwards: the colours come back
	QString good = "01.01.2020  0:00:00";
	// Uses the same validator and edit as before, so an error colour left over from a refused
	// first text would show in the next check.
	EXPECT_EQ(v->validate(good, pos), QValidator::Acceptable);
	EXPECT_NE(edit.palette().color(QPalette::Base), QColor(Wendle::Style::ErrorEditFieldBackground));
}

// Refused texts are expected as Intermediate, not Invalid: QLineEdit does not let the user type a
// text that is Invalid, and "15.03.2021" has to be passed through on the way to a full date and
// time. The hour may have one digit or two, and 24 is out of range.
INSTANTIATE_TEST_SUITE_P(Cases, DateTimeValidatorTest, ::testing::Values(
	DateCase{ "defaultStart", "01.01.2020  0:00:00", QValidator::Acceptable },
	DateCase{ "middayInMarch", "15.03.2021 12:00:00", QValidator::Acceptable },
	DateCase{ "leapDayOfACommonYear", "29.02.2021 00:00:00", QValidator::Acceptable },
	DateCase{ "monthThirteen", "01.13.2021 00:00:00", QValidator::Intermediate },
	DateCase{ "hour24", "01.01.2021 24:00:00", QValidator::Intermediate },
	DateCase{ "dateWithoutTime", "15.03.2021", QValidator::Intermediate },
	DateCase{ "letters", "tomorrow", QValidator::Intermediate },
	DateCase{ "empty", "", QValidator::Intermediate }
), VlrTestCaseName());
