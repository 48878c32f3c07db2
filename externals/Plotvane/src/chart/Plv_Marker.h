/*	A chart marker: a horizontal or vertical line, a cross or a bare label at a fixed
	position of a cartesian chart, with an optional text label. A plain value type that
	travels in a QVariant.
*/
#ifndef Plv_MarkerH
#define Plv_MarkerH

#include <QFont>
#include <QMetaType>
#include <QPen>
#include <QString>

#include "Plv_Export.h"

namespace PLV {

/*! One marker of a cartesian chart model. */
struct PLV_EXPORT Marker {
	/*! Line style: 0 no line (label only), 1 horizontal, 2 vertical, 3 cross. */
	int			m_markerType = 2;
	/*! Position in x-axis units. */
	double		m_xPos = 0;
	/*! Position in y-axis units. */
	double		m_yPos = 0;
	/*! Plot axis id of the x axis (0 left y, 1 right y, 2 bottom x, 3 top x). */
	int			m_xAxisID = 2;
	/*! Plot axis id of the y axis. */
	int			m_yAxisID = 0;
	/*! Label text. */
	QString		m_label;
	/*! Label font. */
	QFont		m_labelFont;
	/*! Label alignment (Qt::Alignment bits; 65: left and bottom). */
	int			m_labelAlignment = 65;
	/*! Label orientation (Qt::Orientation; 2 vertical). */
	int			m_labelOrientation = 2;
	/*! Distance between line and label in pixels. */
	int			m_spacing = 8;
	/*! Line pen. */
	QPen		m_pen;
	/*! Z order. */
	int			m_zOrder = 90;
};

} // namespace PLV

Q_DECLARE_METATYPE(PLV::Marker)

#endif // Plv_MarkerH
