/*	The undo stack of the open project. The project handler owns it; every edit command goes
	onto it through VlrUndoCommandBase::push(), which runs the command's redo() at once. The
	main window makes its undo and redo actions from it and clears it when the project closes.
*/
#ifndef VlrUndoStackH
#define VlrUndoStackH

#include <QUndoStack>

/*! The edits of the open project, undoable in reverse order. */
class VlrUndoStack : public QUndoStack {
	Q_OBJECT
public:
	/*! The stack made last becomes the instance. */
	explicit VlrUndoStack(QObject * parent = nullptr);
	~VlrUndoStack() override;

	/*! The stack of the project handler's instance (throws KOR::Exception without one). */
	static VlrUndoStack & instance();

private:
	static VlrUndoStack * m_self;
};

#endif // VlrUndoStackH
