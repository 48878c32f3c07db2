/*	Journey: a project of every geometry type the new-project wizard offers, made as a new user
	makes one: a description typed on the first page, two materials of the built-in database
	(a layer of each where the construction has layers), and there the check of each single
	layer asked for. Each project is saved with File, Save as and opened again with File, Open:
	it opens as it was saved, without a question and without a change (an offer to convert its
	outputs would be answered and leave a step on the undo stack); its input data report shows
	the description. The check of each single layer goes into the project only: the wizard
	changes no report setting. The wall, run with the console solver, gets an assessment report
	that checks it and offers its two layers, read by layers once the user chooses so.
	A roof made after such a wall, with the wizard's defaults, gets its moisture check too,
	whatever reading by layers the program keeps from the wall.
*/
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QWizard>

#include <VALLORN_Project.h>

#include <VallornGuiTestSupport.h>
#include <Wendle_RichTextEditWidget.h>

#include "VlrJourneySupport.h"
#include "VlrJourneyWizardSteps.h"
#include "VlrMaterialDBTestEntry.h"
#include "VlrMaterialDBWidget.h"
#include "VlrNewProjectWPAssessments.h"
#include "VlrNewProjectWPGeometry.h"
#include "VlrNewProjectWPInfo.h"
#include "VlrNewProjectWPMaterials.h"
#include "VlrNewProjectWizardDialog.h"
#include "VlrReportPreviewMoistAccumulationSettingsWidget.h"
#include "VlrReportSettings.h"
#include "VlrSettings.h"
#include "VlrUndoStack.h"

namespace {

/*! The materials of every project (database files without ".m6"): a layered construction
	gets one layer of each, from outside to inside.
*/
const char * const MATERIALS[] = { "LimePlaster_103", "ClayBrick_101" };

struct GeometryCase {
	int				type;		///< VlrNewProjectWPGeometry::GeometryType
	const char *	name;		///< for file names and messages
	bool			layered;	///< the single-layer check is offered
};

const GeometryCase GEOMETRIES[] = {
	{ VlrNewProjectWPGeometry::GT_1DVertical, "wall", true },
	{ VlrNewProjectWPGeometry::GT_1DHorizontal, "roof", true },
	{ VlrNewProjectWPGeometry::GT_2D, "section", false },
	{ VlrNewProjectWPGeometry::GT_3D, "solid", false },
	{ VlrNewProjectWPGeometry::GT_2DRotationSymmetric, "pipe", true },
	{ VlrNewProjectWPGeometry::GT_3DRotationSymmetric, "dome", false }
};

/*! What the user chooses in the wizard besides the geometry type. */
struct WizardChoice {
	std::vector<const char *>	materials;	///< imported from the database, in order
	int							layers;		///< layers (cells in each direction the type offers)
	bool						eachLayer;	///< "Check for each single layer" clicked
};

class JourneyWizardProjects : public VlrJourney::WizardJourneyFixture {
protected:
	/*! The wizard from File, New project, driven page by page for the geometry case: two
		layers of the two materials, each layer checked where the type offers it.
	*/
	void makeProject(const GeometryCase & g, const QString & description) {
		makeProject(g, description, WizardChoice{ { MATERIALS[0], MATERIALS[1] }, 2, g.layered });
	}

	/*! The wizard from File, New project, driven page by page as chosen. */
	void makeProject(const GeometryCase & g, const QString & description, const WizardChoice & choice) {
		VallornGuiTest::runModals([&]() { m_window->action("actionFileNew")->trigger(); }, [&](QWidget * m) {
			VlrNewProjectWizardDialog * w = qobject_cast<VlrNewProjectWizardDialog *>(m);
			ASSERT_NE(w, nullptr) << m->windowTitle().toStdString();
			next(w);		// past the welcome page
			ASSERT_EQ(w->currentPage(), w->m_pageInfo);
			QTextEdit * edit = w->m_pageInfo->widget->textEdit();
			edit->setFocus();
			QTest::keyClicks(edit, description);
			next(w);
			next(w);		// hygrothermal, as offered
			next(w);		// the location as offered
			ASSERT_EQ(w->currentPage(), w->m_pageMaterials);
			takeMaterials(w, std::vector<QString>(choice.materials.begin(), choice.materials.end()));
			next(w);
			ASSERT_EQ(w->currentPage(), w->m_pageGeometry);
			QComboBox * type = w->m_pageGeometry->comboBoxGeometryType;
			const int index = type->findData(g.type);
			ASSERT_GE(index, 0) << g.name;
			type->setCurrentIndex(index);
			// the layers (cells in each direction the type offers): two, so that the grid is
			// discretised and the reports have a construction to show
			for (QSpinBox * count : { w->m_pageGeometry->spinBoxColumnCount, w->m_pageGeometry->spinBoxRowCount }) {
				if (!count->isEnabled())
					continue;
				count->setFocus();
				while (count->value() < choice.layers)
					QTest::keyClick(count, Qt::Key_Up);
			}
			// the second layer of the second material (the table offers the first for each)
			QTableWidget * layers = w->m_pageGeometry->tableWidgetLayers;
			if (g.layered) {
				ASSERT_EQ(layers->rowCount(), choice.layers);
			}
			if (g.layered && choice.layers >= 2 && choice.materials.size() >= 2) {
				QComboBox * material = editCell<QComboBox>(layers, 1, 1);
				ASSERT_NE(material, nullptr);
				ASSERT_EQ(material->count(), 2);
				material->setCurrentIndex(1);
				QTest::keyClick(material, Qt::Key_Return);
				QApplication::processEvents();
			}
			if (g.type == VlrNewProjectWPGeometry::GT_2D)
				screenshot(w, QString("J12_geometry_%1").arg(g.name));
			next(w);
			ASSERT_NE(w->currentPage(), w->m_pageGeometry) << "the geometry page kept";
			next(w);		// interfaces as offered
			next(w);		// outputs as offered
			ASSERT_EQ(w->currentPage(), w->m_pageAssessments) << w->currentPage()->title().toStdString();
			QCheckBox * single = w->m_pageAssessments->checkBoxAssMoisteningSingle;
			EXPECT_EQ(single->isEnabled(), g.layered) << g.name;
			if (choice.eachLayer) {
				QTest::mouseClick(single, Qt::LeftButton, Qt::NoModifier, QPoint(8, single->height() / 2));
				EXPECT_TRUE(single->isChecked());
			}
			QTest::mouseClick(w->button(QWizard::FinishButton), Qt::LeftButton);
		});
	}
};


TEST_F(JourneyWizardProjects, J12_everyGeometryTypeSavesReopensUnchangedAndReportsItsDescriptionAndLayerCheck) {
	VlrProjectHandler & handler = m_window->m_projectHandler;
	VlrReportSettings & reportSettings = *VlrSettings::instance().m_reportSettings;
	for (const GeometryCase & g : GEOMETRIES) {
		SCOPED_TRACE(g.name);
		// the report's reading as a user left it before
		reportSettings.m_moistAccumulationFromTotal = true;
		reportSettings.m_singleMoistAccumulationOutput = false;
		if (handler.isValid()) {
			ASSERT_TRUE(handler.closeProject(m_window.get()));
		}
		const QString description = QString("A %1 for the first hour").arg(g.name);
		makeProject(g, description);
		ASSERT_FALSE(HasFailure());
		ASSERT_TRUE(handler.isValid());
		const std::vector<VALLORN::Assignment> made = handler.project().assignments.m_assignments;

		const QString file = m_tmp.filePath(QString("%1/%1.v6p").arg(g.name));
		saveAs(file);
		ASSERT_EQ(handler.projectFile(), file);
		ASSERT_TRUE(handler.closeProject(m_window.get()));
		openProjectFromFileMenu(file);
		ASSERT_TRUE(handler.isValid());
		// a question about its outputs would have been answered and left its step
		EXPECT_EQ(VlrUndoStack::instance().count(), 0);
		EXPECT_FALSE(handler.isModified());
		const VALLORN::Project & p = handler.project();
		ASSERT_EQ(p.assignments.m_assignments.size(), made.size());
		for (const VALLORN::Assignment & a : p.assignments.m_assignments) {
			const VALLORN::Range & r = a.m_range;
			const bool singleElement = r.m_left == r.m_right && r.m_bottom == r.m_top && r.m_back == r.m_front;
			EXPECT_FALSE(a.m_type == VALLORN::Assignment::AT_Output && a.m_location == VALLORN::Assignment::AL_Element
						 && singleElement) << a.m_reference << ": an output of one element";
		}
		EXPECT_NE(p.projectInfo[VALLORN::Project::PI_Description].find(description.toStdString()), std::string::npos);

		// the description in the input data report, which the program has for one- and
		// two-dimensional grids (the wizard's three-dimensional types make a grid of one slice)
		const VALLORN::Disc & d = p.discretization;
		const bool reportable = d.m_zSteps.size() <= 1 && (d.m_xSteps.size() > 1 || d.m_ySteps.size() > 1);
		EXPECT_TRUE(reportable) << d.m_xSteps.size() << " x " << d.m_ySteps.size() << " x " << d.m_zSteps.size();
		if (reportable) {
			EXPECT_TRUE(withReportPreview("actionReportsInputData", [&](QDialog * preview, Wendle::Report * report) {
				if (g.type == VlrNewProjectWPGeometry::GT_1DVertical)
					screenshot(preview, "J12_report_description");
				const QString text = VlrJourney::reportText(report);
				EXPECT_TRUE(text.contains("Description")) << text.toStdString();
				EXPECT_TRUE(text.contains(description)) << text.toStdString();
			}));
		}

		// the single-layer check: in the project, and in no report setting
		const bool single = p.assessment.m_assessmentTypes.count(VALLORN::Assessment::AT_MoistureAccumulationSingle) != 0;
		EXPECT_EQ(single, g.layered);
		EXPECT_FALSE(reportSettings.m_singleMoistAccumulationOutput) << "the wizard changes no report setting";
		EXPECT_TRUE(reportSettings.m_moistAccumulationFromTotal) << "the wizard changes no report setting";

		// the wall run: its assessment report checks it and offers the two layers, read by
		// layers when the user chooses "Layer selection"
		if (g.type != VlrNewProjectWPGeometry::GT_1DVertical)
			continue;
		ASSERT_NE(showSimulationStartPage(), nullptr);
		const VlrJourney::SolverEnd end = runSolverFromStartPage(false, false);
		ASSERT_TRUE(end.ended);
		ASSERT_EQ(end.exitCode, 0) << screenLog(file).toStdString();
		ASSERT_TRUE(withReportPreview("actionReportsOutputData", [&](QDialog * preview, Wendle::Report * report) {
			const QString text = VlrJourney::reportText(report);
			EXPECT_TRUE(text.contains("Moisture accumulation check")) << text.toStdString();
			EXPECT_FALSE(text.contains("no data available")) << text.toStdString();
			VlrReportPreviewMoistAccumulationSettingsWidget * moisture =
				preview->findChild<VlrReportPreviewMoistAccumulationSettingsWidget *>();
			ASSERT_NE(moisture, nullptr);
			EXPECT_TRUE(moisture->isEnabled());
			EXPECT_TRUE(moisture->m_totalConstruction->isChecked());
			EXPECT_TRUE(moisture->m_layerSelection->isEnabled());
			EXPECT_TRUE(moisture->m_showLayers->isEnabled());
			EXPECT_FALSE(moisture->m_layers->isEnabled());
			QTest::mouseClick(moisture->m_layerSelection, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
			QTest::mouseClick(moisture->m_showLayers, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
			EXPECT_FALSE(reportSettings.m_moistAccumulationFromTotal);
			EXPECT_TRUE(reportSettings.m_singleMoistAccumulationOutput);
			EXPECT_TRUE(moisture->m_layers->isEnabled());
			QTRY_VERIFY_WITH_TIMEOUT(VlrJourney::reportText(report).contains("Moisture content over time for all layers."), 30000);
			EXPECT_FALSE(VlrJourney::reportText(report).contains("no data available"));
			ASSERT_EQ(moisture->m_layers->count(), 2);
			for (int i = 0; i < 2; ++i)
				EXPECT_EQ(moisture->m_layers->item(i)->checkState(), Qt::Checked) << i;
			// the settings page, on show
			if (QTabWidget * pages = preview->findChild<QTabWidget *>()) {
				for (int i = 0; i < pages->count(); ++i)
					if (pages->tabText(i) == "Assessment settings")
						pages->setCurrentIndex(i);
			}
			screenshot(preview, "J12_assessment_report_layers");
		}));
	}
}

TEST_F(JourneyWizardProjects, aRoofMadeAfterALayerCheckedWallGetsItsMoistureCheck) {
	VlrProjectHandler & handler = m_window->m_projectHandler;
	VlrReportSettings & reportSettings = *VlrSettings::instance().m_reportSettings;
	// the program's report settings as the assessment report of a wall read by layers left them
	reportSettings.m_moistAccumulationFromTotal = false;
	reportSettings.m_singleMoistAccumulationOutput = true;

	// a wall with the check of each single layer
	makeProject(GEOMETRIES[0], "A wall checked layer by layer");
	ASSERT_FALSE(HasFailure());
	ASSERT_TRUE(handler.isValid());
	EXPECT_EQ(handler.project().assessment.m_assessmentTypes.count(VALLORN::Assessment::AT_MoistureAccumulationSingle), 1u);
	EXPECT_FALSE(reportSettings.m_moistAccumulationFromTotal) << "the wizard changes no report setting";
	EXPECT_TRUE(reportSettings.m_singleMoistAccumulationOutput) << "the wizard changes no report setting";
	saveAs(m_tmp.filePath("wall/wall.v6p"));
	ASSERT_TRUE(handler.closeProject(m_window.get()));

	// then a roof: one layer of clay brick, every other choice as offered
	const GeometryCase roof = GEOMETRIES[1];
	ASSERT_EQ(roof.type, VlrNewProjectWPGeometry::GT_1DHorizontal);
	makeProject(roof, "A roof", WizardChoice{ { MATERIALS[1] }, 1, false });
	ASSERT_FALSE(HasFailure());
	ASSERT_TRUE(handler.isValid());
	const std::set<VALLORN::Assessment::AssessmentType> & types = handler.project().assessment.m_assessmentTypes;
	EXPECT_EQ(types.count(VALLORN::Assessment::AT_MoistureAccumulation), 1u);
	EXPECT_EQ(types.count(VALLORN::Assessment::AT_MoistureAccumulationSingle), 0u);
	const QString file = m_tmp.filePath("roof/roof.v6p");
	saveAs(file);
	ASSERT_EQ(handler.projectFile(), file);
	ASSERT_NE(showSimulationStartPage(), nullptr);
	const VlrJourney::SolverEnd end = runSolverFromStartPage(false, false);
	ASSERT_TRUE(end.ended);
	ASSERT_EQ(end.exitCode, 0) << screenLog(file).toStdString();

	// its assessment report checks the whole roof, as its settings page shows
	ASSERT_TRUE(withReportPreview("actionReportsOutputData", [&](QDialog * preview, Wendle::Report * report) {
		const QString text = VlrJourney::reportText(report);
		EXPECT_TRUE(text.contains("Moisture accumulation check")) << text.toStdString();
		EXPECT_TRUE(text.contains("Calculation finished")) << text.toStdString();
		EXPECT_TRUE(text.contains("Year 1:")) << text.toStdString();
		EXPECT_FALSE(text.contains("no data available")) << text.toStdString();
		EXPECT_FALSE(text.contains("Moisture content over time for all layers.")) << text.toStdString();
		VlrReportPreviewMoistAccumulationSettingsWidget * moisture =
			preview->findChild<VlrReportPreviewMoistAccumulationSettingsWidget *>();
		ASSERT_NE(moisture, nullptr);
		EXPECT_TRUE(moisture->isEnabled());
		EXPECT_TRUE(moisture->m_totalConstruction->isChecked());
		EXPECT_FALSE(moisture->m_layerSelection->isEnabled());
		EXPECT_FALSE(moisture->m_showLayers->isChecked());
		if (QTabWidget * pages = preview->findChild<QTabWidget *>()) {
			for (int i = 0; i < pages->count(); ++i)
				if (pages->tabText(i) == "Assessment settings")
					pages->setCurrentIndex(i);
		}
		screenshot(preview, "J12_roof_after_wall_assessment");
	}));
	// the wall's reading stays the program's for the next wall
	EXPECT_FALSE(reportSettings.m_moistAccumulationFromTotal);
	EXPECT_TRUE(reportSettings.m_singleMoistAccumulationOutput);
}

} // namespace
