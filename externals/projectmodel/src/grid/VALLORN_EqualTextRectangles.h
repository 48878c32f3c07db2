/*	Equal-text rectangles of a grid.

	Editor operations on assignments work on a two-dimensional grid whose cells
	hold the name of what is assigned to them. To write such a grid back as few
	rectangular assignments, the grid is split into rectangles of equal names:
	scanning rows, then columns, each rectangle is as wide as possible along its
	first row and then as high as possible with that width.
*/
#ifndef VALLORN_EqualTextRectanglesH
#define VALLORN_EqualTextRectanglesH

#include <string>
#include <vector>

namespace VALLORN {

/*! One rectangle of equal texts; both ends inclusive. */
struct TextRectangle {
	int			firstColumn;
	int			firstRow;
	int			lastColumn;
	int			lastRow;
	std::string	text;
};

/*! Splits a grid of texts (a list of rows, each of the same number of cells as the first)
	into rectangles of equal text; every cell lies in exactly one rectangle. Empty texts are
	texts like any other. An empty grid gives no rectangle.
	Throws KOR::Exception "Row %1 has %2 cells, but the first row has %3." ("[equalTextRectangles]")
	for rows of different lengths.
*/
std::vector<TextRectangle> equalTextRectangles(const std::vector<std::vector<std::string> > & grid);

} // namespace VALLORN

#endif // VALLORN_EqualTextRectanglesH
