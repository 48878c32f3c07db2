/*
 * Describes the contact conditions of a 1D project: a construction view with a numbered marker
 * line at each assigned boundary, then one description per condition. Numbers are given by first
 * appearance of a name among the assignments, and the same number labels the marker and the
 * description. The helpers that build these parts are members because the report items refer to
 * their contents.
 */
#include "VlrReportFrameContactCondition1D.h"

#include <algorithm>
#include <cassert>

#include <VALLORN_Project.h>

#include "VlrReportBase.h"

VlrReportFrameContactCondition1D::VlrReportFrameContactCondition1D(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameAssignedConditions1D(report, textDocument, VALLORN::Assignment::AT_ContactCondition),
	m_viewHelper(dynamic_cast<VlrReportBase *>(report), textDocument)
{
}


// Done here and not left to a base class, whose destructor would run only after m_helpers and
// m_viewHelper are gone.
VlrReportFrameContactCondition1D::~VlrReportFrameContactCondition1D() {
	// the items refer to the helpers' texts and tables
	clearItems();
	clearHelpers();
}


void VlrReportFrameContactCondition1D::clearHelpers() {
	m_helpers.clear();
}


QString VlrReportFrameContactCondition1D::titleText() const {
	return tr("Contact conditions");
}


QString VlrReportFrameContactCondition1D::noConditionsText() const {
	return tr("No contact conditions used.");
}


void VlrReportFrameContactCondition1D::describeConditions(VlrReportBase & report,
		const std::vector<VALLORN::Assignment> & assignments, QPaintDevice * paintDevice, double width)
{
	const VlrReportProjectHelper & helper = report.m_projectHelper;
	const KOR::UnitVector steps = helper.constructionSteps1D();
	assert(steps.m_values.size() > 0 && "steps.m_data.size() > 0");
	const int stepCount = int(steps.m_values.size());

	QPen pen(QBrush(Qt::black, Qt::SolidPattern), 0.5, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
	std::vector<std::string> names;
	QVector<Wendle::ConstructionViewSetup1D::MarkerLine> lines;
	const bool inX = helper.m_projectType == VlrReportProjectHelper::PT_1DX;
	const bool inY = helper.m_projectType == VlrReportProjectHelper::PT_1DY;
	for (const VALLORN::Assignment & a : assignments) {
		// The name is registered before the location is examined, so an assignment without a
		// marker still takes a number and gets a description. Assignments that share a reference
		// share a number: A, B, A gives 1, 2, 1.
		auto it = std::find(names.begin(), names.end(), a.m_reference);
		if (it == names.end())
			it = names.insert(names.end(), a.m_reference);
		const int number = int(it - names.begin()) + 1;
		long long n = 0;
		// n is the last element lying before the marked boundary. For a left or bottom side that
		// is the element before the range, and -1 stands for the outer edge; the cast to long long
		// comes first so that 0 - 1 is really -1.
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
		// Sums the widths up to and including element n. With widths 0.1, 0.2, 0.3, the left side
		// of element 1 has n = 0 and lies at 0.1, its right side has n = 1 and lies at 0.3; n = -1
		// skips the loop and stays at 0.
		double position = 0;
		for (long long e = 0; e <= n; ++e)
			position += steps.m_values[std::size_t(e)];
		Wendle::ConstructionViewSetup1D::MarkerLine line;
		line.m_pos = position;
		line.m_pen = pen;
		line.m_label = QString("%1").arg(number);
		lines.append(line);
	}
	if (steps.m_values.size() > 0) {
		m_viewHelper.setMarkerLines(lines);
		m_viewHelper.setOptions(VlrReportFrameConstructionView1DHelper::OPTIONS_CONDITIONS);
		m_viewHelper.update(this, paintDevice, width, false);
	}

	const std::vector<VALLORN::ContactCond> & conditions = report.m_project->conditions.contactConditions;
	for (std::size_t i = 0; i < names.size(); ++i) {
		const auto c = std::find_if(conditions.begin(), conditions.end(),
									[&](const VALLORN::ContactCond & cc) { return cc.m_name == names[i]; });
		// A reference to a condition the project does not hold is passed over, but its number
		// stays used, so later descriptions still match their markers.
		if (c == conditions.end())
			continue;
		m_helpers.emplace_back(new VlrReportFrameContactConditionHelper(m_report, textDocument()));
		m_helpers.back()->update(*c, QString("%1").arg(i + 1), this, paintDevice, width, true);
	}
}
