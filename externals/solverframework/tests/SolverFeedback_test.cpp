/*	Progress lines and "progress.tsv" of the solver feedback. */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include <KOR_Time.h>

#include <TIVANO_SolverFeedback.h>

#include "SolverTestModels.h"

using namespace SolverTest;

namespace {

const char * const HEADER = "Simtime     Simdate           Realtime    MeanSpeed    CurrentSpeed ETC\n";

/*! Messages of the feedback only. */
std::vector<std::string> feedbackLines(const MessageCollector & messages) {
	std::vector<std::string> lines;
	for (const auto & e : messages.entries)
		if (e.id == "[SolverFeedback::writeFeedback]")
			lines.push_back(e.text);
	return lines;
}

} // namespace


TEST(SolverFeedback, HeaderAndTitleLines) {
	MessageCollector messages;
	messages.setConsoleVerbosityLevel(2); // every call writes a line
	DecayModel model({1.0});
	std::ostringstream progress;
	SolverFeedback feedback;
	feedback.setup(&progress, 0, 1000, "project.v6p", 0, 0, &model);
	EXPECT_EQ(progress.str(), "   Simtime [s] \t   Realtime [s]\t Percentage [%]\n");
	for (int k=1; k<=45; ++k)
		feedback.writeFeedback(k, false);
	std::vector<std::string> lines = feedbackLines(messages);
	ASSERT_EQ(lines.size(), 45u);
	EXPECT_EQ(lines[0].rfind(HEADER, 0), 0u) << "the first line is preceded by the header";
	for (int k : {1, 2, 19, 21, 39, 41})
		EXPECT_EQ(lines[k].find("Simtime"), std::string::npos) << k;
	EXPECT_EQ(lines[20].rfind("project.v6p\n", 0), 0u) << "the 21st line is preceded by the title";
	EXPECT_EQ(lines[40].rfind(HEADER, 0), 0u) << "the 41st line is preceded by the header";
	EXPECT_EQ(messages.entries.front().level, 1);

	// the line itself: durations and the model's calendar text
	std::string line = lines[1];
	std::string expectedStart = KOR::Time::durationText(2);
	expectedStart += std::string(11 - expectedStart.size(), ' ') + " " + model.simTimeToDateText(2) + " ";
	EXPECT_EQ(line.rfind(expectedStart, 0), 0u) << line;
	EXPECT_EQ(line.back(), '\n');
}


TEST(SolverFeedback, ProgressRowsAndIntermediateLines) {
	MessageCollector messages;
	messages.setConsoleVerbosityLevel(2);
	DecayModel model({1.0});
	std::ostringstream progress;
	SolverFeedback feedback;
	feedback.setup(&progress, 0, 200, "title", 0, 0, &model);
	feedback.writeFeedback(0, false);	// at the time origin: a line, no row
	feedback.writeFeedback(50, true);	// intermediate: marked, no row
	feedback.writeFeedback(100, false);
	std::vector<std::string> lines = feedbackLines(messages);
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(lines[1].substr(lines[1].size() - 3), " *\n");
	EXPECT_NE(lines[2].substr(lines[2].size() - 3), " *\n");

	std::vector<std::string> rows;
	std::istringstream in(progress.str());
	for (std::string r; std::getline(in, r); )
		rows.push_back(r);
	ASSERT_EQ(rows.size(), 2u) << progress.str();
	ASSERT_EQ(rows[1].size(), 15u*3 + 2);
	EXPECT_EQ(rows[1].substr(0, 15), "            100");
	EXPECT_EQ(rows[1][15], '\t');
	EXPECT_EQ(rows[1].substr(32), "             50");
}


TEST(SolverFeedback, StandingSimulationHasNoEstimate) {
	MessageCollector messages;
	messages.setConsoleVerbosityLevel(2);
	DecayModel model({1.0});
	SolverFeedback feedback;
	feedback.setup(nullptr, 0, 1000, "title", 0, 0, &model);
	// all calls within the first window, at the same simulation time
	feedback.writeFeedback(5, false);
	feedback.writeFeedback(5, false);
	std::vector<std::string> lines = feedbackLines(messages);
	ASSERT_EQ(lines.size(), 2u);
	const std::string & last = lines[1];
	EXPECT_EQ(last.substr(last.size() - 4), "---\n");
	std::string zeroSpeed = KOR::Time::durationText(0) + "/s";
	EXPECT_NE(last.find(zeroSpeed), std::string::npos) << last;
}


TEST(SolverFeedback, LowVerbosityThrottlesCloseLines) {
	MessageCollector messages;
	messages.setConsoleVerbosityLevel(1);
	DecayModel model({1.0});
	std::ostringstream progress;
	SolverFeedback feedback;
	// the wall-clock time of an earlier run as offset
	feedback.setup(&progress, 0, 1000, "title", 3600, 0, &model);
	feedback.writeFeedback(10, false);
	feedback.writeFeedback(20, false);
	feedback.writeFeedback(30, false);
	// within half a second of wall-clock time nothing is written
	EXPECT_TRUE(feedbackLines(messages).empty());
	EXPECT_EQ(progress.str().find('\n'), progress.str().size() - 1) << "only the header";
	feedback.writeFeedbackIfDue(40); // 15 s have not passed
	EXPECT_TRUE(feedbackLines(messages).empty());
}


/*	The current speed is taken over the last window of real time (5 s for a run faster than a
	simulated day per second), from the last line at least a window before; the mean speed over
	the whole run. The real times are set through the offset: 10 s at 1 d/s, then 10 s at
	3 d/s, by whole seconds; also when the real times step back once (a continued run whose
	offset was set late), the last line a window before is found.
*/
TEST(SolverFeedback, CurrentSpeedIsThatOfTheLastWindow) {
	for (bool stepBack : {false, true}) {
		SCOPED_TRACE(stepBack ? "real times step back once" : "real times ascend");
		MessageCollector messages;
		messages.setConsoleVerbosityLevel(2);
		DecayModel model({1.0});
		SolverFeedback feedback;
		feedback.setup(nullptr, 0, 1e9, "title", 0, 0, &model);
		double t = 0;
		if (stepBack) {
			feedback.m_realTimeOffset = 50;
			feedback.writeFeedback(1, false);
		}
		for (int second = 1; second <= 20; ++second) {
			t += (second <= 10 ? 1 : 3)*86400.0;
			feedback.m_realTimeOffset = second;
			feedback.writeFeedback(t, false);
		}
		const std::vector<std::string> lines = feedbackLines(messages);
		ASSERT_FALSE(lines.empty());
		const std::string & last = lines.back();
		// (3 d/s over the last 5 s, 2 d/s over all 20 s)
		EXPECT_NE(last.find(KOR::Time::durationText(3*86400.0) + "/s"), std::string::npos) << last;
		EXPECT_NE(last.find(KOR::Time::durationText(2*86400.0) + "/s"), std::string::npos) << last;
		// 5 s after the change: the window holds 3 d/s only
		const std::string & middle = lines[lines.size() - 6];
		EXPECT_NE(middle.find(KOR::Time::durationText(3*86400.0) + "/s"), std::string::npos) << middle;
		// 3 s later, from second 8 to 13: 2 d at 1 d/s and 9 d at 3 d/s
		const std::string & before = lines[lines.size() - 8];
		EXPECT_NE(before.find(KOR::Time::durationText(11*86400.0/5) + "/s"), std::string::npos) << before;
	}
}


TEST(SolverFeedback, IntermediateLinesComeEveryIntervalAndNeverBefore) {
	MessageCollector messages;
	messages.setConsoleVerbosityLevel(2);
	DecayModel model({1.0});
	SolverFeedback feedback;
	const double interval = 0.2;
	feedback.setIntermediateInterval(interval);
	typedef std::chrono::steady_clock Clock;
	const Clock::time_point start = Clock::now();
	feedback.setup(nullptr, 0, 1000, "title", 0, 0, &model);
	// the model asks at every evaluation: poll as it does, with a generous limit
	std::vector<double> lineTimes;
	for (int t = 0; lineTimes.size() < 2 && Clock::now() - start < std::chrono::seconds(30); ++t) {
		const std::size_t before = feedbackLines(messages).size();
		feedback.writeFeedbackIfDue(t);
		if (feedbackLines(messages).size() != before)
			lineTimes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
	}
	ASSERT_EQ(lineTimes.size(), 2u) << "no intermediate line within 30 s";
	const std::vector<std::string> lines = feedbackLines(messages);
	EXPECT_EQ(lines.back().substr(lines.back().size() - 3), " *\n");
	// each line once its interval has passed on the timer (started after 'start'), never earlier
	EXPECT_GE(lineTimes[0], interval);
	EXPECT_GE(lineTimes[1], 2*interval);
}
