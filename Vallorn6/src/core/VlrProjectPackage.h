/*	Project packages (".v6pp"): a zip archive of a directory holding the project file with
	every material and climate data file it references, the references rewritten to point
	into the package.

	Packing builds the directory from the last saved project file, zips it into a temporary
	file beside the package and replaces the package only when the archive is complete.
	Unpacking goes entry by entry: an archive that holds an absolute name, a ".." component,
	a link or a name that lands outside the target directory is refused before anything is
	written, and files that exist already are overwritten only when the user agrees.
	Every failure is shown in a box naming the file and the cause.
*/
#ifndef VlrProjectPackageH
#define VlrProjectPackageH

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

namespace VALLORN {
	class Project;
}

/*! Packing and unpacking of project packages; texts in the context "VlrMainWindow". */
class VlrProjectPackage {
	Q_DECLARE_TR_FUNCTIONS(VlrMainWindow)
public:
	/*! Fills the directory with the project file and the copied material and climate files.
		On failure the error is shown, the directory is removed and the result is false.
	*/
	static bool createProjectPackage(QWidget * parent, const QString & directory, const VALLORN::Project & project);
	/*! Writes the open project (built from its saved file) as package; true on success. */
	static bool exportProjectPackage(QWidget * parent, const QString & packageFile, bool withSubFolder);
	/*! Unpacks the package into the target directory and sets projectFile to the first
		extracted file ending in ".v6p" (current generation) or ".vpj" (former generation);
		left as it is when there is none. False when nothing was extracted (refused, cancelled
		or failed; a box tells why).
	*/
	static bool extractProjectPackage(QWidget * parent, const QString & packageFile, const QString & targetDirectory,
									  QString & projectFile, bool currentGeneration);
	/*! A ".v6pp" file name is extracted after asking for the target (a project file to create
		when askForProjectFile, else a directory) and replaced by the extracted project file;
		other names pass unchanged with true.
	*/
	static bool extractPackageFile(QWidget * parent, QString & fileName, bool askForProjectFile);

	/*! Why an archive entry must not be written below the target directory; empty when it may.
		Refused are absolute names, names with a ".." component, links, and names whose path
		(through existing directories, links resolved) leaves the target.
	*/
	static QString unsafeEntryReason(const QString & targetDirectory, const QString & entryName, bool isLink);
};

#endif // VlrProjectPackageH
