/*	Table views of the program's quantities and the row height of the program's tables. */
#ifndef VlrQuantityTableViewH
#define VlrQuantityTableViewH

#include <QTableView>

/*! A table of quantities: sorting, alternating rows, whole rows selected. */
class VlrQuantityTableView : public QTableView {
	Q_OBJECT
public:
	explicit VlrQuantityTableView(QWidget * parent = nullptr);
};

/*! Gives the view the program's quantity list (settings) behind a sorting proxy: columns 1 to 3
	sized to their contents, column 0 as narrow as the row header allows, sorted by type.
*/
void setupQuantityTableView(QTableView * view);

/*! Default row height: the application font's line spacing plus a margin of
	max(4, int(0.4 x line spacing)), the margin doubled when doubleMargin is set.
*/
void adjustTableRowHeight(QTableView * view, bool doubleMargin);

#endif // VlrQuantityTableViewH
