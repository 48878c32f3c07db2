/*	The dock list of the project's climate conditions or of its boundary conditions: add,
	duplicate, edit and remove through the editors and undo commands; unused definitions in
	grey italics. The list refreshes itself when the project handler reports a change.
*/
#ifndef VlrCCBCListWidgetH
#define VlrCCBCListWidgetH

#include <utility>
#include <vector>

#include <QColor>
#include <QWidget>

class QAction;
class QTableWidget;
class QToolBar;
class VlrBoundaryConditionEditDialog;
class VlrClimateConditionEditDialog;

namespace VALLORN {
	class BoundaryCond;
	class ClimateCond;
}

/*! One list: climate conditions or boundary conditions, fixed at construction. */
class VlrCCBCListWidget : public QWidget {
	Q_OBJECT
public:
	VlrCCBCListWidget(QWidget * parent, bool isClimateConditionList);

public slots:
	/*! Boundary list: selects the condition of that name and edits it; climate list: nothing. */
	void editDefinition(const QString & definitionName);
	void onModified(int modificationType, void * data);
	void onTableCurrentCellChanged(int, int, int, int);
	void on_actionAdd_triggered();
	void on_actionDuplicate_triggered();
	void on_actionEdit_triggered();
	void on_actionRemove_triggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);

private:
	void setupForm();
	void refresh();
	void updateClimateConditionTable();
	void updateBoundaryConditionTable();
	/*! Fills the table with one row per name, column 0 painted in the colour of the row. */
	void fillTable(const std::vector<std::pair<QString, QColor>> & rows);
	void markUnusedClimateConditions();
	void markUnusedBoundaryConditions();
	/*! Marks each name cell used (default font, black) or unused (italic, grey). */
	void markRows(const std::vector<bool> & used);
	void setRowActionsEnabled(bool on);
	/*! Edits a new climate or boundary condition and pushes its addition. */
	void addNew(VALLORN::ClimateCond & cc);
	void addNew(VALLORN::BoundaryCond & bc);

	bool							m_isClimateConditionList;
	QAction *						m_actionAdd = nullptr;
	QAction *						m_actionRemove = nullptr;
	QAction *						m_actionEdit = nullptr;
	QAction *						m_actionDuplicate = nullptr;
	QToolBar *						m_toolBar = nullptr;
	QTableWidget *					m_tableWidget = nullptr;
	VlrClimateConditionEditDialog *	m_ccEditDialog = nullptr;
	VlrBoundaryConditionEditDialog *	m_bcEditDialog = nullptr;
};

#endif // VlrCCBCListWidgetH
