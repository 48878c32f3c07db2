/*	The worker that reads the built-in and the user material database in the background:
	every material file is read, checked and prepared once per program start.
*/
#ifndef VlrThreadMaterialDBUpdaterH
#define VlrThreadMaterialDBUpdaterH

#include <vector>

#include <QStringList>

#include "VlrMaterialDBEntry.h"
#include "VlrThreadBase.h"

/*! Reads the material files of both databases; the settings get the five lists in store(). */
class VlrThreadMaterialDBUpdater : public VlrThreadBase {
	Q_OBJECT
public:
	VlrThreadMaterialDBUpdater() = default;

	/*! Reads the databases; looks at the stop flag before every file. */
	void run() override;
	/*! Copies the two database directories from the settings and creates a missing user
		directory (GUI thread).
	*/
	void fetch() override;
	/*! Exchanges the five lists with the settings' lists and logs each unusable file once
		(GUI thread).
	*/
	void store() override;

	/*! Emits progressCaptionChanged() for a total of -1, else progressInfoChanged(). */
	void reportProgress(int total, int current, const QString & text);
	/*! Reads the material files (".mat", ".m6", ".m6b") directly in the directory, in
		case-insensitive name order, into the list; unusable ones go to m_unreadableFiles.
		\return false when stopped before the end.
	*/
	bool readMaterialDirectory(const QString & directory, std::vector<VlrMaterialDBEntry> & target);

	/*! Appends a copy of each foil of the list to the foil list its sd data select. */
	void sortFoils(const std::vector<VlrMaterialDBEntry> & entries);

	QString								m_materialDBDir;
	QString								m_userMaterialDBDir;
	std::vector<VlrMaterialDBEntry>		m_materialDB;
	std::vector<VlrMaterialDBEntry>		m_userMaterialDB;
	std::vector<MM::Material>			m_constantSdFoils;
	std::vector<MM::Material>			m_adaptiveFoils;
	std::vector<MM::Material>			m_directionalAdaptiveFoils;
	/*! File names (without directory) of the files that could not be used. */
	QStringList							m_unreadableFiles;
	/*! Number of files skipped by the last store() (shown by the database browser). */
	static int							m_skippedFileCount;
};

/*! Hands the reader to the main window's worker queue. */
void startMaterialDBUpdate(VlrThreadMaterialDBUpdater * thread);

#endif // VlrThreadMaterialDBUpdaterH
