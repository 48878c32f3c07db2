/*	One axis of a QLEVChartWidget: title, value range, automatic scaling, tick step rule and
	the number format of its tick labels; computes the tick marks for a length in pixels.
*/
#ifndef qlevchartaxisH
#define qlevchartaxisH

#include <QObject>
#include <QString>

class QDomDocument;
class QDomElement;
class QDomNode;
class QFontMetricsF;

/*! The label of one tick: value formatted with QString::arg (field width 0, format,
	precision). On a 'g' axis a value more than four decades below the reference (the larger
	of |minimum| and |maximum|) is rounding noise and printed as 0.
*/
QString tickLabelText(double value, double reference, char format, int precision);

/*! One chart axis (see file comment). */
class QLEVChartAxis : public QObject {
	Q_OBJECT
public:
	explicit QLEVChartAxis(QObject * parent = nullptr);

	/*! The title. */
	virtual QString label() const { return m_label; }
	/*! Stores the title; always emits axisChanged(). */
	virtual void setLabel(const QString & label);

	bool automaticScaling() const { return m_automaticScaling; }
	/*! Emits axisChanged() when the flag changes. */
	void setAutomaticScaling(bool automatic);
	bool automaticTickStep() const { return m_automaticTickStep; }
	/*! The user tick step (used with automatic tick step off). */
	void setTickStep(double step, bool automaticTickStep);
	/*! Stores the range; emits axisChanged() only with automatic scaling off. */
	void setRange(double minimum, double maximum);
	/*! Emits axisChanged() when the format changes ('g', 'f' or 'e'). */
	void setNumberFormat(char format);
	/*! Emits axisChanged() when the precision changes. */
	void setPrecision(int precision);

	/*! A fixed range, or with newMin >= newMax the return to automatic scaling; emits zoomed(). */
	void zoom(double newMin, double newMax);
	/*! Takes over the tick marks of the other axis, and its range when this axis scales automatically. */
	void copyTicks(const QLEVChartAxis & other);

	/*! The range update before drawing: the data range with automatic scaling, a range without
		extent widened, then calculateTicks(). An inverted fixed range is swapped first.
		\return the tick count.
	*/
	virtual int updateRange(double dataMin, double dataMax, double length, const QFontMetricsF & metrics,
							bool horizontal);
	/*! First and last tick, tick step and tick count (with automatic scaling also the range)
		for an axis of this length in pixels. \return the tick count.
	*/
	virtual int calculateTicks(double length, const QFontMetricsF & metrics, bool horizontal);

	/*! Reads an axis element of the chart settings document (no signal). */
	void readXML(const QDomElement & element);
	/*! Appends the axis element with this name to the parent node. */
	void writeXML(const QString & name, QDomDocument & doc, QDomNode & parent) const;

	double		m_minimum = 0;
	double		m_maximum = 1;
	char		m_numberFormat = 'g';
	int			m_precision = 2;
	double		m_firstTick = 0;
	double		m_lastTick = 1;
	double		m_tickStep = 1;
	int			m_tickCount = 1;

signals:
	void axisChanged();
	void zoomed(double newMin, double newMax);
	/*! Declared for panning; the chart pans through setRange(). */
	void panned(double dist);

private:
	/*! Ticks at multiples of s over the range (see the class comment of the chart). */
	void placeTicks(double s);
	/*! The step used for a raw step f on a vertical or horizontal axis. */
	double chooseStep(double f, bool reportInvalid) const;
	bool userTickStepValid() const;

	QString		m_label;
	bool		m_automaticScaling = true;
	bool		m_automaticTickStep = true;
};

#endif // qlevchartaxisH
