/*	Scale draw and scale engine of date-time axes. Axis values are milliseconds since
	1970-01-01 00:00 UTC; labels and intervals are computed in UTC whatever the local
	time zone. One date format per interval type (millisecond to year); ";;" in a format
	given to setDateFormats() is a line break.
*/
#ifndef Plv_DateScaleDrawH
#define Plv_DateScaleDrawH

#include <QList>
#include <QString>

#include <qwt_date_scale_draw.h>
#include <qwt_date_scale_engine.h>

#include "Plv_Export.h"

namespace PLV {

/*! Labels of a date-time axis. */
class PLV_EXPORT DateScaleDraw : public QwtDateScaleDraw {
public:
	/*! Number of date formats (one per interval type). */
	static const int NUM_FORMATS = 8;

	/*! UTC, with the default formats installed as they are. */
	DateScaleDraw();
	~DateScaleDraw() override;

	/*! The eight default formats, index = interval type. */
	static QList<QString> defaultFormats();

	/*! Installs eight formats (";;" becomes a line break) and recreates the labels. A list
		of another length changes nothing. \return true when the formats were installed.
	*/
	bool setDateFormats(const QList<QString> & formats);

	/*! Label of a value with the format of the current interval type, made finer by offset
		steps (never finer than milliseconds).
	*/
	QwtText dateLabel(double value, int intervalOffset) const;
};

/*! Divides a date-time axis in UTC. */
class PLV_EXPORT DateScaleEngine : public QwtDateScaleEngine {
public:
	DateScaleEngine();
	~DateScaleEngine() override;
};

} // namespace PLV

#endif // Plv_DateScaleDrawH
