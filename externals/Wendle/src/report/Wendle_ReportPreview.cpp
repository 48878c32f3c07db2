/*	Report preview dialog: page pictures, option pages, print and PDF. */
#include "Wendle_ReportPreview.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Wendle_Report.h"

namespace Wendle {

/*! Page margin in millimetres on every side. */
static const double PAGE_MARGIN_MM = 20;

// The preview is taken from the parent as it stands here, so it stays known after addTab() gives
// the page another parent. A parent of any other type leaves it null, just as no parent does.
ReportPreviewPageWidget::ReportPreviewPageWidget(QWidget * parent) :
	QWidget(parent), m_preview(qobject_cast<ReportPreview *>(parent))
{
}

ReportSettingsBase * ReportPreviewPageWidget::reportSettings() const {
	return m_preview != nullptr ? m_preview->report()->reportSettings() : nullptr;
}

ReportPreview::ReportPreview(Report * report, const ReportData * data, QWidget * parent) :
	QDialog(parent), m_report(report)
{
	setModal(true);
	// Data and frames have to be in place before the updatePreview() call at the end of this
	// constructor, which lays the report out for the first time.
	m_report->setReportData(data);
	m_report->cleanFrameList();
	m_report->setFrames();

	QHBoxLayout * main = new QHBoxLayout;
	m_tabs = new QTabWidget(this);
	m_tabs->setMaximumWidth(400);
	// every page title stays readable: the column is as wide as its tabs
	m_tabs->setUsesScrollButtons(false);
	main->addWidget(m_tabs);

	QScrollArea * scroll = new QScrollArea(this);
	scroll->setBackgroundRole(QPalette::Dark);
	m_pageArea = new QWidget;
	m_pageLayout = new QVBoxLayout(m_pageArea);
	m_pageLayout->setSpacing(12);
	// The scroll area takes over m_pageArea, which already has its layout by then. Being
	// resizable, it follows the size of the page labels that updatePreview() puts into that
	// layout.
	scroll->setWidget(m_pageArea);
	scroll->setWidgetResizable(true);
	scroll->setAlignment(Qt::AlignHCenter);
	main->addWidget(scroll, 1);

	QVBoxLayout * outer = new QVBoxLayout(this);
	outer->addLayout(main, 1);
	QHBoxLayout * bottom = new QHBoxLayout;
	m_pageCount = new QLabel(this);
	bottom->addWidget(m_pageCount, 1);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
	QPushButton * printButton = buttons->addButton(tr("Print..."), QDialogButtonBox::ActionRole);
	QPushButton * pdfButton = buttons->addButton(tr("Save as PDF..."), QDialogButtonBox::ActionRole);
	connect(printButton, &QPushButton::clicked, this, &ReportPreview::print);
	connect(pdfButton, &QPushButton::clicked, this, &ReportPreview::saveAsPdf);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	bottom->addWidget(buttons);
	outer->addLayout(bottom);
	// wide enough for the option column and a whole page beside it, within the screen it opens
	// on (less room for a window manager's frame)
	QSize size(1080, 800);
	// Without any screen the size stays 1080 x 800. A screen with 1024 x 768 available gives 984 x
	// 728. The minimum size hint applied afterwards wins over this limit, so the tab column is not
	// squeezed.
	if (const QScreen * screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen())
		size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 40));
	resize(size.expandedTo(minimumSizeHint()));
	// Has to come last: it fills m_pageLayout and m_pageCount, which are created above.
	updatePreview();
}

void ReportPreview::set(const QString & project, const QString & file, const QString & date, const QString & title) {
	QStringList parts;
	// Empty texts are skipped so that no double gap appears: a project "P" and a date "D" without
	// a file give "P    D".
	for (const QString & t : {project, file, date})
		if (!t.isEmpty())
			parts << t;
	m_report->setPageHeader(parts.join(QStringLiteral("    ")));
	setWindowTitle(title);
	updatePreview();
}

void ReportPreview::addPage(const QString & title, ReportPreviewPageWidget * page) {
	m_tabs->addTab(page, title);
	// Both signals end in the same full layout; the preview makes no difference between a change
	// of look and one of the settings.
	connect(page, &ReportPreviewPageWidget::settingsChanged, this, &ReportPreview::updatePreview);
	connect(page, &ReportPreviewPageWidget::reportSettingsChanged, this, &ReportPreview::updatePreview);
}

void ReportPreview::registerCheckBox(QCheckBox * box, int frameId) {
	m_boxes[box] = frameId;
	// The box gets its state before toggled is connected. The other way round, a box that starts
	// checked would write the setting back and lay the whole report out while the option page is
	// still being built.
	box->setChecked(m_report->reportSettings()->hasFrameId(frameId));
	connect(box, &QCheckBox::toggled, this, [this, frameId](bool on) {
		m_report->reportSettings()->setFrameId(frameId, on);
		updatePreview();
	});
}

// Rebuilds everything from the report's current state: layout, images and labels. Nothing is kept
// from the previous run, so it may be called after any change, and must be called after the report
// was laid out for another device.
void ReportPreview::updatePreview() {
	// an A4 page at the preview's resolution, the text area inside the margins
	const double dpi = PREVIEW_DPI;
	// At 72 dpi the page is 595 x 842 pixels and the margin 56.7, which leaves a text area of 482
	// x 729.
	const QSize pageSize(qRound(210 / 25.4 * dpi), qRound(297 / 25.4 * dpi));
	const double margin = PAGE_MARGIN_MM / 25.4 * dpi;
	// This image is not shown; it stands in as the paint device whose size and resolution the
	// layout is made for.
	QImage area(QSize(qRound(pageSize.width() - 2 * margin), qRound(pageSize.height() - 2 * margin)),
				QImage::Format_ARGB32_Premultiplied);
	area.setDotsPerMeterX(qRound(dpi / 0.0254));
	area.setDotsPerMeterY(qRound(dpi / 0.0254));
	std::vector<std::vector<ReportPagePiece>> layout = m_report->layoutPages(&area, area.width(), area.height());

	m_pages.clear();
	// Deleting a layout item does not delete its label, so the widget goes first. The stretch
	// added at the end of the last run has no widget, and deleting null does nothing.
	while (QLayoutItem * item = m_pageLayout->takeAt(0)) {
		delete item->widget();
		delete item;
	}
	for (const std::vector<ReportPagePiece> & page : layout) {
		QImage img(pageSize, QImage::Format_ARGB32_Premultiplied);
		// The page needs the same density as the layout device, otherwise text would be drawn at
		// another size than it was measured with.
		img.setDotsPerMeterX(area.dotsPerMeterX());
		img.setDotsPerMeterY(area.dotsPerMeterY());
		img.fill(Qt::white);
		QPainter p(&img);
		p.setRenderHint(QPainter::Antialiasing);
		p.setRenderHint(QPainter::TextAntialiasing);
		// The layout counts from the corner of the text area, so the origin moves in by the
		// margin.
		p.translate(margin, margin);
		m_report->drawFullPage(&p, page, area.width());
		// Painting has to be finished before the image is shared with m_pages and turned into a
		// pixmap.
		p.end();
		m_pages << img;
		QLabel * label = new QLabel;
		label->setPixmap(QPixmap::fromImage(img));
		label->setFrameShape(QFrame::Box);
		m_pageLayout->addWidget(label, 0, Qt::AlignHCenter);
	}
	// Keeps a short report at the top of the scroll area instead of spreading its pages over the
	// height.
	m_pageLayout->addStretch();
	m_pageCount->setText(tr("%n page(s)", nullptr, m_pages.size()));
}

bool ReportPreview::savePdf(const QString & fileName, int dpi) {
	QPdfWriter writer(fileName);
	writer.setResolution(dpi);
	// Here the margins belong to the writer's page layout, whereas updatePreview() shifts the
	// painter itself. Both use PAGE_MARGIN_MM, so the text area has the same size on paper.
	writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
									 QMarginsF(PAGE_MARGIN_MM, PAGE_MARGIN_MM, PAGE_MARGIN_MM, PAGE_MARGIN_MM),
									 QPageLayout::Millimeter));
	writer.setTitle(windowTitle());
	writer.setCreator(QStringLiteral("Vallorn"));
	int pages = m_report->printTo(&writer, m_report->m_font);
	// the preview's layout was replaced by the PDF's: show the preview's again
	updatePreview();
	// The page count is the only sign of failure looked at: 0 brings the message and false. It is
	// checked after the preview is restored, so the pages behind the message are current.
	if (pages == 0) {
		QMessageBox::critical(this, tr("Save as PDF"), tr("Cannot write the PDF file '%1'.").arg(fileName));
		return false;
	}
	return true;
}

void ReportPreview::print() {
	QPrinter printer(QPrinter::HighResolution);
	// Set before the dialog opens, so that A4 portrait is what the user starts from.
	printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
									  QMarginsF(PAGE_MARGIN_MM, PAGE_MARGIN_MM, PAGE_MARGIN_MM, PAGE_MARGIN_MM),
									  QPageLayout::Millimeter));
	QPrintDialog dlg(&printer, this);
	if (dlg.exec() != QDialog::Accepted)
		return;
	m_report->print(&printer, m_report->m_font);
	// Printing lays the report out for the printer, so the preview needs its own layout again, as
	// in savePdf().
	updatePreview();
}

void ReportPreview::saveAsPdf() {
	QString fname = QFileDialog::getSaveFileName(this, tr("Save as PDF"), QString(), tr("PDF files (*.pdf)"));
	if (fname.isEmpty())
		return;
	// "a" becomes "a.pdf", while "a.PDF" stays as it is.
	if (!fname.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
		fname += QStringLiteral(".pdf");
	// The result can be dropped because savePdf() has already told the user about a failure.
	savePdf(fname);
}

} // namespace Wendle
