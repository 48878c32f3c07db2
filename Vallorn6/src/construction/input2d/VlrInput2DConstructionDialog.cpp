/*
 * Lets the user draw a two-dimensional construction as overlapping material rectangles and turns
 * it into grid steps and assignments on acceptance. The rectangles are held in metres and in
 * drawing order; updateScene() redraws the whole scene from them, the guides and the view mapping
 * after a change. Pointer events reach the dialog through event filters on the two viewports and
 * edit the lists directly. Edits to rectangles are recorded as snapshots of the whole list for
 * undo, and mark the derived grid as dirty so that it is recomputed when next needed.
 */
#include "VlrInput2DConstructionDialog.h"
#include "ui_VlrInput2DConstructionDialog.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScreen>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <VALLORN_AssignmentOperations.h>
#include <VALLORN_MaterialReference.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrInput2DConstructionGuidesDialog.h"
#include "VlrInput2DConstructionGuidesFile.h"
#include "VlrInput2DConstructionMaterialsDialog.h"
#include "VlrInput2DConstructionSettingsDialog.h"
#include "VlrScreenFit.h"
#include "VlrSettings.h"

namespace {

// The smallest and largest zoom in pixels per metre. The lower bound also serves as the least
// length in metres wherever a size is used as a divisor.
const double MIN_SCALE = 0.001;
const double MAX_SCALE = 1e6;
// The least side in metres that resizing by a corner leaves.
const double MIN_RECT_SIZE = 0.01;
const char * const FUNC_ID_AUTOGRID = "[VlrInput2DConstructionDialog::updateAutoGridData]";
/*! The preview picture: on white, the grid's extent with its empty (unassigned) cells hatched
	and its outline on top of the materials.
*/
const char * const PREVIEW_EMPTY_HATCH = "#606060";
const char * const PREVIEW_OUTLINE = "#303030";

QPen pen(const char * color, double width, Qt::PenStyle style = Qt::SolidLine) {
	QPen p{QColor(color)};
	p.setWidthF(width);
	p.setStyle(style);
	p.setCapStyle(Qt::SquareCap);
	p.setJoinStyle(Qt::BevelJoin);
	// as thin in the enlarged preview picture as on the screen, so that edges stay where they are
	p.setCosmetic(true);
	// The cosmetic flag keeps the width in device pixels whatever transform is in force, so the
	// pen looks alike on the screen and in the rendered preview.
	return p;
}

QString number8(double v) {
	return QString::number(v, 'g', 8);
}

VlrSettings * settingsOrNull() {
	// the dialog also runs in tools and tests without program settings
	try {
		return &VlrSettings::instance();
	}
	catch (KOR::Exception &) {
		return nullptr;
	}
}

} // namespace


// *** undo step ***

VlrInput2DConstructionDialog::LambdaUndoCommand::LambdaUndoCommand(const QString & text,
		std::function<void()> undoFunction, std::function<void()> redoFunction) :
	QUndoCommand(text), m_undo(std::move(undoFunction)), m_redo(std::move(redoFunction))
{}


void VlrInput2DConstructionDialog::LambdaUndoCommand::undo() {
	if (m_undo)
		m_undo();
}


void VlrInput2DConstructionDialog::LambdaUndoCommand::redo() {
	// QUndoStack::push() runs redo() at once. With the flag set, that one call is swallowed, for
	// an edit that has been made already; later calls run the function.
	if (m_skipNextRedo) {
		m_skipNextRedo = false;
		return;
	}
	if (m_redo)
		m_redo();
}


// *** construction ***

VlrInput2DConstructionDialog::VlrInput2DConstructionDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::VlrInput2DConstructionDialog)
{
	m_ui->setupUi(this);
	setWindowTitle(tr("2D Construction Dialog"));
	m_undoStack = new QUndoStack(this);

	// the guides switch after Auto Grid's separator, then undo and redo
	m_guidesCheckBox = new QCheckBox(tr("Guides"), this);
	m_guidesCheckBox->setChecked(true);
	m_ui->toolBar->addWidget(m_guidesCheckBox);
	m_ui->toolBar->addSeparator();
	QAction * undo = m_undoStack->createUndoAction(this, tr("Undo"));
	undo->setIcon(QIcon(":/gfx/actions/24x24/undo.png"));
	QAction * redo = m_undoStack->createRedoAction(this, tr("Redo"));
	redo->setIcon(QIcon(":/gfx/actions/24x24/redo.png"));
	m_ui->toolBar->addAction(undo);
	m_ui->toolBar->addAction(redo);
	m_ui->toolBar->setIconSize(QSize(24, 24));

	m_statusBar = new QStatusBar(this);
	m_statusBar->setSizeGripEnabled(false);
	m_ui->verticalLayout->insertWidget(m_ui->verticalLayout->indexOf(m_ui->buttonBox), m_statusBar);

	m_scene = new QGraphicsScene(this);
	m_ui->graphicsView->setScene(m_scene);
	m_ui->graphicsView->setRenderHint(QPainter::Antialiasing);
	m_ui->graphicsView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
	// Mouse, wheel and drop events go to the viewport and not to the view, so the filter has to
	// sit there; the same holds for the material list.
	m_ui->graphicsView->viewport()->installEventFilter(this);
	m_ui->graphicsView->viewport()->setAcceptDrops(true);
	m_ui->graphicsView->setMouseTracking(true);
	// A child of the viewport, so its geometry is given in the viewport pixels that mouse events
	// carry.
	m_rubberBand = new QRubberBand(QRubberBand::Rectangle, m_ui->graphicsView->viewport());
	m_ui->listWidget->viewport()->installEventFilter(this);

	m_ui->splitter->setStretchFactor(0, 1);
	m_ui->splitter->setStretchFactor(1, 0);
	m_ui->splitter->setSizes(QList<int>() << 780 << 180);

	m_ui->actionMoveRectUp->setEnabled(false);
	m_ui->actionMoveRectDown->setEnabled(false);
	m_ui->actionAddOffsetGuide->setEnabled(false);
	m_ui->actionAutoGrid->setEnabled(false);

	m_areaWidth = new QDoubleSpinBox(this);
	m_areaHeight = new QDoubleSpinBox(this);
	// The two hidden boxes store the size of the drawing area and limit it to 0.1 to 1000 m with
	// two decimals. Their change signal redraws, so scene and status bar have to exist before the
	// values are set below.
	for (QDoubleSpinBox * box : {m_areaWidth, m_areaHeight}) {
		box->setRange(0.1, 1000);
		box->setDecimals(2);
		box->hide();
		connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &VlrInput2DConstructionDialog::updateScene);
	}
	if (VlrSettings * s = settingsOrNull()) {
		m_areaWidth->setValue(std::max(s->m_input2DAreaWidth, 0.1));
		// The lower limits guard against stored settings that are zero or negative.
		m_areaHeight->setValue(std::max(s->m_input2DAreaHeight, 0.1));
		m_snapDistance = std::max(s->m_input2DSnapDistance, 0.0);
		m_mergeTolerance = VlrInput2DConstructionGrid::sanitizedTolerance(s->m_input2DAutoGridMergeTolerance);
	}
	else {
		m_areaWidth->setValue(5);
		m_areaHeight->setValue(5);
	}

	updateMaterialList(std::vector<VALLORN::MaterialReference>());

	connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &VlrInput2DConstructionDialog::onAcceptDialog);
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &VlrInput2DConstructionDialog::reject);
	connect(m_ui->actionSaveHelperLines, &QAction::triggered, this, &VlrInput2DConstructionDialog::onSaveGuides);
	connect(m_ui->actionLoadHelperLines, &QAction::triggered, this, &VlrInput2DConstructionDialog::onLoadGuides);
	connect(m_ui->actionSettings, &QAction::triggered, this, &VlrInput2DConstructionDialog::onSettings);
	connect(m_ui->actionAddHorizontalGuide, &QAction::triggered, this, &VlrInput2DConstructionDialog::onAddHorizontalGuide);
	connect(m_ui->actionAddVerticalGuide, &QAction::triggered, this, &VlrInput2DConstructionDialog::onAddVerticalGuide);
	connect(m_ui->actionHelperLines, &QAction::triggered, this, &VlrInput2DConstructionDialog::onDeleteGuides);
	connect(m_ui->actionAddOffsetGuide, &QAction::triggered, this, &VlrInput2DConstructionDialog::onAddGuideWithOffset);
	connect(m_ui->actionMaterialRectangles, &QAction::triggered, this,
			&VlrInput2DConstructionDialog::onMaterialRectanglesTriggered);
	connect(m_ui->actionMoveRectUp, &QAction::triggered, this, &VlrInput2DConstructionDialog::onMoveRectUp);
	connect(m_ui->actionMoveRectDown, &QAction::triggered, this, &VlrInput2DConstructionDialog::onMoveRectDown);
	connect(m_ui->actionAutoGrid, &QAction::toggled, this, &VlrInput2DConstructionDialog::onToggleAutoGrid);
	connect(m_ui->actionZoomIn, &QAction::triggered, this, &VlrInput2DConstructionDialog::onZoomIn);
	connect(m_ui->actionZoomOut, &QAction::triggered, this, &VlrInput2DConstructionDialog::onZoomOut);
	connect(m_ui->actionShowAll, &QAction::triggered, this, &VlrInput2DConstructionDialog::onShowAll);
	connect(m_ui->actionRectZoom, &QAction::toggled, this, &VlrInput2DConstructionDialog::onRectZoomToggled);
	connect(m_guidesCheckBox, &QCheckBox::toggled, this, &VlrInput2DConstructionDialog::onGuidesVisibilityToggled);
	connect(m_ui->splitter, &QSplitter::splitterMoved, this, &VlrInput2DConstructionDialog::onSplitterMoved);

	// two thirds of the screen, never below the size hint, centred
	QRect avail = VlrScreenFit::screenOfWidget(this)->availableGeometry();
	// On a screen with 1920 x 1080 available pixels this gives 1280 x 720, unless the size hint is
	// larger.
	QSize size(std::max(avail.width() * 2 / 3, sizeHint().width()), std::max(avail.height() * 2 / 3, sizeHint().height()));
	resize(size);
	move(avail.center() - QPoint(size.width() / 2, size.height() / 2));
	updateScene();
}


VlrInput2DConstructionDialog::~VlrInput2DConstructionDialog() {
	delete m_ui;
}


// *** data ***

void VlrInput2DConstructionDialog::updateMaterialList(const std::vector<VALLORN::MaterialReference> & materials) {
	m_ui->listWidget->clear();
	m_colors.clear();
	// Without materials, five numbered names are offered so that drawing is still possible; no
	// colours are recorded for them here.
	if (materials.empty()) {
		for (int i = 1; i <= 5; ++i)
			m_ui->listWidget->addItem(tr("Material %1").arg(i));
	}
	else {
		for (const VALLORN::MaterialReference & m : materials) {
			const QString name = QString::fromUtf8(m.m_name.c_str());
			// The void entry is appended once at the end, so one in the given list is passed over
			// to avoid a duplicate.
			if (name == VlrInput2DConstructionGrid::VOID_NAME)
				continue;
			m_ui->listWidget->addItem(name);
			m_colors[name] = QColor(m.m_color.m_red, m.m_color.m_green, m.m_color.m_blue);
		}
	}
	m_ui->listWidget->addItem(VlrInput2DConstructionGrid::VOID_NAME);
	m_colors[VlrInput2DConstructionGrid::VOID_NAME] = Qt::white;
	updateMaterialListIcons();
}


void VlrInput2DConstructionDialog::setData(const std::vector<double> & xSteps, const std::vector<double> & ySteps,
										   const std::vector<VALLORN::Assignment> & assignments) {
	m_xSteps = xSteps;
	m_ySteps = ySteps;
	m_result = assignments;
	m_rects = VlrInput2DConstructionGrid::rectanglesFromGrid(xSteps, ySteps, assignments);
	// The reference for reject(), which asks before discarding when the rectangles differ from
	// this copy.
	m_initialRects = m_rects;
	clearRectangleSelection();
	if (!xSteps.empty())
		m_areaWidth->setValue(std::max(std::accumulate(xSteps.begin(), xSteps.end(), 0.0), 0.1));
	if (!ySteps.empty())
		m_areaHeight->setValue(std::max(std::accumulate(ySteps.begin(), ySteps.end(), 0.0), 0.1));
	// Set before the redraw, so that a visible grid preview is computed from the new rectangles.
	markDirty();
	m_originX = 0;
	m_originY = 0;
	m_scale = viewLayout(true).scale;
	updateScene();
}


std::vector<VALLORN::Assignment> VlrInput2DConstructionDialog::assignments() const {
	return VALLORN::mergeAssignments(m_result);
}


QColor VlrInput2DConstructionDialog::colorForMaterial(const QString & name) {
	return VlrInput2DConstructionGrid::colorForMaterial(m_colors, name);
}


// Decides which dropped texts become rectangles; the comparison is exact and case-sensitive.
bool VlrInput2DConstructionDialog::isListedMaterial(const QString & name) const {
	for (int i = 0; i < m_ui->listWidget->count(); ++i)
		if (m_ui->listWidget->item(i)->text() == name)
			return true;
	return false;
}


void VlrInput2DConstructionDialog::updateMaterialListIcons() {
	for (int i = 0; i < m_ui->listWidget->count(); ++i) {
		QListWidgetItem * item = m_ui->listWidget->item(i);
		QPixmap pm(12, 12);
		pm.fill(Qt::transparent);
		QPainter p(&pm);
		p.setPen(pen("#666666", 1));
		p.setBrush(colorForMaterial(item->text()));
		p.drawRect(1, 1, 10, 10);
		// The painter must be finished before the pixmap it draws on is used for the icon.
		p.end();
		item->setIcon(QIcon(pm));
	}
}


void VlrInput2DConstructionDialog::recomputeAutoGrid(bool log) {
	m_autoGrid = VlrInput2DConstructionGrid::computeAutoGrid(m_rects, m_mergeTolerance);
	// Cleared here and set by the editing steps through markDirty(); a new step that changes
	// rectangles or tolerance has to do the same, or the preview keeps old lines.
	m_autoGridDirty = false;
	if (log && !m_autoGrid.xLines.empty() && !m_autoGrid.yLines.empty())
		KOR::message(VlrInput2DConstructionGrid::autoGridLogText(m_autoGrid), KOR::MSG_WARNING, FUNC_ID_AUTOGRID, -1);
}


// *** view mapping ***

VlrInput2DConstructionDialog::ViewLayout VlrInput2DConstructionDialog::viewLayout(bool fit) const {
	// Works out the drawing field inside the viewport and the scale. With fit, the scale is the
	// largest one that shows the whole drawing area; otherwise the current one is used. A viewport
	// of 646 x 430 and an area of 5 x 5 m give 600 / 5 = 120 across and 400 / 5 = 80 upwards, so
	// 80 pixels per metre.
	ViewLayout l;
	const QSize vp = m_ui->graphicsView->viewport()->size();
	// Never left of the left edge, so a tiny viewport yields an empty field and not a reversed
	// one.
	l.right = std::max(vp.width() - 10.0, l.left);
	l.bottom = std::max(vp.height() - 10.0, l.top);
	if (fit) {
		const double w = std::max(m_areaWidth->value(), MIN_SCALE);
		const double h = std::max(m_areaHeight->value(), MIN_SCALE);
		l.scale = std::min(std::max(vp.height() - 30.0, 10.0) / h, std::max(vp.width() - 46.0, 10.0) / w);
	}
	else
		l.scale = std::max(m_scale, MIN_SCALE);
	// The mapping functions divide by the scale, hence the fallback to 1 for an unusable value.
	if (!std::isfinite(l.scale) || l.scale <= 0)
		l.scale = 1;
	return l;
}


// Maps metres to scene pixels. The view origin is the point in metres at the lower left corner of
// the drawing field; y is counted up from the bottom edge because pixels run downwards.
QPointF VlrInput2DConstructionDialog::toPixel(double x, double y) const {
	ViewLayout l = viewLayout(false);
	return QPointF((x - m_originX) * l.scale + l.left, l.bottom - (y - m_originY) * l.scale);
}


// The exact inverse of toPixel(); a change to one has to be made in both, or clicks miss what is
// drawn.
QPointF VlrInput2DConstructionDialog::toMetres(const QPointF & pixel) const {
	ViewLayout l = viewLayout(false);
	return QPointF((pixel.x() - l.left) / l.scale + m_originX, (l.bottom - pixel.y()) / l.scale + m_originY);
}


QRectF VlrInput2DConstructionDialog::pixelRect(const MaterialRect & r) const {
	// The pixel top left corner belongs to the upper edge, y + height, since y points upwards in
	// metres.
	return QRectF(toPixel(r.x, r.y + r.height), toPixel(r.x + r.width, r.y)).normalized();
}


double VlrInput2DConstructionDialog::rulerTickStep(double scale) {
	double step = 0.1;
	if (!(scale > 0) || !std::isfinite(scale))
		return step;
	static const double MANTISSAS[3] = {1, 2, 5};
	for (double decade = 0.1; decade < 1e12; decade *= 10)
		for (double m : MANTISSAS) {
			step = m * decade;
			if (step * scale >= 5)
				return step;
		}
	return step;
}


// Shows the given part of the plane: the tighter direction decides the scale, and the lower left
// corner goes to the view origin. In the other direction the spare room is therefore at the right
// or at the top.
void VlrInput2DConstructionDialog::fitExtent(double x0, double y0, double w, double h) {
	ViewLayout l = viewLayout(false);
	const QSize vp = m_ui->graphicsView->viewport()->size();
	(void)l;
	double s = std::min(std::max(vp.height() - 30.0, 10.0) / std::max(h, MIN_SCALE),
						std::max(vp.width() - 46.0, 10.0) / std::max(w, MIN_SCALE));
	if (!std::isfinite(s) || s <= 0)
		s = 1;
	m_scale = std::min(std::max(s, MIN_SCALE), MAX_SCALE);
	m_originX = x0;
	m_originY = y0;
	updateScene();
}


// Changes the scale and keeps the point under the given pixel in place. A pixel 100 right of the
// field's edge is 2 m from the origin at scale 50 and 1 m at scale 100, so the origin moves 1 m to
// the right. The new scale must be positive.
void VlrInput2DConstructionDialog::setScaleAround(double newScale, double px, double py) {
	ViewLayout l = viewLayout(false);
	const double s = std::max(m_scale, MIN_SCALE);
	m_originX = m_originX + (px - l.left) / s - (px - l.left) / newScale;
	m_originY = m_originY + (l.bottom - py) / s - (l.bottom - py) / newScale;
	m_scale = newScale;
	updateScene();
}


// *** drawing ***

void VlrInput2DConstructionDialog::updateScene() {
	// Rebuilds the scene from the current state. All graphics items are deleted and created again,
	// so pointers to them do not survive a call; selection and dragging work on list indexes
	// instead. Later items cover earlier ones: rectangles first, then grid preview, guides and
	// rulers.
	ViewLayout l = viewLayout(false);
	m_scale = l.scale;
	m_scene->clear();
	// Undo or the rectangle dialog can shorten the list, which would leave the selection pointing
	// past its end.
	if (m_selected >= static_cast<int>(m_rects.size()))
		clearRectangleSelection();

	// List order is stacking order: a later rectangle is drawn over an earlier one, and
	// hitTestRectangle() searches from the end to match.
	for (int i = 0; i < static_cast<int>(m_rects.size()); ++i) {
		const MaterialRect & r = m_rects[static_cast<std::size_t>(i)];
		if (!VlrInput2DConstructionGrid::contributesLines(r))
			continue;
		const QRectF pr = pixelRect(r);
		const bool selected = i == m_selected;
		QColor fill = colorForMaterial(r.name);
		if (selected && m_handle == H_Body)
			fill = fill.lighter(115);
		m_scene->addRect(pr, selected ? pen("#ff6666", 1.4) : pen("#666666", 1), fill);
		if (!selected)
			continue;
		const QPen hp = pen("#ff9b9b", 1.3);
		switch (m_handle) {
			case H_Left: m_scene->addLine(QLineF(pr.topLeft(), pr.bottomLeft()), hp); break;
			case H_Right: m_scene->addLine(QLineF(pr.topRight(), pr.bottomRight()), hp); break;
			case H_Top: m_scene->addLine(QLineF(pr.topLeft(), pr.topRight()), hp); break;
			case H_Bottom: m_scene->addLine(QLineF(pr.bottomLeft(), pr.bottomRight()), hp); break;
			case H_TopLeft: case H_TopRight: case H_BottomLeft: case H_BottomRight: {
				QPointF c = m_handle == H_TopLeft ? pr.topLeft() : m_handle == H_TopRight ? pr.topRight()
						  : m_handle == H_BottomLeft ? pr.bottomLeft() : pr.bottomRight();
				m_scene->addEllipse(QRectF(c - QPointF(3.5, 3.5), QSizeF(7, 7)), hp, QColor("#ff9b9b"));
			} break;
			default: break;
		}
		if (m_resizeMode)
			for (const QPointF & c : {pr.topLeft(), pr.topRight(), pr.bottomLeft(), pr.bottomRight()}) {
				QGraphicsEllipseItem * e = m_scene->addEllipse(QRectF(-4, -4, 8, 8), pen("#7ec8ff", 1), QColor("#7ec8ff"));
				// The circle is built around its own zero point and then moved, because a item
				// that ignores transformations keeps its size about that point.
				e->setPos(c);
				e->setFlag(QGraphicsItem::ItemIgnoresTransformations);
			}
	}

	// The lines are recomputed here and not at the edit itself, so edits cost nothing extra while
	// the preview is off.
	if (m_autoGridPreview && m_autoGridDirty)
		recomputeAutoGrid(false);
	if (m_autoGridPreview) {
		const QPen gp = pen("#7a9f7a", 1, Qt::DashLine);
		for (double x : m_autoGrid.xLines) {
			const double px = toPixel(x, 0).x();
			m_scene->addLine(px, l.top, px, l.bottom, gp);
		}
		for (double y : m_autoGrid.yLines) {
			const double py = toPixel(0, y).y();
			m_scene->addLine(l.left, py, l.right, py, gp);
		}
	}
	updateStatusBar();

	if (m_guidesVisible) {
		for (int kind = 1; kind <= 2; ++kind) {
			const std::vector<double> & guides = kind == 1 ? m_hGuides : m_vGuides;
			for (int i = 0; i < static_cast<int>(guides.size()); ++i) {
				const double p = guides[static_cast<std::size_t>(i)];
				// An exact comparison works because the selected position is a copy of the list
				// value; two guides at the same position are both highlighted.
				const bool sel = m_guideKind == kind && m_guidePosition == p;
				const QPen gp = sel ? pen("#ff9b9b", 1, Qt::DashLine) : pen("#1f62d0", 1, Qt::DashLine);
				QGraphicsLineItem * item;
				if (kind == 1) {
					const double py = toPixel(0, p).y();
					item = m_scene->addLine(l.left, py, l.right, py, gp);
				}
				else {
					const double px = toPixel(p, 0).x();
					item = m_scene->addLine(px, l.top, px, l.bottom, gp);
				}
				// Kind, position and list index travel with the line. handleViewEvent() recognises
				// a guide by this data, so other items must not set entry 0.
				item->setData(0, kind);
				item->setData(1, p);
				item->setData(2, i);
			}
		}
	}

	// rulers: ticks at whole multiples of the tick step, every tenth longer
	const QPen rp = pen("#808080", 1);
	m_scene->addLine(l.left, 6, l.right, 6, rp);
	m_scene->addLine(6, l.top, 6, l.bottom, rp);
	const double step = rulerTickStep(l.scale);
	// every tenth tick is labelled with its position in m
	QFont rulerFont = font();
	rulerFont.setPointSizeF(std::max(6.0, rulerFont.pointSizeF() * 0.75));
	// The number of the first tick at or after the origin: origin 0.25 and step 0.1 give ceil(2.5)
	// = 3, a tick at 0.3. The small allowance keeps a tick that rounding has put just past a whole
	// number.
	const double firstX = std::ceil(m_originX / step - 1e-9);
	// Counting whole ticks and multiplying by the step avoids the error that adding up 0.1 would
	// gather, and lets every tenth tick be found from the number itself.
	for (double k = firstX;; k += 1) {
		const double px = toPixel(k * step, 0).x();
		if (px > l.right + 1e-9)
			break;
		// The absolute value makes this work left of zero too: -20 is labelled, -19 is not.
		const bool major = std::fmod(std::fabs(k), 10.0) < 0.5;
		m_scene->addLine(px, 6, px, major ? 14 : 10, rp);
		if (major) {
			QGraphicsSimpleTextItem * label = m_scene->addSimpleText(QString::number(k * step, 'g', 6), rulerFont);
			label->setBrush(QColor("#606060"));
			label->setPos(px + 2, 7);
		}
	}
	const double firstY = std::ceil(m_originY / step - 1e-9);
	for (double k = firstY;; k += 1) {
		const double py = toPixel(0, k * step).y();
		// Pixel y shrinks as k grows, so the vertical ruler ends at the top edge.
		if (py < l.top - 1e-9)
			break;
		const bool major = std::fmod(std::fabs(k), 10.0) < 0.5;
		m_scene->addLine(6, py, major ? 14 : 10, py, rp);
		if (major) {
			QGraphicsSimpleTextItem * label = m_scene->addSimpleText(QString::number(k * step, 'g', 6), rulerFont);
			label->setBrush(QColor("#606060"));
			label->setPos(15, py - label->boundingRect().height());
		}
	}

	const QSize vp = m_ui->graphicsView->viewport()->size();
	// With the scene as large as the viewport and no view transform, scene coordinates equal
	// viewport pixels. Mapping and hit tests rely on this; zooming therefore changes the scale
	// member and not the view's transform.
	m_scene->setSceneRect(0, 0, vp.width(), vp.height());

	if (m_rects.empty() && m_autoGridPreview) {
		m_autoGridPreview = false;
		// Without the blocker, unchecking the action would call onToggleAutoGrid() and from there
		// this method again.
		QSignalBlocker block(m_ui->actionAutoGrid);
		m_ui->actionAutoGrid->setChecked(false);
	}
	m_ui->actionAutoGrid->setEnabled(!m_rects.empty());
	const int n = static_cast<int>(m_rects.size());
	// Index 0 is the lowest rectangle and cannot go down; the last one is on top and cannot go up.
	m_ui->actionMoveRectDown->setEnabled(m_selected > 0 && m_selected < n);
	m_ui->actionMoveRectUp->setEnabled(m_selected >= 0 && m_selected < n - 1);
}


void VlrInput2DConstructionDialog::updateStatusBar() {
	// The selected rectangle takes precedence over a selected guide, and that over the grid
	// preview.
	if (m_selected >= 0 && m_selected < static_cast<int>(m_rects.size())) {
		const MaterialRect & r = m_rects[static_cast<std::size_t>(m_selected)];
		// The three values are inserted in one call, so a material name that itself contains "%2"
		// is not filled in by the next argument.
		m_statusBar->showMessage(tr("%1: %2 m x %3 m").arg(r.name, number8(r.width), number8(r.height)));
	}
	else if (m_guideKind == 2)
		m_statusBar->showMessage(tr("Vertical guide: x = %1 m").arg(number8(m_guidePosition)));
	else if (m_guideKind == 1)
		m_statusBar->showMessage(tr("Horizontal guide: y = %1 m").arg(number8(m_guidePosition)));
	else if (m_autoGridPreview) {
		// Needed apart from the one in updateScene(), as this method does not presume that its
		// caller has refreshed the grid.
		if (m_autoGridDirty)
			recomputeAutoGrid(false);
		m_statusBar->showMessage(tr("Auto grid: %1 columns, %2 rows")
									 .arg(m_autoGrid.xSteps.size()).arg(m_autoGrid.ySteps.size()));
	}
	else
		m_statusBar->clearMessage();
}


QImage VlrInput2DConstructionDialog::renderImage() {
	QWidget * vp = m_ui->graphicsView->viewport();
	if (vp == nullptr || !vp->size().isValid() || vp->width() <= 0 || vp->height() <= 0)
		return QImage();
	// Brings scene and mapping up to date, since the source rectangle below is measured in the
	// pixels of the current view.
	updateScene();
	// the grid is made of the rectangles alone, so the picture shows them and not the drawing
	// area around them; the empty drawing area stands in when there is nothing drawn yet
	QRectF construction;
	for (const MaterialRect & r : m_rects)
		if (VlrInput2DConstructionGrid::contributesLines(r))
			construction = construction.united(pixelRect(r));
	QRectF source = construction;
	if (construction.isNull()) {
		source = QRectF(toPixel(0, m_areaHeight->value()), toPixel(m_areaWidth->value(), 0)).normalized();
		// At least one pixel on each side, so that the fitting below does not divide by nothing.
		source.setWidth(std::max(source.width(), 1.0));
		source.setHeight(std::max(source.height(), 1.0));
	}
	// A border of 8 pixels keeps the outline from being cut off at the edge of the picture.
	source.adjust(-8, -8, 8, 8);
	if (!(source.width() > 0) || !(source.height() > 0))
		source = m_scene->sceneRect();
	// the cells of the grid's extent that no rectangle fills get no material: hatched below the
	// materials, with the extent's outline above them; only for the picture
	std::vector<QGraphicsItem *> extras;
	if (!construction.isNull()) {
		QGraphicsRectItem * hatch = m_scene->addRect(construction, Qt::NoPen, QBrush(QColor(PREVIEW_EMPTY_HATCH), Qt::BDiagPattern));
		// Ordinary items have the z value 0, so -1 puts the hatch under the materials and 10 the
		// outline over them.
		hatch->setZValue(-1);
		QGraphicsRectItem * outline = m_scene->addRect(construction, pen(PREVIEW_OUTLINE, 1.5), Qt::NoBrush);
		outline->setZValue(10);
		extras = { hatch, outline };
	}
	QImage image(vp->size(), QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::white);
	{
		QPainter p(&image);
		p.setRenderHint(QPainter::Antialiasing);
		// centred: the scene's own fitting keeps the picture in the top left corner
		const QSizeF fitted = source.size().scaled(QSizeF(image.size()), Qt::KeepAspectRatio);
		// A source of 400 x 200 in a picture of 800 x 600 is scaled to 800 x 400 and starts at y =
		// 100. As the target already has the source's ratio, the render call need not keep it.
		const QRectF target(QPointF((image.width() - fitted.width()) / 2, (image.height() - fitted.height()) / 2), fitted);
		m_scene->render(&p, target, source, Qt::IgnoreAspectRatio);
	}
	// Deleting an item also removes it from the scene, so the view on the screen is left without
	// hatch and outline.
	for (QGraphicsItem * item : extras)
		delete item;
	return image;
}


// *** navigation ***

void VlrInput2DConstructionDialog::onZoomIn() {
	// Zooms by 1.2 about the centre of the drawing field. With half a width of 300 pixels, going
	// from scale 100 to 120 shortens the visible half from 3 m to 2.5 m, so the origin moves 0.5 m
	// inwards and the centre stays.
	ViewLayout l = viewLayout(false);
	const double s = std::max(m_scale, MIN_SCALE);
	const double s2 = std::min(std::max(1.2 * s, MIN_SCALE), MAX_SCALE);
	const double hx = std::max(l.right - l.left, 1.0) / 2, hy = std::max(l.bottom - l.top, 1.0) / 2;
	m_originX += hx / s - hx / s2;
	m_originY += hy / s - hy / s2;
	m_scale = s2;
	updateScene();
}


void VlrInput2DConstructionDialog::onZoomOut() {
	ViewLayout l = viewLayout(false);
	const double s = std::max(m_scale, MIN_SCALE);
	const double s2 = std::max(s / 1.2, MIN_SCALE);
	const double hx = std::max(l.right - l.left, 1.0) / 2, hy = std::max(l.bottom - l.top, 1.0) / 2;
	// The new scale is smaller, so the difference is negative and the origin moves outwards. At
	// the lower limit both scales are equal and nothing moves.
	m_originX += hx / s - hx / s2;
	m_originY += hy / s - hy / s2;
	m_scale = s2;
	updateScene();
}


void VlrInput2DConstructionDialog::onShowAll() {
	m_ui->graphicsView->resetTransform();
	std::vector<const MaterialRect *> usable;
	for (const MaterialRect & r : m_rects)
		if (VlrInput2DConstructionGrid::contributesLines(r))
			usable.push_back(&r);
	// With nothing drawn, the drawing area is shown from its zero point.
	if (usable.empty()) {
		fitExtent(0, 0, std::max(m_areaWidth->value(), MIN_SCALE), std::max(m_areaHeight->value(), MIN_SCALE));
		return;
	}
	double x1 = usable[0]->x, y1 = usable[0]->y, x2 = x1 + usable[0]->width, y2 = y1 + usable[0]->height;
	for (const MaterialRect * r : usable) {
		x1 = std::min(x1, r->x);
		y1 = std::min(y1, r->y);
		x2 = std::max(x2, r->x + r->width);
		y2 = std::max(y2, r->y + r->height);
	}
	const double w = std::max(x2 - x1, MIN_SCALE), h = std::max(y2 - y1, MIN_SCALE);
	// Leaves 2.5 % free on each side: a drawing 4 m wide from x = 0 is shown from -0.1 over 4.2 m.
	fitExtent(x1 - 0.025 * w, y1 - 0.025 * h, 1.05 * w, 1.05 * h);
}


void VlrInput2DConstructionDialog::onRectZoomToggled(bool on) {
	m_rectZoom = on;
	m_ui->graphicsView->viewport()->setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
	// Also drops a rubber band that is still being drawn, so that switching the mode off in the
	// middle of a drag leaves nothing behind.
	if (!on) {
		m_rubberBand->hide();
		m_rubberActive = false;
	}
}


void VlrInput2DConstructionDialog::onSplitterMoved() {
	updateScene();
}


void VlrInput2DConstructionDialog::showEvent(QShowEvent * event) {
	QDialog::showEvent(event);
	// The viewport has its real size when the dialog is shown, so the fit is made again here. A
	// later resize keeps the scale and just redraws.
	m_scale = viewLayout(true).scale;
	updateScene();
}


void VlrInput2DConstructionDialog::resizeEvent(QResizeEvent * event) {
	QDialog::resizeEvent(event);
	updateScene();
}


// *** guides ***

void VlrInput2DConstructionDialog::endOffsetPlacement() {
	// Leaves the state in which the next click places a guide. The cross cursor stays while the
	// rectangle zoom, which uses the same cursor, is switched on.
	m_offsetPending = false;
	if (!m_rectZoom)
		m_ui->graphicsView->viewport()->unsetCursor();
}


void VlrInput2DConstructionDialog::addGuide(bool horizontal) {
	// A waiting offset placement is dropped first; otherwise the next click would still be taken
	// for it.
	endOffsetPlacement();
	bool ok = false;
	const double v = QInputDialog::getDouble(this, horizontal ? tr("Add Horizontal Guide") : tr("Add Vertical Guide"),
											 tr("Position [m]"), 0, -1000000, 1000000, 3, &ok, Qt::WindowFlags(), 1);
	if (!ok)
		return;
	std::vector<double> & guides = horizontal ? m_hGuides : m_vGuides;
	guides.push_back(v);
	std::sort(guides.begin(), guides.end());
	updateScene();
}


void VlrInput2DConstructionDialog::onAddHorizontalGuide() {
	addGuide(true);
}


void VlrInput2DConstructionDialog::onAddVerticalGuide() {
	addGuide(false);
}


void VlrInput2DConstructionDialog::onDeleteGuides() {
	openGuidesDialog(0, 0);
}


void VlrInput2DConstructionDialog::openGuidesDialog(int kind, double position) {
	VlrInput2DConstructionGuidesDialog dlg(this);
	// The selected guide is passed by kind (1 horizontal, 2 vertical, 0 none) and position,
	// because indexes may change while the dialog edits the lists.
	dlg.setGuides(m_hGuides, m_vGuides, kind, position);
	dlg.exec();
	// The lists are taken over however the dialog was closed; its result code is not looked at.
	m_hGuides = dlg.horizontalGuides();
	m_vGuides = dlg.verticalGuides();
	m_guideKind = dlg.selectedGuideKind();
	m_guidePosition = dlg.selectedGuidePosition();
	m_guideIndex = -1;
	if (m_guideKind != 0) {
		const std::vector<double> & g = m_guideKind == 1 ? m_hGuides : m_vGuides;
		// Finds the index that belongs to the returned position; -1 means that the position is not
		// in the list.
		auto it = std::find(g.begin(), g.end(), m_guidePosition);
		m_guideIndex = it == g.end() ? -1 : static_cast<int>(it - g.begin());
	}
	m_ui->actionAddOffsetGuide->setEnabled(m_guideKind != 0);
	updateScene();
}


void VlrInput2DConstructionDialog::onAddGuideWithOffset() {
	if (m_guideKind == 0)
		return;
	// Both modes wait for a left click in the view, so the rectangle zoom is ended before the
	// distance is asked for.
	if (m_rectZoom)
		m_ui->actionRectZoom->setChecked(false);
	QDialog dlg(this);
	dlg.setWindowTitle(tr("Guide Offset"));
	QVBoxLayout * lay = new QVBoxLayout(&dlg);
	QLabel * text = new QLabel(tr("Enter the distance and then click at the side of the selected guide to select "
								  "the direction."), &dlg);
	text->setWordWrap(true);
	lay->addWidget(text);
	Wendle::ValidatingLineEdit * edit = new Wendle::ValidatingLineEdit(&dlg);
	edit->setup(0, 1000000, tr("Values must be higher than 0"), false, true);
	edit->setValue(m_offsetDistance > 0 ? m_offsetDistance : 0.1);
	lay->addWidget(edit);
	QDialogButtonBox * box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
	connect(box, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
	connect(box, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
	lay->addWidget(box);
	if (dlg.exec() != QDialog::Accepted || !edit->isValid())
		return;
	m_offsetDistance = edit->value();
	// From here the next left click in the view goes to placeOffsetGuide(); a right click cancels.
	m_offsetPending = true;
	m_ui->graphicsView->viewport()->setCursor(Qt::CrossCursor);
}


void VlrInput2DConstructionDialog::placeOffsetGuide(const QPointF & pos) {
	const QPointF m = toMetres(pos);
	const double o = std::max(m_offsetDistance, 0.0);
	const double p = m_guidePosition;
	std::vector<double> & guides = m_guideKind == 2 ? m_vGuides : m_hGuides;
	const double clicked = m_guideKind == 2 ? m.x() : m.y();
	// The clicked side gives the direction. For a guide at 2 and a distance of 0.5, a click at 2.3
	// adds one at 2.5 and a click at 1.7 one at 1.5; a click exactly on the guide counts as the
	// upper side.
	guides.push_back(clicked >= p ? p + o : p - o);
	std::sort(guides.begin(), guides.end());
	// Sorting may have shifted the original guide, which stays the selected one, so its index is
	// looked up again.
	auto it = std::find(guides.begin(), guides.end(), p);
	m_guideIndex = it == guides.end() ? -1 : static_cast<int>(it - guides.begin());
	endOffsetPlacement();
	updateScene();
}


void VlrInput2DConstructionDialog::onGuidesVisibilityToggled(bool on) {
	m_guidesVisible = on;
	updateScene();
}


void VlrInput2DConstructionDialog::onToggleAutoGrid(bool checked) {
	m_autoGridPreview = checked;
	if (checked)
		recomputeAutoGrid(true);
	updateScene();
}


void VlrInput2DConstructionDialog::onSaveGuides() {
	QFileDialog::Options options;
	if (VlrSettings * s = settingsOrNull())
		if (s->m_dontUseNativeDialogs)
			options |= QFileDialog::DontUseNativeDialog;
	QString name = QFileDialog::getSaveFileName(this, tr("Save Helper Lines"), QString(), tr("Helper Lines (*.hlml)"),
												nullptr, options);
	if (name.isEmpty())
		return;
	VlrInput2DConstructionGuidesFile::Guides g;
	g.horizontal = m_hGuides;
	g.vertical = m_vGuides;
	QString error;
	// The chosen name is passed through withExtension() first, and a failed write is reported with
	// the text it returns.
	if (!VlrInput2DConstructionGuidesFile::write(VlrInput2DConstructionGuidesFile::withExtension(name), g, error))
		QMessageBox::warning(this, tr("Save Helper Lines"), error);
}


void VlrInput2DConstructionDialog::onLoadGuides() {
	QFileDialog::Options options;
	if (VlrSettings * s = settingsOrNull())
		if (s->m_dontUseNativeDialogs)
			options |= QFileDialog::DontUseNativeDialog;
	QString name = QFileDialog::getOpenFileName(this, tr("Load Helper Lines"), QString(), tr("Helper Lines (*.hlml)"),
												nullptr, options);
	if (name.isEmpty())
		return;
	VlrInput2DConstructionGuidesFile::Guides g;
	unsigned int skipped = 0;
	QString error;
	// The guides are read into a local object, so a failed read leaves the present ones alone.
	if (!VlrInput2DConstructionGuidesFile::read(name, g, skipped, error)) {
		QMessageBox::warning(this, tr("Load Helper Lines"), error);
		return;
	}
	m_hGuides = g.horizontal;
	m_vGuides = g.vertical;
	// The selection refers to an index and a position of the replaced lists.
	clearGuideSelection();
	updateScene();
	if (skipped > 0)
		QMessageBox::warning(this, tr("Load Helper Lines"), VlrInput2DConstructionGuidesFile::skippedText(skipped));
}


void VlrInput2DConstructionDialog::clearGuideSelection() {
	m_guideKind = 0;
	m_guideIndex = -1;
	m_draggingGuide = false;
	m_ui->actionAddOffsetGuide->setEnabled(false);
}


// *** settings ***

void VlrInput2DConstructionDialog::onSettings() {
	// Takes over the settings after acceptance with valid input. A changed merge tolerance makes
	// the grid dirty; a changed drawing area refits the view, while other changes keep the zoom.
	VlrInput2DConstructionSettingsDialog dlg(m_areaWidth->value(), m_areaHeight->value(), m_snapDistance,
											 m_mergeTolerance, this);
	if (dlg.exec() != QDialog::Accepted || !dlg.inputsValid())
		return;
	m_snapDistance = dlg.snapDistance();
	const double tol = VlrInput2DConstructionGrid::sanitizedTolerance(dlg.autoGridMergeTolerance());
	if (std::fabs(tol - m_mergeTolerance) > 1e-12)
		markDirty();
	m_mergeTolerance = tol;
	const bool resized = std::fabs(dlg.width() - m_areaWidth->value()) > 1e-12 ||
						 std::fabs(dlg.height() - m_areaHeight->value()) > 1e-12;
	{
		// Each box would redraw on its own change; blocked, the two are set together and drawn
		// once at the end.
		QSignalBlocker bw(m_areaWidth), bh(m_areaHeight);
		m_areaWidth->setValue(dlg.width());
		m_areaHeight->setValue(dlg.height());
	}
	if (resized) {
		m_ui->graphicsView->resetTransform();
		m_scale = viewLayout(true).scale;
	}
	updateScene();
}


// QDialog ends accepting and rejecting here, so area, snap distance and tolerance are remembered
// even when the drawing is cancelled.
void VlrInput2DConstructionDialog::done(int result) {
	if (VlrSettings * s = settingsOrNull()) {
		s->m_input2DAreaWidth = m_areaWidth->value();
		s->m_input2DAreaHeight = m_areaHeight->value();
		s->m_input2DSnapDistance = m_snapDistance;
		s->m_input2DAutoGridMergeTolerance = m_mergeTolerance;
	}
	QDialog::done(result);
}


// *** rectangles ***

void VlrInput2DConstructionDialog::clearRectangleSelection() {
	// Index, handle and resize mode belong together: a handle without a rectangle would have no
	// meaning.
	m_selected = -1;
	m_handle = H_None;
	m_resizeMode = false;
}


void VlrInput2DConstructionDialog::pushRectangleSnapshotCommand(const QString & text,
		const std::vector<MaterialRect> & before, const std::vector<MaterialRect> & after) {
	// Nothing is recorded while a snapshot is being applied, which would add steps during undo,
	// nor when the edit changed nothing.
	if (m_undoStack == nullptr || m_applyingSnapshot || before == after)
		return;
	// Each step holds full copies of the list before and after, so it does not depend on other
	// steps or on indexes that were valid at the time.
	m_undoStack->push(new LambdaUndoCommand(text, [this, before]() { applyRectangleSnapshot(before); },
											[this, after]() { applyRectangleSnapshot(after); }));
}


// Used for undo as well as redo. The guard flag covers the whole replacement; the selection is
// kept if its index still exists, although it may then mean another rectangle.
void VlrInput2DConstructionDialog::applyRectangleSnapshot(const std::vector<MaterialRect> & rects) {
	m_applyingSnapshot = true;
	m_rects = rects;
	if (m_selected >= static_cast<int>(m_rects.size()))
		clearRectangleSelection();
	markDirty();
	updateScene();
	m_applyingSnapshot = false;
}


void VlrInput2DConstructionDialog::onMoveRectUp() {
	const int i = m_selected;
	if (i < 0 || i >= static_cast<int>(m_rects.size()) - 1)
		return;
	std::vector<MaterialRect> before = m_rects;
	// Up means one place later in the list, which is drawn on top. The selection moves along, so
	// repeated calls carry the same rectangle further up.
	std::swap(m_rects[static_cast<std::size_t>(i)], m_rects[static_cast<std::size_t>(i + 1)]);
	m_selected = i + 1;
	pushRectangleSnapshotCommand(tr("Move rectangle up"), before, m_rects);
	markDirty();
	updateScene();
}


void VlrInput2DConstructionDialog::onMoveRectDown() {
	const int i = m_selected;
	if (i <= 0 || i >= static_cast<int>(m_rects.size()))
		return;
	std::vector<MaterialRect> before = m_rects;
	// Swaps with the rectangle directly below in the drawing order; the lowest one was turned away
	// above.
	std::swap(m_rects[static_cast<std::size_t>(i)], m_rects[static_cast<std::size_t>(i - 1)]);
	m_selected = i - 1;
	pushRectangleSnapshotCommand(tr("Move rectangle down"), before, m_rects);
	markDirty();
	updateScene();
}


void VlrInput2DConstructionDialog::onMaterialRectanglesTriggered() {
	openMaterialsDialog(-1);
}


void VlrInput2DConstructionDialog::openMaterialsDialog(int row) {
	typedef VlrInput2DConstructionMaterialsDialog::RectangleRow Row;
	// One copy before the dialog opens makes the whole session a single undo step, however many
	// rows are edited in it.
	const std::vector<MaterialRect> before = m_rects;
	std::vector<Row> rows;
	for (const MaterialRect & r : m_rects) {
		Row w;
		w.material = r.name;
		w.width = r.width;
		w.height = r.height;
		w.x = r.x;
		w.y = r.y;
		rows.push_back(w);
	}
	VlrInput2DConstructionMaterialsDialog dlg(this);
	dlg.setRectangles(rows, row);
	// Rebuilds the rectangles in row order, so that a row number can be used as a rectangle index,
	// as onMaterialDialogSelectedRowChanged() does.
	auto apply = [this, &dlg]() {
		m_rects.clear();
		for (const Row & w : dlg.rectangles()) {
			MaterialRect r;
			r.name = w.material;
			r.x = w.x;
			r.y = w.y;
			r.width = w.width;
			r.height = w.height;
			m_rects.push_back(r);
		}
		markDirty();
		updateScene();
	};
	// Changes show in the view while the dialog is open. The function refers to the local dialog;
	// the connection ends when that is destroyed.
	connect(&dlg, &VlrInput2DConstructionMaterialsDialog::rowsChanged, this, apply);
	connect(&dlg, &VlrInput2DConstructionMaterialsDialog::selectedRowChanged, this,
			&VlrInput2DConstructionDialog::onMaterialDialogSelectedRowChanged);
	dlg.exec();
	// Takes over the final rows once more, including a change that was not signalled.
	apply();
	pushRectangleSnapshotCommand(tr("Modify rectangles"), before, m_rects);
}


void VlrInput2DConstructionDialog::onMaterialDialogSelectedRowChanged(int row) {
	if (row < 0 || row >= static_cast<int>(m_rects.size()))
		return;
	m_selected = row;
	m_handle = H_Body;
	// Rectangle and guide are not selected together, since the status bar and the offset action go
	// by one of them.
	clearGuideSelection();
	updateScene();
}


// *** accepting and discarding ***

void VlrInput2DConstructionDialog::onAcceptDialog() {
	// Turns the drawing into the result. The steps and assignments are stored after the last
	// question, so refusing one leaves the earlier result as it was and the dialog open.
	if (m_resultUnused && !m_rects.empty()) {
		QMessageBox box(QMessageBox::Question, tr("Discard drawing"),
						tr("The drawing is not taken into any project. Discard the drawing?"),
						QMessageBox::Discard | QMessageBox::Cancel, this);
		box.setDefaultButton(QMessageBox::Cancel);
		if (box.exec() != QMessageBox::Discard)
			return;
		QDialog::accept();
		return;
	}
	// An empty drawing is a valid result: steps and assignments become empty.
	if (m_rects.empty()) {
		m_autoGrid = VlrInput2DConstructionGrid::AutoGrid();
		m_autoGridDirty = false;
		m_xSteps.clear();
		m_ySteps.clear();
		m_result.clear();
		accept();
		return;
	}
	recomputeAutoGrid(true);
	std::vector<unsigned int> leftOut;
	std::vector<VALLORN::Assignment> result =
		VlrInput2DConstructionGrid::rectangleAssignments(m_rects, m_autoGrid, m_mergeTolerance, &leftOut);
	if (!leftOut.empty()) {
		QStringList names;
		for (unsigned int i : leftOut) {
			const MaterialRect & r = m_rects[i];
			names << tr("%1 (%2 m x %3 m at x = %4 m, y = %5 m)")
						 .arg(r.name, number8(r.width), number8(r.height), number8(r.x), number8(r.y));
		}
		QMessageBox box(QMessageBox::Warning, tr("Rectangles left out"),
						tr("These rectangles are thinner than the merge tolerance of %1 m or invalid and would "
						   "not be part of the construction:\n%2\n\nAccept without them?")
							.arg(number8(m_mergeTolerance), names.join("\n")),
						QMessageBox::Yes | QMessageBox::No, this);
		// No is the default, so pressing Enter by reflex does not lose rectangles.
		box.setDefaultButton(QMessageBox::No);
		if (box.exec() != QMessageBox::Yes)
			return;
	}
	m_xSteps = m_autoGrid.xSteps;
	m_ySteps = m_autoGrid.ySteps;
	m_result = result;
	accept();
}


void VlrInput2DConstructionDialog::reject() {
	// Compares contents and not an edit flag, so changes that were undone again cause no question.
	// Guides are not part of the comparison.
	if (m_rects != m_initialRects) {
		QMessageBox box(QMessageBox::Question, tr("Discard rectangles"),
						tr("The rectangles have been changed. Discard the changes?"),
						QMessageBox::Discard | QMessageBox::Cancel, this);
		box.setDefaultButton(QMessageBox::Cancel);
		if (box.exec() != QMessageBox::Discard)
			return;
	}
	QDialog::reject();
}


// *** pointer editing ***

bool VlrInput2DConstructionDialog::eventFilter(QObject * watched, QEvent * event) {
	// A handler that returns true has consumed the event, and the widget does not see it;
	// otherwise the base class decides.
	if (watched == m_ui->listWidget->viewport())
		return handleListEvent(event) || QDialog::eventFilter(watched, event);
	if (watched == m_ui->graphicsView->viewport())
		return handleViewEvent(event) || QDialog::eventFilter(watched, event);
	return QDialog::eventFilter(watched, event);
}


// Returns the index of the topmost rectangle near the pixel position, or -1, and tells which part
// was hit. Rectangles reach 4 pixels beyond their edges, so thin ones and outer edges can be
// grabbed.
int VlrInput2DConstructionDialog::hitTestRectangle(const QPointF & p, int & handle) const {
	handle = H_None;
	for (int i = static_cast<int>(m_rects.size()) - 1; i >= 0; --i) {
		const MaterialRect & r = m_rects[static_cast<std::size_t>(i)];
		if (!VlrInput2DConstructionGrid::contributesLines(r))
			continue;
		const QRectF pr = pixelRect(r);
		if (!pr.adjusted(-4, -4, 4, 4).contains(p))
			continue;
		auto near = [&p](const QPointF & c) { return std::hypot(c.x() - p.x(), c.y() - p.y()) <= 6; };
		const bool inY = p.y() >= pr.top() - 4 && p.y() <= pr.bottom() + 4;
		const bool inX = p.x() >= pr.left() - 4 && p.x() <= pr.right() + 4;
		// Corners come before edges because their zones overlap: a point 3 pixels right of and
		// below the top left corner is 4.2 pixels from it and counts as the corner, although it is
		// also within 4 pixels of two edges.
		if (near(pr.topLeft())) handle = H_TopLeft;
		else if (near(pr.topRight())) handle = H_TopRight;
		else if (near(pr.bottomLeft())) handle = H_BottomLeft;
		else if (near(pr.bottomRight())) handle = H_BottomRight;
		else if (std::fabs(p.x() - pr.left()) <= 4 && inY) handle = H_Left;
		else if (std::fabs(p.x() - pr.right()) <= 4 && inY) handle = H_Right;
		else if (std::fabs(p.y() - pr.top()) <= 4 && inX) handle = H_Top;
		else if (std::fabs(p.y() - pr.bottom()) <= 4 && inX) handle = H_Bottom;
		else handle = H_Body;
		return i;
	}
	return -1;
}


VlrInput2DConstructionDialog::Snap VlrInput2DConstructionDialog::snapToLines(double v, double d, int skip,
																				bool vertical) const {
	// guides first, then the two edges of every other rectangle; a strictly nearer one replaces
	Snap s{v, false, d};
	auto consider = [&](double c) {
		const double dist = std::fabs(c - v);
		if (dist < s.distance) {
			s.position = c;
			s.distance = dist;
			s.found = true;
		}
	};
	for (double g : vertical ? m_vGuides : m_hGuides)
		consider(g);
	for (int i = 0; i < static_cast<int>(m_rects.size()); ++i) {
		// The rectangle being moved would otherwise snap to its own edges.
		if (i == skip)
			continue;
		const MaterialRect & r = m_rects[static_cast<std::size_t>(i)];
		consider(vertical ? r.x : r.y);
		consider(vertical ? r.x + r.width : r.y + r.height);
	}
	return s;
}


VlrInput2DConstructionDialog::Snap VlrInput2DConstructionDialog::snapToVerticalLines(double x, double d, int skip) const {
	return snapToLines(x, d, skip, true);
}


VlrInput2DConstructionDialog::Snap VlrInput2DConstructionDialog::snapToHorizontalLines(double y, double d, int skip) const {
	return snapToLines(y, d, skip, false);
}


// Shifts the rectangle to nearby lines without changing its size. A rectangle held by its body
// first tries to match a corner and then each direction by itself; one held by an edge or corner
// aligns just the edges of that handle.
void VlrInput2DConstructionDialog::snapRectangle(int index, bool snapX, bool snapY) {
	if ((!snapX && !snapY) || index < 0 || index >= static_cast<int>(m_rects.size()))
		return;
	MaterialRect & r = m_rects[static_cast<std::size_t>(index)];
	const double d = std::max(m_snapDistance, 0.0);
	if (m_handle == H_Body && snapX && snapY) {
		// corner snapping: the nearest pair of own edges to another corner or a guide crossing
		bool found = false;
		double best = 0, bestDx = 0, bestDy = 0;
		auto tryCorner = [&](double cx, double cy) {
			for (double ownX : {r.x, r.x + r.width}) {
				const double dx = cx - ownX;
				// Both directions must be within the snap distance for a corner to count;
				// otherwise a distant corner on the same line would pull the rectangle.
				if (!(std::fabs(dx) < d))
					continue;
				for (double ownY : {r.y, r.y + r.height}) {
					const double dy = cy - ownY;
					if (!(std::fabs(dy) < d))
						continue;
					// The squared distance is enough for choosing the nearest: offsets of 0.03 and
					// 0.04 give 0.0025 and win over 0.04 and 0.04 with 0.0032.
					const double m = dx * dx + dy * dy;
					if (!found || m < best) {
						found = true;
						best = m;
						bestDx = dx;
						bestDy = dy;
					}
				}
			}
		};
		for (int i = 0; i < static_cast<int>(m_rects.size()); ++i) {
			if (i == index)
				continue;
			const MaterialRect & o = m_rects[static_cast<std::size_t>(i)];
			for (double cx : {o.x, o.x + o.width})
				for (double cy : {o.y, o.y + o.height})
					tryCorner(cx, cy);
		}
		for (double vx : m_vGuides)
			for (double hy : m_hGuides)
				tryCorner(vx, hy);
		if (found) {
			r.x += bestDx;
			r.y += bestDy;
			// The corner match has set both directions, so the snapping to single lines must not
			// move the rectangle again.
			return;
		}
	}
	switch (m_handle) {
		case H_Body: {
			if (snapX) {
				Snap l = snapToVerticalLines(r.x, d, index);
				Snap rr = snapToVerticalLines(r.x + r.width, d, index);
				// The nearer of the two edges decides, and the left one at equal distance. With
				// the left edge 0.04 and the right edge 0.01 from a line, the right one is placed
				// and x follows from the width.
				if (l.found && !(rr.found && rr.distance < l.distance))
					r.x = l.position;
				else if (rr.found)
					r.x = rr.position - r.width;
			}
			if (snapY) {
				Snap t = snapToHorizontalLines(r.y + r.height, d, index);
				Snap b = snapToHorizontalLines(r.y, d, index);
				if (t.found && !(b.found && b.distance < t.distance))
					r.y = t.position - r.height;
				else if (b.found)
					r.y = b.position;
			}
		} break;
		case H_Left: if (snapX) { Snap s = snapToVerticalLines(r.x, d, index); if (s.found) r.x = s.position; } break;
		case H_Right: if (snapX) { Snap s = snapToVerticalLines(r.x + r.width, d, index); if (s.found) r.x = s.position - r.width; } break;
		case H_Top: if (snapY) { Snap s = snapToHorizontalLines(r.y + r.height, d, index); if (s.found) r.y = s.position - r.height; } break;
		case H_Bottom: if (snapY) { Snap s = snapToHorizontalLines(r.y, d, index); if (s.found) r.y = s.position; } break;
		// A corner handle brings in one edge per direction, and x and y may snap to different
		// lines.
		case H_TopLeft: case H_TopRight: case H_BottomLeft: case H_BottomRight: {
			const bool leftEdge = m_handle == H_TopLeft || m_handle == H_BottomLeft;
			const bool topEdge = m_handle == H_TopLeft || m_handle == H_TopRight;
			if (snapX) {
				Snap s = snapToVerticalLines(leftEdge ? r.x : r.x + r.width, d, index);
				if (s.found)
					r.x = leftEdge ? s.position : s.position - r.width;
			}
			if (snapY) {
				Snap s = snapToHorizontalLines(topEdge ? r.y + r.height : r.y, d, index);
				if (s.found)
					r.y = topEdge ? s.position - r.height : s.position;
			}
		} break;
		default: break;
	}
}


// Handles one mouse move of a drag. The rectangle is first put where the pointer wants it, then
// held or released at a line it had snapped to, and after that snapped anew. The caller has
// checked that the selection is a valid index.
void VlrInput2DConstructionDialog::dragRectangle(const QPointF & pos) {
	MaterialRect & r = m_rects[static_cast<std::size_t>(m_selected)];
	const QPointF m = toMetres(pos);
	double mx = m.x(), my = m.y();
	if (m_moving) {
		// Subtracting the grab offset keeps the point that was clicked under the pointer.
		r.x = mx - m_grabDx;
		r.y = my - m_grabDy;
	}
	else if (m_resizing) {
		// The first move does not snap, so a rectangle does not jump as soon as it is touched.
		if (!m_firstMove) {
			mx = snapToVerticalLines(mx, m_snapDistance, m_selected).position;
			my = snapToHorizontalLines(my, m_snapDistance, m_selected).position;
		}
		// The opposite edges are noted before the change, because x and y are overwritten below
		// while those edges must stay in place.
		const double right = r.x + r.width, top = r.y + r.height;
		switch (m_handle) {
			case H_TopLeft:
				// The edge stops short of the opposite one: with the right edge at 2, a pointer at
				// 1.995 gives x = 1.99 and a width of 0.01.
				r.x = std::min(right - MIN_RECT_SIZE, mx);
				r.width = right - r.x;
				r.height = std::max(my - r.y, MIN_RECT_SIZE);
				break;
			case H_TopRight:
				r.width = std::max(mx - r.x, MIN_RECT_SIZE);
				r.height = std::max(my - r.y, MIN_RECT_SIZE);
				break;
			case H_BottomLeft:
				r.x = std::min(right - MIN_RECT_SIZE, mx);
				r.y = std::min(top - MIN_RECT_SIZE, my);
				r.width = right - r.x;
				r.height = top - r.y;
				break;
			case H_BottomRight:
				r.y = std::min(top - MIN_RECT_SIZE, my);
				r.height = top - r.y;
				r.width = std::max(mx - r.x, MIN_RECT_SIZE);
				break;
			default: break;
		}
	}
	bool releasedX = false, releasedY = false;
	if (m_moving) {
		// A snapped rectangle is held while the edge, as the pointer would place it, is within the
		// snap distance of the line. For a line at 2.00 and a distance of 0.05, 2.04 is still held
		// and 2.06 lets go.
		if (m_stuckX) {
			// Kind 1 means the left edge is on the line, kind 2 the right one; for y they are the
			// lower and the upper edge.
			const double edge = m_stuckXKind == 1 ? r.x : r.x + r.width;
			if (std::fabs(edge - m_stuckXTarget) <= m_snapDistance)
				r.x = m_stuckXHeld;
			else {
				m_stuckX = false;
				// Keeps the move that lets go from snapping again at once in that direction.
				releasedX = true;
			}
		}
		if (m_stuckY) {
			const double edge = m_stuckYKind == 1 ? r.y : r.y + r.height;
			if (std::fabs(edge - m_stuckYTarget) <= m_snapDistance)
				r.y = m_stuckYHeld;
			else {
				m_stuckY = false;
				releasedY = true;
			}
		}
	}
	// Resizing snapped the pointer already, so the rectangle itself is snapped only when it is
	// moved.
	const bool snapX = m_moving && !m_firstMove && !m_stuckX && !releasedX;
	const bool snapY = m_moving && !m_firstMove && !m_stuckY && !releasedY;
	const double xBefore = r.x, yBefore = r.y;
	snapRectangle(m_selected, snapX, snapY);
	MaterialRect & s = m_rects[static_cast<std::size_t>(m_selected)];
	// A shift beyond rounding shows that a line has caught the rectangle. Which line and which
	// edge is found by searching again from the new position, where the matching edge is at nearly
	// no distance.
	if (m_moving && snapX && std::fabs(s.x - xBefore) > 1e-10) {
		int kind = 0;
		double target = 0;
		if (m_handle == H_Body) {
			Snap l = snapToVerticalLines(s.x, m_snapDistance, m_selected);
			Snap rr = snapToVerticalLines(s.x + s.width, m_snapDistance, m_selected);
			if (rr.found && (!l.found || rr.distance < l.distance)) { kind = 2; target = rr.position; }
			else if (l.found) { kind = 1; target = l.position; }
		}
		else if (m_handle == H_Left || m_handle == H_TopLeft || m_handle == H_BottomLeft) {
			Snap l = snapToVerticalLines(s.x, m_snapDistance, m_selected);
			if (l.found) { kind = 1; target = l.position; }
		}
		else if (m_handle == H_Right || m_handle == H_TopRight || m_handle == H_BottomRight) {
			Snap rr = snapToVerticalLines(s.x + s.width, m_snapDistance, m_selected);
			if (rr.found) { kind = 2; target = rr.position; }
		}
		m_stuckX = kind != 0;
		m_stuckXKind = kind;
		m_stuckXTarget = target;
		// The snapped position is restored on the following moves until the line lets go.
		m_stuckXHeld = s.x;
	}
	if (m_moving && snapY && std::fabs(s.y - yBefore) > 1e-10) {
		int kind = 0;
		double target = 0;
		if (m_handle == H_Body) {
			Snap b = snapToHorizontalLines(s.y, m_snapDistance, m_selected);
			Snap t = snapToHorizontalLines(s.y + s.height, m_snapDistance, m_selected);
			if (t.found && (!b.found || t.distance < b.distance)) { kind = 2; target = t.position; }
			else if (b.found) { kind = 1; target = b.position; }
		}
		else if (m_handle == H_Top || m_handle == H_TopLeft || m_handle == H_TopRight) {
			Snap t = snapToHorizontalLines(s.y + s.height, m_snapDistance, m_selected);
			if (t.found) { kind = 2; target = t.position; }
		}
		else if (m_handle == H_Bottom || m_handle == H_BottomLeft || m_handle == H_BottomRight) {
			Snap b = snapToHorizontalLines(s.y, m_snapDistance, m_selected);
			if (b.found) { kind = 1; target = b.position; }
		}
		m_stuckY = kind != 0;
		m_stuckYKind = kind;
		m_stuckYTarget = target;
		m_stuckYHeld = s.y;
	}
	m_firstMove = false;
	markDirty();
	updateScene();
}


// A press on a ruler creates a guide and starts dragging it: the top ruler gives a horizontal one,
// the left ruler a vertical one. Returns false outside both rulers, so that the press can be used
// otherwise.
bool VlrInput2DConstructionDialog::handleRulerPress(const QPointF & pos) {
	ViewLayout l = viewLayout(false);
	const double px = pos.x(), py = pos.y();
	const bool inTop = std::fabs(py - 6) <= 6 && px >= l.left && px <= l.right;
	const bool inLeft = std::fabs(px - 6) <= 6 && py >= l.top && py <= l.bottom;
	if (!inTop && !inLeft)
		return false;
	// Where the zones of the two rulers overlap, the nearer ruler decides; at equal distance it is
	// the top one.
	const bool horizontal = inTop && (!inLeft || std::fabs(px - 6) >= std::fabs(py - 6));
	const QPointF m = toMetres(pos);
	const double v = horizontal ? m.y() : m.x();
	std::vector<double> & guides = horizontal ? m_hGuides : m_vGuides;
	guides.push_back(v);
	std::sort(guides.begin(), guides.end());
	int best = 0;
	// Sorting has moved the new guide to an unknown place; the entry nearest to its value is the
	// one to drag.
	for (int i = 1; i < static_cast<int>(guides.size()); ++i)
		if (std::fabs(guides[static_cast<std::size_t>(i)] - v) < std::fabs(guides[static_cast<std::size_t>(best)] - v))
			best = i;
	m_guideKind = horizontal ? 1 : 2;
	m_guideIndex = best;
	m_guidePosition = guides[static_cast<std::size_t>(best)];
	m_draggingGuide = true;
	clearRectangleSelection();
	m_ui->actionAddOffsetGuide->setEnabled(true);
	updateScene();
	return true;
}


// Handles a press, drag and release of the left button while the rectangle zoom is on. Other
// events return false and go on through the usual handling.
bool VlrInput2DConstructionDialog::handleRectZoomEvent(QEvent * event) {
	QMouseEvent * me = dynamic_cast<QMouseEvent *>(event);
	if (me == nullptr)
		return false;
	if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
		m_rubberOrigin = me->pos();
		m_rubberActive = true;
		m_rubberBand->setGeometry(QRect(m_rubberOrigin, QSize()));
		m_rubberBand->show();
		return true;
	}
	if (event->type() == QEvent::MouseMove && m_rubberActive && (me->buttons() & Qt::LeftButton)) {
		m_rubberBand->setGeometry(QRect(m_rubberOrigin, me->pos()).normalized());
		return true;
	}
	if (event->type() == QEvent::MouseButtonRelease && m_rubberActive && me->button() == Qt::LeftButton) {
		const QRect r = QRect(m_rubberOrigin, me->pos()).normalized();
		m_rubberBand->hide();
		m_rubberActive = false;
		// A band of 8 pixels or less in one direction counts as a click and leaves the view
		// unchanged.
		if (r.width() > 8 && r.height() > 8) {
			// The lower left pixel corner has the smallest x and y in metres, which is what
			// fitExtent() expects as its start.
			const QPointF a = toMetres(r.bottomLeft()), b = toMetres(r.topRight());
			fitExtent(a.x(), a.y(), std::max(b.x() - a.x(), MIN_SCALE), std::max(b.y() - a.y(), MIN_SCALE));
		}
		// The mode lasts for one zoom; unchecking the action calls onRectZoomToggled(), which
		// resets flag and cursor.
		m_ui->actionRectZoom->setChecked(false);
		return true;
	}
	return false;
}


bool VlrInput2DConstructionDialog::handleViewEvent(QEvent * event) {
	// Routes the events of the drawing viewport by priority. Panning and wheel zoom come first and
	// so work in all modes; then the rectangle zoom, rulers and offset placement, and at last
	// rectangles and guides. The tests depend on this order, since several of them react to the
	// same left click.
	QMouseEvent * me = dynamic_cast<QMouseEvent *>(event);
	const QEvent::Type type = event->type();
	// panning and wheel zoom
	if (me && type == QEvent::MouseButtonPress && me->button() == Qt::MiddleButton) {
		m_panning = true;
		m_panLast = me->pos();
		m_ui->graphicsView->viewport()->setCursor(Qt::ClosedHandCursor);
		return true;
	}
	if (me && type == QEvent::MouseMove && m_panning) {
		const QPoint d = me->pos() - m_panLast;
		m_panLast = me->pos();
		const double s = std::max(m_scale, MIN_SCALE);
		// The drawing follows the pointer: 50 pixels to the right at scale 100 lower the origin by
		// 0.5 m. The y sign is reversed because pixels run downwards.
		m_originX -= d.x() / s;
		m_originY += d.y() / s;
		updateScene();
		return true;
	}
	if (me && type == QEvent::MouseButtonRelease && m_panning && me->button() == Qt::MiddleButton) {
		m_panning = false;
		// Panning replaced the cursor, so the one of a mode that is still active has to be put
		// back.
		if (m_rectZoom || m_offsetPending)
			m_ui->graphicsView->viewport()->setCursor(Qt::CrossCursor);
		else
			m_ui->graphicsView->viewport()->unsetCursor();
		return true;
	}
	if (type == QEvent::Wheel) {
		QWheelEvent * we = static_cast<QWheelEvent *>(event);
		const int delta = we->angleDelta().y();
		if (delta == 0)
			return true;
		// One factor of 1.1 per full notch of 120, and at least one for finer devices: a delta of
		// 240 zooms by 1.21, one of 30 by 1.1.
		const int n = std::max(1, std::abs(delta) / 120);
		const double f = std::pow(1.1, n);
		const double s = std::max(m_scale, MIN_SCALE);
		const double s2 = delta > 0 ? std::min(std::max(s * f, MIN_SCALE), MAX_SCALE) : std::max(s / f, MIN_SCALE);
		setScaleAround(s2, we->position().x(), we->position().y());
		return true;
	}
	// The guide to measure from may have been deselected since the distance was entered.
	if (m_offsetPending && m_guideKind == 0)
		endOffsetPlacement();
	if (m_rectZoom && handleRectZoomEvent(event))
		return true;

	if (me && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
		const QPointF pos = m_ui->graphicsView->mapToScene(me->pos());
		if (m_offsetPending && me->button() == Qt::RightButton) {
			endOffsetPlacement();
			return true;
		}
		if (me->button() == Qt::LeftButton && !m_offsetPending && type == QEvent::MouseButtonPress &&
			handleRulerPress(pos))
			return true;
		if (m_offsetPending && me->button() == Qt::LeftButton && m_guideKind != 0) {
			placeOffsetGuide(pos);
			return true;
		}
		int handle = H_None;
		const int hit = hitTestRectangle(pos, handle);
		if (hit >= 0) {
			// Selecting a rectangle drops the guide selection with it, so a following drag is not
			// taken for that of a guide.
			m_selected = hit;
			m_handle = handle;
			m_guideKind = 0;
			m_guideIndex = -1;
			m_draggingGuide = false;
			if (me->button() == Qt::LeftButton && type == QEvent::MouseButtonPress) {
				// Shift switches the resize mode on; it stays on for later clicks until the
				// selection is cleared.
				if (me->modifiers() & Qt::ShiftModifier)
					m_resizeMode = true;
				// The state before the drag, needed at release for a single undo step.
				m_snapshot = m_rects;
				// Relies on the four corner handles standing next to each other in the
				// enumeration. Edges do not resize: holding one moves the rectangle.
				const bool corner = handle >= H_TopLeft && handle <= H_BottomRight;
				m_resizing = m_resizeMode && corner;
				m_moving = !m_resizing;
			}
			m_stuckX = m_stuckY = false;
			m_firstMove = m_moving || m_resizing;
			const QPointF m = toMetres(pos);
			// The offset from the rectangle's lower left corner to the pointer, used by
			// dragRectangle() while moving.
			m_grabDx = m.x() - m_rects[static_cast<std::size_t>(hit)].x;
			m_grabDy = m.y() - m_rects[static_cast<std::size_t>(hit)].y;
			updateScene();
			m_ui->actionAddOffsetGuide->setEnabled(false);
			if (type == QEvent::MouseButtonDblClick)
				openMaterialsDialog(hit);
			return true;
		}
		QGraphicsItem * item = m_scene->itemAt(pos, QTransform());
		if (item == nullptr) {
			// guide lines are thin: look a few pixels around
			for (QGraphicsItem * it : m_scene->items(QRectF(pos - QPointF(3, 3), QSizeF(6, 6))))
				if (it->data(0).isValid()) {
					item = it;
					break;
				}
		}
		if (item != nullptr && item->data(0).isValid()) {
			m_guideKind = item->data(0).toInt();
			m_guidePosition = item->data(1).toDouble();
			m_guideIndex = item->data(2).toInt();
			m_draggingGuide = me->button() == Qt::LeftButton;
			clearRectangleSelection();
			m_ui->actionAddOffsetGuide->setEnabled(true);
			updateScene();
			if (type == QEvent::MouseButtonDblClick)
				openGuidesDialog(m_guideKind, m_guidePosition);
			return true;
		}
		// A press on empty ground clears both selections.
		clearRectangleSelection();
		clearGuideSelection();
		updateScene();
		return true;
	}

	// Moves are answered as well as the entering, because the drop is allowed or refused by the
	// latest answer. Texts that are not in the material list are refused.
	if (type == QEvent::DragEnter || type == QEvent::DragMove) {
		QDragMoveEvent * de = static_cast<QDragMoveEvent *>(event);
		if (de->mimeData()->hasText() && isListedMaterial(de->mimeData()->text()))
			de->acceptProposedAction();
		else
			de->ignore();
		return true;
	}
	if (type == QEvent::Drop) {
		QDropEvent * de = static_cast<QDropEvent *>(event);
		if (de->mimeData()->hasText() && addRectangleAt(de->mimeData()->text(), de->pos()))
			de->acceptProposedAction();
		return true;
	}

	if (me && type == QEvent::MouseMove && (me->buttons() & Qt::LeftButton)) {
		const QPointF pos = m_ui->graphicsView->mapToScene(me->pos());
		if (m_draggingGuide && m_guideKind != 0) {
			std::vector<double> & guides = m_guideKind == 1 ? m_hGuides : m_vGuides;
			if (m_guideIndex >= 0 && m_guideIndex < static_cast<int>(guides.size())) {
				const QPointF m = toMetres(pos);
				double v = m_guideKind == 1 ? m.y() : m.x();
				// A dragged guide snaps to rectangle edges and not to other guides; a strictly
				// nearer edge replaces the one found before.
				double best = m_snapDistance;
				double snapped = v;
				for (const MaterialRect & r : m_rects) {
					const double e1 = m_guideKind == 1 ? r.y : r.x;
					const double e2 = m_guideKind == 1 ? r.y + r.height : r.x + r.width;
					for (double e : {e1, e2})
						if (std::fabs(e - v) < best) {
							best = std::fabs(e - v);
							snapped = e;
						}
				}
				// Overwritten in place and not sorted again, as sorting would change the index in
				// the middle of the drag.
				guides[static_cast<std::size_t>(m_guideIndex)] = snapped;
				m_guidePosition = snapped;
				updateScene();
				return true;
			}
		}
		if ((m_moving || m_resizing) && m_selected >= 0 && m_selected < static_cast<int>(m_rects.size())) {
			dragRectangle(pos);
			return true;
		}
	}

	if (me && type == QEvent::MouseButtonRelease) {
		// A drag of many moves becomes one undo step. A click without movement leaves both lists
		// equal, and the push then records nothing.
		if ((m_moving || m_resizing) && !m_applyingSnapshot)
			pushRectangleSnapshotCommand(m_resizing ? tr("Resize rectangle") : tr("Move rectangle"), m_snapshot, m_rects);
		m_moving = m_resizing = m_draggingGuide = false;
		m_stuckX = m_stuckY = false;
		m_firstMove = false;
		// Not consumed, so the view gets to see the release too.
		return false;
	}
	return false;
}


bool VlrInput2DConstructionDialog::handleListEvent(QEvent * event) {
	QMouseEvent * me = dynamic_cast<QMouseEvent *>(event);
	if (me == nullptr)
		return false;
	if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
		// Remembers position and text of the press for a possible drag; the event goes on, so the
		// list still selects the item.
		m_listPressPos = me->pos();
		m_listDragArmed = true;
		QListWidgetItem * item = m_ui->listWidget->itemAt(me->pos());
		m_listPressText = item ? item->text() : QString();
		return false;
	}
	if (event->type() == QEvent::MouseMove && (me->buttons() & Qt::LeftButton) && m_listDragArmed &&
		!m_listPressText.isEmpty() && (me->pos() - m_listPressPos).manhattanLength() >= QApplication::startDragDistance()) {
		// Disarmed before the drag starts, since exec() runs its own event loop; a new press is
		// needed for another drag.
		m_listDragArmed = false;
		QDrag * drag = new QDrag(m_ui->listWidget);
		QMimeData * mime = new QMimeData;
		mime->setText(m_listPressText);
		drag->setMimeData(mime);
		drag->exec(Qt::CopyAction);
		return true;
	}
	return false;
}


// Adds a rectangle with its lower left corner at the drop point and then asks for its size.
// Returns false for a name that is not listed, and nothing is changed then.
bool VlrInput2DConstructionDialog::addRectangleAt(const QString & name, const QPoint & viewportPos) {
	// only names of the list: a drop from another program carries any text
	if (name.isEmpty() || !isListedMaterial(name))
		return false;
	const std::vector<MaterialRect> before = m_rects;
	const QPointF m = toMetres(m_ui->graphicsView->mapToScene(viewportPos));
	MaterialRect r;
	r.name = name;
	r.x = m.x();
	r.y = m.y();
	m_rects.push_back(r);
	// The new rectangle is the last and so lies on top; it is selected and drawn before its size
	// is asked for.
	m_selected = static_cast<int>(m_rects.size()) - 1;
	m_handle = H_Body;
	markDirty();
	updateScene();
	double w = 0.5, h = 0.5;
	// Cancelling the size keeps the rectangle with the size it was created with.
	if (askRectangleSize(w, h)) {
		m_rects.back().width = w;
		m_rects.back().height = h;
		markDirty();
		updateScene();
	}
	if (!m_applyingSnapshot)
		pushRectangleSnapshotCommand(tr("Add rectangle"), before, m_rects);
	return true;
}


// The arguments are the proposed size on entry and the entered one on success; after a cancel or
// invalid input they are unchanged.
bool VlrInput2DConstructionDialog::askRectangleSize(double & width, double & height) {
	QDialog dlg(this);
	dlg.setWindowTitle(tr("Rectangle Size"));
	QFormLayout * lay = new QFormLayout(&dlg);
	Wendle::ValidatingLineEdit * w = new Wendle::ValidatingLineEdit(&dlg);
	Wendle::ValidatingLineEdit * h = new Wendle::ValidatingLineEdit(&dlg);
	w->setObjectName("editWidth");
	h->setObjectName("editHeight");
	for (Wendle::ValidatingLineEdit * e : {w, h})
		e->setup(0.01, 1000000, tr("Must be > 0."), true, true);
	w->setValue(width);
	h->setValue(height);
	lay->addRow(tr("Width"), w);
	lay->addRow(tr("Height"), h);
	QDialogButtonBox * box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
	connect(box, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
	connect(box, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
	lay->addRow(box);
	if (dlg.exec() != QDialog::Accepted || !w->isValid() || !h->isValid())
		return false;
	width = w->value();
	height = h->value();
	return true;
}
