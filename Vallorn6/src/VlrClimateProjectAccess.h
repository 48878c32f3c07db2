/*	What the climate editors read of the open project: its file, its start year and the
	resolution of path placeholders. Kept in one place so that the editors do not depend on
	how the project holder resolves paths.
*/
#ifndef VlrClimateProjectAccessH
#define VlrClimateProjectAccessH

#include <QString>

#include <vector>

#include <KOR_Path.h>

namespace VALLORN {
	class ClimateCond;
}

namespace VlrClimateProjectAccess {

/*! Path of the project file; empty without project or for a project never saved. */
QString projectFile();

/*! Calendar year in which the project's simulation starts; 2007 without project or value. */
int projectStartYear();

/*! The project's climate conditions; nullptr without project. */
const std::vector<VALLORN::ClimateCond> * climateConditions();

/*! The path with its leading placeholder resolved: the project's own placeholders, the
	directories of the settings and "Project Directory" (directory of the project file). A path
	without placeholder comes back unchanged. Throws KOR::Exception for an unknown or empty
	placeholder.
*/
KOR::Path replacePathPlaceholders(const KOR::Path & path);

} // namespace VlrClimateProjectAccess

#endif // VlrClimateProjectAccessH
