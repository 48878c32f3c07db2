/*	Tests of schedules: reading and the activity test at a time. */
#include <gtest/gtest.h>

#include "VALLORN_Schedule.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using VALLORN::Interval;
using VALLORN::Schedule;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

namespace {

/*! An interval from start; end and duration are given when their names are not empty (values in s). */
Interval interval(double start, const char * endName, double end, const char * durName, double duration) {
	// All three parameters are overwritten, so no default of Interval carries over into a case. An
	// empty name is what marks a parameter as not given; the value passed with it is then without
	// effect.
	Interval iv;
	iv.m_para[Interval::P_Start].set("Start", start);
	iv.m_para[Interval::P_End].set(endName, end);
	iv.m_para[Interval::P_Duration].set(durName, duration);
	return iv;
}

// The list is taken by value and moved into the schedule, so callers can pass a braced list
// directly.
Schedule schedule(std::vector<Interval> intervals, bool enabled = true) {
	Schedule s;
	s.m_name = "S";
	s.m_enabled = enabled;
	s.m_intervals = std::move(intervals);
	return s;
}

} // namespace

TEST(Schedule, Defaults) {
	Schedule s;
	EXPECT_TRUE(s.m_name.empty());
	EXPECT_TRUE(s.m_enabled);
	EXPECT_TRUE(s.m_intervals.empty());
	EXPECT_FALSE(s.isActive(0));	// no intervals
}

TEST(Schedule, ClosedIntervalIncludesBothEnds) {
	const Schedule s = schedule({ interval(0, "End", 3600, "", 0) });
	struct Case { double t; bool active; };
	// The two values just above 3600 enclose the tolerance: 1e-10 s past the end still counts as
	// active, 1e-5 s does not.
	const Case cases[] = {
		{ -1, false }, { 0, true }, { 1800, true }, { 3600, true },
		{ 3600.0000000001, true },	// inside the tolerance
		{ 3600.00001, false }, { 3601, false },
	};
	for (const Case & c : cases) {
		// The trace adds the time to a failure message, which would otherwise not tell the cases
		// apart.
		SCOPED_TRACE(c.t);
		EXPECT_EQ(s.isActive(c.t), c.active);
	}
	EXPECT_FALSE(schedule({ interval(0, "End", 3600, "", 0) }, false).isActive(1800));	// disabled
}

TEST(Schedule, SeveralIntervals) {
	// One interval is closed by its End, the other by its Duration: 200 + 100 gives an end at 300,
	// which is included. Time 150 falls into the gap between them.
	const Schedule s = schedule({ interval(0, "End", 100, "", 0), interval(200, "", 0, "Duration", 100) });
	EXPECT_TRUE(s.isActive(50));
	EXPECT_FALSE(s.isActive(150));
	EXPECT_TRUE(s.isActive(250));
	EXPECT_TRUE(s.isActive(300));
	EXPECT_FALSE(s.isActive(301));
}

TEST(Schedule, OpenLastInterval) {
	struct Case { Interval last; double t; bool active; };
	// An open interval still has a start, so 86399 is inactive and 86400 active. With a Duration
	// of 3600 the end is 86400 + 3600 = 90000, and 90001 is already outside.
	const Case cases[] = {
		// neither End nor Duration: open
		{ interval(86400, "", 0, "", 0), 86399, false },
		{ interval(86400, "", 0, "", 0), 86400, true },
		{ interval(86400, "", 0, "", 0), 1e9, true },
		// a zero Duration (within 1e-10) is open as well
		{ interval(86400, "", 0, "Duration", 0), 1e9, true },
		{ interval(86400, "", 0, "Duration", 5e-11), 1e9, true },
		// a real Duration closes it
		{ interval(86400, "", 0, "Duration", 3600), 90000, true },
		{ interval(86400, "", 0, "Duration", 3600), 90001, false },
		// an End closes it
		{ interval(86400, "End", 90000, "", 0), 1e9, false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.t);
		EXPECT_EQ(schedule({ c.last }).isActive(c.t), c.active);
		// The enabled flag outweighs the intervals: even an open one does not make a disabled
		// schedule active.
		EXPECT_FALSE(schedule({ c.last }, false).isActive(c.t));
	}
}

TEST(Schedule, OnlyTheLastIntervalCanBeOpen) {
	// the first interval has no end: its end time is 0, so it covers nothing
	const Schedule s = schedule({ interval(100, "", 0, "", 0), interval(1000, "End", 2000, "", 0) });
	// Time 500 lies after the start at 100. It would be active if the first interval were treated
	// as open.
	EXPECT_FALSE(s.isActive(500));
	EXPECT_TRUE(s.isActive(1500));
	// The last interval has an End at 2000, so nothing is open here.
	EXPECT_FALSE(s.isActive(2500));
}

TEST(Schedule, ReadXML) {
	XmlDoc doc("<Schedule name=\"Heating\" enabled=\"1\">"
			   "<Interval><KOR:Parameter name=\"Start\" unit=\"h\">1</KOR:Parameter>"
			   "<KOR:Parameter name=\"End\" unit=\"h\">2</KOR:Parameter></Interval>"
			   "<Interval><KOR:Parameter name=\"Start\" unit=\"d\">1</KOR:Parameter></Interval>"
			   "</Schedule>");
	Schedule s;
	s.readXML(doc.root());
	EXPECT_EQ(s.m_name, "Heating");
	EXPECT_TRUE(s.m_enabled);
	ASSERT_EQ(s.m_intervals.size(), 2u);
	// Values are given in hours and compared in seconds: 2 h is 7200 s. The first interval
	// therefore runs from 3600 to 7200, which covers 5400 but not 9000.
	EXPECT_EQ(s.m_intervals[0].endTime(), 7200);
	EXPECT_TRUE(s.isActive(5400));
	EXPECT_FALSE(s.isActive(9000));
	EXPECT_TRUE(s.isActive(86400 * 10));	// open last interval

	// the enabled text is compared exactly
	for (const char * text : { "True", "yes", "0", "" }) {
		// None of these texts is an error; each just reads as disabled. "True" shows that case
		// matters, and the empty text that a present but empty attribute is accepted.
		SCOPED_TRACE(text);
		XmlDoc d(std::string("<Schedule name=\"a\" enabled=\"") + text + "\"><Interval/></Schedule>");
		Schedule s2;
		s2.readXML(d.root());
		EXPECT_FALSE(s2.m_enabled);
		ASSERT_EQ(s2.m_intervals.size(), 1u);	// an empty interval keeps its defaults
		EXPECT_EQ(s2.m_intervals[0].m_para[Interval::P_Start].m_name, "Start");
	}
}

TEST(Schedule, ReadErrors) {
	struct Case { const char * xml; std::vector<std::string> stack; };
	// Each stack holds a single text, so the schedule reader adds no context of its own, not even
	// to an error that comes from an interval. A schedule without intervals is refused on reading,
	// although a default object has none.
	const Case cases[] = {
		{ "<Schedule enabled=\"true\"><Interval/></Schedule>", {"Missing attribute 'name' in 'Schedule' element."} },
		{ "<Schedule name=\"a\"><Interval/></Schedule>", {"Missing attribute 'enabled' in 'Schedule' element."} },
		{ "<Schedule name=\"a\" enabled=\"true\"/>", {"Expected element 'Interval' in 'Schedule' element."} },
		{ "<Schedule name=\"a\" enabled=\"true\"><Interval/><Range/></Schedule>",
		  {"Expected element 'Interval' in 'Schedule' element."} },
		// interval errors pass unchanged
		{ "<Schedule name=\"a\" enabled=\"true\"><Interval><Start/></Interval></Schedule>",
		  {"Expected element 'KOR:Parameter' in 'Interval' element."} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		Schedule s;
		KOR::Exception ex = catchKORException([&] { s.readXML(doc.root()); });
		EXPECT_EQ(stackTexts(ex), c.stack);
	}
	// The cases above compare texts only. This one also checks which function is named as the
	// source.
	XmlDoc doc("<Schedule name=\"a\" enabled=\"true\"/>");
	Schedule s;
	KOR::Exception ex = catchKORException([&] { s.readXML(doc.root()); });
	EXPECT_EQ(ex.messageStack().back().m_where, "[Schedule::readXML]");
}
