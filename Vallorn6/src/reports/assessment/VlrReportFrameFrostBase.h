/*	Common part of the frost frames of the assessment reports: heading, rule text, the
	message tables.
*/
#ifndef VlrReportFrameFrostBaseH
#define VlrReportFrameFrostBaseH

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
	/*! The names of the numbered layers of the sketches. */
	Wendle::TextFrame	m_layerLegend;
	/*! Why the results could not be looked for (no output directory). */
	Wendle::TextFrame	m_state;
	/*! The figures of the check (longest time the criterion held). */
	Wendle::TextFrame	m_figures;
};

#endif // VlrReportFrameFrostBaseH
