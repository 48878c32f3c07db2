/*
 * Decides by the XML root element which importer handles a foreign project file. readImportRoot()
 * opens the file and classifies the root, detectImportFormat() then asks the matching importer
 * about the version, and the two "For" methods hand out that importer. One process-wide registry,
 * guarded by a mutex, is created on first use and can be exchanged.
 */
#include "VlrProjectImporters.h"

#include <mutex>

#include <QFile>
#include <QObject>
#include <QXmlStreamReader>

#include "VlrMurvProjectImporter.h"
#include "VlrWirtanaProjectReader.h"

namespace {

std::mutex & registryMutex() {
	static std::mutex m;
	return m;
}

// Null means not yet created. Callers hold registryMutex() while they touch it.
std::unique_ptr<VlrProjectImporterRegistry> & registry() {
	static std::unique_ptr<VlrProjectImporterRegistry> r;
	return r;
}

} // namespace


VlrProjectImporterRegistry::VlrProjectImporterRegistry() :
	m_murv(new VlrMurvProjectImporter_v2_3_2_4),
	m_wirtana(new VlrWirtanaProjectReader_v3_4_3_5)
{
}


VlrProjectImporterRegistry::~VlrProjectImporterRegistry() = default;


bool reportImportXmlError(const QXmlStreamReader & xml, const QString & file, VlrImportLog & log, QString & error) {
	error = xml.errorString();
	log.addError(QObject::tr("Error in '%1', line %2, column %3: %4")
				 .arg(file).arg(xml.lineNumber()).arg(xml.columnNumber()).arg(xml.errorString()));
	return false;
}


bool readImportRoot(const QString & file, VlrImportFormatInfo & info, QString & error) {
	info = VlrImportFormatInfo();
	QFile f(file);
	if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
		error = QObject::tr("Cannot open source file '%1' for reading.").arg(file);
		return false;
	}
	QXmlStreamReader xml(&f);
	// atEnd() is also true after a parse error, so broken XML ends the loop without a start
	// element and gives the error below.
	while (!xml.atEnd() && !xml.isStartElement())
		xml.readNext();
	if (!xml.isStartElement()) {
		error = xml.hasError() ? xml.errorString()
							   : QObject::tr("File '%1' does not contain a readable XML project root element.").arg(file);
		return false;
	}
	info.m_rootElement = xml.name().toString();
	info.m_versionText = xml.attributes().value("version").toString();
	if (info.m_versionText.isEmpty())
		info.m_versionText = xml.attributes().value("Version").toString();
	info.m_version = VlrVersionNumber::fromString(info.m_versionText);
	if (info.m_rootElement == "MurvProject" || info.m_rootElement == "ZindralProject") {
		info.m_format = VlrImportFormatInfo::F_Murv;
		info.m_formatName = QObject::tr("MURV");
	}
	else if (info.m_rootElement == "RoomModelProject") {
		info.m_format = VlrImportFormatInfo::F_Wirtana;
		info.m_formatName = QObject::tr("Wirtana");
	}
	else {
		// Root name and version stay filled in info although the result is false.
		error = QObject::tr("Unsupported project root element '%1'.").arg(info.m_rootElement);
		return false;
	}
	return true;
}


bool VlrProjectImporterRegistry::detectImportFormat(const QString & file, VlrImportFormatInfo & info, VlrImportLog & log,
													QString & error) const
{
	if (!readImportRoot(file, info, error))
		return false;
	// A format whose importer pointer is null falls through to the last branch and counts as
	// unknown.
	if (info.m_format == VlrImportFormatInfo::F_Murv && m_murv) {
		info.m_supported = m_murv->canRead(info);
		info.m_message = m_murv->supportMessage(info);
	}
	else if (info.m_format == VlrImportFormatInfo::F_Wirtana && m_wirtana) {
		info.m_supported = m_wirtana->canRead(info);
		info.m_message = m_wirtana->supportMessage(info);
	}
	else {
		info.m_supported = false;
		info.m_message = QObject::tr("Unknown import format.");
	}
	log.addInfo(QObject::tr("Detected import format '%1', root '%2', version '%3'.")
				.arg(info.m_formatName, info.m_rootElement, info.m_versionText));
	if (!info.m_message.isEmpty())
		log.addInfo(info.m_message);
	return true;
}


// The registry keeps ownership of the returned importer, so the pointer must not outlive it.
IVlrVersionedMurvProjectImporter * VlrProjectImporterRegistry::murvImporterFor(const VlrImportFormatInfo & info) const {
	return (m_murv && m_murv->canRead(info)) ? m_murv.get() : nullptr;
}


IVlrVersionedWirtanaProjectReader * VlrProjectImporterRegistry::wirtanaReaderFor(const VlrImportFormatInfo & info) const {
	return (m_wirtana && m_wirtana->canRead(info)) ? m_wirtana.get() : nullptr;
}


// The lock covers only lookup and creation, not the later use: the reference is valid until
// setProjectImporters() replaces the registry.
VlrProjectImporterRegistry & projectImporters() {
	std::lock_guard<std::mutex> lock(registryMutex());
	if (!registry())
		registry().reset(new VlrProjectImporterRegistry);
	return *registry();
}


void setProjectImporters(std::unique_ptr<VlrProjectImporterRegistry> r) {
	std::lock_guard<std::mutex> lock(registryMutex());
	// The previous registry is destroyed here, with its importers. After a null the next
	// projectImporters() call builds the default one.
	registry() = std::move(r);
}
