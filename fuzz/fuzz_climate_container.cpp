/*	Fuzz target: binary climate containers, read from memory. */
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <KOR_Exception.h>

#include <ZELM_ClimateDataLoader.h>

#include "VallornFuzzSupport.h"

// Feeds the bytes to the container reader straight from memory, so no work file is written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	VallornFuzz::silence();
	const std::string bytes(reinterpret_cast<const char *>(data), size);
	for (bool headerOnly : { true, false }) {
		// A new stream for each pass starts at the first byte with clear error flags, whatever the
		// header-only pass consumed.
		std::istringstream in(bytes, std::ios::binary);
		try {
			ZELM::ClimateDataLoader loader;
			loader.readClimateDataKOR(in, headerOnly);
		}
		catch (KOR::Exception &) {}
		catch (std::exception &) {}
	}
	return 0;
}
