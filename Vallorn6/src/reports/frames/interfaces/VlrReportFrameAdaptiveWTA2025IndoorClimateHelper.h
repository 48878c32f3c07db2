/*	Describes, inside an interface frame of the input reports, an indoor side that follows
	the adaptive indoor climate of WTA 6.2-2025: a parameter table, the characteristic
	curves of temperature and moisture excess over the ambient temperature side by side,
	and the generated indoor climate of the project's location climate.
*/
#ifndef VlrReportFrameAdaptiveWTA2025IndoorClimateHelperH
#define VlrReportFrameAdaptiveWTA2025IndoorClimateHelperH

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

class VlrReportFrameAdaptiveWTA2025IndoorClimateHelper {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAdaptiveWTA2025IndoorClimateHelper)
public:
	/*! \param report The report of the calling frame (not owned). */
	explicit VlrReportFrameAdaptiveWTA2025IndoorClimateHelper(Wendle::Report * report);

	/*! Adds table, curves and generated climate to the frame; nothing unless the interface
		is a standard indoor interface with the WTA 6.2-2025 climate.
	*/
	void update(const VALLORN::Interface & iface, Wendle::ReportFrameBase * frame, QPaintDevice * paintDevice, double width,
				bool itemFlag);

	/*! True for a standard indoor interface with the WTA 6.2-2025 climate. */
	static bool applies(const VALLORN::Interface & iface);
	/*! The eleven rows of the parameter table (label, value); the first two are titles. */
	static std::vector<std::pair<QString, QString>> tableRows(const VALLORN::Interface & iface);
	/*! Indoor temperature over ambient temperature; above 20 C capped or rising on. */
	static VlrCharacteristicCurve temperatureCurve(const VALLORN::Interface & iface);
	/*! Moisture excess over ambient temperature: the excess of low ambient temperatures up
		to -5 C, that of high ones from 20 C.
	*/
	static VlrCharacteristicCurve moistureCurve(const VALLORN::Interface & iface);

	Wendle::Table		m_table;

private:
	Wendle::Report *	m_report;
};

#endif // VlrReportFrameAdaptiveWTA2025IndoorClimateHelperH
