/*	The description of one contact condition in a report frame: a numbered heading, a
	table of its parameters chosen by type and kind, and for a moisture-dependent vapour
	retarder the chart of its sd value over relative humidity.
*/
#ifndef VlrReportFrameContactConditionHelperH
#define VlrReportFrameContactConditionHelperH

#include <QString>

#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

class QPaintDevice;
class QTextDocument;

namespace VALLORN {
	class ContactCond;
}

namespace Wendle {
	class Report;
	class ReportFrameBase;
}

/*! Resistances from this value on count as blocking the flux. */
const double VLR_INFINITE_CONTACT_RESISTANCE = 1e20;

/*! Writes one contact condition into a frame. The items it adds refer to its text frame
	and table: the frame keeps the helper as long as those items exist.
*/
class VlrReportFrameContactConditionHelper {
public:
	VlrReportFrameContactConditionHelper(Wendle::Report * report, QTextDocument * textDocument);

	/*! Adds heading, table and (sd function) chart of the condition to the frame.
		\param number Text shown before the name in the heading.
	*/
	void update(const VALLORN::ContactCond & condition, const QString & number, Wendle::ReportFrameBase * frame,
				QPaintDevice * paintDevice, double width, bool itemFlag);

	/*! The heading as last filled. */
	const Wendle::TextFrame & headingFrame() const { return m_headingFrame; }
	/*! The parameter table as last filled (no rows for a type without table). */
	const Wendle::Table & parameterTable() const { return m_parameterTable; }

private:
	Wendle::Report *	m_report;
	QTextDocument *		m_document;
	Wendle::TextFrame	m_headingFrame;
	Wendle::Table		m_parameterTable;
};

#endif // VlrReportFrameContactConditionHelperH
