/*	The graphical solver's own chart widget, painted with QPainter: any number of series
	against a primary x axis (bottom), a secondary x axis (top), a primary y axis (left) and a
	secondary y axis (right). Hidden secondary axes mirror the tick marks of the primary ones.

	Every update (setting change, axis change, resize, show, updateChart()) lays the chart
	out and renders it into a pixmap; paint events copy the pixmap and add the axis titles
	and the zoom indicator. Left-button drags towards the lower right zoom, other drags reset
	the zoom; middle-button drags pan. The context menu exports the chart as a picture.
	The settings (axes, series appearance, margins) are an XML document through the property
	chartSettings.
*/
#ifndef qlevchartwidgetH
#define qlevchartwidgetH

#include <map>
#include <vector>

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include "qlevchartaxis.h"

class QAction;
class QPainter;
class QLEVAbstractChartSeries;

/*! Progress chart widget (see file comment). */
class QLEVChartWidget : public QWidget {
	Q_OBJECT
	Q_PROPERTY(QFont tickLabelFont READ tickLabelFont WRITE setTickLabelFont)
	Q_PROPERTY(bool x2AxisVisible READ x2AxisVisible WRITE setX2AxisVisible)
	Q_PROPERTY(bool y2AxisVisible READ y2AxisVisible WRITE setY2AxisVisible)
	Q_PROPERTY(int marginTop READ marginTop WRITE setMarginTop)
	Q_PROPERTY(int marginBottom READ marginBottom WRITE setMarginBottom)
	Q_PROPERTY(int marginLeft READ marginLeft WRITE setMarginLeft)
	Q_PROPERTY(int marginRight READ marginRight WRITE setMarginRight)
	Q_PROPERTY(ZoomOption zoomOption READ zoomOption WRITE setZoomOption)
	Q_PROPERTY(QString chartSettings READ chartSettings WRITE setChartSettings)
public:
	/*! Axes a mouse zoom changes. */
	enum ZoomOption {
		NoZoom				= 0,
		HorizontalZoom		= 1,
		VerticalZoom		= 2,
		BidirectionalZoom	= 3
	};
	Q_ENUM(ZoomOption)

	explicit QLEVChartWidget(QWidget * parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

	/*! Keeps the series under its ID, or under the largest ID (at least 0) plus one when its ID
		is taken; the chart becomes its parent. No redraw. \return the ID.
	*/
	int addSeries(QLEVAbstractChartSeries * series);
	/*! The series under an ID, nullptr when none. */
	QLEVAbstractChartSeries * series(int id) const;
	/*! Number of series. */
	int seriesCount() const { return static_cast<int>(m_series.size()); }

	QFont tickLabelFont() const { return m_tickLabelFont; }
	void setTickLabelFont(const QFont & font);
	bool x2AxisVisible() const { return m_x2AxisVisible; }
	/*! Showing the axis raises the top margin to the bottom margin. */
	void setX2AxisVisible(bool visible);
	bool y2AxisVisible() const { return m_y2AxisVisible; }
	/*! Showing the axis raises the right margin to the left margin. */
	void setY2AxisVisible(bool visible);
	int marginTop() const { return m_marginTop; }
	int marginBottom() const { return m_marginBottom; }
	int marginLeft() const { return m_marginLeft; }
	int marginRight() const { return m_marginRight; }
	void setMarginTop(int m);
	void setMarginBottom(int m);
	void setMarginLeft(int m);
	void setMarginRight(int m);
	/*! A legend (colour line and name of every series) in the upper left corner of the plot. */
	bool legendVisible() const { return m_legendVisible; }
	void setLegendVisible(bool visible);
	ZoomOption zoomOption() const { return m_zoomOption; }
	void setZoomOption(ZoomOption option) { m_zoomOption = option; }

	/*! The settings document of the chart. */
	QString chartSettings() const;
	/*! Applies a settings document; bad XML or another root change nothing. */
	void setChartSettings(const QString & settings);

	QSize sizeHint() const override { return QSize(400, 300); }
	QSize minimumSizeHint() const override { return QSize(300, 200); }

	/*! The plot area in widget coordinates (after an update). */
	QRectF plotArea() const { return QRectF(m_plotLeft, m_plotTop, m_plotRight - m_plotLeft, m_plotBottom - m_plotTop); }
	/*! Position of the plot area's upper left corner in the chart pixmap. */
	QPointF plotOffsetInPixmap() const { return QPointF(m_plotLeft - m_y1TitleRight, m_plotTop - m_x2TitleBottom); }
	/*! The chart pixmap of the last rendering. */
	const QPixmap & chartPixmap() const { return m_chartPixmap; }
	/*! Saves the chart as image file (format by suffix); a warning box names the file when
		that fails.
	*/
	void saveImage(const QString & fileName);
	/*! Draws pixmap, titles and zoom indicator onto the painter (widget coordinates). */
	void drawChart(QPainter & painter, bool widgetFont) const;

	QLEVChartAxis *	m_xAxis;
	QLEVChartAxis *	m_x2Axis;
	QLEVChartAxis *	m_yAxis;
	QLEVChartAxis *	m_y2Axis;

public slots:
	/*! Layout and rendering, when updates are enabled. */
	void updateChart();
	/*! Asks for a file name and saves the chart as a picture; a failed save is reported. */
	void exportChartAsPicture();
	/*! Sorts the sending series into the axis lists again. */
	void seriesAxisChanged();

protected:
	void mousePressEvent(QMouseEvent * e) override;
	void mouseReleaseEvent(QMouseEvent * e) override;
	void mouseMoveEvent(QMouseEvent * e) override;
	void paintEvent(QPaintEvent * e) override;
	void resizeEvent(QResizeEvent * e) override;
	void contextMenuEvent(QContextMenuEvent * e) override;
	void showEvent(QShowEvent * e) override;

private:
	void layoutChart();
	void renderChart();
	/*! The y (vertical) or x ranges of the axes. */
	void updateAxisRanges(bool vertical);
	/*! Data range of the series of a list of IDs (0 to 1 without series). */
	void dataRange(const std::vector<int> & ids, bool xDirection, double & lo, double & hi, bool & any) const;
	void drawAxis(QPainter & p, const QLEVChartAxis & axis, int position, bool labels, const QSizeF & P) const;
	void sortIntoAxisLists(QLEVAbstractChartSeries * s);
	/*! Repaints the strips of the zoom indicator. */
	void updateZoomIndicator();

	bool			m_x2AxisVisible = false;
	bool			m_y2AxisVisible = false;
	QPixmap			m_chartPixmap;
	std::map<int, QLEVAbstractChartSeries *>	m_series;
	std::vector<int>	m_onX1;
	std::vector<int>	m_onX2;
	std::vector<int>	m_onY1;
	std::vector<int>	m_onY2;
	QFont			m_tickLabelFont;
	int				m_marginTop = 30;
	int				m_marginBottom = 50;
	int				m_marginLeft = 50;
	int				m_marginRight = 50;
	ZoomOption		m_zoomOption = BidirectionalZoom;
	QPoint			m_zoomStart;
	QPoint			m_zoomEnd;
	bool			m_zooming = false;
	QPoint			m_panStart;
	bool			m_panning = false;
	QAction *		m_actionEditChart = nullptr;
	QAction *		m_actionEditSeries = nullptr;
	QAction *		m_actionExport = nullptr;
	bool			m_updatesEnabled = true;
	bool			m_legendVisible = false;

	double			m_tickLabelHeight = 0;
	double			m_tickLabelWidth = 0;
	double			m_gap = 0;
	double			m_x2TitleBottom = 0;
	double			m_plotTop = 0;
	double			m_plotBottom = 0;
	double			m_x1TitleTop = 0;
	double			m_y1TitleRight = 0;
	double			m_plotLeft = 0;
	double			m_plotRight = 0;
	double			m_y2TitleLeft = 0;
};

#endif // qlevchartwidgetH
