/*	Checks of the texts from which files in the user climate database are named. */
#ifndef ZelmGUI_UserDatabasePathH
#define ZelmGUI_UserDatabasePathH

#include <QString>
#include <QStringList>

namespace ZELMGUI {

/*! True when the text can stand as one path part: not empty, no '/' or '\', not "." or
	"..", no control characters.
*/
bool isPlainPathPart(const QString & text);

/*! True when no '/'-separated part of the text is "..". */
bool hasNoParentParts(const QString & text);

/*! True when the path, made absolute and cleaned, lies strictly below the directory
	(also made absolute and cleaned; an existing directory is taken with its links resolved,
	and so is the deepest existing parent of the path).
*/
bool liesInside(const QString & path, const QString & directory);

} // namespace ZELMGUI

#endif // ZelmGUI_UserDatabasePathH
