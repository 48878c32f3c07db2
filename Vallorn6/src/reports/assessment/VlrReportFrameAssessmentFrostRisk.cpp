/*
 * Builds the frost section of the report for a one-dimensional construction. After the checks on
 * activation and geometry it reads the frost data, groups the affected grid cells into runs and
 * shows one of three results: an error, a fulfilled criterion, or a table of the runs followed by
 * one sketch for each. Runs, steps and material ranges share the index of the untrimmed grid,
 * whereas the sketches start at the first cell with a material. Report items receive the addresses
 * of member texts and of the member table, so these are filled before their item is created and
 * must outlive it. Each path ends with the update of the base class.
 */
#include "VlrReportFrameAssessmentFrostRisk.h"

#include <cassert>

#include <QLocale>
#include <QPen>
#include <QStringList>

#include <VALLORN_Project.h>
#include <V2D_ReportFrameItemConstruction2DView.h>
#include <Wendle_ConstructionView.h>

#include "VlrReportFrameConstructionView1DHelper.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportFrostAssessment.h"
#include "VlrReportKinds.h"
#include "VlrReportSettings.h"

namespace {

const char * const CONTEXT_1D = "VlrReportFrameAssessmentFrostRisk";

// Metres to millimetres with one decimal in the format of the default locale: 0.0125 gives "12.5"
// or "12,5".
QString mm(double m) { return QLocale().toString(m * 1000, 'f', 1); }

} // namespace


void VlrReportFrameAssessmentFrostRisk::update(QPaintDevice * paintDevice, double width) {
	// The short circuit matters: the activation is asked for only once beginUpdate() has
	// succeeded.
	if (!beginUpdate(paintDevice, width, CONTEXT_1D) || !assessmentActive(paintDevice, width, CONTEXT_1D)) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const VlrReportProjectHelper & helper = m_outputReport->m_projectHelper;
	const bool inX = helper.m_projectType == VlrReportProjectHelper::PT_1DX;
	// Past this check a false inX can only mean PT_1DY, which is why the code below tests inX
	// alone for the axis and the wording.
	if (!inX && helper.m_projectType != VlrReportProjectHelper::PT_1DY) {
		m_text.setText(tr("Construction is not one-dimensional. A freeze risk assessment is currently not possible."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_text, paintDevice, width, 2 * m_s, 3 * m_s, false));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	addRuleText(paintDevice, width, CONTEXT_1D);

	const VlrFrostData data = readFrostData(m_outputReport->m_outputHelper.m_resultsDirectory.str(), inX ? 0 : 1, CONTEXT_1D);
	const std::vector<double> steps = helper.constructionSteps1D().m_values;
	const std::vector<VlrFrostRun> runs = data.error.isEmpty() ? frostRuns(data.slotValues) : std::vector<VlrFrostRun>();
	// the longest time the criterion held at one place, under the table of the verdict
	auto addFigures = [&]() {
		m_figures.setText(tr("Longest time in which the frost criterion held at one place: %1 h.")
						  .arg(QString::number(frostCriterionHours(data.slotValues), 'f', 0)));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_figures, paintDevice, width, 2 * m_s, 3 * m_s, false));
	};
	// The error must be tested before the empty runs: runs is empty after a failed read too, and
	// the frame would then state that the criterion is fulfilled.
	if (!data.error.isEmpty())
		addMessageTable(paintDevice, width, tr("Error in freezing assessment."), data.error, 0, 0);
	else if (runs.empty()) {
		addMessageTable(paintDevice, width, tr("No area with frost risk found."),
						tr("The construction fulfils the frost criterion."), 2, 1);
		addFigures();
	}
	else {
		const int k = int(runs.size());
		// Three rows come before the runs: two merged lines for the verdict and one with the
		// column headings. Three runs therefore give six rows, with the runs in rows 3 to 5.
		m_table.set(m_settings->m_tablePrepare.get(4, k + 3, 0, 100));
		m_table.setFixedColumnSizes(QVector<double>{10, 15, 15, 60});
		m_table.setOuterFrameWidth(2);
		m_table.setInnerFrameWidth(1);
		m_table.mergeCells(0, 0, 4, 1);
		m_table.mergeCells(0, 1, 4, 1);
		m_table.setCellText(0, 0, tr("%1 with frost risk found.").arg(frostAreaCountText(runs.size())));
		m_table.setCellText(0, 1, tr("Construction is sensitive for frost damages."));
		m_table.setCellText(0, 2, tr("No."));
		m_table.setCellText(1, 2, inX ? tr("Left pos [mm]") : tr("Bottom pos [mm]"));
		m_table.setCellText(2, 2, tr("thickness [mm]"));
		m_table.setCellText(3, 2, tr("Materials"));
		// the material of every cell of the untrimmed construction, by its grid index
		std::vector<std::string> cellMaterials(steps.size());
		// The ranges are walked from the last to the first and a cell keeps the first name it
		// gets, so where ranges overlap the later one in the list wins. The bounds are clipped to
		// the grid; a cell outside all ranges keeps an empty name.
		for (auto r = helper.m_materialRanges1D.rbegin(); r != helper.m_materialRanges1D.rend(); ++r)
			for (int i = std::max(0, r->first); i <= r->last && i < int(cellMaterials.size()); ++i)
				if (cellMaterials[std::size_t(i)].empty())
					cellMaterials[std::size_t(i)] = r->name;
		for (int i = 0; i < k; ++i) {
			double pos, thickness;
			frostRunExtent(steps, runs[std::size_t(i)], pos, thickness);
			// The set lists a material once even if the run crosses it several times, and puts the
			// names in alphabetical order, not in the order of the layers.
			std::set<std::string> names;
			for (int c = runs[std::size_t(i)].first; c <= runs[std::size_t(i)].last && c < int(cellMaterials.size()); ++c)
				if (!cellMaterials[std::size_t(c)].empty())
					names.insert(cellMaterials[std::size_t(c)]);
			QStringList list;
			for (const std::string & n : names)
				list << QString::fromStdString(n);
			m_table.setCellText(0, 3 + i, QString::number(i + 1));
			// "1.250,0" broken after its group separator reads as two numbers
			VlrReportFrameConventions::setNumberCell(m_table, 1, 3 + i, mm(pos));
			VlrReportFrameConventions::setNumberCell(m_table, 2, 3 + i, mm(thickness));
			m_table.setCellText(3, 3 + i, list.join(", "));
		}
		addItem(new Wendle::ReportFrameItemTable(&m_table, paintDevice, width, 3 * m_s, 0, false));
		addFigures();

		// one sketch of the layers per run, the run outlined
		Wendle::ConstructionViewSetup1D setup;
		for (const VlrReportLayer & l : helper.m_layers) {
			Wendle::ConstructionLayer layer;
			layer.m_width = l.thickness;
			layer.m_name = QString::fromStdString(l.name);
			// White remains for a layer whose name matches no material reference of the project.
			layer.m_color = Qt::white;
			const std::vector<VALLORN::MaterialReference> & refs = m_outputReport->m_project->materials.m_materialReferences;
			// The loop does not stop at a match, so with two references of the same name the last
			// one sets colour and index.
			for (std::size_t r = 0; r < refs.size(); ++r)
				if (refs[r].m_name == l.name) {
					layer.m_color = QColor(refs[r].m_color.m_red, refs[r].m_color.m_green, refs[r].m_color.m_blue);
					layer.m_materialIndex = int(r);
				}
			setup.m_layers.append(layer);
		}
		// the layers start after the trimmed empty elements
		double offset = 0;
		// Sums up the leading cells without a material. With two such cells of 10 mm the offset is
		// 0.02 m, and a run at 0.05 m is outlined from 0.03 m in the sketch, while the table gives
		// its position as 50 mm.
		for (std::size_t i = 0; i < cellMaterials.size() && cellMaterials[i].empty(); ++i)
			offset += steps[i];
		// Needs the complete list of layers, so it comes after they are appended and before the
		// first sketch is made from the setup.
		const QString legend = VlrReportFrameConstructionView1DHelper::numberLayers(setup, paintDevice, width,
																					helper.layersFromLastEnd());
		// The footnote below describes this outline as light blue, so colour and text have to
		// change together.
		setup.m_rangePen = QPen(QColor("aqua"), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
		// Without a filling the colours of the layers stay visible inside the outlined range.
		setup.m_rangeBrush = Qt::NoBrush;
		for (int i = 0; i < k; ++i) {
			double pos, thickness;
			frostRunExtent(steps, runs[std::size_t(i)], pos, thickness);
			// Only the range differs from sketch to sketch; layers, pen and brush are shared
			// through the one setup. Subtracting the offset moves the run from grid coordinates to
			// those of the drawn layers, and the thickness is unaffected.
			setup.m_rangeStart = pos - offset;
			setup.m_rangeEnd = pos - offset + thickness;
			addItem(new Wendle::ReportFrameItemConstructionView(setup, paintDevice, width, true, 2 * m_s, m_s, false));
		}
		if (!legend.isEmpty()) {
			m_layerLegend.setText(legend);
			addItem(new Wendle::ReportFrameItemTextFrame(&m_layerLegend, paintDevice, width, m_s, 0, false));
		}
		m_footnote.setText(tr("In the construction drawings above, the areas with frost risk are outlined in light blue. "
							  "Each drawing shows an area."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_footnote, paintDevice, width, 2 * m_s, 3 * m_s, false));
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
