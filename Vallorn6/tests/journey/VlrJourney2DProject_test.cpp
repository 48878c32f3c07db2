/*	Journey: a two-dimensional project from the wizard to the report, by the route the user
	guide gives. The wizard with a station of the built-in climate database, one brick from the
	material database dropped on the drawing of the 2D construction input; then in the main
	window: "Automatic grid generation" makes the grid of the brick, the wizard's outdoor
	interface is assigned to the brick's left side and its indoor interface to the right side,
	the project check passes without an error, a month is run with the console solver from the
	simulation page and the assessment report opens with the run's results.

	The numbers are checked against what is known without the program: the grid spans the
	brick, every cell of it brick, fine at the two surfaces; after the first days of January the
	middle of the brick lies near the steady temperature of a wall of this brick between the
	station's air and the room; its moisture lies between dry and saturated.
*/
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <numeric>
#include <regex>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWizard>

#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

#include <VallornGuiTestSupport.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrClimateTreeSelector.h"
#include "VlrConstructionGraphicsItems.h"
#include "VlrConstructionGraphicsView.h"
#include "VlrConstructionWidget.h"
#include "VlrDiscDialog.h"
#include "VlrInput2DConstructionDialog.h"
#include "VlrInterfaceListWidget.h"
#include "VlrJourneySupport.h"
#include "VlrJourneyWizardSteps.h"
#include "VlrMaterialCheckDialog.h"
#include "VlrNewProjectWPGeometry.h"
#include "VlrNewProjectWPLocation.h"
#include "VlrNewProjectWizardDialog.h"
#include "VlrSimulationStartWidget.h"

namespace {

const char * const STATION = "Vallornheim";
const char * const STATION_FILE = "Made up/Vallornheim.c6b";
const char * const BRICK_FILE = "ClayBrick_101";
const double BRICK = 0.5;					// m, the size the 2D input offers for a dropped material
const double SECONDS_PER_HOUR = 3600;
const double SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;
const int RUN_DAYS = 31;					// January

/*! A parameter "NAME = value unit" of a material file, read as text. */
double materialParameter(const std::string & file, const std::string & name) {
	std::ifstream in(file);
	std::string line;
	const std::regex pattern("^\\s*" + name + "\\s*=\\s*([0-9.eE+-]+)");
	std::smatch m;
	while (std::getline(in, line))
		if (std::regex_search(line, m, pattern))
			return std::stod(m[1]);
	return std::nan("");
}

/*! Mean of the values at times in (from, to] (s). */
double meanBetween(const std::vector<double> & times, const std::vector<double> & values, double from, double to) {
	double sum = 0;
	int n = 0;
	for (std::size_t i = 0; i < times.size() && i < values.size(); ++i)
		if (times[i] > from && times[i] <= to) {
			sum += values[i];
			++n;
		}
	return n == 0 ? std::nan("") : sum / n;
}

class Journey2DProject : public VlrJourney::WizardJourneyFixture {
protected:
	/*! The tool button of an action in a widget's tool bars, as the user sees it. */
	static QToolButton * toolButton(QWidget * parent, QAction * action) {
		for (QToolButton * b : parent->findChildren<QToolButton *>())
			if (b->defaultAction() == action && b->isVisible())
				return b;
		return nullptr;
	}
};


TEST_F(Journey2DProject, J17_wizard2DProjectDrawnGriddedAssignedCheckedRunAndReported) {
	const QString stationFile = QString(VALLORN_SOURCE_DIR) + "/data/DB_climate/" + STATION_FILE;
	ASSERT_TRUE(QFileInfo::exists(stationFile)) << "the built-in climate database lacks " << STATION_FILE;
	QString brickName;

	// File, New project: the station, the brick, geometry "2D (Cartesian Grid)", the brick drawn
	VallornGuiTest::runModals([&]() { m_window->action("actionFileNew")->trigger(); }, [&](QWidget * m) {
		VlrNewProjectWizardDialog * w = qobject_cast<VlrNewProjectWizardDialog *>(m);
		ASSERT_NE(w, nullptr) << m->windowTitle().toStdString();
		next(w);
		next(w);
		next(w);
		ASSERT_EQ(w->currentPage(), w->m_pageLocation);
		chooseStation(w->m_pageLocation->widgetTreeSelectorDatabase->treeWidget(), STATION);
		next(w);

		ASSERT_EQ(w->currentPage(), w->m_pageMaterials);
		takeMaterials(w, { BRICK_FILE });
		next(w);

		ASSERT_EQ(w->currentPage(), w->m_pageGeometry);
		VlrNewProjectWPGeometry * geometry = w->m_pageGeometry;
		QComboBox * type = geometry->comboBoxGeometryType;
		type->setFocus();
		while (type->currentIndex() < VlrNewProjectWPGeometry::GT_2D)
			QTest::keyClick(type, Qt::Key_Down);
		ASSERT_EQ(type->currentText(), QString("2D (Cartesian Grid)"));
		ASSERT_TRUE(geometry->pushButton2DConstruction->isVisible());
		screenshot(w, "J17_01_wizard_2d_geometry");

		VallornGuiTest::runModals([&]() { QTest::mouseClick(geometry->pushButton2DConstruction, Qt::LeftButton); },
			[&](QWidget * d) {
				VlrInput2DConstructionDialog * input = qobject_cast<VlrInput2DConstructionDialog *>(d);
				ASSERT_NE(input, nullptr) << d->windowTitle().toStdString();
				QListWidget * list = input->findChild<QListWidget *>("listWidget");
				ASSERT_GE(list->count(), 1);
				brickName = list->item(0)->text();
				QWidget * vp = input->findChild<QGraphicsView *>("graphicsView")->viewport();
				// the brick dragged from the list onto the drawing; its size dialog confirmed as offered
				dropMaterial(vp, brickName, vp->rect().center());
				ASSERT_EQ(input->rectangles().size(), 1u);
				screenshot(input, "J17_02_brick_drawn");
				QTest::mouseClick(input->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
			});
		ASSERT_FALSE(HasFailure());
		screenshot(w, "J17_03_wizard_preview");
		for (int page = 0; page < 5 && w->button(QWizard::FinishButton)->isHidden(); ++page)
			next(w);
		screenshot(w, "J17_04_wizard_last_page");
		QTest::mouseClick(w->button(QWizard::FinishButton), Qt::LeftButton);
	});
	ASSERT_FALSE(HasFailure());
	VlrProjectHandler & handler = m_window->m_projectHandler;
	ASSERT_TRUE(handler.isValid());
	// the wizard's grid: the brick in one element
	EXPECT_EQ(handler.project().discretization.m_xSteps.m_values.size(), 1u);
	EXPECT_EQ(handler.project().discretization.m_ySteps.m_values.size(), 1u);

	// File, Save as
	const QString projectFile = m_tmp.filePath("Brick section/Brick section.v6p");
	saveAs(projectFile);
	ASSERT_EQ(handler.projectFile(), projectFile);

	// the interfaces: the wizard made an outdoor and an indoor one and assigned neither
	m_window->action("actionViewShowConstruction")->trigger();
	VlrConstructionWidget * construction = m_window->findChild<VlrConstructionWidget *>();
	ASSERT_NE(construction, nullptr);
	const VALLORN::Project & project = handler.project();
	const std::vector<VALLORN::Interface> & interfaces = project.conditions.interfaces;
	ASSERT_EQ(interfaces.size(), 2u) << "the wizard's outdoor and indoor interfaces";
	for (const VALLORN::Assignment & a : project.assignments.m_assignments)
		EXPECT_NE(a.m_type, VALLORN::Assignment::AT_Interface) << "the wizard assigns no interface of a 2D construction";
	VlrInterfaceListWidget * interfaceList = m_window->findChild<VlrInterfaceListWidget *>();
	ASSERT_NE(interfaceList, nullptr);
	QTableWidget * interfaceTable = interfaceList->findChild<QTableWidget *>("tableWidget");
	ASSERT_NE(interfaceTable, nullptr);
	ASSERT_EQ(interfaceTable->rowCount(), 2);
	VlrConstructionGraphicsView * view = construction->findChild<VlrConstructionGraphicsView *>();
	ASSERT_NE(view, nullptr);
	// the brick clicked in the construction (it is the one element), the interface clicked in
	// the list, the side's button of the list's tool bar: "Outside" on the left, "Inside" on the right
	const struct { const char * name; const char * action; VALLORN::Assignment::location_t side; } SIDES[] = {
		{ "Outside", "actionAssignLeft", VALLORN::Assignment::AL_Left },
		{ "Inside", "actionAssignRight", VALLORN::Assignment::AL_Right }
	};
	for (const auto & s : SIDES) {
		const QList<QTableWidgetItem *> rows = interfaceTable->findItems(s.name, Qt::MatchExactly);
		ASSERT_EQ(rows.size(), 1) << s.name;
		const QRect cell = interfaceTable->visualItemRect(rows.first());
		QTest::mouseClick(interfaceTable->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
		const QList<VlrGraphicsItemDiscElement *> elements = view->elementItems();
		ASSERT_EQ(elements.size(), 1);
		QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(elements.front()->rect().center()));
		QTRY_COMPARE(view->m_selectionRect.left, 0u);		// the brick is selected
		QAction * assign = interfaceList->findChild<QAction *>(s.action);
		ASSERT_NE(assign, nullptr) << s.action;
		QToolButton * button = toolButton(interfaceList, assign);
		ASSERT_NE(button, nullptr) << s.action;
		ASSERT_TRUE(button->isEnabled()) << s.action << " with the brick selected";
		QTest::mouseClick(button, Qt::LeftButton);
		const VALLORN::Assignment & a = project.assignments.m_assignments.back();
		EXPECT_EQ(a.m_type, VALLORN::Assignment::AT_Interface);
		EXPECT_EQ(a.m_reference, s.name);
		EXPECT_EQ(a.m_location, s.side);
	}
	// a click beside the construction clears the selection: the assigned sides show
	QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
	QTRY_COMPARE(view->m_selectionRect.left, VlrConstructionGraphicsView::NO_SELECTION);
	screenshot("J17_05_interfaces_assigned");

	// the construction view's "Automatic grid generation", in both directions
	QAction * autoGrid = construction->findChild<QAction *>("actionAutoDiscretization");
	ASSERT_NE(autoGrid, nullptr);
	QToolButton * autoGridButton = toolButton(construction, autoGrid);
	ASSERT_NE(autoGridButton, nullptr) << "no button of " << autoGrid->text().toStdString();
	ASSERT_TRUE(autoGridButton->isEnabled());
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(autoGridButton, Qt::LeftButton); },
		[&](QDialog * d) {
			EXPECT_EQ(d->windowTitle(), QString("Automatic grid generation"));
			QCheckBox * xDir = d->findChild<QCheckBox *>("checkBoxXDir");
			QCheckBox * yDir = d->findChild<QCheckBox *>("checkBoxYDir");
			ASSERT_NE(xDir, nullptr);
			ASSERT_NE(yDir, nullptr);
			EXPECT_TRUE(xDir->isChecked());
			if (!yDir->isChecked())
				QTest::mouseClick(yDir, Qt::LeftButton, Qt::NoModifier, QPoint(8, yDir->height() / 2));
			EXPECT_TRUE(yDir->isChecked());
			QPushButton * apply = d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Apply);
			ASSERT_NE(apply, nullptr);
			QTest::mouseClick(apply, Qt::LeftButton);
			screenshot(d, "J17_06_automatic_grid");
			QPushButton * ok = d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
			ASSERT_NE(ok, nullptr);
			QTest::mouseClick(ok, Qt::LeftButton);
		}, false));
	const std::vector<double> & x = project.discretization.m_xSteps.m_values;
	const std::vector<double> & y = project.discretization.m_ySteps.m_values;
	EXPECT_GT(x.size(), 5u) << "the automatic grid refines the brick";
	// no interface on the top or bottom: the brick's height has no material boundary and stays one row
	EXPECT_GE(y.size(), 1u);
	EXPECT_NEAR(std::accumulate(x.begin(), x.end(), 0.0), BRICK, 1e-9);
	EXPECT_NEAR(std::accumulate(y.begin(), y.end(), 0.0), BRICK, 1e-9);
	std::vector<int> cover(x.size() * y.size(), 0);
	for (const VALLORN::Assignment & a : project.assignments.m_assignments) {
		if (a.m_type != VALLORN::Assignment::AT_Material)
			continue;
		EXPECT_EQ(a.m_reference, brickName.toStdString());
		for (unsigned int j = a.m_range.m_bottom; j <= a.m_range.m_top && j < y.size(); ++j)
			for (unsigned int i = a.m_range.m_left; i <= a.m_range.m_right && i < x.size(); ++i)
				++cover[j * x.size() + i];
	}
	EXPECT_EQ(std::count(cover.begin(), cover.end(), 1), std::ptrdiff_t(cover.size())) << "every cell brick, once";
	// the interfaces still cover the whole left and right side
	for (const VALLORN::Assignment & a : project.assignments.m_assignments)
		if (a.m_type == VALLORN::Assignment::AT_Interface) {
			EXPECT_EQ(a.m_range.m_bottom, 0u) << a.m_reference;
			EXPECT_EQ(a.m_range.m_top, y.size() - 1) << a.m_reference;
		}
	screenshot("J17_07_grid");
	// the project check: no error
	QAction * check = construction->findChild<QAction *>("actionCheckProject");
	ASSERT_NE(check, nullptr);
	QString checkText;
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([check]() { check->trigger(); }, [&](QDialog * d) {
		for (QLabel * l : d->findChildren<QLabel *>())
			if (l->isVisible() && l->text().startsWith("The project check"))
				checkText = l->text();
		screenshot(d, "J17_08_project_check");
	}, true));
	QStringList errors;
	for (const VlrProjectCheckFinding & f : m_window->projectCheckResults())
		for (const VlrProjectCheckMessage & msg : f.messages)
			if (msg.severity == PCS_Error)
				errors << f.objectName + ": " + msg.code + " " + msg.text;
	EXPECT_TRUE(errors.isEmpty()) << checkText.toStdString() << "\n" << errors.join("\n").toStdString();

	// the simulation view: a month, typed into the duration, then the console solver
	VlrSimulationStartWidget * page = showSimulationStartPage();
	ASSERT_NE(page, nullptr);
	Wendle::ValidatingLineEdit * duration = m_window->findChild<Wendle::ValidatingLineEdit *>("lineEditDuration");
	QComboBox * durationUnit = m_window->findChild<QComboBox *>("comboBoxUnitDuration");
	ASSERT_NE(duration, nullptr);
	ASSERT_NE(durationUnit, nullptr);
	const int days = durationUnit->findText("d");
	ASSERT_GE(days, 0);
	durationUnit->setCurrentIndex(days);
	duration->setFocus();
	duration->selectAll();
	QTest::keyClicks(duration, QString::number(RUN_DAYS));
	QTest::keyClick(duration, Qt::Key_Return);
	EXPECT_DOUBLE_EQ(project.init.interval.duration(), RUN_DAYS * SECONDS_PER_DAY);
	screenshot("J17_09_simulation_page");
	const VlrJourney::SolverEnd end = runSolverFromStartPage(false, false);
	ASSERT_TRUE(end.ended);
	ASSERT_EQ(end.exitCode, 0) << screenLog(projectFile).toStdString();
	screenshot("J17_10_run_finished");

	// the station's air, hour by hour (the value at the end of each hour)
	ZELM::ClimateDataLoader climate;
	climate.readClimateData(KOR::Path(stationFile.toStdString()), false);
	const std::vector<double> & air = climate.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE];
	ASSERT_EQ(air.size(), 8760u);
	std::vector<double> airTimes(air.size());
	for (std::size_t h = 0; h < air.size(); ++h)
		airTimes[h] = (h + 1) * SECONDS_PER_HOUR;
	// the brick's middle, after the first days (the brick starts at the room's temperature):
	// near the steady profile of a wall of this brick, U = 1 / (Rse + d/λ + Rsi), between the
	// station's air and the room (20 °C while the air stays below 10 °C); the sun on the outer
	// surface and the brick's moisture move it by less than the tolerance
	const std::string materialFile = std::string(VALLORN_SOURCE_DIR) + "/data/DB_materials/" + BRICK_FILE + ".m6";
	const double lambda = materialParameter(materialFile, "LAMBDA");
	const double porosity = materialParameter(materialFile, "THETA_POR");
	ASSERT_FALSE(std::isnan(lambda));
	ASSERT_FALSE(std::isnan(porosity));
	const double R_SE = 0.04, R_SI = 0.13, ROOM = 20;		// m2K/W, °C
	const double from = 10 * SECONDS_PER_DAY, to = RUN_DAYS * SECONDS_PER_DAY;
	const double airMean = meanBetween(airTimes, air, from, to);
	const VlrJourney::ResultSeries temperature = readResult(projectFile, "Temperature profile.v6o");
	ASSERT_EQ(temperature.valueUnit, "C");
	ASSERT_EQ(temperature.indices.size(), 1u) << "the wizard's profile grid: the middle of the construction";
	const double middle = meanBetween(temperature.times, temperature.firstColumn(), from, to);
	const double steady = airMean + (ROOM - airMean) * (R_SE + BRICK / 2 / lambda) / (R_SE + BRICK / lambda + R_SI);
	std::cout << "J17 figures: station air " << airMean << " C, brick middle " << middle << " C, steady estimate "
			  << steady << " C (days 10-" << RUN_DAYS << ")\n";
	EXPECT_NEAR(middle, steady, 1.5);

	// the brick's moisture (per metre of the section's depth): more than none, less than all
	// pores filled with water
	const VlrJourney::ResultSeries moisture = readResult(projectFile, "Moisture content integral.v6o");
	ASSERT_FALSE(moisture.times.empty());
	const double saturated = porosity * BRICK * BRICK * 1000;		// kg/m
	for (double m : moisture.firstColumn()) {
		EXPECT_GT(m, 0) << moisture.valueUnit;
		EXPECT_LT(m, saturated) << moisture.valueUnit;
	}

	// the assessment report opens with the run's results
	QString text;
	ASSERT_TRUE(withReportPreview("actionReportsOutputData", [&](QDialog * preview, Wendle::Report * report) {
		screenshot(preview, "J17_11_assessment_report");
		text = VlrJourney::reportText(report);
	}));
	EXPECT_FALSE(text.contains("No output data available")) << text.toStdString();
	EXPECT_TRUE(text.contains("Calculation finished")) << text.toStdString();
	EXPECT_TRUE(text.contains("Moisture accumulation check")) << text.toStdString();
}

} // namespace
