/*	Fuzz target: geometry files (ASCII and binary). */
#include <cstddef>
#include <cstdint>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <MORVA_GeoFile.h>

#include "VallornFuzzSupport.h"

// Reads the stored input as a geometry and then hashes it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	VallornFuzz::silence();
	const std::string path = VallornFuzz::writeInput(data, size, "geometry.g6a");
	try {
		MORVA::GeoFile g;
		g.read(KOR::Path(path));
		// Reached only when read() did not throw; the hash itself is dropped, as only the
		// computation matters here.
		g.hashCode();
	}
	catch (KOR::Exception &) {}
	catch (std::exception &) {}
	return 0;
}
