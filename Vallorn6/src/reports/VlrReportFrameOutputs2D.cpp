/*
 * Builds the outputs frame of a 2D report: the output grids, the outputs of the whole
 * construction, then per assigned area its rectangle, a sketch and the output files. Groups and
 * sketch numbers are worked out together from the analysed project, first on construction and
 * again at each update, and the numbers link a sketch to the options stored for it in the
 * settings. Items show objects owned by this frame, so they are removed before these objects are.
 */
#include "VlrReportFrameOutputs2D.h"

#include <cassert>

#include <V2D_ReportFrameItemConstruction2DView.h>
#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportOutputFunctions.h"
#include "VlrReportOutputGridTable.h"
#include "VlrReportSettings.h"

VlrReportFrameOutputs2D::VlrReportFrameOutputs2D(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_gridsHeadingFrame(textDocument),
	m_wholeHeadingFrame(textDocument),
	m_areasHeadingFrame(textDocument),
	m_noGridsFrame(textDocument),
	m_noWholeOutputsFrame(textDocument),
	m_noAreaOutputsFrame(textDocument),
	m_gridTable(true, QSize())
{
	// Needed this early because VlrReportInput2D::setFrames() reads m_numbersInFrame right after
	// making the frame, before an update has run.
	updateAssignmentGroups();
}


VlrReportFrameOutputs2D::~VlrReportFrameOutputs2D() {
	clearItems();
	clearGroupObjects();
	m_wholeOutputHelper.reset();
}


void VlrReportFrameOutputs2D::clearGroupObjects() {
	m_groupHeadingFrames.clear();
	m_groupTables.clear();
	m_groupOutputHelpers.clear();
}


// The three lists are emptied and filled together, so that entry k of m_numbersInFrame belongs to
// area group k. Without a project all three stay empty and the frame reports no sketches.
void VlrReportFrameOutputs2D::updateAssignmentGroups() {
	m_wholeGroups.clear();
	m_areaGroups.clear();
	m_numbersInFrame.clear();
	const VlrReportBase * report = dynamic_cast<const VlrReportBase *>(m_report);
	if (report == nullptr || report->m_project == nullptr)
		return;
	const VlrReportProjectHelper & h = report->m_projectHelper;
	m_wholeGroups = groupOutputsByLocation(h.m_assignments, report->m_project->discretization, true);
	m_areaGroups = groupOutputsByLocation(h.m_assignments, report->m_project->discretization, false);
	// Sketch numbers start at 1: three area groups give 1, 2 and 3. Groups of the whole
	// construction get no number, as they have no sketch.
	for (std::size_t k = 0; k < m_areaGroups.size(); ++k)
		m_numbersInFrame.push_back(int(k) + 1);
}


void VlrReportFrameOutputs2D::update(QPaintDevice * paintDevice, double width) {
	// the items of a previous update show the per-group objects: they go first
	clearItems();
	clearGroupObjects();
	VlrReportSettings * settings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(settings != nullptr && "settings != nullptr");
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	// The early exit still runs the base class update, here with an empty item list, because the
	// old items are already gone.
	if (settings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	updateAssignmentGroups();
	// Kept across updates; only the objects of the area groups are made afresh each time.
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
		VlrReportOutputGridTable::fill(m_gridTable, *settings, prj.outputs.grids, "VlrReportFrameOutputs2D");
		addItem(new Wendle::ReportFrameItemTable(&m_gridTable, paintDevice, width, 2 * s, 0, true));
	}

	m_wholeHeadingFrame.setText(QString("<h3>%1</h3>").arg(tr("Outputs for whole construction")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_wholeHeadingFrame, paintDevice, width, s, 2 * s, false));
	// An empty list has no front(), so it gets a notice instead of the output files.
	if (m_wholeGroups.empty()) {
		m_noWholeOutputsFrame.setText(tr("No outputs assigned to the whole construction."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_noWholeOutputsFrame, paintDevice, width, s, 0, false));
	}
	else
		m_wholeOutputHelper->update(outputFilesOfGroup(this, m_wholeGroups.front()), this, paintDevice, width, true);

	m_areasHeadingFrame.setText(QString("<h3>%1</h3>").arg(tr("Outputs for assigned areas")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_areasHeadingFrame, paintDevice, width, s, 2 * s, false));
	if (m_areaGroups.empty()) {
		m_noAreaOutputsFrame.setText(tr("No additional area-based output assignments."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_noAreaOutputsFrame, paintDevice, width, s, 0, false));
	}
	for (std::size_t k = 0; k < m_areaGroups.size(); ++k) {
		const OutputAssignmentGroup & group = m_areaGroups[k];
		// Held by pointer, so that the text frame stays at its address for its item when the
		// vector grows.
		m_groupHeadingFrames.emplace_back(new Wendle::TextFrame(m_textDocument));
		m_groupHeadingFrames.back()->setText(tr("<h3>Assignment No. %1</h3>").arg(k + 1));
		addItem(new Wendle::ReportFrameItemTextFrame(m_groupHeadingFrames.back().get(), paintDevice, width, s, 2 * s, false));

		if (!group.assignments.empty()) {
			// The first assignment gives the rectangle for the whole group, whose assignments
			// share one location.
			const QRectF r = assignmentRectangle(group.assignments.front(), prj.discretization);
			m_groupTables.emplace_back(new Wendle::Table(true, QSize()));
			Wendle::Table & table = *m_groupTables.back();
			VlrReportFrameConventions::prepareTable(table, *settings, 2, 4, 1, QVector<double>{45, 55});
			// the frame lays every item out at its whole width: the table takes its share itself
			table.setWidthPercent(45);
			const QString labels[4] = {tr("<b>x [m]</b>"), tr("<b>y [m]</b>"), tr("<b>Width [m]</b>"), tr("<b>Height [m]</b>")};
			// Must keep the order of the labels, as both arrays are read with the same row index:
			// row 2 pairs the width label with r.width().
			const double values[4] = {r.x(), r.y(), r.width(), r.height()};
			for (int row = 0; row < 4; ++row) {
				table.setCellText(0, row, labels[row], Qt::AlignCenter);
				table.setCellText(1, row, QString::number(values[row], 'g', 6), Qt::AlignCenter);
			}
			// The factor repeats the 45 percent set on the table; change both together.
			addItem(new Wendle::ReportFrameItemTable(&table, paintDevice, 0.45 * width, s, 0, true));
		}

		// the sketch with only this group's output areas, unless the user stored its options
		const int m = k < m_numbersInFrame.size() ? m_numbersInFrame[k] : int(k) + 1;
		V2D::ConstructionViewSetup2D setup = report->constructionViewSetup2D(settings, RF_Outputs, m);
		if (!settings->hasSketchSetting(RF_Outputs, m)) {
			// The values are matched by position: the first kind of object is grey, the next four
			// are hidden and the last is visible. A new order of the members in ObjectVisibilities
			// would need a new order here.
			setup.m_viewSettings.m_objectVisibilities = ObjectVisibilities{
				{V2D::Grey, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Visible}};
			// Each output in the colour map gets a style, also those outside the group, which are
			// switched off. With colours for A, B and C and a group of A and C, B gets m_visible
			// false. Colours come from the shared map, so an output looks the same in each of
			// these sketches.
			for (const auto & c : helper.m_outputColors) {
				V2D::AreaStyle style;
				style.m_color = c.second;
				// 120 of 255 is about 47 percent opacity, so the construction shows through the
				// hatching.
				style.m_alpha = 120;
				style.m_brush = Qt::BDiagPattern;
				style.m_visible = group.names.contains(c.first);
				setup.m_viewSettings.m_outputStyles[c.first] = style;
			}
		}
		addItem(new V2D::ReportFrameItemConstruction2DView(setup, paintDevice, width, s, 0, false));

		// The helper lives in a member vector, not on the stack, so that it outlasts this loop
		// together with the items.
		m_groupOutputHelpers.emplace_back(new VlrReportFrameOutputAssignment2DHelper(report, m_textDocument));
		m_groupOutputHelpers.back()->update(outputFilesOfGroup(this, group), this, paintDevice, width, true);
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
