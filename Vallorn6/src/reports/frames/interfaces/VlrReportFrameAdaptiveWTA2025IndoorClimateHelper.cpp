/*
 * Reads the indoor climate record of an interface and turns it into eleven table rows and two
 * four-point curves, which the shared description code lays out. Each static method fetches the
 * record anew, so they can be called on their own and in any order. Only update checks that the
 * interface really has this climate; the others then work with default values. The cooling flag of
 * the record decides both the wording in the table and the last point of the temperature curve.
 */
#include "VlrReportFrameAdaptiveWTA2025IndoorClimateHelper.h"

#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceData.h>

#include "VlrInterfaceData.h"
#include "VlrReportAdaptiveClimateRecord.h"
#include "VlrReportAdaptiveIndoorClimateDescription.h"

namespace {

QString number(double v, int decimals = 1) { return QString("%L1").arg(v, 0, 'f', decimals); }

/*! The interface's climate record (the defaults of its class when its parameters do not convert). */
VALLORN::InterfaceDataIndoorWTA2025 climateRecord(const VALLORN::Interface & iface) {
	return adaptiveClimateRecord<VALLORN::InterfaceDataIndoorWTA2025>(iface);
}

/*! Indoor temperature at 25 C ambient temperature without summer cap: the ramp goes on. */
double uncappedAt25(const VALLORN::InterfaceDataIndoorWTA2025 & r) {
	// The slope between the two thresholds is carried on to 25 C. With 20 and 25 C indoors and
	// thresholds 10 and 20 C, the span is 10, the slope 0.5 and the result 25 + 0.5 * 5 = 27.5 C.
	const double span = r.m_upperTemperatureThreshold - r.m_lowerTemperatureThreshold;
	// Equal or swapped thresholds give no usable slope, and equal ones would divide by zero; the
	// curve then stays flat at the maximum.
	if (span <= 0)
		return r.m_maxIndoorTemperature;
	return r.m_maxIndoorTemperature +
		   (r.m_maxIndoorTemperature - r.m_minIndoorTemperature) / span * (25 - r.m_upperTemperatureThreshold);
}

} // namespace


VlrReportFrameAdaptiveWTA2025IndoorClimateHelper::VlrReportFrameAdaptiveWTA2025IndoorClimateHelper(Wendle::Report * report) :
	m_table(true, QSize()),
	m_report(report)
{
}


bool VlrReportFrameAdaptiveWTA2025IndoorClimateHelper::applies(const VALLORN::Interface & iface) {
	return iface.m_type == VALLORN::Interface::IT_EngineeringIndoor &&
		   iface.m_climateTypeIndoor == VALLORN::Interface::CTI_IndoorWTA2025;
}


std::vector<std::pair<QString, QString>> VlrReportFrameAdaptiveWTA2025IndoorClimateHelper::tableRows(const VALLORN::Interface & iface) {
	const VALLORN::InterfaceDataIndoorWTA2025 r = climateRecord(iface);
	// One translated pattern serves the four low/high rows; arg returns a new string, so the
	// pattern itself stays unchanged.
	const QString pair = tr("%1 / %2 %3");
	std::vector<std::pair<QString, QString>> rows;
	rows.emplace_back(tr("<b>WTA 6.2-2025 adaptive indoor climate model</b>"), QString());
	rows.emplace_back(VlrInterfaceData::wtaModelTypeDescription(VALLORN::Interface::CTI_IndoorWTA2025, iface.m_indoorWTAType),
					  QString());
	rows.emplace_back(tr("Indoor temperature low/high"),
					  pair.arg(number(r.m_minIndoorTemperature), number(r.m_maxIndoorTemperature), tr("°C")));
	rows.emplace_back(tr("Ambient T limits for T_i"),
					  pair.arg(number(r.m_lowerTemperatureThreshold), number(r.m_upperTemperatureThreshold), tr("°C")));
	rows.emplace_back(tr("Ambient T limits for moisture"),
					  pair.arg(number(r.m_lowerMoistureThreshold), number(r.m_upperMoistureThreshold), tr("°C")));
	// in the order of the ambient temperature limits above: the excess of cold days first
	rows.emplace_back(tr("Additional moisture low/high"),
					  pair.arg(number(r.m_moistureExcessLow, 2), number(r.m_moistureExcessHigh, 2), tr("g/m³")));
	rows.emplace_back(tr("Surface heat transfer coefficient"), tr("%1 W/m2K").arg(number(r.m_heatTransferCoefficient)));
	// Exponent notation, because a small coefficient such as 2.5e-8 would appear as 0.0 with the
	// fixed decimals used above.
	rows.emplace_back(tr("Surface vapour transfer coefficient"),
					  tr("%1 s/m").arg(QString("%L1").arg(r.m_vaporTransferCoefficient, 0, 'e', 3)));
	rows.emplace_back(tr("T_i(T_e)"), r.m_cooling ? tr("Piecewise linear with summer cap") : tr("Piecewise linear, no summer cap"));
	rows.emplace_back(tr("m(T_e)"), tr("Piecewise linear"));
	rows.emplace_back(tr("Summer cooling"), r.m_cooling ? tr("enabled") : tr("disabled"));
	return rows;
}


VlrCharacteristicCurve VlrReportFrameAdaptiveWTA2025IndoorClimateHelper::temperatureCurve(const VALLORN::Interface & iface) {
	const VALLORN::InterfaceDataIndoorWTA2025 r = climateRecord(iface);
	// The outer points -10 and 25 C are the fixed ends of the chart. The ambient temperatures
	// ascend only while both thresholds lie between them and the lower one comes first.
	return VlrCharacteristicCurve{{-10, r.m_lowerTemperatureThreshold, r.m_upperTemperatureThreshold, 25},
								  {r.m_minIndoorTemperature, r.m_minIndoorTemperature, r.m_maxIndoorTemperature,
								   r.m_cooling ? r.m_maxIndoorTemperature : uncappedAt25(r)}};
}


VlrCharacteristicCurve VlrReportFrameAdaptiveWTA2025IndoorClimateHelper::moistureCurve(const VALLORN::Interface & iface) {
	const VALLORN::InterfaceDataIndoorWTA2025 r = climateRecord(iface);
	return VlrCharacteristicCurve{{-10, r.m_lowerMoistureThreshold, r.m_upperMoistureThreshold, 25},
								  {r.m_moistureExcessLow, r.m_moistureExcessLow, r.m_moistureExcessHigh, r.m_moistureExcessHigh}};
}


void VlrReportFrameAdaptiveWTA2025IndoorClimateHelper::update(const VALLORN::Interface & iface, Wendle::ReportFrameBase * frame,
															  QPaintDevice * paintDevice, double width, bool itemFlag)
{
	if (!applies(iface))
		return;
	// The 11 has to match the number of rows that tableRows returns, two titles and nine values;
	// change both together.
	const VlrAdaptiveIndoorClimateDescription d{ tableRows(iface), 11, tr("T<sub>i</sub> in °C"), temperatureCurve(iface),
												 tr("m in g/m³"), moistureCurve(iface) };
	addAdaptiveIndoorClimateDescription(m_report, m_table, d, iface, frame, paintDevice, width, itemFlag);
}
