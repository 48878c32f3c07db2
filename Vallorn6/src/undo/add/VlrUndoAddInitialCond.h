/*	Appends one initial condition to the project (redo); undo removes the last one again. */
#ifndef VlrUndoAddInitialCondH
#define VlrUndoAddInitialCondH

#include <VALLORN_InitialCond.h>

#include "VlrUndoCommandBase.h"

/*! Adds a initial condition. */
class VlrUndoAddInitialCond : public VlrUndoCommandBase {
public:
	VlrUndoAddInitialCond(const QString & text, const VALLORN::InitialCond & item);
	void undo() override;
	void redo() override;
private:
	VALLORN::InitialCond	m_item;
};

#endif // VlrUndoAddInitialCondH
