/*	A graphics view with a logarithmic zoom level, the y axis pointing upwards and a background
	grid of major and minor lines aligned with the scene origin. Base of the construction view.
*/
#ifndef VlrZoomMeshGraphicsViewH
#define VlrZoomMeshGraphicsViewH

#include <QColor>
#include <QGraphicsView>
#include <QLineF>
#include <QPointF>
#include <QSize>
#include <QVarLengthArray>

/*! Zoomable view with a two-level grid. */
class VlrZoomMeshGraphicsView : public QGraphicsView {
	Q_OBJECT
public:
	/*! Lowest and highest zoom level. */
	static constexpr int MIN_ZOOM_LEVEL = -3000;
	static constexpr int MAX_ZOOM_LEVEL = 3000;

	explicit VlrZoomMeshGraphicsView(QWidget * parent = nullptr);

	/*! Number of major and minor grid lines as last built (for tests and subclasses). */
	int majorLineCount() const { return m_majorLines.size(); }
	int minorLineCount() const { return m_minorLines.size(); }

public slots:
	void setGridColor(const QColor & color);
	void setGridEnabled(bool enabled);
	bool gridEnabled() const { return m_gridEnabled; }
	/*! One level up (at most MAX_ZOOM_LEVEL). */
	void zoomIn();
	/*! One level down (at least MIN_ZOOM_LEVEL). */
	void zoomOut();
	/*! Clamps the level and sets the scale 10^(level/20) with the y axis upwards. */
	void setZoomLevel(int level);
	int zoomLevel() const { return m_zoomLevel; }
	/*! 10^(zoomLevel/20). */
	double scaleFactor() const;
	/*! Level 0 and the identity transform (y axis downwards until the next zoom change). */
	void resetZoom();
	/*! Spacing of the major lines in length units; values <= 0 are ignored. */
	void setGridStep(double step);
	double resolution() const { return m_resolution; }
	/*! Scene units per length unit; values <= 0 are ignored. */
	void setResolution(double resolution);

protected:
	/*! Called after every zoom change through setZoomLevel, zoomIn, zoomOut and the wheel. */
	virtual void afterZoomChanged() {}

	void mouseMoveEvent(QMouseEvent * event) override;
	void wheelEvent(QWheelEvent * event) override;
	void paintEvent(QPaintEvent * event) override;

	/*! Scene position of the last mouse move. */
	QPointF		m_mouseScenePos;

private:
	/*! Sets the transform of the current level. */
	void applyZoom();
	/*! Rebuilds the line caches when spacing, origin or size changed. */
	void updateGridLines(const QPointF & origin, double spacing);
	/*! Lines at every spacing, starting in (0, spacing] from the origin, over the widget. */
	static void addLines(QVarLengthArray<QLineF, 100> & lines, const QPointF & origin, double spacing, const QSize & size);

	double							m_resolution = 100.0;
	double							m_gridStep = 0.1;
	bool							m_gridEnabled = true;
	int								m_zoomLevel = -2;
	QVarLengthArray<QLineF, 100>	m_majorLines;
	QVarLengthArray<QLineF, 100>	m_minorLines;
	QColor							m_gridColor = QColor(175, 175, 255, 255);
	QPointF							m_cachedOrigin;
	double							m_cachedSpacing = 0;
	QSize							m_cachedSize;
};

#endif // VlrZoomMeshGraphicsViewH
