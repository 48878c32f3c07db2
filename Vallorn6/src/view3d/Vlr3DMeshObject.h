/*	A triangle mesh of the 3D preview: boxes, plates or double-sided rectangles of one drawing
	group, expanded to three vertices per triangle and uploaded as one static buffer.

	The vertex data is built without OpenGL; create(), updateBuffers() and render() need the
	view's context current.
*/
#ifndef Vlr3DMeshObjectH
#define Vlr3DMeshObjectH

#include <vector>

#include <QOpenGLBuffer>
#include <QOpenGLVertexArrayObject>
#include <QVector3D>

#include "X3D_VallornGeometrie.h"

class QOpenGLShaderProgram;

/*! One vertex: position, colour (0..1), normal; 36 bytes. */
struct Vlr3DVertex {
	float	x, y, z;
	float	r, g, b;
	float	nx, ny, nz;
};

class Vlr3DMeshObject {
public:
	/*! Creates the GL objects once and uploads the vertices. */
	void create(QOpenGLShaderProgram * program);
	/*! Destroys the GL objects (if created); the mesh becomes dirty. */
	void destroy();
	/*! Uploads the vertices (if created). */
	void updateBuffers(QOpenGLShaderProgram * program);
	/*! Uploads the vertices if created and dirty. */
	void updateIfDirty(QOpenGLShaderProgram * program);
	/*! Draws the triangles (if created and not empty). */
	void render();

	/*! Twelve triangles per box, wound counter-clockwise seen from outside. */
	void setBoxes(const std::vector<X3D_VallornGeometrie::Box> & boxes);
	/*! Each rectangle as a box 0.01 thick about its plane. */
	void setPlates(const std::vector<X3D_VallornGeometrie::Rectangle> & rects);
	/*! Each rectangle as four triangles, two facing each way. */
	void setDoubleSidedRectangles(const std::vector<X3D_VallornGeometrie::Rectangle> & rects);
	/*! Empties the vertices; the mesh becomes dirty. */
	void clear();

	/*! Appends a triangle; its normal is (b - a) x (c - a) normalised, (0, 1, 0) when degenerate. */
	void addTriangle(const QVector3D & a, const QVector3D & b, const QVector3D & c, const KOR::Color & color);

	const std::vector<Vlr3DVertex> & vertices() const { return m_vertices; }
	QVector3D boundingBoxMin() const { return m_min; }
	QVector3D boundingBoxMax() const { return m_max; }
	bool isEmpty() const { return m_vertices.empty(); }
	bool isDirty() const { return m_dirty; }
	bool isCreated() const { return m_created; }

	/*! Thickness of an interface or contact-condition plate (m). */
	static constexpr float PLATE_THICKNESS = 0.01f;

private:
	void startBuild();
	void addBox(const QVector3D corners[8], const KOR::Color & color);

	std::vector<Vlr3DVertex>	m_vertices;
	QOpenGLVertexArrayObject	m_vao;
	QOpenGLBuffer				m_vbo = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
	int							m_vertexCount = 0;
	bool						m_created = false;
	bool						m_dirty = true;
	QVector3D					m_min;
	QVector3D					m_max;
};

#endif // Vlr3DMeshObjectH
