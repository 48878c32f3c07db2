/*	The report frame sketch item: height, placement of the sketch, semantic block. */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <VallornGuiTestSupport.h>

#include "TwoDViewTestSupport.h"
#include "V2D_ReportFrameItemConstruction2DView.h"

using namespace TwoDViewTest;
typedef VALLORN::Assignment A;

namespace {

// Inputs of the height rule and the resulting height in the item's units.
struct HeightCase {
	const char *	name;
	// A value of 0 or below means that no height is given; the item then takes half its width.
	double			reportHeight;
	// Multiplies the height; values below 0.5 count as 0.5.
	double			scaleFactor;
	int				height;
};
void PrintTo(const HeightCase & c, std::ostream * os) { *os << c.name; }

class ReportItemHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(ReportItemHeight, FromWidthAndScale) {
	// The device is far smaller than the item on purpose or not at all related to it: the expected
	// width is the 400 passed in, not the 10 of the image.
	QImage device(10, 10, QImage::Format_ARGB32);
	V2D::ConstructionViewSetup2D s = smallSetup();
	s.m_reportHeight = GetParam().reportHeight;
	s.m_viewSettings.m_reportScaleFactor = GetParam().scaleFactor;
	V2D::ReportFrameItemConstruction2DView item(s, &device, 400, 5, 0, false);
	EXPECT_EQ(item.currentRect(), QRectF(0, 0, 400, GetParam().height));
}

// Without a height the base is 400 / 2 = 200. A factor of 0.2 is raised to 0.5 and gives 100. A
// given height of 300 replaces the base and is scaled too: 300 * 2 = 600.
INSTANTIATE_TEST_SUITE_P(Cases, ReportItemHeight, ::testing::Values(
	HeightCase{"half_width", -1, 1.0, 200},
	HeightCase{"zero_height_is_none", 0, 1.0, 200},
	HeightCase{"factor_at_least_half", -1, 0.2, 100},
	HeightCase{"report_height", 300, 1.0, 300},
	HeightCase{"scaled_report_height", 300, 2.0, 600}),
	[](const ::testing::TestParamInfo<HeightCase> & i) { return std::string(i.param.name); });


/*! Columns (or rows) of the image that hold anything but white. */
std::pair<int, int> inkSpan(const QImage & img, bool columns) {
	// Stays at -1 when no ink is found, so a blank image gives {-1, -1}; a test that expects ink
	// has to rule this out before it checks a lower limit.
	int first = -1, last = -1;
	const int n = columns ? img.width() : img.height();
	for (int a = 0; a < n; ++a) {
		bool ink = false;
		// Walks across the current column or row and stops at its first pixel that is not white.
		for (int b = 0; b < (columns ? img.height() : img.width()) && !ink; ++b)
			ink = (columns ? img.pixelColor(a, b) : img.pixelColor(b, a)) != QColor(Qt::white);
		if (ink) {
			if (first < 0)
				first = a;
			// Moves on with each inked line, so it ends at the last one. Both ends of the span are
			// inclusive, and white gaps between them do not matter.
			last = a;
		}
	}
	return {first, last};
}


// Draws the item at the origin on white, the background that inkSpan() takes as empty.
QImage drawnItem(V2D::ReportFrameItemConstruction2DView & item, QSize size) {
	QImage img(size, QImage::Format_ARGB32);
	img.fill(Qt::white);
	QPainter p(&img);
	item.drawItem(&p, QPointF(0, 0));
	return img;
}


// The sketch is scaled to fit the frame with its aspect ratio kept. A sketch limited by the width
// leaves its spare room at the bottom, one limited by the height is centred between left and
// right.
TEST(ReportFrameItemConstruction2DView, WideSketchAtTopTallOneCentred) {
	QImage device(10, 10, QImage::Format_ARGB32);
	V2D::ConstructionViewSetup2D wide = smallSetup();	// 400 x 200 mm
	wide.m_reportHeight = 400;
	V2D::ReportFrameItemConstruction2DView wideItem(wide, &device, 400, 0, 0, false);
	// 400 x 200 mm in a frame of 400 x 400 is limited by the width: the scale is 1 and the sketch
	// fills the upper half.
	QImage w = drawnItem(wideItem, QSize(400, 400));
	auto rows = inkSpan(w, false);
	EXPECT_LE(rows.first, 2);
	EXPECT_LT(rows.second, 210);		// full width, height 400 / 2
	auto cols = inkSpan(w, true);
	EXPECT_LE(cols.first, 2);
	EXPECT_GE(cols.second, 397);

	// One column of 0.1 m and two rows of 0.2 m. The frame's height of 200 allows a scale of 0.5,
	// so the sketch covers columns 175 to 225.
	V2D::ConstructionViewSetup2D tall = smallSetup();
	tall.m_xSteps = {0.1};
	tall.m_ySteps = {0.2, 0.2};
	tall.m_assignments[A::AT_Material] = {assignment(A::AT_Material, A::AL_Element, "Brick", 0, 0, 0, 1)};
	// The interfaces and contacts belong to the old grid of four columns and three rows, so they
	// are removed along with it.
	tall.m_assignments[A::AT_Interface].clear();
	tall.m_assignments[A::AT_ContactCondition].clear();
	V2D::ReportFrameItemConstruction2DView tallItem(tall, &device, 400, 0, 0, false);	// 400 x 200
	QImage t = drawnItem(tallItem, QSize(400, 200));
	cols = inkSpan(t, true);
	EXPECT_NEAR(cols.first, 200 - 25, 3);	// 100 x 400 mm into 200 px high: 50 px wide, centred
	EXPECT_NEAR(cols.second, 200 + 25, 3);
	rows = inkSpan(t, false);
	EXPECT_LE(rows.first, 2);
	EXPECT_GE(rows.second, 197);
	// row 0 (brick colour) at the bottom of the picture: the material fills it all
	EXPECT_EQ(t.pixelColor(200, 190), QColor(200, 80, 40));
}


// A default setup has no grid to scale to the frame. Drawing must cope with that and leave the
// image white, shown by the -1 for no ink.
TEST(ReportFrameItemConstruction2DView, EmptyConstructionDrawsNothing) {
	QImage device(10, 10, QImage::Format_ARGB32);
	V2D::ConstructionViewSetup2D empty;
	V2D::ReportFrameItemConstruction2DView item(empty, &device, 300, 0, 0, false);
	QImage img = drawnItem(item, QSize(300, 150));
	EXPECT_EQ(inkSpan(img, true).first, -1);
}


// The item describes itself by a block with a type name, a text and the sketch as PNG bytes, and
// the highlight area of the setup has to show in the drawing.
TEST(ReportFrameItemConstruction2DView, SemanticBlockWithPng) {
	QImage device(10, 10, QImage::Format_ARGB32);
	V2D::ConstructionViewSetup2D s = smallSetup();
	V2D::HighlightArea frost;
	frost.m_name = "Frost";
	// Covers the four columns of row 0, which lies at the bottom of the picture.
	frost.m_xStart = 0; frost.m_yStart = 0; frost.m_xEnd = 3; frost.m_yEnd = 0;
	frost.m_style.m_color = Qt::cyan;
	frost.m_style.m_brush = Qt::SolidPattern;
	frost.m_style.m_alpha = 255;
	s.m_highlightAreas = {frost};
	V2D::ReportFrameItemConstruction2DView item(s, &device, 400, 0, 0, false);
	QList<Wendle::SemanticBlock> blocks;
	// The list already holds one block, so the test shows that the item appends to it and does not
	// replace what is there.
	blocks.append(Wendle::SemanticBlock());
	item.appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 2);
	EXPECT_EQ(blocks[1].kind, Wendle::SemanticBlock::Image);
	EXPECT_EQ(blocks[1].typeName, "ReportFrameItemConstruction2DView");
	EXPECT_EQ(blocks[1].description, "Construction sketch.");
	QImage png;
	// Decoding the bytes proves that they are a readable PNG; the width must match the 400 of the
	// item.
	ASSERT_TRUE(png.loadFromData(blocks[1].imageBytes, "PNG"));
	EXPECT_EQ(png.width(), 400);
	// the highlighted bottom row is drawn
	QImage img = drawnItem(item, QSize(400, 200));
	// Samples 40 points along pixel row 185, close to the bottom. The brick's (200, 80, 40) fails
	// on red and on unequal green and blue. Just over half of the points have to match, which
	// leaves room for hatch lines and for edges drawn on top.
	int cyanish = 0;
	for (int x = 0; x < 400; x += 10)
		cyanish += img.pixelColor(x, 185).red() < 60 && img.pixelColor(x, 185).blue() > 100 &&
				   img.pixelColor(x, 185).green() == img.pixelColor(x, 185).blue();	// cyan, hatched darker
	EXPECT_GT(cyanish, 20);
}

} // namespace


namespace {

// Labels reach beyond the lines they belong to, so the item has to reserve room for them when it
// scales the sketch.
TEST(ReportFrameItemConstruction2DView, ChainLabelsInsideTheItem) {
	QImage device(10, 10, QImage::Format_ARGB32);
	V2D::ConstructionViewSetup2D s = smallSetup();
	MeasurementChainElementInfo brick;
	brick.m_xStart = 0; brick.m_yStart = 0; brick.m_xEnd = 3; brick.m_yEnd = 1;
	MeasurementChainInfo vertical;
	vertical.m_orientation = 2;
	vertical.m_elements = {brick};
	MeasurementChainInfo horizontal;
	horizontal.m_elements = {brick};
	s.m_viewSettings.m_measurementChains = {vertical, horizontal};
	s.m_viewSettings.m_reportLabelScaleFactor = 1;
	// Hides the six object groups, so that their items do not add to the measured ink and the
	// chains decide how far it reaches.
	s.m_viewSettings.m_objectVisibilities = {{V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden}};
	V2D::ReportFrameItemConstruction2DView item(s, &device, 400, 0, 0, false);
	// the item is drawn into a larger image: nothing may fall outside its rectangle
	QImage img(600, 400, QImage::Format_ARGB32);
	// The item covers 400 x 200 and is drawn at (100, 100), so its rectangle spans columns 100 to
	// 500 and rows 100 to 300. The free border around it would show ink that leaves the item.
	img.fill(Qt::white);
	{
		// The inner block destroys the painter before the pixels are read.
		QPainter p(&img);
		item.drawItem(&p, QPointF(100, 100));
	}
	// labels left of the vertical chain and past the horizontal chain's ends are not cut
	// off at the item's sides: white stays between them and the sides
	auto cols = inkSpan(img, true);
	auto rows = inkSpan(img, false);
	// A blank image gives -1 and would pass the upper limits below, so ink has to be found first.
	ASSERT_GE(cols.first, 0);
	// Ink right at the side would hint at a label cut off there, hence a few white columns are
	// required on both sides.
	EXPECT_GT(cols.first, 102);
	EXPECT_LT(cols.second, 497);
	EXPECT_GE(rows.first, 100);
	EXPECT_LE(rows.second, 300);
}

} // namespace
