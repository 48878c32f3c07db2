/*	Preview of the highlight and selection colours of the construction views: sample
	material blocks with a fine grid, a highlight and a selection rectangle laid over them
	with their opacity, and a legend below.
*/
#ifndef VlrColorPreviewWidgetH
#define VlrColorPreviewWidgetH

#include <QColor>
#include <QWidget>

class QPainter;

/*! Shows how the two marking colours look over material blocks. */
class VlrColorPreviewWidget : public QWidget {
	Q_OBJECT
public:
	explicit VlrColorPreviewWidget(QWidget * parent = nullptr);

	/*! Stores the colour (alpha included) and repaints. */
	void setHighlightColor(const QColor & c);
	void setSelectionColor(const QColor & c);
	const QColor & highlightColor() const { return m_highlightColor; }
	const QColor & selectionColor() const { return m_selectionColor; }

	/*! Rectangle of the sample blocks in a widget of the given size. */
	static QRectF sampleArea(const QSize & widgetSize);

protected:
	void paintEvent(QPaintEvent * event) override;

private:
	/*! A block of one colour with a grid of spacing s and a dark outline. */
	static void drawSampleBlock(QPainter & p, const QRectF & r, const QColor & c, double s);

	QColor	m_highlightColor;
	QColor	m_selectionColor;
};

#endif // VlrColorPreviewWidgetH
