/*	Progress lines of a run on the console and in "progress.tsv". */
#include "TIVANO_SolverFeedback.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <ostream>

#include <KOR_MessageHandler.h>
#include <KOR_Time.h>

#include "TIVANO_ModelInterface.h"

namespace TIVANO {

static const char * const HEADER_LINE =
		"Simtime     Simdate           Realtime    MeanSpeed    CurrentSpeed ETC\n";

/*! Lines closer together than this [s] are skipped at low console verbosity. */
static const double MIN_LINE_DISTANCE = 0.5;
/*! Console verbosity from which every line is written. */
static const int ALL_LINES_VERBOSITY = 2;
/*! Estimated time to completion when unknown. */
static const double UNKNOWN_ETC = -1;
/*! Current speeds below this give no estimate of the time to completion. */
static const double MIN_SPEED = 1e-5;

/*! Seconds on the coarse monotonic clock (the kernel's last tick, a few milliseconds old), or
	-1 where there is no such clock. The model asks for an intermediate line at every evaluation,
	some hundred thousand times per minute: this reading costs a tenth of a precise one.
*/
static double coarseSeconds() {
#ifdef CLOCK_MONOTONIC_COARSE
	timespec ts;
	if (clock_gettime(CLOCK_MONOTONIC_COARSE, &ts) == 0)
		return static_cast<double>(ts.tv_sec) + 1e-9*static_cast<double>(ts.tv_nsec);
#endif
	return -1;
}


/*! The text left-aligned in a field of the width (padded with blanks, never cut). */
static std::string leftAligned(const std::string & text, std::size_t width) {
	if (text.size() >= width)
		return text;
	return text + std::string(width - text.size(), ' ');
}


SolverFeedback::SolverFeedback() {
}


void SolverFeedback::setup(std::ostream * progressStream, double /*tStart*/, double tEnd, const std::string & title,
						   double realTimeOffset, double simTimeOrigin, const ModelInterface * model)
{
	m_progressStream = progressStream;
	m_tEnd = tEnd;
	m_title = title;
	m_realTimeOffset = realTimeOffset;
	m_simTimeOrigin = simTimeOrigin;
	m_model = model;
	m_nextIntermediateTime = m_intermediateInterval;
	m_coarseCheckTime = 0;
	m_lastLineRealTime = realTimeOffset;
	m_etc = UNKNOWN_ETC;
	m_lineCounter = 41;
	m_history.clear();
	m_historyAscending = true;
	if (m_progressStream != nullptr) {
		std::ostream & out = *m_progressStream;
		out << std::right << std::setw(15) << "Simtime [s] " << '\t'
			<< std::setw(15) << "Realtime [s]" << '\t'
			<< std::setw(15) << "Percentage [%]" << '\n';
	}
	m_timer.start();
}


void SolverFeedback::setup(std::ostream * progressStream, double tStart, double tEnd, const std::string & title,
						   const ModelInterface * model)
{
	setup(progressStream, tStart, tEnd, title, 0, tStart, model);
}


void SolverFeedback::writeFeedback(double t, bool intermediate) {
	const char * const FUNC_ID = "[SolverFeedback::writeFeedback]";
	const double d = m_timer.elapsed()/1000;
	const double e = d + m_realTimeOffset;
	const double f = (e > 0) ? (t - m_simTimeOrigin)/e : 0;
	if (!m_history.empty() && m_history.back().first > e)
		m_historyAscending = false;
	m_history.push_back(std::make_pair(e, t));

	// current speed over a window that shrinks for fast simulations: from the last request at
	// least the window before (or the first), found by bisection while the real times ascend
	// (a scan from the back would pass every line of the window, at each of a year's 8760
	// hourly outputs)
	double window = (f > 86400) ? 5 : (f > 7200 ? 60 : 600);
	const double from = e - window;
	std::size_t ref = 0;
	if (m_historyAscending) {
		const auto after = std::upper_bound(m_history.begin(), m_history.end(), from,
			[](double x, const std::pair<double, double> & h) { return x < h.first; });
		if (after != m_history.begin())
			ref = static_cast<std::size_t>(after - m_history.begin()) - 1;
	}
	else {
		for (std::size_t k = m_history.size(); k-- > 0; ) {
			if (m_history[k].first <= from) {
				ref = k;
				break;
			}
		}
	}
	double h = 0;
	double dReal = e - m_history[ref].first;
	if (dReal == 0) {
		m_etc = UNKNOWN_ETC;
	}
	else {
		h = (t - m_history[ref].second)/dReal;
		m_etc = (h < MIN_SPEED) ? UNKNOWN_ETC : (m_tEnd - t)/h;
	}

	// both real times include the offset, so that continued runs are throttled alike
	const KOR::MessageHandler * handler = KOR::MessageHandlerStore::instance().messageHandler();
	if (e - m_lastLineRealTime < MIN_LINE_DISTANCE && handler->consoleVerbosityLevel() < ALL_LINES_VERBOSITY)
		return;

	std::string text;
	--m_lineCounter;
	if (m_lineCounter % 20 == 0) {
		if (m_lineCounter == 0) {
			m_lineCounter = 40;
			text = HEADER_LINE;
		}
		else if (m_lineCounter == 20)
			text = m_title + "\n";
		else
			text = HEADER_LINE;
	}
	text += leftAligned(KOR::Time::durationText(t), 11) + " ";
	text += (m_model != nullptr ? m_model->simTimeToDateText(t) : std::string()) + " ";
	text += leftAligned(KOR::Time::durationText(e), 11) + " ";
	text += leftAligned(KOR::Time::durationText(f) + "/s", 12) + " ";
	text += leftAligned(KOR::Time::durationText(h) + "/s", 12) + " ";
	text += (m_etc == UNKNOWN_ETC) ? std::string("---") : KOR::Time::durationText(m_etc);
	if (intermediate)
		text += " *";
	text += "\n";
	KOR::message(text, KOR::MSG_PROGRESS, FUNC_ID, 1);

	if (m_progressStream != nullptr && !intermediate && t != m_simTimeOrigin) {
		std::ostream & out = *m_progressStream;
		out.unsetf(std::ios_base::floatfield);
		out << std::right << std::setw(15) << std::setprecision(14) << t << '\t'
			<< std::setw(15) << std::setprecision(7) << e << '\t'
			<< std::setw(15) << std::setprecision(5) << 100*t/m_tEnd << std::endl;
	}
	m_nextIntermediateTime = d + m_intermediateInterval;
	m_lastLineRealTime = e;
}


void SolverFeedback::writeFeedbackIfDue(double t) {
	// the precise clock is read only once the coarse one has come to the time still missing at
	// the last precise reading (the intermediate time never moves earlier, except in setup())
	const double coarse = coarseSeconds();
	if (coarse >= 0 && coarse < m_coarseCheckTime)
		return;
	const double elapsed = m_timer.elapsed()/1000;
	if (elapsed < m_nextIntermediateTime) {
		if (coarse >= 0)
			m_coarseCheckTime = coarse + (m_nextIntermediateTime - elapsed);
		return;
	}
	m_nextIntermediateTime += m_intermediateInterval;
	writeFeedback(t, true);
}

} // namespace TIVANO
