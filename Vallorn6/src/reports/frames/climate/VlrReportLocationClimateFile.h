/*	The location climate file that the location-climate frames read: the project of the
	report and the project's climate data file with its placeholders resolved.
*/
#ifndef VlrReportLocationClimateFileH
#define VlrReportLocationClimateFileH

#include <KOR_Path.h>

namespace VALLORN {
	class Project;
}
namespace Wendle {
	class Report;
}

/*! The project shown by the report (a location climate report or any report on VlrReportBase);
	null when it has none yet.
*/
const VALLORN::Project * reportProject(const Wendle::Report * report);

/*! The project's location climate file: placeholders resolved by the project handler when the
	project is the handler's, else by the project's own placeholders. Empty when none is set.
*/
KOR::Path locationClimateFile(const VALLORN::Project & project);

#endif // VlrReportLocationClimateFileH
