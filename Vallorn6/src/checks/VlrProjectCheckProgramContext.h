/*	The project check's program services: placeholders resolved by the project handler, the
	material databases of the settings.
*/
#ifndef VlrProjectCheckProgramContextH
#define VlrProjectCheckProgramContextH

#include "VlrProjectCheckContext.h"

class VlrProjectHandler;

class VlrProjectCheckProgramContext : public VlrProjectCheckContext {
public:
	explicit VlrProjectCheckProgramContext(VlrProjectHandler & handler);

	KOR::Path resolvePath(const KOR::Path & path) const override;
	QString materialDatabaseDirectory(int database) const override;
	bool findDatabaseMaterial(int id, VlrDatabaseMaterial & material) const override;

private:
	VlrProjectHandler & m_handler;
};

#endif // VlrProjectCheckProgramContextH
