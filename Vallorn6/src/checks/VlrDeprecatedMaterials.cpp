/*
 * Finds used materials marked as deprecated and repoints their references to current data sets.
 * collectDeprecatedMaterials() reads the material files and follows each replacement chain;
 * replaceDeprecatedMaterials() takes its results and changes only file paths, so assignments,
 * which refer to materials by name, stay valid. Replacement paths are stored with a database
 * placeholder instead of an absolute directory.
 */
#include "VlrDeprecatedMaterials.h"

#include <QDir>
#include <QFileInfo>

#include <KOR_Exception.h>
#include <MM_Material.h>
#include <VALLORN_Project.h>

#include "VlrProjectCheckContext.h"

std::set<std::string> usedMaterialNames(const VALLORN::Project & project) {
	std::set<std::string> names;
	for (const VALLORN::Assignment & a : project.assignments.m_assignments)
		if (a.m_type == VALLORN::Assignment::AT_Material && a.m_reference != "VOID")
			names.insert(a.m_reference);
	return names;
}


bool resolveMaterialReplacement(const VlrProjectCheckContext & context, int startId, int & replacementId,
								QString & replacementName, std::string & replacementFilePath)
{
	// Guards against cycles: with 7 replaced by 9 and 9 by 7, the second insertion of 7 fails and
	// the search ends with false.
	std::set<int> visited;
	int id = startId;
	for (;;) {
		if (id <= 0 || !visited.insert(id).second)
			return false;
		VlrDatabaseMaterial m;
		if (!context.findDatabaseMaterial(id, m))
			return false;
		// State 0 marks a current material and ends the chain; a positive state is the ID to look
		// up next.
		if (m.replacementState == 0) {
			replacementId = id;
			replacementName = m.englishName;
			replacementFilePath = m.filePath;
			return true;
		}
		if (m.replacementState < 0)
			return false;
		id = m.replacementState;
	}
}


bool toMaterialDatabasePlaceholderPath(const VlrProjectCheckContext & context, const std::string & absolutePath,
									   std::string & placeholderPath)
{
	// Made absolute so that it can be compared with the absolute database directory. With the
	// directory /db, the file /db/wood/oak.m6 gives wood/oak.m6, while /other/oak.m6 gives a path
	// starting with ../ and is rejected.
	const QString file = QFileInfo(QString::fromStdString(absolutePath)).absoluteFilePath();
	const char * const NAMES[] = { "Material Database", "User Material Database" };
	for (int db = 0; db < 2; ++db) {
		const QString dir = context.materialDatabaseDirectory(db);
		const QString relative = QDir(QFileInfo(dir).absoluteFilePath()).relativeFilePath(file);
		// an unset directory is the current one: a relative path from it is no database path
		if (dir.isEmpty() || relative.startsWith("../") || relative == "..")
			continue;
		placeholderPath = KOR::Path(std::string("${") + NAMES[db] + "}/"
									+ QDir::fromNativeSeparators(relative).toStdString()).str();
		return true;
	}
	return false;
}


std::vector<VlrDeprecatedMaterialInfo> collectDeprecatedMaterials(const VALLORN::Project & project,
																  const VlrProjectCheckContext & context)
{
	std::vector<VlrDeprecatedMaterialInfo> infos;
	const std::set<std::string> used = usedMaterialNames(project);
	for (const VALLORN::MaterialReference & ref : project.materials.m_materialReferences) {
		// Checked before the file is read, so unused materials cost no file access.
		if (used.count(ref.m_name) == 0)
			continue;
		try {
			const KOR::Path path = context.resolvePath(ref.m_filePath);
			MM::Material m;
			m.read(path);
			const int state = m.m_identification.m_useInstead;
			if (state == 0)
				continue;
			VlrDeprecatedMaterialInfo info;
			info.name = QString::fromStdString(ref.m_name);
			info.filePath = path.str();
			info.materialId = m.m_id;
			info.deprecatedState = state;
			// A negative state has no successor to look for; the material is still reported, with
			// replacementFound left false.
			if (state > 0)
				info.replacementFound = resolveMaterialReplacement(context, state, info.replacementId, info.replacementName,
																   info.replacementFilePath);
			infos.push_back(info);
		}
		catch (KOR::Exception &) {
			// an unreadable file is the material rule's finding
		}
	}
	return infos;
}


int replaceDeprecatedMaterials(VALLORN::Project & project, const std::vector<VlrDeprecatedMaterialInfo> & infos,
							   const VlrProjectCheckContext & context)
{
	int count = 0;
	auto & refs = project.materials.m_materialReferences;
	for (const VlrDeprecatedMaterialInfo & info : infos) {
		std::string placeholderPath;
		if (!info.replacementFound || !toMaterialDatabasePlaceholderPath(context, info.replacementFilePath, placeholderPath))
			continue;
		// The result equals the list size when no reference has this name, for instance after it
		// was renamed since the infos were collected.
		const std::size_t i = VALLORN::firstIndexWithName(refs, info.name.toStdString());
		if (i == refs.size())
			continue;
		refs[i].m_filePath = KOR::Path(placeholderPath);
		++count;
	}
	return count;
}
