/*
 * Assesses mould growth at the inner surface over the last simulated year and lays the result out
 * as text, charts and verdicts. The update first asks whether the check applies at all, then reads
 * the result data, evaluates it once, and hands the one evaluation to the relative humidity,
 * isopleth and VTT parts in turn. The humidity part has no switch, while the other two follow the
 * settings. Each early exit leaves its reason on the page, except when the report, settings or
 * project is absent, and still runs the base update.
 */
#include "VlrReportFrameAssessmentMouldRisk.h"

#include <cassert>

#include <QDateTime>
#include <QPen>

#include <KOR_UnitVector.h>
#include <Plv_ReportFrameItemLineDataChart.h>
#include <Plv_ReportFrameItemTimeLineDataChart.h>
#include <VALLORN_Project.h>

#include "MouldIsoplethSet.h"
#include "VlrMouldCheckApplicability.h"
#include "VlrMouldCheckData.h"
#include "VlrMouldRiskEvaluation.h"
#include "VlrReportKinds.h"
#include "VlrReportSettings.h"

namespace {

/*! Size of the crosses of the surface data in the isopleth chart. */
const int MARKER_SIZE = 2;
/*! Date labels of the time axis: as many as fit the page's width. */
const int MAX_MAJOR_TICKS = 6;
const int MAX_MINOR_TICKS = 5;

/*! A series of two values (the limit lines over the last year). */
KOR::UnitVector twoPoints(double a, double b, const KOR::Unit & unit) {
	// Serves for the times as well as the values of a limit line, so both series have the same
	// length of two.
	const std::vector<double> v{a, b};
	return KOR::UnitVector(v.begin(), v.end(), unit);
}

} // namespace


// The sketch helper needs the report as a VlrReportBase; the cast yields null for a report of
// another type.
VlrReportFrameAssessmentMouldRisk::VlrReportFrameAssessmentMouldRisk(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_textFrame(textDocument),
	m_sketchCaptionFrame(textDocument),
	m_rhCheckTitleFrame(textDocument),
	m_rhCheckResultFrame(textDocument),
	m_isoplethTitleFrame(textDocument),
	m_isoplethResultFrame(textDocument),
	m_vttTitleFrame(textDocument),
	m_vttResultFrame(textDocument),
	m_vttExplanationFrame(textDocument),
	m_sketchHelper(dynamic_cast<VlrReportBase *>(report), textDocument)
{
}


void VlrReportFrameAssessmentMouldRisk::update(QPaintDevice * paintDevice, double width) {
	VlrReportOutput1D * report = dynamic_cast<VlrReportOutput1D *>(m_report);
	assert(report != nullptr && "report != nullptr");
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	// Repeats the asserted conditions for builds where asserts are compiled out, and adds the
	// project, which is dereferenced right below.
	if (report == nullptr || derivedSettings == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const VlrReportSettings & settings = *derivedSettings;
	const VALLORN::Project & prj = *report->m_project;
	const VlrReportProjectHelper & helper = report->m_projectHelper;
	const double s = m_report->spacing(m_report->m_spacing3);
	const unsigned int chartSpace = static_cast<unsigned int>(3 * s);
	// Passes on the address of the frame it is given, so it is called with members only. The text
	// is set before each call.
	auto addText = [&](Wendle::TextFrame & frame, bool splittable) {
		addItem(new Wendle::ReportFrameItemTextFrame(&frame, paintDevice, width, 2 * s, 3 * s, splittable));
	};

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Check for mould risk at inner surface")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 3 * s, false));

	// The applicability rules see just these five values, not the whole project. An empty answer
	// means that the check applies; otherwise the answer is the text to print, and no result file
	// is read.
	VlrMouldCheckProject check;
	check.balanceModule = prj.init.balanceEquationModule;
	check.hasMoldGrowthAssessment = prj.assessment.m_assessmentTypes.count(VALLORN::Assessment::AT_MoldGrowth) != 0;
	check.projectType = helper.m_projectType;
	check.firstSideKind = helper.m_leftInterfaceSide;
	check.lastSideKind = helper.m_rightInterfaceSide;
	const QString notApplicable = VlrMouldCheckApplicability::notApplicableText(check);
	if (!notApplicable.isEmpty()) {
		m_textFrame.setText(notApplicable);
		addText(m_textFrame, false);
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}

	m_textFrame.setText(tr("According to DIN 4108-3, Annex D, a mould risk assessment can be carried out in 2 steps:") +
						tr("<ul> <li>check if relative humidity is always below 80% (very far on the safe side).</li>") +
						tr("<li>use a dynamic model according to WTA 6.3.</li></ul><br>") +
						tr("The test against the 80 % limit is always performed. The other tests can be used if the first test shows a mould risk."));
	addText(m_textFrame, false);

	// The marker lies at the inner surface, whose position is worked out from the layer steps and
	// the kind of the right side. Marker and options are set before the helper's update, which
	// draws with them.
	if (settings.m_mouldCheckConstruction) {
		Wendle::ConstructionViewSetup1D::MarkerLine marker;
		const std::vector<double> steps = helper.constructionSteps1D().m_values;
		marker.m_pos = VlrMouldCheckApplicability::innerSurfacePosition(steps, helper.m_rightInterfaceSide);
		marker.m_pen = QPen(QBrush(QColor("aqua")), 1.0);
		marker.m_label = tr("Mould check");
		m_sketchHelper.setMarkerLines(QVector<Wendle::ConstructionViewSetup1D::MarkerLine>{marker});
		m_sketchHelper.setOptions(VlrReportFrameConstructionView1DHelper::OPTIONS_CONSTRUCTION);
		m_sketchHelper.update(this, paintDevice, width, false);
		m_sketchCaptionFrame.setText(tr("Construction sketch with marked area (boundary) for mould check."));
		addText(m_sketchCaptionFrame, true);
	}

	// the files are read and checked whole; any fault ends the frame with its reason
	const VlrMouldCheckData data = readMouldCheckData(report->m_outputHelper.m_resultsDirectory);
	// Everything below relies on this exit: the first time value is taken without a test for an
	// empty series. The reason is shown in the frame that otherwise holds the humidity verdict, so
	// the two never appear together.
	if (!data.valid()) {
		m_rhCheckResultFrame.setText(tr("Data not valid.<br>") + data.reason);
		addText(m_rhCheckResultFrame, false);
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	// The two switches are used twice, once by the evaluation and once below to decide which
	// sections are printed. Taking both from the same object keeps a section from being printed
	// without having been asked for in the evaluation.
	VlrMouldRiskOptions options;
	options.isopleths = settings.m_mouldCheckIsopleths;
	options.vtt = settings.m_mouldCheckVTT;
	options.vttMaterial = settings.m_mouldCheckVTTMaterial;
	options.vttSurface = settings.m_mouldCheckVTTSurface;
	options.vttDecline = settings.m_mouldCheckVTTDecline;
	const VlrMouldRiskEvaluation result = evaluateMouldRisk(data, options);

	const KOR::IntegerParameter & yearPara = prj.init.intPara[VALLORN::Init::IP_StartYear];
	const int startYear = yearPara.m_value;
	// the limits and the time axes span the assessed values, which begin after the start of the
	// year (or of a shorter run), so the charts show no empty months before the data
	const double firstAssessed = data.lastYear.time.m_values.front();
	// Both times are in seconds from the start of the start year, the same base that the time axis
	// below assumes.
	const KOR::UnitVector limitTime = twoPoints(firstAssessed, data.lastYearEnd, KOR::Unit("s"));
	// Shared by the humidity and VTT charts, so that both show the same span and can be compared
	// by date.
	const auto setAssessedTimeAxis = [&](PLV::ReportFrameItemTimeLineDataChart * chart) {
		// a fixed date axis is given in ms since the epoch
		const double zero = static_cast<double>(QDateTime(QDate(startYear, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
		// The end of the axis is passed before its beginning. UTC keeps the local time zone and
		// daylight saving from shifting the labels. For start year 2020 the zero is 1577836800000
		// ms; a first value at 3600 s then puts the beginning at 1577840400000 ms, the factor 1000
		// turning seconds into milliseconds.
		chart->setTimeAxis(false, true, startYear, 1, 1, zero + 1000 * data.lastYearEnd, zero + 1000 * firstAssessed,
						   KOR::Unit("d"), QString());
	};

	// 80 % test
	m_rhCheckTitleFrame.setText(QString("<h3>%1</h3>").arg(tr("Check for 80% relative humidity according to DIN 4108-2")));
	addText(m_rhCheckTitleFrame, false);
	// Read after the heading has got its text, and used for the titles of all three charts.
	QFont chartTitleFont = m_rhCheckTitleFrame.fontOfCurrentBlock();
	{
		PLV::ReportFrameItemTimeLineDataChart * chart = new PLV::ReportFrameItemTimeLineDataChart(
			paintDevice, width, false, chartSpace, chartSpace, QString(), tr("Relative humidity in %"), false, 10, 0);
		chart->addLineData(data.lastYear.time, data.lastYear.relativeHumidity, tr("Relative humidity"), QColor("skyblue"), 2);
		// The limit takes the unit of the measured series, so that line and data share one scale.
		chart->addLineData(limitTime, twoPoints(VlrMouldRiskEvaluation::RH_LIMIT, VlrMouldRiskEvaluation::RH_LIMIT,
												data.lastYear.relativeHumidity.m_unit),
						   tr("Limit"), Qt::blue, 4);
		setAssessedTimeAxis(chart);
		chart->setAxisScaleLimits(MAX_MINOR_TICKS, MAX_MAJOR_TICKS);
		// The upper end comes first: the axis runs from 30 to 100, which keeps the 80 % line in
		// view even when the surface stays dry.
		chart->setValueAxis(false, 100, 30, KOR::Unit());
		chart->setChartTitle(tr("Relative humidity at inner surface in the last year"), &chartTitleFont);
		addItem(chart);
	}
	// the verdict with its figures, so that the reader sees how far the surface lies from the limit
	const QString figures = result.rhFigures();
	// Without figures the verdict stands alone, with no empty line above it.
	m_rhCheckResultFrame.setText(figures.isEmpty() ? result.rhVerdict() : figures + "<br>" + result.rhVerdict());
	addText(m_rhCheckResultFrame, true);

	if (options.isopleths) {
		m_isoplethTitleFrame.setText(QString("<h3>%1</h3>").arg(tr("Check using Isopleth method according to WTA 6.3")));
		addText(m_isoplethTitleFrame, false);
		PLV::ReportFrameItemLineDataChart * chart = new PLV::ReportFrameItemLineDataChart(
			paintDevice, width, chartSpace, chartSpace, tr("Temperature in \u00b0C"), tr("Relative humidity in %"), false);
		// Each cross pairs the temperature and humidity of the same index, so both series must be
		// equally long. Time is not visible in this chart; a cross above a curve says nothing
		// about how long the state lasted.
		chart->addMarkerData(data.lastYear.temperature, data.lastYear.relativeHumidity, tr("Surface data"),
							 QColor("skyblue"), MARKER_SIZE, PLV::ReportFrameItemLineDataChart::XCross);
		const MouldIsoplethSet set = createMouldIsoplethSet();
		// Names and colours are matched to the curves by index, so their order must follow that of
		// the isopleth set. With a larger CURVE_COUNT the entries left over would be null
		// pointers; with a smaller one the arrays would not compile. The macro only marks the
		// texts for translation, and the lookup happens in the loop.
		const char * const names[MouldIsoplethSet::CURVE_COUNT] = {
			QT_TR_NOOP("Germination after 1 day"), QT_TR_NOOP("Germination after 2 days"),
			QT_TR_NOOP("Germination after 4 days"), QT_TR_NOOP("Germination after 8 days"),
			QT_TR_NOOP("Germination after 16 days"), QT_TR_NOOP("Limit for germination")
		};
		// one colour per germination time, dark for the shortest, the limit (the last curve) in red
		const char * const colors[MouldIsoplethSet::CURVE_COUNT] = {
			"#08306b", "#2171b5", "#4292c6", "#6baed6", "#9ecae1", "#ff0000"
		};
		// All curves are those of the polluted substrate, with temperature as x and relative
		// humidity as y, to match the axes of the surface data.
		for (unsigned int j = 0; j < MouldIsoplethSet::CURVE_COUNT; ++j) {
			const KOR::LinearSpline curve = set.isopleth(MouldIsoplethSet::POLLUTED_SUBSTRATE, j);
			chart->addLineData(KOR::UnitVector(curve.x().begin(), curve.x().end(), KOR::Unit("C")),
							   KOR::UnitVector(curve.y().begin(), curve.y().end(), KOR::Unit("%")),
							   tr(names[j]), QColor(colors[j]), 2);
		}
		chart->setChartTitle(tr("Isopleths for the last year"), &chartTitleFont);
		addItem(chart);
		m_isoplethResultFrame.setText(result.isoplethVerdict());
		addText(m_isoplethResultFrame, true);
	}

	if (options.vtt) {
		m_vttTitleFrame.setText(QString("<h3>%1</h3>").arg(tr("Check using VTT model according to WTA 6.3")));
		addText(m_vttTitleFrame, false);
		// The text is rich text, so the less-than and greater-than signs of the coverages are
		// written as entities; a bare one could be taken for the start of a tag.
		m_vttExplanationFrame.setText(
			tr("The VTT model is a dynamic mould prediction model. The result is a mould index where each number has the following meaning") +
			tr("<ul> 0 - no growth<br>") +
			tr("1 - microscopically visible, incipient growth<br>") +
			tr("2 - microscopically visible growth, formation of hyphae colonies<br>") +
			tr("3 - macroscopically visible growth with covering &lt; 10%, Start of spore production<br>") +
			tr("4 - macroscopically visible growth with covering &lt; 50%<br>") +
			tr("5 - visible mycelial covering &gt; 50%<br>") +
			tr("6 - around 100% covering<br></ul>") +
			tr("<br>The lines in the diagram indicate two levels of mould risk:") +
			QString("<ul><li>%1</li>").arg(tr("below yellow - no mould growth possible (green area).")) +
			QString("<li>%1</li>").arg(tr("between yellow and red - medium risk for mould growth (yellow area)")) +
			QString("<li>%1</li></ul>").arg(tr("above red - high risk for mould growth (red area)")));
		addText(m_vttExplanationFrame, false);
		// The VTT model can fail on its own. Its reason then replaces only the chart and verdict
		// of this section, and the humidity and isopleth results above stay valid.
		if (!result.vttReason.isEmpty()) {
			m_vttResultFrame.setText(tr("Data not valid.<br>") + result.vttReason);
			addText(m_vttResultFrame, true);
		}
		else {
			PLV::ReportFrameItemTimeLineDataChart * chart = new PLV::ReportFrameItemTimeLineDataChart(
				paintDevice, width, true, chartSpace, chartSpace, QString(), tr("VTT mould index"), false, 10, 0);
			chart->addLineData(data.lastYear.time, result.vttIndex, tr("VTT mould index"), QColor("magenta"), 2);
			// the medium-risk line in the verdict's dark yellow, readable on white paper
			chart->addLineData(limitTime, twoPoints(1, 1, result.vttIndex.m_unit), tr("Limit yellow"),
							   QColor(VLR_MOULD_MEDIUM_RISK_COLOR), 4);
			// The lines at 1 and 2 part the three areas named in the explanation: an index of 0.5
			// lies in the green area, 1.5 in the yellow and 2.5 in the red.
			chart->addLineData(limitTime, twoPoints(2, 2, result.vttIndex.m_unit), tr("Limit red"), Qt::red, 4);
			setAssessedTimeAxis(chart);
			chart->setAxisScaleLimits(MAX_MINOR_TICKS, MAX_MAJOR_TICKS);
			// Spans the whole index scale from 0 to 6, so that a low curve is not stretched to
			// look like heavy growth.
			chart->setValueAxis(false, 6, 0, KOR::Unit());
			chart->setChartTitle(tr("VTT mould index in the last year"), &chartTitleFont);
			addItem(chart);
			m_vttResultFrame.setText(result.vttVerdict());
			addText(m_vttResultFrame, true);
		}
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
