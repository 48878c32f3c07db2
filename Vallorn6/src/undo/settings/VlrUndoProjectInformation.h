/*	Replaces the six information texts: project name, construction ID, user, company,
	description and location, each without leading and trailing blanks, tabs and carriage returns. */
#ifndef VlrUndoProjectInformationH
#define VlrUndoProjectInformationH

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Replaces the six information texts: project name, construction ID, user, company, */
class VlrUndoProjectInformation : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoProjectInformation)
public:
	VlrUndoProjectInformation(const VALLORN::Project & project);
	void undo() override;
	void redo() override;
private:
	std::string	m_texts[6];
};

#endif // VlrUndoProjectInformationH
