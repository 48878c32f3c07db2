/*
 * Turns mouse selections into axis ranges of the chart model. Qwt runs the selection and keeps the
 * zoom stack; accept rejects tiny drags and enlarges small ones, and rescale, called when the
 * stack changes, writes minimum (role 4), maximum (role 3) and the automatic flag (role 7) of each
 * axis concerned. Returning to the base of the stack restores automatic ranges instead. Picking a
 * point borrows the same object by swapping rubber band and state machine until the selection
 * ends.
 */
#include "Plv_PlotZoomer.h"

#include <algorithm>
#include <cstdlib>

#include <qwt_picker_machine.h>
#include <qwt_scale_map.h>

#include "Plv_AbstractChartModel.h"
#include "Plv_ChartSeriesInfos.h"
#include "Plv_Chart.h"

namespace PLV {

namespace {
/*! Smallest drag that zooms, in pixels, in either direction. */
const int MIN_DRAG = 10;
/*! Smallest zoom rectangle in pixels. */
const int MIN_ZOOM_PIXELS = 51;

/*! Grows a pixel range about its centre to at least MIN_ZOOM_PIXELS. */
void grow(int & lo, int & hi) {
	if (hi - lo + 1 >= MIN_ZOOM_PIXELS)
		return;
	// Example: 100 to 119 is 20 pixels wide with centre 109 and becomes 84 to 134, which is 51
	// pixels. The result may reach beyond the canvas.
	const int centre = (lo + hi) / 2;
	lo = centre - MIN_ZOOM_PIXELS / 2;
	hi = lo + MIN_ZOOM_PIXELS - 1;
}
} // namespace

PlotZoomer::PlotZoomer(int xAxis, int yAxis, QWidget * canvas, const ChartAxis * xChartAxis) :
	QwtPlotZoomer(xAxis, yAxis, canvas, false),
	PlotPickerText(xChartAxis)
{
	setTrackerMode(QwtPicker::AlwaysOn);
	setTrackerPen(QPen(Qt::black));
	setRubberBand(QwtPicker::RectRubberBand);
	setRubberBandPen(QPen(QColor(181, 207, 255)));
	// QwtPlotZoomer goes one step back on MouseSelect3 and to the zoom base on MouseSelect2, here
	// the right button and Ctrl with the left one.
	setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton, Qt::NoModifier);
	setMousePattern(QwtEventPattern::MouseSelect2, Qt::LeftButton, Qt::ControlModifier);
}

void PlotZoomer::enablePickMarkerPositionMode() {
	m_pickMarkerPosition = true;
	setTrackerMode(QwtPicker::AlwaysOn);
	setRubberBand(QwtPicker::CrossRubberBand);
	// The picker owns its state machine and deletes the previous one, so a new object is needed at
	// each switch.
	setStateMachine(new QwtPickerClickPointMachine);
}

QSizeF PlotZoomer::minZoomSize() const {
	QSizeF s = QwtPlotZoomer::minZoomSize();
	const Chart * chart = qobject_cast<const Chart *>(plot());
	// Qwt's minimum is a fixed fraction of the base height, which on a logarithmic axis would bar
	// zooming into the low decades.
	if (chart != nullptr && chart->model() != nullptr
		&& chart->model()->axisData(AbstractChartModel::YAxis, 5).toBool())
		s.setHeight(1e-50);
	return s;
}

QwtText PlotZoomer::trackerText(const QPoint & pos) const {
	return composeTrackerText(plot(), rubberBand(), pos);
}

void PlotZoomer::begin() {
	QwtPlotZoomer::begin();
}

bool PlotZoomer::end(bool ok) {
	// Emits selected() for a picked point, so it has to run before the disconnect below.
	const bool result = QwtPlotZoomer::end(ok);
	if (m_pickMarkerPosition) {
		setRubberBand(QwtPicker::RectRubberBand);
		setStateMachine(new QwtPickerDragRectMachine);
		m_pickMarkerPosition = false;
		// Drops every receiver of the point signal; whoever wants another point must connect again
		// for the next pick.
		disconnect(this, static_cast<void (QwtPlotPicker::*)(const QPointF &)>(&QwtPlotPicker::selected), nullptr, nullptr);
	}
	return result;
}

bool PlotZoomer::accept(QPolygon & selection) const {
	// A picked point is a single position and would fail the two-point test below.
	if (rubberBand() == QwtPicker::CrossRubberBand)
		return true;
	if (selection.count() < 2)
		return false;
	const QRect r = QRect(selection.first(), selection.last()).normalized();
	// the size of a drag is the distance the mouse moved
	const QPoint moved = selection.last() - selection.first();
	// One long side is enough: a drag of 200 by 3 pixels passes, and its height then grows to 51.
	if (std::abs(moved.x()) < MIN_DRAG && std::abs(moved.y()) < MIN_DRAG)
		return false;
	int left = r.left(), right = r.right(), top = r.top(), bottom = r.bottom();
	grow(left, right);
	grow(top, bottom);
	selection.resize(2);
	selection[0] = QPoint(left, top);
	selection[1] = QPoint(right, bottom);
	return true;
}

void PlotZoomer::rescale() {
	Chart * chart = qobject_cast<Chart *>(plot());
	if (chart == nullptr)
		return;
	AbstractChartModel * model = chart->model();
	if (model == nullptr) {
		// without a model the zoom acts on the plot alone
		QwtPlotZoomer::rescale();
		return;
	}
	const QRectF z = zoomRect();
	const QRectF s = scaleRect();
	// The plot already shows this rectangle, so the model is left alone and no automatic range is
	// switched off.
	if (qFuzzyCompare(z.left(), s.left()) && qFuzzyCompare(z.top(), s.top())
		&& qFuzzyCompare(z.width(), s.width()) && qFuzzyCompare(z.height(), s.height()))
		return;

	const bool lineModel = model->chartType() == ChartSeriesInfos::LineSeries;
	chart->prohibitUpdate();
	const bool autoReplot = chart->autoReplot();
	chart->setAutoReplot(false);
	using P = AbstractChartModel;
	if (zoomRectIndex() > 0) {
		model->setAxisData(std::min(z.left(), z.right()), P::XAxis, 4);
		model->setAxisData(std::max(z.left(), z.right()), P::XAxis, 3);
		if (lineModel) {
			// the right axis shows the same pixel rows as the left one
			const QwtScaleMap left = chart->canvasMap(QwtPlot::yLeft);
			const QwtScaleMap right = chart->canvasMap(QwtPlot::yRight);
			// Goes through pixels: if the left axis shows 0 to 100 and the right one 0 to 10, a
			// zoom to 20 to 40 gives about 2 to 4 on the right, rounded to whole pixel rows.
			const double r1 = right.invTransform(static_cast<int>(left.transform(z.top())));
			const double r2 = right.invTransform(static_cast<int>(left.transform(z.bottom())));
			model->setAxisData(std::min(r1, r2), P::Y2Axis, 4);
			model->setAxisData(std::max(r1, r2), P::Y2Axis, 3);
		}
		model->setAxisData(std::min(z.top(), z.bottom()), P::YAxis, 4);
		model->setAxisData(std::max(z.top(), z.bottom()), P::YAxis, 3);
		model->setAxisData(false, P::XAxis, 7);
		model->setAxisData(false, P::YAxis, 7);
		if (lineModel)
			model->setAxisData(false, P::Y2Axis, 7);
		chart->setAutoReplot(autoReplot);
		chart->allowUpdateAndReplot();
	}
	else {
		// Back at the zoom base: held updates are let through first, then the automatic flags go
		// off and on again in a second batch, leaving them on whatever they were before.
		chart->setAutoReplot(autoReplot);
		chart->allowUpdateAndReplot();
		chart->prohibitUpdate();
		chart->setAutoReplot(false);
		for (bool on : {false, true}) {
			model->setAxisData(on, P::XAxis, 7);
			model->setAxisData(on, P::YAxis, 7);
			if (lineModel)
				model->setAxisData(on, P::Y2Axis, 7);
		}
		chart->setAutoReplot(autoReplot);
		// replotted, so that the user sees the automatic ranges at once
		chart->allowUpdateAndReplot();
	}
}

} // namespace PLV
