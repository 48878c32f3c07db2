/*	Appends one field condition to the project (redo); undo removes the last one again. */
#ifndef VlrUndoAddFieldCondH
#define VlrUndoAddFieldCondH

#include <VALLORN_FieldCond.h>

#include "VlrUndoCommandBase.h"

/*! Adds a field condition. */
class VlrUndoAddFieldCond : public VlrUndoCommandBase {
public:
	VlrUndoAddFieldCond(const QString & text, const VALLORN::FieldCond & item);
	void undo() override;
	void redo() override;
private:
	VALLORN::FieldCond	m_item;
};

#endif // VlrUndoAddFieldCondH
