/*
 * Builds the additional climate section of a report: a table of rain and wind per wall
 * orientation, a chart of the global radiation on a horizontal surface and a pair of charts for
 * the south and west walls. The statistics functions compute the figures from the loader; the code
 * here only lays them out and adds them as three blocks, each kept together on a page. Titles,
 * caption and table are members because the items are given pointers to them, so they must stay in
 * place as long as the items are used.
 */
#include "VlrReportFrameClimateAdditional.h"

#include <KOR_Exception.h>
#include <KOR_UnitVector.h>
#include <ZELM_ClimateDataLoader.h>

#include <Plv_ReportFrameItemTimeLineDataChart.h>
#include <Plv_ReportFrameItemTimeLineDataMultiChart.h>

#include "VlrReportClimateStatistics.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportFrameItemKeptTogether.h"
#include "VlrReportSettings.h"

namespace {

/*! Upper end of the radiation charts' value axis in W/m2. */
const double RADIATION_AXIS_MAXIMUM = 1500;

// The unit only labels the values, nothing is converted; it must be the one they were computed in.
KOR::UnitVector series(const std::vector<double> & values, const char * unit) {
	return KOR::UnitVector(values.begin(), values.end(), KOR::Unit(unit));
}

} // namespace

VlrReportFrameClimateAdditional::VlrReportFrameClimateAdditional(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameLocationClimateBase(report, textDocument, "VlrReportFrameClimateAdditional"),
	m_rainWindTable(false, QSize()),
	m_radiationTitle(textDocument),
	m_radiationCaption(textDocument),
	m_rainWindTitle(textDocument)
{
}


QString VlrReportFrameClimateAdditional::title() const {
	return tr("Location (outdoor) climate additional information");
}


void VlrReportFrameClimateAdditional::addClimateItems(const ZELM::ClimateDataLoader & climate, const VlrReportSettings & settings,
													  QPaintDevice * paintDevice, double width, double s)
{
	namespace stat = VlrReportClimateStatistics;
	// The charts take their spacing as a whole number, so a fraction of s is cut off here, while
	// text and table items get s itself.
	const unsigned int chartSpace = static_cast<unsigned int>(s);
	// lengths checked there; each radiation value belongs to the mid-time of its interval
	const stat::RainAndWind rainWind = stat::rainAndWind(climate);
	// Both evaluations may throw, and they run before the first addItem() call, so a broken
	// climate file does not leave half a section behind.
	const stat::RadiationSeries radiation = stat::radiationSeries(climate);

	// rain and wind per wall orientation
	m_rainWindTitle.setText(QString("<h3>%1</h3>").arg(tr("Rain and wind data")));
	// Not added on its own: it goes into the block with the table further down, so that the
	// heading cannot be parted from it.
	Wendle::ReportFrameItemBase * rainWindHeading = new Wendle::ReportFrameItemTextFrame(&m_rainWindTitle, paintDevice,
																						   width, s, 0, false);
	// Three columns that share the width as 30, 35 and 35, and six rows: the header, the total and
	// the four walls. Cells are addressed by column first, then row.
	VlrReportFrameConventions::prepareTable(m_rainWindTable, settings, 3, 6, 1, QVector<double>{30, 35, 35});
	VlrReportFrameConventions::setHeaderCell(m_rainWindTable, 1, 0, QString("<b>%1</b>").arg(tr("Total rain in mm/a")));
	VlrReportFrameConventions::setHeaderCell(m_rainWindTable, 2, 0,
											 QString("<b>%1</b>").arg(tr("Mean wind speed in m/s")));
	m_rainWindTable.setCellText(0, 1, tr("Total (horizontal rain)"), Qt::AlignCenter);
	// The total needs only valid rain, the wall rows also a wind direction. A file with rain but
	// no directions shows a figure here and "n/a" for each wall.
	m_rainWindTable.setCellText(1, 1, stat::valueText(rainWind.totalRain(), rainWind.hasRain(), 1), Qt::AlignRight);
	m_rainWindTable.setCellText(2, 1, stat::valueText(rainWind.meanWindSpeed(), rainWind.hasMeanWindSpeed(), 1),
								Qt::AlignRight);
	// Each label is tied to its sector by the enum value, so the order of the rows can change
	// without mixing up figures. The labels are only marked here and translated by tr() in the
	// loop.
	const std::pair<stat::WallSector, const char *> walls[] = {
		{ stat::WS_North, QT_TR_NOOP("North wall") }, { stat::WS_East, QT_TR_NOOP("East wall") },
		{ stat::WS_South, QT_TR_NOOP("South wall") }, { stat::WS_West, QT_TR_NOOP("West wall") }
	};
	// Rows 0 and 1 hold the header and the total, so the walls fill rows 2 to 5.
	int row = 2;
	for (const auto & w : walls) {
		m_rainWindTable.setCellText(0, row, tr(w.second), Qt::AlignCenter);
		m_rainWindTable.setCellText(1, row, stat::valueText(rainWind.sectorRain[w.first], rainWind.hasSectorRain(), 1),
									Qt::AlignRight);
		// Defined per wall, unlike the rain: a wall that no wind struck shows 0.0 mm but "n/a" as
		// its mean speed, since there is no time to divide by.
		m_rainWindTable.setCellText(2, row, stat::valueText(rainWind.meanWindSpeed(w.first),
															rainWind.hasMeanWindSpeed(w.first), 1), Qt::AlignRight);
		++row;
	}
	// headings, charts and captions are kept together on their page
	addItem(new VlrReportFrameItemKeptTogether(rainWindHeading, s, new Wendle::ReportFrameItemTable(
		&m_rainWindTable, paintDevice, width, s, s, false)));

	// global radiation, each series over the mid-times of its intervals
	const KOR::UnitVector midTimes = series(radiation.midTimes, "h");
	const KOR::Unit radiationUnit("W/m2");
	const QString axisTitle = tr("Global solar radiation in W/m²");
	m_radiationTitle.setText(QString("<h3>%1</h3>").arg(tr("Global solar radiation on a horizontal surface")));
	Wendle::ReportFrameItemBase * radiationHeading = new Wendle::ReportFrameItemTextFrame(&m_radiationTitle, paintDevice,
																							width, s, 0, false);
	// charts are never split over two pages: half a chart on each is unreadable
	PLV::ReportFrameItemTimeLineDataChart * chart = new PLV::ReportFrameItemTimeLineDataChart(
		paintDevice, width, true, chartSpace, 0, QString(), axisTitle, false, 10, 0);
	// The mid-times and the three radiation series hold one value per interval, so they match in
	// length and one time vector serves all the charts.
	chart->addLineData(midTimes, series(radiation.horizontal, "W/m2"), tr("Global radiation"), QColor("orange"), 3);
	// A fixed range of 0 to 1500 W/m2, repeated for both wall charts, lets the curves be compared
	// by their height.
	chart->setValueAxis(false, RADIATION_AXIS_MAXIMUM, 0, radiationUnit);
	addItem(new VlrReportFrameItemKeptTogether(radiationHeading, s, chart));

	// one above the other, upright: the months run along the horizontal axis as on the chart above
	PLV::ReportFrameItemTimeLineDataMultiChart * wallCharts = new PLV::ReportFrameItemTimeLineDataMultiChart(
		paintDevice, width, 2, true, chartSpace, 0, QString(), axisTitle, false, 10, 0);
	// The first argument picks the chart, 0 for the upper and 1 for the lower. The caption below
	// names them in this order and must change with it.
	wallCharts->addLineData(0, midTimes, series(radiation.south, "W/m2"), tr("Global radiation South"), QColor("orange"), 3);
	wallCharts->setValueAxis(0, false, RADIATION_AXIS_MAXIMUM, 0, radiationUnit);
	wallCharts->addLineData(1, midTimes, series(radiation.west, "W/m2"), tr("Global radiation West"), QColor("darkorange"),
						3);
	wallCharts->setValueAxis(1, false, RADIATION_AXIS_MAXIMUM, 0, radiationUnit);
	m_radiationCaption.setText(tr("Global radiation to walls facing south (upper chart) and west (lower chart)."));
	// Here the charts come first and the text second, as it is a caption; the two blocks above
	// start with their heading.
	addItem(new VlrReportFrameItemKeptTogether(wallCharts, s, new Wendle::ReportFrameItemTextFrame(
		&m_radiationCaption, paintDevice, width, s, 0, false)));
}
