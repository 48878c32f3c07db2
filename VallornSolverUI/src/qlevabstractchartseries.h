/*	Base of the series of a QLEVChartWidget: identity, binding to the primary or secondary
	axes, a reference to the caller's x and y arrays (not copied) and their bounds.

	The arrays stay owned by the caller, who keeps them valid and unchanged until the next
	setData() or the end of the series.
*/
#ifndef qlevabstractchartseriesH
#define qlevabstractchartseriesH

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QDomDocument;
class QDomElement;
class QDomNode;
class QPainter;

/*! Series base (see file comment). */
class QLEVAbstractChartSeries : public QObject {
	Q_OBJECT
public:
	explicit QLEVAbstractChartSeries(QObject * parent = nullptr);

	/*! Refers to count points of the caller's arrays, checks them and computes the bounds.
		A NaN value (debug message "Invalid x data at index %1" or "Invalid y data at index
		%1") or a count below 1 leaves the series empty. No signal, no redraw.
	*/
	void setData(int count, const double * x, const double * y);
	/*! Emits changed() when the ID changes. */
	void setID(int id);
	int id() const { return m_id; }

	/*! Draws the series into the plot area of this size (the painter's origin at its upper
		left corner); dataRect: left the x axis minimum, top the y axis minimum, width and
		height the axis ranges.
	*/
	virtual void paint(QPainter * painter, const QSizeF & plotSize, const QRectF & dataRect) = 0;
	/*! Reads the identity element "QLEVAbstractChartSeries" (ID, axes, name). */
	virtual bool readXML(const QDomElement & element);
	/*! Appends the identity element to the parent. */
	virtual void writeXML(QDomDocument & doc, QDomNode & parent) const;

	QString				m_name;
	/*! 0 primary x axis, any other value the secondary one. */
	int					m_xAxis = 0;
	/*! 0 primary y axis, any other value the secondary one. */
	int					m_yAxis = 0;
	int					m_count = 0;
	const double *		m_x = nullptr;
	const double *		m_y = nullptr;
	double				m_xMin = 0;
	double				m_xMax = 1;
	double				m_yMin = 0;
	double				m_yMax = 1;

signals:
	/*! Emitted by setID(). */
	void changed();
	/*! Announces a change of the axis bindings. */
	void axisChanged();

protected:
	int					m_id = 0;

private:
	void computeBounds();
};

#endif // qlevabstractchartseriesH
