/*	Changes one column width and one row height of the grid together with the assignments. */
#ifndef VlrUndoCellDimensionH
#define VlrUndoCellDimensionH

#include <utility>
#include <vector>

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! One column width and row height. The data of the modified signal points to the x-step
	index followed by the y-step index, held by the command.
*/
class VlrUndoCellDimension : public VlrUndoCommandBase {
public:
	VlrUndoCellDimension(const QString & text, double width, double height, const std::pair<quint32, quint32> & indices,
						 const std::vector<VALLORN::Assignment> & assignments);
	void undo() override;
	void redo() override;
private:
	double								m_width;
	double								m_height;
	quint32								m_indices[2];
	std::vector<VALLORN::Assignment>	m_assignments;
};

#endif // VlrUndoCellDimensionH
