/*	The project handler on copies of the shipped examples: loading with its signals and
	errors, saving (safe replacement, companion file, references for a new location), the
	recent list, closing with the save question and placeholder resolution.
*/
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <VallornGuiTestSupport.h>

#include <KOR_Path.h>

#include <VALLORN_Project.h>

#include "VlrLogFileDialog.h"
#include "VlrProjectTestSupport.h"
#include "VlrReportSettings.h"

using namespace VlrProjectTest;

namespace {

// Fixture for the tests without parameters. Call recordSignals() before the action under test, as
// earlier signals leave no entry. The connections belong to one handler object, so they end when a
// test replaces m_projectHandler.
class ProjectHandlerTest : public HandlerFixture {
protected:
	/*! Records the handler's signals as "name" or "modified:<type>:<modified seen>". */
	QStringList recordSignals() {
		// The slots write through this pointer into the member. The returned list is a copy taken
		// before the load has emitted anything, so tests read m_signals instead.
		QStringList * log = &m_signals;
		VlrProjectHandler * h = m_projectHandler.get();
		// isModified() is asked inside the slot, so the entry holds the state during the emission,
		// printed as 1 or 0.
		QObject::connect(h, &VlrProjectHandler::modified, [log, h](int type, void *) {
			log->append(QString("modified:%1:%2").arg(type).arg(h->isModified()));
		});
		QObject::connect(h, &VlrProjectHandler::updateActions, [log]() { log->append("updateActions"); });
		QObject::connect(h, &VlrProjectHandler::updateRecentProjects, [log]() { log->append("updateRecentProjects"); });
		QObject::connect(h, &VlrProjectHandler::projectFileNameChanged, [log](QString f) {
			log->append("projectFileNameChanged:" + QFileInfo(f).fileName());
		});
		QObject::connect(h, &VlrProjectHandler::projectLoaded, [log]() { log->append("projectLoaded"); });
		return m_signals;
	}
	QStringList m_signals;
};

} // namespace


// The list is compared as a whole, so an extra, missing or reordered signal fails. The first entry
// ends in 1 because the handler was modified during that signal, although isModified() is false
// after the load.
TEST_F(ProjectHandlerTest, loadEmitsInOrderAndModifiedIsSeenDuringTheFirstSignal) {
	const QString file = copyExample(m_tmp.m_path, "Wall1D");
	recordSignals();
	load(file);
	EXPECT_EQ(m_signals, (QStringList{ "modified:16711681:1", "updateActions", "updateRecentProjects",
									   "projectFileNameChanged:Wall1D.v6p", "projectLoaded" }));
	// every reference carries its colour: nothing was taken over
	EXPECT_FALSE(handler().isModified());
	EXPECT_EQ(handler().projectFile(), file);
	EXPECT_EQ(m_settings->m_recentProjects.value(0), QFileInfo(file).absoluteFilePath());
	EXPECT_EQ(handler().lastReadTime(), QFileInfo(file).lastModified());
}


// One reference loses its colour attribute, another gets a colour unlike its material's. The first
// must take the material's colour and thereby mark the project modified; the second must keep its
// own.
TEST_F(ProjectHandlerTest, onlyDefaultColouredReferencesTakeTheMaterialColour) {
	const QString file = copyExample(m_tmp.m_path, "Wall1D");
	replaceInFile(file, "name=\"ClayBrick\" color=\"#b04a2a\"", "name=\"ClayBrick\"");
	// the plaster keeps a colour of its own that differs from its file's
	replaceInFile(file, "color=\"#e8e0d0\"", "color=\"#010203\"");
	load(file);
	const auto & refs = handler().project().materials.m_materialReferences;
	ASSERT_EQ(refs.size(), 3u);
	EXPECT_EQ(refs[1].m_color.hexText(), "#ffb04a2a");
	EXPECT_EQ(refs[0].m_color.hexText(), "#ff010203");
	EXPECT_TRUE(handler().isModified());
}


// The same file is loaded by two handlers with only the balance equation changed in between. The
// reference has no colour in the file, so its colour tells whether the material could be prepared.
TEST_F(ProjectHandlerTest, aHeatOnlyProjectPreparesItsMaterialsWithoutMoisture) {
	const QString file = copyExample(m_tmp.m_path, "Wall1D");
	// a material with heat data only: usable without moisture transport, not with it
	std::string brick = readFile(QString::fromStdString((m_tmp.m_path / "materials" / "ClayBrick_101.m6").string()));
	for (const char * section : { "[MOISTURE_STORAGE]", "[MOISTURE_TRANSPORT]" }) {
		// Cuts from the section header up to the next line that starts with a bracket. With [A], x
		// and [B] on three lines, from is 0 and to is 5, so six characters go and [B] comes first.
		// A last section is cut to the end of the text.
		const std::size_t from = brick.find(section);
		ASSERT_NE(from, std::string::npos);
		const std::size_t to = brick.find("\n[", from + 1);
		brick.erase(from, to == std::string::npos ? std::string::npos : to - from + 1);
	}
	writeFile(QString::fromStdString((m_tmp.m_path / "materials" / "Dry.m6").string()), brick);
	replaceInFile(file, "name=\"ClayBrick\" color=\"#b04a2a\">${Example Materials}/ClayBrick_101.m6",
				  "name=\"ClayBrick\">${Example Materials}/Dry.m6");

	load(file);
	// The brick's red part is b0, that is 176, so 1 shows that its colour was not taken.
	EXPECT_EQ(handler().project().materials.m_materialReferences[1].m_color.m_red, 1) << "moisture transport asks for moisture data";
	m_projectHandler.reset(new VlrProjectHandler);

	replaceInFile(file, "<BalanceEquationModule>BEHeatMoisture<", "<BalanceEquationModule>BEHeat<");
	load(file);
	EXPECT_EQ(handler().project().materials.m_materialReferences[1].m_color.hexText(), "#ffb04a2a");
}


namespace {

struct LoadErrorCase {
	// Becomes part of the test's name, so it must be unique among the cases and made of letters,
	// digits or underscores.
	const char *	name;
	/*! Breaks the copied project; returns the file to load. */
	std::function<QString(const QString & file)>	breakIt;
	const char *	boxText;
};

std::string loadErrorName(const ::testing::TestParamInfo<LoadErrorCase> & info) { return info.param.name; }

class LoadErrorTest : public HandlerFixture, public ::testing::WithParamInterface<LoadErrorCase> {};

} // namespace


// A failing load brings two windows, the message box and the log dialog. The reload button in the
// first log dialog starts the second load, whose log dialog is rejected to end the chain.
TEST_P(LoadErrorTest, showsBoxAndLogDialogAndReloadRepeatsTheLoad) {
	VlrProjectHandler::setLoadErrorViewer(&VlrLogFileDialog::showLoadErrorLog);
	const QString file = GetParam().breakIt(copyExample(m_tmp.m_path, "Wall1D"));
	int loaded = 0;
	QObject::connect(m_projectHandler.get(), &VlrProjectHandler::projectLoaded, [&loaded]() { ++loaded; });
	auto pressReload = [](QWidget * w) {
		VlrLogFileDialog * dlg = qobject_cast<VlrLogFileDialog *>(w);
		ASSERT_NE(dlg, nullptr);
		EXPECT_TRUE(dlg->m_pushButtonReloadProject->isVisible());
		QTest::mouseClick(dlg->m_pushButtonReloadProject, Qt::LeftButton);
	};
	const ModalSeen seen = runWithModals([&]() { handler().loadProject(nullptr, file, false); },
		{ clickBox(QMessageBox::Ok), pressReload, clickBox(QMessageBox::Ok), rejectDialog() });
	// Two loads with two windows each give four titles; the boxes are at index 0 and 2, the log
	// dialogs at 1 and 3.
	ASSERT_EQ(seen.titles.size(), 4);
	EXPECT_EQ(seen.titles[0], "Error loading project");
	EXPECT_TRUE(seen.texts[0].startsWith(GetParam().boxText)) << seen.texts[0].toStdString();
	EXPECT_EQ(seen.texts[2], seen.texts[0]) << "the reload reads the same file again";
	EXPECT_FALSE(handler().isValid());
	EXPECT_EQ(loaded, 0);
}

// The first two cases fail while the file is read: it is absent, or a closing tag no longer
// matches its opening tag. In the third the XML is still well formed and a material path cannot be
// resolved, hence the other box text.
INSTANTIATE_TEST_SUITE_P(Cases, LoadErrorTest, ::testing::Values(
	LoadErrorCase{ "missingFile", [](const QString & f) { return f + ".gone.v6p"; }, "Error loading project file '" },
	LoadErrorCase{ "badXml", [](const QString & f) { replaceInFile(f, "</Init>", "</Ini>"); return f; },
				   "Error loading project file '" },
	LoadErrorCase{ "unresolvablePlaceholder", [](const QString & f) {
					   replaceInFile(f, "name=\"ClayBrick\" color=\"#b04a2a\">${Example Materials}", "name=\"ClayBrick\">${Nowhere}");
					   return f; }, "Data in project was missing/invalid, see error log '" }
), loadErrorName);


namespace {

/*! One save: how the name is given and what is expected on the disk. */
struct SaveCase {
	const char *	name;
	const char *	givenName;		///< relative to the temp dir
	const char *	projectFile;	///< file that must exist afterwards
	const char *	sketchFile;		///< companion passed to writeSketch2D
};

std::string saveCaseName(const ::testing::TestParamInfo<SaveCase> & info) { return info.param.name; }

class SaveTest : public HandlerFixture, public ::testing::WithParamInterface<SaveCase> {};

} // namespace


TEST_P(SaveTest, writesProjectAndCompanionWithoutBackup) {
	const SaveCase & c = GetParam();
	load(copyExample(m_tmp.m_path, "Wall1D"));
	fs::create_directories(m_tmp.m_path / "out.v6p_old");
	const QString given = QString::fromStdString(m_tmp.path(c.givenName));
	const QString expected = QString::fromStdString(m_tmp.path(c.projectFile));
	// one stored sketch, so that the companion file is written
	m_settings->m_reportSettings->setSketchSetting(4, 1, ConstructionViewSettings());
	const QString sketchFile = QString::fromStdString(m_tmp.path(c.sketchFile));
	// Makes sure that the companion found after the save was written by it.
	ASSERT_FALSE(QFileInfo::exists(sketchFile));
	ASSERT_TRUE(handler().saveProject(nullptr, given, false));
	EXPECT_TRUE(QFileInfo::exists(expected));
	EXPECT_FALSE(QFileInfo::exists(expected + ".bak"));
	EXPECT_TRUE(QFileInfo(sketchFile).isFile());
	EXPECT_EQ(handler().projectFile(), expected);
	EXPECT_FALSE(handler().isModified());
	// what was written reads back
	VALLORN::Project back;
	back.readXML(expected.toStdString(), false);
	EXPECT_EQ(back.materials.m_materialReferences.size(), 3u);
	EXPECT_FALSE(back.projectInfo[VALLORN::Project::PI_created].empty());
}

// The suffix counts only at the end of the name and in lower case. So wall.V6P becomes
// wall.V6P.v6p, and the companion replaces just the last suffix, giving wall.V6P.rps. The folder
// out.v6p_old must not be taken for a suffix.
INSTANTIATE_TEST_SUITE_P(Cases, SaveTest, ::testing::Values(
	SaveCase{ "plainName", "wall", "wall.v6p", "wall.rps" },
	SaveCase{ "withSuffix", "wall.v6p", "wall.v6p", "wall.rps" },
	SaveCase{ "upperCaseSuffix", "wall.V6P", "wall.V6P.v6p", "wall.V6P.rps" },
	SaveCase{ "suffixInFolderName", "out.v6p_old/wall", "out.v6p_old/wall.v6p", "out.v6p_old/wall.rps" }
), saveCaseName);


namespace {

struct SaveFailureCase {
	enum Fault { WriterThrows, ReadOnlyDirectory, MissingDirectory };
	const char *	name;
	Fault			fault;
};

std::string saveFailureName(const ::testing::TestParamInfo<SaveFailureCase> & info) { return info.param.name; }

class SaveFailureTest : public HandlerFixture, public ::testing::WithParamInterface<SaveFailureCase> {};

} // namespace


// The description is changed first, so a file overwritten by the failing save would differ from
// the old bytes. The disk, the modified flag and the remembered name must stay as they were.
TEST_P(SaveFailureTest, leavesTheOldFileByteIdenticalAndTheProjectModified) {
	const QString file = copyExample(m_tmp.m_path, "Wall1D");
	load(file);
	const std::string before = readFile(file);
	handler().project().projectInfo[VALLORN::Project::PI_Description] = "changed";
	handler().setModified(VlrProjectHandler::MT_PROJECT_SETTINGS);
	const QString dir = QFileInfo(file).absolutePath();
	const QStringList filesBefore = QDir(dir).entryList(QDir::Files);
	QString target = file;
	switch (GetParam().fault) {
		case SaveFailureCase::ReadOnlyDirectory:
			// Permissions do not stop the superuser, so the save would succeed. The skip comes
			// before the permissions are changed.
			if (::geteuid() == 0)
				GTEST_SKIP() << "the superuser writes into read-only directories";
			QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
			break;
		case SaveFailureCase::WriterThrows:
			// part of the text is in the new file when the writer fails
			VlrProjectHandlerTestAccess::setWriteFault(handler(), [](std::ostream &) {
				throw KOR::Exception("injected", "[test]");
			});
			break;
		case SaveFailureCase::MissingDirectory:
			// Here the target is not the open file, so the check of projectFile() below also shows
			// that a failed save does not take over the new name.
			target = dir + "/missing/Wall1D.v6p";
			break;
	}
	const QString box = VallornGuiTest::answerNextMessageBox([&]() { EXPECT_FALSE(handler().saveProject(nullptr, target, true)); },
															 QMessageBox::Ok);
	// Write permission comes back before the checks, whatever the fault was, because the files in
	// the temporary directory could not be removed without it.
	QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
	EXPECT_TRUE(box.startsWith("Error while saving project file, see error log file")) << box.toStdString();
	EXPECT_EQ(readFile(file), before);
	EXPECT_TRUE(handler().isModified());
	EXPECT_EQ(handler().projectFile(), file);
	EXPECT_EQ(QDir(dir).entryList(QDir::Files), filesBefore) << "no temporary or backup file stays";
	// Keeps the comparison above from passing on two empty lists.
	EXPECT_TRUE(filesBefore.contains("Wall1D.v6p"));
	EXPECT_FALSE(QFileInfo::exists(dir + "/missing"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFailureTest, ::testing::Values(
	SaveFailureCase{ "writerThrowsMidway", SaveFailureCase::WriterThrows },
	SaveFailureCase{ "unwritableDirectory", SaveFailureCase::ReadOnlyDirectory },
	SaveFailureCase{ "missingDirectory", SaveFailureCase::MissingDirectory }
), saveFailureName);


// References are compared by the files they reach, not by their text, first in the open project
// and then in the written file read by a new handler.
TEST_F(ProjectHandlerTest, savingElsewhereKeepsEveryProjectRelativeReferenceOnItsFile) {
	const QString file = copyExample(m_tmp.m_path, "ExteriorWall");
	load(file);
	// Collects materials, climate conditions with a file and the climate data file in a fixed
	// order, so that two results can be compared. canonicalFilePath() removes .. and links, so
	// different spellings of one file are equal; it is empty for a file that does not exist.
	auto resolvedFiles = [this]() {
		QStringList r;
		for (const auto & ref : handler().project().materials.m_materialReferences)
			r.append(QFileInfo(QString::fromStdString(handler().replacePathPlaceholders(ref.m_filePath).str())).canonicalFilePath());
		for (const auto & cc : handler().project().conditions.climateConditions)
			if (cc.m_filename.isValid())
				r.append(QFileInfo(QString::fromStdString(handler().replacePathPlaceholders(cc.m_filename).str())).canonicalFilePath());
		r.append(QFileInfo(QString::fromStdString(handler().replacePathPlaceholders(handler().project().init.climateDataFilePath).str()))
					 .canonicalFilePath());
		return r;
	};
	const QStringList before = resolvedFiles();
	// Short lists or empty entries could match without proving anything, so both are ruled out
	// first.
	ASSERT_GE(before.size(), 5);
	for (const QString & f : before)
		ASSERT_FALSE(f.isEmpty());

	// The new place is two folders below the temporary directory, so the materials folder is
	// reached by going up twice.
	const QString other = QString::fromStdString(m_tmp.path("b/c/Moved.v6p"));
	QDir().mkpath(QFileInfo(other).absolutePath());
	ASSERT_TRUE(handler().saveProject(nullptr, other, false));
	EXPECT_EQ(resolvedFiles(), before);
	EXPECT_EQ(handler().project().placeholders["Example Materials"].str(), "${Project Directory}/../../materials");

	// the written file on its own, loaded anew
	m_projectHandler.reset(new VlrProjectHandler);
	load(other);
	EXPECT_EQ(resolvedFiles(), before);
}


TEST_F(ProjectHandlerTest, recentListMovesKnownFilesAndTrimsOnlyOnNewOnes) {
	m_settings->m_maxRecentProjects = 3;
	m_settings->m_recentProjects = QStringList{ "/p/a.v6p", "/p/b.v6p", "/p/c.v6p" };
	int updates = 0;
	QObject::connect(m_projectHandler.get(), &VlrProjectHandler::updateRecentProjects, [&updates]() { ++updates; });
	// A known file moves to the front: a, b, c becomes c, a, b and the length stays.
	handler().addToRecentProjects("/p/c.v6p");
	EXPECT_EQ(m_settings->m_recentProjects, (QStringList{ "/p/c.v6p", "/p/a.v6p", "/p/b.v6p" }));
	// A new file makes four entries, one more than the maximum of 3, so b drops off the end.
	handler().addToRecentProjects("/p/d.v6p");
	EXPECT_EQ(m_settings->m_recentProjects, (QStringList{ "/p/d.v6p", "/p/c.v6p", "/p/a.v6p" }));
	// a longer list (the maximum lowered) is not trimmed by a move
	m_settings->m_maxRecentProjects = 2;
	// With the maximum at 2, a moves from third to first place and the list keeps its three
	// entries.
	handler().addToRecentProjects("/p/a.v6p");
	EXPECT_EQ(m_settings->m_recentProjects, (QStringList{ "/p/a.v6p", "/p/d.v6p", "/p/c.v6p" }));
	EXPECT_EQ(updates, 3);
}


namespace {

struct CloseCase {
	const char *					name;
	bool							saved;			///< the project has a file name
	QMessageBox::StandardButton		answer;
	// Used only when the answer is Save and the project has no file name; otherwise no name dialog
	// is expected.
	bool							cancelNameDialog;
	bool							expectClosed;
	bool							expectWritten;
};

std::string closeCaseName(const ::testing::TestParamInfo<CloseCase> & info) { return info.param.name; }

class CloseTest : public HandlerFixture, public ::testing::WithParamInterface<CloseCase> {};

} // namespace


TEST_P(CloseTest, asksOnlyForModifiedProjectsAndKeepsThemOpenOnCancel) {
	const CloseCase & c = GetParam();
	const QString file = copyExample(m_tmp.m_path, "Wall1D");
	load(file);
	const QString target = QString::fromStdString(m_tmp.path("named.v6p"));
	// The project was loaded from a file; clearing the name turns it into one that has none yet.
	if (!c.saved)
		VlrProjectHandlerTestAccess::setProjectFile(handler(), QString());
	const std::string before = readFile(file);
	handler().setModified(VlrProjectHandler::MT_PROJECT_SETTINGS);

	std::vector<ModalStep> steps{ clickBox(c.answer) };
	if (c.answer == QMessageBox::Save && !c.saved)
		steps.push_back([&](QWidget * w) {
			QFileDialog * dlg = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(dlg, nullptr);
			EXPECT_EQ(dlg->windowTitle(), "Specify Vallorn project file");
			if (c.cancelNameDialog)
				dlg->reject();
			else {
				// fileNameEdit is the object name inside Qt's own file dialog, so this step needs
				// native dialogs to be switched off.
				dlg->findChild<QLineEdit *>("fileNameEdit")->setText(target);
				// QFileDialog declares accept() protected. Through QDialog it can be called and,
				// being virtual, still runs the file dialog's version.
				static_cast<QDialog *>(dlg)->accept();
			}
		});
	bool closed = false;
	const ModalSeen seen = runWithModals([&]() { closed = handler().closeProject(nullptr); }, steps);
	EXPECT_EQ(seen.titles.value(0), "Save project before closing");
	EXPECT_EQ(closed, c.expectClosed);
	EXPECT_EQ(handler().isValid(), !c.expectClosed);
	const QString written = c.saved ? file : target;
	// No data was changed above, only the flag was set, yet a written file is expected to differ
	// from the example's text. Equal text therefore means that nothing was saved.
	if (c.expectWritten)
		EXPECT_TRUE(c.saved ? readFile(file) != before : QFileInfo::exists(target));
	else
		EXPECT_TRUE(c.saved ? readFile(file) == before : !QFileInfo::exists(target));
}

// Three answers for projects with and without a name, plus the name dialog cancelled after Save,
// which must leave the project open as Cancel does.
INSTANTIATE_TEST_SUITE_P(Cases, CloseTest, ::testing::Values(
	CloseCase{ "savedSave", true, QMessageBox::Save, false, true, true },
	CloseCase{ "savedDiscard", true, QMessageBox::Discard, false, true, false },
	CloseCase{ "savedCancel", true, QMessageBox::Cancel, false, false, false },
	CloseCase{ "unsavedSaveNamed", false, QMessageBox::Save, false, true, true },
	CloseCase{ "unsavedSaveNameCancelled", false, QMessageBox::Save, true, false, false },
	CloseCase{ "unsavedDiscard", false, QMessageBox::Discard, false, true, false },
	CloseCase{ "unsavedCancel", false, QMessageBox::Cancel, false, false, false }
), closeCaseName);


TEST_F(ProjectHandlerTest, closingAnUnchangedProjectAsksNothing) {
	load(copyExample(m_tmp.m_path, "Wall1D"));
	// The helper proves an absence here: a box that came up would be recorded in appeared and fail
	// the test.
	const VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox(
		[&]() { EXPECT_TRUE(handler().closeProject(nullptr)); }, QMessageBox::Save, nullptr, 300);
	EXPECT_FALSE(seen.appeared);
	EXPECT_FALSE(handler().isValid());
}


// The name .v6p is a suffix with nothing before it. The refusal shows as return value 2 and as a
// message box, which follows the file dialog and so has index 1.
TEST_F(ProjectHandlerTest, saveWithNewNameRefusesANameWithoutBaseName) {
	load(copyExample(m_tmp.m_path, "Wall1D"));
	int result = -1;
	const ModalSeen seen = runWithModals([&]() { result = handler().saveWithNewName(nullptr); }, {
		chooseFile(QString::fromStdString(m_tmp.path(".v6p"))),
		clickBox(QMessageBox::Ok) });
	EXPECT_EQ(result, 2);
	EXPECT_EQ(seen.texts.value(1), "Please enter a valid file name!");
}


TEST_F(ProjectHandlerTest, placeholdersResolveNestedWithProgramDirectoriesFirst) {
	load(copyExample(m_tmp.m_path, "Wall1D"));
	VALLORN::Project & p = handler().project();
	p.placeholders["Inner"] = KOR::Path("${Project Directory}/data");
	p.placeholders["Outer"] = KOR::Path("${Inner}/more");
	p.placeholders["Climate Database"] = KOR::Path("/from/project");
	// Without this entry in the settings the project's placeholder of the same name is used; once
	// the entry is back, it wins over the project's.
	m_settings->m_directories.erase(VlrSettings::DT_ClimateDB);
	const std::string dir = QFileInfo(handler().projectFile()).absolutePath().toStdString();
	// Outer stands for ${Inner}/more and Inner for ${Project Directory}/data, so the path ends up
	// as data/more/x.m6 below the project's directory.
	EXPECT_EQ(handler().replacePathPlaceholders(KOR::Path("${Outer}/x.m6")).str(), dir + "/data/more/x.m6");
	EXPECT_EQ(handler().replacePathPlaceholders(KOR::Path("${Climate Database}/a.epw")).str(), "/from/project/a.epw");
	m_settings->m_directories[VlrSettings::DT_ClimateDB] = "/from/settings";
	EXPECT_EQ(handler().replacePathPlaceholders(KOR::Path("${Climate Database}/a.epw")).str(), "/from/settings/a.epw");
	EXPECT_EQ(handler().replacePathPlaceholders(KOR::Path("/plain/b.m6")).str(), "/plain/b.m6");
	// An unknown placeholder throws and is not left in the path as text.
	EXPECT_THROW(handler().replacePathPlaceholders(KOR::Path("${Unknown}/c.m6")), KOR::Exception);
}
