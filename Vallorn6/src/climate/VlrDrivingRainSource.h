/*	Where the project's driving rain comes from when not from the location climate: a rain
	boundary condition that takes its rain from a climate condition of its own (a tabulated
	rain file beside an EPW location climate, for instance). The project page names it, so an
	empty rain chart of the location file is not read as a wall without rain.
*/
#ifndef VlrDrivingRainSourceH
#define VlrDrivingRainSourceH

#include <QString>

namespace VALLORN {
	class Project;
}

namespace VlrDrivingRainSource {

/*! "Driving rain from climate condition 'name' (file name.ccd)" for the first boundary
	condition whose horizontal or normal rain refers to a climate condition of the project
	("(no file)" for a climate condition without file); several such conditions are joined
	by "; ". Empty when no boundary condition takes rain from a climate condition.
*/
QString text(const VALLORN::Project & project);

} // namespace VlrDrivingRainSource

#endif // VlrDrivingRainSourceH
