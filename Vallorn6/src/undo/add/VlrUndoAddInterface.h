/*	Appends one interface to the project (redo); undo removes the last one again. */
#ifndef VlrUndoAddInterfaceH
#define VlrUndoAddInterfaceH

#include <VALLORN_Interface.h>

#include "VlrUndoCommandBase.h"

/*! Adds a interface. */
class VlrUndoAddInterface : public VlrUndoCommandBase {
public:
	VlrUndoAddInterface(const QString & text, const VALLORN::Interface & item);
	void undo() override;
	void redo() override;
private:
	VALLORN::Interface	m_item;
};

#endif // VlrUndoAddInterfaceH
