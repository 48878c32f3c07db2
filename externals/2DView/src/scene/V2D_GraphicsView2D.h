/*	View of a sketch scene with y pointing up: zoom in steps and by the wheel under the
	mouse, panning with the right button (a right click without drag shows everything),
	rubber-band zoom with the left button, and fitting the whole scene.
*/
#ifndef V2D_GraphicsView2DH
#define V2D_GraphicsView2DH

#include <QGraphicsView>

class QRubberBand;

namespace V2D {

class GraphicsView2D : public QGraphicsView {
	Q_OBJECT
public:
	explicit GraphicsView2D(QWidget * parent = nullptr);

	/*! True while a right-button drag is panning. */
	bool isPanning() const { return m_panning; }
	/*! The rubber band (hidden unless a band is being drawn). */
	QRubberBand * rubberBand() const { return m_rubberBand; }

public slots:
	void zoomIn();
	void zoomOut();
	void fitToMaximalSize();
	void scaleView(double scaleFactor);
	void setRectZoomEnabled(bool enabled);
	bool rectZoomEnabled() const { return m_rectZoomEnabled; }

protected:
	void showEvent(QShowEvent * event) override;
	void wheelEvent(QWheelEvent * event) override;
	void mousePressEvent(QMouseEvent * event) override;
	void mouseMoveEvent(QMouseEvent * event) override;
	void mouseReleaseEvent(QMouseEvent * event) override;

private:
	QPoint			m_lastPanPos;
	bool			m_panning = false;
	bool			m_panMoved = false;
	QPoint			m_panStartPos;
	bool			m_rectZoomEnabled = false;
	bool			m_rectZoomActive = false;
	QPoint			m_rubberBandOrigin;
	QRubberBand *	m_rubberBand;
};

} // namespace V2D

#endif // V2D_GraphicsView2DH
