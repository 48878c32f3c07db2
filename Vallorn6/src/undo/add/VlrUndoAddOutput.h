/*	Appends one output file to the project (redo); undo removes the last one again. */
#ifndef VlrUndoAddOutputH
#define VlrUndoAddOutputH

#include <VALLORN_OutputFile.h>

#include "VlrUndoCommandBase.h"

/*! Adds a output file. */
class VlrUndoAddOutput : public VlrUndoCommandBase {
public:
	VlrUndoAddOutput(const QString & text, const VALLORN::OutputFile & item);
	void undo() override;
	void redo() override;
private:
	VALLORN::OutputFile	m_item;
};

#endif // VlrUndoAddOutputH
