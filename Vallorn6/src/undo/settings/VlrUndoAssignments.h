/*	Replaces the assignment list. */
#ifndef VlrUndoAssignmentsH
#define VlrUndoAssignmentsH

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Replaces the assignment list. */
class VlrUndoAssignments : public VlrUndoCommandBase {
public:
	VlrUndoAssignments(const QString & text, const std::vector<VALLORN::Assignment> & assignments);
	void undo() override;
	void redo() override;
private:
	std::vector<VALLORN::Assignment>	m_assignments;
};

#endif // VlrUndoAssignmentsH
