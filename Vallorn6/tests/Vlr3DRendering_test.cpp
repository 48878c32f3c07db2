/*	The 3D preview's picture, rendered by OpenGL on a virtual display (software rendering):
	run by CTest under xvfb-run on the xcb platform (label "gl"). Without an OpenGL context the
	tests skip and say why; on the continuous integration (CI=true) that counts as a failure.
*/
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <VallornGuiTestSupport.h>

#include "Vlr3DSceneView.h"
#include "VlrPreview3DDialog.h"
#include "VlrTestFixture.h"
#include "X3D_VallornGeometrie.h"

#include "Vlr3DTestProject.h"

namespace {

/*! Run alone on an X display (e.g. under scripts/with-xvfb.sh, or from a debugger), the program
	takes that display with software rendering as under CTest; set before the harness's main()
	would choose the offscreen platform, which has no OpenGL. Values already set are kept.
*/
const bool X_DISPLAY_CHOSEN = []() {
	if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
		qputenv("QT_QPA_PLATFORM", "xcb");
		if (!qEnvironmentVariableIsSet("LIBGL_ALWAYS_SOFTWARE"))
			qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
		if (!qEnvironmentVariableIsSet("GALLIUM_DRIVER"))
			qputenv("GALLIUM_DRIVER", "llvmpipe");
		return true;
	}
	return false;
}();

bool needsContext() {
	QString why;
	if (Vlr3DSceneView::openGLAvailable(&why))
		return false;
	QString msg = "no OpenGL 3.3 context on platform '" + QGuiApplication::platformName() + "': " + why;
	if (!X_DISPLAY_CHOSEN && qEnvironmentVariableIsEmpty("DISPLAY"))
		msg += " (no X display: run the program under scripts/with-xvfb.sh)";
	if (qgetenv("CI") == "true")
		ADD_FAILURE() << msg.toStdString();
	else
		std::cout << "[  SKIPPED ] " << msg.toStdString() << std::endl;
	return true;
}

/*! Red share of a pixel: red above the larger of green and blue. */
int redness(QRgb p) { return qRed(p) - std::max(qGreen(p), qBlue(p)); }

X3D_VallornGeometrie::Box redBox() {
	X3D_VallornGeometrie::Box b;
	b.name = "Red";
	b.origin[0] = b.origin[1] = b.origin[2] = 0;
	b.size[0] = b.size[1] = b.size[2] = 1;
	b.color = KOR::Color(0xffff0000);
	return b;
}

class RenderingTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		if (needsContext())
			GTEST_SKIP();
		m_window.reset(new QWidget);
		m_window->resize(400, 300);
		QVBoxLayout * l = new QVBoxLayout(m_window.get());
		l->setContentsMargins(0, 0, 0, 0);
		m_view = new Vlr3DSceneView(m_window.get());
		l->addWidget(m_view);
		m_view->setGeometry({ redBox() }, {}, {}, {}, {});
		m_window->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
	}
	void TearDown() override {
		m_window.reset();
		VlrProgramFixture::TearDown();
	}
	QImage frame() {
		QApplication::processEvents();
		return m_view->grabImage();
	}
	QRgb centre(const QImage & img) const { return img.pixel(img.width() / 2, img.height() / 2); }

	std::unique_ptr<QWidget>	m_window;
	Vlr3DSceneView *			m_view = nullptr;
};

} // namespace


TEST_F(RenderingTest, redBoxOverBackgroundAndGrid) {
	const QImage img = frame();
	ASSERT_FALSE(img.isNull());
	EXPECT_TRUE(m_view->failureText().isEmpty()) << m_view->failureText().toStdString();
	const QRgb bg = m_view->backgroundColor().rgb();
	EXPECT_GT(redness(centre(img)), redness(bg) + 40);
	// a corner shows the background or a grid line, never the box
	const QRgb corner = img.pixel(3, 3);
	EXPECT_LT(redness(corner), redness(bg) + 10);

	// hiding the material gives the centre back to the background
	m_view->setMaterialVisible("Red", false);
	EXPECT_LT(redness(centre(frame())), redness(bg) + 10);
	m_view->setMaterialVisible("Red", true);

	m_view->setMaterialOpacity(1.0f);
	const int opaque = redness(centre(frame()));
	m_view->setMaterialOpacity(0.1f);
	const int faint = redness(centre(frame()));
	EXPECT_GT(opaque, faint + 40);

	// an output overlay over the box changes its pixels
	const QImage before = frame();
	X3D_VallornGeometrie::OutputOverlay o;
	X3D_VallornGeometrie::OutputBox ob;
	ob.size[0] = ob.size[1] = ob.size[2] = 0.5;
	ob.origin[0] = ob.origin[1] = ob.origin[2] = 0.25;
	ob.color = KOR::Color(0xff00ff00);
	o.elementBoxes.push_back(ob);
	m_view->showSelectedOutput(o);
	const QImage after = frame();
	EXPECT_NE(centre(after), centre(before));
	EXPECT_GT(qGreen(centre(after)), qGreen(centre(before)) + 40);
}


TEST_F(RenderingTest, brokenShaderIsShownNotBlack) {
	QTemporaryDir dir;
	QFile bad(dir.filePath("broken.frag"));
	ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
	bad.write("#version 330 core\nout vec4 FinalColor;\nvoid main() { FinalColor = undefinedThing; }\n");
	bad.close();
	QWidget w;
	w.resize(400, 300);
	QVBoxLayout * l = new QVBoxLayout(&w);
	Vlr3DSceneView * v = new Vlr3DSceneView(&w);
	v->setShaderFiles(1, ":/shaders/phongShading.vert", bad.fileName());
	l->addWidget(v);
	v->setGeometry({ redBox() }, {}, {}, {}, {});
	w.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	const QImage img = v->grabImage();
	EXPECT_NE(v->failureText().indexOf("Fragment shader errors"), -1) << v->failureText().toStdString();
	// the text's background is the window colour, not a black area
	EXPECT_EQ(QColor(img.pixel(3, 3)), v->palette().window().color());
	int dark = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			dark += qGray(img.pixel(x, y)) < 100;
	EXPECT_GT(dark, 50);		// the text
	if (!qgetenv("VALLORN_SCREENSHOT_DIR").isEmpty())
		img.save(QString::fromLocal8Bit(qgetenv("VALLORN_SCREENSHOT_DIR")) + "/preview3d-broken-shader.png");
}


TEST_F(RenderingTest, previewExportsThePictureAndShowsConditionAndOutput) {
	const VALLORN::Project project = Vlr3DTest::fixtureProject();
	X3D_VallornGeometrie g;
	g.convertV6pToX3D(project);
	VlrPreview3DDialog dlg;
	dlg.setProject(&project);
	dlg.updatePreview(g);
	dlg.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
	dlg.findChild<QTableWidget *>("tableWidgetInitialConditions")->item(0, 0)->setCheckState(Qt::Checked);
	QApplication::processEvents();
	VallornGuiTest::screenshot(&dlg, "preview3d-geometry-condition");
	dlg.findChild<QTabWidget *>("tabWidgetSidePanel")->setCurrentIndex(1);
	QListWidget * sides = dlg.findChild<QListWidget *>("listWidgetOutputSides");
	QTest::mouseClick(sides->viewport(), Qt::LeftButton, Qt::NoModifier, sides->visualItemRect(sides->item(0)).center());
	QApplication::processEvents();
	VallornGuiTest::screenshot(&dlg, "preview3d-condition-output");

	QTemporaryDir dir;
	VallornGuiTest::handleNextDialog([&dlg]() { dlg.findChild<QAction *>("actionExportPng")->trigger(); }, [&dir](QDialog * d) {
		QLineEdit * name = d->findChild<QLineEdit *>("fileNameEdit");
		ASSERT_NE(name, nullptr);
		// set, not typed: on a real display typing opens the name completer's popup,
		// which can hold the dialog open when it is accepted at once
		name->setText(dir.filePath("picture"));
	}, true);
	QImage saved(dir.filePath("picture.png"));
	ASSERT_FALSE(saved.isNull());
	const QSize expected = dlg.sceneView()->size() * dlg.sceneView()->devicePixelRatioF();
	EXPECT_EQ(saved.size(), expected);
	// the picture of the construction, not an empty frame
	EXPECT_NE(saved.pixel(saved.width() / 2, saved.height() / 2), saved.pixel(3, 3));
}


TEST_F(RenderingTest, shaderProgramsFindEveryUniform) {
	QOpenGLContext ctx;
	ctx.setFormat(Vlr3DSceneView::requestedFormat());
	ASSERT_TRUE(ctx.create());
	QOffscreenSurface surface;
	surface.setFormat(ctx.format());
	surface.create();
	ASSERT_TRUE(ctx.makeCurrent(&surface));
	Vlr3DShaderProgram grid(":/shaders/lines.vert", ":/shaders/grid.frag");
	grid.m_uniformNames << "worldToView" << "lineColor" << "backColor";
	Vlr3DShaderProgram phong(":/shaders/phongShading.vert", ":/shaders/phongShading.frag");
	phong.m_uniformNames << "worldToView" << "lightPos" << "viewPos" << "opacity" << "noSuchUniform";
	Vlr3DShaderProgram bare(":/shaders/lines.vert", ":/shaders/grid.frag");
	for (Vlr3DShaderProgram * p : { &grid, &phong, &bare }) {
		EXPECT_TRUE(p->create()) << p->errors().toStdString();
		ASSERT_EQ(p->m_uniformIDs.size(), p->m_uniformNames.size());
	}
	for (int id : grid.m_uniformIDs)
		EXPECT_GE(id, 0);
	for (int i = 0; i < 4; ++i)
		EXPECT_GE(phong.m_uniformIDs[i], 0) << phong.m_uniformNames[i].toStdString();
	EXPECT_EQ(phong.m_uniformIDs[4], -1);
	for (Vlr3DShaderProgram * p : { &grid, &phong, &bare }) {
		p->destroy();
		EXPECT_EQ(p->m_program, nullptr);
	}
	ctx.doneCurrent();
}
