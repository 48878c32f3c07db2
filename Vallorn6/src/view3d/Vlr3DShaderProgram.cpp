/*	One GLSL program of the 3D preview. */
#include "Vlr3DShaderProgram.h"

#include <QDebug>
#include <QOpenGLShaderProgram>

// Builds and deletes one OpenGL shader program from two source files and keeps a location for each
// uniform name; m_uniformNames has to be filled before create(), and destroy() has to come before
// a second create().
Vlr3DShaderProgram::Vlr3DShaderProgram(const QString & vertexShaderFilePath, const QString & fragmentShaderFilePath) :
	m_vertexShaderFilePath(vertexShaderFilePath), m_fragmentShaderFilePath(fragmentShaderFilePath)
{
}


bool Vlr3DShaderProgram::create() {
	Q_ASSERT(m_program == nullptr);
	m_errors.clear();
	m_program = new QOpenGLShaderProgram();
	auto fail = [this](const QString & what) {
		const QString text = what + m_program->log();
		qDebug().noquote() << text;
		m_errors += text + "\n";
	};
	// A failing step does not end the build, so one call can collect the vertex, fragment and
	// linker messages together.
	if (!m_program->addShaderFromSourceFile(QOpenGLShader::Vertex, m_vertexShaderFilePath))
		fail(QString("Vertex shader errors:\n"));
	if (!m_program->addShaderFromSourceFile(QOpenGLShader::Fragment, m_fragmentShaderFilePath))
		fail(QString("Fragment shader errors:\n"));
	if (!m_program->link())
		fail(QString("Shader linker errors:\n"));
	m_uniformIDs.clear();
	for (const QString & name : m_uniformNames)
		m_uniformIDs.append(m_program->uniformLocation(name));
	return m_errors.isEmpty();
}


void Vlr3DShaderProgram::destroy() {
	delete m_program;
	m_program = nullptr;
}
