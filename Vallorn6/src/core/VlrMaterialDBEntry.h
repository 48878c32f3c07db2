/*	One material of the built-in or the user material database, read, checked and prepared
	for calculation once, so that views and the wizard never touch the disk again.
*/
#ifndef VlrMaterialDBEntryH
#define VlrMaterialDBEntryH

#include <vector>

#include <QString>

#include <MM_Material.h>
#include <MM_MaterialCheck.h>

/*! A material of a database with its check findings and what it can be used for. */
struct VlrMaterialDBEntry {
	/*! Builds the entry of a material: copies it, checks it and derives the usability flags.
		The material is not prepared (see prepare()). Exceptions of the check pass.
	*/
	static VlrMaterialDBEntry fromMaterial(const MM::Material & material);

	/*! Prepares the entry's material for calculation, with the moisture parts exactly when it
		is usable for hygrothermal simulation. Throws KOR::Exception.
	*/
	void prepare();

	/*! Material ID (from the file name). */
	int id() const { return m_material.m_id; }
	/*! Absolute path of the material file. */
	QString filePath() const { return QString::fromStdString(m_material.m_filename.str()); }

	/*! The material as read from its file, prepared; its file name is the absolute path. */
	MM::Material						m_material;
	/*! Plausibility findings of the material. */
	std::vector<MM::MaterialCheckResult>	m_checkFindings;
	/*! Usable for thermal but not for hygrothermal simulation. */
	bool								m_thermalOnly = false;
	/*! No blocking finding in the heat and moisture groups. */
	bool								m_hygrothermalUsable = false;
	/*! No blocking finding in the heat groups. */
	bool								m_thermalUsable = false;
};

#endif // VlrMaterialDBEntryH
