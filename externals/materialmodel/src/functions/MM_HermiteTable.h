/*	A material function prepared as a table of cubic Hermite pieces.

	The storage and transport functions that the balance equations evaluate for
	every element are piecewise smooth: a linear spline of the material file, or
	a power of ten of one (liquid pressure over the moisture content, liquid and
	vapour conductivity). Evaluating the power costs an exponential per call. The
	table replaces it by one cubic polynomial: every interval of the function's
	own spline (its "knots") is divided into cells of equal width, and each cell
	holds the cubic Hermite interpolant of the function's smooth piece there
	(values and derivatives at the cell ends). Kinks of the spline therefore lie
	on cell ends, where the table is exact, and a linear piece is reproduced
	exactly by a single cell.

	The table is built once per material. The build compares the table with the
	function it stands for (the "exact" function, the material model's direct
	evaluation) at three inner points of every cell and refines an interval until
	the relative deviation stays within the bound; when the bound cannot be met
	within the cell budget the build fails and the table stays empty, so that the
	caller keeps the exact function.

	A lookup finds its cell in one step for most points: a fine uniform grid over
	the range holds, per grid cell lying inside one cubic cell, that cell (with
	the coordinates that give the same local position as the search); only grid
	cells across a cell end take the search through the knots. Where the range
	ends in one interval wider than all the others together (the straight
	extension of the Kirchhoff potential beyond saturation), the grid stops just
	inside it, and its last grid cell stands for the whole of it.

	Evaluation allocates nothing, makes no virtual call and may run in many
	threads on the same (const) table.
*/
#ifndef MM_HermiteTableH
#define MM_HermiteTableH

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace KOR {
	class LinearSpline;
}

namespace MM {

/*! Piecewise cubic Hermite table of a function y(x) over [xMin(), xMax()]. Copies are deep. */
class HermiteTable {
public:
	/*! Relative deviation from the exact function that the material tables keep. */
	static constexpr double DEFAULT_TOLERANCE = 1e-8;
	/*! Largest number of cells of one table (4 doubles each). */
	static constexpr unsigned int DEFAULT_MAX_CELLS = 1u << 16;

	/*! Value and derivative dy/dx of one smooth piece of the function. */
	struct Piece {
		double value;
		double derivative;
	};
	/*! The smooth piece k (between knots k and k+1) at x; called with x at both ends of the
		interval and inside it.
	*/
	typedef std::function<Piece(unsigned int k, double x)> PieceFunction;
	/*! The function the table stands for, for the check. */
	typedef std::function<double(double x)> ExactFunction;

	/*! Builds the table over the knots (at least two, strictly increasing and finite).
		\param piece Values and derivatives of the pieces; must agree with exact inside each interval.
		\param exact The function itself, compared with the table at three inner points per cell.
		\param relTol Largest accepted deviation |table - exact| / max(|exact|, absFloor).
		\param absFloor Magnitude below which the deviation is measured absolutely (against relTol*absFloor).
		\param maxCells Cell budget; refinement beyond it fails the build.
		\return true when the table meets the bound; false leaves the table empty (also for invalid
			knots or a non-finite value or derivative of a piece).
	*/
	bool build(const std::vector<double> & knots, const PieceFunction & piece, const ExactFunction & exact,
			   double relTol = DEFAULT_TOLERANCE, double absFloor = 0, unsigned int maxCells = DEFAULT_MAX_CELLS);

	/*! Builds the table of a linear spline over its points: one cell per interval reproduces it
		(to rounding). The spline is the exact function. Returns false (table empty) for a spline
		that is not valid or has fewer than two points.
	*/
	bool buildLinear(const KOR::LinearSpline & f);

	/*! Builds the table of sign*10^f(x) over the points of the linear spline f, checked against
		exact (the function that the caller evaluates directly, equal to sign*10^f(x) inside the
		spline's range). Returns false (table empty) when the bound is not met or f is unusable.
	*/
	bool buildPowerOfTen(const KOR::LinearSpline & f, double sign, const ExactFunction & exact);

	/*! Empties the table. */
	void clear();

	/*! True when the table holds no cells (not built or failed). */
	bool empty() const { return m_intervals.empty(); }
	/*! True when x lies inside the table's range (false for NaN and for an empty table). */
	bool covers(double x) const { return x >= m_xMin && x <= m_xMax; }
	/*! Start of the range. */
	double xMin() const { return m_xMin; }
	/*! End of the range. */
	double xMax() const { return m_xMax; }
	/*! Number of cubic cells. */
	unsigned int cellCount() const { return static_cast<unsigned int>(m_coefficients.size() / 4); }
	/*! Largest relative deviation from the exact function found by the check of build(). */
	double largestDeviation() const { return m_largestDeviation; }

	/*! Table value at x. Precondition: covers(x). */
	double value(double x) const;

private:
	/*! One interval between two knots: its start, the inverse of its cell width, its first
		cell and its number of cells.
	*/
	struct Interval {
		double			x0;
		double			cellsPerUnit;
		std::uint32_t	firstCell;
		std::uint32_t	cells;
	};

	/*! Knots of a grid cell up to which intervalIndex() steps through them one by one. */
	static constexpr std::size_t SHORT_SEARCH = 4;
	/*! Index of the interval holding x (knot k <= x < knot k+1, the last one up to xMax). */
	unsigned int intervalIndex(double x) const;
	/*! value() through the search of the interval and of its cell. */
	double searchedValue(double x) const;
	/*! Builds the grid index of the intervals. */
	void buildIndex();
	/*! Builds the direct grid of cells (m_direct). */
	void buildDirectGrid();

	/*! Of a cubic cell: its polynomial, and its interval's start and scale and its position in
		the interval, so that value() computes the local coordinate that the search gives, without
		the search. One cache line, so that a direct lookup waits for two loads (grid, cell), not
		three.
	*/
	struct alignas(64) CellRecord {
		double	c[4];
		double	x0;
		double	cellsPerUnit;
		double	cell;
	};
	/*! Mark of a direct-grid cell that spans more than one cubic cell. */
	static constexpr std::uint32_t NO_DIRECT_CELL = 0xFFFFFFFFu;
	/*! Per cubic cell its record. */
	std::vector<CellRecord>		m_cells;
	/*! Uniform grid over the range, finer than the cubic cells: per grid cell the cubic cell that
		holds all of it, or NO_DIRECT_CELL.
	*/
	std::vector<std::uint32_t>	m_direct;
	double						m_directScale = 0;
	std::size_t					m_directCells = 0;

	std::vector<Interval>		m_intervals;
	/*! Knots; as many as intervals plus one. */
	std::vector<double>			m_knots;
	/*! Four polynomial coefficients per cell, in the cell's local coordinate t in [0, 1]. */
	std::vector<double>			m_coefficients;
	/*! Per cell of a uniform grid over the range, and its end: the interval holding the cell's start. */
	std::vector<std::uint32_t>	m_cellInterval;
	/*! Grid cells per unit of x. */
	double						m_indexScale = 0;
	/*! Cells of the grid of a crowded grid cell, and the mark of a grid cell without one. */
	static constexpr std::size_t SUB_GRID_CELLS = 64;
	static constexpr std::uint32_t NO_SUB_GRID = 0xFFFFFFFFu;
	/*! Per grid cell (empty when no cell has one): the first entry of its own grid in
		m_subInterval, or NO_SUB_GRID.
	*/
	std::vector<std::uint32_t>	m_subStart;
	/*! The grids of the crowded grid cells, SUB_GRID_CELLS + 1 entries each: the interval
		holding the start of each of their cells, and of the end.
	*/
	std::vector<std::uint32_t>	m_subInterval;
	/*! Number of grid cells (m_cellInterval has one entry more) and the index of the last interval. */
	std::size_t					m_gridCells = 0;
	std::size_t					m_lastInterval = 0;
	/*! Range; an empty table covers nothing. */
	double						m_xMin = 1;
	double						m_xMax = 0;
	double						m_largestDeviation = 0;
};


// the evaluation is inline: the balance equations call it for every element and evaluation

inline unsigned int HermiteTable::intervalIndex(double x) const {
	// x >= m_xMin (covers()): the signed conversion is exact here and shorter than the unsigned one
	const double gx = (x - m_xMin) * m_indexScale;
	std::size_t g = static_cast<std::size_t>(static_cast<std::int64_t>(gx));
	if (g >= m_gridCells)
		g = m_gridCells - 1;
	// the intervals of the grid cell: those holding its start and its end; where the cell holds a
	// few knots only (see buildIndex()), a step past each knot below x is shorter than a binary
	// search; a cell with more knots has a grid of its own
	const std::uint32_t * cellInterval = m_cellInterval.data();
	const double * knots = m_knots.data();
	std::size_t k = cellInterval[g];
	std::size_t hi = cellInterval[g + 1];
	if (hi - k > SHORT_SEARCH && !m_subStart.empty() && m_subStart[g] != NO_SUB_GRID) {
		std::size_t j = static_cast<std::size_t>(static_cast<std::int64_t>((gx - static_cast<double>(g)) * SUB_GRID_CELLS));
		if (j >= SUB_GRID_CELLS)
			j = SUB_GRID_CELLS - 1;
		const std::uint32_t * sub = m_subInterval.data() + m_subStart[g] + j;
		k = sub[0];
		hi = sub[1];
	}
	if (hi - k <= SHORT_SEARCH) {
		while (k < hi && knots[k + 1] <= x)
			++k;
	}
	else
		k = static_cast<std::size_t>(std::upper_bound(knots + k + 1, knots + hi + 1, x) - knots) - 1;
	// x may sit a rounding error outside its grid cell: then the search over all knots decides
	if (!(knots[k] <= x) || (k < m_lastInterval && !(x < knots[k + 1]))) {
		k = static_cast<std::size_t>(std::upper_bound(m_knots.begin(), m_knots.end(), x) - m_knots.begin());
		k = (k == 0) ? 0 : std::min(k - 1, m_lastInterval);
	}
	return static_cast<unsigned int>(k);
}


inline double HermiteTable::value(double x) const {
	// most x fall into a direct-grid cell inside one cubic cell: its coordinate without a search
	std::size_t g = static_cast<std::size_t>(static_cast<std::int64_t>((x - m_xMin) * m_directScale));
	if (g >= m_directCells)
		g = m_directCells - 1;
	const std::uint32_t cell = m_direct[g];
	if (cell != NO_DIRECT_CELL) {
		const CellRecord & r = m_cells[cell];
		const double t = (x - r.x0) * r.cellsPerUnit - r.cell;
		return r.c[0] + t*(r.c[1] + t*(r.c[2] + t*r.c[3]));
	}
	return searchedValue(x);
}


inline double HermiteTable::searchedValue(double x) const {
	const Interval & iv = m_intervals[intervalIndex(x)];
	const double s = (x - iv.x0) * iv.cellsPerUnit;
	std::uint32_t i = s > 0 ? static_cast<std::uint32_t>(s) : 0;
	if (i >= iv.cells)
		i = iv.cells - 1;
	const double t = s - i;
	const double * c = m_coefficients.data() + 4 * static_cast<std::size_t>(iv.firstCell + i);
	return c[0] + t*(c[1] + t*(c[2] + t*c[3]));
}

} // namespace MM

#endif // MM_HermiteTableH
