/*	Export of the open project as a co-simulation unit (".fmu", FMI 2.0).

	prepare() builds the unit's resources in a private temporary directory: the project package
	(the project with copies of its material and climate files), the salt and pollutant databases
	in "DB_salt" and "DB_Pollutants", the project file renamed to "Project.v6p"; then it sets that
	project up as the co-simulation library does and takes the library's own numbering of the
	variables. write() adds the model description, the libraries and the preview image and packs
	the archive into a temporary file beside the target, which replaces the target only when it
	is complete. A failed step ends the export with its message; an existing target then stays
	as it was, and nothing temporary is left.
*/
#ifndef VlrFMUExportH
#define VlrFMUExportH

#include <memory>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <VALLORN_FMI_ProjectUnit.h>

class QTemporaryDir;
class QWidget;

namespace VALLORN {
	class Project;
}

/*! One export of a unit. */
class VlrFMUExport {
	Q_DECLARE_TR_FUNCTIONS(VlrFMUExport)
public:
	VlrFMUExport();
	~VlrFMUExport();

	/*! Builds the resources from the open project's saved file and the cleaned copy, and numbers
		the variables. The package writer shows its own errors (parent); other errors are returned.
		\return false with error set on failure.
	*/
	bool prepare(QWidget * parent, const VALLORN::Project & cleaned, QString & error);
	/*! The unit's variables and the set-up project (valid after prepare()). */
	const VALLORN_FMI::ProjectUnit & unit() const { return m_unit; }

	/*! Writes the unit file.
		\param modelName The model name, also the library's file name in the unit.
		\param targetFile The ".fmu" file to create or replace.
		\param installDir The program's installation directory: the co-simulation library with
			the libraries it needs is taken from the first folder of libraryDirectories() that
			holds it.
		\param thumbnail Preview image to pack as "model.png" (skipped when missing).
		\return false with error set on failure.
	*/
	bool write(const QString & modelName, const QString & targetFile, const QString & installDir,
			   const QString & thumbnail, QString & error);

	/*! Why a model name cannot be used (empty when it can): it must be an identifier. */
	static QString modelNameError(const QString & modelName);

	/*! The folders the co-simulation library is looked for in, in this order: the
		installation directory itself, the library folder of an installed tree beside it
		(<prefix>/bin -> <prefix>/lib) and the library's folder of a build tree beside it
		(<build>/Vallorn6 -> <build>/VallornSolverFMI).
	*/
	static QStringList libraryDirectories(const QString & installDir);

	/*! The first of libraryDirectories() holding the co-simulation library; empty when none
		does, and notFound then names the files tried.
	*/
	static QString findLibraryDirectory(const QString & installDir, QString & notFound);

	/*! File name of the co-simulation library for the running platform in the installation. */
	static const char * const LINUX_LIBRARY;

private:
	std::unique_ptr<QTemporaryDir>	m_work;
	VALLORN_FMI::ProjectUnit		m_unit;
};

#endif // VlrFMUExportH
