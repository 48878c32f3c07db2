/*	Tests of the report framework: pagination of items of fixed height (page count from
	the PDF's own header via pdfinfo), tables cut between rows, moving items, only the
	selected frames, a second layout equal to the first, the PNG of an item, semantic
	blocks in item order, and the preview run through the harness. With
	VALLORN_SCREENSHOT_DIR set, the PDF's pages are turned into PNG files there.
*/
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include <VallornGuiTestSupport.h>

#include "Wendle_ConstructionView.h"
#include "Wendle_Report.h"
#include "Wendle_ReportFrame.h"
#include "Wendle_ReportPreview.h"
#include "Wendle_ReportTable.h"
#include "Wendle_ReportText.h"

using namespace Wendle;

namespace {

/*! An item whose height is a fraction of the device's height; draws a filled box. */
class FixedItem : public ReportFrameItemBase {
public:
	FixedItem(QPaintDevice * device, double width, double fraction, bool splittable, QColor color) :
		ReportFrameItemBase(device, width, 0, 0, splittable), m_fraction(fraction), m_color(color) {}
	void drawItem(QPainter * painter, const QPointF & pos) override {
		painter->fillRect(m_currentRect.translated(pos), m_color);
	}
	void setCurrentRect() override {
		m_currentRect = QRectF(0, 0, m_width, m_fraction * m_paintDevice->height());
	}
	using ReportFrameItemBase::renderItemToPng;

private:
	double	m_fraction;
	QColor	m_color;
};

/*! A frame made of fixed items. */
class FixedFrame : public ReportFrameBase {
public:
	FixedFrame(Report * r, std::vector<std::pair<double, bool>> items) :
		ReportFrameBase(r, r->textDocument()), m_specs(std::move(items)) {}
	void update(QPaintDevice * device, double width) override {
		for (const auto & s : m_specs)
			addItem(new FixedItem(device, width, s.first, s.second, s.second ? Qt::cyan : Qt::darkYellow));
		ReportFrameBase::update(device, width);
	}
	std::vector<std::pair<double, bool>> m_specs;
};

/*! Items 0.6 (whole), 0.6 (whole), 1.5 (split anywhere), 0.95 (whole) of a page:
	page 1: the first; page 2: the second and 0.4 of the third; page 3: 1.0 of the third;
	page 4: its last 0.1; page 5: the fourth (0.1 + 0.95 > 1). Five pages.
*/
class FixedReport : public Report {
public:
	FixedReport() : Report(new ReportSettingsBase, 10) {
		reportSettings()->m_frames = {1, 2};
	}
	void setReportData(const ReportData *) override {}
	void setFrames() override {
		registerFrame(new FixedFrame(this, {{0.6, false}, {0.6, false}}), 1);
		registerFrame(new FixedFrame(this, {{1.5, true}, {0.95, false}}), 2);
		registerFrame(new FixedFrame(this, {{0.3, false}}), 3); // not selected
	}
};

/*! What an item of a shaped frame is, in fractions of the device's height. */
struct ItemShape {
	double	height;
	bool	splittable = false;
	bool	heading = false;
	double	rowHeight = 0;		///< breaks every row (0: none)
	double	headerHeight = 0;	///< repeated header rows
	bool	breakAtEnd = false;	///< a break also at the bottom of the last row, as a text has
};

/*! An item of a given shape: a heading, a drawing, a text or a table. */
class ShapedItem : public ReportFrameItemBase {
public:
	ShapedItem(QPaintDevice * device, double width, const ItemShape & shape) :
		ReportFrameItemBase(device, width, 0, 0, shape.splittable), m_shape(shape) {}
	void drawItem(QPainter *, const QPointF &) override {}
	void setCurrentRect() override {
		const double h = m_paintDevice->height();
		m_currentRect = QRectF(0, 0, m_width, m_shape.height * h);
		m_breaks.clear();
		if (m_shape.rowHeight > 0)
			for (int i = 1; i * m_shape.rowHeight < m_shape.height - 1e-9; ++i)
				m_breaks << i * m_shape.rowHeight * h;
		if (m_shape.breakAtEnd)
			m_breaks << m_shape.height * h;
	}
	QList<double> breakPositions() const override { return m_breaks; }
	double repeatedHeaderHeight() const override { return m_shape.headerHeight * m_paintDevice->height(); }
	bool keepsWithNext() const override { return m_shape.heading; }

private:
	ItemShape		m_shape;
	QList<double>	m_breaks;
};

/*! A frame of shaped items. */
class ShapedFrame : public ReportFrameBase {
public:
	ShapedFrame(Report * r, std::vector<ItemShape> shapes) : ReportFrameBase(r, r->textDocument()), m_shapes(std::move(shapes)) {}
	void update(QPaintDevice * device, double width) override {
		for (const ItemShape & s : m_shapes)
			addItem(new ShapedItem(device, width, s));
		ReportFrameBase::update(device, width);
	}
	std::vector<ItemShape> m_shapes;
};

/*! A report of one shaped frame. */
class ShapedReport : public Report {
public:
	explicit ShapedReport(std::vector<ItemShape> shapes) : Report(new ReportSettingsBase, 10), m_shapes(std::move(shapes)) {
		reportSettings()->m_frames = {1};
	}
	void setReportData(const ReportData *) override {}
	void setFrames() override { registerFrame(new ShapedFrame(this, m_shapes), 1); }
	std::vector<ItemShape> m_shapes;
};

/*! Page count of a PDF read by pdfinfo; -1 when it cannot be read. */
int pdfPages(const QString & fname) {
	QProcess p;
	p.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {fname});
	if (!p.waitForFinished(20000))
		return -1;
	for (const QString & line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
		if (line.startsWith(QStringLiteral("Pages:")))
			return line.mid(6).trimmed().toInt();
	return -1;
}

void setupPdf(QPdfWriter & writer) {
	writer.setResolution(300);
	writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
									 QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
}

/*! The data of the test report: the number of table rows. */
using TableRows = ReportData1<int>;

/*! A heading with a paragraph, a table longer than a page (splittable), a construction. */
class TestReport : public Report {
public:
	enum FrameIds { HEADING = 1, TABLE = 2, CONSTRUCTION = 3 };
	TestReport() : Report(new ReportSettingsBase, 10) {
		reportSettings()->m_frames = {HEADING, TABLE, CONSTRUCTION};
	}
	void setReportData(const ReportData * data) override {
		m_rows = static_cast<const TableRows *>(data)->m_1;
	}
	void setFrames() override;
	int m_rows = 0;
};

class HeadingFrame : public ReportFrameBase {
public:
	HeadingFrame(Report * r) : ReportFrameBase(r, r->textDocument()), m_text(r->textDocument()) {
		m_text.setText(htmlCaptionFormat(QStringLiteral("Moisture assessment of the north wall"), FormatTags::H1) +
					   htmlCaptionFormat(QStringLiteral("Hourly climate of the reference year; construction "
														"from inside to outside."), smallerFormatTag(FormatTags::H4)));
	}
	void update(QPaintDevice * device, double width) override {
		addItem(new ReportFrameItemTextFrame(&m_text, device, width, 0, report()->spacing(report()->m_spacing2), false));
		ReportFrameBase::update(device, width);
	}
	TextFrame m_text;
};

class TableFrame : public ReportFrameBase {
public:
	TableFrame(TestReport * r) : ReportFrameBase(r, r->textDocument()), m_rows(r->m_rows) {}
	void update(QPaintDevice * device, double width) override {
		TablePrepare prep;
		m_table.set(prep.get(3, m_rows + 1, 1, 100));
		m_table.setFixedColumnSizes({20, 40, 40});
		m_table.setCellText(0, 0, QStringLiteral("<b>Hour</b>"), Qt::AlignCenter);
		m_table.setCellText(1, 0, QStringLiteral("<b>Temperature [°C]</b>"), Qt::AlignCenter);
		m_table.setCellText(2, 0, QStringLiteral("<b>Relative humidity [%]</b>"), Qt::AlignCenter);
		for (int c = 0; c < 3; ++c) {
			m_table.cell(c, 0).setBackgroundColor(QColor(220, 225, 240));
			m_table.cell(c, 0).setBorderWidth(TableCell::BottomBorder, report()->reportSettings()->m_outerFrameWidth);
		}
		for (int r = 1; r <= m_rows; ++r) {
			m_table.setCellText(0, r, QString::number(r), Qt::AlignRight);
			m_table.setCellText(1, r, QString::number(20 + 0.1 * r, 'f', 1), Qt::AlignRight);
			m_table.setCellText(2, r, QString::number(50 + (r % 7), 'f', 0), Qt::AlignRight);
		}
		addItem(new ReportFrameItemTable(&m_table, device, width, 0, report()->spacing(report()->m_spacing2), true));
		ReportFrameBase::update(device, width);
	}
	int m_rows;
	Table m_table;
};

class ConstructionFrame : public ReportFrameBase {
public:
	ConstructionFrame(Report * r) : ReportFrameBase(r, r->textDocument()) {}
	void update(QPaintDevice * device, double width) override {
		ConstructionViewSetup1D s;
		s.m_layers = {{0.015, QStringLiteral("Lime plaster"), QColor(240, 230, 200), 1},
					  {0.365, QStringLiteral("Solid brick"), QColor(200, 90, 60), 2},
					  {0.06, QStringLiteral("Mineral wool"), QColor(250, 240, 120), 3},
					  {0.02, QStringLiteral("Render"), QColor(200, 200, 200), 4}};
		s.m_leftLabel = QStringLiteral("Inside");
		s.m_rightLabel = QStringLiteral("Outside");
		s.m_markers = {{0.38, QPen(Qt::red, 0), QStringLiteral("Dew point")}};
		s.m_rangeStart = 0.30;
		s.m_rangeEnd = 0.38;
		// not horizontal: two thirds of the width high, moved whole to the next page
		addItem(new ReportFrameItemConstructionView(s, device, width, false, report()->spacing(report()->m_spacing1), 0, false));
		ReportFrameBase::update(device, width);
	}
};

void TestReport::setFrames() {
	registerFrame(new HeadingFrame(this), HEADING);
	registerFrame(new TableFrame(this), TABLE);
	registerFrame(new ConstructionFrame(this), CONSTRUCTION);
}

} // namespace

TEST(Report, PageCountOfFixedItems) {
	QTemporaryDir dir;
	const QString fname = dir.filePath(QStringLiteral("fixed.pdf"));
	FixedReport report;
	report.setFrames();
	int printed = 0;
	{
		QPdfWriter writer(fname);
		setupPdf(writer);
		printed = report.printTo(&writer, QFont());
	}
	EXPECT_EQ(printed, 5);
	if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
		GTEST_SKIP() << "pdfinfo missing";
	EXPECT_EQ(pdfPages(fname), 5);
}

TEST(Report, PrinterAndNotification) {
	QTemporaryDir dir;
	const QString fname = dir.filePath(QStringLiteral("printed.pdf"));
	FixedReport report;
	report.setFrames();
	// counts the pages and stops after the second
	struct StopAfterTwo : Notification {
		int last = 0;
		void notify(int page, int pages) override { last = page; EXPECT_EQ(pages, 5); }
		bool aborted() const override { return last >= 2; }
	} stop;
	{
		QPrinter printer(QPrinter::HighResolution);
		printer.setOutputFormat(QPrinter::PdfFormat);
		printer.setOutputFileName(fname);
		printer.setResolution(300);
		printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
										  QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
		EXPECT_EQ(report.print(&printer, QFont(), &stop), 2);
	}
	EXPECT_EQ(stop.last, 2);
	if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
		GTEST_SKIP() << "pdfinfo missing";
	EXPECT_EQ(pdfPages(fname), 2);
}

TEST(Report, PiecesOfFixedItems) {
	FixedReport report;
	report.setFrames();
	QImage device(1000, 2000, QImage::Format_RGB32);
	report.updateFrames(&device, 1000);
	auto pages = report.paginate(2000);
	ASSERT_EQ(pages.size(), 5u);
	// page 2: the second item whole, then the split one from its top
	ASSERT_EQ(pages[1].size(), 2u);
	EXPECT_DOUBLE_EQ(pages[1][1].y, 1200);
	EXPECT_DOUBLE_EQ(pages[1][1].sliceTop, 0);
	EXPECT_DOUBLE_EQ(pages[1][1].sliceHeight, 800);
	ASSERT_EQ(pages[2].size(), 1u);
	EXPECT_DOUBLE_EQ(pages[2][0].sliceTop, 800);
	EXPECT_DOUBLE_EQ(pages[2][0].sliceHeight, 2000);
	EXPECT_DOUBLE_EQ(pages[3][0].sliceHeight, 200);
	EXPECT_DOUBLE_EQ(pages[4][0].y, 0);
	// selecting the third frame adds it after the last item: 0.95 + 0.3 does not fit
	report.reportSettings()->setFrameId(3, true);
	report.updateFrames(&device, 1000);
	EXPECT_EQ(report.paginate(2000).size(), 6u);
	// deselecting the second leaves the first two items
	report.reportSettings()->setFrameId(2, false);
	report.reportSettings()->setFrameId(3, false);
	EXPECT_EQ(report.paginate(2000).size(), 2u);
}

TEST(Report, HeadingsGoWithTheStartOfWhatTheyHead) {
	const ItemShape heading{0.05, false, true};
	auto filler = [](double h) { return ItemShape{h}; };
	auto table = [](double h) { return ItemShape{h, true, false, 0.1, 0.1}; };
	struct Case {
		const char *			name;
		std::vector<ItemShape>	items;
		std::vector<std::size_t> firstPages;	///< page of each item's first piece
	};
	const Case cases[] = {
		{"a drawing that does not fit takes its heading along", {filler(0.8), heading, filler(0.3)}, {0, 1, 1}},
		{"so do the headings above a heading", {filler(0.8), heading, heading, filler(0.2)}, {0, 1, 1, 1}},
		{"a table whose first rows fit starts below its heading", {filler(0.5), heading, table(1.0)}, {0, 0, 0}},
		{"a table's header rows alone do not stay with the heading", {filler(0.78), heading, table(0.5)}, {0, 1, 1}},
		{"nor alone at the foot of a page", {filler(0.85), table(0.5)}, {0, 1}},
		{"a text whose first line fits starts below its heading",
		 {filler(0.9), heading, ItemShape{0.2, true, false, 0.03}}, {0, 0, 0}},
		{"a heading at the end stays where it fits", {filler(0.9), heading}, {0, 0}},
		{"a drawing on a page of its own", {filler(0.5), heading, filler(0.98)}, {0, 1, 1}},
	};
	QImage device(1000, 1000, QImage::Format_RGB32);
	for (const Case & c : cases) {
		ShapedReport report(c.items);
		report.setFrames();
		report.updateFrames(&device, 1000);
		const auto pages = report.paginate(1000);
		std::vector<std::size_t> firstPages;
		std::vector<const ReportFrameItemBase *> seen;
		for (std::size_t p = 0; p < pages.size(); ++p)
			for (const ReportPagePiece & piece : pages[p]) {
				EXPECT_LE(piece.y + piece.headerHeight + piece.sliceHeight, 1000 + 1e-6) << c.name;
				if (std::find(seen.begin(), seen.end(), piece.item) == seen.end()) {
					seen.push_back(piece.item);
					firstPages.push_back(p);
				}
			}
		EXPECT_EQ(firstPages, c.firstPages) << c.name;
	}

	// a drawing that a page holds only without its heading starts below the heading, cut at
	// the page's end, and goes on on the next page
	ShapedReport report({filler(0.5), heading, filler(0.98)});
	report.setFrames();
	report.updateFrames(&device, 1000);
	const auto pages = report.paginate(1000);
	ASSERT_EQ(pages.size(), 3u);
	ASSERT_EQ(pages[1].size(), 2u);
	EXPECT_DOUBLE_EQ(pages[1][1].y, 50);
	EXPECT_DOUBLE_EQ(pages[1][1].sliceHeight, 950);
	ASSERT_EQ(pages[2].size(), 1u);
	EXPECT_DOUBLE_EQ(pages[2][0].sliceTop, 950);
	EXPECT_DOUBLE_EQ(pages[2][0].sliceHeight, 30);
}

// No line alone: a text or table cut at a page's end carries two of its lines (rows) into
// its last piece, and a last page that would hold one line alone takes the item before it
// along, when the pages stay as many.
TEST(Report, NoLineIsLeftAlone) {
	auto filler = [](double h) { return ItemShape{h}; };
	auto text = [](double h) { return ItemShape{h, true, false, 0.1, 0, true}; };
	const ItemShape line{0.03, false, false, 0.03, 0, true};
	struct Case {
		const char *				name;
		std::vector<ItemShape>		items;
		std::vector<std::size_t>	firstPages;		///< page of each item's first piece
		std::size_t					lastPagePieces;
	};
	const Case cases[] = {
		{"a text cut with one line left keeps two for the next page", {filler(0.5), text(0.6)}, {0, 0}, 1},
		{"a last line takes the drawing before it along", {filler(0.5), filler(0.48), line}, {0, 1, 1}, 2},
		{"a last line takes the table before it along", {filler(0.6), text(0.4), line}, {0, 1, 1}, 2},
		{"a last line that fits stays", {filler(0.5), line}, {0, 0}, 2},
		{"a drawing alone on the last page stays", {filler(0.9), filler(0.3)}, {0, 1}, 1},
		{"a last line after a page-high drawing stays alone", {filler(0.5), filler(1.0), line}, {0, 1, 2}, 1},
	};
	QImage device(1000, 1000, QImage::Format_RGB32);
	for (const Case & c : cases) {
		ShapedReport report(c.items);
		report.setFrames();
		report.updateFrames(&device, 1000);
		const auto pages = report.paginate(1000);
		std::vector<std::size_t> firstPages;
		std::vector<const ReportFrameItemBase *> seen;
		for (std::size_t p = 0; p < pages.size(); ++p)
			for (const ReportPagePiece & piece : pages[p]) {
				EXPECT_LE(piece.y + piece.headerHeight + piece.sliceHeight, 1000 + 1e-6) << c.name;
				if (std::find(seen.begin(), seen.end(), piece.item) == seen.end()) {
					seen.push_back(piece.item);
					firstPages.push_back(p);
				}
			}
		EXPECT_EQ(firstPages, c.firstPages) << c.name;
		EXPECT_EQ(pages.back().size(), c.lastPagePieces) << c.name;
	}
	// the cut text: four lines below the drawing, two on the next page
	ShapedReport report({filler(0.5), text(0.6)});
	report.setFrames();
	report.updateFrames(&device, 1000);
	const auto pages = report.paginate(1000);
	ASSERT_EQ(pages.size(), 2u);
	ASSERT_EQ(pages[1].size(), 1u);
	EXPECT_NEAR(pages[0][1].sliceHeight, 400, 1e-6);
	EXPECT_NEAR(pages[1][0].sliceTop, 400, 1e-6);
	EXPECT_NEAR(pages[1][0].sliceHeight, 200, 1e-6);
}

TEST(Report, OnlyHeadingsKeepWithTheNextItem) {
	QImage device(800, 1200, QImage::Format_RGB32);
	TextFrame title(nullptr), sub(nullptr), text(nullptr), mixed(nullptr);
	title.setText(QStringLiteral("<h2>Materials</h2>"));
	sub.setText(QStringLiteral("<h3>Thermal properties</h3>"));
	text.setText(QStringLiteral("<p>The values of the material files.</p>"));
	mixed.setText(QStringLiteral("<h3>Note</h3><p>The values of the material files.</p>"));
	const std::pair<TextFrame *, bool> cases[] = {{&title, true}, {&sub, true}, {&text, false}, {&mixed, false}};
	for (const auto & c : cases) {
		ReportFrameItemTextFrame item(c.first, &device, 800, 0, 0, false);
		item.setCurrentRect();
		EXPECT_EQ(item.keepsWithNext(), c.second) << c.first->text().toStdString();
	}
	Table table;
	table.setColumnsRows(1, 1);
	ReportFrameItemTable tableItem(&table, &device, 800, 0, 0, true);
	tableItem.setCurrentRect();
	EXPECT_FALSE(tableItem.keepsWithNext());
}

TEST(Report, TableSplitsBetweenRowsAndLayoutRepeats) {
	TestReport report;
	TableRows rows(120);
	report.setReportData(&rows);
	report.setFrames();
	QImage device(1800, 2600, QImage::Format_RGB32);
	device.setDotsPerMeterX(qRound(300 / 0.0254));
	device.setDotsPerMeterY(qRound(300 / 0.0254));
	report.updateFrames(&device, device.width());
	auto first = report.paginate(device.height());
	ASSERT_GE(first.size(), 3u);
	// every cut of the table lies on a row boundary
	int tablePieces = 0;
	for (const auto & page : first)
		for (const ReportPagePiece & piece : page)
			if (dynamic_cast<ReportFrameItemTable *>(piece.item) != nullptr) {
				++tablePieces;
				double end = piece.sliceTop + piece.sliceHeight;
				if (end < piece.item->currentRect().height() - 0.5) {
					bool onBoundary = false;
					for (double b : piece.item->breakPositions())
						onBoundary = onBoundary || std::abs(b - end) < 1e-6;
					EXPECT_TRUE(onBoundary) << "cut at " << end;
				}
				EXPECT_LE(piece.y + piece.headerHeight + piece.sliceHeight, device.height() + 1e-6);
				// the header row is repeated above every continued piece
				EXPECT_EQ(piece.headerHeight > 0, piece.sliceTop > 0);
				if (piece.sliceTop > 0) {
					EXPECT_DOUBLE_EQ(piece.headerHeight, piece.item->breakPositions().front());
				}
			}
	EXPECT_GE(tablePieces, 2);
	// the construction (not splittable) is whole on one page
	int constructionPieces = 0;
	for (const auto & page : first)
		for (const ReportPagePiece & piece : page)
			if (dynamic_cast<ReportFrameItemConstructionView *>(piece.item) != nullptr) {
				++constructionPieces;
				EXPECT_DOUBLE_EQ(piece.sliceHeight, piece.item->currentRect().height());
			}
	EXPECT_EQ(constructionPieces, 1);

	// a second layout gives the same pages (items are dropped before each update)
	report.updateFrames(&device, device.width());
	auto second = report.paginate(device.height());
	ASSERT_EQ(second.size(), first.size());
	for (std::size_t p = 0; p < first.size(); ++p) {
		ASSERT_EQ(second[p].size(), first[p].size());
		for (std::size_t i = 0; i < first[p].size(); ++i) {
			EXPECT_DOUBLE_EQ(second[p][i].y, first[p][i].y);
			EXPECT_DOUBLE_EQ(second[p][i].sliceHeight, first[p][i].sliceHeight);
		}
	}
}

TEST(Report, ItemPngAndSemanticBlocks) {
	QImage device(400, 600, QImage::Format_RGB32);
	FixedItem item(&device, 300, 0.25, false, QColor(10, 120, 200));
	item.setCurrentRect();
	QByteArray png;
	ASSERT_TRUE(item.renderItemToPng(png));
	QImage img = QImage::fromData(png, "PNG");
	EXPECT_EQ(img.size(), QSize(300, 150));
	EXPECT_EQ(QColor(img.pixel(150, 75)), QColor(10, 120, 200));

	TestReport report;
	TableRows rows(3);
	report.setReportData(&rows);
	report.setFrames();
	report.updateFrames(&device, device.width());
	// the items of all frames on one tall page, in layout order
	QList<SemanticBlock> all;
	auto pages = report.paginate(1e9);
	ASSERT_EQ(pages.size(), 1u);
	for (const ReportPagePiece & piece : pages[0])
		piece.item->appendSemanticBlocks(all);
	ASSERT_EQ(all.size(), 3);
	EXPECT_EQ(all[0].kind, SemanticBlock::Text);
	EXPECT_TRUE(all[0].description.contains(QStringLiteral("Moisture assessment")));
	EXPECT_EQ(all[1].kind, SemanticBlock::Table);
	EXPECT_TRUE(all[1].description.contains(QStringLiteral("Relative humidity")));
	EXPECT_EQ(all[2].kind, SemanticBlock::Image);
	EXPECT_FALSE(QImage::fromData(all[2].imageBytes, "PNG").isNull());
}

/*! A report on settings that outlive it. */
class SharedSettingsReport : public Report {
public:
	explicit SharedSettingsReport(ReportSettingsBase & settings) : Report(settings, 10) {}
	void setReportData(const ReportData *) override {}
	void setFrames() override {}
};

TEST(Report, SharedSettingsOutliveTheReports) {
	ReportSettingsBase settings;
	settings.m_frames = {4};
	for (int i = 0; i < 2; ++i) {
		SharedSettingsReport r(settings);
		EXPECT_EQ(r.reportSettings(), &settings);
		r.reportSettings()->setFrameId(5 + i, true);
	}
	// both reports wrote into the one object, and neither deleted it
	EXPECT_EQ(settings.m_frames, (std::set<int>{4, 5, 6}));
}

TEST(Report, SettingsRoundTrip) {
	QTemporaryDir dir;
	QSettings store(dir.filePath(QStringLiteral("report.ini")), QSettings::IniFormat);
	ReportSettingsBase a;
	a.m_frames = {2, 5};
	a.m_outerFrameWidth = 1.5;
	a.writeSettings(store);
	ReportSettingsBase b;
	b.readSettings(store);
	EXPECT_EQ(b.m_frames, (std::set<int>{2, 5}));
	EXPECT_DOUBLE_EQ(b.m_outerFrameWidth, 1.5);
	EXPECT_TRUE(b.hasFrameId(5));
	EXPECT_FALSE(b.hasFrameId(1));
}

TEST(ReportPreview, RunThroughTheHarnessAndSavePdf) {
	TestReport report;
	TableRows rows(90);
	QTemporaryDir dir;
	const QString shotDir = qEnvironmentVariable("VALLORN_SCREENSHOT_DIR");
	const QString pdf = shotDir.isEmpty() ? dir.filePath(QStringLiteral("report.pdf"))
										  : QDir(shotDir).filePath(QStringLiteral("wendle_report.pdf"));
	ReportPreview preview(&report, &rows);
	preview.set(QStringLiteral("North wall"), QStringLiteral("north_wall.vlr"), QStringLiteral("31.12.2026"),
				QStringLiteral("Report preview"));
	ReportPreviewPageWidget * options = new ReportPreviewPageWidget;
	QVBoxLayout * lay = new QVBoxLayout(options);
	QCheckBox * tableBox = new QCheckBox(QStringLiteral("Climate table"));
	QCheckBox * constructionBox = new QCheckBox(QStringLiteral("Construction"));
	lay->addWidget(tableBox);
	lay->addWidget(constructionBox);
	lay->addStretch();
	preview.addPage(QStringLiteral("Contents"), options);
	preview.registerCheckBox(tableBox, TestReport::TABLE);
	preview.registerCheckBox(constructionBox, TestReport::CONSTRUCTION);
	EXPECT_TRUE(tableBox->isChecked());

	int pagesWithTable = 0, pagesWithoutTable = 0;
	bool handled = VallornGuiTest::handleNextDialog([&]() { preview.exec(); }, [&](QDialog * dlg) {
		EXPECT_EQ(dlg, &preview);
		pagesWithTable = preview.pages().size();
		VallornGuiTest::screenshot(dlg, QStringLiteral("wendle_report_preview"));
		tableBox->setChecked(false);
		pagesWithoutTable = preview.pages().size();
		tableBox->setChecked(true);
	}, false);
	EXPECT_TRUE(handled);
	EXPECT_GE(pagesWithTable, 3);
	EXPECT_EQ(pagesWithoutTable, 1);

	ASSERT_TRUE(preview.savePdf(pdf));
	if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
		GTEST_SKIP() << "pdfinfo missing";
	const int pages = pdfPages(pdf);
	EXPECT_GE(pages, 3);
	if (!shotDir.isEmpty()) {
		QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
						  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
						   QDir(shotDir).filePath(QStringLiteral("wendle_report_page"))});
	}
}

TEST(ConstructionView, LayersInProportionToTheirWidths) {
	ConstructionViewSetup1D s;
	s.m_layers = {{0.1, QStringLiteral("a"), QColor(200, 0, 0), 1},
				  {0.3, QStringLiteral("b"), QColor(0, 200, 0), 2},
				  {0.1, QStringLiteral("c"), QColor(0, 0, 200), 3}};
	s.m_options = 0; // no names, no dimensions: only the layers
	QImage img(500, 200, QImage::Format_RGB32);
	img.fill(Qt::white);
	{
		QPainter p(&img);
		paintConstruction(&p, QRectF(0, 0, 500, 200), s);
	}
	// 0.5 m on 500 px: the layers span 0..100, 100..400, 400..500
	const int y = 150;
	EXPECT_EQ(QColor(img.pixel(50, y)), QColor(200, 0, 0));
	EXPECT_EQ(QColor(img.pixel(250, y)), QColor(0, 200, 0));
	EXPECT_EQ(QColor(img.pixel(450, y)), QColor(0, 0, 200));
	EXPECT_EQ(QColor(img.pixel(105, y)), QColor(0, 200, 0));
	EXPECT_EQ(QColor(img.pixel(395, y)), QColor(0, 200, 0));

	// the widget draws through the same routine
	ConstructionView view;
	view.setData(s);
	view.resize(508, 208);
	QSignalSpy resized(&view, &ConstructionView::resized);
	view.show();
	view.resize(508, 209);
	EXPECT_GE(resized.count(), 1);
	view.resize(508, 208);
	QImage shot = view.grab().toImage();
	EXPECT_EQ(QColor(shot.pixel(4 + 250, 4 + y)), QColor(0, 200, 0));
	EXPECT_EQ(QColor(shot.pixel(4 + 50, 4 + y)), QColor(200, 0, 0));
}

/*! A marker line's label stays inside the drawing: right of the line where it fits, else
	left of it (a line at the right end, the inner surface of a wall).
*/
class ConstructionMarkerLabel : public ::testing::TestWithParam<double> {};

TEST_P(ConstructionMarkerLabel, DrawnInsideTheRectangleBesideItsLine) {
	ConstructionViewSetup1D s;
	s.m_layers = {{0.4, QStringLiteral("Brick"), Qt::white, 1}};
	s.m_options = 0;
	const double pos = GetParam();
	s.m_markers = {{pos, QPen(QBrush(Qt::blue), 1.0), QStringLiteral("Mould check")}};
	// the drawing's rectangle with white room around it, to see what falls outside
	const QRectF rect(100, 50, 400, 150);
	QImage img(600, 250, QImage::Format_RGB32);
	img.fill(Qt::white);
	{
		QPainter p(&img);
		paintConstruction(&p, rect, s);
	}
	const double lineX = rect.left() + pos / 0.4 * rect.width();
	int outside = 0, label = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x) {
			const QColor c = img.pixelColor(x, y);
			if (c.blue() < 150 || c.red() > 150)	// not blue ink
				continue;
			if (!rect.adjusted(-1, -1, 1, 1).contains(x, y))
				++outside;
			else if (std::abs(x - lineX) > 2)
				++label;
		}
	EXPECT_EQ(outside, 0);
	EXPECT_GT(label, 30);	// the text's pixels beside the line
}

INSTANTIATE_TEST_SUITE_P(Positions, ConstructionMarkerLabel, ::testing::Values(0.0, 0.2, 0.4),
						 [](const ::testing::TestParamInfo<double> & info) {
							 return info.param == 0.0 ? std::string("leftEnd") : info.param == 0.2 ? std::string("middle") : std::string("rightEnd");
						 });

/*! The layer widths below the layers stay inside the drawing: a label wider than a thin
	layer at either end is moved inwards to the drawing's edge; a label that fits stays
	centred below its layer.
*/
struct DimensionLabelCase {
	const char *	name;
	double			widths[3];		///< in m
	int				thinLayer;		///< index of the layer whose label is wider than the layer, -1 for none
};

class ConstructionDimensionLabel : public ::testing::TestWithParam<DimensionLabelCase> {};

TEST_P(ConstructionDimensionLabel, DrawnWholeInsideTheRectangle) {
	const DimensionLabelCase & c = GetParam();
	ConstructionViewSetup1D s;
	for (int i = 0; i < 3; ++i)
		s.m_layers.append({c.widths[i], QString(), Qt::white, i});
	s.m_options = ConstructionViewSetup1D::ShowDimensions;
	// the drawing's rectangle with white room around it, to see what falls outside
	const QRectF rect(100, 50, 400, 150);
	QImage img(600, 250, QImage::Format_RGB32);
	img.fill(Qt::white);
	QFont font(QStringLiteral("DejaVu Sans"));
	font.setPointSize(9);
	QFontMetricsF fm(font, &img);
	{
		QPainter p(&img);
		p.setFont(font);
		paintConstruction(&p, rect, s);
	}
	// the labels' row: below the layers, whose bottom edge is 1.5 lines above the rectangle's
	const double layersBottom = rect.bottom() - 1.5 * fm.height();
	const int rowTop = int(std::ceil(layersBottom)) + 1;
	double total = 0;
	for (double w : c.widths)
		total += w;
	int outside = 0;
	// ink of each layer's label: the columns it covers
	std::vector<int> minX(3, img.width()), maxX(3, -1);
	for (int y = rowTop; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x) {
			if (qGray(img.pixel(x, y)) > 128)
				continue;
			if (!rect.adjusted(-1, -1, 1, 1).contains(x, y)) {
				++outside;
				continue;
			}
			// the label nearest to the column (labels are kept apart in these cases)
			double left = rect.left();
			int nearest = 0;
			double best = 1e9;
			for (int i = 0; i < 3; ++i) {
				const double w = c.widths[i] / total * rect.width();
				const double d = std::abs(x - (left + w / 2));
				if (d < best) {
					best = d;
					nearest = i;
				}
				left += w;
			}
			minX[std::size_t(nearest)] = std::min(minX[std::size_t(nearest)], x);
			maxX[std::size_t(nearest)] = std::max(maxX[std::size_t(nearest)], x);
		}
	EXPECT_EQ(outside, 0);
	double left = rect.left();
	for (int i = 0; i < 3; ++i) {
		const double w = c.widths[i] / total * rect.width();
		const QString text = QString::number(c.widths[i] * 1000, 'g', 4);
		const double textWidth = fm.horizontalAdvance(text);
		ASSERT_GE(maxX[std::size_t(i)], 0) << "no ink of label " << i;
		// the whole text is drawn: its ink spans about its advance
		EXPECT_GT(maxX[std::size_t(i)] - minX[std::size_t(i)] + 1, textWidth - 4) << i;
		const double inkCentre = 0.5 * (minX[std::size_t(i)] + maxX[std::size_t(i)]);
		if (i == c.thinLayer) {
			// moved in: it ends at the drawing's edge
			if (i == 0)
				EXPECT_LE(minX[std::size_t(i)] - rect.left(), 3) << i;
			else
				EXPECT_LE(rect.right() - maxX[std::size_t(i)], 3) << i;
		}
		else
			EXPECT_NEAR(inkCentre, left + w / 2, 2.5) << i;	// centred below the layer
		left += w;
	}
}

INSTANTIATE_TEST_SUITE_P(Layers, ConstructionDimensionLabel, ::testing::Values(
	DimensionLabelCase{"allFit", {0.1, 0.2, 0.1}, -1},
	DimensionLabelCase{"thinAtTheLeftEnd", {0.016, 2.5, 1.0}, 0},
	DimensionLabelCase{"thinAtTheRightEnd", {1.0, 2.5, 0.0125}, 2}),
	[](const ::testing::TestParamInfo<DimensionLabelCase> & info) { return std::string(info.param.name); });

/*! The name of a narrow layer: upright (turned) inside the layer, shortened to the layer's
	height; none in a layer thinner than a line of text. Never ink outside its own layer.
*/
struct LayerNameCase {
	const char *	name;
	double			width;		///< of the middle layer in m, of 0.4 m in all
	const char *	text;		///< its name
	bool			drawn;		///< some of its name shows
	bool			whole;		///< all of it shows (its ink as long as its advance)
};

void PrintTo(const LayerNameCase & c, std::ostream * os) { *os << c.name; }

class ConstructionLayerName : public ::testing::TestWithParam<LayerNameCase> {};

TEST_P(ConstructionLayerName, InsideItsLayerOrNotAtAll) {
	const LayerNameCase & c = GetParam();
	const QRectF rect(100, 50, 400, 150);
	QFont font(QStringLiteral("DejaVu Sans"));
	font.setPointSize(9);
	auto draw = [&](const QString & name) {
		ConstructionViewSetup1D s;
		const double side = (0.4 - c.width) / 2;
		s.m_layers = {{side, QString(), QColor(200, 230, 255), 1},
					  {c.width, name, QColor(255, 230, 200), 2},
					  {side, QString(), QColor(200, 230, 255), 3}};
		s.m_options = ConstructionViewSetup1D::ShowLayerNames;
		QImage img(600, 250, QImage::Format_RGB32);
		img.fill(Qt::white);
		QPainter p(&img);
		p.setFont(font);
		paintConstruction(&p, rect, s);
		return img;
	};
	// the name's ink: what the drawing with the name has dark that the one without has not
	const QImage with = draw(QString::fromUtf8(c.text));
	const QImage without = draw(QString());
	const QString shotDir = qEnvironmentVariable("VALLORN_SCREENSHOT_DIR");
	if (!shotDir.isEmpty())
		with.save(QDir(shotDir).filePath(QStringLiteral("wendle_layer_name_%1.png").arg(QString::fromUtf8(c.name))));
	const QFontMetricsF fm(font, &with);
	const double top = rect.top() + 1.5 * fm.height();
	const double layerLeft = rect.left() + (0.4 - c.width) / 2 / 0.4 * rect.width();
	const QRectF layer(layerLeft, top, c.width / 0.4 * rect.width(), rect.bottom() - top);
	int inside = 0, outside = 0, inkTop = with.height(), inkBottom = -1, inkLeft = with.width(), inkRight = -1;
	for (int y = 0; y < with.height(); ++y)
		for (int x = 0; x < with.width(); ++x) {
			if (qGray(with.pixel(x, y)) > 128 || qGray(without.pixel(x, y)) <= 128)
				continue;
			if (layer.adjusted(1, 1, -1, -1).contains(x + 0.5, y + 0.5))
				++inside;
			else
				++outside;
			inkTop = std::min(inkTop, y);
			inkBottom = std::max(inkBottom, y);
			inkLeft = std::min(inkLeft, x);
			inkRight = std::max(inkRight, x);
		}
	EXPECT_EQ(outside, 0) << "ink over the borders or beside the layer";
	if (!c.drawn) {
		EXPECT_EQ(inside, 0);
		return;
	}
	ASSERT_GT(inside, 20);
	// turned: it runs upwards, longer than wide, not cut at the layer's top and bottom edges
	EXPECT_GT(inkBottom - inkTop, inkRight - inkLeft);
	EXPECT_GT(inkTop, layer.top() + 1);
	EXPECT_LT(inkBottom, layer.bottom() - 1);
	const double advance = fm.horizontalAdvance(QString::fromUtf8(c.text));
	if (c.whole) {
		EXPECT_GT(inkBottom - inkTop + 1, advance - 4);
	}
	else {
		EXPECT_LT(inkBottom - inkTop + 1, advance);
		EXPECT_LE(inkBottom - inkTop + 1, layer.height());
	}
}

INSTANTIATE_TEST_SUITE_P(Layers, ConstructionLayerName, ::testing::Values(
	// 20 mm in 0.4 m: 20 px, wide enough for a line (17 px) turned upwards
	LayerNameCase{"fitsTurned", 0.02, "ParticleBoard", true, true},
	LayerNameCase{"longerThanTheLayerIsHigh", 0.02, "Particle board with a coating of lime plaster", true, false},
	// 4 mm: 4 px, thinner than a line of text
	LayerNameCase{"thinnerThanALine", 0.004, "ParticleBoard", false, false}),
	[](const ::testing::TestParamInfo<LayerNameCase> & info) { return std::string(info.param.name); });
