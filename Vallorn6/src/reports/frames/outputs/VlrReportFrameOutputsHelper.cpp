/*
 * Writes the parts that the 1D and 2D output frames have in common: title, grid table, outputs of
 * the whole construction and one section per area group. The owning frame clears its items, calls
 * clearGroupObjects, checks canUpdate, regroups the assignments and then calls update, which hands
 * control back through a callback for each group's position. The helper owns the text frames and
 * tables, while the frame's items only point at them, so it must outlive those items.
 */
#include "VlrReportFrameOutputsHelper.h"

#include <cassert>

#include <QCoreApplication>

#include <VALLORN_Project.h>
#include <Wendle_Report.h>
#include <Wendle_ReportFrame.h>

#include "VlrReportBase.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportOutputGridTable.h"
#include "VlrReportSettings.h"

namespace {

// The context is a parameter because the texts are translated under the name of the calling frame,
// not of this helper.
QString tr(const char * context, const char * text) { return QCoreApplication::translate(context, text); }

} // namespace


VlrReportFrameOutputsHelper::VlrReportFrameOutputsHelper(Wendle::Report * report, QTextDocument * textDocument) :
	m_report(report),
	m_textDocument(textDocument),
	m_titleFrame(textDocument),
	m_gridsHeadingFrame(textDocument),
	m_wholeHeadingFrame(textDocument),
	m_areasHeadingFrame(textDocument),
	m_noGridsFrame(textDocument),
	m_noWholeOutputsFrame(textDocument),
	m_noAreaOutputsFrame(textDocument),
	m_gridTable(true, QSize())
{
}


// The frame must have cleared its items before this call, because they point at these objects. The
// fixed text frames, the grid table and the helper for the whole construction are kept and reused.
void VlrReportFrameOutputsHelper::clearGroupObjects() {
	m_groupHeadingFrames.clear();
	m_groupTables.clear();
	m_groupOutputHelpers.clear();
}


void VlrReportFrameOutputsHelper::updateAssignmentGroups() {
	// Cleared before the check, so that a report without project ends with empty groups and not
	// with those of an earlier call.
	m_wholeGroups.clear();
	m_areaGroups.clear();
	const VlrReportBase * report = dynamic_cast<const VlrReportBase *>(m_report);
	if (report == nullptr || report->m_project == nullptr)
		return;
	const VlrReportProjectHelper & h = report->m_projectHelper;
	// Both calls go through the same assignments; the last argument selects the whole construction
	// or all other places.
	m_wholeGroups = groupOutputsByLocation(h.m_assignments, report->m_project->discretization, true);
	m_areaGroups = groupOutputsByLocation(h.m_assignments, report->m_project->discretization, false);
}


// Settings of another type trip the assert in a debug build. A missing project is an ordinary case
// and just gives false.
bool VlrReportFrameOutputsHelper::canUpdate() const {
	const VlrReportSettings * settings = dynamic_cast<const VlrReportSettings *>(m_report->reportSettings());
	assert(settings != nullptr && "settings != nullptr");
	const VlrReportBase * report = dynamic_cast<const VlrReportBase *>(m_report);
	return settings != nullptr && report != nullptr && report->m_project != nullptr;
}


void VlrReportFrameOutputsHelper::update(Wendle::ReportFrameBase & frame, QPaintDevice * paintDevice, double width,
										 const char * context, const GroupPlace & place)
{
	// The cast results are used below without a further check, so callers have to ask canUpdate
	// first.
	VlrReportSettings * settings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	assert(canUpdate() && "canUpdate()");
	// Created on the first update and kept for later ones; until then there is no helper for the
	// whole construction.
	if (!m_wholeOutputHelper)
		m_wholeOutputHelper.reset(new VlrReportFrameOutputAssignment2DHelper(report, m_textDocument));
	const VALLORN::Project & prj = *report->m_project;
	const double s = m_report->spacing(m_report->m_spacing2);

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr(context, "Outputs")));
	frame.addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 3 * s, false));

	m_gridsHeadingFrame.setText(QString("<h3>%1</h3>").arg(tr(context, "Output grids")));
	frame.addItem(new Wendle::ReportFrameItemTextFrame(&m_gridsHeadingFrame, paintDevice, width, s, 2 * s, false));
	if (prj.outputs.grids.empty()) {
		m_noGridsFrame.setText(tr(context, "No output grids defined."));
		frame.addItem(new Wendle::ReportFrameItemTextFrame(&m_noGridsFrame, paintDevice, width, s, 0, false));
	}
	else {
		VlrReportOutputGridTable::fill(m_gridTable, *settings, prj.outputs.grids, context);
		frame.addItem(new Wendle::ReportFrameItemTable(&m_gridTable, paintDevice, width, 2 * s, 0, true));
	}

	m_wholeHeadingFrame.setText(QString("<h3>%1</h3>").arg(tr(context, "Outputs for whole construction")));
	frame.addItem(new Wendle::ReportFrameItemTextFrame(&m_wholeHeadingFrame, paintDevice, width, s, 2 * s, false));
	// The empty case has to be split off here, because front() needs at least one group.
	if (m_wholeGroups.empty()) {
		m_noWholeOutputsFrame.setText(tr(context, "No outputs assigned to the whole construction."));
		frame.addItem(new Wendle::ReportFrameItemTextFrame(&m_noWholeOutputsFrame, paintDevice, width, s, 0, false));
	}
	else
		m_wholeOutputHelper->update(outputFilesOfGroup(&frame, m_wholeGroups.front()), &frame, paintDevice, width, true);

	m_areasHeadingFrame.setText(QString("<h3>%1</h3>").arg(tr(context, "Outputs for assigned areas")));
	frame.addItem(new Wendle::ReportFrameItemTextFrame(&m_areasHeadingFrame, paintDevice, width, s, 2 * s, false));
	if (m_areaGroups.empty()) {
		m_noAreaOutputsFrame.setText(tr(context, "No additional area-based output assignments."));
		frame.addItem(new Wendle::ReportFrameItemTextFrame(&m_noAreaOutputsFrame, paintDevice, width, s, 0, false));
	}
	// Each section is built in the order heading, place, output table, which is also the order of
	// the items in the report. Without area groups the loop does nothing and the message above
	// stands alone.
	for (std::size_t k = 0; k < m_areaGroups.size(); ++k) {
		const OutputAssignmentGroup & group = m_areaGroups[k];
		// Every group needs its own text frame, since the items keep pointers to them and a shared
		// one would show the last heading everywhere.
		m_groupHeadingFrames.emplace_back(new Wendle::TextFrame(m_textDocument));
		// The index counts from 0 and the heading from 1, so k = 0 gives No. 1.
		m_groupHeadingFrames.back()->setText(tr(context, "<h3>Assignment No. %1</h3>").arg(k + 1));
		frame.addItem(
			new Wendle::ReportFrameItemTextFrame(m_groupHeadingFrames.back().get(), paintDevice, width, s, 2 * s, false));

		// The frame adds what depends on the dimension here, usually through addPlaceTable. A
		// callback that adds no table leaves m_groupTables shorter than the list of groups.
		place(k, group, *report, *settings);

		m_groupOutputHelpers.emplace_back(new VlrReportFrameOutputAssignment2DHelper(report, m_textDocument));
		m_groupOutputHelpers.back()->update(outputFilesOfGroup(&frame, group), &frame, paintDevice, width, true);
	}
}


void VlrReportFrameOutputsHelper::addPlaceTable(Wendle::ReportFrameBase & frame, const VlrReportSettings & settings,
												const QVector<QString> & labels, const std::vector<double> & values,
												int widthPercent, QPaintDevice * paintDevice, double width)
{
	// The loop below runs over the labels and reads a value for each one. Release builds do not
	// check this, so the caller must pass lists of equal length.
	assert(std::size_t(labels.size()) == values.size() && "one value per label");
	const int rows = labels.size();
	// Stored in the member list because the item added at the end points at this table after the
	// function has returned.
	m_groupTables.emplace_back(new Wendle::Table(true, QSize()));
	Wendle::Table & table = *m_groupTables.back();
	VlrReportFrameConventions::prepareTable(table, settings, 2, rows, 1, QVector<double>{45, 55});
	// the frame lays every item out at its whole width: the table takes its share itself
	table.setWidthPercent(widthPercent);
	for (int row = 0; row < rows; ++row) {
		table.setCellText(0, row, labels[row], Qt::AlignCenter);
		// Six significant digits: 0.0123456789 becomes 0.0123457, and a very small value switches
		// to exponent form, such as 1e-05 for 0.00001.
		table.setCellText(1, row, QString::number(values[std::size_t(row)], 'g', 6), Qt::AlignCenter);
	}
	const double s = m_report->spacing(m_report->m_spacing2);
	// The item gets the same share of the width as the table: 45 percent of 800 is 360. Dividing
	// by 100.0 and not by 100 keeps the integer percentage from being cut to 0.
	frame.addItem(new Wendle::ReportFrameItemTable(&table, paintDevice, widthPercent / 100.0 * width, s, 0, true));
}
