/*	Replaces one item of its project list by a new version; when the name changes, every
	reference to the old name follows. Undo exchanges back and renames the references back.
*/
#ifndef VlrUndoModifyContactCondH
#define VlrUndoModifyContactCondH

#include <VALLORN_ContactCond.h>

#include "VlrUndoCommandBase.h"

/*! Edit of one item at an index. */
class VlrUndoModifyContactCond : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoModifyContactCond)
public:
	VlrUndoModifyContactCond(const QString & text, unsigned int index, const VALLORN::ContactCond & item);
	void undo() override;
	void redo() override;

	/*! Pushes the edit of the item at the index. Throws KOR::Exception for an index outside
		the list and for a new name that another item of the list has already (nothing pushed).
	*/
	static void createAndPush(int index, const VALLORN::ContactCond & item);
private:
	unsigned int	m_idx;
	VALLORN::ContactCond	m_item;
};

#endif // VlrUndoModifyContactCondH
