/*	Imports of constructions from project files of two other programs: MURV projects
	(".mv2p", roots "MurvProject" and "ZindralProject") and Wirtana room model projects
	(".rmxml", root "RoomModelProject"). The registry holds one importer of each kind and
	detects a file's format, root element and version; the importers fill the record that
	starts the new-project wizard (VlrNewProjectWizardSeed).
*/
#ifndef VlrProjectImportersH
#define VlrProjectImportersH

#include <memory>

#include <QString>

class QXmlStreamReader;

#include "VlrImportLog.h"
#include "VlrNewProjectWizardSeed.h"
#include "VlrVersionNumber.h"
#include "VlrWirtanaProject.h"

/*! What the detection found out about one file. */
struct VlrImportFormatInfo {
	enum Format { F_Unknown = 0, F_Murv = 1, F_Wirtana = 2 };
	int					m_format = F_Unknown;
	/*! Name of the XML root element. */
	QString				m_rootElement;
	/*! The root's attribute "version", or "Version" when that is empty. */
	QString				m_versionText;
	VlrVersionNumber	m_version;
	/*! "MURV" or "Wirtana". */
	QString				m_formatName;
	/*! The importer's support message, or "Unknown import format.". */
	QString				m_message;
	/*! The importer of the format accepts the file. */
	bool				m_supported = false;
};

/*! Reads MURV projects of the schema versions it supports. */
class IVlrVersionedMurvProjectImporter {
public:
	virtual ~IVlrVersionedMurvProjectImporter() = default;
	virtual QString name() const = 0;
	virtual bool canRead(const VlrImportFormatInfo & info) const = 0;
	/*! What the importer supports, or why the file is not of its kind. */
	virtual QString supportMessage(const VlrImportFormatInfo & info) const = 0;
	/*! Fills the seed; false with the reason in error (details may be in the log). */
	virtual bool importProject(const QString & file, VlrNewProjectWizardSeed & seed, VlrImportLog & log, QString & error) = 0;
};

/*! Reads Wirtana projects of the versions it supports. */
class IVlrVersionedWirtanaProjectReader {
public:
	virtual ~IVlrVersionedWirtanaProjectReader() = default;
	virtual QString name() const = 0;
	virtual bool canRead(const VlrImportFormatInfo & info) const = 0;
	virtual QString supportMessage(const VlrImportFormatInfo & info) const = 0;
	/*! Fills the project; false with the reason in error. */
	virtual bool readProject(const QString & file, VlrWirtanaProject & project, VlrImportLog & log, QString & error) = 0;
};

/*! One importer of each kind; the detected format decides which one is asked. */
class VlrProjectImporterRegistry {
public:
	/*! With the built-in MURV importer and Wirtana reader. */
	VlrProjectImporterRegistry();
	virtual ~VlrProjectImporterRegistry();

	/*! Reads root and version (readImportRoot()), asks the format's importer whether it reads
		the file and logs what was found. False only when the file has no known root; an
		unsupported version still gives true (with m_supported false).
	*/
	virtual bool detectImportFormat(const QString & file, VlrImportFormatInfo & info, VlrImportLog & log,
									QString & error) const;
	/*! The MURV importer when it accepts the file, else null. */
	IVlrVersionedMurvProjectImporter * murvImporterFor(const VlrImportFormatInfo & info) const;
	/*! The Wirtana reader when it accepts the file, else null. */
	IVlrVersionedWirtanaProjectReader * wirtanaReaderFor(const VlrImportFormatInfo & info) const;

	std::unique_ptr<IVlrVersionedMurvProjectImporter>	m_murv;
	std::unique_ptr<IVlrVersionedWirtanaProjectReader>	m_wirtana;
};

/*! The XML reader's error as error text, and its place (file, line, column) in the log; false. */
bool reportImportXmlError(const QXmlStreamReader & xml, const QString & file, VlrImportLog & log, QString & error);

/*! Resets info and fills root element, version and format from the file's first start element;
	false with the error text when the file cannot be opened, holds no root or an unknown one.
*/
bool readImportRoot(const QString & file, VlrImportFormatInfo & info, QString & error);

/*! The process-wide registry (created on first use). */
VlrProjectImporterRegistry & projectImporters();
/*! Replaces the registry (tests install stand-ins); null restores the built-in one. */
void setProjectImporters(std::unique_ptr<VlrProjectImporterRegistry> registry);

#endif // VlrProjectImportersH
