#include "Plv_DateScaleDraw.h"

#include <algorithm>

#include <qwt_date.h>

namespace PLV {

DateScaleDraw::DateScaleDraw() :
	QwtDateScaleDraw(Qt::LocalTime)
{
	// the defaults go through the same ";;" to line-break translation as formats set later
	setDateFormats(defaultFormats());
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
	if (intervalOffset > 0)
		t = std::max(t - intervalOffset, 0);
	const QString fmt = dateFormat(static_cast<QwtDate::IntervalType>(t));
	return QwtText(QwtDate::toString(dt, fmt, week0Type()));
}


DateScaleEngine::DateScaleEngine() :
	QwtDateScaleEngine(Qt::LocalTime)
{
	setTimeSpec(Qt::UTC);
}


DateScaleEngine::~DateScaleEngine() = default;

} // namespace PLV
