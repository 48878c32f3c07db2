/*
 * Draws the climate data of one station as six curves in five charts and derives a mean
 * temperature and a rain load from them. The constructor builds hidden charts with empty curves;
 * setClimate() then fills the time points, hands each usable component to its curve, shows the
 * charts and writes the two numbers with their captions. The curves do not own their samples but
 * point into m_timePoints and m_values, so these buffers may change only together with the curves.
 * Curves, values and the loader's data are all indexed by the loader's component numbers.
 */
#include "ZelmGUI_ClimateViewWidget.h"

#include <cmath>

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_text.h>

#include <ZELM_AnnualSum.h>

#include "ZelmGUI_StationInformation.h"
#include "Wendle_DisplayUnit.h"

namespace ZELMGUI {

namespace {

typedef ZELM::ClimateDataLoader Loader;

const double HOURS_PER_DAY = 24;

/*! Trapezoidal integral of values over the time points (in days), and the time span. */
std::pair<double, double> trapezoid(const std::vector<double> & t, const std::vector<double> & v) {
	// Needs at least as many values as time points. Times 1, 2, 4 with values 10, 20, 20 give 15 *
	// 1 + 20 * 2 = 55 over a span of 3. With no or one time point both results are 0, so callers
	// test the span before they divide.
	double sum = 0, span = 0;
	for (std::size_t i = 1; i < t.size(); ++i) {
		const double dt = t[i] - t[i - 1];
		sum += (v[i - 1] + v[i]) / 2 * dt;
		span += dt;
	}
	return std::make_pair(sum, span);
}

QwtPlot * makePlot(QWidget * parent, const char * name) {
	QwtPlot * plot = new QwtPlot(parent);
	plot->setObjectName(name);
	plot->setMinimumSize(200, 160);
	// few, small tick labels: the charts are narrow previews
	QFont labels = plot->axisFont(QwtPlot::yLeft);
	labels.setPointSize(8);
	for (int axis : {QwtPlot::yLeft, QwtPlot::xBottom}) {
		plot->setAxisFont(axis, labels);
		plot->setAxisMaxMajor(axis, 5);
		plot->setAxisMaxMinor(axis, 2);
	}
	return plot;
}

} // namespace


ClimateViewWidget::ClimateViewWidget(QWidget * parent) :
	QWidget(parent)
{
	// Components without a curve must stay null, as chart() tests for that; the array does not
	// initialise its pointers itself.
	m_curves.fill(nullptr);
	setObjectName("ZELMGUI__ClimateViewWidget");
	setWindowTitle("Form");
	resize(490, 993);
	QGridLayout * grid = new QGridLayout(this);
	grid->setObjectName("gridLayout");
	QLabel * caption1 = new QLabel(tr("Annual mean temperature:"), this);
	caption1->setObjectName("label");
	m_captionMeanTemperature = caption1;
	QLabel * caption2 = new QLabel(tr("Annual rain load:"), this);
	caption2->setObjectName("label_2");
	m_captionRainLoad = caption2;
	m_labelMeanTemperature = new QLabel(this);
	m_labelMeanTemperature->setObjectName("labelMeanTemperature");
	m_labelRainLoad = new QLabel(this);
	m_labelRainLoad->setObjectName("labelRainLoad");
	grid->addWidget(caption1, 0, 0);
	grid->addWidget(m_labelMeanTemperature, 0, 1);
	grid->addWidget(caption2, 1, 0);
	grid->addWidget(m_labelRainLoad, 1, 1);
	m_labelRainSource = new QLabel(this);
	m_labelRainSource->setObjectName("labelRainSource");
	m_labelRainSource->setWordWrap(true);
	m_labelRainSource->hide();
	grid->addWidget(m_labelRainSource, 2, 0, 1, 2);
	grid->setColumnStretch(1, 1);

	m_scrollArea = new QScrollArea(this);
	m_scrollArea->setObjectName("scrollArea");
	m_scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
	m_scrollArea->setWidgetResizable(true);
	// Created without a parent: setWidget() below hands it to the scroll area, after its layout is
	// in place.
	QWidget * contents = new QWidget;
	contents->setObjectName("scrollAreaWidgetContents");
	contents->resize(470, 927);
	QVBoxLayout * charts = new QVBoxLayout(contents);
	charts->setObjectName("verticalLayout");
	m_chartTemperature = makePlot(contents, "widgetChartTemperature");
	m_chartShortwave = makePlot(contents, "widgetChartShortwaveRadiation");
	m_chartRelHum = makePlot(contents, "widgetChartRelativeHumidity");
	m_chartLongwave = makePlot(contents, "widgetChartLongwaveRadiation");
	m_chartRain = makePlot(contents, "widgetChartRain");
	for (QwtPlot * p : {m_chartTemperature, m_chartShortwave, m_chartRelHum, m_chartLongwave, m_chartRain})
		charts->addWidget(p);
	m_scrollArea->setWidget(contents);
	grid->addWidget(m_scrollArea, 3, 0, 1, 2);

	QwtText timeTitle(tr("Time [d]"));
	QFont axisFont = timeTitle.font();
	axisFont.setPointSize(10);
	timeTitle.setFont(axisFont);

	struct ChartSetup {
		QwtPlot *	plot;
		QString		title;
	};
	const ChartSetup setups[] = {
		{m_chartTemperature, tr("Temperature") + " [" + Wendle::displayUnit("C") + "]"},
		{m_chartRelHum, tr("Relative humidity") + " [%]"},
		{m_chartShortwave, tr("Short-wave radiation") + " [" + Wendle::displayUnit("W/m2") + "]"},
		{m_chartLongwave, tr("Long-wave counter radiation") + " [" + Wendle::displayUnit("W/m2") + "]"},
		{m_chartRain, tr("Rain flow density") + " [" + Wendle::displayUnit("l/m2h") + "]"}
	};
	for (const ChartSetup & s : setups) {
		// The charts stay hidden until setClimate() has something to show.
		s.plot->hide();
		setPlotWidget(s.plot);
		s.plot->setAxisTitle(QwtPlot::xBottom, timeTitle);
		// titles in one readable size that fits the preview's width
		QwtText title(s.title);
		QFont f = title.font();
		f.setPointSize(10);
		f.setBold(true);
		title.setFont(f);
		s.plot->setTitle(title);
	}

	struct CurveSetup {
		int			component;
		QwtPlot *	plot;
		QString		title;
		QColor		color;
	};
	const CurveSetup curves[] = {
		{Loader::CQ_TEMPERATURE, m_chartTemperature, tr("Temperature"), QColor("#ee0000")},
		{Loader::CQ_RELATIVE_HUMIDITY, m_chartRelHum, tr("relative Humidity"), QColor("#81b0f7")},
		{Loader::CQ_DIRECT_RADIATION, m_chartShortwave, tr("direct Radiation"), QColor(255, 204, 0)},
		{Loader::CQ_DIFFUSE_RADIATION, m_chartShortwave, tr("diffuse Radiation"), QColor(255, 230, 0)},
		{Loader::CQ_LONGWAVE_COUNTER_RADIATION, m_chartLongwave, tr("Longwave counter radiation"), QColor("#8d1fd2")},
		{Loader::CQ_RAIN, m_chartRain, tr("Rain"), QColor("#1010b6")}
	};
	for (const CurveSetup & c : curves) {
		QwtPlotCurve * curve = new QwtPlotCurve(c.title);
		curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
		curve->setPen(QPen(c.color, 2, Qt::SolidLine));
		curve->attach(c.plot);
		// Only a reference for later access; attach() has given the curve to its plot. Direct and
		// diffuse radiation share one plot but keep separate entries here.
		m_curves[std::size_t(c.component)] = curve;
	}
}


ClimateViewWidget::~ClimateViewWidget() {
	// the plots delete their attached curves
}


// Neither the canvas nor the grid gets a parent here: setCanvas() and attach() pass them to the
// plot, which deletes them. setCanvas() also replaces the canvas the plot was created with.
void ClimateViewWidget::setPlotWidget(QwtPlot * plot) {
	QwtPlotCanvas * canvas = new QwtPlotCanvas;
	QPalette pal = canvas->palette();
	pal.setColor(QPalette::Window, Qt::white);
	canvas->setPalette(pal);
	canvas->setAutoFillBackground(true);
	canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
	canvas->setLineWidth(1);
	plot->setCanvas(canvas);
	QwtPlotGrid * grid = new QwtPlotGrid;
	grid->setMajorPen(QPen(Qt::gray, 0, Qt::DotLine));
	grid->attach(plot);
}


// The plot is found through the curve, so both radiation components give the same chart. The
// component must be an index below NUM_CQ.
QwtPlot * ClimateViewWidget::chart(int component) const {
	QwtPlotCurve * c = m_curves[std::size_t(component)];
	return c ? c->plot() : nullptr;
}


QString ClimateViewWidget::meanTemperatureText() const {
	return m_labelMeanTemperature->text();
}


QString ClimateViewWidget::rainLoadText() const {
	return m_labelRainLoad->text();
}


void ClimateViewWidget::setRainSource(const QString & text) {
	m_labelRainSource->setText(text);
	m_labelRainSource->setVisible(!text.isEmpty());
}


void ClimateViewWidget::setClimate(const StationInformation & station) {
	const QString path = station.m_fileInfo.absoluteFilePath();
	// The path alone decides: other data under the same path are not drawn.
	if (path == m_lastPath)
		return;
	m_lastPath = path;
	// From here until the loop over the components, curves may still point into the previous
	// buffers, so nothing may repaint or process events in between.
	m_timePoints.clear();

	const Loader & loader = station.loader();
	// Without time points of its own the data are taken as one year of hourly values, each placed
	// at the end of its hour: index 0 lies at 1/24 day, index 23 at 1.0.
	if (loader.m_dataTimePoints.empty()) {
		m_timePoints.resize(Loader::HOURS_PER_YEAR);
		for (std::size_t i = 0; i < m_timePoints.size(); ++i)
			m_timePoints[i] = (i + 1) / 24.0;
		for (QwtPlot * p : {m_chartTemperature, m_chartShortwave, m_chartRelHum, m_chartLongwave, m_chartRain})
			p->setAxisScale(QwtPlot::xBottom, 0, 365);
	}
	else {
		m_timePoints.reserve(loader.m_dataTimePoints.size());
		// Seconds become days: 43200 gives 0.5.
		for (double t : loader.m_dataTimePoints)
			m_timePoints.push_back(t / 86400);
	}

	const int order[] = {Loader::CQ_TEMPERATURE, Loader::CQ_RELATIVE_HUMIDITY, Loader::CQ_DIRECT_RADIATION,
						 Loader::CQ_DIFFUSE_RADIATION, Loader::CQ_LONGWAVE_COUNTER_RADIATION, Loader::CQ_RAIN};
	std::array<bool, Loader::NUM_CQ> shown;
	shown.fill(false);
	for (int q : order) {
		QwtPlotCurve * curve = m_curves[std::size_t(q)];
		const std::vector<double> & data = loader.m_data[std::size_t(q)];
		// A component needs a flag of 0 and a value for every time point; one value too few and
		// its curve stays empty. Surplus values are cut off by the copy below.
		bool usable = loader.m_quantityFlags[std::size_t(q)] == 0 && data.size() >= m_timePoints.size()
				&& !m_timePoints.empty();
		// Relative humidity depends on its own flag and length alone; the other components also
		// need hasData().
		if (q != Loader::CQ_RELATIVE_HUMIDITY)
			usable = usable && station.hasData();
		KOR::UnitVector & values = m_values[std::size_t(q)];
		if (usable) {
			// setRawSamples() stores pointers only, so the values are copied into a member that
			// outlives the station record. The copy comes first because assign() may move the
			// buffer.
			values.m_values.assign(data.begin(), data.begin() + long(m_timePoints.size()));
			curve->setRawSamples(m_timePoints.data(), values.m_values.data(), int(m_timePoints.size()));
			shown[std::size_t(q)] = true;
		}
		else {
			values.m_values.clear();
			// Replaces the raw pointers as well, so the curve no longer refers to the cleared
			// buffer.
			curve->setSamples(QVector<QPointF>());
		}
	}
	for (QwtPlot * p : {m_chartTemperature, m_chartRelHum, m_chartShortwave, m_chartLongwave, m_chartRain}) {
		p->show();
		// Plots do not redraw by themselves after a change of samples unless auto replot is set.
		p->replot();
	}

	if (path.isEmpty() || !station.hasData()) {
		// no climate chosen: zeros would read like the means of a real climate
		m_captionMeanTemperature->setText(tr("Annual mean temperature:"));
		m_captionRainLoad->setText(tr("Annual rain load:"));
		m_labelMeanTemperature->setText("---");
		m_labelRainLoad->setText("---");
		return;
	}
	double mean = 0;
	if (shown[Loader::CQ_TEMPERATURE]) {
		// The mean is weighted by time, so unevenly spaced points do not distort it. For times 0,
		// 1, 3 and temperatures 0, 10, 10 it is (5 + 20) / 3 = 8.33, while the plain average would
		// be 6.67.
		std::pair<double, double> r = trapezoid(m_timePoints, m_values[Loader::CQ_TEMPERATURE].m_values);
		mean = r.second > 0 ? r.first / r.second : 0;
	}
	m_labelMeanTemperature->setText(QString("%1 %2").arg(mean, 0, 'f', 2).arg(Wendle::displayUnit("C")));
	// A record without a positive span is treated like a year, so the code for shorter data below
	// can rely on days being above 0.
	if (station.coversYear() || station.dataSpanDays() <= 0) {
		m_captionMeanTemperature->setText(tr("Annual mean temperature:"));
		m_captionRainLoad->setText(tr("Annual rain load:"));
		// the sum over the file's span per year of that span: a file of several years still
		// shows the load of one year
		const double rain = shown[Loader::CQ_RAIN] ? ZELM::annualSum(m_timePoints, m_values[Loader::CQ_RAIN].m_values) : 0;
		m_labelRainLoad->setText(QString("%1 %2").arg(rain, 0, 'f', 0).arg(Wendle::displayUnit("l/m2a")));
		return;
	}
	// data of less than a year say nothing of a year: the numbers are those of the span, the
	// rain its mean rate over the whole span (each value stands for the hour before it)
	const double days = station.dataSpanDays();
	const QString span = spanText(days);
	m_captionMeanTemperature->setText(tr("Mean temperature over %1:").arg(span));
	m_captionRainLoad->setText(tr("Rain load over %1:").arg(span));
	double rain = 0;
	if (shown[Loader::CQ_RAIN]) {
		std::pair<double, double> r = trapezoid(m_timePoints, m_values[Loader::CQ_RAIN].m_values);
		// The time points span one step less than the data. Two days of hourly values reach from
		// 1/24 to 2, that is 47 hours; at a constant 0.5 l/m2h the integral alone would give 23.5,
		// while the mean rate times 2 * 24 hours gives 24.
		rain = r.second > 0 ? r.first / r.second * days * HOURS_PER_DAY : 0;
	}
	m_labelRainLoad->setText(QString("%1 %2").arg(rain, 0, 'f', 1).arg(Wendle::displayUnit("l/m2")));
}


QString ClimateViewWidget::meanTemperatureCaption() const {
	return m_captionMeanTemperature->text();
}


QString ClimateViewWidget::rainLoadCaption() const {
	return m_captionRainLoad->text();
}


// The tests run from whole days through hours to fractions: 5.01 gives "5 days", 1.5 gives "36
// hours", 2.5 gives "2.5 days". Captions built from this text always have a unit.
QString ClimateViewWidget::spanText(double days) {
	const double wholeDays = std::round(days);
	// whole days to within half an hour
	if (std::fabs(days - wholeDays) < 0.5 / HOURS_PER_DAY && wholeDays >= 1)
		return wholeDays == 1 ? tr("1 day") : tr("%1 days").arg(wholeDays, 0, 'f', 0);
	if (days < 2)
		return tr("%1 hours").arg(std::round(days * HOURS_PER_DAY), 0, 'f', 0);
	// %L1 writes the decimal separator of the default locale, so 2.5 can appear as "2,5".
	return tr("%L1 days").arg(days, 0, 'f', 1);
}

} // namespace ZELMGUI
