/*
 * Draws one climate file as five stacked charts and shows its mean temperature and yearly rain
 * load. Charts and models sit in two arrays that share the ChartIndex numbering, while the order
 * on screen is separate. updateCharts detaches the models, builds a time axis in days, sends the
 * quantities through updateSeries, attaches the models again and then fills the labels.
 * m_shownFile remembers the path drawn last, so a repeated call for it returns at once.
 */
#include "VlrClimateViewWidget.h"

#include <Wendle_DisplayUnit.h>

#include "VlrDisplayUnitText.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QPen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

#include <ZELM_AnnualSum.h>

#include "VlrClimateFileInfo.h"

using PLV::AbstractChartModel;
using ZELM::ClimateDataLoader;

// The charts get no model here, so they stay empty until updateCharts attaches the models.
VlrClimateViewWidget::VlrClimateViewWidget(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("VlrClimateViewWidget");
	setWindowTitle("Form");
	resize(490, 993);
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout");
	QLabel * label = new QLabel(tr("Annual mean temperature:"), this);
	label->setObjectName("label");
	m_labelMeanTemperature = new QLabel(this);
	m_labelMeanTemperature->setObjectName("labelMeanTemperature");
	QLabel * label2 = new QLabel(tr("Annual rain load:"), this);
	label2->setObjectName("label_2");
	m_labelRainLoad = new QLabel(this);
	m_labelRainLoad->setObjectName("labelRainLoad");
	m_labelRainSource = new QLabel(this);
	m_labelRainSource->setObjectName("labelRainSource");
	m_labelRainSource->setWordWrap(true);
	m_labelRainSource->hide();
	m_scrollArea = new QScrollArea(this);
	m_scrollArea->setObjectName("scrollArea");
	m_scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
	// The contents follow the width of the scroll area; the minimum height of 130 per chart means
	// five charts need at least 650 pixels, and below that the area scrolls.
	m_scrollArea->setWidgetResizable(true);
	QWidget * contents = new QWidget;
	contents->setObjectName("scrollAreaWidgetContents");
	QVBoxLayout * charts = new QVBoxLayout(contents);
	charts->setObjectName("verticalLayout");
	m_scrollArea->setWidget(contents);
	grid->addWidget(label, 0, 0);
	grid->addWidget(m_labelMeanTemperature, 0, 1);
	grid->addWidget(label2, 1, 0);
	grid->addWidget(m_labelRainLoad, 1, 1);
	grid->addWidget(m_labelRainSource, 2, 0, 1, 2);
	grid->addWidget(m_scrollArea, 3, 0, 1, 2);
	grid->setColumnStretch(1, 1);

	// top to bottom: temperature, short-wave, humidity, long-wave, rain
	const int order[NUM_CI] = { CI_Temperature, CI_ShortwaveRadiation, CI_RelativeHumidity, CI_LongwaveRadiation, CI_Rain };
	// Names and titles are indexed by ChartIndex, not by position on screen, so a new enum value
	// needs an entry at the same place in both arrays and one in the order array.
	const char * const names[NUM_CI] = { "widgetChartTemperature", "widgetChartRelativeHumidity",
										 "widgetChartShortwaveRadiation", "widgetChartLongwaveRadiation", "widgetChartRain" };
	const QString titles[NUM_CI] = { tr("Temperature in [C]"), tr("Relative humidity in [%]"),
									 tr("Shortwave solar radiation in [W/m2]"), tr("Sky radiation in [W/m2]"),
									 tr("Rain in [l/m2h]") };
	for (int i = 0; i < NUM_CI; ++i) {
		// Created without a parent, so no QObject tree deletes the model; the destructor has to.
		PLV::LineSeriesContentModel * m = new PLV::LineSeriesContentModel(nullptr);
		m_models[std::size_t(i)] = m;
		m->setAxisData(i == CI_Rain ? tr("Time in [d]") : QString(), AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText);
		m->setData(false, AbstractChartModel::LegendVisible);
		// One QFont value serves both axes and is then enlarged and made bold for the title. The
		// axes were given their copy before that, so the order of these calls matters.
		QFont font = m->axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisLabelFont).value<QFont>();
		font.setPointSize(8);
		m->setAxisData(font, AbstractChartModel::XAxis, AbstractChartModel::AxisLabelFont);
		m->setAxisData(font, AbstractChartModel::YAxis, AbstractChartModel::AxisLabelFont);
		m->setAxisData(0, AbstractChartModel::XAxis, AbstractChartModel::AxisLabelSpacing);
		font.setPointSize(9);
		font.setBold(true);
		m->setData(font, AbstractChartModel::TitleFont);
		m->setData(true, AbstractChartModel::AxisScalesInside);
		m->setAxisData(false, AbstractChartModel::XAxis, AbstractChartModel::AxisMinorGridVisible);
		m->setAxisData(false, AbstractChartModel::YAxis, AbstractChartModel::AxisMinorGridVisible);
		m->setData(VlrDisplayUnitText::withDisplayUnits(titles[i]), AbstractChartModel::TitleText);
		// times in days; given here, as a date axis would otherwise leave its first series without x unit
		m->setAxisData(KOR::Unit("d").id(), AbstractChartModel::XAxis, AbstractChartModel::AxisUnit);
	}
	// Charts are added in screen order but stored under their model index: position 1 gives i = 2,
	// so the second chart from the top is m_charts[2], the short-wave one.
	for (int pos = 0; pos < NUM_CI; ++pos) {
		const int i = order[pos];
		PLV::Chart * chart = new PLV::Chart(contents);
		chart->setObjectName(names[i]);
		chart->setMinimumSize(200, 130);
		charts->addWidget(chart);
		m_charts[std::size_t(i)] = chart;
	}
}


VlrClimateViewWidget::~VlrClimateViewWidget() {
	// The charts are child widgets and outlive this body, as the QWidget destructor deletes them
	// later. They must let go of the models before these are deleted, or they would keep dangling
	// pointers.
	for (PLV::Chart * c : m_charts)
		c->setModel(nullptr);
	for (PLV::LineSeriesContentModel * m : m_models)
		delete m;
}


// Adds the trapezoid between each pair of neighbouring points, so uneven time steps are weighted
// correctly. For x = 0, 1, 3 and y = 2, 4, 4 this gives 3 + 8 = 11. The shorter vector ends the
// sum, and fewer than two points give 0.
double VlrClimateViewWidget::trapezoidalIntegral(const std::vector<double> & x, const std::vector<double> & y) {
	double sum = 0;
	for (std::size_t i = 1; i < x.size() && i < y.size(); ++i)
		sum += (y[i] + y[i - 1]) / 2 * (x[i] - x[i - 1]);
	return sum;
}


// updateCharts does not touch this label, so the text stays across file changes until the next
// call here.
void VlrClimateViewWidget::setRainSource(const QString & text) {
	m_labelRainSource->setText(text);
	m_labelRainSource->setVisible(!text.isEmpty());
}


// Divides the integral by the time span: the values 2, 4, 4 at 0, 1, 3 give 11 / 3, about 3.67,
// where a plain average would give 3.33. With fewer than two times there is no span, so the first
// value is returned, or 0 without values. The first and last time must differ.
double VlrClimateViewWidget::trapezoidalMean(const std::vector<double> & x, const std::vector<double> & y) {
	if (x.size() < 2)
		return y.empty() ? 0 : y.front();
	return trapezoidalIntegral(x, y) / (x.back() - x.front());
}


// The status decides first, then the vector lengths, then whether the series already exists.
// Replacing the values of an existing series leaves its title and colour as they were set when it
// was added.
void VlrClimateViewWidget::updateSeries(int model, int seriesIndex, int status, const std::vector<double> & x,
										const std::vector<double> & y, const char * unit, const QString & title,
										const QColor & color)
{
	PLV::LineSeriesContentModel * m = m_models[std::size_t(model)];
	if (status != 0) {
		// The series may never have been added, so the index is checked before removal.
		if (seriesIndex < m->seriesCount())
			m->removeDataSet(unsigned(seriesIndex));
		return;
	}
	const KOR::Unit xUnit("d"), yUnit(unit);
	if (y.size() == x.size()) {
		KOR::UnitVector xv(x.begin(), x.end(), xUnit), yv(y.begin(), y.end(), yUnit);
		if (seriesIndex < m->seriesCount())
			m->setValues(unsigned(seriesIndex), xv, yv);
		else {
			m->addDataSet(xv, yv, title);
			// A new series goes to the end of the model, so its index comes from the count after
			// adding.
			const int added = m->seriesCount() - 1;
			m->setSeriesData(color, added, PLV::AbstractLineSeriesModel::SeriesColor);
			// The pen is read back, changed and stored again, which keeps its other properties.
			QPen pen = m->seriesData(added, PLV::AbstractLineSeriesModel::SeriesPen).value<QPen>();
			pen.setColor(color);
			pen.setWidth(1);
			m->setSeriesData(pen, added, PLV::AbstractLineSeriesModel::SeriesPen);
		}
	}
	else if (seriesIndex < m->seriesCount()) {
		// Values that do not fit the time points cannot be drawn. An existing series is emptied
		// but keeps its units and its place; a series not yet there is not added.
		KOR::UnitVector xv, yv;
		xv.m_unit = xUnit;
		yv.m_unit = yUnit;
		m->setValues(unsigned(seriesIndex), xv, yv);
	}
}


void VlrClimateViewWidget::updateCharts(const VlrClimateFileInfo & info) {
	const QString file = info.m_fileInfo.absoluteFilePath();
	// Only the path is compared, so new contents under the same path are not drawn by this call. A
	// descriptor with an empty path never counts as shown.
	if (!m_shownFile.isEmpty() && file == m_shownFile)
		return;
	// The models are attached again only after all series are set, so the charts never show a
	// half-filled model. On the early return below they stay detached, which is what empties the
	// charts.
	for (PLV::Chart * c : m_charts)
		c->setModel(nullptr);
	if (!info.hasTemperature() && !info.hasRelativeHumidity() && !info.hasSolarRadiation() &&
		!info.hasLongWaveRadiation() && !info.hasDrivingRain())
	{
		// nothing to draw: no values of an earlier file stay in the labels
		m_shownFile.clear();
		m_labelMeanTemperature->setText("-");
		m_labelRainLoad->setText("-");
		return;
	}

	const ClimateDataLoader & loader = info.m_loader;
	std::vector<double> x;
	// Without time points the data are taken as 8760 hourly values, each stamped at the end of its
	// hour: the first lies at 1/24 day, the last at 8760/24 = 365.
	if (loader.m_dataTimePoints.empty()) {
		x.resize(8760);
		for (std::size_t i = 0; i < 8760; ++i)
			x[i] = double(i + 1) / 24;
	}
	else {
		x.reserve(loader.m_dataTimePoints.size());
		// Time points are in seconds and the axis is in days: 43200 becomes 0.5.
		for (double t : loader.m_dataTimePoints)
			x.push_back(t / 86400);
	}

	// The limit is 364 because an hourly year runs from 1/24 to 365 and so spans only about 364.96
	// days; a limit of 365 would miss it.
	const bool dateAxis = !x.empty() && x.back() - x.front() >= 364;
	// The exact comparison works because 8760/24 is exactly 365 in floating point. Such a year is
	// labelled without year numbers.
	const bool oneCyclicYear = x.size() == 8760 && x.back() == 365;
	const QStringList formats = oneCyclicYear ?
		QStringList{ "hh:mm:ss:zzz\nddd dd MMM", "hh:mm:ss\nddd dd MMM", "hh:mm\nddd dd MMM", "hh:mm\nddd dd MMM",
					 "ddd dd MMM", "MMM", "MMM", "---" } :
		QStringList{ "hh:mm:ss:zzz\nddd dd MMM yyyy", "hh:mm:ss\nddd dd MMM yyyy", "hh:mm\nddd dd MMM yyyy",
					 "hh:mm\nddd dd MMM yyyy", "ddd dd MMM yyyy", "Www yyyy", "MMM yyyy", "yyyy" };
	for (int i = 0; i < NUM_CI; ++i) {
		PLV::LineSeriesContentModel * m = m_models[std::size_t(i)];
		// Set on each new file, as the models are reused and an earlier file may have had the
		// other kind of axis. Day 0 is midnight on 1 January of the start year; UTC keeps daylight
		// saving from shifting the labels.
		m->setAxisData(dateAxis, AbstractChartModel::XAxis, AbstractChartModel::AxisDateTimeEnabled);
		if (dateAxis)
			m->setAxisData(QDateTime(QDate(loader.m_startYear, 1, 1), QTime(0, 0), Qt::UTC),
						   AbstractChartModel::XAxis, AbstractChartModel::AxisDateTimeZero);
		m->setAxisData(formats, AbstractChartModel::XAxis, AbstractChartModel::AxisDateTimeFormats);
	}
	// The title in days fits only the plain number axis.
	m_models[CI_Rain]->setAxisData(dateAxis ? QString() : tr("Time in [d]"), AbstractChartModel::XAxis,
								   AbstractChartModel::AxisTitleText);

	auto status = [&info](int q) { return info.m_dataStatus[std::size_t(q)]; };
	// The explicit return type hands out a reference; without it the lambda would copy the whole
	// vector on each call.
	auto data = [&loader](int q) -> const std::vector<double> & { return loader.m_data[std::size_t(q)]; };

	updateSeries(CI_Temperature, 0, status(ClimateDataLoader::CQ_TEMPERATURE), x, data(ClimateDataLoader::CQ_TEMPERATURE),
				 "C", tr("Temperature"), QColor("#ee0000"));
	updateSeries(CI_RelativeHumidity, 0, status(ClimateDataLoader::CQ_RELATIVE_HUMIDITY), x,
				 data(ClimateDataLoader::CQ_RELATIVE_HUMIDITY), "%", tr("Relative humidity"), QColor("#81b0f7"));
	// short-wave: direct radiation in series 0, diffuse radiation in the last series
	updateSeries(CI_ShortwaveRadiation, 0, status(ClimateDataLoader::CQ_DIRECT_RADIATION), x,
				 data(ClimateDataLoader::CQ_DIRECT_RADIATION), "W/m2", tr("Direct radiation (normal direction)"),
				 QColor(255, 204, 0));
	{
		const int c = m_models[CI_ShortwaveRadiation]->seriesCount();
		const int diffuseStatus = status(ClimateDataLoader::CQ_DIFFUSE_RADIATION);
		// present: updates the last of two series, else is added; missing: removes the last series
		const int index = diffuseStatus == 0 ? (c > 1 ? c - 1 : c) : (c > 0 ? c - 1 : 0);
		updateSeries(CI_ShortwaveRadiation, index, diffuseStatus, x, data(ClimateDataLoader::CQ_DIFFUSE_RADIATION), "W/m2",
					 tr("Diffuse radiation on horizontal surface"), QColor(255, 230, 0));
	}
	updateSeries(CI_LongwaveRadiation, 0, status(ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION), x,
				 data(ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION), "W/m2", tr("Longwave counter radiation"),
				 QColor("#8d1fd2"));
	updateSeries(CI_Rain, 0, status(ClimateDataLoader::CQ_RAIN), x, data(ClimateDataLoader::CQ_RAIN), "l/m2h",
				 tr("Rain on horizontal surface"), QColor("#1010b6"));
	for (int i = 0; i < NUM_CI; ++i)
		m_charts[std::size_t(i)]->setModel(m_models[std::size_t(i)]);

	// mean temperature and rain load; "-" for values that do not match the time points
	const std::vector<double> & temp = data(ClimateDataLoader::CQ_TEMPERATURE);
	if (status(ClimateDataLoader::CQ_TEMPERATURE) != 0)
		m_labelMeanTemperature->setText(QString("%1 %2").arg(0.0, 0, 'f', 2).arg(Wendle::displayUnit("C")));
	else if (temp.size() != x.size())
		m_labelMeanTemperature->setText("-");
	else
		m_labelMeanTemperature->setText(QString("%1 %2").arg(trapezoidalMean(x, temp), 0, 'f', 2).arg(Wendle::displayUnit("C")));

	const std::vector<double> & rain = data(ClimateDataLoader::CQ_RAIN);
	// The status is tested before the length, so a file without rain gets its text whatever the
	// length of its vector.
	if (status(ClimateDataLoader::CQ_RAIN) != 0)
		// a file without rain (or with zeros only) has no rain load to show, not one of 0
		m_labelRainLoad->setText(tr("no rain data in this file"));
	else if (rain.size() != x.size())
		m_labelRainLoad->setText("-");
	else
		// per year of the file's span: a file of several years shows the load of one year
		m_labelRainLoad->setText(QString("%1 %2").arg(ZELM::annualSum(x, rain), 0, 'f', 0).arg(Wendle::displayUnit("l/m2a")));

	// Both axes return to autoscaling for each newly drawn file, so a range set for an earlier one
	// does not carry over.
	for (PLV::LineSeriesContentModel * m : m_models) {
		m->setAxisData(true, AbstractChartModel::XAxis, AbstractChartModel::AxisAutoscale);
		m->setAxisData(true, AbstractChartModel::YAxis, AbstractChartModel::AxisAutoscale);
	}
	m_shownFile = file;
}
