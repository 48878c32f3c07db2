/*	Reading and checking a project file. */
#include "VALLORN_Project.h"

#include <tinyxml.h>

#include "KOR_StringUtils.h"

#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

// The first argument is the row reported by the XML parser, the second its description of the
// error.
const char * const MSG_PARSE_ERROR				= "Error in line %1 of project file:\n%2";
const char * const MSG_WRONG_ROOT				= "Expected VallornProject as root node in XML file.";
const char * const MSG_VERSION					= "Error reading version string from project file.";
const char * const MSG_UNKNOWN_INFO_ELEMENT		= "Unknown element '%1' in ProjectInfo section.";
const char * const MSG_MISSING_ATTRIBUTE		= "Missing '%1' attribute in Placeholder element.";
const char * const MSG_UNKNOWN_PLACEHOLDER_ELEM	= "Unknown element '%1' in DirectoryPlaceholders section.";
const char * const MSG_INVALID_PROJECT			= "Project has invalid/missing parameters.";

/*! Element names of the ProjectInfo items, indexed by Project::projectInfo_t. */
const char * const PROJECT_INFO_NAMES[Project::NUM_PI] = {
	"created", "lastEdited", "Comment", "VariantBaseProject", "VariantDescription", "ProjectName",
	"ConstructionID", "UserName", "Company", "Description", "Location"
};

} // namespace


// Loads the document, records the file name and its id, and passes the root element to
// readXMLRoot(). Members for which the file holds nothing keep their values, so a fresh Project is
// needed for a result that depends on the file alone.
void Project::readXML(const std::string & fileName, bool headerOnly) {
	const char * const FUNC_ID = "[Project::readXML]";
	// the file is opened by its UTF-8 name (file names are byte strings here); the parser
	// detects the encoding of the content
	TiXmlDocument doc;
	if (!doc.LoadFile(fileName, TIXML_DEFAULT_ENCODING))
		throw KOR::Exception(KOR::FormatText(MSG_PARSE_ERROR).arg(doc.ErrorRow()).arg(doc.ErrorDesc()), FUNC_ID);

	// the id belongs to the file name: a '_' in a directory name ("run_3/wall.v6p") gives none
	fileNameId = KOR::Path(fileName).filename().idFromFilename();
	// The name and the id are set before the root element is examined, so they are present for an
	// empty document and also after a wrong root has been reported.
	projectFile = fileName;

	const TiXmlElement * root = doc.FirstChildElement();
	if (root == nullptr)
		return; // a document without elements holds no project data
	if (root->ValueStr() != "VallornProject")
		throw KOR::Exception(MSG_WRONG_ROOT, FUNC_ID);
	readXMLRoot(root, headerOnly);
}


// Reads the version and the project information, then, unless headerOnly is set, the sections.
// They are looked up by name in a fixed order, whatever their order in the file. A missing section
// is skipped, and of several sections with the same name the first is read.
void Project::readXMLRoot(const TiXmlElement * root, bool headerOnly) {
	const char * version = root->Attribute("fileVersion");
	if (version != nullptr) {
		unsigned int major, minor, patch;
		try {
			KOR::decode_version_number(version, major, minor, patch);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_VERSION, "[Project::readXMLRoot]");
		}
		// Stored only after decoding succeeded, so a malformed version string leaves the three
		// members as they were. The patch number survives only inside the text.
		fileVersion = version;
		versionMajor = static_cast<int>(major);
		versionMinor = static_cast<int>(minor);
	}

	const TiXmlElement * e = root->FirstChildElement("ProjectInfo");
	if (e != nullptr)
		readProjectInfoXML(e);
	// The header ends here: version and ProjectInfo are filled, while placeholders and sections
	// stay untouched.
	if (headerOnly)
		return;
	if ((e = root->FirstChildElement("DirectoryPlaceholders")) != nullptr)
		readDirectoryPlaceholdersXML(e);
	if ((e = root->FirstChildElement("Init")) != nullptr)
		init.readXML(e);
	if ((e = root->FirstChildElement("Materials")) != nullptr)
		materials.readXML(e);
	if ((e = root->FirstChildElement("Discretization")) != nullptr)
		discretization.readXML(e);
	if ((e = root->FirstChildElement("Conditions")) != nullptr)
		conditions.readXML(e);
	if ((e = root->FirstChildElement("Outputs")) != nullptr)
		outputs.readXML(e);
	if ((e = root->FirstChildElement("Assignments")) != nullptr)
		assignments.readXML(e);
	if ((e = root->FirstChildElement("Assessments")) != nullptr)
		assessment.readXML(e);
}


// The two time stamps are attributes, the other items are child elements matched against
// PROJECT_INFO_NAMES.
void Project::readProjectInfoXML(const TiXmlElement * element) {
	const char * attrib = element->Attribute("created");
	if (attrib != nullptr)
		projectInfo[PI_created] = attrib;
	attrib = element->Attribute("lastEdited");
	if (attrib != nullptr)
		projectInfo[PI_lastEdited] = attrib;
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		bool known = false;
		// Starts behind the two attribute items, so a child element called "created" matches
		// nothing and is reported as unknown. The table must follow the order of projectInfo_t,
		// because the position of the name is also the index of the stored text.
		for (int i = PI_Comment; i < NUM_PI; ++i) {
			if (c->ValueStr() == PROJECT_INFO_NAMES[i]) {
				projectInfo[i] = xmlElementText(c);
				known = true;
				break;
			}
		}
		if (!known)
			KOR::message(KOR::FormatText(MSG_UNKNOWN_INFO_ELEMENT).arg(c->ValueStr()), KOR::MSG_WARNING,
						 "[Project::readProjectInfoXML]", -1);
	}
}


// Collects the directory placeholders by name. Entries with another tag or without a name are
// reported and skipped, so one bad entry does not cost the others.
void Project::readDirectoryPlaceholdersXML(const TiXmlElement * element) {
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		if (c->ValueStr() != "Placeholder") {
			KOR::message(KOR::FormatText(MSG_UNKNOWN_PLACEHOLDER_ELEM).arg(c->ValueStr()), KOR::MSG_WARNING, nullptr, -1);
			continue;
		}
		const char * name = c->Attribute("name");
		if (name == nullptr) {
			KOR::message(KOR::FormatText(MSG_MISSING_ATTRIBUTE).arg("name"), KOR::MSG_WARNING, nullptr, -1);
			continue;
		}
		// A later Placeholder of the same name replaces the earlier path.
		placeholders[name] = KOR::Path(xmlElementText(c));
	}
}


// Runs the checks of the sections one after another; the first failure ends the run and is wrapped
// in the project message.
void Project::checkParameters() const {
	try {
		init.checkParameters();
		materials.checkParameters();
		conditions.checkParameters();
		discretization.checkParameters();
		// The assignments are checked against the grid, so the grid has to pass its own check
		// first.
		assignments.checkParameters(discretization);
		outputs.checkParameters();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_INVALID_PROJECT, "[Project::checkParameters]");
	}
}

} // namespace VALLORN
