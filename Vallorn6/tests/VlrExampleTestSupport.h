/*	The shipped examples in the tests that take each of them in turn: their names and a copy
	with the climate they share.
*/
#ifndef VlrExampleTestSupportH
#define VlrExampleTestSupportH

#include <string>

#include <QString>

#include "VlrProjectTestSupport.h"

namespace VlrProjectTest {

/*! Every example folder that ships a project of its own name (a test holds the list to the
	folder).
*/
inline constexpr const char * SHIPPED_EXAMPLES[] = {"Wall1D", "ExteriorWall", "Section2D", "HeatedScreed2D",
													"Exfiltration1D", "RainPenetration1D", "SaltDrying1D", "VOCEmission1D"};

/*! Copies the example as copyExample() does, with ExteriorWall beside it, whose climate the
	other examples share; the project file.
*/
inline QString copyExampleWithSharedClimate(const fs::path & root, const std::string & example) {
	if (example != "ExteriorWall")
		copyExample(root, "ExteriorWall");
	return copyExample(root, example);
}

} // namespace VlrProjectTest

#endif // VlrExampleTestSupportH
