/*	Cubic Hermite table of a material function: build and check. */
#include "MM_HermiteTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <KOR_LinearSpline.h>

#include "MM_Utils.h"

namespace MM {

namespace {

/*! Cell width in units of the growth of the function: for an exponential exp(c x) the
	relative deviation of the cubic Hermite interpolant over a cell of width h is at most
	(c h)^4 / 384, so c h = 0.03 gives 2e-9, below the bound of the material tables with a margin.
	An interval that one cell does not cover (a linear piece does) is divided by it first; the
	check refines from there.
*/
const double FIRST_GROWTH_PER_CELL = 0.03;
/*! Inner points of a cell (in its local coordinate) where the check compares. */
const double CHECK_POINTS[] = { 0.25, 0.5, 0.75 };
/*! Grid cells of the interval index per interval at most, and in all at most. */
const std::size_t INDEX_REFINEMENT = 64;
const std::size_t MAX_INDEX_CELLS = 1u << 14;
/*! An index cell holds at most this many knots once the grid is fine enough. */
const std::size_t MAX_KNOTS_PER_INDEX_CELL = 2;
/*! Direct grid cells per cubic cell, and the size limits of the direct grid (4 bytes per cell). */
const std::size_t DIRECT_REFINEMENT = 256;
const std::size_t MIN_DIRECT_CELLS = 64;
const std::size_t MAX_DIRECT_CELLS = 1u << 18;

/*! Deviation of a from the exact value b, relative to max(|b|, floor). */
double deviation(double a, double b, double floor) {
	return std::fabs(a - b) / std::max({ std::fabs(b), floor, std::numeric_limits<double>::min() });
}

} // namespace


void HermiteTable::clear() {
	m_intervals.clear();
	m_knots.clear();
	m_coefficients.clear();
	m_cellInterval.clear();
	m_indexScale = 0;
	m_gridCells = 0;
	m_lastInterval = 0;
	m_subStart.clear();
	m_subInterval.clear();
	m_cells.clear();
	m_direct.clear();
	m_directScale = 0;
	m_directCells = 0;
	m_xMin = 1;
	m_xMax = 0;
	m_largestDeviation = 0;
}


bool HermiteTable::build(const std::vector<double> & knots, const PieceFunction & piece, const ExactFunction & exact,
						 double relTol, double absFloor, unsigned int maxCells)
{
	clear();
	if (knots.size() < 2)
		return false;
	for (std::size_t k = 0; k + 1 < knots.size(); ++k)
		if (!(knots[k] < knots[k + 1]) || !std::isfinite(knots[k]) || !std::isfinite(knots[k + 1]))
			return false;

	std::vector<Interval> intervals;
	std::vector<double> coefficients;
	double largest = 0;
	for (unsigned int k = 0; k + 1 < knots.size(); ++k) {
		const double a = knots[k];
		const double b = knots[k + 1];
		const Piece pa = piece(k, a);
		const Piece pb = piece(k, b);
		if (!std::isfinite(pa.value) || !std::isfinite(pb.value) || !std::isfinite(pa.derivative) ||
			!std::isfinite(pb.derivative))
			return false;
		// first division from the growth of the piece over the interval
		double growth = std::max(std::fabs(pa.derivative), std::fabs(pb.derivative)) * (b - a) /
						std::max({ std::fabs(pa.value), std::fabs(pb.value), absFloor, std::numeric_limits<double>::min() });
		if (pa.value != 0 && pb.value != 0 && (pa.value > 0) == (pb.value > 0))
			growth = std::max(growth, std::fabs(std::log(pb.value / pa.value)));
		double grownCells = std::ceil(growth / FIRST_GROWTH_PER_CELL);
		if (!(grownCells >= 1))
			grownCells = 1;
		// cells narrower than a few units of the last digit make no sense: an interval that needs
		// them (a jump of the function over a rounding step) keeps one cell and, having no inner
		// points, is exact at both ends
		const double ulp = std::max(std::fabs(a), std::fabs(b)) * std::numeric_limits<double>::epsilon();
		const double widest = std::max(1.0, std::floor((b - a) / (16 * std::max(ulp, std::numeric_limits<double>::min()))));
		// one cell first: it is exact for a linear piece; then the division from the growth
		const std::size_t grown = static_cast<std::size_t>(std::min({ grownCells, widest, static_cast<double>(maxCells) }));
		std::size_t cells = 1;
		for (;;) {
			const std::size_t budgetLeft = maxCells - coefficients.size() / 4;
			if (cells > budgetLeft)
				return false;
			const double h = (b - a) / static_cast<double>(cells);
			std::vector<double> cellCoefficients(4 * cells);
			double worst = 0;
			Piece p0 = pa;
			double x0 = a;
			for (std::size_t j = 0; j < cells; ++j) {
				const double x1 = (j + 1 == cells) ? b : a + static_cast<double>(j + 1) * h;
				const Piece p1 = (j + 1 == cells) ? pb : piece(k, x1);
				if (!std::isfinite(p1.value) || !std::isfinite(p1.derivative))
					return false;
				const double w = x1 - x0;
				const double d0 = p0.derivative * w;
				const double d1 = p1.derivative * w;
				double * c = cellCoefficients.data() + 4 * j;
				c[0] = p0.value;
				c[1] = d0;
				c[2] = 3*(p1.value - p0.value) - 2*d0 - d1;
				c[3] = 2*(p0.value - p1.value) + d0 + d1;
				for (double t : CHECK_POINTS) {
					const double x = x0 + t * w;
					if (!(x > x0 && x < x1))
						continue;
					// the local coordinate of x as the evaluation computes it
					const double s = (x - a) * (static_cast<double>(cells) / (b - a)) - static_cast<double>(j);
					const double v = c[0] + s*(c[1] + s*(c[2] + s*c[3]));
					const double d = deviation(v, exact(x), absFloor);
					if (std::isnan(d))
						return false;
					worst = std::max(worst, d);
				}
				p0 = p1;
				x0 = x1;
			}
			if (worst <= relTol) {
				largest = std::max(largest, worst);
				intervals.push_back(Interval{ a, static_cast<double>(cells) / (b - a),
											  static_cast<std::uint32_t>(coefficients.size() / 4),
											  static_cast<std::uint32_t>(cells) });
				coefficients.insert(coefficients.end(), cellCoefficients.begin(), cellCoefficients.end());
				break;
			}
			if (cells == 1 && grown > 1)
				cells = grown;
			else if (cells * 2 > static_cast<std::size_t>(widest))
				return false;	// the bound is out of reach by refinement
			else
				cells *= 2;
		}
	}
	m_intervals.swap(intervals);
	m_coefficients.swap(coefficients);
	m_knots = knots;
	m_xMin = knots.front();
	m_xMax = knots.back();
	m_largestDeviation = largest;
	buildIndex();
	return true;
}


bool HermiteTable::buildLinear(const KOR::LinearSpline & f) {
	clear();
	if (!f.valid() || f.size() < 2)
		return false;
	const std::vector<double> & x = f.x();
	const std::vector<double> & y = f.y();
	const std::vector<double> & slope = f.slopes();
	auto piece = [&](unsigned int k, double v) { return Piece{ y[k] + slope[k]*(v - x[k]), slope[k] }; };
	// a linear piece has no growth to resolve: the deviation is rounding only, so the floor of
	// the relative measure is the size of the values
	double floor = 0;
	for (double v : y)
		floor = std::max(floor, std::fabs(v));
	return build(x, piece, [&f](double v) { return f.value(v); }, DEFAULT_TOLERANCE, floor*1e-6);
}


bool HermiteTable::buildPowerOfTen(const KOR::LinearSpline & f, double sign, const ExactFunction & exact) {
	clear();
	if (!f.valid() || f.size() < 2)
		return false;
	const std::vector<double> & x = f.x();
	const std::vector<double> & y = f.y();
	const std::vector<double> & slope = f.slopes();
	auto piece = [&](unsigned int k, double v) {
		const double p = sign*pow10(y[k] + slope[k]*(v - x[k]));
		return Piece{ p, LN10*slope[k]*p };
	};
	return build(x, piece, exact);
}


void HermiteTable::buildIndex() {
	const std::size_t n = m_intervals.size();
	const double width = m_xMax - m_xMin;
	const std::size_t maxCells = std::min(n * INDEX_REFINEMENT, MAX_INDEX_CELLS);
	// one cell per interval to begin with, finer where the knots crowd, so that the search
	// inside a cell stays short
	for (std::size_t cells = n; ; cells *= 2) {
		const double scale = static_cast<double>(cells) / width;
		m_cellInterval.assign(cells + 1, 0);
		std::size_t fullest = 0;
		std::size_t k = 0;
		for (std::size_t g = 0; g <= cells; ++g) {
			const double start = (g == cells) ? m_xMax : m_xMin + static_cast<double>(g) / scale;
			while (k + 1 < n && m_knots[k + 1] <= start)
				++k;
			m_cellInterval[g] = static_cast<std::uint32_t>(k);
			if (g > 0)
				fullest = std::max<std::size_t>(fullest, k - m_cellInterval[g - 1]);
		}
		m_indexScale = scale;
		m_gridCells = cells;
		m_lastInterval = n - 1;
		if (fullest <= MAX_KNOTS_PER_INDEX_CELL || cells * 2 > maxCells)
			break;
	}
	// where the knots crowd beyond the grid's finest size (a function over a logarithmic
	// pressure scale crowds them towards saturation), a grid cell with many knots gets a
	// grid of its own
	m_subStart.clear();
	m_subInterval.clear();
	for (std::size_t g = 0; g < m_gridCells; ++g) {
		if (m_cellInterval[g + 1] - m_cellInterval[g] <= SHORT_SEARCH)
			continue;
		if (m_subStart.empty())
			m_subStart.assign(m_gridCells, NO_SUB_GRID);
		m_subStart[g] = static_cast<std::uint32_t>(m_subInterval.size());
		std::size_t k = m_cellInterval[g];
		for (std::size_t j = 0; j <= SUB_GRID_CELLS; ++j) {
			const double start = (j == SUB_GRID_CELLS)
				? ((g + 1 == m_gridCells) ? m_xMax : m_xMin + static_cast<double>(g + 1) / m_indexScale)
				: m_xMin + (static_cast<double>(g) + static_cast<double>(j) / SUB_GRID_CELLS) / m_indexScale;
			while (k + 1 < n && m_knots[k + 1] <= start)
				++k;
			m_subInterval.push_back(static_cast<std::uint32_t>(k));
		}
	}
	buildDirectGrid();
}


void HermiteTable::buildDirectGrid() {
	m_cells.assign(cellCount(), CellRecord{{0, 0, 0, 0}, 0, 0, 0});
	for (const Interval & iv : m_intervals)
		for (std::uint32_t i = 0; i < iv.cells; ++i) {
			CellRecord & r = m_cells[iv.firstCell + i];
			std::copy_n(m_coefficients.data() + 4 * static_cast<std::size_t>(iv.firstCell + i), 4, r.c);
			r.x0 = iv.x0;
			r.cellsPerUnit = iv.cellsPerUnit;
			r.cell = static_cast<double>(i);
		}
	// where the knots crowd, the cubic cells are far narrower than their mean width: many grid
	// cells per cubic cell, so that most grid cells lie inside one cubic cell there too
	const std::size_t cells = std::min(std::max<std::size_t>(DIRECT_REFINEMENT * cellCount(), MIN_DIRECT_CELLS),
									   MAX_DIRECT_CELLS);
	// a last interval wider than all the others together (the Kirchhoff potential's linear
	// extension far beyond saturation spans 20 m3/m3 after 0.3 m3/m3 of crowded knots) would
	// leave the grid too coarse for the rest: the grid then ends a little beyond that interval's
	// start, and value() maps every x above the grid to its last cell, which lies inside the
	// interval's single cubic cell
	double width = m_xMax - m_xMin;
	const Interval & last = m_intervals.back();
	if (m_intervals.size() > 1 && last.cells == 1 && cells > 2 && m_xMax - last.x0 > last.x0 - m_xMin) {
		const double shorter = (last.x0 - m_xMin) * static_cast<double>(cells) / static_cast<double>(cells - 2);
		// the grid index of xMax must stay far inside the integer conversion of value()
		if ((m_xMax - m_xMin) / shorter * static_cast<double>(cells) < 0x1p52)
			width = shorter;
	}
	m_directScale = static_cast<double>(cells) / width;
	m_directCells = cells;
	m_direct.assign(cells, NO_DIRECT_CELL);
	// value() maps x to grid cell g with rounding; a margin far above that rounding around the
	// cell's ends, so that every x that lands in g lies between the two ends tested
	const double margin = 1e-6 / m_directScale
		+ 8 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(m_xMin), std::fabs(m_xMax));
	// the interval of x as intervalIndex() gives it (the last interval whose first knot is not
	// above x, the first one below all knots): the cell ends grow with g, so both intervals are
	// found by stepping on from those of the cell before instead of a lookup each (up to 2^18
	// cells per table, a measurable share of a model's set-up)
	const auto stepTo = [this](std::size_t & k, double x) {
		while (k < m_lastInterval && m_knots[k + 1] <= x)
			++k;
	};
	std::size_t kLo = 0;
	std::size_t kHi = 0;
	for (std::size_t g = 0; g < cells; ++g) {
		const double lo = std::max(m_xMin, m_xMin + static_cast<double>(g) / m_directScale - margin);
		// the last cell takes every x up to the end of the range (value() clamps g)
		const double hi = (g + 1 == cells) ? m_xMax
										   : std::min(m_xMax, m_xMin + static_cast<double>(g + 1) / m_directScale + margin);
		// the interval and the cell are monotonic in x: equal at both ends, equal between them
		stepTo(kLo, lo);
		stepTo(kHi, hi);
		const std::size_t k = kLo;
		if (kHi != k)
			continue;
		const Interval & iv = m_intervals[k];
		const auto cellOf = [&iv](double x) {
			const double s = (x - iv.x0) * iv.cellsPerUnit;
			std::uint32_t i = s > 0 ? static_cast<std::uint32_t>(s) : 0;
			return (i >= iv.cells) ? iv.cells - 1 : i;
		};
		const std::uint32_t i = cellOf(lo);
		if (cellOf(hi) == i)
			m_direct[g] = iv.firstCell + i;
	}
}

} // namespace MM
