#include "VlrMaterialStatus.h"

#include <set>

#include <KOR_Exception.h>

#include <MM_Material.h>

#include <VALLORN_Project.h>

#include "VlrMaterialDBEntry.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"

namespace {

const VlrMaterialDBEntry * databaseEntry(int id) {
	const VlrSettings & s = VlrSettings::instance();
	for (const std::vector<VlrMaterialDBEntry> * list : { &s.m_materialDB, &s.m_userMaterialDB })
		for (const VlrMaterialDBEntry & e : *list)
			if (e.id() == id)
				return &e;
	return nullptr;
}

} // namespace


std::vector<VlrDeprecatedMaterial> deprecatedMaterials(const VALLORN::Project & project, VlrProjectHandler & handler) {
	std::set<std::string> used;
	for (const VALLORN::Assignment & a : project.assignments.m_assignments)
		if (a.m_type == VALLORN::Assignment::AT_Material && a.m_reference != "VOID")
			used.insert(a.m_reference);
	std::vector<VlrDeprecatedMaterial> result;
	for (const VALLORN::MaterialReference & ref : project.materials.m_materialReferences) {
		if (used.count(ref.m_name) == 0)
			continue;
		const KOR::Path path = handler.replacePathPlaceholders(ref.m_filePath);
		MM::Material m;
		try {
			m.read(path);
		}
		catch (KOR::Exception &) {
			continue;
		}
		const int state = m.m_identification.m_useInstead;
		if (state == 0)
			continue;
		VlrDeprecatedMaterial d;
		d.name = QString::fromStdString(ref.m_name);
		d.deprecatedState = state;
		std::set<int> visited;
		int candidate = state;
		while (candidate > 0 && visited.insert(candidate).second) {
			const VlrMaterialDBEntry * e = databaseEntry(candidate);
			if (e == nullptr)
				break;
			const int next = e->m_material.m_identification.m_useInstead;
			if (next == 0) {
				d.finalReplacementID = e->id();
				d.replacementFound = true;
				break;
			}
			candidate = next;
		}
		result.push_back(d);
	}
	return result;
}


QHash<QString, VlrMaterialStatus> collectMaterialStatuses(const VALLORN::Project & project, VlrProjectHandler & handler,
														  const std::vector<VlrMaterialFinding> & findings)
{
	QHash<QString, VlrMaterialStatus> statuses;
	for (const VlrDeprecatedMaterial & d : deprecatedMaterials(project, handler)) {
		VlrMaterialStatus & s = statuses[d.name];
		s.deprecated = true;
		s.removed = d.deprecatedState == -1;
		s.replacementFound = d.replacementFound;
		s.replacementID = d.finalReplacementID;
	}
	for (const VlrMaterialFinding & f : findings) {
		VlrMaterialStatus & s = statuses[f.name];
		s.worstSeverity = std::max(s.worstSeverity, f.severity);
	}
	return statuses;
}
