/*	Replaces the project description (the ProjectInfo text "Comment"), trimmed, as UTF-8. */
#ifndef VlrUndoProjectDescriptionH
#define VlrUndoProjectDescriptionH

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Replaces the project description (the ProjectInfo text "Comment"), trimmed, as UTF-8. */
class VlrUndoProjectDescription : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoProjectDescription)
public:
	VlrUndoProjectDescription(const QString & description);
	void undo() override;
	void redo() override;
private:
	std::string	m_description;
};

#endif // VlrUndoProjectDescriptionH
