/*	Faces between air and other materials: found, grouped by connection and equal kind, and
	condensed into rectangles, on small grids whose answers are counted by hand.
*/
#include <gtest/gtest.h>

#include <VALLORN_Project.h>

#include "VlrAirMaterialBoundaryAnalysis.h"
#include "VlrProjectTestSupport.h"

using VALLORN::Assignment;

namespace {

/*! A project of nx x ny cells with the materials "Brick", "Air" and "Wood"; every cell a material. */
class SmallGrid {
public:
	SmallGrid(unsigned int nx, unsigned int ny) : m_nx(nx), m_ny(ny) {
		m_project.discretization.m_xSteps.m_values.assign(nx, 0.01);
		m_project.discretization.m_ySteps.m_values.assign(ny, 0.01);
		for (const char * n : { "Brick", "Air", "Wood" }) {
			VALLORN::MaterialReference r;
			r.m_name = n;
			m_project.materials.m_materialReferences.push_back(r);
		}
		fill(0, 0, nx - 1, ny - 1, "Brick");
		m_result.airMaterials.insert("Air");
	}
	/*! A material assignment over the cells, later ones over earlier ones. */
	void fill(unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2, const char * material) {
		Assignment a{ Assignment::AT_Material };
		a.m_location = Assignment::AL_Element;
		a.m_reference = material;
		a.m_range.set(x1, y1, 0, x2, y2, 0);
		m_project.assignments.m_assignments.push_back(a);
	}
	void contact(unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2, Assignment::location_t loc, const char * name) {
		Assignment a{ Assignment::AT_ContactCondition };
		a.m_location = loc;
		a.m_reference = name;
		a.m_range.set(x1, y1, 0, x2, y2, 0);
		m_project.assignments.m_assignments.push_back(a);
	}
	const AirMaterialBoundaryAnalysisResult & run() {
		findAirMaterialBoundaries(m_project, m_result);
		return m_result;
	}
	unsigned int m_nx, m_ny;
	VALLORN::Project m_project;
	AirMaterialBoundaryAnalysisResult m_result;
};

std::string rangeText(const AirMaterialBoundaryRange & r) {
	return "[" + std::to_string(r.x1) + ", " + std::to_string(r.y1) + ", " + std::to_string(r.z1) + "] - [" +
		   std::to_string(r.x2) + ", " + std::to_string(r.y2) + ", " + std::to_string(r.z2) + "]";
}


TEST(AirMaterialBoundaries, BrickAirBrickGivesTwoSeparateXFaces) {
	SmallGrid g(3, 1);
	g.fill(1, 0, 1, 0, "Air");
	const AirMaterialBoundaryAnalysisResult & r = g.run();
	ASSERT_EQ(r.boundaries.size(), 2u);
	EXPECT_EQ(r.boundaries[0].x, 1u);
	EXPECT_EQ(r.boundaries[1].x, 2u);
	EXPECT_EQ(r.boundaries[0].airMaterial, "Air");
	EXPECT_EQ(r.boundaries[0].adjacentMaterial, "Brick");
	ASSERT_EQ(r.groups.size(), 2u);
	EXPECT_EQ(rangeText(r.groups[0].ranges.at(0)), "[1, 0, 0] - [1, 0, 0]");
	EXPECT_EQ(rangeText(r.groups[1].ranges.at(0)), "[2, 0, 0] - [2, 0, 0]");
	EXPECT_TRUE(r.warnings.empty());
}


TEST(AirMaterialBoundaries, CavityInsideOneMaterialGivesFourSides) {
	SmallGrid g(7, 6);
	g.fill(2, 2, 4, 3, "Air");
	const AirMaterialBoundaryAnalysisResult & r = g.run();
	EXPECT_EQ(r.boundaries.size(), 10u);
	ASSERT_EQ(r.groups.size(), 4u);
	std::vector<std::string> ranges;
	for (const AirMaterialBoundaryGroup & grp : r.groups) {
		ASSERT_EQ(grp.ranges.size(), 1u);
		ranges.push_back(rangeText(grp.ranges[0]));
	}
	EXPECT_EQ(ranges, (std::vector<std::string>{ "[2, 2, 0] - [2, 3, 0]", "[5, 2, 0] - [5, 3, 0]",
												  "[2, 2, 0] - [4, 2, 0]", "[2, 4, 0] - [4, 4, 0]" }));
	EXPECT_EQ(r.groups[0].location, Assignment::AL_Left);
	EXPECT_EQ(r.groups[2].location, Assignment::AL_Bottom);
}


TEST(AirMaterialBoundaries, OtherMaterialsAndContactsSplitGroups) {
	SmallGrid g(7, 6);
	g.fill(2, 2, 4, 3, "Air");
	g.fill(5, 3, 5, 3, "Wood");			// the right side of the cavity: brick below, wood above
	g.contact(2, 1, 4, 1, Assignment::AL_Top, "Joint");	// the bottom faces carry a contact
	g.contact(2, 1, 2, 1, Assignment::AL_Top, "Joint");	// assigned twice on one face: listed once
	const AirMaterialBoundaryAnalysisResult & r = g.run();
	EXPECT_EQ(r.boundaries.size(), 10u);
	ASSERT_EQ(r.groups.size(), 5u);
	EXPECT_EQ(r.groups[1].adjacentMaterial, "Brick");
	EXPECT_EQ(r.groups[2].adjacentMaterial, "Wood");
	EXPECT_EQ(r.groups[3].contactConditions, std::vector<std::string>{ "Joint" });
	EXPECT_TRUE(r.groups[4].contactConditions.empty());
	// two air cells side by side, or air against void, make no face
	SmallGrid h(3, 1);
	h.fill(0, 0, 1, 0, "Air");
	h.fill(2, 0, 2, 0, "VOID");
	EXPECT_TRUE(h.run().boundaries.empty());
}


/*! Faces of one kind at the in-plane keys (Back faces: u = x, v = y) and the ranges expected. */
struct KeySetCase {
	const char *									name;
	std::vector<std::pair<unsigned int, unsigned int>>	keys;
	std::vector<std::string>						ranges;
};

std::ostream & operator<<(std::ostream & os, const KeySetCase & c) { return os << c.name; }

class KeySets : public ::testing::TestWithParam<KeySetCase> {};

TEST_P(KeySets, GreedyRectangles) {
	std::vector<AirMaterialBoundary> faces;
	for (const auto & k : GetParam().keys) {
		AirMaterialBoundary b;
		b.location = Assignment::AL_Back;
		b.x = k.first;
		b.y = k.second;
		b.z = 1;
		b.airMaterial = "Air";
		b.adjacentMaterial = "Brick";
		faces.push_back(b);
	}
	const std::vector<AirMaterialBoundaryGroup> groups = groupAirMaterialBoundaries(faces);
	ASSERT_EQ(groups.size(), 1u);
	std::vector<std::string> ranges;
	std::size_t covered = 0;
	for (const AirMaterialBoundaryRange & r : groups[0].ranges) {
		ranges.push_back(rangeText(r));
		covered += r.boundaries.size();
	}
	EXPECT_EQ(ranges, GetParam().ranges);
	EXPECT_EQ(covered, faces.size());
}

INSTANTIATE_TEST_SUITE_P(Table, KeySets, ::testing::Values(
	KeySetCase{ "RowThenOne", { { 0, 0 }, { 1, 0 }, { 0, 1 } }, { "[0, 0, 1] - [1, 0, 1]", "[0, 1, 1] - [0, 1, 1]" } },
	KeySetCase{ "ColumnThenOne", { { 0, 0 }, { 0, 1 }, { 1, 1 } }, { "[0, 0, 1] - [0, 1, 1]", "[1, 1, 1] - [1, 1, 1]" } },
	KeySetCase{ "FullBlock", { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } }, { "[0, 0, 1] - [1, 1, 1]" } }
), [](const ::testing::TestParamInfo<KeySetCase> & info) { return std::string(info.param.name); });


TEST(AirMaterialBoundaries, CornersDoNotConnectAndBadIndicesWarn) {
	std::vector<AirMaterialBoundary> faces(2);
	faces[0].location = faces[1].location = Assignment::AL_Back;
	faces[1].x = 1;
	faces[1].y = 1;
	EXPECT_EQ(groupAirMaterialBoundaries(faces).size(), 2u);
	// an unknown material in an assignment: no face there, and the whole analysis names it
	SmallGrid g(3, 1);
	g.fill(1, 0, 1, 0, "Nowhere");
	EXPECT_TRUE(g.run().boundaries.empty());
}


/*! With the main window's handler: the material files decide what is air. */
class AnalysisWithFiles : public VlrProjectTest::UndoFixture {};

TEST_F(AnalysisWithFiles, AirFlagFromTheFilesAndWarningsForTheRest) {
	SmallGrid g(4, 1);
	const std::string dir = std::string(VALLORN_SOURCE_DIR) + "/data/examples/materials/";
	std::vector<VALLORN::MaterialReference> & refs = g.m_project.materials.m_materialReferences;
	refs[0].m_filePath = KOR::Path(dir + "ClayBrick_101.m6");
	refs[1].m_filePath = KOR::Path(dir + "RoomAir_107.m6");
	refs[2].m_filePath = KOR::Path(dir + "NoSuchFile.m6");
	g.fill(1, 0, 1, 0, "Air");
	g.fill(2, 0, 2, 0, "Wood");
	g.fill(3, 0, 3, 0, "Nowhere");
	const AirMaterialBoundaryAnalysisResult r = analyzeAirMaterialBoundaries(g.m_project, handler());
	EXPECT_EQ(r.airMaterials, std::set<std::string>{ "Air" });
	EXPECT_EQ(r.checkedMaterials, (std::vector<std::string>{ "Brick", "Air", "Wood" }));
	ASSERT_EQ(r.warnings.size(), 2u);
	EXPECT_EQ(r.warnings[0].rfind("Could not read material 'Wood': ", 0), 0u) << r.warnings[0];
	EXPECT_EQ(r.warnings[1], "Material assignment references unknown material 'Nowhere'.");
	// brick | air | wood | (nothing): two faces, the wood counts as a material all the same
	ASSERT_EQ(r.boundaries.size(), 2u);
	EXPECT_EQ(r.boundaries[1].adjacentMaterial, "Wood");
	EXPECT_EQ(r.groups.size(), 2u);
}

} // namespace
