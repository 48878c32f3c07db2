/*	The parts every definition list of the dock windows shares: its tool bar actions, the tool
	bar and the table of definitions.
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

} // namespace VlrDefinitionListForm

#endif // VlrDefinitionListFormH
