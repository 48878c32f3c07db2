/*
 * Finds the output definitions that belong to a group of names and writes them as one six-column
 * table. The two outputFilesOfGroup functions return pointers into the project's own list, and
 * update fills the member table from them and adds an item that points at that table to the frame.
 * The pointers are borrowed, so the project's list of outputs must not change while they are in
 * use. A type value without a keyword costs one cell its text but does not stop the table.
 */
#include "VlrReportFrameOutputAssignment2DHelper.h"

#include <cassert>
#include <set>

#include <KOR_Exception.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_OutputFile.h>
#include <VALLORN_Project.h>
#include <Wendle_DisplayUnit.h>
#include <Wendle_ReportFrame.h>

#include "VlrReportBase.h"
#include "VlrReportFrameConventions.h"
#include "VlrQuantityDisplayName.h"
#include "VlrReportNotConvertible.h"
#include "VlrReportSettings.h"

namespace {

/*! The keyword of the enumeration value; its index with "(not convertible)" and a log entry
	when the category has none.
*/
QString keywordText(const char * category, int index) {
	// Only KOR::Exception is caught. Any other exception leaves update before the table item is
	// added to the frame.
	try {
		return QString::fromUtf8(VALLORN::KeywordList::Keyword(category, index));
	}
	catch (KOR::Exception & ex) {
		VlrReportNotConvertible::log(ex);
		return VlrReportNotConvertible::indexText(index);
	}
}

} // namespace


VlrReportFrameOutputAssignment2DHelper::VlrReportFrameOutputAssignment2DHelper(VlrReportBase * report,
																			   QTextDocument * textDocument) :
	m_report(report),
	m_document(textDocument),
	m_outputTable(true, QSize())
{
}


void VlrReportFrameOutputAssignment2DHelper::update(const std::vector<const VALLORN::OutputFile *> & outputs,
													Wendle::ReportFrameBase * frame, QPaintDevice * paintDevice,
													double width, bool splittable)
{
	// Without settings of this type nothing is added to the frame: a debug build stops at the
	// assert, a release build returns.
	const VlrReportSettings * settings = dynamic_cast<const VlrReportSettings *>(m_report->reportSettings());
	assert(settings != nullptr && "settings != nullptr");
	if (settings == nullptr)
		return;
	const double s = m_report->spacing(m_report->m_spacing2);

	// One header row plus one row per output, so three outputs give four rows. The column widths
	// add up to 100.
	VlrReportFrameConventions::prepareTable(m_outputTable, *settings, 6, int(outputs.size()) + 1, 1,
											QVector<double>{28, 18, 12, 12, 12, 18});
	VlrReportFrameConventions::setHeaderCell(m_outputTable, 0, 0, tr("<b>Name</b>"));
	VlrReportFrameConventions::setHeaderCell(m_outputTable, 1, 0, tr("<b>Quantity</b>"));
	VlrReportFrameConventions::setHeaderCell(m_outputTable, 2, 0, tr("<b>Unit</b>"));
	VlrReportFrameConventions::setHeaderCell(m_outputTable, 3, 0, tr("<b>Space type</b>"));
	VlrReportFrameConventions::setHeaderCell(m_outputTable, 4, 0, tr("<b>Time type</b>"));
	VlrReportFrameConventions::setHeaderCell(m_outputTable, 5, 0, tr("<b>Grid</b>"));
	// Row 0 is the header. The row is counted apart from the loop, so a skipped null entry leaves
	// no gap between the written rows.
	int row = 1;
	for (const VALLORN::OutputFile * o : outputs) {
		if (o == nullptr)
			continue;
		m_outputTable.setCellText(0, row, VlrReportFrameConventions::userText(o->m_name), Qt::AlignLeft);
		// the quantity by its name, not by the keyword of the file ("FluxHeatConduction")
		m_outputTable.setCellText(1, row, VlrReportFrameConventions::userText(VlrQuantityDisplayName::of(o->m_quantity)),
								  Qt::AlignLeft);
		m_outputTable.setCellText(2, row, o->m_unit.empty() ? QString("-") :
								  VlrReportFrameConventions::userText(Wendle::displayUnit(QString::fromStdString(o->m_unit))),
								  Qt::AlignCenter);
		// "kg/m2h" broken after its slash reads as two units
		m_outputTable.cell(2, row).setKeepOnOneLine(true);
		m_outputTable.setCellText(3, row, keywordText("OutputFile::space_type_t", int(o->m_spaceType)), Qt::AlignCenter);
		m_outputTable.setCellText(4, row, keywordText("OutputFile::time_type_t", int(o->m_timeType)), Qt::AlignCenter);
		m_outputTable.setCellText(5, row, VlrReportFrameConventions::userText(o->m_gridName), Qt::AlignLeft);
		++row;
	}
	// The item gets the address of the member table, not a table of its own. A second update would
	// rewrite what an earlier item shows, so each group of outputs needs its own helper.
	frame->addItem(new Wendle::ReportFrameItemTable(&m_outputTable, paintDevice, width, 2 * s, 0, splittable));
}


std::vector<const VALLORN::OutputFile *> outputFilesOfGroup(const VALLORN::Project & project, const QStringList & names) {
	// The set drops repeated names and the order they came in: names B, A, B with project outputs
	// A, B, C give A, B.
	const std::set<QString> wanted(names.begin(), names.end());
	std::vector<const VALLORN::OutputFile *> files;
	// The loop variable must stay a reference. With a copy, the stored addresses would dangle
	// after each pass.
	for (const VALLORN::OutputFile & f : project.outputs.files)
		if (wanted.count(QString::fromStdString(f.m_name)) > 0)
			files.push_back(&f);
	return files;
}


std::vector<const VALLORN::OutputFile *> outputFilesOfGroup(const Wendle::ReportFrameBase * frame,
															const OutputAssignmentGroup & group)
{
	// A null frame, a report of another class and a report without project all end in the same
	// empty list, for which update writes the header row only.
	const VlrReportBase * report = frame == nullptr ? nullptr : dynamic_cast<const VlrReportBase *>(frame->report());
	if (report == nullptr || report->m_project == nullptr)
		return std::vector<const VALLORN::OutputFile *>();
	return outputFilesOfGroup(*report->m_project, group.names);
}
