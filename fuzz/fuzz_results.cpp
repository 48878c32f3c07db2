/*	Fuzz target: result files (ASCII and binary), header, rows, values and the cut-back
	position of a continued run.
*/
#include <cstddef>
#include <cstdint>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <MORVA_Morva.h>

#include "VallornFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	VallornFuzz::silence();
	const std::string path = VallornFuzz::writeInput(data, size, "result.v6o");
	try {
		MORVA::Morva header;
		header.read(KOR::Path(path), true);
		header.dataSizeUpTo(3600);
	}
	catch (KOR::Exception &) {}
	catch (std::exception &) {}
	try {
		MORVA::Morva m;
		m.read(KOR::Path(path));
		const unsigned int n = static_cast<unsigned int>(m.m_timepoints.size());
		for (unsigned int k = 0; k < n && k < 16; ++k)
			m.data(k);
	}
	catch (KOR::Exception &) {}
	catch (std::exception &) {}
	return 0;
}
