/*	The worker that reads the built-in and the user material database in the background. */
#ifndef VlrThreadMaterialDBUpdaterH
#define VlrThreadMaterialDBUpdaterH

#include <vector>

#include <QStringList>

#include "VlrMaterialDBEntry.h"
#include "VlrThreadBase.h"

/*! Reads every material file (".m6") of both databases; the settings get the lists in store(). */
class VlrThreadMaterialDBUpdater : public VlrThreadBase {
	Q_OBJECT
public:
	VlrThreadMaterialDBUpdater() = default;

	/*! Copies the two database directories from the settings (GUI thread). */
	void fetch() override;
	/*! Reads the databases; looks at the stop flag before every file. */
	void run() override;
	/*! Moves the lists into the settings and reports each unreadable file (GUI thread). */
	void store() override;

	/*! Reads the material files of a directory tree into the list; unreadable ones into errors.
		\return false when stopped before the end.
	*/
	bool readDatabase(const QString & directory, std::vector<VlrMaterialDBEntry> & entries);

	QString								m_materialDBDir;
	QString								m_userMaterialDBDir;
	std::vector<VlrMaterialDBEntry>		m_materialDB;
	std::vector<VlrMaterialDBEntry>		m_userMaterialDB;
	/*! Files that could not be read. */
	QStringList							m_unreadableFiles;
};

/*! Hands the reader to the main window's worker queue. */
void startMaterialDBUpdate(VlrThreadMaterialDBUpdater * thread);

#endif // VlrThreadMaterialDBUpdaterH
