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

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportText.h>

/*! The climate charts frame. */
class VlrReportFrameClimateCharts : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameClimateCharts)
public:
	/*! Number of charted quantities. */
	static constexpr int CHART_COUNT = 8;

	VlrReportFrameClimateCharts(Wendle::Report * report, QTextDocument * textDocument);
	/*! Reads the location climate file anew: title, then heading and chart of every quantity;
		a file that cannot be read, or series that do not fit its time axis, give the error
		heading and no charts.
	*/
	void update(QPaintDevice * paintDevice, double width) override;

	const Wendle::TextFrame & messageFrame() const { return m_messageFrame; }

private:
	Wendle::TextFrame	m_titleFrame;
	/*! "No location set." or the read error. */
	Wendle::TextFrame	m_messageFrame;
	/*! Heading of each chart. */
	std::vector<std::unique_ptr<Wendle::TextFrame>>	m_headingFrames;
	/*! Note of each chart whose quantity has no value in the file. */
	std::vector<std::unique_ptr<Wendle::TextFrame>>	m_noDataFrames;
};

#endif // VlrReportFrameClimateChartsH
