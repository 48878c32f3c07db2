#include "VlrThreadMaterialDBUpdater.h"

#include <QDir>

#include <KOR_MessageHandler.h>

#include <MM_Material.h>

#include "VlrDirectoryScan.h"
#include "VlrMainWindow.h"
#include "VlrSettings.h"

namespace {

/*! True when the material, prepared for a moisture calculation, conducts heat and vapour. */
bool isHygrothermal(MM::Material & material) {
	try {
		material.prepareCalculation(true);
	}
	catch (std::exception &) {
		return false;	// usable in thermal calculations only
	}
	const int caps = material.capabilities();
	return (caps & MM::Material::CAP_THERMAL) != 0 && (caps & MM::Material::CAP_VAPOR) != 0;
}

} // namespace


void VlrThreadMaterialDBUpdater::fetch() {
	const VlrSettings & s = VlrSettings::instance();
	m_materialDBDir = s.m_directories.at(VlrSettings::DT_MaterialDB);
	m_userMaterialDBDir = s.m_directories.at(VlrSettings::DT_UserMaterialDB);
}


void VlrThreadMaterialDBUpdater::run() {
	m_materialDB.clear();
	m_userMaterialDB.clear();
	m_unreadableFiles.clear();
	if (readDatabase(m_materialDBDir, m_materialDB))
		readDatabase(m_userMaterialDBDir, m_userMaterialDB);
}


bool VlrThreadMaterialDBUpdater::readDatabase(const QString & directory, std::vector<VlrMaterialDBEntry> & entries) {
	QStringList files;
	if (!directory.isEmpty() && QFileInfo(directory).isDir())
		scanDirectoryRecursively(QDir(directory), files, QStringList{ "m6" });
	for (const QString & file : files) {
		if (stopRequested())
			return false;
		try {
			MM::Material material;
			material.read(KOR::Path(file.toStdString()));
			VlrMaterialDBEntry entry;
			entry.m_id = material.m_id;
			entry.m_filePath = file;
			entry.m_hygrothermal = isHygrothermal(material);
			entries.push_back(entry);
		}
		catch (std::exception &) {
			m_unreadableFiles.append(file);
		}
	}
	return true;
}


void VlrThreadMaterialDBUpdater::store() {
	VlrSettings & s = VlrSettings::instance();
	s.m_materialDB = std::move(m_materialDB);
	s.m_userMaterialDB = std::move(m_userMaterialDB);
	for (const QString & file : m_unreadableFiles)
		KOR::message(QString("Error reading material data file '%1'").arg(file).toStdString(), KOR::MSG_ERROR,
					 "[VlrThreadMaterialDBUpdater::store]", -1);
}


void startMaterialDBUpdate(VlrThreadMaterialDBUpdater * thread) {
	VlrMainWindow::instance().queueWorkerThread(thread);
}
