/*	The page of a detailed interface: every boundary condition of the project with a check box;
	the checked ones are the interface's references. A details browser shows the selected
	condition; its edit button opens the boundary-condition editor, whose changes go into the
	project at once through an undo command (they stay when the interface editor is cancelled).
*/
#ifndef VlrInterfaceEditWidgetDetailedH
#define VlrInterfaceEditWidgetDetailedH

#include <memory>

#include "VlrInterfaceEditWidgetBase.h"

class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTextBrowser;
class VlrBoundaryConditionEditDialog;

/*! Boundary-condition references of a detailed interface. */
class VlrInterfaceEditWidgetDetailed : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit VlrInterfaceEditWidgetDetailed(QWidget * parent);
	~VlrInterfaceEditWidgetDetailed() override;

	void populateUi(const VALLORN::Interface & iface) override;
	/*! Appends the names of the checked (or partly checked) rows, in table order. */
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override { return true; }

	/*! Rebuilds the table from the project's boundary conditions. */
	void updateBoundaryConditionTable(const VALLORN::Interface & iface);

public slots:
	void on_tableWidgetBoundaryConditions_currentCellChanged(int currentRow, int currentColumn, int previousRow,
															 int previousColumn);
	void on_tableWidgetBoundaryConditions_itemChanged(QTableWidgetItem * item);
	void on_tableWidgetBoundaryConditions_cellDoubleClicked(int row, int column);
	void on_pushButtonEditBC_clicked();

private:
	void setupForm();
	void showDetails(int row);

	QTableWidget *			m_table = nullptr;
	QTextBrowser *			m_textBrowser = nullptr;
	QPushButton *			m_pushButtonEditBC = nullptr;
	VlrBoundaryConditionEditDialog *	m_bcEditDialog = nullptr;
	/*! The interface of the last populateUi() (not owned). */
	const VALLORN::Interface *			m_interface = nullptr;
};

#endif // VlrInterfaceEditWidgetDetailedH
