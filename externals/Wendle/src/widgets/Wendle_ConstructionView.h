/*	The drawing of a one-dimensional construction: its layers side by side, scaled to
	their widths, with the names of both sides, marker lines and a marked range.

	One painter routine (paintConstruction()) draws it for the widget, for picture
	export and for the report item, so all three look the same.
*/
#ifndef Wendle_ConstructionViewH
#define Wendle_ConstructionViewH

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QString>
#include <QVector>
#include <QWidget>

#include "Wendle_ReportFrame.h"

namespace Wendle {

/*! One layer of a construction. */
struct ConstructionLayer {
	double	m_width = 0;		///< in m
	QString	m_name;
	QColor	m_color{Qt::lightGray};
	int		m_materialIndex = -1;
};

/*! What the construction drawing shows. */
struct ConstructionViewSetup1D {
	/*! Options of the drawing (flags of m_options). */
	enum Option {
		ShowLayerNames = 0x01,	///< layer names inside the layers, where a line of text fits (see paintConstruction())
		ShowDimensions = 0x02	///< layer widths in mm below the layers
	};
	struct MarkerLine {
		double	m_pos = 0;		///< from the left side, in m
		QPen	m_pen{Qt::red};
		QString	m_label;
	};
	QVector<ConstructionLayer>	m_layers;
	QString		m_leftLabel;
	QString		m_rightLabel;
	int			m_options = ShowLayerNames | ShowDimensions;
	double		m_scale = 1.0;			///< text size factor
	QVector<MarkerLine>	m_markers;
	double		m_rangeStart = 0;		///< marked range in m; empty when start == end
	double		m_rangeEnd = 0;
	QPen		m_rangePen{Qt::blue};
	QBrush		m_rangeBrush{QColor(0, 0, 255, 40)};
	/*! Sum of the layer widths in m. */
	double totalWidth() const;
};

/*! Draws the construction into the rectangle (the same for widget, export and report). */
void paintConstruction(QPainter * painter, const QRectF & rect, const ConstructionViewSetup1D & setup);

/*! Widget showing a construction. */
class ConstructionView : public QWidget {
	Q_OBJECT
public:
	explicit ConstructionView(QWidget * parent = nullptr);
	void setData(const ConstructionViewSetup1D & setup);
	const ConstructionViewSetup1D & data() const { return m_setup; }
	void setLeftLabel(const QString & text);
	void setRightLabel(const QString & text);
	QSize sizeHint() const override { return QSize(400, 160); }

signals:
	/*! The widget changed its size. */
	void resized();

protected:
	void paintEvent(QPaintEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;

private:
	ConstructionViewSetup1D	m_setup;
};

/*! Report item of a construction drawing; never split. Height: a third of the width
	(horizontal) or two thirds (not horizontal, for narrow columns).
*/
class ReportFrameItemConstructionView : public ReportFrameItemBase {
public:
	ReportFrameItemConstructionView(const ConstructionViewSetup1D & setup, QPaintDevice * paintDevice, double width,
									bool horizontal, double spaceBefore, double spaceAfter, bool splittable);
	QString posText() const override;
	void drawItem(QPainter * painter, const QPointF & pos) override;
	void setCurrentRect() override;

private:
	ConstructionViewSetup1D	m_setup;
	bool					m_horizontal;
};

} // namespace Wendle

#endif // Wendle_ConstructionViewH
