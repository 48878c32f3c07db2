/*
 * Lets the mouse carry the in-canvas legend to another corner. The event filter turns a left press
 * on a legend into a drag, mouse moves into new offsets and the release into a snap to a corner.
 * During the drag the plot item is hidden and an overlay paints it, so that a move need not replot
 * the chart. The overlay's existence tells the filter that a drag runs, while m_item may point to
 * a legend deleted meanwhile and is checked with itemAlive before the filter and the overlay use
 * it.
 */
#include "Plv_LegendItemMover.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QSize>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

#include "Plv_AbstractChartModel.h"
#include "Plv_Chart.h"
#include "Plv_LegendItem.h"
#include "Plv_Overlay.h"
#include "Plv_PlotZoomer.h"

namespace PLV {

void Overlay::drawOverlay(QPainter * painter) const {
	m_mover->drawOverlay(painter);
}

QRegion Overlay::maskHint() const {
	return m_mover->maskHint();
}


LegendItemMover::LegendItemMover(QwtPlot * plot, PlotZoomer * zoomer) :
	QObject(plot), m_zoomer(zoomer)
{
	if (plot != nullptr && plot->canvas() != nullptr)
		plot->canvas()->installEventFilter(this);
}

LegendItemMover::~LegendItemMover() {
	// The QPointer is null if the overlay was already destroyed elsewhere, so this cannot delete
	// it twice.
	delete m_overlay;
}

QwtPlot * LegendItemMover::plot() const {
	return qobject_cast<QwtPlot *>(parent());
}

QRectF LegendItemMover::canvasRect() const {
	const QwtPlot * p = plot();
	if (p == nullptr)
		return QRectF();
	return QRectF(p->canvas()->contentsRect());
}

bool LegendItemMover::eventFilter(QObject * object, QEvent * event) {
	QwtPlot * p = plot();
	if (p == nullptr || object != p->canvas())
		return QObject::eventFilter(object, event);
	switch (event->type()) {
		case QEvent::MouseButtonPress: {
			const QMouseEvent * e = static_cast<const QMouseEvent *>(event);
			// The order of the tests matters: pressed() starts the drag as a side effect, so it
			// runs last and not while an overlay exists.
			if (m_overlay.isNull() && e->button() == Qt::LeftButton && pressed(e->pos())) {
				m_overlay = new Overlay(p->canvas(), this);
				m_overlay->setMaskMode(QwtWidgetOverlay::MaskHint);
				m_overlay->updateOverlay();
				m_overlay->show();
				return true;	// no zoom rectangle
			}
			break;
		}
		case QEvent::MouseButtonRelease: {
			const QMouseEvent * e = static_cast<const QMouseEvent *>(event);
			if (!m_overlay.isNull() && e->button() == Qt::LeftButton) {
				if (itemAlive())
					released(e->pos());
				else {
					// The legend was removed during the drag, so the pointer is dropped without
					// touching the object, and just the zoomer's text state is restored.
					m_item = nullptr;
					if (m_zoomer != nullptr)
						m_zoomer->m_enabled = m_zoomerTextEnabled;
				}
				delete m_overlay;
			}
			break;
		}
		case QEvent::MouseMove: {
			const QMouseEvent * e = static_cast<const QMouseEvent *>(event);
			if (!m_overlay.isNull() && moved(e->pos()))
				m_overlay->updateOverlay();
			break;
		}
		default:
			break;
	}
	return QObject::eventFilter(object, event);
}

bool LegendItemMover::itemAlive() const {
	const QwtPlot * p = plot();
	// Compares addresses without dereferencing m_item, which makes the test valid for a deleted
	// legend; a Qwt item leaves the plot's list when it is destroyed.
	return p != nullptr && m_item != nullptr && p->itemList().contains(m_item);
}

void LegendItemMover::drawOverlay(QPainter * painter) const {
	const QwtPlot * p = plot();
	if (!itemAlive())
		return;
	const QwtScaleMap xMap = p->canvasMap(m_item->xAxis());
	const QwtScaleMap yMap = p->canvasMap(m_item->yAxis());
	painter->setRenderHint(QPainter::Antialiasing, m_item->testRenderHint(QwtPlotItem::RenderAntialiased));
	m_item->draw(painter, xMap, yMap, canvasRect());
}

QRegion LegendItemMover::maskHint() const {
	if (!itemAlive())
		return QRegion();
	return QRegion(m_item->geometry(canvasRect()).adjusted(0, 0, 1, 1));
}

LegendItem * LegendItemMover::itemAt(const QPoint & pos) const {
	const QwtPlot * p = plot();
	if (p == nullptr)
		return nullptr;
	const QwtPlotItemList & items = p->itemList();
	// Qwt keeps the list in ascending z order, so walking backwards finds the topmost legend where
	// several overlap.
	for (int i = items.size() - 1; i >= 0; --i) {
		QwtPlotItem * item = items[i];
		if (!item->isVisible() || item->rtti() != QwtPlotItem::Rtti_PlotLegend)
			continue;
		LegendItem * legend = dynamic_cast<LegendItem *>(item);
		if (legend != nullptr && legend->geometry(canvasRect()).contains(pos))
			return legend;
	}
	return nullptr;
}

bool LegendItemMover::pressed(const QPoint & pos) {
	m_item = itemAt(pos);
	if (m_item == nullptr)
		return false;
	m_lastX = pos.x();
	m_lastY = pos.y();
	// re-anchored at the top left corner without moving
	const QRectF cr = canvasRect();
	// Read before the alignment changes, because the new offsets come from the old place: a legend
	// drawn 290 pixels right of the canvas' left edge gets the horizontal offset 290, whichever
	// corner held it.
	const QRect g = m_item->geometry(cr);
	m_item->setAlignment(Qt::AlignLeft | Qt::AlignTop);
	m_item->setOffsetInCanvas(Qt::Horizontal, static_cast<int>(g.left() - cr.left()));
	m_item->setOffsetInCanvas(Qt::Vertical, static_cast<int>(g.top() - cr.top()));
	setItemVisible(false);
	if (m_zoomer != nullptr) {
		// Remembered rather than assumed on, so that a text switched off before the drag stays off
		// after it.
		m_zoomerTextEnabled = m_zoomer->m_enabled;
		m_zoomer->m_enabled = false;
		plot()->replot();
	}
	return true;
}

bool LegendItemMover::moved(const QPoint & pos) {
	if (!itemAlive())
		return false;
	const QRectF cr = canvasRect();
	const QRect g = m_item->geometry(cr);
	// Moves by the distance since the last event: with offset 50 and the mouse going from 120 to
	// 135 the legend goes to 65.
	double h = m_item->offsetInCanvas(Qt::Horizontal) + (pos.x() - m_lastX);
	double v = m_item->offsetInCanvas(Qt::Vertical) + (pos.y() - m_lastY);
	h = std::max(h, -1.0);
	v = std::max(v, -1.0);
	// the offsets count from the canvas' left and top edge: never past the right or bottom one
	h = std::min(h, cr.width() - g.width());
	// The upper limit is applied after the lower one and wins when the legend is larger than the
	// canvas: 100 pixels in a canvas of 80 give the offset -20, not -1.
	v = std::min(v, cr.height() - g.height());
	m_item->setOffsetInCanvas(Qt::Horizontal, static_cast<int>(h));
	m_item->setOffsetInCanvas(Qt::Vertical, static_cast<int>(v));
	m_lastX = pos.x();
	m_lastY = pos.y();
	return true;
}

void LegendItemMover::released(const QPoint &) {
	if (m_item == nullptr)
		return;
	const QRectF cr = canvasRect();
	const int W = static_cast<int>(cr.width());
	const int H = static_cast<int>(cr.height());
	const int a = m_item->offsetInCanvas(Qt::Horizontal);
	const int b = m_item->offsetInCanvas(Qt::Vertical);
	const QRect g = m_item->geometry(cr);
	const int w = g.width(), h = g.height();
	const int left = std::min(a, W - w);
	const int top = std::min(b, H - h);
	// the right and bottom anchors count from one pixel beyond the edge
	const int right = std::max(0, W - (a + w) + 1);
	// Example: a 100 x 50 legend at (280, 20) in a 400 x 300 canvas has left 280, top 20, right 21
	// and bottom 231. The squared distance is smallest at the top right, 20² + 21² = 841, so
	// position 3 with offsets 21 and 20 is stored.
	const int bottom = std::max(0, H - (b + h) + 1);

	struct Corner {
		// Squared distances suffice for comparing; they are computed as long long so that large
		// offsets do not overflow int.
		long long	distance;
		int			position;
		int			dx, dy;
		Qt::Alignment alignment;
	};
	const Corner corners[4] = {
		{1LL * left * left + 1LL * top * top, 1, left, top, Qt::AlignLeft | Qt::AlignTop},
		{1LL * top * top + 1LL * right * right, 3, right, top, Qt::AlignRight | Qt::AlignTop},
		{1LL * right * right + 1LL * bottom * bottom, 5, right, bottom, Qt::AlignRight | Qt::AlignBottom},
		{1LL * bottom * bottom + 1LL * left * left, 7, left, bottom, Qt::AlignLeft | Qt::AlignBottom}};
	// The strict comparison below keeps the earlier corner on a tie, beginning with the top left
	// one.
	const Corner * best = &corners[0];
	for (const Corner & c : corners)
		if (c.distance < best->distance)
			best = &c;

	// the item first, so that the model's change finds it in place
	m_item->setAlignment(best->alignment);
	m_item->setOffsetInCanvas(Qt::Horizontal, best->dx);
	m_item->setOffsetInCanvas(Qt::Vertical, best->dy);
	Chart * chart = qobject_cast<Chart *>(plot());
	if (chart != nullptr && chart->model() != nullptr) {
		AbstractChartModel * model = chart->model();
		chart->prohibitUpdate();
		model->setData(best->position, 5);
		model->setData(QSize(best->dx, best->dy), 11);
		chart->allowUpdate();
	}
	// Must precede the reset of m_item, through which both the visibility and the area to repaint
	// are found.
	setItemVisible(true);
	m_item = nullptr;
	if (m_zoomer != nullptr)
		m_zoomer->m_enabled = m_zoomerTextEnabled;
	plot()->replot();
}

void LegendItemMover::setItemVisible(bool on) {
	QwtPlot * p = plot();
	if (!itemAlive() || m_item->isVisible() == on)
		return;
	// Changing an item's visibility would replot the whole plot if automatic replotting were on.
	// It is suspended here, and the canvas' cached image is dropped so that the repaint below
	// draws the legend's area afresh.
	const bool autoReplot = p->autoReplot();
	p->setAutoReplot(false);
	m_item->setVisible(on);
	p->setAutoReplot(autoReplot);
	if (QwtPlotCanvas * c = qobject_cast<QwtPlotCanvas *>(p->canvas()))
		c->invalidateBackingStore();
	p->canvas()->repaint(maskHint());
}

} // namespace PLV
