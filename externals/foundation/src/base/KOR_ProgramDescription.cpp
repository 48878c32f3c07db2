/*	A program's texts on its command-line parser. */
#include "KOR_ProgramDescription.h"

#include <VALLORN_ProjectVersion.h>

#include "KOR_ArgParser.h"

namespace KOR {

const char * const MANUAL_NAME	= "Vallorn Manual";
const char * const RELEASE_DATE	= VALLORN_RELEASE_DATE;


void describeProgram(ArgParser & args, const ProgramDescription & d) {
	if (!d.name.empty())
		args.m_appname = d.name;
	if (!d.syntaxArguments.empty())
		args.m_syntaxArguments = d.syntaxArguments;
	if (!d.shortDescription.empty())
		args.m_manShortDescription = d.shortDescription;
	if (!d.longDescription.empty())
		args.m_manLongDescription = d.longDescription;
	if (!d.exitStatus.empty())
		args.m_exitStatusText = d.exitStatus;
	if (!d.manSections.empty())
		args.m_manSections = d.manSections;
	args.m_manVersionString = d.version;
	args.m_manManualName = MANUAL_NAME;
	args.m_manReleaseDate = RELEASE_DATE;
	if (d.versionFlag)
		args.addVersionFlag(d.versionText.empty() ? args.m_appname + " " + d.version : d.versionText);
}

} // namespace KOR
