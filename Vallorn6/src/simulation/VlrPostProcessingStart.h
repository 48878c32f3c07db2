/*	The main window's post-processing action: the project's session file (written when
	there is none), then the post-processing program on it, not started twice.
*/
#ifndef VlrPostProcessingStartH
#define VlrPostProcessingStartH

#include <Wendle_ProcessLauncher.h>

class QWidget;

/*! Opens the open project's results in the post-processing program. A program started
	before that still runs is not started again (the user is told); every failure is shown.
*/
void openResultsInPostProcessing(QWidget * parent, Wendle::ProcessHandle & held);

#endif // VlrPostProcessingStartH
