/*	Operations of the editing program on lists of assignments.

	Editing leaves many small assignments behind. The merging operations replace
	them by few large ones: the x-y plane (mergeAssignments, simplifyAssignments)
	or each z layer (the box operations) is filled with what is assigned to each
	cell, equal neighbouring columns and rows are compressed, the grid is split
	into rectangles of equal content, and equal rectangles of consecutive layers
	are stacked into boxes. Assignments of other kinds keep their order in front
	of the merged ones.
*/
#ifndef VALLORN_AssignmentOperationsH
#define VALLORN_AssignmentOperationsH

#include <string>
#include <vector>

#include "VALLORN_Assignment.h"
#include "VALLORN_EqualTextRectangles.h"

namespace VALLORN {

/*! Index of the prototype that equals the assignment in everything but the range (kind,
	location, reference, name, mapping, rotation matrices, point; a NaN equals nothing); the
	assignment is appended as new prototype when none does.
*/
unsigned int assignmentPrototypeIndex(const Assignment & a, std::vector<Assignment> & prototypes);

/*! The assignments of other kinds in list order, followed by the material assignments merged
	into rectangles of the x-y plane (z ignored; later assignments win where they overlap):
	per material reference in byte order and per rectangle, a new Element assignment with z 0;
	cells of no material and of "VOID" give none. Names, mappings and matrices are dropped.
	Throws KOR::Exception ("[mergeAssignments]") for a material assignment with an unset range.
*/
std::vector<Assignment> mergeAssignments(const std::vector<Assignment> & list);

/*! Like mergeAssignments(), but the material assignments keep everything except their range:
	only assignments equal in all other fields share a rectangle (a copy of the first of them,
	with the rectangle's range and z 0), in the order of the rectangles.
	Throws KOR::Exception ("[simplifyAssignments]") for a material assignment with an unset range.
*/
std::vector<Assignment> simplifyAssignments(const std::vector<Assignment> & list);


/*! Compressed columns and rows of a layer and the rectangles of its kept cells. */
struct LayerRectangles {
	/*! First x of each kept column, then X + 1. */
	std::vector<unsigned int>	columnStarts;
	/*! First y of each kept row, then Y + 1. */
	std::vector<unsigned int>	rowStarts;
	/*! Rectangles over kept columns and rows; the text is the prototype index or empty. */
	std::vector<TextRectangle>	rectangles;
};

/*! One rectangle of a layer in grid indices. */
struct RectangleRecord {
	unsigned int	prototype;
	unsigned int	firstX;
	unsigned int	firstY;
	unsigned int	lastX;
	unsigned int	lastY;
};

/*! Rectangles of one layer's index grid [x][y] (x 0..X, y 0..Y; -1 = no assignment). */
LayerRectangles indexGridRectangles(const std::vector<std::vector<int> > & grid, unsigned int X, unsigned int Y);

/*! The rectangles of a layer that hold a prototype, in grid indices. */
std::vector<RectangleRecord> indexGridRectangleList(const LayerRectangles & layer);

/*! The assignments of the kind, reference and location as boxes: rectangles of each z layer,
	equal rectangles of consecutive layers stacked. A selection at another location than
	Element is returned unchanged.
	Throws KOR::Exception ("[mergeAssignmentBoxes]") for an assignment with an unset range.
*/
std::vector<Assignment> mergeAssignmentBoxes(const std::vector<Assignment> & list, Assignment::type_t type,
											 const std::string & reference, Assignment::location_t location);

/*! The assignments of other kinds in list order, followed by all material assignments as boxes.
	Throws KOR::Exception ("[simplifyAssignmentBoxes]") for a material assignment with an unset range.
*/
std::vector<Assignment> simplifyAssignmentBoxes(const std::vector<Assignment> & list);

} // namespace VALLORN

#endif // VALLORN_AssignmentOperationsH
