/*	Replaces the whole project (views rebuild as after loading). */
#ifndef VlrUndoProjectH
#define VlrUndoProjectH

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Replaces the whole project (views rebuild as after loading). */
class VlrUndoProject : public VlrUndoCommandBase {
public:
	VlrUndoProject(const QString & text, const VALLORN::Project & project);
	void undo() override;
	void redo() override;
private:
	VALLORN::Project	m_project;
};

#endif // VlrUndoProjectH
