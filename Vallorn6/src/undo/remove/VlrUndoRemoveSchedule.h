/*	Removes the schedules of one name and clears the schedule references of boundary and field
	conditions to it, after asking when they use it. */
#ifndef VlrUndoRemoveScheduleH
#define VlrUndoRemoveScheduleH

#include <vector>

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Removal with everything that refers to the removed item. */
class VlrUndoRemoveSchedule : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoRemoveSchedule)
public:
	void undo() override;
	void redo() override;
	/*! Pushes the removal unless the user keeps a used schedule; throws KOR::Exception "Definition index %1 out of range." */
	static void createUndoAction(int index);
private:
	VlrUndoRemoveSchedule() = default;
	std::vector<VALLORN::Schedule>		m_schedules;
	std::vector<VALLORN::BoundaryCond>	m_bcs;
	std::vector<VALLORN::FieldCond>		m_fcs;
};

#endif // VlrUndoRemoveScheduleH
