/*	An editable combo box of preset numbers that also takes a typed number. */
#include "Wendle_ValueInputComboBox.h"

#include <QLineEdit>

#include <KOR_Parameter.h>

#include "Wendle_Style.h"

namespace Wendle {

// Takes the shown text as a number, first as the exact text of a preset and then as typed digits,
// and colours the field during editing. Each text change goes to onTextChanged(), which keeps an
// accepted number in m_value and refreshes the look. The end of editing and the choice of a preset
// both go to onEditingFinished(), which signals only for an accepted text.
ValueInputComboBox::ValueInputComboBox(QWidget * parent) :
	QComboBox(parent)
{
	setEditable(true);
	setInsertPolicy(QComboBox::NoInsert);
	connect(this, &QComboBox::editTextChanged, this, &ValueInputComboBox::onTextChanged);
	connect(lineEdit(), &QLineEdit::editingFinished, this, &ValueInputComboBox::onEditingFinished);
	connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) { onEditingFinished(); });
}


int ValueInputComboBox::presetIndex(const QString & text) const {
	return findText(text, Qt::MatchExactly);
}


bool ValueInputComboBox::numberOf(const QString & text, double & value) const {
	const int idx = presetIndex(text);
	// Item data wins over parsing, so a preset's text need not be a number; a preset without data
	// is parsed like typed text.
	if (idx >= 0 && itemData(idx).isValid()) {
		value = itemData(idx).toDouble();
		return true;
	}
	return parseNumber(text, value);
}


double ValueInputComboBox::value() const {
	double v;
	// The range is not applied here: a number that isValid() refuses is still returned.
	if (numberOf(currentText(), v))
		return v;
	return m_value;
}


bool ValueInputComboBox::isValid() const {
	double v;
	if (currentText().trimmed().isEmpty())
		return m_emptyAllowed;
	return numberOf(currentText(), v) && isValidNumber(v);
}


void ValueInputComboBox::setValue(double value) {
	for (int i = 0; i < count(); ++i) {
		// The comparison is exact, so a value off by a rounding error is shown as typed text.
		if (itemData(i).isValid() && itemData(i).toDouble() == value) {
			setCurrentIndex(i);
			setEditText(itemText(i));
			return;
		}
	}
	setEditText(formatValue(value));
}


void ValueInputComboBox::setFromParameter(const KOR::Parameter & p, const std::string & unitName, double defaultValue) {
	setValue(p.m_name.empty() ? defaultValue : p.get_value(unitName));
}


bool ValueInputComboBox::check(double minVal, double maxVal, bool minValueAllowed, bool maxValueAllowed, const QString & message) {
	double v;
	bool ok = numberOf(currentText(), v);
	if (ok) {
		// With minVal 0 and minValueAllowed false, 0 fails and 0.001 passes the lower bound.
		ok = (minValueAllowed ? v >= minVal : v > minVal) && (maxValueAllowed ? v <= maxVal : v < maxVal);
	}
	updateLook(ok, ok ? m_toolTip : message);
	return ok;
}


void ValueInputComboBox::rulesChanged() {
	lineEdit()->setPlaceholderText(m_emptyAllowed ? m_emptyText : QString());
	updateLook(isValid(), m_toolTip);
}


void ValueInputComboBox::onTextChanged(const QString & text) {
	double v;
	const bool valid = text.trimmed().isEmpty() ? m_emptyAllowed : (numberOf(text, v) && isValidNumber(v));
	// An allowed empty text leaves v unset, so m_value must keep its earlier number.
	if (valid && !text.trimmed().isEmpty())
		m_value = v;
	updateLook(valid, m_toolTip);
}


void ValueInputComboBox::onEditingFinished() {
	if (isValid())
		emit editingFinishedSuccessfully();
}


void ValueInputComboBox::updateLook(bool valid, const QString & toolTip) {
	setToolTip(toolTip);
	QPalette pal = lineEdit()->palette();
	if (!valid && isEnabled())
		pal.setColor(QPalette::Base, QColor(Style::ErrorEditFieldBackground));
	else
		pal.setColor(QPalette::Base, QPalette().color(QPalette::Base));
	lineEdit()->setPalette(pal);
}

} // namespace Wendle
