/*	Settings of the salt transport model in the Init section.

	The salt database file and the salt species the simulation uses (species names
	separated by blanks). The salt model set-up reads them; the project file fills only
	these two members.
*/
#ifndef VALLORN_ModelSettingsSaltH
#define VALLORN_ModelSettingsSaltH

#include <cstdint>
#include <string>

#include "KOR_Parameter.h"
#include "KOR_Path.h"

class TiXmlElement;

namespace VALLORN {

/*! Salt model settings. Plain value type. */
class ModelSettingsSalt {
public:
	/*! Empty database path and species, generated outputs on. */
	ModelSettingsSalt() = default;

	/*! Reads a "ModelSettingsSalt" element: children "SaltDatabase" (a path) and
		"SaltSpeciesIDs" (text). Another tag gives the warning "Unknown element '%1' in
		'ModelSettingsSalt' section." and is skipped.
		Throws KOR::Exception ("[ModelSettingsSalt::readXML]") wrapped in "Invalid format of xml
		element '%1' in section 'ModelSettingsSalt'".
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends a "ModelSettingsSalt" element with "SaltDatabase" and "SaltSpeciesIDs" (each when
		not empty), unless both are empty. Both project file forms are the same.
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! True when the salt database (path text) or the species IDs differ; the members that the
		project file does not hold are not compared.
	*/
	bool operator!=(const ModelSettingsSalt & other) const {
		return m_saltDatabase != other.m_saltDatabase || m_saltSpeciesIDs != other.m_saltSpeciesIDs;
	}
	/*! Negation of operator!=. */
	bool operator==(const ModelSettingsSalt & other) const { return !operator!=(other); }

	/*! Salt database file (may start with a placeholder). */
	KOR::Path		m_saltDatabase;
	/*! IDs of the salt species, separated by blanks. */
	std::string		m_saltSpeciesIDs;
	/*! Whether the salt set-up generates its outputs; on by default, not read from the file. */
	bool			m_generateOutputs = true;
	/*! Reserved for the salt set-up; not read, written or checked here. */
	std::int64_t	m_reserved = 0;
	/*! Reserved for the salt set-up; not given by default, not read, written or checked here. */
	KOR::Parameter	m_reservedParameter;
};

} // namespace VALLORN

#endif // VALLORN_ModelSettingsSaltH
