/*	Writing a project file: the document frame, ProjectInfo, DirectoryPlaceholders and Materials.

	The sections are appended in their fixed order, each by its own writer, each left out
	when it holds nothing. The complete form writes values that equal the defaults of a
	freshly constructed data-model object; the compact form leaves them out, the reader's
	defaults restore them. The whole document is built in memory first, so that a writer
	that fails (an enumeration value without keyword) leaves no file behind.
*/
#include "VALLORN_Project.h"

#include <fstream>

#include <tinyxml.h>

#include "KOR_FileUtils.h"
#include "KOR_XMLHelpers.h"

#include "VALLORN_WriteElements.h"

namespace VALLORN {

namespace {

const char * const MSG_WRITE_ERROR				= "Error writing project file '%1'";
const char * const MSG_UNDEFINED_PLACEHOLDER	= "Placeholder '%1' is being used in one or more referenced files, "
												  "but not defined within the placeholder section";

const char * const COMMENT_PLACEHOLDERS	= "DirectoryPlaceholders section defines strings to be substituted with directories";
const char * const COMMENT_MATERIALS	= "List of all materials used in this construction";

/*! Namespace of the project file format, written into the root element. */
const char * const PROJECT_NAMESPACE	= "urn:vallorn:project:6";
/*! Format version written into every project file. */
const char * const PROJECT_FILE_VERSION	= "6.1";

/*! The two placeholders that every program defines itself; they are never written. */
const char * const IMPLICIT_PLACEHOLDERS[] = { "Project Directory", "Install Directory" };

/*! Adds the placeholder name that the path begins with, if any. */
void addPlaceholder(const KOR::Path & path, std::set<std::string> & names) {
	std::string name;
	KOR::Path rest;
	if (path.isValid() && path.extractPlaceholder(name, rest))
		names.insert(name);
}

} // namespace


void Project::writeXML(const std::string & fileName, bool writeCompleteForm) const {
	TiXmlDocument doc;
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	TiXmlElement * root = new TiXmlElement("VallornProject");
	doc.LinkEndChild(root);
	root->SetAttribute("xmlns", PROJECT_NAMESPACE);
	root->SetAttribute("fileVersion", PROJECT_FILE_VERSION);

	try {
		writeProjectInfoXML(root);
		writeDirectoryPlaceholdersXML(root);
		init.writeXML(root, writeCompleteForm);
		materials.writeXML(root, writeCompleteForm);
		discretization.writeXML(root);
		conditions.writeXML(root, writeCompleteForm);
		outputs.writeXML(root, writeCompleteForm);
		assignments.writeXML(root, writeCompleteForm);
		assessment.writeXML(root, writeCompleteForm);
	}
	catch (KOR::Exception & ex) {
		// an enumeration value without keyword: nothing has reached the file yet
		throw KOR::Exception(ex, KOR::FormatText(MSG_WRITE_ERROR).arg(fileName), "[Project::writeXML]");
	}

	TiXmlPrinter printer;
	doc.Accept(&printer);

	// a failure to save must reach the caller: a save with backup or the discretiser would
	// otherwise report success for a missing or truncated file
	std::ofstream out;
	bool ok = KOR::openOutputFile(out, KOR::Path(fileName));
	if (ok) {
		out << printer.Str();
		out.close();
		ok = !out.fail();
	}
	if (!ok)
		throw KOR::Exception(KOR::FormatText(MSG_WRITE_ERROR).arg(fileName), "[Project::writeXML]");
}


void Project::writeProjectInfoXML(TiXmlElement * root) const {
	// any text counts: a project that has a name or a description but no comment and no time
	// stamps must not lose them on saving
	bool empty = true;
	for (const std::string & text : projectInfo)
		empty = empty && text.empty();
	if (empty)
		return;
	TiXmlElement * e = beginSectionXML(root, nullptr, "ProjectInfo");
	if (!projectInfo[PI_created].empty())
		e->SetAttribute("created", projectInfo[PI_created]);
	if (!projectInfo[PI_lastEdited].empty())
		e->SetAttribute("lastEdited", projectInfo[PI_lastEdited]);
	const std::pair<projectInfo_t, const char *> texts[] = {
		{ PI_Comment, "Comment" }, { PI_ProjectName, "ProjectName" }, { PI_ConstructionID, "ConstructionID" },
		{ PI_UserName, "UserName" }, { PI_Company, "Company" }, { PI_Description, "Description" },
		{ PI_Location, "Location" }
	};
	for (const auto & t : texts)
		KOR::appendSingleAttributeElement(e, t.second, nullptr, std::string(), projectInfo[t.first]);
	if (!projectInfo[PI_VariantBaseProject].empty()) {
		KOR::appendSingleAttributeElement(e, "VariantBaseProject", nullptr, std::string(), projectInfo[PI_VariantBaseProject]);
		KOR::appendSingleAttributeElement(e, "VariantDescription", nullptr, std::string(), projectInfo[PI_VariantDescription]);
	}
	KOR::appendSeparatorComment(root);
}


std::set<std::string> Project::collectUsedPlaceholders() const {
	std::set<std::string> names;
	for (const MaterialReference & m : materials.m_materialReferences)
		addPlaceholder(m.m_filePath, names);
	for (const ClimateCond & c : conditions.climateConditions)
		addPlaceholder(c.m_filename, names);
	addPlaceholder(init.climateDataFilePath, names);
	// the salt and pollutant databases are files of the project as well: without their
	// placeholder a saved project could not find them again
	addPlaceholder(init.modelSettingsSalt.m_saltDatabase, names);
	addPlaceholder(init.modelSettingsVOC.m_vocDatabase, names);
	return names;
}


void Project::writeDirectoryPlaceholdersXML(TiXmlElement * root) const {
	std::set<std::string> names = collectUsedPlaceholders();
	for (const char * implicit : IMPLICIT_PLACEHOLDERS)
		names.erase(implicit);
	if (names.empty())
		return;
	TiXmlElement * e = beginSectionXML(root, COMMENT_PLACEHOLDERS, "DirectoryPlaceholders");
	for (const std::string & name : names) {
		std::map<std::string, KOR::Path>::const_iterator it = placeholders.find(name);
		if (it == placeholders.end()) {
			KOR::message(KOR::FormatText(MSG_UNDEFINED_PLACEHOLDER).arg(name), KOR::MSG_WARNING,
						 "[Project::writeDirectoryPlaceholdersXML]", 1);
			continue;
		}
		KOR::appendSingleAttributeElement(e, "Placeholder", "name", name, it->second.str());
	}
	KOR::appendSeparatorComment(root);
}


void Materials::writeXML(TiXmlElement * root, bool writeCompleteForm) const {
	if (m_materialReferences.empty())
		return;
	TiXmlElement * e = beginSectionXML(root, COMMENT_MATERIALS, "Materials");
	for (const MaterialReference & m : m_materialReferences)
		m.writeXML(e, writeCompleteForm);
	KOR::appendSeparatorComment(root);
}


void MaterialReference::writeXML(TiXmlElement * parent, bool writeCompleteForm) const {
	if (!m_filePath.isValid())
		return;
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "MaterialReference", "name", m_name, std::string());
	const KOR::Color defaultColor;
	if (writeCompleteForm || m_color.m_red != defaultColor.m_red || m_color.m_green != defaultColor.m_green ||
		m_color.m_blue != defaultColor.m_blue || m_color.m_alpha != defaultColor.m_alpha)
	{
		e->SetAttribute("color", m_color.toHtml());
	}
	if (writeCompleteForm || m_hatchCode != 0)
		e->SetAttribute("hatchCode", m_hatchCode);
	e->LinkEndChild(new TiXmlText(m_filePath.str()));
}

} // namespace VALLORN
