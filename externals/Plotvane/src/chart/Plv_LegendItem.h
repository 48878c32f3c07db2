/*	The legend drawn inside the canvas, placed at its alignment and moved inwards from the
	canvas border by a horizontal and a vertical offset.
*/
#ifndef Plv_LegendItemH
#define Plv_LegendItemH

#include <qwt_plot_legenditem.h>

#include "Plv_Export.h"

namespace PLV {

/*! In-canvas legend with a margin of 4. */
class PLV_EXPORT LegendItem : public QwtPlotLegendItem {
public:
	LegendItem();
	/*! Distance from the canvas border in pixels, horizontally or vertically. */
	void setOffsetInCanvas(Qt::Orientation orientation, int pixels);
	int offsetInCanvas(Qt::Orientation orientation) const;
	/*! The rectangle at the alignment, moved inwards by the offsets. */
	QRect geometry(const QRectF & canvasRect) const override;

private:
	int m_offset[2] = {0, 0};
};

} // namespace PLV

#endif // Plv_LegendItemH
