/*	Describes, inside an interface frame of the input reports, an indoor side that follows
	the adaptive indoor climate after ISO 15026 / WTA 6-2 (2014): a parameter table, the
	characteristic curves of temperature and relative humidity over the ambient temperature
	side by side, and the generated indoor climate of the project's location climate.
*/
#ifndef VlrReportFrameAdaptiveWTAIndoorClimateHelperH
#define VlrReportFrameAdaptiveWTAIndoorClimateHelperH

#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include <Wendle_ReportTable.h>

#include "VlrReportAdaptiveClimateCharts.h"

class QPaintDevice;

namespace Wendle {
	class Report;
	class ReportFrameBase;
}

namespace VALLORN {
	class Interface;
}

class VlrReportFrameAdaptiveWTAIndoorClimateHelper {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAdaptiveWTAIndoorClimateHelper)
public:
	/*! \param report The report of the calling frame (not owned). */
	explicit VlrReportFrameAdaptiveWTAIndoorClimateHelper(Wendle::Report * report);

	/*! Adds table, curves and generated climate to the frame; nothing unless the interface
		is a standard indoor interface with the ISO 15026 / WTA climate.
	*/
	void update(const VALLORN::Interface & iface, Wendle::ReportFrameBase * frame, QPaintDevice * paintDevice, double width,
				bool itemFlag);

	/*! True for a standard indoor interface with the ISO 15026 / WTA climate. */
	static bool applies(const VALLORN::Interface & iface);
	/*! The eight rows of the parameter table (label, value); the first two are titles.
		Rows after a unit error of the interface's parameters are left out.
	*/
	static std::vector<std::pair<QString, QString>> tableRows(const VALLORN::Interface & iface);
	/*! Indoor temperature over ambient temperature: Tl up to 10 C, Tu from 20 C. */
	static VlrCharacteristicCurve temperatureCurve(const VALLORN::Interface & iface);
	/*! Indoor relative humidity, rising from RHl at -10 C to RHu at 20 C as the data model has it. */
	static VlrCharacteristicCurve humidityCurve(const VALLORN::Interface & iface);

	Wendle::Table		m_table;

private:
	Wendle::Report *	m_report;
};

#endif // VlrReportFrameAdaptiveWTAIndoorClimateHelperH
