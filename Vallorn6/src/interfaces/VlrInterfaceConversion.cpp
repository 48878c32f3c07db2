/*
 * Prepares generated conditions for joining a project that already has its own. One half resolves
 * name clashes and carries the new names along the reference chain from interface to boundary
 * condition to climate condition; the other moves the climate data files and repoints the
 * conditions at them. File names are built from the condition names, so names should be final
 * before the files are moved.
 */
#include "VlrInterfaceConversion.h"

#include <algorithm>
#include <map>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_ClimateModelData.h>
#include <VALLORN_Conditions.h>
#include <VALLORN_Interface.h>

#include "VlrUniqueName.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;

namespace VlrInterfaceConversion {

namespace {

/*! Renames the items of generated that the names of existing or of earlier generated items
	take; returns old name -> new name of the renamed ones.
*/
template <typename T>
std::map<std::string, std::string> renameTaken(std::vector<T> & generated, const std::vector<T> & existing) {
	std::map<std::string, std::string> renamed;
	// Works on a copy, so the project's own list stays unchanged while generated names are added.
	std::vector<T> taken = existing;
	for (T & item : generated) {
		const std::string name = uniqueName(item.m_name, taken);
		if (name != item.m_name) {
			renamed[item.m_name] = name;
			item.m_name = name;
		}
		// Added after the renaming, so later items are checked against the final name.
		taken.push_back(item);
	}
	return renamed;
}

// A reference without an entry in the map kept its name and is left as it is.
void rename(std::string & reference, const std::map<std::string, std::string> & renamed) {
	auto it = renamed.find(reference);
	if (it != renamed.end())
		reference = it->second;
}

} // namespace


void makeGeneratedNamesUnique(VALLORN::Interface & target, std::vector<BoundaryCond> & bcs, std::vector<ClimateCond> & ccs,
							  const VALLORN::Conditions & conditions) {
	// Climate and boundary names are checked against separate lists, so the same name in both is
	// no clash.
	const std::map<std::string, std::string> ccRenamed = renameTaken(ccs, conditions.climateConditions);
	const std::map<std::string, std::string> bcRenamed = renameTaken(bcs, conditions.boundaryConditions);
	for (std::string & ref : target.m_bcReferences)
		rename(ref, bcRenamed);
	for (BoundaryCond & bc : bcs)
		for (std::string & ref : bc.m_ccReferences)
			rename(ref, ccRenamed);
}


bool moveGeneratedFiles(std::vector<ClimateCond> & ccs, const QString & fromDir, const QString & toDir, QString & error) {
	// Compared as absolute path text with each file's directory, so a relative fromDir matches
	// too.
	const QString from = QDir(fromDir).absolutePath();
	std::vector<std::pair<QString, QString>> moved;
	// The new paths are held back until every move has succeeded; after a failure the conditions
	// still name their old files.
	std::vector<std::pair<ClimateCond *, QString>> newNames;
	for (ClimateCond & cc : ccs) {
		const QFileInfo file(QString::fromStdString(cc.m_filename.str()));
		if (!cc.m_filename.isValid() || file.absolutePath() != from)
			continue;
		const QString stem = QString::fromStdString(VALLORN::fileNameSafeText(cc.m_name));
		QString target = QDir(toDir).filePath(stem + ".ccd");
		// Counting starts at 2: if "Indoor.ccd" and "Indoor [2].ccd" exist, the file becomes
		// "Indoor [3].ccd".
		for (int n = 2; QFileInfo::exists(target); ++n)
			target = QDir(toDir).filePath(QString("%1 [%2].ccd").arg(stem).arg(n));
		if (!QFile::rename(file.absoluteFilePath(), target)) {
			error = QCoreApplication::translate("VlrInterfaceConversion", "Cannot move climate data file '%1' to '%2'.")
						.arg(file.absoluteFilePath(), target);
			// The failed file is not in the list yet, so only completed moves are reversed.
			for (const auto & m : moved)
				QFile::rename(m.second, m.first);
			return false;
		}
		moved.emplace_back(file.absoluteFilePath(), target);
		newNames.emplace_back(&cc, target);
	}
	for (const auto & n : newNames)
		n.first->m_filename = KOR::Path(n.second.toStdString());
	return true;
}

} // namespace VlrInterfaceConversion
