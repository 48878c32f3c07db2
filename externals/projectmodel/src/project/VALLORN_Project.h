/*	One simulation project in memory.

	A project holds the project file's version and descriptive texts, the directory
	placeholders and the sections Init, Materials, Discretization, Conditions, Outputs,
	Assignments and Assessments. readXML() reads a project file; checkParameters() checks
	the whole project; clean() reduces the definition lists to the definitions the project
	uses and reports references to unknown or ambiguous names.

	A project is read, cleaned and checked by one thread before a simulation starts and
	only read afterwards.
*/
#ifndef VALLORN_ProjectH
#define VALLORN_ProjectH

#include <map>
#include <set>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_Path.h"

#include "VALLORN_Assessment.h"
#include "VALLORN_Assignments.h"
#include "VALLORN_Conditions.h"
#include "VALLORN_Disc.h"
#include "VALLORN_Init.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_Materials.h"
#include "VALLORN_Outputs.h"

class TiXmlElement;

namespace VALLORN {

/*! One simulation project (see file comment). All parts are held by value; the project is
	copyable and assignable.
*/
class Project {
public:
	/*! Items of the ProjectInfo section, in the order of projectInfo. */
	enum projectInfo_t {
		PI_created,
		PI_lastEdited,
		PI_Comment,
		PI_VariantBaseProject,
		PI_VariantDescription,
		PI_ProjectName,
		PI_ConstructionID,
		PI_UserName,
		PI_Company,
		PI_Description,
		PI_Location,
		NUM_PI
	};

	/*! Every member at its default; the sections default-constructed. */
	Project() = default;

	/*! Reads a project file into this object (normally freshly constructed: sections the file
		does not hold keep their values). With headerOnly only the version and ProjectInfo are read.
		\param fileName The file name (UTF-8), stored in projectFile.
		Throws KOR::Exception: "Error in line %1 of project file:\n%2" ("[Project::readXML]") when
		the file is missing or not well-formed, "Expected VallornProject as root node in XML file."
		for another root element, and the errors of the section readers. Sections read before a
		failure keep what they read.
	*/
	void readXML(const std::string & fileName, bool headerOnly);

	/*! Reads the root attribute "fileVersion" and the sections of an already parsed document.
		Throws KOR::Exception "Error reading version string from project file." ("[Project::readXMLRoot]")
		on top of the decoder's error, and the section readers' errors unchanged.
	*/
	void readXMLRoot(const TiXmlElement * root, bool headerOnly);

	/*! Reads a ProjectInfo element (unknown children give a warning). */
	void readProjectInfoXML(const TiXmlElement * element);

	/*! Reads a DirectoryPlaceholders element (faulty children give warnings and are skipped). */
	void readDirectoryPlaceholdersXML(const TiXmlElement * element);

	/*! Writes the project as a project file: the root "VallornProject" (attributes "xmlns" and
		"fileVersion" "6.1") and the sections ProjectInfo, DirectoryPlaceholders, Init, Materials,
		Discretization, Conditions, Outputs, Assignments and Assessments, each only when it holds
		something, each behind a comment with its description and followed by a separator comment.
		\param fileName The file name (UTF-8).
		\param writeCompleteForm When true, values equal to the defaults of a freshly constructed
			object are written as well; when false (compact form) they are left out.
		Throws KOR::Exception "Error writing project file '%1'" ("[Project::writeXML]") when the
		file cannot be written, and on top of the keyword list's error for an enumeration value
		without keyword (no file is written then).
	*/
	void writeXML(const std::string & fileName, bool writeCompleteForm) const;

	/*! Appends the ProjectInfo section and its separator, unless all its texts are empty:
		attributes "created" and "lastEdited" when given, the elements "Comment", "ProjectName",
		"ConstructionID", "UserName", "Company", "Description" and "Location" (also when empty),
		and "VariantBaseProject" with "VariantDescription" when there is a base project.
	*/
	void writeProjectInfoXML(TiXmlElement * root) const;

	/*! Appends the DirectoryPlaceholders section: the directories of the placeholders that
		collectUsedPlaceholders() gives, without "Project Directory" and "Install Directory".
		A used placeholder missing from the map gives a warning and is skipped.
	*/
	void writeDirectoryPlaceholdersXML(TiXmlElement * root) const;

	/*! Names of the placeholders that the files of the project begin with (material files,
		climate condition files, the location climate file, the salt and pollutant databases),
		ordered and without repetition.
	*/
	std::set<std::string> collectUsedPlaceholders() const;

	/*! Checks Init, Materials, Conditions, Discretization, Assignments (against the
		discretisation) and Outputs in this order. Throws KOR::Exception
		("[Project::checkParameters]") on top of "Project has invalid/missing parameters.".
	*/
	void checkParameters() const;

	/*! The checks the editing program runs on a project it loads: the discretisation, then the
		assignments against it. Throws KOR::Exception "Project has invalid/missing parameters."
		("[Project::GUISanityChecks]") on top of the failed check's exception.
	*/
	void GUISanityChecks() const;

	/*! Every assignment of the kind whose reference is oldName gets newName; the order and
		all other fields stay.
	*/
	void renameAssignmentReferences(Assignment::type_t type, const std::string & oldName, const std::string & newName);

	/*! Replaces every definition list by the definitions the project uses and reports the
		counts; empties the location climate file when nothing needs it. Every step runs; each
		failure is reported as error messages and keeps that step's list.
		Throws KOR::Exception "Error during cleaning Vallorn project structure.\n..."
		("[Project::clean]") after the last step when any step failed.
	*/
	void clean();

	// *** Steps of clean() ***

	/*! The material references named by Material assignments (except "VOID"), in the order of
		first use. \param ignoreMissing When true, unknown names are skipped.
		Throws KOR::Exception ("[Project::extractUsedMaterials]") for unknown (unless ignored) and
		ambiguous names.
	*/
	void extractUsedMaterials(std::vector<MaterialReference> & result, bool ignoreMissing) const;

	/*! Copies of the definitions of list (in list order) that assignments of the type
		(Assignment::type_t) name. Throws KOR::Exception ("[ModelImpl::extractUsedDefinition]")
		for names that match no or several definitions.
	*/
	template <typename T>
	void extractUsedDefinition(std::vector<T> & result, const std::vector<T> & list, int type) const;

	/*! The contact conditions named by ContactCondition assignments, then those named by the
		contact condition names of all boundary conditions.
	*/
	void extractUsedContactConditions(std::vector<ContactCond> & result, const std::vector<ContactCond> & list) const;

	/*! The boundary conditions named by interfaces, ordered by ID name; undefined names give a
		warning only.
	*/
	void extractUsedBoundaryCondition(std::vector<BoundaryCond> & result) const;

	/*! The project's climate conditions named by the climate references of the definitions
		(boundary or field conditions), one per name, in the order found.
	*/
	template <typename T>
	void extractReferencedClimateConditions(std::vector<ClimateCond> & result, const std::vector<T> & definitions) const;

	/*! The output grids named by the output definitions, ordered by name.
		Throws KOR::Exception ("[Project::extractUsedOutputGrids]") for a grid that is not defined.
	*/
	void extractUsedOutputGrids(std::vector<OutputGrid> & result) const;

	/*! One progress message "  * <ID name>\n" per definition. */
	template <typename T>
	void printDefinitionList(const std::vector<T> & list) const;

	/*! Value of the root attribute "fileVersion" as read (set once decoded). */
	std::string						fileVersion;
	/*! First number of fileVersion. */
	int								versionMajor = 0;
	/*! Second number of fileVersion. */
	int								versionMinor = 0;
	/*! ProjectInfo texts, indexed by projectInfo_t, kept exactly as read. */
	std::string						projectInfo[NUM_PI];
	/*! Number after the last '_' of the project file name without extension (0 when none). */
	unsigned int					fileNameId = 0;
	/*! Init section. */
	Init							init;
	/*! Materials section. */
	Materials						materials;
	/*! Conditions section. */
	Conditions						conditions;
	/*! Discretization section. */
	Disc							discretization;
	/*! Assignments section. */
	Assignments						assignments;
	/*! Outputs section. */
	Outputs							outputs;
	/*! Assessments section. */
	Assessment						assessment;
	/*! Directory placeholders of the file: name to directory. */
	std::map<std::string, KOR::Path> placeholders;
	/*! The file name exactly as passed to readXML(). */
	std::string						projectFile;
};


// *** Template members ***

/*! Index of the first definition in list, at or after from, whose m_name is name; list.size() when
	there is none.
*/
template <typename T>
std::size_t firstIndexWithName(const std::vector<T> & list, const std::string & name, std::size_t from = 0) {
	for (std::size_t i = from; i < list.size(); ++i)
		if (list[i].m_name == name)
			return i;
	return list.size();
}

template <typename T>
void Project::extractUsedDefinition(std::vector<T> & result, const std::vector<T> & list, int type) const {
	const char * const FUNC_ID = "[ModelImpl::extractUsedDefinition]";
	std::set<std::string> used;
	for (const Assignment & a : assignments.m_assignments) {
		if (a.m_type != type)
			continue;
		const std::size_t first = firstIndexWithName(list, a.m_reference);
		if (first == list.size())
			throw KOR::Exception(KOR::FormatText("Invalid assignment '%1' with type '%2'. Check the ID names of your assignments!")
								 .arg(a.m_reference).arg(KeywordList::Description("Assignment::type_t", type)), FUNC_ID);
		used.insert(a.m_reference);
		if (firstIndexWithName(list, a.m_reference, first + 1) != list.size())
			throw KOR::Exception(KOR::FormatText("Ambiguous assignment '%1' with type '%2'. Check whether there are "
								 "multiple definitions (materials, conditions, etc.) of the same identification name!")
								 .arg(a.m_reference).arg(KeywordList::Description("Assignment::type_t", type)), FUNC_ID);
	}
	result.clear();
	for (const T & d : list)
		if (used.count(d.m_name))
			result.push_back(d);
}


template <typename T>
void Project::extractReferencedClimateConditions(std::vector<ClimateCond> & result, const std::vector<T> & definitions) const {
	result.clear();
	std::set<std::string> names;
	for (const T & d : definitions) {
		for (int t = 0; t < ClimateCond::NUM_C; ++t) {
			const std::string & ref = d.m_ccReferences[t];
			if (ref.empty() || names.count(ref))
				continue;
			for (const ClimateCond & c : conditions.climateConditions) {
				if (c.m_name == ref) {
					result.push_back(c);
					names.insert(ref);
					break;
				}
			}
			// references that match no climate condition (location references, constants) are passed over
		}
	}
}


template <typename T>
void Project::printDefinitionList(const std::vector<T> & list) const {
	for (const T & d : list)
		KOR::message(KOR::FormatText("  * %1\n").arg(d.m_name), KOR::MSG_PROGRESS, "[Project::printDefinitionList]", 1);
}

} // namespace VALLORN

#endif // VALLORN_ProjectH
