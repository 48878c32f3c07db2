/*	The project properties page and the project information dialog, driven as a user does:
	what the page shows after loading, climate file and albedo edits as undo commands, one
	command per finished description, the information dialog's fields and its Cancel.
*/
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSplitter>
#include <QFileDialog>
#include <QTextEdit>

#include <VallornGuiTestSupport.h>

#include <Wendle_RichTextEditWidget.h>

#include "VlrProjectDescriptionEditWidget.h"
#include "VlrProjectInformationDialog.h"
#include "VlrProjectInformationEditWidget.h"
#include "VlrProjectPropertiesView.h"
#include "VlrProjectTestSupport.h"

using namespace VlrProjectTest;

namespace {

struct ClassifyCase {
	const char *			name;
	const char *			reference;
	ZELMGUI::ClimateSource	source;
};

std::string classifyName(const ::testing::TestParamInfo<ClassifyCase> & info) { return info.param.name; }

class ClassifyTest : public ::testing::TestWithParam<ClassifyCase> {};

class PropertiesTest : public UndoFixture {
protected:
	void SetUp() override {
		UndoFixture::SetUp();
		m_view = m_window->findChild<VlrProjectPropertiesView *>();
		ASSERT_NE(m_view, nullptr);
		m_window->show();
		m_window->action("actionViewShowProjectInformation")->trigger();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
		// focus changes reach the widgets of the active window only (on a real display)
		QApplication::setActiveWindow(m_window.get());
		m_window->activateWindow();
		(void)QTest::qWaitForWindowActive(m_window.get(), 1000);
		m_signals.clear();
	}
	ZELMGUI::ClimateLocationWidget * climate() { return m_view->widgetClimateLocation; }
	QTextEdit * description() { return m_view->widgetProjectDescription->widgetRichTextEdit->textEdit(); }

	VlrProjectPropertiesView * m_view = nullptr;
};

} // namespace


TEST_P(ClassifyTest, referenceGivesItsSource) {
	EXPECT_EQ(VlrProjectPropertiesView::classifyClimateReference(GetParam().reference), GetParam().source);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassifyTest, ::testing::Values(
	ClassifyCase{ "climateDatabase", "${Climate Database}/DE/Potsdam.epw", ZELMGUI::CS_ClimateDatabase },
	ClassifyCase{ "userClimateDatabase", "${User Climate Database}/mine.epw", ZELMGUI::CS_UserClimateDatabase },
	ClassifyCase{ "projectDirectory", "${Project Directory}/climate/x.epw", ZELMGUI::CS_ProjectDirectory },
	ClassifyCase{ "absolute", "/data/x.epw", ZELMGUI::CS_AbsolutePath },
	ClassifyCase{ "empty", "", ZELMGUI::CS_AbsolutePath }
), classifyName);


TEST_F(PropertiesTest, pageShowsTheLoadedProjectAndSplitsClimateFromDescription) {
	// the window was made before the project was loaded: the load's MT_ALL filled the page
	EXPECT_EQ(climate()->reference(), QString::fromStdString(project().init.climateDataFilePath.str()));
	EXPECT_EQ(m_view->splitter->widget(0), climate());
	EXPECT_EQ(climate()->settings().m_serverAddress.isEmpty(), false);
	EXPECT_EQ(climate()->settings().m_colors[0], QColor("#e00000"));
	project().projectInfo[VALLORN::Project::PI_Comment] = "<p>Shown after a reload</p>";
	handler().setModified(VlrProjectHandler::MT_ALL);
	EXPECT_TRUE(description()->toPlainText().contains("Shown after a reload"));
}


TEST_F(PropertiesTest, enteringAClimateFilePushesOnceAndKeepsTheOtherLocationValues) {
	const VALLORN::Init before = project().init;
	const int steps = undoCount();
	QLineEdit * edit = climate()->m_lineEditClimateFile;
	edit->setFocus();
	edit->selectAll();
	QTest::keyClicks(edit, "${Project Directory}/climate/other.epw");
	QTest::keyClick(edit, Qt::Key_Return);
	EXPECT_EQ(undoCount(), steps + 1);
	EXPECT_EQ(project().init.climateDataFilePath.str(), "${Project Directory}/climate/other.epw");
	EXPECT_EQ(project().init.para[VALLORN::Init::P_Albedo], before.para[VALLORN::Init::P_Albedo]);
	EXPECT_EQ(project().init.para[VALLORN::Init::P_Latitude], before.para[VALLORN::Init::P_Latitude]);
	EXPECT_EQ(m_signals, (std::vector<Signal>{ { VlrProjectHandler::MT_LOCATION, 0 } }));
	EXPECT_EQ(climate()->source(), ZELMGUI::CS_ProjectDirectory);
	// the same file again: nothing
	QTest::keyClick(edit, Qt::Key_Return);
	EXPECT_EQ(undoCount(), steps + 1);
	undo();
	EXPECT_EQ(project().init.climateDataFilePath, before.climateDataFilePath);
	EXPECT_EQ(edit->text(), QString::fromStdString(before.climateDataFilePath.str()));
}


TEST_F(PropertiesTest, everyAlbedoChangePushesOneCommand) {
	const int steps = undoCount();
	QDoubleSpinBox * box = climate()->m_spinBoxAlbedo;
	box->setFocus();
	QTest::keyClick(box, Qt::Key_Up);
	QTest::keyClick(box, Qt::Key_Up);
	EXPECT_EQ(undoCount(), steps + 2);
	EXPECT_NEAR(project().init.para[VALLORN::Init::P_Albedo].m_value, box->value(), 1e-12);
	EXPECT_EQ(project().init.para[VALLORN::Init::P_Albedo].m_name, "Albedo");
}


TEST_F(PropertiesTest, oneCommandPerFinishedDescriptionAndNoneWithoutChange) {
	const int steps = undoCount();
	description()->setFocus();
	QTest::keyClicks(description(), "Brick wall, ");
	QTest::keyClicks(description(), "insulated inside");
	EXPECT_EQ(undoCount(), steps) << "typing pushes nothing";
	climate()->m_lineEditClimateFile->setFocus();
	QApplication::processEvents();
	EXPECT_EQ(undoCount(), steps + 1);
	EXPECT_NE(project().projectInfo[VALLORN::Project::PI_Comment].find("Brick wall, insulated inside"), std::string::npos);
	EXPECT_EQ(m_signals, (std::vector<Signal>{ { VlrProjectHandler::MT_PROJECT_SETTINGS, 0 } }));
	// in and out again without typing
	description()->setFocus();
	climate()->m_lineEditClimateFile->setFocus();
	QApplication::processEvents();
	EXPECT_EQ(undoCount(), steps + 1);
	undo();
	EXPECT_FALSE(description()->toPlainText().contains("insulated inside"));
}


TEST_F(PropertiesTest, informationDialogPushesFinishedFieldsAndCancelKeepsThem) {
	project().projectInfo[VALLORN::Project::PI_Company] = "Old company";
	const int steps = undoCount();
	bool filled = false;
	VallornGuiTest::handleNextDialog([&]() { m_window->action("actionReportsProjectInformation")->trigger(); },
		[&](QDialog * d) {
			VlrProjectInformationDialog * dlg = qobject_cast<VlrProjectInformationDialog *>(d);
			ASSERT_NE(dlg, nullptr);
			VlrProjectInformationEditWidget * w = dlg->widget;
			EXPECT_EQ(w->lineEditCompany->text(), "Old company");
			EXPECT_EQ(w->lineEditProjectName->text(), QString::fromStdString(project().projectInfo[VALLORN::Project::PI_ProjectName]));
			w->lineEditLocation->setFocus();
			QTest::keyClicks(w->lineEditLocation, "  Potsdam ");
			QTest::keyClick(w->lineEditLocation, Qt::Key_Tab);
			EXPECT_TRUE(w->lineEditConstructionID->hasFocus()) << "tab order: location, construction ID";
			QTest::keyClicks(w->lineEditConstructionID, "W-1");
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
	writeFile(source, "climate data");
	ZELMGUI::StationInformation station;
	station.m_filename = "station.epw";
	station.m_fileInfo = QFileInfo(source);

	const QString projectFile = handler().projectFile();
	VlrProjectHandlerTestAccess::setProjectFile(handler(), QString());
	const QString box = VallornGuiTest::answerNextMessageBox([&]() { m_view->onCopyClimateToLocation(station); }, QMessageBox::Ok);
	EXPECT_TRUE(box.startsWith("Please save the project first")) << box.toStdString();

	VlrProjectHandlerTestAccess::setProjectFile(handler(), projectFile);
	const QString climateDir = QFileInfo(projectFile).absolutePath() + "/climate";
	ASSERT_FALSE(QFileInfo::exists(climateDir));
	runWithModals([&]() { m_view->onCopyClimateToLocation(station); }, {
		[&](QWidget * w) {
			QFileDialog * dlg = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(dlg, nullptr);
			EXPECT_EQ(dlg->windowTitle(), "Copy climate file to");
			EXPECT_EQ(dlg->directory().absolutePath(), climateDir);
			EXPECT_EQ(dlg->findChild<QLineEdit *>("fileNameEdit")->text(), "station.epw");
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
	EXPECT_TRUE(seen.texts.value(1).startsWith("Cannot copy file '")) << seen.texts.value(1).toStdString();
}


TEST_F(PropertiesTest, screenshotOfThePropertiesPage) {
	project().projectInfo[VALLORN::Project::PI_Comment] =
		"<p><b>Exfiltration</b> through a leaky wall: one-dimensional, heat, moisture and air flow.</p>";
	project().init.climateDataFilePath = KOR::Path("${Project Directory}/climate/Vallornheim.epw");
	handler().setModified(VlrProjectHandler::MT_ALL);
	m_window->resize(1400, 800);
	QTest::qWait(100);
	VallornGuiTest::screenshot(m_window.get(), "Vallorn6_ProjectPropertiesPage");
}
