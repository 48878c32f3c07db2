/*
 * Merges two sources into one table keyed by material name: the scan for deprecated materials
 * fills the replacement fields, then the project-check findings add severity and messages to the
 * same entries, and a material found by neither gets no entry.
 */
#include "VlrMaterialStatus.h"

#include <algorithm>

#include <VALLORN_Project.h>

#include "VlrDeprecatedMaterials.h"
#include "VlrProjectCheckProgramContext.h"

QHash<QString, VlrMaterialStatus> collectMaterialStatuses(const VALLORN::Project & project, VlrProjectHandler & handler,
														  const VlrProjectCheckFindings & findings)
{
	QHash<QString, VlrMaterialStatus> statuses;
	const VlrProjectCheckProgramContext context(handler);
	for (const VlrDeprecatedMaterialInfo & d : collectDeprecatedMaterials(project, context)) {
		VlrMaterialStatus & s = statuses[d.name];
		s.deprecated = true;
		s.removed = d.deprecatedState == -1;
		s.replacementFound = d.replacementFound;
		s.replacementID = d.replacementId;
	}
	for (const VlrProjectCheckFinding & f : findings) {
		if (f.category != PCC_Materials)
			continue;
		// An index equal to the size of the list means that no reference has this name.
		if (VALLORN::firstIndexWithName(project.materials.m_materialReferences, f.objectName.toStdString())
			== project.materials.m_materialReferences.size())
			continue;
		VlrMaterialStatus & s = statuses[f.objectName];
		// A deprecation finding still raises the severity, although its text is skipped below.
		s.worstSeverity = std::max(s.worstSeverity, f.severity);
		for (const VlrProjectCheckMessage & m : f.messages)
			if (m.code != "Material.Deprecated" && !m.text.isEmpty())
				s.checkMessages << m.text;
	}
	return statuses;
}
