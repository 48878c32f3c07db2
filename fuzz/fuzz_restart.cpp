/*	Fuzz target: restart files, last block and listing of the stored times. */
#include <cstddef>
#include <cstdint>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <TIVANO_SolverControlFramework.h>

#include "VallornFuzzSupport.h"

// Hands the input, stored as a file, to two restart file functions in turn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	VallornFuzz::silence();
	const KOR::Path path(VallornFuzz::writeInput(data, size, "restart.bin"));
	try {
		double t = 0;
		std::vector<double> words;
		// Both calls share one try block: when readLastBlock() throws, printRestartFileInfo() is
		// skipped for that input.
		TIVANO::SolverControlFramework::readLastBlock(path, t, words);
		TIVANO::SolverControlFramework::printRestartFileInfo(path);
	}
	catch (KOR::Exception &) {}
	catch (std::exception &) {}
	return 0;
}
