/*	Navigation of the sketch view and the side panel. */
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRubberBand>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <VallornGuiTestSupport.h>

#include "TwoDViewTestSupport.h"
#include "V2D_DataCollection2D.h"
#include "V2D_EdgeGraphicsItem.h"
#include "V2D_GraphicsScene2D.h"
#include "V2D_GraphicsView2D.h"
#include "V2D_MaterialAssignmentGraphicsItem.h"
#include "V2D_MeasurementChainGraphicsItem.h"
#include "V2D_SidePanel.h"

using namespace TwoDViewTest;

namespace {

// Fixture that shows the small project in a view of 500 x 350 pixels. The tests compare with
// fitted, the scale read once the window is on screen, so no absolute scale is written down. Input
// goes through mouse() and drag(), whose events are handled before the call returns; a test can
// check the view straight after it.
class View : public ::testing::Test {
protected:
	void SetUp() override {
		view.setScene(&scene);
		view.resize(500, 350);
		view.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
		fitted = scale();
		ASSERT_GT(fitted, 0);
	}
	double scale() const { return view.transform().m11(); }
	void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
			   Qt::KeyboardModifiers mod = Qt::NoModifier) {
		QMouseEvent e(type, pos, view.viewport()->mapToGlobal(pos), button, buttons, mod);
		QApplication::sendEvent(view.viewport(), &e);
	}
	void drag(Qt::MouseButton button, QPoint from, QPoint to) {
		mouse(QEvent::MouseButtonPress, from, button, button);
		// A move has no button of its own, the held one shows in the button set; with the release
		// the set becomes empty, as Qt reports it.
		mouse(QEvent::MouseMove, to, Qt::NoButton, button);
		mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
	}

	// The order of these members matters: scene takes the addresses of dc and view, so it is
	// constructed after them and destroyed before them.
	V2D::DataCollection2D dc{smallSetup(), true};
	V2D::GraphicsView2D view;
	V2D::GraphicsScene2D scene{&view, &dc, true};
	double fitted = 0;
};


TEST_F(View, YPointsUpAndZoomStepsReturn) {
	EXPECT_LT(view.transform().m22(), 0);
	view.zoomIn();
	EXPECT_NEAR(scale(), fitted * 1.2, 1e-9 * fitted);
	view.zoomOut();
	EXPECT_NEAR(scale(), fitted, 1e-9 * fitted);
	EXPECT_NEAR(view.transform().m22(), -fitted, 1e-9 * fitted);
}


TEST_F(View, WheelZoomsUnderTheMouse) {
	const QPoint p(120, 100);
	// Three wheel steps of 120 units give 1.2 to the power 1.5, about 1.315: one step scales by
	// the square root of 1.2, half a zoomIn() step.
	for (int i = 0; i < 3; ++i) {
		QWheelEvent e(p, view.viewport()->mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
					  Qt::NoScrollPhase, false);
		QApplication::sendEvent(view.viewport(), &e);
	}
	EXPECT_NEAR(scale(), fitted * std::pow(1.2, 1.5), 1e-9 * fitted);
}


TEST_F(View, RightClickFitsAndRightDragPans) {
	view.scaleView(4);
	// Lets the scroll bars settle after the zoom, as their start values are compared with those
	// after the drag.
	QCoreApplication::processEvents();
	ASSERT_TRUE(view.horizontalScrollBar()->isVisible());
	const int h = view.horizontalScrollBar()->value(), v = view.verticalScrollBar()->value();
	// The distance adds both axes: 2 + 2 = 4 pans, while 2 + 1 = 3 further down still counts as a
	// click and fits the view again. Panning moves the content with the mouse, so a drag by +2
	// lowers both scroll values by 2.
	drag(Qt::RightButton, QPoint(200, 150), QPoint(202, 152));	// 4 pixels: a pan
	EXPECT_NEAR(scale(), 4 * fitted, 1e-9 * fitted);
	EXPECT_EQ(view.horizontalScrollBar()->value(), h - 2);
	EXPECT_EQ(view.verticalScrollBar()->value(), v - 2);
	EXPECT_FALSE(view.isPanning());
	EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
	drag(Qt::RightButton, QPoint(200, 150), QPoint(202, 151));	// 3 pixels: a click
	EXPECT_NEAR(scale(), fitted, 0.05 * fitted);	// fitted while the scroll bars were still shown
}


TEST_F(View, ControlHeldDragDoesNotCount) {
	view.scaleView(4);
	QCoreApplication::processEvents();
	mouse(QEvent::MouseButtonPress, QPoint(200, 150), Qt::RightButton, Qt::RightButton);
	const int h = view.horizontalScrollBar()->value();
	// With Control held, the move of 40 + 40 pixels neither pans nor counts towards the drag
	// distance, so the release is taken as a click and fits the view.
	mouse(QEvent::MouseMove, QPoint(240, 190), Qt::NoButton, Qt::RightButton, Qt::ControlModifier);
	EXPECT_EQ(view.horizontalScrollBar()->value(), h);
	mouse(QEvent::MouseButtonRelease, QPoint(240, 190), Qt::RightButton, Qt::NoButton);
	EXPECT_NEAR(scale(), fitted, 0.05 * fitted);
}


TEST_F(View, RubberBandZoomsFromSevenPixels) {
	view.setRectZoomEnabled(true);
	// Both sides of the band must reach 7 pixels; the long side of 50 does not make up for the 6.
	drag(Qt::LeftButton, QPoint(100, 100), QPoint(106, 150));	// 6 x 50: too narrow
	EXPECT_NEAR(scale(), fitted, 1e-9 * fitted);
	EXPECT_FALSE(view.rubberBand()->isVisible());
	drag(Qt::LeftButton, QPoint(100, 100), QPoint(107, 107));	// 7 x 7 zooms in
	// Seven pixels spread over a view 350 high come to roughly 50 times, so the bound of 10 leaves
	// room for margins and scroll bars.
	EXPECT_GT(scale(), 10 * fitted);
	// switching it off during a band hides the band
	mouse(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton);
	mouse(QEvent::MouseMove, QPoint(90, 90), Qt::NoButton, Qt::LeftButton);
	EXPECT_TRUE(view.rubberBand()->isVisible());
	view.setRectZoomEnabled(false);
	EXPECT_FALSE(view.rubberBand()->isVisible());
	mouse(QEvent::MouseButtonRelease, QPoint(90, 90), Qt::LeftButton, Qt::NoButton);
}

// --- side panel -------------------------------------------------------------------------------

TEST(SidePanel, SelectedItemsByNameKindAndPositionInMillimetres) {
	V2D::SidePanel panel;
	// columns of 10, 20, 30 and 40 mm, rows of 500 mm; row 0 at the bottom
	panel.setGeometry(V2D::GridGeometry({0.01, 0.02, 0.03, 0.04}, {0.5, 0.5, 0.5}, false));
	// Ranges are column and row indices with both ends included: columns 0 to 3 give 10 + 20 + 30
	// + 40 = 100 mm, rows 0 to 1 give 1000 mm. An edge has a single position across its own side:
	// the left of column 1 is at 10 mm, the top of row 2 at 1500 mm.
	V2D::MaterialAssignmentGraphicsItem m(V2D::MaterialAssignment(V2D::NameColor("Brick", Qt::red), 0, 0, 3, 1));
	V2D::EdgeGraphicsItem e(V2D::Edge(V2D::ED_Top, V2D::ET_Boundary, Qt::blue, 0, 2, 1, 2));
	V2D::EdgeGraphicsItem left(V2D::Edge(V2D::ED_Left, V2D::ET_Contact, Qt::blue, 1, 0, 1, 2));
	V2D::EdgeGraphicsItem right(V2D::Edge(V2D::ED_Right, V2D::ET_OpenInterface, Qt::blue, 3, 0, 3, 0));
	V2D::DataCollection2D dc(smallSetup(), true);
	// A chain item gets an entry with empty text, so the list rows keep matching the order of the
	// items passed in.
	V2D::MeasurementChainGraphicsItem c(V2D::MeasurementChain(), dc.gridGeometry(), 1, true, 1, 1);
	panel.setSelectedItems({&m, &e, &left, &right, &c});
	ASSERT_EQ(panel.selectedItemsList()->count(), 5);
	EXPECT_EQ(panel.selectedItemsList()->item(0)->text(), "Brick\nx: 0 \u2013 100 mm\ny: 0 \u2013 1000 mm");
	EXPECT_EQ(panel.selectedItemsList()->item(1)->text(), "Interface at the top\nx: 0 \u2013 30 mm\ny: 1500 mm");
	EXPECT_EQ(panel.selectedItemsList()->item(2)->text(), "Contact condition at the left\nx: 10 mm\ny: 0 \u2013 1500 mm");
	EXPECT_EQ(panel.selectedItemsList()->item(3)->text(), "Open side at the right\nx: 100 mm\ny: 0 \u2013 500 mm");
	EXPECT_EQ(panel.selectedItemsList()->item(4)->text(), "");
	for (int i = 0; i < 4; ++i) {
		const QString t = panel.selectedItemsList()->item(i)->text();
		EXPECT_FALSE(t.contains("###") || t.contains("Start") || t.contains("Edge")) << t.toStdString();
	}
	panel.setSelectedItems({});
	EXPECT_EQ(panel.selectedItemsList()->count(), 0);
}


TEST(SidePanel, ControlsEmitTheirValues) {
	V2D::SidePanel panel;
	QSignalSpy font(&panel, &V2D::SidePanel::fontSizeChanged);
	QSignalSpy unit(&panel, &V2D::SidePanel::unitChanged);
	QSignalSpy width(&panel, &V2D::SidePanel::measurementChainWidthChanged);
	QSignalSpy exported(&panel, &V2D::SidePanel::exportButtonPressed);
	QSignalSpy status(&panel, &V2D::SidePanel::statusMessageChanged);
	panel.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
	EXPECT_EQ(font.count(), 0);	// nothing at construction
	EXPECT_EQ(panel.fontSizeBox()->currentText(), "10");
	panel.fontSizeBox()->setFocus();
	// The box starts at 10 and each Down key reports a newly selected size, so two signals come
	// and the last one carries 16.
	QTest::keyClick(panel.fontSizeBox(), Qt::Key_Down);
	QTest::keyClick(panel.fontSizeBox(), Qt::Key_Down);
	ASSERT_EQ(font.count(), 2);
	EXPECT_EQ(font.last()[0].toInt(), 16);
	panel.unitBox()->setFocus();
	QTest::keyClick(panel.unitBox(), Qt::Key_Up);
	ASSERT_EQ(unit.count(), 1);
	EXPECT_EQ(unit[0][0].toString(), "cm");
	panel.lineWidthSlider()->setFocus();
	QTest::keyClick(panel.lineWidthSlider(), Qt::Key_Right);
	ASSERT_EQ(width.count(), 1);
	EXPECT_EQ(width[0][0].toInt(), 2);
	QTest::mouseClick(panel.exportButton(), Qt::LeftButton);
	EXPECT_EQ(exported.count(), 1);
	EXPECT_EQ(status.count(), 0);	// the widget reports the export once the file is written
}

} // namespace
