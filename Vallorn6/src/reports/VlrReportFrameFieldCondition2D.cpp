/*
 * Presents the sources of a two-dimensional construction: an overview table, then a sketch for
 * each assigned name and, where the condition is found, its description. The constructor collects
 * names and sketch numbers, and update() pairs them by position. Unlike the 1D frame, which
 * describes each assignment, this one writes at most one description per name. The colour map of
 * the project helper serves both the table and the sketches, and the frame owns the description
 * helpers that its items refer to.
 */
#include "VlrReportFrameFieldCondition2D.h"

#include <algorithm>
#include <cassert>

#include <V2D_ReportFrameItemConstruction2DView.h>
#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportConditionOverviewTable.h"
#include "VlrReportSettings.h"
#include "VlrReportSketchHelpers.h"

VlrReportFrameFieldCondition2D::VlrReportFrameFieldCondition2D(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_noConditionsFrame(textDocument),
	m_overviewTable(true, QSize())
{
	// Needs a report whose project helper is already filled, since update() uses the names found
	// here and does not collect them again.
	const VlrReportBase * r = dynamic_cast<const VlrReportBase *>(report);
	if (r != nullptr)
		m_referenceNames = assignedReferenceNames(r->m_projectHelper.m_assignments, VALLORN::Assignment::AT_FieldCondition);
	// One number per name, from 1 upwards; four names give 1, 2, 3, 4. Both lists must keep the
	// same length and order, as update() reads them with one index.
	for (int i = 1; i <= m_referenceNames.size(); ++i)
		m_numbersInFrame.push_back(i);
}


VlrReportFrameFieldCondition2D::~VlrReportFrameFieldCondition2D() {
	// the items refer to the helpers' texts and tables
	clearItems();
	clearHelpers();
}


// The items that refer to the helpers are not removed here; the destructor does that beforehand.
void VlrReportFrameFieldCondition2D::clearHelpers() {
	m_helpers.clear();
}


void VlrReportFrameFieldCondition2D::update(QPaintDevice * paintDevice, double width) {
	VlrReportSettings * settings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(settings != nullptr && "settings != nullptr");
	clearHelpers();
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	if (settings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const double s = m_report->spacing(m_report->m_spacing2);
	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Field conditions (sources)")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 3 * s, false));
	// Decided by the names collected at construction, not by the present assignments; neither
	// table nor sketches follow in this case.
	if (m_referenceNames.isEmpty()) {
		m_noConditionsFrame.setText(tr("No field conditions assigned."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_noConditionsFrame, paintDevice, width, s, 0, false));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	std::map<QString, QColor> & colors = report->m_projectHelper.m_fieldConditionColors;
	fillConditionOverviewTable(m_overviewTable, *settings, m_referenceNames, colors, "VlrReportFrameFieldCondition2D");
	addItem(new Wendle::ReportFrameItemTable(&m_overviewTable, paintDevice, width, 2 * s, 0, true));

	const std::vector<VALLORN::FieldCond> & conditions = report->m_project->conditions.fieldConditions;
	for (int k = 0; k < m_referenceNames.size(); ++k) {
		const QString & name = m_referenceNames[k];
		const int m = m_numbersInFrame[std::size_t(k)];
		V2D::ConstructionViewSetup2D setup = report->constructionViewSetup2D(settings, RF_FieldConditions, m);
		// The styles for this name are a default: they are applied just when the settings have no
		// entry for sketch m of this frame, so an existing entry is not overridden.
		if (!settings->hasSketchSetting(RF_FieldConditions, m))
			setupFieldConditionStyles(setup, colors, name);
		addItem(new V2D::ReportFrameItemConstruction2DView(setup, paintDevice, width, s, 0, false));
		// Fetches the assignments anew by name, because the list from the constructor holds names
		// without their places.
		const std::vector<VALLORN::Assignment> assigned = assignmentsWithReference(
			report->m_projectHelper.m_assignments, VALLORN::Assignment::AT_FieldCondition, name);
		// Guards the front() call below, which is undefined on an empty vector. The sketch is
		// already in the frame and stays there without a description.
		if (assigned.empty())
			continue;
		const auto c = std::find_if(conditions.begin(), conditions.end(), [&](const VALLORN::FieldCond & fc) {
			return QString::fromStdString(fc.m_name) == name;
		});
		if (c == conditions.end())
			continue;
		m_helpers.emplace_back(new VlrReportFrameFieldConditionHelper(report, textDocument()));
		// The first assignment stands for the whole name: a source assigned to three areas gets
		// one description, made with the first of them. The number is the place in the name list
		// counted from 1, so a skipped name leaves a gap instead of shifting the later ones.
		m_helpers.back()->update(*c, assigned.front(), this, paintDevice, width, true, QString::number(k + 1));
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
