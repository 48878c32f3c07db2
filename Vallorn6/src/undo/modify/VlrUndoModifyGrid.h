/*	Replaces the discretisation grid together with the assignment list. */
#ifndef VlrUndoModifyGridH
#define VlrUndoModifyGridH

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Replaces the discretisation grid together with the assignment list. */
class VlrUndoModifyGrid : public VlrUndoCommandBase {
public:
	VlrUndoModifyGrid(const QString & text, const VALLORN::Discretization & disc, const std::vector<VALLORN::Assignment> & assignments);
	void undo() override;
	void redo() override;
private:
	VALLORN::Discretization				m_disc;
	std::vector<VALLORN::Assignment>	m_assignments;
};

#endif // VlrUndoModifyGridH
