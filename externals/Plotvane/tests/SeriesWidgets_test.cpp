/*	The small widgets for forms that edit chart looks: the colour swatch with its dialog, the
	pen style combo box and the series selection combo box with its list model and the
	drawing of a series entry.
*/
#include <string>

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <qwt_symbol.h>

#include <Plv_BarSeriesContentModel.h>
#include <Plv_ColorEditWidget.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_LineSeriesSelectionComboBox.h>
#include <Plv_PenStyleComboBox.h>
#include <Plv_SeriesListDelegate.h>
#include <Plv_SeriesListModel.h>

#include <VallornGuiTestSupport.h>

#include "ChartTestSupport.h"

using PLV::LineSeriesContentModel;
using PlotvaneTest::vec;
using L = PLV::AbstractLineSeriesModel;

namespace {

void fillTwoSeries(LineSeriesContentModel & m) {
	m.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "Temperature");
	m.addDataSet(vec({0, 1}, "h"), vec({3, 4}, "C"), "Dew point");
}

/*! A line model that claims to be another kind of chart. */
class NotALineChart : public LineSeriesContentModel {
public:
	PLV::ChartSeriesInfos::SeriesType chartType() const override { return PLV::ChartSeriesInfos::BarSeries; }
};

/*! Non-white pixels of the image inside the region. */
int inked(const QImage & img, const QRect & region) {
	int n = 0;
	for (int y = region.top(); y <= region.bottom(); ++y)
		for (int x = region.left(); x <= region.right(); ++x)
			if (img.pixel(x, y) != qRgb(255, 255, 255))
				++n;
	return n;
}

QImage drawEntry(LineSeriesContentModel & m, const QRect & rect, const QSize & size = QSize(300, 24)) {
	QImage img(size, QImage::Format_RGB32);
	img.fill(Qt::white);
	QPainter p(&img);
	PLV::SeriesListDelegate::paintLineSymbolText(&p, rect, &m, 0);
	return img;
}

} // namespace


TEST(SeriesWidgetColor, SwatchAndDialog) {
	PLV::ColorEditWidget w("Pen colour");
	QSignalSpy selected(&w, &PLV::ColorEditWidget::colorSelected);
	w.setColor(QColor("#336699"));
	EXPECT_EQ(w.color(), QColor("#336699"));
	EXPECT_TRUE(selected.isEmpty());
	// cancelled: nothing
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { w.onSelectColor(); },
		[](QDialog * d) { qobject_cast<QColorDialog *>(d)->setCurrentColor(Qt::red); }, false));
	EXPECT_TRUE(selected.isEmpty());
	EXPECT_EQ(w.color(), QColor("#336699"));
	// chosen: stored and signalled
	EXPECT_TRUE(VallornGuiTest::handleNextDialog([&]() { w.onSelectColor(); }, [](QDialog * d) {
		auto * dlg = qobject_cast<QColorDialog *>(d);
		ASSERT_NE(dlg, nullptr);
		EXPECT_EQ(dlg->currentColor(), QColor("#336699"));
		dlg->setCurrentColor(QColor("#aa2200"));
	}, true));
	ASSERT_EQ(selected.size(), 1);
	EXPECT_EQ(selected.front().at(0).value<QColor>(), QColor("#aa2200"));
	EXPECT_EQ(w.color(), QColor("#aa2200"));
}

TEST(SeriesWidgetPenStyle, SevenStylesDrawnAsLines) {
	PLV::PenStyleComboBox box;
	ASSERT_EQ(box.count(), 7);
	for (int i = 0; i < 7; ++i) {
		EXPECT_EQ(box.itemData(i).toInt(), i);
		EXPECT_TRUE(box.itemText(i).isEmpty());
	}
	QSignalSpy changed(&box, QOverload<Qt::PenStyle>::of(&PLV::PenStyleComboBox::currentIndexChanged));
	box.setCurrentStyle(Qt::DashLine);
	EXPECT_EQ(box.currentStyle(), Qt::DashLine);
	ASSERT_EQ(changed.size(), 1);
	EXPECT_EQ(changed.front().at(0).value<Qt::PenStyle>(), Qt::DashLine);

	// the sample: a black line at the middle, none for "no pen"
	QImage img(100, 20, QImage::Format_RGB32);
	for (Qt::PenStyle style : {Qt::SolidLine, Qt::NoPen}) {
		img.fill(Qt::white);
		QPainter p(&img);
		PLV::PenStyleDelegate::drawSample(&p, QRect(0, 0, 100, 20), style);
		p.end();
		int black = 0;
		for (int x = 0; x < 100; ++x)
			black += qGray(img.pixel(x, 10)) < 64 ? 1 : 0;
		EXPECT_EQ(black > 90, style == Qt::SolidLine) << black;
	}
}

TEST(SeriesWidgetSelection, ListsTheSeriesOfLineChartsOnly) {
	PLV::LineSeriesSelectionComboBox box;
	EXPECT_FALSE(box.isEnabled());
	LineSeriesContentModel lines;
	fillTwoSeries(lines);
	box.setModel(&lines);
	EXPECT_TRUE(box.isEnabled());
	EXPECT_EQ(box.count(), 2);
	EXPECT_EQ(box.currentIndex(), 0);
	// the entries have tool tips, not texts
	EXPECT_EQ(box.itemData(1, Qt::ToolTipRole).toString(), QString("Dew point"));
	EXPECT_FALSE(box.itemData(1, Qt::DisplayRole).isValid());
	lines.addDataSet(vec({0, 1}, "h"), vec({5, 6}, "C"), "Rain");
	EXPECT_EQ(box.count(), 3);
	lines.removeDataSet(0);
	EXPECT_EQ(box.count(), 2);

	PLV::BarSeriesContentModel bars;
	box.setModel(&bars);
	EXPECT_FALSE(box.isEnabled());
	EXPECT_EQ(box.count(), 0);
	EXPECT_EQ(box.currentIndex(), -1);
	EXPECT_EQ(box.lineModel(), nullptr);

	NotALineChart other;
	fillTwoSeries(other);
	PLV::SeriesListModel list(&other);
	EXPECT_EQ(list.rowCount(), 0);
	PLV::SeriesListModel none(nullptr);
	EXPECT_EQ(none.rowCount(), 0);
	EXPECT_FALSE(none.index(0).isValid());
}

TEST(SeriesWidgetEntry, LineSymbolAndTitle) {
	LineSeriesContentModel m;
	fillTwoSeries(m);
	m.setSeriesData(QPen(QBrush(Qt::blue), 2), 0, L::SeriesPen);
	m.setSeriesData(static_cast<int>(QwtSymbol::Rect), 0, L::SeriesMarkerStyle);
	m.setSeriesData(QColor(Qt::red), 0, L::SeriesMarkerColor);
	m.setSeriesData(true, 0, L::SeriesMarkerFilled);
	m.setSeriesData(8u, 0, L::SeriesMarkerSize);

	// an entry too narrow for a title (the line reaches its right end) is only the line
	const QImage narrow = drawEntry(m, QRect(0, 0, 6, 24), QSize(40, 24));
	EXPECT_GE(inked(narrow, QRect(0, 12, 6, 1)), 3);
	EXPECT_EQ(inked(narrow, QRect(0, 0, 40, 10)), 0);
	EXPECT_EQ(PlotvaneTest::pixelsOf(narrow, Qt::red), 0);

	// a wide one has the title right of the line and the red symbol on it
	const QImage wide = drawEntry(m, QRect(0, 0, 200, 24));
	EXPECT_GT(inked(wide, QRect(45, 0, 150, 24)), 20);	// the title
	EXPECT_GT(PlotvaneTest::pixelsOf(wide, Qt::red), 10);
	EXPECT_EQ(inked(wide, QRect(201, 0, 99, 24)), 0);

	// a long title is shortened to the entry
	m.setSeriesData(QString(200, QChar('W')), 0, L::SeriesTitle);
	const QImage longTitle = drawEntry(m, QRect(0, 0, 200, 24));
	EXPECT_EQ(inked(longTitle, QRect(201, 0, 99, 24)), 0);

	EXPECT_EQ(PLV::SeriesListDelegate::symbolSize(2, 20), 4);
	EXPECT_EQ(PLV::SeriesListDelegate::symbolSize(30, 20), 18);
	EXPECT_EQ(PLV::SeriesListDelegate::symbolSize(8, 20), 8);
}

// The three widgets as the picture shows them: the label and the swatch in the colour set, the
// pen box's field drawn as a dash-dot line, the series box on the first of the two series with its
// red marker, and no text cut.
TEST(SeriesWidgetScreens, Screenshot) {
	QWidget window;
	auto * layout = new QVBoxLayout(&window);
	auto * color = new PLV::ColorEditWidget("Line colour", &window);
	color->setColor(QColor("#2c7bb6"));
	layout->addWidget(color);
	auto * pens = new PLV::PenStyleComboBox(&window);
	pens->setCurrentStyle(Qt::DashDotLine);
	layout->addWidget(pens);
	LineSeriesContentModel m;
	fillTwoSeries(m);
	m.setSeriesData(static_cast<int>(QwtSymbol::Ellipse), 0, L::SeriesMarkerStyle);
	m.setSeriesData(QColor(Qt::red), 0, L::SeriesMarkerColor);
	auto * series = new PLV::LineSeriesSelectionComboBox(&window);
	series->setModel(&m);
	layout->addWidget(series);
	window.resize(320, 120);
	window.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

	// the swatch: a 48 x 24 frame filled with the colour
	auto * label = color->findChild<QLabel *>();
	ASSERT_NE(label, nullptr);
	EXPECT_EQ(label->text(), QString("Line colour"));
	EXPECT_TRUE(label->isVisible());
	const QImage swatch = color->grab().toImage().convertToFormat(QImage::Format_RGB32);
	int filled = 0;
	for (int y = 0; y < swatch.height(); ++y)
		for (int x = 0; x < swatch.width(); ++x)
			filled += swatch.pixel(x, y) == QColor("#2c7bb6").rgb() ? 1 : 0;
	EXPECT_GE(filled, 40 * 18);

	// the pen box: on the line through its field, dashes and dots (a solid line is one run)
	EXPECT_EQ(pens->currentStyle(), Qt::DashDotLine);
	const QImage pen = pens->grab().toImage().convertToFormat(QImage::Format_RGB32);
	const int fieldEnd = pen.width() * 2 / 3;	// left of the arrow
	int bestRow = 0, bestInk = -1;
	for (int y = 0; y < pen.height(); ++y) {
		int ink = 0;
		for (int x = 0; x < fieldEnd; ++x)
			ink += qGray(pen.pixel(x, y)) < 64 ? 1 : 0;
		if (ink > bestInk) {
			bestInk = ink;
			bestRow = y;
		}
	}
	int runs = 0;
	for (int x = 1; x < fieldEnd; ++x)
		runs += qGray(pen.pixel(x, bestRow)) < 64 && qGray(pen.pixel(x - 1, bestRow)) >= 64 ? 1 : 0;
	EXPECT_GE(runs, 6) << "row " << bestRow;

	// the series box: both series offered, the first shown with its red marker
	EXPECT_TRUE(series->isEnabled());
	EXPECT_EQ(series->count(), 2);
	EXPECT_EQ(series->currentIndex(), 0);
	EXPECT_EQ(series->itemData(0, Qt::ToolTipRole).toString(), QString("Temperature"));
	EXPECT_GT(PlotvaneTest::pixelsOf(series->grab().toImage(), Qt::red), 10);

	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(&window);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();

	VallornGuiTest::screenshot(&window, "plotvane-series-widgets");
}
