/*
 * Turns one room construction of a read project into a seed for the new-project wizard. The
 * construction leads by ID to its type, the type to a stack of thicknesses and material IDs, and
 * each material ID through the mapper to a database material. Index, type and stack are checked
 * before the seed is touched; after that the layers are handled one by one, and the first one that
 * cannot be resolved ends the import.
 */
#include "VlrWirtanaConstructionImport.h"

#include <cmath>
#include <map>

#include <QObject>
#include <QStringList>

#include "VlrMaterialIdMapper.h"
#include "VlrMurvProjectImporter.h"

// Gives a text even for a type ID that leads nowhere, so that the selection list can show such a
// row; importWirtanaConstruction() refuses it later.
QString constructionTypeLabel(const VlrWirtanaProject & project, const VlrWirtanaRoomConstruction & rc) {
	const auto it = project.m_constructionTypes.find(rc.m_constructionTypeId);
	if (it == project.m_constructionTypes.end())
		return QObject::tr("Unknown construction type (%1)").arg(rc.m_constructionTypeId);
	if (it->second.m_name.isEmpty())
		return QObject::tr("Construction %1").arg(it->second.m_id);
	return QString("%1 [%2]").arg(it->second.m_name).arg(it->second.m_id);
}


QString wirtanaSeedDescription(const VlrWirtanaProject & project, const VlrWirtanaRoomConstruction & rc,
							   const VlrWirtanaConstructionType & type)
{
	QStringList lines;
	if (!project.m_projectName.isEmpty())
		lines << project.m_projectName;
	lines << QObject::tr("Imported from Wirtana construction '%1'.").arg(type.m_name);
	lines << QObject::tr("Orientation: %1°, inclination: %2°, opaque area: %3 m², window area: %4 m².")
			 .arg(rc.m_orientation, 0, 'f', 1).arg(rc.m_inclination, 0, 'f', 1)
			 .arg(rc.m_opaqueArea, 0, 'f', 2).arg(rc.m_windowArea, 0, 'f', 2);
	if (!project.m_description.isEmpty())
		lines << QString() << project.m_description;
	return lines.join("\n");
}


// Folds the angle into 0 to 180 Deg and measures how far it is from the nearer horizontal
// position. 170 gives 10 and so horizontal; -100 becomes 80 and so vertical; exactly 45 counts as
// vertical.
int geometryTypeForInclination(double inclination) {
	double x = std::fmod(inclination, 180.0);
	// fmod keeps the sign of its first argument, so a negative angle needs the shift by half a
	// turn.
	if (x < 0)
		x += 180;
	const double toHorizontal = x <= 90 ? x : 180 - x;
	return toHorizontal < 45 ? VlrNewProjectWPGeometry::GT_1DHorizontal : VlrNewProjectWPGeometry::GT_1DVertical;
}


bool importWirtanaConstruction(VlrMaterialIdMapper & mapper, const VlrWirtanaProject & project, int index,
							   VlrNewProjectWizardSeed & seed, VlrImportLog & log, QString & error)
{
	// The -1 that the selection dialog returns for "nothing selected" ends here too.
	if (index < 0 || std::size_t(index) >= project.m_roomConstructions.size()) {
		error = QObject::tr("No Wirtana construction was selected for import.");
		return false;
	}
	const VlrWirtanaRoomConstruction & rc = project.m_roomConstructions[std::size_t(index)];
	const auto t = project.m_constructionTypes.find(rc.m_constructionTypeId);
	if (t == project.m_constructionTypes.end()) {
		error = QObject::tr("Selected Wirtana construction references unknown construction type id %1.").arg(rc.m_constructionTypeId);
		return false;
	}
	const VlrWirtanaConstructionType & type = t->second;
	// The layer loop below reads both lists with one index, so they must have the same length.
	if (type.m_thicknesses.size() != type.m_materialIds.size() || type.m_thicknesses.empty()) {
		error = QObject::tr("Selected Wirtana construction type '%1' does not contain a valid layer stack.").arg(type.m_name);
		return false;
	}
	// a malformed thickness reads as 0; the solver could not use such a layer
	for (double d : type.m_thicknesses)
		if (!std::isfinite(d) || !(d > 0)) {
			error = QObject::tr("Invalid layer thickness in Wirtana construction '%1'.").arg(type.m_name);
			return false;
		}

	// Up to here a failure leaves the caller's seed as it was. A failure in the loop below leaves
	// it partly filled, so the seed counts only when the result is true.
	seed = VlrNewProjectWizardSeed();
	seed.m_hygrothermal = true;
	seed.m_noClimateData = true;
	seed.m_geometryType = geometryTypeForInclination(rc.m_inclination);
	seed.m_leftSideOutside = true;
	seed.m_description = importedDescriptionHtml(wirtanaSeedDescription(project, rc, type));

	// Database name by source material ID; it also records which materials are already in the
	// seed.
	std::map<std::uint32_t, std::string> names;
	for (std::size_t i = 0; i < type.m_materialIds.size(); ++i) {
		const std::uint32_t id = type.m_materialIds[i];
		const auto m = project.m_materials.find(id);
		if (m == project.m_materials.end()) {
			error = QObject::tr("Construction '%1' references unknown Wirtana material id %2.").arg(type.m_name).arg(id);
			return false;
		}
		const VlrWirtanaMaterial & material = m->second;
		VlrMaterialIdMapper::Result result;
		if (!mapper.mapMaterial(id, material.m_name, result, log)) {
			error = QObject::tr("Material mapping failed for Wirtana material '%1'.").arg(material.m_name);
			return false;
		}
		// A material used in several layers is listed and logged once: a stack with the IDs 5, 7,
		// 5 gives three layers but two material entries.
		if (names.find(id) == names.end()) {
			VlrNewProjectWizardSeed::MaterialEntry e;
			e.m_sourceId = int(id);
			e.m_sourceName = material.m_name;
			e.m_sourceProductName = material.m_productId;
			e.m_sourceProducer = material.m_producer;
			e.m_similarityValues = {{ material.m_rho, material.m_lambda, material.m_mu, material.m_w80, material.m_wsat, 0 }};
			e.m_materialReference = result.m_reference;
			seed.m_materials.push_back(e);
			names[id] = result.m_reference.m_name;
			log.addInfo(QObject::tr("Mapped Wirtana material '%1' (id %2) to Vallorn material '%3' from %4.")
						.arg(material.m_name).arg(id).arg(QString::fromStdString(result.m_reference.m_name), result.m_databaseLabel));
		}
		VlrNewProjectWPGeometry::Layer layer;
		layer.m_thickness = type.m_thicknesses[i];
		// The name ties the layer to its material, so it must be the name of the mapped reference
		// and not the one from the source file. The entry exists by now, either from this layer or
		// from an earlier one.
		layer.m_materialName = names[id];
		seed.m_layers.push_back(layer);
	}
	log.addInfo(QObject::tr("Prepared wizard seed for Wirtana construction '%1' with %2 layers.")
				.arg(type.m_name).arg(seed.m_layers.size()));
	return true;
}
