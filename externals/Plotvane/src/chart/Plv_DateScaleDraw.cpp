/*
 * Writes date labels in UTC and thins out the ticks of a date axis until its labels have room. The
 * engine divides the scale, asks the draw given to setLabelRoom() whether the labels of that
 * division fit, and divides again with fewer steps if they don't. The draw measures the same label
 * texts it would write, so formats and font both influence the number of ticks.
 */
#include "Plv_DateScaleDraw.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include <qwt_date.h>

namespace PLV {

DateScaleDraw::DateScaleDraw() :
	QwtDateScaleDraw(Qt::LocalTime)
{
	// the defaults go through the same ";;" to line-break translation as formats set later
	setDateFormats(defaultFormats());
	// The base class was constructed with local time; this makes the labels agree with the engine
	// below, which also switches to UTC.
	setTimeSpec(Qt::UTC);
}


DateScaleDraw::~DateScaleDraw() = default;


QList<QString> DateScaleDraw::defaultFormats() {
	return QList<QString>() << "hh:mm:ss:zzz" << "dd hh:mm:ss" << "dd.MM. hh:mm" << "hh:mm;;dd.MM."
							<< "dd.MM.yyyy" << "dd.MM.yyyy" << "MMM yyyy" << "yyyy";
}


bool DateScaleDraw::setDateFormats(const QList<QString> & formats) {
	if (formats.size() != NUM_FORMATS)
		return false;
	for (int i = 0; i < NUM_FORMATS; ++i) {
		QString f = formats[i];
		f.replace(";;", "\n");
		setDateFormat(static_cast<QwtDate::IntervalType>(i), f);
	}
	// recreates all labels
	setScaleDiv(scaleDiv());
	return true;
}


QwtText DateScaleDraw::dateLabel(double value, int intervalOffset) const {
	const QDateTime dt = toDateTime(value);
	int t = static_cast<int>(intervalType(scaleDiv()));
	// Interval types run from millisecond (0) to year (7), so a lower index is finer: on a day
	// scale (4) an offset of 2 picks the minute format (2). Zero or negative offsets keep the type
	// as it is.
	if (intervalOffset > 0)
		t = std::max(t - intervalOffset, 0);
	const QString fmt = dateFormat(static_cast<QwtDate::IntervalType>(t));
	return QwtText(QwtDate::toString(dt, fmt, week0Type()));
}


QString DateScaleDraw::tickLabel(double value, const QwtScaleDiv & div) const {
	// The type comes from div, not from the installed scaleDiv(), so a division can be measured
	// before it is put on the axis.
	const QString fmt = dateFormat(intervalType(div));
	return QwtDate::toString(toDateTime(value), fmt, week0Type());
}


bool DateScaleDraw::labelsFit(const QwtScaleDiv & div, const QFont & font, double length, bool horizontal, int gap) const {
	const QList<double> ticks = div.ticks(QwtScaleDiv::MajorTick);
	const double range = std::fabs(div.upperBound() - div.lowerBound());
	if (ticks.size() < 2 || range <= 0 || length <= 0)
		return true;
	const QFontMetricsF fm(font);
	double previousExtent = 0;
	for (int i = 0; i < ticks.size(); ++i) {
		// Line breaks count in this measurement: a two-line label has the width of its longer line
		// and the height of both.
		const QSizeF size = fm.size(0, tickLabel(ticks[i], div));
		const double extent = horizontal ? size.width() : size.height();
		if (i > 0) {
			// On 500 pixels, ticks a fifth of the range apart are 100 apart. With a gap of 8,
			// labels 90 wide need 98 and fit; labels 94 wide need 102 and don't.
			const double spacing = std::fabs(ticks[i] - ticks[i - 1]) / range * length;
			// labels are centred on their ticks
			if (spacing < (previousExtent + extent) / 2 + gap)
				return false;
		}
		previousExtent = extent;
	}
	return true;
}


DateScaleEngine::DateScaleEngine() :
	QwtDateScaleEngine(Qt::LocalTime)
{
	setTimeSpec(Qt::UTC);
}


DateScaleEngine::~DateScaleEngine() = default;


bool DateScaleEngine::setLabelRoom(const DateScaleDraw * draw, const QFont & font, double length, bool horizontal) {
	// The engine doesn't divide again by itself; true tells the caller that an existing division
	// may no longer suit. The draw is kept as a bare pointer and used by later divideScale()
	// calls, so it must live as long as it is set.
	const bool changed = draw != m_draw || font != m_font || length != m_length || horizontal != m_horizontal;
	m_draw = draw;
	m_font = font;
	m_length = length;
	m_horizontal = horizontal;
	return changed;
}


QwtScaleDiv DateScaleEngine::divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
										 double stepSize) const
{
	QwtScaleDiv div = QwtDateScaleEngine::divideScale(x1, x2, maxMajorSteps, maxMinorSteps, stepSize);
	if (m_draw == nullptr || m_length <= 0)
		return div;
	// fewer steps until the labels fit; a step the caller gave (also the one of an automatic
	// scale) gives way to one the engine chooses
	for (int n = maxMajorSteps; n >= 1; --n) {
		// The first round tests the division made with the caller's step. For a maximum of 3, the
		// retries use 3, 2 and 1 steps; the last one is returned without a test, as nothing
		// coarser is left to try.
		if (m_draw->labelsFit(div, m_font, m_length, m_horizontal, LABEL_GAP))
			break;
		div = QwtDateScaleEngine::divideScale(x1, x2, n, maxMinorSteps, 0.0);
	}
	return div;
}

} // namespace PLV
