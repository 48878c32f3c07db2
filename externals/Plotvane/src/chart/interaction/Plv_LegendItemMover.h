/*	Dragging the in-canvas legend with the left mouse button: while dragging, an overlay
	draws the legend at the mouse; on release it snaps to the nearest canvas corner, and
	corner and offsets go into the chart model, so that they are kept with the chart.
*/
#ifndef Plv_LegendItemMoverH
#define Plv_LegendItemMoverH

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QRegion>

#include "Plv_Export.h"

class QPainter;
class QwtPlot;

namespace PLV {

class LegendItem;
class Overlay;
class PlotZoomer;

/*! Event filter on a plot's canvas that moves its in-canvas legend. */
class PLV_EXPORT LegendItemMover : public QObject {
	Q_OBJECT
public:
	/*! Child of the plot, filtering the canvas' events; the zoomer (may be null) hides its
		position text during a drag.
	*/
	LegendItemMover(QwtPlot * plot, PlotZoomer * zoomer);
	~LegendItemMover() override;

	bool eventFilter(QObject * object, QEvent * event) override;

	/*! Draws the dragged legend (on the overlay). */
	void drawOverlay(QPainter * painter) const;
	/*! The dragged legend's geometry, a pixel wider and higher; empty while idle. */
	QRegion maskHint() const;
	/*! True from a left press on the legend to the release. */
	bool isDragging() const { return m_item != nullptr; }

private:
	QRectF canvasRect() const;
	QwtPlot * plot() const;
	LegendItem * itemAt(const QPoint & pos) const;
	bool pressed(const QPoint & pos);
	bool moved(const QPoint & pos);
	void released(const QPoint & pos);
	void setItemVisible(bool on);
	/*! False when the dragged legend is no longer on the plot (the chart removed it meanwhile). */
	bool itemAlive() const;

	QPointer<Overlay>	m_overlay;
	double				m_lastX = 0;
	double				m_lastY = 0;
	LegendItem *		m_item = nullptr;
	PlotZoomer *		m_zoomer = nullptr;
	/*! The zoomer's position text before the drag. */
	bool				m_zoomerTextEnabled = true;
};

} // namespace PLV

#endif // Plv_LegendItemMoverH
