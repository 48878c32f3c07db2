/*	Text conversions of the condition editors: unit labels and identifiers. */
#ifndef VlrConditionTextUtilsH
#define VlrConditionTextUtilsH

#include <QString>

#include <KOR_Unit.h>

/*! The unit named by a label's text; the undefined unit for a text that names none. */
KOR::Unit unitFromString(const QString & unitText);

/*! Blanks become "_"; with simplify, runs of blanks are collapsed first and afterwards "__"
	becomes "_" and "_-_", "_-" and "-_" become "-".
*/
QString convertToIdentifier(const QString & displayName, bool simplify);

#endif // VlrConditionTextUtilsH
