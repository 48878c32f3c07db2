/*	The new-project wizard driven as a user does, from the main window's New project action
	and from an importer's seed: what the made project holds, that it is written and runs in
	the console solver, and that a failure while the project is built keeps the wizard open.
*/
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeWidget>
#include <QWizard>

#include <KOR_Exception.h>
#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>
#include <Wendle_ParameterEdit.h>

#include <VallornGuiTestSupport.h>

#include "VlrClimateTreeSelector.h"
#include "VlrMaterialDBTestEntry.h"
#include "VlrNewProjectFlow.h"
#include "VlrNewProjectWPAssessments.h"
#include "VlrNewProjectWPCalculationType.h"
#include "VlrNewProjectWPGeometry.h"
#include "VlrNewProjectWPInterfaces.h"
#include "VlrNewProjectWPLocation.h"
#include "VlrNewProjectWPMaterials.h"
#include "VlrNewProjectWPOutputs.h"
#include "VlrNewProjectWizardDialog.h"
#include "VlrProjectCheck.h"
#include "VlrProjectCheckProgramContext.h"
#include "VlrProjectTestSupport.h"
#include "VlrMaterialDBWidget.h"
#include "VlrWorkerQueue.h"

using namespace VlrProjectTest;

namespace {

/*! Where the style puts a group box's title (an option filled as the box fills its own). */
QRect groupTitleRect(const QGroupBox * box) {
	QStyleOptionGroupBox option;
	option.initFrom(box);
	option.text = box->title();
	option.lineWidth = 1;
	option.midLineWidth = 0;
	option.textAlignment = Qt::Alignment(box->alignment());
	option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
	if (box->isCheckable())
		option.subControls |= QStyle::SC_GroupBoxCheckBox;
	option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
	return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

const char * const BRICK = "ClayBrick_101";
const char * const WOOL = "MineralWool_102";
const char * const PLASTER = "LimePlaster_103";

VALLORN::MaterialReference databaseMaterial(const std::string & name) {
	VALLORN::MaterialReference m;
	m.m_name = name;
	m.m_filePath = KOR::Path("${Material Database}/" + name + ".m6");
	return m;
}

/*! Shell command that runs the solver on a project file; its exit code. */
int runSolver(const QString & projectFile, std::string & output) {
	const QFileInfo f(projectFile);
	const std::string log = projectFile.toStdString() + ".out";
	const std::string cmd = "cd '" + f.absolutePath().toStdString() + "' && timeout 300 '" + std::string(VALLORN_SOLVER_EXE) +
							"' -x --num-threads=1 '" + f.fileName().toStdString() + "' < /dev/null > '" + log + "' 2>&1";
	const int rc = std::system(cmd.c_str());
	output = VallornTest::TempDir::readFile(log);
	return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

/*! Runs opener; the first time a modal window of type T is the active modal window, act is
	called with it (once; windows seen again later are left alone). Fails when none appears.
*/
template <class T>
void withModal(const std::function<void()> & opener, const std::function<void(T *)> & act, int timeoutMs = 30000) {
	bool handled = false;
	QTimer timer;
	timer.setInterval(10);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		T * t = qobject_cast<T *>(QApplication::activeModalWidget());
		if (t == nullptr || handled)
			return;
		handled = true;
		timer.stop();
		// after this timer slot, so that the nested event loops of act do not run inside it
		QTimer::singleShot(0, t, [&act, t]() { act(t); });
	});
	timer.start();
	opener();
	QElapsedTimer clock;
	clock.start();
	while (!handled && clock.elapsed() < timeoutMs)
		QTest::qWait(10);
	EXPECT_TRUE(handled) << "no " << T::staticMetaObject.className() << " appeared";
}

class NewProjectWizardTest : public HandlerFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		// the shipped example materials stand for the material database
		const fs::path db = m_tmp.m_path / "materials";
		fs::copy(examplesDir() / "materials", db, fs::copy_options::recursive);
		m_settings->m_directories[VlrSettings::DT_MaterialDB] = QString::fromStdString(db.string());
		m_settings->m_materialDB.clear();
		int id = 101;
		for (const char * name : { BRICK, WOOL, PLASTER })
			m_settings->m_materialDB.push_back(dbTestEntry(id++, QString::fromStdString((db / (std::string(name) + ".m6")).string()), true));
		m_window.reset(new VlrMainWindow);
		ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
	}
	void TearDown() override {
		m_window.reset();
		VlrProgramFixture::TearDown();
	}
	VlrProjectHandler & handler() { return m_window->m_projectHandler; }
	VALLORN::Project & project() { return handler().project(); }

	static void next(QWizard * w) { QTest::mouseClick(w->button(QWizard::NextButton), Qt::LeftButton); }
	/*! Replaces the text of the line edit as typed, then leaves it. */
	static void type(QLineEdit * edit, const QString & text) {
		edit->setFocus();
		edit->selectAll();
		QTest::keyClick(edit, Qt::Key_Delete);
		QTest::keyClicks(edit, text);
		QTest::keyClick(edit, Qt::Key_Tab);
	}
	/*! From the introduction to the materials page: the calculation type, 10 d, no climate
		(or the station the location page offers).
	*/
	static void toMaterialsPage(VlrNewProjectWizardDialog * w, bool thermal, bool climate = false) {
		next(w);
		next(w);
		ASSERT_EQ(w->currentPage(), w->m_pageCalculation);
		QTest::mouseClick(thermal ? w->m_pageCalculation->radioButtonPureThermal
								  : w->m_pageCalculation->radioButtonHygrothermalSimulation, Qt::LeftButton);
		QComboBox * unit = w->m_pageCalculation->comboBoxUnitDuration;
		unit->setCurrentIndex(unit->findText("d"));
		type(w->m_pageCalculation->lineEditDuration, "10");
		next(w);
		ASSERT_EQ(w->currentPage(), w->m_pageLocation);
		if (!climate)
			QTest::mouseClick(w->m_pageLocation->radioButtonNoClimateData, Qt::LeftButton);
		next(w);
		ASSERT_EQ(w->currentPage(), w->m_pageMaterials);
	}
	/*! On the interfaces page: the predefined interfaces after DIN 4108-3 inside and outside,
		which need no climate data (without climate data the page offers to skip them).
	*/
	static void standardInterfaces(VlrNewProjectWizardDialog * w) {
		VlrNewProjectWPInterfaces * page = w->m_pageInterfaces;
		if (page->checkBoxSkip->isChecked())
			QTest::mouseClick(page->checkBoxSkip, Qt::LeftButton, Qt::NoModifier, QPoint(8, page->checkBoxSkip->height() / 2));
		QTest::mouseClick(page->radioButtonInsideDIN, Qt::LeftButton, Qt::NoModifier, QPoint(8, page->radioButtonInsideDIN->height() / 2));
		QTest::mouseClick(page->radioButtonOutsideDIN, Qt::LeftButton, Qt::NoModifier, QPoint(8, page->radioButtonOutsideDIN->height() / 2));
	}
	/*! From the materials page through geometry and assessments, then Finish. The ice
		formation check stays off where asked: the solver cannot yet integrate its criterion.
	*/
	static void finish(VlrNewProjectWizardDialog * w, bool withoutIceCheck = false,
					   const std::function<void(VlrNewProjectWizardDialog *)> & onInterfaces = nullptr) {
		next(w);
		ASSERT_EQ(w->currentPage(), w->m_pageGeometry);
		next(w);
		ASSERT_EQ(w->currentPage(), w->m_pageInterfaces);
		if (onInterfaces)
			onInterfaces(w);
		next(w);
		ASSERT_EQ(w->currentPage(), w->m_pageOutputs);
		next(w);
		ASSERT_EQ(w->currentPage(), w->m_pageAssessments);
		if (withoutIceCheck && w->m_pageAssessments->checkBoxFrostDamages->isChecked())
			QTest::mouseClick(w->m_pageAssessments->checkBoxFrostDamages, Qt::LeftButton);
		QTest::mouseClick(w->button(QWizard::FinishButton), Qt::LeftButton);
	}
	/*! Opens the material database by the page's button and takes the named material. */
	static void takeMaterial(VlrNewProjectWizardDialog * w, const QString & name) {
		withModal<VlrMaterialDBWidget>([w]() { QTest::mouseClick(w->m_pageMaterials->pushButtonOpenMaterialDB, Qt::LeftButton); },
			[name](VlrMaterialDBWidget * db) {
				EXPECT_TRUE(importFromBrowser(db, name, true)) << name.toStdString();
				db->reject();
			});
	}
	/*! Runs opener and drives the wizard it opens. */
	static void withWizard(const std::function<void()> & opener, const std::function<void(VlrNewProjectWizardDialog *)> & drive) {
		withModal<VlrNewProjectWizardDialog>(opener, drive);
	}
	/*! Saves the open project as <name>.v6p and runs it in the solver: exit code 0. */
	void saveAndRun(const std::string & name) {
		const QString file = QString::fromStdString(m_tmp.path(name + "/" + name + ".v6p"));
		QDir().mkpath(QFileInfo(file).absolutePath());
		ASSERT_TRUE(handler().saveProject(nullptr, file, false));
		std::string output;
		EXPECT_EQ(runSolver(file, output), 0) << output;
		const fs::path results = fs::path(m_tmp.path(name)) / name / "results";
		EXPECT_TRUE(fs::exists(results / "Temperature profile.v6o")) << output;
	}

	/*! The errors the project check (the one the start runs) finds in the open project. */
	QStringList projectCheckErrors() {
		QStringList errors;
		for (const VlrProjectCheckFinding & f : runProjectChecks(project(), VlrProjectCheckProgramContext(handler())))
			for (const VlrProjectCheckMessage & m : f.messages)
				if (m.severity == PCS_Error)
					errors << m.code + ": " + m.text;
		return errors;
	}

	std::unique_ptr<VlrMainWindow>	m_window;
};

} // namespace


TEST_F(NewProjectWizardTest, defaultsWithOneMaterialMakeARunningProject) {
	QString title;
	withWizard([&]() { m_window->action("actionFileNew")->trigger(); }, [&](VlrNewProjectWizardDialog * dlg) {
		title = dlg->windowTitle();
		VallornGuiTest::screenshot(dlg, "Vallorn6_NewProjectWizard_Introduction");
		toMaterialsPage(dlg, false);
		EXPECT_FALSE(dlg->button(QWizard::NextButton)->isEnabled()) << "a project needs a material";
		takeMaterial(dlg, BRICK);
		EXPECT_TRUE(dlg->button(QWizard::NextButton)->isEnabled()) << "one material is enough";
		finish(dlg);
	});
	EXPECT_EQ(title, "New Project Assistant");
	ASSERT_TRUE(handler().isValid());
	EXPECT_TRUE(handler().isModified());
	EXPECT_TRUE(handler().projectFile().isEmpty());
	const VALLORN::Project & p = project();
	EXPECT_EQ(p.init.balanceEquationModule, "BEHeatMoisture");
	// the single layer of 0.1 m is refined as well, fine towards both surfaces
	const std::vector<double> & x = p.discretization.m_xSteps.m_values;
	EXPECT_GT(x.size(), 1u);
	EXPECT_NEAR(std::accumulate(x.begin(), x.end(), 0.0), 0.1, 1e-12);
	EXPECT_NEAR(x.front(), 0.001, 1e-12);
	EXPECT_NEAR(x.back(), 0.001, 1e-12);
	ASSERT_EQ(p.discretization.m_ySteps.size(), 1u);
	EXPECT_DOUBLE_EQ(p.discretization.m_ySteps.m_values[0], 1);
	ASSERT_EQ(p.materials.m_materialReferences.size(), 1u);
	EXPECT_EQ(p.materials.m_materialReferences[0].m_name, "Fired clay brick (example) [101]");
	const KOR::Flag & reinit = p.init.solverSettings.m_flag[VALLORN::SolverSettings::F_EnableAutoIntegratorReinitHeuristic];
	EXPECT_EQ(reinit.m_name, "EnableAutoIntegratorReinitHeuristic");
	EXPECT_FALSE(reinit.m_state) << "a one-dimensional construction runs without the reinit heuristic";
	// without climate data the predefined interfaces are skipped; the outputs are there
	EXPECT_TRUE(p.conditions.interfaces.empty());
	ASSERT_EQ(p.outputs.grids.size(), 2u);
	EXPECT_EQ(p.outputs.grids[0].m_name, "Fields/Profiles (1.5 d)");
	EXPECT_EQ(p.outputs.grids[1].m_name, "Single values (1 h)");
	EXPECT_EQ(p.outputs.files.size(), 4u + 6u);
	// without interfaces the solver has nothing to run against: written only
	const QString file = QString::fromStdString(m_tmp.path("Defaults.v6p"));
	ASSERT_TRUE(handler().saveProject(nullptr, file, false));
	EXPECT_NE(readFile(file).find("Surface temperature - outer surface"), std::string::npos);
}


TEST_F(NewProjectWizardTest, clickedTwoLayerWallIsSavedAndRunsInTheSolver) {
	withWizard([&]() { m_window->action("actionFileNew")->trigger(); }, [&](VlrNewProjectWizardDialog * dlg) {
			toMaterialsPage(dlg, false);
			takeMaterial(dlg, WOOL);
			next(dlg);
			ASSERT_EQ(dlg->currentPage(), dlg->m_pageGeometry);
			// one more layer by the arrow key: two layers are refined
			dlg->m_pageGeometry->spinBoxColumnCount->setFocus();
			QTest::keyClick(dlg->m_pageGeometry->spinBoxColumnCount, Qt::Key_Up);
			EXPECT_EQ(dlg->m_pageGeometry->tableWidgetLayers->rowCount(), 2);
			VallornGuiTest::screenshot(dlg, "Vallorn6_NewProjectWizard_GeometryTwoLayers");
			dlg->back();
			finish(dlg, true, standardInterfaces);
		});
	ASSERT_TRUE(handler().isValid());
	EXPECT_GT(project().discretization.m_xSteps.size(), 2u);
	const std::vector<double> & x = project().discretization.m_xSteps.m_values;
	EXPECT_NEAR(std::accumulate(x.begin(), x.end(), 0.0), 0.2, 1e-9);
	saveAndRun("TwoLayers");
}


/*	Three layers from the material database and "No location": the interfaces page offers only
	the climates that need no location climate, the made project passes the project check and
	runs.
*/
TEST_F(NewProjectWizardTest, threeLayersWithoutLocationGetClimatesThatRun) {
	withWizard([&]() { m_window->action("actionFileNew")->trigger(); }, [&](VlrNewProjectWizardDialog * dlg) {
			toMaterialsPage(dlg, false);
			for (const char * name : { BRICK, WOOL, PLASTER })
				takeMaterial(dlg, name);
			next(dlg);
			ASSERT_EQ(dlg->currentPage(), dlg->m_pageGeometry);
			dlg->m_pageGeometry->spinBoxColumnCount->setFocus();
			while (dlg->m_pageGeometry->spinBoxColumnCount->value() < 3)
				QTest::keyClick(dlg->m_pageGeometry->spinBoxColumnCount, Qt::Key_Up);
			dlg->back();
			finish(dlg, true, [](VlrNewProjectWizardDialog * w) {
				VlrNewProjectWPInterfaces * page = w->m_pageInterfaces;
				// the user wants the predefined interfaces all the same
				ASSERT_TRUE(page->checkBoxSkip->isChecked());
				QTest::mouseClick(page->checkBoxSkip, Qt::LeftButton, Qt::NoModifier, QPoint(8, page->checkBoxSkip->height() / 2));
				EXPECT_FALSE(page->radioButtonInsideWTANormalPlus5->isEnabled());
				EXPECT_FALSE(page->radioButtonOutsideFull->isEnabled());
				EXPECT_TRUE(page->radioButtonInsideDIN->isChecked());
				EXPECT_TRUE(page->radioButtonOutsideDIN->isChecked());
				VallornGuiTest::screenshot(w, "Vallorn6_NewProjectWizard_InterfacesNoLocation");
			});
		});
	ASSERT_TRUE(handler().isValid());
	ASSERT_EQ(project().conditions.interfaces.size(), 2u);
	EXPECT_EQ(project().materials.m_materialReferences.size(), 3u);
	const QStringList errors = projectCheckErrors();
	EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
	saveAndRun("ThreeLayersNoLocation");
}


/*	The default single layer of 0.1 m with "Create discretisation" ticked: it is refined like a
	layer of several, so that the made project passes the check the start runs and runs.
*/
TEST_F(NewProjectWizardTest, singleLayerIsDiscretisedAndPassesTheProjectCheck) {
	withWizard([&]() { m_window->action("actionFileNew")->trigger(); }, [&](VlrNewProjectWizardDialog * dlg) {
			toMaterialsPage(dlg, false);
			takeMaterial(dlg, BRICK);
			next(dlg);
			ASSERT_EQ(dlg->currentPage(), dlg->m_pageGeometry);
			EXPECT_EQ(dlg->m_pageGeometry->tableWidgetLayers->rowCount(), 1);
			EXPECT_TRUE(dlg->m_pageGeometry->checkBoxDiscretisation->isChecked());
			dlg->back();
			finish(dlg, true, standardInterfaces);
		});
	ASSERT_TRUE(handler().isValid());
	ASSERT_EQ(project().conditions.interfaces.size(), 2u);
	const std::vector<double> & x = project().discretization.m_xSteps.m_values;
	EXPECT_GT(x.size(), 1u);
	EXPECT_NEAR(std::accumulate(x.begin(), x.end(), 0.0), 0.1, 1e-12);
	for (double w : x) {
		EXPECT_GE(w, 0.001 - 1e-12);
		EXPECT_LE(w, 0.02 + 1e-12);
	}
	// the brick covers every new column
	const VALLORN::Assignment * brick = nullptr;
	for (const VALLORN::Assignment & a : project().assignments.m_assignments)
		if (a.m_type == VALLORN::Assignment::AT_Material)
			brick = &a;
	ASSERT_NE(brick, nullptr);
	EXPECT_EQ(brick->m_range.m_left, 0u);
	EXPECT_EQ(brick->m_range.m_right, unsigned(x.size() - 1));
	const QStringList errors = projectCheckErrors();
	EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
	saveAndRun("SingleLayer");
}


TEST_F(NewProjectWizardTest, wallWithClimateAndThePredefinedInterfacesAndOutputsRunsAsItIs) {
	// the example climate as the only station of the climate database: the location page offers it
	const QString climateDB = QString::fromStdString(m_tmp.path("climateDB"));
	m_settings->m_directories[VlrSettings::DT_ClimateDB] = climateDB;
	ZELM::ClimateDataLoader loader;
	loader.readClimateData(KOR::Path((examplesDir() / "ExteriorWall" / "climate" / "Vallornheim.epw").string()), false);
	loader.m_city = "Vallornheim";
	QDir().mkpath(climateDB + "/DE");
	loader.writeClimateDataKOR(KOR::Path((climateDB + "/DE/Vallornheim.c6b").toStdString()));
	withWizard([&]() { m_window->action("actionFileNew")->trigger(); }, [&](VlrNewProjectWizardDialog * dlg) {
		toMaterialsPage(dlg, false, true);
		takeMaterial(dlg, BRICK);
		next(dlg);
		dlg->m_pageGeometry->spinBoxColumnCount->setFocus();
		QTest::keyClick(dlg->m_pageGeometry->spinBoxColumnCount, Qt::Key_Up);
		next(dlg);
		ASSERT_EQ(dlg->currentPage(), dlg->m_pageInterfaces);
		// with climate data the page offers its presets as they are
		EXPECT_FALSE(dlg->m_pageInterfaces->checkBoxSkip->isChecked());
		EXPECT_TRUE(dlg->m_pageInterfaces->radioButtonInsideWTANormalPlus5->isChecked());
		EXPECT_TRUE(dlg->m_pageInterfaces->radioButtonOutsideFull->isChecked());
		VallornGuiTest::screenshot(dlg, "Vallorn6_NewProjectWizard_Interfaces");
		next(dlg);
		ASSERT_EQ(dlg->currentPage(), dlg->m_pageOutputs);
		// the group titles are whole: the style's label rectangle holds the title's full advance
		for (QGroupBox * g : dlg->m_pageOutputs->findChildren<QGroupBox *>())
			EXPECT_GE(groupTitleRect(g).width(), g->fontMetrics().horizontalAdvance(g->title())) << g->title().toStdString();
		VallornGuiTest::screenshot(dlg, "Vallorn6_NewProjectWizard_Outputs");
		next(dlg);
		ASSERT_EQ(dlg->currentPage(), dlg->m_pageAssessments);
		QTest::mouseClick(dlg->m_pageAssessments->checkBoxFrostDamages, Qt::LeftButton);
		QTest::mouseClick(dlg->button(QWizard::FinishButton), Qt::LeftButton);
	});
	ASSERT_TRUE(handler().isValid());
	const VALLORN::Project & p = project();
	EXPECT_NE(p.init.climateDataFilePath.str().find("Vallornheim.c6b"), std::string::npos);
	ASSERT_EQ(p.conditions.interfaces.size(), 2u);
	const VALLORN::Interface & inside = p.conditions.interfaces[0];
	const VALLORN::Interface & outside = p.conditions.interfaces[1];
	EXPECT_EQ(inside.m_climateTypeIndoor, VALLORN::Interface::CTI_IndoorWTA);
	EXPECT_EQ(inside.m_indoorWTAType, VALLORN::Interface::WTA_IndoorWTANormalp5Load);
	EXPECT_EQ(outside.m_climateTypeOutdoor, VALLORN::Interface::CTO_OutdoorUserData);
	EXPECT_DOUBLE_EQ(outside.m_para[VALLORN::Interface::P_Orientation].get_value("Deg"), 270);
	EXPECT_DOUBLE_EQ(outside.m_para[VALLORN::Interface::P_Inclination].get_value("Deg"), 90);
	saveAndRun("WithClimate");
	const fs::path results = fs::path(m_tmp.path("WithClimate")) / "WithClimate" / "results";
	for (const char * f : { "Surface temperature - outer surface.v6o", "Surface heat flux - inner surface.v6o",
							"Moisture content integral.v6o" })
		EXPECT_TRUE(fs::exists(results / f)) << f;
}


namespace {

/*! A seeded construction: type, layers from outside in, which side is outside. */
struct SeedCase {
	const char *	name;
	int				geometryType;
	bool			leftSideOutside;
	bool			hygrothermal;
	/*! Expected layer thicknesses in grid order (left to right, bottom to top). */
	std::vector<double>			steps;
	/*! Expected material of each layer in grid order. */
	std::vector<std::string>	materials;
	/*! Interface on the side of grid index 0 and on the last one. */
	const char *	firstSide;
	const char *	lastSide;
};

class SeededWizardTest : public NewProjectWizardTest, public ::testing::WithParamInterface<SeedCase> {};

} // namespace


TEST_P(SeededWizardTest, seededThreeLayerConstructionIsLaidOutAndRuns) {
	const SeedCase & c = GetParam();
	VlrNewProjectWizardSeed seed;
	seed.m_description = "Imported wall";
	seed.m_hygrothermal = c.hygrothermal;
	seed.m_noClimateData = true;
	for (const char * m : { BRICK, WOOL, PLASTER }) {
		VlrNewProjectWizardSeed::MaterialEntry e;
		e.m_sourceName = m;
		e.m_materialReference = databaseMaterial(m);
		seed.m_materials.push_back(e);
	}
	seed.m_geometryType = c.geometryType;
	seed.m_layers = { { 0.24, BRICK }, { 0.1, WOOL }, { 0.015, PLASTER } };
	seed.m_leftSideOutside = c.leftSideOutside;
	withWizard([&]() { EXPECT_TRUE(VlrNewProjectFlow::newProjectFromSeed(m_window.get(), seed)); }, [&](VlrNewProjectWizardDialog * dlg) {
			toMaterialsPage(dlg, !c.hygrothermal);
			VallornGuiTest::screenshot(dlg, QString("Vallorn6_NewProjectWizard_Seeded_") + c.name);
			EXPECT_TRUE(dlg->button(QWizard::NextButton)->isEnabled());
			finish(dlg, true, standardInterfaces);
		});
	ASSERT_TRUE(handler().isValid());
	const VALLORN::Project & p = project();
	EXPECT_EQ(p.init.balanceEquationModule, c.hygrothermal ? "BEHeatMoisture" : "BEHeat");
	const bool horizontal = c.geometryType == VlrNewProjectWPGeometry::GT_1DHorizontal;
	const std::vector<double> & grid = (horizontal ? p.discretization.m_ySteps : p.discretization.m_xSteps).m_values;
	ASSERT_GT(grid.size(), 3u) << "three layers are refined";
	// the material layers in grid order, each with its total thickness
	std::vector<std::pair<unsigned int, std::string>> starts;
	std::vector<double> widths;
	std::string first, last;
	for (const VALLORN::Assignment & a : p.assignments.m_assignments) {
		const unsigned int lo = horizontal ? a.m_range.m_bottom : a.m_range.m_left;
		const unsigned int hi = horizontal ? a.m_range.m_top : a.m_range.m_right;
		if (a.m_type == VALLORN::Assignment::AT_Material)
			starts.emplace_back(lo, a.m_reference);
		if (a.m_type == VALLORN::Assignment::AT_Interface) {
			const bool firstSide = a.m_location == VALLORN::Assignment::AL_Left || a.m_location == VALLORN::Assignment::AL_Bottom;
			EXPECT_EQ(lo, firstSide ? 0u : grid.size() - 1);
			EXPECT_EQ(hi, lo);
			(firstSide ? first : last) = a.m_reference;
		}
	}
	std::sort(starts.begin(), starts.end());
	std::vector<std::string> materials;
	for (std::size_t i = 0; i < starts.size(); ++i) {
		materials.push_back(starts[i].second);
		const unsigned int end = i + 1 < starts.size() ? starts[i + 1].first : static_cast<unsigned int>(grid.size());
		double w = 0;
		for (unsigned int k = starts[i].first; k < end; ++k)
			w += grid[k];
		widths.push_back(w);
	}
	EXPECT_EQ(materials, c.materials);
	ASSERT_EQ(widths.size(), c.steps.size());
	for (std::size_t i = 0; i < widths.size(); ++i)
		EXPECT_NEAR(widths[i], c.steps[i], 1e-9) << materials[i];
	EXPECT_EQ(first, c.firstSide);
	EXPECT_EQ(last, c.lastSide);
	saveAndRun(c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeededWizardTest, ::testing::Values(
	SeedCase{ "wallOutsideLeft", VlrNewProjectWPGeometry::GT_1DVertical, true, true, { 0.24, 0.1, 0.015 },
			  { BRICK, WOOL, PLASTER }, "Outside", "Inside" },
	SeedCase{ "wallOutsideRight", VlrNewProjectWPGeometry::GT_1DVertical, false, true, { 0.015, 0.1, 0.24 },
			  { PLASTER, WOOL, BRICK }, "Inside", "Outside" },
	SeedCase{ "floorOutsideTop", VlrNewProjectWPGeometry::GT_1DHorizontal, true, true, { 0.015, 0.1, 0.24 },
			  { PLASTER, WOOL, BRICK }, "Inside", "Outside" },
	SeedCase{ "floorOutsideBottom", VlrNewProjectWPGeometry::GT_1DHorizontal, false, true, { 0.24, 0.1, 0.015 },
			  { BRICK, WOOL, PLASTER }, "Outside", "Inside" },
	SeedCase{ "thermalWall", VlrNewProjectWPGeometry::GT_1DVertical, true, false, { 0.24, 0.1, 0.015 },
			  { BRICK, WOOL, PLASTER }, "Outside", "Inside" }),
	[](const ::testing::TestParamInfo<SeedCase> & i) { return std::string(i.param.name); });


/*	Every station of the built-in climate database, picked in the location tree as a user
	picks it, gives a wall with the predefined climate interfaces that runs ten days in the
	console solver; the project refers to the station through the database placeholder.
*/
class BuiltInStationTest : public NewProjectWizardTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(BuiltInStationTest, wizardProjectWithTheStationRuns) {
	const QString station = GetParam();
	m_settings->m_directories[VlrSettings::DT_ClimateDB] = QString(VALLORN_SOURCE_DIR) + "/data/DB_climate";
	withWizard([&]() { m_window->action("actionFileNew")->trigger(); }, [&](VlrNewProjectWizardDialog * dlg) {
		next(dlg);
		next(dlg);
		ASSERT_EQ(dlg->currentPage(), dlg->m_pageCalculation);
		QComboBox * unit = dlg->m_pageCalculation->comboBoxUnitDuration;
		unit->setCurrentIndex(unit->findText("d"));
		type(dlg->m_pageCalculation->lineEditDuration, "10");
		next(dlg);
		ASSERT_EQ(dlg->currentPage(), dlg->m_pageLocation);
		VlrClimateTreeSelector * tree = dlg->m_pageLocation->widgetTreeSelectorDatabase;
		QTreeWidget * view = tree->treeWidget();
		const QList<QTreeWidgetItem *> found = view->findItems(station, Qt::MatchExactly | Qt::MatchRecursive, 1);
		ASSERT_EQ(found.size(), 1);
		view->scrollToItem(found.first());
		// on the station's name in column 1
		QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
						  QPoint(view->columnViewportPosition(1) + 20, view->visualItemRect(found.first()).center().y()));
		ASSERT_EQ(tree->currentClimate().m_name, station);
		next(dlg);
		ASSERT_EQ(dlg->currentPage(), dlg->m_pageMaterials);
		takeMaterial(dlg, BRICK);
		next(dlg);
		ASSERT_EQ(dlg->currentPage(), dlg->m_pageGeometry);
		dlg->m_pageGeometry->spinBoxColumnCount->setFocus();
		QTest::keyClick(dlg->m_pageGeometry->spinBoxColumnCount, Qt::Key_Up);
		next(dlg);
		ASSERT_EQ(dlg->currentPage(), dlg->m_pageInterfaces);
		EXPECT_TRUE(dlg->m_pageInterfaces->radioButtonOutsideFull->isChecked());
		next(dlg);
		next(dlg);
		ASSERT_EQ(dlg->currentPage(), dlg->m_pageAssessments);
		if (dlg->m_pageAssessments->checkBoxFrostDamages->isChecked())
			QTest::mouseClick(dlg->m_pageAssessments->checkBoxFrostDamages, Qt::LeftButton);
		QTest::mouseClick(dlg->button(QWizard::FinishButton), Qt::LeftButton);
	});
	ASSERT_TRUE(handler().isValid());
	const QString category = station == "Vallornheim" || station == "Kharsand" ? "Made up" : "United States";
	EXPECT_EQ(project().init.climateDataFilePath.str(), ("${Climate Database}/" + category + "/" + station + ".c6b").toStdString());
	std::string name = station.toStdString();
	name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }), name.end());
	saveAndRun(name);
}

INSTANTIATE_TEST_SUITE_P(Shipped, BuiltInStationTest, ::testing::Values("Sand Point (Alaska)", "Greensboro (North Carolina)",
	"Miami (Florida)", "Vallornheim", "Kharsand"), [](const ::testing::TestParamInfo<const char *> & info) {
		std::string name(info.param);
		name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }), name.end());
		return name;
	});


TEST_F(NewProjectWizardTest, failureWhileBuildingKeepsTheWizardOpenAndTheEntries) {
	VlrNewProjectWizardDialog * dlg = nullptr;
	bool stillOpen = false;
	QString description;
	QString boxTitle, boxText;
	withWizard([&]() { m_window->action("actionFileNew")->trigger(); }, [&](VlrNewProjectWizardDialog * w) {
		dlg = w;
		dlg->m_buildFault = [](VALLORN::Project &) { throw KOR::Exception("Grid cannot be made.", "[test]"); };
		toMaterialsPage(dlg, false);
		takeMaterial(dlg, BRICK);
		withModal<QMessageBox>([&]() { finish(dlg, false, standardInterfaces); }, [&](QMessageBox * box) {
			boxTitle = box->windowTitle();
			boxText = box->text();
			box->button(QMessageBox::Ok)->click();
		});
		// after the box: the wizard is still there, on its last page, with the material
		stillOpen = dlg->isVisible() && dlg->currentPage() == dlg->m_pageAssessments &&
					dlg->m_pageMaterials->materialReferences().size() == 1;
		dlg->m_buildFault = nullptr;
		QTest::mouseClick(dlg->button(QWizard::FinishButton), Qt::LeftButton);
	});
	EXPECT_EQ(boxTitle, "Creating the project failed");
	EXPECT_NE(boxText.indexOf("Grid cannot be made."), -1) << boxText.toStdString();
	EXPECT_TRUE(stillOpen);
	ASSERT_TRUE(handler().isValid()) << "Finish after the failure makes the project";
	EXPECT_EQ(project().conditions.interfaces.size(), 2u) << "the failed attempt left nothing behind";
	EXPECT_EQ(project().materials.m_materialReferences.size(), 1u);
}


TEST_F(NewProjectWizardTest, cancelKeepsTheOpenProject) {
	const QString file = copyExample(m_tmp.m_path / "open", "ExteriorWall");
	handler().loadProject(nullptr, file, true);
	ASSERT_TRUE(handler().isValid());
	withWizard([&]() { EXPECT_FALSE(VlrNewProjectFlow::newProject(m_window.get())); }, [&](VlrNewProjectWizardDialog * dlg) {
		next(dlg);
		QTest::mouseClick(dlg->button(QWizard::CancelButton), Qt::LeftButton);
	});
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(handler().projectFile(), file);
}


TEST_F(NewProjectWizardTest, theWizardKeepsItsSizeFromPageToPage) {
	// Next stays under the pointer: no page makes the dialog grow or shrink
	withWizard([&]() { m_window->action("actionFileNew")->trigger(); }, [&](VlrNewProjectWizardDialog * dlg) {
		const QSize first = dlg->size();
		QStringList pages;
		auto record = [&]() {
			QApplication::processEvents();
			pages << QString("%1 %2x%3").arg(dlg->currentPage()->objectName()).arg(dlg->width()).arg(dlg->height());
			EXPECT_EQ(dlg->size(), first) << pages.join(", ").toStdString();
		};
		record();
		toMaterialsPage(dlg, false);
		record();
		takeMaterial(dlg, BRICK);
		for (QWizardPage * p : std::initializer_list<QWizardPage *>{ dlg->m_pageGeometry, dlg->m_pageInterfaces,
																	 dlg->m_pageOutputs, dlg->m_pageAssessments }) {
			next(dlg);
			ASSERT_EQ(dlg->currentPage(), p);
			record();
		}
		// and back again
		for (int i = 0; i < 4; ++i) {
			QTest::mouseClick(dlg->button(QWizard::BackButton), Qt::LeftButton);
			record();
		}
		const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
		EXPECT_LE(dlg->height(), screen.height());
		EXPECT_LE(dlg->width(), screen.width());
		// the picture beside the pages is not cut where the screen is tall enough
		const int picture = dlg->currentPage()->pixmap(QWizard::WatermarkPixmap).height();
		if (screen.height() >= picture + 200) {
			EXPECT_GE(dlg->height(), picture) << pages.join(", ").toStdString();
		}
		dlg->reject();
	});
}
