/*	Checks the editing program runs on data it is about to use: names the user
	types for files and directories, and the material plausibility check with
	the potential errors decided by the model options of a project.
*/
#ifndef VALLORN_EditorChecksH
#define VALLORN_EditorChecksH

#include <string>
#include <vector>

#include <MM_MaterialCheck.h>

namespace MM {
	class Material;
}

namespace VALLORN {

class Init;

/*! The empty text when the name can be used as file or directory name on every platform the
	programs run on, otherwise the reason (empty name, "." or "..", a trailing blank or period,
	control characters, path separators, the characters " * : < > ? | and reserved device names).
*/
std::string isValidFileName(const std::string & name);

/*! The findings of MM::checkMaterial() with the potential errors decided by the model options
	"UseIce", "UseStrictMaterialChecks" and "UseKirchhoffPotential" of the project's Init:
	a potential error becomes an error when its option applies, a monotonic-check finding
	about a function the solver does not use becomes a warning.
*/
std::vector<MM::MaterialCheckResult> checkMaterialForModel(const MM::Material & mat, const Init & init, bool thermalOnly);

/*! Same with the options of a default Init and the strict-check choice given. */
std::vector<MM::MaterialCheckResult> checkMaterialForModel(const MM::Material & mat, bool strictChecks, bool thermalOnly);

} // namespace VALLORN

#endif // VALLORN_EditorChecksH
