/*
 * Finds the project behind a report and turns its climate file setting into a path with the
 * placeholders replaced.
 */
#include "VlrReportLocationClimateFile.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrReportBase.h"
#include "VlrReportLocationClimate.h"

const VALLORN::Project * reportProject(const Wendle::Report * report) {
	// The two report classes each carry their own m_project, hence two casts. A null report fails
	// both and gives null.
	if (const VlrReportLocationClimate * r = dynamic_cast<const VlrReportLocationClimate *>(report))
		return r->m_project;
	if (const VlrReportBase * r = dynamic_cast<const VlrReportBase *>(report))
		return r->m_project;
	return nullptr;
}


KOR::Path locationClimateFile(const VALLORN::Project & project) {
	const KOR::Path & path = project.init.climateDataFilePath;
	if (!path.isValid())
		return KOR::Path();
	// Compares addresses, not contents: a copy of the handler's project is resolved with its own
	// placeholders instead.
	if (VlrProjectHandler::hasInstance() && VlrProjectHandler::instance().isValid() &&
		&VlrProjectHandler::instance().project() == &project)
		return VlrProjectHandler::instance().replacePathPlaceholders(path);
	return path.withReplacedPlaceholders(project.placeholders);
}
