/*	The save location dialog (reference texts, Ok only for usable names) and the copy routine
	of the reference editor (questions, a failed copy keeping the old file, conversion).
*/
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <VallornGuiTestSupport.h>

#include <Wendle_BrowseFilenameWidget.h>

#include "VlrMaterialDBEntry.h"
#include "VlrMaterialReferenceEditDialog.h"
#include "VlrMaterialSelectSavePathDialog.h"
#include "VlrProjectTestSupport.h"
#include "VlrTestMaterials.h"
#include "VlrUserMaterialDB.h"

using namespace VlrProjectTest;

namespace {

// Drives the save location dialog and the reference editor through their real widgets, then
// compares what they show with what lies on disk. The fixtures supply a project and the temporary
// directory m_tmp; CopyRoutineTest adds a source file, an older target and a fresh editor dialog.
// A modal box blocks the call under test, so answerBoxes clicks the boxes from a timer while that
// call runs. Afterwards the tests read the files back and check the texts, the selector and the
// return value.
QByteArray readAll(const QString & path) {
	QFile f(path);
	// A file that cannot be opened gives the same empty array as an empty file, so a comparison
	// with fixed text fails for a missing one.
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/*! Answers every message box that appears while the code runs, in order, and records its text. */
QStringList answerBoxes(const std::function<void()> & code, const QList<QMessageBox::StandardButton> & answers) {
	QStringList texts;
	int next = 0;
	QTimer timer;
	// A modal box keeps code() waiting in a nested event loop, and that loop delivers the
	// timeouts. The captured locals outlive the timer's last tick because it is stopped before the
	// function returns.
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		QMessageBox * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
		// Without a visible message box the tick does nothing and uses up no answer; the next tick
		// looks again.
		if (box == nullptr || !box->isVisible())
			return;
		texts.append(box->text());
		// Once the answers are used up, Ok is taken: with { No } and two boxes, the first gets No
		// and the second Ok.
		const QMessageBox::StandardButton b = next < answers.size() ? answers[next++] : QMessageBox::Ok;
		// A box that lacks the wanted button is closed with its first button, so that a wrong
		// expectation fails in the texts instead of blocking the run.
		QAbstractButton * button = box->button(b);
		if (button == nullptr)
			button = box->buttons().front();
		button->click();
	});
	timer.start(20);
	code();
	timer.stop();
	return texts;
}


class SavePathDialogTest : public UndoFixture {};

TEST_F(SavePathDialogTest, referenceTextsAndUsableNames) {
	VlrMaterialSelectSavePathDialog dlg;
	// Location 0 is the project directory; the missing ".m6" is added to the name.
	dlg.prepare(0, "wall");
	EXPECT_EQ(dlg.referencePath(), "${Project Directory}/wall.m6");
	QPushButton * ok = dlg.buttonBox->button(QDialogButtonBox::Ok);
	EXPECT_TRUE(ok->isEnabled());
	// The suffix is compared with case: "wall.m6" stays as it is, while "wall.M6" becomes
	// "wall.M6.m6".
	dlg.lineEditFilename->setText("wall.m6");
	EXPECT_EQ(dlg.referencePath(), "${Project Directory}/wall.m6");
	dlg.lineEditFilename->setText("wall.M6");
	EXPECT_EQ(dlg.referencePath(), "${Project Directory}/wall.M6.m6");
	// Switching the location keeps the typed name and exchanges only the directory part of the
	// reference.
	dlg.radioButtonLoc1->setChecked(true);
	EXPECT_EQ(dlg.referencePath(), "${Project Directory}/materials/wall.M6.m6");
	dlg.radioButtonLoc2->setChecked(true);
	EXPECT_EQ(dlg.referencePath(), "${User Material Database}/wall.M6.m6");
	// names Ok refuses
	for (const char * bad : { "", "  ", "a/b", "a\\\\b", "..", "." }) {
		// Ok is read directly after the text is set, so the check has to run on the text change
		// itself. Blank names, names with separators and the two dot names are refused.
		dlg.lineEditFilename->setText(bad);
		EXPECT_FALSE(ok->isEnabled()) << bad;
	}
	// Coming from a refused name, this shows that Ok is enabled again as soon as the name is
	// usable.
	dlg.lineEditFilename->setText("ab");
	EXPECT_TRUE(ok->isEnabled());
	EXPECT_EQ(dlg.referencePath(), "${User Material Database}/ab.m6");
	// the absolute path as it stands; a directory is refused
	dlg.radioButtonLoc3->setChecked(true);
	// The dialog has not been shown, so isVisible() would be false for both fields; isVisibleTo()
	// tells which one would appear with the dialog.
	EXPECT_TRUE(dlg.lineEditFilepath->isVisibleTo(&dlg));
	EXPECT_FALSE(dlg.lineEditFilename->isVisibleTo(&dlg));
	// The test emits editingFinished itself after setting the name, as if the user had left the
	// field.
	dlg.lineEditFilepath->setFilename(QString::fromStdString(m_tmp.m_path.string()));
	emit dlg.lineEditFilepath->editingFinished();
	EXPECT_EQ(dlg.referencePath(), QString::fromStdString(m_tmp.m_path.string()));
	EXPECT_FALSE(ok->isEnabled());
	// In this mode the path is taken literally: "brick.txt" gets no ".m6" and is still accepted.
	dlg.lineEditFilepath->setFilename(QString::fromStdString(m_tmp.path("x/brick.txt")));
	emit dlg.lineEditFilepath->editingFinished();
	EXPECT_EQ(dlg.referencePath(), QString::fromStdString(m_tmp.path("x/brick.txt")));
	EXPECT_TRUE(ok->isEnabled());
	VallornGuiTest::screenshot(&dlg, "Vallorn6_MaterialSelectSavePathDialog");
}


TEST_F(SavePathDialogTest, withoutProjectTheUserDatabase) {
	// The project goes before the dialog is built, so the dialog finds none from the start.
	VlrProjectHandlerTestAccess::destroyProject(handler());
	VlrMaterialSelectSavePathDialog dlg;
	// Location 1 is asked for, but it needs a project; the choice falls to the user database,
	// location 2.
	dlg.prepare(1, "wall");
	EXPECT_TRUE(dlg.radioButtonLoc2->isChecked());
	EXPECT_FALSE(dlg.radioButtonLoc0->isEnabled());
	EXPECT_FALSE(dlg.radioButtonLoc1->isEnabled());
	EXPECT_EQ(dlg.referencePath(), "${User Material Database}/wall.m6");
}


// Gives each test its own directory with a valid source, "brick_1.m6", and a target with known
// content, "old.m6". The dialog's file selector names the source of a copy.
class CopyRoutineTest : public UndoFixture {
protected:
	void SetUp() override {
		// The base fixture comes first because m_tmp and the program's settings are needed below.
		UndoFixture::SetUp();
		m_dir = QString::fromStdString(m_tmp.path("copies"));
		ASSERT_TRUE(VlrTestMaterials::writeFile(m_dir, "brick_1.m6", VlrTestMaterials::brick()));
		ASSERT_TRUE(VlrTestMaterials::writeFile(m_dir, "old.m6", "old content"));
		m_dialog.reset(new VlrMaterialReferenceEditDialog);
		m_dialog->matFilePath->setFilename(m_dir + "/brick_1.m6");
	}
	void TearDown() override {
		// The dialog is destroyed before the base fixture takes its surroundings down; as a member
		// it would otherwise live until after TearDown.
		m_dialog.reset();
		UndoFixture::TearDown();
	}
	QString m_dir;
	std::unique_ptr<VlrMaterialReferenceEditDialog> m_dialog;
};


TEST_F(CopyRoutineTest, anExistingTargetIsReplacedOnlyWhenTheUserAgrees) {
	const QString target = m_dir + "/old.m6";
	// Starts as true, so that the false expected below must come from the call.
	bool copied = true;
	EXPECT_EQ(answerBoxes([&]() { copied = m_dialog->copyMaterialFile(VlrMaterialReferenceEditDialog::RM_AbsolutePath, target); },
						  { QMessageBox::No }),
			  QStringList{ "File '" + target + "' exists already, overwrite?" });
	EXPECT_FALSE(copied);
	EXPECT_EQ(readAll(target), "old content");
	// The same call again, now agreed to: the target gets the source's bytes and the selector
	// moves on to the target.
	answerBoxes([&]() { copied = m_dialog->copyMaterialFile(VlrMaterialReferenceEditDialog::RM_AbsolutePath, target); },
				{ QMessageBox::Yes });
	EXPECT_TRUE(copied);
	EXPECT_EQ(readAll(target), readAll(m_dir + "/brick_1.m6"));
	EXPECT_EQ(m_dialog->matFilePath->filename(), target);
	EXPECT_TRUE(m_dialog->radioButtonAbsoluteFilePath->isChecked());
	// onto itself
	EXPECT_EQ(answerBoxes([&]() { copied = m_dialog->copyMaterialFile(VlrMaterialReferenceEditDialog::RM_AbsolutePath, target); }, {}),
			  QStringList{ "Source and target file are the same." });
}


TEST_F(CopyRoutineTest, aFailedCopyKeepsTheOldTarget) {
	// The target has a directory of its own, so that locking it leaves the source in m_dir
	// readable.
	const QString target = m_dir + "/locked/old.m6";
	ASSERT_TRUE(VlrTestMaterials::writeFile(m_dir + "/locked", "old.m6", "old content"));
	// The lock lasts as long as this object, hence through the copy and the checks after it.
	VallornGuiTest::LockedDir lock(m_dir + "/locked");
	// Where the lock has no effect the copy would succeed and the test would say nothing, so it is
	// skipped.
	if (!lock.locked())
		GTEST_SKIP() << "cannot lock the directory";
	bool copied = true;
	const QStringList texts = answerBoxes([&]() {
		copied = m_dialog->copyMaterialFile(VlrMaterialReferenceEditDialog::RM_AbsolutePath, target);
	}, { QMessageBox::Yes, QMessageBox::Ok });
	EXPECT_FALSE(copied);
	// Must hold before texts[1] is read: first the overwrite question, then the failure message.
	ASSERT_EQ(texts.size(), 2);
	EXPECT_EQ(texts[1], "Cannot copy file '" + m_dir + "/brick_1.m6' to '" + target + "'.");
	// The user had agreed to the overwrite, so this shows that the old file is not given up before
	// the new one can take its place.
	EXPECT_EQ(readAll(target), "old content");
}


TEST_F(CopyRoutineTest, conversionAsksBeforeReplacingAnM6File) {
	ASSERT_TRUE(VlrTestMaterials::writeFile(m_dir, "wall.mat", VlrTestMaterials::brick()));
	ASSERT_TRUE(VlrTestMaterials::writeFile(m_dir + "/out", "wall.m6", "existing m6"));
	m_dialog->matFilePath->setFilename(m_dir + "/wall.mat");
	// The target is named ".mat"; the converted file gets the same base name beside it,
	// out/wall.m6, which exists already.
	const QString target = m_dir + "/out/wall.mat";
	// convert: yes; replace the existing wall.m6: no
	QStringList texts = answerBoxes([&]() { m_dialog->copyMaterialFile(VlrMaterialReferenceEditDialog::RM_AbsolutePath, target); },
									{ QMessageBox::Yes, QMessageBox::No });
	ASSERT_EQ(texts.size(), 2);
	EXPECT_EQ(texts[0], "Convert material file to m6-format?");
	EXPECT_EQ(texts[1], "File '" + m_dir + "/out/wall.m6' exists already, overwrite?");
	EXPECT_EQ(readAll(m_dir + "/out/wall.m6"), "existing m6");
	// Refusing the replacement drops only the conversion: the selector shows the ".mat" target.
	EXPECT_EQ(m_dialog->matFilePath->filename(), target);
	// agreed: the converted file, and the selector shows it
	m_dialog->matFilePath->setFilename(m_dir + "/wall.mat");
	// Three answers instead of two, since out/wall.mat may now exist from the first run and be
	// asked about as well.
	answerBoxes([&]() { m_dialog->copyMaterialFile(VlrMaterialReferenceEditDialog::RM_AbsolutePath, target); },
				{ QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes });
	EXPECT_TRUE(readAll(m_dir + "/out/wall.m6").startsWith("V6MARLZ!"));
	EXPECT_EQ(m_dialog->matFilePath->filename(), m_dir + "/out/wall.m6");
}


TEST_F(CopyRoutineTest, baseParameterTableShowsWhatTheFileGives) {
	m_dialog->updateBaseParameterTable(KOR::Path((m_dir + "/brick_1.m6").toStdString()));
	QTableWidget * t = m_dialog->tableWidgetBasePara;
	ASSERT_EQ(t->rowCount(), 8);
	// Joins symbol, value and unit of a row, so that one comparison covers all three columns.
	const auto row = [t](int r) { return t->item(r, 0)->text() + "|" + t->item(r, 1)->text() + "|" + t->item(r, 2)->text(); };
	// The density is expected in the current locale's notation, so the expected text is formed
	// with the same QLocale call.
	EXPECT_EQ(row(0), QString::fromUtf8("\u03c1|") + QLocale().toString(1800.0, 'f', 1) + QString::fromUtf8("|kg/m\u00b3"));
	EXPECT_EQ(row(2), QString::fromUtf8("\u03bb|0.600|W/mK"));
	EXPECT_EQ(row(4), "Wsat|250.0|" + QString::fromUtf8("kg/m\u00b3"));
	EXPECT_EQ(row(5), "W80|-|" + QString::fromUtf8("kg/m\u00b3"));	// not in the file
	EXPECT_EQ(row(7), "Kleff|-|s");
	// an unreadable file: eight rows of "-"
	m_dialog->updateBaseParameterTable(KOR::Path((m_dir + "/old.m6").toStdString()));
	for (int r = 0; r < 8; ++r)
		EXPECT_EQ(t->item(r, 1)->text(), "-") << r;
}


TEST_F(CopyRoutineTest, userDatabaseEntryFollowsAWrittenFile) {
	const QString user = m_dir + "/user";
	// This setting decides which files count as the user's database files.
	m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = user;
	ASSERT_TRUE(VlrTestMaterials::writeFile(user, "mine_10001.m6", VlrTestMaterials::brick("en:Mine")));
	MM::Material m;
	m.read(KOR::Path((user + "/mine_10001.m6").toStdString()));
	// The list starts with the entry as read from disk; the changes below are made to m alone and
	// not written to the file.
	m_settings->m_userMaterialDB = { VlrMaterialDBEntry::fromMaterial(m) };
	// edited: a new name replaces the entry
	m.m_identification.m_name.setString("Mine, edited", "en");
	EXPECT_TRUE(storeUserMaterialEntry(user + "/mine_10001.m6", m));
	ASSERT_EQ(m_settings->m_userMaterialDB.size(), 1u);
	// The file still says "Mine", so the new name can only come from the material passed in.
	EXPECT_EQ(m_settings->m_userMaterialDB[0].m_material.m_identification.m_name.string("en"), "Mine, edited");
	EXPECT_EQ(m_settings->m_userMaterialDB[0].id(), 10001);
	// no longer usable: the reader would drop it, so does the list
	m.m_paraTransport[MM::Material::MP_LAMBDA].clear();
	EXPECT_FALSE(storeUserMaterialEntry(user + "/mine_10001.m6", m));
	EXPECT_TRUE(m_settings->m_userMaterialDB.empty());
	// a file below the user directory is none of its files
	EXPECT_FALSE(storeUserMaterialEntry(user + "/sub/x_10002.m6", m));
	// The file has to lie directly in the user directory. Neither x_10002.m6 was created, so the
	// path alone decides.
	EXPECT_FALSE(isUserDatabaseFile(user + "/sub/x_10002.m6"));
	EXPECT_TRUE(isUserDatabaseFile(user + "/x_10002.m6"));
}


TEST_F(CopyRoutineTest, duplicateButtonCopiesIntoTheProjectsMaterialsUnderAFreeName) {
	const QString materials = QFileInfo(handler().projectFile()).absoluteDir().filePath("materials");
	EXPECT_EQ(m_dialog->pushButtonCopyMaterialFile->text(), "Duplicate material file...");
	// Clicks the button, notes the name offered in the input dialog and accepts it unchanged. The
	// name is compared after the dialog has closed.
	const auto duplicate = [&](const QString & expectedName) {
		QString offered;
		EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(m_dialog->pushButtonCopyMaterialFile, Qt::LeftButton); },
			[&](QDialog * d) {
				QInputDialog * in = qobject_cast<QInputDialog *>(d);
				// A failed assertion leaves only this handler; "offered" then stays empty and the
				// comparison at the end fails too.
				ASSERT_NE(in, nullptr);
				EXPECT_EQ(in->labelText(), "Material file name (within project's material directory):");
				offered = in->textValue();
			}, true));
		EXPECT_EQ(offered, expectedName);
	};
	// The project's materials directory has no file of this name yet, so the name is offered
	// without a number.
	duplicate("brick_1.m6");
	EXPECT_EQ(readAll(materials + "/brick_1.m6"), readAll(m_dir + "/brick_1.m6"));
	EXPECT_EQ(m_dialog->matFilePath->filename(), materials + "/brick_1.m6");
	EXPECT_TRUE(m_dialog->radioButtonRelativeFilePathProjectDir->isChecked());
	EXPECT_EQ(m_dialog->labelFileNameReference->text(), "${Project Directory}/materials/brick_1.m6");
	// once more from the copy: the next free name, the first copy untouched
	duplicate("brick_1 [2].m6");
	// The source was the first copy this time, so equality with the original covers both copies.
	EXPECT_EQ(readAll(materials + "/brick_1 [2].m6"), readAll(m_dir + "/brick_1.m6"));
	EXPECT_EQ(m_dialog->labelFileNameReference->text(), "${Project Directory}/materials/brick_1 [2].m6");
}


TEST_F(CopyRoutineTest, textEditorGetsTheFileAsItsOneArgumentWithoutAShell) {
	// a stand-in editor that writes each argument it got on a line of its own
	const QString log = m_dir + "/editor.log";
	const QString editor = m_dir + "/editor.sh";
	QFile f(editor);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	// The script writes to a ".tmp" file and renames it when done, so the log appears only once it
	// is complete. A path split into two arguments would give two lines.
	f.write(QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(log).toUtf8());
	f.close();
	// The script needs the execute permission to be started as a program.
	f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	m_settings->m_textEditorExecutable = editor;
	// a name a shell would split and run parts of
	const QString odd = m_dir + "/wall $(touch pwned); 'x'.m6";
	ASSERT_TRUE(QFile::copy(m_dir + "/brick_1.m6", odd));
	m_dialog->matFilePath->setFilename(odd);
	EXPECT_EQ(m_dialog->pushButtonEditTexteditor->text(), "Open in text editor...");
	QTest::mouseClick(m_dialog->pushButtonEditTexteditor, Qt::LeftButton);
	// The editor runs as a process of its own, so the click returns before the log exists.
	ASSERT_TRUE(VallornGuiTest::waitFor([&]() { return QFileInfo::exists(log); }));
	EXPECT_EQ(QString::fromUtf8(readAll(log)), odd + "\n");
	// A shell would have run "touch pwned" in its working directory; both likely places are
	// checked.
	EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/pwned"));
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/pwned"));

	// a file not written yet: the message instead of the editor
	m_dialog->matFilePath->setFilename(m_dir + "/not_yet.m6");
	const VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::expectNextMessageBox(
		[&]() { QTest::mouseClick(m_dialog->pushButtonEditTexteditor, Qt::LeftButton); }, QMessageBox::Ok);
	EXPECT_TRUE(seen.appeared);
	EXPECT_EQ(seen.title, "Invalid filename");
	EXPECT_EQ(seen.text, "Cannot edit file, file does not exist, yet.");
}


TEST_F(CopyRoutineTest, screenshotOfTheDialogOnAProjectMaterial) {
	VALLORN::MaterialReference ref = project().materials.m_materialReferences.at(0);
	const bool shown = VallornGuiTest::handleNextDialog([&]() { m_dialog->editReference(ref, 0); }, [&](QDialog * d) {
		// Visibility is meaningful only while the dialog is open, so the buttons are checked
		// inside the handler.
		for (QPushButton * b : { m_dialog->pushButtonImportDataFile, m_dialog->pushButtonCopyMaterialFile,
								 m_dialog->pushButtonEditTexteditor, m_dialog->pushButtonView, m_dialog->pushButtonMaterialEditor })
			EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
		EXPECT_EQ(m_dialog->tableWidgetBasePara->rowCount(), 8);
		VallornGuiTest::screenshot(d, "Vallorn6_MaterialReferenceEditDialog");
	}, false);
	EXPECT_TRUE(shown);
}

} // namespace
