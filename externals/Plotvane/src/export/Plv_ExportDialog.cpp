/*
 * Builds the export dialog in code and passes one chart through its bitmap or its vector page. The
 * check boxes become discard flags that are pushed to both pages, and the index of the current tab
 * decides which page saves or copies. The pages do the export and return success; only a success
 * closes the dialog as accepted. The overload with a file specification never runs the dialog: it
 * picks the page by file suffix and silences that page's boxes during the save.
 */
#include "Plv_ExportDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

#include <qwt_plot_renderer.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include "Plv_Export2BitmapWidget.h"
#include "Plv_Export2VectorWidget.h"

namespace PLV {

// Shared by all dialogs of the process, so a new dialog starts in the folder of the last
// successful save.
QString ExportDialog::m_lastExportDirectory;

namespace {

// Must equal the qualified class name: tr() inside the class looks texts up under that context,
// and trForm has to find the same entries from outside it.
const char * const CONTEXT = "PLV::ExportDialog";

QString trForm(const char * text) { return QCoreApplication::translate(CONTEXT, text); }

/*! The bitmap formats of the filter, in its order: label, extension. */
const char * const BITMAP_FORMATS[][2] = {{"PNG", "png"}, {"Bitmap", "bmp"}, {"Gif", "gif"}, {"JPeg", "jpg"}};

} // namespace


// The order matters: setupForm creates the widgets and selects the vector tab before anything is
// connected, so no slot runs on a half-built dialog.
ExportDialog::ExportDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
	setupForm();
	m_canvasBackground->setChecked(false);
	for (QCheckBox * box : {m_title, m_legend, m_canvasFrame, m_background, m_canvasBackground})
		connect(box, &QCheckBox::toggled, this, &ExportDialog::onChartComponentToggled);
	// connected one by one: the slot for a host's file name field has no widget here
	connect(m_save, &QPushButton::clicked, this, &ExportDialog::on_pushButtonSave_clicked);
	connect(m_copy, &QPushButton::clicked, this, &ExportDialog::on_pushButtonCopyToClipboard_clicked);
	connect(m_tabs, &QTabWidget::currentChanged, this, &ExportDialog::on_tabWidget_currentChanged);
	// No toggled signal has reached the pages yet, so the initial state is pushed by hand. With
	// the boxes as set up, that is DiscardBackground plus DiscardCanvasBackground.
	onChartComponentToggled();
	// Hiding the group does not switch it off: the flags are still computed from the check states
	// of its boxes.
	m_renderFlags->hide();
	connect(m_bitmapPage, &Export2BitmapWidget::exportButtonsEnabled, this, &ExportDialog::onExportButtonsEnabled);
	connect(m_vectorPage, &Export2VectorWidget::exportButtonsEnabled, this, &ExportDialog::onExportButtonsEnabled);
}


ExportDialog::~ExportDialog() = default;


void ExportDialog::setupForm() {
	setObjectName("PLV__ExportDialog");
	resize(973, 465);
	setWindowTitle(trForm("Export chart"));
	auto * grid = new QGridLayout(this);

	m_renderFlags = new QGroupBox(trForm("Components of the exported chart"), this);
	m_renderFlags->setObjectName("groupBox_RenderFlags");
	auto * flagsLayout = new QHBoxLayout(m_renderFlags);
	auto makeBox = [&](const char * name, const char * text, bool checked) {
		auto * box = new QCheckBox(trForm(text), m_renderFlags);
		box->setObjectName(name);
		box->setChecked(checked);
		flagsLayout->addWidget(box);
		return box;
	};
	m_title = makeBox("checkBox_title", "Title", true);
	m_legend = makeBox("checkBox_legend", "Legend", true);
	m_canvasFrame = makeBox("checkBox_canvasFrame", "Canvas frame", true);
	m_background = makeBox("checkBox_background", "Background", false);
	m_canvasBackground = makeBox("checkBox_canvasBackground", "Canvas background", true);
	flagsLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
	grid->addWidget(m_renderFlags, 0, 0, 1, 3);

	m_tabs = new QTabWidget(this);
	m_tabs->setObjectName("tabWidget");
	auto * tab = new QWidget;
	tab->setObjectName("tab");
	auto * tabLayout = new QVBoxLayout(tab);
	tabLayout->setContentsMargins(0, 0, 0, 0);
	m_bitmapPage = new Export2BitmapWidget(tab);
	m_bitmapPage->setObjectName("widgetExportBitmap");
	tabLayout->addWidget(m_bitmapPage);
	m_tabs->addTab(tab, trForm("Bitmap"));
	auto * tab2 = new QWidget;
	tab2->setObjectName("tab_2");
	auto * tab2Layout = new QVBoxLayout(tab2);
	tab2Layout->setContentsMargins(0, 0, 0, 0);
	m_vectorPage = new Export2VectorWidget(tab2);
	m_vectorPage->setObjectName("widgetExportVector");
	tab2Layout->addWidget(m_vectorPage);
	m_tabs->addTab(tab2, trForm("Vector graphics"));
	// The order of addTab fixes the indexes, 0 for bitmap and 1 for vector. The save, copy and tab
	// change slots compare against these numbers, so a new or moved tab means changing them too.
	m_tabs->setCurrentIndex(1);
	grid->addWidget(m_tabs, 1, 0, 1, 3);

	m_copy = new QPushButton(trForm("Copy to clipboard"), this);
	m_copy->setObjectName("pushButtonCopyToClipboard");
	// Push buttons in a dialog are auto-default; without this, Enter could trigger the copy
	// button.
	m_copy->setAutoDefault(false);
	m_copy->setDefault(false);
	grid->addWidget(m_copy, 2, 0);
	m_save = new QPushButton(trForm("Export to file..."), this);
	m_save->setObjectName("pushButtonSave");
	grid->addWidget(m_save, 2, 1);
	grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);
}


// For "PDF (*.pdf)" the "(*." is found at 4 and the ")" at 10, so three characters from 7 give
// "pdf". Everything up to the bracket is taken, so a filter must hold a single pattern. An empty
// result means that no extension was found.
QString ExportDialog::filterExtension(const QString & filter) {
	const int start = filter.indexOf("(*.");
	if (start < 0)
		return QString();
	const int end = filter.indexOf(')', start + 3);
	return end < 0 ? QString() : filter.mid(start + 3, end - start - 3);
}


QString ExportDialog::bitmapFilter() {
	const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
	QStringList filters;
	for (const auto & format : BITMAP_FORMATS) {
		// Which formats can be written depends on the image plugins of the installed Qt. Without a
		// gif writer the entry is dropped, and the list goes from "Bitmap (*.bmp)" straight to
		// "JPeg (*.jpg)".
		if (writable.contains(QByteArray(format[1])))
			filters << QString("%1 (*.%2)").arg(tr(format[0]), format[1]);
	}
	return filters.join(";;");
}


bool ExportDialog::exportChart(Chart * chart) {
	m_bitmapPage->setChart(chart);
	m_vectorPage->setChart(chart);
	return exec() == QDialog::Accepted;
}


// "plot.png@150" splits into the name "plot.png" and 150 dpi; without "@" a bitmap gets 300 dpi.
// Both pages receive the chart first, because the vector page's first chart sets a size of its
// own, which would overwrite the one passed in here.
bool ExportDialog::exportChart(Chart * chart, const std::string & fileSpec, int width, int height) {
	const char * const FUNC_ID = "[ExportDialog::exportChart]";
	m_vectorPage->setChart(chart);
	m_bitmapPage->setChart(chart);
	int resolution = 300;
	const QStringList parts = QString::fromStdString(fileSpec).split('@');
	QString fileName = parts.front().trimmed();
	const QString suffix = QFileInfo(fileName).suffix().toLower();
	const bool bitmap = suffix == "png" || suffix == "jpg" || suffix == "bmp";
	const bool vector = suffix == "pdf" || suffix == "svg" || suffix == "emf";
	if (parts.size() >= 2) {
		// Checked before the number is parsed, so "plot.pdf@150" is refused for having a
		// resolution at all.
		if (!bitmap)
			throw KOR::Exception(KOR::FormatText("Resolution can be only set to Bitmap graphics '%1' --generate-chart")
								 .arg(fileName.toStdString()), FUNC_ID);
		bool ok = false;
		resolution = parts[1].trimmed().toInt(&ok);
		// Text that is not a number takes the same path as zero, so "plot.png@abc" is reported
		// with the value 0.
		if (!ok)
			resolution = 0;
		if (resolution <= 0)
			throw KOR::Exception(KOR::FormatText("Resolution with value '%1' needs to be greater then 0 --generate-chart")
								 .arg(resolution), FUNC_ID);
	}
	if (!bitmap && !vector)
		throw KOR::Exception(KOR::FormatText("Cannot export the chart to '%1': the file suffix must be png, jpg, bmp, "
											 "pdf, svg or emf --generate-chart").arg(fileName.toStdString()), FUNC_ID);
	const QString path = QFileInfo(fileName).absoluteFilePath();
	if (bitmap) {
		// Boxes are off just for this save and come back afterwards, so the same page can later be
		// used in the dialog.
		m_bitmapPage->setInteractive(false);
		m_bitmapPage->setDimension(width, height, resolution);
		const bool ok = m_bitmapPage->saveToFile(path);
		m_bitmapPage->setInteractive(true);
		return ok;
	}
	m_vectorPage->setInteractive(false);
	m_vectorPage->setDimension(width, height);
	const bool ok = m_vectorPage->saveToFile(path);
	m_vectorPage->setInteractive(true);
	return ok;
}


// The logic is inverted: a checked box keeps a component, an unchecked one adds its discard flag.
// The flags are rebuilt from nothing on each call, so no earlier state lingers.
void ExportDialog::onChartComponentToggled() {
	QwtPlotRenderer::DiscardFlags flags;
	if (!m_background->isChecked())
		flags |= QwtPlotRenderer::DiscardBackground;
	if (!m_title->isChecked())
		flags |= QwtPlotRenderer::DiscardTitle;
	if (!m_legend->isChecked())
		flags |= QwtPlotRenderer::DiscardLegend;
	if (!m_canvasBackground->isChecked())
		flags |= QwtPlotRenderer::DiscardCanvasBackground;
	if (!m_canvasFrame->isChecked())
		flags |= QwtPlotRenderer::DiscardCanvasFrame;
	m_bitmapPage->setDiscardFlags(flags);
	m_vectorPage->setDiscardFlags(flags);
	// Disabling leaves the check state alone, so the canvas background choice survives while the
	// background is off.
	m_canvasBackground->setEnabled(m_background->isChecked());
}


void ExportDialog::on_pushButtonSave_clicked() {
	const bool vectorTab = m_tabs->currentIndex() == 1;
	const QString filter = vectorTab ? tr("PDF (*.pdf);;SVG (*.svg);;EMF (*.emf)") : bitmapFilter();
	QString selectedFilter;
	QString fileName = QFileDialog::getSaveFileName(this, tr("Select export filename"), m_lastExportDirectory, filter,
													&selectedFilter, QFileDialog::DontUseNativeDialog);
	if (fileName.isEmpty())
		return;
	// The extension is added when the typed suffix differs from the chosen filter: with the SVG
	// filter "chart" becomes "chart.svg" and "chart.png" becomes "chart.png.svg", while
	// "chart.SVG" stays. The vector page relies on this, as it picks the format by suffix.
	const QString extension = filterExtension(selectedFilter);
	if (!extension.isEmpty() && QFileInfo(fileName).suffix().toLower() != extension)
		fileName += "." + extension;
	const bool ok = vectorTab ? m_vectorPage->saveToFile(fileName) : m_bitmapPage->saveToFile(fileName);
	// The dialog stays open after a failure, so the user can change the size or name and try
	// again; the folder is remembered only on success.
	if (!ok)
		return;
	m_lastExportDirectory = QFileInfo(fileName).absoluteDir().absolutePath();
	accept();
}


void ExportDialog::on_pushButtonCopyToClipboard_clicked() {
	const bool vectorTab = m_tabs->currentIndex() == 1;
	const bool ok = vectorTab ? m_vectorPage->copyToClipboard() : m_bitmapPage->copyToClipboard();
	if (ok)
		accept();
}


// Both pages share one pair of buttons, so the page coming to the front must recompute its size
// and report its own state; otherwise the buttons would still reflect the other page.
void ExportDialog::on_tabWidget_currentChanged(int index) {
	if (index == 0)
		m_bitmapPage->updateDimensions();
	else
		m_vectorPage->updateDimensions();
}


void ExportDialog::onExportButtonsEnabled(bool enabled) {
	m_copy->setEnabled(enabled);
	m_save->setEnabled(enabled);
}


void ExportDialog::on_lineEditExportFilename_returnPressed() {
	on_pushButtonSave_clicked();
}

} // namespace PLV
