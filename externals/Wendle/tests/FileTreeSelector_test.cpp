/*	The file tree over a temporary directory tree: every file with the directories from the
	root down to it, hidden files, non-recursive roots and files still to be added.
*/
#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <Wendle_FileTreeSelector.h>

namespace {

/*! The files of the selector as "dir/dir/name" texts, "+" in front of files to add. */
QStringList paths(const Wendle::FileTreeSelector & sel) {
	QStringList out;
	for (const Wendle::FileWrapper & f : sel.files())
		out << (f.m_toAdd ? QStringLiteral("+") : QString()) + f.relativePath();
	return out;
}

class FileTree : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_root.isValid());
		for (const char * f : { "b.m6", "a.m6", ".hidden", "bricks/clinker.m6", "bricks/old/x.m6", "wool/mw.m6" }) {
			const QString path = m_root.filePath(QString::fromLatin1(f));
			QDir().mkpath(QFileInfo(path).absolutePath());
			QFile file(path);
			ASSERT_TRUE(file.open(QIODevice::WriteOnly));
		}
		QDir(m_root.path()).mkdir(QStringLiteral("empty"));
	}
	QTemporaryDir m_root;
};

TEST_F(FileTree, EveryFileWithItsDirectoriesInTreeOrder) {
	Wendle::FileTreeSelector sel;
	sel.setRootPath(m_root.path(), true);
	EXPECT_EQ(paths(sel), QStringList({ QStringLiteral("bricks/old/x.m6"), QStringLiteral("bricks/clinker.m6"),
										QStringLiteral("wool/mw.m6"), QStringLiteral("a.m6"), QStringLiteral("b.m6") }));
	const QList<Wendle::FileWrapper> files = sel.files();
	EXPECT_EQ(files[0].m_directories, QStringList({ QStringLiteral("bricks"), QStringLiteral("old") }));
	EXPECT_EQ(files[0].m_filename, QStringLiteral("x.m6"));
	EXPECT_TRUE(files[3].m_directories.isEmpty());
	// the empty directory is shown, but has no files
	EXPECT_FALSE(sel.treeWidget()->findItems(QStringLiteral("empty"), Qt::MatchExactly).isEmpty());
}

TEST_F(FileTree, OptionsHiddenFilesAndNonRecursiveRoots) {
	Wendle::FileTreeSelector sel;
	sel.setRootPath(m_root.path(), false);
	EXPECT_EQ(paths(sel), QStringList({ QStringLiteral("a.m6"), QStringLiteral("b.m6") }));
	sel.setOption(Wendle::FileTreeSelector::ShowHiddenFiles, true);
	EXPECT_EQ(paths(sel), QStringList({ QStringLiteral(".hidden"), QStringLiteral("a.m6"), QStringLiteral("b.m6") }));
}

TEST_F(FileTree, FilesToAddAppearAtTheirPlaceUntilCleared) {
	Wendle::FileTreeSelector sel;
	sel.setRootPath(m_root.path(), true);
	sel.addFileToAdd(QStringLiteral("new.m6"), QStringList({ QStringLiteral("bricks") }));
	sel.addFileToAdd(QStringLiteral("deep.m6"), QStringList({ QStringLiteral("imported"), QStringLiteral("2027") }));
	const QStringList p = paths(sel);
	EXPECT_TRUE(p.contains(QStringLiteral("+bricks/new.m6")));
	EXPECT_TRUE(p.contains(QStringLiteral("+imported/2027/deep.m6")));
	EXPECT_EQ(p.size(), 7);
	// "bricks" is one directory, not two
	EXPECT_EQ(sel.treeWidget()->findItems(QStringLiteral("bricks"), Qt::MatchExactly).size(), 1);

	sel.setOption(Wendle::FileTreeSelector::ShowFilesToAdd, false);
	EXPECT_EQ(paths(sel).size(), 5);
	sel.setOption(Wendle::FileTreeSelector::ShowFilesToAdd, true);
	EXPECT_EQ(paths(sel).size(), 7);
	sel.clearFilesToAdd();
	EXPECT_EQ(paths(sel).size(), 5);
	// a root that does not exist shows nothing
	sel.setRootPath(m_root.filePath(QStringLiteral("missing")), true);
	EXPECT_TRUE(sel.files().isEmpty());
}

} // namespace
