/*	The tracker box: rows from the tracked items, laid out in a grid, drawn beside the cursor. */
#include "QwtAddons_PlotTracker.h"

#include <cmath>
#include <limits>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <qwt_picker_machine.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>

#include "QwtAddons_TrackerInterface.h"

namespace QwtAddons {

/*! Pixels between the box's border and its content, and between title and rows. */
static const int BOX_PADDING = 6;
/*! Pixels between the cursor and the box. */
static const int CURSOR_OFFSET = 14;

PlotTracker::LayoutItem::LayoutItem(const TrackerRow & row, const QFont & font) : m_row(row), m_font(font) {
	// The nearest row is bold, and the font is fixed here so that sizeHint() measures the same
	// wider text that drawTracker() paints.
	m_font.setBold(row.nearest);
}

QSize PlotTracker::LayoutItem::sizeHint() const {
	// The marker width plus a gap of 4 pixels must match the text offset in drawTracker(),
	// otherwise texts are cut or leave a gap.
	QFontMetrics fm(m_font);
	return QSize(MARKER_WIDTH + 4 + fm.horizontalAdvance(m_row.text), fm.height());
}


PlotTracker::PlotTracker(QwtPlot * plot) :
	QwtPicker(plot->canvas()), m_plot(plot), m_layout(new QwtDynGridLayout(2))
{
	// This machine follows the mouse without a pressed button. Together with AlwaysOn, the box
	// shows whenever the cursor is over the canvas.
	setStateMachine(new QwtPickerTrackerMachine);
	setRubberBand(QwtPicker::NoRubberBand);
	setTrackerMode(QwtPicker::AlwaysOn);
	setTrackerPen(QPen(Qt::black));
	m_titleFont = plot->canvas()->font();
	m_titleFont.setBold(true);
	m_rowFont = plot->canvas()->font();
}

PlotTracker::~PlotTracker() {
	// takeAt() hands the item over to the caller, who must delete it, and returns null once the
	// layout is empty, which ends the loop.
	while (QLayoutItem * item = m_layout->takeAt(0))
		delete item;
}

QPointF PlotTracker::plotPosition(const QPoint & pos) const {
	const QwtScaleMap xMap = m_plot->canvasMap(QwtPlot::xBottom);
	const QwtScaleMap yMap = m_plot->canvasMap(QwtPlot::yLeft);
	return QPointF(xMap.invTransform(pos.x()), yMap.invTransform(pos.y()));
}

QString PlotTracker::title(const QPoint & pos) const {
	// Four significant digits: 1234.56 is shown as 1235, and 12345.6 as 1.235e+04.
	return tr("x = %1").arg(QString::number(plotPosition(pos).x(), 'g', 4));
}

QList<TrackerRow> PlotTracker::trackerDataAt(const QPoint & pos) const {
	QList<TrackerRow> rows;
	const QPointF p = plotPosition(pos);
	double best = std::numeric_limits<double>::infinity();
	int bestIndex = -1;
	for (QwtPlotItem * item : m_plot->itemList()) {
		// The interface is separate from QwtPlotItem, so only a dynamic cast can find it; items
		// that do not implement it, such as a plain grid, give null and are skipped.
		const PlotItemTrackerInterface * tracked = dynamic_cast<const PlotItemTrackerInterface *>(item);
		if (tracked == nullptr || !tracked->isTrackerEnabled() || !item->isVisible())
			continue;
		TrackerInfo info = tracked->trackerInfoAt(p);
		if (!info.valid)
			continue;
		TrackerRow row;
		row.text = tracked->trackerRowText(info);
		row.color = info.color;
		// The row is not yet in the list, so the current size is its future index. The strict
		// comparison lets the first of equal distances win: 5, 2, 2 marks index 1. An infinite or
		// NaN distance never wins, so it may be that no row is marked.
		if (info.distance < best) {
			best = info.distance;
			bestIndex = rows.size();
		}
		rows.push_back(row);
	}
	if (bestIndex >= 0)
		rows[bestIndex].nearest = true;
	return rows;
}

// Rebuilds the rows and the title for one position, even though it is const. The old items are
// deleted first, so pointers to them must not be kept across calls.
void PlotTracker::updateLayoutItems(const QPoint & pos) const {
	while (QLayoutItem * item = m_layout->takeAt(0))
		delete item;
	m_layout->setMaxColumns(static_cast<uint>(m_columns));
	for (const TrackerRow & row : trackerDataAt(pos))
		m_layout->addItem(new LayoutItem(row, m_rowFont));
	m_title = title(pos);
}

// Returns the rows of the last update, not of the present cursor position. The cast relies on
// updateLayoutItems() being the place that fills the layout, with LayoutItem objects only.
QList<TrackerRow> PlotTracker::currentRows() const {
	QList<TrackerRow> rows;
	for (int i = 0; i < m_layout->count(); ++i)
		rows.push_back(static_cast<LayoutItem *>(m_layout->itemAt(i))->row());
	return rows;
}

// For a title of 80 x 16 and a grid of 100 x 34, the content is 100 wide and 16 + 3 + 34 = 53
// high, and the padding makes the box 112 x 65. Without rows the small gap is left out too.
QSize PlotTracker::boxSize() const {
	QFontMetrics tfm(m_titleFont);
	int w = tfm.horizontalAdvance(m_title);
	int h = tfm.height();
	if (m_layout->count() > 0) {
		QSize grid = m_layout->sizeHint();
		w = std::max(w, grid.width());
		h += BOX_PADDING / 2 + grid.height();
	}
	return QSize(w + 2 * BOX_PADDING, h + 2 * BOX_PADDING);
}

// Besides computing the rectangle, this refreshes the rows and the title, on which the size
// depends. The font argument is ignored, as the box uses its own fonts.
QRect PlotTracker::trackerRect(const QFont &) const {
	const QPoint pos = trackerPosition();
	const QWidget * canvas = parentWidget();
	if (pos.x() < 0 || pos.y() < 0 || canvas == nullptr || !canvas->rect().contains(pos))
		return QRect();
	updateLayoutItems(pos);
	QSize size = boxSize();
	// right of and below the cursor; flipped to the other side where the canvas ends
	QRect r(pos + QPoint(CURSOR_OFFSET, CURSOR_OFFSET), size);
	const QRect area = canvas->rect();
	// On a canvas 200 wide with the cursor at 180, a box 60 wide would span 194 to 253, so it is
	// moved to 107 to 166.
	if (r.right() > area.right())
		r.moveRight(pos.x() - CURSOR_OFFSET);
	if (r.bottom() > area.bottom())
		r.moveBottom(pos.y() - CURSOR_OFFSET);
	// If the box fits on neither side, the left and top edges take priority, and the box may then
	// cover the cursor.
	if (r.left() < area.left())
		r.moveLeft(area.left());
	if (r.top() < area.top())
		r.moveTop(area.top());
	return r;
}

void PlotTracker::drawTracker(QPainter * painter) const {
	// This call must come first, since it also fills the layout and the title drawn below.
	const QRect box = trackerRect(m_titleFont);
	if (box.isEmpty())
		return;
	painter->save();
	painter->setRenderHint(QPainter::Antialiasing, true);
	painter->setPen(m_borderPen);
	painter->setBrush(m_background);
	// The half pixel puts a one pixel border on pixel centres, which keeps it sharp under
	// antialiasing and inside the box.
	painter->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), m_borderRadius, m_borderRadius);
	painter->setRenderHint(QPainter::Antialiasing, false);

	QFontMetrics tfm(m_titleFont);
	const QRect content = box.adjusted(BOX_PADDING, BOX_PADDING, -BOX_PADDING, -BOX_PADDING);
	painter->setFont(m_titleFont);
	painter->setPen(Qt::black);
	painter->drawText(QRect(content.left(), content.top(), content.width(), tfm.height()),
					  m_titleAlignment, m_title);
	if (m_layout->count() > 0) {
		// The offsets repeat the sums of boxSize(); a change to one needs the same change in the
		// other.
		QRect rowsRect(content.left(), content.top() + tfm.height() + BOX_PADDING / 2, content.width(),
					   content.height() - tfm.height() - BOX_PADDING / 2);
		uint cols = std::min<uint>(static_cast<uint>(m_columns), m_layout->columnsForWidth(rowsRect.width()));
		// At least one column is requested, even when not a single one fits the width.
		QList<QRect> rects = m_layout->layoutItems(rowsRect, std::max<uint>(1, cols));
		for (int i = 0; i < rects.size() && i < m_layout->count(); ++i) {
			const LayoutItem * item = static_cast<const LayoutItem *>(m_layout->itemAt(i));
			const QRect & r = rects[i];
			painter->setPen(QPen(item->row().color, 2));
			int my = r.center().y();
			painter->drawLine(r.left(), my, r.left() + LayoutItem::MARKER_WIDTH - 2, my);
			painter->setFont(item->font());
			painter->setPen(Qt::black);
			painter->drawText(r.adjusted(LayoutItem::MARKER_WIDTH + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
							  item->row().text);
		}
	}
	painter->restore();
}

} // namespace QwtAddons
