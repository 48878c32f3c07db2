/*
 * Builds the outputs frame of a two-dimensional construction. The shared helper m_outputs writes
 * the common parts and calls addGroupPlace back for each area group, which adds a table with the
 * group's rectangle and a sketch of its output areas. Each group has a number in m_numbersInFrame
 * that also identifies its sketch settings, so groups and numbers are always rebuilt together.
 */
#include "VlrReportFrameOutputs2D.h"

#include <V2D_ReportFrameItemConstruction2DView.h>
#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportOutputFunctions.h"
#include "VlrReportSettings.h"

VlrReportFrameOutputs2D::VlrReportFrameOutputs2D(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameBase(report, textDocument),
	m_outputs(report, textDocument)
{
	updateAssignmentGroups();
}


VlrReportFrameOutputs2D::~VlrReportFrameOutputs2D() {
	// the items show the per-group objects: they go first
	clearItems();
}


void VlrReportFrameOutputs2D::updateAssignmentGroups() {
	m_numbersInFrame.clear();
	m_outputs.updateAssignmentGroups();
	// Numbers start at 1: three area groups give 1, 2, 3. Clearing the list first keeps numbers of
	// earlier groups from staying behind.
	for (std::size_t k = 0; k < m_outputs.areaGroups().size(); ++k)
		m_numbersInFrame.push_back(int(k) + 1);
}


void VlrReportFrameOutputs2D::update(QPaintDevice * paintDevice, double width) {
	// the items of a previous update show the per-group objects: they go first
	clearItems();
	m_outputs.clearGroupObjects();
	if (m_outputs.canUpdate()) {
		// Must come before the update below, which walks through the groups formed here and passes
		// their index k to addGroupPlace.
		updateAssignmentGroups();
		m_outputs.update(*this, paintDevice, width, "VlrReportFrameOutputs2D",
						 [&](std::size_t k, const OutputAssignmentGroup & group, VlrReportBase & report,
							 VlrReportSettings & settings) { addGroupPlace(k, group, report, settings, paintDevice, width); });
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}


void VlrReportFrameOutputs2D::addGroupPlace(std::size_t k, const OutputAssignmentGroup & group, VlrReportBase & report,
											VlrReportSettings & settings, QPaintDevice * paintDevice, double width)
{
	const VALLORN::Project & prj = *report.m_project;
	const double s = m_report->spacing(m_report->m_spacing2);
	// A group without assignments loses only its position table; the sketch is still added.
	if (!group.assignments.empty()) {
		const QRectF r = assignmentRectangle(group.assignments.front(), prj.discretization);
		m_outputs.addPlaceTable(*this, settings,
								{tr("<b>x [m]</b>"), tr("<b>y [m]</b>"), tr("<b>Width [m]</b>"), tr("<b>Height [m]</b>")},
								{r.x(), r.y(), r.width(), r.height()}, 45, paintDevice, width);
	}

	// the sketch with only this group's output areas, unless the user stored its options
	const int m = k < m_numbersInFrame.size() ? m_numbersInFrame[k] : int(k) + 1;
	// The same frame and number must be used here and in the hasSketchSetting test, or the
	// defaults below could overwrite options the user stored for this sketch.
	V2D::ConstructionViewSetup2D setup = report.constructionViewSetup2D(&settings, RF_Outputs, m);
	if (!settings.hasSketchSetting(RF_Outputs, m)) {
		// Of the six entries the first is grey, the next four are hidden and only the last is
		// fully visible.
		setup.m_viewSettings.m_objectVisibilities = ObjectVisibilities{
			{V2D::Grey, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Visible}};
		// Outputs outside the group also get a style, with m_visible false, which replaces any
		// style the setup brought along. With colours for A and B and a group naming only A, A is
		// hatched and B is not shown.
		for (const auto & c : report.m_projectHelper.m_outputColors) {
			V2D::AreaStyle style;
			style.m_color = c.second;
			style.m_alpha = 120;
			style.m_brush = Qt::BDiagPattern;
			style.m_visible = group.names.contains(c.first);
			setup.m_viewSettings.m_outputStyles[c.first] = style;
		}
	}
	addItem(new V2D::ReportFrameItemConstruction2DView(setup, paintDevice, width, s, 0, false));
}
