/*	Removes the output grids of one name and clears the grid references of output files to it,
	after asking when they use it. */
#ifndef VlrUndoRemoveOutputGridH
#define VlrUndoRemoveOutputGridH

#include <vector>

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Removal with everything that refers to the removed item. */
class VlrUndoRemoveOutputGrid : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoRemoveOutputGrid)
public:
	void undo() override;
	void redo() override;
	/*! Pushes the removal unless the user keeps a used grid; throws KOR::Exception "Definition index %1 out of range." */
	static void createUndoAction(int index);
private:
	VlrUndoRemoveOutputGrid() = default;
	std::vector<VALLORN::OutputGrid>	m_grids;
	std::vector<VALLORN::OutputFile>	m_files;
};

#endif // VlrUndoRemoveOutputGridH
