/*	The fuzz targets of the climate file formats read by file name: each hands the input
	to one reader of ZELM::ClimateDataLoader, header only and complete.
*/
#ifndef VallornFuzzClimateH
#define VallornFuzzClimateH

#include <cstddef>
#include <cstdint>
#include <string>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <ZELM_ClimateDataLoader.h>

#include "VallornFuzzSupport.h"

namespace VallornFuzz {

/*! Reader of a climate file by name. */
typedef void (ZELM::ClimateDataLoader::*ClimateFileReader)(const KOR::Path &, bool);

/*! Writes the input as fileName and reads it with the reader, header only and complete. */
inline int fuzzClimateFile(const std::uint8_t * data, std::size_t size, const std::string & fileName,
						   ClimateFileReader reader)
{
	silence();
	const std::string path = writeInput(data, size, fileName);
	for (bool headerOnly : { true, false }) {
		try {
			ZELM::ClimateDataLoader loader;
			(loader.*reader)(KOR::Path(path), headerOnly);
		}
		catch (KOR::Exception &) {}
		catch (std::exception &) {}
	}
	return 0;
}

} // namespace VallornFuzz

#endif // VallornFuzzClimateH
