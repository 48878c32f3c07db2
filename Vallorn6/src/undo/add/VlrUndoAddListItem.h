/*	Appends one item to one of the four lists not assigned to grid ranges (climate
	conditions 0, boundary conditions 1, schedules 2, output grids 3); undo removes the
	last item of that list.
*/
#ifndef VlrUndoAddListItemH
#define VlrUndoAddListItemH

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_OutputGrid.h>
#include <VALLORN_Schedule.h>

#include "VlrUndoCommandBase.h"

/*! Adds a climate or boundary condition, a schedule or an output grid. */
class VlrUndoAddListItem : public VlrUndoCommandBase {
public:
	VlrUndoAddListItem(const QString & text, const VALLORN::ClimateCond & cc);
	VlrUndoAddListItem(const QString & text, const VALLORN::BoundaryCond & bc);
	VlrUndoAddListItem(const QString & text, const VALLORN::Schedule & schedule);
	VlrUndoAddListItem(const QString & text, const VALLORN::OutputGrid & grid);
	void undo() override;
	void redo() override;
private:
	int						m_listKind;
	VALLORN::OutputGrid		m_grid;
	VALLORN::ClimateCond	m_cc;
	VALLORN::BoundaryCond	m_bc;
	VALLORN::Schedule		m_schedule;
};

#endif // VlrUndoAddListItemH
