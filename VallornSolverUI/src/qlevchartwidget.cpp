/*
 * Draws a chart in two stages and lets the mouse zoom and pan it. updateChart() runs
 * layoutChart(), which fixes the positions of plot, labels and titles, and then renderChart(),
 * which needs those positions to paint axes, grid, series and legend into a pixmap; paintEvent()
 * copies the pixmap and adds titles and zoom marks. Mouse actions change the axes, whose
 * axisChanged() signal leads back to updateChart(). New series data raises no signal, so the
 * caller of setData() has to call updateChart().
 */
#include "qlevchartwidget.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QContextMenuEvent>
#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <Wendle_QtCompat.h>

#include "qlevdefaultchartseries.h"

namespace {

/*! Axis positions of drawAxis(). */
enum AxisEdge { EDGE_BOTTOM, EDGE_TOP, EDGE_LEFT, EDGE_RIGHT };

/*! Most layout passes. */
const int MAX_LAYOUT_PASSES = 10;
/*! Length of the tick marks, pixels. */
const double TICK_LENGTH = 5;
/*! Smallest drag (fraction of the plot) that zooms. */
const double MIN_ZOOM_FRACTION = 0.001;

} // namespace


QLEVChartWidget::QLEVChartWidget(QWidget * parent, Qt::WindowFlags f) :
	QWidget(parent, f)
{
	m_xAxis = new QLEVChartAxis(this);
	m_x2Axis = new QLEVChartAxis(this);
	m_yAxis = new QLEVChartAxis(this);
	m_y2Axis = new QLEVChartAxis(this);
	// The titles are set before the signals are connected, so the half-built chart is not laid out
	// for them.
	m_xAxis->setLabel(tr("Primary X-Axis"));
	m_x2Axis->setLabel(tr("Secondary X-Axis"));
	m_yAxis->setLabel(tr("Primary Y-Axis"));
	m_y2Axis->setLabel(tr("Secondary Y-Axis"));
	for (QLEVChartAxis * a : { m_xAxis, m_x2Axis, m_yAxis, m_y2Axis })
		connect(a, &QLEVChartAxis::axisChanged, this, &QLEVChartWidget::updateChart);

	setAutoFillBackground(true);
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	setFocusPolicy(Qt::StrongFocus);
	QPalette pal = palette();
	pal.setColor(QPalette::Window, Qt::white);
	setPalette(pal);

	m_tickLabelFont = font();
	// A font sized in pixels reports -1 here and is replaced by 10 points as well.
	if (font().pointSizeF() < 10) {
		QFont f10 = font();
		f10.setPointSize(10);
		setFont(f10);
	}
	// Has to follow setFont(): the tick labels get 80 % of the final widget font, 8 points for a
	// font of 10.
	m_tickLabelFont.setPointSizeF(0.8 * font().pointSizeF());
	setMinimumSize(250, 150);
}


int QLEVChartWidget::addSeries(QLEVAbstractChartSeries * s) {
	int k = 0;
	if (!m_series.empty())
		k = std::max(0, m_series.rbegin()->first);
	// A taken ID is replaced by the highest one plus 1: with 0 and 4 present, a second 0 becomes
	// 5. The caller must therefore go on with the returned ID. The map and the axis lists keep
	// this ID, so a later setID() on the series would leave them with the old one.
	if (m_series.find(s->id()) != m_series.end())
		s->setID(k + 1);
	m_series[s->id()] = s;
	// The chart becomes the parent and deletes the series with itself.
	s->setParent(this);
	sortIntoAxisLists(s);
	connect(s, &QLEVAbstractChartSeries::axisChanged, this, &QLEVChartWidget::seriesAxisChanged);
	return s->id();
}


QLEVAbstractChartSeries * QLEVChartWidget::series(int id) const {
	const auto it = m_series.find(id);
	return it == m_series.end() ? nullptr : it->second;
}


void QLEVChartWidget::sortIntoAxisLists(QLEVAbstractChartSeries * s) {
	(s->m_xAxis == 0 ? m_onX1 : m_onX2).push_back(s->id());
	(s->m_yAxis == 0 ? m_onY1 : m_onY2).push_back(s->id());
}


// Runs as a slot only, since it finds the series through sender(). The signal does not tell the
// former axes, so the ID is removed from the four lists before it is filed again.
void QLEVChartWidget::seriesAxisChanged() {
	QLEVAbstractChartSeries * s = qobject_cast<QLEVAbstractChartSeries *>(sender());
	if (s == nullptr) {
		qDebug() << "Invalid sender in slot 'QLEVChartWidget::seriesAxisChanged'";
		return;
	}
	for (std::vector<int> * list : { &m_onX1, &m_onX2, &m_onY1, &m_onY2 })
		list->erase(std::remove(list->begin(), list->end(), s->id()), list->end());
	sortIntoAxisLists(s);
	updateChart();
}


void QLEVChartWidget::setTickLabelFont(const QFont & font) {
	m_tickLabelFont = font;
	updateChart();
}


void QLEVChartWidget::setX2AxisVisible(bool visible) {
	m_x2AxisVisible = visible;
	// The upper axis needs room for its labels and title, so the top margin is raised to the
	// bottom one. Hiding the axis later does not lower it again.
	if (visible && m_marginTop < m_marginBottom)
		setMarginTop(m_marginBottom);
	updateChart();
}


void QLEVChartWidget::setY2AxisVisible(bool visible) {
	m_y2AxisVisible = visible;
	if (visible && m_marginRight < m_marginLeft)
		setMarginRight(m_marginLeft);
	updateChart();
}


void QLEVChartWidget::setLegendVisible(bool visible) {
	m_legendVisible = visible;
	updateChart();
}


void QLEVChartWidget::setMarginTop(int m)		{ m_marginTop = m; updateChart(); }
void QLEVChartWidget::setMarginBottom(int m)	{ m_marginBottom = m; updateChart(); }
void QLEVChartWidget::setMarginLeft(int m)		{ m_marginLeft = m; updateChart(); }
void QLEVChartWidget::setMarginRight(int m)		{ m_marginRight = m; updateChart(); }


void QLEVChartWidget::updateChart() {
	// The flag is off while a pan changes several axes, whose signals would otherwise redraw the
	// chart one by one.
	if (!m_updatesEnabled)
		return;
	layoutChart();
	renderChart();
}


// Merges the bounds of the listed series into lo and hi. While any is false the first series
// replaces the values passed in; as the flag survives the call, a second call with another list
// extends the same range. Without a series the caller's defaults stay. An empty series takes part
// with its bounds 0 to 1.
void QLEVChartWidget::dataRange(const std::vector<int> & ids, bool xDirection, double & lo, double & hi, bool & any) const {
	for (int id : ids) {
		const QLEVAbstractChartSeries * s = series(id);
		if (s == nullptr)
			continue;
		const double a = xDirection ? s->m_xMin : s->m_yMin;
		const double b = xDirection ? s->m_xMax : s->m_yMax;
		if (!any) {
			lo = a;
			hi = b;
			any = true;
		}
		else {
			lo = std::min(lo, a);
			hi = std::max(hi, b);
		}
	}
}


void QLEVChartWidget::updateAxisRanges(bool vertical) {
	const QFontMetricsF fm(m_tickLabelFont);
	QLEVChartAxis * primary = vertical ? m_yAxis : m_xAxis;
	QLEVChartAxis * secondary = vertical ? m_y2Axis : m_x2Axis;
	const std::vector<int> & list1 = vertical ? m_onY1 : m_onX1;
	const std::vector<int> & list2 = vertical ? m_onY2 : m_onX2;
	const bool secondaryVisible = vertical ? m_y2AxisVisible : m_x2AxisVisible;
	const double length = vertical ? m_plotBottom - m_plotTop : m_plotRight - m_plotLeft;
	const bool xDirection = !vertical;
	// With a visible secondary axis each axis is scaled by its own series.
	if (secondaryVisible) {
		double lo = 0, hi = 1;
		bool any = false;
		dataRange(list1, xDirection, lo, hi, any);
		primary->updateRange(lo, hi, length, fm, !vertical);
		// Without this reset the primary axis' range would flow into the secondary one.
		lo = 0; hi = 1; any = false;
		dataRange(list2, xDirection, lo, hi, any);
		secondary->updateRange(lo, hi, length, fm, !vertical);
	}
	else {
		double lo = 0, hi = 1;
		bool any = false;
		// One range for both lists: series bound to the hidden axis are drawn against the visible
		// scale, which copyTicks() hands on as long as the hidden axis scales automatically.
		dataRange(list1, xDirection, lo, hi, any);
		dataRange(list2, xDirection, lo, hi, any);
		primary->updateRange(lo, hi, length, fm, !vertical);
		secondary->copyTicks(*primary);
	}
}


// Finds the plot area, whose left and right edges depend on the width of the y labels. It starts
// from the width of a sample text and repeats until no label is wider. The set margins are
// minimums: L and R are enlarged copies, and the members keep the user's values.
void QLEVChartWidget::layoutChart() {
	const QFontMetricsF fm(m_tickLabelFont);
	const double h = fm.height();
	const double g = h / 2;
	double w = fm.boundingRect("125.00").width();
	double L = m_marginLeft;
	double R = m_marginRight;
	m_tickLabelHeight = h;
	m_gap = g;
	for (int pass = 0; pass < MAX_LAYOUT_PASSES; ++pass) {
		// Room for the labels (w) and two text lines beside them: with h = 15 and w = 40 the
		// margin is at least 70 pixels.
		if (m_y2AxisVisible && 2 * h + w > R)
			R = 2 * h + w;
		m_plotTop = m_marginTop;
		// The titles end and begin half a line beyond the plot, plus one line where tick labels
		// stand between.
		m_x2TitleBottom = m_marginTop - g - (m_x2AxisVisible ? h : 0);
		m_plotBottom = height() - m_marginBottom;
		m_x1TitleTop = m_plotBottom + g + h;
		if (2 * h + w > L)
			L = 2 * h + w;
		m_plotLeft = L;
		m_y1TitleRight = L - w;
		m_plotRight = width() - R;
		m_y2TitleLeft = m_y2AxisVisible ? m_plotRight + w : m_plotRight;
		// The vertical axes need m_plotTop and m_plotBottom from above; their new ticks give the
		// labels measured next.
		updateAxisRanges(true);
		double wNew = w;
		for (const QLEVChartAxis * a : { m_yAxis, m_y2Axis }) {
			for (int i = 0; i <= a->m_tickCount; ++i) {
				const QString text = QString("%1").arg(a->m_firstTick + i * a->m_tickStep, 0, a->m_numberFormat, a->m_precision);
				wNew = std::max(wNew, fm.boundingRect(text).width() + h);
			}
		}
		// The exact comparison is sound because wNew starts as w and changes only when a label
		// needs more. The width cannot shrink within a call, so the layout does not swing between
		// two states.
		const bool unchanged = wNew == w;
		w = wNew;
		if (unchanged)
			break;
	}
	m_tickLabelWidth = w;
	if (width() <= m_y2TitleLeft)
		qDebug() << "Right chart margin is too small!";
}


void QLEVChartWidget::renderChart() {
	// A hidden widget is laid out but not painted; showEvent() makes up for it.
	if (!m_updatesEnabled || !isVisible())
		return;
	// without secondary y axis the pixmap reaches the right edge: the last x label fits
	const int pw = m_y2AxisVisible ? static_cast<int>(m_y2TitleLeft - m_y1TitleRight) + 5
								   : std::max(static_cast<int>(m_y2TitleLeft - m_y1TitleRight) + 5,
											  static_cast<int>(width() - m_y1TitleRight));
	const int ph = static_cast<int>(m_x1TitleTop - m_x2TitleBottom) + 5;
	const QSizeF P(m_plotRight - m_plotLeft, m_plotBottom - m_plotTop);
	// a chart too small for its margins shows nothing but its titles
	if (pw <= 0 || ph <= 0 || P.width() <= 0 || P.height() <= 0) {
		m_chartPixmap = QPixmap();
		update();
		return;
	}
	m_chartPixmap = QPixmap(pw, ph);
	m_chartPixmap.fill(palette().color(QPalette::Window));
	// The horizontal ranges are computed here for the first time, because they need the final plot
	// width; layoutChart() handles the vertical ones only.
	updateAxisRanges(true);
	updateAxisRanges(false);

	QPainter p(&m_chartPixmap);
	QPen pen(palette().color(QPalette::Dark).darker(200));
	pen.setCosmetic(true);
	pen.setWidth(1);
	p.setPen(pen);
	p.setFont(m_tickLabelFont);
	// Puts the origin at the plot's upper left corner, as paint() of the series expects. The
	// labels above and to the left then have negative coordinates.
	p.translate(m_plotLeft - m_y1TitleRight, m_plotTop - m_x2TitleBottom);

	drawAxis(p, *m_xAxis, EDGE_BOTTOM, true, P);
	drawAxis(p, *m_x2Axis, EDGE_TOP, m_x2AxisVisible, P);
	drawAxis(p, *m_yAxis, EDGE_LEFT, true, P);
	drawAxis(p, *m_y2Axis, EDGE_RIGHT, m_y2AxisVisible, P);

	// grid at the ticks of the primary axes, inside the plot area only
	QPen gridPen(pen);
	gridPen.setStyle(Qt::DotLine);
	p.setPen(gridPen);
	const double rx = m_xAxis->m_maximum - m_xAxis->m_minimum;
	const double ry = m_yAxis->m_maximum - m_yAxis->m_minimum;
	if (rx > 0) {
		for (int i = 0; i <= m_xAxis->m_tickCount; ++i) {
			// Tick value to pixel: in a plot 200 wide over the range 0 to 10 the tick 4 lies at
			// 80.
			const double x = P.width() / rx * (m_xAxis->m_firstTick + i * m_xAxis->m_tickStep - m_xAxis->m_minimum);
			// Lines within a pixel of the edges would cover the frame.
			if (x > 1 && x < P.width() - 1)
				p.drawLine(QPointF(x, 0), QPointF(x, P.height()));
		}
	}
	if (ry > 0) {
		for (int i = 0; i <= m_yAxis->m_tickCount; ++i) {
			// Subtracted from the height because pixel rows count downwards while values grow
			// upwards.
			const double y = P.height() - P.height() / ry * (m_yAxis->m_firstTick + i * m_yAxis->m_tickStep - m_yAxis->m_minimum);
			if (y > 1 && y < P.height() - 1)
				p.drawLine(QPointF(0, y), QPointF(P.width(), y));
		}
	}

	// With a fixed range the curves can run beyond the plot. The tick labels lie outside this
	// rectangle, so they have to be drawn before the clipping starts.
	p.setClipRect(QRectF(QPointF(0, 0), P));
	for (const auto & entry : m_series) {
		QLEVAbstractChartSeries * s = entry.second;
		const QLEVChartAxis * xa = s->m_xAxis == 0 ? m_xAxis : m_x2Axis;
		const QLEVChartAxis * ya = s->m_yAxis == 0 ? m_yAxis : m_y2Axis;
		const QRectF dataRect(xa->m_minimum, ya->m_minimum, xa->m_maximum - xa->m_minimum, ya->m_maximum - ya->m_minimum);
		// The series scale by these extents, so an axis without extent skips the drawing.
		if (dataRect.width() > 0 && dataRect.height() > 0)
			s->paint(&p, P, dataRect);
	}
	if (m_legendVisible) {
		const QFontMetricsF fm(m_tickLabelFont);
		const double lh = fm.height();
		double y = 6 + lh / 2;
		for (const auto & entry : m_series) {
			// Entries come in the order of the IDs; a series of another type or without a name
			// gets none and leaves no gap.
			const QLEVDefaultChartSeries * s = qobject_cast<const QLEVDefaultChartSeries *>(entry.second);
			if (s == nullptr || s->m_name.isEmpty())
				continue;
			p.setPen(QPen(s->m_color, 2));
			p.drawLine(QPointF(8, y), QPointF(26, y));
			p.setPen(pen);
			p.drawText(QRectF(30, y - lh / 2, P.width() - 34, lh), Qt::AlignLeft | Qt::AlignVCenter, s->m_name);
			y += lh;
		}
	}
	// The frame's right and bottom lines lie on the edge of the clip rectangle and would be cut
	// off.
	p.setClipping(false);
	p.setPen(pen);
	p.setBrush(Qt::NoBrush);
	p.drawRect(QRectF(QPointF(0, 0), P));
	// Painting on the pixmap has to end before paintEvent() copies it.
	p.end();
	update();
}


void QLEVChartWidget::drawAxis(QPainter & p, const QLEVChartAxis & axis, int position, bool labels, const QSizeF & P) const {
	const double r = axis.m_maximum - axis.m_minimum;
	// Written so that a NaN range returns as well as an empty one; r is a divisor below.
	if (!(r > 0))
		return;
	const double h = m_tickLabelHeight;
	const double g = m_gap;
	const QFontMetricsF fm(m_tickLabelFont);
	const double reference = std::max(std::fabs(axis.m_minimum), std::fabs(axis.m_maximum));
	double d = axis.m_firstTick - axis.m_minimum;
	for (int i = 0; i <= axis.m_tickCount; ++i, d += axis.m_tickStep) {
		// The label value is multiplied out instead of summed, so rounding does not build up from
		// tick to tick.
		const double v = axis.m_firstTick + i * axis.m_tickStep;
		const QString text = labels ? tickLabelText(v, reference, axis.m_numberFormat, axis.m_precision) : QString();
		// Half a line height more than the text, so that the label is not cut at its box.
		const double bw = fm.horizontalAdvance(text) + h / 2;
		if (position == EDGE_BOTTOM || position == EDGE_TOP) {
			const double x = P.width() / r * d;
			if (position == EDGE_BOTTOM) {
				p.drawLine(QPointF(x, P.height() - TICK_LENGTH), QPointF(x, P.height()));
				if (labels)
					p.drawText(QRectF(x - bw / 2, P.height() + g, bw, h), Qt::AlignHCenter | Qt::AlignTop, text);
			}
			else {
				p.drawLine(QPointF(x, 0), QPointF(x, TICK_LENGTH));
				if (labels)
					p.drawText(QRectF(x - bw / 2, -g - h, bw, h), Qt::AlignHCenter | Qt::AlignBottom, text);
			}
		}
		else {
			// In a plot 300 high over a range of 10, a tick 2 above the minimum lies at row 240.
			const double y = P.height() - P.height() / r * d;
			if (position == EDGE_LEFT) {
				p.drawLine(QPointF(0, y), QPointF(TICK_LENGTH, y));
				if (labels)
					p.drawText(QRectF(-g - bw, y - h / 2, bw, h), Qt::AlignRight | Qt::AlignVCenter, text);
			}
			else {
				p.drawLine(QPointF(P.width() - TICK_LENGTH, y), QPointF(P.width(), y));
				if (labels)
					p.drawText(QRectF(P.width() + g, y - h / 2, bw, h), Qt::AlignLeft | Qt::AlignVCenter, text);
			}
		}
	}
}


// Shared by paintEvent() and saveImage(), so the image shows what the window shows. With
// widgetFont false the titles use the font the painter already has.
void QLEVChartWidget::drawChart(QPainter & p, bool widgetFont) const {
	// Undoes the shift made in renderChart(): the plot lands at m_plotLeft, m_plotTop.
	p.drawPixmap(QPointF(m_y1TitleRight, m_x2TitleBottom), m_chartPixmap);
	p.setPen(palette().color(QPalette::Text));
	if (widgetFont)
		p.setFont(font());
	const double w = width();
	p.drawText(QRectF(0, m_x1TitleTop, w, height() - m_x1TitleTop), Qt::AlignHCenter | Qt::AlignTop, m_xAxis->label());
	if (m_x2AxisVisible)
		p.drawText(QRectF(0, 0, w, m_x2TitleBottom), Qt::AlignHCenter | Qt::AlignBottom, m_x2Axis->label());
	const double extent = m_x1TitleTop - m_x2TitleBottom;
	p.save();
	// From the lower left corner, turned by -90 degrees, the x direction runs up the widget and y
	// to the right. The box is therefore as long as the chart is high and as high as the space
	// left of the labels; restore() keeps the turn from the later drawing.
	p.translate(0, m_x1TitleTop);
	p.rotate(-90);
	p.drawText(QRectF(0, 0, extent, m_y1TitleRight), Qt::AlignHCenter | Qt::AlignBottom, m_yAxis->label());
	p.restore();
	if (m_y2AxisVisible) {
		p.save();
		p.translate(m_y2TitleLeft, m_x1TitleTop);
		p.rotate(-90);
		p.drawText(QRectF(0, 0, extent, w - m_y2TitleLeft), Qt::AlignHCenter | Qt::AlignTop, m_y2Axis->label());
		p.restore();
	}
	// The marks lie over the finished pixmap, so a drag repaints without rendering the series
	// again.
	if (m_zooming) {
		QPen pen(palette().color(QPalette::Dark));
		pen.setStyle(Qt::DashDotLine);
		p.setPen(pen);
		p.setBrush(Qt::NoBrush);
		switch (m_zoomOption) {
			case HorizontalZoom :
				p.drawLine(QPointF(m_zoomStart.x(), m_plotTop), QPointF(m_zoomStart.x(), m_plotBottom));
				p.drawLine(QPointF(m_zoomEnd.x(), m_plotTop), QPointF(m_zoomEnd.x(), m_plotBottom));
				break;
			case VerticalZoom :
				p.drawLine(QPointF(m_plotLeft, m_zoomStart.y()), QPointF(m_plotRight, m_zoomStart.y()));
				p.drawLine(QPointF(m_plotLeft, m_zoomEnd.y()), QPointF(m_plotRight, m_zoomEnd.y()));
				break;
			case BidirectionalZoom :
				// drawRect() draws its right and bottom lines one pixel outside the rectangle; the
				// correction puts them on the strips that updateZoomIndicator() repaints.
				p.drawRect(QRect(m_zoomStart, m_zoomEnd).normalized().adjusted(0, 0, -1, -1));
				break;
			default :
				break;
		}
	}
}


void QLEVChartWidget::paintEvent(QPaintEvent *) {
	QStylePainter p(this);
	p.setRenderHint(QPainter::SmoothPixmapTransform);
	QStyleOptionComboBox frame;
	frame.initFrom(this);
	p.drawPrimitive(QStyle::PE_FrameLineEdit, frame);
	drawChart(p, true);
	if (hasFocus()) {
		QStyleOptionFocusRect focus;
		focus.initFrom(this);
		focus.backgroundColor = palette().color(QPalette::Window);
		p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
	}
}


void QLEVChartWidget::resizeEvent(QResizeEvent *) {
	updateChart();
}


void QLEVChartWidget::showEvent(QShowEvent *) {
	updateChart();
}


// Requests the repaint of the one-pixel strips under the marks instead of the whole widget. A move
// calls it before and after changing m_zoomEnd, once to erase the old mark and once to draw the
// new one.
void QLEVChartWidget::updateZoomIndicator() {
	const QRect r = QRect(m_zoomStart, m_zoomEnd).normalized();
	switch (m_zoomOption) {
		case HorizontalZoom : {
			const int top = static_cast<int>(m_plotTop);
			const int h = static_cast<int>(m_plotBottom - m_plotTop) + 1;
			update(QRect(m_zoomStart.x(), top, 1, h));
			update(QRect(m_zoomEnd.x(), top, 1, h));
		} break;
		case VerticalZoom : {
			const int left = static_cast<int>(m_plotLeft);
			const int w = static_cast<int>(m_plotRight - m_plotLeft) + 1;
			update(QRect(left, m_zoomStart.y(), w, 1));
			update(QRect(left, m_zoomEnd.y(), w, 1));
		} break;
		default :
			update(QRect(r.left(), r.top(), r.width(), 1));
			update(QRect(r.left(), r.bottom(), r.width(), 1));
			update(QRect(r.left(), r.top(), 1, r.height()));
			update(QRect(r.right(), r.top(), 1, r.height()));
			break;
	}
}


void QLEVChartWidget::mousePressEvent(QMouseEvent * e) {
	const QPoint pos = Wendle::eventPosition(e).toPoint();
	if (e->button() == Qt::MiddleButton) {
		m_panStart = pos;
		m_panning = true;
		setCursor(Qt::SizeAllCursor);
		return;
	}
	// A zoom starts inside the plot only and not during a pan, which the middle button can start
	// anywhere.
	if (e->button() == Qt::LeftButton && m_zoomOption != NoZoom && !m_panning && plotArea().contains(pos)) {
		m_zooming = true;
		m_zoomStart = pos;
		m_zoomEnd = pos;
		setCursor(Qt::CrossCursor);
		updateZoomIndicator();
	}
}


void QLEVChartWidget::mouseMoveEvent(QMouseEvent * e) {
	const QPoint pos = Wendle::eventPosition(e).toPoint();
	if (m_panning) {
		// Holds back the redraws of the axis signals below; the single updateChart() at the end
		// shows the four new ranges together.
		m_updatesEnabled = false;
		for (QLEVChartAxis * a : { m_xAxis, m_x2Axis, m_yAxis, m_y2Axis })
			a->setAutomaticScaling(false);
		const double dx = pos.x() - m_panStart.x();
		const double dy = pos.y() - m_panStart.y();
		const int pw = static_cast<int>(m_plotRight) - static_cast<int>(m_plotLeft);
		const int ph = static_cast<int>(m_plotBottom) - static_cast<int>(m_plotTop);
		if (pw > 0)
			for (QLEVChartAxis * a : { m_xAxis, m_x2Axis }) {
				// Dragging 50 of 500 pixels to the right over 0 to 10 shifts the range by -1 to -1
				// to 9, so the content follows the cursor.
				const double shift = -(a->m_maximum - a->m_minimum) / pw * dx;
				a->setRange(a->m_minimum + shift, a->m_maximum + shift);
			}
		if (ph > 0)
			for (QLEVChartAxis * a : { m_yAxis, m_y2Axis }) {
				// The opposite sign, as rows count downwards: 30 of 300 pixels down turn 0 to 10
				// into 1 to 11.
				const double shift = (a->m_maximum - a->m_minimum) / ph * dy;
				a->setRange(a->m_minimum + shift, a->m_maximum + shift);
			}
		m_updatesEnabled = true;
		updateChart();
		// The next move is measured from here, because this distance is already in the ranges.
		m_panStart = pos;
	}
	if (m_zooming) {
		updateZoomIndicator();
		// Held inside the plot, so that a zoom cannot reach beyond the range shown.
		m_zoomEnd = QPoint(std::min(std::max(pos.x(), static_cast<int>(m_plotLeft)), static_cast<int>(m_plotRight)),
						   std::min(std::max(pos.y(), static_cast<int>(m_plotTop)), static_cast<int>(m_plotBottom)));
		updateZoomIndicator();
	}
}


void QLEVChartWidget::mouseReleaseEvent(QMouseEvent * e) {
	if (e->button() == Qt::MiddleButton && m_panning) {
		m_panning = false;
		unsetCursor();
		return;
	}
	if (e->button() != Qt::LeftButton || !m_zooming)
		return;
	// the drag ends where the button is released
	const QPoint pos = Wendle::eventPosition(e).toPoint();
	m_zoomEnd = QPoint(std::min(std::max(pos.x(), static_cast<int>(m_plotLeft)), static_cast<int>(m_plotRight)),
					   std::min(std::max(pos.y(), static_cast<int>(m_plotTop)), static_cast<int>(m_plotBottom)));
	// Cleared before the repaint is requested, so that the repaint removes the marks.
	m_zooming = false;
	updateZoomIndicator();
	unsetCursor();
	if (m_zoomOption == NoZoom)
		return;
	const bool horizontal = m_zoomOption == HorizontalZoom || m_zoomOption == BidirectionalZoom;
	const bool vertical = m_zoomOption == VerticalZoom || m_zoomOption == BidirectionalZoom;
	// A drag to the right and down zooms in; one that ends further left or higher returns to
	// automatic scaling. A plain click comes here too, but its extent is below MIN_ZOOM_FRACTION
	// and changes nothing.
	if (m_zoomEnd.x() >= m_zoomStart.x() && m_zoomEnd.y() >= m_zoomStart.y()) {
		if (horizontal) {
			// Fractions of the plot width: with the plot from 100 to 500 a drag from 200 to 300
			// gives 0.25 and 0.5, and an axis from 0 to 40 is zoomed to 10 to 20.
			const double a = (m_zoomStart.x() - m_plotLeft) / (m_plotRight - m_plotLeft);
			const double b = (m_zoomEnd.x() - m_plotLeft) / (m_plotRight - m_plotLeft);
			if (std::fabs(a - b) > MIN_ZOOM_FRACTION) {
				for (QLEVChartAxis * axis : { m_xAxis, m_x2Axis }) {
					// A hidden axis follows the primary one while it scales automatically; zoom()
					// would end that.
					if (axis == m_x2Axis && !m_x2AxisVisible)
						continue;
					// Both are read before zoom(), which changes the axis and redraws the chart
					// while it runs.
					const double lo = axis->m_minimum, r = axis->m_maximum - axis->m_minimum;
					axis->zoom(lo + a * r, lo + b * r);
				}
			}
		}
		if (vertical) {
			// Measured from the bottom, so the upper start gives the larger fraction. With the
			// plot from 50 to 350 a drag from 110 to 200 gives a = 0.8 and b = 0.5: an axis from 0
			// to 10 is zoomed to 5 to 8.
			const double a = (m_plotBottom - m_zoomStart.y()) / (m_plotBottom - m_plotTop);
			const double b = (m_plotBottom - m_zoomEnd.y()) / (m_plotBottom - m_plotTop);
			if (std::fabs(a - b) > MIN_ZOOM_FRACTION) {
				for (QLEVChartAxis * axis : { m_yAxis, m_y2Axis }) {
					if (axis == m_y2Axis && !m_y2AxisVisible)
						continue;
					const double lo = axis->m_minimum, r = axis->m_maximum - axis->m_minimum;
					axis->zoom(lo + b * r, lo + a * r);
				}
			}
		}
	}
	else {
		if (horizontal) {
			// A minimum above the maximum asks zoom() for automatic scaling. The hidden axes are
			// included, since a pan has fixed them too.
			m_xAxis->zoom(0, -1);
			m_x2Axis->zoom(0, -1);
		}
		if (vertical) {
			m_yAxis->zoom(0, -1);
			m_y2Axis->zoom(0, -1);
		}
	}
}


void QLEVChartWidget::contextMenuEvent(QContextMenuEvent * e) {
	// The actions are made at the first menu and kept as children of the chart; m_actionExport,
	// set last, stands for the three.
	if (m_actionExport == nullptr) {
		m_actionEditChart = new QAction(tr("Edit &chart..."), this);
		m_actionEditSeries = new QAction(tr("Edit &series..."), this);
		m_actionExport = new QAction(tr("Export chart to image file..."), this);
		connect(m_actionExport, &QAction::triggered, this, &QLEVChartWidget::exportChartAsPicture);
	}
	QMenu menu(this);
	menu.addAction(m_actionEditChart);
	menu.addAction(m_actionEditSeries);
	menu.addAction(m_actionExport);
	menu.exec(e->globalPos());
}


void QLEVChartWidget::exportChartAsPicture() {
	const QString fileName = QFileDialog::getSaveFileName(this, tr("Export chart as image"), QString(),
														  tr("Images (*.png *.xpm *.bmp *.jpg )"));
	// An empty name means that the dialog was cancelled.
	if (fileName.isEmpty())
		return;
	saveImage(fileName);
}


void QLEVChartWidget::saveImage(const QString & fileName) {
	QImage image(size(), QImage::Format_RGB32);
	// A new image holds undefined pixels, and the pixmap covers a part of it only.
	image.fill(palette().color(QPalette::Window));
	{
		// The block ends the painter before the image is saved. The file name's suffix selects the
		// format, and an unknown one ends in the warning.
		QPainter p(&image);
		drawChart(p, false);
	}
	if (!image.save(fileName))
		QMessageBox::warning(this, tr("Export chart as image"),
							 tr("The chart could not be saved as image file '%1'.").arg(fileName));
}


QString QLEVChartWidget::chartSettings() const {
	QDomDocument doc;
	QDomElement root = doc.createElement("QLEVChartDocument");
	doc.appendChild(root);
	QDomElement chart = doc.createElement("QLEVChart");
	root.appendChild(chart);
	chart.setAttribute("X2AxisVisible", m_x2AxisVisible ? 1 : 0);
	chart.setAttribute("Y2AxisVisible", m_y2AxisVisible ? 1 : 0);
	m_xAxis->writeXML("X1 Axis", doc, chart);
	m_yAxis->writeXML("Y1 Axis", doc, chart);
	m_x2Axis->writeXML("X2 Axis", doc, chart);
	m_y2Axis->writeXML("Y2 Axis", doc, chart);
	QDomElement list = doc.createElement("ChartSeriesList");
	for (const auto & entry : m_series)
		entry.second->writeXML(doc, list);
	chart.appendChild(list);
	QDomElement labelFont = doc.createElement("AxisLabelFont");
	labelFont.appendChild(doc.createTextNode(font().toString()));
	chart.appendChild(labelFont);
	QDomElement tickFont = doc.createElement("TickLabelFont");
	tickFont.appendChild(doc.createTextNode(m_tickLabelFont.toString()));
	chart.appendChild(tickFont);
	QDomElement margins = doc.createElement("Margins");
	margins.setAttribute("Left", m_marginLeft);
	margins.setAttribute("Right", m_marginRight);
	margins.setAttribute("Top", m_marginTop);
	margins.setAttribute("Bottom", m_marginBottom);
	chart.appendChild(margins);
	return doc.toString(1);
}


void QLEVChartWidget::setChartSettings(const QString & settings) {
	QDomDocument doc;
	QString error;
	int line = 0;
	// Both checks come before the first change, so a refused document leaves the chart as it was.
	if (!doc.setContent(settings, &error, &line)) {
		qWarning() << "Chart settings not applied, line" << line << ":" << error;
		return;
	}
	const QDomElement root = doc.documentElement();
	if (root.tagName() != "QLEVChartDocument") {
		qWarning() << "Chart settings not applied: root element" << root.tagName() << "is not QLEVChartDocument";
		return;
	}
	const QDomElement chart = root.firstChildElement("QLEVChart");
	if (chart.isNull())
		return;
	if (chart.hasAttribute("X2AxisVisible"))
		setX2AxisVisible(chart.attribute("X2AxisVisible").toInt() != 0);
	if (chart.hasAttribute("Y2AxisVisible"))
		setY2AxisVisible(chart.attribute("Y2AxisVisible").toInt() != 0);
	for (QDomElement e = chart.firstChildElement("QLEVChartAxis"); !e.isNull(); e = e.nextSiblingElement("QLEVChartAxis")) {
		const QString name = e.attribute("Name");
		QLEVChartAxis * axis = nullptr;
		if (name == "X1 Axis")		axis = m_xAxis;
		else if (name == "Y1 Axis")	axis = m_yAxis;
		else if (name == "X2 Axis")	axis = m_x2Axis;
		else if (name == "Y2 Axis")	axis = m_y2Axis;
		// An unknown axis name is passed over. readXML() emits no signal; the new values show from
		// the next updateChart() on, which the margin setters below call.
		if (axis != nullptr)
			axis->readXML(e);
	}
	const QDomElement list = chart.firstChildElement("ChartSeriesList");
	for (QDomElement e = list.firstChildElement("QLEVDefaultChartSeries"); !e.isNull();
		 e = e.nextSiblingElement("QLEVDefaultChartSeries"))
	{
		// The series are added to the present ones, and an ID already in use is replaced.
		// readXML() has to come first, because addSeries() files the series by its ID and axes.
		QLEVDefaultChartSeries * s = new QLEVDefaultChartSeries(this);
		s->readXML(e);
		addSeries(s);
	}
	// The margins come last: showing a secondary axis above may have raised the top or right one,
	// and the document's values shall hold.
	const QDomElement margins = chart.firstChildElement("Margins");
	if (!margins.isNull()) {
		if (margins.hasAttribute("Left"))	setMarginLeft(margins.attribute("Left").toInt());
		if (margins.hasAttribute("Right"))	setMarginRight(margins.attribute("Right").toInt());
		if (margins.hasAttribute("Top"))	setMarginTop(margins.attribute("Top").toInt());
		if (margins.hasAttribute("Bottom"))	setMarginBottom(margins.attribute("Bottom").toInt());
	}
}
