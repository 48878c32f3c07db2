/*
 * Presents the contact conditions of a two-dimensional construction: an overview table, then a
 * sketch and a description for each assigned name. The names and their sketch numbers are gathered
 * in the constructor, and update() works through both lists in step. Colours come from a map in
 * the report's project helper, shared by table and sketches so that they agree. The description
 * helpers belong to the frame and are replaced on each update, while the items merely refer to
 * them.
 */
#include "VlrReportFrameContactCondition2D.h"

#include <algorithm>
#include <cassert>

#include <V2D_ReportFrameItemConstruction2DView.h>
#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportConditionOverviewTable.h"
#include "VlrReportSettings.h"
#include "VlrReportSketchHelpers.h"

VlrReportFrameContactCondition2D::VlrReportFrameContactCondition2D(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_noConditionsFrame(textDocument),
	m_overviewTable(true, QSize())
{
	// The names are read once, so the project helper must hold its assignments before the frame is
	// constructed; assignments changed later do not reach update(). With a report of another type
	// the list stays empty.
	const VlrReportBase * r = dynamic_cast<const VlrReportBase *>(report);
	if (r != nullptr)
		m_referenceNames = assignedReferenceNames(r->m_projectHelper.m_assignments, VALLORN::Assignment::AT_ContactCondition);
	// Sketch numbers start at 1. update() indexes this list by the position of the name without a
	// check, so it must not be shorter than the name list.
	for (int i = 1; i <= m_referenceNames.size(); ++i)
		m_numbersInFrame.push_back(i);
}


VlrReportFrameContactCondition2D::~VlrReportFrameContactCondition2D() {
	// the items refer to the helpers' texts and tables
	clearItems();
	clearHelpers();
}


void VlrReportFrameContactCondition2D::clearHelpers() {
	m_helpers.clear();
}


void VlrReportFrameContactCondition2D::update(QPaintDevice * paintDevice, double width) {
	VlrReportSettings * settings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(settings != nullptr && "settings != nullptr");
	clearHelpers();
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	if (settings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const double s = m_report->spacing(m_report->m_spacing2);
	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Contact conditions")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 3 * s, false));
	if (m_referenceNames.isEmpty()) {
		m_noConditionsFrame.setText(tr("No contact conditions assigned."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_noConditionsFrame, paintDevice, width, s, 0, false));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	std::map<QString, QColor> & colors = report->m_projectHelper.m_contactConditionColors;
	fillConditionOverviewTable(m_overviewTable, *settings, m_referenceNames, colors, "VlrReportFrameContactCondition2D");
	addItem(new Wendle::ReportFrameItemTable(&m_overviewTable, paintDevice, width, 2 * s, 0, true));

	const std::vector<VALLORN::ContactCond> & conditions = report->m_project->conditions.contactConditions;
	for (int k = 0; k < m_referenceNames.size(); ++k) {
		const QString & name = m_referenceNames[k];
		const int m = m_numbersInFrame[std::size_t(k)];
		V2D::ConstructionViewSetup2D setup = report->constructionViewSetup2D(settings, RF_ContactConditions, m);
		// The map derived for this name is set in either case. The further colouring is left out
		// when the settings already hold an entry for sketch m, so that it does not replace what
		// was set there.
		setup.setContactConditionColors(greyedColorMap(colors, name));
		if (!settings->hasSketchSetting(RF_ContactConditions, m))
			setupContactConditionColors(setup, colors, name);
		addItem(new V2D::ReportFrameItemConstruction2DView(setup, paintDevice, width, s, 0, false));
		// The sketch has been added by now, so a name unknown to the project loses just its
		// description. The project stores names as std::string, hence the conversion before
		// comparing.
		const auto c = std::find_if(conditions.begin(), conditions.end(), [&](const VALLORN::ContactCond & cc) {
			return QString::fromStdString(cc.m_name) == name;
		});
		if (c == conditions.end())
			continue;
		m_helpers.emplace_back(new VlrReportFrameContactConditionHelper(m_report, textDocument()));
		// The description is numbered by the place in the name list, the sketch settings by m.
		// With the numbering from the constructor the two agree: the third name has k = 2 and gets
		// 3 for both.
		m_helpers.back()->update(*c, QString::number(k + 1), this, paintDevice, width, true);
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
