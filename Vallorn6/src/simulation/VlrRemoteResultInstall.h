/*	Puts the results of a remote run, unpacked from its archive, into the open project's
	result directory.

	The unpacked archive holds one directory with the project file and, beside it, the
	project's result directory (with "log"). The project's old result directory is first
	renamed to a backup beside it; the new results are renamed (or, across file systems,
	copied) into place; only then is the backup removed. When putting the new results in
	place fails, the backup is renamed back, so the old results are never lost.
*/
#ifndef VlrRemoteResultInstallH
#define VlrRemoteResultInstallH

#include <QCoreApplication>
#include <QString>

/*! Installation of downloaded results; texts in the context "VlrRemoteSolverResultDownloadDialog". */
class VlrRemoteResultInstall {
	Q_DECLARE_TR_FUNCTIONS(VlrRemoteSolverResultDownloadDialog)
public:
	/*! Moves the results found in the unpacked archive into the project's result directory.
		\param extractedDirectory The unpacked archive.
		\param projectFile The open project's file (the results must be of a file of that name).
		\param error Out: the reason on failure.
		\return true when the new results are in place.
	*/
	static bool install(const QString & extractedDirectory, const QString & projectFile, QString & error);
};

#endif // VlrRemoteResultInstallH
