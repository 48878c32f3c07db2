/*	Scale draw and scale engine of date-time axes. Axis values are milliseconds since
	1970-01-01 00:00 UTC; labels and intervals are computed in UTC whatever the local
	time zone. One date format per interval type (millisecond to year); ";;" in a format
	given to setDateFormats() is a line break. Given the room of its axis, the engine takes
	fewer ticks until neighbouring labels no longer overlap.
*/
#ifndef Plv_DateScaleDrawH
#define Plv_DateScaleDrawH

#include <QFont>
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

	/*! Label text of a value on the division div (the format of the division's interval type). */
	QString tickLabel(double value, const QwtScaleDiv & div) const;

	/*! True when the major tick labels of div, written with font on an axis of length
		pixels (labels side by side when horizontal, stacked when vertical), keep at least
		gap pixels between neighbours.
	*/
	bool labelsFit(const QwtScaleDiv & div, const QFont & font, double length, bool horizontal, int gap) const;
};

/*! Divides a date-time axis in UTC. */
class PLV_EXPORT DateScaleEngine : public QwtDateScaleEngine {
public:
	DateScaleEngine();
	~DateScaleEngine() override;

	/*! Room of the axis the engine divides: the draw that writes its labels (not owned, nullptr
		for no fitting), their font and the axis length in pixels. \return true when the room changed.
	*/
	bool setLabelRoom(const DateScaleDraw * draw, const QFont & font, double length, bool horizontal);

	/*! The division with at most maxMajorSteps major steps, with fewer where the labels would
		otherwise overlap on the axis set by setLabelRoom().
	*/
	QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
							double stepSize = 0.0) const override;

	/*! Smallest gap in pixels between neighbouring labels. */
	static const int LABEL_GAP = 8;

private:
	const DateScaleDraw *	m_draw = nullptr;
	QFont					m_font;
	double					m_length = 0;
	bool					m_horizontal = true;
};

} // namespace PLV

#endif // Plv_DateScaleDrawH
