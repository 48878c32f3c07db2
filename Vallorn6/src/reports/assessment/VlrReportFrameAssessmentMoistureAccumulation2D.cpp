/*
 * Builds the 2D report section on whether the moisture mass of the construction settles over the
 * years. One update pass checks its inputs, then adds the items in page order: title, explanation,
 * a four-row table, and after it the hourly chart or a note on why there is none. The verdict in
 * the table comes from the yearly output held by the report, the chart from a separate hourly
 * file, so a verdict can stand without a chart. Text and table items are given pointers to members
 * of the frame, not to locals.
 */
#include "VlrReportFrameAssessmentMoistureAccumulation2D.h"

#include <cassert>

#include <Plv_ReportFrameItemTimeLineDataChart.h>
#include <VALLORN_Project.h>

#include "VlrMoistureAccumulation2DEvaluation.h"
#include "VlrReportFrameAssessmentMoistureAccumulation.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportKinds.h"
#include "VlrReportSettings.h"

VlrReportFrameAssessmentMoistureAccumulation2D::VlrReportFrameAssessmentMoistureAccumulation2D(Wendle::Report * report,
																							   QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_textFrame(textDocument),
	m_resultTable(false, QSize()),
	m_noteFrame(textDocument)
{
}


void VlrReportFrameAssessmentMoistureAccumulation2D::update(QPaintDevice * paintDevice, double width) {
	VlrReportOutput2D * report = dynamic_cast<VlrReportOutput2D *>(m_report);
	assert(report != nullptr && "report != nullptr");
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	// Asserts vanish when NDEBUG is defined, so the same conditions are tested again, now with the
	// project. The base update runs on this exit as on the other ways out of the method.
	if (report == nullptr || derivedSettings == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const VlrReportOutputHelper & out = report->m_outputHelper;
	const double s = m_report->spacing(m_report->m_spacing3);

	// Heat without moisture ends the frame with a note; a run with neither balance set still goes
	// on to the table.
	if (out.m_hasHeatBalance && !out.m_hasMoistureBalance) {
		m_textFrame.setText(tr("This is a pure thermal simulation. No moisture related assessments are possible."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_textFrame, paintDevice, width, 2 * s, 3 * s, false));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Moisture accumulation check")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 3 * s, false));
	const double percentage = derivedSettings->m_moistureAccumulationCheckPercentage;
	m_textFrame.setText(VlrMoistureAccumulation2DTexts::explanation(percentage));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_textFrame, paintDevice, width, 2 * s, 3 * s, false));

	VlrReportFrameConventions::prepareTable(m_resultTable, *derivedSettings, 2, 4, 0, QVector<double>{25, 75});
	m_resultTable.setOuterFrameWidth(0);
	m_resultTable.setInnerFrameWidth(0);
	m_resultTable.setCellText(0, 0, tr("Available time"), Qt::AlignLeft);
	m_resultTable.setCellText(1, 0, VlrMoistureAccumulation2DTexts::calculationTime(out.m_restartTime), Qt::AlignLeft);
	m_resultTable.setCellText(0, 1, tr("Calculation time"), Qt::AlignLeft);
	m_resultTable.setCellText(1, 1, out.m_simulationFinished ? tr("Calculation finished") : tr("Calculation not finished"),
							  Qt::AlignLeft);
	// Cells are addressed as column, row. Rows 2 and 3 span both columns because they carry whole
	// sentences; their text goes into column 0 further down.
	m_resultTable.mergeCells(0, 2, 2, 1);
	m_resultTable.mergeCells(0, 3, 2, 1);

	// Stays null when no yearly entry of kind 0 with layer index -1 exists; the first match wins.
	const VlrReportOutputData * annual = nullptr;
	for (const VlrReportOutputData & r : out.m_outputData)
		if (r.m_kind == 0 && r.m_layerIndex == -1 && r.m_yearly) {
			annual = &r;
			break;
		}
	QString row2, row3;
	// Fills both rows by reference when it returns true. It has to do so whenever the annual entry
	// is null, because the branch below dereferences that pointer without another test.
	const bool missing = VlrMoistureAccumulation2DTexts::missingDataRows(!out.m_outputData.empty(), out.m_hasMoistureAccumulation,
																		 annual != nullptr, row2, row3);
	if (!missing) {
		const VlrMoistureAccumulation2DSteadyState st = moistureAccumulation2DSteadyState(annual->m_values.m_values, percentage);
		row2 = VlrMoistureAccumulation2DTexts::steadyState(st.steadyYear, st.drying);
		row3 = moistureAccumulation2DResultText(st.steadyYear, out);
	}
	m_resultTable.setCellText(0, 2, row2, Qt::AlignLeft);
	m_resultTable.setCellText(0, 3, row3, Qt::AlignLeft);
	addItem(new Wendle::ReportFrameItemTable(&m_resultTable, paintDevice, width, 3 * s, 3 * s, false));

	if (!missing) {
		// a broken hourly file leaves out the chart with its reason, not the report
		const VlrMoistureMassHourly hourly = readHourlyMoistureMass(out.m_resultsDirectory);
		// Three outcomes: a reason gives the note, chart data gives the chart, and neither of them
		// adds nothing.
		if (!hourly.reason.isEmpty()) {
			m_noteFrame.setText(tr("The hourly moisture mass cannot be shown:<br>") + hourly.reason);
			addItem(new Wendle::ReportFrameItemTextFrame(&m_noteFrame, paintDevice, width, 2 * s, 3 * s, false));
		}
		else if (hourly.hasChart()) {
			const unsigned int space = static_cast<unsigned int>(3 * s);
			// per metre of the section's depth (a rotation-symmetric body: its whole mass)
			const VALLORN::Disc & disc = report->m_project->discretization;
			double depth = 0;
			if (disc.geometryType() != VALLORN::Disc::G_RSym) {
				// The steps are converted on a copy, so the project keeps its own unit. Steps of
				// 200 mm and 300 mm add up to a depth of 0.5; a rotation-symmetric body skips this
				// and passes 0.
				KOR::UnitVector z = disc.m_zSteps;
				z.convert(KOR::Unit("m"));
				for (double dz : z.m_values)
					depth += dz;
			}
			const VlrMoistureMassOfSection mass = moistureMassOfSection(hourly.mass, depth);
			PLV::ReportFrameItemTimeLineDataChart * chart = new PLV::ReportFrameItemTimeLineDataChart(
				paintDevice, width, false, space, space, QString(), mass.title, true, 10, 0);
			chart->addLineData(hourly.time, mass.mass, tr("Moisture mass"), Qt::blue, 2);
			const int startYear = report->m_project->init.intPara[VALLORN::Init::IP_StartYear].m_value;
			chart->setTimeAxis(true, true, startYear, 1, 1, 0, 0, KOR::Unit("d"), QString());
			addItem(chart);
		}
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
