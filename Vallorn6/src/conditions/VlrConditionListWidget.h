/*	The dock list of one of three definition lists of the project: initial conditions (kind 2),
	field conditions, the sources and sinks (kind 3), or contact conditions (kind 4). It adds,
	duplicates, edits and removes definitions through undo commands, assigns the current one to
	the construction view's selection (cells, or for contacts one side of them) and shows the
	assignments of its kind below the list.
*/
#ifndef VlrConditionListWidgetH
#define VlrConditionListWidgetH

#include "VlrAssignedListWidget.h"

class VlrAirMaterialBoundaryDialog;
class VlrContactConditionEditDialog;
class VlrFieldConditionEditDialog;
class VlrInitialConditionEditDialog;

/*! One condition list, its kind fixed at construction. */
class VlrConditionListWidget : public VlrAssignedListWidget {
	Q_OBJECT
public:
	VlrConditionListWidget(int kind, VlrConstructionGraphicsView * view, QWidget * parent);

public slots:
	void editDefinition(const QString & definitionName);
	bool editAssignment(const QString & definitionName, int assignmentIndex = -1);
	void onSelectionCleared() override;
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	void onAssignTriggered() override;
	void on_tableWidget_cellDoubleClicked(int row, int column);
	void on_actionAnalyzeAirMaterialBoundaries_triggered();
	void onAirMaterialBoundarySelected(VALLORN::Assignment::location_t location, unsigned int left, unsigned int bottom,
									   unsigned int back, unsigned int right, unsigned int top, unsigned int front);
	void onAirMaterialBoundarySelectionCleared();

private:
	void setupForm();
	/*! Also sets the assign actions anew. */
	void refresh(bool followRow) override;
	void decorateRow(int row, QTableWidgetItem * swatch, QTableWidgetItem * name) const override;
	/*! Contact conditions are also used when a boundary condition names them. */
	bool isUsed(const std::string & name) const override;
	/*! A boundary condition may name a contact condition. */
	bool followsListItems(int listKind) const override;
	std::vector<std::string> names() const override;
	/*! Runs the kind's editor on a copy of definition row (-1: a new default one named name);
		pushes the addition (add) or the modification. */
	void runEditor(int row, bool add, const std::string & name);
	/*! runEditor() with the kind's condition list, editor (created at first use), undo
		commands and the text of an addition.
	*/
	template <class AddCommand, class ModifyCommand, class Condition, class Dialog>
	void runEditorOn(const std::vector<Condition> & list, Dialog *& dialog, int row, bool add, const std::string & name,
					 const QString & addedText);

	VlrInitialConditionEditDialog *	m_initialConditionDialog = nullptr;
	VlrFieldConditionEditDialog *	m_fieldConditionDialog = nullptr;
	VlrContactConditionEditDialog *	m_contactConditionDialog = nullptr;
	VlrAirMaterialBoundaryDialog *	m_airMaterialBoundaryDialog = nullptr;

	QAction *	m_actionAnalyzeAirMaterialBoundaries = nullptr;
};

#endif // VlrConditionListWidgetH
