/*
 * Builds the outputs frame of a 1D report: the output grids, then the outputs of the whole
 * construction, then one block per assigned area with start and extent, a sketch and the output
 * files. The groups behind these blocks come from the report's analysed project and are worked out
 * on construction and again at each update. Items show text frames and tables that this frame
 * owns, so items are removed before those objects, both in the destructor and at the start of an
 * update. The base class update closes each run, after the last item was added.
 */
#include "VlrReportFrameOutputs1D.h"

#include <cassert>

#include <KOR_UnitVector.h>
#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportOutputFunctions.h"
#include "VlrReportOutputGridTable.h"
#include "VlrReportSettings.h"

VlrReportFrameOutputs1D::VlrReportFrameOutputs1D(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_gridsHeadingFrame(textDocument),
	m_wholeHeadingFrame(textDocument),
	m_areasHeadingFrame(textDocument),
	m_noGridsFrame(textDocument),
	m_noWholeOutputsFrame(textDocument),
	m_noAreaOutputsFrame(textDocument),
	m_gridTable(true, QSize())
{
	// Without a project the groups stay empty here, and update() works them out again before it
	// uses them.
	updateAssignmentGroups();
}


VlrReportFrameOutputs1D::~VlrReportFrameOutputs1D() {
	clearItems();
	clearGroupObjects();
	m_wholeOutputHelper.reset();
}


void VlrReportFrameOutputs1D::clearGroupObjects() {
	m_groupHeadingFrames.clear();
	m_groupTables.clear();
	m_groupViewHelpers.clear();
	m_groupOutputHelpers.clear();
}


// Both lists are emptied before the checks, so a report without a project leaves no groups of an
// earlier run. The last argument of the grouping call selects between outputs of the whole
// construction (true) and of areas (false).
void VlrReportFrameOutputs1D::updateAssignmentGroups() {
	m_wholeGroups.clear();
	m_areaGroups.clear();
	const VlrReportBase * report = dynamic_cast<const VlrReportBase *>(m_report);
	if (report == nullptr || report->m_project == nullptr)
		return;
	const VlrReportProjectHelper & h = report->m_projectHelper;
	m_wholeGroups = groupOutputsByLocation(h.m_assignments, report->m_project->discretization, true);
	m_areaGroups = groupOutputsByLocation(h.m_assignments, report->m_project->discretization, false);
}


void VlrReportFrameOutputs1D::update(QPaintDevice * paintDevice, double width) {
	// the items of a previous update show the per-group objects: they go first
	clearItems();
	clearGroupObjects();
	VlrReportSettings * settings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	// In a build with NDEBUG the assert is gone; the test below then ends the update with a frame
	// that has no items.
	assert(settings != nullptr && "settings != nullptr");
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	if (settings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	updateAssignmentGroups();
	// Made at the first complete update and kept for later ones, unlike the helpers of the area
	// groups, which clearGroupObjects() drops each time.
	if (!m_wholeOutputHelper)
		m_wholeOutputHelper.reset(new VlrReportFrameOutputAssignment2DHelper(report, m_textDocument));
	const VALLORN::Project & prj = *report->m_project;
	const VlrReportProjectHelper & helper = report->m_projectHelper;
	const double s = m_report->spacing(m_report->m_spacing2);

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Outputs")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 3 * s, false));

	m_gridsHeadingFrame.setText(QString("<h3>%1</h3>").arg(tr("Output grids")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_gridsHeadingFrame, paintDevice, width, s, 2 * s, false));
	if (prj.outputs.grids.empty()) {
		m_noGridsFrame.setText(tr("No output grids defined."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_noGridsFrame, paintDevice, width, s, 0, false));
	}
	else {
		VlrReportOutputGridTable::fill(m_gridTable, *settings, prj.outputs.grids, "VlrReportFrameOutputs1D");
		addItem(new Wendle::ReportFrameItemTable(&m_gridTable, paintDevice, width, 2 * s, 0, true));
	}

	m_wholeHeadingFrame.setText(QString("<h3>%1</h3>").arg(tr("Outputs for whole construction")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_wholeHeadingFrame, paintDevice, width, s, 2 * s, false));
	// The call of front() in the other branch needs at least one group; it passes on the first
	// group only.
	if (m_wholeGroups.empty()) {
		m_noWholeOutputsFrame.setText(tr("No outputs assigned to the whole construction."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_noWholeOutputsFrame, paintDevice, width, s, 0, false));
	}
	else
		m_wholeOutputHelper->update(outputFilesOfGroup(this, m_wholeGroups.front()), this, paintDevice, width, true);

	m_areasHeadingFrame.setText(QString("<h3>%1</h3>").arg(tr("Outputs for assigned areas")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_areasHeadingFrame, paintDevice, width, s, 2 * s, false));
	// With no groups the loop below does not run, so this notice is the last item of the frame.
	if (m_areaGroups.empty()) {
		m_noAreaOutputsFrame.setText(tr("No additional area-based output assignments."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_noAreaOutputsFrame, paintDevice, width, s, 0, false));
	}
	const VlrReportProjectHelper::ProjectType type = VlrReportProjectHelper::ProjectType(helper.m_projectType);
	const std::vector<double> steps = helper.constructionSteps1D().m_values;
	for (std::size_t k = 0; k < m_areaGroups.size(); ++k) {
		const OutputAssignmentGroup & group = m_areaGroups[k];
		// The frames are held by pointer because the items keep using them while the vector grows:
		// a reallocation moves the pointers, not the text frames.
		m_groupHeadingFrames.emplace_back(new Wendle::TextFrame(m_textDocument));
		m_groupHeadingFrames.back()->setText(tr("<h3>Assignment No. %1</h3>").arg(k + 1));
		addItem(new Wendle::ReportFrameItemTextFrame(m_groupHeadingFrames.back().get(), paintDevice, width, s, 2 * s, false));

		if (!group.assignments.empty()) {
			// One assignment is enough for the position, since a group gathers the assignments
			// that share a location.
			const VALLORN::Assignment & a = group.assignments.front();
			// start and thickness; cells beyond the construction add nothing
			const std::pair<double, double> span = assignmentSpan1D(a, steps, type);
			m_groupTables.emplace_back(new Wendle::Table(true, QSize()));
			Wendle::Table & table = *m_groupTables.back();
			VlrReportFrameConventions::prepareTable(table, *settings, 2, 2, 1, QVector<double>{45, 55});
			// the frame lays every item out at its whole width: the table takes its share itself
			table.setWidthPercent(35);
			// Cells are addressed by column, then row: labels go to column 0, values to column 1.
			table.setCellText(0, 0, tr("<b>Start [m]</b>"), Qt::AlignCenter);
			// Six significant digits without trailing zeros: 0.365 prints as 0.365, 0.1234567 as
			// 0.123457. Values below 0.0001 switch to exponent form, such as 1e-05.
			table.setCellText(1, 0, QString::number(span.first, 'g', 6), Qt::AlignCenter);
			table.setCellText(0, 1, type == VlrReportProjectHelper::PT_1DX ? tr("<b>Thickness [m]</b>") : tr("<b>Height [m]</b>"),
							  Qt::AlignCenter);
			table.setCellText(1, 1, QString::number(span.second, 'g', 6), Qt::AlignCenter);
			// The factor must match the 35 percent set on the table: at a width of 500 the item
			// gets 175.
			addItem(new Wendle::ReportFrameItemTable(&table, paintDevice, 0.35 * width, s, 0, true));

			// the sketch needs a 1D construction with steps
			if (!steps.empty() && (type == VlrReportProjectHelper::PT_1DX || type == VlrReportProjectHelper::PT_1DY)) {
				// Views are added only for groups that pass the test above, so an index into this
				// vector need not be the group index k.
				m_groupViewHelpers.emplace_back(new VlrReportFrameConstructionView1DHelper(report, m_textDocument));
				VlrReportFrameConstructionView1DHelper & view = *m_groupViewHelpers.back();
				// 0.8 pt: the sketch draws in device pixels, a printer has many per point
				const QPen pen(QBrush(Qt::red, Qt::SolidPattern), 0.8 * m_report->m_scale, Qt::SolidLine, Qt::SquareCap,
							   Qt::BevelJoin);
				// An assignment is marked either by a line at one position or by a range. If no
				// position is found for the line, marker.second is false and the sketch is drawn
				// without a mark.
				if (usesBoundaryMarker1D(a, steps, type)) {
					const std::pair<double, bool> marker = boundaryMarkerPosition(a, steps, type);
					if (marker.second) {
						Wendle::ConstructionViewSetup1D::MarkerLine line;
						line.m_pos = marker.first;
						line.m_pen = pen;
						view.setMarkerLines(QVector<Wendle::ConstructionViewSetup1D::MarkerLine>{line});
					}
				}
				else {
					// With alpha 0 the fill is invisible, so only the red outline shows and the
					// layers below stay readable. A start of 0.1 and a thickness of 0.05 mark the
					// range from 0.1 to 0.15.
					QColor transparent(Qt::red);
					transparent.setAlpha(0);
					view.setMarkedRange(span.first, span.first + span.second, pen, QBrush(transparent, Qt::SolidPattern));
				}
				// Marks and options belong before update(), which uses them for the sketch.
				view.setOptions(VlrReportFrameConstructionView1DHelper::OPTIONS_CONDITIONS);
				view.update(this, paintDevice, width, false);
			}
		}

		// Made for each group, even one without assignments, which gets no table and no sketch.
		m_groupOutputHelpers.emplace_back(new VlrReportFrameOutputAssignment2DHelper(report, m_textDocument));
		m_groupOutputHelpers.back()->update(outputFilesOfGroup(this, group), this, paintDevice, width, true);
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
