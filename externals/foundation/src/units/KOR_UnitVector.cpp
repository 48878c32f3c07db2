/*	Values with one unit: conversion, reading and text forms. */
#include "KOR_UnitVector.h"

#include <cmath>
#include <cstring>
#include <locale>
#include <ostream>
#include <sstream>

#include <fast_float/fast_float.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"
#include "KOR_UnitList.h"

namespace KOR {

static const char * const MSG_SQRT_NEGATIVE	= "Conversion error (square-root of negative number)!";
static const char * const MSG_NO_VALUES		= "Error reading vector data. String was empty or did not contain any values (started with string or similar)!";
static const char * const MSG_INVALID_UNIT	= "Invalid vector unit '%1'!";
static const char * const MSG_WRITE_ERROR	= "Error writing unit vector!";

/*! Smallest concentration of the logarithmic units; its logarithm is LOG_MINIMUM. */
static const double LOG_BASE_MINIMUM = 1e-50;
/*! Logarithm of LOG_BASE_MINIMUM; log values at or below map to LOG_BASE_MINIMUM. */
static const double LOG_MINIMUM = -50;
/*! Seconds per hour, the scale of "sqrt(h)". */
static const double SECONDS_PER_HOUR = 3600;

/*! Scale from the base unit "kg/m3" into the unit under the logarithm, or 0 when the
	unit is not logarithmic.
*/
static double logScale(UnitData::special_t s) {
	switch (s) {
		case UnitData::SPECIAL_LOG_KG_M3 : return 1;
		case UnitData::SPECIAL_LOG_G_M3 : return 1e3;
		case UnitData::SPECIAL_LOG_MG_M3 : return 1e6;
		case UnitData::SPECIAL_LOG_UG_M3 : return 1e9;
		default : return 0;
	}
}


void UnitVector::convert(const Unit & target) {
	if (target == m_unit)
		return;
	double fact;
	unsigned int op;
	m_unit.relationTo(target, fact, op);
	switch (op) {
		case Unit::OP_ADD :
			for (double & v : m_values)
				v += fact;
			break;
		case Unit::OP_MULTIPLY :
			for (double & v : m_values)
				v *= fact;
			break;
		case Unit::OP_SPECIAL : {
			// may fail on any element: convert a copy so that a failure changes nothing
			std::vector<double> converted(m_values);
			for (double & v : converted)
				convert_special(target, v);
			m_values.swap(converted);
		} break;
		default : ;
	}
	m_unit = target;
}


void UnitVector::convert_special(const Unit & target, double & value) const {
	const UnitList & list = UnitList::instance();
	const UnitData * from = list.retrieve(m_unit.id());
	const UnitData * to = list.retrieve(target.id());
	const UnitData * base = list.retrieve(from->m_baseUnit);

	// into the base unit of the current unit
	double a = value;
	const double fromScale = logScale(from->m_special);
	if (fromScale != 0)
		a = (value <= LOG_MINIMUM) ? LOG_BASE_MINIMUM : std::pow(10.0, value)/fromScale;
	else if (from->m_special == UnitData::SPECIAL_SQRT_S)
		a = value*value;
	else if (from->m_special == UnitData::SPECIAL_SQRT_H)
		a = value*value*SECONDS_PER_HOUR;
	else
		list.convert(from, base, a);

	// from the base unit into the target
	const double toScale = logScale(to->m_special);
	if (toScale != 0)
		a = (a > LOG_BASE_MINIMUM) ? std::log10(a*toScale) : LOG_MINIMUM;
	else if (to->m_special == UnitData::SPECIAL_SQRT_S || to->m_special == UnitData::SPECIAL_SQRT_H) {
		if (a < 0)
			throw Exception(MSG_SQRT_NEGATIVE, "[UnitVector::convert_special]");
		a = (to->m_special == UnitData::SPECIAL_SQRT_S) ? std::sqrt(a) : std::sqrt(a/SECONDS_PER_HOUR);
	}
	else
		list.convert(base, to, a);
	value = a;
}


/*! Reads a whole word as a number (locale independent, '.' as decimal point, an optional
	leading '+', "1.#QNAN" as NaN). False when the word is not entirely a number.
*/
static bool wordToNumber(const std::string & word, double & value) {
	if (word == NAN_STRING) {
		value = std::nan("");
		return true;
	}
	const char * first = word.data();
	const char * last = first + word.size();
	if (first != last && *first == '+')
		++first;
	if (first == last)
		return false;
	fast_float::from_chars_result res = fast_float::from_chars(first, last, value);
	return res.ec == std::errc() && res.ptr == last;
}


void UnitVector::read(const std::string & text, bool takeUnit) {
	const char * const FUNC_ID = "[UnitVector::read]";
	m_values.clear();
	// Words are taken whole: a unit name such as "---", "-" or "1/K" must not be
	// partly consumed as a number.
	std::istringstream strm(text);
	std::string word;
	std::string unitName;
	double value;
	while (strm >> word) {
		if (!wordToNumber(word, value)) {
			unitName = word;
			break;
		}
		m_values.push_back(value);
	}
	if (m_values.empty())
		throw Exception(MSG_NO_VALUES, FUNC_ID);
	if (unitName.empty())
		return;
	if (!takeUnit) {
		m_unit = Unit();
		return;
	}
	const UnitData * u = UnitList::instance().find(unitName);
	if (u == nullptr)
		throw Exception(FormatText(MSG_INVALID_UNIT).arg(unitName), FUNC_ID);
	m_unit = Unit(u->m_id);
	convert(Unit(m_unit.baseUnitIndex()));
}


void UnitVector::clear() {
	m_values.clear();
	m_unit = Unit();
}


void UnitVector::resize(unsigned int count, double value, const std::string & unitName) {
	Unit u;
	u.set(unitName); // may throw, nothing is changed then
	m_values.assign(count, value);
	m_unit = u;
}


void UnitVector::write(std::ostream & out, unsigned int indent, bool writeUnit) const {
	try {
		out << std::string(indent, ' ');
		for (double v : m_values)
			out << v << ' ';
		if (writeUnit)
			out << m_unit.name();
	}
	catch (std::exception & ex) {
		message(ex.what(), MSG_ERROR, "[UnitVector::write]", 1);
		throw Exception(MSG_WRITE_ERROR, "[UnitVector::write]");
	}
}


std::string UnitVector::toString(bool writeUnit) const {
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	write(strm, 0, writeUnit);
	return strm.str();
}


bool UnitVector::operator!=(const UnitVector & other) const {
	if (m_unit != other.m_unit || m_values.size() != other.m_values.size())
		return true;
	for (std::size_t i = 0; i < m_values.size(); ++i)
		if (!(m_values[i] == other.m_values[i]))
			return true;
	return false;
}

} // namespace KOR
