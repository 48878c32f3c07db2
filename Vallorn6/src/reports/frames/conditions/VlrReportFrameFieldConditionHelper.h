/*	The description of one field condition (source) in a report frame: a heading, for a 1D
	project the layer sketch with the assigned cells marked, a table whose rows follow the
	source's type, and on request the climate conditions it refers to.
*/
#ifndef VlrReportFrameFieldConditionHelperH
#define VlrReportFrameFieldConditionHelperH

#include <memory>
#include <vector>

#include <QString>

#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

#include "VlrReportFrameConstructionView1DHelper.h"

class QPaintDevice;
class QTextDocument;
class VlrReportBase;

namespace KOR {
	class Parameter;
}

namespace VALLORN {
	class Assignment;
	class FieldCond;
}

namespace Wendle {
	class ReportFrameBase;
}

/*! Writes one field condition into a frame. The items it adds refer to its text frames,
	table and sketch: the frame keeps the helper as long as those items exist.
*/
class VlrReportFrameFieldConditionHelper {
public:
	VlrReportFrameFieldConditionHelper(VlrReportBase * report, QTextDocument * textDocument);
	~VlrReportFrameFieldConditionHelper();

	/*! Adds heading, sketch (1D projects), table and used climate conditions to the frame.
		\param number Empty in 1D reports, the row of the overview table in 2D reports.
		A value whose unit does not convert shows its stored value with its base unit and
		"(not convertible)"; the message goes to the log.
	*/
	void update(const VALLORN::FieldCond & condition, const VALLORN::Assignment & assignment,
				Wendle::ReportFrameBase * frame, QPaintDevice * paintDevice, double width, bool itemFlag,
				const QString & number);
	/*! Adds the heading "Used climate conditions" and every climate condition referred to. */
	void updateClimateConditions(const VALLORN::FieldCond & condition, Wendle::ReportFrameBase * frame,
								 QPaintDevice * paintDevice, double width);
	/*! Deletes the climate-condition texts of the last update. */
	void clearClimateConditionHelpers();

	/*! The converted value in the format (fixed, precision), or the stored value with its
		base unit and "(not convertible)" when the unit does not convert (message logged).
	*/
	static QString convertedValue(const KOR::Parameter & parameter, const char * unit, double factor,
								  const char * format, int precision);

	const Wendle::TextFrame & headingFrame() const { return m_headingFrame; }
	const Wendle::Table & parameterTable() const { return m_parameterTable; }
	const VlrReportFrameConstructionView1DHelper & viewHelper() const { return m_viewHelper; }
	/*! The climate-condition texts of the last update. */
	int climateConditionCount() const { return int(m_climateConditionFrames.size()); }

private:
	VlrReportBase *							m_report;
	QTextDocument *							m_document;
	Wendle::TextFrame						m_headingFrame;
	VlrReportFrameConstructionView1DHelper	m_viewHelper;
	Wendle::Table							m_parameterTable;
	/*! One text per climate condition referred to (name, type, kind, value). */
	std::vector<std::unique_ptr<Wendle::TextFrame>>	m_climateConditionFrames;
	Wendle::TextFrame						m_climateConditionsTitle;
};

#endif // VlrReportFrameFieldConditionHelperH
