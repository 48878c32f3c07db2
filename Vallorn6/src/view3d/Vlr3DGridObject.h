/*	The reference grid of the 3D preview: 1000 lines in x and 1000 in y across -2500 to 2500
	in the plane z = 0, built once per context.
*/
#ifndef Vlr3DGridObjectH
#define Vlr3DGridObjectH

#include <vector>

#include <QOpenGLBuffer>
#include <QOpenGLVertexArrayObject>

class QOpenGLShaderProgram;

class Vlr3DGridObject {
public:
	/*! The line end points, two floats each: x lines first, then y lines (8000 floats). */
	static std::vector<float> lineVertices();

	/*! Creates and fills the buffer (context current). */
	void create(QOpenGLShaderProgram * program);
	void destroy();
	/*! Draws the 2000 segments. */
	void render();

	static constexpr int LINES_PER_DIRECTION = 1000;

private:
	int							m_bufferSize = 0;
	QOpenGLVertexArrayObject	m_vao;
	QOpenGLBuffer				m_vbo = QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
};

#endif // Vlr3DGridObjectH
