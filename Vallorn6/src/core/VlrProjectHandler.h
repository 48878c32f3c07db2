/*	Holder of the one open project of the program: the project, its file, the modified flag
	and the time of the last read; tells every view what changed.

	Loading reads the project file and its ".rps" sketch companion and takes over the colours
	of material references still at the default colour. Saving writes through a temporary
	file that replaces the project file only when complete, so a failed save leaves the old
	file as it was; references below "${Project Directory}" (also placeholder directories
	that begin with it) are rewritten for the new location.
*/
#ifndef VlrProjectHandlerH
#define VlrProjectHandlerH

#include <functional>
#include <iosfwd>
#include <memory>

#include <QDateTime>
#include <QObject>
#include <QString>

namespace VALLORN {
	class Project;
}

namespace KOR {
	class Path;
}

class QWidget;
class VlrUndoStack;
class VlrProjectHandlerTestAccess;

/*! The one holder of the open project. */
class VlrProjectHandler : public QObject {
	Q_OBJECT
public:
	/*! What changed, first argument of modified(); the data argument carries a kind where noted. */
	enum ModificationType {
		MT_ASSIGNMENTS = 0,
		MT_MATERIAL_ADDED = 1,
		MT_MATERIAL_MODIFIED = 2,
		MT_MATERIAL_REMOVED = 3,
		MT_DEFINITION_ADDED = 4,		///< data: definition kind (assignment type)
		MT_DEFINITION_MODIFIED = 5,		///< data: definition kind
		MT_DEFINITION_REMOVED = 6,		///< data: definition kind
		MT_LIST_ITEM_ADDED = 7,			///< data: list kind
		MT_LIST_ITEM_MODIFIED = 8,		///< data: list kind
		MT_LIST_ITEM_REMOVED = 9,		///< data: list kind
		MT_CELL_DIMENSION = 10,			///< data: two unsigned int, x-step then y-step index
		MT_GRID = 11,
		MT_SOLVER_SETTINGS = 12,
		MT_PROJECT_SETTINGS = 13,
		MT_OUTPUT_SETTINGS = 14,
		MT_LOCATION = 15,
		MT_SKETCH_SETTINGS = 16,
		MT_ALL = 0xff0001
	};

	VlrProjectHandler();
	~VlrProjectHandler() override;

	/*! The one instance. */
	static VlrProjectHandler & instance();
	/*! True while the instance exists (widgets that outlive it during shutdown ask first). */
	static bool hasInstance() { return m_self != nullptr; }

	/*! The undo stack of the open project (VlrUndoStack::instance() while this is the instance). */
	VlrUndoStack & undoStack() { return *m_undoStack; }

	/*! True when a project is open. */
	bool isValid() const { return m_project != nullptr; }
	/*! The open project; throws without one. */
	VALLORN::Project & project();
	/*! True when the project holds unsaved changes. */
	bool isModified() const { return m_modified; }
	/*! Path of the project file, absolute and clean (absoluteProjectPath()); empty for a
		project never saved.
	*/
	const QString & projectFile() const { return m_projectFile; }
	/*! The form in which the handler holds a project path: absolute (against the current
		directory) and clean (no ".", "..", doubled or trailing separators); links are kept as
		the user named them. Empty stays empty. The solver, the output folder, the recent
		files and the placeholders all need a path that holds from any working directory.
	*/
	static QString absoluteProjectPath(const QString & fileName);
	/*! Last-modified time of the project file when it was last read or written. */
	const QDateTime & lastReadTime() const { return m_lastReadTime; }
	/*! The file's last-modified time plus 5 s becomes the last read time; throws without project. */
	void updateLastReadTime();
	/*! Marks the project modified and emits modified(). */
	void setModified(int modificationType, void * data = nullptr);

	/*! Loads a project file (the caller closed the previous project). Errors are logged and,
		unless silent, shown in a box and the load error viewer (the log file dialog, whose
		"Reload project" repeats the load). No project is open after a failure.
	*/
	void loadProject(QWidget * parent, const QString & fileName, bool silent);
	/*! Takes over a project made elsewhere, the new-project wizard's (none may be open): it
		has no file name and is modified; no sketch settings pass from the previous project.
	*/
	void takeNewProject(const VALLORN::Project & project);
	/*! Drops the open project without asking and loads its file again. */
	void reloadProject(QWidget * parent);
	/*! Closes the project, asking to save a modified one.
		
eturn false when the user cancelled or saving failed; the project stays open then.
	*/
	bool closeProject(QWidget * parent);
	/*! Saves under the file name (".v6p" appended when missing).
		
eturn true when saved; false after a "Saving failed" box (the project stays modified).
	*/
	bool saveProject(QWidget * parent, const QString & fileName, bool addToRecentProjects);
	/*! Asks for a file name and saves. 
eturn 0 saved, 1 saving failed, 2 cancelled or invalid name. */
	int saveWithNewName(QWidget * parent);
	/*! Saves the open project as the program's File > Save does (asking for a name when it has
		none); the program sets how at its start.
		\return true when afterwards the project is saved and has a file name; false also
		when no one set how.
	*/
	bool requestSave() { return m_saveRequestHandler ? m_saveRequestHandler() : false; }
	void setSaveRequestHandler(std::function<bool()> handler) { m_saveRequestHandler = std::move(handler); }
	/*! Puts the file at the front of the settings' recent-project list. */
	void addToRecentProjects(const QString & fileName);
	/*! The path with its placeholders resolved: the project's placeholders, overridden by the
		program's directories, and "Project Directory" the directory of the project file.
		Throws KOR::Exception for an unknown or empty placeholder, or without project.
	*/
	KOR::Path replacePathPlaceholders(const KOR::Path & path);

	/*! Shows the log after a load error of the project file (modal); set by the program at its
		start, none: the error box alone.
	*/
	using LoadErrorViewer = std::function<void(QWidget * parent, const QString & projectFile)>;
	static void setLoadErrorViewer(LoadErrorViewer viewer) { m_loadErrorViewer = std::move(viewer); }

	/*! The sketch settings file beside a project file: its ".v6p" suffix replaced by ".rps". */
	static QString sketchFileName(const QString & projectFile);

	/*! Set by the log file dialog's "Reload project" while a load error is shown. */
	bool	m_reloadRequested = false;

signals:
	void modified(int modificationType, void * data);
	void updateActions();
	void updateRecentProjects();
	void fixProjectAfterRead();
	void projectFileNameChanged(QString projectFileName);
	void projectLoaded();

private:
	/*! Creates an empty project (none may be open); clears file name and modified flag. */
	void createProject();
	/*! Deletes the open project (one must be open); clears the file name. */
	void destroyProject();
	/*! Reads the project file and its sketch companion; errors are logged. */
	bool read(const QString & fileName);
	/*! Writes the project file safely; errors are logged. */
	bool write(const QString & fileName);
	/*! Logs the error and shows the load error box and the load error viewer. */
	void showLoadError(QWidget * parent, const QString & text, const QString & fileName);

	std::unique_ptr<VALLORN::Project>	m_project;
	/*! The edits of the open project, dropped before the project. */
	std::unique_ptr<VlrUndoStack>		m_undoStack;
	QDateTime							m_lastReadTime;
	bool								m_modified = false;
	QString								m_projectFile;
	/*! Saves for requestSave(). */
	std::function<bool()>				m_saveRequestHandler;
	/*! Called by write() after the project text went into the new file (tests inject faults). */
	std::function<void(std::ostream &)>	m_writeFault;

	static VlrProjectHandler * m_self;
	static LoadErrorViewer m_loadErrorViewer;

	friend class VlrProjectHandlerTestAccess;
};

#endif // VlrProjectHandlerH
