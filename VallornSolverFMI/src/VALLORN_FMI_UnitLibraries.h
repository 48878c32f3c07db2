/*	The shared libraries a co-simulation unit carries beside its library.

	A unit is handed to machines that have none of this package's build dependencies, only the
	C and C++ runtime. So the unit's binary folder holds, beside the co-simulation library, every
	library that it needs directly or through one another beyond that runtime (the build puts
	them beside the library, each with the run path $ORIGIN), and whoever writes a unit copies
	exactly these. They are found by reading the libraries' dynamic sections (ELF), so that a
	library which needs something the folder lacks is refused when a unit is written, not where
	it is loaded.
*/
#ifndef VALLORN_FMI_UnitLibrariesH
#define VALLORN_FMI_UnitLibrariesH

#include <string>
#include <vector>

namespace VALLORN_FMI {

/*! What the dynamic section of a shared library or program names. */
struct DynamicSection {
	/*! The NEEDED entries, in file order. */
	std::vector<std::string>	needed;
	/*! The RUNPATH (or, without one, the RPATH) entry; empty when there is none. */
	std::string					runPath;
};

/*! Reads the dynamic section of a 64-bit little-endian ELF file.
	Throws KOR::Exception naming the file when it cannot be read or is no such file.
*/
DynamicSection dynamicSection(const std::string & elfFile);

/*! True for the libraries of the C and C++ runtime that every system running a unit has: libc,
	libm, libmvec, libstdc++, libgcc_s, libpthread, libdl, librt and the dynamic loader.
*/
bool isRuntimeLibrary(const std::string & name);

/*! The file names of the libraries beside the library that it needs, directly or through one
	another, beyond the C and C++ runtime, in the order they are first needed.
	Throws KOR::Exception when one of them is not beside it.
*/
std::vector<std::string> bundledLibraryFiles(const std::string & library);

} // namespace VALLORN_FMI

#endif // VALLORN_FMI_UnitLibrariesH
