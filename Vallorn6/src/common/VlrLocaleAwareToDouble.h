/*	Reading numbers that the user typed in the user's locale or in the C locale. */
#ifndef VlrLocaleAwareToDoubleH
#define VlrLocaleAwareToDoubleH

#include <QString>

/*! The number of the text in the user's locale, else in the C locale; 0.0 when neither reads it.
	When ok is given it tells whether one of the two read the text.
*/
double localeAwareToDouble(const QString & text, bool * ok = nullptr);

#endif // VlrLocaleAwareToDoubleH
