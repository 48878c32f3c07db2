/*	Outputs of one element as outputs at a coordinate: the form in which the program keeps
	them, since a coordinate stays where it is when the grid is generated anew, while an
	element index moves with every change of the grid. Used where a project is read (old
	projects are offered the conversion) and where a new project is made (the new-project
	wizard writes the coordinate form itself, so its project reopens without the offer).
*/
#ifndef VlrOutputCoordinatesH
#define VlrOutputCoordinatesH

#include <vector>

namespace VALLORN {
	class Assignment;
	class Project;
}

/*! The project's assignments with each output assignment of one element (location "Element",
	a range of one column, one row and one slice) replaced by an assignment at the centre of
	that element (location "Coordinate", x/y/z in m). Outputs that cannot be written at a
	coordinate (fluxes need the element's sides, unknown quantities stay as they are) and
	ranges outside the grid are kept unchanged.
	\param converted Set to the number of assignments replaced.
*/
std::vector<VALLORN::Assignment> singleElementOutputsAtCoordinates(const VALLORN::Project & project, unsigned int & converted);

#endif // VlrOutputCoordinatesH
