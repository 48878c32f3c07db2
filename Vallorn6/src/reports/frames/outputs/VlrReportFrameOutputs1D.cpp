/*
 * Builds the outputs frame of a one-dimensional construction. The shared helper m_outputs writes
 * the title, grids and output tables, and calls addGroupPlace back for each area group to add its
 * position and layer sketch. The frame items point at tables and sketch helpers owned by m_outputs
 * and m_groupViewHelpers, so the items have to be cleared before those objects are dropped.
 */
#include "VlrReportFrameOutputs1D.h"

#include <KOR_UnitVector.h>

#include "VlrReportBase.h"
#include "VlrReportOutputFunctions.h"
#include "VlrReportSettings.h"

VlrReportFrameOutputs1D::VlrReportFrameOutputs1D(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_outputs(report, textDocument)
{
	// Grouping here lets the group getters answer before the first update, which groups again.
	updateAssignmentGroups();
}


VlrReportFrameOutputs1D::~VlrReportFrameOutputs1D() {
	// the items show the per-group objects: they go first
	clearItems();
	m_groupViewHelpers.clear();
}


void VlrReportFrameOutputs1D::update(QPaintDevice * paintDevice, double width) {
	// the items of a previous update show the per-group objects: they go first
	clearItems();
	m_outputs.clearGroupObjects();
	m_groupViewHelpers.clear();
	if (m_outputs.canUpdate()) {
		updateAssignmentGroups();
		m_outputs.update(*this, paintDevice, width, "VlrReportFrameOutputs1D",
						 [&](std::size_t, const OutputAssignmentGroup & group, VlrReportBase & report,
							 VlrReportSettings & settings) { addGroupPlace(group, report, settings, paintDevice, width); });
	}
	// Runs last, when the items are in place, and also when canUpdate refused, then with an empty
	// item list.
	Wendle::ReportFrameBase::update(paintDevice, width);
}


void VlrReportFrameOutputs1D::addGroupPlace(const OutputAssignmentGroup & group, VlrReportBase & report,
											VlrReportSettings & settings, QPaintDevice * paintDevice, double width)
{
	if (group.assignments.empty())
		return;
	const VlrReportProjectHelper & helper = report.m_projectHelper;
	const VlrReportProjectHelper::ProjectType type = VlrReportProjectHelper::ProjectType(helper.m_projectType);
	const std::vector<double> steps = helper.constructionSteps1D().m_values;
	// The first assignment stands for the whole group, since its members share one location.
	const VALLORN::Assignment & a = group.assignments.front();
	// start and thickness; cells beyond the construction add nothing
	const std::pair<double, double> span = assignmentSpan1D(a, steps, type);
	// Every type other than PT_1DX gets the label for height, even one that is given no sketch
	// below.
	m_outputs.addPlaceTable(*this, settings,
							{tr("<b>Start [m]</b>"),
							 type == VlrReportProjectHelper::PT_1DX ? tr("<b>Thickness [m]</b>") : tr("<b>Height [m]</b>")},
							{span.first, span.second}, 35, paintDevice, width);

	// the sketch needs a 1D construction with steps
	if (steps.empty() || (type != VlrReportProjectHelper::PT_1DX && type != VlrReportProjectHelper::PT_1DY))
		return;
	// The vector holds pointers, so its growth does not move helpers that items already show.
	// Groups that returned above add no helper, so an index here can differ from the group's
	// index.
	m_groupViewHelpers.emplace_back(new VlrReportFrameConstructionView1DHelper(&report, m_textDocument));
	VlrReportFrameConstructionView1DHelper & view = *m_groupViewHelpers.back();
	// 0.8 pt: the sketch draws in device pixels, a printer has many per point
	const QPen pen(QBrush(Qt::red, Qt::SolidPattern), 0.8 * m_report->m_scale, Qt::SolidLine, Qt::SquareCap,
				   Qt::BevelJoin);
	// A place at a side is drawn as a line, as a range there would have no thickness to show. If
	// the returned flag is false, the sketch is still drawn, but without a marker.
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
		// Alpha 0 makes the fill invisible, so the layers stay readable under the red outline.
		QColor transparent(Qt::red);
		transparent.setAlpha(0);
		// The range takes start and end, while the span holds start and thickness: 0.1 and 0.05
		// mark 0.1 to 0.15.
		view.setMarkedRange(span.first, span.first + span.second, pen, QBrush(transparent, Qt::SolidPattern));
	}
	view.setOptions(VlrReportFrameConstructionView1DHelper::OPTIONS_CONDITIONS);
	view.update(this, paintDevice, width, false);
}
