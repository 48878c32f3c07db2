/*	Keeping the in-memory user material database in step with files the editors write. */
#ifndef VlrUserMaterialDBH
#define VlrUserMaterialDBH

#include <QString>

namespace MM { class Material; }

/*! After a material file of the user database was written: replaces the entry of that file
	in the settings' user list by the entry the reader would build from the material (or
	appends it), or removes it when the reader would drop the material. Files outside the
	user database directory (or below it) change nothing.
	\return true when the material is listed afterwards.
*/
bool storeUserMaterialEntry(const QString & filePath, const MM::Material & material);

/*! True when the file lies directly in the user material database directory (the reader
	reads no subdirectory).
*/
bool isUserDatabaseFile(const QString & filePath);

#endif // VlrUserMaterialDBH
