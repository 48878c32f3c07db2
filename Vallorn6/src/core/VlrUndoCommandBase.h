/*	Base of every edit of the open project. A view builds the complete new data, creates a
	command and calls push(); the undo stack runs redo() at once. Redo and undo change the
	project only through theProject() and end with VlrProjectHandler::setModified(), which
	tells every view what changed. Commands never merge.
*/
#ifndef VlrUndoCommandBaseH
#define VlrUndoCommandBaseH

#include <QCoreApplication>
#include <QUndoCommand>

namespace VALLORN {
	class Project;
}

/*! Base of the edit commands. */
class VlrUndoCommandBase : public QUndoCommand {
public:
	/*! Hands the command to the project's undo stack (VlrUndoStack), which runs redo() and owns it. */
	void push();
	/*! The open project (throws KOR::Exception without one). */
	static VALLORN::Project & theProject();
	/*! Marks the project modified and emits the modification type with its data. */
	static void setModified(int modificationType, void * data = nullptr);
	/*! A number carried in the data argument of modified(). */
	static void * kindData(int kind) { return reinterpret_cast<void *>(static_cast<quintptr>(kind)); }
};

#endif // VlrUndoCommandBaseH
