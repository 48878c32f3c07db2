/*	A triangle mesh of the 3D preview. */
#include "Vlr3DMeshObject.h"

#include <cfloat>
#include <cmath>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QQuaternion>

namespace {

/*! The corner of a box with the bits of i choosing hi (1) or lo (0) for x, y and z. */
int corner(bool x, bool y, bool z) { return (x ? 1 : 0) | (y ? 2 : 0) | (z ? 4 : 0); }

/*! The twelve triangles of a box as corner triples, outward normals. */
const int BOX_TRIANGLES[12][3] = {
	{ corner(0,0,0), corner(1,1,0), corner(1,0,0) }, { corner(0,0,0), corner(0,1,0), corner(1,1,0) },
	{ corner(0,0,1), corner(1,0,1), corner(1,1,1) }, { corner(0,0,1), corner(1,1,1), corner(0,1,1) },
	{ corner(0,0,0), corner(1,0,0), corner(1,0,1) }, { corner(0,0,0), corner(1,0,1), corner(0,0,1) },
	{ corner(0,1,0), corner(1,1,1), corner(1,1,0) }, { corner(0,1,0), corner(0,1,1), corner(1,1,1) },
	{ corner(0,0,0), corner(0,0,1), corner(0,1,1) }, { corner(0,0,0), corner(0,1,1), corner(0,1,0) },
	{ corner(1,0,0), corner(1,1,0), corner(1,1,1) }, { corner(1,0,0), corner(1,1,1), corner(1,0,1) } };

/*! Maps a corner of a rectangle's own frame into the scene. */
struct RectangleFrame {
	// The quaternion takes its angle in degrees, so the radians of the rectangle are converted
	// first: pi / 2 becomes 90. Origin and offset are summed into one shift in scene axes; the
	// offset is not turned with the rectangle.
	explicit RectangleFrame(const X3D_VallornGeometrie::Rectangle & r) :
		rotation(QQuaternion::fromAxisAndAngle(QVector3D(float(r.rotationAxis[0]), float(r.rotationAxis[1]), float(r.rotationAxis[2])),
											   float(r.rotationAngle * 180 / M_PI))),
		shift(float(r.origin[0]) + float(r.offset[0]), float(r.origin[1]) + float(r.offset[1]), float(r.origin[2]) + float(r.offset[2]))
	{}
	// Rotation comes before the shift, so a rectangle turns about its own local corner (0, 0, 0)
	// and not about the scene's origin.
	QVector3D operator()(const QVector3D & p) const { return rotation.rotatedVector(p) + shift; }
	QQuaternion	rotation;
	QVector3D	shift;
};

} // namespace


void Vlr3DMeshObject::create(QOpenGLShaderProgram * program) {
	if (m_created)
		return;
	m_vao.create();
	m_vbo.create();
	// Must be set before the upload, since updateBuffers() returns at once for a mesh that is not
	// created.
	m_created = true;
	updateBuffers(program);
}


void Vlr3DMeshObject::destroy() {
	if (!m_created)
		return;
	m_vbo.destroy();
	m_vao.destroy();
	m_created = false;
	// The vertices stay in memory, so a later create() in a new context can upload them again
	// without a rebuild.
	m_dirty = true;
	m_vertexCount = 0;
}


void Vlr3DMeshObject::updateBuffers(QOpenGLShaderProgram * program) {
	if (!m_created)
		return;
	// The vertex array object records the attribute layout, so it is bound first; the buffer must
	// be bound as well, because each attribute takes the buffer bound at that moment.
	m_vao.bind();
	m_vbo.bind();
	m_vbo.setUsagePattern(QOpenGLBuffer::StaticDraw);
	m_vbo.allocate(m_vertices.data(), static_cast<int>(m_vertices.size() * sizeof(Vlr3DVertex)));
	// Locations 0, 1 and 2 are position, colour and normal at byte offsets 0, 12 and 24 of the
	// 36-byte vertex. A change to Vlr3DVertex must be followed here.
	for (int i = 0; i < 3; ++i) {
		program->enableAttributeArray(i);
		program->setAttributeBuffer(i, GL_FLOAT, 12 * i, 3, sizeof(Vlr3DVertex));
	}
	m_vbo.release();
	m_vao.release();
	// render() draws this count, not the size of m_vertices, which may already belong to a newer
	// build that is not uploaded yet.
	m_vertexCount = static_cast<int>(m_vertices.size());
	m_dirty = false;
}


void Vlr3DMeshObject::updateIfDirty(QOpenGLShaderProgram * program) {
	if (m_created && m_dirty)
		updateBuffers(program);
}


void Vlr3DMeshObject::render() {
	if (!m_created || m_vertexCount == 0)
		return;
	m_vao.bind();
	QOpenGLContext::currentContext()->functions()->glDrawArrays(GL_TRIANGLES, 0, m_vertexCount);
	m_vao.release();
}


void Vlr3DMeshObject::clear() {
	m_vertices.clear();
	m_min = m_max = QVector3D();
	m_dirty = true;
}


void Vlr3DMeshObject::startBuild() {
	// Starts with an inverted box, so the first vertex sets both limits. If nothing is added the
	// box stays inverted; a reader must check isEmpty() first, as resetCamera() does.
	m_vertices.clear();
	m_min = QVector3D(FLT_MAX, FLT_MAX, FLT_MAX);
	m_max = QVector3D(-FLT_MAX, -FLT_MAX, -FLT_MAX);
}


void Vlr3DMeshObject::addTriangle(const QVector3D & a, const QVector3D & b, const QVector3D & c, const KOR::Color & color) {
	QVector3D n = QVector3D::crossProduct(b - a, c - a);
	const float len = n.length();
	// The length is twice the triangle's area, so slivers count as degenerate too. Example: edges
	// (2,0,0) and (0,3,0) give (0,0,6), length 6, normal (0,0,1).
	if (len <= 0.00001f)
		n = QVector3D();
	else if (std::abs(len - 1) > 0.00001f)
		n /= len;
	if (n.isNull())
		n = QVector3D(0, 1, 0);
	const float r = color.m_red / 255.f, g = color.m_green / 255.f, bl = color.m_blue / 255.f;
	// The three vertices get the same normal, which gives flat faces with hard edges; corners are
	// therefore not shared between triangles.
	for (const QVector3D * p : { &a, &b, &c }) {
		m_vertices.push_back(Vlr3DVertex{ p->x(), p->y(), p->z(), r, g, bl, n.x(), n.y(), n.z() });
		for (int i = 0; i < 3; ++i) {
			m_min[i] = std::min(m_min[i], (*p)[i]);
			m_max[i] = std::max(m_max[i], (*p)[i]);
		}
	}
}


void Vlr3DMeshObject::addBox(const QVector3D corners[8], const KOR::Color & color) {
	// Yields 36 vertices. The winding faces outward as long as the corners follow the bit order of
	// corner() without mirroring.
	for (const auto & t : BOX_TRIANGLES)
		addTriangle(corners[t[0]], corners[t[1]], corners[t[2]], color);
}


void Vlr3DMeshObject::setBoxes(const std::vector<X3D_VallornGeometrie::Box> & boxes) {
	startBuild();
	for (const X3D_VallornGeometrie::Box & b : boxes) {
		const QVector3D lo(float(b.origin[0]), float(b.origin[1]), float(b.origin[2]));
		const QVector3D hi = lo + QVector3D(float(b.size[0]), float(b.size[1]), float(b.size[2]));
		QVector3D c[8];
		// Bits 0, 1 and 2 of i choose x, y and z: i = 5 gives hi.x, lo.y, hi.z.
		for (int i = 0; i < 8; ++i)
			c[i] = QVector3D((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(), (i & 4) ? hi.z() : lo.z());
		addBox(c, b.color);
	}
	m_dirty = true;
}


void Vlr3DMeshObject::setPlates(const std::vector<X3D_VallornGeometrie::Rectangle> & rects) {
	startBuild();
	// The plate reaches 0.005 to either side of the rectangle's plane, along its local z axis.
	const float half = PLATE_THICKNESS / 2;
	for (const X3D_VallornGeometrie::Rectangle & r : rects) {
		const RectangleFrame frame(r);
		const float w = float(r.size[0]), h = float(r.size[1]);
		QVector3D c[8];
		for (int i = 0; i < 8; ++i)
			c[i] = frame(QVector3D((i & 1) ? w : 0, (i & 2) ? h : 0, (i & 4) ? half : -half));
		addBox(c, r.color);
	}
	m_dirty = true;
}


void Vlr3DMeshObject::setDoubleSidedRectangles(const std::vector<X3D_VallornGeometrie::Rectangle> & rects) {
	startBuild();
	for (const X3D_VallornGeometrie::Rectangle & r : rects) {
		const RectangleFrame frame(r);
		const float w = float(r.size[0]), h = float(r.size[1]);
		const QVector3D A = frame(QVector3D(0, 0, 0)), B = frame(QVector3D(w, 0, 0)), C = frame(QVector3D(w, h, 0)),
			D = frame(QVector3D(0, h, 0));
		// The first two triangles face the local -z direction, the next two +z. Each side thus has
		// its own normal for the lighting and survives back-face culling.
		addTriangle(A, C, B, r.color);
		addTriangle(A, D, C, r.color);
		addTriangle(A, B, C, r.color);
		addTriangle(A, C, D, r.color);
	}
	m_dirty = true;
}
