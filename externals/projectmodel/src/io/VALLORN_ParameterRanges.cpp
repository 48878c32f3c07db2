/*	Checks of parameter arrays against range tables. */
#include "VALLORN_ParameterRanges.h"

#include <cmath>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Parameter.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>

namespace VALLORN {

namespace {

// The arguments are filled in by position, so the chained arg() calls in checkParameterRanges()
// must keep this order: name, object kind, object name, value, unit, rule.
const char * const MSG_OUT_OF_RANGE		= "Parameter '%1' of %2 '%3' is %4 %5: it must be %6.";
const char * const MSG_NOT_FINITE		= "Parameter '%1' of %2 '%3' is not a finite number.";
const char * const MSG_WRONG_UNIT		= "Parameter '%1' of %2 '%3' has the unit '%4', which cannot be converted into '%5'.";
const char * const RULE_AND				= " and ";
const char * const RULE_ANY				= "a finite number";

/*! One side of a rule: "> 0 W/m2K". */
std::string ruleSide(const char * op, double limit, const char * unit) {
	std::string s = std::string(op) + " " + KOR::val2string(limit);
	// A dimensionless unit, given as "---" or "-", is left out like a missing one, so the rule
	// reads "> 0" and not "> 0 ---".
	if (unit != nullptr && *unit != '\0' && std::string(unit) != "---" && std::string(unit) != "-")
		s += std::string(" ") + unit;
	return s;
}

} // namespace


std::string rangeRuleText(const ParameterRange & r) {
	std::string rule;
	if (r.lowKind != RL_None)
		rule = ruleSide(r.lowKind == RL_Included ? ">=" : ">", r.low, r.unit);
	if (r.highKind != RL_None) {
		if (!rule.empty())
			rule += RULE_AND;
		rule += ruleSide(r.highKind == RL_Included ? "<=" : "<", r.high, r.unit);
	}
	// Without limits on both sides the text still completes the sentence "it must be ...".
	return rule.empty() ? std::string(RULE_ANY) : rule;
}


void checkParameterRanges(const KOR::Parameter * paras, const ParameterRange * first, const ParameterRange * last,
						  const char * objectKind, const std::string & objectName, const char * funcId)
{
	for (const ParameterRange * r = first; r != last; ++r) {
		const KOR::Parameter & p = paras[r->para];
		if (p.m_name.empty())
			continue;
		// This has to come before the limit tests: an infinite value would pass a side with
		// RL_None, and a NaN, for which every comparison is false, would be reported as out of
		// range.
		if (!std::isfinite(p.m_value))
			throw KOR::Exception(KOR::FormatText(MSG_NOT_FINITE).arg(p.m_name).arg(objectKind).arg(objectName), funcId);
		double v = p.m_value;
		try {
			// Without a range unit, v stays m_value, the value in the base unit.
			if (r->unit != nullptr)
				v = p.get_value(KOR::Unit(r->unit));
		}
		catch (KOR::Exception &) {
			throw KOR::Exception(KOR::FormatText(MSG_WRONG_UNIT).arg(p.m_name).arg(objectKind).arg(objectName)
								 .arg(p.m_ioUnit.name()).arg(r->unit), funcId);
		}
		// With low = 0, a value of 0 passes RL_Included (0 >= 0) but fails RL_Excluded (0 > 0).
		const bool lowOk = r->lowKind == RL_None || (r->lowKind == RL_Included ? v >= r->low : v > r->low);
		const bool highOk = r->highKind == RL_None || (r->highKind == RL_Included ? v <= r->high : v < r->high);
		if (!lowOk || !highOk) {
			// the value as the file gave it; the unit of the range when the file's cannot show it
			double shown = v;
			std::string unit = r->unit == nullptr ? "" : r->unit;
			// If valueInIOUnit() throws, neither variable has been changed yet, so the message
			// pairs the converted value with the range's unit.
			try {
				shown = p.valueInIOUnit();
				unit = p.m_ioUnit.name();
			}
			catch (KOR::Exception &) {
			}
			throw KOR::Exception(KOR::FormatText(MSG_OUT_OF_RANGE).arg(p.m_name).arg(objectKind).arg(objectName)
								 .arg(shown).arg(unit).arg(rangeRuleText(*r)), funcId);
		}
	}
}

} // namespace VALLORN
