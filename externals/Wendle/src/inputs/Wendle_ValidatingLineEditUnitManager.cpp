/*	Switches the unit of many unit fields at once. */
#include "Wendle_ValidatingLineEditUnitManager.h"

#include "Wendle_ValidatingLineEditUnit.h"

namespace Wendle {

void ValidatingLineEditUnitManager::registerEdit(ValidatingLineEditUnit * edit) {
	if (edit == nullptr || m_edits.contains(edit))
		return;
	m_edits.append(edit);
	if (m_unit.id() != 0)
		edit->changeUnit(m_unit);
}


void ValidatingLineEditUnitManager::changeUnit(const KOR::Unit & unit) {
	m_unit = unit;
	for (int i = m_edits.size() - 1; i >= 0; --i) {
		if (m_edits[i].isNull())
			m_edits.removeAt(i);
		else
			m_edits[i]->changeUnit(unit); // fields of other quantities ignore it
	}
}


int ValidatingLineEditUnitManager::count() const {
	int n = 0;
	for (const QPointer<ValidatingLineEditUnit> & e : m_edits)
		if (!e.isNull())
			++n;
	return n;
}

} // namespace Wendle
