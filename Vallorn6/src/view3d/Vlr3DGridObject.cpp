/*	The reference grid of the 3D preview. */
#include "Vlr3DGridObject.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

namespace {
const float HALF_WIDTH = 2500.f;
}

std::vector<float> Vlr3DGridObject::lineVertices() {
	std::vector<float> v;
	v.reserve(8 * LINES_PER_DIRECTION);
	const float s = 2 * HALF_WIDTH / (LINES_PER_DIRECTION - 1);
	for (int i = 0; i < LINES_PER_DIRECTION; ++i) {
		const float c = i * s - HALF_WIDTH;
		v.insert(v.end(), { -HALF_WIDTH, c, HALF_WIDTH, c });
	}
	for (int i = 0; i < LINES_PER_DIRECTION; ++i) {
		const float c = i * s - HALF_WIDTH;
		v.insert(v.end(), { c, -HALF_WIDTH, c, HALF_WIDTH });
	}
	return v;
}


void Vlr3DGridObject::create(QOpenGLShaderProgram * program) {
	const std::vector<float> v = lineVertices();
	m_bufferSize = static_cast<int>(v.size());
	// The vertex array must be bound before the attribute calls to record them, and the buffer
	// must be bound when setAttributeBuffer ties attribute 0 to it.
	m_vao.create();
	m_vao.bind();
	m_vbo.create();
	m_vbo.bind();
	m_vbo.setUsagePattern(QOpenGLBuffer::StaticDraw);
	m_vbo.allocate(v.data(), static_cast<int>(v.size() * sizeof(float)));
	program->enableAttributeArray(0);
	program->setAttributeBuffer(0, GL_FLOAT, 0, 2);
	m_vbo.release();
	m_vao.release();
}


void Vlr3DGridObject::destroy() {
	m_vbo.destroy();
	m_vao.destroy();
}


void Vlr3DGridObject::render() {
	m_vao.bind();
	// m_bufferSize counts floats and a vertex has two: 8000 / 2 gives 4000 vertices, or 2000
	// segments. The caller must have bound the shader program.
	QOpenGLContext::currentContext()->functions()->glDrawArrays(GL_LINES, 0, m_bufferSize / 2);
	m_vao.release();
}
