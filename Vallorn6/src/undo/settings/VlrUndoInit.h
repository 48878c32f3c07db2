/*	Replaces the whole Init section (with solver settings, location and climate data file). */
#ifndef VlrUndoInitH
#define VlrUndoInitH

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Replaces the Init section. */
class VlrUndoInit : public VlrUndoCommandBase {
public:
	void undo() override;
	void redo() override;
	/*! Pushes the replacement by a copy of the section. */
	static void createAndPush(const QString & text, const VALLORN::Init & init);
private:
	VlrUndoInit(const QString & text, const VALLORN::Init & init);
	VALLORN::Init	m_init;
};

#endif // VlrUndoInitH
