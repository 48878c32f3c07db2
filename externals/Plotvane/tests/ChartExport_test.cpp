/*	Exporting a chart: the chart's export states and clipboard copies, the bitmap and vector
	pages with the files they write (checked against sizes computed here), the export dialog
	driven as a user does, and the export without a dialog from a file specification.
	Under scripts/gui-screenshots.sh the dialog is saved on both tabs.
*/
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTimer>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>

#include <qwt_plot_grid.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include <KOR_Exception.h>

#include <Plv_Chart.h>
#include <Plv_ChartRenderWidget.h>
#include <Plv_Export2BitmapWidget.h>
#include <Plv_Export2VectorWidget.h>
#include <Plv_ExportDialog.h>
#include <Plv_LegendItem.h>
#include <Plv_LineSeries.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_PlotCurve.h>

#include <Wendle_ValidatingLineEdit.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "ChartTestSupport.h"
#include "FileDialogTestSupport.h"

using PLV::Chart;
using PLV::Export2BitmapWidget;
using PLV::Export2VectorWidget;
using PLV::ExportDialog;
using PLV::LineSeriesContentModel;
using PlotvaneTest::answerFileDialog;

using PlotvaneTest::fileBytes;
using PlotvaneTest::writeFileBytes;
namespace {

QString qs(const std::string & s) { return QString::fromStdString(s); }



/*! Millimetres of px pixels at dpi. */
double mmOf(double px, double dpi) { return px / (dpi / 25.4); }

/*! A year of hourly outdoor temperatures: yearly and daily sine waves. */
void fillYearOfTemperatures(LineSeriesContentModel & model) {
	// 8760 is 365 days of 24 hours. Sizing both vectors first lets the loop assign by index, so
	// hour i and its temperature share position i in the data set.
	std::vector<double> hours(8760);
	std::vector<double> temps(8760);
	const double pi = std::acos(-1.0);
	for (int i = 0; i < 8760; ++i) {
		hours[i] = i;
		// The yearly wave is lowest at hour 480, the start of the 21st day, and the daily one at 3
		// in the morning. Both are subtracted, so the values stay within 9 - 14 = -5 and 9 + 14 =
		// 23 degrees.
		temps[i] = 9 - 10 * std::cos(2 * pi * (i - 480) / 8760.0) - 4 * std::cos(2 * pi * (i - 3) / 24.0);
	}
	model.addDataSet(PlotvaneTest::vec(hours, "h"), PlotvaneTest::vec(temps, "C"), "Outdoor temperature");
	model.setData(QString("Outdoor air"), PLV::AbstractChartModel::TitleText);
}


/*! The chart of a year of temperatures, 800 x 600 pixels. */
class ExportTest : public ::testing::Test {
protected:
	// The 800 x 600 size set here is a fixed point for the tests below: the 4:3 aspect ratio, the
	// 800 pixels in the bitmap page's fields and the size of the clipboard image follow from it.
	void SetUp() override {
		fillYearOfTemperatures(model);
		chart.setModel(&model);
		chart.resize(800, 600);
	}
	QString path(const char * name) const { return qs(dir.path(name)); }

	// Members are destroyed in reverse order, so the chart goes before the model it is bound to.
	// Keep the model declared first.
	LineSeriesContentModel	model;
	Chart					chart;
	VallornTest::TempDir	dir;
};

// Finds a widget by type and object name at any depth below the parent. A missing widget is
// reported with its name, but null is still returned, because ASSERT_NE cannot be used in a
// function that returns a value.
template <typename T>
T * child(QWidget * parent, const char * name) {
	T * w = parent->findChild<T *>(name);
	EXPECT_NE(w, nullptr) << name;
	return w;
}

/*! Types a text into a line edit as a user does and ends the editing with the key (in the
	dialog return would also press its default button).
*/
void typeInto(QLineEdit * edit, const QString & text, Qt::Key end = Qt::Key_Return) {
	// Goes through focus and key events instead of setText(), because Qt signals the end of
	// editing on return or on loss of focus and not for a text set by the program. The old text is
	// selected and deleted first, so the new one replaces it.
	edit->setFocus();
	edit->selectAll();
	QTest::keyClick(edit, Qt::Key_Backspace);
	QTest::keyClicks(edit, text);
	// Tab is not sent as a key: the field gives up the focus instead. Dialog tests use this where
	// return must not reach a button; other end keys are sent as they are.
	if (end == Qt::Key_Tab)
		edit->clearFocus();	// leaving the field ends the editing
	else
		QTest::keyClick(edit, end);
}

} // namespace


// *** the chart's export states ***

TEST_F(ExportTest, VectorExportStateIsUndoneFromTheModel) {
	model.setData(4, PLV::AbstractChartModel::LegendPosition);	// the legend inside the canvas
	model.setData(true, PLV::AbstractChartModel::LegendHasFrame);
	ASSERT_NE(chart.legendItem(), nullptr);
	// A window colour that neither the export nor the default palette uses. It shows that the
	// export sets white by itself and that the reset goes to the application's palette and not to
	// the colour found before.
	QPalette red = chart.palette();
	red.setColor(QPalette::Window, Qt::red);
	chart.setPalette(red);

	// With false as first argument the legend inside the canvas is hidden, although its frame pen
	// is still thinned to 0.5. With true as second argument the curve gets the Fitted attribute,
	// which the reset has to take away again.
	chart.prepareForVectorExport(false, true);
	EXPECT_DOUBLE_EQ(chart.grid()->majorPen().widthF(), 0.5);
	EXPECT_DOUBLE_EQ(chart.grid()->minorPen().widthF(), 0.5);
	EXPECT_FALSE(chart.legendItem()->isVisible());
	EXPECT_DOUBLE_EQ(chart.legendItem()->borderPen().widthF(), 0.5);
	EXPECT_EQ(chart.palette().color(QPalette::Window), QColor(Qt::white));
	EXPECT_EQ(chart.axisWidget(QwtPlot::yLeft)->scaleDraw()->penWidth(), 0);
	const auto * series = dynamic_cast<const PLV::LineSeries *>(chart.seriesAt(0));
	ASSERT_NE(series, nullptr);
	EXPECT_TRUE(series->curve()->testCurveAttribute(QwtPlotCurve::Fitted));

	// The state comes back from the model's roles and the defaults: the legend is visible with its
	// black frame, the axis pen is 1 wide again and the window colour is the application's, so the
	// red set above is gone.
	chart.resetAfterVectorExport();
	EXPECT_TRUE(chart.legendItem()->isVisible());
	EXPECT_EQ(chart.legendItem()->borderPen().color(), QColor(Qt::black));
	EXPECT_EQ(chart.palette().color(QPalette::Window), QPalette().color(QPalette::Window));
	EXPECT_EQ(chart.axisWidget(QwtPlot::yLeft)->scaleDraw()->penWidth(), 1);
	EXPECT_FALSE(series->curve()->testCurveAttribute(QwtPlotCurve::Fitted));
}

// One grid pen width as set in the model and as expected after a vector export. The role holds
// twice the width, so 6 stands for 3, while 1 would be a half and is expected as 0, which Qt draws
// as a cosmetic pen of one pixel.
struct GridWidthCase {
	const char *	name;
	int				modelWidth;		///< the model's grid pen width role: twice the width
	int				expected;
};

// WithParamInterface adds just the parameter, since ExportTest already derives from testing::Test.
// TestWithParam would bring in a second Test base. The other parameterised fixtures here are built
// the same way.
class GridWidthAfterExport : public ExportTest, public ::testing::WithParamInterface<GridWidthCase> {};

TEST_P(GridWidthAfterExport, ComesBackAsWholeWidth) {
	const GridWidthCase & c = GetParam();
	ASSERT_TRUE(model.setAxisData(c.modelWidth, PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisGridPenWidth));
	ASSERT_TRUE(model.setAxisData(c.modelWidth, PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisMinorGridPenWidth));
	// The previous test shows the export drawing both grid pens 0.5 wide. After the reset the pens
	// must therefore follow the model's role values again and not keep the export's width.
	chart.prepareForVectorExport(true, false);
	chart.resetAfterVectorExport();
	EXPECT_EQ(chart.grid()->majorPen().width(), c.expected);
	EXPECT_EQ(chart.grid()->minorPen().width(), c.expected);
}

// The last argument names each case from its parameter. GoogleTest wants such names to be unique
// and to consist of letters, digits and underscores, hence the spelling of the case names.
INSTANTIATE_TEST_SUITE_P(Widths, GridWidthAfterExport, ::testing::Values(
	GridWidthCase{"width_1", 2, 1},
	GridWidthCase{"width_half_is_cosmetic", 1, 0},
	GridWidthCase{"width_3", 6, 3}),
	[](const ::testing::TestParamInfo<GridWidthCase> & i) { return std::string(i.param.name); });

TEST_F(ExportTest, BitmapExportShowsTheInsideLegendOnlyWhenAsked) {
	// an outside legend: nothing to switch
	chart.prepareForBitmapExport(false);
	// By default the legend is a widget beside the canvas, so there is no legend item that could
	// be hidden. The prepare and reset calls have to cope with the null item.
	EXPECT_EQ(chart.legendItem(), nullptr);
	EXPECT_NE(chart.legendWidget(), nullptr);
	chart.resetAfterBitmapExport();

	model.setData(4, PLV::AbstractChartModel::LegendPosition);
	ASSERT_NE(chart.legendItem(), nullptr);
	// Now the legend is a plot item inside the canvas and the argument decides: false hides it
	// until the reset, true leaves it visible. Each prepare call is paired with a reset, so that
	// the next one starts from the normal state.
	chart.prepareForBitmapExport(false);
	EXPECT_FALSE(chart.legendItem()->isVisible());
	chart.resetAfterBitmapExport();
	EXPECT_TRUE(chart.legendItem()->isVisible());
	chart.prepareForBitmapExport(true);
	EXPECT_TRUE(chart.legendItem()->isVisible());
	chart.resetAfterBitmapExport();
}

TEST_F(ExportTest, RenderTurnedDrawsTheChartOnItsSide) {
	// The chart gets the size of the picture it is drawn into, so the upright drawing fills the
	// 400 x 300 image and the turned one shows whether width and height were exchanged correctly.
	chart.resize(400, 300);
	// Draws the chart into a fresh white image. A new QImage has undefined pixels, so without the
	// fill the search for dark pixels below would find random ones.
	auto renderAt = [&](bool upright, const QSize & size, const QPointF & pos) {
		QImage img(size, QImage::Format_ARGB32);
		img.fill(Qt::white);
		QPainter p(&img);
		chart.render(&p, pos, upright, QwtPlotRenderer::FrameWithScales, QwtPlotRenderer::DiscardBackground);
		EXPECT_TRUE(p.transform().isIdentity());	// the painter state is restored
		// The painter is ended before the image is returned; otherwise it would still be active on
		// the image while that is handed out.
		p.end();
		return img;
	};
	// The bounding box of the pixels darker than mid grey. Uniting with a null QRect gives the
	// other rectangle, so the first dark pixel starts the box, and a blank image yields a null box
	// of width 0 that fails the size checks.
	auto inkBox = [](const QImage & img) {
		QRect box;
		for (int y = 0; y < img.height(); ++y)
			for (int x = 0; x < img.width(); ++x)
				if (qGray(img.pixel(x, y)) < 128)
					box |= QRect(x, y, 1, 1);
		return box;
	};
	const QImage upright = renderAt(true, QSize(400, 300), QPointF(0, 0));
	const QRect uprightInk = inkBox(upright);
	// The limits are loose on purpose of the check: 300 of 400 and 200 of 300 pixels leave room
	// for margins, yet a picture that is cut off or squeezed into the wrong side falls below them.
	EXPECT_GT(uprightInk.width(), 300);
	EXPECT_GT(uprightInk.height(), 200);
	// turned about (0, 0): the 300 x 400 rectangle from (-300, 0) comes out 400 wide, 300 high
	const QImage turned = renderAt(false, QSize(400, 300), QPointF(0, 0));
	// The same limits as for the upright drawing hold, because the turned chart has to fill the
	// same landscape image. A chart turned out of the image would leave no ink here.
	const QRect turnedInk = inkBox(turned);
	EXPECT_GT(turnedInk.width(), 300);
	EXPECT_GT(turnedInk.height(), 200);
	EXPECT_NE(turned, upright);
	// turned about another position: the same picture, moved there (not lifted by its x)
	const QImage moved = renderAt(false, QSize(600, 500), QPointF(150, 60));
	// The image is larger so that nothing is cut: 150 + 400 = 550 fits into 600 and 60 + 300 = 360
	// into 500. The box must move by exactly the offset, and the next check then compares the
	// pixels within it.
	EXPECT_EQ(inkBox(moved), turnedInk.translated(150, 60));
	EXPECT_EQ(moved.copy(turnedInk.translated(150, 60)), turned.copy(turnedInk));
	EXPECT_EQ(chart.palette().color(QPalette::Window), QPalette().color(QPalette::Window));
}

TEST_F(ExportTest, ClipboardCopies) {
	// The pixmap copy reports its success in a message box that blocks until it is answered, so
	// the call runs inside the helper, which presses OK and returns the text.
	const QString text = VallornGuiTest::answerNextMessageBox([&]() { chart.copyToClipboardAsPixmap(); }, QMessageBox::Ok);
	EXPECT_EQ(text, QString("Image has been copied to the clipboard."));
	EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(800, 600));

	chart.copyToClipboardAsEMF();
	const QMimeData * mime = QApplication::clipboard()->mimeData();
	ASSERT_NE(mime, nullptr);
	const QByteArray emf = mime->data("image/x-emf");
	// 88 bytes is the size of the basic EMF header. The check comes before the bytes are read as
	// 32 bit words, so the indexes below stay inside the data.
	ASSERT_GE(emf.size(), 88);
	// header record with the bounds of an 800 x 600 picture (physical and logical dpi agree here)
	const auto * words = reinterpret_cast<const qint32 *>(emf.constData());
	EXPECT_EQ(words[0], 1);
	// Words 2 to 5 are the bounds left, top, right and bottom, with the last pixel included. A
	// picture from 0 to 799 is thus 799 - 0 + 1 = 800 wide.
	EXPECT_EQ(words[4] - words[2] + 1, 800);
	EXPECT_EQ(words[5] - words[3] + 1, 600);
}

TEST(ExportScreen, ResolutionAndPreviewOutline) {
	EXPECT_DOUBLE_EQ(PLV::logicalScreenDpi(nullptr, QPoint(0, 0)), QGuiApplication::primaryScreen()->logicalDotsPerInch());
	// The ratio is width by height, and the outline is the largest one that fits. For ratio 2 the
	// full width of 300 gives a height of 300 / 2 = 150; for 0.5 the full height gives a width of
	// 300 x 0.5 = 150.
	EXPECT_EQ(PLV::ChartRenderWidget::previewSize(QSize(300, 300), 2), QSize(300, 150));
	EXPECT_EQ(PLV::ChartRenderWidget::previewSize(QSize(300, 300), 0.5), QSize(150, 300));
	// without a chart only the background is painted
	PLV::ChartRenderWidget preview;
	preview.resize(100, 80);
	QImage img(preview.size(), QImage::Format_ARGB32);
	img.fill(Qt::red);
	preview.render(&img);
	// The image was filled with red before, so black pixels could only come from the widget's own
	// painting, such as labels or a frame.
	EXPECT_EQ(PlotvaneTest::pixelsOf(img, Qt::black), 0);
}


// *** bitmap page ***

TEST_F(ExportTest, BitmapPageSizeArithmetic) {
	Export2BitmapWidget page;
	page.setChart(&chart);
	auto * pixelX = child<QLineEdit>(&page, "lineEditPixelX");
	auto * pixelY = child<QLineEdit>(&page, "lineEditPixelY");
	auto * mmX = child<QLineEdit>(&page, "lineEditMMX");
	auto * mmY = child<QLineEdit>(&page, "lineEditMMY");
	EXPECT_EQ(pixelX->text(), QString("800"));
	// The page starts with 85 dpi, on which the expected millimetres depend: 800 x 25.4 / 85 =
	// 239.059 with six digits. The field shows them in the notation of the locale, hence %L1.
	EXPECT_EQ(child<QSpinBox>(&page, "spinBox_resolution")->value(), 85);
	EXPECT_EQ(mmX->text(), QString("%L1").arg(mmOf(800, 85), 0, 'g', 6));
	EXPECT_EQ(mmY->text(), QString("%L1").arg(mmOf(600, 85), 0, 'g', 6));
	// The same value once more as a literal, so that a mistake in mmOf() cannot confirm itself.
	EXPECT_EQ(mmX->text(), QLocale().toString(239.059));
	EXPECT_DOUBLE_EQ(page.aspectRatio(), 4.0 / 3);
	EXPECT_EQ(page.image().size(), QSize(800, 600));

	// keep aspect ratio while typing
	typeInto(pixelX, "1000");
	// Typing one side recalculates the other from the ratio 4:3: 1000 / (4 / 3) = 750. The next
	// step goes the other way, 1000 x 4 / 3 = 1333.33, which becomes 1333.
	EXPECT_EQ(pixelY->text(), QString("750"));
	typeInto(pixelY, "1000");
	EXPECT_EQ(pixelX->text(), QString("1333"));
	EXPECT_EQ(page.image().size(), QSize(1333, 1000));

	// millimetre mode: integer parts of mm x dpi / 25.4
	QTest::mouseClick(child<QRadioButton>(&page, "radioButtonMM"), Qt::LeftButton);
	EXPECT_TRUE(pixelX->isReadOnly());
	EXPECT_FALSE(mmX->isReadOnly());
	// With the ratio kept, typing the height would change the width again. It is switched off so
	// that 100 x 50 mm stay as typed, and the resolution is set first so that both conversions use
	// 300 dpi.
	child<QCheckBox>(&page, "checkBoxAspectRatio")->setChecked(false);
	child<QSpinBox>(&page, "spinBox_resolution")->setValue(300);
	typeInto(mmX, "100");
	typeInto(mmY, "50");
	// The conversion cuts and does not round: 100 x 300 / 25.4 = 1181.1 gives 1181, and 50 x 300 /
	// 25.4 = 590.55 gives 590, not 591.
	EXPECT_EQ(pixelX->text(), QString::number(static_cast<int>(100 * 300 / 25.4)));
	EXPECT_EQ(pixelX->text(), QString("1181"));
	EXPECT_EQ(pixelY->text(), QString("590"));
	EXPECT_EQ(page.image().size(), QSize(1181, 590));
}

TEST(ExportPixelLimit, CheckedBeforeAnyAllocation) {
	// The side is 16384, so the square of it is 2^28 = 268435456 pixels, the largest count
	// accepted. One more row is already refused.
	const qint64 side = qint64(1) << 14;
	EXPECT_TRUE(Export2BitmapWidget::withinPixelLimit(side, side));
	EXPECT_FALSE(Export2BitmapWidget::withinPixelLimit(side, side + 1));
	// The product is 2^62, which still fits into 64 bits, whereas 32 bit sides or a count of four
	// bytes per pixel (2^64) would wrap around and could look small.
	EXPECT_FALSE(Export2BitmapWidget::withinPixelLimit(qint64(1) << 31, qint64(1) << 31));	// no overflow
	// An empty side is refused too, although its product of 0 lies below the limit.
	EXPECT_FALSE(Export2BitmapWidget::withinPixelLimit(0, 10));
}

TEST_F(ExportTest, BitmapPageRefusesHugeImages) {
	Export2BitmapWidget page;
	page.setChart(&chart);
	// The spy is connected after the chart is set, so its entries come from the setDimension()
	// calls below. The last entry is the state the dialog's buttons would have.
	QSignalSpy buttons(&page, &Export2BitmapWidget::exportButtonsEnabled);
	// 2.5 billion pixels: the old limit would render 10 GB here
	page.setDimension(50000, 50000, 85);
	ASSERT_FALSE(buttons.isEmpty());
	EXPECT_FALSE(buttons.last().at(0).toBool());
	EXPECT_TRUE(page.image().isNull());
	EXPECT_EQ(child<QLabel>(&page, "labelPreviewUnscaled")->text(), QString("Bitmap too large to preview."));
	EXPECT_EQ(child<QLabel>(&page, "labelPreviewScaled")->text(), QString("Bitmap too large to preview."));
	// The refusal is not permanent: a small size after the huge one enables the buttons again and
	// removes the message from the preview.
	page.setDimension(200, 100, 85);
	EXPECT_TRUE(buttons.last().at(0).toBool());
	EXPECT_TRUE(child<QLabel>(&page, "labelPreviewUnscaled")->text().isEmpty());
}

// The format is the name under which QImageReader reports the written file. It is \"jpeg\" for the
// suffix jpg, so it cannot be derived from the file name.
struct BitmapFileCase {
	const char *	name;
	const char *	file;
	const char *	format;
};

class BitmapFiles : public ExportTest, public ::testing::WithParamInterface<BitmapFileCase> {};

TEST_P(BitmapFiles, WrittenAtTheChosenSize) {
	const BitmapFileCase & c = GetParam();
	Export2BitmapWidget page;
	page.setChart(&chart);
	// 640 x 360 is 16:9, unlike the 4:3 chart, so a file written with the chart's own size or
	// ratio would be noticed.
	page.setDimension(640, 360, 96);
	const QString file = path(c.file);
	ASSERT_TRUE(page.saveToFile(file));
	QImageReader reader(file);
	EXPECT_EQ(reader.format(), QByteArray(c.format));
	EXPECT_EQ(reader.size(), QSize(640, 360));
}

INSTANTIATE_TEST_SUITE_P(Formats, BitmapFiles, ::testing::Values(
	BitmapFileCase{"png", "chart.png", "png"},
	BitmapFileCase{"bmp", "chart.bmp", "bmp"},
	BitmapFileCase{"jpg", "chart.jpg", "jpeg"},
	BitmapFileCase{"upper_case_png", "chart.PNG", "png"}),
	[](const ::testing::TestParamInfo<BitmapFileCase> & i) { return std::string(i.param.name); });

TEST_F(ExportTest, BitmapResolutionIsStoredWhenFontsScale) {
	Export2BitmapWidget page;
	page.setChart(&chart);
	page.setDimension(1200, 900, 300);
	QTest::mouseClick(child<QCheckBox>(&page, "checkBoxApplyDPI"), Qt::LeftButton);
	const QString file = path("scaled.png");
	ASSERT_TRUE(page.saveToFile(file));
	QImage img(file);
	EXPECT_EQ(img.size(), QSize(1200, 900));
	// Images keep their resolution in dots per metre. One inch is 0.0254 m, so 300 dpi are 300 /
	// 0.0254 = 11811.02, rounded to 11811.
	EXPECT_EQ(img.dotsPerMeterX(), static_cast<int>(std::lround(300 / 0.0254)));
	EXPECT_EQ(img.dotsPerMeterX(), 11811);
	EXPECT_EQ(img.dotsPerMeterY(), 11811);
}

TEST_F(ExportTest, BitmapSaveFailuresKeepTheOldFile) {
	Export2BitmapWidget page;
	page.setChart(&chart);
	page.setDimension(200, 100, 85);
	const QByteArray old = "an older picture";
	const QString gif = path("chart.gif");	// no writer for it here
	writeFileBytes(gif, old);
	// Starts as true, so that the later check for false proves that the failed save really
	// returned false.
	bool result = true;
	EXPECT_EQ(VallornGuiTest::answerNextMessageBox([&]() { result = page.saveToFile(gif); }, QMessageBox::Ok),
			  "Error writing file '" + gif + ".");
	EXPECT_FALSE(result);
	EXPECT_EQ(fileBytes(gif), old);

	const QString sub = path("locked");
	ASSERT_TRUE(QDir().mkpath(sub));
	const QString png = sub + "/chart.png";
	// The older file is written before the directory is locked, as nothing could be created in it
	// afterwards.
	writeFileBytes(png, old);
	VallornGuiTest::LockedDir lock(sub);
	// Where permissions do not hold, for example for root, the save would succeed and the test
	// would prove nothing, so it is skipped.
	if (!lock.locked())
		GTEST_SKIP() << "cannot make a directory unwritable here";
	EXPECT_EQ(VallornGuiTest::answerNextMessageBox([&]() { result = page.saveToFile(png); }, QMessageBox::Ok),
			  "Error writing file '" + png + ".");
	EXPECT_FALSE(result);
	EXPECT_EQ(fileBytes(png), old);
}


// *** vector page ***

TEST_F(ExportTest, SvgHasTheSizeInMillimetresAndItsViewBox) {
	Export2VectorWidget page;
	page.setChart(&chart);
	const QString file = path("chart.svg");
	ASSERT_TRUE(page.saveToFile(file));
	QSvgRenderer renderer(file);
	EXPECT_TRUE(renderer.isValid());

	// The page's resolution is cut to whole dots per inch, so the expected sizes have to start
	// from the same integer and not from the screen's fractional value.
	const int dpi = static_cast<int>(PLV::logicalScreenDpi(&page, QPoint(0, 0)));
	const QSizeF dev(dpi * 160 / 25.4, dpi * 120 / 25.4);
	QXmlStreamReader xml(fileBytes(file));
	// Skips the XML declaration and whatever else precedes the root element. The loop also stops
	// at the end or on a parse error, which the assertion after it tells apart.
	while (!xml.atEnd() && !(xml.isStartElement() && xml.name() == QLatin1String("svg")))
		xml.readNext();
	ASSERT_TRUE(xml.isStartElement());
	const auto attrs = xml.attributes();
	QString width = attrs.value("width").toString();
	QString height = attrs.value("height").toString();
	ASSERT_TRUE(width.endsWith("mm")) << width.toStdString();
	width.chop(2);
	height.chop(2);
	// The width attribute is based on whole device pixels: at 96 dpi 604.724 is rounded to 605,
	// and 605 x 25.4 / 96 = 160.073 mm. The view box checked below keeps the unrounded 604.724.
	EXPECT_NEAR(width.toDouble(), std::round(dev.width()) * 25.4 / dpi, 0.001);
	EXPECT_NEAR(height.toDouble(), std::round(dev.height()) * 25.4 / dpi, 0.001);
	if (dpi == 96) {
		EXPECT_NEAR(width.toDouble(), 160.073, 0.001);
		EXPECT_NEAR(height.toDouble(), 120.121, 0.001);
	}
	const QStringList box = attrs.value("viewBox").toString().split(' ');
	ASSERT_EQ(box.size(), 4);
	EXPECT_DOUBLE_EQ(box[0].toDouble(), 0);
	EXPECT_NEAR(box[2].toDouble(), dev.width(), 0.001);
	EXPECT_NEAR(box[3].toDouble(), dev.height(), 0.001);
}

TEST(ExportVectorSize, DevicePixelsOfMillimetres) {
	// 160 x 120 mm at 96 dpi: 604.724 x 453.543 pixels, written as 605 x 454
	const QSizeF dev = Export2VectorWidget::deviceSize(QSizeF(160, 120), 96);
	EXPECT_NEAR(dev.width(), 604.724, 0.001);
	EXPECT_NEAR(dev.height(), 453.543, 0.001);
	// QSizeF::toSize() rounds to the nearest integer: 604.724 goes up to 605 and 453.543 up to
	// 454.
	EXPECT_EQ(dev.toSize(), QSize(605, 454));
	EXPECT_NEAR(605 * 25.4 / 96, 160.073, 0.001);
}

struct PdfCase {
	const char *	name;
	const char *	file;
	double			width;
	double			height;
};

class PdfPages : public ExportTest, public ::testing::WithParamInterface<PdfCase> {};

TEST_P(PdfPages, PageSizeInPoints) {
	const PdfCase & c = GetParam();
	Export2VectorWidget page;
	page.setChart(&chart);
	page.setDimension(c.width, c.height);
	const QString file = path(c.file);
	ASSERT_TRUE(page.saveToFile(file));
	QProcess info;
	// pdfinfo is a separate command line program and has to be installed where the tests run. If
	// it cannot be started, waitForFinished() returns false and the test fails there.
	info.start("pdfinfo", {file});
	ASSERT_TRUE(info.waitForFinished(10000));
	const QString out = QString::fromUtf8(info.readAllStandardOutput());
	EXPECT_EQ(info.exitCode(), 0) << info.readAllStandardError().toStdString();
	const QRegularExpressionMatch m = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(out);
	ASSERT_TRUE(m.hasMatch()) << out.toStdString();
	// A point is 1/72 inch, so 160 mm give 160 / 25.4 x 72 = 453.5 points and 120 mm give 340.2.
	// One point of tolerance allows for rounding of the page size.
	EXPECT_NEAR(m.captured(1).toDouble(), c.width / 25.4 * 72, 1.0);
	EXPECT_NEAR(m.captured(2).toDouble(), c.height / 25.4 * 72, 1.0);
	EXPECT_TRUE(out.contains("Outdoor air")) << "the chart title is the document title";
}

// 173 x 91 mm differs from the default in both sides and in ratio, so a size that was ignored
// would show up. 800 mm is the largest side accepted; the refusal test below tries 800.5.
INSTANTIATE_TEST_SUITE_P(Sizes, PdfPages, ::testing::Values(
	PdfCase{"default_size", "chart.pdf", 160, 120},
	PdfCase{"upper_case_suffix", "chart.PDF", 173, 91},
	PdfCase{"largest", "big.pdf", 800, 800}),
	[](const ::testing::TestParamInfo<PdfCase> & i) { return std::string(i.param.name); });

TEST_F(ExportTest, EmfHeaderFrameAndEnd) {
	Export2VectorWidget page;
	page.setChart(&chart);
	const QString file = path("chart.emf");
	ASSERT_TRUE(page.saveToFile(file));
	const QByteArray emf = fileBytes(file);
	ASSERT_GE(emf.size(), 108);
	// Takes a byte offset, unlike the word index in the clipboard test: offset 40 here would be
	// index 10 there.
	auto word = [&](int offset) { return *reinterpret_cast<const qint32 *>(emf.constData() + offset); };
	EXPECT_EQ(word(0), 1);								// header record
	EXPECT_EQ(word(40), 0x464D4520);					// " EMF"
	EXPECT_EQ(word(48), emf.size());					// total size
	// the frame in 0.01 mm matches 160 x 120 mm (device pixels rounded)
	EXPECT_NEAR((word(32) - word(24)) / 100.0, 160, 0.5);
	EXPECT_NEAR((word(36) - word(28)) / 100.0, 120, 0.5);
	// the end-of-file record closes the file
	const int eofSize = *reinterpret_cast<const qint32 *>(emf.constData() + emf.size() - 4);
	// The last four bytes of the end record repeat its size, so its start is found by going back
	// from the end of the file. It has at least 20 bytes, and its type, checked next, is 14.
	ASSERT_GE(eofSize, 20);
	EXPECT_EQ(word(emf.size() - eofSize), 14);
}

TEST_F(ExportTest, VectorPageRefusalsKeepTheOldFile) {
	Export2VectorWidget page;
	page.setChart(&chart);
	QList<Export2VectorWidget::DimensionHistory> history;
	// The page works on the caller's list through the pointer, so the test can see directly that a
	// refused save leaves no entry behind.
	page.setDimensionHistory(&history);
	const QByteArray old = "an older drawing";

	const QString png = path("chart.png");
	writeFileBytes(png, old);
	bool result = true;
	EXPECT_EQ(VallornGuiTest::answerNextMessageBox([&]() { result = page.saveToFile(png); }, QMessageBox::Ok),
			  "Cannot export '" + png + "': vector graphics are written as PDF, SVG or EMF files.");
	EXPECT_FALSE(result);
	EXPECT_EQ(fileBytes(png), old);

	const QString pdf = path("chart.pdf");
	writeFileBytes(pdf, old);
	auto * mmX = child<Wendle::ValidatingLineEdit>(&page, "lineEditMMX");
	auto * mmY = child<Wendle::ValidatingLineEdit>(&page, "lineEditMMY");
	child<QCheckBox>(&page, "checkBoxAspectRatio")->setChecked(false);
	// Each side exceeds the limit of 800 mm on its own once, with the other exactly at it. A check
	// of one side alone, or of the area, would not pass both rounds.
	for (const char * side : {"x", "y"}) {
		SCOPED_TRACE(side);
		mmX->setText(std::string(side) == "x" ? "800.5" : "800");
		mmY->setText(std::string(side) == "y" ? "800.5" : "800");
		EXPECT_EQ(VallornGuiTest::answerNextMessageBox([&]() { result = page.saveToFile(pdf); }, QMessageBox::Ok),
				  QString("Dimensions too large!"));
		EXPECT_FALSE(result);
		EXPECT_EQ(fileBytes(pdf), old);
		EXPECT_TRUE(history.isEmpty());
	}
	// the preview of a too large size is drawn at the largest
	typeInto(mmX, "1000");
	EXPECT_DOUBLE_EQ(page.preview()->m_sizeMM.width(), 800);

	mmX->setText("abc");
	EXPECT_EQ(VallornGuiTest::answerNextMessageBox([&]() { result = page.saveToFile(pdf); }, QMessageBox::Ok),
			  QString("Invalid graphics dimensions"));
	EXPECT_FALSE(result);

	const QString sub = path("locked");
	ASSERT_TRUE(QDir().mkpath(sub));
	// Sizes that are valid again, so that the locked directory is the one remaining reason for the
	// failures below. Without them the page would stop at its dimension message.
	mmX->setText("100");
	mmY->setText("80");
	VallornGuiTest::LockedDir lock(sub);
	if (!lock.locked())
		GTEST_SKIP() << "cannot make a directory unwritable here";
	for (const char * name : {"/chart.pdf", "/chart.svg", "/chart.emf"}) {
		SCOPED_TRACE(name);
		const QString file = sub + name;
		EXPECT_EQ(VallornGuiTest::answerNextMessageBox([&]() { result = page.saveToFile(file); }, QMessageBox::Ok),
				  "Error writing file '" + file + ".");
		EXPECT_FALSE(result);
		// No older file exists here, so a failed save must not leave an empty or partial one
		// behind either.
		EXPECT_FALSE(QFile::exists(file));
	}
}

TEST_F(ExportTest, VectorPageSizesAndHistory) {
	Export2VectorWidget page;
	QList<Export2VectorWidget::DimensionHistory> history;
	history.append({"100", "50", QDateTime(QDate(2026, 1, 5), QTime(8, 0))});
	// The history is set before the chart here, and its entry still appears: the combo box holds
	// an empty item at index 0 and then one item per entry, so two in all.
	page.setDimensionHistory(&history);
	page.setChart(&chart);
	auto * mmX = child<Wendle::ValidatingLineEdit>(&page, "lineEditMMX");
	auto * mmY = child<Wendle::ValidatingLineEdit>(&page, "lineEditMMY");
	auto * combo = child<QComboBox>(&page, "comboBoxLastPlotDimensions");
	EXPECT_EQ(mmX->text(), QString("160"));
	EXPECT_EQ(mmY->text(), QString("120"));
	ASSERT_EQ(combo->count(), 2);
	EXPECT_EQ(combo->itemText(1), QString("100x50"));
	EXPECT_FALSE(page.preview()->m_dataReduction);

	typeInto(mmX, "200");
	EXPECT_EQ(mmY->text(), QString("150"));
	typeInto(mmX, "160");
	EXPECT_EQ(mmY->text(), QString("120"));

	ASSERT_TRUE(page.saveToFile(path("a.svg")));
	ASSERT_EQ(history.size(), 2);
	EXPECT_EQ(history[1].m_width, QString("160"));
	const QDateTime first = history[1].m_lastUsed;
	// the clock has moved on (its resolution is a millisecond)
	ASSERT_TRUE(QTest::qWaitFor([&first]() { return QDateTime::currentDateTime() > first; }, 5000));
	ASSERT_TRUE(page.saveToFile(path("b.svg")));
	// The size 160 x 120 is in the history already, so the second save renews its time and adds no
	// entry. The combo box has three items: the empty one and two entries.
	ASSERT_EQ(history.size(), 2);
	EXPECT_GT(history[1].m_lastUsed, first);
	EXPECT_EQ(combo->count(), 3);
	// "160.0" is another text, so another entry
	child<QCheckBox>(&page, "checkBoxAspectRatio")->setChecked(false);
	typeInto(mmX, "160.0");
	ASSERT_TRUE(page.saveToFile(path("c.svg")));
	EXPECT_EQ(history.size(), 3);

	// the empty item changes nothing; an entry sets both fields
	combo->setCurrentIndex(0);
	EXPECT_EQ(mmX->text(), QString("160.0"));
	// Index 1 is still the 100 x 50 entry, although others were used later, so the items keep the
	// order of the list. Its two texts give the preview a ratio of 100 / 50 = 2.
	combo->setCurrentIndex(1);
	EXPECT_EQ(mmX->text(), QString("100"));
	EXPECT_EQ(mmY->text(), QString("50"));
	EXPECT_DOUBLE_EQ(page.preview()->m_aspectRatio, 2.0);
}


// *** the dialog ***

class ExportDialogTest : public ExportTest {
protected:
	// The base class has to bind and size the chart first, because both pages take their starting
	// sizes from it in setChart().
	void SetUp() override {
		ExportTest::SetUp();
		dlg.export2BitmapWidget()->setChart(&chart);
		dlg.export2VectorWidget()->setChart(&chart);
		// the active window, so that typed fields end their editing when left, as for the user
		ASSERT_TRUE(VallornGuiTest::activate(&dlg));
	}
	QPushButton * saveButton() { return child<QPushButton>(&dlg, "pushButtonSave"); }
	QPushButton * copyButton() { return child<QPushButton>(&dlg, "pushButtonCopyToClipboard"); }
	QTabWidget * tabs() { return child<QTabWidget>(&dlg, "tabWidget"); }
	/*! Answers the file dialog that the save button opens; returns its start directory. */
	QString save(const QString & name, const QString & filter) { return answerFileDialog(saveButton(), name, filter); }

	// A member of the derived fixture is destroyed before those of the base, so the dialog is gone
	// before the chart that its pages refer to.
	ExportDialog dlg;
};

TEST_F(ExportDialogTest, StartsOnTheVectorTabWithoutBackgrounds) {
	EXPECT_EQ(tabs()->currentIndex(), 1);
	EXPECT_FALSE(child<QGroupBox>(&dlg, "groupBox_RenderFlags")->isVisible());
	// The flags add up: 9 is 8 + 1. Clicking the background box takes away the 1 and leaves 8 for
	// the canvas background; switching the legend off then adds 4.
	EXPECT_EQ(dlg.export2VectorWidget()->preview()->m_discardFlags, 9);
	EXPECT_FALSE(child<QCheckBox>(&dlg, "checkBox_canvasBackground")->isEnabled());
	EXPECT_TRUE(saveButton()->isEnabled());
	// A default button would be pressed by the return key that ends the typing in a size field.
	EXPECT_FALSE(copyButton()->isDefault());
	// the components: background back, then the canvas background may be chosen
	QTest::mouseClick(child<QCheckBox>(&dlg, "checkBox_background"), Qt::LeftButton);
	EXPECT_TRUE(child<QCheckBox>(&dlg, "checkBox_canvasBackground")->isEnabled());
	EXPECT_EQ(dlg.export2VectorWidget()->preview()->m_discardFlags, 8);
	QTest::mouseClick(child<QCheckBox>(&dlg, "checkBox_legend"), Qt::LeftButton);
	EXPECT_EQ(dlg.export2VectorWidget()->preview()->m_discardFlags, 8 | 4);
}

TEST_F(ExportDialogTest, ButtonsFollowTheLastPageReport) {
	tabs()->setCurrentIndex(0);
	EXPECT_TRUE(saveButton()->isEnabled());
	// A negative width is invalid and disables both buttons. The text stays in the field, so the
	// page reports itself as invalid again when its tab is reopened at the end.
	typeInto(child<QLineEdit>(&dlg, "lineEditPixelX"), "-5");
	EXPECT_FALSE(saveButton()->isEnabled());
	EXPECT_FALSE(copyButton()->isEnabled());
	tabs()->setCurrentIndex(1);	// the vector page reports its valid size
	EXPECT_TRUE(saveButton()->isEnabled());
	tabs()->setCurrentIndex(0);
	EXPECT_FALSE(saveButton()->isEnabled());
}

TEST_F(ExportDialogTest, BitmapFilterListsOnlyWritableFormats) {
	const QString filter = ExportDialog::bitmapFilter();
	EXPECT_TRUE(filter.startsWith("PNG (*.png)"));
	EXPECT_TRUE(filter.contains("Bitmap (*.bmp)"));
	// The filter may offer gif exactly when Qt has a writer for it, so the test holds with and
	// without that image plugin.
	EXPECT_EQ(filter.contains("gif"), QImageWriter::supportedImageFormats().contains("gif"));
	EXPECT_EQ(ExportDialog::filterExtension("JPeg (*.jpg)"), QString("jpg"));
	EXPECT_EQ(ExportDialog::filterExtension("no pattern"), QString());
}

// The name typed in the file dialog, the filter chosen there and the file that must result; the
// tab selects the page, 0 for bitmaps and 1 for vector graphics.
struct TypedNameCase {
	const char *	name;
	int				tab;
	const char *	typed;
	const char *	filter;
	const char *	written;
};

class ExportDialogNames : public ExportDialogTest, public ::testing::WithParamInterface<TypedNameCase> {};

TEST_P(ExportDialogNames, ExtensionOfTheFilterIsAppended) {
	const TypedNameCase & c = GetParam();
	tabs()->setCurrentIndex(c.tab);
	save(path(c.typed), c.filter);
	EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
	EXPECT_TRUE(QFile::exists(path(c.written))) << c.written;
	// Exactly one file may exist, so the export has not also written or left one under the name
	// without the added suffix.
	EXPECT_EQ(QDir(qs(dir.path(""))).entryList(QDir::Files).size(), 1);
}

// The filter decides, not the typed suffix: chart.jpg with the PNG filter becomes chart.jpg.png. A
// suffix that matches the filter is kept whatever its case, so chart.PNG gets nothing added.
INSTANTIATE_TEST_SUITE_P(Filters, ExportDialogNames, ::testing::Values(
	TypedNameCase{"png_without_suffix", 0, "chart", "PNG (*.png)", "chart.png"},
	TypedNameCase{"jpg_name_with_png_filter", 0, "chart.jpg", "PNG (*.png)", "chart.jpg.png"},
	TypedNameCase{"png_in_capitals", 0, "chart.PNG", "PNG (*.png)", "chart.PNG"},
	TypedNameCase{"bmp", 0, "chart", "Bitmap (*.bmp)", "chart.bmp"},
	TypedNameCase{"svg_without_suffix", 1, "chart", "SVG (*.svg)", "chart.svg"},
	TypedNameCase{"emf", 1, "chart.x", "EMF (*.emf)", "chart.x.emf"},
	TypedNameCase{"pdf_in_capitals", 1, "chart.PDF", "PDF (*.pdf)", "chart.PDF"}),
	[](const ::testing::TestParamInfo<TypedNameCase> & i) { return std::string(i.param.name); });

TEST_F(ExportDialogTest, LastExportDirectoryIsShared) {
	const QString sub = path("exports");
	ASSERT_TRUE(QDir().mkpath(sub));
	save(sub + "/first", "PDF (*.pdf)");
	EXPECT_TRUE(QFile::exists(sub + "/first.pdf"));
	// The directory is a static member that a successful save sets. The second dialog is a new
	// object and still opens its file dialog there.
	EXPECT_EQ(ExportDialog::m_lastExportDirectory, sub);

	ExportDialog second;
	second.export2BitmapWidget()->setChart(&chart);
	second.export2VectorWidget()->setChart(&chart);
	second.show();
	// The empty name stands for leaving the file dialog without a choice, so the second dialog
	// must not end as accepted; the helper still returns the start directory.
	const QString start = answerFileDialog(second.findChild<QPushButton *>("pushButtonSave"), QString(), QString());
	EXPECT_EQ(start, sub);
	EXPECT_NE(second.result(), int(QDialog::Accepted));
}

TEST_F(ExportDialogTest, FailedSaveKeepsTheDialogOpen) {
	tabs()->setCurrentIndex(1);
	child<QCheckBox>(&dlg, "checkBoxAspectRatio")->setChecked(false);
	typeInto(child<QLineEdit>(dlg.export2VectorWidget(), "lineEditMMX"), "900", Qt::Key_Tab);
	EXPECT_EQ(dlg.export2VectorWidget()->preview()->m_sizeMM.width(), 800);
	const QString pdf = path("chart.pdf");
	// Two dialogs follow each other: save() answers the file dialog, then the page refuses 900 mm
	// with a message box, which the surrounding helper answers.
	VallornGuiTest::MessageBoxSeen box = VallornGuiTest::expectNextMessageBox([&]() { save(pdf, "PDF (*.pdf)"); },
																			 QMessageBox::Ok);
	EXPECT_TRUE(box.appeared);
	EXPECT_EQ(box.title, QString("Export chart"));
	EXPECT_EQ(box.text, QString("Dimensions too large!"));
	EXPECT_TRUE(dlg.isVisible());
	EXPECT_NE(dlg.result(), int(QDialog::Accepted));
	EXPECT_FALSE(QFile::exists(pdf));
	// The directory is remembered after a successful save, not on the attempt, so a failed one
	// must not have stored this test's directory.
	EXPECT_NE(ExportDialog::m_lastExportDirectory, qs(dir.path("")));
}

TEST_F(ExportTest, ModalDialogShowsTheChartAndReportsCancel) {
	ExportDialog dialog;
	bool accepted = true;
	// exportChart() blocks while the dialog is open, so the checks run in the callback meanwhile.
	// The final false closes the dialog as cancelled, and accepted starts as true so that the
	// cancel has to change it.
	const bool handled = VallornGuiTest::handleNextDialog([&]() { accepted = dialog.exportChart(&chart); },
		[&](QDialog * d) {
			EXPECT_EQ(d->windowTitle(), QString("Export chart"));
			EXPECT_EQ(dialog.export2VectorWidget()->preview()->m_chart, &chart);
			EXPECT_EQ(dialog.export2BitmapWidget()->image().size(), QSize(800, 600));
		}, false);
	EXPECT_TRUE(handled);
	EXPECT_FALSE(accepted);
}

TEST_F(ExportDialogTest, Screenshots) {
	dlg.resize(1000, 520);
	tabs()->setCurrentIndex(1);
	// inside the preview's outline the chart keeps a gap to the edges: no label reaches them
	PLV::ChartRenderWidget * preview = dlg.findChild<PLV::ChartRenderWidget *>("widgetVectorPreview");
	ASSERT_NE(preview, nullptr);
	preview->resize(480, 420);
	const QImage shown = preview->grab().toImage();
	const QSize outline = PLV::ChartRenderWidget::previewSize(preview->size(), preview->m_aspectRatio);
	int ink = 0;
	// Looks along lines two pixels inside the outline, as the outermost pixels may belong to the
	// outline itself. The first loop takes the left and right edges, the second the top and
	// bottom; a lightness below 200 counts as ink.
	for (int y = 2; y < outline.height() - 2; ++y)
		for (int x : {2, outline.width() - 3})
			ink += shown.pixelColor(x, y).lightness() < 200 ? 1 : 0;
	for (int x = 2; x < outline.width() - 2; ++x)
		for (int y : {2, outline.height() - 3})
			ink += shown.pixelColor(x, y).lightness() < 200 ? 1 : 0;
	EXPECT_EQ(ink, 0);
	VallornGuiTest::screenshot(&dlg, "plotvane-export-vector");
	tabs()->setCurrentIndex(0);
	VallornGuiTest::screenshot(&dlg, "plotvane-export-bitmap");
	SUCCEED();
}


// *** export without a dialog ***

struct SpecCase {
	// A case ends in one of three ways: with an error text an exception is expected, with a
	// failure text a reported message and the result false, and with neither a written file. The
	// width and height are pixels for bitmaps and millimetres for vector files.
	const char *	name;
	const char *	spec;		///< file specification; %1 is the temporary directory
	int				width;
	int				height;
	const char *	error;		///< expected exception text (%1 the file name), empty: none
	const char *	failure;	///< expected error message of a failed page (%1 the absolute file name)
	const char *	written;	///< file expected (bitmap: w x h pixels; pdf: w x h mm)
	int				resolution;	///< expected on the bitmap page after the export
};

class GenerateChart : public ExportTest, public ::testing::WithParamInterface<SpecCase> {};

TEST_P(GenerateChart, Specification) {
	const SpecCase & c = GetParam();
	const QString spec = QString(c.spec).arg(qs(dir.path("")));
	// Repeats the splitting of the specification: the file name is the part before the @ without
	// the blanks around it. The expected messages are filled in with this name.
	const QString fileName = spec.split('@').front().trimmed();
	ExportDialog dialog;
	// Has to exist before the export starts, so that the messages of a failing page are caught and
	// can be counted afterwards.
	VallornTest::CapturingMessageHandler messages;
	bool result = false;
	std::string error;
	const VallornGuiTest::MessageBoxSeen box = VallornGuiTest::watchNextMessageBox([&]() {
		try {
			result = dialog.exportChart(&chart, spec.toStdString(), c.width, c.height);
		}
		catch (KOR::Exception & ex) {
			// Caught within the callback, so that the exception does not pass through the helper
			// that watches for message boxes; the text is compared after it has returned.
			error = ex.what();
		}
	}, QMessageBox::Ok, nullptr, 300);
	EXPECT_FALSE(box.appeared) << "a box would stop a batch run: " << box.text.toStdString();
	if (std::string(c.error).size() > 0) {
		EXPECT_EQ(error, QString(c.error).arg(fileName).toStdString());
		EXPECT_FALSE(result);
		// A refused specification must be found before anything is written, so the directory has
		// to be empty.
		EXPECT_TRUE(QDir(qs(dir.path(""))).entryList(QDir::Files).isEmpty());
		return;
	}
	EXPECT_EQ(error, std::string());
	const QString written = qs(dir.path(c.written));
	if (std::string(c.failure).size() > 0) {
		// the page failed: reported through the message handler, result false
		EXPECT_FALSE(result);
		const std::string expected = QString(c.failure).arg(QFileInfo(fileName).absoluteFilePath()).toStdString();
		// Exactly one report is expected. Texts without %1, such as the one about dimensions, pass
		// through arg() unchanged.
		EXPECT_EQ(messages.count(KOR::MSG_ERROR, expected), 1u) << expected;
		return;
	}
	EXPECT_TRUE(result);
	ASSERT_TRUE(QFile::exists(written));
	// The comparison is case sensitive, which fits because the one SVG case that writes a file
	// uses capitals.
	if (written.endsWith(".SVG")) {
		QSvgRenderer svg(written);
		EXPECT_TRUE(svg.isValid());
		// the SVG resolution is a whole number of dots per inch: the screen's, cut (99.9 on a
		// virtual X screen, 96 on the offscreen platform)
		const int dpi = static_cast<int>(PLV::logicalScreenDpi(nullptr, QPoint()));
		EXPECT_NEAR(svg.viewBoxF().width(), c.width * dpi / 25.4, 0.01);
	}
	else if (written.endsWith(".pdf")) {
		QProcess info;
		info.start("pdfinfo", {written});
		ASSERT_TRUE(info.waitForFinished(10000));
		const QRegularExpressionMatch m = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")
											  .match(QString::fromUtf8(info.readAllStandardOutput()));
		ASSERT_TRUE(m.hasMatch());
		EXPECT_NEAR(m.captured(1).toDouble(), c.width / 25.4 * 72, 1.0);
		EXPECT_NEAR(m.captured(2).toDouble(), c.height / 25.4 * 72, 1.0);
	}
	else {
		EXPECT_EQ(QImageReader(written).size(), QSize(c.width, c.height));
		// Without @ in the specification 300 dpi is expected. The resolution changes the page's
		// setting and not the number of pixels, which stays at the given width and height.
		EXPECT_EQ(child<QSpinBox>(dialog.export2BitmapWidget(), "spinBox_resolution")->value(), c.resolution);
	}
}

const char * const RES_BITMAP_ONLY = "Resolution can be only set to Bitmap graphics '%1' --generate-chart";
// The text names 0 for the specification \"@high\" as well, since a resolution that is not a
// number counts as 0.
const char * const RES_POSITIVE = "Resolution with value '0' needs to be greater then 0 --generate-chart";
const char * const WRITE_FAILED = "Error writing file '%1.";
const char * const BAD_SUFFIX = "Cannot export the chart to '%1': the file suffix must be png, jpg, bmp, pdf, svg or emf --generate-chart";

// The order of the checks shows in the cases: a name without suffix gets the resolution message
// when @300 follows and the suffix message otherwise. For chart.v2.final.pdf only the last suffix
// counts. The directory \"missing\" is not created, so writing there fails.
INSTANTIATE_TEST_SUITE_P(Cases, GenerateChart, ::testing::Values(
	SpecCase{"png_at_150", "%1/chart.png@150", 800, 600, "", "", "chart.png", 150},
	SpecCase{"png_spaces_around", " %1/chart.png @ 72 ", 320, 200, "", "", "chart.png", 72},
	SpecCase{"png_default_resolution", "%1/chart.png", 300, 200, "", "", "chart.png", 300},
	SpecCase{"png_in_capitals_is_a_bitmap", "%1/chart.PNG", 400, 300, "", "", "chart.PNG", 300},
	SpecCase{"jpg", "%1/chart.jpg@96", 500, 250, "", "", "chart.jpg", 96},
	SpecCase{"pdf_in_mm", "%1/chart.pdf", 160, 120, "", "", "chart.pdf", 0},
	SpecCase{"svg_in_capitals", "%1/chart.SVG", 100, 70, "", "", "chart.SVG", 0},
	SpecCase{"pdf_with_resolution", "%1/chart.pdf@300", 160, 120, RES_BITMAP_ONLY, "", "", 0},
	SpecCase{"dotted_pdf_with_resolution", "%1/chart.v2.final.pdf@300", 160, 120, RES_BITMAP_ONLY, "", "", 0},
	SpecCase{"no_suffix_with_resolution", "%1/chart@300", 160, 120, RES_BITMAP_ONLY, "", "", 0},
	SpecCase{"resolution_zero", "%1/chart.png@0", 800, 600, RES_POSITIVE, "", "", 0},
	SpecCase{"resolution_not_a_number", "%1/chart.png@high", 800, 600, RES_POSITIVE, "", "", 0},
	SpecCase{"gif_refused", "%1/chart.gif", 800, 600, BAD_SUFFIX, "", "", 0},
	SpecCase{"no_suffix_refused", "%1/chart", 800, 600, BAD_SUFFIX, "", "", 0},
	SpecCase{"unwritable_bitmap_fails", "%1/missing/chart.png", 200, 100, "", WRITE_FAILED, "", 0},
	SpecCase{"unwritable_vector_fails", "%1/missing/chart.pdf", 100, 80, "", WRITE_FAILED, "", 0},
	SpecCase{"too_large_vector_fails", "%1/chart.svg", 900, 80, "", "Dimensions too large!", "", 0}),
	[](const ::testing::TestParamInfo<SpecCase> & i) { return std::string(i.param.name); });
