/*	The file modes of a co-simulation unit's tree before it is zipped.

	A unit is an archive meant for others: whoever packs it, and under whatever umask, its folders
	and the files below binaries/ (the libraries) carry 0755 and every other file 0644, as the
	archive stores the modes of the files it packs.
*/
#ifndef VALLORN_FMI_UnitModesH
#define VALLORN_FMI_UnitModesH

#include <string>

namespace VALLORN_FMI {

/*! Gives the unit's folder and everything below it the modes of an archive for others (see
	above); symbolic links are left as they are. Throws KOR::Exception
	("[VALLORN_FMI::setUnitModes]") naming the file whose mode cannot be set.
*/
void setUnitModes(const std::string & unitDirectory);

} // namespace VALLORN_FMI

#endif // VALLORN_FMI_UnitModesH
