/*	A number field with a unit that its owner (or a unit manager) can switch. */
#include "Wendle_ValidatingLineEditUnit.h"

#include <QHBoxLayout>
#include <QLabel>

#include <KOR_Parameter.h>

#include "Wendle_ValidatingLineEdit.h"

namespace Wendle {

// Shows a number field with its unit as a label beside it and lets the owner switch that unit.
// m_unit is the unit of the number on screen, while m_range keeps the bounds in the unit given to
// setup(), which comes first. value() and setValue() convert between the caller's unit and m_unit,
// so callers need not know which unit is shown.
ValidatingLineEditUnit::ValidatingLineEditUnit(QWidget * parent) :
	QWidget(parent),
	m_edit(new ValidatingLineEdit(this)),
	m_unitLabel(new QLabel(this))
{
	QHBoxLayout * lay = new QHBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->addWidget(m_edit, 1);
	lay->addWidget(m_unitLabel);
	setFocusProxy(m_edit);
	connect(m_edit, &ValidatingLineEdit::editingFinishedSuccessfully, this, &ValidatingLineEditUnit::editingFinishedSuccessfully);
}


void ValidatingLineEditUnit::setup(const KOR::Unit & unit, double minVal, double maxVal, const QString & toolTip,
								   bool minValueAllowed, bool maxValueAllowed)
{
	m_range.set(unit, minVal, maxVal, toolTip, minValueAllowed, maxValueAllowed);
	m_unit = unit;
	m_unitLabel->setText(QString::fromStdString(unit.name()));
	m_range.applyTo(*m_edit, m_unit);
}


void ValidatingLineEditUnit::changeUnit(const KOR::Unit & unit) {
	if (unit == m_unit)
		return;
	// Only whether the units convert matters, not the probe's result; an unrelated unit leaves
	// field, range and label as they are.
	double probe = 1;
	if (!UnitRange::convert(probe, m_range.m_unit, unit))
		return;
	// m_unit must still be the old unit here, as the number is converted from it. The bounds start
	// again from m_range, so repeated switches add up no rounding in them.
	m_range.switchUnit(*m_edit, m_unit, unit);
	m_unit = unit;
	m_unitLabel->setText(QString::fromStdString(unit.name()));
}


double ValidatingLineEditUnit::value(const KOR::Unit & unit) const {
	double v = m_edit->value();
	UnitRange::convert(v, m_unit, unit);
	return v;
}


void ValidatingLineEditUnit::setValue(double value, const KOR::Unit & unit) {
	UnitRange::convert(value, unit, m_unit);
	m_edit->setValue(value);
}


bool ValidatingLineEditUnit::isValid() const {
	return m_edit->isValid();
}


void ValidatingLineEditUnit::setText(const QString & text) {
	m_edit->setText(text);
}


void ValidatingLineEditUnit::setReadOnly(bool readOnly) {
	m_edit->setReadOnly(readOnly);
}


void ValidatingLineEditUnit::setFromParameter(const KOR::Parameter & p) {
	m_edit->setFromParameter(p, m_unit);
}


KOR::Parameter ValidatingLineEditUnit::toParameter(const std::string & name) const {
	// A rejected text does not reach the parameter: value() then gives the number last committed.
	return KOR::Parameter(name, m_edit->value(), m_unit);
}

} // namespace Wendle
