/*	Description of one boundary condition in a report frame: a two-column table with its
	type and kind, its parameters with units and the climate conditions it refers to.
*/
#ifndef VlrReportFrameBoundaryConditionHelperH
#define VlrReportFrameBoundaryConditionHelperH

#include <QCoreApplication>

#include <Wendle_ReportTable.h>

class QPaintDevice;
class QTextDocument;

namespace Wendle {
	class Report;
	class ReportFrameBase;
}

namespace VALLORN {
	class BoundaryCond;
}

/*! Writes one boundary condition into a frame. The table item shows the helper's own table:
	one helper per condition, kept as long as the frame's items.
*/
class VlrReportFrameBoundaryConditionHelper {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameBoundaryConditionHelper)
public:
	VlrReportFrameBoundaryConditionHelper(Wendle::Report * report, QTextDocument * textDocument);

	/*! Adds the table of bc to the frame; a type and kind without description add nothing.
		A parameter that does not convert to its printed unit shows its stored value with the
		base unit and "(not convertible)"; the message goes to the log.
	*/
	void update(const VALLORN::BoundaryCond & bc, Wendle::ReportFrameBase & frame, QPaintDevice * paintDevice,
				double width, bool flag);

	/*! The table (to read back). */
	Wendle::Table & table() { return m_table; }

private:
	Wendle::Report *	m_report;
	QTextDocument *		m_textDocument;
	Wendle::Table		m_table;
};

#endif // VlrReportFrameBoundaryConditionHelperH
