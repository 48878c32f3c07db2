/*
 * Shows the contact conditions of a one-dimensional construction as numbered marker lines in a
 * layer sketch, followed by a description per condition under the same number. update() walks the
 * assignments once, giving each new reference name the next number and turning the assigned
 * element side into a distance from the start of the construction. The sketch comes from the view
 * helper, the descriptions from helper objects that the frame owns and rebuilds on each update.
 * Items refer to the texts and tables of those helpers, which therefore have to outlive them.
 */
#include "VlrReportFrameContactCondition1D.h"

#include <algorithm>
#include <cassert>

#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportSettings.h"

// The cast yields null for a report of another type; update() makes the same cast and returns
// before it uses the view helper.
VlrReportFrameContactCondition1D::VlrReportFrameContactCondition1D(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_noConditionsFrame(textDocument),
	m_viewHelper(dynamic_cast<VlrReportBase *>(report), textDocument)
{
}


VlrReportFrameContactCondition1D::~VlrReportFrameContactCondition1D() {
	// the items refer to the helpers' texts and tables
	clearItems();
	clearHelpers();
}


// Destroys the helpers but leaves the items that refer to them alone, which is why the destructor
// clears the items first.
void VlrReportFrameContactCondition1D::clearHelpers() {
	m_helpers.clear();
}


void VlrReportFrameContactCondition1D::update(QPaintDevice * paintDevice, double width) {
	const double s = m_report->spacing(m_report->m_spacing2);
	m_titleFrame.setText(QString("<h3>%1</h3>").arg(tr("Contact conditions")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 0, false));

	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	clearHelpers();
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	if (derivedSettings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const VlrReportProjectHelper & helper = report->m_projectHelper;
	const std::vector<VALLORN::Assignment> & assignments =
		helper.m_assignments[VALLORN::Assignment::AT_ContactCondition];
	if (assignments.empty()) {
		m_noConditionsFrame.setText(QString("%1").arg(tr("No contact conditions used.")));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_noConditionsFrame, paintDevice, width, s, 0, false));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const KOR::UnitVector steps = helper.constructionSteps1D();
	assert(steps.m_values.size() > 0 && "steps.m_data.size() > 0");
	const int stepCount = int(steps.m_values.size());

	QPen pen(QBrush(Qt::black, Qt::SolidPattern), 0.5, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
	std::vector<std::string> names;
	QVector<Wendle::ConstructionViewSetup1D::MarkerLine> lines;
	const bool inX = helper.m_projectType == VlrReportProjectHelper::PT_1DX;
	const bool inY = helper.m_projectType == VlrReportProjectHelper::PT_1DY;
	for (const VALLORN::Assignment & a : assignments) {
		// Numbers follow first appearance: references A, B, A give 1, 2, 1. The iterator is taken
		// anew from insert() because the vector may reallocate. The name is entered before the
		// location is checked, so an assignment skipped further down still gets its number and
		// description, just no marker line.
		auto it = std::find(names.begin(), names.end(), a.m_reference);
		if (it == names.end())
			it = names.insert(names.end(), a.m_reference);
		const int number = int(it - names.begin()) + 1;
		long long n = 0;
		// n is the last element whose width counts towards the marker position. In y direction,
		// element 2 gives n = 1 for its bottom side and n = 2 for its top side. The cast comes
		// before the subtraction so that index 0 gives -1 even with an unsigned index type; the
		// loop below then adds nothing and the marker sits at 0.
		if (inX && a.m_location == VALLORN::Assignment::AL_Left)
			n = (long long)a.m_range.m_left - 1;
		else if (inX && a.m_location == VALLORN::Assignment::AL_Right)
			n = a.m_range.m_left;
		else if (inY && a.m_location == VALLORN::Assignment::AL_Bottom)
			n = (long long)a.m_range.m_bottom - 1;
		else if (inY && a.m_location == VALLORN::Assignment::AL_Top)
			n = a.m_range.m_top;
		else
			continue;
		// an index beyond the elements marks the far end; nothing is read past it
		n = std::min<long long>(n, stepCount - 1);
		// Sums the widths of elements 0 to n: with widths 0.01, 0.02 and 0.03, n = 1 gives 0.03.
		// With five elements an n of 7 has been cut to 4, which gives the full thickness.
		double position = 0;
		for (long long e = 0; e <= n; ++e)
			position += steps.m_values[std::size_t(e)];
		Wendle::ConstructionViewSetup1D::MarkerLine line;
		line.m_pos = position;
		line.m_pen = pen;
		line.m_label = QString("%1").arg(number);
		lines.append(line);
	}
	// Without element widths there is nothing to draw; the descriptions below are still written.
	if (steps.m_values.size() > 0) {
		m_viewHelper.setMarkerLines(lines);
		m_viewHelper.setOptions(VlrReportFrameConstructionView1DHelper::OPTIONS_CONDITIONS);
		m_viewHelper.update(this, paintDevice, width, false);
	}

	const std::vector<VALLORN::ContactCond> & conditions = report->m_project->conditions.contactConditions;
	for (std::size_t i = 0; i < names.size(); ++i) {
		// A name without a matching condition in the project is passed over, but its number is not
		// reused, so the remaining descriptions keep the numbers of their marker lines.
		const auto c = std::find_if(conditions.begin(), conditions.end(),
									[&](const VALLORN::ContactCond & cc) { return cc.m_name == names[i]; });
		if (c == conditions.end())
			continue;
		m_helpers.emplace_back(new VlrReportFrameContactConditionHelper(m_report, textDocument()));
		m_helpers.back()->update(*c, QString("%1").arg(i + 1), this, paintDevice, width, true);
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
