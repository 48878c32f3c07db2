/*
 * Builds an index from material ID to database files and answers lookups from it. The first
 * mapMaterial() call scans both directories through scanDirectory(), which takes the ID from the
 * file name and the name, colour and hatching from the file's content. Later calls only search the
 * index, so the order of the two scans decides which file wins for an ID found in both databases.
 */
#include "VlrMaterialIdMapper.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include "VlrImportLog.h"

VlrMaterialIdMapper::VlrMaterialIdMapper(const QString & materialDatabaseDir, const QString & userMaterialDatabaseDir) :
	m_materialDatabaseDir(materialDatabaseDir),
	m_userMaterialDatabaseDir(userMaterialDatabaseDir)
{
}


bool VlrMaterialIdMapper::mapMaterial(std::uint32_t id, const QString & sourceName, Result & result, VlrImportLog & log) {
	// The scan runs once per mapper: its warnings reach only the log of the first call, and files
	// added to a database later are not seen by this object.
	if (!m_databasesRead) {
		m_candidates.clear();
		scanDirectory(m_materialDatabaseDir, "Material Database", "material database", log);
		scanDirectory(m_userMaterialDatabaseDir, "User Material Database", "user material database", log);
		m_databasesRead = true;
	}
	// Clears what an earlier call left, so that after a failure m_found is false and no old
	// reference remains.
	result = Result();
	if (id == 0) {
		log.addError(QString("Material '%1' has no valid database id. Automatic mapping is not possible.").arg(sourceName));
		return false;
	}
	const auto it = m_candidates.find(id);
	if (it == m_candidates.end() || it->second.empty()) {
		log.addError(QString("No Vallorn material with id %1 was found for source material '%2'.").arg(id).arg(sourceName));
		return false;
	}
	// The built-in database is scanned first, so its file comes before a user file of the same ID.
	// Within one database the order is that of the directory walk, which is not sorted.
	const Candidate & first = it->second.front();
	if (it->second.size() > 1)
		log.addWarning(QString("Multiple Vallorn materials with id %1 were found for '%2'. Using '%3'.")
					   .arg(id).arg(sourceName, QString::fromStdString(first.m_reference.m_name)));
	result.m_found = true;
	result.m_reference = first.m_reference;
	result.m_databaseLabel = first.m_databaseLabel;
	result.m_filePath = first.m_filePath;
	return true;
}


void VlrMaterialIdMapper::scanDirectory(const QString & dir, const QString & placeholderName, const QString & databaseLabel,
										VlrImportLog & log)
{
	if (dir.isEmpty())
		return;
	if (!QFileInfo(dir).isDir()) {
		log.addWarning(QString("Configured %1 '%2' does not exist.").arg(databaseLabel, dir));
		return;
	}
	// The digits must stand between the last underscore and the extension: "Brick_123.m6" gives
	// 123, whereas "Brick.m6" and "Brick_12a.m6" do not match.
	static const QRegularExpression ID_PATTERN("_(\\d+)\\.m6$", QRegularExpression::CaseInsensitiveOption);
	const QDir base(dir);
	// without QDir::CaseSensitive the name filter matches any letter case
	QDirIterator walk(dir, QStringList{ "*.m6" }, QDir::Files, QDirIterator::Subdirectories);
	while (walk.hasNext()) {
		const QString path = walk.next();
		const QRegularExpressionMatch m = ID_PATTERN.match(QFileInfo(path).fileName());
		if (!m.hasMatch())
			continue;
		bool ok = false;
		// A number too large for an unsigned int clears ok and the file is passed over without a
		// message. ID 0 is passed over too, since mapMaterial() treats it as invalid.
		const uint id = m.captured(1).toUInt(&ok, 10);
		if (!ok || id == 0)
			continue;
		MM::Material material;
		try {
			material.read(KOR::Path(path.toStdString()));
		}
		catch (KOR::Exception &) {
			log.addWarning(QString("Skipping unreadable material file '%1'.").arg(path));
			continue;
		}
		catch (std::exception &) {
			log.addWarning(QString("Skipping unreadable material file '%1'.").arg(path));
			continue;
		}
		Candidate c;
		// A material without a name is listed under its file name without the extension, such as
		// "Brick_123".
		std::string name = material.m_identification.m_name.string("en", true);
		if (name.empty())
			name = QFileInfo(path).completeBaseName().toStdString();
		c.m_reference.m_name = name;
		// The reference holds a placeholder instead of the absolute directory:
		// "walls/Brick_123.m6" below the built-in database becomes "${Material
		// Database}/walls/Brick_123.m6".
		const QString relative = base.relativeFilePath(path).replace('\\', '/');
		c.m_reference.m_filePath = KOR::Path("${" + placeholderName.toStdString() + "}/" + relative.toStdString());
		c.m_reference.m_color = material.m_identification.m_color;
		c.m_reference.m_hatchCode = material.m_identification.m_hatching;
		c.m_databaseLabel = databaseLabel;
		c.m_filePath = path;
		m_candidates[std::uint32_t(id)].push_back(c);
	}
}
