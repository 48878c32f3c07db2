/*	Tests of the graphical solver's own progress charts: the axis tick rules (with the empty,
	short and inverted ranges that used to divide by zero), zoom and reset signals, the series
	IDs and the secondary axes, zoom and pan with the mouse, the rendered colours, the
	settings document and the refused NaN data.
*/
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <gui/VallornGuiTestSupport.h>

#include "qlevchartaxis.h"
#include "qlevchartwidget.h"
#include "qlevdefaultchartseries.h"

namespace {

/*! Metrics of a fixed font, and the axis length that gives the intervals an axis of `pixels`
	would give with a tick font 13 pixels high.
*/
struct Metrics {
	Metrics() : font("DejaVu Sans", 9), fm(font) {}
	double lengthFor13px(double pixels) const { return pixels * fm.height() / 13.0; }
	QFont			font;
	QFontMetricsF	fm;
};

struct TickCase {
	const char *	name;
	bool			automatic;
	double			fixedMin, fixedMax;		///< range before the update when not automatic
	double			dataMin, dataMax;
	double			pixels;					///< vertical axis length for a 13-pixel font
	double			min, max;				///< expected range
	double			firstTick, step;		///< expected ticks (NaN: only finite and inside)
	int				count;					///< expected intervals (-1: at least 1)
};

std::ostream & operator<<(std::ostream & os, const TickCase & c) { return os << c.name; }

const double ANY = std::numeric_limits<double>::quiet_NaN();

const TickCase TICK_CASES[] = {
	{ "AutomaticWidensToSteps", true, 0, 0, 0.3, 9.7, 200, 0, 10, 0, 2, 5 },
	{ "FixedPullsOuterTicksInside", false, 0.3, 9.7, 0.3, 9.7, 200, 0.3, 9.7, 2, 2, 3 },
	{ "ConstantZero", true, 0, 0, 0, 0, 200, 0, 1, ANY, ANY, -1 },
	// widened to 245..255, then to whole steps of 2
	{ "ConstantValue", true, 0, 0, 250, 250, 200, 244, 256, 244, 2, 6 },
	// a short axis keeps one interval instead of dividing by zero
	{ "TenPixelAxis", true, 0, 0, 0, 10, 10, 0, 10, 0, 10, 1 },
	// a fixed empty range over data from 0 is widened by its own value
	{ "FixedEmptyRangeOverDataFromZero", false, 5, 5, 0, 3, 200, 4.95, 5.05, ANY, ANY, -1 },
	// a settings document may give Min above Max: the range is turned round
	{ "FixedInvertedRange", false, 5, 3, 0, 10, 200, 3, 5, ANY, ANY, -1 }
};

class AxisTicks : public ::testing::TestWithParam<TickCase> {};

} // namespace


TEST_P(AxisTicks, RangeAndTicksOfAVerticalAxis) {
	const TickCase & c = GetParam();
	Metrics m;
	QLEVChartAxis axis;
	if (!c.automatic) {
		axis.setAutomaticScaling(false);
		axis.setRange(c.fixedMin, c.fixedMax);
	}
	const int count = axis.updateRange(c.dataMin, c.dataMax, m.lengthFor13px(c.pixels), m.fm, false);
	EXPECT_NEAR(axis.m_minimum, c.min, 1e-9);
	EXPECT_NEAR(axis.m_maximum, c.max, 1e-9);
	EXPECT_EQ(count, axis.m_tickCount);
	if (c.count >= 0)
		EXPECT_EQ(axis.m_tickCount, c.count);
	else
		EXPECT_GE(axis.m_tickCount, 1);
	ASSERT_TRUE(std::isfinite(axis.m_tickStep));
	EXPECT_GT(axis.m_tickStep, 0);
	if (!std::isnan(c.firstTick)) {
		EXPECT_NEAR(axis.m_firstTick, c.firstTick, 1e-9);
		EXPECT_NEAR(axis.m_tickStep, c.step, 1e-9);
	}
	// every tick lies inside the range
	for (int i = 0; i <= axis.m_tickCount; ++i) {
		const double v = axis.m_firstTick + i * axis.m_tickStep;
		EXPECT_GE(v, axis.m_minimum - 1e-9);
		EXPECT_LE(v, axis.m_maximum + 1e-9);
	}
}

INSTANTIATE_TEST_SUITE_P(Ranges, AxisTicks, ::testing::ValuesIn(TICK_CASES),
						 [](const ::testing::TestParamInfo<TickCase> & i) { return std::string(i.param.name); });


TEST(AxisTicks, HorizontalPassesFitTheWidestLabel) {
	Metrics m;
	for (double length : { 10.0, 400.0, 1000.0 }) {
		SCOPED_TRACE(length);
		QLEVChartAxis axis;
		axis.setNumberFormat('f');
		axis.setPrecision(4);
		axis.updateRange(1000, 98765, length, m.fm, true);
		ASSERT_GE(axis.m_tickCount, 1);
		ASSERT_TRUE(std::isfinite(axis.m_tickStep));
		const double distance = axis.m_tickStep / (axis.m_maximum - axis.m_minimum) * length;
		double widest = 0;
		for (int j = 0; j <= axis.m_tickCount; ++j)
			widest = std::max(widest, 1.2 * m.fm.horizontalAdvance(
									QString("%1").arg(axis.m_firstTick + j * axis.m_tickStep, 0, 'f', 4)));
		// a 10-pixel axis cannot fit a label: it keeps one interval count without dividing by zero
		if (length > 10) {
			EXPECT_TRUE(widest <= distance || axis.m_tickCount <= 1) << widest << " > " << distance;
		}
	}
}


// Fixed-point labels never repeat: the automatic step is at least the last shown decimal, so
// a count axis (no decimals) over a small range steps by whole numbers.
TEST(AxisTicks, FixedPointLabelsAreDistinct) {
	struct Case { double dataMax; int precision; double pixels; double minStep; };
	const Case cases[] = {
		{ 3, 0, 400, 1 },		// a few failures on a tall axis
		{ 0.4, 0, 400, 1 },		// less than one
		{ 7, 0, 150, 1 },
		{ 0.3, 1, 400, 0.1 },
		{ 5000, 0, 400, 1 },	// a wide range keeps its coarse steps
	};
	Metrics m;
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.dataMax << " precision " << c.precision);
		QLEVChartAxis axis;
		axis.setNumberFormat('f');
		axis.setPrecision(c.precision);
		axis.updateRange(0, c.dataMax, m.lengthFor13px(c.pixels), m.fm, false);
		EXPECT_GE(axis.m_tickStep, c.minStep - 1e-12);
		QStringList labels;
		for (int j = 0; j <= axis.m_tickCount; ++j)
			labels << tickLabelText(axis.m_firstTick + j * axis.m_tickStep, axis.m_maximum, 'f', c.precision);
		EXPECT_GE(labels.size(), 2);
		EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(", ").toStdString();
		EXPECT_GE(axis.m_maximum, c.dataMax);
	}
}


TEST(AxisTicks, RoundingNoiseLabelledZeroOnGeneralAxesOnly) {
	EXPECT_EQ(tickLabelText(1e-16, 10, 'g', 2), "0");
	EXPECT_EQ(tickLabelText(2, 10, 'g', 2), "2");
	EXPECT_EQ(tickLabelText(1e-16, 10, 'e', 1), "1.0e-16");
	EXPECT_EQ(tickLabelText(0.001, 10, 'f', 3), "0.001");
}


TEST(AxisSignals, ZoomResetAndRangeSignals) {
	QLEVChartAxis axis;
	QSignalSpy changed(&axis, &QLEVChartAxis::axisChanged);
	QSignalSpy zoomed(&axis, &QLEVChartAxis::zoomed);
	axis.setRange(1, 2);
	EXPECT_EQ(changed.count(), 0);		// automatic scaling overwrites it anyway

	axis.zoom(0, -1);					// the reset: off and on again
	EXPECT_EQ(changed.count(), 2);
	ASSERT_EQ(zoomed.count(), 1);
	EXPECT_TRUE(axis.automaticScaling());

	changed.clear();
	zoomed.clear();
	axis.zoom(2, 4);
	EXPECT_FALSE(axis.automaticScaling());
	EXPECT_EQ(changed.count(), 3);		// scaling off, minimum, maximum
	ASSERT_EQ(zoomed.count(), 1);
	EXPECT_EQ(zoomed.at(0).at(0).toDouble(), 2.0);
	EXPECT_EQ(zoomed.at(0).at(1).toDouble(), 4.0);
	EXPECT_EQ(axis.m_minimum, 2.0);
	EXPECT_EQ(axis.m_maximum, 4.0);

	changed.clear();
	axis.setRange(5, 6);				// fixed range: announced
	EXPECT_EQ(changed.count(), 1);
	axis.setNumberFormat('f');
	axis.setNumberFormat('f');
	axis.setPrecision(3);
	EXPECT_EQ(changed.count(), 3);
}


TEST(ChartSeries, NaNDataRefusedInfiniteDataBound) {
	QLEVDefaultChartSeries s;
	const double x[] = { 0, 1, 2, 3, 4 };
	const double y[] = { 1, 2, 3, std::nan(""), 5 };
	s.setData(5, x, y);
	EXPECT_EQ(s.m_count, 0);
	EXPECT_EQ(s.m_x, nullptr);
	EXPECT_EQ(s.m_xMin, 0.0);
	EXPECT_EQ(s.m_xMax, 1.0);
	EXPECT_EQ(s.m_yMax, 1.0);

	const double inf = std::numeric_limits<double>::infinity();
	const double y2[] = { -inf, 2, 3, 4, 7 };
	s.setData(5, x, y2);
	EXPECT_EQ(s.m_count, 5);
	EXPECT_EQ(s.m_yMin, -inf);
	EXPECT_EQ(s.m_yMax, 7.0);
	EXPECT_EQ(s.m_xMax, 4.0);
}


TEST(ChartWidget, SeriesIdsNamesAndColours) {
	QLEVChartWidget chart;
	QLEVDefaultChartSeries * a = new QLEVDefaultChartSeries;
	QLEVDefaultChartSeries * b = new QLEVDefaultChartSeries;
	// the counter runs over the process: b is the next series after a
	EXPECT_EQ(b->id(), a->id() + 1);
	EXPECT_EQ(b->m_name, QString("Data series %1").arg(b->id() + 1));
	EXPECT_EQ(QLEVDefaultChartSeries::defaultColor(a->id() + 20), a->m_color);
	a->setID(-3);
	b->setID(-3);
	EXPECT_EQ(chart.addSeries(a), -3);
	EXPECT_EQ(chart.addSeries(b), 1);			// the largest ID, at least 0, plus one
	EXPECT_EQ(a->parent(), &chart);
	QLEVDefaultChartSeries * c = new QLEVDefaultChartSeries;
	c->setID(1);
	EXPECT_EQ(chart.addSeries(c), 2);
	EXPECT_EQ(chart.seriesCount(), 3);
}


TEST(ChartWidget, SecondaryAxesMirrorOrScaleOnTheirOwn) {
	QLEVChartWidget chart;
	chart.resize(400, 300);
	chart.setMarginTop(10);
	chart.setMarginBottom(50);
	chart.setX2AxisVisible(true);
	EXPECT_EQ(chart.marginTop(), 50);
	chart.setX2AxisVisible(false);

	const double x[] = { 0, 10 };
	const double y1[] = { 0, 1 };
	const double y2[] = { 0, 100 };
	QLEVDefaultChartSeries * left = new QLEVDefaultChartSeries;
	QLEVDefaultChartSeries * right = new QLEVDefaultChartSeries;
	right->m_yAxis = 1;
	left->setData(2, x, y1);
	right->setData(2, x, y2);
	chart.addSeries(left);
	chart.addSeries(right);
	chart.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
	chart.updateChart();
	// hidden secondary y axis: both series feed the primary one, the right edge repeats its ticks
	EXPECT_GE(chart.m_yAxis->m_maximum, 100);
	EXPECT_EQ(chart.m_y2Axis->m_tickCount, chart.m_yAxis->m_tickCount);
	EXPECT_EQ(chart.m_y2Axis->m_firstTick, chart.m_yAxis->m_firstTick);
	chart.setY2AxisVisible(true);
	EXPECT_EQ(chart.marginRight(), chart.marginLeft());
	EXPECT_LE(chart.m_yAxis->m_maximum, 1.5);
	EXPECT_GE(chart.m_y2Axis->m_maximum, 100);
}


namespace {

/*! A shown chart 400 x 300 with one series over x 0..10, y 0..10, rendered. */
struct ShownChart {
	ShownChart() {
		chart.resize(400, 300);
		series = new QLEVDefaultChartSeries;
		series->setData(3, x, y);
		chart.addSeries(series);
		chart.show();
		EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
		chart.updateChart();
	}
	QPoint at(double fx, double fy) const {
		const QRectF a = chart.plotArea();
		return QPoint(static_cast<int>(a.left() + fx * a.width()), static_cast<int>(a.top() + fy * a.height()));
	}
	QLEVChartWidget				chart;
	QLEVDefaultChartSeries *	series;
	double						x[3] = { 0, 5, 10 };
	double						y[3] = { 0, 10, 5 };
};

/*! A drag with the button: press, one move with the button held, release. */
void drag(QWidget * w, Qt::MouseButton button, const QPoint & from, const QPoint & to) {
	QTest::mousePress(w, button, Qt::NoModifier, from);
	QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
	QApplication::sendEvent(w, &move);
	QTest::mouseRelease(w, button, Qt::NoModifier, to);
}

} // namespace


TEST(ChartWidget, MouseZoomToTheDraggedFractionsAndReset) {
	ShownChart s;
	QLEVChartAxis & xa = *s.chart.m_xAxis;
	QLEVChartAxis & ya = *s.chart.m_yAxis;
	const double x0 = xa.m_minimum, xr = xa.m_maximum - xa.m_minimum;
	const double y0 = ya.m_minimum, yr = ya.m_maximum - ya.m_minimum;
	const QRectF area = s.chart.plotArea();
	const QPoint from = s.at(0.2, 0.3);
	const QPoint to = s.at(0.6, 0.9);
	drag(&s.chart, Qt::LeftButton, from, to);
	const double a = (from.x() - area.left()) / area.width();
	const double b = (to.x() - area.left()) / area.width();
	EXPECT_FALSE(xa.automaticScaling());
	EXPECT_NEAR(xa.m_minimum, x0 + a * xr, 1e-9);
	EXPECT_NEAR(xa.m_maximum, x0 + b * xr, 1e-9);
	const double ay = (area.bottom() - from.y()) / area.height();
	const double by = (area.bottom() - to.y()) / area.height();
	EXPECT_NEAR(ya.m_minimum, y0 + by * yr, 1e-9);
	EXPECT_NEAR(ya.m_maximum, y0 + ay * yr, 1e-9);

	// a click without movement changes nothing
	const double zoomedMin = xa.m_minimum;
	QTest::mouseClick(&s.chart, Qt::LeftButton, Qt::NoModifier, s.at(0.5, 0.5));
	EXPECT_EQ(xa.m_minimum, zoomedMin);

	// towards the upper left: back to automatic scaling on every axis
	drag(&s.chart, Qt::LeftButton, s.at(0.8, 0.8), s.at(0.1, 0.1));
	EXPECT_TRUE(xa.automaticScaling());
	EXPECT_TRUE(ya.automaticScaling());
	EXPECT_TRUE(s.chart.m_x2Axis->automaticScaling());
	EXPECT_EQ(xa.m_minimum, x0);
	EXPECT_EQ(xa.m_maximum, x0 + xr);
}


TEST(ChartWidget, MiddleButtonPansAllAxes) {
	ShownChart s;
	QLEVChartAxis & xa = *s.chart.m_xAxis;
	QLEVChartAxis & ya = *s.chart.m_yAxis;
	const double x0 = xa.m_minimum, x1 = xa.m_maximum;
	const double y0 = ya.m_minimum, y1 = ya.m_maximum;
	const QRectF area = s.chart.plotArea();
	const int pw = static_cast<int>(area.right()) - static_cast<int>(area.left());
	const int ph = static_cast<int>(area.bottom()) - static_cast<int>(area.top());
	const QPoint from = s.at(0.5, 0.5);
	const QPoint to = from + QPoint(40, -20);
	drag(&s.chart, Qt::MiddleButton, from, to);
	for (QLEVChartAxis * a : { s.chart.m_xAxis, s.chart.m_x2Axis, s.chart.m_yAxis, s.chart.m_y2Axis })
		EXPECT_FALSE(a->automaticScaling());
	// the content follows the mouse: right and up
	EXPECT_NEAR(xa.m_minimum, x0 - (x1 - x0) / pw * 40, 1e-9);
	EXPECT_NEAR(xa.m_maximum, x1 - (x1 - x0) / pw * 40, 1e-9);
	EXPECT_NEAR(ya.m_minimum, y0 - (y1 - y0) / ph * 20, 1e-9);
	EXPECT_NEAR(ya.m_maximum, y1 - (y1 - y0) / ph * 20, 1e-9);
}


TEST(ChartWidget, RenderedSeriesColoursAtComputedPixels) {
	QLEVChartWidget chart;
	chart.resize(420, 320);
	const double x[] = { 0, 10 };
	const double flat[] = { 2.5, 2.5 };
	const double rising[] = { 0, 10 };
	QLEVDefaultChartSeries * red = new QLEVDefaultChartSeries;
	red->m_color = QColor(255, 0, 0);
	red->setData(2, x, flat);
	QLEVDefaultChartSeries * blue = new QLEVDefaultChartSeries;
	blue->m_color = QColor(0, 0, 255);
	blue->m_seriesType = 1;			// markers only: no line between the two points
	blue->m_markerStyle = 1;
	blue->m_markerSize = 9;
	blue->setData(2, x, rising);
	chart.addSeries(red);
	chart.addSeries(blue);
	// a hidden chart does not render
	chart.updateChart();
	EXPECT_TRUE(chart.chartPixmap().isNull());
	chart.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
	chart.updateChart();
	const QImage img = chart.chartPixmap().toImage();
	ASSERT_FALSE(img.isNull());

	const QRectF area = chart.plotArea();
	auto pixmapPoint = [&](double xv, double yv) {
		const QLEVChartAxis & xa = *chart.m_xAxis;
		const QLEVChartAxis & ya = *chart.m_yAxis;
		const double px = area.width() * (xv - xa.m_minimum) / (xa.m_maximum - xa.m_minimum);
		const double py = area.height() * (ya.m_maximum - yv) / (ya.m_maximum - ya.m_minimum);
		return QPointF(px, py) + chart.plotOffsetInPixmap();
	};
	auto colourNear = [&](const QPointF & p, const QColor & c) {
		for (int dx = -1; dx <= 1; ++dx)
			for (int dy = -1; dy <= 1; ++dy) {
				const QPoint q(static_cast<int>(std::lround(p.x())) + dx, static_cast<int>(std::lround(p.y())) + dy);
				if (img.valid(q) && QColor(img.pixel(q)) == c)
					return true;
			}
		return false;
	};
	EXPECT_TRUE(colourNear(pixmapPoint(5, 2.5), QColor(255, 0, 0)));
	EXPECT_TRUE(colourNear(pixmapPoint(3, 2.5), QColor(255, 0, 0)));
	// the square marker around (10, 10): its left edge lies 4 pixels left of the point
	EXPECT_TRUE(colourNear(pixmapPoint(10, 10) - QPointF(4, 0), QColor(0, 0, 255)));
	// markers only: nothing blue half-way between the two points
	EXPECT_FALSE(colourNear(pixmapPoint(5, 5), QColor(0, 0, 255)));
	// the last x label is not cut off at the right edge
	EXPECT_GE(chart.chartPixmap().width(), static_cast<int>(chart.width() - (area.left() - chart.plotOffsetInPixmap().x())) - 1);

	// the legend: a line in the series colour before each name, top left in the plot
	red->m_name = "Flat";
	blue->m_name = QString();
	chart.setLegendVisible(true);
	const QImage withLegend = chart.chartPixmap().toImage();
	const double lh = QFontMetricsF(chart.tickLabelFont()).height();
	const QPoint legendLine = (QPointF(17, 6 + lh / 2) + chart.plotOffsetInPixmap()).toPoint();
	bool redLine = false;
	for (int dy = -1; dy <= 1; ++dy)
		redLine |= QColor(withLegend.pixel(legendLine + QPoint(0, dy))) == QColor(255, 0, 0);
	EXPECT_TRUE(redLine);
	VallornGuiTest::screenshot(&chart, "VallornSolverUI_QLEVChart");
}


TEST(ChartWidget, SettingsDocumentRoundTripAndBadDocuments) {
	QLEVChartWidget source;
	source.setMarginLeft(61);
	source.setMarginBottom(44);
	source.setY2AxisVisible(true);
	source.m_xAxis->setLabel("Time [d]");
	source.m_yAxis->zoom(-2.5, 7.25);
	source.m_yAxis->setTickStep(0.5, false);
	source.m_yAxis->setNumberFormat('e');
	source.m_yAxis->setPrecision(4);
	QLEVDefaultChartSeries * s = new QLEVDefaultChartSeries;
	s->m_seriesType = 2;
	s->m_lineStyle = 3;
	s->m_markerStyle = 2;
	s->m_markerSize = 7;
	s->m_color = QColor(12, 34, 56);
	s->m_name = QString::fromUtf8("Schrittweite \xc3\xa4");
	s->m_yAxis = 1;
	const int id = source.addSeries(s);
	const QString doc = source.chartSettings();
	EXPECT_TRUE(doc.startsWith("<QLEVChartDocument>")) << doc.toStdString();

	QLEVChartWidget target;
	target.setChartSettings(doc);
	EXPECT_TRUE(target.y2AxisVisible());
	EXPECT_EQ(target.marginLeft(), 61);
	EXPECT_EQ(target.marginBottom(), 44);
	EXPECT_EQ(target.marginRight(), source.marginRight());
	EXPECT_EQ(target.m_xAxis->label(), "Time [d]");
	EXPECT_FALSE(target.m_yAxis->automaticScaling());
	EXPECT_EQ(target.m_yAxis->m_minimum, -2.5);
	EXPECT_EQ(target.m_yAxis->m_maximum, 7.25);
	EXPECT_FALSE(target.m_yAxis->automaticTickStep());
	EXPECT_EQ(target.m_yAxis->m_tickStep, 0.5);
	EXPECT_EQ(target.m_yAxis->m_numberFormat, 'e');
	EXPECT_EQ(target.m_yAxis->m_precision, 4);
	EXPECT_TRUE(target.m_xAxis->automaticScaling());
	ASSERT_EQ(target.seriesCount(), 1);
	const QLEVDefaultChartSeries * t = qobject_cast<QLEVDefaultChartSeries *>(target.series(id));
	ASSERT_NE(t, nullptr);
	EXPECT_EQ(t->m_seriesType, 2);
	EXPECT_EQ(t->m_lineStyle, 3);
	EXPECT_EQ(t->m_markerStyle, 2);
	EXPECT_EQ(t->m_markerSize, 7);
	EXPECT_EQ(t->m_color, QColor(12, 34, 56));
	EXPECT_EQ(t->m_name, s->m_name);
	EXPECT_EQ(t->m_yAxis, 1);
	EXPECT_EQ(t->m_count, 0);			// data are not part of the document

	// the own document again: a second copy of every series, with a new ID
	source.setChartSettings(doc);
	EXPECT_EQ(source.seriesCount(), 2);
	EXPECT_NE(source.series(id + 1), nullptr);

	// bad XML and another root change nothing
	const QString before = target.chartSettings();
	target.setChartSettings("<QLEVChartDocument><QLEVChart X2AxisVisible=\"1\">");
	target.setChartSettings("<Other><QLEVChart X2AxisVisible=\"1\"/></Other>");
	EXPECT_EQ(target.chartSettings(), before);

	// a colour with two numbers: the third counts as 0
	QLEVChartWidget partial;
	partial.setChartSettings("<QLEVChartDocument><QLEVChart><ChartSeriesList><QLEVDefaultChartSeries>"
							 "<Color>255 0</Color></QLEVDefaultChartSeries></ChartSeriesList></QLEVChart></QLEVChartDocument>");
	ASSERT_EQ(partial.seriesCount(), 1);
	EXPECT_TRUE(partial.chartSettings().contains("<Color>255 0 0</Color>")) << partial.chartSettings().toStdString();
}


TEST(ChartWidget, FailedPictureSaveNamesTheFile) {
	ShownChart s;
	QTemporaryDir dir;
	const QString good = dir.filePath("chart.png");
	s.chart.saveImage(good);
	QImage saved(good);
	ASSERT_FALSE(saved.isNull());
	EXPECT_EQ(saved.size(), s.chart.size());

	const QString bad = dir.filePath("missing/folder/chart.png");
	const QString text = VallornGuiTest::answerNextMessageBox([&]() { s.chart.saveImage(bad); }, QMessageBox::Ok);
	EXPECT_TRUE(text.contains(bad)) << text.toStdString();
}


// The box of a failed export names the file whole and fits laptop and desktop screens with
// 9 and 12 pt fonts, also for a long path.
TEST(ChartWidget, FailedPictureSaveBoxNothingClipped) {
	ShownChart s;
	QTemporaryDir dir;
	const QString bad = dir.filePath("missing/" + QString("a-folder-of-a-long-project-name/").repeated(6) + "chart.png");
	QStringList lines;
	for (const VallornGuiTest::ScreenCase & sc : VallornGuiTest::SCREEN_CASES) {
		VallornGuiTest::ScreenFont font(sc);
		VallornGuiTest::answerNextMessageBox([&]() { s.chart.saveImage(bad); }, QMessageBox::Ok, [&](QMessageBox * box) {
			lines << VallornGuiTest::clippedInWindow(box, sc, "export failed", {});
		});
	}
	EXPECT_TRUE(lines.isEmpty()) << lines.join("\n").toStdString();
}
