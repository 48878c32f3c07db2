/*	Named physical value.

	A Parameter holds a value in the base unit of its input/output unit, together
	with that unit, in which the value was given and is shown ("20 C" is held as
	293.15 with the unit "C"). Project and material definitions keep their values
	in fixed arrays of parameters; a parameter counts as given when its name is not
	empty. The range checks produce the messages the project checks show.
*/
#ifndef KOR_ParameterH
#define KOR_ParameterH

#include <iosfwd>
#include <string>

#include "KOR_Unit.h"

namespace KOR {

/*! A named value held in its base unit, with its input/output unit. Plain value type. */
class Parameter {
public:
	/*! Test kinds of test(): value < bound, <=, >=, >. */
	enum test_t {
		TEST_LESS			= 0,
		TEST_LESS_EQUAL		= 1,
		TEST_GREATER_EQUAL	= 2,
		TEST_GREATER		= 3
	};

	/*! Empty name, value 0, unit "undefined". */
	Parameter() = default;
	/*! Name, value given in the named unit (converted into its base unit when the unit is not
		"undefined"). Throws "Unit '%1' not found." ("[Unit::Unit]") and conversion errors.
	*/
	Parameter(const std::string & name, double value, const std::string & unitName);
	/*! Name, value given in the unit (converted into its base unit when the unit id is not 0). */
	Parameter(const std::string & name, double value, const Unit & unit);

	/*! Empty name, value 0, unit id 0. */
	void clear();

	/*! Name and value as given (no conversion); the unit becomes "undefined". */
	void set(const std::string & name, double value);
	/*! Assigns the name, then sets the value as given in the unit (see set(double, Unit, ...)). */
	bool set(const std::string & name, double value, const Unit & unit, std::string * errmsg = nullptr);
	/*! As above with the unit given by name; throws "Unit '%1' not found." ("[Unit::Unit]")
		before anything is changed.
	*/
	bool set(const std::string & name, double value, const std::string & unitName, std::string * errmsg = nullptr);
	/*! Stores value and unit, then converts the value from the unit into its base unit.
		\return true on success; on a failed conversion false, the value stays as given and
			errmsg (when given) receives the failure's message.
	*/
	bool set(double value, const Unit & unit, std::string * errmsg = nullptr);
	/*! Reads a number and a unit name from text ("5 cm", anything after the unit is ignored),
		then assigns the name and sets the value as given in that unit.
		\return false, with "Error reading parameter from string '%1'." in errmsg (when given),
			when no number or no unit name can be read; the parameter then stays unchanged.
		Throws "Unit '%1' not found." ("[Unit::Unit]") for an unknown unit name (parameter unchanged).
	*/
	bool set(const std::string & name, const std::string & valueAndUnit, std::string * errmsg = nullptr);

	/*! The value converted from the base unit into unit u.
		Throws "Error converting unit in parameter '%1'." ("[Parameter::get_value]") on top of the
		unit list's error when u does not convert. Allocates nothing on success.
	*/
	double get_value(const Unit & u) const;
	/*! As above with the unit given by name (throws "Unit '%1' not found." for unknown names). */
	double get_value(const std::string & unitName) const;
	/*! Same as value_or_default(): the default when the name is empty, else get_value(u). */
	double get_value(const Unit & u, double defaultValue) const { return value_or_default(u, defaultValue); }

	/*! The value in the parameter's own input/output unit. */
	double valueInIOUnit() const { return get_value(m_ioUnit); }

	/*! The default (unconverted) when the name is empty, otherwise get_value(u). */
	double value_or_default(const Unit & u, double defaultValue) const;

	/*! The unit in which the value is held: the base unit of the input/output unit. */
	Unit unit() const;

	/*! "name = value unit", the value in the input/output unit with 6 significant digits
		(general notation). With withoutName set only "value unit".
	*/
	std::string toString(bool withoutName = false) const;

	/*! Writes one line: indent blanks; with writeName and a non-empty name the name left-aligned
		in nameWidth columns and " = "; the value in the input/output unit in the stream's current
		number format; a blank, the unit name and a line feed.
	*/
	void write(std::ostream & out, unsigned int indent, unsigned int nameWidth, bool writeName) const;

	/*! Checks that the value lies at (inclusive) or below the bound's value.
		Throws ("[Parameter::checkIfValueIsLowerBound]") "<bound name> is required" when the names
		differ or this name is empty, and "Invalid or unrecognized unit in parameter '...' (must be
		convertible into ...)" when the base units differ; then test() with TEST_LESS_EQUAL
		(inclusive) or TEST_LESS.
	*/
	void checkIfValueIsLowerBound(const Parameter & bound, bool inclusive) const;
	/*! Checks that the value lies at (inclusive) or above the bound's value; as
		checkIfValueIsLowerBound() with "[Parameter::checkIfValueIsUpperBound]" and
		TEST_GREATER_EQUAL (inclusive) or TEST_GREATER.
	*/
	void checkIfValueIsUpperBound(const Parameter & bound, bool inclusive) const;

	/*! Compares the base-unit values (test_t); a NaN fails every test; other kinds pass.
		Throws "Parameter '%1' out of range (must be < %2 %3)." (or <=, >=, >) ("[Parameter::test]"),
		%2 the bound's value in its input/output unit, %3 that unit's name.
	*/
	void test(const Parameter & bound, int kind) const;

	/*! True when the units differ, the values differ by more than a relative 1e-8
		(t = max(|a|, |b|) * 1e-8; a NaN differs from everything) or the names differ.
	*/
	bool operator!=(const Parameter & other) const;
	/*! Negation of operator!=. */
	bool operator==(const Parameter & other) const { return !operator!=(other); }

	/*! Keyword name; empty means the parameter is not set. */
	std::string		m_name;
	/*! The value in the base unit of m_ioUnit. */
	double			m_value = 0;
	/*! The unit in which the value was given and is shown; id 0 for unit-less use. */
	Unit			m_ioUnit;
};

} // namespace KOR

#endif // KOR_ParameterH
