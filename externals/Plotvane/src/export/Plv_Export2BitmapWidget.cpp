/*
 * Renders a chart into an image of a size given in pixels or millimetres, shows it in two
 * previews, and saves or copies that same image. Changes of chart, size, resolution or discarded
 * parts lead to updateDimensions, which derives the inactive pair of size fields from the active
 * one, checks the pixel count and renders anew. The size lives in the text of the fields, and the
 * result in m_image. A null m_image means there is nothing to export, and both export methods
 * refuse it.
 */
#include "Plv_Export2BitmapWidget.h"

#include <cmath>
#include <limits>
#include <new>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <Wendle_AspectRatioBitmapLabel.h>
#include <Wendle_ValidatingLineEdit.h>

#include "Plv_Chart.h"
#include "Plv_ExportFile.h"

namespace PLV {

namespace {

const char * const FUNC_ID = "[Export2BitmapWidget::saveToFile]";
const char * const CONTEXT = "PLV::Export2BitmapWidget";

QString trForm(const char * text) { return QCoreApplication::translate(CONTEXT, text); }

} // namespace


Export2BitmapWidget::Export2BitmapWidget(QWidget * parent) : QWidget(parent) {
	setupForm();
	for (Wendle::ValidatingLineEdit * edit : {m_pixelX, m_pixelY, m_mmX, m_mmY})
		edit->setup(0, std::numeric_limits<double>::max(), trForm("A positive number is required."), false, false);
	// The pixel fields are read back with toInt, which rejects a fraction.
	m_pixelX->m_acceptOnlyInteger = true;
	m_pixelY->m_acceptOnlyInteger = true;
	connect(m_applyDPI, &QCheckBox::toggled, this, &Export2BitmapWidget::updateDimensions);
	// Connects the on_... slots through the object names given in setupForm, so renaming a child
	// there cuts its slot off. As it runs after setupForm, the initial values set there do not
	// start a rendering.
	QMetaObject::connectSlotsByName(this);
	// The radio button was checked before its slot was connected, so the read-only states are set
	// by a direct call.
	on_radioButtonPixels_toggled(true);
}


Export2BitmapWidget::~Export2BitmapWidget() = default;


void Export2BitmapWidget::setupForm() {
	setObjectName("PLV__Export2BitmapWidget");
	setWindowTitle(trForm("Form"));
	auto * hLayout = new QHBoxLayout(this);
	auto * grid = new QGridLayout;

	auto * labelResolution = new QLabel(trForm("Resolution [dpi]:"), this);
	labelResolution->setObjectName("label_resolution");
	grid->addWidget(labelResolution, 0, 0);
	m_resolution = new QSpinBox(this);
	m_resolution->setObjectName("spinBox_resolution");
	m_resolution->setRange(10, 5000);
	m_resolution->setValue(85);
	grid->addWidget(m_resolution, 0, 1);
	m_keepAspectRatio = new QCheckBox(trForm("Keep aspect ratio"), this);
	m_keepAspectRatio->setObjectName("checkBoxAspectRatio");
	m_keepAspectRatio->setChecked(true);
	grid->addWidget(m_keepAspectRatio, 0, 2);

	m_pixels = new QRadioButton(trForm("Size [pixel]:"), this);
	m_pixels->setObjectName("radioButtonPixels");
	m_pixels->setChecked(true);
	grid->addWidget(m_pixels, 1, 0);
	m_pixelX = new Wendle::ValidatingLineEdit(this);
	m_pixelX->setObjectName("lineEditPixelX");
	grid->addWidget(m_pixelX, 1, 1);
	m_pixelY = new Wendle::ValidatingLineEdit(this);
	m_pixelY->setObjectName("lineEditPixelY");
	grid->addWidget(m_pixelY, 1, 2);

	m_mm = new QRadioButton(trForm("Size [mm]:"), this);
	m_mm->setObjectName("radioButtonMM");
	grid->addWidget(m_mm, 2, 0);
	m_mmX = new Wendle::ValidatingLineEdit(this);
	m_mmX->setObjectName("lineEditMMX");
	grid->addWidget(m_mmX, 2, 1);
	m_mmY = new Wendle::ValidatingLineEdit(this);
	m_mmY->setObjectName("lineEditMMY");
	grid->addWidget(m_mmY, 2, 2);

	grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0);
	m_applyDPI = new QCheckBox(trForm("Scale plot items/fonts with resolution"), this);
	m_applyDPI->setObjectName("checkBoxApplyDPI");
	grid->addWidget(m_applyDPI, 4, 0, 1, 3);
	grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
	hLayout->addLayout(grid);

	m_tabs = new QTabWidget(this);
	m_tabs->setObjectName("tabWidget");
	m_tabs->setTabPosition(QTabWidget::West);
	auto * tab = new QWidget;
	tab->setObjectName("tab");
	auto * tabLayout = new QVBoxLayout(tab);
	tabLayout->setContentsMargins(0, 0, 0, 0);
	auto * scrollArea = new QScrollArea(tab);
	scrollArea->setObjectName("scrollArea");
	scrollArea->setWidgetResizable(true);
	auto * contents = new QWidget;
	contents->setObjectName("scrollAreaWidgetContents");
	auto * contentsLayout = new QVBoxLayout(contents);
	contentsLayout->setContentsMargins(0, 0, 0, 0);
	m_previewUnscaled = new QLabel("labelPreviewUnscaled", contents);
	m_previewUnscaled->setObjectName("labelPreviewUnscaled");
	m_previewUnscaled->setAlignment(Qt::AlignLeft | Qt::AlignTop);
	contentsLayout->addWidget(m_previewUnscaled);
	scrollArea->setWidget(contents);
	tabLayout->addWidget(scrollArea);
	m_tabs->addTab(tab, trForm("Preview in original size"));

	auto * tab2 = new QWidget;
	tab2->setObjectName("tab_2");
	auto * tab2Layout = new QVBoxLayout(tab2);
	tab2Layout->setContentsMargins(0, 0, 0, 0);
	m_previewScaled = new Wendle::AspectRatioBitmapLabel(tab2);
	m_previewScaled->setObjectName("labelPreviewScaled");
	m_previewScaled->setText("labelPreviewScaled");
	// With its size hint ignored, the label takes the size of the tab, and a large picture cannot
	// force the page to grow.
	m_previewScaled->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
	m_previewScaled->setAlignment(Qt::AlignCenter);
	tab2Layout->addWidget(m_previewScaled);
	m_tabs->addTab(tab2, trForm("Scaled preview image"));
	m_tabs->setCurrentIndex(0);
	hLayout->addWidget(m_tabs, 1);
}


// The limit itself is allowed: 16384 x 16384 is exactly 2^28 and passes, 16385 x 16384 does not.
// The caller has to keep both sides within the int range, as the product is not checked for
// overflow.
bool Export2BitmapWidget::withinPixelLimit(qint64 width, qint64 height) {
	if (width <= 0 || height <= 0)
		return false;
	// both sides below 2^31: the product fits into 64 bits
	return width * height <= MAX_PIXELS;
}


// The spin box keeps the resolution between 10 and 5000, so the result is never 0 and may be used
// as a divisor. 254 dpi gives 10 pixels per millimetre.
double Export2BitmapWidget::pixelsPerMM() const {
	return m_resolution->value() / 25.4;
}


// The size is taken from the chart only when there was none before; replacing one chart by another
// keeps the size entered. The chart is not owned. A null pointer is allowed and clears the
// previews through updateDimensions.
void Export2BitmapWidget::setChart(Chart * chart) {
	if (m_chart == nullptr && chart != nullptr) {
		m_pixels->setChecked(true);
		// Called directly because setChecked emits nothing when the button is checked already.
		on_radioButtonPixels_toggled(true);
		m_pixelX->setText(QString("%1").arg(chart->width()));
		m_pixelY->setText(QString("%1").arg(chart->height()));
	}
	m_chart = chart;
	updateDimensions();
}


void Export2BitmapWidget::setDimension(int width, int height, int resolution) {
	// plain integers: a group separator would not read back as a pixel count
	m_pixelX->setText(QString("%1").arg(width));
	m_pixelY->setText(QString("%1").arg(height));
	// Without the block a changed resolution would render once through the spin box's slot and a
	// second time below.
	m_resolution->blockSignals(true);
	m_resolution->setValue(resolution);
	m_resolution->blockSignals(false);
	updateDimensions();
}


void Export2BitmapWidget::setDiscardFlags(QwtPlotRenderer::DiscardFlags flags) {
	m_discardFlags = flags;
	updateDimensions();
}


// The text is set after the pixmaps, because a QLabel shows either a pixmap or a text and the
// later call wins.
void Export2BitmapWidget::clearPreviews(const QString & text) {
	m_image = QImage();
	m_previewUnscaled->setPixmap(QPixmap());
	m_previewScaled->setPixmap(QPixmap());
	m_previewUnscaled->setText(text);
	m_previewScaled->setText(text);
}


// Completes the size fields, then goes through checks of validity, pixel limit and memory before
// it renders. A failed check clears the image and returns with the export buttons disabled.
void Export2BitmapWidget::updateDimensions() {
	const double p = pixelsPerMM();
	// Pixels lead: 850 pixels at 85 dpi are written as 254 mm. A field that cannot be read leaves
	// its counterpart and the aspect ratio as they were.
	if (m_pixels->isChecked()) {
		bool okX = false;
		bool okY = false;
		const int px = m_pixelX->text().toInt(&okX);
		const int py = m_pixelY->text().toInt(&okY);
		if (okX)
			m_mmX->setText(QString("%L1").arg(px / p));
		if (okY)
			m_mmY->setText(QString("%L1").arg(py / p));
		if (okX && okY && py != 0)
			m_aspectRatio = static_cast<double>(px) / py;
	}
	else {
		// Millimetres lead, and the pixel count is cut to a whole number: 100 mm at 85 dpi are
		// 334.6 pixels and become 334. The aspect ratio comes from the millimetres, so this cut
		// does not enter it.
		if (m_mmX->isValid())
			m_pixelX->setText(QString("%1").arg(static_cast<qint64>(m_mmX->value() * p)));
		if (m_mmY->isValid())
			m_pixelY->setText(QString("%1").arg(static_cast<qint64>(m_mmY->value() * p)));
		if (m_mmX->isValid() && m_mmY->isValid() && m_mmY->value() != 0)
			m_aspectRatio = m_mmX->value() / m_mmY->value();
	}
	// Sent before the checks so that the early returns need not do it; only a finished rendering
	// sends true.
	emit exportButtonsEnabled(false);

	if (!m_pixelX->isValid() || !m_pixelY->isValid() || m_chart == nullptr) {
		clearPreviews(QString());
		return;
	}
	const double wValue = m_pixelX->value();
	const double hValue = m_pixelY->value();
	// sides beyond 2^31 cannot be images at all
	const double sideLimit = static_cast<double>(std::numeric_limits<int>::max());
	// The side test comes first and short-circuits, so the conversions to qint64 and the product
	// see values that fit.
	if (wValue > sideLimit || hValue > sideLimit
		|| !withinPixelLimit(static_cast<qint64>(wValue), static_cast<qint64>(hValue)))
	{
		clearPreviews(tr("Bitmap too large to preview."));
		return;
	}
	const int w = static_cast<int>(wValue);
	const int h = static_cast<int>(hValue);

	QImage image;
	// A failed allocation may show as a null image or as an exception; both end in the isNull test
	// below.
	try {
		image = QImage(w, h, QImage::Format_ARGB32);
	}
	catch (std::bad_alloc &) {
		image = QImage();
	}
	if (image.isNull()) {
		clearPreviews(tr("Bitmap too large to preview."));
		return;
	}
	m_previewUnscaled->setText(QString());
	m_previewScaled->setText(QString());
	// A new QImage has undefined contents. The white also remains visible where the discard flags
	// leave out a background.
	image.fill(Qt::white);
	// The density stored in the image gives the painter its logical resolution, from which fonts
	// given in points get their pixel size. 300 dpi become 11811 dots per metre. Without the
	// option the resolution affects just the conversion between pixels and millimetres.
	if (m_applyDPI->isChecked()) {
		const int dotsPerMeter = static_cast<int>(std::lround(m_resolution->value() / 25.4 * 1000));
		image.setDotsPerMeterX(dotsPerMeter);
		image.setDotsPerMeterY(dotsPerMeter);
	}
	QwtPlotRenderer renderer;
	renderer.setDiscardFlags(m_discardFlags);
	renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales, true);
	// Changes the legend item of the live chart for this rendering, so the reset has to follow
	// once painting is done.
	m_chart->prepareForBitmapExport(!m_discardFlags.testFlag(QwtPlotRenderer::DiscardLegend));
	{
		// The inner scope ends the painter before the image is shared with m_image and converted
		// to a pixmap.
		QPainter painter(&image);
		renderer.render(m_chart, &painter, QRectF(0, 0, w, h));
	}
	m_chart->resetAfterBitmapExport();
	m_image = image;
	const QPixmap pixmap = QPixmap::fromImage(m_image);
	m_previewUnscaled->setPixmap(pixmap);
	m_previewScaled->setPixmap(pixmap);
	emit exportButtonsEnabled(true);
}


void Export2BitmapWidget::on_spinBox_resolution_valueChanged(int) {
	updateDimensions();
}


// Adapts the height to the new width: at a ratio of 2, a width of 1001 gives 500.5 and is cut to
// 500. updateDimensions then takes the ratio anew from the whole pixels. A width of 0 can make the
// ratio 0, hence the test before the division.
void Export2BitmapWidget::on_lineEditPixelX_editingFinished() {
	if (m_keepAspectRatio->isChecked()) {
		bool ok = false;
		const int x = m_pixelX->text().toInt(&ok);
		if (ok && m_aspectRatio != 0) {
			// Keeps the change of the other field from running its slot, which would compute back
			// into the field just edited.
			m_pixelY->blockSignals(true);
			m_pixelY->setText(QString("%1").arg(static_cast<qint64>(x / m_aspectRatio)));
			m_pixelY->blockSignals(false);
		}
	}
	updateDimensions();
}


void Export2BitmapWidget::on_lineEditPixelY_editingFinished() {
	if (m_keepAspectRatio->isChecked()) {
		bool ok = false;
		const int y = m_pixelY->text().toInt(&ok);
		if (ok) {
			m_pixelX->blockSignals(true);
			m_pixelX->setText(QString("%1").arg(static_cast<qint64>(y * m_aspectRatio)));
			m_pixelX->blockSignals(false);
		}
	}
	updateDimensions();
}


// As for pixels but without the cut to whole numbers, and the result is written in the format of
// the locale.
void Export2BitmapWidget::on_lineEditMMX_editingFinished() {
	if (m_keepAspectRatio->isChecked() && m_mmX->isValid() && m_aspectRatio != 0) {
		m_mmY->blockSignals(true);
		m_mmY->setText(QString("%L1").arg(m_mmX->value() / m_aspectRatio));
		m_mmY->blockSignals(false);
	}
	updateDimensions();
}


void Export2BitmapWidget::on_lineEditMMY_editingFinished() {
	if (m_keepAspectRatio->isChecked() && m_mmY->isValid()) {
		m_mmX->blockSignals(true);
		m_mmX->setText(QString("%L1").arg(m_mmY->value() * m_aspectRatio));
		m_mmX->blockSignals(false);
	}
	updateDimensions();
}


// Reads the button instead of the argument, so direct calls work whatever they pass. The pair made
// read-only is the one updateDimensions overwrites.
void Export2BitmapWidget::on_radioButtonPixels_toggled(bool) {
	const bool pixels = m_pixels->isChecked();
	m_pixelX->setReadOnly(!pixels);
	m_pixelY->setReadOnly(!pixels);
	m_mmX->setReadOnly(pixels);
	m_mmY->setReadOnly(pixels);
}


// The format is the lower-case suffix, so "Plot.PNG" is written as png. A missing image or an
// unsupported suffix is found before the file is touched.
bool Export2BitmapWidget::saveToFile(const QString & fileName) {
	const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
	bool ok = !m_image.isNull() && !format.isEmpty() && QImageWriter::supportedImageFormats().contains(format);
	if (ok) {
		// The writer works on a device and has no file name to go by, so it gets the format
		// explicitly. Its result decides whether the export counts as successful.
		ok = writeExportFile(fileName, [&](QIODevice & device) {
			QImageWriter writer(&device, format);
			return writer.write(m_image);
		});
	}
	if (!ok) {
		reportExportError(this, m_interactive, tr("Export error"), tr("Error writing file '%1.").arg(fileName), FUNC_ID);
		return false;
	}
	return true;
}


bool Export2BitmapWidget::copyToClipboard() {
	if (m_image.isNull())
		return false;
	QApplication::clipboard()->setPixmap(QPixmap::fromImage(m_image));
	QMessageBox::information(this, QString(), tr("Image has been copied to the clipboard."));
	return true;
}

} // namespace PLV
