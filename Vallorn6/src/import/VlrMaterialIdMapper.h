/*	Maps a material of a foreign project to the database material of the same ID: the
	number at the end of a material file name ("Brick_123.m6"), searched first in the
	built-in, then in the user material database. Messages go to the import log.
*/
#ifndef VlrMaterialIdMapperH
#define VlrMaterialIdMapperH

#include <cstdint>
#include <map>
#include <vector>

#include <QString>

#include <VALLORN_MaterialReference.h>

class VlrImportLog;

class VlrMaterialIdMapper {
public:
	/*! A database material file of an ID. */
	struct Candidate {
		/*! Name, "${<database placeholder>}/<relative path>", colour, hatch code. */
		VALLORN::MaterialReference	m_reference;
		/*! "material database" or "user material database". */
		QString						m_databaseLabel;
		/*! Path of the file as the directory walk found it. */
		QString						m_filePath;
	};

	/*! Outcome of one mapping. */
	struct Result {
		bool						m_found = false;
		VALLORN::MaterialReference	m_reference;
		QString						m_databaseLabel;
		QString						m_filePath;
	};

	/*! The two database directories (either may be empty: not configured). */
	VlrMaterialIdMapper(const QString & materialDatabaseDir, const QString & userMaterialDatabaseDir);

	/*! The first candidate of the ID (the databases are searched at the first call). False,
		with an error entry, for ID 0 or an ID without candidates; several candidates give a warning.
	*/
	bool mapMaterial(std::uint32_t id, const QString & sourceName, Result & result, VlrImportLog & log);

	/*! Adds the candidates of all "*.m6" files of dir and its sub-directories (any letter case)
		whose names end in "_<ID>.m6" with an ID above 0. Unreadable files and a missing
		directory are warnings; an empty path is passed over.
	*/
	void scanDirectory(const QString & dir, const QString & placeholderName, const QString & databaseLabel, VlrImportLog & log);

	bool												m_databasesRead = false;
	/*! Candidates by ID, in the order the search met them. */
	std::map<std::uint32_t, std::vector<Candidate> >	m_candidates;

private:
	QString	m_materialDatabaseDir;
	QString	m_userMaterialDatabaseDir;
};

#endif // VlrMaterialIdMapperH
