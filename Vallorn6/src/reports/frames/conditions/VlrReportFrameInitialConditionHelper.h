/*	One initial condition in a report frame: a heading with its name, for a one-dimensional
	construction the layer sketch with the cells of its assignment marked, and a small table
	with its kind and value.

	The frame that asks for the description keeps the helper as long as the items it added
	exist: they show the helper's own text frame and table.
*/
#ifndef VlrReportFrameInitialConditionHelperH
#define VlrReportFrameInitialConditionHelperH

#include <QCoreApplication>
#include <QString>

#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameConstructionView1DHelper.h"

class QPaintDevice;
class QTextDocument;
class VlrReportBase;

namespace VALLORN {
	class Assignment;
	class InitialCond;
}

namespace Wendle {
	class ReportFrameBase;
}

/*! Writes one initial condition into a report frame. */
class VlrReportFrameInitialConditionHelper {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameInitialConditionHelper)
public:
	/*! \param report The report whose project and settings are read (not owned). */
	VlrReportFrameInitialConditionHelper(VlrReportBase * report, QTextDocument * textDocument);

	/*! Appends the heading, the sketch (1D constructions only) and the value table to the frame.
		\param number Empty in 1D reports, the condition's row in the overview table in 2D reports.
		\param splittable Flag of the table item.
		A value whose unit does not convert is shown with its base unit and "(not convertible)";
		the message goes to the log and the description is complete.
	*/
	void update(const VALLORN::InitialCond & condition, const VALLORN::Assignment & assignment,
				Wendle::ReportFrameBase * frame, QPaintDevice * paintDevice, double width, bool splittable,
				const QString & number);

	/*! The caption of the condition's kind (translated) and its value with unit; both empty for a
		kind without caption. Conversion failures give the stored value with its base unit and
		"(not convertible)" and are written to the log.
	*/
	static void captionAndValue(const VALLORN::InitialCond & condition, QString & caption, QString & value);

	const Wendle::TextFrame & headingFrame() const { return m_headingFrame; }
	const VlrReportFrameConstructionView1DHelper & viewHelper() const { return m_viewHelper; }
	const Wendle::Table & valueTable() const { return m_valueTable; }

private:
	VlrReportBase *							m_report;
	QTextDocument *							m_document;
	Wendle::TextFrame						m_headingFrame;
	VlrReportFrameConstructionView1DHelper	m_viewHelper;
	Wendle::Table							m_valueTable;
};

#endif // VlrReportFrameInitialConditionHelperH
