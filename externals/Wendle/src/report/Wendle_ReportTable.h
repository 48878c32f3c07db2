/*	Tables of reports: the table model with its cells and frame lines, the preparation
	record of a table, and the report item, which splits between rows.
*/
#ifndef Wendle_ReportTableH
#define Wendle_ReportTableH

#include <memory>
#include <vector>

#include <QColor>
#include <QFont>
#include <QObject>
#include <QSize>
#include <QVector>

#include "Wendle_ReportFrame.h"

class QTextDocument;

namespace Wendle {

/*! One cell of a table. */
class TableCell {
public:
	/*! Sides of a cell's border (flags). */
	enum BorderSide {
		LeftBorder = 1,
		TopBorder = 2,
		RightBorder = 4,
		BottomBorder = 8
	};
	void setBackgroundColor(const QColor & color) { m_background = color; }
	QColor backgroundColor() const { return m_background; }
	/*! Left inner margin in points. */
	void setLeftMargin(double points) { m_leftMargin = points; }
	double leftMargin() const { return m_leftMargin; }
	/*! Border width in points of the sides given as BorderSide flags (negative: the table's). */
	void setBorderWidth(int sides, double points);
	double borderWidth(BorderSide side) const;
	/*! A text kept on one line (a number with its unit): its column is at least as wide. */
	void setKeepOnOneLine(bool on) { m_keepOnOneLine = on; }
	bool keepOnOneLine() const { return m_keepOnOneLine; }

	QString			m_text;		///< HTML
	Qt::Alignment	m_alignment = Qt::AlignLeft | Qt::AlignVCenter;

private:
	QColor	m_background;
	double	m_leftMargin = -1;
	double	m_borders[4] = {-1, -1, -1, -1};
	bool	m_keepOnOneLine = false;
};

/*! What a table is prepared with. */
struct TablePrepare {
	int		m_columns = 1;
	int		m_rows = 1;
	double	m_outerFrameWidth = 1;
	double	m_innerFrameWidth = 0.5;
	double	m_width = 100;			///< percent of the available width
	QColor	m_backgroundColor{Qt::white};
	int		m_headerRows = 0;
	/*! A copy with columns, rows, header rows and width set. */
	TablePrepare get(int columns, int rows, int headerRows, double width) const;
};

/*! A text table: cells as (column, row). */
class Table : public QObject {
	Q_OBJECT
public:
	/*! \param adaptive Columns without fixed sizes take the width their text needs.
		\param size Columns and rows (empty: none yet).
	*/
	Table(bool adaptive = false, const QSize & size = QSize(), QObject * parent = nullptr);

	void set(const TablePrepare & prepare);
	void setColumnsRows(int columns, int rows);
	/*! Same as setColumnsRows(size.width(), size.height()). */
	void setTableSize(const QSize & size) { setColumnsRows(size.width(), size.height()); }
	/*! Relative column widths (percent, summing to 100); a column whose cells keep a text on
		one line that does not fit in its share takes the room from the others.
	*/
	void setFixedColumnSizes(const QVector<double> & percent) { m_columnSizes = percent; }
	void setOuterFrameWidth(double points) { m_outerFrameWidth = points; }
	void setInnerFrameWidth(double points) { m_innerFrameWidth = points; }
	/*! Space between cells in points. */
	void setSpacing(double points) { m_spacing = points; }
	/*! Inner margin of the cells in points. */
	void setMargin(double points) { m_margin = points; }
	void setBackgroundColor(const QColor & color) { m_background = color; }
	/*! Width in percent of the available width. */
	void setWidthPercent(double percent) { m_widthPercent = percent; }
	void setHeaderRows(int rows) { m_headerRows = rows; }
	/*! Rows repeated at the top of every page the table continues on. */
	int headerRows() const { return m_headerRows; }
	void mergeCells(int column, int row, int columnSpan, int rowSpan);
	void setCellText(int column, int row, const QString & html, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
	/*! Removes all cells and merges. */
	void clear();
	/*! The cell; throws nothing: an index outside gives a dummy cell. */
	TableCell & cell(int column, int row);
	int columns() const { return m_columns; }
	int rows() const { return m_rows; }

	/*! A document holding the table laid out for the device and width (caller owns it). */
	QTextDocument * createDocument(QPaintDevice * paintDevice, double width, const QFont & font) const;
	/*! Offsets of the row boundaries in a document made by createDocument(). */
	QList<double> rowBoundaries(QTextDocument * document) const;

private:
	struct Merge { int column, row, columnSpan, rowSpan; };
	bool					m_adaptive;
	int						m_columns = 0;
	int						m_rows = 0;
	std::vector<TableCell>	m_cells;
	std::vector<Merge>		m_merges;
	QVector<double>			m_columnSizes;
	double					m_outerFrameWidth = 1;
	double					m_innerFrameWidth = 0.5;
	double					m_spacing = 0;
	double					m_margin = 2;
	double					m_widthPercent = 100;
	int						m_headerRows = 0;
	QColor					m_background{Qt::white};
	TableCell				m_dummy;
};

/*! Report item of a table (which stays owned by the frame); splits between rows. */
class ReportFrameItemTable : public ReportFrameItemDocumentBase {
public:
	ReportFrameItemTable(Table * table, QPaintDevice * paintDevice, double width, double spaceBefore,
						 double spaceAfter, bool splittable);
	QString posText() const override;
	void appendSemanticBlocks(QList<SemanticBlock> & blocks) const override;
	void setCurrentRect() override;
	QList<double> breakPositions() const override { return m_breaks; }
	double repeatedHeaderHeight() const override { return m_headerHeight; }

	/*! Font of the table text (default: the application's). */
	void setFont(const QFont & font) { m_font = font; }

private:
	Table *							m_table;	///< not owned
	QFont							m_font;
	QList<double>					m_breaks;
	double							m_headerHeight = 0;
};

} // namespace Wendle

#endif // Wendle_ReportTableH
