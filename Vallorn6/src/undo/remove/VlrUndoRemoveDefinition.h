/*	Removes the definition at an index of one of the five assigned lists (kinds 1 interfaces to 5
	output files) with its assignments; undo brings both back. */
#ifndef VlrUndoRemoveDefinitionH
#define VlrUndoRemoveDefinitionH

#include <vector>

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Removal with everything that refers to the removed item. */
class VlrUndoRemoveDefinition : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoRemoveDefinition)
public:
	void undo() override;
	void redo() override;
	/*! Pushes the removal; throws KOR::Exception naming the list for an index outside it. */
	static void createRemoveDefinitionAction(int kind, int index);
private:
	VlrUndoRemoveDefinition() = default;
	int									m_kind = 0;
	std::vector<VALLORN::Interface>		m_interfaces;
	std::vector<VALLORN::InitialCond>	m_initialConds;
	std::vector<VALLORN::FieldCond>		m_fieldConds;
	std::vector<VALLORN::ContactCond>	m_contactConds;
	std::vector<VALLORN::OutputFile>	m_outputs;
	std::vector<VALLORN::Assignment>	m_assignments;

	void exchange();
};

#endif // VlrUndoRemoveDefinitionH
