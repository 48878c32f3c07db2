/*	What an importer of a foreign construction hands to the new-project wizard, so that the
	imported construction is completed through the wizard's pages.
*/
#ifndef VlrNewProjectWizardSeedH
#define VlrNewProjectWizardSeedH

#include <array>
#include <vector>

#include <QString>

#include <VALLORN_MaterialReference.h>

#include "VlrNewProjectWPGeometry.h"

/*! Plain value, filled by the importer and read once by the wizard. */
struct VlrNewProjectWizardSeed {
	/*! One imported material and the project material the importer chose for it. */
	struct MaterialEntry {
		/*! Id of the imported material in the material database, 0 for none. */
		int							m_sourceId = 0;
		/*! Name of the imported material (the name filter of the database dialog). */
		QString						m_sourceName;
		/*! Product name (or product id), producer and category texts of the import, carried along. */
		QString						m_sourceProductName;
		QString						m_sourceProducer;
		QString						m_sourceCategory;
		/*! Basic parameters of the imported material for the similar-material search
			(0 when unknown): bulk density, thermal conductivity, vapour diffusion resistance
			factor, moisture content at 80 % relative humidity and at saturation, water uptake
			coefficient.
		*/
		std::array<double, 6>		m_similarityValues = {{ 0, 0, 0, 0, 0, 0 }};
		VALLORN::MaterialReference	m_materialReference;
	};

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
