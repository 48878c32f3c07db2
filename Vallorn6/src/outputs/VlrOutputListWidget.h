/*	The dock list of the project's output definitions: add, duplicate, edit and remove through
	the output editor and undo commands; assigning the current definition to the cells selected
	in the construction view or to one of their sides; the definition's assignments below.
*/
#ifndef VlrOutputListWidgetH
#define VlrOutputListWidgetH

#include <QRect>
#include <QWidget>

class QAction;
class QModelIndex;
class QSplitter;
class QTableWidget;
class QToolBar;
class VlrAssignmentsTableWidget;
class VlrConstructionGraphicsView;
class VlrCoordinateAssignmentSelectionDialog;
class VlrOutputEditDialog;

namespace VALLORN {
	class OutputFile;
}

/*! The list in the output dock. */
class VlrOutputListWidget : public QWidget {
	Q_OBJECT
public:
	VlrOutputListWidget(VlrConstructionGraphicsView * view, QWidget * parent);

	/*! Shows (60 % of the height) or hides the assignment table. */
	void showAssignmentWindow(bool visible);
	/*! The HTML tool tip of a definition's name. */
	static QString outputToolTip(const VALLORN::OutputFile & output);

public slots:
	void editDefinition(const QString & definitionName);
	bool editAssignment(const QString & definitionName, int assignmentIndex);
	void onModified(int modificationType, void * data);
	void onSelectionChanged(QRect selection);
	void onSelectionCleared();
	void onTableCurrentCellChanged(int, int, int, int);
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	void onAssignTriggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);
	void on_tableWidget_clicked(const QModelIndex & index);
	void on_actionToggleAssignmentWindow_triggered();
	void on_actionHelp_triggered();

private:
	void setupForm();
	void refresh(bool followRow);
	void setRowActionsEnabled(bool on);
	void addNew(VALLORN::OutputFile & output);
	void editor();

	VlrConstructionGraphicsView *				m_view;
	VlrOutputEditDialog *						m_editDialog = nullptr;
	VlrCoordinateAssignmentSelectionDialog *	m_coordinateDialog = nullptr;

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
	QAction *	m_actionHelp = nullptr;
	QAction *	m_actionToggleAssignmentWindow = nullptr;
};

#endif // VlrOutputListWidgetH
