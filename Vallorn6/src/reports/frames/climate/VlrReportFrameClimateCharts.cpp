/*
 * Charts eight climate quantities over the hours of the location climate file, driven by one
 * constant table that gives each chart its texts, data series, unit and line style. The base
 * class's update adds the title, reads the file and calls addClimateItems, which checks every
 * series against the time axis before it adds the first item. Each table row then yields a heading
 * paired with either a line chart or a no-values note. The text frames live in two member vectors
 * that run in step with the table, because the report items are given raw pointers to them.
 */
#include "VlrReportFrameClimateCharts.h"

#include <KOR_Exception.h>
#include <KOR_UnitVector.h>
#include <ZELM_ClimateDataLoader.h>

#include <Plv_ReportFrameItemTimeLineDataChart.h>

#include "VlrReportClimateStatistics.h"
#include "VlrReportFrameItemKeptTogether.h"

namespace {

// Only marked for translation here and looked up by tr() when used, so the context string must
// stay equal to the class name given to Q_DECLARE_TR_FUNCTIONS.
const char * const TEXT_NO_VALUES = QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "No values in the climate data file.");
const char * const TEXT_SERIES_LENGTH = QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts",
	"The series '%1' holds %2 values for %3 time points.");

// One chart. The texts are untranslated literals; quantity indexes climate.m_data; unit is the one
// the series' values are taken to be in, which can differ from the unit in axisTitle.
struct ChartRow {
	const char *	heading;
	const char *	axisTitle;
	const char *	lineTitle;
	int				quantity;
	const char *	unit;
	const char *	color;
	int				penWidth;
};

// The row index is also the index into both frame vectors, and row order is the order in which the
// charts are added. A missing row would still compile and leave null text pointers, so CHART_COUNT
// has to change together with the table. Rain is held in L/m2h but labelled mm/h without
// conversion, since one litre on one square metre stands 1 mm deep.
const ChartRow CHARTS[VlrReportFrameClimateCharts::CHART_COUNT] = {
	{ QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Air temperature"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Temperature in °C"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Air temperature"),
	  ZELM::ClimateDataLoader::CQ_TEMPERATURE, "C", "red", 3 },
	{ QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Air relative humidity"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Relative humidity in %"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Air relative humidity"),
	  ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY, "%", "deepskyblue", 3 },
	{ QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Direct solar radiation normal to sun"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Direct solar radiation in W/m²"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Direct radiation"),
	  ZELM::ClimateDataLoader::CQ_DIRECT_RADIATION, "W/m2", "yellow", 3 },
	{ QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Diffuse solar radiation on a horizontal surface"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Diffuse solar radiation in W/m²"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Diffuse radiation"),
	  ZELM::ClimateDataLoader::CQ_DIFFUSE_RADIATION, "W/m2", "orange", 2 },
	{ QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Wind speed"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Wind speed in m/s"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Wind speed"),
	  ZELM::ClimateDataLoader::CQ_WIND_VELOCITY, "m/s", "limegreen", 3 },
	{ QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Wind direction"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Wind direction in °"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Wind direction"),
	  ZELM::ClimateDataLoader::CQ_WIND_DIRECTION, "Deg", "green", 3 },
	{ QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Rain flow on a horizontal surface"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Rain flow in mm/h"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Rain on a horizontal surface"),
	  ZELM::ClimateDataLoader::CQ_RAIN, "L/m2h", "blue", 3 },
	{ QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Air pressure"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Air pressure in hPa"),
	  QT_TRANSLATE_NOOP("VlrReportFrameClimateCharts", "Air pressure"),
	  ZELM::ClimateDataLoader::CQ_AIR_PRESSURE, "Pa", "skyblue", 3 }
};

} // namespace

VlrReportFrameClimateCharts::VlrReportFrameClimateCharts(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameLocationClimateBase(report, textDocument, "VlrReportFrameClimateCharts")
{
	// Both vectors get an entry for every chart, so index i is valid whichever way chart i turns
	// out. Holding the frames by unique_ptr keeps their addresses fixed while the vectors grow.
	for (int i = 0; i < CHART_COUNT; ++i) {
		m_headingFrames.emplace_back(new Wendle::TextFrame(textDocument));
		m_noDataFrames.emplace_back(new Wendle::TextFrame(textDocument));
	}
}


QString VlrReportFrameClimateCharts::title() const {
	return tr("Location (outdoor) climate data");
}


void VlrReportFrameClimateCharts::addClimateItems(const ZELM::ClimateDataLoader & climate, const VlrReportSettings & /*settings*/,
												  QPaintDevice * paintDevice, double width, double s)
{
	const std::vector<double> hours = VlrReportClimateStatistics::timeAxisInHours(climate);
	// every series must fit the time axis: a short one would be drawn over the wrong times
	// or read past its end
	for (const ChartRow & c : CHARTS) {
		const std::vector<double> & values = climate.m_data[std::size_t(c.quantity)];
		// Throwing before the first addItem leaves the base class with just its title and the
		// error heading, never a partial set of charts.
		if (values.size() != hours.size())
			throw KOR::Exception(tr(TEXT_SERIES_LENGTH).arg(tr(c.lineTitle)).arg(values.size()).arg(hours.size())
								 .toStdString(), "[VlrReportFrameClimateCharts::update]");
	}
	for (int i = 0; i < CHART_COUNT; ++i) {
		const ChartRow & c = CHARTS[i];
		m_headingFrames[std::size_t(i)]->setText(QString("<h3>%1</h3>").arg(tr(c.heading)));
		// Not added on its own: both branches below hand it to a VlrReportFrameItemKeptTogether.
		Wendle::ReportFrameItemBase * heading = new Wendle::ReportFrameItemTextFrame(
			m_headingFrames[std::size_t(i)].get(), paintDevice, width, s, 0, false);
		// missing values are no values: a line down to -9999 would hide the data
		const std::vector<double> & values = climate.m_data[std::size_t(c.quantity)];
		KOR::UnitVector t;
		t.m_unit = KOR::Unit("h");
		KOR::UnitVector y;
		y.m_unit = KOR::Unit(c.unit);
		t.m_values.reserve(values.size());
		y.m_values.reserve(values.size());
		for (std::size_t j = 0; j < values.size(); ++j)
			if (!ZELM::ClimateDataLoader::isMissing(values[j])) {
				// Time and value are pushed as a pair so that t and y keep equal length. Values 5,
				// -9999, 7 at hours 0, 1, 2 give the points (0, 5) and (2, 7).
				t.m_values.push_back(hours[j]);
				y.m_values.push_back(values[j]);
			}
		// The axis is labelled in hPa, so 101325 Pa becomes 1013.25. This has to follow the filter
		// above: isMissing must see the raw numbers, as a scaled marker would no longer be -9999.
		if (c.quantity == ZELM::ClimateDataLoader::CQ_AIR_PRESSURE)
			y.convert(KOR::Unit("hPa"));
		// Tests the filtered values, so a series of full length that holds nothing but missing
		// markers ends up here too.
		if (y.m_values.empty()) {
			m_noDataFrames[std::size_t(i)]->setText(tr(TEXT_NO_VALUES));
			addItem(new VlrReportFrameItemKeptTogether(heading, s, new Wendle::ReportFrameItemTextFrame(
				m_noDataFrames[std::size_t(i)].get(), paintDevice, width, s, 0, false)));
			continue;
		}
		// charts are never split over two pages: half a chart on each is unreadable
		PLV::ReportFrameItemTimeLineDataChart * chart = new PLV::ReportFrameItemTimeLineDataChart(
			paintDevice, width, true, static_cast<unsigned int>(s), 0, QString(), tr(c.axisTitle), false, 10, 0);
		chart->addLineData(t, y, tr(c.lineTitle), QColor(c.color), c.penWidth);
		// the heading stays with its chart
		addItem(new VlrReportFrameItemKeptTogether(heading, s, chart));
	}
}
