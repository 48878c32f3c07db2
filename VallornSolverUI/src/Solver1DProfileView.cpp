#include "Solver1DProfileView.h"

#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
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

QPen envelopePen(const char * color) {
	QPen pen(QColor(color), 0, Qt::DashLine);
	pen.setCosmetic(true);
	return pen;
}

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
	layout->addWidget(m_progressBar, 1, 0, 1, 3);
	layout->addWidget(m_labelProgress, 2, 0, 1, 3);

	m_modelProfile1 = new PLV::LineSeriesContentModel(this);
	m_modelProfile2 = new PLV::LineSeriesContentModel(this);
	m_modelIntegral = new PLV::LineSeriesContentModel(this);
	m_modelProfile1->setAxisData(tr("Coordinate [m]"), AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText);
	m_modelProfile1->setAxisData(tr("Temperature [C]"), AbstractChartModel::YAxis, AbstractChartModel::AxisTitleText);
	m_modelProfile1->setAxisData(tr("Relative humidity [%]"), AbstractChartModel::Y2Axis, AbstractChartModel::AxisTitleText);
	m_modelProfile2->setAxisData(tr("Coordinate [m]"), AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText);
	m_modelProfile2->setAxisData(tr("Moisture content [kg/m3]"), AbstractChartModel::YAxis, AbstractChartModel::AxisTitleText);
	m_modelIntegral->setAxisData(tr("Time [%1]").arg("h"), AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText);
	m_modelIntegral->setAxisData(tr("Integral moisture mass [kg/m\u00b2]"), AbstractChartModel::YAxis,
								 AbstractChartModel::AxisTitleText);
	m_modelIntegral->setAxisData(false, AbstractChartModel::Y2Axis, AbstractChartModel::AxisEnabled);
	for (PLV::LineSeriesContentModel * m : { m_modelProfile1, m_modelProfile2, m_modelIntegral })
		setupChartModel(m);
	m_chartProfile1->setModel(m_modelProfile1);
	m_chartProfile2->setModel(m_modelProfile2);
	m_chartIntegral->setModel(m_modelIntegral);

	m_labelProgress->setFont(QFont("Consolas", 10));
}


void Solver1DProfileView::setupChartModel(PLV::LineSeriesContentModel * model) {
	model->setData(false, AbstractChartModel::LegendVisible);
	model->setData(QString(), AbstractChartModel::TitleText);
	model->setData(4, AbstractChartModel::LegendPosition);
	model->setData(true, AbstractChartModel::AxisScalesInside);
	QFont labelFont = QApplication::font();
	labelFont.setPointSize(8);
	QFont titleFont = labelFont;
	titleFont.setBold(true);
	for (AbstractChartModel::AxisPosition a : { AbstractChartModel::YAxis, AbstractChartModel::Y2Axis, AbstractChartModel::XAxis }) {
		model->setAxisData(labelFont, a, AbstractChartModel::AxisLabelFont);
		model->setAxisData(titleFont, a, AbstractChartModel::AxisTitleFont);
		model->setAxisData(a == AbstractChartModel::XAxis ? 4 : 0, a, AbstractChartModel::AxisTitleSpacing);
	}
}


void Solver1DProfileView::setIntegralValues(int seriesIndex, const std::vector<double> & times,
											const std::vector<double> & integral)
{
	const double latest = times.empty() ? 0 : times.back();
	const std::string unitName = KOR::Time::fittingTimeUnit(latest);
	// the values go in "s"; the axis shows them in the unit that fits the run so far
	m_modelIntegral->setAxisData(KOR::Unit(unitName).id(), AbstractChartModel::XAxis, AbstractChartModel::AxisUnit);
	m_modelIntegral->setValues(static_cast<unsigned int>(seriesIndex), unitVector(times, "s"), unitVector(integral, "kg"));
	m_modelIntegral->setAxisData(tr("Time [%1]").arg(QString::fromStdString(unitName)), AbstractChartModel::XAxis,
								 AbstractChartModel::AxisTitleText);
}


void Solver1DProfileView::updateProfiles(double t) {
	if (m_framework == nullptr)
		return;
	const VALLORN_MODEL::ModelImpl::ProfileSetup & setup = m_framework->profileSetup();
	if (setup.endTime > 0)
		m_progressBar->setValue(static_cast<int>(std::min(t * PROGRESS_FULL / setup.endTime, double(PROGRESS_FULL))));
	else
		m_progressBar->setValue(PROGRESS_FULL);
	if (setup.geometryType != VALLORN_MODEL::ModelImpl::ProfileSetup::GT_1D_X &&
		setup.geometryType != VALLORN_MODEL::ModelImpl::ProfileSetup::GT_1D_Y)
		return;

	for (PLV::Chart * c : { m_chartProfile1, m_chartProfile2, m_chartIntegral })
		c->prohibitUpdate();

	const bool hasT = setup.temperatureIndex >= 0;
	const bool hasRH = setup.relativeHumidityIndex >= 0;
	const bool hasW = setup.moistureMassDensityIndex >= 0;
	const std::vector<MSF::ProfileRecord> & profiles = m_framework->m_profiles;
	const std::vector<double> & times = m_framework->m_profileTimes;
	if (!m_seriesCreated) {
		m_seriesCreated = true;
		if (!hasW) {
			m_chartProfile2->hide();
			m_chartIntegral->hide();
		}
		for (const MSF::ProfileRecord & r : profiles) {
			ProfileSeries s;
			const KOR::UnitVector x = unitVector(r.m_values[MSF::PV_Coordinates], "m");
			if (hasT) {
				s.m_temperature = m_modelProfile1->seriesCount();
				m_modelProfile1->addDataSet(x, unitVector(r.m_values[MSF::PV_Temperature], "C"), tr("Temperatures [C]"));
				m_modelProfile1->addDataSet(x, unitVector(r.m_values[MSF::PV_MinTemperature], "C"), tr("Min. Temperatures [C]"));
				m_modelProfile1->addDataSet(x, unitVector(r.m_values[MSF::PV_MaxTemperature], "C"), tr("Max. Temperatures [C]"));
				m_modelProfile1->setSeriesData(solidPen("#b02020", 2), s.m_temperature, AbstractLineSeriesModel::SeriesPen);
				m_modelProfile1->setSeriesData(envelopePen("#a00000"), s.m_temperature + 1, AbstractLineSeriesModel::SeriesPen);
				m_modelProfile1->setSeriesData(envelopePen("#a00000"), s.m_temperature + 2, AbstractLineSeriesModel::SeriesPen);
			}
			if (hasRH) {
				s.m_humidity = m_modelProfile1->seriesCount();
				const QString title = tr("Relative Humidity [%]");
				m_modelProfile1->addDataSet(x, unitVector(r.m_values[MSF::PV_RelativeHumidity], "%"), title);
				m_modelProfile1->addDataSet(x, unitVector(r.m_values[MSF::PV_MinRelativeHumidity], "%"), "Min. " + title);
				m_modelProfile1->addDataSet(x, unitVector(r.m_values[MSF::PV_MaxRelativeHumidity], "%"), "Max. " + title);
				for (int k = 0; k < 3; ++k)
					m_modelProfile1->setSeriesData(false, s.m_humidity + k, AbstractLineSeriesModel::SeriesLeftAxis);
				m_modelProfile1->setSeriesData(solidPen("#00BFFF", 3), s.m_humidity, AbstractLineSeriesModel::SeriesPen);
				m_modelProfile1->setSeriesData(envelopePen("#1E90FF"), s.m_humidity + 1, AbstractLineSeriesModel::SeriesPen);
				m_modelProfile1->setSeriesData(envelopePen("#1E90FF"), s.m_humidity + 2, AbstractLineSeriesModel::SeriesPen);
			}
			if (hasW) {
				s.m_moisture = m_modelProfile2->seriesCount();
				m_modelProfile2->addDataSet(x, unitVector(r.m_values[MSF::PV_MoistureContent], "kg/m3"), tr("Moisture content [kg/m3]"));
				m_modelProfile2->addDataSet(x, unitVector(r.m_values[MSF::PV_MinMoistureContent], "kg/m3"),
											tr("Min. Moisture content [kg/m3]"));
				m_modelProfile2->addDataSet(x, unitVector(r.m_values[MSF::PV_MaxMoistureContent], "kg/m3"),
											tr("Max. Moisture content [kg/m3]"));
				m_modelProfile2->setSeriesData(solidPen("#0000CD", 3), s.m_moisture, AbstractLineSeriesModel::SeriesPen);
				m_modelProfile2->setSeriesData(envelopePen("#191970"), s.m_moisture + 1, AbstractLineSeriesModel::SeriesPen);
				m_modelProfile2->setSeriesData(envelopePen("#191970"), s.m_moisture + 2, AbstractLineSeriesModel::SeriesPen);
				s.m_integral = m_modelIntegral->seriesCount();
				m_modelIntegral->addDataSet(unitVector(times, "s"), unitVector(r.m_values[MSF::PV_IntegralMoisture], "kg"),
											tr("Moisture content integral [kg/m\u00b2]"));
				m_modelIntegral->setSeriesData(solidPen("#0000CD", 3), s.m_integral, AbstractLineSeriesModel::SeriesPen);
				setIntegralValues(s.m_integral, times, r.m_values[MSF::PV_IntegralMoisture]);
			}
			m_series.push_back(s);
		}
	}
	else {
		for (std::size_t p = 0; p < profiles.size() && p < m_series.size(); ++p) {
			const MSF::ProfileRecord & r = profiles[p];
			const ProfileSeries & s = m_series[p];
			const unsigned int iT = static_cast<unsigned int>(s.m_temperature);
			const unsigned int iRH = static_cast<unsigned int>(s.m_humidity);
			const unsigned int iW = static_cast<unsigned int>(s.m_moisture);
			if (s.m_temperature >= 0) {
				m_modelProfile1->setYValues(iT, r.m_values[MSF::PV_Temperature].data());
				m_modelProfile1->setYValues(iT + 1, r.m_values[MSF::PV_MinTemperature].data());
				m_modelProfile1->setYValues(iT + 2, r.m_values[MSF::PV_MaxTemperature].data());
			}
			if (s.m_humidity >= 0) {
				m_modelProfile1->setYValues(iRH, r.m_values[MSF::PV_RelativeHumidity].data());
				m_modelProfile1->setYValues(iRH + 1, r.m_values[MSF::PV_MinRelativeHumidity].data());
				m_modelProfile1->setYValues(iRH + 2, r.m_values[MSF::PV_MaxRelativeHumidity].data());
			}
			if (s.m_moisture >= 0) {
				m_modelProfile2->setYValues(iW, r.m_values[MSF::PV_MoistureContent].data());
				m_modelProfile2->setYValues(iW + 1, r.m_values[MSF::PV_MinMoistureContent].data());
				m_modelProfile2->setYValues(iW + 2, r.m_values[MSF::PV_MaxMoistureContent].data());
			}
			if (s.m_integral >= 0)
				setIntegralValues(s.m_integral, times, r.m_values[MSF::PV_IntegralMoisture]);
		}
	}

	for (PLV::Chart * c : { m_chartProfile1, m_chartProfile2, m_chartIntegral }) {
		c->allowUpdateAndReplot();
		c->setAutoFillBackground(false);
	}
}
