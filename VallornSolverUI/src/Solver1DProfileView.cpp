/*
 * Shows the framework's cached profiles in three charts above a progress bar and a text line. The
 * constructor gives each chart its own content model. The first updateProfiles() call for a
 * one-dimensional geometry adds the line series and notes their indices in m_series; later calls
 * only replace the values at these indices, so record p of the cache stays tied to entry p of
 * m_series. The text line has a path of its own: setLastLine() shows the solver's line, labelled
 * where progressText() recognises its columns.
 */
#include "Solver1DProfileView.h"

#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QPen>
#include <QProgressBar>

#include <KOR_Time.h>
#include <KOR_UnitVector.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

#include "MonitoringSolverFramework.h"

namespace {

using PLV::AbstractChartModel;
using PLV::AbstractLineSeriesModel;
typedef MonitoringSolverFramework MSF;

/*! Full scale of the progress bar. */
const int PROGRESS_FULL = 1000;

QPen solidPen(const char * color, double width) {
	return QPen(QColor(color), width, Qt::SolidLine);
}

/*! Current profile (k = 0) solid and wide, its minimum (1) dashed and maximum (2) dotted,
	all in the colour of their quantity.
*/
QPen profilePen(const char * color, int k) {
	if (k == 0)
		return solidPen(color, 2.5);
	QPen pen(QColor(color), 1.5, k == 1 ? Qt::DashLine : Qt::DotLine);
	// A cosmetic pen keeps its width whatever scaling the painter applies.
	pen.setCosmetic(true);
	return pen;
}

/*! Profile values and legend entries of current profile, minimum and maximum. */
const MSF::ProfileVector TEMPERATURE[3] = { MSF::PV_Temperature, MSF::PV_MinTemperature, MSF::PV_MaxTemperature };
// The order current, minimum, maximum has to be the same in all these arrays and in profilePen(),
// as one index k picks vector, title and pen together.
const MSF::ProfileVector HUMIDITY[3] = { MSF::PV_RelativeHumidity, MSF::PV_MinRelativeHumidity, MSF::PV_MaxRelativeHumidity };
const MSF::ProfileVector MOISTURE[3] = { MSF::PV_MoistureContent, MSF::PV_MinMoistureContent, MSF::PV_MaxMoistureContent };
// The macro only marks the texts for translation and leaves them as they are; tr() looks them up
// when the series is added.
const char * const TEMPERATURE_TITLE[3] = {
	QT_TRANSLATE_NOOP("Solver1DProfileView", "Temperature"),
	QT_TRANSLATE_NOOP("Solver1DProfileView", "Temperature, minimum"),
	QT_TRANSLATE_NOOP("Solver1DProfileView", "Temperature, maximum") };
const char * const HUMIDITY_TITLE[3] = {
	QT_TRANSLATE_NOOP("Solver1DProfileView", "Relative humidity"),
	QT_TRANSLATE_NOOP("Solver1DProfileView", "Relative humidity, minimum"),
	QT_TRANSLATE_NOOP("Solver1DProfileView", "Relative humidity, maximum") };
const char * const MOISTURE_TITLE[3] = {
	QT_TRANSLATE_NOOP("Solver1DProfileView", "Moisture content"),
	QT_TRANSLATE_NOOP("Solver1DProfileView", "Moisture content, minimum"),
	QT_TRANSLATE_NOOP("Solver1DProfileView", "Moisture content, maximum") };

KOR::UnitVector unitVector(const std::vector<double> & values, const char * unit) {
	return KOR::UnitVector(values.begin(), values.end(), KOR::Unit(unit));
}

} // namespace


Solver1DProfileView::Solver1DProfileView(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("Solver1DProfileView");
	QGridLayout * layout = new QGridLayout(this);
	layout->setObjectName("gridLayout");
	layout->setContentsMargins(0, 0, 0, 0);
	m_chartProfile1 = new PLV::Chart(this);
	m_chartProfile1->setObjectName("widgetProfile1");
	m_chartProfile1->setMinimumSize(200, 500);
	m_chartProfile2 = new PLV::Chart(this);
	m_chartProfile2->setObjectName("widgetProfile2");
	m_chartIntegral = new PLV::Chart(this);
	m_chartIntegral->setObjectName("widgetIntegralMoisture");
	for (PLV::Chart * c : { m_chartProfile1, m_chartProfile2, m_chartIntegral })
		c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	m_progressBar = new QProgressBar(this);
	m_progressBar->setObjectName("progressBar");
	m_progressBar->setFixedHeight(6);
	m_progressBar->setMaximum(PROGRESS_FULL);
	m_progressBar->setTextVisible(false);
	m_progressBar->setValue(0);
	m_labelProgress = new QLabel(this);
	m_labelProgress->setObjectName("labelProgress");
	m_labelProgress->setAlignment(Qt::AlignCenter);
	layout->addWidget(m_chartProfile1, 0, 0);
	layout->addWidget(m_chartProfile2, 0, 1);
	layout->addWidget(m_chartIntegral, 0, 2);
	// Bar and label each span the three chart columns.
	layout->addWidget(m_progressBar, 1, 0, 1, 3);
	layout->addWidget(m_labelProgress, 2, 0, 1, 3);

	m_modelProfile1 = new PLV::LineSeriesContentModel(this);
	m_modelProfile2 = new PLV::LineSeriesContentModel(this);
	m_modelIntegral = new PLV::LineSeriesContentModel(this);
	m_modelProfile1->setAxisData(tr("Coordinate [m]"), AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText);
	m_modelProfile1->setAxisData(tr("Temperature [\u00b0C]"), AbstractChartModel::YAxis, AbstractChartModel::AxisTitleText);
	m_modelProfile1->setAxisData(tr("Relative humidity [%]"), AbstractChartModel::Y2Axis, AbstractChartModel::AxisTitleText);
	m_modelProfile2->setAxisData(tr("Coordinate [m]"), AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText);
	m_modelProfile2->setAxisData(tr("Moisture content [kg/m\u00b3]"), AbstractChartModel::YAxis, AbstractChartModel::AxisTitleText);
	m_modelIntegral->setAxisData(tr("Time [%1]").arg("h"), AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText);
	m_modelIntegral->setAxisData(tr("Integral moisture mass [kg/m\u00b2]"), AbstractChartModel::YAxis,
								 AbstractChartModel::AxisTitleText);
	m_modelIntegral->setAxisData(false, AbstractChartModel::Y2Axis, AbstractChartModel::AxisEnabled);
	for (PLV::LineSeriesContentModel * m : { m_modelProfile1, m_modelProfile2, m_modelIntegral })
		setupChartModel(m);
	// the profiles draw several lines each: the legend tells current profile and envelopes,
	// temperature and humidity apart; the integral is one line on its own axis
	for (PLV::LineSeriesContentModel * m : { m_modelProfile1, m_modelProfile2 }) {
		// Has to follow setupChartModel(), which hides the legend and sets another position in all
		// three models.
		m->setData(true, AbstractChartModel::LegendVisible);
		m->setData(2, AbstractChartModel::LegendPosition);		// below the chart
		m->setData(1, AbstractChartModel::LegendIconStyle);		// the line as drawn
		m->setData(28, AbstractChartModel::LegendIconWidth);
		// Holds until the first updateProfiles() call, which widens the legend to two columns when
		// both temperature and humidity exist.
		m->setData(1, AbstractChartModel::LegendMaxColumns);
		m->setData(0, AbstractChartModel::LegendSpacing);
	}
	m_chartProfile1->setModel(m_modelProfile1);
	m_chartProfile2->setModel(m_modelProfile2);
	m_chartIntegral->setModel(m_modelIntegral);

	m_labelProgress->setFont(QFont("Consolas", 10));
}


// Matches the whole line against one pattern and puts labels before the captured columns. A line
// of any other form gives an empty string, which setLastLine() takes as the sign to show the line
// unchanged.
QString Solver1DProfileView::progressText(const QString & line) {
	// the columns of the solver's progress line: simulated time, its date (absent without a
	// calendar), elapsed wall-clock time, mean and current speed, and the time left ("---"
	// while unknown); durations are a number and a unit; an intermediate line ends in " *"
	static const QString duration = QStringLiteral("[0-9.]+ (?:ms|s|min|h|d|a)");
	// Each %1 becomes the duration pattern, whose inner group does not capture, so the columns
	// keep the numbers 1 to 6. The date is matched lazily and may be empty: in "12 d  3 min  4 d/s
	// 5 d/s  2 min *" group 1 is "12 d", group 2 empty, group 3 "3 min", and group 6 "2 min"
	// without the star.
	static const QRegularExpression pattern(
		QStringLiteral("^\\s*(%1)\\s+(.*?)\\s*(%1)\\s+(%1/s)\\s+(%1/s)\\s+(---|%1)(?:\\s+\\*)?\\s*$").arg(duration));
	const QRegularExpressionMatch m = pattern.match(line);
	if (!m.hasMatch())
		return QString();
	const QString left = m.captured(6) == QLatin1String("---") ? tr("unknown") : m.captured(6);
	// one line: a second would make the window taller than a laptop screen leaves
	const QString simulated = m.captured(2).isEmpty() ? m.captured(1)
		: tr("%1 (%2)", "simulated time (its date)").arg(m.captured(1), m.captured(2));
	return tr("Simulated time: %1   Elapsed time: %2   Mean speed: %3   Current speed: %4   Time left: %5")
		.arg(simulated, m.captured(3), m.captured(4), m.captured(5), left);
}


void Solver1DProfileView::setLastLine(const QString & line) {
	const QString labelled = progressText(line);
	m_labelProgress->setText(labelled.isEmpty() ? line : labelled);
}


// Sets what the three charts have in common; the constructor changes the legend of the two profile
// charts afterwards.
void Solver1DProfileView::setupChartModel(PLV::LineSeriesContentModel * model) {
	model->setData(false, AbstractChartModel::LegendVisible);
	model->setData(QString(), AbstractChartModel::TitleText);
	model->setData(4, AbstractChartModel::LegendPosition);
	model->setData(true, AbstractChartModel::AxisScalesInside);
	QFont labelFont = QApplication::font();
	labelFont.setPointSize(8);
	// Copied after the size is set and before bold is switched on, so titles share the small size
	// while labels and legend stay regular.
	QFont titleFont = labelFont;
	titleFont.setBold(true);
	model->setData(labelFont, AbstractChartModel::LegendFont);
	for (AbstractChartModel::AxisPosition a : { AbstractChartModel::YAxis, AbstractChartModel::Y2Axis, AbstractChartModel::XAxis }) {
		model->setAxisData(labelFont, a, AbstractChartModel::AxisLabelFont);
		model->setAxisData(titleFont, a, AbstractChartModel::AxisTitleFont);
		model->setAxisData(a == AbstractChartModel::XAxis ? 4 : 0, a, AbstractChartModel::AxisTitleSpacing);
	}
}


// Replaces the whole integral line, times included, because both vectors grow with every cache
// update. The index is cast to unsigned, so it must not be negative. The x axis belongs to the
// model, not the series: with several profiles, each call sets its unit and title again from the
// same times.
void Solver1DProfileView::setIntegralValues(int seriesIndex, const std::vector<double> & times,
											const std::vector<double> & integral)
{
	// Without times the unit is chosen for 0, as back() must not be called on an empty vector.
	const double latest = times.empty() ? 0 : times.back();
	const std::string unitName = KOR::Time::fittingTimeUnit(latest);
	// the values go in "s"; the axis shows them in the unit that fits the run so far
	m_modelIntegral->setAxisData(KOR::Unit(unitName).id(), AbstractChartModel::XAxis, AbstractChartModel::AxisUnit);
	m_modelIntegral->setValues(static_cast<unsigned int>(seriesIndex), unitVector(times, "s"), unitVector(integral, "kg"));
	// The title repeats the unit chosen above; changing one without the other would label the axis
	// wrongly.
	m_modelIntegral->setAxisData(tr("Time [%1]").arg(QString::fromStdString(unitName)), AbstractChartModel::XAxis,
								 AbstractChartModel::AxisTitleText);
}


// Brings bar and charts to the state of the cache. It reads m_profiles and m_profileTimes without
// locking, so the caller has to hold the framework's m_cacheMutex or otherwise keep the solver
// from writing them meanwhile.
void Solver1DProfileView::updateProfiles(double t) {
	if (m_framework == nullptr)
		return;
	const VALLORN_MODEL::ModelImpl::ProfileSetup & setup = m_framework->profileSetup();
	// Time 432000 of an end time of 864000 gives 432000 * 1000 / 864000 = 500, half the bar. A
	// time past the end is capped at full scale, and an end time of zero or less shows a full bar
	// instead of dividing by it.
	if (setup.endTime > 0)
		m_progressBar->setValue(static_cast<int>(std::min(t * PROGRESS_FULL / setup.endTime, double(PROGRESS_FULL))));
	else
		m_progressBar->setValue(PROGRESS_FULL);
	// For other geometries only the progress bar moves. The return stands before prohibitUpdate(),
	// so no chart is left with its updates held back.
	if (setup.geometryType != VALLORN_MODEL::ModelImpl::ProfileSetup::GT_1D_X &&
		setup.geometryType != VALLORN_MODEL::ModelImpl::ProfileSetup::GT_1D_Y)
		return;

	// Holds back redrawing while many series change one by one; the loop at the end releases each
	// chart, so a return added in between would leave them frozen.
	for (PLV::Chart * c : { m_chartProfile1, m_chartProfile2, m_chartIntegral })
		c->prohibitUpdate();

	// A negative slot marks a quantity the model does not have; it gets no lines.
	const bool hasT = setup.temperatureIndex >= 0;
	const bool hasRH = setup.relativeHumidityIndex >= 0;
	const bool hasW = setup.moistureMassDensityIndex >= 0;
	const std::vector<MSF::ProfileRecord> & profiles = m_framework->m_profiles;
	const std::vector<double> & times = m_framework->m_profileTimes;
	// Series are made once, from the records present now. Records that appear later would get no
	// lines, so the framework must have filled its cache before the first call that comes this
	// far.
	if (!m_seriesCreated) {
		m_seriesCreated = true;
		if (!hasW) {
			m_chartProfile2->hide();
			m_chartIntegral->hide();
		}
		// two columns of temperature and humidity lines side by side: the current profile,
		// then the minimum, then the maximum
		m_modelProfile1->setData(hasT && hasRH ? 2 : 1, AbstractChartModel::LegendMaxColumns);
		for (const MSF::ProfileRecord & r : profiles) {
			ProfileSeries s;
			const KOR::UnitVector x = unitVector(r.m_values[MSF::PV_Coordinates], "m");
			for (int k = 0; k < 3; ++k) {
				if (hasT) {
					// The count before adding is the index the new series will get. In an empty
					// model with both quantities, the first profile has temperature at 0, 2 and 4
					// and humidity at 1, 3 and 5, and the next profile starts at 6. This
					// alternation also fills the two legend columns.
					s.m_temperature[k] = m_modelProfile1->seriesCount();
					m_modelProfile1->addDataSet(x, unitVector(r.m_values[TEMPERATURE[k]], "C"), tr(TEMPERATURE_TITLE[k]));
					m_modelProfile1->setSeriesData(profilePen("#b02020", k), s.m_temperature[k], AbstractLineSeriesModel::SeriesPen);
				}
				if (hasRH) {
					s.m_humidity[k] = m_modelProfile1->seriesCount();
					m_modelProfile1->addDataSet(x, unitVector(r.m_values[HUMIDITY[k]], "%"), tr(HUMIDITY_TITLE[k]));
					// Moves humidity to the right axis, which carries the percent title;
					// temperature stays on the left.
					m_modelProfile1->setSeriesData(false, s.m_humidity[k], AbstractLineSeriesModel::SeriesLeftAxis);
					m_modelProfile1->setSeriesData(profilePen("#1E90FF", k), s.m_humidity[k], AbstractLineSeriesModel::SeriesPen);
				}
				if (hasW) {
					s.m_moisture[k] = m_modelProfile2->seriesCount();
					m_modelProfile2->addDataSet(x, unitVector(r.m_values[MOISTURE[k]], "kg/m3"), tr(MOISTURE_TITLE[k]));
					m_modelProfile2->setSeriesData(profilePen("#0000CD", k), s.m_moisture[k], AbstractLineSeriesModel::SeriesPen);
				}
			}
			if (hasW) {
				s.m_integral = m_modelIntegral->seriesCount();
				m_modelIntegral->addDataSet(unitVector(times, "s"), unitVector(r.m_values[MSF::PV_IntegralMoisture], "kg"),
											tr("Moisture content integral [kg/m\u00b2]"));
				m_modelIntegral->setSeriesData(solidPen("#0000CD", 3), s.m_integral, AbstractLineSeriesModel::SeriesPen);
				// Called at once so that axis unit and title already fit the times when the line
				// is first drawn.
				setIntegralValues(s.m_integral, times, r.m_values[MSF::PV_IntegralMoisture]);
			}
			// Pushed for every record, even one without any line, so that positions in m_series
			// and in the cache stay equal.
			m_series.push_back(s);
		}
	}
	else {
		for (std::size_t p = 0; p < profiles.size() && p < m_series.size(); ++p) {
			const MSF::ProfileRecord & r = profiles[p];
			const ProfileSeries & s = m_series[p];
			for (int k = 0; k < 3; ++k) {
				// Only y values are replaced, since the coordinates do not change after the first
				// sizing. The bare pointer carries no length: the vector must still have as many
				// values as when the series was added, which the framework keeps by sizing its
				// records once.
				if (s.m_temperature[k] >= 0)
					m_modelProfile1->setYValues(static_cast<unsigned int>(s.m_temperature[k]), r.m_values[TEMPERATURE[k]].data());
				if (s.m_humidity[k] >= 0)
					m_modelProfile1->setYValues(static_cast<unsigned int>(s.m_humidity[k]), r.m_values[HUMIDITY[k]].data());
				if (s.m_moisture[k] >= 0)
					m_modelProfile2->setYValues(static_cast<unsigned int>(s.m_moisture[k]), r.m_values[MOISTURE[k]].data());
			}
			// Unlike the profiles, this line gains points, so x and y are both set anew.
			if (s.m_integral >= 0)
				setIntegralValues(s.m_integral, times, r.m_values[MSF::PV_IntegralMoisture]);
		}
	}

	for (PLV::Chart * c : { m_chartProfile1, m_chartProfile2, m_chartIntegral }) {
		// Ends the hold set above and draws all changes of this call in one go.
		c->allowUpdateAndReplot();
		c->setAutoFillBackground(false);
	}
}
