/*	The dock list of one of three definition lists of the project: initial conditions (kind 2),
	field conditions, the sources and sinks (kind 3), or contact conditions (kind 4). It adds,
	duplicates, edits and removes definitions through undo commands, assigns the current one to
	the construction view's selection (cells, or for contacts one side of them) and shows the
	assignments of its kind below the list.
*/
#ifndef VlrConditionListWidgetH
#define VlrConditionListWidgetH

#include <QRect>
#include <QWidget>

#include <VALLORN_Assignment.h>

class QAction;
class QModelIndex;
class QSplitter;
class QTableWidget;
class QToolBar;
class VlrAssignmentsTableWidget;
class VlrConstructionGraphicsView;
class VlrAirMaterialBoundaryDialog;
class VlrContactConditionEditDialog;
class VlrFieldConditionEditDialog;
class VlrInitialConditionEditDialog;

/*! One condition list, its kind fixed at construction. */
class VlrConditionListWidget : public QWidget {
	Q_OBJECT
public:
	VlrConditionListWidget(int kind, VlrConstructionGraphicsView * view, QWidget * parent);

	/*! Shows (60 % of the height) or hides the assignment table. */
	void showAssignmentWindow(bool visible);

public slots:
	void editDefinition(const QString & definitionName);
	bool editAssignment(const QString & definitionName, int assignmentIndex = -1);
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
	void on_actionAnalyzeAirMaterialBoundaries_triggered();
	void onAirMaterialBoundarySelected(VALLORN::Assignment::location_t location, unsigned int left, unsigned int bottom,
									   unsigned int back, unsigned int right, unsigned int top, unsigned int front);
	void onAirMaterialBoundarySelectionCleared();

private:
	void setupForm();
	void refresh(bool followRow);
	void setRowActionsEnabled(bool on);
	/*! The definitions' names of the list's kind, in project order. */
	std::vector<std::string> names() const;
	/*! Runs the kind's editor on a copy of definition row (-1: a new default one named name);
		pushes the addition (add) or the modification. */
	void runEditor(int row, bool add, const std::string & name);

	int								m_kind;
	VlrConstructionGraphicsView *	m_view;
	VlrInitialConditionEditDialog *	m_initialConditionDialog = nullptr;
	VlrFieldConditionEditDialog *	m_fieldConditionDialog = nullptr;
	VlrContactConditionEditDialog *	m_contactConditionDialog = nullptr;
	VlrAirMaterialBoundaryDialog *	m_airMaterialBoundaryDialog = nullptr;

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
	QAction *	m_actionAnalyzeAirMaterialBoundaries = nullptr;
	QAction *	m_actionToggleAssignmentWindow = nullptr;
};

#endif // VlrConditionListWidgetH
