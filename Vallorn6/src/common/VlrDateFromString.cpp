/*	Reading the dates of material data sets in their four- and two-digit-year forms. */
#include "VlrDateFromString.h"

namespace {

/*! Two-digit years from here on lie in the 20th century (the split of POSIX strptime). */
const int FIRST_TWO_DIGIT_YEAR_OF_1900S = 69;

/*! The number of the digits text[pos, pos + n), -1 when one of them is no digit. */
int digits(const std::string & text, std::size_t pos, std::size_t n) {
	int v = 0;
	for (std::size_t i = pos; i < pos + n; ++i) {
		if (text[i] < '0' || text[i] > '9')
			return -1;
		v = 10*v + (text[i] - '0');
	}
	return v;
}

} // namespace


QDate dateFromString(const std::string & text) {
	const bool fourDigitYear = text.size() == 10;
	if ((!fourDigitYear && text.size() != 8) || text[2] != '.' || text[5] != '.')
		return QDate();
	const int day = digits(text, 0, 2);
	const int month = digits(text, 3, 2);
	int year = digits(text, 6, fourDigitYear ? 4 : 2);
	if (day < 0 || month < 0 || year < 0)
		return QDate();
	if (!fourDigitYear)
		year += year >= FIRST_TWO_DIGIT_YEAR_OF_1900S ? 1900 : 2000;
	// QDate gives an invalid date for a day or month out of range
	return QDate(year, month, day);
}
