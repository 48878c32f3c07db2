/*	The chart's handle on one Qwt axis: range rules, scale engines (linear, logarithmic,
	date-time), labels and titles. Ranges, fonts and titles live in the plot; the axis
	reports the plot's current state.
*/
#ifndef Plv_ChartAxisH
#define Plv_ChartAxisH

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>

#include <qwt_text.h>

#include "Plv_Export.h"

namespace PLV {

class Chart;

/*! One axis of a chart; created and held by the chart. */
class PLV_EXPORT ChartAxis : public QObject {
	Q_OBJECT
public:
	/*! Axis numbers of Chart::axis(). */
	enum AxisType {
		LeftAxis = 1,
		RightAxis = 2,
		BottomAxis = 3,
		TopAxis = 4
	};

	Chart * chart() const { return m_chart; }
	/*! The Qwt axis id. */
	int axisId() const { return m_axisId; }
	int axisMaxMajor() const { return m_maxMajor; }
	int axisMaxMinor() const { return m_maxMinor; }
	/*! False without a model; x axes: the model has series; y axes: a series is on this side. */
	bool hasSeriesAttached() const;
	bool isAutoScaleEnabled() const;
	bool isDateTime() const { return m_dateTime; }
	bool isLogarithmic() const;
	bool isVisible() const;
	/*! The label of a value: date label with a date scale, else the scale draw's label. */
	QwtText label(double value, int format) const;
	QFont labelFont() const;
	int labelSpacing() const;
	double maximum() const;
	double minimum() const;
	QString title() const;
	QFont titleFont() const;
	int titleSpacing() const;

private:
	ChartAxis(Chart * chart, int axisId);

	void setAutoScaleEnabled(bool on);
	void setAxisLabelAlignment(int horizontal, int vertical);
	void setAxisLabelRotation(double degrees);
	void setAxisMaxMajor(int n);
	void setAxisMaxMinor(int n);
	void setDateTime(bool on);
	void setDateTimeFormats(const QList<QString> & formats);
	void setDateTimeSpec(Qt::TimeSpec spec);
	void setLabelFont(const QFont & font);
	void setLabelSpacing(int spacing);
	void setLinear();
	void setLogarithmic();
	void setMaximum(double value);
	void setMinMax(double minimum, double maximum);
	void setMinimum(double value);
	void setTitle(QString title);
	void setTitleFont(const QFont & font);
	void setTitleInverted(bool on);
	void setTitleSpacing(int spacing);
	void setVisible(bool on);

	Chart *	m_chart = nullptr;
	int		m_axisId = 0;
	bool	m_verticalAxis = false;
	int		m_maxMinor = 0;
	int		m_maxMajor = 0;
	bool	m_dateTime = false;

	friend class Chart;
	friend class ChartAxisTestAccess;
};

} // namespace PLV

#endif // Plv_ChartAxisH
