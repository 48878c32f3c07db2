/*	The common behaviour of the dock lists of assigned definitions (conditions, outputs): the
	row actions follow the current row, the current definition's assignments are highlighted in
	the construction view, the assign actions follow the view's selection, the list refreshes
	on the project's modifications of its kind, and the assignment table below can be shown or
	hidden.
*/
#ifndef VlrAssignedListWidgetH
#define VlrAssignedListWidgetH

#include <string>
#include <vector>

#include <QRect>
#include <QWidget>

#include <VALLORN_Assignment.h>

class QAction;
class QModelIndex;
class QSplitter;
class QTableWidget;
class QTableWidgetItem;
class QToolBar;
class VlrAssignmentsTableWidget;
class VlrConstructionGraphicsView;

/*! Base of the condition and output lists; the form is built by the list itself. */
class VlrAssignedListWidget : public QWidget {
	Q_OBJECT
public:
	/*! kind: the assignment type of the list's definitions. */
	VlrAssignedListWidget(int kind, VlrConstructionGraphicsView * view, QWidget * parent);

	/*! Shows (60 % of the height) or hides the assignment table. */
	void showAssignmentWindow(bool visible);

public slots:
	void onModified(int modificationType, void * data);
	void onSelectionChanged(QRect selection);
	/*! Enables the assign actions that fit the current definition and the view's selection. */
	virtual void onSelectionCleared() = 0;
	void onTableCurrentCellChanged(int, int, int, int);
	/*! Assigns the current definition to the view's selection (the side of the sending action). */
	virtual void onAssignTriggered() = 0;
	void on_tableWidget_clicked(const QModelIndex & index);
	void on_actionToggleAssignmentWindow_triggered();

protected:
	/*! Creates the actions that every list has alike: Remove (also by the Delete key), Assign,
		the four side assigns and the toggle of the assignment table.
	*/
	void createCommonActions();
	/*! Builds the form (see buildAssignedListForm()) with the tool bar Add, Edit, Duplicate,
		Remove, Assign, the sides left, bottom, right and top, then last; keeps its widgets.
	*/
	void buildForm(QAction * last, int swatchWidth, int minimumHeight);
	/*! Connects the built form to the view, the project and the actions' slots; disables the
		row actions. Called once the form is built.
	*/
	void connectForm();
	/*! Rebuilds the table, a swatch and the name per definition, the unused names in grey
		italics; keeps the current row (clamped to the last row); with followRow the view
		follows the row that is current then.
	*/
	virtual void refresh(bool followRow);
	/*! Gives the swatch and the name of the definition at the row their look and tool tips. */
	virtual void decorateRow(int row, QTableWidgetItem * swatch, QTableWidgetItem * name) const = 0;
	/*! True when anything references the definition of the name; here: an assignment. */
	virtual bool isUsed(const std::string & name) const;
	/*! True when a modification of the list of the kind (a list-item kind) changes this list. */
	virtual bool followsListItems(int listKind) const;
	/*! The definitions' names of the list, in project order. */
	virtual std::vector<std::string> names() const = 0;
	virtual void setRowActionsEnabled(bool on);
	/*! The location that the action sending the current signal assigns to. */
	VALLORN::Assignment::location_t senderLocation() const;

	int								m_kind;
	VlrConstructionGraphicsView *	m_view;

	QSplitter *					m_splitter = nullptr;
	QToolBar *					m_toolBar = nullptr;
	QTableWidget *				m_tableWidget = nullptr;
	VlrAssignmentsTableWidget *	m_assignmentsWidget = nullptr;
	QAction *	m_actionAdd = nullptr;
	QAction *	m_actionEdit = nullptr;
	QAction *	m_actionDuplicate = nullptr;
	QAction *	m_actionRemove = nullptr;
	QAction *	m_actionAssign = nullptr;
	QAction *	m_actionAssignLeft = nullptr;
	QAction *	m_actionAssignBottom = nullptr;
	QAction *	m_actionAssignRight = nullptr;
	QAction *	m_actionAssignTop = nullptr;
	QAction *	m_actionToggleAssignmentWindow = nullptr;
};

#endif // VlrAssignedListWidgetH
