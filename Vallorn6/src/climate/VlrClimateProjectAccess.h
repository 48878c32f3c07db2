/*	What the climate editors read of the open project: its file, its start year, its climate
	conditions and the resolution of path placeholders. The editors also run without a
	project holder (standalone and in tests): then there is no project.
*/
#ifndef VlrClimateProjectAccessH
#define VlrClimateProjectAccessH

#include <QString>

#include <vector>

#include <KOR_Path.h>

namespace VALLORN {
	class ClimateCond;
	class Project;
}

namespace VlrClimateProjectAccess {

/*! The open project; nullptr without project holder or project. */
const VALLORN::Project * project();
/*! Path of the project file; empty without project or for a project never saved. */
QString projectFile();

/*! Calendar year in which the project's simulation starts; 2007 without project or value. */
int projectStartYear();

/*! The project's climate conditions; nullptr without project. */
const std::vector<VALLORN::ClimateCond> * climateConditions();

/*! The path with its placeholder resolved by the project holder; without project from the
	program's directories only. A path without placeholder comes back unchanged. Throws
	KOR::Exception for an unknown or empty placeholder.
*/
KOR::Path replacePathPlaceholders(const KOR::Path & path);

} // namespace VlrClimateProjectAccess

#endif // VlrClimateProjectAccessH
