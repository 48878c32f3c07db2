/*	Scene of one two-dimensional construction sketch: the items of a data collection
	(material areas, edges, condition and output areas, measurement chains), the interface
	edges derived between neighbouring materials, the object visibilities and area styles
	of the sketch options, the grid in the background, selection by mouse, chains from the
	selection and their deletion with the Delete key.

	Interactive (the sketch widget's view mirrors y) or report mode (the grid geometry
	mirrors y). Scene units are millimetres. The data collection is not owned and must
	outlive the scene.
*/
#ifndef V2D_GraphicsScene2DH
#define V2D_GraphicsScene2DH

#include <map>
#include <vector>

#include <QGraphicsScene>

#include "V2D_ConstructionViewSettings.h"
#include "V2D_ConstructionViewSetup2D.h"
#include "V2D_MeasurementChain.h"

class QPaintDevice;

namespace V2D {

class DataCollection2D;
class MaterialAssignmentGraphicsItem;
class MeasurementChainGraphicsItem;

class GraphicsScene2D : public QGraphicsScene {
	Q_OBJECT
public:
	/*! \param paintDevice Not owned. \param dataCollection Not owned; may be null (empty scene). */
	GraphicsScene2D(QPaintDevice * paintDevice, DataCollection2D * dataCollection, bool interactive,
					QObject * parent = nullptr);
	~GraphicsScene2D() override;

	void createItemsFromConstruction();
	/*! A chain of the selected material areas and edges; with nothing selected only the
		status message "No material assignment or edge selected. ..." is emitted.
	*/
	void createMeasurementChain(int orientation);
	void addMeasurementChain(const MeasurementChain & chain);
	/*! Resolves and appends the chains, with items. */
	void importMeasurementChains(const std::vector<MeasurementChainInfo> & chains);
	/*! Replaces the chain list without creating items (createMeasurementChainItems() does). */
	void setMeasurementChains(const std::vector<MeasurementChainInfo> & chains);
	void createMeasurementChainItems();
	std::vector<MeasurementChainInfo> measurementChains() const;
	MeasurementChainProperties measurementChainProperties() const;
	std::vector<MaterialAssignment> selectedMaterialAssignments() const;
	std::vector<Edge> selectedEdges() const;
	/*! Selects the material and edge items equal to valid parts of the chain. */
	void selectChainParts(const MeasurementChain & chain);
	/*! Grid, colours and visibilities without rebuilding the items. */
	void setDisplaySettings(const SketchDisplaySettings & settings);
	/*! Prepares a report scene: options of the set-up, chains resolved against dc. */
	void setupForPaintDevice(const QRectF & rect, QPaintDevice * device, DataCollection2D * dc,
							 const ConstructionViewSetup2D & setup);

	QColor backgroundColor() const { return m_backgroundColor; }
	QColor gridColor() const { return m_gridColor; }
	bool gridVisible() const { return m_gridVisible; }
	const ObjectVisibilities & objectVisibilities() const { return m_objectVisibilities; }
	double scaleFactor() const { return m_scaleFactor; }
	/*! Construction rectangle united with the chain items. */
	QRectF contentRect() const;
	/*! Scene rectangle with the current aspect ratio that holds the content. With an empty
		current rectangle it becomes the content rectangle; with empty content it stays.
	*/
	void updateSceneRect();
	/*! The interactive flag given at construction. */
	bool isInteractive() const { return m_interactive; }

signals:
	void statusMessageChanged(QString message);

public slots:
	void setGridVisible(bool visible);
	void setFontSize(int fontSize);
	void setLineWidth(int lineWidth);
	void setUnit(QString unit);
	void setSpace(int space);
	void setMCProperties(V2D::MeasurementChainProperties properties);
	void setAreaStyles(V2D::AreaStyleMap outputStyles, V2D::AreaStyleMap sourceStyles, V2D::AreaStyleMap initialStyles);
	void setObjectVisibilities(ObjectVisibilities newObjectVisibilities);
	void receiveStatusMessage(QString message);

protected:
	void keyReleaseEvent(QKeyEvent * event) override;
	void mousePressEvent(QGraphicsSceneMouseEvent * event) override;
	void mouseReleaseEvent(QGraphicsSceneMouseEvent * event) override;
	void mouseDoubleClickEvent(QGraphicsSceneMouseEvent * event) override;
	void drawBackground(QPainter * painter, const QRectF & rect) override;

private:
	void createMaterialEdges(MaterialAssignmentGraphicsItem * item, int direction);
	QRectF neighbourSearchRect(const QGraphicsItem * item, int direction) const;
	void createEdgeItemsFromConstruction();
	void createAreaAssignmentItemsFromConstruction();
	/*! Creates the chain's item (nothing without a valid data collection). */
	MeasurementChainGraphicsItem * createMeasurementChainItem(const MeasurementChain & chain, int number);
	void applyChainProperties(MeasurementChainGraphicsItem * item);
	void applySharedChainSettings();
	void removeSelectedMeasurementChains();
	void renumberChainItems();
	/*! Scene rectangle of a cell range times the scale factor. */
	QRectF cellRect(int xStart, int yStart, int xEnd, int yEnd) const;
	void copyColors();

	bool							m_gridVisible = true;
	QColor							m_gridColor = QColor(Qt::lightGray);
	QColor							m_backgroundColor = QColor(Qt::white);
	DataCollection2D *				m_dataCollection;	///< not owned
	std::vector<MeasurementChain>	m_measurementChains;
	QPaintDevice *					m_paintDevice;		///< not owned
	bool							m_interactive;
	int								m_labelFontSize = 11;
	QString							m_labelUnit = "m";
	int								m_lineWidth = 1;
	int								m_chainSpacing = 20;
	AreaStyleMap					m_outputStyles;
	AreaStyleMap					m_sourceStyles;
	AreaStyleMap					m_initialStyles;
	ColorMap						m_outputColors;
	ColorMap						m_fieldConditionColors;
	ColorMap						m_initialConditionColors;
	QRectF							m_storedSceneRect;
	double							m_scaleFactor = 1.0;
	double							m_labelScaleFactor = 1.0;
	ObjectVisibilities				m_objectVisibilities = allVisible();
};

} // namespace V2D

#endif // V2D_GraphicsScene2DH
