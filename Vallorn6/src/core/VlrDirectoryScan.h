/*	Recursive search of a directory tree for files with given suffixes. */
#ifndef VlrDirectoryScanH
#define VlrDirectoryScanH

#include <QDir>
#include <QStringList>

/*! Appends the absolute paths of the files in the tree whose suffix (after the last ".")
	equals one of the suffixes exactly (letter case included): depth-first, entries in name
	order. Links to directories are not followed, so a link cycle cannot recurse without end.
*/
void scanDirectoryRecursively(const QDir & directory, QStringList & files, const QStringList & suffixes);

#endif // VlrDirectoryScanH
