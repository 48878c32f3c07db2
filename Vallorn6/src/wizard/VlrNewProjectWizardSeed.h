/*	What an importer of a foreign construction hands to the new-project wizard, so that the
	imported construction is completed through the wizard's pages.
*/
#ifndef VlrNewProjectWizardSeedH
#define VlrNewProjectWizardSeedH

#include <array>
#include <vector>

#include <QString>

#include "VlrImportedMaterial.h"
#include "VlrNewProjectWPGeometry.h"

/*! Plain value, filled by the importer and read once by the wizard. */
struct VlrNewProjectWizardSeed {
	/*! One imported material and the project material the importer chose for it. */
	using MaterialEntry = VlrImportedMaterial;

	/*! Project description, HTML. */
	QString										m_description;
	/*! True: hygrothermal calculation, false: pure thermal. */
	bool										m_hygrothermal = true;
	/*! True: no climate location data for now. */
	bool										m_noClimateData = false;
	/*! Climate station to select (when not empty and climate data is wanted). */
	QString										m_climateName;
	std::vector<MaterialEntry>					m_materials;
	/*! Geometry type (VlrNewProjectWPGeometry::GeometryType). */
	int											m_geometryType = VlrNewProjectWPGeometry::GT_1DVertical;
	/*! Layers in table order; material names as the names of m_materials' references. */
	std::vector<VlrNewProjectWPGeometry::Layer>	m_layers;
	/*! True: the left (for horizontal constructions the top) side is outside. */
	bool										m_leftSideOutside = true;
};

#endif // VlrNewProjectWizardSeedH
