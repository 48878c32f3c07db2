/*
 * Builds the report frames that show where a construction is at risk of frost damage, one for
 * layered (1D) and one for two-dimensional constructions. Both update() methods start with
 * beginUpdate(), which sets the report, settings and spacing the other helpers depend on, and then
 * check that the assessment is active and the project type fits. They read the frost data from the
 * results directory, group the affected cells into runs or areas, and add a table, sketches and a
 * footnote, or a message table instead. Each way out ends in the base class update(), after the
 * items have been added.
 */
#include "VlrReportFrameAssessmentFrostRisk.h"

#include <cassert>

#include <QLocale>
#include <QPen>
#include <QStringList>

#include <VALLORN_Project.h>
#include <V2D_ReportFrameItemConstruction2DView.h>
#include <Wendle_ConstructionView.h>

#include "VlrReportFrostAssessment.h"
#include "VlrReportKinds.h"
#include "VlrReportSettings.h"

namespace {

// The shared base methods get the context as an argument, so that their texts are looked up among
// the translations of the frame that calls them.
const char * const CONTEXT_1D = "VlrReportFrameAssessmentFrostRisk";
const char * const CONTEXT_2D = "VlrReportFrameAssessmentFrostRisk2D";

QString tr(const char * context, const char * text) { return QCoreApplication::translate(context, text); }

// Metres to millimetres with one decimal in the default locale: 0.0125 gives 12.5 with a decimal
// point or comma.
QString mm(double m) { return QLocale().toString(m * 1000, 'f', 1); }

} // namespace


VlrReportFrameFrostBase::VlrReportFrameFrostBase(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_heading(textDocument),
	m_text(textDocument),
	m_table(true, QSize()),
	m_footnote(textDocument)
{
}


// Returns true if the caller may go on with the assessment. On false the frame is either empty or
// holds the note about a thermal simulation, and the caller just has to finish with the base class
// update().
bool VlrReportFrameFrostBase::beginUpdate(QPaintDevice * paintDevice, double width, const char * context) {
	m_outputReport = dynamic_cast<VlrReportOutputBase *>(m_report);
	assert(m_outputReport != nullptr && "report != nullptr");
	m_settings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(m_settings != nullptr && "derivedSettings != nullptr");
	if (m_outputReport == nullptr || m_settings == nullptr || m_outputReport->m_project == nullptr)
		return false;
	// The distances of all items below are multiples of this, so it is set before the first one is
	// added.
	m_s = m_report->spacing(m_report->m_textProperties.H2.spacing);
	const VlrReportOutputHelper & out = m_outputReport->m_outputHelper;
	// Applies only to results with a heat balance and no moisture balance; with neither of them
	// the heading is added and the later checks decide.
	if (out.m_hasHeatBalance && !out.m_hasMoistureBalance) {
		m_text.setText(tr(context, "This is a pure thermal simulation. No moisture related assessments are possible."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_text, paintDevice, width, 2 * m_s, 3 * m_s, false));
		return false;
	}
	m_heading.setText(QString("<h2>%1</h2>").arg(tr(context, "Check for frost risk")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_heading, paintDevice, width, m_s, 3 * m_s, false));
	return true;
}


// Adds two lines of text as a table, each line merged across both columns. It uses the same
// m_table as the result table, so an update may show one or the other, not both; the branches of
// the update() methods keep to that.
void VlrReportFrameFrostBase::addMessageTable(QPaintDevice * paintDevice, double width, const QString & row0,
											  const QString & row1, double outerFrame, double innerFrame)
{
	m_table.set(m_settings->m_tablePrepare.get(2, 2, 0, 100));
	m_table.setFixedColumnSizes(QVector<double>{25, 75});
	m_table.setOuterFrameWidth(outerFrame);
	m_table.setInnerFrameWidth(innerFrame);
	m_table.mergeCells(0, 0, 2, 1);
	m_table.mergeCells(0, 1, 2, 1);
	m_table.setCellText(0, 0, row0);
	m_table.setCellText(0, 1, row1);
	addItem(new Wendle::ReportFrameItemTable(&m_table, paintDevice, width, 3 * m_s, 0, false));
}


bool VlrReportFrameFrostBase::assessmentActive(QPaintDevice * paintDevice, double width, const char * context) {
	const std::set<VALLORN::Assessment::AssessmentType> & types = m_outputReport->m_project->assessment.m_assessmentTypes;
	if (types.count(VALLORN::Assessment::AT_IceCriteriaDIN4108) != 0)
		return true;
	// Widths of 0 leave out the frame lines here; the message that no risk was found is drawn with
	// lines, like a result table.
	addMessageTable(paintDevice, width, tr(context, "Assessment for freezing is not activated."),
					"Please activate it (menu: Reports - Assessment settings) and start simulation (again).", 0, 0);
	return false;
}


void VlrReportFrameFrostBase::addRuleText(QPaintDevice * paintDevice, double width, const char * context) {
	m_text.setText(tr(context, "According DIN 4108-3 D has a construction a risk for freezing damages if the saturation degree "
							   "in one place is higher than 30% and the temperature is lower than -5\u00b0C.") +
				   tr(context, " A damage can occure if the material in such a area is not frost resistant."));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_text, paintDevice, width, 2 * m_s, 3 * m_s, false));
}


void VlrReportFrameAssessmentFrostRisk::update(QPaintDevice * paintDevice, double width) {
	// The order matters: assessmentActive() uses the project without a null check and is reached
	// only after beginUpdate() has confirmed it.
	if (!beginUpdate(paintDevice, width, CONTEXT_1D) || !assessmentActive(paintDevice, width, CONTEXT_1D)) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const VlrReportProjectHelper & helper = m_outputReport->m_projectHelper;
	const bool inX = helper.m_projectType == VlrReportProjectHelper::PT_1DX;
	if (!inX && helper.m_projectType != VlrReportProjectHelper::PT_1DY) {
		m_text.setText(tr("Construction is not one-dimensional. A freeze risk assessment is currently not possible."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_text, paintDevice, width, 2 * m_s, 3 * m_s, false));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	addRuleText(paintDevice, width, CONTEXT_1D);

	// The second argument is 0 for layers along x, 1 for layers along y and 2 for the
	// two-dimensional frame.
	const VlrFrostData data = readFrostData(m_outputReport->m_outputHelper.m_resultsDirectory.str(), inX ? 0 : 1, CONTEXT_1D);
	const std::vector<double> steps = helper.constructionSteps1D().m_values;
	const std::vector<VlrFrostRun> runs = data.error.isEmpty() ? frostRuns(data.slotValues) : std::vector<VlrFrostRun>();
	// The error is tested before the empty list, since failed reading also gives no runs and would
	// otherwise be reported as a construction without frost risk.
	if (!data.error.isEmpty())
		addMessageTable(paintDevice, width, tr("Error in freezing assessment."), data.error, 0, 0);
	else if (runs.empty())
		addMessageTable(paintDevice, width, tr("No area with frost risk found."),
						tr("Construction fullfills the frost criterium."), 2, 1);
	else {
		const int k = int(runs.size());
		// Two title rows and one header row precede the runs, so run i goes to row 3 + i; two runs
		// need five rows. Cells are addressed by column first, then row.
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
		// Goes through the ranges backwards and fills only cells that are still empty, so where
		// ranges overlap, the later one in the list wins. The limits keep the index inside the
		// grid. Cells outside all ranges stay empty, which the offset of the sketches relies on.
		for (auto r = helper.m_materialRanges1D.rbegin(); r != helper.m_materialRanges1D.rend(); ++r)
			for (int i = std::max(0, r->first); i <= r->last && i < int(cellMaterials.size()); ++i)
				if (cellMaterials[std::size_t(i)].empty())
					cellMaterials[std::size_t(i)] = r->name;
		for (int i = 0; i < k; ++i) {
			double pos, thickness;
			frostRunExtent(steps, runs[std::size_t(i)], pos, thickness);
			// The set lists a material once even if it fills many cells of the run, and sorts the
			// names.
			std::set<std::string> names;
			for (int c = runs[std::size_t(i)].first; c <= runs[std::size_t(i)].last && c < int(cellMaterials.size()); ++c)
				if (!cellMaterials[std::size_t(c)].empty())
					names.insert(cellMaterials[std::size_t(c)]);
			QStringList list;
			for (const std::string & n : names)
				list << QString::fromStdString(n);
			m_table.setCellText(0, 3 + i, QString::number(i + 1));
			m_table.setCellText(1, 3 + i, mm(pos));
			m_table.setCellText(2, 3 + i, mm(thickness));
			m_table.setCellText(3, 3 + i, list.join(", "));
		}
		addItem(new Wendle::ReportFrameItemTable(&m_table, paintDevice, width, 3 * m_s, 0, false));

		// one sketch of the layers per run, the run outlined
		Wendle::ConstructionViewSetup1D setup;
		for (const VlrReportLayer & l : helper.m_layers) {
			Wendle::ConstructionLayer layer;
			layer.m_width = l.thickness;
			layer.m_name = QString::fromStdString(l.name);
			// Stays white if the project has no material reference of this name. With several of
			// the same name, the last one sets the colour and index.
			layer.m_color = Qt::white;
			const std::vector<VALLORN::MaterialReference> & refs = m_outputReport->m_project->materials.m_materialReferences;
			for (std::size_t r = 0; r < refs.size(); ++r)
				if (refs[r].m_name == l.name) {
					layer.m_color = QColor(refs[r].m_color.m_red, refs[r].m_color.m_green, refs[r].m_color.m_blue);
					layer.m_materialIndex = int(r);
				}
			setup.m_layers.append(layer);
		}
		// the layers start after the trimmed empty elements
		double offset = 0;
		// Run positions count from the start of the grid, the sketch from its first layer, so the
		// width of the leading cells without material is subtracted. With two empty cells of 0.01
		// m, a run at 0.05 m with a thickness of 0.02 m is outlined from 0.03 m to 0.05 m.
		for (std::size_t i = 0; i < cellMaterials.size() && cellMaterials[i].empty(); ++i)
			offset += steps[i];
		setup.m_rangePen = QPen(QColor("aqua"), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
		setup.m_rangeBrush = Qt::NoBrush;
		// Here one setup serves all sketches; only its range changes from run to run, giving one
		// drawing for each table row, in the same order.
		for (int i = 0; i < k; ++i) {
			double pos, thickness;
			frostRunExtent(steps, runs[std::size_t(i)], pos, thickness);
			setup.m_rangeStart = pos - offset;
			setup.m_rangeEnd = pos - offset + thickness;
			addItem(new Wendle::ReportFrameItemConstructionView(setup, paintDevice, width, true, 2 * m_s, m_s, false));
		}
		m_footnote.setText(tr("In the construction drawings above, the areas with frost risk are outlined in light blue. "
							  "Each drawing shows an area."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_footnote, paintDevice, width, 2 * m_s, 3 * m_s, false));
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}


void VlrReportFrameAssessmentFrostRisk2D::update(QPaintDevice * paintDevice, double width) {
	if (!beginUpdate(paintDevice, width, CONTEXT_2D) || !assessmentActive(paintDevice, width, CONTEXT_2D)) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	// The rule text and this note share m_text, so the frame has to end here before addRuleText()
	// would replace it.
	if (m_outputReport->m_projectHelper.m_projectType != VlrReportProjectHelper::PT_2D) {
		m_text.setText(tr("Construction is not two-dimensional. This is the wrong position for a freeze risk check."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_text, paintDevice, width, 2 * m_s, 3 * m_s, false));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	addRuleText(paintDevice, width, CONTEXT_2D);
	const VlrFrostData data = readFrostData(m_outputReport->m_outputHelper.m_resultsDirectory.str(), 2, CONTEXT_2D);
	const std::vector<VlrFrostArea> areas = data.error.isEmpty() ? frostAreas(data.grid) : std::vector<VlrFrostArea>();
	// As in the 1D frame, a reading error must be tested first, or it would pass for a
	// construction without risk.
	if (!data.error.isEmpty())
		addMessageTable(paintDevice, width, tr("Error in freezing assessment."), data.error, 0, 0);
	else if (areas.empty())
		addMessageTable(paintDevice, width, tr("No area with frost risk found."),
						tr("Construction fullfills the frost criterium."), 2, 1);
	else {
		const int k = int(areas.size());
		// Seven columns whose sizes add up to 100; the areas start at row 3, below two title rows
		// and the header.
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
			m_table.setCellText(1, row, mm(x[std::size_t(a.firstColumn)]));
			m_table.setCellText(2, row, mm(y[std::size_t(a.firstRow)]));
			// x and y hold the grid lines, one more than there are cells, so the far edge of an
			// area is the line after its last cell. With x = 0, 0.01, 0.03, 0.06 m, an area over
			// columns 1 to 2 starts at 10.0 mm and is 0.06 - 0.01 m = 50.0 mm wide.
			m_table.setCellText(3, row, mm(x[std::size_t(a.lastColumn) + 1] - x[std::size_t(a.firstColumn)]));
			m_table.setCellText(4, row, mm(y[std::size_t(a.lastRow) + 1] - y[std::size_t(a.firstRow)]));
			m_table.setCellText(5, row, QLocale().toString(a.area, 'f', 4));
			m_table.setCellText(6, row, names.join(",<br>"));
		}
		addItem(new Wendle::ReportFrameItemTable(&m_table, paintDevice, width, 3 * m_s, 0, false));

		// the sketch with the areas outlined
		V2D::ConstructionViewSetup2D setup = m_outputReport->constructionViewSetup2D(m_settings, RF_FrostRisk, 1);
		// Removes highlights that came with the stored sketch options, so that only frost areas
		// are marked.
		setup.m_highlightAreas.clear();
		for (int n = 0; n < k; ++n) {
			const VlrFrostArea & a = areas[std::size_t(n)];
			V2D::HighlightArea h;
			h.m_name = tr("Frost area %1").arg(n + 1);
			// The sketch takes cell indices, not metres, and the last column and row belong to the
			// area; hence no + 1 as in the widths above.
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
