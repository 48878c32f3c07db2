/*	The two-dimensional construction input driven with the pointer at computed pixels: dropping
	materials, moving and resizing with snapping, guides from the rulers and with offsets, undo,
	accepting (with rectangles that would vanish) and discarding.
*/
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QInputDialog>
#include <QTableWidget>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>
#include <VALLORN_MaterialReference.h>
#include <Wendle_ValidatingLineEdit.h>

#include <VallornGuiTestSupport.h>

#include "VlrInput2DConstructionDialog.h"

/*! The program's icons, from the static library's resources. */
static void initResources() {
	Q_INIT_RESOURCE(Vallorn6);
}

namespace {

using VallornGuiTest::handleNextDialog;
using VallornGuiTest::watchNextMessageBox;
typedef VlrInput2DConstructionDialog::MaterialRect Rect;

VALLORN::Assignment material(const char * name, unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2) {
	VALLORN::Assignment a(VALLORN::Assignment::AT_Material);
	a.m_location = VALLORN::Assignment::AL_Element;
	a.m_reference = name;
	a.m_range.set(x1, y1, 0, x2, y2, 0);
	return a;
}

/*! Collects the messages of the process-wide handler. */
struct CollectingHandler : public KOR::MessageHandler {
	void msg(const std::string & text, KOR::msg_type_t, const char * funcId, int) override {
		lines.push_back(std::string(funcId ? funcId : "") + " " + text);
	}
	std::vector<std::string> lines;
};

class Input2DTest : public ::testing::Test {
protected:
	void SetUp() override {
		initResources();
		m_dlg.reset(new VlrInput2DConstructionDialog);
		m_dlg->resize(980, 620);
		m_dlg->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
		m_view = m_dlg->findChild<QGraphicsView *>("graphicsView");
		ASSERT_NE(m_view, nullptr);
		m_vp = m_view->viewport();
	}
	void TearDown() override {
		// changed rectangles would ask
		m_dlg->setData({}, {}, {});
	}

	/*! Two rectangles side by side: "Material 1" 0..1 x 0..1, "Material 2" 1..1.5 x 0..1. */
	void twoRectangles() {
		m_dlg->setData({1.0, 0.5}, {1.0}, {material("Material 1", 0, 0, 0, 0), material("Material 2", 1, 0, 1, 0)});
	}

	QPoint px(double x, double y) const {
		return m_view->mapFromScene(m_dlg->toPixel(x, y));
	}

	void press(const QPoint & p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
		QTest::mousePress(m_vp, Qt::LeftButton, mods, p);
	}
	/*! A move with the left button held (QTest::mouseMove carries no buttons). */
	void moveHeld(const QPoint & p) {
		QMouseEvent ev(QEvent::MouseMove, p, m_vp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
		QApplication::sendEvent(m_vp, &ev);
	}
	void release(const QPoint & p) {
		QTest::mouseRelease(m_vp, Qt::LeftButton, Qt::NoModifier, p);
	}
	void drop(const QString & text, const QPoint & p) {
		QMimeData mime;
		mime.setText(text);
		// as a drag from the list arrives: enter, move, drop
		QDragEnterEvent enter(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
		QApplication::sendEvent(m_vp, &enter);
		m_dragAccepted = enter.isAccepted();
		QDragMoveEvent move(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
		QApplication::sendEvent(m_vp, &move);
		QDropEvent ev(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
		QApplication::sendEvent(m_vp, &ev);
	}
	const Rect & rect(std::size_t i) const { return m_dlg->rectangles().at(i); }

	std::unique_ptr<VlrInput2DConstructionDialog>	m_dlg;
	QGraphicsView *									m_view = nullptr;
	QWidget *										m_vp = nullptr;
	bool											m_dragAccepted = false;
};

TEST_F(Input2DTest, defaultListEndsWithVoidAndProjectMaterialsReplaceIt) {
	QListWidget * list = m_dlg->findChild<QListWidget *>("listWidget");
	ASSERT_EQ(list->count(), 6);
	EXPECT_EQ(list->item(0)->text(), QString("Material 1"));
	EXPECT_EQ(list->item(5)->text(), QString("VOID"));
	VALLORN::MaterialReference brick, v;
	brick.m_name = "Brick";
	brick.m_color.m_red = 200;
	brick.m_color.m_green = 10;
	brick.m_color.m_blue = 10;
	brick.m_color.m_alpha = 0;
	v.m_name = "VOID";
	m_dlg->updateMaterialList({v, brick});
	ASSERT_EQ(list->count(), 2);
	EXPECT_EQ(list->item(0)->text(), QString("Brick"));
	EXPECT_EQ(list->item(1)->text(), QString("VOID"));
	// the icon shows the project's colour, opaque
	QImage icon = list->item(0)->icon().pixmap(12, 12).toImage();
	EXPECT_EQ(QColor(icon.pixel(6, 6)), QColor(200, 10, 10));
}

TEST_F(Input2DTest, setDataBuildsRectanglesAndOkGivesStepsAndMergedAssignments) {
	m_dlg->setData({0.2, 0.3}, {0.5}, {material("Brick", 1, 0, 1, 0), material("Brick", 0, 0, 5, 0)});
	ASSERT_EQ(m_dlg->rectangles().size(), 1u);
	EXPECT_EQ(rect(0), (Rect{"Brick", 0.2, 0, 0.3, 0.5}));
	EXPECT_TRUE(m_dlg->undoStack()->count() == 0);

	CollectingHandler handler;
	KOR::MessageHandler * old = KOR::MessageHandlerStore::instance().messageHandler();
	KOR::MessageHandlerStore::instance().setHandler(&handler);
	QTest::mouseClick(m_dlg->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
	KOR::MessageHandlerStore::instance().setHandler(old);
	EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
	// the grid starts at the rectangle, not at the area's origin
	EXPECT_EQ(m_dlg->xSteps(), std::vector<double>{0.3});
	EXPECT_EQ(m_dlg->ySteps(), std::vector<double>{0.5});
	std::vector<VALLORN::Assignment> result = m_dlg->assignments();
	ASSERT_EQ(result.size(), 1u);
	EXPECT_EQ(result[0].m_reference, "Brick");
	EXPECT_EQ(result[0].m_range, VALLORN::Range(0, 0, 0, 0, 0, 0));
	ASSERT_EQ(handler.lines.size(), 1u);
	EXPECT_EQ(handler.lines[0],
			  "[VlrInput2DConstructionDialog::updateAutoGridData] AutoGrid: 2 x-lines [0.2, 0.5], 2 y-lines [0, 0.5]");
}

TEST_F(Input2DTest, okWithoutRectanglesGivesEmptyResult) {
	m_dlg->setData({0.2}, {0.5}, {});
	QTest::mouseClick(m_dlg->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
	EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
	EXPECT_TRUE(m_dlg->xSteps().empty());
	EXPECT_TRUE(m_dlg->ySteps().empty());
	EXPECT_TRUE(m_dlg->assignments().empty());
}

TEST_F(Input2DTest, droppedMaterialBecomesRectangleAtThePointAndUndoRemovesIt) {
	m_dlg->setData({}, {}, {});
	const QPoint at = px(1.0, 0.5);
	const QPointF where = m_dlg->toMetres(m_view->mapToScene(at));
	// the size dialog: cancelling keeps 0.5 x 0.5
	handleNextDialog([&]() { drop("Material 2", at); }, nullptr, false);
	ASSERT_EQ(m_dlg->rectangles().size(), 1u);
	EXPECT_EQ(rect(0), (Rect{"Material 2", where.x(), where.y(), 0.5, 0.5}));
	EXPECT_EQ(m_dlg->undoStack()->undoText(), QString("Add rectangle"));
	// a size entered in the dialog
	handleNextDialog([&]() { drop("VOID", px(3, 3)); }, [](QDialog * d) {
		d->findChild<Wendle::ValidatingLineEdit *>("editWidth")->setValue(1.25);
		d->findChild<Wendle::ValidatingLineEdit *>("editHeight")->setValue(0.125);
	}, true);
	ASSERT_EQ(m_dlg->rectangles().size(), 2u);
	EXPECT_EQ(rect(1).width, 1.25);
	EXPECT_EQ(rect(1).height, 0.125);
	m_dlg->undoStack()->undo();
	m_dlg->undoStack()->undo();
	EXPECT_TRUE(m_dlg->rectangles().empty());
	m_dlg->undoStack()->redo();
	EXPECT_EQ(m_dlg->rectangles().size(), 1u);
}

TEST_F(Input2DTest, dropOfTextThatIsNoListedMaterialAddsNothing) {
	for (const char * text : {"rm -rf /", "material 1", ""}) {
		drop(text, px(1, 1));
		EXPECT_FALSE(m_dragAccepted) << text;
	}
	EXPECT_TRUE(m_dlg->rectangles().empty());
	EXPECT_EQ(m_dlg->undoStack()->count(), 0);
}

TEST_F(Input2DTest, bodyDragMovesFirstMoveNeverSnapsThenCornerSnaps) {
	twoRectangles();
	// grab "Material 2" in its body and pull it to the right and up
	const QPoint start = px(1.25, 0.5);
	press(start);
	EXPECT_EQ(m_dlg->selectedRectangle(), 1);
	const double s = m_dlg->scale();
	// first move: 2 m right, exactly with the pointer, no snapping
	const QPoint far = start + QPoint(static_cast<int>(2 * s), 0);
	moveHeld(far);
	const double xAfterFirst = rect(1).x;
	EXPECT_NEAR(xAfterFirst, 1.0 + (far.x() - start.x()) / s, 1e-9);
	// near the corner: its bottom-left comes within the snap distance (0.2 m) of (1, 1), the
	// top-right corner of "Material 1"
	const QPoint nearCorner = start + QPoint(static_cast<int>(0.05 * s), -static_cast<int>(1.08 * s));
	moveHeld(nearCorner);
	EXPECT_DOUBLE_EQ(rect(1).x, 1.0);
	EXPECT_DOUBLE_EQ(rect(1).y, 1.0);
	release(nearCorner);
	EXPECT_EQ(m_dlg->undoStack()->count(), 1);
	EXPECT_EQ(m_dlg->undoStack()->undoText(), QString("Move rectangle"));
	m_dlg->undoStack()->undo();
	EXPECT_EQ(rect(1), (Rect{"Material 2", 1, 0, 0.5, 1}));
}

TEST_F(Input2DTest, snappedEdgeStaysUntilThePointerLeavesTheSnapDistance) {
	m_dlg->setData({1.0, 1.0, 0.5}, {1.0, 1.0},
				   {material("Material 1", 0, 0, 0, 0), material("Material 2", 2, 1, 2, 1)});
	// "Material 2" at x 2..2.5, y 1..2; drag it left: its left edge meets x = 1 of "Material 1"
	const QPoint start = px(2.25, 1.5);
	const double s = m_dlg->scale();
	auto dx = [s](double m) { return static_cast<int>(std::lround(m * s)); };
	press(start);
	moveHeld(start + QPoint(-dx(0.5), 0));					// first move, no snap: x = 1.5
	EXPECT_NEAR(rect(1).x, 1.5, 2 / s);
	moveHeld(start + QPoint(-dx(0.9), 0));					// x would be 1.1: snaps to 1.0
	EXPECT_DOUBLE_EQ(rect(1).x, 1.0);
	moveHeld(start + QPoint(-dx(0.85), 0));					// still within 0.2 m: held
	EXPECT_DOUBLE_EQ(rect(1).x, 1.0);
	moveHeld(start + QPoint(-dx(0.6), 0));					// 0.4 m away: released, follows the pointer
	EXPECT_NEAR(rect(1).x, 1.4, 2 / s);
	release(start + QPoint(-dx(0.6), 0));
}

TEST_F(Input2DTest, plainPressOnCornerMovesShiftPressResizesAndStopsAtOneCentimetre) {
	twoRectangles();
	const double s = m_dlg->scale();
	// a plain press and release without a move: selected, no undo step
	press(px(0.5, 0.5));
	release(px(0.5, 0.5));
	EXPECT_EQ(m_dlg->selectedRectangle(), 0);
	EXPECT_EQ(m_dlg->undoStack()->count(), 0);

	// plain press on the top-left corner of "Material 1" moves it
	press(px(0.0, 1.0));
	moveHeld(px(0.0, 1.0) + QPoint(0, -20));
	EXPECT_NEAR(rect(0).width, 1.0, 1e-12);
	EXPECT_NEAR(rect(0).y, 20 / s, 1e-9);			// the first move never snaps
	release(px(0.0, 1.0) + QPoint(0, -20));
	m_dlg->undoStack()->undo();

	// Shift press on the body switches resize mode on; the corner then resizes
	press(px(0.5, 0.5), Qt::ShiftModifier);
	release(px(0.5, 0.5));
	const QPoint corner = px(0, 0);				// bottom-left corner of "Material 1"
	press(corner);
	moveHeld(corner + QPoint(static_cast<int>(0.3 * s), 0));	// first move: no snap
	EXPECT_NEAR(rect(0).x, 0.3, 2 / s);
	EXPECT_NEAR(rect(0).x + rect(0).width, 1.0, 1e-12);	// the right edge stays
	// past the opposite edge: stops 0.01 m before it
	moveHeld(corner + QPoint(static_cast<int>(3 * s), -static_cast<int>(3 * s)));
	EXPECT_NEAR(rect(0).width, 0.01, 1e-12);
	EXPECT_NEAR(rect(0).height, 0.01, 1e-12);
	release(corner);
	EXPECT_EQ(m_dlg->undoStack()->undoText(), QString("Resize rectangle"));
}

TEST_F(Input2DTest, rulerPressCreatesGuideThatSnapsToRectangleEdgesWhileDragged) {
	twoRectangles();
	const int guideCount = static_cast<int>(m_dlg->horizontalGuides().size());
	// (3, 3) lies in both ruler bands: a horizontal guide (top band needs L <= px, so use the
	// corner of the left band's range... both bands need the bounds; press in the top band)
	const QPoint top = m_view->mapFromScene(QPointF(3, 3));
	press(top);
	release(top);
	EXPECT_TRUE(m_dlg->horizontalGuides().empty());	// x = 3 lies left of the drawing: no band
	EXPECT_TRUE(m_dlg->verticalGuides().empty());

	const QPoint inTop = m_view->mapFromScene(QPointF(m_dlg->toPixel(0.5, 0).x(), 3));
	press(inTop);
	ASSERT_EQ(static_cast<int>(m_dlg->horizontalGuides().size()), guideCount + 1);
	// pull it down next to the top edge y = 1 of the rectangles
	moveHeld(px(0.5, 1.08));
	EXPECT_DOUBLE_EQ(m_dlg->horizontalGuides()[0], 1.0);
	release(px(0.5, 1.08));

	const QPoint inLeft = m_view->mapFromScene(QPointF(3, m_dlg->toPixel(0, 0.5).y()));
	press(inLeft);
	ASSERT_EQ(m_dlg->verticalGuides().size(), 1u);
	moveHeld(px(1.45, 0.5));
	EXPECT_DOUBLE_EQ(m_dlg->verticalGuides()[0], 1.5);
	release(px(1.45, 0.5));
	EXPECT_EQ(m_dlg->undoStack()->count(), 0);		// guides are no undo steps
	EXPECT_EQ(m_dlg->findChild<QStatusBar *>()->currentMessage(), QString("Vertical guide: x = 1.5 m"));
}

TEST_F(Input2DTest, offsetGuideGoesToTheClickedSideAndRightClickEnds) {
	m_dlg->setData({}, {}, {});
	handleNextDialog([&]() { m_dlg->onAddVerticalGuide(); }, [](QDialog * d) {
		auto * input = qobject_cast<QInputDialog *>(d);
		ASSERT_NE(input, nullptr);
		input->setDoubleValue(1.0);
	}, true);
	ASSERT_EQ(m_dlg->verticalGuides(), std::vector<double>{1.0});
	// select it by clicking on it
	press(px(1.0, 0.5));
	release(px(1.0, 0.5));
	QAction * offset = m_dlg->findChild<QAction *>("actionAddOffsetGuide");
	ASSERT_TRUE(offset->isEnabled());
	auto withOffset = [&](double value) {
		handleNextDialog([&]() { offset->trigger(); }, [value](QDialog * d) {
			d->findChild<Wendle::ValidatingLineEdit *>()->setValue(value);
		}, true);
	};
	withOffset(0.25);
	press(px(0.9, 0.5));
	EXPECT_EQ(m_dlg->verticalGuides(), (std::vector<double>{0.75, 1.0}));
	withOffset(0.25);
	press(px(1.05, 0.5));
	EXPECT_EQ(m_dlg->verticalGuides(), (std::vector<double>{0.75, 1.0, 1.25}));
	withOffset(0.25);
	QTest::mousePress(m_vp, Qt::RightButton, Qt::NoModifier, px(2, 0.5));
	press(px(2.0, 0.5));
	EXPECT_EQ(m_dlg->verticalGuides().size(), 3u);
}

TEST_F(Input2DTest, moveUpAndDownAreUndoableAndDisabledAtTheEnds) {
	twoRectangles();
	QAction * up = m_dlg->findChild<QAction *>("actionMoveRectUp");
	QAction * down = m_dlg->findChild<QAction *>("actionMoveRectDown");
	press(px(0.5, 0.5));
	release(px(0.5, 0.5));
	EXPECT_TRUE(up->isEnabled());
	EXPECT_FALSE(down->isEnabled());
	up->trigger();
	EXPECT_EQ(rect(1).name, QString("Material 1"));
	EXPECT_EQ(m_dlg->selectedRectangle(), 1);
	EXPECT_FALSE(up->isEnabled());
	EXPECT_TRUE(down->isEnabled());
	EXPECT_EQ(m_dlg->undoStack()->undoText(), QString("Move rectangle up"));
	m_dlg->undoStack()->undo();
	EXPECT_EQ(rect(0).name, QString("Material 1"));
	EXPECT_EQ(m_dlg->selectedRectangle(), 1);	// the index stays
	down->trigger();
	EXPECT_EQ(m_dlg->undoStack()->undoText(), QString("Move rectangle down"));
	EXPECT_EQ(rect(0).name, QString("Material 2"));
}

TEST_F(Input2DTest, materialsDialogRunIsOneStepAndNoStepWithoutChanges) {
	twoRectangles();
	handleNextDialog([&]() { m_dlg->onMaterialRectanglesTriggered(); }, nullptr, true);
	EXPECT_EQ(m_dlg->undoStack()->count(), 0);
	handleNextDialog([&]() { m_dlg->onMaterialRectanglesTriggered(); }, [](QDialog * d) {
		QTableWidget * t = d->findChild<QTableWidget *>("tableWidget");
		t->selectRow(1);
		QTest::mouseClick(d->findChild<QPushButton *>("pushButtonRemoveSelected"), Qt::LeftButton);
	}, true);
	ASSERT_EQ(m_dlg->rectangles().size(), 1u);
	EXPECT_EQ(m_dlg->undoStack()->undoText(), QString("Modify rectangles"));
	m_dlg->undoStack()->undo();
	EXPECT_EQ(m_dlg->rectangles().size(), 2u);
}

TEST_F(Input2DTest, thinRectangleIsNamedAtOkAndTheUserCanGoBack) {
	m_dlg->setData({1.0}, {1.0}, {material("Material 1", 0, 0, 0, 0)});
	handleNextDialog([&]() { m_dlg->onMaterialRectanglesTriggered(); }, [](QDialog * d) {
		QTableWidget * t = d->findChild<QTableWidget *>("tableWidget");
		t->item(0, 1)->setText("0.00005");
	}, true);
	ASSERT_NEAR(rect(0).width, 5e-5, 1e-15);
	QPushButton * ok = m_dlg->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
	VallornGuiTest::MessageBoxSeen seen =
		VallornGuiTest::expectNextMessageBox([ok]() { QTest::mouseClick(ok, Qt::LeftButton); }, QMessageBox::No);
	ASSERT_TRUE(seen.appeared);
	EXPECT_EQ(seen.title, QString("Rectangles left out"));
	EXPECT_TRUE(seen.text.contains("Material 1 (5e-05 m x 1 m")) << seen.text.toStdString();
	EXPECT_TRUE(m_dlg->isVisible());
	seen = watchNextMessageBox([ok]() { QTest::mouseClick(ok, Qt::LeftButton); }, QMessageBox::Yes);
	EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
	EXPECT_TRUE(m_dlg->assignments().empty());
	m_dlg->show();
}

TEST_F(Input2DTest, cancelAfterChangesAsksBeforeDiscarding) {
	twoRectangles();
	m_dlg->reject();	// nothing changed: closes without asking
	EXPECT_FALSE(m_dlg->isVisible());
	m_dlg->show();
	m_dlg->onMoveRectUp();	// nothing selected: no change
	press(px(0.5, 0.5));
	release(px(0.5, 0.5));
	m_dlg->onMoveRectUp();
	QPushButton * cancel = m_dlg->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel);
	VallornGuiTest::MessageBoxSeen seen =
		VallornGuiTest::expectNextMessageBox([cancel]() { QTest::mouseClick(cancel, Qt::LeftButton); }, QMessageBox::Cancel);
	ASSERT_TRUE(seen.appeared);
	EXPECT_TRUE(m_dlg->isVisible());
	seen = VallornGuiTest::expectNextMessageBox([this]() { QTest::keyClick(m_dlg.get(), Qt::Key_Escape); }, QMessageBox::Discard);
	ASSERT_TRUE(seen.appeared);
	EXPECT_FALSE(m_dlg->isVisible());
	EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
}

TEST_F(Input2DTest, autoGridPreviewLogsWhenSwitchedOnAndShowsCounts) {
	twoRectangles();
	QAction * autoGrid = m_dlg->findChild<QAction *>("actionAutoGrid");
	ASSERT_TRUE(autoGrid->isEnabled());
	CollectingHandler handler;
	KOR::MessageHandler * old = KOR::MessageHandlerStore::instance().messageHandler();
	KOR::MessageHandlerStore::instance().setHandler(&handler);
	autoGrid->setChecked(true);
	m_dlg->updateScene();
	m_dlg->updateScene();
	KOR::MessageHandlerStore::instance().setHandler(old);
	EXPECT_EQ(handler.lines.size(), 1u);
	EXPECT_EQ(m_dlg->findChild<QStatusBar *>()->currentMessage(), QString("Auto grid: 2 columns, 1 rows"));
	// removing every rectangle switches the preview off
	m_dlg->setData({}, {}, {});
	EXPECT_FALSE(autoGrid->isChecked());
	EXPECT_FALSE(autoGrid->isEnabled());
}

TEST_F(Input2DTest, zoomLimitsAndRulersStayFewAtTinyScales) {
	twoRectangles();
	for (int i = 0; i < 120; ++i)
		m_dlg->onZoomOut();
	EXPECT_DOUBLE_EQ(m_dlg->scale(), 0.001);
	QGraphicsScene * scene = m_view->scene();
	EXPECT_LT(scene->items().size(), 600);
	for (int i = 0; i < 140; ++i)
		m_dlg->onZoomIn();
	EXPECT_DOUBLE_EQ(m_dlg->scale(), 1e6);
	EXPECT_LT(scene->items().size(), 600);
	m_dlg->onShowAll();
	// the bounding box 1.5 x 1 plus 2.5 % per side fills the view
	const QPointF a = m_dlg->toPixel(-0.025 * 1.5, -0.025);
	EXPECT_NEAR(a.x(), 36, 1e-6);
}

TEST_F(Input2DTest, changedToleranceShowsInAutoGridStatusAfterSettings) {
	// edges 0.05 m apart: one line with a tolerance of 0.1 m, two with the default
	m_dlg->setData({1.0, 0.05, 1.0}, {1.0}, {material("Material 1", 0, 0, 0, 0), material("Material 2", 2, 0, 2, 0)});
	m_dlg->findChild<QAction *>("actionAutoGrid")->setChecked(true);
	QStatusBar * status = m_dlg->findChild<QStatusBar *>();
	EXPECT_EQ(status->currentMessage(), QString("Auto grid: 3 columns, 1 rows"));
	handleNextDialog([&]() { m_dlg->onSettings(); }, [](QDialog * d) {
		d->findChild<QWidget *>("widgetAutoGridMergeToleranceEdit")->findChild<Wendle::ValidatingLineEdit *>()->setValue(0.1);
	}, true);
	EXPECT_EQ(status->currentMessage(), QString("Auto grid: 2 columns, 1 rows"));
	// an invalid input in the settings is refused there; Cancel keeps the values
	handleNextDialog([&]() { m_dlg->onSettings(); }, [](QDialog * d) {
		d->findChild<QWidget *>("widgetAutoGridMergeToleranceEdit")->findChild<Wendle::ValidatingLineEdit *>()->setValue(-1);
	}, false);
	EXPECT_EQ(status->currentMessage(), QString("Auto grid: 2 columns, 1 rows"));
}

TEST(RulerTickTest, oneTwoFiveStepsAtLeastFivePixelsApart) {
	const std::pair<double, double> cases[] = {{100, 0.1}, {40, 0.2}, {20, 0.5}, {10, 0.5}, {5, 1},
											  {0.001, 5000}, {1e6, 0.1}};
	for (const auto & c : cases) {
		EXPECT_DOUBLE_EQ(VlrInput2DConstructionDialog::rulerTickStep(c.first), c.second) << c.first;
		EXPECT_GE(VlrInput2DConstructionDialog::rulerTickStep(c.first) * c.first, 5 - 1e-9);
	}
}

TEST_F(Input2DTest, renderImageAndScreenshot) {
	m_dlg->setData({0.365, 0.1, 0.02}, {0.3, 2.2, 0.3},
				   {material("Material 1", 0, 0, 0, 2), material("Material 2", 1, 1, 1, 1),
					material("Material 3", 2, 0, 2, 2), material("VOID", 1, 0, 1, 0)});
	handleNextDialog([&]() { m_dlg->onAddHorizontalGuide(); },
					 [](QDialog * d) { qobject_cast<QInputDialog *>(d)->setDoubleValue(2.5); }, true);
	m_dlg->findChild<QAction *>("actionAutoGrid")->setChecked(true);
	press(px(0.2, 1.5));
	release(px(0.2, 1.5));
	// the tool bar shows the icons, not the texts
	for (const char * name : {"actionAddHorizontalGuide", "actionAutoGrid", "actionRectZoom"})
		EXPECT_FALSE(m_dlg->findChild<QAction *>(name)->icon().pixmap(24, 24).isNull()) << name;
	QImage image = m_dlg->renderImage();
	ASSERT_FALSE(image.isNull());
	EXPECT_EQ(image.size(), m_vp->size());
	VallornGuiTest::screenshot(m_dlg.get(), "Vallorn6_Input2D_Dialog");
}

} // namespace
