/*
 * Mirrors one material file in the list that VlrSettings keeps in memory, without reading the
 * directory again. The path is first checked against the configured directory, then the list is
 * searched for an entry with the same absolute path. Whether an entry can be built and prepared
 * from the material decides between replacing or appending and erasing.
 */
#include "VlrUserMaterialDB.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include <MM_Material.h>

#include "VlrMaterialDBEntry.h"
#include "VlrPathFromQString.h"
#include "VlrSettings.h"

bool isUserDatabaseFile(const QString & filePath) {
	const VlrSettings & s = VlrSettings::instance();
	const auto it = s.m_directories.find(VlrSettings::DT_UserMaterialDB);
	if (it == s.m_directories.end() || it->second.isEmpty())
		return false;
	// Both sides are cleaned, so a trailing slash or a ".." in the setting does not make equal
	// directories differ.
	return QDir::cleanPath(QFileInfo(filePath).absolutePath()) == QDir::cleanPath(QFileInfo(it->second).absoluteFilePath());
}


bool storeUserMaterialEntry(const QString & filePath, const MM::Material & material) {
	if (!isUserDatabaseFile(filePath))
		return false;
	const QString abs = QFileInfo(filePath).absoluteFilePath();
	std::vector<VlrMaterialDBEntry> & list = VlrSettings::instance().m_userMaterialDB;
	const auto it = std::find_if(list.begin(), list.end(), [&abs](const VlrMaterialDBEntry & e) {
		return QFileInfo(e.filePath()).absoluteFilePath() == abs;
	});
	MM::Material m = material;
	m.m_filename = pathFromQString(abs);
	// The ID is taken from the file name and replaces whatever ID the caller's material carries.
	m.m_id = int(m.m_filename.idFromFilename());
	try {
		VlrMaterialDBEntry entry = VlrMaterialDBEntry::fromMaterial(m);
		if (entry.m_thermalUsable) {
			// Runs before the list is touched: if it throws, control reaches the erase below and
			// no outdated entry stays listed.
			entry.prepare();
			if (it != list.end())
				*it = entry;
			else
				list.push_back(entry);
			return true;
		}
	}
	catch (std::exception &) {
		// dropped as the reader drops it
	}
	if (it != list.end())
		list.erase(it);
	return false;
}
