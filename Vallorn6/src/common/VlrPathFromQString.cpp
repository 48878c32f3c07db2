/*
 * Converts the text to UTF-8 and builds the library's path from it.
 */
#include "VlrPathFromQString.h"

KOR::Path pathFromQString(const QString & path) {
	return KOR::Path(path.toStdString());
}
