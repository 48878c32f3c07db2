/*	The OpenGL view of the 3D preview: the construction as Phong-shaded boxes (materials,
	initial and field conditions) and thin plates (interfaces, contact conditions) over a
	reference grid, with one opacity per group, a visibility switch per name and an overlay of
	one selected output. The camera orbits a centre: right button rotates, middle button and
	A/D/Q/E pan, W/S and the wheel zoom, Shift slows everything down.

	Everything but initializeGL(), paintGL() and the uploads runs without an OpenGL context, so
	the geometry, the visibility and the camera maths work (and are tested) without one. When
	no context can be had, or a shader does not build, the view shows the reason in its place
	instead of a black area.
*/
#ifndef Vlr3DSceneViewH
#define Vlr3DSceneViewH

#include <set>
#include <string>
#include <vector>

#include <QColor>
#include <QList>
#include <QMatrix4x4>
#include <QOpenGLWidget>
#include <QVector3D>

#include "Vlr3DGridObject.h"
#include "Vlr3DKeyboardMouseHandler.h"
#include "Vlr3DMeshObject.h"
#include "Vlr3DShaderProgram.h"
#include "Vlr3DTransform.h"
#include "X3D_VallornGeometrie.h"

class Vlr3DSceneView : public QOpenGLWidget {
	Q_OBJECT
public:
	/*! The drawing groups, in the order of their meshes. */
	enum Group {
		G_Materials, G_Interfaces, G_InitialConditions, G_ContactConditions, G_FieldConditions,
		G_OutputElements, G_OutputSides, G_OutputCoordinates, NUM_G
	};

	explicit Vlr3DSceneView(QWidget * parent = nullptr);
	~Vlr3DSceneView() override;

	/*! The surface format the view asks for: OpenGL 3.3 compatibility profile (for the
		2-pixel outline lines), 24-bit depth.
	*/
	static QSurfaceFormat requestedFormat();
	/*! True when this display gives an OpenGL 3.3 context; otherwise reason says why. */
	static bool openGLAvailable(QString * reason);

	/*! Replaces all five groups; materials and interfaces shown, conditions hidden; frames the camera. */
	void setGeometry(const std::vector<X3D_VallornGeometrie::Box> & materialBoxes,
					 const std::vector<X3D_VallornGeometrie::Rectangle> & interfaceRects,
					 const std::vector<X3D_VallornGeometrie::Box> & initialConditionBoxes,
					 const std::vector<X3D_VallornGeometrie::Box> & fieldConditionBoxes,
					 const std::vector<X3D_VallornGeometrie::Rectangle> & contactConditionRects);

	void setMaterialVisible(const std::string & name, bool visible);
	void setInterfaceVisible(const std::string & name, bool visible);
	void setInitialConditionVisible(const std::string & name, bool visible);
	void setContactConditionVisible(const std::string & name, bool visible);
	void setFieldConditionVisible(const std::string & name, bool visible);

	/*! Opacities are kept within 0.05 to 1. */
	void setMaterialOpacity(float opacity);
	void setInterfaceOpacity(float opacity);
	void setInitialConditionOpacity(float opacity);
	void setContactConditionOpacity(float opacity);
	void setFieldConditionOpacity(float opacity);
	float materialOpacity() const { return m_opacity[G_Materials]; }

	void showSelectedOutput(const X3D_VallornGeometrie::OutputOverlay & overlay);
	void clearSelectedOutput();

	/*! The material opacity as drawn: at most 0.12 while an output is shown, at most 0.22 while
		auto-fade is on and initial or field conditions are shown.
	*/
	float effectiveMaterialOpacity() const;

	void setBackgroundColor(const QColor & c);
	QColor backgroundColor() const { return m_backgroundColor; }
	void setGridColor(const QColor & c);
	QColor gridColor() const { return m_gridColor; }
	void setAutoFadeMaterialsForInitialConditions(bool on);
	bool autoFadeMaterialsForInitialConditions() const { return m_autoFadeMaterialsForInitialConditions; }
	/*! Kept within 0.99 to 0.9999. */
	void setWheelZoomFactor(double f);
	double wheelZoomFactor() const { return m_wheelZoomFactor; }

	/*! Frames the geometry: centre of the union of the meshes' boxes, distance 3.1 radii. */
	void resetCamera();
	/*! The rendered frame (a null image without context). */
	QImage grabImage();

	/*! Turns the recorded input into camera motion; cursorPos is the global cursor position. */
	void processInput(const QPoint & cursorPos);
	/*! Asks for a frame when navigation is going on at cursorPos. */
	void checkInput(const QPoint & cursorPos);
	/*! Sets the perspective projection of a viewport of that size. */
	void setViewportSize(int width, int height);

	/*! Replaces the shader files of program 0 (grid) or 1 (Phong) before the first showing;
		tests use it to load a shader that does not build.
	*/
	void setShaderFiles(int program, const QString & vertexShader, const QString & fragmentShader);
	/*! Why the view cannot draw (no context, shader errors); empty while it can. */
	QString failureText() const { return m_failureText; }

	const Vlr3DMeshObject & mesh(Group g) const { return m_meshes[g]; }
	float cameraDistance() const { return m_cameraDistance; }
	float cameraYaw() const { return m_cameraYaw; }
	float cameraPitch() const { return m_cameraPitch; }
	float sceneRadius() const { return m_sceneRadius; }
	QVector3D sceneCenter() const { return m_sceneCenter; }
	QVector3D panOffset() const { return m_panOffset; }
	QVector3D cameraPosition() const { return m_camera.translation(); }
	const QMatrix4x4 & worldToView() const { return m_worldToView; }
	Vlr3DKeyboardMouseHandler & keyboardMouseHandler() { return m_keyboardMouseHandler; }
	bool inputEventReceived() const { return m_inputEventReceived; }

	/*! Where the light of the Phong shading stands. */
	static const QVector3D LIGHT_POSITION;

protected:
	void initializeGL() override;
	void resizeGL(int w, int h) override;
	void paintGL() override;

	void keyPressEvent(QKeyEvent * event) override;
	void keyReleaseEvent(QKeyEvent * event) override;
	void mousePressEvent(QMouseEvent * event) override;
	void mouseReleaseEvent(QMouseEvent * event) override;
	void mouseMoveEvent(QMouseEvent * event) override;
	void wheelEvent(QWheelEvent * event) override;

private:
	void rebuild(Group g);
	void upload(std::initializer_list<Group> groups);
	void setVisible(Group g, const std::string & name, bool visible);
	void setOpacity(Group g, float opacity);
	void repaint();
	bool outputShown() const;
	void cleanup();
	void paintFailure();
	void updateCameraTransform();
	void updateWorldToViewMatrix();

	Vlr3DKeyboardMouseHandler			m_keyboardMouseHandler;
	bool								m_inputEventReceived = false;
	QList<Vlr3DShaderProgram>			m_shaderPrograms;
	Vlr3DGridObject						m_gridObject;
	Vlr3DMeshObject						m_meshes[NUM_G];
	float								m_opacity[NUM_G];

	std::vector<X3D_VallornGeometrie::Box>			m_materialBoxes;
	std::vector<X3D_VallornGeometrie::Rectangle>	m_interfaceRects;
	std::vector<X3D_VallornGeometrie::Box>			m_initialConditionBoxes;
	std::vector<X3D_VallornGeometrie::Rectangle>	m_contactConditionRects;
	std::vector<X3D_VallornGeometrie::Box>			m_fieldConditionBoxes;
	std::set<std::string>							m_hidden[NUM_G];

	QColor								m_backgroundColor = QColor(26, 38, 77);
	QColor								m_gridColor = QColor(128, 128, 179);
	bool								m_autoFadeMaterialsForInitialConditions = true;

	QMatrix4x4							m_projection;
	Vlr3DTransform						m_transform;
	Vlr3DTransform						m_camera;
	QMatrix4x4							m_worldToView;
	QVector3D							m_sceneCenter;
	QVector3D							m_panOffset;
	float								m_sceneRadius = 1.0f;
	float								m_cameraDistance = 3.0f;
	float								m_cameraYaw = -35.0f;
	float								m_cameraPitch = -22.0f;
	double								m_wheelZoomFactor = 0.996;
	/*! Width over height of the viewport. */
	float								m_aspect = 1.0f;

	bool								m_initialized = false;
	QString								m_failureText;
	/*! glPolygonMode and glLineWidth of the context (not in the ES subset of QOpenGLFunctions). */
	void								(*m_polygonMode)(unsigned int, unsigned int) = nullptr;
};

#endif // Vlr3DSceneViewH
