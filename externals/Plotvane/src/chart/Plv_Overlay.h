/*	The overlay on a chart canvas that draws the legend being dragged. */
#ifndef Plv_OverlayH
#define Plv_OverlayH

#include <qwt_widget_overlay.h>

#include "Plv_Export.h"

namespace PLV {

class LegendItemMover;

/*! Widget overlay drawing for a legend mover. */
class PLV_EXPORT Overlay : public QwtWidgetOverlay {
	Q_OBJECT
public:
	Overlay(QWidget * parent, const LegendItemMover * mover) : QwtWidgetOverlay(parent), m_mover(mover) {}

protected:
	void drawOverlay(QPainter * painter) const override;
	QRegion maskHint() const override;

private:
	const LegendItemMover * m_mover;
};

} // namespace PLV

#endif // Plv_OverlayH
