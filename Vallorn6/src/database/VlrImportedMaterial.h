/*	A material of a foreign project that an importer brought along, with the project material
	it chose for it: the material database browser looks for it by name and by similar basic
	parameters.
*/
#ifndef VlrImportedMaterialH
#define VlrImportedMaterialH

#include <array>

#include <QString>

#include <VALLORN_MaterialReference.h>

/*! One imported material and the project material the importer chose for it. */
struct VlrImportedMaterial {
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

#endif // VlrImportedMaterialH
