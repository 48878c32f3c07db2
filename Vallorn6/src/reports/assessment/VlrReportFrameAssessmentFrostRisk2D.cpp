/*
 * Builds the frost table and the marked sketch for a two-dimensional construction. The update
 * reads the frost data from the results directory, has frostAreas turn its grid into a list of
 * areas, and shows one of three things: the read error, a message that no area was found, or a
 * table with one row per area followed by the sketch. Table and sketch are filled from the same
 * list in the same order, so their numbers agree. Every path ends in the update of
 * Wendle::ReportFrameBase, after the items have been added.
 */
#include "VlrReportFrameAssessmentFrostRisk2D.h"

#include <cassert>

#include <QLocale>
#include <QPen>
#include <QStringList>

#include <VALLORN_Project.h>
#include <V2D_ReportFrameItemConstruction2DView.h>
#include <Wendle_ConstructionView.h>

#include "VlrReportFrameConventions.h"
#include "VlrReportFrostAssessment.h"
#include "VlrReportKinds.h"
#include "VlrReportSettings.h"

namespace {

const char * const CONTEXT_2D = "VlrReportFrameAssessmentFrostRisk2D";

QString mm(double m) { return QLocale().toString(m * 1000, 'f', 1); }

} // namespace


void VlrReportFrameAssessmentFrostRisk2D::update(QPaintDevice * paintDevice, double width) {
	if (!beginUpdate(paintDevice, width, CONTEXT_2D) || !assessmentActive(paintDevice, width, CONTEXT_2D)) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	if (m_outputReport->m_projectHelper.m_projectType != VlrReportProjectHelper::PT_2D) {
		m_text.setText(tr("Construction is not two-dimensional. This is the wrong position for a freeze risk check."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_text, paintDevice, width, 2 * m_s, 3 * m_s, false));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	addRuleText(paintDevice, width, CONTEXT_2D);
	const VlrFrostData data = readFrostData(m_outputReport->m_outputHelper.m_resultsDirectory.str(), 2, CONTEXT_2D);
	const std::vector<VlrFrostArea> areas = data.error.isEmpty() ? frostAreas(data.grid) : std::vector<VlrFrostArea>();
	// The error is tested first because a failed read also leaves the list of areas empty, which
	// would otherwise be reported as a fulfilled criterion.
	if (!data.error.isEmpty())
		addMessageTable(paintDevice, width, tr("Error in freezing assessment."), data.error, 0, 0);
	else if (areas.empty())
		addMessageTable(paintDevice, width, tr("No area with frost risk found."),
						tr("The construction fulfils the frost criterion."), 2, 1);
	else {
		const int k = int(areas.size());
		// Two merged message rows and the column heads come before the areas, so 4 areas need 7
		// rows and the first area stands in row 3.
		m_table.set(m_settings->m_tablePrepare.get(7, k + 3, 0, 100));
		m_table.setFixedColumnSizes(QVector<double>{6, 12, 12, 12, 12, 12, 34});
		m_table.setOuterFrameWidth(2);
		m_table.setInnerFrameWidth(1);
		m_table.mergeCells(0, 0, 7, 1);
		m_table.mergeCells(0, 1, 7, 1);
		m_table.setCellText(0, 0, tr("%1 with frost risk found.").arg(k == 1 ? tr("One area") : tr("%1 areas").arg(k)));
		m_table.setCellText(0, 1, tr("Construction is sensitive for frost damages."));
		const QString head[] = {tr("No."), tr("x [mm]"), tr("y [mm]"), tr("w [mm]"), tr("h [mm]"), tr("A [m\u00b2]"), tr("Materials")};
		for (int c = 0; c < 7; ++c)
			m_table.setCellText(c, 2, head[c]);
		const std::vector<double> & x = data.grid.x;
		const std::vector<double> & y = data.grid.y;
		for (int n = 0; n < k; ++n) {
			const VlrFrostArea & a = areas[std::size_t(n)];
			QStringList names;
			for (const std::string & m : a.materials)
				names << QString::fromStdString(m);
			const int row = 3 + n;
			m_table.setCellText(0, row, QString::number(n + 1));
			// "6.179,7" broken after its group separator reads as two numbers
			VlrReportFrameConventions::setNumberCell(m_table, 1, row, mm(x[std::size_t(a.firstColumn)]));
			VlrReportFrameConventions::setNumberCell(m_table, 2, row, mm(y[std::size_t(a.firstRow)]));
			// x and y hold grid lines, and the last column still belongs to the area. The far edge
			// is therefore the line after it: columns 2 to 4 span x[5] - x[2], and an area of a
			// single column still has a width.
			VlrReportFrameConventions::setNumberCell(m_table, 3, row,
													 mm(x[std::size_t(a.lastColumn) + 1] - x[std::size_t(a.firstColumn)]));
			VlrReportFrameConventions::setNumberCell(m_table, 4, row,
													 mm(y[std::size_t(a.lastRow) + 1] - y[std::size_t(a.firstRow)]));
			VlrReportFrameConventions::setNumberCell(m_table, 5, row, QLocale().toString(a.area, 'f', 4));
			m_table.setCellText(6, row, names.join(",<br>"));
		}
		addItem(new Wendle::ReportFrameItemTable(&m_table, paintDevice, width, 3 * m_s, 0, false));

		// the sketch with the areas outlined
		V2D::ConstructionViewSetup2D setup = m_outputReport->constructionViewSetup2D(m_settings, RF_FrostRisk, 1);
		// Drops any areas the setup came with, so that only those of the table are marked.
		setup.m_highlightAreas.clear();
		for (int n = 0; n < k; ++n) {
			const VlrFrostArea & a = areas[std::size_t(n)];
			V2D::HighlightArea h;
			h.m_name = tr("Frost area %1").arg(n + 1);
			// The highlight gets cell indices, not the coordinates printed in the table, and the
			// last cell itself, without the + 1 used for the widths.
			h.m_xStart = a.firstColumn;
			h.m_yStart = a.firstRow;
			h.m_xEnd = a.lastColumn;
			h.m_yEnd = a.lastRow;
			h.m_style.m_color = QColor(142, 229, 238, 255);
			h.m_style.m_alpha = 255;
			h.m_style.m_brush = 1;
			h.m_style.m_visible = true;
			setup.m_highlightAreas.push_back(h);
		}
		addItem(new V2D::ReportFrameItemConstruction2DView(setup, paintDevice, width, m_s, 0, false));
		m_footnote.setText(tr("Construction sketch with marked frost areas (blue rectangles)."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_footnote, paintDevice, width, m_s, 0, false));
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
