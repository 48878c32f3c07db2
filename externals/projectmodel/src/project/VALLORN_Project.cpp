/*	Reading and checking a project file. */
#include "VALLORN_Project.h"

#include <fstream>
#include <iterator>
#include <string>

#include <tinyxml.h>

#include "KOR_FileUtils.h"
#include "KOR_Path.h"
#include "KOR_XMLDocument.h"

#include "KOR_StringUtils.h"

#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

const char * const MSG_PARSE_ERROR				= "Error in line %1 of project file:\n%2";
const char * const MSG_WRONG_ROOT				= "Expected VallornProject as root node in XML file.";
const char * const MSG_VERSION					= "Error reading version string from project file.";
const char * const MSG_UNKNOWN_INFO_ELEMENT		= "Unknown element '%1' in ProjectInfo section.";
const char * const MSG_MISSING_ATTRIBUTE		= "Missing '%1' attribute in Placeholder element.";
const char * const MSG_UNKNOWN_PLACEHOLDER_ELEM	= "Unknown element '%1' in DirectoryPlaceholders section.";
const char * const MSG_INVALID_PROJECT			= "Project has invalid/missing parameters.";
const char * const MSG_NESTED_TOO_DEEP			=
	"Error in line %1 of project file '%2': elements are nested deeper than %3 levels.";

/*! Deepest nesting of elements that a project file may have; a project needs fewer than 20
	levels. The parser descends recursively, so an unlimited depth would overflow the stack.
*/
const unsigned int MAX_ELEMENT_DEPTH = 256;

/*! Line in which the element nesting of an XML text first exceeds maxDepth levels, 0 when it
	never does. Comments, CDATA sections, declarations, processing instructions and quoted
	attribute values are skipped; end tags and empty-element tags close their level.
*/
unsigned int lineBeyondDepth(const std::string & text, unsigned int maxDepth) {
	unsigned int depth = 0;
	unsigned int line = 1;
	const std::size_t n = text.size();
	// moves i past the first occurrence of the marker, counting the lines passed
	auto skipPast = [&](std::size_t & i, const char * marker) {
		const std::size_t end = text.find(marker, i);
		const std::size_t stop = end == std::string::npos ? n : end + std::char_traits<char>::length(marker);
		for (; i < stop; ++i)
			if (text[i] == '\n')
				++line;
	};
	for (std::size_t i = 0; i < n; ) {
		const char c = text[i];
		if (c == '\n')
			++line;
		if (c != '<') {
			++i;
			continue;
		}
		if (text.compare(i, 4, "<!--") == 0) { skipPast(i, "-->"); continue; }
		if (text.compare(i, 9, "<![CDATA[") == 0) { skipPast(i, "]]>"); continue; }
		if (text.compare(i, 2, "<?") == 0) { skipPast(i, "?>"); continue; }
		if (text.compare(i, 2, "<!") == 0) { skipPast(i, ">"); continue; }
		const bool endTag = i + 1 < n && text[i + 1] == '/';
		// to the end of the tag, quoted attribute values skipped
		std::size_t j = i + 1;
		char quote = 0;
		for (; j < n; ++j) {
			const char d = text[j];
			if (d == '\n')
				++line;
			if (quote != 0) {
				if (d == quote)
					quote = 0;
			}
			else if (d == '"' || d == '\'')
				quote = d;
			else if (d == '>')
				break;
		}
		const bool emptyElement = j < n && j > i + 1 && text[j - 1] == '/';
		if (endTag) {
			if (depth > 0)
				--depth;
		}
		else if (!emptyElement && ++depth > maxDepth)
			return line;
		i = j + 1;
	}
	return 0;
}

/*! Element names of the ProjectInfo items, indexed by Project::projectInfo_t. */
const char * const PROJECT_INFO_NAMES[Project::NUM_PI] = {
	"created", "lastEdited", "Comment", "VariantBaseProject", "VariantDescription", "ProjectName",
	"ConstructionID", "UserName", "Company", "Description", "Location"
};

} // namespace


void Project::readXML(const std::string & fileName, bool headerOnly) {
	const char * const FUNC_ID = "[Project::readXML]";
	// the file is opened by its UTF-8 name (file names are byte strings here); the parser
	// detects the encoding of the content
	TiXmlDocument doc;
	std::ifstream in;
	if (KOR::openInputFile(in, KOR::Path(fileName), std::ios_base::binary)) {
		const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		// the nesting is checked on the text before the parser sees it
		const unsigned int line = lineBeyondDepth(text, MAX_ELEMENT_DEPTH);
		if (line != 0)
			throw KOR::Exception(KOR::FormatText(MSG_NESTED_TOO_DEEP).arg(line).arg(fileName).arg(MAX_ELEMENT_DEPTH), FUNC_ID);
		doc.SetValue(fileName);
		KOR::parseXMLText(doc, text, TIXML_DEFAULT_ENCODING);
	}
	else
		KOR::loadXMLFile(doc, KOR::Path(fileName), TIXML_DEFAULT_ENCODING);	// gives the parser's error for a file it cannot open
	if (doc.Error())
		throw KOR::Exception(KOR::FormatText(MSG_PARSE_ERROR).arg(doc.ErrorRow()).arg(doc.ErrorDesc()), FUNC_ID);

	// the id belongs to the file name: a '_' in a directory name ("run_3/wall.v6p") gives none
	fileNameId = KOR::Path(fileName).filename().idFromFilename();
	projectFile = fileName;

	const TiXmlElement * root = doc.FirstChildElement();
	if (root == nullptr)
		return; // a document without elements holds no project data
	if (root->ValueStr() != "VallornProject")
		throw KOR::Exception(MSG_WRONG_ROOT, FUNC_ID);
	readXMLRoot(root, headerOnly);
}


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
		fileVersion = version;
		versionMajor = static_cast<int>(major);
		versionMinor = static_cast<int>(minor);
	}

	const TiXmlElement * e = root->FirstChildElement("ProjectInfo");
	if (e != nullptr)
		readProjectInfoXML(e);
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


void Project::readProjectInfoXML(const TiXmlElement * element) {
	const char * attrib = element->Attribute("created");
	if (attrib != nullptr)
		projectInfo[PI_created] = attrib;
	attrib = element->Attribute("lastEdited");
	if (attrib != nullptr)
		projectInfo[PI_lastEdited] = attrib;
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		bool known = false;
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
		placeholders[name] = KOR::Path(xmlElementText(c));
	}
}


void Project::checkParameters() const {
	try {
		init.checkParameters();
		materials.checkParameters();
		conditions.checkParameters();
		discretization.checkParameters();
		assignments.checkParameters(discretization);
		outputs.checkParameters();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_INVALID_PROJECT, "[Project::checkParameters]");
	}
}

} // namespace VALLORN
