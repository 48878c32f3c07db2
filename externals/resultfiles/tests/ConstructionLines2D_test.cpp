/*	Tests of the construction outline: material and boundary lines of small grids
	worked out by hand, and the refusal of element indices outside the grid.
*/
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "KOR_Exception.h"

#include "MORVA_ConstructionLines2D.h"
#include "MORVA_GeoFile.h"

#include <VallornTestSupport.h>

using MORVA::ConstructionLines2D;
using MORVA::GeoFile;

namespace {

/*! Centres and grid lines rising from 0 of one direction's widths. */
void risingGrid(const std::vector<double> & widths, std::vector<double> & centers, std::vector<double> & lines) {
	double pos = 0;
	lines.push_back(0);
	for (double w : widths) {
		centers.push_back(pos + w / 2);
		pos += w;
		lines.push_back(pos);
	}
}

/*! A grid with the given x and y widths (centres and grid lines rising from 0). */
GeoFile grid(const std::vector<double> & xw, const std::vector<double> & yw) {
	GeoFile g;
	g.m_xWidths = xw;
	g.m_yWidths = yw;
	risingGrid(xw, g.m_xCenters, g.m_xGridLines);
	risingGrid(yw, g.m_yCenters, g.m_yGridLines);
	return g;
}

void addElement(GeoFile & g, unsigned int i, unsigned int j, unsigned int mat) {
	GeoFile::Element e;
	e.n = static_cast<unsigned int>(g.m_elements.size());
	e.i = i;
	e.j = j;
	e.matnr = mat;
	g.m_elements.push_back(e);
}

typedef std::tuple<double, double, double> L;

std::vector<L> lines(const std::vector<ConstructionLines2D::Line> & v) {
	std::vector<L> r;
	for (const ConstructionLines2D::Line & l : v)
		r.push_back(L(l.pos, l.start, l.end));
	return r;
}

} // namespace


TEST(ConstructionLines2D, Construction) {
	ConstructionLines2D c;
	EXPECT_EQ(c.m_xUnit.name(), "m");
	EXPECT_EQ(c.m_yUnit.name(), "m");
	EXPECT_TRUE(c.empty());
	EXPECT_TRUE(c.verticalLinesEmpty());
	ConstructionLines2D mm{ KOR::Unit("mm") };
	EXPECT_EQ(mm.m_yUnit.name(), "mm");
	mm.m_horizontalBoundaryLines.push_back({ 1, 2, 3 });
	EXPECT_FALSE(mm.empty());
	EXPECT_TRUE(mm.verticalLinesEmpty());
	mm.m_verticalMaterialLines.push_back({ 1, 2, 3 });
	EXPECT_FALSE(mm.verticalLinesEmpty());
}


TEST(ConstructionLines2D, SingleCell) {
	GeoFile g = grid({ 0.5 }, { 2 });
	addElement(g, 0, 0, 0);
	ConstructionLines2D c;
	c.generate(g);
	EXPECT_EQ(lines(c.m_horizontalBoundaryLines), std::vector<L>({ L(0, 0, 0.5), L(2, 0, 0.5) }));
	EXPECT_EQ(lines(c.m_verticalBoundaryLines), std::vector<L>({ L(0, 0, 2), L(0.5, 0, 2) }));
	EXPECT_TRUE(c.m_horizontalMaterialLines.empty());
	EXPECT_TRUE(c.m_verticalMaterialLines.empty());
}


TEST(ConstructionLines2D, TwoMaterialsSideBySide) {
	GeoFile g = grid({ 1, 2 }, { 2 });
	addElement(g, 0, 0, 0);
	addElement(g, 1, 0, 1);
	ConstructionLines2D c;
	c.generate(g);
	EXPECT_EQ(lines(c.m_verticalMaterialLines), std::vector<L>({ L(1, 0, 2) }));
	EXPECT_EQ(lines(c.m_verticalBoundaryLines), std::vector<L>({ L(0, 0, 2), L(3, 0, 2) }));
	// top and bottom boundary run over both columns as one line each
	EXPECT_EQ(lines(c.m_horizontalBoundaryLines), std::vector<L>({ L(0, 0, 3), L(2, 0, 3) }));
	EXPECT_TRUE(c.m_horizontalMaterialLines.empty());
}


TEST(ConstructionLines2D, EmptyCellAndMarkerChanges) {
	// 3 x 2 grid, materials:   row 1:  A  .  B
	//                          row 0:  A  A  A
	GeoFile g = grid({ 1, 1, 1 }, { 1, 1 });
	addElement(g, 0, 0, 0);
	addElement(g, 1, 0, 0);
	addElement(g, 2, 0, 0);
	addElement(g, 0, 1, 0);
	addElement(g, 2, 1, 5);
	GeoFile::Element unused;
	unused.n = 0xFFFFFFFF;	// unused rows are ignored, whatever their indices
	unused.i = 77;
	unused.j = 99;
	g.m_elements.push_back(unused);
	ConstructionLines2D c;
	c.generate(g);
	// y = 1: under the empty cell a boundary, under B a material line: marker change 2 -> 1 splits the run
	EXPECT_EQ(lines(c.m_horizontalBoundaryLines), std::vector<L>({ L(0, 0, 3), L(1, 1, 2), L(2, 0, 1), L(2, 2, 3) }));
	EXPECT_EQ(lines(c.m_horizontalMaterialLines), std::vector<L>({ L(1, 2, 3) }));
	// x = 1 and x = 2: faces towards the empty cell are boundaries in row 1
	EXPECT_EQ(lines(c.m_verticalBoundaryLines), std::vector<L>({ L(0, 0, 2), L(1, 1, 2), L(2, 1, 2), L(3, 0, 2) }));
	EXPECT_TRUE(c.m_verticalMaterialLines.empty());
}


TEST(ConstructionLines2D, NoElements) {
	GeoFile g = grid({ 1, 1 }, { 1 });
	ConstructionLines2D c;
	c.m_verticalBoundaryLines.push_back({ 1, 2, 3 });
	c.generate(g);
	EXPECT_TRUE(c.empty());
	GeoFile none;
	c.generate(none);
	EXPECT_TRUE(c.empty());
}


TEST(ConstructionLines2D, IndicesOutsideTheGridAreRefused) {
	const char * const FID = "[ConstructionLines2D::generate]";
	GeoFile g = grid({ 1, 1 }, { 1 });
	addElement(g, 0, 0, 0);
	addElement(g, 2, 0, 0);
	ConstructionLines2D c;
	c.m_verticalBoundaryLines.push_back({ 1, 2, 3 });
	VallornTest::expectKORException([&]() { c.generate(g); },
		"Element #1 (row 1 of the element table) has grid indices i = 2, j = 0 outside the grid of 2 x 1 cells.", FID);
	EXPECT_EQ(c.m_verticalBoundaryLines.size(), 1u);	// unchanged on failure
	g.m_elements[1].i = 1;
	g.m_elements[1].j = 4000000000u;
	VallornTest::expectKORException([&]() { c.generate(g); },
		"Element #1 (row 1 of the element table) has grid indices i = 1, j = 4000000000 outside the grid of 2 x 1 cells.", FID);
	g.m_elements[1].j = 0;
	g.m_xGridLines.pop_back();
	VallornTest::expectKORException([&]() { c.generate(g); },
		"Grid lines do not fit the grid: 2 x grid lines for 2 columns, 2 y grid lines for 1 rows.", FID);
}
