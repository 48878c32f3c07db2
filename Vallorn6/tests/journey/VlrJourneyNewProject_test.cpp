/*	Journey: a new project from nothing. File, New project: the wizard with a station of the
	built-in climate database, three layers from the built-in material database (lime plaster,
	brick, gypsum board) and every other page left as offered; the project check passes; the
	console solver started from the simulation page ends with exit code 0; the results agree
	with what is known without the program: the outer surface follows the station's air
	temperature, the heat leaves the room through the inner surface in winter and hardly in
	summer, and the wall holds a moisture mass between dry and saturated; the assessment
	report shows the run's moisture accumulation and the mould verdict its humidity gives.

	Journey: a two-dimensional construction of one brick. The wizard's 2D construction input
	with one brick dropped on its drawing: the preview on the geometry page shows that brick and
	nothing else, and the project's grid is the brick's extent, all of it brick.
*/
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <numeric>
#include <regex>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWizard>

#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

#include <VallornGuiTestSupport.h>

#include "VlrClimateTreeSelector.h"
#include "VlrConstructionWidget.h"
#include "VlrInput2DConstructionDialog.h"
#include "VlrJourneySupport.h"
#include "VlrJourneyWizardSteps.h"
#include "VlrMaterialCheckDialog.h"
#include "VlrMaterialDBTestEntry.h"
#include "VlrMaterialDBWidget.h"
#include "VlrNewProjectWPAssessments.h"
#include "VlrNewProjectWPCalculationType.h"
#include "VlrNewProjectWPGeometry.h"
#include "VlrNewProjectWPLocation.h"
#include "VlrNewProjectWPMaterials.h"
#include "VlrNewProjectWizardDialog.h"

namespace {

/*! The station: a temperate made-up site with rain (the wizard's outdoor climate includes
	driving rain, which a station without rain leaves to a warning of the project check).
*/
const char * const STATION = "Vallornheim";
const char * const STATION_FILE = "Made up/Vallornheim.c6b";

/*! The layers from outside to inside: database file (without ".m6") and thickness in m. */
const struct { const char * file; const char * thickness; double metres; } LAYERS[] = {
	{ "LimePlaster_103", "0.015", 0.015 },
	{ "ClayBrick_101", "0.24", 0.24 },
	{ "GypsumBoard_701", "0.0125", 0.0125 }
};

const double SECONDS_PER_HOUR = 3600;

/*! The open porosity (THETA_POR, m3/m3) of a material file, read as text. */
double openPorosity(const std::string & file) {
	std::ifstream in(file);
	std::string line;
	const std::regex pattern("^\\s*THETA_POR\\s*=\\s*([0-9.eE+-]+)\\s*m3/m3");
	std::smatch m;
	while (std::getline(in, line))
		if (std::regex_search(line, m, pattern))
			return std::stod(m[1]);
	return std::nan("");
}

/*! Mean of the values whose time (s since the start of the year) lies in the month (0-11). */
double monthlyMean(const std::vector<double> & times, const std::vector<double> & values, int month) {
	static const int DAYS[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	const double start = std::accumulate(DAYS, DAYS + month, 0) * 24 * SECONDS_PER_HOUR;
	const double end = start + DAYS[month] * 24 * SECONDS_PER_HOUR;
	double sum = 0;
	int n = 0;
	for (std::size_t i = 0; i < times.size() && i < values.size(); ++i)
		if (times[i] > start && times[i] <= end) {
			sum += values[i];
			++n;
		}
	return n == 0 ? std::nan("") : sum / n;
}

/*! Mean of the values of the hours that end between 02:00 and 05:00 (before sunrise). */
double nightMean(const std::vector<double> & times, const std::vector<double> & values) {
	double sum = 0;
	int n = 0;
	for (std::size_t i = 0; i < times.size() && i < values.size(); ++i) {
		const long hourOfDay = std::lround(times[i] / SECONDS_PER_HOUR) % 24;
		if (hourOfDay >= 2 && hourOfDay <= 5) {
			sum += values[i];
			++n;
		}
	}
	return n == 0 ? std::nan("") : sum / n;
}

class JourneyNewProject : public VlrJourney::WizardJourneyFixture {
protected:
	/*! One material from the database; the dialog photographed when a name is given. */
	void takeMaterial(VlrNewProjectWizardDialog * w, const QString & file, const QString & screenshotName = QString()) {
		takeMaterials(w, { file }, [&](VlrMaterialDBWidget * db) {
			if (!screenshotName.isEmpty())
				screenshot(db, screenshotName);
		});
	}
};


TEST_F(JourneyNewProject, J2_wizardProjectWithBuiltInStationAndDatabaseLayersChecksRunsAndGivesPlausibleResults) {
	const QString stationFile = QString(VALLORN_SOURCE_DIR) + "/data/DB_climate/" + STATION_FILE;
	ASSERT_TRUE(QFileInfo::exists(stationFile)) << "the built-in climate database lacks " << STATION_FILE;
	std::vector<std::string> materialNames;

	// File, New project
	VallornGuiTest::runModals([&]() { m_window->action("actionFileNew")->trigger(); }, [&](QWidget * m) {
		VlrNewProjectWizardDialog * w = qobject_cast<VlrNewProjectWizardDialog *>(m);
		ASSERT_NE(w, nullptr) << m->windowTitle().toStdString();
		screenshot(w, "J2_01_wizard");
		next(w);
		next(w);
		ASSERT_EQ(w->currentPage(), w->m_pageCalculation);
		// hygrothermal, one year: as offered
		EXPECT_TRUE(w->m_pageCalculation->radioButtonHygrothermalSimulation->isChecked());
		next(w);

		// the station, clicked in the tree of the built-in database
		ASSERT_EQ(w->currentPage(), w->m_pageLocation);
		VlrNewProjectWPLocation * location = w->m_pageLocation;
		EXPECT_TRUE(location->radioButtonSelectClimate->isChecked());
		QTreeWidget * tree = location->widgetTreeSelectorDatabase->treeWidget();
		const QList<QTreeWidgetItem *> found = tree->findItems(STATION, Qt::MatchExactly | Qt::MatchRecursive, 1);
		ASSERT_EQ(found.size(), 1) << STATION;
		EXPECT_EQ(found.first()->parent()->text(0), QString("Made up"));
		chooseStation(tree, STATION);
		EXPECT_EQ(location->widgetTreeSelectorDatabase->currentClimate().m_name, STATION);
		screenshot(w, "J2_02_location");
		next(w);

		// three materials from the built-in database
		ASSERT_EQ(w->currentPage(), w->m_pageMaterials);
		// the database dialog photographed with the brick chosen
		for (std::size_t i = 0; i < std::size(LAYERS); ++i)
			takeMaterial(w, LAYERS[i].file, i == 1 ? QString("J2_03_material_database") : QString());
		screenshot(w, "J2_03_materials");
		next(w);

		// three layers: thickness typed, material chosen in the table
		ASSERT_EQ(w->currentPage(), w->m_pageGeometry);
		VlrNewProjectWPGeometry * geometry = w->m_pageGeometry;
		QSpinBox * count = geometry->spinBoxColumnCount;
		count->setFocus();
		while (count->value() < 3)
			QTest::keyClick(count, Qt::Key_Up);
		QTableWidget * layers = geometry->tableWidgetLayers;
		ASSERT_EQ(layers->rowCount(), 3);
		for (int row = 0; row < 3; ++row) {
			QDoubleSpinBox * thickness = editCell<QDoubleSpinBox>(layers, row, 0);
			ASSERT_NE(thickness, nullptr);
			thickness->selectAll();
			QTest::keyClicks(thickness, LAYERS[row].thickness);
			QTest::keyClick(thickness, Qt::Key_Return);
			QApplication::processEvents();
			QComboBox * material = editCell<QComboBox>(layers, row, 1);
			ASSERT_NE(material, nullptr);
			ASSERT_EQ(material->count(), 3);
			material->setCurrentIndex(row);		// the materials in the order they were taken
			materialNames.push_back(material->currentText().toStdString());
			QTest::keyClick(material, Qt::Key_Return);
			QApplication::processEvents();
		}
		screenshot(w, "J2_04_layers");
		next(w);

		// interfaces, outputs and assessments as offered for a project with a location
		screenshot(w, "J2_05_interfaces");
		next(w);
		screenshot(w, "J2_06_outputs");
		next(w);
		ASSERT_EQ(w->currentPage(), w->m_pageAssessments);
		screenshot(w, "J2_07_assessments");
		QTest::mouseClick(w->button(QWizard::FinishButton), Qt::LeftButton);
	});
	ASSERT_FALSE(HasFailure());
	VlrProjectHandler & handler = m_window->m_projectHandler;
	ASSERT_TRUE(handler.isValid());
	const VALLORN::Project & project = handler.project();
	EXPECT_NE(project.init.climateDataFilePath.str().find(STATION_FILE), std::string::npos) << project.init.climateDataFilePath.str();
	ASSERT_EQ(project.materials.m_materialReferences.size(), 3u);
	// the grid spans the three layers as typed (15 + 240 + 12.5 mm)
	const std::vector<double> & x = project.discretization.m_xSteps.m_values;
	EXPECT_NEAR(std::accumulate(x.begin(), x.end(), 0.0), 0.2675, 1e-9);
	screenshot("J2_08_construction");
	// the location and its climate, as the project properties show them
	m_window->action("actionViewShowProjectInformation")->trigger();
	screenshot("J2_08_location_climate");
	m_window->action("actionViewShowConstruction")->trigger();

	// File, Save as: the file dialog gets the name
	const QString projectFile = m_tmp.filePath("Vallornheim wall/Vallornheim wall.v6p");
	saveAs(projectFile);
	ASSERT_EQ(handler.projectFile(), projectFile);
	ASSERT_FALSE(handler.isModified());

	// the project check, from the construction view's button: nothing to report
	QAction * check = m_window->findChild<VlrConstructionWidget *>()->findChild<QAction *>("actionCheckProject");
	ASSERT_NE(check, nullptr);
	QString checkText;
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([check]() { check->trigger(); }, [&](QDialog * d) {
		EXPECT_NE(qobject_cast<VlrMaterialCheckDialog *>(d), nullptr) << d->windowTitle().toStdString();
		for (QLabel * l : d->findChildren<QLabel *>())
			if (l->isVisible() && l->text().startsWith("The project check"))
				checkText = l->text();
		screenshot(d, "J2_09_project_check");
	}, true));
	EXPECT_EQ(checkText, "The project check was completed without errors or warnings.");
	QStringList findings;
	for (const VlrProjectCheckFinding & f : m_window->projectCheckResults())
		for (const VlrProjectCheckMessage & m : f.messages)
			findings << f.objectName + ": " + m.code + " " + m.text;
	EXPECT_TRUE(findings.isEmpty()) << findings.join("\n").toStdString();

	// the console solver from the simulation page
	ASSERT_NE(showSimulationStartPage(), nullptr);
	screenshot("J2_10_simulation_page");
	const VlrJourney::SolverEnd end = runSolverFromStartPage(false, false);
	ASSERT_TRUE(end.ended);
	ASSERT_EQ(end.exitCode, 0) << screenLog(projectFile).toStdString();
	screenshot("J2_11_run_finished");

	// the outer surface against the station's air temperature, read from the station's file
	ZELM::ClimateDataLoader climate;
	climate.readClimateData(KOR::Path(stationFile.toStdString()), false);
	const std::vector<double> & air = climate.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE];
	ASSERT_EQ(air.size(), 8760u);
	std::vector<double> airTimes(air.size());
	for (std::size_t h = 0; h < air.size(); ++h)
		airTimes[h] = (h + 1) * SECONDS_PER_HOUR;		// end of the hour
	const VlrJourney::ResultSeries outer = readResult(projectFile, "Surface temperature - outer surface.v6o");
	const VlrJourney::ResultSeries inner = readResult(projectFile, "Surface heat flux - inner surface.v6o");
	const VlrJourney::ResultSeries moisture = readResult(projectFile, "Moisture content integral.v6o");
	ASSERT_GE(outer.times.size(), 8000u);
	ASSERT_GE(inner.times.size(), 8000u);
	ASSERT_FALSE(moisture.times.empty());
	std::ostringstream figures;
	figures << "J2 figures (month: station air C, outer surface C, inner surface heat flux W/m2)\n";
	double janFlux = 0, julFlux = 0;
	for (int month = 0; month < 12; ++month) {
		const double a = monthlyMean(airTimes, air, month);
		const double s = monthlyMean(outer.times, outer.firstColumn(), month);
		const double q = monthlyMean(inner.times, inner.firstColumn(), month);
		figures << month + 1 << ": " << a << ", " << s << ", " << q << "\n";
		// the sun warms the west wall by day: a month's mean surface temperature lies above the
		// air's, by a few K
		EXPECT_GT(s - a, 0) << "month " << month + 1;
		EXPECT_LT(s - a, 8) << "month " << month + 1;
		if (month == 0)
			janFlux = q;
		if (month == 6)
			julFlux = q;
	}
	// without sun, in the small hours, the surface is near the air: the sky cools it, the heat
	// the wall stored by day and the heat from the room keep it a little above
	const double nightAir = nightMean(airTimes, air);
	const double nightSurface = nightMean(outer.times, outer.firstColumn());
	figures << "small hours (01-05 h) over the year: station air " << nightAir << " C, outer surface " << nightSurface << " C\n";
	EXPECT_NEAR(nightSurface, nightAir, 2.5);
	// the boundary convention counts positive into the wall: in January the heat leaves the
	// room (the air outside is some 20 K colder); in July the outside is nearly as warm as the room
	EXPECT_GT(janFlux, 5.0);
	EXPECT_LT(julFlux, janFlux / 4);

	// the wall's moisture: more than none, less than all pores filled with water
	double saturated = 0;
	for (const auto & l : LAYERS) {
		const double porosity = openPorosity(std::string(VALLORN_SOURCE_DIR) + "/data/DB_materials/" + l.file + ".m6");
		ASSERT_FALSE(std::isnan(porosity)) << l.file;
		saturated += porosity * l.metres * 1000;		// kg of water per m2 of wall
	}
	const std::vector<double> mass = moisture.firstColumn();
	figures << "moisture mass: start " << mass.front() << " " << moisture.valueUnit << ", end " << mass.back()
			<< ", all pores filled " << saturated << " kg\n";
	for (double m : mass) {
		EXPECT_GT(m, 0);
		EXPECT_LT(m, saturated);
	}

	// the assessment report (Reports menu) shows the results of the run: its mould verdict
	// follows the highest relative humidity of the inner surface in the output the wizard's
	// mould assessment added
	const VlrJourney::ResultSeries rh = readResult(projectFile, "Internal_MouldCheckRH.v6o");
	ASSERT_FALSE(rh.times.empty());
	const std::vector<double> rhValues = rh.firstColumn();
	const double maxRh = *std::max_element(rhValues.begin(), rhValues.end()) * (rh.valueUnit == "%" ? 1 : 100);
	figures << "highest relative humidity of the inner surface " << maxRh << " %\n";
	std::cout << figures.str();
	QString text;
	ASSERT_TRUE(withReportPreview("actionReportsOutputData", [&](QDialog * preview, Wendle::Report * report) {
		screenshot(preview, "J2_12_assessment_report");
		text = VlrJourney::reportText(report);
	}));
	const std::string shown = text.toStdString();
	EXPECT_FALSE(text.contains("No output data available")) << shown;
	EXPECT_TRUE(text.contains("Moisture accumulation check")) << shown;
	EXPECT_TRUE(text.contains("Calculation finished")) << shown;
	EXPECT_TRUE(text.contains("Check for mould risk at inner surface")) << shown;
	EXPECT_FALSE(text.contains("Mould risk check is disabled")) << shown;
	if (maxRh > 80)
		EXPECT_TRUE(text.contains("At least one value is higher than 80% RH. Mould growth is possible.")) << maxRh << "\n" << shown;
	else
		EXPECT_TRUE(text.contains("No value is higher than 80%. Mould growth is very unlikely.")) << maxRh << "\n" << shown;
}

/*! Whether a preview pixel is painted (anything but the white around the construction). */
static bool painted(const QImage & image, int x, int y) {
	const QColor c = image.pixelColor(x, y);
	return c.red() < 250 || c.green() < 250 || c.blue() < 250;
}

TEST_F(JourneyNewProject, J11_oneBrickIn2DInputGivesPreviewAndGridOfThatBrick) {
	const QString stationFile = QString(VALLORN_SOURCE_DIR) + "/data/DB_climate/" + STATION_FILE;
	ASSERT_TRUE(QFileInfo::exists(stationFile)) << "the built-in climate database lacks " << STATION_FILE;
	const double BRICK = 0.5;		// m, the size the input offers for a dropped material
	QRectF expected;				// the brick in the preview label's picture, px
	QString brickName;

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
		takeMaterial(w, "ClayBrick_101");
		next(w);

		ASSERT_EQ(w->currentPage(), w->m_pageGeometry);
		VlrNewProjectWPGeometry * geometry = w->m_pageGeometry;
		QComboBox * type = geometry->comboBoxGeometryType;
		type->setFocus();
		while (type->currentIndex() < VlrNewProjectWPGeometry::GT_2D)
			QTest::keyClick(type, Qt::Key_Down);
		ASSERT_EQ(type->currentIndex(), int(VlrNewProjectWPGeometry::GT_2D));
		ASSERT_TRUE(geometry->pushButton2DConstruction->isVisible());

		QSize viewport;
		QRectF brickPixels;
		VallornGuiTest::runModals([&]() { QTest::mouseClick(geometry->pushButton2DConstruction, Qt::LeftButton); },
			[&](QWidget * d) {
				VlrInput2DConstructionDialog * input = qobject_cast<VlrInput2DConstructionDialog *>(d);
				ASSERT_NE(input, nullptr) << d->windowTitle().toStdString();
				QListWidget * list = input->findChild<QListWidget *>("listWidget");
				ASSERT_EQ(list->count(), 2) << "the brick and VOID";
				brickName = list->item(0)->text();
				QWidget * vp = input->findChild<QGraphicsView *>("graphicsView")->viewport();
				viewport = vp->size();
				// the brick dragged from the list onto the middle of the drawing arrives as a drop;
				// its size dialog is confirmed as offered
				dropMaterial(vp, brickName, vp->rect().center());
				ASSERT_EQ(input->rectangles().size(), 1u);
				const VlrInput2DConstructionDialog::MaterialRect & r = input->rectangles().front();
				EXPECT_DOUBLE_EQ(r.width, BRICK);
				EXPECT_DOUBLE_EQ(r.height, BRICK);
				brickPixels = QRectF(input->toPixel(r.x, r.y + r.height), input->toPixel(r.x + r.width, r.y)).normalized();
				screenshot(input, "J11_01_one_brick");
				QTest::mouseClick(input->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
			});
		ASSERT_FALSE(HasFailure());

		// the preview: the brick with the margin of the picture, fitted and centred in the
		// picture of the viewport's size, that picture fitted into the label
		const QImage preview = geometry->label2DConstructionPreview->pixmap(Qt::ReturnByValue).toImage();
		ASSERT_FALSE(preview.isNull());
		screenshot(w, "J11_02_preview");
		const QRectF source = brickPixels.adjusted(-8, -8, 8, 8);
		const QSizeF fitted = source.size().scaled(QSizeF(viewport), Qt::KeepAspectRatio);
		const double k = fitted.width() / source.width();
		const QPointF origin((viewport.width() - fitted.width()) / 2, (viewport.height() - fitted.height()) / 2);
		const QRectF inImage(origin + (brickPixels.topLeft() - source.topLeft()) * k, brickPixels.size() * k);
		const double fx = double(preview.width()) / viewport.width(), fy = double(preview.height()) / viewport.height();
		expected = QRectF(inImage.left() * fx, inImage.top() * fy, inImage.width() * fx, inImage.height() * fy);
		const double TOLERANCE = 2;	// px, the blend of the edges when the picture is scaled
		int paintedOutside = 0, unpaintedInside = 0;
		for (int y = 0; y < preview.height(); ++y)
			for (int x = 0; x < preview.width(); ++x) {
				const QPointF c(x + 0.5, y + 0.5);
				if (painted(preview, x, y) && !expected.adjusted(-TOLERANCE, -TOLERANCE, TOLERANCE, TOLERANCE).contains(c))
					++paintedOutside;
				if (!painted(preview, x, y) && expected.adjusted(TOLERANCE, TOLERANCE, -TOLERANCE, -TOLERANCE).contains(c))
					++unpaintedInside;
			}
		EXPECT_GT(expected.width(), 20) << "the brick fills much of the preview";
		EXPECT_EQ(paintedOutside, 0) << "painted beyond the brick, which spans " << expected.left() << ".." << expected.right()
									 << " x " << expected.top() << ".." << expected.bottom() << " px of "
									 << preview.width() << " x " << preview.height();
		EXPECT_EQ(unpaintedInside, 0) << "the brick is not painted whole";
		EXPECT_EQ(geometry->spinBoxColumnCount->value(), 1);
		EXPECT_EQ(geometry->spinBoxRowCount->value(), 1);

		for (int page = 0; page < 5 && w->button(QWizard::FinishButton)->isHidden(); ++page)
			next(w);
		QTest::mouseClick(w->button(QWizard::FinishButton), Qt::LeftButton);
	});
	ASSERT_FALSE(HasFailure());

	// the grid: the brick's extent, every cell of it brick
	VlrProjectHandler & handler = m_window->m_projectHandler;
	ASSERT_TRUE(handler.isValid());
	const VALLORN::Project & project = handler.project();
	const std::vector<double> & x = project.discretization.m_xSteps.m_values;
	const std::vector<double> & y = project.discretization.m_ySteps.m_values;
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
	screenshot("J11_03_construction");
}

} // namespace
