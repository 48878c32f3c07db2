/*	Database entries for tests that need only an ID, a file and the hygrothermal flag. */
#ifndef VlrMaterialDBTestEntryH
#define VlrMaterialDBTestEntryH

#include "VlrMaterialDBEntry.h"

inline VlrMaterialDBEntry dbTestEntry(int id, const QString & filePath, bool hygrothermal) {
	VlrMaterialDBEntry e;
	e.m_material.m_id = id;
	e.m_material.m_filename = KOR::Path(filePath.toStdString());
	e.m_thermalUsable = true;
	e.m_hygrothermalUsable = hygrothermal;
	e.m_thermalOnly = !hygrothermal;
	return e;
}

#endif // VlrMaterialDBTestEntryH
