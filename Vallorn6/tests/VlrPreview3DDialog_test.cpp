/*	The 3D preview and its options dialog as the user drives them, and the main window's 3D
	export and preview actions. The OpenGL picture itself is tested in Vlr3DRendering_test.cpp.
*/
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <VallornGuiTestSupport.h>

#include "Vlr3DSceneView.h"
#include "VlrMainWindow.h"
#include "VlrPreview3DDialog.h"
#include "VlrPreview3DOptionsDialog.h"
#include "VlrTestFixture.h"
#include "X3D_VallornGeometrie.h"

#include "Vlr3DTestProject.h"
#include "VlrWorkerQueue.h"

using VALLORN::Assignment;

namespace {

// Fixture for the preview dialog on its own. SetUp only prepares the project; each test calls
// open() itself, so it can first change the project or the stored settings that the dialog takes
// up when it opens.
class Preview3DTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		m_project = Vlr3DTest::fixtureProject();
	}
	void TearDown() override {
		// The dialog goes first, while the project it points to and the base fixture's environment
		// still exist.
		m_dialog.reset();
		VlrProgramFixture::TearDown();
	}
	// Builds the dialog, converts m_project to 3D geometry, hands over both and waits until the
	// window is on screen. Changes to the project have to be made before this call to get into the
	// geometry. A failed ASSERT leaves only this helper, not the calling test.
	void open() {
		m_dialog.reset(new VlrPreview3DDialog);
		X3D_VallornGeometrie g;
		g.convertV6pToX3D(m_project);
		// The dialog gets the address of the member, so m_project must outlive it; it is declared
		// before m_dialog for the same order on destruction.
		m_dialog->setProject(&m_project);
		m_dialog->updatePreview(g);
		m_dialog->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
	}
	// Finds a widget by type and object name. A missing one is reported with its name, which the
	// bare null pointer would not tell.
	template <typename T> T * child(const char * name) const {
		T * w = m_dialog->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	QString text(const char * label) const { return child<QLabel>(label)->text(); }
	Vlr3DSceneView * view() const { return m_dialog->sceneView(); }
	QAction * action(const char * name) const { return m_dialog->findChild<QAction *>(name); }
	/*! Selects the row of the list as a click does. */
	void clickItem(QListWidget * list, int row) {
		// Sent to the viewport because an item view receives its mouse events there and
		// visualItemRect() is given in viewport coordinates.
		QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
	}

	VALLORN::Project						m_project;
	std::unique_ptr<VlrPreview3DDialog>		m_dialog;
};

} // namespace


TEST_F(Preview3DTest, formAndLegend) {
	// No setting is changed beforehand, so the test sees the state a user gets on first opening
	// the preview.
	open();
	EXPECT_EQ(m_dialog->windowTitle(), "3D preview");
	EXPECT_EQ(child<QTabWidget>("tabWidgetSidePanel")->currentIndex(), 0);
	EXPECT_TRUE(child<QTabWidget>("tabWidgetSidePanel")->isTabEnabled(1));
	QTableWidget * legend = child<QTableWidget>("tableWidgetLegend");
	ASSERT_EQ(legend->rowCount(), 3);
	EXPECT_EQ(legend->item(0, 2)->text(), "Brick");
	EXPECT_EQ(legend->item(1, 2)->text(), "Plaster");
	EXPECT_EQ(legend->item(2, 2)->text(), "VOID");
	EXPECT_EQ(legend->item(0, 0)->checkState(), Qt::Checked);
	EXPECT_EQ(legend->item(0, 1)->background().color(), QColor(200, 0, 0));
	EXPECT_EQ(legend->item(2, 1)->background().color(), QColor(0, 0, 0));
	EXPECT_EQ(legend->columnWidth(0), 24);
	EXPECT_EQ(legend->rowHeight(0), 22);
	QTableWidget * initial = child<QTableWidget>("tableWidgetInitialConditions");
	ASSERT_EQ(initial->rowCount(), 1);
	EXPECT_EQ(initial->item(0, 0)->checkState(), Qt::Unchecked);
	EXPECT_EQ(child<QTableWidget>("tableWidgetInterfaces")->item(0, 0)->checkState(), Qt::Checked);
	EXPECT_EQ(child<QTableWidget>("tableWidgetContactConditions")->item(0, 2)->text(), "Rain");

	// unticking a material hides its boxes
	legend->item(0, 0)->setCheckState(Qt::Unchecked);
	// A box takes 36 vertices: six faces of two triangles with three vertices each. Without the
	// brick two boxes remain, so 72.
	EXPECT_EQ(view()->mesh(Vlr3DSceneView::G_Materials).vertices().size(), 2 * 36u);
	child<QTableWidget>("tableWidgetContactConditions")->item(0, 0)->setCheckState(Qt::Checked);
	EXPECT_FALSE(view()->mesh(Vlr3DSceneView::G_ContactConditions).isEmpty());

	QListWidget * elements = child<QListWidget>("listWidgetOutputElements");
	ASSERT_EQ(elements->count(), 1);
	// The number in brackets counts the assignments of that output; nine of them give "Many (9)"
	// in manyRangesAreShortened.
	EXPECT_EQ(elements->item(0)->text(), "Moisture (1)");
	EXPECT_EQ(child<QListWidget>("listWidgetOutputCoordinates")->item(0)->text(), "Probe (1)");
}


TEST_F(Preview3DTest, storedOpacityComesBackAndIsWritten) {
	// Set before open(), because the slider takes its start value from the settings. 0.57 * 100 is
	// slightly below 57 in floating point, so plain truncation would put the slider at 56.
	m_settings->m_preview3DMaterialOpacity = 0.57;
	open();
	QSlider * s = child<QSlider>("horizontalSliderMaterialOpacity");
	EXPECT_EQ(s->value(), 57);
	EXPECT_EQ(text("labelMaterialOpacityValue"), "57%");
	// Filling the slider on opening must not write a changed value back.
	EXPECT_DOUBLE_EQ(m_settings->m_preview3DMaterialOpacity, 0.57);
	s->setFocus();
	// One key press moves the slider by one percent; label, settings and view all have to follow
	// from that single change.
	QTest::keyClick(s, Qt::Key_Right);
	EXPECT_EQ(s->value(), 58);
	EXPECT_DOUBLE_EQ(m_settings->m_preview3DMaterialOpacity, 0.58);
	// The view keeps the opacity as a float, hence the comparison in single precision.
	EXPECT_FLOAT_EQ(view()->materialOpacity(), 0.58f);
	child<QSlider>("horizontalSliderContactConditionOpacity")->setValue(30);
	EXPECT_DOUBLE_EQ(m_settings->m_preview3DContactConditionOpacity, 0.3);
	EXPECT_EQ(text("labelContactConditionOpacityValue"), "30%");
}


TEST_F(Preview3DTest, effectiveOpacityFollowsConditionsAndOutputs) {
	open();
	// This second slider is disabled because it only displays the opacity actually drawn. It
	// equals the base value of 45 until something that fades the materials becomes visible.
	QSlider * effective = child<QSlider>("horizontalSliderMaterialOpacityEffective");
	EXPECT_FALSE(effective->isEnabled());
	EXPECT_EQ(effective->value(), 45);
	const QString matches = "Rendered material opacity currently matches the slider value.";
	EXPECT_EQ(effective->toolTip(), matches);

	QTableWidget * initial = child<QTableWidget>("tableWidgetInitialConditions");
	// Showing an initial condition lowers the drawn opacity from 45 to 22, while the base value
	// named in the tool tip stays at 45. Hiding it again has to restore both the value and the
	// first tool tip.
	initial->item(0, 0)->setCheckState(Qt::Checked);
	EXPECT_EQ(effective->value(), 22);
	EXPECT_EQ(text("labelMaterialOpacityEffective"), "22%");
	const QString faded = "Base opacity is 45%. Auto-fade currently reduces the rendered material opacity to 22% while "
						  "initial or field conditions are visible.";
	EXPECT_EQ(effective->toolTip(), faded);
	EXPECT_EQ(child<QLabel>("labelMaterialOpacityEffective")->toolTip(), faded);
	initial->item(0, 0)->setCheckState(Qt::Unchecked);
	EXPECT_EQ(effective->value(), 45);
	EXPECT_EQ(effective->toolTip(), matches);

	// The tab is brought to the front first so that the click hits a visible list. The initial
	// condition is off again by now, so the drop to 12 comes from the selected output alone.
	child<QTabWidget>("tabWidgetSidePanel")->setCurrentIndex(1);
	clickItem(child<QListWidget>("listWidgetOutputElements"), 0);
	EXPECT_EQ(effective->value(), 12);
	EXPECT_NE(effective->toolTip().indexOf("to 12%"), -1);
}


// The three output lists act as one selection: choosing an item in one list clears the others, and
// the info text, the details and the overlay meshes follow the one active output.
TEST_F(Preview3DTest, oneOutputAtATime) {
	open();
	QTabWidget * tabs = child<QTabWidget>("tabWidgetSidePanel");
	tabs->setCurrentIndex(1);
	QListWidget * elements = child<QListWidget>("listWidgetOutputElements");
	QListWidget * sides = child<QListWidget>("listWidgetOutputSides");
	EXPECT_EQ(text("labelOutputInfo"), "Select exactly one output to preview it on top of the material geometry.");

	// The range covers the first two columns (100 + 200 = 300 mm), the first row (50 mm) and the
	// first layer (10 mm).
	clickItem(elements, 0);
	EXPECT_EQ(text("labelOutputInfo"), "Active output: Moisture");
	// positions in mm from the steps 100, 200, 300 / 50, 50, 100 / 10, 20 mm
	EXPECT_EQ(text("labelOutputDetails"), QString::fromUtf8("Assigned ranges:\nx 0\u2013300 mm, y 0\u201350 mm, z 0\u201310 mm"));
	EXPECT_FALSE(view()->mesh(Vlr3DSceneView::G_OutputElements).isEmpty());

	// The side spans all columns (100 + 200 + 300 = 600 mm) and both layers (10 + 20 = 30 mm). In
	// y it has only the position of its face, which is 0 at the bottom.
	clickItem(sides, 0);
	EXPECT_EQ(text("labelOutputInfo"), "Active output: Flux");
	// a side: its face position along the normal
	EXPECT_EQ(text("labelOutputDetails"),
			  QString::fromUtf8("Assigned ranges:\nBottom side: x 0\u2013600 mm, y = 0 mm, z 0\u201330 mm"));
	EXPECT_TRUE(elements->selectedItems().isEmpty());
	// The current item has to be cleared along with the selection; if it stayed, a later click on
	// it would count as a click on the current item, which deselects.
	EXPECT_EQ(elements->currentItem(), nullptr);
	EXPECT_TRUE(view()->mesh(Vlr3DSceneView::G_OutputElements).isEmpty());
	// At six vertices per rectangle, 12 make two rectangles.
	EXPECT_EQ(view()->mesh(Vlr3DSceneView::G_OutputSides).vertices().size(), 12u);

	// the Geometry tab shows no overlay; back on Outputs the current one returns
	tabs->setCurrentIndex(0);
	// Only the overlay is taken away; the selection in the list survives the change of tab, which
	// is why the mesh returns below without another click.
	EXPECT_TRUE(view()->mesh(Vlr3DSceneView::G_OutputSides).isEmpty());
	tabs->setCurrentIndex(1);
	EXPECT_FALSE(view()->mesh(Vlr3DSceneView::G_OutputSides).isEmpty());

	// Escape clears every selection
	QTest::keyClick(sides, Qt::Key_Escape);
	EXPECT_TRUE(sides->selectedItems().isEmpty());
	EXPECT_TRUE(view()->mesh(Vlr3DSceneView::G_OutputSides).isEmpty());
	EXPECT_EQ(text("labelOutputInfo"), "Select exactly one output to preview it on top of the material geometry.");

	// a click on the current item too
	QListWidget * coords = child<QListWidget>("listWidgetOutputCoordinates");
	clickItem(coords, 0);
	EXPECT_EQ(text("labelOutputDetails"), "Coordinates:\nx = 100 mm, y = 250 mm, z = 0 mm");
	EXPECT_FALSE(view()->mesh(Vlr3DSceneView::G_OutputCoordinates).isEmpty());
	// The same click as before, now on the item that is already current, so it works as a switch.
	clickItem(coords, 0);
	EXPECT_EQ(coords->currentItem(), nullptr);
	EXPECT_TRUE(view()->mesh(Vlr3DSceneView::G_OutputCoordinates).isEmpty());
	EXPECT_EQ(text("labelOutputDetails"), "Range or coordinate details of the selected output are shown here.");
}


TEST_F(Preview3DTest, manyRangesAreShortened) {
	// i % 3 is the column and i / 3 the row, so the nine assignments cover each cell of the first
	// layer once; i = 5 gives column 2, row 1.
	for (unsigned int i = 0; i < 9; ++i)
		m_project.assignments.m_assignments.push_back(
			Vlr3DTest::assignment(Assignment::AT_Output, Assignment::AL_Element, "Many", i % 3, i / 3, 0, i % 3, i / 3, 0));
	open();
	child<QTabWidget>("tabWidgetSidePanel")->setCurrentIndex(1);
	QListWidget * elements = child<QListWidget>("listWidgetOutputElements");
	// "Many" is added last but is listed before "Moisture".
	ASSERT_EQ(elements->item(0)->text(), "Many (9)");
	clickItem(elements, 0);
	const QStringList lines = text("labelOutputDetails").split('\n');
	// One heading, six ranges and one closing line: of nine ranges six are written out and 9 - 6 =
	// 3 are only counted.
	ASSERT_EQ(lines.size(), 8);
	EXPECT_EQ(lines[0], "Assigned ranges:");
	EXPECT_EQ(lines[1], QString::fromUtf8("x 0\u2013100 mm, y 0\u201350 mm, z 0\u201310 mm"));
	// The sixth range belongs to i = 5: column 2 runs from 300 to 600 mm, row 1 from 50 to 100 mm.
	EXPECT_EQ(lines[6], QString::fromUtf8("x 300\u2013600 mm, y 50\u2013100 mm, z 0\u201310 mm"));
	EXPECT_EQ(lines[7], "... and 3 more");
	// the nine elements merge into one box
	EXPECT_EQ(view()->mesh(Vlr3DSceneView::G_OutputElements).vertices().size(), 36u);
}


TEST_F(Preview3DTest, withoutProjectOrOutputs) {
	// This relies on the fixture project ending with its three output assignments. A new
	// assignment appended there would leave an output behind and change the texts below.
	m_project.assignments.m_assignments.erase(m_project.assignments.m_assignments.end() - 3, m_project.assignments.m_assignments.end());
	open();
	EXPECT_EQ(text("labelOutputInfo"), "This project does not contain output assignments.");
	EXPECT_EQ(text("labelOutputDetails"), "No output assignment details available.");
	// Taking the project away from an open dialog disables the Outputs tab, and the Geometry tab
	// has to be the current one.
	m_dialog->setProject(nullptr);
	EXPECT_FALSE(child<QTabWidget>("tabWidgetSidePanel")->isTabEnabled(1));
	EXPECT_EQ(child<QTabWidget>("tabWidgetSidePanel")->currentIndex(), 0);
}


TEST_F(Preview3DTest, cameraKeysReachTheViewOnlyWhileThePreviewIsActive) {
	open();
	m_dialog->activateWindow();
	QApplication::setActiveWindow(m_dialog.get());
	// Activation can arrive late from the window system, and the camera keys are passed on only
	// while this window is active, so the test waits for it.
	ASSERT_TRUE(waitUntil([this]() { return QApplication::activeWindow() == m_dialog.get(); }, 30000));
	const float d0 = view()->cameraDistance();
	QTableWidget * legend = child<QTableWidget>("tableWidgetLegend");
	legend->setFocus();
	// The key is sent to the legend, not to the view: the camera must react wherever the focus is
	// within the preview.
	QTest::keyPress(legend, Qt::Key_W);
	EXPECT_TRUE(view()->keyboardMouseHandler().isKeyDown(Qt::Key_W));
	// Runs one input step by hand, without any mouse movement, so the distance changes by exactly
	// one step: a held W brings it to 96 % of its former value.
	view()->processInput(QPoint());
	EXPECT_NEAR(view()->cameraDistance(), d0 * 0.96f, 1e-4);
	QTest::keyRelease(legend, Qt::Key_W);
	EXPECT_FALSE(view()->keyboardMouseHandler().isKeyDown(Qt::Key_W));

	// the preview's own file dialog gets every letter of "wasted"
	QString typed;
	// The final false cancels the dialog, so no picture is saved; the test is only about where the
	// typed letters go.
	VallornGuiTest::handleNextDialog([this]() { action("actionExportPng")->trigger(); }, [&typed](QDialog * d) {
		// This is the object name of the name field in Qt's own file dialog; a native dialog of
		// the platform would not have it.
		QLineEdit * name = d->findChild<QLineEdit *>("fileNameEdit");
		ASSERT_NE(name, nullptr);
		name->clear();
		name->setFocus();
		QTest::keyClicks(name, "wasted.png");
		typed = name->text();
	}, false);
	EXPECT_EQ(typed, "wasted.png");
	// S is among the letters just typed. Had the camera caught it, letters would be missing in the
	// name or the key would count as held down.
	EXPECT_FALSE(view()->keyboardMouseHandler().isKeyDown(Qt::Key_S));
}


TEST_F(Preview3DTest, withoutOpenGLTheReasonIsShown) {
	// The opposite condition to the rendering tests: on a display with OpenGL the fallback label
	// cannot appear, so the test is skipped.
	if (Vlr3DSceneView::openGLAvailable(nullptr))
		GTEST_SKIP() << "this display has OpenGL; the picture is tested by the rendering tests";
	open();
	QLabel * why = child<QLabel>("labelPreviewUnavailable");
	EXPECT_TRUE(why->isVisible());
	EXPECT_NE(why->text().indexOf("cannot be shown"), -1);
	EXPECT_FALSE(view()->isVisible());
	// The action can still be triggered without a picture and has to answer with a message.
	const QString msg = VallornGuiTest::answerNextMessageBox([this]() { action("actionCopyImage")->trigger(); }, QMessageBox::Ok);
	EXPECT_EQ(msg, "Could not capture preview image.");
	VallornGuiTest::screenshot(m_dialog.get(), "preview3d-without-opengl");
}


TEST_F(Preview3DTest, optionsCancelKeepsOkStores) {
	open();
	// The first round changes values and cancels; neither the view nor the settings may take them
	// over.
	VallornGuiTest::handleNextDialog([this]() { action("actionOptions")->trigger(); }, [](QDialog * d) {
		d->findChild<QDoubleSpinBox *>("doubleSpinBoxWheelZoomFactor")->setValue(0.992);
		// Set through the dialog's own method, which avoids opening a colour picker inside the
		// options dialog.
		static_cast<VlrPreview3DOptionsDialog *>(d)->setBackgroundColor(Qt::white);
	}, false);
	EXPECT_DOUBLE_EQ(view()->wheelZoomFactor(), 0.996);
	EXPECT_EQ(view()->backgroundColor(), QColor(26, 38, 77));
	EXPECT_DOUBLE_EQ(m_settings->m_preview3DWheelZoomFactor, 0.996);

	VallornGuiTest::handleNextDialog([this]() { action("actionOptions")->trigger(); }, [](QDialog * d) {
		EXPECT_EQ(d->windowTitle(), "3D preview options");
		QDoubleSpinBox * zoom = d->findChild<QDoubleSpinBox *>("doubleSpinBoxWheelZoomFactor");
		// The second round must start from the old value, so the cancelled 0.992 has not survived
		// anywhere.
		EXPECT_DOUBLE_EQ(zoom->value(), 0.996);
		zoom->setValue(0.992);
		auto * o = static_cast<VlrPreview3DOptionsDialog *>(d);
		o->setBackgroundColor(QColor(10, 20, 30));
		o->setGridColor(QColor(200, 200, 0));
		// The box starts ticked, so one click turns the fading off.
		QTest::mouseClick(d->findChild<QCheckBox *>("checkBoxAutoFadeMaterials"), Qt::LeftButton);
	}, true);
	// OK has to reach both places: the view for the current picture and the settings for the next
	// opening.
	EXPECT_DOUBLE_EQ(view()->wheelZoomFactor(), 0.992);
	EXPECT_EQ(view()->backgroundColor(), QColor(10, 20, 30));
	EXPECT_FALSE(view()->autoFadeMaterialsForInitialConditions());
	EXPECT_DOUBLE_EQ(m_settings->m_preview3DWheelZoomFactor, 0.992);
	EXPECT_EQ(m_settings->m_preview3DBackgroundColor, QColor(10, 20, 30));
	EXPECT_EQ(m_settings->m_preview3DGridColor, QColor(200, 200, 0));
	EXPECT_FALSE(m_settings->m_preview3DAutoFadeMaterialsForInitialConditions);
}


TEST_F(Preview3DTest, optionsDialogColourButtonsAndRange) {
	VlrPreview3DOptionsDialog d;
	d.show();
	VallornGuiTest::screenshot(&d, "preview3d-options");
	QPushButton * back = d.findChild<QPushButton *>("pushButtonBackgroundColor");
	// The button shows the colour as its background, 26, 38, 77 being 1a, 26, 4d in hexadecimal.
	// The text colour depends on the brightness: white on this dark blue, black on the lighter
	// #8080b3 of the grid button.
	EXPECT_EQ(back->styleSheet(), "background-color: #1a264d; color: #ffffff;");
	EXPECT_EQ(d.findChild<QPushButton *>("pushButtonGridColor")->styleSheet(), "background-color: #8080b3; color: #000000;");
	// a cancelled colour picker keeps the colour, a chosen one shows on the button
	VallornGuiTest::handleNextDialog([back]() { QTest::mouseClick(back, Qt::LeftButton); }, [](QDialog * c) {
		EXPECT_EQ(c->windowTitle(), "Select background color");
		static_cast<QColorDialog *>(c)->setCurrentColor(Qt::red);
	}, false);
	EXPECT_EQ(d.backgroundColor(), QColor(26, 38, 77));
	VallornGuiTest::handleNextDialog([back]() { QTest::mouseClick(back, Qt::LeftButton); }, [](QDialog * c) {
		static_cast<QColorDialog *>(c)->setCurrentColor(QColor(255, 0, 0));
	}, true);
	EXPECT_EQ(d.backgroundColor(), QColor(255, 0, 0));
	EXPECT_EQ(back->styleSheet(), "background-color: #ff0000; color: #ffffff;");
	// Values outside the range are limited, not refused: 2 becomes the upper end 0.9999 and 0.5
	// the lower end 0.99.
	d.setWheelZoomFactor(2);
	EXPECT_DOUBLE_EQ(d.wheelZoomFactor(), 0.9999);
	d.setWheelZoomFactor(0.5);
	EXPECT_DOUBLE_EQ(d.wheelZoomFactor(), 0.99);
}


// *** The main window's actions ***

namespace {

// Fixture for the export and preview actions of a real main window, with the 3D test project
// loaded into its project handler and a temporary folder for the exported files.
class MainWindow3DTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		m_window.reset(new VlrMainWindow);
		m_window->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
		// Waits until the work queued at start-up is done, so that no worker is still pending when
		// the project is exchanged below.
		ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
		// Gives the handler an open project with a file path first; its content is then replaced
		// by the test project.
		VlrProjectHandlerTestAccess::createProject(m_window->m_projectHandler, m_dir.filePath("wall/wall.v6p"));
		m_window->m_projectHandler.project() = Vlr3DTest::fixtureProject();
		// The content was assigned directly through the reference, which tells nobody, so the
		// signal is sent by hand to bring the actions up to date.
		emit m_window->m_projectHandler.updateActions();
		QApplication::processEvents();
	}
	void TearDown() override {
		m_window.reset();
		VlrProgramFixture::TearDown();
	}
	QAction * action(const char * name) { return m_window->findChild<QAction *>(name); }
	/*! Runs the export, answers the file dialog with the name and filter. */
	void exportAs(const QString & name, const QString & filter) {
		VallornGuiTest::handleNextDialog([this]() { action("actionExport_X3D")->trigger(); }, [&](QDialog * d) {
			QFileDialog * f = static_cast<QFileDialog *>(d);
			EXPECT_EQ(f->windowTitle(), "Select 3D geometry file");
			// The filter is chosen before the name is typed. The tests give names without an
			// ending and expect it from the filter: "wall" with the glTF filter becomes wall.gltf.
			f->selectNameFilter(filter);
			QLineEdit * edit = f->findChild<QLineEdit *>("fileNameEdit");
			ASSERT_NE(edit, nullptr);
			// typed as the user types, into the focused field of the active dialog: without the
			// focus the dialog's completion keeps every folder passed on the way selected, and
			// OK opens the folder instead of saving (on a real display the window manager may
			// not have activated the dialog yet)
			ASSERT_TRUE(VallornGuiTest::activate(f));
			edit->setFocus();
			ASSERT_TRUE(edit->hasFocus());
			edit->clear();
			QTest::keyClicks(edit, name);
		}, true);
	}

	QTemporaryDir						m_dir;
	std::unique_ptr<VlrMainWindow>		m_window;
};

// Gives an empty array when the file cannot be opened, so a file that was never written fails the
// startsWith() checks instead of stopping the test.
QByteArray contents(const QString & f) {
	QFile file(f);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace


TEST_F(MainWindow3DTest, exportWritesTheChosenFormat) {
	ASSERT_TRUE(action("actionExport_X3D")->isEnabled());
	// Both formats are exported under names without an ending, and only the start of each file is
	// checked, which is enough to tell glTF's JSON from X3D's XML.
	exportAs(m_dir.filePath("wall"), "glTF file (*.gltf)");
	const QByteArray gltf = contents(m_dir.filePath("wall.gltf"));
	EXPECT_TRUE(gltf.startsWith("{\n    \"accessors\""));
	exportAs(m_dir.filePath("house"), "X3D file (*.x3d)");
	EXPECT_TRUE(contents(m_dir.filePath("house.x3d")).startsWith("<?xml version='1.0' encoding='UTF-8'?>\n"))
		<< QDir(m_dir.path()).entryList(QDir::Files).join(",").toStdString() << contents(m_dir.filePath("house.x3d")).left(40).toStdString();
}


TEST_F(MainWindow3DTest, aMissingMaterialIsNamedAndNothingIsWritten) {
	// Removes the last material reference, which the fixture's plaster needs, while its assignment
	// stays and now points to nothing.
	m_window->m_projectHandler.project().materials.m_materialReferences.pop_back();
	const VallornGuiTest::MessageBoxSeen box = VallornGuiTest::expectNextMessageBox(
		[this]() { action("actionExport_X3D")->trigger(); }, QMessageBox::Ok);
	EXPECT_TRUE(box.appeared);
	EXPECT_EQ(box.title, "Error while 3D export");
	EXPECT_TRUE(box.text.startsWith("No material available!"));
	EXPECT_NE(box.text.indexOf("'Plaster'"), -1);
	// The check comes before any file dialog, so the folder has to hold no file at all.
	EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList());

	// The preview needs the same geometry and therefore has to name the same material.
	const QString preview = VallornGuiTest::answerNextMessageBox(
		[this]() { action("actionViewShowPreview3DWidget")->trigger(); }, QMessageBox::Ok);
	EXPECT_NE(preview.indexOf("'Plaster'"), -1);
}


TEST_F(MainWindow3DTest, outOfGridRangeIsNamed) {
	// The grid has three rows, 0 to 2, so a range ending at row 5 lies outside. The message has to
	// give the name and the range for the user to find the assignment.
	m_window->m_projectHandler.project().assignments.m_assignments.push_back(
		Vlr3DTest::assignment(Assignment::AT_Interface, Assignment::AL_Top, "Seal", 0, 0, 0, 0, 5, 0));
	const QString msg = VallornGuiTest::answerNextMessageBox([this]() { action("actionExport_X3D")->trigger(); }, QMessageBox::Ok);
	EXPECT_TRUE(msg.startsWith("Index is out of Range.")) << msg.toStdString();
	EXPECT_NE(msg.indexOf("'Seal' with range [0, 0, 0] - [0, 5, 0]"), -1) << msg.toStdString();
}


TEST_F(MainWindow3DTest, previewOpensWithTheProject) {
	// The counts are those of the test project, which shows that the action passes on both the
	// geometry and the project; the outputs come from the latter.
	VallornGuiTest::handleNextDialog([this]() { action("actionViewShowPreview3DWidget")->trigger(); }, [](QDialog * d) {
		EXPECT_EQ(d->windowTitle(), "3D preview");
		EXPECT_EQ(d->findChild<QTableWidget *>("tableWidgetLegend")->rowCount(), 3);
		EXPECT_EQ(d->findChild<QListWidget *>("listWidgetOutputSides")->count(), 1);
	}, false);
}


TEST_F(MainWindow3DTest, twoDimensionalProjectsAreRefused) {
	// A single z step makes the construction two-dimensional. Both actions can still be triggered
	// and have to answer with their own message instead of a dialog.
	m_window->m_projectHandler.project().discretization.m_zSteps = Vlr3DTest::steps({ 10 });
	EXPECT_EQ(VallornGuiTest::answerNextMessageBox([this]() { action("actionExport_X3D")->trigger(); }, QMessageBox::Ok),
			  "3D export is only possible for 3D structures");
	EXPECT_EQ(VallornGuiTest::answerNextMessageBox([this]() { action("actionViewShowPreview3DWidget")->trigger(); }, QMessageBox::Ok),
			  "3D preview is only possible for 3D structures");
}
