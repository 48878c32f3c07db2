/*	Fuzz target: project files, read and checked as the solver does. */
#include <cstddef>
#include <cstdint>

#include <KOR_Exception.h>

#include <VALLORN_Project.h>

#include "VallornFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	VallornFuzz::silence();
	const std::string path = VallornFuzz::writeInput(data, size, "project.v6p");
	try {
		VALLORN::Project p;
		p.readXML(path, false);
		p.checkParameters();
	}
	catch (KOR::Exception &) {}
	catch (std::exception &) {}
	return 0;
}
