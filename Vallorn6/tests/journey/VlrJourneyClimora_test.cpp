/*	Journey: the user's own climate data in a run. A plain text file of hourly outdoor
	temperature and humidity, made up with a series no real place has (three days at 25 C,
	three days at -5 C, over and over), is converted by the climate data manager's window into
	a climate container; the project properties page of the exterior wall example takes the
	container as the location climate; the console solver, started from the simulation page,
	runs with it: the outside surface temperature follows the made-up plateaus.

	The climate data manager's window is driven in this process, as its own tests drive it:
	the program has no conversion without its window.
*/
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>

#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_ComboBoxCountries.h>
#include <Wendle_ValidatingLineEdit.h>

#include <ZelmGUI_ClimateLocationWidget.h>

#include "MainWindow.h"
#include "RmzClimateDescription.h"
#include "RmzNumberedEditor.h"

#include <VallornGuiTestSupport.h>

#include "VlrJourneySupport.h"
#include "VlrProjectPropertiesView.h"

namespace {

/*! Length of one plateau of the made-up series, in hours. */
const int PLATEAU_H = 72;
const double WARM_C = 25;
const double COLD_C = -5;
const int HOURS_PER_YEAR = 8760;

/*! The made-up outdoor temperature in the hour h (1-based, as in the file). */
double madeUpTemperature(int h) { return ((h - 1) / PLATEAU_H) % 2 == 0 ? WARM_C : COLD_C; }

/*! Stefan-Boltzmann constant in W/(m2 K4). */
const double SIGMA = 5.670374e-8;

/*! One column of the text file: first character, width, quantity, unit. */
struct TextColumn {
	int				column;
	int				width;
	int				kind;
	const char *	unit;	///< as the unit box shows it
	const char *	name;
};

/*! The columns of madeUpClimateText(), right-aligned. */
const TextColumn COLUMNS[] = {
	{ 0, 6, ClimateKind::Time, "h", "hour" },
	{ 6, 8, ClimateKind::Temperature, "\u00b0C", "T" },
	{ 14, 6, ClimateKind::RelativeHumidity, "%", "RH" },
	{ 20, 6, ClimateKind::WindDirection, "\u00b0", "WD" },
	{ 26, 6, ClimateKind::WindVelocity, "m/s", "WV" },
	{ 32, 6, ClimateKind::SWRadiationDirect, "W/m\u00b2", "Dir" },
	{ 38, 6, ClimateKind::SWRadiationDiffuse, "W/m\u00b2", "Dif" },
	{ 44, 8, ClimateKind::LWRadiationSkyEmission, "W/m\u00b2", "LW" }
};

/*! A text climate file: two header lines, then an hourly year of a world with a faint sun
	around noon (5 W/m2, enough to count as radiation data, too little to warm the wall
	noticeably), whose sky radiates as a black body at the air temperature (so that the
	long-wave exchange pulls the surface towards the air temperature, not below it), with a
	steady west wind.
*/
std::string madeUpClimateText() {
	std::ostringstream s;
	s << "Made-up plateau climate of Plateauville\n"
		 "  hour  T [C] RH[%]  WD[]  WV[]  Dir[]  Dif[] LW[W/m2]\n";
	char line[80];
	for (int h = 1; h <= HOURS_PER_YEAR; ++h) {
		const double t = madeUpTemperature(h);
		const double counterRadiation = SIGMA * std::pow(t + 273.15, 4);
		const int hourOfDay = (h - 1) % 24;
		const int direct = hourOfDay >= 11 && hourOfDay <= 13 ? 5 : 0;
		const int diffuse = hourOfDay >= 8 && hourOfDay <= 16 ? 5 : 0;
		std::snprintf(line, sizeof(line), "%6d%8.1f%6d%6d%6.1f%6d%6d%8.1f\n", h, t, 70, 270, 2.0, direct, diffuse,
					  counterRadiation);
		s << line;
	}
	return s.str();
}

class JourneyClimora : public VlrJourney::JourneyFixture {
protected:
	/*! The climate manager's window as a user fills it, until the container is saved. */
	void convertWithClimora(const QString & textFile, const QString & target) {
		MainWindow climora;
		climora.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&climora));
		const MainWindowForm & ui = climora.form();

		// the file typed into the file field
		QLineEdit * file = ui.widgetClimateFile->lineEdit();
		QTest::keyClicks(file, textFile);
		QTest::keyClick(file, Qt::Key_Return);
		ASSERT_GE(ui.plainTextEditClimateFile->document()->blockCount(), HOURS_PER_YEAR);

		// the data start in row 2; each column is marked in the editor, typed and added
		ui.spinBoxFirstDataRow->setValue(2);
		for (const TextColumn & c : COLUMNS) {
			RmzNumberedEditor * editor = ui.plainTextEditClimateFile;
			QTextCursor cursor(editor->document()->findBlockByNumber(2));
			cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, c.column);
			editor->setTextCursor(cursor);
			editor->setFocus();
			for (int i = 0; i < c.width; ++i)
				QTest::keyClick(editor->viewport(), Qt::Key_Right, Qt::ShiftModifier);
			ui.comboBoxClimateType->setCurrentIndex(ui.comboBoxClimateType->findText(RmzClimateDescription(c.kind).name));
			ASSERT_GE(ui.comboBoxClimateType->currentIndex(), 0);
			ui.comboBoxUnit->setCurrentIndex(ui.comboBoxUnit->findText(QString::fromUtf8(c.unit)));
			ASSERT_EQ(ui.comboBoxUnit->currentText(), QString::fromUtf8(c.unit));
			ui.lineEditColumnName->setText(c.name);
			QTest::mouseClick(ui.pushButtonAdd, Qt::LeftButton);
		}
		ASSERT_EQ(ui.tableWidgetColumns->rowCount(), int(std::size(COLUMNS)));
		EXPECT_EQ(ui.labelFormatMessage->text(), "c6b file possible");
		screenshot(&climora, "J4_01_climora_format");

		// the location on the meta data page
		QTest::mouseClick(ui.pushButtonFinish, Qt::LeftButton);
		const auto type = [](QLineEdit * edit, const QString & text) {
			edit->setFocus();
			edit->selectAll();
			QTest::keyClicks(edit, text);
			QTest::keyClick(edit, Qt::Key_Return);
		};
		type(ui.lineEditCity, "Plateauville");
		type(ui.comboBoxCountry->lineEdit(), "Germany");
		type(ui.lineEditLatitude, "51");
		type(ui.lineEditLongitude, "10");
		type(ui.lineEditElevation, "150");
		type(ui.lineEditTimeZone, "1");
		ui.comboBoxSaveType->setCurrentIndex(ui.comboBoxSaveType->findText("only c6b file, rest neglected"));
		ASSERT_TRUE(ui.pushButtonSave->isEnabled()) << ui.labelErrorMessage->text().toStdString();
		screenshot(&climora, "J4_02_climora_location");

		// Save: the file dialog gets the name, the confirmation is answered
		QString written;
		VallornGuiTest::runModals([&]() { QTest::mouseClick(ui.pushButtonSave, Qt::LeftButton); }, [&](QWidget * w) {
			if (QFileDialog * fd = qobject_cast<QFileDialog *>(w)) {
				fd->findChild<QLineEdit *>("fileNameEdit")->setText(target);
				static_cast<QDialog *>(fd)->accept();
			}
			else if (QMessageBox * box = qobject_cast<QMessageBox *>(w)) {
				written = box->windowTitle() + ": " + box->text();
				box->accept();
			}
		});
		EXPECT_EQ(written, "Climate files written: Files written:\n" + target);
	}
};


TEST_F(JourneyClimora, J4_textClimateConvertedByClimoraDrivesTheOutsideSurfaceOfARun) {
	const QString textFile = m_tmp.filePath("my climate/plateaus.txt");
	QDir().mkpath(QFileInfo(textFile).absolutePath());
	std::ofstream(textFile.toStdString()) << madeUpClimateText();
	const QString container = m_tmp.filePath("my climate/Plateauville.c6b");
	convertWithClimora(textFile, container);
	ASSERT_FALSE(HasFailure());

	// the container holds the made-up series (read back independently of the program)
	ZELM::ClimateDataLoader c;
	c.readClimateData(KOR::Path(container.toStdString()), false);
	EXPECT_EQ(c.m_city, "Plateauville");
	const std::vector<double> & stored = c.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE];
	ASSERT_EQ(stored.size(), std::size_t(HOURS_PER_YEAR));
	EXPECT_EQ(stored[0], WARM_C);
	EXPECT_EQ(stored[PLATEAU_H], COLD_C);

	// the exterior wall example takes the container on its project properties page
	const QString projectFile = copyExample("ExteriorWall");
	openProjectFromFileMenu(projectFile);
	ASSERT_FALSE(HasFailure());
	m_window->action("actionViewShowProjectInformation")->trigger();
	VlrProjectPropertiesView * properties = m_window->findChild<VlrProjectPropertiesView *>();
	ASSERT_NE(properties, nullptr);
	QLineEdit * climateFile = properties->widgetClimateLocation->findChild<Wendle::BrowseFilenameWidget *>("lineEditClimateDataFilePath")->lineEdit();
	climateFile->setFocus();
	climateFile->selectAll();
	QTest::keyClicks(climateFile, container);
	QTest::keyClick(climateFile, Qt::Key_Return);
	EXPECT_EQ(QString::fromStdString(m_window->m_projectHandler.project().init.climateDataFilePath.str()), container);
	screenshot("J4_03_properties_page");

	// the run, started from the simulation page
	ASSERT_NE(showSimulationStartPage(), nullptr);
	screenshot("J4_04_simulation_page");
	const VlrJourney::SolverEnd end = runSolverFromStartPage(false, false);
	ASSERT_TRUE(end.ended);
	ASSERT_EQ(end.exitCode, 0) << screenLog(projectFile).toStdString();
	screenshot("J4_05_run_finished");

	// the outside surface temperature, hourly: near the plateau's temperature at each plateau's end
	const VlrJourney::ResultSeries result = readResult(projectFile, "Surface temperature outside.v6o");
	const std::vector<double> surface = result.firstColumn();
	ASSERT_GE(surface.size(), std::size_t(HOURS_PER_YEAR / 2));
	std::string trace;
	double warmSum = 0, coldSum = 0;
	int warmCount = 0, coldCount = 0;
	for (std::size_t i = 0; i < surface.size(); ++i) {
		const int hour = int(std::lround(result.times[i] / 3600));
		if (hour % PLATEAU_H != PLATEAU_H - 2)
			continue;		// two hours before a plateau ends: the wall surface has settled
		const double outdoor = madeUpTemperature(hour + 1);
		trace += std::to_string(hour) + " h: outdoor " + std::to_string(outdoor) + " C, surface " +
				 std::to_string(surface[i]) + " C\n";
		// the outside surface resistance is small against the wall's: after three days the
		// surface is near the air, pulled a little towards the inside, and cooled where the
		// example's own rain series wets it and the water evaporates
		EXPECT_NEAR(surface[i], outdoor, 3.5) << "hour " << hour;
		(outdoor == WARM_C ? warmSum : coldSum) += surface[i];
		++(outdoor == WARM_C ? warmCount : coldCount);
	}
	SCOPED_TRACE(trace);
	ASSERT_GT(warmCount, 10);
	ASSERT_GT(coldCount, 10);
	// the surface swings with the 30 K of the made-up plateaus: a little less, never more
	const double swing = warmSum / warmCount - coldSum / coldCount;
	EXPECT_LE(swing, WARM_C - COLD_C);
	EXPECT_GE(swing, 0.85 * (WARM_C - COLD_C));
	std::cout << "J4 figures: outside surface at the plateaus' ends " << warmSum / warmCount << " C (outdoor " << WARM_C
			  << " C) and " << coldSum / coldCount << " C (outdoor " << COLD_C << " C), swing " << swing << " K\n" << trace;
}

} // namespace
