/*	Named physical value: setting, unit conversion, text forms and range checks. */
#include "KOR_Parameter.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <ostream>
#include <sstream>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_UnitList.h"

namespace KOR {

// Holds a physical value in the base unit of its input/output unit, so calculations and
// comparisons read m_value directly. Constructors and setters convert into the base unit on the
// way in; get_value() converts out again, and the text forms and range messages go through it to
// show the input/output unit. An empty name marks a parameter as not given, which
// value_or_default() and the bound checks rely on. Setters with a unit report a failed conversion
// by their return value, whereas constructors and getters let exceptions through.
static const char * const MSG_READ_ERROR		= "Error reading parameter from string '%1'.";
static const char * const MSG_CONVERSION_ERROR	= "Error converting unit in parameter '%1'.";
static const char * const MSG_IS_REQUIRED		= " is required";
static const char * const MSG_INVALID_UNIT		= "Invalid or unrecognized unit in parameter '%1' (must be convertible into %2)";
/*! Range messages of test(), indexed by the test kind. */
static const char * const MSG_OUT_OF_RANGE[] = {
	"Parameter '%1' out of range (must be < %2 %3).",
	"Parameter '%1' out of range (must be <= %2 %3).",
	"Parameter '%1' out of range (must be >= %2 %3).",
	"Parameter '%1' out of range (must be > %2 %3)."
};

/*! Relative tolerance of the parameter comparison. */
static const double RELATIVE_TOLERANCE = 1e-8;


Parameter::Parameter(const std::string & name, double value, const std::string & unitName) :
	Parameter(name, value, Unit(unitName))
{
}


Parameter::Parameter(const std::string & name, double value, const Unit & unit) :
	m_name(name),
	m_value(value),
	m_ioUnit(unit)
{
	// With unit id 0 the number is stored as given. Otherwise m_value is converted in place, so 20
	// with unit "C" ends up as 293.15, and a failing conversion leaves the constructor as an
	// exception.
	if (unit.id() != 0)
		UnitList::instance().convert(unit.id(), unit.baseUnitIndex(), m_value);
}


void Parameter::clear() {
	m_name.clear();
	m_value = 0;
	m_ioUnit = Unit();
}


void Parameter::set(const std::string & name, double value) {
	m_name = name;
	m_value = value;
	m_ioUnit = Unit();
}


bool Parameter::set(const std::string & name, double value, const Unit & unit, std::string * errmsg) {
	m_name = name;
	// The name is already assigned here, so a false result leaves the new name together with the
	// new unit and the unconverted value.
	return set(value, unit, errmsg);
}


bool Parameter::set(const std::string & name, double value, const std::string & unitName, std::string * errmsg) {
	Unit u(unitName); // may throw, nothing is changed then
	return set(name, value, u, errmsg);
}


bool Parameter::set(double value, const Unit & unit, std::string * errmsg) {
	m_value = value;
	m_ioUnit = unit;
	// The conversion works on a copy; m_value takes the result only after convert() has returned
	// without throwing.
	double converted = value;
	try {
		UnitList::instance().convert(unit.id(), unit.baseUnitIndex(), converted);
	}
	catch (Exception & ex) {
		if (errmsg != nullptr)
			*errmsg = ex.what();
		return false;
	}
	m_value = converted;
	return true;
}


bool Parameter::set(const std::string & name, const std::string & valueAndUnit, std::string * errmsg) {
	std::istringstream strm(valueAndUnit);
	// The classic locale fixes the decimal point, so "2.5 cm" reads the same under every global
	// locale.
	strm.imbue(std::locale::classic());
	double value = 0;
	std::string unitName;
	strm >> value >> unitName;
	// Text such as "5" fails here too, because the unit name is part of the required input.
	if (strm.fail() || unitName.empty()) {
		if (errmsg != nullptr)
			*errmsg = FormatText(MSG_READ_ERROR).arg(valueAndUnit).str();
		return false;
	}
	Unit u(unitName); // may throw, nothing is changed then
	m_name = name;
	return set(value, u, errmsg);
}


double Parameter::get_value(const Unit & u) const {
	double v = m_value;
	try {
		UnitList::instance().convert(m_ioUnit.baseUnitIndex(), u.id(), v);
	}
	catch (Exception & ex) {
		// The new entry goes on top of the caught stack: what() then names the parameter, while
		// the unit list's reason stays below it.
		throw Exception(ex, FormatText(MSG_CONVERSION_ERROR).arg(m_name), "[Parameter::get_value]");
	}
	return v;
}


double Parameter::get_value(const std::string & unitName) const {
	return get_value(Unit(unitName));
}


double Parameter::value_or_default(const Unit & u, double defaultValue) const {
	// Only the name decides: a named parameter with value 0 returns 0 and not the default.
	if (m_name.empty())
		return defaultValue;
	return get_value(u);
}


Unit Parameter::unit() const {
	return Unit(m_ioUnit.baseUnitIndex());
}


std::string Parameter::toString(bool withoutName) const {
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	if (!withoutName)
		strm << m_name << " = ";
	strm << valueInIOUnit() << ' ' << m_ioUnit.name();
	return strm.str();
}


void Parameter::write(std::ostream & out, unsigned int indent, unsigned int nameWidth, bool writeName) const {
	// Converted before anything is written, so that a failing conversion leaves no partial line in
	// the stream.
	const double v = valueInIOUnit();
	out << std::string(indent, ' ');
	if (writeName && !m_name.empty()) {
		out << m_name;
		// The check keeps the unsigned subtraction from wrapping. A name of 4 characters in width
		// 10 gets 6 blanks; a longer name is written whole and shifts the " = ".
		if (m_name.size() < nameWidth)
			out << std::string(nameWidth - m_name.size(), ' ');
		out << " = ";
	}
	out << v << ' ' << m_ioUnit.name() << '\n';
}


/*! Shared checks of the lower and upper bound tests: name and base unit. */
static void checkNameAndUnit(const Parameter & p, const Parameter & bound, const char * funcId) {
	// The empty test comes first because two unnamed parameters would otherwise count as matching.
	if (p.m_name.empty() || p.m_name != bound.m_name)
		throw Exception(bound.m_name + MSG_IS_REQUIRED, funcId);
	// Input/output units may differ as long as they share a base unit; this is what lets test()
	// compare the stored numbers without conversion.
	if (p.m_ioUnit.baseUnitIndex() != bound.m_ioUnit.baseUnitIndex())
		throw Exception(FormatText(MSG_INVALID_UNIT).arg(bound.m_name).arg(bound.unit()), funcId);
}


void Parameter::checkIfValueIsLowerBound(const Parameter & bound, bool inclusive) const {
	checkNameAndUnit(*this, bound, "[Parameter::checkIfValueIsLowerBound]");
	// The parameter itself is the lower side: with a bound of 5, a value of 3 passes, and 5 passes
	// only when inclusive.
	test(bound, inclusive ? TEST_LESS_EQUAL : TEST_LESS);
}


void Parameter::checkIfValueIsUpperBound(const Parameter & bound, bool inclusive) const {
	checkNameAndUnit(*this, bound, "[Parameter::checkIfValueIsUpperBound]");
	test(bound, inclusive ? TEST_GREATER_EQUAL : TEST_GREATER);
}


void Parameter::test(const Parameter & bound, int kind) const {
	bool ok;
	// written as positive conditions so that a NaN on either side fails
	switch (kind) {
		case TEST_LESS :			ok = m_value < bound.m_value; break;
		case TEST_LESS_EQUAL :		ok = m_value <= bound.m_value; break;
		case TEST_GREATER_EQUAL :	ok = m_value >= bound.m_value; break;
		case TEST_GREATER :			ok = m_value > bound.m_value; break;
		// Leaving here also keeps an unknown kind from being used as an index into
		// MSG_OUT_OF_RANGE, whose order must follow test_t.
		default :					return;
	}
	if (!ok)
		throw Exception(FormatText(MSG_OUT_OF_RANGE[kind]).arg(m_name)
						.arg(bound.valueInIOUnit()).arg(bound.m_ioUnit), "[Parameter::test]");
}


bool Parameter::operator!=(const Parameter & other) const {
	// The input/output units are compared, not the base units, so equal stored values given in
	// different units still count as different.
	if (m_ioUnit != other.m_ioUnit)
		return true;
	const double a = m_value;
	const double b = other.m_value;
	// The tolerance scales with the larger magnitude: around 1000 it is about 1e-5, while 0 and
	// 1e-12 differ because t is only 1e-20.
	const double t = std::max(std::fabs(a*RELATIVE_TOLERANCE), std::fabs(b*RELATIVE_TOLERANCE));
	if (!(a <= b + t && b <= a + t))
		return true;
	return m_name != other.m_name;
}

} // namespace KOR
