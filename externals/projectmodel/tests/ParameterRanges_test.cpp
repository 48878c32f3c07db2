/*	Tests of the range tables of input values: limit kinds, units, values that are not
	numbers, and the wording of the refusal.
*/
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>

#include "VALLORN_ParameterRanges.h"

#include "VallornTestSupport.h"

using VALLORN::ParameterRange;
using VALLORN::RL_Excluded;
using VALLORN::RL_Included;
using VALLORN::RL_None;
using VallornTest::catchKORException;

namespace {

// Passed into the check and expected back as the origin of the exception, which shows that the
// caller's identification is used.
const char * const FUNC_ID = "[ParameterRangesTest]";

// One value tested against one range. The label only names the case in the test output; the
// expected error is the complete message text.
struct RangeCase {
	const char *	label;
	ParameterRange	range;
	KOR::Parameter	value;
	std::string		error;	///< empty: accepted
};

} // namespace


TEST(ParameterRanges, ValuesWithinAndBeyondTheLimits) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double inf = std::numeric_limits<double>::infinity();
	// The fields are the parameter's index, then kind and value of the lower limit, kind and value
	// of the upper limit, and the unit of both. With RL_None the limit's number has no effect, so
	// the 0 given as upper value here doesn't restrict anything.
	const ParameterRange nonNegative = { 0, RL_Included, 0, RL_None, 0, "W/m2K" };
	const ParameterRange positive = { 0, RL_Excluded, 0, RL_None, 0, "s" };
	const ParameterRange fraction = { 0, RL_Included, 0, RL_Included, 1, "---" };
	const ParameterRange belowOne = { 0, RL_Excluded, 0, RL_Excluded, 1, "---" };
	// Having no limits doesn't mean that anything passes: NaN and infinite values are still
	// refused. Without a unit, limits are taken in the base unit of the value.
	const ParameterRange anyNumber = { 0, RL_None, 0, RL_None, 0, nullptr };
	const ParameterRange baseUnit = { 0, RL_Included, 0, RL_None, 0, nullptr };
	const std::string prefix = "Parameter 'P' of boundary condition 'Wall' ";
	// A value is compared after conversion but reported as given: 120 % exceeds the limit 1, which
	// is 100 %, and the message says "120 %". The unit "---" is printed after the value but left
	// out after a limit. A unit that can't be converted is refused even though 5 would meet the
	// lower limit. A default-made parameter counts as not given and is skipped.
	const RangeCase cases[] = {
		{ "zero allowed", nonNegative, KOR::Parameter("P", 0, "W/m2K"), "" },
		{ "negative", nonNegative, KOR::Parameter("P", -25, "W/m2K"), prefix + "is -25 W/m2K: it must be >= 0 W/m2K." },
		{ "zero refused", positive, KOR::Parameter("P", 0, "h"), prefix + "is 0 h: it must be > 0 s." },
		// limits convert into the unit of the file's value, which the message shows
		{ "minutes are seconds", positive, KOR::Parameter("P", 0.5, "min"), "" },
		{ "fraction 1 allowed", fraction, KOR::Parameter("P", 1, "---"), "" },
		{ "fraction above 1", fraction, KOR::Parameter("P", 1.5, "---"), prefix + "is 1.5 ---: it must be >= 0 and <= 1." },
		{ "percent within", fraction, KOR::Parameter("P", 80, "%"), "" },
		{ "percent above", fraction, KOR::Parameter("P", 120, "%"), prefix + "is 120 %: it must be >= 0 and <= 1." },
		{ "1 excluded", belowOne, KOR::Parameter("P", 1, "---"), prefix + "is 1 ---: it must be > 0 and < 1." },
		{ "NaN", anyNumber, KOR::Parameter("P", nan, "---"), prefix + "is not a finite number." },
		{ "infinite", nonNegative, KOR::Parameter("P", inf, "W/m2K"), prefix + "is not a finite number." },
		{ "minus infinite", anyNumber, KOR::Parameter("P", -inf, "---"), prefix + "is not a finite number." },
		{ "any finite number", anyNumber, KOR::Parameter("P", -1e300, "---"), "" },
		{ "base unit of the type", baseUnit, KOR::Parameter("P", -1, "s/m"), prefix + "is -1 s/m: it must be >= 0." },
		{ "unit of another quantity", nonNegative, KOR::Parameter("P", 5, "m"),
		  prefix + "has the unit 'm', which cannot be converted into 'W/m2K'." },
		{ "not given", nonNegative, KOR::Parameter(), "" },
	};
	for (const RangeCase & c : cases) {
		SCOPED_TRACE(c.label);
		// Both arrays have one element, so the index 0 in each range refers to the value of this
		// case.
		const KOR::Parameter paras[1] = { c.value };
		const ParameterRange table[1] = { c.range };
		if (c.error.empty()) {
			EXPECT_NO_THROW(VALLORN::checkParameterRanges(paras, table, "boundary condition", "Wall", FUNC_ID));
			continue;
		}
		KOR::Exception ex = catchKORException([&] {
			VALLORN::checkParameterRanges(paras, table, "boundary condition", "Wall", FUNC_ID);
		});
		// Exactly one entry is expected: the check throws its message directly, without wrapping
		// it in further context.
		ASSERT_EQ(ex.messageStack().size(), 1u);
		EXPECT_EQ(ex.messageStack()[0].m_what, c.error);
		EXPECT_EQ(ex.messageStack()[0].m_where, FUNC_ID);
	}
}

TEST(ParameterRanges, FirstRefusedParameterOfTheTableIsNamed) {
	const KOR::Parameter paras[3] = { KOR::Parameter("A", 1, "---"), KOR::Parameter("B", -1, "---"),
									  KOR::Parameter("C", -2, "---") };
	// The table's order decides, not the order of the parameters. B and C are both negative, but
	// the entry with index 2 comes first, so C is the one named. A meets its limit.
	const ParameterRange table[] = {
		{ 2, RL_Included, 0, RL_None, 0, "---" },
		{ 0, RL_Included, 0, RL_None, 0, "---" },
		{ 1, RL_Included, 0, RL_None, 0, "---" },
	};
	KOR::Exception ex = catchKORException([&] { VALLORN::checkParameterRanges(paras, table, "section", "Init", FUNC_ID); });
	EXPECT_EQ(ex.messageStack()[0].m_what, "Parameter 'C' of section 'Init' is -2 ---: it must be >= 0.");
}

TEST(ParameterRanges, RuleTexts) {
	// Included limits read ">=" and "<=", excluded ones ">" and "<", and a missing side is left
	// out. Large limits appear in short form, 1e6 as "1e+06". With no limit on either side, the
	// text states the one condition that remains, a finite number.
	EXPECT_EQ(VALLORN::rangeRuleText({ 0, RL_Included, 0, RL_Included, 1e6, "W/m2K" }), ">= 0 W/m2K and <= 1e+06 W/m2K");
	EXPECT_EQ(VALLORN::rangeRuleText({ 0, RL_Excluded, 0, RL_Excluded, 1, "---" }), "> 0 and < 1");
	EXPECT_EQ(VALLORN::rangeRuleText({ 0, RL_None, 0, RL_Included, 100, "C" }), "<= 100 C");
	EXPECT_EQ(VALLORN::rangeRuleText({ 0, RL_None, 0, RL_None, 0, nullptr }), "a finite number");
}
