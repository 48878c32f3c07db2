/*
 * Holds the one process-wide importer registry, built when first asked for, and a default
 * detection that refuses every file with an error text.
 */
#include "VlrProjectImporters.h"

#include <QCoreApplication>

namespace {

std::unique_ptr<VlrProjectImporterRegistry> & registry() {
	static std::unique_ptr<VlrProjectImporterRegistry> r;
	return r;
}

} // namespace


bool VlrProjectImporterRegistry::detectImportFormat(const QString &, VlrImportDetection &, QList<VlrImportMessage> &,
													QString & error) const
{
	error = QCoreApplication::translate("VlrProjectImporterRegistry", "Imports of foreign projects are not available yet.");
	return false;
}


VlrProjectImporterRegistry & projectImporters() {
	// Also runs after setProjectImporters() was given null, which is how the built-in registry
	// comes back.
	if (!registry())
		registry().reset(new VlrProjectImporterRegistry);
	return *registry();
}


void setProjectImporters(std::unique_ptr<VlrProjectImporterRegistry> r) {
	// Destroys the previous registry with its importers; references and pointers obtained from it
	// become invalid.
	registry() = std::move(r);
}


bool importWirtanaConstruction(const VlrWirtanaProject & project, int construction, VlrNewProjectWizardSeed & seed,
							   QList<VlrImportMessage> &, QString & error)
{
	if (construction < 0 || construction >= project.m_constructions.size()) {
		// The index is zero-based, the message one-based: index 3 of three constructions reports
		// construction 4.
		error = QCoreApplication::translate("VlrProjectImporterRegistry", "The project holds no construction %1.").arg(construction + 1);
		return false;
	}
	seed.m_description = project.m_constructions[construction];
	return true;
}
