/*	The identity of a co-simulation unit: the guid of its model description.

	Importers cache units by their guid and take equal guids for equal units, so the guid is a
	fingerprint of what the unit holds: a name-based UUID (version 3) of the MD5 digest of the
	model description (written with an empty guid) and of every file below resources/ (path and
	bytes, in path order). The same project exported twice gives the same guid, any change of a
	variable, a name, the project or one of its material or climate files another.

	Every unit carries the same shared library, so the library cannot hold the guid: the unit
	writes it into resources/ as well (GUID_FILE), and fmi2Instantiate compares the importer's
	guid with that file's.
*/
#ifndef VALLORN_FMI_UnitGuidH
#define VALLORN_FMI_UnitGuidH

#include <string>
#include <vector>

#include "VALLORN_FMI_ModelDescription.h"
#include "VALLORN_FMI_Variables.h"

namespace VALLORN_FMI {

/*! Name of the file in the unit's resources directory that holds the unit's guid (one line). */
extern const char * const GUID_FILE;

/*! The name-based UUID (version 3: MD5) of a name in a namespace (a UUID, braces and hyphens
	optional), as a model description writes it: 32 lower-case hexadecimal digits with hyphens, in
	braces.
*/
std::string nameBasedGuid(const std::string & namespaceGuid, const std::string & name);

/*! The guid of a unit from its model description written with an empty guid, and its resources
	directory (every regular file below it except GUID_FILE). Throws KOR::Exception
	("[VALLORN_FMI::unitGuid]") naming a file that cannot be read.
*/
std::string unitGuid(const std::string & modelDescriptionWithoutGuid, const std::string & resourcesDirectory);

/*! Writes the model description (modelDescription.xml) and the guid file (resources/GUID_FILE)
	of a unit whose resources directory is complete; info.guid is ignored. Returns the guid.
	Throws KOR::Exception ("[VALLORN_FMI::writeUnitDescription]") naming a file that cannot be
	written.
*/
std::string writeUnitDescription(const ModelDescriptionInfo & info, const std::vector<Variable> & variables,
								 const std::string & unitDirectory);

/*! The guid that a unit's resources directory holds (its GUID_FILE, without line end). Throws
	KOR::Exception ("[VALLORN_FMI::readUnitGuid]") naming the file when it cannot be read or
	holds no guid.
*/
std::string readUnitGuid(const std::string & resourcesDirectory);

} // namespace VALLORN_FMI

#endif // VALLORN_FMI_UnitGuidH
