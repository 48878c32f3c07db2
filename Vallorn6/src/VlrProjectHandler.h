/*	Holder of the one open project of the program: the project, its file, the modified flag
	and the time of the last read; tells every view what changed.
*/
#ifndef VlrProjectHandlerH
#define VlrProjectHandlerH

#include <memory>

#include <QDateTime>
#include <QObject>
#include <QString>

namespace VALLORN {
	class Project;
}

class VlrProjectHandlerTestAccess;

/*! The one holder of the open project. */
class VlrProjectHandler : public QObject {
	Q_OBJECT
public:
	VlrProjectHandler();
	~VlrProjectHandler() override;

	/*! The one instance. */
	static VlrProjectHandler & instance();

	/*! True when a project is open. */
	bool isValid() const { return m_project != nullptr; }
	/*! The open project; throws without one. */
	VALLORN::Project & project();
	/*! True when the project holds unsaved changes. */
	bool isModified() const { return m_modified; }
	/*! Path of the project file; empty for a project never saved. */
	const QString & projectFile() const { return m_projectFile; }
	/*! Last-modified time of the project file when it was last read or written. */
	const QDateTime & lastReadTime() const { return m_lastReadTime; }
	/*! The file's last-modified time plus 5 s becomes the last read time; throws without project. */
	void updateLastReadTime();
	/*! Marks the project modified and emits modified(). */
	void setModified(int modificationType, void * data = nullptr);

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

	std::unique_ptr<VALLORN::Project>	m_project;
	QDateTime							m_lastReadTime;
	bool								m_modified = false;
	QString								m_projectFile;

	static VlrProjectHandler * m_self;

	friend class VlrProjectHandlerTestAccess;
};

#endif // VlrProjectHandlerH
