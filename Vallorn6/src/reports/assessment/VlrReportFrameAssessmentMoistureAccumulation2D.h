/*	Frame 9 of the 2D results report: does the moisture mass of the whole construction
	become steady within 10 years (DIN 4108-3)? A table of the run's state and the verdict,
	and the hourly moisture mass over the run.
*/
#ifndef VlrReportFrameAssessmentMoistureAccumulation2DH
#define VlrReportFrameAssessmentMoistureAccumulation2DH

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

/*! The 2D moisture accumulation frame. */
class VlrReportFrameAssessmentMoistureAccumulation2D : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAssessmentMoistureAccumulation2D)
public:
	VlrReportFrameAssessmentMoistureAccumulation2D(Wendle::Report * report, QTextDocument * textDocument);
	void update(QPaintDevice * paintDevice, double width) override;

private:
	Wendle::TextFrame	m_titleFrame;
	Wendle::TextFrame	m_textFrame;
	Wendle::Table		m_resultTable;
	/*! Why the hourly file could not be read. */
	Wendle::TextFrame	m_noteFrame;
};

#endif // VlrReportFrameAssessmentMoistureAccumulation2DH
