/*	What the two adaptive indoor climate helpers of the interface frames share: the
	characteristic curve charts (indoor value over ambient temperature) and the charts of
	the indoor climate that the data model generates for the interface from the project's
	location climate.
*/
#ifndef VlrReportAdaptiveClimateChartsH
#define VlrReportAdaptiveClimateChartsH

#include <vector>

#include <QColor>
#include <QString>

class QPaintDevice;

namespace PLV {
	class ReportFrameItemTimeLineDataChart;
}

namespace Wendle {
	class ReportFrameBase;
}

namespace VALLORN {
	class Interface;
}

/*! A characteristic curve: indoor values (y) over ambient temperatures in C (x). */
struct VlrCharacteristicCurve {
	std::vector<double>	x;
	std::vector<double>	y;
};

/*! A chart of the curve (x axis "Ambient temperature in °C"), one line of pen width 3. */
PLV::ReportFrameItemTimeLineDataChart * characteristicCurveChart(QPaintDevice * device, double width, double spaceBefore,
																 const QString & yAxisTitle, const QColor & color,
																 const VlrCharacteristicCurve & curve, bool splittable);

/*! Adds the two charts side by side (gap between them) to the frame. */
void addCharacteristicCharts(Wendle::ReportFrameBase * frame, QPaintDevice * device, double width, double spacing, double gap,
							 const QString & firstTitle, const QColor & firstColor, const VlrCharacteristicCurve & first,
							 const QString & secondTitle, const QColor & secondColor, const VlrCharacteristicCurve & second,
							 bool itemFlag);

/*! Adds the charts of the generated indoor temperature and relative humidity of the
	interface when the project's location climate can be read and the data model generates
	both; nothing (no error) otherwise.
	\return True when the charts were added.
*/
bool addGeneratedIndoorClimateCharts(Wendle::ReportFrameBase * frame, const VALLORN::Interface & iface, QPaintDevice * device,
									 double width, double spacing, bool itemFlag);

#endif // VlrReportAdaptiveClimateChartsH
