/*
 * Turns a data collection into the graphics items of one sketch and keeps them in step with
 * options, selection and measurement chains. createItemsFromConstruction() places the material
 * items first, derives interface edges from their positions, writes these back into the data
 * collection and then creates the edge, area and chain items. Items are disposable: a change of
 * visibilities clears and rebuilds them, while the chains survive in m_measurementChains and the
 * colours in the maps filled by copyColors(). Font size, line width and unit are static settings
 * of the chain items, so a scene applies its own values again before it is drawn.
 */
#include "V2D_GraphicsScene2D.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <stdexcept>

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "V2D_AreaAssignmentGraphicsItem.h"
#include "V2D_DataCollection2D.h"
#include "V2D_EdgeGraphicsItem.h"
#include "V2D_MaterialAssignmentGraphicsItem.h"
#include "V2D_MeasurementChainGraphicsItem.h"
#include "V2D_Messages.h"

namespace V2D {

// Lets items report hover texts without knowing their scene's signals. An item without a scene, or
// in a scene of another class, makes the cast yield null and the message is dropped.
void sendStatusMessage(QGraphicsItem * item, const QString & message) {
	if (GraphicsScene2D * s = qobject_cast<GraphicsScene2D *>(item->scene()))
		s->receiveStatusMessage(message);
}


namespace {

/*! Style of an area: the kind's style of the name, else the default in the name's colour. */
AreaStyle resolveStyle(const AreaStyleMap & styles, const ColorMap & colors, const QString & name) {
	auto it = styles.find(name);
	if (it != styles.end())
		return it->second;
	// A name found in neither map keeps the default style with its default colour.
	AreaStyle style;
	auto c = colors.find(name);
	if (c != colors.end())
		style.m_color = c->second;
	return style;
}

} // namespace


// With a null collection nothing is built and the scene stays empty until setupForPaintDevice()
// supplies one.
GraphicsScene2D::GraphicsScene2D(QPaintDevice * paintDevice, DataCollection2D * dataCollection, bool interactive,
								 QObject * parent) :
	QGraphicsScene(parent), m_dataCollection(dataCollection), m_paintDevice(paintDevice), m_interactive(interactive)
{
	clear();
	copyColors();
	if (m_dataCollection != nullptr) {
		createItemsFromConstruction();
		update();
	}
}


GraphicsScene2D::~GraphicsScene2D() {
	// Signals are blocked first, so that receivers are not called about selection or content
	// changes while the items are being destroyed.
	blockSignals(true);
	clear();
}


// The scene works on copies of the colour maps, so they have to be fetched again whenever the data
// collection is replaced, and before items are created, because resolveStyle() reads them.
void GraphicsScene2D::copyColors() {
	if (m_dataCollection == nullptr)
		return;
	m_outputColors = m_dataCollection->outputColors();
	m_fieldConditionColors = m_dataCollection->fieldConditionColors();
	m_initialConditionColors = m_dataCollection->initialConditionColors();
}


// Does not check the data collection; callers must have made sure that it exists. Position and
// size are both scaled, so cells that adjoin in the grid still adjoin in the scene.
QRectF GraphicsScene2D::cellRect(int xStart, int yStart, int xEnd, int yEnd) const {
	QRectF r = m_dataCollection->gridGeometry().rect(xStart, yStart, xEnd, yEnd);
	return QRectF(r.topLeft() * m_scaleFactor, r.size() * m_scaleFactor);
}


// Adds items without removing those already there, except for the chains, so callers run clear()
// before a rebuild. The order of steps matters: edges are derived from the material items, and
// edge items are created from the derived edges.
void GraphicsScene2D::createItemsFromConstruction() {
	if (m_dataCollection == nullptr || !m_dataCollection->isValid())
		return;
	// A hidden group gets no items at all. With hidden materials the edge derivation below
	// therefore finds nothing to work on, and no interfaces between materials are added.
	if (m_objectVisibilities[OG_Materials] != Hidden) {
		for (const MaterialAssignment & m : m_dataCollection->materialAssignments()) {
			MaterialAssignmentGraphicsItem * item = new MaterialAssignmentGraphicsItem(m);
			QRectF r = cellRect(m.m_xStart, m.m_yStart, m.m_xEnd, m.m_yEnd);
			item->setPos(r.topLeft());
			item->setRect(0, 0, r.width(), r.height());
			item->setGreyed(m_objectVisibilities[OG_Materials] == Grey);
			addItem(item);
		}
	}
	// edges() refers to the collection's own list, so this change outlasts the scene. Derived
	// edges of an earlier build are dropped first; otherwise they would still be drawn after the
	// materials had been hidden. Boundary and contact edges are kept.
	std::vector<Edge> & edges = m_dataCollection->edges();
	edges.erase(std::remove_if(edges.begin(), edges.end(), [](const Edge & e) {
					return e.m_edgeType == ET_AssignmentInterface || e.m_edgeType == ET_OpenInterface;
				}), edges.end());
	// Starts only when all material items are in the scene, since createMaterialEdges() finds
	// neighbours by searching the scene.
	for (QGraphicsItem * i : items()) {
		if (i->type() != MATERIAL_ITEM_TYPE)
			continue;
		MaterialAssignmentGraphicsItem * m = static_cast<MaterialAssignmentGraphicsItem *>(i);
		for (int d : {ED_Top, ED_Bottom, ED_Left, ED_Right})
			createMaterialEdges(m, d);
	}
	createEdgeItemsFromConstruction();
	createAreaAssignmentItemsFromConstruction();
	createMeasurementChainItems();
	// A report keeps the rectangle it was given. If the stored rectangle is still null, setting it
	// makes Qt derive the scene rectangle from the items instead.
	if (m_interactive && m_storedSceneRect.isValid())
		updateSceneRect();
	else
		setSceneRect(m_storedSceneRect);
	update();
}


// Splits one side of a material into parts that touch other materials and parts that do not. For
// side cells 2 to 5 and a neighbour on 4 to 8, the larger start and the smaller end give an
// assignment interface on 4 to 5. Erasing the neighbour's cells leaves 2 and 3, which become an
// open interface on 2 to 3.
void GraphicsScene2D::createMaterialEdges(MaterialAssignmentGraphicsItem * item, int d) {
	const SideCells sc = sideCells(item->record(), d);
	std::set<int> uncovered;
	for (int i = sc.m_from; i <= sc.m_to; ++i)
		uncovered.insert(i);
	const bool horizontalSide = d == ED_Top || d == ED_Bottom;
	const QRectF search = neighbourSearchRect(item, d);
	for (QGraphicsItem * i : items(search, Qt::IntersectsItemShape)) {
		if (i->type() != MATERIAL_ITEM_TYPE || i == item)
			continue;
		// The neighbour is measured with the same direction as the item, so both ranges run along
		// the same axis. Only its range is used; the fixed row or column of the new edge comes
		// from the item itself.
		const SideCells n = sideCells(static_cast<MaterialAssignmentGraphicsItem *>(i)->record(), d);
		const int a = std::max(sc.m_from, n.m_from), b = std::min(sc.m_to, n.m_to);
		if (horizontalSide)
			m_dataCollection->addEdge(Edge(d, ET_AssignmentInterface, Qt::black, a, sc.m_fixed, b, sc.m_fixed));
		else
			m_dataCollection->addEdge(Edge(d, ET_AssignmentInterface, Qt::black, sc.m_fixed, a, sc.m_fixed, b));
		// The neighbour may reach past this side; erasing a cell that is not in the set does
		// nothing.
		for (int k = n.m_from; k <= n.m_to; ++k)
			uncovered.erase(k);
	}
	if (uncovered.empty())
		return;
	const int a = *uncovered.begin(), b = *uncovered.rbegin();
	if (horizontalSide)
		m_dataCollection->addEdge(Edge(d, ET_OpenInterface, Qt::black, a, sc.m_fixed, b, sc.m_fixed));
	else
		m_dataCollection->addEdge(Edge(d, ET_OpenInterface, Qt::black, sc.m_fixed, a, sc.m_fixed, b));
}


// Returns a strip just outside the given side. Its depth is half the smallest grid step, so it
// reaches into the adjoining cell but never through it: a smallest step of 10 gives a strip 5
// deep. Unusable input gives a null rectangle, an unknown direction throws.
QRectF GraphicsScene2D::neighbourSearchRect(const QGraphicsItem * item, int d) const {
	if (m_dataCollection == nullptr || !m_dataCollection->isValid() || item == nullptr)
		return QRectF();
	const double px = item->pos().x(), py = item->pos().y();
	const double w = item->boundingRect().width(), h = item->boundingRect().height();
	const double m = m_dataCollection->gridGeometry().m_minStep / 2 * m_scaleFactor;
	// Only top and bottom depend on the mode. The interactive view mirrors y, so there the top
	// side lies at the larger scene y, py + h, while in a report it lies at py.
	switch (d) {
		case ED_Top:
			return m_interactive ? QRectF(px, py + h, w, m) : QRectF(px, py - m, w, m);
		case ED_Bottom:
			return m_interactive ? QRectF(px, py - m, w, m) : QRectF(px, py + h, w, m);
		case ED_Left:
			return QRectF(px - m, py, m, h);
		case ED_Right:
			return QRectF(px + w, py, m, h);
		default:
			throw std::invalid_argument(MSG_NO_NEIGHBOUR_DIRECTION);
	}
}


void GraphicsScene2D::createEdgeItemsFromConstruction() {
	const bool mirrored = m_dataCollection->gridGeometry().m_mirrorY;
	for (const Edge & e : m_dataCollection->edges()) {
		// Visibility groups exist here only for boundary and contact edges. Edges of other types
		// are drawn ungreyed whatever the settings; those between materials vanish with the
		// materials because they are not derived then.
		bool greyed = false;
		if (e.m_edgeType == ET_Boundary || e.m_edgeType == ET_Contact) {
			ObjectsVisibility v = m_objectVisibilities[e.m_edgeType == ET_Boundary ? OG_Interfaces : OG_ContactConditions];
			if (v == Hidden)
				continue;
			greyed = v == Grey;
		}
		EdgeGraphicsItem * item = new EdgeGraphicsItem(e);
		item->setGreyed(greyed);
		const QRectF r = cellRect(e.m_xStart, e.m_yStart, e.m_xEnd, e.m_yEnd);
		const double w = r.width(), h = r.height();
		item->setPos(r.topLeft());
		// the top of a row range lies at the rectangle's bottom in the view (y up) and at its
		// top when the geometry mirrors y (reports)
		const double topY = mirrored ? 0 : h, bottomY = mirrored ? h : 0;
		// The line is given relative to the item's position. For a range 300 wide and 200 high, a
		// top edge runs at y = 200 in the view and at y = 0 in a mirrored report.
		switch (e.m_edgeDirection) {
			case ED_Top: item->setLine(0, topY, w, topY); break;
			case ED_Bottom: item->setLine(0, bottomY, w, bottomY); break;
			case ED_Left: item->setLine(0, 0, 0, h); break;
			case ED_Right: item->setLine(w, 0, w, h); break;
			default: break;
		}
		addItem(item);
	}
}


void GraphicsScene2D::createAreaAssignmentItemsFromConstruction() {
	if (m_dataCollection == nullptr || !m_dataCollection->isValid())
		return;
	struct Kind {
		const std::vector<AreaAssignment> *	areas;
		const AreaStyleMap *				styles;
		const ColorMap *					colors;
		ObjectGroup							group;
		const char *						warning;
	};
	// Binds each kind of area to its styles, colours and visibility group. setAreaStyles() makes
	// the same choice from the assignment type, so a change here has to be repeated there.
	const Kind kinds[] = {
		{&m_dataCollection->fieldConditionAreas(), &m_sourceStyles, &m_fieldConditionColors, OG_FieldConditions,
		 MSG_NO_SOURCE_AREAS},
		{&m_dataCollection->initialConditionAreas(), &m_initialStyles, &m_initialConditionColors, OG_InitialConditions,
		 MSG_NO_INITIAL_AREAS},
		{&m_dataCollection->outputAreas(), &m_outputStyles, &m_outputColors, OG_Outputs, nullptr}
	};
	for (const Kind & k : kinds) {
		const ObjectsVisibility v = m_objectVisibilities[k.group];
		if (v == Hidden)
			continue;
		std::vector<AreaAssignment> sorted = *k.areas;
		// Larger areas are added first. Qt stacks siblings of equal z value in insertion order, so
		// a small area ends up above a large one that covers it and can still be seen and hovered.
		// The name decides between equal sizes, which keeps the order independent of the input.
		std::stable_sort(sorted.begin(), sorted.end(), [](const AreaAssignment & a, const AreaAssignment & b) {
			if (a.cellCount() != b.cellCount())
				return a.cellCount() > b.cellCount();
			return a.m_name < b.m_name;
		});
		int added = 0;
		for (const AreaAssignment & a : sorted) {
			if (!a.m_valid)
				continue;
			AreaAssignmentGraphicsItem * item = new AreaAssignmentGraphicsItem(a.m_name, a.m_type);
			item->setGreyed(v == Grey);
			item->setAreaStyle(resolveStyle(*k.styles, *k.colors, a.m_name));
			const QRectF r = cellRect(a.m_xStart, a.m_yStart, a.m_xEnd, a.m_yEnd);
			item->setPos(r.topLeft());
			item->setRect(0, 0, r.width(), r.height());
			addItem(item);
			++added;
		}
		// Warns only if areas were given and not one of them was valid, for example three areas
		// and no item. Some invalid areas among valid ones are skipped silently, as are all areas
		// of a hidden group.
		if (!sorted.empty() && added == 0 && k.warning != nullptr)
			KOR::message(KOR::FormatText(k.warning).arg(sorted.size()), KOR::MSG_WARNING,
						 "[V2D::GraphicsScene2D::createAreaAssignmentItemsFromConstruction]", -1);
	}
	for (const HighlightArea & h : m_dataCollection->highlightAreas()) {
		// Negative or reversed cell ranges are skipped before they reach the grid geometry. A
		// range of a single cell, with equal start and end, passes.
		if (h.m_xStart < 0 || h.m_xEnd < h.m_xStart || h.m_yStart < 0 || h.m_yEnd < h.m_yStart)
			continue;
		// Highlight areas belong to no visibility group, so they are neither hidden nor greyed.
		// The type 6 is what setAreaStyles() later recognises them by.
		AreaAssignmentGraphicsItem * item = new AreaAssignmentGraphicsItem(h.m_name, 6);
		item->setAreaStyle(h.m_style);
		const QRectF r = cellRect(h.m_xStart, h.m_yStart, h.m_xEnd, h.m_yEnd);
		item->setPos(r.topLeft());
		item->setRect(0, 0, r.width(), r.height());
		addItem(item);
	}
}


MeasurementChainGraphicsItem * GraphicsScene2D::createMeasurementChainItem(const MeasurementChain & chain, int number) {
	if (m_dataCollection == nullptr || !m_dataCollection->isValid())
		return nullptr;
	MeasurementChainGraphicsItem * item = new MeasurementChainGraphicsItem(
		chain, m_dataCollection->gridGeometry(), m_scaleFactor, m_interactive, number, m_labelScaleFactor);
	applyChainProperties(item);
	addItem(item);
	return item;
}


// Spacing is stored in each item, the other settings are shared by all of them, hence the two ways
// of setting them.
void GraphicsScene2D::applyChainProperties(MeasurementChainGraphicsItem * item) {
	applySharedChainSettings();
	item->setSpacing(m_chainSpacing);
}


void GraphicsScene2D::applySharedChainSettings() {
	MeasurementChainGraphicsItem::setLineWidth(m_lineWidth);
	MeasurementChainGraphicsItem::setFontSize(m_labelFontSize);
	MeasurementChainGraphicsItem::setUnit(m_labelUnit);
}


void GraphicsScene2D::createMeasurementChain(int orientation) {
	MeasurementChain chain;
	chain.m_orientation = orientation;
	for (const MaterialAssignment & m : selectedMaterialAssignments())
		chain.m_elements.push_back(MeasurementChainElement(m));
	for (const Edge & e : selectedEdges())
		chain.m_elements.push_back(MeasurementChainElement(e));
	// Returns before anything is stored, so an empty chain never enters the list.
	if (chain.m_elements.empty()) {
		emit statusMessageChanged(MSG_NO_CHAIN_SELECTION);
		return;
	}
	addMeasurementChain(chain);
	update();
}


// The chain is stored before it is counted, so its number includes itself: after two chains of the
// same orientation the new one gets 3. The scene rectangle is adapted last, because contentRect()
// must already find the new item.
void GraphicsScene2D::addMeasurementChain(const MeasurementChain & chain) {
	m_measurementChains.push_back(chain);
	int number = 0;
	for (const MeasurementChain & c : m_measurementChains)
		if (c.m_orientation == chain.m_orientation)
			++number;
	createMeasurementChainItem(chain, number);
	updateSceneRect();
}


void GraphicsScene2D::importMeasurementChains(const std::vector<MeasurementChainInfo> & chains) {
	for (const MeasurementChainInfo & info : chains) {
		if (m_dataCollection == nullptr)
			break;
		addMeasurementChain(MeasurementChain::fromInfo(info, *m_dataCollection));
	}
	update();
}


void GraphicsScene2D::setMeasurementChains(const std::vector<MeasurementChainInfo> & chains) {
	m_measurementChains.clear();
	if (m_dataCollection == nullptr)
		return;
	for (const MeasurementChainInfo & info : chains)
		m_measurementChains.push_back(MeasurementChain::fromInfo(info, *m_dataCollection));
}


// Recreates the chain items from the stored list and so discards whatever selection they had. The
// loop runs over a copy of the item list, which allows deleting on the way; removeItem() passes
// ownership to the caller, hence the delete.
void GraphicsScene2D::createMeasurementChainItems() {
	for (QGraphicsItem * i : items()) {
		if (i->type() == CHAIN_ITEM_TYPE) {
			removeItem(i);
			delete i;
		}
	}
	// Horizontal chains and the others are counted separately, so each group starts at 1 in the
	// order of the list.
	int horizontal = 0, other = 0;
	for (const MeasurementChain & c : m_measurementChains)
		createMeasurementChainItem(c, c.m_orientation == CO_Horizontal ? ++horizontal : ++other);
}


std::vector<MeasurementChainInfo> GraphicsScene2D::measurementChains() const {
	std::vector<MeasurementChainInfo> infos;
	for (const MeasurementChain & c : m_measurementChains)
		infos.push_back(c.info());
	return infos;
}


MeasurementChainProperties GraphicsScene2D::measurementChainProperties() const {
	MeasurementChainProperties p;
	p.m_labelFontSize = m_labelFontSize;
	p.m_labelUnit = m_labelUnit;
	p.m_lineWidth = m_lineWidth;
	p.m_chainSpacing = m_chainSpacing;
	return p;
}


std::vector<MaterialAssignment> GraphicsScene2D::selectedMaterialAssignments() const {
	std::vector<MaterialAssignment> list;
	for (QGraphicsItem * i : selectedItems())
		if (i->type() == MATERIAL_ITEM_TYPE)
			list.push_back(static_cast<MaterialAssignmentGraphicsItem *>(i)->record());
	return list;
}


std::vector<Edge> GraphicsScene2D::selectedEdges() const {
	std::vector<Edge> list;
	for (QGraphicsItem * i : selectedItems())
		if (i->type() == EDGE_ITEM_TYPE)
			list.push_back(static_cast<EdgeGraphicsItem *>(i)->record());
	return list;
}


// Adds to the present selection without clearing it. The validity checks keep an unused material
// or edge of a chain element from being compared with the items.
void GraphicsScene2D::selectChainParts(const MeasurementChain & chain) {
	for (QGraphicsItem * i : items()) {
		for (const MeasurementChainElement & e : chain.m_elements) {
			if (i->type() == MATERIAL_ITEM_TYPE && e.m_material.isValid() &&
				static_cast<MaterialAssignmentGraphicsItem *>(i)->record() == e.m_material)
				i->setSelected(true);
			if (i->type() == EDGE_ITEM_TYPE && e.m_edge.isValid() &&
				static_cast<EdgeGraphicsItem *>(i)->record() == e.m_edge)
				i->setSelected(true);
		}
	}
}


void GraphicsScene2D::setDisplaySettings(const SketchDisplaySettings & settings) {
	setGridVisible(settings.m_gridVisible);
	m_gridColor = settings.m_gridColor;
	m_backgroundColor = settings.m_backgroundColor;
	m_objectVisibilities = settings.m_objectVisibilities;
	// The interactive scene fits its rectangle to the content again, whereas a report returns to
	// the stored rectangle, which must therefore be set before this call.
	if (m_interactive)
		updateSceneRect();
	else
		setSceneRect(m_storedSceneRect);
	emit changed(QList<QRectF>() << sceneRect());
}


// The order of steps counts. The stored rectangle comes before the display settings, which apply
// it; the collection comes before the chains, which are resolved against it; old items and colours
// are replaced before the rebuild.
void GraphicsScene2D::setupForPaintDevice(const QRectF & rect, QPaintDevice * device, DataCollection2D * dc,
										  const ConstructionViewSetup2D & setup)
{
	assert(device && "device");
	m_paintDevice = device;
	const ConstructionViewSettings & o = setup.m_viewSettings;
	// Limits the label scale from below: 0.05 becomes 0.1, and zero or negative values cannot
	// reach the chain items.
	m_labelScaleFactor = std::max(o.m_reportLabelScaleFactor, 0.1);
	m_storedSceneRect = rect;
	m_scaleFactor = 1.0;
	setDisplaySettings(o.displaySettings());
	setMCProperties(o.measurementChainProperties());
	setAreaStyles(o.m_outputStyles, o.m_sourceStyles, o.m_initialStyles);
	m_dataCollection = dc;
	setMeasurementChains(o.m_measurementChains);
	clear();
	copyColors();
	createItemsFromConstruction();
}


// The construction part starts at the origin and is computed from the grid, not from the items, so
// hiding groups does not change it. Chains lie outside the construction and are added by their
// items' rectangles. Without valid data and chains the result is empty.
QRectF GraphicsScene2D::contentRect() const {
	QRectF r;
	if (m_dataCollection != nullptr && m_dataCollection->isValid()) {
		QRectF w = m_dataCollection->gridGeometry().wholeRect();
		r = QRectF(0, 0, w.width() * m_scaleFactor, w.height() * m_scaleFactor);
	}
	for (QGraphicsItem * i : items())
		if (i->type() == CHAIN_ITEM_TYPE)
			r = r.united(i->sceneBoundingRect());
	return r;
}


void GraphicsScene2D::updateSceneRect() {
	const QRectF c0 = sceneRect();
	const QRectF content = contentRect();
	// Also protects the divisions below from a zero width or height.
	if (content.isEmpty())
		return;
	QRectF r;
	if (c0.isEmpty())
		r = content;
	else {
		// The smaller ratio decides, so the content fits in both directions while the aspect ratio
		// stays. A current rectangle of 200 x 100 and content of 400 x 100 give k = 0.5 and a new
		// rectangle of 400 x 200.
		const double k = std::min(c0.width() / content.width(), c0.height() / content.height());
		r = QRectF(content.topLeft(), c0.size() / k);
		// the interactive view shows the rectangle fitted: keep the content in its middle
		if (m_interactive)
			r.moveCenter(content.center());
	}
	setSceneRect(r);
	m_storedSceneRect = r;
}


void GraphicsScene2D::setGridVisible(bool visible) {
	m_gridVisible = visible;
	update();
}


// Keeps the value in the scene as well as in the shared chain setting, because another scene may
// overwrite the latter before this one is drawn again.
void GraphicsScene2D::setFontSize(int fontSize) {
	m_labelFontSize = fontSize;
	applySharedChainSettings();
	update();
}


void GraphicsScene2D::setLineWidth(int lineWidth) {
	m_lineWidth = lineWidth;
	applySharedChainSettings();
	update();
}


void GraphicsScene2D::setUnit(QString unit) {
	m_labelUnit = unit;
	applySharedChainSettings();
	update();
}


void GraphicsScene2D::setSpace(int space) {
	m_chainSpacing = space;
	for (QGraphicsItem * i : items())
		if (i->type() == CHAIN_ITEM_TYPE)
			static_cast<MeasurementChainGraphicsItem *>(i)->setSpacing(space);
	update();
}


void GraphicsScene2D::setMCProperties(MeasurementChainProperties p) {
	m_labelFontSize = p.m_labelFontSize;
	m_labelUnit = p.m_labelUnit;
	m_lineWidth = p.m_lineWidth;
	applySharedChainSettings();
	setSpace(p.m_chainSpacing);
}


// Restyles the existing area items in place. The new maps are stored even if there are no items
// yet, as the next rebuild reads them.
void GraphicsScene2D::setAreaStyles(AreaStyleMap outputStyles, AreaStyleMap sourceStyles, AreaStyleMap initialStyles) {
	m_outputStyles = outputStyles;
	m_sourceStyles = sourceStyles;
	m_initialStyles = initialStyles;
	for (QGraphicsItem * i : items()) {
		if (i->type() != AREA_ITEM_TYPE)
			continue;
		AreaAssignmentGraphicsItem * a = static_cast<AreaAssignmentGraphicsItem *>(i);
		if (a->assignmentType() == 6)
			continue; // highlight areas keep their own style
		ObjectGroup g = OG_InitialConditions;
		const AreaStyleMap * styles = &m_initialStyles;
		const ColorMap * colors = &m_initialConditionColors;
		if (a->assignmentType() == VALLORN::Assignment::AT_Output) {
			g = OG_Outputs; styles = &m_outputStyles; colors = &m_outputColors;
		}
		else if (a->assignmentType() == VALLORN::Assignment::AT_FieldCondition) {
			g = OG_FieldConditions; styles = &m_sourceStyles; colors = &m_fieldConditionColors;
		}
		// setAreaStyle() shows or hides the item by the style's own flag, so a hidden group has to
		// be enforced after it; in the opposite order a visible style would bring the item back.
		a->setAreaStyle(resolveStyle(*styles, *colors, a->name()));
		a->setGreyed(m_objectVisibilities[g] == Grey);
		if (m_objectVisibilities[g] == Hidden)
			a->setVisible(false);
	}
	update();
}


// A full rebuild is needed because hidden groups have no items that could simply be shown again.
// The selection is lost with the old items.
void GraphicsScene2D::setObjectVisibilities(ObjectVisibilities v) {
	m_objectVisibilities = v;
	clear();
	createItemsFromConstruction();
}


void GraphicsScene2D::receiveStatusMessage(QString message) {
	emit statusMessageChanged(message);
}


void GraphicsScene2D::removeSelectedMeasurementChains() {
	for (QGraphicsItem * i : selectedItems()) {
		if (i->type() != CHAIN_ITEM_TYPE)
			continue;
		MeasurementChainGraphicsItem * c = static_cast<MeasurementChainGraphicsItem *>(i);
		// The chain must leave the list too, or the next rebuild would bring it back. Only the
		// first equal entry is erased, so of two identical chains one remains for the other item.
		// The lookup comes before the delete since it reads the chain from the item.
		auto it = std::find(m_measurementChains.begin(), m_measurementChains.end(), c->chain());
		if (it != m_measurementChains.end())
			m_measurementChains.erase(it);
		removeItem(c);
		delete c;
	}
	clearSelection();
	renumberChainItems();
	update();
}


void GraphicsScene2D::renumberChainItems() {
	int horizontal = 0, other = 0;
	for (QGraphicsItem * i : items()) {
		if (i->type() != CHAIN_ITEM_TYPE)
			continue;
		MeasurementChainGraphicsItem * c = static_cast<MeasurementChainGraphicsItem *>(i);
		c->setLevel(c->chain().m_orientation == CO_Horizontal ? ++horizontal : ++other);
	}
}


// Other keys are ignored here, and key releases are not passed on to the base class.
void GraphicsScene2D::keyReleaseEvent(QKeyEvent * event) {
	if (event->key() == Qt::Key_Delete)
		removeSelectedMeasurementChains();
}


void GraphicsScene2D::mousePressEvent(QGraphicsSceneMouseEvent * event) {
	if (event->button() == Qt::RightButton) {
		event->ignore(); // the view pans
		return;
	}
	// Qt returns the items with the topmost first, so the first one is what the user sees under
	// the cursor.
	const QList<QGraphicsItem *> under = items(event->scenePos());
	QGraphicsItem * candidate = under.isEmpty() ? nullptr : under.first();
	// With greyed materials the topmost material is taken even if an edge or area lies above it.
	if (m_objectVisibilities[OG_Materials] == Grey) {
		for (QGraphicsItem * i : under) {
			if (i->type() == MATERIAL_ITEM_TYPE) {
				candidate = i;
				break;
			}
		}
	}
	const bool selectable = candidate != nullptr && (candidate->flags() & QGraphicsItem::ItemIsSelectable);
	const Qt::KeyboardModifiers mod = event->modifiers();
	// A plain click replaces the selection, and on empty ground just clears it. Shift adds the
	// candidate, Shift with Ctrl removes it; Ctrl alone acts like a plain click.
	if (!(mod & Qt::ShiftModifier)) {
		clearSelection();
		if (selectable)
			candidate->setSelected(true);
	}
	else if (selectable)
		candidate->setSelected(!(mod & Qt::ControlModifier));
	// Called after the selection is set, so that the items receive the press; the one that accepts
	// it becomes the mouse grabber, which mouseReleaseEvent() has to release.
	QGraphicsScene::mousePressEvent(event);
	event->accept();
}


void GraphicsScene2D::mouseReleaseEvent(QGraphicsSceneMouseEvent * event) {
	if (event->button() == Qt::RightButton)
		return;
	// the base is not called (it would change the selection); release the grab it made
	if (QGraphicsItem * g = mouseGrabberItem())
		g->ungrabMouse();
	event->accept();
}


// The base is not called, so the second press of a double click neither reaches an item nor alters
// the selection made by the first.
void GraphicsScene2D::mouseDoubleClickEvent(QGraphicsSceneMouseEvent * event) {
	if (event->button() != Qt::RightButton)
		event->accept();
}


void GraphicsScene2D::drawBackground(QPainter * painter, const QRectF & rect) {
	// the chain settings are shared by all scenes: this scene's count while it is drawn
	applySharedChainSettings();
	if (!m_gridVisible)
		return;
	painter->fillRect(rect, m_backgroundColor);
	if (m_dataCollection == nullptr || !m_dataCollection->isValid())
		return;
	painter->setRenderHint(QPainter::Antialiasing, true);
	QPen pen(m_gridColor, 0);
	pen.setCosmetic(true);
	painter->setPen(pen);
	const GridGeometry & g = m_dataCollection->gridGeometry();
	double x = 0;
	painter->drawLine(QPointF(0, rect.top()), QPointF(0, rect.bottom()));
	// Lines lie at the running sum of the steps: steps of 2 and 3 give lines at 0, 2 and 5. The
	// steps are not scaled, which agrees with cellRect() only while m_scaleFactor is 1.0.
	for (double s : g.m_xSteps) {
		x += s;
		painter->drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
	}
	double y = 0;
	auto hline = [&](double v) {
		// report scenes mirror y: row lines count from the bottom there
		const double yy = g.m_mirrorY ? g.m_totalHeight - v : v;
		painter->drawLine(QPointF(rect.left(), yy), QPointF(rect.right(), yy));
	};
	hline(0);
	for (double s : g.m_ySteps) {
		y += s;
		hline(y);
	}
}

} // namespace V2D
