/*	The one concrete series of a QLEVChartWidget: the points as a polyline, as markers or
	both, in one colour. Every default series of the process takes the next number of a
	process-wide counter: its ID, its name "Data series <number + 1>" and its colour from a
	table of twenty.
*/
#ifndef qlevdefaultchartseriesH
#define qlevdefaultchartseriesH

#include <QColor>

#include "qlevabstractchartseries.h"

/*! Line and marker series (see file comment). */
class QLEVDefaultChartSeries : public QLEVAbstractChartSeries {
	Q_OBJECT
public:
	explicit QLEVDefaultChartSeries(QObject * parent = nullptr);

	/*! The colour of default series number k (k modulo 20 in the table). */
	static QColor defaultColor(int k);

	/*! Fewer than two points draw nothing; otherwise segments (types 0 and 2) and markers
		(types 1 and 2) in the series colour.
	*/
	void paint(QPainter * painter, const QSizeF & plotSize, const QRectF & dataRect) override;
	/*! Reads the attributes, the identity element and the colour. */
	bool readXML(const QDomElement & element) override;
	/*! Appends the element "QLEVDefaultChartSeries". */
	void writeXML(QDomDocument & doc, QDomNode & parent) const override;

	/*! 0 lines, 1 markers, 2 both; other values draw nothing. */
	int		m_seriesType = 0;
	/*! 0 solid, 1 dashed, 2 dotted, 3 dash-dot. */
	int		m_lineStyle = 0;
	/*! 0 circle, 1 square, 2 diamond, 3 triangle; other values no marker. */
	int		m_markerStyle = 0;
	/*! Edge length in pixels (below 2: 1). */
	int		m_markerSize = 5;
	QColor	m_color;

signals:
	void changed();
};

#endif // qlevdefaultchartseriesH
