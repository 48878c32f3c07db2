/*	The numbered editor: gutter width by the line count, the header highlight and its
	separator, and column marks that span their characters and follow the scrolling.
*/
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>

#include "VallornGuiTestSupport.h"

#include "RmzNumberedEditor.h"

TEST(RmzNumberedEditor, GutterWidensWithTheDigitsOfTheLineCount) {
	RmzNumberedEditor editor;
	const int digit = editor.fontMetrics().horizontalAdvance(QLatin1Char('9'));
	EXPECT_EQ(editor.blockCount(), 1);		// the measuring lines are gone
	EXPECT_TRUE(editor.toPlainText().isEmpty());
	EXPECT_EQ(editor.lineNumberAreaWidth(), digit + 3);
	editor.setPlainText(QString("x\n").repeated(9));		// 10 lines
	EXPECT_EQ(editor.lineNumberAreaWidth(), 2 * digit + 3);
	editor.setPlainText(QString("x\n").repeated(99));		// 100 lines
	EXPECT_EQ(editor.lineNumberAreaWidth(), 3 * digit + 3);
}

TEST(RmzNumberedEditor, HeaderRowsNeedLinesAfterThem) {
	RmzNumberedEditor editor;
	editor.setReadOnly(true);
	editor.setPlainText("a\nb\nc\nd");
	const QColor colour(RmzNumberedEditor::HEADER_COLOUR);
	editor.setHeaderRows(0, 2, colour);
	EXPECT_EQ(editor.headerRows(), 2);
	ASSERT_EQ(editor.extraSelections().size(), 1);
	EXPECT_EQ(editor.extraSelections()[0].format.background().color(), colour);
	// a cursor move keeps the highlight of a read-only editor
	editor.moveCursor(QTextCursor::End);
	EXPECT_EQ(editor.extraSelections().size(), 1);
	for (const QPair<int, int> & range : { qMakePair(0, 0), qMakePair(0, 4), qMakePair(0, 9), qMakePair(3, 2) }) {
		editor.setHeaderRows(range.first, range.second, colour);
		EXPECT_EQ(editor.headerRows(), 0) << range.first << " " << range.second;
		EXPECT_TRUE(editor.extraSelections().isEmpty());
	}
	// an editable editor adds the current line
	editor.setReadOnly(false);
	editor.setHeaderRows(0, 1, colour);
	EXPECT_EQ(editor.extraSelections().size(), 2);
}

TEST(RmzNumberedEditor, MarksSpanTheirCharactersAndFollowHorizontalScrolling) {
	RmzNumberedEditor editor;
	editor.resize(300, 200);
	editor.setPlainText(QString(400, 'x') + "\n" + QString(400, 'y'));
	editor.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
	const int charWidth = editor.fontMetrics().horizontalAdvance(QLatin1Char('x'));
	const QPair<int, int> e = editor.columnEdges(0, 10, 5);
	EXPECT_NEAR(e.second - e.first, 5 * charWidth, 1);
	// beyond the end of the line the marks go on in the same pitch
	const QPair<int, int> beyond = editor.columnEdges(0, 410, 5);
	EXPECT_NEAR(beyond.second - beyond.first, 5 * QFontMetricsF(editor.font()).horizontalAdvance(QLatin1Char(' ')), 1);
	EXPECT_GT(beyond.first, editor.columnEdges(0, 399, 1).second);
	// a mark of width 0 has no width
	const QPair<int, int> zero = editor.columnEdges(0, 10, 0);
	EXPECT_EQ(zero.first, zero.second);
	// the start lies at the character's cursor position
	QTextCursor c(editor.document());
	c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 10);
	EXPECT_NEAR(e.first, editor.cursorRect(c).left(), 1);

	editor.addColumnMark(0, 10, 5, Qt::red);
	ASSERT_EQ(editor.columnMarks().size(), 1);
	editor.horizontalScrollBar()->setValue(50);
	const QPair<int, int> scrolled = editor.columnEdges(0, 10, 5);
	EXPECT_EQ(scrolled.first, e.first - 50);
	EXPECT_NEAR(scrolled.first, editor.cursorRect(c).left(), 1);
	editor.clearColumnMarks();
	EXPECT_TRUE(editor.columnMarks().isEmpty());
}
