/*	A tree of the files below a root directory, with files still to be added. */
#include "Wendle_FileTreeSelector.h"

#include <QDir>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Wendle {

/*! Item data: the FileWrapper index (files) or -1 (directories). */
static const int ROLE_KIND = Qt::UserRole + 1;
// Names from the root down to the directory that holds the item, its own name left out: a, b for
// the file a/b/c.txt, and just a for the directory a/b.
static const int ROLE_DIRS = Qt::UserRole + 2;
static const int ROLE_TO_ADD = Qt::UserRole + 3;
static const int KIND_DIRECTORY = 0;
static const int KIND_FILE = 1;

QString FileWrapper::relativePath() const {
	// Directories a and b with the name c.txt give a/b/c.txt; without directories it is the name
	// alone.
	QStringList parts = m_directories;
	parts.append(m_filename);
	return parts.join(QLatin1Char('/'));
}


FileTreeSelector::FileTreeSelector(QWidget * parent) :
	QWidget(parent),
	m_tree(new QTreeWidget(this))
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->addWidget(m_tree);
	m_tree->setHeaderHidden(true);
	m_tree->setColumnCount(1);
}


void FileTreeSelector::setOption(Option option, bool on) {
	switch (option) {
		case ShowHiddenFiles: m_showHidden = on; break;
		case ExpandAll: m_expandAll = on; break;
		case ShowFilesToAdd: m_showFilesToAdd = on; break;
	}
	rebuild();
}


void FileTreeSelector::setRootPath(const QString & directory, bool recursive) {
	m_rootPath = directory;
	m_recursive = recursive;
	rebuild();
}


void FileTreeSelector::clearFilesToAdd() {
	m_filesToAdd.clear();
	rebuild();
}


void FileTreeSelector::addFileToAdd(const QString & filename, const QStringList & directories) {
	m_filesToAdd.append(FileWrapper(filename, directories, true));
	rebuild();
}


// Fills one level and calls itself for each sub-directory; a null parent means the top level. dir
// is the place on disk, dirs the same place as names below the root, so both must grow together.
void FileTreeSelector::addDirectory(QTreeWidgetItem * parent, const QString & dir, const QStringList & dirs) {
	QDir d(dir);
	QDir::Filters filters = QDir::NoDotAndDotDot | QDir::Files | QDir::Dirs;
	if (m_showHidden)
		filters |= QDir::Hidden;
	const QFileInfoList entries = d.entryInfoList(filters, QDir::DirsFirst | QDir::Name);
	for (const QFileInfo & info : entries) {
		// Without recursion directories are left out altogether, not shown as empty items.
		if (info.isDir() && !m_recursive)
			continue;
		QTreeWidgetItem * item = parent == nullptr ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(parent);
		item->setText(0, info.fileName());
		item->setData(0, ROLE_DIRS, dirs);
		if (info.isDir()) {
			item->setData(0, ROLE_KIND, KIND_DIRECTORY);
			item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
			addDirectory(item, info.absoluteFilePath(), QStringList(dirs) << info.fileName());
		}
		else {
			item->setData(0, ROLE_KIND, KIND_FILE);
			item->setData(0, ROLE_TO_ADD, false);
			item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
		}
	}
}


// Walks down one name per level and creates the directory items that are missing, so a file to add
// may name directories that are not on disk or that the options leave out. An empty list returns
// null, which rebuild() takes as the top level.
QTreeWidgetItem * FileTreeSelector::directoryItem(const QStringList & dirs) {
	QTreeWidgetItem * parent = nullptr;
	for (int level = 0; level < dirs.size(); ++level) {
		QTreeWidgetItem * found = nullptr;
		const int n = parent == nullptr ? m_tree->topLevelItemCount() : parent->childCount();
		for (int i = 0; i < n; ++i) {
			QTreeWidgetItem * c = parent == nullptr ? m_tree->topLevelItem(i) : parent->child(i);
			// The kind is compared too, so that a file of the same name is not taken for the
			// directory.
			if (c->data(0, ROLE_KIND).toInt() == KIND_DIRECTORY && c->text(0) == dirs[level]) {
				found = c;
				break;
			}
		}
		if (found == nullptr) {
			found = parent == nullptr ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(parent);
			found->setText(0, dirs[level]);
			found->setData(0, ROLE_KIND, KIND_DIRECTORY);
			found->setData(0, ROLE_DIRS, QStringList(dirs.mid(0, level)));
			found->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
		}
		parent = found;
	}
	return parent;
}


// Deletes all items and builds them anew from the root path, the options and m_filesToAdd, so item
// pointers from before are no longer valid. Disk entries come first: directoryItem() then finds
// their directories and the files to add go into them, behind the entries already there.
void FileTreeSelector::rebuild() {
	m_tree->clear();
	if (!m_rootPath.isEmpty())
		addDirectory(nullptr, m_rootPath, QStringList());
	if (m_showFilesToAdd) {
		for (const FileWrapper & f : m_filesToAdd) {
			QTreeWidgetItem * parent = directoryItem(f.m_directories);
			QTreeWidgetItem * item = parent == nullptr ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(parent);
			item->setText(0, f.m_filename);
			item->setData(0, ROLE_KIND, KIND_FILE);
			item->setData(0, ROLE_DIRS, f.m_directories);
			item->setData(0, ROLE_TO_ADD, true);
			item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
			QFont font = item->font(0);
			font.setItalic(true);
			item->setFont(0, font);
			item->setToolTip(0, tr("To be added"));
		}
	}
	// New items start closed, so this has to wait until the tree is complete.
	if (m_expandAll)
		m_tree->expandAll();
}


/*! Collects the files below an item in tree order. */
static void collectFiles(const QTreeWidgetItem * item, QList<FileWrapper> & files) {
	// A file ends the recursion; a directory without files adds nothing to the list.
	if (item->data(0, ROLE_KIND).toInt() == KIND_FILE) {
		files.append(FileWrapper(item->text(0), item->data(0, ROLE_DIRS).toStringList(), item->data(0, ROLE_TO_ADD).toBool()));
		return;
	}
	for (int i = 0; i < item->childCount(); ++i)
		collectFiles(item->child(i), files);
}


// Reads the tree, not the disk: files left out by the options are missing here too, and changes on
// disk show only after the next rebuild().
QList<FileWrapper> FileTreeSelector::files() const {
	QList<FileWrapper> files;
	for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
		collectFiles(m_tree->topLevelItem(i), files);
	return files;
}

} // namespace Wendle
