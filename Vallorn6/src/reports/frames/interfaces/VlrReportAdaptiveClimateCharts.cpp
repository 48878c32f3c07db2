/*
 * Creates line charts for report frames in two forms: a pair of characteristic curves over the
 * ambient temperature, placed side by side, and two full-width charts of computed indoor
 * temperature and relative humidity over the days. The pair needs nothing but the curves passed
 * in, whereas the generated charts need a valid project and a successful climate computation.
 * Their function reports by its return value whether it added anything, so a caller can go on with
 * the curves alone.
 */
#include "VlrReportAdaptiveClimateCharts.h"

#include <QCoreApplication>

#include <KOR_UnitVector.h>
#include <Plv_ReportFrameItemTimeLineDataChart.h>
#include <Wendle_ReportFrame.h>

#include "VlrIndoorClimatePreview.h"
#include "VlrProjectHandler.h"
#include "VlrReportFrameItemSideBySide.h"

namespace {

// Free functions have no class from which Qt could take a translation context, so it is named here
// and has to match the one in the translation files.
const char * const CONTEXT = "VlrReportAdaptiveClimateCharts";

QString tr(const char * text) { return QCoreApplication::translate(CONTEXT, text); }

// Cuts off the fraction, 12.7 becomes 12, and turns negative values into 0, because converting a
// negative double to unsigned is undefined.
unsigned int pixels(double v) { return v > 0 ? static_cast<unsigned int>(v) : 0u; }

} // namespace


// Returns a chart that belongs to no frame yet; the caller has to hand it to an item or a frame.
// The y values carry the unit "---", so the axis title has to tell the reader what they are.
PLV::ReportFrameItemTimeLineDataChart * characteristicCurveChart(QPaintDevice * device, double width, double spaceBefore,
																 const QString & yAxisTitle, const QColor & color,
																 const VlrCharacteristicCurve & curve, bool splittable)
{
	PLV::ReportFrameItemTimeLineDataChart * chart = new PLV::ReportFrameItemTimeLineDataChart(
		device, width, false, pixels(spaceBefore), 0, tr("Ambient temperature in °C"), yAxisTitle, splittable, 10, 0);
	chart->addLineData(KOR::UnitVector(curve.x.begin(), curve.x.end(), KOR::Unit("C")),
					   KOR::UnitVector(curve.y.begin(), curve.y.end(), KOR::Unit("---")), QString(), color, 3);
	return chart;
}


void addCharacteristicCharts(Wendle::ReportFrameBase * frame, QPaintDevice * device, double width, double spacing, double gap,
							 const QString & firstTitle, const QColor & firstColor, const VlrCharacteristicCurve & first,
							 const QString & secondTitle, const QColor & secondColor, const VlrCharacteristicCurve & second,
							 bool itemFlag)
{
	// The gap is taken off each half: a width of 600 and a gap of 20 give two charts of 280, which
	// with the gap between them take 580 and stay within the width.
	const double half = width / 2 - gap;
	// The charts get no space before them; the spacing goes to the item that holds both, which
	// keeps them level.
	frame->addItem(new VlrReportFrameItemSideBySide(
		characteristicCurveChart(device, half, 0, firstTitle, firstColor, first, false), gap,
		characteristicCurveChart(device, half, 0, secondTitle, secondColor, second, itemFlag), spacing, 0));
}


bool addGeneratedIndoorClimateCharts(Wendle::ReportFrameBase * frame, const VALLORN::Interface & iface, QPaintDevice * device,
									 double width, double spacing, bool itemFlag)
{
	// hasInstance() has to be asked first, since instance() is evaluated only if it returned true.
	if (!VlrProjectHandler::hasInstance() || !VlrProjectHandler::instance().isValid())
		return false;
	VlrIndoorClimatePreview climate;
	QString message;
	// Success without days counts as failure too. All early returns come before the first
	// addItem(), so false means the frame is unchanged.
	if (!climate.compute(iface, message) || climate.m_days.empty())
		return false;	// an unreadable or incomplete location climate: the curves only
	// Both charts use the same days as x values, so their curves can be compared day by day.
	const KOR::UnitVector days(climate.m_days.begin(), climate.m_days.end(), KOR::Unit("d"));
	PLV::ReportFrameItemTimeLineDataChart * t = new PLV::ReportFrameItemTimeLineDataChart(
		device, width, true, pixels(spacing), pixels(spacing), QString(), tr("T<sub>i</sub> in °C"), itemFlag, 10, 0);
	t->addLineData(days, KOR::UnitVector(climate.m_temperature.begin(), climate.m_temperature.end(), KOR::Unit("C")),
				   QString(), Qt::red, 3);
	PLV::ReportFrameItemTimeLineDataChart * rh = new PLV::ReportFrameItemTimeLineDataChart(
		device, width, true, pixels(spacing), 0, QString(), tr("&phi;<sub>i</sub> in %"), itemFlag, 10, 0);
	rh->addLineData(days, KOR::UnitVector(climate.m_relativeHumidity.begin(), climate.m_relativeHumidity.end(), KOR::Unit("%")),
					QString(), Qt::blue, 3);
	// The order of these calls puts temperature ahead of humidity in the frame.
	frame->addItem(t);
	frame->addItem(rh);
	return true;
}
