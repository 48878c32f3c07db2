/*	Paths typed or chosen in the interface, handed to the foundation library. */
#ifndef VlrPathFromQStringH
#define VlrPathFromQStringH

#include <QString>

#include <KOR_Path.h>

/*! The path of the text's UTF-8 form (the path type normalises it). */
KOR::Path pathFromQString(const QString & path);

#endif // VlrPathFromQStringH
