/*	Appends one contact condition to the project (redo); undo removes the last one again. */
#ifndef VlrUndoAddContactCondH
#define VlrUndoAddContactCondH

#include <VALLORN_ContactCond.h>

#include "VlrUndoCommandBase.h"

/*! Adds a contact condition. */
class VlrUndoAddContactCond : public VlrUndoCommandBase {
public:
	VlrUndoAddContactCond(const QString & text, const VALLORN::ContactCond & item);
	void undo() override;
	void redo() override;
private:
	VALLORN::ContactCond	m_item;
};

#endif // VlrUndoAddContactCondH
