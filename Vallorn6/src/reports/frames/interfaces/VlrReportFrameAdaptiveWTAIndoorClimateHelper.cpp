/*
 * Describes an indoor side by two title rows, six parameter rows and two curves with fixed ambient
 * temperatures. The record supplies only the indoor values, while the corner points of the curves
 * are constants here. A flag from the record lookup tells whether the parameters converted, and
 * the table leaves out its numbers when they did not.
 */
#include "VlrReportFrameAdaptiveWTAIndoorClimateHelper.h"

#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceData.h>

#include "VlrReportAdaptiveClimateRecord.h"
#include "VlrReportAdaptiveIndoorClimateDescription.h"

namespace {

QString number(double v) { return QString("%L1").arg(v, 0, 'f', 1); }

/*! The interface's climate record; the defaults of its load type when its parameters do
	not convert (valid false).
*/
VALLORN::InterfaceDataIndoorWTA2014 climateRecord(const VALLORN::Interface & iface, bool & valid) {
	// The flag turns false only on a failed conversion. An interface with a record of another type
	// also yields the defaults, but leaves the flag true.
	return adaptiveClimateRecord<VALLORN::InterfaceDataIndoorWTA2014>(iface, &valid);
}

} // namespace


VlrReportFrameAdaptiveWTAIndoorClimateHelper::VlrReportFrameAdaptiveWTAIndoorClimateHelper(Wendle::Report * report) :
	m_table(true, QSize()),
	m_report(report)
{
}


bool VlrReportFrameAdaptiveWTAIndoorClimateHelper::applies(const VALLORN::Interface & iface) {
	return iface.m_type == VALLORN::Interface::IT_EngineeringIndoor &&
		   iface.m_climateTypeIndoor == VALLORN::Interface::CTI_IndoorWTA;
}


std::vector<std::pair<QString, QString>> VlrReportFrameAdaptiveWTAIndoorClimateHelper::tableRows(const VALLORN::Interface & iface) {
	std::vector<std::pair<QString, QString>> rows;
	rows.emplace_back(tr("<b>ISO 15026 / WTA adaptive indoor climate model</b>"), QString());
	// Stays empty for a load type not listed below, so the second title row is then blank but
	// still present.
	QString load;
	switch (iface.m_indoorWTAType) {
		case VALLORN::Interface::WTA_IndoorWTALowLoad: load = tr("Low moisture load"); break;
		case VALLORN::Interface::WTA_IndoorWTANormalLoad: load = tr("Normal moisture load"); break;
		case VALLORN::Interface::WTA_IndoorWTANormalp5Load: load = tr("Normal moisture load +5%RH (assessment)"); break;
		case VALLORN::Interface::WTA_IndoorWTAHighLoad: load = tr("High moisture load"); break;
		case VALLORN::Interface::WTA_IndoorWTAUserData: load = tr("Userd defined moisture load"); break;
		default: break;
	}
	rows.emplace_back(load, QString());
	bool valid = true;
	const VALLORN::InterfaceDataIndoorWTA2014 r = climateRecord(iface, valid);
	// Only the two titles are returned, and the remaining six of the eight table rows stay empty.
	if (!valid)
		return rows;
	rows.emplace_back(tr("Upper temperature"), tr("%1 °C").arg(number(r.m_highTemperature)));
	rows.emplace_back(tr("Lower temperature"), tr("%1 °C").arg(number(r.m_lowTemperature)));
	rows.emplace_back(tr("Upper relative humidity"), tr("%1 %").arg(number(r.m_highRelativeHumidity)));
	rows.emplace_back(tr("Lower relative humidity"), tr("%1 %").arg(number(r.m_lowRelativeHumidity)));
	rows.emplace_back(tr("Surface heat transfer coefficient"), tr("%1 W/m2K").arg(number(r.m_heatTransferCoefficient)));
	rows.emplace_back(tr("Surface vapour transfer coefficient"),
					  tr("%1 s/m").arg(QString("%L1").arg(r.m_vaporTransferCoefficient, 0, 'e', 3)));
	return rows;
}


VlrCharacteristicCurve VlrReportFrameAdaptiveWTAIndoorClimateHelper::temperatureCurve(const VALLORN::Interface & iface) {
	bool valid = true;
	const VALLORN::InterfaceDataIndoorWTA2014 r = climateRecord(iface, valid);
	// Flat, ramp, flat: with 20 and 25 C as low and high temperature, 15 C ambient lies halfway up
	// the ramp and gives 22.5 C.
	return VlrCharacteristicCurve{{-10, 10, 20, 25}, {r.m_lowTemperature, r.m_lowTemperature, r.m_highTemperature,
													  r.m_highTemperature}};
}


// The conversion flag is not evaluated for the curves; after a failed conversion they are drawn
// from the defaults of the load type.
VlrCharacteristicCurve VlrReportFrameAdaptiveWTAIndoorClimateHelper::humidityCurve(const VALLORN::Interface & iface) {
	bool valid = true;
	const VALLORN::InterfaceDataIndoorWTA2014 r = climateRecord(iface, valid);
	// There is no flat part at the cold end, unlike the temperature curve. With 35 and 65 %, an
	// ambient temperature of 5 C is the middle of the ramp and gives 50 %.
	return VlrCharacteristicCurve{{-10, 20, 25}, {r.m_lowRelativeHumidity, r.m_highRelativeHumidity, r.m_highRelativeHumidity}};
}


void VlrReportFrameAdaptiveWTAIndoorClimateHelper::update(const VALLORN::Interface & iface, Wendle::ReportFrameBase * frame,
														  QPaintDevice * paintDevice, double width, bool itemFlag)
{
	if (!applies(iface))
		return;
	// Eight rows are reserved even when tableRows returns just the titles, so the table keeps its
	// height.
	const VlrAdaptiveIndoorClimateDescription d{ tableRows(iface), 8, tr("T<sub>i</sub> in °C"), temperatureCurve(iface),
												 tr("&phi;<sub>i</sub> in %"), humidityCurve(iface) };
	addAdaptiveIndoorClimateDescription(m_report, m_table, d, iface, frame, paintDevice, width, itemFlag);
}
