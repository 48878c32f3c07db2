/*	Used project materials whose database data set is deprecated: found with their final
	replacement along the replacement chain of the material databases, and replaced in the
	project's material references.
*/
#ifndef VlrDeprecatedMaterialsH
#define VlrDeprecatedMaterialsH

#include <set>
#include <string>
#include <vector>

#include <QString>

class VlrProjectCheckContext;
namespace VALLORN {
class Project;
}

/*! One deprecated used material. */
struct VlrDeprecatedMaterialInfo {
	QString		name;
	/*! The reference's file path with its placeholders resolved. */
	std::string	filePath;
	int			materialId = 0;
	/*! > 0 replaced by the material with this ID, < 0 removed without replacement. */
	int			deprecatedState = 0;
	/*! The final replacement, 0 when none was found. */
	int			replacementId = 0;
	QString		replacementName;
	std::string	replacementFilePath;
	bool		replacementFound = false;
};

/*! Names of the materials the project's material assignments use, without "VOID". */
std::set<std::string> usedMaterialNames(const VALLORN::Project & project);

/*! Follows the replacement chain from a material ID through the databases to a current
	material; false for a chain that breaks (unknown ID, removed material, a cycle, a start
	ID of 0 or below). The outputs are written only on success.
*/
bool resolveMaterialReplacement(const VlrProjectCheckContext & context, int startId, int & replacementId,
								QString & replacementName, std::string & replacementFilePath);

/*! The path of a file below the built-in or the user material database directory (tried in
	this order) written with its placeholder, "${Material Database}/..."; false when neither
	holds the file.
*/
bool toMaterialDatabasePlaceholderPath(const VlrProjectCheckContext & context, const std::string & absolutePath,
									   std::string & placeholderPath);

/*! The used materials whose file says they are deprecated, in reference order; unreadable
	files are skipped.
*/
std::vector<VlrDeprecatedMaterialInfo> collectDeprecatedMaterials(const VALLORN::Project & project,
																  const VlrProjectCheckContext & context);

/*! Points the first reference of each info's name with a found replacement inside a
	database directory to that replacement; returns the number of references changed.
*/
int replaceDeprecatedMaterials(VALLORN::Project & project, const std::vector<VlrDeprecatedMaterialInfo> & infos,
							   const VlrProjectCheckContext & context);

#endif // VlrDeprecatedMaterialsH
