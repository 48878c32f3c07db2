/*	Starting the post-processing program on a project's session file, and not twice. */
#ifndef VlrPostProcessingH
#define VlrPostProcessingH

#include <QString>

#include <Wendle_ProcessLauncher.h>

/*! The post-processing session file of a project: the one "*.k2" file beside the project
	file; without one, "<directory name>.k2" in that directory ("analysis.k2" when the name is
	empty); empty when there are several.
*/
QString findPostProcessingSessionFile(const QString & projectFile);

/*! False while the held post-processing program still runs (its window is left to the user:
	there is no portable way to raise another program's window); true when none was started
	or it has ended, and the handle is then forgotten.
*/
bool raisePostProcessingWindow(Wendle::ProcessHandle & held);

/*! Starts the post-processing program of the settings at lowered priority, with the session
	file as its one argument (none when empty), and holds its handle. True on success.
*/
bool startPostProcessing(Wendle::ProcessHandle & held, const QString & sessionFile);

#endif // VlrPostProcessingH
