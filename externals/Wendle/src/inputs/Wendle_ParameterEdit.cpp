/*	A number field bound to a combo box of units. */
#include "Wendle_ParameterEdit.h"

#include <vector>

#include <QComboBox>
#include <QSignalBlocker>

#include <KOR_UnitList.h>

#include "Wendle_DisplayUnit.h"

namespace Wendle {

// Couples a number field to a combo box of units that the caller provides. setup() comes first: it
// stores the range with its unit, fills the combo and connects it. From then on m_shownUnit is the
// unit of the number on screen; onUnitChanged() converts from it and only then replaces it, and
// toParameter() pairs it with value().
ParameterEdit::ParameterEdit(QWidget * parent) :
	ValidatingLineEdit(parent)
{
}


void ParameterEdit::populateUnitCombo(QComboBox * combo, const KOR::Unit & unit) {
	// Refilling would otherwise report passing selections, which a field connected to this combo
	// would take for a change of unit.
	QSignalBlocker block(combo);
	combo->clear();
	std::vector<KOR::Unit> units;
	KOR::UnitList::convertibleUnits(units, unit, false);
	// the reader's unit text on screen ("°C", "kg/m³"); the unit itself is the item's data
	for (const KOR::Unit & u : units)
		combo->addItem(displayUnit(QString::fromStdString(u.name())), u.id());
	combo->setCurrentIndex(combo->findData(unit.id()));
}


void ParameterEdit::setup(QComboBox * unitCombo, const KOR::Unit & unit, double minVal, double maxVal, const QString & toolTip,
						  bool minValueAllowed, bool maxValueAllowed)
{
	// A repeated setup() would otherwise connect the slot twice, or leave the former combo still
	// switching this field.
	if (m_unitCombo != nullptr)
		disconnect(m_unitCombo, nullptr, this, nullptr);
	m_unitCombo = unitCombo;
	m_range.set(unit, minVal, maxVal, toolTip, minValueAllowed, maxValueAllowed);
	m_shownUnit = unit;
	populateUnitCombo(unitCombo, unit);
	m_range.applyTo(*this, m_shownUnit);
	connect(unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ParameterEdit::onUnitChanged);
}


KOR::Unit ParameterEdit::currentUnit() const {
	if (m_unitCombo == nullptr || m_unitCombo->currentIndex() < 0)
		return m_shownUnit;
	return KOR::Unit(m_unitCombo->currentData().toUInt());
}


void ParameterEdit::onUnitChanged(int index) {
	if (index < 0)
		return;
	const KOR::Unit newUnit(m_unitCombo->itemData(index).toUInt());
	if (newUnit == m_shownUnit)
		return;
	m_range.switchUnit(*this, m_shownUnit, newUnit);
	m_shownUnit = newUnit;
}


void ParameterEdit::setFromParameter(const KOR::Parameter & p, const KOR::Unit & unit) {
	KOR::Unit show = unit;
	if (show.id() == 0 && m_unitCombo != nullptr && m_unitCombo->findData(p.m_ioUnit.id()) >= 0)
		show = p.m_ioUnit;
	if (show.id() != 0 && m_unitCombo != nullptr) {
		const int idx = m_unitCombo->findData(show.id());
		if (idx >= 0) {
			// Unblocked, the selection would first convert the old number through onUnitChanged();
			// here only the range moves, as setValue() below replaces the number.
			QSignalBlocker block(m_unitCombo.data());
			m_unitCombo->setCurrentIndex(idx);
			m_shownUnit = show;
			m_range.applyTo(*this, m_shownUnit);
		}
	}
	setValue(p.get_value(m_shownUnit));
}


KOR::Parameter ParameterEdit::toParameter(const std::string & name) const {
	return KOR::Parameter(name, value(), m_shownUnit);
}

} // namespace Wendle
