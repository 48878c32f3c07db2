/*	A tracker that shows the values of all curves at the cursor in one box.

	Beside the cursor, inside the canvas, a rounded box holds a title (by default the x
	value at the cursor) and one row per plot item that implements
	PlotItemTrackerInterface and opted in: a colour marker and the item's value. The row
	of the item nearest to the cursor is bold. Rows are laid out in columns by a
	QwtDynGridLayout. Derived trackers override title(), trackerDataAt() or drawTracker().
*/
#ifndef QwtAddons_PlotTrackerH
#define QwtAddons_PlotTrackerH

#include <memory>

#include <QBrush>
#include <QFont>
#include <QLayoutItem>
#include <QPen>

#include <qwt_dyngrid_layout.h>
#include <qwt_picker.h>

class QwtPlot;

namespace QwtAddons {

/*! One row of the tracker box. */
struct TrackerRow {
	QString		text;
	QColor		color;
	bool		nearest = false;	///< drawn bold: the item nearest to the cursor
};

/*! The tracker base. */
class PlotTracker : public QwtPicker {
	Q_OBJECT
public:
	/*! One row as an item of the grid layout: a marker and a text. */
	class LayoutItem : public QLayoutItem {
	public:
		LayoutItem(const TrackerRow & row, const QFont & font);
		QSize sizeHint() const override;
		QSize minimumSize() const override { return sizeHint(); }
		/*! Rows may grow to the width of their column. */
		QSize maximumSize() const override { return QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX); }
		Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
		bool isEmpty() const override { return false; }
		void setGeometry(const QRect & r) override { m_rect = r; }
		QRect geometry() const override { return m_rect; }
		const TrackerRow & row() const { return m_row; }
		const QFont & font() const { return m_font; }
		/*! Width of the colour marker in pixels. */
		static constexpr int MARKER_WIDTH = 14;

	private:
		TrackerRow	m_row;
		QFont		m_font;
		QRect		m_rect;
	};

	/*! Tracker on the plot's canvas, always on; x from the bottom axis, y from the left one. */
	explicit PlotTracker(QwtPlot * plot);
	~PlotTracker() override;

	QwtPlot * plot() const { return m_plot; }

	void setBorderPen(const QPen & pen) { m_borderPen = pen; }
	QPen borderPen() const { return m_borderPen; }
	void setBorderRadius(double radius) { m_borderRadius = radius; }
	double borderRadius() const { return m_borderRadius; }
	void setBackground(const QBrush & brush) { m_background = brush; }
	QBrush background() const { return m_background; }
	/*! Alignment of the title in the box (left and vertically centred by default). */
	void setTitleAlignment(Qt::Alignment alignment) { m_titleAlignment = alignment; }
	Qt::Alignment titleAlignment() const { return m_titleAlignment; }
	void setTitleFont(const QFont & font) { m_titleFont = font; }
	QFont titleFont() const { return m_titleFont; }
	void setRowFont(const QFont & font) { m_rowFont = font; }
	QFont rowFont() const { return m_rowFont; }
	/*! Most columns of rows (at least 1). */
	void setColumns(int columns) { m_columns = qMax(1, columns); }
	int columns() const { return m_columns; }

	/*! Plot coordinates of a canvas position. */
	QPointF plotPosition(const QPoint & pos) const;
	/*! Title of the box at a canvas position: "x = <value>". */
	virtual QString title(const QPoint & pos) const;
	/*! The rows at a canvas position: one per enabled, visible tracked item that has a
		value there, in the plot's item order; the nearest flagged.
	*/
	virtual QList<TrackerRow> trackerDataAt(const QPoint & pos) const;

	/*! The rows as laid out last (by updateLayoutItems()). */
	QList<TrackerRow> currentRows() const;

	QRect trackerRect(const QFont & font) const override;
	void drawTracker(QPainter * painter) const override;

protected:
	/*! Fills the grid layout with the rows at the position. */
	virtual void updateLayoutItems(const QPoint & pos) const;
	/*! The grid layout of the rows. */
	QwtDynGridLayout * layout() const { return m_layout.get(); }

private:
	/*! Size of the box for the current layout items. */
	QSize boxSize() const;

	QwtPlot *							m_plot;		///< not owned
	QPen								m_borderPen{QColor(80, 80, 80)};
	double								m_borderRadius = 4;
	QBrush								m_background{QColor(255, 255, 240, 230)};
	QFont								m_titleFont;
	Qt::Alignment						m_titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
	QFont								m_rowFont;
	int									m_columns = 1;
	mutable std::unique_ptr<QwtDynGridLayout>	m_layout;
	mutable QString						m_title;
};

} // namespace QwtAddons

#endif // QwtAddons_PlotTrackerH
