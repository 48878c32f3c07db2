/*	The conversion of material rectangles into grid steps and material assignments, and back. */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <VALLORN_AssignmentOperations.h>

#include "VlrInput2DConstructionGrid.h"

namespace {

using namespace VlrInput2DConstructionGrid;

MaterialRect rect(const char * name, double x, double y, double w, double h) {
	MaterialRect r;
	r.name = name;
	r.x = x;
	r.y = y;
	r.width = w;
	r.height = h;
	return r;
}

/*! Material name per cell [x][y] of the merged result; "" for no material. */
std::vector<std::vector<std::string> > cellMaterials(const std::vector<VALLORN::Assignment> & list, unsigned int nx,
													unsigned int ny) {
	std::vector<std::vector<std::string> > cells(nx, std::vector<std::string>(ny));
	for (const VALLORN::Assignment & a : list) {
		EXPECT_EQ(a.m_type, VALLORN::Assignment::AT_Material);
		EXPECT_EQ(a.m_location, VALLORN::Assignment::AL_Element);
		EXPECT_EQ(a.m_range.m_back, 0u);
		EXPECT_EQ(a.m_range.m_front, 0u);
		for (unsigned int i = a.m_range.m_left; i <= a.m_range.m_right && i < nx; ++i)
			for (unsigned int j = a.m_range.m_bottom; j <= a.m_range.m_top && j < ny; ++j)
				cells[i][j] = a.m_reference;
	}
	return cells;
}

struct ConversionCase {
	const char *						name;
	std::vector<MaterialRect>			rects;
	std::vector<double>					xLines;
	std::vector<double>					yLines;
	std::vector<unsigned int>			leftOut;
	/*! Expected material per cell after merging, rows from the bottom, "." for none. */
	std::vector<std::string>			rowsBottomUp;
};

void PrintTo(const ConversionCase & c, std::ostream * os) {
	*os << c.name;
}

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, linesStepsAndMergedCells) {
	const ConversionCase & c = GetParam();
	AutoGrid g = computeAutoGrid(c.rects, 1e-4);
	ASSERT_EQ(g.xLines.size(), c.xLines.size());
	ASSERT_EQ(g.yLines.size(), c.yLines.size());
	for (std::size_t i = 0; i < c.xLines.size(); ++i)
		EXPECT_NEAR(g.xLines[i], c.xLines[i], 1e-12) << i;
	for (std::size_t i = 0; i < c.yLines.size(); ++i)
		EXPECT_NEAR(g.yLines[i], c.yLines[i], 1e-12) << i;
	// steps are the line distances
	ASSERT_EQ(g.xSteps.size(), c.xLines.empty() ? 0 : c.xLines.size() - 1);
	for (std::size_t i = 0; i < g.xSteps.size(); ++i)
		EXPECT_NEAR(g.xSteps[i], c.xLines[i + 1] - c.xLines[i], 1e-12);
	std::vector<unsigned int> leftOut;
	std::vector<VALLORN::Assignment> raw = rectangleAssignments(c.rects, g, 1e-4, &leftOut);
	EXPECT_EQ(leftOut, c.leftOut);
	std::vector<VALLORN::Assignment> merged = VALLORN::mergeAssignments(raw);
	const unsigned int nx = static_cast<unsigned int>(g.xSteps.size());
	const unsigned int ny = static_cast<unsigned int>(g.ySteps.size());
	ASSERT_EQ(ny, c.rowsBottomUp.size());
	auto cells = cellMaterials(merged, nx, ny);
	for (unsigned int j = 0; j < ny; ++j) {
		ASSERT_EQ(c.rowsBottomUp[j].size(), nx);
		for (unsigned int i = 0; i < nx; ++i) {
			char expected = c.rowsBottomUp[j][i];
			std::string want = expected == '.' ? std::string() : std::string("M") + expected;
			EXPECT_EQ(cells[i][j], want) << "cell " << i << "," << j;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(
	Rectangles, ConversionTest,
	::testing::Values(
		// the grid starts at the lowest rectangle edge, not at the drawing area's origin
		ConversionCase{"single", {rect("M1", 0.3, 0.2, 1.0, 0.5)}, {0.3, 1.3}, {0.2, 0.7}, {}, {"1"}},
		// edges within the tolerance share one line at their mean
		ConversionCase{"closeEdges", {rect("M1", 0, 0, 1.0, 1.0), rect("M2", 1.00006, 0, 1.0, 1.0)},
					   {0, 1.00003, 2.00006}, {0, 1}, {}, {"12"}},
		// clusters are anchored at their smallest member: a chain wider than the tolerance splits
		ConversionCase{"chainSplits",
					   {rect("M1", 0, 0, 1.0, 1), rect("M2", 1.00008, 0, 1, 1), rect("M3", 1.00016, 1, 1, 1)},
					   {0, 1.00004, 1.00016, 2.00012}, {0, 1, 2}, {}, {"122", "..3"}},
		// narrower than the tolerance: its edges merge and it covers nothing
		ConversionCase{"thinRectangle", {rect("M1", 0, 0, 1, 1), rect("M2", 0.5, 0, 0.00005, 1)},
					   {0, 0.500025, 1}, {0, 1}, {1}, {"11"}},
		// the later rectangle holds the common cells, a later VOID empties them
		ConversionCase{"overlapLaterWins", {rect("M1", 0, 0, 2, 1), rect("M2", 1, 0, 2, 1)}, {0, 1, 2, 3}, {0, 1}, {},
					   {"122"}},
		ConversionCase{"voidOnTop", {rect("M1", 0, 0, 3, 1), rect("VOID", 1, 0, 1, 1)}, {0, 1, 2, 3}, {0, 1}, {},
					   {"1.1"}},
		// cells between rectangles get no assignment
		ConversionCase{"gapStaysEmpty", {rect("M1", 0, 0, 1, 1), rect("M2", 2, 1, 1, 1)}, {0, 1, 2, 3}, {0, 1, 2}, {},
					   {"1..", "..2"}},
		// unusable numbers give no lines and are named as left out
		ConversionCase{"nonFinite",
					   {rect("M1", 0, 0, 1, 1), rect("M2", std::numeric_limits<double>::quiet_NaN(), 0, 1, 1),
						rect("M3", 0, 0, std::numeric_limits<double>::infinity(), 1), rect("M4", 0, 0, 1, 0)},
					   {0, 1}, {0, 1}, {1, 2, 3}, {"1"}},
		ConversionCase{"none", {}, {}, {}, {}, {}}),
	[](const ::testing::TestParamInfo<ConversionCase> & info) { return std::string(info.param.name); });


TEST(AutoGridTest, logTextListsLinesOfTheSingleRectangle) {
	AutoGrid g = computeAutoGrid({rect("M1", 0.3, 0.2, 1.0, 0.5)}, 1e-4);
	EXPECT_EQ(autoGridLogText(g), "AutoGrid: 2 x-lines [0.3, 1.3], 2 y-lines [0.2, 0.7]");
}

TEST(AutoGridTest, toleranceIsSanitised) {
	EXPECT_EQ(sanitizedTolerance(-1), 1e-4);
	EXPECT_EQ(sanitizedTolerance(std::numeric_limits<double>::quiet_NaN()), 1e-4);
	EXPECT_EQ(sanitizedTolerance(std::numeric_limits<double>::infinity()), 1e-4);
	EXPECT_EQ(sanitizedTolerance(0), 1e-12);
	EXPECT_EQ(sanitizedTolerance(0.01), 0.01);
	// with a NaN tolerance lines 5e-5 apart still merge (default 1e-4)
	std::vector<double> lines{1.0, 1.00005, 3};
	mergeCloseLines(lines, std::numeric_limits<double>::quiet_NaN());
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_NEAR(lines[0], 1.000025, 1e-12);
}

TEST(AutoGridTest, findLineIndexTakesNearestLowerOnTieNoneForNaN) {
	std::vector<double> lines{0.0, 1.0, 1.5};
	EXPECT_EQ(findLineIndex(lines, 1.25, 0.25), 1);		// tie 1.0 / 1.5: the lower index
	EXPECT_EQ(findLineIndex(lines, 1.3, 0.25), 2);
	EXPECT_EQ(findLineIndex(lines, 0.5, 0.25), -1);
	EXPECT_EQ(findLineIndex(lines, std::numeric_limits<double>::quiet_NaN(), 1), -1);
	EXPECT_EQ(findLineIndex({}, 0, 1), -1);
}

TEST(RectanglesFromGridTest, onlyFittingMaterialElementAssignmentsBecomeRectangles) {
	auto material = [](unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2) {
		VALLORN::Assignment a(VALLORN::Assignment::AT_Material);
		a.m_location = VALLORN::Assignment::AL_Element;
		a.m_reference = "Brick \xc3\xa4";
		a.m_range.set(x1, y1, 0, x2, y2, 0);
		return a;
	};
	std::vector<VALLORN::Assignment> list;
	list.push_back(material(1, 0, 1, 0));				// the Part's example
	list.push_back(material(0, 0, 2, 0));				// beyond the steps
	list.push_back(material(1, 0, 0, 0));				// reversed
	VALLORN::Assignment unset(VALLORN::Assignment::AT_Material);
	unset.m_location = VALLORN::Assignment::AL_Element;
	unset.m_range = VALLORN::Range();					// all UNSET: + 1 must not wrap
	list.push_back(unset);
	VALLORN::Assignment side = material(0, 0, 0, 0);
	side.m_location = VALLORN::Assignment::AL_Left;
	list.push_back(side);
	VALLORN::Assignment iface = material(0, 0, 0, 0);
	iface.m_type = VALLORN::Assignment::AT_Interface;
	list.push_back(iface);

	std::vector<MaterialRect> rects = rectanglesFromGrid({0.2, 0.3}, {0.5}, list);
	ASSERT_EQ(rects.size(), 1u);
	EXPECT_EQ(rects[0].name, QString::fromUtf8("Brick \xc3\xa4"));
	EXPECT_NEAR(rects[0].x, 0.2, 1e-15);
	EXPECT_NEAR(rects[0].width, 0.3, 1e-15);
	EXPECT_NEAR(rects[0].height, 0.5, 1e-15);

	// and the round trip through the automatic grid gives the cell back
	AutoGrid g = computeAutoGrid(rects, 1e-4);
	std::vector<VALLORN::Assignment> back = rectangleAssignments(rects, g, 1e-4);
	ASSERT_EQ(back.size(), 1u);
	EXPECT_EQ(back[0].m_reference, "Brick \xc3\xa4");
	EXPECT_EQ(back[0].m_range, VALLORN::Range(0, 0, 0, 0, 0, 0));
}

TEST(MaterialRectTest, equalWithin1e12AndByExactName) {
	MaterialRect a = rect("A", 1, 2, 3, 4);
	MaterialRect b = a;
	b.x += 5e-13;
	EXPECT_EQ(a, b);
	b.x += 1e-12;
	EXPECT_NE(a, b);
	EXPECT_NE(a, rect("a", 1, 2, 3, 4));
}

TEST(MaterialColorTest, voidWhiteMappedKeptNewFromPaletteByMapSize) {
	std::map<QString, QColor> colors;
	colors["VOID"] = Qt::white;
	colors["Concrete"] = QColor(10, 20, 30);
	colors["Brick"] = QColor(1, 2, 3);
	EXPECT_EQ(colorForMaterial(colors, "VOID"), QColor(Qt::white));
	EXPECT_EQ(colorForMaterial(colors, "Concrete"), QColor(10, 20, 30));
	// three entries: palette entry 3, kept afterwards
	EXPECT_EQ(colorForMaterial(colors, "New"), QColor("#ffebbe"));
	EXPECT_EQ(colorForMaterial(colors, "Other"), QColor("#e1d7ff"));
	EXPECT_EQ(colorForMaterial(colors, "New"), QColor("#ffebbe"));
	// wraps after twelve
	for (int i = 0; i < 7; ++i)
		colorForMaterial(colors, QString("X%1").arg(i));
	EXPECT_EQ(colors.size(), 12u);
	EXPECT_EQ(colorForMaterial(colors, "Wrap"), QColor("#ffd2d2"));
}

} // namespace
