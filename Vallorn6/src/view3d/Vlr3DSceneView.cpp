/*	The OpenGL view of the 3D preview. */
#include "Vlr3DSceneView.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <QCursor>
#include <QKeyEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QPainter>

namespace {

// The values of both enums index m_uniformIDs and follow the order in which the constructor lists
// the uniform names; change them together.
enum GridUniform { GU_WorldToView, GU_LineColor, GU_BackColor };
enum PhongUniform { PU_WorldToView, PU_LightPos, PU_ViewPos, PU_Opacity };

const float MIN_OPACITY = 0.05f;
/*! Material opacity while an output is shown, and while conditions are shown with auto-fade. */
const float OUTPUT_MATERIAL_CAP = 0.12f;
const float CONDITION_MATERIAL_CAP = 0.22f;
/*! Interface opacity while an output is shown. */
const float OUTPUT_INTERFACE_CAP = 0.18f;
/*! Least opacity of a condition's translucent pass; the overlay's fill opacity. */
const float CONDITION_MIN_OPACITY = 0.15f;
const float OVERLAY_OPACITY = 0.8f;

/*! The framing distance over the least distance at which the scene's sphere fits the view. */
const double FRAMING_MARGIN = 3.1 * std::sin(M_PI / 8);

// Shift is recorded because it changes the speed, but checkInput() leaves it out, as it moves
// nothing by itself.
const int NAVIGATION_KEYS[] = { Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_Q, Qt::Key_E, Qt::Key_Shift };

#ifndef GL_LINE
// For GL headers without these two constants, as the ES headers are; the values are passed to
// glPolygonMode in paintGL().
const unsigned int GL_LINE = 0x1B01;
const unsigned int GL_FILL = 0x1B02;
#endif

/*! The items whose name is not hidden, in their order. */
template <typename T>
std::vector<T> shown(const std::vector<T> & all, const std::set<std::string> & hidden) {
	// Filtering goes by name, so items sharing a name appear and vanish together, and a hidden
	// name without an item has no effect.
	std::vector<T> v;
	v.reserve(all.size());
	for (const T & item : all)
		if (hidden.count(item.name) == 0)
			v.push_back(item);
	return v;
}

QVector3D rgb(const QColor & c) { return QVector3D(float(c.redF()), float(c.greenF()), float(c.blueF())); }

} // namespace

const QVector3D Vlr3DSceneView::LIGHT_POSITION(200, 250, 150);


Vlr3DSceneView::Vlr3DSceneView(QWidget * parent) : QOpenGLWidget(parent) {
	// The format has to be set before the widget gets its context. The constructor needs no
	// context itself: shader files are just noted here and built in initializeGL().
	setFormat(requestedFormat());
	setFocusPolicy(Qt::StrongFocus);
	for (int key : NAVIGATION_KEYS)
		m_keyboardMouseHandler.addRecognizedKey(key);
	// m_opacity has no initialiser in the class, so a new group needs its starting value here.
	m_opacity[G_Materials] = 0.45f;
	m_opacity[G_Interfaces] = 0.8f;
	m_opacity[G_InitialConditions] = 0.55f;
	m_opacity[G_ContactConditions] = 0.8f;
	m_opacity[G_FieldConditions] = 0.55f;
	m_opacity[G_OutputElements] = m_opacity[G_OutputSides] = m_opacity[G_OutputCoordinates] = OVERLAY_OPACITY;

	// The order counts: the grid program is used as index 0 and the Phong program as index 1
	// throughout the class.
	m_shaderPrograms.append(Vlr3DShaderProgram(":/shaders/lines.vert", ":/shaders/grid.frag"));
	m_shaderPrograms.back().m_uniformNames << "worldToView" << "lineColor" << "backColor";
	m_shaderPrograms.append(Vlr3DShaderProgram(":/shaders/phongShading.vert", ":/shaders/phongShading.frag"));
	m_shaderPrograms.back().m_uniformNames << "worldToView" << "lightPos" << "viewPos" << "opacity";
	updateCameraTransform();
}


Vlr3DSceneView::~Vlr3DSceneView() {
	// GL objects have to be released while the widget can still make its context current, which is
	// no longer so in the base class's destructor.
	cleanup();
	// the base class's destructor destroys the context, whose signal must not reach this
	// view any more: it is no longer whole by then
	if (context() != nullptr)
		disconnect(context(), nullptr, this, nullptr);
}


QSurfaceFormat Vlr3DSceneView::requestedFormat() {
	QSurfaceFormat f;
	f.setRenderableType(QSurfaceFormat::OpenGL);
	// This is a request; the platform may deliver another version. That is why openGLAvailable()
	// and initializeGL() check the version actually obtained.
	f.setVersion(3, 3);
	f.setProfile(QSurfaceFormat::CompatibilityProfile);
	f.setDepthBufferSize(24);
	return f;
}


// Tries a throwaway context on an offscreen surface, without a view. The text in why stays empty
// when all steps succeed, and that is the result; reason, if given, is then set to an empty
// string.
bool Vlr3DSceneView::openGLAvailable(QString * reason) {
	QOpenGLContext ctx;
	ctx.setFormat(requestedFormat());
	QString why;
	if (!ctx.create())
		why = tr("No OpenGL context can be created on this display.");
	else {
		QOffscreenSurface surface;
		// The surface takes the format the context really got, not the requested one, so that the
		// two are compatible.
		surface.setFormat(ctx.format());
		surface.create();
		if (!ctx.makeCurrent(&surface))
			why = tr("The OpenGL context cannot be used on this display.");
		else {
			const QPair<int, int> v = ctx.format().version();
			// Pairs compare major version first, then minor: 3.2 is refused, while 3.3 and 4.0
			// pass. An ES context is refused whatever its version.
			if (ctx.isOpenGLES() || v < qMakePair(3, 3))
				why = tr("The display offers OpenGL %1.%2; the preview needs OpenGL 3.3.").arg(v.first).arg(v.second);
			ctx.doneCurrent();
		}
	}
	if (reason != nullptr)
		*reason = why;
	return why.isEmpty();
}


void Vlr3DSceneView::setShaderFiles(int program, const QString & vertexShader, const QString & fragmentShader) {
	// The index is not checked; it must name one of the two programs added by the constructor.
	// Files set after initializeGL() has built the programs do not change them.
	m_shaderPrograms[program].m_vertexShaderFilePath = vertexShader;
	m_shaderPrograms[program].m_fragmentShaderFilePath = fragmentShader;
}


// *** Geometry and visibility ***

void Vlr3DSceneView::setGeometry(const std::vector<X3D_VallornGeometrie::Box> & materialBoxes,
								 const std::vector<X3D_VallornGeometrie::Rectangle> & interfaceRects,
								 const std::vector<X3D_VallornGeometrie::Box> & initialConditionBoxes,
								 const std::vector<X3D_VallornGeometrie::Box> & fieldConditionBoxes,
								 const std::vector<X3D_VallornGeometrie::Rectangle> & contactConditionRects)
{
	// The view keeps its own copies, because each later change of visibility rebuilds a mesh from
	// the full list.
	m_materialBoxes = materialBoxes;
	m_interfaceRects = interfaceRects;
	m_initialConditionBoxes = initialConditionBoxes;
	m_fieldConditionBoxes = fieldConditionBoxes;
	m_contactConditionRects = contactConditionRects;
	// Names hidden in the former geometry must not carry over to items of the same name in the new
	// one. The conditions are then hidden by entering their names, which has to happen before the
	// meshes are rebuilt.
	for (auto & h : m_hidden)
		h.clear();
	for (const auto & b : m_initialConditionBoxes)
		m_hidden[G_InitialConditions].insert(b.name);
	for (const auto & b : m_fieldConditionBoxes)
		m_hidden[G_FieldConditions].insert(b.name);
	for (const auto & r : m_contactConditionRects)
		m_hidden[G_ContactConditions].insert(r.name);
	for (Group g : { G_Materials, G_InitialConditions, G_FieldConditions, G_ContactConditions, G_Interfaces })
		rebuild(g);
	upload({ G_Materials, G_InitialConditions, G_FieldConditions, G_ContactConditions, G_Interfaces });
	// Comes after the rebuild, since the framing reads the meshes' bounding boxes. The hidden
	// conditions have empty meshes and so do not affect it.
	resetCamera();
}


// Refills the mesh of a group from its full list less the hidden names. The output groups fall to
// the default branch: showSelectedOutput() fills their meshes directly.
void Vlr3DSceneView::rebuild(Group g) {
	auto visibleBoxes = [this, g](const std::vector<X3D_VallornGeometrie::Box> & all) { return shown(all, m_hidden[g]); };
	auto visibleRects = [this, g](const std::vector<X3D_VallornGeometrie::Rectangle> & all) { return shown(all, m_hidden[g]); };
	switch (g) {
		case G_Materials: m_meshes[g].setBoxes(visibleBoxes(m_materialBoxes)); break;
		case G_Interfaces: m_meshes[g].setPlates(visibleRects(m_interfaceRects)); break;
		case G_InitialConditions: m_meshes[g].setBoxes(visibleBoxes(m_initialConditionBoxes)); break;
		case G_ContactConditions: m_meshes[g].setPlates(visibleRects(m_contactConditionRects)); break;
		case G_FieldConditions: m_meshes[g].setBoxes(visibleBoxes(m_fieldConditionBoxes)); break;
		default: break;
	}
}


void Vlr3DSceneView::upload(std::initializer_list<Group> groups) {
	// Before initializeGL() nothing is lost by returning: the meshes keep their vertices and are
	// uploaded when they are created there.
	if (!m_initialized || context() == nullptr || !m_failureText.isEmpty())
		return;
	makeCurrent();
	for (Group g : groups)
		m_meshes[g].updateIfDirty(m_shaderPrograms[1].m_program);
	// Releases the context, so upload() must not be called from within paintGL(), which still
	// needs it.
	doneCurrent();
}


void Vlr3DSceneView::repaint() {
	// Hides QWidget::repaint() and merely schedules a frame. Several setters called in a row thus
	// lead to one redraw, not one each.
	update();
}


void Vlr3DSceneView::setVisible(Group g, const std::string & name, bool visible) {
	// Interfaces without a name are not entered in the hidden set, so they stay shown whatever is
	// asked for them.
	if (!(g == G_Interfaces && name.empty())) {
		if (visible)
			m_hidden[g].erase(name);
		else
			m_hidden[g].insert(name);
	}
	// Hiding works by leaving items out of the mesh, not by a flag at drawing time. Tests for an
	// empty mesh therefore also tell whether anything of a group is shown.
	rebuild(g);
	upload({ g });
	repaint();
}

void Vlr3DSceneView::setMaterialVisible(const std::string & name, bool visible) { setVisible(G_Materials, name, visible); }
void Vlr3DSceneView::setInterfaceVisible(const std::string & name, bool visible) { setVisible(G_Interfaces, name, visible); }
void Vlr3DSceneView::setInitialConditionVisible(const std::string & name, bool visible) { setVisible(G_InitialConditions, name, visible); }
void Vlr3DSceneView::setContactConditionVisible(const std::string & name, bool visible) { setVisible(G_ContactConditions, name, visible); }
void Vlr3DSceneView::setFieldConditionVisible(const std::string & name, bool visible) { setVisible(G_FieldConditions, name, visible); }


void Vlr3DSceneView::setOpacity(Group g, float opacity) {
	// 0 becomes 0.05 and 1.7 becomes 1. The caps that apply while an output or conditions are
	// shown are not stored here but worked out when drawing, so the chosen value comes back
	// afterwards.
	m_opacity[g] = std::min(1.0f, std::max(MIN_OPACITY, opacity));
	repaint();
}

void Vlr3DSceneView::setMaterialOpacity(float opacity) { setOpacity(G_Materials, opacity); }
void Vlr3DSceneView::setInterfaceOpacity(float opacity) { setOpacity(G_Interfaces, opacity); }
void Vlr3DSceneView::setInitialConditionOpacity(float opacity) { setOpacity(G_InitialConditions, opacity); }
void Vlr3DSceneView::setContactConditionOpacity(float opacity) { setOpacity(G_ContactConditions, opacity); }
void Vlr3DSceneView::setFieldConditionOpacity(float opacity) { setOpacity(G_FieldConditions, opacity); }


// Brings the three kinds of overlay item into the box and rectangle forms the meshes take. The
// names stay unset, since the overlay does not pass through the visibility filter. Lists that are
// empty empty their mesh, so a former overlay is fully replaced.
void Vlr3DSceneView::showSelectedOutput(const X3D_VallornGeometrie::OutputOverlay & overlay) {
	std::vector<X3D_VallornGeometrie::Box> elements, markers;
	std::vector<X3D_VallornGeometrie::Rectangle> sides;
	for (const auto & e : overlay.elementBoxes) {
		X3D_VallornGeometrie::Box b;
		std::copy(e.size, e.size + 3, b.size);
		std::copy(e.origin, e.origin + 3, b.origin);
		b.color = e.color;
		elements.push_back(b);
	}
	for (const auto & r : overlay.sideRects)
		sides.push_back(r);
	for (const auto & m : overlay.coordinateMarkers) {
		X3D_VallornGeometrie::Box b;
		for (int i = 0; i < 3; ++i) {
			b.size[i] = m.size[i];
			// A box is given by its lower corner, a marker by its centre: centre 2 and size 0.5
			// give origin 1.75.
			b.origin[i] = m.centre[i] - m.size[i] / 2;
		}
		b.color = m.color;
		markers.push_back(b);
	}
	m_meshes[G_OutputElements].setBoxes(elements);
	m_meshes[G_OutputSides].setDoubleSidedRectangles(sides);
	m_meshes[G_OutputCoordinates].setBoxes(markers);
	upload({ G_OutputElements, G_OutputSides, G_OutputCoordinates });
	repaint();
}


void Vlr3DSceneView::clearSelectedOutput() {
	// With these three meshes empty outputShown() turns false, which ends the overlay pass and
	// lifts the caps on materials and interfaces.
	for (Group g : { G_OutputElements, G_OutputSides, G_OutputCoordinates })
		m_meshes[g].clear();
	upload({ G_OutputElements, G_OutputSides, G_OutputCoordinates });
	repaint();
}


bool Vlr3DSceneView::outputShown() const {
	// Derived from the meshes, so there is no separate flag to keep in step; an overlay without
	// items counts as not shown.
	return !m_meshes[G_OutputElements].isEmpty() || !m_meshes[G_OutputSides].isEmpty() ||
		   !m_meshes[G_OutputCoordinates].isEmpty();
}


// The caps can only lower the chosen opacity. From 0.45, an output gives 0.12 and shown conditions
// alone give 0.22; a chosen 0.1 stays 0.1 in both cases. Conditions that are hidden cause no
// fading.
float Vlr3DSceneView::effectiveMaterialOpacity() const {
	float o = m_opacity[G_Materials];
	if (outputShown())
		o = std::min(o, OUTPUT_MATERIAL_CAP);
	if (m_autoFadeMaterialsForInitialConditions &&
		(!m_meshes[G_InitialConditions].isEmpty() || !m_meshes[G_FieldConditions].isEmpty()))
		o = std::min(o, CONDITION_MATERIAL_CAP);
	return o;
}


void Vlr3DSceneView::setBackgroundColor(const QColor & c) { m_backgroundColor = c; repaint(); }
void Vlr3DSceneView::setGridColor(const QColor & c) { m_gridColor = c; repaint(); }
void Vlr3DSceneView::setAutoFadeMaterialsForInitialConditions(bool on) { m_autoFadeMaterialsForInitialConditions = on; repaint(); }

void Vlr3DSceneView::setWheelZoomFactor(double f) {
	// The factor must stay below 1, because processInput() raises it to the number of wheel steps:
	// positive steps then shorten the distance and negative ones lengthen it.
	m_wheelZoomFactor = std::min(0.9999, std::max(0.99, f));
}


// *** Camera ***

void Vlr3DSceneView::updateCameraTransform() {
	const QQuaternion qYaw = QQuaternion::fromAxisAndAngle(QVector3D(0, 1, 0), m_cameraYaw);
	const QQuaternion qPitch = QQuaternion::fromAxisAndAngle(QVector3D(1, 0, 0), m_cameraPitch);
	// Pitch is applied first, then yaw about the vertical axis, so the horizon stays level while
	// orbiting.
	const QQuaternion q = qYaw * qPitch;
	// The scene is moved, not the orbit: its centre plus the pan offset comes to the origin,
	// around which the camera circles.
	m_transform.setTranslation(m_panOffset - m_sceneCenter);
	m_camera = Vlr3DTransform();
	m_camera.setRotation(q);
	// The camera sits on its own +z axis and looks back along -z at the origin. With yaw 0, pitch
	// -22 and distance 10 it stands at about (0, 3.75, 9.27), so a negative pitch looks down from
	// above.
	m_camera.setTranslation(q.rotatedVector(QVector3D(0, 0, m_cameraDistance)));
}


void Vlr3DSceneView::updateWorldToViewMatrix() {
	QMatrix4x4 view;
	// The view matrix is the inverse of the camera's placement: the conjugate undoes the unit
	// rotation, the negated translation the shift. Qt multiplies from the right, so points are
	// translated first and rotated afterwards.
	view.rotate(m_camera.rotation().conjugated());
	view.translate(-m_camera.translation());
	// Read from right to left: scene shift, view, projection. Call this after
	// updateCameraTransform() or setViewportSize(), whose results it combines.
	m_worldToView = m_projection * view * m_transform.toMatrix();
}


void Vlr3DSceneView::resetCamera() {
	QVector3D lo(FLT_MAX, FLT_MAX, FLT_MAX), hi(-FLT_MAX, -FLT_MAX, -FLT_MAX);
	bool any = false;
	for (const Vlr3DMeshObject & m : m_meshes) {
		// The box of an empty mesh is meaningless: after a build without items its limits are
		// still inverted extremes, which would spoil the union.
		if (m.isEmpty())
			continue;
		any = true;
		for (int i = 0; i < 3; ++i) {
			lo[i] = std::min(lo[i], m.boundingBoxMin()[i]);
			hi[i] = std::max(hi[i], m.boundingBoxMax()[i]);
		}
	}
	// Without geometry a cube from -1 to 1 is framed, so the grid is seen from a sensible
	// distance.
	if (!any) {
		lo = QVector3D(-1, -1, -1);
		hi = QVector3D(1, 1, 1);
	}
	m_sceneCenter = (lo + hi) / 2;
	// Half the diagonal of the box, but at least 1, since the zoom limits and the distance are
	// multiples of it: extents of 4, 3 and 0 give 2.5.
	m_sceneRadius = std::max((hi - lo).length() / 2, 1.0f);
	m_panOffset = QVector3D();
	// 3.1 radii frame the scene in a landscape view; a narrow view needs the camera farther
	// away, since the 45 degrees of the projection are the vertical angle
	const double halfAngle = std::atan(std::tan(M_PI / 8) * std::min(1.0f, m_aspect));
	// From an aspect of 1 upwards the half angle is 22.5 degrees and the result 3.1 radii. At
	// aspect 0.5 it shrinks to about 11.7 degrees and the distance grows to about 5.85 radii.
	m_cameraDistance = float(std::max(3.1, FRAMING_MARGIN / std::sin(halfAngle))) * m_sceneRadius;
	m_cameraYaw = -35;
	m_cameraPitch = -22;
	m_transform = Vlr3DTransform();
	m_transform.setTranslation(-m_sceneCenter);
	updateCameraTransform();
	updateWorldToViewMatrix();
	repaint();
}


void Vlr3DSceneView::setViewportSize(int width, int height) {
	// A height of 0 counts as 1 to avoid dividing by zero. The new aspect changes the projection
	// at once, but the camera distance follows it only at the next resetCamera().
	m_aspect = float(width) / float(std::max(height, 1));
	// perspective() multiplies onto the existing matrix, so without the reset each resize would
	// add to the last.
	m_projection.setToIdentity();
	m_projection.perspective(45.0f, m_aspect, 0.1f, 1000.0f);
	updateWorldToViewMatrix();
}


void Vlr3DSceneView::processInput(const QPoint & cursorPos) {
	// Cleared first; the checkInput() at the end of paintGL() sets it again while a key is still
	// held, which is what keeps the motion going from frame to frame.
	m_inputEventReceived = false;
	Vlr3DKeyboardMouseHandler & h = m_keyboardMouseHandler;
	const QQuaternion R = m_camera.rotation();
	const bool shift = h.isKeyDown(Qt::Key_Shift);
	// Panning follows the camera's own axes, so it runs in the plane of the screen whatever the
	// orbit angles are.
	const QVector3D right = R.rotatedVector(QVector3D(1, 0, 0)), up = R.rotatedVector(QVector3D(0, 1, 0));

	QVector3D m;
	if (h.isKeyDown(Qt::Key_A)) m -= right;
	if (h.isKeyDown(Qt::Key_D)) m += right;
	if (h.isKeyDown(Qt::Key_Q)) m -= up;
	if (h.isKeyDown(Qt::Key_E)) m += up;
	// Opposite keys cancel out. The step is 1.5 % of the distance per frame, so it looks alike
	// near and far: at distance 20 it is 0.3, with Shift 0.075.
	if (!m.isNull())
		m_panOffset += m * (std::max(m_cameraDistance, 1.0f) * 0.015f * (shift ? 0.25f : 1.0f));

	if (h.isKeyDown(Qt::Key_W) || h.isKeyDown(Qt::Key_S)) {
		// Zooming by keys is multiplicative as well, 4 % per frame or 1 % with Shift.
		const float f = shift ? 0.01f : 0.04f;
		if (h.isKeyDown(Qt::Key_W))
			m_cameraDistance *= 1 - f;
		if (h.isKeyDown(Qt::Key_S))
			m_cameraDistance *= 1 + f;
	}
	if (h.isButtonDown(Qt::RightButton)) {
		const QPoint d = h.mouseDelta(cursorPos);
		// 0.4 degrees per pixel, so 100 pixels turn the camera by 40 degrees. Pitch stops at 85
		// degrees either way, short of the poles, where yaw would merely spin the picture.
		m_cameraYaw += -0.4f * d.x();
		m_cameraPitch = std::max(-85.0f, std::min(85.0f, m_cameraPitch - 0.4f * d.y()));
	}
	if (h.isButtonDown(Qt::MiddleButton)) {
		const QPoint d = h.mouseDelta(cursorPos);
		// A pixel pans by 0.25 % of the distance: 10 pixels at distance 20 move the scene by 0.5.
		const float k = std::max(m_cameraDistance, 1.0f) * 0.0025f;
		m_panOffset += right * (-d.x() * k);
		m_panOffset += up * (d.y() * k);
	}
	const int n = h.takeWheelSteps();
	if (n != 0) {
		// Shift quarters the gap to 1: 0.996 becomes 0.999. Ten steps at 0.996 leave about 96 % of
		// the distance.
		const double b = shift ? 1 - (1 - m_wheelZoomFactor) * 0.25 : m_wheelZoomFactor;
		m_cameraDistance = float(m_cameraDistance * std::pow(b, n));
	}
	// Applied after both kinds of zoom. The lower limit keeps the distance above zero, from where
	// multiplying could not bring it back; the radius being at least 1, it is never under 0.1.
	m_cameraDistance = std::max(std::min(m_cameraDistance, 50 * m_sceneRadius), 0.1f * m_sceneRadius);
	// The matrix built below reads the transforms set here, so this order must be kept.
	updateCameraTransform();
	// Stands after the last query of the handler, so that the input states have taken effect in
	// this frame before any are cleared.
	h.clearReleasedStates();
	updateWorldToViewMatrix();
}


// Does not move the camera itself: it notes that input is pending and asks for a frame, in which
// paintGL() calls processInput().
void Vlr3DSceneView::checkInput(const QPoint & cursorPos) {
	const Vlr3DKeyboardMouseHandler & h = m_keyboardMouseHandler;
	bool moving = false;
	for (int key : { Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_Q, Qt::Key_E })
		moving = moving || h.isKeyDown(key);
	// A held button counts only once the cursor has left the last recorded position; resting with
	// the button down causes no endless redrawing.
	if ((h.isButtonDown(Qt::RightButton) || h.isButtonDown(Qt::MiddleButton)) && cursorPos != h.lastPosition())
		moving = true;
	if (h.wheelSteps() != 0)
		moving = true;
	if (moving) {
		m_inputEventReceived = true;
		update();
	}
}


// The handlers record the event first and then check for motion, so the check sees the new state.
// QCursor::pos() gives global coordinates, the same kind paintGL() passes to processInput().
void Vlr3DSceneView::keyPressEvent(QKeyEvent * event) { m_keyboardMouseHandler.keyPressEvent(event); checkInput(QCursor::pos()); }
void Vlr3DSceneView::keyReleaseEvent(QKeyEvent * event) { m_keyboardMouseHandler.keyReleaseEvent(event); checkInput(QCursor::pos()); }
void Vlr3DSceneView::mousePressEvent(QMouseEvent * event) { m_keyboardMouseHandler.mousePressEvent(event); checkInput(QCursor::pos()); }
void Vlr3DSceneView::mouseReleaseEvent(QMouseEvent * event) { m_keyboardMouseHandler.mouseReleaseEvent(event); checkInput(QCursor::pos()); }
// Nothing is recorded here: the next frame takes the movement from the cursor position, so several
// move events merge into one step.
void Vlr3DSceneView::mouseMoveEvent(QMouseEvent *) { checkInput(QCursor::pos()); }
void Vlr3DSceneView::wheelEvent(QWheelEvent * event) { m_keyboardMouseHandler.wheelEvent(event); checkInput(QCursor::pos()); }


// *** OpenGL ***

void Vlr3DSceneView::initializeGL() {
	// Qt can call initializeGL() again with a new context, for instance after the widget moves to
	// another window. The old context's objects must be released before it goes, hence the signal;
	// the unique connection prevents doubling it.
	connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &Vlr3DSceneView::cleanup, Qt::UniqueConnection);
	const QPair<int, int> v = context()->format().version();
	// Returning here leaves m_initialized false, so cleanup() and upload() do nothing and
	// paintGL() shows the text.
	if (context()->isOpenGLES() || v < qMakePair(3, 3)) {
		m_failureText = tr("The 3D preview needs OpenGL 3.3; this display offers %1.%2.").arg(v.first).arg(v.second);
		return;
	}
	QString errors;
	// Goes on after a failure so that the message holds the errors of both programs.
	for (Vlr3DShaderProgram & p : m_shaderPrograms)
		if (!p.create())
			errors += p.errors();
	// Set even if a shader failed, so that cleanup() still releases the programs.
	m_initialized = true;
	if (!errors.isEmpty()) {
		m_failureText = tr("The 3D preview cannot draw: its shaders do not build.\n\n%1").arg(errors.trimmed());
		return;
	}
	// QOpenGLFunctions covers the ES 2 subset, which lacks glPolygonMode, so it is looked up by
	// name. The pointer may be null and is tested before each use.
	m_polygonMode = reinterpret_cast<void (*)(unsigned int, unsigned int)>(context()->getProcAddress("glPolygonMode"));
	QOpenGLFunctions * f = context()->functions();
	f->glEnable(GL_CULL_FACE);
	f->glEnable(GL_DEPTH_TEST);
	f->glEnable(GL_BLEND);
	// Ordinary alpha blending: opacity 0.45 mixes 45 % of the new colour with 55 % of what is
	// already drawn.
	f->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	m_gridObject.create(m_shaderPrograms[0].m_program);
	for (Vlr3DMeshObject & m : m_meshes)
		m.create(m_shaderPrograms[1].m_program);
	for (Vlr3DMeshObject & m : m_meshes)
		m.updateIfDirty(m_shaderPrograms[1].m_program);
}


void Vlr3DSceneView::cleanup() {
	// Reached both from the destructor and from the context's signal; the flag lets the release
	// run once per initialisation.
	if (!m_initialized)
		return;
	m_initialized = false;
	// Destroying GL objects needs their context current. The meshes keep their vertices, so a
	// following initializeGL() can restore the picture.
	makeCurrent();
	for (Vlr3DShaderProgram & p : m_shaderPrograms)
		p.destroy();
	m_gridObject.destroy();
	for (Vlr3DMeshObject & m : m_meshes)
		m.destroy();
	doneCurrent();
}


void Vlr3DSceneView::resizeGL(int w, int h) {
	setViewportSize(w, h);
}


void Vlr3DSceneView::paintFailure() {
	// Uses QPainter and the palette, not the shaders, so it also works when none of them could be
	// built.
	QPainter p(this);
	p.fillRect(rect(), palette().window());
	p.setPen(palette().windowText().color());
	p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, m_failureText);
}


void Vlr3DSceneView::paintGL() {
	if (!m_failureText.isEmpty() || !m_initialized) {
		paintFailure();
		return;
	}
	// Input is applied here, once per frame, before any matrix is handed to the shaders; the frame
	// then shows the camera's newest position.
	if (m_inputEventReceived)
		processInput(QCursor::pos());
	QOpenGLFunctions * f = context()->functions();
	const qreal dpr = devicePixelRatioF();
	// The viewport counts device pixels: a width of 800 at a ratio of 1.5 gives 1200.
	f->glViewport(0, 0, static_cast<int>(width() * dpr), static_cast<int>(height() * dpr));
	f->glEnable(GL_CULL_FACE);
	// With the depth test off the grid writes no depth either, so whatever is drawn later covers
	// it or blends over it.
	f->glDisable(GL_DEPTH_TEST);
	f->glClearColor(float(m_backgroundColor.redF()), float(m_backgroundColor.greenF()), float(m_backgroundColor.blueF()), 1);
	f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

	Vlr3DShaderProgram & grid = m_shaderPrograms[0];
	grid.m_program->bind();
	grid.m_program->setUniformValue(grid.m_uniformIDs[GU_WorldToView], m_worldToView);
	grid.m_program->setUniformValue(grid.m_uniformIDs[GU_LineColor], rgb(m_gridColor));
	grid.m_program->setUniformValue(grid.m_uniformIDs[GU_BackColor], rgb(m_backgroundColor));
	m_gridObject.render();
	grid.m_program->release();

	f->glEnable(GL_DEPTH_TEST);
	Vlr3DShaderProgram & phong = m_shaderPrograms[1];
	QOpenGLShaderProgram * p = phong.m_program;
	p->bind();
	p->setUniformValue(phong.m_uniformIDs[PU_WorldToView], m_worldToView);
	p->setUniformValue(phong.m_uniformIDs[PU_LightPos], LIGHT_POSITION);
	p->setUniformValue(phong.m_uniformIDs[PU_ViewPos], m_camera.translation());
	const int opacity = phong.m_uniformIDs[PU_Opacity];
	const bool overlay = outputShown();

	// The opacity is a uniform shared by all groups, so it has to be set anew before each one is
	// drawn.
	p->setUniformValue(opacity, effectiveMaterialOpacity());
	m_meshes[G_Materials].render();
	// While an output is shown interfaces fade to at most 0.18, from their initial 0.8 for
	// example; contact conditions keep their chosen opacity.
	p->setUniformValue(opacity, overlay ? std::min(m_opacity[G_Interfaces], OUTPUT_INTERFACE_CAP) : m_opacity[G_Interfaces]);
	m_meshes[G_Interfaces].render();
	p->setUniformValue(opacity, m_opacity[G_ContactConditions]);
	m_meshes[G_ContactConditions].render();

	// translucent passes: filled without depth, then outlined 2 pixels wide
	auto translucent = [&](std::initializer_list<Group> groups, float fill) {
		// Without culling and depth test these groups show through the materials around them, back
		// faces included.
		f->glDisable(GL_CULL_FACE);
		f->glDisable(GL_DEPTH_TEST);
		f->glDepthMask(GL_FALSE);
		p->setUniformValue(opacity, fill);
		for (Group g : groups)
			m_meshes[g].render();
		if (m_polygonMode != nullptr)
			m_polygonMode(GL_FRONT_AND_BACK, GL_LINE);
		f->glLineWidth(2);
		p->setUniformValue(opacity, 1.0f);
		for (Group g : groups)
			m_meshes[g].render();
		f->glLineWidth(1);
		if (m_polygonMode != nullptr)
			m_polygonMode(GL_FRONT_AND_BACK, GL_FILL);
		// These states must be restored: the next frame's glClear() would leave the depth buffer
		// untouched while the depth mask is off.
		f->glDepthMask(GL_TRUE);
		f->glEnable(GL_DEPTH_TEST);
		f->glEnable(GL_CULL_FACE);
	};
	// A chosen opacity of 0.05 is raised to 0.15 here, so shown conditions do not fade out of
	// sight. Since these passes ignore depth, their order decides what lies on top, and the output
	// overlay comes last.
	if (!m_meshes[G_InitialConditions].isEmpty())
		translucent({ G_InitialConditions }, std::max(m_opacity[G_InitialConditions], CONDITION_MIN_OPACITY));
	if (!m_meshes[G_FieldConditions].isEmpty())
		translucent({ G_FieldConditions }, std::max(m_opacity[G_FieldConditions], CONDITION_MIN_OPACITY));
	if (overlay)
		translucent({ G_OutputElements, G_OutputSides, G_OutputCoordinates }, OVERLAY_OPACITY);
	p->release();
	// Asks for the next frame while navigation goes on; a held key sends no event for each frame,
	// so the motion would otherwise stall.
	checkInput(QCursor::pos());
}


QImage Vlr3DSceneView::grabImage() {
	if (context() == nullptr && !isVisible())
		return QImage();
	repaint();
	// Renders a frame by itself, so the image does not depend on the update scheduled above having
	// been carried out.
	return grabFramebuffer();
}
