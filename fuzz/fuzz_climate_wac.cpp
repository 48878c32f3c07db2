/*	Fuzz target: WAC climate files, header only and complete. */
#include <cstddef>
#include <cstdint>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <ZELM_ClimateDataLoader.h>

#include "VallornFuzzSupport.h"

// Stores the input once and reads that file twice, each time with a new loader. Exceptions are
// caught per pass, so a header that is rejected still lets the complete read run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	VallornFuzz::silence();
	const std::string path = VallornFuzz::writeInput(data, size, "climate.wac");
	for (bool headerOnly : { true, false }) {
		try {
			ZELM::ClimateDataLoader loader;
			loader.readClimateDataWAC(KOR::Path(path), headerOnly);
		}
		catch (KOR::Exception &) {}
		catch (std::exception &) {}
	}
	return 0;
}
