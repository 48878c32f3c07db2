/*	The dock list of the project's output definitions: add, duplicate, edit and remove through
	the output editor and undo commands; assigning the current definition to the cells selected
	in the construction view or to one of their sides; the definition's assignments below.
*/
#ifndef VlrOutputListWidgetH
#define VlrOutputListWidgetH

#include "VlrAssignedListWidget.h"

class VlrCoordinateAssignmentSelectionDialog;
class VlrOutputEditDialog;

namespace VALLORN {
	class OutputFile;
}

/*! The list in the output dock. */
class VlrOutputListWidget : public VlrAssignedListWidget {
	Q_OBJECT
public:
	VlrOutputListWidget(VlrConstructionGraphicsView * view, QWidget * parent);

	/*! The HTML tool tip of a definition's name. */
	static QString outputToolTip(const VALLORN::OutputFile & output);

public slots:
	void editDefinition(const QString & definitionName);
	bool editAssignment(const QString & definitionName, int assignmentIndex);
	void onSelectionCleared() override;
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	void onAssignTriggered() override;
	void on_tableWidget_cellDoubleClicked(int row, int column);
	void on_actionHelp_triggered();

private:
	void setupForm();
	void decorateRow(int row, QTableWidgetItem * swatch, QTableWidgetItem * name) const override;
	std::vector<std::string> names() const override;
	/*! Also disables the assign actions when off. */
	void setRowActionsEnabled(bool on) override;
	void addNew(VALLORN::OutputFile & output);
	void editor();

	VlrOutputEditDialog *						m_editDialog = nullptr;
	VlrCoordinateAssignmentSelectionDialog *	m_coordinateDialog = nullptr;

	QAction *	m_actionHelp = nullptr;
};

#endif // VlrOutputListWidgetH
