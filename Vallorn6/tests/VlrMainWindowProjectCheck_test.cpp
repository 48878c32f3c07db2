/*	The main window's project check as the user meets it: the check after loading and after
	every kind of edit, the check button and the material list that show its results, the
	results dialog with its edit and replace requests, the offer to replace deprecated
	materials after loading, the help page of a rule code, and the time a check takes on the
	shipped examples.
*/
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <QUrl>

#include <iostream>

#include <VallornGuiTestSupport.h>

#include <VALLORN_Project.h>
#include <Wendle_Directories.h>

#include "VlrConstructionWidget.h"
#include "VlrMaterialCheckDialog.h"
#include "VlrMaterialEditDialog.h"
#include "VlrMaterialListWidget.h"
#include "VlrProjectCheck.h"
#include "VlrProjectCheckProgramContext.h"
#include "VlrProjectTestSupport.h"
#include "VlrThreadBase.h"
#include "VlrToolBar.h"
#include "VlrUndoLocationParameter.h"
#include "VlrUndoSolverSettings.h"
#include "VlrUndoStack.h"
#include "VlrWorkerQueue.h"

using namespace VlrProjectTest;

namespace {

typedef VALLORN::SolverSettings SS;
typedef VALLORN::Init INIT;

/*! Style sheet and tool tip the check button shows for a worst severity and a count. */
std::pair<QString, QString> buttonLook(int severity, int count) {
	switch (severity) {
		case 1: return { "QPushButton { background-color: #FFFF80; }", QString("Project check: %1 material warnings.").arg(count) };
		case 2: return { "QPushButton { background-color: #FFB347; }", QString("Project check: %1 materials with potential errors.").arg(count) };
		case 3: return { "QPushButton { background-color: #FF8080; }", QString("Project check: %1 material errors.").arg(count) };
		default: return { QString(), "Checks the current project for errors and warnings." };
	}
}

class ProjectCheckWindowTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		// the built-in database of the source tree; an empty user database
		m_settings->m_directories[VlrSettings::DT_MaterialDB] = QString(VALLORN_SOURCE_DIR) + "/data/DB_materials";
		QDir().mkpath(QString::fromStdString(m_tmp.path("userdb")));
		m_settings->m_directories[VlrSettings::DT_UserMaterialDB] = QString::fromStdString(m_tmp.path("userdb"));
		m_window.reset(new VlrMainWindow);
		m_window->resize(1300, 800);
		m_window->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
		ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
		ASSERT_FALSE(m_settings->m_materialDB.empty());
		m_construction = m_window->findChild<VlrConstructionWidget *>();
		m_list = m_window->findChild<VlrMaterialListWidget *>();
		m_undo = &VlrUndoStack::instance();
		ASSERT_TRUE(m_construction && m_list && m_undo);
		QAction * check = m_construction->findChild<QAction *>("actionCheckProject");
		ASSERT_NE(check, nullptr);
		m_button = m_construction->toolBar()->m_actionButtons.at(check);
	}
	void TearDown() override {
		m_window.reset();
		VlrProgramFixture::TearDown();
	}

	VlrProjectHandler & handler() { return m_window->m_projectHandler; }
	VALLORN::Project & project() { return handler().project(); }
	const VALLORN::MaterialReference & reference(const std::string & name) {
		auto & refs = project().materials.m_materialReferences;
		return refs[VALLORN::firstIndexWithName(refs, name)];
	}
	/*! Wall1D with its brick taken from a file of the built-in database. */
	QString wallWithBrick(const std::string & databaseFile) {
		const QString file = copyExample(m_tmp.m_path, "Wall1D");
		replaceInFile(file, "${Example Materials}/ClayBrick_101.m6", "${Material Database}/" + databaseFile);
		return file;
	}
	/*! Loads the file; the box that follows the loading gets the button. Its text. */
	QString loadAnswering(const QString & file, QMessageBox::StandardButton button) {
		const ModalSeen seen = runWithModals([&]() { handler().loadProject(m_window.get(), file, false); },
			{ [this, button](QWidget * w) {
				m_findingsWhileAsked = m_window->projectCheckResults();
				clickBox(button)(w);
			} });
		EXPECT_TRUE(handler().isValid());
		EXPECT_TRUE(VallornGuiTest::waitFor([this]() { return !m_window->isProjectCheckPending(); }));
		return seen.texts.value(0);
	}
	/*! The rule codes of the stored findings about an object, in order. */
	static QStringList codesOf(const VlrProjectCheckFindings & findings, const QString & name) {
		QStringList codes;
		for (const VlrProjectCheckFinding & f : findings)
			if (f.objectName == name)
				for (const VlrProjectCheckMessage & m : f.messages)
					codes << m.code;
		return codes;
	}
	QStringList codesOf(const QString & name) const { return codesOf(m_window->projectCheckResults(), name); }
	QStringList allCodes() const {
		QStringList codes;
		for (const VlrProjectCheckFinding & f : m_window->projectCheckResults())
			for (const VlrProjectCheckMessage & m : f.messages)
				codes << m.code;
		return codes;
	}
	/*! The check button shows the worst severity and the count of the stored findings, which a
		check of the project as it is now gives as well.
	*/
	void expectButtonShowsTheCurrentCheck() {
		const VlrProjectCheckFindings now = runProjectChecks(project(), VlrProjectCheckProgramContext(handler()));
		int worst = 0;
		for (const VlrProjectCheckFinding & f : now)
			worst = std::max(worst, f.severity);
		EXPECT_EQ(m_window->worstCheckSeverity(), worst);
		EXPECT_EQ(m_window->projectCheckResults().size(), now.size());
		const auto look = buttonLook(worst, int(now.size()));
		EXPECT_EQ(m_button->styleSheet(), look.first);
		EXPECT_EQ(m_button->toolTip(), look.second);
	}
	/*! Tool tip of a material in the "Materials" dock. */
	QString listToolTip(const QString & name) {
		for (int r = 0; r < m_list->tableWidget->rowCount(); ++r)
			if (QTableWidgetItem * item = m_list->tableWidget->item(r, 1))
				if (item->text() == name)
					return item->toolTip();
		ADD_FAILURE() << "no row " << name.toStdString();
		return QString();
	}
	/*! The tree item of the first message with this code under the named finding. */
	static QTreeWidgetItem * messageItem(QTreeWidget * tree, const QString & name, const QString & code) {
		for (int c = 0; c < tree->topLevelItemCount(); ++c)
			for (int f = 0; f < tree->topLevelItem(c)->childCount(); ++f) {
				QTreeWidgetItem * finding = tree->topLevelItem(c)->child(f);
				if (finding->text(0) != name)
					continue;
				if (code.isEmpty())
					return finding;
				for (int m = 0; m < finding->childCount(); ++m)
					if (finding->child(m)->data(0, Qt::UserRole + 2).toString() == code)
						return finding->child(m);
			}
		return nullptr;
	}
	/*! Opens the results dialog with the check button; fill gets the dialog's tree and edit
		button, then the dialog is closed (when fill has not ended it).
	*/
	void withResultsDialog(const std::function<void(QTreeWidget *, QPushButton *)> & fill) {
		ASSERT_TRUE(VallornGuiTest::handleNextDialog([this]() { QTest::mouseClick(m_button, Qt::LeftButton); },
			[&](QDialog * d) {
				ASSERT_NE(qobject_cast<VlrMaterialCheckDialog *>(d), nullptr);
				QTreeWidget * tree = d->findChild<QTreeWidget *>("treeWidget");
				QPushButton * edit = d->findChild<QPushButton *>("pushButtonEditMaterial");
				ASSERT_TRUE(tree && edit);
				d->findChild<QCheckBox *>("checkBoxShowWarnings")->setChecked(true);
				fill(tree, edit);
			}, false));
	}

	VallornTest::TempDir			m_tmp{ "vlr_window_check" };
	std::unique_ptr<VlrMainWindow>	m_window;
	VlrConstructionWidget *			m_construction = nullptr;
	VlrMaterialListWidget *			m_list = nullptr;
	QUndoStack *					m_undo = nullptr;
	QPushButton *					m_button = nullptr;
	VlrProjectCheckFindings			m_findingsWhileAsked;
};


TEST_F(ProjectCheckWindowTest, withoutProjectTheButtonIsPlainAndNothingIsStored) {
	EXPECT_TRUE(m_window->projectCheckResults().empty());
	EXPECT_EQ(m_window->worstCheckSeverity(), 0);
	EXPECT_EQ(m_button->toolTip(), "Checks the current project for errors and warnings.");
	EXPECT_EQ(m_button->styleSheet(), QString());
}


TEST_F(ProjectCheckWindowTest, loadOffersTheReplacementAndUndoRestoresReferenceAndFindings) {
	const QString text = loadAnswering(wallWithBrick("OldFacingBrick_301.m6"), QMessageBox::Yes);
	EXPECT_EQ(text, "This project uses deprecated material data sets.\n\n"
					"ClayBrick → Facing brick (made-up) (ID 303)\n\n"
					"Replace all available materials now?");
	// the check ran on loading, before the question
	EXPECT_EQ(codesOf(m_findingsWhileAsked, "ClayBrick").value(0), "Material.Deprecated");

	EXPECT_EQ(reference("ClayBrick").m_filePath.str(), "${Material Database}/FacingBrick_303.m6");
	EXPECT_EQ(reference("ClayBrick").m_name, "ClayBrick");
	ASSERT_EQ(m_undo->count(), 1);
	EXPECT_EQ(m_undo->undoText(), "Replaced deprecated materials");
	EXPECT_FALSE(codesOf("ClayBrick").contains("Material.Deprecated"));
	EXPECT_FALSE(listToolTip("ClayBrick").contains("obsolete"));
	expectButtonShowsTheCurrentCheck();

	m_window->action("actionUndo")->trigger();
	EXPECT_EQ(reference("ClayBrick").m_filePath.str(), "${Material Database}/OldFacingBrick_301.m6");
	EXPECT_EQ(codesOf("ClayBrick"), codesOf(m_findingsWhileAsked, "ClayBrick"));
	EXPECT_EQ(allCodes().size(), [this]() {
		int n = 0;
		for (const VlrProjectCheckFinding & f : m_findingsWhileAsked)
			n += int(f.messages.size());
		return n;
	}());
	// the deprecated data set is a warning of the check, and a replaceable one in the list
	EXPECT_EQ(listToolTip("ClayBrick"), "${Material Database}/OldFacingBrick_301.m6\n\n"
										"Project check contains a warning.\n"
										"Material is obsolete and can be replaced by material ID 303.");
	expectButtonShowsTheCurrentCheck();
}


TEST_F(ProjectCheckWindowTest, declinedOfferChangesNothingAndTheDialogReplacesOneMaterial) {
	loadAnswering(wallWithBrick("OldFacingBrick_301.m6"), QMessageBox::No);
	EXPECT_EQ(reference("ClayBrick").m_filePath.str(), "${Material Database}/OldFacingBrick_301.m6");
	EXPECT_EQ(m_undo->count(), 0);
	EXPECT_FALSE(handler().isModified());

	withResultsDialog([](QTreeWidget * tree, QPushButton * edit) {
		QTreeWidgetItem * deprecated = messageItem(tree, "ClayBrick", "Material.Deprecated");
		ASSERT_NE(deprecated, nullptr);
		tree->setCurrentItem(deprecated);
		ASSERT_TRUE(edit->isEnabled());
		EXPECT_EQ(edit->text(), "Replace");
		QTest::mouseClick(edit, Qt::LeftButton);
	});
	EXPECT_EQ(reference("ClayBrick").m_filePath.str(), "${Material Database}/FacingBrick_303.m6");
	ASSERT_EQ(m_undo->count(), 1);
	EXPECT_EQ(m_undo->undoText(), "Replaced deprecated material");
	EXPECT_FALSE(codesOf("ClayBrick").contains("Material.Deprecated"));
	expectButtonShowsTheCurrentCheck();

	m_undo->undo();
	EXPECT_EQ(reference("ClayBrick").m_filePath.str(), "${Material Database}/OldFacingBrick_301.m6");
	EXPECT_EQ(codesOf("ClayBrick").value(0), "Material.Deprecated");
	expectButtonShowsTheCurrentCheck();
}


TEST_F(ProjectCheckWindowTest, withAndWithoutSuccessorOneCommandReplacesThoseThatHaveOne) {
	const QString file = wallWithBrick("OldFacingBrick_301.m6");
	replaceInFile(file, "${Example Materials}/MineralWool_102.m6", "${Material Database}/OldInsulationBoard_601.m6");
	const QString text = loadAnswering(file, QMessageBox::Yes);
	EXPECT_EQ(text, "This project uses deprecated material data sets.\n\n"
					"ClayBrick → Facing brick (made-up) (ID 303)\n"
					"MineralWool (removed without replacement)\n\n"
					"Replace all available materials now?");
	EXPECT_EQ(reference("ClayBrick").m_filePath.str(), "${Material Database}/FacingBrick_303.m6");
	EXPECT_EQ(reference("MineralWool").m_filePath.str(), "${Material Database}/OldInsulationBoard_601.m6");
	EXPECT_EQ(m_undo->count(), 1);
	EXPECT_EQ(codesOf("MineralWool").value(0), "Material.Deprecated");
	m_undo->undo();
	EXPECT_EQ(reference("ClayBrick").m_filePath.str(), "${Material Database}/OldFacingBrick_301.m6");
}


/*! A worker standing in for a slow database reader. */
class SlowWorker : public VlrThreadBase {
public:
	explicit SlowWorker(int ms) : m_ms(ms) {}
	void run() override {
		QElapsedTimer t;
		t.start();
		while (t.elapsed() < m_ms && !stopRequested())
			QThread::msleep(5);
	}
	int m_ms;
};

TEST_F(ProjectCheckWindowTest, theOfferWaitsUntilTheDatabasesAreRead) {
	// while a reader runs the successors are not known yet: the offer follows its end
	VlrWorkerQueue::instance().queueWorkerThread(new SlowWorker(600));
	QElapsedTimer clock;
	clock.start();
	qint64 askedAfter = -1;
	bool readerDone = false;
	const ModalSeen seen = runWithModals([&]() { handler().loadProject(m_window.get(), wallWithBrick("OldFacingBrick_301.m6"), false); },
		{ [&](QWidget * w) {
			askedAfter = clock.elapsed();
			readerDone = !VlrWorkerQueue::instance().hasQueuedWorkers();
			clickBox(QMessageBox::No)(w);
		} });
	EXPECT_TRUE(readerDone);
	EXPECT_GE(askedAfter, 400);
	EXPECT_TRUE(seen.texts.value(0).contains("ClayBrick → Facing brick (made-up) (ID 303)")) << seen.texts.value(0).toStdString();
}


TEST_F(ProjectCheckWindowTest, aRemovedMaterialIsListedAndHasNoReplacement) {
	// nothing to replace: a message with the list, no question
	const QString text = loadAnswering(wallWithBrick("OldInsulationBoard_601.m6"), QMessageBox::Ok);
	EXPECT_EQ(text, "This project uses deprecated material data sets.\n\nClayBrick (removed without replacement)");
	EXPECT_EQ(m_undo->count(), 0);
	const QString box = VallornGuiTest::answerNextMessageBox(
		[this]() { m_window->onProjectCheckReplaceDeprecatedMaterialRequested("ClayBrick"); }, QMessageBox::Ok);
	EXPECT_EQ(box, "No replacement material is available for 'ClayBrick'.");
	EXPECT_EQ(m_undo->count(), 0);
	EXPECT_EQ(reference("ClayBrick").m_filePath.str(), "${Material Database}/OldInsulationBoard_601.m6");
}


TEST_F(ProjectCheckWindowTest, aProjectWithoutDeprecatedMaterialsAsksNothing) {
	const QString file = copyExample(m_tmp.m_path, "Wall1D");
	const VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox([&]() {
		handler().loadProject(m_window.get(), file, false);
		// the check after the loading is where a question would come from: it has run
		EXPECT_TRUE(VallornGuiTest::waitFor([this]() { return !m_window->isProjectCheckPending(); }));
	}, QMessageBox::Ok, nullptr, 300);
	EXPECT_FALSE(seen.appeared) << seen.text.toStdString();
	ASSERT_TRUE(handler().isValid());
	EXPECT_FALSE(m_window->isProjectCheckPending());
	expectButtonShowsTheCurrentCheck();
	// closing clears button and material list
	VlrProjectHandlerTestAccess::destroyProject(handler());
	EXPECT_TRUE(m_window->projectCheckResults().empty());
	EXPECT_EQ(m_button->toolTip(), "Checks the current project for errors and warnings.");
}


TEST_F(ProjectCheckWindowTest, theDialogsEditRequestOpensTheMaterialEditor) {
	loadAnswering(wallWithBrick("OldFacingBrick_301.m6"), QMessageBox::No);
	bool editorSeen = false;
	QPointer<QDialog> results;
	// the results dialog, then the material editor opened from it (rejected); the results
	// dialog closes itself after the request
	const ModalSeen seen = runWithModals([this]() { QTest::mouseClick(m_button, Qt::LeftButton); }, {
		[&results](QWidget * w) {
			results = qobject_cast<VlrMaterialCheckDialog *>(w);
			ASSERT_FALSE(results.isNull());
			QTreeWidget * tree = w->findChild<QTreeWidget *>("treeWidget");
			QPushButton * edit = w->findChild<QPushButton *>("pushButtonEditMaterial");
			// the deprecated brick is a warning, shown on request
			w->findChild<QCheckBox *>("checkBoxShowWarnings")->setChecked(true);
			QTreeWidgetItem * finding = messageItem(tree, "ClayBrick", QString());
			ASSERT_NE(finding, nullptr);
			tree->setCurrentItem(finding);
			ASSERT_TRUE(edit->isEnabled());
			EXPECT_EQ(edit->text(), "Edit");
			QTest::mouseClick(edit, Qt::LeftButton);
		},
		// the editor's notice that a built-in material cannot be saved
		clickBox(QMessageBox::Ok),
		[&editorSeen](QWidget * w) {
			editorSeen = qobject_cast<VlrMaterialEditDialog *>(w) != nullptr;
			if (QDialog * d = qobject_cast<QDialog *>(w))
				d->reject();
		} });
	EXPECT_EQ(seen.titles.size(), 3) << seen.titles.join(" / ").toStdString();
	EXPECT_TRUE(editorSeen);
	EXPECT_TRUE(results.isNull()) << "the results dialog closed after the request";
	EXPECT_EQ(m_undo->count(), 0);
}


/*! The script of modal windows as the results dialog above drives it, on a machine so loaded
	that the watcher looks while the dialog is active again between the notice box and the
	editor: the dialog is no new window and the editor still gets its step.
*/
TEST(ModalScript, aDialogActiveAgainBetweenTheWindowsItOpensIsNoNewWindow) {
	QDialog results;
	results.setWindowTitle("Results");
	QString editorTitle;
	const ModalSeen seen = runWithModals([&results]() { results.exec(); }, {
		[](QWidget * w) {
			QMessageBox::information(w, "Notice", "Read-only material");
			// the watcher's turn while the dialog is active again (a slow start of the editor)
			QTest::qWait(200);
			QDialog editor(w);
			editor.setWindowTitle("Editor");
			editor.exec();
			static_cast<QDialog *>(w)->accept();
		},
		clickBox(QMessageBox::Ok),
		[&editorTitle](QWidget * w) {
			editorTitle = w->windowTitle();
			static_cast<QDialog *>(w)->reject();
		} });
	EXPECT_EQ(seen.titles, QStringList({ "Results", "Notice", "Editor" }));
	EXPECT_EQ(editorTitle, "Editor");
	EXPECT_EQ(results.result(), int(QDialog::Accepted));
}


TEST_F(ProjectCheckWindowTest, anAssignmentIndexSelectsTheAssignmentOfItsList) {
	loadAnswering(wallWithBrick("OldFacingBrick_301.m6"), QMessageBox::No);
	m_list->setDetailsPanelVisible(false);
	const auto & list = project().assignments.m_assignments;
	int index = -1;
	for (std::size_t i = 0; i < list.size(); ++i)
		if (list[i].m_type == VALLORN::Assignment::AT_Material && list[i].m_reference == "ClayBrick")
			index = int(i);
	ASSERT_GE(index, 0);
	// no editor opens: the assignment is shown in the material list's assignment panel
	const VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox(
		[&]() { m_window->onProjectCheckObjectEditRequested(PCC_Materials, "ClayBrick", index); }, QMessageBox::Ok, nullptr, 200);
	EXPECT_FALSE(seen.appeared);
	EXPECT_TRUE(m_list->isDetailsPanelVisible());
}


/*! One modification type, with the data its senders attach. */
struct ModificationCase {
	const char *	name;
	int				type;
	int				kind;	// -1: no data, else the kind in the data argument
};

void PrintTo(const ModificationCase & c, std::ostream * os) { *os << c.name; }

class EveryModification : public ProjectCheckWindowTest, public ::testing::WithParamInterface<ModificationCase> {};

TEST_P(EveryModification, makesTheStoredFindingsCurrent) {
	loadAnswering(wallWithBrick("OldFacingBrick_301.m6"), QMessageBox::No);
	ASSERT_FALSE(allCodes().contains("SolverParameter.RelativeToleranceInvalid"));
	const ModificationCase & c = GetParam();
	quint32 cell[2] = { 0, 0 };
	void * data = c.type == VlrProjectHandler::MT_CELL_DIMENSION ? static_cast<void *>(cell)
				: c.kind < 0 ? nullptr : VlrUndoCommandBase::kindData(c.kind);
	KOR::Parameter & relTol = project().init.solverSettings.m_para[SS::P_RelTol];
	const double before = relTol.m_value;
	relTol.m_value = 0;
	handler().setModified(c.type, data);
	EXPECT_TRUE(allCodes().contains("SolverParameter.RelativeToleranceInvalid"));
	EXPECT_FALSE(m_window->isProjectCheckPending());
	EXPECT_EQ(m_window->worstCheckSeverity(), PCS_Error);
	expectButtonShowsTheCurrentCheck();
	relTol.m_value = before;
	handler().setModified(c.type, data);
	EXPECT_FALSE(allCodes().contains("SolverParameter.RelativeToleranceInvalid"));
	expectButtonShowsTheCurrentCheck();
}

INSTANTIATE_TEST_SUITE_P(Types, EveryModification, ::testing::Values(
	ModificationCase{ "assignments", VlrProjectHandler::MT_ASSIGNMENTS, -1 },
	ModificationCase{ "materialAdded", VlrProjectHandler::MT_MATERIAL_ADDED, -1 },
	ModificationCase{ "materialModified", VlrProjectHandler::MT_MATERIAL_MODIFIED, -1 },
	ModificationCase{ "materialRemoved", VlrProjectHandler::MT_MATERIAL_REMOVED, -1 },
	ModificationCase{ "definitionAdded", VlrProjectHandler::MT_DEFINITION_ADDED, VALLORN::Assignment::AT_Interface },
	ModificationCase{ "definitionModified", VlrProjectHandler::MT_DEFINITION_MODIFIED, VALLORN::Assignment::AT_FieldCondition },
	ModificationCase{ "definitionRemoved", VlrProjectHandler::MT_DEFINITION_REMOVED, VALLORN::Assignment::AT_Output },
	ModificationCase{ "listItemAdded", VlrProjectHandler::MT_LIST_ITEM_ADDED, 0 },
	ModificationCase{ "listItemModified", VlrProjectHandler::MT_LIST_ITEM_MODIFIED, 1 },
	ModificationCase{ "listItemRemoved", VlrProjectHandler::MT_LIST_ITEM_REMOVED, 2 },
	ModificationCase{ "cellDimension", VlrProjectHandler::MT_CELL_DIMENSION, -1 },
	ModificationCase{ "grid", VlrProjectHandler::MT_GRID, -1 },
	ModificationCase{ "solverSettings", VlrProjectHandler::MT_SOLVER_SETTINGS, -1 },
	ModificationCase{ "projectSettings", VlrProjectHandler::MT_PROJECT_SETTINGS, -1 },
	ModificationCase{ "outputSettings", VlrProjectHandler::MT_OUTPUT_SETTINGS, -1 },
	ModificationCase{ "location", VlrProjectHandler::MT_LOCATION, -1 },
	ModificationCase{ "sketchSettings", VlrProjectHandler::MT_SKETCH_SETTINGS, -1 },
	ModificationCase{ "all", VlrProjectHandler::MT_ALL, -1 }),
	[](const ::testing::TestParamInfo<ModificationCase> & i) { return std::string(i.param.name); });


TEST_F(ProjectCheckWindowTest, solverSettingsAndLocationEditsShowTheirFindingsAtOnceAndUndoClearsThem) {
	loadAnswering(wallWithBrick("OldFacingBrick_301.m6"), QMessageBox::No);
	const QStringList start = allCodes();
	ASSERT_FALSE(start.contains("SolverParameter.MaxKrylovDimensionInvalid"));

	SS settings = project().init.solverSettings;
	settings.m_para[SS::P_MaxKrylovDim].set(VALLORN::KeywordList::Keyword("SolverSettings::para_t", SS::P_MaxKrylovDim), 0, "---");
	(new VlrUndoSolverSettings("Krylov 0", settings))->push();
	EXPECT_TRUE(codesOf("Solver parameters").contains("SolverParameter.MaxKrylovDimensionInvalid"));
	EXPECT_EQ(m_window->worstCheckSeverity(), PCS_Error);
	expectButtonShowsTheCurrentCheck();
	m_undo->undo();
	EXPECT_EQ(allCodes(), start);

	// a custom location without longitude, for a climate file given
	const INIT & init = project().init;
	KOR::Flag custom;
	custom.set("UseCustomLocation", "true");
	KOR::Parameter latitude;
	latitude.set(VALLORN::KeywordList::Keyword("Init::para_t", INIT::P_Latitude), 51, "Deg");
	KOR::IntegerParameter timeZone;
	timeZone.m_name = "TimeZone";
	timeZone.m_value = 1;
	(new VlrUndoLocationParameter(KOR::Path("${Project Directory}/climate.epw"), custom, latitude, KOR::Parameter(),
								  timeZone, init.para[INIT::P_Albedo]))->push();
	EXPECT_TRUE(codesOf("Custom location").contains("ClimateData.CustomLocationLongitudeMissing"));
	expectButtonShowsTheCurrentCheck();
	m_undo->undo();
	EXPECT_EQ(allCodes(), start);
	expectButtonShowsTheCurrentCheck();
}


TEST_F(ProjectCheckWindowTest, theHelpButtonOpensTheLocalPageAtTheRuleCode) {
	// the local help of the source tree
	const QString app = Wendle::Directories::appname, dev = Wendle::Directories::devdir;
	Wendle::Directories::appname = "Vallorn6";
	Wendle::Directories::devdir = "Vallorn6/src";
	QList<QUrl> opened;
	m_settings->m_urlOpener = [&opened](const QUrl & u) { opened << u; return true; };
	loadAnswering(wallWithBrick("OldFacingBrick_301.m6"), QMessageBox::No);
	withResultsDialog([](QTreeWidget * tree, QPushButton *) {
		QTreeWidgetItem * deprecated = messageItem(tree, "ClayBrick", "Material.Deprecated");
		ASSERT_NE(deprecated, nullptr);
		tree->setCurrentItem(deprecated);
		QPushButton * help = tree->window()->findChild<QPushButton *>("pushButtonOpenHelp");
		ASSERT_TRUE(help->isEnabled());
		QTest::mouseClick(help, Qt::LeftButton);
	});
	// the program run from the build tree opens the help folder that its build assembled
	const QString helpDir = VlrSettings::helpDirectory();
	Wendle::Directories::appname = app;
	Wendle::Directories::devdir = dev;
	ASSERT_EQ(opened.size(), 1);
	EXPECT_EQ(opened[0].fragment(), "Material.Deprecated");
	EXPECT_EQ(opened[0].toLocalFile(), QDir::cleanPath(helpDir + "/ProjectChecks/ProjectChecks_en.html"));
	// that folder holds the page as the source tree has it
	QFile shown(opened[0].toLocalFile());
	QFile source(QString(VALLORN_SOURCE_DIR) + "/resources/help/ProjectChecks/ProjectChecks_en.html");
	ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
	ASSERT_TRUE(source.open(QIODevice::ReadOnly));
	EXPECT_EQ(shown.readAll(), source.readAll());
}


TEST(ProjectCheckHelpPageTest, everyRuleCodeHasItsAnchor) {
	// the codes the rules write, as they stand in the sources
	const QDir sources(QString(VALLORN_SOURCE_DIR) + "/Vallorn6/src/checks");
	const QRegularExpression codePattern("\"([A-Z][A-Za-z]+\\.[A-Z][A-Za-z]+)\"");
	QSet<QString> codes;
	for (const QString & name : sources.entryList({ "*.cpp" }, QDir::Files)) {
		QFile f(sources.absoluteFilePath(name));
		ASSERT_TRUE(f.open(QIODevice::ReadOnly));
		const QString text = QString::fromUtf8(f.readAll());
		for (auto it = codePattern.globalMatch(text); it.hasNext();)
			codes.insert(it.next().captured(1));
	}
	ASSERT_GT(codes.size(), 80);
	for (const char * lang : { "en", "de" }) {
		QFile page(QString(VALLORN_SOURCE_DIR) + "/resources/help/ProjectChecks/ProjectChecks_" + lang + ".html");
		ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << lang;
		const QString html = QString::fromUtf8(page.readAll());
		for (const QString & code : codes)
			EXPECT_TRUE(html.contains(QString("id=\"%1\"").arg(code))) << lang << " " << code.toStdString();
	}
}


TEST_F(ProjectCheckWindowTest, screenshotOfTheCheckButtonInEachColour) {
	loadAnswering(wallWithBrick("OldFacingBrick_301.m6"), QMessageBox::No);
	const QByteArray dir = qgetenv("VALLORN_SCREENSHOT_DIR");
	// the first show gave the window its first-start size; the construction page needs room
	m_window->resize(1500, 900);
	QApplication::processEvents();
	QList<QImage> strips;
	for (int severity = 0; severity <= 3; ++severity) {
		m_construction->updateProjectCheckButton(severity, 4);
		QApplication::processEvents();
		strips << m_button->grab().toImage();
		EXPECT_EQ(m_button->styleSheet(), buttonLook(severity, 4).first);
	}
	// the stored results come back with the next check
	m_window->updateProjectCheck();
	expectButtonShowsTheCurrentCheck();
	if (dir.isEmpty())
		return;
	int width = 0, height = 0;
	for (const QImage & s : strips) {
		width += s.width() + 8;
		height = std::max(height, s.height());
	}
	QImage all(width, height, QImage::Format_ARGB32);
	all.fill(Qt::white);
	QPainter p(&all);
	int x = 0;
	for (const QImage & s : strips) {
		p.drawImage(x, 0, s);
		x += s.width() + 8;
	}
	p.end();
	QDir().mkpath(QString::fromLocal8Bit(dir));
	// three times the size: the buttons are small
	EXPECT_TRUE(all.scaled(all.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
					.save(QDir(QString::fromLocal8Bit(dir)).absoluteFilePath("vallorn6-check-button-colours.png")));
	VallornGuiTest::screenshot(m_window.get(), "vallorn6-window-with-project-check");
	// the results of this project as the dialog shows them, the deprecated brick current
	withResultsDialog([](QTreeWidget * tree, QPushButton *) {
		tree->setCurrentItem(messageItem(tree, "ClayBrick", "Material.Deprecated"));
		VallornGuiTest::screenshot(tree, "vallorn6-project-check-dialog-of-a-project");
	});
}


TEST_F(ProjectCheckWindowTest, timeOfOneCheckOnEachShippedExample) {
	for (const char * example : { "Exfiltration1D", "ExteriorWall", "HeatedScreed2D", "RainPenetration1D", "SaltDrying1D",
								  "Section2D", "VOCEmission1D", "Wall1D" }) {
		// the examples as shipped (RainPenetration1D takes its climate from ExteriorWall)
		const QString file = QString::fromStdString((examplesDir() / example / (std::string(example) + ".v6p")).string());
		handler().loadProject(m_window.get(), file, true);
		ASSERT_TRUE(handler().isValid()) << example;
		QElapsedTimer t;
		t.start();
		const VlrProjectCheckFindings f = runProjectChecks(project(), VlrProjectCheckProgramContext(handler()));
		const qint64 ms = t.elapsed();
		int worst = 0;
		QStringList codes;
		for (const VlrProjectCheckFinding & x : f) {
			worst = std::max(worst, x.severity);
			for (const VlrProjectCheckMessage & m : x.messages)
				codes << QString("%1 (%2, %3)").arg(m.code, x.objectName).arg(m.severity);
		}
		std::cout << "[check time] " << example << ": " << ms << " ms, " << f.size() << " findings, worst " << worst
				  << (codes.isEmpty() ? "" : ": ") << codes.join("; ").toStdString() << std::endl;
		EXPECT_LT(worst, PCS_Error) << example << ": " << codes.join("; ").toStdString();
		VlrProjectHandlerTestAccess::destroyProject(handler());
	}
}

} // namespace
