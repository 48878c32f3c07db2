/*	The dock lists of the project items that the interval list editor edits (schedules,
	output grids): Add, Duplicate, Edit (also by double click) and Remove run the same way in
	each, and so does the refresh on the project's modifications; the list names only its
	items, its editor call, its undo commands and the modifications it follows.
*/
#ifndef VlrIntervalListWidgetH
#define VlrIntervalListWidgetH

#include "VlrDockListWidget.h"

class VlrScheduleEditDialog;

/*! Base of the schedule and output grid lists: the row actions and the shared editor. */
class VlrIntervalListWidget : public VlrDockListWidget {
	Q_OBJECT
public:
	VlrIntervalListWidget(QWidget * parent, const char * objectName, bool withHelp);

public slots:
	/*! Refreshes the table on a modification that the list follows (always on MT_ALL) while
		the handler has a project.
	*/
	void onModified(int modificationType, void * data);
	void on_actionAdd_triggered();
	void on_actionDuplicate_triggered();
	void on_actionEdit_triggered();
	void on_actionRemove_triggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);

protected:
	/*! True when the modification (added, modified, removed) of the definitions of the kind (an
		assignment type) changes this list.
	*/
	virtual bool followsDefinitions(int modificationType, int definitionKind) const = 0;
	/*! True when a modification of the list of the kind (a list-item kind) changes this list. */
	virtual bool followsListItems(int listKind) const = 0;
	/*! Rebuilds the table from the handler's project (there is one). */
	virtual void refresh() = 0;
	/*! Offers a new item in the editor, with duplicate a copy of the item in the current
		row, else a fresh one, under a name that no item of the list has; pushes its addition
		when accepted. True when added.
	*/
	virtual bool addItem(bool duplicate) = 0;
	/*! Edits the item at the row and pushes the modification when accepted. */
	virtual void editItem(int row) = 0;
	/*! Pushes the removal of the item at the row (after asking where it is used). */
	virtual void removeItem(int row) = 0;

	/*! The interval list editor, created at first use. */
	VlrScheduleEditDialog * editDialog();

private:
	VlrScheduleEditDialog *	m_editDialog = nullptr;
};

#endif // VlrIntervalListWidgetH
