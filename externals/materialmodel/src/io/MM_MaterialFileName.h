/*	File names of the user material database.

	The material files of the user database are named by a base name, '_', the
	material identifier in decimal and the extension ("brick_10042.m6").
*/
#ifndef MM_MaterialFileNameH
#define MM_MaterialFileNameH

#include <KOR_Path.h>

namespace MM {

/*! The file path carrying the material identifier: the text up to the first '_' of the file
	name (without '_': the path without its extension), '_', the identifier, '.' and the
	extension; directories of the path are kept as they are.
	brick.m6 and brick_10001.m6 both give brick_10042.m6 for the identifier 10042.
	\return The empty path when the file name holds no '.'.
*/
KOR::Path materialFileNameWithId(const KOR::Path & fname, unsigned int id);

} // namespace MM

#endif // MM_MaterialFileNameH
