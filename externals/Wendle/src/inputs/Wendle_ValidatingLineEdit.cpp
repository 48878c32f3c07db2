/*	A line edit for one number with a range check. */
#include "Wendle_ValidatingLineEdit.h"

#include <QTimer>

#include <KOR_Parameter.h>

#include "Wendle_Style.h"

namespace Wendle {

/*! Pause before the delayed signal by default. */
static const int DEFAULT_DELAY_MS = 500;

// Keeps two numbers beside the text: m_value follows the accepted text, and m_committedValue is
// what it falls back to while the text is rejected. Typing runs through onTextEdited() and
// check(), which change only m_value; setValue(), setText() and onEditingFinished() commit a
// number. The modified flag tells the user's edits from texts set by the program, so these three
// also clear it. With the delayed signal enabled, an accepted edit restarts m_delayTimer, and a
// rejected one stops it.
ValidatingLineEdit::ValidatingLineEdit(QWidget * parent) :
	QLineEdit(parent),
	m_delayTimer(new QTimer(this))
{
	m_delayTimer->setSingleShot(true);
	m_delayTimer->setInterval(DEFAULT_DELAY_MS);
	connect(m_delayTimer, &QTimer::timeout, this, &ValidatingLineEdit::delayedEditingFinishedSuccessfully);
	connect(this, &QLineEdit::textEdited, this, &ValidatingLineEdit::onTextEdited);
	connect(this, &QLineEdit::editingFinished, this, &ValidatingLineEdit::onEditingFinished);
}


bool ValidatingLineEdit::isValid() const {
	double v;
	return checkText(text(), v);
}


void ValidatingLineEdit::setValue(double value) {
	// The formatted text is not parsed back: with format 'f' and precision 2, 1.23456 is shown as
	// 1.23 while value() stays 1.23456.
	QLineEdit::setText(formatValue(value));
	if (isValidNumber(value)) {
		m_value = value;
		m_committedValue = value;
	}
	else
		m_value = m_committedValue;
	updateLook(isValidNumber(value));
	setModified(false);
}


void ValidatingLineEdit::setText(const QString & text) {
	QLineEdit::setText(text);
	if (check(text))
		m_committedValue = m_value;
	setModified(false);
}


void ValidatingLineEdit::setReadOnly(bool readOnly) {
	QLineEdit::setReadOnly(readOnly);
	updateLook(isValid());
}


void ValidatingLineEdit::setEnabled(bool enabled) {
	QLineEdit::setEnabled(enabled);
	updateLook(isValid());
}


void ValidatingLineEdit::setFromParameter(const KOR::Parameter & p, const KOR::Unit & unit) {
	setValue(p.get_value(unit));
}


void ValidatingLineEdit::setFromParameterOrClear(const KOR::Parameter & p, const KOR::Unit & unit) {
	if (p.m_name.empty())
		setText(QString());
	else
		setFromParameter(p, unit);
}


void ValidatingLineEdit::setFromParameterOrDefault(const KOR::Parameter & p, const KOR::Parameter & defaultParameter) {
	if (p.m_name.empty())
		setValue(defaultParameter.valueInIOUnit());
	else
		setValue(p.valueInIOUnit());
}


void ValidatingLineEdit::setDelayedUpdateInterval(int ms) {
	m_delayTimer->setInterval(ms);
}


bool ValidatingLineEdit::isDelayedUpdatePending() const {
	return m_delayTimer->isActive();
}


void ValidatingLineEdit::rulesChanged() {
	setToolTip(m_toolTip);
	setPlaceholderText(m_emptyAllowed ? m_emptyText : QString());
	updateLook(isValid());
}


bool ValidatingLineEdit::check(const QString & text) {
	double v;
	bool valid = checkText(text, v);
	// An accepted empty text brings no number and leaves v unset, so m_value stays. With 5
	// committed, typing "7" makes m_value 7, and going on to "7x" brings back 5.
	if (valid && !text.trimmed().isEmpty())
		m_value = v;
	else if (!valid)
		m_value = m_committedValue;
	updateLook(valid);
	return valid;
}


void ValidatingLineEdit::onTextEdited(const QString & text) {
	if (check(text)) {
		if (m_delayedUpdate)
			m_delayTimer->start(); // restarts: one signal per pause
	}
	else
		m_delayTimer->stop();
}


void ValidatingLineEdit::onEditingFinished() {
	// return and the focus leaving both end editing: only a changed text is news
	if (!isModified())
		return;
	if (!check(text()))
		return;
	m_committedValue = m_value;
	// Cleared before the signal: if a slot opens a dialog and the focus leaves, the same edit is
	// not reported twice.
	setModified(false);
	emit editingFinishedSuccessfully();
}


void ValidatingLineEdit::updateLook(bool valid) {
	QPalette pal = palette();
	// Read-only is tested first, so a rejected text in such a field gets no error background; a
	// disabled field gets none either.
	if (isReadOnly())
		pal.setColor(QPalette::Base, QColor(Style::ReadOnlyEditFieldBackground));
	else if (!valid && isEnabled())
		pal.setColor(QPalette::Base, QColor(Style::ErrorEditFieldBackground));
	else
		pal.setColor(QPalette::Base, QPalette().color(QPalette::Base));
	setPalette(pal);
}

} // namespace Wendle
