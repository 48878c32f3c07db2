/*	Dimension line of one measurement chain: ticks at every boundary of its parts and the
	distances between them as labels. Horizontal chains lie below the construction, vertical
	ones left of it, stacked by their level among the chains of their orientation.

	Line width, label font size and unit are shared by all chains of the process (the scene
	sets them before it repaints).
*/
#ifndef V2D_MeasurementChainGraphicsItemH
#define V2D_MeasurementChainGraphicsItemH

#include <vector>

#include <QGraphicsLineItem>

#include "V2D_GridGeometry.h"
#include "V2D_ItemLook.h"
#include "V2D_MeasurementChain.h"

namespace V2D {

class MeasurementChainGraphicsItem : public QGraphicsLineItem {
public:
	/*! \param sceneScaleFactor Scene units per millimetre.
		\param interactive True in the interactive view, false for report rendering.
		\param level Number of the chain among those of its orientation, from 1.
		\param labelScaleFactor Label scale of report rendering (at least 0.1).
	*/
	MeasurementChainGraphicsItem(const MeasurementChain & chain, const GridGeometry & geometry, double sceneScaleFactor,
								 bool interactive, int level, double labelScaleFactor, QGraphicsItem * parent = nullptr);

	const MeasurementChain & chain() const { return m_chain; }
	int level() const { return m_level; }
	void setLevel(int level);
	void setSpacing(int spacing);
	/*! Tick positions along the chain, scene units, ascending. */
	const std::vector<double> & positions() const { return m_positions; }

	static void setLineWidth(int width) { s_lineWidth = width; }
	static void setFontSize(int size) { s_fontSize = size; }
	static int fontSize() { return s_fontSize; }
	/*! Unit of the labels: "mm", "cm", or any other text for metres. */
	static void setUnit(const QString & unit);
	/*! Label of a distance in mm in the unit: rounded to 0.01 (mm, cm) or 0.001 (m), no
		trailing zeros, never "-0".
	*/
	static QString labelText(double distanceMM, const QString & unit);

	QRectF boundingRect() const override;
	QPainterPath shape() const override;
	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;
	int type() const override { return CHAIN_ITEM_TYPE; }

protected:
	void hoverEnterEvent(QGraphicsSceneHoverEvent * event) override;
	void hoverLeaveEvent(QGraphicsSceneHoverEvent * event) override;
	void mousePressEvent(QGraphicsSceneMouseEvent * event) override;
	void mouseMoveEvent(QGraphicsSceneMouseEvent * event) override;

private:
	void layout();
	bool drawable() const;

	GridGeometry		m_geometry;
	MeasurementChain	m_chain;
	std::vector<double>	m_positions;	///< scene units
	std::vector<double>	m_labelValues;	///< mm
	double				m_sceneScaleFactor;
	bool				m_interactive;
	double				m_labelScaleFactor;
	int					m_level;
	int					m_spacing = 15;
	int					m_offset = 0;
	double				m_tickHalfLength;

	static int			s_lineWidth;
	static int			s_fontSize;
	static double		s_labelPixelSize;
	static QString		s_unit;
	static double		s_unitDivisor;
};

} // namespace V2D

#endif // V2D_MeasurementChainGraphicsItemH
