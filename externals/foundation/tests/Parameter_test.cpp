/*	Tests of parameters (units, text forms, range checks, comparison), integer
	parameters and flags.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

#include "KOR_Exception.h"
#include "KOR_Flag.h"
#include "KOR_IntegerParameter.h"
#include "KOR_Parameter.h"
#include "KOR_Unit.h"

#include <VallornTestSupport.h>

using KOR::Parameter;
using KOR::Unit;
using VallornTest::expectKORException;


// The constructor converts the value into the base unit for m_value and keeps the given unit in
// m_ioUnit. 20 C is thus stored as 20 + 273.15 = 293.15, unit() answers K, and the output methods
// convert back to C.
TEST(Parameter, HoldsTheValueInTheBaseUnit) {
	Parameter p("T", 20, "C");
	EXPECT_EQ(p.m_name, "T");
	EXPECT_NEAR(p.m_value, 293.15, 1e-12);
	EXPECT_EQ(p.m_ioUnit.name(), "C");
	EXPECT_EQ(p.unit().name(), "K");
	EXPECT_NEAR(p.get_value(Unit("C")), 20, 1e-12);
	EXPECT_NEAR(p.get_value("K"), 293.15, 1e-12);
	EXPECT_NEAR(p.valueInIOUnit(), 20, 1e-12);
	EXPECT_EQ(p.toString(), "T = 20 C");
	EXPECT_EQ(p.toString(true), "20 C");

	Parameter q("L", 5, Unit("cm"));
	EXPECT_DOUBLE_EQ(q.m_value, 0.05);
	EXPECT_DOUBLE_EQ(q.get_value(Unit("mm")), 50);
	// The text form carries six significant digits, so 1.23456789 becomes 1.23457; m_value itself
	// is not rounded.
	EXPECT_EQ(Parameter("x", 1.23456789, "m").toString(), "x = 1.23457 m");

	// the undefined unit converts nothing
	Parameter n("N", 7, Unit());
	EXPECT_EQ(n.m_value, 7);
	EXPECT_EQ(n.toString(true), "7 undefined");

	// The Unit constructor raises this error while the arguments are processed, so no parameter
	// with an unknown unit comes into being.
	expectKORException([]{ Parameter("T", 1, "furlong"); }, "Unit 'furlong' not found.", "[Unit::Unit]");

	p.clear();
	EXPECT_TRUE(p.m_name.empty());
	EXPECT_EQ(p.m_value, 0);
	// Id 0 marks a parameter without a unit, the same state as after set() with a name and a plain
	// number.
	EXPECT_EQ(p.m_ioUnit.id(), 0u);
}


TEST(Parameter, SettingValuesWithUnits) {
	Parameter p;
	p.set("A", 3.5);
	EXPECT_EQ(p.m_name, "A");
	EXPECT_EQ(p.m_value, 3.5);
	EXPECT_EQ(p.m_ioUnit.id(), 0u);

	// The factor is applied on the way in: 2 h * 3600 = 7200 s, and below 1.5 d * 86400 = 129600
	// s.
	EXPECT_TRUE(p.set("B", 2, Unit("h")));
	EXPECT_EQ(p.m_name, "B");
	EXPECT_EQ(p.m_value, 7200);
	EXPECT_EQ(p.m_ioUnit.name(), "h");

	EXPECT_TRUE(p.set("B2", 1.5, "d"));
	EXPECT_EQ(p.m_value, 129600);

	// The overload without a name replaces only value and unit, so the name "B2" from the previous
	// call must survive; 50 % is held as 0.5.
	EXPECT_TRUE(p.set(50, Unit("%")));
	EXPECT_EQ(p.m_name, "B2");
	EXPECT_DOUBLE_EQ(p.m_value, 0.5);

	// a failed conversion keeps value and unit as given and reports the cause
	std::string err;
	// Leaving a logarithmic unit needs a power function, which refuses the exponent 51. set()
	// answers false instead of throwing, and m_value then holds 51 in the given unit rather than a
	// base unit value, so callers have to look at the result.
	EXPECT_FALSE(p.set("C", 51, Unit("log(kg/m3)"), &err));
	EXPECT_EQ(p.m_name, "C");
	EXPECT_EQ(p.m_value, 51);
	EXPECT_EQ(p.m_ioUnit.name(), "log(kg/m3)");
	EXPECT_EQ(err, "Exponent too large in power function, exponent = 51");
	EXPECT_FALSE(p.set(52, Unit("log(kg/m3)")));
}


TEST(Parameter, SettingFromText) {
	Parameter p("old", 1, "m");
	std::string err;
	EXPECT_TRUE(p.set("D", "5 cm", &err));
	EXPECT_TRUE(err.empty());
	EXPECT_EQ(p.m_name, "D");
	EXPECT_DOUBLE_EQ(p.m_value, 0.05);
	EXPECT_EQ(p.m_ioUnit.name(), "cm");
	// Leading blanks, exponent notation and a tab before the unit are accepted, and words behind
	// the unit are ignored: -2.5e1 C is -25 + 273.15 = 248.15 K.
	EXPECT_TRUE(p.set("E", "  -2.5e1\tC trailing words"));
	EXPECT_NEAR(p.m_value, 248.15, 1e-12);
	EXPECT_TRUE(p.set("F", "0.2 ---"));
	EXPECT_EQ(p.m_ioUnit.name(), "---");

	// failures leave the parameter unchanged
	const Parameter before = p;
	// The first text lacks a unit, the other three do not start with a number.
	const char * bad[] = { "5", "", "cm 5", "five m" };
	for (const char * text : bad) {
		SCOPED_TRACE(text);
		err.clear();
		EXPECT_FALSE(p.set("G", text, &err));
		EXPECT_EQ(err, std::string("Error reading parameter from string '") + text + "'.");
		EXPECT_EQ(p.m_name, before.m_name);
		EXPECT_EQ(p.m_value, before.m_value);
		EXPECT_EQ(p.m_ioUnit, before.m_ioUnit);
	}
	EXPECT_FALSE(p.set("G", "5")); // no error text wanted
	// A well-formed text with an unknown unit throws rather than returning false. Name and unit
	// still have to be the old ones, so the unit must be resolved before anything is assigned.
	expectKORException([&]{ p.set("G", "5 parsec"); }, "Unit 'parsec' not found.", "[Unit::Unit]");
	EXPECT_EQ(p.m_name, before.m_name);
	EXPECT_EQ(p.m_ioUnit, before.m_ioUnit);
}


TEST(Parameter, ConversionFailureNamesTheParameter) {
	Parameter p("Length", 1, "m");
	// get_value() adds its own message to the conversion error: the outer text names the
	// parameter, while the entry at index 0 of the message stack keeps the original cause.
	const KOR::Exception ex = expectKORException([&]{ p.get_value(Unit("s")); },
												 "Error converting unit in parameter 'Length'.", "[Parameter::get_value]");
	ASSERT_EQ(ex.messageStack().size(), 2u);
	EXPECT_EQ(ex.messageStack()[0].m_what, "Can't relate unit [m] to [s]!");
	EXPECT_EQ(ex.messageStack()[0].m_where, "[UnitList::relate_units]");
	// an unset parameter gives the default without converting
	Parameter unset;
	// A number alone does not make the parameter count as given: name and unit are still empty, so
	// the 5 is ignored and the default comes back.
	unset.m_value = 5;
	EXPECT_EQ(unset.value_or_default(Unit("s"), 42), 42);
	EXPECT_EQ(unset.get_value(Unit("s"), 43), 43);
	EXPECT_EQ(p.value_or_default(Unit("mm"), 42), 1000);
	// The default stands in for an unset parameter only; a given one whose unit does not fit
	// throws instead of quietly yielding 42.
	expectKORException([&]{ p.value_or_default(Unit("s"), 42); }, "Error converting unit in parameter 'Length'.", "[Parameter::get_value]");
}


TEST(Parameter, RangeChecks) {
	const Parameter t("T", 20, "C");
	const struct {
		// The method asks whether the tested parameter is a lower bound of the argument, so true
		// means t <= bound, or t < bound if not inclusive. Values are compared in the base unit:
		// 20 C is 293.15 K, which passes against 300 K and fails against 290 K.
		bool lower;			// checkIfValueIsLowerBound, else upper
		Parameter bound;
		bool inclusive;
		const char * error;	// nullptr: passes
	} cases[] = {
		{true,  Parameter("T", 25, "C"), true,  nullptr},
		{true,  Parameter("T", 15, "C"), true,  "Parameter 'T' out of range (must be <= 15 C)."},
		{true,  Parameter("T", 20, "C"), true,  nullptr},
		{true,  Parameter("T", 20, "C"), false, "Parameter 'T' out of range (must be < 20 C)."},
		{true,  Parameter("T", 300, "K"), false, nullptr},
		{true,  Parameter("T", 290, "K"), true,  "Parameter 'T' out of range (must be <= 290 K)."},
		{false, Parameter("T", 20, "C"), true,  nullptr},
		{false, Parameter("T", 20, "C"), false, "Parameter 'T' out of range (must be > 20 C)."},
		{false, Parameter("T", 30, "C"), true,  "Parameter 'T' out of range (must be >= 30 C)."},
		{false, Parameter("T", 250, "K"), false, nullptr}
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.bound.toString() + (c.lower ? " lower" : " upper") + (c.inclusive ? " inclusive" : ""));
		// Both methods report a violated range from Parameter::test, so one expected location
		// serves all rows.
		auto check = [&]{
			if (c.lower) t.checkIfValueIsLowerBound(c.bound, c.inclusive);
			else t.checkIfValueIsUpperBound(c.bound, c.inclusive);
		};
		if (c.error == nullptr)
			EXPECT_NO_THROW(check());
		else
			expectKORException(check, c.error, "[Parameter::test]");
	}
}


TEST(Parameter, RangeChecksRequireNameAndUnit) {
	const Parameter t("T", 20, "C");
	// Unit and name are checked before any values are compared, and these errors carry the calling
	// method's name instead of Parameter::test.
	expectKORException([&]{ t.checkIfValueIsLowerBound(Parameter("T", 1, "m"), true); },
					   "Invalid or unrecognized unit in parameter 'T' (must be convertible into m)",
					   "[Parameter::checkIfValueIsLowerBound]");
	// The bound is given in mm, yet the message names m, the base unit.
	expectKORException([&]{ t.checkIfValueIsUpperBound(Parameter("T", 1, "mm"), true); },
					   "Invalid or unrecognized unit in parameter 'T' (must be convertible into m)",
					   "[Parameter::checkIfValueIsUpperBound]");
	// The bound must have the same name as the tested parameter; the message asks for the bound's
	// name. An unset parameter fails in the same way, as its name is empty.
	expectKORException([&]{ t.checkIfValueIsLowerBound(Parameter("Tmax", 25, "C"), true); },
					   "Tmax is required", "[Parameter::checkIfValueIsLowerBound]");
	expectKORException([&]{ Parameter().checkIfValueIsUpperBound(Parameter("T", 25, "C"), true); },
					   "T is required", "[Parameter::checkIfValueIsUpperBound]");

	// a NaN fails every kind of test; unknown kinds pass
	Parameter nan("N", std::numeric_limits<double>::quiet_NaN(), "m");
	const Parameter bound("N", 1, "m");
	for (int kind = 0; kind < 4; ++kind) {
		SCOPED_TRACE(kind);
		// Ordinary comparisons with NaN are false, so test() must throw unless its condition
		// holds; throwing when the opposite condition holds would let NaN pass.
		EXPECT_THROW(nan.test(bound, kind), KOR::Exception);
		EXPECT_THROW(bound.test(nan, kind), KOR::Exception);
	}
	EXPECT_NO_THROW(nan.test(bound, 4));
	// the bound's value appears in its own unit with six significant digits
	expectKORException([&]{ Parameter("L", 2, "m").test(Parameter("L", 1.23456789, "mm"), 0); },
					   "Parameter 'L' out of range (must be < 1.23457 mm).", "[Parameter::test]");
}


TEST(Parameter, ComparisonWithRelativeTolerance) {
	const Parameter a("P", 1000, "Pa");
	// Relative deviations of 5e-9 still count as equal and 2e-8 does not, so the limit lies
	// between them. Names must match as well.
	EXPECT_FALSE(a != Parameter("P", 1000 * (1 + 5e-9), "Pa"));
	EXPECT_TRUE(a == Parameter("P", 1000 * (1 - 5e-9), "Pa"));
	EXPECT_TRUE(a != Parameter("P", 1000 * (1 + 2e-8), "Pa"));
	EXPECT_TRUE(a != Parameter("Q", 1000, "Pa"));
	// same value in the base unit but another input/output unit
	EXPECT_TRUE(a != Parameter("P", 10, "hPa"));
	// At zero a relative tolerance shrinks to nothing: two exact zeros must still be equal, while
	// even 1e-300 is a difference.
	EXPECT_TRUE(Parameter("Z", 0, "m") == Parameter("Z", 0, "m"));
	EXPECT_TRUE(Parameter("Z", 0, "m") != Parameter("Z", 1e-300, "m"));
	const Parameter nan("P", std::numeric_limits<double>::quiet_NaN(), "Pa");
	EXPECT_TRUE(nan != nan);
}


TEST(Parameter, WriteLine) {
	std::ostringstream out;
	// The numbers are the indentation and the minimum width of the name: two blanks, then "abc"
	// padded to ten characters before " = ".
	Parameter("abc", 20, "C").write(out, 2, 10, true);
	EXPECT_EQ(out.str(), "  abc        = 20 C\n");
	out.str("");
	// A name longer than the width is written in full, not cut.
	Parameter("averylongname", 1.5, "h").write(out, 0, 4, true);
	EXPECT_EQ(out.str(), "averylongname = 1.5 h\n");
	out.str("");
	// write() follows the precision of the stream, so ten digits appear here where toString()
	// would give six.
	out << std::setprecision(10);
	Parameter("x", 1.234567891, "m").write(out, 1, 3, false);
	EXPECT_EQ(out.str(), " 1.234567891 m\n");
}


TEST(IntegerParameter, SetClearCompare) {
	KOR::IntegerParameter p;
	EXPECT_TRUE(p.m_name.empty());
	p.set("Count", -7);
	EXPECT_EQ(p.m_name, "Count");
	EXPECT_EQ(p.m_value, -7);
	EXPECT_TRUE(p == KOR::IntegerParameter("Count", -7));
	EXPECT_TRUE(p != KOR::IntegerParameter("Count", 7));
	// Names are compared with regard to case.
	EXPECT_TRUE(p != KOR::IntegerParameter("count", -7));
	p.clear();
	EXPECT_TRUE(p == KOR::IntegerParameter());
}


TEST(Flag, StateFromText) {
	const struct { const char * text; bool state; } cases[] = {
		{"1", true}, {"yes", true}, {"Yes", true}, {"true", true}, {"TRUE", true},
		{"0", false}, {"no", false}, {"NO", false}, {"false", false}, {"False", false}
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.text);
		// The flag starts in the opposite state, so a set() without effect would be noticed.
		KOR::Flag f("old", !c.state);
		// A character pointer converts to bool in preference to std::string. Without an overload
		// of its own, the text "no" would end up as true.
		f.set("F", c.text);
		EXPECT_EQ(f.m_name, "F");
		EXPECT_EQ(f.m_state, c.state);
		f.set("F", std::string(c.text));
		EXPECT_EQ(f.m_state, c.state);
	}
	// Texts are not trimmed, and "on" and "off" are not among the accepted words.
	const char * invalid[] = { "off", "on", " true", "2", "" };
	for (const char * text : invalid) {
		SCOPED_TRACE(text);
		KOR::Flag f("old", true);
		expectKORException([&]{ f.set("G", text); }, std::string("Invalid value '") + text + "' for flag 'G'!", "[Flag::set]");
		// The new name is already in place when the exception arrives, while the state is still
		// the old one.
		EXPECT_EQ(f.m_name, "G");
		EXPECT_TRUE(f.m_state);
	}
}


TEST(Flag, EnabledAndComparison) {
	KOR::Flag f;
	EXPECT_FALSE(f.isEnabled());
	f.m_state = true;
	EXPECT_FALSE(f.isEnabled()); // not given without a name
	f.set("F", true);
	EXPECT_TRUE(f.isEnabled());
	f.set("F", false);
	EXPECT_FALSE(f.isEnabled());
	EXPECT_TRUE(f == KOR::Flag("F", false));
	EXPECT_TRUE(f != KOR::Flag("F", true));
	EXPECT_TRUE(f != KOR::Flag("G", false));
	f.clear();
	EXPECT_TRUE(f == KOR::Flag());
}
