/*	Where a graphical program finds and keeps its files.

	The user's own files follow the XDG base directories through QStandardPaths
	(XDG_DATA_HOME, XDG_CACHE_HOME); databases and resources lie beside the installed
	program (<prefix>/share/<appname>), or in the source tree when the program runs
	from a build tree (the folder that holds the folder devdir).
*/
#ifndef Wendle_DirectoriesH
#define Wendle_DirectoriesH

#include <QString>

namespace Wendle {

/*! Directory and file names of the program (all static). */
class Directories {
public:
	/*! Name of the program's directories and files ("Vallorn6"); set first thing in main. */
	static QString appname;
	/*! Name of the program's folder in the source tree ("Vallorn6"); a build tree finds the
		databases and resources in the folder that holds it. Empty: installed layout only.
	*/
	static QString devdir;

	/*! Root of the installed or source-tree files: <program dir>/../share/<appname> when that
		exists, else the nearest folder above the program that holds devdir (also the source
		tree this library was built from), else the installed location.
	*/
	static QString installRootDir();
	/*! The built-in databases: installRootDir() followed by "/data". */
	static QString databasesDir();
	/*! The resources (help files, translations): installRootDir() followed by "/resources". */
	static QString resourcesRootDir();
	/*! The user's data of the program: the XDG data home followed by "/" and appname
		(not created here).
	*/
	static QString userDataDir();
	/*! The log file of the program's last run: userDataDir() followed by "/" appname ".log". */
	static QString globalLogFile();
	/*! Where a downloaded update would be kept: the XDG cache home, appname, "update". */
	static QString updateFilePath();
	/*! The translation file of a language: resourcesRootDir(), "/translations/", appname,
		"_", language id, ".qm".
	*/
	static QString translationsFilePath(const QString & langId);
	/*! The program's directory for temporary files below the XDG cache home (appname "/tmp"),
		created when missing; empty when it cannot be created.
	*/
	static QString tmpDir();
	/*! A new directory below tmpDir(), created exclusively, so that no other process can
		take the name between this call and its use; its path, empty on failure. The caller
		owns and removes it.
	*/
	static QString generateTempFileName();
	/*! True when a file of this name can be created and written. An existing file is opened
		for appending and left as it was; a new file is created and removed again. A directory
		or a name in a missing or read-only directory gives false.
	*/
	static bool checkForWriteAccess(const QString & path);
};

} // namespace Wendle

#endif // Wendle_DirectoriesH
