/*	The text view of the climate data manager: line numbers, header lines, column marks.

	RmzNumberedEditor shows a climate text file with a gutter of zero-based line
	numbers (the numbers the first data row and every message use), a fixed-pitch font
	without line wrapping, the header lines highlighted with a separator under them, and
	coloured column marks that show where the described columns lie. The marks follow
	horizontal scrolling.
*/
#ifndef RmzNumberedEditorH
#define RmzNumberedEditorH

#include <QColor>
#include <QList>
#include <QPlainTextEdit>

class RmzNumberedEditor;

/*! The gutter of an RmzNumberedEditor; its painting is done by the editor. */
class RmzLineNumberAereaWidget : public QWidget {
	Q_OBJECT
public:
	explicit RmzLineNumberAereaWidget(RmzNumberedEditor * editor);
	/*! The gutter width by 0. */
	QSize sizeHint() const override;
protected:
	void paintEvent(QPaintEvent * event) override;
private:
	RmzNumberedEditor *	m_editor;	///< not owned (the parent)
};


/*! A column mark: the character range of a described column. */
struct RmzColumnMark {
	int		firstDataRow = 0;
	int		startColumn = 0;
	int		width = 0;
	QColor	colour;
};


/*! Plain text view with line numbers, header highlight and column marks. */
class RmzNumberedEditor : public QPlainTextEdit {
	Q_OBJECT
public:
	/*! Colour of the header lines. */
	static const char * const HEADER_COLOUR;

	explicit RmzNumberedEditor(QWidget * parent = nullptr);

	/*! Width of the gutter: the digits of the line count (at least 1) times the advance
		of "9", plus 3 pixels.
	*/
	int lineNumberAreaWidth() const;
	/*! Paints the gutter (called by the gutter widget). */
	void lineNumberAreaPaintEvent(QPaintEvent * event);

	/*! Highlights the lines from..to-1 as header lines (with a separator under them);
		from >= to or a to at or beyond the line count clears the highlight.
	*/
	void setHeaderRows(int from, int to, const QColor & colour);
	/*! The number of header lines (0 when none are highlighted). */
	int headerRows() const { return m_headerRows; }

	/*! Adds a mark of a column (start and width in characters) below the header lines. */
	void addColumnMark(int firstDataRow, int startColumn, int width, const QColor & colour);
	/*! Removes all marks. */
	void clearColumnMarks();
	/*! The marks. */
	const QList<RmzColumnMark> & columnMarks() const { return m_marks; }
	/*! Left and right pixel edge in the viewport of a column range (characters startColumn
		to startColumn + width of a line), at the current horizontal scroll position.
	*/
	QPair<int, int> columnEdges(int line, int startColumn, int width) const;

public slots:
	/*! Sets the extra selections: the header highlight and, when editable, the current line. */
	void highlightCurrentLine();

protected:
	void paintEvent(QPaintEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;

private:
	void updateLineNumberAreaWidth();
	void updateLineNumberArea(const QRect & rect, int dy);

	RmzLineNumberAereaWidget *	m_lineNumberArea;
	/*! First highlighted line and the number of the line after the header lines (0: none). */
	int							m_headerFrom = 0;
	int							m_headerRows = 0;
	QColor						m_headerColour;
	QList<RmzColumnMark>		m_marks;
};

#endif // RmzNumberedEditorH
