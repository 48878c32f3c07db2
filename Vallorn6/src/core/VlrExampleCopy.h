/*	Copies of example projects and the file names of templates and packages.

	An example is never opened where it lies, and a copy never replaces an earlier copy: it
	goes into the first free directory name ("Wall1D", "Wall1D-2", "Wall1D-3", ...). Only the
	example's directory is copied, so placeholder values and references through
	"${Project Directory}" that leave it are rewritten in the copy to the absolute paths of
	the original files.
*/
#ifndef VlrExampleCopyH
#define VlrExampleCopyH

#include <QString>

/*! "<parent>/<name>" when that does not exist, else "<parent>/<name>-2", "-3", ... */
QString firstFreeDirectory(const QString & parentDirectory, const QString & name);

/*! Copies the example project's directory into the first free directory below the target
	directory and rewrites the references that leave it.
	\param copiedProjectFile The copy of the example's project file, on success.
	\return true on success; on failure error names the file that could not be written.
*/
bool copyExampleProject(const QString & exampleProjectFile, const QString & targetParentDirectory,
						QString & copiedProjectFile, QString & error);

/*! Rewrites every "${Project Directory}/..." of the project text whose path leaves the
	directory originalDirectory to the absolute, cleaned path below originalDirectory's parent.
	\return the number of rewritten references.
*/
int rewriteReferencesLeavingDirectory(QString & projectText, const QString & originalDirectory);

/*! Name of a template package: ".v6p" gets a "p", then ".v6pp" is appended unless present
	(case-sensitive: "wall.V6PP" becomes "wall.V6PP.v6pp").
*/
QString templatePackageName(const QString & name);

/*! Name of a package file: ".v6pp" appended unless present (case-sensitive). */
QString projectPackageName(const QString & name);

#endif // VlrExampleCopyH
