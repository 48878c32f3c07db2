/*	The list of the project's interfaces (surfaces and boundaries) in the dock "Surfaces/Boundaries":
	a strip showing the boundary fluxes of each interface and its name; adding, duplicating,
	editing and removing interfaces, assigning the current one to a side of the range selected in
	the construction view, and a pane with its assignments. Every change is an undo command.
*/
#ifndef VlrInterfaceListWidgetH
#define VlrInterfaceListWidgetH

#include <string>
#include <vector>

#include <QModelIndex>
#include <QPixmap>
#include <QWidget>

class QAction;
class QSplitter;
class QTableWidget;
class QToolBar;
class VlrAssignmentsTableWidget;
class VlrConstructionGraphicsView;
class VlrInterfaceEditDialog;

namespace VALLORN {
	class Interface;
}

/*! The interface list. */
class VlrInterfaceListWidget : public QWidget {
	Q_OBJECT
public:
	VlrInterfaceListWidget(QWidget * parent, VlrConstructionGraphicsView * view);
	~VlrInterfaceListWidget() override;

	/*! Shows (60 % / 40 %) or hides the assignment pane. */
	void setDetailsPanelVisible(bool visible);

	/*! The physics strip of the interface, wide as the strip column and high as a row; a null
		pixmap (and the reason in toolTip) when a referenced boundary condition is missing.
	*/
	QPixmap physicsPixmap(const VALLORN::Interface & iface, QString & toolTip) const;

	/*! The edit dialog (nullptr before the first add, duplicate or edit). */
	VlrInterfaceEditDialog * editDialog() const { return m_editDialog; }

public slots:
	void editDefinition(QString definitionName);
	bool editAssignment(QString definitionName, int assignmentIndex);
	void onModified(int modificationType, void * data);
	void onSelectionChanged(QRect);
	void onSelectionCleared();
	void onTableCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	void onAssignTriggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);
	void on_tableWidget_clicked(QModelIndex index);
	void on_actionToggleAssignmentWindow_triggered();

private:
	void setupForm();
	void refresh(int modificationType);
	void updateAssignActions();
	void setRowActionsEnabled(bool on);
	void createDialog();
	/*! Runs the dialog on a new interface (index -1) and adds it when accepted. */
	void addThroughDialog(VALLORN::Interface & iface);

	VlrConstructionGraphicsView *	m_view = nullptr;
	VlrInterfaceEditDialog *		m_editDialog = nullptr;
	QToolBar *						m_toolBar = nullptr;
	QSplitter *						m_splitter = nullptr;
	QTableWidget *					m_tableWidget = nullptr;
	VlrAssignmentsTableWidget *		m_assignmentsWidget = nullptr;
	QAction *						m_actionAdd = nullptr;
	QAction *						m_actionRemove = nullptr;
	QAction *						m_actionEdit = nullptr;
	QAction *						m_actionAssignLeft = nullptr;
	QAction *						m_actionAssignRight = nullptr;
	QAction *						m_actionAssignTop = nullptr;
	QAction *						m_actionAssignBottom = nullptr;
	QAction *						m_actionDuplicate = nullptr;
	QAction *						m_actionToggleAssignmentWindow = nullptr;
};

#endif // VlrInterfaceListWidgetH
