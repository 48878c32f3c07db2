/*	An identifier from a display name (co-simulation variable names, condition names). */
#ifndef VlrConvertToIdentifierH
#define VlrConvertToIdentifierH

#include <QString>

/*! Blanks become "_"; with simplify, every run of underscores becomes one "_", and a hyphen
	with an underscore on either side becomes a bare "-". Nothing else is changed.
*/
QString convertToIdentifier(const QString & text, bool simplify);

#endif // VlrConvertToIdentifierH
