/*	A new project through the new-project wizard, handed to the project handler when the
	wizard finished (none may be open before).
*/
#ifndef VlrNewProjectFlowH
#define VlrNewProjectFlowH

class QWidget;
struct VlrNewProjectWizardSeed;

namespace VlrNewProjectFlow {

/*! Runs the new-project wizard; true when a project was created. The new project has no file
	name and is modified.
*/
bool newProject(QWidget * parent);
/*! The same with the wizard pre-filled from an importer's seed. */
bool newProjectFromSeed(QWidget * parent, const VlrNewProjectWizardSeed & seed);

} // namespace VlrNewProjectFlow

#endif // VlrNewProjectFlowH
