/*	Preview charts of one station's climate data. */
#ifndef ZelmGUI_ClimateViewWidgetH
#define ZelmGUI_ClimateViewWidgetH

#include <array>
#include <vector>

#include <QString>
#include <QWidget>

#include "KOR_UnitVector.h"
#include "ZELM_ClimateDataLoader.h"

class QLabel;
class QScrollArea;
class QwtPlot;
class QwtPlotCurve;

namespace ZELMGUI {

class StationInformation;

/*! Five charts (temperature, short-wave radiation, relative humidity, long-wave counter
	radiation, rain) over the time in days, with the annual mean temperature and the annual
	rain load; for data of less than a year the mean temperature and the rain load of their
	span, which the captions name. Components without usable data give empty curves; numbers
	then show 0.
*/
class ClimateViewWidget : public QWidget {
	Q_OBJECT
public:
	explicit ClimateViewWidget(QWidget * parent = nullptr);
	~ClimateViewWidget() override;

	/*! Shows the record's data; a record of the file shown last changes nothing. */
	void setClimate(const StationInformation & station);

	QwtPlot * chart(int component) const;
	QwtPlotCurve * curve(int component) const { return m_curves[std::size_t(component)]; }
	QString meanTemperatureText() const;
	QString rainLoadText() const;
	/*! The captions of the two numbers: per year for data of a year or more, else naming
		the span of the data ("Mean temperature over 5 days:").
	*/
	QString meanTemperatureCaption() const;
	QString rainLoadCaption() const;
	/*! The length of a span of days as a user reads it: "5 days", "1 day", "36 hours",
		"2.5 days".
	*/
	static QString spanText(double days);
	/*! Names where the project takes its driving rain from when not from this climate (a
		line under the rain load); empty hides the line.
	*/
	void setRainSource(const QString & text);

private:
	void setPlotWidget(QwtPlot * plot);

	QLabel *			m_captionMeanTemperature;
	QLabel *			m_captionRainLoad;
	QLabel *			m_labelMeanTemperature;
	QLabel *			m_labelRainLoad;
	QLabel *			m_labelRainSource;
	QScrollArea *		m_scrollArea;
	QwtPlot *			m_chartTemperature;
	QwtPlot *			m_chartShortwave;
	QwtPlot *			m_chartRelHum;
	QwtPlot *			m_chartLongwave;
	QwtPlot *			m_chartRain;
	std::array<QwtPlotCurve *, ZELM::ClimateDataLoader::NUM_CQ>		m_curves;
	std::array<KOR::UnitVector, ZELM::ClimateDataLoader::NUM_CQ>	m_values;
	std::vector<double>	m_timePoints;
	QString				m_lastPath;
};

} // namespace ZELMGUI

#endif // ZelmGUI_ClimateViewWidgetH
