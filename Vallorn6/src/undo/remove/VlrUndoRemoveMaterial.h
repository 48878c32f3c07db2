/*	Removes the material references of one name with their material assignments; undo brings both back. */
#ifndef VlrUndoRemoveMaterialH
#define VlrUndoRemoveMaterialH

#include <vector>

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Removal with everything that refers to the removed item. */
class VlrUndoRemoveMaterial : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoRemoveMaterial)
public:
	void undo() override;
	void redo() override;
	/*! Pushes the removal of the reference at the index; throws KOR::Exception "Material index %1 out of range." */
	static void createUndoAction(int index);
private:
	VlrUndoRemoveMaterial() = default;
	std::vector<VALLORN::MaterialReference>	m_refs;
	std::vector<VALLORN::Assignment>		m_assignments;
};

#endif // VlrUndoRemoveMaterialH
