/*
 * Turns a value range and a length in pixels into tick marks at multiples of a step. updateRange()
 * settles the range, then calculateTicks() estimates how many intervals fit the font, chooseStep()
 * makes that a step and placeTicks() sets the ticks, widening an automatic range to them. The
 * setters emit axisChanged(), on which the chart redraws; updateRange() and copyTicks(), which the
 * chart calls while it redraws, emit nothing and so cannot start another redraw.
 */
#include "qlevchartaxis.h"

#include <algorithm>
#include <cmath>

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QFontMetricsF>

namespace {

/*! Most intervals a user tick step may give. */
const int MAX_USER_TICK_INTERVALS = 1000;

/*! 1, 2 or 5 times a power of ten, the next below f. */
double niceStep(double f) {
	// f must be above 0. For f = 0.37 b is 0.1, and 2 * b is the largest candidate below f: the
	// step is 0.2.
	const double b = std::pow(10.0, std::floor(std::log10(f)));
	if (f > 5 * b)
		return 5 * b;
	if (f > 2 * b)
		return 2 * b;
	return b;
}

double fallbackStep(double f) {
	return std::pow(10.0, std::floor(std::log10(f)));
}

QString numberText(double v) {
	return QString("%1").arg(v, 0, 'g', -1);
}

} // namespace


QString tickLabelText(double value, double reference, char format, int precision) {
	// log10 needs both values non-zero. With reference 1 a value of 1e-5 becomes 0 (0 > -5 + 4),
	// while 1e-3 is printed.
	if (value != 0 && reference != 0 && format == 'g' &&
		std::log10(std::fabs(reference)) > std::log10(std::fabs(value)) + 4)
		value = 0;
	return QString("%1").arg(value, 0, format, precision);
}


QLEVChartAxis::QLEVChartAxis(QObject * parent) :
	QObject(parent)
{
}


void QLEVChartAxis::setLabel(const QString & label) {
	m_label = label;
	emit axisChanged();
}


void QLEVChartAxis::setAutomaticScaling(bool automatic) {
	if (automatic == m_automaticScaling)
		return;
	m_automaticScaling = automatic;
	emit axisChanged();
}


void QLEVChartAxis::setTickStep(double step, bool automaticTickStep) {
	m_tickStep = step;
	m_automaticTickStep = automaticTickStep;
	emit axisChanged();
}


void QLEVChartAxis::setRange(double minimum, double maximum) {
	m_minimum = minimum;
	m_maximum = maximum;
	// An automatic range is replaced by the data at the next updateRange(), so there is nothing to
	// redraw.
	if (!m_automaticScaling)
		emit axisChanged();
}


void QLEVChartAxis::setNumberFormat(char format) {
	if (format == m_numberFormat)
		return;
	m_numberFormat = format;
	emit axisChanged();
}


void QLEVChartAxis::setPrecision(int precision) {
	if (precision == m_precision)
		return;
	m_precision = precision;
	emit axisChanged();
}


void QLEVChartAxis::zoom(double newMin, double newMax) {
	if (m_automaticScaling) {
		m_automaticScaling = false;
		emit axisChanged();
	}
	if (newMin >= newMax) {
		m_automaticScaling = true;
		emit axisChanged();
	}
	else {
		m_minimum = newMin;
		emit axisChanged();
		m_maximum = newMax;
		emit axisChanged();
	}
	emit zoomed(newMin, newMax);
}


void QLEVChartAxis::copyTicks(const QLEVChartAxis & other) {
	m_firstTick = other.m_firstTick;
	m_lastTick = other.m_lastTick;
	m_tickStep = other.m_tickStep;
	m_tickCount = other.m_tickCount;
	if (m_automaticScaling) {
		m_minimum = other.m_minimum;
		m_maximum = other.m_maximum;
	}
}


int QLEVChartAxis::updateRange(double dataMin, double dataMax, double length, const QFontMetricsF & metrics,
							   bool horizontal)
{
	// Starts from the bare data again, because placeTicks() widened the range at the last update.
	if (m_automaticScaling) {
		m_minimum = dataMin;
		m_maximum = dataMax;
	}
	// a settings document may give a fixed range upside down
	if (m_minimum > m_maximum)
		std::swap(m_minimum, m_maximum);
	// Equal limits: 0 becomes 0 to 1; 250 gives f = 10 and so 245 to 255.
	if (m_minimum >= m_maximum) {
		if (m_minimum == 0)
			m_maximum = 1;
		else {
			// the step from the range's own value: a fixed range stays drawable whatever the data
			const double f = std::pow(10.0, std::floor(std::log10(std::fabs(m_minimum))) - 1);
			m_minimum -= f / 2;
			m_maximum += f / 2;
		}
	}
	return calculateTicks(length, metrics, horizontal);
}


bool QLEVChartAxis::userTickStepValid() const {
	// The limit bounds the tick loops here and in the chart: range 10 with step 0.001 would be
	// 10000 intervals and is refused.
	return m_tickStep > 0 && (m_maximum - m_minimum) / m_tickStep <= MAX_USER_TICK_INTERVALS;
}


double QLEVChartAxis::chooseStep(double f, bool reportInvalid) const {
	if (m_automaticTickStep) {
		// fixed-point labels cannot tell apart ticks closer than their last decimal: an axis
		// of counts labelled without decimals steps by whole numbers
		if (m_numberFormat == 'f')
			return std::max(niceStep(f), std::pow(10.0, -m_precision));
		return niceStep(f);
	}
	if (userTickStepValid())
		return m_tickStep;
	// calculateTicks() passes false in its horizontal loop, which would repeat the message on each
	// pass.
	if (reportInvalid)
		qDebug() << "Invalid tick mark distance = " << m_tickStep;
	return fallbackStep(f);
}


void QLEVChartAxis::placeTicks(double s) {
	// Range 0.3 to 9.2 with s = 2: lo is 0 and hi 5, so 5 intervals from 0 to 10, which an
	// automatic range takes over. A fixed range drops the outer ticks 10 and 0 below and keeps 2
	// to 8. m_tickCount counts intervals, one less than the ticks.
	const double lo = std::floor(m_minimum / s);
	const double hi = std::ceil(m_maximum / s);
	m_tickCount = static_cast<int>(hi - lo);
	m_firstTick = lo * s;
	m_lastTick = hi * s;
	m_tickStep = s;
	if (m_automaticScaling) {
		m_minimum = m_firstTick;
		m_maximum = m_lastTick;
	}
	else {
		// The margin keeps a tick that rounding puts just above the limit: 3 * 0.1 is slightly
		// more than 0.3.
		if (m_lastTick - m_lastTick * 1e-13 > m_maximum) {
			--m_tickCount;
			m_lastTick -= s;
		}
		// When no multiple of s lies in the fixed range the count ends at -1, and loops up to and
		// including m_tickCount draw nothing.
		if (m_minimum > m_firstTick + m_firstTick * 1e-13) {
			--m_tickCount;
			m_firstTick += s;
		}
	}
}


int QLEVChartAxis::calculateTicks(double length, const QFontMetricsF & metrics, bool horizontal) {
	// Fixed range and user step: ticks at the multiples inside, so 1.5 to 9 with step 2 gives 2 to
	// 8.
	if (!m_automaticScaling && !m_automaticTickStep && userTickStepValid()) {
		const double s = m_tickStep;
		m_firstTick = std::ceil(m_minimum / s) * s;
		m_lastTick = std::floor(m_maximum / s) * s;
		m_tickCount = static_cast<int>(std::floor(m_maximum / s) - std::ceil(m_minimum / s));
		return m_tickCount;
	}
	// a short axis still gets one interval: no division by zero
	if (!horizontal) {
		const int n = std::max(1, static_cast<int>(length / (4.5 * metrics.height())));
		placeTicks(chooseStep((m_maximum - m_minimum) / n, true));
		return m_tickCount;
	}
	const double w0 = 1.2 * metrics.horizontalAdvance("10.123");
	int n = std::max(1, static_cast<int>(length / w0));
	double s = 1;
	for (;;) {
		// Read again in each pass, since placeTicks() may have widened the range.
		const double r = m_maximum - m_minimum;
		s = chooseStep(r / n, false);
		placeTicks(s);
		const double d = s / r * length;
		double wmax = 0;
		for (int j = 0; j <= m_tickCount; ++j) {
			const QString text = QString("%1").arg(m_firstTick + j * s, 0, m_numberFormat, m_precision);
			wmax = std::max(wmax, 1.2 * metrics.horizontalAdvance(text));
		}
		// One interval fewer is tried until the widest label, with 20 % to spare, fits the tick
		// distance; n reaching 0 ends the loop at the latest.
		--n;
		if (wmax <= d || m_tickCount <= 1 || n < 1)
			break;
	}
	placeTicks(s);
	return m_tickCount;
}


void QLEVChartAxis::readXML(const QDomElement & element) {
	if (element.hasAttribute("AutomaticScaling"))
		m_automaticScaling = element.attribute("AutomaticScaling").toInt() != 0;
	if (element.hasAttribute("Min"))
		m_minimum = element.attribute("Min").toDouble();
	if (element.hasAttribute("Max"))
		m_maximum = element.attribute("Max").toDouble();
	// The attribute's presence is the flag: writeXML() writes it for a user step only.
	if (element.hasAttribute("TickStep")) {
		m_tickStep = element.attribute("TickStep").toDouble();
		m_automaticTickStep = false;
	}
	else
		m_automaticTickStep = true;
	const QString format = element.attribute("NumberFormat");
	if (!format.isEmpty())
		m_numberFormat = format.at(0).toLatin1();
	if (element.hasAttribute("Precision"))
		m_precision = element.attribute("Precision").toInt();
	const QDomElement label = element.firstChildElement("Label");
	if (!label.isNull())
		m_label = label.text();
}


void QLEVChartAxis::writeXML(const QString & name, QDomDocument & doc, QDomNode & parent) const {
	QDomElement e = doc.createElement("QLEVChartAxis");
	e.setAttribute("Name", name);
	e.setAttribute("AutomaticScaling", m_automaticScaling ? 1 : 0);
	if (!m_automaticScaling) {
		e.setAttribute("Min", numberText(m_minimum));
		e.setAttribute("Max", numberText(m_maximum));
	}
	if (!m_automaticTickStep)
		e.setAttribute("TickStep", numberText(m_tickStep));
	e.setAttribute("NumberFormat", QString(QChar::fromLatin1(m_numberFormat)));
	e.setAttribute("Precision", m_precision);
	QDomElement label = doc.createElement("Label");
	label.appendChild(doc.createTextNode(m_label));
	e.appendChild(label);
	parent.appendChild(e);
}
