/*	The first session file of the post-processing program for a project: one coloured
	profile per two-dimensional field output of temperature, relative humidity or moisture
	mass density.
*/
#ifndef VlrPostProcessingSessionH
#define VlrPostProcessingSessionH

#include <QString>

namespace VALLORN {
	class Project;
}

/*! The session text for the project saved as projectFile. Names enter the XML escaped and
	are substituted once: a name holding "${...}" stays as it is.
*/
QString postProcessingSessionText(const VALLORN::Project & project, const QString & projectFile);

/*! Writes the session text into sessionFile (replaced as a whole only when complete).
	\return true on success; false with errorMessage naming the file otherwise.
*/
bool writePostProcessingSessionFile(const VALLORN::Project & project, const QString & projectFile,
									const QString & sessionFile, QString & errorMessage);

#endif // VlrPostProcessingSessionH
