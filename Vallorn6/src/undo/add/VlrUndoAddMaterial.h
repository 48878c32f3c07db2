/*	Adds a material reference: the command holds the whole new reference list and exchanges
	it with the project's in both directions.
*/
#ifndef VlrUndoAddMaterialH
#define VlrUndoAddMaterialH

#include <vector>

#include <VALLORN_MaterialReference.h>

#include "VlrUndoCommandBase.h"

/*! Adds a material reference. */
class VlrUndoAddMaterial : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoAddMaterial)
public:
	void undo() override;
	void redo() override;
	/*! Pushes the project's reference list with the new reference appended. */
	static void createAndPush(const VALLORN::MaterialReference & ref);
private:
	VlrUndoAddMaterial(const QString & text, const std::vector<VALLORN::MaterialReference> & refs);
	std::vector<VALLORN::MaterialReference>	m_refs;
};

#endif // VlrUndoAddMaterialH
