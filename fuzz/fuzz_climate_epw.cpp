/*	Fuzz target: EPW climate files. */
#include "VallornFuzzClimate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	return VallornFuzz::fuzzClimateFile(data, size, "climate.epw", &ZELM::ClimateDataLoader::readClimateDataEPW);
}
