/*	Tests of the unit list and unit handles: the default table (ids, base units,
	names both ways), aliases, conversions against independently known values,
	the square-root and logarithmic units, relation errors, reading unit tables,
	integral units and concurrent first use.
*/
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cmath>
#include <sstream>
#include <thread>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_Unit.h"
#include "KOR_UnitList.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

namespace {

using KOR::Unit;
using KOR::UnitList;
using KOR::UnitData;

/*! The micro sign (U+00B5) in UTF-8. */
const std::string MICRO = "\xC2\xB5";

/*! Converts v from unit a to unit b by name through the process-wide list. */
double conv(double v, const std::string & a, const std::string & b) {
	// Unit's constructor throws "Unit '...' not found." for an unknown name, so a misspelt unit
	// fails here and not as a wrong number. The list converts in place, and v is this function's
	// own copy, so callers can pass literals: conv(90, "min", "h") returns 1.5.
	UnitList::instance().convert(Unit(a), Unit(b), v);
	return v;
}

/*! A private unit list for tests of read(): starts with the default table. */
class TestUnitList : public UnitList {
public:
	// A new list already holds the default table of 281 units, so a test that wants its own units
	// has to overwrite them through readText().
	TestUnitList() = default;
	/*! Reads the text with overwriting. */
	bool readText(const std::string & text, bool overwrite = true) {
		std::istringstream in(text);
		return read(in, overwrite);
	}
};

/*! Every base unit of the default table with its id. */
const struct { unsigned int id; const char * name; } BASE_UNITS[] = {
	{0, "undefined"}, {1, "m"}, {5, "m2"}, {9, "m3"}, {14, "s"}, {22, "s/s"}, {27, "m/s"},
	{31, "m2/s"}, {35, "m/s2"}, {36, "s/m"}, {38, "s2/m2"}, {39, "kg"}, {43, "kg/ms"}, {44, "kg/s"},
	{53, "kg/m2"}, {58, "kg/m2s"}, {67, "kg/m3"}, {81, "kg/m3s"}, {89, "kg/m"}, {93, "kg/kg"},
	{96, "kg/m2s05"}, {98, "J"}, {104, "J/m2"}, {111, "J/m3"}, {119, "J/m3s"}, {131, "J/m3K"},
	{133, "J/s"}, {141, "J/kg"}, {143, "J/kgK"}, {148, "J/K"}, {150, "J/m2s"}, {156, "W/mK"},
	{158, "W/m2K"}, {159, "W/m2K2"}, {160, "W/mK2"}, {161, "L/m2s"}, {166, "L/m3s"}, {168, "m3/m2s"},
	{172, "m3/m2sPa"}, {174, "m3/s"}, {180, "m3/m3"}, {182, "m3/m3d"}, {184, "---"}, {189, "---/d"},
	{191, "K"}, {193, "1/K"}, {194, "K/m"}, {195, "m2s/kg"}, {196, "Pa"}, {205, "1/Pa"}, {206, "Pa/m"},
	{208, "Lux"}, {210, "Rad"}, {212, "m2/kg"}, {213, "m2K/W"}, {214, "1/m"}, {216, "logcm"},
	{217, "logm"}, {218, "logPa"}, {219, "K/Pa"}, {220, "mol/kg"}, {222, "eq/kg"}, {224, "kg/mol"},
	{226, "J/mol"}, {228, "1/logcm"}, {229, "mol/m3"}, {235, "mol/s"}, {240, "mol"}, {243, "mol/m3s"},
	{244, "1/m3s"}, {245, "eq"}, {247, "-"}, {248, "mm/mK"}, {250, "m3m/m3m"}, {254, "kg/m3sK"},
	{262, "1/s"}, {265, "W/m2s"}, {271, "Person/m2"}, {272, "m2/Person"}, {273, "W/Person"},
	{275, "W/K"}, {276, "kWh/m2a"}, {277, "kWh/a"}, {278, "m2/m3"}, {279, "Kh"}, {280, "Pas"}
};

// The ids run from 0 to 280 without a gap, which is why the range errors below say "0..280" and
// why 281 is the first invalid index. A unit added to the default table changes this count, those
// messages and the ids of the units behind it.
const std::size_t DEFAULT_UNIT_COUNT = 281;

} // namespace


// A base unit is its own base: m_baseUnit repeats its id, and operation 0 with factor 1 means that
// a value is already in base form. The fixed ids also catch a unit inserted in the middle of the
// table, because that shifts every later id.
TEST(UnitList, DefaultTableHasEveryBaseUnitAtItsId) {
	const UnitList & list = UnitList::instance();
	ASSERT_EQ(list.size(), DEFAULT_UNIT_COUNT);
	// The count guards the test's own table: a row lost from BASE_UNITS would otherwise just leave
	// one unit unchecked.
	ASSERT_EQ(sizeof(BASE_UNITS)/sizeof(BASE_UNITS[0]), 86u);
	for (const auto & b : BASE_UNITS) {
		SCOPED_TRACE(b.name);
		const UnitData * u = list.find(b.name);
		// ASSERT ends the test here, since the next lines dereference u and find() returns null
		// for an unknown name.
		ASSERT_NE(u, nullptr);
		EXPECT_EQ(u->m_id, b.id);
		EXPECT_EQ(u->m_baseUnit, b.id);
		EXPECT_EQ(u->m_operation, 0u);
		EXPECT_EQ(u->m_factor, 1.0);
	}
}


// This relies on BASE_UNITS being complete and sorted by id. A missing row would make its unit
// count as derived from the base unit before it, and the check of m_baseUnit would fail.
TEST(UnitList, DerivedUnitsFollowTheirBaseUnitWithConsecutiveIds) {
	const UnitList & list = UnitList::instance();
	// walk the base units: every id between two base units belongs to the first one
	const std::size_t n = sizeof(BASE_UNITS)/sizeof(BASE_UNITS[0]);
	for (std::size_t k = 0; k < n; ++k) {
		const unsigned int first = BASE_UNITS[k].id;
		// The family of a base unit ends just before the next base unit: for "m" first is 1 and
		// next is 5, so ids 1 to 4 must name 1 as their base. The last one, "Pas" with id 280, has
		// no successor, so the list size 281 closes its range.
		const unsigned int next = (k + 1 < n) ? BASE_UNITS[k+1].id : static_cast<unsigned int>(list.size());
		for (unsigned int id = first; id < next; ++id) {
			SCOPED_TRACE(id);
			const UnitData * u = list.retrieve(id);
			EXPECT_EQ(u->m_id, id);
			EXPECT_EQ(u->m_baseUnit, first);
			// Operation 0 is kept for base units, so a derived unit needs one from 1 to 5.
			if (id != first) {
				EXPECT_NE(u->m_operation, 0u) << u->m_name;
				EXPECT_LE(u->m_operation, 5u) << u->m_name;
			}
		}
	}
}


// The loop proves only that names and ids agree with each other, which would also hold after a
// consistent renumbering. The table after it pins chosen names to their actual numbers.
TEST(UnitList, NamesAndIdsMapBothWays) {
	const UnitList & list = UnitList::instance();
	for (unsigned int id = 0; id < list.size(); ++id) {
		const std::string & name = Unit(id).name();
		SCOPED_TRACE(name);
		EXPECT_EQ(Unit(name).id(), id);
		// Both lookups return pointers, and comparing them demands the very same record, not just
		// an equal one.
		EXPECT_EQ(list.find(name), list.retrieve(id));
	}
	const struct { const char * name; unsigned int id; } ids[] = {
		{"undefined", 0}, {"m", 1}, {"mm", 2}, {"s", 14}, {"ms", 21}, {"kg/m3", 67},
		{"K", 191}, {"C", 192}, {"Pa", 196}, {"Pas", 280}, {"---", 184}, {"%", 185}, {"-", 247},
		{"L", 13}, {"sqrt(s)", 19}, {"sqrt(h)", 20}, {"log(kg/m3)", 77}
	};
	for (const auto & c : ids) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(Unit(c.name).id(), c.id);
	}
	// the micro sign is U+00B5; the Greek letter mu is another unit name
	EXPECT_EQ(Unit(MICRO + "g/m3").baseUnitIndex(), 67u);
	EXPECT_EQ(Unit("log(" + MICRO + "g/m3)").id(), 80u);
	EXPECT_EQ(list.find("\xCE\xBCg/m3"), nullptr);
}


// An alias leads to the record of the listed unit, so m_name shows the listed spelling and
// Unit("l/m2s") equals Unit("L/m2s").
TEST(UnitList, FindResolvesAliasesAndIsCaseSensitive) {
	const UnitList & list = UnitList::instance();
	const char * aliases[][2] = {
		{"l/m2s", "L/m2s"}, {"l/m2h", "L/m2h"}, {"l/m2d", "L/m2d"}, {"l/m3s", "L/m3s"}, {"l/m3h", "L/m3h"}
	};
	for (const auto & a : aliases) {
		SCOPED_TRACE(a[0]);
		ASSERT_NE(list.find(a[0]), nullptr);
		EXPECT_EQ(list.find(a[0])->m_name, a[1]);
		EXPECT_EQ(Unit(a[0]), Unit(a[1]));
	}
	// Aliases are single names and not a general rule that reads "l" as "L": plain "l" is unknown
	// although "L" has id 13. Names are compared exactly, so upper case or a trailing blank also
	// gives null, and find() reports that without throwing.
	EXPECT_EQ(list.find("l/m2a"), nullptr);
	EXPECT_EQ(list.find("KG"), nullptr);
	EXPECT_EQ(list.find("l"), nullptr);
	EXPECT_EQ(list.find(""), nullptr);
	EXPECT_EQ(list.find("m "), nullptr);
}


// Constructor and set() word their errors alike and differ in the place they name. A failed set()
// must leave the unit as it was, which the checks of name and id after each failure prove.
TEST(Unit, LookupErrorsNameTheUnitAndKeepTheOldValue) {
	expectKORException([]{ Unit u("KG"); }, "Unit 'KG' not found.", "[Unit::Unit]");
	expectKORException([]{ Unit u(281u); }, "Unit index 281 out of range 0..280.", "[Unit::Unit]");
	Unit u("m");
	expectKORException([&]{ u.set("l/m2a"); }, "Unit 'l/m2a' not found.", "[Unit::set]");
	EXPECT_EQ(u.name(), "m");
	expectKORException([&]{ u.set(1000u); }, "Unit index 1000 out of range 0..280.", "[Unit::set]");
	EXPECT_EQ(u.id(), 1u);
	u.set(280u);
	EXPECT_EQ(u.name(), "Pas");
	u.set("C");
	EXPECT_EQ(u.id(), 192u);
	EXPECT_EQ(Unit(u.baseUnitIndex()).name(), "K");
	EXPECT_EQ(Unit().id(), 0u);
	EXPECT_EQ(Unit().name(), "undefined");
	// The list's own retrieve() has another text than Unit: it repeats its name in front and ends
	// with an exclamation mark.
	expectKORException([]{ UnitList::instance().retrieve(281); },
					   "[UnitList::retrieve]  Unit index 281 out of range 0..280!", "[UnitList::retrieve]");
}


TEST(Unit, FormatTextArgumentIsTheName) {
	EXPECT_EQ(KOR::FormatText("%1 [%2]").arg("T").arg(Unit("C")).str(), "T [C]");
	// The second argument is the minimum width and the third asks for left alignment: "kg" in
	// width 4 gets two blanks in front, or behind with true.
	EXPECT_EQ(KOR::FormatText("[%1]").arg(Unit("kg"), 4).str(), "[  kg]");
	EXPECT_EQ(KOR::FormatText("[%1]").arg(Unit("kg"), 4, true).str(), "[kg  ]");
	EXPECT_EQ(KOR::FormatText("%1").arg(Unit(MICRO + "g/m3")).str(), MICRO + "g/m3");
}


TEST(UnitList, ConversionsMatchIndependentValues) {
	const double PI = 3.14159265358979323846;
	// The table below stores only the pointer from c_str(), so the string needs a name and must
	// live until the loop is done. A temporary would leave that pointer dangling.
	const std::string microgram = MICRO + "g/m3";
	// The expected values are written out or calculated here and not taken from the unit table, so
	// a wrong factor in the table can't confirm itself.
	const struct { double v; const char * from; const char * to; double expected; double relTol; } cases[] = {
		{1, "kWh", "J", 3.6e6, 1e-14},
		{1, "MWh", "kWh", 1000, 1e-14},
		{1, "Wh", "kJ", 3.6, 1e-14},
		{20, "C", "K", 293.15, 1e-14},
		{293.15, "K", "C", 20, 1e-12},
		{-40, "C", "K", 233.15, 1e-14},
		{20, "C", "C", 20, 0},
		{1, "m", "mm", 1000, 0},
		{25, "cm", "m", 0.25, 1e-15},
		{90, "min", "h", 1.5, 1e-15},
		{1, "a", "s", 31536000, 0},
		{1, "a", "d", 365, 1e-14},
		{1, "d", "h", 24, 1e-14},
		{250, "ms", "s", 0.25, 1e-15},
		{1, "bar", "Pa", 1e5, 1e-14},
		{1013.25, "hPa", "kPa", 101.325, 1e-14},
		{1, "mbar", "hPa", 1, 1e-14},
		{1, "PSI", "Pa", 6894.757, 1e-5},
		{760, "Torr", "kPa", 101.325, 1e-5},
		{180, "Deg", "Rad", PI, 1e-6},
		{1, "L", "m3", 1e-3, 1e-15},
		{1, "dm3", "L", 1, 1e-14},
		{2, "m2", "cm2", 2e4, 1e-15},
		{1, "mm/d", "L/m2s", 1.0/86400, 1e-14},
		{1, "L/m2h", "mm/h", 1, 1e-14},
		{1, "l/m2h", "L/m2s", 1.0/3600, 1e-14},
		{1, "g/m3", "kg/m3", 1e-3, 1e-15},
		{1, microgram.c_str(), "mg/m3", 1e-3, 1e-14},
		{1, "g/L", "kg/m3", 1, 1e-15},
		{1, "mg/L", "g/m3", 1, 1e-14},
		{1, "kg/L", "g/cm3", 1, 1e-14},
		{1, "kg/h", "g/s", 1000.0/3600, 1e-14},
		{1, "g/a", "kg/s", 1e-3/31536000, 1e-14},
		{1, "g/m2h", "kg/m2s", 1e-3/3600, 1e-14},
		{1, "---", "%", 100, 0},
		{50, "%", "1/10", 5, 1e-14},
		{1, "Vol%", "m3/m3", 0.01, 1e-15},
		{1, "W", "J/s", 1, 0},
		{1, "kW", "W", 1000, 1e-14},
		{1, "kJ/d", "W", 1000.0/86400, 1e-14},
		{1, "Nm/s", "W", 1, 0},
		{1, "kWh/m2", "MJ/m2", 3.6, 1e-14},
		{1, "kWh/m3", "J/m3", 3.6e6, 1e-14},
		{1, "kW/m2", "W/cm2", 0.1, 1e-14},
		{1, "m2/h", "m2/s", 1.0/3600, 1e-14},
		{1, "m3/h", "dm3/s", 1000.0/3600, 1e-14},
		{1, "1/h", "1/s", 1.0/3600, 1e-14},
		{1, "1/min", "1/h", 60, 1e-14},
		{1, "mol/L", "mol/m3", 1000, 1e-14},
		{1, "mmol/L", "mol/m3", 1, 0},
		{1, "W/m2h", "W/m2s", 1.0/3600, 1e-14},
		{1, "kg/m2h05", "kg/m2s05", 1.0/60, 1e-14},
		{1, "g/kg", "kg/kg", 1e-3, 1e-15},
		{1, "kg/m2sPa", "s/m", 1, 0},
		{1, "kJ/kgK", "J/gK", 1, 1e-14},
		{1, "mm/m", "m/m", 1e-3, 1e-15},
		{1, "g/mol", "kg/mol", 1e-3, 1e-15},
		{1, "meq/kg", "eq/kg", 1e-3, 1e-15}
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
		const double result = conv(c.v, c.from, c.to);
		// The allowed error scales with the expected value, so a relTol of 0 demands the exact
		// number. For 1 PSI the limit is 6894.757 * 1e-5, about 0.07 Pa.
		EXPECT_NEAR(result, c.expected, std::fabs(c.expected)*c.relTol);
	}
}


TEST(UnitList, EveryUnitRoundTripsThroughItsBaseUnit) {
	const UnitList & list = UnitList::instance();
	for (unsigned int id = 0; id < list.size(); ++id) {
		const UnitData * u = list.retrieve(id);
		SCOPED_TRACE(u->m_name);
		const UnitData * base = list.retrieve(u->m_baseUnit);
		// a value that is valid for every unit, the logarithmic ones included
		const double v = 1.2345;
		// The value goes to the base unit first and then back, so a logarithmic unit starts with a
		// power of ten and the logarithm on the way back always gets a positive number. For "C"
		// the path is 1.2345, 274.3845, 1.2345.
		double x = v;
		list.convert(u, base, x);
		list.convert(base, u, x);
		EXPECT_NEAR(x, v, 1e-12*v);
		// by id gives the same as by record
		double byId = v, byRecord = v;
		// The overloads taking ids and records must agree to the last bit, hence EXPECT_EQ instead
		// of a tolerance.
		list.convert(id, u->m_baseUnit, byId);
		list.convert(u, base, byRecord);
		EXPECT_EQ(byId, byRecord);
	}
}


// A relation tells how a value in the first unit becomes one in the second: multiply by f, add f,
// or take the special path. From "min" to "h" f is 60/3600, so 90 min give 1.5 h. Swapping the
// units inverts the factor or turns the sign of the offset, as "K" and "C" show.
TEST(UnitList, RelationsOfUnits) {
	double f = 0;
	unsigned int op = 99;
	// Equal units give multiplication by 1 here, so a caller can apply the result like any other
	// relation.
	Unit("m").relationTo(Unit("m"), f, op);
	EXPECT_EQ(f, 1.0);
	EXPECT_EQ(op, unsigned(Unit::OP_MULTIPLY));
	Unit("m").relationTo(Unit("mm"), f, op);
	EXPECT_EQ(f, 1000.0);
	EXPECT_EQ(op, unsigned(Unit::OP_MULTIPLY));
	Unit("min").relationTo(Unit("h"), f, op);
	EXPECT_DOUBLE_EQ(f, 60.0/3600.0);
	EXPECT_EQ(op, unsigned(Unit::OP_MULTIPLY));
	Unit("K").relationTo(Unit("C"), f, op);
	EXPECT_DOUBLE_EQ(f, -273.15);
	EXPECT_EQ(op, unsigned(Unit::OP_ADD));
	Unit("C").relationTo(Unit("K"), f, op);
	EXPECT_DOUBLE_EQ(f, 273.15);
	EXPECT_EQ(op, unsigned(Unit::OP_ADD));
	// No single factor or offset describes a square root, so only the operation is checked and f
	// is left out. This call also takes the target by id.
	Unit("s").relationTo(Unit("sqrt(h)").id(), f, op);
	EXPECT_EQ(op, unsigned(Unit::OP_SPECIAL));
	// the list itself gives "no operation" for equal records
	const UnitList & list = UnitList::instance();
	list.relate_units(list.find("C"), list.find("C"), f, op);
	EXPECT_EQ(f, 1.0);
	EXPECT_EQ(op, unsigned(Unit::OP_NONE));

	expectKORException([]{ conv(1, "m", "s"); }, "Can't relate unit [m] to [s]!", "[UnitList::relate_units]");
	// "---" and "-" are two separate base units, ids 184 and 247. Having no dimension in common
	// use does not make them convertible; only a shared base unit does.
	expectKORException([]{ conv(1, "---", "-"); }, "Can't relate unit [---] to [-]!", "[UnitList::relate_units]");
	expectKORException([&]{ Unit("m").relationTo(Unit("kg"), f, op); }, "Can't relate unit [m] to [kg]!", "[UnitList::relate_units]");
	// The index is turned into a Unit first, so the error names Unit's constructor and not the
	// relation.
	expectKORException([&]{ Unit("m").relationTo(281u, f, op); }, "Unit index 281 out of range 0..280.", "[Unit::Unit]");
}


// Special units pass through the base unit: 4 sqrt(h) are 16 h, which is 57600 s, and 2 log(g/m3)
// are 100 g/m3 or 1e8 in micrograms, whose logarithm is 8.
TEST(UnitList, SquareRootAndLogarithmicUnits) {
	const struct { double v; const char * from; const char * to; double expected; } cases[] = {
		{4, "sqrt(h)", "s", 57600},
		{3600, "s", "sqrt(h)", 1},
		{3, "sqrt(s)", "s", 9},
		{2, "sqrt(s)", "min", 4.0/60},
		{1, "h", "sqrt(s)", 60},
		{1, "sqrt(h)", "sqrt(s)", 60},
		{1, "kg/m3", "log(g/m3)", 3},
		{1, "g/m3", "log(" "\xC2\xB5" "g/m3)", 6},
		{2, "log(g/m3)", "log(" "\xC2\xB5" "g/m3)", 8},
		{3, "log(mg/m3)", "g/m3", 1},
		{-3, "log(kg/m3)", "g/m3", 1},
		{0, "log(kg/m3)", "kg/m3", 1}
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
		EXPECT_NEAR(conv(c.v, c.from, c.to), c.expected, 1e-12*std::fabs(c.expected));
	}

	const UnitList & list = UnitList::instance();
	double v = -1;
	expectKORException([&]{ list.convert(Unit("s"), Unit("sqrt(s)"), v); },
					   "Trying to take square root of negative number!", "[UnitList::convert_special]");
	// A refused conversion must not touch the caller's value, since it is converted in place.
	EXPECT_EQ(v, -1);
	v = -1;
	expectKORException([&]{ list.convert(Unit("min"), Unit("sqrt(h)"), v); },
					   "Trying to take square root of negative number!", "[UnitList::convert_special]");
	v = 0;
	expectKORException([&]{ list.convert(Unit("kg/m3"), Unit("log(kg/m3)"), v); },
					   "Trying to take logarithm of zero or negative number!", "[UnitList::convert_special]");
	EXPECT_EQ(v, 0);
	v = -5;
	expectKORException([&]{ list.convert(Unit("g/m3"), Unit("log(mg/m3)"), v); },
					   "Trying to take logarithm of zero or negative number!", "[UnitList::convert_special]");
	// 10^v goes through the checked power function
	v = 50.5;
	// Here the last entry of the message stack is inspected for its place: the failure starts in
	// f_pow10, which refuses the exponent 50.5.
	try {
		list.convert(Unit("log(kg/m3)"), Unit("kg/m3"), v);
		ADD_FAILURE() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messageStack().back().m_where, "[KOR::f_pow10]");
	}
	EXPECT_EQ(v, 50.5);
	// a unit-less conversion between two logarithmic units of other families still fails
	expectKORException([]{ conv(1, "log(kg/m3)", "s"); }, "Can't relate unit [log(kg/m3)] to [s]!", "[UnitList::relate_units]");
}


TEST(UnitList, RelationErrorsOfMixedOperations) {
	TestUnitList list;
	// Y and Z multiply, X and C add, W divides by zero, Q has an unknown operation character
	ASSERT_TRUE(list.readText("undefined\nK + 10 X - 273.15 C * 2 Y / 0 W * 4 Z x 5 Q\n"));
	// The eight are undefined, K, X, C, Y, W, Z and Q. "undefined" stands on a line of its own and
	// so is a separate base unit; the others share the base K.
	ASSERT_EQ(list.size(), 8u);
	double f;
	unsigned int op;
	// X is K + 10 and C is K - 273.15, so going from X to C adds -273.15 - 10 = -283.15. Between Y
	// and Z the factors divide instead: 4 / 2 = 2.
	list.relate_units(list.find("X"), list.find("C"), f, op);
	EXPECT_DOUBLE_EQ(f, -283.15);
	EXPECT_EQ(op, unsigned(Unit::OP_ADD));
	list.relate_units(list.find("C"), list.find("X"), f, op);
	EXPECT_DOUBLE_EQ(f, 283.15);
	list.relate_units(list.find("Y"), list.find("Z"), f, op);
	EXPECT_DOUBLE_EQ(f, 2.0);
	EXPECT_EQ(op, unsigned(Unit::OP_MULTIPLY));
	// the unknown operation character reads as "base": no change
	EXPECT_EQ(list.find("Q")->m_operation, 0u);
	list.relate_units(list.find("K"), list.find("Q"), f, op);
	EXPECT_EQ(op, unsigned(Unit::OP_NONE));

	const std::string ID = "[UnitList::relate_units]";
	// The first unit decides which group of operations is allowed, and the message complains about
	// the second one: from C, which adds, to Y, which multiplies, and then the reverse.
	expectKORException([&]{ list.relate_units(list.find("C"), list.find("Y"), f, op); },
					   "* and / operations not allowed when using + and - operations! (tried to convert [C] to [Y] )!", ID);
	expectKORException([&]{ list.relate_units(list.find("Y"), list.find("C"), f, op); },
					   "+ and - operations not allowed when using * and / operations! (tried to convert [Y] to [C] )!", ID);
	// A zero factor is accepted when the table is read and refused only when a relation needs it,
	// from the base unit as well as from a derived one.
	expectKORException([&]{ list.relate_units(list.find("K"), list.find("W"), f, op); },
					   "Div by zero! (tried to convert [K] to [W] )!", ID);
	expectKORException([&]{ list.relate_units(list.find("Y"), list.find("W"), f, op); },
					   "Div by zero! (tried to convert [Y] to [W] )!", ID);
	expectKORException([&]{ list.relate_units(list.find("undefined"), list.find("K"), f, op); },
					   "Can't relate unit [undefined] to [K]!", ID);
}


TEST(UnitList, ReadingUnitTables) {
	TestUnitList list;
	ASSERT_EQ(list.size(), DEFAULT_UNIT_COUNT);
	// without overwrite a filled list stays as it is
	EXPECT_TRUE(list.readText("a * 2 b\n", false));
	EXPECT_EQ(list.size(), DEFAULT_UNIT_COUNT);

	// empty lines take no id; a malformed triple ends its line; ids stay consecutive
	ASSERT_TRUE(list.readText("m * 1e+03 mm * abc cm * 10 dm\n\n   \ns / 60 min % 0 sqrt(s)\nkg"));
	// From the first line only m and mm survive: "abc" is no number, so cm is dropped and dm
	// behind it as well. The blank lines take no id, and the last line counts although it has no
	// line end.
	ASSERT_EQ(list.size(), 6u);
	const char * names[] = {"m", "mm", "s", "min", "sqrt(s)", "kg"};
	const unsigned int bases[] = {0, 0, 2, 2, 2, 5};
	for (unsigned int i = 0; i < 6; ++i) {
		SCOPED_TRACE(names[i]);
		EXPECT_EQ(list.retrieve(i)->m_name, names[i]);
		EXPECT_EQ(list.retrieve(i)->m_id, i);
		EXPECT_EQ(list.retrieve(i)->m_baseUnit, bases[i]);
	}
	EXPECT_EQ(list.find("cm"), nullptr);
	EXPECT_EQ(list.retrieve(4)->m_operation, 5u);
	EXPECT_EQ(list.retrieve(3)->m_factor, 60.0);
	// the special kind follows the name, so the private list converts like the default one
	double v = 3;
	list.convert(4u, 2u, v);
	EXPECT_DOUBLE_EQ(v, 9.0);
	expectKORException([&]{ list.retrieve(6); }, "[UnitList::retrieve]  Unit index 6 out of range 0..5!", "[UnitList::retrieve]");

	// duplicates fail, whether base or derived; the units before stay
	expectKORException([&]{ list.readText("a * 2 b\nc * 3 b\n"); }, "Duplicate unit 'b' defined.", "[UnitList::read]");
	// Reading stops at the second b, after a, b and c were stored. The six units of the previous
	// text are gone, so a failed read doesn't restore the former list.
	EXPECT_EQ(list.size(), 3u);
	expectKORException([&]{ list.readText("a * 2 b\na\n"); }, "Duplicate unit 'a' defined.", "[UnitList::read]");

	// an empty text empties the list; a failed stream reads nothing
	EXPECT_FALSE(list.readText(""));
	EXPECT_EQ(list.size(), 0u);
	std::istringstream failed("m");
	// A stream that has already failed is reported by the return value and not by an exception.
	failed.setstate(std::ios_base::failbit);
	EXPECT_FALSE(list.read(failed, true));

	// the default table reads back completely
	EXPECT_TRUE(list.readDefaultUnits());
	EXPECT_EQ(list.size(), DEFAULT_UNIT_COUNT);
	EXPECT_EQ(list.find("Pas")->m_id, 280u);
}


TEST(UnitList, PointerListRefusesDuplicates) {
	KOR::ptr_list<int> l;
	int * p = new int(5);
	l.add(p);
	l.add(nullptr);
	l.add(nullptr); // several null pointers are allowed
	// The refused pointer isn't stored, so the size stays at 3: p and the two null pointers.
	expectKORException([&]{ l.add(p); }, "Pointer already exists in the list.", "[ptr_list<T>::add]");
	EXPECT_EQ(l.size(), 3u);
	l.erase(l.begin(), l.begin() + 1);
	EXPECT_EQ(l.size(), 2u);
}


// Integration over space cancels the length, area or volume in the denominator, and integration
// over time cancels the second or multiplies by it. The rule works on the base unit, so "g/m2h"
// becomes "kg/m2s" and then "kg", and "%" over time becomes "s".
TEST(UnitList, IntegralUnits) {
	const struct { const char * unit; bool space; bool time; const char * expected; } cases[] = {
		{"kg/m3s", true, false, "kg/s"},
		{"kg/m3s", true, true, "kg"},
		{"kg/m3s", false, true, "kg/m3"},
		{"J/m2s", true, false, "J/s"},
		{"J/m2s", true, true, "J"},
		{"J/m2s", false, true, "J/m2"},
		{"W/m2", true, false, "J/s"},			// works on the base unit "J/m2s"
		{"g/m2h", true, true, "kg"},
		{"J/s", false, true, "J"},
		{"kg/ms", true, false, "kg/s"},
		{"kg/ms", true, true, "kg"},
		{"kg/ms", false, true, "kg/m"},
		{"kg/m2", true, false, "kg"},
		{"J/m3", true, false, "J"},
		{"mm", true, false, "m"},
		{"---", false, true, "s"},
		{"-", false, true, "s"},				// e.g. the hours an ice criterion held
		{"%", false, true, "s"},
		{"s/s", false, true, "s"},
		{"mol/m3s", true, true, "mol"},
		{"mm", false, false, "mm"},				// neither flag: the unit itself
		{"C", false, false, "C"}
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(std::string(c.unit) + (c.space ? " space" : "") + (c.time ? " time" : ""));
		EXPECT_EQ(UnitList::integralQuantity(Unit(c.unit), c.space, c.time).name(), c.expected);
	}
	const std::string ID = "[UnitList::integralQuantity]";
	expectKORException([]{ UnitList::integralQuantity(Unit("K"), false, true); }, "Cannot obtain integral unit for base unit K.", ID);
	// The error names the base unit, so a request for "C" reports K. With neither flag set "C"
	// passes unchanged, as the table above shows.
	expectKORException([]{ UnitList::integralQuantity(Unit("C"), true, false); }, "Cannot obtain integral unit for base unit K.", ID);
	expectKORException([]{ UnitList::integralQuantity(Unit("W/m2K"), true, true); }, "Cannot obtain integral unit for base unit W/m2K.", ID);
	expectKORException([]{ UnitList::integralQuantity(Unit("m2"), true, false); }, "Cannot obtain integral unit for base unit m2.", ID);
	// a rule that leads to a name outside the list fails as the name lookup does
	expectKORException([]{ UnitList::integralQuantity(Unit("L/m2s"), true, false); }, "Unit 'L/s' not found.", "[Unit::Unit]");
}


TEST(UnitList, ConvertibleUnits) {
	// The three "K" entries are leftovers on purpose: if the function appended to the vector
	// instead of clearing it, the comparison of names would fail.
	std::vector<Unit> units(3, Unit("K")); // cleared first
	EXPECT_TRUE(UnitList::convertibleUnits(units, Unit("cm"), false));
	std::vector<std::string> names;
	for (const Unit & u : units)
		names.push_back(u.name());
	// The family comes in table order, base unit first, whichever member was asked for.
	EXPECT_EQ(names, (std::vector<std::string>{"m", "mm", "cm", "dm"}));
	EXPECT_TRUE(UnitList::convertibleUnits(Unit("m"), units, true));
	EXPECT_EQ(units.size(), 3u);
	EXPECT_EQ(units.front().name(), "mm");
	// The return value tells whether the result holds a unit. "Pas" is alone in its family, so
	// leaving it out gives an empty vector and false, while keeping it gives one unit and true.
	EXPECT_FALSE(UnitList::convertibleUnits(units, Unit("Pas"), true));
	EXPECT_TRUE(units.empty());
	EXPECT_TRUE(UnitList::convertibleUnits(units, Unit("Pas"), false));
	EXPECT_EQ(units.size(), 1u);
}


TEST(UnitListDeathTest, ConcurrentFirstUseBuildsOneList) {
	// runs in a fresh process, so the threads below are the first users of the list
	testing::FLAGS_gtest_death_test_style = "threadsafe";
	// The child process can report only through its exit code, so the block collects all checks in
	// ok and ends with exit code 0 or 1. Each thread writes just its own slot of seen and values,
	// and these are read after join(), so they need no lock.
	EXPECT_EXIT({
		const int N = 8;
		std::atomic<bool> go(false);
		std::vector<const UnitList *> seen(N, nullptr);
		std::vector<double> values(N, 0);
		std::vector<std::thread> threads;
		for (int i = 0; i < N; ++i)
			threads.emplace_back([&, i]{
				// The threads spin until all of them are started, so that their first calls of
				// instance() overlap. Without the wait an early thread could finish the list
				// before the others begin.
				while (!go.load()) {}
				// The address is kept to show afterwards that every thread got the same list, and
				// the conversion that follows shows that the list was completely filled when the
				// thread received it.
				seen[i] = &UnitList::instance();
				double v = 20;
				seen[i]->convert(Unit("C"), Unit("K"), v);
				values[i] = v;
			});
		go = true;
		for (std::thread & t : threads)
			t.join();
		bool ok = UnitList::instance().size() == DEFAULT_UNIT_COUNT;
		for (int i = 0; i < N; ++i)
			ok = ok && seen[i] == &UnitList::instance() && values[i] == 20 + 273.15;
		std::exit(ok ? 0 : 1);
	}, testing::ExitedWithCode(0), "");
}
