/*	Progress lines of a run.

	One console line (through the message handler) each time the model writes
	outputs, with simulated time, calendar date, wall-clock time, mean and
	current simulation speed and the estimated time to completion, plus one row
	in the table file "progress.tsv". During long model evaluations intermediate
	lines follow every 15 s of wall-clock time.
*/
#ifndef TIVANO_SolverFeedbackH
#define TIVANO_SolverFeedbackH

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <KOR_StopWatch.h>

namespace TIVANO {

class ModelInterface;

/*! Writes the progress lines of a run. Only the master thread calls it. */
class SolverFeedback {
public:
	/*! Empty feedback; call setup() before the first line. */
	SolverFeedback();

	/*! Stores the arguments, writes the header of "progress.tsv" when a stream is
		given and starts the wall-clock timer.
		\param progressStream Open stream of "progress.tsv" (not owned), may be nullptr.
		\param tStart Simulation start time [s] (not used).
		\param tEnd Simulation end time [s].
		\param title Text written in place of every second column header (the project file name).
		\param realTimeOffset Seconds added to the measured wall-clock time.
		\param simTimeOrigin Simulation time from which the mean speed is counted [s].
		\param model Model for the calendar texts (not owned).
	*/
	void setup(std::ostream * progressStream, double tStart, double tEnd, const std::string & title,
			   double realTimeOffset, double simTimeOrigin, const ModelInterface * model);
	/*! Same as above with real-time offset 0 and the start time as simulation time origin;
		the model may set m_realTimeOffset and m_simTimeOrigin afterwards.
	*/
	void setup(std::ostream * progressStream, double tStart, double tEnd, const std::string & title,
			   const ModelInterface * model);

	/*! One progress line for simulation time t [s]; intermediate lines are marked
		with " *" and give no "progress.tsv" row.
	*/
	void writeFeedback(double t, bool intermediate);
	/*! Writes an intermediate line when the next intermediate time (every 15 s of
		wall-clock time) has come.
	*/
	void writeFeedbackIfDue(double t);

	/*! Sets the wall-clock seconds between intermediate lines (default 15); takes effect at
		the next setup().
	*/
	void setIntermediateInterval(double seconds) { m_intermediateInterval = seconds; }

	/*! Seconds added to the measured wall-clock time (the wall-clock time of earlier runs). */
	double					m_realTimeOffset = 0;
	/*! Simulation time from which the mean speed is counted [s]. */
	double					m_simTimeOrigin = 0;

private:
	std::string				m_title;
	double					m_tEnd = 0;
	std::ostream *			m_progressStream = nullptr;
	KOR::WallClockTimer		m_timer;
	/*! Wall-clock seconds between intermediate lines. */
	double					m_intermediateInterval = 15;
	double					m_nextIntermediateTime = 15;
	/*! Reading of the coarse clock [s] before which no intermediate line can be due (0: none yet). */
	double					m_coarseCheckTime = 0;
	double					m_lastLineRealTime = 0;
	double					m_etc = -1;
	int						m_lineCounter = 41;
	/*! (real time, simulation time) of every line request. */
	std::vector<std::pair<double, double> >	m_history;
	/*! True while the real times of m_history do not decrease (then searched by bisection). */
	bool					m_historyAscending = true;
	const ModelInterface *	m_model = nullptr;
};

} // namespace TIVANO

/*! The feedback under its plain name, as the simulation model uses it. */
using TIVANO::SolverFeedback;

#endif // TIVANO_SolverFeedbackH
