/*
 * Answers the project check's questions about paths and databases from the running program, by
 * asking the project handler and the global settings.
 */
#include "VlrProjectCheckProgramContext.h"


#include "VlrMaterialDBEntry.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"

VlrProjectCheckProgramContext::VlrProjectCheckProgramContext(VlrProjectHandler & handler) :
	m_handler(handler)
{
}


KOR::Path VlrProjectCheckProgramContext::resolvePath(const KOR::Path & path) const {
	return m_handler.replacePathPlaceholders(path);
}


QString VlrProjectCheckProgramContext::materialDatabaseDirectory(int database) const {
	const auto & dirs = VlrSettings::instance().m_directories;
	// Database 0 is the built-in one and any other number the user's. A directory that is not set
	// gives an empty string.
	const auto it = dirs.find(database == 0 ? VlrSettings::DT_MaterialDB : VlrSettings::DT_UserMaterialDB);
	return it == dirs.end() ? QString() : it->second;
}


bool VlrProjectCheckProgramContext::findDatabaseMaterial(int id, VlrDatabaseMaterial & material) const {
	const VlrSettings & s = VlrSettings::instance();
	// The built-in database is searched first, so it wins if both hold the ID. Without a match the
	// output argument stays untouched.
	for (const auto * db : { &s.m_materialDB, &s.m_userMaterialDB }) {
		for (const VlrMaterialDBEntry & e : *db) {
			if (e.id() != id)
				continue;
			material.replacementState = e.m_material.m_identification.m_useInstead;
			material.englishName = QString::fromStdString(e.m_material.nameEnglish());
			material.filePath = e.filePath().toStdString();
			return true;
		}
	}
	return false;
}
