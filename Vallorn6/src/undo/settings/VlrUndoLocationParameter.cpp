/*
 * Exchanges the climate file and the location values of the Init section with those held by the
 * command.
 */
#include "VlrUndoLocationParameter.h"

#include "VlrProjectHandler.h"

VlrUndoLocationParameter::VlrUndoLocationParameter(const KOR::Path & climateFile, const KOR::Flag & useCustomLocation, const KOR::Parameter & latitude,
							 const KOR::Parameter & longitude, const KOR::IntegerParameter & timeZone, const KOR::Parameter & albedo) :
	m_climateFile(climateFile), m_useCustomLocation(useCustomLocation), m_latitude(latitude), m_longitude(longitude),
	m_timeZone(timeZone), m_albedo(albedo)
{
	setText(tr("Climate location changed"));
}


// Every value is swapped, changed or not; a stale value passed to the constructor would therefore
// overwrite the project's current one. The single notification comes last, so views read a
// complete location.
void VlrUndoLocationParameter::undo() {
	VALLORN::Project & p = theProject();
	std::swap(p.init.climateDataFilePath, m_climateFile);
	std::swap(p.init.flags[VALLORN::Init::F_UseCustomLocation], m_useCustomLocation);
	std::swap(p.init.para[VALLORN::Init::P_Latitude], m_latitude);
	std::swap(p.init.para[VALLORN::Init::P_Longitude], m_longitude);
	std::swap(p.init.intPara[VALLORN::Init::IP_TimeZone], m_timeZone);
	std::swap(p.init.para[VALLORN::Init::P_Albedo], m_albedo);
	setModified(VlrProjectHandler::MT_LOCATION, nullptr);
}


void VlrUndoLocationParameter::redo() {
	undo();
}
