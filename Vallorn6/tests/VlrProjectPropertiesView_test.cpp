/*	The project properties page and the project information dialog, driven as a user does:
	what the page shows after loading, climate file and albedo edits as undo commands, one
	command per finished description, the information dialog's fields and its Cancel.
*/
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeView>

#include <VallornGuiTestSupport.h>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_Directories.h>
#include <Wendle_RichTextEditWidget.h>
#include <Wendle_ValueInputComboBox.h>
#include <ZelmGUI_ClimateTreeModelDatabase.h>
#include <ZelmGUI_ClimateTreeSelector.h>
#include <ZELM_ClimateDataLoader.h>

#include "VlrProjectDescriptionEditWidget.h"
#include "VlrProjectInformationDialog.h"
#include "VlrProjectInformationEditWidget.h"
#include "VlrProjectPropertiesView.h"
#include "VlrProjectTestSupport.h"
#include "VlrWorkerQueue.h"

using namespace VlrProjectTest;

namespace {

struct ClassifyCase {
	const char *			name;
	const char *			reference;
	ZELMGUI::ClimateSource	source;
};

std::string classifyName(const ::testing::TestParamInfo<ClassifyCase> & info) { return info.param.name; }

// Needs no window or project, because the classification is a static function of the reference
// text.
class ClassifyTest : public ::testing::TestWithParam<ClassifyCase> {};

// Opens the main window on its properties page with a climate file referenced by absolute path.
// Tests then type and click in the child widgets and compare the project, the undo stack and the
// recorded signals.
class PropertiesTest : public UndoFixture {
protected:
	void SetUp() override {
		UndoFixture::SetUp();
		m_view = m_window->findChild<VlrProjectPropertiesView *>();
		ASSERT_NE(m_view, nullptr);
		m_window->show();
		m_window->action("actionViewShowProjectInformation")->trigger();
		// The ASSERT macros here end SetUp early, and GoogleTest then skips the test body, so
		// tests do not run on a page that is not on screen.
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
		// focus changes reach the widgets of the active window only (on a real display)
		ASSERT_TRUE(VallornGuiTest::activate(m_window.get()));
		// the example's climate file beside the project, referenced by its absolute path
		const QString climateDir = QFileInfo(handler().projectFile()).absolutePath() + "/climate";
		ASSERT_TRUE(QDir().mkpath(climateDir));
		m_climateFile = climateDir + "/Vallornheim.epw";
		// QFile::copy does not replace an existing file and returns false instead, so the
		// assertion also demands that no such file was there.
		ASSERT_TRUE(QFile::copy(QString::fromStdString((examplesDir() / "ExteriorWall" / "climate" / "Vallornheim.epw").string()),
								m_climateFile));
		// The reference is set directly and not through a command, so the undo stack stays empty.
		// The page learns of it through setModified in the next line.
		project().init.climateDataFilePath = KOR::Path(m_climateFile.toStdString());
		handler().setModified(VlrProjectHandler::MT_ALL);
		// Cleared last, after the signals of the preparation, so a test can compare the complete
		// list with what its own actions caused.
		m_signals.clear();
	}
	ZELMGUI::ClimateLocationWidget * climate() { return m_view->widgetClimateLocation; }
	template <typename T>
	T * climateChild(const char * name) {
		// Children are found by type and object name. If one is renamed, the failure message gives
		// the name that was looked for.
		T * w = climate()->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	// The named child is a composite widget; focus and key events have to go to the line edit
	// inside it.
	QLineEdit * climateFileEntry() { return climateChild<Wendle::BrowseFilenameWidget>("lineEditClimateDataFilePath")->lineEdit(); }
	QLineEdit * albedoEntry() { return climateChild<Wendle::ValueInputComboBox>("comboBoxAlbedo")->lineEdit(); }
	/*! Clicks on the radio button's indicator. */
	void clickClimateRadio(const char * name) {
		QRadioButton * r = climateChild<QRadioButton>(name);
		// A radio button can be wider than its text, and a click on the empty part does nothing.
		// Eight pixels from the left, at half height, hits the indicator.
		QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, QPoint(8, r->height() / 2));
	}
	QTextEdit * description() { return m_view->widgetProjectDescription->widgetRichTextEdit->textEdit(); }

	VlrProjectPropertiesView * m_view = nullptr;
	QString m_climateFile;
};

} // namespace


TEST_P(ClassifyTest, referenceGivesItsSource) {
	EXPECT_EQ(VlrProjectPropertiesView::classifyClimateReference(GetParam().reference), GetParam().source);
}

// The leading placeholder decides. Just the two databases and the project directory have a source
// of their own; everything else tried here, even another placeholder or an empty reference, counts
// as absolute.
INSTANTIATE_TEST_SUITE_P(Cases, ClassifyTest, ::testing::Values(
	ClassifyCase{ "climateDatabase", "${Climate Database}/DE/Potsdam.epw", ZELMGUI::CS_DATABASE },
	ClassifyCase{ "userClimateDatabase", "${User Climate Database}/mine.epw", ZELMGUI::CS_USER_DATABASE },
	ClassifyCase{ "projectDirectory", "${Project Directory}/climate/x.epw", ZELMGUI::CS_FILE_RELATIVE },
	ClassifyCase{ "absolute", "/data/x.epw", ZELMGUI::CS_FILE_ABSOLUTE },
	ClassifyCase{ "otherPlaceholder", "${Example Climate}/x.epw", ZELMGUI::CS_FILE_ABSOLUTE },
	ClassifyCase{ "empty", "", ZELMGUI::CS_FILE_ABSOLUTE }
), classifyName);


TEST_F(PropertiesTest, pageShowsTheLoadedProjectAndSplitsClimateFromDescription) {
	// an absolute reference of a file that is in no climate database: the file tab
	EXPECT_EQ(climateFileEntry()->text(), m_climateFile);
	// Tab 0 holds the station tree and tab 1 the file entry, here and in the tests below.
	EXPECT_EQ(climateChild<QTabWidget>("tabWidget")->currentIndex(), 1) << "the file tab, not the station tree";
	EXPECT_TRUE(climateChild<QRadioButton>("radioButtonAbsoluteFilePath")->isChecked());
	EXPECT_FALSE(climateChild<QRadioButton>("radioButtonNoClimateData")->isChecked());
	EXPECT_EQ(m_view->splitter->widget(0), climate());
	EXPECT_TRUE(climate()->settings().m_serverURL.isEmpty()) << "no station server: no request, no error box";
	EXPECT_EQ(climate()->settings().m_colors[0], QColor("#e00000"));
	EXPECT_EQ(climate()->settings().m_colors[4], QColor("#3bd700"));
	EXPECT_EQ(undoCount(), 0) << "showing the project pushes nothing";
	// The label shows the reference as stored, the entry above the file it resolves to. For an
	// absolute path both are equal; the relative case further down tells them apart.
	EXPECT_EQ(climateChild<QLabel>("labelFileNameReference")->text(), m_climateFile);
	project().projectInfo[VALLORN::Project::PI_Comment] = "<p>Shown after a reload</p>";
	// MT_ALL refreshes both sides of the page, so the changed description must appear.
	handler().setModified(VlrProjectHandler::MT_ALL);
	EXPECT_TRUE(description()->toPlainText().contains("Shown after a reload"));

	// the same file relative to the project (a location change refreshes the climate side only)
	project().init.climateDataFilePath = KOR::Path("${Project Directory}/climate/Vallornheim.epw");
	// A marker: the description is changed in the project, but the signal sent next concerns the
	// location. If the text appeared, the location change would have refreshed the description too
	// and could overwrite text being typed.
	project().projectInfo[VALLORN::Project::PI_Comment] = "<p>Not shown yet</p>";
	handler().setModified(VlrProjectHandler::MT_LOCATION);
	EXPECT_TRUE(climateChild<QRadioButton>("radioButtonRelativeFilePathProjectDir")->isChecked());
	EXPECT_EQ(climateFileEntry()->text(), m_climateFile);
	EXPECT_EQ(climateChild<QLabel>("labelFileNameReference")->text(), "${Project Directory}/climate/Vallornheim.epw");
	EXPECT_FALSE(description()->toPlainText().contains("Not shown yet"));

	// a project without climate shows "No climate data"
	project().init.climateDataFilePath = KOR::Path();
	// An empty path stands for a project without climate, and the page must also clear the entry
	// of the file shown before.
	handler().setModified(VlrProjectHandler::MT_LOCATION);
	EXPECT_TRUE(climateChild<QRadioButton>("radioButtonNoClimateData")->isChecked());
	EXPECT_EQ(climateFileEntry()->text(), "");
	EXPECT_EQ(undoCount(), 0);
}


TEST_F(PropertiesTest, enteringAClimateFilePushesOnceAndKeepsTheOtherLocationValues) {
	// A full copy of the location data, to compare what must stay as it was and to check the last
	// undo.
	const VALLORN::Init before = project().init;
	const QString projectDir = QFileInfo(handler().projectFile()).absolutePath();
	const QString other = projectDir + "/climate/other.epw";
	ASSERT_TRUE(QFile::copy(m_climateFile, other));
	const int steps = undoCount();

	// the file tab shows the example's reference as absolute: the typed file is referenced so
	QLineEdit * edit = climateFileEntry();
	edit->setFocus();
	// Typing replaces the selected text; without the selection the new path would be inserted into
	// the old one.
	edit->selectAll();
	QTest::keyClicks(edit, other);
	QTest::keyClick(edit, Qt::Key_Return);
	// One entry must give one command, although a line edit can report the end of an edit on
	// Return and again when it loses focus.
	EXPECT_EQ(undoCount(), steps + 1);
	EXPECT_EQ(QString::fromStdString(project().init.climateDataFilePath.str()), other);
	// The climate file is one value among several in the location data. These three stand for the
	// rest, which a command built from fresh data would reset.
	EXPECT_EQ(project().init.para[VALLORN::Init::P_Albedo], before.para[VALLORN::Init::P_Albedo]);
	EXPECT_EQ(project().init.para[VALLORN::Init::P_Latitude], before.para[VALLORN::Init::P_Latitude]);
	EXPECT_EQ(project().init.intPara[VALLORN::Init::IP_TimeZone], before.intPara[VALLORN::Init::IP_TimeZone]);
	// The whole list is compared, so a second or a broader signal would fail as well.
	EXPECT_EQ(m_signals, (std::vector<Signal>{ { VlrProjectHandler::MT_LOCATION, 0 } }));

	// relative to the project: one more step with the placeholder reference
	clickClimateRadio("radioButtonRelativeFilePathProjectDir");
	// The file lies below the project directory, so its path can be written with the placeholder.
	// The file is the same but the stored reference changes, and that counts as an edit.
	EXPECT_EQ(undoCount(), steps + 2);
	EXPECT_EQ(project().init.climateDataFilePath.str(), "${Project Directory}/climate/other.epw");
	EXPECT_EQ(climateChild<QLabel>("labelFileNameReference")->text(), "${Project Directory}/climate/other.epw");
	EXPECT_TRUE(climateChild<QRadioButton>("radioButtonRelativeFilePathProjectDir")->isChecked());

	// the same file again: nothing
	edit->setFocus();
	// Return without a new text ends an edit that changed nothing.
	QTest::keyClick(edit, Qt::Key_Return);
	EXPECT_EQ(undoCount(), steps + 2);

	// The steps come back in reverse order: first the absolute reference to other.epw, then the
	// file the test began with. The radio buttons and the entry must follow.
	undo();
	EXPECT_EQ(QString::fromStdString(project().init.climateDataFilePath.str()), other);
	EXPECT_TRUE(climateChild<QRadioButton>("radioButtonAbsoluteFilePath")->isChecked());
	undo();
	EXPECT_EQ(project().init.climateDataFilePath, before.climateDataFilePath);
	EXPECT_EQ(edit->text(), m_climateFile);
}


TEST_F(PropertiesTest, everyAlbedoEntryPushesACommand) {
	const int steps = undoCount();
	// Two entries in a row, because with one alone a refresh that puts back an older value could
	// go unnoticed. The second has two decimals, so rounding to one would show too.
	struct { const char * typed; double value; } entries[] = { { "0.5", 0.5 }, { "0.35", 0.35 } };
	int last = steps;
	for (const auto & e : entries) {
		QLineEdit * edit = albedoEntry();
		edit->setFocus();
		edit->selectAll();
		QTest::keyClicks(edit, e.typed);
		QTest::keyClick(edit, Qt::Key_Return);
		// The test asks for at least one new command per entry and leaves the exact number open.
		// The next round therefore counts from the new state and not from a fixed step.
		EXPECT_GT(undoCount(), last) << e.typed;
		last = undoCount();
		EXPECT_NEAR(project().init.para[VALLORN::Init::P_Albedo].m_value, e.value, 1e-12) << e.typed;
		// The value is stored with its parameter name; a command that set the number alone would
		// leave the name empty.
		EXPECT_EQ(project().init.para[VALLORN::Init::P_Albedo].m_name, "Albedo");
		EXPECT_EQ(albedoEntry()->text(), e.typed) << "the refresh shows the entered albedo, not an old one";
	}
	// a value outside 0..1 is refused by the entry and pushes nothing
	QLineEdit * edit = albedoEntry();
	edit->setFocus();
	edit->selectAll();
	QTest::keyClicks(edit, "1.5");
	QTest::keyClick(edit, Qt::Key_Return);
	// The stack is compared with its state after 0.35, and the project must still hold that value.
	EXPECT_EQ(undoCount(), last);
	EXPECT_NEAR(project().init.para[VALLORN::Init::P_Albedo].m_value, 0.35, 1e-12);
}


TEST_F(PropertiesTest, oneCommandPerFinishedDescriptionAndNoneWithoutChange) {
	const int steps = undoCount();
	description()->setFocus();
	// Typed in two parts, to show that neither single keys nor a pause between them creates a
	// command.
	QTest::keyClicks(description(), "Brick wall, ");
	QTest::keyClicks(description(), "insulated inside");
	EXPECT_EQ(undoCount(), steps) << "typing pushes nothing";
	// Moving the focus to the station tree is what finishes the description. The events are then
	// processed, so that anything queued by the focus change has run before the count.
	climate()->treeSelector()->treeView()->setFocus();
	QApplication::processEvents();
	EXPECT_EQ(undoCount(), steps + 1);
	// The editor stores HTML, so the typed text is searched for within the comment and not
	// compared with the whole.
	EXPECT_NE(project().projectInfo[VALLORN::Project::PI_Comment].find("Brick wall, insulated inside"), std::string::npos);
	EXPECT_EQ(m_signals, (std::vector<Signal>{ { VlrProjectHandler::MT_PROJECT_SETTINGS, 0 } }));
	// in and out again without typing
	description()->setFocus();
	// The focus leaves the editor again, but its text equals the stored one, so no second command
	// may follow.
	climate()->treeSelector()->treeView()->setFocus();
	QApplication::processEvents();
	EXPECT_EQ(undoCount(), steps + 1);
	undo();
	EXPECT_FALSE(description()->toPlainText().contains("insulated inside"));
}


TEST_F(PropertiesTest, informationDialogPushesFinishedFieldsAndCancelKeepsThem) {
	// Set without a signal: the dialog has to read the project at the moment it opens.
	project().projectInfo[VALLORN::Project::PI_Company] = "Old company";
	const int steps = undoCount();
	// An ASSERT inside the handler leaves just the lambda. The flag is set in its last line, so
	// the test can tell whether the handler ran to its end.
	bool filled = false;
	VallornGuiTest::handleNextDialog([&]() { m_window->action("actionReportsProjectInformation")->trigger(); },
		[&](QDialog * d) {
			VlrProjectInformationDialog * dlg = qobject_cast<VlrProjectInformationDialog *>(d);
			ASSERT_NE(dlg, nullptr);
			VlrProjectInformationEditWidget * w = dlg->widget;
			EXPECT_EQ(w->lineEditCompany->text(), "Old company");
			EXPECT_EQ(w->lineEditProjectName->text(), QString::fromStdString(project().projectInfo[VALLORN::Project::PI_ProjectName]));
			// keyboard focus moves within the active window only
			EXPECT_TRUE(VallornGuiTest::activate(dlg));
			w->lineEditLocation->setFocus();
			// The surrounding blanks are typed on purpose: the project must hold "Potsdam" without
			// them.
			QTest::keyClicks(w->lineEditLocation, "  Potsdam ");
			// Tab moves the focus on, which finishes the field and pushes its command while the
			// dialog is still open. Closing the dialog afterwards therefore takes nothing back.
			QTest::keyClick(w->lineEditLocation, Qt::Key_Tab);
			EXPECT_TRUE(w->lineEditConstructionID->hasFocus()) << "tab order: location, construction ID";
			QTest::keyClicks(w->lineEditConstructionID, "W-1");
			// This field also has to be left, or its text would not be finished when the dialog
			// closes.
			QTest::keyClick(w->lineEditConstructionID, Qt::Key_Tab);
			VallornGuiTest::screenshot(dlg, "Vallorn6_ProjectInformationDialog");
			filled = true;
		}, false);
	ASSERT_TRUE(filled);
	// every finished field is a step (also one left without a change)
	EXPECT_GE(undoCount(), steps + 2);
	EXPECT_EQ(project().projectInfo[VALLORN::Project::PI_Location], "Potsdam");
	EXPECT_EQ(project().projectInfo[VALLORN::Project::PI_ConstructionID], "W-1");
	EXPECT_EQ(project().projectInfo[VALLORN::Project::PI_Company], "Old company");
}


TEST_F(PropertiesTest, copyingAStationFileAsksToSaveANewProjectAndCopiesIntoClimate) {
	const QString source = QString::fromStdString(m_tmp.path("station.epw"));
	// The copy works on the file as it is, so the content need not be real climate data.
	writeFile(source, "climate data");
	ZELMGUI::StationInformation station;
	station.m_filename = "station.epw";
	station.m_fileInfo = QFileInfo(source);

	const QString projectFile = handler().projectFile();
	// An empty file name makes the project one that was not saved yet. It has no directory to copy
	// into, so the page must ask to save instead of opening the file dialog.
	VlrProjectHandlerTestAccess::setProjectFile(handler(), QString());
	const QString box = VallornGuiTest::answerNextMessageBox([&]() { m_view->onCopyClimateToLocation(station); }, QMessageBox::Ok);
	EXPECT_TRUE(box.startsWith("Please save the project first")) << box.toStdString();

	VlrProjectHandlerTestAccess::setProjectFile(handler(), projectFile);
	const QString climateDir = QFileInfo(projectFile).absolutePath() + "/climate";
	// With the climate folder gone, the copy below can succeed only if the page creates the folder
	// again.
	ASSERT_TRUE(QDir(climateDir).removeRecursively());
	runWithModals([&]() { m_view->onCopyClimateToLocation(station); }, {
		[&](QWidget * w) {
			QFileDialog * dlg = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(dlg, nullptr);
			EXPECT_EQ(dlg->windowTitle(), "Copy climate file to");
			EXPECT_EQ(dlg->directory().absolutePath(), climateDir);
			// "fileNameEdit" is the object name inside Qt's own file dialog; a native dialog of
			// the platform would have no such child.
			EXPECT_EQ(dlg->findChild<QLineEdit *>("fileNameEdit")->text(), "station.epw");
			// accept is protected in QFileDialog but public in QDialog, hence the cast. The call
			// still reaches the file dialog's version, because accept is virtual.
			static_cast<QDialog *>(dlg)->accept();
		} });
	EXPECT_EQ(readFile(climateDir + "/station.epw"), "climate data");
	EXPECT_EQ(undoCount(), 0) << "the project is not changed";

	// a copy that fails is reported
	const QString unreachable = climateDir + "/station.epw/inside/x.epw";
	const ModalSeen seen = runWithModals([&]() { m_view->onCopyClimateToLocation(station); }, {
		[&](QWidget * w) {
			QFileDialog * dlg = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(dlg, nullptr);
			dlg->findChild<QLineEdit *>("fileNameEdit")->setText(unreachable);
			static_cast<QDialog *>(dlg)->accept();
		},
		clickBox(QMessageBox::Ok) });
	// Index 1 is the message box, which follows the file dialog.
	EXPECT_TRUE(seen.texts.value(1).startsWith("Cannot copy file '")) << seen.texts.value(1).toStdString();
}


TEST_F(PropertiesTest, screenshotOfThePropertiesPage) {
	project().projectInfo[VALLORN::Project::PI_Comment] =
		"<p><b>Exfiltration</b> through a leaky wall: one-dimensional, heat, moisture and air flow.</p>";
	// The same file as in SetUp, now referenced relative to the project, which the checks of the
	// file tab below rely on.
	project().init.climateDataFilePath = KOR::Path("${Project Directory}/climate/Vallornheim.epw");
	handler().setModified(VlrProjectHandler::MT_ALL);
	// a window manager confirms the new size of a window a little later
	m_window->resize(1700, 860);
	waitUntil([this]() { return m_window->size() == QSize(1700, 860); }, 10000);
	// the page has taken the new size once the climate side has its room and the charts are shown
	QwtPlot * temperature = climateChild<QwtPlot>("widgetChartTemperature");
	// Resizing the window does not lay out the page at once, so both conditions are polled. A
	// timeout is not fatal here; the check after it reports a width that is still too small.
	waitUntil([&]() {
		return climate()->width() >= climate()->minimumSizeHint().width() && temperature->isVisible();
	}, 10000);
	EXPECT_GE(climate()->width(), climate()->minimumSizeHint().width()) << "the climate side is not clipped";
	VallornGuiTest::screenshot(m_window.get(), "Vallorn6_ProjectPropertiesPage");

	EXPECT_TRUE(m_window->windowTitle().contains("Exfiltration1D.v6p")) << m_window->windowTitle().toStdString();
	EXPECT_TRUE(m_view->isVisible());
	// the climate file beside the project, on the file tab, referenced relative to the project
	EXPECT_TRUE(climateChild<QRadioButton>("radioButtonSelectClimate")->isChecked());
	QTabWidget * tabs = climateChild<QTabWidget>("tabWidget");
	EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QString("Climate data file"));
	EXPECT_EQ(climateFileEntry()->text(), m_climateFile);
	EXPECT_EQ(climateChild<QLabel>("labelFileNameReference")->text(), "${Project Directory}/climate/Vallornheim.epw");
	EXPECT_TRUE(climateChild<QRadioButton>("radioButtonRelativeFilePathProjectDir")->isChecked());
	// what the example's EPW file says in its location line: Vallornheim, Made-up, source
	// Synthetic, 50.50 N, 9.00 E, UTC+1, 200 m
	const QString shown = climateChild<QTextBrowser>("textBrowserDescription")->toPlainText();
	for (const char * line : { "User climate data file.", "City/Country: Vallornheim/Made-up, Source: Synthetic",
							   "Longitude: 9.00\u00b0 , Latitude: 50.50\u00b0 , Elevation: 200 m" })
		EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << line << "\n" << shown.toStdString();
	QLineEdit * latitude = climateChild<QLineEdit>("lineEditLatitude");
	QLineEdit * longitude = climateChild<QLineEdit>("lineEditLongitude");
	// The line edits drop trailing zeros, while the description above shows the same coordinates
	// with two decimals.
	EXPECT_EQ(latitude->text(), "50.5");
	EXPECT_EQ(longitude->text(), "9");
	EXPECT_TRUE(latitude->isReadOnly() && longitude->isReadOnly()) << "the file gives the location";
	EXPECT_EQ(climateChild<QComboBox>("comboBoxTimeZone")->currentText(), "UTC +1");
	// 0.2 is what the page shows when the project stores no albedo.
	EXPECT_EQ(albedoEntry()->text(), "0.2") << "the project has no albedo of its own";
	// the year's mean temperature and rain load, against the file's hourly values
	double temperatureSum = 0, rainSum = 0;
	int hours = 0;
	QFile epw(m_climateFile);
	ASSERT_TRUE(epw.open(QIODevice::ReadOnly | QIODevice::Text));
	while (!epw.atEnd()) {
		const QStringList f = QString::fromUtf8(epw.readLine()).split(',');
		// The header lines of an EPW file begin with a word, which toInt turns into 0, while data
		// lines begin with the year. The size check protects the access to field 33.
		if (f.size() > 33 && f.front().toInt() > 0) {
			// In an EPW data line, counted from 0, field 6 is the dry bulb temperature in °C and
			// field 33 the liquid precipitation depth in mm. One mm equals one litre per square
			// metre.
			temperatureSum += f[6].toDouble();
			rainSum += f[33].toDouble();
			++hours;
		}
	}
	// 365 days of 24 hours. This guards the sums: a file read in part would otherwise give a wrong
	// mean to compare with.
	ASSERT_EQ(hours, 8760);
	const QString mean = climateChild<QLabel>("labelMeanTemperature")->text();
	ASSERT_TRUE(mean.endsWith(QString::fromUtf8(" \u00b0C"))) << mean.toStdString();
	// The text before the first blank is the number. The tolerance of 0.05 K leaves room for the
	// rounding in the label.
	EXPECT_NEAR(mean.section(' ', 0, 0).toDouble(), temperatureSum / hours, 0.05) << mean.toStdString();
	const QString rain = climateChild<QLabel>("labelRainLoad")->text();
	ASSERT_TRUE(rain.endsWith(QString::fromUtf8(" l/(m\u00b2\u00b7a)"))) << rain.toStdString();
	// The tolerance is half a percent of the sum: for 600 l/m² the label may differ by 3.
	EXPECT_NEAR(rain.section(' ', 0, 0).toDouble(), rainSum, 0.005 * rainSum) << rain.toStdString();
	// five charts over the days of the year, titled in display units; short-wave: direct and diffuse
	struct Chart { const char * name; const char * title; int curves; };
	const Chart charts[] = {
		{ "widgetChartTemperature", "Temperature [\u00b0C]", 1 },
		{ "widgetChartShortwaveRadiation", "Short-wave radiation [W/m\u00b2]", 2 },
		{ "widgetChartRelativeHumidity", "Relative humidity [%]", 1 },
		{ "widgetChartLongwaveRadiation", "Long-wave counter radiation [W/m\u00b2]", 1 },
		{ "widgetChartRain", "Rain flow density [l/(m\u00b2\u00b7h)]", 1 } };
	for (const Chart & c : charts) {
		QwtPlot * chart = climateChild<QwtPlot>(c.name);
		ASSERT_NE(chart, nullptr) << c.name;
		EXPECT_TRUE(chart->isVisible()) << c.name;
		EXPECT_EQ(chart->title().text(), QString::fromUtf8(c.title)) << c.name;
		EXPECT_EQ(chart->axisTitle(QwtPlot::xBottom).text(), QString("Time [d]")) << c.name;
		// The filter leaves out grids, markers and other plot items, so the size is the number of
		// curves. It also makes the cast to QwtPlotCurve below valid.
		const QwtPlotItemList curves = chart->itemList(QwtPlotItem::Rtti_PlotCurve);
		EXPECT_EQ(curves.size(), c.curves) << c.name;
		// One point per hour of the year: the charts must not thin out or cut the data.
		for (const QwtPlotItem * item : curves)
			EXPECT_EQ(static_cast<const QwtPlotCurve *>(item)->dataSize(), 8760u) << c.name;
	}
	// the project's description beside it
	EXPECT_TRUE(description()->toPlainText().contains(
		"Exfiltration through a leaky wall: one-dimensional, heat, moisture and air flow."));
	EXPECT_TRUE(m_view->widgetProjectDescription->isVisible());
	// Looks through the whole window for texts that do not fit their widgets, and names them in
	// the message if there are some.
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(m_window.get());
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}


TEST_F(PropertiesTest, drivingRainOfAClimateConditionIsNamedUnderTheRainLoad) {
	// the fixture's wall takes no rain from a climate condition of its own: no line
	QLabel * source = climateChild<QLabel>("labelRainSource");
	// isHidden tells whether the label itself was hidden. isVisible would also be false when a
	// parent is not shown, and so would not prove the point.
	EXPECT_TRUE(source->isHidden());
	// the exterior wall takes its driving rain from a rain file beside its EPW location file,
	// whose own rain the preview shows
	const QString file = VlrProjectTest::copyExample(m_tmp.m_path / "ew", "ExteriorWall");
	// The second project is loaded into the same window, so the label must change from hidden to
	// shown and not just start out right.
	handler().loadProject(nullptr, file, true);
	ASSERT_TRUE(handler().isValid());
	m_window->action("actionViewShowProjectInformation")->trigger();
	EXPECT_FALSE(source->isHidden());
	EXPECT_EQ(source->text(), QString("Driving rain from climate condition 'Vallornheim rain' (file Vallornheim_Rain.ccd)"));
}


TEST_F(PropertiesTest, aLongClimateFileReferenceLeavesEveryPreviewChartWhole) {
	// a climate file deep below a long directory name, referenced by its absolute path: the
	// file tab shows the reference in full length
	const QString deepDir = QFileInfo(m_climateFile).absolutePath() + "/a climate folder with a rather long name/and one more level";
	ASSERT_TRUE(QDir().mkpath(deepDir));
	const QString deepFile = deepDir + "/Vallornheim.epw";
	ASSERT_TRUE(QFile::copy(m_climateFile, deepFile));
	project().init.climateDataFilePath = KOR::Path(deepFile.toStdString());
	handler().setModified(VlrProjectHandler::MT_ALL);
	// The long reference matters on the file tab alone, so the test makes sure that this tab is
	// shown.
	ASSERT_EQ(climateChild<QTabWidget>("tabWidget")->currentIndex(), 1);
	m_window->resize(1600, 1000);
	QTRY_VERIFY(climateChild<QwtPlot>("widgetChartTemperature")->isVisible());
	// (once the page's layout has given the climate side its width)
	VallornGuiTest::waitFor([this]() { return climate()->width() >= climate()->minimumSizeHint().width(); },
							VallornGuiTest::LAYOUT_SETTLE_TIMEOUT_MS);

	EXPECT_GE(climate()->width(), climate()->minimumSizeHint().width()) << "the climate side is not clipped";
	QWidget * preview = climateChild<QWidget>("groupBoxPreview");
	// Maps the right edge of the preview into the coordinates of the climate side. A value beyond
	// its width would mean that the column is cut off.
	EXPECT_LE(preview->mapTo(climate(), QPoint(preview->width(), 0)).x(), climate()->width()) << "the preview column ends inside";
	QScrollArea * charts = climateChild<QScrollArea>("scrollArea");
	for (const char * name : { "widgetChartTemperature", "widgetChartShortwaveRadiation", "widgetChartRelativeHumidity",
							   "widgetChartLongwaveRadiation", "widgetChartRain" }) {
		QwtPlot * chart = climateChild<QwtPlot>(name);
		// Measured against the viewport and not the scrolled content: a chart wider than the
		// viewport would have its right axis out of view until the user scrolls sideways.
		EXPECT_LE(chart->mapTo(charts->viewport(), QPoint(chart->width(), 0)).x(), charts->viewport()->width())
			<< name << ": its right axis end is in view";
	}
	// the description takes what it needs, the rest goes to the climate data
	EXPECT_LT(m_view->widgetProjectDescription->width(), climate()->width() / 2);
	EXPECT_GE(m_view->widgetProjectDescription->width(), m_view->widgetProjectDescription->minimumSizeHint().width());
	VallornGuiTest::screenshot(m_window.get(), "Vallorn6_ProjectPropertiesPage_longReference");
}


TEST_F(PropertiesTest, climateReportButtonOpensTheLocationClimateReport) {
	QPushButton * report = climateChild<QPushButton>("pushButtonReport");
	ASSERT_NE(report, nullptr);
	// a climate file set after a project without one enables the button (and shows the choice)
	ASSERT_TRUE(report->isEnabled());
	EXPECT_TRUE(climateChild<QPushButton>("pushButtonCopyToLocation")->isEnabled());
	QStringList pages;
	const ModalSeen seen = runWithModals([&]() { QTest::mouseClick(report, Qt::LeftButton); }, {
		[&pages](QWidget * w) {
			// Collects the tab titles of all tab widgets while the dialog is open, because its
			// widgets cannot be relied on once it has closed.
			for (QTabWidget * tabs : w->findChildren<QTabWidget *>())
				for (int i = 0; i < tabs->count(); ++i)
					pages << tabs->tabText(i);
			VallornGuiTest::screenshot(w, "report_preview_location_from_properties");
			// rejectDialog returns a handler, which is called here on the same window so that the
			// dialog closes and the click returns.
			rejectDialog()(w);
		}});
	EXPECT_EQ(seen.titles.value(0), QString("Location climate report"));
	EXPECT_TRUE(pages.contains("Input data")) << pages.join(",").toStdString();
	// the preview changes nothing of the project
	EXPECT_EQ(m_signals.size(), 0u);
}


TEST_F(PropertiesTest, aStationOfTheBuiltInDatabaseIsSelectedInTheTreeWithItsPosition) {
	// The directory has to be set before the view is made. The page of the main window already
	// exists, which is why the test builds a view of its own.
	m_settings->m_directories[VlrSettings::DT_ClimateDB] = QString(VALLORN_SOURCE_DIR) + "/data/DB_climate";
	VlrProjectPropertiesView view;		// reads the databases of the settings when it is made
	view.resize(1400, 800);
	view.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
	ZELMGUI::ClimateTreeSelector * tree = view.widgetClimateLocation->treeSelector();
	EXPECT_EQ(tree->databaseModel()->stations().size(), 5u);
	// No file is entered by hand: the reference alone has to lead to the tree item, through the
	// database placeholder and the country folder.
	project().init.climateDataFilePath = KOR::Path("${Climate Database}/United States/Sand Point (Alaska).c6b");
	handler().setModified(VlrProjectHandler::MT_ALL);
	EXPECT_EQ(tree->selectedClimate().m_name, "Sand Point (Alaska)");
	QLineEdit * latitude = view.widgetClimateLocation->findChild<QLineEdit *>("lineEditLatitude");
	QLineEdit * longitude = view.widgetClimateLocation->findChild<QLineEdit *>("lineEditLongitude");
	ASSERT_TRUE(latitude != nullptr && longitude != nullptr);
	// Coordinates are shown with up to three decimals, and western longitudes are negative.
	EXPECT_EQ(latitude->text(), "55.317");
	EXPECT_EQ(longitude->text(), "-160.517");
	VallornGuiTest::screenshot(&view, "Vallorn6_ProjectPropertiesPage_ShippedStation");
}


namespace {

/*! The main window of the program run from its build tree (its help pages among its
	directories), with an example open.
*/
class PropertiesHelpTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		// The application name and development directory are static and shared by the whole test
		// program, so they are saved here and put back in TearDown.
		m_appname = Wendle::Directories::appname;
		m_devdir = Wendle::Directories::devdir;
		Wendle::Directories::appname = "Vallorn6";
		Wendle::Directories::devdir = "Vallorn6/src";
		// Replaces the opening of a browser or viewer: the address is recorded and reported as
		// opened.
		m_settings->m_urlOpener = [this](const QUrl & u) { m_opened.append(u); return true; };
	}
	void TearDown() override {
		// The window goes first, while the directories it was created with are still in place and
		// before the base fixture is torn down.
		m_window.reset();
		Wendle::Directories::appname = m_appname;
		Wendle::Directories::devdir = m_devdir;
		VlrProgramFixture::TearDown();
	}
	/*! The window with an example open, on its location page; its help button. */
	QPushButton * openLocationPage() {
		m_window.reset(new VlrMainWindow);
		// A new window starts work in the background. The test waits up to 30 seconds for the
		// queue to empty, so that this work does not mix with loading the project.
		EXPECT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
		const QString file = copyExample(m_tmp.m_path, "Wall1D");
		m_window->m_projectHandler.loadProject(nullptr, file, true);
		EXPECT_TRUE(m_window->m_projectHandler.isValid());
		m_window->show();
		m_window->action("actionViewShowProjectInformation")->trigger();
		VlrProjectPropertiesView * view = m_window->findChild<VlrProjectPropertiesView *>();
		// A missing page gives a null pointer instead of a crash, and the tests check the button
		// before they use it.
		return view == nullptr ? nullptr : view->widgetClimateLocation->findChild<QPushButton *>("pushButtonHelp");
	}

	std::unique_ptr<VlrMainWindow>	m_window;
	VallornTest::TempDir			m_tmp{ "vlr_properties_help" };
	QList<QUrl>						m_opened;
	QString							m_appname;
	QString							m_devdir;
};

} // namespace


TEST_F(PropertiesHelpTest, locationHelpButtonOpensTheClimateHelpOffline) {
	QPushButton * help = openLocationPage();
	ASSERT_NE(help, nullptr);
	ASSERT_TRUE(help->isEnabled());
	QTest::mouseClick(help, Qt::LeftButton);
	// Checked right after the click without waiting: the local file has to open directly, with no
	// request to a server first.
	ASSERT_EQ(m_opened.size(), 1);
	EXPECT_EQ(m_opened.front().toString(), VlrSettings::localHelpFileUrl(VlrSettings::UT_HelpClimate, "en"));
	EXPECT_TRUE(m_opened.front().toLocalFile().endsWith("/pdf/ClimateData_en.pdf"));
}


TEST_F(PropertiesHelpTest, locationHelpButtonFallsBackFromAnUnreachableAddress) {
	// nothing listens on this loopback port: the check fails and the local page opens
	m_settings->m_urls[VlrSettings::UT_HelpClimate].m_en = "http://127.0.0.1:9/climate.html";
	// The address has to be changed before the window is made and the button clicked.
	QPushButton * help = openLocationPage();
	ASSERT_NE(help, nullptr);
	ASSERT_TRUE(help->isEnabled());
	QTest::mouseClick(help, Qt::LeftButton);
	// Here the address is tried first and the answer comes later, so the test waits for the
	// opener, unlike in the offline case above.
	ASSERT_TRUE(VallornGuiTest::waitFor([this]() { return !m_opened.isEmpty(); }, 10000));
	EXPECT_EQ(m_opened.front().toString(), VlrSettings::localHelpFileUrl(VlrSettings::UT_HelpClimate, "en"));
}


TEST_F(PropertiesTest, theFileTabChangesNoClimateAndAFileNamedThereIsOneUndoStep) {
	// the page showed the fixture's file; now a project of a database station
	ZELMGUI::Settings s = climate()->settings();
	s.m_climateDatabaseDir = QString(VALLORN_SOURCE_DIR) + "/data/DB_climate";
	// Setting the interface up again with a database directory lets the station reference resolve.
	// The fixture's file was shown before, which makes the check for an empty entry below
	// meaningful.
	climate()->setupUI(s);
	const KOR::Path station("${Climate Database}/United States/Sand Point (Alaska).c6b");
	project().init.climateDataFilePath = station;
	handler().setModified(VlrProjectHandler::MT_ALL);
	const int steps = undoCount();
	QTabWidget * tabs = climateChild<QTabWidget>("tabWidget");
	ASSERT_EQ(tabs->currentIndex(), 0);

	// a look at the file tab, the focus through its entry and out again
	QTreeView * tree = climate()->treeSelector()->treeView();
	// Clicks the item that is already current, so the station in the project is selected again and
	// not changed.
	QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(tree->currentIndex()).center());
	QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
	ASSERT_EQ(tabs->currentIndex(), 1);
	climateFileEntry()->setFocus();
	// Return in the empty entry ends an edit without a file. It must not replace the station with
	// an empty reference.
	QTest::keyClick(climateFileEntry(), Qt::Key_Return);
	QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(0).center());
	tree->setFocus();
	// The second visit to the file tab comes after the focus has left the entry, so both ways of
	// leaving it are covered.
	QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
	QApplication::processEvents();
	EXPECT_EQ(project().init.climateDataFilePath, station);
	EXPECT_EQ(undoCount(), steps);
	EXPECT_EQ(climateFileEntry()->text(), "") << "no file of an earlier project on the tab";

	// naming a file there is the change: one step, and undo gives the station back
	QLineEdit * edit = climateFileEntry();
	edit->setFocus();
	// The entry is empty at this point, as checked above, so no selection is needed before typing.
	QTest::keyClicks(edit, m_climateFile);
	QTest::keyClick(edit, Qt::Key_Return);
	EXPECT_EQ(undoCount(), steps + 1);
	EXPECT_EQ(QString::fromStdString(project().init.climateDataFilePath.str()), m_climateFile);
	undo();
	EXPECT_EQ(project().init.climateDataFilePath, station);
	// Undo has to bring back the tab as well as the reference, or the page would show the file
	// entry for a database station.
	EXPECT_EQ(tabs->currentIndex(), 0) << "the station shown again in the tree";
}


TEST_F(PropertiesTest, lookingAtTheDatabaseTabOfTheExampleChangesNothingAndShowsNoZeros) {
	// the shipped example (its climate file named through a placeholder of its own) in a program
	// with its climate database
	ZELMGUI::Settings s = climate()->settings();
	s.m_climateDatabaseDir = QString(VALLORN_SOURCE_DIR) + "/data/DB_climate";
	climate()->setupUI(s);
	const QString file = copyExample(m_tmp.m_path / "ew", "ExteriorWall");
	handler().loadProject(nullptr, file, true);
	ASSERT_TRUE(handler().isValid());
	const KOR::Path reference = project().init.climateDataFilePath;
	// "${Example Climate}" is none of the placeholders with a source of their own, so the file
	// counts as absolute. Any rewriting of the reference by the page would replace this text with
	// a plain path.
	ASSERT_EQ(reference.str(), "${Example Climate}/Vallornheim.epw");
	QTabWidget * tabs = climateChild<QTabWidget>("tabWidget");
	ASSERT_EQ(tabs->currentIndex(), 1);
	const QString shownFile = climateFileEntry()->text();
	ASSERT_TRUE(shownFile.endsWith("climate/Vallornheim.epw")) << shownFile.toStdString();
	const int steps = undoCount();

	// a user who looked at the file entry (a key typed and taken back: the same file), then at
	// the database and back
	climateFileEntry()->setFocus();
	ASSERT_TRUE(waitUntil([&]() { return climateFileEntry()->hasFocus(); }, 10000));
	// End, X and Backspace leave the text as it was, but the entry has been edited. A page that
	// trusts the edit and does not compare the file would push a command here.
	QTest::keyClick(climateFileEntry(), Qt::Key_End);
	QTest::keyClick(climateFileEntry(), Qt::Key_X);
	QTest::keyClick(climateFileEntry(), Qt::Key_Backspace);
	ASSERT_EQ(climateFileEntry()->text(), shownFile);
	// The click takes the focus out of the edited entry and changes the tab at the same time.
	// Neither may write to the project or jump back to the file tab.
	QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(0).center());
	EXPECT_EQ(tabs->currentIndex(), 0) << "the tab clicked stays";
	EXPECT_EQ(undoCount(), steps);
	EXPECT_EQ(project().init.climateDataFilePath, reference);
	// no station chosen there: nothing to show, and no zeros that read like a climate's means
	EXPECT_TRUE(climateChild<QTextBrowser>("textBrowserDescription")->toPlainText().contains("No valid climate selected"));
	// Dashes stand for a missing value. A 0 would read like a real mean temperature or a year
	// without rain.
	EXPECT_EQ(climateChild<QLabel>("labelMeanTemperature")->text(), "---");
	EXPECT_EQ(climateChild<QLabel>("labelRainLoad")->text(), "---");
	EXPECT_EQ(climateChild<QLineEdit>("lineEditLatitude")->text(), "---");
	EXPECT_EQ(climateChild<QLineEdit>("lineEditLongitude")->text(), "---");

	QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
	ASSERT_EQ(tabs->currentIndex(), 1);
	QApplication::processEvents();
	EXPECT_EQ(undoCount(), steps) << "a look at a tab is no change";
	EXPECT_EQ(project().init.climateDataFilePath, reference);
	EXPECT_EQ(climateFileEntry()->text(), shownFile);
	// The values must be filled in again from the unchanged reference when the file tab returns.
	EXPECT_NE(climateChild<QLabel>("labelMeanTemperature")->text(), "---") << "the file's means again";
}


TEST_F(PropertiesTest, aClimateFileOfFiveDaysIsShownWithItsSpanAndTheMeansOfTheSpan) {
	// the first five days of the example's year as a container beside the project
	ZELM::ClimateDataLoader loader;
	loader.readClimateData(KOR::Path(m_climateFile.toStdString()), false);
	const std::size_t hours = 5 * 24;
	// The time points are built anew as the ends of the hours in seconds: the first is 3600, the
	// last 120 * 3600 = 432000.
	loader.m_dataTimePoints.clear();
	for (std::size_t i = 0; i < hours; ++i)
		loader.m_dataTimePoints.push_back(3600.0 * double(i + 1));
	// Each series must be as long as the list of time points, so all are cut to their first 120
	// values.
	for (auto & series : loader.m_data)
		series.resize(hours);
	const QString file = QFileInfo(m_climateFile).absolutePath() + "/FiveDays.c6b";
	loader.writeClimateDataKOR(KOR::Path(file.toStdString()));
	project().init.climateDataFilePath = KOR::Path("${Project Directory}/climate/FiveDays.c6b");
	handler().setModified(VlrProjectHandler::MT_ALL);
	m_window->resize(1700, 860);
	QwtPlot * temperature = climateChild<QwtPlot>("widgetChartTemperature");
	// Size, width and visibility are asked for together, because the charts and labels are of use
	// once all three hold.
	ASSERT_TRUE(waitUntil([&]() {
		return m_window->size() == QSize(1700, 860) && climate()->width() >= climate()->minimumSizeHint().width()
			&& temperature->isVisible();
	}, 10000));

	const QString shown = climateChild<QTextBrowser>("textBrowserDescription")->toPlainText();
	EXPECT_TRUE(shown.contains("5 days of data")) << shown.toStdString();
	EXPECT_FALSE(shown.contains("Cyclic annual")) << shown.toStdString();
	EXPECT_EQ(climateChild<QLabel>("label")->text(), "Mean temperature over 5 days:");
	EXPECT_EQ(climateChild<QLabel>("label_2")->text(), "Rain load over 5 days:");
	// the means of the five days, from the file's hourly values (trapezoids between the hours;
	// the rain as its mean rate over the 120 hours)
	const std::vector<double> & T = loader.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE];
	const std::vector<double> & R = loader.m_data[ZELM::ClimateDataLoader::CQ_RAIN];
	double tSum = 0, rSum = 0;
	// 120 hourly values have 119 intervals between them, and each adds the mean of its two ends.
	// The loop therefore starts at 1, and the sums are divided by hours - 1.
	for (std::size_t i = 1; i < hours; ++i) {
		tSum += (T[i - 1] + T[i]) / 2;
		rSum += (R[i - 1] + R[i]) / 2;
	}
	const QString mean = climateChild<QLabel>("labelMeanTemperature")->text();
	// Compared as text, so the label must show exactly two decimals and not just a close number.
	EXPECT_EQ(mean, QString("%1 \u00b0C").arg(tSum / double(hours - 1), 0, 'f', 2));
	const QString rain = climateChild<QLabel>("labelRainLoad")->text();
	ASSERT_TRUE(rain.endsWith(QString::fromUtf8(" l/m\u00b2"))) << rain.toStdString();
	// The mean rate over 119 intervals is applied to all 120 hours: a sum of 11.9 gives a rate of
	// 0.1 and a load of 12.0 l/m².
	EXPECT_NEAR(rain.section(' ', 0, 0).toDouble(), rSum / double(hours - 1) * double(hours), 0.05) << rain.toStdString();
	VallornGuiTest::screenshot(m_window.get(), "Vallorn6_ProjectPropertiesPage_FiveDayClimate");
	EXPECT_EQ(undoCount(), 0) << "showing the file changes nothing";
}


TEST_F(PropertiesTest, aDescriptionPassedThroughWithoutAnEditIsNoChange) {
	// a description stored in a form of its own, not the one the editor writes
	project().projectInfo[VALLORN::Project::PI_Comment] = "<p>Plain <b>wall</b></p>";
	handler().setModified(VlrProjectHandler::MT_ALL);
	const int steps = undoCount();
	// Both clicks go to the viewports, the child widgets that receive mouse events in scrolling
	// widgets. The first puts the focus into the description and the second takes it out.
	QTest::mouseClick(description()->viewport(), Qt::LeftButton);
	QTest::mouseClick(climate()->treeSelector()->treeView()->viewport(), Qt::LeftButton);
	QApplication::processEvents();
	EXPECT_EQ(undoCount(), steps);
	// The stored text is compared exactly, since a silent rewrite in the editor's own form would
	// not show in the undo count.
	EXPECT_EQ(project().projectInfo[VALLORN::Project::PI_Comment], "<p>Plain <b>wall</b></p>");
	// an edit still is one
	description()->setFocus();
	// Counter-check: ignoring unchanged text must not go so far that a real edit is lost.
	QTest::keyClicks(description(), "Brick ");
	climate()->treeSelector()->treeView()->setFocus();
	QApplication::processEvents();
	EXPECT_EQ(undoCount(), steps + 1);
}
