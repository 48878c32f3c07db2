/*	What both adaptive indoor climate helpers of the interface frames add for an indoor side,
	in the same order and layout: the model's parameter table, its two characteristic curves
	side by side (temperature in red, the moisture quantity in blue) and the indoor climate
	generated from the project's location climate. The helpers supply the model's texts and
	curves.
*/
#ifndef VlrReportAdaptiveIndoorClimateDescriptionH
#define VlrReportAdaptiveIndoorClimateDescriptionH

#include <utility>
#include <vector>

#include <QString>

#include "VlrReportAdaptiveClimateCharts.h"

class QPaintDevice;

namespace Wendle {
	class Report;
	class ReportFrameBase;
	class Table;
}

namespace VALLORN {
	class Interface;
}

/*! One model's description of an indoor side. */
struct VlrAdaptiveIndoorClimateDescription {
	/*! The table rows (label, value); the first two are titles over both columns. */
	std::vector<std::pair<QString, QString>>	tableRows;
	/*! Rows of the table; rows after tableRows stay empty. */
	int											tableRowCount = 0;
	QString										temperatureAxisTitle;
	VlrCharacteristicCurve						temperatureCurve;
	/*! Axis title and curve of the second chart (relative humidity or moisture excess). */
	QString										moistureAxisTitle;
	VlrCharacteristicCurve						moistureCurve;
};

/*! Adds table, curves and generated climate of the description to the frame; nothing when the
	report's settings are not the program's.
	\param report The report of the calling frame (its spacing and table settings).
	\param table The caller's table: it must live as long as the frame's items.
*/
void addAdaptiveIndoorClimateDescription(Wendle::Report * report, Wendle::Table & table,
										 const VlrAdaptiveIndoorClimateDescription & description,
										 const VALLORN::Interface & iface, Wendle::ReportFrameBase * frame,
										 QPaintDevice * paintDevice, double width, bool itemFlag);

#endif // VlrReportAdaptiveIndoorClimateDescriptionH
