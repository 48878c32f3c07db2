/*	The main window's file, view, tool, help, export and variant actions, triggered from
	the menus as the user does, with boxes and file dialogs answered as the user answers them.
*/
#include <filesystem>

#include <sys/resource.h>

#include <QComboBox>
#include <QDesktopServices>
#include <QDockWidget>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QUndoStack>
#include <QTest>
#include <QTextBrowser>

#include <quazip.h>
#include <quazipfile.h>

#include <VallornGuiTestSupport.h>

#include <KOR_ProcessSetup.h>
#include <VALLORN_Project.h>
#include <Wendle_Directories.h>
#include <Wendle_ReportPreview.h>

#include <Wendle_ProcessLauncher.h>

#include "VlrCreateVariantDialog.h"
#include "VlrAssignedListWidget.h"
#include "VlrExampleCopy.h"
#include "VlrInput2DConstructionDialog.h"
#include "VlrInterfaceListWidget.h"
#include "VlrMaterialListWidget.h"
#include "VlrMaterialStudyDialog.h"
#include "VlrNewProjectWPGeometry.h"
#include "VlrNewProjectWizardDialog.h"
#include "VlrPreferencesDialog.h"
#include "VlrProjectTestSupport.h"
#include "VlrUndoStack.h"
#include "VlrWelcomeScreen.h"
#include "VlrLocalHttpServer.h"
#include "VlrProjectImporters.h"
#include "VlrWorkerQueue.h"

using namespace VlrProjectTest;

namespace {

/*! Records the addresses that the program asks the desktop to open. */
class UrlRecorder : public QObject {
	Q_OBJECT
public:
	QList<QUrl> m_urls;
public slots:
	void open(const QUrl & url) { m_urls.append(url); }
};

/*! A stand-in program that appends its arguments, one line per start, to a log and keeps running a while. */
QString makeStandIn(const QString & path, const QString & log, int seconds) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	f.open(QIODevice::WriteOnly);
	// The log gets "start " and the arguments joined by blanks, so a start without arguments
	// leaves "start " with its trailing blank. The >> adds a line for a second start instead of
	// overwriting the first. The sleep keeps the process alive for tests that need it still
	// running. The log path stands in single quotes and must not contain one itself.
	f.write(QString("#!/bin/sh\necho \"start $*\" >> '%1'\nsleep %2\n").arg(log).arg(seconds).toUtf8());
	f.close();
	f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	return path;
}

/*! A step that chooses a directory in a directory dialog. */
ModalStep chooseDirectory(const QString & dir) {
	return [dir](QWidget * w) {
		QFileDialog * dlg = qobject_cast<QFileDialog *>(w);
		// ASSERT leaves this step, not the test that runs it, and for that the step has to be a
		// function returning void.
		ASSERT_NE(dlg, nullptr);
		dlg->setDirectory(dir);
		dlg->findChild<QLineEdit *>("fileNameEdit")->setText(dir);
		// QFileDialog::accept() is protected, QDialog::accept() is public; the call through the
		// base class still reaches the override, which takes the typed path over as the selection.
		static_cast<QDialog *>(dlg)->accept();
	};
}

/*! A step that types a text into an input dialog and accepts it. */
ModalStep typeText(const QString & text) {
	return [text](QWidget * w) {
		QInputDialog * dlg = qobject_cast<QInputDialog *>(w);
		ASSERT_NE(dlg, nullptr);
		dlg->setTextValue(text);
		dlg->accept();
	};
}

// Base of the tests that need the main window: it triggers the window's actions by object name and
// opens examples as copies in the temporary directory, so a test may change and save a project
// without touching the example itself. The open project lives in the handler of the base fixture,
// where the checks read it.
class ActionsTest : public MainWindowFixture {
protected:
	void SetUp() override {
		MainWindowFixture::SetUp();
		m_root = QString::fromStdString(m_tmp.m_path.string());
	}
	// QAction::trigger() does nothing on a disabled action. A test that wants the slot of a
	// disabled action has to call the slot itself, as the X3D export test does.
	void trigger(const char * name) { m_window->action(name)->trigger(); }
	/*! A copy of an example, opened. */
	QString openExample(const std::string & name) {
		const QString file = copyExample(m_tmp.m_path, name);
		handler().loadProject(nullptr, file, true);
		// EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value; a
		// test whose next steps need the project asserts isValid() again.
		EXPECT_TRUE(handler().isValid());
		return file;
	}

	QString							m_root;
};

} // namespace


// *** file actions ***

TEST_F(ActionsTest, recentMenuShowsTheListAndADeletedEntryKeepsTheProject) {
	m_settings->m_maxRecentProjects = 10;
	const QString open = openExample("Wall1D");
	const QString gone = m_root + "/gone.v6p";
	m_settings->m_recentProjects = QStringList{ open, gone, m_root + "/third.v6p" };
	m_window->onUpdateRecentProjects();
	QMenu * recent = m_window->action("actionFileRecentProjects")->menu();
	ASSERT_EQ(recent->actions().size(), 10);
	// The menu holds as many entries as m_maxRecentProjects allows and hides the unused ones: of
	// 10 entries the 3 of the list are visible and 7 hidden. Counting the actions alone would not
	// show this.
	int visible = 0;
	for (QAction * a : recent->actions())
		visible += a->isVisible() ? 1 : 0;
	EXPECT_EQ(visible, 3);
	EXPECT_EQ(recent->actions()[1]->text(), gone);
	EXPECT_TRUE(m_window->action("actionFileRecentProjects")->isEnabled());

	const ModalSeen seen = runWithModals([&]() { recent->actions()[1]->trigger(); }, { clickBox(QMessageBox::Ok) });
	EXPECT_EQ(seen.texts.value(0), QString("The file '%1' cannot be found or does not exist.").arg(gone));
	EXPECT_TRUE(handler().isValid());
	EXPECT_EQ(handler().projectFile(), open);

	m_settings->m_recentProjects.clear();
	m_window->onUpdateRecentProjects();
	EXPECT_FALSE(m_window->action("actionFileRecentProjects")->isEnabled());
	m_settings->m_maxRecentProjects = 4;
	m_settings->m_recentProjects = QStringList{ open };
	m_window->onUpdateRecentProjects();
	// The menu was fetched before the limit changed from 10 to 4. The update has to work on the
	// same menu object and remove the surplus entries, not put a new menu in its place.
	EXPECT_EQ(recent->actions().size(), 4);
}


TEST_F(ActionsTest, startPageLinksReachTheOpeningSlots) {
	VlrWelcomeScreen * start = m_window->findChild<VlrWelcomeScreen *>();
	ASSERT_NE(start, nullptr);
	const QString gone = m_root + "/gone.v6p";
	const std::vector<std::function<void()>> links = {
		[&]() { emit start->openProject(gone); },
		[&]() { emit start->openExample(gone); }
	};
	// The signals are emitted on the start page directly, without going through its HTML, so this
	// tests the connections from page to window: a project link and an example link must both
	// report a file that does not exist.
	for (const auto & link : links) {
		const ModalSeen seen = runWithModals(link, { clickBox(QMessageBox::Ok) });
		EXPECT_EQ(seen.texts.value(0), QString("The file '%1' cannot be found or does not exist.").arg(gone));
	}
	// a template link asks for the new project file first
	const ModalSeen seen = runWithModals([&]() { emit start->openTemplate(m_root + "/none.v6pp"); }, { rejectDialog() });
	EXPECT_FALSE(handler().isValid());
	EXPECT_EQ(seen.titles.value(0), "Specify VALLORN project file");
}


/*! File, Open shows its dialog first: cancelled, the open project stays open and unchanged. */
TEST_F(ActionsTest, openCancelledInItsDialogKeepsTheOpenProject) {
	const QString file = openExample("Wall1D");
	ASSERT_TRUE(handler().isValid());
	const ModalSeen seen = runWithModals([&]() { trigger("actionFileOpen"); }, { rejectDialog() });
	EXPECT_EQ(seen.titles, QStringList({ "Select VALLORN project file" }));
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(handler().projectFile(), file);
	EXPECT_FALSE(handler().isModified());
}


// A package opens in two ways. Through File, Open the file dialog is followed by a directory
// dialog, and the project is opened from the extracted files. Through a recent entry the path is
// taken as a project file, so nothing is extracted.
TEST_F(ActionsTest, openThroughTheDialogExtractsAPackageButARecentEntryDoesNot) {
	openExample("Wall1D");
	const QString package = m_root + "/wall.v6pp";
	ASSERT_TRUE(m_window->exportProjectPackage(package, false));
	handler().closeProject(nullptr);

	const QString target = m_root + "/unpacked";
	QDir().mkpath(target);
	runWithModals([&]() { trigger("actionFileOpen"); }, { chooseFile(package), chooseDirectory(target) });
	ASSERT_TRUE(handler().isValid());
	EXPECT_TRUE(handler().projectFile().startsWith(target + "/")) << handler().projectFile().toStdString();
	// The directory remembered for the next file dialog is that of the extracted project, not that
	// of the package chosen in the dialog.
	EXPECT_EQ(m_settings->m_propertyMap.value(VlrSettings::PT_LastFileOpenDirectory).toString(),
			  QFileInfo(handler().projectFile()).absolutePath());

	// a package through a recent entry is read as a project file: the load error and its
	// log, no directory dialog
	handler().closeProject(nullptr);
	const ModalSeen seen = runWithModals([&]() { m_window->onOpenProjectByFilename(package); }, { rejectDialog(), rejectDialog() });
	EXPECT_FALSE(handler().isValid());
	EXPECT_FALSE(seen.titles.contains("Select target directory to extract project package into")) << seen.titles.join(", ").toStdString();
}


TEST_F(ActionsTest, reloadWithDiscardReadsAgainAndCancelKeepsTheChanges) {
	openExample("Wall1D");
	const std::string name = handler().project().projectInfo[VALLORN::Project::PI_ProjectName];
	handler().project().projectInfo[VALLORN::Project::PI_ProjectName] = "edited";
	// The name was written into the project directly, past the undo stack, so the handler has to
	// be told; otherwise Reload would find nothing to discard and ask no question.
	handler().setModified(VlrProjectHandler::MT_PROJECT_SETTINGS);

	ModalSeen seen = runWithModals([&]() { trigger("actionFileReload"); }, { clickBox(QMessageBox::Cancel) });
	EXPECT_EQ(seen.texts.value(0), "The project has been modified. Discard those changes?");
	EXPECT_EQ(handler().project().projectInfo[VALLORN::Project::PI_ProjectName], "edited");
	EXPECT_TRUE(handler().isModified());

	runWithModals([&]() { trigger("actionFileReload"); }, { clickBox(QMessageBox::Discard) });
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(handler().project().projectInfo[VALLORN::Project::PI_ProjectName], name);
	EXPECT_FALSE(handler().isModified());
}


TEST_F(ActionsTest, saveAsWritesTheNewFileAndCloseEndsTheProject) {
	openExample("Wall1D");
	const QString target = m_root + "/saved-as.v6p";
	runWithModals([&]() { trigger("actionFileSaveAs"); }, { chooseFile(target) });
	EXPECT_TRUE(QFileInfo(target).isFile());
	EXPECT_EQ(handler().projectFile(), target);
	trigger("actionFileClose");
	EXPECT_FALSE(handler().isValid());
	EXPECT_FALSE(m_window->action("actionFileSave")->isEnabled());
}


namespace {

// A grid given by its number of cells along x, y and z, and what the window must make of it.
// threeD is whether the 3D actions are enabled, reports whether the report preview really opens.
// The two are not opposites: a column of 1 by 1 by 5 cells is neither 3D nor reportable.
struct StateCase {
	const char *	name;
	int				nx, ny, nz;
	bool			threeD, reports;
};

class ActionStateTest : public ActionsTest, public ::testing::WithParamInterface<StateCase> {};

} // namespace

TEST_P(ActionStateTest, actionsFollowTheProjectDimension) {
	const StateCase & c = GetParam();
	openExample("Wall1D");
	VALLORN::Disc & d = handler().project().discretization;
	// The example supplies a valid project and its steps are replaced by equal ones, for instance
	// 20, 10 and 1 steps of 0.01 for the twoD case. This write announces no change, so
	// onUpdateActions() is called by hand to set the actions anew.
	d.m_xSteps.m_values.assign(std::size_t(c.nx), 0.01);
	d.m_ySteps.m_values.assign(std::size_t(c.ny), 0.01);
	d.m_zSteps.m_values.assign(std::size_t(c.nz), 0.01);
	m_window->onUpdateActions();
	EXPECT_EQ(m_window->action("actionExport_X3D")->isEnabled(), c.threeD);
	EXPECT_EQ(m_window->action("actionViewShowPreview3DWidget")->isEnabled(), c.threeD);
	EXPECT_EQ(m_window->action("actionReportsInputData")->isEnabled(), !c.threeD);
	EXPECT_EQ(m_window->action("actionReportsOutputData")->isEnabled(), !c.threeD);
	EXPECT_TRUE(m_window->action("actionFileSave")->isEnabled());
	// a refusal for what is not 3D; the report actions act only for 1D and 2D
	if (!c.threeD) {
		// The action is disabled here, so trigger() would do nothing; calling the slot shows that
		// it refuses by itself as well.
		const ModalSeen seen = runWithModals([&]() { m_window->on_actionExport_X3D_triggered(); }, { clickBox(QMessageBox::Ok) });
		EXPECT_EQ(seen.texts.value(0), "3D export is only possible for 3D structures");
	}
	// the report preview opens only for 1D and 2D constructions
	std::vector<ModalStep> steps;
	if (c.reports)
		steps.push_back(rejectDialog());
	// With no steps prepared, a window that opens is unexpected. In the 3D case the action is
	// disabled and the trigger has no effect; for the column of 5 cells the action is enabled and
	// still must open nothing.
	const ModalSeen report = runWithModals([&]() { trigger("actionReportsInputData"); }, steps, 5000);
	if (c.reports)
		EXPECT_EQ(report.titles.value(0), "Input data report");
	else
		EXPECT_TRUE(report.titles.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dimensions, ActionStateTest, ::testing::Values(
	StateCase{ "oneD", 20, 1, 1, false, true },
	StateCase{ "twoD", 20, 10, 1, false, true },
	StateCase{ "threeD", 4, 3, 2, true, false },
	StateCase{ "oneCellColumn", 1, 1, 5, false, false }),
	[](const ::testing::TestParamInfo<StateCase> & i) { return std::string(i.param.name); });


namespace {

/*! What a report preview showed: its title and the titles of its option pages. */
struct PreviewSeen {
	QString		title;
	QStringList	pages;
	int			pageCount = 0;
};

/*! A step that records the preview, takes a screenshot of it and closes it. */
ModalStep seePreview(PreviewSeen & seen, const QString & screenshotName) {
	// seen is captured by reference and filled while the dialog is open, so it must outlive the
	// runWithModals() call that uses the step.
	return [&seen, screenshotName](QWidget * w) {
		Wendle::ReportPreview * preview = qobject_cast<Wendle::ReportPreview *>(w);
		if (preview == nullptr) {
			ADD_FAILURE() << "expected a report preview, got '" << w->windowTitle().toStdString() << "'";
			// A wrong window is closed all the same, or its modal loop would go on and the test
			// would hang.
			rejectDialog()(w);
			return;
		}
		seen.title = preview->windowTitle();
		QTabWidget * tabs = preview->findChild<QTabWidget *>();
		for (int i = 0; tabs != nullptr && i < tabs->count(); ++i)
			seen.pages << tabs->tabText(i);
		seen.pageCount = preview->pages().size();
		if (!screenshotName.isEmpty()) {
			// One picture for each tab, numbered from 1: main_window_input2D gives
			// main_window_input2D_1 and main_window_input2D_2. Without a tab widget tabs is null
			// and both loops are skipped.
			for (int i = 0; tabs != nullptr && i < tabs->count(); ++i) {
				tabs->setCurrentIndex(i);
				VallornGuiTest::screenshot(preview, screenshotName + "_" + QString::number(i + 1));
			}
		}
		preview->reject();
	};
}

struct ReportActionCase {
	const char *	name;
	const char *	example;
	const char *	action;
	const char *	title;
	QStringList		pages;
};

class ReportActionTest : public ActionsTest, public ::testing::WithParamInterface<ReportActionCase> {};

} // namespace

TEST_P(ReportActionTest, opensThePreviewOfTheReportKind) {
	const ReportActionCase & c = GetParam();
	openExample(c.example);
	PreviewSeen seen;
	const ModalSeen modal = runWithModals([&]() { trigger(c.action); },
										  { seePreview(seen, QString("main_window_") + c.name) });
	EXPECT_EQ(modal.titles.value(0), QString(c.title));
	EXPECT_EQ(seen.title, QString(c.title));
	EXPECT_EQ(seen.pages, c.pages);
	EXPECT_GE(seen.pageCount, 1);
	// the preview changed nothing of the project
	EXPECT_FALSE(handler().isModified());
}

// The second tab depends on kind and dimension: the 1D assessment has assessment settings, both 2D
// reports have sketch settings, and the 1D input report has no second tab.
INSTANTIATE_TEST_SUITE_P(Reports, ReportActionTest, ::testing::Values(
	ReportActionCase{ "assessment1D", "ExteriorWall", "actionReportsOutputData", "Assessment report",
					  QStringList{"Output data", "Assessment settings"} },
	ReportActionCase{ "assessment2D", "Section2D", "actionReportsOutputData", "Assessment report",
					  QStringList{"Output data", "Sketch settings"} },
	ReportActionCase{ "input1D", "Wall1D", "actionReportsInputData", "Input data report", QStringList{"Input data"} },
	ReportActionCase{ "input2D", "Section2D", "actionReportsInputData", "Input data report",
					  QStringList{"Input data", "Sketch settings"} }),
	[](const ::testing::TestParamInfo<ReportActionCase> & i) { return std::string(i.param.name); });

TEST_F(ActionsTest, assessmentSettingsEditTheProjectThroughTheUndoStack) {
	openExample("Wall1D");
	VALLORN::Project & p = handler().project();
	// Emptied first, so that the one type set by the click is the whole expected set, whatever the
	// example brings along.
	p.assessment.m_assessmentTypes.clear();
	QUndoStack * stack = &VlrUndoStack::instance();
	ASSERT_NE(stack, nullptr);
	const int before = stack->count();
	const ModalSeen seen = runWithModals([&]() { trigger("actionAssessment_settings"); }, {
		[](QWidget * w) {
			QCheckBox * frost = w->findChild<QCheckBox *>("checkBoxFrostCheck");
			ASSERT_NE(frost, nullptr);
			// The click goes 5 pixels from the left at half height, onto the box itself. The
			// widget can be much wider than its text, and a click in its middle could then miss
			// box and label.
			QTest::mouseClick(frost, Qt::LeftButton, Qt::NoModifier, QPoint(5, frost->height() / 2));
			if (QDialog * d = qobject_cast<QDialog *>(w))
				d->accept();
		}});
	EXPECT_EQ(seen.titles.value(0), QString("Settings for standard assessments"));
	EXPECT_EQ(p.assessment.m_assessmentTypes,
			  std::set<VALLORN::Assessment::AssessmentType>{VALLORN::Assessment::AT_IceCriteriaDIN4108});
	// Accepting the dialog makes exactly one undo command, so the settings form a single step for
	// the user.
	EXPECT_EQ(stack->count(), before + 1);
	EXPECT_TRUE(handler().isModified());
}


TEST_F(ActionsTest, withoutProjectStartPageAndNoUndo) {
	openExample("Wall1D");
	trigger("actionFileClose");
	EXPECT_FALSE(handler().isValid());
	EXPECT_FALSE(m_window->action("actionExport_X3D")->isEnabled());
	EXPECT_FALSE(m_window->action("actionFileClose")->isEnabled());
	EXPECT_TRUE(m_window->action("actionFileOpen")->isEnabled());
	EXPECT_TRUE(m_window->action("actionEditPreferences")->isEnabled());
}


namespace {

// A range of elements given by zero-based indices, both ends included, and the offer expected for
// it. The offer to turn an output into a coordinate output is made for a single element inside the
// grid whose quantity a coordinate output can write.
struct OutputCase {
	const char *	name;
	unsigned int	x1, y1, z1, x2, y2, z2;
	QMessageBox::StandardButton answer;	///< NoButton: no question expected
	bool			converted;
	const char *	quantity = "Temperature";	///< of the output file the assignment refers to
};

class SingleElementOutputTest : public ActionsTest, public ::testing::WithParamInterface<OutputCase> {};

} // namespace

TEST_P(SingleElementOutputTest, offeredAsCoordinateOutput) {
	const OutputCase & c = GetParam();
	openExample("Wall1D");
	VALLORN::Project & p = handler().project();
	// Three cells along x with the indices 0 to 2. Cell 1 runs from 0.1 to 0.3, so its centre is
	// at 0.2; the single cells of width 1 along y and z have theirs at 0.5.
	p.discretization.m_xSteps.m_values = { 0.1, 0.2, 0.3 };
	p.discretization.m_ySteps.m_values = { 1 };
	p.discretization.m_zSteps.m_values = { 1 };
	VALLORN::Assignment a;
	a.m_type = VALLORN::Assignment::AT_Output;
	a.m_location = VALLORN::Assignment::AL_Element;
	a.m_range.set(c.x1, c.y1, c.z1, c.x2, c.y2, c.z2);
	// The assignment names the output file, and the file names the quantity; this is how the
	// quantity of a case reaches the decision.
	a.m_reference = "probe";
	p.assignments.m_assignments = { a };
	VALLORN::OutputFile probe;
	probe.m_name = "probe";
	probe.m_quantity = c.quantity;
	p.outputs.files = { probe };
	if (c.answer == QMessageBox::NoButton) {
		// Waits a moment for a box that must not come. Yes is the answer it would get, so a
		// conversion made by mistake would also show in the location checked below.
		const VallornGuiTest::MessageBoxSeen seen =
			VallornGuiTest::watchNextMessageBox([&]() { m_window->onFixProjectAfterRead(); }, QMessageBox::Yes, nullptr, 500);
		EXPECT_FALSE(seen.appeared);
	}
	else {
		const ModalSeen seen = runWithModals([&]() { m_window->onFixProjectAfterRead(); }, { clickBox(c.answer) });
		EXPECT_EQ(seen.titles.value(0), "Project Data Upgrade");
	}
	const VALLORN::Assignment & after = p.assignments.m_assignments.at(0);
	EXPECT_EQ(after.m_location == VALLORN::Assignment::AL_Coordinate, c.converted);
	if (c.converted) {
		// centre of the second cell: 0.1 + 0.2 / 2
		EXPECT_NEAR(after.m_x, 0.2, 1e-12);
		EXPECT_NEAR(after.m_y, 0.5, 1e-12);
		EXPECT_NEAR(after.m_z, 0.5, 1e-12);
		// The coordinate is added to the assignment; the element range it was worked out from
		// stays as it was.
		EXPECT_EQ(after.m_range, a.m_range);
	}
}

// outsideGrid asks for cell 3 where the last index is 2, twoElements for cells 1 to 2. In both the
// range itself rules out the question; in flux and unknownQuantity the quantity does.
INSTANTIATE_TEST_SUITE_P(Cases, SingleElementOutputTest, ::testing::Values(
	OutputCase{ "yes", 1, 0, 0, 1, 0, 0, QMessageBox::Yes, true },
	OutputCase{ "no", 1, 0, 0, 1, 0, 0, QMessageBox::No, false },
	OutputCase{ "outsideGrid", 3, 0, 0, 3, 0, 0, QMessageBox::NoButton, false },
	OutputCase{ "twoElements", 1, 0, 0, 2, 0, 0, QMessageBox::NoButton, false },
	// a coordinate output writes no flux (the solver refuses it), but a source it does
	OutputCase{ "flux", 1, 0, 0, 1, 0, 0, QMessageBox::NoButton, false, "FluxHeatConduction" },
	OutputCase{ "source", 1, 0, 0, 1, 0, 0, QMessageBox::Yes, true, "VOCLoadAirChange" },
	OutputCase{ "unknownQuantity", 1, 0, 0, 1, 0, 0, QMessageBox::NoButton, false, "NoSuchQuantity" }),
	[](const ::testing::TestParamInfo<OutputCase> & i) { return std::string(i.param.name); });


// *** examples and templates ***

TEST_F(ActionsTest, exampleOpenedTwiceGoesToAFreeNameAndKeepsReferencesWorking) {
	const QString example = QString::fromStdString((examplesDir() / "Wall1D" / "Wall1D.v6p").string());
	const QString into = m_root + "/mine";
	QDir().mkpath(into);
	ModalSeen seen = runWithModals([&]() { m_window->onOpenExampleByFilename(example); },
								   { chooseDirectory(into), clickBox(QMessageBox::Ok) });
	// Index 0 belongs to the directory dialog, so the text of the message box is at 1.
	EXPECT_EQ(seen.texts.value(1), QString("The example was copied to '%1'.").arg(into + "/Wall1D"));
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(handler().projectFile(), into + "/Wall1D/Wall1D.v6p");
	// the user edits the copy and saves it
	writeFile(into + "/Wall1D/results.txt", "mine");
	const std::string edited = readFile(into + "/Wall1D/Wall1D.v6p") + "<!-- edited -->";
	writeFile(into + "/Wall1D/Wall1D.v6p", edited);

	seen = runWithModals([&]() { m_window->onOpenExampleByFilename(example); },
						 { chooseDirectory(into), clickBox(QMessageBox::Ok) });
	// Wall1D is taken, so the second copy goes into Wall1D-2. The directory is what gets the
	// number; the project file inside keeps its name. The edited project and the added results of
	// the first copy must survive this.
	EXPECT_EQ(handler().projectFile(), into + "/Wall1D-2/Wall1D.v6p");
	EXPECT_EQ(readFile(into + "/Wall1D/Wall1D.v6p"), edited);
	EXPECT_EQ(readFile(into + "/Wall1D/results.txt"), "mine");
	EXPECT_EQ(QSettings("KOR", "Vallorn 6.1 window test").value("LastExampleSaveDirectory").toString(), into);

	// the materials beside the example are reached from the copy
	const std::string copy = readFile(into + "/Wall1D-2/Wall1D.v6p");
	const std::string materials = QDir::cleanPath(QString::fromStdString((examplesDir() / "materials").string())).toStdString();
	// The example reaches its materials by a path that climbs out of its directory. From the copy
	// that path would lead elsewhere, so it is expected as an absolute one to the original
	// materials, and the second check sees that no such climbing path is left.
	EXPECT_NE(copy.find(">" + materials + "</Placeholder>"), std::string::npos) << copy.substr(0, 900);
	EXPECT_EQ(copy.find("${Project Directory}/.."), std::string::npos);
}


TEST(ExampleCopyTest, referencesLeavingTheDirectoryAreRewritten) {
	struct Case { const char * in; const char * out; };
	// With /ex/Wall1D as the directory, ../materials becomes /ex/materials and ../../c.ccd becomes
	// /c.ccd. sub/../x.m6 does not leave the directory and stays as written, its detour included.
	// The last case has two references in one text, which must be decided one by one.
	const Case cases[] = {
		{ "<P>${Project Directory}/../materials</P>", "<P>/ex/materials</P>" },
		{ "<S>${Project Directory}/NaCl.sdb</S>", "<S>${Project Directory}/NaCl.sdb</S>" },
		{ "<S>${Project Directory}/sub/../x.m6</S>", "<S>${Project Directory}/sub/../x.m6</S>" },
		{ "<a>${Project Directory}/../../c.ccd</a><b>${Project Directory}/k.m6</b>", "<a>/c.ccd</a><b>${Project Directory}/k.m6</b>" }
	};
	for (const Case & c : cases) {
		QString text = c.in;
		rewriteReferencesLeavingDirectory(text, "/ex/Wall1D");
		EXPECT_EQ(text, c.out) << c.in;
	}
}


TEST(ExampleCopyTest, templateAndPackageNames) {
	// The ending .v6p is completed to .v6pp, an absent one is added and .v6pp is kept. The
	// comparison minds the case: V6PP does not count as the suffix, so wall.V6PP gets a second
	// one.
	const std::pair<const char *, const char *> templates[] = {
		{ "wall.v6p", "wall.v6pp" }, { "wall", "wall.v6pp" }, { "wall.V6PP", "wall.V6PP.v6pp" }, { "wall.v6pp", "wall.v6pp" }
	};
	for (const auto & t : templates)
		EXPECT_EQ(templatePackageName(t.first), t.second) << t.first;
	EXPECT_EQ(projectPackageName("wall"), "wall.v6pp");
	// A suffix alone leaves an empty base name; the export is expected to refuse such a name, as
	// tested below.
	EXPECT_EQ(QFileInfo(projectPackageName(".v6pp")).baseName(), "");
}


TEST_F(ActionsTest, copiedExampleRunsInTheConsoleSolver) {
	const QString example = QString::fromStdString((examplesDir() / "Wall1D" / "Wall1D.v6p").string());
	QString copied, error;
	ASSERT_TRUE(copyExampleProject(example, m_root, copied, error)) << error.toStdString();
	// one day is enough to know that every referenced file is found
	QString text = QString::fromStdString(readFile(copied));
	// One year is replaced by one day to keep the run short. replace() is silent when the text is
	// not found; if the example's Duration line changes, adapt it here too, or the solver will
	// calculate the full year.
	text.replace("<KOR:Parameter name=\"Duration\" unit=\"a\">1</KOR:Parameter>", "<KOR:Parameter name=\"Duration\" unit=\"d\">1</KOR:Parameter>");
	writeFile(copied, text.toStdString());
	QProcess solver;
	solver.start(VALLORN_SOLVER_EXE, QStringList{ copied });
	ASSERT_TRUE(solver.waitForFinished(100000));
	EXPECT_EQ(solver.exitCode(), 0) << solver.readAllStandardOutput().right(2000).toStdString();
}


TEST_F(ActionsTest, saveAsTemplateNamesThenOpenTemplateUnderNewName) {
	openExample("Wall1D");
	const QString templates = m_root + "/templates";
	m_settings->m_directories[VlrSettings::DT_Templates] = templates;
	const std::pair<const char *, const char *> names[] = {
		{ "wall.v6p", "wall.v6pp" }, { "wall2", "wall2.v6pp" }, { "wall.V6PP", "wall.V6PP.v6pp" }
	};
	for (const auto & n : names) {
		runWithModals([&]() { trigger("actionFileSaveAsTemplate"); }, { typeText(n.first) });
		EXPECT_TRUE(QFileInfo(templates + "/" + n.second).isFile()) << n.second;
	}
	// the same name again asks before it replaces the template
	const QDateTime before = QFileInfo(templates + "/wall.v6pp").lastModified();
	// The name wall leads to wall.v6pp, which the loop has written. The question is the second
	// window, after the name input, and the unchanged file time shows that No wrote nothing.
	const ModalSeen seen = runWithModals([&]() { trigger("actionFileSaveAsTemplate"); }, { typeText("wall"), clickBox(QMessageBox::No) });
	EXPECT_EQ(seen.titles.value(1), "Save as template");
	EXPECT_EQ(QFileInfo(templates + "/wall.v6pp").lastModified(), before);

	const QString newProject = m_root + "/fromtemplate/house.v6p";
	QDir().mkpath(m_root + "/fromtemplate");
	runWithModals([&]() { m_window->onOpenTemplateByFilename(templates + "/wall.v6pp"); },
				  { chooseFile(newProject) });
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(handler().projectFile(), newProject);
	EXPECT_EQ(m_settings->m_propertyMap.value(VlrSettings::PT_LastFileOpenDirectory).toString(), templates);
}


// *** export, variant ***

TEST_F(ActionsTest, packageNamesWithoutSuffixAndSuffixAlone) {
	openExample("Wall1D");
	runWithModals([&]() { trigger("actionFileExport"); }, { chooseFile(m_root + "/pack"), clickBox(QMessageBox::Ok) });
	EXPECT_TRUE(QFileInfo(m_root + "/pack.v6pp").isFile());
	const ModalSeen seen = runWithModals([&]() { trigger("actionFileExport"); }, { chooseFile(m_root + "/.v6pp"), clickBox(QMessageBox::Ok) });
	// A suffix alone must not end up as a hidden file without a name; the message takes the place
	// of the export.
	EXPECT_EQ(seen.texts.value(1), "Please enter a valid file name!");
}


/*! Names of the temporary files of saves beside a project file. */
static QStringList temporaryFilesBeside(const QString & file) {
	const QFileInfo info(file);
	// For Wall1D.v6p the pattern is .Wall1D.v6p.tmp*. Names with a leading dot are hidden files,
	// which entryList() leaves out without the Hidden flag, and the checks for an empty list would
	// then pass for nothing.
	return QDir(info.absolutePath()).entryList({ "." + info.fileName() + ".tmp*" }, QDir::Files | QDir::Hidden);
}


TEST_F(ActionsTest, saveBeyondTheFileSizeLimitReportsTheFailureAndKeepsFileAndEdits) {
	const QString file = openExample("Wall1D");
	const std::string before = readFile(file);
	handler().project().projectInfo[VALLORN::Project::PI_ProjectName] = "edited";
	handler().setModified(VlrProjectHandler::MT_PROJECT_SETTINGS);
	// as under "ulimit -f" with half the project's size; the program ignores the signal the
	// kernel would otherwise end it with
	KOR::ignoreFileSizeLimitSignal();
	struct rlimit unlimited;
	ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
	// Just the soft limit is lowered and the hard limit stays, since an unprivileged process may
	// raise its soft limit again up to the hard one.
	struct rlimit limited = unlimited;
	// Half the size of the file, so the write gets started and fails on the way; with a file of
	// 8000 bytes it would stop at 4000.
	limited.rlim_cur = before.size() / 2;
	ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
	ModalSeen seen = runWithModals([&]() { trigger("actionFileSave"); }, { clickBox(QMessageBox::Ok) });
	// The limit holds for the whole process, the test's own output files included, and is lifted
	// before anything else is written.
	ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &unlimited), 0);
	EXPECT_EQ(seen.titles.value(0), "Saving failed");
	EXPECT_TRUE(seen.texts.value(0).startsWith("Error while saving project file, see error log file")) << seen.texts.value(0).toStdString();
	// Old content complete and no temporary file left: a failed save must neither touch the
	// project file nor leave its unfinished one behind.
	EXPECT_EQ(readFile(file), before);
	EXPECT_TRUE(temporaryFilesBeside(file).isEmpty()) << temporaryFilesBeside(file).join(", ").toStdString();
	EXPECT_TRUE(handler().isModified());
	EXPECT_EQ(handler().project().projectInfo[VALLORN::Project::PI_ProjectName], "edited");

	// without the limit the same edit is saved
	trigger("actionFileSave");
	EXPECT_FALSE(handler().isModified());
	EXPECT_NE(readFile(file).find("edited"), std::string::npos);
}


TEST_F(ActionsTest, leftoversOfAKilledSaveGoOnOpenAndOnSave) {
	// Copied but not opened yet: the first leftovers have to lie there before loadProject() runs.
	const QString file = copyExample(m_tmp.m_path, "Wall1D");
	const QString dir = QFileInfo(file).absolutePath();
	auto leave = [&](const QString & name) {
		QFile f(dir + "/" + name);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VallornProj");
	};
	// Two files with different endings, so that removing one known name is not enough.
	leave(".Wall1D.v6p.tmpk9QzR2");
	leave(".Wall1D.v6p.tmpa0b1c2");
	handler().loadProject(nullptr, file, true);
	ASSERT_TRUE(handler().isValid());
	EXPECT_TRUE(temporaryFilesBeside(file).isEmpty()) << temporaryFilesBeside(file).join(", ").toStdString();

	// Made after loading, so it is the save that has to remove it.
	leave(".Wall1D.v6p.tmpZZ77yy");
	handler().project().projectInfo[VALLORN::Project::PI_ProjectName] = "edited";
	handler().setModified(VlrProjectHandler::MT_PROJECT_SETTINGS);
	trigger("actionFileSave");
	EXPECT_FALSE(handler().isModified());
	EXPECT_TRUE(temporaryFilesBeside(file).isEmpty()) << temporaryFilesBeside(file).join(", ").toStdString();
}


TEST_F(ActionsTest, variantIsSavedBesideItsBaseWithARelativeBasePath) {
	const QString base = openExample("Wall1D");
	const std::string baseText = readFile(base);
	ModalStep fillVariant = [](QWidget * w) {
		VlrCreateVariantDialog * dlg = qobject_cast<VlrCreateVariantDialog *>(w);
		ASSERT_NE(dlg, nullptr);
		// The dialog proposes the name of the base with -1 added; the step leaves it as it is, and
		// it decides the file name expected below.
		EXPECT_EQ(dlg->lineEditFilename->text(), "Wall1D-1");
		dlg->lineEditDescription->setText("thicker insulation");
		dlg->accept();
	};
	runWithModals([&]() { trigger("actionFileCreateVariant"); }, { fillVariant });
	const QString variant = QFileInfo(base).absolutePath() + "/Wall1D-1.v6p";
	ASSERT_TRUE(QFileInfo(variant).isFile());
	EXPECT_EQ(handler().projectFile(), variant);
	// The base is stored by file name alone, as both files lie in one directory; the pair can be
	// moved together.
	EXPECT_EQ(handler().project().projectInfo[VALLORN::Project::PI_VariantBaseProject], "Wall1D.v6p");
	const std::string variantText = readFile(variant);
	EXPECT_NE(variantText.find("thicker insulation"), std::string::npos);
	EXPECT_EQ(readFile(base).find("thicker insulation"), std::string::npos);
}


TEST_F(ActionsTest, failedVariantSaveLeavesTheBaseProjectWithoutVariantFields) {
	const QString base = openExample("Wall1D");
	VlrProjectHandlerTestAccess::setWriteFault(handler(), [](std::ostream & out) { out.setstate(std::ios::badbit); });
	ModalStep fillVariant = [](QWidget * w) {
		VlrCreateVariantDialog * dlg = qobject_cast<VlrCreateVariantDialog *>(w);
		ASSERT_NE(dlg, nullptr);
		dlg->accept();
	};
	// the first save (of the base) fails already: no variant dialog
	runWithModals([&]() { trigger("actionFileCreateVariant"); }, { clickBox(QMessageBox::Ok) });
	VlrProjectHandlerTestAccess::setWriteFault(handler(), nullptr);
	// base saves, the variant's save fails
	int saves = 0;
	VlrProjectHandlerTestAccess::setWriteFault(handler(), [&saves](std::ostream & out) {
		// The first write passes and the second fails: creating a variant saves the base before it
		// saves the variant. saves is captured by reference, so the fault is removed again before
		// the counter goes out of scope.
		if (++saves > 1)
			out.setstate(std::ios::badbit);
	});
	runWithModals([&]() { trigger("actionFileCreateVariant"); }, { fillVariant, clickBox(QMessageBox::Ok) });
	VlrProjectHandlerTestAccess::setWriteFault(handler(), nullptr);
	// The failure must leave no trace of the variant: the handler still works on the base file and
	// both variant fields are empty.
	EXPECT_EQ(handler().projectFile(), base);
	EXPECT_EQ(handler().project().projectInfo[VALLORN::Project::PI_VariantBaseProject], "");
	EXPECT_EQ(handler().project().projectInfo[VALLORN::Project::PI_VariantDescription], "");
	trigger("actionFileSave");
	EXPECT_EQ(readFile(base).find("VariantBaseProject"), std::string::npos);
}


TEST_F(ActionsTest, formerGenerationPackageWithExistingTargetRefusedBeforeExtraction) {
	// The content is no archive. An attempt to extract it would end in some other message, so the
	// text expected below shows that the target directory old, named after old.vpp, was looked at
	// first.
	const QString package = QString::fromStdString(m_tmp.writeFile("old.vpp", "not extracted"));
	QDir().mkpath(m_root + "/old");
	const ModalSeen seen = runWithModals([&]() { trigger("actionFileImportV5Project"); }, { chooseFile(package), clickBox(QMessageBox::Ok) });
	EXPECT_EQ(seen.texts.value(1), QString("Target directory '%1' exists already. Please remove this directory first before "
										   "attempting conversion.").arg(m_root + "/old"));
	EXPECT_EQ(m_settings->m_propertyMap.value(VlrSettings::PT_LastImportDirectory).toString(), m_root);
}


namespace {

/*! What the stand-in importers do with a file. */
struct ImportCase {
	const char *	name;
	bool			murv;
	// detected, supported and succeeds are the stages in their order; the first false one ends the
	// import with its message, and the later ones then have no effect.
	bool			detected;
	bool			supported;
	bool			succeeds;
	std::vector<VlrImportLogEntry> messages;
	QStringList		expectedTexts;	///< texts of the boxes in order (and the markers of the dialogs)
};

// Takes the place of the format detection; the test puts the two importers into the inherited
// members m_murv and m_wirtana. An unsupported version still counts as detected: the function
// returns true and leaves the refusal to m_supported and m_message.
class StandInRegistry : public VlrProjectImporterRegistry {
public:
	explicit StandInRegistry(const ImportCase & c) : m_case(c) {}
	bool detectImportFormat(const QString &, VlrImportFormatInfo & d, VlrImportLog &, QString & error) const override {
		if (!m_case.detected) {
			error = "Unknown root element 'Foo'.";
			return false;
		}
		d.m_format = m_case.murv ? VlrImportFormatInfo::F_Murv : VlrImportFormatInfo::F_Wirtana;
		d.m_versionText = "9.9";
		d.m_supported = m_case.supported;
		d.m_message = m_case.supported ? "stand-in" : "Version 9.9 is not supported.";
		return true;
	}
	// A reference, not a copy: the case must outlive the registry. The parameter of the running
	// test does, as TearDown() withdraws the registry.
	const ImportCase & m_case;
};

class StandInMurv : public IVlrVersionedMurvProjectImporter {
public:
	explicit StandInMurv(const ImportCase & c) : m_case(c) {}
	QString name() const override { return "stand-in"; }
	bool canRead(const VlrImportFormatInfo & info) const override { return info.m_supported; }
	QString supportMessage(const VlrImportFormatInfo &) const override { return QString(); }
	bool importProject(const QString &, VlrNewProjectWizardSeed & seed, VlrImportLog & log, QString & error) override {
		log.m_entries = m_case.messages;
		seed.m_description = "imported";
		// Set on success too. The text is meant for the case that false is returned and must be
		// ignored otherwise; the cases that succeed list no such text.
		error = "Cannot read layer 2.";
		return m_case.succeeds;
	}
	const ImportCase & m_case;
};

/*! Reads a project of one wall of the database material 5; the construction import is the program's. */
class StandInWirtana : public IVlrVersionedWirtanaProjectReader {
public:
	explicit StandInWirtana(const ImportCase & c) : m_case(c) {}
	QString name() const override { return "stand-in"; }
	bool canRead(const VlrImportFormatInfo & info) const override { return info.m_supported; }
	QString supportMessage(const VlrImportFormatInfo &) const override { return QString(); }
	bool readProject(const QString &, VlrWirtanaProject & project, VlrImportLog & log, QString & error) override {
		log.m_entries = m_case.messages;
		// One room construction that points to construction type 1, which has one layer of 0.24 of
		// material 5. The number 5 is what the program's import looks up in the material database,
		// so it has to match the material of ImportFixture.
		project.m_roomConstructions.resize(1);
		project.m_roomConstructions[0].m_constructionTypeId = 1;
		VlrWirtanaConstructionType & t = project.m_constructionTypes[1];
		t.m_id = 1;
		t.m_name = "Wall";
		t.m_thicknesses = { 0.24 };
		t.m_materialIds = { 5 };
		project.m_materials[5].m_id = 5;
		project.m_materials[5].m_name = "Brick";
		error = "Cannot read layer 2.";
		return m_case.succeeds;
	}
	const ImportCase & m_case;
};

/*! A material database of one material, Brick 5. */
class ImportFixture : public ActionsTest {
protected:
	void SetUp() override {
		ActionsTest::SetUp();
		std::filesystem::create_directories(m_tmp.m_path / "db");
		// The name Test brick occurs in none of the imported projects, which say Brick or Ziegel.
		// When the wizard shows Test brick, the layer was really resolved to this file by number
		// 5.
		m_tmp.writeFile("db/Brick_5.m6", "V6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME = en:Test brick\n  COLOUR = #c04020\n\n"
										 "[STORAGE_BASE_PARAMETERS]\n  RHO = 1800 kg/m3\n");
		m_settings->m_directories[VlrSettings::DT_MaterialDB] = m_root + "/db";
		m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = QString();
	}
	void TearDown() override {
		// The registry is set by a free function and not on the window, so it would stay in force
		// for later tests. The tests on ImportFixture with real project files install none and
		// need the program's own importers.
		setProjectImporters(nullptr);
		ActionsTest::TearDown();
	}
	/*! A step that checks the seeded wizard's layers (thickness and material) and cancels it. */
	ModalStep checkWizard(const std::vector<std::pair<double, std::string> > & layers, int geometryType) {
		return [layers, geometryType](QWidget * w) {
			VlrNewProjectWizardDialog * dlg = qobject_cast<VlrNewProjectWizardDialog *>(w);
			ASSERT_NE(dlg, nullptr);
			const std::vector<VlrNewProjectWPGeometry::Layer> & seen = dlg->m_pageGeometry->layers();
			ASSERT_EQ(seen.size(), layers.size());
			for (std::size_t i = 0; i < layers.size(); ++i) {
				EXPECT_DOUBLE_EQ(seen[i].m_thickness, layers[i].first);
				EXPECT_EQ(seen[i].m_materialName, layers[i].second);
			}
			EXPECT_EQ(dlg->m_pageGeometry->comboBoxGeometryType->currentIndex(), geometryType);
			dlg->reject();
		};
	}
};

class ImportTest : public ImportFixture, public ::testing::WithParamInterface<ImportCase> {};

const VlrImportLogEntry WARNING{ VlrImportLogEntry::Warning, "layer thickness rounded" };
const VlrImportLogEntry ERROR_MSG{ VlrImportLogEntry::Error, "material 'X' unknown, replaced" };
const VlrImportLogEntry INFO{ VlrImportLogEntry::Info, "3 layers" };
/*! The seeded new-project wizard; the test cancels it. */
const QString WIZARD = "#wizard";
/*! The choice of the Wirtana construction; the test takes the row chosen at the start. */
const QString SELECTION = "#selection";
/*! The log entries of the program's own Wirtana construction import. */
const QString WIRTANA_IMPORT = "Info: Mapped Wirtana material 'Brick' (id 5) to Vallorn material 'Test brick' from material database.\n"
							   "Info: Prepared wizard seed for Wirtana construction 'Wall' with 1 layers.";

} // namespace

TEST_P(ImportTest, reportsDetectionVersionAndMessages) {
	const ImportCase & c = GetParam();
	std::unique_ptr<StandInRegistry> registry(new StandInRegistry(c));
	registry->m_murv.reset(new StandInMurv(c));
	registry->m_wirtana.reset(new StandInWirtana(c));
	setProjectImporters(std::move(registry));
	const QString file = QString::fromStdString(m_tmp.writeFile(c.murv ? "wall.mv2p" : "wall.rmxml", "<x/>"));
	// Answers and expected texts are built side by side from the list of the case. The file dialog
	// comes first; then a marker stands for a dialog and other text for a message box closed with
	// Ok. For successQuiet this gives: choose the file, accept the selection, reject the wizard.
	std::vector<ModalStep> steps{ chooseFile(file) };
	QStringList expected;
	for (const QString & text : c.expectedTexts) {
		if (text == WIZARD)
			steps.push_back(rejectDialog());
		else if (text == SELECTION)
			steps.push_back([](QWidget * w) { if (QDialog * d = qobject_cast<QDialog *>(w)) d->accept(); });
		else
			steps.push_back(clickBox(QMessageBox::Ok));
		// A dialog has no box text and is recorded with an empty one, which keeps the positions of
		// texts and steps in line.
		expected << ((text == WIZARD || text == SELECTION) ? QString() : text);
	}
	const ModalSeen seen = runWithModals([&]() {
		trigger(c.murv ? "actionFileImportMurvProject" : "actionFileImportWirtanaProject");
	}, steps);
	EXPECT_EQ(seen.titles.value(0), c.murv ? "Import MURV project" : "Import Wirtana project");
	// mid(1) leaves out the file dialog. What remains is compared as a whole, so a box too many or
	// too few fails as well as a wrong text.
	EXPECT_EQ(seen.texts.mid(1), expected);
	if (c.expectedTexts.contains(SELECTION)) {
		EXPECT_EQ(seen.titles.value(1), "Select Wirtana construction");
	}
	if (c.succeeds) {
		EXPECT_EQ(seen.titles.last(), "New Project Assistant");
	}
	EXPECT_FALSE(handler().isValid()) << "a cancelled wizard makes no project";
	EXPECT_EQ(m_settings->m_propertyMap.value(VlrSettings::PT_LastImportDirectory).toString(), m_root);
}

// A log of infos alone is not shown after a success (successQuiet), but a warning or error brings
// up the whole log, infos included (successWithWarnings). After a failure the log follows the
// error text, with a blank line between them. successWithErrorsOnly also lists the two infos that
// the program's own construction import adds to the entries of the reader.
INSTANTIATE_TEST_SUITE_P(Cases, ImportTest, ::testing::Values(
	ImportCase{ "detectionFails", true, false, false, false, {}, { "Unknown root element 'Foo'." } },
	ImportCase{ "unsupportedVersion", false, true, false, false, {}, { "Version 9.9 is not supported." } },
	ImportCase{ "importFails", true, true, true, false, { INFO }, { "Cannot read layer 2.\n\nInfo: 3 layers" } },
	ImportCase{ "readingFails", false, true, true, false, { INFO }, { "Cannot read layer 2.\n\nInfo: 3 layers" } },
	ImportCase{ "successWithWarnings", true, true, true, true, { INFO, WARNING },
				{ "Info: 3 layers\nWarning: layer thickness rounded", WIZARD } },
	ImportCase{ "successWithErrorsOnly", false, true, true, true, { ERROR_MSG },
				{ SELECTION, "Error: material 'X' unknown, replaced\n" + WIRTANA_IMPORT, WIZARD } },
	ImportCase{ "successQuiet", false, true, true, true, { INFO }, { SELECTION, WIZARD } }),
	[](const ::testing::TestParamInfo<ImportCase> & i) { return std::string(i.param.name); });


TEST_F(ImportFixture, murvFileOpensTheWizardWithItsLayers) {
	// The file goes through the program's own importer. Both layers name the material Ziegel with
	// number 5 and must arrive as Test brick, in the order of the file, and as two layers although
	// the material is the same.
	const QString file = QString::fromStdString(m_tmp.writeFile("wall.mv2p",
		"<?xml version=\"1.0\"?>\n<MurvProject version=\"2.0\"><InputData><Construction>"
		"<Layer d=\"0.24\"><Material materialId=\"5\" name=\"Ziegel\"/></Layer>"
		"<Layer d=\"0.12\"><Material materialId=\"5\" name=\"Ziegel\"/></Layer>"
		"</Construction></InputData></MurvProject>\n"));
	const ModalSeen seen = runWithModals([&]() { trigger("actionFileImportMurvProject"); },
		{ chooseFile(file), checkWizard({ { 0.24, "Test brick" }, { 0.12, "Test brick" } }, VlrNewProjectWPGeometry::GT_1DVertical) });
	EXPECT_EQ(seen.titles.value(1), "New Project Assistant");
}


TEST_F(ImportFixture, wirtanaFileOpensTheWizardWithTheChosenConstruction) {
	// Two constructions refer to the types Wall and Floor by number. The second has the
	// inclination 0, and choosing it must give the horizontal geometry type in the wizard.
	const QString file = QString::fromStdString(m_tmp.writeFile("school.rmxml",
		"<?xml version=\"1.0\"?>\n<RoomModelProject version=\"3.5\"><Room><Geometry><Constructions>"
		"<RoomConstruction><constructionId>1</constructionId></RoomConstruction>"
		"<RoomConstruction><constructionId>2</constructionId><inclination>0</inclination></RoomConstruction>"
		"</Constructions></Geometry></Room><EmbeddedDataBase><Materials><Material id=\"5\" name=\"Brick\"/></Materials>"
		"<ConstructionTypes><ConstructionType id=\"1\" name=\"Wall\"><Layers><Layer materialId=\"5\" d=\"0.3\"/></Layers>"
		"</ConstructionType><ConstructionType id=\"2\" name=\"Floor\"><Layers><Layer materialId=\"5\" d=\"0.2\"/>"
		"<Layer materialId=\"5\" d=\"0.05\"/></Layers></ConstructionType></ConstructionTypes></EmbeddedDataBase>"
		"</RoomModelProject>\n"));
	const ModalStep chooseFloor = [](QWidget * w) {
		QTableWidget * table = w->findChild<QTableWidget *>();
		ASSERT_NE(table, nullptr);
		ASSERT_EQ(table->rowCount(), 2);
		// Row 1 is the second construction, labelled with its name and its type number.
		EXPECT_EQ(table->item(1, 0)->text(), "Floor [2]");
		table->selectRow(1);
		static_cast<QDialog *>(w)->accept();
	};
	const ModalSeen seen = runWithModals([&]() { trigger("actionFileImportWirtanaProject"); },
		{ chooseFile(file), chooseFloor, checkWizard({ { 0.2, "Test brick" }, { 0.05, "Test brick" } },
													 VlrNewProjectWPGeometry::GT_1DHorizontal) });
	EXPECT_EQ(seen.titles.value(1), "Select Wirtana construction");
	EXPECT_EQ(seen.titles.value(2), "New Project Assistant");

	// a cancelled choice ends the import without a message
	const ModalSeen cancelled = runWithModals([&]() { trigger("actionFileImportWirtanaProject"); },
		{ chooseFile(file), rejectDialog() });
	EXPECT_EQ(cancelled.titles.size(), 2);
}


TEST_F(ImportFixture, malformedMurvFileNamesTheFaultAndItsPlace) {
	const QString file = QString::fromStdString(m_tmp.writeFile("bad.mv2p",
		"<?xml version=\"1.0\"?>\n<MurvProject version=\"2.0\"><InputData><Construction>\n"
		"<Layer d=\"0,24\"><Material materialId=\"5\"/></Layer>\n</Construction></InputData></MurvProject>\n"));
	const ModalSeen seen = runWithModals([&]() { trigger("actionFileImportMurvProject"); },
		{ chooseFile(file), clickBox(QMessageBox::Ok) });
	const QString text = seen.texts.value(1);
	EXPECT_TRUE(text.startsWith("Invalid or missing layer thickness in MURV project.\n\n")) << text.toStdString();
	EXPECT_TRUE(text.contains("Error: Error in '" + file + "', line 3")) << text.toStdString();
	EXPECT_FALSE(handler().isValid());
}


TEST_F(ActionsTest, formerGenerationPackageExtractsIntoItsOwnDirectory) {
	const QString package = m_root + "/old.vpp";
	{
		// The inner block ends with entry and archive closed, entry first. The directory of a zip
		// file is written when the archive is closed, so before that the program could not read
		// it.
		QuaZip zip(package);
		ASSERT_TRUE(zip.open(QuaZip::mdCreate));
		QuaZipFile f(&zip);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo("old.vpj")));
		f.write("packed");
		f.close();
		zip.close();
	}
	// a file of the same name beside the package stays as it is
	writeFile(m_root + "/old.vpj", "mine");
	// the extracted file goes on to the conversion, which asks for the target
	const ModalSeen seen = runWithModals([&]() { trigger("actionFileImportV5Project"); }, { chooseFile(package), rejectDialog() });
	EXPECT_EQ(seen.titles.value(1), "Select target project file path");
	EXPECT_EQ(readFile(m_root + "/old.vpj"), "mine");
	// Extraction goes into a directory named after the package, old for old.vpp, so the file of
	// the same name beside the package is not overwritten.
	EXPECT_EQ(readFile(m_root + "/old/old.vpj"), "packed");
}


// *** view, tool and help ***

TEST_F(ActionsTest, postProcessingClickedTwiceStartsOnce) {
	const QString log = m_root + "/starts.txt";
	// Runs for 5 seconds, long enough to be still there when the action is triggered again.
	m_settings->m_kelvaneExecutable = makeStandIn(m_root + "/tools/KelvaneApp", log, 5);
	const QString file = openExample("Wall1D");
	const QString session = QFileInfo(file).absolutePath() + "/one.k2";
	writeFile(session, "");
	// what the program asks to start, recorded as it asks
	QStringList started;
	// The observer sees what is asked for at the moment of asking, while the log shows what really
	// ran. It is one for the whole program and refers to a local list, so it is taken out again in
	// this test.
	Wendle::ProcessLauncher::setDetachedStartObserver([&](const QString & program, const QStringList & arguments) {
		started << program + " " + arguments.join(' ');
	});
	trigger("actionViewExternalPostProcessing");
	// The tool runs on its own, so the trigger can return before the script has written; a log
	// with content is the sign that it has started.
	ASSERT_TRUE(waitUntil([&]() { return QFileInfo(log).size() > 0; }, 30000));
	// still running: the user is told, nothing is started
	const ModalSeen again = runWithModals([&]() { trigger("actionViewExternalPostProcessing"); }, { clickBox(QMessageBox::Ok) });
	Wendle::ProcessLauncher::setDetachedStartObserver({});
	EXPECT_EQ(again.titles.size(), 1);
	EXPECT_EQ(started, QStringList{ m_settings->m_kelvaneExecutable + " " + session });
	EXPECT_EQ(readFile(log), "start " + session.toStdString() + "\n");
}


TEST_F(ActionsTest, sessionFileAskedForWhenThereAreTwo) {
	const QString log = m_root + "/starts.txt";
	m_settings->m_kelvaneExecutable = makeStandIn(m_root + "/tools/KelvaneApp", log, 0);
	const QString file = openExample("Wall1D");
	const QString dir = QFileInfo(file).absolutePath();
	writeFile(dir + "/a.k2", "");
	writeFile(dir + "/b.k2", "");
	const ModalSeen seen = runWithModals([&]() { trigger("actionViewExternalPostProcessing"); }, { chooseFile(dir + "/b.k2") });
	EXPECT_EQ(seen.titles.value(0), "Select post-processing session file");
	ASSERT_TRUE(waitUntil([&]() { return QFileInfo(log).size() > 0; }, 30000));
	EXPECT_EQ(readFile(log), "start " + (dir + "/b.k2").toStdString() + "\n");
}


TEST_F(ActionsTest, toolsStartWithTheirArgumentsOnly) {
	// the climate editor gets no argument; post-processing without a session file gets the one written for it
	const QString editorLog = m_root + "/editor.txt";
	m_settings->m_zelmEditorExecutable = makeStandIn(m_root + "/tools/ZelmEditor", editorLog, 0);
	trigger("actionViewZelmeditor");
	ASSERT_TRUE(waitUntil([&]() { return QFileInfo(editorLog).size() > 0; }, 30000));
	EXPECT_EQ(readFile(editorLog), "start \n");

	const QString log = m_root + "/starts.txt";
	m_settings->m_kelvaneExecutable = makeStandIn(m_root + "/tools/KelvaneApp", log, 0);
	const QString file = openExample("Wall1D");
	trigger("actionViewExternalPostProcessing");
	ASSERT_TRUE(waitUntil([&]() { return QFileInfo(log).size() > 0; }, 30000));
	const std::string started = readFile(log);
	const std::string dir = QFileInfo(file).absolutePath().toStdString();
	ASSERT_EQ(started.rfind("start " + dir + "/", 0), 0u) << started;
	// Guards the subtraction below: size() is unsigned, and a shorter text would give a huge
	// position.
	ASSERT_GE(started.size(), 4u);
	EXPECT_EQ(started.substr(started.size() - 4), ".k2\n") << started;
	// Cuts out the path: 6 characters of "start " in front and one line break at the end, 7 in
	// all. Of a line such as "start /t/a.k2", 14 characters long with its line break, the 7 of
	// /t/a.k2 remain.
	EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(started.substr(6, started.size() - 7))));
}


TEST_F(ActionsTest, missingToolPathLeadsToTheExternalToolsPage) {
	m_settings->m_zelmEditorExecutable = m_root + "/missing/ZelmEditor";
	// The test does not create this folder, so the places derived from it hold no climate editor.
	m_settings->m_installDir = m_root + "/install";
	int page = -1;
	const ModalSeen seen = runWithModals([&]() { trigger("actionViewZelmeditor"); }, {
		clickBox(QMessageBox::Ok),
		[&page](QWidget * w) {
			VlrPreferencesDialog * dlg = qobject_cast<VlrPreferencesDialog *>(w);
			ASSERT_NE(dlg, nullptr);
			page = dlg->tabWidget->currentIndex();
			dlg->reject();
		} });
	// the message names where the package's climate editor was looked for
	const QString text = seen.texts.value(0);
	EXPECT_TRUE(text.startsWith("Please select first the path to the external climate editor in the preferences dialog!"))
		<< text.toStdString();
	// Two places are derived from the install folder m_root/install: the editor directly in it,
	// and the one in a folder Climora beside it, m_root/Climora/Climora.
	EXPECT_TRUE(text.contains("The climate editor 'Climora' was not found. Looked in: '" + m_root + "/install/Climora', '"
							  + m_root + "/Climora/Climora' and the folders on PATH")) << text.toStdString();
	EXPECT_EQ(page, int(VlrPreferencesDialog::P_Tools));
}


TEST_F(ActionsTest, climateEditorOfTheBuildTreeStartsWithoutASetting) {
	// no editor chosen: the climate editor of the build tree beside the program's folder
	m_settings->m_zelmEditorExecutable.clear();
	m_settings->m_installDir = m_root + "/build/Vallorn6";
	QDir().mkpath(m_settings->m_installDir);
	const QString log = m_root + "/editor.txt";
	makeStandIn(m_root + "/build/Climora/Climora", log, 0);
	trigger("actionViewZelmeditor");
	ASSERT_TRUE(waitUntil([&]() { return QFileInfo(log).size() > 0; }, 30000));
	EXPECT_EQ(readFile(log), "start \n");
	EXPECT_TRUE(m_settings->m_zelmEditorExecutable.isEmpty());
}


TEST_F(ActionsTest, webPagesOpenThroughTheDesktop) {
	UrlRecorder recorder;
	// Addresses with https go to the recorder instead of a browser. The registration is global to
	// the program and points to a local object, so it is removed before the recorder goes.
	QDesktopServices::setUrlHandler("https", &recorder, "open");
	m_settings->m_urls[VlrSettings::UT_Forum] = { "https://forum.example/en", "" };
	m_settings->m_urls[VlrSettings::UT_TutorialSite] = { "https://tutorial.example/en", "" };
	// The addresses were written into the settings directly; the entries take notice of them
	// through this call.
	m_window->updateWebEntries();
	trigger("actionHelpVisitDiscussionForum");
	trigger("actionVisit_tutorial_site");
	QDesktopServices::unsetUrlHandler("https");
	ASSERT_EQ(recorder.m_urls.size(), 2);
	EXPECT_EQ(recorder.m_urls[0], QUrl("https://forum.example/en"));
	EXPECT_EQ(recorder.m_urls[1], QUrl("https://tutorial.example/en"));
}


/*! The three web entries of the Help menu and the text of their tool tip without an address. */
const struct { const char * action; const char * noAddress; } WEB_ENTRIES[] = {
	{ "actionHelpCheckForUpdates", "No web address for program updates is configured." },
	{ "actionHelpVisitDiscussionForum", "No web address for the discussion forum is configured." },
};

/*! The directories of the program run from its build tree (its help pages among them). */
class BuildTreeDirectories {
public:
	// The initialisers save the old values before the body overwrites them; this order matters, as
	// both directories are static members shared by the whole program. The destructor puts them
	// back also when an ASSERT leaves the test early.
	BuildTreeDirectories() : m_appname(Wendle::Directories::appname), m_devdir(Wendle::Directories::devdir) {
		Wendle::Directories::appname = "Vallorn6";
		Wendle::Directories::devdir = "Vallorn6/src";
	}
	~BuildTreeDirectories() {
		Wendle::Directories::appname = m_appname;
		Wendle::Directories::devdir = m_devdir;
	}
private:
	QString m_appname;
	QString m_devdir;
};


TEST_F(ActionsTest, webEntriesWithoutAnAddressAreDisabledAndTutorialOpensTheLocalIndex) {
	// the test program's own directories hold no help pages: the tutorial entry has nothing to open
	QAction * tutorial = m_window->action("actionVisit_tutorial_site");
	ASSERT_TRUE(VlrSettings::localHelpFileUrl(VlrSettings::UT_TutorialSite, "en").isEmpty());
	EXPECT_FALSE(tutorial->isEnabled());
	EXPECT_EQ(tutorial->toolTip(), "No web address for the tutorial is configured and the help pages are not installed.");

	// the program run from its build tree
	BuildTreeDirectories directories;
	m_window->updateWebEntries();
	for (const auto & e : WEB_ENTRIES) {
		QAction * a = m_window->action(e.action);
		EXPECT_FALSE(a->isEnabled()) << e.action;
		EXPECT_EQ(a->toolTip(), e.noAddress) << e.action;
	}
	// the menu shows the tool tips of its entries
	EXPECT_TRUE(m_window->menuBar()->findChild<QMenu *>("menu_Help")->toolTipsVisible());
	// the start page leaves the news out: its table has the lists alone
	VlrWelcomeScreen * start = m_window->findChild<VlrWelcomeScreen *>();
	ASSERT_NE(start, nullptr);
	// The 20% column is the side bar of the news; without a news address it must be absent.
	EXPECT_FALSE(start->pageHtml().contains("width=\"20%\"")) << start->pageHtml().toStdString();

	QList<QUrl> opened;
	// Takes the place of the desktop: addresses are collected and true reports them as opened. It
	// refers to a local list, which must live as long as the window may open something.
	m_settings->m_urlOpener = [&opened](const QUrl & u) { opened.append(u); return true; };
	EXPECT_TRUE(tutorial->isEnabled());
	EXPECT_EQ(tutorial->toolTip(), "Opens the help pages installed with the program.");
	tutorial->trigger();
	ASSERT_EQ(opened.size(), 1);
	EXPECT_TRUE(opened.front().isLocalFile());
	EXPECT_EQ(QFileInfo(opened.front().toLocalFile()).fileName(), "help_index_en.html");
	EXPECT_TRUE(QFileInfo(opened.front().toLocalFile()).isFile());
	// a disabled entry reached anyway (a shortcut, the start page's link) opens nothing
	trigger("actionHelpVisitDiscussionForum");
	EXPECT_EQ(opened.size(), 1);
}


TEST_F(ActionsTest, webEntriesWithAddressesInTheSettingsStoreAct) {
	VlrLocalHttpServer news(200, "<p>News of the loopback server</p>");
	const QString changes = QString::fromStdString(m_tmp.writeFile("changes.txt", "Version 6.1.8\n- nothing new\n"));
	{
		// The inner block destroys the QSettings object, which writes its values out, before the
		// settings are read from the same store.
		QSettings store(ORG, APP);
		store.setValue("URLUpdateType_EN", QUrl::fromLocalFile(changes).toString());
		store.setValue("URLNewsFile_EN", news.url());
		store.setValue("URLForum_EN", "http://127.0.0.1:1/forum");
		store.setValue("URLTutorialSite_EN", "http://127.0.0.1:1/docs/");
	}
	// the program as started with this store
	m_window.reset();
	// The order counts: the old window is gone, the settings are read, then a new window is made.
	// The entries so get their state from the stored addresses as at a program start, not from a
	// later update call.
	m_settings->read();
	m_window.reset(new VlrMainWindow);
	for (const auto & e : WEB_ENTRIES) {
		QAction * a = m_window->action(e.action);
		EXPECT_TRUE(a->isEnabled()) << e.action;
		EXPECT_FALSE(a->toolTip().contains("No web address")) << a->toolTip().toStdString();
	}

	QList<QUrl> opened;
	m_settings->m_urlOpener = [&opened](const QUrl & u) { opened.append(u); return true; };
	trigger("actionHelpVisitDiscussionForum");
	trigger("actionVisit_tutorial_site");
	ASSERT_EQ(opened.size(), 2);
	EXPECT_EQ(opened[0], QUrl("http://127.0.0.1:1/forum"));
	EXPECT_EQ(opened[1], QUrl("http://127.0.0.1:1/docs/"));

	// the update check reads the address and tells its answer
	const VallornGuiTest::MessageBoxSeen seen =
		VallornGuiTest::expectNextMessageBox([&]() { trigger("actionHelpCheckForUpdates"); }, QMessageBox::Ok);
	EXPECT_TRUE(seen.appeared);

	// the start page asks the news server and shows its answer in the side bar
	VlrWelcomeScreen * start = m_window->findChild<VlrWelcomeScreen *>();
	ASSERT_NE(start, nullptr);
	ASSERT_TRUE(waitUntil([&]() { return start->textBrowser()->toPlainText().contains("News of the loopback server"); }, 30000))
		<< start->textBrowser()->toPlainText().toStdString();
	EXPECT_TRUE(start->pageHtml().contains("width=\"20%\""));
	// The update check read a local file, so the one request counted is that of the start page.
	EXPECT_EQ(news.requests(), 1);
}


TEST_F(ActionsTest, projectDirectoryOpensInTheFileManagerOnlyWhenSaved) {
	UrlRecorder recorder;
	QDesktopServices::setUrlHandler("file", &recorder, "open");
	const QString file = openExample("Wall1D");
	trigger("actionFileOpenProjectDir");
	// Clears the path to bring about a project that was never saved, without a dialog.
	VlrProjectHandlerTestAccess::setProjectFile(handler(), QString());
	const ModalSeen seen = runWithModals([&]() { trigger("actionFileOpenProjectDir"); }, { clickBox(QMessageBox::Ok) });
	QDesktopServices::unsetUrlHandler("file");
	EXPECT_EQ(seen.texts.value(0), "Please save the project file first!");
	ASSERT_EQ(recorder.m_urls.size(), 1);
	EXPECT_EQ(recorder.m_urls[0], QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}


TEST_F(ActionsTest, updateCheckFromTheMenuTellsTheResult) {
	// the interactive check shows its answer also when there is no newer version
	const QString changes = QString::fromStdString(m_tmp.writeFile("changes.txt", "Version 6.1.8\n- nothing new\n"));
	m_settings->m_urls[VlrSettings::UT_UpdateInfo] = { QUrl::fromLocalFile(changes).toString(), "" };
	m_window->updateWebEntries();
	const VallornGuiTest::MessageBoxSeen seen =
		VallornGuiTest::expectNextMessageBox([&]() { trigger("actionHelpCheckForUpdates"); }, QMessageBox::Ok);
	EXPECT_TRUE(seen.appeared);
}


TEST_F(ActionsTest, cleanProjectIsAnUndoableEdit) {
	openExample("Wall1D");
	VALLORN::Project & p = handler().project();
	const std::size_t materials = p.materials.m_materialReferences.size();
	// A copy under a new name that nothing in the project refers to, and so the one reference the
	// clean-up has to remove; the count is then back at its start value.
	VALLORN::MaterialReference unused = p.materials.m_materialReferences.at(0);
	unused.m_name = "unused";
	p.materials.m_materialReferences.push_back(unused);
	trigger("actionEditCleanProject");
	EXPECT_EQ(handler().project().materials.m_materialReferences.size(), materials);
	QUndoStack * stack = &VlrUndoStack::instance();
	ASSERT_NE(stack, nullptr);
	EXPECT_EQ(stack->undoText(), "Removed unused definitions");
	stack->undo();
	EXPECT_EQ(handler().project().materials.m_materialReferences.size(), materials + 1);
}


TEST_F(ActionsTest, aboutAndConstantsOpenFromTheHelpAndViewMenus) {
	VallornGuiTest::handleNextDialog([&]() { trigger("actionHelpAboutVallorn"); }, [](QDialog * d) {
		EXPECT_EQ(d->objectName(), "VlrAboutDialog");
	}, false);
	VallornGuiTest::handleNextDialog([&]() { trigger("actionViewConstants"); }, [](QDialog * d) {
		EXPECT_EQ(d->windowTitle(), "Built-in constants and definitions");
	}, false);
	VallornGuiTest::handleNextDialog([&]() { trigger("actionEditPreferences"); }, [](QDialog * d) {
		VlrPreferencesDialog * p = qobject_cast<VlrPreferencesDialog *>(d);
		ASSERT_NE(p, nullptr);
		EXPECT_EQ(p->tabWidget->currentIndex(), 0);
	}, false);
}


// *** window actions ***

/*! Whether each list with an assignment panel shows it, by the list's splitter (lower part open). */
std::vector<bool> assignmentPanelsShown(VlrMainWindow & w) {
	// Material list first, interface list second, then the assigned lists in the order
	// findChildren() gives. A list without a splitter fails and gets no entry, so the result is
	// shorter and the comparison in the test fails too.
	std::vector<QWidget *> lists{ w.findChild<VlrMaterialListWidget *>(), w.findChild<VlrInterfaceListWidget *>() };
	for (VlrAssignedListWidget * l : w.findChildren<VlrAssignedListWidget *>())
		lists.push_back(l);
	std::vector<bool> shown;
	for (QWidget * l : lists) {
		QSplitter * sp = l == nullptr ? nullptr : l->findChild<QSplitter *>();
		EXPECT_NE(sp, nullptr);
		// The second size is the height of the lower part; a collapsed part has 0.
		if (sp != nullptr)
			shown.push_back(sp->sizes().size() > 1 && sp->sizes()[1] > 0);
	}
	return shown;
}


TEST_F(ActionsTest, toggleAllAssignmentWindowsFollowsTheMaterialListsPanel) {
	m_window->resize(1300, 800);
	m_window->show();
	// Splitter sizes are real only in a window that is shown and laid out.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
	openExample("Wall1D");
	trigger("actionViewShowConstruction");
	VlrMaterialListWidget * materials = m_window->findChild<VlrMaterialListWidget *>();
	ASSERT_NE(materials, nullptr);
	QApplication::processEvents();
	const std::vector<bool> closed(assignmentPanelsShown(*m_window).size(), false);
	ASSERT_EQ(closed.size(), 6u) << "material, interface, output and three condition lists";
	EXPECT_EQ(assignmentPanelsShown(*m_window), closed);

	// the user opens the material list's panel with the list's own button
	QToolButton * own = qobject_cast<QToolButton *>(materials->toolBar->widgetForAction(materials->actionToggleAssignmentWindow));
	ASSERT_NE(own, nullptr);
	QTest::mouseClick(own, Qt::LeftButton);
	ASSERT_TRUE(materials->isDetailsPanelVisible());

	// the menu entry now closes all panels, the material list's one too
	QMenu * windowMenu = m_window->menuBar()->findChild<QMenu *>("menu_Window");
	ASSERT_NE(windowMenu, nullptr);
	QAction * toggle = m_window->action("actionWindowToggleVisibilityAssignmentWindows");
	ASSERT_TRUE(windowMenu->actions().contains(toggle));
	// The entry goes by the material list alone: its panel is open, so all are closed, though the
	// other five were closed already. From all closed it opens all six. At the end the material
	// panel is closed and the other five are open, and the entry opens again instead of closing.
	toggle->trigger();
	EXPECT_EQ(assignmentPanelsShown(*m_window), closed);
	// and the next time opens them all
	toggle->trigger();
	EXPECT_EQ(assignmentPanelsShown(*m_window), std::vector<bool>(closed.size(), true));
	// closed again by the material list's button, the menu entry opens them all once more
	QTest::mouseClick(own, Qt::LeftButton);
	ASSERT_FALSE(materials->isDetailsPanelVisible());
	toggle->trigger();
	EXPECT_EQ(assignmentPanelsShown(*m_window), std::vector<bool>(closed.size(), true));
}


/*! The entry of a menu of the menu bar with the text the user reads (without the '&' marks). */
QAction * menuEntry(VlrMainWindow & w, const char * menuName, const QString & text) {
	QMenu * menu = w.menuBar()->findChild<QMenu *>(menuName);
	if (menu == nullptr)
		return nullptr;
	// Looks at the entries of this menu, not at those of its sub-menus. text() returns a copy, so
	// removing the '&' marks leaves the action as it is.
	for (QAction * a : menu->actions())
		if (a->text().remove('&') == text)
			return a;
	return nullptr;
}


TEST_F(ActionsTest, materialStudyOpensFromTheToolsMenuWithTheProjectsMaterials) {
	QAction * entry = menuEntry(*m_window, "menu_Tools", "Material study");
	ASSERT_NE(entry, nullptr) << "Material study is an entry of the Tools menu";
	EXPECT_FALSE(entry->isEnabled()) << "no project open";
	const QString file = openExample("Wall1D");
	ASSERT_TRUE(entry->isEnabled());
	const int materials = int(handler().project().materials.m_materialReferences.size());
	ASSERT_GT(materials, 0);
	const bool shown = VallornGuiTest::handleNextDialog([&]() { entry->trigger(); }, [&](QDialog * d) {
		VlrMaterialStudyDialog * study = qobject_cast<VlrMaterialStudyDialog *>(d);
		ASSERT_NE(study, nullptr);
		// Compared as canonical paths, since a temporary directory may be reached through a
		// symbolic link and the two spellings may then differ.
		EXPECT_EQ(QFileInfo(study->lineEditProject->text()).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
		EXPECT_EQ(study->comboBoxReplacementMaterial->count(), materials);
	}, false);
	EXPECT_TRUE(shown);
}


TEST_F(ActionsTest, tryOutTwoDimensionalInputAsksBeforeOkDiscardsADrawing) {
	QAction * entry = menuEntry(*m_window, "menu_Help", "2D Construction Dialog...");
	ASSERT_NE(entry, nullptr);
	QStringList questions;
	bool stayedOpen = false;
	const bool shown = VallornGuiTest::handleNextDialog([&]() { entry->trigger(); }, [&](QDialog * d) {
		VlrInput2DConstructionDialog * input = qobject_cast<VlrInput2DConstructionDialog *>(d);
		ASSERT_NE(input, nullptr);
		VALLORN::Assignment brick(VALLORN::Assignment::AT_Material);
		brick.m_location = VALLORN::Assignment::AL_Element;
		brick.m_reference = "Material 1";
		// From element 0,0,0 to itself: the one cell of a grid of 0.25 by 0.5, which setData()
		// turns into one rectangle.
		brick.m_range.set(0, 0, 0, 0, 0, 0);
		input->setData({ 0.25 }, { 0.5 }, { brick });
		ASSERT_EQ(input->rectangles().size(), 1u);
		QPushButton * ok = input->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
		// Cancel in the question: back in the dialog with the drawing
		questions << VallornGuiTest::answerNextMessageBox([&]() { QTest::mouseClick(ok, Qt::LeftButton); }, QMessageBox::Cancel);
		// Taken down between the two clicks; afterwards the dialog is closed and could no longer
		// tell.
		stayedOpen = input->isVisible() && input->rectangles().size() == 1u;
		// Discard: the dialog closes
		questions << VallornGuiTest::answerNextMessageBox([&]() { QTest::mouseClick(ok, Qt::LeftButton); }, QMessageBox::Discard);
		EXPECT_FALSE(input->isVisible());
	}, true);
	EXPECT_TRUE(shown);
	EXPECT_TRUE(stayedOpen);
	const QString question = "The drawing is not taken into any project. Discard the drawing?";
	EXPECT_EQ(questions, (QStringList{ question, question }));
	// without a drawing Ok closes at once
	const bool empty = VallornGuiTest::handleNextDialog([&]() { entry->trigger(); }, [&](QDialog * d) {
		const VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox([&]() {
			QTest::mouseClick(d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
		}, QMessageBox::Discard, nullptr, 300);
		EXPECT_FALSE(seen.appeared);
		EXPECT_FALSE(d->isVisible());
	}, true);
	EXPECT_TRUE(empty);
}


/*! Every action of a menu and of its sub-menus, the sub-menus' own actions included. */
void collectMenuActions(const QMenu * menu, QSet<const QAction *> & into, QSet<const QMenu *> & seen) {
	seen.insert(menu);
	for (const QAction * a : menu->actions()) {
		into.insert(a);
		// The set seen stops a menu from being entered twice, and so also an endless descent
		// should menus contain each other. The action that opens a sub-menu is counted as
		// reachable itself.
		if (a->menu() != nullptr && !seen.contains(a->menu()))
			collectMenuActions(a->menu(), into, seen);
	}
}


TEST_F(ActionsTest, everyActionOfTheWindowIsReachableFromAMenuAToolBarOrAButton) {
	// reachable only by shortcut or by a context menu, each with its reason
	const std::map<QString, const char *> notInMenusOrBars = {
		// none at present
	};
	m_window->resize(1300, 800);
	m_window->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
	openExample("Wall1D");
	m_settings->m_maxRecentProjects = 4;
	m_settings->m_recentProjects = QStringList{ m_root + "/a.v6p", m_root + "/b.v6p" };
	m_window->onUpdateRecentProjects();

	QSet<const QAction *> reachable;
	QSet<const QMenu *> menus;
	// the menu bar, with every sub-menu (recent projects, language)
	for (const QAction * top : m_window->menuBar()->actions()) {
		ASSERT_NE(top->menu(), nullptr) << top->text().toStdString();
		collectMenuActions(top->menu(), reachable, menus);
	}
	// the tool bars, and the tool buttons the user sees with a project open
	for (const QToolBar * bar : m_window->findChildren<QToolBar *>())
		if (bar->isVisibleTo(m_window.get()))
			for (const QAction * a : bar->actions())
				reachable.insert(a);
	// isVisibleTo() asks whether the button would show with the window, so buttons in closed
	// panels do not count. The default action is what a click on the button triggers.
	for (const QToolButton * b : m_window->findChildren<QToolButton *>())
		if (b->isVisibleTo(m_window.get()) && b->defaultAction() != nullptr)
			reachable.insert(b->defaultAction());

	// the window's action table: its own actions and the docks' switches
	QList<QAction *> table = m_window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
	// The switch of a dock belongs to the dock and is no direct child of the window, so the search
	// above does not find it.
	for (QDockWidget * d : m_window->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly))
		table.append(d->toggleViewAction());
	ASSERT_GE(table.size(), 45);
	QStringList unreachable, listedButReachable;
	int checked = 0;
	for (const QAction * a : table) {
		if (a->isSeparator())
			continue;
		++checked;
		const QString name = a->objectName().isEmpty() ? "'" + a->text() + "'" : a->objectName();
		const bool listed = notInMenusOrBars.count(a->objectName()) > 0;
		// Works both ways: an action that cannot be reached must be in the list of exceptions, and
		// one in that list must not be reachable, so that outdated exceptions come to light. While
		// the list is empty, each action of the table that is no separator has to be reachable.
		if (reachable.contains(a) && listed)
			listedButReachable << name;
		else if (!reachable.contains(a) && !listed)
			unreachable << name;
	}
	EXPECT_GE(checked, 45);
	EXPECT_TRUE(unreachable.isEmpty()) << "in no menu, tool bar or button: " << unreachable.join(", ").toStdString();
	EXPECT_TRUE(listedButReachable.isEmpty()) << "listed as shortcut-only but reachable: " << listedButReachable.join(", ").toStdString();
	// the named entries of the table are all there
	for (const char * n : { "actionMaterialStudy", "actionWindowToggleVisibilityAssignmentWindows", "actionUndo", "actionRedo",
							"actionHelp2DInputDialogTest", "actionViewConstants" })
		EXPECT_TRUE(reachable.contains(m_window->action(n))) << n;
}

#include "VlrMainWindowActions_test.moc"
