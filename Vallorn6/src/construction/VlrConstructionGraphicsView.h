/*	The construction grid of the open project in material colours, with boundary, interface and
	contact lines, coordinate markers, an optional highlight of assignments and the user's selection
	of a rectangle of grid elements (mouse, keys, select all).

	Scene units are metres times 10000, the y axis points upwards: column 0 is on the left, row 0
	at the bottom. A selection is reported as a QRect from (left, top) to (right, bottom), so for
	several rows it is not normalised.

	When the assignments do not fit the grid, the view shows the error text on an otherwise empty
	scene, its counts and coordinate lists are empty and the error is logged; ranges and rectangles
	reaching past the grid are clipped to it.
*/
#ifndef VlrConstructionGraphicsViewH
#define VlrConstructionGraphicsViewH

#include <QGraphicsScene>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QVector>

#include <KOR_Math.h>
#include <VALLORN_Assignment.h>
#include <VALLORN_DiscGrids.h>

#include "VlrZoomMeshGraphicsView.h"

class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class VlrConstructionGraphicsView;
class VlrGraphicsItemCoordinateElement;
class VlrGraphicsItemDiscElement;

/*! The scene of the construction view; knows its view. */
class VlrConstructionGraphicsScene : public QGraphicsScene {
	Q_OBJECT
public:
	VlrConstructionGraphicsScene(QObject * parent, VlrConstructionGraphicsView * view) :
		QGraphicsScene(parent), m_view(view) {}
	~VlrConstructionGraphicsScene() override = default;
	VlrConstructionGraphicsView * m_view;
};


class VlrConstructionGraphicsView : public VlrZoomMeshGraphicsView {
	Q_OBJECT
public:
	/*! Value of all four rectangle members without a selection. */
	static constexpr unsigned int NO_SELECTION = 0xFFFFFFFFu;
	/*! Scene units per metre. */
	static constexpr double RESOLUTION = 10000;

	explicit VlrConstructionGraphicsView(QWidget * parent = nullptr);
	~VlrConstructionGraphicsView() override;

	/*! Replaces the highlight; an empty list only removes it. Ranges are clipped to the grid. */
	void highlightAssignments(const std::vector<VALLORN::Assignment> & assignments);
	/*! Selects the elements inside the rectangle (clipped to the grid) and reports it. */
	void setSelectionRect(const KOR::rectangle<unsigned int> & rect);
	/*! Writes a square thumbnail of edge pixels; false (and a logged warning) when it fails. */
	bool saveConstructionImage(const QString & fileName, int edge);
	/*! Fit zoom by kind: returns 0 (1D along x), 1 (1D along y) or 2 (2D). */
	int setNiceScale();
	/*! Shows the layer (below m_layerCount) and rebuilds. */
	void setZIndex(int layer);
	int zIndex() const { return m_zIndex; }
	/*! Metres covered by an index rectangle in the form of selectionChanged (normalised). */
	QRectF coordinateRect(const QRect & indexRect) const;
	/*! Rebuilds all items from the project. */
	void rebuildScene();

	/*! The error text shown when the last rebuild failed, else empty. */
	const QString & rebuildError() const { return m_rebuildError; }
	/*! Items for tests and the export dialogs. */
	const QList<VlrGraphicsItemDiscElement *> & elementItems() const { return m_elementItems; }
	const QList<QGraphicsLineItem *> & boundaryLines() const { return m_boundaryLines; }
	const QList<QGraphicsItem *> & highlightItems() const { return m_highlightItems; }
	const QList<VlrGraphicsItemCoordinateElement *> & coordinateMarkers() const { return m_coordinateMarkers; }
	const QList<QGraphicsLineItem *> & gridLines() const { return m_gridLines; }
	bool equidistantMode() const { return m_equidistant; }
	bool discretizationGridVisible() const { return m_discGridVisible; }

	unsigned int						m_columnCount = 1;
	unsigned int						m_rowCount = 1;
	unsigned int						m_layerCount = 1;
	std::vector<double>					m_xCoordinates;
	std::vector<double>					m_yCoordinates;
	VALLORN::Disc::AssignmentGrid		m_discAssignmentGrid;
	VALLORN::Disc::BoundaryIDGrid		m_boundaryIDGrid;
	KOR::rectangle<unsigned int>		m_selectionRect;
	std::vector<int>					m_selectionSideTypes;
	unsigned int						m_usedElementCount = 0;

signals:
	void selectionChanged(QRect selRect);
	void selectionCleared();

public slots:
	void onModified(int modificationType, void * data);
	/*! Fits the grid into the view; keeps the level when the fit is undefined. */
	void resetZoom();
	void setGridLinesVisible(bool visible);
	void setEquidistantModeEnabled(bool enabled);
	void setDiscretizationGridVisible(bool visible);
	void onSelectionChanged();
	void onSelectAll();
	void onDeselectAll();

protected:
	bool eventFilter(QObject * obj, QEvent * event) override;
	void mousePressEvent(QMouseEvent * event) override;
	void mouseReleaseEvent(QMouseEvent * event) override;
	void mouseMoveEvent(QMouseEvent * event) override;
	void afterZoomChanged() override;

private:
	friend class VlrGraphicsItemDiscElement;

	void updateRotationAxis(bool rotationSymmetric);
	void createBoundaryLines();
	void addBoundaryLine(double x1, double y1, double x2, double y2, int kind);
	void updateSelectionSideTypes();
	/*! Drawn edge positions (true or equidistant) in metres. */
	double xPos(unsigned int edge) const;
	double yPos(unsigned int edge) const;
	/*! Column (row) holding the coordinate: first edge strictly right of (above) it; count when none. */
	unsigned int columnOf(double x) const;
	unsigned int rowOf(double y) const;
	QPointF markerPos(double x, double y) const;
	void clearHighlight();
	/*! Empties scene, lists and counts and shows the text. */
	void showRebuildError(const QString & text);
	bool hasSelection() const { return m_selectionRect.left != NO_SELECTION; }
	/*! Scales to s (scene scale) through the zoom level; false when s is not a usable scale. */
	bool zoomToScale(double s, bool truncate);
	/*! Whether the cell (column, row) of the shown layer holds a material. */
	bool hasMaterial(unsigned int col, unsigned int row) const;

	VlrConstructionGraphicsScene *					m_scene;
	bool											m_discGridVisible = true;
	bool											m_equidistant = false;
	QVector<QVector<VlrGraphicsItemDiscElement *> >	m_elementMatrix;
	QList<VlrGraphicsItemDiscElement *>				m_elementItems;
	QList<QGraphicsLineItem *>						m_gridLines;
	QList<QGraphicsLineItem *>						m_boundaryLines;
	QList<VlrGraphicsItemCoordinateElement *>		m_coordinateMarkers;
	QList<QGraphicsItem *>							m_highlightItems;
	QList<QGraphicsItem *>							m_errorItems;
	QGraphicsLineItem *								m_axisLine = nullptr;
	QGraphicsLineItem *								m_axisUnderLine = nullptr;
	QGraphicsSimpleTextItem *						m_axisLabel = nullptr;
	VlrGraphicsItemDiscElement *					m_keyFocus = nullptr;
	QString											m_rebuildError;
	int												m_zIndex = 0;
	bool											m_panning = false;
	QPoint											m_panPos;
};

#endif // VlrConstructionGraphicsViewH
