/*	Fuzz target: material files, read and prepared for a heat and moisture calculation. */
#include <cstddef>
#include <cstdint>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include "VallornFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	VallornFuzz::silence();
	const std::string path = VallornFuzz::writeInput(data, size, "Fuzzed_1.m6");
	try {
		MM::Material m;
		m.read(KOR::Path(path));
		m.prepareCalculation(true);
	}
	catch (KOR::Exception &) {}
	catch (std::exception &) {}
	return 0;
}
