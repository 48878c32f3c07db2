/*	What the project material list shows about each material: whether its data set is obsolete
	(and what replaces it) and the worst project-check finding that names it.
*/
#ifndef VlrMaterialStatusH
#define VlrMaterialStatusH

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "VlrProjectCheckFinding.h"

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
	/*! The project check's own messages about the material, so that the
		list says what is wrong without the check window (which hides warnings by default);
		the obsolete-data message is left out, the list says that in its own words.
	*/
	QStringList	checkMessages;
};

Q_DECLARE_METATYPE(VlrMaterialStatus)

/*! The statuses by reference name: the obsolete materials among the used ones (found by
	collectDeprecatedMaterials(), with the end of their replacement chain; state -1 counts as
	removed), then the worst project-check finding of the materials category per material and
	the texts of its messages.
	Findings of other categories, and findings whose object name is no material reference of
	the project, are not looked at.
*/
QHash<QString, VlrMaterialStatus> collectMaterialStatuses(const VALLORN::Project & project, VlrProjectHandler & handler,
														  const VlrProjectCheckFindings & findings);

#endif // VlrMaterialStatusH
