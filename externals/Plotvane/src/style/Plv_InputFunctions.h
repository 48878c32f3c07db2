/*	Small input helpers for the widgets of host programs: a positive number typed into a
	line edit, the month of a day of the year, two numbers from one text, an icon tool button.
*/
#ifndef Plv_InputFunctionsH
#define Plv_InputFunctionsH

#include <QString>

#include "Plv_Export.h"

class QLineEdit;
class QToolButton;

namespace PLV {

/*! Reads the line edit's text in the program's number format into value. True for a number
	above 0 (at least 0 with allowZero); otherwise an "Invalid input" box is shown, the field
	gets the focus with its text selected, and the result is false.
*/
PLV_EXPORT bool checkPositiveInput(QLineEdit * lineEdit, double & value, bool allowZero);

/*! Month index (0 January) of a day of a year without leap day, counted from 1; 12 for days
	above 365, 0 for day 0.
*/
PLV_EXPORT unsigned int month(unsigned int dayOfYear);

/*! Two numbers separated by the first blank (C locale); a text without a blank gives the
	same number twice. \return true when both were read.
*/
PLV_EXPORT bool readValuePair(const QString & text, double & first, double & second);

/*! Icon from a file or resource, 32 x 32 icon size, auto-raise, tool tip. */
PLV_EXPORT void setupToolButton(QToolButton * button, const QString & iconPath, const QString & toolTip);

} // namespace PLV

#endif // Plv_InputFunctionsH
