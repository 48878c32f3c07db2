/*	What the project material list shows about each material: whether its data set is obsolete
	(and what replaces it) and the worst project-check finding that names it.
*/
#ifndef VlrMaterialStatusH
#define VlrMaterialStatusH

#include <vector>

#include <QHash>
#include <QMetaType>
#include <QString>

namespace VALLORN { class Project; }
class VlrProjectHandler;

/*! Status of one project material; the default is "nothing to report". */
struct VlrMaterialStatus {
	bool	deprecated = false;
	bool	removed = false;
	bool	replacementFound = false;
	int		replacementID = 0;
	/*! 0 none, 1 warning, 2 potential error, 3 error. */
	int		worstSeverity = 0;
};

Q_DECLARE_METATYPE(VlrMaterialStatus)

/*! A finding of the project check about a material (the materials category): the material
	reference name and the severity (1 warning, 2 potential error, 3 error).
*/
struct VlrMaterialFinding {
	QString	name;
	int		severity = 0;
};

/*! A used material whose data set is marked obsolete, with the end of its replacement chain. */
struct VlrDeprecatedMaterial {
	QString	name;
	/*! -1 removed without replacement, another negative value obsolete, a positive value the ID
		of the next data set.
	*/
	int		deprecatedState = 0;
	int		finalReplacementID = 0;
	bool	replacementFound = false;
};

/*! The obsolete materials among the references that material assignments use ("VOID"
	excluded), in reference order; a positive state is followed through the built-in, then the
	user database until a current data set (found), a loop, an unknown ID or a negative state
	(not found). Unreadable files are skipped; an unknown placeholder throws KOR::Exception.
*/
std::vector<VlrDeprecatedMaterial> deprecatedMaterials(const VALLORN::Project & project, VlrProjectHandler & handler);

/*! The statuses by reference name: the obsolete materials, then the worst finding per name. */
QHash<QString, VlrMaterialStatus> collectMaterialStatuses(const VALLORN::Project & project, VlrProjectHandler & handler,
														  const std::vector<VlrMaterialFinding> & findings);

#endif // VlrMaterialStatusH
