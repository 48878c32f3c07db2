/*	Items of the sketch drawn into images, and the measurement chain item's layout and labels. */
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <VallornGuiTestSupport.h>

#include "TwoDViewTestSupport.h"
#include "V2D_AreaAssignmentGraphicsItem.h"
#include "V2D_DataCollection2D.h"
#include "V2D_EdgeGraphicsItem.h"
#include "V2D_MaterialAssignmentGraphicsItem.h"
#include "V2D_MeasurementChainGraphicsItem.h"

using namespace TwoDViewTest;

namespace {

/*! Draws the item alone into a transparent image, the painter scaled by scale. */
QImage drawn(QGraphicsItem * item, double scale, QSize size = QSize(100, 100)) {
	// QImage leaves new pixels uninitialised, so the fill must come before painting; an alpha of 0
	// then means that the item drew nothing there.
	QImage img(size, QImage::Format_ARGB32);
	img.fill(Qt::transparent);
	QPainter p(&img);
	p.scale(scale, scale);
	// Calling paint() directly uses item coordinates: the item's position in the scene has no
	// effect here, and paint() has to cope with a null option and a null widget.
	item->paint(&p, nullptr, nullptr);
	return img;
}


// Blending half-transparent colours rounds each channel, so a difference of one step per channel,
// alpha included, still counts as equal.
bool near(const QColor & a, const QColor & b) {
	return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
		   std::abs(a.blue() - b.blue()) <= 1 && std::abs(a.alpha() - b.alpha()) <= 1;
}


// One state of a material item with the colour expected in its middle. The name also becomes the
// suffix of the generated test, so it has to be unique and hold only letters, digits and
// underscores.
struct MaterialLook {
	const char *	name;
	bool			selected;
	bool			greyed;
	QColor			expected;
};
// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const MaterialLook & c, std::ostream * os) { *os << c.name; }

class MaterialItemLook : public ::testing::TestWithParam<MaterialLook> {};

// Selection and greying are set through the item's setters, and the result is read from the
// painted pixels rather than from a getter.
TEST_P(MaterialItemLook, Colour) {
	QGraphicsScene scene;
	// addItem() hands the item to the scene, which deletes it at the end of the test; the raw
	// pointer is valid until then.
	auto * item = new V2D::MaterialAssignmentGraphicsItem(
		V2D::MaterialAssignment(V2D::NameColor("Brick", QColor(200, 80, 40)), 0, 0, 1, 1));
	// With a side of 50, the pixel (25, 25) lies inside the item and (75, 75) well outside it.
	item->setRect(0, 0, 50, 50);
	scene.addItem(item);
	item->setSelected(GetParam().selected);
	item->setGreyed(GetParam().greyed);
	QImage img = drawn(item, 1);
	EXPECT_TRUE(near(img.pixelColor(25, 25), GetParam().expected)) << img.pixelColor(25, 25).name(QColor::HexArgb).toStdString();
	// A selected material rises from 0 to 1, above its unselected neighbours but still below the
	// edges, which start at 2.
	EXPECT_EQ(item->zValue(), GetParam().selected ? 1 : 0);
	EXPECT_EQ(img.pixelColor(75, 75).alpha(), 0);
}

// Greying applies the weights 11, 16 and 5 of qGray: 3680 / 32 = 115. Selection alone keeps the
// hue and halves the alpha, while a greyed and selected item gets a fixed light blue instead of a
// mixture of both looks.
INSTANTIATE_TEST_SUITE_P(States, MaterialItemLook, ::testing::Values(
	MaterialLook{"plain", false, false, QColor(200, 80, 40)},
	MaterialLook{"selected_half_opaque", true, false, QColor(200, 80, 40, 128)},
	MaterialLook{"greyed", false, true, QColor(115, 115, 115)},		// (11*200 + 16*80 + 5*40) / 32
	MaterialLook{"greyed_selected", true, true, QColor(173, 216, 230, 200)}),
	[](const ::testing::TestParamInfo<MaterialLook> & i) { return std::string(i.param.name); });


// The pen depends on the edge type and, once selected, on the selection. A contact edge goes from
// 6 wide in its own colour to 8 wide, dashed and black.
TEST(EdgeGraphicsItem, PenByTypeAndState) {
	QGraphicsScene scene;
	auto * contact = new V2D::EdgeGraphicsItem(V2D::Edge(V2D::ED_Right, V2D::ET_Contact, Qt::magenta, 3, 0, 3, 1));
	auto * none = new V2D::EdgeGraphicsItem(V2D::Edge());
	scene.addItem(contact);
	scene.addItem(none);
	// Contacts lie one step above the default edge, so they stay visible where both run along the
	// same line.
	EXPECT_EQ(contact->zValue(), 3);
	EXPECT_EQ(none->zValue(), 2);
	EXPECT_EQ(contact->edgePen().width(), 6);
	EXPECT_EQ(contact->edgePen().color(), QColor(Qt::magenta));
	contact->setSelected(true);
	EXPECT_EQ(contact->edgePen().width(), 8);
	EXPECT_EQ(contact->edgePen().style(), Qt::DashLine);
	EXPECT_EQ(contact->edgePen().color(), QColor(Qt::black));
	// A cosmetic pen keeps its width in pixels at every zoom, so an edge does not become hairline
	// thin or very broad when the view is scaled.
	EXPECT_TRUE(contact->edgePen().isCosmetic());
	EXPECT_EQ(none->edgePen().width(), 1);	// like an edge between materials
	EXPECT_EQ(none->edgePen().style(), Qt::SolidLine);
}


// Builds an area item with a given look and gives it to the scene. The scene owns the result, so
// the pointer must not outlive it.
V2D::AreaAssignmentGraphicsItem * areaItem(QGraphicsScene & scene, const QRectF & rect, const QColor & color, int alpha,
										   int brush) {
	auto * item = new V2D::AreaAssignmentGraphicsItem("Heating", 3);
	V2D::AreaStyle s;
	s.m_color = color;
	s.m_alpha = alpha;
	s.m_brush = brush;
	item->setAreaStyle(s);
	item->setRect(rect);
	scene.addItem(item);
	return item;
}


// Selecting an area raises its alpha. Starting from 250, the raise would pass 255, the largest
// value a colour channel can take, so it has to stop there.
TEST(AreaAssignmentGraphicsItem, SelectedAlphaCappedAt255) {
	QGraphicsScene scene;
	auto * item = areaItem(scene, QRectF(0, 0, 60, 60), Qt::red, 250, Qt::BDiagPattern);
	// A hatch leaves gaps between its lines, so the sampled pixel has to lie on a line; (30, 30)
	// does for this pattern.
	EXPECT_EQ(drawn(item, 1).pixelColor(30, 30).alpha(), 250);
	item->setSelected(true);
	EXPECT_EQ(drawn(item, 1).pixelColor(30, 30).alpha(), 255);
	item->setGreyed(true);
	// Equal channels are what makes a colour grey; the shade itself is left open.
	QColor g = drawn(item, 1).pixelColor(30, 31);
	EXPECT_EQ(g.red(), g.green());
	EXPECT_EQ(g.green(), g.blue());
}


// An area that shrinks to a few pixels is replaced by a marker of fixed pixel width, centred on
// it. The switch depends on the painter's scale and lies between 2 and 4.8 pixels here.
TEST(AreaAssignmentGraphicsItem, MarkerForAreasTooSmallToSee) {
	QGraphicsScene scene;
	// 0.4 scene units wide: 2 pixels at scale 5, 4.8 pixels at scale 12
	auto * item = areaItem(scene, QRectF(4.8, 0.5, 0.4, 6), Qt::blue, 120, Qt::BDiagPattern);
	// The centre is 4.8 + 0.2 = 5 units, or pixel 25. A marker of 7 pixels reaches 3.5 to each
	// side, so +3 is inside and +5 outside, although the area itself covers just 24 to 26.
	QImage at5 = drawn(item, 5);
	EXPECT_GT(at5.pixelColor(25 + 3, 17).alpha(), 0);	// centre x 25 px, marker 7 px wide
	EXPECT_EQ(at5.pixelColor(25 + 5, 17).alpha(), 0);
	// At this scale the area spans pixels 57.6 to 62.4 and is drawn at its true size. Pixel 63
	// would be coloured if the marker were still used.
	QImage at12 = drawn(item, 12);
	EXPECT_EQ(at12.pixelColor(60 + 3, 40).alpha(), 0);	// centre x 60 px, area 4.8 px wide
	EXPECT_GT(at12.pixelColor(60, 40).alpha(), 0);
}


// Without a brush an area must not cover what lies below it, so its inside stays fully transparent
// and the outline alone shows it.
TEST(AreaAssignmentGraphicsItem, NoBrushDrawsDarkerOutlineOnly) {
	QGraphicsScene scene;
	// The half-pixel offset centres a thin outline on pixel column 10, so that it is not spread
	// over two columns.
	auto * item = areaItem(scene, QRectF(10.5, 10.5, 40, 40), QColor(0, 200, 0), 255, Qt::NoBrush);
	QImage img = drawn(item, 1);
	EXPECT_EQ(img.pixelColor(30, 30).alpha(), 0);
	QColor outline = img.pixelColor(10, 30);
	// darker(180) divides the brightness by 1.8, which turns the green of 200 into about 111.
	EXPECT_TRUE(near(outline, QColor(0, 200, 0).darker(180))) << outline.name().toStdString();
}

// --- measurement chains ---------------------------------------------------------------------

struct LabelCase {
	const char *	name;
	double			mm;
	const char *	unit;
	const char *	text;
};
void PrintTo(const LabelCase & c, std::ostream * os) { *os << c.name; }

// Runs the static label function without building an item, so neither a grid nor a scene is
// needed.
class ChainLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ChainLabel, Text) {
	EXPECT_EQ(V2D::MeasurementChainGraphicsItem::labelText(GetParam().mm, GetParam().unit), QString(GetParam().text));
}

// Lengths come in millimetres and are divided by 1000 for metres or by 10 for centimetres: 1250
// gives 1.25 or 125, without trailing zeros. 0.4 mm is 0.0004 m and rounds to 0, and a tiny
// negative length must lose its sign as well. A unit that is not known is treated as metres, so
// 2000 gives 2.
INSTANTIATE_TEST_SUITE_P(Cases, ChainLabel, ::testing::Values(
	LabelCase{"metres", 1250, "m", "1.25"},
	LabelCase{"centimetres", 1250, "cm", "125"},
	LabelCase{"millimetres", 1250, "mm", "1250"},
	LabelCase{"ten_mm_in_m", 10, "m", "0.01"},
	LabelCase{"below_rounding_is_zero", 0.4, "m", "0"},
	LabelCase{"centimetre_hundredths", 1234.5, "cm", "123.45"},
	LabelCase{"no_negative_zero", -0.0001, "m", "0"},
	LabelCase{"other_unit_as_metres", 2000, "km", "2"}),
	[](const ::testing::TestParamInfo<LabelCase> & i) { return std::string(i.param.name); });


// Gives each test a fresh interactive collection of the small project and its lower material,
// which spans columns 0 to 3 and rows 0 to 1.
class ChainItem : public ::testing::Test {
protected:
	void SetUp() override {
		// The font size is static and thus shared by all chain items. The expected distances are
		// worked out for 10, so it is set again before each test.
		V2D::MeasurementChainGraphicsItem::setFontSize(10);
		brick = dc.findMaterialAssignment(0, 0, 3, 1);
		// A fatal failure in SetUp() skips the test body, so no test goes on with an element that
		// was not found.
		ASSERT_TRUE(brick.isValid());
	}
	V2D::MeasurementChain chain(int orientation, std::vector<V2D::MeasurementChainElement> elements) {
		V2D::MeasurementChain c;
		c.m_orientation = orientation;
		c.m_elements = elements;
		return c;
	}

	V2D::DataCollection2D dc{smallSetup(), true};
	V2D::MaterialAssignment brick;
};


// Each element adds its start and end along the chain's direction. The ticks come out sorted, and
// a boundary shared by several elements appears once.
TEST_F(ChainItem, TicksWithoutDuplicates) {
	V2D::Edge top = dc.findEdge(0, 2, 1, 2, V2D::ED_Top);				// columns 0..1 of the plaster
	// It spans columns 0 to 3 like the brick, so it yields 0 and 400 a second time and must add no
	// tick.
	V2D::Edge ownBottom(V2D::ED_Bottom, V2D::ET_OpenInterface, Qt::black, 0, 0, 3, 0);	// the brick's own
	V2D::MeasurementChainGraphicsItem item(chain(V2D::CO_Horizontal, {V2D::MeasurementChainElement(brick),
		V2D::MeasurementChainElement(top), V2D::MeasurementChainElement(ownBottom)}), dc.gridGeometry(), 1.0, true, 1, 1.0);
	EXPECT_EQ(item.positions(), (std::vector<double>{0, 200, 400}));
	// The line runs from the first to the last tick at y = 0 in item coordinates; the distance
	// from the sketch lies in the item's position instead.
	EXPECT_EQ(item.line(), QLineF(0, 0, 400, 0));
	V2D::MeasurementChainGraphicsItem vertical(chain(V2D::CO_Vertical, {V2D::MeasurementChainElement(brick),
		V2D::MeasurementChainElement(top)}), dc.gridGeometry(), 1.0, true, 1, 1.0);
	EXPECT_EQ(vertical.positions(), (std::vector<double>{0, 100, 200}));	// the top edge of the plaster at 200
}


// Seen horizontally, a left edge is a single position, x = 0. One tick gives no length to measure,
// so line and bounding rectangle stay null.
TEST_F(ChainItem, ChainOnOneBoundaryHasNoLine) {
	V2D::Edge left = dc.findEdge(0, 0, 0, 2, V2D::ED_Left);
	ASSERT_TRUE(left.isValid());
	V2D::MeasurementChainGraphicsItem item(chain(V2D::CO_Horizontal, {V2D::MeasurementChainElement(left)}),
										   dc.gridGeometry(), 1.0, true, 1, 1.0);
	EXPECT_TRUE(item.line().isNull());
	EXPECT_TRUE(item.boundingRect().isNull());
	// Painting such an item must leave the image untouched, which the comparison with an empty
	// image checks pixel by pixel.
	QImage img = drawn(&item, 1);
	EXPECT_EQ(img, [] { QImage e(100, 100, QImage::Format_ARGB32); e.fill(Qt::transparent); return e; }());
}


// The first level lies f away from the sketch. In interactive mode each further level adds f + g,
// in report mode it adds f again.
TEST_F(ChainItem, LevelDistancesInBothModes) {
	auto v = chain(V2D::CO_Vertical, {V2D::MeasurementChainElement(brick)});
	auto h = chain(V2D::CO_Horizontal, {V2D::MeasurementChainElement(brick)});
	// interactive: f = ceil(2.8 * 10 + 9) + max(spacing, 20) = 57, g = ceil(2.4 * 10 + 9) = 33
	V2D::MeasurementChainGraphicsItem v1(v, dc.gridGeometry(), 1.0, true, 1, 1.0);
	// Level 2 thus lies at -(57 + 57 + 33) = -147, which is 90 beyond level 1.
	V2D::MeasurementChainGraphicsItem v2(v, dc.gridGeometry(), 1.0, true, 2, 1.0);
	EXPECT_EQ(v1.x(), -57);
	EXPECT_EQ(v1.x() - v2.x(), 57 + 33);
	V2D::MeasurementChainGraphicsItem h1(h, dc.gridGeometry(), 1.0, true, 1, 1.0);
	h1.setSpacing(5);	// below 20 counts as 20
	EXPECT_EQ(h1.y(), -57);
	// Above the minimum the spacing counts in full: 37 + 30 = 67. The setter moves the item at
	// once, without a separate update call.
	h1.setSpacing(30);
	EXPECT_EQ(h1.y(), -67);
	// report: f = ceil(2 * 10 * 1 + 9) + max(spacing, 0); horizontal chains below the bottom (200 mm)
	V2D::DataCollection2D report(smallSetup(), false);
	// The element is looked up again in the report collection, because its geometry has y pointing
	// down and differs from the fixture's.
	V2D::MaterialAssignment rb = report.findMaterialAssignment(0, 0, 3, 1);
	V2D::MeasurementChainGraphicsItem r1(chain(V2D::CO_Horizontal, {V2D::MeasurementChainElement(rb)}),
										 report.gridGeometry(), 1.0, false, 1, 1.0);
	// A negative spacing counts as 0 in report mode, which leaves ceil(20 + 9) = 29 per level.
	r1.setSpacing(-5);
	EXPECT_EQ(r1.y(), 200 + 29);
	r1.setLevel(2);
	EXPECT_EQ(r1.y(), 200 + 2 * 29);
	V2D::MeasurementChainGraphicsItem rv(chain(V2D::CO_Vertical, {V2D::MeasurementChainElement(rb)}),
										 report.gridGeometry(), 1.0, false, 2, 1.0);
	// Vertical chains move to the left, hence the negative x, and they use the same 29 per level
	// as the horizontal ones.
	rv.setSpacing(0);
	EXPECT_EQ(rv.x(), -2 * 29);
}


TEST_F(ChainItem, LabelsDrawnBesideTheLine) {
	V2D::Edge top = dc.findEdge(0, 2, 1, 2, V2D::ED_Top);
	V2D::MeasurementChainGraphicsItem item(chain(V2D::CO_Horizontal, {V2D::MeasurementChainElement(brick),
		V2D::MeasurementChainElement(top)}), dc.gridGeometry(), 1.0, false, 1, 1.0);
	// report mode: labels below the line (positive y), none above
	QImage img(420, 80, QImage::Format_ARGB32);
	img.fill(Qt::white);
	QPainter p(&img);
	// Moves the chain's line to image row 30, which leaves room to see ink on either side of it.
	p.translate(10, 30);
	item.paint(&p, nullptr, nullptr);
	// Ends the painting before the image is read.
	p.end();
	// Counts pixels that are not white in the rows from y0 up to but not including y1. Columns 50
	// to 149 lie between the ticks at image columns 10 and 210, so tick marks are not mistaken for
	// text, while the label's centre near 110 is included.
	auto inkRows = [&](int y0, int y1) {
		int n = 0;
		for (int y = y0; y < y1; ++y)
			for (int x = 50; x < 150; ++x)
				n += img.pixelColor(x, y) != QColor(Qt::white);
		return n;
	};
	EXPECT_GT(inkRows(37, 70), 0);	// "0.2" between ticks 0 and 200
	EXPECT_EQ(inkRows(0, 24), 0);
}

} // namespace
