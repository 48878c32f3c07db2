/*	Replaces the solver settings of the Init section. */
#ifndef VlrUndoSolverSettingsH
#define VlrUndoSolverSettingsH

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Replaces the solver settings of the Init section. */
class VlrUndoSolverSettings : public VlrUndoCommandBase {
public:
	VlrUndoSolverSettings(const QString & text, const VALLORN::SolverSettings & settings);
	void undo() override;
	void redo() override;
private:
	VALLORN::SolverSettings	m_settings;
};

#endif // VlrUndoSolverSettingsH
