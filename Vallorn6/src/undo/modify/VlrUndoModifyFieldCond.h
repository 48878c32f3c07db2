/*	Replaces one item of its project list by a new version; when the name changes, every
	reference to the old name follows. Undo exchanges back and renames the references back.
*/
#ifndef VlrUndoModifyFieldCondH
#define VlrUndoModifyFieldCondH

#include <VALLORN_FieldCond.h>

#include "VlrUndoCommandBase.h"

/*! Edit of one item at an index. */
class VlrUndoModifyFieldCond : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoModifyFieldCond)
public:
	VlrUndoModifyFieldCond(const QString & text, unsigned int index, const VALLORN::FieldCond & item);
	void undo() override;
	void redo() override;

	/*! Pushes the edit of the item at the index. Throws KOR::Exception for an index outside
		the list and for a new name that another item of the list has already (nothing pushed).
	*/
	static void createAndPush(int index, const VALLORN::FieldCond & item);
private:
	unsigned int	m_idx;
	VALLORN::FieldCond	m_item;
};

#endif // VlrUndoModifyFieldCondH
