/*
 * Draws a data series into a plot area and keeps its look in an XML element. The constructor gives
 * a new object its number, name and colour from a shared counter, and readXML can then replace the
 * colour and style. paint maps data to pixels, then draws the lines and puts the markers over
 * them. writeXML and readXML must agree on attribute and child element names, since one restores
 * what the other stores.
 */
#include "qlevdefaultchartseries.h"

#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTextStream>

namespace {

/*! The colours of the series in the order of their creation. */
const char * const DEFAULT_COLORS[] = {
	"lightslategray", "blue", "forestgreen", "palevioletred", "olive", "cyan", "magenta", "goldenrod",
	"chocolate", "blueviolet", "teal", "darkred", "darksalmon", "gold", "grey", "khaki", "tomato",
	"purple", "mediumslateblue", "palegreen"
};
// Must equal the number of table entries: a larger value would read past the end, a smaller one
// would leave colours unused.
const int DEFAULT_COLOR_COUNT = 20;

/*! Default series made in this process. */
int seriesCounter = 0;

/*! Half the base of a triangle marker per unit of its size: 1/sqrt(3). */
const double TRIANGLE_HALF_WIDTH = 0.5773502717125849;

} // namespace


QColor QLEVDefaultChartSeries::defaultColor(int k) {
	// Needs k >= 0. Number 20 gives index 0, so the 21st series is "lightslategray" again.
	return QColor(DEFAULT_COLORS[k % DEFAULT_COLOR_COUNT]);
}


QLEVDefaultChartSeries::QLEVDefaultChartSeries(QObject * parent) :
	QLEVAbstractChartSeries(parent)
{
	// The counter never goes down, so deleting a series does not free its number.
	const int k = seriesCounter++;
	m_color = defaultColor(k);
	m_id = k;
	m_name = QString("Data series %1").arg(k + 1);
}


void QLEVDefaultChartSeries::paint(QPainter * painter, const QSizeF & plotSize, const QRectF & dataRect) {
	if (m_count < 2)
		return;
	const double sx = plotSize.width() / dataRect.width();
	const double sy = plotSize.height() / dataRect.height();
	const double left = dataRect.left();
	const double bottom = dataRect.bottom();
	// Pixel y grows downwards, hence the subtraction from bottom, the largest y value. With a 400
	// x 300 plot and data 0 to 10 by 0 to 5, point (2, 4) lands at (80, 60). Width and height of
	// dataRect are divisors and must not be zero.
	auto pixel = [&](int i) { return QPointF((m_x[i] - left) * sx, (bottom - m_y[i]) * sy); };

	QPen pen(m_color, 1);
	if (m_seriesType == 0 || m_seriesType == 2) {
		switch (m_lineStyle) {
			case 1 :	pen.setStyle(Qt::DashLine); break;
			case 2 :	pen.setStyle(Qt::DotLine); break;
			case 3 :	pen.setStyle(Qt::DashDotLine); break;
			default :	break;
		}
		painter->setPen(pen);
		QPointF last = pixel(0);
		for (int i = 1; i < m_count; ++i) {
			const QPointF p = pixel(i);
			painter->drawLine(last, p);
			last = p;
		}
	}
	if (m_seriesType == 1 || m_seriesType == 2) {
		// For type 2 the pen still has the line style; without this reset marker outlines would be
		// dashed too.
		pen.setStyle(Qt::SolidLine);
		painter->setPen(pen);
		const double s = m_markerSize < 2 ? 1 : m_markerSize;
		const double h = s / 2;
		// Height s and half base s/sqrt(3) make the triangle equilateral.
		const double w = s * TRIANGLE_HALF_WIDTH;
		for (int i = 0; i < m_count; ++i) {
			const QPointF p = pixel(i);
			switch (m_markerStyle) {
				case 0 :	painter->drawEllipse(QRectF(p.x() - h, p.y() - h, s, s)); break;
				case 1 :	painter->drawRect(QRectF(p.x() - h, p.y() - h, s, s)); break;
				case 2 : {
					const QPointF pts[4] = { QPointF(p.x() - h, p.y()), QPointF(p.x(), p.y() - h),
											 QPointF(p.x() + h, p.y()), QPointF(p.x(), p.y() + h) };
					// The modulo joins the last corner to the first.
					for (int k = 0; k < 4; ++k)
						painter->drawLine(pts[k], pts[(k + 1) % 4]);
				} break;
				case 3 : {
					const QPointF pts[3] = { QPointF(p.x(), p.y() - h), QPointF(p.x() + w, p.y() + h),
											 QPointF(p.x() - w, p.y() + h) };
					for (int k = 0; k < 3; ++k)
						painter->drawLine(pts[k], pts[(k + 1) % 3]);
				} break;
				default :	break;
			}
		}
	}
}


// A missing attribute keeps the current value, while text that is no number becomes 0.
bool QLEVDefaultChartSeries::readXML(const QDomElement & element) {
	if (element.hasAttribute("SeriesType"))
		m_seriesType = element.attribute("SeriesType").toInt();
	if (element.hasAttribute("LineStyle"))
		m_lineStyle = element.attribute("LineStyle").toInt();
	if (element.hasAttribute("MarkerStyle"))
		m_markerStyle = element.attribute("MarkerStyle").toInt();
	if (element.hasAttribute("MarkerSize"))
		m_markerSize = element.attribute("MarkerSize").toInt();
	const QDomElement identity = element.firstChildElement("QLEVAbstractChartSeries");
	if (!identity.isNull())
		QLEVAbstractChartSeries::readXML(identity);
	const QDomElement color = element.firstChildElement("Color");
	if (!color.isNull()) {
		QString text = color.text();
		QTextStream in(&text);
		int rgb[3] = { 0, 0, 0 };
		// Components left out stay 0: "255 128" gives (255, 128, 0).
		for (int & c : rgb) {
			if (in.atEnd())
				break;
			in >> c;
		}
		m_color = QColor(rgb[0], rgb[1], rgb[2]);
	}
	return true;
}


void QLEVDefaultChartSeries::writeXML(QDomDocument & doc, QDomNode & parent) const {
	QDomElement e = doc.createElement("QLEVDefaultChartSeries");
	e.setAttribute("SeriesType", m_seriesType);
	e.setAttribute("LineStyle", m_lineStyle);
	e.setAttribute("MarkerStyle", m_markerStyle);
	e.setAttribute("MarkerSize", m_markerSize);
	// Passing e as parent nests the identity inside this element, where readXML looks for it.
	QLEVAbstractChartSeries::writeXML(doc, e);
	QDomElement color = doc.createElement("Color");
	color.appendChild(doc.createTextNode(QString("%1 %2 %3").arg(m_color.red()).arg(m_color.green()).arg(m_color.blue())));
	e.appendChild(color);
	parent.appendChild(e);
}
