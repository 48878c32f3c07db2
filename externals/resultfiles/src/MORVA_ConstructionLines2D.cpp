/*	Construction outline lines derived from a geometry's element table. */
#include "MORVA_ConstructionLines2D.h"

#include <cstdint>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"

#include "MORVA_GeoFile.h"

namespace MORVA {

namespace {

// Derives the outlines of a construction from the cells of a grid. generate() checks the element
// table, maps each cell to its element, marks every cell face as material change, boundary or
// nothing, and then joins neighbouring faces with the same marker into long lines. The lines end
// up in four lists, split by direction and by kind, which the query methods look at and clear()
// empties.
const char * const FUNC_ID_GENERATE = "[ConstructionLines2D::generate]";

const char * const MSG_INDEX_OUTSIDE_GRID	= "Element #%1 (row %2 of the element table) has grid indices i = %3, j = %4 "
											  "outside the grid of %5 x %6 cells.";
const char * const MSG_GRID_LINES			= "Grid lines do not fit the grid: %1 x grid lines for %2 columns, %3 y grid lines for %4 rows.";

/*! Element number that marks an unused element row. */
const std::uint32_t UNUSED_ELEMENT = 0xFFFFFFFF;

/*! Face markers. */
const int NO_LINE = 0;
const int MATERIAL_LINE = 1;
const int BOUNDARY_LINE = 2;

/*! An integer matrix as one block, row-wise. */
struct IntMatrix {
	// Row r starts at r * cols in the block. Access is not range-checked, so generate() must
	// verify the element indices beforehand.
	IntMatrix(std::size_t rows, std::size_t cols, int value) : m_cols(cols), m_data(rows * cols, value) {}
	int & operator()(std::size_t r, std::size_t c) { return m_data[r * m_cols + c]; }
	int operator()(std::size_t r, std::size_t c) const { return m_data[r * m_cols + c]; }
	std::size_t			m_cols;
	std::vector<int>	m_data;
};

} // namespace


ConstructionLines2D::ConstructionLines2D() :
	m_xUnit("m"),
	m_yUnit("m")
{
}


// One unit serves both axes. generate() copies grid coordinates as they are and never looks at the
// units.
ConstructionLines2D::ConstructionLines2D(const KOR::Unit & unit) :
	m_xUnit(unit),
	m_yUnit(unit)
{
}


// Only the lines go; the units stay.
void ConstructionLines2D::clear() {
	m_verticalMaterialLines.clear();
	m_horizontalMaterialLines.clear();
	m_verticalBoundaryLines.clear();
	m_horizontalBoundaryLines.clear();
}


bool ConstructionLines2D::empty() const {
	return m_verticalMaterialLines.empty() && m_horizontalMaterialLines.empty() &&
		   m_verticalBoundaryLines.empty() && m_horizontalBoundaryLines.empty();
}


bool ConstructionLines2D::verticalLinesEmpty() const {
	return m_verticalMaterialLines.empty() && m_verticalBoundaryLines.empty();
}


// All checks come before clear(), so the previous lines survive when an exception is thrown. A
// geometry without used elements is no error and leaves the object empty.
void ConstructionLines2D::generate(const GeoFile & geometry) {
	const std::vector<GeoFile::Element> & elements = geometry.m_elements;
	const std::size_t nx = geometry.m_xCenters.size();
	const std::size_t ny = geometry.m_yCenters.size();
	const std::vector<double> & xLines = geometry.m_xGridLines;
	const std::vector<double> & yLines = geometry.m_yGridLines;

	// check the input once, before anything is indexed with it
	bool anyElement = false;
	for (std::size_t e = 0; e < elements.size(); ++e) {
		const GeoFile::Element & el = elements[e];
		// Unused rows are skipped before their indices are looked at, so those may hold anything.
		if (el.n == UNUSED_ELEMENT)
			continue;
		anyElement = true;
		if (el.i >= nx || el.j >= ny)
			throw KOR::Exception(KOR::FormatText(MSG_INDEX_OUTSIDE_GRID).arg(el.n).arg(e).arg(el.i).arg(el.j)
								 .arg(nx).arg(ny), FUNC_ID_GENERATE);
	}
	// n cells have n + 1 grid lines, e.g. 3 columns need 4. Surplus lines are accepted and
	// ignored.
	if (anyElement && (xLines.size() < nx + 1 || yLines.size() < ny + 1))
		throw KOR::Exception(KOR::FormatText(MSG_GRID_LINES).arg(xLines.size()).arg(nx).arg(yLines.size()).arg(ny),
							 FUNC_ID_GENERATE);

	clear();
	if (!anyElement)
		return;

	// cell map: element row per cell, -1 for an empty cell; a later element replaces an earlier one
	IntMatrix cellMap(ny, nx, -1);
	for (std::size_t e = 0; e < elements.size(); ++e) {
		if (elements[e].n != UNUSED_ELEMENT)
			cellMap(elements[e].j, elements[e].i) = static_cast<int>(e);
	}

	IntMatrix horizontal(ny + 1, nx, NO_LINE);	// face below row r; row ny: above the last row
	IntMatrix vertical(ny, nx + 1, NO_LINE);	// face left of column c; column nx: right of the last one
	for (const GeoFile::Element & el : elements) {
		if (el.n == UNUSED_ELEMENT)
			continue;
		const std::size_t i = el.i, j = el.j;
		// Looks at the cell on the other side of a face. The grid edge is tested first, so the
		// index passed along with it is never used.
		auto marker = [&](bool atEdge, std::size_t ni, std::size_t nj) {
			if (atEdge)
				return BOUNDARY_LINE;
			const int neighbour = cellMap(nj, ni);
			if (neighbour == -1)
				return BOUNDARY_LINE;
			return elements[static_cast<std::size_t>(neighbour)].matnr != el.matnr ? MATERIAL_LINE : NO_LINE;
		};
		// An inner face is written from both of its cells with the same result, since the
		// comparison is symmetric. The conditional indices keep i - 1 from wrapping around at
		// column 0.
		vertical(j, i)		= marker(i == 0, i == 0 ? 0 : i - 1, j);
		vertical(j, i + 1)	= marker(i + 1 == nx, i + 1 == nx ? i : i + 1, j);
		horizontal(j, i)	= marker(j == 0, i, j == 0 ? 0 : j - 1);
		horizontal(j + 1, i)= marker(j + 1 == ny, i, j + 1 == ny ? j : j + 1);
	}

	// runs of equal non-zero markers become one line; a change between 1 and 2 ends one and starts the next
	auto emit = [](std::vector<Line> & material, std::vector<Line> & boundary, int marker, double pos, double start, double end) {
		(marker == BOUNDARY_LINE ? boundary : material).push_back(Line{ pos, start, end });
	};
	// Markers 2, 2, 1, 0 along a row give a boundary line from xLines[0] to xLines[2] and a
	// material line from xLines[2] to xLines[3]. Here d is the marker of the previous face and s
	// the column where the open run began, -1 if none is open.
	for (std::size_t r = 0; r <= ny; ++r) {
		int d = NO_LINE;
		long long s = -1;
		for (std::size_t c = 0; c < nx; ++c) {
			const int f = horizontal(r, c);
			if (f != d) {
				if (d != NO_LINE && s != -1) {
					emit(m_horizontalMaterialLines, m_horizontalBoundaryLines, d, yLines[r], xLines[static_cast<std::size_t>(s)], xLines[c]);
					s = -1;
				}
				if (f != NO_LINE)
					s = static_cast<long long>(c);
			}
			d = f;
		}
		// A run that reaches the last column meets no further change, so it is closed here.
		if (s != -1)
			emit(m_horizontalMaterialLines, m_horizontalBoundaryLines, d, yLines[r], xLines[static_cast<std::size_t>(s)], xLines[nx]);
	}
	// The same scan with the axes swapped: the position comes from the x grid lines, start and end
	// from the y grid lines.
	for (std::size_t c = 0; c <= nx; ++c) {
		int d = NO_LINE;
		long long s = -1;
		for (std::size_t r = 0; r < ny; ++r) {
			const int f = vertical(r, c);
			if (f != d) {
				if (d != NO_LINE && s != -1) {
					emit(m_verticalMaterialLines, m_verticalBoundaryLines, d, xLines[c], yLines[static_cast<std::size_t>(s)], yLines[r]);
					s = -1;
				}
				if (f != NO_LINE)
					s = static_cast<long long>(r);
			}
			d = f;
		}
		if (s != -1)
			emit(m_verticalMaterialLines, m_verticalBoundaryLines, d, xLines[c], yLines[static_cast<std::size_t>(s)], yLines[ny]);
	}
}

} // namespace MORVA
