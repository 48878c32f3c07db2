/*	Removes the boundary conditions of one name and, in each interface, the first reference to
	that name, after asking when interfaces use it. */
#ifndef VlrUndoRemoveBoundaryCondH
#define VlrUndoRemoveBoundaryCondH

#include <vector>

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Removal with everything that refers to the removed item. */
class VlrUndoRemoveBoundaryCond : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoRemoveBoundaryCond)
public:
	void undo() override;
	void redo() override;
	/*! Pushes the removal unless the user keeps a used condition; throws KOR::Exception "Condition index %1 out of range." */
	static void createUndoAction(int index);
private:
	VlrUndoRemoveBoundaryCond() = default;
	std::vector<VALLORN::BoundaryCond>	m_bcs;
	std::vector<VALLORN::Interface>		m_interfaces;
};

#endif // VlrUndoRemoveBoundaryCondH
