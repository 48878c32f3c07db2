/*	Frame 10 of the assessment reports: where can frost do damage? The 1D frame lists the
	runs of slots with frost risk along the construction and draws each into a sketch of
	the layers; the 2D frame lists the connected areas of cells with frost risk.
*/
#ifndef VlrReportFrameAssessmentFrostRiskH
#define VlrReportFrameAssessmentFrostRiskH

#include <QCoreApplication>

#include <Wendle_ReportFrame.h>
#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

class VlrReportOutputBase;
class VlrReportSettings;

/*! Common part of the two frost frames: heading, rule text, the message tables. */
class VlrReportFrameFrostBase : public Wendle::ReportFrameBase {
public:
	VlrReportFrameFrostBase(Wendle::Report * report, QTextDocument * textDocument);

protected:
	/*! Heading and, for a thermal-only project, its note.
		\return false when nothing more is to be shown (no report, thermal only).
	*/
	bool beginUpdate(QPaintDevice * paintDevice, double width, const char * context);
	/*! True when the project asks for the frost assessment; else the message table is added. */
	bool assessmentActive(QPaintDevice * paintDevice, double width, const char * context);
	/*! A 2-row table of two merged rows. */
	void addMessageTable(QPaintDevice * paintDevice, double width, const QString & row0, const QString & row1,
						 double outerFrame, double innerFrame);
	/*! Adds the text frame with the rule of the check. */
	void addRuleText(QPaintDevice * paintDevice, double width, const char * context);

	/*! Spacing unit of the frame's items. */
	double					m_s = 0;
	VlrReportOutputBase *	m_outputReport = nullptr;
	VlrReportSettings *		m_settings = nullptr;

	Wendle::TextFrame	m_heading;
	Wendle::TextFrame	m_text;
	Wendle::Table		m_table;
	Wendle::TextFrame	m_footnote;
};

/*! The frost frame of the 1D assessment report. */
class VlrReportFrameAssessmentFrostRisk : public VlrReportFrameFrostBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAssessmentFrostRisk)
public:
	using VlrReportFrameFrostBase::VlrReportFrameFrostBase;
	void update(QPaintDevice * paintDevice, double width) override;
};

/*! The frost frame of the 2D assessment report. */
class VlrReportFrameAssessmentFrostRisk2D : public VlrReportFrameFrostBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAssessmentFrostRisk2D)
public:
	using VlrReportFrameFrostBase::VlrReportFrameFrostBase;
	void update(QPaintDevice * paintDevice, double width) override;
};

#endif // VlrReportFrameAssessmentFrostRiskH
