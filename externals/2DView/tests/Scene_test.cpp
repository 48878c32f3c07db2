/*	The sketch scene: derived edges, visibilities, area order and styles, selection by mouse
	clicks on a view, chains from the selection and their deletion.
*/
#include <gtest/gtest.h>

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <KOR_MessageHandler.h>
#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "TwoDViewTestSupport.h"
#include "V2D_AreaAssignmentGraphicsItem.h"
#include "V2D_DataCollection2D.h"
#include "V2D_EdgeGraphicsItem.h"
#include "V2D_GraphicsScene2D.h"
#include "V2D_MaterialAssignmentGraphicsItem.h"
#include "V2D_MeasurementChainGraphicsItem.h"

using namespace TwoDViewTest;
typedef VALLORN::Assignment A;

namespace {

// Picks the items with the given type number. The cast is unchecked, so T has to be the class that
// returns this number. The default order starts with the topmost item; pass Qt::AscendingOrder to
// start at the bottom.
template <typename T>
std::vector<T *> itemsOf(QGraphicsScene & s, int type, Qt::SortOrder order = Qt::DescendingOrder) {
	std::vector<T *> list;
	for (QGraphicsItem * i : s.items(order))
		if (i->type() == type)
			list.push_back(static_cast<T *>(i));
	return list;
}


// Returns copies in the order of the collection, so the result stays valid when the scene rebuilds
// its edges.
std::vector<V2D::Edge> edgesOfType(const V2D::DataCollection2D & dc, int type) {
	std::vector<V2D::Edge> list;
	for (const V2D::Edge & e : dc.edges())
		if (e.m_edgeType == type)
			list.push_back(e);
	return list;
}


// Compares the direction and the whole range, both ends inclusive. An edge that merely covers part
// of the wanted range does not match.
bool hasEdge(const std::vector<V2D::Edge> & list, int dir, int x1, int y1, int x2, int y2) {
	for (const V2D::Edge & e : list)
		if (e.m_edgeDirection == dir && e.m_xStart == x1 && e.m_yStart == y1 && e.m_xEnd == x2 && e.m_yEnd == y2)
			return true;
	return false;
}


// Building the scene adds edges for the sides of the materials to the collection: interfaces where
// two materials touch, open ones elsewhere. Both modes must give the same set.
TEST(GraphicsScene2D, DerivedEdgesBetweenStackedMaterials) {
	for (bool interactive : {true, false}) {
		SCOPED_TRACE(interactive ? "interactive" : "report");
		V2D::DataCollection2D dc(smallSetup(), interactive);
		QImage device(10, 10, QImage::Format_ARGB32);
		// The constructor already derives the edges, so the collection has to be read after this
		// line.
		V2D::GraphicsScene2D scene(&device, &dc, interactive);
		std::vector<V2D::Edge> inner = edgesOfType(dc, V2D::ET_AssignmentInterface);
		std::vector<V2D::Edge> open = edgesOfType(dc, V2D::ET_OpenInterface);
		// the lower material's top touches the narrower upper one over columns 0..1
		EXPECT_TRUE(hasEdge(inner, V2D::ED_Top, 0, 1, 1, 1));
		EXPECT_TRUE(hasEdge(inner, V2D::ED_Bottom, 0, 2, 1, 2));
		// One contact between two materials gives two edges, the top of the lower one and the
		// bottom of the upper one.
		EXPECT_EQ(inner.size(), 2u);
		// its other columns are open, as are the outer sides
		EXPECT_TRUE(hasEdge(open, V2D::ED_Top, 2, 1, 3, 1));
		EXPECT_TRUE(hasEdge(open, V2D::ED_Top, 0, 2, 1, 2));
		EXPECT_TRUE(hasEdge(open, V2D::ED_Bottom, 0, 0, 3, 0));
		EXPECT_TRUE(hasEdge(open, V2D::ED_Right, 1, 2, 1, 2));
		// The brick has its bottom, left, right and the free part of its top; the plaster has its
		// top, left and right: 4 + 3 = 7.
		EXPECT_EQ(open.size(), 7u);
		// interface and contact edges stay first
		EXPECT_EQ(dc.edges()[0].m_edgeType, V2D::ET_Boundary);
		EXPECT_EQ(dc.edges()[2].m_edgeType, V2D::ET_Contact);
		// a rebuild replaces the derived edges instead of adding more
		scene.setObjectVisibilities(V2D::allVisible());
		// 3 edges from the project, 2 inner and 7 open ones. A rebuild that kept the old derived
		// edges would give 21.
		EXPECT_EQ(dc.edges().size(), 3u + 2u + 7u);
	}
}


// The plaster now sits on columns 1 and 2 and leaves columns 0 and 3 of the brick's top free.
// These are not stored as two edges but as one from 0 to 3, which overlaps the inner edge between
// them.
TEST(GraphicsScene2D, NeighbourInTheMiddleGivesOneSpanningOpenEdge) {
	V2D::ConstructionViewSetup2D s = smallSetup();
	s.m_assignments[A::AT_Material] = {assignment(A::AT_Material, A::AL_Element, "Brick", 0, 0, 3, 1),
									   assignment(A::AT_Material, A::AL_Element, "Plaster", 1, 2, 2, 2)};
	V2D::DataCollection2D dc(s, true);
	V2D::GraphicsScene2D scene(nullptr, &dc, true);
	std::vector<V2D::Edge> open = edgesOfType(dc, V2D::ET_OpenInterface);
	EXPECT_TRUE(hasEdge(open, V2D::ED_Top, 0, 1, 3, 1));
	EXPECT_TRUE(hasEdge(edgesOfType(dc, V2D::ET_AssignmentInterface), V2D::ED_Top, 1, 1, 2, 1));
}


// Guards against a flip applied twice or not at all: the same edge must lie at 200 where y points
// up and at 0 where it points down.
TEST(GraphicsScene2D, EdgeLinesLieOnTheirSideInBothModes) {
	// the interface on top of the upper material lies at the top of the picture
	for (bool interactive : {true, false}) {
		SCOPED_TRACE(interactive ? "interactive" : "report");
		V2D::DataCollection2D dc(smallSetup(), interactive);
		V2D::GraphicsScene2D scene(nullptr, &dc, interactive);
		for (V2D::EdgeGraphicsItem * e : itemsOf<V2D::EdgeGraphicsItem>(scene, V2D::EDGE_ITEM_TYPE)) {
			if (e->record().m_edgeType != V2D::ET_Boundary || e->record().m_edgeDirection != V2D::ED_Top)
				continue;
			// line() is in item coordinates, so it has to be mapped before it can be compared with
			// a scene position.
			double y = e->mapToScene(e->line().p1()).y();
			EXPECT_DOUBLE_EQ(y, interactive ? 200.0 : 0.0); // view: y up; report: y down
		}
	}
}


// One object group set to one state, with the items that must remain and those that must be
// greyed.
struct VisibilityCase {
	const char *	name;
	// Index into the visibilities; the other five groups stay visible.
	int				group;
	V2D::ObjectsVisibility value;
	int				materials, boundary, contact, areas;	///< item counts
	bool			boundaryGreyed, contactGreyed, materialGreyed;
};
void PrintTo(const VisibilityCase & c, std::ostream * os) { *os << c.name; }

class SceneVisibility : public ::testing::TestWithParam<VisibilityCase> {};

// Hidden items are counted as missing from the scene, not merely as invisible, because the counts
// come from the scene's item list.
TEST_P(SceneVisibility, GroupsHiddenOrGrey) {
	const VisibilityCase & c = GetParam();
	V2D::DataCollection2D dc(smallSetup(), true);
	V2D::GraphicsScene2D scene(nullptr, &dc, true);
	// Starts from everything visible, so that each difference in the counts comes from the one
	// group changed below.
	ObjectVisibilities v = V2D::allVisible();
	v[c.group] = c.value;
	scene.setObjectVisibilities(v);
	auto materials = itemsOf<V2D::MaterialAssignmentGraphicsItem>(scene, V2D::MATERIAL_ITEM_TYPE);
	EXPECT_EQ((int)materials.size(), c.materials);
	int boundary = 0, contact = 0;
	for (V2D::EdgeGraphicsItem * e : itemsOf<V2D::EdgeGraphicsItem>(scene, V2D::EDGE_ITEM_TYPE)) {
		if (e->record().m_edgeType == V2D::ET_Boundary) {
			++boundary;
			EXPECT_EQ(e->greyed(), c.boundaryGreyed);
		}
		else if (e->record().m_edgeType == V2D::ET_Contact) {
			++contact;
			EXPECT_EQ(e->greyed(), c.contactGreyed);
		}
		else {
			// Derived edges follow none of these groups with their greying; even grey materials
			// leave them in normal look.
			EXPECT_FALSE(e->greyed());
		}
	}
	EXPECT_EQ(boundary, c.boundary);
	EXPECT_EQ(contact, c.contact);
	EXPECT_EQ((int)itemsOf<V2D::AreaAssignmentGraphicsItem>(scene, V2D::AREA_ITEM_TYPE).size(), c.areas);
	for (auto * m : materials)
		EXPECT_EQ(m->greyed(), c.materialGreyed);
}

// The project has 2 materials, 2 interfaces, 1 contact and 4 areas. Hiding initials or sources
// removes one area each, hiding outputs removes two. Hiding the materials leaves the interface,
// contact and area counts as they were.
INSTANTIATE_TEST_SUITE_P(Groups, SceneVisibility, ::testing::Values(
	VisibilityCase{"all_visible", 0, V2D::Visible, 2, 2, 1, 4, false, false, false},
	VisibilityCase{"materials_hidden", 0, V2D::Hidden, 0, 2, 1, 4, false, false, false},
	VisibilityCase{"materials_grey", 0, V2D::Grey, 2, 2, 1, 4, false, false, true},
	VisibilityCase{"interfaces_grey", 1, V2D::Grey, 2, 2, 1, 4, true, false, false},
	VisibilityCase{"interfaces_hidden", 1, V2D::Hidden, 2, 0, 1, 4, false, false, false},
	VisibilityCase{"contacts_hidden", 2, V2D::Hidden, 2, 2, 0, 4, false, false, false},
	VisibilityCase{"initials_hidden", 3, V2D::Hidden, 2, 2, 1, 3, false, false, false},
	VisibilityCase{"sources_hidden", 4, V2D::Hidden, 2, 2, 1, 3, false, false, false},
	VisibilityCase{"outputs_hidden", 5, V2D::Hidden, 2, 2, 1, 2, false, false, false}),
	[](const ::testing::TestParamInfo<VisibilityCase> & i) { return std::string(i.param.name); });


// Areas are stacked by their number of cells, so that a small one is not buried under a large one.
// The style comes from the first source that has one: the style set for the name, then the colour
// of the condition, then the default.
TEST(GraphicsScene2D, LargerAreasBelowAndStylesResolved) {
	V2D::ConstructionViewSetup2D s = smallSetup();
	// Small comes before Heating here, so the order in the project differs from the order expected
	// in the scene.
	s.m_assignments[A::AT_FieldCondition] = {
		assignment(A::AT_FieldCondition, A::AL_Element, "Small", 0, 0, 2, 1),		// 6 cells
		assignment(A::AT_FieldCondition, A::AL_Element, "Heating", 0, 0, 3, 2),	// 12 cells
		assignment(A::AT_FieldCondition, A::AL_Element, "Plain", 3, 0, 3, 0)};
	s.m_fieldConditionColors["Small"] = QColor(0, 255, 0);
	V2D::DataCollection2D dc(s, true);
	V2D::GraphicsScene2D scene(nullptr, &dc, true);
	V2D::AreaStyle styled;
	styled.m_color = QColor(1, 2, 3);
	styled.m_alpha = 77;
	styled.m_brush = Qt::CrossPattern;
	scene.setAreaStyles({}, {{"Heating", styled}}, {});
	// Rebuilds the items after the styles are set, which shows that the scene keeps the styles and
	// applies them to new items.
	scene.setObjectVisibilities(V2D::allVisible());
	std::vector<QString> bottomFirst;
	std::map<QString, V2D::AreaStyle> styles;
	// Ascending order runs from the bottom to the top, so the largest area has to come first.
	for (auto * a : itemsOf<V2D::AreaAssignmentGraphicsItem>(scene, V2D::AREA_ITEM_TYPE, Qt::AscendingOrder)) {
		if (a->assignmentType() != A::AT_FieldCondition)
			continue;
		bottomFirst.push_back(a->name());
		styles[a->name()] = a->areaStyle();
	}
	EXPECT_EQ(bottomFirst, (std::vector<QString>{"Heating", "Small", "Plain"}));
	EXPECT_EQ(styles["Heating"], styled);
	V2D::AreaStyle green;
	green.m_color = QColor(0, 255, 0);
	EXPECT_EQ(styles["Small"], green);				// colour of the condition, default look
	EXPECT_EQ(styles["Plain"], V2D::AreaStyle());	// yellow
	// a style change restyles in place, an invisible style hides the item
	styled.m_visible = false;
	// No rebuild follows, so the change has to reach the existing items directly.
	scene.setAreaStyles({}, {{"Small", styled}}, {});
	for (auto * a : itemsOf<V2D::AreaAssignmentGraphicsItem>(scene, V2D::AREA_ITEM_TYPE)) {
		if (a->name() == "Small") {
			EXPECT_FALSE(a->isVisible());
		}
	}
}


// Highlight areas bring their own style and belong to none of the six groups, so neither hidden
// groups nor a style stored under the same name may change them.
TEST(GraphicsScene2D, HighlightAreasKeepTheirStyle) {
	V2D::DataCollection2D dc(smallSetup(), false);
	V2D::HighlightArea h;
	h.m_name = "Frost";
	h.m_xStart = 0; h.m_yStart = 0; h.m_xEnd = 1; h.m_yEnd = 0;
	h.m_style.m_color = Qt::cyan;
	V2D::HighlightArea broken = h;
	// The end column lies before the start column, so this area has no cells and must not become
	// an item.
	broken.m_xEnd = -1;
	dc.setHighlightAreas({h, broken});
	ObjectVisibilities none = {{V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden}};
	// A scene without a collection has to accept the same call without touching any data.
	V2D::GraphicsScene2D scene(nullptr, nullptr, false);
	scene.setObjectVisibilities(none);
	V2D::GraphicsScene2D report(nullptr, &dc, false);
	report.setObjectVisibilities(none);
	// The name matches the highlight area's on purpose; its cyan must still win over this default
	// style.
	report.setAreaStyles({}, {}, {{"Frost", V2D::AreaStyle()}});
	auto areas = itemsOf<V2D::AreaAssignmentGraphicsItem>(report, V2D::AREA_ITEM_TYPE);
	ASSERT_EQ(areas.size(), 1u);
	// The type 6 lies just past the six group indices 0 to 5.
	EXPECT_EQ(areas[0]->assignmentType(), 6);
	EXPECT_EQ(areas[0]->areaStyle().m_color, QColor(Qt::cyan));
	EXPECT_TRUE(areas[0]->isVisible());
}


/*! A scene of the small project in a view that mirrors y, as the sketch widget shows it. */
class SceneInView : public ::testing::Test {
protected:
	void SetUp() override {
		// The view also serves as the scene's device, so it has to exist before the scene does.
		scene.reset(new V2D::GraphicsScene2D(&view, &dc, true));
		scene->setObjectVisibilities(V2D::defaultObjectVisibilities());
		view.setScene(scene.get());
		view.resize(600, 400);
		// Mirrors y before the fit. fitInView() changes the scale but keeps the mirroring, so
		// larger y values stay further up.
		view.scale(1, -1);
		view.show();
		view.fitInView(scene->sceneRect(), Qt::KeepAspectRatio);
		// Clicks are mapped through the visible viewport, so the window has to be on the screen
		// before a test sends any.
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
	}
	/*! Viewport point of a scene point. */
	QPoint at(double x, double y) { return view.mapFromScene(QPointF(x, y)); }
	// Takes scene coordinates in millimetres and clicks the matching viewport pixel, so the tests
	// do not depend on the zoom.
	void click(double x, double y, Qt::KeyboardModifiers mod = Qt::NoModifier, Qt::MouseButton b = Qt::LeftButton) {
		QTest::mouseClick(view.viewport(), b, mod, at(x, y));
	}
	// Materials and areas give their names; edges and chains appear as "other".
	std::vector<QString> selectedNames() {
		std::vector<QString> names;
		for (QGraphicsItem * i : scene->selectedItems()) {
			if (i->type() == V2D::MATERIAL_ITEM_TYPE)
				names.push_back(static_cast<V2D::MaterialAssignmentGraphicsItem *>(i)->record().m_name);
			else if (i->type() == V2D::AREA_ITEM_TYPE)
				names.push_back(static_cast<V2D::AreaAssignmentGraphicsItem *>(i)->name());
			else
				names.push_back("other");
		}
		// The scene returns selected items in no particular order, so sorting makes the lists
		// comparable.
		std::sort(names.begin(), names.end());
		return names;
	}

	// Members are destroyed in reverse order: the scene goes first, while the collection and the
	// view it points to still exist. Keep this order.
	V2D::DataCollection2D dc{smallSetup(), true};
	QGraphicsView view;
	std::unique_ptr<V2D::GraphicsScene2D> scene;
};


// Each click builds on the selection left by the one before. A plain click replaces it, Shift
// adds, Shift with Control removes, and a plain click on empty space clears it.
TEST_F(SceneInView, ClicksSelectAddRemoveAndClear) {
	click(350, 50);		// brick (right part, no area above it)
	EXPECT_EQ(selectedNames(), (std::vector<QString>{"Brick"}));
	click(150, 175);	// plaster replaces it
	EXPECT_EQ(selectedNames(), (std::vector<QString>{"Plaster"}));
	click(350, 50, Qt::ShiftModifier);
	EXPECT_EQ(selectedNames(), (std::vector<QString>{"Brick", "Plaster"}));
	// The plaster is already selected here; with both keys the click takes it out and leaves the
	// brick alone.
	click(150, 175, Qt::ShiftModifier | Qt::ControlModifier);
	EXPECT_EQ(selectedNames(), (std::vector<QString>{"Brick"}));
	click(350, 50, Qt::NoModifier, Qt::RightButton);	// right button selects nothing
	EXPECT_EQ(selectedNames(), (std::vector<QString>{"Brick"}));
	click(-150, 50);	// empty space
	EXPECT_TRUE(selectedNames().empty());
}


// A click normally selects the topmost item. Grey materials are an exception: the click reaches
// through the areas above them.
TEST_F(SceneInView, GreyMaterialsAreSelectedThroughAreas) {
	ObjectVisibilities v = V2D::allVisible();
	scene->setObjectVisibilities(v);
	click(50, 25);		// the heating area lies over the brick here
	ASSERT_EQ(selectedNames().size(), 1u);
	// The test leaves open which area is on top at this point; it matters just that the brick is
	// not reached.
	EXPECT_NE(selectedNames()[0], "Brick");
	v[V2D::OG_Materials] = V2D::Grey;
	scene->setObjectVisibilities(v);
	click(50, 25);
	EXPECT_EQ(selectedNames(), (std::vector<QString>{"Brick"}));
}


// Chains are made from the current selection and numbered separately for each orientation.
// Deleting some of them must close the gaps in the levels and keep the others in order.
TEST_F(SceneInView, ChainsFromSelectionNumberedAndDeleted) {
	QSignalSpy status(scene.get(), &V2D::GraphicsScene2D::statusMessageChanged);
	// With nothing selected no chain is made, and the user is told through the status signal
	// instead.
	scene->createMeasurementChain(V2D::CO_Horizontal);
	EXPECT_TRUE(scene->measurementChains().empty());
	ASSERT_EQ(status.count(), 1);
	EXPECT_EQ(status[0][0].toString(),
			  "No material assignment or edge selected. Please select before creating measurement chain!");

	// The four chains are, in this order: brick horizontal, plaster horizontal, plaster vertical,
	// brick vertical.
	click(350, 50);
	scene->createMeasurementChain(V2D::CO_Horizontal);
	click(150, 175);
	scene->createMeasurementChain(V2D::CO_Horizontal);
	scene->createMeasurementChain(V2D::CO_Vertical);
	click(350, 50);
	scene->createMeasurementChain(V2D::CO_Vertical);
	auto chains = itemsOf<V2D::MeasurementChainGraphicsItem>(*scene, V2D::CHAIN_ITEM_TYPE, Qt::AscendingOrder);
	ASSERT_EQ(chains.size(), 4u);
	EXPECT_EQ(chains[3]->chain().m_orientation, V2D::CO_Vertical);
	EXPECT_EQ(chains[3]->level(), 2);	// second vertical chain after two horizontal ones
	ASSERT_EQ(scene->measurementChains().size(), 4u);
	EXPECT_TRUE(scene->measurementChains()[0].m_elements[0].m_isMaterial);

	// select the first horizontal and the first vertical chain, then Delete
	const std::vector<MeasurementChainInfo> before = scene->measurementChains();
	// Drops the brick from the last click, so that the selection starts from the two chains set
	// below.
	scene->clearSelection();
	chains[0]->setSelected(true);
	chains[2]->setSelected(true);
	view.setFocus();
	QTest::keyClick(view.viewport(), Qt::Key_Delete);
	std::vector<MeasurementChainInfo> left = scene->measurementChains();
	// Indices 0 and 2 are gone. The plaster's horizontal chain and the brick's vertical one
	// remain.
	ASSERT_EQ(left.size(), 2u);
	EXPECT_EQ(left[0], before[1]);
	EXPECT_EQ(left[1], before[3]);
	// Both had level 2 in their orientation; each is now the first of its kind and moves up to
	// level 1.
	for (auto * c : itemsOf<V2D::MeasurementChainGraphicsItem>(*scene, V2D::CHAIN_ITEM_TYPE))
		EXPECT_EQ(c->level(), 1);
	EXPECT_TRUE(scene->selectedItems().isEmpty());
}


// Clicking a chain also selects the elements it measures, so the user sees what it refers to.
TEST_F(SceneInView, SelectedChainSelectsItsParts) {
	// the plaster, one row high, cannot be measured vertically and is not selected with the chain
	click(350, 50);
	click(150, 175, Qt::ShiftModifier);
	scene->createMeasurementChain(V2D::CO_Vertical);
	// Without this the materials would still be selected from before, and the test could not show
	// that the chain selects them.
	scene->clearSelection();
	auto chains = itemsOf<V2D::MeasurementChainGraphicsItem>(*scene, V2D::CHAIN_ITEM_TYPE);
	ASSERT_EQ(chains.size(), 1u);
	// The centre of the line is in item coordinates, while click() expects scene coordinates.
	QPointF onChain = chains[0]->mapToScene(chains[0]->line().center());
	click(onChain.x(), onChain.y());
	// "other" is the chain itself. The plaster is missing although it was selected when the chain
	// was made.
	EXPECT_EQ(selectedNames(), (std::vector<QString>{"Brick", "other"}));
}


// The background colour belongs to the grid's drawing: with the grid hidden the image stays
// transparent, even though a red background is set.
TEST(GraphicsScene2D, HiddenGridDrawsNothing) {
	V2D::DataCollection2D dc(smallSetup(), true);
	V2D::GraphicsScene2D scene(nullptr, &dc, true);
	V2D::SketchDisplaySettings d;
	d.m_gridVisible = false;
	d.m_backgroundColor = Qt::red;
	scene.setDisplaySettings(d);
	ObjectVisibilities none = {{V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden}};
	// Removes the items, so that what is rendered comes from the background alone.
	scene.setObjectVisibilities(none);
	QImage img(40, 20, QImage::Format_ARGB32);
	img.fill(Qt::transparent);
	{
		QPainter p(&img);
		scene.render(&p);
	}
	EXPECT_EQ(img.pixelColor(20, 10).alpha(), 0);
	d.m_gridVisible = true;
	// The new settings take effect at the next rendering, without rebuilding the items.
	scene.setDisplaySettings(d);
	{
		QPainter p(&img);
		scene.render(&p);
	}
	EXPECT_EQ(img.pixelColor(21, 11), QColor(Qt::red));
}


// The scene rectangle follows the content, but keeps the aspect ratio of the current one, so the
// sketch does not jump to another shape.
TEST(GraphicsScene2D, SceneRectangleHoldsTheContent) {
	V2D::DataCollection2D dc(smallSetup(), true);
	V2D::GraphicsScene2D scene(nullptr, &dc, true);
	// no rectangle yet (no items, none set): the content's
	scene.setObjectVisibilities({{V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden}});
	// A null rectangle makes Qt use the bounds of the items. As the groups are hidden there are
	// none, so the rectangle is empty and the content's size is taken.
	scene.setSceneRect(QRectF());
	ASSERT_TRUE(scene.sceneRect().isEmpty());
	scene.updateSceneRect();
	EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 400, 200));
	// a wider current rectangle keeps its aspect ratio and holds the content in its middle
	scene.setSceneRect(QRectF(0, 0, 800, 200));
	// The ratio stays 4 : 1 and the height of 200 holds the content, so the width stays 800.
	// Centred on x = 200 it starts at 200 - 400 = -200.
	scene.updateSceneRect();
	EXPECT_EQ(scene.sceneRect(), QRectF(-200, 0, 800, 200));
	// nothing to show: the rectangle stays
	V2D::ConstructionViewSetup2D empty;
	V2D::DataCollection2D none(empty, true);
	V2D::GraphicsScene2D blank(nullptr, &none, true);
	blank.setSceneRect(QRectF(5, 5, 10, 10));
	// An empty setup has no content size to fit, so the rectangle set before must survive.
	blank.updateSceneRect();
	EXPECT_EQ(blank.sceneRect(), QRectF(5, 5, 10, 10));
}


// Without columns the grid has no cells, and no item can be placed although the assignments are
// still there. The calls must stay harmless in this state.
TEST(GraphicsScene2D, EmptyCollectionShowsNothingButReportsEmptySelection) {
	V2D::ConstructionViewSetup2D s = smallSetup();
	s.m_xSteps.clear();
	V2D::DataCollection2D dc(s, true);
	V2D::GraphicsScene2D scene(nullptr, &dc, true);
	EXPECT_TRUE(scene.items().isEmpty());
	QSignalSpy status(&scene, &V2D::GraphicsScene2D::statusMessageChanged);
	scene.createMeasurementChain(V2D::CO_Horizontal);
	// The user still gets the message about the missing selection, exactly once.
	EXPECT_EQ(status.count(), 1);
	MeasurementChainInfo info;
	// One default element is enough to make the import try to place a chain; with no grid to
	// measure, nothing may appear.
	info.m_elements.resize(1);
	scene.importMeasurementChains({info});
	EXPECT_TRUE(scene.items().isEmpty());
}

} // namespace
