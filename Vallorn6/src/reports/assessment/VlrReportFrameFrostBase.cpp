/*
 * Supplies the steps that frost frames share, for derived classes to call from their own update.
 * The call to beginUpdate has to come first and return true, because it stores the report,
 * settings and spacing that the other methods use without testing them. Each method then adds its
 * own item to the page, so the order of calls is the order on paper. Translation contexts come
 * from the caller.
 */
#include "VlrReportFrameFrostBase.h"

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

// Looks the text up in the context of the calling frame, so shared wording is found among that
// frame's translations.
QString tr(const char * context, const char * text) { return QCoreApplication::translate(context, text); }

} // namespace


VlrReportFrameFrostBase::VlrReportFrameFrostBase(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_heading(textDocument),
	m_text(textDocument),
	m_table(true, QSize()),
	m_footnote(textDocument),
	m_layerLegend(textDocument),
	m_state(textDocument),
	m_figures(textDocument)
{
}


// None of the exits runs the base update; that is left to the caller, also after false.
bool VlrReportFrameFrostBase::beginUpdate(QPaintDevice * paintDevice, double width, const char * context) {
	m_outputReport = dynamic_cast<VlrReportOutputBase *>(m_report);
	assert(m_outputReport != nullptr && "report != nullptr");
	m_settings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(m_settings != nullptr && "derivedSettings != nullptr");
	if (m_outputReport == nullptr || m_settings == nullptr || m_outputReport->m_project == nullptr)
		return false;
	m_s = m_report->spacing(m_report->m_textProperties.H2.spacing);
	const VlrReportOutputHelper & out = m_outputReport->m_outputHelper;
	if (out.m_hasHeatBalance && !out.m_hasMoistureBalance) {
		m_text.setText(tr(context, "This is a pure thermal simulation. No moisture related assessments are possible."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_text, paintDevice, width, 2 * m_s, 3 * m_s, false));
		return false;
	}
	m_heading.setText(QString("<h2>%1</h2>").arg(tr(context, "Check for frost risk")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_heading, paintDevice, width, m_s, 3 * m_s, false));
	// without output directory no result file can be found: say why
	if (!out.m_outputDirectoryKnown) {
		// This does not end the frame: the note stands below the heading and the result is still
		// true. The text is escaped so that characters such as & or < in it are not read as
		// markup.
		m_state.setText(out.stateText().toHtmlEscaped());
		addItem(new Wendle::ReportFrameItemTextFrame(&m_state, paintDevice, width, 2 * m_s, 3 * m_s, false));
	}
	return true;
}


void VlrReportFrameFrostBase::addMessageTable(QPaintDevice * paintDevice, double width, const QString & row0,
											  const QString & row1, double outerFrame, double innerFrame)
{
	m_table.set(m_settings->m_tablePrepare.get(2, 2, 0, 100));
	m_table.setFixedColumnSizes(QVector<double>{25, 75});
	m_table.setOuterFrameWidth(outerFrame);
	m_table.setInnerFrameWidth(innerFrame);
	// Merging each row across both columns lets a message run over the full width in spite of the
	// 25 to 75 split. The text belongs in column 0, the first cell of the merged pair.
	m_table.mergeCells(0, 0, 2, 1);
	m_table.mergeCells(0, 1, 2, 1);
	m_table.setCellText(0, 0, row0);
	m_table.setCellText(0, 1, row1);
	addItem(new Wendle::ReportFrameItemTable(&m_table, paintDevice, width, 3 * m_s, 0, false));
}


bool VlrReportFrameFrostBase::assessmentActive(QPaintDevice * paintDevice, double width, const char * context) {
	// Dereferences the report and its project, which is allowed only after beginUpdate has
	// returned true.
	const std::set<VALLORN::Assessment::AssessmentType> & types = m_outputReport->m_project->assessment.m_assessmentTypes;
	if (types.count(VALLORN::Assessment::AT_IceCriteriaDIN4108) != 0)
		return true;
	addMessageTable(paintDevice, width, tr(context, "Assessment for freezing is not activated."),
					"Please activate it (menu: Reports - Assessment settings) and start simulation (again).", 0, 0);
	return false;
}


void VlrReportFrameFrostBase::addRuleText(QPaintDevice * paintDevice, double width, const char * context) {
	// Reuses the text frame of the thermal-only note. The two cannot meet, since beginUpdate
	// returns false after that note.
	m_text.setText(tr(context, "According to DIN 4108-3, a construction is at risk of frost damage if the degree of saturation "
							   "in one place is higher than 30 % and the temperature is lower than -5 \u00b0C.") +
				   tr(context, " Damage can occur if the material in such an area is not frost resistant."));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_text, paintDevice, width, 2 * m_s, 3 * m_s, false));
}
