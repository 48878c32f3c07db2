/*	Frame 11 of the 1D results report: mould risk at the inner surface in the last
	simulated year, after the 80 % relative humidity test and, when the settings ask for
	them, the germination isopleths and the VTT mould index, each with its chart and a
	coloured verdict.
*/
#ifndef VlrReportFrameAssessmentMouldRiskH
#define VlrReportFrameAssessmentMouldRiskH

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameConstructionView1DHelper.h"

/*! The mould-risk frame. */
class VlrReportFrameAssessmentMouldRisk : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAssessmentMouldRisk)
public:
	VlrReportFrameAssessmentMouldRisk(Wendle::Report * report, QTextDocument * textDocument);
	void update(QPaintDevice * paintDevice, double width) override;
	/*! The construction sketch as last drawn. */
	const VlrReportFrameConstructionView1DHelper & sketchHelper() const { return m_sketchHelper; }

private:
	Wendle::TextFrame	m_titleFrame;
	Wendle::TextFrame	m_textFrame;
	Wendle::TextFrame	m_sketchCaptionFrame;
	Wendle::TextFrame	m_rhCheckTitleFrame;
	Wendle::TextFrame	m_rhCheckResultFrame;
	Wendle::TextFrame	m_isoplethTitleFrame;
	Wendle::TextFrame	m_isoplethResultFrame;
	Wendle::TextFrame	m_vttTitleFrame;
	Wendle::TextFrame	m_vttResultFrame;
	Wendle::TextFrame	m_vttExplanationFrame;
	VlrReportFrameConstructionView1DHelper	m_sketchHelper;
};

#endif // VlrReportFrameAssessmentMouldRiskH
