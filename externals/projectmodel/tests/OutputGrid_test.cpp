/*	Tests of output grids: reading, checks, completion and the output time queries. */
#include <limits>

#include <gtest/gtest.h>

#include "KOR_Unit.h"

#include "VALLORN_OutputGrid.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using namespace VALLORN;
using VallornTest::CapturingMessageHandler;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

namespace {

// Times in these tests are in seconds, so the factors turn hours and days into the values that the
// grid stores and returns.
const double H = 3600;
const double D = 86400;
// The grid uses this value in two ways: as the end time of an interval that is open, and as the
// answer of nextOutputTime() when no output time is left.
const double LARGEST = std::numeric_limits<double>::max();

/*! Two intervals: 0 d lasting 10 d in 1 h steps, then 1 d steps. */
const char * const TWO_INTERVAL_GRID =
	"<OutputGrid name=\"G\">\n"
	"  <Interval>\n"
	"    <KOR:Parameter name=\"Start\" unit=\"d\">0</KOR:Parameter>\n"
	"    <KOR:Parameter name=\"Duration\" unit=\"d\">10</KOR:Parameter>\n"
	"    <KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>\n"
	"  </Interval>\n"
	"  <Interval>\n"
	"    <KOR:Parameter name=\"StepSize\" unit=\"d\">1</KOR:Parameter>\n"
	"  </Interval>\n"
	"</OutputGrid>";

// Returns the grid just as it was read, neither checked nor completed. Tests call
// checkParameters() and setupIntervals() themselves, so each can be tested alone. The document is
// destroyed on return, and the grid is used without it.
OutputGrid readGrid(const char * xml) {
	XmlDoc doc(xml);
	OutputGrid g;
	g.readXML(doc.root());
	return g;
}

} // namespace

TEST(OutputGrid, setupChainsAndOpensLastInterval) {
	OutputGrid g = readGrid(TWO_INTERVAL_GRID);
	EXPECT_EQ(g.m_name, "G");
	ASSERT_EQ(g.m_intervals.size(), 2u);
	g.setupIntervals();
	// The second interval has no start in the XML. It gets the end of the first one, 0 d + 10 d =
	// 864000 s, and also the parameter name, which marks the value as set.
	EXPECT_EQ(g.m_intervals[1].m_para[Interval::P_Start].m_value, 10 * D);
	EXPECT_EQ(g.m_intervals[1].m_para[Interval::P_Start].m_name, "Start");
	// The last interval has neither a duration nor an end, so it runs on without limit.
	EXPECT_EQ(g.m_intervals[1].endTime(), LARGEST);

	struct Case { double t, next; };
	// The step changes from 1 h to 1 d at 240 h. That point is both the end of the first interval
	// and the start of the second, so 239.7 h leads to 240 h, and 10 d leads on to 11 d. The two
	// cases just below 1 h bracket the tolerance: 1e-6 s before the point still counts as before
	// it, 1e-9 s doesn't.
	const Case cases[] = {
		{ 0, 1 * H },
		{ 238.9 * H, 239 * H },
		{ 239.7 * H, 240 * H },		// end of the first interval is an output time
		{ 10 * D, 11 * D },
		{ 11 * D, 12 * D },
		{ 1 * H - 1e-6, 1 * H },
		{ 1 * H - 1e-9, 2 * H },	// within the tolerance of 1 h, so 1 h is not after it
		{ 1 * H, 2 * H },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.t);
		EXPECT_DOUBLE_EQ(g.nextOutputTime(c.t), c.next);
	}
	EXPECT_TRUE(g.isActive(0));
	EXPECT_TRUE(g.isActive(1 * H));
	EXPECT_TRUE(g.isActive(10 * D));
	EXPECT_TRUE(g.isActive(12 * D));
	// Lying inside an interval isn't enough to be active; the time must fall on a step. Half a
	// second past 1 h is already too far off.
	EXPECT_FALSE(g.isActive(1 * H + 0.5));
	EXPECT_FALSE(g.isActive(10 * D + 0.5 * H));
}

// Here the interval is closed by an End instead of a Duration, and it starts after time 0. That
// leaves times on both sides at which the grid has no output.
TEST(OutputGrid, closedLastIntervalAndLateStart) {
	OutputGrid g = readGrid(
		"<OutputGrid name=\"late\"><Interval>"
		"<KOR:Parameter name=\"Start\" unit=\"d\">5</KOR:Parameter>"
		"<KOR:Parameter name=\"End\" unit=\"d\">30</KOR:Parameter>"
		"<KOR:Parameter name=\"StepSize\" unit=\"d\">1</KOR:Parameter>"
		"</Interval></OutputGrid>");
	g.checkParameters();
	g.setupIntervals();
	EXPECT_EQ(g.m_intervals[0].endTime(), 30 * D);
	EXPECT_EQ(g.nextOutputTime(0), 5 * D);			// before the first start: the start
	// Steps count from the start at 5 d, so the 25th step lands exactly on the end, which belongs
	// to the interval.
	EXPECT_EQ(g.nextOutputTime(29.5 * D), 30 * D);
	EXPECT_EQ(g.nextOutputTime(30 * D), LARGEST);		// after the last point: none
	EXPECT_FALSE(g.isActive(4 * D));
	EXPECT_TRUE(g.isActive(5 * D));
	EXPECT_TRUE(g.isActive(30 * D));
	EXPECT_FALSE(g.isActive(31 * D));
}

TEST(OutputGrid, durationZeroOpensInterval) {
	OutputGrid g = readGrid(
		"<OutputGrid name=\"yearly\"><Interval>"
		"<KOR:Parameter name=\"Duration\" unit=\"a\">0</KOR:Parameter>"
		"<KOR:Parameter name=\"StepSize\" unit=\"a\">1</KOR:Parameter>"
		"</Interval></OutputGrid>");
	g.setupIntervals();
	// A duration of 0 means "no end". setupIntervals() clears its name so that it counts as not
	// given; taken literally, the interval would end where it starts.
	EXPECT_TRUE(g.m_intervals[0].m_para[Interval::P_Duration].m_name.empty());
	EXPECT_EQ(g.m_intervals[0].endTime(), LARGEST);
	// The unit "a" is a year of 365 days: 365 * 86400 s = 31536000 s.
	EXPECT_EQ(g.nextOutputTime(0), 31536000);
	EXPECT_EQ(g.nextOutputTime(5 * 31536000.0 + 1), 6 * 31536000.0);
}

TEST(OutputGrid, emptyGrid) {
	OutputGrid g;
	g.m_name = "none";
	// The queries and setupIntervals() accept a grid without intervals and simply find no output
	// time. Only checkParameters() refuses it.
	EXPECT_EQ(g.nextOutputTime(0), LARGEST);
	EXPECT_FALSE(g.isActive(0));
	EXPECT_NO_THROW(g.setupIntervals());
	KOR::Exception ex = catchKORException([&] { g.checkParameters(); });
	EXPECT_STREQ(ex.what(), "Output Grid 'none' does not have any intervals.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[OutputGrid::checkParameters]");
}

TEST(OutputGrid, uncheckedStepDoesNotHang) {
	// a grid that was never checked: its interval has no step size
	OutputGrid g;
	// The interval is added directly, bypassing reading and checking, so the queries have to cope
	// with a missing step size by themselves.
	g.m_intervals.resize(1);
	g.m_intervals[0].m_para[Interval::P_Duration] = KOR::Parameter("Duration", 1, "d");
	EXPECT_EQ(g.nextOutputTime(10), LARGEST);
	EXPECT_FALSE(g.isActive(10));
	// a step below the resolution of the time point
	g.m_intervals[0].m_para[Interval::P_Duration] = KOR::Parameter("Duration", 1e9, "s");
	g.m_intervals[0].m_para[Interval::P_StepSize] = KOR::Parameter("StepSize", 1e-12, "s");
	// Near 1e8 neighbouring doubles are about 1.5e-8 apart, so adding 1e-12 leaves the time
	// unchanged. A search that advances step by step would never move on, and the answer is "none"
	// although the interval lasts until 1e9 s.
	EXPECT_EQ(g.nextOutputTime(1e8), LARGEST);
}

TEST(OutputGrid, startWarningsAndChecks) {
	CapturingMessageHandler rec;
	OutputGrid g = readGrid(
		"<OutputGrid name=\"G\">"
		"<Interval><KOR:Parameter name=\"Duration\" unit=\"d\">1</KOR:Parameter>"
		"<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter></Interval>"
		"<Interval><KOR:Parameter name=\"Start\" unit=\"d\">5</KOR:Parameter>"
		"<KOR:Parameter name=\"Duration\" unit=\"d\">1</KOR:Parameter>"
		"<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter></Interval>"
		"<Interval><KOR:Parameter name=\"Duration\" unit=\"d\">1</KOR:Parameter></Interval>"
		"</OutputGrid>");
	// Intervals are checked in order: the needless start of the second is reported as a warning
	// before the missing step size of the third throws. Messages count intervals from 1, so #3 is
	// index 2.
	KOR::Exception ex = catchKORException([&] { g.checkParameters(); });
	EXPECT_STREQ(ex.what(), "Interval #3 in Output Grid 'G' does not have a STEPSIZE  parameter.");
	ASSERT_EQ(rec.ofType(KOR::MSG_WARNING).size(), 1u);
	CapturingMessageHandler::Entry w = rec.ofType(KOR::MSG_WARNING)[0];
	EXPECT_EQ(w.text, "Interval #2 in output grid 'G' defines a start time '5 d' which is ignored. "
					  "Only the first interval may define a start time.");
	EXPECT_EQ(w.id, "[OutputGrid::checkParameters]");
	EXPECT_EQ(w.level, -1);

	// A step size that is present but 0 gets a message of its own, different from the one for a
	// missing step size.
	g.m_intervals[2].m_para[Interval::P_StepSize] = KOR::Parameter("StepSize", 0, "h");
	ex = catchKORException([&] { g.checkParameters(); });
	EXPECT_STREQ(ex.what(), "STEPSIZE  parameter of interval #3 in Output Grid 'G' is <= 0 (which is invalid).");

	// Both check runs have reported by now, so the list is emptied to count only what
	// setupIntervals() reports.
	rec.entries.clear();
	g.setupIntervals();
	EXPECT_EQ(g.m_intervals[1].m_para[Interval::P_Start].m_value, 1 * D);	// ignores the 5 d
	// Starts add up from the durations: 0 d + 1 d = 1 d for the second interval, 1 d + 1 d = 2 d
	// for the third.
	EXPECT_EQ(g.m_intervals[2].m_para[Interval::P_Start].m_value, 2 * D);
	ASSERT_EQ(rec.ofType(KOR::MSG_WARNING).size(), 1u);
	EXPECT_EQ(rec.ofType(KOR::MSG_WARNING)[0].id, "[OutputGrid::setupIntervals]");

	// an invalid interval other than the last
	OutputGrid bad = readGrid(
		"<OutputGrid name=\"B\">"
		"<Interval><KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter></Interval>"
		"<Interval><KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter></Interval>"
		"</OutputGrid>");
	// Only the last interval may do without an end. The first one here has a step size alone, so
	// its own error is wrapped with the interval number and the grid name.
	ex = catchKORException([&] { bad.checkParameters(); });
	ASSERT_EQ(ex.messageStack().size(), 2u);
	EXPECT_EQ(stackTexts(ex)[1], "Interval #1 from Output Grid 'B' has invalid parameters.");
	ex = catchKORException([&] { bad.setupIntervals(); });
	EXPECT_EQ(ex.messageStack().size(), 1u);	// the first interval's error is not wrapped
	EXPECT_EQ(ex.messageStack()[0].m_where, "[Interval::checkParameters]");
}

TEST(OutputGrid, readErrors) {
	{
		XmlDoc doc("<OutputGrid><Interval/></OutputGrid>");
		OutputGrid g;
		// A missing name is thrown without the general "Error reading" entry, so the stack holds a
		// single message.
		KOR::Exception ex = catchKORException([&] { g.readXML(doc.root()); });
		EXPECT_STREQ(ex.what(), "Missing name attribute in OutputGrid definition.");
		EXPECT_EQ(ex.messageStack().size(), 1u);
	}
	{
		XmlDoc doc("<OutputGrid name=\"G\"><Interval/><Step/></OutputGrid>");
		OutputGrid g;
		// The empty interval before the unknown tag causes no error: reading doesn't ask for
		// complete parameters, that is left to checkParameters().
		KOR::Exception ex = catchKORException([&] { g.readXML(doc.root()); });
		ASSERT_EQ(ex.messageStack().size(), 2u);
		EXPECT_EQ(stackTexts(ex)[0], "Unknown XML tag with name 'Step' in OutputGrid.");
		EXPECT_EQ(stackTexts(ex)[1], "Error reading OutputGrid data.");
		EXPECT_EQ(ex.messageStack()[1].m_where, "[OutputGrid::readXML]");
	}
	{
		XmlDoc doc("<OutputGrid name=\"G\"><Interval><KOR:Parameter name=\"Stride\" unit=\"h\">1</KOR:Parameter></Interval></OutputGrid>");
		OutputGrid g;
		KOR::Exception ex = catchKORException([&] { g.readXML(doc.root()); });
		// For a stack of several messages what() gives the outermost one, so the unknown parameter
		// name itself isn't compared here.
		EXPECT_STREQ(ex.what(), "Error reading OutputGrid data.");
	}
}
