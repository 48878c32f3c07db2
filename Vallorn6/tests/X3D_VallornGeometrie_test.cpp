/*	Conversion of a project into boxes, rectangles and output overlays. */
#include <cmath>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include "X3D_VallornGeometrie.h"

#include "Vlr3DTestProject.h"

using VALLORN::Assignment;
using Vlr3DTest::assignment;

namespace {

// Lengths here are sums and products of decimals such as 0.1 + 0.2 that binary doubles can't hold
// exactly, so they are compared to within this margin instead of by equality.
const double TOL = 1e-12;

// One expected box: low corner, extent in metres and the red channel. The other colour channels
// are spot-checked after the loop.
struct BoxCase {
	const char *	name;
	double			origin[3];
	double			size[3];
	int				red;
};

} // namespace


// Pins how assignments that overlap in the grid end up as separate boxes. The order of the
// expected list matters too, because the loop compares it with materialBoxes index by index.
TEST(X3DGeometry, mergedMaterialBoxesCoverTheGridOnce) {
	X3D_VallornGeometrie g;
	g.convertV6pToX3D(Vlr3DTest::fixtureProject());
	// Plaster wins over the first column, VOID takes the top right; the rest is Brick
	const BoxCase expected[] = {
		{ "Brick", { 0.1, 0, 0 }, { 0.5, 0.1, 0.03 }, 200 },
		{ "Brick", { 0.1, 0.1, 0 }, { 0.2, 0.1, 0.03 }, 200 },
		{ "Plaster", { 0, 0, 0 }, { 0.1, 0.2, 0.03 }, 0 },
		{ "VOID", { 0.3, 0.1, 0 }, { 0.3, 0.1, 0.03 }, 0 },
	};
	// This has to be an ASSERT: the loop below runs to the actual count and indexes expected with
	// it, so a longer result would read past the array.
	ASSERT_EQ(g.materialBoxes.size(), std::size(expected));
	double volume = 0;
	for (std::size_t i = 0; i < g.materialBoxes.size(); ++i) {
		SCOPED_TRACE(i);
		const X3D_VallornGeometrie::Box & b = g.materialBoxes[i];
		EXPECT_EQ(b.name, expected[i].name);
		EXPECT_EQ(b.color.m_red, expected[i].red);
		for (int k = 0; k < 3; ++k) {
			EXPECT_NEAR(b.origin[k], expected[i].origin[k], TOL);
			EXPECT_NEAR(b.size[k], expected[i].size[k], TOL);
		}
		volume += b.size[0] * b.size[1] * b.size[2];
	}
	// The four volumes are 0.0015 + 0.0006 + 0.0006 + 0.0009 = 0.0036, which equals the whole 0.6
	// by 0.2 by 0.03 grid. A lone gap or overlap would change the sum.
	EXPECT_NEAR(volume, 0.6 * 0.2 * 0.03, TOL);
	EXPECT_EQ(g.materialBoxes[3].color.m_green, 0);
	EXPECT_EQ(g.materialBoxes[3].color.m_alpha, 255);
	EXPECT_EQ(g.materialBoxes[2].color.m_blue, 200);
	// The first Brick box starts in column 1, because column 0 belongs to Plaster; its origin of
	// 0.1 in x says the same in metres.
	EXPECT_EQ(g.materialBoxes[0].firstElement, (std::vector<std::uint64_t>{ 1, 0, 0 }));
	// Conversion enters each material name with a count of zero. The counts rise only when
	// createX3DString writes the boxes.
	EXPECT_EQ(g.materialUseCount, (std::map<std::string, int>{ { "Brick", 0 }, { "Plaster", 0 }, { "VOID", 0 } }));
}


TEST(X3DGeometry, conditionsAndInterfacesOfTheFixture) {
	X3D_VallornGeometrie g;
	// Both texts are filled beforehand so that the checks after the conversion show it discards
	// documents made from an earlier project.
	g.x3dText = "old";
	g.gltfText = "old";
	g.convertV6pToX3D(Vlr3DTest::fixtureProject());
	EXPECT_TRUE(g.x3dText.empty());
	EXPECT_TRUE(g.gltfText.empty());
	// three sides, one name, one colour
	ASSERT_EQ(g.interfaceRects.size(), 3u);
	for (const auto & r : g.interfaceRects) {
		EXPECT_EQ(r.name, "Joint");
		EXPECT_EQ(r.color.argb(), g.interfaceRects[0].color.argb());
	}
	// the front rectangle lies on the front face of the last z element
	EXPECT_NEAR(g.interfaceRects[2].origin[2] + g.interfaceRects[2].offset[2], 0.03, TOL);
	// the initial condition on a side gives no box
	ASSERT_EQ(g.initialConditionBoxes.size(), 1u);
	ASSERT_EQ(g.fieldConditionBoxes.size(), 1u);
	ASSERT_EQ(g.contactConditionRects.size(), 1u);
	// insets: 2 % for initial, 3 % for field conditions, on each side
	const auto & ic = g.initialConditionBoxes[0];
	// The box covers 0.2 m in x from 0.1. Two percent of 0.2 is 0.004, so the origin moves in by
	// that much and the size loses it twice, leaving 0.192.
	EXPECT_NEAR(ic.origin[0], 0.1 + 0.004, TOL);
	EXPECT_NEAR(ic.size[0], 0.2 * 0.96, TOL);
	// In z the extent is 0.03, so the same two percent gives 0.0006: the inset follows the extent
	// of each axis separately.
	EXPECT_NEAR(ic.origin[2], 0.0006, TOL);
	EXPECT_NEAR(ic.size[2], 0.03 * 0.96, TOL);
	const auto & fc = g.fieldConditionBoxes[0];
	// The field condition is one 0.01 m element deep: three percent is 0.0003 on each side, which
	// leaves 0.0094.
	EXPECT_NEAR(fc.origin[2], 0.0003, TOL);
	EXPECT_NEAR(fc.size[2], 0.0094, TOL);
	EXPECT_EQ(fc.name, "Source");
	// Conversion does not gather outputs; that is the job of collectOutputs.
	EXPECT_TRUE(g.outputs.empty());
}


TEST(X3DGeometry, insetNeverShrinksBelowOneMillimetre) {
	VALLORN::Project p = Vlr3DTest::emptyProject({ 4, 0.5 }, { 4, 1 }, { 4, 1 });
	p.assignments.m_assignments = {
		assignment(Assignment::AT_FieldCondition, Assignment::AL_Element, "F", 0, 0, 0, 0, 0, 0),
		assignment(Assignment::AT_FieldCondition, Assignment::AL_Element, "F", 1, 0, 0, 1, 0, 0) };
	X3D_VallornGeometrie g;
	g.convertV6pToX3D(p);
	ASSERT_EQ(g.fieldConditionBoxes.size(), 2u);
	// The 4 mm column is wide enough for the normal inset: 0.004 * 0.94 = 0.00376, starting at
	// 0.004 * 0.03 = 0.00012.
	EXPECT_NEAR(g.fieldConditionBoxes[0].size[0], 0.00376, TOL);
	EXPECT_NEAR(g.fieldConditionBoxes[0].origin[0], 0.00012, TOL);
	// Here the inset would leave 0.0005 * 0.94 = 0.00047, so the lower limit of 0.001 applies,
	// which makes the box wider than its own column.
	EXPECT_NEAR(g.fieldConditionBoxes[1].size[0], 0.001, TOL);
	EXPECT_TRUE(g.materialBoxes.empty());
}


struct ColorCase {
	const char *	group;
	// A plain function pointer is enough because the lambdas in the parameter list capture
	// nothing.
	KOR::Color		(*make)(const std::string &);
	int				r, g, b;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it must live in the namespace of the
// type. Without it a failing case would be shown as raw bytes.
inline void PrintTo(const ColorCase & c, std::ostream * os) { *os << c.group; }


class X3DNameColors : public ::testing::TestWithParam<ColorCase> {};

// Pins exact channel values for one name, so any change to how colorFromName derives a colour from
// the text shows up here, even if all groups shift together.
TEST_P(X3DNameColors, abcHasItsColourInEachGroup) {
	const KOR::Color c = GetParam().make("abc");
	EXPECT_EQ(c.m_red, GetParam().r);
	EXPECT_EQ(c.m_green, GetParam().g);
	EXPECT_EQ(c.m_blue, GetParam().b);
	EXPECT_EQ(c.m_alpha, 255);
	EXPECT_TRUE(c.m_name.empty());
}

// Each lambda binds the numbers of one group. The same sets are repeated in
// conversionUsesTheGroupColours and buildOutputOverlay's test, so a changed group has to be
// changed in all of them.
INSTANTIATE_TEST_SUITE_P(Groups, X3DNameColors, ::testing::Values(
	ColorCase{ "interface", [](const std::string & n) { return colorFromName(n, 0, 360, 140, 70, 170, 70); }, 171, 71, 189 },
	ColorCase{ "contact", [](const std::string & n) { return colorFromName(n, 18, 42, 175, 45, 195, 40); }, 204, 178, 32 },
	ColorCase{ "initial", [](const std::string & n) { return colorFromName(n, 190, 55, 150, 55, 185, 45); }, 77, 112, 229 },
	ColorCase{ "field", [](const std::string & n) { return colorFromName(n, 320, 35, 155, 65, 195, 45); }, 239, 57, 99 },
	ColorCase{ "output", [](const std::string & n) { return colorFromName(n, 40, 35, 170, 55, 205, 35); }, 207, 224, 57 }),
	[](const ::testing::TestParamInfo<ColorCase> & i) { return std::string(i.param.group); });


// Links the pinned colours to the conversion: each kind of condition must pass its own group's
// numbers, which the tests of colorFromName alone can't show.
TEST(X3DGeometry, conversionUsesTheGroupColours) {
	X3D_VallornGeometrie g;
	g.convertV6pToX3D(Vlr3DTest::fixtureProject());
	EXPECT_EQ(g.interfaceRects[0].color.argb(), colorFromName("Joint", 0, 360, 140, 70, 170, 70).argb());
	EXPECT_EQ(g.contactConditionRects[0].color.argb(), colorFromName("Rain", 18, 42, 175, 45, 195, 40).argb());
	EXPECT_EQ(g.initialConditionBoxes[0].color.argb(), colorFromName("Start", 190, 55, 150, 55, 185, 45).argb());
	EXPECT_EQ(g.fieldConditionBoxes[0].color.argb(), colorFromName("Source", 320, 35, 155, 65, 195, 45).argb());
}


// *** Side rectangles ***

namespace {

/*! p rotated about the unit axis by angle (Rodrigues). */
void rotate(const double axis[3], double angle, const double p[3], double out[3]) {
	const double c = std::cos(angle), s = std::sin(angle);
	// The axis must have length 1, otherwise this projection is scaled wrongly. For example, (1,
	// 0, 0) turned about y by 1.57 gives (cos, 0, -sin), which is about (0, 0, -1).
	const double dot = axis[0] * p[0] + axis[1] * p[1] + axis[2] * p[2];
	const double cross[3] = { axis[1] * p[2] - axis[2] * p[1], axis[2] * p[0] - axis[0] * p[2], axis[0] * p[1] - axis[1] * p[0] };
	for (int i = 0; i < 3; ++i)
		out[i] = p[i] * c + cross[i] * s + axis[i] * dot * (1 - c);
}

// One side of a box, described independently of any rotation, so that the expected plane can be
// worked out from the box alone.
struct SideCase {
	const char *			name;
	Assignment::location_t	location;
	int						axis;		///< axis normal to the face
	bool					high;		///< face at the box's high end of that axis
};
inline void PrintTo(const SideCase & c, std::ostream * os) { *os << c.name; }


} // namespace

class X3DSideRectangles : public ::testing::TestWithParam<SideCase> {};

// Builds a box and a rectangle from the same assignment, places the rectangle's corners as a
// viewer would, and compares them with the box face. The signs of axis, angle and offset are
// thereby checked by their effect instead of by their literal values.
TEST_P(X3DSideRectangles, cornersLieOnTheBoxFace) {
	const SideCase & c = GetParam();
	// The range chosen below spans 0.5, 0.1 and 0.03 m. Three different extents make a swapped
	// width and height, or a wrong axis, fall outside the tolerance.
	const std::vector<double> x = { 0.1, 0.2, 0.3 }, y = { 0.05, 0.05, 0.1 }, z = { 0.01, 0.02 };
	const Assignment a = assignment(Assignment::AT_Interface, c.location, "I", 1, 0, 0, 2, 1, 1);
	const X3D_VallornGeometrie::Box box = makeBox(a, x, y, z, KOR::Color());
	const X3D_VallornGeometrie::Rectangle r = makeRectangle(a, x, y, z, KOR::Color());
	EXPECT_EQ(r.size[2], 0);
	// Before rotation the rectangle lies in its local xy plane with one corner at the local
	// origin, hence the zero size in z.
	const double corners[4][3] = { { 0, 0, 0 }, { r.size[0], 0, 0 }, { r.size[0], r.size[1], 0 }, { 0, r.size[1], 0 } };
	const double plane = box.origin[c.axis] + (c.high ? box.size[c.axis] : 0);
	// the literal angles stand a few milliradians off: 0.3 % of the box's largest extent
	const double tol = 0.003 * std::max({ box.size[0], box.size[1], box.size[2] });
	// The limits start far outside the geometry, so the first corner replaces them all.
	double lo[3] = { 1e9, 1e9, 1e9 }, hi[3] = { -1e9, -1e9, -1e9 };
	for (const auto & p : corners) {
		double q[3];
		rotate(r.rotationAxis, r.rotationAngle, p, q);
		for (int i = 0; i < 3; ++i) {
			// Translation comes after rotation, because the rectangle turns about its own local
			// origin; adding the offset first would swing it around as well.
			q[i] += r.origin[i] + r.offset[i];
			lo[i] = std::min(lo[i], q[i]);
			hi[i] = std::max(hi[i], q[i]);
		}
		EXPECT_NEAR(q[c.axis], plane, tol);
	}
	// the four corners span the whole face
	for (int i = 0; i < 3; ++i) {
		// The normal axis has no extent to span and was already compared with the plane.
		if (i == c.axis)
			continue;
		EXPECT_NEAR(lo[i], box.origin[i], tol) << "axis " << i;
		EXPECT_NEAR(hi[i], box.origin[i] + box.size[i], tol) << "axis " << i;
	}
}

INSTANTIATE_TEST_SUITE_P(Sides, X3DSideRectangles, ::testing::Values(
	SideCase{ "Left", Assignment::AL_Left, 0, false }, SideCase{ "Right", Assignment::AL_Right, 0, true },
	SideCase{ "Bottom", Assignment::AL_Bottom, 1, false }, SideCase{ "Top", Assignment::AL_Top, 1, true },
	SideCase{ "Back", Assignment::AL_Back, 2, false }, SideCase{ "Front", Assignment::AL_Front, 2, true }),
	[](const ::testing::TestParamInfo<SideCase> & i) { return std::string(i.param.name); });


// *** Failures ***

struct FailureCase {
	// The name also becomes the test's suffix, where GoogleTest accepts only letters, digits and
	// underscores.
	const char *	name;
	Assignment		assignment;
	// When false the project has an empty material list, which must fail in the same way as a list
	// without the wanted name.
	bool			withMaterials;
	const char *	message;		///< the text that leads the message
	const char *	named;			///< what the message must name
};
inline void PrintTo(const FailureCase & c, std::ostream * os) { *os << c.name; }


class X3DConversionFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(X3DConversionFailures, throwNamingTheAssignment) {
	VALLORN::Project p = Vlr3DTest::emptyProject();
	if (GetParam().withMaterials)
		p.materials.m_materialReferences = { Vlr3DTest::material("Brick", 0xff808080) };
	p.assignments.m_assignments = { GetParam().assignment };
	X3D_VallornGeometrie g;
	// The exception is caught by hand because its text is examined as well as its type. FAIL
	// returns from the test at once if nothing was thrown.
	try {
		g.convertV6pToX3D(p);
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		const std::string msg = ex.what();
		// Searching backwards from position 0 can match only at the start, so this is a
		// starts-with test.
		EXPECT_EQ(msg.rfind(GetParam().message, 0), 0u) << msg;
		EXPECT_NE(msg.find(GetParam().named), std::string::npos) << msg;
	}
}

// Covers unknown names and indices beyond the grid in each direction, for boxes as well as
// rectangles. Column 3 is the first one outside a three-column grid, and 4000000000 does not fit a
// signed 32-bit int, so a range check that narrowed it would be noticed.
INSTANTIATE_TEST_SUITE_P(Cases, X3DConversionFailures, ::testing::Values(
	FailureCase{ "unknownMaterial", assignment(Assignment::AT_Material, Assignment::AL_Element, "Clay", 0, 0, 0, 0, 0, 0),
				 true, "No material available!", "'Clay'" },
	FailureCase{ "noMaterialsAtAll", assignment(Assignment::AT_Material, Assignment::AL_Element, "Brick", 0, 0, 0, 0, 0, 0),
				 false, "No material available!", "'Brick'" },
	FailureCase{ "boxPastLastColumn", assignment(Assignment::AT_Material, Assignment::AL_Element, "Brick", 0, 0, 0, 3, 0, 0),
				 true, "Index is out of Range.", "'Brick' with range [0, 0, 0] - [3, 0, 0]" },
	FailureCase{ "boxFirstIndexOutside", assignment(Assignment::AT_Material, Assignment::AL_Element, "Brick", 0, 0, 7, 0, 0, 7),
				 true, "Index is out of Range.", "'Brick'" },
	FailureCase{ "interfacePastLastRow", assignment(Assignment::AT_Interface, Assignment::AL_Left, "Joint", 0, 0, 0, 0, 9, 0),
				 true, "Index is out of Range.", "'Joint' with range [0, 0, 0] - [0, 9, 0]" },
	FailureCase{ "contactFarOutside", assignment(Assignment::AT_ContactCondition, Assignment::AL_Top, "Rain", 0, 4000000000u, 0, 0, 4000000000u, 0),
				 true, "Index is out of Range.", "'Rain'" },
	FailureCase{ "initialConditionOutside", assignment(Assignment::AT_InitialCondition, Assignment::AL_Element, "Start", 0, 0, 0, 0, 0, 2),
				 true, "Index is out of Range.", "'Start'" }),
	[](const ::testing::TestParamInfo<FailureCase> & i) { return std::string(i.param.name); });


// The distance is the sum of the widths before the index: 0 for index 0 and 0.1 + 0.2 for index 2.
// An index equal to the number of widths is already refused, so the far end can't be asked for
// this way.
TEST(X3DGeometry, getDistanceChecksItsIndex) {
	EXPECT_DOUBLE_EQ(getDistance({ 0.1, 0.2, 0.3 }, 0), 0);
	EXPECT_DOUBLE_EQ(getDistance({ 0.1, 0.2, 0.3 }, 2), 0.1 + 0.2);
	try {
		getDistance({ 0.1, 0.2, 0.3 }, 3);
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		// Called directly, the function knows no assignment, so the message has no name or range
		// after the leading text.
		EXPECT_STREQ(ex.what(), "Index is out of Range.");
	}
}


TEST(X3DGeometry, projectWithoutMaterialAssignmentsGivesNoBoxes) {
	VALLORN::Project p = Vlr3DTest::emptyProject();
	p.assignments.m_assignments = { assignment(Assignment::AT_Interface, Assignment::AL_Back, "I", 0, 0, 0, 2, 2, 0) };
	X3D_VallornGeometrie g;
	g.convertV6pToX3D(p);
	EXPECT_TRUE(g.materialBoxes.empty());
	EXPECT_TRUE(g.materialUseCount.empty());
	ASSERT_EQ(g.interfaceRects.size(), 1u);
	// the back rectangle turns about x by 3.14 and is moved up by its height
	EXPECT_NEAR(g.interfaceRects[0].offset[1], 0.2, TOL);
	// Equality is fine here because the angle is a stored literal, not a computed value.
	EXPECT_EQ(g.interfaceRects[0].rotationAngle, 3.14);
}


// *** Outputs ***

TEST(X3DGeometry, outputsByNameThenKind) {
	VALLORN::Project p = Vlr3DTest::fixtureProject();
	// The fixture's last assignment is the coordinate output Probe. A renamed copy gives Moisture
	// a second kind, so sorting by name alone would not settle the order.
	Assignment extra = p.assignments.m_assignments.back();
	extra.m_reference = "Moisture";
	p.assignments.m_assignments.push_back(extra);
	X3D_VallornGeometrie g;
	g.collectOutputs(p);
	ASSERT_EQ(g.outputs.size(), 4u);
	// Kinds are 0 for element, 1 for side and 2 for coordinate outputs. Moisture appears twice,
	// since name and kind together identify an entry.
	const std::pair<std::string, int> expected[] = { { "Flux", 1 }, { "Moisture", 0 }, { "Moisture", 2 }, { "Probe", 2 } };
	for (std::size_t i = 0; i < 4; ++i) {
		EXPECT_EQ(g.outputs[i].name, expected[i].first);
		EXPECT_EQ(g.outputs[i].kind, expected[i].second);
		EXPECT_EQ(g.outputs[i].count, 1);
	}
	// a conversion keeps the outputs
	g.convertV6pToX3D(p);
	// Unlike the texts, which a conversion clears, the outputs must survive it.
	EXPECT_EQ(g.outputs.size(), 4u);
}


TEST(X3DGeometry, outputOverlaysOfTheThreeKinds) {
	const VALLORN::Project p = Vlr3DTest::fixtureProject();
	const KOR::Color color = colorFromName("Moisture", 40, 35, 170, 55, 205, 35);
	// The overlay is built straight from the project by a static function, so no conversion has to
	// come first.
	const auto element = X3D_VallornGeometrie::buildOutputOverlay(p, "Moisture", 0);
	ASSERT_EQ(element.elementBoxes.size(), 1u);
	EXPECT_TRUE(element.sideRects.empty());
	EXPECT_NEAR(element.elementBoxes[0].size[0], 0.3, TOL);
	EXPECT_NEAR(element.elementBoxes[0].size[2], 0.01, TOL);
	EXPECT_EQ(element.elementBoxes[0].color.argb(), color.argb());
	EXPECT_EQ(element.elementBoxes[0].outputName, "Moisture");

	const auto side = X3D_VallornGeometrie::buildOutputOverlay(p, "Flux", 1);
	ASSERT_EQ(side.sideRects.size(), 1u);
	EXPECT_EQ(side.sideRects[0].rotationAngle, 1.57);
	EXPECT_NEAR(side.sideRects[0].size[0], 0.6, TOL);
	EXPECT_NEAR(side.sideRects[0].size[1], 0.03, TOL);

	// the longest direction is 0.6 m: edge 0.006 * 0.6
	const auto coord = X3D_VallornGeometrie::buildOutputOverlay(p, "Probe", 2);
	ASSERT_EQ(coord.coordinateMarkers.size(), 1u);
	EXPECT_NEAR(coord.coordinateMarkers[0].size[0], 0.0036, TOL);
	// The height 0.25 lies above the 0.2 m construction and is kept as given: markers are not
	// clamped to the grid.
	EXPECT_EQ(coord.coordinateMarkers[0].centre[1], 0.25);
	// Moisture exists in the fixture, but not as a coordinate output, so asking for the wrong kind
	// gives an empty overlay and no error.
	EXPECT_TRUE(X3D_VallornGeometrie::buildOutputOverlay(p, "Moisture", 2).coordinateMarkers.empty());

	// a small construction keeps the smallest edge; a 2 m one has 0.012
	VALLORN::Project small = Vlr3DTest::emptyProject({ 10, 10 }, { 10, 10 }, { 10, 10 });
	// The grid is 0.02 m long in each direction; 0.006 * 0.02 = 0.00012 falls below the smallest
	// edge of 0.003. That limit applies to constructions shorter than 0.5 m.
	small.assignments.m_assignments = { p.assignments.m_assignments.back() };
	EXPECT_NEAR(X3D_VallornGeometrie::buildOutputOverlay(small, "Probe", 2).coordinateMarkers[0].size[2], 0.003, TOL);
	VALLORN::Project large = Vlr3DTest::emptyProject({ 1000, 1000 }, { 10, 10 }, { 10, 10 });
	large.assignments.m_assignments = { p.assignments.m_assignments.back() };
	EXPECT_NEAR(X3D_VallornGeometrie::buildOutputOverlay(large, "Probe", 2).coordinateMarkers[0].size[2], 0.012, TOL);
}
