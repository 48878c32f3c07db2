/*
 * Gives the climate editors a view of the open project without requiring that there is one. Each
 * query asks openProject() afresh and has its own fallback: a null pointer, an empty string, the
 * year 2007 or, for placeholders, the directories in the settings. The pointers handed out lead
 * into the project itself, not to copies.
 */
#include "VlrClimateProjectAccess.h"

#include <map>

#include <QFileInfo>

#include <KOR_Exception.h>
#include <VALLORN_Project.h>

#include "VlrPathFromQString.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"

namespace VlrClimateProjectAccess {

/*! The handler's open project; nullptr without handler or project. */
static VALLORN::Project * openProject(QString * file = nullptr) {
	try {
		VlrProjectHandler & handler = VlrProjectHandler::instance();
		if (!handler.isValid())
			return nullptr;
		if (file != nullptr)
			*file = handler.projectFile();
		return &handler.project();
	}
	catch (KOR::Exception &) {
		return nullptr;
	}
}


const VALLORN::Project * project() {
	return openProject();
}


QString projectFile() {
	QString file;
	openProject(&file);
	return file;
}


int projectStartYear() {
	VALLORN::Project * project = openProject();
	if (project == nullptr)
		return 2007;
	const KOR::IntegerParameter & p = project->init.intPara[VALLORN::Init::IP_StartYear];
	// A parameter with an empty name counts as not set, so its value is not used.
	if (p.m_name.empty())
		return 2007;
	return p.m_value;
}


const std::vector<VALLORN::ClimateCond> * climateConditions() {
	VALLORN::Project * project = openProject();
	return project == nullptr ? nullptr : &project->conditions.climateConditions;
}


KOR::Path replacePathPlaceholders(const KOR::Path & path) {
	if (!path.hasPlaceholder())
		return path;
	if (openProject() != nullptr)
		return VlrProjectHandler::instance().replacePathPlaceholders(path);
	// without project only the program's directories are known
	std::map<std::string, KOR::Path> placeholders;
	// Directories without a value are left out, so their placeholders stay unknown instead of
	// turning into an empty path.
	for (const auto & d : VlrSettings::instance().m_directories) {
		if (!d.second.isEmpty())
			placeholders[VlrSettings::PLACEHOLDER_NAMES[d.first]] = pathFromQString(d.second);
	}
	return path.withReplacedPlaceholders(placeholders);
}

} // namespace VlrClimateProjectAccess
