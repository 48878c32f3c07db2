/*
 * Shows sets of bars, one set per category position, through a Qwt multi bar chart. setData copies
 * the model's values into samples and hands the category texts to the label scale draw that the
 * constructor put on the bottom axis; the destructor takes that scale draw away again. The
 * appearance setters share one pattern: symbolFrom copies the bar's present symbol, one property
 * is changed, and the copy replaces the old symbol.
 */
#include "Plv_BarSeries.h"

#include <cmath>

#include <qwt_scale_draw.h>
#include <qwt_text.h>

#include "Plv_AbstractBarSeriesModel.h"
#include "Plv_BarLabelScaleDraw.h"
#include "Plv_Chart.h"

namespace PLV {

namespace {
/*! Bars whose extent along the category axis reaches half a category beyond the first and
	last position, so that the automatic scale shows the outer groups whole.
*/
class BarChartItem : public QwtPlotMultiBarChart {
public:
	explicit BarChartItem(const QString & title) : QwtPlotMultiBarChart(title) {}
	QRectF boundingRect() const override {
		QRectF r = QwtPlotMultiBarChart::boundingRect();
		const size_t n = dataSize();
		if (n == 0)
			return r;
		// The step is the distance between neighbouring positions, by which the outer bars get
		// their room: positions 0, 2 and 5 give the step 2 and the range -1 to 6. A single
		// position keeps the step 1.
		double step = 1;
		for (size_t i = 1; i < n; ++i) {
			const double d = std::abs(sample(i).value - sample(i - 1).value);
			if (d > 0 && (i == 1 || d < step))
				step = d;
		}
		// Upright bars have their categories along x, horizontal ones along y, so the widening
		// follows the orientation.
		if (orientation() == Qt::Vertical)
			r.adjust(-step / 2, 0, step / 2, 0);
		else
			r.adjust(0, -step / 2, 0, step / 2);
		return r;
	}
};
} // namespace

BarSeries::BarSeries(Chart * chart, const QString & title) :
	ChartSeries(new BarChartItem(title), chart)
{
	// The plot takes ownership of the scale draw and deletes the one it had.
	if (chart != nullptr)
		chart->setAxisScaleDraw(QwtPlot::xBottom, new BarLabelScaleDraw(Qt::Vertical));
}

BarSeries::~BarSeries() {
	// a chart that shows another model next must not keep the category labels
	if (m_chart != nullptr && dynamic_cast<BarLabelScaleDraw *>(m_chart->axisScaleDraw(QwtPlot::xBottom)) != nullptr) {
		QwtScaleDraw * plain = new QwtScaleDraw;
		plain->setPenWidth(1);
		m_chart->setAxisScaleDraw(QwtPlot::xBottom, plain);
	}
}

// Nothing is stored until every set has been read, so a false result leaves the earlier samples
// and counts in place.
bool BarSeries::setData(const AbstractBarSeriesModel * model) {
	if (model == nullptr)
		return false;
	const int n = model->seriesData(0, 0).toInt();
	if (n <= 0)
		return false;
	const int m = static_cast<int>(model->yValuesCount());
	const double * x = model->xValues();
	if (x == nullptr || m == 0)
		return false;
	QVector<QwtSetSample> samples;
	samples.reserve(n);
	for (int i = 0; i < n; ++i) {
		const double * y = model->yValues(static_cast<unsigned int>(i));
		if (y == nullptr)
			return false;
		// The values are copied, so the samples do not depend on the model's arrays afterwards.
		QVector<double> values(m);
		for (int j = 0; j < m; ++j)
			values[j] = y[j];
		samples.push_back(QwtSetSample(x[i], values));
	}
	m_setCount = n;
	m_valuesPerSet = m;
	item()->setSamples(samples);
	if (m_chart != nullptr)
		if (BarLabelScaleDraw * draw = dynamic_cast<BarLabelScaleDraw *>(m_chart->axisScaleDraw(QwtPlot::xBottom))) {
			draw->setLabels(model->xLabels());
			// New labels can need a different amount of room below the canvas.
			m_chart->updateLayout();
		}
	return true;
}

// Returns a new symbol that the caller must pass to setSymbol, which takes ownership and deletes
// the old one. Copying palette, frame and line width keeps the properties that the caller does not
// change; a bar without a symbol starts with a plain frame of width 1.
QwtColumnSymbol * BarSeries::symbolFrom(unsigned int index) const {
	QwtColumnSymbol * s = new QwtColumnSymbol(QwtColumnSymbol::Box);
	const QwtColumnSymbol * current = static_cast<const QwtPlotMultiBarChart *>(m_ser)->symbol(static_cast<int>(index));
	if (current != nullptr) {
		s->setPalette(current->palette());
		s->setFrameStyle(current->frameStyle());
		s->setLineWidth(current->lineWidth());
	}
	else {
		s->setFrameStyle(QwtColumnSymbol::Plain);
		s->setLineWidth(1);
	}
	return s;
}

// The index counts the bars within a set, so the change shows on that bar in every set.
void BarSeries::setBarPalette(unsigned int index, const QPalette & palette) {
	QwtColumnSymbol * s = symbolFrom(index);
	s->setPalette(palette);
	item()->setSymbol(static_cast<int>(index), s);
}

void BarSeries::setBarColor(unsigned int index, const QColor & color) {
	QwtColumnSymbol * s = symbolFrom(index);
	QPalette p = s->palette();
	// A box symbol is filled with the Window brush and its plain frame drawn with the Dark one, so
	// this gives a coloured bar with a black frame.
	p.setColor(QPalette::Window, color);
	p.setBrush(QPalette::Dark, QBrush(Qt::black, Qt::SolidPattern));
	s->setPalette(p);
	item()->setSymbol(static_cast<int>(index), s);
}

void BarSeries::setBarFrameStyle(unsigned int index, QwtColumnSymbol::FrameStyle style) {
	QwtColumnSymbol * s = symbolFrom(index);
	s->setFrameStyle(style);
	item()->setSymbol(static_cast<int>(index), s);
}

void BarSeries::setBarLineWidth(unsigned int index, int width) {
	QwtColumnSymbol * s = symbolFrom(index);
	s->setLineWidth(width);
	item()->setSymbol(static_cast<int>(index), s);
}

void BarSeries::setBarTitles(const QList<QString> & titles) {
	// Titles are matched to bars by position within a set, not to categories.
	QList<QwtText> t;
	for (const QString & s : titles)
		t.push_back(QwtText(s));
	item()->setBarTitles(t);
}

void BarSeries::setBaseline(double baseline) { item()->setBaseline(baseline); }
void BarSeries::setLayoutHint(double hint) { item()->setLayoutHint(hint); }
void BarSeries::setLayoutPolicy(QwtPlotAbstractBarChart::LayoutPolicy policy) { item()->setLayoutPolicy(policy); }
void BarSeries::setMargin(int margin) { item()->setMargin(margin); }
void BarSeries::setSpacing(int spacing) { item()->setSpacing(spacing); }
// Also decides along which axis the item's bounding rectangle is widened by half a category.
void BarSeries::setOrientation(Qt::Orientation orientation) { item()->setOrientation(orientation); }
void BarSeries::setBarChartStyle(QwtPlotMultiBarChart::ChartStyle style) { item()->setStyle(style); }

} // namespace PLV
