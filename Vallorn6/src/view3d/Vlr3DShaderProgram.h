/*	One GLSL program of the 3D preview: its two source files, its uniform names and, once
	built, the uniform locations in the order of the names.
*/
#ifndef Vlr3DShaderProgramH
#define Vlr3DShaderProgramH

#include <QList>
#include <QString>
#include <QStringList>

class QOpenGLShaderProgram;

class Vlr3DShaderProgram {
public:
	Vlr3DShaderProgram(const QString & vertexShaderFilePath, const QString & fragmentShaderFilePath);

	/*! Builds the program (context current, once): compiles both shaders, links and looks up
		the uniforms (-1 for a name without location). Each failing step is logged and added
		to errors(). \return true when the program compiled and linked.
	*/
	bool create();
	/*! Deletes the program (context current). */
	void destroy();
	/*! What went wrong in create(), empty when nothing did. */
	const QString & errors() const { return m_errors; }

	QString					m_vertexShaderFilePath;
	QString					m_fragmentShaderFilePath;
	QStringList				m_uniformNames;
	QList<int>				m_uniformIDs;
	/*! Owned; null until create(). */
	QOpenGLShaderProgram *	m_program = nullptr;

private:
	QString					m_errors;
};

#endif // Vlr3DShaderProgramH
