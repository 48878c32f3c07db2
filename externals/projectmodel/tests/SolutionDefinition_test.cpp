/*	Tests of salt solution definitions. */
#include <gtest/gtest.h>

#include "VALLORN_SolutionDefinition.h"

#include "VallornTestSupport.h"

using VALLORN::SolutionDefinition;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

TEST(SolutionDefinition, CheckParameters) {
	SolutionDefinition sd;
	sd.m_name = "NaCl solution";
	sd.m_speciesIDs = {"Na+", "Cl-"};
	// A concentration of zero is valid; only negative values are refused.
	sd.m_concentrations = {0, 0.5};
	sd.checkParameters();

	struct Case { std::vector<double> conc; const char * msg; };
	const Case cases[] = {
		{ {}, "Species ID names and concentrations required (solution definition must not be empty)." },
		{ {0.2, -0.1}, "Negative concentration is not allowed." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.msg);
		// Only the concentrations change, the two species IDs stay. The empty list thus fails
		// although IDs are given, and the negative value in second place shows that checking goes
		// beyond the first entry.
		sd.m_concentrations = c.conc;
		KOR::Exception ex = catchKORException([&] { sd.checkParameters(); });
		EXPECT_EQ(stackTexts(ex), (std::vector<std::string>{c.msg, "Error in solution definition 'NaCl solution'!"}));
		// Cause and context are both added by the same function.
		for (const auto & m : ex.messageStack())
			EXPECT_EQ(m.m_where, "[SolutionDefinition::checkParameters]");
	}
}
