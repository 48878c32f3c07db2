/*	A tree of the files below a root directory, with files still to be added. */
#ifndef Wendle_FileTreeSelectorH
#define Wendle_FileTreeSelectorH

#include <QList>
#include <QStringList>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace Wendle {

/*! One file of the tree: its name and the directories from the root down to it. */
struct FileWrapper {
	FileWrapper() = default;
	FileWrapper(const QString & filename, const QStringList & directories, bool toAdd = false) :
		m_filename(filename), m_directories(directories), m_toAdd(toAdd) {}

	/*! The path below the root: directories and name joined with "/". */
	QString relativePath() const;

	/*! File name without directory. */
	QString		m_filename;
	/*! Directory names from below the root down to the file's directory (empty: in the root). */
	QStringList	m_directories;
	/*! True for a file still to be added (not on disk below the root). */
	bool		m_toAdd = false;
};

/*! Shows every file below the root (directories first, each level sorted by name) and the
	files still to be added, in italics, at their place.
*/
class FileTreeSelector : public QWidget {
	Q_OBJECT
public:
	/*! Options of the tree. */
	enum Option {
		ShowHiddenFiles,	///< files and directories whose names begin with "." (default off)
		ExpandAll,			///< directories shown open (default on)
		ShowFilesToAdd		///< the files still to be added are shown (default on)
	};

	explicit FileTreeSelector(QWidget * parent = nullptr);

	/*! Switches an option; the tree is built anew. */
	void setOption(Option option, bool on);
	/*! Shows the files below the directory; recursive: also those of sub-directories. */
	void setRootPath(const QString & directory, bool recursive);
	const QString & rootPath() const { return m_rootPath; }

	/*! Every file of the tree (files to add included, when shown), in tree order. */
	QList<FileWrapper> files() const;
	/*! Forgets the files to add. */
	void clearFilesToAdd();
	/*! Adds a file to add below the directories (created in the tree where missing). */
	void addFileToAdd(const QString & filename, const QStringList & directories);

	/*! The tree widget. */
	QTreeWidget * treeWidget() const { return m_tree; }

private:
	void rebuild();
	void addDirectory(QTreeWidgetItem * parent, const QString & dir, const QStringList & dirs);
	QTreeWidgetItem * directoryItem(const QStringList & dirs);

	QTreeWidget *		m_tree;
	QString				m_rootPath;
	bool				m_recursive = true;
	bool				m_showHidden = false;
	bool				m_expandAll = true;
	bool				m_showFilesToAdd = true;
	QList<FileWrapper>	m_filesToAdd;
};

} // namespace Wendle

#endif // Wendle_FileTreeSelectorH
