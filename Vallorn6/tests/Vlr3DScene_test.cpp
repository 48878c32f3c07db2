/*	The 3D preview's meshes, visibility, opacities, input state and camera, without OpenGL. */
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "Vlr3DGridObject.h"
#include "Vlr3DKeyboardMouseHandler.h"
#include "Vlr3DMeshObject.h"
#include "Vlr3DSceneView.h"
#include "X3D_VallornGeometrie.h"

#include "Vlr3DTestProject.h"

namespace {

// The origin is the corner with the smallest coordinates, and the sizes extend from it along the
// positive axes.
X3D_VallornGeometrie::Box box(const std::string & name, double x, double y, double z, double sx, double sy, double sz) {
	X3D_VallornGeometrie::Box b;
	b.name = name;
	b.origin[0] = x; b.origin[1] = y; b.origin[2] = z;
	b.size[0] = sx; b.size[1] = sy; b.size[2] = sz;
	b.color = KOR::Color(0xffff0000);
	return b;
}

X3D_VallornGeometrie fixtureGeometry() {
	X3D_VallornGeometrie g;
	g.convertV6pToX3D(Vlr3DTest::fixtureProject());
	return g;
}

// Passes all five groups at once. This also resets the visibility of every name to its initial
// state.
void setFixture(Vlr3DSceneView & v, const X3D_VallornGeometrie & g) {
	v.setGeometry(g.materialBoxes, g.interfaceRects, g.initialConditionBoxes, g.fieldConditionBoxes, g.contactConditionRects);
}

QVector3D position(const Vlr3DVertex & v) { return QVector3D(v.x, v.y, v.z); }
QVector3D normal(const Vlr3DVertex & v) { return QVector3D(v.nx, v.ny, v.nz); }

} // namespace


TEST(Vlr3DMesh, boxesHaveOutwardNormals) {
	Vlr3DMeshObject m;
	const X3D_VallornGeometrie::Box b = box("A", 1, 2, 3, 0.5, 0.25, 2);
	m.setBoxes({ b, box("B", -1, -1, -1, 1, 1, 1) });
	// Two boxes with six faces of two triangles each, at three vertices per triangle. Vertices are
	// not shared between triangles.
	ASSERT_EQ(m.vertices().size(), 72u);
	EXPECT_TRUE(m.isDirty());
	// Centre of box A: 1 + 0.5 / 2, 2 + 0.25 / 2 and 3 + 2 / 2.
	const QVector3D centre(1.25f, 2.125f, 4);
	// Covers the twelve triangles of the first box, one triangle per pass.
	for (std::size_t i = 0; i < 36; i += 3) {
		const QVector3D n = normal(m.vertices()[i]);
		EXPECT_NEAR(n.length(), 1, 1e-6);
		// the face's centre lies away from the box's centre along the normal
		const QVector3D faceCentre = (position(m.vertices()[i]) + position(m.vertices()[i + 1]) + position(m.vertices()[i + 2])) / 3;
		// A positive product means that the normal points away from the box. A flipped normal
		// would give a negative one.
		EXPECT_GT(QVector3D::dotProduct(faceCentre - centre, n), 0) << "triangle " << i / 3;
		// the winding gives the normal
		const QVector3D w = QVector3D::crossProduct(position(m.vertices()[i + 1]) - position(m.vertices()[i]),
													position(m.vertices()[i + 2]) - position(m.vertices()[i])).normalized();
		EXPECT_NEAR((w - n).length(), 0, 1e-6);
		EXPECT_FLOAT_EQ(m.vertices()[i].r, 1.f);
		EXPECT_FLOAT_EQ(m.vertices()[i].g, 0.f);
	}
	// The bounds span both boxes: the minimum comes from B, the maximum from A with 1 + 0.5, 2 +
	// 0.25 and 3 + 2.
	EXPECT_EQ(m.boundingBoxMin(), QVector3D(-1, -1, -1));
	EXPECT_EQ(m.boundingBoxMax(), QVector3D(1.5f, 2.25f, 5));
	// Room for nine floats without padding, so a change of the vertex layout shows up here.
	EXPECT_EQ(sizeof(Vlr3DVertex), 36u);
}


TEST(Vlr3DMesh, platesAreOneCentimetreThick) {
	const X3D_VallornGeometrie g = fixtureGeometry();
	Vlr3DMeshObject m;
	m.setPlates({ g.interfaceRects[2] });		// the front of the construction, z = 0.03
	ASSERT_EQ(m.vertices().size(), 36u);
	// The plate is centred on its rectangle, with half of its 0.01 m on each side.
	EXPECT_NEAR(m.boundingBoxMin().z(), 0.03 - 0.005, 1e-6);
	EXPECT_NEAR(m.boundingBoxMax().z(), 0.03 + 0.005, 1e-6);
	EXPECT_NEAR(m.boundingBoxMax().x(), 0.6, 1e-6);
	EXPECT_NEAR(m.boundingBoxMax().y(), 0.2, 1e-6);

	// a plate of width 0 still has its twelve triangles
	X3D_VallornGeometrie::Rectangle thin = g.interfaceRects[2];
	thin.size[0] = 0;
	m.setPlates({ thin });
	EXPECT_EQ(m.vertices().size(), 36u);

	// Replaces the plates instead of adding to them. Each rectangle has two triangles per side, so
	// two rectangles give 2 * 2 * 2 * 3 = 24 vertices.
	m.setDoubleSidedRectangles({ g.interfaceRects[2], g.interfaceRects[0] });
	ASSERT_EQ(m.vertices().size(), 24u);
	// first pair faces local -z, second +z (front rectangle: scene z)
	EXPECT_NEAR(normal(m.vertices()[0]).z(), -1, 1e-6);
	// Vertices 0 to 5 form one side of the first rectangle and 6 to 11 the opposite one.
	EXPECT_NEAR(normal(m.vertices()[6]).z(), 1, 1e-6);
}


TEST(Vlr3DMesh, degenerateTriangleGetsUpNormal) {
	Vlr3DMeshObject m;
	// The three points lie on one line, so their cross product is zero and has no direction to
	// normalise. The fixed normal keeps invalid numbers out of the mesh.
	m.addTriangle(QVector3D(0, 0, 0), QVector3D(1, 1, 1), QVector3D(2, 2, 2), KOR::Color());
	ASSERT_EQ(m.vertices().size(), 3u);
	EXPECT_EQ(normal(m.vertices()[0]), QVector3D(0, 1, 0));
	m.clear();
	EXPECT_TRUE(m.isEmpty());
}


TEST(Vlr3DGrid, thousandLinesEachWayAcrossFiveKilometres) {
	const std::vector<float> v = Vlr3DGridObject::lineVertices();
	// Two directions with 1000 lines each, two end points per line and two floats per point.
	ASSERT_EQ(v.size(), 8000u);
	// first line parallel to x at y = -2500, last line parallel to y at x = +2500
	EXPECT_EQ(v[0], -2500.f);
	EXPECT_EQ(v[1], -2500.f);
	EXPECT_EQ(v[2], 2500.f);
	// The first 4000 floats hold the lines parallel to x, so this is the y of the last of them.
	// The lines parallel to y follow.
	EXPECT_NEAR(v[3999], 2500.f, 1e-3);
	EXPECT_NEAR(v[7996], 2500.f, 1e-3);
	EXPECT_EQ(v[7999], 2500.f);
	// v[1] and v[5] are the y values of the first two lines. 1000 lines enclose 999 gaps, so the
	// spacing is about 5.005 m and not 5 m.
	EXPECT_NEAR(v[5] - v[1], 5000.0 / 999, 1e-3);
}


// *** Scene view without context ***

TEST(Vlr3DSceneView, visibilityFiltersEachGroup) {
	Vlr3DSceneView v;
	const X3D_VallornGeometrie g = fixtureGeometry();
	setFixture(v, g);
	// All four material boxes and all three interface plates are visible at first, at 36 vertices
	// each.
	EXPECT_EQ(v.mesh(Vlr3DSceneView::G_Materials).vertices().size(), 4 * 36u);
	EXPECT_EQ(v.mesh(Vlr3DSceneView::G_Interfaces).vertices().size(), 3 * 36u);
	// conditions start hidden
	EXPECT_TRUE(v.mesh(Vlr3DSceneView::G_InitialConditions).isEmpty());
	EXPECT_TRUE(v.mesh(Vlr3DSceneView::G_FieldConditions).isEmpty());
	EXPECT_TRUE(v.mesh(Vlr3DSceneView::G_ContactConditions).isEmpty());

	v.setMaterialVisible("Brick", false);
	// Two of the four boxes carry this name. Hidden boxes are left out of the mesh rather than
	// drawn transparent.
	EXPECT_EQ(v.mesh(Vlr3DSceneView::G_Materials).vertices().size(), 2 * 36u);
	// A name that no box carries is accepted and has no effect on the mesh.
	v.setMaterialVisible("NoSuchName", false);
	EXPECT_EQ(v.mesh(Vlr3DSceneView::G_Materials).vertices().size(), 2 * 36u);
	v.setMaterialVisible("Brick", true);
	EXPECT_EQ(v.mesh(Vlr3DSceneView::G_Materials).vertices().size(), 4 * 36u);
	v.setInitialConditionVisible("Start", true);
	EXPECT_EQ(v.mesh(Vlr3DSceneView::G_InitialConditions).vertices().size(), 36u);
	v.setContactConditionVisible("Rain", true);
	EXPECT_EQ(v.mesh(Vlr3DSceneView::G_ContactConditions).vertices().size(), 36u);
	// The three interfaces share this name, so one call empties the whole group.
	v.setInterfaceVisible("Joint", false);
	EXPECT_TRUE(v.mesh(Vlr3DSceneView::G_Interfaces).isEmpty());
	// an empty interface name changes nothing
	v.setInterfaceVisible("", true);
	EXPECT_TRUE(v.mesh(Vlr3DSceneView::G_Interfaces).isEmpty());

	// a new geometry starts from the initial visibility again
	setFixture(v, g);
	EXPECT_EQ(v.mesh(Vlr3DSceneView::G_Interfaces).vertices().size(), 3 * 36u);
	EXPECT_TRUE(v.mesh(Vlr3DSceneView::G_InitialConditions).isEmpty());
}


TEST(Vlr3DSceneView, opacitiesAndTheirCaps) {
	Vlr3DSceneView v;
	const X3D_VallornGeometrie g = fixtureGeometry();
	setFixture(v, g);
	v.setMaterialOpacity(0.0f);
	// The opacity is limited to 0.05 to 1, so materials never vanish completely through this
	// setting.
	EXPECT_FLOAT_EQ(v.materialOpacity(), 0.05f);
	v.setMaterialOpacity(1.5f);
	EXPECT_FLOAT_EQ(v.materialOpacity(), 1.0f);
	v.setMaterialOpacity(0.45f);
	EXPECT_FLOAT_EQ(v.effectiveMaterialOpacity(), 0.45f);
	v.setFieldConditionVisible("Source", true);
	// A visible condition inside the construction fades the materials to 0.22. The set opacity of
	// 0.45 is kept and only the effective value changes.
	EXPECT_FLOAT_EQ(v.effectiveMaterialOpacity(), 0.22f);
	v.setAutoFadeMaterialsForInitialConditions(false);
	// The switch also governs the fading for field conditions, as only a field condition is
	// visible here.
	EXPECT_FLOAT_EQ(v.effectiveMaterialOpacity(), 0.45f);
	v.showSelectedOutput(X3D_VallornGeometrie::buildOutputOverlay(Vlr3DTest::fixtureProject(), "Probe", 2));
	EXPECT_EQ(v.mesh(Vlr3DSceneView::G_OutputCoordinates).vertices().size(), 36u);
	// A selected output fades the materials even further, and does so with the automatic fading
	// switched off.
	EXPECT_FLOAT_EQ(v.effectiveMaterialOpacity(), 0.12f);
	// the marker is centred on its coordinate
	const QVector3D c = (v.mesh(Vlr3DSceneView::G_OutputCoordinates).boundingBoxMin() +
						 v.mesh(Vlr3DSceneView::G_OutputCoordinates).boundingBoxMax()) / 2;
	EXPECT_NEAR(c.y(), 0.25, 1e-6);
	v.clearSelectedOutput();
	EXPECT_FLOAT_EQ(v.effectiveMaterialOpacity(), 0.45f);

	v.setWheelZoomFactor(0.5);
	// The factor is limited to 0.99 to 0.9999. It stays below 1, since at 1 the wheel would no
	// longer zoom.
	EXPECT_DOUBLE_EQ(v.wheelZoomFactor(), 0.99);
	v.setWheelZoomFactor(1.0);
	EXPECT_DOUBLE_EQ(v.wheelZoomFactor(), 0.9999);
}


// *** Keyboard and mouse state ***

TEST(Vlr3DKeyboardMouseHandler, statesFollowPressReleaseAndProcessing) {
	Vlr3DKeyboardMouseHandler h;
	h.addRecognizedKey(Qt::Key_W);
	// Registering a key twice must not leave a second state behind that stays down after the
	// release.
	h.addRecognizedKey(Qt::Key_W);
	QKeyEvent press(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier);
	h.keyPressEvent(&press);
	EXPECT_TRUE(h.isKeyDown(Qt::Key_W));
	// The last argument marks an auto-repeat. A held key sends such releases, and taking them as
	// real would interrupt the movement.
	QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_W, Qt::NoModifier, QString(), true);
	h.keyReleaseEvent(&repeatRelease);
	EXPECT_TRUE(h.isKeyDown(Qt::Key_W));
	EXPECT_FALSE(repeatRelease.isAccepted());
	// X was not registered, so its press leaves no state.
	QKeyEvent other(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier);
	h.keyPressEvent(&other);
	EXPECT_FALSE(h.isKeyDown(Qt::Key_X));
	QKeyEvent release(QEvent::KeyRelease, Qt::Key_W, Qt::NoModifier);
	h.keyReleaseEvent(&release);
	EXPECT_FALSE(h.isKeyDown(Qt::Key_W));
	h.clearReleasedStates();

	QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(100.5, 49.4), Qt::RightButton,
					 Qt::RightButton, Qt::NoModifier);
	h.mousePressEvent(&down);
	EXPECT_TRUE(h.isButtonDown(Qt::RightButton));
	EXPECT_FALSE(h.isButtonDown(Qt::LeftButton));
	EXPECT_FALSE(h.isButtonDown(Qt::BackButton));
	// The global position counts, not the local one of (5, 5), and it is rounded: 100.5 becomes
	// 101 and 49.4 becomes 49.
	EXPECT_EQ(h.lastPosition(), QPoint(101, 49));
	EXPECT_EQ(h.mouseDelta(QPoint(111, 40)), QPoint(10, -9));
	// mouseDelta also stores the given position as the new reference, so a second call at the same
	// place yields nothing. A frame should therefore ask for it once.
	EXPECT_EQ(h.mouseDelta(QPoint(111, 40)), QPoint(0, 0));

	// two notches, then a touchpad's pixel delta of 10
	QWheelEvent notches(QPointF(), QPointF(), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
	h.wheelEvent(&notches);
	EXPECT_EQ(h.wheelSteps(), 2);
	QWheelEvent pixels(QPointF(), QPointF(), QPoint(0, 10), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
	h.wheelEvent(&pixels);
	// An angle delta counts one step per 120, which gives 2 for the first event. A pixel delta
	// takes precedence and counts one step per pixel, so the second adds 10 and not 1. Taking the
	// steps resets the count.
	EXPECT_EQ(h.takeWheelSteps(), 12);
	EXPECT_EQ(h.wheelSteps(), 0);
}


// *** Camera ***

struct CameraCase {
	const char *	name;
	std::vector<int> keys;				///< held down for one frame
	QPoint			rightDrag;			///< cursor movement with the right button down
	QPoint			angleDelta;			///< one wheel event
	float			distance;			///< expected distance for a start at 10
	float			yaw;
	float			pitch;
};

// Makes GoogleTest print the case's name in messages instead of the raw bytes of the struct.
inline void PrintTo(const CameraCase & c, std::ostream * os) { *os << c.name; }

class Vlr3DCamera : public ::testing::TestWithParam<CameraCase> {};

TEST_P(Vlr3DCamera, oneFrameOfInput) {
	const CameraCase & c = GetParam();
	Vlr3DSceneView v;
	// a box with a diagonal of 20 m: radius 10, distance 31 after the reset
	v.setGeometry({ box("A", 0, 0, 0, 20 / std::sqrt(3.0), 20 / std::sqrt(3.0), 20 / std::sqrt(3.0)) }, {}, {}, {}, {});
	ASSERT_NEAR(v.sceneRadius(), 10, 1e-4);
	ASSERT_NEAR(v.cameraDistance(), 31, 1e-4);
	// The cases state distances for a start at 10, so the measured one is scaled by this start
	// value below.
	const float d0 = v.cameraDistance();

	Vlr3DKeyboardMouseHandler & h = v.keyboardMouseHandler();
	for (int k : c.keys) {
		QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
		h.keyPressEvent(&e);
	}
	QPoint cursor(500, 500);
	if (!c.rightDrag.isNull()) {
		QMouseEvent e(QEvent::MouseButtonPress, QPointF(), QPointF(), QPointF(cursor), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
		h.mousePressEvent(&e);
		// The drag is the difference between the global position of the press and the cursor
		// handed to the view.
		cursor += c.rightDrag;
	}
	if (!c.angleDelta.isNull()) {
		QWheelEvent w(QPointF(), QPointF(), QPoint(), c.angleDelta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
		h.wheelEvent(&w);
	}
	// checkInput only notices that there is input, while processInput moves the camera and clears
	// the flag. The order matters for the two expectations on the flag.
	v.checkInput(cursor);
	EXPECT_TRUE(v.inputEventReceived());
	v.processInput(cursor);
	EXPECT_FALSE(v.inputEventReceived());
	EXPECT_NEAR(v.cameraDistance() / d0 * 10, c.distance, 1e-3);
	EXPECT_NEAR(v.cameraYaw(), c.yaw, 1e-3);
	EXPECT_NEAR(v.cameraPitch(), c.pitch, 1e-3);
}

// The camera starts at yaw -35 and pitch -22. W multiplies the distance by 0.96 and S by 1.04, so
// both together give 0.9984 and do not cancel out. Shift makes the steps finer. A drag turns by
// -0.4 degrees per pixel: 100 pixels change the yaw from -35 to -75, and -2000 pixels change it to
// 765 without wrapping. A vertical drag of 1000 pixels would turn by 400 degrees, but the pitch
// stops at 85.
INSTANTIATE_TEST_SUITE_P(Cases, Vlr3DCamera, ::testing::Values(
	CameraCase{ "W", { Qt::Key_W }, QPoint(), QPoint(), 9.6f, -35, -22 },
	CameraCase{ "ShiftW", { Qt::Key_W, Qt::Key_Shift }, QPoint(), QPoint(), 9.9f, -35, -22 },
	CameraCase{ "S", { Qt::Key_S }, QPoint(), QPoint(), 10.4f, -35, -22 },
	CameraCase{ "WandS", { Qt::Key_W, Qt::Key_S }, QPoint(), QPoint(), 9.984f, -35, -22 },
	CameraCase{ "twoNotches", {}, QPoint(), QPoint(0, 240), float(10 * 0.996 * 0.996), -35, -22 },
	CameraCase{ "twoNotchesShift", { Qt::Key_Shift }, QPoint(), QPoint(0, 240), float(10 * 0.999 * 0.999), -35, -22 },
	CameraCase{ "dragRight", {}, QPoint(100, 0), QPoint(), 10, -75, -22 },
	CameraCase{ "pitchStopsAt85", {}, QPoint(0, -1000), QPoint(), 10, -35, 85 },
	CameraCase{ "pitchStopsAtMinus85", {}, QPoint(0, 1000), QPoint(), 10, -35, -85 },
	CameraCase{ "yawHasNoLimit", {}, QPoint(-2000, 0), QPoint(), 10, 765, -22 }),
	[](const ::testing::TestParamInfo<CameraCase> & i) { return std::string(i.param.name); });


TEST(Vlr3DCamera, panKeysMoveAlongTheViewAxes) {
	Vlr3DSceneView v;
	v.setGeometry({}, {}, {}, {}, {});
	// The view's right axis depends on the yaw alone, since pitching turns the camera about this
	// very axis.
	const QVector3D right = QQuaternion::fromAxisAndAngle(0, 1, 0, -35).rotatedVector(QVector3D(1, 0, 0));
	Vlr3DKeyboardMouseHandler & h = v.keyboardMouseHandler();
	QKeyEvent d(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier);
	h.keyPressEvent(&d);
	v.processInput(QPoint());
	// The step is 1.5 % of the camera distance, here about 0.08, so panning slows down as the
	// camera comes closer.
	const float step = float(3.1 * std::sqrt(3.0) * 0.015);
	EXPECT_NEAR((v.panOffset() - right * step).length(), 0, 1e-5);
}


TEST(Vlr3DCamera, distanceStaysWithinTheSceneLimits) {
	Vlr3DSceneView v;
	v.setGeometry({}, {}, {}, {}, {});
	// no geometry: the cube from -1 to 1
	EXPECT_NEAR(v.sceneRadius(), std::sqrt(3.0), 1e-5);
	EXPECT_NEAR(v.cameraDistance(), 3.1 * std::sqrt(3.0), 1e-5);
	EXPECT_EQ(v.sceneCenter(), QVector3D(0, 0, 0));
	Vlr3DKeyboardMouseHandler & h = v.keyboardMouseHandler();
	for (int i = 0; i < 200; ++i) {
		// Each event brings 1000 steps as a pixel delta, so 200 of them run far past the limit and
		// only the clamp decides the result.
		QWheelEvent w(QPointF(), QPointF(), QPoint(0, 1000), QPoint(), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
		h.wheelEvent(&w);
		v.processInput(QPoint());
	}
	// The nearest distance is a tenth of the scene radius and the farthest, checked below, is 50
	// times the radius. Both limits grow with the scene.
	EXPECT_NEAR(v.cameraDistance(), 0.1 * std::sqrt(3.0), 1e-5);
	for (int i = 0; i < 200; ++i) {
		QWheelEvent w(QPointF(), QPointF(), QPoint(0, -1000), QPoint(), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
		h.wheelEvent(&w);
		v.processInput(QPoint());
	}
	EXPECT_NEAR(v.cameraDistance(), 50 * std::sqrt(3.0), 1e-3);

	// a small construction is framed with radius 1
	v.setGeometry({ box("A", 0, 0, 0, 0.1, 0.1, 0.1) }, {}, {}, {}, {});
	// The diagonal of this cube is about 0.17, which would give a radius of 0.087. The lower bound
	// of 1 applies instead.
	EXPECT_FLOAT_EQ(v.sceneRadius(), 1.0f);
}


TEST(Vlr3DCamera, resetFramesEveryCorner) {
	// One wide and one tall viewport, since the narrower side decides whether the scene fits.
	for (const QSize & size : { QSize(640, 420), QSize(300, 900) }) {
		SCOPED_TRACE(size.width());
		Vlr3DSceneView v;
		const X3D_VallornGeometrie g = fixtureGeometry();
		// Set before the geometry, because setGeometry is the call that places the camera.
		v.setViewportSize(size.width(), size.height());
		std::vector<X3D_VallornGeometrie::Box> wide = g.materialBoxes;
		// Stretches the scene to x = 42, so that its box is long and lies off the origin.
		wide.push_back(box("far", 40, -3, 7, 2, 5, 1));
		v.setGeometry(wide, g.interfaceRects, {}, {}, {});
		const QVector3D lo = v.mesh(Vlr3DSceneView::G_Materials).boundingBoxMin();
		const QVector3D hi = v.mesh(Vlr3DSceneView::G_Materials).boundingBoxMax();
		for (int i = 0; i < 8; ++i) {
			// The three bits of i choose the upper or lower bound per axis. For i = 5 the corner
			// has the upper x, the lower y and the upper z.
			const QVector4D p(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z(), 1);
			const QVector4D clip = v.worldToView() * p;
			// A corner behind the camera has a w that is not positive, and dividing by it could
			// make the corner look visible.
			ASSERT_GT(clip.w(), 0);
			// The third axis is depth, so the corners must also lie between the near and far
			// planes.
			for (int k = 0; k < 3; ++k)
				EXPECT_LE(std::abs(clip[k] / clip.w()), 1.0f) << "corner " << i << " axis " << k;
		}
	}
}
