/*	The "Materials" dock: the project's material references with their colours and statuses;
	add, duplicate, edit, remove and replace them, assign one to the construction view's
	selection, simplify the material assignments, copy a parameter table to the clipboard.
	Every change is an undo command.
*/
#ifndef VlrMaterialListWidgetH
#define VlrMaterialListWidgetH

#include <vector>

#include <QHash>
#include <QWidget>

#include <VALLORN_MaterialReference.h>

#include "VlrMaterialStatus.h"

class QAction;
class QSplitter;
class QTableWidget;
class QToolBar;
class VlrAssignmentsTableWidget;
class VlrConstructionGraphicsView;
class VlrMaterialReferenceEditDialog;

/*! The project material list. */
class VlrMaterialListWidget : public QWidget {
	Q_OBJECT
public:
	VlrMaterialListWidget(VlrConstructionGraphicsView * view, QWidget * parent);

	bool isDetailsPanelVisible() const;
	void setDetailsPanelVisible(bool visible);
	/*! Shows the details panel and selects the assignment (by project index, else the first
		of the definition). */
	bool editAssignment(const QString & name, int assignmentIndex);
	/*! Opens the material editor on the first reference of that name. */
	void editDefinition(const QString & name);

	/*! The proposal without a "[...]" suffix, else with " [2]", " [3]" ... so that no
		reference has the name.
	*/
	static QString makeUniqueReferenceName(const QString & proposal, const std::vector<VALLORN::MaterialReference> & refs);
	/*! The clipboard table of the project's materials. Throws KOR::Exception for an unknown
		placeholder.
	*/
	static QString materialTableText();

	QSplitter *						splitter = nullptr;
	QToolBar *						toolBar = nullptr;
	QTableWidget *					tableWidget = nullptr;
	VlrAssignmentsTableWidget *		assignmentsWidget = nullptr;
	QAction *						actionImportMaterial = nullptr;
	QAction *						actionAdd = nullptr;
	QAction *						actionEdit = nullptr;
	QAction *						actionDuplicate = nullptr;
	QAction *						actionRemove = nullptr;
	QAction *						actionAssign = nullptr;
	QAction *						actionReplaceMaterial = nullptr;
	QAction *						actionExportMaterialListToClipboard = nullptr;
	QAction *						actionSimplifyAssignments = nullptr;
	QAction *						actionToggleAssignmentWindow = nullptr;
	VlrMaterialReferenceEditDialog *	m_referenceEditDialog = nullptr;

signals:
	void materialCheckRequested();

public slots:
	void onModified(int modificationType, void * data);
	void onSelectionChanged(QRect);
	void onSelectionCleared();
	void setMaterialStatuses(const QHash<QString, VlrMaterialStatus> & statuses);
	void on_actionImportMaterial_triggered();
	void onMaterialTableCurrentCellChanged(int, int, int, int);
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	void on_actionAssign_triggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);
	void on_actionReplaceMaterial_triggered();
	void on_actionToggleAssignmentWindow_triggered();
	void on_actionExportMaterialListToClipboard_triggered();
	void on_actionSimplifyAssignments_triggered();
	void updateMaterialStatusDisplay();

private:
	/*! The current row, checked against the reference list. */
	int currentReference(const char * functionId) const;
	void updateAssignAction();
	void setRowActionsEnabled(bool enabled);
	void addReference(VALLORN::MaterialReference ref);

	VlrConstructionGraphicsView *		m_constructionView = nullptr;
	QHash<QString, VlrMaterialStatus>	m_materialStatuses;
};

#endif // VlrMaterialListWidgetH
