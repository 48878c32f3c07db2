/*
 * Exports a chart at a size in millimetres as a PDF, SVG or EMF file or as a clipboard picture,
 * next to a preview widget. Edits of the size go through updateDimensions, which hands the chart
 * and size to the preview. Both ways of exporting call prepareExport, which sets up the renderer
 * and switches the chart itself to its vector state, then draw with renderForExport. After a
 * successful prepareExport the caller must call resetAfterVectorExport, or the live chart keeps
 * the export settings. The list of used sizes belongs to the caller and is changed in place.
 */
#include "Plv_Export2VectorWidget.h"

#include <algorithm>
#include <limits>

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSpacerItem>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <EmfPaintDevice.h>
#include <Wendle_ValidatingLineEdit.h>

#include "Plv_Chart.h"
#include "Plv_ChartRenderWidget.h"
#include "Plv_ExportFile.h"

namespace PLV {

namespace {

const char * const FUNC_ID = "[Export2VectorWidget::saveToFile]";
const char * const CONTEXT = "PLV::Export2VectorWidget";

QString trForm(const char * text) { return QCoreApplication::translate(CONTEXT, text); }

} // namespace


Export2VectorWidget::Export2VectorWidget(QWidget * parent) : QWidget(parent) {
	setupForm();
	for (Wendle::ValidatingLineEdit * edit : {m_mmX, m_mmY})
		edit->setup(0, std::numeric_limits<double>::max(), trForm("A positive number is required."), false, false);
	// Relies on the object names from setupForm. Coming after it, the initial check of the data
	// reduction box does not reach the slot.
	QMetaObject::connectSlotsByName(this);
	// the preview starts without data reduction, whatever the check box says
	m_preview->m_dataReduction = false;
	m_preview->update();
}


Export2VectorWidget::~Export2VectorWidget() = default;


void Export2VectorWidget::setupForm() {
	setObjectName("PLV__Export2VectorWidget");
	setWindowTitle(trForm("Form"));
	auto * hLayout = new QHBoxLayout(this);
	auto * grid = new QGridLayout;
	m_keepAspectRatio = new QCheckBox(trForm("Keep aspect ratio"), this);
	m_keepAspectRatio->setObjectName("checkBoxAspectRatio");
	m_keepAspectRatio->setChecked(true);
	grid->addWidget(m_keepAspectRatio, 1, 0, 1, 3);
	auto * label = new QLabel(trForm("Size (width/height) [mm]:"), this);
	label->setObjectName("label");
	grid->addWidget(label, 2, 0);
	m_mmX = new Wendle::ValidatingLineEdit(this);
	m_mmX->setObjectName("lineEditMMX");
	grid->addWidget(m_mmX, 2, 1);
	m_mmY = new Wendle::ValidatingLineEdit(this);
	m_mmY->setObjectName("lineEditMMY");
	grid->addWidget(m_mmY, 2, 2);
	auto * label2 = new QLabel(trForm("Last used plot dimensions:"), this);
	label2->setObjectName("label_2");
	grid->addWidget(label2, 3, 0);
	m_history = new QComboBox(this);
	m_history->setObjectName("comboBoxLastPlotDimensions");
	grid->addWidget(m_history, 3, 1, 1, 2);
	grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 4, 0);
	m_dataReduction = new QCheckBox(trForm("Use data reduction during export"), this);
	m_dataReduction->setObjectName("checkBoxDataReduction");
	m_dataReduction->setChecked(true);
	grid->addWidget(m_dataReduction, 5, 0, 1, 3);
	m_noTransparency = new QCheckBox(trForm("Paint chart background (no transparency)"), this);
	m_noTransparency->setObjectName("checkBoxNoTransparency");
	m_noTransparency->setChecked(true);
	grid->addWidget(m_noTransparency, 6, 0, 1, 3);
	grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);
	hLayout->addLayout(grid);

	auto * frame = new QFrame(this);
	frame->setObjectName("frame");
	frame->setFrameShape(QFrame::StyledPanel);
	frame->setFrameShadow(QFrame::Raised);
	frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	auto * frameLayout = new QVBoxLayout(frame);
	frameLayout->setContentsMargins(0, 0, 0, 0);
	m_preview = new ChartRenderWidget(frame);
	m_preview->setObjectName("widgetVectorPreview");
	frameLayout->addWidget(m_preview);
	hLayout->addWidget(frame, 1);
}


// Converts millimetres to device units without rounding: 160 x 120 mm at 96 dpi give about 604.7 x
// 453.5.
QSizeF Export2VectorWidget::deviceSize(const QSizeF & sizeMM, int dpi) {
	return QSizeF(dpi * sizeMM.width() / 25.4, dpi * sizeMM.height() / 25.4);
}


// The size starts at 160 x 120 mm when there was no chart before; a later chart keeps the size
// entered. The chart is not owned.
void Export2VectorWidget::setChart(Chart * chart) {
	if (m_chart == nullptr && chart != nullptr) {
		m_mmX->setText(QString("%L1").arg(160.0));
		m_mmY->setText(QString("%L1").arg(120.0));
		m_aspectRatio = 4.0 / 3;
	}
	m_chart = chart;
	// Drops the former chart first; updateDimensions sets the new one only if the size is valid.
	m_preview->m_chart = nullptr;
	updateDimensions();
}


void Export2VectorWidget::setDimension(double width, double height) {
	m_mmX->setText(QString("%L1").arg(width));
	m_mmY->setText(QString("%L1").arg(height));
}


void Export2VectorWidget::setDiscardFlags(QwtPlotRenderer::DiscardFlags flags) {
	m_discardFlags = flags;
	m_preview->m_discardFlags = static_cast<int>(flags);
	updateDimensions();
}


// The preview holds a chart only while both sides are valid and the height is not 0. Otherwise its
// pointer is cleared and exporting is disabled.
void Export2VectorWidget::updateDimensions() {
	if (m_mmX->isValid() && m_mmY->isValid() && m_mmY->value() != 0 && m_chart != nullptr) {
		m_aspectRatio = m_mmX->value() / m_mmY->value();
		m_preview->m_aspectRatio = m_aspectRatio;
		// The preview size is capped, but the fields and the ratio are not. A larger size is
		// refused later, in prepareExport.
		m_preview->m_sizeMM = QSizeF(std::min(m_mmX->value(), MAX_SIDE_MM), std::min(m_mmY->value(), MAX_SIDE_MM));
		m_preview->m_chart = m_chart;
		emit exportButtonsEnabled(true);
	}
	else {
		emit exportButtonsEnabled(false);
		m_preview->m_chart = nullptr;
	}
	m_preview->update();
}


// With a ratio of 2, a new width of 200 mm sets the height to 100 mm. The block keeps the height's
// slot from computing back into the width. A ratio of 0 is left out because of the division.
void Export2VectorWidget::on_lineEditMMX_editingFinishedSuccessfully() {
	if (m_keepAspectRatio->isChecked() && m_aspectRatio != 0) {
		m_mmY->blockSignals(true);
		m_mmY->setText(QString("%L1").arg(m_mmX->value() / m_aspectRatio));
		m_mmY->blockSignals(false);
	}
	updateDimensions();
}


void Export2VectorWidget::on_lineEditMMY_editingFinishedSuccessfully() {
	if (m_keepAspectRatio->isChecked()) {
		m_mmX->blockSignals(true);
		m_mmX->setText(QString("%L1").arg(m_mmY->value() * m_aspectRatio));
		m_mmX->blockSignals(false);
	}
	updateDimensions();
}


// Affects the preview alone, as prepareExport reads the check box itself.
void Export2VectorWidget::on_checkBoxDataReduction_toggled(bool checked) {
	m_preview->m_dataReduction = checked;
	m_preview->update();
}


// Entry 0 of the box is the empty one, so box index 3 stands for list index 2. An index of -1,
// meaning no selection, is caught by the same test as 0.
void Export2VectorWidget::on_comboBoxLastPlotDimensions_currentIndexChanged(int index) {
	if (m_dimensionHistory == nullptr || index <= 0 || index - 1 >= m_history->count()
		|| index - 1 >= m_dimensionHistory->size())
		return;
	const DimensionHistory & entry = (*m_dimensionHistory)[index - 1];
	// With both fields blocked, the stored pair is taken as it is; otherwise the slot of one field
	// could adapt the other to the old ratio. The single update afterwards takes the ratio from
	// the pair.
	m_mmX->blockSignals(true);
	m_mmY->blockSignals(true);
	m_mmX->setText(entry.m_width);
	m_mmY->setText(entry.m_height);
	m_mmX->blockSignals(false);
	m_mmY->blockSignals(false);
	updateDimensions();
}


// Keeps the pointer without owning the list, so the list must live as long as it is set here. Null
// is allowed and leaves just the empty entry. Entries added to the list elsewhere appear in the
// box only after it is filled again.
void Export2VectorWidget::setDimensionHistory(QList<DimensionHistory> * dimensionHistory) {
	m_dimensionHistory = dimensionHistory;
	fillHistoryComboBox();
}


void Export2VectorWidget::fillHistoryComboBox() {
	// Clearing and filling change the current index, which would otherwise run the selection slot
	// in the middle of the rebuild.
	m_history->blockSignals(true);
	m_history->clear();
	m_history->addItem(QString());
	if (m_dimensionHistory != nullptr) {
		for (const DimensionHistory & entry : *m_dimensionHistory)
			m_history->addItem(tr("%1x%2").arg(entry.m_width, entry.m_height));
	}
	m_history->blockSignals(false);
}


// Sizes are compared as text, so "160" and "160.0" are two entries. A known size just gets a new
// time and keeps its place. A new one is appended, which leaves the earlier indices unchanged, and
// the box is filled again.
void Export2VectorWidget::updateDimensionHistory() {
	if (m_dimensionHistory == nullptr)
		return;
	const QString w = m_mmX->text();
	const QString h = m_mmY->text();
	for (DimensionHistory & entry : *m_dimensionHistory) {
		if (entry.m_width == w && entry.m_height == h) {
			entry.m_lastUsed = QDateTime::currentDateTime();
			return;
		}
	}
	m_dimensionHistory->append(DimensionHistory{w, h, QDateTime::currentDateTime()});
	fillHistoryComboBox();
}


// Fills the renderer, the size in device units and the resolution. True means that the chart is in
// its vector state and has to be reset by the caller; on false the chart was not changed and needs
// no reset.
bool Export2VectorWidget::prepareExport(QwtPlotRenderer & renderer, QSizeF & devSize, int & dpi) {
	if (m_chart == nullptr)
		return false;
	// Works on a copy, so the check box decides about the background for this export without
	// changing the stored flags. When checked, it brings back the chart background and leaves the
	// canvas flag as set; when unchecked, both backgrounds are left out.
	QwtPlotRenderer::DiscardFlags flags = m_discardFlags;
	if (m_noTransparency->isChecked())
		flags &= ~QwtPlotRenderer::DiscardFlags(QwtPlotRenderer::DiscardBackground);
	else
		flags |= QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground;
	renderer.setDiscardFlags(flags);
	renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales, true);
	if (m_mmX->value() > MAX_SIDE_MM || m_mmY->value() > MAX_SIDE_MM) {
		reportExportError(this, m_interactive, tr("Export chart"), tr("Dimensions too large!"), FUNC_ID);
		return false;
	}
	// Placed after the size limit, so refused sizes are not remembered. A size is remembered even
	// if writing the file fails afterwards.
	updateDimensionHistory();
	// The resolution is cut to a whole number because the devices take an int. The same value
	// serves for the size and the device, so the size in millimetres is not affected.
	dpi = static_cast<int>(logicalScreenDpi(this, QPoint(0, 0)));
	devSize = deviceSize(QSizeF(m_mmX->value(), m_mmY->value()), dpi);
	m_chart->prepareForVectorExport(!m_discardFlags.testFlag(QwtPlotRenderer::DiscardLegend), m_dataReduction->isChecked());
	return true;
}


// Size and suffix are checked before prepareExport, so these failures leave both the chart and the
// history untouched.
bool Export2VectorWidget::saveToFile(const QString & fileName) {
	if (!m_mmX->isValid() || !m_mmY->isValid()) {
		reportExportError(this, m_interactive, tr("Export error"), tr("Invalid graphics dimensions"), FUNC_ID);
		return false;
	}
	const QString suffix = QFileInfo(fileName).suffix().toLower();
	if (suffix != "pdf" && suffix != "svg" && suffix != "emf") {
		reportExportError(this, m_interactive, tr("Export error"),
							  tr("Cannot export '%1': vector graphics are written as PDF, SVG or EMF files.").arg(fileName), FUNC_ID);
		return false;
	}
	QwtPlotRenderer renderer;
	QSizeF devSize;
	int dpi = 96;
	if (!prepareExport(renderer, devSize, dpi))
		return false;
	const bool ok = writeFile(fileName, suffix, renderer, devSize, dpi);
	// Runs for success and failure alike, and before the error report, so the chart is back to
	// normal while a box is open.
	m_chart->resetAfterVectorExport();
	if (!ok) {
		reportExportError(this, m_interactive, tr("Export error"), tr("Error writing file '%1.").arg(fileName), FUNC_ID);
		return false;
	}
	return true;
}


// EMF opens the file through its own device, while PDF and SVG write to the device that
// writeExportFile supplies. The chart must already be prepared.
bool Export2VectorWidget::writeFile(const QString & fileName, const QString & suffix, QwtPlotRenderer & renderer,
									const QSizeF & devSize, int dpi)
{
	const QRectF target(0, 0, devSize.width(), devSize.height());
	// Devices that need whole units get the rounded size, such as 605 x 454 for 604.7 x 453.5; the
	// drawing keeps the exact rectangle.
	const QSize roundedSize = devSize.toSize();
	if (suffix == "emf") {
		EmfPaintDevice device(roundedSize, fileName);
		device.setResolution(dpi);	// the frame in millimetres matches the size
		QPainter painter;
		if (!painter.begin(&device))
			return false;
		m_chart->renderForExport(renderer, &painter, target);
		// The painter has to be ended before finish completes the file and reports the result.
		painter.end();
		return device.finish();
	}
	// A chart without a title gets the file name up to its first dot, so "plot.v2.pdf" gives
	// "plot".
	QString title = m_chart->title().text();
	if (title.isEmpty())
		title = QFileInfo(fileName).baseName();
	return writeExportFile(fileName, [&](QIODevice & file) {
		// Declared before the writer and the generator, the painter is destroyed after them. It
		// must therefore be ended explicitly while they exist, and the result of end is what
		// writeExportFile gets.
		QPainter painter;
		if (suffix == "pdf") {
			QPdfWriter writer(&file);
			writer.setPageSize(QPageSize(QSizeF(m_mmX->value(), m_mmY->value()), QPageSize::Millimeter, QString(),
										 QPageSize::FuzzyMatch));
			writer.setTitle(title);
			// The target covers the whole page; margins would shift the origin inwards and push
			// part of the chart off the page.
			writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
			// Has to be the dpi used for the target. At the writer's much finer default the chart
			// would fill just a corner of the page.
			writer.setResolution(dpi);
			writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
			if (!painter.begin(&writer))
				return false;
			m_chart->renderForExport(renderer, &painter, target);
			return painter.end();
		}
		QSvgGenerator generator;
		generator.setOutputDevice(&file);
		generator.setSize(roundedSize);
		// Puts the drawing in the units of the target, including the fractions that the rounded
		// size lost.
		generator.setViewBox(target);
		// without it the generator takes 72 dpi and writes the size in mm a third too large
		generator.setResolution(dpi);
		generator.setTitle(title);
		if (!painter.begin(&generator))
			return false;
		m_chart->renderForExport(renderer, &painter, target);
		return painter.end();
	});
}


// Draws into an EMF device without a file name, using the same preparation and background handling
// as a file export.
bool Export2VectorWidget::copyToClipboard() {
	QwtPlotRenderer renderer;
	QSizeF devSize;
	int dpi = 96;
	if (!prepareExport(renderer, devSize, dpi))
		return false;
	{
		EmfPaintDevice device(devSize.toSize());
		device.setResolution(dpi);
		QPainter painter(&device);
		m_chart->renderForExport(renderer, &painter, QRectF(QPointF(0, 0), devSize));
		painter.end();
		// destroying the device puts the picture on the clipboard
	}
	// Comes after the scope in which the device lives, so the picture is complete before the
	// chart's pens and legend change back.
	m_chart->resetAfterVectorExport();
	return true;
}

} // namespace PLV
