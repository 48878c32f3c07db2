/*
 * Shows the project's grid as a scene of cells, lines, markers and highlights, and keeps one
 * rectangular cell selection in step with mouse, keyboard and callers. Project changes reach
 * onModified, which leads to rebuildScene; that computes the index grids first and then replaces
 * the items, or shows an error text instead. m_selectionRect and m_selectionSideTypes are updated
 * together, and scene signals are blocked while many items change so that listeners get one
 * summary signal. Scene units are grid positions times RESOLUTION, and row 0 lies at the bottom.
 */
#include "VlrConstructionGraphicsView.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <VALLORN_Project.h>

#include "VlrConstructionGraphicsItems.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"

namespace {

/*! Kinds of boundary lines. */
enum LineKind {
	// Nothing to draw; it also serves as end mark for the runs in createBoundaryLines.
	LK_None = 0,
	// Material on one side only, with no interface bit set there.
	LK_Open = 1,
	// Material on one side only, with an interface assigned to that side.
	LK_Interface = 2,
	// Two different material references meet.
	LK_MaterialChange = 3,
	// A contact condition between two materials; it takes precedence over a material change.
	LK_Contact = 4
};

// An axis without steps counts as one cell of size 1, so the view always has at least one column,
// row and layer to build. setNiceScale recognises such an axis by this exact 1.0.
std::vector<double> stepsOrOne(const KOR::UnitVector & steps) {
	if (steps.empty())
		return std::vector<double>(1, 1.0);
	return steps.m_values;
}

// The set holds indices into the assignment list; those past its end are skipped.
bool hasContact(const std::set<unsigned int> & sideAssignments, const std::vector<VALLORN::Assignment> & assignments) {
	for (unsigned int a : sideAssignments)
		if (a < assignments.size() && assignments[a].m_type == VALLORN::Assignment::AT_ContactCondition)
			return true;
	return false;
}

QPen cosmeticPen(const QColor & c, int width, Qt::PenStyle style) {
	QPen p(c);
	p.setWidth(width);
	p.setStyle(style);
	// A cosmetic pen keeps its width in pixels at every zoom level; otherwise the lines would grow
	// with the cells.
	p.setCosmetic(true);
	return p;
}

} // namespace


VlrConstructionGraphicsView::VlrConstructionGraphicsView(QWidget * parent) :
	VlrZoomMeshGraphicsView(parent)
{
	m_scene = new VlrConstructionGraphicsScene(this, this);
	setScene(m_scene);
	// Turns y upwards, so row 0 lies at the bottom. Text items have to undo this flip or ignore
	// the view's transformation.
	scale(1, -1);
	setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
	setGridStep(1);
	setResolution(RESOLUTION);
	zoomOut();
	// A cell counts as selected as soon as the rubber band touches it, without being fully
	// enclosed.
	setRubberBandSelectionMode(Qt::IntersectsItemBoundingRect);
	setDragMode(QGraphicsView::RubberBandDrag);
	connect(&VlrProjectHandler::instance(), &VlrProjectHandler::modified, this, &VlrConstructionGraphicsView::onModified);
	QAction * selectAll = new QAction(tr("Select all"), this);
	selectAll->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_A));
	addAction(selectAll);
	connect(selectAll, &QAction::triggered, this, &VlrConstructionGraphicsView::onSelectAll);
	connect(m_scene, &QGraphicsScene::selectionChanged, this, &VlrConstructionGraphicsView::onSelectionChanged);
	// All four values at NO_SELECTION stand for "nothing selected"; the other methods set them
	// together.
	m_selectionRect.set(NO_SELECTION, NO_SELECTION, NO_SELECTION, NO_SELECTION);
	m_selectionSideTypes.clear();
	// The view filters its own events, so eventFilter gets key presses before QGraphicsView would
	// scroll on them.
	installEventFilter(this);
}


VlrConstructionGraphicsView::~VlrConstructionGraphicsView() {
	// the items go with the scene; nothing may react to their removal
	m_scene->blockSignals(true);
}


// Valid edges are 0 to m_columnCount. In equidistant mode the total width is shared evenly: widths
// 1, 2 and 5 put edge 1 at 8/3 instead of 1.
double VlrConstructionGraphicsView::xPos(unsigned int edge) const {
	if (m_equidistant)
		return m_columnCount == 0 ? 0 : m_xCoordinates.back() * edge / m_columnCount;
	return m_xCoordinates[edge];
}


double VlrConstructionGraphicsView::yPos(unsigned int edge) const {
	if (m_equidistant)
		return m_rowCount == 0 ? 0 : m_yCoordinates.back() * edge / m_rowCount;
	return m_yCoordinates[edge];
}


// Finds the first column whose right edge lies beyond x, so a point on an inner edge belongs to
// the column on its right. A negative x gives column 0, and x at or past the last edge gives
// m_columnCount, which callers treat as outside. Uses the true coordinates, also in equidistant
// mode.
unsigned int VlrConstructionGraphicsView::columnOf(double x) const {
	for (unsigned int i = 0; i < m_columnCount; ++i)
		if (m_xCoordinates[i + 1] > x)
			return i;
	return m_columnCount;
}


// Same rules as columnOf: an inner edge belongs to the row above it, and m_rowCount means past the
// grid.
unsigned int VlrConstructionGraphicsView::rowOf(double y) const {
	for (unsigned int j = 0; j < m_rowCount; ++j)
		if (m_yCoordinates[j + 1] > y)
			return j;
	return m_rowCount;
}


QPointF VlrConstructionGraphicsView::markerPos(double x, double y) const {
	if (!m_equidistant)
		return QPointF(RESOLUTION * x, RESOLUTION * y);
	const double w = m_xCoordinates.back();
	const double h = m_yCoordinates.back();
	// With evenly drawn cells a true position has no exact place, so the marker goes to the middle
	// of its cell: column 1 of 4 on a width of 8 gives 1.5 * 8 / 4 = 3. A point past the grid
	// lands half a cell outside.
	return QPointF((columnOf(x) + 0.5) * w / m_columnCount * RESOLUTION,
				   (rowOf(y) + 0.5) * h / m_rowCount * RESOLUTION);
}


bool VlrConstructionGraphicsView::hasMaterial(unsigned int col, unsigned int row) const {
	// The count checks also catch indices that wrapped below zero. The grid is empty before the
	// first build and after a failed one.
	if (col >= m_columnCount || row >= m_rowCount || m_discAssignmentGrid.m_cells.empty())
		return false;
	return m_discAssignmentGrid.cell(col, row, static_cast<unsigned int>(m_zIndex)).m_material != nullptr;
}


void VlrConstructionGraphicsView::onModified(int modificationType, void *) {
	// Other kinds of modification do not affect the drawing and keep the scene, its selection and
	// highlight.
	switch (modificationType) {
		case VlrProjectHandler::MT_ASSIGNMENTS:
		case VlrProjectHandler::MT_MATERIAL_MODIFIED:
		case VlrProjectHandler::MT_MATERIAL_REMOVED:
		case VlrProjectHandler::MT_DEFINITION_REMOVED:
		case VlrProjectHandler::MT_CELL_DIMENSION:
		case VlrProjectHandler::MT_GRID:
		case VlrProjectHandler::MT_ALL:
			break;
		default:
			return;
	}
	if (!VlrProjectHandler::instance().isValid())
		return;
	// Comes before the rebuild, because afterZoomChanged, called at its end, gives the new axis
	// its length from the new coordinates.
	updateRotationAxis(VlrProjectHandler::instance().project().discretization.geometryType() ==
					   VALLORN::Disc::G_RSym);
	rebuildScene();
	// Deferred until control returns to the event loop; the coordinates it reads are already the
	// new ones.
	if (modificationType == VlrProjectHandler::MT_ALL)
		QTimer::singleShot(0, this, &VlrConstructionGraphicsView::resetZoom);
}


void VlrConstructionGraphicsView::showRebuildError(const QString & text) {
	// Deleting selected cells would otherwise call onSelectionChanged in the middle of the
	// clean-up. The explicit selectionCleared at the end informs listeners once.
	m_scene->blockSignals(true);
	clearHighlight();
	qDeleteAll(m_elementItems);
	m_elementItems.clear();
	m_elementMatrix.clear();
	qDeleteAll(m_coordinateMarkers);
	m_coordinateMarkers.clear();
	qDeleteAll(m_gridLines);
	m_gridLines.clear();
	qDeleteAll(m_boundaryLines);
	m_boundaryLines.clear();
	qDeleteAll(m_errorItems);
	m_errorItems.clear();
	updateRotationAxis(false);
	// Pointed to one of the cells just deleted; eventFilter would dereference it.
	m_keyFocus = nullptr;
	// Zero counts make highlighting, selecting all, key moves and coordinateRect return early, so
	// they do not touch the emptied coordinate vectors.
	m_columnCount = m_rowCount = m_layerCount = 0;
	m_usedElementCount = 0;
	m_xCoordinates.clear();
	m_yCoordinates.clear();
	m_discAssignmentGrid = VALLORN::Disc::AssignmentGrid();
	m_boundaryIDGrid = VALLORN::Disc::BoundaryIDGrid();
	m_rebuildError = text;
	QGraphicsSimpleTextItem * t = new QGraphicsSimpleTextItem(text);
	// Keeps the text upright and at a constant pixel size despite the flipped y axis and the zoom.
	t->setFlag(QGraphicsItem::ItemIgnoresTransformations);
	t->setBrush(QColor(160, 0, 0));
	// centred on the origin, in screen pixels
	const QRectF b = t->boundingRect();
	t->setTransform(QTransform::fromTranslate(-b.width() / 2, -b.height() / 2));
	m_scene->addItem(t);
	m_errorItems.append(t);
	m_selectionRect.set(NO_SELECTION, NO_SELECTION, NO_SELECTION, NO_SELECTION);
	m_selectionSideTypes.clear();
	m_scene->blockSignals(false);
	m_scene->setSceneRect(QRectF(-1, -1, 2, 2));
	KOR::message(tr("The construction cannot be shown: %1").arg(text).toStdString(), KOR::MSG_ERROR,
				 "[VlrConstructionGraphicsView::rebuildScene]", -1);
	emit selectionCleared();
}


void VlrConstructionGraphicsView::rebuildScene() {
	if (!VlrProjectHandler::instance().isValid())
		return;
	const VALLORN::Project & p = VlrProjectHandler::instance().project();
	const std::vector<double> dx = stepsOrOne(p.discretization.m_xSteps);
	const std::vector<double> dy = stepsOrOne(p.discretization.m_ySteps);
	const std::vector<double> dz = stepsOrOne(p.discretization.m_zSteps);
	const unsigned int nx = static_cast<unsigned int>(dx.size());
	const unsigned int ny = static_cast<unsigned int>(dy.size());
	const unsigned int nz = static_cast<unsigned int>(dz.size());

	// the index grids first: when the assignments don't fit, nothing of the old grid may stay
	VALLORN::Disc::AssignmentGrid cells;
	VALLORN::Disc::BoundaryIDGrid boundaries;
	try {
		// Both grids are built in local variables and moved to the members after both calls have
		// succeeded, so the members never hold a mix of old and new.
		VALLORN::Disc::updateDiscAssignmentGrid(nx, ny, nz, p.assignments.m_assignments,
												p.materials.m_materialReferences, cells);
		VALLORN::Disc::updateBoundaryIDGrid(nx, ny, nz, p.assignments.m_assignments, boundaries);
	}
	catch (KOR::Exception & ex) {
		showRebuildError(QString::fromStdString(ex.what()));
		return;
	}
	catch (std::exception & ex) {
		showRebuildError(QString::fromStdString(ex.what()));
		return;
	}
	m_rebuildError.clear();
	m_columnCount = nx;
	m_rowCount = ny;
	m_layerCount = nz;
	// Keeps the shown layer if it still exists: layer 5 becomes 2 when the grid shrinks to three z
	// steps.
	if (m_zIndex >= static_cast<int>(nz))
		m_zIndex = static_cast<int>(nz) - 1;
	// Running sums with one entry more than there are cells: steps 0.1 and 0.2 give the edges 0,
	// 0.1 and 0.3. The last entry is the total width, and cell i spans entries i and i + 1.
	m_xCoordinates.assign(1, 0.0);
	for (double w : dx)
		m_xCoordinates.push_back(m_xCoordinates.back() + w);
	m_yCoordinates.assign(1, 0.0);
	for (double h : dy)
		m_yCoordinates.push_back(m_yCoordinates.back() + h);
	m_discAssignmentGrid = std::move(cells);
	m_boundaryIDGrid = std::move(boundaries);

	// Stays blocked while the items are exchanged; deleting a selected cell would otherwise run
	// onSelectionChanged on a half-built scene.
	m_scene->blockSignals(true);
	clearHighlight();
	qDeleteAll(m_errorItems);
	m_errorItems.clear();
	qDeleteAll(m_elementItems);
	m_elementItems.clear();
	qDeleteAll(m_coordinateMarkers);
	m_coordinateMarkers.clear();
	m_keyFocus = nullptr;
	// Indexed by row first, then column, for the lookup in eventFilter. The pointers are the same
	// as in m_elementItems, through which the cells are deleted.
	m_elementMatrix = QVector<QVector<VlrGraphicsItemDiscElement *> >(static_cast<int>(ny),
		QVector<VlrGraphicsItemDiscElement *>(static_cast<int>(nx), nullptr));
	m_usedElementCount = 0;
	const std::vector<VALLORN::MaterialReference> & mats = p.materials.m_materialReferences;
	for (unsigned int i = 0; i < nx; ++i) {
		for (unsigned int j = 0; j < ny; ++j) {
			const double x0 = xPos(i) * RESOLUTION;
			const double y0 = yPos(j) * RESOLUTION;
			VlrGraphicsItemDiscElement * item = new VlrGraphicsItemDiscElement(
				x0, y0, xPos(i + 1) * RESOLUTION - x0, yPos(j + 1) * RESOLUTION - y0, i, j);
			const VALLORN::MaterialReference * m = m_discAssignmentGrid.cell(i, j, static_cast<unsigned int>(m_zIndex)).m_material;
			// Accepts just pointers into the project's current material list. Other cells get a
			// fully transparent brush but still exist as items, so they can be selected.
			if (m != nullptr && m >= mats.data() && m < mats.data() + mats.size()) {
				item->setColor(QColor(m->m_color.m_red, m->m_color.m_green, m->m_color.m_blue, m->m_color.m_alpha));
				++m_usedElementCount;
			}
			else
				item->setColor(QColor(255, 255, 255, 0));
			m_scene->addItem(item);
			m_elementItems.append(item);
			m_elementMatrix[static_cast<int>(j)][static_cast<int>(i)] = item;
		}
	}

	qDeleteAll(m_gridLines);
	m_gridLines.clear();
	const double W = xPos(nx) * RESOLUTION;
	const double H = yPos(ny) * RESOLUTION;
	const QPen gridPen = cosmeticPen(QColor(0, 0, 0, 64), 0, Qt::SolidLine);
	// One line more than there are columns, since both outer borders are drawn. New lines take
	// over the visibility chosen before the rebuild.
	for (unsigned int i = 0; i <= nx; ++i) {
		QGraphicsLineItem * l = m_scene->addLine(xPos(i) * RESOLUTION, 0, xPos(i) * RESOLUTION, H, gridPen);
		l->setZValue(3);
		l->setVisible(m_discGridVisible);
		m_gridLines.append(l);
	}
	for (unsigned int j = 0; j <= ny; ++j) {
		QGraphicsLineItem * l = m_scene->addLine(0, yPos(j) * RESOLUTION, W, yPos(j) * RESOLUTION, gridPen);
		l->setZValue(3);
		l->setVisible(m_discGridVisible);
		m_gridLines.append(l);
	}

	for (const VALLORN::Assignment & a : p.assignments.m_assignments) {
		if (a.m_location != VALLORN::Assignment::AL_Coordinate)
			continue;
		const QPointF c = markerPos(a.m_x, a.m_y);
		VlrGraphicsItemCoordinateElement * marker = new VlrGraphicsItemCoordinateElement(c.x(), c.y(), false);
		m_scene->addItem(marker);
		m_coordinateMarkers.append(marker);
	}

	createBoundaryLines();
	// The new markers still have their default radius; this fits them, and the rotation axis, to
	// the current zoom.
	afterZoomChanged();

	m_selectionRect.set(NO_SELECTION, NO_SELECTION, NO_SELECTION, NO_SELECTION);
	updateSelectionSideTypes();
	m_scene->blockSignals(false);
	emit selectionCleared();

	// Leaves a margin of a tenth on each side: a width of 1000 gives a scene from -100 to 1100.
	const double wi = std::trunc(RESOLUTION * m_xCoordinates.back());
	const double hi = std::trunc(RESOLUTION * m_yCoordinates.back());
	m_scene->setSceneRect(-0.1 * wi, -0.1 * hi, 1.2 * wi, 1.2 * hi);
}


void VlrConstructionGraphicsView::createBoundaryLines() {
	qDeleteAll(m_boundaryLines);
	m_boundaryLines.clear();
	if (!VlrProjectHandler::instance().isValid() || m_discAssignmentGrid.m_cells.empty())
		return;
	const std::vector<VALLORN::Assignment> & assignments = VlrProjectHandler::instance().project().assignments.m_assignments;
	const unsigned int z = static_cast<unsigned int>(m_zIndex);
	const unsigned int nx = m_columnCount;
	const unsigned int ny = m_rowCount;
	// The border lines ask for cells at index -1, which wraps to a huge unsigned value and is
	// answered with "no material", like cells past the far end.
	auto material = [&](unsigned int i, unsigned int j) -> const VALLORN::MaterialReference * {
		if (i >= nx || j >= ny)
			return nullptr;
		return m_discAssignmentGrid.cell(i, j, z).m_material;
	};
	auto mask = [&](unsigned int i, unsigned int j) -> unsigned int {
		if (i >= nx || j >= ny || m_boundaryIDGrid.m_masks.empty())
			return 0;
		return m_boundaryIDGrid.mask(i, j, z);
	};
	// side kind between A (above or right, index a) and B (below or left); unsigned wrap marks "outside"
	auto kind = [&](unsigned int ai, unsigned int aj, unsigned int bi, unsigned int bj, bool horizontal) -> int {
		const VALLORN::MaterialReference * a = material(ai, aj);
		const VALLORN::MaterialReference * b = material(bi, bj);
		if (a != nullptr && b != nullptr) {
			// The contact is read from the upper or right cell of the pair, on its bottom or left
			// side.
			const VALLORN::Disc::CellAssignments & cell = m_discAssignmentGrid.cell(ai, aj, z);
			if (hasContact(horizontal ? cell.m_bottom : cell.m_left, assignments))
				return LK_Contact;
			return a != b ? LK_MaterialChange : LK_None;
		}
		// In the mask, bit 1 is read for the left side, 2 for the right, 4 for the bottom and 8
		// for the top. Cell a lies above or right of the line, so its bottom or left bit counts;
		// for b it is the top or right one.
		if (a != nullptr)
			return (mask(ai, aj) & (horizontal ? 4u : 1u)) ? LK_Interface : LK_Open;
		if (b != nullptr)
			return (mask(bi, bj) & (horizontal ? 8u : 2u)) ? LK_Interface : LK_Open;
		return LK_None;
	};
	// walks the sides 0..count-1 along one grid line, then an end mark; runs of one kind make one line
	auto walk = [](unsigned int count, const std::function<int(unsigned int)> & kindAt,
					   const std::function<void(unsigned int, unsigned int, int)> & line) {
		// Kinds 2, 2, 0, 1 with count 4 give line(0, 2, 2) and line(3, 4, 1). The extra step at k
		// == count closes a run that reaches the border; from and to are edge indices, not cells.
		int runKind = LK_None;
		unsigned int runStart = 0;
		for (unsigned int k = 0; k <= count; ++k) {
			const int kk = k < count ? kindAt(k) : LK_None;
			if (kk == runKind)
				continue;
			if (runKind != LK_None)
				line(runStart, k, runKind);
			runKind = kk;
			runStart = k;
		}
	};
	// Horizontal lines, from the lower border at 0 to the upper one at ny; each compares row i
	// with row i - 1.
	for (unsigned int i = 0; i <= ny; ++i)
		walk(nx, [&](unsigned int j) { return kind(j, i, j, i - 1, true); },
			 [&](unsigned int from, unsigned int to, int k) { addBoundaryLine(xPos(from), yPos(i), xPos(to), yPos(i), k); });
	// Vertical lines in the same way, comparing column j with column j - 1.
	for (unsigned int j = 0; j <= nx; ++j)
		walk(ny, [&](unsigned int i) { return kind(j, i, j - 1, i, false); },
			 [&](unsigned int from, unsigned int to, int k) { addBoundaryLine(xPos(j), yPos(from), xPos(j), yPos(to), k); });
}


void VlrConstructionGraphicsView::addBoundaryLine(double x1, double y1, double x2, double y2, int kind) {
	QGraphicsLineItem * l = new QGraphicsLineItem(x1 * RESOLUTION, y1 * RESOLUTION, x2 * RESOLUTION, y2 * RESOLUTION);
	switch (kind) {
		case LK_Open: {
			// The dashes lie at z 5 over a solid white line at z 4, so the gaps show white instead
			// of the cell colour or grid line. Both go into m_boundaryLines to be deleted
			// together.
			l->setPen(cosmeticPen(Qt::black, 1, Qt::DashDotDotLine));
			QPen white = cosmeticPen(Qt::white, 1, Qt::SolidLine);
			white.setCapStyle(Qt::SquareCap);
			white.setJoinStyle(Qt::BevelJoin);
			QGraphicsLineItem * under = new QGraphicsLineItem(l->line());
			under->setPen(white);
			under->setZValue(4);
			m_scene->addItem(under);
			m_boundaryLines.append(under);
		} break;
		case LK_Interface: l->setPen(cosmeticPen(Qt::black, 3, Qt::SolidLine)); break;
		case LK_MaterialChange: l->setPen(cosmeticPen(Qt::black, 1, Qt::SolidLine)); break;
		case LK_Contact: l->setPen(cosmeticPen(Qt::black, 3, Qt::DashLine)); break;
		default: break;
	}
	l->setZValue(5);
	m_scene->addItem(l);
	m_boundaryLines.append(l);
}


void VlrConstructionGraphicsView::updateRotationAxis(bool rotationSymmetric) {
	delete m_axisLine;
	delete m_axisUnderLine;
	delete m_axisLabel;
	// The pointers are reset because afterZoomChanged tests m_axisLabel alone and then uses both
	// lines; the three must exist together or not at all.
	m_axisLine = nullptr;
	m_axisUnderLine = nullptr;
	m_axisLabel = nullptr;
	if (!rotationSymmetric)
		return;
	QPen pen = cosmeticPen(Qt::black, 2, Qt::DashDotLine);
	pen.setCapStyle(Qt::SquareCap);
	pen.setJoinStyle(Qt::BevelJoin);
	// The length of 1 is provisional; afterZoomChanged stretches both lines past the top of the
	// grid.
	m_axisLine = m_scene->addLine(0, 0, 0, 1, pen);
	m_axisLine->setZValue(200);
	pen.setStyle(Qt::SolidLine);
	pen.setColor(Qt::white);
	m_axisUnderLine = m_scene->addLine(0, 0, 0, 1, pen);
	m_axisUnderLine->setZValue(199);
	m_axisLabel = m_scene->addSimpleText(tr("Rotation Axis"));
	// Undoes the view's y flip, which would show the text mirrored. The rotation then makes it run
	// along the axis.
	m_axisLabel->setTransform(QTransform(1, 0, 0, -1, 0, 0));
	m_axisLabel->setRotation(-90);
	m_axisLabel->setZValue(200);
}


void VlrConstructionGraphicsView::afterZoomChanged() {
	const double s = scaleFactor();
	// Sizes are divided by the scale to stay constant on screen: at scale 2 a radius of 3 scene
	// units covers 6 pixels.
	for (QGraphicsItem * item : m_highlightItems)
		if (VlrGraphicsItemCoordinateElement * m = dynamic_cast<VlrGraphicsItemCoordinateElement *>(item))
			m->setRadius(6 / s);
	for (VlrGraphicsItemCoordinateElement * m : m_coordinateMarkers)
		m->setRadius(6 / s);
	if (m_axisLabel != nullptr && !m_yCoordinates.empty()) {
		QFont f;
		// Beyond a scale of 12 this becomes 0, which setPointSize does not accept; the default
		// size then stays.
		const int pt = static_cast<int>(12 / s);
		if (pt > 0)
			f.setPointSize(pt);
		m_axisLabel->setFont(f);
		const double w = m_axisLabel->boundingRect().width() / RESOLUTION;
		// The label is turned, so its width w runs along the axis. The axis ends 1.1 w above the
		// grid and the label is placed at 0.1 w above it, so it does not cover the cells.
		const double c = m_yCoordinates.back() + 1.1 * w;
		m_axisLine->setLine(0, 0, 0, c * RESOLUTION);
		m_axisUnderLine->setLine(0, 0, 0, c * RESOLUTION);
		m_axisLabel->setPos(0, (c - w) * RESOLUTION);
	}
}


void VlrConstructionGraphicsView::clearHighlight() {
	qDeleteAll(m_highlightItems);
	m_highlightItems.clear();
}


void VlrConstructionGraphicsView::highlightAssignments(const std::vector<VALLORN::Assignment> & assignments) {
	clearHighlight();
	// An empty list is the way to remove the highlight, as Escape does; the old items are already
	// gone at this point.
	if (assignments.empty() || m_columnCount == 0 || m_rowCount == 0)
		return;
	QPen white = cosmeticPen(Qt::white, 2, Qt::SolidLine);
	white.setCapStyle(Qt::SquareCap);
	white.setJoinStyle(Qt::BevelJoin);
	QPen dashed = white;
	dashed.setColor(Qt::black);
	dashed.setStyle(Qt::DashLine);
	for (const VALLORN::Assignment & a : assignments) {
		unsigned int xmin = a.m_range.m_left;
		unsigned int xmax = a.m_range.m_right;
		unsigned int ymin = a.m_range.m_bottom;
		unsigned int ymax = a.m_range.m_top;
		if (a.m_location == VALLORN::Assignment::AL_Coordinate) {
			// A point gets a marker and, if it lies within the grid, the rectangle of its cell as
			// well. Outside the grid the marker stands alone.
			const QPointF c = markerPos(a.m_x, a.m_y);
			VlrGraphicsItemCoordinateElement * marker = new VlrGraphicsItemCoordinateElement(c.x(), c.y(), true);
			m_scene->addItem(marker);
			m_highlightItems.append(marker);
			const unsigned int i = columnOf(a.m_x);
			const unsigned int j = rowOf(a.m_y);
			if (i == m_columnCount || j == m_rowCount)
				continue;
			xmin = xmax = i;
			ymin = ymax = j;
		}
		if (xmin > xmax)
			std::swap(xmin, xmax);
		if (ymin > ymax)
			std::swap(ymin, ymax);
		// a range starting past the grid shows nothing, one reaching past it is cut at the border
		if (xmin >= m_columnCount || ymin >= m_rowCount)
			continue;
		xmax = std::min(xmax, m_columnCount - 1);
		ymax = std::min(ymax, m_rowCount - 1);
		// The far edge of the last cell is edge xmax + 1, so columns 1..2 reach from edge 1 to
		// edge 3.
		const QRectF r(QPointF(xPos(xmin) * RESOLUTION, yPos(ymin) * RESOLUTION),
					   QPointF(xPos(xmax + 1) * RESOLUTION, yPos(ymax + 1) * RESOLUTION));
		QGraphicsRectItem * rect = m_scene->addRect(r, Qt::NoPen, QBrush(highlightedElementsColor, Qt::SolidPattern));
		rect->setZValue(100);
		m_highlightItems.append(rect);
		QLineF side;
		// QRectF calls the smaller y top, which is the lower border in this flipped view; that is
		// why AL_Bottom uses r.top() and AL_Top r.bottom(). Other locations have no side line in
		// this plane and end after the rectangle.
		switch (a.m_location) {
			case VALLORN::Assignment::AL_Left: side = QLineF(r.left(), r.top(), r.left(), r.bottom()); break;
			case VALLORN::Assignment::AL_Right: side = QLineF(r.right(), r.top(), r.right(), r.bottom()); break;
			case VALLORN::Assignment::AL_Bottom: side = QLineF(r.left(), r.top(), r.right(), r.top()); break;
			case VALLORN::Assignment::AL_Top: side = QLineF(r.left(), r.bottom(), r.right(), r.bottom()); break;
			default: continue;
		}
		QGraphicsLineItem * under = m_scene->addLine(side, white);
		under->setZValue(149);
		QGraphicsLineItem * over = m_scene->addLine(side, dashed);
		over->setZValue(150);
		m_highlightItems.append(under);
		m_highlightItems.append(over);
	}
	// Gives the new highlight markers their radius for the current zoom.
	afterZoomChanged();
}


void VlrConstructionGraphicsView::onSelectionChanged() {
	const QList<QGraphicsItem *> selected = m_scene->selectedItems();
	bool any = false;
	// The order is left, top, right, bottom. The limits start at the wrong ends so that the first
	// cell replaces all of them.
	KOR::rectangle<unsigned int> r(NO_SELECTION, 0, 0, NO_SELECTION);
	for (QGraphicsItem * item : selected) {
		VlrGraphicsItemDiscElement * e = dynamic_cast<VlrGraphicsItemDiscElement *>(item);
		if (e == nullptr)
			continue;
		any = true;
		// The result is the bounding rectangle, even for scattered cells: (1, 0) and (3, 2) give
		// columns 1..3, rows 0..2.
		r.left = std::min(r.left, e->m_column);
		r.right = std::max(r.right, e->m_column);
		r.bottom = std::min(r.bottom, e->m_row);
		r.top = std::max(r.top, e->m_row);
	}
	if (!any) {
		m_selectionRect.set(NO_SELECTION, NO_SELECTION, NO_SELECTION, NO_SELECTION);
		updateSelectionSideTypes();
		emit selectionCleared();
		return;
	}
	m_selectionRect = r;
	updateSelectionSideTypes();
	// The top of the sent QRect is the higher row number, so it is larger than the bottom;
	// receivers must not assume Qt's usual order. coordinateRect sorts both pairs for this reason.
	emit selectionChanged(QRect(QPoint(int(r.left), int(r.top)), QPoint(int(r.right), int(r.bottom))));
}


void VlrConstructionGraphicsView::onSelectAll() {
	if (m_columnCount == 0 || m_rowCount == 0)
		return;
	// Without the block each setSelected would run onSelectionChanged over the whole selection and
	// send a signal of its own.
	m_scene->blockSignals(true);
	for (VlrGraphicsItemDiscElement * e : m_elementItems)
		e->setSelected(true);
	m_scene->blockSignals(false);
	m_selectionRect.set(0, m_rowCount - 1, m_columnCount - 1, 0);
	updateSelectionSideTypes();
	emit selectionChanged(QRect(QPoint(0, int(m_rowCount) - 1), QPoint(int(m_columnCount) - 1, 0)));
}


void VlrConstructionGraphicsView::onDeselectAll() {
	// Blocked for the same reason as in onSelectAll; listeners get a single selectionCleared.
	m_scene->blockSignals(true);
	for (VlrGraphicsItemDiscElement * e : m_elementItems)
		e->setSelected(false);
	m_scene->blockSignals(false);
	m_selectionRect.set(NO_SELECTION, NO_SELECTION, NO_SELECTION, NO_SELECTION);
	updateSelectionSideTypes();
	emit selectionCleared();
}


void VlrConstructionGraphicsView::setSelectionRect(const KOR::rectangle<unsigned int> & rect) {
	KOR::rectangle<unsigned int> r = rect;
	const bool none = r.left == NO_SELECTION && r.top == NO_SELECTION && r.right == NO_SELECTION &&
					  r.bottom == NO_SELECTION;
	if (!none) {
		// orders both pairs and cuts at the grid; a rectangle wholly outside selects nothing
		if (r.left > r.right)
			std::swap(r.left, r.right);
		if (r.bottom > r.top)
			std::swap(r.bottom, r.top);
		if (m_columnCount == 0 || m_rowCount == 0 || r.left >= m_columnCount || r.bottom >= m_rowCount)
			r.set(NO_SELECTION, NO_SELECTION, NO_SELECTION, NO_SELECTION);
		else {
			// The far ends are cut at the border: columns 7..2 on a five-column grid have become
			// 2..7 above and end as 2..4.
			r.right = std::min(r.right, m_columnCount - 1);
			r.top = std::min(r.top, m_rowCount - 1);
		}
	}
	m_scene->blockSignals(true);
	for (VlrGraphicsItemDiscElement * e : m_elementItems)
		e->setSelected(r.left != NO_SELECTION && e->m_column >= r.left && e->m_column <= r.right &&
					   e->m_row >= r.bottom && e->m_row <= r.top);
	m_scene->blockSignals(false);
	// Stores the ordered and cut rectangle, not the one passed in, so the member agrees with the
	// cells marked above.
	m_selectionRect = r;
	updateSelectionSideTypes();
	emit selectionChanged(QRect(QPoint(int(r.left), int(r.top)), QPoint(int(r.right), int(r.bottom))));
}


void VlrConstructionGraphicsView::updateSelectionSideTypes() {
	// Stays empty without a selection; otherwise it has four entries in the order left, right,
	// bottom, top.
	m_selectionSideTypes.clear();
	if (!hasSelection() || m_columnCount == 0 || m_rowCount == 0)
		return;
	const unsigned int left = std::min(m_selectionRect.left, m_columnCount - 1);
	const unsigned int right = std::min(m_selectionRect.right, m_columnCount - 1);
	const unsigned int bottom = std::min(m_selectionRect.bottom, m_rowCount - 1);
	const unsigned int top = std::min(m_selectionRect.top, m_rowCount - 1);
	m_selectionSideTypes.assign(4, 0);
	// Returns one bit per pair of cells across the border: 1 for no material on either side, 2 for
	// material inside only, 8 for outside only and 4 for both.
	auto compare = [this](unsigned int ii, unsigned int ij, unsigned int oi, unsigned int oj, bool outsideExists) {
		const bool inside = hasMaterial(ii, ij);
		const bool outside = outsideExists && hasMaterial(oi, oj);
		if (inside && outside)
			return 4;
		if (inside)
			return 2;
		if (outside)
			return 8;
		return 1;
	};
	// The bits are combined along the side, so a value can name several cases: one row with
	// material on both sides and one with material inside only give 4 | 2 = 6.
	for (unsigned int j = bottom; j <= top; ++j) {
		m_selectionSideTypes[0] |= compare(left, j, left - 1, j, left > 0);
		m_selectionSideTypes[1] |= compare(right, j, right + 1, j, right + 1 < m_columnCount);
	}
	for (unsigned int i = left; i <= right; ++i) {
		m_selectionSideTypes[2] |= compare(i, bottom, i, bottom - 1, bottom > 0);
		m_selectionSideTypes[3] |= compare(i, top, i, top + 1, top + 1 < m_rowCount);
	}
}


bool VlrConstructionGraphicsView::zoomToScale(double s, bool truncate) {
	// A grid of zero size or a hidden viewport can give such a scale, and the logarithm needs a
	// positive number.
	if (!std::isfinite(s) || s <= 0)
		return false;
	// Twenty levels make a factor of ten: a scale of 10 is level 20, or 19 with truncate, which
	// takes off one more level. 0.5 gives about -6.02, which floor turns into -7, so the content
	// does not outgrow the requested scale.
	const double level = 20 * std::log10(s) - (truncate ? 1 : 0);
	if (!std::isfinite(level))
		return false;
	const double l = truncate ? std::trunc(level) : std::floor(level);
	// Limited as double before the cast, so that an extreme level cannot overflow int.
	setZoomLevel(static_cast<int>(std::max<double>(MIN_ZOOM_LEVEL, std::min<double>(MAX_ZOOM_LEVEL, l))));
	return true;
}


void VlrConstructionGraphicsView::resetZoom() {
	if (m_xCoordinates.empty() || m_yCoordinates.empty())
		return;
	// Leaves five percent free; the smaller of the two scales lets both directions fit.
	const double sx = 0.95 * viewport()->width() / (RESOLUTION * m_xCoordinates.back());
	const double sy = 0.95 * viewport()->height() / (RESOLUTION * m_yCoordinates.back());
	zoomToScale(std::min(sx, sy), true);
}


int VlrConstructionGraphicsView::setNiceScale() {
	if (!VlrProjectHandler::instance().isValid())
		return 2;
	const VALLORN::Disc & d = VlrProjectHandler::instance().project().discretization;
	const double w = 0.95 * (viewport()->width() - (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0));
	const double h = 0.95 * (viewport()->height() - (horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0));
	const std::vector<double> dx = stepsOrOne(d.m_xSteps);
	const std::vector<double> dy = stepsOrOne(d.m_ySteps);
	double sumX = 0;
	for (double v : dx)
		sumX += v;
	double sumY = 0;
	for (double v : dy)
		sumY += v;
	int kind = 2;
	double s;
	// A single step of exactly 1.0 is what stepsOrOne returns for an axis without steps. The
	// construction is then a line of cells, and its extent along the other axis alone sets the
	// scale. The return value is 0 for such a row, 1 for a column and 2 for a plane grid.
	if (dy.size() == 1 && dy[0] == 1.0) {
		kind = 0;
		s = w / (RESOLUTION * sumX);
	}
	else if (dx.size() == 1 && dx[0] == 1.0) {
		kind = 1;
		s = h / (RESOLUTION * sumY);
	}
	else
		s = std::min(w / (RESOLUTION * sumX), h / (RESOLUTION * sumY));
	zoomToScale(s, false);
	// Puts both scroll bars in the middle of their range: -100 to 300 gives 100.
	for (QScrollBar * b : {horizontalScrollBar(), verticalScrollBar()})
		b->setValue(b->minimum() + (b->maximum() - b->minimum()) / 2);
	return kind;
}


void VlrConstructionGraphicsView::setZIndex(int layer) {
	// Without layers the inner limit is -1 and the outer max gives 0. The rebuild that follows
	// drops selection and highlight.
	m_zIndex = std::max(0, std::min(layer, static_cast<int>(m_layerCount) - 1));
	rebuildScene();
}


QRectF VlrConstructionGraphicsView::coordinateRect(const QRect & indexRect) const {
	if (m_columnCount == 0 || m_rowCount == 0)
		return QRectF();
	auto clip = [](int v, unsigned int count) {
		return static_cast<unsigned int>(std::max(0, std::min(v, static_cast<int>(count) - 1)));
	};
	// Sorts first, then clips to the grid, so it takes the rectangles of selectionChanged, whose
	// top exceeds their bottom.
	const unsigned int l = clip(std::min(indexRect.left(), indexRect.right()), m_columnCount);
	const unsigned int r = clip(std::max(indexRect.left(), indexRect.right()), m_columnCount);
	const unsigned int b = clip(std::min(indexRect.top(), indexRect.bottom()), m_rowCount);
	const unsigned int t = clip(std::max(indexRect.top(), indexRect.bottom()), m_rowCount);
	// Adds one to the last indices to reach the far edges, and reads the true coordinates even
	// when the cells are drawn evenly.
	return QRectF(QPointF(m_xCoordinates[l], m_yCoordinates[b]), QPointF(m_xCoordinates[r + 1], m_yCoordinates[t + 1]));
}


void VlrConstructionGraphicsView::setGridLinesVisible(bool visible) {
	if (visible != gridEnabled())
		setGridEnabled(visible);
}


void VlrConstructionGraphicsView::setEquidistantModeEnabled(bool enabled) {
	if (enabled == m_equidistant)
		return;
	m_equidistant = enabled;
	// Highlight items have fixed scene positions that do not fit the other spacing.
	highlightAssignments(std::vector<VALLORN::Assignment>());
	if (VlrProjectHandler::instance().isValid()) {
		updateRotationAxis(VlrProjectHandler::instance().project().discretization.geometryType() == VALLORN::Disc::G_RSym);
		rebuildScene();
	}
}


void VlrConstructionGraphicsView::setDiscretizationGridVisible(bool visible) {
	if (visible == m_discGridVisible)
		return;
	// Changes the visibility of the existing lines without a rebuild, so the selection stays;
	// rebuildScene reads the flag for new lines.
	m_discGridVisible = visible;
	for (QGraphicsLineItem * l : m_gridLines)
		l->setVisible(visible);
}


bool VlrConstructionGraphicsView::saveConstructionImage(const QString & fileName, int edge) {
	const QFileInfo info(fileName);
	QDir dir = info.absoluteDir();
	if (!dir.exists())
		dir.mkdir(dir.absolutePath());
	// The drawing area is b - 20 pixels wide, so 21 is the smallest edge that leaves something to
	// draw on.
	const int b = std::max(edge, 21);
	QPixmap pixmap(b, b);
	pixmap.fill(Qt::white);

	// The image is rendered from the live scene, so the settings changed for it are remembered
	// here and put back afterwards.
	const bool meshOn = gridEnabled();
	const bool discGrid = m_discGridVisible;
	const bool equidistant = m_equidistant;
	const int vValue = verticalScrollBar()->value();
	const int hValue = horizontalScrollBar()->value();
	const int level = zoomLevel();

	const int k = setNiceScale();
	setEquidistantModeEnabled(false);
	if (meshOn)
		setGridEnabled(false);
	// The discretization lines appear in the image for a single row or column of cells, not for a
	// plane grid.
	setDiscretizationGridVisible(k != 2);
	// The selection colour would otherwise be painted into the image.
	onDeselectAll();
	{
		// The block ends the painter before the pixmap is saved.
		QPainter painter(&pixmap);
		// Flips y as the view does: a drawing height y lands at pixel row b - y, so 0 is at the
		// lower edge.
		painter.scale(1, -1);
		painter.translate(0, -b);
		const QRectF r = m_scene->sceneRect();
		// The source is a square around the scene's centre. For a plane grid it takes the longer
		// side, so everything fits; for a line of cells it takes the shorter side and shows a
		// cut-out from the middle.
		const double f = 1.01 * (k == 2 ? std::max(r.height(), r.width()) : std::min(r.height(), r.width()));
		const QRectF source(r.center().x() - f / 2, r.center().y() - f / 2, f, f);
		m_scene->render(&painter, QRectF(10, 10, b - 20, b - 20), source, Qt::KeepAspectRatio);
	}
	const bool saved = pixmap.save(fileName);

	setEquidistantModeEnabled(equidistant);
	if (gridEnabled() != meshOn)
		setGridEnabled(meshOn);
	setDiscretizationGridVisible(discGrid);
	// Zoom first, scroll bars after it, because a new zoom level changes their ranges and
	// positions.
	setZoomLevel(level);
	verticalScrollBar()->setValue(vValue);
	horizontalScrollBar()->setValue(hValue);
	if (!saved)
		KOR::message(tr("Cannot write the construction image '%1'.").arg(fileName).toStdString(), KOR::MSG_WARNING,
					 "[VlrConstructionGraphicsView::saveConstructionImage]", -1);
	return saved;
}


bool VlrConstructionGraphicsView::eventFilter(QObject * obj, QEvent * event) {
	if (obj != this || event->type() != QEvent::KeyPress)
		return VlrZoomMeshGraphicsView::eventFilter(obj, event);
	QKeyEvent * ke = static_cast<QKeyEvent *>(event);
	const int key = ke->key();
	if (key == Qt::Key_Escape) {
		highlightAssignments(std::vector<VALLORN::Assignment>());
		return true;
	}
	static const int MOVE_KEYS[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right,
									Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
	// Other keys end here too: returning true keeps them from the view's own key handling.
	if (std::find(std::begin(MOVE_KEYS), std::end(MOVE_KEYS), key) == std::end(MOVE_KEYS) ||
		m_columnCount == 0 || m_rowCount == 0 || m_elementMatrix.isEmpty())
		return true;
	// Starts from the scene's focus item, or else from the cell remembered by the last press or
	// key move.
	VlrGraphicsItemDiscElement * focus = dynamic_cast<VlrGraphicsItemDiscElement *>(m_scene->focusItem());
	if (focus == nullptr)
		focus = m_keyFocus;
	unsigned int c = 0;
	unsigned int r = 0;
	if (focus != nullptr) {
		c = focus->m_column;
		r = focus->m_row;
	}
	else
		m_selectionRect.set(0, 0, 0, 0);
	// Without a selection the starting cell becomes one, so that a Shift move has edges to extend.
	if (!hasSelection())
		m_selectionRect.set(c, r, c, r);
	unsigned int c2 = c;
	unsigned int r2 = r;
	switch (key) {
		case Qt::Key_Home: c2 = 0; break;
		case Qt::Key_End: c2 = m_columnCount - 1; break;
		case Qt::Key_Left: c2 = c > 0 ? c - 1 : 0; break;
		case Qt::Key_Right: c2 = std::min(c + 1, m_columnCount - 1); break;
		// Up means a higher row, as row 0 is at the bottom. Moves stop at the border instead of
		// wrapping round.
		case Qt::Key_Up: r2 = std::min(r + 1, m_rowCount - 1); break;
		case Qt::Key_Down: r2 = r > 0 ? r - 1 : 0; break;
		case Qt::Key_PageUp: r2 = m_rowCount - 1; break;
		case Qt::Key_PageDown: r2 = 0; break;
		default: break;
	}
	KOR::rectangle<unsigned int> & s = m_selectionRect;
	if (ke->modifiers() & Qt::ShiftModifier) {
		// With Shift, the edge lying at the starting cell moves along: columns 2..2 with the focus
		// on 2 and the Right key give 2..3.
		switch (key) {
			case Qt::Key_Home: case Qt::Key_Left: s.left = s.left == c ? c2 : c; break;
			case Qt::Key_End: case Qt::Key_Right: s.right = s.right == c ? c2 : c; break;
			case Qt::Key_Up: case Qt::Key_PageUp: s.top = s.top == r ? r2 : r; break;
			default: s.bottom = s.bottom == r ? r2 : r; break;
		}
		// The stored selection keeps left <= right and bottom <= top; the tests below and
		// coordinate lookups depend on it.
		if (s.left > s.right)
			std::swap(s.left, s.right);
		if (s.bottom > s.top)
			std::swap(s.bottom, s.top);
	}
	else
		s.set(c2, r2, c2, r2);
	s.right = std::min(s.right, m_columnCount - 1);
	s.top = std::min(s.top, m_rowCount - 1);
	VlrGraphicsItemDiscElement * next = m_elementMatrix[static_cast<int>(r2)][static_cast<int>(c2)];
	m_keyFocus = next;
	m_scene->setFocusItem(next);
	// onDeselectAll resets m_selectionRect, so the new rectangle is saved and put back. Listeners
	// get selectionCleared first and selectionChanged at the end.
	const KOR::rectangle<unsigned int> kept = m_selectionRect;
	onDeselectAll();
	m_selectionRect = kept;
	m_scene->blockSignals(true);
	for (VlrGraphicsItemDiscElement * e : m_elementItems)
		e->setSelected(e->m_column >= kept.left && e->m_column <= kept.right && e->m_row >= kept.bottom &&
					   e->m_row <= kept.top);
	m_scene->blockSignals(false);
	updateSelectionSideTypes();
	emit selectionChanged(QRect(QPoint(int(kept.left), int(kept.top)), QPoint(int(kept.right), int(kept.bottom))));
	return true;
}


void VlrConstructionGraphicsView::mousePressEvent(QMouseEvent * event) {
	// The middle button pans. Other buttons go to QGraphicsView, which passes them to the cells
	// and starts the rubber band.
	if (event->button() == Qt::MiddleButton) {
		m_panning = true;
		m_panPos = event->pos();
		viewport()->setCursor(Qt::ClosedHandCursor);
		event->accept();
		return;
	}
	QGraphicsView::mousePressEvent(event);
}


void VlrConstructionGraphicsView::mouseReleaseEvent(QMouseEvent * event) {
	// Ends a drag begun with the middle button; without a running drag the release goes to the
	// base class like the others.
	if (event->button() == Qt::MiddleButton && m_panning) {
		m_panning = false;
		viewport()->unsetCursor();
		event->accept();
		return;
	}
	QGraphicsView::mouseReleaseEvent(event);
}


void VlrConstructionGraphicsView::mouseMoveEvent(QMouseEvent * event) {
	if (m_panning && (event->buttons() & Qt::MiddleButton)) {
		// Moving the pointer 10 pixels to the right lowers the scroll value by 10, so the drawing
		// follows the hand.
		horizontalScrollBar()->setValue(horizontalScrollBar()->value() + (m_panPos.x() - event->pos().x()));
		verticalScrollBar()->setValue(verticalScrollBar()->value() + (m_panPos.y() - event->pos().y()));
		// Each move is measured from the previous one; keeping the first position would add the
		// whole distance again every time.
		m_panPos = event->pos();
		event->accept();
		return;
	}
	VlrZoomMeshGraphicsView::mouseMoveEvent(event);
}
