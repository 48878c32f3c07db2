/*	Tests of time intervals: reading, checks and end times. */
#include <gtest/gtest.h>

#include "KOR_Unit.h"

#include "VALLORN_Interval.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using VALLORN::Interval;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

namespace {

/*! An interval whose given parameters are set in seconds; an empty name means not given. */
Interval makeInterval(const char * start, double s, const char * end, double e, const char * dur, double d) {
	Interval iv;
	// A parameter counts as given through its name and not its value, so a call with an empty name
	// leaves it not given whatever number is passed.
	iv.m_para[Interval::P_Start].set(start, s);
	iv.m_para[Interval::P_End].set(end, e);
	iv.m_para[Interval::P_Duration].set(dur, d);
	return iv;
}

} // namespace

// Start is the only parameter that a new interval counts as given; it is shown in days.
TEST(Interval, DefaultStartsAtZeroDays) {
	Interval iv;
	EXPECT_EQ(iv.m_para[Interval::P_Start].m_name, "Start");
	EXPECT_EQ(iv.m_para[Interval::P_Start].m_value, 0);
	EXPECT_EQ(iv.m_para[Interval::P_Start].m_ioUnit.name(), "d");
	// The loop begins at P_End and so relies on Start being the first enumerator.
	for (int i = Interval::P_End; i < Interval::NUM_P; ++i)
		EXPECT_TRUE(iv.m_para[i].m_name.empty());
}

TEST(Interval, ReadsParametersInSeconds) {
	XmlDoc doc("<Interval>"
			   "<KOR:Parameter name=\"Start\" unit=\"d\">10</KOR:Parameter>"
			   "<KOR:Parameter name=\"Duration\" unit=\"d\">5</KOR:Parameter>"
			   "<KOR:Parameter name=\"StepSize\" unit=\"h\">2</KOR:Parameter>"
			   "</Interval>");
	Interval iv;
	iv.readXML(doc.root());
	// Values are stored in seconds: 10 d x 86400 = 864000, 5 d = 432000 and 2 h = 7200. The unit
	// from the file is kept beside the value, as the check of m_ioUnit shows.
	EXPECT_EQ(iv.m_para[Interval::P_Start].m_value, 864000);
	EXPECT_EQ(iv.m_para[Interval::P_Duration].m_value, 432000);
	EXPECT_EQ(iv.m_para[Interval::P_StepSize].m_value, 7200);
	EXPECT_EQ(iv.m_para[Interval::P_Duration].m_ioUnit.name(), "d");
	EXPECT_TRUE(iv.m_para[Interval::P_End].m_name.empty());
	// 10 d + 5 d, whatever End holds
	iv.m_para[Interval::P_End].set("End", 3);
	EXPECT_EQ(iv.endTime(), 1296000);
	EXPECT_EQ(iv.duration(), 432000);
}

// Without a duration the end time is End itself, and the duration is derived from it: 250 - 100 =
// 150.
TEST(Interval, EndTimeWithoutDurationIsEnd) {
	const Interval iv = makeInterval("Start", 100, "End", 250, "", 0);
	EXPECT_EQ(iv.endTime(), 250);
	EXPECT_EQ(iv.duration(), 150);
}

TEST(Interval, ReadErrors) {
	struct Case { const char * xml; const char * msg; };
	const Case cases[] = {
		{ "<Interval><KOR:Param name=\"Start\" unit=\"d\">1</KOR:Param></Interval>",
		  "Expected element 'KOR:Parameter' in 'Interval' element." },
		{ "<Interval><KOR:Parameter name=\"Begin\" unit=\"d\">1</KOR:Parameter></Interval>",
		  "Cannot determine enumeration value for enumeration type 'Interval::para_t' and keyword 'Begin'.\n"
		  "Error reading KOR:Parameter element in 'Interval' element." },
		{ "<Interval>\n<KOR:Parameter name=\"Start\">1</KOR:Parameter></Interval>",
		  "Error in XML file, line 2: Missing 'unit' attribute in KOR:Parameter element.\n"
		  "Error reading KOR:Parameter element in 'Interval' element." },
		{ "<Interval><KOR:Parameter name=\"Start\" unit=\"days\">1</KOR:Parameter></Interval>",
		  "Unit 'days' not found.\nError reading KOR:Parameter element in 'Interval' element." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		Interval iv;
		KOR::Exception ex = catchKORException([&] { iv.readXML(doc.root()); });
		// one new message, not a stack
		EXPECT_EQ(stackTexts(ex), std::vector<std::string>{c.msg});
		EXPECT_EQ(ex.messageStack().back().m_where, "[Interval::readXML]");
	}
}

// Several cases break more than one rule, and the expected text fixes which check comes first. A
// start of -1 without End and Duration is reported as an invalid start, and an end of -1 as an
// invalid end, not as one that lies before the start.
TEST(Interval, CheckParametersInOrder) {
	struct Case { Interval iv; const char * msg; };
	const Case cases[] = {
		{ makeInterval("", 0, "End", 10, "", 0), "Interval has no START parameter (specified or generated)." },
		{ makeInterval("Start", -1, "", 0, "", 0), "Interval has an invalid START parameter." },
		{ makeInterval("Start", 0, "End", 10, "Duration", 5),
		  "Interval defines both END and DURATION parameter, only one is allowed." },
		{ makeInterval("Start", 0, "", 0, "Duration", -5), "DURATION parameter is negative in interval." },
		{ makeInterval("Start", 0, "", 0, "", 0), "Interval has neither END nor DURATION parameter." },
		{ makeInterval("Start", 0, "End", -1, "", 0), "Invalid end time point defined in interval." },
		{ makeInterval("Start", 20, "End", 10, "", 0), "End time point preceedes start time point in interval." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.msg);
		// The cases are const, so checkParameters has to remain a const method.
		KOR::Exception ex = catchKORException([&] { c.iv.checkParameters(); });
		EXPECT_STREQ(ex.what(), c.msg);
		EXPECT_EQ(ex.messageStack().back().m_where, "[Interval::checkParameters]");
	}
	// valid intervals, Start equal to End included
	makeInterval("Start", 10, "End", 10, "", 0).checkParameters();
	// A duration of zero is valid, only negative ones are refused. An exception in these two calls
	// would fail the test without a further check.
	makeInterval("Start", 0, "", 0, "Duration", 0).checkParameters();
}

TEST(Interval, SetStartAndDurationKeepsEnd) {
	Interval iv = makeInterval("Start", 0, "End", 77, "", 0);
	// The unit applies to both numbers: 1 h = 3600 s and 2 h = 7200 s.
	iv.setStartAndDuration(1, 2, KOR::Unit("h"));
	EXPECT_EQ(iv.m_para[Interval::P_Start].m_name, "Start");
	EXPECT_EQ(iv.m_para[Interval::P_Start].m_value, 3600);
	EXPECT_EQ(iv.m_para[Interval::P_Duration].m_name, "Duration");
	EXPECT_EQ(iv.m_para[Interval::P_Duration].m_value, 7200);
	EXPECT_EQ(iv.m_para[Interval::P_End].m_value, 77);
	// 3600 + 7200 = 10800. End is still 77 but has no effect, because a given duration decides the
	// end time.
	EXPECT_EQ(iv.endTime(), 10800);
}

TEST(Interval, Comparison) {
	const Interval a = makeInterval("Start", 0, "End", 100, "", 0);
	Interval b = a;
	EXPECT_FALSE(a != b);
	EXPECT_TRUE(a == b);
	// A parameter that is given in only one of the two intervals makes them different.
	b.m_para[Interval::P_StepSize].set("StepSize", 10);
	EXPECT_TRUE(a != b);
	// The copy removes the step size again, so the next comparisons depend on End alone.
	b = a;
	b.m_para[Interval::P_End].set("End", 100 * (1 + 1e-10));	// within the relative tolerance
	EXPECT_FALSE(a != b);
	// 101 differs from 100 by one percent, far more than the relative 1e-10 that was still treated
	// as equal.
	b.m_para[Interval::P_End].set("End", 101);
	EXPECT_TRUE(a != b);
}
