/*	Replaces the climate location: data file, custom location flag, latitude, longitude, time
	zone and albedo. Callers pass the current values of what does not change. */
#ifndef VlrUndoLocationParameterH
#define VlrUndoLocationParameterH

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Replaces the climate location: data file, custom location flag, latitude, longitude, time */
class VlrUndoLocationParameter : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoLocationParameter)
public:
	VlrUndoLocationParameter(const KOR::Path & climateFile, const KOR::Flag & useCustomLocation, const KOR::Parameter & latitude,
							 const KOR::Parameter & longitude, const KOR::IntegerParameter & timeZone, const KOR::Parameter & albedo);
	void undo() override;
	void redo() override;
private:
	KOR::Path				m_climateFile;
	KOR::Flag				m_useCustomLocation;
	KOR::Parameter			m_latitude;
	KOR::Parameter			m_longitude;
	KOR::IntegerParameter	m_timeZone;
	KOR::Parameter			m_albedo;
};

#endif // VlrUndoLocationParameterH
