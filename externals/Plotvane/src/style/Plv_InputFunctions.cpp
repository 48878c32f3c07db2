/*
 * Helpers for input widgets that share no state: one reads a positive number and reports a refusal
 * itself, the others convert a day to a month, split a text into two numbers and dress a tool
 * button.
 */
#include "Plv_InputFunctions.h"

#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

#include <Wendle_Locale.h>

namespace PLV {

bool checkPositiveInput(QLineEdit * lineEdit, double & value, bool allowZero) {
	bool ok = false;
	// The caller's value is overwritten even when the input is then refused.
	value = Wendle::Locale().toDouble(lineEdit->text(), &ok);
	if (ok && (value > 0 || (allowZero && value >= 0)))
		return true;
	QMessageBox::critical(lineEdit, "Invalid input", "This is not a valid input.");
	lineEdit->setFocus();
	lineEdit->selectAll();
	return false;
}


unsigned int month(unsigned int dayOfYear) {
	// Last day of each month, counted from 1 January: day 59 gives 1 (February), day 60 gives 2.
	static const unsigned int MONTH_ENDS[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
	for (unsigned int i = 0; i < 12; ++i)
		if (dayOfYear <= MONTH_ENDS[i])
			return i;
	return 12;
}


bool readValuePair(const QString & text, double & first, double & second) {
	const int blank = text.indexOf(' ');
	bool ok = false;
	first = (blank < 0 ? text : text.left(blank)).toDouble(&ok);
	if (!ok)
		return false;
	// The rest still begins with the blank, so trimming also accepts several blanks, as in "3
	// 4".
	second = (blank < 0 ? text : text.mid(blank)).trimmed().toDouble(&ok);
	return ok;
}


void setupToolButton(QToolButton * button, const QString & iconPath, const QString & toolTip) {
	button->setIcon(QIcon(iconPath));
	button->setIconSize(QSize(32, 32));
	button->setAutoRaise(true);
	button->setToolTip(toolTip);
}

} // namespace PLV
