#include "VlrProjectCheckProgramContext.h"

#include <KOR_Exception.h>
#include <MM_Material.h>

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
	const auto it = dirs.find(database == 0 ? VlrSettings::DT_MaterialDB : VlrSettings::DT_UserMaterialDB);
	return it == dirs.end() ? QString() : it->second;
}


bool VlrProjectCheckProgramContext::findDatabaseMaterial(int id, VlrDatabaseMaterial & material) const {
	const VlrSettings & s = VlrSettings::instance();
	for (const auto * db : { &s.m_materialDB, &s.m_userMaterialDB }) {
		for (const VlrMaterialDBEntry & e : *db) {
			if (e.m_id != id)
				continue;
			try {
				MM::Material m;
				m.read(KOR::Path(e.m_filePath.toStdString()));
				material.replacementState = m.m_identification.m_useInstead;
				material.englishName = QString::fromStdString(m.nameEnglish());
				material.filePath = e.m_filePath.toStdString();
				return true;
			}
			catch (KOR::Exception &) {
				// an unreadable database entry ends the chain like a missing one
				return false;
			}
		}
	}
	return false;
}
