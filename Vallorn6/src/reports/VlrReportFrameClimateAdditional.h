/*	Frame 14 of the location climate report: what the project's location climate means for
	walls. The horizontal rain and the mean wind speed split by wind direction into the four wall
	orientations, and the global solar radiation on a horizontal surface and on walls facing
	south and west, each value at the mid-time of its interval.
*/
#ifndef VlrReportFrameClimateAdditionalH
#define VlrReportFrameClimateAdditionalH

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

/*! The additional location climate frame. */
class VlrReportFrameClimateAdditional : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameClimateAdditional)
public:
	VlrReportFrameClimateAdditional(Wendle::Report * report, QTextDocument * textDocument);
	/*! Reads the location climate file anew and computes everything before the first item
		after the title: a file that cannot be read or evaluated gives the title and the error
		heading only.
	*/
	void update(QPaintDevice * paintDevice, double width) override;

	/*! For tests: the table cells (the table has no const access). */
	Wendle::Table & rainWindTable() { return m_rainWindTable; }
	const Wendle::TextFrame & messageFrame() const { return m_messageFrame; }

private:
	Wendle::TextFrame	m_titleFrame;
	/*! "No location set." or the read error. */
	Wendle::TextFrame	m_messageFrame;
	Wendle::Table		m_rainWindTable;
	Wendle::TextFrame	m_radiationTitle;
	Wendle::TextFrame	m_radiationCaption;
	Wendle::TextFrame	m_rainWindTitle;
};

#endif // VlrReportFrameClimateAdditionalH
