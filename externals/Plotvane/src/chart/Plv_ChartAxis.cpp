/*
 * Applies the scale, label and title settings of one plot axis to the Qwt plot and reads them back
 * from there, so that little besides the date-time flag and the tick limits is kept here. Linear,
 * logarithmic and date-time scales are chosen by exchanging the axis's scale engine, for dates
 * together with its scale draw. Date formats, time spec and label spacing live in those objects,
 * so they have to be set after the scale type. Bounds are read from the current scale division,
 * which is why the setters of bounds update the axes at once.
 */
#include "Plv_ChartAxis.h"

#include <algorithm>
#include <cmath>

#include <qwt_date_scale_draw.h>
#include <qwt_date_scale_engine.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include "Plv_AbstractChartModel.h"
#include "Plv_Chart.h"
#include "Plv_DateScaleDraw.h"

namespace PLV {

namespace {

/*! Invisible character that forbids a line break beside it. */
const QChar WORD_JOINER(0x2060);

/*! The text with every unit in brackets kept on one line: a word joiner between its
	characters ("[m³/m³]" never breaks into "[m³/" and "m³]", "[W/(m·K)]" stays whole).
*/
QString withUnitsKeptWhole(const QString & text) {
	QString out;
	int depth = 0;
	for (int i = 0; i < text.size(); ++i) {
		const QChar c = text[i];
		// The depth drops before the joiner test, so the outermost closing bracket and the text
		// after it get no joiner: in "q [m/s] x" joiners stand before "m", "/" and "s" only. A
		// closing bracket without an opening one leaves the depth at 0.
		if (c == ']' && depth > 0)
			--depth;
		if (depth > 0 && i > 0)
			out += WORD_JOINER;
		out += c;
		// Raised only after the bracket is appended, so no joiner precedes an outermost opening
		// bracket and the line may still break before the unit.
		if (c == '[')
			++depth;
	}
	return out;
}

} // namespace

namespace {

/*! Bounds closer than this count as unchanged. */
const double UNCHANGED_EPS = 1e-10;
/*! Smallest bound of a logarithmic axis in the unchanged check. */
const double LOG_FLOOR = 1e-300;

/*! A bound widened by a tenth of its magnitude (direction +1 up, -1 down). */
double widened(double value, double direction) {
	// The magnitude keeps the direction right for negative values: -10 widened down gives -11,
	// whereas a plain factor of 0.9 would move it up to -9. Zero stays zero, which setMinMax()
	// handles separately.
	return value + direction * 0.1 * std::fabs(value);
}

} // namespace

ChartAxis::ChartAxis(Chart * chart, int axisId) :
	m_chart(chart),
	m_axisId(axisId),
	m_verticalAxis(axisId == QwtPlot::yLeft || axisId == QwtPlot::yRight)
{
	// The checks only report; construction goes on, and the methods below use the chart pointer
	// without testing it again.
	if (!(m_verticalAxis || m_axisId == QwtPlot::xTop || m_axisId == QwtPlot::xBottom))
		Chart::reportFailedPrecondition("[ChartAxis::ChartAxis]",
										"m_verticalAxis || m_axisId == QwtPlot::xTop || m_axisId == QwtPlot::xBottom");
	if (m_chart == nullptr)
		Chart::reportFailedPrecondition("[ChartAxis::ChartAxis]", "m_chart != 0");
}

bool ChartAxis::hasSeriesAttached() const {
	const AbstractChartModel * model = m_chart->model();
	if (model == nullptr)
		return false;
	// Horizontal axes are shared by all series, so one series is enough. Vertical axes depend on
	// series role 6, where true means left and false means right.
	if (!m_verticalAxis)
		return model->seriesCount() > 0;
	const bool isLeft = m_axisId == QwtPlot::yLeft;
	for (int i = 0; i < model->seriesCount(); ++i)
		if (model->seriesData(i, 6).toBool() == isLeft)
			return true;
	return false;
}

bool ChartAxis::isAutoScaleEnabled() const {
	return m_chart->axisAutoScale(m_axisId);
}

bool ChartAxis::isLogarithmic() const {
	return dynamic_cast<const QwtLogScaleEngine *>(m_chart->axisScaleEngine(m_axisId)) != nullptr;
}

bool ChartAxis::isVisible() const {
	return m_chart->axisEnabled(m_axisId);
}

QwtText ChartAxis::label(double value, int format) const {
	const QwtScaleDraw * draw = m_chart->axisScaleDraw(m_axisId);
	// The format applies to date-time axes only; other scale draws write the label their own way.
	if (const DateScaleDraw * dateDraw = dynamic_cast<const DateScaleDraw *>(draw))
		return dateDraw->dateLabel(value, format);
	if (draw != nullptr)
		return draw->label(value);
	return QwtText(QString("%L1").arg(value));
}

QFont ChartAxis::labelFont() const {
	return m_chart->axisFont(m_axisId);
}

int ChartAxis::labelSpacing() const {
	const QwtScaleDraw * draw = m_chart->axisScaleDraw(m_axisId);
	if (draw == nullptr) {
		Chart::reportFailedPrecondition("[ChartAxis::labelSpacing]", "m_chart->axisScaleDraw(m_axisId) != NULL");
		return 0;
	}
	return static_cast<int>(draw->spacing());
}

double ChartAxis::maximum() const {
	return m_chart->axisScaleDiv(m_axisId).upperBound();
}

double ChartAxis::minimum() const {
	return m_chart->axisScaleDiv(m_axisId).lowerBound();
}

QString ChartAxis::title() const {
	// the title as set, without the joiners that keep its unit together
	return m_chart->axisTitle(m_axisId).text().remove(WORD_JOINER);
}

QFont ChartAxis::titleFont() const {
	return m_chart->axisTitle(m_axisId).font();
}

int ChartAxis::titleSpacing() const {
	const QwtScaleWidget * w = m_chart->axisWidget(m_axisId);
	if (w == nullptr) {
		Chart::reportFailedPrecondition("[ChartAxis::titleSpacing]", "m_chart->axisWidget(m_axisId) != NULL");
		return 0;
	}
	return w->spacing();
}

void ChartAxis::setAutoScaleEnabled(bool on) {
	if (on)
		m_chart->setAxisAutoScale(m_axisId, true);
	else
		m_chart->setAxisScaleDiv(m_axisId, m_chart->axisScaleDiv(m_axisId));
}

void ChartAxis::setAxisLabelAlignment(int horizontal, int vertical) {
	// Values outside 0 to 2 add no flag for their direction.
	Qt::Alignment align;
	switch (horizontal) {
		case 0: align |= Qt::AlignLeft; break;
		case 1: align |= Qt::AlignRight; break;
		case 2: align |= Qt::AlignHCenter; break;
		default: break;
	}
	switch (vertical) {
		case 0: align |= Qt::AlignTop; break;
		case 1: align |= Qt::AlignBottom; break;
		case 2: align |= Qt::AlignVCenter; break;
		default: break;
	}
	m_chart->setAxisLabelAlignment(m_axisId, align);
}

void ChartAxis::setAxisLabelRotation(double degrees) {
	m_chart->setAxisLabelRotation(m_axisId, degrees);
}

void ChartAxis::setAxisMaxMajor(int n) {
	m_maxMajor = n;
	m_chart->setAxisMaxMajor(m_axisId, n);
}

void ChartAxis::setAxisMaxMinor(int n) {
	m_maxMinor = n;
	m_chart->setAxisMaxMinor(m_axisId, n);
}

void ChartAxis::setDateTime(bool on) {
	// Without this return a repeated call would replace the draw and lose the formats and time
	// spec already set on it.
	if (on == m_dateTime)
		return;
	if (on) {
		// The plot takes ownership of the new draw and engine and deletes the old ones, so
		// pointers fetched earlier are no longer valid. Both are exchanged together, since the
		// setters below expect the matching pair while the flag is set.
		m_chart->setAxisScaleDraw(m_axisId, new DateScaleDraw);
		m_chart->setAxisScaleEngine(m_axisId, new DateScaleEngine);
	}
	else {
		m_chart->setAxisScaleDraw(m_axisId, new QwtScaleDraw);
		m_chart->setAxisScaleEngine(m_axisId, new QwtLinearScaleEngine(10));
	}
	m_dateTime = on;
}

void ChartAxis::setDateTimeFormats(const QList<QString> & formats) {
	if (!m_dateTime)
		return;
	DateScaleDraw * draw = dynamic_cast<DateScaleDraw *>(m_chart->axisScaleDraw(m_axisId));
	if (draw == nullptr) {
		Chart::reportFailedPrecondition("[ChartAxis::setDateTimeFormats]", "scaleDraw != nullptr");
		return;
	}
	draw->setDateFormats(formats);
	m_chart->axisWidget(m_axisId)->update();
}

void ChartAxis::setDateTimeSpec(Qt::TimeSpec spec) {
	if (!m_dateTime)
		return;
	DateScaleDraw * draw = dynamic_cast<DateScaleDraw *>(m_chart->axisScaleDraw(m_axisId));
	if (draw == nullptr) {
		Chart::reportFailedPrecondition("[ChartAxis::setDateTimeSpec]", "scaleDraw != nullptr");
		return;
	}
	// Draw and engine are both looked up before either is changed, so a failure leaves them
	// consistent. They need the same time spec, or ticks would be placed in one time zone and
	// labelled in another.
	DateScaleEngine * engine = dynamic_cast<DateScaleEngine *>(m_chart->axisScaleEngine(m_axisId));
	if (engine == nullptr) {
		Chart::reportFailedPrecondition("[ChartAxis::setDateTimeSpec]", "scaleEngine != nullptr");
		return;
	}
	draw->setTimeSpec(spec);
	engine->setTimeSpec(spec);
	m_chart->axisWidget(m_axisId)->update();
}

void ChartAxis::setLabelFont(const QFont & font) {
	m_chart->setAxisFont(m_axisId, font);
}

void ChartAxis::setLabelSpacing(int spacing) {
	QwtScaleDraw * draw = m_chart->axisScaleDraw(m_axisId);
	if (draw == nullptr) {
		Chart::reportFailedPrecondition("[ChartAxis::setLabelSpacing]", "m_chart->axisScaleDraw(m_axisId) != NULL");
		return;
	}
	draw->setSpacing(spacing);
	m_chart->axisWidget(m_axisId)->update();
}

void ChartAxis::setLinear() {
	setDateTime(false);
	// Needed although setDateTime() also installs a linear engine: on a logarithmic axis that call
	// returns early, and only this line replaces the engine.
	m_chart->setAxisScaleEngine(m_axisId, new QwtLinearScaleEngine(10));
	m_chart->autoRefresh();
}

void ChartAxis::setLogarithmic() {
	if (isLogarithmic())
		return;
	// Must come before the logarithmic engine is set, because leaving date-time mode installs a
	// linear engine that would otherwise replace it.
	setDateTime(false);
	m_chart->setAxisScaleEngine(m_axisId, new QwtLogScaleEngine(10));
	m_chart->autoRefresh();
}

void ChartAxis::setMinMax(double minValue, double maxValue) {
	const double lower = minimum();
	const double upper = maximum();
	if (isLogarithmic()) {
		// Logarithmic bounds are compared by exponent, as tiny values differ by less than the
		// tolerance: 1e-12 and 2e-12 are 1e-12 apart, but 0.3 in the logarithm. The floor keeps
		// zero and negative bounds out of the logarithm. A NaN bound makes the comparison false
		// and so goes on to the handling below.
		const double dMin = std::log10(std::max(minValue, LOG_FLOOR)) - std::log10(std::max(lower, LOG_FLOOR));
		const double dMax = std::log10(std::max(maxValue, LOG_FLOOR)) - std::log10(std::max(upper, LOG_FLOOR));
		if (std::fabs(dMin) < UNCHANGED_EPS && std::fabs(dMax) < UNCHANGED_EPS)
			return;
	}
	else if (std::fabs(minValue - lower) < UNCHANGED_EPS && std::fabs(maxValue - upper) < UNCHANGED_EPS)
		return;

	// With no bound to derive a range from, the axis shows 0 to 1.
	if (std::isnan(minValue) && std::isnan(maxValue)) {
		m_chart->setAxisScale(m_axisId, 0, 1);
		m_chart->updateAxes();
		m_chart->autoRefresh();
		return;
	}
	// A missing or collapsed range is widened by a tenth of the magnitude, outwards, so
	// that negative values keep the axis the right way round.
	if (std::isnan(minValue))
		minValue = widened(maxValue, -1);
	// At most one bound was missing here, so the other is a real number: 50 and NaN become 50 to
	// 55, NaN and 20 become 18 to 20. A lone 0 yields 0 to 0 and is resolved by the next step.
	if (std::isnan(maxValue))
		maxValue = widened(minValue, +1);
	// Equal bounds are spread both ways: 5 gives 4.5 to 5.5, and -5 gives -5.5 to -4.5. Zero has
	// no tenth to add, so it becomes 0 to 1.
	if (minValue == maxValue) {
		if (minValue != 0) {
			minValue = widened(minValue, -1);
			maxValue = widened(maxValue, +1);
		}
		else {
			minValue = 0;
			maxValue = 1;
		}
	}
	m_chart->setAxisScale(m_axisId, minValue, maxValue);
	// A fixed scale reaches the scale division only here; without it minimum() and maximum() would
	// not yet return the new bounds.
	m_chart->updateAxes();
	m_chart->autoRefresh();
}

void ChartAxis::setMinimum(double value) {
	if (std::fabs(minimum() - value) < UNCHANGED_EPS)
		return;
	// The other bound is taken from the current division and becomes fixed too, because setting a
	// scale ends auto-scaling.
	m_chart->setAxisScale(m_axisId, value, maximum());
	m_chart->updateAxes();
	m_chart->autoRefresh();
}

void ChartAxis::setMaximum(double value) {
	if (std::fabs(maximum() - value) < UNCHANGED_EPS)
		return;
	m_chart->setAxisScale(m_axisId, minimum(), value);
	m_chart->updateAxes();
	m_chart->autoRefresh();
}

void ChartAxis::setTitle(QString title) {
	title = withUnitsKeptWhole(title);
	QwtText text(title, QwtText::RichText);
	// The new text object would start with a default font, so the current title font is carried
	// over; the paint attribute makes Qwt use it instead of the widget's font.
	text.setFont(m_chart->axisTitle(m_axisId).font());
	text.setPaintAttribute(QwtText::PaintUsingTextFont, true);
	// a title longer than its axis breaks into lines instead of being cut at the chart's edge
	text.setRenderFlags(text.renderFlags() | Qt::TextWordWrap);
	m_chart->setAxisTitle(m_axisId, text);
}

void ChartAxis::setTitleFont(const QFont & font) {
	// Working on a copy of the current title keeps its text, joiners and wrapping while only the
	// font changes.
	QwtText text = m_chart->axisTitle(m_axisId);
	text.setFont(font);
	text.setPaintAttribute(QwtText::PaintUsingTextFont, true);
	m_chart->setAxisTitle(m_axisId, text);
}

void ChartAxis::setTitleInverted(bool on) {
	QwtScaleWidget * w = m_chart->axisWidget(m_axisId);
	if (w == nullptr) {
		Chart::reportFailedPrecondition("[ChartAxis::setTitleInverted]", "m_chart->axisWidget(m_axisId) != NULL");
		return;
	}
	w->setLayoutFlag(QwtScaleWidget::TitleInverted, on);
}

void ChartAxis::setTitleSpacing(int spacing) {
	QwtScaleWidget * w = m_chart->axisWidget(m_axisId);
	if (w == nullptr) {
		Chart::reportFailedPrecondition("[ChartAxis::setTitleSpacing]", "m_chart->axisWidget(m_axisId) != NULL");
		return;
	}
	// The requested value covers the whole extent of the axis widget, not just the gap. The widget
	// is therefore laid out with no gap and measured across the axis, and the remainder becomes
	// the gap: 60 requested with 45 measured gives 15. titleSpacing() returns this gap, not the
	// value passed in.
	w->setSpacing(0);
	m_chart->updateLayout();
	const int extent = m_verticalAxis ? w->width() : w->height();
	w->setSpacing(spacing - extent);
}

void ChartAxis::setVisible(bool on) {
	m_chart->enableAxis(m_axisId, on);
}

} // namespace PLV
