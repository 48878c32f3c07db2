/*	Fuzz target: one-quantity climate files, as ".ccd" file and as table column. */
#include <cstddef>
#include <cstdint>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>

#include <ZELM_ClimateDataLoader.h>

#include "VallornFuzzSupport.h"

// Stores the same bytes under two names and feeds them to the one-quantity readers. Each read has
// its own try block, so the column reads still run after readCCDFile() throws.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	VallornFuzz::silence();
	const std::string ccd = VallornFuzz::writeInput(data, size, "quantity.ccd");
	const std::string table = VallornFuzz::writeInput(data, size, "quantity.tsv");
	std::vector<double> timePoints, values;
	std::string comment, name, errorLine;
	KOR::Unit unit;
	try {
		ZELM::ClimateDataLoader::readCCDFile(KOR::Path(ccd), timePoints, values, comment, name, unit, errorLine);
	}
	catch (KOR::Exception &) {}
	catch (std::exception &) {}
	// The vectors, strings and unit are not reset here, so each column read starts with whatever
	// the read before it left in them.
	for (unsigned int column : { 1u, 2u }) {
		try {
			ZELM::ClimateDataLoader::readCSVDataColumn(KOR::Path(table), column, timePoints, values, name, unit, errorLine);
		}
		catch (KOR::Exception &) {}
		catch (std::exception &) {}
	}
	return 0;
}
