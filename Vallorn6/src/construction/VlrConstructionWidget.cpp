/*
 * Runs the construction page: it offers grid edits, shows position and size of the selection, and
 * exports sketches and material data. The view's selection signals fill the read-outs and enable
 * the actions, and the action slots read the selection back from the view's m_selectionRect. Edits
 * go through VlrConstructionGridEdits or push an undo command directly; the project handler's
 * modified signal brings toggles, z layers and actions up to date. Slots that insert, merge or
 * subdivide steps set the new selection themselves. Removal is enabled by onSelectionChanged()
 * alone, and updateActionStates() can only take that back, so it has to run afterwards.
 */
#include "VlrConstructionWidget.h"
#include "ui_VlrConstructionWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Path.h>
#include <KOR_Quantity.h>
#include <KOR_Unit.h>
#include <MM_Material.h>
#include <V2D_ConstructionViewSetup2D.h>
#include <V2D_Sketch2DDialog.h>
#include <VALLORN_DiscGrids.h>
#include <VALLORN_Project.h>
#include <Wendle_ValidatingLineEdit.h>
#include <Wendle_ValidatingLineEditUnit.h>

#include "VlrConstructionGraphicsView.h"
#include "VlrConstructionGridEdits.h"
#include "VlrConstructionSketchExportDialog.h"
#include "VlrConstructionSketchExportDialog1D.h"
#include "VlrDimensionInputDialog.h"
#include "VlrDiscDialog.h"
#include "VlrProjectHandler.h"
#include "VlrReportSettings.h"
#include "VlrSettings.h"
#include "VlrToolBar.h"
#include "VlrUndoCellDimension.h"
#include "VlrUndoModifyGrid.h"

namespace {

/*! Background of read-only read-outs. */
const QColor READ_ONLY_BASE("#d6e9ff");

/*! Key of the construction page's sketch among the stored sketch options. */
const int SKETCH_FRAME_TYPE = 16;
const int SKETCH_NUMBER = 0;

/*! Property keys of the view toggles in the program settings. */
const int PROPERTY_GRID_LINES = 0;
const int PROPERTY_EQUIDISTANT = 1;

void setBase(QWidget * w, const QColor & c) {
	QPalette pal = w->palette();
	pal.setColor(QPalette::Base, c);
	w->setPalette(pal);
}

/*! The value to 12 significant digits: sums of steps show without their rounding noise
	("157.899" rather than "157.89899999999997").
*/
double shownValue(double v) {
	return QString::number(v, 'g', 12).toDouble();
}

/*! Sizes that differ by less than the shown digits are the same size. */
bool sameSize(double a, double b) {
	// The limit is relative. Rounding to 12 significant digits changes a value by at most 5e-12 of
	// its size, which is below 1e-11, so a size read back from its own display counts as
	// unchanged.
	return std::fabs(a - b) <= 1e-11 * std::max(std::fabs(a), std::fabs(b));
}

/*! Shows the size (m) in the edit's unit. */
void showSize(Wendle::ValidatingLineEditUnit * edit, double metres) {
	const double v = KOR::Parameter("size", metres, KOR::Unit("m")).get_value(edit->unit());
	edit->setValue(shownValue(v), edit->unit());
}

// Reads the project without a test of its own; callers ask isValid() first.
VALLORN::Disc::geometry_t geometryType() {
	return VlrProjectHandler::instance().project().discretization.geometryType();
}

} // namespace


double parameterValueInUnit(const KOR::Parameter & p, const std::string & unitName) {
	return p.get_value(KOR::Unit(unitName));
}


VlrConstructionWidget::VlrConstructionWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::VlrConstructionWidget)
{
	m_ui->setupUi(this);
	connect(m_ui->graphicsView, &VlrConstructionGraphicsView::selectionChanged, this,
			&VlrConstructionWidget::onSelectionChanged);
	connect(m_ui->graphicsView, &VlrConstructionGraphicsView::selectionCleared, this,
			&VlrConstructionWidget::onSelectionCleared);

	for (Wendle::ValidatingLineEditUnit * e : {m_ui->lineEditCellWidth, m_ui->lineEditCellHeight}) {
		// A lower bound of 1e-20 instead of 0 shuts out zero as well as negative sizes. The mm
		// given here is only the start unit, since the edits are registered with the settings
		// further down and follow the basic length unit.
		e->setup(KOR::Unit("mm"), 1e-20, std::numeric_limits<double>::max(),
				 tr("Cell dimension in [mm] must be > 0."), false, false);
		e->edit()->setPlaceholderText("---");
	}

	// the page does not widen the main window: in a narrow window the tool bar and the
	// read-outs go into more rows
	setMinimumWidth(200);
	// the read-outs are wide enough for their usual texts
	const QFontMetrics fm(m_ui->lineEditCoordinates->font());
	m_ui->lineEditCoordinates->setMinimumWidth(fm.horizontalAdvance("(00.000;00.000)  (00.000;00.000)") + 16);
	m_ui->lineEditSelection->setMinimumWidth(std::max(80, fm.horizontalAdvance(tr("Columns 0\u20130, rows 0\u20130")) + 16));
	m_ui->lineEditCellWidth->edit()->setMinimumWidth(fm.horizontalAdvance("00000.000") + 16);
	m_ui->lineEditCellHeight->edit()->setMinimumWidth(fm.horizontalAdvance("00000.000") + 16);
	for (QWidget * w : {static_cast<QWidget *>(m_ui->lineEditCoordinates), static_cast<QWidget *>(m_ui->lineEditElements),
						static_cast<QWidget *>(m_ui->lineEditSelection)})
		setBase(w, READ_ONLY_BASE);

	m_ui->actionCheckProject->setIcon(QIcon(":/gfx/symbols/warning_off_24x24.svg"));
	VlrToolBar * bar = m_ui->widgetToolBarButtons;
	const QList<QList<QAction *> > groups = {
		{m_ui->actionViewEquidistantGridMode, m_ui->actionViewGridLinesVisible, m_ui->actionViewDiscretizationGridVisible,
		 m_ui->actionViewNiceScale},
		{m_ui->actionInsertColumnLeft, m_ui->actionInsertColumnRight, m_ui->actionInsertRowBelow,
		 m_ui->actionInsertRowAbove, m_ui->actionRemoveColumns, m_ui->actionRemoveRows},
		{m_ui->actionMirrorLeftRight, m_ui->actionMirrorTopBottom},
		{m_ui->actionDiscretizeColumns, m_ui->actionMergeColumns, m_ui->actionDiscretizeRows, m_ui->actionMergeRows},
		{m_ui->actionAutoDiscretization, m_ui->actionRemoveDiscretization},
		{m_ui->actionAssignVoidMaterial},
		{m_ui->actionRotationSymmetricGeometry},
		{m_ui->actionExportSketch, m_ui->actionExportMaterialTable}};
	for (const QList<QAction *> & g : groups) {
		for (QAction * a : g)
			bar->addToolButton(a);
		bar->addSeparatorSpace();
	}
	bar->addActionButton(m_ui->actionCheckProject, 140);

	m_ui->widgetZKoordinateSelection->hide();
	// Starts the page in its state without a selection. This has to come before arrangeReadOuts(),
	// since it sets the least width of the element read-out, on which the row breaks depend.
	onSelectionCleared();
	arrangeReadOuts();

	// setChecked() runs the toggled slots when the state changes, so the view follows the stored
	// toggles. Without a stored key the state from the form stays.
	const QMap<int, QVariant> & props = VlrSettings::instance().m_propertyMap;
	if (props.contains(PROPERTY_EQUIDISTANT))
		m_ui->actionViewEquidistantGridMode->setChecked(props.value(PROPERTY_EQUIDISTANT).toBool());
	if (props.contains(PROPERTY_GRID_LINES))
		m_ui->actionViewGridLinesVisible->setChecked(props.value(PROPERTY_GRID_LINES).toBool());

	VlrSettings::instance().registerUnitEdit(m_ui->lineEditCellHeight);
	VlrSettings::instance().registerUnitEdit(m_ui->lineEditCellWidth);

	connect(&VlrProjectHandler::instance(), &VlrProjectHandler::modified, this, &VlrConstructionWidget::onModified);
}


VlrConstructionWidget::~VlrConstructionWidget() {
	delete m_ui;
}


void VlrConstructionWidget::resizeEvent(QResizeEvent * event) {
	QWidget::resizeEvent(event);
	arrangeReadOuts();
}


// Lays out the pairs of caption and field like words in a text: a pair that does not fit starts a
// new row. With a page width of 500 the room is 488 and the gap 26; pairs of 150, 150 and 200 give
// x = 150, then 326, then 552, which is too wide, so the third goes to row 1.
void VlrConstructionWidget::arrangeReadOuts() {
	const int margin = 6;
	const int spacing = 6;
	const int pairSpace = 20;
	const struct { QWidget * caption; QWidget * field; } readOuts[] = {
		{m_ui->label, m_ui->lineEditCellWidth}, {m_ui->label_2, m_ui->lineEditCellHeight},
		{m_ui->labelSelection, m_ui->lineEditSelection}, {m_ui->labelElements, m_ui->lineEditElements},
		{m_ui->labelCoordinates, m_ui->lineEditCoordinates}};
	// a new row where the next read-out would reach beyond the page's width; the widths are
	// the least the line's layout gives them, and between two read-outs it puts its spacing
	// besides the extra space
	const int room = width() - 2 * margin;
	const int gap = pairSpace + spacing;
	QVector<int> rows;
	int row = 0;
	int x = 0;
	int widest = 0;
	for (const auto & r : readOuts) {
		const int w = QWidgetItem(r.caption).minimumSize().width() + spacing +
					  QWidgetItem(r.field).minimumSize().width();
		// The test x > 0 lets a pair wider than the room stay in its row instead of leaving an
		// empty row before it.
		if (x > 0 && x + gap + w > room) {
			++row;
			x = 0;
		}
		x += (x > 0 ? gap : 0) + w;
		widest = std::max(widest, x);
		rows.append(row);
	}
	// A resize comes here often, so the layout is rebuilt only when a pair changes its row. The
	// height below is set in any case, as the scroll bar may come or go with the same rows.
	if (rows != m_readOutRows) {
		m_readOutRows = rows;
		// the widgets stay, their layout is made anew
		if (QLayout * old = m_ui->widgetReadOuts->layout()) {
			// Deleting the items and line layouts leaves the widgets alive. The old layout must be
			// gone before the new one is made, because a widget accepts only one layout.
			while (QLayoutItem * item = old->takeAt(0))
				delete item;
			delete old;
		}
		QVBoxLayout * lines = new QVBoxLayout(m_ui->widgetReadOuts);
		lines->setContentsMargins(margin, 4, margin, 4);
		lines->setSpacing(4);
		QHBoxLayout * line = nullptr;
		for (int i = 0; i < rows.size(); ++i) {
			if (line == nullptr || rows[i] != rows[i - 1]) {
				if (line != nullptr)
					line->addStretch(1);
				line = new QHBoxLayout;
				line->setSpacing(spacing);
				lines->addLayout(line);
			}
			else
				line->addSpacing(pairSpace);
			line->addWidget(readOuts[i].caption);
			line->addWidget(readOuts[i].field, 1);
		}
		line->addStretch(1);
	}
	// Without this the size hint below could still belong to the previous arrangement.
	m_ui->widgetReadOuts->layout()->activate();
	// the scroll bar only where a single read-out is wider than the page
	const int bar = widest > room ? m_ui->scrollAreaReadOuts->horizontalScrollBar()->sizeHint().height() : 0;
	m_ui->scrollAreaReadOuts->setFixedHeight(m_ui->widgetReadOuts->sizeHint().height() + bar);
}


VlrConstructionGraphicsView * VlrConstructionWidget::graphicsView() const {
	return m_ui->graphicsView;
}


VlrToolBar * VlrConstructionWidget::toolBar() const {
	return m_ui->widgetToolBarButtons;
}


// The severity selects colour and tool tip: 0 resets the button by an empty style, 1 to 3 go from
// yellow through orange to red. Another value clears both style and tip.
void VlrConstructionWidget::updateProjectCheckButton(int severity, unsigned int count) {
	QString style;
	QString tip;
	switch (severity) {
		case 0:
			tip = tr("Checks the current project for errors and warnings.");
			break;
		case 1:
			style = "QPushButton { background-color: #FFFF80; }";
			tip = tr("Project check: %1 material warnings.").arg(count);
			break;
		case 2:
			style = "QPushButton { background-color: #FFB347; }";
			tip = tr("Project check: %1 materials with potential errors.").arg(count);
			break;
		case 3:
			style = "QPushButton { background-color: #FF8080; }";
			tip = tr("Project check: %1 material errors.").arg(count);
			break;
		default:
			break;
	}
	m_ui->actionCheckProject->setToolTip(tip);
	m_ui->widgetToolBarButtons->setButtonStyleSheet(m_ui->actionCheckProject, style);
}


// Counterpart of the reading in the constructor; only the map in memory changes here. The grid
// line toggle is stored as the user set it, even while equidistant mode hides the lines.
void VlrConstructionWidget::storeConstructionViewOptions() {
	QMap<int, QVariant> & props = VlrSettings::instance().m_propertyMap;
	props[PROPERTY_EQUIDISTANT] = QVariant(m_ui->actionViewEquidistantGridMode->isChecked());
	props[PROPERTY_GRID_LINES] = QVariant(m_ui->actionViewGridLinesVisible->isChecked());
}


// *** reactions of project and view ***

void VlrConstructionWidget::onModified(int modificationType, void *) {
	if (modificationType != VlrProjectHandler::MT_GRID && modificationType != VlrProjectHandler::MT_ALL)
		return;
	if (VlrProjectHandler::instance().isValid()) {
		// Without the blocker setChecked() would run the toggled slot, which pushes an undo
		// command: a mere refresh would then be recorded as a new edit.
		const QSignalBlocker block(m_ui->actionRotationSymmetricGeometry);
		m_ui->actionRotationSymmetricGeometry->setChecked(geometryType() == VALLORN::Disc::G_RSym);
	}
	updateZLayerSelection();
	updateActionStates(m_ui->graphicsView->m_selectionRect.left != VlrConstructionGraphicsView::NO_SELECTION);
}


// Fills the read-outs and enables the actions for a new selection; a left of -1 stands for none.
// The order matters: the general actions are switched on, the remove actions get their own rule,
// and updateActionStates() at the end takes back what the project does not allow.
void VlrConstructionWidget::onSelectionChanged(QRect selRect) {
	if (selRect.left() == -1) {
		onSelectionCleared();
		return;
	}
	for (QAction * a : {m_ui->actionInsertColumnLeft, m_ui->actionInsertColumnRight, m_ui->actionInsertRowBelow,
						m_ui->actionInsertRowAbove, m_ui->actionAssignVoidMaterial, m_ui->actionDiscretizeColumns,
						m_ui->actionDiscretizeRows, m_ui->actionMergeColumns, m_ui->actionMergeRows})
		a->setEnabled(true);
	const VlrConstructionGraphicsView * view = m_ui->graphicsView;
	const unsigned int left = static_cast<unsigned int>(selRect.left());
	const unsigned int right = static_cast<unsigned int>(selRect.right());
	const unsigned int top = static_cast<unsigned int>(selRect.top());
	const unsigned int bottom = static_cast<unsigned int>(selRect.bottom());
	// At least one column and one row must remain. With 4 columns a selection of 0 to 3 gives left
	// 0 and right + 1 = 4, so removal is off; 1 to 3 leaves column 0 and is allowed.
	m_ui->actionRemoveColumns->setEnabled(left != 0 || right + 1 < view->m_columnCount);
	m_ui->actionRemoveRows->setEnabled(bottom != 0 || top + 1 < view->m_rowCount);

	m_ui->lineEditSelection->setText(selectionText(left, bottom, right, top, view->m_columnCount, view->m_rowCount));
	m_ui->lineEditSelection->setToolTip(tr("Grid indices of the selection: %1,%2  %3,%4").arg(left).arg(bottom).arg(right).arg(top));
	const QRectF r = view->coordinateRect(selRect);
	m_ui->lineEditCoordinates->setText(QString("(%L1;%L2)  (%L3;%L4)")
										   .arg(r.x(), 0, 'f', 3).arg(r.y(), 0, 'f', 3)
										   .arg(r.x() + r.width(), 0, 'f', 3).arg(r.y() + r.height(), 0, 'f', 3));
	// the edits show the size in their unit (the program's basic length unit)
	showSize(m_ui->lineEditCellWidth, r.width());
	setEditable(m_ui->lineEditCellWidth, selRect.width() == 1);
	showSize(m_ui->lineEditCellHeight, r.height());
	// top() holds the higher row index here, so height() is 1 for a single row only: rows 2 to 4
	// give 2 - 4 + 1 = -1.
	setEditable(m_ui->lineEditCellHeight, selRect.height() == 1);
	updateElementCounts();
	updateActionStates(true);
}


// Names the selection by zero-based indices. In a grid of 5 columns and 4 rows, columns 1 to 2
// over all rows read "Columns 1–2", row 0 over all columns reads "Row 0", and column 1 with rows 0
// to 2 reads "Column 1, rows 0–2". The whole grid meets the test for all rows first and reads
// "Columns 0–4".
QString VlrConstructionWidget::selectionText(unsigned int left, unsigned int bottom, unsigned int right, unsigned int top,
											 unsigned int columnCount, unsigned int rowCount)
{
	const auto span = [](const QString & one, const QString & several, unsigned int first, unsigned int last) {
		return first == last ? one.arg(first) : several.arg(first).arg(last);
	};
	const QString columns = span(tr("Column %1"), tr("Columns %1\u2013%2"), left, right);
	const bool allRows = bottom == 0 && top + 1 >= rowCount;
	const bool allColumns = left == 0 && right + 1 >= columnCount;
	// whole columns or whole rows are named as such; a line of cells has its columns only
	if (allRows)
		return columns;
	if (allColumns)
		return span(tr("Row %1"), tr("Rows %1\u2013%2"), bottom, top);
	return columns + ", " + span(tr("row %1"), tr("rows %1\u2013%2"), bottom, top);
}


// Brings the page back to the state without a selection. The remove actions are switched off
// before updateActionStates(), which leaves them off. The size edits become read-only, so no size
// can be typed without a cell to apply it to.
void VlrConstructionWidget::onSelectionCleared() {
	for (QAction * a : {m_ui->actionInsertColumnLeft, m_ui->actionInsertColumnRight, m_ui->actionInsertRowBelow,
						m_ui->actionInsertRowAbove, m_ui->actionRemoveRows, m_ui->actionRemoveColumns,
						m_ui->actionAssignVoidMaterial, m_ui->actionDiscretizeColumns, m_ui->actionDiscretizeRows,
						m_ui->actionMergeColumns, m_ui->actionMergeRows})
		a->setEnabled(false);
	updateActionStates(false);
	m_ui->lineEditSelection->setText("---");
	m_ui->lineEditSelection->setToolTip(QString());
	m_ui->lineEditCoordinates->setText("---");
	updateElementCounts();
	for (Wendle::ValidatingLineEditUnit * e : {m_ui->lineEditCellWidth, m_ui->lineEditCellHeight}) {
		setEditable(e, false);
		e->setText("---");
	}
}


// edit must be a ValidatingLineEditUnit, since the static_cast is not checked. An empty palette
// gives the field back its default colours.
void VlrConstructionWidget::setEditable(QWidget * edit, bool editable) {
	Wendle::ValidatingLineEditUnit * e = static_cast<Wendle::ValidatingLineEditUnit *>(edit);
	e->setReadOnly(!editable);
	if (editable)
		e->edit()->setPalette(QPalette());
	else
		setBase(e->edit(), READ_ONLY_BASE);
}


// Combines selection and project state into the enabled state of the actions. Edits need an open
// project that is not three-dimensional, and those that act on cells need a selection as well.
// geometryType() is evaluated only after the test for a project.
void VlrConstructionWidget::updateActionStates(bool haveSelection) {
	const bool hasProject = VlrProjectHandler::instance().isValid();
	const bool solid = hasProject && geometryType() == VALLORN::Disc::G_3D;
	const bool editable = haveSelection && hasProject && !solid;
	for (QAction * a : {m_ui->actionInsertColumnLeft, m_ui->actionInsertColumnRight, m_ui->actionInsertRowBelow,
						m_ui->actionInsertRowAbove, m_ui->actionAssignVoidMaterial, m_ui->actionDiscretizeColumns,
						m_ui->actionDiscretizeRows, m_ui->actionMergeColumns, m_ui->actionMergeRows})
		a->setEnabled(editable);
	// This can only switch removal off. Whether enough columns or rows remain is decided in
	// onSelectionChanged(), and its answer must survive a call from onModified().
	m_ui->actionRemoveColumns->setEnabled(editable && m_ui->actionRemoveColumns->isEnabled());
	m_ui->actionRemoveRows->setEnabled(editable && m_ui->actionRemoveRows->isEnabled());
	const bool plane = hasProject && !solid;
	m_ui->actionRemoveDiscretization->setEnabled(plane);
	m_ui->actionMirrorTopBottom->setEnabled(plane);
	m_ui->actionRotationSymmetricGeometry->setEnabled(plane);
	m_ui->actionMirrorLeftRight->setEnabled(plane && geometryType() != VALLORN::Disc::G_RSym);
	m_ui->actionCheckProject->setEnabled(hasProject);
}


// Shows three counts: selected cells with a material, the view's used cells, and all cells. In a
// grid of 4 by 3 with 10 used cells, a selection of 2 cells with one empty reads 1/10/12.
void VlrConstructionWidget::updateElementCounts() {
	const VlrConstructionGraphicsView * view = m_ui->graphicsView;
	unsigned int selected = 0;
	const KOR::rectangle<unsigned int> & s = view->m_selectionRect;
	if (s.left != VlrConstructionGraphicsView::NO_SELECTION) {
		const VALLORN::Disc::AssignmentGrid & grid = view->m_discAssignmentGrid;
		// The loops stop at the size of the grid as well as at the selection, so indices beyond
		// the grid are not read; a grid without z layers counts nothing.
		if (grid.m_nz > 0) {
			for (unsigned int j = s.bottom; j <= s.top && j < grid.m_ny; ++j)
				for (unsigned int i = s.left; i <= s.right && i < grid.m_nx; ++i)
					if (grid.cell(i, j, 0).m_material != nullptr)
						++selected;
		}
	}
	m_ui->lineEditElements->setText(QString("%1/%2/%3").arg(selected).arg(view->m_usedElementCount)
										.arg(view->m_columnCount * view->m_rowCount));
	// as wide as its counts need (three-digit counts cut off the start of a fixed width)
	const int width = std::max(80, m_ui->lineEditElements->fontMetrics().horizontalAdvance(m_ui->lineEditElements->text()) + 16);
	if (m_ui->lineEditElements->minimumWidth() != width)
		m_ui->lineEditElements->setMinimumWidth(width);
	m_ui->lineEditElements->setCursorPosition(0);
}


void VlrConstructionWidget::updateZLayerSelection() {
	if (!VlrProjectHandler::instance().isValid()) {
		m_ui->widgetZKoordinateSelection->hide();
		return;
	}
	const std::vector<double> & z = VlrProjectHandler::instance().project().discretization.m_zSteps.m_values;
	const int nz = static_cast<int>(z.size());
	if (nz < 2) {
		m_ui->widgetZKoordinateSelection->hide();
		return;
	}
	m_ui->labelNumberZCoords->setText(tr("from %1 steps").arg(nz));
	m_ui->widgetZKoordinateSelection->show();
	// Lowering the maximum can change the value, which calls this method again through the slot of
	// the spin box; k is therefore read only afterwards.
	m_ui->spinBoxZIndex->setMaximum(nz - 1);
	const int k = m_ui->spinBoxZIndex->value();
	if (k >= nz)
		return;
	// c is the centre of layer k, reached by adding half of a step and half of its neighbour at a
	// time. For steps 0.2, 0.4, 0.6 and k = 2 this is 0.1 + 0.3 + 0.5 = 0.9.
	double c = z[0] / 2;
	for (int i = 1; i <= k; ++i)
		c += z[static_cast<std::size_t>(i - 1)] / 2 + z[static_cast<std::size_t>(i)] / 2;
	m_ui->doubleSpinBoxZValue->setValue(c);
	if (k != m_ui->graphicsView->zIndex())
		m_ui->graphicsView->setZIndex(k);
}


// Without a selection the range stays unset, which callers recognise by m_left equal to UNSET.
VALLORN::Range VlrConstructionWidget::selectionRange() const {
	const KOR::rectangle<unsigned int> & s = m_ui->graphicsView->m_selectionRect;
	if (s.left == VlrConstructionGraphicsView::NO_SELECTION)
		return VALLORN::Range();
	return VALLORN::Range(s.left, s.bottom, 0, s.right, s.top, 0);
}


// Also false without a project, so a false answer alone does not permit an edit.
bool VlrConstructionWidget::isSolid() const {
	return VlrProjectHandler::instance().isValid() && geometryType() == VALLORN::Disc::G_3D;
}


// *** cell sizes ***

void VlrConstructionWidget::on_lineEditCellWidth_editingFinishedSuccessfully() {
	changeCellSize(1);
}


void VlrConstructionWidget::on_lineEditCellHeight_editingFinishedSuccessfully() {
	changeCellSize(2);
}


// Changes the size of the one selected column (dir 1) or row (dir 2) to the value in its edit. A
// selection of several columns or rows in that direction is left alone, because the edit then
// shows their sum and not the size of one step.
void VlrConstructionWidget::changeCellSize(int dir) {
	if (!VlrProjectHandler::instance().isValid() || isSolid())
		return;
	const KOR::rectangle<unsigned int> & s = m_ui->graphicsView->m_selectionRect;
	if (s.left == VlrConstructionGraphicsView::NO_SELECTION)
		return;
	if (dir == 1 ? s.left != s.right : s.bottom != s.top)
		return;
	const VALLORN::Project & p = VlrProjectHandler::instance().project();
	const std::vector<double> & steps = dir == 1 ? p.discretization.m_xSteps.m_values : p.discretization.m_ySteps.m_values;
	const unsigned int index = dir == 1 ? s.left : s.bottom;
	if (index >= steps.size())
		return;
	// the edit follows the basic length unit: read its value through that unit
	const Wendle::ValidatingLineEditUnit * edit = dir == 1 ? m_ui->lineEditCellWidth : m_ui->lineEditCellHeight;
	const double newSize = edit->value(KOR::Unit("m"));
	const double oldSize = steps[index];
	if (sameSize(newSize, oldSize))
		return;	// also the shown size entered again
	// edge is the far side of the changed cell; point assignments at or beyond it move along with
	// the grid, those before it stay. With widths 0.1, 0.2, 0.3 and the second set to 0.25, a
	// point at 0.45 moves to 0.5 and one at 0.2 stays.
	double edge = 0;
	for (unsigned int i = 0; i <= index; ++i)
		edge += steps[i];
	std::vector<VALLORN::Assignment> assignments = p.assignments.m_assignments;
	for (VALLORN::Assignment & a : assignments) {
		if (a.m_location != VALLORN::Assignment::AL_Coordinate)
			continue;
		double & c = dir == 1 ? a.m_x : a.m_y;
		if (c >= edge)
			c += newSize - oldSize;
	}
	// The command takes width and height together, so the dimension that is not edited is filled
	// with its present value. For a width change this is the height of row s.top, the row whose
	// index is passed on too.
	const double w = dir == 1 ? newSize : p.discretization.m_xSteps.m_values[s.left];
	const double h = dir == 2 ? newSize : p.discretization.m_ySteps.m_values[s.top];
	(new VlrUndoCellDimension(dir == 1 ? tr("Element width changed") : tr("Element height changed"), w, h,
							  std::make_pair(quint32(s.left), quint32(s.top)), assignments))->push();
}


// *** view toggles ***

void VlrConstructionWidget::on_actionViewEquidistantGridMode_toggled(bool on) {
	m_ui->graphicsView->setEquidistantModeEnabled(on);
	// Equidistant mode hides the grid lines. Only the enabled state of their action changes, so
	// its check mark keeps the user's choice and restores it on leaving the mode.
	if (on) {
		m_ui->graphicsView->setGridLinesVisible(false);
		m_ui->actionViewGridLinesVisible->setEnabled(false);
	}
	else {
		m_ui->graphicsView->setGridLinesVisible(m_ui->actionViewGridLinesVisible->isChecked());
		m_ui->actionViewGridLinesVisible->setEnabled(true);
	}
}


void VlrConstructionWidget::on_actionViewGridLinesVisible_toggled(bool on) {
	m_ui->graphicsView->setGridLinesVisible(on);
}


void VlrConstructionWidget::on_actionViewDiscretizationGridVisible_toggled(bool on) {
	m_ui->graphicsView->setDiscretizationGridVisible(on);
}


void VlrConstructionWidget::on_actionViewNiceScale_triggered() {
	m_ui->graphicsView->setNiceScale();
}


// *** grid edits ***

bool VlrConstructionWidget::insertStep(int dir, unsigned int index, bool before) {
	if (m_dimensionInputDialog == nullptr)
		m_dimensionInputDialog = new VlrDimensionInputDialog(this);
	KOR::Parameter dim;
	int mode = 0;
	// Kinds for the dialog: 0 left, 1 right, 2 above, 3 below. A row before the index lies below,
	// since row indices grow upwards.
	const int kind = dir == 1 ? (before ? 0 : 1) : (before ? 3 : 2);
	if (!m_dimensionInputDialog->inputDimension(kind, dim, mode))
		return false;
	// mode is cast straight to InsertMode, so the numbers the dialog returns have to match that
	// enum. The size goes on in m, while the entered unit only serves the messages.
	return VlrConstructionGridEdits::insert(this, dir, index, before, static_cast<VlrGridOperations::InsertMode>(mode),
											dim.get_value(KOR::Unit("m")), dim.m_ioUnit, selectionRange());
}


void VlrConstructionWidget::on_actionInsertColumnLeft_triggered() {
	if (isSolid())
		return;
	// s is a copy, so the indices from before the insertion are still known afterwards. The new
	// column takes over the old left index, and the columns from there on move up by one.
	KOR::rectangle<unsigned int> s = m_ui->graphicsView->m_selectionRect;
	if (s.left == VlrConstructionGraphicsView::NO_SELECTION || !insertStep(1, s.left, true))
		return;
	s.right = s.left;
	m_ui->graphicsView->setSelectionRect(s);
}


void VlrConstructionWidget::on_actionInsertColumnRight_triggered() {
	if (isSolid())
		return;
	KOR::rectangle<unsigned int> s = m_ui->graphicsView->m_selectionRect;
	if (s.left == VlrConstructionGraphicsView::NO_SELECTION || !insertStep(1, s.right, false))
		return;
	// A column to the right of the selection gets the next index: for columns 2 to 4 the new one
	// is 5. A row above is handled in the same way with top.
	s.left = s.right = s.right + 1;
	m_ui->graphicsView->setSelectionRect(s);
}


void VlrConstructionWidget::on_actionInsertRowBelow_triggered() {
	if (isSolid())
		return;
	KOR::rectangle<unsigned int> s = m_ui->graphicsView->m_selectionRect;
	if (s.left == VlrConstructionGraphicsView::NO_SELECTION || !insertStep(2, s.bottom, true))
		return;
	s.top = s.bottom;
	m_ui->graphicsView->setSelectionRect(s);
}


void VlrConstructionWidget::on_actionInsertRowAbove_triggered() {
	if (isSolid())
		return;
	KOR::rectangle<unsigned int> s = m_ui->graphicsView->m_selectionRect;
	if (s.left == VlrConstructionGraphicsView::NO_SELECTION || !insertStep(2, s.top, false))
		return;
	s.top = s.bottom = s.top + 1;
	m_ui->graphicsView->setSelectionRect(s);
}


void VlrConstructionWidget::on_actionRemoveColumns_triggered() {
	if (!isSolid() && selectionRange().m_left != VALLORN::Range::UNSET)
		VlrConstructionGridEdits::remove(1, selectionRange());
}


void VlrConstructionWidget::on_actionRemoveRows_triggered() {
	if (!isSolid() && selectionRange().m_left != VALLORN::Range::UNSET)
		VlrConstructionGridEdits::remove(2, selectionRange());
}


void VlrConstructionWidget::on_actionRemoveDiscretization_triggered() {
	if (!VlrProjectHandler::instance().isValid() || isSolid())
		return;
	VlrConstructionGridEdits::removeCalculationGrid(selectionRange());
}


VlrDiscDialog * VlrConstructionWidget::discDialog() {
	if (m_discDialog == nullptr) {
		m_discDialog = new VlrDiscDialog(this);
		// Connected once at creation; connecting at each use would push one result several times.
		connect(m_discDialog, &VlrDiscDialog::discretizationApplied, this, &VlrConstructionWidget::onDiscApplied);
	}
	return m_discDialog;
}


void VlrConstructionWidget::selectRange(const VALLORN::Range & r) {
	KOR::rectangle<unsigned int> s;
	s.left = r.m_left;
	s.right = r.m_right;
	s.top = r.m_top;
	s.bottom = r.m_bottom;
	m_ui->graphicsView->setSelectionRect(s);
}


void VlrConstructionWidget::on_actionAutoDiscretization_triggered() {
	if (!VlrProjectHandler::instance().isValid())
		return;
	const VALLORN::Range range = VlrGridOperations::wholeGrid(VlrProjectHandler::instance().project().discretization);
	if (range.m_left == VALLORN::Range::UNSET)
		return;
	VlrDiscDialog * dlg = discDialog();
	if (dlg->edit(true, 1, range) != QDialog::Accepted)
		return;
	(new VlrUndoModifyGrid(tr("Automatic grid generation"), dlg->m_disc, dlg->m_assignments))->push();
	updateZLayerSelection();
}


// Takes over a result that the dialog reports by signal, apart from the return value of edit().
// The undo text follows the mode and direction held by the dialog, since automatic and directed
// runs share the one dialog.
void VlrConstructionWidget::onDiscApplied() {
	const VlrDiscDialog * dlg = m_discDialog;
	if (dlg == nullptr)
		return;
	QString text = tr("Row grid generated");
	if (dlg->m_autoDisc)
		text = tr("Grid generated (automatic)");
	else if (dlg->m_direction == 1)
		text = tr("Column grid generated");
	(new VlrUndoModifyGrid(text, dlg->m_disc, dlg->m_assignments))->push();
	updateZLayerSelection();
	// Handles waiting events at once, so that the page can repaint before control returns to the
	// dialog.
	QCoreApplication::processEvents();
}


void VlrConstructionWidget::discretizeSelection(int direction) {
	if (isSolid() || selectionRange().m_left == VALLORN::Range::UNSET)
		return;
	const VALLORN::Range range = selectionRange();
	// only a selection that merges into one column (row) is subdivided
	if (!VlrConstructionGridEdits::checkMergeable(this, direction, range))
		return;
	VlrDiscDialog * dlg = discDialog();
	if (dlg->edit(false, direction, range) != QDialog::Accepted)
		return;
	(new VlrUndoModifyGrid(direction == 1 ? tr("Column grid generated") : tr("Row grid generated"), dlg->m_disc,
						   dlg->m_assignments))->push();
	// Subdividing changes the number of steps, so the old selection no longer fits; the dialog
	// supplies the range to select instead.
	selectRange(dlg->m_range);
}


void VlrConstructionWidget::on_actionAssignVoidMaterial_triggered() {
	if (!isSolid() && selectionRange().m_left != VALLORN::Range::UNSET)
		VlrConstructionGridEdits::assignVoid(selectionRange());
}


void VlrConstructionWidget::on_actionDiscretizeColumns_triggered() {
	discretizeSelection(1);
}


void VlrConstructionWidget::on_actionDiscretizeRows_triggered() {
	discretizeSelection(2);
}


void VlrConstructionWidget::mergeSelection(int direction) {
	if (isSolid() || selectionRange().m_left == VALLORN::Range::UNSET)
		return;
	VALLORN::Range merged;
	if (VlrConstructionGridEdits::merge(this, direction, selectionRange(), merged))
		selectRange(merged);
}


void VlrConstructionWidget::on_actionMergeColumns_triggered() {
	mergeSelection(1);
}


void VlrConstructionWidget::on_actionMergeRows_triggered() {
	mergeSelection(2);
}


void VlrConstructionWidget::on_actionRotationSymmetricGeometry_toggled(bool on) {
	if (!VlrProjectHandler::instance().isValid() || isSolid())
		return;
	m_ui->actionMirrorLeftRight->setEnabled(!on);
	VlrConstructionGridEdits::setRotationSymmetric(on);
	updateZLayerSelection();
}


void VlrConstructionWidget::on_actionMirrorLeftRight_triggered() {
	if (VlrProjectHandler::instance().isValid() && !isSolid())
		VlrConstructionGridEdits::mirror(1);
}


void VlrConstructionWidget::on_actionMirrorTopBottom_triggered() {
	if (VlrProjectHandler::instance().isValid() && !isSolid())
		VlrConstructionGridEdits::mirror(2);
}


// *** exports ***

void VlrConstructionWidget::on_actionExportSketch_triggered() {
	if (!VlrProjectHandler::instance().isValid())
		return;
	const VALLORN::Project & p = VlrProjectHandler::instance().project();
	const std::vector<double> & x = p.discretization.m_xSteps.m_values;
	const std::vector<double> & y = p.discretization.m_ySteps.m_values;
	const std::vector<double> & z = p.discretization.m_zSteps.m_values;
	// A single step of exactly 1.0 m in x or y marks a one-dimensional construction. Steps 0.1 and
	// 0.2 in x with 1.0 in y go to the layer sketch; with 0.5 in y they go on to the 2D sketch.
	if ((x.size() == 1 && x[0] == 1.0) || (y.size() == 1 && y[0] == 1.0)) {
		if (m_sketchExportDialog1D == nullptr)
			m_sketchExportDialog1D = new VlrConstructionSketchExportDialog1D(this);
		m_sketchExportDialog1D->exec();
		return;
	}
	if (x.size() >= 2 && y.size() >= 2 && z.size() >= 2) {
		// the 2D sketch does not draw these: the grid view as it is shown
		if (m_sketchExportDialog == nullptr)
			m_sketchExportDialog = new VlrConstructionSketchExportDialog(this);
		m_sketchExportDialog->exec();
		return;
	}

	V2D::ConstructionViewSetup2D setup(&p, true);
	// The index is the numeric value of the condition type. The 11 entries cover types 0 to 10 and
	// others become white, so table and limit have to change together. The table for initial
	// conditions works alike with 0 to 9.
	static const char * const FIELD_COLORS[] = {"#e00000", "#0000d5", "#8c0098", "#1ac2f3", "#5e8deb", "#df8e2d",
												"#442222", "#7fff00", "#e00000", "#0000d5", "#e00000"};
	V2D::ColorMap fieldColors;
	for (const VALLORN::FieldCond & f : p.conditions.fieldConditions) {
		const int t = static_cast<int>(f.m_type);
		fieldColors[QString::fromStdString(f.m_name)] = t >= 0 && t <= 10 ? QColor(FIELD_COLORS[t]) : QColor(Qt::white);
	}
	static const char * const INITIAL_COLORS[] = {"#e00000", "#0000d5", "#0000d5", "#0000d5", "#5e8deb",
												  "#0000d5", "#442222", "#aaaaaa", "#aaaaaa", "#aaaaaa"};
	V2D::ColorMap initialColors;
	for (const VALLORN::InitialCond & c : p.conditions.initialConditions) {
		const int t = static_cast<int>(c.m_type);
		initialColors[QString::fromStdString(c.m_name)] = t >= 0 && t <= 9 ? QColor(INITIAL_COLORS[t])
																			  : QColor(Qt::white);
	}
	V2D::ColorMap outputColors;
	for (const VALLORN::OutputFile & o : p.outputs.files) {
		const QString name = QString::fromStdString(o.m_name);
		// An output whose quantity lookup throws is still drawn: it gets grey and no texts for
		// quantity and unit.
		try {
			const KOR::Quantity & q = KOR::Quantity::firstQuantityWithName(VlrSettings::instance().m_quantityManager,
																		   o.m_quantity);
			outputColors[name] = QColor::fromRgba(q.m_color.argb());
			// the quantity as a reader knows it, in the unit the output writes
			setup.m_outputQuantityTexts[name] = q.m_description.empty() ? QString::fromStdString(q.m_name)
																		  : QString::fromStdString(q.m_description);
			setup.m_outputUnitTexts[name] = QString::fromStdString(o.m_unit.empty() ? q.m_unit.name() : o.m_unit);
		}
		catch (KOR::Exception &) {
			outputColors[name] = QColor(Qt::gray);
		}
	}
	setup.setFieldConditionColors(fieldColors);
	setup.setInitialConditionColors(initialColors);
	setup.setOutputColors(outputColors);

	// The dialog has no parent to delete it, so the unique_ptr does that on each way out.
	std::unique_ptr<V2D::Sketch2DDialog> dlg(new V2D::Sketch2DDialog(nullptr));
	dlg->setConstructionViewSetup(setup);
	VlrReportSettings * reportSettings = VlrSettings::instance().m_reportSettings;
	if (reportSettings != nullptr)
		dlg->setSettings(reportSettings->sketchSetting(SKETCH_FRAME_TYPE, SKETCH_NUMBER));
	dlg->setSidePanelVisible(false);
	if (dlg->exec() != QDialog::Accepted || reportSettings == nullptr)
		return;
	// what the user set in the dialog is kept for the next export; area styles and scale
	// factors of the stored options are the reports' and stay as they were
	const ConstructionViewSettings shown = dlg->settings();
	reportSettings->setSketchMeasurementChains(SKETCH_FRAME_TYPE, SKETCH_NUMBER, shown.m_measurementChains);
	reportSettings->setSketchViewSettings(SKETCH_FRAME_TYPE, SKETCH_NUMBER, shown.displaySettings());
	reportSettings->setSketchLabelSettings(SKETCH_FRAME_TYPE, SKETCH_NUMBER, shown.measurementChainProperties());
}


// Collects the data of the project's materials as semicolon-separated text for the clipboard. A
// material whose file does not exist is left out; one that fails to load is listed by its path.
// The heading and COLUMNS have the same order, so a new value needs an entry in both.
void VlrConstructionWidget::on_actionExportMaterialTable_triggered() {
	if (!VlrProjectHandler::instance().isValid())
		return;
	VlrProjectHandler & handler = VlrProjectHandler::instance();
	QString text = "Name;Density;Lambda;HeatCapacity;My;Theta80;ThetaEff;ThetaPor;Aw;Kleff\n";
	struct Column {
		bool			storage;
		int				index;
		const char *	unit;	// nullptr: the parameter's own unit
	};
	const Column COLUMNS[] = {
		{true, MM::Material::MP_RHO, "kg/m3"},
		{false, MM::Material::MP_LAMBDA, "W/mK"},
		{true, MM::Material::MP_CE, nullptr},
		{false, MM::Material::MP_MEW, nullptr},
		{true, MM::Material::MP_THETA_80, "m3/m3"},
		{true, MM::Material::MP_THETA_EFF, "m3/m3"},
		{true, MM::Material::MP_THETA_POR, "m3/m3"},
		{false, MM::Material::MP_AW, nullptr},
		{false, MM::Material::MP_KLEFF, nullptr}};
	for (const VALLORN::MaterialReference & ref : handler.project().materials.m_materialReferences) {
		const KOR::Path path = handler.replacePathPlaceholders(ref.m_filePath);
		if (!path.exists())
			continue;
		try {
			// The line is built in row and appended only when complete, so an exception halfway
			// leaves no partial line in text.
			MM::Material m;
			m.read(path);
			QString row = QString("\"%1\";").arg(QString::fromStdString(m.m_identification.m_name.string("en", true)));
			const int n = static_cast<int>(sizeof(COLUMNS) / sizeof(COLUMNS[0]));
			for (int i = 0; i < n; ++i) {
				const Column & c = COLUMNS[i];
				const KOR::Parameter & para = c.storage ? m.m_paraStorage[c.index] : m.m_paraTransport[c.index];
				// A parameter with an empty name is written as No instead of a number, which keeps
				// the later columns in their places.
				if (para.m_name.empty())
					row += "No";
				else
					row += QString("%L1").arg(c.unit != nullptr ? para.get_value(KOR::Unit(c.unit)) : para.valueInIOUnit(),
											  0, 'g', QLocale::FloatingPointShortest);
				row += i + 1 < n ? ";" : "\n";
			}
			text += row;
		}
		catch (KOR::Exception &) {
			text += QString("\"%1\";").arg(QString::fromStdString(path.str())) + ";Not valid;;;;;;;;\n";
		}
	}
	QApplication::clipboard()->setText(text, QClipboard::Clipboard);
	QMessageBox::information(this, QString(), tr("Material information send to clipboard."));
}


void VlrConstructionWidget::on_actionCheckProject_triggered() {
	emit projectCheckRequested();
}


// The argument is not used, as updateZLayerSelection() reads the spin box itself. It calls the
// view only when the layer differs.
void VlrConstructionWidget::on_spinBoxZIndex_valueChanged(int) {
	updateZLayerSelection();
}
