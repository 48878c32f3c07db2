/*	How one finding of the material plausibility check reads in the project check: its rule
	code, a text for findings that bring none, and its detail lines.
*/
#ifndef VlrProjectCheckMaterialTextsH
#define VlrProjectCheckMaterialTextsH

#include <vector>

#include <QString>

#include "VlrProjectCheckFinding.h"

namespace MM {
class Material;
struct MaterialCheckResult;
}
namespace VALLORN {
class Init;
class MaterialReference;
}

/*! True when the reference's unresolved path is "${Material Database}" or lies below it. */
bool isBuiltInMaterialDatabasePath(const VALLORN::MaterialReference & reference);

/*! The rule code of a material check finding. */
QString materialCheckCode(const MM::MaterialCheckResult & r);
/*! The text of a material check finding that brings none. */
QString materialCheckFallbackText(const MM::MaterialCheckResult & r);
/*! The detail lines of a material check finding; "(%1)" tells the state of the named Init flag. */
std::vector<VlrProjectCheckDetail> materialCheckDetails(const MM::MaterialCheckResult & r, const MM::Material & mat,
													   const VALLORN::Init & init);

#endif // VlrProjectCheckMaterialTextsH
