/*	Tests of the discretisation: element and side tables, numbering, extrapolation
	weights, geometry summary and the errors of small 1D, 2D and rotation-symmetric
	constructions. Expected values are worked out by hand from the step widths.
*/
#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <VALLORN_Assignment.h>

#include "ModelSetupTestHelpers.h"

using namespace ModelSetupTest;
using VALLORN_MODEL::ElementData;
using VALLORN_MODEL::SideData;

namespace {

const double PI_RINGS = 3.14159265359;

/*! The element at grid position (i, j, k); fails the test when there is none. */
const ElementData & elementAt(VALLORN_MODEL::ModelImpl & m, int i, int j, int k = 0) {
	for (const ElementData & e : m.elements)
		if (e.i == i && e.j == j && e.k == k)
			return e;
	ADD_FAILURE() << "no element at " << i << "," << j << "," << k;
	static ElementData none;
	return none;
}

/*! The side of an orientation at side matrix position (i, j, k); nullptr when it was removed. */
const SideData * sideAt(VALLORN_MODEL::ModelImpl & m, int orientation, int i, int j, int k = 0) {
	for (const SideData & s : m.sides)
		if (s.orientation == orientation && s.i == i && s.j == j && s.k == k)
			return &s;
	return nullptr;
}

/*! Checks the table invariants: numbers are positions, neighbour and side links agree. */
void checkTableConsistency(VALLORN_MODEL::ModelImpl & m) {
	for (std::size_t n = 0; n < m.elements.size(); ++n) {
		const ElementData & e = m.elements[n];
		EXPECT_EQ(e.n, static_cast<int>(n));
		ASSERT_NE(e.mat, nullptr);
		for (int d = 0; d < 6; ++d) {
			const ElementData * nb = e.neighbors[d];
			if (nb != nullptr) {
				// the neighbour lies one step away and points back
				const int axis = d / 2;
				const int step = (d % 2 == 0) ? -1 : 1;
				const int idx[3] = { e.i, e.j, e.k };
				const int nidx[3] = { nb->i, nb->j, nb->k };
				for (int a = 0; a < 3; ++a)
					EXPECT_EQ(nidx[a], idx[a] + (a == axis ? step : 0));
				EXPECT_EQ(nb->neighbors[d ^ 1], &e);
			}
			const SideData * s = e.sides[d];
			if (s != nullptr) {
				EXPECT_EQ(s->orientation, d / 2);
				EXPECT_EQ((d % 2 == 0) ? s->elementRight : s->elementLeft, &e);
			}
		}
	}
	for (std::size_t n = 0; n < m.sides.size(); ++n) {
		const SideData & s = m.sides[n];
		EXPECT_EQ(s.n, static_cast<int>(n));
		// the flux loops read the side's copies of its elements' numbers and materials
		EXPECT_EQ(s.elementLeftNumber, s.elementLeft != nullptr ? s.elementLeft->n : -1) << "side " << n;
		EXPECT_EQ(s.elementRightNumber, s.elementRight != nullptr ? s.elementRight->n : -1) << "side " << n;
		EXPECT_EQ(s.materialLeft, s.elementLeft != nullptr ? s.elementLeft->mat : nullptr) << "side " << n;
		EXPECT_EQ(s.materialRight, s.elementRight != nullptr ? s.elementRight->mat : nullptr) << "side " << n;
	}
}

} // namespace


TEST(DiscretizationTest, Wall1D) {
	TestModel m("Wall1D.v6p");
	m.setupAll();

	ASSERT_EQ(m->elements.size(), 3u);
	EXPECT_EQ(m->elementCount(), 3u);
	EXPECT_EQ(m->halfBandwidth, 1);
	EXPECT_EQ(m->systemSize, 6u);
	EXPECT_EQ(m->usedExtentX, 3);
	EXPECT_EQ(m->usedExtentY, 1);
	EXPECT_EQ(m->usedExtentZ, 1);
	EXPECT_EQ(m->gridDimension(), 0);
	checkTableConsistency(*m);

	const double widths[] = { 0.01, 0.02, 0.04 };
	const double centres[] = { 0.005, 0.02, 0.05 };
	for (int i = 0; i < 3; ++i) {
		SCOPED_TRACE(i);
		const ElementData & e = elementAt(*m, i, 0);
		EXPECT_DOUBLE_EQ(e.dx, widths[i]);
		EXPECT_DOUBLE_EQ(e.x, centres[i]);
		EXPECT_DOUBLE_EQ(e.y, 0.25);
		EXPECT_DOUBLE_EQ(e.z, 0.5);
		EXPECT_DOUBLE_EQ(e.V, widths[i] * 0.5 * 1.0);
		EXPECT_EQ(e.mat, &m->materials[i < 2 ? 0 : 1]);
		// default anisotropy UUU: all grid directions use the U direction
		for (int entry = 0; entry < 9; ++entry)
			EXPECT_EQ(e.directionMatrix[entry], entry < 3 ? 1.0 : 0.0);
	}

	// only the four x faces are kept: two boundary sides, two internal sides
	ASSERT_EQ(m->sides.size(), 4u);
	EXPECT_EQ(m->sideCount, 4u);
	EXPECT_EQ(m->internalSideCount, 2u);
	EXPECT_EQ(m->boundarySideCount, 2u);

	const SideData * left = sideAt(*m, 0, 0, 0);
	const SideData * inner01 = sideAt(*m, 0, 1, 0);
	const SideData * inner12 = sideAt(*m, 0, 2, 0);
	const SideData * right = sideAt(*m, 0, 3, 0);
	ASSERT_TRUE(left && inner01 && inner12 && right);
	ASSERT_NE(left->assignedInterface, nullptr);
	EXPECT_EQ(left->assignedInterface->m_name, "Outside");
	ASSERT_NE(right->assignedInterface, nullptr);
	EXPECT_EQ(right->assignedInterface->m_name, "Inside");
	EXPECT_EQ(inner01->assignedInterface, nullptr);

	// internal sides: half the sum of both widths; fractions of the sum
	EXPECT_DOUBLE_EQ(inner01->distance, 0.015);
	EXPECT_DOUBLE_EQ(inner01->widthFractionLeft, 1.0 / 3);
	EXPECT_DOUBLE_EQ(inner01->widthFractionRight, 2.0 / 3);
	EXPECT_DOUBLE_EQ(inner12->x, 0.03);
	EXPECT_DOUBLE_EQ(inner12->area, 0.5);
	// boundary sides: the full width of their element
	EXPECT_DOUBLE_EQ(left->distance, 0.01);
	EXPECT_DOUBLE_EQ(right->distance, 0.04);
	EXPECT_DOUBLE_EQ(right->x, 0.07);

	// extrapolation from the boundary element and its inner neighbour
	const ElementData & e0 = elementAt(*m, 0, 0);
	const ElementData & e1 = elementAt(*m, 1, 0);
	const ElementData & e2 = elementAt(*m, 2, 0);
	EXPECT_EQ(left->elementRight, &e0);
	EXPECT_EQ(left->elementLeft, nullptr);
	EXPECT_EQ(left->extrapolationElement, e0.n);
	EXPECT_EQ(left->extrapolationNeighbor, e1.n);
	EXPECT_DOUBLE_EQ(left->extrapolationWeight, 0.01 / 0.03);
	EXPECT_EQ(right->extrapolationElement, e2.n);
	EXPECT_EQ(right->extrapolationNeighbor, e1.n);
	EXPECT_DOUBLE_EQ(right->extrapolationWeight, 0.04 / 0.06);
	EXPECT_EQ(inner01->extrapolationElement, -1);

	EXPECT_EQ(e0.sides[0], left);
	EXPECT_EQ(e0.sides[1], inner01);
	EXPECT_EQ(e2.sides[1], right);
	EXPECT_EQ(e0.sides[2], nullptr);	// y faces without interface are removed
	EXPECT_EQ(e0.sides[4], nullptr);

	// interfaces know their sides and area
	const std::vector<VALLORN::Interface> & ifaces = m->project.conditions.interfaces;
	ASSERT_EQ(ifaces.size(), 2u);
	for (const VALLORN::Interface & iface : ifaces) {
		ASSERT_EQ(iface.m_elementIndices.size(), 1u);
		EXPECT_DOUBLE_EQ(iface.m_elementArea, 0.5);
		EXPECT_EQ(m->sides[iface.m_elementIndices[0]].assignedInterface, &iface);
	}

	// planar geometry: the summary lists areas (volume / depth)
	const std::string info = VallornTest::TempDir::readFile(m->directories.m_logDir.str() + "/GeometryInfo.txt");
	const std::string expected =
		"Material                                           Area [m2]\n"
		"------------------------------------------------------------\n"
		"Brick                                              0.015\n"
		"Insulation                                         0.02\n";
	EXPECT_EQ(info, expected);
}


TEST(DiscretizationTest, Grid2DWithVoidCell) {
	VallornTest::CapturingMessageHandler capture;
	TestModel m("Grid2D.v6p");
	m.setupAll();

	ASSERT_EQ(m->elements.size(), 11u);
	EXPECT_EQ(m->gridDimension(), 1);
	checkTableConsistency(*m);

	// neighbours toward the void cell are missing
	EXPECT_EQ(elementAt(*m, 2, 1).neighbors[3], nullptr);
	EXPECT_EQ(elementAt(*m, 1, 2).neighbors[1], nullptr);
	EXPECT_EQ(elementAt(*m, 3, 2).neighbors[0], nullptr);
	EXPECT_EQ(elementAt(*m, 1, 1).neighbors[1], &elementAt(*m, 2, 1));

	// x faces: 10 of 15 kept (7 internal, 3 boundary); y faces: 11 of 16 (7 internal, 4 boundary)
	EXPECT_EQ(m->sides.size(), 21u);
	EXPECT_EQ(m->internalSideCount, 14u);
	EXPECT_EQ(m->boundarySideCount, 7u);

	// the face between the void cell and the cell below is kept because it has an interface
	const SideData * gap = sideAt(*m, 1, 2, 2);
	ASSERT_NE(gap, nullptr);
	ASSERT_NE(gap->assignedInterface, nullptr);
	EXPECT_EQ(gap->assignedInterface->m_name, "Gap");
	EXPECT_EQ(gap->elementLeft, &elementAt(*m, 2, 1));
	EXPECT_EQ(gap->elementRight, nullptr);
	EXPECT_DOUBLE_EQ(gap->distance, 0.2);
	EXPECT_DOUBLE_EQ(gap->area, 0.2 * 0.5);
	EXPECT_DOUBLE_EQ(gap->extrapolationWeight, 0.2 / 0.3);
	// void cell faces without interface are gone; the open face above the void cell as well
	EXPECT_EQ(sideAt(*m, 0, 2, 2), nullptr);
	EXPECT_EQ(sideAt(*m, 0, 3, 2), nullptr);
	EXPECT_EQ(sideAt(*m, 1, 2, 3), nullptr);
	// the internal face that "Wrong" names keeps no interface
	const SideData * wrong = sideAt(*m, 0, 1, 0);
	ASSERT_NE(wrong, nullptr);
	EXPECT_EQ(wrong->assignedInterface, nullptr);

	const SideData * top0 = sideAt(*m, 1, 0, 3);
	ASSERT_NE(top0, nullptr);
	EXPECT_EQ(top0->assignedInterface->m_name, "Inside");
	EXPECT_DOUBLE_EQ(top0->y, 0.4);
	EXPECT_DOUBLE_EQ(top0->x, 0.05);
	EXPECT_DOUBLE_EQ(top0->extrapolationWeight, 0.1 / 0.3);

	const VALLORN::Interface * inside = top0->assignedInterface;
	EXPECT_EQ(inside->m_elementIndices.size(), 3u);
	EXPECT_DOUBLE_EQ(inside->m_elementArea, (0.1 + 0.1 + 0.1) * 0.5);

	// one warning per pass naming each misplaced interface once
	std::vector<std::string> warnings;
	for (const auto & e : capture.entries)
		if (e.type == KOR::MSG_WARNING)
			warnings.push_back(e.text);
	const std::vector<std::string> expectedWarnings = {
		"The following interfaces are assigned in the interior of the construction (between two material elements) or "
		"to a void area. This is invalid and the respective interface assignments are ignored in the calculation.",
		"  'Inside'",
		"The following interfaces are assigned in the interior of the construction (between two material elements) or "
		"to a void area. This is invalid and the respective interface assignments are ignored in the calculation.",
		"  'Wrong'"
	};
	EXPECT_EQ(warnings, expectedWarnings);

	// messages of the summary
	bool totalSides = false;
	bool reducedSides = false;
	for (const std::string & t : capture.texts()) {
		totalSides |= (t == "Total side count   : 55\n");
		reducedSides |= (t == "Reduced side count : 21\n");
	}
	EXPECT_TRUE(totalSides);
	EXPECT_TRUE(reducedSides);

	const std::string info = VallornTest::TempDir::readFile(m->directories.m_logDir.str() + "/GeometryInfo.txt");
	EXPECT_NE(info.find("Brick                                              0.18\n"), std::string::npos) << info;
}


TEST(DiscretizationTest, RotationSymmetricRings) {
	TestModel m("RSym.v6p");
	m.setupAll();
	ASSERT_EQ(m->elements.size(), 4u);
	checkTableConsistency(*m);

	const double r1 = 0.1;
	const double r2 = 0.3;
	for (const ElementData & e : m->elements) {
		EXPECT_EQ(e.dz, 0.0);
		EXPECT_EQ(e.sides[4], nullptr);
		EXPECT_EQ(e.sides[5], nullptr);
		const double expectedV = (e.i == 0) ? r1 * r1 * PI_RINGS * 0.5 : (r2 * r2 - r1 * r1) * PI_RINGS * 0.5;
		EXPECT_DOUBLE_EQ(e.V, expectedV);
	}
	// no z faces at all; y faces are full rings, x faces cylinder mantles
	for (const SideData & s : m->sides)
		EXPECT_NE(s.orientation, 2);
	const SideData * ground1 = sideAt(*m, 1, 1, 0);
	ASSERT_NE(ground1, nullptr);
	EXPECT_EQ(ground1->assignedInterface->m_name, "Ground");
	EXPECT_DOUBLE_EQ(ground1->area, (r2 * r2 - r1 * r1) * PI_RINGS);
	const SideData * inner = sideAt(*m, 0, 1, 1);
	ASSERT_NE(inner, nullptr);
	EXPECT_DOUBLE_EQ(inner->area, 2 * PI_RINGS * r1 * 0.5);
	const SideData * outer = sideAt(*m, 0, 2, 0);
	ASSERT_NE(outer, nullptr);
	EXPECT_DOUBLE_EQ(outer->area, 2 * PI_RINGS * r2 * 0.5);
	EXPECT_DOUBLE_EQ(outer->extrapolationWeight, 0.2 / 0.3);
	EXPECT_EQ(m->sides.size(), 8u);	// 4 of 6 y faces, 4 of 6 x faces

	const std::string info = VallornTest::TempDir::readFile(m->directories.m_logDir.str() + "/GeometryInfo.txt");
	EXPECT_EQ(info.find("Material                                           Volume [m3]\n"), 0u) << info;
}


TEST(DiscretizationTest, NumberingErrorsAndEdgeOnlyContact) {
	VallornTest::TempDir dir;
	const std::string brick = materialRef("Brick", "Brick_17.m6");
	struct Case {
		std::string		assignments;
		std::string		message;
	};
	const Case cases[] = {
		{ assignment("Material", "Element", "VOID", "0 0 1 1"), "Calculation grid doesn't contain any elements." },
		{ assignment("Material", "Element", "Brick", "1 1 1 1"), "Just one element specified. Discretization missing?" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		const std::string file = writeProject(dir, "p.v6p", "0.1 0.1", "0.1 0.1", "1", brick, "", c.assignments);
		TestModel m(file);
		m->setupMaterials();
		VallornTest::CapturingMessageHandler capture;
		VallornTest::expectKORException([&]() { m->setupDiscretization(); }, c.message,
										"[ModelImpl::gridNumberingCuthillMcKee]");
	}

	// two elements touching only at an edge are no neighbours: two domains, no internal side
	const std::string file = writeProject(dir, "diag.v6p", "0.1 0.1", "0.1 0.1", "1", brick, "",
										  assignment("Material", "Element", "Brick", "0 0 0 0") +
										  assignment("Material", "Element", "Brick", "1 1 1 1"));
	TestModel m(file);
	m->setupMaterials();
	VallornTest::CapturingMessageHandler capture;
	m->setupDiscretization();
	ASSERT_EQ(m->elements.size(), 2u);
	for (const ElementData & e : m->elements)
		for (const ElementData * nb : e.neighbors)
			EXPECT_EQ(nb, nullptr);
	EXPECT_TRUE(m->sides.empty());
	// without interfaces every orientation warns once; the two elements without material are
	// named once as well
	EXPECT_EQ(capture.count(KOR::MSG_WARNING), 4u);
	const std::vector<std::string> warnings = capture.texts(KOR::MSG_WARNING);
	EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Construction elements without material assignment (left out "
						 "of the construction, ranges 'left bottom right top'): 1 0 1 0, 0 1 0 1."), 1);
}


TEST(DiscretizationTest, GeometryErrors) {
	VallornTest::TempDir dir;
	const std::string brick = materialRef("Brick", "Brick_17.m6");
	const std::string interfaces = "<Interfaces>" + detailedInterface("Surface") + "</Interfaces>";
	struct Case {
		std::string		xSteps;
		std::string		zSteps;
		std::string		assignments;
		std::string		message;
		std::string		funcId;
	};
	const Case cases[] = {
		// a boundary element without inner neighbour: above the face, below the face
		{ "0.1 0.1", "1", assignment("Material", "Element", "Brick", "0 0 0 1") +
						  assignment("Interface", "Right", "Surface", "0 0 0 1"),
		  "Extrapolation of temperature boundary value failed: refine discretization grid!", "[ModelImpl::setupDiscretization]" },
		{ "0.1 0.1", "1", assignment("Material", "Element", "Brick", "1 0 1 1") +
						  assignment("Interface", "Left", "Surface", "1 0 1 1"),
		  "Calculation of weight factors failed (single element material layer at boundary): refine discretization grid!",
		  "[ModelImpl::setupDiscretization]" },
		// zero z widths between two used elements of a three-dimensional grid
		{ "0.1 0.1", "0 0", assignment("Material", "Element", "Brick", "0 0 0 1 1 1"),
		  "Invalid element dimensions would cause division by 0!", "[ModelImpl::setupDiscretization]" },
		{ "0.1 0", "1", assignment("Material", "Element", "Brick", "0 0 1 1"),
		  "Invalid dimensions for element 1,0 !", "[ModelImpl::initElementMatrix3D]" },
		// a range outside the grid
		{ "0.1 0.1", "1", assignment("Material", "Element", "Brick", "0 0 2 0"),
		  "Matrix index [2,0,0] out of range! Matrix dimensions are [2,2,1].", "[KOR::matrix_3d::at()]" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		const std::string file = writeProject(dir, "p.v6p", c.xSteps, "0.1 0.1", c.zSteps, brick, interfaces, c.assignments);
		TestModel m(file);
		m->setupMaterials();
		VallornTest::CapturingMessageHandler capture;
		VallornTest::expectKORException([&]() { m->setupDiscretization(); }, c.message, c.funcId);
	}
}


TEST(DiscretizationTest, MissingStepVectors) {
	struct Case {
		const char *	project;
		int				emptied;	///< 0 x, 1 y, 2 z
		const char *	message;
	};
	const Case cases[] = {
		{ "Wall1D.v6p", 0, "Invalid or missing discretization of dx, dy or dz vector!" },
		{ "Wall1D.v6p", 1, "Invalid or missing discretization of dx, dy or dz vector!" },
		{ "Wall1D.v6p", 2, "Invalid or missing discretization of dx, dy or dz vector!" },
		{ "RSym.v6p", 0, "Invalid or missing discretization (dx and dy vectors)!" },
		{ "RSym.v6p", 1, "Invalid or missing discretization (dx and dy vectors)!" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.project) + " " + std::to_string(c.emptied));
		TestModel m(c.project);
		m->setupMaterials();
		VALLORN::Disc & disc = m->project.discretization;
		KOR::UnitVector * steps[] = { &disc.m_xSteps, &disc.m_ySteps, &disc.m_zSteps };
		steps[c.emptied]->m_values.clear();
		VallornTest::CapturingMessageHandler capture;
		VallornTest::expectKORException([&]() { m->setupDiscretization(); }, c.message, "[ModelImpl::setupDiscretization]");
	}
}


TEST(DiscretizationTest, GridDimension) {
	struct Case {
		int x, y, z, dimension;
	};
	const Case cases[] = {
		{ 5, 1, 1, 0 }, { 1, 5, 1, 0 }, { 1, 1, 1, 0 }, { 3, 2, 1, 1 }, { 2, 2, 2, 2 }, { 1, 1, 3, 2 }
	};
	VALLORN_MODEL::ModelImpl m;
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.x) + "x" + std::to_string(c.y) + "x" + std::to_string(c.z));
		m.usedExtentX = c.x;
		m.usedExtentY = c.y;
		m.usedExtentZ = c.z;
		EXPECT_EQ(m.gridDimension(), c.dimension);
	}
}


TEST(DiscretizationTest, LongGridIsSetUpInLinearTime) {
	// 100 000 columns of 0.1 mm of the second material behind the three elements of the
	// project: the side positions are the grid lines (independent answer: i times the width),
	// and the set-up takes about a second instead of the minutes that summing the steps for
	// every side took
	const std::size_t extra = 100000;
	TestModel m("Wall1D.v6p");
	std::vector<double> & x = m->project.discretization.m_xSteps.m_values;
	const std::size_t first = x.size();
	const double firstWidth = x[0] + x[1] + x[2];
	x.resize(first + extra, 1e-4);
	for (VALLORN::Assignment & a : m->project.assignments.m_assignments)
		if (a.m_type == VALLORN::Assignment::AT_Material && a.m_range.m_left == 2)
			a.m_range.m_right = static_cast<unsigned int>(first + extra - 1);
	const auto start = std::chrono::steady_clock::now();
	m.setupAll();
	const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	EXPECT_LT(seconds, 30.0);
	ASSERT_EQ(m->elements.size(), first + extra);
	for (std::size_t i : { first, first + 1000, first + extra - 1 }) {	// internal sides
		SCOPED_TRACE(i);
		const SideData * s = sideAt(*m, 0, static_cast<int>(i), 0);
		ASSERT_NE(s, nullptr);
		EXPECT_NEAR(s->x, firstWidth + double(i - first) * 1e-4, 1e-9);
	}
}
