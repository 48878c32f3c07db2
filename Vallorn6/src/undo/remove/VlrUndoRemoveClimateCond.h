/*	Removes the climate conditions of one name and clears the references of boundary and field
	conditions to it, after asking when they use it. */
#ifndef VlrUndoRemoveClimateCondH
#define VlrUndoRemoveClimateCondH

#include <vector>

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Removal with everything that refers to the removed item. */
class VlrUndoRemoveClimateCond : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoRemoveClimateCond)
public:
	void undo() override;
	void redo() override;
	/*! Pushes the removal unless the user keeps a used condition; throws KOR::Exception "Condition index %1 out of range." */
	static void createUndoAction(int index);
private:
	VlrUndoRemoveClimateCond() = default;
	std::vector<VALLORN::ClimateCond>	m_ccs;
	std::vector<VALLORN::BoundaryCond>	m_bcs;
	std::vector<VALLORN::FieldCond>		m_fcs;
};

#endif // VlrUndoRemoveClimateCondH
