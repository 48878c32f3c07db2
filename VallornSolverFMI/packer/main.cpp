/*	VallornFMUPacker: writes the unpacked tree of a co-simulation unit for one project.

	VallornFMUPacker <project.v6p> <VallornSolverFMI.so> <unit directory>

	The unit directory (created; it must not exist yet, or be empty) receives
	- modelDescription.xml: the variables that the library offers for this project, numbered by
	  the library's own code after the project was set up as the library sets it up, and the
	  unit's guid;
	- binaries/linux64/VallornSolverFMI.so: a copy of the library, with every library it needs
	  beyond the C and C++ runtime next to it (found beside the library, where the build puts
	  them: VALLORN_FMI_UnitLibraries.h), so that the unit loads where none of them is installed;
	- resources/Project.v6p: the project, its material and climate files referring to the copies
	  in resources/materials and resources/climate ("${Project Directory}/...");
	- resources/guid.txt: the unit's guid, derived from the model description and the resources
	  (VALLORN_FMI_UnitGuid.h), which the library compares with the importer's.
	Zipping the tree (a standard zip with the three entries at its top) gives the unit file;
	scripts/pack-fmu.sh does both. The unit is meant for others whatever the packer's umask:
	folders and the libraries get the mode 0755, every other file 0644.

	Exit code 0 on success (or after help and version), 1 with a message on standard error when
	packing fails, 2 for a refused command line.
*/
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include <tinyxml.h>

#include <KOR_ArgParser.h>
#include <KOR_ProgramDescription.h>
#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_XMLDocument.h>

#include <VALLORN_Project.h>
#include <KOR_ProcessSetup.h>
#include <VALLORN_ProjectVersion.h>

#include "VALLORN_FMI_ModelDescription.h"
#include "VALLORN_FMI_ProjectUnit.h"
#include "VALLORN_FMI_UnitGuid.h"
#include "VALLORN_FMI_UnitLibraries.h"
#include "VALLORN_FMI_UnitModes.h"
#include "VALLORN_FMI_Variables.h"

namespace fs = std::filesystem;

namespace {

const char * const FUNC_ID = "[VallornFMUPacker]";

const char * const USAGE = "Usage: VallornFMUPacker <project.v6p> <VallornSolverFMI.so> <unit directory>\n"
						   "Try 'VallornFMUPacker --help' for the options.\n";

// The exit codes as the help page lists them.
const char * const EXIT_STATUS_TEXT =
	"0  the unit's tree was written, or an informational option was answered\n"
	"1  packing failed (the project, a file it references, the library, the unit directory)\n"
	"2  the command line was refused (not three arguments, an unknown option)\n";
const char * const MSG_TARGET_NOT_EMPTY	= "Unit directory '%1' exists and is not empty.";
const char * const MSG_NO_LIBRARY		= "Library '%1' does not exist.";
const char * const MSG_MISSING_FILE		= "File '%1' referenced by '%2' of the project does not exist.";
const char * const MSG_COPY_FAILED		= "Cannot copy '%1' to '%2': %3";
const char * const MSG_READ_FAILED		= "Cannot read project file '%1': %2";
const char * const MSG_WRITE_FAILED		= "Cannot write '%1'.";
const char * const MSG_FAILED			= "Packing the co-simulation unit failed.";

const char * const RESOURCE_PREFIX		= "${Project Directory}/";

/*! Copies referenced files into one resources subdirectory under unique names. */
class ResourceCopier {
public:
	ResourceCopier(const fs::path & resources, const std::string & subdir) :
		m_dir(resources / subdir), m_subdir(subdir)
	{}

	/*! Copies the file (once) and returns the reference text to put into the project. */
	std::string add(const fs::path & source, const std::string & owner) {
		if (!fs::is_regular_file(source))
			throw KOR::Exception(KOR::FormatText(MSG_MISSING_FILE).arg(source.string()).arg(owner), FUNC_ID);
		const fs::path canonical = fs::canonical(source);
		std::map<fs::path, std::string>::const_iterator it = m_copied.find(canonical);
		if (it != m_copied.end())
			return it->second;
		std::string name = source.filename().string();
		for (unsigned int n = 2; m_names.count(name) != 0; ++n)
			name = source.stem().string() + "_" + std::to_string(n) + source.extension().string();
		m_names.insert(name);
		fs::create_directories(m_dir);
		std::error_code ec;
		fs::copy_file(canonical, m_dir / name, ec);
		if (ec)
			throw KOR::Exception(KOR::FormatText(MSG_COPY_FAILED).arg(canonical.string()).arg((m_dir / name).string())
								 .arg(ec.message()), FUNC_ID);
		const std::string reference = RESOURCE_PREFIX + m_subdir + "/" + name;
		m_copied[canonical] = reference;
		return reference;
	}

private:
	fs::path							m_dir;
	std::string							m_subdir;
	std::map<fs::path, std::string>		m_copied;
	std::set<std::string>				m_names;
};

/*! Replaces the text of an element. */
void setElementText(TiXmlElement * e, const std::string & text) {
	while (e->FirstChild() != nullptr)
		e->RemoveChild(e->FirstChild());
	e->LinkEndChild(new TiXmlText(text));
}

/*! The first element of that name below e (depth first), nullptr when none. */
TiXmlElement * findElement(TiXmlElement * e, const std::string & name) {
	for (TiXmlElement * c = e->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		if (c->ValueStr() == name)
			return c;
		if (TiXmlElement * found = findElement(c, name))
			return found;
	}
	return nullptr;
}

/*! The value of attribute "name", empty when missing. */
std::string nameAttribute(const TiXmlElement * e) {
	const char * n = e->Attribute("name");
	return n == nullptr ? std::string() : std::string(n);
}

/*! Writes the unit's tree. */
void pack(const fs::path & projectFile, const fs::path & library, const fs::path & unitDir) {
	if (fs::exists(unitDir) && !fs::is_empty(unitDir))
		throw KOR::Exception(KOR::FormatText(MSG_TARGET_NOT_EMPTY).arg(unitDir.string()), FUNC_ID);
	if (!fs::is_regular_file(library))
		throw KOR::Exception(KOR::FormatText(MSG_NO_LIBRARY).arg(library.string()), FUNC_ID);

	// the project set up as the library sets it up, with its outputs in a scratch directory
	std::string scratchPattern = (fs::temp_directory_path() / "VallornFMUPacker_XXXXXX").string();
	if (::mkdtemp(&scratchPattern[0]) == nullptr)
		throw KOR::Exception(KOR::FormatText(MSG_WRITE_FAILED).arg(scratchPattern), FUNC_ID);
	const fs::path scratch(scratchPattern);
	struct ScratchRemover {
		fs::path p;
		~ScratchRemover() { std::error_code ec; fs::remove_all(p, ec); }
	} remover{ scratch };

	const fs::path absoluteProject = fs::absolute(projectFile);
	const VALLORN_FMI::ProjectUnit unit = VALLORN_FMI::projectUnit(absoluteProject.string(), scratch.string());
	const std::vector<VALLORN_FMI::Variable> & variables = unit.variables;
	const VALLORN::Project & project = unit.project;

	// the files of the project, copied beside it
	const fs::path resources = unitDir / "resources";
	fs::create_directories(resources);
	ResourceCopier materials(resources, "materials");
	ResourceCopier climate(resources, "climate");
	std::map<std::string, std::string> materialRefs, climateRefs;
	for (const VALLORN::MaterialReference & ref : project.materials.m_materialReferences)
		materialRefs[ref.m_name] = materials.add(ref.m_filePath.withReplacedPlaceholders(project.placeholders).str(),
												 "MaterialReference " + ref.m_name);
	for (const VALLORN::ClimateCond & cc : project.conditions.climateConditions)
		if (cc.m_filename.isValid())
			climateRefs[cc.m_name] = climate.add(cc.m_filename.withReplacedPlaceholders(project.placeholders).str(),
												 "ClimateCondition " + cc.m_name);
	std::string locationClimate;
	if (project.init.climateDataFilePath.isValid())
		locationClimate = climate.add(project.init.climateDataFilePath.withReplacedPlaceholders(project.placeholders).str(),
									  "ClimateDataFilePath");

	// the project file with its references to the copies
	TiXmlDocument doc;
	if (!KOR::loadXMLFile(doc, KOR::Path(absoluteProject.string()), TIXML_ENCODING_UTF8))
		throw KOR::Exception(KOR::FormatText(MSG_READ_FAILED).arg(absoluteProject.string()).arg(doc.ErrorDesc()), FUNC_ID);
	TiXmlElement * root = doc.RootElement();
	for (TiXmlElement * section = root != nullptr ? root->FirstChildElement() : nullptr; section != nullptr;
		 section = section->NextSiblingElement())
	{
		const std::string tag = section->ValueStr();
		if (tag == "Materials") {
			for (TiXmlElement * m = section->FirstChildElement("MaterialReference"); m != nullptr;
				 m = m->NextSiblingElement("MaterialReference"))
			{
				std::map<std::string, std::string>::const_iterator it = materialRefs.find(nameAttribute(m));
				if (it != materialRefs.end())
					setElementText(m, it->second);
			}
		}
		else if (tag == "Init") {
			TiXmlElement * c = findElement(section, "ClimateDataFilePath");
			if (c != nullptr && !locationClimate.empty())
				setElementText(c, locationClimate);
		}
		else if (tag == "Conditions") {
			TiXmlElement * list = section->FirstChildElement("ClimateConditions");
			for (TiXmlElement * cc = list != nullptr ? list->FirstChildElement("ClimateCondition") : nullptr; cc != nullptr;
				 cc = cc->NextSiblingElement("ClimateCondition"))
			{
				std::map<std::string, std::string>::const_iterator it = climateRefs.find(nameAttribute(cc));
				TiXmlElement * f = cc->FirstChildElement("Filename");
				if (it != climateRefs.end() && f != nullptr)
					setElementText(f, it->second);
			}
		}
	}
	const fs::path packedProject = resources / "Project.v6p";
	if (!doc.SaveFile(packedProject.string().c_str()))
		throw KOR::Exception(KOR::FormatText(MSG_WRITE_FAILED).arg(packedProject.string()), FUNC_ID);

	// the library with the libraries it needs (beside the library's file, a link followed)
	const fs::path realLibrary = fs::canonical(library);
	const std::vector<std::string> libraries = VALLORN_FMI::bundledLibraryFiles(realLibrary.string());
	const fs::path binaries = unitDir / "binaries" / "linux64";
	fs::create_directories(binaries);
	std::error_code ec;
	const fs::path libraryCopy = binaries / (std::string(VALLORN_FMI::MODEL_IDENTIFIER) + ".so");
	fs::copy_file(realLibrary, libraryCopy, fs::copy_options::overwrite_existing, ec);
	if (ec)
		throw KOR::Exception(KOR::FormatText(MSG_COPY_FAILED).arg(realLibrary.string()).arg(libraryCopy.string())
							 .arg(ec.message()), FUNC_ID);
	for (const std::string & name : libraries) {
		const fs::path source = realLibrary.parent_path() / name;
		fs::copy_file(source, binaries / name, fs::copy_options::overwrite_existing, ec);
		if (ec)
			throw KOR::Exception(KOR::FormatText(MSG_COPY_FAILED).arg(source.string()).arg((binaries / name).string())
								 .arg(ec.message()), FUNC_ID);
	}

	// the model description
	VALLORN_FMI::ModelDescriptionInfo info;
	info.modelName = absoluteProject.stem().string();
	info.description = unit.description;
	info.stopTime = unit.stopTime;
	VALLORN_FMI::writeUnitDescription(info, variables, unitDir.string());
	VALLORN_FMI::setUnitModes(unitDir.string());
}

} // namespace


int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	KOR::ArgParser args;
	KOR::ProgramDescription d;
	d.name = "VallornFMUPacker";
	d.version = VALLORN_PROJECT_VERSION;
	d.syntaxArguments = "<project.v6p> <VallornSolverFMI.so> <unit directory>";
	d.exitStatus = EXIT_STATUS_TEXT;
	d.shortDescription = "Writes the tree of an FMI 2.0 co-simulation unit for a Vallorn project.";
	d.longDescription =
		"Writes into the unit directory (new, or empty) the model description with the variables the "
		"co-simulation library offers for the project, a copy of the library with the libraries it needs, and "
		"the project with copies of its material and climate files. Zipping the tree gives the unit (.fmu).";
	d.manSections = {
		{ "FILES", ".IP \"<unit directory>/modelDescription.xml\" 4\nThe unit's variables.\n"
				   ".IP \"<unit directory>/binaries/linux64/\" 4\nThe co-simulation library.\n"
				   ".IP \"<unit directory>/resources/Project.v6p\" 4\nThe project, its materials and climate "
				   "files beside it.\n" },
		{ "SEE ALSO", "\\fBVallornSolver\\fR(1), \\fBVallorn6\\fR(1)\n" } };
	KOR::describeProgram(args, d);
	args.m_maxArguments = 3;
	args.m_extraArgumentText = "Argument '%1' is one too many: the project is '%2'.";
	args.parse(argc, argv);
	const int answered = args.answerInformationalOptions(std::cout, std::cerr);
	if (answered >= 0)
		return answered;
	if (args.m_args.size() != 4) {
		std::cerr << USAGE;
		return KOR::ArgParser::EXIT_USAGE_ERROR;
	}
	// the model's progress messages are not shown; errors are, on standard error
	KOR::MessageHandler quiet(false);
	KOR::MessageHandlerStore::instance().setMessageHandler(&quiet);
	try {
		pack(args.m_args[1], args.m_args[2], args.m_args[3]);
	}
	catch (KOR::Exception & ex) {
		std::cerr << ex.msgStack() << "\n" << MSG_FAILED << std::endl;
		return 1;
	}
	catch (std::exception & ex) {
		std::cerr << ex.what() << "\n" << MSG_FAILED << std::endl;
		return 1;
	}
	return 0;
}
