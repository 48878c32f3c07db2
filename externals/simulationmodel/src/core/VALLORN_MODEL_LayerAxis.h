/*	Direction of a one-dimensional construction in the grid.

	The mould growth assessment (its inner and outer surface) and the layer list of a
	construction need the direction in which the construction's layers follow each
	other: along x when the grid has one row, along y when it has one column.
*/
#ifndef VALLORN_MODEL_LayerAxisH
#define VALLORN_MODEL_LayerAxisH

#include <cstddef>

#include <VALLORN_Range.h>

namespace VALLORN_MODEL {

/*! The direction along which the cells of a one-dimensional construction follow each other. */
class LayerAxis {
public:
	/*! Along x, no cells; find() gives the axis of a grid. */
	LayerAxis() = default;

	/*! Sets axis for a grid of nx columns and ny rows: along x when nx >= 2 and ny == 1, along y
		when ny >= 2 and nx == 1. Returns false (axis unchanged) for any other grid; the callers
		check the number of cells in z themselves.
	*/
	static bool find(std::size_t nx, std::size_t ny, LayerAxis & axis) {
		if (nx >= 2 && ny == 1)
			axis = LayerAxis(true, nx);
		else if (ny >= 2 && nx == 1)
			axis = LayerAxis(false, ny);
		else
			return false;
		return true;
	}

	/*! Number of cells along the axis. */
	std::size_t cellCount() const { return m_cellCount; }
	/*! First cell index of the range along the axis (left, or bottom). */
	unsigned int first(const VALLORN::Range & r) const { return m_alongX ? r.m_left : r.m_bottom; }
	/*! Last cell index of the range along the axis (right, or top). */
	unsigned int last(const VALLORN::Range & r) const { return m_alongX ? r.m_right : r.m_top; }

private:
	LayerAxis(bool alongX, std::size_t cellCount) : m_alongX(alongX), m_cellCount(cellCount) {}

	bool			m_alongX = true;
	std::size_t		m_cellCount = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_LayerAxisH
