/*	The page "Current profiles" of the solver window: for a one-dimensional construction the
	current temperature and relative humidity profiles with their envelopes, the moisture
	content profile with its envelopes and the integral moisture over time, on three
	PLV::Chart line charts; below them the simulated fraction of the run and the last line of
	the latest message. The values come from the monitoring framework's cache.
*/
#ifndef Solver1DProfileViewH
#define Solver1DProfileViewH

#include <vector>

#include <QWidget>

class QLabel;
class QProgressBar;
class MonitoringSolverFramework;

namespace PLV {
	class Chart;
	class LineSeriesContentModel;
}

/*! The profile page (see file comment). */
class Solver1DProfileView : public QWidget {
	Q_OBJECT
public:
	explicit Solver1DProfileView(QWidget * parent = nullptr);

	/*! The framework whose cache the view reads (not owned). */
	void setDataSource(MonitoringSolverFramework * framework) { m_framework = framework; }

	/*! Redraws for the simulation time t [s]; the caller holds the framework's cache mutex.
		The series are made at the first call (one set per profile), later calls change values.
	*/
	void updateProfiles(double t);

	/*! Shows the last line of the latest message below the charts: a progress line of the
		solver gets the names of its fields (progressText), any other line shows as it is.
	*/
	void setLastLine(const QString & line);

	/*! The solver's progress line ("305.708 d 02.11.20 17:00:00 5.505 s 55.536 d/s
		60.000 d/s 1.023 min") with the name of each field, on one line; an empty text
		for a line of another form.
	*/
	static QString progressText(const QString & line);

	QProgressBar *				m_progressBar;
	QLabel *					m_labelProgress;
	PLV::Chart *				m_chartProfile1;
	PLV::Chart *				m_chartProfile2;
	PLV::Chart *				m_chartIntegral;
	PLV::LineSeriesContentModel *	m_modelProfile1;
	PLV::LineSeriesContentModel *	m_modelProfile2;
	PLV::LineSeriesContentModel *	m_modelIntegral;

private:
	/*! Series positions of one profile in the three models, -1 when not made: current
		profile, minimum and maximum of each quantity.
	*/
	struct ProfileSeries {
		int	m_temperature[3] = { -1, -1, -1 };
		int	m_humidity[3] = { -1, -1, -1 };
		int	m_moisture[3] = { -1, -1, -1 };
		int	m_integral = -1;
	};

	/*! Legend, title, fonts and spacings every model of the view shares. */
	void setupChartModel(PLV::LineSeriesContentModel * model);
	/*! The integral's time values in the unit that fits the latest profile time. */
	void setIntegralValues(int seriesIndex, const std::vector<double> & times, const std::vector<double> & integral);

	MonitoringSolverFramework *	m_framework = nullptr;
	bool						m_seriesCreated = false;
	std::vector<ProfileSeries>	m_series;
};

#endif // Solver1DProfileViewH
