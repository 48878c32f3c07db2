/*	Value pairs of a material function as clipboard text: one pair a line, x and y separated by
	a tab, numbers in the operating system's notation (decimal separator of the locale).
*/
#ifndef VlrValuePairsTextH
#define VlrValuePairsTextH

#include <vector>

#include <QString>

/*! Reads the pairs of a text. Lines that are empty after trimming are skipped; every other line
	must hold exactly two tab-separated numbers. On success x and y receive the pairs (at least
	two); on failure they are left as they were and errmsg holds "Less than 2 value pairs. Text
	not valid." or "'%1' is not a valid value pair." (the line's fields joined by a blank, or the
	field that is no number).
*/
bool parseValuePairs(const QString & text, std::vector<double> & x, std::vector<double> & y, QString & errmsg);

/*! One line "x\ty\n" per pair, in the locale's notation without group separators (format 'g',
	six significant digits, as the tables show them); empty for no pairs.
*/
QString valuePairsText(const std::vector<double> & x, const std::vector<double> & y);

#endif // VlrValuePairsTextH
