/*	What the journey tests share: the program's main window made as the program's main() makes
	it (settings in the test's own store, the installation directory the build tree's program
	folder), copies of the shipped examples in a temporary folder, the user's steps through the
	File menu, the simulation view and the report previews, the solver program that the
	simulation view starts waited for until it ends (with its exit code), and the result files
	of the run read back.

	The simulation view follows the solver it starts and tells its end with the exit code; the
	journeys wait for that. The solver runs in a session of its own: when the program that
	started it ends first, it becomes the child of the test process (the subreaper, below). Programs that other views start detached are no children of the
	test: the test process becomes the subreaper of what it starts (prctl
	PR_SET_CHILD_SUBREAPER), which makes a detached program its child once the launcher's
	helper process has ended; its end and exit code are then taken with waitpid.

	Screenshots: screenshot() saves "journey_<name>.png" through the screenshot helper of the
	GUI tests (with VALLORN_SCREENSHOT_DIR set).
*/
#ifndef VlrJourneySupportH
#define VlrJourneySupportH

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QtGlobal>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "VlrMainWindow.h"
#include "VlrMessageHandler.h"
#include "VlrSettings.h"

class QWidget;
class VlrSimulationStartWidget;

namespace Wendle {
	class Report;
}

namespace VlrJourney {

/*! Time a solver run may take before the test gives up, in milliseconds. */
const int SOLVER_TIMEOUT_MS = 5 * 60 * 1000;

/*! A result file read back: times in seconds, one value list per time point. */
struct ResultSeries {
	std::string							file;
	std::string							valueUnit;
	std::string							geoFile;		///< geometry file named in the header
	std::vector<unsigned int>			indices;
	std::vector<double>					times;			///< s
	std::vector<std::vector<double>>	values;			///< per time point, one per index
	/*! The first value of every time point. */
	std::vector<double> firstColumn() const;
};

/*! How a solver run that the simulation view started ended. */
struct SolverEnd {
	bool	started = false;	///< the view reported a started program
	bool	ended = false;		///< it ended within the time
	int		exitCode = -1;		///< its exit code (-1: killed by a signal or not ended)
	qint64	pid = 0;
};

/*! The main window of the program with its settings, message handler and a temporary folder. */
class JourneyFixture : public ::testing::Test {
protected:
	void SetUp() override;
	void TearDown() override;

	/*! Copies data/examples/<name> with the examples' shared folders (materials) into the
		temporary folder; the path of the copied project file.
	*/
	QString copyExample(const QString & name);

	/*! File - Open, the project chosen in the file dialog as the user types its name. The
		question whether single-element outputs become coordinate outputs ("Project Data
		Upgrade") fails the journey for a copy of a shipped example (answered No); for any
		other project it is answered with its default, Yes. Any other box fails.
	*/
	void openProjectFromFileMenu(const QString & projectFile);

	/*! Shows the simulation view; its start page. */
	VlrSimulationStartWidget * showSimulationStartPage();

	/*! Chooses the solver on the start page, sets "Close solver window on exit" (the box keeps
		its state when the graphical solver is chosen), clicks Start and waits for the program's
		end. The project check's question (warnings) is answered "Start anyway", a refusal
		(errors) fails the journey; a run request dialog (the output folder exists) is answered
		with a fresh start.
		When the program's lookup does not find the build tree's solver, its folders are put
		on PATH (with a note on the output), so that the journey is not stopped by the lookup.
	*/
	SolverEnd runSolverFromStartPage(bool graphical, bool closeOnExit);
	/*! As runSolverFromStartPage(), without waiting for the end: the process id of the started
		solver (0 when none was started).
	*/
	qint64 startSolverFromStartPage(bool graphical, bool closeOnExit);

	/*! Opens the report preview of a Reports menu action and calls inspect with the report
		while the preview is shown; then closes the preview. False when no preview appeared.
	*/
	bool withReportPreview(const char * actionName, const std::function<void(QDialog *, Wendle::Report *)> & inspect);

	/*! Reads <project dir>/<project>/results/<fileName>; fails the test (empty result) when it
		cannot be read.
	*/
	ResultSeries readResult(const QString & projectFile, const QString & fileName) const;

	/*! Saves a screenshot of the widget's window as journey_<name> (see above). */
	void screenshot(QWidget * widget, const QString & name);
	/*! Screenshot of the main window. */
	void screenshot(const QString & name);

	/*! The simulation view's "Show log file..." (the run's screen log), saved as a screenshot. */
	void screenshotOfLogDialog(const QString & name);

	/*! The screen log of the project's last run (for messages of failing tests). */
	static QString screenLog(const QString & projectFile);

	QTemporaryDir						m_tmp;
	QByteArray							m_oldPath;	///< PATH before the test (restored)
	/*! Prefix of the screenshots the helpers take themselves ("J3_10_"). */
	QString								m_stepPrefix;
	std::unique_ptr<VlrSettings>		m_settings;
	std::unique_ptr<VlrMessageHandler>	m_handler;
	std::unique_ptr<VlrMainWindow>		m_window;
};

/*! Sets an environment variable while alive. */
class EnvironmentValue {
public:
	EnvironmentValue(const char * name, const QByteArray & value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)),
		m_old(qgetenv(name)) { qputenv(name, value); }
	~EnvironmentValue() {
		if (m_had)
			qputenv(m_name, m_old);
		else
			qunsetenv(m_name);
	}
	EnvironmentValue(const EnvironmentValue &) = delete;
	EnvironmentValue & operator=(const EnvironmentValue &) = delete;
private:
	const char *	m_name;
	bool			m_had;
	QByteArray		m_old;
};

/*! The text of every item a report lays out (its tables as tab-separated lines), in order. */
QString reportText(Wendle::Report * report);

/*! Cuts the simulation time of the project file to the days given (the first duration of its
	simulation parameters), as journeys do that need no whole year.
*/
void setProjectDuration(const QString & project, const QString & days);

/*! Waits until the process (a child of this process, see above) ends; its end. */
SolverEnd waitForProcess(qint64 pid, int timeoutMs);

/*! Waits until the run the page started last (with this process id) ends, as the page tells
	it; its end. The page owns the solver's process and takes its exit code itself.
*/
SolverEnd waitForRunEnd(VlrSimulationStartWidget * page, qint64 pid, int timeoutMs);

} // namespace VlrJourney

#endif // VlrJourneySupportH
