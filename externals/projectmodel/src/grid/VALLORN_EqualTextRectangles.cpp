/*	Equal-text rectangles of a grid. */
#include "VALLORN_EqualTextRectangles.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace VALLORN {

std::vector<TextRectangle> equalTextRectangles(const std::vector<std::vector<std::string> > & grid) {
	std::vector<TextRectangle> result;
	if (grid.empty())
		return result;
	const std::size_t rows = grid.size();
	const std::size_t cols = grid[0].size();
	for (std::size_t i = 1; i < rows; ++i)
		if (grid[i].size() != cols)
			throw KOR::Exception(KOR::FormatText("Row %1 has %2 cells, but the first row has %3.")
								 .arg(i).arg(grid[i].size()).arg(cols), "[equalTextRectangles]");

	std::vector<std::vector<bool> > covered(rows, std::vector<bool>(cols, false));
	for (std::size_t i = 0; i < rows; ++i) {
		for (std::size_t j = 0; j < cols; ++j) {
			if (covered[i][j])
				continue;
			const std::string & name = grid[i][j];
			std::size_t k = j + 1;
			// The covered test stops the run at a taller rectangle begun in an earlier row. With
			// rows {B, A} and {A, A}, the A of column 1 already spans both rows, so the A at row
			// 1, column 0 stays one cell wide.
			while (k < cols && !covered[i][k] && grid[i][k] == name)
				++k;
			std::size_t o = i + 1;
			for (; o < rows; ++o) {
				bool joins = true;
				for (std::size_t c = j; c < k && joins; ++c)
					joins = !covered[o][c] && grid[o][c] == name;
				if (!joins)
					break;
			}
			for (std::size_t r = i; r < o; ++r)
				for (std::size_t c = j; c < k; ++c)
					covered[r][c] = true;
			// k and o stand one past the last matching column and row, so 1 is taken off each to
			// give inclusive ends. A single cell gets equal first and last indices.
			result.push_back(TextRectangle{ static_cast<int>(j), static_cast<int>(i),
											static_cast<int>(k - 1), static_cast<int>(o - 1), name });
		}
	}
	return result;
}

} // namespace VALLORN
