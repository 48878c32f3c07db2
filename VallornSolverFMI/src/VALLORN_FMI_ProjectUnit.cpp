/*	Set-up of a project for the unit's variables. */
#include "VALLORN_FMI_ProjectUnit.h"

#include <filesystem>

#include <KOR_Path.h>

#include <TIVANO_ModelInterface.h>

#include <VALLORN_ArgParser.h>
#include <VALLORN_MODEL_Model.h>
#include <VALLORN_MODEL_ModelImpl.h>

namespace VALLORN_FMI {

ProjectUnit projectUnit(const std::string & projectFile, const std::string & scratchDirectory) {
	const std::string absoluteProject = std::filesystem::absolute(projectFile).string();
	VALLORN::ArgParser args;
	args.m_projectFile = KOR::Path(absoluteProject);
	// Directs the set-up's output into the caller's scratch directory.
	args.setOption(args.keyword(KOR::SolverArgsParser::OPT_OUTPUT_DIR), scratchDirectory);
	VALLORN_MODEL::Model model;
	model.setupDirectories(args, KOR::Path(), args.m_projectFile);
	model.init(args);
	const VALLORN_MODEL::ModelImpl & impl = *model.impl();
	// The model is local and ends with this function, so the unit takes its own copies of what it
	// needs from impl.
	ProjectUnit unit;
	unit.variables = realVariables(impl);
	unit.description = impl.project.projectInfo[VALLORN::Project::PI_ProjectName];
	unit.project = impl.project;
	TIVANO::ModelInterface * mi = model.modelInterface();
	// A length, not an end time, because the model description starts its default experiment at 0:
	// a project running from 86400 s to 172800 s gives 86400.
	unit.stopTime = mi->endTime() - mi->startTime();
	return unit;
}

} // namespace VALLORN_FMI
