/*	Numbered editor with line-number gutter. */
#include "RmzNumberedEditor.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

// Extends a plain text editor, shown without line wrapping, by a gutter with line numbers counted
// from 0, a coloured header range and rectangles around column ranges. The gutter is a child
// widget that hands its size and painting back to the editor, which knows the text blocks. The
// editor's signals keep margin, gutter and current line in step with text, scrolling and cursor.
// Header rows and marks are stored as line and character numbers and become pixels only at each
// paint, so they follow scrolling without being updated.
const char * const RmzNumberedEditor::HEADER_COLOUR = "#FFE4B5";

namespace {

/*! Space right of the line numbers, in pixels. */
const int GUTTER_PADDING = 3;
/*! Widths of the separator under the header lines and of the mark outlines. */
const int SEPARATOR_WIDTH = 3;
const int MARK_WIDTH = 2;
/*! How much lighter than yellow the current line is. */
const int CURRENT_LINE_LIGHTER = 160;

} // namespace


RmzLineNumberAereaWidget::RmzLineNumberAereaWidget(RmzNumberedEditor * editor) :
	QWidget(editor),
	m_editor(editor)
{}


// The height of 0 is only a hint; resizeEvent() sets the real geometry.
QSize RmzLineNumberAereaWidget::sizeHint() const {
	return QSize(m_editor->lineNumberAreaWidth(), 0);
}


void RmzLineNumberAereaWidget::paintEvent(QPaintEvent * event) {
	m_editor->lineNumberAreaPaintEvent(event);
}


RmzNumberedEditor::RmzNumberedEditor(QWidget * parent) :
	QPlainTextEdit(parent),
	m_lineNumberArea(new RmzLineNumberAereaWidget(this))
{
	// The gutter widget already exists here, created in the initialiser list; the slots and the
	// first width update use it or its metrics.
	connect(this, &QPlainTextEdit::blockCountChanged, this, &RmzNumberedEditor::updateLineNumberAreaWidth);
	connect(this, &QPlainTextEdit::updateRequest, this, &RmzNumberedEditor::updateLineNumberArea);
	connect(this, &QPlainTextEdit::cursorPositionChanged, this, &RmzNumberedEditor::highlightCurrentLine);
	// Scrolling sideways shifts the mark edges, so the whole viewport is repainted to draw the
	// marks at their new places.
	connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), QOverload<>::of(&QWidget::update));

	// With a fixed-pitch font a character column lines up over all rows. The font is set before
	// the first width update, which measures a digit with it.
	setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
	setLineWrapMode(QPlainTextEdit::NoWrap);
	updateLineNumberAreaWidth();
	highlightCurrentLine();

}


int RmzNumberedEditor::lineNumberAreaWidth() const {
	// One digit is counted per division by 10: 250 lines give 25, then 2, so three digits. An
	// empty document still gets one.
	int digits = 1;
	for (int n = qMax(1, blockCount()); n >= 10; n /= 10)
		++digits;
	return digits * fontMetrics().horizontalAdvance(QLatin1Char('9')) + GUTTER_PADDING;
}


void RmzNumberedEditor::updateLineNumberAreaWidth() {
	// This only reserves the space at the left; the gutter widget is placed into it by
	// resizeEvent().
	setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
}


void RmzNumberedEditor::updateLineNumberArea(const QRect & rect, int dy) {
	// A vertical scroll moves the pixels already drawn, and Qt repaints just the exposed strip.
	// Without one, the gutter repaints the rows of the changed area.
	if (dy != 0)
		m_lineNumberArea->scroll(0, dy);
	else
		m_lineNumberArea->update(0, rect.y(), m_lineNumberArea->width(), rect.height());
	if (rect.contains(viewport()->rect()))
		updateLineNumberAreaWidth();
}


void RmzNumberedEditor::resizeEvent(QResizeEvent * event) {
	QPlainTextEdit::resizeEvent(event);
	const QRect cr = contentsRect();
	// The gutter is no part of the viewport and is not laid out by the base class, so it has to
	// follow each size change here.
	m_lineNumberArea->setGeometry(QRect(cr.left(), cr.top(), lineNumberAreaWidth(), cr.height()));
}


void RmzNumberedEditor::lineNumberAreaPaintEvent(QPaintEvent * event) {
	QPainter painter(m_lineNumberArea);
	painter.fillRect(event->rect(), Qt::lightGray);
	QTextBlock block = firstVisibleBlock();
	// Block geometry is in content coordinates; the content offset turns it into the coordinates
	// of the visible area.
	int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
	int bottom = top + qRound(blockBoundingRect(block).height());
	painter.setPen(Qt::black);
	// The walk starts at the first visible block and ends at the first one below the area to
	// repaint, so its cost depends on the visible lines and not on the length of the text.
	while (block.isValid() && top <= event->rect().bottom()) {
		// Blocks that are hidden or above the area are not drawn but still move top and bottom on.
		// The number is the block's own, from 0, as in the firstDataRow of a format specification.
		if (block.isVisible() && bottom >= event->rect().top())
			painter.drawText(0, top, m_lineNumberArea->width() - GUTTER_PADDING, fontMetrics().height(), Qt::AlignRight,
							 QString::number(block.blockNumber()));
		block = block.next();
		top = bottom;
		bottom = top + qRound(blockBoundingRect(block).height());
	}
}


void RmzNumberedEditor::highlightCurrentLine() {
	// setExtraSelections() replaces the whole list, so header and current line have to be built
	// together each time; setting one alone would drop the other.
	QList<QTextEdit::ExtraSelection> selections;
	if (m_headerRows > 0) {
		QTextEdit::ExtraSelection header;
		header.format.setBackground(m_headerColour);
		header.format.setProperty(QTextFormat::FullWidthSelection, true);
		header.cursor = QTextCursor(document()->findBlockByNumber(m_headerFrom));
		header.cursor.setPosition(document()->findBlockByNumber(m_headerRows).position(), QTextCursor::KeepAnchor);
		selections.append(header);
	}
	if (!isReadOnly()) {
		QTextEdit::ExtraSelection line;
		line.format.setBackground(QColor(Qt::yellow).lighter(CURRENT_LINE_LIGHTER));
		line.format.setProperty(QTextFormat::FullWidthSelection, true);
		line.cursor = textCursor();
		// A full-width format on a cursor without selection colours the whole line. With the
		// user's selection kept, it would cover the selected lines instead.
		line.cursor.clearSelection();
		selections.append(line);
	}
	setExtraSelections(selections);
}


void RmzNumberedEditor::setHeaderRows(int from, int to, const QColor & colour) {
	// Line "to" must exist, because its start ends the coloured range and places the separator. In
	// a text of 10 lines "to" can be 9 at most; any refused range removes the header.
	if (from >= 0 && from < to && to < blockCount()) {
		m_headerFrom = from;
		m_headerRows = to;
		m_headerColour = colour;
	}
	else
		m_headerRows = 0;
	highlightCurrentLine();
	viewport()->update();
}


void RmzNumberedEditor::addColumnMark(int firstDataRow, int startColumn, int width, const QColor & colour) {
	// The values are stored unchecked, and marks add up until clearColumnMarks(). columnEdges()
	// limits the line when the mark is drawn.
	RmzColumnMark m;
	m.firstDataRow = firstDataRow;
	m.startColumn = startColumn;
	m.width = width;
	m.colour = colour;
	m_marks.append(m);
	viewport()->update();
}


void RmzNumberedEditor::clearColumnMarks() {
	m_marks.clear();
	viewport()->update();
}


QPair<int, int> RmzNumberedEditor::columnEdges(int line, int startColumn, int width) const {
	// taken from the laid-out line itself, when asked: exact for any font, and the edges move
	// with the horizontal scrolling; beyond the line's end the blank's advance continues it
	const QTextBlock block = document()->findBlockByNumber(qBound(0, line, blockCount() - 1));
	// A block's length includes its paragraph separator, which is no character of the line.
	const int length = qMax(0, block.length() - 1);
	const double blank = QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
	auto edge = [&](int column) {
		QTextCursor c(block);
		c.setPosition(block.position() + qMin(column, length));
		// For a line of 5 characters, column 8 is the edge at 5 plus three blank widths.
		// cursorRect() gives viewport coordinates, so the result already contains the scrolling.
		return cursorRect(c).left() + qMax(0, column - length) * blank;
	};
	// The right edge is that of the first character after the range: start 4 and width 3 give the
	// edges of 4 and 7.
	return qMakePair(qRound(edge(startColumn)), qRound(edge(startColumn + width)));
}


void RmzNumberedEditor::paintEvent(QPaintEvent * event) {
	// The base class paints the text first, so separator and marks lie on top of it.
	QPlainTextEdit::paintEvent(event);
	QPainter painter(viewport());
	int y = 0;
	if (m_headerRows > 0) {
		QTextCursor c(document()->findBlockByNumber(m_headerRows));
		// The top of the first data line is 0 or negative once the header has scrolled out. No
		// separator is drawn then, and the marks start at the top of the viewport.
		y = cursorRect(c).top();
		if (y > 0) {
			painter.setPen(QPen(Qt::black, SEPARATOR_WIDTH, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
			painter.drawLine(0, y, viewport()->width(), y);
		}
		else
			y = 0;
	}
	for (const RmzColumnMark & m : m_marks) {
		// The edges are measured on the mark's own first data row, and the rectangle then runs
		// down to the bottom over all lines shown.
		const QPair<int, int> edges = columnEdges(m.firstDataRow, m.startColumn, m.width);
		painter.setPen(QPen(m.colour, MARK_WIDTH, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
		painter.drawRect(edges.first, y, edges.second - edges.first, viewport()->height() - y);
	}
}
