/*
 * Converts a Qt string to a KOR::Path by way of its UTF-8 bytes.
 */
#include "VlrPathFromQString.h"

KOR::Path pathFromQString(const QString & path) {
<<<<<<< HEAD
	return KOR::Path(path.toUtf8().toStdString());
=======
	return KOR::Path(path.toStdString());
>>>>>>> main
}
