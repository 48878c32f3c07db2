/*
 * Loads the built-in and the user material files in a worker and passes the results to the
 * settings. The steps build on each other: fetch() copies the directories, run() fills the member
 * lists from them, and store() swaps these lists into the settings. A file that cannot be used is
 * noted by name during reading and logged in store().
 */
#include "VlrThreadMaterialDBUpdater.h"

#include <QDir>
#include <QFileInfo>

#include <KOR_MessageHandler.h>

#include "VlrSettings.h"
#include "VlrWorkerQueue.h"

int VlrThreadMaterialDBUpdater::m_skippedFileCount = 0;

namespace {

const char * const FETCH_ID = "[VlrThreadMaterialDBUpdater::fetch]";

void logError(const QString & text, const char * functionId) {
	KOR::message(text.toStdString(), KOR::MSG_ERROR, functionId, -1);
}

} // namespace


void VlrThreadMaterialDBUpdater::run() {
	m_materialDB.clear();
	m_userMaterialDB.clear();
	m_unreadableFiles.clear();
	// A stop ends the run before the foil lists are touched, so they keep their previous content.
	if (!readMaterialDirectory(m_materialDBDir, m_materialDB))
		return;
	if (!readMaterialDirectory(m_userMaterialDBDir, m_userMaterialDB))
		return;
	// sortFoils() appends, so the lists are emptied once before both calls; built-in foils then
	// precede user foils.
	m_constantSdFoils.clear();
	m_adaptiveFoils.clear();
	m_directionalAdaptiveFoils.clear();
	sortFoils(m_materialDB);
	sortFoils(m_userMaterialDB);
}


void VlrThreadMaterialDBUpdater::fetch() {
	const VlrSettings & s = VlrSettings::instance();
	const auto dir = [&s](VlrSettings::DirectoryType t) {
		const auto it = s.m_directories.find(t);
		return it == s.m_directories.end() ? QString() : it->second;
	};
	m_materialDBDir = dir(VlrSettings::DT_MaterialDB);
	m_userMaterialDBDir = dir(VlrSettings::DT_UserMaterialDB);
	if (!QFileInfo(m_materialDBDir).isDir())
		logError(QString("Cannot access built-in material database '%1'").arg(m_materialDBDir), FETCH_ID);
	// Evaluated left to right: an existing directory needs nothing, an empty path is reported
	// without trying mkpath(), and any other path is created with its parents.
	if (!QFileInfo(m_userMaterialDBDir).isDir() && (m_userMaterialDBDir.isEmpty() || !QDir().mkpath(m_userMaterialDBDir)))
		logError(QString("User material data directory '%1' does not exist and cannot be created (permission denied?).")
				 .arg(m_userMaterialDBDir), FETCH_ID);
}


void VlrThreadMaterialDBUpdater::store() {
	VlrSettings & s = VlrSettings::instance();
	// Swapping avoids copying whole databases. The members then hold the settings' former lists,
	// which the next complete run() clears.
	std::swap(s.m_materialDB, m_materialDB);
	std::swap(s.m_userMaterialDB, m_userMaterialDB);
	std::swap(s.m_constantSdFoils, m_constantSdFoils);
	std::swap(s.m_adaptiveFoils, m_adaptiveFoils);
	std::swap(s.m_directionalAdaptiveFoils, m_directionalAdaptiveFoils);
	for (const QString & file : m_unreadableFiles)
		logError(QString("Error reading material data file '%1'").arg(file), "[VlrThreadMaterialDBUpdater::store]");
	m_skippedFileCount = m_unreadableFiles.size();
	// A total of 0 takes the progressInfoChanged() branch, as only -1 selects the caption signal.
	reportProgress(0, -1, QString());
}


void VlrThreadMaterialDBUpdater::reportProgress(int total, int current, const QString & text) {
	if (total == -1)
		emit progressCaptionChanged(text);
	else
		emit progressInfoChanged(total, current, text);
}


bool VlrThreadMaterialDBUpdater::readMaterialDirectory(const QString & directory, std::vector<VlrMaterialDBEntry> & target) {
	QFileInfoList files;
	// A missing directory leaves the file list empty and still returns true, so an absent user
	// database does not prevent the rest of the run.
	if (!directory.isEmpty() && QFileInfo(directory).isDir())
		files = QDir(directory).entryInfoList(QStringList{ "*.mat", "*.m6", "*.m6b" }, QDir::Files,
											  QDir::Name | QDir::IgnoreCase);
	const int n = files.size();
	for (int i = 0; i < n; ++i) {
		const QFileInfo & file = files[i];
		reportProgress(n, i, file.fileName());
		if (stopRequested())
			return false;
		// The try block sits inside the loop so that one broken file costs only itself.
		try {
			MM::Material material;
			material.read(KOR::Path(file.absoluteFilePath().toStdString()));
			VlrMaterialDBEntry entry = VlrMaterialDBEntry::fromMaterial(material);
			// A file that was read but is not thermally usable is counted with the unreadable ones
			// and is not prepared.
			if (!entry.m_thermalUsable) {
				m_unreadableFiles.append(file.fileName());
				continue;
			}
			entry.prepare();
			target.push_back(std::move(entry));
		}
		catch (std::exception &) {
			m_unreadableFiles.append(file.fileName());
		}
	}
	return true;
}


void VlrThreadMaterialDBUpdater::sortFoils(const std::vector<VlrMaterialDBEntry> & entries) {
	for (const VlrMaterialDBEntry & e : entries) {
		const MM::Material & m = e.m_material;
		if ((m.m_identification.m_flags & MM::MaterialIdentification::FOILS) == 0)
			continue;
		const MM::VaporContactResistanceModel & vcr = m.m_vaporContactResistance;
		// The first non-empty data set decides: a foil with both sd functions goes only to the
		// directional list, and one with no sd data goes to none.
		if (!vcr.m_functions[MM::VaporContactResistanceModel::F_sd_neg].m_x.empty())
			m_directionalAdaptiveFoils.push_back(m);
		else if (!vcr.m_functions[MM::VaporContactResistanceModel::F_sd_pos].m_x.empty())
			m_adaptiveFoils.push_back(m);
		else if (!m.m_paraTransport[MM::Material::MP_SD].m_name.empty())
			m_constantSdFoils.push_back(m);
	}
}


void startMaterialDBUpdate(VlrThreadMaterialDBUpdater * thread) {
	VlrWorkerQueue::instance().queueWorkerThread(thread);
}
