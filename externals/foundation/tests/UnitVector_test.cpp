/*	Tests of unit vectors: reading with units, conversions (linear, logarithmic,
	square-root) against independent values, text forms and comparison.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

#include "KOR_Exception.h"
#include "KOR_Unit.h"
#include "KOR_UnitVector.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

namespace {

using KOR::Unit;
using KOR::UnitVector;

/*! A vector of the values in the named unit. */
UnitVector vec(std::initializer_list<double> values, const std::string & unit) {
	return UnitVector(values.begin(), values.end(), Unit(unit));
}

/*! Expects the values to match within a relative tolerance. */
void expectValues(const UnitVector & v, std::initializer_list<double> expected, double relTol = 1e-12) {
	ASSERT_EQ(v.m_values.size(), expected.size());
	std::size_t i = 0;
	for (double e : expected) {
		SCOPED_TRACE(i);
		EXPECT_NEAR(v.m_values[i], e, std::fabs(e)*relTol);
		++i;
	}
}

const char * const NO_VALUES = "Error reading vector data. String was empty or did not contain any values (started with string or similar)!";

} // namespace


TEST(UnitVector, ReadTakesTheUnitAndEndsInTheBaseUnit) {
	UnitVector v;
	v.read("1 2 3 g/m3", true);
	EXPECT_EQ(v.m_unit.name(), "kg/m3");
	expectValues(v, {0.001, 0.002, 0.003});

	v.read("20\t25\n30 C", true);
	EXPECT_EQ(v.m_unit.name(), "K");
	expectValues(v, {293.15, 298.15, 303.15});

	// unit names that start like numbers are taken whole
	const struct { const char * text; const char * unit; } units[] = {
		{"0.2 0.4 ---", "---"}, {"1 2 -", "-"}, {"1 2 1/K", "1/K"}, {"1 2 1/10", "---"}, {"5 7 %", "---"}
	};
	for (const auto & c : units) {
		SCOPED_TRACE(c.text);
		UnitVector u;
		u.read(c.text, true);
		EXPECT_EQ(u.m_unit.name(), c.unit);
		EXPECT_EQ(u.m_values.size(), 2u);
	}

	// without a trailing word the unit stays; values stay as read
	v.read("4 5", true);
	EXPECT_EQ(v.m_unit.name(), "K");
	expectValues(v, {4, 5});
	// without taking a unit a trailing word clears it
	v.read("+1 2e-3 mm", false);
	EXPECT_EQ(v.m_unit.id(), 0u);
	expectValues(v, {1, 0.002});
	// the package's NaN text reads back
	v.read("1.#QNAN 2 m", true);
	ASSERT_EQ(v.m_values.size(), 2u);
	EXPECT_TRUE(std::isnan(v.m_values[0]));
}


TEST(UnitVector, ReadErrors) {
	UnitVector v = vec({1, 2}, "m");
	const char * noValues[] = { "", "   ", "m 1 2", "1,5 m", "abc" };
	for (const char * text : noValues) {
		SCOPED_TRACE(text);
		expectKORException([&]{ v.read(text, true); }, NO_VALUES, "[UnitVector::read]");
		EXPECT_TRUE(v.m_values.empty());
	}
	v = vec({1}, "s");
	expectKORException([&]{ v.read("1 2 parsec", true); }, "Invalid vector unit 'parsec'!", "[UnitVector::read]");
	expectValues(v, {1, 2});
	EXPECT_EQ(v.m_unit.name(), "s");
}


TEST(UnitVector, LinearConversions) {
	const struct { double v1, v2; const char * from; const char * to; double e1, e2; } cases[] = {
		{0.5, 1, "---", "%", 50, 100},
		{293.15, 300, "K", "C", 20, 26.85},
		{-10, 0, "C", "K", 263.15, 273.15},
		{86400, 43200, "s", "d", 1, 0.5},
		{5400, 60, "s", "h", 1.5, 1.0/60},
		{1, 0.5, "kWh", "J", 3.6e6, 1.8e6},
		{2.5, 1000, "mm", "m", 0.0025, 1}
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
		UnitVector v = vec({c.v1, c.v2}, c.from);
		v.convert(Unit(c.to));
		EXPECT_EQ(v.m_unit.name(), c.to);
		expectValues(v, {c.e1, c.e2});
	}
	UnitVector v = vec({1, 2}, "m");
	expectKORException([&]{ v.convert(Unit("s")); }, "Can't relate unit [m] to [s]!", "[UnitList::relate_units]");
	EXPECT_EQ(v.m_unit.name(), "m");
	expectValues(v, {1, 2});
	v.convert(Unit("m"));
	expectValues(v, {1, 2});
}


TEST(UnitVector, LogarithmicAndSquareRootConversions) {
	UnitVector v = vec({0, 2}, "log(g/m3)");
	v.convert(Unit("kg/m3"));
	expectValues(v, {0.001, 0.1});

	// zero concentration maps to the lower limit instead of failing, and back
	v = vec({0, 1e-60, 1}, "kg/m3");
	v.convert(Unit("log(kg/m3)"));
	expectValues(v, {-50, -50, 0});
	v = vec({-50, -60, -3}, "log(mg/m3)");
	v.convert(Unit("kg/m3"));
	expectValues(v, {1e-50, 1e-50, 1e-9});

	// round trip between two logarithmic units and the base unit
	v = vec({1e-3, 1}, "kg/m3");
	v.convert(Unit("log(\xC2\xB5g/m3)"));
	expectValues(v, {6, 9});
	v.convert(Unit("log(g/m3)"));
	expectValues(v, {0, 3});
	v.convert(Unit("g/m3"));
	expectValues(v, {1, 1000});

	v = vec({3600, 14400}, "s");
	v.convert(Unit("sqrt(h)"));
	expectValues(v, {1, 2});
	v.convert(Unit("min"));
	expectValues(v, {60, 240});
	v.convert(Unit("sqrt(s)"));
	expectValues(v, {60, 120});

	// a failing element leaves the whole vector unchanged
	v = vec({4, -1}, "s");
	expectKORException([&]{ v.convert(Unit("sqrt(s)")); }, "Conversion error (square-root of negative number)!",
					   "[UnitVector::convert_special]");
	EXPECT_EQ(v.m_unit.name(), "s");
	expectValues(v, {4, -1});
	double x = -1;
	expectKORException([&]{ v.convert_special(Unit("sqrt(h)"), x); }, "Conversion error (square-root of negative number)!",
					   "[UnitVector::convert_special]");
	EXPECT_EQ(x, -1);
	x = 7200;
	v.convert_special(Unit("sqrt(h)"), x);
	EXPECT_NEAR(x, std::sqrt(2.0), 1e-12);
}


TEST(UnitVector, ClearResizeAndCompare) {
	UnitVector v = vec({1, 2}, "m");
	v.m_name = "steps";
	v.clear();
	EXPECT_EQ(v.m_name, "steps");
	EXPECT_TRUE(v.empty());
	EXPECT_EQ(v.m_unit.id(), 0u);
	v.resize(3, 1.5, "mm");
	EXPECT_EQ(v.size(), 3u);
	EXPECT_EQ(v.m_unit.name(), "mm");
	expectValues(v, {1.5, 1.5, 1.5});
	expectKORException([&]{ v.resize(1, 0, "parsec"); }, "Unit 'parsec' not found.", "[Unit::set]");
	EXPECT_EQ(v.size(), 3u);
	EXPECT_EQ(v.m_unit.name(), "mm");

	UnitVector a = vec({1, 2}, "m");
	UnitVector b = vec({1, 2}, "m");
	b.m_name = "other name";
	EXPECT_FALSE(a != b);
	EXPECT_TRUE(a == b);
	EXPECT_TRUE(a != vec({1, 2}, "mm"));
	EXPECT_TRUE(a != vec({1, 2, 3}, "m"));
	EXPECT_TRUE(a != vec({1, 2.0000001}, "m"));
	const double nan = std::numeric_limits<double>::quiet_NaN();
	EXPECT_TRUE(vec({nan}, "m") != vec({nan}, "m"));
}


TEST(UnitVector, TextForms) {
	UnitVector v = vec({0.01, 0.02, 0.05}, "m");
	EXPECT_EQ(v.toString(true), "0.01 0.02 0.05 m");
	EXPECT_EQ(v.toString(false), "0.01 0.02 0.05 ");
	EXPECT_EQ(vec({0.123456789, 1234567}, "s").toString(), "0.123457 1.23457e+06 s");
	EXPECT_EQ(UnitVector().toString(), "undefined");
	// the values are written as held, in the vector's unit
	EXPECT_EQ(vec({20, 25}, "C").toString(), "20 25 C");

	std::ostringstream out;
	out << std::setprecision(3);
	v.m_values = {1.23456, 2};
	v.write(out, 3, true);
	EXPECT_EQ(out.str(), "   1.23 2 m");

	// the text form reads back into the same vector
	UnitVector r;
	r.read(vec({1.5, 2.5}, "m").toString(), true);
	EXPECT_TRUE(r == vec({1.5, 2.5}, "m"));
}
