/*	The parts every definition list of the dock windows shares: its tool bar actions, the tool
	bar, the table of definitions and the current row kept over a rebuild of the table.
*/
#ifndef VlrDefinitionListFormH
#define VlrDefinitionListFormH

#include <QString>

class QAction;
class QObject;
class QTableWidget;
class QToolBar;
class QWidget;

namespace VlrDefinitionListForm {

/*! An action with object name, text, tool tip (the text when tip is empty) and icon. */
QAction * createAction(QObject * owner, const char * name, const QString & text, const QString & tip, const char * icon);

/*! The tool bar "toolBar": fixed height of at most 32 pixels, 24-pixel icons, not floatable. */
QToolBar * createToolBar(QWidget * parent);

/*! The table "tableWidget": alternating rows, single selection of whole rows, no headers, last
	column stretched, rows of 18 pixels.
*/
QTableWidget * createTable(QWidget * parent);

/*! After a rebuild of the table: selects the row that was current before (the last row when
	fewer are left); true when a row is current then, false when none was or the table is empty.
*/
bool reselectRow(QTableWidget * table, int previousRow);

} // namespace VlrDefinitionListForm

#endif // VlrDefinitionListFormH
