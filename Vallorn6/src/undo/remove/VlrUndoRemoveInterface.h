/*	Removes the interfaces of one name with their assignments, after asking when boundary or
	field conditions use the climate conditions the interface generates. */
#ifndef VlrUndoRemoveInterfaceH
#define VlrUndoRemoveInterfaceH

#include <vector>

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Removal with everything that refers to the removed item. */
class VlrUndoRemoveInterface : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoRemoveInterface)
public:
	void undo() override;
	void redo() override;
	/*! Pushes the removal unless the user keeps a used interface; throws KOR::Exception "Interface index %1 out of range." */
	static void createRemoveDefinitionAction(int index);
private:
	VlrUndoRemoveInterface() = default;
	std::vector<VALLORN::Interface>		m_interfaces;
	std::vector<VALLORN::Assignment>	m_assignments;
	bool								m_redone = false;

	void exchange();
};

#endif // VlrUndoRemoveInterfaceH
