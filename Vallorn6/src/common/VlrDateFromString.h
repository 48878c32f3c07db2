/*	Dates of a material data set, stored as texts "dd.MM.yyyy". */
#ifndef VlrDateFromStringH
#define VlrDateFromStringH

#include <string>

#include <QDate>

/*! The date of a text "dd.MM.yyyy" (day, month, four-digit year, separated by dots; UTF-8);
	an invalid QDate for any other text, which callers test before they show a date.
*/
QDate dateFromString(const std::string & text);

#endif // VlrDateFromStringH
