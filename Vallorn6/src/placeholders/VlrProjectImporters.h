/*	Stand-in for the registry of the versioned importers of foreign projects (MURV projects,
	Wirtana constructions): the detection record, the message list and the wizard seed with
	the operations the main window calls. The registry here knows no format and says so;
	tests install importers of their own through setProjectImporters().
*/
#ifndef VlrProjectImportersH
#define VlrProjectImportersH

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include "VlrNewProjectWizardSeed.h"

/*! One message of an import: kind and text. */
struct VlrImportMessage {
	enum Kind { Info = 0, Warning = 1, Error = 2 };
	int		m_kind = Info;
	QString	m_text;
};

/*! What the detection found: kind (0 none, 1 MURV, 2 Wirtana), version, whether an importer reads it. */
struct VlrImportDetection {
	int		m_kind = 0;
	QString	m_version;
	bool	m_supported = false;
	/*! The importer's name, or the message that the version is not supported. */
	QString	m_text;
};


/*! A Wirtana project file as read: its constructions. */
struct VlrWirtanaProject {
	QStringList	m_constructions;
};

/*! Reads MURV projects of the versions it supports. */
class IVlrVersionedMurvProjectImporter {
public:
	virtual ~IVlrVersionedMurvProjectImporter() = default;
	virtual bool importProject(const QString & file, VlrNewProjectWizardSeed & seed, QList<VlrImportMessage> & messages,
							   QString & error) = 0;
};

/*! Reads Wirtana project files of the versions it supports. */
class IVlrVersionedWirtanaProjectReader {
public:
	virtual ~IVlrVersionedWirtanaProjectReader() = default;
	virtual bool read(const QString & file, VlrWirtanaProject & project, QList<VlrImportMessage> & messages,
					  QString & error) = 0;
};

/*! The importers known to the program. */
class VlrProjectImporterRegistry {
public:
	virtual ~VlrProjectImporterRegistry() = default;
	/*! Identifies the file; false with the error text when it cannot be identified. */
	virtual bool detectImportFormat(const QString & file, VlrImportDetection & detection,
									QList<VlrImportMessage> & messages, QString & error) const;
	/*! The MURV importer when it reads the detected version, else null. */
	IVlrVersionedMurvProjectImporter * murvImporterFor(const VlrImportDetection & d) const {
		return (d.m_kind == 1 && d.m_supported) ? m_murv.get() : nullptr;
	}
	/*! The Wirtana reader when it reads the detected version, else null. */
	IVlrVersionedWirtanaProjectReader * wirtanaReaderFor(const VlrImportDetection & d) const {
		return (d.m_kind == 2 && d.m_supported) ? m_wirtana.get() : nullptr;
	}

	std::unique_ptr<IVlrVersionedMurvProjectImporter>	m_murv;
	std::unique_ptr<IVlrVersionedWirtanaProjectReader>	m_wirtana;
};

/*! The process-wide registry (built on first use). */
VlrProjectImporterRegistry & projectImporters();
/*! Replaces the registry (tests install stand-ins); null restores the built-in one. */
void setProjectImporters(std::unique_ptr<VlrProjectImporterRegistry> registry);

/*! Turns a construction of a Wirtana project into a wizard seed. */
bool importWirtanaConstruction(const VlrWirtanaProject & project, int construction, VlrNewProjectWizardSeed & seed,
							   QList<VlrImportMessage> & messages, QString & error);

#endif // VlrProjectImportersH
