/*
 * Builds a dimension line from the grid rectangles of a chain's elements and paints it with ticks
 * and distance labels. layout() collects each boundary twice, scaled for drawing and in mm for the
 * text, and derives the item's line and its distance from the construction. It has to run again
 * when level or spacing changes, which the setters see to. Painting and bounds work from these
 * stored results, and drawable() keeps chains without a real span from being painted.
 */
#include "V2D_MeasurementChainGraphicsItem.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "V2D_SelectionText.h"

namespace V2D {

int MeasurementChainGraphicsItem::s_lineWidth = 1;
// Read in layout() and in paint(): a new value changes the text at the next repaint, but the
// distance from the construction only at the next layout().
int MeasurementChainGraphicsItem::s_fontSize = 10;
double MeasurementChainGraphicsItem::s_labelPixelSize = 10.0;
QString MeasurementChainGraphicsItem::s_unit = "m";
double MeasurementChainGraphicsItem::s_unitDivisor = 1000.0;

namespace {

/*! Spans at most this long (scene units) are no chain. */
const double MIN_SPAN = 0.001;
/*! Label bands tried before a colliding label is placed anyway. */
const int LABEL_BANDS = 4;

} // namespace


MeasurementChainGraphicsItem::MeasurementChainGraphicsItem(const MeasurementChain & chain, const GridGeometry & geometry,
														   double sceneScaleFactor, bool interactive, int level,
														   double labelScaleFactor, QGraphicsItem * parent) :
	QGraphicsLineItem(parent), m_geometry(geometry), m_chain(chain), m_sceneScaleFactor(sceneScaleFactor),
	m_interactive(interactive), m_labelScaleFactor(std::max(labelScaleFactor, 0.1)), m_level(level),
	m_tickHalfLength(5 * sceneScaleFactor)
{
	// layout() reads the scale, level, spacing and chain, so these must be initialised before this
	// call.
	layout();
	setFlag(ItemIsSelectable);
	setFlag(ItemIsFocusable);
	setAcceptHoverEvents(true);
	// Far above the material areas, which set their own z value to 0 or 1.
	setZValue(999);
}


void MeasurementChainGraphicsItem::setLevel(int level) {
	m_level = level;
	layout();
}


void MeasurementChainGraphicsItem::setSpacing(int spacing) {
	m_spacing = spacing;
	layout();
}


void MeasurementChainGraphicsItem::setUnit(const QString & unit) {
	s_unit = unit;
	s_unitDivisor = unit == "mm" ? 1.0 : (unit == "cm" ? 10.0 : 1000.0);
}


// 1250 mm in metres becomes 1.25, is printed as "1.250" and cut to "1.25"; 2000 mm goes from
// "2.000" over "2." to "2".
QString MeasurementChainGraphicsItem::labelText(double distanceMM, const QString & unit) {
	const double divisor = unit == "mm" ? 1.0 : (unit == "cm" ? 10.0 : 1000.0);
	const bool fine = unit == "mm" || unit == "cm";
	double v = distanceMM / divisor;
	if (std::fabs(v) < 1e-12)
		v = 0;
	const double step = fine ? 0.01 : 0.001;
	v = std::round(v / step) * step;
	// Rounding can leave a negative zero, for example from -0.3 mm in metres; assigning 0 removes
	// the sign.
	if (std::fabs(v) < 1e-12)
		v = 0;
	QString t = QString::number(v, 'f', fine ? 2 : 3);
	if (t.contains('.')) {
		while (t.endsWith('0'))
			t.chop(1);
		if (t.endsWith('.'))
			t.chop(1);
	}
	if (t == "-0")
		t = "0";
	return t;
}


void MeasurementChainGraphicsItem::layout() {
	// Must come before the positions change, because boundingRect() is computed from them.
	if (m_interactive && scene() != nullptr)
		prepareGeometryChange();
	m_positions.clear();
	m_labelValues.clear();
	setLine(QLineF());

	const double s = std::max(m_sceneScaleFactor, 0.001);
	const double labelTerm = m_interactive ? 2.8 * s_fontSize : 2 * s_fontSize * m_labelScaleFactor;
	const int minSpacing = m_interactive ? 20 : 0;
	// Distance of one level in mm. With font size 10, scale 1 and spacing 15 the interactive view
	// gets 28 + 9 + 20 = 57; a spacing below 20 has no effect there.
	const int f = (int)(std::ceil((labelTerm + 5 + 4) / s) + std::max(m_spacing, minSpacing));
	const bool vertical = m_chain.m_orientation != CO_Horizontal;
	m_offset = (vertical || m_interactive) ? -f : f;
	const QRectF whole = m_geometry.wholeRect();
	// In the interactive view y points up, so a horizontal chain lies below top(), the smallest y.
	// In a report it is moved from bottom() towards larger y.
	const double base = m_interactive ? whole.top() : whole.bottom();

	auto add = [&](double v) {
		m_positions.push_back(v * m_sceneScaleFactor);
		m_labelValues.push_back(v);
	};
	// with a mirrored geometry (reports) the top of a row range is the rectangle's top
	const bool mirrored = m_geometry.m_mirrorY;
	for (const MeasurementChainElement & e : m_chain.m_elements) {
		if (e.m_material.isValid()) {
			const MaterialAssignment & m = e.m_material;
			QRectF r = m_geometry.rect(m.m_xStart, m.m_yStart, m.m_xEnd, m.m_yEnd);
			if (vertical) { add(r.bottom()); add(r.top()); }
			else { add(r.left()); add(r.right()); }
		}
		if (e.m_edge.isValid()) {
			const Edge & g = e.m_edge;
			QRectF r = m_geometry.rect(g.m_xStart, g.m_yStart, g.m_xEnd, g.m_yEnd);
			const double topY = mirrored ? r.top() : r.bottom();
			const double bottomY = mirrored ? r.bottom() : r.top();
			// An edge running along the chain adds both its ends, an edge across it only the one
			// boundary it lies on.
			if (vertical) {
				switch (g.m_edgeDirection) {
					case ED_Left: case ED_Right: add(r.top()); add(r.bottom()); break;
					case ED_Top: add(topY); break;
					case ED_Bottom: add(bottomY); break;
					default: break;
				}
			}
			else {
				switch (g.m_edgeDirection) {
					case ED_Top: case ED_Bottom: add(r.left()); add(r.right()); break;
					case ED_Left: add(r.left()); break;
					case ED_Right: add(r.right()); break;
					default: break;
				}
			}
		}
	}
	// Parts that touch add their common boundary twice, and unique() removes only neighbouring
	// equals, hence the sorting first. 0, 100, 100, 250 becomes 0, 100, 250 and gives the labels
	// 100 and 150.
	std::sort(m_positions.begin(), m_positions.end());
	m_positions.erase(std::unique(m_positions.begin(), m_positions.end()), m_positions.end());
	std::sort(m_labelValues.begin(), m_labelValues.end());
	m_labelValues.erase(std::unique(m_labelValues.begin(), m_labelValues.end()), m_labelValues.end());
	if (!drawable())
		return;

	if (!vertical) {
		setLine(m_positions.front(), 0, m_positions.back(), 0);
		setY((int)((m_offset * m_level + base) * m_sceneScaleFactor));
	}
	else {
		setLine(0, m_positions.front(), 0, m_positions.back());
		double t;
		if (m_interactive) {
			// Extra gap between vertical levels. With font size 10 and scale 1 it is 24 + 9 = 33;
			// with f = 57, level 1 lies at x = -57 and level 2 at -(57 + 90) = -147. Levels below
			// 1 count as 1.
			const int g = (int)std::ceil((2.4 * s_fontSize + 5 + 4) / s);
			t = (f + (f + g) * (std::max(m_level, 1) - 1)) * (m_offset < 0 ? -1 : 1);
		}
		else
			t = m_level * m_offset;
		setX((int)(t * m_sceneScaleFactor));
	}
}


// Both lists are tested because they can differ in length: a scale of 0 merges all positions into
// one while the mm values stay apart.
bool MeasurementChainGraphicsItem::drawable() const {
	return m_positions.size() >= 2 && m_labelValues.size() >= 2 && m_positions.back() - m_positions.front() > MIN_SPAN;
}


QRectF MeasurementChainGraphicsItem::boundingRect() const {
	if (m_positions.size() < 2)
		return QRectF();
	const double u = m_tickHalfLength;
	// Half width across the chain: room for the labels, but at least the ticks. Font size 10 gives
	// 25 in the interactive view; reports are capped at 45.
	const double a = m_interactive ? std::max(2.5 * s_fontSize, u)
								   : std::min(45.0, std::max(1.2 * s_fontSize * m_labelScaleFactor, u));
	if (m_chain.m_orientation == CO_Horizontal)
		return QRectF(QPointF(m_positions.front(), -a), QPointF(m_positions.back(), a));
	return QRectF(QPointF(-a, m_positions.front()), QPointF(a, m_positions.back()));
}


// The whole rectangle reacts to the mouse, since the bare line would be hard to hit.
QPainterPath MeasurementChainGraphicsItem::shape() const {
	QPainterPath p;
	p.addRect(boundingRect());
	return p;
}


void MeasurementChainGraphicsItem::paint(QPainter * painter, const QStyleOptionGraphicsItem *, QWidget *) {
	if (!drawable())
		return;
	QPen pen(Qt::black);
	pen.setStyle(isSelected() ? Qt::DashLine : Qt::SolidLine);
	pen.setWidth(s_lineWidth);
	// A cosmetic pen keeps its width in pixels at every zoom.
	pen.setCosmetic(true);
	painter->setPen(pen);
	painter->drawLine(line());

	QFont font = painter->font();
	double p = m_interactive ? s_fontSize : std::max(s_fontSize * 2.2 * m_labelScaleFactor, 12.0);
	const QTransform & t = painter->worldTransform();
	// The largest of the four entries also gives the scale under a quarter turn, where m11 and m22
	// are 0. Dividing by it keeps the text size on screen: size 10 at zoom 4 becomes 2.5 scene
	// units.
	const double scale = std::max({std::fabs(t.m11()), std::fabs(t.m12()), std::fabs(t.m21()), std::fabs(t.m22())});
	p = std::max(p / std::max(scale, 0.001), 1.0);
	s_labelPixelSize = p;
	font.setPixelSize(std::max(1, (int)p));
	painter->setFont(font);
	const QFontMetricsF fm(font);

	const double u = m_tickHalfLength;
	const bool vertical = m_chain.m_orientation != CO_Horizontal;
	for (double pos : m_positions) {
		if (vertical)
			painter->drawLine(QPointF(-u, pos), QPointF(u, pos));
		else
			painter->drawLine(QPointF(pos, -u), QPointF(pos, u));
	}

	std::vector<QRectF> drawn;
	for (std::size_t i = 1; i < m_positions.size() && i < m_labelValues.size(); ++i) {
		const double prev = m_positions[i - 1], pos = m_positions[i];
		if (!(pos > prev))
			continue;
		const QString text = labelText(m_labelValues[i] - m_labelValues[i - 1], s_unit);
		// Saved and restored for each label, otherwise the flips and turns below would add up.
		painter->save();
		double sigma = 1;
		if (vertical) {
			if (m_interactive) {
				// After the flip and the turn a local point (a, b) lands on (b, a) of the item, so
				// the positions serve as x for the text. The negative sigma then puts the label
				// left of the line.
				painter->scale(1, -1);
				painter->rotate(270);
				sigma = -1;
			}
			else
				painter->rotate(90);
		}
		else if (m_interactive)
			painter->scale(1, -1);
		QRectF band, textRect;
		// Each k moves the label one height p away from the line: with p = 10 the horizontal bands
		// start at 2.5, 12.5, 22.5 and 32.5.
		for (int k = 0; k < LABEL_BANDS; ++k) {
			if (vertical)
				band = QRectF(QPointF(prev, k * sigma * p), QPointF(pos, (k + 1) * sigma * p)).normalized();
			else
				band = QRectF(QPointF(prev, (k * p + p / 4) * sigma), QPointF(pos, ((k + 1) * p + p / 4) * sigma)).normalized();
			textRect = fm.boundingRect(text);
			textRect.moveCenter(band.center());
			bool collides = false;
			for (const QRectF & d : drawn)
				collides = collides || d.intersects(textRect);
			if (!collides)
				break;
		}
		QRectF used;
		// The united rectangle gives room to a text wider than its span. The area really used is
		// kept for the collision test of the next labels.
		painter->drawText(band.united(textRect), Qt::AlignCenter, text, &used);
		drawn.push_back(used);
		painter->restore();
	}
}


void MeasurementChainGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent *) {
	sendStatusMessage(this, chainHoverText());
}


void MeasurementChainGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *) {
	sendStatusMessage(this, QString());
}

} // namespace V2D


#include "V2D_GraphicsScene2D.h"

namespace V2D {

// A press on a chain that is selected when the event arrives hands the chain to the scene's
// selectChainParts(). Accepting the event makes this item receive the following moves.
void MeasurementChainGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent * event) {
	GraphicsScene2D * s = qobject_cast<GraphicsScene2D *>(scene());
	if (isSelected() && s != nullptr)
		s->selectChainParts(m_chain);
	event->accept();
}


void MeasurementChainGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent * event) {
	// With Ctrl the chain moves only across its own direction. The place holds until the next
	// layout() computes it from the level again.
	if (event->modifiers() & Qt::ControlModifier) {
		if (m_chain.m_orientation == CO_Horizontal)
			setY(event->scenePos().y());
		else
			setX(event->scenePos().x());
		event->accept();
	}
	if (scene() != nullptr)
		scene()->update();
}

} // namespace V2D
