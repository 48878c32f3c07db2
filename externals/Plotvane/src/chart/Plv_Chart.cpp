/*
 * Shows a chart model in a Qwt plot and keeps the two in step. setModel() connects the model's
 * signals to the slots here, and resetView() builds series and markers and replays the axis,
 * series and chart roles through the same slots that later handle single changes. The signals
 * carry positions and role numbers, and the slots read the values back from the model. replot()
 * does nothing while m_noUpdateCounter is above 0, so nested bulk work ends in one repaint. The
 * chart owns its series, markers and legends, but not the model.
 */
#include "Plv_Chart.h"

#include <cmath>
#include <functional>

#include <QDateTime>
#include <QDebug>
#include <QPalette>

#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include <MORVA_ConstructionLines2D.h>

#include "Plv_AbstractBarSeriesModel.h"
#include "Plv_AbstractCartesianChartModel.h"
#include "Plv_AbstractColorGridSeriesModel.h"
#include "Plv_AbstractVectorFieldSeriesModel.h"
#include "Plv_BarSeries.h"
#include "Plv_CurveTracker.h"
#include "Plv_DateScaleDraw.h"
#include "Plv_ColorGridSeries.h"
#include "Plv_ColorMap.h"
#include "Plv_AbstractLineSeriesModel.h"
#include "Plv_Legend.h"
#include "Plv_LegendItem.h"
#include "Plv_LegendItemMover.h"
#include "Plv_LineSeries.h"
#include "Plv_Marker.h"
#include "Plv_PlotCurve.h"
#include "Plv_PlotPanner.h"
#include "Plv_PlotRescaler.h"
#include "Plv_PlotZoomer.h"
#include "Plv_PlotScaleItem.h"
#include "Plv_PlotSpectrogram.h"
#include "Plv_PlotVectorField.h"
#include "Plv_VectorFieldSeries.h"

namespace PLV {

namespace {

const int ALL_CHART_ROLES = 25;		// chart roles 0..24
const int ALL_AXIS_ROLES = 30;		// axis roles 0..29
// The replay leaves out role 0, the point count, which insertLineSeriesFromModel() has used
// already, and role 1, which sets the same title as role 2.
const int LINE_SERIES_FIRST_ROLE = 2;
const int LINE_SERIES_LAST_ROLE = 15;

/*! A vertical construction line: widens the automatic x scale to its position, leaves y alone. */
class ConstructionLineMarker : public QwtPlotMarker {
public:
	// Qwt's autoscaling uses a direction only where the rectangle's size is not negative: width 0
	// adds the line's x position, height -1 keeps y out.
	QRectF boundingRect() const override { return QRectF(xValue(), 0.0, 0.0, -1.0); }
};

/*! The unit of an axis position (axis role 15); id 0 is undefined. */
KOR::Unit axisUnit(const AbstractChartModel * model, int position) {
	return KOR::Unit(model->axisData(static_cast<AbstractChartModel::AxisPosition>(position), 15).toUInt());
}

} // namespace

// Only writes the message and returns; the caller has to leave its own function.
void Chart::reportFailedPrecondition(const char * funcId, const char * text) {
	KOR::message(std::string("Precondition failed: ") + text, KOR::MSG_ERROR, funcId, -1);
}

Chart::Chart(QWidget * parent) :
	QwtPlot(parent),
	m_leftAxis(this, QwtPlot::yLeft),
	m_rightAxis(this, QwtPlot::yRight),
	m_topAxis(this, QwtPlot::xTop),
	m_bottomAxis(this, QwtPlot::xBottom)
{
	m_grid = new QwtPlotGrid;

	// With Qwt's automatic replot off, changes to items and axes wait for replot(), which is what
	// allows m_noUpdateCounter to hold them back.
	setAutoReplot(false);
	setFrameStyle(QFrame::NoFrame);
	setContentsMargins(0, 0, 0, 0);
	setAutoFillBackground(true);
	setCanvasBackground(QBrush(Qt::white));

	// Has to come before configureChartFormat(), which sets alignment and margins on the layout
	// installed at that time. The plot takes ownership of the new layout.
	setPlotLayout(new PlotLayout);
	configureChartFormat();

	m_grid->setMajorPen(QPen(QBrush(Qt::gray), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	m_grid->setMinorPen(QPen(QBrush(Qt::lightGray), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
	m_grid->setZ(0);
	m_grid->attach(this);

	const int penAxes[] = {QwtPlot::xBottom, QwtPlot::yLeft, QwtPlot::yRight};
	for (int id : penAxes)
		axisScaleDraw(id)->setPenWidth(1);

	// The right axis also serves as the colour bar of colour grids and vector fields; it starts
	// hidden and without the bar.
	QwtScaleWidget * right = axisWidget(QwtPlot::yRight);
	right->setMargin(2);
	right->setColorBarEnabled(false);
	enableAxis(QwtPlot::yRight, false);

	m_zoomer = new PlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, canvas(), &m_bottomAxis);
	m_panner = new PlotPanner(canvas());
	m_panner->setMouseButton(Qt::MiddleButton, Qt::NoModifier);
	m_tracker = new CurveTracker(canvas(), &m_bottomAxis);
	// The mover is given the zoomer, so the zoomer has to exist by now.
	m_legendItemMover = new LegendItemMover(this, m_zoomer);
	m_rescaler = new PlotRescaler(this);
	// Stays off until applyProportionalAxes() finds an axis that is to be proportional.
	m_rescaler->setEnabled(false);

	// The order matters: updateInternalAxisConfiguration() reaches the LeftScale item through
	// index 3.
	const QwtScaleDraw::Alignment insideAlignments[4] = {
		QwtScaleDraw::TopScale, QwtScaleDraw::BottomScale, QwtScaleDraw::RightScale, QwtScaleDraw::LeftScale};
	for (int i = 0; i < 4; ++i) {
		m_insideScales[i] = new PlotScaleItem(insideAlignments[i]);
		m_insideScales[i]->setVisible(false);	// shown by the model (chart role 19)
		m_insideScales[i]->attach(this);
	}
}

Chart::~Chart() {
	// The series go while the QwtPlot base is still alive, since they were created on this chart
	// and may still refer to it.
	qDeleteAll(m_series);
	m_series.clear();
	m_grid = nullptr;
	m_legend = nullptr;
	m_legendItem = nullptr;
	m_model = nullptr;
	// markers, inside scales, the current-time marker and the grid are deleted by the plot
}

// Null is allowed and leaves an empty chart. The former model is only disconnected, not deleted,
// and the new one must stay alive or announce its end through destroyed(), which clears the
// pointer.
void Chart::setModel(AbstractChartModel * model) {
	if (m_model != nullptr)
		disconnect(m_model, nullptr, this, nullptr);
	// Follows the disconnection, so that no late signal of the old model can address series or
	// markers by a number that no longer fits.
	clearSeriesAndMarkers();
	m_model = model;
	// The units are emptied because the insert functions fill in only those that their kind of
	// chart uses; an old unit would otherwise stay in the zoomer.
	m_zoomer->m_xUnit.clear();
	m_zoomer->m_yLeftUnit.clear();
	m_zoomer->m_yRightUnit.clear();
	m_zoomer->m_valueUnit.clear();
	m_rescaler->setEnabled(false);
	if (m_model == nullptr) {
		replot();
		return;
	}
	using M = AbstractChartModel;
	connect(m_model, &M::chartChanged, this, &Chart::onChartChanged);
	connect(m_model, &M::axisChanged, this, &Chart::onAxisChanged);
	connect(m_model, &M::seriesViewChanged, this, &Chart::onSeriesViewChanged);
	connect(m_model, &M::seriesChanged, this, &Chart::onSeriesChanged);
	connect(m_model, &M::seriesAboutToBeRemoved, this, &Chart::onSeriesAboutToBeRemoved);
	connect(m_model, &M::seriesInserted, this, &Chart::onSeriesInserted);
	connect(m_model, &M::markerDataChanged, this, &Chart::onMarkerDataChanged);
	connect(m_model, &M::markerInserted, this, &Chart::onMarkerInserted);
	connect(m_model, &M::markerAboutToBeRemoved, this, &Chart::onMarkerAboutToBeRemoved);
	connect(m_model, &M::markerChanged, this, &Chart::onMarkerChanged);
	connect(m_model, &M::modelAboutToBeReset, this, &Chart::onModelAboutToBeReset);
	connect(m_model, &M::modelReset, this, &Chart::onSeriesModelReset);
	// The model has to send these two signals in pairs: the first raises the counter that holds
	// replots back, the second lowers it and repaints.
	connect(m_model, &M::modelAboutToBeChanged, this, &Chart::prohibitUpdate);
	connect(m_model, &M::modelChanged, this, &Chart::allowUpdateAndReplot);
	connect(m_model, &QObject::destroyed, this, &Chart::onModelAboutToBeDeleted);
	resetView();
}

ChartAxis * Chart::axis(ChartAxis::AxisType type) {
	// The lookup is written once, in the const version; the cast removes only the constness added
	// for this call.
	return const_cast<ChartAxis *>(static_cast<const Chart *>(this)->axis(type));
}

const ChartAxis * Chart::axis(ChartAxis::AxisType type) const {
	switch (type) {
		case ChartAxis::LeftAxis: return &m_leftAxis;
		case ChartAxis::RightAxis: return &m_rightAxis;
		case ChartAxis::BottomAxis: return &m_bottomAxis;
		case ChartAxis::TopAxis: return &m_topAxis;
	}
	return nullptr;
}

const ChartSeries * Chart::seriesAt(unsigned int index) const {
	if (index >= static_cast<unsigned int>(m_series.size()))
		return nullptr;
	return m_series[static_cast<int>(index)];
}

const PlotMarker * Chart::markerAt(unsigned int index) const {
	if (index >= static_cast<unsigned int>(m_markers.size()))
		return nullptr;
	return m_markers[static_cast<int>(index)];
}

// Runs in the constructor and again at the end of resetView(), because the format of an axis
// depends on whether it carries a colour bar by then.
void Chart::configureChartFormat() {
	if (QwtPlotCanvas * c = qobject_cast<QwtPlotCanvas *>(canvas())) {
		c->setLineWidth(1);
		c->setFrameStyle(QFrame::Box);
	}
	QPalette pal = palette();
	pal.setColor(QPalette::WindowText, Qt::black);
	pal.setColor(QPalette::Dark, Qt::black);
	setPalette(pal);

	// Together with the zero margins this makes the scale ends meet the canvas edges.
	plotLayout()->setAlignCanvasToScales(true);
	for (int id = 0; id < QwtPlot::axisCnt; ++id)
		plotLayout()->setCanvasMargin(0, id);

	const int formatted[] = {QwtPlot::yLeft, QwtPlot::yRight, QwtPlot::xBottom};
	for (int id : formatted) {
		QwtScaleWidget * w = axisWidget(id);
		const bool colorBar = w->isColorBarEnabled();
		QwtScaleDraw * draw = axisScaleDraw(id);
		// An ordinary axis needs no backbone, as the canvas frame of width 1 stands in its place;
		// a colour bar gets one, and a margin of 4.
		draw->enableComponent(QwtAbstractScaleDraw::Backbone, colorBar);
		w->setMargin(colorBar ? 4 : 0);
		draw->setTickLength(QwtScaleDiv::MinorTick, 2);
		draw->setTickLength(QwtScaleDiv::MediumTick, 4);
		draw->setTickLength(QwtScaleDiv::MajorTick, 6);
	}
}

void Chart::setXAxisHeight(int height) {
	// This is a lower limit: labels that need more room still enlarge the axis. Equal limits in
	// several charts help to line up their canvases.
	axisScaleDraw(QwtPlot::xBottom)->setMinimumExtent(height);
	updateLayout();
}

void Chart::setYAxisWidth(int width) {
	axisScaleDraw(QwtPlot::yLeft)->setMinimumExtent(width);
	updateLayout();
}

// Reports the call as an error and leaves series, markers and other plot items as they are.
void Chart::clear() {
	reportFailedPrecondition("[Chart::clear]", "Do not ever ever call this function!");
}

void Chart::replot() {
	if (m_noUpdateCounter == 0) {
		// Has to run before the Qwt replot, which divides the axes and needs the label room set
		// here.
		fitDateAxes();
		QwtPlot::replot();
	}
}

// Tells each date scale engine how long its axis is on the canvas, so that it can choose a
// division whose labels fit. A null device means the screen; a chart without a date axis returns
// before any layout is computed.
void Chart::fitDateAxes(const QPaintDevice * device) {
	bool hasDateAxis = false;
	for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
		hasDateAxis = hasDateAxis || dynamic_cast<DateScaleEngine *>(axisScaleEngine(axis)) != nullptr;
	if (!hasDateAxis)
		return;
	// the canvas: on screen where the chart is shown, else as the renderer lays the chart out,
	// in the chart's own resolution over the device's
	QRectF canvasRect;
	if (device == nullptr && isVisible() && canvas() != nullptr && canvas()->width() > 0)
		canvasRect = canvas()->contentsRect();
	else {
		// A chart 800 wide at 96 dpi, drawn for a device of 300 dpi, has the ratio 3.125 and is
		// laid out as 256 wide.
		const double ratio = device != nullptr && logicalDpiX() > 0 ? double(device->logicalDpiX()) / logicalDpiX() : 1.0;
		// activate() overwrites the geometry stored in the plot's layout, which is why a visible
		// chart calls updateLayout() afterwards to get its screen layout back.
		plotLayout()->activate(this, QRectF(0, 0, width() / ratio, height() / ratio));
		canvasRect = plotLayout()->canvasRect();
		if (isVisible())
			updateLayout();
	}
	for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
		DateScaleEngine * engine = dynamic_cast<DateScaleEngine *>(axisScaleEngine(axis));
		const DateScaleDraw * draw = dynamic_cast<const DateScaleDraw *>(axisScaleDraw(axis));
		if (engine == nullptr)
			continue;
		const bool horizontal = axis == QwtPlot::xBottom || axis == QwtPlot::xTop;
		// The room runs along the axis: the canvas width for bottom and top, the height for left
		// and right.
		const double length = horizontal ? canvasRect.width() : canvasRect.height();
		// a fixed range keeps its division until it is set again: set it again for the new room
		if (engine->setLabelRoom(draw, axisFont(axis), length, horizontal) && !axisAutoScale(axis)
			&& axisStepSize(axis) == 0.0)
		{
			updateAxes();	// the range a pending setAxisScale() gave
			const QwtScaleDiv div = axisScaleDiv(axis);
			// The bounds stay the same, but the call marks the division as outdated, so the next
			// update of the axes divides the range anew for the changed room.
			setAxisScale(axis, div.lowerBound(), div.upperBound());
		}
	}
}

void Chart::resizeEvent(QResizeEvent * event) {
	QwtPlot::resizeEvent(event);
	// A new size changes the label room of date axes only. One replot fits all of them, so the
	// loop stops at the first one found.
	for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
		if (dynamic_cast<DateScaleEngine *>(axisScaleEngine(axis)) != nullptr) {
			replot();
			break;
		}
}

// Calls may nest; each needs its own allowUpdate() or allowUpdateAndReplot(), or the chart stops
// repainting.
void Chart::prohibitUpdate() {
	++m_noUpdateCounter;
}

// Catches a release without a matching lock: at 0 the counter is left alone and false tells the
// caller not to repaint.
bool Chart::decrementUpdateCounter(const char * funcId) {
	if (!(m_noUpdateCounter > 0)) {
		reportFailedPrecondition(funcId, "m_noUpdateCounter > 0");
		return false;
	}
	--m_noUpdateCounter;
	return true;
}

// Does not repaint; changes made in the meantime show with the next replot().
void Chart::allowUpdate() {
	decrementUpdateCounter("[Chart::allowUpdate]");
}

void Chart::allowUpdateAndReplot() {
	// Only the outermost release draws, because replot() checks the counter itself: from 2, the
	// first call goes to 1 without drawing and the second reaches 0 and draws.
	if (decrementUpdateCounter("[Chart::allowUpdateAndReplot]"))
		replot();
}

void Chart::clearSeriesAndMarkers() {
	qDeleteAll(m_series);
	m_series.clear();
	for (PlotMarker * m : m_markers) {
		m->detach();
		delete m;
	}
	m_markers.clear();
}

// Builds the whole view from m_model, which must not be null. The series and marker lists must be
// empty, as setModel() and onSeriesModelReset() leave them. Series come first because the series
// roles, the legend and the construction lines work on them; the format comes last because it
// depends on the colour bar.
void Chart::resetView() {
	const char * const FUNC_ID = "[Chart::resetView]";
	// Each way out of this method has to lower the counter again, or no later replot() would draw.
	++m_noUpdateCounter;
	KOR::message("Chart view reset.\n", KOR::MSG_PROGRESS, FUNC_ID, 4);

	// A colour grid or vector field shown before may have left the bar switched on.
	axisWidget(QwtPlot::yRight)->setColorBarEnabled(false);

	const int nSeries = m_model->seriesCount();
	const ChartSeriesInfos::SeriesType type = m_model->chartType();
	// A model without series is no failure: no insert function is called, and axes, title and
	// legend are still set up.
	const char * failure = nullptr;
	if (type == ChartSeriesInfos::LineSeries) {
		for (int i = 0; i < nSeries && failure == nullptr; ++i)
			if (!insertLineSeriesFromModel(i))
				failure = "Error creating line series from model, probably incomplete model implementation.";
	}
	else if (type == ChartSeriesInfos::ColorGridSeries && nSeries > 0) {
		if (!insertColorGridSeriesFromModel())
			failure = "Failed to add ColorGridSeries to chart, probably due to missing/inconsistent data in ColorGridSeriesModel.";
	}
	else if (type == ChartSeriesInfos::BarSeries && nSeries > 0) {
		if (!insertBarSeriesFromModel())
			failure = "Error creating bar series from model, probably incomplete model implementation.";
	}
	else if (type == ChartSeriesInfos::VectorFieldSeries && nSeries > 0) {
		if (!insertVectorFieldSeriesFromModel())
			failure = "Error creating vector field series from model, probably incomplete model implementation.";
	}
	if (failure != nullptr) {
		KOR::message(failure, KOR::MSG_ERROR, FUNC_ID, -1);
		--m_noUpdateCounter;
		return;
	}

	// The positions 0, 1 and 2 are the bottom, left and right axis, as in axisOfPosition(); the
	// top axis is not driven by the model.
	for (int pos = 0; pos < 3; ++pos)
		for (int role = 0; role < ALL_AXIS_ROLES; ++role)
			onAxisChanged(pos, role);

	if (!m_series.isEmpty()) {
		int first = 0, last = -1;
		switch (type) {
			case ChartSeriesInfos::LineSeries: first = LINE_SERIES_FIRST_ROLE; last = LINE_SERIES_LAST_ROLE; break;
			case ChartSeriesInfos::ColorGridSeries: first = 0; last = 20; break;
			case ChartSeriesInfos::BarSeries: first = 2; last = 10; break;
			case ChartSeriesInfos::VectorFieldSeries: first = 0; last = 21; break;
			default: break;
		}
		// The charts other than line charts hold exactly one series, so the range passed is 0 to
		// 0, as onSeriesViewChanged() demands for them.
		for (int role = first; role <= last; ++role)
			onSeriesViewChanged(0, m_series.size() - 1, role);
	}

	for (int role = 0; role < ALL_CHART_ROLES; ++role)
		onChartChanged(role);

	for (int i = 0; i < m_model->markerCount(); ++i) {
		if (!insertMarkerFromModel(static_cast<unsigned int>(i))) {
			KOR::message("Error inserting marker from model, probably incomplete model implementation.",
						 KOR::MSG_ERROR, FUNC_ID, -1);
			--m_noUpdateCounter;
			return;
		}
	}

	// By now the series type has decided whether the right axis carries a colour bar, which
	// selects its backbone and margin.
	configureChartFormat();
	// the format sets the tick lengths: the axes' thickness (title spacing) is measured again
	for (int pos = 0; pos < 3; ++pos)
		onAxisChanged(pos, 24);
	updateInternalAxisConfiguration();
	// Lowered before the call of replot(), which would otherwise return without drawing.
	decrementUpdateCounter(FUNC_ID);
	replot();

	// Read after the replot, in which autoscaling settles the ranges; earlier the zoom base could
	// be taken from a former range.
	const double xMin = m_bottomAxis.minimum();
	const double yMin = m_leftAxis.minimum();
	m_zoomer->setZoomBase(QRectF(xMin, yMin, m_bottomAxis.maximum() - xMin, m_leftAxis.maximum() - yMin));
}

// Builds one line series from the model's roles and puts it at the same number in m_series, so
// that both sides count alike. The index may equal the list size, which appends; a larger one
// would leave a gap and is refused. Returns false for a model of another kind, a missing unit or
// an exception.
bool Chart::insertLineSeriesFromModel(int index) {
	if (index < 0 || index > m_series.size()) {
		reportFailedPrecondition("[Chart::insertLineSeriesFromModel]", "index <= m_series.size()");
		return false;
	}
	AbstractLineSeriesModel * lineModel = qobject_cast<AbstractLineSeriesModel *>(m_model);
	if (lineModel == nullptr)
		return false;
	try {
		const bool left = m_model->seriesData(index, 6).toBool();
		const QString title = m_model->seriesData(index, 2).toString();
		const QPen pen = m_model->seriesData(index, 3).value<QPen>();
		const KOR::Unit xUnit = axisUnit(m_model, 0);
		// The side in role 6 decides whether the left or the right axis supplies the y unit.
		const KOR::Unit yUnit = axisUnit(m_model, left ? 1 : 2);
		if (xUnit.id() == 0 || yUnit.id() == 0) {
			qDebug() << "Invalid xunit or yunit returned from LineSeriesModel.";
			return false;
		}
		const int n = m_model->seriesData(index, 0).toInt();
		// True for an x unit that shares its base unit with m, which means any unit of length.
		const bool nanCheck = xUnit.baseUnitIndex() == KOR::Unit("m").baseUnitIndex();
		// The series gets pointers and a count and reads the model's arrays in place. They must
		// therefore stay valid until the series is locked, given new pointers or deleted.
		LineSeries * series = new LineSeries(this, n, lineModel->xValues(static_cast<unsigned int>(index)),
											 lineModel->yValues(static_cast<unsigned int>(index)), title, nanCheck,
											 pen.color());
		series->setPen(pen);
		series->setBrush(m_model->seriesData(index, 15).value<QBrush>());
		const int iconStyle = m_model->data(7).toInt();
		series->setLegendIconStyle(iconStyle);
		if (iconStyle == 1)
			series->setLegendIconSize(QSize(m_model->data(8).toInt(), 9));
		else
			series->setLegendIconSize(QSize(9, 9));
		series->setLegendIconVisible(m_model->seriesData(index, 11).toBool());
		series->setMarkerStyle(m_model->seriesData(index, 8).toInt());
		series->setMarkerFilled(m_model->seriesData(index, 13).toBool());
		series->setMarkerColor(m_model->seriesData(index, 14).value<QColor>());
		series->setMarkerSize(m_model->seriesData(index, 12).toUInt());
		if (left)
			series->attachToLeftAxis();
		else
			series->attachToRightAxis();
		const QString xName = QString::fromStdString(xUnit.name());
		const QString yName = QString::fromStdString(yUnit.name());
		m_zoomer->m_xUnit = xName;
		m_tracker->m_xUnit = xName;
		(left ? m_zoomer->m_yLeftUnit : m_zoomer->m_yRightUnit) = yName;
		(left ? m_tracker->m_yLeftUnit : m_tracker->m_yRightUnit) = yName;
		// Entered last, so a failure further up leaves the list as it was. Series from this number
		// on move up by one.
		m_series.insert(index, series);
		return true;
	}
	catch (...) {
		qDebug() << "Exception caught while creating new line series.";
		return false;
	}
}

// One BarSeries object stands for all bars of the model, so the model must report exactly one
// series and the list must be empty.
bool Chart::insertBarSeriesFromModel() {
	const char * const FUNC_ID = "[Chart::insertBarSeriesFromModel]";
	if (!m_series.empty()) {
		reportFailedPrecondition(FUNC_ID, "m_series.empty()");
		return false;
	}
	AbstractBarSeriesModel * barModel = qobject_cast<AbstractBarSeriesModel *>(m_model);
	if (barModel == nullptr) {
		reportFailedPrecondition(FUNC_ID, "barModel != nullptr");
		return false;
	}
	const QString title = m_model->seriesData(0, 2).toString();
	const KOR::Unit xUnit = axisUnit(m_model, 0);
	const KOR::Unit yUnit = axisUnit(m_model, 1);
	// Only the y unit is required; without an x unit the zoomer's x unit is simply not set.
	if (yUnit.id() == 0) {
		KOR::message("Invalid y-unit returned from BarSeriesModel.", KOR::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	if (m_model->seriesCount() != 1)
		return false;
	BarSeries * series = new BarSeries(this, title);
	try {
		// Failing data are reported but do not stop the insertion: the series is still listed,
		// which keeps chart and model at the same count.
		series->setData(barModel);
	}
	catch (std::exception & ex) {
		KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
	// Has to precede the roles below, as applyBarSeriesRole() takes the series from m_series.
	m_series.append(series);
	for (int role = 3; role <= 8; ++role)
		applyBarSeriesRole(role);
	applyBarSeriesRole(10);
	enableAxis(QwtPlot::yRight, false);
	axisWidget(QwtPlot::yRight)->setColorBarEnabled(false);
	plotLayout()->setAlignCanvasToScales(true);
	if (xUnit.id() != 0)
		m_zoomer->m_xUnit = QString::fromStdString(xUnit.name());
	m_zoomer->m_yLeftUnit = QString::fromStdString(yUnit.name());
	return true;
}

// The common part of colour grids and vector fields: create makes the series object, load fills it
// from the model. Missing x or y units end the insertion, while a missing value unit is reported
// and leaves the zoomer's value unit empty.
bool Chart::insertFieldSeries(const char * funcId, const char * modelName, const std::function<ChartSeries *()> & create,
							  const std::function<void(ChartSeries *)> & load) {
	const KOR::Unit xUnit = axisUnit(m_model, 0);
	const KOR::Unit yUnit = axisUnit(m_model, 1);
	const KOR::Unit valueUnit = axisUnit(m_model, 2);
	if (xUnit.id() == 0 || yUnit.id() == 0) {
		KOR::message(KOR::FormatText("Invalid x-unit or y-unit returned from %1.").arg(modelName), KOR::MSG_ERROR, funcId, -1);
		return false;
	}
	if (valueUnit.id() == 0)
		KOR::message(KOR::FormatText("Invalid value unit returned from %1.").arg(modelName), KOR::MSG_ERROR, funcId, -1);
	if (m_model->seriesCount() != 1)
		return false;
	// Created only after all checks have passed, so the refusals above have nothing to dispose of.
	ChartSeries * series = create();
	try {
		load(series);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
	}
	catch (std::exception & ex) {
		KOR::message(ex.what(), KOR::MSG_ERROR, funcId, -1);
	}
	// The right axis carries the colour bar, so it is switched on in the model as well. During
	// resetView() the raised counter keeps a resulting change signal from repainting.
	m_model->setAxisData(true, AbstractChartModel::Y2Axis, 0);
	axisWidget(QwtPlot::yRight)->setColorBarEnabled(true);
	m_zoomer->m_xUnit = QString::fromStdString(xUnit.name());
	m_zoomer->m_yLeftUnit = QString::fromStdString(yUnit.name());
	m_zoomer->m_valueUnit = valueUnit.id() == 0 ? QString() : QString::fromStdString(valueUnit.name());
	m_series.append(series);
	return true;
}

bool Chart::insertColorGridSeriesFromModel() {
	const char * const FUNC_ID = "[Chart::insertColorGridSeriesFromModel]";
	if (!m_series.empty()) {
		reportFailedPrecondition(FUNC_ID, "m_series.empty()");
		return false;
	}
	if (qobject_cast<AbstractColorGridSeriesModel *>(m_model) == nullptr) {
		reportFailedPrecondition(FUNC_ID, "colorModel != nullptr");
		return false;
	}
	return insertFieldSeries(FUNC_ID, "ColorGridSeriesModel", [this]() { return new ColorGridSeries(this, QString()); },
							 [this](ChartSeries * s) {
								 auto role = [this](int r) { return m_model->seriesData(0, r); };
								 static_cast<ColorGridSeries *>(s)->setData(
									 role(1).toUInt(), role(0).value<const double *>(), role(3).toUInt(),
									 role(2).value<const double *>(), role(4).toUInt(), role(5).toUInt(),
									 role(6).value<const double *>());
							 });
}

bool Chart::insertVectorFieldSeriesFromModel() {
	const char * const FUNC_ID = "[Chart::insertVectorFieldSeriesFromModel]";
	if (!m_series.empty()) {
		reportFailedPrecondition(FUNC_ID, "m_series.empty()");
		return false;
	}
	if (qobject_cast<AbstractVectorFieldSeriesModel *>(m_model) == nullptr) {
		reportFailedPrecondition(FUNC_ID, "vectorFieldModel != nullptr");
		return false;
	}
	return insertFieldSeries(FUNC_ID, "AbstractVectorFieldSeriesModel",
							 [this]() { return new VectorFieldSeries(this, QString()); },
							 [this](ChartSeries * s) {
								 auto role = [this](int r) { return m_model->seriesData(0, r).value<const double *>(); };
								 static_cast<VectorFieldSeries *>(s)->setData(m_model->seriesData(0, 0).toUInt(), role(1),
																			  role(2), role(3), role(4));
							 });
}

// Gives the right axis the value range and the colours. The scale widget takes ownership of the
// colour map, so callers must pass one that nothing else uses.
void Chart::setColorBar(double minimum, double maximum, QwtColorMap * colorMap) {
	setAxisScale(QwtPlot::yRight, minimum, maximum);
	QwtScaleWidget * bar = axisWidget(QwtPlot::yRight);
	bar->setColorMap(QwtInterval(minimum, maximum), colorMap);
	int start = 0, end = 0;
	// This is the space beyond both scale ends that the outermost labels need so as not to be cut
	// off.
	bar->getBorderDistHint(start, end);
	bar->setBorderDist(start, end);
}

// Applies colour map and value range to the bar and the series together, so that a colour means
// the same value in both. Both values are checked first; if either does not convert, nothing is
// changed.
void Chart::updateColorGridColorMap() {
	const char * const FUNC_ID = "[Chart::updateColorGridColorMap]";
	ColorGridSeries * series = dynamic_cast<ColorGridSeries *>(m_series.value(0));
	if (series == nullptr) {
		reportFailedPrecondition(FUNC_ID, "colorGridSeries");
		return;
	}
	const QVariant mapValue = m_model->seriesData(0, 7);
	if (!mapValue.canConvert<ColorMap>()) {
		reportFailedPrecondition(FUNC_ID, "value.canConvert<PLV::ColorMap>()");
		return;
	}
	const QVariant rangeValue = m_model->seriesData(0, 13);
	if (!rangeValue.canConvert<Range>()) {
		reportFailedPrecondition(FUNC_ID, "value.canConvert<Range>()");
		return;
	}
	const ColorMap map = mapValue.value<ColorMap>();
	const Range range = rangeValue.value<Range>();
	// Only the value 1 of role 14 asks for fixed colours, whereas applyColorGridSeriesRole() turns
	// interpolation on for every value but 0.
	const bool fixedColors = m_model->seriesData(0, 14).toInt() == 1;
	// A map is created for each of the two, because the scale widget deletes the one it is given.
	setColorBar(range.first, range.second, ColorMapCreator::createColorMap(map, fixedColors));
	series->item()->setColorMap(ColorMapCreator::createColorMap(map, fixedColors));
	series->setZValueRange(QwtInterval(range.first, range.second));
	series->setContourInterval(m_model->seriesData(0, 18).toDouble());
}

void Chart::updateVectorFieldColors() {
	const char * const FUNC_ID = "[Chart::updateVectorFieldColors]";
	VectorFieldSeries * series = dynamic_cast<VectorFieldSeries *>(m_series.value(0));
	if (series == nullptr) {
		reportFailedPrecondition(FUNC_ID, "vectorSeries");
		return;
	}
	const bool colored = m_model->seriesData(0, 15).toBool();
	// The bar needs both roles: 15 for coloured arrows and 12 for showing the axis. Role 12 alone
	// is handled with the same condition in applyVectorFieldSeriesRole().
	enableAxis(QwtPlot::yRight, colored && m_model->seriesData(0, 12).toBool());
	if (!colored) {
		// Without colours the item loses its map, and the return skips the map and range roles,
		// which need not be valid then.
		series->item()->setColorMap(nullptr);
		return;
	}
	const QVariant mapValue = m_model->seriesData(0, 5);
	if (!mapValue.canConvert<ColorMap>()) {
		reportFailedPrecondition(FUNC_ID, "value.canConvert<PLV::ColorMap>()");
		return;
	}
	const QVariant rangeValue = m_model->seriesData(0, 11);
	if (!rangeValue.canConvert<Range>()) {
		reportFailedPrecondition(FUNC_ID, "value.canConvert<Range>()");
		return;
	}
	const ColorMap map = mapValue.value<ColorMap>();
	const Range range = rangeValue.value<Range>();
	setColorBar(range.first, range.second, ColorMapCreator::createColorMap(map, false));
	series->item()->setColorMap(ColorMapCreator::createColorMap(map, false));
	series->setZValueRange(QwtInterval(range.first, range.second));
}

// Reads the role's current value from the model and passes it to the single bar series. Also used
// during insertion, once the series is in the list.
void Chart::applyBarSeriesRole(int role) {
	const char * const FUNC_ID = "[Chart::onSeriesViewChanged]";
	BarSeries * series = dynamic_cast<BarSeries *>(m_series.value(0));
	if (series == nullptr) {
		reportFailedPrecondition(FUNC_ID, "barSeries");
		return;
	}
	const AbstractBarSeriesModel * barSeriesModel = qobject_cast<const AbstractBarSeriesModel *>(m_model);
	if (barSeriesModel == nullptr) {
		reportFailedPrecondition(FUNC_ID, "barSeriesModel");
		return;
	}
	const QVariant v = m_model->seriesData(0, role);
	switch (role) {
		case 2: series->setTitle(v.toString()); break;
		case 3: series->setLayoutPolicy(static_cast<QwtPlotAbstractBarChart::LayoutPolicy>(v.toInt())); break;
		case 4: series->setLayoutHint(v.toDouble()); break;
		case 5: series->setSpacing(v.toInt()); break;
		case 6: series->setMargin(v.toInt()); break;
		case 7: series->setBaseline(v.toDouble()); break;
		case 8: series->setBarChartStyle(static_cast<QwtPlotMultiBarChart::ChartStyle>(v.toInt())); break;
		case 9: series->setOrientation(static_cast<Qt::Orientation>(v.toInt())); break;
		case 10:
			// Role 10 stands for palette, line width and frame style together, so a change of one
			// of them sets all three for each set of y values.
			for (unsigned int i = 0; i < barSeriesModel->yValuesCount(); ++i) {
				series->setBarPalette(i, barSeriesModel->valuePalette(i));
				series->setBarLineWidth(i, barSeriesModel->frameLineWidth(i));
				series->setBarFrameStyle(i, barSeriesModel->frameStyle(i));
			}
			break;
		default: break;
	}
}

void Chart::applyColorGridSeriesRole(int role) {
	ColorGridSeries * series = dynamic_cast<ColorGridSeries *>(m_series.value(0));
	if (series == nullptr) {
		reportFailedPrecondition("[Chart::onSeriesViewChanged]", "colorGridSeries");
		return;
	}
	const QVariant v = m_model->seriesData(0, role);
	switch (role) {
		case 7: case 8: case 9: case 10: case 13:
			// These roles all end in the same map and range, read from roles 7 and 13, so each of
			// them renews both.
			updateColorGridColorMap();
			break;
		case 14:
			series->setInterpolation(v.toInt() != 0);
			// The map is rebuilt too, because role 14 also decides between fixed and blended
			// colours.
			updateColorGridColorMap();
			break;
		case 15:
			series->setDisplayMode(v.toInt());
			++m_noUpdateCounter;	// one replot at the end of the slot
			onAxisChanged(1, 16);
			onAxisChanged(2, 16);
			--m_noUpdateCounter;
			break;
		case 16: enableAxis(QwtPlot::yRight, v.toBool()); break;
		case 17: series->setContourIntervalColor(v.toBool()); break;
		case 18: series->setContourInterval(v.toDouble()); break;
		case 19:
			if (v.canConvert<QPen>())
				series->setContourPen(v.value<QPen>());
			break;
		case 20: series->setLabelPlacement(v.toUInt()); break;
		default: break;
	}
}

void Chart::applyVectorFieldSeriesRole(int role) {
	VectorFieldSeries * series = dynamic_cast<VectorFieldSeries *>(m_series.value(0));
	if (series == nullptr) {
		reportFailedPrecondition("[Chart::onSeriesViewChanged]", "vectorSeries");
		return;
	}
	auto value = [this](int r) { return m_model->seriesData(0, r); };
	PlotVectorField * field = series->item();
	switch (role) {
		case 5: case 6: case 7: case 8: case 11: case 15:
			updateVectorFieldColors();
			break;
		case 12: enableAxis(QwtPlot::yRight, value(12).toBool() && value(15).toBool()); break;
		case 13: field->setRasterEnabled(value(13).toBool()); break;
		case 14: field->setRasterSize(static_cast<int>(value(14).toUInt())); break;
		case 16: field->setArrowColor(value(16).value<QColor>()); break;
		case 17: field->setIndicatorOrigin(static_cast<QwtAddons::PlotVectorField::IndicatorOrigin>(value(17).toInt())); break;
		case 18: case 19: case 20: case 21:
			// The four arrow roles share one setter, so a change of one passes the current values
			// of the others along.
			field->setArrowAttributes(value(18).toBool(), value(19).toDouble(), value(20).toDouble(), value(21).toDouble());
			break;
		default: break;
	}
}

bool Chart::insertMarkerFromModel(unsigned int index) {
	// An index equal to the number of markers appends; a larger one would leave a gap.
	if (index > static_cast<unsigned int>(m_markers.size())) {
		reportFailedPrecondition("[Chart::insertMarkerFromModel]", "index <= (unsigned int)m_markers.size()");
		return false;
	}
	AbstractCartesianChartModel * cartesian = qobject_cast<AbstractCartesianChartModel *>(m_model);
	if (cartesian == nullptr)
		return false;
	PlotMarker * marker = new PlotMarker;
	// Role 0 delivers the complete marker record, so no other marker role has to be read.
	marker->setProperties(m_model->markerData(static_cast<int>(index), 0).value<Marker>());
	marker->attach(this);
	m_markers.insert(static_cast<int>(index), marker);
	return true;
}

bool Chart::removeSeries(unsigned int index) {
	if (!(static_cast<int>(index) < m_series.size())) {
		reportFailedPrecondition("[Chart::removeSeries]", "static_cast<int>(index) < m_series.size()");
		return false;
	}
	delete m_series.takeAt(static_cast<int>(index));
	return true;
}

bool Chart::removeMarker(unsigned int index) {
	if (!(index < (unsigned int)m_markers.size())) {
		reportFailedPrecondition("[Chart::removeMarker]", "index < (unsigned int)m_markers.size()");
		return false;
	}
	// Taken out of the list before it is deleted, so the list never holds a dangling pointer.
	PlotMarker * m = m_markers.takeAt(static_cast<int>(index));
	m->detach();
	delete m;
	return true;
}

ChartAxis * Chart::axisOfPosition(int axisPosition) {
	switch (axisPosition) {
		case 0: return &m_bottomAxis;
		case 1: return &m_leftAxis;
		case 2: return &m_rightAxis;
		default: return nullptr;
	}
}

// Applies one chart role. Cases that break reach the replot() at the end; those that return either
// had nothing to change or were repainted by applyLegendPosition().
void Chart::onChartChanged(int role) {
	if (m_model == nullptr)
		return;
	switch (role) {
		case 0: {
			// Changing a copy of the current title keeps the font that role 1 has set; case 1
			// keeps the text in the same way.
			QwtText t = title();
			t.setText(m_model->data(2).toString());
			setTitle(t);
			break;
		}
		case 1: {
			QwtText t = title();
			t.setFont(m_model->data(1).value<QFont>());
			setTitle(t);
			break;
		}
		case 3:
			if (m_model->data(3).toBool()) {
				applyLegendPosition();
				return;		// replotted there
			}
			removeLegends();
			break;
		case 4:
			if (!m_model->data(3).toBool())
				return;
			applyLegendPosition();
			return;
		case 5:
			if (!m_model->data(3).toBool() || m_model->data(4).toInt() != 4)
				return;
			if (m_legendItem == nullptr) {
				reportFailedPrecondition("[Chart::onChartChanged]", "m_legendItem != nullptr");
				return;
			}
			{
				// The value of role 5 is the index and runs clockwise from the left: 0 is left
				// centre, 1 top left, 2 top centre, and so on to 7, bottom left. A value outside
				// the table gives an empty alignment.
				static const Qt::Alignment ALIGNMENTS[8] = {
					Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignTop | Qt::AlignLeft, Qt::AlignTop | Qt::AlignHCenter,
					Qt::AlignTop | Qt::AlignRight, Qt::AlignRight | Qt::AlignVCenter, Qt::AlignBottom | Qt::AlignRight,
					Qt::AlignBottom | Qt::AlignHCenter, Qt::AlignBottom | Qt::AlignLeft};
				const int a = m_model->data(5).toInt();
				m_legendItem->setAlignment(a >= 0 && a < 8 ? ALIGNMENTS[a] : Qt::Alignment());
			}
			break;
		case 6:
			if (m_legendItem != nullptr)
				m_legendItem->setBorderPen(m_model->data(6).toBool() ? QPen(Qt::black) : QPen(Qt::NoPen));
			break;
		case 9:
		case 10:
			if (m_legendItem != nullptr) {
				QColor c = m_model->data(9).value<QColor>();
				// The opacity is a fraction that is scaled and cut to an integer: 0.5 gives 127.
				c.setAlpha(static_cast<int>(m_model->data(10).toDouble() * 255));
				m_legendItem->setBackgroundBrush(QBrush(c, Qt::SolidPattern));
			}
			break;
		case 11:
			if (m_legendItem != nullptr) {
				const QSize off = m_model->data(11).toSize();
				m_legendItem->setOffsetInCanvas(Qt::Horizontal, off.width());
				m_legendItem->setOffsetInCanvas(Qt::Vertical, off.height());
			}
			break;
		case 12: {
			const unsigned int columns = m_model->data(12).toUInt();
			// At most one of the two legends exists, since applyLegendPosition() removes both
			// before it creates one; hence the separate null checks here and in the next roles.
			if (m_legend != nullptr)
				m_legend->setMaxColumns(columns);
			if (m_legendItem != nullptr)
				m_legendItem->setMaxColumns(columns);
			break;
		}
		case 13: {
			const int spacing = m_model->data(13).toInt();
			if (m_legend != nullptr)
				m_legend->setSpacing(spacing);
			if (m_legendItem != nullptr)
				m_legendItem->setItemSpacing(spacing);
			break;
		}
		case 14: {
			const QFont font = m_model->data(14).value<QFont>();
			if (m_legend != nullptr) {
				m_legend->setFont(font);
				// The legend widget shows the titles of the plot items, so the font goes into each
				// title and updateLegend() then passes the titles on.
				for (QwtPlotItem * item : itemList()) {
					QwtText t = item->title();
					t.setFont(font);
					item->setTitle(t);
				}
				updateLegend();
			}
			if (m_legendItem != nullptr)
				m_legendItem->setFont(font);
			break;
		}
		case 7:
		case 8:
			if (m_model->chartType() == ChartSeriesInfos::LineSeries) {
				const int style = m_model->data(7).toInt();
				for (ChartSeries * s : m_series) {
					LineSeries * ls = static_cast<LineSeries *>(s);
					if (role == 7)
						ls->setLegendIconStyle(style);
					// The width in role 8 counts for style 1 only. The other styles need their
					// square size set only when the style itself changes.
					if (style == 1)
						ls->setLegendIconSize(QSize(m_model->data(8).toInt(), 0));
					else if (role == 7)
						ls->setLegendIconSize(QSize(9, 9));
				}
			}
			break;
		case 15: {
			const bool tracking = m_model->data(15).toBool();
			// Tracking a curve and zooming exclude each other: switching the tracker on disables
			// the zoomer, switching it off enables it again.
			m_tracker->setVisible(tracking);
			m_zoomer->m_enabled = !tracking;
			break;
		}
		case 16: {
			const QVariant v = m_model->data(16);
			// The format may arrive as a character or as its code, so 'g' and 103 mean the same.
			m_tracker->setNumberFormat(v.type() == QVariant::Char ? v.toChar().toLatin1() : static_cast<char>(v.toInt()));
			break;
		}
		case 17:
			m_tracker->setNumberPrecision(m_model->data(17).toInt());
			break;
		case 18:
			m_rightAxis.setTitleInverted(m_model->data(18).toBool());
			break;
		case 19:
			updateInternalAxisConfiguration();
			break;
		case 20:
		case 21:
			updateConstructionLines();
			break;
		case 23:
		case 24:
			updateCurrentTimeMarker();
			break;
		default:
			break;
	}
	replot();
}

void Chart::setTimeFrame(const std::vector<double> & timePoints, const KOR::Time & startDate) {
	m_timePoints = timePoints;
	// The last time point becomes the current one. An empty list leaves the index as it was, and
	// currentDate() then reports an error.
	if (!m_timePoints.empty())
		m_currentTimeIdx = static_cast<unsigned int>(m_timePoints.size() - 1);
	m_startDate = startDate;
}

// Adds the current time point to the start date; without a valid index it reports an error and
// returns the start date alone.
KOR::Time Chart::currentDate() const {
	KOR::Time t = m_startDate;
	if (!(m_currentTimeIdx < m_timePoints.size())) {
		reportFailedPrecondition("[Chart::currentDate]", "m_currentTimeIdx < m_timePoints.size()");
		return t;
	}
	t += m_timePoints[m_currentTimeIdx];
	return t;
}

const KOR::Time Chart::endDate() const {
	KOR::Time t = m_startDate;
	if (m_timePoints.empty()) {
		reportFailedPrecondition("[Chart::endDate]", "!m_timePoints.empty()");
		return t;
	}
	t += m_timePoints.back();
	return t;
}

void Chart::removeVerticalConstructionLines() {
	for (QwtPlotMarker * m : m_constructionLines) {
		m->detach();
		delete m;
	}
	m_constructionLines.clear();
}

void Chart::addVerticalConstructionLine(double x, const QPen & pen) {
	QwtPlotMarker * m = new ConstructionLineMarker;
	m->setLineStyle(QwtPlotMarker::VLine);
	m->setZ(5);
	m->setXValue(x);
	// Without this attribute Qwt would leave the marker out of autoscaling, and a line beyond the
	// data could fall outside the visible range.
	m->setItemAttribute(QwtPlotItem::AutoScale, true);
	m->setLinePen(pen);
	m_constructionLines.append(m);
	m->attach(this);
}

// Builds the lines anew from the model each time. Line charts get a plot marker for each vertical
// line, while colour grids and vector fields hand the whole set to their plot item; bar charts
// show none.
void Chart::updateConstructionLines() {
	removeVerticalConstructionLines();
	if (m_series.isEmpty() || m_model == nullptr)
		return;
	const bool visible = m_model->data(20).toBool();
	const QVariant penValue = m_model->data(21);
	const MORVA::ConstructionLines2D * lines = m_model->constructionLines();
	switch (m_model->chartType()) {
		case ChartSeriesInfos::LineSeries: {
			if (!visible || lines == nullptr
				|| (lines->m_verticalMaterialLines.empty() && lines->m_verticalBoundaryLines.empty()))
				return;
			if (!penValue.canConvert<QPen>()) {
				reportFailedPrecondition("[Chart::updateConstructionLines]", "value.canConvert<QPen>()");
				return;
			}
			QPen pen = penValue.value<QPen>();
			for (const MORVA::ConstructionLines2D::Line & l : lines->m_verticalMaterialLines)
				addVerticalConstructionLine(l.pos, pen);
			// Boundary lines are drawn 2 wider than material lines, so a pen of width 1 becomes 3.
			pen.setWidthF(pen.widthF() + 2);
			for (const MORVA::ConstructionLines2D::Line & l : lines->m_verticalBoundaryLines)
				addVerticalConstructionLine(l.pos, pen);
			return;
		}
		case ChartSeriesInfos::ColorGridSeries:
		case ChartSeriesInfos::VectorFieldSeries: {
			const bool grid = m_model->chartType() == ChartSeriesInfos::ColorGridSeries;
			ColorGridSeries * colorGridSeries = grid ? dynamic_cast<ColorGridSeries *>(m_series[0]) : nullptr;
			VectorFieldSeries * series = grid ? nullptr : dynamic_cast<VectorFieldSeries *>(m_series[0]);
			if (grid && colorGridSeries == nullptr) {
				reportFailedPrecondition("[Chart::updateConstructionLines]", "colorGridSeries");
				return;
			}
			if (!grid && series == nullptr) {
				reportFailedPrecondition("[Chart::updateConstructionLines]", "series");
				return;
			}
			const bool show = visible && lines != nullptr && !lines->empty();
			// Hidden lines are replaced by an empty set and no pen, because the plot item would
			// otherwise keep the former ones.
			const MORVA::ConstructionLines2D none{KOR::Unit("m")};
			const MORVA::ConstructionLines2D & used = show ? *lines : none;
			const QPen pen = show && penValue.canConvert<QPen>() ? penValue.value<QPen>() : QPen(Qt::NoPen);
			if (grid) {
				colorGridSeries->item()->setConstructionLines(used);
				// If the lines are shown but the pen value does not convert, the item keeps the
				// pen it has.
				if (!show || penValue.canConvert<QPen>())
					colorGridSeries->item()->setConstructionLinePen(pen);
			}
			else {
				series->item()->setConstructionLines(used);
				if (!show || penValue.canConvert<QPen>())
					series->item()->setConstructionLinePen(pen);
			}
			return;
		}
		default:
			return;
	}
}

void Chart::updateInternalAxisConfiguration() {
	const bool inside = m_model != nullptr && m_model->data(19).toBool();
	for (PlotScaleItem * item : m_insideScales)
		item->setVisible(inside);
	const int outside[] = {QwtPlot::xBottom, QwtPlot::yLeft, QwtPlot::yRight};
	// Ticks appear on one side only: the outer ones go when the inside scales are shown. The
	// labels stay outside in both cases.
	for (int id : outside)
		axisScaleDraw(id)->enableComponent(QwtAbstractScaleDraw::Ticks, !inside);
	// Only with line series does the right axis have a y scale of its own; otherwise it is the
	// colour bar, and the ticks at the right canvas edge repeat the left axis.
	const bool rightAxis = m_model != nullptr && m_model->axisData(AbstractChartModel::Y2Axis, 0).toBool()
						   && m_model->chartType() == ChartSeriesInfos::LineSeries;
	// the left-aligned item stands at the canvas' right edge
	m_insideScales[3]->setAxes(QwtPlot::xBottom, rightAxis ? QwtPlot::yRight : QwtPlot::yLeft);
	updateLayout();
}

void Chart::removeLegends() {
	if (m_legend != nullptr) {
		insertLegend(nullptr);		// deletes the legend widget
		m_legend = nullptr;
	}
	if (m_legendItem != nullptr) {
		m_legendItem->detach();
		delete m_legendItem;
		m_legendItem = nullptr;
	}
}

// Creates or moves the legend. Position 4 is the legend item inside the canvas, 0 to 3 are the Qwt
// positions of the legend widget, and any other value leaves the chart without a legend.
void Chart::applyLegendPosition() {
	prohibitUpdate();
	const int pos = m_model->data(4).toInt();
	const int current = m_legendItem != nullptr ? 4 : static_cast<int>(plotLayout()->legendPosition());
	// The layout has a legend position even when there is no legend, so a first display is
	// recognised by both pointers being null.
	if (pos != current || (m_legend == nullptr && m_legendItem == nullptr)) {
		removeLegends();
		if (pos == 4) {
			m_legendItem = new LegendItem;
			m_legendItem->attach(this);
		}
		else if (pos >= 0 && pos < 4)
			m_legend = new Legend(this, static_cast<QwtPlot::LegendPosition>(pos));
	}
	// A new legend knows nothing of the model's settings yet, so its roles are replayed. Roles 3
	// and 4 are not among them, as they would lead back into this method.
	for (int role = 5; role <= 14; ++role)
		onChartChanged(role);
	allowUpdateAndReplot();
}

// Shows a vertical line at the current time when role 23 asks for it and the x axis has a unit of
// time; otherwise an existing line is removed.
void Chart::updateCurrentTimeMarker() {
	const KOR::Unit xUnit = axisUnit(m_model, 0);
	const bool show = m_model->data(23).toBool() && xUnit.id() != 0
					  && xUnit.baseUnitIndex() == KOR::Unit("s").baseUnitIndex();
	if (!show) {
		if (m_currentTimeMarker != nullptr) {
			m_currentTimeMarker->detach();
			delete m_currentTimeMarker;
			m_currentTimeMarker = nullptr;
		}
		return;
	}
	if (m_currentTimeMarker == nullptr) {
		m_currentTimeMarker = new QwtPlotMarker;
		m_currentTimeMarker->setLineStyle(QwtPlotMarker::VLine);
		m_currentTimeMarker->setLinePen(QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
		m_currentTimeMarker->attach(this);
	}
	double x = m_model->data(24).toDouble();
	try {
		double fact = 1;
		unsigned int op = 0;
		// Role 24 is in seconds and is converted to the axis unit: with OP_MULTIPLY and a factor
		// of 1/60, 120 becomes 2.
		KOR::Unit("s").relationTo(xUnit, fact, op);
		if (op == KOR::Unit::OP_MULTIPLY)
			x *= fact;
		else if (op == KOR::Unit::OP_ADD)
			x += fact;
	}
	catch (KOR::Exception &) {
		// same base unit: cannot fail; keep seconds
	}
	// On a date axis the start date is added in milliseconds since the epoch, so the sum is
	// meaningful only when the axis unit is ms too.
	if (m_model->axisData(AbstractChartModel::XAxis, 26).toBool())
		x += static_cast<double>(m_model->axisData(AbstractChartModel::XAxis, 27).toDateTime().toMSecsSinceEpoch());
	// An existing marker is only moved, so a change of time does not create a new item.
	m_currentTimeMarker->setXValue(x);
}

// Applies one axis role. Roles that belong together are read from the model as a group, so it does
// not matter which of them has changed. An unknown position causes only a repaint.
void Chart::onAxisChanged(int axisPosition, int role) {
	if (m_model == nullptr)
		return;
	ChartAxis * ax = axisOfPosition(axisPosition);
	if (ax == nullptr) {
		replot();
		return;
	}
	const AbstractChartModel::AxisPosition pos = static_cast<AbstractChartModel::AxisPosition>(axisPosition);
	auto value = [this, pos](int r) { return m_model->axisData(pos, r); };
	auto fontOf = [](const QVariant & v) {
		// A font may come as a QFont or in its string form.
		if (v.type() == QVariant::String) {
			QFont f;
			f.fromString(v.toString());
			return f;
		}
		return v.value<QFont>();
	};
	switch (role) {
		case 0:
			ax->setVisible(value(0).toBool());
			break;
		case 15: {
			const KOR::Unit unit = axisUnit(m_model, axisPosition);
			const QString name = unit.id() == 0 ? QString() : QString::fromStdString(unit.name());
			if (axisPosition == 0)
				m_zoomer->m_xUnit = name;
			else if (axisPosition == 1)
				m_zoomer->m_yLeftUnit = name;
			else {
				// The right axis has a y unit only with line series. For colour grids and vector
				// fields it is the colour bar, whose unit insertFieldSeries() puts into
				// m_valueUnit.
				const bool rightEnabled = m_model->axisData(AbstractChartModel::Y2Axis, 0).toBool();
				if (rightEnabled && m_model->chartType() == ChartSeriesInfos::LineSeries)
					m_zoomer->m_yRightUnit = name;
				else
					m_zoomer->m_yRightUnit.clear();
				if (m_rescaler->isEnabled()) {
					updateAxes();
					m_rescaler->rescale();
				}
			}
			ax->setTitle(value(1).toString());
			ax->setTitleSpacing(value(24).toInt());
			break;
		}
		case 1:
		case 2:
			ax->setTitle(value(1).toString());
			// Set after the title because the distance depends on the axis's current thickness;
			// unit and title font changes do the same.
			ax->setTitleSpacing(value(24).toInt());
			break;
		case 3:
		case 4:
		case 7:
			// Automatic scaling wins over a fixed range. Otherwise both ends are passed, role 4 as
			// minimum and role 3 as maximum, even if only one has changed.
			if (value(7).toBool())
				ax->setAutoScaleEnabled(true);
			else
				ax->setMinMax(value(4).toDouble(), value(3).toDouble());
			// Brings the new range into the scales at once, as the rescaler below works on them
			// and the final replot() may be held back.
			updateAxes();
			if (m_rescaler->isEnabled()) {
				if (value(6).toBool())
					m_rescaler->setOffset(value(4).toDouble());
				m_rescaler->rescale();
			}
			break;
		case 6:
			applyProportionalAxes(axisPosition);
			break;
		case 5:
			// A date axis ignores this role, so its date scale is not replaced by a linear or
			// logarithmic one.
			if (value(26).toBool())
				break;
			if (m_model->chartType() == ChartSeriesInfos::LineSeries) {
				if (value(5).toBool())
					ax->setLogarithmic();
				else
					ax->setLinear();
			}
			else if (value(5).toBool())
				KOR::message("Cannot set logarithmic axis for colormap plot.", KOR::MSG_ERROR, "[Chart::onAxisChanged]", -1);
			break;
		case 8:
			ax->setTitleFont(fontOf(value(8)));
			ax->setTitleSpacing(value(24).toInt());
			break;
		case 9:
			ax->setLabelFont(fontOf(value(9)));
			break;
		case 10:
		case 11:
			ax->setAxisLabelAlignment(value(10).toInt(), value(11).toInt());
			break;
		case 12:
			ax->setAxisLabelRotation(value(12).toDouble());
			break;
		case 13:
			ax->setAxisMaxMinor(value(13).toInt());
			break;
		case 14:
			ax->setAxisMaxMajor(value(14).toInt());
			break;
		case 16:
		case 20:
			// Grid lines follow the bottom and left axis; the right axis has none, so its grid
			// roles change nothing.
			if (axisPosition == 0) {
				m_grid->enableX(value(16).toBool());
				m_grid->enableXMin(value(20).toBool());
			}
			else if (axisPosition == 1) {
				m_grid->enableY(value(16).toBool());
				m_grid->enableYMin(value(20).toBool());
			}
			break;
		case 17:
		case 18:
		case 19:
			// The Qwt grid has one major pen for both directions. The x axis's pen is used
			// whichever axis reported the change; the minor pen below is handled alike.
			m_grid->setMajorPen(m_model->axisData(AbstractChartModel::XAxis, 17).value<QPen>());
			break;
		case 21:
		case 22:
		case 23:
			m_grid->setMinorPen(m_model->axisData(AbstractChartModel::XAxis, 21).value<QPen>());
			break;
		case 24:
			ax->setTitleSpacing(value(24).toInt());
			break;
		case 25:
			ax->setLabelSpacing(value(25).toInt());
			break;
		case 26:
			// Only the bottom axis can show dates; the role is ignored for the others.
			if (axisPosition == 0)
				m_bottomAxis.setDateTime(value(26).toBool());
			break;
		case 28:
			if (value(26).toBool())
				m_bottomAxis.setDateTimeFormats(value(28).toStringList());
			break;
		default:
			break;
	}
	replot();
}

// Couples the scales of the x and y axis of a colour grid through the rescaler. At most one axis
// may be proportional, so a second one switches the first off. Other chart types and the right
// axis are ignored.
void Chart::applyProportionalAxes(int axisPosition) {
	if ((axisPosition != 0 && axisPosition != 1) || m_model->chartType() != ChartSeriesInfos::ColorGridSeries)
		return;
	const AbstractChartModel::AxisPosition pos = static_cast<AbstractChartModel::AxisPosition>(axisPosition);
	const bool xProportional = m_model->axisData(AbstractChartModel::XAxis, 6).toBool();
	const bool yProportional = m_model->axisData(AbstractChartModel::YAxis, 6).toBool();
	if (xProportional && yProportional) {
		// the position just changed wins; the model reports the other one's change
		m_model->setAxisData(false, axisPosition == 0 ? AbstractChartModel::YAxis : AbstractChartModel::XAxis, 6);
		// The change reported for the other axis calls this method again with one flag left, and
		// that call sets up the rescaler.
		return;
	}
	if (!xProportional && !yProportional) {
		if (m_rescaler->isEnabled()) {
			// Switched off before role 7 is applied, so that onAxisChanged() restores the
			// automatic or fixed range without rescaling it again.
			m_rescaler->setEnabled(false);
			onAxisChanged(axisPosition, 7);
		}
		return;
	}
	m_rescaler->setAdjustingLeftAxis(yProportional);
	m_rescaler->setOffset(m_model->axisData(pos, 4).toDouble());
	m_rescaler->setEnabled(true);
	m_rescaler->rescale();
}

void Chart::onSeriesViewChanged(int start, int end, int role) {
	if (m_model == nullptr || m_series.isEmpty())
		return;
	const ChartSeriesInfos::SeriesType type = m_model->chartType();
	if (type != ChartSeriesInfos::LineSeries) {
		// Charts other than line charts hold a single series, so any other range shows that model
		// and chart disagree.
		if (!(start == 0 && end == 0)) {
			reportFailedPrecondition("[Chart::onSeriesViewChanged]", "start == 0 && end == 0");
			return;
		}
		switch (type) {
			case ChartSeriesInfos::BarSeries: applyBarSeriesRole(role); break;
			case ChartSeriesInfos::ColorGridSeries: applyColorGridSeriesRole(role); break;
			case ChartSeriesInfos::VectorFieldSeries: applyVectorFieldSeriesRole(role); break;
			default:
				reportFailedPrecondition("[Chart::onSeriesViewChanged]", "false");
				return;
		}
		replot();
		return;
	}
	// Higher roles mean nothing to a line series and return without a repaint.
	if (role > LINE_SERIES_LAST_ROLE)
		return;
	if (start < 0 || end >= m_series.size() || start > end) {
		reportFailedPrecondition("[Chart::onSeriesViewChanged]", "start <= end && end < m_series.size()");
		return;
	}
	for (int i = start; i <= end; ++i) {
		// The cast needs no check, because the other chart types have left this method above.
		LineSeries * s = static_cast<LineSeries *>(m_series[i]);
		const QVariant v = m_model->seriesData(i, role);
		switch (role) {
			case 1:
			case 2: s->setTitle(m_model->seriesData(i, 2).toString()); break;
			case 3: s->setPen(v.value<QPen>()); break;
			case 4: s->setLineWidth(v.toInt()); break;
			case 5: s->setColor(v.value<QColor>()); break;
			case 6:
				if (v.toBool())
					s->attachToLeftAxis();
				else
					s->attachToRightAxis();
				break;
			case 7: s->setType(static_cast<QwtPlotCurve::CurveStyle>(v.toInt())); break;
			case 8: s->setMarkerStyle(v.toInt()); break;
			case 9: s->setInverted(v.toBool()); break;
			case 11: s->setShowInLegend(v.toBool()); break;
			case 12: s->setMarkerSize(v.toUInt()); break;
			case 13: s->setMarkerFilled(v.toBool()); break;
			case 14: s->setMarkerColor(v.value<QColor>()); break;
			case 15: s->setBrush(v.value<QBrush>()); break;
			default: break;
		}
	}
	replot();
}

// Called after the model has taken the series in, as their data are read from it at the given
// numbers.
void Chart::onSeriesInserted(int start, int end) {
	if (m_model == nullptr)
		return;
	const ChartSeriesInfos::SeriesType type = m_model->chartType();
	if (type == ChartSeriesInfos::BarSeries) {
		if (!insertBarSeriesFromModel())
			reportFailedPrecondition("Chart::onSeriesInserted", "Error in SeriesModel. Series cannot be inserted");
		replot();
		return;
	}
	// Colour grids and vector fields are built in resetView(), not here.
	if (type != ChartSeriesInfos::LineSeries)
		return;
	// Has to run upward: insertLineSeriesFromModel() refuses a number beyond the end of the list,
	// so each series needs its predecessors.
	for (int i = start; i <= end; ++i) {
		if (!insertLineSeriesFromModel(i)) {
			KOR::message("Precondition failed: Error in SeriesModel. Series cannot be inserted", KOR::MSG_ERROR,
						 "Chart::onSeriesInserted", -1);
			break;
		}
	}
	replot();
}

void Chart::onSeriesAboutToBeRemoved(int start, int end) {
	if (m_model == nullptr)
		return;
	const ChartSeriesInfos::SeriesType type = m_model->chartType();
	if (type != ChartSeriesInfos::LineSeries && type != ChartSeriesInfos::BarSeries)
		return;
	// Runs downward because each removal moves the later series down: removing 1 first would turn
	// series 2 into 1.
	for (int i = end; i >= start; --i)
		if (i >= 0)
			removeSeries(static_cast<unsigned int>(i));
	replot();
}

// Locks the series so that they do not read arrays that are about to change; onSeriesChanged()
// unlocks them.
void Chart::onSeriesAboutToBeChanged(int start, int end) {
	if (start < 0 || end >= m_series.size()) {
		reportFailedPrecondition("[Chart::onSeriesAboutToBeChanged]", "start >= 0 && end < m_series.size()");
		return;
	}
	for (int i = start; i <= end; ++i)
		m_series[i]->lockSeries();
}

void Chart::onSeriesChanged(int start, int end) {
	if (m_model != nullptr && start >= 0 && start <= end && end < m_series.size()) {
		AbstractLineSeriesModel * lineModel = qobject_cast<AbstractLineSeriesModel *>(m_model);
		for (int i = start; i <= end; ++i) {
			m_series[i]->unlockSeries();
			// Pointers and count are handed over again, since the model's arrays may have moved or
			// changed their length.
			if (lineModel != nullptr && m_model->chartType() == ChartSeriesInfos::LineSeries)
				static_cast<LineSeries *>(m_series[i])->setData(m_model->seriesData(i, 0).toInt(),
																lineModel->xValues(static_cast<unsigned int>(i)),
																lineModel->yValues(static_cast<unsigned int>(i)));
			else if (m_model->chartType() == ChartSeriesInfos::BarSeries) {
				BarSeries * barSeries = dynamic_cast<BarSeries *>(m_series[i]);
				if (barSeries == nullptr)
					reportFailedPrecondition("[Chart::onSeriesChanged]", "barSeries != nullptr");
				else
					barSeries->setData(qobject_cast<AbstractBarSeriesModel *>(m_model));
			}
		}
	}
	replot();
}

void Chart::onMarkerDataChanged(unsigned int start, unsigned int end, int /*role*/) {
	// every marker role is applied through the whole record
	onMarkerChanged(start, end);
}

void Chart::onMarkerInserted(unsigned int start, unsigned int end) {
	for (unsigned int i = start; i <= end; ++i) {
		if (qobject_cast<AbstractCartesianChartModel *>(m_model) == nullptr) {
			KOR::message("Precondition failed: Error in CartesianModel. Marker cannot be inserted", KOR::MSG_ERROR,
						 "Chart::onMarkerInserted", -1);
			break;
		}
		if (!insertMarkerFromModel(i))
			break;
	}
	replot();
}

void Chart::onMarkerAboutToBeRemoved(unsigned int start, unsigned int end) {
	// Counts down to start without passing below 0 in unsigned arithmetic: start 0 and end 2 visit
	// 2, 1 and 0.
	for (unsigned int i = end + 1; i-- > start;)
		removeMarker(i);
	replot();
}

void Chart::onMarkerChanged(unsigned int start, unsigned int end) {
	if (qobject_cast<AbstractCartesianChartModel *>(m_model) != nullptr) {
		// The range is cut to the markers present, so a larger end does no harm to the list
		// access.
		for (unsigned int i = start; i <= end && i < static_cast<unsigned int>(m_markers.size()); ++i)
			m_markers[static_cast<int>(i)]->setProperties(m_model->markerData(static_cast<int>(i), 0).value<Marker>());
	}
	replot();
}

// QObject sends destroyed() from its own destructor, when the model's derived parts are already
// gone, so no model method may be called here.
void Chart::onModelAboutToBeDeleted() {
	KOR::message("Chart model about to be deleted, setting m_model pointer to nullptr.\n", KOR::MSG_PROGRESS,
				 "[Chart::onModelAboutToBeDeleted]", 4);
	m_model = nullptr;
	// The line series read the model's arrays in place: lock them before anything can repaint,
	// so that neither drawing nor the value lookups touch the freed arrays.
	for (ChartSeries * s : m_series)
		s->lockSeries();
}

// The model's arrays may become invalid before the reset ends. The locked series stay in the list
// until onSeriesModelReset() deletes them.
void Chart::onModelAboutToBeReset() {
	for (ChartSeries * s : m_series)
		s->lockSeries();
}

void Chart::onSeriesModelReset() {
	// resetView() expects empty lists. Unlike in setModel(), the signal connections stay, as the
	// model is the same.
	clearSeriesAndMarkers();
	if (m_model != nullptr)
		resetView();
}

} // namespace PLV
