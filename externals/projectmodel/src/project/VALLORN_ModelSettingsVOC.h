/*	Settings of the pollutant (VOC) transport model in the Init section.

	The pollutant database file, the pollutant ID and the mapping of project material
	names to the data sets of the database.
*/
#ifndef VALLORN_ModelSettingsVOCH
#define VALLORN_ModelSettingsVOCH

#include <map>
#include <string>

#include "KOR_Path.h"

class TiXmlElement;

namespace VALLORN {

/*! Pollutant model settings. Plain value type. */
class ModelSettingsVOC {
public:
	/*! Empty database path, ID and mapping. */
	ModelSettingsVOC() = default;

	/*! Reads a "ModelSettingsVOC" element: children "VOCDatabase" (a path), "VOCID" (text) and any
		number of "MaterialMapping" elements of the form "material==data set" (split at the first
		"==", both sides trimmed of blanks, tabs and carriage returns; a later entry of the same
		material overwrites). Another tag gives the warning "Unknown element '%1' in
		'ModelSettingsVOC' section." and is skipped.
		Throws KOR::Exception ("[ModelSettingsVOC::readXML]") wrapped in "Invalid format of xml
		element '%1' in section 'ModelSettingsVOC'", for instance for a mapping without "==".
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends a "ModelSettingsVOC" element with "VOCDatabase", "VOCID" (each when not empty) and
		one "MaterialMapping" "material == data set" per entry, unless all are empty.
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! True when the database (path text), the pollutant ID or the material mapping differ. */
	bool operator!=(const ModelSettingsVOC & other) const {
		return m_vocDatabase != other.m_vocDatabase || m_vocID != other.m_vocID ||
			   m_materialMapping != other.m_materialMapping;
	}
	/*! Negation of operator!=. */
	bool operator==(const ModelSettingsVOC & other) const { return !operator!=(other); }

	/*! Pollutant database file (may start with a placeholder). */
	KOR::Path							m_vocDatabase;
	/*! ID of the pollutant. */
	std::string							m_vocID;
	/*! Material name -> pollutant data set name. */
	std::map<std::string, std::string>	m_materialMapping;
};

} // namespace VALLORN

#endif // VALLORN_ModelSettingsVOCH
