/*	Frame 13 of the location climate report: the series of the project's location climate file
	charted over the year, one time-line chart per quantity (air temperature, relative humidity,
	direct and diffuse solar radiation, wind speed and direction, rain, air pressure). Missing
	values (-9999) are left out of the lines; a quantity the file does not hold at all (rain of
	an EPW file) gets a note in place of its chart.
*/
#ifndef VlrReportFrameClimateChartsH
#define VlrReportFrameClimateChartsH

#include <memory>
#include <vector>

#include <QCoreApplication>

#include <Wendle_ReportText.h>

#include "VlrReportFrameLocationClimateBase.h"

/*! The climate charts frame. */
class VlrReportFrameClimateCharts : public VlrReportFrameLocationClimateBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameClimateCharts)
public:
	/*! Number of charted quantities. */
	static constexpr int CHART_COUNT = 8;

	VlrReportFrameClimateCharts(Wendle::Report * report, QTextDocument * textDocument);

protected:
	QString title() const override;
	/*! Heading and chart of every quantity; series that do not fit the file's time axis give
		the error heading and no charts.
	*/
	void addClimateItems(const ZELM::ClimateDataLoader & climate, const VlrReportSettings & settings,
						 QPaintDevice * paintDevice, double width, double s) override;

private:
	/*! Heading of each chart. */
	std::vector<std::unique_ptr<Wendle::TextFrame>>	m_headingFrames;
	/*! Note of each chart whose quantity has no value in the file. */
	std::vector<std::unique_ptr<Wendle::TextFrame>>	m_noDataFrames;
};

#endif // VlrReportFrameClimateChartsH
