/*	The construction view on a small grid of 3 x 2 cells (columns 0.1, 0.2, 0.3 m, rows 0.4,
	0.5 m): material M1 in columns 0 and 1, M2 in column 2, an interface on the left border, a
	contact condition between columns 0 and 1 and a coordinate output at (0.35 m, 0.45 m).
	Driven with the mouse and keys on the viewport; asserted on the emitted rectangles, the
	lines and items on the scene and the files written.
*/
#include <cstdlib>

#include <QGraphicsLineItem>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <VALLORN_Project.h>

#include <VallornGuiTestSupport.h>

#include "VlrAssignmentTestSupport.h"
#include "VlrConstructionGraphicsItems.h"
#include "VlrConstructionGraphicsView.h"
#include "VlrProjectTestSupport.h"

using namespace VlrProjectTest;
using VALLORN::Assignment;
using VALLORN::Range;

namespace {

using VlrAssignmentTest::make;

Assignment point(double x, double y) {
	Assignment a(Assignment::AT_Output);
	a.m_location = Assignment::AL_Coordinate;
	a.m_reference = "P";
	a.m_x = x;
	a.m_y = y;
	return a;
}

QRect selRect(int left, int top, int right, int bottom) {
	return QRect(QPoint(left, top), QPoint(right, bottom));
}

class ConstructionViewTest : public HandlerFixture {
protected:
	void SetUp() override {
		HandlerFixture::SetUp();
		VlrProjectHandlerTestAccess::createProject(handler());
		VALLORN::Project & p = handler().project();
		p.discretization.m_xSteps.m_values = {0.1, 0.2, 0.3};
		p.discretization.m_ySteps.m_values = {0.4, 0.5};
		p.discretization.m_zSteps.m_values = {1.0};
		p.assignments.m_assignments = {
			make(Assignment::AT_Material, Assignment::AL_Element, "M1", Range(0, 0, 0, 1, 1, 0)),
			make(Assignment::AT_Material, Assignment::AL_Element, "M2", Range(2, 0, 0, 2, 1, 0)),
			make(Assignment::AT_Interface, Assignment::AL_Left, "I", Range(0, 0, 0, 0, 1, 0)),
			make(Assignment::AT_ContactCondition, Assignment::AL_Left, "C", Range(1, 0, 0, 1, 1, 0)),
			point(0.35, 0.45)};
		const int colours[2][3] = {{200, 40, 40}, {40, 40, 200}};
		for (int i = 0; i < 2; ++i) {
			VALLORN::MaterialReference m;
			m.m_name = i == 0 ? "M1" : "M2";
			m.m_color.m_red = colours[i][0];
			m.m_color.m_green = colours[i][1];
			m.m_color.m_blue = colours[i][2];
			m.m_color.m_alpha = 255;
			p.materials.m_materialReferences.push_back(m);
		}
		m_view.reset(new VlrConstructionGraphicsView);
		m_view->resize(600, 500);
		m_view->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
		handler().setModified(VlrProjectHandler::MT_ALL);
		QApplication::processEvents();	// the fit zoom runs on the next pass of the event loop
	}
	void TearDown() override {
		m_view.reset();
		HandlerFixture::TearDown();
	}
	VALLORN::Project & project() { return handler().project(); }

	/*! Viewport pixel of the centre of element (column, row). */
	QPoint pixel(unsigned int column, unsigned int row) {
		for (VlrGraphicsItemDiscElement * e : m_view->elementItems())
			if (e->m_column == column && e->m_row == row)
				return m_view->mapFromScene(e->rect().center());
		ADD_FAILURE() << "no element " << column << "," << row;
		return QPoint();
	}
	void click(unsigned int column, unsigned int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
		QTest::mouseClick(m_view->viewport(), Qt::LeftButton, mods, pixel(column, row));
		QApplication::processEvents();
	}
	/*! A move with the left button held (as a user drags). */
	void drag(const QPoint & to) {
		QMouseEvent move(QEvent::MouseMove, to, m_view->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
						 Qt::NoModifier);
		QApplication::sendEvent(m_view->viewport(), &move);
		QApplication::processEvents();
	}
	/*! The last selectionChanged rectangle of the spy. */
	static QRect last(const QSignalSpy & spy) {
		return spy.isEmpty() ? QRect() : spy.back().at(0).toRect();
	}
	/*! Boundary lines (not the white under-lines) as "x1 y1 x2 y2 width style" in metres. */
	QStringList boundaryLineTexts() {
		QStringList lines;
		for (QGraphicsLineItem * l : m_view->boundaryLines()) {
			if (l->zValue() != 5)
				continue;
			const QLineF f = l->line();
			lines << QString("%1 %2 %3 %4 w%5 s%6").arg(f.x1() / 1e4).arg(f.y1() / 1e4).arg(f.x2() / 1e4)
				.arg(f.y2() / 1e4).arg(l->pen().width()).arg(int(l->pen().style()));
		}
		lines.sort();
		return lines;
	}

	std::unique_ptr<VlrConstructionGraphicsView> m_view;
};


TEST_F(ConstructionViewTest, rebuildCountsColoursAndSceneRect) {
	EXPECT_EQ(m_view->m_columnCount, 3u);
	EXPECT_EQ(m_view->m_rowCount, 2u);
	EXPECT_EQ(m_view->m_layerCount, 1u);
	EXPECT_EQ(m_view->m_usedElementCount, 6u);
	ASSERT_EQ(m_view->m_xCoordinates.size(), 4u);
	EXPECT_NEAR(m_view->m_xCoordinates[3], 0.6, 1e-12);
	EXPECT_NEAR(m_view->m_yCoordinates[2], 0.9, 1e-12);
	ASSERT_EQ(m_view->elementItems().size(), 6);
	for (VlrGraphicsItemDiscElement * e : m_view->elementItems())
		EXPECT_EQ(e->brush().color(), e->m_column == 2 ? QColor(40, 40, 200) : QColor(200, 40, 40));
	EXPECT_EQ(m_view->gridLines().size(), 4 + 3);
	ASSERT_EQ(m_view->coordinateMarkers().size(), 1);
	EXPECT_EQ(m_view->coordinateMarkers()[0]->rect().center(), QPointF(3500, 4500));
	const QRectF r = m_view->scene()->sceneRect();
	EXPECT_NEAR(r.left(), -600, 1e-9);
	EXPECT_NEAR(r.top(), -900, 1e-9);
	EXPECT_NEAR(r.width(), 7200, 1e-9);
	// the fit zoom put the whole grid into the viewport
	const QRect g = m_view->mapFromScene(QRectF(0, 0, 6000, 9000)).boundingRect();
	EXPECT_TRUE(m_view->viewport()->rect().contains(g)) << g.x() << " " << g.y() << " " << g.width() << " " << g.height();
	EXPECT_TRUE(m_view->rebuildError().isEmpty());
}


TEST_F(ConstructionViewTest, boundaryLineKinds) {
	// open borders: dash-dot-dot over a white line; interface: solid 3; contact: dashed 3;
	// material change: solid 1. Equal sides along one grid line are one item.
	const QStringList expected = {
		QString("0 0 0 0.9 w3 s%1").arg(int(Qt::SolidLine)),
		QString("0 0 0.6 0 w1 s%1").arg(int(Qt::DashDotDotLine)),
		QString("0 0.9 0.6 0.9 w1 s%1").arg(int(Qt::DashDotDotLine)),
		QString("0.1 0 0.1 0.9 w3 s%1").arg(int(Qt::DashLine)),
		QString("0.3 0 0.3 0.9 w1 s%1").arg(int(Qt::SolidLine)),
		QString("0.6 0 0.6 0.9 w1 s%1").arg(int(Qt::DashDotDotLine))};
	QStringList sorted = expected;
	sorted.sort();
	EXPECT_EQ(boundaryLineTexts(), sorted);
	int whiteUnderLines = 0;
	for (QGraphicsLineItem * l : m_view->boundaryLines())
		if (l->zValue() == 4 && l->pen().color() == Qt::white)
			++whiteUnderLines;
	EXPECT_EQ(whiteUnderLines, 3);

	// without the contact condition the two M1 columns show no line between them
	project().assignments.m_assignments.erase(project().assignments.m_assignments.begin() + 3);
	handler().setModified(VlrProjectHandler::MT_ASSIGNMENTS);
	for (const QString & l : boundaryLineTexts())
		EXPECT_FALSE(l.startsWith("0.1 0 0.1")) << l.toStdString();
}


struct KeyCase {
	const char *			name;
	/*! Element clicked first, then Shift-clicked (when column2 >= 0). */
	unsigned int			column, row;
	int						column2, row2;
	std::vector<std::pair<int, Qt::KeyboardModifiers> > keys;
	QRect					expected;
};

void PrintTo(const KeyCase & c, std::ostream * os) { *os << c.name; }

class ConstructionViewKeyTest : public ConstructionViewTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ConstructionViewKeyTest, keysMoveOrStretchTheSelection) {
	const KeyCase & c = GetParam();
	QSignalSpy spy(m_view.get(), &VlrConstructionGraphicsView::selectionChanged);
	click(c.column, c.row);
	if (c.column2 >= 0)
		click(unsigned(c.column2), unsigned(c.row2), Qt::ShiftModifier);
	for (const auto & k : c.keys)
		QTest::keyClick(m_view.get(), Qt::Key(k.first), k.second);
	EXPECT_EQ(last(spy), c.expected);
	const KOR::rectangle<unsigned int> & r = m_view->m_selectionRect;
	EXPECT_EQ(selRect(int(r.left), int(r.top), int(r.right), int(r.bottom)), c.expected);
	int selected = 0;
	for (VlrGraphicsItemDiscElement * e : m_view->elementItems())
		selected += e->isSelected() ? 1 : 0;
	EXPECT_EQ(selected, (c.expected.right() - c.expected.left() + 1) * (c.expected.top() - c.expected.bottom() + 1));
}

const Qt::KeyboardModifiers NONE = Qt::NoModifier;
const Qt::KeyboardModifiers SHIFT = Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(
	Keys, ConstructionViewKeyTest,
	::testing::Values(
		KeyCase{"leftMoves", 1, 0, -1, -1, {{Qt::Key_Left, NONE}}, selRect(0, 0, 0, 0)},
		KeyCase{"leftStopsAtColumn0", 0, 0, -1, -1, {{Qt::Key_Left, NONE}, {Qt::Key_Left, NONE}}, selRect(0, 0, 0, 0)},
		KeyCase{"downStopsAtRow0", 1, 0, -1, -1, {{Qt::Key_Down, NONE}}, selRect(1, 0, 1, 0)},
		KeyCase{"rightStopsAtLastColumn", 1, 1, -1, -1, {{Qt::Key_Right, NONE}, {Qt::Key_Right, NONE}}, selRect(2, 1, 2, 1)},
		KeyCase{"upStopsAtTopRow", 0, 0, -1, -1, {{Qt::Key_Up, NONE}, {Qt::Key_Up, NONE}}, selRect(0, 1, 0, 1)},
		KeyCase{"endAndPageUp", 0, 0, -1, -1, {{Qt::Key_End, NONE}, {Qt::Key_PageUp, NONE}}, selRect(2, 1, 2, 1)},
		KeyCase{"homeAndPageDown", 2, 1, -1, -1, {{Qt::Key_Home, NONE}, {Qt::Key_PageDown, NONE}}, selRect(0, 0, 0, 0)},
		KeyCase{"shiftRightStretches", 0, 0, -1, -1, {{Qt::Key_Right, SHIFT}, {Qt::Key_Right, SHIFT}}, selRect(0, 0, 2, 0)},
		KeyCase{"shiftUpStretches", 1, 0, -1, -1, {{Qt::Key_Up, SHIFT}}, selRect(1, 1, 1, 0)},
		// focus on the right edge (column 2) of columns 1..2: Shift+Home pulls the left edge to the focus
		KeyCase{"shiftHomeFromTheOtherEdge", 1, 0, 2, 0, {{Qt::Key_Home, SHIFT}}, selRect(2, 0, 2, 0)},
		// from the top edge, Shift+Down pulls the bottom edge up to the focus row
		KeyCase{"shiftPageUpThenShiftDown", 0, 0, -1, -1, {{Qt::Key_PageUp, SHIFT}, {Qt::Key_Down, SHIFT}}, selRect(0, 1, 0, 1)},
		KeyCase{"otherKeysAreSwallowed", 1, 1, -1, -1, {{Qt::Key_A, NONE}, {Qt::Key_Space, NONE}}, selRect(1, 1, 1, 1)}),
	[](const ::testing::TestParamInfo<KeyCase> & i) { return std::string(i.param.name); });


TEST_F(ConstructionViewTest, mouseClickDragShiftAndCtrl) {
	QSignalSpy changed(m_view.get(), &VlrConstructionGraphicsView::selectionChanged);
	QSignalSpy cleared(m_view.get(), &VlrConstructionGraphicsView::selectionCleared);
	click(1, 0);
	ASSERT_EQ(changed.size(), 1);	// one signal per user action
	EXPECT_EQ(last(changed), selRect(1, 0, 1, 0));
	// Shift extends to the bounding rectangle
	click(2, 1, Qt::ShiftModifier);
	EXPECT_EQ(last(changed), selRect(1, 1, 2, 0));
	EXPECT_EQ(m_view->coordinateRect(last(changed)), QRectF(QPointF(0.1, 0), QPointF(0.6, 0.9)));
	// a plain click starts again
	click(0, 1);
	EXPECT_EQ(last(changed), selRect(0, 1, 0, 1));
	// Ctrl adds
	click(0, 0, Qt::ControlModifier);
	EXPECT_EQ(last(changed), selRect(0, 1, 0, 0));
	// dragging over the grid selects all it touches
	QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel(0, 0));
	QApplication::processEvents();
	drag(pixel(1, 0));
	drag(pixel(2, 1));
	QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel(2, 1));
	QApplication::processEvents();
	EXPECT_EQ(last(changed), selRect(0, 1, 2, 0));
	EXPECT_EQ(m_view->m_selectionSideTypes, std::vector<int>({2, 2, 2, 2}));
	// clicking beside the grid clears the selection
	const int before = cleared.size();
	QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
	QApplication::processEvents();
	EXPECT_GT(cleared.size(), before);
	EXPECT_EQ(m_view->m_selectionRect.left, VlrConstructionGraphicsView::NO_SELECTION);
	EXPECT_TRUE(m_view->m_selectionSideTypes.empty());
}


TEST_F(ConstructionViewTest, selectAllAndSideTypes) {
	QSignalSpy changed(m_view.get(), &VlrConstructionGraphicsView::selectionChanged);
	// the shortcut works in the active window, where the user types
	ASSERT_TRUE(VallornGuiTest::activate(m_view.get()));
	m_view->setFocus();
	QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
	ASSERT_EQ(changed.size(), 1);
	EXPECT_EQ(last(changed), selRect(0, 1, 2, 0));
	// element (0, 0): material outside on the right and above; border left and below
	m_view->setSelectionRect(KOR::rectangle<unsigned int>(0, 0, 0, 0));
	EXPECT_EQ(m_view->m_selectionSideTypes, std::vector<int>({2, 4, 2, 4}));
	// void column 2: the right side of column 1 now faces a void cell, column 2 has none inside
	project().assignments.m_assignments[1].m_reference = "VOID";
	handler().setModified(VlrProjectHandler::MT_ASSIGNMENTS);
	EXPECT_EQ(m_view->m_usedElementCount, 4u);
	m_view->setSelectionRect(KOR::rectangle<unsigned int>(1, 1, 2, 0));
	EXPECT_EQ(m_view->m_selectionSideTypes, std::vector<int>({4, 1, 2 | 1, 2 | 1}));
}


TEST_F(ConstructionViewTest, rectanglesAndRangesPastTheGridAreClipped) {
	QSignalSpy changed(m_view.get(), &VlrConstructionGraphicsView::selectionChanged);
	m_view->setSelectionRect(KOR::rectangle<unsigned int>(1, 7, 9, 0));
	EXPECT_EQ(last(changed), selRect(1, 1, 2, 0));
	EXPECT_EQ(m_view->m_selectionSideTypes.size(), 4u);
	// wholly outside, and the no-selection rectangle: nothing selected
	for (const KOR::rectangle<unsigned int> & r :
		 {KOR::rectangle<unsigned int>(5, 9, 6, 8), KOR::rectangle<unsigned int>(~0u, ~0u, ~0u, ~0u)}) {
		m_view->setSelectionRect(r);
		EXPECT_EQ(last(changed), selRect(-1, -1, -1, -1));
		EXPECT_TRUE(m_view->m_selectionSideTypes.empty());
		for (VlrGraphicsItemDiscElement * e : m_view->elementItems())
			EXPECT_FALSE(e->isSelected());
	}

	// a highlight reaching past the grid ends at its border; one beginning past it shows nothing
	m_view->highlightAssignments({make(Assignment::AT_Interface, Assignment::AL_Top, "I", Range(1, 0, 0, 10, 10, 0))});
	ASSERT_EQ(m_view->highlightItems().size(), 3);	// rectangle, white and dashed side line
	EXPECT_EQ(m_view->highlightItems()[0]->boundingRect(), QRectF(QPointF(1000, 0), QPointF(6000, 9000)));
	const QGraphicsLineItem * side = dynamic_cast<const QGraphicsLineItem *>(m_view->highlightItems()[2]);
	ASSERT_NE(side, nullptr);
	EXPECT_EQ(side->line(), QLineF(1000, 9000, 6000, 9000));
	EXPECT_EQ(side->pen().style(), Qt::DashLine);
	m_view->highlightAssignments({make(Assignment::AT_Material, Assignment::AL_Element, "M1", Range(3, 2, 0, 4, 4, 0))});
	EXPECT_TRUE(m_view->highlightItems().isEmpty());
	// a coordinate on the top border lies outside: marker only; one on a grid line belongs to the right
	m_view->highlightAssignments({point(0.2, 0.9), point(0.1, 0.4)});
	ASSERT_EQ(m_view->highlightItems().size(), 3);
	EXPECT_EQ(m_view->highlightItems()[2]->boundingRect(), QRectF(QPointF(1000, 4000), QPointF(3000, 9000)));
	QTest::keyClick(m_view.get(), Qt::Key_Escape);
	EXPECT_TRUE(m_view->highlightItems().isEmpty());
}


TEST_F(ConstructionViewTest, assignmentsNotFittingTheGridShowTheErrorAndEmptyTheView) {
	QStringList logged;
	QObject::connect(m_handler.get(), &VlrMessageHandler::msgReceived, [&](int, QString m) { logged << m; });
	m_view->setSelectionRect(KOR::rectangle<unsigned int>(0, 1, 2, 0));
	QSignalSpy cleared(m_view.get(), &VlrConstructionGraphicsView::selectionCleared);
	project().assignments.m_assignments[1].m_range = Range(2, 0, 0, 5, 1, 0);
	handler().setModified(VlrProjectHandler::MT_ASSIGNMENTS);
	EXPECT_FALSE(m_view->rebuildError().isEmpty());
	EXPECT_EQ(cleared.size(), 1);
	EXPECT_EQ(m_view->m_columnCount, 0u);
	EXPECT_EQ(m_view->m_rowCount, 0u);
	EXPECT_EQ(m_view->m_layerCount, 0u);
	EXPECT_TRUE(m_view->m_xCoordinates.empty());
	EXPECT_TRUE(m_view->m_yCoordinates.empty());
	EXPECT_TRUE(m_view->elementItems().isEmpty());
	EXPECT_TRUE(m_view->boundaryLines().isEmpty());
	EXPECT_TRUE(m_view->coordinateMarkers().isEmpty());
	EXPECT_TRUE(m_view->m_selectionSideTypes.empty());
	// the message is what the scene shows, and it went to the log
	QStringList shown;
	for (QGraphicsItem * i : m_view->scene()->items())
		if (QGraphicsSimpleTextItem * t = dynamic_cast<QGraphicsSimpleTextItem *>(i))
			shown << t->text();
	ASSERT_EQ(shown.size(), 1);
	EXPECT_EQ(shown[0], m_view->rebuildError());
	EXPECT_TRUE(shown[0].contains("out of grid range")) << shown[0].toStdString();
	EXPECT_TRUE(logged.join("\n").contains(m_view->rebuildError())) << logged.join("\n").toStdString();
	VallornGuiTest::screenshot(m_view.get(), "construction_view_error");
	// keys, select all, rectangles and zoom do nothing harmful on the empty view
	QTest::keyClick(m_view.get(), Qt::Key_Right);
	m_view->onSelectAll();
	m_view->setSelectionRect(KOR::rectangle<unsigned int>(0, 0, 0, 0));
	m_view->highlightAssignments({point(0.1, 0.1)});
	m_view->resetZoom();
	EXPECT_EQ(m_view->m_selectionRect.left, VlrConstructionGraphicsView::NO_SELECTION);
	EXPECT_EQ(m_view->coordinateRect(selRect(0, 0, 0, 0)), QRectF());

	// mended, the grid comes back
	project().assignments.m_assignments[1].m_range = Range(2, 0, 0, 2, 1, 0);
	handler().setModified(VlrProjectHandler::MT_ASSIGNMENTS);
	EXPECT_TRUE(m_view->rebuildError().isEmpty());
	EXPECT_EQ(m_view->elementItems().size(), 6);
	EXPECT_EQ(m_view->m_columnCount, 3u);
}


TEST_F(ConstructionViewTest, layerMovesToTheLastWhenLayersShrink) {
	project().discretization.m_zSteps.m_values = {0.1, 0.2, 0.3};
	project().assignments.m_assignments[1].m_range = Range(2, 0, 2, 2, 1, 2);	// M2 only in the back layer
	project().assignments.m_assignments[0].m_range = Range(0, 0, 0, 1, 1, 2);
	handler().setModified(VlrProjectHandler::MT_GRID);
	m_view->setZIndex(2);
	EXPECT_EQ(m_view->zIndex(), 2);
	EXPECT_EQ(m_view->m_usedElementCount, 6u);
	m_view->setZIndex(0);
	EXPECT_EQ(m_view->m_usedElementCount, 4u);
	m_view->setZIndex(2);
	project().discretization.m_zSteps.m_values = {0.1, 0.2};
	project().assignments.m_assignments[1].m_range = Range(2, 0, 1, 2, 1, 1);
	project().assignments.m_assignments[0].m_range = Range(0, 0, 0, 1, 1, 1);
	handler().setModified(VlrProjectHandler::MT_GRID);
	EXPECT_EQ(m_view->m_layerCount, 2u);
	EXPECT_EQ(m_view->zIndex(), 1);
	EXPECT_EQ(m_view->m_usedElementCount, 6u);
}


TEST_F(ConstructionViewTest, equidistantModeDrawsEqualCellsAndKeepsTrueCoordinates) {
	QSignalSpy cleared(m_view.get(), &VlrConstructionGraphicsView::selectionCleared);
	m_view->setEquidistantModeEnabled(true);
	EXPECT_EQ(cleared.size(), 1);
	m_view->setEquidistantModeEnabled(true);	// unchanged: no rebuild
	EXPECT_EQ(cleared.size(), 1);
	for (VlrGraphicsItemDiscElement * e : m_view->elementItems()) {
		EXPECT_NEAR(e->rect().width(), 2000, 1e-9);
		EXPECT_NEAR(e->rect().height(), 4500, 1e-9);
	}
	// the marker sits in the centre of its element (column 2, row 1)
	ASSERT_EQ(m_view->coordinateMarkers().size(), 1);
	EXPECT_EQ(m_view->coordinateMarkers()[0]->rect().center(), QPointF(5000, 6750));
	EXPECT_EQ(m_view->coordinateRect(selRect(0, 0, 0, 0)), QRectF(0, 0, 0.1, 0.4));
	m_view->setEquidistantModeEnabled(false);
	EXPECT_EQ(m_view->coordinateMarkers()[0]->rect().center(), QPointF(3500, 4500));
}


TEST_F(ConstructionViewTest, discretizationGridAndMarkersFollowTheZoom) {
	m_view->setDiscretizationGridVisible(false);
	for (QGraphicsLineItem * l : m_view->gridLines())
		EXPECT_FALSE(l->isVisible());
	m_view->setDiscretizationGridVisible(true);
	for (QGraphicsLineItem * l : m_view->gridLines())
		EXPECT_TRUE(l->isVisible());
	m_view->setZoomLevel(-40);
	EXPECT_NEAR(m_view->coordinateMarkers()[0]->radius(), 600, 1e-6);	// 6 px at scale 0.01
	m_view->setZoomLevel(0);
	EXPECT_NEAR(m_view->coordinateMarkers()[0]->radius(), 6, 1e-9);
}


TEST_F(ConstructionViewTest, fitZoomKeepsTheLevelWhenTheFitIsUndefined) {
	m_view->setZoomLevel(-55);
	m_view->resize(0, 0);
	m_view->resetZoom();
	EXPECT_EQ(m_view->zoomLevel(), -55);
	m_view->setNiceScale();
	EXPECT_EQ(m_view->zoomLevel(), -55);
	// a grid of zero width: the fit would take the logarithm of infinity
	m_view->resize(600, 500);
	project().discretization.m_xSteps.m_values = {0.0, 0.0, 0.0};
	project().discretization.m_ySteps.m_values = {0.0, 0.0};
	handler().setModified(VlrProjectHandler::MT_GRID);
	m_view->setZoomLevel(-50);
	m_view->resetZoom();
	EXPECT_EQ(m_view->zoomLevel(), -50);
}


TEST_F(ConstructionViewTest, thumbnailIsWrittenAndTheViewStaysAsItWas) {
	m_view->setSelectionRect(KOR::rectangle<unsigned int>(0, 0, 1, 0));
	m_view->setEquidistantModeEnabled(true);
	m_view->setZoomLevel(-48);
	const QString file = QString::fromStdString(m_tmp.path("thumbs/construction.png"));
	ASSERT_TRUE(m_view->saveConstructionImage(file, 150));
	QImage img(file);
	ASSERT_FALSE(img.isNull());
	EXPECT_EQ(img.size(), QSize(150, 150));
	EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::white));	// margin
	// the grid is centred: M1 left of the middle, M2 right of it
	EXPECT_EQ(img.pixelColor(60, 75), QColor(200, 40, 40));
	EXPECT_EQ(img.pixelColor(90, 75), QColor(40, 40, 200));
	EXPECT_EQ(m_view->zoomLevel(), -48);
	EXPECT_TRUE(m_view->equidistantMode());
	EXPECT_TRUE(m_view->discretizationGridVisible());
	EXPECT_EQ(m_view->m_selectionRect.left, VlrConstructionGraphicsView::NO_SELECTION);

	// a file that cannot be written: false and a warning in the log
	QStringList logged;
	QObject::connect(m_handler.get(), &VlrMessageHandler::msgReceived, [&](int, QString m) { logged << m; });
	const QString blocked = QString::fromStdString(m_tmp.path("blocker"));
	writeFile(blocked, "x");
	EXPECT_FALSE(m_view->saveConstructionImage(blocked + "/sub/c.png", 150));
	EXPECT_TRUE(logged.join("\n").contains("c.png")) << logged.join("\n").toStdString();
}


TEST_F(ConstructionViewTest, rotationAxisAlongTheLeftBorderOfARotationSymmetricGrid) {
	auto axis = [this]() {
		QList<QGraphicsItem *> found;
		for (QGraphicsItem * i : m_view->scene()->items()) {
			QGraphicsSimpleTextItem * t = dynamic_cast<QGraphicsSimpleTextItem *>(i);
			if ((t != nullptr && t->text() == "Rotation Axis") || i->zValue() == 200 || i->zValue() == 199)
				found << i;
		}
		return found;
	};
	EXPECT_TRUE(axis().isEmpty());
	project().discretization.m_zSteps.m_values = {0.0};
	handler().setModified(VlrProjectHandler::MT_GRID);
	const QList<QGraphicsItem *> items = axis();
	ASSERT_EQ(items.size(), 3);
	for (QGraphicsItem * i : items) {
		if (QGraphicsLineItem * l = dynamic_cast<QGraphicsLineItem *>(i)) {
			EXPECT_EQ(l->line().x1(), 0.0);
			EXPECT_EQ(l->line().x2(), 0.0);
			EXPECT_EQ(l->line().y1(), 0.0);
			EXPECT_GT(l->line().y2(), 9000.0);	// above the grid, by the length of the label
			EXPECT_EQ(l->pen().color(), l->zValue() == 200 ? QColor(Qt::black) : QColor(Qt::white));
		}
	}
	project().discretization.m_zSteps.m_values = {1.0};
	handler().setModified(VlrProjectHandler::MT_GRID);
	EXPECT_TRUE(axis().isEmpty());
}


TEST_F(ConstructionViewTest, middleButtonPans) {
	m_view->setZoomLevel(-20);	// 0.1 px per scene unit: 600 by 900 px, larger than the viewport
	QScrollBar * h = m_view->horizontalScrollBar();
	QScrollBar * v = m_view->verticalScrollBar();
	h->setValue((h->minimum() + h->maximum()) / 2);
	v->setValue((v->minimum() + v->maximum()) / 2);
	const int h0 = h->value();
	const int v0 = v->value();
	QWidget * vp = m_view->viewport();
	QTest::mousePress(vp, Qt::MiddleButton, Qt::NoModifier, QPoint(300, 250));
	EXPECT_EQ(vp->cursor().shape(), Qt::ClosedHandCursor);
	QMouseEvent move(QEvent::MouseMove, QPoint(280, 240), vp->mapToGlobal(QPoint(280, 240)), Qt::NoButton,
					 Qt::MiddleButton, Qt::NoModifier);
	QApplication::sendEvent(vp, &move);
	EXPECT_EQ(h->value(), h0 + 20);
	EXPECT_EQ(v->value(), v0 + 10);
	QTest::mouseRelease(vp, Qt::MiddleButton, Qt::NoModifier, QPoint(280, 240));
	EXPECT_EQ(vp->cursor().shape(), Qt::ArrowCursor);
	// panning selects nothing
	EXPECT_EQ(m_view->m_selectionRect.left, VlrConstructionGraphicsView::NO_SELECTION);
}


TEST_F(ConstructionViewTest, otherProjectChangesLeaveTheViewAlone) {
	m_view->setSelectionRect(KOR::rectangle<unsigned int>(0, 0, 0, 0));
	const QList<VlrGraphicsItemDiscElement *> before = m_view->elementItems();
	project().assignments.m_assignments[1].m_reference = "M1";
	for (int type : {VlrProjectHandler::MT_SOLVER_SETTINGS, VlrProjectHandler::MT_OUTPUT_SETTINGS,
					 VlrProjectHandler::MT_MATERIAL_ADDED, VlrProjectHandler::MT_SKETCH_SETTINGS})
		handler().setModified(type);
	EXPECT_EQ(m_view->elementItems(), before);
	EXPECT_EQ(m_view->m_selectionRect.left, 0u);
	EXPECT_EQ(before.back()->brush().color(), QColor(40, 40, 200));
	// a material change rebuilds, and the selection is gone
	handler().setModified(VlrProjectHandler::MT_MATERIAL_MODIFIED);
	EXPECT_EQ(m_view->elementItems().back()->brush().color(), QColor(200, 40, 40));
	EXPECT_EQ(m_view->m_selectionRect.left, VlrConstructionGraphicsView::NO_SELECTION);
}


/*! The colour over the one below, at the colour's alpha. */
QColor over(const QColor & top, const QColor & below) {
	const double a = top.alphaF();
	return QColor(qRound(top.red() * a + below.red() * (1 - a)), qRound(top.green() * a + below.green() * (1 - a)),
				  qRound(top.blue() * a + below.blue() * (1 - a)));
}

/*! The colours agree within the rounding of the blending (two steps per channel). */
bool near(const QColor & a, const QColor & b) {
	return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

TEST_F(ConstructionViewTest, screenshot) {
	m_view->resize(640, 520);
	m_view->resetZoom();
	click(1, 0);
	click(2, 1, Qt::ShiftModifier);
	m_view->highlightAssignments({make(Assignment::AT_Interface, Assignment::AL_Left, "I", Range(0, 0, 0, 0, 1, 0)),
								  project().assignments.m_assignments[4]});
	VallornGuiTest::screenshot(m_view.get(), "construction_view");
	// the columns 1 and 2 of both rows selected by the click and the shift click
	EXPECT_EQ(m_view->m_selectionRect.left, 1u);
	EXPECT_EQ(m_view->m_selectionRect.right, 2u);
	EXPECT_EQ(m_view->m_selectionRect.bottom, 0u);
	EXPECT_EQ(m_view->m_selectionRect.top, 1u);
	// highlighted: the interface's column with its side line (a white and a dashed line) and
	// the output point's element with its marker
	EXPECT_EQ(m_view->highlightItems().size(), 5);
	// the fitted grid in view whole
	const QRect viewport = m_view->viewport()->rect();
	ASSERT_EQ(m_view->elementItems().size(), 6);
	for (VlrGraphicsItemDiscElement * e : m_view->elementItems())
		EXPECT_TRUE(viewport.contains(m_view->mapFromScene(e->sceneBoundingRect()).boundingRect()))
			<< e->m_column << "," << e->m_row;
	// each element in its material's colour under the selection's and the highlight's shades
	// (the settings' defaults)
	const QColor M1(200, 40, 40), M2(40, 40, 200), SELECTED(0, 0, 96, 128), HIGHLIGHTED(64, 64, 64, 196);
	const struct { unsigned int column, row; QColor shown; } ELEMENTS[] = {
		{0, 0, over(HIGHLIGHTED, M1)}, {0, 1, over(HIGHLIGHTED, M1)},
		{1, 0, over(SELECTED, M1)}, {1, 1, over(SELECTED, M1)},
		{2, 0, over(SELECTED, M2)}, {2, 1, over(HIGHLIGHTED, over(SELECTED, M2))}};
	const QImage image = m_view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
	for (const auto & e : ELEMENTS) {
		const QColor got = image.pixelColor(pixel(e.column, e.row));
		EXPECT_TRUE(near(got, e.shown)) << e.column << "," << e.row << ": " << got.name().toStdString() << " instead of "
										<< e.shown.name().toStdString();
	}
}

} // namespace
