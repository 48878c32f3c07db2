/*	Simulation model: the inputs that define the state, for the restart file.

	A stored state fits only the inputs that produced it. The project file counts
	section by section (so that a refusal can say which section changed), each
	section as the XML reader sees it (comments and layout do not count); left out
	are what only describes or records a run: the project description, the directory
	placeholders (the files they lead to count by their contents), the outputs and
	the end time of the simulation interval, so that a finished run can be
	continued to a later end. Material and climate data files count by their bytes.
*/
#include "VALLORN_MODEL_ModelImpl.h"

#include <memory>
#include <set>

#include <tinyxml.h>

#include <KOR_FormatText.h>

#include <TIVANO_RestartFile.h>

namespace VALLORN_MODEL {

const char * const ModelImpl::RESTART_IGNORE_CHANGES_OPTION = "restart-ignore-changes";

static const char * const INPUT_PROJECT_SECTION		= "the project section '%1'";
static const char * const INPUT_PROJECT_FILE		= "the project file";
static const char * const INPUT_MATERIAL			= "the material file '%1'";
static const char * const INPUT_CLIMATE_FILE		= "the climate data file '%1'";
static const char * const INPUT_CLIMATE_CONDITION	= "the data file '%2' of climate condition '%1'";

// Sections of the project file that do not define the state.
static const char * const SECTIONS_LEFT_OUT[] = { "ProjectInfo", "DirectoryPlaceholders", "Outputs" };
// The simulation interval within the section Init, and its parameters that end the run.
static const char * const INIT_SECTION			= "Init";
static const char * const INTERVAL_PARENT		= "SimulationParameter";
static const char * const INTERVAL_ELEMENT		= "Interval";
static const char * const END_PARAMETERS[]		= { "End", "Duration" };

namespace {

/*! Removes every comment below a node. */
void removeComments(TiXmlNode * node) {
	TiXmlNode * child = node->FirstChild();
	while (child != nullptr) {
		TiXmlNode * next = child->NextSibling();
		if (child->Type() == TiXmlNode::TINYXML_COMMENT)
			node->RemoveChild(child);
		else
			removeComments(child);
		child = next;
	}
}

/*! Removes the parameters of the simulation interval that end the run. */
void removeEndTime(TiXmlElement * init) {
	TiXmlElement * para = init->FirstChildElement(INTERVAL_PARENT);
	TiXmlElement * interval = para != nullptr ? para->FirstChildElement(INTERVAL_ELEMENT) : nullptr;
	if (interval == nullptr)
		return;
	TiXmlElement * e = interval->FirstChildElement();
	while (e != nullptr) {
		TiXmlElement * next = e->NextSiblingElement();
		const char * name = e->Attribute("name");
		for (const char * endName : END_PARAMETERS)
			if (name != nullptr && std::string(name) == endName)
				interval->RemoveChild(e);
		e = next;
	}
}

/*! Identity of a file's bytes, 0 when it cannot be read. */
std::uint64_t fileIdentity(const KOR::Path & path) {
	bool ok = false;
	const std::uint64_t h = TIVANO::RestartFile::fileHash(path.str(), ok);
	return ok ? h : 0;
}

} // namespace


void ModelImpl::collectRestartInputs() {
	m_restartInputs.clear();
	std::set<std::string> names;
	auto add = [&](const std::string & name, std::uint64_t identity) {
		// a file used twice counts once
		if (names.insert(name).second)
			m_restartInputs.push_back(TIVANO::RestartInput{ name, identity });
	};

	const KOR::Path projectPath = projectDirectory / projectFileName;
	TiXmlDocument doc;
	const TiXmlElement * root = nullptr;
	if (doc.LoadFile(projectPath.str().c_str()))
		root = doc.RootElement();
	if (root == nullptr) {
		// the reader has taken the file before, so this is hardly possible: the whole file counts
		add(INPUT_PROJECT_FILE, fileIdentity(projectPath));
	}
	else {
		for (const TiXmlElement * section = root->FirstChildElement(); section != nullptr;
			 section = section->NextSiblingElement())
		{
			const std::string name = section->ValueStr();
			bool leftOut = false;
			for (const char * s : SECTIONS_LEFT_OUT)
				leftOut = leftOut || name == s;
			if (leftOut)
				continue;
			std::unique_ptr<TiXmlNode> copy(section->Clone());
			removeComments(copy.get());
			if (name == INIT_SECTION && copy->ToElement() != nullptr)
				removeEndTime(copy->ToElement());
			TiXmlPrinter printer;
			printer.SetStreamPrinting();
			copy->Accept(&printer);
			add(KOR::FormatText(INPUT_PROJECT_SECTION).arg(name).str(),
				TIVANO::RestartFile::hash(printer.CStr(), printer.Size()));
		}
	}

	for (const MM::Material & mat : materials)
		add(KOR::FormatText(INPUT_MATERIAL).arg(mat.m_filename.filename()).str(), fileIdentity(mat.m_filename));

	if (project.init.climateDataFilePath.isValid()) {
		const KOR::Path path = project.init.climateDataFilePath.withReplacedPlaceholders(project.placeholders);
		add(KOR::FormatText(INPUT_CLIMATE_FILE).arg(path.filename()).str(), fileIdentity(path));
	}
	for (const VALLORN::ClimateCond & cc : project.conditions.climateConditions) {
		if (!cc.m_filename.isValid())
			continue;
		const KOR::Path path = cc.m_filename.withReplacedPlaceholders(project.placeholders);
		add(KOR::FormatText(INPUT_CLIMATE_CONDITION).arg(cc.m_name).arg(path.filename()).str(), fileIdentity(path));
	}
}


std::vector<TIVANO::RestartInput> ModelImpl::restartInputs() const {
	return m_restartInputs;
}

} // namespace VALLORN_MODEL
