/*
 * Describes the assigned initial conditions of a 2D construction, working from a list of names
 * that the constructor collects and update() reuses. update() writes the title and a numbered
 * colour table, then for each name a construction sketch and, through a helper, the heading and
 * value of the condition. The position in the name list ties these together: it gives the table
 * row, the number in the helper's heading and, through m_numbersInFrame, the key for stored sketch
 * settings. Items point into this object and its helpers, so they are cleared first in update()
 * and in the destructor.
 */
#include "VlrReportFrameInitialCondition2D.h"

#include <cassert>

#include <V2D_ReportFrameItemConstruction2DView.h>
#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportSettings.h"
#include "VlrReportSketchHelpers.h"

VlrReportFrameInitialCondition2D::VlrReportFrameInitialCondition2D(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_noConditionsFrame(textDocument),
	m_overviewTable(true, QSize())
{
	// The names are read once, here; assignments changed afterwards do not alter the list of this
	// frame. A report of another type leaves it empty.
	const VlrReportBase * r = dynamic_cast<const VlrReportBase *>(report);
	if (r != nullptr)
		m_referenceNames = assignedReferenceNames(r->m_projectHelper.m_assignments, VALLORN::Assignment::AT_InitialCondition);
	// Sketch numbers are one-based: three names give 1, 2 and 3.
	for (int i = 0; i < m_referenceNames.size(); ++i)
		m_numbersInFrame.push_back(i + 1);
}


VlrReportFrameInitialCondition2D::~VlrReportFrameInitialCondition2D() {
	clearItems();
	m_helpers.clear();
}


void VlrReportFrameInitialCondition2D::update(QPaintDevice * paintDevice, double width) {
	// the items of a previous update show the helpers' tables: they go first
	clearItems();
	m_helpers.clear();
	VlrReportSettings * settings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(settings != nullptr && "settings != nullptr");
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	if (settings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const VALLORN::Project & prj = *report->m_project;
	const VlrReportProjectHelper & helper = report->m_projectHelper;
	const double s = m_report->spacing(m_report->m_spacing2);

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Initial conditions")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 3 * s, false));

	// Without names there is neither table nor sketch, just the title and this notice.
	if (m_referenceNames.isEmpty()) {
		m_noConditionsFrame.setText(tr("No initial conditions assigned."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_noConditionsFrame, paintDevice, width, s, 0, false));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}

	const int n = m_referenceNames.size();
	// One header row is added to the n names, so three conditions need four rows; the column
	// shares 8, 6 and 86 add up to 100.
	VlrReportFrameConventions::prepareTable(m_overviewTable, *settings, 3, n + 1, 1, QVector<double>{8, 6, 86});
	VlrReportFrameConventions::setHeaderCell(m_overviewTable, 0, 0, tr("<b>Nr.</b>"));
	VlrReportFrameConventions::setHeaderCell(m_overviewTable, 2, 0, tr("<b>Name</b>"));
	const std::map<QString, QColor> & colours = helper.m_initialConditionColors;
	// Row 0 is the header, so row i shows name i - 1.
	for (int i = 1; i <= n; ++i) {
		const QString & name = m_referenceNames[i - 1];
		m_overviewTable.setCellText(0, i, QString::number(i), Qt::AlignCenter);
		// A name without a valid colour keeps its row; its colour cell is simply left as prepared.
		const auto c = colours.find(name);
		if (c != colours.end() && c->second.isValid())
			m_overviewTable.cell(1, i).setBackgroundColor(c->second);
		m_overviewTable.setCellText(2, i, VlrReportFrameConventions::userText(name), Qt::AlignLeft);
	}
	addItem(new Wendle::ReportFrameItemTable(&m_overviewTable, paintDevice, width, 2 * s, 0, true));

	for (int k = 0; k < n; ++k) {
		const QString & name = m_referenceNames[k];
		// The number under which sketch settings are stored comes from m_numbersInFrame; a list
		// shorter than the names falls back to the position, so k = 2 gives 3.
		const int m = k < int(m_numbersInFrame.size()) ? m_numbersInFrame[std::size_t(k)] : k + 1;
		V2D::ConstructionViewSetup2D setup = report->constructionViewSetup2D(settings, RF_InitialConditions, m);
		// stored sketch settings are used as they are
		if (!settings->hasSketchSetting(RF_InitialConditions, m))
			setupInitialConditionStyles(setup, colours, name);
		addItem(new V2D::ReportFrameItemConstruction2DView(setup, paintDevice, width, s, 0, false));

		const std::vector<VALLORN::Assignment> assignments =
			assignmentsWithReference(helper.m_assignments, VALLORN::Assignment::AT_InitialCondition, name);
		// The sketch has already been added at this point, so a name without assignments keeps its
		// sketch but gets no description.
		if (assignments.empty())
			continue;
		for (const VALLORN::InitialCond & c : prj.conditions.initialConditions)
			if (QString::fromStdString(c.m_name) == name) {
				m_helpers.emplace_back(new VlrReportFrameInitialConditionHelper(report, m_textDocument));
				// A name assigned to several areas is described once. The first assignment is
				// enough, because the helper reads it just for the layer sketch of 1D projects.
				m_helpers.back()->update(c, assignments.front(), this, paintDevice, width, true, QString::number(k + 1));
				break;
			}
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
