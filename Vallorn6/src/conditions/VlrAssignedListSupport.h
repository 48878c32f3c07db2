/*	What the dock lists of assigned definitions (conditions, outputs) share: their actions,
	the assignment built from the construction view's selection and the splitter that shows
	or hides the assignment table.
*/
#ifndef VlrAssignedListSupportH
#define VlrAssignedListSupportH

#include <QString>

#include <KOR_Math.h>

#include <VALLORN_Assignment.h>

#include "VlrAssignActionIcon.h"

#include <QList>

class QAction;
class QObject;
class QSplitter;
class QTableWidget;
class QToolBar;
class QWidget;
class VlrAssignmentsTableWidget;

/*! The widgets of an assigned-definition list: a splitter with the tool bar and the
	two-column definition table above the assignment table. */
struct VlrAssignedListForm {
	QSplitter *					splitter = nullptr;
	QToolBar *					toolBar = nullptr;
	QTableWidget *				table = nullptr;
	VlrAssignmentsTableWidget *	assignments = nullptr;
};

/*! Builds the form into owner (margins 0): the actions in order, an expanding gap, the
	toggle; the table with swatch column width and minimum height, removeAction added to it;
	the assignment table of the assignment kind. */
VlrAssignedListForm buildAssignedListForm(QWidget * owner, const QList<QAction *> & actions, QAction * toggle,
										  QAction * removeAction, int swatchWidth, int minimumHeight, int assignmentKind);

/*! An action of a list's tool bar: object name, text, tool tip (the text when empty), the
	icon resource or, where the program lacks it, the drawing. */
QAction * makeListAction(QObject * owner, const char * name, const QString & text, const QString & tip,
						 const char * icon, VlrAssignIconKind drawn = AIK_Element);

/*! An assignment of the type to the selection (grid indices; bottom not above top): Element
	covers the whole rectangle, a side its first or last column or row.
*/
VALLORN::Assignment selectionAssignment(const KOR::rectangle<unsigned int> & selection, VALLORN::Assignment::type_t type,
										VALLORN::Assignment::location_t location, const std::string & reference);

/*! Sizes the splitter to 60 % / 40 % of height (visible) or all / nothing, and checks the
	toggle action to match without it firing. */
void setAssignmentWindowVisible(QSplitter * splitter, QAction * toggle, int height, bool visible);

#endif // VlrAssignedListSupportH
