/*	The box that puts two blocks side by side or one below the other: the width it asks for,
	the arrangement and the height at widths below, at and above the room for both, and a block
	that grows after the box was laid out.
*/
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "VlrWidthFlowBox.h"

namespace {

/*! A block that asks for exactly w x h at least. */
QWidget * block(int w, int h) {
	QWidget * b = new QWidget;
	b->setMinimumSize(w, h);
	b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
	return b;
}

void settle() {
	for (int i = 0; i < 3; ++i) {
		QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
		QApplication::processEvents();
	}
}

} // namespace


TEST(WidthFlowBox, SideBySideWhereBothFitElseStackedAtTheFullWidth) {
	QWidget * first = block(300, 100);
	QWidget * second = block(200, 40);
	// the box is a child of a shown window: its size is set at once, whereas the size of a
	// window of its own is the window manager's to confirm on a real display
	QWidget host;
	host.resize(1200, 400);
	VlrWidthFlowBox & box = *new VlrWidthFlowBox(first, second, &host);
	// the box asks for the wider block's width only, with the stacked height
	const QSize least = box.minimumSizeHint();
	EXPECT_EQ(least.width(), 300);
	EXPECT_GE(least.height(), 140);
	EXPECT_LT(least.height(), 160);
	EXPECT_EQ(box.heightForWidth(1000), 100);

	struct Case { int width; bool side; int firstX, firstW, secondX, secondY; };
	const int gap = box.heightForWidth(300) - 140; // the spacing between the blocks
	const Case cases[] = {
		{ 300, false, 0, 300, 0, 100 + gap },				// narrowest: stacked
		{ 300 + gap + 199, false, 0, 300 + gap + 199, 0, 100 + gap },	// one pixel short of both
		{ 300 + gap + 200, true, 0, 300, 300 + gap, 0 },	// just room for both at their least
		{ 1000, true, 0, (1000 - gap) / 2, (1000 - gap) / 2 + gap, 0 } };	// wide: shared equally
	host.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
	for (const Case & c : cases) {
		box.resize(c.width, box.heightForWidth(c.width));
		settle();
		EXPECT_EQ(box.sideBySide(c.width), c.side) << c.width;
		EXPECT_EQ(first->geometry().x(), c.firstX) << c.width;
		EXPECT_EQ(first->width(), c.firstW) << c.width;
		EXPECT_EQ(second->geometry().x(), c.secondX) << c.width;
		EXPECT_EQ(second->geometry().y(), c.secondY) << c.width;
		EXPECT_EQ(box.heightForWidth(c.width), c.side ? 100 : 140 + gap) << c.width;
		// nothing is cut: both blocks keep their least size and lie within the box
		EXPECT_GE(first->width(), 300);
		EXPECT_GE(second->width(), 200);
		EXPECT_LE(second->geometry().right(), box.width() - 1);
		EXPECT_LE(second->geometry().bottom(), box.height() - 1);
	}
}


TEST(WidthFlowBox, ABlockThatGrowsIsPlacedAnewInALayout) {
	QWidget page;
	QVBoxLayout * layout = new QVBoxLayout(&page);
	layout->setContentsMargins(0, 0, 0, 0);
	QWidget * first = block(300, 100);
	QWidget * second = block(200, 40);
	VlrWidthFlowBox * box = new VlrWidthFlowBox(first, second, &page);
	layout->addWidget(box);
	layout->addStretch(1);
	page.resize(700, 400);
	page.show();
	settle();
	ASSERT_TRUE(box->sideBySide(box->width()));
	// the first block now needs more than half the width: the second goes below it
	first->setMinimumSize(600, 120);
	settle();
	EXPECT_FALSE(box->sideBySide(box->width()));
	EXPECT_GE(second->geometry().y(), 120);
	EXPECT_GE(box->height(), 160);
	EXPECT_GE(page.minimumSizeHint().width(), 600);
	// a hidden block takes no room
	second->hide();
	settle();
	EXPECT_TRUE(box->sideBySide(box->width()));
	EXPECT_EQ(box->heightForWidth(box->width()), 120);
}
