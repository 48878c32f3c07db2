/*	Report tables: the model turned into a text table of a document for each layout. */
#include "Wendle_ReportTable.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPaintDevice>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace Wendle {

/*! Resolution of the lengths of text documents (pixels per inch). */
static const double SCREEN_DPI = 96;

// Bit i of the flags belongs to m_borders[i], in the order left, top, right, bottom. LeftBorder |
// RightBorder is 5 and sets entries 0 and 2; the sides not named keep their width.
void TableCell::setBorderWidth(int sides, double points) {
	for (int i = 0; i < 4; ++i)
		if ((sides & (1 << i)) != 0)
			m_borders[i] = points;
}

double TableCell::borderWidth(BorderSide side) const {
	switch (side) {
		case LeftBorder: return m_borders[0];
		case TopBorder: return m_borders[1];
		case RightBorder: return m_borders[2];
		case BottomBorder: return m_borders[3];
	}
	// Reached for a combination of flags. The negative value means "no own width", which
	// createDocument() replaces by the table's inner line width.
	return -1;
}

// Works on a copy, so one record with frame widths and background can serve as the pattern for
// many tables.
TablePrepare TablePrepare::get(int columns, int rows, int headerRows, double width) const {
	TablePrepare p = *this;
	p.m_columns = columns;
	p.m_rows = rows;
	p.m_headerRows = headerRows;
	p.m_width = width;
	return p;
}


Table::Table(bool adaptive, const QSize & size, QObject * parent) : QObject(parent), m_adaptive(adaptive) {
	// A size with either number at 0 or below counts as empty and leaves a table without cells.
	if (!size.isEmpty())
		setColumnsRows(size.width(), size.height());
}

void Table::set(const TablePrepare & p) {
	// Resizing drops all cells and merges, so set() has to come before the cells are filled.
	// Column sizes, spacing and cell margin are not part of the record and stay as they were.
	setColumnsRows(p.m_columns, p.m_rows);
	m_outerFrameWidth = p.m_outerFrameWidth;
	m_innerFrameWidth = p.m_innerFrameWidth;
	m_widthPercent = p.m_width;
	m_background = p.m_backgroundColor;
	m_headerRows = p.m_headerRows;
}

void Table::setColumnsRows(int columns, int rows) {
	m_columns = std::max(0, columns);
	m_rows = std::max(0, rows);
	// Every cell starts afresh, even when the size is unchanged, and the merges go too because
	// they refer to the old grid. References obtained from cell() before this call are no longer
	// valid.
	m_cells.assign(static_cast<std::size_t>(m_columns * m_rows), TableCell());
	m_merges.clear();
}

void Table::mergeCells(int column, int row, int columnSpan, int rowSpan) {
	// A merge reaching outside the grid is ignored: column 2 with a span of 2 in a three-column
	// table ends at 4 > 3. The size must therefore be set first. Accepted merges are only recorded
	// here and applied by createDocument().
	if (column < 0 || row < 0 || column + columnSpan > m_columns || row + rowSpan > m_rows)
		return;
	m_merges.push_back(Merge{column, row, columnSpan, rowSpan});
}

void Table::setCellText(int column, int row, const QString & html, Qt::Alignment alignment) {
	// With an index outside the table the text lands in the dummy cell and is not printed.
	TableCell & c = cell(column, row);
	c.m_text = html;
	c.m_alignment = alignment;
}

void Table::clear() {
	// The table keeps its size and gets empty cells; header rows, column sizes and line widths
	// also stay.
	setColumnsRows(m_columns, m_rows);
}

TableCell & Table::cell(int column, int row) {
	// The dummy is one shared cell that is not reset, so what is written through one bad index is
	// read back through the next.
	if (column < 0 || row < 0 || column >= m_columns || row >= m_rows)
		return m_dummy;
	// Cells are stored row by row: column 1, row 2 of a three-column table is entry 2 * 3 + 1 = 7.
	return m_cells[static_cast<std::size_t>(row * m_columns + column)];
}

// Turns the model into a fresh document in a fixed order: table format, empty table, merges,
// cells, and finally device and width. The model is not changed, so it can be called again for
// another device or width.
QTextDocument * Table::createDocument(QPaintDevice * paintDevice, double width, const QFont & font) const {
	QTextDocument * doc = new QTextDocument;
	doc->setUndoRedoEnabled(false);
	doc->setDefaultFont(font);
	doc->setDocumentMargin(0);
	// lines break between words only: a column is at least as wide as its longest word, which
	// is never printed in two pieces ("FluxHeatConducti" / "on")
	QTextOption option = doc->defaultTextOption();
	option.setWrapMode(QTextOption::WordWrap);
	doc->setDefaultTextOption(option);
	if (m_columns == 0 || m_rows == 0) {
		// A table without cells still gives a document set up for the device, so the caller can
		// ask for its size; rowBoundaries() finds no table in it and returns an empty list.
		doc->documentLayout()->setPaintDevice(paintDevice);
		doc->setTextWidth(width);
		return doc;
	}
	// lengths of text tables are screen pixels (96 dpi), which the layout scales to the device
	const double px = SCREEN_DPI / 72.0;
	QTextTableFormat tf;
	// Neighbouring cells share one line instead of drawing two side by side.
	tf.setBorderCollapse(true);
	// Lengths of the model are points: an outer line of 1 point becomes 1 * 96 / 72 = 1.33 pixels.
	tf.setBorder(m_outerFrameWidth * px);
	tf.setBorderBrush(Qt::black);
	tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
	tf.setCellSpacing(m_spacing * px);
	tf.setCellPadding(m_margin * px);
	tf.setBackground(m_background);
	tf.setWidth(QTextLength(QTextLength::PercentageLength, m_widthPercent));
	tf.setHeaderRowCount(m_headerRows);
	// Fixed sizes count only when there is one for each column. Three sizes on a four-column table
	// are ignored: the columns then get 25 percent each, or the width of their text when the table
	// is adaptive.
	if (m_columnSizes.size() == m_columns) {
		QVector<QTextLength> cols;
		for (double c : m_columnSizes)
			cols << QTextLength(QTextLength::PercentageLength, c);
		tf.setColumnWidthConstraints(cols);
	}
	else if (!m_adaptive) {
		QVector<QTextLength> cols;
		for (int c = 0; c < m_columns; ++c)
			cols << QTextLength(QTextLength::PercentageLength, 100.0 / m_columns);
		tf.setColumnWidthConstraints(cols);
	}
	// filled in one edit block: the document is laid out once, at its end
	QTextCursor cursor(doc);
	cursor.beginEditBlock();
	// Qt takes row before column, the model column before row; the same swap is needed for the
	// merges below. Merging comes before filling because it would otherwise join the texts of the
	// merged cells.
	QTextTable * table = cursor.insertTable(m_rows, m_columns, tf);
	for (const Merge & m : m_merges)
		table->mergeCells(m.row, m.column, m.rowSpan, m.columnSpan);
	for (int r = 0; r < m_rows; ++r)
		for (int c = 0; c < m_columns; ++c) {
			QTextTableCell tc = table->cellAt(r, c);
			// For a covered position cellAt() returns the merged cell with its top left row and
			// column. If columns 0 and 1 are merged, cellAt(0, 1) reports column 0, so a text set
			// for column 1 is left out and cannot overwrite the first.
			if (tc.row() != r || tc.column() != c)
				continue; // covered by a merge
			const TableCell & cell = m_cells[static_cast<std::size_t>(r * m_columns + c)];
			QTextTableCellFormat cf = tc.format().toTableCellFormat();
			const double inner = m_innerFrameWidth * px;
			auto border = [&](TableCell::BorderSide side) {
				double w = cell.borderWidth(side);
				// Only a negative width falls back to the inner line; 0 is a width of its own and
				// removes the line on that side.
				return w < 0 ? inner : w * px;
			};
			cf.setLeftBorder(border(TableCell::LeftBorder));
			cf.setTopBorder(border(TableCell::TopBorder));
			cf.setRightBorder(border(TableCell::RightBorder));
			cf.setBottomBorder(border(TableCell::BottomBorder));
			cf.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
			cf.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
			cf.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
			cf.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
			if (cell.backgroundColor().isValid())
				cf.setBackground(cell.backgroundColor());
			// The default of -1 keeps the table's cell padding, while 0 sets the text right at the
			// edge.
			if (cell.leftMargin() >= 0)
				cf.setLeftPadding(cell.leftMargin() * px);
			cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
			tc.setFormat(cf);
			QTextCursor cc = tc.firstCursorPosition();
			QTextBlockFormat bf = cc.blockFormat();
			// Only the horizontal part of the alignment is used; vertically each cell is centred
			// by the format set above.
			bf.setAlignment(cell.m_alignment & Qt::AlignHorizontal_Mask);
			bf.setNonBreakableLines(cell.keepOnOneLine());
			cc.setBlockFormat(bf);
			cc.insertHtml(cell.m_text);
		}
	cursor.endEditBlock();
	// The device is set before the width, so that lines are broken and heights measured with its
	// resolution.
	doc->documentLayout()->setPaintDevice(paintDevice);
	doc->setTextWidth(width);
	return doc;
}

// Measures the finished layout, so the document must already have its device and width. The
// offsets run down from the top of the document, as breakPositions() needs them.
QList<double> Table::rowBoundaries(QTextDocument * document) const {
	QList<double> bounds;
	QTextFrame * root = document->rootFrame();
	QTextTable * table = nullptr;
	for (QTextFrame * f : root->childFrames())
		if ((table = qobject_cast<QTextTable *>(f)) != nullptr)
			break;
	if (table == nullptr)
		return bounds;
	QAbstractTextDocumentLayout * layout = document->documentLayout();
	// the boundary between two rows: half-way between the lowest text of the upper row
	// and the highest text of the lower one
	std::vector<double> top(static_cast<std::size_t>(m_rows), 1e300), bottom(static_cast<std::size_t>(m_rows), -1e300);
	for (int r = 0; r < m_rows; ++r)
		for (int c = 0; c < m_columns; ++c) {
			QTextTableCell tc = table->cellAt(r, c);
			// A cell spanning several rows says nothing about where a single row ends, so it is
			// left out. A cell merged across columns is met once for each column, which does not
			// change the minimum or maximum.
			if (tc.row() != r || tc.rowSpan() != 1)
				continue;
			QRectF br = layout->blockBoundingRect(tc.firstCursorPosition().block());
			QRectF last = layout->blockBoundingRect(tc.lastCursorPosition().block());
			top[static_cast<std::size_t>(r)] = std::min(top[static_cast<std::size_t>(r)], br.top());
			bottom[static_cast<std::size_t>(r)] = std::max(bottom[static_cast<std::size_t>(r)], last.bottom());
		}
	for (int r = 1; r < m_rows; ++r) {
		double b = bottom[static_cast<std::size_t>(r - 1)], t = top[static_cast<std::size_t>(r)];
		// A row in which no cell was measured still has its start values of 1e300 and -1e300, and
		// no boundary is made next to it. Otherwise a row ending at 20 above one starting at 26
		// gives 23.
		if (b > -1e299 && t < 1e299)
			bounds << (b + t) / 2;
	}
	return bounds;
}


// Nothing is laid out yet: break positions are empty and the header height is 0 until
// setCurrentRect() runs. The table is used again on each layout, so it must outlive the item.
ReportFrameItemTable::ReportFrameItemTable(Table * table, QPaintDevice * paintDevice, double width,
										   double spaceBefore, double spaceAfter, bool splittable) :
	ReportFrameItemDocumentBase(paintDevice, width, spaceBefore, spaceAfter, splittable), m_table(table)
{
}

QString ReportFrameItemTable::posText() const {
	return QStringLiteral("table ") + ReportFrameItemBase::posText();
}

void ReportFrameItemTable::appendSemanticBlocks(QList<SemanticBlock> & blocks) const {
	appendDocumentBlock(blocks, SemanticBlock::Table, QStringLiteral("ReportFrameItemTable"));
}

void ReportFrameItemTable::setCurrentRect() {
	// The new document replaces the previous one, and the item takes over its ownership. Later
	// changes to the table, font, device or width show only after another call. Rectangle and
	// breaks are read from this document and so must follow it.
	m_document.reset(m_table->createDocument(m_paintDevice, m_width, m_font));
	m_currentRect = QRectF(QPointF(0, 0), m_document->size());
	m_breaks = m_table->rowBoundaries(m_document.get());
	const int headerRows = m_table->headerRows();
	// The header ends at the boundary below its last row: one header row in a three-row table
	// takes m_breaks[0]. If all rows are header rows there is no such boundary (2 rows give 1
	// break), and the height is 0, so nothing is repeated.
	m_headerHeight = headerRows > 0 && headerRows <= m_breaks.size() ? m_breaks[headerRows - 1] : 0;
}

} // namespace Wendle
