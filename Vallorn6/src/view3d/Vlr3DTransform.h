/*	Translation, rotation and scale of the 3D preview's scene and camera, with a cached matrix. */
#ifndef Vlr3DTransformH
#define Vlr3DTransformH

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

class Vlr3DTransform {
public:
	void setTranslation(const QVector3D & t) { m_translation = t; m_dirty = true; }
	void setRotation(const QQuaternion & r) { m_rotation = r; m_dirty = true; }
	void setScale(const QVector3D & s) { m_scale = s; m_dirty = true; }
	const QVector3D & translation() const { return m_translation; }
	const QQuaternion & rotation() const { return m_rotation; }
	const QVector3D & scale() const { return m_scale; }

	/*! Translate, then rotate, then scale; recomputed only after a change. */
	const QMatrix4x4 & toMatrix() {
		if (m_dirty) {
			m_matrix.setToIdentity();
			m_matrix.translate(m_translation);
			m_matrix.rotate(m_rotation);
			m_matrix.scale(m_scale);
			m_dirty = false;
		}
		return m_matrix;
	}

private:
	QVector3D	m_translation;
	QVector3D	m_scale = QVector3D(1, 1, 1);
	QQuaternion	m_rotation;
	QMatrix4x4	m_matrix;
	bool		m_dirty = true;
};

#endif // Vlr3DTransformH
