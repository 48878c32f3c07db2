/*	Frame 14 of the location climate report: what the project's location climate means for
	walls. The horizontal rain and the mean wind speed split by wind direction into the four wall
	orientations, and the global solar radiation on a horizontal surface and on walls facing
	south and west, each value at the mid-time of its interval.
*/
#ifndef VlrReportFrameClimateAdditionalH
#define VlrReportFrameClimateAdditionalH

#include <QCoreApplication>

#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameLocationClimateBase.h"

/*! The additional location climate frame. */
class VlrReportFrameClimateAdditional : public VlrReportFrameLocationClimateBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameClimateAdditional)
public:
	VlrReportFrameClimateAdditional(Wendle::Report * report, QTextDocument * textDocument);

	/*! For tests: the table cells (the table has no const access). */
	Wendle::Table & rainWindTable() { return m_rainWindTable; }

protected:
	QString title() const override;
	/*! Computes everything before the first item: a file that cannot be evaluated gives the
		title and the error heading only.
	*/
	void addClimateItems(const ZELM::ClimateDataLoader & climate, const VlrReportSettings & settings,
						 QPaintDevice * paintDevice, double width, double s) override;

private:
	Wendle::Table		m_rainWindTable;
	Wendle::TextFrame	m_radiationTitle;
	Wendle::TextFrame	m_radiationCaption;
	Wendle::TextFrame	m_rainWindTitle;
};

#endif // VlrReportFrameClimateAdditionalH
