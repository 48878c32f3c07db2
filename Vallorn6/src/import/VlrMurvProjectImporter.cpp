/*
 * Turns a MURV XML file into the seed of the new-project wizard in two stages. readMurvProject()
 * streams through the file once and collects layers and project texts in a VlrMurvProject;
 * buildMurvWizardSeed() then maps the layers' materials to database files and fills the seed. The
 * element readers report bad values through raiseError(), so malformed XML and invalid content
 * leave by the same error path. importProject() supplies a new mapper and starts the two stages.
 */
#include "VlrMurvProjectImporter.h"

#include <cmath>
#include <map>

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QXmlStreamReader>

#include "VlrMaterialIdMapper.h"
#include "VlrSettings.h"

namespace {

// A missing or unreadable attribute gives 0, which the caller cannot tell from a written 0. That
// suits the material values, while ID and thickness are checked by their own readers.
double number(const QXmlStreamAttributes & a, const char * name) {
	bool ok = false;
	const double v = a.value(name).toDouble(&ok);
	return ok ? v : 0;
}

// Expects the reader on the start tag of a material. Only the ID is mandatory; an ID of 0 passes
// here and is refused later by the mapper.
void readMurvMaterial(QXmlStreamReader & xml, VlrMurvLayer & layer) {
	const QXmlStreamAttributes a = xml.attributes();
	bool ok = false;
	const uint id = a.value("materialId").toUInt(&ok, 10);
	if (!ok) {
		// Puts the reader into its error state, which ends the readNextStartElement() loops of the
		// callers.
		xml.raiseError(QObject::tr("Invalid or missing material id in MURV project."));
		return;
	}
	layer.m_materialId = std::uint32_t(id);
	layer.m_name = a.value("name").toString();
	layer.m_productName = a.value("productName").toString();
	layer.m_producer = a.value("producer").toString();
	layer.m_rho = number(a, "rho");
	layer.m_lambda = number(a, "lambda");
	layer.m_mu = number(a, "mu");
	layer.m_w80 = number(a, "w_80");
	layer.m_wsat = number(a, "w_sat");
	layer.m_Aw = number(a, "m_Aw");
	// Moves on to the end tag of the material, so that the caller's loop continues with the next
	// sibling.
	xml.skipCurrentElement();
}

void readMurvLayer(QXmlStreamReader & xml, VlrMurvLayer & layer) {
	bool ok = false;
	const double d = xml.attributes().value("d").toDouble(&ok);
	if (!ok || !std::isfinite(d) || !(d > 0)) {
		xml.raiseError(QObject::tr("Invalid or missing layer thickness in MURV project."));
		return;
	}
	layer.m_thickness = d;
	while (xml.readNextStartElement()) {
		if (xml.name() == QLatin1String("Material")) {
			// A separate object keeps values of an earlier material in the same layer from mixing
			// in. Because it replaces the whole layer, it needs the thickness as well. A layer
			// without a material keeps ID 0 and fails at the mapping.
			VlrMurvLayer material;
			material.m_thickness = d;
			readMurvMaterial(xml, material);
			if (xml.hasError())
				return;
			layer = material;		// the last material counts
		}
		else
			xml.skipCurrentElement();
	}
}

void readMurvConstruction(QXmlStreamReader & xml, VlrMurvProject & project) {
	while (xml.readNextStartElement()) {
		if (xml.name() == QLatin1String("Layer")) {
			VlrMurvLayer layer;
			readMurvLayer(xml, layer);
			// Checked before the append, so a layer whose reading failed does not enter the
			// project.
			if (xml.hasError())
				return;
			project.m_layers.push_back(layer);
		}
		else
			xml.skipCurrentElement();
	}
}

void readMurvProjectInformation(QXmlStreamReader & xml, VlrMurvProject & project) {
	// Assigns element names to members, so another text needs just one more pair here. Elements
	// with other names are skipped, and a repeated element overwrites the earlier text.
	const std::map<QString, QString VlrMurvProject::*> members = {
		{ "ProjectName", &VlrMurvProject::m_projectName }, { "ConstructionID", &VlrMurvProject::m_constructionId },
		{ "UserName", &VlrMurvProject::m_userName }, { "Company", &VlrMurvProject::m_company },
		{ "Description", &VlrMurvProject::m_description }
	};
	while (xml.readNextStartElement()) {
		const auto it = members.find(xml.name().toString());
		if (it != members.end())
			project.*(it->second) = xml.readElementText(QXmlStreamReader::SkipChildElements);
		else
			xml.skipCurrentElement();
	}
}

} // namespace


QString importedDescriptionHtml(const QString & text) {
	// Escaping has to come first; in the other order the inserted line breaks would be escaped too
	// and appear as text.
	return text.toHtmlEscaped().replace("\n", "<br>");
}


bool readMurvProject(const QString & file, VlrMurvProject & project, VlrImportLog & log, QString & error) {
	QFile f(file);
	if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
		error = QObject::tr("Cannot open source file '%1' for reading.").arg(file);
		return false;
	}
	QXmlStreamReader xml(&f);
	if (!xml.readNextStartElement()) {
		// Without a root element, an XML error is reported with its place; otherwise the file
		// merely counts as unsupported.
		if (xml.hasError())
			return reportImportXmlError(xml, file, log, error);
		error = QObject::tr("File '%1' is not a supported MURV 2 project file.").arg(file);
		return false;
	}
	const QString root = xml.name().toString();
	const QString version = xml.attributes().value("version").toString();
	// Root and version are tested as a pair: "MurvProject" with "1.0" is refused. canRead() tests
	// the same pairs, so a new schema has to be added in both places.
	if (!((root == "MurvProject" && version == "2.0") || (root == "ZindralProject" && version == "1.0"))) {
		error = QObject::tr("File '%1' is not a supported MURV 2 project file.").arg(file);
		return false;
	}
	while (xml.readNextStartElement()) {
		if (xml.name() == QLatin1String("InputData")) {
			// Constructions are read only below InputData; several of them add their layers to the
			// same list.
			while (xml.readNextStartElement()) {
				if (xml.name() == QLatin1String("Construction"))
					readMurvConstruction(xml, project);
				else
					xml.skipCurrentElement();
				// Leaves the inner loop only; the same test at the end of the outer loop stops the
				// reading altogether.
				if (xml.hasError())
					break;
			}
		}
		else if (xml.name() == QLatin1String("ProjectInformation"))
			readMurvProjectInformation(xml, project);
		else
			xml.skipCurrentElement();
		if (xml.hasError())
			break;
	}
	// Errors raised by the element readers and those of the XML parser both arrive here.
	if (xml.hasError())
		return reportImportXmlError(xml, file, log, error);
	if (project.m_layers.empty()) {
		error = QObject::tr("MURV project does not contain any construction layers.");
		return false;
	}
	log.addInfo(QObject::tr("Read MURV project '%1' with %2 layers.").arg(QFileInfo(file).fileName()).arg(project.m_layers.size()));
	return true;
}


bool buildMurvWizardSeed(VlrMaterialIdMapper & mapper, const QString & file, VlrNewProjectWizardSeed & seed,
						 VlrImportLog & log, QString & error)
{
	VlrMurvProject project;
	if (!readMurvProject(file, project, log, error))
		return false;
	// Reset only after the file was read, so a failed read leaves the caller's seed as it was. A
	// failed mapping further down leaves it partly filled.
	seed = VlrNewProjectWizardSeed();
	QString description = QObject::tr("Imported from MURV project '%1'.").arg(QFileInfo(file).fileName());
	if (!project.m_description.isEmpty())
		description += "\n\n" + project.m_description;
	// The file name and the project's own description are joined as plain text first and then
	// escaped together, once.
	seed.m_description = importedDescriptionHtml(description);
	seed.m_hygrothermal = true;
	seed.m_noClimateData = true;
	seed.m_geometryType = VlrNewProjectWPGeometry::GT_1DVertical;
	seed.m_leftSideOutside = true;
	// Database name by source ID; it also records which IDs already have a seed material. Layers
	// with the IDs 5, 7, 5 give two materials and three layers, the third layer taking the name
	// stored for 5.
	std::map<std::uint32_t, std::string> names;
	for (const VlrMurvLayer & layer : project.m_layers) {
		VlrMaterialIdMapper::Result result;
		// The mapper is asked for repeated IDs as well, so its warning about several candidates
		// can appear once per layer. The first failure ends the import.
		if (!mapper.mapMaterial(layer.m_materialId, layer.m_name, result, log)) {
			error = QObject::tr("Material mapping failed for source material '%1'.").arg(layer.m_name);
			return false;
		}
		// Name, producer and similarity values come from the first layer with this ID; differing
		// values in later layers of the same ID are not taken over.
		if (names.find(layer.m_materialId) == names.end()) {
			VlrNewProjectWizardSeed::MaterialEntry e;
			e.m_sourceId = int(layer.m_materialId);
			e.m_sourceName = layer.m_name;
			e.m_sourceProductName = layer.m_productName;
			e.m_sourceProducer = layer.m_producer;
			e.m_similarityValues = {{ layer.m_rho, layer.m_lambda, layer.m_mu, layer.m_w80, layer.m_wsat, layer.m_Aw }};
			e.m_materialReference = result.m_reference;
			seed.m_materials.push_back(e);
			names[layer.m_materialId] = result.m_reference.m_name;
			log.addInfo(QObject::tr("Mapped MURV material '%1' (id %2) to Vallorn material '%3' from %4.")
						.arg(layer.m_name).arg(layer.m_materialId)
						.arg(QString::fromStdString(result.m_reference.m_name), result.m_databaseLabel));
		}
		VlrNewProjectWPGeometry::Layer l;
		l.m_thickness = layer.m_thickness;
		// The layer refers to its material by the database name, not by the name in the source
		// file.
		l.m_materialName = names[layer.m_materialId];
		seed.m_layers.push_back(l);
	}
	log.addInfo(QObject::tr("Prepared wizard seed for %1 imported construction layers.").arg(seed.m_layers.size()));
	return true;
}


QString VlrMurvProjectImporter_v2_3_2_4::name() const {
	return QObject::tr("MURV importer (program range 2.3-2.4, schema 2.0)");
}


bool VlrMurvProjectImporter_v2_3_2_4::canRead(const VlrImportFormatInfo & info) const {
	return info.m_format == VlrImportFormatInfo::F_Murv &&
		   ((info.m_rootElement == "MurvProject" && info.m_versionText == "2.0") ||
			(info.m_rootElement == "ZindralProject" && info.m_versionText == "1.0"));
}


QString VlrMurvProjectImporter_v2_3_2_4::supportMessage(const VlrImportFormatInfo & info) const {
	if (info.m_format != VlrImportFormatInfo::F_Murv)
		return QObject::tr("File is not recognized as a MURV project.");
	return QObject::tr("This Vallorn build supports MURV program versions 2.3 to 2.4. The readable project schema currently "
					   "accepted is '%1' version '%2'. MURV project files do not expose the program version directly, so "
					   "support is validated via the file schema.").arg(info.m_rootElement, info.m_versionText);
}


bool VlrMurvProjectImporter_v2_3_2_4::importProject(const QString & file, VlrNewProjectWizardSeed & seed, VlrImportLog & log,
													QString & error)
{
	log.addInfo(QObject::tr("Using %1.").arg(name()));
	const std::map<VlrSettings::DirectoryType, QString> & dirs = VlrSettings::instance().m_directories;
	// A directory type absent from the settings becomes an empty path, which the mapper passes
	// over without a warning. With both paths empty, no material can be mapped.
	auto dir = [&](VlrSettings::DirectoryType t) {
		const auto it = dirs.find(t);
		return it == dirs.end() ? QString() : it->second;
	};
	VlrMaterialIdMapper mapper(dir(VlrSettings::DT_MaterialDB), dir(VlrSettings::DT_UserMaterialDB));
	return buildMurvWizardSeed(mapper, file, seed, log, error);
}
