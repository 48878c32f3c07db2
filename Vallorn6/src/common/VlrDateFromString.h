/*	Dates of a material data set, stored as texts "dd.MM.yyyy" (older files: "dd.MM.yy"). */
#ifndef VlrDateFromStringH
#define VlrDateFromStringH

#include <string>

#include <QDate>

/*! The date of a text "dd.MM.yyyy" (day, month, four-digit year, separated by dots; UTF-8)
	or of the two-digit form "dd.MM.yy" that older material files carry, whose year is
	taken as 1969…1999 for 69…99 and as 2000…2068 for 00…68; an invalid QDate for any
	other text, which callers test before they show a date.
*/
QDate dateFromString(const std::string & text);

#endif // VlrDateFromStringH
