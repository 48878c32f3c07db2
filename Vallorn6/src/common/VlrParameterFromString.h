/*	Reading and writing typed "<value> <unit>" texts of condition editors. */
#ifndef VlrParameterFromStringH
#define VlrParameterFromStringH

#include <string>

#include <QString>

namespace KOR {
	class Parameter;
}

/*! Splits text at each single blank or tab into exactly two parts (so two blanks, a leading
	or a trailing blank fail), reads the value (user's locale,
	then C locale) and the unit name, and fills para with name, value and unit.
	\return false on any failure (also an unknown unit); para is then unchanged.
	\param typedValue Optional: receives the value as read, in the entered unit.
*/
bool parameterFromString(const QString & text, const std::string & name, KOR::Parameter & para,
						 double * typedValue = nullptr);

/*! The shortest decimal text (C locale, general notation) that reads back as exactly v. */
std::string shortestRoundTripText(double v);

#endif // VlrParameterFromStringH
