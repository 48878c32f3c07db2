/*	The annual climate of one climate file: five stacked charts with the mean air temperature
	and the rain load of the data.
*/
#ifndef VlrClimateViewWidgetH
#define VlrClimateViewWidgetH

#include <array>
#include <vector>

#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;
class VlrClimateFileInfo;

namespace PLV {
	class Chart;
	class LineSeriesContentModel;
}

/*! Charts of temperature, short-wave radiation, relative humidity, long-wave counter radiation
	and rain of a descriptor whose data have been read.
*/
class VlrClimateViewWidget : public QWidget {
	Q_OBJECT
public:
	/*! Models, in this order. */
	enum ChartIndex { CI_Temperature, CI_RelativeHumidity, CI_ShortwaveRadiation, CI_LongwaveRadiation, CI_Rain, NUM_CI };

	explicit VlrClimateViewWidget(QWidget * parent = nullptr);
	~VlrClimateViewWidget() override;

	/*! Shows the descriptor's data; the file shown already changes nothing. A descriptor
		without data empties the charts and shows "-" for mean and rain.
	*/
	void updateCharts(const VlrClimateFileInfo & info);

	/*! The text on where the project's driving rain comes from, under the rain load of the
		location file; empty hides it.
	*/
	void setRainSource(const QString & text);

	/*! The time-weighted (trapezoidal) mean of the values over the times. */
	static double trapezoidalMean(const std::vector<double> & x, const std::vector<double> & y);
	/*! The trapezoidal integral of the values over the times. */
	static double trapezoidalIntegral(const std::vector<double> & x, const std::vector<double> & y);

private:
	friend class VlrClimateViewWidgetTest;

	/*! Sets or adds series index of the model, or removes it (status not 0), or empties it (count differs). */
	void updateSeries(int model, int seriesIndex, int status, const std::vector<double> & x, const std::vector<double> & y,
					  const char * unit, const QString & title, const QColor & color);

	QLabel *										m_labelMeanTemperature;
	QLabel *										m_labelRainLoad;
	QLabel *										m_labelRainSource;
	QScrollArea *									m_scrollArea;
	std::array<PLV::Chart *, NUM_CI>				m_charts;
	std::array<PLV::LineSeriesContentModel *, NUM_CI>	m_models;
	/*! Absolute path of the file the charts show; empty while they show none. */
	QString											m_shownFile;
};

#endif // VlrClimateViewWidgetH
