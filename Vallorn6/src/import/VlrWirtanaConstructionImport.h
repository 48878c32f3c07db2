/*	The layer stack of one room construction of a Wirtana project as a seed of the
	new-project wizard, each layer's material mapped to the database material of its ID.
*/
#ifndef VlrWirtanaConstructionImportH
#define VlrWirtanaConstructionImportH

#include <QString>

#include "VlrImportLog.h"
#include "VlrNewProjectWizardSeed.h"
#include "VlrWirtanaProject.h"

class VlrMaterialIdMapper;

/*! "<type name> [<id>]", "Construction <id>" for a type without name, or
	"Unknown construction type (<id>)".
*/
QString constructionTypeLabel(const VlrWirtanaProject & project, const VlrWirtanaRoomConstruction & rc);

/*! Plain-text description: project name (when given), the type, the angles and areas, and
	after an empty line the project's description (when given).
*/
QString wirtanaSeedDescription(const VlrWirtanaProject & project, const VlrWirtanaRoomConstruction & rc,
							   const VlrWirtanaConstructionType & type);

/*! 1 ("1D Horizontal") when the surface's angle to the horizontal is below 45 Deg, else 0. */
int geometryTypeForInclination(double inclination);

/*! Fills the seed from the room construction at position index. False with the reason in
	error: no such position, an unknown construction type, no valid layer stack (also a
	thickness that is not a finite number above 0), an unknown material or a failed mapping.
*/
bool importWirtanaConstruction(VlrMaterialIdMapper & mapper, const VlrWirtanaProject & project, int index,
							   VlrNewProjectWizardSeed & seed, VlrImportLog & log, QString & error);

#endif // VlrWirtanaConstructionImportH
