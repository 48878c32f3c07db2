/*	The output definitions of one group of output assignments as a six-column table in a report
	frame (name, quantity, unit, space type, time type, grid), used for the outputs of the whole
	construction and for every group of outputs at one place of it.

	The frame keeps the helper as long as the table item it added exists.
*/
#ifndef VlrReportFrameOutputAssignment2DHelperH
#define VlrReportFrameOutputAssignment2DHelperH

#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <Wendle_ReportTable.h>

#include "VlrReportSketchHelpers.h"

class QPaintDevice;
class QTextDocument;
class VlrReportBase;

namespace VALLORN {
	class OutputFile;
	class Project;
}

namespace Wendle {
	class ReportFrameBase;
}

/*! The outputs assigned at one location of the construction. */
typedef VlrOutputAssignmentGroup OutputAssignmentGroup;

/*! Writes a list of output definitions as one table item. */
class VlrReportFrameOutputAssignment2DHelper {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameOutputAssignment2DHelper)
public:
	/*! \param report The report whose settings and spacing are read (not owned). */
	VlrReportFrameOutputAssignment2DHelper(VlrReportBase * report, QTextDocument * textDocument);

	/*! Writes the table of the outputs (a header row only when there are none) and adds it to
		the frame. A space or time type without keyword shows its stored index with
		"(not convertible)"; the message goes to the log and the table is complete.
		\param splittable Flag of the table item.
	*/
	void update(const std::vector<const VALLORN::OutputFile *> & outputs, Wendle::ReportFrameBase * frame,
				QPaintDevice * paintDevice, double width, bool splittable);

	const Wendle::Table & outputTable() const { return m_outputTable; }

private:
	VlrReportBase *		m_report;
	QTextDocument *		m_document;
	Wendle::Table		m_outputTable;
};

/*! The output definitions of the project, in project order, whose name is one of the names
	(exact, case-sensitive); each definition once, names without definition add nothing.
*/
std::vector<const VALLORN::OutputFile *> outputFilesOfGroup(const VALLORN::Project & project, const QStringList & names);

/*! The output definitions of the frame's project named by the group (see above); empty when the
	frame's report has no project.
*/
std::vector<const VALLORN::OutputFile *> outputFilesOfGroup(const Wendle::ReportFrameBase * frame,
															const OutputAssignmentGroup & group);

#endif // VlrReportFrameOutputAssignment2DHelperH
