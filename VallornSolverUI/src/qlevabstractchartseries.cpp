/*
 * Checks the caller's points for a chart series, keeps their bounds and stores the series'
 * identity as XML. setData() falls back to the empty state at the first NaN and then calls
 * computeBounds(), so the bounds describe the arrays as they were at that call. The chart scales
 * its axes from these bounds; values changed in place later need a new setData().
 */
#include "qlevabstractchartseries.h"

#include <algorithm>
#include <cmath>

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

QLEVAbstractChartSeries::QLEVAbstractChartSeries(QObject * parent) :
	QObject(parent)
{
	computeBounds();
}


void QLEVAbstractChartSeries::setData(int count, const double * x, const double * y) {
	m_count = count;
	m_x = x;
	m_y = y;
	bool ok = count > 0 && x != nullptr && y != nullptr;
	for (int i = 0; ok && i < count; ++i) {
		if (std::isnan(x[i])) {
			qDebug() << QString("Invalid x data at index %1").arg(i);
			ok = false;
		}
		else if (std::isnan(y[i])) {
			qDebug() << QString("Invalid y data at index %1").arg(i);
			ok = false;
		}
	}
	if (!ok) {
		m_count = 0;
		m_x = nullptr;
		m_y = nullptr;
	}
	computeBounds();
}


void QLEVAbstractChartSeries::setID(int id) {
	if (id == m_id)
		return;
	m_id = id;
	emit changed();
}


void QLEVAbstractChartSeries::computeBounds() {
	// The range 0 to 1 gives the axes of an empty series an extent to draw.
	if (m_count == 0) {
		m_xMin = 0;
		m_xMax = 1;
		m_yMin = 0;
		m_yMax = 1;
		return;
	}
	// Relies on setData() having refused NaN, which has no order for minmax_element.
	const auto xr = std::minmax_element(m_x, m_x + m_count);
	const auto yr = std::minmax_element(m_y, m_y + m_count);
	m_xMin = *xr.first;
	m_xMax = *xr.second;
	m_yMin = *yr.first;
	m_yMax = *yr.second;
}


// Missing attributes keep the present values; the ID is set without changed().
bool QLEVAbstractChartSeries::readXML(const QDomElement & element) {
	if (element.hasAttribute("ID"))
		m_id = element.attribute("ID").toInt();
	if (element.hasAttribute("XAxis"))
		m_xAxis = element.attribute("XAxis").toInt();
	if (element.hasAttribute("YAxis"))
		m_yAxis = element.attribute("YAxis").toInt();
	const QDomElement name = element.firstChildElement("Name");
	if (!name.isNull())
		m_name = name.text();
	return true;
}


void QLEVAbstractChartSeries::writeXML(QDomDocument & doc, QDomNode & parent) const {
	QDomElement e = doc.createElement("QLEVAbstractChartSeries");
	e.setAttribute("ID", m_id);
	e.setAttribute("XAxis", m_xAxis);
	e.setAttribute("YAxis", m_yAxis);
	QDomElement name = doc.createElement("Name");
	name.appendChild(doc.createTextNode(m_name));
	e.appendChild(name);
	parent.appendChild(e);
}
