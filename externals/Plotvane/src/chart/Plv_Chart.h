/*	The chart widget: a Qwt plot bound to one chart model. It builds its series and markers
	from the model, follows the model's signals and reads every property back through the
	model's data roles. The chart never owns its model.
*/
#ifndef Plv_ChartH
#define Plv_ChartH

#include <QList>
#include <QPen>

#include <functional>
#include <vector>

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include <KOR_Time.h>

#include "Plv_ChartAxis.h"
#include "Plv_Export.h"

class QwtColorMap;
class QwtPlotGrid;
class QwtPlotMarker;

namespace PLV {

class AbstractChartModel;
class ChartFormatSelectionDialog;
class ChartSeries;
class CurveTracker;
class Legend;
class LegendItem;
class LegendItemMover;
class PlotMarker;
class PlotPanner;
class PlotRescaler;
class PlotZoomer;
class PlotScaleItem;

/*! Chart widget showing exactly one chart model. */
class PLV_EXPORT Chart : public QwtPlot {
	Q_OBJECT
public:
	explicit Chart(QWidget * parent = nullptr);
	/*! Deletes the series; the plot deletes its remaining items. The model is left alone. */
	~Chart() override;

	/*! Binds the chart to a model (null unbinds) and rebuilds everything. */
	void setModel(AbstractChartModel * model);
	AbstractChartModel * model() { return m_model; }
	const AbstractChartModel * model() const { return m_model; }

	/*! 1 left, 2 right, 3 bottom, 4 top; null for any other value. */
	ChartAxis * axis(ChartAxis::AxisType type);
	const ChartAxis * axis(ChartAxis::AxisType type) const;

	/*! The series at index, null when index is not below the number of series. */
	const ChartSeries * seriesAt(unsigned int index) const;
	/*! Number of series. */
	unsigned int seriesCount() const { return static_cast<unsigned int>(m_series.size()); }
	/*! Number of markers. */
	unsigned int markerCount() const { return static_cast<unsigned int>(m_markers.size()); }
	/*! The marker at index, null when out of range. */
	const PlotMarker * markerAt(unsigned int index) const;
	/*! The marker at the current time, or null. */
	const QwtPlotMarker * currentTimeMarker() const { return m_currentTimeMarker; }

	QwtPlotGrid * grid() const { return m_grid; }
	PlotZoomer * zoomer() const { return m_zoomer; }
	PlotPanner * panner() const { return m_panner; }
	/*! The value tracker (shown by chart role 15). */
	CurveTracker * tracker() const { return m_tracker; }
	/*! Drags the in-canvas legend. */
	LegendItemMover * legendItemMover() const { return m_legendItemMover; }
	PlotRescaler * rescaler() const { return m_rescaler; }
	/*! The legend widget beside the canvas, or null. */
	const Legend * legendWidget() const { return m_legend; }
	/*! The legend inside the canvas, or null. */
	const LegendItem * legendItem() const { return m_legendItem; }

	/*! The fixed chart format (canvas frame, palette, layout, scale components). */
	void configureChartFormat();
	/*! Minimum extent of the bottom axis scale draw. */
	void setXAxisHeight(int height);
	/*! Minimum extent of the left axis scale draw. */
	void setYAxisWidth(int width);
	/*! Has no function; calling it is a programming error. */
	void clear();

	/*! Time points in seconds from the start date; with at least one, the current index
		becomes the last one. The start date is stored in any case.
	*/
	void setTimeFrame(const std::vector<double> & timePoints, const KOR::Time & startDate);
	/*! Stored without a check. */
	void setCurrentTimeIndex(unsigned int index) { m_currentTimeIdx = index; }
	unsigned int currentTimeIndex() const { return m_currentTimeIdx; }
	unsigned int nTimePoints() const { return static_cast<unsigned int>(m_timePoints.size()); }
	const KOR::Time startDate() const { return m_startDate; }
	/*! The start date advanced by the current time point (the index must be valid). */
	KOR::Time currentDate() const;
	/*! The start date advanced by the last time point (there must be one). */
	const KOR::Time endDate() const;

	/*! The vertical construction line markers of a line chart. */
	const QList<QwtPlotMarker *> & constructionLineMarkers() const { return m_constructionLines; }
	/*! The scale items drawn inside the canvas: top, bottom, right and left aligned. */
	const PlotScaleItem * insideScale(int index) const { return index >= 0 && index < 4 ? m_insideScales[index] : nullptr; }

	/*! Export state for images: the in-canvas legend is shown when the model shows it and
		showLegend is true. Call resetAfterBitmapExport() after the one rendering.
	*/
	void prepareForBitmapExport(bool showLegend);
	/*! Back to the on-screen legend visibility of the model. */
	void resetAfterBitmapExport();
	/*! Export state for vector output: thin grid, legend frame and scale pens, white window
		background, curves through their data-reduction fitter when reduceData is set.
	*/
	void prepareForVectorExport(bool showLegend, bool reduceData);
	/*! Back to the on-screen settings, read again from the model. */
	void resetAfterVectorExport();
	/*! Renders the chart at position in its current widget size; turned by -90 degrees about
		position when upright is false.
	*/
	void render(QPainter * painter, const QPointF & position, bool upright, QwtPlotRenderer::LayoutFlag layoutFlag,
				const QFlags<QwtPlotRenderer::DiscardFlag> & discardFlags);
	/*! Renders the chart for a vector export into target, inset by a small margin (a hundredth
		of the target's smaller side, at least two units) so that the labels at the scales' ends
		keep a gap to the picture's edge; a background the renderer paints fills the whole target.
	*/
	void renderForExport(QwtPlotRenderer & renderer, QPainter * painter, const QRectF & target);
	/*! Gives the engines of date-time axes the room their labels have at the chart's current
		size, so that the next division takes no more ticks than fit without overlapping labels.
		Labels are measured as written on device (the screen for nullptr).
	*/
	void fitDateAxes(const QPaintDevice * device = nullptr);

	/*! Copies a screen grab of the chart to the clipboard and says so in a box. */
	void copyToClipboardAsPixmap();
	/*! Copies the chart as an EMF picture (and a PNG) to the clipboard. */
	void copyToClipboardAsEMF();

	/*! Writes the look of a line or colour-grid chart as a style file. Other charts (bar,
		vector field, none) write nothing and return false.
	*/
	bool saveChartStyle(const QString & fileName) const;
	/*! Reads a style file, lets the user choose the setting groups and copies them into the
		model. Errors are shown in a box; the model then stays unchanged.
	*/
	void applyChartStyle(const QString & fileName);
	/*! The dialog of the setting groups (null until a style was applied). */
	ChartFormatSelectionDialog * formatDialog() const { return m_formatDialog; }

	/*! Reports a failed precondition (a programming error) through the message handler. */
	static void reportFailedPrecondition(const char * funcId, const char * text);

public slots:
	/*! Replots only while updates are not prohibited. */
	virtual void replot() override;
	void prohibitUpdate();
	void allowUpdate();
	void allowUpdateAndReplot();

protected:
	/*! Date-time axes are divided again for the new room. */
	void resizeEvent(QResizeEvent * event) override;

private slots:
	void onChartChanged(int role);
	void onAxisChanged(int axisPosition, int role);
	void onSeriesViewChanged(int start, int end, int role);
	void onSeriesInserted(int start, int end);
	void onSeriesAboutToBeRemoved(int start, int end);
	void onSeriesAboutToBeChanged(int start, int end);
	void onSeriesChanged(int start, int end);
	void onMarkerDataChanged(unsigned int start, unsigned int end, int role);
	void onMarkerInserted(unsigned int start, unsigned int end);
	void onMarkerAboutToBeRemoved(unsigned int start, unsigned int end);
	void onMarkerChanged(unsigned int start, unsigned int end);
	void onModelAboutToBeDeleted();
	void onModelAboutToBeReset();
	void onSeriesModelReset();

private:
	void resetView();
	bool insertLineSeriesFromModel(int index);
	bool insertBarSeriesFromModel();
	bool insertColorGridSeriesFromModel();
	bool insertVectorFieldSeriesFromModel();
	/*! The shared steps of colour-grid and vector-field series: units checked (messages
		name the model), the series created and loaded (load errors reported, the series
		kept), the value axis switched on as a colour bar, the zoomer's units.
	*/
	bool insertFieldSeries(const char * funcId, const char * modelName, const std::function<ChartSeries *()> & create,
						   const std::function<void(ChartSeries *)> & load);
	/*! The series roles of bar, colour-grid and vector-field charts (series 0). */
	void applyBarSeriesRole(int role);
	void applyColorGridSeriesRole(int role);
	void applyVectorFieldSeriesRole(int role);
	/*! Colour map and value range of a colour grid into the item and the colour bar. */
	void updateColorGridColorMap();
	/*! Magnitude colours of a vector field into the item and the colour bar. */
	void updateVectorFieldColors();
	/*! The right axis scale as a colour bar over the range, with a new colour map. */
	void setColorBar(double minimum, double maximum, QwtColorMap * colorMap);
	/*! Axis role 6: equal scales on x and left y of colour grids through the rescaler. */
	void applyProportionalAxes(int axisPosition);
	bool insertMarkerFromModel(unsigned int index);
	bool removeSeries(unsigned int index);
	bool removeMarker(unsigned int index);
	void clearSeriesAndMarkers();
	bool decrementUpdateCounter(const char * funcId);
	ChartAxis * axisOfPosition(int axisPosition);
	void updateCurrentTimeMarker();
	/*! The model's construction lines on the chart (chart roles 20 and 21). */
	void updateConstructionLines();
	void addVerticalConstructionLine(double x, const QPen & pen);
	void removeVerticalConstructionLines();
	/*! Scales inside or outside the canvas (chart role 19). */
	void updateInternalAxisConfiguration();
	void removeLegends();
	void applyLegendPosition();

	AbstractChartModel *	m_model = nullptr;
	int						m_noUpdateCounter = 0;
	QList<ChartSeries *>	m_series;
	QList<PlotMarker *>		m_markers;
	ChartAxis				m_leftAxis;
	ChartAxis				m_rightAxis;
	ChartAxis				m_topAxis;
	ChartAxis				m_bottomAxis;
	PlotScaleItem *			m_insideScales[4] = {nullptr, nullptr, nullptr, nullptr};
	QwtPlotGrid *			m_grid = nullptr;
	Legend *				m_legend = nullptr;
	LegendItem *			m_legendItem = nullptr;
	PlotZoomer *			m_zoomer = nullptr;
	PlotPanner *			m_panner = nullptr;
	CurveTracker *			m_tracker = nullptr;
	LegendItemMover *		m_legendItemMover = nullptr;
	KOR::Time				m_startDate = KOR::Time(2000, 0);
	unsigned int			m_currentTimeIdx = 0xFFFFFFFFu;
	std::vector<double>		m_timePoints;
	QwtPlotMarker *			m_currentTimeMarker = nullptr;
	PlotRescaler *			m_rescaler = nullptr;
	QList<QwtPlotMarker *>	m_constructionLines;
	ChartFormatSelectionDialog *	m_formatDialog = nullptr;
};

} // namespace PLV

#endif // Plv_ChartH
